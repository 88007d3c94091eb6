// House pets' own life: naps, windows, fetching the ball and the door bell.
#include <gtest/gtest.h>

#include "room_animals_fixture.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_hash.h"
#include "app/switches.h"
#include "core/house.h"
#include "core/weather.h"

using Act = app::Act;
using sound::Sfx;

using namespace roomanimals;
using app::CritLife;

namespace {

// Adds to the animals fixture a way to rebuild its parts under new switches.
struct RoomPetLife : RoomAnimals {
    // A room reads its switches when it is made: set them, then start the
    // parts anew with the switch the animals read, as a room made now would.
    void useSwitches(std::map<std::string, std::string> values) {
        // The parts are made anew after the switches change, so no critter or fetch state from the
        // earlier parts carries over, and the animals then take the PETLIFE switch as a room made
        // now would.
        testsupport::useSwitches(std::move(values));
        parts = trickfix::Playroom{};
        parts.animals.petLifeSwitch = app::sw::current().find("PETLIFE");
    }
};

// ---- house pets' own life ----

TEST_F(RoomPetLife, LifeHashSamples) {
    const struct {
        int n;
        double v;
    } kCases[] = {{0, 0.0}, {3, 0.9903106689453125}, {977, 0.0216064453125}, {123456, 0.92218017578125},
                  {-5, 0.147430419921875}};
    // Doubles are compared exactly, so these samples pin the hash bit for bit, including input 0
    // and a negative input; any change to it moves every decision built on it.
    for (const auto& c : kCases) EXPECT_EQ(app::lifeHash(c.n), c.v) << c.n;
}

TEST_F(RoomPetLife, FirstOwnDecisionComesEightToThirtyEightSecondsIn) {
    furnish({piece("cat", 100), piece("dog", 200), piece("hamster", 250)});
    step();
    for (size_t i = 0; i < 3; ++i) {
        // The 0.1 lets a decision made at 8 s pass after one step has already counted down from
        // it.
        EXPECT_GE(crit(i).decide, 8 - 0.1) << i;
        EXPECT_LE(crit(i).decide, 38) << i;
    }
    // The same clock gives the same decisions.
    // Parts of their own, at the same room clock, with a generator of their own.
    app::Animals animals;
    app::Activity activity;
    app::PetWalk walk;
    app::PartnerHome partner;
    app::PetSigns signs;
    app::Handling hand;
    app::Particles fx;
    app::RoomWeather climate;
    app::RoomDrawing drawing;
    double t = 1.0 / 30;
    uint64_t rngState = 0x853c49e6748fea9bULL, rngInc = 0xda3e39cb94b95bdbULL;
    bool rngSeeded = false;
    syncCritters(animals, game());
    app::RoomServices s(rngState, rngInc, rngSeeded, fx, t);
    updateCritters(app::RoomFrame{app, game(), pet(), app.now(), app.tzOffset(), t}, s, animals,
                   app::PetMeeting{activity, walk, partner, signs, hand}, fx, climate, drawing, 1.0 / 30);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(animals.crits[i].decide, crit(i).decide);
}

TEST_F(RoomPetLife, NapChanceAndLengthByHourAndKind) {
    // r = 0 forces a nap whenever the chance is above 0.
    useSwitches({{"PETLIFE", "nap"}});
    furnish({piece("cat", 100), piece("hamster", 200)});
    // 22 x 3600 s puts the room clock at 22:00.
    parts.climate.daySecond = 22 * 3600;
    part.t = 1.2;
    step();
    EXPECT_EQ(crit(0).life, CritLife::ToNap);
    // The cat and the hamster get different nap lengths, 70 to 105 s and 20 to 55 s.
    EXPECT_GE(crit(0).stateTime, 70);
    EXPECT_LT(crit(0).stateTime, 105);
    EXPECT_EQ(crit(1).life, CritLife::ToNap);
    EXPECT_GE(crit(1).stateTime, 20);
    EXPECT_LT(crit(1).stateTime, 55);
    // Outdoors in the rain nobody naps.
    game().here = game().petRoom = "garden";
    parts.climate.kind = static_cast<int>(core::Sky::Rain);
    furnish({piece("cat", 100)});
    part.t = 1.2;
    step();
    EXPECT_EQ(crit(0).life, CritLife::Free);
}

TEST_F(RoomPetLife, NapSpotPrefersSunThenFireThenRug) {
    useSwitches({{"PETLIFE", "nap"}});
    parts.climate.daySecond = 12 * 3600;
    parts.climate.roomTemp = 22;
    auto napSpot = [&](std::vector<core::Placed> list) {
        // Clearing the critters before furnishing leaves the cat as critter 0, whose target x is
        // returned.
        parts.animals.crits.clear();
        furnish(std::move(list));
        part.t = 1.2;
        step();
        return crit(0).tx;
    };
    parts.drawing.beams = {app::Beam{100, 160, 40, 10, 5, 1}};
    // Each spot is given minus 7: with a sunbeam the cat goes to the beam, at 22 degrees with no
    // beam it goes to the rug at 200, and at 18 degrees to the fireplace.
    EXPECT_DOUBLE_EQ(napSpot({piece("cat", 40), piece("fireplace", 250), piece("rug", 200, 150)}), 130 + 4 - 7);
    parts.drawing.beams.clear();
    EXPECT_DOUBLE_EQ(napSpot({piece("cat", 40), piece("fireplace", 250), piece("rug", 200, 150)}), 200 - 7);
    parts.climate.roomTemp = 18;
    EXPECT_DOUBLE_EQ(napSpot({piece("cat", 40), piece("fireplace", 250), piece("rug", 200, 150)}), 228 - 7);
    // A cat at 290, right of the fireplace at 250, takes the spot 272 on its own side; from the
    // left the spot was 228.
    EXPECT_DOUBLE_EQ(napSpot({piece("cat", 290), piece("fireplace", 250)}), 272 - 7);
}

TEST_F(RoomPetLife, NappingPetWakesOnAHop) {
    furnish({piece("cat", 100)});
    // A nap with 50 s left does not end on its own in one step; only the hop ends it.
    crit(0).life = CritLife::Napping;
    crit(0).stateTime = 50;
    crit(0).decide = 5;
    step();
    EXPECT_EQ(crit(0).life, CritLife::Napping);
    crit(0).hop = 1.2;  // tapped
    step();
    EXPECT_EQ(crit(0).life, CritLife::Free);
    EXPECT_GE(crit(0).decide, 30);
}

TEST_F(RoomPetLife, OtherSwitchValueSendsCatsToAFreeWindow) {
    useSwitches({{"PETLIFE", "1"}});
    // The window is piece 0, so the cat is critter 1; its target 192 lies 8 left of the window's
    // x.
    furnish({piece("window", 200, 40), piece("cat", 40)});
    parts.climate.daySecond = 12 * 3600;
    part.t = 1.2;
    step();
    EXPECT_EQ(crit(1).life, CritLife::ToWindow);
    EXPECT_DOUBLE_EQ(crit(1).tx, 192);
    run(20);
    EXPECT_EQ(crit(1).life, CritLife::AtWindow);
    EXPECT_FALSE(crit(1).faceLeft);
}

TEST_F(RoomPetLife, DogFetchesTheBallForThePet) {
    useSwitches({{"PETLIFE", "fetch"}});
    pet().energy = 80;
    parts.walk.petX = 250;
    furnish({piece("dog", 60), piece("ball", 140, 150)});
    part.t = 1.0;
    run(0.5);
    // fetchDog and fetchBall are critter indexes, with -1 meaning no fetch is on.
    ASSERT_EQ(parts.animals.fetchDog, 0);
    EXPECT_EQ(parts.animals.fetchBall, 1);
    for (int k = 0; k < 600 && parts.animals.fetchDog >= 0; ++k) step();
    EXPECT_EQ(parts.animals.fetchDog, -1);
    // The dog stops near 235, 15 short of the pet at 250, and drops the ball 9 px to its right;
    // the pet then plays with that piece.
    EXPECT_NEAR(crit(0).x, 235, 1);
    EXPECT_NEAR(crit(1).x, crit(0).x + 9, 1e-9);
    EXPECT_FALSE(crit(1).held);
    EXPECT_EQ(parts.activity.act, Act::Ball);
    EXPECT_EQ(parts.activity.actPiece, 1u);
    EXPECT_GE(count(Sfx::Woof), 1);
}

TEST_F(RoomPetLife, FetchGivesUpAfterFourteenSeconds) {
    furnish({piece("dog", 60), piece("ball", 300, 150)});
    parts.animals.fetchDog = 0;
    parts.animals.fetchBall = 1;
    // The dog is forced into carrying with 14 s already spent and the pet placed beyond reach, so
    // only the time limit can end it.
    crit(0).life = CritLife::CarryBall;
    crit(0).stateTime = 14;
    crit(1).held = true;
    parts.walk.petX = 10000;  // never reached
    run(14.2);
    EXPECT_EQ(parts.animals.fetchDog, -1);
    EXPECT_FALSE(crit(1).held);
    EXPECT_EQ(crit(0).life, CritLife::Free);
}

TEST_F(RoomPetLife, DoorBellSendsGroundFloorDogsToTheDoor) {
    furnish({piece("dog", 100), piece("shepherd", 120), piece("dog_choc", 140), piece("cat", 160),
             piece("hamster", 180)});
    crit(3).life = CritLife::Napping;
    crit(4).life = CritLife::Free;
    app::RoomServices s = part.services();
    ringBell(game(), s, parts.animals, parts.hand, 0);
    EXPECT_EQ(count(Sfx::DoorBell), 1);
    // The three dogs line up 9 px apart from 298, in the order they were furnished; the napping
    // cat only hops 0.4, and the free hamster does not hop at all.
    EXPECT_DOUBLE_EQ(crit(0).tx, 298);
    EXPECT_DOUBLE_EQ(crit(1).tx, 289);
    EXPECT_DOUBLE_EQ(crit(2).tx, 280);
    EXPECT_DOUBLE_EQ(crit(3).hop, 0.4);
    EXPECT_EQ(crit(4).hop, 0);
    heard().clear();
    run(10);
    EXPECT_NEAR(crit(0).x, 298, 1);
    EXPECT_EQ(count(Sfx::Woof), 6);  // each dog calls on arrival and again 1.6 s later
    EXPECT_EQ(crit(3).life, CritLife::Free);      // the nap is over
}

TEST_F(RoomPetLife, DoorBellUpstairsOrOutdoorsOnlyRings) {
    for (const char* room_ : {"upstairs", "garden"}) {
        game().here = game().petRoom = room_;
        furnish({piece("dog", 100)});
        heard().clear();
        app::RoomServices s = part.services();
        // Upstairs and outdoors the ring is a single sound, delayed by the 0.4 s passed in, and
        // the dog is not sent anywhere.
        ringBell(game(), s, parts.animals, parts.hand, 0.4);
        ASSERT_EQ(heard().size(), 1u) << room_;
        EXPECT_DOUBLE_EQ(heard()[0].delay, 0.4);
        EXPECT_EQ(crit(0).life, CritLife::Free) << room_;
    }
}

}  // namespace
