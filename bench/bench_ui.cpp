// Widget costs: a menu page of picture buttons with labels, as a screen
// draws it every frame, and the wallpaper under it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/app.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"

namespace {

constexpr const char* kLabels[12] = {"Apple", "Bread", "Fish",   "Cake",  "Candy", "Medicine",
                                     "Soap",  "Ball",  "Broom",  "Heart", "Bulb",  "Basket"};

// Target: well under 0.2 ms per page.
void BM_IconButtonPage(benchmark::State& state) {
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
    app::App app(0);
    gfx::Canvas canvas;
    app::ui::origin(canvas, 0);
    app.mouseX = 75;  // one button hovered, as under a resting pointer
    app.mouseY = 40;
    app.t = 0.1;
    for (auto _ : state) {
        app.hover = 0;
        for (int i = 0; i < 12; ++i) {
            const int x = 12 + (i % 6) * 50, y = 30 + (i / 6) * 60;
            benchmark::DoNotOptimize(
                app::ui::iconButton(app, canvas, x, y, 40, 30, static_cast<gfx::Icon>(i), i != 7, i == 3));
            gfx::textCentered(canvas, x + 20, y + 34, kLabels[i], app::ui::kInk, 1);
        }
    }
    state.SetLabel("12 buttons with labels");
}
BENCHMARK(BM_IconButtonPage)->Unit(benchmark::kMicrosecond);

void BM_Backdrop(benchmark::State& state) {
    gfx::Canvas canvas;
    double t = 0;
    for (auto _ : state) {
        app::ui::backdrop(canvas, t);
        t += 1.0 / 60;
    }
}
BENCHMARK(BM_Backdrop)->Unit(benchmark::kMicrosecond);

void BM_Toast(benchmark::State& state) {
    app::App app(0);
    gfx::Canvas canvas;
    app.say("Your pet is hungry!", 1e9);
    app.t = 1;
    for (auto _ : state) app::ui::toast(app, canvas, 160, 40);
}
BENCHMARK(BM_Toast)->Unit(benchmark::kMicrosecond);

}  // namespace
