// What the shop and merchant screens ask of the rules every frame: the shop's
// card list of a tab, and the merchant's sell list and day's offers, for a
// player who holds every item and piece of clothing; and a turtle sale.
#include <benchmark/benchmark.h>

#include <string>

#include "app/trade_ui.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/items.h"
#include "core/merchant.h"

namespace {

constexpr int64_t kNoon = 1782043200;

core::Game richPlayer() {
    core::Game g;
    g.seed = 0x5eed;
    g.coins = 100000;
    int n = 0;
    const core::ItemDef* items = core::itemTable(&n);
    for (int i = 0; i < n; ++i) g.inv[items[i].id] = 5 + i;
    const core::ClothDef* clothes = core::clothTable(&n);
    for (int i = 0; i < n; ++i) g.wardrobe[clothes[i].id] = 2;
    const core::DecorDef* decor = core::decorTable(&n);
    for (int i = 0; i < n; ++i) g.decor[decor[i].id] = 1;
    return g;
}

void ShopSellCards(benchmark::State& state) {
    const core::Game g = richPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(app::shopCards(g, 4));
}
BENCHMARK(ShopSellCards);

void ShopFurnitureCards(benchmark::State& state) {
    const core::Game g = richPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(app::shopCards(g, 1));
}
BENCHMARK(ShopFurnitureCards);

void MerchantSellList(benchmark::State& state) {
    const core::Game g = richPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(core::merchantSellable(g));
}
BENCHMARK(MerchantSellList);

void MerchantOffers(benchmark::State& state) {
    const core::Game g = richPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(core::merchantOffers(g, kNoon, 3600));
}
BENCHMARK(MerchantOffers);

// "Sell all" of a full stack to the turtle: one step, whatever the count.
void TurtleSellsAFullStack(benchmark::State& state) {
    core::Game g;
    for (auto _ : state) {
        g.inv["carrot"] = core::kItemCap;
        g.coins = 0;
        benchmark::DoNotOptimize(core::turtleSell(g, "carrot", core::kItemCap));
    }
}
BENCHMARK(TurtleSellsAFullStack);

}  // namespace
