// The crash reporter: fatal-signal report, log rotation, pending reports.
#pragma once
#include <string>
#include <vector>

namespace kacrash {

struct App {
    const char* name = nullptr;
    const char* version = nullptr;
    const char* build = nullptr;
    const char* contact = nullptr;
    const char* appId = nullptr;
    void (*log)(const char* level, const std::string& text) = nullptr;
    void (*openUri)(const char* uri) = nullptr;
};

void install(const App& app);
std::string rotate_log(const std::string& logPath);
void set_log_file(const std::string& path);
void set_report_dir(const std::string& dataDir);
void record_system();
void record_graphics(const std::vector<std::string>& lines);
void record_audio(const std::vector<std::string>& lines);
bool pending(std::string* report);
void send(const std::string& extraAttachment);
void discard();

}  // namespace kacrash
