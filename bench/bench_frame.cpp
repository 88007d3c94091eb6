// One whole frame of an empty screen: update, draw, margins, cross-fade
// bookkeeping and the upload into the streaming texture.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <cstdlib>

#include "app/app.h"
#include "app/shell.h"
#include "app/window.h"
#include "gfx/canvas.h"

namespace {

class Empty : public app::Screen {
public:
    void update(app::App&, double) override {}
    void draw(app::App&, gfx::Canvas&) override {}
    const char* name() const override { return "empty"; }
};

void BM_EmptyFrame(benchmark::State& st) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        st.SkipWithError("no video");
        return;
    }
    const int cw = static_cast<int>(st.range(0));
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, cw * 2, 360, SDL_WINDOW_HIDDEN);
    SDL_Renderer* ren = SDL_CreateRenderer(win, -1, 0);
    SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         gfx::kStoreW, gfx::kStoreH);
    app::App a(0);
    a.screens.push_back(std::make_unique<Empty>());
    gfx::Canvas c;
    std::vector<uint32_t> fade;
    for (auto _ : st) {
        app::Layout l = app::frameLayout(cw * 2, 360, cw * 2, false);
        c.w = l.cw;
        c.h = l.ch;
        c.sideL = l.sideL;
        c.sideR = l.sideR;
        a.beginFrame();
        app::updateAndDraw(a, c, 1.0 / 60, &fade);
        a.commit();
        SDL_Rect up{0, 0, 2 * c.usedW(), 2 * c.h};
        SDL_UpdateTexture(tex, &up, c.px.data(), gfx::kStoreW * 4);
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
}
BENCHMARK(BM_EmptyFrame)->Arg(320)->Arg(640)->Unit(benchmark::kMicrosecond);

}  // namespace
