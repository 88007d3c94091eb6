// The single-instance lock and the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
        if (c.lockFileThere) ASSERT_TRUE(platform::fs::writeFile(path, "999999\n"));
        if (c.byMode) ASSERT_EQ(::chmod(d.c_str(), 0555), 0);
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
