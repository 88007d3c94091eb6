// Forest trees on tree spots, berry bushes and fruit trees, care plants and
// the aquarium: their catalogues and the rules for planting, chopping,
// picking and daily care. Trees and bushes grow in tickGarden (garden.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/garden.h"
#include "core/house.h"

namespace core {

struct Game;

struct WoodDef {
    const char* id;
    const char* sapling;
    const char* log;
    int minutes;  // to grow
    int logs;     // gained by chopping
};

struct BushDef {
    const char* id;
    const char* fruit;
    int minutes;  // to ripen again after a picking
    int yield;
};

const WoodDef* woodTable(int* count);
const WoodDef* findWood(std::string_view treeId);
const WoodDef* woodForSapling(std::string_view item);
// False (nothing changes) unless the spot is an empty "tree_spot" and one
// such sapling is owned.
bool plantTree(Game& game, Placed& spot, const std::string& sapling, int64_t now);
bool treeGrown(const Placed& spot);
double treeProgress(const Placed& spot);
// Logs gained; 0 when no grown tree stands there.
int chopTree(Game& game, Placed& spot);

const BushDef* bushTable(int* count);
const BushDef* findBush(std::string_view id);
bool isBush(std::string_view id);
bool isFruitTree(std::string_view id);
// Ripe: a goal is set and the progress has reached it.
bool bushRipe(const Placed& piece);
// Progress toward ripeness, 0..1; 0 without a goal.
double bushProgress(const Placed& piece);
int bushBonus(int level);
// Codes: 5 not a bush, 4 not ripe. Worms can spoil a fruit tree's picking.
GardenResult harvestBush(Game& game, Placed& piece, int64_t now);

// The nine care plants; with the aquarium they are the pieces that need care.
bool isCarePlant(std::string_view id);
bool needsCare(std::string_view id);
// 0 fine, 1 needs care (now at or after its due time), 2 dead; 0 for other
// pieces and before the first due time is set.
int careState(const Placed& piece, int64_t now);
// Advances every care plant and aquarium of the house hour by hour; `rain`
// lets the weather water outdoor plants.
void tickCare(Game& game, int64_t now, int tz, bool rain);
// Codes: 1 not an aquarium or not hungry yet, 3 dead, 2 no fish food.
int feedFish(Game& game, Placed& aquarium, int64_t now);
// The item inventory holds a watering can.
bool hasCan(const Game& game);
// Codes: 5 not a care plant, 1 no can, 4 dead, 3 not thirsty yet, 2 can empty.
int waterPlant(Game& game, Placed& plant, int64_t now);
// Fills the can to 10 waterings; false without a can.
bool fillCan(Game& game);
// A dead aquarium comes back for 40 coins; false (nothing changes) otherwise.
bool restockAquarium(Game& game, Placed& aquarium, int64_t now);

}  // namespace core
