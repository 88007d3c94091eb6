// Least crash reporter: log rotation and the recorded descriptions. The
// fatal-signal report comes with the full reporter.
#include "kacrash/kacrash.h"

#include <cstdio>
#include <sys/stat.h>

namespace kacrash {

namespace {
App g_app;
std::string g_prevLog;

void say(const char* level, const std::string& text) {
    if (g_app.log) g_app.log(level, text);
}
}  // namespace

void install(const App& app) { g_app = app; }

std::string rotate_log(const std::string& logPath) {
    struct stat st{};
    if (::stat(logPath.c_str(), &st) != 0) return {};
    std::string old = logPath + ".1";
    if (std::rename(logPath.c_str(), old.c_str()) != 0) return {};
    g_prevLog = old;
    return old;
}

void set_log_file(const std::string&) {}
void set_report_dir(const std::string&) {}
void record_system() {}
void record_graphics(const std::vector<std::string>& lines) {
    for (const auto& l : lines) say("INFO", "Graphics: " + l);
}
void record_audio(const std::vector<std::string>& lines) {
    static std::vector<std::string> last;
    if (lines == last) return;
    last = lines;
    for (const auto& l : lines) say("INFO", "Audio: " + l);
}
bool pending(std::string*) { return false; }
void send(const std::string&) {}
void discard() {}

}  // namespace kacrash
