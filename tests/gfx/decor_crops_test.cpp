// Crops in beds and forest trees: stages, the parched palette, the sway, the
// ripe sparkles, tree growth and the felling notch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "art_pics.h"
#include "core/garden.h"
#include "gfx/decor.h"
#include "gfx/growing.h"
#include "gfx/text.h"

namespace {

using artpics::blank;
using artpics::inkOf;
using artpics::samePicture;

// Draws one crop bed on a blank canvas, with its foot at (x, y), growth g, the parched flag and
// clock t.
gfx::Canvas crop(const char* id, double g, bool dry, double t, int x = 100, int y = 100) {
    gfx::Canvas c = blank();
    gfx::drawCrop(c, id, x, y, g, dry, t);
    return c;
}

// Draws one forest tree on a blank canvas, with its foot fixed at (100, 150) and the notch depth
// and side passed through.
gfx::Canvas tree(int kind, double g, int notch = 0, int side = 1) {
    gfx::Canvas c = blank();
    gfx::drawForestTree(c, kind, 100, 150, g, notch, side);
    return c;
}

// Scans the whole 640 x 240 canvas for a single pixel of the exact colour.
bool anyColour(const gfx::Canvas& c, uint32_t colour) {
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x)
            if (c.get(x, y) == colour) return true;
    return false;
}

}  // namespace

// The table must hold exactly 31 crops. Each crop, at four growths, wet and dry, must keep its ink
// within 13 + 8 pixels of the centre, at most 26 rows above the foot and never below it.
TEST(Crops, EveryCropAndStageStaysOnItsBed) {
    int n = 0;
    const core::CropDef* rows = core::cropTable(&n);
    ASSERT_EQ(n, 31);
    for (int i = 0; i < n; ++i) {
        for (double g : {0.0, 0.3, 0.7, 1.0}) {
            for (bool dry : {false, true}) {
                const artpics::Ink k = inkOf(crop(rows[i].id, g, dry, 0.2));
                SCOPED_TRACE(std::string(rows[i].id) + " growth " + std::to_string(g));
                ASSERT_FALSE(k.empty());
                EXPECT_GE(k.minX, 100 - 13 - 8);
                EXPECT_LE(k.maxX, 100 + 13 + 8);
                EXPECT_GE(k.minY, 100 - 26);
                EXPECT_LE(k.maxY, 100);
            }
        }
    }
}

TEST(Crops, GrowthPicksTheStage) {
    // Each threshold starts a new picture; beyond ripe nothing changes.
    EXPECT_TRUE(samePicture(crop("carrot", 0.0, false, 0), crop("carrot", 0.2499, false, 0)));
    // The stage thresholds are 0.25, 0.6 and 1.0. Anything from 1.0 up, such as 7.0, is the same
    // ripe picture.
    EXPECT_FALSE(samePicture(crop("carrot", 0.2499, false, 0), crop("carrot", 0.25, false, 0)));
    EXPECT_TRUE(samePicture(crop("carrot", 0.25, false, 0), crop("carrot", 0.59, false, 0)));
    EXPECT_FALSE(samePicture(crop("carrot", 0.59, false, 0), crop("carrot", 0.6, false, 0)));
    EXPECT_FALSE(samePicture(crop("carrot", 0.99, false, 0), crop("carrot", 1.0, false, 0)));
    EXPECT_TRUE(samePicture(crop("carrot", 1.0, false, 0), crop("carrot", 7.0, false, 0)));
    // The ripe carrot shows its orange shoulder at every plant.
    const gfx::Canvas ripe = crop("carrot", 1.0, false, 0);
    // The three plants stand at x - 13, x and x + 13, which is 87, 100 and 113 for x = 100.
    for (int px : {87, 100, 113}) EXPECT_EQ(ripe.get(px, 92), 0xFFF08A3Cu) << px;
}

TEST(Crops, SproutsSwayMinusOneZeroPlusOneAtClockZero) {
    const gfx::Canvas c = crop("tomato", 0.0, false, 0);
    // Plant feet at 87, 100, 113; the two leaf dots sit either side of the stalk.
    for (int foot : {87, 100, 113}) {
        // At clock zero each plant leans by b: -1 for the left plant, 0 for the middle one, +1 for
        // the right. Only the leaf dots at row 91 move, and the stalk pixel at row 94 stays on the
        // foot.
        const int b = foot == 87 ? -1 : foot == 100 ? 0 : 1;
        EXPECT_EQ(c.get(foot - 1 + b, 91), 0xFF6CBF5Au) << foot;
        EXPECT_EQ(c.get(foot + 1 + b, 91), 0xFF6CBF5Au) << foot;
        EXPECT_EQ(c.get(foot, 94), 0xFF3E8A48u) << foot;
    }
}

TEST(Crops, DryCropsAreParchedAndStill) {
    // Growing plants move with the clock, parched ones do not.
    EXPECT_FALSE(samePicture(crop("carrot", 0.7, false, 0.0), crop("carrot", 0.7, false, 1.0)));
    EXPECT_TRUE(samePicture(crop("carrot", 0.7, true, 0.0), crop("carrot", 0.7, true, 1.0)));
    const gfx::Canvas dry = crop("tomato", 0.7, true, 0.0);
    // Parched plants swap both greens for 0xFFA8A060. Flowers and wooden stakes keep their own
    // colours.
    EXPECT_FALSE(anyColour(dry, 0xFF6CBF5A));
    EXPECT_FALSE(anyColour(dry, 0xFF3E8A48));
    EXPECT_TRUE(anyColour(dry, 0xFFA8A060));
    EXPECT_TRUE(anyColour(dry, 0xFFF7D154));  // the flower keeps its colour
    EXPECT_TRUE(anyColour(dry, 0xFF9A5D3A));  // and the stake its wood
    // Crop-specific greens follow the parched palette too.
    EXPECT_FALSE(anyColour(crop("leek", 0.7, true, 0), 0xFF4E9A7A));
    EXPECT_TRUE(anyColour(crop("leek", 0.7, true, 0), 0xFFA8A060));
}

TEST(Crops, StillPlantsDoNotSway) {
    // Lettuce, pumpkin and cabbage never sway at any stage. The strawberry is still at growth 0.3
    // but sways at 0.7.
    for (const char* id : {"lettuce", "pumpkin", "cabbage"})
        for (double g : {0.3, 0.7, 1.0})
            EXPECT_TRUE(samePicture(crop(id, g, false, 0.0), crop(id, g, false, 0.3))) << id << " " << g;
    EXPECT_TRUE(samePicture(crop("strawberry", 0.3, false, 0.0), crop("strawberry", 0.3, false, 1.0)));
    EXPECT_FALSE(samePicture(crop("strawberry", 0.7, false, 0.0), crop("strawberry", 0.7, false, 1.0)));
}

TEST(Crops, RipeSparklesBlink) {
    struct Case {
        double t;
        bool on;
    } cases[] = {{0.0, true}, {0.59, true}, {0.6, false}, {1.19, false}, {1.2, true}};
    for (const Case& k : cases) {
        const gfx::Canvas c = crop("lettuce", 1.0, false, k.t);
        EXPECT_EQ(c.get(91, 84) == 0xFFFFF7E8u, k.on) << k.t;
        EXPECT_EQ(c.get(110, 86) == 0xFFF7D154u, k.on) << k.t;
    }
    // Not ripe: no sparkles.
    EXPECT_NE(crop("lettuce", 0.9, false, 0).get(91, 84), 0xFFFFF7E8u);
}

TEST(Crops, UnknownIdGrowsAPlainStalk) {
    const gfx::Canvas young = crop("turnip", 0.3, false, 0);
    const artpics::Ink k = inkOf(young);
    // An unknown id draws three plain stalks: 6 ink pixels each at growth 0.3 and 10 each at 0.7.
    // At 0.1 its picture is the same as the carrot's.
    EXPECT_EQ(k.count, 3 * 6);
    EXPECT_EQ(young.get(100, 89), 0xFF6CBF5Au);
    EXPECT_EQ(inkOf(crop("turnip", 0.7, false, 0)).count, 3 * 10);
    // Ripe still sparkles, since the sparkles follow the stage only.
    EXPECT_EQ(crop("turnip", 1.0, false, 0).get(91, 84), 0xFFFFF7E8u);
    EXPECT_TRUE(samePicture(crop("turnip", 0.1, false, 0), crop("carrot", 0.1, false, 0)));
}

TEST(Crops, OddClocksAndGrowthsDoNotBreakTheDrawing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, the infinities, huge values and negative growth or clock, far off-canvas feet and the
    // unknown tree kind 99 must only not crash. No pixel is checked.
    for (double v : {nan, inf, -inf, 1e300, -5.0}) {
        gfx::Canvas c = blank();
        gfx::drawCrop(c, "corn", 100, 100, v, false, v);
        gfx::drawCrop(c, "corn", -5000, 99999, 1.0, false, v);
        gfx::drawForestTree(c, 0, 100, 150, v, 2, -1);
        gfx::drawForestTree(c, 99, 100, 150, v, 0, 0);
    }
}

TEST(ForestTrees, SaplingIsAQuarterTree) {
    const gfx::Canvas c = tree(0, 0.0);
    // Oak sapling: trunk 2 x 8 inside its outline, foot at (100, 150).
    EXPECT_EQ(c.get(99, 148), 0xFF6E4A2Cu);
    EXPECT_EQ(c.get(99, 147), 0xFF6E4A2Cu);
    EXPECT_NE(c.get(100, 147), 0xFF6E4A2Cu);  // the shade line
    EXPECT_EQ(c.get(98, 145), gfx::kOutline);
    EXPECT_EQ(c.get(101, 145), gfx::kOutline);
    EXPECT_EQ(c.get(99, 149), gfx::kOutline);
    const artpics::Ink small = inkOf(c), big = inkOf(tree(0, 1.0));
    // A grown tree is under 80 rows tall and at least three times the sapling's height minus 8.
    // Growth stops at 1 above and at 0 below.
    EXPECT_LT(big.maxY - big.minY, 80);
    EXPECT_GT(big.maxY - big.minY, 3 * (small.maxY - small.minY) - 8);
    EXPECT_TRUE(samePicture(tree(0, 1.0), tree(0, 3.0)));
    EXPECT_TRUE(samePicture(tree(1, -1.0), tree(1, 0.0)));
}

TEST(ForestTrees, KindsDiffer) {
    struct Case {
        int kind;
        uint32_t leaf;
    } cases[] = {{0, 0xFF3E7A34}, {1, 0xFF8CC85A}, {2, 0xFF2E6A3A}, {3, 0xFFD8642C}, {7, 0xFFD8642C}};
    for (const Case& k : cases) EXPECT_TRUE(anyColour(tree(k.kind, 1.0), k.leaf)) << k.kind;
    EXPECT_TRUE(anyColour(tree(7, 1.0), 0xFF6E4A2C));  // maple crown on oak bark
    EXPECT_FALSE(anyColour(tree(3, 1.0), 0xFF6E4A2C));
    // Birch bark marks, no shade line.
    const gfx::Canvas birch = tree(1, 1.0);
    EXPECT_TRUE(anyColour(birch, 0xFFF0EEE6));
}

TEST(ForestTrees, NotchCutsTheChosenSide) {
    // Full oak: trunk g = 7, edges at x - 3 and x + 3.
    const gfx::Canvas right = tree(0, 1.0, 1, 1), left = tree(0, 1.0, 1, -1);
    // Notch 1 on side 1 fills row 143 with the light cut colour from the centre to the right trunk
    // edge at 103, with the outline on the row above. Side -1 cuts from 97 instead.
    EXPECT_EQ(right.get(103, 143), 0xFFE8C890u);
    EXPECT_EQ(right.get(100, 143), 0xFFE8C890u);
    EXPECT_EQ(right.get(103, 142), gfx::kOutline);
    EXPECT_EQ(left.get(97, 143), 0xFFE8C890u);
    EXPECT_NE(left.get(103, 143), 0xFFE8C890u);
    const gfx::Canvas back = tree(0, 1.0, 2, -1);
    // Notch 2 on the left: the back cut runs from the centre to the right edge.
    for (int px = 100; px <= 103; ++px) EXPECT_EQ(back.get(px, 143), gfx::kOutline) << px;
}

TEST(ForestTrees, TreeSpotDrawsItsTree) {
    gfx::RoomLook look;
    // The tree spot takes woodKind as the tree kind and progress as its growth.
    look.woodKind = 1;
    look.progress = 1.0;
    gfx::Canvas viaDecor = blank();
    gfx::drawDecor(viaDecor, "tree_spot", 100, 150, false, look);
    EXPECT_TRUE(samePicture(viaDecor, tree(1, 1.0)));
}

TEST(CropSheet, EveryCropAndTree) {
    artpics::Sheet sheet("decor_crops");
    int n = 0;
    const core::CropDef* rows = core::cropTable(&n);
    gfx::Canvas& p = sheet.page();
    // The sheet shows every crop and then one unknown id, 16 per page in two columns of 8 rows.
    // Each row draws five beds on soil strips, and the fifth bed is a parched 0.7.
    for (int i = 0; i < n + 1; ++i) {
        const char* id = i < n ? rows[i].id : "unknown";
        if (i == 16) sheet.nextPage();
        const int col = i % 2, row = (i % 16) / 2;
        const int x0 = 4 + col * 320, y0 = 28 + row * 28;
        gfx::text(p, x0, y0 - 10, id, 0xFF2B1D33, 1);
        const double gs[] = {0.1, 0.4, 0.7, 1.0, 0.7};
        for (int k = 0; k < 5; ++k) {
            const int bx = x0 + 80 + k * 48;
            p.fill(bx - 20, y0 - 1, 41, 3, 0xFF7A5A3A);
            gfx::drawCrop(p, id, bx, y0, gs[k], k == 4, 0.3);
        }
    }
    sheet.nextPage();
    // The last page shows five kinds at growths 0, 0.5 and 1, plus a full tree whose notch depth
    // and side alternate by kind.
    for (int kind = 0; kind < 5; ++kind) {
        const double gs[] = {0.0, 0.5, 1.0};
        for (int k = 0; k < 3; ++k) gfx::drawForestTree(p, kind, 30 + kind * 120 + k * 36, 100, gs[k], 0, 1);
        gfx::drawForestTree(p, kind, 60 + kind * 120, 200, 1.0, 1 + kind % 2, kind % 2 ? -1 : 1);
    }
    EXPECT_TRUE(sheet.write());
}
