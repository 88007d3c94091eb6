// The daily delivery tasks and the gold chest. A set is drawn only from goods
// this player can get right now, so every task can be done.
#include "core/quests.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>
#include <utility>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/garden.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/plants.h"
#include "core/recipes.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kDay = 86400;
constexpr int kSetSize = 10;

constexpr uint64_t kSetMix = 0xa24baed4963ee407ULL;
constexpr uint64_t kPlaceMix = 0x9e3779b97f4a7c15ULL;
constexpr uint64_t kLootMix = 0xd1b54a32d192ed03ULL;
// Three separate sequences keep the set draws, the chest placement and the chest loot apart, even
// from the same seed.
constexpr uint64_t kSetSequence = 113;    // increment 227
constexpr uint64_t kPlaceSequence = 131;  // increment 263
constexpr uint64_t kLootSequence = 137;   // increment 275

// The gold chest draws one to three of these, repeats allowed.
const char* const kFruit[] = {"apple", "pear",   "cherry", "plum",   "peach", "apricot",
                              "orange", "lemon", "banana", "grape", "kiwi"};
constexpr int kFruitCount = static_cast<int>(sizeof kFruit / sizeof kFruit[0]);

int64_t wrapMul(int64_t a, int64_t b) {
    // Multiplying as unsigned wraps modulo 2^64 instead of overflowing a signed value.
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// int(u x n) for the next draw u.
int drawBelow(Pcg32& g, int n) { return static_cast<int>(pcgUnit(g) * n); }

// ---- what the player has ----

bool placedAnywhere(const Game& game, std::string_view id) {
    for (const auto& [room, pieces] : game.house)
        for (const Placed& p : pieces)
            if (p.id == id) return true;
    return false;
}

// Owned and packed, or standing in any room.
bool has(const Game& game, const std::string& id) {
    // A piece counts if it is packed in the decor inventory or placed in any room.
    return countOf(game.decor, id) >= 1 || placedAnywhere(game, id);
}

bool soldInShop(std::string_view id) {
    const ItemDef* row = findItem(id);
    // Unknown ids are neither sold nor unsold, so they are kept out of both checks.
    return row != nullptr && row->price > 0;
}

bool notSoldItem(std::string_view id) {
    const ItemDef* row = findItem(id);
    return row != nullptr && row->price <= 0;
}

void addCrops(std::set<std::string>& out) {
    int n = 0;
    const CropDef* rows = cropTable(&n);
    // Every crop product counts, whether or not its seed is held.
    for (int i = 0; i < n; ++i) out.insert(rows[i].product);
}

void addFruit(const Game& game, std::set<std::string>& out) {
    int n = 0;
    const BushDef* rows = bushTable(&n);
    for (int i = 0; i < n; ++i)
        if (has(game, rows[i].id)) out.insert(rows[i].fruit);
}

// Rabbits are skipped because addWool gives their wool by colour. Chicken eggs also need a
// rooster.
void addAnimalProducts(const Game& game, std::set<std::string>& out) {
    int n = 0;
    const LivestockDef* rows = livestockTable(&n);
    const bool rooster = has(game, "rooster");
    for (int i = 0; i < n; ++i) {
        const std::string id = rows[i].id;
        if (rows[i].product == nullptr || rows[i].product[0] == '\0' || id == "rabbit") continue;
        if (id == "chicken" && !rooster) continue;
        if (has(game, id)) out.insert(rows[i].product);
    }
}

// A packed rabbit keeps its colour after the "#" of its stored name.
bool colourInName(std::string_view name, int* colour) {
    // Reads the digits after the first '#'. from_chars stops at the first non-digit, so "x#3b"
    // gives 3, and a name without digits there gives false.
    const size_t hash = name.find('#');
    if (hash == std::string_view::npos) return false;
    const std::string_view digits = name.substr(hash + 1);
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), *colour);
    return err == std::errc() && end != digits.data();
}

// Wool colours come from placed rabbits' levels, stored rabbit levels and colours kept in stored
// rabbit names.
void addWool(const Game& game, std::set<std::string>& out) {
    for (const auto& [room, pieces] : game.house)
        for (const Placed& p : pieces)
            if (p.id == "rabbit") out.insert(woolItem(p.level));
    if (const auto it = game.plevel.find("rabbit"); it != game.plevel.end())
        for (int level : it->second) out.insert(woolItem(level));
    if (const auto it = game.pname.find("rabbit"); it != game.pname.end())
        for (const std::string& name : it->second) {
            int colour = 0;
            if (colourInName(name, &colour)) out.insert(woolItem(colour));
        }
}

bool canMake(const Recipe& recipe, const std::vector<std::string>& gathered) {
    for (const auto& [id, units] : recipe.ingredients)
        if (!soldInShop(id) && !std::binary_search(gathered.begin(), gathered.end(), std::string(id))) return false;
    return true;
}

std::vector<std::string> cookableFrom(const Game& game, const std::vector<std::string>& gathered) {
    std::vector<std::string> out;
    for (const Recipe& r : recipes())
        if (recipeKnown(game, r) && canMake(r, gathered)) out.emplace_back(r.product);
    return out;
}

// Goods the shop does not sell: the gathered ones first, then the dishes.
std::vector<std::string> producible(const std::vector<std::string>& gathered, const std::vector<std::string>& cookable) {
    // The seen set keeps a good that is both gathered and cooked to a single entry.
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto* list : {&gathered, &cookable})
        for (const std::string& id : *list)
            if (notSoldItem(id) && seen.insert(id).second) out.push_back(id);
    return out;
}

// ---- rolling a set ----

struct Roll {
    Pcg32 g;
    // Shared across all kinds, so no item appears twice in one set.
    std::set<std::string> used;  // one item per set, whatever the kind
    std::vector<Quest> quests;
};

int questCount(Pcg32& g, QuestKind kind, const std::string& item) {
    // Ranges: truffle 1 to 2, milk 1 to 3, cooking 1 to 2, goods selling above 5 only 1. Otherwise
    // produce takes 2 to 4 and gathering 2 to 5.
    if (item == "truffle") return drawBelow(g, 2) + 1;
    if (item == "milk") return drawBelow(g, 3) + 1;
    if (kind == QuestKind::Cook) return drawBelow(g, 2) + 1;
    if (itemSellValue(item) > 5) return 1;
    return kind == QuestKind::Produce ? drawBelow(g, 3) + 2 : drawBelow(g, 4) + 2;
}

// The sale value plus a small bonus, but never the shop price of the goods.
int questReward(int count, const std::string& item) {
    // Example: 3 goods selling at 2 give r = 6 plus a bonus of 6 / 4 = 1, so 7. If the shop sells
    // them for 2, the cap 3 × 2 − 1 = 5 applies, so the reward is 5.
    const int64_t r = static_cast<int64_t>(count) * itemSellValue(item);
    const int64_t bonus = r < 4 ? 1 : r > 19 ? 4 : r / 4;
    int64_t reward = r + bonus;
    const ItemDef* row = findItem(item);
    if (row != nullptr && row->price > 0)
        reward = std::min(reward, std::max<int64_t>(1, static_cast<int64_t>(count) * row->price - 1));
    return static_cast<int>(std::min(reward, kCoinCap));
}

// False when every id of the list is used already.
bool addQuest(Roll& roll, QuestKind kind, const std::vector<std::string>& list) {
    // The item is drawn first and the count afterwards, so the draw order fixes the result.
    std::vector<const std::string*> candidates;
    for (const std::string& id : list)
        if (roll.used.count(id) == 0) candidates.push_back(&id);
    if (candidates.empty()) return false;
    const std::string item = *candidates[drawBelow(roll.g, static_cast<int>(candidates.size()))];
    roll.used.insert(item);
    const int count = questCount(roll.g, kind, item);
    roll.quests.push_back(Quest{kind, item, count, questReward(count, item), false});
    return true;
}

void addQuests(Roll& roll, QuestKind kind, const std::vector<std::string>& list, int n) {
    // Adds fewer than n when the list runs out.
    for (int i = 0; i < n; ++i) addQuest(roll, kind, list);
}

// Gather tasks fill the set; produce tasks stand in once nothing is left to gather.
void fillWithGather(Roll& roll, const std::vector<std::string>& gathered, const std::vector<std::string>& produce) {
    // Stops short of ten tasks only when both gathered and produced goods are exhausted.
    while (static_cast<int>(roll.quests.size()) < kSetSize) {
        if (addQuest(roll, QuestKind::Gather, gathered)) continue;
        if (!addQuest(roll, QuestKind::Produce, produce)) break;
    }
}

void shuffle(Roll& roll) {
    // A Fisher–Yates shuffle on the same generator.
    for (int i = static_cast<int>(roll.quests.size()) - 1; i >= 1; --i)
        std::swap(roll.quests[i], roll.quests[drawBelow(roll.g, i + 1)]);
}

std::vector<Quest> rollSet(const Game& game, int64_t day) {
    // The seed comes from the day and the save's seed, so a given day always rolls the same set.
    // The two counts are drawn before any task, and changing that order changes every set.
    Roll roll{pcgSeed(static_cast<uint64_t>(day) * kSetMix ^ game.seed, kSetSequence), {}, {}};
    const std::vector<std::string> gathered = gatherable(game);
    const std::vector<std::string> cookable = cookableFrom(game, gathered);
    const std::vector<std::string> produce = producible(gathered, cookable);
    const int cooks = drawBelow(roll.g, 3) + 2;
    const int produced = drawBelow(roll.g, 3) + 2;
    addQuests(roll, QuestKind::Cook, cookable, cooks);
    addQuests(roll, QuestKind::Produce, produce, produced);
    fillWithGather(roll, gathered, produce);
    shuffle(roll);
    return std::move(roll.quests);
}

// An older save knows only the day of its roll: take that local midnight.
void migrateRollTime(Game& game, int tz) {
    // With questDay counting local days of now + tz, local midnight in absolute time is day ×
    // 86400 − tz. Example: day 10, tz 3600 gives 860400.
    if (game.questAt == 0 && game.questDay != 0) game.questAt = wrapAdd(wrapMul(game.questDay, kDay), -int64_t{tz});
}

bool rollDue(Game& game, int64_t now) {
    if (game.questAt != 0) {
        // A clock set back waits for the last roll: no day's set is rolled twice.
        if (now < game.questAt) return false;
        // Since now is not before questAt here, the unsigned difference cannot overflow.
        return static_cast<uint64_t>(now) - static_cast<uint64_t>(game.questAt) >= static_cast<uint64_t>(kDay);
    }
    if (now < 0) {
        // With no earlier roll and a negative clock, now is recorded and the first set waits a
        // full day.
        game.questAt = now;
        return false;
    }
    return true;
}

}  // namespace

// ---- the lists ----

std::vector<std::string> gatherable(const Game& game) {
    std::set<std::string> out;
    addCrops(out);
    addFruit(game, out);
    addAnimalProducts(game, out);
    addWool(game, out);
    // Leaves the set sorted and without duplicates, which canMake's binary_search relies on.
    return {out.begin(), out.end()};
}

std::vector<std::string> cookableDishes(const Game& game) { return cookableFrom(game, gatherable(game)); }

// ---- the daily set ----

bool questsNewDay(Game& game, int64_t now, int tz) {
    migrateRollTime(game, tz);
    if (!rollDue(game, now)) return false;
    game.questDay = floorDiv(wrapAdd(now, tz), kDay);
    // The next roll comes a full day after this moment, not at the next local midnight.
    game.questAt = now;
    game.quest = rollSet(game, game.questDay);
    return true;
}

bool questReady(const Game& game, const Quest& quest) {
    return !quest.done && countOf(game.inv, quest.item) >= quest.count;
}

int questsReady(const Game& game) {
    return static_cast<int>(
        std::count_if(game.quest.begin(), game.quest.end(), [&](const Quest& q) { return questReady(game, q); }));
}

bool questsAllDone(const Game& game) {
    // An empty list never counts as all done, so no chest is granted for it.
    return !game.quest.empty() &&
           std::all_of(game.quest.begin(), game.quest.end(), [](const Quest& q) { return q.done; });
}

int64_t questsNextIn(const Game& game, int64_t now) {
    // In 128 bits so that no clock, however absurd, overflows the wait.
    const __int128 left = static_cast<__int128>(game.questAt) + kDay - now;
    return left <= 0 ? 0 : left > INT64_MAX ? INT64_MAX : static_cast<int64_t>(left);
}

int questHandIn(Game& game, int index) {
    if (index < 0 || index >= static_cast<int>(game.quest.size())) return 0;
    Quest& q = game.quest[index];
    if (!questReady(game, q)) return 0;
    if (const auto it = game.inv.find(q.item); it != game.inv.end()) {
        // Removes exactly count and erases the entry at zero. The done flag in questReady stops a
        // second hand-in.
        it->second -= q.count;
        if (it->second <= 0) game.inv.erase(it);
    }
    game.coins = static_cast<int>(std::min(static_cast<int64_t>(game.coins) + q.reward, kCoinCap));
    q.done = true;
    const int paid = q.reward;
    if (questsAllDone(game)) goldChestGrant(game);
    return paid;
}

// ---- the gold chest ----

void goldChestGrant(Game& game) {
    // The spot is seeded by questAt, so one roll always gives one spot. X goes to the side away
    // from the chest: 34 to 96 when the chest is at 180 or more, otherwise 264 to 292. Y is 128 to
    // 150.
    if (game.goldchest < INT32_MAX) ++game.goldchest;
    Pcg32 g = pcgSeed(static_cast<uint64_t>(game.questAt) * kPlaceMix ^ game.seed, kPlaceSequence);
    const double u1 = pcgUnit(g);
    const double u2 = pcgUnit(g);
    game.goldchestY = 128 + static_cast<int>(u2 * 23);
    game.goldchestX = game.chest.x >= 180 ? 34 + static_cast<int>(u1 * 63) : 264 + static_cast<int>(u1 * 29);
}

ChestLoot goldChestOpen(Game& game) {
    ChestLoot loot;
    const int n = game.goldchest;
    if (n < 1) return loot;
    game.goldchest = n - 1;
    // n in the seed makes each stacked chest draw differently.
    Pcg32 g = pcgSeed(static_cast<uint64_t>(n) ^ game.seed ^ (static_cast<uint64_t>(game.questAt) * kLootMix),
                      kLootSequence);
    // 60 to 120 coins and one to three fruits; an empty decor prize adds no decor.
    loot.coins = 60 + drawBelow(g, 61);
    const int fruits = drawBelow(g, 3) + 1;
    for (int i = 0; i < fruits; ++i) loot.items.emplace_back(kFruit[drawBelow(g, kFruitCount)]);
    const double pick = pcgUnit(g);
    const double roll = pcgUnit(g);
    std::string piece = rollDecorPrize(1.0, roll, pick);
    if (!piece.empty()) loot.decor.push_back(std::move(piece));
    return loot;
}

}  // namespace core
