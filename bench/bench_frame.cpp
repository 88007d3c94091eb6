// One whole frame as the loop runs it: the tick driver, the top screen's
// update and draw, margins, cross-fade bookkeeping and the upload into the
// streaming texture; for an empty screen and for the room, at window widths
// of 320, 640 and 1280, with the heap allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "alloc_count.h"
#include "app/app.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/window.h"
#include "core/furnish.h"
#include "core/game.h"
#include "core/save.h"
#include "gfx/canvas.h"
#include "store/store.h"

namespace {

constexpr int64_t kNoon = 1782043200;  // 2026-06-21 12:00 UTC

class Empty : public app::Screen {
public:
    void update(app::App&, double) override {}
    void draw(app::App&, gfx::Canvas&) override {}
    const char* name() const override { return "empty"; }
};

// An offscreen window of the given width at 16:9 and its streaming texture.
struct Target {
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    explicit Target(int width) : w(width), h(width * 9 / 16) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        win = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        ren = win ? SDL_CreateRenderer(win, -1, 0) : nullptr;
        tex = ren ? SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, gfx::kStoreW,
                                      gfx::kStoreH)
                  : nullptr;
    }
    ~Target() {
        if (tex) SDL_DestroyTexture(tex);
        if (ren) SDL_DestroyRenderer(ren);
        if (win) SDL_DestroyWindow(win);
        SDL_Quit();
    }
};

// The shell's frame without the events and the present.
void runFrame(app::App& a, gfx::Canvas& c, std::vector<uint32_t>& fade, const Target& t) {
    app::Layout l = app::frameLayout(t.w, t.h, t.w, a.top() && a.top()->ownsHeight());
    c.w = l.cw;
    c.h = l.ch;
    c.sideL = l.sideL;
    c.sideR = l.sideR;
    a.beginFrame();
    app::tickPet(a);
    app::updateAndDraw(a, c, 1.0 / 60, &fade);
    a.commit();
    SDL_Rect up{0, 0, 2 * c.usedW(), 2 * c.h};
    SDL_UpdateTexture(t.tex, &up, c.px.data(), gfx::kStoreW * 4);
}

void measureFrames(benchmark::State& st, app::App& a, const Target& t) {
    gfx::Canvas c;
    std::vector<uint32_t> fade;
    for (int i = 0; i < 30; ++i) {  // settle caches and the first fade
        a.t += 1.0 / 60;
        runFrame(a, c, fade, t);
    }
    long allocs = 0, frames = 0;
    for (auto _ : st) {
        const long before = benchalloc::count();
        a.t += 1.0 / 60;
        runFrame(a, c, fade, t);
        allocs += benchalloc::count() - before;
        ++frames;
    }
    st.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    st.SetLabel(std::to_string(t.w) + "x" + std::to_string(t.h));
}

void BM_EmptyFrame(benchmark::State& st) {
    Target t(static_cast<int>(st.range(0)));
    if (!t.tex) {
        st.SkipWithError("no video");
        return;
    }
    app::App a(0);
    a.screens.push_back(std::make_unique<Empty>());
    measureFrames(st, a, t);
}
BENCHMARK(BM_EmptyFrame)->Arg(320)->Arg(640)->Arg(1280)->Unit(benchmark::kMicrosecond);

// The room at noon with a grown pet in the starting living room.
void BM_RoomFrame(benchmark::State& st) {
    Target t(static_cast<int>(st.range(0)));
    if (!t.tex) {
        st.SkipWithError("no video");
        return;
    }
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("KATUFTLET_WEATHER", "clear", 1);
    const std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/kt-bench-frame";
    std::filesystem::create_directories(dir);
    store::initIn(dir);
    core::Game& g = store::game();
    g = core::Game{};
    core::giveStarterKit(g, 0x5eed);
    g.pet = core::newEgg("Mimi", kNoon - 5 * 86400, 9);
    g.pet.sitterUntil = kNoon + 30 * 86400;
    core::advance(g.pet, kNoon, 0);
    g.hasPet = true;
    g.here = g.petRoom = "living";
    g.house["living"] = core::defaultRoom();
    app::App a(kNoon);
    a.timeScale = 0;
    a.screens.push_back(app::makeRoom());
    measureFrames(st, a, t);
}
BENCHMARK(BM_RoomFrame)->Arg(320)->Arg(640)->Arg(1280)->Unit(benchmark::kMicrosecond);

}  // namespace
