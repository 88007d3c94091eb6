// The livestock table and the rules of animals, herds and troughs.
#include "core/livestock.h"
#include "core/idindex.h"

#include <algorithm>
#include <iterator>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/pantry.h"
#include "core/pieces.h"
#include "core/timemath.h"

namespace core {

namespace {

// Each row starts with the animal's id and its product item; rooster, billy_goat and both ponies
// have an empty product. The last field lists three feed ids, and their order matters: troughFeeds
// collects feeds in row order, and fillTrough takes the first one in stock. Rabbits do not use
// their product here; productOf swaps in a wool item.
constexpr LivestockDef kLivestock[] = {
    {"chicken", "hen_egg", 300, 720, {"grain", "wheat", "corn"}},
    {"cow", "milk", 240, 2160, {"hay", "wheat", "lettuce"}},
    {"pig", "truffle", 480, 1440, {"grain", "potato", "pumpkin"}},
    {"rabbit", "angora_wool", 360, 1800, {"hay", "carrot", "lettuce"}},
    {"goat", "goat_milk", 300, 2160, {"hay", "grain", "cabbage"}},
    {"rooster", "", 0, 0, {"grain", "wheat", "corn"}},
    {"billy_goat", "", 0, 0, {"hay", "grain", "cabbage"}},
    {"pony_blonde", "", 0, 0, {"hay", "carrot", "apple"}},
    {"pony_black", "", 0, 0, {"hay", "carrot", "apple"}},
};
// Pins the row count, so adding or dropping an animal fails the build until this number is
// updated.
static_assert(std::size(kLivestock) == 9);


// Builds a std::string key for the lookup. A missing room gives nullptr, and unlike
// game.house[...] no room entry is created.
const std::vector<Placed>* roomList(const Game& game, std::string_view room) {
    const auto it = game.house.find(std::string(room));
    return it == game.house.end() ? nullptr : &it->second;
}

// Mutable twin of the lookup above, with the same rule: a missing room gives nullptr and nothing
// is inserted.
std::vector<Placed>* roomList(Game& game, std::string_view room) {
    const auto it = game.house.find(std::string(room));
    return it == game.house.end() ? nullptr : &it->second;
}

// A named animal always stays. Both sellSurplus and thinHerd keep at least `named` animals of a
// kind, and they sell only unnamed ones.
struct HerdCount {
    int total = 0;
    int named = 0;
};

// Matches the id exactly. An empty name counts the animal as unnamed.
HerdCount countHerd(const std::vector<Placed>& pieces, std::string_view kind) {
    HerdCount c;
    for (const Placed& p : pieces) {
        if (p.id != kind) continue;
        ++c.total;
        if (!p.name.empty()) ++c.named;
    }
    return c;
}

// Unnamed animals of the kind in one room beyond what must stay; may be 0 or less.
int roomSurplus(const Game& game, const std::string& room, const std::vector<Placed>& pieces,
                std::string_view kind) {
    const HerdCount c = countHerd(pieces, kind);
    // Surplus is limited both by how many animals are unnamed and by how many must stay. Example:
    // 5 chickens, 1 of them named, keep 2 gives min(4, 3) = 3.
    return std::min(c.total - c.named, c.total - herdKeep(game, room, kind));
}

void addCoins(Game& game, int64_t coins) {
    // The sum is taken in 64 bits and clamped to ±kCoinCap, a range that fits in int.
    game.coins = static_cast<int>(std::clamp<int64_t>(int64_t{game.coins} + coins, -kCoinCap, kCoinCap));
}

// Removes the piece at `index` and credits its value; returns the coins.
int64_t sellPiece(Game& game, std::vector<Placed>& pieces, std::size_t index) {
    // The value is read before the erase, because `p` no longer refers to this piece once the
    // vector has shifted.
    const Placed& p = pieces[index];
    const int64_t value = placedSellValue(p);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
    addCoins(game, value);
    return value;
}

// Only the top is capped; sale totals are built from piece values and are not clamped from below.
int clampCoins(int64_t coins) { return static_cast<int>(std::min(coins, kCoinCap)); }

bool contains(const std::vector<std::string>& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Tops a trough up with one feed from the inventory; returns the units put in.
int topUp(Placed& trough, Inventory& inv, const std::string& feed, int cap) {
    int r = 0;
    while (trough.state < cap && takeItem(inv, feed)) {
        ++trough.state;
        ++r;
    }
    return r;
}

}  // namespace

const LivestockDef* livestockTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kLivestock));
    return kLivestock;
}

// The index is built once on the first call. The first row of an id wins, and non-livestock ids
// return nullptr.
const LivestockDef* findLivestock(std::string_view id) {
    static const IdIndex<LivestockDef> index(kLivestock, [](const LivestockDef& l) { return l.id; });
    return index.find(id);
}

bool isLivestock(std::string_view id) { return findLivestock(id) != nullptr; }

// A goal of 0 means no product is being made, so the animal is never ready. Example: progress 720
// with goal 720 is ready.
bool animalReady(const Placed& piece) { return piece.goal > 0 && piece.progress >= piece.goal; }

// time1 holds the fed-until time. A value of 0 means the animal was never fed, so it is hungry.
bool animalHungry(const Placed& piece, int64_t now) { return piece.time1 == 0 || now >= piece.time1; }

bool animalYoung(const Placed& piece, int64_t now) {
    // state holds the birth minute, and 0 means the animal was bought grown.
    if (piece.state == 0) return false;  // no birth minute: grown when bought
    const int64_t m = floorDiv(now, 60);
    // The animal is young while its age in minutes is 0 to kYoungMinutes - 1. A birth minute later
    // than now (a clock set back) counts as grown.
    return piece.state <= m && m - piece.state <= kYoungMinutes - 1;
}

// One rooster for every four hens, rounded up: 5 hens need 2 roosters, while 0 hens or a negative
// count need none.
int roostersNeeded(int hens) { return hens < 0 ? 0 : (hens + 3) / 4; }

// Only fed, grown animals count here. Each fed, grown rooster lets four of the fed, grown hens
// lay, and they are taken in list order. Example: with 1 rooster and five fed hens at indices 2,
// 3, 5, 6 and 8, the hen at 8 finds 4 hens before it, and 4 < 4 fails, so it does not lay.
bool henLays(const std::vector<Placed>& pieces, std::size_t index, int64_t now) {
    if (index >= pieces.size()) return false;
    const Placed& hen = pieces[index];
    if (hen.id != "chicken" || animalHungry(hen, now) || animalYoung(hen, now)) return false;
    int roosters = 0;
    int hensBefore = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Placed& p = pieces[i];
        if (animalYoung(p, now) || animalHungry(p, now)) continue;
        if (p.id == "rooster") ++roosters;
        if (p.id == "chicken" && i < index) ++hensBefore;
    }
    return hensBefore < 4 * roosters;
}

// Each dirt spot takes 0.15 off, down to 0.55 at three spots. More than three spots stops output
// entirely (factor 0).
double barnDirtFactor(int spots) {
    if (spots <= 0) return 1.0;
    if (spots > 3) return 0.0;
    constexpr double kFactor[] = {1.0, 0.85, 0.7, 0.55};
    return kFactor[spots];
}

// Rabbits yield the wool item for their level. Every other kind yields the row's product, which is
// empty for the non-producing kinds.
std::string productOf(const Placed& piece, const LivestockDef& row) {
    if (piece.id == "rabbit") return woolItem(piece.level);
    return row.product;
}

int herdSize(const Game& game, std::string_view room, std::string_view kind) {
    const std::vector<Placed>* pieces = roomList(game, room);
    return pieces ? countHerd(*pieces, kind).total : 0;
}

// The number of roosters kept follows the hens in the same room, and one billy goat stays whenever
// any goat is there. Every other kind keeps 2. Example: 9 chickens keep 3 roosters.
int herdKeep(const Game& game, std::string_view room, std::string_view kind) {
    if (kind == "rooster") return roostersNeeded(herdSize(game, room, "chicken"));
    if (kind == "billy_goat") return herdSize(game, room, "goat") > 0 ? 1 : 0;
    return 2;
}

// The count beyond max(keep, named), never negative. Example: 6 animals, 3 of them named, keep 2
// gives 3.
int herdThinnable(const Game& game, std::string_view room, std::string_view kind, int keep) {
    const std::vector<Placed>* pieces = roomList(game, room);
    if (!pieces) return 0;
    const HerdCount c = countHerd(*pieces, kind);
    return std::max(0, c.total - std::max(keep, c.named));
}

// The per-room surpluses are summed in 64 bits, with negative rooms counting as 0, and the total
// is capped at kCoinCap.
int surplusAnimals(const Game& game, std::string_view kind) {
    if (!isLivestock(kind)) return 0;
    int64_t sum = 0;
    for (const auto& [room, pieces] : game.house) sum += std::max(0, roomSurplus(game, room, pieces, kind));
    return static_cast<int>(std::min<int64_t>(sum, kCoinCap));
}

// Rooms are visited in map order, and `max` bounds the total sold across all of them; a max of 0
// or less sells nothing. Each room's surplus is computed before its own sales begin.
int sellSurplus(Game& game, std::string_view kind, int max, int* sold) {
    int count = 0;
    int64_t coins = 0;
    if (isLivestock(kind)) {
        for (auto& [room, pieces] : game.house) {
            const int s = roomSurplus(game, room, pieces, kind);
            int n = std::min(s, max - count);
            // The loop walks from the back so each erase only shifts pieces already visited. The
            // most recently placed unnamed animals go first.
            for (std::size_t i = pieces.size(); n > 0 && i-- > 0;) {
                if (pieces[i].id != kind || !pieces[i].name.empty()) continue;
                coins += sellPiece(game, pieces, i);
                ++count;
                --n;
            }
        }
    }
    if (sold) *sold = count;
    return clampCoins(coins);
}

int thinHerd(Game& game, std::string_view room, std::string_view kind, int keep, int* sold) {
    // operator[] creates an empty room entry if none exists; that room then simply sells nothing.
    std::vector<Placed>& pieces = game.house[std::string(room)];
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].id == kind) order.push_back(i);
    // Named animals move to the front, with placement order kept within each group. The `stay`
    // slots (at least `named`) therefore hold every named animal plus the earliest unnamed ones.
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return !pieces[i].name.empty(); });
    const int named = countHerd(pieces, kind).named;
    const std::size_t stay = static_cast<std::size_t>(std::max(keep, named));
    std::vector<std::size_t> going;
    if (stay < order.size()) going.assign(order.begin() + static_cast<std::ptrdiff_t>(stay), order.end());
    // Indices are erased from highest to lowest, so each erase leaves the indices still waiting
    // valid.
    std::sort(going.rbegin(), going.rend());
    int64_t coins = 0;
    for (std::size_t i : going) coins += sellPiece(game, pieces, i);
    if (sold) *sold = static_cast<int>(going.size());
    return clampCoins(coins);
}

// The union of the feeds of every animal in the room, in placement order and without duplicates.
// Example: a chicken followed by a cow gives grain, wheat, corn, hay, lettuce.
std::vector<std::string> troughFeeds(const Game& game, std::string_view room) {
    std::vector<std::string> feeds;
    const std::vector<Placed>* pieces = roomList(game, room);
    if (!pieces) return feeds;
    for (const Placed& p : *pieces) {
        const LivestockDef* row = findLivestock(p.id);
        if (!row) continue;
        for (const char* f : row->feeds)
            if (!contains(feeds, f)) feeds.emplace_back(f);
    }
    return feeds;
}

// text names the feed in the trough and state counts its units. Feed that suits the room is topped
// up from stock. Otherwise the trough's contents go back to the inventory and it is refilled with
// the first other suitable feed in stock.
int fillTrough(Game& game, std::string_view room, Placed& trough, int* returned, std::string* returnedItem) {
    if (returned) *returned = 0;
    if (returnedItem) returnedItem->clear();
    if (trough.id != "trough" || !roomList(game, room)) return 0;
    const int cap = troughCap(trough);
    const std::vector<std::string> feeds = troughFeeds(game, room);
    const std::string cur = trough.text;
    const int n = trough.state;

    bool rightButOut = false;
    if (n > 0 && contains(feeds, cur)) {
        if (n >= cap) return 0;
        if (countOf(game.inv, cur) > 0) return topUp(trough, game.inv, cur, cap);
        rightButOut = true;
    }

    const std::string* next = nullptr;
    for (const std::string& f : feeds)
        if (f != cur && countOf(game.inv, f) >= 1) {
            next = &f;
            break;
        }
    // Nothing changes in two cases: the room has no feeds and the trough is empty, or the current
    // feed is right but none is left and no other feed is stocked.
    if ((feeds.empty() && n <= 0) || (!next && rightButOut)) return 0;

    // The returned count is reported even when the trough has no feed name, but only named
    // contents are added back to the inventory.
    if (n > 0) {
        if (returned) *returned = n;
        if (returnedItem) *returnedItem = cur;
        if (!cur.empty()) addItem(game.inv, cur, n);
        trough.state = 0;
        trough.text.clear();
    }
    // With no other feed in stock, the trough is left empty after its contents were returned.
    if (!next) return 0;
    // A corrupt negative count must not make the trough swallow extra units.
    if (trough.state < 0) trough.state = 0;
    const int r = topUp(trough, game.inv, *next, cap);
    // The feed name is set only if at least one unit went in, so an empty trough keeps an empty
    // name.
    if (r > 0) trough.text = *next;
    return r;
}

}  // namespace core
