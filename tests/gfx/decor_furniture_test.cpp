// The wardrobe, bookshelf, armchair and table: footprints, doors opening
// with progress, the hopping book, the table's cup; with KT_SHEETS a sheet.
#include <gtest/gtest.h>

#include "decor_pic.h"

namespace {

using namespace decorpic;

const std::vector<std::string> kIds = {"wardrobe", "bookshelf", "armchair", "table"};

TEST(FurnitureDecor, EveryPieceSitsInItsFootprint) {
    gfx::RoomLook look;
    for (const std::string& id : kIds) EXPECT_EQ(footprintFault(id, look, 8), "") << id;
    look.progress = 1;
    EXPECT_EQ(footprintFault("wardrobe", look, 8), "");
    drawOddLooks(kIds);
}

TEST(FurnitureDecor, WardrobeDoorsOpenWithProgress) {
    const int x = 160, y = 140;
    auto at = [&](double v) {
        gfx::RoomLook look;
        look.progress = v;
        return drawn("wardrobe", x, y, look);
    };
    // Shut: the split line and the knobs.
    const gfx::Canvas shut = at(0.01);
    EXPECT_EQ(shut.get(x, y - 30), gfx::kOutline);
    EXPECT_EQ(shut.get(x - 3, y - 33), 0xFFF7D154u);
    EXPECT_TRUE(same(shut, at(-4)));
    // Just open: 17-px doors meet in the middle, nothing shows yet.
    const gfx::Canvas ajar = at(0.02);
    EXPECT_FALSE(same(shut, ajar));
    // Wide open: 4-px doors shifted 5 px out, the garments show.
    const gfx::Canvas open = at(1);
    EXPECT_EQ(open.get(x - 22, y - 30), gfx::kOutline);
    EXPECT_GT(count(open, 0xFF5AA0E0), 20);
    EXPECT_TRUE(same(open, at(5)));
}

TEST(FurnitureDecor, MiddleBookHopsDuringABump) {
    const int x = 160, y = 140;
    // Book 2 of the middle shelf stands at column x - 5; its top row moves up by 5.
    auto top = [&](double wobble) {
        gfx::RoomLook look;
        look.wobble = wobble;
        const gfx::Canvas c = drawn("bookshelf", x, y, look);
        for (int r = y - 40; r < y; ++r)
            if (c.get(x - 5, r) == 0xFF9A6AD0u) return r;
        return 0;
    };
    EXPECT_EQ(top(0), top(1));
    EXPECT_EQ(top(0.5), top(0) - 5);
}

TEST(FurnitureDecor, TableCupSitsOnTheFlippedSide) {
    const int x = 160, y = 140;
    gfx::RoomLook look;
    const gfx::Canvas flipped = drawn("table", x, y, look, true);
    for (int col = x - 3; col <= x + 2; ++col) EXPECT_EQ(flipped.get(col, y - 27), gfx::kOutline) << col;
    for (int col = x - 2; col <= x + 1; ++col)
        for (int r = y - 26; r <= y - 24; ++r) EXPECT_EQ(flipped.get(col, r), 0xFFFFF7E8u) << col << "," << r;
    const gfx::Canvas plain = drawn("table", x, y, look);
    EXPECT_EQ(plain.get(x + 5, y - 25), 0xFFFFF7E8u);
    EXPECT_EQ(plain.get(x - 2, y - 25), kWall);
}

TEST(FurnitureDecor, ArmchairShape) {
    const int x = 160, y = 140;
    const gfx::Canvas c = drawn("armchair", x, y, {});
    EXPECT_EQ(c.get(x - 15, y - 26), kWall);        // no back over the arms
    EXPECT_EQ(c.get(x, y - 25), 0xFFD8433Cu);       // the back
    EXPECT_EQ(c.get(x, y - 14), 0xFF9B2A35u);       // the dark band
    EXPECT_EQ(c.get(x, y - 8), 0xFFE8665Cu);        // the seat front
    EXPECT_EQ(c.get(x - 17, y - 10), gfx::kOutline);
}

TEST(FurnitureDecor, Sheet) {
    std::vector<Cell> cells;
    for (const std::string& id : kIds) cells.push_back({id, gfx::RoomLook{}, false, id});
    for (double v : {0.02, 0.4, 1.0}) {
        gfx::RoomLook look;
        look.progress = v;
        look.clock = 0.5;
        cells.push_back({"wardrobe", look, false, "wardrobe " + std::to_string(v).substr(0, 4)});
    }
    gfx::RoomLook bump;
    bump.wobble = 0.5;
    cells.push_back({"bookshelf", bump, false, "bookshelf bump"});
    cells.push_back({"table", bump, true, "table flip"});
    writeSheet(cells, "decor_furniture");
    SUCCEED();
}

}  // namespace
