// The pet's own activities: what it chooses when idle, the walk to a piece,
// watching, looking and sniffing, one trick per visit, the trick table, the
// playground mishap and the small shared steps (walking, the jump curve).
#include <gtest/gtest.h>

#include "room_fixture.h"
#include "room_part_calls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_sleep.h"
#include "app/room/room_taps.h"
#include "app/video.h"
#include "core/decor.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"
#include "room_switches.h"

using app::Room;
using Act = app::Room::Act;
using T = app::Room::Trick;
using sound::Sfx;

namespace {

using testsupport::piece;

std::vector<int>& heard() {
    static std::vector<int> h;
    return h;
}
int& saves() {
    static int n = 0;
    return n;
}

struct RoomActivity : ::testing::Test {
    app::App app{1'780'000'000};
    Room room;

    void SetUp() override {
        roomfix::startGame();
        heard().clear();
        saves() = 0;
        Room::careEcho.sfx = [](int e, double, double) { heard().push_back(e); };
        Room::careEcho.saved = [](bool) { ++saves(); };
        room.app = &app;
    }
    void TearDown() override { Room::careEcho = {}; }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }
    void furnish(std::vector<core::Placed> list) {
        pieces() = std::move(list);
        syncCritters(room.animals, game());
    }
    int count(Sfx s) const { return static_cast<int>(std::count(heard().begin(), heard().end(), static_cast<int>(s))); }

    // A room clock at which the idle choice draws an r in [lo, hi).
    double clockWithR(double lo, double hi, double from = 1.0) {
        for (double t = from;; t += 0.013) {
            const double r = std::fmod(0.6180339 * t * 7, 1.0);
            if (r >= lo && r < hi) return t;
        }
    }
    // Runs the activity until it ends or the time is up; returns the seconds.
    double runActivity(double limit, double dt = 1.0 / 30) {
        double s = 0;
        while (room.activity.act != Act::None && s < limit) {
            testsupport::updateActivity(room, app, dt);
            s += dt;
        }
        return s;
    }
};

// ---- choosing ----

TEST_F(RoomActivity, NothingToChooseInAnEmptyRoomButATeenWishes) {
    furnish({});
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    EXPECT_TRUE(app.toast.empty());  // a child wishes nothing

    pet().stage = core::Stage::Teen;
    room.t = 10;
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    EXPECT_NE(app.toast.find("Pip"), std::string::npos);
    EXPECT_FALSE(app.toast.empty());
    EXPECT_EQ(count(Sfx::Babble), 1);
    EXPECT_GE(room.signs.wishAt, 310);
    EXPECT_LT(room.signs.wishAt, 610);
    app.toast.clear();
    room.t = room.signs.wishAt - 1;
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    EXPECT_TRUE(app.toast.empty());  // not before its time

    // With everything on the wish list at hand nothing is wished.
    game().house["bathroom"] = {piece("toilet", 100, 140)};
    furnish({piece("bike", 40, 150), piece("console", 80, 150), piece("easel", 120, 150),
             piece("keyboard", 160, 150), piece("tv", 200, 150, 1), piece("treadmill", 250, 150)});
    pet().energy = 10;  // too tired to play with any of it
    room.t = room.signs.wishAt + 1;
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    EXPECT_TRUE(app.toast.empty());
}

TEST_F(RoomActivity, NoChoiceAsleepInEditModeOrElsewhere) {
    furnish({piece("blocks", 200, 150)});
    pet().fun = 10;
    pet().asleep = true;
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    pet().asleep = false;
    room.hand.editMode = true;
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    room.hand.editMode = false;
    game().petRoom = "kitchen";
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    game().petRoom = "living";
    EXPECT_TRUE(testsupport::chooseActivity(room, app));
    EXPECT_EQ(room.activity.act, Act::Play);
}

TEST_F(RoomActivity, PlayWhenBoredVisitsOnlyOnAModestDraw) {
    furnish({piece("blocks", 200, 150), piece("sofa", 60, 146)});
    pet().fun = 30;
    for (double t : {1.0, 2.5, 7.7, 13.1}) {
        room.activity.act = Act::None;
        room.t = t;
        EXPECT_TRUE(testsupport::chooseActivity(room, app));
        EXPECT_EQ(room.activity.act, Act::Play);
        EXPECT_EQ(room.activity.actPiece, 0u) << t;  // always the toy
    }
    pet().fun = 80;
    room.activity.act = Act::None;
    room.t = clockWithR(0.35, 0.6);
    EXPECT_TRUE(testsupport::chooseActivity(room, app));
    EXPECT_EQ(room.activity.actPiece, 1u);  // the sofa
    room.activity.act = Act::None;
    room.t = clockWithR(0.6, 1.0);
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    EXPECT_EQ(room.activity.act, Act::None);
}

TEST_F(RoomActivity, TiredPetsPickSeatsFourTimesAsOften) {
    furnish({piece("sofa", 60, 146), piece("window", 200, 30)});
    pet().fun = 80;
    for (double energy : {80.0, 30.0}) {
        pet().energy = energy;
        double t = 1.0;
        for (int n = 0; n < 12; ++n) {
            t = clockWithR(0.35, 0.6, t + 0.5);
            room.t = t;
            room.activity.act = Act::None;
            ASSERT_TRUE(testsupport::chooseActivity(room, app));
            const auto k = static_cast<unsigned>(std::fmod(977 * t, 1000.0));
            const bool sofa = energy < 40 ? k % 5 < 4 : k % 2 == 0;
            EXPECT_EQ(room.activity.actPiece, sofa ? 0u : 1u) << energy << " " << t;
            EXPECT_EQ(room.activity.act, sofa ? Act::Play : Act::Look);
        }
    }
}

TEST_F(RoomActivity, ASickPetSitsLooksAndSniffsButDoesNotPlay) {
    furnish({piece("blocks", 200, 150), piece("tv", 120, 146), piece("dining_table", 250, 146),
             piece("plant", 40, 146)});
    pet().sick = true;
    pet().fun = 10;
    room.t = clockWithR(0.0, 0.35);
    EXPECT_TRUE(testsupport::chooseActivity(room, app));
    EXPECT_EQ(room.activity.act, Act::Sniff);
    EXPECT_EQ(room.activity.actPiece, 3u);
}

TEST_F(RoomActivity, ShelfToysAndSwitchedOffTvsAreNotChosen) {
    furnish({piece("blocks", 200, 100), piece("tv", 120, 146, 1)});
    pet().fun = 10;
    EXPECT_FALSE(testsupport::chooseActivity(room, app));
    room.hand.carried = 0;  // in the player's hand it counts
    EXPECT_TRUE(testsupport::chooseActivity(room, app));
    EXPECT_EQ(room.activity.actPiece, 0u);
}

// ---- starting ----

TEST_F(RoomActivity, StartsAreRefusedForBadIndicesShelvesAndAnotherRoom) {
    furnish({piece("blocks", 200, 100), piece("sofa", 60, 146)});
    testsupport::startActivity(room, Act::Play, 7);
    EXPECT_EQ(room.activity.act, Act::None);
    testsupport::startActivity(room, Act::Play, 0);  // up on a shelf
    EXPECT_EQ(room.activity.act, Act::None);
    testsupport::startActivity(room, Act::Look, 0);  // looking at it is fine
    EXPECT_EQ(room.activity.act, Act::Look);
    game().petRoom = "kitchen";
    room.activity.act = Act::None;
    testsupport::startActivity(room, Act::Play, 1);
    EXPECT_EQ(room.activity.act, Act::None);
}

TEST_F(RoomActivity, AStartStopsTheTrickAndThePottySurprise) {
    furnish({piece("blocks", 200, 150), piece("sofa", 60, 146)});
    room.activity.trick = T::Spin;
    room.activity.trickHop = 5;
    room.signs.pottyState = 2;
    testsupport::startActivity(room, Act::Play, 1);
    EXPECT_EQ(room.activity.trick, T::None);
    EXPECT_EQ(room.activity.trickHop, 0);
    EXPECT_EQ(room.signs.pottyState, 0);
    EXPECT_EQ(room.activity.actPieceId, "sofa");
    EXPECT_FALSE(room.activity.actArrived);
    EXPECT_EQ(room.activity.kicksLeft, 3);
}

TEST_F(RoomActivity, TappedFurnitureSendsThePetOver) {
    struct Case {
        const char* id;
        int state;
        bool asleep;
        Act act;
    };
    const Case cases[] = {
        // A tap switches the tv first: the pet watches only when it came on.
        {"plant", 0, false, Act::Sniff}, {"sofa", 0, false, Act::Play}, {"tv", 1, false, Act::Tv},
        {"tv", 0, false, Act::None},     {"aquarium", 0, false, Act::Look}, {"bookshelf", 0, false, Act::None},
        {"plant", 0, true, Act::None},
    };
    for (const Case& c : cases) {
        Room r;
        r.app = &app;
        pieces() = {piece(c.id, 60, 150, c.state)};
        syncCritters(r.animals, game());
        pet().asleep = c.asleep;
        const core::DecorDef* def = core::findDecor(c.id);
        ASSERT_NE(def, nullptr) << c.id;
        app.mouseX = 60;
        app.mouseY = 150 - def->height / 2;
        app.pressed = app.clicked = true;
        dispatchTap(r.frame(app, game(), pet()), r);
        app.beginFrame();
        EXPECT_EQ(r.activity.act, c.act) << c.id << " " << c.state << c.asleep;
    }
}

// ---- running ----

TEST_F(RoomActivity, WalksBesideTheToyPlaysOneTrickAndMovesOn) {
    furnish({piece("blocks", 220, 150)});
    room.walk.petX = 100;
    testsupport::startActivity(room, Act::Play, 0);
    const core::DecorDef* def = core::findDecor("blocks");
    const double goal = 220 - (def->width * 0.5 + 7);
    testsupport::updateActivity(room, app, 0.1);
    EXPECT_TRUE(room.walk.walking);
    EXPECT_NEAR(room.walk.petX, 101.5, 1e-9);  // 15 px/s
    while (!room.activity.actArrived && room.activity.actWalk < 30) testsupport::updateActivity(room, app, 0.1);
    EXPECT_NEAR(room.walk.petX, goal, 1.5);
    EXPECT_FALSE(room.walk.facingLeft);
    const double arrivedAt = room.walk.petX;  // a dance sways the pet from its first frame
    testsupport::updateActivity(room, app, 0.1);
    // A child at the blocks: tower, binky or dance.
    EXPECT_TRUE(room.activity.trick == T::Tower || room.activity.trick == T::Binky || room.activity.trick == T::Dance);
    EXPECT_EQ(room.activity.lastTrick["blocks"], room.activity.trick);
    EXPECT_EQ(room.activity.trickDir, 1);
    EXPECT_EQ(room.activity.trickFromX, arrivedAt);
    const double lasted = runActivity(20);
    EXPECT_LT(lasted, 20);
    EXPECT_EQ(room.activity.trick, T::None);
    EXPECT_GE(room.walk.idleTimer, 1.5);
    EXPECT_LT(room.walk.idleTimer, 4.0);
    EXPECT_EQ(room.walk.targetX, room.walk.petX);
}

TEST_F(RoomActivity, WallPiecesAreLookedAtFromStraightBelow) {
    furnish({piece("window", 240, 30), piece("aquarium", 60, 150)});
    room.walk.petX = 100;
    testsupport::startActivity(room, Act::Look, 0);
    while (!room.activity.actArrived) testsupport::updateActivity(room, app, 0.1);
    EXPECT_NEAR(room.walk.petX, 240, 1.5);
    EXPECT_LT(runActivity(10), 3.7);

    testsupport::startActivity(room, Act::Look, 1);
    while (!room.activity.actArrived) testsupport::updateActivity(room, app, 0.1);
    room.fx.particles.clear();
    runActivity(10, 0.05);
    int bubbles = 0;
    for (const app::Particle& p : room.fx.particles) bubbles += p.kind == app::PartKind::Bubble;
    EXPECT_GE(bubbles, 4);  // one every 0.7 s for 3.5 s
}

TEST_F(RoomActivity, SniffingSneezesOnce) {
    furnish({piece("plant", 60, 146)});
    testsupport::startActivity(room, Act::Sniff, 0);
    while (!room.activity.actArrived) testsupport::updateActivity(room, app, 0.1);
    const double lasted = runActivity(10, 0.05);
    EXPECT_NEAR(lasted, 3.25, 0.06);
    EXPECT_EQ(count(Sfx::Sneeze), 1);
}

TEST_F(RoomActivity, TelevisionGivesThePlayCreditAndOneGiggle) {
    furnish({piece("tv", 280, 146)});
    pet().fun = 50;
    pet().ageSec = 5000;
    pet().lastRoomPlay = -1e9;
    room.walk.petX = 60;
    testsupport::startActivity(room, Act::Tv, 0);
    while (!room.activity.actArrived) testsupport::updateActivity(room, app, 0.1);
    EXPECT_LT(room.walk.petX, 280);  // beside it, on the side it came from
    const double lasted = runActivity(10, 0.05);
    EXPECT_NEAR(lasted, 6.05, 0.06);
    EXPECT_EQ(count(Sfx::Giggle), 1);
    EXPECT_GT(pet().fun, 50);
    EXPECT_EQ(saves(), 1);
}

TEST_F(RoomActivity, ARollingBallIsChasedUntilItSlows) {
    furnish({piece("ball", 100, 150)});
    room.walk.petX = 109;  // already at the stopping point right of the ball
    testsupport::startActivity(room, Act::Ball, 0);
    room.animals.crits[0].x = 100;
    room.animals.crits[0].vx = 40;
    testsupport::updateActivity(room, app, 0.1);
    EXPECT_FALSE(room.activity.actArrived);
    room.animals.crits[0].vx = 20;
    testsupport::updateActivity(room, app, 0.1);
    EXPECT_TRUE(room.activity.actArrived);
    EXPECT_TRUE(room.walk.facingLeft);
}

TEST_F(RoomActivity, DroppedWhenThePieceChangesOrTheWalkTakesTooLong) {
    furnish({piece("blocks", 220, 150)});
    testsupport::startActivity(room, Act::Play, 0);
    pieces()[0].id = "rings";
    EXPECT_FALSE(testsupport::updateActivity(room, app, 0.1));
    EXPECT_EQ(room.activity.act, Act::None);

    pieces()[0].id = "blocks";
    testsupport::startActivity(room, Act::Play, 0);
    room.activity.actWalk = 29.95;
    EXPECT_FALSE(testsupport::updateActivity(room, app, 0.1));
    EXPECT_EQ(room.activity.act, Act::None);

    testsupport::startActivity(room, Act::Play, 0);
    pet().asleep = true;
    EXPECT_FALSE(testsupport::updateActivity(room, app, 0.1));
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
        EXPECT_EQ(std::vector<T>(list.items, list.items + list.n), c.list) << c.id << static_cast<int>(c.stage);
    }
}

TEST_F(RoomActivity, TheLastTrickIsNotRepeatedUnlessItIsAll) {
    pet().stage = core::Stage::Baby;
    const core::Placed ball = piece("ball", 100, 150);
    for (int i = 0; i < 20; ++i) {
        room.activity.lastTrick["ball"] = T::Kick;
        EXPECT_EQ(testsupport::chooseTrick(room, app, ball), T::Spin);
        room.activity.lastTrick["ball"] = T::Spin;
        EXPECT_EQ(testsupport::chooseTrick(room, app, ball), T::Kick);
    }
    const core::Placed sofa = piece("sofa", 60, 146);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(testsupport::chooseTrick(room, app, sofa), T::Sit);

    pet().stage = core::Stage::Child;
    const core::Placed box = piece("toybox", 60, 146);
    T last = testsupport::chooseTrick(room, app, box);
    for (int i = 0; i < 40; ++i) {
        const T next = testsupport::chooseTrick(room, app, box);
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST_F(RoomActivity, TheHoopShotAndForcedTricksAreNotRemembered) {
    furnish({piece("ball", 100, 150), piece("hoop", 250, 140)});
    room.activity.shootNext = true;
    EXPECT_EQ(testsupport::chooseTrick(room, app, pieces()[0]), T::Shoot);
    EXPECT_FALSE(room.activity.shootNext);
    EXPECT_EQ(room.activity.lastTrick.count("ball"), 0u);
    room.activity.forcedTrick = T::Juggle;
    EXPECT_EQ(testsupport::chooseTrick(room, app, pieces()[0]), T::Juggle);
    EXPECT_EQ(room.activity.lastTrick.count("ball"), 0u);
}

TEST_F(RoomActivity, StoppingATrickLetsHeldPiecesGo) {
    furnish({piece("ball", 100, 150), piece("bike", 200, 150)});
    room.activity.trick = T::Juggle;
    room.animals.crits[0].held = room.animals.crits[0].inTrick = true;
    room.animals.crits[0].z = 20;
    room.animals.crits[0].vz = 50;
    room.animals.crits[1].angle = 0.7;
    room.partner.onSeesaw = true;
    room.partner.seesawHop = 4;
    room.activity.trickTilt = 0.3;
    room.activity.act = Act::Play;
    app::stopTrick(store::game(), room.animals, room.activity, room.partner);
    EXPECT_EQ(room.activity.trick, T::None);
    EXPECT_EQ(room.activity.act, Act::Play);  // the activity is the caller's
    for (const Room::Crit& c : room.animals.crits) {
        EXPECT_FALSE(c.held);
        EXPECT_FALSE(c.inTrick);
    }
    EXPECT_EQ(room.animals.crits[0].vz, 0);
    EXPECT_EQ(room.animals.crits[1].angle, 0);
    EXPECT_FALSE(room.partner.onSeesaw);
    EXPECT_EQ(room.partner.seesawHop, 0);
    EXPECT_EQ(room.activity.trickTilt, 0);
}

TEST_F(RoomActivity, PlayingOutdoorsAndInSandDirtiesThePet) {
    struct Case {
        const char* room;
        const char* id;
        int weather;
        double loss;  // hygiene lost, balanced trait
    };
    const Case cases[] = {{"living", "blocks", 2, 0}, {"garden", "blocks", 0, 3}, {"garden", "blocks", 2, 8},
                          {"living", "sandbox", 0, 10}};
    for (const Case& c : cases) {
        game().here = game().petRoom = c.room;
        furnish({piece(c.id, 200, 150)});
        pet().hygiene = 80;
        pet().fun = 99;  // content: no play credit to save
        room.climate.weatherKind = c.weather;
        saves() = 0;
        testsupport::setUpTrick(room, app, T::Spin, 0);
        EXPECT_NEAR(80 - pet().hygiene, c.loss, 1e-9) << c.room << c.id;
        EXPECT_EQ(saves(), c.loss > 0 ? 1 : 0);
    }
}

// ---- mishaps ----

TEST_F(RoomActivity, TheTestSwitchMakesTheFirstPlaygroundTrickAMishap) {
    furnish({piece("sandbox", 200, 150)});
    room.activity.mishapTest = "play";
    room.t = 50;
    room.walk.facingLeft = true;
    testsupport::playgroundMishap(room, app, T::Castle);
    EXPECT_EQ(room.activity.mishapTest, "");
    EXPECT_EQ(room.activity.mishapAt, 1250);
    EXPECT_EQ(room.walk.reaction, 6);
    EXPECT_EQ(count(Sfx::Sneeze), 2);
    ASSERT_EQ(room.fx.particles.size(), 8u);
    EXPECT_EQ(room.fx.particles[0].x, room.walk.petX - 6);
    EXPECT_GT(room.fx.particles[7].vx, 0);  // toward the pet facing left

    // Within the next 1200 s no further mishap, whatever the draw.
    room.walk.reaction = 0;
    room.fx.particles.clear();
    for (int i = 0; i < 200; ++i) testsupport::playgroundMishap(room, app, T::Dig);
    EXPECT_TRUE(room.fx.particles.empty());

    // Any other playground trick ends in a tumble.
    room.activity.mishapTest = "play";
    testsupport::playgroundMishap(room, app, T::Swing);
    EXPECT_EQ(room.activity.act, Act::Surprise);
    EXPECT_EQ(room.activity.trick, T::Trip);
}

TEST_F(RoomActivity, BabiesTumbleAtMostEvery1200Seconds) {
    int mishaps = 0;
    for (int i = 0; i < 3000; ++i) {
        room.t = i;  // one swing a second
        const double before = room.activity.mishapAt;
        testsupport::playgroundMishap(room, app, T::Swing);
        if (room.activity.mishapAt != before) {
            ++mishaps;
            EXPECT_GE(room.t, before);
        }
    }
    EXPECT_GE(mishaps, 1);
    EXPECT_LE(mishaps, 3);
}

// ---- shared steps ----

TEST_F(RoomActivity, HobbiesByStage) {
    using S = core::Stage;
    struct Case {
        const char* id;
        const char* stages;  // E B C T A S D: allowed or '.'
    };
    const Case cases[] = {
        {"trumpet", ".BCTAS."}, {"bike", "...TA.."},     {"console", "...TAS."}, {"easel", "..CTAS."},
        {"keyboard", "..CTAS."}, {"kettlebell", "...TA.."}, {"treadmill", "...TAS."}, {"rower", "...TAS."},
    };
    for (const Case& c : cases)
        for (int s = 0; s <= 6; ++s)
            EXPECT_EQ(app::hobbyOk(static_cast<S>(s), c.id), c.stages[s] != '.') << c.id << " stage " << s;
}

TEST_F(RoomActivity, WalkingStepsAndTheJumpCurve) {
    room.walk.petX = 100;
    EXPECT_DOUBLE_EQ(app::moveTo(store::game(), room.walk, 50, 0.1, 20), 98);
    EXPECT_TRUE(room.walk.facingLeft);
    EXPECT_TRUE(room.walk.walking);
    EXPECT_DOUBLE_EQ(app::moveTo(store::game(), room.walk, 98.4, 0.1, 20), 98);  // within half a pixel: stands
    EXPECT_FALSE(room.walk.walking);
    EXPECT_DOUBLE_EQ(app::moveTo(store::game(), room.walk, 99, 1, 20), 99);
    EXPECT_FALSE(room.walk.facingLeft);

    EXPECT_EQ(app::arc(-0.5), 0);
    EXPECT_NEAR(app::arc(0.5), 1, 1e-12);
    EXPECT_NEAR(app::arc(1.5), 0, 1e-8);
    EXPECT_GE(app::arc(1.5), 0);
}

TEST_F(RoomActivity, TheRubbleStopsThePetInTheVault) {
    game().here = game().petRoom = "mine_vault";
    game().mine = 2;
    room.walk.petX = 200;
    for (int i = 0; i < 400; ++i) app::moveTo(store::game(), room.walk, 0, 0.1, 20);
    EXPECT_EQ(room.walk.petX, app::mineFront(2) + 8);
}

// ---- the driver ----

TEST_F(RoomActivity, TheIdlePetGoesToPlayByItself) {
    furnish({piece("blocks", 250, 150)});
    pet().fun = 40;
    bool played = false, arrived = false;
    for (int i = 0; i < 600 && !played; ++i) {
        room.update(app, 0.05);
        arrived = arrived || (room.activity.act == Act::Play && room.activity.actArrived);
        played = played || room.activity.trick != T::None;
    }
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(played);
    EXPECT_GT(room.walk.petX, 200);
}

TEST_F(RoomActivity, OddRoomsNeverTripThePet) {
    using S = core::Stage;
    for (S stage : {S::Egg, S::Baby, S::Child, S::Teen, S::Adult, S::Senior, S::Dead}) {
        Room r;
        pet().stage = stage;
        pet().fun = 20;
        pieces() = {piece("zzz_unknown", -50, 150), piece("ball", 400, 150), piece("blocks", 160, 60),
                    piece("cat", 5, 148),          piece("tv", 318, 146),   piece("swing", 160, 150),
                    piece("bed_double", 90, 150, 0)};
        for (int i = 0; i < 1200; ++i) {
            if (i == 400) pieces().erase(pieces().begin() + 3);  // pieces come and go under the pet
            if (i == 700) pieces().clear();
            r.update(app, 0.05);
            ASSERT_GE(r.walk.petX, -20) << static_cast<int>(stage);
            ASSERT_LE(r.walk.petX, 340) << static_cast<int>(stage);
            ASSERT_LE(r.fx.particles.size(), app::Particles::kMaxParticles);
        }
        EXPECT_EQ(r.activity.act, Act::None);
    }
}

// The pet at its activities and asleep in bed, for a look by eye.
TEST_F(RoomActivity, Sheets) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    const std::string folder = *dir ? dir : ".";
    testsupport::useSwitches({{"WEATHER", "clear"}});
    roomfix::takeSwitches(room);
    gfx::Canvas canvas;
    canvas.w = 320;
    canvas.h = 180;
    app::ui::setView(0);
    app.timeScale = 0;
    app.clockOffset = 1782043200 - 1'780'000'000;  // noon
    auto shoot = [&](const std::string& name) {
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        room.draw(app, canvas);
        EXPECT_TRUE(app::writeCanvasBmp(canvas, folder + "/" + name + ".bmp"));
    };
    pet().fun = 40;
    pet().stage = core::Stage::Adult;
    furnish({piece("window", 90, 28), piece("tv", 250, 146), piece("sofa", 60, 146), piece("blocks", 170, 150),
             piece("bed", 120, 150), piece("plant", 290, 146)});
    room.walk.petX = 150;
    testsupport::startActivity(room, Act::Tv, 1);
    while (!(room.activity.actArrived && room.activity.actTime > 2)) room.update(app, 0.05);
    shoot("room_activity_tv");
    testsupport::startActivity(room, Act::Play, 3);
    while (room.activity.trick == T::None) room.update(app, 0.05);
    for (int i = 0; i < 10; ++i) room.update(app, 0.05);
    shoot("room_activity_trick");
    room.activity.act = Act::None;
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
    for (int i = 0; i < 200; ++i) room.update(app, 0.1);
    EXPECT_TRUE(app::inBed(store::game(), room.walk));
    shoot("room_asleep_bed");
}

}  // namespace
