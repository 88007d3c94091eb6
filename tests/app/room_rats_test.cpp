// Rats in the rooms: patching holes, mucking out, cleaning droppings,
// emptying traps and freeing caged rats by tap; rats that run out of a hole
// and into a trap; the news of an absence; and the pictures of it all.
#include "garden_room_fixture.h"

#include <fstream>
#include <sstream>

#include "app/room/room_rats.h"
#include "core/rats.h"
#include "frame_driver.h"
#include "platform/log.h"
#include "support/bmp.h"
#include "support/tempdir.h"

using namespace app;
using gardenfix::GardenRoom;
using gardenfix::animal;
using gardenfix::piece;
using sound::Sfx;

namespace {

// Builds on GardenRoom and sends the log to a fresh file in a temporary folder for each test, so
// logged() only ever sees lines this test wrote; the helpers below enter a room and bring a rat
// out towards a trap.
struct RoomRats : GardenRoom {
    std::string logFile;

    void SetUp() override {
        GardenRoom::SetUp();
        logFile = testsupport::makeTempDir("ratlog") + "/kaTuftlet.log";
        loginit(logFile);
    }
    void TearDown() override {
        loginit("");
        GardenRoom::TearDown();
    }
    // Setting here and petRoom together puts the pet in the room on show; indexing house makes
    // sure the room has an entry, even an empty one, before the first frame draws it.
    void enter(const char* id) {
        game().here = game().petRoom = id;
        game().house[id];
        frame();
        holdPet(20);
        clearLog();
    }
    // Reads the whole file again on every call, so each check sees all lines written since the
    // last clearLog().
    std::string log() const {
        std::ifstream in(logFile);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The match needs the "[INFO] " prefix right before the text and a newline right after it, so
    // a line that only begins with the wanted text does not count.
    bool logged(const std::string& line) const { return log().find("[INFO] " + line + "\n") != std::string::npos; }
    Rats& rats() { return room->rats; }
    // Two rats in the house, a hole at 230 and a set trap at 120; a rat
    // comes out and heads for the trap.
    void ratHeadingForTrap() {
        enter("living");
        game().rats = 2;
        game().ratHole["living"] = {230};
        put(piece("rat_trap", 120, 146));
        ratForTrap();
    }
    // Lets a rat come out now, again and again until it heads for a trap
    // (each set trap is a coin toss of the room's generator).
    void ratForTrap() {
        // Each try empties runs and zeroes the timer so the next frame lets exactly one rat out; a
        // failed ASSERT here only leaves this helper, so the calling test goes on and its own
        // checks then fail.
        for (int k = 0; k < 100; ++k) {
            rats().runs.clear();
            rats().timer = 0;
            frame();
            ASSERT_EQ(rats().runs.size(), 1u);
            if (rats().runs[0].trap >= 0) return;
        }
        FAIL() << "no rat ever chose the trap";
    }
};

// ---- holes ----

TEST_F(RoomRats, TwoTapsWithinThreeSecondsPatchAHoleForTwentyFiveCoins) {
    // Thirty coins, so the first tap only arms hole 0 without charging or saving; the second tap,
    // 2.5 s later, is inside the window and pays: 30 - 25 = 5.
    enter("living");
    game().ratHole["living"] = {230};
    game().coins = 30;
    click(230, 113);
    EXPECT_EQ(app.toast, "A rat hole! Tap again: patch it for 25 coins.");
    EXPECT_TRUE(heard(Sfx::Tick));
    EXPECT_EQ(rats().holeArmed, 0);
    EXPECT_EQ(game().coins, 30);
    EXPECT_EQ(gardenfix::saves(), 0) << "arming saves nothing";
    clearLog();
    wait(2.5);
    click(230, 113);
    EXPECT_EQ(game().coins, 5);
    EXPECT_EQ(game().ratHole.count("living"), 0u) << "the room's entry goes with its last hole";
    EXPECT_EQ(app.toast, "Hole patched!");
    EXPECT_TRUE(heard(Sfx::Coin));
    EXPECT_TRUE(heard(Sfx::Tick, 1.0, 0.1));
    EXPECT_EQ(gardenfix::saves(), 1);
    EXPECT_TRUE(logged("rat hole patched"));
    // Disarmed again once the hole is gone.
    EXPECT_EQ(rats().holeArmed, -1);
}

// With holes at 100 and 230, tapping 230 arms index 1; 3.1 s lets the arming lapse, so that tap
// only arms again, and the third tap with 24 < 25 coins is turned down and leaves holes and coins
// alone.
TEST_F(RoomRats, ASecondTapAfterThreeSecondsOnlyArmsAgainAndTooFewCoinsPatchNothing) {
    enter("living");
    game().ratHole["living"] = {100, 230};
    game().coins = 24;
    click(230, 113);
    wait(3.1);
    EXPECT_EQ(rats().holeArmed, -1) << "the wait lapsed";
    click(230, 113);
    EXPECT_EQ(app.toast, "A rat hole! Tap again: patch it for 25 coins.");
    EXPECT_EQ(rats().holeArmed, 1);
    clearLog();
    click(230, 113);
    EXPECT_EQ(app.toast, "Patching costs 25 coins.");
    EXPECT_TRUE(heard(Sfx::Back));
    EXPECT_EQ(game().ratHole["living"], (std::vector<int>{100, 230}));
    EXPECT_EQ(game().coins, 24);
    EXPECT_EQ(gardenfix::saves(), 0);
}

// The bookshelf stands at the hole's own x, so the tap never reaches the hole and nothing is
// armed.
TEST_F(RoomRats, AHoleBehindAFloorPieceIsOutOfReach) {
    enter("living");
    game().ratHole["living"] = {230};
    game().coins = 30;
    put(piece("bookshelf", 230, 146));
    click(230, 113);
    EXPECT_EQ(rats().holeArmed, -1);
    EXPECT_NE(app.toast, "A rat hole! Tap again: patch it for 25 coins.");
}

// ---- barn dirt, droppings, traps and cages ----

TEST_F(RoomRats, MuckingOutTellsOnlyWhenTheLastSpotGoes) {
    // Two spots: the first tap sweeps quietly, the second clears the last one, drops the room's
    // entry and tells; each tap saves once, hence two saves.
    enter("barn_cows");
    game().barnDirt["barn_cows"] = {100, 200};
    click(100, 145);
    EXPECT_TRUE(app.toast.empty());
    EXPECT_TRUE(heard(Sfx::Sweep));
    EXPECT_EQ(game().barnDirt["barn_cows"], (std::vector<int>{200}));
    click(200, 145);
    EXPECT_EQ(app.toast, "Mucked out!");
    EXPECT_EQ(game().barnDirt.count("barn_cows"), 0u);
    EXPECT_EQ(gardenfix::saves(), 2);
}

// Each tap removes only the dropping under it, chosen by x, and the room's entry goes with the
// last one; one save per dropping.
TEST_F(RoomRats, ADroppingIsCleanedWhereItLies) {
    enter("kitchen");
    game().ratDrop["kitchen"] = {120, 191};  // lying 0 and 2 px lower
    click(191, 152);
    EXPECT_EQ(app.toast, "Yuck, rat droppings! Cleaned up.");
    EXPECT_TRUE(heard(Sfx::Sweep));
    EXPECT_EQ(game().ratDrop["kitchen"], (std::vector<int>{120}));
    click(120, 143);
    EXPECT_EQ(game().ratDrop.count("kitchen"), 0u);
    EXPECT_EQ(gardenfix::saves(), 2);
}

// State 1 marks a full trap; tapping it moves the rat to the cage (1 becomes 2) and sets the trap
// back to 0.
TEST_F(RoomRats, AFullTrapGivesItsRatIntoTheCage) {
    enter("living");
    core::Placed full = piece("rat_trap", 170, 146);
    full.state = 1;
    put(full);
    game().ratsCaged = 1;
    click(170, 138);
    EXPECT_EQ(game().ratsCaged, 2);
    EXPECT_EQ(pieces()[0].state, 0) << "set again";
    EXPECT_EQ(app.toast, "Rat caught! In the cage: 2. Set them free in the forest.");
    EXPECT_TRUE(heard(Sfx::Pickup));
    EXPECT_EQ(gardenfix::saves(), 1);
}

// Ten caged; tapping the cage at x 300 frees one, leaving 9, and starts a run leftwards past x
// -40. After 4.5 s that run is gone; the round trip through the living room runs a frame elsewhere
// before the last tap, which, with no rat caged, shows no toast.
TEST_F(RoomRats, AFreedRatRunsOffIntoTheForestAndEightCagesStay) {
    enter("forest");
    game().ratsCaged = 10;
    click(300, 140);  // the last cage
    EXPECT_EQ(game().ratsCaged, 9);
    EXPECT_EQ(app.toast, "Free! The rat runs into the forest.");
    EXPECT_TRUE(heard(Sfx::Success));
    EXPECT_TRUE(logged("released a rat in the forest, 9 still caged"));
    EXPECT_EQ(gardenfix::saves(), 1);
    ASSERT_EQ(rats().runs.size(), 1u);
    EXPECT_EQ(rats().runs[0].fromX, 300);
    EXPECT_LT(rats().runs[0].toX, -40);
    EXPECT_EQ(rats().runs[0].dir, -1);
    EXPECT_EQ(rats().holeArmed, -1);
    wait(4.5);
    EXPECT_TRUE(rats().runs.empty()) << "gone off the left edge";
    game().here = "living";
    frame();
    game().here = "forest";
    game().ratsCaged = 0;
    clearLog();
    click(300, 140);
    EXPECT_TRUE(app.toast.empty()) << "no cage is left to open";
}

// ---- the running rats ----

TEST_F(RoomRats, ARatWalkingIntoAnEmptyTrapIsCaughtWhileWatched) {
    // The run heads for the trap's x, 120; after 3 s it has arrived, the trap is full (state 1)
    // and the house is down from 2 rats to 1.
    ratHeadingForTrap();
    EXPECT_DOUBLE_EQ(rats().runs[0].toX, 120);
    EXPECT_TRUE(heard(Sfx::Tick));
    wait(3);
    EXPECT_TRUE(rats().runs.empty());
    EXPECT_EQ(pieces()[0].state, 1);
    EXPECT_EQ(game().rats, 1);
    EXPECT_TRUE(heard(Sfx::Clank, 1.4));
    EXPECT_TRUE(logged("a rat ran into the trap while the player watched"));
    EXPECT_GE(gardenfix::saves(), 1);
}

// The trap is made full before the rat gets there, so the run ends with no catch: still 2 rats and
// no clank.
TEST_F(RoomRats, ATrapFilledMeanwhileCatchesNothing) {
    ratHeadingForTrap();
    pieces()[0].state = 1;
    wait(3);
    EXPECT_EQ(game().rats, 2);
    EXPECT_FALSE(heardAny(Sfx::Clank));
}

// With no rats the room stays empty for 40 s even with the timer at 0; with one rat, leaving and
// coming back sets the timer to about 5 to 15 s, and the first rat comes out in that span,
// allowing 0.1 s of frame step at each end.
TEST_F(RoomRats, RatsComeOutOneAtATimeAndOnlyWhenTheHouseHasThem) {
    enter("living");
    game().ratHole["living"] = {230};
    game().rats = 0;
    rats().timer = 0;
    wait(40);
    EXPECT_TRUE(rats().runs.empty()) << "no rats, no runners";
    game().rats = 1;
    game().here = "kitchen";
    frame();
    game().here = "living";
    frame();
    EXPECT_GE(rats().timer, 5 - 0.1);
    EXPECT_LE(rats().timer, 15);
    double first = -1;
    for (double s = 0; s < 16 && first < 0; s += 0.1) {
        frame(0.1);
        if (!rats().runs.empty()) first = s;
        // Never more than one runner at a time.
        EXPECT_LE(rats().runs.size(), 1u);
    }
    EXPECT_GE(first, 4.8);
    EXPECT_LE(first, 15.1);
}

// Only the pet awake in the room shown is startled: scare above 0 and a whine.
TEST_F(RoomRats, OnlyAnAwakePetInTheRoomIsStartled) {
    struct Case {
        const char* name;
        const char* petRoom;
        bool asleep;
        bool startled;
    } cases[] = {{"awake here", "living", false, true}, {"asleep here", "living", true, false},
                 {"elsewhere", "kitchen", false, false}};
    // enter() leaves the rat state alone, so each case clears runs, seen, scare and timer itself;
    // stepRats is then called once at 0.01 s past now, enough for the zeroed timer to let one rat
    // out.
    for (const Case& c : cases) {
        enter("living");
        game().ratHole["living"] = {230};
        game().rats = 1;
        game().petRoom = c.petRoom;
        game().pet.asleep = c.asleep;
        rats().runs.clear();
        rats().seen = false;
        rats().scare = 0;
        rats().timer = 0;
        RoomServices s = room->services();
        stepRats(room->frame(app, game(), game().pet), s, room->rats, room->hand, app.t + 0.01);
        ASSERT_EQ(rats().runs.size(), 1u) << c.name;
        EXPECT_EQ(rats().scare > 0, c.startled) << c.name;
        EXPECT_EQ(heard(Sfx::Whine, 1.3), c.startled) << c.name;
    }
}

// ---- pictures ----

TEST_F(RoomRats, HolesDirtAndDroppingsAreDrawnWhereTheRulesPutThem) {
    // Drawn on a bare Game and Rats onto a 320-wide canvas cleared to 0, so each checked pixel can
    // only come from drawRats.
    core::Game g;
    g.here = "barn_cows";
    g.ratHole["barn_cows"] = {80};
    g.barnDirt["barn_cows"] = {160};
    g.ratDrop["barn_cows"] = {241};  // lying 2 px lower
    Rats r;
    gfx::Canvas c;
    c.w = 320;
    c.clear(0);
    drawRats(g, r, c, 0.25);
    EXPECT_EQ(c.get(80, 114), 0xff140e0cu) << "the hole's dark mouth";
    EXPECT_EQ(c.get(80, 109), 0xff3a2e28u) << "its rim";
    EXPECT_EQ(c.get(160, 146), 0xff7a5a34u) << "the dirt";
    EXPECT_EQ(c.get(163, 143), 0xffd8c070u) << "straw in it";
    EXPECT_EQ(c.get(238, 150), 0xff2e241eu) << "the left pellet";
    EXPECT_EQ(c.get(241, 149), 0xff2e241eu) << "the middle pellet, one higher";
    EXPECT_EQ(c.get(80, 92 + 6), 0u) << "no coin while no hole is armed";
}

// Pictures of the rats' rooms by day and by night, with a rat out.
TEST_F(RoomRats, Sheets) {
    // Pictures are written only when KT_SHEETS is set; the night pass moves the clock 11 hours on
    // and turns the light off.
    if (!std::getenv("KT_SHEETS")) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    for (const bool night : {false, true}) {
        app.clockOffset = night ? 11 * 3600 : 0;
        game().pet.lightOn = !night;
        const std::string when = night ? "night" : "day";
        enter("living");
        game().rats = 2;
        game().ratHole["living"] = {230, 90};
        game().ratDrop["living"] = {120, 191, 262};
        core::Placed full = piece("rat_trap", 60, 146);
        full.state = 1;
        put(full);
        put(piece("rat_trap", 170, 146));
        rats().timer = 0;
        frame();
        wait(0.6);
        sheet(("rats-living-" + when + ".bmp").c_str());
        click(230, 113);
        sheet(("rats-armed-" + when + ".bmp").c_str());
        enter("barn_hens");
        game().rats = 1;
        game().ratHole["barn_hens"] = {200};
        game().barnDirt["barn_hens"] = {60, 110, 160, 260};
        put(animal("chicken", 90));
        put(animal("rooster", 240));
        game().drop["barn_hens"] = {{"hen_egg", 140, 150}};
        rats().runs.clear();
        rats().timer = 0;
        frame();
        wait(1.2);
        sheet(("rats-barn-" + when + ".bmp").c_str());
        enter("forest");
        game().ratsCaged = 6;
        frame();
        click(264, 140);
        wait(0.5);
        sheet(("rats-forest-" + when + ".bmp").c_str());
        // Empties the maps and the house so the night pass starts from the same bare rooms as the
        // day pass.
        game().ratHole.clear();
        game().ratDrop.clear();
        game().barnDirt.clear();
        game().drop.clear();
        game().house.clear();
    }
}

}  // namespace

// ---- from the title, with the mouse alone ----

namespace {

// Counts BadNews sounds; SetUp resets it for each test, and the two position values are ignored.
int badNews = 0;
void countBadNews(int effect, double, double) { badNews += effect == static_cast<int>(Sfx::BadNews); }

// Plays from the title screen with a fresh store: a new egg named Mimi must lead to the room, and
// RoomServices' echo is pointed at countBadNews.
struct RatsEndToEnd : ::testing::Test {
    frontdrv::Driver d;

    void SetUp() override {
        testsupport::freshRun("rats-e2e");
        store::init();
        frontdrv::catchSounds();
        badNews = 0;
        app::RoomServices::echo = {countBadNews, nullptr};
        d.app.screens.push_back(makeTitle());
        d.frame();
        d.newEgg("Mimi");
        ASSERT_EQ(d.top(), "room");
        d.wait(1.0);
    }
    void TearDown() override {
        frontdrv::releaseSounds();
        testsupport::releaseCatchers();
    }
    core::Game& game() { return store::game(); }
};

// The room the game starts in must be one where rats live; two taps 1 s apart patch its hole: 40 -
// 25 = 15 coins.
TEST_F(RatsEndToEnd, TheHoleInTheRoomIsPatchedByTwoTaps) {
    ASSERT_TRUE(core::ratRoom(game().here));
    const std::string here = game().here;
    game().ratHole[here] = {250};
    game().coins = 40;
    d.frame();
    d.click(250, 112);
    EXPECT_EQ(d.app.toast, "A rat hole! Tap again: patch it for 25 coins.");
    d.wait(1);
    d.click(250, 112);
    EXPECT_EQ(game().coins, 15);
    EXPECT_EQ(game().ratHole.count(here), 0u);
    EXPECT_EQ(d.app.toast, "Hole patched!");
}

TEST_F(RatsEndToEnd, WhatTheRatsTookWhileAwayIsToldOnce) {
    // Three rats and plenty to gnaw; the rats' clock last ran three days ago,
    // so the next frame replays three nights.
    core::Game& g = game();
    g.rats = 3;
    g.seed = 7;
    g.inv["bread"] = 20;
    g.inv["carrot"] = 20;
    g.inv["hen_egg"] = 5;
    g.ratAt = d.app.now() - 3 * 86400;
    // The copy is taken before the live game's frame replays the nights, so catchUpRats on it with
    // the same seed and time gives the news the frame should tell.
    core::Game expected = g;
    core::catchUpRats(expected, d.app.now(), tzOffsetAt, true);
    const int* n = expected.ratNews;
    ASSERT_GT(n[0] + n[1] + n[2], 0) << "this seed's nights bring news";
    // Zero counts are left out and the order stays food, eggs, animals: news of {2, 0, 1} reads
    // "Rats were in the house! Food nibbled: 2. Animals taken: 1."
    std::string want = "Rats were in the house!";
    if (n[0] > 0) want += " Food nibbled: " + std::to_string(n[0]) + ".";
    if (n[1] > 0) want += " Eggs stolen: " + std::to_string(n[1]) + ".";
    if (n[2] > 0) want += " Animals taken: " + std::to_string(n[2]) + ".";
    d.frame();
    EXPECT_EQ(d.app.toast, want);
    EXPECT_EQ(badNews, 1);
    // Telling the news zeroes it in the live game, which is why six more seconds bring neither a
    // second toast nor a second BadNews.
    EXPECT_EQ(g.ratNews[0] + g.ratNews[1] + g.ratNews[2], 0);
    d.app.toast.clear();
    d.wait(6);
    EXPECT_EQ(badNews, 1) << "told once";
    EXPECT_TRUE(d.app.toast.empty());
}

}  // namespace
