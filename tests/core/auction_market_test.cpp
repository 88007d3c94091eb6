// The simulated market: lots from the seed and the time, the player's bids,
// buying outright, being outbid, settling and tidying.
#include <gtest/gtest.h>

#include <set>

#include "core/auction.h"

namespace {

constexpr int64_t kNow = 1782043200;

// Only the seed and the coin count are set; every other field keeps its default, so each test
// starts with no bids and no parcels.
core::Game seeded(uint64_t seed, int coins = 0) {
    core::Game g;
    g.seed = seed;
    g.coins = coins;
    return g;
}

// A hand-made lot, so prices can be chosen; its curve runs from start to end.
core::MarketLot lotOf(int startPrice, int finalPrice, int buyNow, uint32_t seed = 9) {
    // The id's low four bits give slot 3, the way market ids carry their slot in id & 15 as the
    // first test checks. The other bits put the lot in a later round of that slot.
    core::MarketLot lot;
    lot.id = 3 + 16 * 1000;
    lot.item = "sofa";
    lot.type = 1;
    // The lot runs one hour from kNow, so kNow is its first moment and lot.end is the first moment
    // at which it has ended.
    lot.start = kNow;
    lot.end = kNow + 3600;
    lot.startPrice = startPrice;
    lot.finalPrice = finalPrice;
    lot.buyNow = buyNow;
    lot.seed = seed;
    return lot;
}

// This asks for every curve bid up to the end and takes the earliest, so front() needs a curve
// with at least one bid.
int64_t firstBidAt(const core::MarketLot& lot) { return core::marketBids(lot, lot.end).front().time; }

TEST(AuctionMarket, TwelveRunningLotsFromTheSeedAndTheTime) {
    const core::Game g = seeded(42);
    const auto lots = core::auctionMarket(g, kNow);
    ASSERT_EQ(lots.size(), 12u);
    for (size_t i = 0; i < lots.size(); ++i) {
        const core::MarketLot& lot = lots[i];
        EXPECT_EQ(lot.id & 15, static_cast<int64_t>(i));
        EXPECT_LE(lot.start, kNow);
        EXPECT_GT(lot.end, kNow);
        EXPECT_EQ(lot.start % 60, 0);
        // Rebuilding a lot from the game and its id alone gives the same lot, so the lot's
        // contents depend on the seed and the id, not on the moment asked.
        EXPECT_EQ(lot, core::marketLot(g, lot.id));
        EXPECT_GE(lot.count, 1);
        // Type 0 lots may hold up to three units; lots of other types hold only one.
        EXPECT_LE(lot.count, lot.type == 0 ? 3 : 1);
        // Each unit's final price is at least one coin above what auctionResaleMax gives for that
        // item.
        EXPECT_GE(lot.finalPrice / lot.count, core::auctionResaleMax(lot.item, lot.type) + 1) << lot.item;
        EXPECT_GE(lot.startPrice, 1);
        EXPECT_LE(lot.startPrice, lot.finalPrice);
        EXPECT_GE(lot.buyNow, lot.finalPrice + 2);
    }
    EXPECT_EQ(core::auctionMarket(seeded(42), kNow), lots);  // the same after a restart
    EXPECT_NE(core::auctionMarket(seeded(43), kNow), lots);
}

TEST(AuctionMarket, ASlotStartsItsNextLotWhenTheLastEnds) {
    const core::Game g = seeded(7);
    for (const core::MarketLot& lot : core::auctionMarket(g, kNow)) {
        const core::MarketLot next = core::auctionMarket(g, lot.end)[lot.id & 15];
        EXPECT_EQ(next.id, lot.id + 16);
        EXPECT_EQ(next.start, lot.end);
        EXPECT_EQ(core::auctionMarket(g, lot.end - 1)[lot.id & 15].id, lot.id);
    }
    // Before 1970 the minutes still round down.
    for (const core::MarketLot& lot : core::auctionMarket(g, -100000)) {
        EXPECT_LE(lot.start, -100000);
        EXPECT_GT(lot.end, -100000);
    }
}

TEST(AuctionMarket, ThePoolHoldsNoFixturesAndEveryWeightCounts) {
    std::set<std::string> ids;
    for (const core::PoolEntry& e : core::marketPool()) {
        EXPECT_GT(e.weight, 0);
        // Only type 1 entries are gathered, because the fixtures below are all decor ids.
        if (e.type == 1) ids.insert(e.id);
    }
    for (const char* id : {"elevator", "stairs", "stairs_up", "tree_spot", "rat_trap", "storage_cabinet", "cow"})
        EXPECT_FALSE(ids.contains(id)) << id;
    EXPECT_TRUE(ids.contains("armchair"));
}

TEST(AuctionMarket, NextBidSteps) {
    const core::Game g;
    // The price at lot.end is the final price, because lotOf makes start, final and buy now all
    // equal r.price. From that price the next bid is 19 → 20 and 20 → 22, then 150 → 165 (a tenth
    // more). At 2000000000 the next bid stays at that cap.
    const struct { int price, next; } rows[] = {{19, 20}, {20, 22}, {150, 165}, {2000000000, 2000000000}};
    for (const auto& r : rows) {
        const core::MarketLot lot = lotOf(r.price, r.price, r.price);
        EXPECT_EQ(core::marketNextBid(g, lot, kNow), r.price) << "no bids: the start price";
        EXPECT_EQ(core::marketNextBid(g, lot, lot.end), r.next) << r.price;
    }
}

TEST(AuctionMarket, BidLeadBeOutbidAndRaiseByTheDifference) {
    core::Game g = seeded(1, 1000);
    const core::MarketLot lot = lotOf(40, 400, 600);
    ASSERT_EQ(core::auctionBid(g, lot, kNow), 0);
    // The first bid costs the start price: 1000 − 40 = 960.
    EXPECT_EQ(g.coins, 960);
    ASSERT_NE(core::auctionBidOn(g, lot.id), nullptr);
    EXPECT_TRUE(core::marketLeading(g, lot, kNow));
    EXPECT_EQ(core::marketPrice(g, lot, kNow), 40);
    // Bidding again while leading returns 3 and takes no coins.
    EXPECT_EQ(core::auctionBid(g, lot, kNow), 3);
    EXPECT_EQ(g.coins, 960);

    // The curve's first bid is at the start price: the player's equal bid is outbid.
    const int64_t t = firstBidAt(lot);
    // At the curve's first bid a rival bids 40, the same as the player, so the player no longer
    // leads. The next bid becomes 40 plus a tenth, 44.
    EXPECT_FALSE(core::marketLeading(g, lot, t));
    const int next = core::marketNextBid(g, lot, t);
    EXPECT_EQ(next, 44);
    ASSERT_EQ(core::auctionBid(g, lot, t), 0);
    // Only the 4-coin difference is taken, because the 40 is already held. The existing bid is
    // raised rather than a second one being added.
    EXPECT_EQ(g.coins, 960 - (next - 40));
    EXPECT_EQ(core::auctionBidOn(g, lot.id)->amount, next);
    EXPECT_EQ(g.auctionBid.size(), 1u);
    // Once the lot has ended, bidding returns 2.
    EXPECT_EQ(core::auctionBid(g, lot, lot.end), 2);
}

TEST(AuctionMarket, TooFewCoinsChangeNothing) {
    core::Game g = seeded(1, 39);
    const core::MarketLot lot = lotOf(40, 400, 600);
    // 39 coins is below the 40 start price, so both calls return 1 and leave the game untouched.
    EXPECT_EQ(core::auctionBid(g, lot, kNow), 1);
    EXPECT_EQ(core::auctionBuyNow(g, lot, kNow, 0.5), 1);
    EXPECT_EQ(g.coins, 39);
    EXPECT_TRUE(g.auctionBid.empty());
    EXPECT_TRUE(g.parcel.empty());
}

TEST(AuctionMarket, BuyNowPaysTheRestAndSendsTheGoods) {
    core::Game g = seeded(1, 1000);
    const core::MarketLot lot = lotOf(40, 90, 100);
    ASSERT_EQ(core::auctionBid(g, lot, kNow), 0);
    // Buy now costs 100. The 40 already bid counts towards it, so 60 more is paid: 1000 − 40 − 60
    // = 900.
    ASSERT_EQ(core::auctionBuyNow(g, lot, kNow, 0.5), 0);
    EXPECT_EQ(g.coins, 900);  // 40 bid, then 60 more
    EXPECT_TRUE(core::auctionBidOn(g, lot.id)->bought);
    EXPECT_EQ(core::auctionBidOn(g, lot.id)->amount, 100);
    ASSERT_EQ(g.parcel.size(), 1u);
    EXPECT_EQ(g.parcel[0].decor.at("sofa"), 1);
    // After buying, both bid and buy now return 4, and marketLeading no longer reports the player
    // as leading.
    EXPECT_EQ(core::auctionBid(g, lot, kNow), 4);
    EXPECT_EQ(core::auctionBuyNow(g, lot, kNow, 0.5), 4);
    EXPECT_FALSE(core::marketLeading(g, lot, kNow));

    core::Game late = seeded(1, 1000);
    const core::MarketLot high = lotOf(40, 100, 100);
    // Here final price and buy now are both 100. One second before the end the curve has already
    // reached 100, so buy now is refused with 4; at the end itself it is refused with 2.
    EXPECT_EQ(core::auctionBuyNow(late, high, high.end - 1, 0.5), 4);  // the price reached it
    EXPECT_EQ(core::auctionBuyNow(late, high, high.end, 0.5), 2);
}

TEST(AuctionMarket, SettlingWinsOnlyAboveTheFinalPrice) {
    core::Game g = seeded(1, 0);
    // The positional fields read as lot, item, type, count, end, final price, amount, bought. Bid
    // 5 bids exactly its final price, bid 6 bids one coin above it, and bid 7 ends a minute later.
    g.auctionBid = {core::AuctionBid{5, "sofa", 1, 1, kNow, 200, 200, false},
                    core::AuctionBid{6, "scarf", 2, 1, kNow, 200, 201, false},
                    core::AuctionBid{7, "cake", 0, 2, kNow + 60, 10, 99, false}};
    // Index 2 (lot 7) is still running, and index 9 does not exist; both give an empty result.
    EXPECT_EQ(core::auctionSettle(g, 2, kNow, 0.5), core::SettleResult{});  // still running
    EXPECT_EQ(core::auctionSettle(g, 9, kNow, 0.5), core::SettleResult{});
    // Bid 5's 200 is not above its final 200, so the bid is lost and the 200 is refunded. Removing
    // it moves bid 6 to index 0, so the next call at index 0 settles the scarf as a win with no
    // refund.
    EXPECT_EQ(core::auctionSettle(g, 0, kNow, 0.5), (core::SettleResult{true, false, 200}));
    EXPECT_EQ(g.coins, 200);
    EXPECT_EQ(core::auctionSettle(g, 0, kNow, 0.5), (core::SettleResult{true, true, 0}));
    ASSERT_EQ(g.parcel.size(), 1u);
    EXPECT_EQ(g.parcel[0].items.at("scarf"), 1);  // clothing travels as an item
    ASSERT_EQ(g.auctionBid.size(), 1u);
    EXPECT_EQ(g.auctionBid[0].lot, 7);

    // Bid 7 loses, because its amount of 99 is below the final 5000. The reported refund stays 99,
    // but the coins stop at the 2000000000 cap.
    g.coins = 1999999999;
    g.auctionBid[0].lotFinal = 5000;
    EXPECT_EQ(core::auctionSettle(g, 0, kNow + 60, 0.5).refund, 99);
    EXPECT_EQ(g.coins, 2000000000);
}

TEST(AuctionMarket, TidyDropsOnlyEndedBoughtBids) {
    core::Game g;
    // Tidying at kNow drops bid 1, which is bought and has end ≤ now. Bid 2 stays because it is
    // not bought; bid 3 stays because it ends at kNow + 1.
    g.auctionBid = {core::AuctionBid{1, "sofa", 1, 1, kNow, 200, 300, true},
                    core::AuctionBid{2, "sofa", 1, 1, kNow, 200, 100, false},
                    core::AuctionBid{3, "sofa", 1, 1, kNow + 1, 200, 300, true}};
    core::auctionTidy(g, kNow);
    ASSERT_EQ(g.auctionBid.size(), 2u);
    EXPECT_EQ(g.auctionBid[0].lot, 2);
    EXPECT_EQ(g.auctionBid[1].lot, 3);
    // Index 1 is now lot 3. Settling it counts as a win, but nothing is sent because the goods
    // already left at buy time.
    EXPECT_EQ(core::auctionSettle(g, 1, kNow + 1, 0).won, true);  // settling a bought bid sends nothing
    EXPECT_TRUE(g.parcel.empty());
}

TEST(AuctionMarket, BidderNames) {
    EXPECT_EQ(core::auctionBidderName(0), "Momi");
    EXPECT_EQ(core::auctionBidderName(1 + 16 * 3), "Lufel");
    // The bidder name is built from bit fields of the number, and digits are added only when the
    // second field is non-zero.
    EXPECT_EQ(core::auctionBidderName(256), "Mobo1");  // (256 >> 8) % 3 = 1, (256 >> 10) % 99 + 1 = 1
    EXPECT_EQ(core::auctionBidderName(768), "Momi");   // (768 >> 8) % 3 = 0: no digits
    EXPECT_EQ(core::auctionBidderName(0xffffffffu), "Kefel");
}

}  // namespace
