// The recipe catalogues of the three crafting stations (stove, loom,
// workbench), whether a recipe may be used yet, and the lowest sale value of
// anything crafted.
#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "core/game.h"

namespace core {

struct Recipe {
    const char* product;  // item id (stove), clothing id (loom), decor id (workbench)
    int level;            // skill level of the station needed
    std::vector<std::pair<const char*, int>> ingredients;  // item id, units
    int count;            // units made by one run
};

// The cooking catalogue in its fixed order (107 rows), built on first use.
const std::vector<Recipe>& recipes();
// The first cooking row that makes `id`; null when none does.
const Recipe* findRecipe(std::string_view id);
// The cook level reaches the recipe's level, or the dish has been learned.
bool recipeKnown(const Game& game, const Recipe& recipe);

// The loom's catalogue (68 rows): every base row, and after each plain-wool
// row its four wool-colour variants ("scarf@1" .. "scarf@4").
const std::vector<Recipe>& tailorRecipes();
// The first loom row that makes `id` (colour variants included); null when none.
const Recipe* findTailorRecipe(std::string_view id);
// The workbench's catalogue (37 rows).
const std::vector<Recipe>& carpentryRecipes();
// Loom and workbench recipes open by level alone; learned dishes do not count.
bool tailorKnown(const Game& game, const Recipe& recipe);
bool carpentryKnown(const Game& game, const Recipe& recipe);
// The item inventory holds every ingredient in the amount the recipe uses.
bool hasIngredients(const Game& game, const Recipe& recipe);
// The lowest sale value of one crafted unit of `id`, so a crafted thing never
// sells for its ingredients' worth or less; 0 when no recipe makes the id.
int craftFloor(std::string_view id);

}  // namespace core
