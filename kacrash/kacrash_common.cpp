// The reporter's shared pieces: the kept record, the previous run's log, the
// pending report and sending it on a worker thread.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "kacrash/kacrash.h"
#include "kacrash/kacrash_detail.h"
#include "platform/fs.h"
#include "platform/thread.h"

namespace kacrash {

namespace {

constexpr std::size_t kReportLimit = 262144;
constexpr std::size_t kCrashLogLimit = 49152;
constexpr std::size_t kMailtoBody = 6000;
constexpr const char* kFirstLine = "Attached: crash report and log files. The same follows as text.\n\n";
constexpr const char* kCrashLogTitle = "\n=== crash_log.txt (log of the crashed run) ===\n";
constexpr const char* kLogMarker = "Log (last lines before the crash):\n";

App g_app;
std::string g_prev_log;
std::mutex g_audio_mu;
std::string g_last_audio;  // the audio lines last recorded, logged once

std::string or_empty(const char* s) { return s ? s : ""; }

std::string report_folder() {
    std::string r = report_path();
    std::size_t cut = r.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : r.substr(0, cut);
}

void fall_back_to_mailto(const std::string& report) {
    const App& a = detail::app();
    detail::open_uri("mailto:" + or_empty(a.contact) + "?subject=" + detail::url_encode(detail::subject()) +
                     "&body=" + detail::url_encode(detail::mail_body(report, kMailtoBody)));
    std::string folder = report_folder();
    if (!folder.empty()) detail::open_uri(detail::folder_uri(folder));
    detail::log("WARN", "Crash report: no way to attach files - opened mailto and the folder");
}

// What one send works on: the report text, the files to attach (the sent
// copies first), the crash-log text, and the files that stand for the
// report until a mail program has taken it.
struct Outgoing {
    std::string report;
    std::vector<std::string> files;
    std::string crashLog;
    std::vector<std::string> originals;
    std::vector<std::string> copies;
};

void mail_worker(Outgoing out) {
    std::string body = kFirstLine + out.report;
    if (!out.crashLog.empty()) body += kCrashLogTitle + out.crashLog;
    if (detail::compose_with_attachments(or_empty(detail::app().contact), detail::subject(), body, out.files)) {
        detail::log("INFO", "Crash report: mail composed with " + std::to_string(out.files.size()) + " attachments");
        // Handed over: only now may the notice stop coming back.
        for (const auto& path : out.originals) detail::file_remove(path);
        return;
    }
    // Nothing took the mail: the report stays where it is, so the notice
    // comes back at the next start, and the folder opened here shows it.
    for (const auto& path : out.copies) detail::file_remove(path);
    fall_back_to_mailto(out.report);
}

// A file the reporter writes: never through a link, only a file of ours.
int open_for_writing(const std::string& path) {
    bool foreign = false;
    const int fd = platform::fs::openOwned(path, platform::fs::Open::Truncate, &foreign);
    if (foreign) detail::log("WARN", "Crash report: " + path + " is not a file of ours - not followed");
    return fd;
}

bool write_all(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

namespace detail {

void set_app(const App& app) { g_app = app; }

void reset_common() {
    std::lock_guard<std::mutex> lock(g_audio_mu);
    g_app = App{};
    g_prev_log.clear();
    g_last_audio.clear();
}
const App& app() { return g_app; }

void log(const char* level, const std::string& text) {
    if (g_app.log) g_app.log(level, text);
}

bool file_exists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

bool file_rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void file_remove(const std::string& path) { std::remove(path.c_str()); }

bool file_copy(const std::string& from, const std::string& to) {
    const int in = platform::fs::openNoFollow(from);
    if (in < 0) return false;
    const int out = open_for_writing(to);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    std::size_t copied = 0;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!write_all(out, buf, static_cast<std::size_t>(n))) {
            ok = false;
            break;
        }
        copied += static_cast<std::size_t>(n);
    }
    ::close(in);
    if (::close(out) != 0) ok = false;
    return ok && copied > 0;  // an empty source counts as a failure
}

bool file_read(const std::string& path, std::string* out, std::size_t limit) {
    const int fd = platform::fs::openNoFollow(path);
    if (fd < 0) return false;
    out->clear();
    char buf[4096];
    while (out->size() < limit) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out->append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

std::string sent_name(const std::string& path) {
    std::size_t dot = path.rfind(".txt");
    if (dot == std::string::npos) return path + "-sent";
    return path.substr(0, dot) + "-sent.txt";
}

std::string subject() {
    return or_empty(g_app.name) + " " + or_empty(g_app.version) + " (Build " + or_empty(g_app.build) +
           ") crash report";
}

std::string mail_body(const std::string& text, std::size_t limit) {
    std::string s = text;
    std::size_t n = s.size();
    std::size_t mark = s.find(kLogMarker);
    if (mark != std::string::npos && n > limit) {
        std::size_t start = mark + std::char_traits<char>::length(kLogMarker);
        std::size_t from = std::min(n, start + (n - limit) + 8);
        std::size_t nl = s.find('\n', from);
        if (nl != std::string::npos) s = s.substr(0, start) + "[...]" + s.substr(nl);
    }
    if (s.size() > limit) s = s.substr(0, limit) + "\n[...]";
    return s;
}

std::string url_encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string folder_uri(const std::string& folder) {
    // Each name between the slashes is escaped, so blanks, "%" and any
    // non-ASCII byte reach the opener as the folder they name.
    std::string uri = "file://";
    std::size_t from = 0;
    while (from <= folder.size()) {
        std::size_t slash = folder.find('/', from);
        if (slash == std::string::npos) slash = folder.size();
        uri += url_encode(folder.substr(from, slash - from));
        if (slash < folder.size()) uri += '/';
        from = slash + 1;
    }
    return uri;
}

void open_uri(const std::string& uri) {
    if (g_app.openUri) {
        g_app.openUri(uri.c_str());
        return;
    }
    // Prepared before the fork: the child of a threaded process only execs.
    const char* argv[] = {"xdg-open", uri.c_str(), nullptr};
    pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        if (::fork() != 0) _exit(0);
        ::execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

}  // namespace detail

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

void record_audio(const std::vector<std::string>& lines) {
    std::string joined = join(lines);
    std::lock_guard<std::mutex> lock(g_audio_mu);
    if (joined == g_last_audio) return;
    g_last_audio = joined;
    for (const auto& l : lines) detail::log("INFO", "Audio: " + l);
    set_context(Context::Audio, joined);
}

std::string rotate_log(const std::string& logPath) {
    g_prev_log.clear();
    std::string old = logPath + ".1";
    if (detail::file_exists(logPath) && detail::file_rename(logPath, old)) g_prev_log = old;
    return g_prev_log;
}

bool pending(std::string* report) {
    std::string text;
    if (!detail::file_read(report_path(), &text, kReportLimit) || text.empty()) return false;
    // An existing copy is the crashed run's log even when the notice was
    // left unanswered and the log has rotated again since.
    if (!g_prev_log.empty() && !detail::file_exists(crash_log_path())) detail::file_copy(g_prev_log, crash_log_path());
    if (report) *report = text;
    return true;
}

void discard() {
    detail::file_remove(report_path());
    detail::file_remove(crash_log_path());
}

void send(const std::string& extraAttachment) {
    Outgoing out;
    detail::file_read(report_path(), &out.report, kReportLimit);
    // The mail carries copies under the sent names; the report itself stays
    // until a mail program has taken the mail.
    for (const std::string& path : {report_path(), crash_log_path()}) {
        if (!detail::file_exists(path)) continue;
        std::string sent = detail::sent_name(path);
        out.originals.push_back(path);
        if (detail::file_copy(path, sent)) out.files.push_back(sent);
        out.copies.push_back(sent);
    }
    if (!extraAttachment.empty() && detail::file_exists(extraAttachment)) out.files.push_back(extraAttachment);
    // Judged by the file's own name, so a folder name cannot pick another file.
    for (const auto& f : out.files)
        if (f.substr(f.rfind('/') + 1).find("crash_log") != std::string::npos)
            detail::file_read(f, &out.crashLog, kCrashLogLimit);
    platform::startThread([out = std::move(out)]() mutable { mail_worker(std::move(out)); }).detach();
}

}  // namespace kacrash
