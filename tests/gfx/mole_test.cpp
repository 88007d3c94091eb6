/*
 * Tests the mole sprite by drawing it on white canvases and comparing pixels. Comparisons are
 * either between two drawings inside one fixed window or at single points, and they check how
 * direction, action and swing change the picture.
 */
#include <gtest/gtest.h>

#include "gfx/canvas.h"
#include "gfx/mole.h"

namespace {

// Clears to opaque white before drawing, so any pixel still 0xffffffff is untouched background;
// the mole is anchored at (60, 60) and t defaults to 0.4.
gfx::Canvas moleAt(int dir, int action, double swing, double t = 0.4) {
    gfx::Canvas c;
    c.clear(0xffffffff);
    gfx::drawMole(c, 60, 60, dir, action, swing, t);
    return c;
}

// Compares only the window x 30..89, y 30..69 around the anchor, so differences drawn outside it
// go unnoticed.
bool same(const gfx::Canvas& a, const gfx::Canvas& b) {
    for (int y = 30; y < 70; ++y)
        for (int x = 30; x < 90; ++x)
            if (a.get(x, y) != b.get(x, y)) return false;
    return true;
}

int count(const gfx::Canvas& c, uint32_t colour) {
    int n = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 30; x < 90; ++x) n += c.get(x, y) == colour;
    return n;
}

TEST(Mole, DirectionZeroFacesRightAndSwingsAreClamped) {
    EXPECT_TRUE(same(moleAt(0, 1, 0.5), moleAt(1, 1, 0.5)));
    EXPECT_FALSE(same(moleAt(-1, 1, 0.5), moleAt(1, 1, 0.5)));
    EXPECT_TRUE(same(moleAt(1, 1, -0.7), moleAt(1, 1, 0)));
    EXPECT_TRUE(same(moleAt(1, 1, 3), moleAt(1, 1, 1)));
    EXPECT_FALSE(same(moleAt(1, 1, 0), moleAt(1, 1, 1)));
}

TEST(Mole, AwakeItHoldsThePickaxeAsleepItLiesBesideIt) {
    const gfx::Canvas awake = moleAt(1, 0, 0);
    const gfx::Canvas asleep = moleAt(1, 2, 0);
    EXPECT_GT(count(awake, 0xffb4bcc4), 0);   // steel of the head
    EXPECT_GT(count(asleep, 0xffb4bcc4), 0);  // lying on the ground
    // Asleep nothing of the pickaxe rises above the body.
    for (int y = 30; y < 50; ++y)
        for (int x = 30; x < 90; ++x) EXPECT_EQ(asleep.get(x, y), 0xffffffffu) << x << "," << y;
    // The awake mole's nose at (x + 10, y - 9); asleep at (x + 11, y - 3).
    EXPECT_EQ(awake.get(70, 51), 0xffc87884u);
    EXPECT_EQ(asleep.get(71, 57), 0xffc87884u);
}

}  // namespace
