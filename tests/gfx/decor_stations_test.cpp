// The working household: footprints, the trough's feed rows, the rat trap,
// the tree spot's states and the desk's notice; with KT_SHEETS set a sheet.
#include <gtest/gtest.h>

#include "decor_pic.h"

namespace {

using namespace decorpic;

// The six station ids shared by the footprint check, the odd-look run and the sheet.
const std::vector<std::string> kIds = {"tree_spot", "trough", "rat_trap", "computer_desk", "workbench", "loom"};

// Each id is drawn at a mid level, state 5 of capacity 10 at clock 0.3, and footprintFault must
// return an empty string. On failure the id is printed. The caught trap is checked again with 18
// in place of 8 as the last argument.
TEST(StationDecor, EveryPieceSitsInItsFootprint) {
    gfx::RoomLook look;
    look.clock = 0.3;
    look.state = 5;
    look.capacity = 10;
    for (const std::string& id : kIds) EXPECT_EQ(footprintFault(id, look, 8), "") << id;
    // The caught rat's tail pokes out between the bars.
    look.state = 1;
    EXPECT_EQ(footprintFault("rat_trap", look, 18), "");
    drawOddLooks(kIds);
}

// Feed rows are counted down one column and matched to each case. From the table: 5 of 10 gives 3
// rows and 10 of 10 gives 7. State 30 over capacity 24 still gives 7, a negative state gives 0,
// and capacity 0 with state 12 gives 3.
TEST(StationDecor, TroughFillsRowsByPortions) {
    struct Case {
        int state, capacity;
        const char* feed;
        int rows;
    } cases[] = {{12, 0, "", 3}, {30, 24, "", 7}, {-5, 24, "", 0}, {5, 10, "hay", 3}, {0, 10, "hay", 0},
                 {10, 10, "hay", 7}};
    for (const Case& k : cases) {
        gfx::RoomLook look;
        look.state = k.state;
        look.capacity = k.capacity;
        look.text = k.feed;
        const gfx::Canvas c = drawn("trough", 160, 120, look);
        int rows = 0;
        // Only column x = 160 is sampled, from y = 100 to the row just above the anchor at 120. A
        // row counts once when its pixel is one of the four listed colours.
        for (int y = 100; y < 120; ++y) {
            const uint32_t p = c.get(160, y);
            rows += p == 0xFFA8A848 || p == 0xFFC8C060 || p == 0xFFC89838 || p == 0xFFE0B850;
        }
        EXPECT_EQ(rows, k.rows) << k.state << "/" << k.capacity << " " << k.feed;
    }
}

// The default look is the set trap and state 1 is the caught one. The bait colour must appear only
// in the set trap. The plain bar colour must appear more than 40 times there, but never inside the
// region the extra count arguments give around the caught rat.
TEST(StationDecor, TrapShowsItsRatThroughTheBars) {
    gfx::RoomLook set, caught;
    caught.state = 1;
    const gfx::Canvas empty = drawn("rat_trap", 160, 120, set), full = drawn("rat_trap", 160, 120, caught);
    EXPECT_GT(count(empty, 0xFFF7D154), 0);     // bait
    EXPECT_EQ(count(full, 0xFFF7D154), 0);
    EXPECT_GT(count(empty, 0xFFA8A2B0), 40);    // plain bars
    EXPECT_EQ(count(full, 0xFFA8A2B0, 140, 100, 180, 120), 0);  // see-through bars over the rat
    EXPECT_GT(count(full, 0xFF8C8C92), 10);     // grey fur
}

// Each state is checked by one pixel relative to the anchor. State 0 has its colour at (x + 7, y -
// 9). States 1 and 2 share one colour, sampled at (x, y - 6) and (x - 1, y - 7).
TEST(StationDecor, TreeSpotShowsStumpHeapOrMarker) {
    const int x = 160, y = 120;
    gfx::RoomLook look;
    look.state = 0;
    EXPECT_EQ(drawn("tree_spot", x, y, look).get(x + 7, y - 9), 0xFFF7D154u);
    look.state = 1;
    EXPECT_EQ(drawn("tree_spot", x, y, look).get(x, y - 6), 0xFFB08A5Au);
    look.state = 2;
    EXPECT_EQ(drawn("tree_spot", x, y, look).get(x - 1, y - 7), 0xFFB08A5Au);
}

// At clock 0.1 the notice pixel at (x + 12, y - 50) shows its colour only for care 1. With care 1
// at clock 0.7 it is gone, so the notice depends on the clock as well as on care.
TEST(StationDecor, DeskNoticeBlinksOnlyForNews) {
    const int x = 160, y = 120;
    for (int care : {0, 1, 2}) {
        gfx::RoomLook look;
        look.care = care;
        look.clock = 0.1;
        const bool shown = drawn("computer_desk", x, y, look).get(x + 12, y - 50) == 0xFFF7D154u;
        EXPECT_EQ(shown, care == 1) << care;
    }
    gfx::RoomLook later;
    later.care = 1;
    later.clock = 0.7;
    EXPECT_NE(drawn("computer_desk", x, y, later).get(x + 12, y - 50), 0xFFF7D154u);
}

// With no wobble a fixed pixel at (148, 94) has a known colour. Wobble 0.4 must change the picture
// somewhere.
TEST(StationDecor, LoomShuttleFliesOnlyWhenBumped) {
    gfx::RoomLook still, bumped;
    bumped.wobble = 0.4;
    const gfx::Canvas a = drawn("loom", 160, 120, still), b = drawn("loom", 160, 120, bumped);
    EXPECT_EQ(a.get(160 - 12, 120 - 26), 0xFFC99A2Eu);
    EXPECT_FALSE(same(a, b));
}

// Look is changed between pushes, so each later cell starts from what has built up so far. "trap
// caught" uses state 1 and clock 1.0. "trough full" keeps capacity 24 and level 6 from the hay
// cell.
TEST(StationDecor, Sheet) {
    std::vector<Cell> cells;
    for (const std::string& id : kIds) cells.push_back({id, gfx::RoomLook{}, false, id});
    gfx::RoomLook look;
    look.state = 1;
    look.clock = 1.0;
    cells.push_back({"tree_spot", look, false, "stump"});
    cells.push_back({"rat_trap", look, false, "trap caught"});
    look.state = 2;
    cells.push_back({"tree_spot", look, false, "heap"});
    look.state = 14;
    look.capacity = 24;
    look.level = 6;
    look.text = "hay";
    cells.push_back({"trough", look, false, "trough hay"});
    look.text = "grain";
    look.state = 24;
    cells.push_back({"trough", look, false, "trough full"});
    gfx::RoomLook news;
    news.care = 1;
    news.clock = 0.2;
    cells.push_back({"computer_desk", news, false, "desk news"});
    gfx::RoomLook bump;
    bump.wobble = 0.6;
    cells.push_back({"loom", bump, false, "loom bump"});
    writeSheet(cells, "decor_stations");
    SUCCEED();
}

}  // namespace
