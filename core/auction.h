// The auction house: valuing goods, the player's own lots from listing to
// collection, the bid curve every lot follows, and the simulated market with
// the player's bids. No buyer is real: every answer comes from the stored
// numbers, the game's seed and the time handed in.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"

namespace core {

constexpr int kMarketSlots = 12;
// Own lots may be withdrawn this many seconds after listing, while no bid came.
constexpr int64_t kWithdrawSeconds = 299;

// The bids of one lot: 1 to 9 of them, times ascending, amounts rising, the
// last at the final price.
struct BidCurve {
    int count = 0;
    int64_t time[10] = {};
    int amount[10] = {};
    int bidder[10] = {};
};

struct LotState {
    int bids = 0;
    int price = 0;
    int bidder = -1;
    int64_t lastBidAt = 0;
    bool ended = false;
    int watchers = 0;
};

struct BidEvent {
    int64_t time = 0;
    int amount = 0;
    int bidder = 0;
    bool operator==(const BidEvent&) const = default;
};

// A lot of the simulated market, computed from the game's seed, never saved.
struct MarketLot {
    int64_t id = 0;  // slot + 16 * cycle of that slot
    std::string item;
    int type = 0;
    int count = 1;
    int64_t start = 0;
    int64_t end = 0;
    int startPrice = 1;
    int finalPrice = 1;
    int buyNow = 0;
    uint32_t seed = 0;
    bool operator==(const MarketLot&) const = default;
};

struct SettleResult {
    bool settled = false;
    bool won = false;
    int refund = 0;
    bool operator==(const SettleResult&) const = default;
};

struct PoolEntry {
    std::string id;
    int type = 0;
    int weight = 0;
};

// Valuation; goods are an id with a type: 0 item, 1 decor, 2 cloth.
int auctionValue(const std::string& id, int type);
int baseValue(const std::string& id, int type);
int auctionStartPercent(const std::string& id, int type, int startChoice);
void auctionRange(const std::string& id, int type, int durationChoice, int* lo, int* hi);
int auctionSaleChance(int startChoice, int durationChoice);
// The most one unit brings the player anywhere (sold, traded or to the turtle).
int auctionResaleMax(const std::string& id, int type);
// What one unit costs to buy; 0 when it cannot be bought.
int auctionBuyPrice(const std::string& id, int type);
int auctionMinutes(int durationChoice);
bool auctionable(const std::string& id, int type);

// The auction skill.
int auctionLevel(const Game& game);
int auctionSlots(int level);
int auctionFeePercent(int level);
// The price after the fee, the fee rounded half up.
int auctionNet(int price, int level);

int auctionStock(const Game& game, const std::string& id, int type);
// Every auctionable good held, most valuable first.
std::vector<std::pair<std::string, int>> auctionSellable(const Game& game);

// 0 listed, 1 no free slot, 2 none in stock, 3 not auctionable. x in 0..1 is
// the caller's randomness.
int auctionList(Game& game, const std::string& id, int type, int count, int durationChoice, int startChoice,
                int64_t now, double x);
BidCurve curveFor(int64_t start, int64_t end, int startPrice, int finalPrice, uint32_t seed);
LotState lotState(const AuctionLot& lot, int64_t now);
std::vector<BidEvent> lotBids(const AuctionLot& lot, int64_t now);
bool auctionCanWithdraw(const AuctionLot& lot, int64_t now);
bool auctionWithdraw(Game& game, size_t lotIndex, int64_t now);
// The coins paid out; 0 when the goods came back; -1 when nothing happened.
int auctionCollect(Game& game, size_t lotIndex, int64_t now);
// Something waits to be collected: an ended own lot or an ended, unbought bid.
bool auctionNews(const Game& game, int64_t now);

// The market.
const std::vector<PoolEntry>& marketPool();
uint32_t marketHash(uint64_t gameSeed, uint64_t v);
std::vector<MarketLot> auctionMarket(const Game& game, int64_t now);
MarketLot marketLot(const Game& game, int64_t id);
LotState marketState(const MarketLot& lot, int64_t now);
std::vector<BidEvent> marketBids(const MarketLot& lot, int64_t now);
AuctionBid* auctionBidOn(Game& game, int64_t lotId);
const AuctionBid* auctionBidOn(const Game& game, int64_t lotId);
int marketPrice(const Game& game, const MarketLot& lot, int64_t now);
bool marketLeading(const Game& game, const MarketLot& lot, int64_t now);
int marketNextBid(const Game& game, const MarketLot& lot, int64_t now);
// 0 placed, 1 too few coins, 2 lot ended, 3 already leading, 4 already bought.
int auctionBid(Game& game, const MarketLot& lot, int64_t now);
// 0 bought, 1 too few coins, 2 lot ended, 4 not available. x goes to the parcel.
int auctionBuyNow(Game& game, const MarketLot& lot, int64_t now, double x);
SettleResult auctionSettle(Game& game, size_t bidIndex, int64_t now, double x);
// Drops bought bids whose lot has ended.
void auctionTidy(Game& game, int64_t now);
std::string auctionBidderName(uint32_t bidderId);

}  // namespace core
