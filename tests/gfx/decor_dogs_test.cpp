// The dogs: breeds, poses, the wagging tail, panting, facing and colours.
#include <gtest/gtest.h>

#include <string>

#include "art_pics.h"
#include "gfx/animals.h"

namespace {

using artpics::blank;
using artpics::inkOf;
using artpics::samePicture;

const char* const kBreeds[] = {"dog", "dog_choc", "malamute", "malamute_red", "malamute_black", "shepherd",
                               "shepherd_silver"};

gfx::Canvas dog(const char* kind, int pose, double t, double phase = 0, bool flip = false) {
    gfx::Canvas c = blank();
    gfx::drawDog(c, kind, 100, 150, flip, t, phase, pose);
    return c;
}

}  // namespace

TEST(Dogs, FacingLeftIsTheExactMirror) {
    for (const char* kind : kBreeds)
        for (int pose : {0, 1, 3})
            EXPECT_TRUE(artpics::mirrored(dog(kind, pose, 0.3, 0.2), dog(kind, pose, 0.3, 0.2, true), 100))
                << kind << " " << pose;
}

TEST(Dogs, AsleepLiesStill) {
    for (const char* kind : kBreeds) {
        // No wag, no legs, no panting: only the blinking "z" changes over time.
        EXPECT_TRUE(samePicture(dog(kind, 2, 0.1, 0.0), dog(kind, 2, 0.37, 0.4))) << kind;
        EXPECT_FALSE(samePicture(dog(kind, 2, 0.1), dog(kind, 2, 1.1))) << kind;
        // Awake the tail wags.
        EXPECT_FALSE(samePicture(dog(kind, 1, 0.1), dog(kind, 1, 0.45))) << kind;
        // Lower than resting.
        EXPECT_GT(inkOf(dog(kind, 2, 1.5)).minY, inkOf(dog(kind, 1, 1.5)).minY) << kind;
    }
}

TEST(Dogs, RestingStubsFollowThePhaseAndHoppingBounces) {
    EXPECT_FALSE(samePicture(dog("shepherd", 1, 0.3, 0.0), dog("shepherd", 1, 0.3, 0.25)));
    // Pose 3 lifts everything but the shadow by |sin 9t| * 4.
    const double top = 3.14159265 / 18;
    const artpics::Ink walk = inkOf(dog("malamute", 0, top)), hop = inkOf(dog("malamute", 3, top));
    EXPECT_EQ(hop.minY, walk.minY - 4);
    EXPECT_EQ(hop.maxY, 151);
    // Any other pose draws like walking.
    EXPECT_TRUE(samePicture(dog("dog", 8, 0.3, 0.1), dog("dog", 0, 0.3, 0.1)));
}

TEST(Dogs, ShepherdFace) {
    // Resting shepherd: body row 144.5, head row 139; eye at column 112.
    const gfx::Canvas c = dog("shepherd", 1, 0.3);
    EXPECT_EQ(c.get(112, 139), gfx::kOutline);
    EXPECT_EQ(c.get(112, 138), gfx::kOutline);
    // Panting for 1.7 s of every 7.1 s: the tongue under the muzzle.
    EXPECT_EQ(c.get(115, 143), 0xFFD77A96u);
    EXPECT_NE(dog("shepherd", 1, 5.0).get(115, 143), 0xFFD77A96u);
}

TEST(Dogs, ColourVariantsShareTheirShape) {
    // A malamute's red and black coats only swap the two coat colours.
    const gfx::Canvas grey = dog("malamute", 1, 0.3), red = dog("malamute_red", 1, 0.3);
    for (int y = 100; y <= 152; ++y)
        for (int x = 70; x <= 130; ++x) {
            const uint32_t g = grey.get(x, y), r = red.get(x, y);
            if (g == 0xFF7A808Cu) EXPECT_EQ(r, 0xFFA8704Cu);
            else if (g == 0xFF5A606Au) EXPECT_EQ(r, 0xFF7E4E32u);
            else EXPECT_EQ(r, g) << x << "," << y;
        }
    EXPECT_EQ(inkOf(dog("shepherd", 0, 0.3)).count, inkOf(dog("shepherd_silver", 0, 0.3)).count);
}
