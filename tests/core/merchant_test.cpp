// The merchant's prices, levels, offers and trades, the turtle's prices and
// sales, and the juices and other timed states.
#include "core/merchant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/clothes.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/items.h"
#include "core/plants.h"
#include "core/recipes.h"

namespace {

// Serves as "now" in most tests below; with the +2 h offset (7200 s) the offers test uses, the
// next local midnight falls exactly ten hours after it.
constexpr int64_t kNoon = 1782043200;  // 2026-06-21 12:00 UTC

// The pet is set to the Child stage because the juice tests treat Egg and Dead pets, and games
// without a pet, as unable to take a juice.
core::Game withPet() {
    core::Game g;
    g.hasPet = true;
    g.pet.stage = core::Stage::Child;
    return g;
}

TEST(MerchantRules, BonusRisesByLevelAndClampsOutsideOneToTen) {
    // Expected bonus indexed by level - 1, so level 4 expects 8; with the second argument true, 25
    // is added on top of the table value.
    const int byLevel[] = {0, 2, 5, 8, 11, 13, 16, 19, 22, 25};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(core::merchantBonus(level, false), byLevel[level - 1]) << level;
        EXPECT_EQ(core::merchantBonus(level, true), byLevel[level - 1] + 25) << level;
    }
    // Levels outside 1..10 clamp: 0 and -4 act like level 1 and 12 acts like level 10, and
    // merchantPrice clamps its level in the same way.
    EXPECT_EQ(core::merchantBonus(0, false), 0);
    EXPECT_EQ(core::merchantBonus(-4, false), 0);
    EXPECT_EQ(core::merchantBonus(12, false), 25);
    EXPECT_EQ(core::merchantPrice("carrot", 0), core::merchantPrice("carrot", 1));
    EXPECT_EQ(core::merchantPrice("carrot", 50), core::merchantPrice("carrot", 10));
}

TEST(MerchantRules, LevelFollowsTheSkillCurveUpToTen) {
    core::Game g;
    const struct {
        int xp, level;
    } cases[] = {{0, 1}, {19, 1}, {20, 2}, {899, 9}, {900, 10}, {1000000, 10}};
    for (const auto& c : cases) {
        g.merchantXp = c.xp;
        EXPECT_EQ(core::merchantLevel(g), c.level) << c.xp;
    }
}

TEST(MerchantRules, GoodsAreRawCookedTailoredOrNotTraded) {
    // Taking the first recipe's product keeps the test independent of any particular dish name.
    const std::string dish = core::recipes()[0].product;
    const std::string cloth = core::tailorRecipes()[0].product;
    // Category codes returned by merchantGood: 1 raw (crops and wool), 2 cooked, 3 tailored, 0 for
    // goods the merchant does not trade or ids that do not exist.
    EXPECT_EQ(core::merchantGood("carrot"), 1);
    EXPECT_EQ(core::merchantGood(core::woolItem(3)), 1);
    EXPECT_EQ(core::merchantGood(dish), 2);
    EXPECT_EQ(core::merchantGood(cloth), 3);
    EXPECT_EQ(core::merchantGood("tv"), 0);
    EXPECT_EQ(core::merchantGood("no_such_thing"), 0);
    EXPECT_FALSE(core::merchantBuys("tv"));
    EXPECT_TRUE(core::merchantBuys("carrot"));
    // For a raw good the merchant's base is just the general sell value.
    EXPECT_EQ(core::merchantBase("carrot"), core::itemSellValue("carrot"));
}

TEST(MerchantRules, RawGoodsGainTheLevelBonus) {
    const int v = core::itemSellValue("carrot");
    EXPECT_EQ(core::merchantPrice("carrot", 1), v);
    // At level 10 the bonus is 25 %, in integer math: a value of 10 gives 10 * 125 / 100 = 12. The
    // max keeps the price from ever falling below the plain value.
    EXPECT_EQ(core::merchantPrice("carrot", 10), std::max(v * 125 / 100, v));
    EXPECT_EQ(core::merchantPrice("tv", 5), 0);
}

TEST(MerchantRules, MadeGoodsBringMoreThanTheirIngredients) {
    for (int level : {1, 5, 10})
        for (const core::Recipe& r : core::recipes()) {
            const std::string id = r.product;
            // Only cooked products are checked; a recipe whose product is not category 2 is
            // skipped.
            if (core::merchantGood(id) != 2) continue;
            // A cooked dish must pay at least one coin more than its ingredients would fetch at
            // the same level, and never less than its own base.
            EXPECT_GE(core::merchantPrice(id, level), core::merchantParts(id, level) + 1) << id << level;
            EXPECT_GE(core::merchantPrice(id, level), core::merchantBase(id)) << id << level;
        }
}

TEST(MerchantRules, TailoredPiecesStayBelowTheirShopPriceAndAboveZero) {
    for (const core::Recipe& r : core::tailorRecipes()) {
        const std::string id = r.product;
        const core::ClothDef* row = core::findCloth(id);
        if (!row || core::merchantGood(id) != 3) continue;
        for (int level : {1, 10}) {
            const int p = core::merchantPrice(id, level);
            EXPECT_GE(p, 1) << id;
            if (row->price > 0) {
                // With a shop price of 1, price - 1 would be 0, so the max keeps the upper bound
                // at 1 and the expectation stays consistent with p >= 1.
                EXPECT_LE(p, std::max(1, row->price - 1)) << id;
            }
        }
    }
}

TEST(MerchantRules, AskingPrices) {
    const std::string dish = core::recipes()[0].product;
    EXPECT_EQ(core::merchantAsk("rat_trap"), 40);
    EXPECT_EQ(core::merchantAsk("pet_food"), 6);
    EXPECT_EQ(core::merchantAsk("sapling_oak"), core::findItem("sapling_oak")->price);
    // Cooked dishes are offered at twice their base plus 5, so a base of 10 would ask 25.
    EXPECT_EQ(core::merchantAsk(dish), 2 * core::merchantBase(dish) + 5);
    EXPECT_EQ(core::merchantAsk("tv"), 0);
}

TEST(MerchantOffers, SixFixedThenUpToSixDrawnRepeatablyPerLocalDay) {
    core::Game g;
    g.seed = 12345;
    const std::vector<std::string> a = core::merchantOffers(g, kNoon, 7200);
    // Twelve entries: the six fixed items in the listed order, then six drawn ones.
    ASSERT_EQ(a.size(), 12u);
    const std::vector<std::string> fixed = {"rat_trap", "sapling_oak", "sapling_birch", "sapling_spruce",
                                            "sapling_maple", "pet_food"};
    EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), a.begin()));
    for (size_t i = 6; i < a.size(); ++i) {
        const std::string& id = a[i];
        // Each drawn offer has no shop price, is raw or cooked, and appears only once in the list.
        EXPECT_EQ(core::findItem(id)->price, 0) << id;
        EXPECT_TRUE(core::merchantGood(id) == 1 || core::merchantGood(id) == 2) << id;
        EXPECT_EQ(std::count(a.begin(), a.end(), id), 1) << id;
    }
    // The same all local day, new from local midnight (22:00 UTC at +2 h).
    const int64_t midnight = kNoon + 10 * 3600;
    // One second before local midnight still belongs to the same local day, so the draw must be
    // unchanged.
    EXPECT_EQ(core::merchantOffers(g, midnight - 1, 7200), a);
    bool changed = false;
    // Only "at least one of five days differs" is required, since one day's draw could repeat
    // another's by chance.
    for (int d = 0; d < 5; ++d) changed |= core::merchantOffers(g, midnight + d * 86400, 7200) != a;
    EXPECT_TRUE(changed);
    // Before 1970 the day still rounds down: -1 s is the day of -86400 s.
    EXPECT_EQ(core::merchantOffers(g, -1, 0), core::merchantOffers(g, -86400, 0));
}

TEST(MerchantTrade, BuyingAnOfferTakesCoinsAndFillsTheRightInventory) {
    core::Game g;
    g.coins = 100;
    // A rat trap asks 40 coins and goes into decor, not inv; buying twice spends 80 of the 100
    // coins.
    EXPECT_TRUE(core::merchantBuy(g, "rat_trap", kNoon, 0));
    EXPECT_TRUE(core::merchantBuy(g, "rat_trap", kNoon, 0));  // again and again
    EXPECT_EQ(core::countOf(g.decor, "rat_trap"), 2);
    EXPECT_EQ(g.coins, 20);
    EXPECT_TRUE(core::merchantBuy(g, "pet_food", kNoon, 0));
    EXPECT_EQ(core::countOf(g.inv, "pet_food"), 1);
    // Pet food cost 6, leaving 14 coins, too few for another trap; refused purchases leave the
    // coins unchanged.
    EXPECT_FALSE(core::merchantBuy(g, "rat_trap", kNoon, 0));  // 14 coins left
    EXPECT_FALSE(core::merchantBuy(g, "carrot", kNoon, 0));    // never offered: the shop sells it
    EXPECT_EQ(g.coins, 14);
}

TEST(MerchantTrade, SellingClampsToWhatIsHeldAndRemovesTheLastUnit) {
    core::Game g;
    g.inv["carrot"] = 3;
    const int price = core::merchantPrice("carrot", 1);
    // A negative count sells nothing and returns a default SaleResult.
    EXPECT_EQ(core::merchantSell(g, "carrot", -2), (core::SaleResult{}));
    // Asking for 5 of 3 held sells 3; both coins and merchant xp grow by the coin total.
    const core::SaleResult r = core::merchantSell(g, "carrot", 5);
    EXPECT_EQ(r.sold, 3);
    EXPECT_EQ(r.coins, 3 * price);
    EXPECT_EQ(g.coins, 3 * price);
    EXPECT_EQ(g.merchantXp, 3 * price);
    // The merchant removes the emptied entry from inv, whereas the turtle leaves it at zero.
    EXPECT_EQ(g.inv.count("carrot"), 0u);
    EXPECT_EQ(core::merchantSell(g, "carrot", 1).sold, 0);
    g.inv["tv"] = 1;
    EXPECT_EQ(core::merchantSell(g, "tv", 1), (core::SaleResult{}));
}

TEST(MerchantTrade, ASaleThatReachesANewLevelSaysSoOnlyBelowTheTop) {
    core::Game g;
    g.merchantXp = 899;
    g.inv["carrot"] = 10;
    // 899 xp plus one carrot's price reaches 900 and level 10, so levelUp is set; the next sale,
    // already at the top, does not set it.
    EXPECT_TRUE(core::merchantSell(g, "carrot", 1).levelUp);
    EXPECT_EQ(core::merchantLevel(g), 10);
    EXPECT_FALSE(core::merchantSell(g, "carrot", 1).levelUp);
    g.merchantXp = 999999;
    g.coins = 1999999999;
    core::merchantSell(g, "carrot", 5);
    // Xp stops at 1000000 and coins at 2000000000 even though five carrots would carry both past
    // those limits.
    EXPECT_EQ(g.merchantXp, 1000000);
    EXPECT_EQ(g.coins, 2000000000);
}

TEST(MerchantTrade, SellableGoodsBestPriceFirstThenMostHeld) {
    core::Game g;
    const std::string dish = core::recipes()[0].product;
    g.inv["carrot"] = 2;
    g.inv["tomato"] = 9;
    g.inv[dish] = 1;
    g.inv["tv"] = 1;
    g.inv["apple"] = 0;
    const std::vector<std::string> list = core::merchantSellable(g);
    // tv is not traded and apple is held at zero, so only carrot, tomato and the dish remain.
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 1; i < list.size(); ++i) {
        // Order is by level-1 price, highest first; on a tie the larger held stock comes first.
        const int a = core::merchantPrice(list[i - 1], 1), b = core::merchantPrice(list[i], 1);
        EXPECT_GE(a, b);
        if (a == b) {
            EXPECT_GE(core::merchantStock(g, list[i - 1]), core::merchantStock(g, list[i]));
        }
    }
    const std::vector<std::string> show = core::merchantShowcase(g, kNoon, 0);
    // Here the showcase holds the three sellables followed by offers, the first of which is
    // rat_trap.
    ASSERT_EQ(show.size(), 6u);
    EXPECT_TRUE(std::equal(list.begin(), list.end(), show.begin()));
    EXPECT_EQ(show[3], "rat_trap");
}

TEST(TurtleRules, PricesAddALittleToTheSellValue) {
    // The turtle refuses hay even though the merchant buys it.
    EXPECT_FALSE(core::turtleBuys("hay"));
    EXPECT_FALSE(core::turtleBuys("rose"));
    EXPECT_FALSE(core::turtleBuys("tv"));
    EXPECT_TRUE(core::merchantBuys("hay"));  // the octopus does
    int n = 0;
    // cropTable reports its row count through n.
    const core::CropDef* crops = core::cropTable(&n);
    for (int i = 0; i < n; ++i) {
        const std::string id = crops[i].product;
        if (!core::turtleBuys(id)) continue;
        const int v = core::itemSellValue(id);
        // Below 20 the turtle adds one coin, otherwise a tenth rounded down: 5 becomes 6 and 30
        // becomes 33. That result is capped at the merchant's level-10 price but never drops below
        // the plain value.
        const int c = v < 20 ? v + 1 : v + v / 10;
        EXPECT_EQ(core::turtlePrice(id), std::max(std::min(core::merchantPrice(id, 10), c), v)) << id;
        EXPECT_GE(core::turtlePrice(id), v) << id;
    }
}

TEST(TurtleRules, ASaleLeavesTheEntryAtZeroAndGivesNoExperience) {
    core::Game g;
    g.inv["carrot"] = 2;
    const core::SaleResult r = core::turtleSell(g, "carrot", 5);
    EXPECT_EQ(r.sold, 2);
    EXPECT_EQ(r.coins, 2 * core::turtlePrice("carrot"));
    EXPECT_FALSE(r.levelUp);
    // Unlike a merchant sale, the carrot entry stays in inv with a count of zero, and no merchant
    // xp is earned.
    ASSERT_EQ(g.inv.count("carrot"), 1u);
    EXPECT_EQ(g.inv["carrot"], 0);
    EXPECT_EQ(g.merchantXp, 0);
    EXPECT_EQ(core::turtleSell(g, "hay", 1), (core::SaleResult{}));
    g.inv["hay"] = 4;
    g.inv["carrot"] = 1;
    // Held hay is still left out of the turtle's list because it does not buy hay.
    EXPECT_EQ(core::turtleSellable(g), std::vector<std::string>{"carrot"});
}

TEST(TurtleRules, SellingAllOfAFullStackPaysUpToTheCoinCap) {
    core::Game g;
    g.inv["carrot"] = core::kItemCap;
    g.coins = 5;
    const core::SaleResult r = core::turtleSell(g, "carrot", core::kItemCap);
    EXPECT_EQ(r.sold, core::kItemCap);
    // The expected payout is computed in 64 bits, so multiplying a full stack by the price cannot
    // overflow.
    EXPECT_EQ(r.coins, std::min<int64_t>(int64_t{core::kItemCap} * core::turtlePrice("carrot"), 2000000000));
    // Whatever the payout, the balance ends exactly at the coin cap.
    EXPECT_EQ(g.coins, 2000000000);
    EXPECT_EQ(g.inv["carrot"], 0);
    EXPECT_EQ(core::turtleSell(g, "carrot", -3), (core::SaleResult{}));
}

TEST(Juices, OneRunsFortyEightHoursAndCannotBeStacked) {
    core::Game g = withPet();
    g.coins = 60;
    // Return codes as used here: 0 bought, 1 that need's juice still running, 2 too few coins, 3
    // refused. 60 falling to 35 shows one juice costs 25.
    EXPECT_EQ(core::buyJuice(g, 2, kNoon), 0);
    EXPECT_EQ(g.coins, 35);
    // 172800 s is forty-eight hours counted from the purchase time.
    EXPECT_EQ(core::juiceLeft(g, 2, kNoon), 172800);
    EXPECT_EQ(core::buyJuice(g, 2, kNoon + 172799), 1);
    EXPECT_EQ(core::buyJuice(g, 4, kNoon), 0);  // another need at the same time
    // At exactly start + 172800 the juice has ended, but only 10 coins remain, so the purchase
    // fails with 2.
    EXPECT_EQ(core::buyJuice(g, 2, kNoon + 172800), 2);  // free again, 10 coins left
    g.coins = 25;
    EXPECT_EQ(core::buyJuice(g, 2, kNoon + 172800), 0);
    // Need indexes 7 and -1 get the same code 3 as an ineligible pet.
    EXPECT_EQ(core::buyJuice(g, 7, kNoon), 3);
    EXPECT_EQ(core::buyJuice(g, -1, kNoon), 3);
}

TEST(Juices, EggsDeadPetsAndNoPetGetNone) {
    for (core::Stage s : {core::Stage::Egg, core::Stage::Dead}) {
        core::Game g = withPet();
        g.pet.stage = s;
        g.coins = 100;
        // Refusals take no coins.
        EXPECT_EQ(core::buyJuice(g, 0, kNoon), 3);
        EXPECT_EQ(g.coins, 100);
    }
    core::Game none;
    none.coins = 100;
    EXPECT_EQ(core::buyJuice(none, 0, kNoon), 3);
    // Without a pet, no time is reported as left.
    EXPECT_EQ(core::juiceLeft(none, 0, kNoon), 0);
}

TEST(Juices, TimedStatesEndEarly) {
    core::Game g = withPet();
    g.pet.buff[1] = kNoon + 100;
    EXPECT_TRUE(core::endJuice(g, 1, kNoon));
    // endJuice moves the end time to now rather than clearing it, so a second call finds nothing
    // running and returns false.
    EXPECT_EQ(g.pet.buff[1], kNoon);
    EXPECT_FALSE(core::endJuice(g, 1, kNoon));

    g.pet.garlicUntil = kNoon + 50;
    EXPECT_TRUE(core::endGarlic(g, kNoon));
    // Garlic, by contrast, is cleared to 0.
    EXPECT_EQ(g.pet.garlicUntil, 0);
    EXPECT_FALSE(core::endGarlic(g, kNoon));

    g.pet.sitterUntil = kNoon + 50;
    EXPECT_TRUE(core::endSitter(g, kNoon));
    EXPECT_EQ(g.pet.sitterUntil, kNoon);

    core::Game alone;
    alone.singleUntil = kNoon + 10;
    EXPECT_TRUE(core::endSingle(alone, kNoon));  // needs no pet
    EXPECT_EQ(alone.singleUntil, kNoon);
    alone.pet.sitterUntil = kNoon + 10;
    // endSingle works without a pet, but endSitter returns false on the petless game even though a
    // sitter time is set.
    EXPECT_FALSE(core::endSitter(alone, kNoon));
}

}  // namespace
