// The cooking catalogue and whether a dish may be cooked.
#include "core/recipes.h"

#include "core/clothes.h"
#include "core/decor.h"
#include "core/items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Recipes, CountAndSampleRows) {
    // The cooking table has 107 rows with distinct products and one to four ingredients each; the
    // sampled rows pin index, level, yield and first ingredient.
    const std::vector<core::Recipe>& t = core::recipes();
    ASSERT_EQ(t.size(), 107u);
    struct Row {
        size_t i;
        const char* product;
        int level, count;
        size_t ingredients;
        const char* first;
        int firstUnits;
    };
    const Row rows[] = {
        {0, "carrot_soup", 1, 1, 2, "carrot", 2},    {3, "bread", 3, 2, 2, "wheat", 2},
        {10, "feast", 10, 1, 4, "pumpkin", 1},       {22, "cheese", 4, 2, 1, "milk", 3},
        {63, "royal_banquet", 99, 1, 4, "feast", 1}, {106, "chef_menu", 95, 1, 4, "truffle_gratin", 1},
    };
    for (const Row& r : rows) {
        const core::Recipe& x = t[r.i];
        EXPECT_STREQ(x.product, r.product);
        EXPECT_EQ(x.level, r.level) << r.product;
        EXPECT_EQ(x.count, r.count) << r.product;
        ASSERT_EQ(x.ingredients.size(), r.ingredients) << r.product;
        EXPECT_STREQ(x.ingredients[0].first, r.first) << r.product;
        EXPECT_EQ(x.ingredients[0].second, r.firstUnits) << r.product;
    }
    std::set<std::string> ids;
    for (const core::Recipe& r : t) {
        ids.insert(r.product);
        EXPECT_GE(r.ingredients.size(), 1u) << r.product;
        EXPECT_LE(r.ingredients.size(), 4u) << r.product;
    }
    EXPECT_EQ(ids.size(), 107u);
}

TEST(Recipes, FindByDish) {
    // Lookup is by exact product id: a prefix, an empty id or a loom product all give nullptr.
    const core::Recipe* bread = core::findRecipe("bread");
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(bread->level, 3);
    EXPECT_EQ(bread->count, 2);
    EXPECT_EQ(core::findRecipe("scarf"), nullptr);
    EXPECT_EQ(core::findRecipe("brea"), nullptr);
    EXPECT_EQ(core::findRecipe(""), nullptr);
}

TEST(Recipes, KnownByLevelOrLearned) {
    const core::Recipe& bread = *core::findRecipe("bread");  // level 3
    struct Case {
        int cookXp;
        bool known;
    };
    // Bread needs level 3, reached at 60 cooking xp; negative xp counts as below it.
    const Case cases[] = {{-5, false}, {0, false}, {59, false}, {60, true}, {1000000, true}};
    for (const Case& c : cases) {
        core::Game g;
        g.cookXp = c.cookXp;
        EXPECT_EQ(core::recipeKnown(g, bread), c.known) << c.cookXp;
    }
    core::Game g;
    g.cookXp = 200;  // level 5
    const core::Recipe& banquet = *core::findRecipe("royal_banquet");
    // Level 5 is far below the banquet's 99, yet listing it in g.recipe makes it known regardless
    // of level.
    EXPECT_FALSE(core::recipeKnown(g, banquet));
    g.recipe.insert("royal_banquet");
    EXPECT_TRUE(core::recipeKnown(g, banquet));
    g.cookXp = 97019;  // level 98
    g.recipe.clear();
    EXPECT_FALSE(core::recipeKnown(g, banquet));
    // 97020 xp reaches level 99, so with the learned set cleared the level alone opens the
    // banquet.
    g.cookXp = 97020;
    EXPECT_TRUE(core::recipeKnown(g, banquet));
}

}  // namespace

namespace {

// An expected row: its index, product, level and full ingredient list; expectRows also requires a
// yield of 1.
struct Sample {
    size_t i;
    const char* product;
    int level;
    std::vector<std::pair<std::string, int>> ingredients;
};

// Compares each sample with the row at its index, copying ingredient names into std::string so the
// lists compare by content rather than by pointer.
void expectRows(const std::vector<core::Recipe>& table, std::initializer_list<Sample> rows) {
    for (const Sample& s : rows) {
        ASSERT_LT(s.i, table.size()) << s.product;
        const core::Recipe& r = table[s.i];
        EXPECT_STREQ(r.product, s.product) << s.i;
        EXPECT_EQ(r.level, s.level) << s.product;
        EXPECT_EQ(r.count, 1) << s.product;
        std::vector<std::pair<std::string, int>> got;
        for (const auto& [item, units] : r.ingredients) got.emplace_back(item, units);
        EXPECT_EQ(got, s.ingredients) << s.product;
    }
}

TEST(Recipes, LoomCatalogueWithWoolColours) {
    const std::vector<core::Recipe>& t = core::tailorRecipes();
    // 68 loom rows begin with scarf and its variants @1 to @4, then hat_wool; 40 rows carry an @
    // variant and every product must be a known cloth.
    ASSERT_EQ(t.size(), 68u);
    const char* start[] = {"scarf", "scarf@1", "scarf@2", "scarf@3", "scarf@4", "hat_wool", "hat_wool@1"};
    for (size_t i = 0; i < std::size(start); ++i) EXPECT_STREQ(t[i].product, start[i]) << i;
    expectRows(t, {
                      {3, "scarf@3", 1, {{"angora_wool_black", 2}}},
                      {14, "slippers@4", 3, {{"angora_wool_honey", 3}}},
                      {15, "nightcap", 4, {{"angora_wool", 2}, {"blueberry", 1}}},
                      {44, "scarf_rainbow", 15, {{"angora_wool", 3}, {"rose", 1}, {"blueberry", 1}, {"sunflower_seeds", 1}}},
                      {67, "crown", 99, {{"angora_wool", 6}, {"sunflower_seeds", 3}, {"rose", 2}}},
                  });
    int variants = 0;
    for (const core::Recipe& r : t) {
        EXPECT_NE(core::findCloth(r.product), nullptr) << r.product;
        if (std::string(r.product).find('@') != std::string::npos) ++variants;
    }
    EXPECT_EQ(variants, 40);
}

TEST(Recipes, WorkbenchCatalogue) {
    const std::vector<core::Recipe>& t = core::carpentryRecipes();
    // 37 workbench rows, each of whose products must be a known decor piece.
    ASSERT_EQ(t.size(), 37u);
    expectRows(t, {
                      {0, "fence", 1, {{"log_spruce", 2}}},
                      {3, "picture", 3, {{"log_maple", 2}}},
                      {16, "rockinghorse", 20, {{"log_maple", 3}, {"log_oak", 3}, {"angora_wool", 1}}},
                      {35, "loom", 90, {{"log_maple", 14}, {"log_birch", 12}, {"log_oak", 10}}},
                      {36, "bed_double", 99, {{"log_oak", 14}, {"log_maple", 12}, {"log_birch", 10}, {"angora_wool", 6}}},
                  });
    for (const core::Recipe& r : t) EXPECT_NE(core::findDecor(r.product), nullptr) << r.product;
}

TEST(Recipes, EveryIngredientAndDishIsAnItem) {
    // In all three tables every ingredient must be a known item, used in positive units and at
    // most once per row; only the cooking products themselves must also be items.
    for (const auto* table : {&core::recipes(), &core::tailorRecipes(), &core::carpentryRecipes()})
        for (const core::Recipe& r : *table) {
            std::set<std::string> seen;
            for (const auto& [item, units] : r.ingredients) {
                EXPECT_NE(core::findItem(item), nullptr) << r.product << ": " << item;
                EXPECT_GT(units, 0) << r.product;
                EXPECT_TRUE(seen.insert(item).second) << r.product << " uses " << item << " twice";
            }
        }
    for (const core::Recipe& r : core::recipes()) EXPECT_NE(core::findItem(r.product), nullptr) << r.product;
}

TEST(Recipes, FindLoomRows) {
    // A variant id resolves to its own row; nightcap has no @1 and scarf's variants stop at @4,
    // with no @0.
    const core::Recipe* black = core::findTailorRecipe("scarf@3");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->level, 1);
    EXPECT_STREQ(black->ingredients.at(0).first, "angora_wool_black");
    EXPECT_EQ(black->ingredients.at(0).second, 2);
    for (const char* id : {"nightcap@1", "scarf@5", "scarf@0", "bread", ""})
        EXPECT_EQ(core::findTailorRecipe(id), nullptr) << id;
    // Rows stay where they are: a second lookup gives the same row.
    EXPECT_EQ(core::findTailorRecipe("crown"), core::findTailorRecipe("crown"));
}

TEST(Recipes, LoomAndWorkbenchOpenByLevelOnly) {
    const core::Recipe& crown = *core::findTailorRecipe("crown");
    // bed_double is the workbench's last row.
    const core::Recipe& bed = core::carpentryRecipes().back();
    core::Game g;
    g.recipe.insert("crown");
    g.recipe.insert("bed_double");
    g.tailorXp = 97019;  // level 98
    g.carpentryXp = 97019;
    // Learned entries in g.recipe do not open loom or workbench rows; at 97019 xp (level 98) both
    // level-99 rows stay closed.
    EXPECT_FALSE(core::tailorKnown(g, crown));
    EXPECT_FALSE(core::carpentryKnown(g, bed));
    g.tailorXp = 97020;
    EXPECT_TRUE(core::tailorKnown(g, crown));
    EXPECT_FALSE(core::carpentryKnown(g, bed));  // each station has its own skill
    g.carpentryXp = 97020;
    EXPECT_TRUE(core::carpentryKnown(g, bed));
}

TEST(Recipes, IngredientsAtHand) {
    const core::Recipe& feast = *core::findRecipe("feast");  // 1 pumpkin, 2 potato, 2 carrot, 1 fish
    core::Game g;
    g.inv = {{"pumpkin", 1}, {"potato", 2}, {"carrot", 2}, {"fish", 1}};
    // The feast is met exactly; one unit short of any ingredient, or the fish removed outright,
    // fails.
    EXPECT_TRUE(core::hasIngredients(g, feast));
    for (const char* item : {"pumpkin", "potato", "carrot", "fish"}) {
        core::Game short1 = g;
        short1.inv[item] -= 1;
        EXPECT_FALSE(core::hasIngredients(short1, feast)) << item;
    }
    g.inv.erase("fish");
    EXPECT_FALSE(core::hasIngredients(g, feast));
}

TEST(Recipes, CraftedSaleFloor) {
    // feast: ingredients worth 13 make 1 -> 13 + 13 / 5 = 15.
    // fruit_punch: worth 6 make 2 -> markup 2, (6 + 2) / 2 = 4.
    // orchard_pie: worth 12 make 2 -> (12 + 2) / 2 = 7.
    // royal_banquet: four dishes at their own sale values 15 + 9 + 16 + 5 = 45 -> 54.
    const std::pair<const char*, int> cases[] = {
        {"feast", 15}, {"fruit_punch", 4}, {"orchard_pie", 7}, {"royal_banquet", 54},
        {"fence", 7},  // 2 logs at 3 -> 6 + 1
        {"scarf@3", core::craftFloor("scarf")},
        {"no_such_thing", 0}, {"", 0},
    };
    // scarf@3 must share plain scarf's floor, and unknown or empty ids give 0.
    for (auto [id, floor] : cases) EXPECT_EQ(core::craftFloor(id), floor) << id;
    EXPECT_EQ(core::craftFloor("no_such_thing"), 0);  // the cached 0
    // Every row's floor times its yield must exceed the summed sale value of its ingredients, done
    // in int64_t so large products cannot overflow; fence gives 7 against 2 logs at 3.
    for (const auto* table : {&core::recipes(), &core::tailorRecipes(), &core::carpentryRecipes()})
        for (const core::Recipe& r : *table) {
            int64_t worth = 0;
            for (const auto& [item, units] : r.ingredients) worth += int64_t{core::itemSellValue(item)} * units;
            EXPECT_GT(int64_t{core::craftFloor(r.product)} * r.count, worth) << r.product;
        }
}

}  // namespace
