// The lock file holds the holder's pid; the lock itself is an flock on it, so
// the system frees it when the holder ends in any way, crashes included.
#include "platform/single_instance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// Another copy holds the lock on whatever stands at the path. Read-only and
// non-blocking, so a FIFO or a file we may not write can still be asked.
bool heldByAnother(const std::string& path, int* otherPid) {
    const int fd = fs::openNoFollow(path);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (held) {
        char buf[32] = {0};
        if (::pread(fd, buf, 31, 0) > 0) *otherPid = leadingNumber(buf);
    }
    ::close(fd);
    return held;
}

// The descriptor still names the file at the path (nobody set it aside
// between our open and our lock).
bool stillAtPath(int fd, const std::string& path) {
    struct stat a{}, b{};
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool SingleInstance::take() {
    for (int tries = 0; tries < 3; ++tries) {
        fd = fs::openOwned(path, fs::Open::Keep);
        if (fd < 0) return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            char buf[32] = {0};
            if (::pread(fd, buf, 31, 0) > 0) otherPid = leadingNumber(buf);
            ::close(fd);
            fd = -1;
            return true;
        }
        if (stillAtPath(fd, path)) {
            acquired = true;
            if (::ftruncate(fd, 0) == 0) {
                std::string pid = std::to_string(::getpid()) + "\n";
                ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
                (void)w;
            }
            return true;
        }
        ::close(fd);
        fd = -1;
    }
    return false;
}

SingleInstance::SingleInstance(const std::string& lockPath) : path(lockPath) {
    size_t sep = path.find_last_of("/\\");
    if (sep != std::string::npos && sep > 0) fs::ensureDir(path.substr(0, sep));
    if (take()) return;
    // Something other than a lock file of ours stands at the name (a link,
    // another user's file, a folder, a FIFO), or nothing could be made. Two
    // copies on one data folder overwrite each other's saves, so the odd
    // thing is set aside for a fresh lock, and without one the game stops.
    if (heldByAnother(path, &otherPid)) return;
    const std::string aside = fs::setAside(path, ".alt");
    if (!aside.empty()) logline("WARN", "lock: " + path + " was not a lock file of ours - set aside as " + aside);
    if (take()) return;
    failed = true;
    logline("WARN", "lock: " + path + " cannot be taken - not starting");
}

SingleInstance::~SingleInstance() {
    if (fd >= 0) {
        ::flock(fd, LOCK_UN);
        ::close(fd);
        fd = -1;
    }
}

}  // namespace platform
