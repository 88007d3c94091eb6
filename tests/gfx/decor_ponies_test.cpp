// The ponies: the trot, the nod, lying down, hopping and the two coats.
#include <gtest/gtest.h>

#include "art_pics.h"
#include "gfx/animals.h"

namespace {

using artpics::blank;
using artpics::inkOf;
using artpics::samePicture;

gfx::Canvas pony(const char* kind, int pose, double t, double phase = 0, bool flip = false) {
    gfx::Canvas c = blank();
    gfx::drawPony(c, kind, 100, 150, flip, t, phase, pose);
    return c;
}

bool hasColourFrom(const gfx::Canvas& c, uint32_t colour, int fromRow) {
    for (int y = fromRow; y < 240; ++y)
        for (int x = 0; x < 640; ++x)
            if (c.get(x, y) == colour) return true;
    return false;
}

}  // namespace

TEST(Ponies, WalkingTrotsInHalfStrides) {
    // First half of a half stride: the legs at -8 and 3 lifted, then those at -4 and 7.
    const gfx::Canvas a = pony("pony_blonde", 0, 0.3, 0.1), b = pony("pony_blonde", 0, 0.3, 0.3);
    EXPECT_EQ(a.get(92, 147), 0xFF7A5A34u);  // leg -8: hoof two rows up
    EXPECT_EQ(a.get(96, 149), 0xFF7A5A34u);  // leg -4 on the ground
    EXPECT_EQ(b.get(92, 149), 0xFF7A5A34u);
    EXPECT_TRUE(samePicture(a, pony("pony_blonde", 0, 0.3, 0.6)));
    // Resting and hopping legs do not trot; any other pose stands like walking without the trot.
    EXPECT_TRUE(samePicture(pony("pony_blonde", 1, 0.3, 0.1), pony("pony_blonde", 1, 0.3, 0.3)));
    EXPECT_TRUE(samePicture(pony("pony_blonde", 3, 0.3, 0.1), pony("pony_blonde", 3, 0.3, 0.3)));
    EXPECT_TRUE(samePicture(pony("pony_blonde", 5, 0.3, 0.1), pony("pony_blonde", 5, 0.3, 0.3)));
}

TEST(Ponies, RestingNodsTheHead) {
    // 0.8 sin(1.3 t + x) rounds to -1, 0 or +1: the head's top moves by one row at most.
    int lo = 1000, hi = -1000;
    for (double t = 0; t < 5; t += 0.25) {
        const int top = inkOf(pony("pony_black", 1, t)).minY;
        lo = std::min(lo, top), hi = std::max(hi, top);
    }
    EXPECT_EQ(hi - lo, 2);
}

TEST(Ponies, AsleepLiesDownWithoutLegs) {
    const gfx::Canvas c = pony("pony_blonde", 2, 0.5);
    EXPECT_FALSE(hasColourFrom(c, 0xFF7A5A34u, 0));  // no hooves
    EXPECT_GT(inkOf(c).minY, inkOf(pony("pony_blonde", 1, 0.5)).minY + 10);
}

TEST(Ponies, HoppingLiftsEverythingAndTheTailStaysAboveGround) {
    const double top = 3.14159265 / 18;
    EXPECT_EQ(inkOf(pony("pony_black", 3, top)).minY, inkOf(pony("pony_black", 0, top)).minY - 4);
    for (int pose = 0; pose <= 3; ++pose)
        for (double t : {0.0, 0.7, 1.9}) {
            const gfx::Canvas c = pony("pony_blonde", pose, t);
            EXPECT_FALSE(hasColourFrom(c, 0xFFFFF4D0u, 150)) << pose;
            EXPECT_FALSE(hasColourFrom(c, 0xFFEAD8A0u, 150)) << pose;
        }
}

TEST(Ponies, CoatsAndUnknownKinds) {
    EXPECT_TRUE(samePicture(pony("unicorn", 0, 0.3, 0.2), pony("pony_blonde", 0, 0.3, 0.2)));
    // The black pony has white socks and a blaze.
    EXPECT_TRUE(hasColourFrom(pony("pony_black", 1, 0.3), 0xFFFFF7E8u, 140));
    EXPECT_FALSE(samePicture(pony("pony_black", 1, 0.3), pony("pony_black", 1, 0.3, 0, true)));
}
