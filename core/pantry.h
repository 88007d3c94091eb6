// Food storage and spoilage: slots offered by fridges, freezers, cabinets and
// pantry shelves, their upgrades (and the trough's), and the daily spoiling.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/items.h"

namespace core {

struct Game;
struct Placed;

// A piece that can be upgraded: its top level and what each level adds
// (storage slots, or feed portions for the trough).
struct UpgradeDef {
    const char* id;
    int topLevel;
    int perLevel;
};

constexpr int kSlotUnits = 100;  // units of one food a slot holds
constexpr int kDryCount = 57;

const UpgradeDef* upgradeTable(int* count);
const UpgradeDef* findUpgrade(std::string_view id);
// The foods that never spoil and may fill pantry shelves, in their fixed order.
const char* const* dryTable(int* count);

// Meals, sweets, drinks and crops; false for ids outside the item catalogue.
bool isFoodItem(std::string_view id);
bool shelfStable(std::string_view id);

// Slots one placed piece offers to general storage (pantry shelves give 0 here).
int storageOf(const Placed& piece);
int maxUpgradeLevel(std::string_view id);
int upgradeRoom(std::string_view id);
// Coins for the next level; 0 at the top level or for a piece without levels.
int upgradeCost(const Placed& piece);
// Coins spent on the levels reached.
int upgradeSpent(const Placed& piece);
int troughCap(const Placed& piece);

int storageCapacity(const Game& game);
int dryCapacity(const Game& game);
int dryUsed(const Game& game);
int storageUsed(const Game& game);
int storageFree(const Game& game);
// How many more units of id fit, with the given inventory in place of the
// game's own; 1,000,000 for anything that is not food.
int storageFreeForInv(const Game& game, const Inventory& inventory, const std::string& id);
int storageFreeFor(const Game& game, const std::string& id);
// Whether cooking may go on: `portions` units of product (the dish's count
// with the cook's bonus) fit once the ingredients are used, or the storage
// ends no fuller than it is now.
bool roomForDish(const Game& game, const std::string& product,
                 const std::vector<std::pair<std::string, int>>& ingredients, int portions);

int spoiledCount(const Game& game);
// Throws away the spoiled units of id (all of them for an empty id); the
// units thrown away.
int throwSpoiled(Game& game, const std::string& id);
// Spoils food on every 04:00 UTC from the last check up to now.
void tickPantry(Game& game, int64_t now);
// True when no food is left that could spoil: no later day changes anything.
bool pantryAtRest(const Game& game);

// Foods held, most units first, ties by id.
std::vector<std::string> storedFoods(const Game& game);
std::vector<std::string> storedDryFoods(const Game& game);

}  // namespace core
