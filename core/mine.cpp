// The moles' wishes, the feeding and the dig job. Wishes come from the rule
// hash of the mole day, so the same day always gives the same wishes.
#include "core/mine.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/items.h"
#include "core/quests.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kDay = 86400;
constexpr int kMoles = 3;
constexpr int kAllFed = 7;
constexpr int kDigDays = 14;
constexpr int kCabinetX[] = {70, 130, 190};
constexpr int kCabinetY = 126;

bool fed(const Game& game, int i) { return (game.moleFed >> i & 1) != 0; }

// Seconds since the job started; the job's start is never after now once
// mineTick has run, but the queries must hold for any clock.
double secondsIn(const Game& game, int64_t now) {
    return static_cast<double>(now) - static_cast<double>(game.mineWork);
}

void furnishVault(Game& game) {
    std::vector<Placed>& vault = game.house["mine_vault"];
    for (int x : kCabinetX) {
        Placed p;
        p.id = "storage_cabinet";
        p.x = x;
        p.y = kCabinetY;
        vault.push_back(std::move(p));
    }
}

void endJob(Game& game) {
    const int64_t start = game.mineWork;
    const bool wasFree = vaultFree(game);
    // A save can hold a job after the vault was freed; it must not free it twice.
    game.mine = std::min(game.mine + 1, kDigDays);
    game.mineWork = 0;
    game.moleFed = 0;
    for (MoleWish& w : game.moleWish) w = MoleWish{};
    game.mineDay = floorDiv(start, kDay) + 1;  // the UTC day the job ended
    if (!wasFree && vaultFree(game)) furnishVault(game);
}

// Every wish is either fed or named, and it is not a new day yet.
bool wishesCurrent(const Game& game, int64_t day) {
    for (int i = 0; i < kMoles; ++i)
        if (!fed(game, i) && game.moleWish[i].item.empty()) return false;
    return game.moleDay >= day;
}

std::vector<std::string> wishCandidates(const Game& game) {
    std::vector<std::string> dishes = cookableDishes(game);
    if (dishes.empty()) dishes.emplace_back("salad");
    return dishes;
}

// The dishes not yet picked in this roll; all of them once every one was.
std::vector<std::string> choiceList(const std::vector<std::string>& candidates, const std::set<std::string>& picked) {
    std::vector<std::string> choice;
    for (const std::string& id : candidates)
        if (picked.count(id) == 0) choice.push_back(id);
    return choice.empty() ? candidates : choice;
}

MoleWish wishFor(const std::string& item, uint64_t h) {
    // Cheap dishes are wished for twice about half of the time.
    const int count = itemSellValue(item) > 11 ? 1 : 1 + static_cast<int>((h >> 20) & 1);
    return MoleWish{item, count};
}

void rollWishes(Game& game) {
    const std::vector<std::string> candidates = wishCandidates(game);
    std::set<std::string> picked;
    for (int i = 0; i < kMoles; ++i) {
        if (fed(game, i)) continue;
        const uint64_t h = ruleHash(game.seed, static_cast<uint64_t>(game.moleDay), "mole" + std::to_string(i));
        const std::vector<std::string> choice = choiceList(candidates, picked);
        const std::string& item = choice[h % choice.size()];
        picked.insert(item);
        game.moleWish[i] = wishFor(item, h);
    }
}

}  // namespace

int64_t mineDay(int64_t now, int tz) {
    const int64_t local = static_cast<int64_t>(static_cast<uint64_t>(now) + static_cast<uint64_t>(int64_t{tz}));
    return floorDiv(local, kDay);
}

bool molesWorking(const Game& game) { return game.mineWork != 0; }

double mineWorkProgress(const Game& game, int64_t now) {
    if (!molesWorking(game)) return 0.0;
    return std::clamp(secondsIn(game, now) / kDay, 0.0, 1.0);
}

int64_t mineWorkLeft(const Game& game, int64_t now) {
    if (!molesWorking(game)) return 0;
    if (now <= game.mineWork) return kDay;
    return std::max<int64_t>(0, kDay - std::min<int64_t>(now - game.mineWork, kDay));
}

bool mineTick(Game& game, int64_t now) {
    if (!molesWorking(game)) return false;
    // A clock set back is waited out (further than a day, the whole house
    // follows it: core::followClock), so the job keeps its length.
    if (now < game.mineWork || now - game.mineWork < kDay) return false;
    endJob(game);
    return true;
}

void moleRoll(Game& game, int64_t day) {
    if (vaultFree(game) || molesWorking(game)) return;
    game.moleWish.resize(kMoles);
    if (wishesCurrent(game, day)) return;
    game.moleDay = std::max(game.moleDay, day);
    rollWishes(game);
}

int feedMole(Game& game, int wish, int64_t day, int64_t now) {
    mineTick(game, now);
    if (vaultFree(game)) return 2;
    if (wish < 0 || wish >= kMoles) return 5;
    if (molesWorking(game)) return 3;
    moleRoll(game, day);
    if (fed(game, wish)) return 4;
    const MoleWish& w = game.moleWish[wish];
    if (w.item.empty() || countOf(game.inv, w.item) < w.count) return 5;
    for (int i = 0; i < w.count; ++i) takeItem(game.inv, w.item);
    game.moleFed |= 1 << wish;
    if (game.moleFed != kAllFed) return 0;
    game.mineWork = now != 0 ? now : 1;
    return 1;
}

}  // namespace core
