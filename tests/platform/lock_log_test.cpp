// The single-instance lock and the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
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

TEST(SingleInstance, UnopenableFileRunsWithoutLock) {
    std::string d = makeTempDir("nolock");
    platform::fs::writeFile(d + "/file", "x");
    platform::SingleInstance lock(d + "/file/kaTuftlet.lock");
    EXPECT_TRUE(lock.acquired);
    EXPECT_EQ(lock.fd, -1);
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
        EXPECT_EQ(lock.fd, -1);
    }
    loginit(d + "/kaTuftlet.log");
    logline("INFO", "not into the canary");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(readAll(canary), "precious");
    EXPECT_NE(out.find("[WARN] lock: " + d + "/kaTuftlet.lock is not a file of ours"), std::string::npos) << out;
    EXPECT_NE(out.find("[WARN] log: " + d + "/kaTuftlet.log is not a file of ours"), std::string::npos) << out;
    EXPECT_NE(out.find("[INFO] not into the canary"), std::string::npos);
    loginit(d + "/fresh.log");  // leave a usable log for later tests
}
