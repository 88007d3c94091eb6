// Decor icons: fitting a piece into a box, shrinking blocks, dropping cords,
// and icons that match the piece drawn at full size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"

namespace {

// Clearing to 0 leaves every pixel with zero alpha, the state opaqueBox treats as empty.
gfx::Canvas clearCanvas() {
    gfx::Canvas c;
    c.clear(0);
    return c;
}

gfx::IconBox opaqueBox(const gfx::Canvas& c) {
    // Min starts past the far edge and max at -1, so with no opaque pixel those inverted values
    // are returned unchanged, which the tests check with empty().
    gfx::IconBox b{320, 180, -1, -1};
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (c.get(x, y) >> 24) {
                b.minX = std::min(b.minX, x);
                b.minY = std::min(b.minY, y);
                b.maxX = std::max(b.maxX, x);
                b.maxY = std::max(b.maxY, y);
            }
    return b;
}

std::vector<uint32_t> pixels(const gfx::Canvas& c) {
    // Flattens the canvas row by row so two passes can be compared as whole vectors.
    std::vector<uint32_t> out;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) out.push_back(c.get(x, y));
    return out;
}

}  // namespace

TEST(DecorIconFit, ShrinksByWholeFactors) {
    EXPECT_EQ(gfx::iconScale(20, 20, 24, 24), 1);
    // Factor 2 turns 40 x 40 into 20 x 20, which fits a 24 x 24 box.
    EXPECT_EQ(gfx::iconScale(40, 40, 24, 24), 2);  // a 20 x 20 icon
    // Factor 3 would leave 73 / 3 = 24.3 rows, over 24, so 4 is expected.
    EXPECT_EQ(gfx::iconScale(24, 73, 24, 24), 4);
    // Likewise 100 / 3 = 33.3 columns exceeds 30, while 100 / 4 = 25 fits.
    EXPECT_EQ(gfx::iconScale(100, 10, 30, 30), 4);
}

TEST(DecorIconFit, TallPiecesAreCutFromTheTop) {
    gfx::IconBox lamp{10, 5, 31, 66};  // 22 x 62
    // The 62-row lamp is cut to 30 rows with its top row kept at 5; then factor 2 gives an 11 x 15
    // icon.
    gfx::cutTallIconBox(lamp, 24);
    EXPECT_EQ(lamp.minY, 5);
    EXPECT_EQ(lamp.h(), 30);
    const int s = gfx::iconScale(lamp.w(), lamp.h(), 24, 24);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(lamp.w() / s, 11);
    EXPECT_EQ(lamp.h() / s, 15);

    gfx::IconBox squat{0, 0, 39, 39};
    // A square 40 x 40 box is not tall, so its height stays 40.
    gfx::cutTallIconBox(squat, 24);
    EXPECT_EQ(squat.h(), 40);
}

TEST(DecorIconFit, FocusKeepsTheLampHeadAndHalfTheGarland) {
    gfx::IconBox arc{0, 0, 99, 99};
    // On a 100 x 100 box the arc lamp keeps columns 40 to 99 and rows 0 to 44.
    EXPECT_TRUE(gfx::focusIconBox("arclamp", arc));
    EXPECT_EQ(arc.minX, 40);
    EXPECT_EQ(arc.maxX, 99);
    EXPECT_EQ(arc.minY, 0);
    EXPECT_EQ(arc.maxY, 44);
    gfx::IconBox garland{10, 10, 99, 21};
    // The 90-wide garland keeps 45 columns and its full 12 rows.
    EXPECT_TRUE(gfx::focusIconBox("garland", garland));
    EXPECT_EQ(garland.w(), 45);
    EXPECT_EQ(garland.h(), 12);
    gfx::IconBox other{0, 0, 9, 9};
    // An id without a focus rule returns false and leaves the box as it was.
    EXPECT_FALSE(gfx::focusIconBox("lamp", other));
    EXPECT_EQ(other.w(), 10);
}

TEST(DecorIconFit, BlocksTakeTheirMostFrequentColour) {
    gfx::Canvas c = clearCanvas();
    const uint32_t A = 0xFFFF0000, B = 0xFF00FF00;
    // One opaque pixel of four stays empty at scale 2.
    c.pset(10, 10, A);
    // A 2 x 2 block with one opaque pixel of four yields 0, an empty block.
    EXPECT_EQ(gfx::iconBlockColour(c, 10, 10, 2), 0u);
    // A tie goes to the colour that reached the count first.
    c.pset(11, 10, B);
    c.pset(10, 11, B);
    c.pset(11, 11, A);
    // Read row by row, B reaches two at (10, 11) before A's second pixel at (11, 11), so B wins
    // the two-two tie.
    EXPECT_EQ(gfx::iconBlockColour(c, 10, 10, 2), B);
    c.pset(20, 20, A);
    c.pset(21, 20, B);
    // Two opaque pixels of four are enough to fill the block; A is seen first.
    EXPECT_EQ(gfx::iconBlockColour(c, 20, 20, 2), A);
    EXPECT_EQ(gfx::iconBlockColour(c, 20, 20, 1), A);
    // At scale 1 the block is the single pixel, and a transparent one gives 0.
    EXPECT_EQ(gfx::iconBlockColour(c, 40, 40, 1), 0u);
}

TEST(DecorIcon, UnscaledIconIsThePieceItself) {
    for (const char* id : {"tv", "plant", "sofa", "cat", "window"}) {
        const core::DecorDef* row = core::findDecor(id);
        ASSERT_NE(row, nullptr);
        const double t = 2.75;
        gfx::RoomLook look;
        look.daySec = 43200;
        look.lightsOn = false;
        look.roomTemp = 22;
        look.clock = t;
        gfx::Canvas full = clearCanvas();
        // Wall pieces are anchored half their height above row 120 and the rest half their height
        // below, keeping the piece near the canvas middle.
        const int ay = row->mount == core::kWall ? 120 - row->height / 2 : 120 + row->height / 2;
        gfx::drawDecor(full, id, 160, ay, false, look);
        const gfx::IconBox b = opaqueBox(full);
        ASSERT_FALSE(b.empty()) << id;

        gfx::Canvas icon = clearCanvas();
        // A 200 x 150 box leaves these pieces unscaled, and the same clock t is passed so any
        // animation matches the full drawing.
        gfx::drawDecorIcon(icon, id, 150, 90, 200, 150, t);
        // The icon is centred on (150, 90), so its top-left corner sits half the piece's size up
        // and left of that point.
        const int left = 150 - b.w() / 2, top = 90 - b.h() / 2;
        for (int y = 0; y < b.h(); ++y)
            for (int x = 0; x < b.w(); ++x)
                ASSERT_EQ(icon.get(left + x, top + y), full.get(b.minX + x, b.minY + y)) << id << " " << x << "," << y;
        EXPECT_EQ(opaqueBox(icon).w(), b.w()) << id;
    }
}

TEST(DecorIcon, HangingPiecesLoseTheirCord) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    for (int i = 0; i < n; ++i) {
        if (rows[i].mount != core::kCeiling) continue;
        gfx::Canvas c = clearCanvas();
        gfx::drawDecorIcon(c, rows[i].id, 160, 90, 200, 150, 0);
        const gfx::IconBox b = opaqueBox(c);
        ASSERT_FALSE(b.empty()) << rows[i].id;
        int top = 0;
        // More than two opaque pixels on the icon's top row means it starts with the piece's body,
        // not a thin cord.
        for (int x = b.minX; x <= b.maxX; ++x) top += (c.get(x, b.minY) >> 24) != 0;
        EXPECT_GT(top, 2) << rows[i].id;
    }
}

TEST(DecorIcon, FitsItsBoxAndRepeatsExactly) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    std::vector<std::vector<uint32_t>> first;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            gfx::Canvas c = clearCanvas();
            // Every table row is drawn into a 24 x 20 box at clock 1.25; the ink must fit and a
            // second pass must repeat every pixel.
            gfx::drawDecorIcon(c, rows[i].id, 100, 80, 24, 20, 1.25);
            const gfx::IconBox b = opaqueBox(c);
            ASSERT_FALSE(b.empty()) << rows[i].id;
            EXPECT_LE(b.w(), 24) << rows[i].id;
            EXPECT_LE(b.h(), 20) << rows[i].id;
            if (pass == 0) first.push_back(pixels(c));
            else EXPECT_EQ(first[i], pixels(c)) << rows[i].id;
        }
    }
}

TEST(DecorIcon, UnknownIdsAndEmptyBoxesDrawNothing) {
    for (const char* id : {"", "no_such_piece"}) {
        gfx::Canvas c = clearCanvas();
        // An empty id and an unknown id both leave the canvas clear.
        gfx::drawDecorIcon(c, id, 100, 80, 24, 24, 0);
        EXPECT_TRUE(opaqueBox(c).empty()) << id;
    }
    gfx::Canvas c = clearCanvas();
    // A zero width or a negative height draws nothing, even for a known piece.
    gfx::drawDecorIcon(c, "tv", 100, 80, 0, 24, 0);
    gfx::drawDecorIcon(c, "tv", 100, 80, 24, -3, 0);
    EXPECT_TRUE(opaqueBox(c).empty());
}
