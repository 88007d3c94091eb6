// Drawing speed of the furniture: every catalogue piece of one family drawn
// once per iteration with a live look (clock running, lights on, a little
// shake, in use), and the gym pieces' front layer over a training pet.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"

namespace {

// One past Critters' value, so the DenseRange below makes a benchmark for each family value from 0
// up to Critters.
constexpr int kFamilies = static_cast<int>(gfx::DecorFamily::Critters) + 1;

// Picks the catalogue ids whose route under a default look falls in the family; the route is asked
// with this default look, not the live one.
std::vector<std::string> idsOf(int family) {
    gfx::RoomLook look;
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i)
        if (static_cast<int>(gfx::decorRoute(rows[i].id, look).family) == family) ids.emplace_back(rows[i].id);
    return ids;
}

// The ids are gathered before the timed loop; the canvas is cleared once only, so each iteration
// draws over the last one's pixels.
void BM_DrawFamily(benchmark::State& st) {
    const std::vector<std::string> ids = idsOf(static_cast<int>(st.range(0)));
    gfx::Canvas c;
    c.clear(0xFFE8DCC8);
    gfx::RoomLook look;
    look.weather = 2;
    look.outdoorTemp = -8;
    look.state = 1;
    look.capacity = 24;
    look.progress = 0.8;
    double t = 0;
    for (auto _ : st) {
        look.clock = t;
        look.wobble = 0.3;
        // The phase is t's fractional part, so it runs 0 to 1 once a second as t steps 1/60 an
        // iteration.
        look.phase = t - static_cast<int>(t);
        for (const std::string& id : ids) gfx::drawDecor(c, id, 160, 120, false, look);
        t += 1.0 / 60;
        benchmark::DoNotOptimize(c.px.data());
    }
    // Items counted are pieces drawn, so the rate reads per piece; the label gives the family's
    // size.
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(ids.size()));
    st.SetLabel(std::to_string(ids.size()) + " pieces");
}
BENCHMARK(BM_DrawFamily)->DenseRange(0, kFamilies - 1);

// Each gym piece is drawn and then its front layer over the hold, with hold.t kept equal to the
// look's phase.
void BM_GymFront(benchmark::State& st) {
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
BENCHMARK(BM_GymFront);

}  // namespace
