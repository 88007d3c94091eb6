// The shop's trades as rules: what a purchase sends and refuses, and which
// inventory a sale takes from and what it pays.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/items.h"
#include "core/pantry.h"
#include "core/pieces.h"
#include "core/shop.h"

namespace {

// Fixed time handed to every purchase, so the results never depend on the wall clock.
constexpr int64_t kNow = 1'800'000'000;

TEST(ShopRules, BuyingPaysAndSendsAParcelOrRefuses) {
    core::Game g;
    g.coins = 10;
    // With 10 coins, a price of 11 is refused as TooPoor and nothing changes: the coins stay at 10
    // and no parcel is created.
    EXPECT_EQ(core::shopBuy(g, "apple", false, 11, kNow, 0.5), core::ShopBuy::TooPoor);
    EXPECT_EQ(g.coins, 10);
    EXPECT_TRUE(g.parcel.empty());

    // A price of 4 goes through, leaving 10 − 4 = 6 coins and one queued parcel holding a single
    // apple.
    EXPECT_EQ(core::shopBuy(g, "apple", false, 4, kNow, 0.5), core::ShopBuy::Ordered);
    EXPECT_EQ(g.coins, 6);
    ASSERT_EQ(g.parcel.size(), 1u);
    EXPECT_EQ(g.parcel[0].items.at("apple"), 1);

    // Food needs room in storage, also for what is still on the way.
    g.inv["apple"] = core::storageFreeFor(g, "apple");
    // The filled shelves plus the apple still in the parcel leave no space, so the refusal is
    // StorageFull even though 6 coins would cover a price of 1.
    EXPECT_EQ(core::shopBuy(g, "apple", false, 1, kNow, 0.5), core::ShopBuy::StorageFull);
    EXPECT_EQ(g.coins, 6);
}

TEST(ShopRules, SellingTakesFromTheRightInventoryAndPays) {
    struct Case {
        const char* id;
        bool notItem;
        // Pointer to the Game member that holds the goods, so one loop can seed and check the food
        // inventory, the decor and the wardrobe alike.
        core::Inventory core::Game::*where;
    };
    const Case cases[] = {
        {"apple", false, &core::Game::inv},
        {"lamp", true, &core::Game::decor},
        {"scarf", true, &core::Game::wardrobe},
    };
    for (const Case& c : cases) {
        core::Game g;
        (g.*c.where)[c.id] = 3;
        int sold = 0;
        // Asks to sell 5 at 7 each while only 3 are held, so the sale stops at 3; for food and
        // clothing this pays 3 × 7 = 21.
        const int64_t paid = core::shopSell(g, c.id, c.notItem, 7, 5, &sold);
        EXPECT_EQ(sold, 3) << c.id;  // no more than held
        EXPECT_EQ((g.*c.where).count(c.id), 0u) << c.id;
        EXPECT_EQ(g.coins, paid) << c.id;
        // Decor is left out of the 21 check because its payout is compared with decorSellGain
        // instead.
        if (!c.notItem || c.where == &core::Game::wardrobe) {
            EXPECT_EQ(paid, 21) << c.id;
        }
        if (c.where == &core::Game::decor) {
            // A fresh game holding the same three lamps is needed because g has already lost them
            // in the sale.
            core::Game fresh;
            fresh.decor["lamp"] = 3;
            EXPECT_EQ(paid, core::decorSellGain(fresh, "lamp", 3));
        }
        // With the stock gone, a second sale of one unit pays nothing and reports zero sold.
        EXPECT_EQ(core::shopSell(g, c.id, c.notItem, 7, 1, &sold), 0) << c.id;
        EXPECT_EQ(sold, 0) << c.id;
    }
}

TEST(ShopRules, ASaleNeverFillsThePurseBeyondItsLimit) {
    core::Game g;
    // The purse starts 5 coins below kCoinCap. Selling 100 apples at 1000 each would add far more,
    // yet all 100 leave the inventory and the coins stop exactly at the cap.
    g.coins = static_cast<int>(core::kCoinCap) - 5;
    g.inv["apple"] = 100;
    int sold = 0;
    core::shopSell(g, "apple", false, 1000, 100, &sold);
    EXPECT_EQ(sold, 100);
    EXPECT_EQ(g.coins, core::kCoinCap);
}

}  // namespace
