// The catalogues of berry bushes, fruit trees and care plants, and the small
// questions the house, the save and the room ask of them (farm animals: livestock.h).
#pragma once
#include <cstdint>
#include <string_view>

#include "core/house.h"
#include "core/livestock.h"

namespace core {

struct BushDef {
    const char* id;
    const char* fruit;
    int minutes;  // to ripen again after a picking
    int yield;
};

const BushDef* bushTable(int* count);
const BushDef* findBush(std::string_view id);
bool isBush(std::string_view id);
bool isFruitTree(std::string_view id);
// Ripe: a goal is set and the progress has reached it.
bool bushRipe(const Placed& piece);
// Progress toward ripeness, 0..1; 0 without a goal.
double bushProgress(const Placed& piece);

// The nine care plants; with the aquarium they are the pieces that need care.
bool isCarePlant(std::string_view id);
bool needsCare(std::string_view id);
// 0 fine, 1 needs care (now at or after its due time), 2 dead; 0 for other
// pieces and before the first due time is set.
int careState(const Placed& piece, int64_t now);
// The item inventory holds a watering can.
bool hasCan(const Game& game);

}  // namespace core
