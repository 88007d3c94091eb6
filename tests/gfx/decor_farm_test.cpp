// The grown farm animals: young variants, wool colours, sleeping, pecking,
// crowing and the walking bob.
#include <gtest/gtest.h>

#include <string>

#include "art_pics.h"
#include "gfx/animals.h"

namespace {

using artpics::blank;
using artpics::inkOf;
using artpics::samePicture;

gfx::Canvas farm(const char* kind, int pose, double t, double phase = 0, int variant = 0, bool flip = false) {
    gfx::Canvas c = blank();
    gfx::drawFarmAnimal(c, kind, 100, 150, flip, t, phase, pose, variant);
    return c;
}

const char* const kKinds[] = {"chicken", "cow", "pig", "rabbit", "goat", "rooster", "billy_goat"};

}  // namespace

TEST(FarmAnimals, VariantsAboveNinetyNineAreTheYoung) {
    for (const char* kind : kKinds) {
        for (int v = 0; v <= 4; ++v) {
            gfx::Canvas young = blank();
            gfx::drawYoungAnimal(young, kind, 100, 150, false, 0.3, 0.1, 0, v);
            EXPECT_TRUE(samePicture(farm(kind, 0, 0.3, 0.1, 100 + v), young)) << kind << v;
        }
        EXPECT_FALSE(samePicture(farm(kind, 0, 0.3, 0.1, 99), farm(kind, 0, 0.3, 0.1, 100))) << kind;
    }
}

TEST(FarmAnimals, WoolColoursClamp) {
    EXPECT_TRUE(samePicture(farm("rabbit", 1, 0.3, 0, -3), farm("rabbit", 1, 0.3, 0, 0)));
    EXPECT_TRUE(samePicture(farm("rabbit", 1, 0.3, 0, 9), farm("rabbit", 1, 0.3, 0, 4)));
    EXPECT_FALSE(samePicture(farm("rabbit", 1, 0.3, 0, 1), farm("rabbit", 1, 0.3, 0, 2)));
    // Only the rabbit reads the variant.
    EXPECT_TRUE(samePicture(farm("cow", 1, 0.3, 0, 3), farm("cow", 1, 0.3, 0, 0)));
}

TEST(FarmAnimals, AsleepSinksAndBreathes) {
    // x = 100: breathing in for fmod(13 + t, 3.2) < 1.6.
    struct Case {
        const char* kind;
        int depth;
    } cases[] = {{"cow", 5}, {"goat", 7}, {"billy_goat", 9}, {"pig", 4}, {"chicken", 3}, {"rooster", 3}};
    for (const Case& k : cases) {
        const int in = inkOf(farm(k.kind, 2, 0.0)).minY;  // fmod(13, 3.2) = 0.2: breath in, b = 1
        const int out = inkOf(farm(k.kind, 2, 2.0)).minY;
        EXPECT_EQ(out - in, 1) << k.kind;
    }
    // Four-legged animals lose their legs asleep: the cow's hooves are gone.
    EXPECT_EQ(farm("cow", 1, 0.3).get(90, 149), 0xFF4A3A32u);
    EXPECT_NE(farm("cow", 2, 0.3).get(90, 149), 0xFF4A3A32u);
    // The asleep rabbit does not sink.
    EXPECT_EQ(inkOf(farm("rabbit", 2, 0.3)).maxY, inkOf(farm("rabbit", 1, 0.7)).maxY);
}

TEST(FarmAnimals, HenPecksOnlyWhileResting) {
    // fmod(1.3 t + 100, 2) < 0.3 at t = 0.1, not at t = 1.
    const int peck = inkOf(farm("chicken", 1, 0.1)).minY, up = inkOf(farm("chicken", 1, 1.0)).minY;
    EXPECT_EQ(peck - up, 5);
    EXPECT_EQ(inkOf(farm("chicken", 5, 0.1)).minY, up);
}

TEST(FarmAnimals, RoosterCrowsAlsoWhileWalking) {
    const double crow = 6.3 / 0.37 + 0.01;  // fmod(1 + 0.37 t, 7) just above 0.3
    EXPECT_EQ(inkOf(farm("rooster", 1, crow)).minY, inkOf(farm("rooster", 1, 0.0)).minY - 2);
    EXPECT_EQ(inkOf(farm("rooster", 0, crow, 0.5)).minY, inkOf(farm("rooster", 0, 0.0, 0.5)).minY - 2);
    EXPECT_EQ(inkOf(farm("rooster", 2, crow)).minY, inkOf(farm("rooster", 2, 0.0)).minY);
}

TEST(FarmAnimals, WalkingBobsWithTheStride) {
    // Phase 0.25: one pixel up; phase 0.5: on the ground.
    for (const char* kind : {"pig", "goat", "chicken"})
        EXPECT_EQ(inkOf(farm(kind, 0, 0.3, 0.25)).minY, inkOf(farm(kind, 0, 0.3, 0.5)).minY - 1) << kind;
    EXPECT_TRUE(samePicture(farm("sheep", 1, 0.3), farm("pig", 1, 0.3)));
}
