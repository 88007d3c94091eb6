// The switch table against its readers: the help text, the one environment
// reader, the presets and every source file of the program.
#include "app/switches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/presets.h"
#include "app/shell.h"
#include "core/minigames.h"
#include "support/child.h"

namespace {

namespace fs = std::filesystem;
using app::sw::kSwitches;

// The program's own sources, tests and tools left out.
std::map<std::string, std::string> programSources() {
    std::map<std::string, std::string> files;
    // Only these top-level folders are walked, so tests and tools are left out.
    for (const char* area : {"app", "core", "gfx", "i18n", "platform", "sound", "store", "kacrash"}) {
        for (const auto& e : fs::recursive_directory_iterator(std::string(KT_SOURCE_DIR) + "/" + area)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            // Keys are relative to the source root, e.g. "app/switches.cpp", the form the test
            // below compares against.
            files[fs::relative(e.path(), KT_SOURCE_DIR).string()] = text.str();
        }
    }
    return files;
}

}  // namespace

TEST(Switches, HelpKeepsItsClassicTextAndListsEveryWord) {
    const std::string classic = testsupport::readAll(std::string(KT_SOURCE_DIR) + "/tests/app/help_expected.txt");
    const std::string help = app::helpFormat();
    // The assert keeps substr from cutting a shorter help text short.
    ASSERT_GE(help.size(), classic.size());
    EXPECT_EQ(help.substr(0, classic.size()), classic);
    for (const app::sw::Switch& s : kSwitches)
        EXPECT_NE(help.find(std::string("\n  KATUFTLET_") + s.word + "=" + s.example + " "), std::string::npos) << s.word;
    // The later rows come after the classic text, one line each.
    std::istringstream rest(help.substr(classic.size()));
    std::string line;
    size_t rows = 0;
    while (std::getline(rest, line)) {
        EXPECT_EQ(line.rfind("  KATUFTLET_", 0), 0u) << line;
        ++rows;
    }
    // Every line after the classic text is a row, so the classic text holds exactly kClassicRows
    // rows.
    EXPECT_EQ(rows, std::size(kSwitches) - app::sw::kClassicRows);
}

TEST(Switches, OneReaderAsksForEveryWordAndKeepsWhatIsSet) {
    std::set<std::string> asked;
    const std::map<std::string, std::string> env = {
        {"KATUFTLET_SCREEN", "room"}, {"KATUFTLET_PET", ""}, {"KATUFTLET_NAME", ""}, {"KATUFTLET_NOSUCH", "1"}};
    // The lookup records every name asked for and returns nullptr for names missing from env.
    const app::sw::Switches s = app::sw::readSwitches([&](const char* name) -> const char* {
        asked.insert(name);
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
    for (const app::sw::Switch& row : kSwitches) EXPECT_TRUE(asked.count(std::string("KATUFTLET_") + row.word)) << row.word;
    // The reader asks for the table's names only, never for one outside it.
    EXPECT_FALSE(asked.count("KATUFTLET_NOSUCH"));
    // Set means present and not empty; an empty name is still a name.
    EXPECT_EQ(s.values, (std::map<std::string, std::string>{{"SCREEN", "room"}, {"NAME", ""}}));
    EXPECT_TRUE(s.isSet("SCREEN"));
    EXPECT_FALSE(s.isSet("PET"));
    EXPECT_EQ(s.value("SCREEN"), "room");
    EXPECT_EQ(s.find("PET"), nullptr);
    ASSERT_NE(s.find("SCREEN"), nullptr);
    EXPECT_STREQ(s.find("SCREEN"), "room");
}

TEST(Switches, AScreenKeepsItsTextWhenTheRunsSwitchesChange) {
    app::sw::setCurrent(app::sw::Switches{{{"PETLIFE", "fetch"}}});
    const char* kept = app::sw::current().find("PETLIFE");
    app::sw::setCurrent({});
    // The text found must outlive the switches it came from, after setCurrent replaces them.
    EXPECT_STREQ(kept, "fetch");
    EXPECT_EQ(app::sw::current().find("PETLIFE"), nullptr);
}

TEST(Switches, EveryPresetIsInTheTable) {
    int count = 0;
    const char* const* names = app::sw::presetNames(&count);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(app::sw::isSwitchWord(names[i])) << names[i];
}

// Only the table's reader asks the environment for a switch, every switch the
// sources name is in the table, and every row but the ones whose feature is
// still to come is read somewhere.
TEST(Switches, SourcesReadSwitchesOnlyThroughTheTable) {
    // Empty, so every row must be read somewhere.
    const std::set<std::string> waiting = {};
    const std::regex named("KATUFTLET_([A-Z_]+)");
    std::set<std::string> used;
    for (const auto& [path, text] : programSources()) {
        // The table's own header names every switch and is skipped.
        if (path == "app/switch_table.h") continue;
        // Only switches.cpp may call getenv; elsewhere, getenv and KATUFTLET on one line fail the
        // test.
        if (path != "app/switches.cpp") {
            std::istringstream lines(text);
            std::string line;
            while (std::getline(lines, line))
                EXPECT_FALSE(line.find("getenv") != std::string::npos && line.find("KATUFTLET") != std::string::npos)
                    << path << ": " << line;
        }
        // Group 1 is the word after the prefix; each match must be a table word and counts as a
        // use.
        for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) {
            EXPECT_TRUE(app::sw::isSwitchWord((*m)[1].str())) << path << ": " << (*m)[0];
            used.insert((*m)[1].str());
        }
        for (const app::sw::Switch& s : kSwitches)
            if (text.find(std::string("\"") + s.word + "\"") != std::string::npos) used.insert(s.word);
    }
    for (const app::sw::Switch& s : kSwitches)
        EXPECT_EQ(used.count(s.word) != 0, !waiting.count(s.word)) << s.word;
}

TEST(Switches, ClockValues) {
    struct Case {
        std::optional<std::string> scale, clock;
        double timeScale;
        int64_t offset;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 1, 0},  {"60", std::nullopt, 60, 0},       {"-5", std::nullopt, 0, 0},
        {"abc", std::nullopt, 0, 0},         {std::nullopt, "-7200", 1, -7200}, {"1e308", "x", 1e6, 0},
        {std::nullopt, "99999999999999999999", 1, 100000000000LL},
    };
    for (const Case& c : cases) {
        const app::sw::Clock k = app::sw::parseClock(c.scale, c.clock);
        EXPECT_EQ(k.timeScale, c.timeScale) << c.scale.value_or("-");
        EXPECT_EQ(k.clockOffset, c.offset) << c.clock.value_or("-");
    }
}

TEST(Switches, ScreenWordListsAndTheirShots) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> lists = {
        {"title,room,shop", {"title", "room", "shop"}},
        {"room", {"room"}},
        {",room,,shop,", {"room", "shop"}},
        {"", {}},
        {",", {}},
    };
    // Splits on commas and drops empty pieces, so "" and "," give no words.
    for (const auto& [list, words] : lists) EXPECT_EQ(app::sw::screenWords(list), words) << list;
    const std::vector<std::pair<std::string, std::string>> shots = {
        {"f.bmp", "f-room.bmp"},
        {"/tmp/x/shot.bmp", "/tmp/x/shot-room.bmp"},
        {"/tmp/a.b/shot", "/tmp/a.b/shot-room"},
        {"/tmp/a.b/.shot", "/tmp/a.b/.shot-room"},
        {"shot", "shot-room"},
        {"a.b.bmp", "a.b-room.bmp"},
    };
    // "-room" goes before the extension of the last path part; a dot in a folder name or a leading
    // dot does not start an extension, and in "a.b.bmp" only the last dot does.
    for (const auto& [shot, kept] : shots) EXPECT_EQ(app::sw::wordShot(shot, "room"), kept) << shot;
}

namespace {
// The lines of one switch's rows in the help text, its continuation lines
// included.
std::vector<std::string> helpRows(const std::string& word) {
    std::istringstream help(app::helpFormat());
    std::vector<std::string> rows;
    bool in = false;
    for (std::string line; std::getline(help, line);) {
        // Every row line switches in on or off, and continuation lines keep the state; the "="
        // keeps a longer word with the same start from matching.
        if (line.rfind("  KATUFTLET_", 0) == 0) in = line.rfind("  KATUFTLET_" + word + "=", 0) == 0;
        if (in) rows.push_back(line);
    }
    return rows;
}
}  // namespace

// Every word the screen switch opens is in its help row, whose lines stay
// within a terminal's 80 columns.
TEST(Switches, HelpListsEveryScreenWordReadably) {
    const std::vector<std::string> rows = helpRows("SCREEN");
    std::set<std::string> listed;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each line fits 80 columns.
        EXPECT_LE(rows[i].size(), 80u) << rows[i];
        std::istringstream words(rows[i]);
        // The words stand under the row's description.
        for (std::string w; i > 0 && words >> w;) listed.insert(w);
    }
    for (const std::string& w : app::sw::screenWordList()) EXPECT_TRUE(listed.count(w)) << w;
}

// The screen words: the title and the screens of the screen table, then every
// mini-game, each once.
TEST(Switches, ScreenWordsAreTheScreensAndTheMiniGames) {
    const std::vector<std::string> words = app::sw::screenWordList();
    EXPECT_EQ(words.size(), 47u);
    // The set's size equals the list's only if no word repeats.
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
    EXPECT_EQ(words.front(), "title");
    for (const char* w : {"room", "loot", "parcel", "result_wheel", "licenses", "death"})
        EXPECT_NE(std::find(words.begin(), words.end(), w), words.end()) << w;
    int games = 0;
    const char* const* ids = core::miniGameTable(&games);
    ASSERT_GE(words.size(), static_cast<size_t>(games));
    // The last `games` words are the mini-game table, in its order.
    EXPECT_EQ(std::vector<std::string>(words.end() - games, words.end()), std::vector<std::string>(ids, ids + games));
}
