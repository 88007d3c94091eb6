// The title screen's frame at the widest view: update and draw, with the
// sky, hills and meadow across the margins and both pets. Target: under 2 ms.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/screens.h"
#include "app/shell.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "store/store.h"

namespace {

void titleFrames(benchmark::State& state, bool night) {
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
    // Midsummer noon or midnight (UTC); the night adds the shading pass.
    app::App app(night ? 1782000000 : 1782043200);
    app.timeScale = 0;
    core::Game& g = store::game();
    g = core::Game{};
    g.pet = core::newEgg("Mimi", app.start - 86400 * 2, 9);
    g.pet.sitterUntil = app.start;  // cared for, so it lives to be drawn
    core::advance(g.pet, app.start, 0);
    g.hasPet = true;
    app.screens.push_back(app::makeTitle());
    gfx::Canvas canvas;
    canvas.w = 640;
    canvas.h = 180;
    app.mouseX = 160;  // the pointer rests on the first button
    app.mouseY = 80;
    for (auto _ : state) {
        app.t += 1.0 / 60;
        app.hover = 0;
        app::updateAndDraw(app, canvas, 1.0 / 60, nullptr);
        benchmark::DoNotOptimize(canvas.px.data());
    }
    state.SetLabel(g.pet.stage == core::Stage::Child ? "640 x 180, a child and the showcase baby" : "640 x 180");
}

void BM_TitleFrameDay(benchmark::State& state) { titleFrames(state, false); }
void BM_TitleFrameNight(benchmark::State& state) { titleFrames(state, true); }
BENCHMARK(BM_TitleFrameDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleFrameNight)->Unit(benchmark::kMicrosecond);

}  // namespace
