// The trick engine: which values it plays, the sung tones, the test switch
// that forces a trick, and the pet drawn turned.
#include <gtest/gtest.h>

#include "room_fixture.h"
#include "trick_fixture.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "store/store.h"
#include "support/builders.h"

using Act = app::Act;
using T = app::Trick;

namespace {

using testsupport::piece;

// Shared fixture: part supplies the frame and services a trick step needs, parts is the playroom
// state under test, and the game lives in the store, so pieces() edits what store::game() holds.
struct RoomTricks : ::testing::Test {
    partfix::PartFrame part;
    trickfix::Playroom parts;

    // Gives the "living" room an empty piece list before each test, so pieces placed by one test
    // are not seen by the next.
    void SetUp() override { store::game().house["living"] = {}; }
    // Hands useSwitches an empty list after each test, replacing any TRICK switch a test set.
    void TearDown() override { testsupport::useSwitches(); }
    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }

    // Sets TRICK both in the switch list and in trickSwitch.words, because parts was built before
    // the switch existed; trickfix::force then reads it and starts whatever trick it names.
    void force(const char* value) {
        testsupport::useSwitches({{"TRICK", value}});
        parts.activity.trickSwitch.words = value;  // as the room reads it when it opens
        trickfix::force(part, parts);
    }
};

// Numbers that name no trick played here run nothing and report false. Tower runs one step of dt
// 0.1: time goes 0 to 0.1, timer 1 to 0.9, and squash 1 to exp(-0.6), a decay of exp(-6 dt).
TEST_F(RoomTricks, SurprisesAndUnknownValuesAreNotPlayedHere) {
    pieces() = {piece("blocks", 100, 150)};
    // Builds one crit for the blocks piece, so piece index 0 exists for the runs below.
    syncCritters(parts.animals, game());
    for (int v : {0, 34, 38, 42, 55, 58, 71, 200}) {
        parts.activity.trick = static_cast<T>(v);
        EXPECT_FALSE(trickfix::run(part, parts, 0.1, 0)) << v;
    }
    parts.activity.trick = T::Tower;
    parts.activity.run.time = 0;
    parts.activity.run.timer = 1;
    parts.activity.run.squash = 1;
    EXPECT_TRUE(trickfix::run(part, parts, 0.1, 0));
    EXPECT_DOUBLE_EQ(parts.activity.run.time, 0.1);
    EXPECT_DOUBLE_EQ(parts.activity.run.timer, 0.9);
    EXPECT_NEAR(parts.activity.run.squash, std::exp(-0.6), 1e-12);
    // Index 5 points past the single piece, so the step reports false even for a trick it plays.
    EXPECT_FALSE(trickfix::run(part, parts, 0.1, 5));  // no such piece
}

// Two hundred draws must hit each of the six values at least once and nothing else; the comparison
// is on exact doubles, so each tone must come out exactly as listed.
TEST_F(RoomTricks, TonesAreTheSixSungSteps) {
    const std::set<double> tones = {1.0, 1.125, 1.25, 1.5, 1.6875, 2.0};
    std::set<double> seen;
    app::RoomServices s = part.services();
    for (int i = 0; i < 200; ++i) seen.insert(app::randomTone(s));
    EXPECT_EQ(seen, tones);
}

// While the pet is an egg the switch stays unread; once a child, the first force reads it and sets
// Spin. Clearing forcedTrick and forcing again leaves None, so a Playroom reads the switch once.
TEST_F(RoomTricks, TheSwitchIsReadOnceAndNeverForAnEgg) {
    pet().stage = core::Stage::Egg;
    force("spin");
    EXPECT_FALSE(parts.activity.trickSwitch.read);
    pet().stage = core::Stage::Child;
    trickfix::force(part, parts);
    EXPECT_TRUE(parts.activity.trickSwitch.read);
    EXPECT_EQ(parts.activity.forcedTrick, T::Spin);
    parts.activity.forcedTrick = T::None;
    trickfix::force(part, parts);
    EXPECT_EQ(parts.activity.forcedTrick, T::None);
}

// Each forced trick with no matching piece in the room adds exactly one: with the pet at 160 it
// lands at x 200, y 150, and the pet steps to 170. A value such as "tower:rings" names the piece
// after the colon.
TEST_F(RoomTricks, ForcedTricksBringTheirPiece) {
    struct Case {
        const char* value;
        T trick;
        const char* id;  // the piece played with
        Act act;
    };
    const Case cases[] = {
        {"spin", T::Spin, "cat", Act::Animal},        {"kick", T::Kick, "ball", Act::Ball},
        {"lid", T::Lid, "toybox", Act::Play},         {"castle", T::Castle, "sandbox", Act::Play},
        {"bounce", T::Bounce, "trampoline", Act::Play}, {"row", T::Row, "rower", Act::Play},
        {"trumpet", T::Trumpet, "trumpet", Act::Play}, {"sit", T::Sit, "sofa", Act::Play},
        {"picnic", T::Picnic, "dining_table", Act::Play}, {"mount", T::Mount, "dog", Act::Animal},
        {"dollrock", T::Dollrock, "doll", Act::Play}, {"tower:rings", T::Tower, "rings", Act::Play},
    };
    for (const Case& c : cases) {
        // startGame replaces the stored game, so SetUp runs again to give "living" its empty list
        // before the piece is added.
        roomfix::startGame();  // a fresh game for each case
        SetUp();
        testsupport::useSwitches({{"TRICK", c.value}});
        // A new Playroom per case starts with the switch unread; reusing parts would skip the read
        // after the first case.
        trickfix::Playroom r;
        r.activity.trickSwitch.words = c.value;  // as a room made now reads it
        r.walk.petX = 160;
        trickfix::force(part, r);
        EXPECT_EQ(r.activity.forcedTrick, c.trick) << c.value;
        ASSERT_EQ(pieces().size(), 1u) << c.value;
        EXPECT_EQ(pieces()[0].id, c.id);
        EXPECT_EQ(pieces()[0].x, 200);  // 40 px right of the pet
        EXPECT_EQ(pieces()[0].y, 150);
        EXPECT_EQ(r.walk.petX, 170);  // 30 px toward the middle
        EXPECT_EQ(r.activity.act, c.act) << c.value;
        // One crit per placed piece: the live list follows the single added piece.
        EXPECT_EQ(r.animals.crits.size(), 1u);
    }
}

// With no hoop, shoot adds two pieces: with the pet at 220 the hoop goes 70 px right (290) and the
// ball 40 px right (260), hoop listed first; chooseTrick on that ball then finds the hoop and
// picks Shoot.
TEST_F(RoomTricks, ShootAddsAHoopWhenThereIsNone) {
    parts.walk.petX = 220;
    force("shoot");
    ASSERT_EQ(pieces().size(), 2u);
    EXPECT_EQ(pieces()[0].id, "hoop");
    EXPECT_EQ(pieces()[0].x, 290);
    EXPECT_EQ(pieces()[1].id, "ball");
    EXPECT_EQ(pieces()[1].x, 260);
    EXPECT_EQ(parts.activity.act, Act::Ball);
    app::RoomServices s = part.services();
    EXPECT_EQ(app::chooseTrick(part.frame(), s, parts.activity, pieces()[1]), T::Shoot);
}

// A swing already in the room is reused: no piece is added, the pet is set 30 px right of it (60
// to 90), and actPiece points at its existing index 0.
TEST_F(RoomTricks, ExistingPiecesAreUsedWhereTheyStand) {
    pieces() = {piece("swing", 60, 150)};
    force("swing");
    EXPECT_EQ(pieces().size(), 1u);
    EXPECT_EQ(parts.walk.petX, 90);
    EXPECT_EQ(parts.activity.act, Act::Play);
    EXPECT_EQ(parts.activity.actPiece, 0u);
}

// Each value here leaves the room idle and adds no piece: names that are not played tricks, a
// known trick with an unknown piece after the colon, and the empty string.
TEST_F(RoomTricks, SwitchValuesThatStartNothing) {
    for (const char* value : {"sing", "potty", "nosuchtrick", "spin:nosuchpiece", ""}) {
        testsupport::useSwitches({{"TRICK", value}});
        trickfix::Playroom r;
        r.activity.trickSwitch.words = value;  // as a room made now reads it
        trickfix::force(part, r);
        EXPECT_EQ(r.activity.act, Act::None) << value;
        EXPECT_TRUE(pieces().empty()) << value;
    }
    // A forced surprise starts at once and is not kept for later activities.
    force("roll");
    EXPECT_EQ(parts.activity.act, Act::Surprise);
    EXPECT_EQ(parts.activity.trick, T::Roll);
    EXPECT_EQ(parts.activity.forcedTrick, T::None);
}

// The opaque pixels of a canvas region.
std::set<std::pair<int, int>> inkOf(const gfx::Canvas& c) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (c.get(x, y) != 0xff000000u) s.insert({x, y});
    return s;
}

TEST_F(RoomTricks, TurnedByNothingThePetKeepsItsShapeAndGround) {
    gfx::TuftletPose pose{};
    pose.stage = 4;
    pose.mood = 1;
    pose.noShadow = true;
    gfx::Canvas plain, turned;
    plain.clear(0xff000000);
    turned.clear(0xff000000);
    // plain is drawn with noShadow set, so both pictures hold body ink only.
    gfx::drawTuftlet(plain, 100, 146, pose);
    pose.noShadow = false;  // the turned drawing drops the shadow itself
    app::drawTurned(parts.drawing, turned, pose, 100, 146, 0.0);
    const auto a = inkOf(plain), b = inkOf(turned);
    ASSERT_FALSE(a.empty());
    // The same silhouette, at most a pixel apart.
    bool match = false;
    // Tries all nine offsets from -1 to 1 on each axis and stops at the first that makes the
    // shifted plain ink equal the turned ink.
    for (int dy = -1; dy <= 1 && !match; ++dy)
        for (int dx = -1; dx <= 1 && !match; ++dx) {
            std::set<std::pair<int, int>> shifted;
            for (auto [x, y] : a) shifted.insert({x + dx, y + dy});
            match = shifted == b;
        }
    EXPECT_TRUE(match);

    // Turned a quarter, it lies wider than tall and still rests on the ground.
    turned.clear(0xff000000);
    app::drawTurned(parts.drawing, turned, pose, 100, 146, 1.5707963);
    // Start values lie outside the canvas so the first ink pixel sets every bound.
    int x0 = 999, x1 = -1, y0 = 999, y1 = -1;
    for (auto [x, y] : inkOf(turned)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    EXPECT_GT(x1 - x0, y1 - y0);
    EXPECT_NEAR(y1, 146, 1) << x0 << " " << x1 << " " << y0 << " " << y1;
}

}  // namespace
