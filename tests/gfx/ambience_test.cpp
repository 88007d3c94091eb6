// The air of the grounds: what drifts by season, daylight and weather,
// fireflies by day of year and strength, and the picture of a bird.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/ambience.h"
#include "gfx/canvas.h"

namespace {

using gfx::Drift;

// The background colour; any other pixel counts as drawn.
constexpr uint32_t kBack = 0xff102030;

gfx::Canvas blank(int width = 320) {
    gfx::Canvas c;
    c.w = width;
    // ox centres the 320-wide scene, so a 480-wide canvas gets 80 pixels on each side.
    c.ox = (width - 320) / 2;
    c.clear(kBack);
    return c;
}

int changed(const gfx::Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = -c.ox; x < c.w - c.ox; ++x) n += c.get(x, y) != kBack;
    return n;
}

int driftPixels(double t, int doy, int weather, double daylight, int width = 320) {
    gfx::Canvas c = blank(width);
    gfx::drawDrift(c, t, doy, weather, daylight, 139);
    return changed(c);
}

TEST(Drift, BySeason) {
    struct Case {
        int doy;
        Drift drift;
    };
    // Drift by day of year: petals from 75 to 150, fluff from 151 to 243, leaves from 244 to 334,
    // and none otherwise. Any drift other than None must draw at least one pixel.
    for (const Case c : {Case{0, Drift::None}, Case{74, Drift::None}, Case{75, Drift::Petals}, Case{150, Drift::Petals},
                         Case{151, Drift::Fluff}, Case{243, Drift::Fluff}, Case{244, Drift::Leaves},
                         Case{334, Drift::Leaves}, Case{335, Drift::None}, Case{365, Drift::None}}) {
        EXPECT_EQ(gfx::driftOf(c.doy), c.drift) << c.doy;
        EXPECT_EQ(driftPixels(3.7, c.doy, 0, 1) > 0, c.drift != Drift::None) << c.doy;
    }
}

TEST(Drift, StaysInDaylightAndMildWeatherOnly) {
    // Daylight 0.35 still draws and 0.34 does not, so the cut-off lies between them.
    EXPECT_GT(driftPixels(3.7, 100, 0, 0.35), 0);
    EXPECT_EQ(driftPixels(3.7, 100, 0, 0.34), 0);
    // Weather values 0, 1 and 5 let specks drift; 2, 3 and 4 stop them.
    for (int weather : {0, 1, 5}) EXPECT_GT(driftPixels(3.7, 100, weather, 1), 0) << weather;
    for (int weather : {2, 3, 4}) EXPECT_EQ(driftPixels(3.7, 100, weather, 1), 0) << weather;
}

TEST(Drift, SpecksInTheirColoursWithinTheBand) {
    struct Case {
        int doy;
        uint32_t colour;  // a colour of that season's specks
    };
    // One speck colour per season must appear at each of three moments.
    for (const Case k : {Case{100, 0xfff4a6b8}, Case{200, 0xfffff7e8}, Case{300, 0xff8a4a22}}) {
        for (double t : {0.0, 5.3, 61.7}) {
            gfx::Canvas c = blank();
            gfx::drawDrift(c, t, k.doy, 0, 1, 139);
            int found = 0;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < 320; ++x) {
                    if (c.get(x, y) == kBack) continue;
                    EXPECT_GE(y, 13) << k.doy;
                    // Every drawn row lies between 13 and the last drawDrift argument plus 14.
                    EXPECT_LE(y, 139 + 14) << k.doy;
                    found += c.get(x, y) == k.colour;
                }
            EXPECT_GT(found, 0) << "day " << k.doy << " at " << t;
        }
    }
}

TEST(Drift, SameMomentSamePicture) {
    gfx::Canvas a = blank(), b = blank();
    gfx::drawDrift(a, 12.25, 300, 1, 0.8, 139);
    gfx::drawDrift(b, 12.25, 300, 1, 0.8, 139);
    // The same moment and inputs give identical pixels, and a quarter second later the picture has
    // moved.
    EXPECT_EQ(a.px, b.px);
    gfx::Canvas later = blank();
    gfx::drawDrift(later, 12.5, 300, 1, 0.8, 139);
    EXPECT_NE(a.px, later.px);
}

TEST(Drift, UsesTheWholeShownWidth) {
    int margin = 0;
    for (int k = 0; k < 40; ++k) {
        gfx::Canvas c = blank(480);  // 80 px on either side
        // Across 40 moments 1.5 s apart, at least one speck must land in the left margin, x from
        // −80 to −1.
        gfx::drawDrift(c, 1.5 * k, 100, 0, 1, 139);
        for (int y = 0; y < c.h; ++y)
            for (int x = -80; x < 0; ++x) margin += c.get(x, y) != kBack;
    }
    EXPECT_GT(margin, 0);
}

int fireflyPixels(double t, int doy, double strength) {
    gfx::Canvas c = blank();
    gfx::drawFireflies(c, t, doy, strength);
    return changed(c);
}

TEST(Fireflies, SummerNightsOnly) {
    struct Case {
        int doy;
        bool flies;
    };
    // Flies appear only from day 121 to 273. Eight moments 0.7 s apart make sure at least one lit
    // pixel shows on a fly day.
    for (const Case c : {Case{120, false}, Case{121, true}, Case{200, true}, Case{273, true}, Case{274, false}}) {
        EXPECT_EQ(gfx::fireflyDay(c.doy), c.flies) << c.doy;
        int lit = 0;
        for (int k = 0; k < 8; ++k) lit += fireflyPixels(0.7 * k, c.doy, 1);
        EXPECT_EQ(lit > 0, c.flies) << c.doy;
    }
}

TEST(Fireflies, FaintFliesStayDark) {
    // At strength 0.05 nothing lights at any of 60 moments.
    for (int k = 0; k < 60; ++k) EXPECT_EQ(fireflyPixels(0.37 * k, 200, 0.05), 0) << k;
    // Every fly's sine at t = 0: sin(2.4 i); at strength 1 only those at 0.08 or more glow.
    int bright = 0;
    // Counts the flies, out of nine, whose sine at t = 0 reaches 0.08; bright core pixels may not
    // outnumber them.
    for (int i = 0; i < 9; ++i) bright += std::sin(2.4 * i) >= 0.08;
    gfx::Canvas c = blank();
    gfx::drawFireflies(c, 0, 200, 1);
    int cores = 0;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint32_t p = c.get(x, y);
            // A core pixel has both its red and green channels above 0xd0.
            cores += ((p >> 16) & 0xff) > 0xd0 && ((p >> 8) & 0xff) > 0xd0;
        }
    EXPECT_GT(cores, 0);
    EXPECT_LE(cores, bright);
    // The flies hover over the lower scene.
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 320; ++x) EXPECT_EQ(c.get(x, y), kBack) << x << "," << y;
}

TEST(Birds, PerchedBirdFoldsItsWingAndStands) {
    gfx::Canvas c = blank();
    gfx::BirdLook b;
    b.x = 100;
    b.y = 60;
    b.kind = 1;
    b.perched = true;
    b.phase = 0.5;  // not pecking at t = 0
    gfx::drawBird(c, b, 0);
    // Around the anchor (100, 60): the wing is at the anchor, the breast one row below, the legs
    // on row 63 either side, the beak at x + 5 on row 58 and the eye at x + 4 on row 57.
    EXPECT_EQ(c.get(100, 60), 0xff564a34u);   // folded wing
    EXPECT_EQ(c.get(100, 61), 0xffe07848u);   // breast
    EXPECT_EQ(c.get(99, 63), gfx::kOutline);  // legs
    EXPECT_EQ(c.get(101, 63), gfx::kOutline);
    EXPECT_EQ(c.get(105, 58), 0xfff08a3cu);  // beak, facing right
    EXPECT_EQ(c.get(104, 57), gfx::kOutline);  // eye
    b.facingLeft = true;
    gfx::Canvas left = blank();
    gfx::drawBird(left, b, 0);
    // Facing left mirrors the beak to x − 5.
    EXPECT_EQ(left.get(95, 58), 0xfff08a3cu);
}

TEST(Birds, FlyingBirdBeatsItsWings) {
    gfx::BirdLook b;
    b.x = 100;
    b.y = 60;
    gfx::Canvas up = blank(), down = blank();
    gfx::drawBird(up, b, 0);        // fmod(9 t, 2) < 1: wing up
    gfx::drawBird(down, b, 1.5 / 9);  // wing down
    // The raised wing reaches row 56 and the lowered one row 63, so the raised frame leaves row 63
    // empty.
    EXPECT_EQ(up.get(97, 56), 0xff5e4630u);
    EXPECT_EQ(down.get(97, 63), 0xff5e4630u);
    EXPECT_EQ(up.get(97, 63), kBack);
}

TEST(Birds, DistantBirdIsAFewPixels) {
    gfx::BirdLook b;
    b.x = 100;
    b.y = 40;
    b.distant = true;
    gfx::Canvas c = blank();
    gfx::drawBird(c, b, 0);
    // A distant bird is exactly 5 pixels.
    EXPECT_EQ(changed(c), 5);
    EXPECT_EQ(c.get(101, 40), gfx::kOutline);
    EXPECT_EQ(c.get(99, 39), 0xff5e4630u);
}

}  // namespace
