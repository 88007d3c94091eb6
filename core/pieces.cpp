// Taking, packing, selling and upgrading placed pieces.
#include "core/pieces.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pantry.h"
#include "core/plants.h"
#include "core/recipes.h"
#include "core/rng.h"

namespace core {

namespace {

// Every piece taken from storage appears at this position.
constexpr int kTakenX = 160;
constexpr int kTakenY = 100;
// The highest wool colour index; colours read from names are clamped to 0..4.
constexpr int kTopWoolColour = 4;

// Negative totals become 0 and large ones stop at kCoinCap.
int capCoins(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, kCoinCap)); }

// The room's list when it holds `index`; a room the house lacks gets an empty
// entry either way.
std::vector<Placed>* pieceList(Game& game, const std::string& room, std::size_t index) {
    std::vector<Placed>& pieces = game.house[room];
    return index < pieces.size() ? &pieces : nullptr;
}

// Later pieces shift down by one, so any index past this one no longer points to the same piece.
Placed removeAt(std::vector<Placed>& pieces, std::size_t index) {
    Placed p = std::move(pieces[index]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(index));
    return p;
}

// Widened to 64 bits before adding so the sum cannot overflow before the clamp.
void addCoins(Game& game, int64_t n) { game.coins = capCoins(int64_t{game.coins} + n); }

// ---- packing --------------------------------------------------------------

void returnTroughFeed(Game& game, const Placed& p) {
    // A trough holds its feed id in text and the units in state.
    if (p.id == "trough" && p.state > 0 && !p.text.empty()) addItem(game.inv, p.text, p.state);
}

void returnBowlFood(Game& game, const Placed& p) {
    if (p.id == "pet_bowl" && p.state > 0) addItem(game.inv, "pet_food", p.state);
}

// A ready product is collected; a feed paid beyond now comes back as one unit.
void returnAnimalGoods(Game& game, const Placed& p, int64_t now) {
    const LivestockDef* row = findLivestock(p.id);
    if (!row) return;
    if (animalReady(p)) {
        const std::string product = productOf(p, *row);
        if (!product.empty()) addItem(game.inv, product, 1);
    }
    // Only the first feed listed is returned, and a now of 0 skips the refund.
    if (now > 0 && p.time1 > now && row->feeds[0] && *row->feeds[0]) addItem(game.inv, row->feeds[0], 1);
}

// upper_bound keeps the list ascending and puts equal levels after the existing ones.
void insertSorted(std::vector<int>& levels, int level) {
    levels.insert(std::upper_bound(levels.begin(), levels.end(), level), level);
}

// A named rabbit keeps its wool colour in its name ("Snow#3"); every other
// piece keeps its level in the sorted level list.
void storeIdentity(Game& game, const Placed& p) {
    // A rabbit's level is its wool colour, so an unnamed rabbit is stored even at level 0. Other
    // named pieces keep name and level in separate lists.
    const bool rabbit = p.id == "rabbit";
    const bool named = !p.name.empty();
    if (rabbit && named) {
        game.pname[p.id].push_back(p.name + "#" + std::to_string(p.level));
        return;
    }
    if (named) game.pname[p.id].push_back(p.name);
    if (p.level > 0 || rabbit) insertSorted(game.plevel[p.id], p.level);
}

// ---- taking out -------------------------------------------------------------

// The decimal number after the mark, clamped to the wool colours; no digits read 0.
int colourAfterMark(std::string_view text) {
    // One sign is allowed. Digits are capped at 1000 while reading, so a long number cannot
    // overflow. "3" gives 3, "-2" gives 0 and "9" gives 4.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = std::min<int64_t>(v * 10 + (text[i] - '0'), 1000);
    return static_cast<int>(std::clamp<int64_t>(negative ? -v : v, 0, kTopWoolColour));
}

// The newest stored name; true when it also carried a wool colour.
bool restoreName(Game& game, Placed& out) {
    const auto it = game.pname.find(out.id);
    if (it == game.pname.end() || it->second.empty()) return false;
    std::string name = std::move(it->second.back());
    it->second.pop_back();
    const std::size_t mark = name.find('#');
    if (mark == std::string::npos) {
        out.name = std::move(name);
        return false;
    }
    out.level = colourAfterMark(std::string_view(name).substr(mark + 1));
    out.name = name.substr(0, mark);
    return true;
}

// The highest stored level.
bool restoreLevel(Game& game, Placed& out) {
    // Takes and removes the highest stored level.
    const auto it = game.plevel.find(out.id);
    if (it == game.plevel.end() || it->second.empty()) return false;
    std::vector<int>& levels = it->second;
    const auto top = std::max_element(levels.begin(), levels.end());
    out.level = *top;
    levels.erase(top);
    return true;
}

int placedCount(const Game& game, std::string_view id) {
    int n = 0;
    for (const auto& [room, pieces] : game.house)
        for (const Placed& p : pieces) n += p.id == id;
    return n;
}

// A rabbit with nothing stored gets a repeatable colour of its own.
void rollRabbitColour(const Game& game, Placed& out) {
    // The count is the rabbits still in storage plus those placed. Hashed with the game seed, the
    // same count always gives the same colour.
    const int64_t c = int64_t{std::max(countOf(game.decor, "rabbit"), 0)} + placedCount(game, "rabbit");
    const uint64_t h = ruleHash(game.seed, static_cast<uint64_t>(c), "rabbit.color");
    out.level = rollWoolColor(static_cast<uint32_t>(h >> 32));
}

// ---- selling ----------------------------------------------------------------

int halfSpentAt(const std::string& id, int level) {
    // A temporary piece at the given level lets upgradeSpent price it.
    Placed p;
    p.id = id;
    p.level = level;
    return upgradeSpent(p) / 2;
}

// Stored levels that the sale leaves without a piece go with the sold pieces,
// the lowest first. Levels already without a piece before the sale are not
// paid for again: a sale carries at most one level per piece sold.
int64_t soldLevelsGain(const Game& game, const std::string& id, int64_t sold) {
    // With stored levels {1, 3}, 2 owned and 1 sold, orphaned = 2 + 1 - 2 = 1, so half the spend
    // at level 1 is paid. With 4 owned, orphaned is 0 and nothing extra is paid.
    const auto it = game.plevel.find(id);
    if (it == game.plevel.end() || it->second.empty()) return 0;
    std::vector<int> levels = it->second;
    std::sort(levels.begin(), levels.end());
    const int64_t stored = static_cast<int64_t>(levels.size());
    const int64_t orphaned = std::max<int64_t>(0, stored + sold - ownedDecor(game, id));
    const int64_t carried = std::min({orphaned, stored, sold});
    int64_t gain = 0;
    for (int64_t i = 0; i < carried; ++i) gain += halfSpentAt(id, levels[static_cast<std::size_t>(i)]);
    return gain;
}

}  // namespace

// Auction lots of type 1 count as owned decor, and the 64-bit sum is clamped to an int.
int ownedDecor(const Game& game, std::string_view id) {
    int64_t n = countOf(game.decor, std::string(id));
    for (const AuctionLot& lot : game.auctionLot)
        if (lot.type == 1 && lot.item == id) n += lot.count;
    return static_cast<int>(std::clamp<int64_t>(n, 0, INT_MAX));
}

int placedSellValue(const Placed& piece) {
    return capCoins(int64_t{decorSellValue(piece.id)} + upgradeSpent(piece) / 2);
}

// Only computes the gain: n is clamped to the stored count and the game is not changed.
int decorSellGain(const Game& game, const std::string& id, int n) {
    const int64_t k = std::clamp<int64_t>(n, 0, std::max(countOf(game.decor, id), 0));
    const int64_t gain = k * decorSellValue(id) + soldLevelsGain(game, id, k);
    return capCoins(gain);
}

// Returns 0 and changes nothing for an index outside the room. The sold piece's name and level are
// not stored.
int sellPlaced(Game& game, const std::string& room, std::size_t index) {
    std::vector<Placed>* pieces = pieceList(game, room, index);
    if (!pieces) return 0;
    const int value = placedSellValue(removeAt(*pieces, index));
    addCoins(game, value);
    return value;
}

// The piece goes back to decor first, then its feed, food and goods go to the inventory, and
// finally its name and level are kept for the next takePlaced.
void packPlaced(Game& game, const std::string& room, std::size_t index, int64_t now) {
    std::vector<Placed>* pieces = pieceList(game, room, index);
    if (!pieces) return;
    const Placed p = removeAt(*pieces, index);
    addItem(game.decor, p.id, 1);
    returnTroughFeed(game, p);
    returnBowlFood(game, p);
    returnAnimalGoods(game, p, now);
    storeIdentity(game, p);
}

// Fails without changes on a null out or when none is stored. Colour from the name comes first,
// then the highest stored level, then a rolled colour for a rabbit. Trimming follows because one
// fewer piece is now owned.
bool takePlaced(Game& game, const std::string& id, Placed* out) {
    if (!out || !takeItem(game.decor, id)) return false;
    Placed p;
    p.id = id;
    p.x = kTakenX;
    p.y = kTakenY;
    const bool colourFromName = restoreName(game, p);
    if (!colourFromName && !restoreLevel(game, p) && id == "rabbit") rollRabbitColour(game, p);
    *out = std::move(p);
    trimPetNames(game);
    return true;
}

// find is used so no room is created. A negative level counts as 0, so the next level is 1.
bool upgradePlaced(Game& game, const std::string& room, std::size_t index) {
    const auto it = game.house.find(room);
    if (it == game.house.end() || index >= it->second.size()) return false;
    Placed& p = it->second[index];
    const int cost = upgradeCost(p);  // 0 at the top level or for a piece without levels
    if (cost <= 0 || game.coins < cost) return false;
    game.coins -= cost;
    p.level = std::max(p.level, 0) + 1;
    return true;
}

// Removes only care plants whose random field is at least 1, with no coins and nothing put back in
// storage.
bool clearDeadPlant(Game& game, const std::string& room, std::size_t index) {
    std::vector<Placed>* pieces = pieceList(game, room, index);
    if (!pieces) return false;
    const Placed& p = (*pieces)[index];
    if (!isCarePlant(p.id) || p.random < 1) return false;
    removeAt(*pieces, index);
    return true;
}

// Each id keeps no more names or levels than pieces owned. Names keep the oldest at the front, and
// levels keep the highest. Emptied entries are erased.
void trimPetNames(Game& game) {
    for (auto it = game.pname.begin(); it != game.pname.end();) {
        const std::size_t n = static_cast<std::size_t>(ownedDecor(game, it->first));
        if (it->second.size() > n) it->second.resize(n);
        it = it->second.empty() ? game.pname.erase(it) : std::next(it);
    }
    for (auto it = game.plevel.begin(); it != game.plevel.end();) {
        const std::size_t n = static_cast<std::size_t>(ownedDecor(game, it->first));
        std::vector<int>& levels = it->second;
        std::sort(levels.begin(), levels.end());
        if (levels.size() > n) levels.erase(levels.begin(), levels.end() - static_cast<std::ptrdiff_t>(n));
        it = levels.empty() ? game.plevel.erase(it) : std::next(it);
    }
}

// A price of 1 sells for 1, a higher price for half (5 gives 2), and a price of 0 or less for 100
// when special, else 15. The result never falls below craftFloor.
int clothSellValue(std::string_view id) {
    const ClothDef* c = findCloth(id);
    if (!c) return 0;
    int v;
    if (c->price == 1) v = 1;
    else if (c->price >= 2) v = c->price / 2;
    else v = c->special != 0 ? 100 : 15;
    return std::max(v, craftFloor(id));
}

}  // namespace core
