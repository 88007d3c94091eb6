// Cost of one room frame (update and draw) in a busy, furnished living room
// at night with the lamps on, over the widest view; also counts the heap
// allocations a steady frame makes (it should make none).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "alloc_count.h"
#include "app/room/room.h"
#include "app/switches.h"
#include "app/ui.h"
#include "core/house.h"
#include "gfx/canvas.h"
#include "store/store.h"

namespace {

constexpr int64_t kNight = 1782082800;  // 2026-06-21 23:00 UTC

core::Placed at(const char* id, int x, int y) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = y;
    return p;
}

void furnish(core::Game& g) {
    g = core::Game{};
    g.hasPet = true;
    g.pet.stage = core::Stage::Adult;
    g.pet.look.vary = 1;
    g.pet.lightOn = true;
    g.pet.laid = g.pet.born = kNight - 5 * 86400;
    g.here = g.petRoom = "living";
    g.house["living"] = {
        at("window", 90, 28),       at("window", 230, 28),   at("picture", 160, 34),   at("clock", 300, 30),
        at("shelf", 30, 60),        at("garland", 160, 18),  at("rug", 160, 150),      at("rug_blue", 60, 146),
        at("armchair", 40, 140),    at("table", 120, 144),   at("tv", 200, 140),       at("floorlamp", 280, 146),
        at("arclamp", 250, 150),    at("plant", 10, 146),    at("aquarium", 300, 150), at("bookshelf", 70, 132),
        at("basket", 160, 148),     at("fireplace", 100, 130), at("lavalamp", 120, 122), at("ball", 180, 150),
        at("cat", 220, 148),        at("dog", 140, 150),     at("chandelier", 160, 14), at("pendantlamp", 60, 14),
        at("disco_ball", 230, 14),  at("star_projector", 20, 140),
    };
    g.drop["living"] = {core::Drop{"milk", 30, 149}};
    g.puddle["living"] = {250};
}

void roomFrame(benchmark::State& state) {
    setenv("TZ", "UTC", 1);
    tzset();
    app::sw::setCurrent(app::sw::Switches{{{"WEATHER", "clear"}}});
    furnish(store::game());
    app::App a(0);
    a.timeScale = 0;
    a.clockOffset = kNight;
    gfx::Canvas c;
    c.w = 640;
    c.h = 240;
    app::ui::setView(160);
    app::Room room;
    // A few frames to settle the room's lists and caches.
    for (int i = 0; i < 30; ++i) {
        a.t += 1.0 / 60;
        room.update(a, 1.0 / 60);
        c.clear(0xfff7e3c4);
        app::ui::origin(c, 160);
        app::ui::originY(c, 0);
        room.draw(a, c);
    }
    // The pet stays idle: its choices of what to do are events, not steady frames.
    room.walk.idleTimer = 1e9;
    // So do the animals' decisions (greeting the pet starts its play); they
    // still wander between their own targets.
    for (app::Room::Crit& crit : room.animals.crits) crit.pause = crit.decide = 1e9;
    // Only the frame itself is counted, not the benchmark's own bookkeeping.
    long allocs = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = benchalloc::count();
        a.t += 1.0 / 60;
        room.update(a, 1.0 / 60);
        c.clear(0xfff7e3c4);
        app::ui::origin(c, 160);
        app::ui::originY(c, 0);
        room.draw(a, c);
        benchmark::DoNotOptimize(c.px.data());
        allocs += benchalloc::count() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    // A steady frame must not touch the heap; a run that does is reported as failed.
    if (allocs > 0) state.SkipWithError("a steady room frame allocated on the heap");
}
BENCHMARK(roomFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The yardstick for the room frame: one clear of the same view.
void viewClear(benchmark::State& state) {
    gfx::Canvas c;
    c.w = 640;
    c.h = 240;
    for (auto _ : state) {
        c.clear(0xfff7e3c4);
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(viewClear)->Unit(benchmark::kMillisecond);

}  // namespace
