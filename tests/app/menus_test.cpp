// The menu screens: settings saved at once, the language picker's pages and
// choice, the about bunny, the licences list and the crash notice's buttons.
// With KT_SHEETS set, each screen is written to $KT_SHEETS/menu_<name>.bmp.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/menus.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/look.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "kacrash/kacrash.h"
#include "platform/paths.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/child.h"
#include "support/tempdir.h"
#include "app/video.h"

using namespace app;

namespace {

constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kPaper = 0xfffff7e8;
constexpr uint32_t kGold = 0xfffce07a;     // top half of a primary button
constexpr uint32_t kNormal = 0xfffff7e8;   // top half of a normal button
constexpr uint32_t kBarOn = 0xffd77a96;
constexpr uint32_t kBarOff = 0xffd7d2dc;
constexpr uint32_t kDotShown = 0xfff7d154;
constexpr uint32_t kGreyRow = 0xff6b6474;

std::vector<sound::Sfx> g_sounds;
void listen(sound::Sfx effect, double, double) { g_sounds.push_back(effect); }

// One app, one canvas at the design area, fonts loaded, a fresh store in
// its own folder, the sounds caught.
struct MenuTest : ::testing::Test {
    App app{0};
    gfx::Canvas c;
    std::string dir;

    void SetUp() override {
        // Every test starts without fonts (see fresh_run.h): load them each time.
        ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));
        dir = testsupport::makeTempDir("store");
        store::initIn(dir);
        i18n::setLanguage("en");
        gfx::setTextLanguage("en");
        ui::setView(0);
        ui::setViewY(0);
        ui::origin(c, 0);
        ui::originY(c, 0);
        g_sounds.clear();
        setSfxSink(listen);
        app.t = 1.0;  // no shine band over the gold buttons' left ends
        ui::setSoundSink([](sound::Sfx) {});
    }
    void TearDown() override {
        setSfxSink(nullptr);
        ui::setSoundSink(nullptr);
        i18n::setLanguage("en");
        gfx::setTextLanguage("en");
    }

    // One frame with the pointer resting at (x, y).
    void frame(Screen& s, int x = -1, int y = -1) {
        app.mouseX = x;
        app.mouseY = y;
        s.update(app, 0.016);
        s.draw(app, c);
        app.beginFrame();
    }
    // One frame in which the left button is released over (x, y).
    void click(Screen& s, int x, int y) {
        app.clicked = true;
        app.pressed = true;
        frame(s, x, y);
    }
    void key(Screen& s, Key k) {
        app.keys = {k};
        frame(s);
    }
    void sheet(Screen& s, const char* name) {
        const char* dir = std::getenv("KT_SHEETS");
        if (!dir || !*dir) return;
        frame(s);
        app::writeCanvasBmp(c, std::string(dir) + "/menu_" + name + ".bmp");
    }
    // The settings as the file holds them; the live record stays as it is.
    core::Settings saved() const {
        const core::Settings live = store::settings();
        store::initIn(dir);
        const core::Settings disk = store::settings();
        store::settings() = live;
        return disk;
    }
    bool settingsFileExists() const { return ::access((dir + "/settings.dat").c_str(), F_OK) == 0; }
    std::string pushedName() const { return app.pending.empty() ? "" : app.pending.back()->name(); }
};

// ---- Settings ------------------------------------------------------------

TEST_F(MenuTest, VolumeStepsByTenWithinItsRangeAndSavesEachChange) {
    const struct {
        int start;
        bool plus;
        int after;
    } cases[] = {{70, true, 80}, {70, false, 60}, {100, true, 100}, {0, false, 0}, {75, false, 65}, {95, true, 100}};
    for (const auto& k : cases) {
        dir = testsupport::makeTempDir("store");
        store::initIn(dir);
        store::settings().volume = k.start;
        g_sounds.clear();
        ScreenPtr s = makeSettings();
        click(*s, k.plus ? 260 : 178, 66);
        EXPECT_EQ(store::settings().volume, k.after) << k.start << (k.plus ? " +" : " -");
        EXPECT_TRUE(settingsFileExists()) << k.start;  // saved even when it stays
        EXPECT_EQ(saved().volume, k.after) << k.start;
        EXPECT_EQ(g_sounds, std::vector<sound::Sfx>{sound::Sfx::Coin}) << k.start;  // even when it stays
    }
}

TEST_F(MenuTest, VolumeBarsShowTheTensOfTheVolume) {
    store::settings().volume = 75;
    ScreenPtr s = makeSettings();
    frame(*s);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(c.get(192 + 6 * i + 2, 71), i < 7 ? kBarOn : kBarOff) << i;
    EXPECT_EQ(c.get(192 + 6 * 9, 61), kBarOff);  // the tallest bar reaches 12 px up
    EXPECT_NE(c.get(192, 67), kBarOff);          // the shortest only 3
}

TEST_F(MenuTest, FullscreenAndMusicFlipSaveAndTakeEffect) {
    ScreenPtr s = makeSettings();
    click(*s, 220, 92);
    EXPECT_TRUE(store::settings().fullscreen);
    EXPECT_TRUE(app.toggleFullscreen);
    EXPECT_TRUE(saved().fullscreen);
    click(*s, 220, 116);
    EXPECT_FALSE(store::settings().music);
    EXPECT_FALSE(saved().music);
    click(*s, 220, 116);
    EXPECT_TRUE(store::settings().music);
    EXPECT_TRUE(saved().music);
    EXPECT_TRUE(saved().fullscreen);
    EXPECT_EQ(app.pops, 0);
}

TEST_F(MenuTest, LanguageButtonOpensThePickerAndUsesUpTheClick) {
    ScreenPtr s = makeSettings();
    app.mouseX = 220;
    app.mouseY = 40;
    app.clicked = app.pressed = true;
    s->draw(app, c);
    EXPECT_EQ(pushedName(), "langpick");
    EXPECT_FALSE(app.clicked);
    EXPECT_FALSE(app.pressed);
    EXPECT_FALSE(settingsFileExists());  // no other button took the click
}

TEST_F(MenuTest, LeavingTheSettingsSavesOnceMore) {
    ScreenPtr s = makeSettings();
    store::settings().volume = 30;  // changed elsewhere, not yet saved
    key(*s, Key::Back);
    EXPECT_EQ(app.pops, 1);
    EXPECT_EQ(saved().volume, 30);
}

// ---- Language picker -----------------------------------------------------

// The page the dots show as current (4 pages: dots from x 136).
int shownPage(const gfx::Canvas& c) {
    for (int p = 0; p < 4; ++p)
        if (c.get(136 + 12 * p + 3, 168) == kDotShown) return p;
    return -1;
}

// Slot of the gold entry on the page drawn, -1 when none.
int goldSlot(const gfx::Canvas& c) {
    for (int i = 0; i < 27; ++i)
        if (c.get((i % 3) * 104 + 6 + 4, (i / 3) * 15 + 20 + 3) == kGold) return i;
    return -1;
}

// Where the picker puts a language: its index in the list it shows.
int listIndex(const std::string& code) {
    std::vector<i18n::Language> sorted = i18n::languages();
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].code == code) return static_cast<int>(i) + 1;
    return -1;
}

TEST_F(MenuTest, PickerListsEveryLanguageByOwnNameOnFourPages) {
    EXPECT_EQ(listIndex("af"), 1);  // "Afrikaans" leads the names
    EXPECT_EQ(listIndex("ko"), 83);  // "한국어" ends them
    ScreenPtr s = makeLangPick();
    int shown = 0;
    for (int p = 0; p < 4; ++p) {
        frame(*s);
        EXPECT_EQ(shownPage(c), p);
        for (int i = 0; i < 27; ++i)
            shown += c.get((i % 3) * 104 + 6 + 4, (i / 3) * 15 + 20 + 3) == kNormal ||
                     c.get((i % 3) * 104 + 6 + 4, (i / 3) * 15 + 20 + 3) == kGold;
        key(*s, Key::Right);
    }
    EXPECT_EQ(shown, 84);
}

// Names the pixel font covers are drawn in it even for languages that draw
// their texts with fonts, so the Latin names of a page share one size.
TEST_F(MenuTest, PickerDrawsLatinNamesInThePixelFont) {
    for (const char* code : {"fr", "ha", "lv", "ku", "az", "vi"}) {
        const int at = listIndex(code);
        ScreenPtr s = makeLangPick();
        for (int p = 0; p < at / 27; ++p) key(*s, Key::Right);
        frame(*s);
        const int i = at % 27, x = (i % 3) * 104 + 6, y = (i / 3) * 15 + 20;
        std::string name;
        for (const auto& l : i18n::languages())
            if (l.code == code) name = l.name;
        EXPECT_TRUE(gfx::pixelCoversText(name)) << code;
        // The same button again over it, its name in the pixel font, changes nothing.
        gfx::Canvas again = c;
        ui::button(app, again, x, y, 101, 14, name, true, false);
        int differ = 0;
        for (int Y = 2 * y; Y < 2 * (y + 14); ++Y)
            for (int X = 2 * x; X < 2 * (x + 101); ++X) differ += again.at(X, Y) != c.at(X, Y);
        EXPECT_EQ(differ, 0) << code;
    }
}

// Which way the label ink inside a button points: -1 left, like "<", when
// its leftmost column is the shorter end, 1 right, 0 without ink.
int pointing(const gfx::Canvas& c, int x, int y, int w, int h) {
    std::vector<int> top, bottom;
    for (int X = 2 * x + 4; X < 2 * (x + w) - 4; ++X) {
        int first = -1, last = -1;
        for (int Y = 2 * y + 4; Y < 2 * (y + h) - 4; ++Y)
            if (c.at(X, Y) == kInk) {
                if (first < 0) first = Y;
                last = Y;
            }
        if (first < 0) continue;
        top.push_back(first);
        bottom.push_back(last);
    }
    if (top.empty()) return 0;
    const int leftEnd = bottom.front() - top.front(), rightEnd = bottom.back() - top.back();
    return leftEnd < rightEnd ? -1 : leftEnd > rightEnd ? 1 : 0;
}

// A right-to-left language lays a label of symbols alone out left to right:
// its back arrow points left as in English, not mirrored.
TEST_F(MenuTest, PagingArrowsPointTheSameWayInEveryLanguage) {
    ScreenPtr s = makeLangPick();
    for (const char* code : {"en", "ar", "he", "fa", "ur", "ps"}) {
        i18n::setLanguage(code);
        gfx::setTextLanguage(code);
        frame(*s);
        EXPECT_EQ(pointing(c, 6, 160, 22, 16), -1) << code << ": back";
        EXPECT_EQ(pointing(c, 292, 160, 22, 16), 1) << code << ": forward";
    }
}

TEST_F(MenuTest, PickerOpensOnThePageOfTheChoiceWithItInGold) {
    const struct {
        std::string code;
        int page, slot;
    } cases[] = {{"", 0, 0}, {"zh_TW", 3, -2}, {"de", listIndex("de") / 27, listIndex("de") % 27}};
    for (const auto& k : cases) {
        store::settings().lang = k.code;
        ScreenPtr s = makeLangPick();
        frame(*s);
        EXPECT_EQ(shownPage(c), k.page) << k.code;
        const int slot = k.slot == -2 ? listIndex(k.code) % 27 : k.slot;
        EXPECT_EQ(goldSlot(c), slot) << k.code;
    }
}

TEST_F(MenuTest, PagingWrapsByKeysWheelArrowsAndDots) {
    ScreenPtr s = makeLangPick();
    frame(*s);
    click(*s, 16, 168);  // "<" on page 0
    frame(*s);
    EXPECT_EQ(shownPage(c), 3);
    click(*s, 302, 168);  // ">" on page 3
    frame(*s);
    EXPECT_EQ(shownPage(c), 0);
    app.wheel = 1;  // a step up equals "<"
    frame(*s);
    frame(*s);
    EXPECT_EQ(shownPage(c), 3);
    app.wheel = -1;
    frame(*s);
    frame(*s);
    EXPECT_EQ(shownPage(c), 0);
    key(*s, Key::Left);
    frame(*s);
    EXPECT_EQ(shownPage(c), 3);
    click(*s, 136 + 12 * 2 + 4, 169);  // the third dot
    frame(*s);
    EXPECT_EQ(shownPage(c), 2);
}

TEST_F(MenuTest, ChoosingALanguageSwitchesTheInterfaceSavesAndCloses) {
    const int at = listIndex("fr");
    ScreenPtr s = makeLangPick();
    for (int p = 0; p < at / 27; ++p) key(*s, Key::Right);
    const int i = at % 27;
    click(*s, (i % 3) * 104 + 6 + 50, (i / 3) * 15 + 20 + 7);
    EXPECT_EQ(store::settings().lang, "fr");
    EXPECT_EQ(i18n::effectiveLanguage(), "fr");
    EXPECT_EQ(saved().lang, "fr");
    EXPECT_EQ(g_sounds, std::vector<sound::Sfx>{sound::Sfx::Success});
    EXPECT_EQ(app.pops, 1);
}

TEST_F(MenuTest, ChoosingTheAutomaticEntryFollowsTheDesktopAgain) {
    i18n::setLocaleSource({[] { return std::vector<i18n::Locale>{{"de", "AT"}}; }, [](const char*) -> const char* {
                               return nullptr;
                           }});
    store::settings().lang = "fr";
    i18n::setLanguage("fr");
    ScreenPtr s = makeLangPick();
    for (int p = 0; p < 4 - listIndex("fr") / 27; ++p) key(*s, Key::Right);  // around to page 0
    click(*s, 40, 27);
    EXPECT_EQ(store::settings().lang, "");
    EXPECT_EQ(i18n::effectiveLanguage(), "de");
    EXPECT_TRUE(settingsFileExists());
    EXPECT_EQ(saved().lang, "");
    i18n::setLocaleSource({});
}

TEST_F(MenuTest, BackLeavesThePickerUnchanged) {
    store::settings().lang = "de";
    ScreenPtr s = makeLangPick();
    key(*s, Key::Back);
    EXPECT_EQ(app.pops, 1);
    EXPECT_EQ(store::settings().lang, "de");
    EXPECT_FALSE(settingsFileExists());
}

// ---- About ---------------------------------------------------------------

TEST_F(MenuTest, AboutShowsTheBunnyAtThePetsStage) {
    const struct {
        bool hasPet;
        core::Stage stage;
        int form;
        core::Stage shown;
    } cases[] = {{false, core::Stage::Senior, 0, core::Stage::Child},
                 {true, core::Stage::Egg, 0, core::Stage::Child},
                 {true, core::Stage::Dead, 0, core::Stage::Child},
                 {true, core::Stage::Senior, 0, core::Stage::Senior},
                 {true, core::Stage::Adult, 1, core::Stage::Adult}};
    for (const auto& k : cases) {
        store::game().hasPet = k.hasPet;
        store::game().pet.stage = k.stage;
        store::game().pet.form = k.form;
        store::game().pet.look.species = 3;  // the about pet is always the plain bunny
        ScreenPtr s = makeAbout();
        app.t = 0;  // no hop
        frame(*s);
        gfx::Canvas ref;
        ref.clear(kPaper);
        gfx::TuftletPose pose;
        pose.stage = static_cast<int>(k.shown);
        pose.form = k.shown == core::Stage::Adult ? k.form : 0;
        pose.mood = static_cast<int>(gfx::Mood::Happy);
        gfx::drawTuftlet(ref, 250, 92, pose);
        int drawn = 0, same = 0;
        for (int y = 30; y < 100; ++y)
            for (int x = 200; x < 290; ++x)
                if (ref.get(x, y) != kPaper) {
                    ++drawn;
                    same += ref.get(x, y) == c.get(x, y);
                }
        EXPECT_GT(drawn, 100);
        EXPECT_GT(same, drawn * 95 / 100) << static_cast<int>(k.stage);
    }
}

TEST_F(MenuTest, AboutShowsNameAndVersionAndOpensTheLicences) {
    ScreenPtr s = makeAbout();
    frame(*s);
    EXPECT_EQ(c.get(25, 25), kPaper);
    int pink = 0;
    for (int x = 30; x < 110; ++x)
        for (int y = 28; y < 50; ++y) pink += c.get(x, y) == 0xffd77a96;
    EXPECT_GT(pink, 60);  // the name at scale 2
    app.mouseX = 100;
    app.mouseY = 115;
    app.clicked = app.pressed = true;
    s->draw(app, c);
    EXPECT_EQ(pushedName(), "licenses");
    EXPECT_FALSE(app.clicked);
    EXPECT_FALSE(app.pressed);
}

TEST_F(MenuTest, AboutLinesEndLeftOfThePet) {
    for (const char* lang : {"en", "de"}) {
        i18n::setLanguage(lang);
        for (const char* key : {"about.made", "about.by"})
            EXPECT_LT(30 + gfx::textWidth(i18n::T(key), 1), 236) << lang << " " << key;
    }
}

TEST_F(MenuTest, LicencesTitleLosesItsTrailingColon) {
    EXPECT_EQ(licensesTitle(), "Included libraries");
    i18n::setLanguage("de");
    EXPECT_EQ(licensesTitle(), "Enthaltene Bibliotheken");
}

// ---- Licences ------------------------------------------------------------

TEST(Licences, ListsWhatTheProgramCarries) {
    int n = 0;
    const Component* rows = components(&n);
    ASSERT_EQ(n, 43);
    EXPECT_STREQ(rows[0].name, "SDL2");
    EXPECT_STREQ(rows[0].licence, "zlib");
    auto find = [&](const char* name) -> const Component* {
        for (int i = 0; i < n; ++i)
            if (std::strcmp(rows[i].name, name) == 0) return &rows[i];
        return nullptr;
    };
    const struct {
        const char* name;
        const char* licence;
    } expected[] = {{"Pango", "LGPL-2.1+"},
                    {"Cairo", "LGPL-2.1 / MPL-1.1"},
                    {"GLib / GObject / GIO / GModule", "LGPL-2.1+"},
                    {"libsodium", "ISC"},
                    {"ICU", "MIT"},
                    {"GNU Unifont", "GPL-2.0+ font exc. / OFL-1.1"},
                    {"Noto Sans (Teilschriften)", "SIL OFL 1.1"}};
    for (const auto& e : expected) {
        const Component* r = find(e.name);
        ASSERT_NE(r, nullptr) << e.name;
        EXPECT_STREQ(r->licence, e.licence);
    }
    EXPECT_EQ(find("Monocypher"), nullptr);
    EXPECT_EQ(find("PCRE"), nullptr);  // GLib here uses PCRE2 only
    int m = 0;
    const Component* grey = runtimeComponents(&m);
    ASSERT_EQ(m, 2);
    EXPECT_STREQ(grey[0].name, "HarfBuzz / Fontconfig");
    EXPECT_STREQ(grey[1].licence, "FTL");
    EXPECT_EQ(licensesMaxScroll(), 10 * n - 60);
    // Every licence fits beside its component.
    for (int i = 0; i < n; ++i)
        EXPECT_LT(16 + gfx::textWidth(rows[i].name, 1) + 6, 280 - gfx::textWidth(rows[i].licence, 1)) << rows[i].name;
}

// The rows of the list between y 40 and 150, which only the scroll decides.
std::vector<uint32_t> band(const gfx::Canvas& c, int y0, int y1) {
    std::vector<uint32_t> v;
    for (int y = y0; y < y1; ++y)
        for (int x = 16; x < 281; ++x) v.push_back(c.get(x, y));
    return v;
}

// True when b shows the list moved up by d pixels against a.
bool movedUp(const gfx::Canvas& a, const gfx::Canvas& b, int d) { return band(a, 40 + d, 150) == band(b, 40, 150 - d); }

TEST_F(MenuTest, LicencesScrollByKeysWheelAndArrowsWithinTheList) {
    ScreenPtr s = makeLicenses();
    EXPECT_EQ(s->dragScrollStep(), 12);
    frame(*s);
    const gfx::Canvas top = c;
    key(*s, Key::Up);  // already at the top
    EXPECT_TRUE(band(c, 40, 150) == band(top, 40, 150));
    key(*s, Key::Down);
    EXPECT_TRUE(movedUp(top, c, 12));
    app.wheel = -1;  // towards the user: further down the list
    frame(*s);
    frame(*s);
    EXPECT_TRUE(movedUp(top, c, 24));
    click(*s, 295, 167);  // "v"
    frame(*s);
    EXPECT_TRUE(movedUp(top, c, 54));
    click(*s, 295, 29);  // "^"
    frame(*s);
    EXPECT_TRUE(movedUp(top, c, 24));
    for (int i = 0; i < 60; ++i) key(*s, Key::Down);
    const gfx::Canvas bottom = c;
    key(*s, Key::Down);
    EXPECT_TRUE(band(c, 40, 150) == band(bottom, 40, 150));
    // At the bottom the credit line, the last row, stands at y 156.
    int lowestGrey = -1;
    for (int y = 140; y < 176; ++y)
        for (int x = 16; x < 200; ++x)
            if (c.get(x, y) == kGreyRow) lowestGrey = y;
    EXPECT_GE(lowestGrey, 160);
    EXPECT_LE(lowestGrey, 166);
    key(*s, Key::Up);
    EXPECT_TRUE(movedUp(c, bottom, 12));
    key(*s, Key::Back);
    EXPECT_EQ(app.pops, 1);
}

// ---- Crash notice --------------------------------------------------------

// A pending crash report in a fresh data folder.
std::string pendingReport() {
    const std::string dir = testsupport::makeTempDir("crash");
    kacrash::set_report_dir(dir);
    std::ofstream(dir + "/crash_report.txt") << "=== kaTuftlet crash report ===\nsignal 11\n";
    std::ofstream(dir + "/crash_log.txt") << "log of the crashed run\n";
    return dir;
}

TEST_F(MenuTest, CrashNoticeGrowsWithItsTextAndBackAloneClosesIt) {
    const std::string dir = pendingReport();
    ScreenPtr s = makeCrashNotice("report");
    for (Key k : {Key::Enter, Key::Space}) key(*s, k);
    EXPECT_EQ(app.pops, 0);
    EXPECT_TRUE(app.pending.empty());
    // Back leaves without an answer: the report waits for the next start.
    key(*s, Key::Back);
    EXPECT_EQ(app.pops, 1);
    EXPECT_TRUE(kacrash::pending(nullptr));
    app.pops = 0;
    const int n = static_cast<int>(gfx::wrap(i18n::T("crash.text"), 240, 1).size());
    const int h = 11 * n + 56, y = (180 - h) / 2;
    EXPECT_EQ(c.get(160, y + 4), kPaper);  // inside the card, above the title
    EXPECT_NE(c.get(160, y - 3), kPaper);  // the backdrop above it
    EXPECT_EQ(c.get(60, y + h - 24), kInk);   // the discard button's top edge
    EXPECT_EQ(c.get(180, y + h - 24), kInk);  // the send button's
    EXPECT_EQ(c.get(180, y + h - 21), kGold);
}

// A text longer than the card holds, and every language's own: the card
// stays on the 180 rows with both buttons whole; the long text is cut after
// its tenth line (the picture shows the cut).
TEST_F(MenuTest, CrashNoticeWithALongTextKeepsItsButtonsOnScreen) {
    const std::string dir = pendingReport();
    std::string longText;
    for (int i = 1; i <= 14; ++i)
        longText += "Sentence " + std::to_string(i) + " of a crash explanation that goes on and on. ";
    ASSERT_GT(gfx::wrap(longText, 240, 1).size(), 10u);
    auto sendButtonWhole = [&] {
        // Its gold top half, then its ink frame closing below.
        int gold = -1;
        for (int y = 0; y < 180 && gold < 0; ++y)
            if (c.get(180, y) == kGold) gold = y;
        if (gold < 0) return false;
        int bottom = gold;
        while (bottom < 179 && c.get(180, bottom + 1) != kInk) ++bottom;
        return bottom < 179 && c.get(60, gold - 3) == kInk;  // and the discard button beside it
    };
    ScreenPtr longNotice = makeCrashNotice("report", longText);
    frame(*longNotice);
    EXPECT_TRUE(sendButtonWhole());
    // Ten lines: the card from row 7 to 172, its top rows the backdrop's.
    EXPECT_EQ(c.get(160, 8), kPaper);
    EXPECT_NE(c.get(160, 4), kPaper);
    sheet(*longNotice, "crash_long");
    for (const i18n::Language& lang : i18n::languages()) {
        SCOPED_TRACE(lang.code);
        i18n::setLanguage(lang.code);
        gfx::setTextLanguage(lang.code);
        ScreenPtr s = makeCrashNotice("report");
        frame(*s);
        EXPECT_TRUE(sendButtonWhole());
    }
    // Its discard button still answers.
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
    frame(*longNotice);
    int gold = 0;
    while (gold < 180 && c.get(180, gold) != kGold) ++gold;
    click(*longNotice, 100, gold + 4);
    EXPECT_EQ(app.pops, 1);
    EXPECT_FALSE(kacrash::pending(nullptr));
}

TEST_F(MenuTest, CrashNoticeDiscardDeletesTheReport) {
    const std::string dir = pendingReport();
    ASSERT_TRUE(kacrash::pending(nullptr));
    ScreenPtr s = makeCrashNotice("report");
    frame(*s);
    const int h = 11 * static_cast<int>(gfx::wrap(i18n::T("crash.text"), 240, 1).size()) + 56;
    click(*s, 100, (180 - h) / 2 + h - 16);
    EXPECT_EQ(app.pops, 1);
    EXPECT_FALSE(kacrash::pending(nullptr));
    EXPECT_FALSE(testsupport::platformFileExists(dir + "/crash_report.txt"));
    EXPECT_FALSE(testsupport::platformFileExists(dir + "/crash_log.txt"));
}

// Counts what the reporter would open: its mailto comes last, once no mail
// program took the mail and the copies are dropped.
std::atomic<int> g_opened{0};
void noOpener(const char*) { ++g_opened; }

// Sending mails on a worker thread, so it runs in a child process on a
// desktop without any mail program.
TEST_F(MenuTest, CrashNoticeSendHandsTheReportToTheReporter) {
    const std::string dir = pendingReport();
    const int h = 11 * static_cast<int>(gfx::wrap(i18n::T("crash.text"), 240, 1).size()) + 56;
    const std::string empty = testsupport::makeTempDir("nobin");
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        setenv("PATH", empty.c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + empty + "/no-bus").c_str(), 1);
        setenv("TMPDIR", empty.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        kacrash::App rec;
        rec.name = "kaTuftlet";
        rec.version = "1.3.1";
        rec.build = "1579";
        rec.contact = "crash@katuftlet.example";
        rec.appId = "katuftlet";
        rec.openUri = noOpener;
        kacrash::install(rec);
        kacrash::set_report_dir(dir);
        ScreenPtr s = makeCrashNotice("report");
        frame(*s);
        click(*s, 220, (180 - h) / 2 + h - 16);
        const bool ok = app.pops == 1;
        // The mail worker drops its copies once no mail program took them,
        // then falls back to mailto: wait for that however slow the machine
        // (the limit is a safety net).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
        while (g_opened == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        _exit(ok && g_opened > 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // No mail program took it: the report stays, so the notice comes back.
    EXPECT_TRUE(testsupport::platformFileExists(dir + "/crash_report.txt"));
    EXPECT_TRUE(testsupport::platformFileExists(dir + "/crash_log.txt"));
    EXPECT_FALSE(testsupport::platformFileExists(dir + "/crash_report-sent.txt"));
}

// ---- Sheets --------------------------------------------------------------

TEST_F(MenuTest, Sheets) {
    if (!std::getenv("KT_SHEETS")) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    app.t = 1.3;
    store::settings().volume = 70;
    store::settings().lang = "de";
    ScreenPtr settings = makeSettings();
    sheet(*settings, "settings");
    store::settings().lang = "";
    ScreenPtr pick = makeLangPick();
    sheet(*pick, "langpick_1");
    key(*pick, Key::Right);
    sheet(*pick, "langpick_2");
    key(*pick, Key::Right);
    sheet(*pick, "langpick_3");
    key(*pick, Key::Right);
    sheet(*pick, "langpick_4");
    ScreenPtr about = makeAbout();
    sheet(*about, "about");
    store::game().hasPet = true;
    store::game().pet.stage = core::Stage::Senior;
    i18n::setLanguage("de");
    sheet(*about, "about_senior_de");
    i18n::setLanguage("en");
    ScreenPtr lic = makeLicenses();
    sheet(*lic, "licenses");
    for (int i = 0; i < 60; ++i) key(*lic, Key::Down);
    sheet(*lic, "licenses_end");
    ScreenPtr crash = makeCrashNotice("report");
    sheet(*crash, "crash");
}

}  // namespace
