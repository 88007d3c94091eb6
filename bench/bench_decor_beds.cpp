// Drawing speed of the sleeping pieces: both beds with their blankets and
// one basket of each shape with the box bed's front.
#include <benchmark/benchmark.h>

#include "gfx/beds.h"
#include "gfx/canvas.h"

namespace {

void BM_BedsAndBaskets(benchmark::State& st) {
    gfx::Canvas c;
    for (auto _ : st) {
        for (bool flip : {false, true}) {
            gfx::bed(c, "bed", 80, 150, flip);
            gfx::drawBedBlanket(c, "bed", 80, 150, flip);
            gfx::bed(c, "bed_double", 200, 150, flip);
            gfx::drawBedBlanket(c, "bed_double", 200, 150, flip);
        }
        for (int style : {0, 7, 13, 19}) gfx::basket(c, 160, 100, style, false);
        gfx::basketFront(c, 160, 100, 19);
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_BedsAndBaskets);

}  // namespace
