/*
 * Runs a program as a child process and collects what it printed. startChild forks; the child
 * points stdout and stderr at the given files and stdin at /dev/null, applies the environment
 * changes and the working folder, and then execs. waitChild polls until the child exits or the
 * timeout passes, then kills and reaps it and reads both files. runChild chains the two, using
 * output files in a fresh temporary folder.
 */
#include "support/child.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/tempdir.h"

namespace testsupport {

std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

int startChild(const ChildSpec& spec, const std::string& outFile, const std::string& errFile) {
    std::vector<std::string> envs;
    for (const auto& [k, v] : spec.env) envs.push_back(k + "=" + v);
    pid_t pid = fork();
    // The parent returns here with the child's pid, or with -1 if fork failed.
    if (pid != 0) return pid;
    // Child: only async-signal-safe-ish work until exec.
    int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = open("/dev/null", O_RDONLY);
    if (out >= 0) dup2(out, 1);
    if (err >= 0) dup2(err, 2);
    if (in >= 0) dup2(in, 0);
    // Unsets run before sets, so a name given in both ends up set.
    for (const auto& u : spec.unset) unsetenv(u.c_str());
    for (const auto& [k, v] : spec.env) setenv(k.c_str(), v.c_str(), 1);
    // Exit code 126 marks a failed chdir, apart from 127 for a failed exec; execv does not search
    // PATH, so args[0] must be a path.
    if (!spec.cwd.empty() && chdir(spec.cwd.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (const auto& a : spec.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

ChildResult waitChild(int pid, const std::string& outFile, const std::string& errFile, double timeout) {
    ChildResult r;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    int status = 0;
    for (;;) {
        // With WNOHANG this returns 0 while the child still runs, so the loop sleeps 10 ms between
        // checks.
        pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            // The blocking wait reaps the killed child, so status then reports SIGKILL.
            waitpid(pid, &status, 0);
            r.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Only one of these holds; a signalled child keeps exitCode at -1.
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.out = readAll(outFile);
    r.err = readAll(errFile);
    return r;
}

ChildResult runChild(const ChildSpec& spec) {
    std::string dir = makeTempDir("child");
    std::string o = dir + "/out", e = dir + "/err";
    int pid = startChild(spec, o, e);
    return waitChild(pid, o, e, spec.timeout);
}

}  // namespace testsupport

#include <sys/stat.h>
namespace testsupport {
// stat follows links, so a dangling link counts as absent.
bool platformFileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}
}  // namespace testsupport
