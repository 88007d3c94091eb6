// The player's own auction lots: skill numbers, listing, the bid curve,
// withdrawing, collecting and the news on the desk.
#include <gtest/gtest.h>

#include "core/auction.h"
#include "core/decor.h"
#include "core/items.h"
#include "core/save.h"
#include "core/skill.h"

namespace {

// A fixed moment, so the listing seeds and curves below repeat from run to run.
constexpr int64_t kNow = 1782043200;

// The positional fields read as item, type, count, start, end, start price, final price, seed. By
// default the lot is one apple running two hours from kNow.
core::AuctionLot lotOf(int startPrice, int finalPrice, uint32_t seed, int64_t length = 7200) {
    return core::AuctionLot{"apple", 0, 1, kNow, kNow + length, startPrice, finalPrice, seed};
}

// The first x in steps of 1/1000 whose listing sells (or does not), on a copy.
double xWhere(const core::Game& g, const std::string& id, int type, int d, int s, bool sells) {
    // Each try lists on a fresh copy, so the caller's game keeps its goods and slots. A final
    // price of 0 marks a lot that will not sell.
    for (int k = 0; k < 1000; ++k) {
        core::Game copy = g;
        // The fifth argument picks the duration (0 gives 30 minutes, 2 gives 480). The last
        // argument is the random draw in [0, 1].
        core::auctionList(copy, id, type, 1, d, s, kNow, k / 1000.0);
        if ((copy.auctionLot.back().finalPrice > 0) == sells) return k / 1000.0;
    }
    ADD_FAILURE() << "no listing of " << id << " that " << (sells ? "sells" : "does not sell");
    return 0;
}

// The level sets the slot count, from 4 up to 12, and the fee, from 6 % down to 1 %. The rows sit
// at the thresholds where these values change.
TEST(AuctionSkill, SlotsFeesAndNetByLevel) {
    const struct { int level, slots, fee; } rows[] = {
        {1, 4, 6}, {10, 4, 6}, {11, 5, 6}, {20, 5, 6}, {21, 6, 5}, {40, 7, 5}, {41, 8, 4},
        {59, 9, 4}, {60, 9, 3}, {79, 11, 3}, {80, 11, 2}, {81, 12, 2}, {98, 12, 2}, {99, 12, 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(core::auctionSlots(r.level), r.slots) << r.level;
        EXPECT_EQ(core::auctionFeePercent(r.level), r.fee) << r.level;
    }
    // At the 6 % fee, 100 nets 94. On 8 the fee of 0.48 rounds to nothing; on 50 it is exactly 3.
    // At level 99 the largest price loses exactly 1 %.
    EXPECT_EQ(core::auctionNet(100, 1), 94);
    EXPECT_EQ(core::auctionNet(8, 1), 8);    // a fee of 0.48 rounds to nothing
    EXPECT_EQ(core::auctionNet(50, 1), 47);  // 3 coins exactly
    EXPECT_EQ(core::auctionNet(2000000000, 99), 1980000000);
}

TEST(AuctionSkill, ChancesAndDurationsByChoice) {
    EXPECT_EQ(core::auctionSaleChance(2, 0), 55);
    EXPECT_EQ(core::auctionSaleChance(2, 1), 59);
    EXPECT_EQ(core::auctionSaleChance(2, 2), 63);
    EXPECT_EQ(core::auctionSaleChance(0, 0), 97);
    EXPECT_EQ(core::auctionSaleChance(0, 2), 98);
    // Out-of-range choices clamp to the nearest valid one, so (−4, 9) gives the same 98 as (0, 2).
    // A duration choice of 7 likewise gives the 480 that choice 2 gives.
    EXPECT_EQ(core::auctionSaleChance(-4, 9), 98);  // choices are clamped
    EXPECT_EQ(core::auctionMinutes(0), 30);
    EXPECT_EQ(core::auctionMinutes(1), 120);
    EXPECT_EQ(core::auctionMinutes(7), 480);
}

TEST(AuctionGoods, WhatMayBeAuctioned) {
    // The type must match the stock the id belongs to: 0 for items, 1 for decor, 2 for clothing.
    // Livestock and fixtures are refused even though they exist as decor.
    EXPECT_TRUE(core::auctionable("apple", 0));
    EXPECT_TRUE(core::auctionable("sofa", 1));
    EXPECT_TRUE(core::auctionable("scarf", 2));
    EXPECT_FALSE(core::auctionable("no_such_thing", 0));
    EXPECT_FALSE(core::auctionable("apple", 1));  // not a decor piece
    EXPECT_FALSE(core::auctionable("cow", 1));    // livestock
    for (const char* id : {"elevator", "stairs", "stairs_up", "storage_cabinet"})
        EXPECT_FALSE(core::auctionable(id, 1)) << id;
}

TEST(AuctionGoods, SellableListWalksTheThreeStocksAndSortsByValue) {
    core::Game g;
    // The unknown id, the zero-count pear and the elevator fixture drop out. That leaves apple,
    // cake, sofa and scarf, ordered from the highest auctionValue down.
    g.inv = {{"apple", 2}, {"cake", 1}, {"no_such_thing", 4}, {"pear", 0}};
    g.decor = {{"sofa", 1}, {"elevator", 1}};
    g.wardrobe = {{"scarf", 1}};
    const auto list = core::auctionSellable(g);
    ASSERT_EQ(list.size(), 4u);
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_GE(core::auctionValue(list[i - 1].first, list[i - 1].second),
                  core::auctionValue(list[i].first, list[i].second));
    EXPECT_EQ(list.front(), (std::pair<std::string, int>{"sofa", 1}));
    // auctionStock counts only the stock of the given type, so a sofa asked for as an item counts
    // 0.
    EXPECT_EQ(core::auctionStock(g, "sofa", 1), 1);
    EXPECT_EQ(core::auctionStock(g, "sofa", 0), 0);
}

TEST(AuctionGoods, PricesAtLeastTheResaleValueAndBelowTheBuyPrice) {
    int n = 0;
    const core::ItemDef* items = core::itemTable(&n);
    // For every auctionable item the auction value sits at or below both the resale maximum and
    // the base value, and the range it can sell in is never inverted.
    for (int i = 0; i < n; ++i) {
        const std::string id = items[i].id;
        if (!core::auctionable(id, 0)) continue;
        EXPECT_GE(core::auctionResaleMax(id, 0), core::auctionValue(id, 0)) << id;
        EXPECT_GE(core::baseValue(id, 0), core::auctionValue(id, 0)) << id;
        int lo = 0, hi = 0;
        core::auctionRange(id, 0, 1, &lo, &hi);
        EXPECT_LE(lo, hi) << id;
    }
    // For decor, the buy price is the decor table's price; an unknown id has a buy price of 0.
    EXPECT_EQ(core::auctionBuyPrice("sofa", 1), core::findDecor("sofa")->price);
    EXPECT_EQ(core::auctionBuyPrice("no_such_thing", 1), 0);
    EXPECT_EQ(core::auctionBuyPrice("no_such_thing", 2), 0);
}

TEST(AuctionList, TakesWhatIsHeldIntoALotAndRefusesInOrder) {
    core::Game g;
    g.inv["apple"] = 3;
    // Five apples are asked for but only three are held, so the lot takes all three.
    ASSERT_EQ(core::auctionList(g, "apple", 0, 5, 0, 1, kNow, 0.5), 0);
    ASSERT_EQ(g.auctionLot.size(), 1u);
    const core::AuctionLot& lot = g.auctionLot[0];
    EXPECT_EQ(lot.count, 3);
    EXPECT_EQ(lot.start, kNow);
    EXPECT_EQ(lot.end, kNow + 30 * 60);
    EXPECT_GE(lot.startPrice, 1);
    EXPECT_FALSE(g.inv.contains("apple"));  // the last unit leaves the map

    // With no apples left, and then with a count of 0, listing returns 2. An unknown id returns 3.
    EXPECT_EQ(core::auctionList(g, "apple", 0, 1, 0, 1, kNow, 0.5), 2);
    g.inv["apple"] = 1;
    EXPECT_EQ(core::auctionList(g, "apple", 0, 0, 0, 1, kNow, 0.5), 2);
    EXPECT_EQ(core::auctionList(g, "no_such_thing", 0, 1, 0, 1, kNow, 0.5), 3);
    // Four lots fill every slot at level 1. The full-slots check returns 1 before the unknown id
    // is looked at, and nothing in the game changes.
    g.auctionLot.resize(4);
    const core::Game before = g;
    EXPECT_EQ(core::auctionList(g, "no_such_thing", 0, 1, 0, 1, kNow, 0.5), 1);  // slots come first
    EXPECT_EQ(g, before);
    // The fifth slot opens at level 11. Duration choice 2 then runs the lot for 480 minutes.
    g.auctionXp = core::xpForLevel(11);
    EXPECT_EQ(core::auctionList(g, "apple", 0, 1, 2, 1, kNow, 0.5), 0);  // a fifth slot at level 11
    EXPECT_EQ(g.auctionLot.back().end, kNow + 480 * 60);
}

TEST(AuctionList, TheSameMomentAndRandomnessGiveTheSameLot) {
    core::Game g;
    g.inv["cake"] = 4;
    core::Game a = g, b = g, c = g;
    // The same moment and the same draw give identical lots; a different draw changes the lot's
    // seed.
    core::auctionList(a, "cake", 0, 2, 1, 1, kNow, 0.25);
    core::auctionList(b, "cake", 0, 2, 1, 1, kNow, 0.25);
    core::auctionList(c, "cake", 0, 2, 1, 1, kNow, 0.75);
    EXPECT_EQ(a.auctionLot, b.auctionLot);
    EXPECT_NE(a.auctionLot[0].seed, c.auctionLot[0].seed);
}

TEST(AuctionList, ALotSellsWithinItsRangeOrNotAtAll) {
    core::Game g;
    g.decor["armchair"] = 1;
    const double yes = xWhere(g, "armchair", 1, 0, 2, true);
    const double no = xWhere(g, "armchair", 1, 0, 2, false);
    core::Game sold = g, unsold = g;
    // Lots that sell and lots that do not share the same start price. Only a sold lot gets a final
    // price, which lies between that start price and one coin below the buy price.
    core::auctionList(sold, "armchair", 1, 1, 0, 2, kNow, yes);
    core::auctionList(unsold, "armchair", 1, 1, 0, 2, kNow, no);
    const core::AuctionLot& s = sold.auctionLot[0];
    EXPECT_GE(s.finalPrice, s.startPrice);
    EXPECT_LE(s.finalPrice, core::auctionBuyPrice("armchair", 1) - 1);
    EXPECT_EQ(unsold.auctionLot[0].finalPrice, 0);
    EXPECT_EQ(unsold.auctionLot[0].startPrice, s.startPrice);
}

TEST(AuctionList, AStartAboveTheRangeSellsAtTheStartPrice) {
    // A cooked dish with the high start: 160 % against at most 150 %.
    core::Game g;
    g.inv["apple_pie"] = 2;
    int lo = 0, hi = 0;
    core::auctionRange("apple_pie", 0, 0, &lo, &hi);
    // When the start percentage is above the top of the range, the final price cannot lie inside
    // the range, and the lot ends at its start price.
    ASSERT_GT(core::auctionStartPercent("apple_pie", 0, 2), hi);
    core::auctionList(g, "apple_pie", 0, 2, 0, 2, kNow, xWhere(g, "apple_pie", 0, 0, 2, true));
    EXPECT_EQ(g.auctionLot[0].finalPrice, g.auctionLot[0].startPrice);
}

// Whatever the dice say, a lot never sells for what the goods cost to buy.
TEST(AuctionList, NoLotReachesTheBuyPrice) {
    int n = 0;
    const core::ItemDef* items = core::itemTable(&n);
    int checked = 0;
    // Four units are listed at four draws, including both ends of [0, 1]. For an item that costs
    // 10, neither price may exceed 4 × 9 = 36. The max with 1 covers a buy price of 1, where 4 × 0
    // would be 0.
    for (int i = 0; i < n; ++i) {
        const std::string id = items[i].id;
        const int buy = core::auctionBuyPrice(id, 0);
        if (!core::auctionable(id, 0) || buy < 1) continue;
        for (double x : {0.0, 0.3, 0.77, 1.0}) {
            core::Game g;
            g.inv[id] = 4;
            ASSERT_EQ(core::auctionList(g, id, 0, 4, 2, 2, kNow, x), 0) << id;
            const core::AuctionLot& lot = g.auctionLot[0];
            EXPECT_LE(lot.startPrice, std::max(1, 4 * (buy - 1))) << id;
            EXPECT_LE(lot.finalPrice, std::max(lot.startPrice, 4 * (buy - 1))) << id;
            EXPECT_TRUE(lot.finalPrice == 0 || lot.finalPrice >= lot.startPrice) << id;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(AuctionList, HugeCountsStayWithinTheCoinCap) {
    core::Game g;
    // The largest stock of a valuable decor piece still gives prices within the 2000000000 coin
    // cap. Listing all of it also removes the decor key.
    g.decor["golden_statue"] = core::kItemCap;
    ASSERT_EQ(core::auctionList(g, "golden_statue", 1, core::kItemCap, 2, 2, kNow, 0.0), 0);
    const core::AuctionLot& lot = g.auctionLot[0];
    EXPECT_EQ(lot.count, core::kItemCap);
    EXPECT_GT(lot.startPrice, 0);
    EXPECT_LE(lot.startPrice, 2000000000);
    EXPECT_LE(lot.finalPrice, 2000000000);
    EXPECT_FALSE(g.decor.contains("golden_statue"));
}

TEST(AuctionCurve, EveryCurveRisesInTimeAndPrice) {
    // The 400 seeds cover start prices 1 to 50 and spreads of 0 to 299 coins. Multiplying by
    // 2654435761 gives every loop seed a different curve seed.
    for (uint32_t seed = 0; seed < 400; ++seed) {
        const int p0 = 1 + static_cast<int>(seed % 50);
        const int fin = p0 + static_cast<int>((seed * 37) % 300);
        const core::BidCurve c = core::curveFor(kNow, kNow + 3600, p0, fin, seed * 2654435761u);
        ASSERT_GE(c.count, 1);
        ASSERT_LE(c.count, 9);
        // A curve has at most nine bids, and never more than there are distinct amounts from start
        // to final. The last bid is always the final price.
        EXPECT_LE(c.count, fin - p0 + 1);
        EXPECT_EQ(c.amount[c.count - 1], fin);
        if (c.count >= 2) {
            EXPECT_EQ(c.amount[0], p0) << seed;
        }
        for (int i = 0; i < c.count; ++i) {
            EXPECT_GT(c.time[i], kNow);
            // Every bid falls inside the first 97 % of the run. For 3600 s the latest allowed is
            // kNow + 1 + 3491, well before the end.
            EXPECT_LE(c.time[i], kNow + 1 + static_cast<int64_t>(0.97 * 3599));
            EXPECT_GE(c.bidder[i], 0);
            if (i > 0) {
                EXPECT_GE(c.time[i], c.time[i - 1]);
                EXPECT_GT(c.amount[i], c.amount[i - 1]);
            }
        }
    }
}

TEST(AuctionCurve, FewDistinctAmountsGiveFewBids) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        // Start equal to final leaves one possible amount, so there is one bid. From 40 to 43
        // there are four amounts, so at most four bids.
        const core::BidCurve one = core::curveFor(kNow, kNow + 600, 40, 40, seed);
        EXPECT_EQ(one.count, 1);
        EXPECT_EQ(one.amount[0], 40);
        EXPECT_LE(core::curveFor(kNow, kNow + 600, 40, 43, seed).count, 4);
    }
    // A lot below its start price still ends at the start price.
    EXPECT_EQ(core::curveFor(kNow, kNow + 600, 40, 10, 3).amount[0], 40);
}

// Asking at many moments gives what one look at the whole history gives.
TEST(AuctionCurve, StateAtAnyMomentAgreesWithTheWholeHistory) {
    for (uint32_t seed : {1u, 99u, 12345u, 4000000000u}) {
        const core::AuctionLot lot = lotOf(20, 300, seed);
        // The history up to a moment past the end holds every bid. Each moment's state must match
        // a prefix of it: the price is the last amount or the start price, the bidder is −1 with
        // no bids, and lastBidAt is 0 with no bids.
        const std::vector<core::BidEvent> all = core::lotBids(lot, lot.end + 100);
        ASSERT_FALSE(all.empty());
        for (int64_t t = kNow - 10; t <= lot.end + 10; t += 7) {
            const core::LotState st = core::lotState(lot, t);
            const std::vector<core::BidEvent> so = core::lotBids(lot, t);
            ASSERT_EQ(static_cast<int>(so.size()), st.bids);
            ASSERT_TRUE(std::equal(so.begin(), so.end(), all.begin()));
            EXPECT_EQ(st.price, st.bids ? so.back().amount : lot.startPrice);
            EXPECT_EQ(st.bidder, st.bids ? so.back().bidder : -1);
            EXPECT_EQ(st.lastBidAt, st.bids ? so.back().time : 0);
            EXPECT_EQ(st.ended, t >= lot.end);
        }
        // Step by step across each bid time: the count rises by one there.
        for (size_t i = 0; i < all.size(); ++i) {
            // The check uses ≤ and ≥ rather than equality because several bids may share one time.
            EXPECT_LE(core::lotState(lot, all[i].time - 1).bids, static_cast<int>(i));
            EXPECT_GE(core::lotState(lot, all[i].time).bids, static_cast<int>(i) + 1);
        }
        EXPECT_EQ(core::lotState(lot, lot.end).price, 300);
    }
}

TEST(AuctionCurve, StartMiddleAndEndOfARunningLot) {
    const core::AuctionLot lot = lotOf(20, 300, 7);
    const core::LotState first = core::lotState(lot, kNow);
    EXPECT_EQ(first.bids, 0);
    EXPECT_EQ(first.price, 20);
    EXPECT_FALSE(first.ended);
    // Watchers start at seed % 5 (here 2) and grow by seed % 7 + 2 over the run. Halfway through
    // the 7200 s run that gives 0.5 × 2 + 2 = 3, and at the end 2 + 0 + 2 = 4.
    EXPECT_EQ(first.watchers, 7 % 5);
    const core::LotState mid = core::lotState(lot, kNow + 3600);
    EXPECT_EQ(mid.watchers, static_cast<int>(0.5 * (7 % 7 + 2) + 7 % 5));
    const core::LotState last = core::lotState(lot, lot.end);
    EXPECT_TRUE(last.ended);
    EXPECT_EQ(last.price, 300);
    EXPECT_EQ(last.watchers, 7 % 5 + 7 % 7 + 2);
    EXPECT_GE(last.bids, mid.bids);
}

TEST(AuctionCurve, ALotThatWillNotSellNeverSeesABid) {
    // A final price of 0 means no bid ever comes, even long after the end, and the price stays at
    // the start price.
    const core::AuctionLot lot = lotOf(30, 0, 5);
    for (int64_t t : {kNow, kNow + 3000, lot.end, lot.end + 99999}) {
        EXPECT_EQ(core::lotState(lot, t).bids, 0);
        EXPECT_EQ(core::lotState(lot, t).price, 30);
        EXPECT_TRUE(core::lotBids(lot, t).empty());
    }
}

TEST(AuctionOwnLot, WithdrawOnlyWhileYoungAndWithoutBids) {
    core::Game g;
    g.auctionLot = {lotOf(10, 0, 1)};
    // Withdrawing is allowed only in the first 299 s after the start. An index past the list is
    // refused. A withdrawn lot goes away and its apple returns to the inventory.
    EXPECT_TRUE(core::auctionCanWithdraw(g.auctionLot[0], kNow + 299));
    EXPECT_FALSE(core::auctionCanWithdraw(g.auctionLot[0], kNow + 300));
    EXPECT_FALSE(core::auctionWithdraw(g, 0, kNow + 300));
    EXPECT_FALSE(core::auctionWithdraw(g, 5, kNow));
    EXPECT_TRUE(core::auctionWithdraw(g, 0, kNow + 299));
    EXPECT_TRUE(g.auctionLot.empty());
    EXPECT_EQ(g.inv["apple"], 1);

    // A lot on a short clock whose first bid lies inside the first 299 s.
    core::AuctionLot quick = lotOf(10, 40, 1, 120);
    const int64_t firstBid = core::lotBids(quick, quick.end).front().time;
    EXPECT_TRUE(core::auctionCanWithdraw(quick, firstBid - 1));
    EXPECT_FALSE(core::auctionCanWithdraw(quick, firstBid));
}

TEST(AuctionOwnLot, CollectPaysAfterTheFeeOrGivesTheGoodsBack) {
    core::Game g;
    g.coins = 10;
    g.auctionLot = {lotOf(50, 100, 3), core::AuctionLot{"sofa", 1, 2, kNow, kNow + 60, 40, 0, 4}};
    // The lot sold for 100, and at level 1 the fee is 6 %, so collecting pays 94. That 94 is added
    // to both the coins (10 → 104) and the experience.
    EXPECT_EQ(core::auctionCollect(g, 0, kNow + 7199), -1);  // still running
    EXPECT_EQ(core::auctionCollect(g, 9, kNow + 9999), -1);
    EXPECT_EQ(core::auctionCollect(g, 0, kNow + 7200), 94);
    EXPECT_EQ(g.coins, 104);
    EXPECT_EQ(g.auctionXp, 94);
    ASSERT_EQ(g.auctionLot.size(), 1u);
    // With the first lot gone the sofa lot is now index 0. It did not sell, so collecting returns
    // 0, gives both sofas back and pays nothing.
    EXPECT_EQ(core::auctionCollect(g, 0, kNow + 60), 0);
    EXPECT_EQ(g.decor["sofa"], 2);
    EXPECT_TRUE(g.auctionLot.empty());
    EXPECT_EQ(g.coins, 104);
}

TEST(AuctionOwnLot, CollectingKeepsCoinsAndExperienceAtTheCap) {
    core::Game g;
    g.coins = 1999999990;
    g.auctionXp = 1999999990;
    g.auctionLot = {lotOf(2000000000, 2000000000, 3)};
    // The net pay is added to coins and experience that are both near 2000000000, and each stops
    // at that cap.
    const int net = core::auctionCollect(g, 0, kNow + 7200);
    EXPECT_GT(net, 0);
    EXPECT_EQ(g.coins, 2000000000);
    EXPECT_EQ(g.auctionXp, 2000000000);
}

TEST(AuctionOwnLot, NewsWhileSomethingWaitsToBeCollected) {
    core::Game g;
    EXPECT_FALSE(core::auctionNews(g, kNow));
    // The lot ends at kNow + 60, so the news shows only from that moment on.
    g.auctionLot = {lotOf(10, 20, 1, 60)};
    EXPECT_FALSE(core::auctionNews(g, kNow + 59));
    EXPECT_TRUE(core::auctionNews(g, kNow + 60));
    g.auctionLot.clear();
    g.auctionBid = {core::AuctionBid{5, "sofa", 1, 1, kNow, 100, 120, true}};
    EXPECT_FALSE(core::auctionNews(g, kNow + 60));  // bought: the goods are on their way
    g.auctionBid[0].bought = false;
    // An unbought bid whose end time is kNow counts as news at kNow.
    EXPECT_TRUE(core::auctionNews(g, kNow));
}

TEST(AuctionSave, LotsAndBidsSurviveSavingAndOlderSaves) {
    core::Game g;
    // The saved values reach the edges: the largest 32-bit seed, negative times, a negative lot
    // id, an id of 2^40, a final price of 2000000000 and an item id with '@'.
    g.auctionLot = {core::AuctionLot{"apple_pie", 0, 3, kNow - 5, kNow + 1500, 20, 64, 4294967295u},
                    core::AuctionLot{"scarf@2", 2, 1, -7300, -100, 1, 0, 0}};
    g.auctionBid = {core::AuctionBid{-35, "chandelier", 1, 1, kNow - 30, 200, 230, false},
                    core::AuctionBid{int64_t{1} << 40, "cake", 0, 3, kNow, 0, 2000000000, true}};
    g.auctionXp = 1234;
    // Each saveVersion value is encoded, decoded and then encoded and decoded again. Lots, bids
    // and experience must come back unchanged both times.
    for (int version : {1, 20, 46, core::kSaveVersion}) {
        g.saveVersion = version;
        core::Game back;
        ASSERT_TRUE(core::decodeGame(core::encodeGame(g), &back)) << version;
        EXPECT_EQ(back.auctionLot, g.auctionLot) << version;
        EXPECT_EQ(back.auctionBid, g.auctionBid) << version;
        EXPECT_EQ(back.auctionXp, 1234);
        core::Game again;
        ASSERT_TRUE(core::decodeGame(core::encodeGame(back), &again));
        EXPECT_EQ(again.auctionLot, g.auctionLot);
        EXPECT_EQ(again.auctionBid, g.auctionBid);
    }
}

}  // namespace
