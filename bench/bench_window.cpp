// The copy of the canvas to the window on SDL's software renderer (the path
// taken where GL rasterises on the CPU), at window sizes 1280x720 and
// 1920x1080: the upload, the scaled copy and the bars, as a frame does them.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>

#include "app/video.h"
#include "app/window.h"
#include "gfx/canvas.h"

namespace {

void windowCopy(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    app::Video v;
    v.renderer = SDL_CreateSoftwareRenderer(surface);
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
    SDL_DestroyTexture(v.texture);
    SDL_DestroyRenderer(v.renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(windowCopy)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The alternative weighed against it: our own whole-factor nearest-neighbour
// pass into a streaming texture of the window's size, copied 1:1.
void ownScaleCopy(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* big = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
    if (!big) {
        state.SkipWithError("no software renderer");
        return;
    }
    const app::Layout l = app::frameLayout(w, h, w, false);
    const app::PresentPlan p = app::presentPlan(l);
    gfx::Canvas c;
    c.clear(0xfff7e3c4);
    const int f = p.factor;
    for (auto _ : state) {
        void* pixels = nullptr;
        int pitch = 0;
        SDL_LockTexture(big, nullptr, &pixels, &pitch);
        for (int y = 0; y < p.src.h; ++y) {
            const uint32_t* src = c.px.data() + static_cast<size_t>(y) * gfx::kStoreW;
            uint32_t* row = static_cast<uint32_t*>(pixels) + static_cast<size_t>(y * f) * (pitch / 4);
            for (int x = 0; x < p.src.w && x * f < w; ++x)
                for (int k = 0; k < f && x * f + k < w; ++k) row[x * f + k] = src[x];
            for (int k = 1; k < f && y * f + k < h; ++k)
                std::copy(row, row + w, row + static_cast<size_t>(k) * (pitch / 4));
        }
        SDL_UnlockTexture(big);
        SDL_RenderCopy(r, big, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(big);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(ownScaleCopy)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
