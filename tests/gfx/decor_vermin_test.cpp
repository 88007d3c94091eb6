// Rats and moles: scurrying feet, the tail's wave, facing and the pickaxe.
#include <gtest/gtest.h>

#include "art_pics.h"
#include "gfx/animals.h"

namespace {

using artpics::blank;
using artpics::samePicture;

gfx::Canvas rat(int dir, double t) {
    gfx::Canvas c = blank();
    gfx::drawRat(c, 100, 150, dir, t);
    return c;
}

gfx::Canvas mole(int dir, int action, double swing, double t = 0.3) {
    gfx::Canvas c = blank();
    gfx::drawMole(c, 100, 150, dir, action, swing, t);
    return c;
}

}  // namespace

TEST(Rats, StillFeetButAWavingTailAtClockZero) {
    const gfx::Canvas still = rat(1, 0.0);
    EXPECT_EQ(still.get(105, 151), 0xFFF0A8B4u);
    EXPECT_EQ(still.get(96, 151), 0xFFF0A8B4u);
    // Negative clocks keep the feet still too, but the tail moves with the clock.
    EXPECT_EQ(rat(1, -3.0).get(105, 151), 0xFFF0A8B4u);
    EXPECT_FALSE(samePicture(rat(1, 0.0), rat(1, -0.5)));
    // dir 0 faces right; the eye sits on the facing side.
    EXPECT_TRUE(samePicture(rat(0, 0.4), rat(1, 0.4)));
    EXPECT_EQ(rat(1, 0.4).get(108, 146), 0xFF2A2830u);
    EXPECT_EQ(rat(-1, 0.4).get(92, 146), 0xFF2A2830u);
}

TEST(Moles, SwingIsClampedAndSleepingMolesLetGo) {
    EXPECT_TRUE(samePicture(mole(1, 1, -0.5), mole(1, 1, 0.0)));
    EXPECT_TRUE(samePicture(mole(1, 1, 3.0), mole(1, 1, 1.0)));
    EXPECT_FALSE(samePicture(mole(1, 1, 0.0), mole(1, 1, 1.0)));
    EXPECT_TRUE(samePicture(mole(0, 0, 0.0), mole(1, 0, 0.0)));
    // Awake the gripping paw holds the handle; asleep the paws rest on the ground.
    EXPECT_EQ(mole(1, 0, 0).get(103, 144), 0xFFF2A4ACu);
    EXPECT_NE(mole(1, 2, 0).get(103, 144), 0xFFF2A4ACu);
    EXPECT_EQ(mole(1, 2, 0).get(105, 149), 0xFFF2A4ACu);
    // The sleeping mole's pickaxe lies behind it.
    EXPECT_EQ(mole(1, 2, 0).get(89, 149), 0xFF8A5A2Au);
    EXPECT_EQ(mole(-1, 2, 0).get(111, 149), 0xFF8A5A2Au);
}

TEST(Moles, EyesBlinkOnlyAwake) {
    // fmod(13 + t, 3.7) < 0.12 at t = 1.85 + 0.05.
    const double blink = 3.7 * 4 - 13 + 0.05;
    EXPECT_EQ(mole(1, 0, 0, blink).get(102, 139), 0xFFC08A1Cu);
    EXPECT_EQ(mole(1, 0, 0, blink + 1).get(102, 139), gfx::kOutline);
}
