// The player's own auction lots: what goods are worth at auction, listing
// with the one seeded decision whether and for how much a lot sells, the bid
// curve answered at any moment, withdrawing, collecting, and the skill.
#include "core/auction.h"

#include <algorithm>
#include <cmath>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/merchant.h"
#include "core/pieces.h"
#include "core/recipes.h"
#include "core/rng.h"
#include "core/skill.h"

namespace core {

namespace {

// Every coin amount and percent passes through capped, which keeps it in 0..2,000,000,000 so it
// always fits an int.
constexpr int64_t kCap = 2000000000;

// Every table below is indexed by a choice already clamped by pick. kMinutes, kDurChance and the
// Lo/Hi tables follow the duration choice, while kStartChance and the Start tables follow the
// start choice. For example, Made goods at duration 2 get the range 140..200 percent.
constexpr int kMinutes[3] = {30, 120, 480};
constexpr int kDurChance[3] = {0, 4, 8};
constexpr int kStartChance[3] = {97, 86, 55};
constexpr int kOtherStart[3] = {45, 75, 100};
constexpr int kRawStart[3] = {55, 100, 135};
constexpr int kMadeStart[3] = {60, 115, 160};
constexpr int kOtherLo[3] = {80, 85, 90};
constexpr int kOtherHi[3] = {100, 110, 120};
constexpr int kRawLo[3] = {105, 110, 120};
constexpr int kRawHi[3] = {125, 145, 160};
constexpr int kMadeLo[3] = {115, 125, 140};
constexpr int kMadeHi[3] = {150, 170, 200};

enum class Goods { Other, Raw, Made };

// An out-of-range choice never indexes past a table: -1 becomes 0 and 7 becomes 2.
int pick(int choice) { return std::clamp(choice, 0, 2); }

// Negative results become 0 here, and anything above kCap becomes kCap.
int capped(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, kCap)); }

// The order of the tests matters. A craft floor makes any type Made, even decor. Otherwise decor
// is always Other. Merchant goods of kind 2 or 3 are Made, and kind 1 counts as Raw only for
// items, so a kind-1 cloth stays Other.
Goods goodsClass(const std::string& id, int type) {
    if (craftFloor(id) > 0) return Goods::Made;
    if (type == 1) return Goods::Other;
    const int m = merchantGood(id);
    if (m == 2 || m == 3) return Goods::Made;
    if (m == 1 && type == 0) return Goods::Raw;
    return Goods::Other;
}

// This repeats the Raw branch of goodsClass for plain items only, and baseValue uses it to choose
// its divisor.
bool isRaw(const std::string& id, int type) {
    return type == 0 && craftFloor(id) <= 0 && merchantGood(id) == 1;
}

// Percents are of the sell value, lifted so that they are of the reference value.
int lifted(int percent, const std::string& id, int type) {
    // Example: with percent 100, sell value 40 and base value 60, the result is 150. Nothing is
    // lifted when the sell value is 0, which also avoids a division by zero, or when the base
    // value is not above it.
    const int v = auctionValue(id, type);
    const int b = baseValue(id, type);
    if (v > 0 && b > v) return capped(int64_t{percent} * b / v);
    return percent;
}

// Type 1 selects the decor map and type 2 the wardrobe; any other value falls back to the item
// inventory.
Inventory& stockOf(Game& game, int type) { return type == 1 ? game.decor : type == 2 ? game.wardrobe : game.inv; }
const Inventory& stockOf(const Game& game, int type) {
    return type == 1 ? game.decor : type == 2 ? game.wardrobe : game.inv;
}

// Taken in one subtraction; an entry that falls below one leaves the map.
void takeStock(Inventory& inv, const std::string& id, int n) {
    // The count is negated into one addItem call. The entry is then erased, so a zero or negative
    // count never lingers in the map.
    addItem(inv, id, -static_cast<long long>(n));
    if (countOf(inv, id) < 1) inv.erase(id);
}

// The merchant's ask wins when it is positive and either the shop does not sell the goods or the
// ask is cheaper. Examples: shop 50 with ask 40 gives 40; shop 50 with ask 0 gives 50; shop 0 with
// ask 0 gives 0.
int buyRule(int shopPrice, int ask) { return ask > 0 && (shopPrice <= 0 || ask < shopPrice) ? ask : shopPrice; }

// Bid count of a curve at now: the times ascend, so it is a prefix.
int bidsBy(const BidCurve& c, int64_t now) {
    // The scan stops at the first bid later than now, so 0 means no bid has landed yet.
    int n = 0;
    while (n < c.count && c.time[n] <= now) ++n;
    return n;
}

}  // namespace

// ---- valuation ----

int auctionValue(const std::string& id, int type) {
    if (type == 1) return decorSellValue(id);
    if (type == 2) return clothSellValue(id);
    return itemSellValue(id);
}

// Decor, and goods the merchant does not buy, keep their plain sell value. Otherwise the top-level
// merchant price is scaled down, by /1.25 for raw goods and /1.5 for the rest, and the higher
// value is kept. Example: a merchant price of 300 gives 240 for raw goods and 200 for others.
int baseValue(const std::string& id, int type) {
    const int v = auctionValue(id, type);
    if (type == 1 || !merchantBuys(id)) return v;
    const int64_t divisor = isRaw(id, type) ? 125 : 150;
    return std::max<int>(v, capped(int64_t{merchantPrice(id, kMerchantTopLevel)} * 100 / divisor));
}

int auctionStartPercent(const std::string& id, int type, int startChoice) {
    const int s = pick(startChoice);
    const Goods g = goodsClass(id, type);
    const int p = g == Goods::Made ? kMadeStart[s] : g == Goods::Raw ? kRawStart[s] : kOtherStart[s];
    return lifted(p, id, type);
}

void auctionRange(const std::string& id, int type, int durationChoice, int* lo, int* hi) {
    const int d = pick(durationChoice);
    const Goods g = goodsClass(id, type);
    const int l = g == Goods::Made ? kMadeLo[d] : g == Goods::Raw ? kRawLo[d] : kOtherLo[d];
    const int h = g == Goods::Made ? kMadeHi[d] : g == Goods::Raw ? kRawHi[d] : kOtherHi[d];
    if (lo) *lo = lifted(l, id, type);
    if (hi) *hi = lifted(h, id, type);
}

int auctionSaleChance(int startChoice, int durationChoice) {
    // The chance is a percent capped at 98. Start choice 2 with duration 2 gives 55 + 8 = 63, and
    // choice 0 with duration 2 gives 97 + 8, which is cut to 98.
    return std::min(98, kStartChance[pick(startChoice)] + kDurChance[pick(durationChoice)]);
}

int auctionResaleMax(const std::string& id, int type) {
    const int v = auctionValue(id, type);
    // For cloths the merchant price also counts. For items the merchant price, the sell value plus
    // 4 and the turtle price all count. Decor keeps only its sell value.
    int a = v;
    if (type == 2) a = std::max(v, merchantPrice(id, kMerchantTopLevel));
    if (type != 1 && type != 2)
        a = std::max({v, merchantPrice(id, kMerchantTopLevel), capped(int64_t{v} + 4), turtlePrice(id)});
    int hi = 0;
    auctionRange(id, type, 2, nullptr, &hi);
    // The sell value times the lifted high percent of the longest duration is rounded up. Example:
    // v = 10 with hi = 200 gives 20, which is then compared with the other channels.
    return std::max(capped((int64_t{v} * hi + 99) / 100), a);
}

int auctionBuyPrice(const std::string& id, int type) {
    if (type == 1) {
        const DecorDef* d = findDecor(id);
        return d ? d->price : 0;
    }
    const int ask = merchantAsk(id);
    if (type == 2) {
        const ClothDef* c = findCloth(id);
        return c ? buyRule(c->price, ask) : 0;
    }
    const ItemDef* it = findItem(id);
    // Hay, grain and unknown items ignore any shop price and can only be bought at the merchant's
    // ask.
    if (it && id != "hay" && id != "grain") return buyRule(it->price, ask);
    return ask > 0 ? ask : 0;
}

int auctionMinutes(int durationChoice) { return kMinutes[pick(durationChoice)]; }

bool auctionable(const std::string& id, int type) {
    if (type == 1) {
        // Livestock decor and the listed fixtures are never listed, and every type needs a
        // positive sell value.
        if (!findDecor(id) || isLivestock(id)) return false;
        if (id == "elevator" || id == "stairs" || id == "stairs_up" || id == "storage_cabinet") return false;
        return decorSellValue(id) > 0;
    }
    if (type == 2) return isCloth(id) && clothSellValue(id) > 0;
    return findItem(id) && itemSellValue(id) > 0;
}

// ---- skill ----

int auctionLevel(const Game& game) { return skillLevel(game.auctionXp); }

// Level 1 or lower gives 4 slots, level 11 gives 5 and level 81 gives 12. Higher levels stay at
// 12.
int auctionSlots(int level) { return level <= 1 ? 4 : std::min(4 + (level - 1) / 10, 12); }

// The fee falls from 6 percent at level 1 to 1 percent at level 99. Level 50 gives 6 - 245/98 = 4.
// Levels outside 1..99 count as the nearest end.
int auctionFeePercent(int level) { return 6 - (5 * (std::clamp(level, 1, 99) - 1)) / 98; }

int auctionNet(int price, int level) {
    const int64_t p = price;
    // Example: a price of 25 at a 6 percent fee gives (150 + 50) / 100 = 2, so the net is 23.
    return capped(p - (auctionFeePercent(level) * p + 50) / 100);
}

// ---- inventory views ----

int auctionStock(const Game& game, const std::string& id, int type) { return countOf(stockOf(game, type), id); }

std::vector<std::pair<std::string, int>> auctionSellable(const Game& game) {
    // Each value is worked out once: the sort would otherwise ask for it many times.
    struct Entry {
        // The entry points at the key inside the game's map, which this function never changes, so
        // the pointer stays valid until the names are copied out.
        const std::string* id;
        int type;
        int value;
    };
    std::vector<Entry> found;
    for (int type = 0; type < 3; ++type)
        for (const auto& [id, n] : stockOf(game, type))
            if (n >= 1 && auctionable(id, type)) found.push_back({&id, type, auctionValue(id, type)});
    // Stable sort keeps goods of equal value in scan order: items, then decor, then cloths, each
    // in map order.
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
    std::vector<std::pair<std::string, int>> out;
    out.reserve(found.size());
    for (const Entry& e : found) out.emplace_back(*e.id, e.type);
    return out;
}

// ---- own lots ----

int auctionList(Game& game, const std::string& id, int type, int count, int durationChoice, int startChoice,
                int64_t now, double x) {
    // The checks run in this order, so a full lot list reports 1 even for goods that are not
    // auctionable or not in stock.
    if (game.auctionLot.size() >= static_cast<size_t>(auctionSlots(auctionLevel(game)))) return 1;
    if (!auctionable(id, type)) return 3;
    const int have = auctionStock(game, id, type);
    if (count < 1 || have < 1) return 2;
    // A count above the stock lists everything held rather than failing.
    const int n = std::min(count, have);
    const int d = pick(durationChoice);

    // x is spread over the full 32-bit range, and values outside 0..1 are clamped first.
    const uint32_t w = x < 0 ? 0u : x > 1 ? 4294967295u : static_cast<uint32_t>(4294967295.0 * x);
    // The same now and x always give the same outcome. The three draws below are taken in a fixed
    // order, so reordering them changes every result.
    Pcg32 rng = pcgSeedInc((static_cast<uint64_t>(now) << 20) ^ w, 183);
    const double roll = pcgUnit(rng);
    const double price = pcgUnit(rng);
    const uint32_t seed = pcgNext(rng);

    int lo = 0, hi = 0;
    auctionRange(id, type, d, &lo, &hi);
    const int sp = auctionStartPercent(id, type, startChoice);
    const int chance = auctionSaleChance(startChoice, d);
    // A start percent below the range's low end pulls the floor halfway up. Example: sp 60 with lo
    // 140 gives a floor of 100.
    const int64_t floorPct = sp < lo ? (int64_t{sp} + lo) / 2 : sp;
    const int64_t worth = int64_t{n} * auctionValue(id, type);

    // The start price is never below 1 coin.
    int startPrice = static_cast<int>(std::clamp<int64_t>(worth * sp / 100, 1, kCap));
    int finalPrice = 0;
    // roll * 100 truncates to 0..99, so a chance of 63 sells on rolls 0 through 62. An unsold lot
    // keeps finalPrice 0.
    if (static_cast<int>(roll * 100) < chance) {
        const int64_t top = std::max<int64_t>(floorPct, hi);
        // k falls in 0..top - floor. Example: floor 100, hi 200 and worth 500 give a final price
        // between 500 and 1000 coins, and never below the start price.
        const auto k = static_cast<int64_t>(price * static_cast<double>(top - floorPct + 1));
        finalPrice = std::max<int>(startPrice, capped(worth * (floorPct + k) / 100));
    }
    // A lot never sells for as much as the goods would cost to buy.
    const int buy = auctionBuyPrice(id, type);
    if (buy >= 1) {
        // The cap is one coin under the buy price per unit. The start price drops to the cap but
        // stays at least 1. A sold final drops to the cap but never below the start price, and an
        // unsold 0 is left untouched.
        const int cap = capped(int64_t{n} * (buy - 1));
        startPrice = std::max(std::min(startPrice, cap), 1);
        if (finalPrice > cap) finalPrice = std::max(startPrice, cap);
    }

    // Stock leaves only after every check has passed, so a failed listing changes nothing.
    takeStock(stockOf(game, type), id, n);
    game.auctionLot.push_back(
        AuctionLot{id, type, n, now, now + 60 * int64_t{kMinutes[d]}, startPrice, finalPrice, seed});
    return 0;
}

// The same arguments always produce the same curve, since every random draw comes from the seed.
BidCurve curveFor(int64_t start, int64_t end, int startPrice, int finalPrice, uint32_t seed) {
    const int64_t p0 = startPrice;
    const int64_t top = std::max<int64_t>(finalPrice, p0);
    Pcg32 rng = pcgSeedInc(seed, 155);
    BidCurve c;
    const auto k = static_cast<int64_t>(pcgUnit(rng) * 7);
    // The count is held to 1..10 and to the number of distinct amounts, so each bid can rise by at
    // least 1. Example: a start of 100 and a final of 102 allow at most 3 bids.
    c.count = static_cast<int>(std::clamp<int64_t>(std::min(top - p0 + 1, 3 + k), 1, 10));
    const int n = c.count;

    double r[10];
    // The square root pushes bid times towards the end of the lot. Sorting keeps the times
    // ascending, which bidsBy relies on. The 0.97 factor keeps every bid before the end.
    for (int i = 0; i < n; ++i) r[i] = std::sqrt(pcgUnit(rng));
    std::sort(r, r + n);
    const double span = static_cast<double>(std::max<int64_t>(end - start, 1) - 1);
    for (int i = 0; i < n; ++i) c.time[i] = start + 1 + static_cast<int64_t>(r[i] * 0.97 * span);

    const int64_t diff = top - p0;
    for (int i = 0; i < n; ++i) {
        // Amounts are evenly spaced, with inner bids jittered by up to 0.08 either way. Each
        // amount is at least one more than the last and leaves room for one more coin per later
        // bid.
        double t = n < 2 ? 1.0 : static_cast<double>(i) / (n - 1);
        if (i > 0 && i < n - 1) t += pcgUnit(rng) * 0.16 - 0.08;
        int64_t a = t < 0 ? p0 : t > 1 ? top : p0 + static_cast<int64_t>(t * static_cast<double>(diff));
        if (i > 0) a = std::max<int64_t>(a, int64_t{c.amount[i - 1]} + 1);
        c.amount[i] = static_cast<int>(std::min<int64_t>(a, top - (n - 1 - i)));
        // The mask keeps bidder ids non-negative as ints.
        c.bidder[i] = static_cast<int>(pcgNext(rng) & 0x7fffffffu);
    }
    // The last bid always lands exactly on the final price.
    c.amount[n - 1] = static_cast<int>(top);
    return c;
}

namespace {

// The state of any lot from its curve (none when it will not sell).
LotState stateOf(const BidCurve* curve, int64_t start, int64_t end, int startPrice, uint32_t seed, int64_t now) {
    LotState st;
    st.bids = curve ? bidsBy(*curve, now) : 0;
    // With no bid yet, the price shown is the start price, the bidder is -1 and lastBidAt is 0.
    st.price = st.bids > 0 ? curve->amount[st.bids - 1] : startPrice;
    st.bidder = st.bids > 0 ? curve->bidder[st.bids - 1] : -1;
    st.lastBidAt = st.bids > 0 ? curve->time[st.bids - 1] : 0;
    st.ended = now >= end;
    const double f =
        std::clamp(static_cast<double>(now - start) / static_cast<double>(std::max<int64_t>(1, end - start)), 0.0, 1.0);
    // Watchers grow linearly with elapsed time. Example: seed 12 gives 2 at the start and 2 + 7 =
    // 9 at the end.
    st.watchers = static_cast<int>(f * (seed % 7 + 2) + seed % 5);
    return st;
}

std::vector<BidEvent> bidsOf(const BidCurve& c, int64_t now) {
    std::vector<BidEvent> out;
    for (int i = 0; i < bidsBy(c, now); ++i) out.push_back({c.time[i], c.amount[i], c.bidder[i]});
    return out;
}

}  // namespace

LotState lotState(const AuctionLot& lot, int64_t now) {
    // A lot that will not sell has no curve, so it always shows zero bids at its start price.
    if (lot.finalPrice < 1) return stateOf(nullptr, lot.start, lot.end, lot.startPrice, lot.seed, now);
    const BidCurve c = curveFor(lot.start, lot.end, lot.startPrice, lot.finalPrice, lot.seed);
    return stateOf(&c, lot.start, lot.end, lot.startPrice, lot.seed, now);
}

std::vector<BidEvent> lotBids(const AuctionLot& lot, int64_t now) {
    if (lot.finalPrice <= 0) return {};
    return bidsOf(curveFor(lot.start, lot.end, lot.startPrice, lot.finalPrice, lot.seed), now);
}

bool auctionCanWithdraw(const AuctionLot& lot, int64_t now) {
    // A lot can be withdrawn only before it ends, within kWithdrawSeconds of listing, and before
    // its first simulated bid.
    return now < lot.end && now - lot.start <= kWithdrawSeconds && lotState(lot, now).bids == 0;
}

bool auctionWithdraw(Game& game, size_t lotIndex, int64_t now) {
    if (lotIndex >= game.auctionLot.size()) return false;
    // The lot is copied because erasing it from the vector would invalidate a reference.
    const AuctionLot lot = game.auctionLot[lotIndex];
    if (!auctionCanWithdraw(lot, now)) return false;
    addItem(stockOf(game, lot.type), lot.item, lot.count);
    game.auctionLot.erase(game.auctionLot.begin() + static_cast<std::ptrdiff_t>(lotIndex));
    return true;
}

int auctionCollect(Game& game, size_t lotIndex, int64_t now) {
    if (lotIndex >= game.auctionLot.size()) return -1;
    const AuctionLot lot = game.auctionLot[lotIndex];
    if (now < lot.end) return -1;
    // The lot is removed before paying out, so it can be collected only once. An unsold lot
    // returns its goods and reports 0.
    game.auctionLot.erase(game.auctionLot.begin() + static_cast<std::ptrdiff_t>(lotIndex));
    if (lot.finalPrice < 1) {
        addItem(stockOf(game, lot.type), lot.item, lot.count);
        return 0;
    }
    const int net = auctionNet(lot.finalPrice, auctionLevel(game));
    game.coins = capped(int64_t{game.coins} + net);
    // The skill gains as much experience as the coins paid out, both capped.
    game.auctionXp = capped(int64_t{game.auctionXp} + net);
    // Stored names and levels follow the packed pieces that are gone.
    if (lot.type == 1) trimPetNames(game);
    return net;
}

bool auctionNews(const Game& game, int64_t now) {
    // Ended own lots are checked first, then ended bids that were not bought outright.
    for (const AuctionLot& lot : game.auctionLot)
        if (lot.end <= now) return true;
    for (const AuctionBid& bid : game.auctionBid)
        if (!bid.bought && bid.end <= now) return true;
    return false;
}

}  // namespace core
