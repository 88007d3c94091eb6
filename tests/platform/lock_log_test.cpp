// The single-instance lock and the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/log.h"
#include "platform/single_instance.h"
#include "support/child.h"
#include "support/tempdir.h"

using testsupport::makeTempDir;
using testsupport::readAll;

TEST(SingleInstance, SecondHolderIsRefusedWithThePid) {
    std::string d = makeTempDir("lock");
    std::string path = d + "/sub/kaTuftlet.lock";
    {
        platform::SingleInstance first(path);
        ASSERT_TRUE(first.acquired);
        EXPECT_EQ(readAll(path), std::to_string(getpid()) + "\n");
        // flock locks belong to the open file, so a second open in this
        // process is refused like another process would be.
        platform::SingleInstance second(path);
        EXPECT_FALSE(second.acquired);
        EXPECT_EQ(second.otherPid, getpid());
        EXPECT_EQ(second.fd, -1);
    }
    // Released: the file stays and the next holder writes its pid.
    EXPECT_TRUE(platform::fs::isFile(path));
    platform::SingleInstance again(path);
    EXPECT_TRUE(again.acquired);
}

TEST(SingleInstance, StaleFileAndUnreadablePid) {
    std::string d = makeTempDir("stale");
    std::string path = d + "/kaTuftlet.lock";
    platform::fs::writeFile(path, "999999\n");
    {
        platform::SingleInstance lock(path);
        EXPECT_TRUE(lock.acquired);
        EXPECT_EQ(readAll(path), std::to_string(getpid()) + "\n");
    }
    // A held lock whose file holds no number reports pid 0.
    platform::SingleInstance holder(path);
    ASSERT_TRUE(holder.acquired);
    platform::fs::writeFile(path, "garbage");
    platform::SingleInstance other(path);
    EXPECT_FALSE(other.acquired);
    EXPECT_EQ(other.otherPid, 0);
}

// Without a lock two copies would overwrite each other's saves: a lock that
// can be neither found nor made stops the start.
TEST(SingleInstance, UnopenableFileFails) {
    std::string d = makeTempDir("nolock");
    platform::fs::writeFile(d + "/file", "x");
    platform::SingleInstance lock(d + "/file/kaTuftlet.lock");
    EXPECT_FALSE(lock.acquired);
    EXPECT_TRUE(lock.failed);
    EXPECT_EQ(lock.fd, -1);
}

// Whatever odd thing stands at the lock's name is set aside for a fresh
// lock file; anything it points at keeps its bytes.
TEST(SingleInstance, OddThingsAtTheNameAreSetAsideForAFreshLock) {
    const std::string outside = makeTempDir("outside") + "/precious";
    platform::fs::writeFile(outside, "precious");
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"symbolic link", [&](const std::string& p) { ASSERT_EQ(::symlink(outside.c_str(), p.c_str()), 0); }},
        {"hard link", [&](const std::string& p) { ASSERT_EQ(::link(outside.c_str(), p.c_str()), 0); }},
        {"folder", [](const std::string& p) { ASSERT_TRUE(platform::fs::ensureDir(p + "/inside")); }},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"another user's file",
         [](const std::string& p) {
             ASSERT_TRUE(platform::fs::writeFile(p, "4242\n"));
             ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "another user's file" && ::geteuid() != 0) continue;  // cannot give a file away
        const std::string d = makeTempDir("odd");
        const std::string path = d + "/kaTuftlet.lock";
        c.plant(path);
        testing::internal::CaptureStdout();
        platform::SingleInstance lock(path);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(lock.acquired);
        EXPECT_FALSE(lock.failed);
        EXPECT_GE(lock.fd, 0);
        EXPECT_TRUE(platform::fs::isOwnFile(path));
        EXPECT_EQ(readAll(path), std::to_string(getpid()) + "\n");
        EXPECT_TRUE(platform::fs::exists(path + ".alt"));
        EXPECT_NE(out.find("[WARN] lock: " + path + " was not a lock file of ours - set aside as " + path + ".alt"),
                  std::string::npos)
            << out;
        EXPECT_EQ(readAll(outside), "precious");
        // and the fresh lock keeps a second copy out
        platform::SingleInstance second(path);
        EXPECT_FALSE(second.acquired);
        EXPECT_FALSE(second.failed);
    }
}

// A lock file that is not ours but that another copy holds still means
// "already running": it is not set aside under the running copy.
TEST(SingleInstance, HeldForeignLockStillRefuses) {
    const std::string d = makeTempDir("held");
    const std::string path = d + "/kaTuftlet.lock";
    platform::SingleInstance first(path);
    ASSERT_TRUE(first.acquired);
    if (::chown(path.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give a file away";
    platform::SingleInstance second(path);
    EXPECT_FALSE(second.acquired);
    EXPECT_FALSE(second.failed);
    EXPECT_EQ(second.otherPid, getpid());
    EXPECT_FALSE(platform::fs::exists(path + ".alt"));
}

// Writes fail in the folder for as long as it lives.
struct RefusedWrites {
    explicit RefusedWrites(int err) { platform::fs::refuseWrites(err); }
    ~RefusedWrites() { platform::fs::refuseWrites(0); }
};

// A data folder that takes no writes does not stop the game: the lock is
// taken on descriptors opened for reading, and a second copy is still kept
// out, with or without a lock file from an earlier start, and also once the
// folder takes writes again.
TEST(SingleInstance, FolderThatTakesNoWritesIsLockedForReading) {
    struct Case {
        const char* what;
        int err;            // every write fails with it (root writes anywhere)
        bool byMode;        // or the folder's mode forbids writing (not as root)
        bool lockFileThere;
    } cases[] = {
        {"read-only disk, later start", EROFS, false, true},
        {"read-only disk, first start", EROFS, false, false},
        {"folder not ours, later start", EACCES, false, true},
        {"folder not ours, first start", EACCES, false, false},
        {"full disk, first start", ENOSPC, false, false},
        {"folder mode 0555, later start", 0, true, true},
        {"folder mode 0555, first start", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.byMode && ::geteuid() == 0) continue;  // root ignores the mode
        const std::string d = makeTempDir("rolock");
        const std::string path = d + "/kaTuftlet.lock";
        if (c.lockFileThere) {
            ASSERT_TRUE(platform::fs::writeFile(path, "999999\n"));
        }
        if (c.byMode) {
            ASSERT_EQ(::chmod(d.c_str(), 0555), 0);
        }
        {
            RefusedWrites refused(c.err);
            testing::internal::CaptureStdout();
            platform::SingleInstance first(path);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_TRUE(first.acquired);
            EXPECT_FALSE(first.failed);
            EXPECT_TRUE(first.readOnly);
            EXPECT_NE(out.find("[WARN] lock: " + d + " cannot be written - running, but nothing can be saved"),
                      std::string::npos)
                << out;
            EXPECT_EQ(platform::fs::exists(path), c.lockFileThere);
            platform::SingleInstance second(path);
            EXPECT_FALSE(second.acquired);
            EXPECT_FALSE(second.failed);
            platform::fs::refuseWrites(0);
            ::chmod(d.c_str(), 0755);
            platform::SingleInstance writer(path);
            EXPECT_FALSE(writer.acquired);
            EXPECT_FALSE(writer.failed);
        }
        ::chmod(d.c_str(), 0755);
        platform::SingleInstance again(path);
        EXPECT_TRUE(again.acquired);
        EXPECT_FALSE(again.readOnly);
        EXPECT_EQ(readAll(path), std::to_string(getpid()) + "\n");
    }
}

namespace {

// Names, sizes and times of what stands in the folder and beside it.
std::string folderState(const std::string& folder) {
    std::string state;
    for (const std::string& dir : {folder, folder.substr(0, folder.rfind('/'))}) {
        std::vector<std::string> names = platform::fs::listDir(dir);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            struct stat st{};
            ::lstat((dir + "/" + name).c_str(), &st);
            state += dir + "/" + name + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) +
                     "." + std::to_string(st.st_mtim.tv_nsec) + "\n";
        }
    }
    return state;
}

// A folder of its own that any user may pass through (the test folders are
// this user's alone).
std::string passableFolder() {
    std::string tmpl = std::filesystem::temp_directory_path().string() + "/kt-outsider-XXXXXX";
    if (!::mkdtemp(tmpl.data()) || ::chmod(tmpl.c_str(), 0711) != 0) return {};
    return tmpl;
}

// What a start made of the lock when the folder is not its user's: the
// start runs in a child, as nobody where the test runs as root (root opens
// any folder, whatever its mode).
struct OutsiderStart {
    bool ran = false;  // as another user, where one was needed
    bool acquired = false, failed = false, unreadable = false, readOnly = false;
    std::string log;
};

OutsiderStart startAsOutsider(const std::string& lockPath) {
    OutsiderStart s;
    int out[2];
    if (::pipe(out) != 0) return s;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(64);
        platform::SingleInstance lock(lockPath);
        std::fflush(stdout);
        ::_exit(int{lock.acquired} | int{lock.failed} << 1 | int{lock.unreadable} << 2 | int{lock.readOnly} << 3);
    }
    ::close(out[1]);
    char buf[512];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) s.log.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const int bits = WIFEXITED(status) ? WEXITSTATUS(status) : 64;
    s.ran = bits < 16;
    s.acquired = bits & 1;
    s.failed = bits & 2;
    s.unreadable = bits & 4;
    s.readOnly = bits & 8;
    return s;
}

}  // namespace

// A data folder that may not even be opened hides the pet in it: the start
// is refused (naming the folder) and changes nothing there or beside it,
// also beside a copy that runs for the folder's owner. A folder that can be
// read but not written still runs, read-only.
TEST(SingleInstance, AFolderThatMayNotBeOpenedIsRefusedAndLeftAlone) {
    const struct {
        const char* what;
        mode_t mode;
        bool lockFileThere;
        bool running;  // the folder's owner plays meanwhile
        bool refused;
    } cases[] = {
        {"mode 000, first start", 0, false, false, true},
        {"mode 000, later start", 0, true, false, true},
        {"mode 000, beside a running copy", 0, true, true, true},
        {"mode 0555, first start", 0555, false, false, false},
        {"mode 0555, beside a running copy", 0555, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = passableFolder();
        ASSERT_FALSE(base.empty());
        const std::string folder = base + "/kaTuftlet";
        const std::string path = folder + "/kaTuftlet.lock";
        ASSERT_TRUE(platform::fs::ensureDir(folder));
        ASSERT_TRUE(platform::fs::writeFile(folder + "/saves.dat", "the pet"));
        if (c.lockFileThere) {
            ASSERT_TRUE(platform::fs::writeFile(path, "999999\n"));
        }
        std::optional<platform::SingleInstance> owner;
        if (c.running) owner.emplace(path);
        const std::string before = folderState(folder);
        ASSERT_EQ(::chmod(folder.c_str(), c.mode), 0);
        const OutsiderStart s = startAsOutsider(path);
        ::chmod(folder.c_str(), 0755);
        ASSERT_TRUE(s.ran);
        EXPECT_EQ(s.unreadable, c.refused);
        EXPECT_FALSE(s.failed);
        if (c.refused) {
            EXPECT_FALSE(s.acquired);
            EXPECT_FALSE(s.readOnly);
            EXPECT_NE(s.log.find("[WARN] lock: " + folder + " cannot be opened (no permission) - not starting"),
                      std::string::npos)
                << s.log;
        } else {
            EXPECT_EQ(s.acquired, !c.running);
            EXPECT_EQ(s.readOnly, !c.running);
        }
        EXPECT_EQ(folderState(folder), before);
        owner.reset();
        testsupport::removeTree(base);
    }
}

// A data folder behind a link to a place that is not there (a drive not
// mounted) hides the pet out there: the start is refused, naming the link
// and what it says, and nothing is made, where the link points or anywhere
// else. Through a chain of links the refusal names the place at its end,
// not the link in between that stands. A folder not made yet, also below a
// link that works, is a first start like any other.
TEST(SingleInstance, AFolderBehindABrokenLinkIsRefusedAndNothingIsMade) {
    const struct {
        const char* what;
        const char* link;    // below the base; "" for none
        const char* says;    // what the link says; a relative text is read from the link's folder
        const char* folder;  // the data folder, below the base
        bool refused;
        const char* hop = "";      // a further link below the base, and what it says
        const char* hopSays = "";
        const char* missing = "";  // below the base, the place named as not there; "" for what the link says
    } cases[] = {
        {"the folder, on a drive not mounted", "home/kaTuftlet", "media/usb/kaTuftlet", "home/kaTuftlet", true},
        {"the folder, to a folder gone", "home/kaTuftlet", "media/kaTuftlet", "home/kaTuftlet", true},
        {"the folder, a relative link", "home/kaTuftlet", "../media/usb/kaTuftlet", "home/kaTuftlet", true},
        {"the folder above, on a drive not mounted", "home/data", "media/usb/data", "home/data/kaTuftlet", true},
        {"two folders above", "home/data", "media/usb", "home/data/share/kaTuftlet", true},
        {"the folder, through a link to a drive not mounted", "home/kaTuftlet", "home/hop", "home/kaTuftlet", true,
         "home/hop", "media/usb/kaTuftlet", "media/usb/kaTuftlet"},
        {"the folder above, through relative links", "home/data", "./hop", "home/data/kaTuftlet", true, "home/hop",
         "../media/usb", "media/usb"},
        {"a link that works, first start", "home/data", "media", "home/data/kaTuftlet", false},
        {"no link, first start", "", "", "home/new/share/kaTuftlet", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = makeTempDir("broken");
        ASSERT_TRUE(platform::fs::ensureDir(base + "/home"));
        ASSERT_TRUE(platform::fs::ensureDir(base + "/media"));
        const std::string link = base + "/" + c.link;
        const std::string says = c.says[0] == '.' ? std::string(c.says) : base + "/" + c.says;
        if (c.link[0]) {
            ASSERT_EQ(::symlink(says.c_str(), link.c_str()), 0);
        }
        if (c.hop[0]) {
            const std::string hopSays = c.hopSays[0] == '.' ? std::string(c.hopSays) : base + "/" + c.hopSays;
            ASSERT_EQ(::symlink(hopSays.c_str(), (base + "/" + c.hop).c_str()), 0);
        }
        const std::string missing =
            c.missing[0] ? std::filesystem::canonical(base).string() + "/" + c.missing : says;
        const std::string folder = base + "/" + c.folder;
        const std::string before = testsupport::treeBelow(base);
        testing::internal::CaptureStdout();
        platform::SingleInstance lock(folder + "/kaTuftlet.lock");
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(lock.failed);
        EXPECT_FALSE(lock.readOnly);
        if (c.refused) {
            EXPECT_FALSE(lock.acquired);
            EXPECT_EQ(lock.fd, -1);
            EXPECT_EQ(lock.brokenLink, link);
            EXPECT_EQ(lock.linkTarget, missing);
            EXPECT_NE(
                out.find("[WARN] lock: " + link + " points to " + missing + ", which is not there - not starting"),
                std::string::npos)
                << out;
            EXPECT_EQ(testsupport::treeBelow(base), before);
        } else {
            EXPECT_TRUE(lock.acquired);
            EXPECT_EQ(lock.brokenLink, "");
            EXPECT_EQ(readAll(folder + "/kaTuftlet.lock"), std::to_string(getpid()) + "\n");
        }
    }
}

// A refused start names the holder's pid, or none: a holder on a folder that
// takes no writes cannot write its own, and leaves an earlier run's number,
// or nothing, in the file.
TEST(SingleInstance, OnlyTheHoldersPidIsNamed) {
    const std::string alive = std::to_string(getppid());  // a live process that holds no lock
    const struct {
        const char* what;
        int err;                          // the folder refuses writes with it
        std::optional<std::string> left;  // in the lock file before the holder starts
        bool named;                       // the holder's pid, else none
    } cases[] = {
        {"the holder wrote its pid", 0, "999999\n", true},
        {"read-only, an earlier run's number left", EROFS, "999999\n", false},
        {"read-only, a live process's number left", EROFS, alive + "\n", false},
        {"read-only, no lock file", EROFS, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = makeTempDir("holder") + "/kaTuftlet.lock";
        if (c.left) {
            ASSERT_TRUE(platform::fs::writeFile(path, *c.left));
        }
        RefusedWrites refused(c.err);
        platform::SingleInstance holder(path);
        ASSERT_TRUE(holder.acquired);
        platform::SingleInstance second(path);
        EXPECT_FALSE(second.acquired);
        EXPECT_FALSE(second.failed);
        EXPECT_EQ(second.otherPid, c.named ? getpid() : 0);
    }
}

TEST(SingleInstance, BareFileNameUsesTheCurrentFolder) {
    std::string d = makeTempDir("bare");
    std::string old = std::filesystem::current_path();
    ASSERT_EQ(chdir(d.c_str()), 0);
    {
        platform::SingleInstance lock("plain.lock");
        EXPECT_TRUE(lock.acquired);
    }
    EXPECT_TRUE(platform::fs::isFile(d + "/plain.lock"));
    ASSERT_EQ(chdir(old.c_str()), 0);
}

TEST(Log, LinesFromManyThreadsNeverInterleave) {
    std::string d = makeTempDir("log");
    loginit(d + "/kaTuftlet.log");
    EXPECT_EQ(logpath(), d + "/kaTuftlet.log");
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) logline(i % 2 ? "WARN" : "INFO", "thread " + std::to_string(t) + " line " + std::to_string(i) + std::string(50, 'a' + t));
        });
    for (auto& th : threads) th.join();
    std::istringstream in(readAll(d + "/kaTuftlet.log"));
    static const std::regex line(R"(^\d\d:\d\d:\d\d \[(INFO|WARN)\] thread \d line \d+([a-h])\2{49}$)");
    std::string l;
    int n = 0;
    while (std::getline(in, l)) {
        ASSERT_TRUE(std::regex_match(l, line)) << l;
        ++n;
    }
    EXPECT_EQ(n, 1600);
}

TEST(Log, UnopenableFileFallsBackToStdout) {
    std::string d = makeTempDir("log2");
    loginit(d + "/missing/kaTuftlet.log");
    testing::internal::CaptureStdout();
    logline("INFO", "still here");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[INFO] still here\n"), std::string::npos);
    crashLog("WARN", "via callback");
}

// A link planted at the lock or the log is refused with a WARN, never
// followed: its target keeps its bytes.
TEST(PlantedLinks, LockAndLogLeaveTheTargetAlone) {
    std::string d = makeTempDir("planted");
    const std::string canary = d + "/canary";
    platform::fs::writeFile(canary, "precious");
    ASSERT_EQ(::symlink(canary.c_str(), (d + "/kaTuftlet.lock").c_str()), 0);
    ASSERT_EQ(::symlink(canary.c_str(), (d + "/kaTuftlet.log").c_str()), 0);

    testing::internal::CaptureStdout();
    {
        platform::SingleInstance lock(d + "/kaTuftlet.lock");
        EXPECT_TRUE(lock.acquired);
        EXPECT_GE(lock.fd, 0);
    }
    loginit(d + "/kaTuftlet.log");
    logline("INFO", "not into the canary");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(readAll(canary), "precious");
    EXPECT_NE(out.find("[WARN] lock: " + d + "/kaTuftlet.lock was not a lock file of ours - set aside"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("[WARN] log: " + d + "/kaTuftlet.log is not a file of ours"), std::string::npos) << out;
    EXPECT_NE(out.find("[INFO] not into the canary"), std::string::npos);
    loginit(d + "/fresh.log");  // leave a usable log for later tests
}

// A hard link at the log's name (when the rotation failed) is not written
// through: the outside file keeps its bytes and the log goes to standard
// output.
TEST(PlantedLinks, HardLinkAtTheLogIsRefused) {
    const std::string d = makeTempDir("hardlog");
    const std::string outside = makeTempDir("outside") + "/precious";
    platform::fs::writeFile(outside, "precious");
    ASSERT_EQ(::link(outside.c_str(), (d + "/kaTuftlet.log").c_str()), 0);
    testing::internal::CaptureStdout();
    loginit(d + "/kaTuftlet.log");
    logline("INFO", "not into the outside file");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(readAll(outside), "precious");
    EXPECT_NE(out.find("[WARN] log: " + d + "/kaTuftlet.log is not a file of ours"), std::string::npos) << out;
    loginit(d + "/fresh.log");  // leave a usable log for later tests
}
