// The copy of the canvas to the window on SDL's software renderer (the path
// taken where GL rasterises on the CPU), at window sizes 1280x720 and
// 1920x1080, as a frame does it, against SDL's own scaled copy.
#include <benchmark/benchmark.h>

#include <SDL.h>


#include "app/video.h"
#include "app/window.h"
#include "gfx/canvas.h"

namespace {

// The frame's copy; with `renderersCopy` the picture goes through SDL's own
// scaled copy instead of the game's whole-factor pass, the way weighed
// against it.
void copyToWindow(benchmark::State& state, bool renderersCopy) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    app::Video v;
    v.renderer = SDL_CreateSoftwareRenderer(surface);
    v.targets = renderersCopy;  // with targets, a whole-factor picture is SDL's to scale
    if (!v.renderer || !app::makeStreamingTexture(v)) {
        state.SkipWithError("no software renderer");
        return;
    }
    const app::Layout l = app::frameLayout(w, h, w, false);
    gfx::Canvas c;
    c.w = l.cw;
    c.h = l.ch;
    c.sideL = l.sideL;
    c.sideR = l.sideR;
    c.clear(0xfff7e3c4);
    for (auto _ : state) {
        app::present(v, c, l);
        SDL_RenderPresent(v.renderer);
    }
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + ", canvas " + std::to_string(l.cw) + "x" +
                   std::to_string(l.ch));
    app::destroyVideo(v);
    SDL_FreeSurface(surface);
}

void windowCopy(benchmark::State& state) { copyToWindow(state, false); }
BENCHMARK(windowCopy)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void renderersScaledCopy(benchmark::State& state) { copyToWindow(state, true); }
BENCHMARK(renderersScaledCopy)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
