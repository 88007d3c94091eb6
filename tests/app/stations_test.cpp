// The crafting stations (stove, loom, workbench): recipe cards, the timing
// game driven frame by frame, the outcome and what is saved.
// With KT_SHEETS set, the pictures are written there for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/room/room.h"
#include "app/room/room_taps.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/crafting.h"
#include "core/game.h"
#include "core/items.h"
#include "core/pantry.h"
#include "core/recipes.h"
#include "core/skill.h"
#include "frame_driver.h"
#include "room_fixture.h"
#include "screen_fixture.h"
#include "tap_fixture.h"
#include "gfx/fitcheck.h"
#include "gfx/kalayoutcheck.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/tempdir.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsCentred;
using frontdrv::showsText;
using sound::Sfx;

namespace {

// Exact pixel values the checks compare against: the first is the colour of the level heading, the
// second that of the bottom line, and the third is what zoneCentre looks for on the bar.
constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kCream = 0xfffff7e8;
constexpr uint32_t kGold = 0xfff7d154;

// The helpers share assumptions about how the stations draw: where the card grid sits, which pixel
// row crosses the bar, and that the marker starts each run at the left end moving right.
struct StationsTest : ScreenFixture {
    // The first card of the list (lowest level, catalogue order) and its grid.
    static const core::Recipe& first(const std::vector<core::Recipe>& rows) {
        // min_element keeps the earliest of equal minima, so among the lowest-level recipes the
        // first in catalogue order wins; rows must not be empty.
        return *std::min_element(rows.begin(), rows.end(),
                                 [](const core::Recipe& a, const core::Recipe& b) { return a.level < b.level; });
    }
    void give(const core::Recipe& r) {
        // Counts are set, not added, to exactly what the recipe takes, so starting a run leaves
        // zero of each; tests call give again before a second run.
        for (const auto& [item, units] : r.ingredients) g.inv[item] = units;
    }
    // Recomputed from d.canvas on every call, so it follows a changed canvas width.
    ui::Grid grid() const { return ui::grid(d.canvas, 33, 3, 38, 3, 150, 2, 4); }
    void clickFirstCard() {
        const ui::Grid gr = grid();
        // The mouse moves in a frame of its own before the click, 40 px right of and 10 px below
        // the grid's top left, inside the first card.
        hover(gr.x + 40, gr.y + 10);
        d.click(gr.x + 40, gr.y + 10);
        // A zero-length frame redraws after the click without moving the marker.
        d.frame({}, 0);
    }
    // Seconds a marker at pos moving in dir needs to reach target (level 1:
    // one bar per second), bouncing at the ends; pos and dir follow.
    static double reach(double& pos, double& dir, double target) {
        // Example: dir 1, pos 0.8, target 0.3 gives (1 − 0.8) + (1 − 0.3) = 0.9 s and dir −1; dir
        // −1, pos 0.4, target 0.6 gives 0.4 + 0.6 = 1.0 s and dir 1. Only one bounce is modelled,
        // so target must lie in [0, 1].
        double t = 0;
        if (dir > 0)
            t = target >= pos ? target - pos : (1 - pos) + (1 - target);
        else
            t = target <= pos ? pos - target : pos + target;
        // Reaching a target behind the marker takes one bounce, which leaves the marker heading
        // the other way.
        if (dir > 0 && target < pos) dir = -1;
        else if (dir < 0 && target > pos) dir = 1;
        // The next call starts from here, because the marker stands still during the pause after a
        // press.
        pos = target;
        return t;
    }
    // Centre of the yellow perfect zone on the bar, as a fraction of the bar.
    double zoneCentre() const {
        int lo = -1, hi = -1;
        // Row 160 from x 50 to 269 is taken to cross the bar, which starts at x 50 and is 220 px
        // wide.
        for (int x = 50; x < 270; ++x)
            if (d.canvas.get(x, 160) == kGold) {
                if (lo < 0) lo = x;
                hi = x;
            }
        // Returns −1 when no gold pixel is found. Example: gold from x 160 to 181 gives (160 + 181
        // + 1) / 2 = 171, and (171 − 50) / 220 = 0.55; the +1 centres the inclusive run.
        return lo < 0 ? -1 : ((lo + hi + 1) / 2.0 - 50) / 220;
    }
    // Three presses in the middle of the zone; the marker at level 1 to 10
    // crosses in sweep seconds.
    void perfectRun(double sweep) {
        double pos = 0, dir = 1;
        for (int i = 0; i < 3; ++i) {
            // reach gives seconds at one bar per second; multiplying by sweep gives the frame
            // length at the station's speed.
            pressAfter(reach(pos, dir, zoneCentre()) * sweep);
            // 0.71 s outlasts the pause after a press; the zero-length frame that follows draws
            // the new zone before zoneCentre reads it.
            d.frame({}, 0.71);
            d.frame({}, 0);
        }
    }
    // One frame of the given length with the space bar pressed in it.
    void pressAfter(double dt) {
        // The key and the time step share one frame.
        d.frame([](App& a) { a.keys.push_back(Key::Space); }, dt);
    }
};

TEST_F(StationsTest, Sheets) {
    // The test writes files only, so without the folder it has nothing to do.
    if (!std::getenv("KT_SHEETS")) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    g.cookXp = 300;
    g.inv["carrot"] = 150;
    g.inv["water"] = 1;
    g.inv["flour"] = 5;
    g.inv["blackberry"] = 2;
    open(makeKitchen());
    sheet("kitchen_list");
    const core::Recipe& r = first(core::recipes());
    give(r);
    clickFirstCard();
    // Running 0.3 s into the game moves the marker away from its start before the picture.
    d.frame({}, 0.3);
    sheet("kitchen_game");
    // Back in the middle of a run abandons it and shows the failed outcome; Enter returns to the
    // list.
    d.key(Key::Back);
    sheet("kitchen_burnt");
    d.key(Key::Enter);
    give(r);
    clickFirstCard();
    // The sweep must match the marker's speed for the experience set above, or the presses miss
    // the zone.
    perfectRun(core::cookSweep(6));
    sheet("kitchen_done");
    g.tailorXp = 900;
    g.inv["angora_wool"] = 4;
    open(makeLoom());
    sheet("loom_list");
    give(first(core::tailorRecipes()));
    clickFirstCard();
    // One press, then the pause, then a further stretch, so the loom picture shows a run already
    // under way.
    pressAfter(0.2);
    d.frame({}, 0.8);
    d.frame({}, 0.3);
    sheet("loom_game");
    d.key(Key::Back);
    sheet("loom_tangled");
    d.key(Key::Enter);
    give(first(core::tailorRecipes()));
    clickFirstCard();
    perfectRun(core::cookSweep(10));
    sheet("loom_done");
    g.carpentryXp = 900;
    open(makeWorkbench());
    sheet("workbench_list");
    give(first(core::carpentryRecipes()));
    clickFirstCard();
    d.frame({}, 0.25);
    sheet("workbench_game");
    d.key(Key::Back);
    sheet("workbench_broken");
    d.key(Key::Enter);
    give(first(core::carpentryRecipes()));
    clickFirstCard();
    perfectRun(core::cookSweep(10));
    sheet("workbench_done");
    // A wider canvas gives the kitchen list's wide layout.
    d.canvas.w = 640;
    open(makeKitchen());
    sheet("kitchen_wide");
}

TEST_F(StationsTest, AbandonedRunLosesTheIngredientsAndEarnsThreePoints) {
    const core::Recipe& r = first(core::recipes());
    give(r);
    open(makeKitchen());
    // ownsSides tells the two states apart: true on the recipe list, false in the timing game.
    EXPECT_TRUE(d.app.top()->ownsSides());
    clickFirstCard();
    EXPECT_EQ(frontdrv::count(Sfx::Click), 1);
    for (const auto& [item, units] : r.ingredients) {
        // Starting a run takes the ingredients at once, both in the live game and in the save
        // file.
        EXPECT_EQ(core::countOf(g.inv, item), 0) << item;
        EXPECT_EQ(core::countOf(saved().inv, item), 0) << item;
    }
    EXPECT_FALSE(d.app.top()->ownsSides());  // the timing game
    d.frame({}, 0.1);
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "kitchen");
    // Even an abandoned run earns 3 points, and they are saved.
    EXPECT_EQ(g.cookXp, 3);
    EXPECT_EQ(saved().cookXp, 3);
    EXPECT_EQ(frontdrv::count(Sfx::Lose), 1);
    EXPECT_TRUE(showsCentred(d.canvas, 160, 150, "+3 points", 0xff6a4596));
    // Enter leaves the outcome for the list, and Back from the list returns to the title
    // underneath.
    d.key(Key::Enter);
    EXPECT_TRUE(d.app.top()->ownsSides());  // back at the list
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "title");
}

TEST_F(StationsTest, PressesAreJudgedAgainstTheZoneAndThreeFinishTheRun) {
    const core::Recipe& r = first(core::recipes());
    give(r);
    open(makeKitchen());
    clickFirstCard();
    double pos = 0, dir = 1;
    // Clears the card click so the sound counts below cover only presses.
    frontdrv::heard().clear();
    pressAfter(reach(pos, dir, zoneCentre()));
    EXPECT_EQ(frontdrv::count(Sfx::Correct), 1);
    // Presses and Back during the pause count for nothing.
    pressAfter(0.1);
    d.key(Key::Back);
    // After the first press exactly one judging sound is heard, so the press and Back during the
    // pause were ignored.
    EXPECT_EQ(frontdrv::count(Sfx::Correct) + frontdrv::count(Sfx::Miss) + frontdrv::count(Sfx::Bump), 1);
    d.frame({}, 0.6);  // pause over: a new zone, the marker stands where it was
    d.frame({}, 0);
    const double c = zoneCentre();
    // Aims at the end of the bar away from the zone, assuming the zone never reaches that end.
    pressAfter(reach(pos, dir, c > 0.5 ? 0.02 : 0.98));
    EXPECT_EQ(frontdrv::count(Sfx::Miss), 1);
    d.frame({}, 0.71);
    d.frame({}, 0);
    // The third press goes in right away; the run ends only once the pause after it is over: 0.01
    // + 0.5 s is still inside it, and 0.3 s more is past it.
    pressAfter(0.01);
    d.frame({}, 0.5);
    EXPECT_FALSE(d.app.top()->ownsSides());  // still within the last pause
    EXPECT_EQ(g.cookXp, 0);
    d.frame({}, 0.3);
    EXPECT_EQ(frontdrv::count(Sfx::Lose), 1);  // a miss always fails
    EXPECT_EQ(g.cookXp, 3);
    EXPECT_EQ(core::countOf(g.inv, r.product), 0);
    EXPECT_TRUE(showsCentred(d.canvas, 160, 150, "+3 points", 0xff6a4596));
}

TEST_F(StationsTest, ThreePerfectPressesCookAnExtraUnit) {
    const core::Recipe& r = first(core::recipes());
    give(r);
    open(makeKitchen());
    clickFirstCard();
    double pos = 0, dir = 1;
    for (int i = 0; i < 3; ++i) {
        pressAfter(reach(pos, dir, zoneCentre()));
        d.frame({}, 0.71);  // the pause; then a new zone
        d.frame({}, 0);
    }
    EXPECT_EQ(frontdrv::count(Sfx::Correct), 3);
    EXPECT_EQ(frontdrv::count(Sfx::Win), 1);
    // A perfect run earns 19 points against 3 for a failed or abandoned one, and the product gets
    // one unit beyond r.count.
    EXPECT_EQ(g.cookXp, 19);
    EXPECT_EQ(core::countOf(g.inv, r.product), r.count + 1);
    EXPECT_EQ(core::countOf(saved().inv, r.product), r.count + 1);
    EXPECT_TRUE(showsCentred(d.canvas, 160, 150, "+19 points", 0xff6a4596));
}

TEST_F(StationsTest, LevelUpPlaysSuccessLaterAndSaysTheNewLevel) {
    // One point short of level 2, so the 3 points of an abandoned run cross it.
    g.tailorXp = core::xpForLevel(2) - 1;
    const core::Recipe& r = first(core::tailorRecipes());
    give(r);
    open(makeLoom());
    clickFirstCard();
    d.frame({}, 0.1);
    d.key(Key::Back);
    EXPECT_EQ(d.app.toast, "Tailoring: level 2!");
    bool later = false;
    // Compares the delay exactly: the success sound must be queued 0.6 s after the abandon.
    for (const frontdrv::Cue& cue : frontdrv::heard()) later |= cue.sfx == Sfx::Success && cue.delay == 0.6;
    EXPECT_TRUE(later);
}

TEST_F(StationsTest, CardsShowHoldingsLocksAndTheBottomLine) {
    g.inv["carrot"] = 150;
    open(makeKitchen());
    const ui::Grid gr = grid();
    // The default canvas fits two columns.
    EXPECT_EQ(gr.cols, 2);
    EXPECT_TRUE(showsText(d.canvas, 10, 21, "Cooking level 1", kInk));
    // No card hovered: the hint.
    const std::string hint = i18n::T("kitchen.hint");
    // The grid's right edge; the bottom line is centred between gr.x + 44 and this edge at y 165
    // and cut to that width by fitText.
    const int right = gr.x + gr.cols * gr.cellW + (gr.cols - 1) * gr.gapX;
    const std::string shown = ui::fitText(hint, right - (gr.x + 44));
    EXPECT_TRUE(showsText(d.canvas, (gr.x + 44 + right) / 2 - gfx::textWidth(shown) / 2, 165, shown, kCream));
    // The last page holds locked recipes: hovering them changes nothing.
    for (int i = 0; i < 30; ++i) d.key(Key::Right);
    hover(gr.x + 40, gr.y + 10);
    EXPECT_EQ(d.app.hover, 0);
    std::vector<core::Recipe> rows = core::recipes();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const core::Recipe& a, const core::Recipe& b) { return a.level < b.level; });
    // Six cards a page: 108 recipes give (108 − 1) / 6 = 17, and the page's first card is
    // rows[102].
    const int lastPage = (static_cast<int>(rows.size()) - 1) / 6;
    EXPECT_EQ(lastPage, 17);
    const std::string from = "From level " + std::to_string(rows[lastPage * 6].level);
    EXPECT_TRUE(showsText(d.canvas, gr.x + 30, gr.y + 15, from, 0xff9b2a35));
    d.frame({}, 0);
    // The hint is still shown after a redraw, because hovering a locked card counts as no hover.
    EXPECT_TRUE(showsText(d.canvas, (gr.x + 44 + right) / 2 - gfx::textWidth(shown) / 2, 165, shown, kCream));
    // A makeable first card: the hand and the list of what it takes.
    for (int i = 0; i < 30; ++i) d.key(Key::Left);
    give(first(core::recipes()));
    hover(gr.x + 40, gr.y + 10);
    // hover becomes 1 only when the hovered card can be made.
    EXPECT_EQ(d.app.hover, 1);
}

TEST_F(StationsTest, MissingIngredientsBuzzAndTakeNothing) {
    const core::Recipe& r = first(core::recipes());
    give(r);
    // One unit short of the first ingredient.
    g.inv[r.ingredients[0].first] -= 1;
    open(makeKitchen());
    clickFirstCard();
    EXPECT_EQ(frontdrv::count(Sfx::Buzz), 1);
    EXPECT_EQ(d.app.toast, i18n::T("kitchen.missing"));
    EXPECT_TRUE(d.app.top()->ownsSides());
    // Nothing is taken: the count is still one below the recipe's need.
    EXPECT_EQ(core::countOf(g.inv, r.ingredients[0].first), r.ingredients[0].second - 1);
}

TEST_F(StationsTest, AFullPantryRefusesTheDishAndTakesNothing) {
    const core::Recipe& r = first(core::recipes());
    // Plenty of every ingredient, so only a lack of storage room can refuse the dish.
    for (const auto& [item, units] : r.ingredients) g.inv[item] = 150;
    for (const core::Recipe& other : core::recipes()) {
        if (core::storageFree(g) <= 0) break;
        // One unit of every other product until storage is full; r's own product is skipped. The
        // std::string makes this a text comparison.
        if (other.product != std::string(r.product)) g.inv[other.product] += 1;
    }
    // These asserts stop the test if the loop could not fill the storage.
    ASSERT_FALSE(core::roomForDish(g, r));
    ASSERT_TRUE(core::hasIngredients(g, r));
    open(makeKitchen());
    clickFirstCard();
    EXPECT_EQ(frontdrv::count(Sfx::Buzz), 1);
    EXPECT_EQ(d.app.toast, i18n::T("pantry.full"));
    EXPECT_TRUE(d.app.top()->ownsSides());
    for (const auto& [item, units] : r.ingredients) EXPECT_EQ(core::countOf(g.inv, item), 150);
}

TEST_F(StationsTest, ACardShortOfSomethingListsItButShowsNoHand) {
    const core::Recipe& r = first(core::recipes());
    give(r);
    g.inv[r.ingredients[0].first] -= 1;
    open(makeKitchen());
    const ui::Grid gr = grid();
    hover(gr.x + 40, gr.y + 10);
    // A short card shows no hand (hover stays 0), yet the bottom line still lists what it takes.
    EXPECT_EQ(d.app.hover, 0);
    std::string list;
    for (const auto& [item, need] : r.ingredients)
        list += (list.empty() ? "" : ", ") + std::to_string(need) + "x " + i18n::T(("item." + std::string(item)).c_str());
    const int right = gr.x + gr.cols * gr.cellW + (gr.cols - 1) * gr.gapX;
    EXPECT_TRUE(showsText(d.canvas, (gr.x + 44 + right) / 2 - gfx::textWidth(list) / 2, 165, list, kCream));
}

TEST_F(StationsTest, ScreenSwitchPutsTheStationsOnTheStack) {
    for (const auto& [word, want] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"kitchen", {"title", "room", "kitchen"}},
             {"loom", {"title", "room", "loom"}},
             {"workbench", {"title", "workbench"}}}) {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        // The kitchen and the loom are stacked over the room, the workbench straight over the
        // title.
        sw::pushScreens(d.app, word);
        EXPECT_EQ(d.stack(), want) << word;
    }
}

// With the layout checker on, no text of a station's list, game or outcome
// runs out of its card or into a neighbour, in English or German.
TEST_F(StationsTest, TextsStayInTheirCardsInEnglishAndGerman) {
    // Checker messages are collected and each becomes a failure at the end, so one run reports
    // every overflow.
    std::vector<std::string> out;
    gfx::fitEnable();
    kalayout::enable(kalayout::Config{1280, 480, 2, 4, 6, 4, [&out](const std::string& m) { out.push_back(m); }});
    // High experience and 150 of every ingredient so each list shows its cards unlocked where
    // levels allow and makeable.
    g.cookXp = g.tailorXp = g.carpentryXp = 900;
    for (const auto& rows : {core::recipes(), core::tailorRecipes(), core::carpentryRecipes()})
        for (const core::Recipe& r : rows)
            for (const auto& [item, units] : r.ingredients) g.inv[item] = 150;
    for (const char* lang : {"en", "de"}) {
        i18n::setLanguage(lang);
        for (ScreenPtr (*make)() : {makeKitchen, makeLoom, makeWorkbench, makeJuiceBar}) {
            open(make());
            for (int page = 0; page < 18; ++page) {
                // Each checker message is labelled with the screen, language and page.
                gfx::gFitScreen = d.top() + "/" + lang + "/" + std::to_string(page);
                gfx::fitReset(d.canvas);
                d.frame();
                d.key(Key::Right);
            }
            // The juice bar is checked page by page only; no run is started there.
            if (d.top() == "juicebar") continue;
            give(first(d.top() == "kitchen" ? core::recipes()
                                             : d.top() == "loom" ? core::tailorRecipes() : core::carpentryRecipes()));
            // Eighteen presses lead back to the first page for clickFirstCard.
            for (int page = 0; page < 18; ++page) d.key(Key::Left);
            clickFirstCard();
            gfx::gFitScreen = d.top() + "/" + lang + "/game";
            gfx::fitReset(d.canvas);
            d.frame();
            perfectRun(core::cookSweep(10));
            gfx::gFitScreen = d.top() + "/" + lang + "/done";
            gfx::fitReset(d.canvas);
            d.frame();
        }
    }
    // Resetting the checker globals lets later tests in the process draw without the checks.
    gfx::gFitCheck = false;
    gfx::gInk = false;
    kalayout::enable(kalayout::Config{});
    for (const std::string& m : out) ADD_FAILURE() << m;
}

}  // namespace


namespace {

// A tap on a station standing in the room opens its screen.
TEST(StationTaps, TheRoomOpensTheStationTapped) {
    for (const char* id : {"stove", "loom", "workbench"}) {
        // The game is reset for each station.
        roomfix::startGame();
        App app{1'780'000'000};
        Room room;
        core::Game& game = store::game();
        core::Placed p;
        p.id = id;
        p.x = 60;
        p.y = 140;
        // The station alone in the living room, at (60, 140); the tap at (60, 130) lands 10 px
        // above that point.
        game.house["living"] = {p};
        game.here = "living";
        syncCritters(room.animals, game);
        app.mouseX = 60;
        app.mouseY = 130;
        // pressed and clicked set together make a one-frame tap.
        app.pressed = app.clicked = true;
        EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game, game.pet), room));
        ASSERT_EQ(app.pending.size(), 1u) << id;
        // Exactly one screen waits to open: the stove opens "kitchen", the others the screen named
        // by their id.
        EXPECT_STREQ(app.pending[0]->name(), std::string(id) == "stove" ? "kitchen" : id);
    }
}

}  // namespace
