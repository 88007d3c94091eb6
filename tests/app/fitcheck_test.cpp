// The layout-fit checker in the shell: what the widgets report, the frame
// loop's paging, and a whole run of the program with the check on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/shell.h"
#include "app/ui.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "gfx/kalayoutcheck.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "store/store.h"
#include "support/child.h"
#include "support/tempdir.h"

namespace {

using app::ui::kInk;

class FitWidgets : public ::testing::Test {
protected:
    std::vector<std::string> out;
    gfx::Canvas c;
    app::App a{0};

    void SetUp() override {
        gfx::fitEnable();
        kalayout::Config cfg{1280, 480, 2, 4, 6, 4, [this](const std::string& m) { out.push_back(m); }};
        kalayout::enable(cfg);
        gfx::gFitScreen = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        app::ui::origin(c, 0);
        app::ui::originY(c, 0);
        gfx::fitReset(c);
    }
    void TearDown() override {
        gfx::gFitCheck = false;
        gfx::gInk = false;
        gfx::gFitScreen.clear();
        kalayout::enable(kalayout::Config{});
    }
};

TEST_F(FitWidgets, OpaquePanelHidesTheTextBelowATranslucentOneDoesNot) {
    for (uint32_t fill : {0xfffff7e8u, 0xa06a4596u}) {
        out.clear();
        gfx::gFitScreen = std::to_string(fill);
        c.clear(0);
        gfx::fitReset(c);
        gfx::text(c, 20, 20, "below", kInk);
        app::ui::panel(c, 10, 10, 100, 40, fill);
        gfx::text(c, 20, 20, "above", kInk);
        EXPECT_EQ(out.size(), (fill >> 24) == 0xff ? 0u : 1u) << std::hex << fill;
    }
}

TEST_F(FitWidgets, ButtonsAndPanelsAreCards) {
    // A picture wider than either button, put at a button's top-left corner.
    const gfx::Sprite bar = gfx::makeSprite({"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"});
    app::ui::panel(c, 0, 0, 200, 100, 0xfffff7e8);
    app::ui::button(a, c, 10, 10, 40, 14, "OK");
    gfx::blit(c, bar, 12, 12);
    app::ui::sellAmounts(a, c, 100, 190, 60, 30);
    gfx::blit(c, bar, 180, 62);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find("card 10,10 40x14"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("x13"), std::string::npos) << out[1];  // a sell button's card
    // The button's own label is shortened to fit it: it does not stick out,
    // but the cut is reported.
    out.clear();
    gfx::gFitScreen += "_label";
    gfx::fitReset(c);
    const std::string wide = "a label much wider than forty pixels";
    app::ui::button(a, c, 10, 10, 40, 14, wide);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], "FITCHECK " + gfx::gFitScreen + " text \"" + wide + "\" cut to fit: " +
                          std::to_string(gfx::textWidth(wide)) + " wide, room 36");
}

TEST_F(FitWidgets, MarqueeStandsStillShortenedToItsSlot) {
    const std::string text = "a long line that scrolls in its narrow slot";
    const std::string shown = app::ui::fitName(text, 60);
    ASSERT_NE(shown, text);
    ASSERT_EQ(out.size(), 1u);  // a name cut is reported; the marquee scrolls, so it reports none
    EXPECT_NE(out[0].find(" name \"" + text + "\" cut to fit"), std::string::npos) << out[0];
    out.clear();
    app::ui::panel(c, 0, 0, 100, 40, 0xfffff7e8);
    app::ui::marquee(c, 20, 80, 10, text, 0xfffff7e8, 0.0);
    EXPECT_TRUE(out.empty());  // fits the panel
    // Something drawn over it names the shortened text, placed centred in the slot.
    gfx::text(c, 20 + (60 - gfx::textWidth(shown)) / 2, 10, "X", kInk);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("overlaps \"" + shown + "\""), std::string::npos) << out[0];
}

class Named : public app::Screen {
public:
    explicit Named(const char* n) : n_(n) {}
    void update(app::App&, double) override {}
    void draw(app::App&, gfx::Canvas&) override {}
    const char* name() const override { return n_; }

private:
    const char* n_;
};

TEST(FitPaging, EverySixthFramePagesExceptInTheRoom) {
    for (const char* name : {"licenses", "room"}) {
        app::App a(0);
        a.screens.push_back(std::make_unique<Named>(name));
        int frames = 0;
        std::vector<int> paged;
        for (int f = 1; f <= 18; ++f) {
            a.beginFrame();
            app::fitPaging(a, frames);
            EXPECT_EQ(gfx::gFitScreen, name);
            if (a.hit(app::Key::Right)) paged.push_back(f);
        }
        EXPECT_EQ(frames, 18);
        EXPECT_EQ(paged, std::string(name) == "room" ? std::vector<int>{} : std::vector<int>({6, 12, 18})) << name;
    }
    // No screen: nothing counts.
    app::App empty(0);
    int frames = 0;
    app::fitPaging(empty, frames);
    EXPECT_EQ(frames, 0);
    gfx::gFitScreen.clear();
}

// A grave whose name is twelve of the widest letters a name may hold: in
// the graveyard it reaches into the age column.
const std::string kWide = "ÆÆÆÆÆÆÆÆÆÆÆÆ";

// A fresh home whose save holds that grave.
std::string homeWithWideGrave(const std::string& tag) {
    const std::string dir = testsupport::makeTempDir(tag);
    const std::string data = dir + "/data/kaTuftlet";
    std::filesystem::create_directories(data);
    store::initIn(data);
    core::Grave g;
    g.name = kWide;
    g.born = 1700000000;
    g.died = g.born + 5 * 86400;
    g.cause = 5;
    store::game().grave.push_back(g);
    store::saveGame();
    store::initIn(testsupport::makeTempDir("store-after"));
    return dir;
}

// The program in fit-check mode on that home, with these switches too.
testsupport::ChildResult fitRun(const std::string& dir, const std::map<std::string, std::string>& more) {
    testsupport::ChildSpec spec;
    spec.args = {KT_EXE};
    spec.env = {{"XDG_DATA_HOME", dir + "/data"}, {"HOME", dir},
                {"SDL_VIDEODRIVER", "dummy"},     {"SDL_AUDIODRIVER", "dummy"},
                {"KATUFTLET_MUTE", "1"},          {"KATUFTLET_LANG", "en"},
                {"KATUFTLET_FITCHECK", "1"},      {"KATUFTLET_SHOT_AT", "1"}};
    spec.env.insert(more.begin(), more.end());
    spec.cwd = dir;
    spec.timeout = 60;
    return testsupport::runChild(spec);
}

std::vector<std::string> findings(const std::string& err) {
    std::vector<std::string> found;
    std::istringstream lines(err);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("FITCHECK", 0) == 0) found.push_back(line);
    return found;
}

TEST(FitProgram, RunReportsFindingsOnStandardError) {
    using namespace testsupport;
    const std::string dir = homeWithWideGrave("fitrun");
    const std::string wide = kWide;
    ChildResult r = fitRun(dir, {{"KATUFTLET_SCREEN", "graveyard"}, {"KATUFTLET_SHOT", dir + "/shot.bmp"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;

    static const std::regex item(
        R"(FITCHECK \S+ (text|symbol) ".*" sticks out \d+: item -?\d+,-?\d+ \d+x\d+ card -?\d+,-?\d+ \d+x\d+)");
    static const std::regex overlap(
        R"(FITCHECK \S+ (text|icon) ".*" overlaps ".*" \(\d+ pixels touched\): ink -?\d+,-?\d+ \d+x\d+ against -?\d+,-?\d+ \d+x\d+)");
    static const std::regex cut(R"(FITCHECK \S+ (text|name) ".*" cut to fit: \d+ wide, room -?\d+)");
    std::istringstream lines(r.err);
    std::string line;
    int touching = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("FITCHECK", 0) != 0) continue;  // a sanitizer's own report may follow
        EXPECT_TRUE(std::regex_match(line, item) || std::regex_match(line, overlap) || std::regex_match(line, cut)) << line;
        if (line.find("FITCHECK graveyard text") == 0 && line.find("overlaps \"" + wide + "\"") != std::string::npos)
            ++touching;
    }
    // The graveyard moves the columns after a long name, so none touches it.
    EXPECT_EQ(touching, 0) << r.err;
}

// One run walking several screen words checks each as a run of its own
// would: from a fresh start with the same pet, with the same frames and
// paging (the same canvas at the shot), and with its findings again for a
// word met twice. The pet's long name runs into the room's header; the
// room's window shows the weather of its own run, so its canvas is left out.
TEST(FitProgram, AWalkChecksEachScreenAsARunOfItsOwn) {
    using namespace testsupport;
    const std::vector<std::string> words = {"room", "shop", "licenses", "room"};
    const std::map<std::string, std::string> pet = {{"KATUFTLET_PET", "adult"}, {"KATUFTLET_NAME", kWide + kWide}};
    auto with = [&](std::map<std::string, std::string> more) {
        more.insert(pet.begin(), pet.end());
        return more;
    };
    const std::string home = makeTempDir("fitwalk");
    ChildResult walk = fitRun(home, with({{"KATUFTLET_FITSCREENS", "room,shop,licenses,room"},
                                          {"KATUFTLET_SHOT", home + "/walk.bmp"}}));
    ASSERT_EQ(walk.exitCode, 0) << walk.err;
    std::vector<std::string> alone;
    for (const std::string& w : words) {
        const std::string own = makeTempDir("fitone");
        ChildResult one = fitRun(own, with({{"KATUFTLET_SCREEN", w}, {"KATUFTLET_SHOT", own + "/one.bmp"}}));
        ASSERT_EQ(one.exitCode, 0) << one.err;
        for (const std::string& f : findings(one.err)) alone.push_back(f);
        const std::string shot = readAll(own + "/one.bmp");
        EXPECT_FALSE(shot.empty()) << w;
        if (w != "room") {
            EXPECT_TRUE(shot == readAll(home + "/walk-" + w + ".bmp")) << w;
        }
    }
    std::vector<std::string> walked = findings(walk.err);
    std::sort(walked.begin(), walked.end());
    std::sort(alone.begin(), alone.end());
    EXPECT_FALSE(alone.empty());
    EXPECT_EQ(walked, alone);
}

// The stage over every language with a stand-in program that reports what
// the case says in one language: a name cut fails it in any language, not
// only in English; a run with nothing to report passes.
TEST(FitStage, FailsOnANameCutInAnyLanguage) {
    using namespace testsupport;
    struct Case {
        const char* lang;
        const char* finding;
        bool passes;
    };
    const Case cases[] = {
        {"mg", "", true},
        {"mg", R"(FITCHECK juicebar name "Ranom-boankazo:.." cut to fit: 149 wide, room 91)", false},
        {"en", R"(FITCHECK auction name "Strawberry milk.." cut to fit: 120 wide, room 111)", false},
    };
    for (const Case& k : cases) {
        const std::string dir = makeTempDir("fitstage");
        const std::string exe = dir + "/kaTuftlet";
        {
            std::ofstream f(exe);
            f << "#!/bin/sh\n"
              << "[ \"$1\" = --screen-words ] && { echo title; exit 0; }\n"
              << "[ \"$KATUFTLET_LANG\" = " << k.lang << " ] && printf '%s\\n' '" << k.finding << "' >&2\n"
              << "exit 0\n";
        }
        std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
        ChildSpec spec;
        spec.args = {"/bin/bash", std::string(KT_SOURCE_DIR) + "/tools/fitcheck.sh", "all", dir};
        spec.env = {{"FIT_JOBS", "16"}, {"FIT_SECONDS", "1"}};
        spec.cwd = dir;
        const ChildResult r = runChild(spec);
        EXPECT_EQ(r.exitCode == 0, k.passes) << k.finding << "\n" << r.out << r.err;
        if (*k.finding) {
            EXPECT_NE(r.out.find(std::string(k.lang) + ": " + k.finding), std::string::npos) << r.out;
        }
    }
}

}  // namespace
