// The pet's own activities: what it chooses when idle, the walk to a piece,
// watching, looking and sniffing, one trick per visit, the trick table, the
// playground mishap and the small shared steps (walking, the jump curve).
#include <gtest/gtest.h>

#include "part_frame.h"
#include "room_fixture.h"
#include "tap_fixture.h"
#include "trick_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/room/room_taps.h"
#include "app/room/room_trick_scene.h"
#include "app/video.h"
#include "core/decor.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"

using app::Room;
using Act = app::Room::Act;
using T = app::Room::Trick;
using sound::Sfx;
using app::PottyState;
using app::Reaction;

namespace {

using testsupport::piece;

// Function-local statics so the captureless lambdas set up below can reach them; heard keeps each
// sound id played, saves counts save calls.
std::vector<int>& heard() {
    static std::vector<int> h;
    return h;
}
int& saves() {
    static int n = 0;
    return n;
}

// The pet's activity on its own: a fresh game with its frame and services,
// and the parts an activity reads and moves.
struct RoomActivity : ::testing::Test, trickfix::Playroom {
    partfix::PartFrame part;
    app::App& app = part.app;

    // Both records are cleared and the room's sound and save hooks pointed at them; TearDown
    // empties the hooks so they do not outlast the test.
    void SetUp() override {
        heard().clear();
        saves() = 0;
        app::RoomServices::echo.sfx = [](int e, double, double) { heard().push_back(e); };
        app::RoomServices::echo.saved = [](bool) { ++saves(); };
    }
    void TearDown() override { app::RoomServices::echo = {}; }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    // The pieces of the room being shown, which the activity reads and the tests change under it.
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }
    void furnish(std::vector<core::Placed> list) {
        pieces() = std::move(list);
        // The critters are rebuilt from the new pieces, so animals.crits follows what is placed.
        syncCritters(animals, game());
    }
    int count(Sfx s) const { return static_cast<int>(std::count(heard().begin(), heard().end(), static_cast<int>(s))); }

    // The activity's steps, each handed the frame, the services and its parts.
    bool choose() {
        app::RoomServices s = part.services();
        // Returns whether an activity was picked.
        return app::chooseActivity(part.frame(), s, activity, animals, partner, signs, hand);
    }
    void start(Act act, size_t index) {
        app::startActivity(part.frame(), activity, animals, partner, signs, hand, act, index);
    }
    // Returns false when the step drops the activity, as the drop tests check.
    bool step(double dt) {
        app::RoomServices s = part.services();
        return app::updateActivity(part.frame(), s, {activity, walk, animals, part.fx}, {visit, partner, hand}, play,
                                   drawing, climate, dt);
    }
    T trickFor(const core::Placed& piece) {
        app::RoomServices s = part.services();
        return app::chooseTrick(part.frame(), s, activity, piece);
    }
    void setUpTrick(T trick, size_t index) {
        app::RoomServices s = part.services();
        app::setUpTrick(part.frame(), s, activity, walk, animals, climate, trick, index);
    }
    void mishap(T ended) {
        app::RoomServices s = part.services();
        app::playgroundMishap(part.frame(), s, {activity, walk, animals, part.fx}, partner, ended);
    }

    // A room clock at which the idle choice draws an r in [lo, hi).
    double clockWithR(double lo, double hi, double from = 1.0) {
        // From t = 1 the draw is 0.326; for [0.35, 0.6) the next clock, 1.013, gives 0.382 and is
        // returned; each step moves r by about 0.056, so a range narrower than that may be skipped
        // over.
        for (double t = from;; t += 0.013) {
            const double r = std::fmod(0.6180339 * t * 7, 1.0);
            if (r >= lo && r < hi) return t;
        }
    }
    // Runs the activity until it ends or the time is up; returns the seconds.
    double runActivity(double limit, double dt = 1.0 / 30) {
        // A result below the limit means the activity ended; otherwise it may pass the limit by
        // less than one step.
        double s = 0;
        while (activity.act != Act::None && s < limit) {
            step(dt);
            s += dt;
        }
        return s;
    }
};

// ---- choosing ----

TEST_F(RoomActivity, NothingToChooseInAnEmptyRoomButATeenWishes) {
    // An empty room gives the child nothing to choose and no wish.
    furnish({});
    EXPECT_FALSE(choose());
    EXPECT_TRUE(app.toast.empty());  // a child wishes nothing

    pet().stage = core::Stage::Teen;
    part.t = 10;
    // A teen wishes aloud, naming the pet in the toast with one babble, and the next wish is set
    // 300 to 600 seconds after the clock of 10.
    EXPECT_FALSE(choose());
    EXPECT_NE(app.toast.find("Pip"), std::string::npos);
    EXPECT_FALSE(app.toast.empty());
    EXPECT_EQ(count(Sfx::Babble), 1);
    EXPECT_GE(signs.wishAt, 310);
    EXPECT_LT(signs.wishAt, 610);
    app.toast.clear();
    part.t = signs.wishAt - 1;
    EXPECT_FALSE(choose());
    EXPECT_TRUE(app.toast.empty());  // not before its time

    // With everything on the wish list at hand nothing is wished.
    game().house["bathroom"] = {piece("toilet", 100, 140)};
    furnish({piece("bike", 40, 150), piece("console", 80, 150), piece("easel", 120, 150),
             piece("keyboard", 160, 150), piece("tv", 200, 150, 1), piece("treadmill", 250, 150)});
    pet().energy = 10;  // too tired to play with any of it
    part.t = signs.wishAt + 1;
    EXPECT_FALSE(choose());
    EXPECT_TRUE(app.toast.empty());
}

TEST_F(RoomActivity, NoChoiceAsleepInEditModeOrElsewhere) {
    // A bored pet with a toy is stopped by sleep, by edit mode and by being in another room; back
    // in the living room it plays.
    furnish({piece("blocks", 200, 150)});
    pet().fun = 10;
    pet().asleep = true;
    EXPECT_FALSE(choose());
    pet().asleep = false;
    hand.editMode = true;
    EXPECT_FALSE(choose());
    hand.editMode = false;
    game().petRoom = "kitchen";
    EXPECT_FALSE(choose());
    game().petRoom = "living";
    EXPECT_TRUE(choose());
    EXPECT_EQ(activity.act, Act::Play);
}

TEST_F(RoomActivity, PlayWhenBoredVisitsOnlyOnAModestDraw) {
    // At fun 30 the toy is chosen at every clock tried.
    furnish({piece("blocks", 200, 150), piece("sofa", 60, 146)});
    pet().fun = 30;
    for (double t : {1.0, 2.5, 7.7, 13.1}) {
        activity.act = Act::None;
        part.t = t;
        EXPECT_TRUE(choose());
        EXPECT_EQ(activity.act, Act::Play);
        EXPECT_EQ(activity.actPiece, 0u) << t;  // always the toy
    }
    // At fun 80 a draw in [0.35, 0.6) visits the sofa and a draw of 0.6 or more chooses nothing.
    pet().fun = 80;
    activity.act = Act::None;
    part.t = clockWithR(0.35, 0.6);
    EXPECT_TRUE(choose());
    EXPECT_EQ(activity.actPiece, 1u);  // the sofa
    activity.act = Act::None;
    part.t = clockWithR(0.6, 1.0);
    EXPECT_FALSE(choose());
    EXPECT_EQ(activity.act, Act::None);
}

TEST_F(RoomActivity, TiredPetsPickSeatsFourTimesAsOften) {
    furnish({piece("sofa", 60, 146), piece("window", 200, 30)});
    pet().fun = 80;
    for (double energy : {80.0, 30.0}) {
        pet().energy = energy;
        double t = 1.0;
        for (int n = 0; n < 12; ++n) {
            t = clockWithR(0.35, 0.6, t + 0.5);
            part.t = t;
            activity.act = Act::None;
            ASSERT_TRUE(choose());
            // The expected pick follows k, the whole part of 977 t mod 1000: at t = 1.013, 977 t
            // is 989.701, so k is 989; it is odd and 989 mod 5 is 4, so the window wins at either
            // energy.
            const auto k = static_cast<unsigned>(std::fmod(977 * t, 1000.0));
            // Below energy 40 the sofa wins four k-values in five, otherwise one in two; the sofa
            // means Play, the window Look.
            const bool sofa = energy < 40 ? k % 5 < 4 : k % 2 == 0;
            EXPECT_EQ(activity.actPiece, sofa ? 0u : 1u) << energy << " " << t;
            EXPECT_EQ(activity.act, sofa ? Act::Play : Act::Look);
        }
    }
}

TEST_F(RoomActivity, ASickPetSitsLooksAndSniffsButDoesNotPlay) {
    // A sick pet skips the blocks, the tv and the table and sniffs the plant, the fourth piece.
    furnish({piece("blocks", 200, 150), piece("tv", 120, 146), piece("dining_table", 250, 146),
             piece("plant", 40, 146)});
    pet().sick = true;
    pet().fun = 10;
    part.t = clockWithR(0.0, 0.35);
    EXPECT_TRUE(choose());
    EXPECT_EQ(activity.act, Act::Sniff);
    EXPECT_EQ(activity.actPiece, 3u);
}

TEST_F(RoomActivity, ShelfToysAndSwitchedOffTvsAreNotChosen) {
    // The blocks at y 100 stand on a shelf and the tv as placed here is not chosen, so nothing is.
    furnish({piece("blocks", 200, 100), piece("tv", 120, 146, 1)});
    pet().fun = 10;
    EXPECT_FALSE(choose());
    // Once the player carries the blocks they count despite the shelf.
    hand.carried = 0;  // in the player's hand it counts
    EXPECT_TRUE(choose());
    EXPECT_EQ(activity.actPiece, 0u);
}

// ---- starting ----

TEST_F(RoomActivity, StartsAreRefusedForBadIndicesShelvesAndAnotherRoom) {
    furnish({piece("blocks", 200, 100), piece("sofa", 60, 146)});
    // Index 7 is past the two pieces and refused.
    start(Act::Play, 7);
    EXPECT_EQ(activity.act, Act::None);
    start(Act::Play, 0);  // up on a shelf
    EXPECT_EQ(activity.act, Act::None);
    // Looking at a shelf piece is allowed even though playing with it is not.
    start(Act::Look, 0);  // looking at it is fine
    EXPECT_EQ(activity.act, Act::Look);
    game().petRoom = "kitchen";
    activity.act = Act::None;
    // With the pet in the kitchen a start in the room shown is refused.
    start(Act::Play, 1);
    EXPECT_EQ(activity.act, Act::None);
}

TEST_F(RoomActivity, AStartStopsTheTrickAndThePottySurprise) {
    furnish({piece("blocks", 200, 150), piece("sofa", 60, 146)});
    activity.trick = T::Spin;
    activity.run.hop = 5;
    signs.pottyState = PottyState::AtToilet;
    // Starting clears any trick, hop and potty surprise, records the piece's id, marks the walk
    // unfinished and allows three kicks.
    start(Act::Play, 1);
    EXPECT_EQ(activity.trick, T::None);
    EXPECT_EQ(activity.run.hop, 0);
    EXPECT_EQ(signs.pottyState, PottyState::None);
    EXPECT_EQ(activity.actPieceId, "sofa");
    EXPECT_FALSE(activity.actArrived);
    EXPECT_EQ(activity.kicksLeft, 3);
}

TEST_F(RoomActivity, TappedFurnitureSendsThePetOver) {
    struct Case {
        const char* id;
        int state;
        bool asleep;
        Act act;
    };
    // Each case is a piece, its state, whether the pet sleeps and the activity the tap should
    // start.
    const Case cases[] = {
        // A tap switches the tv first: the pet watches only when it came on.
        {"plant", 0, false, Act::Sniff}, {"sofa", 0, false, Act::Play}, {"tv", 1, false, Act::Tv},
        {"tv", 0, false, Act::None},     {"aquarium", 0, false, Act::Look}, {"bookshelf", 0, false, Act::None},
        {"plant", 0, true, Act::None},
    };
    for (const Case& c : cases) {
        Room r;
        // A fresh room per case so no activity carries over.
        pieces() = {piece(c.id, 60, 150, c.state)};
        syncCritters(r.animals, game());
        pet().asleep = c.asleep;
        const core::DecorDef* def = core::findDecor(c.id);
        ASSERT_NE(def, nullptr) << c.id;
        app.mouseX = 60;
        // The pointer is at the piece's middle: x 60 and half its height above its base at y 150.
        app.mouseY = 150 - def->height / 2;
        app.pressed = app.clicked = true;
        roomfix::dispatchTap(r.frame(app, game(), pet()), r);
        // Clears the press before the next case taps.
        app.beginFrame();
        EXPECT_EQ(r.activity.act, c.act) << c.id << " " << c.state << c.asleep;
    }
}

// ---- running ----

TEST_F(RoomActivity, WalksBesideTheToyPlaysOneTrickAndMovesOn) {
    furnish({piece("blocks", 220, 150)});
    walk.petX = 100;
    start(Act::Play, 0);
    const core::DecorDef* def = core::findDecor("blocks");
    // The pet stops beside the blocks, half their width plus 7 pixels left of their centre: a
    // 20-pixel piece puts it at 203.
    const double goal = 220 - (def->width * 0.5 + 7);
    step(0.1);
    EXPECT_TRUE(walk.walking);
    // At 15 pixels a second a tenth of a second moves the pet 1.5 pixels, from 100 to 101.5.
    EXPECT_NEAR(walk.petX, 101.5, 1e-9);  // 15 px/s
    while (!activity.actArrived && activity.actWalk < 30) step(0.1);
    EXPECT_NEAR(walk.petX, goal, 1.5);
    EXPECT_FALSE(walk.facingLeft);
    const double arrivedAt = walk.petX;  // a dance sways the pet from its first frame
    step(0.1);
    // A child at the blocks: tower, binky or dance.
    EXPECT_TRUE(activity.trick == T::Tower || activity.trick == T::Binky || activity.trick == T::Dance);
    EXPECT_EQ(activity.lastTrick["blocks"], activity.trick);
    EXPECT_EQ(activity.run.dir, 1);
    // The trick's run starts from where the pet arrived, facing right.
    EXPECT_EQ(activity.run.fromX, arrivedAt);
    // Up to 20 seconds; ending earlier means the single trick finished the visit.
    const double lasted = runActivity(20);
    EXPECT_LT(lasted, 20);
    EXPECT_EQ(activity.trick, T::None);
    // After the visit the pet idles 1.5 to 4 seconds and stands where it is.
    EXPECT_GE(walk.idleTimer, 1.5);
    EXPECT_LT(walk.idleTimer, 4.0);
    EXPECT_EQ(walk.targetX, walk.petX);
}

TEST_F(RoomActivity, WallPiecesAreLookedAtFromStraightBelow) {
    // The window hangs at y 30, so the pet goes straight below it, x 240.
    furnish({piece("window", 240, 30), piece("aquarium", 60, 150)});
    walk.petX = 100;
    start(Act::Look, 0);
    while (!activity.actArrived) step(0.1);
    EXPECT_NEAR(walk.petX, 240, 1.5);
    // Looking at the window ends within 3.7 seconds.
    EXPECT_LT(runActivity(10), 3.7);

    start(Act::Look, 1);
    while (!activity.actArrived) step(0.1);
    part.fx.particles.clear();
    runActivity(10, 0.05);
    int bubbles = 0;
    for (const app::Particle& p : part.fx.particles) bubbles += p.kind == app::PartKind::Bubble;
    // At least four bubbles rise from the aquarium during the look.
    EXPECT_GE(bubbles, 4);  // one every 0.7 s for 3.5 s
}

TEST_F(RoomActivity, SniffingSneezesOnce) {
    furnish({piece("plant", 60, 146)});
    start(Act::Sniff, 0);
    while (!activity.actArrived) step(0.1);
    const double lasted = runActivity(10, 0.05);
    // A sniff lasts about 3.25 seconds at twentieth-second steps, with one sneeze.
    EXPECT_NEAR(lasted, 3.25, 0.06);
    EXPECT_EQ(count(Sfx::Sneeze), 1);
}

TEST_F(RoomActivity, TelevisionGivesThePlayCreditAndOneGiggle) {
    furnish({piece("tv", 280, 146)});
    pet().fun = 50;
    pet().ageSec = 5000;
    // A last room play long ago, so the visit earns play credit.
    pet().lastRoomPlay = -1e9;
    walk.petX = 60;
    start(Act::Tv, 0);
    while (!activity.actArrived) step(0.1);
    // Coming from x 60 the pet stops left of the tv at 280.
    EXPECT_LT(walk.petX, 280);  // beside it, on the side it came from
    const double lasted = runActivity(10, 0.05);
    EXPECT_NEAR(lasted, 6.05, 0.06);
    EXPECT_EQ(count(Sfx::Giggle), 1);
    // The watch raises fun and saves once.
    EXPECT_GT(pet().fun, 50);
    EXPECT_EQ(saves(), 1);
}

TEST_F(RoomActivity, ARollingBallIsChasedUntilItSlows) {
    furnish({piece("ball", 100, 150)});
    // x 109 is the stopping point right of a ball at 100.
    walk.petX = 109;  // already at the stopping point right of the ball
    start(Act::Ball, 0);
    animals.crits[0].x = 100;
    // At 40 pixels a second the pet keeps chasing; at 20 it arrives, facing the ball on its left.
    animals.crits[0].vx = 40;
    step(0.1);
    EXPECT_FALSE(activity.actArrived);
    animals.crits[0].vx = 20;
    step(0.1);
    EXPECT_TRUE(activity.actArrived);
    EXPECT_TRUE(walk.facingLeft);
}

TEST_F(RoomActivity, DroppedWhenThePieceChangesOrTheWalkTakesTooLong) {
    furnish({piece("blocks", 220, 150)});
    start(Act::Play, 0);
    // A different id at the same index drops the activity.
    pieces()[0].id = "rings";
    EXPECT_FALSE(step(0.1));
    EXPECT_EQ(activity.act, Act::None);

    pieces()[0].id = "blocks";
    start(Act::Play, 0);
    // 29.95 seconds of walking plus a tenth passes the 30-second limit.
    activity.actWalk = 29.95;
    EXPECT_FALSE(step(0.1));
    EXPECT_EQ(activity.act, Act::None);

    start(Act::Play, 0);
    // Falling asleep drops the activity too.
    pet().asleep = true;
    EXPECT_FALSE(step(0.1));
}

// ---- tricks ----

TEST_F(RoomActivity, TrickTableByPieceAndStage) {
    using S = core::Stage;
    struct Case {
        const char* id;
        S stage;
        bool hoop;
        std::vector<T> list;
    };
    // Repeats in a list weight the draw; with a hoop the ball list gains three shots ahead of the
    // usual kicks and spin.
    const Case cases[] = {
        {"ball", S::Baby, false, {T::Kick, T::Kick, T::Spin}},
        {"ball", S::Baby, true, {T::Shoot, T::Shoot, T::Shoot, T::Kick, T::Kick, T::Spin}},
        {"ball", S::Senior, false, {T::Kick, T::Kick, T::Dribble, T::Dribble, T::Spin}},
        {"sofa", S::Adult, false, {T::Sit}},
        {"dining_table", S::Child, false, {T::Picnic}},
        {"swing", S::Baby, false, {T::Swing, T::Swing, T::Swing, T::Swing}},
        {"doll", S::Senior, false, {T::Dolldance, T::Dolldance, T::Dolldance, T::Dollrock, T::Dollrock, T::Dollrock,
                                    T::Dance}},
        {"sandbox", S::Child, false, {T::Dig, T::Dig, T::Castle, T::Castle, T::Castle, T::Binky, T::Dance}},
        {"treadmill", S::Adult, false, {T::Treadmill}},  // a gym piece never dances
        {"trumpet", S::Baby, false, std::vector<T>(8, T::Trumpet)},
        {"toybox", S::Baby, false, {T::Rummage, T::Rummage, T::Treasure, T::Treasure, T::Music, T::Music}},
        {"bunny", S::Baby, false, {T::Nuzzle, T::Spin, T::Flop, T::Copycat, T::Copycat}},
        {"pony_black", S::Child, false, {T::Nuzzle, T::Spin, T::Flop, T::Binky, T::Dance, T::Mount, T::Mount, T::Mount}},
        {"cat", S::Baby, false, {T::Nuzzle, T::Spin, T::Flop, T::Mount, T::Pounce, T::Pounce, T::Duet, T::Duet,
                                 T::Copycat, T::Copycat}},
    };
    for (const Case& c : cases) {
        app::TrickList list;
        app::trickCandidates(c.id, c.stage, c.hoop, list);
        // The candidates come back as items with a count n.
        EXPECT_EQ(std::vector<T>(list.items, list.items + list.n), c.list) << c.id << static_cast<int>(c.stage);
    }
}

TEST_F(RoomActivity, TheLastTrickIsNotRepeatedUnlessItIsAll) {
    pet().stage = core::Stage::Baby;
    const core::Placed ball = piece("ball", 100, 150);
    for (int i = 0; i < 20; ++i) {
        // The baby's ball list is Kick, Kick, Spin; leaving out the last trick leaves only Spin
        // after a kick and only Kick after a spin.
        activity.lastTrick["ball"] = T::Kick;
        EXPECT_EQ(trickFor(ball), T::Spin);
        activity.lastTrick["ball"] = T::Spin;
        EXPECT_EQ(trickFor(ball), T::Kick);
    }
    const core::Placed sofa = piece("sofa", 60, 146);
    // The sofa offers only Sit, so it repeats.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(trickFor(sofa), T::Sit);

    pet().stage = core::Stage::Child;
    const core::Placed box = piece("toybox", 60, 146);
    // The child's toybox has three different tricks, so forty draws in a row never repeat.
    T last = trickFor(box);
    for (int i = 0; i < 40; ++i) {
        const T next = trickFor(box);
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST_F(RoomActivity, TheHoopShotAndForcedTricksAreNotRemembered) {
    furnish({piece("ball", 100, 150), piece("hoop", 250, 140)});
    // shootNext gives one shot and clears itself; neither the shot nor the forced juggle is
    // written to the last-trick record.
    activity.shootNext = true;
    EXPECT_EQ(trickFor(pieces()[0]), T::Shoot);
    EXPECT_FALSE(activity.shootNext);
    EXPECT_EQ(activity.lastTrick.count("ball"), 0u);
    activity.forcedTrick = T::Juggle;
    EXPECT_EQ(trickFor(pieces()[0]), T::Juggle);
    EXPECT_EQ(activity.lastTrick.count("ball"), 0u);
}

TEST_F(RoomActivity, StoppingATrickLetsHeldPiecesGo) {
    furnish({piece("ball", 100, 150), piece("bike", 200, 150)});
    activity.trick = T::Juggle;
    // A held ball mid-air, a tilted bike, a partner on the seesaw and a tilted run.
    animals.crits[0].held = animals.crits[0].inTrick = true;
    animals.crits[0].z = 20;
    animals.crits[0].vz = 50;
    animals.crits[1].angle = 0.7;
    partner.onSeesaw = true;
    partner.seesawHop = 4;
    activity.run.tilt = 0.3;
    activity.act = Act::Play;
    app::stopTrick(store::game(), animals, activity, partner);
    EXPECT_EQ(activity.trick, T::None);
    // stopTrick lets every critter go and zeroes their fall speed and angle, the seesaw and the
    // tilt, leaving the activity as it was.
    EXPECT_EQ(activity.act, Act::Play);  // the activity is the caller's
    for (const Room::Crit& c : animals.crits) {
        EXPECT_FALSE(c.held);
        EXPECT_FALSE(c.inTrick);
    }
    EXPECT_EQ(animals.crits[0].vz, 0);
    EXPECT_EQ(animals.crits[1].angle, 0);
    EXPECT_FALSE(partner.onSeesaw);
    EXPECT_EQ(partner.seesawHop, 0);
    EXPECT_EQ(activity.run.tilt, 0);
}

TEST_F(RoomActivity, PlayingOutdoorsAndInSandDirtiesThePet) {
    struct Case {
        const char* room;
        const char* id;
        int weather;
        double loss;  // hygiene lost, balanced trait
    };
    // Hygiene lost at a spin: nothing indoors in weather 0, 3 in the garden, 8 in the garden in
    // weather 2 and 10 in an indoor sandbox.
    const Case cases[] = {{"living", "blocks", 2, 0}, {"garden", "blocks", 0, 3}, {"garden", "blocks", 2, 8},
                          {"living", "sandbox", 0, 10}};
    for (const Case& c : cases) {
        game().here = game().petRoom = c.room;
        furnish({piece(c.id, 200, 150)});
        pet().hygiene = 80;
        // At fun 99 no play credit is due, so any save comes from the dirt alone.
        pet().fun = 99;  // content: no play credit to save
        climate.kind = c.weather;
        saves() = 0;
        setUpTrick(T::Spin, 0);
        EXPECT_NEAR(80 - pet().hygiene, c.loss, 1e-9) << c.room << c.id;
        EXPECT_EQ(saves(), c.loss > 0 ? 1 : 0);
    }
}

// ---- mishaps ----

TEST_F(RoomActivity, TheTestSwitchMakesTheFirstPlaygroundTrickAMishap) {
    furnish({piece("sandbox", 200, 150)});
    // The test switch "play" forces the next playground mishap and clears itself.
    activity.mishapTest = "play";
    part.t = 50;
    walk.facingLeft = true;
    mishap(T::Castle);
    EXPECT_EQ(activity.mishapTest, "");
    // The next mishap may come 1200 seconds after the clock of 50, at 1250.
    EXPECT_EQ(activity.mishapAt, 1250);
    EXPECT_EQ(walk.reaction, Reaction::HeadShake);
    EXPECT_EQ(count(Sfx::Sneeze), 2);
    ASSERT_EQ(part.fx.particles.size(), 8u);
    // Eight sand particles, the first 6 pixels left of the pet.
    EXPECT_EQ(part.fx.particles[0].x, walk.petX - 6);
    EXPECT_GT(part.fx.particles[7].vx, 0);  // toward the pet facing left

    // Within the next 1200 s no further mishap, whatever the draw.
    walk.reaction = Reaction::None;
    part.fx.particles.clear();
    // Two hundred more sandbox tricks at the same clock make nothing.
    for (int i = 0; i < 200; ++i) mishap(T::Dig);
    EXPECT_TRUE(part.fx.particles.empty());

    // Any other playground trick ends in a tumble.
    activity.mishapTest = "play";
    mishap(T::Swing);
    EXPECT_EQ(activity.act, Act::Surprise);
    EXPECT_EQ(activity.trick, T::Trip);
}

TEST_F(RoomActivity, BabiesTumbleAtMostEvery1200Seconds) {
    int mishaps = 0;
    for (int i = 0; i < 3000; ++i) {
        part.t = i;  // one swing a second
        const double before = activity.mishapAt;
        mishap(T::Swing);
        if (activity.mishapAt != before) {
            ++mishaps;
            // A mishap only comes once the clock has reached the earliest time the last one set.
            EXPECT_GE(part.t, before);
        }
    }
    EXPECT_GE(mishaps, 1);
    // 3000 seconds allow at most three mishaps 1200 apart.
    EXPECT_LE(mishaps, 3);
}

// ---- shared steps ----

TEST_F(RoomActivity, HobbiesByStage) {
    using S = core::Stage;
    struct Case {
        const char* id;
        const char* stages;  // E B C T A S D: allowed or '.'
    };
    // Each string has one character per stage 0 to 6, in the order the comment lists them.
    const Case cases[] = {
        {"trumpet", ".BCTAS."}, {"bike", "...TA.."},     {"console", "...TAS."}, {"easel", "..CTAS."},
        {"keyboard", "..CTAS."}, {"kettlebell", "...TA.."}, {"treadmill", "...TAS."}, {"rower", "...TAS."},
    };
    for (const Case& c : cases)
        for (int s = 0; s <= 6; ++s)
            EXPECT_EQ(app::hobbyOk(static_cast<S>(s), c.id), c.stages[s] != '.') << c.id << " stage " << s;
}

TEST_F(RoomActivity, WalkingStepsAndTheJumpCurve) {
    walk.petX = 100;
    // At speed 20 a tenth of a second covers 2 pixels: 100 toward 50 gives 98, facing left and
    // walking.
    EXPECT_DOUBLE_EQ(app::moveTo(part.frame(), walk, 50, 0.1, 20), 98);
    EXPECT_TRUE(walk.facingLeft);
    EXPECT_TRUE(walk.walking);
    // 98.4 is within half a pixel of 98, so the pet stays and stops walking.
    EXPECT_DOUBLE_EQ(app::moveTo(part.frame(), walk, 98.4, 0.1, 20), 98);  // within half a pixel: stands
    EXPECT_FALSE(walk.walking);
    // A whole second would cover 20 pixels, but the pet stops at the target 99 and turns right.
    EXPECT_DOUBLE_EQ(app::moveTo(part.frame(), walk, 99, 1, 20), 99);
    EXPECT_FALSE(walk.facingLeft);

    // The jump curve is 0 before it starts, peaks at 1 halfway and is back near 0, never below it,
    // at 1.5.
    EXPECT_EQ(app::arc(-0.5), 0);
    EXPECT_NEAR(app::arc(0.5), 1, 1e-12);
    EXPECT_NEAR(app::arc(1.5), 0, 1e-8);
    EXPECT_GE(app::arc(1.5), 0);
}

TEST_F(RoomActivity, TheRubbleStopsThePetInTheVault) {
    game().here = game().petRoom = "mine_vault";
    game().mine = 2;
    walk.petX = 200;
    // Forty seconds at 20 pixels a second would cover 800 pixels leftward, yet the pet stops 8
    // pixels past the rubble front of mine 2.
    for (int i = 0; i < 400; ++i) app::moveTo(part.frame(), walk, 0, 0.1, 20);
    EXPECT_EQ(walk.petX, app::mineFront(2) + 8);
}

// ---- the driver ----

// The whole room's frame picks and plays by itself.
TEST_F(RoomActivity, TheIdlePetGoesToPlayByItself) {
    Room room;
    pieces() = {piece("blocks", 250, 150)};
    syncCritters(room.animals, game());
    pet().fun = 40;
    bool played = false, arrived = false;
    // Up to 600 frames of a twentieth, 30 seconds, until a trick starts, noting whether the pet
    // first arrived to play.
    for (int i = 0; i < 600 && !played; ++i) {
        room.update(app, 0.05);
        arrived = arrived || (room.activity.act == Act::Play && room.activity.actArrived);
        played = played || room.activity.trick != T::None;
    }
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(played);
    // The pet ends near the blocks at 250.
    EXPECT_GT(room.walk.petX, 200);
}

TEST_F(RoomActivity, OddRoomsNeverTripThePet) {
    using S = core::Stage;
    for (S stage : {S::Egg, S::Baby, S::Child, S::Teen, S::Adult, S::Senior, S::Dead}) {
        Room r;
        pet().stage = stage;
        pet().fun = 20;
        // Pieces off both ends of the room, on a shelf, at its edge, an unknown id and a bed, all
        // at once.
        pieces() = {piece("zzz_unknown", -50, 150), piece("ball", 400, 150), piece("blocks", 160, 60),
                    piece("cat", 5, 148),          piece("tv", 318, 146),   piece("swing", 160, 150),
                    piece("bed_double", 90, 150, 0)};
        for (int i = 0; i < 1200; ++i) {
            // The cat goes at frame 400 and everything at 700, under a running activity.
            if (i == 400) pieces().erase(pieces().begin() + 3);  // pieces come and go under the pet
            if (i == 700) pieces().clear();
            r.update(app, 0.05);
            // The pet stays between x -20 and 340 and particles stay within their cap through it
            // all.
            ASSERT_GE(r.walk.petX, -20) << static_cast<int>(stage);
            ASSERT_LE(r.walk.petX, 340) << static_cast<int>(stage);
            ASSERT_LE(r.fx.particles.size(), app::Particles::kMaxParticles);
        }
        // With the room empty by then, no activity is left running.
        EXPECT_EQ(r.activity.act, Act::None);
    }
}

// The pet at its activities and asleep in bed, for a look by eye.
TEST_F(RoomActivity, Sheets) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    // An empty KT_SHEETS value writes to the current folder.
    const std::string folder = *dir ? dir : ".";
    testsupport::useSwitches({{"WEATHER", "clear"}});
    Room room;  // drawn whole, so the whole room
    gfx::Canvas canvas;
    canvas.w = 320;
    canvas.h = 180;
    app::ui::setView(0);
    // A time scale of 0 holds the clock at the offset set next.
    app.timeScale = 0;
    app.clockOffset = 1782043200 - 1'780'000'000;  // noon
    auto shoot = [&](const std::string& name) {
        // Each shot clears to opaque black, resets both origins and draws the whole room before
        // writing the bitmap.
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        room.draw(app, canvas);
        EXPECT_TRUE(app::writeCanvasBmp(canvas, folder + "/" + name + ".bmp"));
    };
    pet().fun = 40;
    pet().stage = core::Stage::Adult;
    pieces() = {piece("window", 90, 28), piece("tv", 250, 146), piece("sofa", 60, 146), piece("blocks", 170, 150),
                piece("bed", 120, 150), piece("plant", 290, 146)};
    syncCritters(room.animals, game());
    room.walk.petX = 150;
    auto start = [&](Act act, size_t index) {
        app::startActivity(room.frame(app, game(), pet()), room.activity, room.animals, room.partner, room.signs,
                           room.hand, act, index);
    };
    start(Act::Tv, 1);
    while (!(room.activity.actArrived && room.activity.actTime > 2)) room.update(app, 0.05);
    shoot("room_activity_tv");
    start(Act::Play, 3);
    while (room.activity.trick == T::None) room.update(app, 0.05);
    // Ten more frames after the trick starts, so the picture is mid-trick.
    for (int i = 0; i < 10; ++i) room.update(app, 0.05);
    shoot("room_activity_trick");
    room.activity.act = Act::None;
    // One burst of each particle kind, the clock moved 0.37 seconds between two groups, then a
    // fifth of a second of update before the shot.
    room.services().burst(app::PartKind::Heart, 4, 40, 100, 20, 12);
    room.services().burst(app::PartKind::Star, 4, 80, 100, 20, 12);
    room.services().burst(app::PartKind::Confetti, 6, 160, 90, 30, 40);
    room.services().burst(app::PartKind::Puff, 3, 220, 140, 20, 4);
    room.t += 0.37;
    room.services().burst(app::PartKind::Note, 3, 270, 90, 20, 10);
    room.services().burst(app::PartKind::Stink, 1, 300, 110, 0, 4);
    room.services().burst(app::PartKind::Bubble, 3, 20, 120, 10, 10);
    room.services().burst(app::PartKind::Splinter, 2, 120, 120, 30, 30);
    room.update(app, 0.2);
    shoot("room_particles");
    pet().asleep = true;
    // Twenty seconds asleep, time for the pet to reach the bed.
    for (int i = 0; i < 200; ++i) room.update(app, 0.1);
    EXPECT_TRUE(app::inBed(store::game(), room.walk));
    shoot("room_asleep_bed");
}

}  // namespace
