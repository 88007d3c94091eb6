// The mine vault's rubble heap: the big jump of a first build at a late dig
// day, and the per-frame advance of a running dig job (a frame moves about
// one unit at most, a day about 355).
#include <benchmark/benchmark.h>

#include "app/room/room_mine.h"

namespace {

void BM_HeapFirstBuildAtDayThirteen(benchmark::State& state) {
    for (auto _ : state) {
        app::gHeap = app::MineHeap{};
        app::mineHeapTo(13, 0, false);
        benchmark::DoNotOptimize(app::gHeap.removed);
    }
}
BENCHMARK(BM_HeapFirstBuildAtDayThirteen);

// A whole dig day advanced in 600 steps, as frames would, recording grains.
void BM_HeapOneDigDayInSteps(benchmark::State& state) {
    for (auto _ : state) {
        app::gHeap = app::MineHeap{};
        app::mineHeapTo(6, 0, false);
        for (int i = 1; i <= 600; ++i) {
            app::mineHeapTo(6, i / 600.0, true);
            app::gHeap.grains.clear();
        }
        benchmark::DoNotOptimize(app::gHeap.removed);
    }
}
BENCHMARK(BM_HeapOneDigDayInSteps);

}  // namespace
