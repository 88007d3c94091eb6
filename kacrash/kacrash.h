// The crash reporter: a plain-text report written by the fatal-signal
// handler, the previous run's log, and mailing a pending report.
#pragma once
#include <string>
#include <vector>

namespace kacrash {

// Kept (as a copy of the pointers) for the whole run: the texts must live as
// long as the program, the mail thread reads them late.
struct App {
    const char* name = nullptr;     // "kaTuftlet"
    const char* version = nullptr;  // "1.3.1"
    const char* build = nullptr;    // "1579"
    const char* contact = nullptr;  // address crash mails go to
    const char* appId = nullptr;    // lower-case id, "katuftlet"
    void (*log)(const char* level, const std::string& text) = nullptr;  // any thread
    void (*openUri)(const char* uri) = nullptr;  // null: xdg-open
};

// The three context blocks a report prints after the backtrace.
enum class Context { Graphics = 0, Audio = 1, System = 2 };

// Start-up, in this order: install first; rotate_log before the log opens;
// then set_log_file, set_report_dir, record_system; record_graphics and
// record_audio once the window and the audio device exist; pending after the
// first screens are up.
void install(const App& app);
std::string rotate_log(const std::string& logPath);
void set_log_file(const std::string& path);
void set_report_dir(const std::string& dataDir);
void record_system();
// The same on a worker thread, so that start-up does not wait for it: a
// package lookup may read megabytes of package lists. finish_system waits
// for it; the program's exit does too.
void record_system_in_background();
void finish_system();
void record_graphics(const std::vector<std::string>& lines);
void record_audio(const std::vector<std::string>& lines);

// The crash notice: pending finds an earlier run's report; its two buttons
// call send (returns at once, mails on a worker thread) or discard.
bool pending(std::string* report);
void send(const std::string& extraAttachment);
void discard();

std::string report_path();
std::string crash_log_path();
void set_context(Context block, const std::string& text);
std::string join(const std::vector<std::string>& lines);

// Descriptions of this machine (never fail; missing sources give fixed texts).
std::vector<std::string> system_lines();
std::vector<std::string> gpu_lines();
std::string package_line();

}  // namespace kacrash
