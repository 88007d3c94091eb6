/*
 * Checks the pet's timed juice buffs and two other timers. juiceLeft gives the seconds until
 * pet.buff[kind], and 0 once that time is past, for a kind with no timer set, for a negative kind,
 * or when hasPet is false. endJuice, endGarlic and endSingle return true only while their timer
 * still runs: endJuice and endSingle set it to now, endGarlic sets it to 0, and endSingle works
 * without a pet.
 */
#include <gtest/gtest.h>

#include "core/merchant.h"

namespace {

constexpr int64_t kNow = 1800000000;

core::Game withPet() {
    core::Game g;
    g.hasPet = true;
    return g;
}

TEST(TimedStates, JuiceLeftCountsDownAndNeedsAPetAndAKind) {
    core::Game g = withPet();
    g.pet.buff[3] = kNow + 3600;
    EXPECT_EQ(core::juiceLeft(g, 3, kNow), 3600);
    EXPECT_EQ(core::juiceLeft(g, 3, kNow + 7200), 0);
    EXPECT_EQ(core::juiceLeft(g, 7, kNow), 0);
    EXPECT_EQ(core::juiceLeft(g, -1, kNow), 0);
    g.hasPet = false;
    EXPECT_EQ(core::juiceLeft(g, 3, kNow), 0);
}

TEST(TimedStates, EndingOnlyWhatStillRuns) {
    core::Game g = withPet();
    g.pet.buff[0] = kNow + 10;
    EXPECT_TRUE(core::endJuice(g, 0, kNow));
    EXPECT_EQ(g.pet.buff[0], kNow);
    EXPECT_FALSE(core::endJuice(g, 0, kNow));
    EXPECT_FALSE(core::endJuice(g, 9, kNow));

    g.pet.garlicUntil = kNow + 1;
    EXPECT_TRUE(core::endGarlic(g, kNow));
    EXPECT_EQ(g.pet.garlicUntil, 0);
    EXPECT_FALSE(core::endGarlic(g, kNow));

    g.hasPet = false;
    g.pet.buff[1] = kNow + 10;
    EXPECT_FALSE(core::endJuice(g, 1, kNow));
    g.singleUntil = kNow + 5;
    EXPECT_TRUE(core::endSingle(g, kNow));  // no pet needed
    EXPECT_EQ(g.singleUntil, kNow);
    EXPECT_FALSE(core::endSingle(g, kNow));
}

}  // namespace
