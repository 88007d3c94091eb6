// The room screen as the player meets it: a headless application with the
// room on top of the title screen, scripted keys and taps, the store's game.
#include <gtest/gtest.h>

#include "room_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/room/room_update.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/ui.h"
#include "core/house.h"
#include "gfx/canvas.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "room_switches.h"

using namespace app;

namespace {

struct RoomScenario : ::testing::Test {
    App app{1'780'000'000};
    gfx::Canvas canvas;

    void SetUp() override {
        roomfix::startGame();
        app.push(makeTitle());
        app.push(makeRoom());
        app.commit();
    }

    // Only valid while the room is the top screen; tests that pop or close it check app.top()
    // instead.
    Room& room() { return *dynamic_cast<Room*>(app.top()); }
    core::Game& game() { return store::game(); }

    // One frame: the input given, update and draw, then the stack changes.
    void frame(std::vector<Key> keys = {}, int clickX = -1, int clickY = -1) {
        app.keys = std::move(keys);
        // A negative clickX means no tap; a tap sets pressed and clicked together, so it acts as a
        // press and a click within one frame.
        if (clickX >= 0) {
            app.mouseX = clickX;
            app.mouseY = clickY;
            app.pressed = app.clicked = true;
        }
        updateAndDraw(app, canvas, 1.0 / 60, nullptr);
        // Commit comes after the draw, so pushes and pops made during the frame, such as Back
        // closing the room, only show up in the next call.
        app.commit();
        app.beginFrame();
        // The test advances app.t itself, so timed things like the attic door walk count in steps
        // of exactly 1/60 s.
        app.t += 1.0 / 60;
    }

    // The rooms visited pressing one key until the room stops changing.
    std::vector<std::string> walk(Key key) {
        std::vector<std::string> seen{game().here};
        // The cap of 40 presses ends a row that never stops; a press that leaves here unchanged
        // marks the row's end.
        for (int i = 0; i < 40; ++i) {
            frame({key});
            if (game().here == seen.back()) break;
            seen.push_back(game().here);
            // rfind with position 0 is a starts-with test: each room entered must name itself at
            // the front of the toast.
            EXPECT_EQ(app.toast.rfind(roomName(game().here), 0), 0u) << app.toast;
        }
        return seen;
    }

    static std::vector<std::string> floorRow(int level) {
        int n = 0;
        // Rows come out in table order, and ArrowKeysWalkTheRowOfEveryFloor expects walking right
        // to meet them in that same order.
        const core::RoomDef* table = core::roomTable(&n);
        std::vector<std::string> row;
        for (int i = 0; i < n; ++i)
            if (table[i].level == level && !(level == 0 && core::isParentsRoom(table[i].id)))
                row.emplace_back(table[i].id);
        return row;
    }

    void parentsAtHome() {
        // Two filled entries in family are enough to make the parents' porch reachable to the
        // right of the street.
        core::Grave mum, dad;
        mum.name = "Mo";
        dad.name = "Da";
        mum.cause = dad.cause = 7;
        mum.died = dad.died = 1'700'000'000;
        game().family = {mum, dad};
    }
};

TEST_F(RoomScenario, ArrowKeysWalkTheRowOfEveryFloor) {
    // Walking right from the front must give the whole row, and walking left from its end, once
    // reversed, must give it again, so left and right neighbours have to match on every floor.
    for (int level : {0, -1, 1, -2}) {
        const std::vector<std::string> row = floorRow(level);
        game().here = game().petRoom = row.front();
        frame();
        EXPECT_EQ(walk(Key::Right), row) << "level " << level;
        std::vector<std::string> back = walk(Key::Left);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back, row) << "level " << level;
    }
}

TEST_F(RoomScenario, TheParentsHouseJoinsTheRowOnlyWhileTheyLiveThere) {
    game().here = game().petRoom = "street";
    frame({Key::Right});
    EXPECT_EQ(game().here, "street");
    parentsAtHome();
    frame({Key::Right});
    EXPECT_EQ(game().here, "parents_porch");
    EXPECT_EQ(walk(Key::Right).back(), "parents_field");
    // Clearing the family closes the way in, but leaving the porch to the left must still reach
    // the street.
    game().family.clear();
    game().here = "parents_porch";
    frame({Key::Left});
    EXPECT_EQ(game().here, "street");
}

TEST_F(RoomScenario, DoorZonesFollowTheVisibleEdges) {
    struct Case {
        int viewOx, viewW, x, y;
        bool tall;
        // side is -1 for the left door zone, 1 for the right and 0 for none.
        int side;
    };
    // With a 320 wide view, the left zone spans x 0..11 and y 74..95, and the right one starts at
    // x 308; tall zones reach from y 14 up to at least 152. With viewOx 160 and viewW 640 the
    // edges move to x -160 and 640-160-1 = 479, so x 0, 319 and 467 fall in no zone.
    const Case cases[] = {
        {0, 320, 0, 74, false, -1},      {0, 320, 11, 95, false, -1},   {0, 320, 12, 84, false, 0},
        {0, 320, 5, 73, false, 0},       {0, 320, 5, 96, false, 0},     {0, 320, 308, 84, false, 1},
        {0, 320, 319, 84, false, 1},     {0, 320, 307, 84, false, 0},   {0, 320, 5, 20, true, -1},
        {0, 320, 15, 152, true, -1},     {0, 320, 304, 14, true, 1},    {0, 320, 5, 13, true, 0},
        {160, 640, -160, 84, false, -1}, {160, 640, 0, 84, false, 0},   {160, 640, 479, 84, false, 1},
        {160, 640, 467, 84, false, 0},   {160, 640, 319, 84, false, 0},
    };
    Room& r = room();
    for (const Case& c : cases) {
        ui::setView(c.viewOx);
        r.viewW = c.viewW;
        EXPECT_EQ(doorAt(store::game(), r.doors, r.viewW, c.x, c.y, c.tall), c.side) << c.viewOx << " " << c.x << "," << c.y;
    }
    // setView lives outside the room; putting it back to 0 keeps the later calls on the plain
    // layout.
    ui::setView(0);
    // Only sides with a neighbour have a zone.
    game().here = "forest_deep";
    r.viewW = 320;
    EXPECT_EQ(doorAt(store::game(), r.doors, r.viewW, 5, 84, false), 0);
    EXPECT_EQ(doorAt(store::game(), r.doors, r.viewW, 314, 84, false), 1);
}

TEST_F(RoomScenario, DoorTabsAtTheScreenEdgesChangeRooms) {
    // Each tap follows a plain frame, so it arrives in a room that has already settled after the
    // previous change.
    frame();
    frame({}, 314, 84);  // right tab of the living room
    EXPECT_EQ(game().here, "bathroom");
    frame();
    frame({}, 4, 84);  // left tab
    EXPECT_EQ(game().here, "living");
    // A tap on the wall between the tabs stays in the room.
    frame();
    frame({}, 160, 40);
    EXPECT_EQ(game().here, "living");
}

TEST_F(RoomScenario, ARoomChangeResetsTheScreenAndNamesTheRoom) {
    frame();
    Room& r = room();
    // Every transient field is pushed away from its resting value first, so the checks below show
    // that goTo itself puts each one back.
    r.care.feedOpen = r.care.careMore = r.sowing.seedsOpen = true;
    r.animals.cardIndex = 2;
    r.animals.renaming = true;
    r.animals.tagIndex = r.garden.pokeIdx = r.garden.wormPiece = r.rats.holeArmed = r.animals.troughArmed = 1;
    r.forest.fellActive = r.forest.beaverRunning = true;
    r.activity.act = Room::Act::Play;
    r.activity.trick = Room::Trick::Kick;
    r.hand.grabKind = Grab::Ball;
    r.signs.pottyState = PottyState::Returning;
    r.doors.lastOnceToast = "living:temp.hot";
    r.fx.particles.push_back({});
    r.fx.flyIcons.push_back({});
    r.lift.state = 3;
    RoomServices s = r.services();
    goTo(r.frame(app, game(), game().pet), s, r, "kitchen", -1);
    EXPECT_TRUE(app.fadeRequest);
    EXPECT_EQ(game().here, "kitchen");
    EXPECT_EQ(r.doors.shownRoom, "kitchen");
    EXPECT_EQ(app.toast, "Kitchen");
    EXPECT_FALSE(r.care.feedOpen || r.care.careMore || r.sowing.seedsOpen || r.animals.renaming || r.forest.fellActive || r.forest.beaverRunning);
    EXPECT_EQ(r.animals.cardIndex, -1);
    EXPECT_EQ(r.animals.tagIndex, -1);
    EXPECT_EQ(r.garden.pokeIdx, -1);
    EXPECT_EQ(r.garden.wormPiece, -1);
    EXPECT_EQ(r.rats.holeArmed, -1);
    EXPECT_EQ(r.animals.troughArmed, -1);
    EXPECT_EQ(r.activity.act, Room::Act::None);
    EXPECT_EQ(r.activity.trick, Room::Trick::None);
    EXPECT_EQ(r.hand.grabKind, Grab::Nothing);
    EXPECT_EQ(r.signs.pottyState, PottyState::None);
    EXPECT_EQ(r.lift.state, 0);
    EXPECT_TRUE(r.doors.lastOnceToast.empty());
    EXPECT_TRUE(r.fx.particles.empty() && r.fx.flyIcons.empty() && r.animals.crits.empty());
}

TEST_F(RoomScenario, AnOutdoorRoomNamesTheWeatherToo) {
    frame();
    RoomServices s = room().services();
    goTo(room().frame(app, game(), game().pet), s, room(), "garden", -1);
    const std::string name = roomName("garden");
    ASSERT_EQ(app.toast.rfind(name + ": ", 0), 0u) << app.toast;
    const std::string word = app.toast.substr(name.size() + 2);
    // An outdoor toast reads as the room name, a colon and one weather word, and the word must be
    // one of these six.
    const std::vector<std::string> words = {"Sunny", "Cloudy", "Rain", "Thunderstorm", "Snow", "Fog"};
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
}

TEST_F(RoomScenario, SpecialRoomsGreetOnceTheRoomNameHasShown) {
    // Clear weather keeps any soaking or freezing toast from taking the place of the greeting
    // being tested.
    testsupport::useSwitches({{"WEATHER", "clear"}});  // no soaking or freezing toast outdoors
    roomfix::takeSwitches(room());
    game().here = game().petRoom = "porch";
    frame();
    frame({Key::Right});
    ASSERT_EQ(game().here, "street");
    EXPECT_EQ(app.toast.rfind("Street: ", 0), 0u) << app.toast;
    // About 100 frames, roughly 1.7 s, let the name toast give way to the street's greeting.
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(app.toast, "The octopus waves: Come in, I'll buy your goods!");
    frame({Key::Right});  // the parents do not live at home: no door
    frame({Key::Left});
    EXPECT_EQ(app.toast.rfind("Porch: ", 0), 0u) << app.toast;
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(app.toast.rfind("Porch: ", 0), 0u) << "no greeting on the porch";
}

TEST_F(RoomScenario, NothingChangesWhileAPieceIsCarriedOrTheRoomIsUnnamed) {
    frame();
    // While a piece is carried (index 0 here), neither goTo nor an arrow key moves the view; with
    // carried back at -1, an empty target still goes nowhere.
    room().hand.carried = 0;
    RoomServices s = room().services();
    goTo(room().frame(app, game(), game().pet), s, room(), "kitchen", 1);
    frame({Key::Right});
    EXPECT_EQ(game().here, "living");
    room().hand.carried = -1;
    goTo(room().frame(app, game(), game().pet), s, room(), "", 1);
    EXPECT_EQ(game().here, "living");
}

TEST_F(RoomScenario, TheAwakePetFollowsTheViewTheSleepingPetStays) {
    frame();
    frame({Key::Right});
    EXPECT_EQ(game().petRoom, "bathroom");
    // After one frame the pet has walked from just off the left edge toward its target at 56;
    // going left it enters from 326 and aims for 264.
    EXPECT_NEAR(room().walk.petX, -6, 1);  // one frame of walking in
    EXPECT_DOUBLE_EQ(room().walk.targetX, 56);
    EXPECT_TRUE(room().walk.walking);
    frame({Key::Left});
    EXPECT_EQ(game().petRoom, "living");
    EXPECT_NEAR(room().walk.petX, 326, 1);
    EXPECT_DOUBLE_EQ(room().walk.targetX, 264);

    // A sleeping pet stays in petRoom while the view moves on.
    game().pet.asleep = true;
    frame({Key::Right});
    EXPECT_EQ(game().here, "bathroom");
    EXPECT_EQ(game().petRoom, "living");
    // Back in its room the sleeper is found where it lies.
    frame({Key::Left});
    EXPECT_EQ(game().petRoom, "living");
}

TEST_F(RoomScenario, AnEggStaysBehindACryingPetArrivesAtOnce) {
    game().pet.stage = core::Stage::Egg;
    frame({Key::Right});
    EXPECT_EQ(game().petRoom, "living");
    frame({Key::Left});
    game().pet.stage = core::Stage::Child;
    game().pet.crying = true;
    frame({Key::Right});
    EXPECT_EQ(game().petRoom, "bathroom");
    // A crying child is placed straight at its target with no walk-in.
    EXPECT_DOUBLE_EQ(room().walk.petX, room().walk.targetX);
}

TEST_F(RoomScenario, ThePetCatchesUpWhenEditModeEnds) {
    frame();
    room().hand.editMode = true;
    // In edit mode here can change while petRoom stays behind; the pet only follows once edit mode
    // ends, entering from the right with target 260.
    game().here = "kitchen";  // as a carried piece takes the view along
    frame();
    EXPECT_EQ(game().petRoom, "living");
    room().hand.editMode = false;
    frame();
    EXPECT_EQ(game().petRoom, "kitchen");
    // The kitchen lies left of the living room: the pet walks in from the right.
    EXPECT_DOUBLE_EQ(room().walk.targetX, 260);
}

TEST_F(RoomScenario, BackClosesTheRoomOntoTheTitle) {
    frame();
    frame({Key::Back});
    ASSERT_NE(app.top(), nullptr);
    EXPECT_STREQ(app.top()->name(), "title");
}

TEST_F(RoomScenario, WithoutAPetTheUpdateStandsStill) {
    game().hasPet = false;
    app.keys = {Key::Back, Key::Right};
    // With hasPet false, update changes nothing: t stays 0, the Right key moves no room and Back
    // leaves the room on top.
    room().update(app, 0.1);  // the drawing, not the update, closes a room without a pet
    app.commit();
    EXPECT_STREQ(app.top()->name(), "room");
    EXPECT_EQ(room().t, 0);
    EXPECT_EQ(game().here, "living");
}

TEST_F(RoomScenario, PanelsShieldTheRoomFromInput) {
    core::Placed toy;
    toy.id = "blocks";
    toy.x = 200;
    toy.y = 140;
    game().house["living"] = {toy};
    struct Case {
        const char* name;
        void (*open)(Room&);
    };
    const Case cases[] = {
        {"feeding panel", [](Room& r) { r.care.feedOpen = true; }},
        {"sowing panel", [](Room& r) { r.sowing.seedsOpen = true; }},
        {"edit mode", [](Room& r) { r.hand.editMode = true; }},
        {"animal card", [](Room& r) { r.animals.cardIndex = 0; r.animals.cardId = "blocks"; }},
        {"care menu", [](Room& r) { r.care.careMore = true; }},
    };
    for (const Case& c : cases) {
        frame();
        Room& r = room();
        r.care.feedOpen = r.sowing.seedsOpen = r.hand.editMode = r.care.careMore = false;
        r.animals.cardIndex = -1;
        c.open(r);
        r.hand.grabKind = Grab::Pet;
        r.hand.grabMoved = true;
        // syncCritters builds crits from the house, so crits[0] is the blocks toy placed at
        // 200,140, just under the tap at 200,125.
        syncCritters(r.animals, game());
        r.animals.crits[0].wobble = 0;
        r.activity.act = Room::Act::None;
        // Update only: the panels' own drawing would take the tap itself.
        app.keys = {Key::Back};
        app.mouseX = 200;
        app.mouseY = 125;
        app.pressed = app.clicked = true;
        r.update(app, 1.0 / 60);
        app.commit();
        app.beginFrame();
        EXPECT_STREQ(app.top()->name(), "room") << c.name;
        EXPECT_EQ(room().animals.crits[0].wobble, 0) << c.name;
        EXPECT_EQ(room().activity.act, Room::Act::None) << c.name;
        EXPECT_EQ(room().hand.grabKind, Grab::Nothing) << c.name;
        EXPECT_FALSE(room().hand.grabMoved) << c.name;
    }
    // The arrow keys are shielded by the panels that hold the view.
    frame();
    // The feeding panel also blocks the arrow keys; once it closes, Right reaches the bathroom.
    room().care.feedOpen = true;
    frame({Key::Right});
    EXPECT_EQ(game().here, "living");
    room().care.feedOpen = false;
    frame({Key::Right});
    EXPECT_EQ(game().here, "bathroom");
}

TEST_F(RoomScenario, ThePonyStableLeadsBackToWhereItWasEntered) {
    frame();
    game().here = game().petRoom = "field";
    frame();
    frame({}, 230, 70);  // the stable door on the field
    EXPECT_EQ(game().here, "pony_stable");
    // The stable remembers the room it was entered from; its right door leads nowhere, and Left
    // goes back to field.
    EXPECT_EQ(room().doors.stableReturn, "field");
    EXPECT_TRUE(doorTo(store::game(), room().doors, 1).empty());
    frame({Key::Left});
    EXPECT_EQ(game().here, "field");
}

TEST_F(RoomScenario, TheAtticDoorWalkTakesFourTenthsOfASecond) {
    game().here = game().petRoom = "attic_right";
    frame();
    frame({}, 280, 60);
    EXPECT_GT(room().doors.walk, 0);
    EXPECT_EQ(room().doors.dir, 1);
    // The click frame plus 22 frames is about 0.38 s, still short of the walk; 4 more frames,
    // about 0.45 s in all, finish it, and the walk counter is back at 0.
    for (int i = 0; i < 22; ++i) frame();
    EXPECT_EQ(game().here, "attic_right");
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(game().here, "balcony");
    EXPECT_EQ(room().doors.walk, 0);
}

}  // namespace
