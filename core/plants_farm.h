// The catalogue of farm animals and the small questions the house, the save
// and the room ask of it; the plant catalogues live in plants.h.
#pragma once
#include <cstdint>
#include <string_view>

#include "core/house.h"
#include "core/plants.h"

namespace core {

struct LivestockDef {
    const char* id;
    const char* product;  // empty for kinds that produce nothing
    int productMinutes;   // 0 = no product
    int breedMinutes;     // 0 = does not breed
    const char* feeds[3];
};

const LivestockDef* livestockTable(int* count);
const LivestockDef* findLivestock(std::string_view id);
bool isLivestock(std::string_view id);
bool animalReady(const Placed& piece);
bool animalHungry(const Placed& piece, int64_t now);
// One rooster per started four hens.
int roostersNeeded(int hens);

}  // namespace core
