// Canvas speed: clearing and filling the store, blending the design area.
#include <benchmark/benchmark.h>

#include <cstring>

#include "gfx/canvas.h"

namespace {

void setWidth(gfx::Canvas& c, int w) {
    c.w = w;
    c.ox = (w - 320) / 2;
}

void BM_Clear(benchmark::State& st) {
    gfx::Canvas c;
    for (auto _ : st) {
        c.clear(0xFFF7E3C4);
        benchmark::DoNotOptimize(c.px.data());
    }
    st.SetBytesProcessed(st.iterations() * c.px.size() * 4);
}
BENCHMARK(BM_Clear);

// The yardstick for the clear: memset of the same bytes.
void BM_MemsetStore(benchmark::State& st) {
    std::vector<uint32_t> px(gfx::kStoreW * gfx::kStoreH);
    for (auto _ : st) {
        std::memset(px.data(), 0x7F, px.size() * 4);
        benchmark::DoNotOptimize(px.data());
    }
    st.SetBytesProcessed(st.iterations() * px.size() * 4);
}
BENCHMARK(BM_MemsetStore);

// Clear, a full-screen opaque fill and a translucent fill of the design area.
void BM_ClearFillBlend(benchmark::State& st) {
    gfx::Canvas c;
    setWidth(c, static_cast<int>(st.range(0)));
    for (auto _ : st) {
        c.clear(0xFF000000);
        c.fill(-c.ox, 0, c.w, c.h, 0xFFF7E3C4);
        c.fill(0, 0, 320, 180, 0x80336699);
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_ClearFillBlend)->Arg(320)->Arg(640);

void BM_Shade(benchmark::State& st) {
    gfx::Canvas c;
    setWidth(c, 640);
    for (auto _ : st) {
        c.dim(0.4);
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_Shade);

void BM_ExtendSides(benchmark::State& st) {
    gfx::Canvas c;
    setWidth(c, 640);
    for (auto _ : st) {
        c.extendSides();
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_ExtendSides);

}  // namespace
