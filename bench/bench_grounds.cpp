// Cost of the grounds per frame over the widest view: each outdoor scene
// with its world life, and the drifting specks and fireflies on top, which
// must allocate nothing.
#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "gfx/ambience.h"
#include "gfx/canvas.h"
#include "gfx/grounds.h"
#include "gfx/sky.h"

namespace {

// Each timed frame paints over the last frame's pixels, because the canvas is cleared to opaque
// black only here and never inside the benchmark loop.
gfx::Canvas wideCanvas() {
    gfx::Canvas c;
    c.w = 640;
    c.h = 240;
    c.ox = 160;
    c.clear(0xFF000000);
    return c;
}

// A rain argument of 1 makes weather 2, which gets wetness 0.8; weather 0 gets wetness 0.
gfx::SkyLook noon(int weather) {
    gfx::SkyLook s;
    s.daySec = 12 * 3600;
    s.dayOfYear = 100;
    s.weather = weather;
    s.wetness = weather == 2 ? 0.8 : 0;
    return s;
}

// 0 garden, 1 field, 2 acre, 3 orchard, 4 forest, 5 deep forest, 6 berry garden.
void paintScene(gfx::Canvas& c, int scene, const gfx::SkyLook& s, double t) {
    // Scenes 1 and 2 both use drawField and differ only in the last argument (1 or 2), and any
    // index above 5 falls through to the berry garden.
    switch (scene) {
    case 0: gfx::drawGarden(c, s, t); break;
    case 1: gfx::drawField(c, s, t, 1); break;
    case 2: gfx::drawField(c, s, t, 2); break;
    case 3: gfx::drawOrchardScene(c, s, t); break;
    case 4: gfx::drawForestScene(c, s, t, false); break;
    case 5: gfx::drawForestScene(c, s, t, true); break;
    default: gfx::drawBerryGarden(c, s, t); break;
    }
}

void groundsScene(benchmark::State& state) {
    gfx::Canvas c = wideCanvas();
    // The world life is switched on for this run and set back to None at the end, so later
    // benchmarks in the process start without it.
    gfx::setWorldLife(gfx::WorldLife::Tractor);
    const gfx::SkyLook s = noon(state.range(1) ? 2 : 0);
    double t = 30;
    for (auto _ : state) {
        paintScene(c, static_cast<int>(state.range(0)), s, t);
        // Each iteration advances the clock by 0.016 s, about one frame at 60 Hz, starting from 30
        // s.
        t += 0.016;
        benchmark::ClobberMemory();
    }
    gfx::setWorldLife(gfx::WorldLife::None);
}
// The product of the arguments registers 7 scenes x 2 rain settings = 14 runs.
BENCHMARK(groundsScene)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})->ArgNames({"scene", "rain"})
    ->Unit(benchmark::kMicrosecond);

void driftAndFireflies(benchmark::State& state) {
    gfx::Canvas c = wideCanvas();
    const int doy = static_cast<int>(state.range(0));
    double t = 0;
    // The count is taken once around the whole loop, so the counter is the total over all
    // iterations and should stay 0.
    const long before = benchalloc::count();
    for (auto _ : state) {
        gfx::drawDrift(c, t, doy, 0, 1, 139);
        gfx::drawFireflies(c, t, doy, 1);
        t += 0.016;
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = static_cast<double>(benchalloc::count() - before);
}
BENCHMARK(driftAndFireflies)->Arg(100)->Arg(200)->Arg(300)->ArgName("day")->Unit(benchmark::kMicrosecond);

}  // namespace
