// The farm day, minute by minute per room, the floor drops and hand feeding.
#include "core/farm.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/livestock.h"
#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
constexpr int kKinds = 9;
constexpr int64_t kFoxSecond = 7200;  // 02:00 UTC

int64_t wholeMinute(int64_t t) { return floorDiv(t, 60) * 60; }

// Row number of each piece in the livestock table, -1 for other pieces.
std::vector<int> rowsOf(const std::vector<Placed>& pieces) {
    const LivestockDef* table = livestockTable(nullptr);
    std::vector<int> rows(pieces.size(), -1);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (const LivestockDef* row = findLivestock(pieces[i].id)) rows[i] = static_cast<int>(row - table);
    return rows;
}

const LivestockDef& rowAt(int row) { return livestockTable(nullptr)[row]; }

int kindIndex(std::string_view id) {
    const LivestockDef* row = findLivestock(id);
    return row ? static_cast<int>(row - livestockTable(nullptr)) : -1;
}

const int kChicken = kindIndex("chicken");
const int kRooster = kindIndex("rooster");
const int kGoat = kindIndex("goat");
const int kBillyGoat = kindIndex("billy_goat");
const int kRabbit = kindIndex("rabbit");

bool hasDrop(const Game& game, const std::string& room, std::string_view item) {
    const auto it = game.drop.find(room);
    if (it == game.drop.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const Drop& d) { return d.item == item; });
}

int dirtSpots(const Game& game, const std::string& room) {
    const auto it = game.barnDirt.find(room);
    return it == game.barnDirt.end() ? 0 : static_cast<int>(it->second.size());
}

// The clocks: every animal gets its product goal and a farm clock on a
// whole minute; returns the room's first minute to run.
int64_t prepareClocks(std::vector<Placed>& pieces, int64_t now) {
    int64_t start = now;
    for (Placed& p : pieces) {
        const LivestockDef* row = findLivestock(p.id);
        if (!row) continue;
        if (p.goal <= 0) p.goal = row->productMinutes;
        // A clock ahead of now (the clock was set back) waits until now
        // catches up. One never set (or damaged) starts now, fed for one
        // portion at most: no feeding lasts longer, and a damaged save must
        // not keep an animal fed, and stepped minute by minute, for ages.
        if (storedClock(p.time2) != 0) {
            p.time2 = wholeMinute(p.time2);
        } else {
            p.time2 = now;
            if (p.time1 != 0) p.time1 = std::min(p.time1, now + kFedSeconds);
        }
        start = std::min(start, p.time2);
    }
    return start;
}

// The dirt: on whole hours a barn with animals in it may get a dirt spot.
void stepDirt(Game& game, const std::string& room, const std::vector<Placed>& pieces, const std::vector<int>& rows,
              int64_t t) {
    if (t % 3600 != 0 || t < game.dirtAt) return;
    int animals = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (rows[i] >= 0 && pieces[i].time2 <= t) ++animals;
    if (animals == 0) return;
    const uint64_t h = ruleHash(game.seed, static_cast<uint64_t>(t / 3600), "dirt:" + room);
    auto it = game.barnDirt.find(room);
    if (ruleChance(h, std::min(2 * animals, 40)) && dirtSpots(game, room) < kMaxBarnDirt) {
        game.barnDirt[room].push_back(static_cast<int>((h >> 12) % 260 + 30));
        return;
    }
    if (it != game.barnDirt.end() && it->second.empty()) game.barnDirt.erase(it);
}

// The counts every animal of this minute sees, taken before any of them steps.
struct MinuteCounts {
    std::array<int, kKinds> clocked{};
    std::array<int, kKinds> fedGrown{};
    int roosterShare = 0;
    bool egg = false;
};

MinuteCounts countMinute(const Game& game, const std::string& room, const std::vector<Placed>& pieces,
                         const std::vector<int>& rows, int64_t t) {
    MinuteCounts c;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Placed& p = pieces[i];
        if (rows[i] < 0 || p.time2 > t) continue;
        ++c.clocked[rows[i]];
        if (!animalHungry(p, t) && !animalYoung(p, t)) ++c.fedGrown[rows[i]];
    }
    c.roosterShare = 4 * c.fedGrown[kRooster];
    c.egg = hasDrop(game, room, "hen_egg");
    return c;
}

// The troughs of a room in list order; looked up once, not per hungry animal
// and minute, since a long catch-up asks millions of times.
std::vector<std::size_t> troughsOf(const std::vector<Placed>& pieces) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].id == "trough") out.push_back(i);
    return out;
}

bool holdsFeedOf(const Placed& trough, const LivestockDef& row) {
    if (trough.state < 1 || trough.text.empty()) return false;
    return std::any_of(std::begin(row.feeds), std::end(row.feeds), [&](const char* f) { return trough.text == f; });
}

// A hungry animal eats one unit from the first trough holding one of its feeds.
void eatFromTrough(std::vector<Placed>& pieces, const std::vector<std::size_t>& troughs, Placed& animal,
                   const LivestockDef& row, int64_t t) {
    for (std::size_t k : troughs) {
        Placed& trough = pieces[k];
        if (!holdsFeedOf(trough, row)) continue;
        if (--trough.state <= 0) {
            trough.state = 0;
            trough.text.clear();
        }
        animal.time1 = t + kFedSeconds;
        return;
    }
}

bool partnerFed(int kind, const MinuteCounts& c) {
    if (kind == kChicken) return c.fedGrown[kRooster] > 0;
    if (kind == kGoat) return c.fedGrown[kBillyGoat] > 0;
    return true;
}

// A fed animal's product grows by the dirt factor f; a hen's only while a
// fed rooster's share of four hens lasts.
void stepProduct(Placed& p, int kind, const LivestockDef& row, double f, MinuteCounts& c) {
    bool productive = true;
    if (kind == kChicken) productive = c.roosterShare-- > 0;
    if (productive && row.productMinutes > 0) p.progress = std::min(p.goal, p.progress + f);
}

// Hens brood only over an egg on the floor; without one their count restarts.
void stepBreeding(Placed& p, int kind, bool fed, const MinuteCounts& c) {
    const bool chicken = kind == kChicken;
    if (chicken && !c.egg) {
        p.random = 0;
        return;
    }
    if (!fed) return;
    const LivestockDef& row = rowAt(kind);
    if (row.breedMinutes > 0 && partnerFed(kind, c) && c.fedGrown[kind] >= 2 && c.clocked[kind] <= 5) p.random += 1;
}

void stepLaying(Game& game, const std::string& room, Placed& p, const LivestockDef& row, int64_t t) {
    if (!animalReady(p)) return;
    if (layDrop(game, room, productOf(p, row), t)) p.progress = 0;
}

// The animals: each clocked one eats, grows its product, breeds and lays, in
// list order.
void stepAnimals(Game& game, const std::string& room, std::vector<Placed>& pieces, const std::vector<int>& rows,
                 const std::vector<std::size_t>& troughs, int64_t t, double f, MinuteCounts& c) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (rows[i] < 0 || pieces[i].time2 > t) continue;
        Placed& p = pieces[i];
        const int kind = rows[i];
        const LivestockDef& row = rowAt(kind);
        p.time2 = t + 60;
        if (animalHungry(p, t)) eatFromTrough(pieces, troughs, p, row, t);
        if (animalYoung(p, t)) {
            if (kind == kChicken && !c.egg) p.random = 0;
            continue;
        }
        const bool fed = !animalHungry(p, t);
        if (fed) stepProduct(p, kind, row, f, c);
        stepBreeding(p, kind, fed, c);
        stepLaying(game, room, p, row, t);
    }
}

std::string youngKind(int kind, uint64_t m) {
    if (kind == kChicken) return (m * 6577u & 0x1800u) == 0 ? "rooster" : "chicken";
    if (kind == kGoat) return (m * 21658645u & 0x1800000u) == 0 ? "billy_goat" : "goat";
    return rowAt(kind).id;
}

// Takes the first hen egg off the floor; its x, or -1 when there is none.
int takeEgg(Game& game, const std::string& room) {
    const auto it = game.drop.find(room);
    if (it == game.drop.end()) return -1;
    std::vector<Drop>& drops = it->second;
    const auto egg = std::find_if(drops.begin(), drops.end(), [](const Drop& d) { return d.item == "hen_egg"; });
    if (egg == drops.end()) return -1;
    const int x = egg->x;
    drops.erase(egg);
    if (drops.empty()) game.drop.erase(it);
    return x;
}

// The birth: at most one per room and minute.
int stepBirth(Game& game, const std::string& room, std::vector<Placed>& pieces, std::vector<int>& rows, int64_t t) {
    const int64_t m = floorDiv(t, 60);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (rows[i] < 0) continue;
        const int kind = rows[i];
        const LivestockDef& row = rowAt(kind);
        if (row.breedMinutes < 1 || pieces[i].random < row.breedMinutes) continue;
        int x = 0;
        if (kind == kChicken) {
            x = takeEgg(game, room);
            if (x < 0) continue;
        } else {
            x = pieces[i].x + (m % 2 != 0 ? 22 : -22);
        }
        for (std::size_t j = 0; j < pieces.size(); ++j)
            if (rows[j] == kind) pieces[j].random = 0;
        Placed young;
        young.id = youngKind(kind, static_cast<uint64_t>(m));
        young.x = std::clamp(x, 20, 300);
        young.y = pieces[i].y;
        // Its birth minute; one before what the field holds (a house that
        // followed a clock thousands of years back) is a young grown at once.
        young.state = m >= INT_MIN && m <= INT_MAX ? static_cast<int>(m) : 0;
        young.goal = findLivestock(young.id)->productMinutes;
        young.time2 = t + 60;
        if (young.id == "rabbit")
            young.level = rollWoolColor(static_cast<uint32_t>((static_cast<uint64_t>(m) * kGolden) >> 29));
        pieces.push_back(young);
        rows.push_back(kindIndex(young.id));
        return 1;
    }
    return 0;
}

// The fox: at 02:00 UTC it may take the last unnamed hen of a flock of three or more.
void stepFox(Game& game, const std::string& room, std::vector<Placed>& pieces, std::vector<int>& rows, int64_t t) {
    if (floorDiv(t, 86400) * 86400 + kFoxSecond != t) return;
    const uint64_t h = ruleHash(game.seed, static_cast<uint64_t>(t / 86400), room);
    if (!ruleChance(h, 14)) return;
    if (std::count(rows.begin(), rows.end(), kChicken) <= 2) return;
    for (std::size_t i = pieces.size(); i-- > 0;) {
        if (rows[i] != kChicken || !pieces[i].name.empty()) continue;
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        ++game.foxTaken;
        return;
    }
}

// A quiet room changes nothing but its clocks from minute to minute: every
// animal is grown and hungry with nothing in the troughs for it, none lays
// (not ready, or the floor is full) and none is about to give birth. An
// animal whose birth minute lies ahead of a barn clock that lags behind
// (a clock set back, a save's time far back) counts as grown until then
// (see nextBirth).
bool quietMinute(const Game& game, const std::string& room, const std::vector<Placed>& pieces,
                 const std::vector<int>& rows, const std::vector<std::size_t>& troughs, int64_t t) {
    const auto drops = game.drop.find(room);
    const bool floorFull = drops != game.drop.end() && drops->second.size() >= static_cast<std::size_t>(kMaxDrops);
    const bool egg = hasDrop(game, room, "hen_egg");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (rows[i] < 0) continue;
        const Placed& p = pieces[i];
        const LivestockDef& row = rowAt(rows[i]);
        if (row.breedMinutes > 0 && p.random >= row.breedMinutes) return false;
        if (p.time2 > t) continue;  // its clock starts later (see quietUntil)
        if (!animalHungry(p, t) || animalYoung(p, t)) return false;
        if (animalReady(p) && !floorFull) return false;
        if (rows[i] == kChicken && !egg && p.random != 0) return false;
        for (std::size_t k : troughs)
            if (holdsFeedOf(pieces[k], row)) return false;
    }
    return true;
}

// The fox takes nothing from a flock of two or fewer, nor a named hen.
bool foxIdle(const std::vector<Placed>& pieces, const std::vector<int>& rows) {
    int hens = 0;
    bool unnamed = false;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (rows[i] == kChicken) {
            ++hens;
            unnamed = unnamed || pieces[i].name.empty();
        }
    return hens <= 2 || !unnamed;
}

int64_t wholeHourFrom(int64_t t) { return floorDiv(t + 3599, 3600) * 3600; }

// The first birth minute of an animal of the room after t, from which it is
// young for three days; INT64_MAX when none lies ahead.
int64_t nextBirth(const std::vector<Placed>& pieces, const std::vector<int>& rows, int64_t t) {
    int64_t next = INT64_MAX;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const int64_t born = int64_t{pieces[i].state} * 60;
        if (rows[i] >= 0 && pieces[i].state != 0 && born > t) next = std::min(next, born);
    }
    return next;
}

// The first minute from t on that must run step by step: a quiet room skips
// to the next minute that may bring dirt (whole hours from dirtAt on, while
// there is room for it), the fox (02:00 UTC, while it can take a hen), an
// animal whose clock starts later or one's birth minute.
int64_t quietUntil(const Game& game, const std::string& room, const std::vector<Placed>& pieces,
                   const std::vector<int>& rows, const std::vector<std::size_t>& troughs, int64_t t, int64_t now) {
    if (!quietMinute(game, room, pieces, rows, troughs, t)) return t;
    const int64_t dirt =
        dirtSpots(game, room) >= kMaxBarnDirt ? now : std::max(wholeHourFrom(t), wholeHourFrom(game.dirtAt));
    const int64_t fox = foxIdle(pieces, rows) ? now : floorDiv(t - kFoxSecond + 86399, 86400) * 86400 + kFoxSecond;
    int64_t joins = now;  // an animal whose clock starts later steps from then on
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (rows[i] >= 0 && pieces[i].time2 > t) joins = std::min(joins, pieces[i].time2);
    return std::min({now, dirt, fox, joins, nextBirth(pieces, rows, t)});
}

// Every animal that steps at minute t waits until next instead.
void skipQuiet(std::vector<Placed>& pieces, const std::vector<int>& rows, int64_t t, int64_t next) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (rows[i] >= 0 && pieces[i].time2 <= t) pieces[i].time2 = next;
}

// One minute of a room, step by step: the dirt, the counts, the animals, the
// birth, the fox. Returns the births.
int runMinute(Game& game, const std::string& room, std::vector<Placed>& pieces, std::vector<int>& rows,
              std::vector<std::size_t>& troughs, int64_t t) {
    stepDirt(game, room, pieces, rows, t);
    const double f = barnDirtFactor(dirtSpots(game, room));
    MinuteCounts counts = countMinute(game, room, pieces, rows, t);
    stepAnimals(game, room, pieces, rows, troughs, t, f, counts);
    const int births = stepBirth(game, room, pieces, rows, t);
    const std::size_t n = pieces.size();
    stepFox(game, room, pieces, rows, t);
    if (pieces.size() != n) troughs = troughsOf(pieces);  // the fox shifted the list
    return births;
}

int tickRoom(Game& game, const std::string& room, std::vector<Placed>& pieces, int64_t now) {
    // Most frames fall within a minute already run: no lists are built then.
    const int64_t start = prepareClocks(pieces, now);
    if (start >= now) return 0;
    std::vector<int> rows = rowsOf(pieces);
    int births = 0;
    std::vector<std::size_t> troughs = troughsOf(pieces);
    for (int64_t t = start; t < now; t += 60) {
        // A long absence leaves the barns quiet soon; their minutes need not be run one by one.
        if (const int64_t next = quietUntil(game, room, pieces, rows, troughs, t, now); next > t) {
            skipQuiet(pieces, rows, t, next);
            t = next - 60;
            continue;
        }
        births += runMinute(game, room, pieces, rows, troughs, t);
    }
    return births;
}

// A drop spot is free of other drops and of floor pieces standing over it.
bool spotFree(const Game& game, const std::string& room, int x, int y) {
    if (const auto it = game.drop.find(room); it != game.drop.end())
        for (const Drop& d : it->second)
            if (std::abs(d.x - x) <= 12 && std::abs(d.y - y) <= 9) return false;
    const auto it = game.house.find(room);
    if (it == game.house.end()) return true;
    for (const Placed& p : it->second) {
        const DecorDef* d = findDecor(p.id);
        if (!d || d->mount != kFloor) continue;
        if (std::abs(p.x - x) <= d->width / 2 + 5 && p.y - d->height < y && y <= p.y + 2) return false;
    }
    return true;
}

struct Spot {
    int x = 0;
    int y = 0;
    bool found = false;
};

Spot findSpot(const Game& game, const std::string& room, std::size_t n, int64_t now) {
    Pcg32 g = pcgSeed((static_cast<uint64_t>(now) * kGolden) ^ game.seed, 2 * static_cast<uint64_t>(n) + 1);
    for (int tries = 0; tries < 12; ++tries) {
        const int x = 16 + static_cast<int>(std::floor(288 * pcgUnit(g)));
        const int y = 131 + static_cast<int>(std::floor(21 * pcgUnit(g)));
        if (spotFree(game, room, x, y)) return {x, y, true};
    }
    const int c = static_cast<int>(std::floor(22 * pcgUnit(g)));
    for (int k = 0; k < 66; ++k) {
        const int x = 16 + 13 * ((c + k) % 22);
        const int y = 151 - 10 * (k / 22);
        if (spotFree(game, room, x, y)) return {x, y, true};
    }
    return {};
}

// Marks the animal so it can be found again after the farm day has grown or
// thinned its room's list; livestock never carry a text of their own.
const char* const kHandMark = "\x01hand";

Placed* findMarked(Game& game, const std::string& room) {
    const auto it = game.house.find(room);
    if (it == game.house.end()) return nullptr;
    for (Placed& p : it->second)
        if (p.text == kHandMark) return &p;
    return nullptr;
}

// Runs the farm day and gives back the animal at room and index afterwards.
Placed* catchUpAnimal(Game& game, const std::string& room, std::size_t index, int64_t now) {
    const auto it = game.house.find(room);
    if (it == game.house.end() || index >= it->second.size()) {
        tickFarm(game, now);
        return nullptr;
    }
    Placed& before = it->second[index];
    const std::string text = before.text;
    before.text = kHandMark;
    tickFarm(game, now);
    Placed* after = findMarked(game, room);
    if (after) after->text = text;
    return after;
}

FarmResult done(std::string item) { return {0, std::move(item), 1}; }

FarmResult feedNow(Game& game, Placed& animal, int64_t now) {
    const LivestockDef* row = findLivestock(animal.id);
    if (!row) return {1, {}, 0};
    if (now + 3600 < animal.time1) return {2, {}, 0};
    for (const char* feed : row->feeds)
        if (takeItem(game.inv, feed)) {
            animal.time1 = now + kFedSeconds;
            return done(feed);
        }
    return {1, {}, 0};
}

FarmResult collectNow(Game& game, Placed& animal) {
    const LivestockDef* row = findLivestock(animal.id);
    if (!row || !animalReady(animal)) return {3, {}, 0};
    std::string item = productOf(animal, *row);
    addItem(game.inv, item, 1);
    animal.progress = 0;
    return done(std::move(item));
}

// Where a piece given by reference stands in the house: room and index.
bool locate(const Game& game, const Placed& piece, std::string& room, std::size_t& index) {
    // std::less gives a total order over pointers into different lists.
    const std::less<const Placed*> before;
    for (const auto& [id, pieces] : game.house)
        if (!pieces.empty() && !before(&piece, pieces.data()) && before(&piece, pieces.data() + pieces.size())) {
            room = id;
            index = static_cast<std::size_t>(&piece - pieces.data());
            return true;
        }
    return false;
}

}  // namespace

int tickFarm(Game& game, int64_t now) {
    const int64_t minute = wholeMinute(clampTime(now));
    game.dirtAt = clampTime(game.dirtAt);
    if (game.dirtAt == 0) game.dirtAt = minute;
    int births = 0;
    for (auto& [room, pieces] : game.house) births += tickRoom(game, room, pieces, minute);
    return births;
}

namespace {

// A barn whose animals all stand at one minute, `clock`, and for which no
// later minute changes anything but the clocks.
bool barnAtRest(const Game& game, const std::string& room, const std::vector<Placed>& pieces,
                const std::vector<int>& rows, int64_t clock) {
    if (dirtSpots(game, room) < kMaxBarnDirt || !foxIdle(pieces, rows)) return false;
    return nextBirth(pieces, rows, clock) == INT64_MAX && quietMinute(game, room, pieces, rows, troughsOf(pieces), clock);
}

}  // namespace

bool farmAtRest(const Game& game) {
    int64_t clock = 0;
    for (const auto& [room, pieces] : game.house) {
        const std::vector<int> rows = rowsOf(pieces);
        bool animals = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (rows[i] < 0) continue;
            if (pieces[i].time2 == 0 || (clock != 0 && pieces[i].time2 != clock)) return false;
            clock = pieces[i].time2;
            animals = true;
        }
        if (animals && !barnAtRest(game, room, pieces, rows, clock)) return false;
    }
    return true;
}

namespace {

// The first minute from which a barn with animals may change more than its
// clocks: its first clock, unless the animals on it are quiet and nothing
// for the fox; then when an animal with a later clock joins them, when one
// is born, or when dirt may come (whole hours from the barn clock's start
// on, while there is room for it).
int64_t barnBusyFrom(const Game& game, const std::string& room, const std::vector<Placed>& pieces,
                     const std::vector<int>& rows, int64_t first) {
    if (!foxIdle(pieces, rows) || !quietMinute(game, room, pieces, rows, troughsOf(pieces), first)) return first;
    int64_t joins = INT64_MAX;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (rows[i] >= 0 && wholeMinute(pieces[i].time2) > first) joins = std::min(joins, wholeMinute(pieces[i].time2));
    const int64_t dirtAt = clampTime(game.dirtAt);
    const int64_t dirt = dirtSpots(game, room) >= kMaxBarnDirt ? INT64_MAX : dirtAt == 0 ? first : std::max(first, dirtAt);
    return std::min({joins, dirt, nextBirth(pieces, rows, first)});
}

}  // namespace

int64_t farmBusyFrom(const Game& game) {
    int64_t busy = INT64_MAX;
    for (const auto& [room, pieces] : game.house) {
        const std::vector<int> rows = rowsOf(pieces);
        int64_t first = INT64_MAX;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (rows[i] < 0) continue;
            if (storedClock(pieces[i].time2) == 0) return 0;
            first = std::min(first, wholeMinute(pieces[i].time2));
        }
        if (first != INT64_MAX) busy = std::min(busy, barnBusyFrom(game, room, pieces, rows, first));
    }
    return busy;
}

bool layDrop(Game& game, std::string_view room, const std::string& item, int64_t now) {
    const std::string key(room);
    const std::size_t n = game.drop[key].size();
    if (n >= static_cast<std::size_t>(kMaxDrops)) return false;
    const Spot s = findSpot(game, key, n, now);
    if (!s.found) return false;
    game.drop[key].push_back({item, s.x, s.y});
    return true;
}

FarmResult collectDrop(Game& game, std::string_view room, std::size_t index) {
    const auto it = game.drop.find(std::string(room));
    if (it == game.drop.end() || index >= it->second.size()) return {3, {}, 0};
    std::vector<Drop>& drops = it->second;
    std::string item = drops[index].item;
    addItem(game.inv, item, 1);
    drops.erase(drops.begin() + static_cast<std::ptrdiff_t>(index));
    return done(std::move(item));
}

FarmResult feedAnimal(Game& game, std::string_view room, std::size_t index, int64_t now) {
    const auto it = game.house.find(std::string(room));
    if (it == game.house.end() || index >= it->second.size() || !isLivestock(it->second[index].id))
        return {1, {}, 0};
    Placed* animal = catchUpAnimal(game, std::string(room), index, now);
    return animal ? feedNow(game, *animal, now) : FarmResult{1, {}, 0};
}

FarmResult collectAnimal(Game& game, std::string_view room, std::size_t index, int64_t now) {
    Placed* animal = catchUpAnimal(game, std::string(room), index, now);
    return animal ? collectNow(game, *animal) : FarmResult{3, {}, 0};
}

FarmResult feedAnimal(Game& game, Placed& animal, int64_t now) {
    std::string room;
    std::size_t index = 0;
    if (locate(game, animal, room, index)) return feedAnimal(game, room, index, now);
    if (!isLivestock(animal.id)) return {1, {}, 0};
    tickFarm(game, now);
    return feedNow(game, animal, now);
}

FarmResult collectAnimal(Game& game, Placed& animal, int64_t now) {
    std::string room;
    std::size_t index = 0;
    if (locate(game, animal, room, index)) return collectAnimal(game, room, index, now);
    tickFarm(game, now);
    return collectNow(game, animal);
}

}  // namespace core
