// Food storage asked by the pantry screen every frame, and a month of spoilage
// caught up at once.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game.h"
#include "core/items.h"
#include "core/pantry.h"

namespace {

constexpr int64_t kStart = 1780286400;  // 2026-06-01 04:00 UTC
constexpr int64_t kMonth = 30 * 86400;

// Every catalogue item held, fridges and shelves in many rooms, two parcels.
core::Game bigPantry() {
    core::Game g;
    g.seed = 0x5eed;
    int n = 0;
    const core::ItemDef* items = core::itemTable(&n);
    // Stock grows with the table index: the first item gets 37, the second 74, and so on.
    for (int i = 0; i < n; ++i) g.inv[items[i].id] = 37 * (i + 1);
    for (int r = 0; r < 38; ++r) {
        auto& pieces = g.house["room" + std::to_string(r)];
        for (const char* id : {"fridge", "freezer", "pantry_shelf", "storage_cabinet", "sofa", "lamp"}) {
            core::Placed p;
            p.id = id;
            // The levels run 0 to 10 and repeat across the 38 rooms.
            p.level = r % 11;
            pieces.push_back(p);
        }
    }
    // Both parcels arrive 30 s after kStart, which falls inside the catch-up window of the month
    // tick.
    for (int k = 0; k < 2; ++k) {
        core::Parcel p;
        p.arriveAt = kStart + 30;
        p.items = {{"fish", 3}, {"apple", 5}, {"bread", 2}};
        g.parcel.push_back(p);
    }
    // Milk and cheese start as already spoiled, two days before kStart.
    g.spoil = {{"milk", 4}, {"cheese", 2}};
    g.spoiledSince = kStart - 2 * 86400;
    return g;
}

void BM_StorageFreeFor(benchmark::State& state) {
    const core::Game g = bigPantry();
    for (auto _ : state) benchmark::DoNotOptimize(core::storageFreeFor(g, "fish"));
}
BENCHMARK(BM_StorageFreeFor);

// What the pantry screen asks in one frame.
void BM_PantryScreenFrame(benchmark::State& state) {
    // Every query here only reads the game, so one const game serves all iterations.
    const core::Game g = bigPantry();
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::storageUsed(g));
        benchmark::DoNotOptimize(core::storageCapacity(g));
        benchmark::DoNotOptimize(core::storageFree(g));
        benchmark::DoNotOptimize(core::dryUsed(g));
        benchmark::DoNotOptimize(core::dryCapacity(g));
        benchmark::DoNotOptimize(core::storedFoods(g));
    }
}
BENCHMARK(BM_PantryScreenFrame);

void BM_TickPantryMonthAway(benchmark::State& state) {
    core::Game house = bigPantry();
    // The last pantry tick is one minute before kStart, so tickPantry catches up 30 days and 60
    // seconds.
    house.pantryAt = kStart - 60;
    for (auto _ : state) {
        // Each iteration starts from a fresh copy, because tickPantry changes g.
        core::Game g = house;
        core::tickPantry(g, kStart + kMonth);
        benchmark::DoNotOptimize(g.spoil);
    }
}
BENCHMARK(BM_TickPantryMonthAway)->Unit(benchmark::kMillisecond);

}  // namespace
