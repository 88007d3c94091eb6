// Descriptions of the machine for the log and the crash report: the system
// block, the package line, the graphics and the sound cards. Every path is
// read below a root folder so that the same code describes a fixture tree.
#include <dirent.h>
#include <fcntl.h>
#include <gnu/libc-version.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "kacrash/kacrash.h"
#include "kacrash/kacrash_detail.h"
#include "platform/thread.h"

namespace kacrash {

namespace {

// Only these variables are copied into the Machine by live_machine, and env() answers "" for any
// other name, so a variable read anywhere below must also be listed here.
constexpr const char* kEnvNames[] = {"SNAP",      "SNAP_INSTANCE_NAME", "SNAP_VERSION",        "SNAP_REVISION",
                                     "FLATPAK_ID", "APPDIR",            "APPIMAGE",            "XDG_CURRENT_DESKTOP",
                                     "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY",          "LANG"};

// Splits on '\n' only. A trailing newline adds no empty last line, but blank lines inside the text
// stay: "a\n\nb\n" gives "a", "", "b". Empty text gives no lines.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

// rfind anchored at position 0 can match only at the start, so it never scans the rest of s.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Puts the machine's root in front of an absolute path, which is how one call reads either the
// live system or a fixture tree.
std::string at(const detail::Machine& m, const std::string& path) { return m.root + path; }

// *opened tells a folder that cannot be opened from an empty one. The names come in readdir order,
// unsorted, and include "." and "..".
std::vector<std::string> dir_entries(const std::string& path, bool* opened) {
    std::vector<std::string> names;
    DIR* d = ::opendir(path.c_str());
    *opened = d != nullptr;
    if (!d) return names;
    while (dirent* e = ::readdir(d)) names.push_back(e->d_name);
    ::closedir(d);
    return names;
}

std::string link_target(const std::string& path, std::size_t bufSize) {
    std::vector<char> buf(bufSize, '\0');
    // readlink adds no terminator, so the string is built from the returned length n. An error or
    // an empty answer gives "".
    ssize_t n = ::readlink(path.c_str(), buf.data(), bufSize - 1);
    if (n < 1) return {};
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// A missing file, an empty file and one holding only blanks all give "".
std::string read_attr(const std::string& path) {
    std::string v;
    detail::read_file(path, v);
    return detail::trim(v);
}

// --- Package line ---

std::string snap_package(const detail::Machine& m) {
    // Missing variables leave gaps: with all three unset the line reads "snap  rev ".
    return "snap " + detail::env(m, "SNAP_INSTANCE_NAME") + " " + detail::env(m, "SNAP_VERSION") + " rev " +
           detail::env(m, "SNAP_REVISION");
}

std::string flatpak_package(const detail::Machine& m) {
    std::string line = "flatpak " + detail::env(m, "FLATPAK_ID");
    std::string info;
    // Without a readable, non-empty /.flatpak-info the line is just the id.
    if (!detail::read_file(at(m, "/.flatpak-info"), info)) return line;
    for (const auto& l : split_lines(info)) {
        // Each branch= and app-commit= line appends its part. The commit is cut to its first 12
        // characters, so "app-commit=0123456789abcdef" adds " commit 0123456789ab".
        if (starts_with(l, "branch=")) line += " branch " + l.substr(7);
        else if (starts_with(l, "app-commit=")) line += " commit " + l.substr(11, 12);
    }
    return line;
}

// rpm is started with an argument vector: the executable path is never
// seen by a shell.
std::string from_rpm(const detail::Machine& m, const std::string& exe) {
    std::string rpm = at(m, "/usr/bin/rpm");
    // rpm is looked up under the root too, so a tree without it skips this step. An exe path
    // holding a single quote gives "" without running anything.
    if (::access(rpm.c_str(), X_OK) != 0 || exe.find('\'') != std::string::npos) return {};
    int pipefd[2];
    // O_CLOEXEC keeps both pipe ends out of the exec'd rpm. The copy that dup2 puts on stdout does
    // not carry the flag, so that copy stays open.
    if (::pipe2(pipefd, O_CLOEXEC) != 0) return {};
    // The query format prints "name version-release" for the package that owns exe.
    const char* argv[] = {rpm.c_str(), "-qf", "--qf", "%{NAME} %{VERSION}-%{RELEASE}", exe.c_str(), nullptr};
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        return {};
    }
    // In the child, stdout goes to the pipe and stderr to /dev/null, so rpm's error text never
    // reaches the result. Exit code 127 marks a failed exec.
    if (pid == 0) {
        ::dup2(pipefd[1], 1);
        int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, 2);
        ::execv(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    ::close(pipefd[1]);
    char buf[256] = {};
    std::size_t got = 0;
    // The first 255 bytes count; the rest is drained so rpm ends normally.
    char spill[256];
    for (;;) {
        // Once 255 bytes are held, reading switches to spill. The last byte of buf keeps its zero
        // from the initialiser.
        bool keep = got < 255;
        ssize_t n = keep ? ::read(pipefd[0], buf + got, 255 - got) : ::read(pipefd[0], spill, sizeof spill);
        // A read interrupted by a signal is retried. Any other error, or end of file, ends the
        // loop.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (keep) got += static_cast<std::size_t>(n);
    }
    ::close(pipefd[0]);
    int status = 0;
    // The wait reaps the child and is restarted on EINTR; status is read only after it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::string out = detail::trim(std::string(buf, got));
    // The answer counts only on a normal exit with status 0 and non-empty output. Output holding
    // "not owned" is rejected as well.
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !out.empty() &&
              out.find("not owned") == std::string::npos;
    return ok ? "rpm " + out : std::string();
}

std::string from_pacman(const detail::Machine& m, const std::string& exe) {
    // pacman's lists hold paths without the leading slash; an empty path
    // has nothing to look for.
    if (exe.empty()) return {};
    std::string local = at(m, "/var/lib/pacman/local");
    if (::access(local.c_str(), R_OK) != 0) return {};
    bool opened = false;
    for (const auto& name : dir_entries(local, &opened)) {
        if (name.empty() || name[0] == '.') continue;
        // substr(1) drops the leading slash. Each folder name is reported as it stands, e.g. a
        // match in "bash-5.2-1/files" gives "arch bash-5.2-1".
        if (detail::list_has(local + "/" + name + "/files", exe.substr(1))) return "arch " + name;
    }
    return {};
}

// Tried in order dpkg, rpm, pacman, and the first non-empty answer wins. dpkg is asked only when
// its status file is readable. The exe path is always appended, e.g. "unpackaged (/opt/game/bin)".
std::string plain_package(const detail::Machine& m, const std::string& exe) {
    std::string found;
    if (::access(at(m, "/var/lib/dpkg/status").c_str(), R_OK) == 0) found = detail::from_dpkg(m, exe, m.appId);
    if (found.empty()) found = from_rpm(m, exe);
    if (found.empty()) found = from_pacman(m, exe);
    if (found.empty()) found = "unpackaged";
    return found + " (" + exe + ")";
}

std::string dpkg_owner(const detail::Machine& m, const std::string& exe, const std::string& appId) {
    std::string info = at(m, "/var/lib/dpkg/info/");
    // The appId's own .list files are tried first: bare, then with ":amd64" and ":arm64".
    // Otherwise, or when none matches, every *.list file in the folder is scanned. The name
    // returned keeps its ":arch" suffix.
    if (!appId.empty()) {
        for (const char* suffix : {"", ":amd64", ":arm64"}) {
            std::string name = appId + suffix;
            if (detail::list_has(info + name + ".list", exe)) return name;
        }
    }
    bool opened = false;
    for (const auto& e : dir_entries(info, &opened)) {
        // The size check also skips a file named just ".list", which would strip to an empty name.
        if (e.size() <= 5 || e.compare(e.size() - 5, 5, ".list") != 0) continue;
        if (detail::list_has(info + e, exe)) return e.substr(0, e.size() - 5);
    }
    return {};
}

std::string dpkg_version(const detail::Machine& m, const std::string& name) {
    std::ifstream in(at(m, "/var/lib/dpkg/status"), std::ios::binary);
    std::string line;
    bool match = false;
    while (std::getline(in, line)) {
        // Each "Package: " line sets match for the lines after it. So the Version reported is the
        // one inside the named package's stanza, and "" when there is none.
        if (starts_with(line, "Package: ")) match = line.substr(9) == name;
        else if (match && starts_with(line, "Version: ")) return line.substr(9);
    }
    return {};
}

// --- System block ---

const char* os_candidates(const char* kind, int i) {
    static const char* snap[] = {"/var/lib/snapd/hostfs/etc/os-release", "/var/lib/snapd/hostfs/usr/lib/os-release"};
    static const char* flatpak[] = {"/run/host/os-release", "/run/host/usr/lib/os-release"};
    static const char* own[] = {"/etc/os-release", "/usr/lib/os-release"};
    // i must be 0 or 1: the etc file first, then the usr/lib one. Any kind other than snap and
    // flatpak, appimage included, reads the process's own files.
    if (std::strcmp(kind, "snap") == 0) return snap[i];
    if (std::strcmp(kind, "flatpak") == 0) return flatpak[i];
    return own[i];
}

std::string describe_os(const std::string& text) {
    // PRETTY_NAME="Demo OS 2", ID=demo, VERSION_ID=2, ID_LIKE=debian gives "Demo OS 2 (demo 2,
    // like debian)".
    std::string line = detail::os_value(text, "PRETTY_NAME") + " (" + detail::os_value(text, "ID");
    std::string version = detail::os_value(text, "VERSION_ID");
    std::string like = detail::os_value(text, "ID_LIKE");
    if (!version.empty()) line += " " + version;
    if (!like.empty()) line += ", like " + like;
    return line + ")";
}

long long number_after(const std::string& text, const char* key) {
    std::size_t p = text.find(key);
    if (p == std::string::npos) return -1;
    // strtoll skips the blanks after the key and stops at " kB", so "MemTotal:  16318412 kB" gives
    // 16318412. A missing key gives -1 and a key without digits gives 0.
    return std::strtoll(text.c_str() + p + std::strlen(key), nullptr, 10);
}

std::string gpu_line(const detail::Machine& m, const std::string& card) {
    std::string d = at(m, "/sys/class/drm/" + card + "/device/");
    std::string subVendor = read_attr(d + "subsystem_vendor");
    std::string driver = link_target(d + "driver", 512);
    // When the link text has no '/', npos + 1 wraps to 0 and the text is kept whole. An unreadable
    // link shows as "?".
    driver = driver.empty() ? "?" : driver.substr(driver.rfind('/') + 1);
    std::string line = "GPU " + card + ": PCI " + read_attr(d + "vendor") + ":" + read_attr(d + "device");
    // The subsystem part appears only when subsystem_vendor could be read.
    if (!subVendor.empty()) line += " (subsystem " + subVendor + ":" + read_attr(d + "subsystem_device") + ")";
    line += ", driver " + driver;
    if (read_attr(d + "boot_vga") == "1") line += ", boot_vga";
    return line;
}

}  // namespace

namespace detail {

Machine live_machine() {
    Machine m;
    for (const char* name : kEnvNames) {
        const char* v = std::getenv(name);
        if (v) m.env[name] = v;
    }
    struct utsname u{};
    if (::uname(&u) == 0)
        m.kernel = std::string(u.sysname) + " " + u.release + " " + u.version + " " + u.machine;
    m.glibc = gnu_get_libc_version();
    // sysconf answers -1 on failure; cpu_line then falls back to counting processor lines.
    m.cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    // appId may be null and is stored as "".
    m.appId = app().appId ? app().appId : "";
    return m;
}

std::string env(const Machine& m, const std::string& name) {
    auto it = m.env.find(name);
    return it == m.env.end() ? std::string() : it->second;
}

std::string trim(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\t' || text[end - 1] == '\n' || text[end - 1] == ' ')) --end;
    std::size_t start = 0;
    while (start < end && (text[start] == '\t' || text[start] == ' ')) ++start;
    return text.substr(start, end - start);
}

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // An empty file answers false like an unopenable one, so callers treat the two alike.
    return !out.empty();
}

bool list_has(const std::string& path, const std::string& line) {
    // A package list is read whole and searched as one text: a machine with
    // thousands of packages has megabytes of them to go through.
    std::string text;
    if (line.empty() || !read_file(path, text)) return false;
    // A hit counts only when it fills a whole line. Looking for "/usr/bin/game" in
    // "/usr/bin/game2\n/usr/bin/game\n", the first hit fails at '2' and the search resumes one
    // character later.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        const std::size_t end = at + line.size();
        const bool starts = at == 0 || text[at - 1] == '\n';
        const bool ends = end == text.size() || text[end] == '\n';
        if (starts && ends) return true;
    }
    return false;
}

const char* package_kind(const Machine& m) {
    // Order matters: SNAP wins over FLATPAK_ID, and both win over APPDIR. Any non-empty value
    // counts.
    if (!env(m, "SNAP").empty()) return "snap";
    if (!env(m, "FLATPAK_ID").empty()) return "flatpak";
    if (!env(m, "APPDIR").empty()) return "appimage";
    return "plain";
}

std::string exe_path(const Machine& m) { return link_target(at(m, "/proc/self/exe"), 1024); }

std::string from_dpkg(const Machine& m, const std::string& exe, const std::string& appId) {
    std::string owner = dpkg_owner(m, exe, appId);
    if (owner.empty()) return {};
    // "libfoo:amd64" becomes "libfoo", the bare name that dpkg_version matches against Package:
    // lines.
    std::string name = owner.substr(0, owner.find(':'));
    std::string version = dpkg_version(m, name);
    return "deb " + name + (version.empty() ? "" : " " + version);
}

std::string package_line(const Machine& m) {
    std::string kind = package_kind(m);
    if (kind == "snap") return snap_package(m);
    if (kind == "flatpak") return flatpak_package(m);
    if (kind == "appimage") return "appimage " + env(m, "APPIMAGE");
    return plain_package(m, exe_path(m));
}

std::string os_value(const std::string& text, const std::string& key) {
    for (const auto& l : split_lines(text)) {
        // The key must be followed at once by '=', and the first matching line wins.
        if (l.size() <= key.size() || l.compare(0, key.size(), key) != 0 || l[key.size()] != '=') continue;
        std::string v = l.substr(key.size() + 1);
        // One enclosing pair is removed by cutting the first and last characters:
        // PRETTY_NAME="Demo OS" gives Demo OS.
        if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'')) v = v.substr(1, v.size() - 2);
        return v;
    }
    return {};
}

std::string os_line(const Machine& m) {
    const char* kind = package_kind(m);
    std::string text;
    for (int i = 0; i < 2; ++i)
        if (read_file(at(m, os_candidates(kind, i)), text)) return describe_os(text);
    // A sandbox that cannot see the host names itself from its own os-release. For plain this
    // reread repeats the files that already failed, so the answer is "unknown".
    bool own = read_file(at(m, "/etc/os-release"), text) || read_file(at(m, "/usr/lib/os-release"), text);
    if (own && std::strcmp(kind, "plain") != 0)
        return "host not readable from the sandbox; sandbox: " + os_value(text, "PRETTY_NAME");
    return "unknown";
}

std::string cpu_line(const Machine& m) {
    std::string text;
    if (!read_file(at(m, "/proc/cpuinfo"), text)) return "unknown";
    std::string model;
    long processors = 0;
    for (const auto& l : split_lines(text)) {
        std::size_t colon = l.find(':');
        if (colon == std::string::npos) continue;
        std::string key = trim(l.substr(0, colon));
        if (key == "processor") ++processors;
        else if (key == "model name" && model.empty()) model = trim(l.substr(colon + 1));
    }
    // Only the first "model name" is kept. Threads come from m.cpus when it is at least 1,
    // otherwise from the processor lines: cpus -1 with 8 such lines gives "8 threads".
    long threads = m.cpus >= 1 ? m.cpus : processors;
    return (model.empty() ? std::string("unknown") : model) + ", " + std::to_string(threads) + " threads";
}

std::string ram_line(const Machine& m) {
    std::string text;
    if (!read_file(at(m, "/proc/meminfo"), text)) return "RAM: unknown";
    long long total = number_after(text, "MemTotal:");
    long long avail = number_after(text, "MemAvailable:");
    // meminfo counts kB, so 16318412 becomes 15935 MB. The available part is left out when
    // MemAvailable is missing.
    std::string line = "RAM: " + (total > 0 ? std::to_string(total / 1024) + " MB" : std::string("unknown"));
    if (avail >= 0) line += ", available " + std::to_string(avail / 1024) + " MB";
    return line;
}

std::string session_line(const Machine& m) {
    // Unset or empty desktop, session type and language show as "?". The Wayland and X parts
    // appear only when set, and both can appear.
    auto or_q = [&](const char* name) {
        std::string v = env(m, name);
        return v.empty() ? std::string("?") : v;
    };
    std::string line = "Session: desktop " + or_q("XDG_CURRENT_DESKTOP") + ", type " + or_q("XDG_SESSION_TYPE");
    if (!env(m, "WAYLAND_DISPLAY").empty()) line += ", Wayland " + env(m, "WAYLAND_DISPLAY");
    if (!env(m, "DISPLAY").empty()) line += ", X " + env(m, "DISPLAY");
    return line + ", lang " + or_q("LANG");
}

// Computes the package line itself. record_system uses the other overload to reuse the line it
// already has.
std::vector<std::string> system_lines(const Machine& m) { return system_lines(m, package_line(m)); }

std::vector<std::string> system_lines(const Machine& m, const std::string& package) {
    std::vector<std::string> lines;
    lines.push_back("OS: " + os_line(m));
    // The lines come in a fixed order, and the ALSA card lines close the block.
    if (!m.kernel.empty()) lines.push_back("Kernel: " + m.kernel);
    lines.push_back("glibc: " + m.glibc);
    lines.push_back("CPU: " + cpu_line(m));
    lines.push_back(ram_line(m));
    lines.push_back(session_line(m));
    lines.push_back("Package: " + package);
    for (auto& l : alsa_cards(m)) lines.push_back(std::move(l));
    return lines;
}

std::vector<std::string> gpu_lines(const Machine& m) {
    bool opened = false;
    std::vector<std::string> cards;
    for (auto& name : dir_entries(at(m, "/sys/class/drm"), &opened))
        if (starts_with(name, "card") && name.find('-') == std::string::npos) cards.push_back(name);
    // opened is checked after the loop, so an unreadable folder is told apart from one without
    // cards.
    if (!opened) return {"GPUs: /sys/class/drm not readable"};
    std::sort(cards.begin(), cards.end());
    std::vector<std::string> lines;
    for (const auto& c : cards) lines.push_back(gpu_line(m, c));
    if (lines.empty()) lines.push_back("GPUs: none in /sys/class/drm");
    return lines;
}

std::vector<std::string> alsa_cards(const Machine& m) {
    std::string text;
    if (!read_file(at(m, "/proc/asound/cards"), text)) return {"ALSA cards: not readable"};
    std::vector<std::string> lines;
    for (const auto& raw : split_lines(text)) {
        std::string l = trim(raw);
        // Only lines whose first non-blank character is a digit are kept.
        if (!l.empty() && l[0] >= '0' && l[0] <= '9') lines.push_back("ALSA card " + l);
    }
    if (lines.empty()) lines.push_back("ALSA cards: none");
    return lines;
}

}  // namespace detail

// Each of these three builds a fresh Machine, so the environment and uname are read on every call.
std::vector<std::string> system_lines() { return detail::system_lines(detail::live_machine()); }
std::vector<std::string> gpu_lines() { return detail::gpu_lines(detail::live_machine()); }
std::string package_line() { return detail::package_line(detail::live_machine()); }

void record_system() {
    detail::Machine m = detail::live_machine();
    // The package line is worked out once and used both for the report header and for the System
    // block.
    const std::string package = detail::package_line(m);
    detail::set_header_package(package);
    std::vector<std::string> lines = detail::system_lines(m, package);
    for (const auto& l : lines) detail::log("INFO", "System: " + l);
    set_context(Context::System, join(lines));
}

namespace {
// Holds at most one background run. The destructor joins, because destroying a std::thread that is
// still joinable terminates the program.
struct SystemRecorder {
    std::thread worker;
    void join() {
        if (worker.joinable()) worker.join();
    }
    ~SystemRecorder() { join(); }
};
SystemRecorder& recorder() {
    // A function-local static, made on first use, whose destructor runs at exit.
    static SystemRecorder r;
    return r;
}
}  // namespace

void record_system_in_background() {
    // Any earlier run is joined first: assigning onto a std::thread that is still joinable would
    // terminate the program.
    finish_system();
    try {
        recorder().worker = platform::startThread(record_system);
    } catch (const std::system_error&) {
        // When startThread throws std::system_error, the work runs on the calling thread instead.
        record_system();  // no thread to be had: the same work, now
    }
}

// Blocks until a background run has finished, and returns at once when none is running.
void finish_system() { recorder().join(); }

void record_graphics(const std::vector<std::string>& lines) {
    // The GPU lines come first, then the caller's lines; each is logged and all are joined into
    // one context.
    std::vector<std::string> all = gpu_lines();
    all.insert(all.end(), lines.begin(), lines.end());
    for (const auto& l : all) detail::log("INFO", "Graphics: " + l);
    set_context(Context::Graphics, join(all));
}

}  // namespace kacrash
