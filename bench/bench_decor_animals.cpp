// Drawing speed of the animals: every animal piece walking, as the Room draws
// them each frame, the young farm animals, and a rat and a mole.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/decor.h"
#include "gfx/animals.h"
#include "gfx/canvas.h"

namespace {

void BM_EveryAnimalWalking(benchmark::State& st) {
    gfx::Canvas c;
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i)
        if (rows[i].mount == core::kAnimal) ids.push_back(rows[i].id);
    double t = 0;
    for (auto _ : st) {
        for (const std::string& id : ids) gfx::drawCritter(c, id, 160, 150, false, t, t * 1.5, 0, 0);
        t += 0.016;
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_EveryAnimalWalking);

// One animal kind, to find the dear ones.
void BM_OneAnimal(benchmark::State& st) {
    static const char* const kKinds[] = {"cow", "shepherd", "malamute", "dog", "pony_blonde", "cat"};
    const std::string kind = kKinds[st.range(0)];
    gfx::Canvas c;
    double t = 0;
    for (auto _ : st) {
        gfx::drawCritter(c, kind, 160, 150, false, t, t * 1.5, 0, 0);
        t += 0.016;
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_OneAnimal)->DenseRange(0, 5);

void BM_YoungRatMole(benchmark::State& st) {
    gfx::Canvas c;
    const std::string kinds[] = {"chicken", "pig", "cow", "rabbit", "goat"};
    double t = 0;
    for (auto _ : st) {
        for (const std::string& k : kinds) gfx::drawYoungAnimal(c, k, 160, 150, false, t, t, 1, 0);
        gfx::drawRat(c, 100, 150, 1, t);
        gfx::drawMole(c, 200, 150, -1, 1, 0.5, t);
        t += 0.016;
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_YoungRatMole);

}  // namespace
