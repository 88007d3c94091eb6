// Egg, ghost, grave, trumpet and gender signs.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/pet_pic.h"

namespace {

using petpic::kBg;
using petpic::O;
using petpic::Pic;

Pic egg(double t, double hatch) {
    Pic p;
    gfx::drawEgg(p.c, 100, 100, t, hatch);
    return p;
}

}  // namespace

TEST(Egg, ShapeRowsAndShadow) {
    const Pic p = egg(2, 0);
    // Widest row i = 0 on y - 11: outline x-9..x+9, shell x-8..x+8.
    EXPECT_EQ(p.at(91, 89), O);
    EXPECT_EQ(p.at(109, 89), O);
    EXPECT_NE(p.at(92, 89), O);
    EXPECT_EQ(p.at(90, 89), kBg);
    // Top and bottom rows are single outline pixels.
    EXPECT_EQ(p.at(100, 78), O);
    EXPECT_EQ(p.at(99, 78), kBg);
    EXPECT_EQ(p.at(101, 78), kBg);
    EXPECT_EQ(p.at(100, 100), O);
    EXPECT_EQ(p.at(101, 100), gfx::blend(kBg, 0x462B1D33));
}

TEST(Egg, WobbleLeansTheTop) {
    // t = 2 lies outside the wobble window: upright whatever the hatching.
    EXPECT_EQ(egg(2, 0.9).at(100, 78), O);
    // t = 0.3, hatch 0: the top leans lround(21 sin(1.8) 0.9 / 20) = 1 pixel.
    EXPECT_EQ(egg(0.3, 0).at(101, 78), O);
    EXPECT_EQ(egg(0.3, 0).at(100, 78), kBg);
    // t = 0.5, hatch 0.6: w = 1.6 sin 3 is too small to move the top.
    EXPECT_EQ(egg(0.5, 0.6).at(100, 78), O);
    // The row i = 10 never leans: its outline ends are x -+ 4 either way.
    EXPECT_EQ(egg(0.3, 0).at(96, 99), O);
    EXPECT_EQ(egg(0.3, 0).at(104, 99), O);
}

TEST(Egg, CracksGrowWithHatching) {
    struct Case { double hatch; bool first, last; };
    const Case cases[] = {{0.2, false, false}, {0.3, true, false}, {0.6, true, false}, {0.7, true, true}};
    for (const Case& c : cases) {
        const Pic p = egg(2, c.hatch);
        EXPECT_EQ(p.at(97, 85) == O, c.first) << c.hatch;  // (x-3, y-15)
        EXPECT_EQ(p.at(105, 85) == O, c.last) << c.hatch;  // (x+5, y-15)
    }
    // Non-finite clocks still draw an upright egg.
    EXPECT_EQ(egg(NAN, 0).at(100, 78), O);
}

TEST(Ghost, FloatsAndWavesItsHem) {
    Pic rest;
    gfx::drawGhost(rest.c, 100, 100, 0);
    EXPECT_EQ(rest.at(96, 96), O);  // eye at (x-4, Y-4), Y = y
    EXPECT_EQ(rest.at(100, 101), O);  // mouth
    Pic high;
    gfx::drawGhost(high.c, 100, 100, 0.7853981634);
    EXPECT_EQ(high.at(96, 98), O);  // two pixels lower at sin(2t) = 1
    EXPECT_NE(high.at(96, 96), O);
    // At t = 3 pi / 8 the middle column's hem is lround(-1.5) = -2: no pixel.
    Pic wave;
    gfx::drawGhost(wave.c, 100, 100, 3 * 3.14159265358979 / 8);
    // Y = y + 1; on row Y + 7 the rim and the inner oval overlap; only the
    // column beside the middle adds a hem pixel over them.
    const uint32_t body = gfx::blend(gfx::blend(kBg, 0x782B1D33), 0xC8FFF7E8);
    EXPECT_EQ(wave.at(100, 108), body);
    EXPECT_EQ(wave.at(101, 108), gfx::blend(body, 0xC8FFF7E8));
    // The body is translucent: the background shows through.
    EXPECT_NE(rest.at(100, 104), 0xFFFFF7E8u);
}

TEST(Grave, StoneCrossAndGrass) {
    Pic p;
    gfx::drawGrave(p.c, 100, 100);
    EXPECT_EQ(p.at(95, 90), 0xFFA8A2B0u);  // stone
    EXPECT_EQ(p.at(100, 90), 0xFF6B6474u);  // cross
    EXPECT_EQ(p.at(108, 90), 0xFF6B6474u);  // shade
    EXPECT_EQ(p.at(99, 99), 0xFF3E8A48u);   // grass: 99 is a multiple of 3
    EXPECT_EQ(p.at(86, 99), 0xFF6CBF5Au);
    EXPECT_EQ(p.at(86, 98), 0xFF6CBF5Au);   // even columns grow a second blade
    EXPECT_EQ(p.at(85, 98), kBg);
}

TEST(Trumpet, DirectionSlopeAndValves) {
    Pic right, left;
    gfx::drawTrumpet(right.c, 100, 100, 1, 2, 0.6);
    gfx::drawTrumpet(left.c, 200, 100, -1, 2, 0.6);
    for (int k = -2; k <= 16; ++k)
        for (int y = 90; y <= 110; ++y) ASSERT_EQ(right.at(100 + k, y), left.at(200 - k, y)) << k << "," << y;

    Pic steep;
    gfx::drawTrumpet(steep.c, 100, 100, 1, 12, 0);
    EXPECT_EQ(steep.at(100, 100), O);
    EXPECT_EQ(steep.at(105, 95), 0xFFFFF7E8u);  // white at k = 5, one row up per column
    EXPECT_EQ(steep.at(104, 96), 0xFFF7D154u);

    Pic loud, quiet;
    gfx::drawTrumpet(loud.c, 100, 100, 1, 0, 1);
    gfx::drawTrumpet(quiet.c, 100, 100, 1, 0, 0);
    EXPECT_EQ(loud.at(102, 100), 0xFFFFE27Au);  // light brass above 0.5
    EXPECT_EQ(quiet.at(102, 100), 0xFFF7D154u);
    EXPECT_EQ(loud.at(106, 99), 0xFFC99A2Eu);   // valve 1 pressed one pixel down
    EXPECT_EQ(loud.at(106, 98), O);
    EXPECT_EQ(loud.at(104, 98), 0xFFC99A2Eu);   // valve 0 up
    EXPECT_EQ(quiet.at(106, 98), 0xFFC99A2Eu);  // nothing pressed
    EXPECT_EQ(quiet.at(106, 99), O);
    Pic odd;  // values that make no sense still draw a trumpet
    gfx::drawTrumpet(odd.c, 100, 100, 0, 0, 1e300);
    gfx::drawTrumpet(odd.c, 100, 120, 1, 0, NAN);
    EXPECT_EQ(odd.at(100, 100), O);
}

TEST(GenderIcon, FemaleAndMaleSigns) {
    Pic f, m, u;
    gfx::drawGenderIcon(f.c, 100, 100, 1);
    gfx::drawGenderIcon(m.c, 100, 100, 0);
    gfx::drawGenderIcon(u.c, 100, 100, -1);
    EXPECT_EQ(f.at(103, 108), 0xFFD8507Cu);
    EXPECT_EQ(f.at(101, 107), 0xFFD8507Cu);
    EXPECT_EQ(m.at(107, 100), 0xFF3A78C8u);
    EXPECT_EQ(m.at(100, 105), 0xFF3A78C8u);
    for (int y = 98; y < 112; ++y)
        for (int x = 98; x < 110; ++x) ASSERT_EQ(m.at(x, y), u.at(x, y));
}
