// Forest trees, berry bushes and fruit trees, care plants and the aquarium.
#include "core/plants.h"
#include "core/idindex.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/items.h"
#include "core/rng.h"
#include "core/skill.h"
#include "core/timemath.h"
#include "core/weather.h"

namespace core {

namespace {

// Each row gives the tree id, its sapling, its log item, its minutes to grow and its logs per
// chop. Birch, for example, grows in 720 minutes and chops into 3 log_birch. findWood and
// woodForSapling scan this table in order, so ids and saplings must stay unique.
constexpr WoodDef kWoods[] = {
    {"oak", "sapling_oak", "log_oak", 1440, 4},
    {"birch", "sapling_birch", "log_birch", 720, 3},
    {"spruce", "sapling_spruce", "log_spruce", 960, 4},
    {"maple", "sapling_maple", "log_maple", 1200, 4},
};
static_assert(std::size(kWoods) == 4);

// Ids beginning with "tree_" are fruit trees (isFruitTree), so only they can lose a picking to
// worms. bush_kiwi stays a bush. findBush reaches these rows through a static index keyed by id.
constexpr BushDef kBushes[] = {
    {"bush_raspberry", "raspberry", 720, 4},   {"bush_blackberry", "blackberry", 840, 5},
    {"bush_currant", "currant", 600, 3},       {"bush_blueberry", "blueberry", 720, 4},
    {"bush_gooseberry", "gooseberry", 720, 4}, {"bush_cranberry", "cranberry", 600, 3},
    {"bush_elderberry", "elderberry", 720, 4}, {"bush_grape", "grape", 840, 5},
    {"tree_apple", "apple", 1440, 6},          {"tree_pear", "pear", 1440, 6},
    {"tree_cherry", "cherry", 1080, 8},        {"tree_plum", "plum", 1200, 7},
    {"tree_peach", "peach", 1440, 5},          {"tree_apricot", "apricot", 1200, 7},
    {"tree_orange", "orange", 1440, 5},        {"tree_lemon", "lemon", 1200, 6},
    {"tree_banana", "banana", 1440, 5},        {"bush_kiwi", "kiwi", 900, 5},
};
static_assert(std::size(kBushes) == 18);

// With "aquarium" these are the ids needsCare accepts, looked up through a static index in
// isCarePlant.
constexpr std::string_view kCarePlants[] = {"plant",    "flowerpot", "hangingbasket", "tulips", "sunflowers",
                                            "rosebush", "lavender",  "daisies",       "flowers"};
static_assert(std::size(kCarePlants) == 9);

constexpr int64_t kHour = 3600;
constexpr int64_t kCareDue = 86400;     // care lasts a day
// A piece dies once now minus its due time reaches two days, that is three days after its last
// care. Example: watered at 0, due at 86400, dead from 259200.
constexpr int64_t kCareGrace = 172800;  // dead two days after it fell due
// Watering or feeding is refused while the due time lies more than 18 hours ahead. Since care sets
// it 24 hours ahead, the earliest repeat is exactly 6 hours later: due 86400 is not greater than
// 21600 + 64800.
constexpr int64_t kCareEarly = 64800;   // care is taken only when due within 18 hours
constexpr int kCanFull = 10;
constexpr int kRestockCoins = 40;

// The random field doubles as the death flag. Any value from 1 up counts as dead, and startCare
// and restockAquarium set it back to 0.
bool dead(const Placed& p) { return p.random >= 1; }

// Asks the weather for the given moment; thunder counts as rain too.
bool rainy(int64_t t, int tz, uint64_t seed) {
    const Sky sky = weatherAt(t, tz, seed).kind;
    return sky == Sky::Rain || sky == Sky::Thunder;
}

// A plant seen for the first time falls due a day later.
void startCare(Placed& p, int64_t now, int64_t hour) {
    // time1 holds the due time and time2 the last whole hour already stepped through.
    p.random = 0;
    p.time1 = now + kCareDue;
    p.time2 = hour;
}

// Walks each whole hour after time2 up to now. Death is checked first, so rain in a later hour
// cannot revive a plant. Rain pushes the due time to a day after that hour, never earlier than it
// already was. The final check catches death even when no new hour passed.
void stepCareHours(Placed& p, int64_t now, bool rainWaters, int tz, uint64_t seed) {
    for (int64_t t = p.time2 + kHour; t <= now; t += kHour) {
        if (t - p.time1 >= kCareGrace) {
            p.random = 1;
            return;
        }
        if (rainWaters && rainy(t, tz, seed)) p.time1 = std::max(p.time1, t + kCareDue);
        p.time2 = t;
    }
    if (now - p.time1 >= kCareGrace) p.random = 1;
}

// time1 == 0 marks a piece never ticked, so its first tick only starts its clock. Dead pieces stay
// frozen. A missing hour mark becomes the current hour rather than replaying from time zero. Only
// care plants, not the aquarium, take rain.
void tickCarePiece(Placed& p, int64_t now, int64_t hour, bool outdoorRain, int tz, uint64_t seed) {
    if (p.time1 == 0) {
        startCare(p, now, hour);
        return;
    }
    if (dead(p)) return;
    p.time2 = clampTime(p.time2);
    if (p.time2 == 0) p.time2 = hour;
    stepCareHours(p, now, outdoorRain && isCarePlant(p.id), tz, seed);
}

// Id and position make each piece's worm roll independent, while the same piece in the same minute
// always rolls alike.
std::string wormLabel(const Placed& piece) {
    return "worm:" + piece.id + ":" + std::to_string(piece.x) + ":" + std::to_string(piece.y);
}

}  // namespace

// ---- forest trees ----

const WoodDef* woodTable(int* count) {
    // count may be null; the table is returned either way.
    if (count) *count = static_cast<int>(std::size(kWoods));
    return kWoods;
}

const WoodDef* findWood(std::string_view treeId) {
    for (const WoodDef& w : kWoods)
        if (treeId == w.id) return &w;
    return nullptr;
}

const WoodDef* woodForSapling(std::string_view item) {
    for (const WoodDef& w : kWoods)
        if (item == w.sapling) return &w;
    return nullptr;
}

// An empty text marks a free spot; planting stores the tree id there. The growth clock time2
// starts at the current minute, rounded down even for negative times. state is 0 here and 1 after
// chopping.
bool plantTree(Game& game, Placed& spot, const std::string& sapling, int64_t now) {
    const WoodDef* row = woodForSapling(sapling);
    if (!row || spot.id != "tree_spot" || !spot.text.empty() || countOf(game.inv, sapling) < 1) return false;
    takeItem(game.inv, sapling);
    spot.text = row->id;
    spot.progress = 0;
    spot.state = 0;
    spot.goal = row->minutes;
    spot.time2 = floorDiv(now, 60) * 60;
    return true;
}

// A positive goal is required, so a chopped spot, with goal 0, never counts as grown.
bool treeGrown(const Placed& spot) { return !spot.text.empty() && spot.goal > 0 && spot.progress >= spot.goal; }

double treeProgress(const Placed& spot) {
    if (spot.text.empty() || !(spot.goal > 0)) return 0;
    // Example: progress 360 of goal 720 gives 0.5; overshoot is clamped to 1.
    return std::clamp(spot.progress / spot.goal, 0.0, 1.0);
}

int chopTree(Game& game, Placed& spot) {
    const WoodDef* row = findWood(spot.text);
    if (!row || !treeGrown(spot)) return 0;
    addItem(game.inv, row->log, row->logs);
    // Clearing text frees the spot for another sapling.
    spot.text.clear();
    spot.time2 = 0;
    spot.state = 1;
    spot.progress = spot.goal = 0;
    return row->logs;
}

// ---- bushes and fruit trees ----

const BushDef* bushTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kBushes));
    return kBushes;
}

const BushDef* findBush(std::string_view id) {
    static const IdIndex<BushDef> index(kBushes, [](const BushDef& b) { return b.id; });
    return index.find(id);
}

bool isBush(std::string_view id) { return findBush(id) != nullptr; }

// substr copes with ids shorter than five characters.
bool isFruitTree(std::string_view id) { return isBush(id) && id.substr(0, 5) == "tree_"; }

bool bushRipe(const Placed& piece) { return piece.goal > 0 && piece.progress >= piece.goal; }

double bushProgress(const Placed& piece) {
    if (!(piece.goal > 0)) return 0;
    return std::clamp(piece.progress / piece.goal, 0.0, 1.0);
}

// Each threshold passed adds one fruit. Level 4 gives 1, level 10 gives 3, level 50 gives 5 and
// level 99 gives 7.
int bushBonus(int level) {
    return (level > 3) + (level > 6) + (level > 9) + (level > 24) + (level >= 50) + (level > 74) + (level > 98);
}

GardenResult harvestBush(Game& game, Placed& piece, int64_t now) {
    GardenResult r;
    // Growth is brought up to now first, so the ripeness test sees current progress.
    tickGarden(game, now, 0, false);
    const BushDef* row = findBush(piece.id);
    if (!row) {
        r.code = 5;
        return r;
    }
    if (!bushRipe(piece)) {
        r.code = 4;
        return r;
    }
    const int level = skillLevel(game.gardenXp);
    r.item = row->fruit;
    // Progress resets before the worm roll, so a wormy picking still spends the ripening. The roll
    // hashes the minute, so retrying within that minute gives the same outcome.
    piece.progress = 0;
    if (isFruitTree(piece.id)) {
        const uint64_t h = ruleHash(game.seed, static_cast<uint64_t>(floorDiv(now, 60)), wormLabel(piece));
        if (ruleChance(h, wormPercent(level))) {
            r.worms = true;
            r.xp = 1;
            r.levelUp = addXp(game.gardenXp, 1);
            return r;
        }
    }
    // Example: an apple tree at level 10 yields 6 + 3 = 9 apples for 2 xp.
    r.count = row->yield + bushBonus(level);
    addItem(game.inv, r.item, r.count);
    r.xp = 2;
    r.levelUp = addXp(game.gardenXp, 2);
    return r;
}

// ---- care plants and the aquarium ----

bool isCarePlant(std::string_view id) {
    static const IdIndex<std::string_view> index(kCarePlants, [](std::string_view plant) { return plant; });
    return index.find(id) != nullptr;
}

bool needsCare(std::string_view id) { return id == "aquarium" || isCarePlant(id); }

int careState(const Placed& piece, int64_t now) {
    if (!needsCare(piece.id) || piece.time1 == 0) return 0;
    if (dead(piece)) return 2;
    return now >= piece.time1 ? 1 : 0;
}

void tickCare(Game& game, int64_t now, int tz, bool rain) {
    now = clampTime(now);
    // hour is the start of the current hour and becomes the mark for pieces seen for the first
    // time.
    const int64_t hour = floorDiv(now, kHour) * kHour;
    for (auto& [room, pieces] : game.house) {
        const RoomDef* def = findRoom(room);
        // A room unknown to findRoom gets no rain.
        const bool outdoorRain = rain && def && def->outdoor;
        for (Placed& p : pieces)
            if (needsCare(p.id)) tickCarePiece(p, now, hour, outdoorRain, tz, game.seed);
    }
}

int feedFish(Game& game, Placed& aquarium, int64_t now) {
    if (aquarium.id != "aquarium") return 1;
    if (dead(aquarium)) return 3;
    // The dead check comes before the hunger check, so a dead aquarium reports 3 even when it was
    // fed recently.
    if (aquarium.time1 > now + kCareEarly) return 1;
    if (countOf(game.inv, "fish_food") < 1) return 2;
    takeItem(game.inv, "fish_food");
    aquarium.time1 = now + kCareDue;
    return 0;
}

bool hasCan(const Game& game) { return countOf(game.inv, "watering_can") >= 1; }

int waterPlant(Game& game, Placed& plant, int64_t now) {
    if (!isCarePlant(plant.id)) return 5;
    if (!hasCan(game)) return 1;
    if (dead(plant)) return 4;
    // The can is only emptied once every other check has passed, so a failed watering costs
    // nothing.
    if (plant.time1 > now + kCareEarly) return 3;
    if (game.canWater <= 0) return 2;
    game.canWater -= 1;
    plant.time1 = now + kCareDue;
    return 0;
}

bool fillCan(Game& game) {
    if (!hasCan(game)) return false;
    // Refills to full whatever is left in the can.
    game.canWater = kCanFull;
    return true;
}

bool restockAquarium(Game& game, Placed& aquarium, int64_t now) {
    if (aquarium.id != "aquarium" || !dead(aquarium) || game.coins < kRestockCoins) return false;
    game.coins -= kRestockCoins;
    aquarium.random = 0;
    aquarium.time1 = now + kCareDue;
    // Resetting the hour mark stops the next tick from replaying the hours spent dead.
    aquarium.time2 = floorDiv(now, kHour) * kHour;
    return true;
}

}  // namespace core
