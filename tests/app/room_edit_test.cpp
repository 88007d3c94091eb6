// Furnishing by hand: edit mode's bar and overlay, snapping, carrying through
// doors and grabbing the pet, balls and animals, driven by pointer events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_edit.h"
#include "app/room/room_paint.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/shelves.h"
#include "frame_driver.h"
#include "part_frame.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/bmp.h"
#include "support/builders.h"
#include "support/fresh_run.h"

using namespace app;
using frontdrv::showsCentred;
using sound::Sfx;
using testsupport::piece;

namespace {

constexpr int64_t kNoon = 1781524800;  // 2026-06-15 12:00 UTC
constexpr uint32_t kCream = 0xfffff7e8;

std::vector<int> g_heard;
int g_saves = 0;
void listen(int effect, double, double) { g_heard.push_back(effect); }
void saved(bool settings) { g_saves += !settings; }

// A picture for a look by eye when KT_SHEETS names a folder.
void shot(const gfx::Canvas& c, const std::string& name) {
    if (const char* dir = std::getenv("KT_SHEETS")) testsupport::writeLogicalBmp(c, c.w, c.h, std::string(dir) + "/" + name);
}

// A room with a teen in the living room and nothing standing in it; input
// comes as presses, moves and releases of the left button.
struct EditRoom : testsupport::FreshRunTest {
    App app{kNoon};
    gfx::Canvas canvas;
    Room* room = nullptr;

    void SetUp() override {
        FreshRunTest::SetUp();
        // A clear sky: in a thunderstorm the room's balls and animals run for cover.
        testsupport::useSwitches({{"WEATHER", "clear"}});
        app.timeScale = 0;
        core::Game& g = store::game();
        g.hasPet = true;
        g.pet = testsupport::petAt(core::Stage::Teen, kNoon);
        g.pet.energy = 80;
        g.here = g.petRoom = "living";
        g.house["living"].clear();
        g_heard.clear();
        g_saves = 0;
        app::RoomServices::echo = {listen, saved};
        app.push(makeTitle());
        app.push(makeRoom());
        app.commit();
        room = static_cast<Room*>(app.top());
        room->walk.petX = room->walk.targetX = 280;
        frame();
    }

    core::Game& game() { return store::game(); }
    std::vector<core::Placed>& here() { return game().house[game().here]; }
    bool heard(Sfx s) const { return std::count(g_heard.begin(), g_heard.end(), static_cast<int>(s)) > 0; }

    void frame(double dt = 1.0 / 60) {
        updateAndDraw(app, canvas, dt, nullptr);
        app.commit();
        if (app.top() && std::string(app.top()->name()) == "room") room = static_cast<Room*>(app.top());
        app.beginFrame();
        app.t += dt;
    }
    void at(int x, int y) {
        app.mouseX = x;
        app.mouseY = y;
    }
    void move(int x, int y, double dt = 1.0 / 60) {
        at(x, y);
        frame(dt);
    }
    void press(int x, int y) {
        at(x, y);
        app.pressed = app.down = true;
        frame();
    }
    void release(int x, int y) {
        at(x, y);
        app.clicked = true;
        app.down = false;
        frame();
    }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }
    void key(Key k) {
        app.keys.push_back(k);
        frame();
    }
    void wheel(int n) {
        app.wheel = n;
        frame();
    }
    void edit() {
        move(160, 100);
        click(222 + 11, 7);
        ASSERT_TRUE(room->hand.editMode);
    }
    void save(const std::string& name) { shot(canvas, name); }
};

// Where pieces land and the bar's order alone, over a fresh game without a room.
struct EditPieces : ::testing::Test {
    partfix::PartFrame part;
    core::Game& game() { return part.game(); }
};

// ---- taking, placing, moving, flipping, packing ----

TEST_F(EditRoom, APieceTakenFromTheBarIsPlacedMovedFlippedAndPackedAway) {
    game().decor["plant"] = 2;
    edit();
    click(23 + 15, 168);  // the first slot
    ASSERT_EQ(here().size(), 1u);
    EXPECT_EQ(game().decor["plant"], 1);
    EXPECT_EQ(room->hand.carried, 0);
    EXPECT_TRUE(heard(Sfx::Tick));

    move(100, 120);  // it hangs on the pointer, on the floor
    EXPECT_EQ(here()[0].x, 100);
    EXPECT_EQ(here()[0].y, 140);  // 120 + 40/2
    click(100, 120);
    EXPECT_EQ(room->hand.carried, -1);
    EXPECT_TRUE(heard(Sfx::Bump));

    // One click picks it up, the next puts it down elsewhere, flipped.
    press(100, 120);
    EXPECT_EQ(room->hand.carried, 0);
    release(100, 120);
    EXPECT_EQ(room->hand.carried, 0);  // still carried
    move(200, 130);
    wheel(-1);
    EXPECT_TRUE(here()[0].flip);
    click(200, 130);
    EXPECT_EQ(room->hand.carried, -1);
    EXPECT_EQ(here()[0].x, 200);

    // A drag of more than 3 px puts it down on release.
    press(200, 130);
    move(230, 130);
    release(230, 130);
    EXPECT_EQ(room->hand.carried, -1);
    EXPECT_EQ(here()[0].x, 230);

    // Picked up, then clicked down on the bar: packed away.
    click(230, 130);
    EXPECT_EQ(room->hand.carried, 0);
    g_heard.clear();
    click(160, 165);
    EXPECT_TRUE(here().empty());
    EXPECT_EQ(game().decor["plant"], 2);
    EXPECT_TRUE(heard(Sfx::Back));
    EXPECT_TRUE(room->hand.editMode);
}

TEST_F(EditRoom, ReleasingAFreshPickOverTheBarKeepsCarrying) {
    here() = {piece("rug", 100, 152)};
    edit();
    press(100, 151);
    release(100, 153);  // 2 px on, at the bar's top
    EXPECT_EQ(room->hand.carried, 0);
    EXPECT_EQ(here().size(), 1u);
    press(100, 150);
    move(100, 140);
    release(100, 160);  // a moved carry released over the bar is packed
    EXPECT_TRUE(here().empty());
}

TEST_F(EditRoom, ShelfSizedPiecesAreFoundBeforeTheOnesBehindAndTheLaterOfTwoLikePieces) {
    here() = {piece("table", 160), piece("table", 165), piece("flowerpot", 160, 124)};
    edit();
    press(160, 120);
    EXPECT_EQ(room->hand.carried, 2);
    key(Key::Back);  // packed
    press(162, 135);
    EXPECT_EQ(room->hand.carried, 1);
}

struct Refusal {
    const char* name;
    core::Placed piece;
    const char* toast;  // empty: packed
    bool editModeStays;
};

TEST_F(EditRoom, PackingAwayIsRefusedWithTheReasons) {
    core::Placed busy = piece("plant", 160), tank = piece("aquarium", 160), withered = piece("plant", 160);
    busy.text = "grapes";
    tank.time1 = withered.time1 = kNoon - 100;
    tank.random = withered.random = 1;
    core::Placed calf = piece("cow", 160), cow = piece("cow", 160), fed = piece("trough", 160);
    calf.state = static_cast<int>(kNoon / 60 - 4319);
    cow.state = static_cast<int>(kNoon / 60 - 4320);
    fed.text = "hay";
    const Refusal cases[] = {
        {"harvest first", busy, "Harvest first, then pack it away!", true},
        {"dead fish", tank, "Put in new fish first - click the aquarium.", true},
        {"withered", withered, "Withered - click it to clear it away.", true},
        {"young cow", calf, "Still young - has to grow up before it gives anything.", true},
        {"grown cow", cow, "", true},
        {"trough with feed", fed, "", true},
        {"pony", piece("pony_black", 160), "The ponies stay in the stable.", false},
        {"lift", piece("elevator", 160), "The elevator stays in the house.", false},
        {"bed", piece("basket", 160), "The bed stays in the room.", true},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        here() = {c.piece};
        room->animals.crits.clear();  // the last case's animal walked off with the same id
        game().decor.clear();
        app.toast.clear();
        room->hand.editMode = false;
        edit();
        const core::Placed p = c.piece;
        const Rect r = placedRect(p);
        press(p.x, r.y + r.h / 2);
        release(p.x, r.y + r.h / 2);
        ASSERT_EQ(room->hand.carried, 0);
        move(p.x + 40, r.y + r.h / 2);  // it hangs on the pointer, 40 px on
        g_heard.clear();
        key(Key::Back);
        EXPECT_EQ(room->hand.carried, -1);
        EXPECT_EQ(room->hand.editMode, c.editModeStays);
        if (*c.toast) {
            EXPECT_EQ(app.toast, c.toast);
            EXPECT_TRUE(heard(Sfx::Denied));
            ASSERT_EQ(here().size(), 1u);
            EXPECT_EQ(here()[0].x, p.x + 40) << "left where it hung";
        } else {
            EXPECT_TRUE(here().empty());
            EXPECT_EQ(game().decor[c.piece.id], 1);
        }
        // With nothing in hand, the next Escape ends furnishing, and only that.
        if (c.editModeStays) key(Key::Back);
        EXPECT_FALSE(room->hand.editMode);
        EXPECT_EQ(std::string(app.top()->name()), "room");
    }
}

// ---- the bar ----

TEST_F(EditRoom, AnOutdoorPieceCannotBeTakenIndoorsAndShowsWhyOnHover) {
    game().decor["fence"] = 1;
    edit();
    move(23 + 15, 168);
    save("edit_refusal_hover.bmp");
    const std::string label = "Fence - Outdoors only";
    const int lw = gfx::textWidth(label, 1) + 8;
    EXPECT_EQ(canvas.get(2 + lw - 3, 145), kCream);  // the label's panel, kept inside on the left
    EXPECT_NE(canvas.get(2 + lw + 2, 145), kCream);
    click(23 + 15, 168);
    EXPECT_EQ(app.toast, "Outdoors only");
    save("edit_refusal.bmp");
    EXPECT_TRUE(heard(Sfx::Denied));
    EXPECT_TRUE(here().empty());
    EXPECT_EQ(game().decor["fence"], 1);
}

TEST_F(EditPieces, BarOrderPutsFittingAndNewPiecesFirst) {
    game().decor = {{"fence", 1}, {"plant", 1}, {"picture", 1}, {"tulips", 1}};
    game().placed = {"picture", "tulips"};
    // fitting, new: plant; fitting, placed: picture; not fitting, new: fence; then tulips.
    EXPECT_EQ(barPieces(game()), (std::vector<std::string>{"plant", "picture", "fence", "tulips"}));
}

TEST_F(EditRoom, CountBadgeShowsUpTo999AndAPlusAbove) {
    game().decor = {{"plant", 1000}, {"picture", 1}};
    game().placed = {"picture"};
    edit();
    move(160, 100);
    // Slot 0 (x 23): 999 with a plus at x 25..27, y 175.
    EXPECT_EQ(canvas.get(23 + 26, 174), kCream);
    EXPECT_EQ(canvas.get(23 + 25, 175), kCream);
    EXPECT_EQ(canvas.get(23 + 27, 175), kCream);
    EXPECT_EQ(canvas.get(23 + 29 - 17, 171), 0xff6a4596u);  // badge 17 px wide
    // Slot 1 (x 58) with a count of 1: no badge.
    EXPECT_NE(canvas.get(58 + 28, 172), 0xff6a4596u);
}

TEST_F(EditRoom, PagesTurnByWheelAndButtonsWithDotsUpTo30Pages) {
    int n = 0;
    const core::DecorDef* table = core::decorTable(&n);
    auto own = [&](int kinds) {
        game().decor.clear();
        for (int i = 0, k = 0; i < n && k < kinds; ++i)
            if (core::fitsRoom(table[i].id, "living")) game().decor[table[i].id] = 1, ++k;
    };
    own(8);
    edit();
    move(160, 100);
    EXPECT_EQ(canvas.get(160, 177), 0xff9a6ad0u);  // no dots
    own(9);
    move(160, 100);
    EXPECT_EQ(canvas.get(156, 177), kCream);  // two dots, the first lit
    EXPECT_EQ(canvas.get(160, 177), 0xff6a4596u);
    wheel(-1);
    EXPECT_EQ(room->hand.editPage, 1);
    wheel(-1);
    EXPECT_EQ(room->hand.editPage, 1);
    click(3 + 8, 159 + 9);
    EXPECT_EQ(room->hand.editPage, 0);
    click(301 + 8, 159 + 9);
    EXPECT_EQ(room->hand.editPage, 1);
    own(8);  // a page that is gone is left
    move(160, 100);
    EXPECT_EQ(room->hand.editPage, 0);
}

TEST_F(EditRoom, EmptyInventoryShowsItsLineAndThePackZoneStillShowsWhileCarrying) {
    game().decor.clear();
    here() = {piece("plant", 100)};
    edit();
    save("edit_empty.bmp");
    EXPECT_TRUE(showsCentred(canvas, 160, 161, "Inventory empty - win furniture and pets!", kCream));
    press(100, 120);
    move(100, 160);
    EXPECT_TRUE(showsCentred(canvas, 160, 161, "Drop here to pack away", kCream));
    EXPECT_EQ(canvas.get(40, 157), 0xff3e8a48u);
}

// ---- snapping ----

TEST_F(EditPieces, SnappingByMountKindAndOntoSurfaces) {
    std::vector<core::Placed> room = {piece("table", 100), piece("shelf", 220, 40)};
    struct Case {
        const char* id;
        int x, y;
        int wantX, wantY;
    };
    const Case cases[] = {
        {"bike", 5, 120, 21, 133},        // 40 wide floor piece kept inside
        {"cuckoo_clock", 160, 120, 160, 84},  // wall piece 30 high
        {"rug", 160, 160, 160, 152},
        {"lamp", 160, 80, 160, 14},       // ceiling
        {"flowerpot", 100, 118, 100, 124},  // onto the table top (146 - 22)
        {"flowerpot", 220, 55, 220, 58},    // onto the shelf board (40 + 18)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        core::Placed p = piece(c.id, 160, 146);
        snapPlaced(room, p, c.x, c.y);
        EXPECT_EQ(p.x, c.wantX);
        EXPECT_EQ(p.y, c.wantY);
    }
}

TEST_F(EditPieces, AChairTurnsToTheNearerTableWithin60Px) {
    std::vector<core::Placed> room = {piece("table", 140), piece("table", 190)};
    core::Placed chair = piece("chair", 0);
    snapPlaced(room, chair, 160, 130);  // 20 and 30 away
    EXPECT_TRUE(chair.flip);
    room = {piece("table", 220)};
    chair.flip = false;
    snapPlaced(room, chair, 160, 130);  // 60 away: keeps its facing
    EXPECT_FALSE(chair.flip);
}

TEST_F(EditRoom, ATableMovesWithWhatStandsOnIt) {
    here() = {piece("table", 100), piece("flowerpot", 95, 124), piece("trophy", 108, 124)};
    edit();
    press(100, 140);
    move(150, 140);
    release(150, 140);
    EXPECT_EQ(here()[0].x, 150);
    EXPECT_EQ(here()[1].x, 145);
    EXPECT_EQ(here()[2].x, 158);
    EXPECT_EQ(here()[1].y, here()[0].y - 22);
    EXPECT_EQ(here()[2].y, here()[0].y - 22);
}

TEST_F(EditRoom, ASmallPieceDroppedNearATableLandsOnIt) {
    here() = {piece("table", 100)};
    game().decor["flowerpot"] = 1;
    edit();
    click(23 + 15, 168);
    move(104, 112);
    click(104, 112);
    ASSERT_EQ(here().size(), 2u);
    EXPECT_EQ(here()[1].y, 124);
    EXPECT_EQ(here()[1].x, 104);
    save("edit_snapped.bmp");
}

// A visitor sitting on the sofa the player moves with the hammer gets up on
// the floor at once, and the visit goes on: it may sit on it again where the
// sofa stands now.
TEST_F(EditRoom, AVisitorOnASofaTheHammerMovesGetsUp) {
    here() = {piece("sofa", 150)};
    room->visit.switches.play = "sit";
    room->visit.nextVisitIn = 0.01;
    auto seated = [&] {
        for (int k = 0; k < 1200 && !room->visit.sitting; ++k) frame(0.05);
        return room->visit.sitting;
    };
    ASSERT_TRUE(seated());
    EXPECT_NEAR(room->visit.x, 150 - 11, 1) << "the half away from the pet";
    edit();
    save("edit_visitor_seated.bmp");
    ASSERT_TRUE(room->visit.sitting);
    press(150, 140);
    move(60, 140);
    EXPECT_FALSE(room->visit.sitting);
    EXPECT_EQ(room->visit.lift, 0);
    release(60, 140);
    EXPECT_EQ(here()[0].x, 60);
    EXPECT_FALSE(room->visit.sitting);
    EXPECT_TRUE(room->visit.here);
    save("edit_visitor_got_up.bmp");
    ASSERT_TRUE(seated());
    EXPECT_NEAR(room->visit.x, 60 - 11, 1);
}

// ---- through a door ----

TEST_F(EditRoom, ACarriedTableTakesItsRidersThroughTheDoor) {
    here() = {piece("table", 100), piece("flowerpot", 95, 124), piece("trophy", 108, 124), piece("rug", 200, 150)};
    edit();
    click(100, 140);  // picked up, hanging on the pointer
    move(312, 100);
    click(312, 100);  // on the right door strip
    EXPECT_EQ(game().here, "bathroom");
    EXPECT_TRUE(room->hand.editMode);
    const auto& there = game().house["bathroom"];
    ASSERT_GE(there.size(), 3u);
    const size_t k = there.size() - 3;
    EXPECT_EQ(there[k].id, "table");
    EXPECT_EQ(room->hand.carried, static_cast<int>(k));
    EXPECT_EQ(there[k + 1].x - there[k].x, -5);
    EXPECT_EQ(there[k + 2].x - there[k].x, 8);
    EXPECT_EQ(game().house["living"].size(), 1u);  // the rug stays
    click(100, 140);
    EXPECT_EQ(room->hand.carried, -1);
}

TEST_F(EditRoom, ARiderThatMayNotGoOutsideStaysBehind) {
    game().here = game().petRoom = "kitchen";
    here() = {piece("table", 160), piece("flowerpot", 155, 124), piece("snowglobe", 168, 124)};
    frame();
    edit();
    click(160, 140);
    move(4, 100);
    click(4, 100);
    ASSERT_EQ(game().here, "garden");
    const auto& garden = game().house["garden"];
    ASSERT_GE(garden.size(), 2u);
    EXPECT_EQ(garden[garden.size() - 2].id, "table");
    EXPECT_EQ(garden.back().id, "flowerpot");
    ASSERT_EQ(game().house["kitchen"].size(), 1u);
    EXPECT_EQ(game().house["kitchen"][0].id, "snowglobe");
}

TEST_F(EditRoom, APieceThatMayNotGoThereStaysCarried) {
    game().here = game().petRoom = "kitchen";
    here() = {piece("picture", 100, 40)};
    frame();
    edit();
    click(100, 50);
    move(4, 100);
    click(4, 100);  // the garden is behind the left door
    EXPECT_EQ(game().here, "kitchen");
    EXPECT_EQ(app.toast, "That doesn't belong there.");
    EXPECT_EQ(room->hand.carried, 0);
}

// ---- grabbing ----

TEST_F(EditRoom, ThePetIsPickedUpOnlyAfterMoreThan5PxAndStaysInTheRoom) {
    room->walk.petX = room->walk.targetX = 160;
    frame();
    press(160, 130);
    ASSERT_EQ(room->hand.grabKind, Grab::Pet);
    move(163, 128);  // 5 px
    EXPECT_FALSE(room->hand.grabMoved);
    move(164, 128);  // 6 px
    EXPECT_TRUE(room->hand.grabMoved);
    move(-40, 60);  // off the window: keeps the last place
    move(2, 60);
    EXPECT_EQ(room->walk.petX, 12);
    EXPECT_GT(room->walk.jumpY, 0);
    move(60, 80);
    save("grab_pet.bmp");
    move(2, 60);
    move(40, 60);
    move(40, 100);  // a downward fling
    release(40, 100);
    EXPECT_EQ(room->hand.grabKind, Grab::Nothing);
    EXPECT_GT(room->walk.jumpV, 0);
    EXPECT_LE(room->walk.jumpV, 300);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(room->walk.jumpY, 0);
    EXPECT_EQ(game().here, "living");
}

TEST_F(EditRoom, ACryingPetIsCaughtTwoPixelsOutsideItsBodyACalmOneIsNot) {
    int w = 0, h = 0;
    gfx::tuftletSize(static_cast<int>(game().pet.stage), &w, &h, game().pet.look.vary);
    room->walk.petX = room->walk.targetX = 160;
    frame();
    const int x = 160 - w / 2 - 2;
    press(x, 140);
    EXPECT_EQ(room->hand.grabKind, Grab::Nothing);
    release(x, 140);
    game().pet.crying = true;
    press(x, 140);
    EXPECT_EQ(room->hand.grabKind, Grab::Pet);
    release(x, 140);
}

TEST_F(EditRoom, AGrabEndsWhenTheHeldPieceIsGone) {
    here() = {piece("ball", 160, 146)};
    frame();
    press(160, 140);
    move(170, 140);
    ASSERT_TRUE(room->hand.grabMoved);
    here()[0] = piece("cat", 170);  // another piece in its place
    move(180, 140);
    EXPECT_EQ(room->hand.grabKind, Grab::Nothing);
    EXPECT_EQ(here()[0].x, 170);
}

TEST_F(EditRoom, AQuickClickThatComesUpInOneFramePicksAPieceUp) {
    here() = {piece("plant", 100)};
    edit();
    at(100, 120);
    app.pressed = app.clicked = true;
    frame();
    EXPECT_EQ(room->hand.carried, 0);
    EXPECT_EQ(room->hand.editDrag, 0);
    move(140, 120);
    at(140, 120);
    app.pressed = app.clicked = true;
    frame();
    EXPECT_EQ(room->hand.carried, -1);
    EXPECT_EQ(here()[0].x, 140);
}

TEST_F(EditRoom, AThrownBallRollsAtMost230PxPerSecondAndStaysInTheRoom) {
    here() = {piece("ball", 160, 146)};
    frame();
    press(160, 140);
    ASSERT_EQ(room->hand.grabKind, Grab::Ball);
    for (int x = 160; x >= 60; x -= 10) move(x, 140);  // 600 px/s to the left
    release(60, 140);
    const Crit& c = room->animals.crits[0];
    EXPECT_DOUBLE_EQ(c.vx, -230);
    EXPECT_EQ(room->activity.act, Act::Ball);  // the pet runs after it
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_GE(here()[0].x, 10);
    EXPECT_LE(here()[0].x, 310);

    // Let go slowly on the floor: it stays still. The pet's own play with
    // the ball is over first, so no kick of its own moves it meanwhile.
    room->activity.surpriseTimer = 1e9;
    for (int i = 0; i < 600 && (room->activity.act != Act::None || room->animals.crits[0].vx != 0 ||
                                room->animals.crits[0].z > 0);
         ++i) {
        app::RoomServices s = room->services();
        app::endActivity(s, room->activity, room->walk);
        frame();
    }
    const int x0 = here()[0].x;
    press(x0, 140);
    ASSERT_EQ(room->hand.grabKind, Grab::Ball) << "the ball at rest is picked up again";
    for (int i = 0; i < 9; ++i) move(x0 + 6, 140);  // the fling fades while held still
    release(x0 + 6, 140);
    EXPECT_EQ(room->animals.crits[0].vx, 0);
    EXPECT_EQ(room->animals.crits[0].vz, 0);
}

TEST_F(EditRoom, ABallInAToiletOrUpOnAShelfCannotBeGrabbed) {
    core::Placed inToilet = piece("ball", 100, 146);
    inToilet.state = 1;
    here() = {piece("toilet", 100), inToilet, piece("shelf", 200, 90), piece("ball", 200, 108)};
    frame();
    press(100, 140);
    EXPECT_EQ(room->hand.grabKind, Grab::Nothing);
    release(100, 140);
    press(200, 102);
    EXPECT_EQ(room->hand.grabKind, Grab::Nothing);
    release(200, 102);
}

TEST_F(EditRoom, AnAnimalIsLiftedAndFallsBackWhenLetGo) {
    here() = {piece("cat", 120, 146)};
    frame();
    press(120, 140);
    ASSERT_EQ(room->hand.grabKind, Grab::Animal);
    move(130, 100);
    move(140, 90);
    EXPECT_EQ(here()[0].x, 140);
    EXPECT_GT(room->animals.crits[0].z, 0);
    save("grab_cat.bmp");
    release(140, 90);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(room->animals.crits[0].z, 0);
    EXPECT_EQ(here().size(), 1u);
}

TEST_F(EditRoom, ThingsDroppedOnADoorGoToTheNeighbourRoom) {
    here() = {piece("ball", 250, 146)};
    frame();
    press(250, 140);
    move(280, 120);
    move(312, 120);
    release(312, 120);
    EXPECT_EQ(game().here, "bathroom");
    ASSERT_FALSE(game().house["bathroom"].empty());
    EXPECT_EQ(game().house["bathroom"].back().id, "ball");
    EXPECT_TRUE(game().house["living"].empty());

    // The pet carried onto the left door comes back to the living room with the player.
    game().petRoom = "bathroom";
    room->walk.petX = room->walk.targetX = 160;
    frame();
    press(160, 130);
    move(100, 110);
    move(6, 110);
    release(6, 110);
    EXPECT_EQ(game().here, "living");
    EXPECT_EQ(game().petRoom, "living");
}

// ---- the hint line ----

// The device pixels of the hint's place, the text's box with its shadow, in
// edit mode with these pieces up: carrying, the plant standing on the floor
// is in hand. No toast is up, so the hint shows.
std::vector<uint32_t> hintPlace(EditRoom& r, bool carrying, const std::vector<core::Placed>& wall) {
    r.here() = wall;
    r.here().push_back(piece("plant", 240));
    r.room->hand.carried = -1;
    r.app.toast.clear();
    const Rect plant = placedRect(r.here().back());
    const int y = plant.y + plant.h / 2;
    if (carrying) r.click(240, y);
    EXPECT_EQ(r.room->hand.carried, carrying ? static_cast<int>(wall.size()) : -1);
    r.move(240, y);
    const std::string text = i18n::T(carrying ? "edit.hint_hold" : "edit.hint");
    const int x = 160 - gfx::textWidth(text, 1) / 2;
    std::vector<uint32_t> px;
    for (int dy = 2 * 16; dy < 2 * 28; ++dy)
        for (int dx = 2 * x; dx < 2 * (x + gfx::textWidth(text, 1) + 1); ++dx) px.push_back(r.canvas.at(dx, dy));
    return px;
}

// Nothing of the room runs through the hint's letters, in the widest
// languages too: a curtain rod, a window's frame or a hanging lamp behind it
// leaves its place as it is over a bare wall.
TEST_F(EditRoom, TheHintReadsTheSameWhateverHangsBehindIt) {
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));
    struct Behind {
        const char* what;
        core::Placed piece;
    };
    const Behind behind[] = {
        {"curtains and rod of the first window", piece("window", 55, 22)},
        {"a window hung right under the bar", piece("window", 160, 16)},
        {"a lamp from the ceiling", piece("chandelier", 160, 14)},
    };
    edit();
    for (const char* lang : {"en", "de", "fi", "ru", "mg"}) {
        i18n::setLanguage(lang);
        gfx::setTextLanguage(lang);
        for (const bool carrying : {false, true}) {
            const std::vector<uint32_t> bare = hintPlace(*this, carrying, {});
            for (const Behind& b : behind) {
                SCOPED_TRACE(std::string(lang) + (carrying ? ", carrying, " : ", ") + b.what);
                const bool same = hintPlace(*this, carrying, {b.piece}) == bare;
                const std::string sheet = testsupport::sheetPath(std::string("hint_") + lang + "_" + b.piece.id + "_" +
                                                                 std::to_string(b.piece.x) + (carrying ? "_held" : "") +
                                                                 ".bmp");
                if (!sheet.empty()) testsupport::writeDeviceBmp(canvas, sheet);
                EXPECT_TRUE(same);
            }
        }
    }
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
    gfx::closeFonts();
}

// A toast stands where the hint would: the hint gives way from the toast's
// drop-in to its rise, whether the toast comes from the key that refused a
// pack-away or from a click on the bar, and is back once the toast is gone.
TEST_F(EditRoom, TheHintGivesWayWhileAToastShows) {
    struct Case {
        const char* toast;
        std::function<void(EditRoom&)> cause;
    };
    const Case cases[] = {
        {"The bed stays in the room.",
         [](EditRoom& r) {
             r.here() = {piece("basket", 160)};
             const Rect b = placedRect(r.here()[0]);
             r.click(160, b.y + b.h / 2);
             ASSERT_EQ(r.room->hand.carried, 0);
             r.key(Key::Back);
         }},
        {"Outdoors only",
         [](EditRoom& r) {
             r.here().clear();
             r.game().decor["fence"] = 1;
             r.move(38, 168);
             r.click(38, 168);
         }},
    };
    const std::string hint = "Click a piece to move it";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        room->hand.editMode = false;
        app.toast.clear();
        edit();
        move(100, 120);
        ASSERT_TRUE(showsCentred(canvas, 160, 16, hint, kCream));
        double drawnAt = app.t;
        c.cause(*this);
        ASSERT_EQ(app.toast, c.toast);
        save(std::string("hint_toast_") + (c.toast[0] == 'T' ? "bed" : "outdoors") + ".bmp");
        int frames = 0;
        while (drawnAt < app.toastUntil && frames < 600) {
            EXPECT_FALSE(showsCentred(canvas, 160, 16, hint, kCream)) << "at " << drawnAt - app.toastStart << " s";
            drawnAt = app.t;
            move(100, 120);
            ++frames;
        }
        EXPECT_GT(frames, 60);
        EXPECT_TRUE(showsCentred(canvas, 160, 16, hint, kCream)) << "back after the toast";
        game().decor.clear();
    }
}

// ---- the whole road from the title, and the save ----

TEST(EditFromTitle, FurnitureIsPlacedByHandAndSurvivesARestart) {
    const std::string dir = testsupport::freshRun("edit-e2e");
    frontdrv::Driver d;
    d.app.screens.push_back(makeTitle());
    d.frame();
    d.newEgg("Mimi");
    ASSERT_EQ(d.top(), "room");
    store::game().decor["plant"] = 1;
    store::game().house["living"].clear();
    d.frame();
    d.click(222 + 11, 7);  // the hammer
    d.frame([](App& a) { a.mouseX = 38; a.mouseY = 168; });
    EXPECT_TRUE(showsCentred(d.canvas, 160, 16, "Click a piece to move it", 0xfffff7e8));
    shot(d.canvas, "edit_bar.bmp");
    d.click(38, 168);
    d.frame([](App& a) { a.mouseX = 80; a.mouseY = 120; });
    d.frame();  // the room draws the piece where the last frame put it
    shot(d.canvas, "edit_held.bmp");
    d.click(80, 120);
    d.click(246 + 36, 6);  // Done
    ASSERT_EQ(store::game().house["living"].size(), 1u);
    const core::Placed placed = store::game().house["living"][0];
    EXPECT_EQ(placed.x, 80);
    // The room draws it: the pot's pixels differ from the bare room's.
    gfx::Canvas with = d.canvas;
    store::game() = core::Game{};
    store::initIn(dir);
    ASSERT_EQ(store::game().house["living"].size(), 1u);
    EXPECT_EQ(store::game().house["living"][0], placed);
    store::game().house["living"].clear();
    d.frame();
    const Rect r = placedRect(placed);
    int differ = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) differ += with.get(x, y) != d.canvas.get(x, y);
    EXPECT_GT(differ, r.w * r.h / 4);
    testsupport::freshRun("after");
}

}  // namespace
