// Set-up and the fatal-signal handler: everything the handler needs is copied
// into fixed buffers beforehand, so that it only writes them out with plain
// system calls and then lets the signal end the process.
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "kacrash/kacrash.h"
#include "kacrash/kacrash_detail.h"

namespace kacrash {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGTRAP};
constexpr int kFrames = 48;
constexpr std::size_t kTail = 2500;
constexpr const char* kTitle[3] = {"\n--- Graphics ---\n", "\n--- Audio ---\n", "\n--- System ---\n"};

char g_name[128];
char g_version[64];
char g_build[32];
char g_package[512];
// A path the handler reads. Its buffer is sized from the path when the path
// is set at start-up, so a long data folder is never cut; the handler only
// reads it.
class PathText {
public:
    const char* c_str() const { return text_; }
    bool empty() const { return text_[0] == '\0'; }
    void set(const std::string& path) {
        char* fresh = new char[path.size() + 1];
        std::memcpy(fresh, path.c_str(), path.size() + 1);
        char* old = text_;
        text_ = fresh;
        if (old != kNone) delete[] old;
    }

private:
    static inline char kNone[1] = "";
    char* text_ = kNone;
};

PathText g_report;
PathText g_crash_log;
PathText g_log;
int64_t g_started;
char g_ctx[3][2][2048];
std::atomic<int> g_ctx_live[3];
char g_tail[kTail + 1];
// Set while the report path lies in a shared temporary folder, where a file
// planted at our name must not be followed or reused.
volatile sig_atomic_t g_report_shared;
// The handler's own stack, so a stack overflow can still be reported.
alignas(16) char g_altstack[64 * 1024];

void copy_text(char* dst, std::size_t size, const char* src) {
    std::snprintf(dst, size, "%s", src ? src : "");
}

std::string early_folder(bool* shared) {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (run && *run) {
        *shared = false;
        return run;
    }
    *shared = true;
    const char* tmp = std::getenv("TMPDIR");
    return (tmp && *tmp) ? tmp : "/tmp";
}

void use_alternate_stack() {
    stack_t ss{};
    ss.ss_sp = g_altstack;
    ss.ss_size = sizeof g_altstack;
    ss.ss_flags = 0;
    sigaltstack(&ss, nullptr);
}

// --- Handler helpers: async-signal-safe only ---

void put(int fd, const char* s) {
    std::size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t w = ::write(fd, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<std::size_t>(w);
    }
}

void put_num(int fd, int64_t v) {
    char buf[24];
    int i = 23;
    buf[i] = '\0';
    uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u > 0 && i > 1);
    if (v < 0) buf[--i] = '-';
    put(fd, buf + i);
}

void put_env_line(int fd, const char* label, const char* var) {
    const char* v = std::getenv(var);
    if (!v || !*v) return;
    put(fd, label);
    put(fd, v);
    put(fd, "\n");
}

// In the data folder an earlier report of ours is replaced, but never
// through a link, and nothing but a plain file of ours with no second name
// (a hard link could lead outside the folder) is cut.
int open_own_report(const char* path) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 ||
        ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int open_report() {
    const char* path = g_report.c_str();
    if (!g_report_shared) return open_own_report(path);
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path, flags, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
    // A stale report of ours (or a link we made) may be replaced; anything
    // else stays and we write no report.
    struct stat st{};
    if (::lstat(path, &st) != 0 || st.st_uid != ::geteuid()) return -1;
    if (::unlink(path) != 0) return -1;
    return ::open(path, flags, 0600);
}

void end_as_signal_would(int sig) {
    struct sigaction sa{};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void on_crash(int sig) {
    int fd = open_report();
    if (fd >= 0) {
        detail::write_report(fd, sig);
        ::close(fd);
    }
    end_as_signal_would(sig);
}

}  // namespace

namespace detail {

const char* signal_text(int sig) {
    switch (sig) {
        case 4: return "SIGILL (Illegal instruction)";
        case 5: return "SIGTRAP (Trap - usually a fatal GLib/GTK error)";
        case 6: return "SIGABRT (Abort)";
        case 7: return "SIGBUS (Bus error)";
        case 8: return "SIGFPE (Floating point exception)";
        case 11: return "SIGSEGV (Segmentation fault)";
        default: return "unknown signal";
    }
}

std::size_t read_log_tail(const char* path, char* out, std::size_t cap) {
    out[0] = '\0';
    if (!path || !*path || cap < kTail + 1) return 0;
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st{};
    bool whole = ::fstat(fd, &st) != 0 || st.st_size <= static_cast<off_t>(kTail);
    off_t at = whole ? 0 : st.st_size - static_cast<off_t>(kTail);
    ssize_t n = ::pread(fd, out, kTail, at);
    ::close(fd);
    if (n <= 0) return 0;
    out[n] = '\0';
    std::size_t skip = 0;
    if (whole) {
        if (out[0] == '\n') skip = 1;
    } else {
        const char* nl = static_cast<const char*>(std::memchr(out, '\n', static_cast<std::size_t>(n)));
        if (!nl) {
            out[0] = '\0';
            return 0;
        }
        skip = static_cast<std::size_t>(nl - out) + 1;
    }
    std::memmove(out, out + skip, static_cast<std::size_t>(n) - skip + 1);
    return std::strlen(out);
}

void write_report(int fd, int sig) {
    put(fd, "=== ");
    put(fd, g_name);
    put(fd, " crash report ===\n");
    put(fd, "Version: ");
    put(fd, g_version);
    put(fd, " (Build ");
    put(fd, g_build);
    put(fd, ")\n");
    if (g_package[0]) {
        put(fd, "Package: ");
        put(fd, g_package);
        put(fd, "\n");
    }
    put_env_line(fd, "Snap revision: ", "SNAP_REVISION");
    put(fd, "Signal: ");
    put(fd, signal_text(sig));
    int64_t now = static_cast<int64_t>(time(nullptr));
    put(fd, "\nTime (unix): ");
    put_num(fd, now);
    put(fd, "\n");
    if (g_started != 0) {
        put(fd, "Running for (s): ");
        put_num(fd, now - g_started);
        put(fd, "\n");
    }
    struct utsname u{};
    if (uname(&u) == 0) {
        put(fd, "System: ");
        put(fd, u.sysname);
        put(fd, " ");
        put(fd, u.release);
        put(fd, " ");
        put(fd, u.machine);
        put(fd, "\n");
    }
    put_env_line(fd, "Desktop: ", "XDG_CURRENT_DESKTOP");
    put_env_line(fd, "Session: ", "XDG_SESSION_TYPE");
    put(fd, "\nBacktrace:\n");
    void* frames[kFrames];
    int n = backtrace(frames, kFrames);
    backtrace_symbols_fd(frames, n, fd);
    for (int b = 0; b < 3; ++b) {
        const char* text = g_ctx[b][g_ctx_live[b].load()];
        if (!text[0]) continue;
        put(fd, kTitle[b]);
        put(fd, text);
    }
    put(fd, "\nLog (last lines before the crash):\n");
    read_log_tail(g_log.c_str(), g_tail, sizeof g_tail);
    put(fd, g_tail);
    put(fd, "\nLog file:\n  ");
    put(fd, g_log.empty() ? "(unknown)" : g_log.c_str());
    put(fd, "\n=== end of report ===\n");
}

void set_header_package(const std::string& line) { copy_text(g_package, sizeof g_package, line.c_str()); }

bool move_file(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EXDEV) return false;
    // The runtime folder is usually another file system than the data folder.
    if (!file_copy(from, to)) {
        file_remove(to);
        return false;
    }
    int fd = ::open(to.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) return false;
    ::chmod(to.c_str(), 0600);
    file_remove(from);
    return true;
}

}  // namespace detail

void install(const App& app) {
    detail::set_app(app);
    copy_text(g_name, sizeof g_name, app.name);
    copy_text(g_version, sizeof g_version, app.version);
    copy_text(g_build, sizeof g_build, app.build);
    bool shared = false;
    std::string folder = early_folder(&shared);
    g_report.set(folder + "/" + g_name + "_crash.txt");
    g_report_shared = shared ? 1 : 0;
    g_crash_log.set("");
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now, not inside the handler
    g_started = static_cast<int64_t>(time(nullptr));
    use_alternate_stack();
    for (int sig : kSignals) {
        struct sigaction sa{};
        sa.sa_handler = on_crash;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESETHAND | SA_ONSTACK;
        sigaction(sig, &sa, nullptr);
    }
}

namespace detail {

void reset() {
    reset_common();
    g_name[0] = g_version[0] = g_build[0] = g_package[0] = '\0';
    g_report.set("");
    g_crash_log.set("");
    g_log.set("");
    g_report_shared = 0;
    g_started = 0;
    for (int b = 0; b < 3; ++b) {
        g_ctx[b][0][0] = g_ctx[b][1][0] = '\0';
        g_ctx_live[b] = 0;
    }
}

}  // namespace detail

void set_log_file(const std::string& path) { g_log.set(path); }

void set_report_dir(const std::string& dir) {
    const std::string before = g_report.c_str();
    g_report.set(dir + "/crash_report.txt");
    g_crash_log.set(dir + "/crash_log.txt");
    g_report_shared = 0;
    if (before.empty() || before == g_report.c_str()) return;
    // Adopt only a plain file of our own: in a shared folder anybody could
    // have put a link or a file of theirs at that name.
    struct stat st{};
    if (::lstat(before.c_str(), &st) != 0) return;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
    detail::move_file(before, g_report.c_str());
}

std::string report_path() { return g_report.c_str(); }

std::string crash_log_path() {
    if (!g_crash_log.empty()) return g_crash_log.c_str();
    std::string r = g_report.c_str();
    std::size_t slash = r.rfind('/');
    return (slash == std::string::npos ? std::string(".") : r.substr(0, slash)) + "/crash_log.txt";
}

void set_context(Context block, const std::string& text) {
    int b = static_cast<int>(block);
    if (b < 0 || b > 2) return;
    int spare = 1 - g_ctx_live[b].load();
    copy_text(g_ctx[b][spare], sizeof g_ctx[b][spare], text.c_str());
    g_ctx_live[b].exchange(spare);
}

}  // namespace kacrash
