// The room's particles: bursts and notes, their fading, falling and cap, and
// the look of each kind probed at its pixels.
#include <gtest/gtest.h>

#include "part_frame.h"
#include "room_fixture.h"

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_barn.h"
#include "app/room/room_loot.h"
#include "app/room/room_porch.h"
#include "app/room/room_update.h"
#include "gfx/canvas.h"
#include "store/store.h"

using app::Particle;
using app::PartKind;
using app::Room;
using app::LootState;

namespace {

// Holds a room for the calls that need one and a bare particle list for drawing and stepping
// alone; every test starts from a fresh game and a black canvas.
struct RoomParticles : ::testing::Test {
    app::App app{1'780'000'000};
    Room room;
    app::Particles fx;  // the part alone, for what needs no room
    gfx::Canvas canvas;

    void SetUp() override {
        roomfix::startGame();
        canvas.clear(0xff000000);
    }

    // Draws one particle alone on a black canvas.
    void drawAlone(const Particle& p) {
        canvas.clear(0xff000000);
        fx.particles = {p};
        drawParticles(fx, canvas);
    }
    // What pset of that colour gives on black.
    uint32_t onBlack(uint32_t colour) {
        // The expected pixel comes from a second canvas that runs the same pset, so the test holds
        // whatever blending pset does rather than a formula of its own.
        gfx::Canvas ref;
        ref.clear(0xff000000);
        ref.pset(0, 0, colour);
        return ref.get(0, 0);
    }
};

TEST_F(RoomParticles, FullForAThirdThenFadingToNothing) {
    const uint32_t kBlue = 0x9ad8f0;
    struct Case {
        double life;
        int alpha;
    };
    // Born with 1.5 s: full until 1.0 s is left, 127 with 0.5 s left.
    for (const Case c : {Case{1.5, 255}, Case{1.0, 255}, Case{0.5, 127}, Case{0.25, 63}}) {
        // The fields run x, y, vx, vy, life, maxLife, kind; life equal to maxLife is a particle
        // just born.
        drawAlone({100, 100, 0, 0, c.life, 1.5, PartKind::Droplet});
        EXPECT_EQ(canvas.get(100, 100), onBlack(static_cast<uint32_t>(c.alpha) << 24 | kBlue)) << c.life;
    }
    // A step longer than the life left removes the particle outright instead of leaving it at zero
    // alpha.
    fx.particles = {{100, 100, 0, 0, 0.05, 1.5, PartKind::Droplet}};
    stepParticles(fx, 0.1);
    EXPECT_TRUE(fx.particles.empty());
}

TEST_F(RoomParticles, BurstsFollowTheClockAndIndex) {
    partfix::PartFrame part;
    part.t = 12.34;
    // With 0 as the fifth argument every speck keeps x at 100; the checks below bound y to 80 plus
    // or minus 3, vy to between -30 and -10, and vx to plus or minus 15.
    part.services().burst(PartKind::Star, 6, 100, 80, 0, 10);
    ASSERT_EQ(part.fx.particles.size(), 6u);
    double minVx = 99, maxVx = -99;
    for (const Particle& p : part.fx.particles) {
        EXPECT_EQ(p.x, 100);  // no spread: one vertical line
        EXPECT_GE(p.y, 77);
        EXPECT_LE(p.y, 83);
        EXPECT_LE(p.vy, -10);
        EXPECT_GE(p.vy, -30);
        EXPECT_GE(p.life, 1.2);
        EXPECT_LT(p.life, 2.2);
        EXPECT_EQ(p.life, p.maxLife);
        minVx = std::min(minVx, p.vx);
        maxVx = std::max(maxVx, p.vx);
    }
    EXPECT_GE(minVx, -15);
    EXPECT_LE(maxVx, 15);
    EXPECT_GT(maxVx - minVx, 10);  // the burst fans out, not one speck on one path
    // Another moment gives another fan.
    part.t = 12.71;
    part.services().burst(PartKind::Star, 1, 100, 80, 0, 10);
    EXPECT_NE(part.fx.particles.back().vx, part.fx.particles.front().vx);

    // A second burst in the same frame repeats the first exactly.
    part.fx.particles.clear();
    part.services().burst(PartKind::Heart, 3, 50, 60, 20, 5);
    part.services().burst(PartKind::Heart, 3, 50, 60, 20, 5);
    ASSERT_EQ(part.fx.particles.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(part.fx.particles[i].x, part.fx.particles[i + 3].x);
        EXPECT_EQ(part.fx.particles[i].vy, part.fx.particles[i + 3].vy);
        EXPECT_EQ(part.fx.particles[i].life, part.fx.particles[i + 3].life);
    }
}

// Each case makes its specks at the same clock; counting distinct (x, vx) pairs of the chosen kind
// proves that no two specks share both a start and a path.
TEST_F(RoomParticles, EverySetOfSpecksSpreadsOut) {
    struct Case {
        const char* name;
        std::function<void()> make;
        PartKind kind;
        size_t count;
    };
    // A shaking chest with 0.7 on its timer and empty loot gets one 0.01 s step of stepOpening,
    // which must give off the 8 stars and 14 sparkles the two cases expect.
    auto openChest = [&] {
        room.chests.state = LootState::Shaking;
        room.chests.timer = 0.7;
        room.chests.loot = {};
        app::RoomServices s = room.services();
        app::stepOpening(room.frame(app, store::game(), store::game().pet), s, room.chests, room.fx, 0.01);
    };
    const Case cases[] = {
        {"the opened chest's stars", openChest, PartKind::Star, 8},
        {"the opened chest's sparkles", openChest, PartKind::Sparkle, 14},
        {"the new chest's sparkles",
         [&] {
             // With the loot state at None and a chest due at time 1 at (160, 140), announceChest
             // treats it as a new chest and sparkles.
             room.chests.state = LootState::None;
             store::game().chest.at = 1;
             store::game().chest.x = 160;
             store::game().chest.y = 140;
             app::RoomServices s = room.services();
             app::announceChest(room.frame(app, store::game(), store::game().pet), s, room.chests, room.fx,
                                room.animals, room.hand);
         },
         PartKind::Sparkle, 8},
        {"the stars of an egg picked up",
         [&] {
             core::Game& g = store::game();
             // The egg lies at (100, 146) in the barn and the click lands at (100, 140), which
             // counts as a hit on it.
             g.here = "barn_hens";
             g.drop["barn_hens"] = {core::Drop{"hen_egg", 100, 146}};
             app.mouseX = 100;
             app.mouseY = 140;
             app.clicked = true;
             app::RoomServices s = room.services();
             app::clickDrop(room.frame(app, g, g.pet), s, room.fx);
         },
         PartKind::Star, 4},
        {"the stars of a parcel unpacked",
         [&] {
             core::Game& g = store::game();
             g.here = "porch";
             core::Parcel parcel;
             // The parcel arrived long ago at x 100, so the click at (100, 140) unpacks it at
             // once.
             parcel.arriveAt = 1;
             parcel.items = {{"apple", 1}};
             parcel.x = 100;
             g.parcel = {parcel};
             app.mouseX = 100;
             app.mouseY = 140;
             app.clicked = true;
             app::RoomServices s = room.services();
             app::clickParcel(room.frame(app, g, g.pet), s, room.chests, room.fx);
         },
         PartKind::Star, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty list at the same clock, so specks from one case never
        // count in the next.
        room.fx.particles.clear();
        room.t = 12.34;
        c.make();
        std::set<std::pair<double, double>> spots;
        for (const Particle& p : room.fx.particles)
            if (p.kind == c.kind) spots.insert({p.x, p.vx});
        EXPECT_EQ(spots.size(), c.count) << "each speck on a spot and path of its own";
    }
}

TEST_F(RoomParticles, NotesRiseFromNearTheirPoint) {
    // Twenty single notes at one point check that every one of them stays within the bounds below.
    for (int i = 0; i < 20; ++i) room.services().notes(100, 60, 1);
    ASSERT_EQ(room.fx.particles.size(), 20u);
    for (const Particle& p : room.fx.particles) {
        EXPECT_EQ(p.kind, PartKind::Note);
        EXPECT_GE(p.x, 96);
        EXPECT_LT(p.x, 104);
        EXPECT_GE(p.vx, -8);
        EXPECT_LT(p.vx, 8);
        EXPECT_EQ(p.vy, -18);
        EXPECT_EQ(p.maxLife, 1.4);
    }
}

TEST_F(RoomParticles, FallingKindsComeBackOthersDriftOn) {
    // Both particles start rising at 100 px/s; only the confetti is pulled back down.
    fx.particles = {{100, 100, 0, -100, 5, 5, PartKind::Confetti}, {100, 100, 0, -100, 5, 5, PartKind::Star}};
    double top = 100;
    // 180 steps of 1/60 s make 3 s, so the star, which keeps its speed, ends at 100 - 100 x 3 =
    // -200.
    for (int i = 0; i < 180; ++i) {
        stepParticles(fx, 1.0 / 60);
        top = std::min(top, fx.particles[0].y);
    }
    EXPECT_LT(top, 75);                        // rose about 31 px
    EXPECT_GT(fx.particles[0].y, top + 20);  // and fell back
    EXPECT_GT(fx.particles[0].vy, 0);
    EXPECT_DOUBLE_EQ(fx.particles[1].vy, -100);
    EXPECT_NEAR(fx.particles[1].y, -200, 1e-6);
}

TEST_F(RoomParticles, UnknownKindsLiveAndDieUnseen) {
    // Kind 17 has no drawing, yet it still moves and ages like any other particle.
    drawAlone({100, 100, 10, 0, 1, 1, static_cast<PartKind>(17)});
    for (int y = 90; y < 110; ++y)
        for (int x = 90; x < 110; ++x) ASSERT_EQ(canvas.get(x, y), 0xff000000u);
    // 0.5 s at vx 10 moves it from 100 to 105; the next 0.6 s brings the total to 1.1 s, beyond
    // its 1 s life, so it is removed.
    stepParticles(fx, 0.5);
    EXPECT_DOUBLE_EQ(fx.particles[0].x, 105);
    stepParticles(fx, 0.6);
    EXPECT_TRUE(fx.particles.empty());
}

TEST_F(RoomParticles, TheListIsCappedAndNeverGrows) {
    // The capacity is read before the flood so that the last check can show the list was never
    // reallocated.
    const size_t capacity = fx.particles.capacity();
    EXPECT_GE(capacity, app::Particles::kMaxParticles);
    // Sixty bursts of 12 ask for 720 specks; every one past kMaxParticles is dropped.
    for (int i = 0; i < 60; ++i) burst(fx, 0.0, PartKind::Sparkle, 12, 100, 100, 30, 10);
    EXPECT_EQ(fx.particles.size(), app::Particles::kMaxParticles);
    EXPECT_FALSE(addParticle(fx, {0, 0, 0, 0, 1, 1, PartKind::Heart}));
    EXPECT_EQ(fx.particles.capacity(), capacity);
    // Once they have died there is room again.
    stepParticles(fx, 3);
    EXPECT_TRUE(fx.particles.empty());
    EXPECT_TRUE(addParticle(fx, {0, 0, 0, 0, 1, 1, PartKind::Heart}));
}

TEST_F(RoomParticles, LeavingTheRoomLeavesThemBehind) {
    room.services().burst(PartKind::Puff, 8, 100, 100, 20, 5);
    app::RoomServices s = room.services();
    goTo(room.frame(app, store::game(), store::game().pet), s, room, "kitchen", 0);
    EXPECT_TRUE(room.fx.particles.empty());
}

TEST_F(RoomParticles, EachKindAtItsPixels) {
    struct Probe {
        int dx, dy;
        uint32_t colour;
    };
    struct Case {
        PartKind kind;
        double maxLife;
        std::vector<Probe> probes;
    };
    const uint32_t ink = 0xff3a5f9e, cream = 0xfffff7e8;
    const Case cases[] = {
        {PartKind::Crumb, 1, {{0, 0, 0xff9a5d3a}}},
        {PartKind::Sparkle, 1, {{0, 0, 0xfff7d154}, {1, 0, cream}, {0, -1, cream}, {1, 1, 0xff000000}}},
        {PartKind::SmallZ, 1, {{0, 0, cream}, {3, 0, cream}, {2, 1, cream}, {1, 2, cream}, {3, 3, cream}, {-1, 0, ink},
                               {4, 0, ink}, {0, 4, ink}}},
        {PartKind::BigZ, 1, {{5, 0, cream}, {4, 1, cream}, {1, 4, cream}, {0, 5, cream}, {5, 5, cream}, {0, 6, ink}}},
        {PartKind::Drop, 1, {{0, 0, 0xff9ad8f0}, {0, 1, 0xff5aa0e0}}},
        {PartKind::Note, 1, {{0, 3, ink}, {1, 4, ink}, {1, 0, ink}, {2, 0, ink}, {2, 1, ink}, {0, 0, 0xff000000}}},
        {PartKind::Sand, 1, {{0, 0, 0xffe8c878}}},
        // 977 x 1 = 977, 977 mod 5 = 2: yellow; the clod's 977 is odd: dark.
        {PartKind::Confetti, 1, {{0, 0, 0xfff7d154}, {1, 1, 0xfff7d154}}},
        {PartKind::Clod, 1, {{0, 0, 0xff9a7650}, {1, 1, 0xff5e3e24}}},
        // 7 x 0.25 = 1.75: the light bar; 13 x 0.25 = 3.25: a knot. 7 x 0.2 = 1.4: the dark bar.
        {PartKind::Splinter, 0.25, {{-4, -1, 0xff2b1d33}, {0, 0, 0xffc99a2e}, {2, 0, 0xffd9a066}, {4, 1, 0xff2b1d33}}},
        {PartKind::Splinter, 0.2, {{-3, 0, 0xff9a5d3a}, {0, 0, 0xff9a5d3a}, {4, 0, 0xff2b1d33}}},
    };
    for (const Case& c : cases) {
        // With life equal to maxLife each particle is drawn at full alpha; the position truncates
        // to pixel (100, 100), which the probe offsets are measured from.
        drawAlone({100.7, 100.9, 0, 0, c.maxLife, c.maxLife, c.kind});  // cut toward zero
        for (const Probe& p : c.probes)
            EXPECT_EQ(canvas.get(100 + p.dx, 100 + p.dy), p.colour)
                << static_cast<int>(c.kind) << " at " << p.dx << "," << p.dy;
    }
}

}  // namespace
