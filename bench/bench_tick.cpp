// The first frame after an absence: the tick driver brings the pet, the garden,
// the care plants, the pantry, the rats, the house pets and a stocked farm
// up to now, up to the clock limit; and a year away for a pet that lives
// through it. Each iteration restores the game as it was saved and ticks once.
// Also the steady tick of a frame in a house with many placed pieces, with
// the heap allocations it makes (it should make none).
#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "core/decor.h"
#include "core/house.h"
#include "core/livestock.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/screens.h"
#include "core/game.h"
#include "core/save.h"
#include "store/store.h"

namespace {

constexpr int64_t kSaved = 1782000000;

core::Placed piece(const char* id, int x, int64_t since) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = 150;
    p.time1 = since + 3 * 3600;  // fed for a while, then hungry
    p.time2 = since;
    return p;
}

core::Placed plain(const char* id, int x) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = 150;
    return p;
}

// Around the farm: a garden with a sown and a ripe bed, fruit bushes,
// grown trees, house pets with a bowl, and plants and fish to look after.
void furnish(core::Game& g) {
    auto& garden = g.house["garden"];
    for (int i = 0; i < 4; ++i) {
        core::Placed bed = plain("garden_bed", 40 + 60 * i);
        bed.text = "carrot";
        bed.goal = 300;
        bed.progress = i == 0 ? 10 : 300;  // one growing, the others ripe
        bed.time1 = kSaved + 3600;
        bed.time2 = kSaved;
        garden.push_back(bed);
    }
    auto& berries = g.house["berry_garden"];
    for (const char* id : {"bush_raspberry", "tree_apple", "bush_currant"})
        berries.push_back(plain(id, 60 + 80 * static_cast<int>(berries.size())));
    auto& forest = g.house["forest"];
    for (int i = 0; i < 3; ++i) {
        core::Placed tree = plain("tree_spot", 60 + 90 * i);
        tree.text = "oak";
        tree.goal = 1440;
        tree.progress = i == 0 ? 1440 : 200;
        tree.time2 = kSaved;
        forest.push_back(tree);
    }
    auto& living = g.house["living"];
    living.push_back(plain("cat", 80));
    living.push_back(plain("dog", 140));
    core::Placed bowl = plain("pet_bowl", 200);
    bowl.state = 4;
    living.push_back(bowl);
    living.push_back(plain("plant", 250));
    living.push_back(plain("aquarium", 290));
    g.house["bedroom"].push_back(plain("flowerpot", 100));
    g.house["kitchen"].push_back(plain("rat_trap", 60));
    g.petCareAt = g.petTickAt = kSaved;
}

// A new player's house with an adult pet, a flock, a herd and troughs, and
// the garden, trees, house pets and plants around them.
core::Game savedGame() {
    core::Game g;
    core::giveStarterKit(g, 0x5eed);
    g.ratAt = g.pantryAt = g.dirtAt = kSaved;  // a game that has run before: the daily clocks go
    g.inv["bread"] = 12;
    g.pet = core::newEgg("Mimi", kSaved - 7 * 86400, 9);
    g.pet.sitterUntil = kSaved + 30 * 86400;  // looked after, so it lives through the absence
    core::advance(g.pet, kSaved - 7 * 86400 + 600, 0);  // hatched
    core::advance(g.pet, kSaved, 0);  // an adult now
    g.hasPet = true;
    auto& hens = g.house["barn_hens"];
    for (int i = 0; i < 8; ++i) hens.push_back(piece(i == 0 ? "rooster" : "chicken", 30 + 30 * i, kSaved));
    auto& cows = g.house["barn_cows"];
    for (int i = 0; i < 6; ++i) cows.push_back(piece("cow", 40 + 40 * i, kSaved));
    core::Placed trough = piece("trough", 290, kSaved);
    trough.state = 40;
    trough.text = "hay";
    cows.push_back(trough);
    furnish(g);
    return g;
}

void useBenchStore() {
    const std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/kt-bench-tick";
    std::filesystem::create_directories(dir);
    store::initIn(dir);
}

// Each iteration restores the saved game and runs the first frame `away` seconds on.
void firstFrameOf(benchmark::State& state, const core::Game& saved, int64_t away) {
    useBenchStore();
    app::App app(kSaved);
    app.timeScale = 0;
    app.clockOffset = away;
    for (auto _ : state) {
        state.PauseTiming();
        store::game() = saved;
        state.ResumeTiming();
        app::tickPet(app);
        benchmark::DoNotOptimize(store::game().pet.score);
    }
}

void firstFrameAfter(benchmark::State& state) {
    firstFrameOf(state, savedGame(), state.range(0) * 86400);
    state.SetLabel(std::to_string(state.range(0)) + " days away");
}
BENCHMARK(firstFrameAfter)->Arg(1)->Arg(10)->Arg(365)->Unit(benchmark::kMillisecond);
// The farthest the game clock can be set ahead (100,000,000,000 s, about 3,170 years).
BENCHMARK(firstFrameAfter)->Arg(1157407)->Iterations(2)->Unit(benchmark::kMillisecond);

// The first frame of a save that holds a time far ahead of the clock (a
// broken clock, or a damaged file), started on the right clock: the house
// follows the clock back and must not live the years it moved.
void firstFrameOfAFarFutureSave(benchmark::State& state) {
    core::Game g = savedGame();
    switch (state.range(0)) {
        case 0:
            g.pet.lastTick = INT64_MAX;
            state.SetLabel("pet.lastTick INT64_MAX");
            break;
        case 1:
            g.pet.lastTick = 99999999999;
            g.pet.clockSkew = INT64_MAX;
            state.SetLabel("pet.lastTick 99,999,999,999, clockSkew INT64_MAX");
            break;
        case 2:
            g.pet = core::newEgg("Mimi", 99999999999, 9);
            state.SetLabel("an egg laid at 99,999,999,999");
            break;
        default:
            g.questAt = g.questDay = INT64_MAX;
            state.SetLabel("quest.at, quest.day INT64_MAX");
            break;
    }
    firstFrameOf(state, g, 0);
}
BENCHMARK(firstFrameOfAFarFutureSave)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int64_t kIn1969 = -15897600;       // 1 July 1969
constexpr int64_t kYear1000 = -30610224000;  // 1 January 1000

// Every farm animal born on the farm days before the save (as a real farm's
// are), its two clocks, fed-until and the barn's, at `t`; the pet's and the
// rats' stay at the save.
void barnClocksAt(core::Game& g, int64_t t) {
    int n = 0;
    for (auto& [room, pieces] : g.house)
        for (core::Placed& p : pieces) {
            if (!core::isLivestock(p.id)) continue;
            p.state = static_cast<int>(kSaved / 60) - 4 * 1440 - 97 * n++;
            p.time1 = p.time2 = t;
        }
}

// The first frame of a save that holds a time far back (a damaged file, or
// a clock that once stood at the year 1000): thousands of years to live
// through, which the house must pass over once nothing changes any more.
void firstFrameOfAFarPastSave(benchmark::State& state) {
    core::Game g = savedGame();
    switch (state.range(0)) {
        case 0:
            g.pet.lastTick = INT64_MIN;
            state.SetLabel("pet.lastTick INT64_MIN");
            break;
        case 1:
            g.ratAt = INT64_MIN;
            state.SetLabel("ratAt INT64_MIN");
            break;
        case 2:
            g.pet.lastTick = g.ratAt = g.pantryAt = kYear1000;
            state.SetLabel("pet.lastTick, ratAt, pantry.at in the year 1000");
            break;
        case 3:
            barnClocksAt(g, kIn1969);
            state.SetLabel("every barn animal's clocks in 1969");
            break;
        default:
            barnClocksAt(g, kYear1000);
            state.SetLabel("every barn animal's clocks in the year 1000");
            break;
    }
    firstFrameOf(state, g, 0);
}
BENCHMARK(firstFrameOfAFarPastSave)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

// A year away for a pet that lives through it (long-lived and looked after),
// in a time zone with summer time: the minute steps ask the local offset.
void yearOfCatchUp(benchmark::State& state) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    core::Game saved;
    saved.seed = 0x5eed;
    saved.pet = core::newEgg("Mimi", kSaved - 600, 9);
    core::advance(saved.pet, kSaved, 0);
    saved.pet.lifespanDays = 1000;
    saved.pet.sitterUntil = kSaved + 400 * 86400LL;
    saved.hasPet = true;
    firstFrameOf(state, saved, 365 * 86400LL);
    if (store::game().pet.stage == core::Stage::Dead) state.SkipWithError("the pet died before the end of the year");
    state.SetItemsProcessed(state.iterations() * 365 * 1440);
}
BENCHMARK(yearOfCatchUp)->Unit(benchmark::kMillisecond);

// Every piece of the catalogue in turn, spread over the rooms in turn.
void placePieces(core::Game& g, int count) {
    int rooms = 0, kinds = 0;
    const core::RoomDef* room = core::roomTable(&rooms);
    const core::DecorDef* decor = core::decorTable(&kinds);
    for (int i = 0; i < count; ++i) {
        core::Placed p = piece(decor[i % kinds].id, 20 + (i * 37) % 280, kSaved);
        g.house[room[i % rooms].id].push_back(p);
    }
}

void steadyTick(benchmark::State& state) {
    useBenchStore();
    core::Game g = savedGame();
    g.house.clear();
    placePieces(g, static_cast<int>(state.range(0)));
    store::game() = g;
    app::App app(kSaved);
    app.timeScale = 0;
    // Settle the house's clocks first: that is the catch-up, not the steady frame.
    for (int i = 0; i < 3; ++i) app::tickPet(app);
    long frame = 0, allocs = 0, ticks = 0;
    for (auto _ : state) {
        app.clockOffset = ++frame / 60;  // 60 frames a second
        const long before = benchalloc::count();
        app::tickPet(app);
        allocs += benchalloc::count() - before;
        ++ticks;
    }
    state.counters["allocs_per_tick"] = ticks ? static_cast<double>(allocs) / static_cast<double>(ticks) : 0.0;
    state.SetLabel(std::to_string(state.range(0)) + " pieces");
}
BENCHMARK(steadyTick)->Arg(80)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
