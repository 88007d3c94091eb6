// The log: one time-stamped line per event, to standard output and the log file.
#pragma once
#include <string>

// Opens (truncates) the log file; without it lines go to standard output only.
void loginit(const std::string& path);
const std::string& logpath();
// Writes "HH:MM:SS [LEVEL] text\n" to both outputs, flushed, under one lock.
void logline(const char* level, const std::string& text);
// Log callback handed to the crash reporter.
void crashLog(const char* level, const std::string& text);
