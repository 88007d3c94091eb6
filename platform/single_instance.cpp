// The lock file holds the holder's pid; the lock itself is an flock on it, so
// the system frees it when the holder ends in any way, crashes included.
#include "platform/single_instance.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/log.h"

namespace platform {

namespace {

int leadingNumber(const char* s) {
    long v = 0;
    bool any = false;
    for (; *s >= '0' && *s <= '9'; ++s) {
        any = true;
        v = v * 10 + (*s - '0');
        if (v > 2147483647L) return 0;
    }
    return any ? static_cast<int>(v) : 0;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& lockPath) : path(lockPath) {
    size_t sep = path.find_last_of("/\\");
    if (sep != std::string::npos && sep > 0) fs::ensureDir(path.substr(0, sep));
    bool foreign = false;
    fd = fs::openOwned(path, fs::Open::Keep, &foreign);
    if (fd < 0) {
        // A link or a foreign file is never followed; like a lock file that
        // cannot be made at all, the game then runs without one.
        if (foreign) logline("WARN", "lock: " + path + " is not a file of ours - running without a lock");
        acquired = true;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char buf[32] = {0};
        ssize_t n = ::pread(fd, buf, 31, 0);
        if (n > 0) otherPid = leadingNumber(buf);
        ::close(fd);
        fd = -1;
        acquired = false;
        return;
    }
    acquired = true;
    if (::ftruncate(fd, 0) == 0) {
        std::string pid = std::to_string(::getpid()) + "\n";
        ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)w;
    }
}

SingleInstance::~SingleInstance() {
    if (fd >= 0) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
        fd = -1;
    }
}

}  // namespace platform
