// Rugs, the house plant and the floor toys: footprints, the ball's roll,
// the toy box lid, flips; with KT_SHEETS set a sheet of them.
#include <gtest/gtest.h>

#include "decor_pic.h"

namespace {

using namespace decorpic;

// The seven pieces used by the footprint, odd-look and sheet tests.
const std::vector<std::string> kIds = {"rug", "rug_blue", "rug_star", "plant", "ball", "hoop", "toybox"};

// An empty string from footprintFault means the piece passed. The toy box gets a 12-pixel margin
// and every other piece 8. The odd looks then only need to draw without crashing.
TEST(RugToyDecor, EveryPieceSitsInItsFootprint) {
    gfx::RoomLook look;
    for (const std::string& id : kIds) EXPECT_EQ(footprintFault(id, look, id == "toybox" ? 12 : 8), "") << id;
    drawOddLooks(kIds);
}

// Each rug, drawn with a default look, must show more than 10 pixels of each of its edge, field
// and centre colours.
TEST(RugToyDecor, RugsShowTheirThreeColours) {
    struct Case {
        const char* id;
        uint32_t edge, field, centre;
    } cases[] = {{"rug", 0xFFD77A96, 0xFFF4A6B8, 0xFFFFD3DC},
                 {"rug_blue", 0xFF3A5F9E, 0xFF5AA0E0, 0xFF9AD8F0},
                 {"rug_star", 0xFF6A4596, 0xFF9A6AD0, 0xFFB590E0}};
    for (const Case& k : cases) {
        const gfx::Canvas c = drawn(k.id, 160, 120, {});
        EXPECT_GT(count(c, k.edge), 10) << k.id;
        EXPECT_GT(count(c, k.field), 10) << k.id;
        EXPECT_GT(count(c, k.centre), 10) << k.id;
    }
}

TEST(RugToyDecor, BallRollsItsSegmentsByPhase) {
    const int x = 160, y = 120;
    gfx::RoomLook still, turned;
    // 1.570795 is about π/2, a quarter turn.
    turned.phase = 1.570795;
    const gfx::Canvas a = drawn("ball", x, y, still), b = drawn("ball", x, y, turned);
    // A pixel right of the centre (angle 0) is red; after a quarter turn the
    // segment there is the one before red in the order: blue.
    EXPECT_EQ(a.get(x + 2, y - 6), 0xFFD8433Cu);
    EXPECT_EQ(b.get(x + 2, y - 6), 0xFF5AA0E0u);
    EXPECT_EQ(a.get(x, y - 7), 0xFFFFF7E8u);  // the cream hub
}

TEST(RugToyDecor, ToyBoxLidRisesOnceDuringABump) {
    const int x = 160, y = 120;
    // Scans rows y - 30 to y - 1 from the top for the first row that has lid yellow at both x and
    // x - 10, and returns 0 when no row does.
    auto lidRow = [&](double wobble) {
        gfx::RoomLook look;
        look.wobble = wobble;
        const gfx::Canvas c = drawn("toybox", x, y, look);
        for (int r = y - 30; r < y; ++r)
            if (c.get(x, r) == 0xFFF7D154u && c.get(x - 10, r) == 0xFFF7D154u) return r;
        return 0;
    };
    // Closed at wobble 0 and 1 (top at y - 19) but raised six rows at 0.5, so the lid opens only
    // partway through the bump.
    EXPECT_EQ(lidRow(0), y - 19);
    EXPECT_EQ(lidRow(1), y - 19);
    EXPECT_EQ(lidRow(0.5), y - 25);
}

TEST(RugToyDecor, HoopAndToyBoxMirror) {
    gfx::RoomLook look;
    const int x = 160, y = 130;
    // The hoop's grey pixel at x - 9 must move to x + 9 under the flip. The toy box must change,
    // while the rug, plant and ball must draw identically.
    const gfx::Canvas hoop = drawn("hoop", x, y, look), hoopL = drawn("hoop", x, y, look, true);
    EXPECT_EQ(hoop.get(x - 9, y - 20), 0xFF8A98B0u);
    EXPECT_EQ(hoopL.get(x + 9, y - 20), 0xFF8A98B0u);
    EXPECT_FALSE(same(drawn("toybox", x, y, look), drawn("toybox", x, y, look, true)));
    for (const char* id : {"rug", "plant", "ball"})
        EXPECT_TRUE(same(drawn(id, x, y, look), drawn(id, x, y, look, true))) << id;
}

TEST(RugToyDecor, PlantLeavesShiverWhenBumped) {
    gfx::RoomLook a, b;
    // Same clock in both looks, so only the added wobble of 0.8 can make the pictures differ.
    a.clock = 0.3;
    b = a;
    b.wobble = 0.8;
    EXPECT_FALSE(same(drawn("plant", 160, 120, a), drawn("plant", 160, 120, b)));
}

TEST(RugToyDecor, Sheet) {
    std::vector<Cell> cells;
    // One cell per piece labelled with its id, followed by variants.
    for (const std::string& id : kIds) cells.push_back({id, gfx::RoomLook{}, false, id});
    gfx::RoomLook look;
    look.phase = 1.0;
    cells.push_back({"ball", look, false, "ball rolled"});
    // The same look is reused, so the open toy box and the flipped hoop carry phase 1.0 as well as
    // wobble 0.5.
    look.wobble = 0.5;
    cells.push_back({"toybox", look, true, "toybox open flip"});
    cells.push_back({"hoop", look, true, "hoop flip"});
    gfx::RoomLook dry;
    dry.care = 1;
    cells.push_back({"plant", dry, false, "plant dry"});
    dry.care = 2;
    cells.push_back({"plant", dry, false, "plant dead"});
    writeSheet(cells, "decor_rugs_toys");
    // writeSheet returns without writing when no sheet path is given, so this makes the test pass
    // either way.
    SUCCEED();
}

}  // namespace
