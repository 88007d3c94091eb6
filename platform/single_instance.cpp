// The lock is an flock on the data folder and on the lock file, which holds
// the holder's pid; the system frees both when the holder ends in any way,
// crashes included. The folder's lock needs nothing written, so a folder
// that cannot be written (read-only, full, not ours) still keeps a second
// copy out, even before any lock file exists there.
#include "platform/single_instance.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The process holds an flock on the file with this inode, by the kernel's
// own list. Only the inode is compared: on some file systems (btrfs
// subvolumes) the list names another device than stat does.
bool holdsFlock(int pid, ino_t inode) {
    FILE* f = std::fopen("/proc/locks", "re");
    if (!f) return false;
    char line[256];
    bool holds = false;
    while (!holds && std::fgets(line, sizeof line, f)) {
        char kind[16] = {0};
        int who = 0;
        unsigned long long ino = 0;
        // A waiter's line reads "->" where the kind stands, and is passed over.
        if (std::sscanf(line, "%*d: %15s %*s %*s %d %*x:%*x:%llu", kind, &who, &ino) == 3)
            holds = std::strcmp(kind, "FLOCK") == 0 && who == pid && ino == inode;
    }
    std::fclose(f);
    return holds;
}

// The pid the lock file names, when that process holds the lock on it; 0
// otherwise. A holder that could not write (a read-only folder) leaves an
// earlier run's number, or none, in the file.
int holderPid(int fd) {
    char buf[32] = {0};
    const int pid = ::pread(fd, buf, 31, 0) > 0 ? leadingNumber(buf) : 0;
    struct stat st{};
    return pid > 0 && ::fstat(fd, &st) == 0 && holdsFlock(pid, st.st_ino) ? pid : 0;
}

// The holder's pid from the lock file at the path; 0 when there is none.
int pidAt(const std::string& path) {
    const int fd = fs::openNoFollow(path);
    if (fd < 0) return 0;
    const int pid = holderPid(fd);
    ::close(fd);
    return pid;
}

// Another copy holds the lock on whatever stands at the path. Read-only and
// non-blocking, so a FIFO or a file we may not write can still be asked.
bool heldByAnother(const std::string& path, int* otherPid) {
    const int fd = fs::openNoFollow(path);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (held) *otherPid = holderPid(fd);
    ::close(fd);
    return held;
}

// The descriptor still names the file at the path (nobody set it aside
// between our open and our lock).
bool stillAtPath(int fd, const std::string& path) {
    struct stat a{}, b{};
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Errors of a folder that takes no new bytes: a read-only disk, a folder not
// ours, a full disk, or a folder that could not be made for one of these.
bool refusesWrites(int err) {
    return err == EROFS || err == EACCES || err == EPERM || err == ENOSPC || err == EDQUOT || err == ENOENT;
}

std::string folderOf(const std::string& path) {
    const size_t sep = path.find_last_of('/');
    if (sep == std::string::npos) return ".";
    return sep == 0 ? "/" : path.substr(0, sep);
}

}  // namespace

bool SingleInstance::lockFolder(const std::string& folder) {
    folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        const int err = errno;
        unreadable = err == EACCES || err == EPERM;
        if (err == ENOENT || err == ENOTDIR) brokenLink = fs::brokenLinkOn(folder, &linkTarget);
        return true;
    }
    if (::flock(folderFd, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held = errno == EWOULDBLOCK;
    // A file system without locks leaves the lock file to guard alone.
    ::close(folderFd);
    folderFd = -1;
    return !held;
}

void SingleInstance::takeForReading() {
    readOnly = true;
    fd = fs::openNoFollow(path);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            otherPid = holderPid(fd);
            ::close(fd);
            fd = -1;
            return;
        }
        ::close(fd);
        fd = -1;
    }
    acquired = true;
    logline("WARN", "lock: " + folderOf(path) + " cannot be written - running, but nothing can be saved");
}

bool SingleInstance::take() {
    for (int tries = 0; tries < 3; ++tries) {
        bool foreign = false;
        fd = fs::openOwned(path, fs::Open::Keep, &foreign);
        if (fd < 0) {
            if (foreign || !refusesWrites(errno)) return false;
            takeForReading();
            return true;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            otherPid = holderPid(fd);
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
    const std::string folder = folderOf(path);
    if (folder != ".") fs::ensureDir(folder);
    if (!lockFolder(folder)) {
        otherPid = pidAt(path);
        return;
    }
    // Read-only would still do; unseen would start a new game, unlocked,
    // over the pet that is there.
    if (unreadable) {
        logline("WARN", "lock: " + folder + " cannot be opened (no permission) - not starting");
        return;
    }
    // A link to a drive not mounted: the pet is there, only out of reach.
    if (!brokenLink.empty()) {
        logline("WARN", "lock: " + brokenLink + " points to " + linkTarget + ", which is not there - not starting");
        return;
    }
    if (take()) return;
    // Something other than a lock file of ours stands at the name (a link,
    // another user's file, a folder, a FIFO), or nothing could be made. Two
    // copies on one data folder overwrite each other's saves, so the odd
    // thing is set aside for a fresh lock.
    if (heldByAnother(path, &otherPid)) return;
    const std::string aside = fs::setAside(path, ".alt");
    if (!aside.empty()) logline("WARN", "lock: " + path + " was not a lock file of ours - set aside as " + aside);
    if (take()) return;
    // The folder's lock alone still keeps a second copy out; without any
    // lock the game stops.
    if (folderFd >= 0) {
        acquired = true;
        logline("WARN", "lock: " + path + " cannot be taken - the folder's lock stands alone");
        return;
    }
    failed = true;
    logline("WARN", "lock: " + path + " cannot be taken - not starting");
}

SingleInstance::~SingleInstance() {
    for (int* d : {&fd, &folderFd}) {
        if (*d < 0) continue;
        ::flock(*d, LOCK_UN);
        ::close(*d);
        *d = -1;
    }
}

}  // namespace platform
