// House pets catching up a month away in a big house.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game.h"
#include "core/housepets.h"

namespace {

// kMonth is 30 x 86400 = 2,592,000 seconds.
constexpr int64_t kStart = 1780272000;  // 2026-06-01 00:00 UTC
constexpr int64_t kMonth = 30 * 86400;

core::Placed piece(const char* id, int state = 0) {
    core::Placed p;
    p.id = id;
    p.state = state;
    return p;
}

// 38 rooms of 25 pieces; every other room holds two pets and a full bowl.
core::Game bigHouse() {
    core::Game g;
    g.seed = 0x5eed;
    // The pet tick clock sits at kStart, so the month-away tick catches up the full 30 days.
    g.petCareAt = kStart - 86400;
    g.petTickAt = kStart;
    for (int r = 0; r < 38; ++r) {
        auto& pieces = g.house["room" + std::to_string(r)];
        // Each room gets 22 furniture pieces, and the even rooms add 3 more for 25, which puts
        // pets in 19 of the 38 rooms.
        for (int i = 0; i < 22; ++i) pieces.push_back(piece(i % 2 ? "sofa" : "lamp"));
        if (r % 2 == 0) {
            pieces.push_back(piece("cat"));
            pieces.push_back(piece("dog"));
            pieces.push_back(piece("pet_bowl", 8));
        }
    }
    return g;
}

void BM_TickPetsMonthAway(benchmark::State& state) {
    const core::Game house = bigHouse();
    for (auto _ : state) {
        // Each iteration ticks a fresh copy, because tickPets changes g.
        core::Game g = house;
        core::tickPets(g, kStart + kMonth);
        benchmark::DoNotOptimize(g.petPoop);
    }
}
BENCHMARK(BM_TickPetsMonthAway)->Unit(benchmark::kMillisecond);

void BM_TickPetsEveryFrame(benchmark::State& state) {
    core::Game g = bigHouse();
    int64_t t = kStart;
    for (auto _ : state) {
        // The game is kept across iterations, so each call covers only the one second since the
        // previous call.
        core::tickPets(g, t);
        t += 1;
    }
}
BENCHMARK(BM_TickPetsEveryFrame);

}  // namespace
