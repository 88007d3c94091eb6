// Balls: flight, bounces, rolling, walls, bonks and the toilet.
#include <gtest/gtest.h>

#include "room_animals_fixture.h"
#include "tap_fixture.h"

#include <cmath>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "app/room/room_taps.h"
#include "core/decor.h"

using Act = app::Act;
using sound::Sfx;

using namespace roomanimals;
using app::Reaction;

namespace {

using RoomBalls = RoomAnimals;

// ---- balls ----

TEST_F(RoomBalls, KickedBallRollsAboutSixtyNinePixelsAndIsSavedOnce) {
    // The ball is kicked at 100 px/s and stepped at 1/240 s for 10 s, long enough for it to stop.
    furnish({piece("ball", 100, 150)});
    crit(0).vx = 100;
    run(10, 1.0 / 240);
    // It rolls out to 100 + 97 / 1.4, about 169.3.
    EXPECT_NEAR(crit(0).x, 100 + 97 / 1.4, 0.5);
    // The piece stores the rounded x where the ball came to rest, and the game is saved once
    // rather than every frame.
    EXPECT_EQ(pieces()[0].x, static_cast<int>(std::lround(crit(0).x)));
    EXPECT_EQ(saves(), 1);
}

TEST_F(RoomBalls, DroppedBallBouncesTwiceThenStays) {
    furnish({piece("ball", 100, 150)});
    // The drop is 20 px, stepped at 1/2000 s for 1.5 s.
    crit(0).z = 20;
    std::vector<double> ups;
    double last = 0;
    for (int k = 0; k < 3000; ++k) {
        step(1.0 / 2000);
        // This records the vertical speed at each change from falling to rising, which is one
        // entry per bounce.
        if (crit(0).vz > 0 && last <= 0) ups.push_back(crit(0).vz);
        last = crit(0).vz;
    }
    ASSERT_EQ(ups.size(), 2u);
    // The second bounce leaves at half the speed of the first, and after it the ball rests at z 0
    // with one bump per bounce.
    EXPECT_NEAR(ups[0], 72, 1.5);
    EXPECT_NEAR(ups[1], 36, 1.5);
    EXPECT_EQ(crit(0).z, 0);
    EXPECT_EQ(count(Sfx::Bump), 2);
}

TEST_F(RoomBalls, BallReboundsFromTheRightWall) {
    furnish({piece("ball", 305, 150)});
    // Within 1 ms the ball would cross x 310. It is held at 310 and sent back at 0.7 × 80 = 56
    // px/s.
    crit(0).x = 309.95;
    crit(0).vx = 80;
    step(1.0 / 1000);
    EXPECT_EQ(crit(0).x, 310);
    EXPECT_NEAR(crit(0).vx, -56, 0.2);
}

TEST_F(RoomBalls, AimedBallBonksTheCat) {
    // The cat is at 150 and the ball at index 1. The cat's long decide and wait keep it still.
    furnish({piece("cat", 150), piece("ball", 100, 150)});
    crit(0).decide = 100;
    crit(0).wait = 100;
    crit(1).x = 145.5;
    crit(1).z = 8;
    crit(1).vx = 60;
    // aimAt holds the index of the target animal. A hit clears it to -1.
    crit(1).aimAt = 0;
    step(1.0 / 1000);
    // The bonked cat is frozen for 4.5 s, and the ball rebounds at 0.35 of its speed (-21 px/s).
    EXPECT_DOUBLE_EQ(crit(0).freeze, 4.5);
    EXPECT_NEAR(crit(1).vx, -0.35 * 60, 0.1);
    EXPECT_EQ(crit(1).aimAt, -1);
    EXPECT_EQ(app.toast, "Bonk! The ball hit Cat.");
    EXPECT_EQ(parts.walk.reaction, Reaction::HeadShake);
    EXPECT_EQ(count(Sfx::Boing), 1);
}

// The toilet is piece 0 and the ball piece 1. The ball starts low, 10 px short of the bowl.
TEST_F(RoomBalls, BallSentTowardTheToiletLandsInIt) {
    furnish({piece("toilet", 200), piece("ball", 180, 150)});
    crit(1).x = 188;  // 10 px from the bowl at 198
    crit(1).z = 5;
    crit(1).toToilet = true;
    run(0.3);
    // A landing in the toilet sets state 1 and snaps x to the bowl. ballFree then reports the ball
    // as taken.
    EXPECT_EQ(pieces()[1].state, 1);
    EXPECT_EQ(pieces()[1].x, 198);
    EXPECT_FALSE(ballFree(game(), parts.hand, 1));
    EXPECT_EQ(count(Sfx::Splash), 1);
    EXPECT_EQ(app.toast, "Splash! The ball landed in the toilet.");
    EXPECT_GE(saves(), 1);
    // Without the flag it lands beside the bowl.
    furnish({piece("toilet", 200), piece("ball", 180, 150)});
    crit(1).x = 188;
    crit(1).z = 5;
    run(0.3);
    EXPECT_EQ(pieces()[1].state, 0);
    EXPECT_EQ(pieces()[1].x, 188);
}

TEST_F(RoomBalls, FishedOutBallFliesTowardTheMiddle) {
    // This covers a toilet on each side of the middle at 160.
    for (const int tx : {250, 100}) {
        furnish({piece("toilet", tx), piece("ball", tx - 2, 150)});
        pieces()[1].state = 1;
        EXPECT_FALSE(ballFree(game(), parts.hand, 1));
        app::RoomServices s = part.services();
        EXPECT_TRUE(fishBallOut(game(), s, parts.animals, part.fx, pieces()[0]));
        EXPECT_EQ(pieces()[1].state, 0);
        // The fished-out ball flies toward the middle: -70 px/s from the right side and +70 from
        // the left, always with vz 210.
        EXPECT_EQ(crit(1).vx, tx > 160 ? -70 : 70);
        EXPECT_EQ(crit(1).vz, 210);
        // Nothing left in it.
        EXPECT_FALSE(fishBallOut(game(), s, parts.animals, part.fx, pieces()[0]));
    }
}

// The tap goes to the toilet's middle: x 100, at half its height above the floor line at 146.
TEST_F(RoomBalls, TappingTheToiletFishesTheBallOut) {
    furnish({piece("toilet", 100), piece("ball", 98, 150)});
    pieces()[1].state = 1;
    const core::DecorDef* def = core::findDecor("toilet");
    ASSERT_NE(def, nullptr);
    app.mouseX = 100;
    app.mouseY = 146 - def->height / 2;
    app.pressed = app.clicked = true;
    // The tap goes down the whole room's list of tap rules.
    app::Room room;
    room.animals = parts.animals;
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_EQ(pieces()[1].state, 0);
    // The tap is taken by the room's handler, which clears clicked.
    EXPECT_FALSE(app.clicked);
    EXPECT_EQ(count(Sfx::Splash), 1);
    EXPECT_EQ(saves(), 1);
}

}  // namespace
