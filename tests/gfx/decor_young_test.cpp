// The young farm animals: skipping, sleeping eyes, hopping and coats.
#include <gtest/gtest.h>

#include "art_pics.h"
#include "gfx/animals.h"

namespace {

using artpics::blank;
using artpics::inkOf;
using artpics::samePicture;

// Only x, pose, clock, phase and variant vary; y is fixed at 150 and the fourth argument is false.
// x matters because the skip timing depends on it.
gfx::Canvas young(const char* kind, int pose, double t, int x = 100, int variant = 0, double phase = 0) {
    gfx::Canvas c = blank();
    gfx::drawYoungAnimal(c, kind, x, 150, false, t, phase, pose, variant);
    return c;
}

int count(const gfx::Canvas& c, uint32_t colour) {
    int n = 0;
    // Counts over 640 x 240, wider than the 320 x 180 design area used elsewhere.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x) n += c.get(x, y) == colour;
    return n;
}

}  // namespace

TEST(YoungAnimals, SkipNowAndThenWhileAwake) {
    // x = 22: skipping while fmod(3.014 + 0.45 t, 3) < 0.5; |sin 12t| = 1 at t = pi / 24.
    const double t = 3.14159265 / 24;
    for (const char* kind : {"chicken", "pig", "cow", "rabbit", "goat"}) {
        // Pose 0 at the top of a skip must reach 3 rows higher than 4 pi later, when the animal is
        // not skipping. In pose 2 both times give the same top.
        const int skip = inkOf(young(kind, 0, t, 22)).minY;
        const int calm = inkOf(young(kind, 0, t + 4 * 3.14159265, 22)).minY;
        EXPECT_EQ(calm - skip, 3) << kind;
        EXPECT_EQ(inkOf(young(kind, 2, t, 22)).minY, inkOf(young(kind, 2, t + 4 * 3.14159265, 22)).minY) << kind;
    }
}

TEST(YoungAnimals, AsleepEyesAreOneGreyPixel) {
    for (const char* kind : {"chicken", "pig", "cow", "rabbit", "goat", "billy_goat"}) {
        // Asleep (pose 2) each kind shows exactly one pixel of the eye grey; in pose 1 none.
        EXPECT_EQ(count(young(kind, 2, 1.0), 0xFF6B6474u), 1) << kind;
        EXPECT_EQ(count(young(kind, 1, 1.0), 0xFF6B6474u), 0) << kind;
    }
}

TEST(YoungAnimals, HoppingBouncesWithoutSkipping) {
    const double t = 3.14159265 / 18;  // |sin 9t| = 1
    // A hopping goat (pose 3) reaches 3 rows higher than a resting one (pose 2) at the same clock.
    EXPECT_EQ(inkOf(young("goat", 3, t, 40)).minY, inkOf(young("goat", 2, t, 40)).minY - 3);
}

TEST(YoungAnimals, CoatsAndKinds) {
    // Out-of-range variants draw like the nearest end: -2 like 0, and 7 like 4. A young sheep
    // draws the same as a young goat.
    EXPECT_TRUE(samePicture(young("rabbit", 1, 9.0, 100, -2), young("rabbit", 1, 9.0, 100, 0)));
    EXPECT_TRUE(samePicture(young("rabbit", 1, 9.0, 100, 7), young("rabbit", 1, 9.0, 100, 4)));
    EXPECT_TRUE(samePicture(young("sheep", 1, 9.0), young("goat", 1, 9.0)));
    // The young billy goat's horn tip; the young rooster's comb.
    EXPECT_EQ(young("billy_goat", 1, 9.0).get(106, 134), 0xFFE8DCC0u);
    EXPECT_NE(young("goat", 1, 9.0).get(106, 134), 0xFFE8DCC0u);
    // The comb colour appears exactly once for the young rooster and never for the young chicken.
    EXPECT_EQ(count(young("rooster", 1, 9.0), 0xFFD8433Cu), 1);
    EXPECT_EQ(count(young("chicken", 1, 9.0), 0xFFD8433Cu), 0);
}
