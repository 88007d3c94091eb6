// The fronts the draw list lays over what they hold: the sleeper's blanket
// or basket rim, the shower's front over the showering pet, a vitrine's
// glass over the pieces on its boards, and a seated visitor before its seat.
#include <gtest/gtest.h>

#include <functional>

#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/room/room_pieces.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_visit.h"
#include "core/decor.h"
#include "core/furnish.h"
#include "core/shelves.h"
#include "gfx/beds.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "room_fixture.h"
#include "support/bmp.h"
#include "support/builders.h"

using app::Room;
using testsupport::piece;
using app::VisitPhase;

namespace {

class RoomFronts : public ::testing::Test {
protected:
    void SetUp() override {
        roomfix::startGame();
        game().pet.stage = core::Stage::Adult;
        game().house["living"] = {};
        canvas.clear(0xff808080);
    }

    core::Game& game() { return store::game(); }
    std::vector<core::Placed>& pieces() { return game().house["living"]; }
    app::GrowingView growing() {
        return app::growingView(room.hand, room.care, room.sowing, room.garden, room.forest);
    }

    // One frame of the pet's activity, as the room's frame runs it.
    void walkOn(double dt) {
        app::RoomServices s = room.services();
        app::updateActivity(room.frame(a, game(), game().pet), s, {room.activity, room.walk, room.animals, room.fx},
                            {room.visit, room.partner, room.hand}, room.play, room.drawing, room.climate, dt);
    }

    void drawList() { drawList(canvas); }
    void drawList(gfx::Canvas& on) {
        const app::RoomFrame f = room.frame(a, game(), game().pet);
        app::buildDrawList(f, room);
        app::drawDrawList(f, room, on, look);
    }

    // The solid pixels a drawing lays down: the same on any background.
    int expectOnTop(const std::function<void(gfx::Canvas&)>& draw) {
        gfx::Canvas dark, light;
        dark.clear(0xff000000);
        light.clear(0xffffffff);
        draw(dark);
        draw(light);
        int solid = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) {
                if (dark.get(x, y) != light.get(x, y)) continue;
                ++solid;
                EXPECT_EQ(canvas.get(x, y), dark.get(x, y)) << x << "," << y;
            }
        return solid;
    }

    app::App a{0};
    Room room;
    gfx::Canvas canvas;
    gfx::RoomLook look;
};

TEST_F(RoomFronts, SleepingPetLiesUnderItsBlanket) {
    pieces() = {piece("bed", 160, 148)};
    game().pet.asleep = true;
    room.walk.petX = app::basketX(store::game());
    ASSERT_TRUE(app::inBed(store::game(), room.walk));
    drawList();
    EXPECT_GT(expectOnTop([](gfx::Canvas& c) { gfx::drawBedBlanket(c, "bed", 160, 148, false); }), 50);
}

TEST_F(RoomFronts, BabyInABoxBasketLiesBehindItsRim) {
    game().pet.stage = core::Stage::Baby;
    int level = 1;
    for (gfx::Canvas scratch; level <= 24 && !gfx::basketFront(scratch, 160, 148, level);) ++level;
    ASSERT_LE(level, 24) << "some basket look has a front";
    core::Placed basket = piece("basket", 160, 148);
    basket.level = level;
    pieces() = {basket};
    game().pet.asleep = true;
    room.walk.petX = app::basketX(store::game());
    ASSERT_TRUE(app::inBed(store::game(), room.walk));
    drawList();
    EXPECT_GT(expectOnTop([&](gfx::Canvas& c) { gfx::basketFront(c, 160, 148, level); }), 10);
}

TEST_F(RoomFronts, AwakePetIsNotCovered) {
    pieces() = {piece("bed", 160, 148)};
    room.walk.petX = app::basketX(store::game());
    drawList();
    gfx::Canvas blanket;
    blanket.clear(0xff808080);
    gfx::drawBedBlanket(blanket, "bed", 160, 148, false);
    int covered = 0, differs = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            if (blanket.get(x, y) == 0xff808080u) continue;
            ++covered;
            differs += canvas.get(x, y) != blanket.get(x, y);
        }
    EXPECT_GT(differs, 0) << "the awake pet stands in front of the bed, not under its blanket";
    EXPECT_GT(covered, 0);
}

// An awake pet is never hidden behind the piece it stands at: on the first
// screen it looks out of the window right behind the starting basket, and
// it walks up to pieces placed at the very front of the floor.
TEST_F(RoomFronts, AwakePetIsNeverHiddenBehindWhatItStandsAt) {
    using app::Act;
    struct Case {
        const char* what;
        const char* id;  // added to the starting room at the front, or "" for its window
        Act act;
    } cases[] = {
        {"the window above the starting basket", "", Act::Look},
        {"an armchair", "armchair", Act::Play},
        {"a toy box", "toybox", Act::Play},
        {"a plant", "plant", Act::Sniff},
        {"a television", "tv", Act::Tv},
        {"a table", "table", Act::Play},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pieces() = core::defaultRoom();
        size_t goal = 0;
        ASSERT_EQ(pieces()[goal].id, "window");
        if (*c.id) {
            goal = pieces().size();
            pieces().push_back(piece(c.id, 200, 151));
        }
        app::syncCritters(room.animals, game());
        room.activity = {};
        room.walk.petX = room.walk.targetX = 130;
        app::startActivity(room.frame(a, game(), game().pet), room.activity, room.animals, room.partner, room.signs,
                           room.hand, c.act, goal);
        ASSERT_EQ(room.activity.act, c.act);
        while (!room.activity.actArrived && room.activity.actWalk < 30) walkOn(0.1);
        ASSERT_TRUE(room.activity.actArrived);
        canvas.clear(0xff808080);
        drawList();
        if (const std::string sheet = testsupport::sheetPath(std::string("pet_at_") + (*c.id ? c.id : "window") + ".bmp");
            !sheet.empty())
            testsupport::writeLogicalBmp(canvas, 320, 180, sheet);
        // The pet alone, drawn where it stands, shows whole in the room.
        const std::vector<core::Placed> furnished = pieces();
        const int petPixels = expectOnTop([&](gfx::Canvas& on) {
            pieces().clear();
            app::syncCritters(room.animals, game());
            drawList(on);
            pieces() = furnished;
            app::syncCritters(room.animals, game());
        });
        EXPECT_GT(petPixels, 200);
    }
}

TEST_F(RoomFronts, ShowerFrontOverTheShoweringPet) {
    pieces() = {piece("shower", 160, 146)};
    room.walk.petX = 160;
    room.activity.trick = Room::Trick::Showerbath;
    room.activity.actPiece = 0;
    drawList();
    EXPECT_GT(expectOnTop([&](gfx::Canvas& c) { gfx::showerFront(c, 160, 146, false, look); }), 20);
}

TEST_F(RoomFronts, VitrineShowsItsGlassOverWhatStandsOnItsBoards) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    core::Placed vitrine = piece("vitrine", 160, 146);
    core::ShelfSurface boards[core::kMaxSurfaces];
    ASSERT_GE(core::shelfSurfaces(vitrine, boards), 1);
    pieces() = {vitrine, piece("snowglobe", 160, boards[0].y)};
    game().petRoom = "kitchen";
    drawList();
    // What the vitrine holds, then its glass front on top.
    gfx::Canvas held;
    held.clear(0xff808080);
    gfx::RoomLook inner = look;
    inner.capacity = 1;
    app::drawPlaced(f, room.drawing, room.animals, growing(), held, pieces()[0], 0, inner);
    app::drawPlaced(f, room.drawing, room.animals, growing(), held, pieces()[1], 1, look);
    gfx::Canvas glazed = held;
    gfx::vitrineFront(glazed, 160, 146, look);
    int glass = 0;
    for (int y = 146 - 70; y < 146; ++y)
        for (int x = 160 - 26; x <= 160 + 26; ++x) {
            EXPECT_EQ(canvas.get(x, y), glazed.get(x, y)) << x << "," << y;
            glass += glazed.get(x, y) != held.get(x, y);
        }
    EXPECT_GT(glass, 20);
}

// A friend seated on a sofa sits on its cushion in front of the backrest,
// wherever the sofa stands, as the pet does on the other half.
TEST_F(RoomFronts, ASeatedVisitorSitsOnItsSeatInFrontOfTheBackrest) {
    int restAbove = 0;  // the figure's lowest row above the seat's line, the same for every line
    for (const int line : {126, 140, 146, 151}) {
        SCOPED_TRACE(line);
        pieces() = {piece("sofa_big", 220, line)};
        app::syncCritters(room.animals, game());
        room.walk.petX = room.walk.targetX = 60;
        app::Visit& v = room.visit;
        v = {};
        v.here = true;
        v.phase = VisitPhase::Staying;
        v.play = 7;
        v.playPiece = 0;
        v.playId = "sofa_big";
        v.sitting = true;
        v.x = v.targetX = 220 + 11;
        v.lift = core::seatHeight("sofa_big");
        canvas.clear(0xff808080);
        drawList();
        if (const std::string sheet = testsupport::sheetPath("visitor_on_sofa_" + std::to_string(line) + ".bmp");
            !sheet.empty())
            testsupport::writeLogicalBmp(canvas, 320, 180, sheet);
        const app::RoomFrame f = room.frame(a, game(), game().pet);
        auto visitorAlone = [&](gfx::Canvas& on) {
            app::drawVisitor(f, room.drawing, v, room.partner, room.walk, room.activity, room.lift, on);
        };
        EXPECT_GT(expectOnTop(visitorAlone), 300) << "the whole body, not only the head over the backrest";
        gfx::Canvas alone;
        alone.clear(0xff808080);
        visitorAlone(alone);
        int lowest = -1;
        for (int y = 0; y < 180; ++y)
            for (int x = 200; x < 260; ++x)
                if (alone.get(x, y) != 0xff808080u) lowest = y;
        ASSERT_GE(lowest, 0);
        if (line == 126) restAbove = line - lowest;
        EXPECT_EQ(line - lowest, restAbove) << "it sits on the cushion, neither floating nor sunk";
    }
}

}  // namespace
