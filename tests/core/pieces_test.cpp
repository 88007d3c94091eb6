// Taking pieces out, packing them back, selling and upgrading them.
#include "core/pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/items.h"
#include "core/rng.h"

namespace {

// These tests exercise the piece functions in core::pieces on a Game whose kitchen holds pieces
// from piece(), placed at 90,140 with an optional level and name. Packing moves a piece into the
// decor counts, with its level in plevel and its name in pname; takePlaced draws them back highest
// level first and newest name first. Selling pays the decor value plus half the cost of the
// upgrades, and upgrading takes the next level's price from coins. The packed and takeOut helpers
// wrap these common call sequences.
core::Placed piece(const std::string& id, int level = 0, const std::string& name = "") {
    core::Placed p;
    p.id = id;
    p.x = 90;
    p.y = 140;
    p.level = level;
    p.name = name;
    return p;
}

// A kitchen with the given pieces and nothing else.
core::Game withKitchen(std::vector<core::Placed> pieces) {
    // A fixed seed makes any roll derived from the game seed repeat between runs.
    core::Game g;
    g.seed = 77;
    g.house["kitchen"] = std::move(pieces);
    return g;
}

// Packs the first piece of the kitchen.
core::Game packed(const core::Placed& p, int64_t now = 1000) {
    core::Game g = withKitchen({p});
    // now decides whether feed paid ahead, such as a cow's time1, comes back as inventory.
    core::packPlaced(g, "kitchen", 0, now);
    return g;
}

core::Placed takeOut(core::Game& g, const std::string& id) {
    core::Placed out;
    // EXPECT rather than ASSERT, so a failed take returns a default Placed and the test carries
    // on.
    EXPECT_TRUE(core::takePlaced(g, id, &out)) << id;
    return out;
}

// Bad indexes and unknown rooms pay nothing and leave coins alone; the last sale brings coins to
// exactly 2000000000, so that total must be reached.
TEST(SellPieces, PlacedPieceWithUpgrades) {
    ASSERT_EQ(core::decorSellValue("fridge"), 55);
    core::Game g = withKitchen({piece("stove"), piece("fridge", 2), piece("plant")});
    g.coins = 10;
    EXPECT_EQ(core::placedSellValue(g.house["kitchen"][1]), 180);  // 55 + (100 + 150) / 2
    EXPECT_EQ(core::sellPlaced(g, "kitchen", 1), 180);
    EXPECT_EQ(g.coins, 190);
    ASSERT_EQ(g.house["kitchen"].size(), 2u);
    EXPECT_EQ(g.house["kitchen"][1].id, "plant");
    EXPECT_EQ(core::countOf(g.decor, "fridge"), 0);  // sold, not packed

    EXPECT_EQ(core::sellPlaced(g, "kitchen", 2), 0);
    EXPECT_EQ(core::sellPlaced(g, "attic", 0), 0);
    EXPECT_EQ(g.coins, 190);
    EXPECT_TRUE(g.house.count("attic"));  // the room gets an empty entry

    g.coins = 1999999990;
    EXPECT_EQ(core::sellPlaced(g, "kitchen", 0), core::decorSellValue("stove"));
    EXPECT_EQ(g.coins, 2000000000);
}

TEST(SellPieces, StoredLevelsGoWithTheLastPieces) {
    core::Game g;
    g.decor["fridge"] = 3;
    g.plevel["fridge"] = {5, 1, 2};
    // The level refunds that follow are 50 for level 1, 125 for level 2 and 500 for level 5, added
    // to each piece's base value.
    const int each = core::decorSellValue("fridge");
    // 3 levels, 3 held, 2 sold: the two lowest levels lose their piece.
    EXPECT_EQ(core::decorSellGain(g, "fridge", 2), 2 * each + 50 + 125);
    EXPECT_EQ(core::decorSellGain(g, "fridge", 1), each + 50);
    EXPECT_EQ(core::decorSellGain(g, "fridge", 9), 3 * each + 50 + 125 + 500);  // clamped to 3
    EXPECT_EQ(core::decorSellGain(g, "fridge", -1), 0);
    // A fridge at auction still counts as owned, so one level fewer goes.
    g.auctionLot.push_back({"fridge", 1, 1});
    EXPECT_EQ(core::decorSellGain(g, "fridge", 2), 2 * each + 50);
    g.auctionLot.push_back({"fridge", 0, 5});  // an item lot does not count
    EXPECT_EQ(core::decorSellGain(g, "fridge", 2), 2 * each + 50);
    EXPECT_EQ(core::decorSellGain(g, "nope", 2), 0);

    // More levels stored than pieces held: selling one pays for one level, none for none.
    core::Game stale;
    stale.decor["fridge"] = 1;
    stale.plevel["fridge"] = {1, 2, 5};
    EXPECT_EQ(core::decorSellGain(stale, "fridge", 1), each + 50);
    EXPECT_EQ(core::decorSellGain(stale, "fridge", 0), 0);
}

// Each case pins one pricing rule named in its comment; an id with '@' and a number is a colour of
// the base id, and colour 5 or an unknown id is worth 0.
TEST(SellPieces, Clothes) {
    const std::pair<const char*, int> cases[] = {
        {"jacket", 22},        // price 45
        {"scarf", 9},          // price 18; the crafted floor is lower
        {"scarf@3", 9},        // a colour costs what its base costs
        {"sunglasses", 10},    // no recipe
        {"crown", 100},        // crown piece, not in the shop
        {"cape_star", 100},    // prize piece
        {"glasses_heart", 15}, // ordinary, not in the shop
        {"sweater_star", 20},  // not in the shop, but its wool is worth more: 5 x 3 + 2 x 1 -> 20
        {"scarf@5", 0},        {"socks", 0},
    };
    for (auto [id, value] : cases) EXPECT_EQ(core::clothSellValue(id), value) << id;
}

// Packing refunds what the piece still holds: feed in a trough or bowl counted by state, with text
// naming the item; an egg once progress reaches goal; hay for a cow fed past now; wool for a
// rabbit past its goal, coloured by its level. A rooster and a stove give nothing, and every
// packed piece goes into decor and leaves the kitchen.
TEST(PackPieces, WhatAPieceGivesBack) {
    struct Case {
        const char* what;
        core::Placed p;
        core::Inventory back;
    };
    core::Placed trough = piece("trough");
    trough.state = 5;
    trough.text = "hay";
    core::Placed emptyTrough = trough;
    emptyTrough.text = "";
    core::Placed bowl = piece("pet_bowl");
    bowl.state = 3;
    core::Placed hen = piece("chicken");
    hen.goal = 300;
    hen.progress = 300;
    core::Placed cow = piece("cow");
    cow.time1 = 1000 + 86400;  // fed until tomorrow
    core::Placed cowFedUntilNow = cow;
    cowFedUntilNow.time1 = 1000;
    core::Placed rabbit = piece("rabbit", 3);
    rabbit.goal = 360;
    rabbit.progress = 400;
    core::Placed rooster = piece("rooster");
    rooster.goal = 1;
    rooster.progress = 1;
    core::Placed stove = piece("stove");
    stove.state = 4;
    stove.text = "hay";
    const Case cases[] = {
        {"trough", trough, {{"hay", 5}}},
        {"trough without feed", emptyTrough, {}},
        {"bowl", bowl, {{"pet_food", 3}}},
        {"hen with an egg", hen, {{"hen_egg", 1}}},
        {"cow fed until tomorrow", cow, {{"hay", 1}}},
        {"cow fed until now", cowFedUntilNow, {}},
        {"black rabbit with wool", rabbit, {{"angora_wool_black", 1}}},
        {"rooster", rooster, {}},
        {"stove", stove, {}},
    };
    for (const Case& c : cases) {
        core::Game g = packed(c.p);
        EXPECT_EQ(g.inv, c.back) << c.what;
        EXPECT_EQ(core::countOf(g.decor, c.p.id), 1) << c.what;
        EXPECT_TRUE(g.house["kitchen"].empty()) << c.what;
    }
    core::Game never = packed(cow, 0);  // no time given: no feed refund
    EXPECT_TRUE(never.inv.empty());
}

// An index past the end or an unknown room changes nothing else, though the lookup leaves an empty
// cellar entry in house.
TEST(PackPieces, OutOfRangeChangesNothing) {
    core::Game g = withKitchen({piece("stove")});
    core::packPlaced(g, "kitchen", 1, 1000);
    core::packPlaced(g, "cellar", 0, 1000);
    EXPECT_EQ(g.house["kitchen"].size(), 1u);
    EXPECT_TRUE(g.decor.empty());
    EXPECT_TRUE(g.house.count("cellar"));
}

// Level 0 is not stored, so the third fridge comes back at 0 from an emptied list. A taken piece
// is placed at 160,100. When nothing of the id is held, takePlaced returns false and leaves the
// output as it was; a null output also fails and keeps the decor count.
TEST(PackPieces, LevelsComeBackHighestFirst) {
    core::Game g = packed(piece("fridge", 3));
    EXPECT_EQ(g.plevel["fridge"], (std::vector<int>{3}));
    EXPECT_EQ(takeOut(g, "fridge").level, 3);
    EXPECT_FALSE(g.plevel.count("fridge"));

    g = withKitchen({piece("fridge", 4), piece("fridge", 1), piece("fridge", 0)});
    for (int i = 0; i < 3; ++i) core::packPlaced(g, "kitchen", 0, 1000);
    EXPECT_EQ(g.plevel["fridge"], (std::vector<int>{1, 4}));  // level 0 is not stored
    const core::Placed first = takeOut(g, "fridge");
    EXPECT_EQ(first.level, 4);
    EXPECT_EQ(first.x, 160);
    EXPECT_EQ(first.y, 100);
    EXPECT_EQ(takeOut(g, "fridge").level, 1);
    EXPECT_EQ(takeOut(g, "fridge").level, 0);
    core::Placed none = piece("stove");
    EXPECT_FALSE(core::takePlaced(g, "fridge", &none));
    EXPECT_EQ(none, piece("stove"));
    g.decor["fridge"] = 1;
    EXPECT_FALSE(core::takePlaced(g, "fridge", nullptr));
    EXPECT_EQ(core::countOf(g.decor, "fridge"), 1);
}

// pname keeps packing order, takePlaced takes from its end and erases the key once it is empty,
// and a piece with no stored name comes back unnamed.
TEST(PackPieces, NamesComeBackNewestFirst) {
    core::Game g = withKitchen({piece("dog", 0, "Rex"), piece("dog", 0, "Bello")});
    core::packPlaced(g, "kitchen", 0, 1000);
    core::packPlaced(g, "kitchen", 0, 1000);
    EXPECT_EQ(g.pname["dog"], (std::vector<std::string>{"Rex", "Bello"}));
    EXPECT_EQ(takeOut(g, "dog").name, "Bello");
    EXPECT_EQ(takeOut(g, "dog").name, "Rex");
    EXPECT_FALSE(g.pname.count("dog"));
    g.decor["dog"] = 1;  // a bought dog has no name
    EXPECT_EQ(takeOut(g, "dog").name, "");
}

// Rabbits keep name and wool colour together as name#colour in pname instead of a level. An
// unnamed rabbit keeps its colour in plevel, even 0. Reading back, 9 is held at 4, an empty or
// negative number gives 0, and text after the 3 is ignored.
TEST(PackPieces, RabbitsKeepTheirWoolColour) {
    core::Game g = packed(piece("rabbit", 2, "Snow"));
    EXPECT_EQ(g.pname["rabbit"], (std::vector<std::string>{"Snow#2"}));
    EXPECT_FALSE(g.plevel.count("rabbit"));
    core::Placed back = takeOut(g, "rabbit");
    EXPECT_EQ(back.name, "Snow");
    EXPECT_EQ(back.level, 2);

    g = packed(piece("rabbit", 0));  // unnamed white-less rabbit: colour 0 is stored too
    EXPECT_EQ(g.plevel["rabbit"], (std::vector<int>{0}));
    EXPECT_EQ(takeOut(g, "rabbit").level, 0);

    for (auto [stored, colour] : {std::pair{"Snow#9", 4}, {"Snow#", 0}, {"Snow#3x", 3}, {"Snow#-2", 0}}) {
        core::Game h;
        h.decor["rabbit"] = 1;
        h.pname["rabbit"] = {stored};
        h.plevel["rabbit"] = {1};  // a name with a colour wins over a stored level
        const core::Placed r = takeOut(h, "rabbit");
        EXPECT_EQ(r.name, "Snow") << stored;
        EXPECT_EQ(r.level, colour) << stored;
    }
}

// h is worked out here from the same seed, count and label that the take is expected to use, and
// its upper 32 bits choose the colour.
TEST(PackPieces, ABoughtRabbitGetsARepeatableColour) {
    core::Game g = withKitchen({piece("rabbit", 1)});
    g.seed = 12345;
    g.decor["rabbit"] = 2;
    const core::Placed r = takeOut(g, "rabbit");
    // One still held and one placed.
    const uint64_t h = core::ruleHash(12345, 2, "rabbit.color");
    EXPECT_EQ(r.level, core::rollWoolColor(static_cast<uint32_t>(h >> 32)));
    EXPECT_TRUE(r.name.empty());
    EXPECT_GE(r.level, 0);
    EXPECT_LE(r.level, 4);
}

// trimPetNames cuts stored lists to the number owned, counting auction lots. The dog has one held
// and one at auction, so its two oldest names remain. The fridge keeps 7 and 9, its two highest
// levels, in stored order. The cat owns none and loses both entries.
TEST(PackPieces, TrimKeepsOldestNamesAndHighestLevels) {
    core::Game g;
    g.decor["dog"] = 1;
    g.auctionLot.push_back({"dog", 1, 1});
    g.pname["dog"] = {"A", "B", "C"};
    g.plevel["fridge"] = {7, 2, 9};
    g.decor["fridge"] = 2;
    g.pname["cat"] = {"Mia"};
    g.plevel["cat"] = {1};
    core::trimPetNames(g);
    EXPECT_EQ(g.pname["dog"], (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(g.plevel["fridge"], (std::vector<int>{7, 9}));
    EXPECT_FALSE(g.pname.count("cat"));
    EXPECT_FALSE(g.plevel.count("cat"));
}

// Each case gives coins before and after one upgrade: fridge 1 to 2 costs 150 and 9 to 10 costs
// 550, freezer 19 to 20 costs 1050, and trough 0 to 1 costs 100. Fridges stop at 10, freezers at
// 20, and a stove never upgrades. Any refused upgrade leaves level and coins unchanged.
TEST(UpgradePieces, PaysForTheNextLevel) {
    struct Case {
        const char* id;
        int level, coins;
        bool done;
        int levelAfter, coinsAfter;
    };
    const Case cases[] = {
        {"fridge", 1, 149, false, 1, 149}, {"fridge", 1, 150, true, 2, 0},     {"fridge", 9, 600, true, 10, 50},
        {"fridge", 10, 9999, false, 10, 9999}, {"freezer", 20, 9999, false, 20, 9999},
        {"freezer", 19, 1050, true, 20, 0}, {"trough", 0, 100, true, 1, 0},    {"stove", 0, 9999, false, 0, 9999},
        {"fridge", -3, 100, true, 1, 0},  // a broken level counts as 0
    };
    for (const Case& c : cases) {
        core::Game g = withKitchen({piece(c.id, c.level)});
        g.coins = c.coins;
        EXPECT_EQ(core::upgradePlaced(g, "kitchen", 0), c.done) << c.id << c.level;
        EXPECT_EQ(g.house["kitchen"][0].level, c.levelAfter) << c.id << c.level;
        EXPECT_EQ(g.coins, c.coinsAfter) << c.id << c.level;
    }
    core::Game g = withKitchen({piece("fridge")});
    g.coins = 1000;
    EXPECT_FALSE(core::upgradePlaced(g, "kitchen", 1));
    // Unlike selling and packing, a failed upgrade in an unknown room adds no empty entry to
    // house.
    EXPECT_FALSE(core::upgradePlaced(g, "attic", 0));
    EXPECT_FALSE(g.house.count("attic"));
    EXPECT_EQ(g.coins, 1000);
}

// Only a care plant whose random is 1 is cleared: tulips at 0.99 stay, a stove at 1 stays, and the
// withered tulips are removed without going back into decor. An unknown room fails but gains an
// empty house entry.
TEST(DeadPlants, OnlyWitheredCarePlantsGo) {
    core::Placed dead = piece("tulips");
    dead.random = 1;
    core::Placed wilting = piece("tulips");
    wilting.random = 0.99;
    core::Placed deadStove = piece("stove");
    deadStove.random = 1;
    core::Game g = withKitchen({wilting, deadStove, dead});
    EXPECT_FALSE(core::clearDeadPlant(g, "kitchen", 0));
    EXPECT_FALSE(core::clearDeadPlant(g, "kitchen", 1));
    EXPECT_FALSE(core::clearDeadPlant(g, "kitchen", 3));
    EXPECT_TRUE(core::clearDeadPlant(g, "kitchen", 2));
    EXPECT_EQ(g.house["kitchen"].size(), 2u);
    EXPECT_TRUE(g.decor.empty());
    EXPECT_FALSE(core::clearDeadPlant(g, "garden", 0));
    EXPECT_TRUE(g.house.count("garden"));
}

}  // namespace
