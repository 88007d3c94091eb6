// Drawing every piece of the family once per iteration with a moving clock.
#include <benchmark/benchmark.h>

#include "gfx/decor.h"

static void BM_HangingPieces(benchmark::State& st) {
    gfx::Canvas c;
    const char* ids[] = {"windchime", "dreamcatcher", "kite", "cuckoo_clock"};
    gfx::RoomLook look;
    double t = 0;
    for (auto _ : st) {
        t += 0.016;
        look.clock = t;
        look.wobble = look.phase = t - static_cast<int>(t);
        for (const char* id : ids) gfx::drawDecor(c, id, 160, 120, false, look);
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_HangingPieces);
