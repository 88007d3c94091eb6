// The watering can and the care taps in a headless Room: filling, watering,
// feeding the fish, clearing a withered plant or buying new fish with a
// second tap, and what a tap does while the can is in hand.
#include "garden_room_fixture.h"

#include "core/items.h"
#include "core/plants.h"

using namespace app;
using gardenfix::GardenRoom;
using gardenfix::kNoon;
using gardenfix::piece;
using sound::Sfx;

namespace {

// One hour in seconds, used for due times counted from kNoon.
constexpr int64_t kHour = 3600;

// A care piece due at the given time; dead ones have withered.
core::Placed carePiece(const char* id, int x, int64_t due, bool dead = false) {
    core::Placed p = piece(id, x, 146);
    p.time1 = due;
    p.time2 = kNoon;
    // A random value of 1 is what marks the piece as dead.
    p.random = dead ? 1 : 0;
    return p;
}

}  // namespace

struct RoomCan : GardenRoom {
    void SetUp() override {
        GardenRoom::SetUp();
        game().here = game().petRoom = "living";
        // Calling operator[] makes sure the living room has a piece list before the first frame.
        game().house["living"];
        frame();
        holdPet(20);
    }
    void giveCan(int water) {
        game().inv["watering_can"] = 1;
        game().canWater = water;
    }
    // Piece i as a care tap, as the room's piece taps ask it.
    bool careTap(size_t i) {
        app::RoomServices s = room->services();
        // The return value tells whether the piece took the tap as a care action. A false result
        // lets the tap go on to other rules.
        return careClick(room->frame(app, game(), game().pet), s, room->can, room->animals, i);
    }
};

TEST_F(RoomCan, AWellOrASinkFillsTheCan) {
    struct Case {
        const char* id;
        double pitch;
        bool can;
    };
    // This covers a well and a sink with a can, and a well without one. The water splashes in
    // every case, at the source's own pitch.
    for (const Case c : {Case{"well", 0.8, true}, Case{"sink", 1.3, true}, Case{"well", 0.8, false}}) {
        SCOPED_TRACE(std::string(c.id) + (c.can ? " with can" : " without"));
        pieces().clear();
        game().inv.clear();
        game().canWater = 0;
        if (c.can) giveCan(2);
        // The can starts put away. Filling it takes it in hand.
        room->can.canInHand = false;
        put(piece(c.id, 200, 146));
        clearLog();
        click(200, 130);
        EXPECT_TRUE(heard(Sfx::Splash, c.pitch));
        EXPECT_EQ(room->can.canInHand, c.can);
        EXPECT_EQ(app.toast, c.can ? "The can is full (10/10)." : "You have no watering can. The shop has one under Garden.");
        // A fill always tops the can up to 10, from 2 here, and saves once.
        EXPECT_EQ(game().canWater, c.can ? 10 : 0);
        EXPECT_EQ(gardenfix::saves(), c.can ? 1 : 0);
    }
}

TEST_F(RoomCan, AWitheredPlantGoesOnlyWithASecondTapWithinFourSeconds) {
    put(carePiece("flowerpot", 200, kNoon - kHour, true));
    // The first tap on a withered plant only asks for confirmation.
    click(200, 138);
    EXPECT_EQ(app.toast, "Withered. Click again to clear it away.");
    EXPECT_TRUE(heard(Sfx::Tick, 0.7));
    // After 5 s the question has lapsed, so this tap asks again and removes nothing.
    wait(5);
    clearLog();
    click(200, 138);
    EXPECT_EQ(app.toast, "Withered. Click again to clear it away.");
    ASSERT_EQ(pieces().size(), 1u);
    // This time the second tap comes 2 s later, within the window, so it clears the plant. It
    // saves once and resets deadPiece to -1.
    wait(2);
    clearLog();
    click(200, 138);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(app.toast, "Cleared away.");
    EXPECT_TRUE(heard(Sfx::Sweep));
    EXPECT_EQ(gardenfix::saves(), 1);
    EXPECT_EQ(room->can.deadPiece, -1);
}

// The pending question remembers both the room and the piece index.
TEST_F(RoomCan, TheConfirmationBelongsToThePieceAndTheRoom) {
    const size_t i = put(carePiece("flowerpot", 200, kNoon - kHour, true));
    careTap(i);
    game().house["kitchen"] = {carePiece("flowerpot", 200, kNoon - kHour, true)};
    game().here = "kitchen";
    // Index 0 in the kitchen is a different piece, so the tap starts a new question instead of
    // clearing.
    careTap(0);  // same index elsewhere: a first tap again
    EXPECT_EQ(game().house["kitchen"].size(), 1u);
    EXPECT_EQ(app.toast, "Withered. Click again to clear it away.");
}

TEST_F(RoomCan, ADeadAquariumTakesNewFishWhenTheCoinsComeWithinTheWindow) {
    const size_t i = put(carePiece("aquarium", 200, kNoon - kHour, true));
    // 39 coins is one short of the 40-coin price.
    game().coins = 39;
    click(200, 130);
    EXPECT_EQ(app.toast, "The fish have died. Click again: new fish for 40 coins.");
    EXPECT_TRUE(heard(Sfx::Tick, 0.8));
    clearLog();
    // The confirming tap with too few coins is denied and does not save.
    click(200, 130);
    EXPECT_EQ(app.toast, "New fish cost 40 coins.");
    EXPECT_TRUE(heard(Sfx::Denied));
    EXPECT_EQ(gardenfix::saves(), 0);
    game().coins = 40;
    clearLog();
    click(200, 130);
    EXPECT_EQ(app.toast, "New fish are swimming in the aquarium!");
    EXPECT_EQ(game().coins, 0);
    // Buying new fish takes all 40 coins and brings the care state back to 0, with a splash and a
    // delayed coin sound.
    EXPECT_EQ(core::careState(pieces()[i], kNoon), 0);
    EXPECT_TRUE(heard(Sfx::Splash, 1.2));
    EXPECT_TRUE(heard(Sfx::Coin, 1.0, 0.2));
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(RoomCan, HungryFishAreFedAndFedFishLetTheTapThrough) {
    // The fish were due a minute ago, so they are hungry.
    const size_t i = put(carePiece("aquarium", 200, kNoon - 60));
    // Without food the tap is still a care tap, and it points to the shop.
    EXPECT_TRUE(careTap(i));
    EXPECT_EQ(app.toast, "No fish food. The shop has it under Garden.");
    game().inv["fish_food"] = 1;
    EXPECT_TRUE(careTap(i));
    EXPECT_EQ(app.toast, "The fish snap at the food.");
    EXPECT_TRUE(heard(Sfx::Bump, 1.4));
    EXPECT_EQ(core::countOf(game().inv, "fish_food"), 0);
    EXPECT_EQ(gardenfix::saves(), 1);
    // Once the fish are fed, the tap passes on to other rules.
    EXPECT_FALSE(careTap(i));  // now fed: not a care tap
}

TEST_F(RoomCan, ACarePlantNotYetDueAnswersOnlyTheCan) {
    struct Case {
        int64_t dueIn;
        bool inHand;
        bool careTap;
        std::string toast;
    };
    // A flowerpot due in 20 h answers only the can in hand, saying the soil is moist. At 17 h the
    // can waters it. When overdue it takes the tap even with the can put away.
    const std::vector<Case> cases = {
        {20 * kHour, false, false, ""},
        {20 * kHour, true, true, "The soil is still moist."},
        {17 * kHour, true, true, "Watered! Can: 4/10"},
        {-60, false, true, "Watered! Can: 4/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        pieces().clear();
        // Every case starts with 5 units, so a watering leaves 4.
        giveCan(5);
        const size_t i = put(carePiece("flowerpot", 200, kNoon + c.dueIn));
        room->can.canInHand = c.inHand;
        app.toast.clear();
        EXPECT_EQ(careTap(i), c.careTap);
        EXPECT_EQ(app.toast, c.toast);
    }
}

TEST_F(RoomCan, TheCanReachesAboveASmallPotAndEmptyFloorPutsItAway) {
    giveCan(5);
    put(carePiece("flowerpot", 200, kNoon - 60));
    room->can.canInHand = true;
    // This tap lands above the pot's box, yet it still waters it.
    click(200, 114);  // 14 px above the pot's box
    EXPECT_EQ(game().canWater, 4);
    EXPECT_EQ(app.toast, "Watered! Can: 4/10");
    EXPECT_TRUE(heard(Sfx::Splash, 1.5));
    EXPECT_TRUE(room->can.canInHand);
    clearLog();
    // A tap on empty floor puts the can away without leaving the room.
    click(120, 140);
    EXPECT_FALSE(room->can.canInHand);
    EXPECT_TRUE(heard(Sfx::Back));
    EXPECT_EQ(topName(), "room");
}

TEST_F(RoomCan, WithTheCanAKnockedOverPlantIsSetUpright) {
    giveCan(5);
    // The plant is not due for 30 h, and state 1 marks it as knocked over.
    core::Placed p = carePiece("plant", 200, kNoon + 30 * kHour);
    p.state = 1;
    const size_t i = put(p);
    room->can.canInHand = true;
    click(200, 140);
    EXPECT_EQ(pieces()[i].state, 0);
    EXPECT_TRUE(heard(Sfx::Bump, 1.2));
    // Setting the plant upright uses no water, but it does save.
    EXPECT_EQ(game().canWater, 5);
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(RoomCan, TheDoorStillWorksWithTheCanInHand) {
    // This uses whichever side has a door, preferring the left.
    const int side = doorTo(store::game(), room->doors, -1).empty() ? 1 : -1;
    ASSERT_FALSE(doorTo(store::game(), room->doors, side).empty());
    const std::string next(doorTo(store::game(), room->doors, side));
    giveCan(5);
    room->can.canInHand = true;
    // A tap at the screen edge on that side goes through the door, even with the can in hand, and
    // the can stays in hand.
    click(side < 0 ? 5 : 314, 85);
    EXPECT_EQ(game().here, next);
    EXPECT_TRUE(room->can.canInHand);
}

TEST_F(RoomCan, BackPutsTheCanAwayAndStaysInTheRoom) {
    giveCan(5);
    room->can.canInHand = true;
    // The back key first puts the can away. The room stays on top after the next frame.
    key(Key::Back);
    EXPECT_FALSE(room->can.canInHand);
    EXPECT_TRUE(heard(Sfx::Back));
    frame();
    EXPECT_EQ(topName(), "room");
}
