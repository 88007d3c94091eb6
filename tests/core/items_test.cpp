// The item catalogue and inventories.
#include <gtest/gtest.h>

#include <string_view>

#include "core/items.h"

namespace {

// Every kind must lie in 0..10, and findItem must return each row's own address, so a repeated id
// would point to its first row and fail.
TEST(Items, CatalogueCountsAndSampleRows) {
    int n = 0;
    const core::ItemDef* rows = core::itemTable(&n);
    ASSERT_EQ(n, 216);
    int kinds[11] = {};
    for (int i = 0; i < n; ++i) {
        ASSERT_GE(rows[i].kind, 0);
        ASSERT_LE(rows[i].kind, 10);
        ++kinds[rows[i].kind];
        EXPECT_EQ(core::findItem(rows[i].id), &rows[i]) << rows[i].id;  // ids are unique
    }
    // The per-kind counts add up to the row count: 81 + 51 + 1 + 1 + 1 + 18 + 35 + 14 + 4 + 1 + 9
    // = 216.
    const int expect[11] = {81, 51, 1, 1, 1, 18, 35, 14, 4, 1, 9};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(kinds[k], expect[k]) << k;

    struct Row { int index; const char* id; int kind, price; double satiety, fun, weight, hydration; };
    // The fractional fields are compared with EXPECT_DOUBLE_EQ, so values such as 0.3 need to
    // match only to within a few units in the last place.
    const Row samples[] = {
        {0, "apple", 0, 5, 20, 0, 0.5, 0},
        {3, "water", 5, 2, 0, 0, 0, 35},
        {11, "sitter", 4, 25, 0, 0, 0, 0},
        {42, "watering_can", 9, 25, 0, 0, 0, 0},
        {82, "orange", 0, 0, 16, 6, 0.3, 5},
        {137, "royal_banquet", 0, 0, 100, 100, 2.5, 0},
        {171, "watermelon", 0, 0, 24, 10, 0.3, 15},
        {193, "minced_meat", 7, 8, 0, 0, 0, 0},
        {204, "green_smoothie", 5, 0, 10, 14, 0.3, 35},
        {215, "chef_menu", 0, 0, 100, 90, 2.4, 0},
    };
    for (const Row& r : samples) {
        const core::ItemDef& it = rows[r.index];
        EXPECT_STREQ(it.id, r.id);
        EXPECT_EQ(it.kind, r.kind) << r.id;
        EXPECT_EQ(it.price, r.price) << r.id;
        EXPECT_DOUBLE_EQ(it.satiety, r.satiety) << r.id;
        EXPECT_DOUBLE_EQ(it.fun, r.fun) << r.id;
        EXPECT_DOUBLE_EQ(it.weight, r.weight) << r.id;
        EXPECT_DOUBLE_EQ(it.hydration, r.hydration) << r.id;
    }
}

// Ids are compared exactly: a capital letter or an id outside the table gives null.
TEST(Items, LookupIsByteForByte) {
    EXPECT_NE(core::findItem("apple"), nullptr);
    EXPECT_EQ(core::findItem("Apple"), nullptr);
    EXPECT_EQ(core::findItem(""), nullptr);
    EXPECT_EQ(core::findItem("rat_trap"), nullptr);
}

TEST(Items, TakeAndAdd) {
    core::Inventory inv;
    EXPECT_EQ(core::countOf(inv, "apple"), 0);
    EXPECT_TRUE(inv.empty());  // countOf never inserts
    // Taking from a missing entry, or from one at zero, fails and changes no count.
    EXPECT_FALSE(core::takeItem(inv, "apple"));
    core::addItem(inv, "apple", 1);
    EXPECT_TRUE(core::takeItem(inv, "apple"));
    EXPECT_FALSE(core::takeItem(inv, "apple"));
    EXPECT_EQ(inv.at("apple"), 0);  // the entry stays at 0

    // addItem caps each count at 999999999, so 999999998 + 5 ends at the cap.
    core::addItem(inv, "bread", 999999998);
    core::addItem(inv, "bread", 5);
    EXPECT_EQ(core::countOf(inv, "bread"), 999999999);
    // Sums are taken in 64 bits: a huge add never wraps around.
    core::addItem(inv, "fish", 2000000000LL);
    core::addItem(inv, "fish", 2000000000LL);
    EXPECT_EQ(core::countOf(inv, "fish"), 999999999);
    // A negative amount subtracts: the cap minus 999999990 leaves 9.
    core::addItem(inv, "fish", -999999990);
    EXPECT_EQ(core::countOf(inv, "fish"), 9);
    core::addItem(inv, "anything", 3);  // any id is accepted
    EXPECT_EQ(core::countOf(inv, "anything"), 3);
}

// A sell value does not follow from the listed price alone: royal_banquet has price 0 yet sells
// for 54, and an unknown id sells for 0.
TEST(Items, SellValues) {
    struct Case { const char* id; int value; };
    const Case cases[] = {
        {"apple", 2}, {"water", 1}, {"hen_egg", 2}, {"log_oak", 3}, {"angora_wool_black", 3}, {"truffle", 10},
        {"hay", 1},   {"grain", 1}, {"carrot", 2},  {"royal_banquet", 54}, {"potato", 1}, {"nothing", 0},
        {"sitter", 12},
    };
    for (const Case& c : cases) EXPECT_EQ(core::itemSellValue(c.id), c.value) << c.id;
}

}  // namespace
