// The lift as the player and the pet use it: called by a tap, its doors and
// their timings, the cabin with its floor buttons, the ride that changes the
// floor, the test switch, and the pet riding to a toilet on another floor.
#include <gtest/gtest.h>

#include "room_fixture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_lift.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/room/room_update.h"
#include "app/screens.h"
#include "app/shell.h"
#include "core/family.h"
#include "core/game.h"
#include "frame_driver.h"
#include "part_frame.h"
#include "gfx/canvas.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/bmp.h"
#include "support/builders.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"

using namespace app;
using sound::Sfx;
using testsupport::piece;

namespace {

constexpr uint32_t kInk = 0xff2b1d33;
constexpr int kLiftX = 286;  // where the elevators stand in these houses

struct Cue {
    int sfx;
    double pitch, delay;
};
std::vector<Cue>& heard() {
    static std::vector<Cue> h;
    return h;
}
int count(Sfx s) {
    int n = 0;
    for (const Cue& c : heard()) n += c.sfx == static_cast<int>(s);
    return n;
}

// The room on top of the title, in a house whose four floors each have an
// elevator: upstairs, the bathroom, the storage cellar and the mine tunnel.
struct LiftScene : ::testing::Test {
    App app{1'780'000'000};
    gfx::Canvas canvas;

    void SetUp() override {
        roomfix::startGame();
        app.timeScale = 0;  // the same hour on every run, so the same light
        core::Game& g = game();
        g.house["bathroom"] = {piece("toilet", 200, 146), piece("elevator", kLiftX, 126)};
        g.house["living"] = {};
        g.house["upstairs"] = {piece("elevator", kLiftX, 126)};
        g.house["cellar_store"] = {piece("elevator", kLiftX, 126)};
        g.house["mine_tunnel"] = {piece("elevator", 160, 126)};
        g.here = g.petRoom = "bathroom";
        heard().clear();
        app::RoomServices::echo.sfx = [](int e, double p, double d) { heard().push_back({e, p, d}); };
    }
    void open() {
        app.push(makeTitle());
        app.push(makeRoom());
        app.commit();
        frame();
    }

    Room& room() { return *dynamic_cast<Room*>(app.top()); }
    Lift& lift() { return room().lift; }
    core::Game& game() { return store::game(); }

    void frame(std::vector<Key> keys = {}, int clickX = -1, int clickY = -1, double dt = 1.0 / 60) {
        app.keys = std::move(keys);
        frontdrv::stepScreens(app, canvas, dt, clickX, clickY);
    }
    void tapLift() { frame({}, kLiftX, 110); }
    // Calls the car that stands here, waits for the doors and steps in.
    void stepIn() {
        tapLift();
        until(kLiftOpen);
        tapLift();
    }
    void tapButton(int row) { frame({}, 227, 59 + 17 * row + 7); }  // a floor button of the cabin
    // Frames of dt until the lift is in the state; the seconds that took.
    double until(int state, double limit = 20, double dt = 0.01) {
        double s = 0;
        while (lift().state != state && s < limit) {
            frame({}, -1, -1, dt);
            s += dt;
        }
        return s;
    }
    // Nothing but the panel's colour in a row of the cabin's floor buttons.
    bool blankButtonRow(int row) const {
        for (int y = 59 + 17 * row; y < 73 + 17 * row; ++y)
            for (int x = 176; x < 278; ++x)
                if (canvas.get(x, y) != 0xffc4cdd6u) return false;
        return true;
    }
    void wait(double seconds, double dt = 0.01) {
        for (double s = 0; s < seconds - 1e-9; s += dt) frame({}, -1, -1, dt);
    }
    // The pet stays where it is put instead of wandering off.
    void keepPetStill() { room().walk.idleTimer = 1e9; }
};

TEST_F(LiftScene, ACarTwoFloorsAwayHumsOnItsWayAndOpensAfterThreePointTwoSeconds) {
    open();
    lift().car = -2;
    tapLift();
    EXPECT_EQ(lift().state, kLiftComing);
    EXPECT_TRUE(lift().called);
    EXPECT_EQ(app.toast, "The elevator is coming!");
    EXPECT_EQ(count(Sfx::Click), 1);
    frame();
    EXPECT_EQ(count(Sfx::LiftHum), 1);  // one at once

    // A second tap while it comes only clicks.
    app.toast.clear();
    heard().clear();
    tapLift();
    EXPECT_EQ(count(Sfx::Click), 1);
    EXPECT_TRUE(app.toast.empty());

    const double took = until(kLiftOpening) + 2.0 / 60;
    EXPECT_NEAR(took, 3.2, 0.03);
    EXPECT_EQ(count(Sfx::LiftHum), 3);  // 0.85, 1.7, 2.55 s after the first
    EXPECT_EQ(count(Sfx::LiftDing), 1);
    ASSERT_EQ(count(Sfx::LiftDoor), 1);
    EXPECT_DOUBLE_EQ(heard().back().delay, 0.25);
    EXPECT_FALSE(lift().called);
    EXPECT_DOUBLE_EQ(lift().car, 0);
    EXPECT_NEAR(until(kLiftOpen), 0.7, 0.02);
}

TEST_F(LiftScene, OpenDoorsCloseAfterSevenSecondsUnlessThePetStandsInThem) {
    open();
    keepPetStill();
    room().walk.petX = room().walk.targetX = 100;
    tapLift();  // the car is here: the doors open at once
    EXPECT_EQ(lift().state, kLiftOpening);
    until(kLiftOpen);
    heard().clear();
    wait(6.95);
    EXPECT_EQ(lift().state, kLiftOpen);
    EXPECT_NEAR(until(kLiftClosing), 0.05, 0.015);
    EXPECT_EQ(count(Sfx::LiftDoor), 1);
    EXPECT_NEAR(until(kLiftIdle), 0.7, 0.02);
    EXPECT_DOUBLE_EQ(lift().door, 0);

    // A tap reopens; with the pet in the doorway they stay open.
    tapLift();
    until(kLiftOpen);
    room().walk.petX = room().walk.targetX = kLiftX - 10;
    lift().petIn = true;
    wait(9);
    EXPECT_EQ(lift().state, kLiftOpen);
    // Once it steps more than 14 px away it has left the lift.
    room().walk.petX = room().walk.targetX = kLiftX - 15;
    frame();
    EXPECT_FALSE(lift().petIn);
    EXPECT_EQ(lift().state, kLiftClosing);
}

TEST_F(LiftScene, EveryLiftPieceCallsTheSameCar) {
    open();
    for (const char* id : {"elevator", "stairs", "stairs_up"}) {
        game().house["bathroom"] = {piece(id, 250, 146)};
        RoomServices s = room().services();
        goTo(room().frame(app, game(), game().pet), s, room(), "bathroom", 0);  // the lift starts afresh
        frame();
        room().walk.petX = room().walk.targetX = 100;
        app.toast.clear();
        lift().car = 1;
        frame({}, 250, 130);
        EXPECT_EQ(lift().state, kLiftComing) << id;
        EXPECT_EQ(app.toast, "The elevator is coming!") << id;
    }
}

TEST_F(LiftScene, BackInTheCabinLeavesOnlyTheCabin) {
    open();
    stepIn();
    ASSERT_TRUE(lift().inside);
    EXPECT_TRUE(lift().rider);
    EXPECT_DOUBLE_EQ(room().walk.petX, kLiftX);  // the pet stepped in too
    frame({Key::Back});
    EXPECT_FALSE(lift().inside);
    EXPECT_EQ(lift().state, kLiftOpen);
    EXPECT_EQ(app.screens.size(), 2u);
    EXPECT_EQ(app.top()->name(), std::string("room"));
    EXPECT_DOUBLE_EQ(room().walk.targetX, 306);  // it steps back out
    frame({Key::Back});
    EXPECT_EQ(app.top()->name(), std::string("title"));
}

TEST_F(LiftScene, TheStepOutButtonClosesTheCabinAndTheRoomStays) {
    open();
    stepIn();
    ASSERT_TRUE(lift().inside);
    heard().clear();
    frame({}, 227, 148);
    EXPECT_FALSE(lift().inside);
    EXPECT_EQ(count(Sfx::Back), 1);
    EXPECT_EQ(game().here, "bathroom");
    EXPECT_EQ(app.top()->name(), std::string("room"));
}

TEST_F(LiftScene, ARideTakesOnePointSixSecondsAFloorAndChangesTheRoom) {
    open();
    stepIn();
    heard().clear();
    tapButton(3);  // Basement 2, the mine, two floors down
    EXPECT_EQ(lift().state, kLiftDeparting);
    EXPECT_EQ(lift().target, -2);
    EXPECT_EQ(count(Sfx::LiftDoor), 1);
    EXPECT_NEAR(until(kLiftRiding), 0.7, 0.02);
    EXPECT_EQ(game().here, "bathroom");
    EXPECT_NEAR(until(kLiftArriving), 3.2, 0.02);
    EXPECT_EQ(game().here, "mine_tunnel");
    EXPECT_EQ(game().petRoom, "mine_tunnel");
    EXPECT_DOUBLE_EQ(room().walk.petX, 160);  // on the tunnel's elevator
    EXPECT_TRUE(lift().inside);           // until the doors are open
    EXPECT_NEAR(until(kLiftOpen), 0.7, 0.02);
    EXPECT_FALSE(lift().inside);
    EXPECT_TRUE(room().walk.walking);
    EXPECT_DOUBLE_EQ(room().walk.targetX, 190);
}

TEST_F(LiftScene, TheCabinShowsFourFloorsAtMostAndTheFloorHereCannotBeChosen) {
    game().house["pony_stable"] = {piece("elevator", kLiftX, 126)};  // a fifth floor
    game().pet.asleep = true;  // the pet stays out of the cabin
    game().petRoom = "living";
    open();
    stepIn();
    ASSERT_TRUE(lift().inside);
    EXPECT_FALSE(lift().rider);
    frame();
    // Floors 5, 1, 0 and -1; the mine's button would be the fifth.
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(blankButtonRow(row)) << row;
    EXPECT_TRUE(blankButtonRow(4));
    tapButton(2);  // the ground floor, where the lift is
    EXPECT_EQ(lift().state, kLiftOpen);
    tapButton(0);
    EXPECT_EQ(lift().target, 5);
}

TEST_F(LiftScene, TheCabinIsDrawnWithItsDoorsDisplayAndTitle) {
    game().pet.asleep = true;
    game().petRoom = "living";
    open();
    stepIn();
    frame();
    EXPECT_EQ(canvas.get(50, 60), 0xffe2c18eu);   // the cabin wall behind open doors
    EXPECT_EQ(canvas.get(100, 24), 0xfffff6c8u);  // the ceiling lamp
    EXPECT_EQ(canvas.get(60, 155), 0xff6a584au);  // the floor
    EXPECT_EQ(canvas.get(175, 50), 0xffc4cdd6u);  // the control panel
    EXPECT_EQ(canvas.get(185, 38), 0xff1c1a24u);  // the display
    EXPECT_FALSE(frontdrv::inkIn(canvas, 225, 28, 238, 40, 0xffffb43cu).empty());  // its floor number
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 227, 45, "Where to?", kInk));
    tapButton(0);
    until(kLiftRiding);
    frame();
    EXPECT_EQ(canvas.get(50, 60), 0xffb8c3ceu);  // the doors are shut for the ride
    EXPECT_EQ(canvas.get(101, 60), kInk);        // where the leaves meet
}

TEST(LiftPart, FloorButtonsAreNamedByTheirLevel) {
    struct Case {
        int floor;
        const char* label;
    };
    const Case cases[] = {{1, "Floor 1"}, {5, "Floor 5"}, {0, "Ground floor"}, {-1, "Cellar"}, {-2, "Basement 2"}};
    for (const Case& c : cases) EXPECT_EQ(liftFloorLabel(c.floor), c.label);
}

TEST_F(LiftScene, TheLiftSwitchOpensEntersOrRides) {
    struct Case {
        const char* value;
        int state;
        bool inside;
        int target;
    };
    const Case cases[] = {{"open", kLiftOpen, false, 0}, {"inside", kLiftOpen, true, 0}, {"ride", kLiftDeparting, true, -1}};
    for (const Case& c : cases) {
        testsupport::useSwitches({{"LIFT", c.value}});
        app.screens.clear();
        open();
        EXPECT_EQ(lift().state, c.state) << c.value;
        EXPECT_GT(lift().door, 0.95) << c.value;  // a ride starts closing them at once
        EXPECT_EQ(lift().inside, c.inside) << c.value;
        EXPECT_EQ(lift().target, c.target) << c.value;
        EXPECT_EQ(lift().switchValue, nullptr) << c.value;  // used once
    }
    // "ride" really rides: down to the cellar.
    until(kLiftOpen);
    EXPECT_EQ(game().here, "cellar_store");
    testsupport::useSwitches();
}

TEST_F(LiftScene, TheLiftSwitchWaitsForARoomWithALift) {
    testsupport::useSwitches({{"LIFT", "open"}});
    game().here = game().petRoom = "living";
    open();
    EXPECT_EQ(lift().state, kLiftIdle);
    EXPECT_NE(lift().switchValue, nullptr);
    RoomServices s = room().services();
    goTo(room().frame(app, game(), game().pet), s, room(), "bathroom", 1);
    frame();
    EXPECT_EQ(lift().state, kLiftOpen);
    testsupport::useSwitches();
}

TEST_F(LiftScene, ARoomWithoutALiftKeepsTheLiftReset) {
    open();
    tapLift();
    until(kLiftOpen);
    game().house["bathroom"].pop_back();  // the elevator is packed away
    frame();
    EXPECT_EQ(lift().state, kLiftIdle);
    EXPECT_DOUBLE_EQ(lift().door, 0);
}

TEST_F(LiftScene, ARideToAFloorWhoseLiftWasRemovedOpensAgainHere) {
    open();
    stepIn();
    tapButton(0);  // upstairs
    until(kLiftRiding);
    game().house["upstairs"].clear();
    until(kLiftOpen);
    EXPECT_EQ(game().here, "bathroom");
    EXPECT_DOUBLE_EQ(lift().car, 1);  // the car stays up there
    EXPECT_FALSE(lift().inside);
}

// The toilet is upstairs only: from the living room the pet walks to the
// bathroom, rides up, uses the toilet, rides down and walks back; the view
// follows it all the way.
TEST_F(LiftScene, APottyTripToAnotherFloorRidesTheLift) {
    game().house["bathroom"] = {piece("elevator", kLiftX, 126)};
    game().house["upstairs"] = {piece("toilet", 150, 146), piece("elevator", kLiftX, 126)};
    game().here = game().petRoom = "living";
    open();
    game().pet.toiletUses += 1;
    std::vector<std::string> rooms{game().here};
    int ridesAlone = 0;
    bool used = false;
    for (int i = 0; i < 6000 && !(used && room().signs.pottyState == PottyState::None); ++i) {
        const int before = lift().state;
        frame({}, -1, -1, 0.05);
        if (lift().state == kLiftRiding && before == kLiftDeparting) {
            ++ridesAlone;
            EXPECT_TRUE(lift().rider && !lift().inside);
        }
        used = used || room().activity.trick == Room::Trick::Potty;
        if (game().here != rooms.back()) {
            rooms.push_back(game().here);
            EXPECT_EQ(game().petRoom, game().here);
        }
    }
    EXPECT_TRUE(used);
    EXPECT_EQ(ridesAlone, 2);
    EXPECT_EQ(rooms, (std::vector<std::string>{"living", "bathroom", "upstairs", "bathroom", "living"}));
    EXPECT_EQ(room().signs.pottyState, PottyState::None);
}

// With no lift on the toilet's floor the pet goes from its lift straight
// into the toilet's room.
TEST_F(LiftScene, WithoutALiftOnTheOtherFloorThePetGoesStraightThere) {
    game().house["bathroom"] = {piece("elevator", kLiftX, 126)};
    game().house["upstairs"] = {};
    game().house["attic_left"] = {piece("toilet", 150, 146)};
    open();
    game().pet.toiletUses += 1;
    for (int i = 0; i < 2000 && game().here == "bathroom"; ++i) frame({}, -1, -1, 0.05);
    EXPECT_EQ(game().here, "attic_left");
    EXPECT_EQ(lift().state, kLiftIdle);  // no ride
    EXPECT_EQ(room().signs.pottyState, PottyState::AtToilet);
    EXPECT_EQ(room().activity.trick, Room::Trick::Potty);
}

// The lift closed, open, the cabin with its buttons and the ride, for a look
// by eye.
// Garlic breath drives the partner out, but not while the lift carries the
// pet away: the partner waits for the ride's end, and is not drawn meanwhile.
TEST_F(LiftScene, ThePartnerWaitsOutTheRideBeforeGarlicDrivesItOut) {
    core::Game& g = game();
    g.pet = testsupport::petAt(core::Stage::Adult, app.now());
    g.partner = core::makeSuitor(g.pet.look, 0.4, 0.3, 0.6, 0.7);
    g.partner.dates = 3;
    g.partner.movedIn = app.now() - 600;
    g.partner.lastDate = -1;
    open();
    keepPetStill();
    room().walk.petX = room().walk.targetX = kLiftX;
    wait(0.2);
    ASSERT_GE(room().partner.x, 0);
    RoomServices s = room().services();
    liftSendPet(s, room().lift, -2);
    g.pet.garlicUntil = app.now() + 3600;
    EXPECT_TRUE(liftRide(lift()));
    until(kLiftRiding);
    EXPECT_TRUE(liftRide(lift()));
    EXPECT_GT(g.partner.movedIn, 0) << "no leaving while the car carries the pet";
    until(kLiftArriving);
    EXPECT_TRUE(liftRideEnd(lift()));
    EXPECT_GT(g.partner.movedIn, 0);
    until(kLiftOpen);
    EXPECT_FALSE(liftRide(lift()) || liftRideEnd(lift()));
    wait(0.05);
    EXPECT_EQ(g.partner.movedIn, 0) << "out of the lift, the garlic tells";
    EXPECT_TRUE(room().visit.here) << "the partner walks out as a leaving visitor";
}

// The lift alone, with the pet's walk and signs: a pet sent down alone rides
// with the cabin closed, and the step answers the stop it reached with the
// potty trip it was on, without changing the room itself.
TEST(LiftPart, APetSentAloneAnswersItsStopAfterTheDoorsAndTheRide) {
    partfix::PartFrame part;
    core::Game& g = part.game();
    g.house["bathroom"] = {piece("elevator", kLiftX, 126)};
    g.house["mine_tunnel"] = {piece("elevator", 160, 126)};
    g.here = g.petRoom = "bathroom";
    Lift lift;
    lift.state = kLiftOpen;  // the car stands here with its doors open
    lift.door = 1;
    PetWalk walk;
    PetSigns signs;
    signs.pottyState = PottyState::Returning;
    RoomServices s = part.services();
    liftSendPet(s, lift, -2);
    std::optional<LiftArrival> arrival;
    double took = 0;
    while (!arrival && took < 10) {
        arrival = liftStep(part.frame(), s, lift, walk, signs, 0.01);
        took += 0.01;
    }
    ASSERT_TRUE(arrival);
    EXPECT_NEAR(took, 0.7 + 2 * 1.6, 0.03);  // the doors close, then two floors
    EXPECT_EQ(arrival->room, "mine_tunnel");
    EXPECT_EQ(arrival->x, 160);
    EXPECT_EQ(arrival->potty, PottyState::Returning);
    EXPECT_TRUE(arrival->errand);
    EXPECT_EQ(g.here, "bathroom");  // the room's driver changes it
}

TEST_F(LiftScene, SheetOfTheLift) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the lift pictures";
    const std::string folder = *dir ? dir : ".";
    open();
    keepPetStill();
    room().walk.petX = room().walk.targetX = 120;
    auto shot = [&](const char* name) {
        frame();
        EXPECT_TRUE(testsupport::writeDeviceBmp(canvas, folder + "/lift_" + name + ".bmp"));
    };
    shot("closed");
    tapLift();
    until(kLiftOpen);
    shot("open");
    tapLift();
    shot("cabin");
    tapButton(2);
    until(kLiftRiding);
    wait(0.3);
    shot("ride");
    until(kLiftArriving);
    wait(0.4);
    shot("arriving");
}

// The whole way from the title with the mouse alone: a new pet hatches, the
// player walks into the bathroom, calls the elevator, steps in, rides to the
// cellar and walks out there; a restart finds the game in the cellar.
TEST(LiftFromTheTitle, ThePlayerRidesToTheCellarAndARestartFindsIt) {
    const std::string dir = testsupport::makeTempDir("lift-e2e");
    store::initIn(dir);
    frontdrv::Driver d;
    d.app.screens.push_back(makeTitle());
    d.frame();
    d.click(160, 80);  // Play
    d.type("Mimi");
    d.key(Key::Enter);
    ASSERT_EQ(d.top(), "room");
    d.app.clockOffset = 300;  // hatched
    d.frame();
    d.wait(5.5);
    ASSERT_EQ(store::game().here, "living");

    d.click(313, 85);  // the door arrow to the bathroom
    d.wait(1);
    ASSERT_EQ(store::game().here, "bathroom");
    d.click(kLiftX, 110);  // call: the car is here, the doors open
    d.wait(1);
    d.click(kLiftX, 110);  // step in
    auto* room = dynamic_cast<Room*>(d.app.top());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->lift.inside);
    d.frame();
    EXPECT_TRUE(frontdrv::showsCentred(d.canvas, 227, 45, "Where to?", kInk));
    d.click(227, 100);  // Cellar
    d.wait(4);
    EXPECT_FALSE(room->lift.inside);
    EXPECT_EQ(store::game().here, "cellar_store");
    EXPECT_EQ(store::game().petRoom, "cellar_store");
    d.wait(2);  // the pet walks out of the lift
    EXPECT_FALSE(room->lift.petIn);

    store::game() = core::Game{};
    store::initIn(dir);
    EXPECT_EQ(store::game().here, "cellar_store");
    EXPECT_EQ(store::game().petRoom, "cellar_store");
}

}  // namespace
