// The log file and standard output, written under one mutex so lines from
// different threads never interleave.
#include "platform/log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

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

}  // namespace

void loginit(const std::string& path) {
    std::lock_guard<std::mutex> lock(mu());
    pathRef() = path;
    if (g_file) std::fclose(g_file);
    g_file = std::fopen(path.c_str(), "we");
}

const std::string& logpath() { return pathRef(); }

void logline(const char* level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mu());
    char stamp[32] = "00:00:00";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    std::fprintf(stdout, "%s [%s] %s\n", stamp, level, text.c_str());
    std::fflush(stdout);
    if (g_file) {
        std::fprintf(g_file, "%s [%s] %s\n", stamp, level, text.c_str());
        std::fflush(g_file);
    }
}

void crashLog(const char* level, const std::string& text) { logline(level, text); }
