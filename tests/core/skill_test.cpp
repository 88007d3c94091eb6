// The shared experience curve.
#include "core/skill.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Skill, LevelsFromExperience) {
    // Pairs of experience and expected level. Anything below 20, including negative values, is
    // level 1. The thresholds 20, 60, 900 and 97020 open levels 2, 3, 10 and 99, and larger values
    // up to INT_MAX stay at 99.
    const std::pair<int, int> cases[] = {{INT_MIN, 1}, {-5, 1},     {0, 1},        {19, 1},      {20, 2},
                                         {59, 2},      {60, 3},     {899, 9},      {900, 10},    {24500, 50},
                                         {97019, 98},  {97020, 99}, {1000000, 99}, {INT_MAX, 99}};
    for (auto [xp, level] : cases) EXPECT_EQ(core::skillLevel(xp), level) << xp;
    // xpForLevel gives 0 for level 1 and below, and from 99 upwards it stays at 97020.
    for (auto [level, xp] : {std::pair{-1, 0}, {0, 0}, {1, 0}, {2, 20}, {11, 1100}, {99, 97020}, {100, 97020}})
        EXPECT_EQ(core::xpForLevel(level), xp) << level;
    // Every seventh value below the level-99 threshold must lie in [xpForLevel(l), xpForLevel(l +
    // 1)), so the two functions agree.
    for (int xp = 0; xp < 97020; xp += 7) {
        const int l = core::skillLevel(xp);
        ASSERT_LE(core::xpForLevel(l), xp);
        ASSERT_LT(xp, core::xpForLevel(l + 1));
    }
}

TEST(Skill, AddingExperience) {
    struct Case {
        int xp;
        int amount;
        int after;
        bool levelUp;
    };
    // Each case starts at xp, adds amount, and expects the stored total and whether a new level
    // was reached. Totals stop at 1000000 even for INT_MAX. Negative amounts lower the total, even
    // below zero, and report no level-up.
    const Case cases[] = {
        {15, 5, 20, true},
        {20, 39, 59, false},
        {999990, 100, 1000000, false},
        {5, INT_MAX, 1000000, true},  // no wrap-around
        {100, -90, 10, false},
        {-10, -5, -15, false},
    };
    for (const Case& c : cases) {
        int xp = c.xp;
        EXPECT_EQ(core::addXp(xp, c.amount), c.levelUp) << c.xp << " + " << c.amount;
        EXPECT_EQ(xp, c.after) << c.xp << " + " << c.amount;
    }
}
