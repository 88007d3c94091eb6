// Where the pet sleeps: the piece it chooses by age and partner, the room and
// spot of that piece, and whether the sleeper lies in it now.
#include <gtest/gtest.h>

#include "part_frame.h"

#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_sleep.h"
#include "app/room/room_walk.h"
#include "store/store.h"
#include "support/builders.h"

namespace {

core::Placed piece(const char* id, int x, int y, bool flip = false) {
    core::Placed p = testsupport::piece(id, x, y);
    p.flip = flip;
    return p;
}

// The sleeper on its own: a fresh game with no pieces, the pet's walk and
// signs, and the frame and services the room hands the sleeper's step.
struct RoomSleep : ::testing::Test {
    partfix::PartFrame part;
    app::App& app = part.app;
    app::PetWalk walk;
    app::PetSigns signs;

    void SetUp() override { store::game().house.clear(); }
    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    // One frame of the sleeper's step, as the room's update runs it.
    void step(double dt) {
        part.t += dt;
        app::RoomServices s = part.services();
        app::sleepWalk(part.frame(), s, walk, signs, part.fx, dt);
    }
};

TEST_F(RoomSleep, ThePieceFollowsAgeAndPartner) {
    struct Case {
        core::Stage stage;
        bool singleBed;
        bool partner;
        const char* id;
    };
    const Case cases[] = {
        {core::Stage::Baby, false, false, "basket"},
        {core::Stage::Child, false, false, "basket"},
        {core::Stage::Teen, false, false, "bed_double"},  // no single bed
        {core::Stage::Teen, true, false, "bed"},
        {core::Stage::Adult, true, true, "bed_double"},   // beside the partner
        {core::Stage::Senior, true, false, "bed"},
    };
    for (const Case& c : cases) {
        game().house.clear();
        game().house["bedroom"] = {piece("basket", 60, 148)};
        game().house["kitchen"] = {piece("bed_double", 200, 148)};
        if (c.singleBed) game().house["attic_left"] = {piece("bed", 100, 148)};
        pet().stage = c.stage;
        game().partner.movedIn = c.partner ? 1'700'000'000 : 0;
        EXPECT_EQ(app::sleepId(game()), c.id) << static_cast<int>(c.stage) << c.singleBed << c.partner;
    }
}

TEST_F(RoomSleep, FirstRoomByIdHoldsThePiece) {
    game().house["kitchen"] = {piece("basket", 60, 148)};
    game().house["bedroom"] = {piece("lamp", 20, 148), piece("basket", 90, 150)};
    EXPECT_EQ(app::basketRoom(game()), "bedroom");
    game().here = "kitchen";
    EXPECT_EQ(app::basketX(game()), 60);
    EXPECT_EQ(app::sleepGround(game()), 142);
    game().here = "bedroom";
    ASSERT_NE(app::sleepPlaced(game()), nullptr);
    EXPECT_EQ(app::sleepPlaced(game())->x, 90);
    EXPECT_EQ(app::sleepGround(game()), 144);
}

TEST_F(RoomSleep, WithoutAnySleepingPiece) {
    for (core::Stage s : {core::Stage::Child, core::Stage::Adult}) {
        pet().stage = s;
        EXPECT_EQ(app::sleepId(game()), s == core::Stage::Adult ? "basket" : "bed_double");
        EXPECT_EQ(app::basketRoom(game()), "");
        EXPECT_EQ(app::basketX(game()), -1);
        EXPECT_EQ(app::sleepGround(game()), 140);
        EXPECT_EQ(app::sleepPlaced(game()), nullptr);
        pet().asleep = true;
        for (double x : {20.0, 160.0, 300.0}) {
            walk.petX = x;
            EXPECT_TRUE(app::sleepingNow(game(), walk));
            EXPECT_FALSE(app::inBed(game(), walk));
        }
        pet().asleep = false;
        EXPECT_FALSE(app::sleepingNow(game(), walk));
    }
}

TEST_F(RoomSleep, TheSpotOnEachPiece) {
    struct Case {
        const char* id;
        bool flip;
        int x;
    };
    const Case cases[] = {
        {"basket", false, 150}, {"basket", true, 150},      {"bed", false, 146},
        {"bed", true, 154},     {"bed_double", false, 137}, {"bed_double", true, 163},
    };
    for (const Case& c : cases) EXPECT_EQ(app::sleepSpotX(piece(c.id, 150, 148, c.flip)), c.x) << c.id << c.flip;
}

TEST_F(RoomSleep, LyingInItMeansWithinAPixelOfTheSpot) {
    pet().stage = core::Stage::Adult;
    game().house["living"] = {piece("bed_double", 200, 148, true)};  // spot 213
    pet().asleep = true;
    struct Case {
        double x;
        bool lying;
    };
    for (const Case c : {Case{213, true}, Case{212.2, true}, Case{214.9, true}, Case{211.5, false}, Case{215, false}}) {
        walk.petX = c.x;
        EXPECT_EQ(app::inBed(game(), walk), c.lying) << c.x;
        EXPECT_EQ(app::sleepingNow(game(), walk), c.lying) << c.x;
    }
    // The bed stands elsewhere: asleep counts as sleeping wherever it is.
    game().house.erase("living");
    game().house["bedroom"] = {piece("bed_double", 200, 148)};
    walk.petX = 40;
    EXPECT_FALSE(app::inBed(game(), walk));
    EXPECT_TRUE(app::sleepingNow(game(), walk));
}

TEST_F(RoomSleep, AGrownPetInItsBasketWishesForABedOncePerScreen) {
    pet().stage = core::Stage::Teen;
    pet().asleep = true;
    game().house["living"] = {piece("basket", 100, 148)};
    walk.petX = 100;
    int said = 0;
    for (int i = 0; i < 300; ++i) {
        step(0.05);
        if (!app.toast.empty()) {
            EXPECT_EQ(app.toast, "Pip is too big for the basket and wants a bed.") << app.toast;
            ++said;
            app.toast.clear();
        }
    }
    EXPECT_EQ(said, 1);
}

// On the whole room's frames: its first lays a sleeper found away from its
// bed into it (the house's step), and the sleeper's step keeps it there.
TEST_F(RoomSleep, TheSleeperWalksToItsBedAndSnoozes) {
    pet().stage = core::Stage::Adult;
    game().house["living"] = {piece("bed", 250, 148)};
    pet().asleep = true;
    app::Room room;
    room.walk.petX = 100;
    for (int i = 0; i < 200 && !app::inBed(game(), room.walk); ++i) room.update(app, 0.1);
    EXPECT_TRUE(app::inBed(game(), room.walk));
    EXPECT_EQ(static_cast<int>(room.walk.petX), 246);
    room.fx.particles.clear();
    for (int i = 0; i < 30; ++i) room.update(app, 0.1);
    bool z = false;
    for (const app::Particle& p : room.fx.particles)
        z = z || p.kind == app::PartKind::SmallZ || p.kind == app::PartKind::BigZ;
    EXPECT_TRUE(z);
}

}  // namespace
