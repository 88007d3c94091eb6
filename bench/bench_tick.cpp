// The first frame after an absence: the tick driver brings the pet, the garden,
// the care plants, the pantry, the rats, the house pets and a stocked farm
// up to now. Each iteration restores the game as it was saved and ticks once.
#include <benchmark/benchmark.h>

#include <cstdlib>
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

// A new player's house with a pet, a flock, a herd and troughs.
core::Game savedGame() {
    core::Game g;
    g.seed = 0x5eed;
    core::giveStarterKit(g);
    g.pet = core::newEgg("Mimi", kSaved - 3 * 86400, 9);
    g.pet.sitterUntil = kSaved + 30 * 86400;  // looked after, so it lives through the absence
    core::advance(g.pet, kSaved, 0);
    g.hasPet = true;
    auto& hens = g.house["barn_hens"];
    for (int i = 0; i < 8; ++i) hens.push_back(piece(i == 0 ? "rooster" : "chicken", 30 + 30 * i, kSaved));
    auto& cows = g.house["barn_cows"];
    for (int i = 0; i < 6; ++i) cows.push_back(piece("cow", 40 + 40 * i, kSaved));
    core::Placed trough = piece("trough", 290, kSaved);
    trough.state = 40;
    trough.text = "hay";
    cows.push_back(trough);
    return g;
}

void firstFrameAfter(benchmark::State& state) {
    const std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/kt-bench-tick";
    std::filesystem::create_directories(dir);
    store::initIn(dir);
    const core::Game saved = savedGame();
    app::App app(kSaved);
    app.timeScale = 0;
    app.clockOffset = state.range(0) * 86400;
    for (auto _ : state) {
        state.PauseTiming();
        store::game() = saved;
        state.ResumeTiming();
        app::tickPet(app);
        benchmark::DoNotOptimize(store::game().pet.satiety);
    }
    state.SetLabel(std::to_string(state.range(0)) + " days away");
}
BENCHMARK(firstFrameAfter)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
