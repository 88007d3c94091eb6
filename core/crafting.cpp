// Crafting runs: starts, finishes and the level-dependent timing numbers.
#include "core/crafting.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/items.h"
#include "core/pantry.h"
#include "core/skill.h"

namespace core {

namespace {

// Experience for a failed run, whatever the presses were; a success gives craftXp instead.
constexpr int kFailedXp = 3;

// Each ingredient goes one unit at a time, as the inventory rules take items.
void takeIngredients(Game& game, const Recipe& recipe) {
    // A unit count of zero or less takes nothing for that ingredient.
    for (const auto& [item, units] : recipe.ingredients)
        for (int i = 0; i < units; ++i) takeItem(game.inv, item);
}

// Both the open check and the ingredient check run before anything is taken, so a refused start
// leaves the inventory as it was.
bool start(Game& game, const Recipe& recipe, bool open) {
    if (!open || !hasIngredients(game, recipe)) return false;
    takeIngredients(game, recipe);
    return true;
}

// Three perfect presses give 10 + 9 = 19; none gives 10.
int craftXp(int perfects) { return 10 + 3 * perfects; }

// The shared finish: `extras` is what the station adds to the recipe's count
// at the level the skill had before this run.
CraftResult finish(int& skill, Inventory& store, const Recipe& recipe, int misses, int perfects, double roll,
                   int extras) {
    CraftResult result;
    // The ingredients were taken at the start, so a failed run adds no product and keeps only the
    // small experience.
    result.failed = craftFails(misses, perfects, roll);
    if (result.failed) {
        result.xp = kFailedXp;
    } else {
        // Example: a recipe count of 2 with 3 extras puts 5 units into the store and reports 5.
        result.count = recipe.count + extras;
        addItem(store, recipe.product, result.count);
        result.xp = craftXp(perfects);
    }
    // levelUp reports what addXp returns for this run's experience, whether the run failed or not.
    result.levelUp = addXp(skill, result.xp);
    return result;
}

}  // namespace

bool startCooking(Game& game, const Recipe& recipe) { return start(game, recipe, recipeKnown(game, recipe)); }

bool startTailoring(Game& game, const Recipe& recipe) { return start(game, recipe, tailorKnown(game, recipe)); }

bool startCarpentry(Game& game, const Recipe& recipe) { return start(game, recipe, carpentryKnown(game, recipe)); }

CraftResult finishCooking(Game& game, const Recipe& recipe, int misses, int perfects, double roll) {
    // Three perfect presses add one unit on top of the level bonus: count 2 at level 70 with three
    // perfects gives 2 + 1 + 2 = 5.
    const int extras = (perfects >= 3 ? 1 : 0) + cookBonus(skillLevel(game.cookXp));
    return finish(game.cookXp, game.inv, recipe, misses, perfects, roll, extras);
}

CraftResult finishTailoring(Game& game, const Recipe& recipe, int misses, int perfects, double roll) {
    const int extras = cookBonus(skillLevel(game.tailorXp));
    return finish(game.tailorXp, game.wardrobe, recipe, misses, perfects, roll, extras);
}

CraftResult finishCarpentry(Game& game, const Recipe& recipe, int misses, int perfects, double roll) {
    // Carpentry pieces go to the decor store with no extras at any level.
    return finish(game.carpentryXp, game.decor, recipe, misses, perfects, roll, 0);
}

bool craftFails(int misses, int perfects, double roll) { return misses > 0 || (perfects <= 2 && roll >= 0.8); }

int cookBonus(int level) { return (level > 32) + (level > 65) + (level > 98); }

double cookZone(int level) {
    if (level <= 0) return 0.14;
    // The pieces join without jumps: level 1 gives 0.14, level 10 gives 0.26 in both branches, and
    // level 99 gives 0.40; level 5 gives about 0.193.
    if (level <= 10) return 0.14 + (level - 1) * (0.12 / 9);
    if (level <= 99) return 0.26 + (level - 10) * (0.14 / 89);
    return 0.40;
}

// The level is clamped to 1..10, so the sweep grows from 1.0 s to 1.252 s and stays there above
// level 10.
double cookSweep(int level) { return 1 + (std::clamp(level, 1, 10) - 1) * 0.028; }

bool roomForDish(const Game& game, const Recipe& recipe) {
    std::vector<std::pair<std::string, int>> ingredients;
    for (const auto& [item, units] : recipe.ingredients) ingredients.emplace_back(item, units);
    // Portions count the recipe and the level bonus; at level 40 a count of 1 needs room for 2.
    const int portions = recipe.count + cookBonus(skillLevel(game.cookXp));
    return roomForDish(game, recipe.product, ingredients, portions);
}

}  // namespace core
