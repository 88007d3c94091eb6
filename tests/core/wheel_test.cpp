// The lucky wheel: slices, the slice under a position, and the prizes.
#include "core/wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "core/clothes.h"
#include "core/items.h"
#include "core/recipes.h"

namespace {

using core::WheelPrize;
using core::WheelResult;

// A default game with no clothes, recipes or experience, so the prize depends on x alone.
const core::Game kFresh{};

// Results for a spread of x values over [0, 1).
template <typename F>
void forEachX(F f) {
    // 400 midpoints (k + 0.5)/400, running from 0.00125 to 0.99875, so neither 0 nor 1 is ever
    // passed.
    for (int k = 0; k < 400; ++k) f((k + 0.5) / 400.0);
}

TEST(WheelTable, SlicesAroundTheWheel) {
    int n = 0;
    const core::WheelSlice* t = core::wheelTable(&n);
    ASSERT_EQ(n, 8);
    // The five kinds are spread over eight slices. The widths sum to 1, so each width is that
    // slice's chance under a uniform position.
    const WheelPrize kinds[8] = {WheelPrize::Nothing, WheelPrize::Food,  WheelPrize::Cloth,
                                 WheelPrize::Nothing, WheelPrize::Coins, WheelPrize::Food,
                                 WheelPrize::Recipe,  WheelPrize::Nothing};
    const double widths[8] = {0.16, 0.13, 0.13, 0.14, 0.05, 0.12, 0.13, 0.14};
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(t[i].kind, kinds[i]) << i;
        EXPECT_EQ(t[i].width, widths[i]) << i;
        sum += t[i].width;
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(WheelTable, SliceUnderAPosition) {
    struct Case {
        double pos;
        int slice;
    };
    // Slice edges are half-open, so 0.16 already belongs to slice 1. Positions outside [0, 1) wrap
    // by their fraction: 2.5 gives 0.5 in slice 3 and −0.1 gives 0.9 in slice 7. NaN and infinity
    // fall to slice 0.
    const Case cases[] = {
        {0.0, 0},   {0.1599, 0}, {0.16, 1},  {0.2899, 1}, {0.29, 2},    {0.42, 3},
        {0.5599, 3}, {0.56, 4},  {0.6099, 4}, {0.61, 5},  {0.73, 6},    {0.8599, 6},
        {0.86, 7},  {0.9999, 7}, {2.5, 3},   {-0.1, 7},   {-1.0, 0},    {-0.5, 3},
        {17.0, 0},  {-2.95, 0},  // fraction 0.05 after wrapping
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(core::wheelSliceAt(c.pos), c.slice) << c.pos;
}

TEST(WheelTable, SliceCentres) {
    struct Case {
        int index;
        double centre;
    };
    // A centre is the slice start plus half its width: slice 1 spans 0.16 to 0.29, so its centre
    // is 0.225. Indices below 0 give slice 0's centre, and indices above 7 give 1.07.
    const Case cases[] = {{0, 0.08},  {1, 0.225}, {2, 0.355}, {3, 0.49},  {4, 0.585}, {5, 0.67},
                          {6, 0.795}, {7, 0.93},  {-3, 0.08}, {-1, 0.08}, {8, 1.07},  {9, 1.07}};
    for (const Case& c : cases) EXPECT_EQ(core::wheelSliceCenter(c.index), c.centre) << c.index;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(core::wheelSliceAt(core::wheelSliceCenter(i)), i);
}

TEST(WheelTable, ChancesOfTheKinds) {
    int n = 0;
    const core::WheelSlice* t = core::wheelTable(&n);
    constexpr int kSteps = 100000;
    int hits[5] = {};
    // Counts kinds at 100000 evenly spaced positions, using the kind's enum value as the index
    // into five counters.
    for (int k = 0; k < kSteps; ++k) ++hits[static_cast<int>(t[core::wheelSliceAt((k + 0.5) / kSteps)].kind)];
    // The first two shares are summed widths: 0.16 + 0.14 + 0.14 = 0.44 for the three Nothing
    // slices and 0.13 + 0.12 = 0.25 for the two Food slices.
    const double want[5] = {0.44, 0.25, 0.13, 0.13, 0.05};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_NEAR(static_cast<double>(hits[kind]) / kSteps, want[kind], 1e-4) << kind;
}

TEST(WheelWin, NothingAndCoins) {
    // Nothing gives an empty id and no coins. Coins gives a fixed 100 coins and no id.
    EXPECT_EQ(core::wheelWin(kFresh, WheelPrize::Nothing, 0.5), (WheelResult{WheelPrize::Nothing, "", 0}));
    EXPECT_EQ(core::wheelWin(kFresh, WheelPrize::Coins, 0.5), (WheelResult{WheelPrize::Coins, "", 100}));
    // A kind value outside the named prizes yields no id and no coins.
    const WheelResult odd = core::wheelWin(kFresh, static_cast<WheelPrize>(7), 0.5);
    EXPECT_TRUE(odd.id.empty());
    EXPECT_EQ(odd.coins, 0);
}

TEST(WheelWin, FoodIsFillingFoodOrSweet) {
    std::set<std::string> seen;
    forEachX([&](double x) {
        const WheelResult r = core::wheelWin(kFresh, WheelPrize::Food, x);
        EXPECT_EQ(r.kind, WheelPrize::Food);
        EXPECT_EQ(r.coins, 0);
        const core::ItemDef* item = core::findItem(r.id);
        ASSERT_NE(item, nullptr) << r.id;
        EXPECT_TRUE(item->kind == core::KindFood || item->kind == core::KindSweet) << r.id;
        // Every food prize fills at least 10 satiety, and water never comes out.
        EXPECT_GE(item->satiety, 10.0) << r.id;
        seen.insert(r.id);
    });
    EXPECT_GT(seen.size(), 100u);  // 112 candidates
    EXPECT_EQ(seen.count("water"), 0u);
    // x outside [0, 1) is held to the ends of the list.
    struct Case {
        double x;
        const char* id;
    };
    // The ends are reached already at x = 1.0, and NaN falls to the first entry.
    const Case cases[] = {{0.0, "apple"}, {-0.5, "apple"}, {1.0, "chef_menu"}, {7.0, "chef_menu"},
                          {std::numeric_limits<double>::quiet_NaN(), "apple"}};
    for (const Case& c : cases) EXPECT_EQ(core::wheelWin(kFresh, WheelPrize::Food, c.x).id, c.id) << c.x;
}

// A game that owns every non-crown piece except the one given.
core::Game owningAllBut(const std::string& spare) {
    core::Game g;
    int n = 0;
    const core::ClothDef* t = core::clothTable(&n);
    // Pieces whose special is 2 are never given by the wheel, so they and spare are left unowned.
    for (int i = 0; i < n; ++i)
        if (t[i].special != 2 && spare != t[i].id) g.wardrobe[t[i].id] = 1;
    return g;
}

TEST(WheelWin, ClothNeverACrownAndNewPiecesFirst) {
    std::set<std::string> seen;
    forEachX([&](double x) {
        const WheelResult r = core::wheelWin(kFresh, WheelPrize::Cloth, x);
        EXPECT_EQ(r.kind, WheelPrize::Cloth);
        const core::ClothDef* row = core::findCloth(r.id);
        ASSERT_NE(row, nullptr) << r.id;
        EXPECT_NE(row->special, 2) << r.id;
        // Prizes are plain ids; the '@' colour variants never come out.
        EXPECT_EQ(r.id.find('@'), std::string::npos);
        seen.insert(r.id);
    });
    // Over the 400 samples, 29 distinct pieces appear, which are all the wheel can give.
    EXPECT_EQ(seen.size(), 29u);
    EXPECT_EQ(seen.count("crown"), 0u);

    const core::Game oneLeft = owningAllBut("raincoat");
    // With raincoat the only piece not yet owned, every x yields it.
    forEachX([&](double x) { EXPECT_EQ(core::wheelWin(oneLeft, WheelPrize::Cloth, x).id, "raincoat"); });
}

TEST(WheelWin, ClothOwnedInAnyColourOrWornIsNotNew) {
    struct Case {
        const char* name;
        void (*prepare)(core::Game&);
    };
    const Case cases[] = {
        {"plain", [](core::Game& g) { g.wardrobe["scarf"] = 1; }},
        {"colour", [](core::Game& g) { g.wardrobe["scarf@3"] = 2; }},
        {"worn", [](core::Game& g) { g.pet.wear[static_cast<int>(core::Slot::Neck)] = "scarf"; }},
        {"worn colour", [](core::Game& g) { g.pet.wear[static_cast<int>(core::Slot::Neck)] = "scarf@4"; }},
    };
    for (const Case& c : cases) {
        core::Game g = owningAllBut("scarf");
        c.prepare(g);
        // Nothing is new any more: any non-crown piece may come again.
        std::set<std::string> seen;
        forEachX([&](double x) { seen.insert(core::wheelWin(g, WheelPrize::Cloth, x).id); });
        EXPECT_EQ(seen.size(), 29u) << c.name;
        // With nothing new left, x = 0 picks the first piece of the full list.
        EXPECT_EQ(core::wheelWin(g, WheelPrize::Cloth, 0.0).id, "hat_wool") << c.name;
    }
    // Wearing a piece whose id only begins with the same letters does not count.
    core::Game g = owningAllBut("scarf");
    g.pet.wear[static_cast<int>(core::Slot::Neck)] = "scarf_rainbow";
    // scarf_rainbow is not scarf, so scarf stays the one new piece and wins.
    EXPECT_EQ(core::wheelWin(g, WheelPrize::Cloth, 0.5).id, "scarf");
}

TEST(WheelWin, RecipeIsANewDishFromPlainGoods) {
    std::set<std::string> seen;
    forEachX([&](double x) {
        const WheelResult r = core::wheelWin(kFresh, WheelPrize::Recipe, x);
        EXPECT_EQ(r.kind, WheelPrize::Recipe);
        const core::Recipe* recipe = core::findRecipe(r.id);
        ASSERT_NE(recipe, nullptr) << r.id;
        // Only dishes above level 1 are offered, and none of their ingredients is itself a recipe
        // product.
        EXPECT_GT(recipe->level, 1) << r.id;
        for (const auto& [item, units] : recipe->ingredients) EXPECT_EQ(core::findRecipe(item), nullptr) << r.id;
        seen.insert(r.id);
    });
    EXPECT_EQ(seen.count("jam_bread"), 0u);  // made with bread
    EXPECT_EQ(seen.count("royal_banquet"), 0u);
    EXPECT_EQ(core::wheelWin(kFresh, WheelPrize::Recipe, 0.0).id, "mash");  // first of 73
    EXPECT_EQ(core::wheelWin(kFresh, WheelPrize::Recipe, 1.0).id, "festival_cake");

    // Cook level 3: level-3 dishes are known and never offered.
    core::Game cook;
    // 60 experience is level 3, so dishes up to level 3 count as known and the first one offered
    // is stew.
    cook.cookXp = 60;
    EXPECT_EQ(core::wheelWin(cook, WheelPrize::Recipe, 0.0).id, "stew");
    forEachX([&](double x) {
        const std::string id = core::wheelWin(cook, WheelPrize::Recipe, x).id;
        EXPECT_GT(core::findRecipe(id)->level, 3) << id;
    });

    // Learned dishes are skipped too.
    core::Game learned;
    for (const core::Recipe& r : core::recipes())
        if (std::string(r.product) != "cheese") learned.recipe.insert(r.product);
    forEachX([&](double x) { EXPECT_EQ(core::wheelWin(learned, WheelPrize::Recipe, x).id, "cheese"); });
}

TEST(WheelWin, RecipeWithNoneLeftWinsFood) {
    core::Game master;
    master.cookXp = 97020;  // level 99
    core::Game learned;
    for (const core::Recipe& r : core::recipes()) learned.recipe.insert(r.product);
    // When every dish is known by level or by the learned list, the prize turns into food, namely
    // the food a fresh game wins at the same x.
    for (const core::Game* g : {&master, &learned}) {
        const WheelResult r = core::wheelWin(*g, WheelPrize::Recipe, 0.3);
        EXPECT_EQ(r.kind, WheelPrize::Food);
        EXPECT_EQ(r.id, core::wheelWin(kFresh, WheelPrize::Food, 0.3).id);
        EXPECT_EQ(r.coins, 0);
    }
}

TEST(WheelWin, ReadsTheGameOnlyAndRepeats) {
    core::Game g;
    g.wardrobe["scarf@2"] = 1;
    g.cookXp = 200;
    // A copy kept to prove afterwards that wheelWin left the game unchanged.
    const core::Game before = g;
    for (WheelPrize p : {WheelPrize::Nothing, WheelPrize::Food, WheelPrize::Cloth, WheelPrize::Recipe,
                         WheelPrize::Coins}) {
        const WheelResult a = core::wheelWin(g, p, 0.37);
        const WheelResult b = core::wheelWin(g, p, 0.37);
        EXPECT_EQ(a, b);
    }
    EXPECT_EQ(g, before);
}

}  // namespace
