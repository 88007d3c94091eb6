// A month away from a big farm: the farm day alone, and the day-by-day
// catch-up of the farm with the rats and the pantry (without the pet).
#include <benchmark/benchmark.h>

#include <string>

#include "core/farm.h"
#include "core/game.h"
#include "core/rats.h"

namespace {

constexpr int64_t kStart = 1781481600 + 5 * 3600;  // 2026-06-15 05:00 UTC
constexpr int64_t kDay = 86400;

core::Placed piece(const std::string& id, int x) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = 150;
    p.time1 = kStart + 8 * 3600;
    p.time2 = kStart;
    return p;
}

// Five full barns with troughs deep enough for the month, rats in the house.
core::Game bigFarm() {
    core::Game g;
    g.seed = 0x5eedf00dULL;
    g.dirtAt = kStart;
    g.ratAt = kStart;
    g.pantryAt = kStart;
    g.rats = 3;
    g.inv = {{"carrot", 500}, {"milk", 200}};
    const struct {
        const char* room;
        const char* kinds[2];
        const char* feed;
    } barns[] = {{"barn_hens", {"chicken", "rooster"}, "grain"}, {"barn_cows", {"cow", "cow"}, "hay"},
                 {"barn_pigs", {"pig", "pig"}, "grain"},        {"barn_rabbits", {"rabbit", "rabbit"}, "hay"},
                 {"barn_goats", {"goat", "billy_goat"}, "hay"}};
    for (const auto& b : barns) {
        auto& list = g.house[b.room];
        for (int i = 0; i < 12; ++i) list.push_back(piece(b.kinds[i % 5 == 4 ? 1 : 0], 20 + 22 * i));
        for (int t = 0; t < 3; ++t) {
            core::Placed trough = piece("trough", 60 + 90 * t);
            trough.level = 10;
            trough.state = 144;
            trough.text = b.feed;
            list.push_back(trough);
        }
    }
    g.house["kitchen"] = {};
    return g;
}

void farmMonth(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        core::Game g = bigFarm();
        state.ResumeTiming();
        benchmark::DoNotOptimize(core::tickFarm(g, kStart + 30 * kDay));
    }
}
BENCHMARK(farmMonth)->Unit(benchmark::kMillisecond);

void catchUpMonth(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        core::Game g = bigFarm();
        state.ResumeTiming();
        benchmark::DoNotOptimize(core::catchUpRats(g, kStart + 30 * kDay + 60, 0, false));
    }
}
BENCHMARK(catchUpMonth)->Unit(benchmark::kMillisecond);

}  // namespace
