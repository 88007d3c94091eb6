// The rats' nightly round, traps, holes and the day-by-day catch-up.
#include "core/rats.h"

#include <string>
#include <vector>

#include "core/farm.h"
#include "core/pantry.h"
#include "core/pet.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kDay = 86400;
constexpr const char* kRoll = "rats.roll";

// The rooms of the house where rats may be tonight, in id order.
std::vector<std::string> ratRoomsOf(const Game& game) {
    std::vector<std::string> rooms;
    for (const auto& [id, pieces] : game.house)
        if (ratRoom(id)) rooms.push_back(id);
    return rooms;
}

int holeCount(const Game& game) {
    int n = 0;
    for (const auto& [room, xs] : game.ratHole) n += static_cast<int>(xs.size());
    return n;
}

// Set traps catch rats, room by room and trap by trap.
uint64_t springTraps(Game& game, const std::vector<std::string>& rooms, uint64_t c) {
    for (const std::string& room : rooms)
        for (Placed& p : game.house[room]) {
            if (game.rats <= 0) return c;
            if (p.id != "rat_trap" || p.state != 0) continue;
            c = ruleHash(c, 1, kRoll);
            if (ruleChance(c, 60)) {
                --game.rats;
                p.state = 1;
            }
        }
    return c;
}

// While there are at most one hole, a new one may open; rats come in through holes.
uint64_t openHolesAndLetIn(Game& game, const std::vector<std::string>& rooms, uint64_t c) {
    int holes = holeCount(game);
    if (holes <= 1) {
        c = ruleHash(c, 2, kRoll);
        if (ruleChance(c, 14)) {
            const std::string& room = rooms[(c >> 12) % rooms.size()];
            game.ratHole[room].push_back(static_cast<int>((c >> 20) % 240 + 40));
            ++holes;
        }
    }
    for (int j = 0; j < holes && game.rats < kMaxRats; ++j) {
        c = ruleHash(c, 3 + static_cast<uint64_t>(j), kRoll);
        if (ruleChance(c, 25)) ++game.rats;
    }
    return c;
}

void gnawFood(Game& game, uint64_t r, int64_t e) {
    std::vector<const std::string*> foods;
    for (const auto& [id, count] : game.inv)
        if (count > 0 && isFoodItem(id)) foods.push_back(&id);
    if (foods.empty()) return;
    const std::string item = *foods[(r >> 9) % foods.size()];
    takeItem(game.inv, item);
    addItem(game.spoil, item, 1);
    if (game.spoiledSince == 0) game.spoiledSince = e;
    ++game.ratNews[0];
}

void stealEgg(Game& game) {
    std::vector<Drop>& drops = game.drop["barn_hens"];
    for (std::size_t i = drops.size(); i-- > 0;)
        if (drops[i].item == "hen_egg") {
            drops.erase(drops.begin() + static_cast<std::ptrdiff_t>(i));
            ++game.ratNews[1];
            return;
        }
    if (takeItem(game.inv, "hen_egg")) ++game.ratNews[1];
}

// Only from a flock of three or more, and never a named animal.
bool stealable(const std::vector<Placed>& pieces, const std::string& kind) {
    int count = 0;
    bool unnamed = false;
    for (const Placed& p : pieces)
        if (p.id == kind) {
            ++count;
            unnamed = unnamed || p.name.empty();
        }
    return count > 2 && unnamed;
}

void stealAnimal(Game& game, uint64_t r) {
    const bool hen = (r >> 7) & 1;
    const std::string kind = hen ? "chicken" : "rabbit";
    std::vector<Placed>& pieces = game.house[hen ? "barn_hens" : "barn_rabbits"];
    if (!stealable(pieces, kind)) return;
    for (std::size_t i = pieces.size(); i-- > 0;)
        if (pieces[i].id == kind && pieces[i].name.empty()) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            ++game.ratNews[2];
            return;
        }
}

void doHarm(Game& game, uint64_t r, int64_t e) {
    const int u = static_cast<int>((r >> 40) % 100);
    if (u < 60)
        gnawFood(game, r, e);
    else if (u < 98)
        stealEgg(game);
    else
        stealAnimal(game, r);
}

// Each rat may do harm and leave a dropping.
uint64_t nightWork(Game& game, const std::vector<std::string>& rooms, uint64_t c, int64_t e) {
    const int rats = game.rats;
    for (int k = 0; k < rats; ++k) {
        const uint64_t kk = static_cast<uint64_t>(k);
        uint64_t r = ruleHash(c, 10 + kk, kRoll);
        if (ruleChance(r, 20)) {
            r = ruleHash(r, 20 + kk, kRoll);
            doHarm(game, r, e);
        }
        c = ruleHash(r, 30 + kk, kRoll);
        if (ruleChance(c, 40)) {
            std::vector<int>& drops = game.ratDrop[rooms[(c >> 14) % rooms.size()]];
            if (drops.size() < static_cast<std::size_t>(kMaxRatDrops))
                drops.push_back(static_cast<int>((c >> 22) % 260 + 30));
        }
    }
    return c;
}

void ratsDay(Game& game, int64_t e) {
    uint64_t c = ruleHash(game.seed, static_cast<uint64_t>(e / kDay), "rats");
    const std::vector<std::string> rooms = ratRoomsOf(game);
    if (rooms.empty()) return;
    c = springTraps(game, rooms, c);
    c = openHolesAndLetIn(game, rooms, c);
    nightWork(game, rooms, c, e);
}

int ratDropsIn(const Game& game, const std::string& room) {
    const auto it = game.ratDrop.find(room);
    return it == game.ratDrop.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace

bool ratRoom(std::string_view room) {
    const RoomDef* def = findRoom(room);
    if (!def || def->outdoor || def->level < -1) return false;
    return room != "street" && !room.starts_with("parents_") && room != "pony_stable";
}

int64_t nextRatTick(const Game& game) {
    if (game.ratAt == 0) return 0;
    return (floorDiv(game.ratAt - kRatSecond, kDay) + 1) * kDay + kRatSecond;
}

void tickRats(Game& game, int64_t now) {
    now = clampTime(now);
    game.ratAt = clampTime(game.ratAt);
    if (game.ratAt == 0) {
        game.ratAt = now;
        return;
    }
    // A clock set back leaves the last rats' day where it was: no day runs twice.
    if (game.ratAt >= now) return;
    for (int64_t e = nextRatTick(game); e <= now && !ratsAtRest(game); e += kDay) ratsDay(game, e);
    game.ratAt = now;
}

bool ratsAtRest(const Game& game) {
    const std::vector<std::string> rooms = ratRoomsOf(game);
    if (rooms.empty()) return true;
    if (game.rats < kMaxRats || holeCount(game) < 2) return false;
    for (const std::string& room : rooms) {
        if (ratDropsIn(game, room) < kMaxRatDrops) return false;
        for (const Placed& p : game.house.at(room))
            if (p.id == "rat_trap" && p.state == 0) return false;
    }
    for (const auto& [id, count] : game.inv)
        if (count > 0 && (isFoodItem(id) || id == "hen_egg")) return false;
    // The rooms a theft looks at exist already, so looking adds nothing.
    const auto hens = game.house.find("barn_hens");
    const auto rabbits = game.house.find("barn_rabbits");
    const auto floor = game.drop.find("barn_hens");
    if (hens == game.house.end() || rabbits == game.house.end() || floor == game.drop.end()) return false;
    for (const Drop& d : floor->second)
        if (d.item == "hen_egg") return false;
    return !stealable(hens->second, "chicken") && !stealable(rabbits->second, "rabbit");
}

bool petAtRest(const Game& game) {
    const Pet& pet = game.pet;
    return !game.hasPet || pet.stage == Stage::Dead || (pet.stage == Stage::Egg && pet.laid == 0);
}

bool daysAtRest(const Game& game, bool withPet) {
    return (!withPet || petAtRest(game)) && pantryAtRest(game) && ratsAtRest(game) && farmAtRest(game);
}

int64_t restsUntil(const Game& game, int64_t from, int64_t now, bool withPet) {
    if (from >= now || !pantryAtRest(game) || !ratsAtRest(game)) return from;
    int64_t until = now;
    // A pet whose own clock stands later lives none of the days before it:
    // the house followed a clock set back and a time far ahead held the pet
    // there, or the day replay of a save lies far behind the pet.
    if (withPet && !petAtRest(game)) until = std::min(until, clampTime(game.pet.lastTick));
    const int64_t farm = farmBusyFrom(game);
    if (farm == 0) return from;
    until = std::min(until, farm);
    return std::max(from, until);
}

int catchUpRats(Game& game, int64_t now, const OffsetFn& tzAt, bool withPet) {
    now = clampTime(now);
    game.ratAt = clampTime(game.ratAt);
    if (game.dirtAt == 0) game.dirtAt = floorDiv(now, 60) * 60;
    if (game.ratAt == 0) return 0;
    int births = 0;
    for (int64_t e = nextRatTick(game); now >= e; e = nextRatTick(game)) {
        // Once no day changes anything but the clocks, the days up to the
        // last one before now (or before the pet's clock) are passed over
        // in one step.
        if (e + kDay <= now) e += floorDiv(restsUntil(game, e, now, withPet) - e, kDay) * kDay;
        if (withPet && game.hasPet) {
            game.pet.roomRatDrops = ratDropsIn(game, game.petRoom);
            advance(game.pet, e, tzAt);
        }
        tickPantry(game, e);
        births += tickFarm(game, e);
        tickRats(game, e);
        if (game.ratAt == 0) break;
    }
    return births;
}

int catchUpRats(Game& game, int64_t now, int tz, bool withPet) {
    return catchUpRats(game, now, OffsetFn([tz](int64_t) { return tz; }), withPet);
}

bool emptyRatTrap(Game& game, Placed& trap) {
    if (trap.id != "rat_trap" || trap.state != 1) return false;
    trap.state = 0;
    ++game.ratsCaged;
    return true;
}

int releaseRats(Game& game) {
    const int n = game.ratsCaged;
    game.ratsCaged = 0;
    return n;
}

bool patchRatHole(Game& game, std::string_view room, std::size_t index) {
    const auto it = game.ratHole.find(std::string(room));
    if (it == game.ratHole.end() || index >= it->second.size() || game.coins < kHoleCost) return false;
    game.coins -= kHoleCost;
    it->second.erase(it->second.begin() + static_cast<std::ptrdiff_t>(index));
    if (it->second.empty()) game.ratHole.erase(it);
    return true;
}

}  // namespace core
