// The copy of the canvas to the window on SDL's software renderer (the path
// taken where GL rasterises on the CPU), at window sizes 1280x720 and
// 1920x1080, as a frame does it, against SDL's own scaled copy.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <string>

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

// The frames a player sees first on a real window (run under xvfb-run -s
// '-screen 0 1920x1080x24'), presented through SDL's software renderer as
// the game does where GL rasterises on the CPU: the CPU time of the second
// frame of a fresh window, and of the first frame after a resize to the size
// and after a switch to full screen. Each iteration opens its own window.
namespace {

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Window {
    app::Video v;
    gfx::Canvas c;
    bool open(int w, int h) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        v.window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
        int sw = -1;
        for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "software") sw = i;
        }
        v.renderer = v.window ? SDL_CreateRenderer(v.window, sw, 0) : nullptr;
        return v.renderer && app::makeStreamingTexture(v);
    }
    // One frame as the loop does it: the layout, the picture, the present.
    double frameMs() {
        SDL_PumpEvents();
        const double t0 = threadCpuMs();
        const app::Layout l = app::layoutFrame(v, false);
        c.w = l.cw;
        c.h = l.ch;
        c.sideL = l.sideL;
        c.sideR = l.sideR;
        c.clear(0xfff7e3c4);
        app::present(v, c, l);
        SDL_RenderPresent(v.renderer);
        return threadCpuMs() - t0;
    }
    ~Window() { app::destroyVideo(v); }
};

enum class Change { None, Resize, Fullscreen };

// Waits until the window has the size asked for (the X server answers in
// its own time).
void settle(Window& win, int w, int h) {
    for (int i = 0; i < 200; ++i) {
        SDL_PumpEvents();
        int ow = 0, oh = 0;
        SDL_GetWindowSize(win.v.window, &ow, &oh);
        if (ow == w && oh == h) return;
        SDL_Delay(5);
    }
}

void firstFrames(benchmark::State& state, Change change) {
    if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("needs an X display: run under xvfb-run -s '-screen 0 1920x1080x24'");
        return;
    }
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    double worst = 0;
    int outW = 0, outH = 0;
    for (auto _ : state) {
        Window win;
        const bool opened = change == Change::None ? win.open(w, h) : win.open(640, 360);
        if (!opened) {
            state.SkipWithError("no software renderer on a window");
            break;
        }
        double ms = 0;
        win.frameMs();  // the first picture
        if (change == Change::None) {
            ms = win.frameMs();
        } else {
            for (int i = 0; i < 3; ++i) win.frameMs();
            if (change == Change::Resize) SDL_SetWindowSize(win.v.window, w, h);
            else SDL_SetWindowFullscreen(win.v.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
            settle(win, w, h);
            ms = win.frameMs();
        }
        SDL_GetRendererOutputSize(win.v.renderer, &outW, &outH);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["worst_ms"] = worst;
    state.SetLabel(std::to_string(outW) + "x" + std::to_string(outH) + ", CPU time of the frame");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void secondFrame(benchmark::State& state) { firstFrames(state, Change::None); }
BENCHMARK(secondFrame)->Args({1280, 720})->Args({1920, 1080})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void frameAfterResize(benchmark::State& state) { firstFrames(state, Change::Resize); }
BENCHMARK(frameAfterResize)->Args({1280, 720})->Args({1920, 1080})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Full screen takes the whole X screen: run with a 1920x1080 screen.
void frameAfterFullscreen(benchmark::State& state) { firstFrames(state, Change::Fullscreen); }
BENCHMARK(frameAfterFullscreen)->Args({1920, 1080})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
