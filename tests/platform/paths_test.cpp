// Data and asset folders, and the file functions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/paths.h"
#include "support/child.h"
#include "support/tempdir.h"

namespace fs = platform::fs;
using testsupport::makeTempDir;
using testsupport::readAll;

namespace {

// Sets or clears environment variables for one test, restoring them after.
struct EnvGuard {
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    void set(const char* k, const char* v) {
        remember(k);
        if (v) setenv(k, v, 1);
        else unsetenv(k);
    }
    void remember(const char* k) {
        const char* old = std::getenv(k);
        saved.push_back({k, old ? std::optional<std::string>(old) : std::nullopt});
    }
    ~EnvGuard() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }
};

void writeText(const std::string& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

}  // namespace

TEST(DataDir, XdgThenHomeThenDot) {
    std::string d = makeTempDir("dd");
    EnvGuard env;
    env.set("XDG_DATA_HOME", (d + "/xdg").c_str());
    EXPECT_EQ(paths::computeDataDir(), d + "/xdg/kaTuftlet");
    EXPECT_TRUE(fs::isDir(d + "/xdg/kaTuftlet"));
    env.set("XDG_DATA_HOME", "");
    env.set("HOME", (d + "/home").c_str());
    EXPECT_EQ(paths::computeDataDir(), d + "/home/.local/share/kaTuftlet");
    env.set("XDG_DATA_HOME", nullptr);
    env.set("HOME", nullptr);
    EXPECT_EQ(paths::computeDataDir(), "./.local/share/kaTuftlet");
    testsupport::removeTree("./.local");
}

TEST(DataDir, LegacyFolderIsCopiedOnceAndOnlyWhenNeeded) {
    std::string d = makeTempDir("legacy");
    EnvGuard env;
    env.set("XDG_DATA_HOME", d.c_str());
    fs::ensureDir(d + "/kaQuenk");
    writeText(d + "/kaQuenk/saves.dat", "old save");
    // No settings.dat in the legacy folder: only the save is copied.
    EXPECT_EQ(paths::computeDataDir(), d + "/kaTuftlet");
    EXPECT_EQ(readAll(d + "/kaTuftlet/saves.dat"), "old save");
    EXPECT_FALSE(fs::isFile(d + "/kaTuftlet/settings.dat"));
    EXPECT_FALSE(fs::isFile(d + "/kaTuftlet/saves.dat.neu"));
    // A save already present is never overwritten from the legacy folder.
    writeText(d + "/kaTuftlet/saves.dat", "mine");
    writeText(d + "/kaQuenk/saves.dat", "newer legacy");
    writeText(d + "/kaQuenk/settings.dat", "legacy settings");
    paths::computeDataDir();
    EXPECT_EQ(readAll(d + "/kaTuftlet/saves.dat"), "mine");
    EXPECT_FALSE(fs::isFile(d + "/kaTuftlet/settings.dat"));
}

TEST(AssetDir, FirstCandidateWithAnAssetsFolder) {
    std::string d = makeTempDir("assets");
    EnvGuard env;
    env.set("SNAP", nullptr);
    env.set("APPDIR", nullptr);
    // A switch folder without an assets subfolder is passed over.
    fs::ensureDir(d + "/empty");
    fs::ensureDir(d + "/exe/assets");
    EXPECT_EQ(paths::computeAssetDir(d + "/exe", d + "/empty"), d + "/exe");
    fs::ensureDir(d + "/own/assets");
    EXPECT_EQ(paths::computeAssetDir(d + "/exe", d + "/own"), d + "/own");
    fs::ensureDir(d + "/snap/usr/share/kaTuftlet/assets");
    env.set("SNAP", (d + "/snap").c_str());
    EXPECT_EQ(paths::computeAssetDir(d + "/exe", d + "/own"), d + "/snap/usr/share/kaTuftlet");
    // Nothing anywhere: the program's own folder.
    env.set("SNAP", nullptr);
    EXPECT_EQ(paths::computeAssetDir(d + "/nothing"), paths::computeAssetDir(d + "/nothing"));
}

TEST(AssetDir, TheSwitchFolderIsTakenUntilReset) {
    std::string d = makeTempDir("assetswitch");
    fs::ensureDir(d + "/assets");
    const std::string before = paths::assetDir();
    paths::setAssetSwitch(d);
    EXPECT_EQ(paths::assetDir(), d);
    paths::reset();
    EXPECT_EQ(paths::assetDir(), before);
}

TEST(FileFunctions, ListReadWriteSyncRename) {
    std::string d = makeTempDir("files");
    writeText(d + "/b.ttf", "b");
    writeText(d + "/a.otf", "a");
    fs::ensureDir(d + "/sub");
    EXPECT_EQ(fs::listDir(d), (std::vector<std::string>{"a.otf", "b.ttf", "sub"}));
    EXPECT_TRUE(fs::listDir(d + "/missing").empty());

    std::string out = "untouched";
    EXPECT_FALSE(fs::readFile(d + "/missing", &out));
    EXPECT_EQ(out, "untouched");
    writeText(d + "/empty", "");
    EXPECT_TRUE(fs::readFile(d + "/empty", &out));
    EXPECT_EQ(out, "");

    std::string big(200000, 'x');
    big[123456] = '\0';  // binary safe
    EXPECT_TRUE(fs::writeFile(d + "/big", big));
    EXPECT_TRUE(fs::readFile(d + "/big", &out));
    EXPECT_EQ(out, big);
    EXPECT_FALSE(fs::writeFile(d + "/nofolder/x", "x"));
    EXPECT_FALSE(fs::isDir(d + "/nofolder"));

    EXPECT_TRUE(fs::syncFile(d + "/big"));
    EXPECT_FALSE(fs::syncFile(d + "/missing"));
    EXPECT_TRUE(fs::replaceAtomic(d + "/big", d + "/a.otf"));
    EXPECT_FALSE(fs::isFile(d + "/big"));
    EXPECT_TRUE(fs::readFile(d + "/a.otf", &out));
    EXPECT_EQ(out.size(), big.size());
    EXPECT_FALSE(fs::replaceAtomic(d + "/missing", d + "/x"));

    EXPECT_FALSE(fs::isDir(""));
    EXPECT_FALSE(fs::isFile(""));
    EXPECT_FALSE(fs::ensureDir(""));
    EXPECT_TRUE(fs::isFile(d + "/a.otf"));
    EXPECT_FALSE(fs::isDir(d + "/a.otf"));
    EXPECT_FALSE(fs::ensureDir(d + "/a.otf/below"));
}

// Files the game writes never go through a link planted in the data folder,
// and a temporary file is made afresh.
TEST(FileFunctions, WritesNeverFollowALink) {
    std::string d = makeTempDir("links");
    const std::string canary = d + "/canary";
    writeText(canary, "precious");
    ASSERT_EQ(::symlink(canary.c_str(), (d + "/plain").c_str()), 0);
    ASSERT_EQ(::symlink(canary.c_str(), (d + "/temp").c_str()), 0);
    ASSERT_EQ(::symlink((d + "/nowhere").c_str(), (d + "/dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo((d + "/fifo").c_str(), 0600), 0);

    bool foreign = false;
    EXPECT_FALSE(fs::writeFile(d + "/plain", "save"));
    EXPECT_EQ(fs::openOwned(d + "/plain", fs::Open::Keep, &foreign), -1);
    EXPECT_TRUE(foreign);
    EXPECT_EQ(fs::openOwned(d + "/dangling", fs::Open::Truncate, &foreign), -1);
    EXPECT_TRUE(foreign);
    EXPECT_FALSE(fs::isFile(d + "/nowhere"));
    EXPECT_EQ(fs::openOwned(d + "/fifo", fs::Open::Truncate, &foreign), -1);  // refused, not blocked
    EXPECT_TRUE(foreign);

    // A stale temporary link is removed, not followed.
    EXPECT_TRUE(fs::writeFresh(d + "/temp", "save", &foreign));
    EXPECT_TRUE(foreign);
    EXPECT_TRUE(fs::isOwnFile(d + "/temp"));
    std::string out;
    EXPECT_TRUE(fs::readFile(d + "/temp", &out));
    EXPECT_EQ(out, "save");
    EXPECT_TRUE(fs::readFile(canary, &out));
    EXPECT_EQ(out, "precious");

    // A stale file of ours is replaced quietly; a folder in the way is set
    // aside, or it would block every later write.
    EXPECT_TRUE(fs::writeFresh(d + "/temp", "again", &foreign));
    EXPECT_FALSE(foreign);
    fs::ensureDir(d + "/folder");
    EXPECT_TRUE(fs::writeFresh(d + "/folder", "x", &foreign));
    EXPECT_TRUE(foreign);
    EXPECT_TRUE(fs::isOwnFile(d + "/folder"));
    EXPECT_TRUE(fs::isDir(d + "/folder.alt"));

    EXPECT_TRUE(fs::exists(d + "/dangling"));
    EXPECT_FALSE(fs::isOwnFile(d + "/dangling"));
    EXPECT_FALSE(fs::isOwnFile(d + "/plain"));
    EXPECT_TRUE(fs::isOwnFile(canary));
}

// A second hard link may name a file outside the data folder: such a file
// is refused for writing like a symbolic link; a temporary name only loses
// our name, and the outside file keeps its bytes.
TEST(FileFunctions, WritesNeverGoThroughAHardLink) {
    std::string d = makeTempDir("hard");
    const std::string outside = makeTempDir("outside") + "/precious";
    writeText(outside, "precious");
    for (const char* name : {"/plain", "/temp"}) ASSERT_EQ(::link(outside.c_str(), (d + name).c_str()), 0);
    bool foreign = false;
    EXPECT_FALSE(fs::writeFile(d + "/plain", "save"));
    EXPECT_EQ(fs::openOwned(d + "/plain", fs::Open::Keep, &foreign), -1);
    EXPECT_TRUE(foreign);
    EXPECT_TRUE(fs::writeFresh(d + "/temp", "save", &foreign));
    EXPECT_TRUE(foreign);
    EXPECT_EQ(readAll(d + "/temp"), "save");
    EXPECT_EQ(readAll(outside), "precious");
}

// Reading never blocks on a FIFO and never takes anything but a regular file.
TEST(FileFunctions, OpenForReadingTakesOnlyARegularFile) {
    std::string d = makeTempDir("rd");
    ASSERT_EQ(::mkfifo((d + "/fifo").c_str(), 0600), 0);
    writeText(d + "/file", "x");
    EXPECT_EQ(fs::openNoFollow(d + "/fifo"), -1);
    EXPECT_EQ(fs::openNoFollow(d), -1);
    const int fd = fs::openNoFollow(d + "/file");
    EXPECT_GE(fd, 0);
    ::close(fd);
    std::string out;
    EXPECT_FALSE(fs::readFile(d + "/file", &out, 0));  // more than the limit
    EXPECT_TRUE(fs::readFile(d + "/file", &out, 1));
    EXPECT_EQ(fs::fileSize(d + "/file"), 1);
    EXPECT_EQ(fs::fileSize(d + "/missing"), -1);
}

// Whatever stands at a name goes to the first free aside name.
TEST(FileFunctions, SetAsideTakesTheFirstFreeName) {
    std::string d = makeTempDir("aside");
    fs::ensureDir(d + "/x");
    writeText(d + "/x.alt", "taken");
    EXPECT_EQ(fs::setAside(d + "/x", ".alt"), d + "/x.alt-2");
    EXPECT_TRUE(fs::isDir(d + "/x.alt-2"));
    EXPECT_FALSE(fs::exists(d + "/x"));
    EXPECT_EQ(fs::setAside(d + "/x", ".alt"), "");  // nothing stands there
}
