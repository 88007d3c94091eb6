// What the shop and merchant screens ask of the rules every frame: the shop's
// card list of a tab, and the merchant's sell list and day's offers, for a
// player who holds every item and piece of clothing; what the auction screen
// asks: the twelve market lots with their bids, and the goods to sell; whole
// frames of the merchant and shop screens for that player; and a turtle sale.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/trade_ui.h"
#include "core/auction.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/items.h"
#include "core/merchant.h"
#include "gfx/canvas.h"
#include "i18n/i18n.h"
#include "store/store.h"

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

// A screen's frame (update and draw) with the rich player's record.
void screenFrames(benchmark::State& state, app::ScreenPtr (*make)()) {
    const std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/kt-bench-trading";
    std::filesystem::create_directories(dir);
    store::initIn(dir);
    i18n::setLanguage("en");
    store::game() = richPlayer();
    app::App a(kNoon);
    a.timeScale = 0;
    a.screens.push_back(make());
    gfx::Canvas c;
    std::vector<uint32_t> fade;
    for (auto _ : state) {
        a.t += 1.0 / 60;
        a.beginFrame();
        app::updateAndDraw(a, c, 1.0 / 60, &fade);
        benchmark::DoNotOptimize(c.px.data());
    }
}

void MerchantScreenFrame(benchmark::State& state) { screenFrames(state, app::makeMerchant); }
BENCHMARK(MerchantScreenFrame)->Unit(benchmark::kMillisecond);

void ShopScreenFrame(benchmark::State& state) { screenFrames(state, app::makeShop); }
BENCHMARK(ShopScreenFrame)->Unit(benchmark::kMillisecond);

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
