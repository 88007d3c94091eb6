// The pet drawing: placement, motion, face, species features, worn clothes
// and poses that make no sense.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/pet_pic.h"
#include "gfx/pet_parts.h"

namespace {

using petpic::kBg;
using petpic::O;
using petpic::Pic;

// A standing bear adult at clock 0.5 (first half of a breath, eyes open):
// rx 10, ry 11, legs 3, so on ground 120 the body centre is (160, 104) and
// the eye row 103.
gfx::TuftletPose bear() {
    gfx::TuftletPose p;
    p.stage = 4;
    p.species = 1;
    p.clock = 0.5;
    return p;
}

Pic draw(const gfx::TuftletPose& p, int x = 160, int y = 120) {
    Pic pic;
    gfx::drawTuftlet(pic.c, x, y, p);
    return pic;
}

const uint32_t kBearFur = 0xFFC98F5A;

}  // namespace

TEST(PetDraw, BodyOutlineFurAndShadow) {
    const Pic pic = draw(bear());
    EXPECT_EQ(pic.at(149, 104), kBg);
    EXPECT_EQ(pic.at(150, 104), O);  // body outline
    EXPECT_EQ(pic.at(151, 104), kBearFur);
    // Lowest body row is cy + ry = 115, the feet stand on row 119.
    EXPECT_EQ(pic.at(160, 115), O);
    EXPECT_EQ(pic.at(164, 121), O);  // bottom of the right foot's outline
    // The shadow spans x - 10 .. x + 10 on the ground row.
    EXPECT_EQ(pic.at(170, 120), gfx::blend(kBg, 0x462B1D33));
    EXPECT_EQ(pic.at(171, 120), kBg);
}

TEST(PetDraw, HopLiftsBodyAndShrinksShadow) {
    gfx::TuftletPose p = bear();
    p.hop = 1;
    const Pic pic = draw(p);
    EXPECT_EQ(pic.at(150, 95), O);  // nine pixels higher
    EXPECT_EQ(pic.at(151, 95), kBearFur);
    EXPECT_EQ(pic.at(166, 120), gfx::blend(kBg, 0x462B1D33));
    EXPECT_EQ(pic.at(167, 120), kBg);
    EXPECT_EQ(pic.at(164, 112), O);  // the feet rise too
    p.noShadow = true;
    EXPECT_EQ(draw(p).at(160, 120), kBg);
}

TEST(PetDraw, BodyTopMatchesTheSizeTable) {
    // At the middle column a bear shows nothing above its body.
    for (int stage = 1; stage <= 6; ++stage)
        for (uint32_t bits : {0u, 0x50000000u, 0xC0000000u}) {
            gfx::TuftletPose p = bear();
            p.stage = stage;
            p.bits = bits;
            EXPECT_EQ(draw(p).topRow(160, 160), 120 - gfx::tuftletBodyTop(stage, bits))
                << "stage " << stage << " bits " << bits;
        }
}

TEST(PetDraw, StageOutsideTheTableHasAdultBodyWithoutLimbs) {
    gfx::TuftletPose p = bear();
    p.stage = 9;
    const Pic pic = draw(p);
    // cy = 120 - 2 - 11 = 107: the outline at cx - 10 and no arm beside it.
    EXPECT_EQ(pic.at(150, 107), O);
    EXPECT_EQ(pic.at(149, 112), kBg);
    EXPECT_EQ(pic.at(148, 112), kBg);
}

TEST(PetDraw, FacingLeftMovesTheFaceOnePixel) {
    gfx::TuftletPose p = bear();
    const Pic right = draw(p);
    p.facingLeft = true;
    const Pic left = draw(p);
    // The bear's nose is hline(nx-1, nx+1, F+2): F = 103.
    EXPECT_EQ(right.at(161, 105), O);
    EXPECT_NE(left.at(161, 105), O);
    EXPECT_EQ(left.at(158, 105), O);
    EXPECT_NE(right.at(158, 105), O);
    // A full turn moves it by 45 % of rx.
    p.facingLeft = false;
    p.turn = 1;
    EXPECT_EQ(draw(p).at(165, 105), O);
}

TEST(PetDraw, WalkLiftsAndSwingsTheForwardFoot) {
    gfx::TuftletPose p = bear();
    p.walkPhase = -1;
    const Pic still = draw(p);
    p.walkPhase = 1.5707963;
    const Pic step = draw(p);
    EXPECT_EQ(still.at(164, 121), O);
    EXPECT_NE(step.at(164, 121), O);      // the right foot left the ground
    EXPECT_EQ(step.at(167, 120), O);      // one pixel up and three ahead
    EXPECT_EQ(step.at(156, 121), O);      // the left foot stays
    p.facingLeft = true;
    EXPECT_EQ(draw(p).at(161, 120), O);   // facing left it swings left
}

TEST(PetDraw, EyesBlushAndSickness) {
    gfx::TuftletPose p = bear();
    const Pic well = draw(p);
    // spread = rx * 38 / 100 = 3: the left eye's block starts at 157, F - 1.
    EXPECT_EQ(well.at(157, 102), 0xFFFFF7E8u);  // highlight on the outer side
    EXPECT_EQ(well.at(158, 102), O);
    // Blush at (nx - spread - 2, F + 2) over the fur.
    EXPECT_EQ(well.at(155, 105), gfx::blend(kBearFur, 0x8CD8433C));
    p.mood = 4;
    const Pic sick = draw(p);
    EXPECT_EQ(sick.at(155, 105), 0xFFB9D9A2u);  // no blush, sick fur
    p.mood = 7;
    EXPECT_EQ(draw(p).at(156, 102), 0xFFD8433Cu);  // heart eyes
    p.mood = 0;
    p.variant = 1;
    EXPECT_EQ(draw(p).at(158, 103), 0xFF3A68C8u);  // blue iris
}

TEST(PetDraw, MoodsAndClocksAllDiffer) {
    // Each expression paints a different face.
    Pic faces[9];
    for (int m = 0; m < 9; ++m) {
        gfx::TuftletPose p = bear();
        p.mood = m;
        p.clock = 1.0;
        faces[m] = draw(p);
    }
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b) EXPECT_FALSE(faces[a].same(faces[b])) << a << " vs " << b;
}

TEST(PetDraw, TrumpetAndAsleep) {
    gfx::TuftletPose p = bear();
    p.clock = 1.0;
    const Pic none = draw(p);
    p.trumpet = 0;  // zero still holds the trumpet
    EXPECT_FALSE(none.same(draw(p)));
    p.mood = 3;
    const Pic asleep = draw(p);
    p.trumpet = -1;
    EXPECT_TRUE(asleep.same(draw(p)));
}

TEST(PetDraw, NullClothesDrawLikeSevenEmptyIds) {
    for (int species = 0; species < 5; ++species) {
        gfx::TuftletPose p = bear();
        p.species = species;
        const std::string empty[7];
        const Pic bare = draw(p);
        p.clothes = empty;
        EXPECT_TRUE(bare.same(draw(p))) << species;
    }
}

TEST(PetDraw, DirtyAndHeavy) {
    gfx::TuftletPose p = bear();
    p.dirty = true;
    // Spots at cx + dx * rx / 12, cy + dy * ry / 12: (-5, 3) gives (156, 106).
    const Pic pic = draw(p);
    EXPECT_EQ(pic.at(156, 106), 0xFF9A5D3Au);
    EXPECT_EQ(pic.at(157, 106), 0xFF63392Au);
    p.dirty = false;
    p.heavy = true;
    EXPECT_EQ(draw(p).at(148, 104), O);  // two pixels wider
}

TEST(PetFeatures, TailBehindThePet) {
    for (int species : {2, 3}) {
        gfx::TuftletPose p = bear();
        p.species = species;
        const Pic right = draw(p);
        p.facingLeft = true;
        const Pic left = draw(p);
        // Facing right the tail lies on the left, facing left on the right.
        EXPECT_LT(right.leftmost(90, 118), 160 - 16) << species;
        EXPECT_LT(right.leftmost(90, 118), left.leftmost(90, 118) - 4) << species;
        EXPECT_GT(left.rightmost(90, 118), right.rightmost(90, 118) + 4) << species;
    }
}

TEST(PetFeatures, AsleepEarsStayStill) {
    for (int species : {0, 2, 4}) {
        gfx::TuftletPose p = bear();
        p.species = species;
        p.mood = 3;
        p.clock = 0.2;
        const Pic a = draw(p);
        p.clock = 1.1;  // same half of the slow breath
        const Pic b = draw(p);
        for (int y = 60; y < 92; ++y)
            for (int x = 130; x < 190; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << species << " " << x << "," << y;
    }
    // Awake, the bunny's ears move.
    gfx::TuftletPose p = bear();
    p.species = 0;
    p.clock = 0.2;
    const Pic a = draw(p);
    p.clock = 1.1;
    EXPECT_FALSE(a.same(draw(p)));
}

TEST(PetFeatures, SadEarsDroop) {
    for (int species : {0, 2}) {
        gfx::TuftletPose p = bear();
        p.species = species;
        p.clock = 5.0;
        const int up = draw(p).topRow(120, 200);
        p.mood = 2;
        EXPECT_GT(draw(p).topRow(120, 200), up) << species;
    }
}

TEST(PetFeatures, ScruffyBunnyHasAFloppyRightEarAndTufts) {
    gfx::TuftletPose p = bear();
    p.species = 0;
    p.clock = 5.0;
    const Pic plain = draw(p);
    p.form = 2;
    const Pic scruffy = draw(p);
    EXPECT_GT(scruffy.rightmost(60, 100), plain.rightmost(60, 100) + 4);
    p.species = 1;  // tufts on top of the head: (cx, cy - ry - 2)
    EXPECT_EQ(draw(p).at(160, 91), O);
}

TEST(PetFeatures, EverySpeciesLooksItsOwn) {
    Pic pics[5];
    for (int s = 0; s < 5; ++s) {
        gfx::TuftletPose p = bear();
        p.species = s;
        p.colour = 2;
        pics[s] = draw(p);
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) EXPECT_FALSE(pics[a].same(pics[b])) << a << " vs " << b;
}

TEST(PetDraw, SensibleWithDegeneratePoses) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::string odd[7] = {"hat_wool@x", "scarf@99999999999", "@", "rocket", "skirt@0", "boots_rain@4@", ""};
    struct Case { const char* what; void (*set)(gfx::TuftletPose&); };
    static double s_nan, s_inf;
    s_nan = nan;
    s_inf = inf;
    const Case cases[] = {
        {"huge squash", [](gfx::TuftletPose& p) { p.squash = 1e300; }},
        {"huge stretch", [](gfx::TuftletPose& p) { p.squash = -1e300; }},
        {"squash 20", [](gfx::TuftletPose& p) { p.squash = 20; }},
        {"nan squash", [](gfx::TuftletPose& p) { p.squash = s_nan; }},
        {"nan clock", [](gfx::TuftletPose& p) { p.clock = s_nan; }},
        {"infinite clock", [](gfx::TuftletPose& p) { p.clock = -s_inf; }},
        {"huge clock", [](gfx::TuftletPose& p) { p.clock = 1e18; }},
        {"negative clock", [](gfx::TuftletPose& p) { p.clock = -77.7; }},
        {"huge hop", [](gfx::TuftletPose& p) { p.hop = 1e200; }},
        {"nan hop", [](gfx::TuftletPose& p) { p.hop = s_nan; }},
        {"nan walk", [](gfx::TuftletPose& p) { p.walkPhase = s_nan; }},
        {"huge walk", [](gfx::TuftletPose& p) { p.walkPhase = 1e300; }},
        {"turn 40", [](gfx::TuftletPose& p) { p.turn = 40; }},
        {"nan turn", [](gfx::TuftletPose& p) { p.turn = s_nan; }},
        {"nan sway", [](gfx::TuftletPose& p) { p.sway = s_nan; }},
        {"huge trumpet", [](gfx::TuftletPose& p) { p.trumpet = 1e300; }},
        {"nan trumpet", [](gfx::TuftletPose& p) { p.trumpet = s_nan; }},
        {"stage -5", [](gfx::TuftletPose& p) { p.stage = -5; }},
        {"stage 1000", [](gfx::TuftletPose& p) { p.stage = 1000; }},
        {"mood -3", [](gfx::TuftletPose& p) { p.mood = -3; }},
        {"mood 99", [](gfx::TuftletPose& p) { p.mood = 99; }},
        {"colour 99", [](gfx::TuftletPose& p) { p.colour = 99; }},
        {"colour -9", [](gfx::TuftletPose& p) { p.colour = -9; }},
        {"species -7", [](gfx::TuftletPose& p) { p.species = -7; }},
        {"species 99", [](gfx::TuftletPose& p) { p.species = 99; }},
        {"variant 9", [](gfx::TuftletPose& p) { p.variant = 9; }},
        {"gender 5", [](gfx::TuftletPose& p) { p.gender = 5; }},
        {"all bits", [](gfx::TuftletPose& p) { p.bits = 0xFFFFFFFF; }},
        {"form 7", [](gfx::TuftletPose& p) { p.form = 7; }},
    };
    for (int species = 0; species < 5; ++species)
        for (const Case& c : cases)
            for (int stage : {1, 4}) {
                gfx::TuftletPose p;
                p.species = species;
                p.stage = stage;
                p.heavy = true;
                p.dirty = true;
                p.trumpet = 0.5;
                p.clothes = odd;
                c.set(p);
                const Pic pic = draw(p);
                // Something of the pet shows near where it stands.
                EXPECT_NE(pic.leftmost(0, 179), 999) << c.what << " species " << species;
            }
    // Positions at the ends of int range draw nothing and do not overflow.
    gfx::Canvas c;
    gfx::TuftletPose p;
    p.stage = 4;
    for (int x : {INT_MIN, INT_MAX})
        for (int y : {INT_MIN, INT_MAX}) gfx::drawTuftlet(c, x, y, p);
}
