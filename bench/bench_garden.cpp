// Catching up a full garden after thirty days away: every bed, tree, bush and
// care plant of the outdoor rooms, with the weather watering the beds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game.h"
#include "core/garden.h"
#include "core/plants.h"

namespace {

constexpr int64_t kStart = 1780272000;  // 2026-06-01 00:00 UTC
constexpr int64_t kThirtyDays = 30 * 86400;
constexpr int kTz = 7200;

core::Placed piece(const std::string& id, int x) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = 140;
    return p;
}

// Twelve sown beds in each field room, tree spots in the forests, bushes and
// fruit trees in the orchard and berry garden, care plants everywhere.
core::Game fullGarden() {
    core::Game g;
    g.seed = 0x5eedf00dULL;
    g.gardenXp = 3000;
    int n = 0;
    const core::CropDef* crops = core::cropTable(&n);
    for (const char* room : {"garden", "field", "acre", "parents_garden", "parents_field"})
        for (int i = 0; i < 12; ++i) {
            core::Placed bed = piece(i % 2 ? "garden_bed" : "raised_bed", 20 + 24 * i);
            bed.text = crops[(i * 7) % n].id;
            bed.goal = crops[(i * 7) % n].minutes * 4;  // slow crops keep growing all month
            bed.time1 = kStart + 4 * 3600;
            bed.time2 = kStart + 17 * i;
            g.house[room].push_back(bed);
        }
    for (const char* room : {"forest", "forest_deep"})
        for (int i = 0; i < 10; ++i) {
            core::Placed spot = piece("tree_spot", 20 + 28 * i);
            spot.text = core::woodTable(&n)[i % 4].id;
            spot.goal = 1440;
            spot.time2 = kStart;
            g.house[room].push_back(spot);
        }
    const core::BushDef* bushes = core::bushTable(&n);
    for (const char* room : {"orchard", "berry_garden"})
        for (int i = 0; i < n; ++i) {
            core::Placed b = piece(bushes[i].id, 10 + 16 * i);
            b.time2 = kStart;
            g.house[room].push_back(b);
        }
    for (const char* room : {"garden", "living", "kitchen", "balcony"})
        for (const char* id : {"plant", "tulips", "lavender", "aquarium"}) {
            core::Placed p = piece(id, 150);
            p.time1 = kStart + 86400;
            p.time2 = kStart;
            g.house[room].push_back(p);
        }
    return g;
}

void BM_GardenThirtyDays(benchmark::State& state) {
    const core::Game start = fullGarden();
    for (auto _ : state) {
        core::Game g = start;
        core::tickGarden(g, kStart + kThirtyDays, kTz, true);
        benchmark::DoNotOptimize(g.beaverTaken);
    }
}
BENCHMARK(BM_GardenThirtyDays)->Unit(benchmark::kMillisecond);

void BM_GardenThirtyDaysNoWeather(benchmark::State& state) {
    const core::Game start = fullGarden();
    for (auto _ : state) {
        core::Game g = start;
        core::tickGarden(g, kStart + kThirtyDays, kTz, false);
        benchmark::DoNotOptimize(g.beaverTaken);
    }
}
BENCHMARK(BM_GardenThirtyDaysNoWeather)->Unit(benchmark::kMillisecond);

void BM_CareThirtyDays(benchmark::State& state) {
    const core::Game start = fullGarden();
    for (auto _ : state) {
        core::Game g = start;
        core::tickCare(g, kStart + kThirtyDays, kTz, true);
        benchmark::DoNotOptimize(g.house);
    }
}
BENCHMARK(BM_CareThirtyDays)->Unit(benchmark::kMillisecond);

// The frame-by-frame case: one minute has passed since the last tick.
void BM_GardenOneMinute(benchmark::State& state) {
    core::Game g = fullGarden();
    int64_t now = kStart + kThirtyDays;
    core::tickGarden(g, now, kTz, true);
    for (auto _ : state) {
        now += 60;
        core::tickGarden(g, now, kTz, true);
    }
}
BENCHMARK(BM_GardenOneMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
