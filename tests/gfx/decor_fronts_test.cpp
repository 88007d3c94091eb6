// Front layers: lift doors and number, shower glass, cabinet doors, and the
// rocking-horse seat. With KT_SHEETS set they go to fronts.bmp.
#include "decor_art.h"

namespace {

// Columns of row y that differ from the background, left to right.
std::vector<int> inkColumns(const gfx::Canvas& c, int y) {
    // Scans a fixed 320 columns, the width the sheets are written at, so ink drawn past column 319
    // is never counted.
    std::vector<int> cols;
    for (int x = 0; x < 320; ++x)
        if (c.get(x, y) != art::kBack) cols.push_back(x);
    return cols;
}

}  // namespace

TEST(LiftDoors, LeavesCloseFromThePostsAndVanishWhenOpen) {
    struct Case {
        double open;
        int ink;  // pixels on one row of the doors
    } cases[] = {{0, 24}, {-5, 24}, {0.5, 12}, {0.96, 0}, {1.01, 0}};
    for (const Case& k : cases) {
        gfx::Canvas c = art::blank();
        gfx::drawLiftDoors(c, 160, 120, k.open);
        // Row 100 lies 20 px above the anchor row 120, inside the door leaves.
        EXPECT_EQ(static_cast<int>(inkColumns(c, 100).size()), k.ink) << k.open;
    }
    gfx::Canvas narrow = art::blank(), wide = art::blank();
    gfx::drawLiftDoors(narrow, 160, 120, 0.7);  // 4-px leaves: no highlight lines
    gfx::drawLiftDoors(wide, 160, 120, 0);
    // At 0.7 the leaves are too narrow for highlight lines, so column 150 shows the plain leaf
    // grey; shut, it shows the light highlight.
    EXPECT_EQ(narrow.get(150, 100), 0xFFB8C3CEu);
    EXPECT_EQ(wide.get(150, 100), 0xFFDCE4ECu);
    // Column 159 is one left of the centre column 160, where the two shut leaves meet.
    EXPECT_EQ(wide.get(159, 100), gfx::kOutline);  // the left leaf's inner edge
}

TEST(LiftNumber, DigitsCentreOnTheirColumnWithAMinusBarBelowZero) {
    struct Case {
        int n, scale;
        int first, last;  // ink columns
    } cases[] = {{0, 1, 159, 161}, {12, 1, 157, 163}, {-1, 1, 157, 162}, {7, 2, 157, 162}, {-12, 1, 155, 164}};
    for (const Case& k : cases) {
        gfx::Canvas c = art::blank();
        gfx::drawLiftNumber(c, 160, 100, k.n, 0xFFFFB43C, k.scale);
        const art::Ink ink = art::inkOf(c);
        EXPECT_EQ(ink.minX, k.first) << k.n;
        EXPECT_EQ(ink.maxX, k.last) << k.n;
        EXPECT_EQ(ink.minY, 100) << k.n;
        // Glyphs are 5 rows tall times the scale, starting at the given row.
        EXPECT_EQ(ink.maxY, 100 + 5 * k.scale - 1) << k.n;
    }
    gfx::Canvas minus = art::blank();
    gfx::drawLiftNumber(minus, 160, 100, -1, 0xFFFFB43C, 1);
    // The minus bar sits on the middle glyph row (100 + 2), two columns wide, with nothing on the
    // row above it.
    EXPECT_EQ(minus.get(157, 102), 0xFFFFB43Cu);
    EXPECT_EQ(minus.get(158, 102), 0xFFFFB43Cu);
    EXPECT_EQ(minus.get(157, 101), art::kBack);
    gfx::Canvas huge = art::blank();
    // The most negative int still draws more than 20 ink pixels.
    gfx::drawLiftNumber(huge, 160, 100, -2147483647 - 1, 0xFFFFB43C, 1);
    EXPECT_GT(art::inkOf(huge).count, 20);
}

TEST(ShowerGlass, DropsAndMistOnlyWhileWaterRuns) {
    gfx::RoomLook dry, wet;
    wet.wobble = 0.5;
    for (double t : {0.0, 1.3, 2.9}) {
        // dry.wobble is changed inside the loop and set back to 0 before the next draw, so a and
        // the mirrored pane below always use wobble 0.
        dry.clock = wet.clock = t;
        gfx::Canvas a = art::blank(), b = art::blank(), d = art::blank();
        gfx::showerFront(a, 160, 120, false, dry);
        dry.wobble = -1;
        gfx::showerFront(d, 160, 120, false, dry);
        dry.wobble = 0;
        gfx::showerFront(b, 160, 120, false, wet);
        // A negative wobble draws the same as zero: no water.
        EXPECT_EQ(art::diffCount(a, d), 0);
        EXPECT_GT(art::diffCount(a, b), 1000);  // the mist covers the pane
    }
    // The seam and handle move to the other side when mirrored.
    gfx::Canvas plain = art::blank(), flipped = art::blank();
    gfx::showerFront(plain, 160, 120, false, dry);
    gfx::showerFront(flipped, 160, 120, true, dry);
    // Mirroring moves the seam from x - 4 to x + 4.
    EXPECT_EQ(plain.get(156, 90), 0xFF6B6474u);
    EXPECT_EQ(flipped.get(164, 90), 0xFF6B6474u);
}

TEST(CabinetDoors, ClosedThenNarrowingThenSwungOut) {
    auto panels = [](double v) {
        gfx::RoomLook look;
        look.progress = v;
        gfx::Canvas c = art::blank();
        gfx::vitrineFront(c, 160, 120, look);
        return c;
    };
    // Progress up to 0.02, and any negative value, still draws the doors shut.
    EXPECT_EQ(art::diffCount(panels(0), panels(0.02)), 0);
    EXPECT_EQ(art::diffCount(panels(-4), panels(0)), 0);
    // Half open: 2-px panels at the hinges x - 20 and x + 18 (frames around them).
    EXPECT_EQ(inkColumns(panels(0.5), 100), (std::vector<int>{139, 140, 141, 142, 177, 178, 179, 180}));
    // Fully open and beyond: 8-px panels outside the cabinet.
    const std::vector<int> out = inkColumns(panels(1), 100);
    // At progress 1 the left panel's outer edge is 160 - 23 - 8 - 1 = 128 and the right one's is
    // 191; progress 7 clamps to the same picture.
    EXPECT_EQ(out.front(), 160 - 23 - 8 - 1);
    EXPECT_EQ(out.back(), 160 + 23 + 8);
    EXPECT_EQ(art::diffCount(panels(1), panels(7)), 0);
}

TEST(RockingHorseSeat, RestPointAndRollingWithTheAngle) {
    double sx = 0, sy = 0;
    gfx::rockingHorseSeat(100, 150, false, 0, &sx, &sy);
    // At angle 0 the seat is at (97, 134); mirrored, x moves to 103 while y stays.
    EXPECT_DOUBLE_EQ(sx, 97);
    EXPECT_DOUBLE_EQ(sy, 134);
    gfx::rockingHorseSeat(100, 150, true, 0, &sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 103);
    gfx::rockingHorseSeat(100, 150, false, 0.3, &sx, &sy);
    // A nonzero angle rolls the seat about the base: at 0.3, sy = 129 - 3 sin 0.3 + 5 cos 0.3.
    EXPECT_NEAR(sx, 100 + 6 - 3 * std::cos(0.3) - 5 * std::sin(0.3), 1e-9);
    EXPECT_NEAR(sy, 129 - 3 * std::sin(0.3) + 5 * std::cos(0.3), 1e-9);
    // A NaN angle falls back to the angle-0 rest point.
    gfx::rockingHorseSeat(100, 150, false, std::nan(""), &sx, &sy);
    EXPECT_DOUBLE_EQ(sx, 97);
}

TEST(FrontLayers, Sheet) {
    const char* dir = std::getenv("KT_SHEETS");
    // Without KT_SHEETS no sheet is drawn and the test passes empty.
    if (!dir) return;
    gfx::Canvas c;
    c.clear(0xFFE8E0D0);
    for (int i = 0; i < 5; ++i) {
        // A plain panel behind each pair of doors shows where the leaves have drawn back; openings
        // go 0 to 1 in steps of 0.25 and numbers from -9 to 19.
        c.fill(20 + 30 * i - 12, 20, 24, 45, 0xFFE2C18E);
        gfx::drawLiftDoors(c, 20 + 30 * i, 65, i * 0.25);
        gfx::drawLiftNumber(c, 20 + 30 * i, 72, i * 7 - 9, 0xFFFFB43C, 1);
    }
    gfx::RoomLook look;
    for (int i = 0; i < 3; ++i) {
        look.wobble = i == 0 ? 0 : 0.5;
        look.clock = i * 1.1;
        c.fill(200 + 40 * i - 8, 20, 16, 50, 0xFFF4C8A0);
        // The third shower pane is mirrored and wet; the first is dry.
        gfx::showerFront(c, 200 + 40 * i, 75, i == 2, look);
    }
    for (int i = 0; i < 4; ++i) {
        look.progress = i * 0.33;
        look.clock = 0.2;
        c.fill(40 + 75 * i - 20, 108, 40, 54, 0xFFF4ECE0);
        gfx::vitrineFront(c, 40 + 75 * i, 170, look);
    }
    // The canvas is written as a 320 by 180 bitmap.
    EXPECT_TRUE(testsupport::writeLogicalBmp(c, 320, 180, std::string(dir) + "/fronts.bmp"));
}
