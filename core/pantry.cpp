// Food storage in slots of 100 units, the upgrade table and daily spoilage.
#include "core/pantry.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_set>

#include "core/game.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

// The rows are read by position as well as by id: storageOf and troughCap use rows 0, 1 and 2
// directly, so the order must stay fridge, freezer, trough.
constexpr UpgradeDef kUpgrades[] = {
    {"fridge", 10, 30},
    {"freezer", 20, 40},
    {"trough", 10, 12},
};
// Guards those positional lookups: reordering the table fails to compile instead of giving a
// fridge the trough's sizes.
static_assert(std::string_view(kUpgrades[0].id) == "fridge" && std::string_view(kUpgrades[1].id) == "freezer" &&
              std::string_view(kUpgrades[2].id) == "trough");

constexpr const char* kDry[] = {
    "bread", "cake", "candy", "cocoa", "water", "juice", "potato", "wheat", "pumpkin", "corn",
    "sunflower_seeds", "carrot_cake", "berry_cake", "popcorn", "muffin", "currant_juice", "jam_bread",
    "grain_bread", "raspberry_tart", "blackberry_pie", "apple", "pear", "banana", "orange", "lemon",
    "apple_juice", "orange_juice", "lemonade", "applesauce", "grape_juice", "kiwi_juice", "pear_compote",
    "apricot_jam", "elder_syrup", "cranberry_sauce", "banana_bread", "plum_cake", "apple_pie",
    "cherry_cake", "cherry_pie", "lemon_tart", "gooseberry_cake", "fruit_punch", "fruit_tart",
    "orchard_pie", "golden_compote", "berry_jelly", "layer_cake", "onion", "garlic", "pickles",
    "sauerkraut", "garlic_bread", "pumpkin_pie", "pumpkin_bread", "festival_cake", "watermelon_juice",
};
// Keeps the list in step with kDryCount, which dryTable reports as the table's length.
static_assert(std::size(kDry) == kDryCount);

constexpr int kHouseSlots = 20;
constexpr int kCabinetSlots = 40;
constexpr int kShelfSlots = 40;
constexpr int kFridgeBase = 60;
constexpr int kFreezerBase = 150;
constexpr int kTroughBase = 24;
// The caps hold the int64 sums low enough that the int casts in the public functions cannot wrap.
constexpr int64_t kSlotCap = 2000000000;
constexpr int64_t kDryCap = 1000000000;
constexpr int64_t kUnitCap = 1000000000;
// Returned by storageFreeForInv for an id that is not food, so such items are never held back for
// lack of room.
constexpr int kNotFood = 1000000;

constexpr int64_t kDay = 86400;
constexpr int64_t kSpoilHour = 4 * 3600;  // spoilage falls on 04:00 UTC
constexpr int kSpoilPercent = 14;
constexpr int kStaleExtra = 2;  // most extra units old spoiled food turns per day

// The storage questions run over whole inventories every frame of the pantry
// screen, so the food ids are looked up in a set built once.
std::unordered_set<std::string_view> foodIds() {
    int n = 0;
    const ItemDef* items = itemTable(&n);
    std::unordered_set<std::string_view> out;
    for (int i = 0; i < n; ++i) {
        const int k = items[i].kind;
        if (k == KindFood || k == KindSweet || k == KindDrink || k == KindCrop) out.insert(items[i].id);
    }
    return out;
}

// Rounds up: with 100-unit slots, 250 units take 3 slots and 100 take 1; zero or negative counts
// take none.
int64_t slotsFor(int64_t units) { return units > 0 ? (units + kSlotUnits - 1) / kSlotUnits : 0; }

// What a piece of the upgrade table holds at its level, kept within its levels.
int atLevel(const UpgradeDef& row, int base, int level) {
    // A level above the top counts as the top and a negative one as 0, so broken save data cannot
    // grow or shrink a piece past its table range.
    return base + row.perLevel * std::clamp(level, 0, row.topLevel);
}

template <class F>
void forEachPiece(const Game& game, F f) {
    for (const auto& [room, pieces] : game.house)
        for (const Placed& p : pieces) f(p);
}

int shelfCount(const Game& game) {
    int n = 0;
    forEachPiece(game, [&](const Placed& p) { n += p.id == "pantry_shelf"; });
    return n;
}

// Units per food id: the positive entries of the inventory plus everything in
// parcels not yet unpacked.
std::map<std::string, int64_t> foodTotals(const Game& game, const Inventory& inventory) {
    std::map<std::string, int64_t> total;
    for (const auto& [id, n] : inventory)
        if (n > 0 && isFoodItem(id)) total[id] += n;
    for (const Parcel& parcel : game.parcel)
        for (const auto& [id, n] : parcel.items)
            if (n > 0 && isFoodItem(id)) total[id] += n;
    return total;
}

int64_t spoiledSlots(const Game& game) {
    int64_t s = 0;
    // Each spoiled id rounds up on its own, so 1 unit of each of two ids takes 2 slots.
    for (const auto& [id, n] : game.spoil) s += slotsFor(n);
    return s;
}

// Slots taken by food held in an inventory alone, split into dry and general.
struct Slots {
    int64_t dry = 0;
    int64_t general = 0;
};

// Only the given inventory: parcels and spoiled food are left out here.
Slots inventorySlots(const Inventory& inventory) {
    Slots s;
    for (const auto& [id, n] : inventory) {
        if (n <= 0 || !isFoodItem(id)) continue;
        (shelfStable(id) ? s.dry : s.general) += slotsFor(n);
    }
    return s;
}

// Each ingredient lowers its count by at most what is held, so no count goes negative; absent ids,
// empty entries and non-positive needs are skipped, and a listed id twice is taken twice.
Inventory withoutIngredients(const Inventory& inv, const std::vector<std::pair<std::string, int>>& ingredients) {
    Inventory copy = inv;
    for (const auto& [id, need] : ingredients) {
        auto it = copy.find(id);
        if (it == copy.end() || it->second <= 0 || need <= 0) continue;
        it->second -= std::min(it->second, need);
    }
    return copy;
}

// Only perishable food held in the inventory can spoil; parcels and dry food are never picked.
std::vector<std::string> spoilCandidates(const Game& game) {
    std::vector<std::string> out;
    for (const auto& [id, n] : game.inv)
        if (n > 0 && isFoodItem(id) && !shelfStable(id)) out.push_back(id);
    return out;
}

// The first 04:00 UTC strictly after t.
int64_t nextSpoilTime(int64_t t) { return (floorDiv(t - kSpoilHour, kDay) + 1) * kDay + kSpoilHour; }

// A 14% chance of one unit, plus, once spoiled food has lain a full day, one more unit per spoiled
// unit up to two, so 0 to 3 units a day.
int unitsToSpoil(const Game& game, int64_t t, uint64_t h) {
    int k = ruleChance(h, kSpoilPercent) ? 1 : 0;
    if (game.spoiledSince != 0 && t - game.spoiledSince >= kDay) k += std::min(spoiledCount(game), kStaleExtra);
    return k;
}

// spoiledSince marks the first spoiled unit still lying about; only throwSpoiled clears it, once
// nothing spoiled is left.
void spoilOne(Game& game, const std::string& id, int64_t t) {
    takeItem(game.inv, id);
    addItem(game.spoil, id, 1);
    if (game.spoiledSince == 0) game.spoiledSince = t;
}

void spoilDay(Game& game, int64_t t) {
    // The hash depends only on the seed and the day number, so a given state spoils the same way
    // on the same day however often it is replayed.
    uint64_t h = ruleHash(game.seed, static_cast<uint64_t>(floorDiv(t, kDay)), "spoil");
    const int k = unitsToSpoil(game, t, h);
    for (int j = 1; j <= k; ++j) {
        // The candidates are rebuilt for every unit because taking the last unit of an id removes
        // it from the choice.
        const std::vector<std::string> candidates = spoilCandidates(game);
        if (candidates.empty()) return;
        h = ruleHash(h, static_cast<uint64_t>(j), "spoil.pick");
        spoilOne(game, candidates[(h >> 16) % candidates.size()], t);
    }
}

std::vector<std::string> foodsBy(const Game& game, bool dryOnly) {
    std::vector<std::pair<int, std::string>> held;
    for (const auto& [id, n] : game.inv)
        if (n > 0 && isFoodItem(id) && (!dryOnly || shelfStable(id))) held.emplace_back(n, id);
    // Largest stocks first; stable so equal counts keep the inventory's own order.
    std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    out.reserve(held.size());
    for (auto& [n, id] : held) out.push_back(std::move(id));
    return out;
}

}  // namespace

// count may be null when only the table is wanted.
const UpgradeDef* upgradeTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kUpgrades));
    return kUpgrades;
}

const UpgradeDef* findUpgrade(std::string_view id) {
    for (const UpgradeDef& u : kUpgrades)
        if (id == u.id) return &u;
    return nullptr;
}

const char* const* dryTable(int* count) {
    if (count) *count = kDryCount;
    return kDry;
}

bool isFoodItem(std::string_view id) {
    static const std::unordered_set<std::string_view> foods = foodIds();
    return foods.contains(id);
}

bool shelfStable(std::string_view id) {
    static const std::unordered_set<std::string_view> dry(std::begin(kDry), std::end(kDry));
    return dry.contains(id);
}

// Shelves give 0 here: storageCapacity adds them itself, as their room is for dry food only.
int storageOf(const Placed& piece) {
    if (piece.id == "fridge") return atLevel(kUpgrades[0], kFridgeBase, piece.level);
    if (piece.id == "freezer") return atLevel(kUpgrades[1], kFreezerBase, piece.level);
    if (piece.id == "storage_cabinet") return kCabinetSlots;
    return 0;
}

int maxUpgradeLevel(std::string_view id) {
    const UpgradeDef* u = findUpgrade(id);
    return u ? u->topLevel : 0;
}

int upgradeRoom(std::string_view id) {
    const UpgradeDef* u = findUpgrade(id);
    return u ? u->perLevel : 0;
}

// Level 0 costs 100, level 1 costs 150 and so on; a piece at its top level, or one without an
// upgrade row, costs 0.
int upgradeCost(const Placed& piece) {
    const int top = maxUpgradeLevel(piece.id);
    const int level = std::max(piece.level, 0);
    if (level >= top) return 0;
    return 100 + 50 * level;
}

// The sum of every step paid so far: a piece at level 3 has cost 100 + 150 + 200 = 450.
int upgradeSpent(const Placed& piece) {
    const int top = maxUpgradeLevel(piece.id);
    if (piece.level < 0 || top == 0) return 0;
    int spent = 0;
    for (int k = 0; k < std::min(piece.level, top); ++k) spent += 100 + 50 * k;
    return spent;
}

int troughCap(const Placed& piece) { return atLevel(kUpgrades[2], kTroughBase, piece.level); }

// Twenty slots come with the house; shelf room is included even though only dry food may use it.
int storageCapacity(const Game& game) {
    int64_t total = kHouseSlots;
    forEachPiece(game, [&](const Placed& p) { total += p.id == "pantry_shelf" ? kShelfSlots : storageOf(p); });
    return static_cast<int>(std::min(total, kSlotCap));
}

int dryCapacity(const Game& game) {
    return static_cast<int>(std::min(int64_t{kShelfSlots} * shelfCount(game), kDryCap));
}

int dryUsed(const Game& game) {
    // Counts the inventory only and never reports more than the shelves hold; the rest spills into
    // general room.
    return static_cast<int>(std::min<int64_t>(inventorySlots(game.inv).dry, dryCapacity(game)));
}

int storageUsed(const Game& game) {
    // Counts spoiled food and parcels as well, without telling dry from general room.
    int64_t used = spoiledSlots(game);
    for (const auto& [id, units] : foodTotals(game, game.inv)) used += slotsFor(units);
    return static_cast<int>(std::min(used, kSlotCap));
}

int storageFree(const Game& game) { return std::max(0, storageCapacity(game) - storageUsed(game)); }

// Units of id that still fit: the gap in its last partial slot plus whole free slots. Example: 250
// units held leaves 50 in the last slot; with 2 free slots the answer is 50 + 200 = 250.
// Perishable food may only use general room, dry food the free shelves too.
int storageFreeForInv(const Game& game, const Inventory& inventory, const std::string& id) {
    if (!isFoodItem(id)) return kNotFood;
    const auto totals = foodTotals(game, inventory);
    int64_t dry = 0, general = spoiledSlots(game);
    for (const auto& [food, units] : totals) (shelfStable(food) ? dry : general) += slotsFor(units);
    const int64_t shelves = dryCapacity(game);
    // Shelves take dry food only; dry food that does not fit spills into general room.
    const int64_t freeGeneral = storageCapacity(game) - shelves - general - std::max<int64_t>(0, dry - shelves);
    const auto own = totals.find(id);
    const int64_t rest = own == totals.end() ? 0 : own->second % kSlotUnits;
    const int64_t lastSlot = rest == 0 ? 0 : kSlotUnits - rest;
    int64_t freeSlots = std::max<int64_t>(0, freeGeneral);
    if (shelfStable(id)) freeSlots += std::max<int64_t>(0, shelves - dry);
    return static_cast<int>(std::min(lastSlot + kSlotUnits * freeSlots, kUnitCap));
}

int storageFreeFor(const Game& game, const std::string& id) { return storageFreeForInv(game, game.inv, id); }

// First asks whether the dish fits once its ingredients are used up.
bool roomForDish(const Game& game, const std::string& product,
                 const std::vector<std::pair<std::string, int>>& ingredients, int portions) {
    Inventory after = withoutIngredients(game.inv, ingredients);
    if (storageFreeForInv(game, after, product) >= portions) return true;
    // No room for all of it: cooking may still go on when the storage ends
    // no fuller than it is now.
    const int64_t shelves = dryCapacity(game);
    const Slots before = inventorySlots(game.inv);
    // A product that is not food is not stored, so it adds nothing.
    if (isFoodItem(product)) addItem(after, product, std::max(portions, 0));
    const Slots then = inventorySlots(after);
    const int64_t overflowBefore = std::max<int64_t>(0, before.dry - shelves) + before.general;
    const int64_t overflowAfter = std::max<int64_t>(0, then.dry - shelves) + then.general;
    // Allowed when the room used outside the shelves does not grow and dry food does not pass the
    // shelves beyond where it already was.
    return overflowAfter <= overflowBefore && then.dry <= std::max(shelves, before.dry);
}

int spoiledCount(const Game& game) {
    int64_t n = 0;
    for (const auto& [id, units] : game.spoil) n += std::max(units, 0);
    return static_cast<int>(std::min(n, kUnitCap));
}

// An empty id throws away everything spoiled; an id with nothing spoiled returns 0 and leaves the
// state as it is.
int throwSpoiled(Game& game, const std::string& id) {
    int64_t thrown = 0;
    if (id.empty()) {
        thrown = spoiledCount(game);
        game.spoil.clear();
    } else {
        const auto it = game.spoil.find(id);
        if (it == game.spoil.end()) return 0;
        thrown = std::max(it->second, 0);
        game.spoil.erase(it);
    }
    if (game.spoil.empty()) game.spoiledSince = 0;
    return static_cast<int>(std::min(thrown, kUnitCap));
}

void tickPantry(Game& game, int64_t now) {
    // The first call only sets the stamp, so no spoilage is charged for time before the pantry was
    // first seen.
    now = clampTime(now);
    game.pantryAt = clampTime(game.pantryAt);
    if (game.pantryAt == 0) {
        game.pantryAt = now;
        return;
    }
    if (game.pantryAt >= now) return;  // a clock set back: wait until it has caught up
    // Once nothing is left to spoil, the days after change nothing.
    for (int64_t t = nextSpoilTime(game.pantryAt); t <= now && !pantryAtRest(game); t += kDay) spoilDay(game, t);
    // Moved to now even after an early stop, so those days are not spoiled again later.
    game.pantryAt = now;
}

// Parcels are not checked: perishable food in them does not keep the pantry from rest.
bool pantryAtRest(const Game& game) {
    return std::none_of(game.inv.begin(), game.inv.end(),
                        [](const auto& held) { return held.second > 0 && isFoodItem(held.first) && !shelfStable(held.first); });
}

// Every held food, largest stock first.
std::vector<std::string> storedFoods(const Game& game) { return foodsBy(game, false); }

// Dry food only, in the same order.
std::vector<std::string> storedDryFoods(const Game& game) { return foodsBy(game, true); }

}  // namespace core
