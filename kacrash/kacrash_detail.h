// The crash reporter's inner functions, shared between its source files and
// open to the tests.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "kacrash/kacrash.h"

namespace kacrash::detail {

// The kept application record and its log callback.
void set_app(const App& app);
const App& app();
void log(const char* level, const std::string& text);
void set_header_package(const std::string& line);
// The platform-neutral half of reset().
void reset_common();
// Everything the reporter keeps back to a process that never installed it:
// no app, report path, log, start time or context blocks (tests).
void reset();

// The fatal-signal report, split so the pieces can be checked without dying.
const char* signal_text(int sig);
// Writes the whole report to fd using only async-signal-safe calls.
void write_report(int fd, int sig);
// The end of the log as the report quotes it, NUL-terminated in out (at
// least 2501 bytes); returns the number of bytes.
std::size_t read_log_tail(const char* path, char* out, std::size_t cap);
// Moves a file; across file systems it copies, syncs and removes instead.
bool move_file(const std::string& from, const std::string& to);

// Small file functions of the whole reporter.
bool file_exists(const std::string& path);
bool file_rename(const std::string& from, const std::string& to);
void file_remove(const std::string& path);
bool file_copy(const std::string& from, const std::string& to);
bool file_read(const std::string& path, std::string* out, std::size_t limit);
std::string sent_name(const std::string& path);

// The crash mail.
std::string subject();
std::string mail_body(const std::string& text, std::size_t limit);
std::string url_encode(const std::string& text);
std::string folder_uri(const std::string& folder);
void open_uri(const std::string& uri);

// Mail routes, tried in this order; true when a mail program took the mail.
bool compose_with_attachments(const std::string& to, const std::string& subject,
                              const std::string& body, const std::vector<std::string>& attachments);
bool via_thunderbird(const std::string& to, const std::string& subject, const std::string& body,
                     const std::vector<std::string>& attachments);
bool via_portal(const std::string& to, const std::string& subject, const std::string& body,
                const std::vector<std::string>& attachments);
bool via_xdg_email(const std::string& to, const std::string& subject, const std::string& body,
                   const std::vector<std::string>& attachments);
// Thunderbird's words from a desktop command line (field codes dropped).
std::vector<std::string> thunderbird_words(const std::string& commandLine);
// A file URI that cannot break the compose argument (' and , escaped).
std::string attachment_uri(const std::string& path);
// The -compose argument; empty when a value would break its quoting.
std::string compose_arg(const std::string& to, const std::string& subject, const std::string& bodyFile,
                        const std::vector<std::string>& uris);
// How long the Thunderbird body file is kept for the mail program to read it.
void set_body_file_linger(int milliseconds);

// Where the descriptions of the machine read from: the running system, or a
// fixture tree with its own environment in tests.
struct Machine {
    std::string root;                         // prefix of every system path; "" is this system
    std::map<std::string, std::string> env;   // the variables the descriptions read
    std::string kernel;                       // uname: sysname release version machine; "" failed
    std::string glibc;                        // C library version
    long cpus = 0;                            // processors online
    std::string appId;                        // first package names tried in dpkg
};
Machine live_machine();

std::string env(const Machine& m, const std::string& name);
std::string trim(const std::string& text);
bool read_file(const std::string& path, std::string& out);
bool list_has(const std::string& path, const std::string& line);
const char* package_kind(const Machine& m);
std::string exe_path(const Machine& m);
std::string from_dpkg(const Machine& m, const std::string& exe, const std::string& appId);
std::string package_line(const Machine& m);
std::string os_value(const std::string& text, const std::string& key);
std::string os_line(const Machine& m);
std::string cpu_line(const Machine& m);
std::string ram_line(const Machine& m);
std::string session_line(const Machine& m);
std::vector<std::string> system_lines(const Machine& m);
// The same with the package line already worked out (it is the costly one).
std::vector<std::string> system_lines(const Machine& m, const std::string& package);
std::vector<std::string> gpu_lines(const Machine& m);
std::vector<std::string> alsa_cards(const Machine& m);

}  // namespace kacrash::detail
