// A crafting run at the stove, the loom or the workbench: the start takes the
// ingredients, the finish judges the three presses of the timing game and
// hands out the product and the experience. The caller saves.
#pragma once

#include "core/game.h"
#include "core/recipes.h"

namespace core {

struct CraftResult {
    bool failed = false;  // nothing was made; the ingredients are lost
    int count = 0;        // units of the product added
    int xp = 0;           // experience added to the station's skill
    bool levelUp = false;
};

// Take every ingredient when the recipe is open to the player and all of them
// are at hand; false and no change otherwise.
bool startCooking(Game& game, const Recipe& recipe);
bool startTailoring(Game& game, const Recipe& recipe);
bool startCarpentry(Game& game, const Recipe& recipe);

// misses and perfects count the presses judged so (0..3 each); roll is a
// uniform number in [0, 1) drawn by the caller.
CraftResult finishCooking(Game& game, const Recipe& recipe, int misses, int perfects, double roll);
CraftResult finishTailoring(Game& game, const Recipe& recipe, int misses, int perfects, double roll);
CraftResult finishCarpentry(Game& game, const Recipe& recipe, int misses, int perfects, double roll);

// Any miss fails; without three perfect presses one run in five fails.
bool craftFails(int misses, int perfects, double roll);
// Extra units a skilled cook or tailor makes: one from level 33, two from 66, three at 99.
int cookBonus(int level);
// Width of the timing game's target zone as a fraction of the bar.
double cookZone(int level);
// Seconds the marker takes to cross the bar once.
double cookSweep(int level);

// Whether the kitchen may cook the recipe: its whole output (count and the
// cook's bonus) fits into the food storage once the ingredients are used, or
// the storage ends no fuller than it is.
bool roomForDish(const Game& game, const Recipe& recipe);

}  // namespace core
