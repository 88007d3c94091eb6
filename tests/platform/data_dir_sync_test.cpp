// A data folder the game makes is synced into its parent: this program's own
// fsync stands in front of the C library's and notes which folders reach the
// disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fs.h"
#include "platform/paths.h"
#include "support/tempdir.h"

namespace {

std::mutex g_mu;
std::vector<std::string> g_synced;

std::vector<std::string> synced() {
    std::lock_guard<std::mutex> hold(g_mu);
    return g_synced;
}

void forgetSynced() {
    std::lock_guard<std::mutex> hold(g_mu);
    g_synced.clear();
}

}  // namespace

extern "C" int fsync(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n > 0) {
        std::lock_guard<std::mutex> hold(g_mu);
        g_synced.emplace_back(target, static_cast<size_t>(n));
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

TEST(DataDir, EveryFolderItMakesIsSyncedIntoItsParent) {
    const std::string d = testsupport::makeTempDir("sync");
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string keep = old ? old : "";
    setenv("XDG_DATA_HOME", (d + "/new/share").c_str(), 1);
    forgetSynced();
    EXPECT_EQ(paths::computeDataDir(), d + "/new/share/kaTuftlet");
    const std::vector<std::string> seen = synced();
    for (const std::string& parent : {d, d + "/new", d + "/new/share"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), parent), seen.end()) << parent << " not synced";

    // A folder that was there already needs nothing.
    forgetSynced();
    paths::computeDataDir();
    EXPECT_TRUE(synced().empty());
    if (old) setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}
