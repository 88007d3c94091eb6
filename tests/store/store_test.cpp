// The save store on real files: loading, saving, and damaged files moved
// aside under their own names.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <unistd.h>
#include <fstream>
#include <sstream>

#include "core/save.h"
#include "platform/fs.h"
#include "platform/log.h"
#include "platform/save_crypt.h"
#include "platform/seeds.h"
#include "store/store.h"
#include "support/tempdir.h"

namespace {

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::makeTempDir("store");
        logFile = testsupport::makeTempDir("log") + "/kt.log";
        loginit(logFile);
    }

    std::string log() const {
        std::ifstream in(logFile);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool logged(const std::string& text) const { return log().find(text) != std::string::npos; }
    void write(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(platform::fs::writeFile(dir + "/" + name, bytes));
    }
    std::string read(const std::string& name) const {
        std::string s;
        platform::fs::readFile(dir + "/" + name, &s);
        return s;
    }
    std::string path(const std::string& name) const { return dir + "/" + name; }

    // Fills every name a blocked temporary file could be set aside under.
    void blockSetAside(const std::string& name) const {
        write(name + ".alt", "x");
        for (int i = 2; i <= 99; ++i) write(name + ".alt-" + std::to_string(i), "x");
    }

    std::string dir;
    std::string logFile;
};

TEST_F(Store, FirstStartWritesNothing) {
    store::initIn(dir);
    EXPECT_TRUE(logged("[INFO] store: new player"));
    EXPECT_FALSE(logged("WARN"));
    EXPECT_TRUE(platform::fs::listDir(dir).empty());
    EXPECT_EQ(store::game().coins, 30);
    EXPECT_NE(store::game().seed, 0u);
    EXPECT_EQ(store::settings(), core::Settings{});
    EXPECT_FALSE(store::hadTamperedSave());
}

// A new player's world rolls from a fresh seed, which a test can pin; the
// unpinned part is about chance itself and varies on purpose.
TEST_F(Store, ANewPlayersWorldTakesAFreshSeed) {
    platform::pinSeeds(77);
    store::initIn(testsupport::makeTempDir("world"));
    const uint64_t pinned = store::game().seed;
    platform::pinSeeds(77);
    store::initIn(testsupport::makeTempDir("world"));
    EXPECT_EQ(store::game().seed, pinned);

    platform::pinSeeds(0);
    store::initIn(testsupport::makeTempDir("world"));
    const uint64_t first = store::game().seed;
    store::initIn(testsupport::makeTempDir("world"));
    EXPECT_NE(store::game().seed, first);

    // a saved world keeps its seed
    store::game().hasPet = true;
    store::saveGame();
    const uint64_t saved = store::game().seed;
    store::init();
    EXPECT_EQ(store::game().seed, saved);
}

TEST_F(Store, SavedGameAndSettingsComeBack) {
    store::initIn(dir);
    store::game().coins = 1234;
    store::game().hasPet = true;
    store::game().pet = core::newEgg("Mimi", 1700000000, 5);
    core::Grave grave;
    grave.name = "Opa";
    grave.look.vary = 5;
    store::game().grave.push_back(grave);
    store::settings().volume = 33;
    store::settings().lang = "de";
    store::saveGame();
    store::saveSettings();
    EXPECT_EQ(read("saves.dat").size(), core::encodeGame(store::game()).size() + 45);
    core::Game saved = store::game();
    core::migrate(saved);  // loading repairs what it always repairs (the album here)
    EXPECT_FALSE(platform::fs::isFile(path("saves.dat.neu")));
    EXPECT_FALSE(platform::fs::isFile(path("settings.dat.neu")));

    store::game() = core::Game{};
    store::initIn(dir);
    EXPECT_EQ(store::game(), saved);
    EXPECT_EQ(store::settings().volume, 33);
    EXPECT_EQ(store::settings().lang, "de");
    EXPECT_TRUE(logged("[INFO] store: save loaded (version 47, pet yes, graves 1)"));
    EXPECT_FALSE(store::hadTamperedSave());
}

TEST_F(Store, DamagedGameFilesAreMovedAside) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* suffix;
        bool tampered;
        const char* warning;
    };
    std::string flipped = platform::saveEncrypt("coins=5\n");
    flipped[50] ^= 4;
    const Case cases[] = {
        {"empty", "", ".unlesbar", false, " exists but could not be read"},
        {"plain text", core::encodeGame(core::Game{}), ".manipuliert", true, " failed the seal check"},
        {"flipped bit", flipped, ".manipuliert", true, " failed the seal check"},
        {"100 MB of junk", std::string(100u << 20, 'k'), ".unlesbar", false, " is larger than any save - not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        write("saves.dat", c.bytes);
        store::initIn(dir);
        EXPECT_EQ(store::hadTamperedSave(), c.tampered);
        EXPECT_FALSE(store::keptDamagedSave());
        EXPECT_FALSE(platform::fs::isFile(path("saves.dat")));
        EXPECT_EQ(read(std::string("saves.dat") + c.suffix), c.bytes);
        EXPECT_TRUE(logged("[WARN] store: " + path("saves.dat") + c.warning));
        EXPECT_TRUE(logged("[WARN] store: " + path("saves.dat") + " moved aside as " + path("saves.dat") + c.suffix));
        EXPECT_TRUE(logged("store: new player"));
        EXPECT_EQ(store::game().coins, 30);
        // and the next save writes a fresh, good file
        store::saveGame();
        std::string text;
        EXPECT_EQ(platform::saveDecrypt(read("saves.dat"), &text), 0);
    }
}

TEST_F(Store, TakenNamesGetANumber) {
    const int64_t t0 = std::time(nullptr);
    write("saves.dat.manipuliert", "first");
    write("saves.dat", "second");
    store::initIn(dir);
    const int64_t t1 = std::time(nullptr);
    bool found = false;
    for (int64_t t = t0; t <= t1; ++t)
        found = found || read("saves.dat.manipuliert-" + std::to_string(t)) == "second";
    EXPECT_TRUE(found);

    // with the time name taken as well the numbers start at 2
    for (int64_t t = t0; t <= t0 + 30; ++t) write("saves.dat.manipuliert-" + std::to_string(t), "taken");
    write("saves.dat", "third");
    store::initIn(dir);
    EXPECT_EQ(read("saves.dat.manipuliert-2"), "third");
    EXPECT_EQ(read("saves.dat.manipuliert"), "first");
}

// When every name is taken the damaged file stays, and nothing is written
// over it during the run.
TEST_F(Store, FileThatCannotMoveIsNeverOverwritten) {
    const int64_t t0 = std::time(nullptr);
    write("saves.dat.unlesbar", "x");
    for (int64_t t = t0; t <= t0 + 30; ++t) write("saves.dat.unlesbar-" + std::to_string(t), "x");
    for (int i = 2; i <= 99; ++i) write("saves.dat.unlesbar-" + std::to_string(i), "x");
    write("saves.dat", "");
    store::initIn(dir);
    EXPECT_TRUE(logged("[WARN] store: " + path("saves.dat") +
                       " could not be moved aside either - not saving this session"));
    EXPECT_TRUE(store::keptDamagedSave());  // so the player is not told it was set aside
    store::game().coins = 999;
    store::saveGame();
    store::saveGame();
    EXPECT_TRUE(platform::fs::isFile(path("saves.dat")));
    EXPECT_EQ(read("saves.dat"), "");
    EXPECT_FALSE(platform::fs::isFile(path("saves.dat.neu")));
    EXPECT_FALSE(logged("could not write"));
    // settings are unaffected
    store::saveSettings();
    EXPECT_TRUE(platform::fs::isFile(path("settings.dat")));
}

TEST_F(Store, TamperedSettingsAlone) {
    store::initIn(dir);
    store::game().coins = 77;
    store::saveGame();
    write("settings.dat", "volume=10\n");
    store::initIn(dir);
    EXPECT_EQ(store::game().coins, 77);
    EXPECT_EQ(store::settings(), core::Settings{});
    EXPECT_TRUE(store::hadTamperedSave());
    EXPECT_EQ(read("settings.dat.manipuliert"), "volume=10\n");
}

TEST_F(Store, SealedButEmptyTextIsANewGame) {
    write("saves.dat", platform::saveEncrypt("nothing here\n"));
    write("settings.dat", platform::saveEncrypt(""));
    store::initIn(dir);
    EXPECT_TRUE(logged("store: new player"));
    EXPECT_FALSE(logged("WARN"));
    EXPECT_FALSE(store::hadTamperedSave());
    EXPECT_TRUE(platform::fs::isFile(path("saves.dat")));  // not moved; the next save replaces it
}

TEST_F(Store, FailedWritesKeepTheLastGoodFile) {
    // a folder appears where the game file was: the write fails and leaves
    // no temporary file behind
    store::initIn(dir);
    ASSERT_TRUE(platform::fs::ensureDir(path("saves.dat")));
    store::saveGame();
    EXPECT_TRUE(logged("[WARN] store: could not write " + path("saves.dat")));
    EXPECT_FALSE(platform::fs::exists(path("saves.dat.neu")));
    EXPECT_TRUE(platform::fs::isDir(path("saves.dat")));

    // the temporary name is blocked and cannot be cleared: the good file
    // stays as it was
    SetUp();
    store::initIn(dir);
    store::game().coins = 5;
    store::saveGame();
    const std::string good = read("saves.dat");
    ASSERT_TRUE(platform::fs::ensureDir(path("saves.dat.neu")));
    blockSetAside("saves.dat.neu");
    store::game().coins = 6;
    store::saveGame();
    EXPECT_TRUE(logged("[WARN] store: could not write " + path("saves.dat")));
    EXPECT_EQ(read("saves.dat"), good);
}

// A folder at a temporary name is set aside, so saving goes on instead of
// failing for good.
TEST_F(Store, FolderAtATemporaryNameIsSetAside) {
    store::initIn(dir);
    for (const char* name : {"saves.dat.neu", "settings.dat.neu"}) ASSERT_TRUE(platform::fs::ensureDir(path(name)));
    store::game().coins = 77;
    store::settings().volume = 20;
    store::saveGame();
    store::saveSettings();
    EXPECT_FALSE(store::takeSaveFailure());
    for (const char* name : {"saves.dat.neu", "settings.dat.neu"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::fs::isDir(path(std::string(name) + ".alt")));
        EXPECT_FALSE(platform::fs::exists(path(name)));
        EXPECT_TRUE(logged("[WARN] store: " + path(name) + " was not a file of ours"));
    }
    store::initIn(dir);
    EXPECT_EQ(store::game().coins, 77);
    EXPECT_EQ(store::settings().volume, 20);
}

// Saving that fails is told to the player once a run, not only logged.
TEST_F(Store, AFailedSaveIsToldOnceARun) {
    store::initIn(dir);
    EXPECT_FALSE(store::takeSaveFailure());
    store::saveGame();
    EXPECT_FALSE(store::takeSaveFailure());
    ASSERT_TRUE(platform::fs::ensureDir(path("saves.dat.neu")));
    blockSetAside("saves.dat.neu");
    store::saveGame();
    store::saveGame();
    EXPECT_TRUE(store::takeSaveFailure());
    store::saveGame();
    EXPECT_FALSE(store::takeSaveFailure());
    store::initIn(dir);  // a new run may tell again
    store::saveGame();
    EXPECT_TRUE(store::takeSaveFailure());
}

// A file larger than any save is not read into memory: it is set aside
// like an unreadable one.
TEST_F(Store, OversizedSaveIsSetAsideUnread) {
    write("saves.dat", platform::saveEncrypt("saveVersion=47\ncoins=99\n"));
    ASSERT_EQ(::truncate(path("saves.dat").c_str(), static_cast<off_t>(store::kMaxSaveBytes) + 1), 0);
    store::initIn(dir);
    EXPECT_TRUE(logged("[WARN] store: " + path("saves.dat") + " is larger than any save - not read"));
    EXPECT_TRUE(logged("moved aside as " + path("saves.dat.unlesbar")));
    EXPECT_FALSE(store::hadTamperedSave());
    EXPECT_TRUE(logged("store: new player"));
    EXPECT_EQ(store::game().coins, 30);
}

// Something other than a file of ours at a save's name (a folder, a link)
// is never replaced or followed: it stays, the player is told, and that
// file is not written during the run.
TEST_F(Store, ForeignThingsAtTheSaveNamesStayUntouched) {
    const std::string canary = testsupport::makeTempDir("canary") + "/canary";
    ASSERT_TRUE(platform::fs::writeFile(canary, "precious"));
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"folder", [](const std::string& p) { ASSERT_TRUE(platform::fs::ensureDir(p)); }},
        {"link", [&](const std::string& p) { ASSERT_EQ(::symlink(canary.c_str(), p.c_str()), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.plant(path("saves.dat"));
        store::initIn(dir);
        EXPECT_TRUE(store::keptDamagedSave());
        EXPECT_FALSE(store::hadTamperedSave());
        EXPECT_TRUE(logged("[WARN] store: " + path("saves.dat") +
                           " is not a file of ours - left untouched, not saving it this session"));
        EXPECT_TRUE(logged("store: new player"));
        store::saveGame();
        store::saveSettings();
        EXPECT_FALSE(platform::fs::exists(path("saves.dat.neu")));
        EXPECT_FALSE(platform::fs::isOwnFile(path("saves.dat")));
        EXPECT_TRUE(platform::fs::isFile(path("settings.dat")));  // the other file is saved as ever
        std::string bytes;
        ASSERT_TRUE(platform::fs::readFile(canary, &bytes));
        EXPECT_EQ(bytes, "precious");
    }
}

// A link planted at a temporary name is removed with a WARN, never
// written through.
TEST_F(Store, LinksAtTheTemporaryNamesAreNotFollowed) {
    const std::string canary = testsupport::makeTempDir("canary") + "/canary";
    ASSERT_TRUE(platform::fs::writeFile(canary, "precious"));
    store::initIn(dir);
    for (const char* name : {"saves.dat.neu", "settings.dat.neu"})
        ASSERT_EQ(::symlink(canary.c_str(), path(name).c_str()), 0);
    store::game().coins = 4321;
    store::saveGame();
    store::saveSettings();
    std::string bytes;
    ASSERT_TRUE(platform::fs::readFile(canary, &bytes));
    EXPECT_EQ(bytes, "precious");
    for (const char* name : {"saves.dat", "settings.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::fs::isOwnFile(path(name)));
        EXPECT_FALSE(platform::fs::exists(path(std::string(name) + ".neu")));
        EXPECT_TRUE(logged("[WARN] store: " + path(std::string(name) + ".neu") + " was not a file of ours - not followed"));
    }
    store::initIn(dir);
    EXPECT_EQ(store::game().coins, 4321);
}

// A pet stage outside the table is read as the living stage its age gives.
TEST_F(Store, OutOfRangePetStageIsReadAsLiving) {
    write("saves.dat", platform::saveEncrypt("saveVersion=47\nhasPet=1\npet.stage=99\npet.ageSec=2000000\n"));
    store::initIn(dir);
    EXPECT_EQ(store::game().pet.stage, core::Stage::Senior);
    EXPECT_TRUE(logged("[WARN] store: pet.stage 99 is out of range - read as 5"));
}

}  // namespace
