// Crash safety: a child process saves in a loop and is killed at random
// moments; the game file must always open and hold the last finished save or
// the one that was being written, never anything else.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save.h"
#include "platform/fs.h"
#include "platform/save_crypt.h"
#include "store/store.h"
#include "support/tempdir.h"

namespace {

// Saves coins = n, n + 1, ... forever, announcing each n before saving it.
[[noreturn]] void saveForever(int fd, int n) {
    for (;;) {
        ++n;
        if (::write(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
        store::game().coins = n;
        store::saveGame();
    }
}

int lastAnnounced(int fd, int fallback) {
    int v = 0;
    while (::read(fd, &v, sizeof v) == static_cast<ssize_t>(sizeof v)) fallback = v;
    return fallback;
}

TEST(StoreCrash, KilledWhileSavingLeavesOldOrNewFile) {
    const std::string dir = testsupport::makeTempDir("crash");
    const std::string file = dir + "/saves.dat";
    store::initIn(dir);
    store::game().coins = 0;
    store::saveGame();

    std::mt19937 rng(2024);
    int onDisk = 0;
    int progressed = 0;
    for (int round = 0; round < 220; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            saveForever(fds[1], onDisk);
        }
        ::close(fds[1]);
        ::usleep(200 + rng() % 3000);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const int announced = lastAnnounced(fds[0], onDisk);
        ::close(fds[0]);

        std::string bytes, text;
        ASSERT_TRUE(platform::fs::readFile(file, &bytes)) << "round " << round;
        ASSERT_EQ(platform::saveDecrypt(bytes, &text), 0) << "round " << round;
        core::Game g;
        ASSERT_TRUE(core::decodeGame(text, &g)) << "round " << round;
        // the save in progress (announced) or the one before it
        ASSERT_TRUE(g.coins == announced || g.coins == announced - 1 || g.coins == onDisk)
            << "round " << round << ": file " << g.coins << ", announced " << announced << ", before " << onDisk;
        ASSERT_GE(g.coins, onDisk);
        if (g.coins > onDisk) ++progressed;
        onDisk = g.coins;
    }
    RecordProperty("rounds_with_a_new_save", progressed);

    // On a busy machine every random kill may land before a save finishes;
    // one last child is killed only once it announces the save after next,
    // so a finished save must show in the file whatever the load.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        saveForever(fds[1], onDisk);
    }
    ::close(fds[1]);
    int seen = onDisk;
    while (seen < onDisk + 2 && ::read(fds[0], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen)) {
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(fds[0]);
    std::string bytes, text;
    ASSERT_TRUE(platform::fs::readFile(file, &bytes));
    ASSERT_EQ(platform::saveDecrypt(bytes, &text), 0);
    core::Game g;
    ASSERT_TRUE(core::decodeGame(text, &g));
    EXPECT_GE(g.coins, onDisk + 1);
}

}  // namespace
