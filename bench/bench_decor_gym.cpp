// Drawing every gym piece once per iteration, at rest and in use, with the front layer.
#include <benchmark/benchmark.h>

#include "gfx/decor.h"

static void BM_GymPieces(benchmark::State& st) {
    gfx::Canvas c;
    const char* ids[] = {"kettlebell", "benchpress", "pecdeck", "treadmill", "punchbag", "pullupbar", "rower", "bike"};
    gfx::RoomLook look;
    gfx::GymHold hold;
    hold.x = 160, hold.y = 120, hold.arms = 14, hold.half = 9, hold.paw = 0xFFF4C8A0;
    double t = 0;
    for (auto _ : st) {
        t += 0.016;
        look.clock = t;
        look.phase = hold.t = t - static_cast<int>(t);
        for (const char* id : ids) {
            gfx::drawDecor(c, id, 160, 120, false, look);
            gfx::drawGymFront(c, id, 160, 120, false, hold);
        }
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_GymPieces);
