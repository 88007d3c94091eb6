// Catching up a long absence minute by minute: a dressed pet in a world with
// weather, once indoors and once outdoors.
#include <benchmark/benchmark.h>

#include "core/pet.h"

namespace {

constexpr int64_t kStart = 1781481600;  // 2026-06-15 00:00 UTC

core::Pet dressedPet(bool outdoors) {
    core::Pet p = core::newEgg("Bench", kStart - 180, 12345);
    core::advance(p, kStart, 0);  // hatched
    p.lifespanDays = 100;         // alive for the whole span, so the work is linear
    p.worldSeed = 0x5eedf00dULL;
    p.outdoors = outdoors;
    p.companions = 2;
    p.toys = 1;
    p.hasToilet = true;
    p.wear[0] = "hat_wool";
    p.wear[1] = "scarf";
    p.wear[3] = "raincoat";
    p.wear[5] = "boots_winter";
    return p;
}

void catchUp(benchmark::State& state) {
    const int64_t days = state.range(0);
    const bool outdoors = state.range(1) != 0;
    const core::OffsetFn tz = [](int64_t t) { return t < kStart + 5 * 86400 ? 3600 : 7200; };
    for (auto _ : state) {
        state.PauseTiming();
        core::Pet p = dressedPet(outdoors);
        state.ResumeTiming();
        // Six hours at a time with the needs topped up in between, so the pet
        // lives through the whole span and every minute does the full work.
        for (int64_t q = 1; q <= days * 4; ++q) {
            core::advance(p, kStart + q * 21600, tz);
            p.satiety = p.hydration = p.fun = p.love = p.hygiene = p.health = 100;
            p.poops = 0;
            p.sick = false;
        }
        benchmark::DoNotOptimize(p.score);
        if (p.stage == core::Stage::Dead) {
            state.SkipWithError("the pet died before the end of the span");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * days * 1440);
}

BENCHMARK(catchUp)->ArgsProduct({{10, 30}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
