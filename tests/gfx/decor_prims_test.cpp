// The decor drawing primitives: outlines of shapes, blocks, sparkles, colour
// mixing, clipped discs, stars and fir tiers.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/canvas.h"
#include "gfx/decor.h"

namespace {

// Background colour for every test here, different from each colour the tests draw with, so any
// pixel still equal to it was left untouched.
constexpr uint32_t kBack = 0xFF405060;

gfx::Canvas blank() {
    gfx::Canvas c;
    c.clear(kBack);
    return c;
}

// Counts exact matches over the 320×180 design area only; pixels outside it are never looked at.
int count(const gfx::Canvas& c, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) n += c.get(x, y) == colour;
    return n;
}

}  // namespace

// A lone pixel is all edge, so it gets outline and no fill; a 3×3 block keeps only its centre for
// the fill.
TEST(DecorPrims, ShapeOutlinesItsEdge) {
    gfx::Canvas one = blank();
    gfx::shape(one, 0, 0, 20, 20, [](int x, int y) { return x == 10 && y == 10; },
               [](int, int) { return 0xFFFF0000u; });
    EXPECT_EQ(one.get(10, 10), gfx::kOutline);
    EXPECT_EQ(count(one, 0xFFFF0000u), 0);

    gfx::Canvas block = blank();
    gfx::shape(block, 0, 0, 20, 20, [](int x, int y) { return x >= 5 && x <= 7 && y >= 5 && y <= 7; },
               [](int, int) { return 0xFFFF0000u; });
    // The 3×3 block at 5..7 gives 9 pixels: 8 on the edge outlined and the single centre (6,6)
    // filled.
    EXPECT_EQ(count(block, gfx::kOutline), 8);
    EXPECT_EQ(count(block, 0xFFFF0000u), 1);
    EXPECT_EQ(block.get(6, 6), 0xFFFF0000u);

    gfx::Canvas empty = blank();
    // These bounds draw nothing at all, even though the predicate accepts every pixel.
    gfx::shape(empty, 0, 10, 20, 9, [](int, int) { return true; }, [](int, int) { return 0xFFFF0000u; });
    EXPECT_EQ(count(empty, kBack), 320 * 180);
}

// A 20×12 box at (10,10) has its outline corners at (10,10) and (29,21), that is 10 + 20 - 1 and
// 10 + 12 - 1. The two columns just inside the right outline (27 and 28) take the shade, and row
// 11 takes a cream highlight blended over the face colour.
TEST(DecorPrims, BoxHasOutlineShadeAndHighlight) {
    gfx::Canvas c = blank();
    gfx::box(c, 10, 10, 20, 12, 0xFF00FF00, 0xFF008000);
    EXPECT_EQ(c.get(10, 10), gfx::kOutline);
    EXPECT_EQ(c.get(29, 21), gfx::kOutline);
    EXPECT_EQ(c.get(15, 15), 0xFF00FF00u);
    EXPECT_EQ(c.get(27, 15), 0xFF008000u);
    EXPECT_EQ(c.get(28, 15), 0xFF008000u);
    EXPECT_EQ(c.get(15, 11), gfx::blend(0xFF00FF00, 0x5AFFF7E8));

    // Four wide: the shade covers the whole inside and the highlight is one pixel.
    gfx::Canvas thin = blank();
    // Inside columns are only 11 and 12, so no face colour is left, and (11,11) shows the
    // highlight blended over the shade.
    gfx::box(thin, 10, 10, 4, 8, 0xFF00FF00, 0xFF008000);
    EXPECT_EQ(count(thin, 0xFF00FF00u), 0);
    EXPECT_EQ(thin.get(11, 11), gfx::blend(0xFF008000, 0x5AFFF7E8));
    EXPECT_EQ(thin.get(12, 11), 0xFF008000u);
}

TEST(DecorPrims, TwinkleShowsBrieflyAndNeverFullyOpaque) {
    const int seed = 77;
    // Repeats the seed hash to get r in [0, 1) from its low 24 bits. at(p) then picks the clock
    // where 0.6·clock + 3r comes to 3 + p, so each canvas below is drawn at a known flash phase p.
    uint32_t h = static_cast<uint32_t>(seed) * 0x9E3779B1u;
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    h ^= h >> 15;
    const double r = (h & 0xFFFFFF) / 16777216.0;
    auto at = [&](double p) { return (3 + p - 3 * r) / 0.6; };  // clock giving phase p

    gfx::Canvas peak = blank();
    gfx::twinkle(peak, 50, 50, at(0.25), seed);
    EXPECT_EQ(peak.get(50, 50), gfx::blend(kBack, 0xFEFFF7E8));  // alpha 254 at the peak
    // Arm alphas are 70% and 40% of the peak 254 in integer steps: 177 for the near arm pixel and
    // 101 for the one two pixels out.
    const int a7 = 7 * 254 / 10, a4 = 4 * 254 / 10;
    EXPECT_EQ(peak.get(51, 50), gfx::blend(kBack, (static_cast<uint32_t>(a7) << 24) | 0xFFF7E8));
    EXPECT_EQ(peak.get(50, 48), gfx::blend(kBack, (static_cast<uint32_t>(a4) << 24) | 0xFFF7E8));

    gfx::Canvas early = blank();
    gfx::twinkle(early, 50, 50, at(0.1), seed);
    EXPECT_EQ(early.get(50, 48), kBack);  // the long arms only in the middle of the flash
    EXPECT_NE(early.get(50, 49), kBack);

    gfx::Canvas late = blank();
    // By phase 0.51 the flash is over, so every pixel is still background.
    gfx::twinkle(late, 50, 50, at(0.51), seed);
    EXPECT_EQ(count(late, kBack), 320 * 180);
}

// A t of -1 or 2 acts like 0 or 1, and the result is opaque whatever the input alphas. Worked
// midpoints: half of 0xFF gives 0x80, and a quarter gives 0x40.
TEST(DecorPrims, MixC2ClampsAndIsOpaque) {
    EXPECT_EQ(gfx::mixC2(0x00123456, 0x80ABCDEF, -1), 0xFF123456u);
    EXPECT_EQ(gfx::mixC2(0x00123456, 0x80ABCDEF, 2), 0xFFABCDEFu);
    EXPECT_EQ(gfx::mixC2(0xFF000000, 0xFFFFFFFF, 0.5), 0xFF808080u);
    EXPECT_EQ(gfx::mixC2(0xFF000000, 0xFF0000FF, 0.25), 0xFF000040u);
}

// Ellipse of radii 20×10 at (50,50) clipped to start at x 40 and y 45; no red pixel may lie left
// of or above that corner.
TEST(DecorPrims, EllipseInStaysInsideItsClip) {
    gfx::Canvas c = blank();
    gfx::ellipseIn(c, 50, 50, 20, 10, 0xFFFF0000, 40, 45, 100, 100);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (c.get(x, y) == 0xFFFF0000u) {
                ASSERT_GE(x, 40);
                ASSERT_GE(y, 45);
            }
    EXPECT_EQ(c.get(70, 50), 0xFFFF0000u);   // 400 / 400.5 <= 1
    EXPECT_EQ(c.get(71, 50), kBack);
    EXPECT_EQ(c.get(50, 60), 0xFFFF0000u);
    // Row 44 is six rows above the centre, inside the 10-row radius, but above the clip's top row
    // 45.
    EXPECT_EQ(c.get(50, 44), kBack);         // clipped
    EXPECT_EQ(c.get(50, 45), 0xFFFF0000u);
}

// The radius-10 star must reach nine rows above its centre, leave the pixel nine rows below empty,
// and carry more than 20 outline pixels.
TEST(DecorPrims, FiveStarIsOutlinedAndPointsUp) {
    gfx::Canvas c = blank();
    gfx::fiveStar(c, 100, 100, 10, 0xFFF7D154);
    EXPECT_EQ(c.get(100, 100), 0xFFF7D154u);
    EXPECT_NE(c.get(100, 91), kBack);   // the top point
    EXPECT_EQ(c.get(100, 109), kBack);  // the notch between the lower points
    EXPECT_GT(count(c, gfx::kOutline), 20);
}

TEST(DecorPrims, FirTiersSpanTheirRows) {
    gfx::Canvas c = blank();
    gfx::firTiers(c, 100, 20, 82, 64);
    EXPECT_EQ(c.get(100, 20), gfx::kOutline);  // apex of the top tier
    EXPECT_EQ(c.get(100, 19), kBack);
    EXPECT_EQ(c.get(84, 61), gfx::kOutline);   // bottom tier: half-width 16 on row 41
    EXPECT_EQ(c.get(83, 61), kBack);
    EXPECT_EQ(c.get(116, 61), gfx::kOutline);
    EXPECT_EQ(c.get(100, 62), kBack);
    EXPECT_EQ(c.get(90, 55), 0xFF4FA85Au);     // light left side
}

TEST(DecorPrims, EllipseInCoversExactlyTheRulesPixels) {
    for (int rx = 0; rx <= 12; ++rx) {
        for (int ry = 0; ry <= 9; ++ry) {
            gfx::Canvas c = blank();
            gfx::ellipseIn(c, 60, 60, rx, ry, 0xFFFF0000, 0, 0, 320, 180);
            for (int i = -ry - 1; i <= ry + 1; ++i)
                for (int o = -rx - 1; o <= rx + 1; ++o) {
                    const bool in = std::abs(i) <= ry && std::abs(o) <= rx &&
                                    (o * o) / (rx * rx + 0.5) + (i * i) / (ry * ry + 0.5) <= 1;
                    ASSERT_EQ(c.get(60 + o, 60 + i) == 0xFFFF0000u, in) << rx << "x" << ry << " at " << o << "," << i;
                }
        }
    }
}
