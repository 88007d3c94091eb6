// What the shop and merchant screens ask of the rules every frame: the shop's
// card list of a tab, and the merchant's sell list and day's offers, for a
// player who holds every item and piece of clothing; and what the auction
// screen asks: the twelve market lots with their bids, and the goods to sell.
#include <benchmark/benchmark.h>

#include <string>

#include "app/trade_ui.h"
#include "core/auction.h"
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

void AuctionMarketWithBids(benchmark::State& state) {
    const core::Game g = richPlayer();
    for (auto _ : state)
        for (const core::MarketLot& lot : core::auctionMarket(g, kNoon))
            benchmark::DoNotOptimize(core::marketBids(lot, kNoon));
}
BENCHMARK(AuctionMarketWithBids);

void AuctionSellable(benchmark::State& state) {
    const core::Game g = richPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(core::auctionSellable(g));
}
BENCHMARK(AuctionSellable);

}  // namespace
