// The clothes catalogue, colour suffixes, outfits, prizes and wool.
#include <gtest/gtest.h>

#include <string>

#include "core/clothes.h"

using core::Slot;

// Checks that the catalogue holds 30 pieces, that a sample of rows matches field by field, and how
// many pieces fall in each of the seven slots.
TEST(ClothTable, CountAndSampleRows) {
    int n = 0;
    const core::ClothDef* t = core::clothTable(&n);
    ASSERT_EQ(n, 30);
    struct Row { int i; const char* id; Slot slot; int price, special, warm, rain, sun, sleep; };
    const Row rows[] = {
        {0, "hat_wool", Slot::Head, 25, 0, 1, 0, 0, 0},
        {6, "nightcap", Slot::Head, 15, 0, 0, 0, 0, 1},
        {7, "crown", Slot::Head, 0, 2, 0, 0, 0, 0},
        {11, "scarf_rainbow", Slot::Neck, 0, 0, 1, 0, 0, 0},
        {17, "jacket", Slot::Jacket, 45, 0, 2, 0, 0, 0},
        {18, "raincoat", Slot::Jacket, 40, 0, 0, 2, 0, 0},
        {19, "cape_star", Slot::Jacket, 0, 1, 0, 0, 0, 0},
        {22, "skirt", Slot::Pants, 18, 0, 0, 0, 0, 0},
        {26, "slippers", Slot::Feet, 15, 0, 0, 0, 0, 1},
        {29, "glasses_heart", Slot::Face, 0, 0, 0, 0, 1, 0},
    };
    for (const Row& r : rows) {
        const core::ClothDef& d = t[r.i];
        EXPECT_STREQ(d.id, r.id);
        EXPECT_EQ(d.slot, r.slot) << r.id;
        EXPECT_EQ(d.price, r.price) << r.id;
        EXPECT_EQ(d.special, r.special) << r.id;
        EXPECT_EQ(d.warm, r.warm) << r.id;
        EXPECT_EQ(d.rain, r.rain) << r.id;
        EXPECT_EQ(d.sun, r.sun) << r.id;
        EXPECT_EQ(d.sleep, r.sleep) << r.id;
    }
    // Counting by the slot cast to int needs every slot value to lie in 0 to 6; the wanted counts
    // add up to 30, so each piece sits in exactly one of the seven slots.
    int perSlot[7] = {};
    for (int i = 0; i < n; ++i) ++perSlot[static_cast<int>(t[i].slot)];
    const int want[7] = {8, 4, 5, 3, 3, 5, 2};
    for (int s = 0; s < 7; ++s) EXPECT_EQ(perSlot[s], want[s]) << core::slotId(s);
}

// Ids 0 to 6 map to their slot names, and an index outside that range, such as 9 or -1, gives the
// first slot's id instead of failing.
TEST(ClothTable, SlotIds) {
    EXPECT_STREQ(core::slotId(0), "head");
    EXPECT_STREQ(core::slotId(3), "jacket");
    EXPECT_STREQ(core::slotId(6), "face");
    EXPECT_STREQ(core::slotId(9), "head");
    EXPECT_STREQ(core::slotId(-1), "head");
}

TEST(ClothIds, FindBaseAndColour) {
    struct Case { std::string id; bool found; std::string base; int colour; };
    // A colour suffix is accepted only for 1 to 4 on a base that is in the catalogue. clothBase is
    // the text before the first '@'. clothColor reads the digits even when the id is not found:
    // "@01" gives 1, "@5" gives 5 and "x@1000" gives 1000. Non-digits, a trailing '@', five or
    // more digits or an overflowing number give -1. No suffix, or an empty one, gives 0.
    const Case cases[] = {
        {"hat_wool", true, "hat_wool", 0},
        {"hat_wool@4", true, "hat_wool", 4},
        {"hat_wool@1", true, "hat_wool", 1},
        {"hat_wool@5", false, "hat_wool", 5},
        {"hat_wool@0", false, "hat_wool", 0},
        {"hat_wool@", false, "hat_wool", 0},
        {"hat_wool@x", false, "hat_wool", -1},
        {"hat_wool@2@", false, "hat_wool", -1},
        {"hat_wool@01", false, "hat_wool", 1},
        {"scarf", true, "scarf", 0},
        {"scarf@3", true, "scarf", 3},
        {"scarf@a", false, "scarf", -1},
        {"sweater@2", true, "sweater", 2},
        {"rocket@2", false, "rocket", 2},
        {"", false, "", 0},
        {"@1", false, "", 1},
        {"x@1000", false, "x", 1000},
        {"x@10000", false, "x", -1},
        {"x@99999999999999999999", false, "x", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::findCloth(c.id) != nullptr, c.found) << c.id;
        EXPECT_EQ(core::isCloth(c.id), c.found) << c.id;
        EXPECT_EQ(core::clothBase(c.id), c.base) << c.id;
        EXPECT_EQ(core::clothColor(c.id), c.colour) << c.id;
    }
    // A lookup with a colour suffix returns the base piece's row.
    EXPECT_STREQ(core::findCloth("boots_rain@3")->id, "boots_rain");
}

TEST(ClothOutfit, WearEffects) {
    // The outfit array is indexed by slot number, so face pieces go at index 6 and jackets at 3;
    // empty strings are bare slots.
    std::string winter[7] = {"hat_wool", "", "sweater", "jacket", "", "boots_winter", ""};
    core::WearEffect e = core::wearEffect(winter);
    EXPECT_NEAR(e.cold, 0.2, 1e-12);
    EXPECT_TRUE(e.warm);

    std::string rain[7] = {"hat_rain", "", "", "raincoat", "", "boots_rain", ""};
    e = core::wearEffect(rain);
    EXPECT_NEAR(e.wet, 0.25, 1e-12);
    EXPECT_FALSE(e.warm);

    std::string night[7] = {"nightcap", "", "pajama", "", "", "slippers", ""};
    EXPECT_NEAR(core::wearEffect(night).sleep, 1.1, 1e-12);

    std::string sun[7] = {"", "", "", "", "", "", "sunglasses@2"};
    EXPECT_NEAR(core::wearEffect(sun).sun, 1.5, 1e-12);

    // An unknown id and a colour outside 1 to 4 add nothing, so the effect keeps its neutral
    // factor of 1.0, as a null outfit does.
    std::string junk[7] = {"rocket", "scarf@9", "", "", "", "", ""};
    e = core::wearEffect(junk);
    EXPECT_EQ(e.cold, 1.0);
    EXPECT_EQ(core::wearEffect(nullptr).sleep, 1.0);
}

TEST(ClothPrize, Pools) {
    // The first two arguments choose between the special prizes, no prize and the ordinary pool.
    // With both at zero, the third picks from the ordinary pool.
    EXPECT_EQ(core::rollClothPrize(1.0, 0.0027, 0.5), "crown");
    EXPECT_EQ(core::rollClothPrize(0.8, 0.01, 0.3), "cape_star");
    EXPECT_EQ(core::rollClothPrize(0.0, 0.05, 0.3), "");
    // The ordinary pool holds 36 entries in catalogue order, rare pieces thrice.
    EXPECT_EQ(core::rollClothPrize(0.0, 0.0, 0.0), "hat_wool");
    // The third argument scales to an index in the 36-entry pool: 10/36 lands on 10 and 12/36 on
    // 12, and both give the thrice-listed rainbow scarf, while 13/36 has moved on to the next
    // piece.
    EXPECT_EQ(core::rollClothPrize(0.0, 0.0, 10.0 / 36 + 1e-9), "scarf_rainbow");
    EXPECT_EQ(core::rollClothPrize(0.0, 0.0, 12.0 / 36 + 1e-9), "scarf_rainbow");
    EXPECT_EQ(core::rollClothPrize(0.0, 0.0, 13.0 / 36 + 1e-9), "sweater");
    EXPECT_EQ(core::rollClothPrize(0.0, 0.0, 35.0 / 36 + 1e-9), "glasses_heart");
    // Picks at or past the ends wrap instead of reading outside the pool.
    EXPECT_EQ(core::rollClothPrize(0.0, 0.0, 1.0), "hat_wool");
    EXPECT_FALSE(core::rollClothPrize(0.0, 0.0, -0.01).empty());
    EXPECT_FALSE(core::rollClothPrize(0.0, 0.0, 1e300).empty());
}

TEST(Wool, ItemsAndRolls) {
    EXPECT_STREQ(core::woolItem(0), "angora_wool");
    EXPECT_STREQ(core::woolItem(3), "angora_wool_black");
    // An index past the wool colours gives the plain wool, as 0 does. Rolls 39 and 40 sit on
    // either side of the plain wool's bound.
    EXPECT_STREQ(core::woolItem(7), "angora_wool");
    EXPECT_EQ(core::woolColorOf("angora_wool_honey"), 4);
    EXPECT_EQ(core::woolColorOf("carrot"), -1);
    EXPECT_EQ(core::rollWoolColor(39), 0);
    EXPECT_EQ(core::rollWoolColor(40), 1);
    EXPECT_EQ(core::rollWoolColor(189), 3);
    EXPECT_EQ(core::rollWoolColor(99), 4);
}
