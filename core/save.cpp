// The game save text: the record written key by key in a fixed order, and a
// tolerant reader that takes what it knows and clamps what indexes tables.
#include "core/save.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <unordered_map>

#include "core/clothes.h"
#include "core/family.h"
#include "core/house.h"
#include "core/pieces.h"
#include "core/save_text.h"

namespace core {

namespace {


// Flags are written as "1" or "0". Some readers compare the text with "1" directly (flip, bought,
// done), so the exact spelling matters.
const char* bit(bool b) { return b ? "1" : "0"; }

// A workout time at or below this means none (the default is -1e9).
constexpr double kNoWorkout = -1e8;

// ---- writing ------------------------------------------------------------

std::string graveText(const Grave& g) {
    // Fields are name|born|died|cause|stageReached|form|score|mistakes|look. readGrave reads them
    // back at the same indices.
    std::string s = g.name;
    for (int64_t v : {g.born, g.died, int64_t{g.cause}, int64_t{g.stageReached}, int64_t{g.form}, int64_t{g.score},
                      int64_t{g.mistakes}}) {
        s += '|';
        s += intText(v);
    }
    s += '|';
    s += lookText(g.look);
    return s;
}

// This one test decides whether placedText writes the six extra fields. readPlaced applies it
// again, so a piece read back is reset exactly as the writer would have left it.
bool hasExtra(const Placed& p) {
    return !p.text.empty() || p.goal > 0.0 || p.progress > 0.0 || p.random > 0.0 || p.time1 != 0 || p.time2 != 0 ||
           !p.name.empty() || p.level > 0;
}

// Fields are positional: id|x|y|flip|state, then text|progress|goal|time1|time2|random when any
// extra is set, then name, then level. Trailing groups that are unset are cut off. For example, a
// piece with level 3 and no name gets an empty name field, so it still has 13 fields and the
// reader finds the level at index 12.
std::string placedText(const Placed& p) {
    std::string s = p.id;
    s += '|';
    s += intText(p.x);
    s += '|';
    s += intText(p.y);
    s += '|';
    s += bit(p.flip);
    s += '|';
    s += intText(p.state);
    if (!hasExtra(p)) return s;
    s += '|';
    s += p.text;
    s += '|';
    s += num(p.progress);
    s += '|';
    s += num(p.goal);
    s += '|';
    s += intText(p.time1);
    s += '|';
    s += intText(p.time2);
    s += '|';
    s += num(p.random);
    // With neither a name nor a level, the line ends at 11 fields.
    if (p.name.empty() && p.level <= 0) return s;
    s += '|';
    s += p.name;
    if (p.level <= 0) return s;
    s += '|';
    s += intText(p.level);
    return s;
}

// Separators go only between values, so an empty vector gives an empty string and one value gives
// no separator.
std::string joined(const std::vector<int>& xs, char sep) {
    std::string s;
    for (size_t i = 0; i < xs.size(); ++i) {
        if (i) s += sep;
        s += intText(xs[i]);
    }
    return s;
}

// Rooms with no positions get no line. readPositions erases a room left empty, so both sides
// agree.
void putPositions(std::string& out, std::string_view prefix, const RoomXs& map) {
    for (const auto& [room, xs] : map)
        if (!xs.empty()) put(out, prefix, room, joined(xs, ','));
}

// A piece keeps as many stored names and levels as the player owns of it.
size_t keptCount(const Game& game, const std::string& id, size_t stored) {
    // Ownership is clamped into [0, stored]. For example, 5 stored names with 2 owned keeps 2, and
    // 0 or a negative count keeps none.
    return static_cast<size_t>(std::clamp<int64_t>(int64_t{ownedDecor(game, id)}, 0, static_cast<int64_t>(stored)));
}

// Names are kept from the front in stored order. An id whose kept list is empty gets no line.
void writeStoredNames(std::string& out, const Game& game) {
    for (const auto& [id, names] : game.pname) {
        const size_t n = keptCount(game, id, names.size());
        std::string s;
        for (size_t i = 0; i < n; ++i) {
            if (i) s += '|';
            s += names[i];
        }
        if (!s.empty()) put(out, "pname.", id, s);
    }
}

// Levels are sorted on a copy, so the game is not changed, and the highest k are kept. For
// example, {7,2,5} with 2 owned writes "5|7".
void writeStoredLevels(std::string& out, const Game& game) {
    for (const auto& [id, levels] : game.plevel) {
        std::vector<int> sorted = levels;
        std::sort(sorted.begin(), sorted.end());
        const size_t k = keptCount(game, id, sorted.size());
        if (k == 0) continue;
        put(out, "plevel.", id, joined(std::vector<int>(sorted.end() - static_cast<long>(k), sorted.end()), '|'));
    }
}

// Living-room pieces use the bare "room" key and other rooms use "room.<name>". The "house" line
// then lists every room in map order, so rooms with no pieces still come back.
void writeHouse(std::string& out, const Game& game) {
    std::string rooms;
    bool first = true;
    for (const auto& [room, pieces] : game.house) {
        if (!first) rooms += ',';
        first = false;
        rooms += room;
        for (const Placed& p : pieces) {
            if (room == "living") put(out, "room", placedText(p));
            else put(out, "room.", room, placedText(p));
        }
    }
    put(out, "house", rooms);
}

// There are eight fields, the count readLot requires, with the item first.
std::string lotText(const AuctionLot& l) {
    return l.item + '|' + intText(l.type) + '|' + intText(l.count) + '|' + intText(l.start) + '|' + intText(l.end) +
           '|' + intText(l.startPrice) + '|' + intText(l.finalPrice) + '|' + uintText(l.seed);
}

// There are eight fields with the item second, matching readBid's check that field 1 is not empty.
std::string bidText(const AuctionBid& b) {
    return intText(b.lot) + '|' + b.item + '|' + intText(b.type) + '|' + intText(b.count) + '|' + intText(b.end) +
           '|' + intText(b.lotFinal) + '|' + intText(b.amount) + '|' + bit(b.bought);
}

// There are five fields: kind|item|count|reward|done.
std::string questText(const Quest& q) {
    return intText(static_cast<int>(q.kind)) + '|' + q.item + '|' + intText(q.count) + '|' + intText(q.reward) + '|' +
           bit(q.done);
}

// Six fields come before the look. readPartner needs at least 10 fields, so the look text must
// supply four or more.
std::string partnerText(const Partner& p) {
    return p.name + '|' + intText(p.dates) + '|' + intText(p.lastDate) + '|' + intText(p.movedIn) + '|' +
           intText(p.x) + '|' + p.text + '|' + lookText(p.look);
}

// Five fields come before the look, and readNest needs at least 9 fields in all.
std::string nestText(const NestEgg& n) {
    return intText(n.laid) + '|' + intText(static_cast<int>(n.trait)) + '|' + intText(n.x) + '|' + n.room + '|' +
           n.parents + '|' + lookText(n.look);
}

// Each key written here has a matching reader in fixedKeys, except pet.stage, which decodeGame
// handles itself. Wear has its own prefix reader.
void writePet(std::string& out, const Pet& p) {
    put(out, "pet.name", p.name);
    put(out, "pet.stage", intText(static_cast<int>(p.stage)));
    put(out, "pet.form", intText(p.form));
    put(out, "pet.look", lookText(p.look));
    put(out, "pet.trait", intText(static_cast<int>(p.trait)));
    put(out, "pet.favorite", p.favorite);
    put(out, "pet.toiletUses", intText(p.toiletUses));
    for (int slot = 0; slot < kWearSlots; ++slot)
        if (!p.wear[slot].empty()) put(out, "pet.wear.", slotId(slot), p.wear[slot]);
    put(out, "pet.laid", intText(p.laid));
    put(out, "pet.born", intText(p.born));
    put(out, "pet.lastTick", intText(p.lastTick));
    put(out, "pet.ageSec", num(p.ageSec));
    put(out, "pet.satiety", num(p.satiety));
    put(out, "pet.fun", num(p.fun));
    put(out, "pet.love", num(p.love));
    put(out, "pet.energy", num(p.energy));
    put(out, "pet.hygiene", num(p.hygiene));
    put(out, "pet.health", num(p.health));
    put(out, "pet.weight", num(p.weight));
    put(out, "pet.poops", intText(p.poops));
    put(out, "pet.poopIn", num(p.poopIn));
    put(out, "pet.sick", bit(p.sick));
    put(out, "pet.dosesNeeded", intText(p.dosesNeeded));
    put(out, "pet.sickSec", num(p.sickSec));
    put(out, "pet.asleep", bit(p.asleep));
    put(out, "pet.napping", bit(p.napping));
    put(out, "pet.napGoal", num(p.napGoal));
    put(out, "pet.awakeUntil", intText(p.awakeUntil));
    put(out, "pet.lightOn", bit(p.lightOn));
    put(out, "pet.lightOnSleepSec", num(p.lightOnSleepSec));
    put(out, "pet.lightMistakeTonight", bit(p.lightMistakeTonight));
    put(out, "pet.zeroSatietySec", num(p.zeroSatietySec));
    put(out, "pet.zeroFunSec", num(p.zeroFunSec));
    put(out, "pet.zeroLoveSec", num(p.zeroLoveSec));
    put(out, "pet.mistakeSatiety", bit(p.mistakeSatiety));
    put(out, "pet.mistakeFun", bit(p.mistakeFun));
    put(out, "pet.mistakeLove", bit(p.mistakeLove));
    put(out, "pet.mistakes", intText(p.mistakes));
    put(out, "pet.youthMistakes", intText(p.youthMistakes));
    put(out, "pet.snackLoad", num(p.snackLoad));
    put(out, "pet.lastCuddle", num(p.lastCuddle));
    put(out, "pet.hydration", num(p.hydration));
    put(out, "pet.zeroThirstSec", num(p.zeroThirstSec));
    put(out, "pet.mistakeThirst", bit(p.mistakeThirst));
    put(out, "pet.crying", bit(p.crying));
    put(out, "pet.cryIn", num(p.cryIn));
    put(out, "pet.crySec", num(p.crySec));
    put(out, "pet.lastRoomPlay", num(p.lastRoomPlay));
    // A lastWorkout at or below kNoWorkout means none and is not written. readWorkout folds such
    // values back to the default.
    if (p.lastWorkout > kNoWorkout) put(out, "pet.lastWorkout", num(p.lastWorkout));
    if (p.graceUntil != 0) put(out, "pet.graceUntil", intText(p.graceUntil));
    if (p.clockSkew != 0) put(out, "pet.clockSkew", intText(p.clockSkew));
    // Buffs are written as all kBuffCount values separated by commas, and only when at least one
    // is non-zero.
    if (std::any_of(std::begin(p.buff), std::end(p.buff), [](int64_t b) { return b != 0; })) {
        std::string s;
        for (int i = 0; i < kBuffCount; ++i) {
            if (i) s += ',';
            s += intText(p.buff[i]);
        }
        put(out, "pet.buff", s);
    }
    if (p.garlicUntil != 0) put(out, "pet.garlicUntil", intText(p.garlicUntil));
    // sitterUntil is written even when it is 0, unlike graceUntil and garlicUntil above.
    put(out, "pet.sitterUntil", intText(p.sitterUntil));
    put(out, "pet.lifespanDays", num(p.lifespanDays));
    put(out, "pet.score", num(p.score));
    put(out, "pet.died", intText(p.died));
    put(out, "pet.cause", intText(p.cause));
    // The reader forces the increment odd again, so an even value in the text still gives a valid
    // stream.
    put(out, "pet.rngState", uintText(p.rngState));
    put(out, "pet.rngInc", uintText(p.rngInc));
}

// ---- reading ------------------------------------------------------------

// The stage as saved is checked against the pet's age and death fields once
// the whole pet is read: only a saved death with its time is a death, and a
// stage out of the table or contradicting the age is the living stage the
// age gives (an egg only while it has never hatched).
bool stageInTable(int64_t raw) { return raw >= 0 && raw <= static_cast<int>(Stage::Dead); }

// A pet is an egg only when it was laid, has no birth time and has no age. Otherwise the stage
// comes from the age in days. For example, ageSec 172800 is passed as 2.0.
Stage stageByAge(const Pet& p) {
    if (p.laid != 0 && p.born == 0 && p.ageSec <= 0) return Stage::Egg;
    return stageForAge(p.ageSec / 86400.0);
}

// Empty when the saved stage agrees with the other fields.
std::string stageConflict(const Pet& p, int64_t raw) {
    // The range test comes first, so settleStage casts only values inside the enum. Dead needs a
    // time of death. Egg contradicts a birth time or a positive age. Other in-table stages pass as
    // saved.
    if (!stageInTable(raw)) return "is out of range";
    if (raw == static_cast<int>(Stage::Dead) && p.died == 0) return "has no time of death";
    if (raw == static_cast<int>(Stage::Egg) && (p.born != 0 || p.ageSec > 0)) return "is an egg that has hatched";
    return {};
}

// notes may be null, in which case the correction is silent. A note reads like "pet.stage 99 is
// out of range - read as" followed by the stage number the age gives.
void settleStage(Pet& pet, int64_t raw, std::vector<std::string>* notes) {
    const std::string conflict = stageConflict(pet, raw);
    if (conflict.empty()) {
        pet.stage = static_cast<Stage>(raw);
        return;
    }
    pet.stage = stageByAge(pet);
    if (notes)
        notes->push_back("pet.stage " + std::to_string(raw) + " " + conflict + " - read as " +
                         std::to_string(static_cast<int>(pet.stage)));
}

// Rooms come from the catalogue; any other name (one holding "," would come
// back as two rooms) is not a room of this game.
bool knownRoom(std::string_view id) { return findRoom(id) != nullptr; }

// nonNeg clamps to [0, INT_MAX], nonNegLong raises negatives to 0, itemCount clamps to [0,
// kItemCap], and atLeastOne clamps to [1, INT_MAX].
int nonNeg(std::string_view v) { return toIntIn(v, 0, INT_MAX); }
int64_t nonNegLong(std::string_view v) { return std::max<int64_t>(toLong(v), 0); }
int itemCount(std::string_view v) { return toIntIn(v, 0, kItemCap); }
int atLeastOne(std::string_view v) { return toIntIn(v, 1, INT_MAX); }

// Unreadable text leaves the field as it was, so a bad number keeps the default rather than
// becoming 0.
void readDoubleInto(std::string_view v, double* field) {
    double d = 0.0;
    if (readDouble(v, &d)) *field = d;
}

// The caller has already checked for at least 7 fields. The mistakes count is optional at index 7.
// A look is read only when at least 12 fields exist; otherwise gender -1 marks the look as not
// read.
Grave readGrave(const std::vector<std::string_view>& f) {
    Grave g;
    g.name = std::string(f[0]);
    g.born = toLong(f[1]);
    g.died = toLong(f[2]);
    g.cause = toIntIn(f[3], 0, 7);
    g.stageReached = toIntIn(f[4], 1, 5);
    g.form = toIntIn(f[5], 0, 2);
    g.score = toInt(f[6]);
    g.mistakes = f.size() >= 8 ? toInt(f[7]) : 0;
    if (f.size() >= 12) {
        g.look = lookFrom(f, 8);
    } else {
        g.look = Look{};
        g.look.gender = -1;
    }
    return g;
}

// Lines with fewer than 7 fields are dropped whole.
void readGraveLine(std::vector<Grave>& list, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() >= 7) list.push_back(readGrave(f));
}

// A piece needs id, x and y, plus a room the catalogue knows. The six extras are taken only when
// all 11 fields are present. The level is clamped to 0..24, the same range readStoredLevels uses.
void readPlaced(Game& g, std::string_view room, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 3 || !knownRoom(room)) return;
    Placed p;
    p.id = std::string(f[0]);
    p.x = toInt(f[1]);
    p.y = toInt(f[2]);
    p.flip = f.size() >= 4 && f[3] == "1";
    if (f.size() >= 5) p.state = toInt(f[4]);
    if (f.size() >= 11) {
        p.text = std::string(f[5]);
        readDoubleInto(f[6], &p.progress);
        readDoubleInto(f[7], &p.goal);
        p.time1 = toLong(f[8]);
        p.time2 = toLong(f[9]);
        readDoubleInto(f[10], &p.random);
    }
    if (f.size() >= 12) p.name = cleanName(std::string(f[11]));
    if (f.size() >= 13) p.level = toIntIn(f[12], 0, 24);
    // Extra fields that the writer would leave out read as it would write them.
    if (!hasExtra(p))
        p = Placed{.id = p.id, .x = p.x, .y = p.y, .flip = p.flip, .state = p.state, .text = {}, .name = {}};
    // Pieces are appended in line order, so each room keeps the order in which the writer listed
    // them.
    g.house[std::string(room)].push_back(std::move(p));
}

// Each entry is name or name#n. The name part is cleaned and skipped if cleaning leaves it empty.
// Any suffix is re-rendered through toInt and intText.
void readStoredNames(Game& g, std::string_view id, std::string_view v) {
    std::vector<std::string>& list = g.pname[std::string(id)];
    for (std::string_view piece : split(v, '|')) {
        const size_t hash = piece.find('#');
        std::string name = cleanName(std::string(piece.substr(0, hash)));
        if (name.empty()) continue;
        if (hash != std::string_view::npos) name += '#' + intText(toInt(piece.substr(hash + 1)));
        list.push_back(std::move(name));
    }
}

// Levels for "rabbit" may be 0; all other ids start at 1, and all cap at 24. Sorting here lets
// trimStored drop the lowest levels by cutting from the front.
void readStoredLevels(Game& g, std::string_view id, std::string_view v) {
    const int lo = id == "rabbit" ? 0 : 1;
    std::vector<int>& list = g.plevel[std::string(id)];
    for (std::string_view piece : split(v, '|'))
        if (!piece.empty()) list.push_back(toIntIn(piece, lo, 24));
    std::sort(list.begin(), list.end());
}

// Every line for the same room appends to one list until the limit, and extra values are dropped.
// For example, barnDirt keeps 6 per room and petPoop keeps 3. Each x is clamped to 0..320.
void readPositions(RoomXs& map, std::string_view room, std::string_view v, size_t limit) {
    std::vector<int>& xs = map[std::string(room)];
    for (std::string_view piece : split(v, ',')) {
        if (xs.size() >= limit) break;
        if (!piece.empty()) xs.push_back(toIntIn(piece, 0, 320));
    }
    if (xs.empty()) map.erase(std::string(room));  // the writer leaves empty rooms out
}

// The mine level is clamped to 0..14. The day is optional and keeps its default when absent.
void readMine(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    g.mine = toIntIn(f[0], 0, 14);
    if (f.size() >= 2) g.mineDay = toLong(f[1]);
}

// At most three wishes are kept. A line with fewer than two fields still adds an empty wish, so
// the number of wish lines is kept.
void readMoleWish(Game& g, std::string_view v) {
    if (g.moleWish.size() >= 3) return;
    const auto f = split(v, '|');
    MoleWish w;
    if (f.size() >= 2) {
        w.item = std::string(f[0]);
        w.count = toIntIn(f[1], 0, kItemCap);
    }
    g.moleWish.push_back(std::move(w));
}

// Anything other than exactly three comma-separated values is ignored whole.
void readRatNews(Game& g, std::string_view v) {
    const auto f = split(v, ',');
    if (f.size() != 3) return;
    for (int i = 0; i < 3; ++i) g.ratNews[i] = nonNeg(f[i]);
}

// An empty item or fewer than 8 fields drops the lot. Count and start price are at least 1, and
// the seed is read as 32 bits.
void readLot(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 8 || f[0].empty()) return;
    AuctionLot l;
    l.item = std::string(f[0]);
    l.type = toIntIn(f[1], 0, 2);
    l.count = toIntIn(f[2], 1, kItemCap);
    l.start = toLong(f[3]);
    l.end = toLong(f[4]);
    l.startPrice = atLeastOne(f[5]);
    l.finalPrice = nonNeg(f[6]);
    l.seed = toU32(f[7]);
    g.auctionLot.push_back(std::move(l));
}

// Bids are appended like lots. The lot link in field 0 is not checked against the lots read.
void readBid(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 8 || f[1].empty()) return;
    AuctionBid b;
    b.lot = toLong(f[0]);
    b.item = std::string(f[1]);
    b.type = toIntIn(f[2], 0, 2);
    b.count = toIntIn(f[3], 1, kItemCap);
    b.end = toLong(f[4]);
    b.lotFinal = nonNeg(f[5]);
    b.amount = nonNeg(f[6]);
    b.bought = f[7] == "1";
    g.auctionBid.push_back(std::move(b));
}

// Both count lists are required fields, even when empty.
void readParcel(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 4) return;
    Parcel p;
    p.arriveAt = toLong(f[0]);
    p.x = toInt(f[1]);
    readCountList(f[2], &p.items);
    readCountList(f[3], &p.decor);
    g.parcel.push_back(std::move(p));
}

// The room name is taken as written; only the item must be non-empty.
void readDrop(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 4 || f[1].empty()) return;
    g.drop[std::string(f[0])].push_back(Drop{std::string(f[1]), toInt(f[2]), toInt(f[3])});
}

// Each line adds one x to its room's list, in line order.
void readPuddle(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 2 || f[0].empty()) return;
    g.puddle[std::string(f[0])].push_back(toInt(f[1]));
}

void readGoldChest(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 3) return;
    // A negative chest count reads as 0, which also clears the place below.
    g.goldchest = nonNeg(f[0]);
    // The place is written only with a chest: without one it reads as none.
    g.goldchestX = g.goldchest > 0 ? toInt(f[1]) : 0;
    g.goldchestY = g.goldchest > 0 ? toInt(f[2]) : 0;
}

// The kind is clamped into 0..2 before the enum cast, so it always names a declared kind.
void readQuest(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 5 || f[1].empty()) return;
    Quest q;
    q.kind = static_cast<QuestKind>(toIntIn(f[0], 0, 2));
    q.item = std::string(f[1]);
    q.count = toIntIn(f[2], 1, kItemCap);
    q.reward = nonNeg(f[3]);
    q.done = f[4] == "1";
    g.quest.push_back(std::move(q));
}

// present is set only once a full line is seen. Any later partner line overwrites the same record,
// so the last one counts.
void readPartner(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 10) return;
    Partner& p = g.partner;
    p.present = true;
    p.name = std::string(f[0]);
    p.dates = toInt(f[1]);
    p.lastDate = toLong(f[2]);
    p.movedIn = toLong(f[3]);
    p.x = toInt(f[4]);
    p.text = std::string(f[5]);
    p.look = lookFrom(f, 6);
}

// As with the partner, present marks a complete line, and a later nest line replaces the earlier
// one.
void readNest(Game& g, std::string_view v) {
    const auto f = split(v, '|');
    if (f.size() < 9) return;
    NestEgg& n = g.nest;
    n.present = true;
    n.laid = toLong(f[0]);
    n.trait = static_cast<Trait>(toIntIn(f[1], 0, 7));
    n.x = toInt(f[2]);
    n.room = std::string(f[3]);
    n.parents = std::string(f[4]);
    n.look = lookFrom(f, 5);
}

// Written only when set; anything the writer leaves out reads as "never".
void readWorkout(Pet& p, std::string_view v) {
    readDoubleInto(v, &p.lastWorkout);
    // This also catches a value that was already at or below the marker, so every "none" ends as
    // the exact default.
    if (p.lastWorkout <= kNoWorkout) p.lastWorkout = Pet{}.lastWorkout;
}

// Values past kBuffCount are ignored. Missing values leave their slots as they were.
void readBuff(Pet& p, std::string_view v) {
    const auto f = split(v, ',');
    for (size_t i = 0; i < f.size() && i < static_cast<size_t>(kBuffCount); ++i) p.buff[i] = toLong(f[i]);
}

// Slot names that match no slotId are ignored.
void readWear(Pet& p, std::string_view slot, std::string_view v) {
    for (int s = 0; s < kWearSlots; ++s)
        if (slot == slotId(s)) p.wear[s] = std::string(v);
}

// The whole-number fields that are written only when set and read back
// clamped to their range: a count is set above zero; a time or a day number
// whenever it is not 0, and it may lie before 1970 (a house that followed a
// clock set that far back). One row serves the writer and the reader.
struct CountField {
    // Each row sets exactly one of small or wide, and the other is null. A min below 0 marks a
    // time or day, which is written when it is non-zero. A min of 0 marks a count, which is
    // written only when positive.
    std::string_view key;
    int Game::*small;
    int64_t Game::*wide;
    int64_t max;
    int64_t min = 0;
};

constexpr int64_t kAnyTime = INT64_MIN;

// A row's max clamps on reading. For example, a saved rats value of 9 reads as 3, and mole.fed is
// capped at 7.
constexpr CountField kCountFields[] = {
    {"generation", &Game::generation, nullptr, INT_MAX},
    {"tailorXp", &Game::tailorXp, nullptr, INT_MAX},
    {"carpentryXp", &Game::carpentryXp, nullptr, INT_MAX},
    {"merchantXp", &Game::merchantXp, nullptr, INT_MAX},
    {"auctionXp", &Game::auctionXp, nullptr, INT_MAX},
    {"foxTaken", &Game::foxTaken, nullptr, INT_MAX},
    {"beaverTaken", &Game::beaverTaken, nullptr, INT_MAX},
    {"rats", &Game::rats, nullptr, 3},
    {"ratsCaged", &Game::ratsCaged, nullptr, INT_MAX},
    {"mole.fed", &Game::moleFed, nullptr, 7},
    {"canWater", &Game::canWater, nullptr, 10},
    {"ratAt", nullptr, &Game::ratAt, INT64_MAX, kAnyTime},
    {"dirtAt", nullptr, &Game::dirtAt, INT64_MAX, kAnyTime},
    {"gameBonusDay", nullptr, &Game::gameBonusDay, INT64_MAX, kAnyTime},
    {"singleUntil", nullptr, &Game::singleUntil, INT64_MAX, kAnyTime},
    {"mine.work", nullptr, &Game::mineWork, INT64_MAX, kAnyTime},
    {"mole.day", nullptr, &Game::moleDay, INT64_MAX, kAnyTime},
    {"petCareAt", nullptr, &Game::petCareAt, INT64_MAX, kAnyTime},
    {"petTickAt", nullptr, &Game::petTickAt, INT64_MAX, kAnyTime},
    {"spoiledSince", nullptr, &Game::spoiledSince, INT64_MAX, kAnyTime},
    {"pantryAt", nullptr, &Game::pantryAt, INT64_MAX, kAnyTime},
};

// Writes the count fields named, in the order given: the written order is
// part of the format, so each count goes where the text wants it.
void putCounts(std::string& out, const Game& g, std::initializer_list<std::string_view> keys) {
    // A key that is not in the table writes nothing. For example, ratAt = -5 is written because
    // times may be negative, while rats = 0 is left out.
    for (std::string_view key : keys)
        for (const CountField& f : kCountFields) {
            if (f.key != key) continue;
            const int64_t v = f.small ? g.*f.small : g.*f.wide;
            if (f.min < 0 ? v != 0 : v > 0) put(out, f.key, intText(v));
        }
}

// Returns false for keys that are not count fields, so readLine goes on to the prefix table.
bool readCount(Game& g, std::string_view key, std::string_view v) {
    for (const CountField& f : kCountFields) {
        if (f.key != key) continue;
        const int64_t n = std::clamp<int64_t>(toLong(v), f.min, f.max);
        if (f.small)
            g.*f.small = static_cast<int>(n);
        else
            g.*f.wide = n;
        return true;
    }
    return false;
}

using Reader = void (*)(Game&, std::string_view);

// The body becomes a captureless lambda, which converts to Reader. A comma in the body must sit
// inside parentheses, or the macro would split it into extra arguments.
#define KT_FIELD(key, body) {key, [](Game& g, std::string_view v) { body; }}

const std::unordered_map<std::string_view, Reader>& fixedKeys() {
    // The map is built once on first use, and its string_view keys point at string literals. The
    // "house" reader uses try_emplace, so rooms already filled by earlier room lines keep their
    // pieces. Duplicate scalar keys overwrite, so the last line wins.
    static const std::unordered_map<std::string_view, Reader> keys = {
        KT_FIELD("saveVersion", g.saveVersion = toInt(v)),
        KT_FIELD("coins", g.coins = toIntIn(v, 0, kCoinCap)),
        KT_FIELD("petsRaised", g.petsRaised = nonNeg(v)),
        KT_FIELD("grave", readGraveLine(g.grave, v)),
        KT_FIELD("family", readGraveLine(g.family, v)),
        KT_FIELD("room", readPlaced(g, "living", v)),
        KT_FIELD("house",
                 for (std::string_view id : split(v, ','))
                     if (knownRoom(id)) g.house.try_emplace(std::string(id))),
        KT_FIELD("here", g.here = std::string(v)),
        KT_FIELD("petRoom", g.petRoom = std::string(v)),
        KT_FIELD("gardenXp", g.gardenXp = nonNeg(v)),
        KT_FIELD("cookXp", g.cookXp = nonNeg(v)),
        KT_FIELD("mine", readMine(g, v)),
        KT_FIELD("mole.wish", readMoleWish(g, v)),
        KT_FIELD("ratNews", readRatNews(g, v)),
        KT_FIELD("auctionLot", readLot(g, v)),
        KT_FIELD("auctionBid", readBid(g, v)),
        KT_FIELD("parcel", readParcel(g, v)),
        KT_FIELD("drop", readDrop(g, v)),
        KT_FIELD("quest.day", g.questDay = toLong(v)),
        KT_FIELD("quest.at", g.questAt = toLong(v)),
        KT_FIELD("puddle", readPuddle(g, v)),
        KT_FIELD("goldchest", readGoldChest(g, v)),
        KT_FIELD("quest", readQuest(g, v)),
        KT_FIELD("seed", g.seed = toU64(v)),
        KT_FIELD("chest.day", g.chest.day = toLong(v)),
        KT_FIELD("chest.at", g.chest.at = toLong(v)),
        KT_FIELD("chest.x", g.chest.x = toInt(v)),
        KT_FIELD("chest.y", g.chest.y = toInt(v)),
        KT_FIELD("partner", readPartner(g, v)),
        KT_FIELD("nest", readNest(g, v)),
        KT_FIELD("hasPet", g.hasPet = toBool(v)),
        // The pet block.
        KT_FIELD("pet.name", g.pet.name = std::string(v)),
        KT_FIELD("pet.form", g.pet.form = toIntIn(v, 0, 2)),
        KT_FIELD("pet.look",
                 const auto f = split(v, '|');
                 if (f.size() >= 4) g.pet.look = lookFrom(f, 0)),
        KT_FIELD("pet.trait", g.pet.trait = static_cast<Trait>(toIntIn(v, 0, 7))),
        KT_FIELD("pet.favorite", g.pet.favorite = std::string(v)),
        KT_FIELD("pet.toiletUses", g.pet.toiletUses = nonNeg(v)),
        KT_FIELD("pet.laid", g.pet.laid = toLong(v)),
        KT_FIELD("pet.born", g.pet.born = toLong(v)),
        KT_FIELD("pet.lastTick", g.pet.lastTick = toLong(v)),
        KT_FIELD("pet.ageSec", readDoubleInto(v, &g.pet.ageSec)),
        KT_FIELD("pet.satiety", readDoubleInto(v, &g.pet.satiety)),
        KT_FIELD("pet.fun", readDoubleInto(v, &g.pet.fun)),
        KT_FIELD("pet.love", readDoubleInto(v, &g.pet.love)),
        KT_FIELD("pet.energy", readDoubleInto(v, &g.pet.energy)),
        KT_FIELD("pet.hygiene", readDoubleInto(v, &g.pet.hygiene)),
        KT_FIELD("pet.health", readDoubleInto(v, &g.pet.health)),
        KT_FIELD("pet.weight", readDoubleInto(v, &g.pet.weight)),
        KT_FIELD("pet.poops", g.pet.poops = toIntIn(v, 0, 4)),
        KT_FIELD("pet.poopIn", readDoubleInto(v, &g.pet.poopIn)),
        KT_FIELD("pet.sick", g.pet.sick = toBool(v)),
        KT_FIELD("pet.dosesNeeded", g.pet.dosesNeeded = toIntIn(v, 0, 2)),
        KT_FIELD("pet.sickSec", readDoubleInto(v, &g.pet.sickSec)),
        KT_FIELD("pet.asleep", g.pet.asleep = toBool(v)),
        KT_FIELD("pet.napping", g.pet.napping = toBool(v)),
        KT_FIELD("pet.napGoal", readDoubleInto(v, &g.pet.napGoal)),
        KT_FIELD("pet.awakeUntil", g.pet.awakeUntil = toLong(v)),
        KT_FIELD("pet.lightOn", g.pet.lightOn = toBool(v)),
        KT_FIELD("pet.lightOnSleepSec", readDoubleInto(v, &g.pet.lightOnSleepSec)),
        KT_FIELD("pet.lightMistakeTonight", g.pet.lightMistakeTonight = toBool(v)),
        KT_FIELD("pet.zeroSatietySec", readDoubleInto(v, &g.pet.zeroSatietySec)),
        KT_FIELD("pet.zeroFunSec", readDoubleInto(v, &g.pet.zeroFunSec)),
        KT_FIELD("pet.zeroLoveSec", readDoubleInto(v, &g.pet.zeroLoveSec)),
        KT_FIELD("pet.mistakeSatiety", g.pet.mistakeSatiety = toBool(v)),
        KT_FIELD("pet.mistakeFun", g.pet.mistakeFun = toBool(v)),
        KT_FIELD("pet.mistakeLove", g.pet.mistakeLove = toBool(v)),
        KT_FIELD("pet.mistakes", g.pet.mistakes = nonNeg(v)),
        KT_FIELD("pet.youthMistakes", g.pet.youthMistakes = nonNeg(v)),
        KT_FIELD("pet.snackLoad", readDoubleInto(v, &g.pet.snackLoad)),
        KT_FIELD("pet.lastCuddle", readDoubleInto(v, &g.pet.lastCuddle)),
        KT_FIELD("pet.hydration", readDoubleInto(v, &g.pet.hydration)),
        KT_FIELD("pet.zeroThirstSec", readDoubleInto(v, &g.pet.zeroThirstSec)),
        KT_FIELD("pet.mistakeThirst", g.pet.mistakeThirst = toBool(v)),
        KT_FIELD("pet.crying", g.pet.crying = toBool(v)),
        KT_FIELD("pet.cryIn", readDoubleInto(v, &g.pet.cryIn)),
        KT_FIELD("pet.crySec", readDoubleInto(v, &g.pet.crySec)),
        KT_FIELD("pet.lastRoomPlay", readDoubleInto(v, &g.pet.lastRoomPlay)),
        KT_FIELD("pet.lastWorkout", readWorkout(g.pet, v)),
        KT_FIELD("pet.graceUntil", g.pet.graceUntil = toLong(v)),
        KT_FIELD("pet.clockSkew", g.pet.clockSkew = nonNegLong(v)),
        KT_FIELD("pet.buff", readBuff(g.pet, v)),
        KT_FIELD("pet.garlicUntil", g.pet.garlicUntil = toLong(v)),
        KT_FIELD("pet.sitterUntil", g.pet.sitterUntil = toLong(v)),
        KT_FIELD("pet.lifespanDays", readDoubleInto(v, &g.pet.lifespanDays)),
        KT_FIELD("pet.score", readDoubleInto(v, &g.pet.score)),
        KT_FIELD("pet.died", g.pet.died = toLong(v)),
        KT_FIELD("pet.cause", g.pet.cause = toIntIn(v, 0, 7)),
        KT_FIELD("pet.rngState", g.pet.rngState = toU64(v)),
        KT_FIELD("pet.rngInc", g.pet.rngInc = toU64(v) | 1u),
    };
    return keys;
}

#undef KT_FIELD

using PrefixReader = void (*)(Game&, std::string_view id, std::string_view v);

struct Prefix {
    std::string_view prefix;
    PrefixReader read;
};

// Only positive counts for a named id are stored, and the writer also skips counts of zero or
// less.
void setSpoil(Game& g, std::string_view id, std::string_view v) {
    const int n = toIntIn(v, 0, kItemCap);
    if (n > 0 && !id.empty()) g.spoil[std::string(id)] = n;
}

// The first matching prefix wins, and no prefix here begins another. For placed., album. and
// recipe. the key alone is the record and the value is ignored.
constexpr Prefix kPrefixes[] = {
    {"inv.", [](Game& g, std::string_view id, std::string_view v) { g.inv[std::string(id)] = itemCount(v); }},
    {"best.", [](Game& g, std::string_view id, std::string_view v) { g.best[std::string(id)] = nonNeg(v); }},
    {"played.", [](Game& g, std::string_view id, std::string_view v) { g.played[std::string(id)] = toLong(v); }},
    {"placed.", [](Game& g, std::string_view id, std::string_view) { g.placed.insert(std::string(id)); }},
    {"decor.", [](Game& g, std::string_view id, std::string_view v) { g.decor[std::string(id)] = itemCount(v); }},
    {"wardrobe.",
     [](Game& g, std::string_view id, std::string_view v) { g.wardrobe[std::string(id)] = itemCount(v); }},
    {"pname.", readStoredNames},
    {"plevel.", readStoredLevels},
    {"room.", [](Game& g, std::string_view id, std::string_view v) { readPlaced(g, id, v); }},
    {"ratHole.", [](Game& g, std::string_view id, std::string_view v) { readPositions(g.ratHole, id, v, SIZE_MAX); }},
    {"barnDirt.", [](Game& g, std::string_view id, std::string_view v) { readPositions(g.barnDirt, id, v, 6); }},
    {"ratDrop.", [](Game& g, std::string_view id, std::string_view v) { readPositions(g.ratDrop, id, v, SIZE_MAX); }},
    {"petPoop.", [](Game& g, std::string_view id, std::string_view v) { readPositions(g.petPoop, id, v, 3); }},
    {"spoil.", setSpoil},
    {"album.", [](Game& g, std::string_view id, std::string_view) { g.album.insert(std::string(id)); }},
    {"recipe.", [](Game& g, std::string_view id, std::string_view) { g.recipe.insert(std::string(id)); }},
    {"pet.wear.", [](Game& g, std::string_view id, std::string_view v) { readWear(g.pet, id, v); }},
};

// Lookup order is exact keys, then count fields, then prefixes. A key that matches none, such as
// pet.stage, is ignored here.
void readLine(Game& g, std::string_view key, std::string_view v) {
    const auto& keys = fixedKeys();
    if (const auto it = keys.find(key); it != keys.end()) {
        it->second(g, v);
        return;
    }
    if (readCount(g, key, v)) return;
    for (const Prefix& p : kPrefixes) {
        if (key.starts_with(p.prefix)) {
            p.read(g, key.substr(p.prefix.size()), v);
            return;
        }
    }
}

}  // namespace

// Lines go out in a fixed order. Lists append on reading, and repeated scalar keys overwrite, so a
// decode followed by an encode reproduces this text.
std::string encodeGame(const Game& g) {
    std::string out;
    // The reserve is only a size guess, and the output grows past it if needed.
    out.reserve(4096 + 64 * (g.inv.size() + g.decor.size()));
    put(out, "saveVersion", intText(g.saveVersion));
    put(out, "coins", intText(g.coins));
    put(out, "petsRaised", intText(g.petsRaised));
    for (const auto& [id, n] : g.inv) put(out, "inv.", id, intText(n));
    for (const auto& [id, n] : g.best) put(out, "best.", id, intText(n));
    for (const auto& [id, t] : g.played) put(out, "played.", id, intText(t));
    for (const std::string& id : g.placed) put(out, "placed.", id, "1");
    for (const Grave& gr : g.grave) put(out, "grave", graveText(gr));
    putCounts(out, g, {"generation"});
    for (const Grave& gr : g.family) put(out, "family", graveText(gr));
    for (const auto& [id, n] : g.decor) put(out, "decor.", id, intText(n));
    for (const auto& [id, n] : g.wardrobe) put(out, "wardrobe.", id, intText(n));
    writeStoredNames(out, g);
    writeStoredLevels(out, g);
    writeHouse(out, g);
    put(out, "here", g.here);
    put(out, "petRoom", g.petRoom);
    put(out, "gardenXp", intText(g.gardenXp));
    put(out, "cookXp", intText(g.cookXp));
    putCounts(out, g, {"tailorXp", "carpentryXp", "merchantXp", "auctionXp", "foxTaken", "beaverTaken", "rats",
                       "ratsCaged", "ratAt", "dirtAt", "gameBonusDay", "singleUntil"});
    // The mine line is written only when one of its two parts is set; otherwise the reader's
    // defaults stand.
    if (g.mine > 0 || g.mineDay != 0) put(out, "mine", intText(g.mine) + '|' + intText(g.mineDay));
    putCounts(out, g, {"mine.work", "mole.day", "mole.fed"});
    for (const MoleWish& w : g.moleWish) put(out, "mole.wish", w.item + '|' + intText(w.count));
    // The rat news line is written only when a value is positive. The reader needs all three
    // values.
    if (g.ratNews[0] > 0 || g.ratNews[1] > 0 || g.ratNews[2] > 0)
        put(out, "ratNews", joined({g.ratNews[0], g.ratNews[1], g.ratNews[2]}, ','));
    putPositions(out, "ratHole.", g.ratHole);
    putPositions(out, "barnDirt.", g.barnDirt);
    putPositions(out, "ratDrop.", g.ratDrop);
    putCounts(out, g, {"petCareAt", "petTickAt"});
    putPositions(out, "petPoop.", g.petPoop);
    for (const auto& [id, n] : g.spoil)
        if (n > 0) put(out, "spoil.", id, intText(n));
    putCounts(out, g, {"spoiledSince", "pantryAt"});
    for (const std::string& key : g.album) put(out, "album.", key, "1");
    for (const AuctionLot& l : g.auctionLot) put(out, "auctionLot", lotText(l));
    for (const AuctionBid& b : g.auctionBid) put(out, "auctionBid", bidText(b));
    for (const Parcel& p : g.parcel)
        put(out, "parcel", intText(p.arriveAt) + '|' + intText(p.x) + '|' + countList(p.items) + '|' + countList(p.decor));
    for (const auto& [room, drops] : g.drop)
        for (const Drop& d : drops) put(out, "drop", room + '|' + d.item + '|' + intText(d.x) + '|' + intText(d.y));
    if (g.questDay != 0) put(out, "quest.day", intText(g.questDay));
    if (g.questAt != 0) put(out, "quest.at", intText(g.questAt));
    for (const std::string& id : g.recipe) put(out, "recipe.", id, "1");
    putCounts(out, g, {"canWater"});
    for (const auto& [room, xs] : g.puddle)
        for (int x : xs) put(out, "puddle", room + '|' + intText(x));
    if (g.goldchest > 0)
        put(out, "goldchest", intText(g.goldchest) + '|' + intText(g.goldchestX) + '|' + intText(g.goldchestY));
    for (const Quest& q : g.quest) put(out, "quest", questText(q));
    // The seed and the chest fields are always written, even when they are zero.
    put(out, "seed", uintText(g.seed));
    put(out, "chest.day", intText(g.chest.day));
    put(out, "chest.at", intText(g.chest.at));
    put(out, "chest.x", intText(g.chest.x));
    put(out, "chest.y", intText(g.chest.y));
    if (g.partner.present) put(out, "partner", partnerText(g.partner));
    if (g.nest.present) put(out, "nest", nestText(g.nest));
    put(out, "hasPet", bit(g.hasPet));
    // The pet block is written only when a pet exists. decodeGame resets any stray pet fields when
    // hasPet is false.
    if (g.hasPet) writePet(out, g.pet);
    return out;
}

namespace {

// Stored names and levels read as the writer keeps them (the highest levels),
// so a load gives what the next save and load give.
void trimStored(Game& g) {
    // Names are cut from the end and levels from the front, so the highest levels stay. Ids left
    // empty are erased because the writer gives them no line. This must run after every line is
    // read, since keptCount depends on the ownership the game holds.
    for (auto it = g.pname.begin(); it != g.pname.end();) {
        it->second.resize(keptCount(g, it->first, it->second.size()));
        it = it->second.empty() ? g.pname.erase(it) : std::next(it);
    }
    for (auto it = g.plevel.begin(); it != g.plevel.end();) {
        std::vector<int>& levels = it->second;
        levels.erase(levels.begin(), levels.end() - static_cast<long>(keptCount(g, it->first, levels.size())));
        it = levels.empty() ? g.plevel.erase(it) : std::next(it);
    }
}

}  // namespace

// Lines are read into a fresh Game, so *out changes only on success, and out may be null to check
// text alone. saveVersion starts at 0 for texts that lack it, and gender -1 marks a pet look that
// was not read.
bool decodeGame(std::string_view text, Game* out, std::vector<std::string>* notes) {
    Game g;
    g.saveVersion = 0;
    g.pet.look.gender = -1;
    int64_t stage = 0;
    const bool any = forEachLine(text, [&](std::string_view key, std::string_view v) {
        readLine(g, key, v);
        // The raw stage is held aside and settled only after all lines are read, because the check
        // needs born, died and age whatever order they came in. If there are several stage lines,
        // the last one wins.
        if (key == "pet.stage") stage = toLong(v);
    });
    // A text with no lines at all is a failure, and the output stays untouched.
    if (!any) return false;
    if (g.hasPet) {
        settleStage(g.pet, stage, notes);
    } else {
        // The writer leaves the pet out of a game without one.
        g.pet = Pet{};
        g.pet.look.gender = -1;
    }
    // Stored names and levels are trimmed after migrate, so keptCount sees the ownership migrate
    // leaves.
    migrate(g);
    trimStored(g);
    if (out) *out = std::move(g);
    return true;
}

}  // namespace core
