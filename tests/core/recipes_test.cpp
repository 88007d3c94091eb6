// The cooking catalogue and whether a dish may be cooked.
#include "core/recipes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Recipes, CountAndSampleRows) {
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
    const Case cases[] = {{-5, false}, {0, false}, {59, false}, {60, true}, {1000000, true}};
    for (const Case& c : cases) {
        core::Game g;
        g.cookXp = c.cookXp;
        EXPECT_EQ(core::recipeKnown(g, bread), c.known) << c.cookXp;
    }
    core::Game g;
    g.cookXp = 200;  // level 5
    const core::Recipe& banquet = *core::findRecipe("royal_banquet");
    EXPECT_FALSE(core::recipeKnown(g, banquet));
    g.recipe.insert("royal_banquet");
    EXPECT_TRUE(core::recipeKnown(g, banquet));
    g.cookXp = 97019;  // level 98
    g.recipe.clear();
    EXPECT_FALSE(core::recipeKnown(g, banquet));
    g.cookXp = 97020;
    EXPECT_TRUE(core::recipeKnown(g, banquet));
}

}  // namespace
