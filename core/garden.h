// Garden beds: the crop catalogue, the garden skill's effects, sowing,
// watering and harvesting, and the catch-up that grows every plant of the
// house (beds, forest trees, bushes and fruit trees) up to the present minute.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/house.h"

namespace core {

struct Game;

struct CropDef {
    const char* id;
    const char* seed;
    const char* product;
    int minutes;  // to grow at garden level 1
    int yield;
};

// What a garden action did. `code` 0 is done; the other codes are each
// action's reasons for doing nothing or less.
struct GardenResult {
    int code = 0;
    std::string item;
    int count = 0;
    bool failed = false;
    bool worms = false;
    int xp = 0;
    bool levelUp = false;
};

const CropDef* cropTable(int* count);
const CropDef* findCrop(std::string_view id);
const CropDef* cropForSeed(std::string_view seedItem);
bool isGardenBed(std::string_view id);

// Effects of the garden level L.
double gardenFailChance(int level);
double gardenSpeed(int level);
int gardenBonus(int level);
int moistMinutes(int level);
int wormPercent(int level);

// 0 empty (or an unknown crop), 1 growing and moist, 2 growing and dry, 3 ripe.
int plotState(const Placed& bed, int64_t now);
double plotProgress(const Placed& bed);
int plotMinutesLeft(const Placed& bed);

// Codes: 1 no such seed or none owned, 2 the bed is not empty.
GardenResult plantSeed(Game& game, Placed& bed, const std::string& seedItem, int64_t now);
// Codes: 5 nothing grows, 3 watered but it was not dry (no experience).
GardenResult waterBed(Game& game, Placed& bed, int64_t now);
// The Room's watering: 5 nothing to water, 1 no can, 3 still moist enough,
// 2 the can is empty; 0 watered, with waterBed's result in *out.
int waterBedFromCan(Game& game, Placed& bed, int64_t now, GardenResult* out);
// Codes: 5 empty bed, 4 not ripe yet.
GardenResult harvestBed(Game& game, Placed& bed, int64_t now);

// Grows every plant of the house up to the minute of `now`; trees on tree
// spots are replayed night by night so the beaver gets its 03:00 UTC rolls.
// `rain` lets the weather of outdoor rooms water the beds.
void tickGarden(Game& game, int64_t now, int tz, bool rain);

}  // namespace core
