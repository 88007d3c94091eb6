// Running a program as a child process with its own environment, for tests
// that check the whole game program from outside.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct ChildResult {
    int exitCode = -1;  // -1 when killed by a signal
    int signal = 0;
    bool timedOut = false;
    std::string out, err;
};

struct ChildSpec {
    std::vector<std::string> args;                  // args[0] is the program
    std::map<std::string, std::string> env;         // set (value) in the child
    std::vector<std::string> unset;                 // removed in the child
    std::string cwd;                                // empty = inherit
    double timeout = 240;                           // a safety net for a hung child, not a pace
};

// Starts the child; returns its pid (output goes to the given files).
int startChild(const ChildSpec& spec, const std::string& outFile, const std::string& errFile);
// Waits for a started child (with timeout, then SIGKILL).
ChildResult waitChild(int pid, const std::string& outFile, const std::string& errFile, double timeout);
// Starts and waits.
ChildResult runChild(const ChildSpec& spec);

std::string readAll(const std::string& path);

}  // namespace testsupport

namespace testsupport {
bool platformFileExists(const std::string& path);
}
