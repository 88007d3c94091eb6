// The world rules the pet simulation asks every simulated minute: weather,
// outdoor temperature and the temperature of a room.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/heating.h"
#include "core/weather.h"

namespace {

constexpr int64_t kStart = 1780272000;  // 2026-06-01 00:00 UTC

void BM_WeatherAt(benchmark::State& state) {
    // The time moves on one simulated minute per iteration, so each call is asked about a
    // different minute, as the simulation asks once a minute.
    int64_t t = kStart;
    for (auto _ : state) {
        // The second and third arguments stay constant, so only the time changes from call to
        // call.
        benchmark::DoNotOptimize(core::weatherAt(t, 3600, 0x1234));
        t += 60;
    }
}
BENCHMARK(BM_WeatherAt);

void BM_OutdoorTemp(benchmark::State& state) {
    int64_t t = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::outdoorTemp(t, 3600, 0x1234));
        t += 60;
    }
}
BENCHMARK(BM_OutdoorTemp);

void BM_RoomTempCellar(benchmark::State& state) {
    core::Game g;
    g.seed = 0x1234;
    // The room is filled with twelve placed pieces: eleven sofas and, at i == 11, one radiator as
    // the last piece.
    for (int i = 0; i < 12; ++i) {
        core::Placed p;
        p.id = i == 11 ? "radiator" : "sofa";
        g.house["cellar_party"].push_back(p);
    }
    // The room name is built once outside the timed loop, so string construction is not part of
    // what is measured.
    const std::string room = "cellar_party";
    int64_t t = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::roomTemp(g, room, t, 3600));
        t += 60;
    }
}
BENCHMARK(BM_RoomTempCellar);

}  // namespace
