// The pet-record screens: status, effects, quests, wardrobe, album and
// skills, driven through the frame steps with probes of what matters.
// With KT_SHEETS set, each screen's picture is written there for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/records.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/texts.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/clothes.h"
#include "gfx/fitcheck.h"
#include "gfx/kalayoutcheck.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "platform/paths.h"
#include "core/pet.h"
#include "core/family.h"
#include "core/game.h"
#include "core/quests.h"
#include "frame_driver.h"
#include "screen_fixture.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/tempdir.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsCentred;
using frontdrv::showsText;
using sound::Sfx;

namespace {

// The ARGB colours the probes match pixel for pixel, each with 0xff in its top byte: kInk for body
// text, kCream for the album line, tips and all-done line, and kGold for the generation, the note
// line and full bars.
constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kCream = 0xfffff7e8;
constexpr uint32_t kGold = 0xfff7d154;

// Builds on ScreenFixture, whose game state g, clock now, driver d and helpers open, sheet, hover
// and saved every test here uses unqualified.
struct RecordsTest : ScreenFixture {
    // A hatched adult bunny, awake and well, born ten days ago.
    void adult() {
        // newEgg only starts the pet; the lines after it overwrite stage, birth and age, so ageSec
        // is 10 * 86400 + 5 * 3600 = 867600 seconds, and lastTick equal to now marks it as brought
        // up to the fixture's clock.
        g.pet = core::newEgg("Mimi", now - 10 * 86400, 3);
        g.hasPet = true;
        g.pet.stage = core::Stage::Adult;
        g.pet.born = now - 10 * 86400;
        g.pet.ageSec = 10 * 86400 + 5 * 3600;
        g.pet.lastTick = now;
        g.pet.weight = 25;
        g.pet.favorite = "carrot";
        g.pet.look.gender = 1;
    }
    // One frame with the pointer placed at (x, y), the back flag raised and a Back key queued; the
    // effects tests read this as a right click on the card under the pointer.
    void rightClick(int x, int y) {
        d.frame([&](App& a) {
            a.mouseX = x;
            a.mouseY = y;
            a.back = true;
            a.keys.push_back(Key::Back);
        });
    }
};

// State piles up from one picture to the next, so order matters: the effects sheet still carries
// the status sheet's juice, garlic and sickness, and the wide sheets at the end reuse everything
// set before with the canvas widened to 640.
TEST_F(RecordsTest, Sheets) {
    if (!std::getenv("KT_SHEETS")) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    adult();
    g.generation = 2;
    // Sixty-one minutes left, which the status card shows rounded up to two whole hours.
    g.pet.buff[1] = now + 61 * 60;
    g.pet.garlicUntil = now + 3000;
    g.pet.sick = true;
    open(makeStatus());
    sheet("status");
    g.singleUntil = now + 86400 * 2;
    g.mineWork = now - 3600;
    open(makeEffects());
    sheet("effects");
    g.questAt = now;
    // Three quests of different kinds, built from kind, item id, count, reward and a flag, with
    // the last one's flag set.
    g.quest = {{core::QuestKind::Gather, "carrot", 3, 40, false},
               {core::QuestKind::Cook, "carrot_soup", 1, 90, false},
               {core::QuestKind::Produce, "hen_egg", 5, 25, true}};
    g.inv["carrot"] = 5;
    g.coins = 1234;
    open(makeQuests());
    sheet("quests");
    // Wardrobe keys are a piece id, bare for the plain piece or with "@n" for a wool colour,
    // mapped to how many are owned.
    g.wardrobe = {{"scarf", 1}, {"scarf@1", 1}, {"scarf@3", 3}, {"hat_wool", 2}, {"raincoat", 1}};
    g.pet.wear[0] = "crown";
    open(makeDress());
    sheet("dress");
    // The pointer over a wardrobe cell, so the picture shows the hovered state.
    hover(170, 70);
    sheet("dress_hover");
    g.album = {"bunny:0", "kitten:4", "dragon:2"};
    open(makeAlbum());
    sheet("album");
    g.cookXp = 500;
    g.gardenXp = 1000000;
    open(makeProfessions());
    sheet("professions");
    // One Down key scrolls the skills list, giving the picture of its end.
    d.key(Key::Down);
    sheet("professions_end");
    d.canvas.w = 640;
    open(makeQuests());
    sheet("quests_wide");
    g.pet.buff[0] = now + 30000;
    g.pet.buff[5] = now + 300;
    open(makeEffects());
    sheet("effects_wide");
}


// ---- Status -------------------------------------------------------------

TEST_F(RecordsTest, StatusWithoutAPetShowsOnlyTheTitleAndGeneration) {
    // No pet is set up, so only the title band with its generation should draw.
    g.generation = 3;
    open(makeStatus());
    const std::string gen = "Generation 3";
    // The generation is right-aligned to x 278, left of the band where the pet would stand, so its
    // left edge is 278 minus its width.
    EXPECT_TRUE(showsText(d.canvas, 278 - gfx::textWidth(gen), 4, gen, kGold));
    // Neither the particulars column at x 170 nor the needs column at x 14 may appear without a
    // pet.
    EXPECT_FALSE(showsText(d.canvas, 170, 24, "Gender", 0xff6b6474));
    EXPECT_FALSE(showsText(d.canvas, 14, 27, "Fullness", kInk));
}

TEST_F(RecordsTest, StatusOfAnEggHasSixParticularsAndNoTitlePet) {
    // An egg still counts as a pet here, so its particulars show, but nothing is drawn in the
    // title band.
    g.pet = core::newEgg("Ei", now, 5);
    g.pet.lastTick = now;
    g.hasPet = true;
    open(makeStatus());
    const char* rows[] = {"Gender", "Stage", "Age", "Weight", "Care mistakes", "Score"};
    // The six labels stand at x 170, 11 pixels apart: y 24, 35, 46, 57, 68 and 79.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(showsText(d.canvas, 170, 24 + 11 * i, rows[i], 0xff6b6474)) << rows[i];
    // inkIn returns the pixels of that colour inside the rectangle; empty means nothing of the pet
    // is drawn at x 285 to 316.
    EXPECT_TRUE(frontdrv::inkIn(d.canvas, 285, 0, 316, 16, kInk).empty());  // no pet in the title band
}

TEST_F(RecordsTest, StatusNamesTheRareColourAndTheConditions) {
    adult();
    // Species 2 with colour 4 is the rare kitten, named with the "Rare!" prefix and right-aligned
    // to x 306.
    g.pet.look.species = 2;
    g.pet.look.colour = 4;
    g.pet.sick = true;
    open(makeStatus());
    const std::string kind = "Rare! Kitten";
    EXPECT_TRUE(showsText(d.canvas, 306 - gfx::textWidth(kind), 35, kind, kInk));
    EXPECT_TRUE(showsText(d.canvas, 170, 57, "Loves to eat", 0xff6b6474));
    // Gold anywhere in the strip x 8 to 312, y 157 to 168 shows the note line carries the
    // sickness.
    EXPECT_FALSE(frontdrv::inkIn(d.canvas, 8, 157, 312, 168, kGold).empty());  // the note line
    EXPECT_FALSE(frontdrv::inkIn(d.canvas, 285, 0, 316, 17, kInk).empty());    // the title-bar pet
}

// Two juices that run are named on the note line as a list in the
// language's own way: Japanese with "、", Thai with a space, Arabic with "، ".
TEST_F(RecordsTest, StatusJuiceNotesAreJoinedWithTheLanguagesSeparator) {
    // Stops the test when the fonts cannot load, since widths of Japanese, Thai and Arabic depend
    // on them.
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));  // every script drawn as the game draws it
    struct Case {
        const char* lang;
        const char* sep;
    };
    // Each language with the separator its list joins two notes with.
    const Case cases[] = {{"en", ", "}, {"ja", "、"}, {"zh", "、"}, {"th", " "}, {"ar", "، "}};
    adult();
    // Two juices with an hour left each, so the note line names both.
    g.pet.buff[0] = now + 3600;  // fullness
    g.pet.buff[1] = now + 3600;  // hydration
    for (const Case& k : cases) {
        testsupport::useLanguage(k.lang);
        // The time left as the card words it in the current language, one hour here.
        const std::string left = timeLeftText(3600);
        // The expected line: the juice note filled with the need's name and time left, twice,
        // joined by the language's separator.
        const std::string want = fmt(i18n::T("juice.note"), i18n::T("need.satiety"), left.c_str()) + k.sep +
                                 fmt(i18n::T("juice.note"), i18n::T("need.thirst"), left.c_str());
        open(makeStatus());
        // The two notes fit the line, so it stands still, centred.
        ASSERT_LE(gfx::textWidth(want, 1), 304) << k.lang;
        // A line narrower than its 304 pixels starting at x 8 is centred: a 200-pixel line starts
        // at 8 + (304 - 200) / 2 = 60.
        EXPECT_TRUE(showsText(d.canvas, 8 + (304 - gfx::textWidth(want, 1)) / 2, 157, want, kGold))
            << k.lang << ": " << want;
    }
    // Later tests expect English texts.
    testsupport::useLanguage("en");
}

TEST_F(RecordsTest, StatusLabelTooLongBesideItsValueMovesAbove) {
    adult();
    g.pet.favorite = "sunflower_seeds";
    i18n::setLanguage("de");
    open(makeStatus());
    const std::string value = "Sonnenblumenkerne", label = "Isst am liebsten";
    // Checks the German label is wider than what a 132-pixel line leaves beside the value, so the
    // move above really happens.
    ASSERT_GT(gfx::textWidth(label), 132 - gfx::textWidth(value));
    EXPECT_TRUE(showsText(d.canvas, 170, 57, label, 0xff6b6474));
    // The value takes the row below its label, y 68, and every later row moves down one, putting
    // the stage label at y 79.
    EXPECT_TRUE(showsText(d.canvas, 306 - gfx::textWidth(value), 68, value, kInk));
    EXPECT_TRUE(showsText(d.canvas, 170, 79, i18n::T("status.stage"), 0xff6b6474));  // the rows below move down
}

// A value too wide beside its label takes the lines it needs, whole: the
// Polish favourite on the line below its label, the Zulu rare kind split
// over two lines.
TEST_F(RecordsTest, StatusLongValuesStandWholeOnTheLinesTheyNeed) {
    struct Case {
        const char* lang;
        int species;
        const char* favorite;
        // Expected lines in order; a line equal to the favourite label is drawn as a label, any
        // other as right-aligned value text.
        std::vector<std::string> lines;  // right-aligned, one after another
    };
    const Case cases[] = {
        {"pl", 0, "boiled_egg", {"Uwielbia jeść", "Jajko na twardo"}},
        {"zu", 1, "carrot", {"Kuyivelakancane!", "Iwundlu lebhere"}},
    };
    for (const Case& k : cases) {
        adult();
        g.pet.look.species = k.species;
        // Colour 4 gives the rare kind, whose prefixed name is the long value in the Zulu case.
        g.pet.look.colour = 4;
        g.pet.favorite = k.favorite;
        testsupport::useLanguage(k.lang);
        open(makeStatus());
        // The last line's row: found where its text stands whole, at the right edge.
        int found = -1;
        // Scans every row from y 24 down to 135 for the last expected line standing whole at the
        // right edge, keeping the first row found.
        for (int y = 24; y < 136 && found < 0; ++y)
            if (showsText(d.canvas, 306 - gfx::textWidth(k.lines.back()), y, k.lines.back(), kInk)) found = y;
        ASSERT_GE(found, 0) << k.lang << ": " << k.lines.back();
        const std::string& first = k.lines.front();
        // The first line is checked as a grey label at x 170 when it is the favourite label,
        // otherwise as ink right-aligned to x 306.
        const bool label = first == i18n::T("status.favorite");
        auto firstAt = [&](int y) {
            return label ? showsText(d.canvas, 170, y, first, 0xff6b6474)
                         : showsText(d.canvas, 306 - gfx::textWidth(first), y, first, kInk);
        };
        // A line up: 11 pixels, or 10 where the card closes up its lines.
        EXPECT_TRUE(firstAt(found - 11) || firstAt(found - 10)) << k.lang << ": " << first;
    }
    testsupport::useLanguage("en");
}

// Whatever favourite food was rolled, in every language the status card
// cuts no label or value and runs no text into another or under the hearts;
// the fit checker's verdict is the same for every pet.
TEST_F(RecordsTest, StatusCutsNoLabelForAnyFavouriteInAnyLanguage) {
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));  // every script measured as the game draws it
    adult();
    std::vector<std::string> found, labels;
    gfx::fitEnable();
    // Layout messages are gathered in found instead of failing at once, so they can be filtered by
    // what they name.
    kalayout::enable(kalayout::Config{gfx::kStoreW, gfx::kStoreH, 2, 4, 6, 4,
                                      [&found](const std::string& m) { found.push_back(m); }});
    open(makeStatus());
    // Languages with an empty code are skipped; for the others the texts, the text shaper and the
    // name given to fit messages all switch together.
    for (const i18n::Language& lang : i18n::languages()) {
        if (lang.code.empty()) continue;
        i18n::setLanguage(lang.code);
        gfx::setTextLanguage(lang.code);
        gfx::gFitScreen = lang.code;
        for (const char* key : {"status.gender", "status.species", "status.trait", "status.favorite", "status.stage",
                                "status.age", "status.weight", "status.mistakes", "status.score"})
            labels.push_back(lang.code + " text \"" + i18n::T(key) + "\" ");
        // Five species times the six likes each gives thirty favourites per language; likesOf is
        // walked by pointer up to six entries past its start.
        for (int species = 0; species < 5; ++species)
            for (const char* const* food = core::likesOf(species); food != core::likesOf(species) + 6; ++food) {
                g.pet.favorite = *food;
                // The fit record is cleared before each frame so every verdict belongs to one
                // favourite.
                gfx::fitReset(d.canvas);
                d.frame({}, 0);
            }
    }
    // Fit checking and English are restored before judging, so the rest of the suite runs with the
    // usual settings.
    gfx::fitDisable();
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
    // Only messages naming one of the labels, or quoting a value with ` name "`, fail the test;
    // other layout messages are ignored.
    for (const std::string& f : found) {
        for (const std::string& label : labels)
            if (f.find(label) != std::string::npos) ADD_FAILURE() << f;
        if (f.find(" name \"") != std::string::npos) ADD_FAILURE() << f;  // nor a value
    }
}

TEST_F(RecordsTest, TimeLeftIsWholeHoursRoundedUp) {
    // Hours round up: 61 minutes become 2 h, 9 minutes 1 h, an exact hour stays 1 h and two days
    // show as 2 d 0 h.
    EXPECT_EQ(timeLeftText(61 * 60), "0 d 2 h");
    EXPECT_EQ(timeLeftText(3600), "0 d 1 h");
    EXPECT_EQ(timeLeftText(9 * 60), "0 d 1 h");
    EXPECT_EQ(timeLeftText(2 * 86400), "2 d 0 h");
}

TEST_F(RecordsTest, StatusEffectsButtonIsGoldOnlyForGarlicOrJuice) {
    adult();
    const int pw = gfx::textWidth("Skills") + 6, ew = gfx::textWidth("Effects") + 6;
    // The Skills button is its text plus half the width spare in 132 pixels, kept between 40 and
    // 92; with pw 40 and ew 46 that is 40 + 46 / 2 = 63.
    const int w = std::clamp(pw + std::max(0, 132 - pw - ew) / 2, 40, 92);
    open(makeStatus());
    // A pixel just inside the Effects button, which starts right after the Skills button at x 174
    // + w, taken before any timer runs.
    const uint32_t plain = d.canvas.get(174 + w + 3, 140);
    // A babysitter and single time leave the button plain but put a gold note on the note line.
    g.pet.sitterUntil = now + 3600;
    g.singleUntil = now + 3600;
    d.frame();
    EXPECT_EQ(d.canvas.get(174 + w + 3, 140), plain);
    EXPECT_FALSE(frontdrv::inkIn(d.canvas, 8, 157, 312, 168, kGold).empty());  // "Babysitter until ..."
    // Garlic turns the button gold, and after garlic ends a running juice does too.
    g.pet.garlicUntil = now + 3600;
    d.frame();
    EXPECT_NE(d.canvas.get(174 + w + 3, 140), plain);
    g.pet.garlicUntil = 0;
    g.pet.buff[4] = now + 100;
    d.frame();
    EXPECT_NE(d.canvas.get(174 + w + 3, 140), plain);
}

TEST_F(RecordsTest, StatusButtonsOpenSkillsAndEffects) {
    adult();
    const int pw = gfx::textWidth("Skills") + 6, ew = gfx::textWidth("Effects") + 6;
    const int w = std::clamp(pw + std::max(0, 132 - pw - ew) / 2, 40, 92);
    open(makeStatus());
    // x 175 falls at the left of the Skills button.
    d.click(175, 142);
    EXPECT_EQ(d.top(), "professions");
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "status");
    // x 174 + w + 5 falls inside the Effects button; the effects screen is pushed over status, not
    // in its place.
    d.click(174 + w + 5, 142);
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "status", "effects"}));
}

TEST(JuiceBottle, ColourOfItsKindClampedToTheSevenJuices) {
    gfx::Canvas c;
    // Each case is a kind and the body colour expected at (50, 47); -3 and 9 lie outside the seven
    // kinds and must draw with the colours of the nearest end.
    for (auto [kind, colour] : {std::pair{1, 0xff60a8e8u}, {-3, 0xfff0a040u}, {9, 0xffe05050u}}) {
        c.clear(0xffffffff);
        drawJuiceBottle(c, kind, 50, 50);
        EXPECT_EQ(c.get(50, 47), colour) << kind;
        // The cap at (50, 38) and the highlight at (48, 44) do not change with the kind.
        EXPECT_EQ(c.get(50, 38), 0xff9a5d3au) << kind;  // the cap
        EXPECT_EQ(c.get(48, 44), 0xfffff7e8u) << kind;  // the highlight
    }
}

// ---- Effects ------------------------------------------------------------

TEST_F(RecordsTest, EffectsWithoutAPetListOnlySingleTimeAndMoles) {
    // With no pet the juice and garlic timers are ignored; the single time and the moles, whose
    // work began ten minutes ago, still list.
    g.pet.buff[0] = now + 5000;
    g.pet.garlicUntil = now + 5000;
    g.singleUntil = now + 500;
    g.mineWork = now - 600;
    open(makeEffects());
    // Cards are 37 pixels apart: the moles at y 40, the single time at y 77 and a third card would
    // stand at y 114.
    EXPECT_TRUE(showsText(d.canvas, 32, 40, "Storeroom diggers", kInk));
    EXPECT_TRUE(showsText(d.canvas, 32, 77, "Single time", kInk));
    EXPECT_FALSE(showsText(d.canvas, 32, 114, "Juice: Fullness", kInk));
    // Nine minutes left: red; the moles' card has no End button.
    const std::string t = "0 d 1 h";
    // 500 seconds round up to one hour and show in red, right-aligned 4 pixels inside x 312.
    EXPECT_TRUE(showsText(d.canvas, 312 - 4 - gfx::textWidth(t), 77, t, 0xff9b2a35));
    // Fewer than five ink pixels where an End button would stand shows the moles' card has none.
    EXPECT_TRUE(frontdrv::inkIn(d.canvas, 256, 50, 308, 63, kInk).size() < 5);
}

TEST_F(RecordsTest, EffectsEndAsksFirstAndTheQuestionLastsThreeSeconds) {
    adult();
    g.pet.buff[2] = now + 7200;
    open(makeEffects());
    EXPECT_TRUE(showsText(d.canvas, 32, 40, "Juice: Mood", kInk));
    // A pixel of the End button before it is clicked, to tell when it changes to the question.
    const uint32_t plain = d.canvas.get(259, 58);
    d.click(280, 56);
    d.frame();
    EXPECT_NE(d.canvas.get(259, 58), plain);  // "Sure?" in gold
    // After 3.1 seconds the question has lapsed, so the next click only asks again and the juice
    // keeps running.
    d.wait(3.1);
    d.click(280, 56);  // too late: asks again
    EXPECT_EQ(g.pet.buff[2], now + 7200);
    // The confirming click ends the juice by setting its timer to now, saves, tells the toast and
    // plays one Back sound.
    d.click(280, 56);
    EXPECT_EQ(g.pet.buff[2], now);
    EXPECT_EQ(saved().pet.buff[2], now);
    EXPECT_EQ(d.app.toast, "Mood juice ended.");
    EXPECT_EQ(frontdrv::count(Sfx::Back), 1);
    d.frame();
    // With the only effect ended the list is empty and the centred message takes its place.
    EXPECT_TRUE(showsCentred(d.canvas, 160, 84, "Nothing is active right now.", 0xff6b6474));
}

TEST_F(RecordsTest, EffectsRightClickEndsAtOnceOrLeavesLikeEscape) {
    adult();
    g.singleUntil = now + 90000;
    g.pet.sitterUntil = now + 40000;
    // Six hundred seconds round up to one hour; the garlic card is third at y 114 because cards go
    // by time left, longest first: single 90000, sitter 40000, garlic 600.
    g.pet.garlicUntil = now + 600;  // ten minutes: violet
    open(makeEffects());
    const std::string t = "0 d 1 h";
    EXPECT_TRUE(showsText(d.canvas, 312 - 4 - gfx::textWidth(t), 114, t, 0xff6a4596));
    // A right click on a card that can end ends it at once, without the question, and the screen
    // stays.
    rightClick(100, 45);  // the single time comes first by time left
    EXPECT_EQ(g.singleUntil, now);
    EXPECT_EQ(d.top(), "effects");
    // The sitter's card cannot be ended, so the right click leaves the screen as Escape would,
    // back to the title.
    rightClick(100, 45);  // now the sitter's card: it cannot be ended
    EXPECT_EQ(g.pet.sitterUntil, now + 40000);
    EXPECT_EQ(d.top(), "title");
}

// The card calls a juice by its label; the line that tells it ended names
// it as a juice, in each language's own way, not as a second label.
TEST_F(RecordsTest, EffectsEndedJuiceIsNamedAsAJuice) {
    struct Case {
        const char* lang;
        const char* card;
        const char* toast;
    };
    const Case cases[] = {
        {"en", "Juice: Hydration", "Hydration juice ended."},
        {"de", "Saft: Flüssigkeit", "Vorbei: Saft für Flüssigkeit"},
        {"fr", "Jus : Hydratation", "Fin : jus « Hydratation »"},
        {"ru", "Сок: Питьё", "Закончилось: сок «Питьё»"},
        {"ja", "ジュース：水分", "水分ジュースが終了。"},
    };
    // The juice is set again in each language because the right click before ended it.
    adult();
    for (const Case& c : cases) {
        testsupport::useLanguage(c.lang);
        g.pet.buff[1] = now + 7200;
        open(makeEffects());
        EXPECT_TRUE(showsText(d.canvas, 32, 40, c.card, kInk)) << c.lang;
        rightClick(100, 45);
        EXPECT_EQ(g.pet.buff[1], now) << c.lang;
        EXPECT_EQ(d.app.toast, c.toast) << c.lang;
    }
    testsupport::useLanguage("en");
}

TEST_F(RecordsTest, EffectsSortByTimeOrByName) {
    adult();
    // By time the single time's two hours come before the juice's one; the click at (260, 25)
    // switches to name order and ticks once.
    g.pet.buff[0] = now + 3600;
    g.singleUntil = now + 7200;
    open(makeEffects());
    EXPECT_TRUE(showsText(d.canvas, 32, 40, "Single time", kInk));
    d.click(260, 25);
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 32, 40, "Juice: Fullness", kInk));
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 1);
}

// ---- Quests ------------------------------------------------------------

TEST_F(RecordsTest, QuestsEmptyListShowsTheTallyAndAllDone) {
    // An empty quest list, drawn at the fixture's clock.
    g.questAt = now;
    open(makeQuests());
    // The tally of handed-in to all quests is 0/0 at x 54.
    EXPECT_TRUE(showsText(d.canvas, 8 + 46, 165, "0/0", kInk));
    const std::string all = "All done! New tasks in 24 h.";
    // More than twenty cream pixels across the all-done line, centred on x 200, shows it is drawn.
    EXPECT_TRUE(frontdrv::inkIn(d.canvas, 200 - gfx::textWidth(all) / 2, 165, 200 + gfx::textWidth(all) / 2, 176,
                                kCream)
                    .size() > 20);
    // Fewer than forty ink pixels at the left of the bottom band shows there are no page arrows.
    EXPECT_TRUE(frontdrv::inkIn(d.canvas, 8, 162, 48, 176, kInk).size() < 40);  // no page buttons
}

TEST_F(RecordsTest, QuestsPageThroughSevenCards) {
    g.questAt = now;
    // Seven carrot quests asking for 1 to 7 carrots; the first page holds only six, so the seventh
    // is alone on page two.
    for (int i = 0; i < 7; ++i) g.quest.push_back({core::QuestKind::Gather, "carrot", i + 1, 10 * (i + 1), false});
    g.inv["carrot"] = 5000;
    open(makeQuests());
    // 5000 carrots held against one wanted shows as 999/1, in green.
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 27 + 22, "999/1", 0xff3e8a48));
    d.key(Key::Right);
    d.frame();
    // Page two shows the seventh card in the first place and nothing in the second column at x
    // 163.
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 22 + 3, "7x Carrot", kInk));
    EXPECT_FALSE(showsText(d.canvas, 163 + 34, 22 + 3, "1x Carrot", kInk));
    d.key(Key::Right);  // stays on the last page
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 22 + 3, "7x Carrot", kInk));
    // x 38, y 168 is the ">" arrow, which wraps from the last page to the first.
    d.click(38, 168);  // ">" wraps to the first page
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 22 + 3, "1x Carrot", kInk));
}

// A name too long for its card, even without its count (the progress line
// names that), slides until its end has been seen: the Kinyarwanda
// watermelon juice.
TEST_F(RecordsTest, QuestsLongNameSlidesToItsEnd) {
    testsupport::useLanguage("rw");
    g.questAt = now;
    // The Kinyarwanda watermelon juice name is wider than the card's 149 pixels less 38, so it
    // cannot stand whole.
    g.quest = {{core::QuestKind::Cook, "watermelon_juice", 2, 40, false}};
    open(makeQuests());
    const std::string name = i18n::T("item.watermelon_juice"), last = name.substr(name.rfind(' ') + 1);
    ASSERT_GT(gfx::textWidth(name), 149 - 38);
    // At first the name starts at its first word, left-aligned.
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 22 + 3, name.substr(0, name.find(' ')), kInk));
    bool end = false;
    // Up to thirty seconds in tenth-second frames, until the last word stands right-aligned 4
    // pixels inside the card's right edge.
    for (int i = 0; i < 300 && !end; ++i) {
        d.frame({}, 0.1);
        end = showsText(d.canvas, 8 + 149 - 4 - gfx::textWidth(last), 22 + 3, last, kInk);
    }
    EXPECT_TRUE(end) << last;
    testsupport::useLanguage("en");
}

TEST_F(RecordsTest, QuestsHandInPaysAndTheLastOneEarnsTheGoldChest) {
    g.questAt = now;
    // The carrot quest is ready with three carrots held against two wanted; the apple quest is
    // not.
    g.quest = {{core::QuestKind::Gather, "carrot", 2, 30, false}, {core::QuestKind::Gather, "apple", 1, 50, false}};
    g.inv["carrot"] = 3;
    open(makeQuests());
    // The hand-in button sits 30 pixels in from the first card's right edge.
    d.click(8 + 149 - 30, 22 + 30);  // the hand-in button of the ready carrot card
    EXPECT_EQ(g.coins, 30);
    // Handing in pays the reward and takes only the wanted count: 3 - 2 leaves 1 carrot.
    EXPECT_EQ(core::countOf(g.inv, "carrot"), 1);
    EXPECT_EQ(d.app.toast, "+30 coins!");
    EXPECT_EQ(frontdrv::count(Sfx::Coin), 1);
    // The last cue is a Pickup played after the coin sound, checked with the exact arguments it
    // carries.
    EXPECT_TRUE(frontdrv::heard().back() == (frontdrv::Cue{Sfx::Pickup, 1.2, 0.08}));
    EXPECT_EQ(saved().coins, 30);
    d.frame();
    // The handed-in card moves behind the open one, so the same spot now holds the apple card,
    // which pays nothing while not ready.
    d.click(8 + 149 - 30, 22 + 30);  // the open apple card now comes first, but is not ready
    EXPECT_EQ(g.coins, 30);
    // With the apple held the second quest is handed in; 30 + 50 makes 80 coins and the gold chest
    // counter rises to one.
    g.inv["apple"] = 1;
    d.frame();
    d.click(8 + 149 - 30, 22 + 30);
    EXPECT_EQ(g.coins, 80);
    EXPECT_EQ(d.app.toast, "All ten done! A gold chest is waiting on the porch.");
    EXPECT_EQ(g.goldchest, 1);
}

// ---- Wardrobe ------------------------------------------------------------

TEST_F(RecordsTest, WardrobeOpensOnTheFirstSlotWithPieces) {
    adult();
    open(makeDress());
    // With nothing owned the heading shows Top; owning a neck piece opens the wardrobe on Neck
    // instead.
    EXPECT_TRUE(showsText(d.canvas, 116, 46, "Top", kInk));
    g.wardrobe["scarf@2"] = 1;
    open(makeDress());
    EXPECT_TRUE(showsText(d.canvas, 116, 46, "Neck", kInk));
}

TEST_F(RecordsTest, WardrobeListsPlainThenWoolColoursWithCounts) {
    adult();
    // Map order would give "scarf" first; the cells must list the plain scarf before the colours
    // regardless.
    g.wardrobe = {{"scarf@1", 1}, {"scarf", 1}, {"scarf@4", 3}};
    open(makeDress());
    // The first cell shows a lone name at its middle, y 65; the second cell shows the plain
    // scarf's name at y 60 with the colour in violet below it.
    EXPECT_TRUE(showsText(d.canvas, 140, 58 + 7, "Scarf", kInk));
    EXPECT_TRUE(showsText(d.canvas, 240, 58 + 2, "Scarf", kInk));
    EXPECT_TRUE(showsText(d.canvas, 240, 58 + 12, "white", 0xff6a4596));
    // The second row's cell shows honey with its count, as three are owned.
    EXPECT_TRUE(showsText(d.canvas, 140, 83 + 12, "honey x3", 0xff6a4596));
}

TEST_F(RecordsTest, WardrobePutOnSwapsSavesAndHops) {
    adult();
    g.wardrobe = {{"scarf", 1}, {"scarf@1", 1}};
    // Wearing a honey-coloured scarf puts "Take off" in the first cell.
    g.pet.wear[1] = "scarf@3";
    open(makeDress());
    EXPECT_TRUE(showsText(d.canvas, 140, 58 + 7, "Take off", kInk));
    // Putting on the plain scarf returns the worn one to the wardrobe and takes the plain one out,
    // then saves.
    d.click(250, 70);  // the plain scarf
    EXPECT_EQ(g.pet.wear[1], "scarf");
    EXPECT_EQ(core::countOf(g.wardrobe, "scarf@3"), 1);
    EXPECT_EQ(core::countOf(g.wardrobe, "scarf"), 0);
    EXPECT_EQ(saved().pet.wear[1], "scarf");
    EXPECT_EQ(frontdrv::count(Sfx::Hello), 1);
    // Hello plays at once and the giggle is last, queued 0.15 seconds later.
    EXPECT_EQ(frontdrv::heard().back().sfx, Sfx::Giggle);
    EXPECT_EQ(frontdrv::heard().back().delay, 0.15);
    d.frame();
    // The first cell empties the slot, with a tick.
    d.click(150, 70);  // take off
    EXPECT_TRUE(g.pet.wear[1].empty());
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 1);
}

TEST_F(RecordsTest, WardrobePagesBadgesAndSlotKeys) {
    adult();
    int n = 0, heads = 0;
    // Two of every head piece from the cloth table plus two wool hat colours must fill at least
    // nine cells, more than one page.
    const core::ClothDef* rows = core::clothTable(&n);
    for (int r = 0; r < n; ++r)
        if (rows[r].slot == core::Slot::Head) g.wardrobe[rows[r].id] = 2, ++heads;
    g.wardrobe["hat_wool@1"] = 1;
    g.wardrobe["hat_wool@2"] = 1;
    ASSERT_GE(heads + 2, 9);  // two pages
    open(makeDress());
    // The badge box is at least 10 pixels wide and ends at x 141, so its text starts 2 pixels
    // inside its left edge.
    EXPECT_TRUE(showsText(d.canvas, 113 + 28 - std::max(10, gfx::textWidth("9+") + 4) + 2, 18, "9+", kCream));
    // The "<" arrow wraps from the first page to the last, which is not the Neck page.
    d.click(280, 168);  // "<" from the first page goes to the last
    d.frame();
    EXPECT_FALSE(showsText(d.canvas, 116, 46, "Neck", kInk));
    d.key(Key::Left);
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 116, 46, "Glasses", kInk));
    d.key(Key::Right);
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 116, 46, "Head", kInk));
}

// ---- Album ---------------------------------------------------------------

TEST_F(RecordsTest, AlbumCountsOnlyItsCellsAndNamesWhatIsPointedAt) {
    // With nothing found the bottom line counts zero of the 25 cells.
    open(makeAlbum());
    const std::string none = "0 of 25 found";
    EXPECT_TRUE(showsText(d.canvas, 160 - gfx::textWidth(none) / 2, 167, none, kCream));
    // Only kitten colour 4 is one of the 25 cells; kitten colour 7 and the wolf are outside them,
    // so the count becomes one.
    g.album = {"kitten:4", "kitten:7", "wolf:1"};
    // Cells are 57 pixels wide from x 22 and 28 tall from y 18; row 2 is the kitten and column 4
    // its rare colour.
    hover(22 + 57 * 4 + 5, 18 + 28 * 2 + 5);
    const std::string rare = "Rare! Kitten";
    EXPECT_TRUE(showsText(d.canvas, 160 - gfx::textWidth(rare) / 2, 167, rare, kCream));
    hover(22 + 57 * 3 + 5, 18 + 28 * 2 + 5);
    EXPECT_TRUE(showsText(d.canvas, 160 - gfx::textWidth("???") / 2, 167, "???", kCream));
    // The pointer off the grid brings the count back.
    hover(-1, -1);
    const std::string one = "1 of 25 found";
    EXPECT_TRUE(showsText(d.canvas, 160 - gfx::textWidth(one) / 2, 167, one, kCream));
}

TEST_F(RecordsTest, TitleCollectionButtonOpensTheAlbum) {
    // The title screen alone, so the click at (160, 120) can only land on its collection button.
    d.app.screens.clear();
    d.app.screens.push_back(makeTitle());
    d.frame();
    d.click(160, 120);
    EXPECT_EQ(d.top(), "album");
}

// ---- Skills --------------------------------------------------------------

TEST_F(RecordsTest, SkillsShowLevelsBarsAndStayWithinTheirScroll) {
    // Gardening at a million xp is at the top level with a full gold bar; a skill with no xp shows
    // an empty ink bar and 20 more to level 2.
    g.gardenXp = 1000000;
    g.auctionXp = 0;
    open(makeProfessions());
    EXPECT_TRUE(showsText(d.canvas, 154, 32, "Master!", 0xff6b6474));
    EXPECT_EQ(d.canvas.get(146, 35), kGold);  // a full bar
    EXPECT_TRUE(showsText(d.canvas, 154, 61, "20 more to level 2", 0xff6b6474));
    EXPECT_EQ(d.canvas.get(39, 64), kInk);  // an empty bar
    // Three Down keys scroll so Cooking heads the list; a wheel of 5 scrolls back to the top.
    for (int i = 0; i < 3; ++i) d.key(Key::Down);
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 38, 22, "Cooking", kInk));
    d.frame([](App& a) { a.wheel = 5; });
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 38, 22, "Gardening", kInk));
    // The "v" arrow at (304, 154) scrolls to the end, where Auctioneer is the last card at y 138;
    // "^" at (304, 25) goes back.
    d.click(304, 154);  // "v"
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 38, 22, "Cooking", kInk));
    EXPECT_TRUE(showsText(d.canvas, 38, 138, "Auctioneer", kInk));
    d.click(304, 25);  // "^"
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 38, 22, "Gardening", kInk));
}

TEST_F(RecordsTest, SkillsTipNamesThePlaceOfTheCardPointedAt) {
    open(makeProfessions());
    // The expected tip is fitted to 300 pixels as the screen fits it, then looked for centred on x
    // 160 at y 166.
    const auto tipAt = [&](const std::string& s) {
        const std::string t = ui::fitText(s, 300);
        return showsText(d.canvas, 160 - gfx::textWidth(t) / 2, 166, t, kCream);
    };
    hover(100, 30);
    EXPECT_TRUE(tipAt("Water beds, harvest, pick bushes"));
    // y 47 falls in the gap between the first two cards, so the general hint shows.
    hover(100, 47);  // between the first two cards
    EXPECT_TRUE(tipAt("Point at a skill: where to practise it"));
}

// ---- Screen switch --------------------------------------------------------

TEST_F(RecordsTest, ScreenSwitchWordsOfTheRecordScreens) {
    for (const char* word : {"quests", "status", "professions", "effects", "dress", "album"}) {
        SCOPED_TRACE(word);
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        // Each word pushes its screen over the title and nothing else.
        sw::pushScreens(d.app, word);
        EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", word}));
    }
}

}  // namespace

namespace {

// With the layout checker on, nothing of the record screens sticks out of
// its card or runs into a neighbour, in English or German.
// Italian and Dutch hand-in words are among the widest.
TEST_F(RecordsTest, TextsStayInTheirCardsInEnglishGermanItalianAndDutch) {
    std::vector<std::string> out;
    gfx::fitEnable();
    // A wide 1280 by 480 check area; every layout message is gathered and reported as a failure at
    // the end.
    kalayout::enable(kalayout::Config{1280, 480, 2, 4, 6, 4, [&out](const std::string& m) { out.push_back(m); }});
    adult();
    g.generation = 12;
    // Values chosen to make texts wide: long timers, a weight of 99, six-digit coins, a
    // twelve-piece count and a long item name.
    g.pet.buff[1] = now + 61 * 60;
    g.pet.buff[6] = now + 170000;
    g.pet.garlicUntil = now + 3000;
    g.pet.sitterUntil = now + 30000;
    g.pet.sick = true;
    g.pet.weight = 99;
    g.singleUntil = now + 86400;
    g.mineWork = now - 3600;
    g.questAt = now;
    g.quest = {{core::QuestKind::Gather, "sunflower_seeds", 12, 400, false},
               {core::QuestKind::Cook, "carrot_soup", 1, 90, false},
               {core::QuestKind::Produce, "hen_egg", 5, 25, true}};
    g.inv["sunflower_seeds"] = 50;
    g.coins = 123456;
    g.wardrobe = {{"scarf", 1}, {"scarf@1", 1}, {"scarf@3", 3}, {"raincoat", 12}};
    g.pet.wear[1] = "scarf@2";
    g.cookXp = 500;
    for (const char* lang : {"en", "de", "it", "nl"}) {
        i18n::setLanguage(lang);
        // Every record screen in every language, each fit check labelled "<screen>/<lang>" and
        // reset before its single frame.
        for (ScreenPtr (*make)() : {makeStatus, makeEffects, makeQuests, makeDress, makeAlbum, makeProfessions}) {
            open(make());
            gfx::gFitScreen = d.top() + "/" + lang;
            gfx::fitReset(d.canvas);
            d.frame();
        }
    }
    // Checking is switched off and the layout checker given an empty config before reporting, so
    // later tests run without it.
    gfx::gFitCheck = false;
    gfx::gInk = false;
    kalayout::enable(kalayout::Config{});
    for (const std::string& m : out) ADD_FAILURE() << m;
}

}  // namespace
