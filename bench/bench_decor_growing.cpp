// Drawing speed of the growing things: a bed of every crop at every stage,
// and every forest tree at full size.
#include <benchmark/benchmark.h>

#include "core/garden.h"
#include "gfx/canvas.h"
#include "gfx/growing.h"

namespace {

void BM_EveryCrop(benchmark::State& st) {
    gfx::Canvas c;
    int n = 0;
    const core::CropDef* rows = core::cropTable(&n);
    double t = 0;
    for (auto _ : st) {
        for (int i = 0; i < n; ++i)
            for (double g : {0.1, 0.4, 0.7, 1.0}) gfx::drawCrop(c, rows[i].id, 160, 120, g, false, t);
        t += 0.016;
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_EveryCrop);

void BM_ForestTrees(benchmark::State& st) {
    gfx::Canvas c;
    for (auto _ : st) {
        for (int kind = 0; kind < 4; ++kind) gfx::drawForestTree(c, kind, 160, 170, 1.0, 0, 1);
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_ForestTrees);

}  // namespace
