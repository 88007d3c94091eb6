// The livestock table and its small rules.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/plants_farm.h"

// The table has nine rows in a fixed order: chicken first, pony_black at index 8, and the rooster
// found by id. A product is named even for the rooster, whose product is empty and whose
// productMinutes is zero.
TEST(Livestock, TableAndRules) {
    int n = 0;
    const core::LivestockDef* t = core::livestockTable(&n);
    ASSERT_EQ(n, 9);
    EXPECT_STREQ(t[0].id, "chicken");
    EXPECT_STREQ(t[0].product, "hen_egg");
    EXPECT_EQ(t[0].productMinutes, 300);
    EXPECT_EQ(t[0].breedMinutes, 720);
    EXPECT_STREQ(t[1].feeds[2], "lettuce");
    const core::LivestockDef* rooster = core::findLivestock("rooster");
    ASSERT_NE(rooster, nullptr);
    EXPECT_STREQ(rooster->product, "");
    EXPECT_EQ(rooster->productMinutes, 0);
    EXPECT_STREQ(t[8].id, "pony_black");
    EXPECT_STREQ(t[8].feeds[2], "apple");
    EXPECT_FALSE(core::isLivestock("dog"));
    EXPECT_FALSE(core::isLivestock("trough"));
    // Each pair fits one rooster per four hens, rounded up. For example, 5 hens need 2 and 9 hens
    // need 3, while zero or negative counts need none.
    for (auto [hens, roosters] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 3}})
        EXPECT_EQ(core::roostersNeeded(hens), roosters) << hens;
    core::Placed cow;
    cow.id = "cow";
    // Readiness needs progress to reach goal: a fresh cow is not ready, and one with 240 of 240
    // is.
    EXPECT_FALSE(core::animalReady(cow));
    cow.goal = 240;
    cow.progress = 240;
    EXPECT_TRUE(core::animalReady(cow));
    cow.time1 = 100;
    // time1 works as the feeding time: the animal is hungry from that second on (100), not before
    // it (99).
    EXPECT_FALSE(core::animalHungry(cow, 99));
    EXPECT_TRUE(core::animalHungry(cow, 100));
}
