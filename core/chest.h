// The daily porch chest: when and where the day's chest stands, and what it
// holds when opened. Both rolls repeat for the same seed and local day.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"

namespace core {

// What an opened chest holds. The rules only describe the loot; the caller
// puts it into the inventories.
struct ChestLoot {
    bool broken = false;               // burst open empty: nothing else then
    int coins = 0;
    std::vector<std::string> items;    // one entry per unit
    std::vector<std::string> decor;    // one entry per piece
    std::vector<std::string> clothes;  // one entry per piece
    bool operator==(const ChestLoot&) const = default;
};

// Rolls the day's chest once the local day has moved on; a clock set back
// by more than a day leaves no chest for that day.
void chestNewDay(ChestState& state, int64_t now, int tz, uint64_t seed);
// Today's chest stands on the porch.
bool chestVisible(const ChestState& state, int64_t now);
// Takes the chest off the porch and rolls its contents from the seed and
// the chest's day. The caller checks that it is visible.
ChestLoot chestOpen(ChestState& state, uint64_t seed, bool trumpetAllowed);

}  // namespace core
