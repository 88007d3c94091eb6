// Cost of drawing one pet, per species and stage, plain and fully dressed.
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/canvas.h"
#include "gfx/pet.h"

namespace {

// When the dressed argument is 1, the pose points at this seven-entry array; otherwise it gets
// nullptr.
const std::string kDressed[7] = {"hat_wool@2", "scarf", "sweater", "jacket", "pants", "boots_winter", "sunglasses"};

void drawPet(benchmark::State& state) {
    gfx::Canvas canvas;
    canvas.clear(0xFFB8D8C8);
    gfx::TuftletPose p;
    p.species = static_cast<int>(state.range(0));
    p.stage = static_cast<int>(state.range(1));
    p.clothes = state.range(2) ? kDressed : nullptr;
    // The bits are fixed, so every iteration and every run draws the same variant.
    p.bits = 0x9E3779B9u;
    p.mood = 1;
    p.trumpet = -1;
    double t = 0;
    for (auto _ : state) {
        p.clock = t;
        // The walk phase advances three times as fast as the clock.
        p.walkPhase = t * 3;
        gfx::drawTuftlet(canvas, 160, 140, p);
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
// The arguments give 5 species x 5 stages x 2 = 50 runs.
BENCHMARK(drawPet)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}, {0, 1}})->ArgNames({"species", "stage", "dressed"});

void drawEggAndGhost(benchmark::State& state) {
    gfx::Canvas canvas;
    double t = 0;
    for (auto _ : state) {
        // The egg and the ghost share one canvas and one clock each frame.
        gfx::drawEgg(canvas, 100, 140, t, 0.7);
        gfx::drawGhost(canvas, 200, 120, t);
        t += 0.016;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(drawEggAndGhost);

}  // namespace
