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

// A child that saves from n + 1 on; *readFd gets the end its numbers arrive at.
pid_t startSaver(int n, int* readFd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        saveForever(fds[1], n);
    }
    ::close(fds[1]);
    *readFd = fds[0];
    return pid;
}

// The game in the save file; false when it does not open.
bool readSaved(const std::string& file, core::Game* g) {
    std::string bytes, text;
    return platform::fs::readFile(file, &bytes) && platform::saveDecrypt(bytes, &text) == 0 && core::decodeGame(text, g);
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
        int readFd = -1;
        const pid_t pid = startSaver(onDisk, &readFd);
        ASSERT_GT(pid, 0);
        ::usleep(200 + rng() % 3000);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const int announced = lastAnnounced(readFd, onDisk);
        ::close(readFd);

        core::Game g;
        ASSERT_TRUE(readSaved(file, &g)) << "round " << round;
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
    int readFd = -1;
    const pid_t pid = startSaver(onDisk, &readFd);
    ASSERT_GT(pid, 0);
    int seen = onDisk;
    while (seen < onDisk + 2 && ::read(readFd, &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen)) {
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(readFd);
    core::Game g;
    ASSERT_TRUE(readSaved(file, &g));
    EXPECT_GE(g.coins, onDisk + 1);
}

}  // namespace
