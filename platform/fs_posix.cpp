// POSIX file functions behind platform::fs.
#include "platform/fs.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace stdfs = std::filesystem;

bool ensureDir(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    stdfs::create_directories(path, ec);
    if (ec) return false;
    return isDir(path);
}

bool isDir(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return stdfs::is_directory(path, ec);
}

bool isFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return stdfs::is_regular_file(path, ec);
}

bool exists(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

namespace {

void dropTrailingSlashes(std::string& p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
}

// Below a broken link nothing can be looked up, so the first thing that
// stands, walking up, is the one to ask; "" when nothing does.
std::string firstStandingAbove(std::string p, struct stat* st) {
    dropTrailingSlashes(p);
    while (!p.empty() && ::lstat(p.c_str(), st) != 0) {
        const size_t cut = p.find_last_of('/');
        if (cut == std::string::npos) return {};
        p.resize(cut == 0 ? 1 : cut);
        dropTrailingSlashes(p);
    }
    return p;
}

bool readLink(const std::string& link, std::string* says) {
    char buf[4096];
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
    if (n < 0) return false;
    says->assign(buf, static_cast<size_t>(n));
    return true;
}

// Where a link's text leads: a relative text is read from the link's folder.
std::string leadsTo(const std::string& link, const std::string& says) {
    if (!says.empty() && says[0] == '/') return says;
    const size_t cut = link.find_last_of('/');
    return cut == std::string::npos ? says : link.substr(0, cut + 1) + says;
}

// The place that is not there at the end of a chain of links: each broken
// link met on the way is followed, so a link to a link names the last one's
// goal, not the link in between that stands.
std::string missingPlace(std::string at) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        const std::string p = firstStandingAbove(at, &st);
        if (p.empty() || !S_ISLNK(st.st_mode) || ::stat(p.c_str(), &st) == 0) return at;
        std::string says;
        if (!readLink(p, &says)) return at;
        at = leadsTo(p, says) + at.substr(std::min(p.size(), at.size()));
    }
    return at;
}

}  // namespace

std::string brokenLinkOn(const std::string& path, std::string* target) {
    struct stat st{};
    const std::string p = firstStandingAbove(path, &st);
    if (p.empty() || !S_ISLNK(st.st_mode)) return {};
    if (::stat(p.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR)) return {};
    std::string says;
    if (!readLink(p, &says)) return {};
    // What the link says, unless it leads on through further links.
    const std::string goal = leadsTo(p, says), missing = missingPlace(goal);
    if (missing == goal) {
        *target = says;
    } else {
        std::error_code ec;
        const stdfs::path plain = stdfs::weakly_canonical(missing, ec);
        *target = ec ? missing : plain.string();
    }
    return p;
}

bool isOwnFile(const std::string& path) {
    struct stat st{};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

std::vector<std::string> listDir(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    stdfs::directory_iterator it(folder, ec);
    if (ec) return {};
    for (; it != stdfs::directory_iterator(); it.increment(ec)) {
        if (ec) return {};
        names.push_back(it->path().filename().string());
    }
    if (ec) return {};
    std::sort(names.begin(), names.end());
    return names;
}

long long fileSize(const std::string& path) {
    struct stat st{};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

bool readFile(const std::string& path, std::string* out, size_t limit) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    out->clear();
    bool ok = true;
    char buf[65536];
    for (;;) {
        if (out->size() > limit) {
            ok = false;
            break;
        }
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        out->append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

namespace {

// A second hard link would let a write land in a file outside the data
// folder, so a file with more than one name counts as foreign, like a link.
bool ownRegular(int fd) {
    struct stat st{};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::atomic<int> g_refusal{0};

// Errors that mean something other than our file stands at the name.
bool standsInTheWay(int err) { return err == ELOOP || err == EEXIST || err == EISDIR || err == ENXIO; }

}  // namespace

int openOwned(const std::string& path, Open how, bool* foreign) {
    if (foreign) *foreign = false;
    auto refuse = [foreign] {
        if (foreign) *foreign = true;
        return -1;
    };
    if (path.empty()) return -1;
    if (const int err = g_refusal.load()) {
        errno = err;
        return -1;
    }
    // The lock reads the holder's pid back; a FIFO must not block us.
    int flags = (how == Open::Keep ? O_RDWR : O_WRONLY) | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    if (how == Open::Fresh) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) == 0) {
            const bool ours = S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
            if (!ours && foreign) *foreign = true;
            // Unlinking drops only our name, whatever it points at; what
            // cannot be unlinked (a folder) is set aside, or it would block
            // every later write for good.
            if (S_ISDIR(st.st_mode) || ::unlink(path.c_str()) != 0) {
                if (setAside(path, ".alt").empty()) return refuse();
            }
        }
        flags |= O_EXCL;
    }
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) return standsInTheWay(errno) ? refuse() : -1;
    // Checked before anything is cut, so a foreign file keeps its bytes.
    if (!ownRegular(fd)) {
        ::close(fd);
        return refuse();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (how == Open::Truncate && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void refuseWrites(int err) { g_refusal = err; }

int openNoFollow(const std::string& path) {
    // Non-blocking first, so a FIFO at the name cannot hold us; then only a
    // regular file is kept.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool writeFile(const std::string& path, const std::string& data) {
    const int fd = openOwned(path, Open::Truncate);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data);
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool writeFresh(const std::string& path, const std::string& data, bool* foreign) {
    const int fd = openOwned(path, Open::Fresh, foreign);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlink(path.c_str());
    return ok;
}

bool replaceAtomic(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool syncFile(const std::string& path) {
    int fd = openNoFollow(path);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncDir(const std::string& path) {
    int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string setAside(const std::string& path, const std::string& suffix) {
    if (!exists(path)) return {};
    std::string target = path + suffix;
    for (int i = 2; i <= 99 && exists(target); ++i) target = path + suffix + "-" + std::to_string(i);
    if (exists(target) || ::rename(path.c_str(), target.c_str()) != 0) return {};
    return target;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace platform::fs
