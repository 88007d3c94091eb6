// The octopus merchant, the turtle's juice bar and the timed effects.
#include "core/merchant.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/clothes.h"
#include "core/garden.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pieces.h"
#include "core/plants.h"
#include "core/recipes.h"
#include "core/rng.h"
#include "core/skill.h"

namespace core {

namespace {

constexpr int kMerchantXpCap = 1000000;
constexpr int kRandomOffers = 6;
constexpr int kShowcase = 6;
// Recipes do not loop, but a slip in a table must not recurse for ever.
constexpr int kMaxRecipeDepth = 8;

// Out-of-range levels are pulled into 1..kMerchantTopLevel, so the bonus below always stays
// between 0 and 25 percent.
int clampLevel(int level) { return std::clamp(level, 1, kMerchantTopLevel); }
// The percent rises in whole steps from 0 at level 1 to 25 at the top level; level 5 gives 25 * 4
// / 9 = 11 after truncation.
int levelBonus(int level) { return 25 * (clampLevel(level) - 1) / 9; }
// Clamps wide sums into 0..kCoinCap, so a negative total reads as 0 and a large one still fits an
// int.
int toInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, kCoinCap)); }

// Harvest of every crop, bush, fruit tree and farm animal, and the wools.
const std::set<std::string>& rawGoods() {
    // Built once, on the first call, from the crop, bush and livestock tables. Animals with a null
    // or empty product are skipped, and one wool id is added for each colour 0..4.
    static const std::set<std::string> kSet = [] {
        std::set<std::string> s;
        int n = 0;
        const CropDef* crops = cropTable(&n);
        for (int i = 0; i < n; ++i) s.insert(crops[i].product);
        const BushDef* bushes = bushTable(&n);
        for (int i = 0; i < n; ++i) s.insert(bushes[i].fruit);
        const LivestockDef* herd = livestockTable(&n);
        for (int i = 0; i < n; ++i)
            if (herd[i].product && *herd[i].product) s.insert(herd[i].product);
        for (int colour = 0; colour <= 4; ++colour) s.insert(woolItem(colour));
        return s;
    }();
    return kSet;
}

// The recipe that makes a made good: the cooking one first, else the loom's.
const Recipe* recipeOf(const std::string& id) {
    // An id with both a cooking recipe and a loom recipe is priced by its cooking recipe.
    if (const Recipe* r = findRecipe(id)) return r;
    return findTailorRecipe(id);
}

// Declared ahead because priceAt and partsAt call each other.
int priceAt(const std::string& id, int level, int depth);

int partsAt(const std::string& id, int level, int depth) {
    // Adds up count times worth for each ingredient of the recipe; an id with no recipe gives 0.
    const Recipe* r = recipeOf(id);
    if (!r) return 0;
    int64_t sum = 0;
    for (const auto& [ingredient, count] : r->ingredients) {
        const std::string ing = ingredient;
        // A traded ingredient is worth what the merchant pays for it at the same level. Past
        // kMaxRecipeDepth, or for a good the merchant does not buy, the plain item sell value is
        // used instead, and that ends the recursion.
        const bool traded = depth < kMaxRecipeDepth && merchantGood(ing) != 0 && merchantBase(ing) > 0;
        sum += int64_t{count} * (traded ? priceAt(ing, level, depth + 1) : itemSellValue(ing));
    }
    return toInt(sum);
}

int priceAt(const std::string& id, int level, int depth) {
    // Raw goods get only the level bonus. Made goods get 25 percent more, and they are never worth
    // less than their parts sold one by one.
    const int cls = merchantGood(id);
    if (cls == 0) return 0;
    const int64_t b = merchantBase(id);
    const int e = levelBonus(level);
    // Example: base 40 at level 10 (bonus 25) gives 40 * 125 / 100 = 50.
    if (cls == 1) return toInt(std::max(b * (100 + e) / 100, b));
    // Example: base 40 gives 50 at level 1 and 60 at level 10.
    const int64_t m = std::max(b * (125 + e) / 100, b);
    // One coin above the parts makes cooking or sewing always pay: with m = 50 and parts worth 60,
    // the price is 61.
    int64_t price = std::max(m, int64_t{partsAt(id, level, depth)} + 1);
    if (cls == 3) {
        const ClothDef* row = findCloth(id);
        // A tailored good is paid at most one coin under the price in its cloth row, and never
        // under 1: with a row price of 80 and a computed 90, the price is 79.
        if (row && row->price > 0) price = std::max<int64_t>(std::min<int64_t>(price, row->price - 1), 1);
    }
    return toInt(price);
}

// Sellable goods of one inventory by the classes given.
void addSellable(const Inventory& inv, bool clothes, std::vector<std::string>& out) {
    // Only goods held in a positive count and bought by the merchant are added. `clothes` picks
    // class 3, otherwise classes 1 and 2, in the inventory's own iteration order.
    for (const auto& [id, count] : inv) {
        if (count <= 0) continue;
        const int cls = merchantGood(id);
        const bool fits = clothes ? cls == 3 : (cls == 1 || cls == 2);
        if (fits && merchantBase(id) > 0) out.push_back(id);
    }
}

// Raw and cooked goods the merchant buys and whose item row has price 0. The list follows the item
// table's order, so the daily draw depends on that order too.
std::vector<std::string> offerCandidates() {
    std::vector<std::string> out;
    int n = 0;
    const ItemDef* rows = itemTable(&n);
    for (int i = 0; i < n; ++i) {
        const std::string id = rows[i].id;
        const int cls = merchantGood(id);
        if ((cls == 1 || cls == 2) && merchantBase(id) > 0 && rows[i].price == 0) out.push_back(id);
    }
    return out;
}

int64_t localDay(int64_t now, int tzOffset) {
    const int64_t t = now + tzOffset;
    // Floor division, so times before the epoch fall on negative days: t = -1 gives day -1, not
    // day 0.
    return t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
}

bool juiceAllowed(const Game& game, int kind) {
    // Juices need a valid kind and a living pet that has hatched.
    return kind >= 0 && kind < kJuiceKinds && game.hasPet && game.pet.stage != Stage::Egg &&
           game.pet.stage != Stage::Dead;
}

}  // namespace

int merchantGood(const std::string& id) {
    // The classes are tested tailored first, then cooked, then raw. Each needs its own table row,
    // so a recipe without an item or cloth row does not count.
    if (findTailorRecipe(id) && findCloth(id)) return 3;
    if (findRecipe(id) && findItem(id)) return 2;
    if (rawGoods().count(id) && findItem(id)) return 1;
    return 0;
}

int merchantBase(const std::string& id) {
    // A raw good is worth its sell value. A made good is worth the larger of its sell value and
    // its ingredients' plain sell values, for example 2 × 5 + 8 = 18 against 15 gives 18. A made
    // good with no ingredients falls back to its sell value, with a floor of 0.
    const int cls = merchantGood(id);
    if (cls == 0) return 0;
    const int v = cls == 3 ? clothSellValue(id) : itemSellValue(id);
    if (cls == 1) return v;
    const Recipe* r = recipeOf(id);
    if (!r || r->ingredients.empty()) return std::max(v, 0);
    int64_t s = 0;
    for (const auto& [ingredient, count] : r->ingredients) s += int64_t{itemSellValue(ingredient)} * count;
    return toInt(std::max<int64_t>(s, v));
}

// The same test partsAt uses to decide whether an ingredient is traded.
bool merchantBuys(const std::string& id) { return merchantGood(id) != 0 && merchantBase(id) > 0; }

// The skill curve comes from skillLevel; above kMerchantTopLevel the level stays there.
int merchantLevel(const Game& game) { return std::min(kMerchantTopLevel, skillLevel(game.merchantXp)); }

// The same percent priceAt uses: level 10 and home-made gives 50.
int merchantBonus(int level, bool made) { return levelBonus(level) + (made ? 25 : 0); }

int merchantParts(const std::string& id, int level) { return partsAt(id, level, 0); }

int merchantPrice(const std::string& id, int level) { return priceAt(id, level, 0); }

int merchantAsk(const std::string& id) {
    // Traps and pet food have fixed asks, and saplings cost their item row's price. Anything else
    // asks twice its base plus 5: base 18 asks 41. A result of 0 means the merchant does not sell
    // it.
    if (id == "rat_trap") return 40;
    if (id == "pet_food") return 6;
    if (woodForSapling(id)) {
        const ItemDef* row = findItem(id);
        return row ? row->price : 0;
    }
    const int b = merchantBase(id);
    return b > 0 ? toInt(2 * int64_t{b} + 5) : 0;
}

int merchantStock(const Game& game, const std::string& id) {
    // Traps are counted in the decor, clothes in the wardrobe and everything else in the
    // inventory, the same places merchantBuy and merchantSell use.
    if (id == "rat_trap") return countOf(game.decor, id);
    if (merchantGood(id) == 3) return countOf(game.wardrobe, id);
    return countOf(game.inv, id);
}

std::vector<std::string> merchantOffers(const Game& game, int64_t now, int tzOffset) {
    // The fixed part is the trap, then each sapling in wood-table order, then pet food.
    std::vector<std::string> list{"rat_trap"};
    int n = 0;
    const WoodDef* trees = woodTable(&n);
    for (int i = 0; i < n; ++i) list.push_back(trees[i].sapling);
    list.push_back("pet_food");

    const uint64_t day = static_cast<uint64_t>(localDay(now, tzOffset));
    // The same game seed and local day always give the same generator, so the drawn offers stay
    // put all day and change at local midnight.
    Pcg32 g = pcgSeedInc(day * 0x9e3779b97f4a7c15ULL ^ game.seed, 155);
    std::vector<std::string> candidates = offerCandidates();
    // Draws without repeats, because each pick is erased; with fewer candidates than
    // kRandomOffers, all of them are taken.
    for (int k = 0; k < kRandomOffers && !candidates.empty(); ++k) {
        const size_t at = pcgNext(g) % candidates.size();
        list.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return list;
}

bool merchantBuy(Game& game, const std::string& id, int64_t now, int tzOffset) {
    // Offers are recomputed for `now`, so an item offered before local midnight cannot be bought
    // after it.
    const std::vector<std::string> offers = merchantOffers(game, now, tzOffset);
    if (std::find(offers.begin(), offers.end(), id) == offers.end()) return false;
    const int ask = merchantAsk(id);
    if (ask <= 0 || game.coins < ask) return false;
    game.coins -= ask;
    addItem(id == "rat_trap" ? game.decor : game.inv, id, 1);
    return true;
}

SaleResult merchantSell(Game& game, const std::string& id, int count) {
    const int cls = merchantGood(id);
    // Goods the merchant does not buy, and negative counts, return an all-zero result.
    if (cls == 0 || merchantBase(id) <= 0 || count < 0) return {};
    Inventory& inv = cls == 3 ? game.wardrobe : game.inv;
    // The sale is cut down to what is owned.
    const int n = std::min(count, countOf(inv, id));
    if (n <= 0) return {n, 0, false};
    const int before = merchantLevel(game);
    // The price is fixed at the level before the sale, so a level reached during this sale does
    // not raise it.
    const int price = merchantPrice(id, before);
    // n > 0 means the entry exists. Unlike turtleSell, an emptied entry is erased here.
    auto it = inv.find(id);
    it->second -= n;
    if (it->second <= 0) inv.erase(it);
    const int64_t gain = int64_t{n} * price;
    game.coins = static_cast<int>(std::min(int64_t{game.coins} + gain, kCoinCap));
    // XP grows by the coins actually paid, and both the XP and the coins are capped.
    const int paid = static_cast<int>(std::min(gain, kCoinCap));
    game.merchantXp = static_cast<int>(std::min<int64_t>(int64_t{game.merchantXp} + paid, kMerchantXpCap));
    return {n, paid, merchantLevel(game) > before};
}

std::vector<std::string> merchantSellable(const Game& game) {
    // Inventory goods come first, then wardrobe goods. They are then ordered by price, highest
    // first, with larger stock breaking ties; the stable sort keeps the gather order on a full
    // tie.
    std::vector<std::string> list;
    addSellable(game.inv, false, list);
    addSellable(game.wardrobe, true, list);
    const int level = merchantLevel(game);
    struct Row {
        std::string id;
        int price, stock;
    };
    std::vector<Row> rows;
    for (const std::string& id : list) rows.push_back({id, merchantPrice(id, level), merchantStock(game, id)});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.price != b.price) return a.price > b.price;
        return a.stock > b.stock;
    });
    list.clear();
    for (const Row& r : rows) list.push_back(r.id);
    return list;
}

std::vector<std::string> merchantShowcase(const Game& game, int64_t now, int tzOffset) {
    // The six best-paying goods of the player come first, and any free places are filled from the
    // day's offers, skipping ids already shown.
    std::vector<std::string> list = merchantSellable(game);
    if (list.size() > static_cast<size_t>(kShowcase)) list.resize(kShowcase);
    for (const std::string& id : merchantOffers(game, now, tzOffset)) {
        if (list.size() >= static_cast<size_t>(kShowcase)) break;
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    }
    return list;
}

bool turtleBuys(const std::string& id) {
    // The turtle buys only crop products and bush fruits with a positive sell value. Four named
    // harvests are excluded, and so are animal products and made goods.
    if (id == "hay" || id == "grain" || id == "rose" || id == "sunflower_seeds") return false;
    if (itemSellValue(id) <= 0) return false;
    int n = 0;
    const CropDef* crops = cropTable(&n);
    for (int i = 0; i < n; ++i)
        if (id == crops[i].product) return true;
    const BushDef* bushes = bushTable(&n);
    for (int i = 0; i < n; ++i)
        if (id == bushes[i].fruit) return true;
    return false;
}

int turtlePrice(const std::string& id) {
    if (!turtleBuys(id)) return 0;
    // Under 20 coins the turtle adds one coin, otherwise 10 percent: 50 becomes 55. This is capped
    // at the merchant's top-level price but never drops under the sell value; with a merchant
    // price of 52, the turtle pays 52.
    const int v = itemSellValue(id);
    const int c = v < 20 ? v + 1 : v + v / 10;
    return std::max(std::min(merchantPrice(id, kMerchantTopLevel), c), v);
}

SaleResult turtleSell(Game& game, const std::string& id, int count) {
    const int price = turtlePrice(id);
    if (price <= 0) return {};
    // One subtraction for the whole stack, however large; the entry stays at 0.
    const auto it = game.inv.find(id);
    const int have = it == game.inv.end() ? 0 : std::max(it->second, 0);
    // A negative count sells nothing. The iterator is touched only when taken > 0, which needs a
    // found entry.
    const int taken = std::clamp(count, 0, have);
    if (taken > 0) it->second -= taken;
    const int64_t gain = int64_t{taken} * price;
    // Capped like the merchant's sale, so the coins cannot overflow.
    game.coins = static_cast<int>(std::min(int64_t{game.coins} + gain, kCoinCap));
    // The turtle has no levels, so levelUp is always false and the merchant's XP is left alone.
    return {taken, static_cast<int>(std::min(gain, kCoinCap)), false};
}

std::vector<std::string> turtleSellable(const Game& game) {
    // Ordered by turtle price, highest first; ties keep the inventory order.
    std::vector<std::string> list;
    for (const auto& [id, count] : game.inv)
        if (count > 0 && turtleBuys(id)) list.push_back(id);
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return turtlePrice(a) > turtlePrice(b); });
    return list;
}

int buyJuice(Game& game, int kind, int64_t now) {
    // Checked in this order, so a player without coins is still told a juice is running.
    if (!juiceAllowed(game, kind)) return 3;
    if (game.pet.buff[kind] > now) return 1;
    if (game.coins < kJuicePrice) return 2;
    game.coins -= kJuicePrice;
    // A new juice lasts kJuiceSeconds from now.
    game.pet.buff[kind] = now + kJuiceSeconds;
    return 0;
}

int64_t juiceLeft(const Game& game, int kind, int64_t now) {
    // The pet's stage is not checked here, so a buff stored on the pet is reported as long as a
    // pet exists.
    if (kind < 0 || kind >= kJuiceKinds || !game.hasPet) return 0;
    return std::max<int64_t>(0, game.pet.buff[kind] - now);
}

bool endJuice(Game& game, int kind, int64_t now) {
    // Setting the end to now makes juiceLeft give 0 and lets buyJuice sell this kind again at
    // once. Returns false when nothing is running.
    if (kind < 0 || kind >= kJuiceKinds || !game.hasPet || now >= game.pet.buff[kind]) return false;
    game.pet.buff[kind] = now;
    return true;
}

bool endGarlic(Game& game, int64_t now) {
    if (!game.hasPet || now >= game.pet.garlicUntil) return false;
    // Cleared to 0 rather than now; either way, now is no longer before it.
    game.pet.garlicUntil = 0;
    return true;
}

bool endSitter(Game& game, int64_t now) {
    if (!game.hasPet || now >= game.pet.sitterUntil) return false;
    // Ends the sitter time by moving its end to now; false when none is running.
    game.pet.sitterUntil = now;
    return true;
}

bool endSingle(Game& game, int64_t now) {
    if (now >= game.singleUntil) return false;
    // Needs no pet, unlike the pet's effects above.
    game.singleUntil = now;
    return true;
}

}  // namespace core
