// The daily delivery tasks and the gold chest that the last task of a set
// earns. Every roll reseeds its own PCG32 stream from the game's seed, so a
// reloaded game rolls the same tasks and the same chest.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/chest.h"
#include "core/game.h"

namespace core {

// Rolls a new set of tasks once 24 hours have passed since the last roll;
// true when it did. A clock set back only moves the roll time back.
bool questsNewDay(Game& game, int64_t now, int tz);
// Not handed in yet, and the inventory holds enough of the item.
bool questReady(const Game& game, const Quest& quest);
int questsReady(const Game& game);
// The set is not empty and every task of it is handed in.
bool questsAllDone(const Game& game);
// Seconds until the next set may be rolled; never negative.
int64_t questsNextIn(const Game& game, int64_t now);
// Hands in task `index`: takes the goods, pays the reward and grants a gold
// chest for the last open task. Returns the coins paid, 0 when refused.
int questHandIn(Game& game, int index);

// One more gold chest waits on the porch, at the end away from the daily chest.
void goldChestGrant(Game& game);
// Takes one waiting gold chest and rolls what it holds; empty when none waits.
ChestLoot goldChestOpen(Game& game);

// Dishes the player may cook from goods the shop sells or the player can
// gather, once per recipe, in recipe order.
std::vector<std::string> cookableDishes(const Game& game);
// Goods the player can gather: every crop, the fruit of owned bushes and
// trees, owned animals' products and the wool of owned rabbits; sorted,
// without repeats.
std::vector<std::string> gatherable(const Game& game);

}  // namespace core
