// The daily porch chest. Each roll reseeds its own PCG32 stream from the
// game's seed and the local day, so reloading never changes a chest.
#include "core/chest.h"

#include <utility>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kDay = 86400;
constexpr uint64_t kPlaceMix = 0x9e3779b97f4a7c15ULL;
constexpr uint64_t kLootMix = 0xd1b54a32d192ed03ULL;
constexpr uint64_t kPlaceSequence = 77;  // increment 155
constexpr uint64_t kLootSequence = 91;   // increment 183

constexpr int64_t kFirstSecond = 25200;  // local 07:00
constexpr int kWindow = 43201;           // seconds up to and including 19:00:00

// The luck of an ordinary chest for the decor and clothing prizes.
constexpr double kLuck = 0.75;

const char* const kFood[] = {"apple", "bread", "fish", "cake", "candy", "water", "milk", "juice"};
constexpr int kFoodCount = static_cast<int>(sizeof kFood / sizeof kFood[0]);

int64_t localDay(int64_t now, int tz) { return floorDiv(wrapAdd(now, tz), kDay); }

// int(u x n) for the next draw u.
int drawBelow(Pcg32& g, int n) { return static_cast<int>(pcgUnit(g) * n); }

Pcg32 placeStream(uint64_t seed, int64_t day) {
    return pcgSeed(seed ^ (static_cast<uint64_t>(day) * kPlaceMix), kPlaceSequence);
}

Pcg32 lootStream(uint64_t seed, int64_t day) {
    return pcgSeed(seed ^ (static_cast<uint64_t>(day) * kLootMix), kLootSequence);
}

// The day's chest: a time between local 07:00 and 19:00 and a spot at
// either end of the porch. The draws are taken one by one, in this order.
void rollDay(ChestState& state, int64_t day, int tz, uint64_t seed) {
    Pcg32 g = placeStream(seed, day);
    const int second = drawBelow(g, kWindow);
    const bool leftEnd = pcgUnit(g) < 0.5;
    const double across = pcgUnit(g);
    const int depth = drawBelow(g, 23);
    state.day = day;
    const int64_t dayStart = static_cast<int64_t>(static_cast<uint64_t>(day) * kDay);
    state.at = wrapAdd(wrapAdd(dayStart, kFirstSecond + second), -static_cast<int64_t>(tz));
    state.x = leftEnd ? 34 + static_cast<int>(across * 63) : 264 + static_cast<int>(across * 29);
    state.y = 128 + depth;
}

bool rollBroken(Pcg32& g) { return pcgUnit(g) < 0.2; }

int rollCoins(Pcg32& g) { return 15 + drawBelow(g, 36); }

void addFoods(Pcg32& g, ChestLoot& loot) {
    const int n = drawBelow(g, 3) + 1;
    for (int i = 0; i < n; ++i) loot.items.push_back(kFood[drawBelow(g, kFoodCount)]);
}

void addCare(Pcg32& g, ChestLoot& loot) {
    if (pcgUnit(g) >= 0.3) return;
    loot.items.push_back(pcgUnit(g) < 0.5 ? "medicine" : "soap");
}

void addDecorPrize(Pcg32& g, ChestLoot& loot) {
    const double pick = pcgUnit(g);
    const double roll = pcgUnit(g);
    std::string id = rollDecorPrize(kLuck, roll, pick);
    if (!id.empty()) loot.decor.push_back(std::move(id));
}

void addClothPrize(Pcg32& g, ChestLoot& loot) {
    const double pick = pcgUnit(g);
    const double roll = pcgUnit(g);
    std::string id = rollClothPrize(kLuck, roll, pick);
    if (!id.empty()) loot.clothes.push_back(std::move(id));
}

void addTrumpet(Pcg32& g, ChestLoot& loot) {
    if (pcgUnit(g) < 0.1) loot.decor.push_back("trumpet");
}

}  // namespace

void chestNewDay(ChestState& state, int64_t now, int tz, uint64_t seed) {
    const int64_t day = localDay(now, tz);
    // A clock set back keeps the day it had rolled: no day is rolled twice.
    if (day <= state.day) return;
    rollDay(state, day, tz, seed);
}

bool chestVisible(const ChestState& state, int64_t now) { return state.at != 0 && now >= state.at; }

ChestLoot chestOpen(ChestState& state, uint64_t seed, bool trumpetAllowed) {
    state.at = 0;
    Pcg32 g = lootStream(seed, state.day);
    ChestLoot loot;
    if (rollBroken(g)) {
        loot.broken = true;
        return loot;
    }
    loot.coins = rollCoins(g);
    addFoods(g, loot);
    addCare(g, loot);
    addDecorPrize(g, loot);
    addClothPrize(g, loot);
    // Last, so that whether a trumpet may come changes nothing else.
    if (trumpetAllowed) addTrumpet(g, loot);
    return loot;
}

}  // namespace core
