// Preloaded into the game program by tests that watch how it starts: writes
// one line per thread started and ended, change of the environment and new
// process to the file that KT_STARTWATCH_LOG names, each after the pid of
// the process it happened in. The program's own calls reach the real
// functions unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<bool> g_threadStarted{false};

int logFd() {
    static const int fd = [] {
        const char* path = std::getenv("KT_STARTWATCH_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    return fd;
}

void note(std::string line) {
    const int fd = logFd();
    if (fd < 0) return;
    line = std::to_string(getpid()) + " " + line + '\n';
    ssize_t n = write(fd, line.data(), line.size());
    (void)n;
}

const char* whichThread() { return syscall(SYS_gettid) == getpid() ? "main" : "other"; }

void noteEnv(const char* call, const char* name) {
    std::string what = name ? std::string(name) : std::string();
    what = what.substr(0, what.find('='));  // putenv's "NAME=value"
    note(std::string("env ") + call + " " + what + (g_threadStarted ? " after-thread" : " before-threads"));
}

template <class Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

std::string libraryOf(void* fn) {
    Dl_info info{};
    if (!dladdr(fn, &info) || !info.dli_fname) return "?";
    std::string path = info.dli_fname;
    return path.substr(path.rfind('/') + 1);
}

struct Start {
    void* (*fn)(void*);
    void* arg;
};

// Before the thread's own ends run (its thread-local objects go after this),
// so the signal stack it set up is still in place.
void* watchedThread(void* p) {
    Start s = *static_cast<Start*>(p);
    std::free(p);
    void* result = s.fn(s.arg);
    stack_t ss{};
    const bool stack = sigaltstack(nullptr, &ss) == 0 && !(ss.ss_flags & SS_DISABLE);
    note("thread-end " + libraryOf(reinterpret_cast<void*>(s.fn)) + (stack ? " stack" : " no-stack"));
    return result;
}

}  // namespace

extern "C" {

int pthread_create(pthread_t* t, const pthread_attr_t* attr, void* (*fn)(void*), void* arg) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create create = real<Create>("pthread_create");
    g_threadStarted = true;
    note("thread-start " + libraryOf(reinterpret_cast<void*>(fn)));
    auto* s = static_cast<Start*>(std::malloc(sizeof(Start)));
    if (!s) return create(t, attr, fn, arg);
    *s = Start{fn, arg};
    const int rc = create(t, attr, watchedThread, s);
    if (rc != 0) std::free(s);
    return rc;
}

int setenv(const char* name, const char* value, int overwrite) {
    static const auto fn = real<int (*)(const char*, const char*, int)>("setenv");
    noteEnv("setenv", name);
    return fn(name, value, overwrite);
}

int unsetenv(const char* name) {
    static const auto fn = real<int (*)(const char*)>("unsetenv");
    noteEnv("unsetenv", name);
    return fn(name);
}

int putenv(char* text) {
    static const auto fn = real<int (*)(char*)>("putenv");
    noteEnv("putenv", text);
    return fn(text);
}

int clearenv() {
    static const auto fn = real<int (*)()>("clearenv");
    noteEnv("clearenv", "");
    return fn();
}

pid_t fork() {
    static const auto fn = real<pid_t (*)()>("fork");
    note(std::string("fork ") + whichThread());
    return fn();
}

int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* fa, const posix_spawnattr_t* at,
                char* const argv[], char* const envp[]) {
    using Spawn = int (*)(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                          char* const*, char* const*);
    static const Spawn fn = real<Spawn>("posix_spawn");
    // No null test for argv: spawn.h declares it never null.
    note(std::string("spawn ") + whichThread() + " " + path + (argv[0] && argv[1] ? std::string(" ") + argv[1] : ""));
    return fn(pid, path, fa, at, argv, envp);
}

}  // extern "C"
