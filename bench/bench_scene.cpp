// Cost of the scene art per frame: the sky over the widest view at night
// with stars and weather, and a page of decor icons.
#include <benchmark/benchmark.h>

#include <string>

#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/sky.h"

namespace {

// The widest view: 640 x 240 design pixels.
gfx::Canvas wideCanvas() {
    gfx::Canvas c;
    c.w = 640;
    c.h = 240;
    c.ox = 160;
    c.oy = 30;
    c.clear(0xFF000000);
    return c;
}

gfx::SkyLook night(int weather, double blend) {
    gfx::SkyLook s;
    s.daySec = 1 * 3600;
    s.dayOfYear = 222;  // a shower night: shooting stars are frequent
    s.weather = weather;
    s.weatherBlend = blend;
    s.moonPhase = 0.45;
    s.daySeed = 4711;
    return s;
}

// Sky and precipitation over the whole view; the weather kinds with stars
// (clear, cloudy, light rain and snow still fading in) and a thunder flash.
void skyAtNight(benchmark::State& state) {
    gfx::Canvas c = wideCanvas();
    const int kind = static_cast<int>(state.range(0));
    gfx::SkyLook s = night(kind, kind >= 2 ? 0.6 : 1.0);
    if (kind == 3) s.lightning = 0.7;
    double t = 0;
    for (auto _ : state) {
        gfx::drawSky(c, -160, -30, 640, 240, s, t);
        gfx::drawPrecip(c, -160, -30, 640, 240, s, t);
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(skyAtNight)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->ArgName("weather")->Unit(benchmark::kMicrosecond);

// A shop page: 12 different pieces as 24 x 20 icons, every frame.
void iconPage(benchmark::State& state) {
    gfx::Canvas c = wideCanvas();
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    const int first = static_cast<int>(state.range(0)) % n;
    double t = 0;
    for (auto _ : state) {
        for (int k = 0; k < 12; ++k)
            gfx::drawDecorIcon(c, rows[(first + k * 7) % n].id, 40 + (k % 4) * 80, 40 + (k / 4) * 50, 24, 20, t);
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(iconPage)->Arg(0)->Arg(50)->Arg(120)->ArgName("first")->Unit(benchmark::kMicrosecond);

// One placed piece through the entry, with and without care recolouring.
void decorPiece(benchmark::State& state) {
    gfx::Canvas c = wideCanvas();
    gfx::RoomLook look;
    look.care = static_cast<int>(state.range(0));
    double t = 0;
    for (auto _ : state) {
        look.clock = t;
        gfx::drawDecor(c, "plant", 160, 140, false, look);
        gfx::drawDecor(c, "window", 100, 30, false, look);
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(decorPiece)->Arg(0)->Arg(2)->ArgName("care")->Unit(benchmark::kMicrosecond);

}  // namespace
