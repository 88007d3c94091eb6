// The mine vault and its three moles: each day every mole wishes for a dish;
// once all three are fed they dig for 24 hours, and fourteen dig days clear
// the vault. Whether the vault is free is `vaultFree` of the house frame.
#pragma once
#include <cstdint>

#include "core/game.h"
#include "core/house.h"

namespace core {

// The local day number, rounded down also before the epoch.
int64_t mineDay(int64_t now, int tz);
// A dig job is running.
bool molesWorking(const Game& game);
// 0..1 through the running dig job; 0 when none runs.
double mineWorkProgress(const Game& game, int64_t now);
// Seconds left of the running dig job, 0..86400; 0 when none runs.
int64_t mineWorkLeft(const Game& game, int64_t now);
// Ends a dig job that has run its 24 hours; true when one ended.
bool mineTick(Game& game, int64_t now);
// Makes sure the three wishes of the local day `day` exist.
void moleRoll(Game& game, int64_t day);
// Feeds wish `wish` (0..2) from the inventory. Codes: 0 fed, 1 fed and the
// moles start digging, 2 the vault is free, 3 the moles are digging,
// 4 already fed, 5 no such wish or too few of its dish.
int feedMole(Game& game, int wish, int64_t day, int64_t now);

}  // namespace core
