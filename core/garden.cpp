// Garden beds and crops, and the growth catch-up of every plant in the house.
#include "core/garden.h"
#include "core/idindex.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "core/game.h"
#include "core/items.h"
#include "core/plants.h"
#include "core/rng.h"
#include "core/skill.h"
#include "core/timemath.h"
#include "core/weather.h"

namespace core {

namespace {

constexpr CropDef kCrops[] = {
    {"carrot", "seed_carrot", "carrot", 60, 2},
    {"lettuce", "seed_lettuce", "lettuce", 40, 2},
    {"tomato", "seed_tomato", "tomato", 120, 3},
    {"strawberry", "seed_strawberry", "strawberry", 180, 4},
    {"potato", "seed_potato", "potato", 150, 3},
    {"wheat", "seed_wheat", "wheat", 90, 2},
    {"pumpkin", "seed_pumpkin", "pumpkin", 360, 1},
    {"cucumber", "seed_cucumber", "cucumber", 70, 3},
    {"corn", "seed_corn", "corn", 120, 3},
    {"blueberry", "seed_blueberry", "blueberry", 160, 4},
    {"sunflower", "seed_sunflower", "sunflower_seeds", 200, 3},
    {"rose", "seed_rose", "rose", 240, 2},
    {"onion", "seed_onion", "onion", 80, 3},
    {"garlic", "seed_garlic", "garlic", 120, 3},
    {"bell_pepper", "seed_bell_pepper", "bell_pepper", 130, 3},
    {"chili", "seed_chili", "chili", 140, 4},
    {"zucchini", "seed_zucchini", "zucchini", 90, 3},
    {"eggplant", "seed_eggplant", "eggplant", 150, 3},
    {"peas", "seed_peas", "peas", 70, 4},
    {"beans", "seed_beans", "beans", 80, 4},
    {"radish", "seed_radish", "radish", 40, 2},
    {"spinach", "seed_spinach", "spinach", 50, 2},
    {"cabbage", "seed_cabbage", "cabbage", 240, 1},
    {"broccoli", "seed_broccoli", "broccoli", 160, 2},
    {"cauliflower", "seed_cauliflower", "cauliflower", 180, 2},
    {"beetroot", "seed_beetroot", "beetroot", 110, 3},
    {"leek", "seed_leek", "leek", 130, 2},
    {"watermelon", "seed_watermelon", "watermelon", 300, 2},
    {"basil", "seed_basil", "basil", 60, 3},
    {"grass", "seed_grass", "hay", 50, 3},
    {"oats", "seed_oats", "grain", 70, 3},
};
static_assert(std::size(kCrops) == 31);

constexpr int64_t kDay = 86400;
constexpr int64_t kBeaverHour = 10800;  // 03:00 UTC
constexpr int64_t kRainMoist = 14400;   // rain keeps a bed wet four more hours
constexpr int kBeaverPercent = 14;

int gardenLevel(const Game& game) { return skillLevel(game.gardenXp); }

bool growing(const Placed& bed) { return !bed.text.empty() && findCrop(bed.text) != nullptr; }

bool ripe(const Placed& bed) { return bed.progress >= bed.goal; }

void emptyBed(Placed& bed) {
    bed.text.clear();
    bed.progress = bed.goal = 0;
    bed.time1 = bed.time2 = 0;
    bed.random = 0;
}

// The bed's harvest roll, fixed at sowing from the time, the game's seed, the
// bed's place and the experience before this sowing.
double sowingRoll(const Game& game, const Placed& bed, int64_t now) {
    const int32_t place = static_cast<int32_t>(static_cast<uint32_t>(bed.x) * 131u + static_cast<uint32_t>(bed.y));
    const uint64_t init = (static_cast<uint64_t>(now) * 0x9e3779b97f4a7c15ULL ^ game.seed) ^
                          static_cast<uint64_t>(static_cast<int64_t>(place));
    const uint64_t sequence = static_cast<uint64_t>(static_cast<int64_t>(game.gardenXp) + 7);
    Pcg32 g = pcgSeed(init, sequence);
    return pcgUnit(g);
}

// ---- trees on tree spots ----

// Asked of every piece every frame: the length is compared before any character.
bool isTree(const Placed& p) { return std::string_view(p.id) == "tree_spot" && !p.text.empty() && p.goal > 0; }

void growTreeTo(Placed& tree, int64_t t) {
    if (tree.time2 >= t) return;
    const double minutes = static_cast<double>(floorDiv(t - tree.time2, 60));
    tree.progress = std::min(tree.goal, tree.progress + minutes);
    tree.time2 = t;
}

// Trees with no clock or a clock ahead of the present start counting now;
// returns the earliest clock of the room's trees (M when there are none)
// and tells whether it has any.
int64_t settleTreeClocks(std::vector<Placed>& pieces, int64_t minute, bool* any) {
    int64_t earliest = minute;
    *any = false;
    for (Placed& p : pieces) {
        if (!isTree(p)) continue;
        *any = true;
        if (p.time2 == 0) p.time2 = minute;
        earliest = std::min(earliest, p.time2);
    }
    return earliest;
}

void beaverNight(Game& game, const std::string& room, std::vector<Placed>& pieces, int64_t night) {
    // Nothing to take: no need to ask the night's chance.
    if (std::none_of(pieces.begin(), pieces.end(), [](const Placed& p) { return isTree(p) && p.progress >= p.goal; }))
        return;
    const uint64_t h = ruleHash(game.seed, static_cast<uint64_t>(floorDiv(night, kDay)), "beaver:" + room);
    if (!ruleChance(h, kBeaverPercent)) return;
    std::vector<Placed*> grown;
    for (Placed& p : pieces)
        if (isTree(p) && p.progress >= p.goal) grown.push_back(&p);
    if (grown.empty()) return;
    Placed& taken = *grown[(h >> 8) % grown.size()];
    taken.text.clear();
    taken.time2 = 0;
    taken.state = 2;
    taken.progress = taken.goal = 0;
    ++game.beaverTaken;
}

void growTrees(Game& game, const std::string& room, std::vector<Placed>& pieces, int64_t minute) {
    bool any = false;
    const int64_t earliest = settleTreeClocks(pieces, minute, &any);
    if (!any) return;  // most rooms have no tree: no more passes over them
    for (int64_t night = (floorDiv(earliest - kBeaverHour, kDay) + 1) * kDay + kBeaverHour; night <= minute;
         night += kDay) {
        bool trees = false;
        for (Placed& p : pieces)
            if (isTree(p)) {
                growTreeTo(p, night);
                trees = true;
            }
        if (!trees) break;  // the beaver took the last one: no night changes anything now
        beaverNight(game, room, pieces, night);
    }
    for (Placed& p : pieces)
        if (isTree(p)) growTreeTo(p, minute);
}

// ---- bushes and fruit trees ----

void growBush(Placed& bush, const BushDef& row, int64_t minute) {
    if (bush.goal <= 0) bush.goal = row.minutes;
    if (bush.time2 > minute) return;  // the clock was set back: wait until it has caught up
    if (bush.time2 != 0) {
        const double minutes = static_cast<double>(floorDiv(minute - bush.time2, 60));
        bush.progress = std::min(bush.goal, bush.progress + minutes);
    }
    bush.time2 = minute;
}

// ---- garden beds ----

// Without weather the wet minutes are those that end by the moist-until time.
void growBedDry(Placed& bed, int64_t from, int64_t minutes) {
    int64_t wet = 0;
    if (bed.time1 != 0 && bed.time1 >= from + 60) wet = std::min(minutes, floorDiv(bed.time1 - from - 60, 60) + 1);
    bed.progress = std::min(bed.goal, bed.progress + static_cast<double>(wet));
}

// Rain by the minute, remembered for one catch-up so that many beds do not
// ask the weather again for the same minutes. The weather changes only on
// whole local minutes, so with a whole-minute offset every second of a
// minute shares its weather; other offsets ask every time.
class RainMemo {
public:
    RainMemo(uint64_t seed, int tz, int64_t from, int64_t to) : seed_(seed), tz_(tz) {
        constexpr int64_t kMaxMinutes = int64_t{1} << 20;  // two years
        if (tz % 60 != 0 || from > to || to / 60 - from / 60 >= kMaxMinutes) return;
        base_ = floorDiv(from, 60);
        minutes_ = floorDiv(to, 60) - base_ + 1;
    }

    bool wet(int64_t t) {
        // Made on the first question: most frames grow no bed at all.
        if (known_.empty() && minutes_ > 0) known_.assign(static_cast<size_t>(minutes_), 0);
        const int64_t i = floorDiv(t, 60) - base_;
        if (i < 0 || i >= static_cast<int64_t>(known_.size())) return ask(t);
        int8_t& k = known_[static_cast<size_t>(i)];
        if (k == 0) k = ask(t) ? 2 : 1;
        return k == 2;
    }

private:
    bool ask(int64_t t) const {
        const Sky sky = weatherAt(t, tz_, seed_).kind;
        return sky == Sky::Rain || sky == Sky::Thunder;
    }

    uint64_t seed_;
    int tz_;
    int64_t base_ = 0;
    int64_t minutes_ = 0;
    std::vector<int8_t> known_;
};

// Rain at t keeps a bed wet until some hours later; a bed never wet (0) too.
void rainOn(Placed& bed, int64_t t) { bed.time1 = bed.time1 != 0 ? std::max(bed.time1, t + kRainMoist) : t + kRainMoist; }

void growBedInWeather(Placed& bed, int64_t from, int64_t minutes, RainMemo& rain) {
    int64_t i = 0;
    for (; i < minutes && !(bed.progress == bed.goal); ++i) {
        const int64_t t = from + 60 * i;
        if (rain.wet(t)) rainOn(bed, t);
        if (bed.time1 != 0 && bed.time1 >= t + 60) bed.progress = std::min(bed.goal, bed.progress + 1);
    }
    // Ripe, only the moisture clock moves on, and the last rain of the span sets it.
    for (int64_t j = minutes - 1; j >= i; --j) {
        const int64_t t = from + 60 * j;
        if (rain.wet(t)) {
            rainOn(bed, t);
            break;
        }
    }
}

void growBed(Placed& bed, int64_t now, RainMemo* rain) {
    const int64_t from = bed.time2;
    if (from == 0) {
        bed.time2 = now;
        return;
    }
    if (from > now) return;  // the clock was set back: wait until it has caught up
    const int64_t minutes = (now - from) / 60;
    if (minutes < 1) return;
    if (rain)
        growBedInWeather(bed, from, minutes, *rain);
    else
        growBedDry(bed, from, minutes);
    bed.time2 = from + 60 * minutes;
}

void growOtherPlants(std::vector<Placed>& pieces, int64_t now, int64_t minute, RainMemo* rain) {
    for (Placed& p : pieces) {
        if (const BushDef* row = findBush(p.id))
            growBush(p, *row, minute);
        else if (isGardenBed(p.id) && !p.text.empty())
            growBed(p, now, rain);
    }
}

bool rainReaches(const std::string& room, bool rain) {
    const RoomDef* def = findRoom(room);
    return rain && def && def->outdoor;
}

// The earliest growth clock of a bed that the weather will water.
int64_t earliestWetClock(const Game& game, int64_t now, bool rain) {
    int64_t earliest = now;
    for (const auto& [room, pieces] : game.house) {
        if (!rainReaches(room, rain)) continue;
        for (const Placed& p : pieces)
            if (isGardenBed(p.id) && !p.text.empty() && p.time2 != 0) earliest = std::min(earliest, p.time2);
    }
    return earliest;
}

}  // namespace

const CropDef* cropTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kCrops));
    return kCrops;
}

const CropDef* findCrop(std::string_view id) {
    static const IdIndex<CropDef> index(kCrops, [](const CropDef& c) { return c.id; });
    return index.find(id);
}

const CropDef* cropForSeed(std::string_view seedItem) {
    for (const CropDef& c : kCrops)
        if (seedItem == c.seed) return &c;
    return nullptr;
}

bool isGardenBed(std::string_view id) { return id == "garden_bed" || id == "raised_bed"; }

double gardenFailChance(int level) { return (10 - std::clamp(level, 1, 10)) * 0.25 / 9; }

double gardenSpeed(int level) { return 1 + 0.06 * (std::clamp(level, 1, 10) - 1); }

int gardenBonus(int level) { return (level > 3) + (level > 6) + (level > 9); }

int moistMinutes(int level) {
    if (level <= 0) return 240;
    if (level >= 100) return 596;
    return 240 + 4 * std::max(0, level - 10);
}

int wormPercent(int level) {
    if (level > 9) return 2;
    return 6 - (4 * std::max(level, 1) - 4) / 9;
}

int plotState(const Placed& bed, int64_t now) {
    if (!growing(bed)) return 0;
    if (ripe(bed)) return 3;
    return bed.time1 != 0 && now < bed.time1 ? 1 : 2;
}

double plotProgress(const Placed& bed) {
    if (!growing(bed) || !(bed.goal > 0)) return 0;
    return std::clamp(bed.progress / bed.goal, 0.0, 1.0);
}

int plotMinutesLeft(const Placed& bed) { return std::max(0, static_cast<int>(std::ceil(bed.goal - bed.progress))); }

GardenResult plantSeed(Game& game, Placed& bed, const std::string& seedItem, int64_t now) {
    GardenResult r;
    const CropDef* crop = cropForSeed(seedItem);
    if (!crop || countOf(game.inv, seedItem) < 1) {
        r.code = 1;
        return r;
    }
    if (!bed.text.empty()) {
        r.code = 2;
        return r;
    }
    takeItem(game.inv, seedItem);
    const int level = gardenLevel(game);
    bed.text = crop->id;
    bed.progress = 0;
    // The small margin keeps an exact quotient from rounding up a whole minute.
    bed.goal = std::ceil(crop->minutes / gardenSpeed(level) - 1e-9);
    bed.time1 = now + 60 * static_cast<int64_t>(moistMinutes(level));
    bed.time2 = now;
    bed.random = sowingRoll(game, bed, now);
    r.xp = 3;
    r.levelUp = addXp(game.gardenXp, 3);
    return r;
}

GardenResult waterBed(Game& game, Placed& bed, int64_t now) {
    GardenResult r;
    if (!growing(bed)) {
        r.code = 5;
        return r;
    }
    const int before = plotState(bed, now);
    tickGarden(game, now, 0, false);
    bed.time1 = now + 60 * static_cast<int64_t>(moistMinutes(gardenLevel(game)));
    if (before != 2) {
        r.code = 3;
        return r;
    }
    r.xp = 1;
    r.levelUp = addXp(game.gardenXp, 1);
    return r;
}

int waterBedFromCan(Game& game, Placed& bed, int64_t now, GardenResult* out) {
    if (!growing(bed) || ripe(bed)) return 5;
    const bool can = hasCan(game);
    if (bed.time1 != 0 && now < bed.time1) {
        if (!can) return 1;
        if (bed.time1 > now + 30 * static_cast<int64_t>(moistMinutes(gardenLevel(game)))) return 3;
    } else if (!can) {
        return 1;
    }
    if (game.canWater <= 0) return 2;
    game.canWater -= 1;
    const GardenResult r = waterBed(game, bed, now);
    if (out) *out = r;
    return 0;
}

GardenResult harvestBed(Game& game, Placed& bed, int64_t now) {
    GardenResult r;
    tickGarden(game, now, 0, false);
    const CropDef* crop = bed.text.empty() ? nullptr : findCrop(bed.text);
    if (!crop) {
        r.code = 5;
        return r;
    }
    if (!ripe(bed)) {
        r.code = 4;
        return r;
    }
    const int level = gardenLevel(game);
    r.item = crop->product;
    r.failed = gardenFailChance(level) > bed.random;
    if (r.failed) {
        r.xp = 3;
    } else {
        r.count = crop->yield + gardenBonus(level);
        addItem(game.inv, r.item, r.count);
        r.xp = 8;
    }
    r.levelUp = addXp(game.gardenXp, r.xp);
    emptyBed(bed);
    return r;
}

void tickGarden(Game& game, int64_t now, int tz, bool rain) {
    now = clampTime(now);
    const int64_t minute = floorDiv(now, 60) * 60;
    RainMemo memo(game.seed, tz, rain ? earliestWetClock(game, now, rain) : now, now);
    for (auto& [room, pieces] : game.house) {
        growTrees(game, room, pieces, minute);
        growOtherPlants(pieces, now, minute, rainReaches(room, rain) ? &memo : nullptr);
    }
}

}  // namespace core
