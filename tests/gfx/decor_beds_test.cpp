// Beds and baskets: the sleepers' places, the blanket over them, the basket
// looks by style and the box bed's front drawn over a sleeper.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "art_pics.h"
#include "core/decor.h"
#include "gfx/beds.h"
#include "gfx/decor.h"
#include "gfx/text.h"

namespace {

using artpics::blank;
using artpics::inkOf;
using artpics::samePicture;

gfx::Canvas basketPic(int style, bool front = false) {
    gfx::Canvas c = blank();
    gfx::basket(c, 100, 100, style, front);
    return c;
}

int countColour(const gfx::Canvas& c, uint32_t colour, int row) {
    int n = 0;
    for (int x = 0; x < 640; ++x) n += c.get(x, row) == colour;
    return n;
}

}  // namespace

TEST(Beds, SleepersLieInTheirPlaces) {
    struct Case {
        const char* id;
        bool flip;
        int slot;
        int x;
    } cases[] = {
        {"bed", false, 0, 96},         {"bed", false, 1, 96},         {"bed", true, 0, 104},
        {"bed_double", false, 0, 87},  {"bed_double", false, 1, 103}, {"bed_double", true, 0, 113},
        {"bed_double", true, 1, 97},   {"anything", true, 1, 104},
    };
    for (const Case& k : cases) EXPECT_EQ(gfx::bedSpotX(k.id, 100, k.flip, k.slot), k.x) << k.id;
    EXPECT_EQ(gfx::bedMattress("bed", 100), 89);
    EXPECT_EQ(gfx::bedMattress("sofa", 100), 89);
    EXPECT_EQ(gfx::bedMattress("bed_double", 100), 88);
}

TEST(Beds, EveryPieceDrawsInsideItsFootprintAndFlipMirrors) {
    for (const char* id : {"bed", "bed_double", "basket"}) {
        const core::DecorDef* row = core::findDecor(id);
        ASSERT_NE(row, nullptr) << id;
        gfx::Canvas c = blank();
        gfx::drawDecor(c, id, 200, 150, false, gfx::RoomLook{});
        const artpics::Ink k = inkOf(c);
        ASSERT_FALSE(k.empty()) << id;
        EXPECT_GE(k.minX, 200 - row->width / 2 - 2) << id;
        EXPECT_LE(k.maxX, 200 + row->width / 2 + 2) << id;
        EXPECT_GE(k.minY, 150 - row->height - 2) << id;
        EXPECT_LE(k.maxY, 150) << id;
    }
    // The headboard moves to the other side.
    gfx::Canvas left = blank(), right = blank();
    gfx::bed(left, "bed", 200, 150, false);
    gfx::bed(right, "bed", 200, 150, true);
    EXPECT_EQ(left.get(178, 130), 0xFF9A5D3Au);
    EXPECT_EQ(right.get(222, 130), 0xFF9A5D3Au);
    EXPECT_NE(right.get(178, 130), 0xFF9A5D3Au);
}

TEST(Beds, BlanketStripes) {
    // Single: 5 stripes, double: 8; blue and pink.
    struct Case {
        const char* id;
        bool flip;
        uint32_t stripe;
        int n;
    } cases[] = {{"bed", false, 0xFF3A5F9E, 5}, {"bed", true, 0xFF3A5F9E, 5},
                 {"bed_double", false, 0xFFD77A96, 8}, {"bed_double", true, 0xFFD77A96, 8}};
    for (const Case& k : cases) {
        gfx::Canvas c = blank();
        gfx::drawBedBlanket(c, k.id, 200, 150, k.flip);
        const int m = gfx::bedMattress(k.id, 150);
        EXPECT_EQ(countColour(c, k.stripe, m - 4), k.n) << k.id << k.flip;
        EXPECT_EQ(c.get(k.flip ? 200 - (k.id[3] ? 29 : 20) : 200 - (k.id[3] ? 20 : 11), m - 10), gfx::kOutline);
    }
}

TEST(Baskets, StylesPickShapeAndCushion) {
    // Style 0 and 1: the same round basket, only the cushion's main colour differs.
    const gfx::Canvas s0 = basketPic(0), s1 = basketPic(1);
    EXPECT_EQ(s0.get(100 - 17, 90), 0xFF9A6AD0u);
    EXPECT_EQ(s1.get(100 - 17, 90), 0xFF9A70D0u);
    EXPECT_EQ(inkOf(s0).count, inkOf(s1).count);
    // The shapes repeat every 24 styles.
    EXPECT_TRUE(samePicture(basketPic(25), basketPic(1)));
    EXPECT_TRUE(samePicture(basketPic(19), basketPic(43)));
    // Every shape and colour is a different picture.
    for (int a = 1; a <= 24; ++a)
        for (int b = a + 1; b <= 24; b += 5) EXPECT_FALSE(samePicture(basketPic(a), basketPic(b))) << a << " " << b;
    gfx::Canvas c = blank();
    for (int s : {INT_MIN, -3, INT_MAX}) gfx::basket(c, 100, 100, s, false);
}

TEST(Baskets, OnlyTheBoxBedHasAFront) {
    for (int s : {-1, 0, 1, 7, 13, 18, 25, 42}) {
        gfx::Canvas c = blank();
        EXPECT_FALSE(gfx::basketFront(c, 100, 100, s)) << s;
        EXPECT_TRUE(inkOf(c).empty()) << s;
    }
    for (int s : {19, 22, 24, 43, 48}) {
        gfx::Canvas c = blank();
        EXPECT_TRUE(gfx::basketFront(c, 100, 100, s)) << s;
        EXPECT_FALSE(inkOf(c).empty()) << s;
    }
}

TEST(Baskets, BoxBedFrontCoversTheSleeperButKeepsTheButtons) {
    gfx::Canvas c = basketPic(19);
    const uint32_t button = c.get(100 - 19, 90);
    // A sleeper over the middle of the bed, then the front again.
    c.fill(90, 80, 20, 12, 0xFFFF00FF);
    gfx::basketFront(c, 100, 100, 19);
    EXPECT_EQ(c.get(100, 89), 0xFFB590E0u);  // the front's light rows cover the sleeper ...
    EXPECT_EQ(c.get(93, 90), 0xFFFF00FFu);   // ... but not its button cells
    EXPECT_EQ(c.get(81, 90), button);        // a first-pass button stays where uncovered
    EXPECT_EQ(c.get(100, 84), 0xFFFF00FFu);  // above the front the sleeper shows
    // Over an empty spot the front looks like the full bed without buttons and cushions.
    const gfx::Canvas full = basketPic(19), front = basketPic(19, true);
    EXPECT_EQ(front.get(102, 95), full.get(102, 95));
    EXPECT_EQ(front.get(100 - 19, 90), artpics::kBack);
}

TEST(BedSheet, EveryLook) {
    artpics::Sheet sheet("decor_beds");
    gfx::Canvas& p = sheet.page();
    gfx::bed(p, "bed", 40, 50, false);
    gfx::bed(p, "bed", 110, 50, true);
    gfx::bed(p, "bed_double", 200, 50, false);
    gfx::bed(p, "bed_double", 290, 50, true);
    gfx::bed(p, "bed", 380, 50, false);
    gfx::drawBedBlanket(p, "bed", 380, 50, false);
    gfx::bed(p, "bed_double", 470, 50, true);
    gfx::drawBedBlanket(p, "bed_double", 470, 50, true);
    for (int s = 0; s <= 24; ++s) {
        const int x = 30 + (s % 12) * 50, y = 90 + (s / 12) * 30;
        gfx::basket(p, x, y, s, false);
        gfx::text(p, x - 4, y + 2, std::to_string(s), gfx::kOutline, 1);
    }
    gfx::basket(p, 100, 200, 20, false);
    p.ellipse(100, 188, 12, 8, 0xFFF4D0A0);
    gfx::basketFront(p, 100, 200, 20);
    EXPECT_TRUE(sheet.write());
}
