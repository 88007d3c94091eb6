// The Christmas pieces: footprints, lights on and off, candles, the star's
// glow, swaying after a bump; with KT_SHEETS set a sheet of them as BMP.
#include <gtest/gtest.h>

#include "decor_pic.h"

namespace {

using namespace decorpic;

const std::vector<std::string> kIds = {"xmas_tree", "xmas_tree_deco", "bauble_garland", "advent_wreath",
                                       "xmas_star", "stocking", "snowman", "gingerbread"};

TEST(XmasDecor, EveryPieceSitsInItsFootprint) {
    gfx::RoomLook look;
    look.clock = 0.3;
    for (const std::string& id : kIds) EXPECT_EQ(footprintFault(id, look, 8), "") << id;
    drawOddLooks(kIds);
}

TEST(XmasDecor, DecoratedTreeLightsGoOutWithState) {
    gfx::RoomLook on, off;
    off.state = 1;
    const int x = 160, y = 150;
    const gfx::Canvas lit = drawn("xmas_tree_deco", x, y, on), dark = drawn("xmas_tree_deco", x, y, off);
    // Every bulb grey, the star dull, no warm halo left.
    EXPECT_EQ(count(dark, 0xFF7A7468), 9 * 4);
    EXPECT_GT(count(dark, 0xFFC99A2E), 8);
    EXPECT_EQ(count(dark, 0xFFF7D154, x - 7, y - 67, x + 7, y - 56), 0);
    EXPECT_LT(count(lit, 0xFF7A7468), 9 * 4);
    EXPECT_GT(count(lit, 0xFFF7D154, x - 7, y - 67, x + 7, y - 56), 8);
    // The lights blink: some moment shows a bulb off that another shows on.
    int lamps[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        gfx::RoomLook t;
        t.clock = 0.9 * k + 0.2;
        lamps[k] = count(drawn("xmas_tree_deco", x, y, t), 0xFF7A7468);
    }
    EXPECT_NE(lamps[0], lamps[1]);
}

TEST(XmasDecor, AdventCandlesLightUpToFour) {
    struct Case {
        int state, flames;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {3, 3}, {4, 4}, {7, 4}};
    for (const Case& k : cases) {
        gfx::RoomLook look;
        look.state = k.state;
        const gfx::Canvas c = drawn("advent_wreath", 160, 120, look);
        // Each flame has one orange pixel beside its yellow one.
        EXPECT_EQ(count(c, 0xFFF08A3C), k.flames) << k.state;
    }
}

TEST(XmasDecor, StarGlowsOnTheWallButNotOnAnEmptyCanvas) {
    gfx::RoomLook look;
    look.clock = 3.14159 / 2 / 1.8;  // the brightest moment
    const int x = 160, y = 60;
    const gfx::Canvas wall = drawn("xmas_star", x, y, look);
    gfx::Canvas clear;
    clear.clear(0);
    gfx::drawDecorRaw(clear, "xmas_star", x, y, false, look);
    // Beside the star but inside the glow's ellipse.
    EXPECT_NE(wall.get(x - 9, y + 13), kWall);
    EXPECT_EQ(clear.get(x - 9, y + 13), 0u);
}

TEST(XmasDecor, TreesStockingAndSnowmanStandStillUntilBumped) {
    for (const char* id : {"xmas_tree", "stocking", "snowman"}) {
        gfx::RoomLook a, b, bumped;
        a.clock = 0.1;
        b.clock = 4.7;
        bumped.wobble = 0.7;
        const auto [x, y] = std::pair{160, 110};
        EXPECT_TRUE(same(drawn(id, x, y, a), drawn(id, x, y, b))) << id;
        EXPECT_FALSE(same(drawn(id, x, y, a), drawn(id, x, y, bumped))) << id;
    }
}

TEST(XmasDecor, Sheet) {
    std::vector<Cell> cells;
    for (const std::string& id : kIds) cells.push_back({id, gfx::RoomLook{}, false, id});
    gfx::RoomLook off;
    off.state = 1;
    cells.push_back({"xmas_tree_deco", off, false, "deco off"});
    gfx::RoomLook four;
    four.state = 4;
    four.clock = 0.5;
    cells.push_back({"advent_wreath", four, false, "wreath 4"});
    gfx::RoomLook bump;
    bump.wobble = 0.1;
    cells.push_back({"snowman", bump, false, "snowman bump"});
    cells.push_back({"stocking", bump, false, "stocking bump"});
    writeSheet(cells, "decor_christmas");
    SUCCEED();
}

}  // namespace
