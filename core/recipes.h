// The cooking recipes: what the kitchen stove makes from what, and whether
// the player may cook a dish yet.
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "core/game.h"

namespace core {

struct Recipe {
    const char* product;  // the dish's item id
    int level;            // cooking level needed
    std::vector<std::pair<const char*, int>> ingredients;  // item id, units
    int count;            // units made by one run
};

// The cooking catalogue in its fixed order (107 rows), built on first use.
const std::vector<Recipe>& recipes();
// The first cooking row that makes `id`; null when none does.
const Recipe* findRecipe(std::string_view id);
// The cook level reaches the recipe's level, or the dish has been learned.
bool recipeKnown(const Game& game, const Recipe& recipe);

}  // namespace core
