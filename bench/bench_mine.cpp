// The mine vault's rubble heap: the big jump of a first build at a late dig
// day, and the per-frame advance of a running dig job (a frame moves about
// one unit at most, a day about 355).
#include <benchmark/benchmark.h>

#include "app/room/room_mine.h"

namespace {

void BM_HeapFirstBuildAtDayThirteen(benchmark::State& state) {
    for (auto _ : state) {
        app::MineHeap heap;
        app::mineHeapTo(heap, 13, 0, false);
        benchmark::DoNotOptimize(heap.removed);
    }
}
BENCHMARK(BM_HeapFirstBuildAtDayThirteen);

// A whole dig day advanced in 600 steps, as frames would, recording grains.
void BM_HeapOneDigDayInSteps(benchmark::State& state) {
    for (auto _ : state) {
        app::MineHeap heap;
        app::mineHeapTo(heap, 6, 0, false);
        for (int i = 1; i <= 600; ++i) {
            app::mineHeapTo(heap, 6, i / 600.0, true);
            heap.grains.clear();
        }
        benchmark::DoNotOptimize(heap.removed);
    }
}
BENCHMARK(BM_HeapOneDigDayInSteps);

}  // namespace
