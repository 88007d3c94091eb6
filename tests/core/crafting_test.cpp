// Crafting runs: starting, finishing, the timing numbers and the kitchen's
// storage test.
#include "core/crafting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/items.h"
#include "core/pantry.h"
#include "core/skill.h"

namespace {

// These helpers dereference the lookup without a check, so they need an id that is in the recipe
// lists.
const core::Recipe& dish(const char* id) { return *core::findRecipe(id); }
const core::Recipe& cloth(const char* id) { return *core::findTailorRecipe(id); }
// Carpentry has no lookup by id, so the recipes are searched by product. A missing id throws with
// its name, which fails the test and names it.
const core::Recipe& piece(const char* id) {
    for (const core::Recipe& r : core::carpentryRecipes())
        if (std::string_view(r.product) == id) return r;
    throw std::runtime_error(id);
}

// Starting takes all of a recipe's ingredients or none of them. A shortfall in any ingredient
// leaves the inventory exactly as it was.
TEST(CraftStart, TakesEveryIngredientOrNothing) {
    core::Game g;
    g.cookXp = core::xpForLevel(3);
    g.inv = {{"blackberry", 2}, {"bread", 1}, {"milk", 5}};
    ASSERT_TRUE(core::startCooking(g, dish("jam_bread")));
    // The comparison includes keys at zero, so taking an ingredient must set its count to 0 and
    // not erase the entry.
    EXPECT_EQ(g.inv, (core::Inventory{{"blackberry", 0}, {"bread", 0}, {"milk", 5}}));  // entries stay at 0
    EXPECT_FALSE(core::startCooking(g, dish("jam_bread")));  // nothing left
    EXPECT_EQ(g.inv, (core::Inventory{{"blackberry", 0}, {"bread", 0}, {"milk", 5}}));

    core::Game shortOne;
    shortOne.cookXp = core::xpForLevel(10);
    shortOne.inv = {{"pumpkin", 1}, {"potato", 2}, {"carrot", 1}, {"fish", 1}};
    const core::Inventory before = shortOne.inv;
    EXPECT_FALSE(core::startCooking(shortOne, dish("feast")));
    EXPECT_EQ(shortOne.inv, before);
}

// The banquet opens only once learned, while the crown and the loom open only at their level, 99
// and 90, whatever has been learned. Their costs show in what is left: the crown takes 6 wool (9
// to 3) and the loom 14 maple logs (20 to 6).
TEST(CraftStart, LockedRecipes) {
    core::Game g;
    g.inv = {{"feast", 1}, {"orchard_pie", 1}, {"truffle_omelet", 1}, {"fruit_punch", 1}, {"angora_wool", 9},
             {"sunflower_seeds", 9}, {"rose", 9}, {"log_oak", 20}, {"log_maple", 20}, {"log_birch", 20}};
    g.cookXp = core::xpForLevel(5);
    EXPECT_FALSE(core::startCooking(g, dish("royal_banquet")));
    g.recipe.insert("royal_banquet");  // learned on the wheel
    EXPECT_TRUE(core::startCooking(g, dish("royal_banquet")));
    EXPECT_EQ(core::countOf(g.inv, "feast"), 0);

    g.recipe.insert("crown");  // learning does not open the loom
    g.tailorXp = core::xpForLevel(98);
    EXPECT_FALSE(core::startTailoring(g, cloth("crown")));
    EXPECT_EQ(core::countOf(g.inv, "angora_wool"), 9);
    g.tailorXp = core::xpForLevel(99);
    EXPECT_TRUE(core::startTailoring(g, cloth("crown")));
    EXPECT_EQ(core::countOf(g.inv, "angora_wool"), 3);

    g.carpentryXp = core::xpForLevel(89);
    EXPECT_FALSE(core::startCarpentry(g, piece("loom")));
    g.carpentryXp = core::xpForLevel(90);
    EXPECT_TRUE(core::startCarpentry(g, piece("loom")));
    EXPECT_EQ(core::countOf(g.inv, "log_maple"), 6);
}

TEST(CraftFinish, OutcomeOfThePresses) {
    struct Case {
        int misses, perfects;
        double roll;
        bool failed;
        int xp;
    };
    // Any miss fails the run. With no misses, the roll fails at or above a bound that falls as the
    // perfects do: 0.8 fails with two perfects but 0.7999 does not. A failure gives 3 xp, and a
    // success gives 10 plus 3 for each perfect.
    const Case cases[] = {
        {0, 3, 0.95, false, 19}, {0, 2, 0.8, true, 3},     {0, 2, 0.7999, false, 16}, {0, 1, 0.0, false, 13},
        {0, 0, 0.5, false, 10},  {0, 0, 0.99, true, 3},    {1, 2, 0.0, true, 3},      {3, 0, 0.0, true, 3},
        {1, 3, 0.0, true, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::craftFails(c.misses, c.perfects, c.roll), c.failed) << c.misses << c.perfects << c.roll;
        core::Game g;
        const core::CraftResult r = core::finishCooking(g, dish("bread"), c.misses, c.perfects, c.roll);
        EXPECT_EQ(r.failed, c.failed);
        EXPECT_EQ(r.xp, c.xp);
        EXPECT_EQ(g.cookXp, c.xp);
        // Bread yields 2, plus 1 for three perfect presses, and nothing on failure.
        EXPECT_EQ(r.count, c.failed ? 0 : 2 + (c.perfects >= 3));
        EXPECT_EQ(core::countOf(g.inv, "bread"), r.count);
    }
}

// Each station stores what it makes in its own place: cooking in inv, tailoring in the wardrobe
// and carpentry in decor.
TEST(CraftFinish, EachStationItsStoreAndExtras) {
    core::Game g;  // cook level 1: bread 2 + 1 for three perfect presses
    core::CraftResult r = core::finishCooking(g, dish("bread"), 0, 3, 0.95);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(core::countOf(g.inv, "bread"), 3);

    g.tailorXp = core::xpForLevel(70);  // bonus 2, no extra for perfect presses
    r = core::finishTailoring(g, cloth("scarf"), 0, 3, 0.95);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.xp, 19);
    EXPECT_EQ(core::countOf(g.wardrobe, "scarf"), 3);
    r = core::finishTailoring(g, cloth("scarf@2"), 0, 0, 0.1);
    // A coloured piece is counted under its full id with the suffix, apart from the plain scarf.
    EXPECT_EQ(core::countOf(g.wardrobe, "scarf@2"), 3);

    g.carpentryXp = core::xpForLevel(99);
    // The bed comes out as one piece even at level 99 with three perfects, yet the xp still rises
    // by 19.
    r = core::finishCarpentry(g, piece("bed_double"), 0, 3, 0.0);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(core::countOf(g.decor, "bed_double"), 1);
    EXPECT_EQ(core::countOf(g.inv, "bed_double"), 0);
    EXPECT_EQ(g.carpentryXp, core::xpForLevel(99) + 19);
}

// The bonus comes from the level before the run's xp is added. The run that reaches level 33
// yields 1, and the next run yields 2.
TEST(CraftFinish, LevelBeforeTheRunAndTheCap) {
    core::Game g;
    g.cookXp = core::xpForLevel(33) - 1;  // level 32: no bonus yet
    core::CraftResult r = core::finishCooking(g, dish("carrot_soup"), 0, 0, 0.0);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.levelUp);
    r = core::finishCooking(g, dish("carrot_soup"), 0, 0, 0.0);
    EXPECT_EQ(r.count, 2);  // now level 33
    EXPECT_FALSE(r.levelUp);

    // Xp is capped at 1000000. The result still reports the 19 earned, no level-up is reported,
    // and the count is 1 plus 1 for the perfects plus the bonus of 3.
    g.cookXp = 999990;
    r = core::finishCooking(g, dish("carrot_soup"), 0, 3, 0.0);
    EXPECT_EQ(g.cookXp, 1000000);
    EXPECT_EQ(r.xp, 19);
    EXPECT_FALSE(r.levelUp);
    EXPECT_EQ(r.count, 1 + 1 + 3);
}

TEST(CraftTiming, ZoneSweepAndBonusByLevel) {
    struct Case {
        int level;
        double zone, sweep;
        int bonus;
    };
    // The zone rises from 0.14 at level 1 to 0.26 at level 10, then to 0.40 at level 99, and
    // levels beyond clamp to 99. The sweep rises by 0.028 a level and stops at 1.252 from level
    // 10. The bonus steps up at levels 33, 66 and 99.
    const Case cases[] = {
        {-3, 0.14, 1.0, 0},   {0, 0.14, 1.0, 0},      {1, 0.14, 1.0, 0},     {2, 0.153, 1.028, 0},
        {5, 0.193, 1.112, 0}, {10, 0.26, 1.252, 0},   {20, 0.276, 1.252, 0}, {32, 0.295, 1.252, 0},
        {33, 0.296, 1.252, 1}, {50, 0.323, 1.252, 1}, {65, 0.347, 1.252, 1}, {66, 0.348, 1.252, 2},
        {98, 0.398, 1.252, 2}, {99, 0.40, 1.252, 3},  {100, 0.40, 1.252, 3}, {500, 0.40, 1.252, 3},
    };
    for (const Case& c : cases) {
        // The table holds three-decimal roundings, hence the tolerance; levels 10 and 99 are
        // checked exactly below.
        EXPECT_NEAR(core::cookZone(c.level), c.zone, 0.0006) << c.level;
        EXPECT_NEAR(core::cookSweep(c.level), c.sweep, 1e-9) << c.level;
        EXPECT_EQ(core::cookBonus(c.level), c.bonus) << c.level;
    }
    EXPECT_DOUBLE_EQ(core::cookZone(10), 0.26);
    EXPECT_DOUBLE_EQ(core::cookZone(99), 0.40);
}

// 20 general slots, full: the soup's own slot has room for one more unit.
core::Game fullKitchen() {
    core::Game g;
    g.inv = {{"carrot", 103}, {"water", 102}, {"carrot_soup", 99}};
    int n = 0;
    const core::ItemDef* t = core::itemTable(&n);
    int filled = 0;
    // Adds fifteen perishable food items at 100 each, skipping items that are not food,
    // shelf-stable items and items already held. The test asserts that this fills the storage
    // exactly.
    for (int i = 0; i < n && filled < 15; ++i) {
        const std::string id = t[i].id;
        if (!core::isFoodItem(id) || core::shelfStable(id) || g.inv.count(id)) continue;
        g.inv[id] = 100;
        ++filled;
    }
    return g;
}

// The room check counts the cook's bonus units. At level 33 the soup makes 2 units, which do not
// fit. A recipe that makes no food needs no storage.
TEST(CraftRoom, CooksBonusCountsForTheStorage) {
    core::Game g = fullKitchen();
    ASSERT_EQ(core::storageUsed(g), core::storageCapacity(g));
    EXPECT_TRUE(core::roomForDish(g, dish("carrot_soup")));  // 1 unit fits
    g.cookXp = core::xpForLevel(33);                          // 2 units do not
    EXPECT_FALSE(core::roomForDish(g, dish("carrot_soup")));
    EXPECT_EQ(g.inv, fullKitchen().inv);  // asking changes nothing
    EXPECT_TRUE(core::roomForDish(g, *core::findTailorRecipe("scarf")));  // no food, no storage
}

}  // namespace
