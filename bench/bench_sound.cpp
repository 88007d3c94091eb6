// The audio callback: one 1024-sample device buffer with 16 live voices
// (the three music voices and thirteen effect voices of every wave, some
// sliding, some with vibrato). Must stay well under the 23 ms a buffer lasts;
// the aim is under 50 microseconds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "sound/sound.h"

namespace {

void fillMixer(sound::Mixer& m) {
    for (sound::Voice& v : sound::musicVoices()) sound::add(m, std::move(v));
    const sound::Sfx effects[] = {sound::Sfx::Purr,  sound::Sfx::Engine, sound::Sfx::Slosh, sound::Sfx::LiftHum,
                                  sound::Sfx::Bleat, sound::Sfx::Moo,    sound::Sfx::Death, sound::Sfx::Thunder};
    for (sound::Sfx e : effects)
        for (sound::Voice& v : sound::effectVoices(e, 1.0, 0)) {
            if (m.voices.size() == 16) return;
            v.loop = true;  // keep every voice alive for as long as the benchmark runs
            sound::add(m, std::move(v));
        }
}

void BM_CallbackSixteenVoices(benchmark::State& state) {
    sound::Mixer m;
    fillMixer(m);
    if (m.voices.size() != 16) state.SkipWithError("expected 16 voices");
    std::vector<float> buf(1024);
    for (auto _ : state) {
        sound::callback(&m, reinterpret_cast<uint8_t*>(buf.data()), static_cast<int>(buf.size() * sizeof(float)));
        benchmark::DoNotOptimize(buf.data());
        benchmark::ClobberMemory();
    }
    state.counters["voices"] = static_cast<double>(m.voices.size());
}
BENCHMARK(BM_CallbackSixteenVoices)->Unit(benchmark::kMicrosecond);

}  // namespace
