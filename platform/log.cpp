// The log file and standard output, written under one mutex so lines from
// different threads never interleave.
#include "platform/log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <unistd.h>

#include "platform/fs.h"

namespace {

// Leaked on purpose: a detached worker may still log while statics are
// being destroyed at exit, so the mutex and path must outlive them.
std::mutex& mu() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::string& pathRef() {
    static std::string* p = new std::string;
    return *p;
}
FILE* g_file = nullptr;

std::string stamp() {
    char text[32] = "00:00:00";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

void loginit(const std::string& path) {
    std::lock_guard<std::mutex> lock(mu());
    pathRef() = path;
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    bool foreign = false;
    const int fd = platform::fs::openOwned(path, platform::fs::Open::Truncate, &foreign);
    if (fd >= 0) {
        g_file = ::fdopen(fd, "w");
        if (!g_file) ::close(fd);
    } else if (foreign) {
        // Not through logline: its lock is held here.
        std::fprintf(stdout, "%s [WARN] log: %s is not a file of ours - logging to standard output only\n",
                     stamp().c_str(), path.c_str());
        std::fflush(stdout);
    }
}

const std::string& logpath() { return pathRef(); }

void logline(const char* level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mu());
    const std::string at = stamp();
    std::fprintf(stdout, "%s [%s] %s\n", at.c_str(), level, text.c_str());
    std::fflush(stdout);
    if (g_file) {
        std::fprintf(g_file, "%s [%s] %s\n", at.c_str(), level, text.c_str());
        std::fflush(g_file);
    }
}

void crashLog(const char* level, const std::string& text) { logline(level, text); }
