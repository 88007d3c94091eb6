// Picture set speed: cached lookups, item-id mapping and blitting a row of icons.
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/canvas.h"
#include "gfx/icons.h"

namespace {

void BM_IconLookup(benchmark::State& st) {
    for (int v = 0; v < gfx::kIconCount; ++v) gfx::icon(v);  // warm the cache
    int v = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(&gfx::icon(v));
        v = (v + 37) % gfx::kIconCount;
    }
}
BENCHMARK(BM_IconLookup);

// The worst case of the id mapping: an id near the end of the table and an unknown one.
void BM_ItemIcon(benchmark::State& st) {
    const std::string ids[] = {"apple", "cherry_pie", "no_such_item"};
    const std::string& id = ids[st.range(0)];
    for (auto _ : st) benchmark::DoNotOptimize(gfx::itemIcon(id));
}
BENCHMARK(BM_ItemIcon)->Arg(0)->Arg(1)->Arg(2);

// A panel's worth of goods: twelve item pictures fetched and blitted.
void BM_BlitTwelveIcons(benchmark::State& st) {
    gfx::Canvas c;
    const std::string ids[12] = {"apple", "carrot", "hen_egg", "cheese", "pizza", "seed_garlic",
                                 "log_oak", "angora_wool", "berry_cake", "kiwi", "milk", "pet_food"};
    for (auto _ : st) {
        for (int i = 0; i < 12; ++i) gfx::blit(c, gfx::icon(gfx::itemIcon(ids[i])), 10 + 24 * i, 40);
        benchmark::DoNotOptimize(c.px.data());
    }
}
BENCHMARK(BM_BlitTwelveIcons);

}  // namespace
