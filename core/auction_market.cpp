// The simulated market: twelve slots running lots back to back, every lot a
// pure function of the game's seed and its id, and the player's bids on them.
#include <algorithm>

#include "core/auction.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/delivery.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/recipes.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kCap = 2000000000;
// Slot i always runs lots of exactly this many minutes, one after another.
constexpr int kSlotMinutes[kMarketSlots] = {20, 30, 45, 60, 75, 90, 120, 150, 180, 240, 300, 360};
// A bidder name takes one syllable from each table; kA is indexed by the id's low 4 bits and kB by
// the next bits mod 12.
constexpr const char* kA[16] = {"Mo", "Lu", "Pi", "Ka", "Fi", "No", "Bu", "Ri",
                                "Wu", "Ta", "Ze", "El", "Mi", "Ja", "Ro", "Ke"};
constexpr const char* kB[12] = {"mi", "li", "nu", "fel", "bo", "ra", "zi", "pe", "to", "lo", "ni", "by"};

int capped(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, kCap)); }

int64_t slotPhase(uint64_t gameSeed, int slot) {
    // Each game seed offsets a slot's cycle by 0..m-1 minutes, so the slots do not all turn over
    // at the same minute.
    return marketHash(gameSeed, static_cast<uint64_t>(slot) + 1000) % kSlotMinutes[slot];
}

bool inMarket(const DecorDef& d) {
    const std::string_view id = d.id;
    // Fixtures, chest-only, livestock and craft-only decor never appear in the market.
    if (id == "elevator" || id == "stairs" || id == "stairs_up" || id == "tree_spot" || id == "rat_trap" ||
        id == "storage_cabinet")
        return false;
    return !chestOnly(id) && !isLivestock(id) && !craftOnly(id);
}

std::vector<PoolEntry> buildPool() {
    std::vector<PoolEntry> pool;
    int n = 0;
    const DecorDef* decor = decorTable(&n);
    for (int i = 0; i < n; ++i) {
        const DecorDef& d = decor[i];
        if (!inMarket(d)) continue;
        // Shop-sold decor has weight 6, other decor 4, and prize 1 and 2 have weights 2 and 1, so
        // rarer prizes come up less often.
        const int weight = d.price > 0 ? 6 : d.prize == 2 ? 1 : d.prize == 1 ? 2 : 4;
        pool.push_back({d.id, 1, weight});
    }
    const ClothDef* clothes = clothTable(&n);
    for (int i = 0; i < n; ++i) {
        const ClothDef& c = clothes[i];
        const int weight = c.price > 0 ? 4 : c.special == 2 ? 1 : c.special == 1 ? 2 : 3;
        pool.push_back({c.id, 2, weight});
    }
    for (const Recipe& r : recipes())
        if (findItem(r.product)) pool.push_back({r.product, 0, 3});
    return pool;
}

const PoolEntry& drawGoods(uint32_t out) {
    const std::vector<PoolEntry>& pool = marketPool();
    int64_t total = 0;
    for (const PoolEntry& e : pool) total += e.weight;
    if (total <= 0) total = 1;
    // The draw is a weighted pick. Example: weights 6, 1 and 4 give a total of 11, and r = 7
    // passes the first entry (7 - 6 = 1) and the second (1 - 1 = 0), then lands on the third.
    int64_t r = out % total;
    for (const PoolEntry& e : pool) {
        if (r < e.weight) return e;
        r -= e.weight;
    }
    return pool.front();
}

// What one unit of the goods costs in the shop, or a stand-in for unpriced ones.
int64_t referencePrice(const std::string& id, int type) {
    int price = 0;
    if (type == 0) {
        if (const ItemDef* it = findItem(id)) price = it->price;
    } else if (type == 1) {
        if (const DecorDef* d = findDecor(id)) price = d->price;
    } else if (const ClothDef* c = findCloth(id)) {
        price = c->price;
    }
    return price > 0 ? price : 2 * int64_t{auctionValue(id, type)} + 5;
}

AuctionLot asLot(const MarketLot& lot) {
    // The conversion lets market lots reuse the own-lot curve and state code unchanged.
    return AuctionLot{lot.item, lot.type, lot.count, lot.start, lot.end, lot.startPrice, lot.finalPrice, lot.seed};
}

template <class G>
auto* bidOn(G& game, int64_t lotId) {
    for (auto& b : game.auctionBid)
        if (b.lot == lotId) return &b;
    // A typed null keeps the return type the same for const and non-const games.
    return static_cast<decltype(&game.auctionBid[0])>(nullptr);
}

}  // namespace

const std::vector<PoolEntry>& marketPool() {
    // The pool is built on the first call and kept for the life of the program.
    static const std::vector<PoolEntry> kPool = buildPool();
    return kPool;
}

uint32_t marketHash(uint64_t g, uint64_t v) {
    // Equal game seeds and values always hash to the same 32 bits, which keeps every market lot
    // reproducible.
    uint64_t h = (g * 0x9e3779b97f4a7c15ULL) ^ (v + 0x632be59bd9b4e019ULL + (g << 6) + (g >> 2));
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 29;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

std::vector<MarketLot> auctionMarket(const Game& game, int64_t now) {
    // floorDiv rounds negative times down, so the cycle number stays correct before zero.
    const int64_t minute = floorDiv(now, 60);
    std::vector<MarketLot> lots;
    for (int i = 0; i < kMarketSlots; ++i) {
        const int64_t cycle = floorDiv(minute - slotPhase(game.seed, i), kSlotMinutes[i]);
        // The id packs the slot into the low 4 bits, which works since 12 < 16, and the cycle
        // above them.
        lots.push_back(marketLot(game, i + 16 * cycle));
    }
    return lots;
}

MarketLot marketLot(const Game& game, int64_t id) {
    MarketLot lot;
    lot.id = id;
    // This unpacks the id from auctionMarket. Example: with m = 20, phase 7 and cycle 3, the lot
    // starts at minute 67, that is 4020 s, and ends at 5220 s.
    const int slot = static_cast<int>((id & 15) % kMarketSlots);
    const int64_t m = kSlotMinutes[slot];
    const int64_t cycle = id >> 4;
    lot.start = (cycle * m + slotPhase(game.seed, slot)) * 60;
    lot.end = lot.start + 60 * m;

    // The generator is seeded from the id, so asking for a lot again yields the same goods and
    // prices. The draws must keep this order.
    Pcg32 rng = pcgSeedInc(marketHash(game.seed, static_cast<uint64_t>(id)), 67);
    const PoolEntry& goods = drawGoods(pcgNext(rng));
    lot.item = goods.id;
    lot.type = goods.type;
    // Items come in lots of 1 to 3 units, while decor and cloth always come singly.
    lot.count = goods.type == 0 ? 1 + static_cast<int>(pcgUnit(rng) * 3) : 1;
    const int64_t c = referencePrice(lot.item, lot.type);
    const int64_t g = c * (75 + static_cast<int64_t>(pcgUnit(rng) * 56)) / 100;
    // A unit costs 75..130 percent of the reference price. It is raised above auctionResaleMax so
    // the final price per unit always exceeds what one unit brings back.
    const int64_t unit = std::max<int64_t>(g, int64_t{auctionResaleMax(lot.item, lot.type)} + 1);
    lot.finalPrice = capped(lot.count * unit);
    const int64_t f = lot.finalPrice;
    // The start price is 30..55 percent of the final price, at least 1. Buy-now adds 20..45
    // percent and at least 2 coins on top of the final price.
    lot.startPrice = std::max<int>(1, capped(f * (30 + static_cast<int64_t>(pcgUnit(rng) * 26)) / 100));
    lot.buyNow = capped(f + std::max<int64_t>(2, f * (20 + static_cast<int64_t>(pcgUnit(rng) * 26)) / 100));
    lot.seed = pcgNext(rng);
    return lot;
}

LotState marketState(const MarketLot& lot, int64_t now) { return lotState(asLot(lot), now); }

std::vector<BidEvent> marketBids(const MarketLot& lot, int64_t now) { return lotBids(asLot(lot), now); }

AuctionBid* auctionBidOn(Game& game, int64_t lotId) { return bidOn(game, lotId); }

const AuctionBid* auctionBidOn(const Game& game, int64_t lotId) { return bidOn(game, lotId); }

int marketPrice(const Game& game, const MarketLot& lot, int64_t now) {
    const LotState st = marketState(lot, now);
    const AuctionBid* b = auctionBidOn(game, lot.id);
    // The shown price is the higher of the simulated curve and the player's own bid.
    return b ? std::max(st.price, b->amount) : std::max(st.price, 0);
}

bool marketLeading(const Game& game, const MarketLot& lot, int64_t now) {
    const AuctionBid* b = auctionBidOn(game, lot.id);
    if (!b || b->bought) return false;
    const LotState st = marketState(lot, now);
    // Before any simulated bid, meeting the start price leads. After one, the player's bid must be
    // strictly above the curve's current price.
    return st.bids > 0 ? st.price < b->amount : b->amount >= lot.startPrice;
}

int marketNextBid(const Game& game, const MarketLot& lot, int64_t now) {
    const LotState st = marketState(lot, now);
    const AuctionBid* b = auctionBidOn(game, lot.id);
    if (st.bids == 0 && !b) return lot.startPrice;
    const int64_t c = std::max(b ? b->amount : 0, st.price);
    // Steps of 1 below 20, then 10 percent. Example: 19 gives 20 and 50 gives 55.
    return capped(c < 20 ? c + 1 : c + c / 10);
}

int auctionBid(Game& game, const MarketLot& lot, int64_t now) {
    if (now >= lot.end) return 2;
    AuctionBid* b = auctionBidOn(game, lot.id);
    if (b && b->bought) return 4;
    if (b && marketLeading(game, lot, now)) return 3;
    const int next = marketNextBid(game, lot, now);
    // Raising a bid charges only the difference, since the earlier amount was already taken. A
    // lost bid is refunded in auctionSettle.
    const int cost = b ? std::max(0, next - b->amount) : next;
    if (game.coins < cost) return 1;
    game.coins -= cost;
    if (b)
        b->amount = next;
    else
        game.auctionBid.push_back({lot.id, lot.item, lot.type, lot.count, lot.end, lot.finalPrice, next, false});
    return 0;
}

int auctionBuyNow(Game& game, const MarketLot& lot, int64_t now, double x) {
    if (now >= lot.end) return 2;
    AuctionBid* b = auctionBidOn(game, lot.id);
    if (b && b->bought) return 4;
    const int paid = b ? b->amount : 0;
    // Buy-now is offered only while both the curve price and the player's bid stay below it.
    if (std::max(paid, marketState(lot, now).price) >= lot.buyNow) return 4;
    // What was already paid on a bid counts towards the buy-now price.
    const int cost = lot.buyNow - paid;
    if (game.coins < cost) return 1;
    game.coins -= cost;
    order(game, lot.item, lot.type == 1, lot.count, now, x);
    if (b) {
        b->bought = true;
        b->amount = lot.buyNow;
    } else {
        game.auctionBid.push_back({lot.id, lot.item, lot.type, lot.count, lot.end, lot.finalPrice, lot.buyNow, true});
    }
    return 0;
}

SettleResult auctionSettle(Game& game, size_t bidIndex, int64_t now, double x) {
    if (bidIndex >= game.auctionBid.size()) return {};
    const AuctionBid bid = game.auctionBid[bidIndex];
    if (now < bid.end) return {};
    game.auctionBid.erase(game.auctionBid.begin() + static_cast<std::ptrdiff_t>(bidIndex));
    // Goods bought outright were ordered at purchase, so nothing is delivered here.
    if (bid.bought) return {true, true, 0};
    // A bid equal to the final price loses: a simulated bidder placed it first.
    if (bid.amount > bid.lotFinal) {
        order(game, bid.item, bid.type == 1, bid.count, now, x);
        return {true, true, 0};
    }
    // A losing bid is refunded in full.
    game.coins = capped(int64_t{game.coins} + bid.amount);
    return {true, false, bid.amount};
}

void auctionTidy(Game& game, int64_t now) {
    // Unbought bids are kept until auctionSettle removes them.
    std::erase_if(game.auctionBid, [now](const AuctionBid& b) { return b.bought && b.end <= now; });
}

std::string auctionBidderName(uint32_t id) {
    std::string name = std::string(kA[id & 15]) + kB[(id / 16) % 12];
    // Roughly two ids in three get a number from 1 to 99. Example: id 0 takes the first syllable
    // of each table and no number.
    if ((id >> 8) % 3 != 0) name += std::to_string((id >> 10) % 99 + 1);
    return name;
}

}  // namespace core
