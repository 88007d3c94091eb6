// The livestock table, animals' states, herds, selling and troughs.
#include "core/livestock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decor.h"
#include "core/game.h"

namespace {

// kNow / 60 is therefore exact, so birth minutes stored in state line up with it.
constexpr int64_t kNow = 1800000000;  // a whole minute

// A time1 an hour past kNow keeps the animal fed at kNow, since hunger starts at time1 itself.
core::Placed animal(const std::string& id, const std::string& name = "") {
    core::Placed p;
    p.id = id;
    p.name = name;
    p.time1 = kNow + 3600;  // fed
    return p;
}

// A trough keeps its unit count in state, its feed id in text and its size in level: level 0 holds
// 24 units, level 2 holds 48.
core::Placed trough(int units, const std::string& feed, int level = 0) {
    core::Placed p;
    p.id = "trough";
    p.state = units;
    p.text = feed;
    p.level = level;
    return p;
}

// Shows each piece by its name if it has one, else by its id, so tests can tell named animals
// apart.
std::vector<std::string> idsAndNames(const std::vector<core::Placed>& pieces) {
    std::vector<std::string> out;
    for (const core::Placed& p : pieces) out.push_back(p.name.empty() ? p.id : p.name);
    return out;
}

}  // namespace

// The table has nine rows; rooster, billy_goat and pony_black have no product and zero minutes.
// findLivestock matches case exactly, and isLivestock rejects the trough and the dog.
TEST(LivestockTable, CountsAndRows) {
    int n = 0;
    const core::LivestockDef* t = core::livestockTable(&n);
    ASSERT_EQ(n, 9);
    struct Row {
        int i;
        const char* id;
        const char* product;
        int productMinutes, breedMinutes;
        const char* feed0;
        const char* feed2;
    };
    for (const Row& r : {Row{0, "chicken", "hen_egg", 300, 720, "grain", "corn"},
                         Row{1, "cow", "milk", 240, 2160, "hay", "lettuce"},
                         Row{2, "pig", "truffle", 480, 1440, "grain", "pumpkin"},
                         Row{3, "rabbit", "angora_wool", 360, 1800, "hay", "lettuce"},
                         Row{4, "goat", "goat_milk", 300, 2160, "hay", "cabbage"},
                         Row{5, "rooster", "", 0, 0, "grain", "corn"},
                         Row{6, "billy_goat", "", 0, 0, "hay", "cabbage"},
                         Row{8, "pony_black", "", 0, 0, "hay", "apple"}}) {
        SCOPED_TRACE(r.id);
        EXPECT_STREQ(t[r.i].id, r.id);
        EXPECT_STREQ(t[r.i].product, r.product);
        EXPECT_EQ(t[r.i].productMinutes, r.productMinutes);
        EXPECT_EQ(t[r.i].breedMinutes, r.breedMinutes);
        EXPECT_STREQ(t[r.i].feeds[0], r.feed0);
        EXPECT_STREQ(t[r.i].feeds[2], r.feed2);
        EXPECT_EQ(core::findLivestock(r.id), &t[r.i]);
    }
    EXPECT_STREQ(t[7].feeds[1], "carrot");
    EXPECT_EQ(core::findLivestock("Cow"), nullptr);
    EXPECT_FALSE(core::isLivestock("trough"));
    EXPECT_FALSE(core::isLivestock("dog"));
    EXPECT_TRUE(core::isLivestock("pony_blonde"));
}

TEST(Livestock, SmallRules) {
    // roostersNeeded rounds hens / 4 up and gives 0 for no hens or a negative count: 5 hens need
    // 2, 9 need 3.
    for (auto [hens, roosters] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}})
        EXPECT_EQ(core::roostersNeeded(hens), roosters) << hens;
    // Each dirt spot takes 0.15 off, for up to three spots, and four or more give 0: two spots
    // leave 0.7.
    for (auto [spots, f] : {std::pair{0, 1.0}, {1, 0.85}, {2, 0.7}, {3, 0.55}, {4, 0.0}, {6, 0.0}})
        EXPECT_DOUBLE_EQ(core::barnDirtFactor(spots), f) << spots;

    // animalReady needs a goal to be set and progress at or above it, so a fresh animal with no
    // goal is not ready.
    core::Placed cow = animal("cow");
    EXPECT_FALSE(core::animalReady(cow));  // no goal yet
    cow.goal = 240;
    cow.progress = 239.9;
    EXPECT_FALSE(core::animalReady(cow));
    cow.progress = 240;
    EXPECT_TRUE(core::animalReady(cow));
    cow.time1 = 100;
    // Hunger starts at time1 itself: at 99 the cow is still fed, at 100 it is hungry.
    EXPECT_FALSE(core::animalHungry(cow, 99));
    EXPECT_TRUE(core::animalHungry(cow, 100));

    core::Placed rabbit = animal("rabbit");
    rabbit.level = 2;
    // The piece's level picks the product variant: a level-2 rabbit gives angora_wool_brown, while
    // a pig keeps the plain product id.
    EXPECT_EQ(core::productOf(rabbit, *core::findLivestock("rabbit")), "angora_wool_brown");
    EXPECT_EQ(core::productOf(animal("rooster"), *core::findLivestock("rooster")), "");
    EXPECT_EQ(core::productOf(animal("pig"), *core::findLivestock("pig")), "truffle");
}

TEST(Livestock, YoungForThreeDaysAfterBirth) {
    const int64_t m = kNow / 60;
    core::Placed hen = animal("chicken");
    EXPECT_FALSE(core::animalYoung(hen, kNow));  // placed, not born here
    // state holds the birth minute, so the age is kNow / 60 - state; only ages 0..4319 count as
    // young, so 4320 and a birth a minute in the future do not.
    for (auto [age, young] : {std::pair{0, true}, {4319, true}, {4320, false}, {-1, false}}) {
        hen.state = static_cast<int>(m - age);
        EXPECT_EQ(core::animalYoung(hen, kNow), young) << age;
    }
}

// One rooster serves four hens, taken in list order among fed, grown hens: hungry hen 2 is
// skipped, so hens 0, 1, 3 and 4 lay while 5 and 6 miss out. A non-hen or an index past the end
// gives false.
TEST(Livestock, OneRoosterLetsFourFedGrownHensLay) {
    std::vector<core::Placed> barn;
    for (int i = 0; i < 7; ++i) barn.push_back(animal("chicken"));
    barn[2].time1 = kNow;  // hungry: takes no share
    barn.push_back(animal("rooster"));
    const bool lays[] = {true, true, false, true, true, false, false};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(core::henLays(barn, i, kNow), lays[i]) << i;
    EXPECT_FALSE(core::henLays(barn, 7, kNow));   // the rooster
    EXPECT_FALSE(core::henLays(barn, 99, kNow));  // no such piece

    // With hen 0 young, the four shares pass to hens 1, 3, 4 and 5.
    barn[0].state = static_cast<int>(kNow / 60 - 10);  // a young hen neither lays nor takes a share
    EXPECT_FALSE(core::henLays(barn, 0, kNow));
    EXPECT_TRUE(core::henLays(barn, 5, kNow));
    // With its only rooster young, no hen in the barn lays.
    barn.back().state = static_cast<int>(kNow / 60 - 10);  // a young rooster serves nobody
    EXPECT_FALSE(core::henLays(barn, 1, kNow));
}

// For roosters herdKeep is roostersNeeded of the room's hens, so 9 hens keep 3; a billy goat is
// kept only where goats live, and a cow in an unknown room gets 2.
TEST(Herds, KeepAndThinnable) {
    core::Game g;
    auto& hens = g.house["barn_hens"];
    for (int i = 0; i < 9; ++i) hens.push_back(animal("chicken"));
    EXPECT_EQ(core::herdKeep(g, "barn_hens", "rooster"), 3);
    EXPECT_EQ(core::herdKeep(g, "barn_cows", "rooster"), 0);  // no list
    g.house["barn_goats"].push_back(animal("goat"));
    EXPECT_EQ(core::herdKeep(g, "barn_goats", "billy_goat"), 1);
    EXPECT_EQ(core::herdKeep(g, "barn_hens", "billy_goat"), 0);
    EXPECT_EQ(core::herdKeep(g, "nowhere", "cow"), 2);
    EXPECT_EQ(core::herdSize(g, "barn_hens", "chicken"), 9);
    EXPECT_EQ(core::herdSize(g, "nowhere", "chicken"), 0);

    auto& cows = g.house["barn_cows"];
    // Two of the five cows are unnamed, so the count is min(2, 5 - keep): keep 2 gives 2, keep 4
    // gives 1, keep 5 gives 0, and keep 0 or -1 stay at 2.
    for (const char* name : {"", "Berta", "", "Lotte", "Mia"}) cows.push_back(animal("cow", name));
    for (auto [keep, n] : {std::pair{2, 2}, {4, 1}, {5, 0}, {0, 2}, {-1, 2}})
        EXPECT_EQ(core::herdThinnable(g, "barn_cows", "cow", keep), n) << keep;
    EXPECT_EQ(core::herdThinnable(g, "nowhere", "cow", 0), 0);
}

// thinHerd sells unnamed animals from the end of the list, so the earliest placed survive; named
// cows and the trough inserted at index 1 stay. The coins are added to g.coins and also returned,
// and sold gets the count.
TEST(Herds, ThinHerdSellsTheLastPlacedUnnamed) {
    const int price = core::decorSellValue("cow");
    ASSERT_GT(price, 0);
    struct Case {
        std::vector<std::string> names;  // empty = unnamed; A..E by position
        int keep;
        std::vector<std::string> left;
    };
    // Keep 5 with only two cows sells nothing, while keep 0 sells every unnamed cow and leaves D
    // and E.
    for (const Case& c : {Case{{"", "", "", "", ""}, 2, {"cow", "cow"}},
                          Case{{"", "", "", "D", "E"}, 3, {"cow", "D", "E"}},
                          Case{{"", "", "", "D", "E"}, 0, {"D", "E"}},
                          Case{{"", ""}, 5, {"cow", "cow"}}}) {
        core::Game g;
        g.coins = 10;
        auto& cows = g.house["barn_cows"];
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            cows.push_back(animal("cow", c.names[i]));
            cows.back().x = static_cast<int>(i);  // A = 0, B = 1, ...
        }
        cows.insert(cows.begin() + 1, trough(3, "hay"));
        int sold = -1;
        const int coins = core::thinHerd(g, "barn_cows", "cow", c.keep, &sold);
        // gone is the drop in the cow count, for example 5 - 3 = 2 in the second case.
        const int gone = static_cast<int>(c.names.size() - c.left.size());
        EXPECT_EQ(sold, gone);
        EXPECT_EQ(coins, gone * price);
        EXPECT_EQ(g.coins, 10 + gone * price);
        std::vector<std::string> left;
        for (const core::Placed& p : cows)
            if (p.id == "cow") left.push_back(p.name.empty() ? "cow" : p.name);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(core::herdSize(g, "barn_cows", "trough"), 1);
    }
    // Keep 3 with D and E named keeps A: B and C go.
    core::Game g;
    for (const char* n : {"", "", "", "D", "E"}) g.house["barn_cows"].push_back(animal("cow", n));
    for (int i = 0; i < 5; ++i) g.house["barn_cows"][i].x = i;
    // A null pointer for the sold count is accepted.
    core::thinHerd(g, "barn_cows", "cow", 3, nullptr);
    ASSERT_EQ(g.house["barn_cows"].size(), 3u);
    EXPECT_EQ(g.house["barn_cows"][0].x, 0);

    core::Game empty;
    int sold = -1;
    // With no barn_cows list nothing is sold: 0 coins, and sold is set to 0.
    EXPECT_EQ(core::thinHerd(empty, "barn_cows", "cow", 0, &sold), 0);
    EXPECT_EQ(sold, 0);
}

TEST(Herds, SurplusOverTheHouse) {
    core::Game g;
    for (int i = 0; i < 4; ++i) g.house["barn_cows"].push_back(animal("cow"));
    g.house["barn_cows"][3].x = 77;  // the last placed
    for (int i = 0; i < 3; ++i) g.house["barn_goats"].push_back(animal("cow", i == 0 ? "Named" : ""));
    g.house["barn_goats"].push_back(animal("goat"));
    // barn_cows: 4 unnamed - keep 2 = 2; barn_goats: min(2 unnamed, 3 - 2) = 1.
    EXPECT_EQ(core::surplusAnimals(g, "cow"), 3);
    EXPECT_EQ(core::surplusAnimals(g, "goat"), 0);
    EXPECT_EQ(core::surplusAnimals(g, "trough"), 0);

    const int price = core::decorSellValue("cow");
    int sold = -1;
    // Selling one takes it from barn_cows, and the last placed cow, the one at x 77, is the one
    // that goes.
    EXPECT_EQ(core::sellSurplus(g, "cow", 1, &sold), price);
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(g.coins, price);
    ASSERT_EQ(g.house["barn_cows"].size(), 3u);
    for (const core::Placed& p : g.house["barn_cows"]) EXPECT_NE(p.x, 77);
    EXPECT_EQ(g.house["barn_goats"].size(), 4u);

    // Only two are surplus now, one in each barn, so asking for ten sells two; in barn_goats the
    // last unnamed cow goes and Named stays.
    EXPECT_EQ(core::sellSurplus(g, "cow", 10, &sold), 2 * price);
    EXPECT_EQ(sold, 2);
    EXPECT_EQ(idsAndNames(g.house["barn_goats"]), (std::vector<std::string>{"Named", "cow", "goat"}));
    EXPECT_EQ(core::surplusAnimals(g, "cow"), 0);

    // A non-animal id or a count of 0 sells nothing and still writes 0 to sold.
    EXPECT_EQ(core::sellSurplus(g, "trough", 5, &sold), 0);
    EXPECT_EQ(sold, 0);
    EXPECT_EQ(core::sellSurplus(g, "cow", 0, &sold), 0);
    EXPECT_EQ(sold, 0);
}

// Five hens need two roosters, so two of the four are surplus and a request for 99 stops at two.
TEST(Herds, SellSurplusKeepsTheRoostersTheHensNeed) {
    core::Game g;
    auto& barn = g.house["barn_hens"];
    for (int i = 0; i < 5; ++i) barn.push_back(animal("chicken"));
    for (int i = 0; i < 4; ++i) barn.push_back(animal("rooster"));
    EXPECT_EQ(core::surplusAnimals(g, "rooster"), 2);
    int sold = 0;
    core::sellSurplus(g, "rooster", 99, &sold);
    EXPECT_EQ(sold, 2);
    EXPECT_EQ(core::herdSize(g, "barn_hens", "rooster"), 2);
}

// troughFeeds lists each animal's feeds in list order, drops repeats and skips non-animals; a room
// without a list gives none. The chicken and rooster together yield only three ids.
TEST(Troughs, FeedsOfARoom) {
    core::Game g;
    EXPECT_TRUE(core::troughFeeds(g, "barn_hens").empty());
    g.house["barn_hens"] = {animal("chicken"), trough(0, ""), animal("rooster")};
    EXPECT_EQ(core::troughFeeds(g, "barn_hens"), (std::vector<std::string>{"grain", "wheat", "corn"}));
    g.house["barn_goats"] = {animal("goat"), animal("cow"), animal("pig")};
    EXPECT_EQ(core::troughFeeds(g, "barn_goats"),
              (std::vector<std::string>{"hay", "grain", "cabbage", "wheat", "lettuce", "potato", "pumpkin"}));
}

TEST(Troughs, FillSwapsAWrongOrMissingFeed) {
    struct Case {
        const char* what;
        int units;
        const char* feed;
        core::Inventory inv;
        int result, returned;
        const char* returnedItem;
        int unitsAfter;
        const char* feedAfter;
    };
    // Each row gives the trough's units and feed and the owned stock, then the units added, the
    // units returned, the returned item and the trough after. A feed that no animal in the room
    // eats, or one with no stock, goes back only when another owned feed can replace it; a zero
    // count does not count as owned.
    const Case cases[] = {
        {"wrong feed goes back, hay fills up", 10, "grain", {{"hay", 50}}, 24, 10, "grain", 24, "hay"},
        {"right feed out of stock, switch to wheat", 5, "hay", {{"wheat", 30}}, 24, 5, "hay", 24, "wheat"},
        {"nothing owned: nothing changes", 5, "hay", {}, 0, 0, "", 5, "hay"},
        {"full trough of a right feed", 24, "hay", {{"hay", 9}}, 0, 0, "", 24, "hay"},
        {"one short takes one", 23, "hay", {{"hay", 9}}, 1, 0, "", 24, "hay"},
        {"tops up with what is left", 20, "hay", {{"hay", 2}}, 2, 0, "", 22, "hay"},
        {"empty trough, first owned feed", 0, "", {{"lettuce", 3}, {"wheat", 0}}, 3, 0, "", 3, "lettuce"},
        {"empty trough, nothing owned", 0, "", {{"grain", 3}}, 0, 0, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Game g;
        g.inv = c.inv;
        g.house["barn_cows"] = {animal("cow"), trough(c.units, c.feed)};
        core::Placed& t = g.house["barn_cows"][1];
        // The presets show that fillTrough writes both outputs every time, with an empty item when
        // nothing goes back.
        int returned = -1;
        std::string item = "x";
        EXPECT_EQ(core::fillTrough(g, "barn_cows", t, &returned, &item), c.result);
        EXPECT_EQ(returned, c.returned);
        EXPECT_EQ(item, c.returnedItem);
        EXPECT_EQ(t.state, c.unitsAfter);
        EXPECT_EQ(t.text, c.feedAfter);
        if (c.returned > 0) {
            EXPECT_GE(core::countOf(g.inv, c.returnedItem), c.returned);
        }
    }
}

TEST(Troughs, FillKeepsCountsAndRefusesOtherPieces) {
    core::Game g;
    g.inv = {{"hay", 100}, {"grain", 1}};
    g.house["barn_cows"] = {animal("cow"), trough(10, "grain", 2)};
    core::Placed& t = g.house["barn_cows"][1];
    // 10 grain go back (1 + 10 = 11), and the level-2 trough takes 48 hay, leaving 100 - 48 = 52.
    EXPECT_EQ(core::fillTrough(g, "barn_cows", t, nullptr, nullptr), 48);  // level 2 holds 48
    EXPECT_EQ(core::countOf(g.inv, "grain"), 11);
    EXPECT_EQ(core::countOf(g.inv, "hay"), 52);

    core::Placed& cow = g.house["barn_cows"][0];
    int returned = -1;
    // A piece that is not a trough adds nothing and reports 0 returned; a trough in a room with no
    // list adds nothing either.
    EXPECT_EQ(core::fillTrough(g, "barn_cows", cow, &returned, nullptr), 0);
    EXPECT_EQ(returned, 0);
    core::Placed loose = trough(0, "");
    EXPECT_EQ(core::fillTrough(g, "nowhere", loose, nullptr, nullptr), 0);

    // No animal eats anything in the room: the feed goes back, nothing comes in.
    g.house["barn_pigs"] = {trough(4, "hay")};
    EXPECT_EQ(core::fillTrough(g, "barn_pigs", g.house["barn_pigs"][0], &returned, nullptr), 0);
    // The 4 hay units return to the inventory, raising the stock from 52 to 56.
    EXPECT_EQ(returned, 4);
    EXPECT_EQ(g.house["barn_pigs"][0].state, 0);
    EXPECT_EQ(core::countOf(g.inv, "hay"), 56);
}
