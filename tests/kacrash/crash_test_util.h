// Helpers of the crash reporter tests: child processes (a crash must not end
// the test program, and GLib keeps its desktop settings per process), files,
// a captured log and a bounded wait.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kacrash/kacrash.h"
#include "kacrash/kacrash_detail.h"
#include "support/tempdir.h"

namespace crashtest {

// Runs fn in a forked child and returns its wait status (-1 after a
// timeout, a safety net for a child that hangs, long enough for a busy
// machine). The child exits 0 when none of its expectations failed.
inline int inChild(const std::function<void()>& fn, int timeoutSeconds = 240) {
    std::fflush(stdout);
    std::fflush(stderr);
    const auto* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int partsBefore = result->total_part_count();
    pid_t pid = ::fork();
    if (pid == 0) {
        fn();
        std::fflush(stdout);
        std::fflush(stderr);
        bool failed = false;
        for (int i = partsBefore; i < result->total_part_count(); ++i)
            failed = failed || result->GetTestPartResult(i).failed();
        _exit(failed ? 1 : 0);
    }
    int status = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

inline bool exitedOk(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// Polls cond every 20 ms until it holds. The limit is only a safety net
// for an event that never comes: a busy machine may take long.
inline bool waitFor(const std::function<bool()>& cond, int milliseconds = 120000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void spit(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline bool exists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

inline void mkdirs(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0700);
}

// Lines logged through the record's callback, from any thread.
struct LogCapture {
    static std::mutex& mu() {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    static void sink(const char* level, const std::string& text) {
        std::lock_guard<std::mutex> lock(mu());
        lines().push_back(std::string(level) + " " + text);
    }
    static bool has(const std::string& line) {
        std::lock_guard<std::mutex> lock(mu());
        for (const auto& l : lines())
            if (l == line) return true;
        return false;
    }
    static int count(const std::string& prefix) {
        std::lock_guard<std::mutex> lock(mu());
        int n = 0;
        for (const auto& l : lines())
            if (l.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    static void clear() {
        std::lock_guard<std::mutex> lock(mu());
        lines().clear();
    }
};

// The record main passes.
inline kacrash::App testApp() {
    kacrash::App a;
    a.name = "kaTuftlet";
    a.version = "1.3.1";
    a.build = "1579";
    a.contact = "crash@katuftlet.example";
    a.appId = "katuftlet";
    a.log = &LogCapture::sink;
    return a;
}

inline std::vector<std::string> splitNul(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t z = s.find('\0', start);
        if (z == std::string::npos) z = s.size();
        out.push_back(s.substr(start, z - start));
        start = z + 1;
    }
    return out;
}

}  // namespace crashtest
