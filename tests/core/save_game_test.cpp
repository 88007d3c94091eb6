// The game save text: exact form, round trips, the record lines, the pet
// keys and what bad input does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "core/clothes.h"
#include "core/family.h"
#include "core/furnish.h"
#include "core/save.h"
#include "core/save_text.h"

namespace {

// Decodes text that a test expects to be readable. On failure it marks the test failed with the
// first 200 characters of the text, but still returns g, so the caller goes on with whatever state
// decodeGame left in it.
core::Game decoded(const std::string& text) {
    core::Game g;
    EXPECT_TRUE(core::decodeGame(text, &g)) << text.substr(0, 200);
    return g;
}

// A saved-and-loaded record, with the version-independent repairs already
// applied so that only the text itself is under test.
core::Game current(core::Game g) {
    // Decoding also runs migrate, so round-trip tests compare against this copy. Without it,
    // repairs made on load would show up as differences between the game that was written and the
    // game that was read.
    g.saveVersion = core::kSaveVersion;
    core::migrate(g);
    return g;
}

// getline splits on '\n' only: a trailing newline adds no empty last line, and any '\r' stays at
// the end of its line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The "\n" put in front lets the first line match as well. The "\n" required after the line means
// only whole lines match, and a final line with no newline is never found.
bool hasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Matches only at the start of a line and only with '=' right after the key, so "coins" does not
// match a "coinsX=" line.
bool hasKey(const std::string& text, const std::string& key) {
    return ("\n" + text).find("\n" + key + "=") != std::string::npos;
}

// Binary mode keeps line endings untranslated, so the comparison is byte for byte. A missing file
// gives an empty string, which NewGameMatchesKeptText asserts against.
std::string readFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- exact text ---------------------------------------------------------

TEST(GameText, DefaultRecord) {
    // Only the keys that are always written appear here. Optional keys such as tailorXp, which
    // EveryKeyIsWrittenInItsPlace expects once they are set, are absent at their default values.
    // The pet keys are absent because hasPet is 0.
    EXPECT_EQ(core::encodeGame(core::Game{}),
              "saveVersion=47\ncoins=0\npetsRaised=0\nhouse=\nhere=living\npetRoom=living\ngardenXp=0\ncookXp=0\n"
              "seed=0\nchest.day=0\nchest.at=0\nchest.x=0\nchest.y=0\nhasPet=0\n");
}

// A new player's game with a fixed seed, against the text kept beside the
// test: the whole starting house, stock and coins in their written form.
TEST(GameText, NewGameMatchesKeptText) {
    core::Game g;
    // A fixed seed makes the starter kit deterministic, which is what lets it equal a stored file.
    core::giveStarterKit(g, 0x1234abcd5678ef90ULL);
    // KT_SOURCE_DIR must be defined at compile time as the source tree root, so the data file is
    // found whatever directory the test runs in.
    const std::string want = readFileText(std::string(KT_SOURCE_DIR) + "/tests/core/data/new_game.txt");
    // Stops the test here if the file is missing or empty, instead of comparing a whole encoding
    // against an empty string.
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(core::encodeGame(g), want);
    // and it loads back unchanged (the unused pet gets its derived look)
    core::Game back = decoded(want);
    // With the pet copied over, whole-game equality checks every other field of the decoded text.
    back.pet = g.pet;
    EXPECT_EQ(back, g);
}

TEST(GameText, PetBlock) {
    core::Game g;
    g.hasPet = true;
    g.pet = core::newEgg("Mimi", 1700000000, 42);
    g.pet.wear[static_cast<int>(core::Slot::Neck)] = "scarf";
    g.pet.wear[static_cast<int>(core::Slot::Face)] = "sunglasses";
    const std::string text = core::encodeGame(g);
    const auto lines = linesOf(text);
    // hasPet is the last key of the game part, so every line after this one is a pet key.
    auto at = std::find(lines.begin(), lines.end(), "hasPet=1");
    ASSERT_NE(at, lines.end());
    std::vector<std::string> keys;
    // For a line without '=', find returns npos and the whole line is taken as the key.
    for (++at; at != lines.end(); ++at) keys.push_back(at->substr(0, at->find('=')));
    // Wear keys appear only for the two filled slots. Keys such as pet.buff, which PetKeys.Reading
    // shows the reader accepts, are not written for this egg.
    const std::vector<std::string> want = {
        "pet.name", "pet.stage", "pet.form", "pet.look", "pet.trait", "pet.favorite", "pet.toiletUses",
        "pet.wear.neck", "pet.wear.face", "pet.laid", "pet.born", "pet.lastTick", "pet.ageSec", "pet.satiety",
        "pet.fun", "pet.love", "pet.energy", "pet.hygiene", "pet.health", "pet.weight", "pet.poops", "pet.poopIn",
        "pet.sick", "pet.dosesNeeded", "pet.sickSec", "pet.asleep", "pet.napping", "pet.napGoal", "pet.awakeUntil",
        "pet.lightOn", "pet.lightOnSleepSec", "pet.lightMistakeTonight", "pet.zeroSatietySec", "pet.zeroFunSec",
        "pet.zeroLoveSec", "pet.mistakeSatiety", "pet.mistakeFun", "pet.mistakeLove", "pet.mistakes",
        "pet.youthMistakes", "pet.snackLoad", "pet.lastCuddle", "pet.hydration", "pet.zeroThirstSec",
        "pet.mistakeThirst", "pet.crying", "pet.cryIn", "pet.crySec", "pet.lastRoomPlay", "pet.sitterUntil",
        "pet.lifespanDays", "pet.score", "pet.died", "pet.cause", "pet.rngState", "pet.rngInc"};
    EXPECT_EQ(keys, want);
    // Going through core::num keeps the check independent of how reals are formatted.
    EXPECT_TRUE(hasLine(text, "pet.satiety=" + core::num(80.0)));
}

// ---- round trips --------------------------------------------------------

struct Maker {
    // Seeded per test, so each seed always yields the same game and a failure can be replayed from
    // its seed.
    std::mt19937_64 rng;
    explicit Maker(uint64_t seed) : rng(seed) {}

    // uniform_int_distribution includes both ends, so between(0, 4) can return 0 through 4.
    int64_t between(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); }
    int anyInt() { return static_cast<int>(between(INT32_MIN, INT32_MAX)); }
    int upTo(int hi) { return static_cast<int>(between(0, hi)); }
    // Reinterprets all 64 random bits as a signed value, so negative values and both extremes can
    // occur.
    int64_t anyLong() { return static_cast<int64_t>(rng()); }
    // Reaches past the largest 32-bit signed second count, to check that times are stored in 64
    // bits.
    int64_t time() { return between(0, 4000000000LL); }
    bool coin() { return rng() & 1; }
    // An integer of up to 52 bits is scaled by a power of two between 2^-60 and 2^19, so the value
    // is always finite and exact. For example, a draw of 3 with an exponent draw of 59 gives 3 ×
    // 2^-1 = 1.5.
    double real() { return std::ldexp(static_cast<double>(between(-(1LL << 52), 1LL << 52)), upTo(80) - 60); }
    std::string word(int maxLen = 10) {
        static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789_";
        std::string s;
        const int n = 1 + upTo(maxLen - 1);
        // sizeof kChars counts the terminating '\0'. Subtracting 2 gives index 36, the '_', so the
        // null is never picked. Words are 1 to maxLen characters long.
        for (int i = 0; i < n; ++i) s += kChars[upTo(static_cast<int>(sizeof kChars) - 2)];
        return s;
    }
    std::string name() {
        // Includes a space and a non-ASCII letter to exercise how names are written. upTo(6) spans
        // all seven entries.
        static const char* kNames[] = {"Mimi", "Bello", "Fleck", "Rudi Ro", "Zoë", "Kasimir", "Tilda"};
        return kNames[upTo(6)];
    }
    core::Look look() {
        // The last field is made odd, so it is never zero.
        return core::Look{upTo(4), upTo(4), upTo(3), upTo(2), upTo(1), static_cast<uint32_t>(rng()) | 1u};
    }
    core::Grave grave() {
        core::Grave g;
        g.name = name();
        g.born = time();
        g.died = time();
        g.cause = upTo(6);
        // Cause 0–6, stage 1–5 and form 0–2 stay inside the ranges the Graves test shows the
        // reader clamps to: cause 0–7, stage 1–5, form 0–2.
        g.stageReached = 1 + upTo(4);
        g.form = upTo(2);
        g.score = anyInt();
        g.mistakes = anyInt();
        g.look = look();
        return g;
    }
    core::Placed piece() {
        core::Placed p;
        p.id = word();
        p.x = anyInt();
        p.y = anyInt();
        p.flip = coin();
        p.state = anyInt();
        // The tail is sometimes left out, so both the short and the long record forms in
        // PlacedPieces.PlacedPieces get written.
        if (coin()) {
            p.text = word();
            p.progress = real();
            p.goal = real();
            p.time1 = anyLong();
            p.time2 = anyLong();
            p.random = real();
            if (coin()) p.name = name();
            // 24 is the highest level the reader keeps: PlacedPieces shows 30 read as 24.
            if (coin()) p.level = upTo(24);
        }
        return p;
    }
    // One to maxCount values, each in 0..320. SmallRecords shows 320 as the cap the reader
    // applies, so these survive unchanged.
    std::vector<int> xs(int maxCount) {
        std::vector<int> v(1 + upTo(maxCount - 1));
        for (int& x : v) x = upTo(320);
        return v;
    }
    // Duplicate words overwrite each other, so the map can hold fewer than n entries. Values stay
    // within 0..kItemCap so none is clamped on reading.
    std::map<std::string, int> counts(int n) {
        std::map<std::string, int> m;
        for (int i = 0; i < n; ++i) m[word()] = static_cast<int>(between(0, core::kItemCap));
        return m;
    }

    core::Game game() {
        core::Game g;
        // 2000000000 is the largest coin count the reader keeps, as ValuesStayInRange shows.
        g.coins = static_cast<int>(between(0, 2000000000));
        g.petsRaised = upTo(INT32_MAX);
        g.inv = counts(upTo(30));
        for (int i = upTo(5); i > 0; --i) g.best[word()] = upTo(INT32_MAX);
        for (int i = upTo(5); i > 0; --i) g.played[word()] = anyLong();
        for (int i = upTo(5); i > 0; --i) g.placed.insert(word());
        for (int i = upTo(4); i > 0; --i) g.grave.push_back(grave());
        g.generation = upTo(9);
        for (int i = upTo(3); i > 0; --i) g.family.push_back(grave());
        g.decor = counts(upTo(10));
        g.wardrobe = counts(upTo(6));
        for (int i = upTo(3); i > 0; --i) {
            const std::string id = word();
            // owned can be 0. Then upTo(0) adds no names or levels, and both lists are erased
            // below.
            const int owned = upTo(4);
            g.decor[id] = owned;
            for (int k = upTo(owned); k > 0; --k) g.pname[id].push_back(coin() ? name() : name() + "#" + std::to_string(upTo(99)));
            for (int k = upTo(owned); k > 0; --k) g.plevel[id].push_back(1 + upTo(23));
            // The reader returns levels in ascending order (StoredNamesAndLevels: 1|2|3 with two
            // owned gives {2,3}), so an unsorted list would not come back equal.
            std::sort(g.plevel[id].begin(), g.plevel[id].end());
            // Empty lists are dropped here because an empty list would not come back from the text
            // as an entry.
            if (g.pname[id].empty()) g.pname.erase(id);
            if (g.plevel[id].empty()) g.plevel.erase(id);
        }
        int n = 0;
        // roomTable returns the catalogue array and writes its length to n.
        const core::RoomDef* rooms = core::roomTable(&n);
        for (int i = 0; i < n; ++i) {
            // operator[] creates every catalogue room, even those that get no pieces.
            // EmptyRoomSurvives shows such empty rooms are kept.
            auto& list = g.house[rooms[i].id];
            for (int k = upTo(5); k > 0; --k) list.push_back(piece());
        }
        // Picked from the catalogue because the reader replaces an unknown room (ReadingEdgeCases:
        // here=nowhere reads as living).
        g.here = rooms[upTo(n - 1)].id;
        g.petRoom = rooms[upTo(n - 1)].id;
        g.gardenXp = upTo(INT32_MAX);
        g.cookXp = upTo(INT32_MAX);
        g.tailorXp = upTo(1000);
        g.carpentryXp = upTo(1000);
        g.auctionXp = upTo(1000);
        g.merchantXp = upTo(1000);
        // xs never returns an empty list. An empty one is not written at all, as DocumentedLosses
        // shows.
        g.barnDirt["barn_cows"] = xs(6);
        g.singleUntil = time();
        g.gameBonusDay = time();
        // Values are kept within the caps seen in SmallRecords and ReadingEdgeCases: mine 14,
        // moleFed 7, rats 3.
        g.mine = upTo(14);
        g.mineDay = time();
        g.mineWork = time();
        g.moleDay = time();
        for (int i = upTo(3); i > 0; --i) g.moleWish.push_back({word(), upTo(50)});
        g.moleFed = upTo(7);
        g.dirtAt = time();
        g.rats = upTo(3);
        g.ratHole["cellar_store"] = xs(9);
        g.ratDrop["kitchen"] = xs(9);
        g.petCareAt = time();
        g.petTickAt = time();
        g.petPoop["living"] = xs(3);
        g.ratsCaged = upTo(100);
        g.ratAt = time();
        g.ratNews[0] = upTo(9);
        g.ratNews[2] = upTo(9);
        g.beaverTaken = upTo(9);
        // Counts start at 1 because a zero count is not read back (ReadingEdgeCases: spoil.apple=0
        // leaves no entry).
        for (int i = upTo(3); i > 0; --i) g.spoil[word()] = 1 + upTo(99);
        g.spoiledSince = time();
        g.pantryAt = time();
        g.foxTaken = upTo(9);
        for (int i = upTo(3); i > 0; --i) g.album.insert("bunny:" + std::to_string(upTo(4)));
        // A lot with type up to 2, a count of at least 1, and a 32-bit seed that may use every
        // bit. SmallRecords shows the reader forcing type and count into those ranges.
        for (int i = upTo(3); i > 0; --i)
            g.auctionLot.push_back({word(), upTo(2), 1 + upTo(99), time(), time(), 1 + upTo(999), upTo(999),
                                    static_cast<uint32_t>(rng())});
        for (int i = upTo(3); i > 0; --i)
            g.auctionBid.push_back({anyLong(), word(), upTo(2), 1 + upTo(99), time(), upTo(999), upTo(999), coin()});
        for (int i = upTo(3); i > 0; --i) g.parcel.push_back({time(), counts(upTo(3)), counts(upTo(3)), anyInt()});
        // The key is either a room or the empty string. SmallRecords shows the empty key is kept
        // and an unknown one such as "barn" is dropped.
        for (int i = upTo(4); i > 0; --i) g.drop[coin() ? "barn_hens" : ""].push_back({word(), anyInt(), anyInt()});
        g.questDay = anyLong();
        g.questAt = anyLong();
        for (int i = upTo(3); i > 0; --i)
            g.quest.push_back({static_cast<core::QuestKind>(upTo(2)), word(), 1 + upTo(9), upTo(99), coin()});
        // Coordinates are set only when a chest exists: with goldchest at 0 the reader leaves them
        // at 0, so random ones would not round-trip.
        g.goldchest = upTo(3);
        if (g.goldchest > 0) {
            g.goldchestX = anyInt();
            g.goldchestY = anyInt();
        }
        for (int i = upTo(3); i > 0; --i) g.recipe.insert(word());
        g.canWater = upTo(10);
        for (int i = upTo(3); i > 0; --i) g.puddle[word()].push_back(anyInt());
        g.chest = {anyLong(), anyLong(), anyInt(), anyInt()};
        // Setting the low bit makes the seed odd and never zero.
        g.seed = rng() | 1;
        if (coin()) {
            g.partner.present = true;
            g.partner.name = name();
            g.partner.look = look();
            g.partner.dates = upTo(3);
            // -1 appears to mark no date yet; SmallRecords shows a stored -1 read back as -1.
            g.partner.lastDate = coin() ? -1 : time();
            g.partner.movedIn = time();
            g.partner.x = anyInt();
            g.partner.text = word();
        }
        if (coin()) {
            g.nest.present = true;
            g.nest.look = look();
            g.nest.trait = static_cast<core::Trait>(upTo(7));
            g.nest.laid = time();
            g.nest.parents = "Mimi & Rudi";
            g.nest.room = "living";
            g.nest.x = anyInt();
        }
        g.hasPet = coin();
        if (g.hasPet) g.pet = pet();
        else g.pet.look.gender = -1;  // what a text without a pet reads back
        return g;
    }

    core::Pet pet() {
        core::Pet p;
        p.name = name();
        p.stage = static_cast<core::Stage>(upTo(6));
        p.form = upTo(2);
        p.look = look();
        p.trait = static_cast<core::Trait>(upTo(7));
        p.favorite = word();
        p.toiletUses = upTo(INT32_MAX);
        for (auto& w : p.wear)
            if (coin()) w = word();
        p.laid = time();
        p.born = time();
        p.lastTick = time();
        // Every real field gets a finite value, since the reader replaces non-finite ones
        // (ValuesStayInRange).
        for (double* d : {&p.ageSec, &p.satiety, &p.fun, &p.love, &p.energy, &p.hygiene, &p.health, &p.weight,
                          &p.poopIn, &p.sickSec, &p.napGoal, &p.lightOnSleepSec, &p.zeroSatietySec, &p.zeroFunSec,
                          &p.zeroLoveSec, &p.snackLoad, &p.lastCuddle, &p.hydration, &p.zeroThirstSec, &p.cryIn,
                          &p.crySec, &p.lastRoomPlay, &p.lifespanDays, &p.score})
            *d = real();
        // -1e9 is what the reader gives when the key is absent (PetKeys.Reading). Otherwise the
        // value is finite and not negative.
        p.lastWorkout = coin() ? -1e9 : std::abs(real());
        p.poops = upTo(4);
        p.sick = coin();
        p.dosesNeeded = upTo(2);
        p.asleep = coin();
        p.napping = coin();
        p.awakeUntil = anyLong();
        p.lightOn = coin();
        p.lightMistakeTonight = coin();
        p.mistakeSatiety = coin();
        p.mistakeFun = coin();
        p.mistakeLove = coin();
        p.mistakeThirst = coin();
        p.crying = coin();
        p.mistakes = upTo(INT32_MAX);
        p.youthMistakes = upTo(INT32_MAX);
        // Zero or a real time, covering both an absent and a present value.
        p.graceUntil = coin() ? 0 : time();
        p.clockSkew = coin() ? 0 : time();
        if (coin())
            for (auto& b : p.buff) b = time();
        p.garlicUntil = time();
        p.sitterUntil = anyLong();
        p.died = time();
        p.cause = upTo(7);
        p.rngState = rng();
        // The reader makes rngInc odd (PetKeys.Reading: 10 reads as 11), so an even value would
        // not round-trip.
        p.rngInc = rng() | 1;
        // The stage agrees with the age and death fields, as in a real save.
        if (p.stage == core::Stage::Egg) {
            // StageAgainstAgeAndDeathFields shows an egg stage with born or age set is read as a
            // hatched stage, so both are cleared.
            p.born = 0;
            p.ageSec = 0;
        }
        // A dead stage with died at 0 reads back as a living stage, so a time of death is
        // supplied.
        if (p.stage == core::Stage::Dead && p.died == 0) p.died = 1;
        return p;
    }
};

// Sixty seeds, each giving a different mix of optional fields and random values.
TEST(GameText, RandomGamesComeBackWhole) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const core::Game g = current(Maker(seed).game());
        const std::string text = core::encodeGame(g);
        const core::Game back = decoded(text);
        // ASSERT stops at the first failing seed and prints the start of its text, enough to find
        // the diverging line.
        ASSERT_TRUE(back == g) << "seed " << seed << "\n" << text.substr(0, 2000);
        // Re-encoding the decoded game must reproduce the exact text, so writing is deterministic
        // and reading loses nothing.
        EXPECT_EQ(core::encodeGame(back), text) << "seed " << seed;
    }
}

// A game with a line for every key of the text: a random game with each
// optional field given a value.
core::Game everyKeyGame() {
    // The fixed seed fills the random fields. The assignments below make sure each optional field
    // holds a value that is not its default, so its key is written.
    Maker m(11);
    core::Game g = m.game();
    g.grave.push_back(m.grave());
    g.family.push_back(m.grave());
    g.generation = 2;
    g.inv["apple"] = 3;
    g.best["whack"] = 40;
    g.played["whack"] = 1700000000;
    g.placed.insert("lamp");
    g.decor["lamp"] = 2;
    g.wardrobe["crown"] = 1;
    g.pname["lamp"] = {"Lumi"};
    g.plevel["lamp"] = {3};
    g.house["living"].push_back(m.piece());
    g.house["kitchen"].push_back(m.piece());
    g.tailorXp = g.carpentryXp = g.merchantXp = g.auctionXp = 5;
    g.foxTaken = g.beaverTaken = g.rats = g.ratsCaged = 1;
    g.ratAt = g.dirtAt = g.gameBonusDay = g.singleUntil = 1700000000;
    g.mine = 3;
    g.mineWork = g.moleDay = 1700000000;
    g.moleFed = 2;
    g.moleWish = {{"carrot", 2}};
    g.ratNews[1] = 1;
    g.ratHole["cellar_store"] = {40};
    g.barnDirt["barn_cows"] = {50};
    g.ratDrop["kitchen"] = {60};
    g.petCareAt = g.petTickAt = 1700000000;
    g.petPoop["living"] = {70};
    g.spoil["apple"] = 2;
    g.spoiledSince = g.pantryAt = 1700000000;
    g.album.insert("bunny:1");
    g.auctionLot.push_back({"lamp", 1, 1, 1700000000, 1700003600, 10, 20, 7});
    g.auctionBid.push_back({3, "lamp", 1, 1, 1700003600, 20, 25, false});
    g.parcel.push_back({1700000000, {{"apple", 1}}, {}, 170});
    g.drop["barn_hens"].push_back({"egg", 100, 140});
    g.questDay = g.questAt = 1700000000;
    g.recipe.insert("cherry_pie");
    g.canWater = 4;
    g.puddle["bathroom"].push_back(90);
    g.goldchest = 1;
    g.quest.push_back({core::QuestKind::Gather, "apple", 3, 20, false});
    g.partner.present = true;
    g.partner.name = "Rudi";
    g.partner.look = m.look();
    g.nest.present = true;
    g.nest.look = m.look();
    g.nest.parents = "Mimi & Rudi";
    g.nest.room = "living";
    g.hasPet = true;
    g.pet = m.pet();
    // Passed through current so it compares equal to a decoded copy in LinesReadInAnyOrder.
    return current(g);
}

// The key of a line as the text's order names it: a fixed key, or the
// prefix of a prefixed key ("room." lines go with "room").
std::string orderKey(const std::string& key, const std::vector<std::string>& order) {
    // Exact keys are tried first, so "mine.work" or "quest.day" is not taken for "mine" or
    // "quest".
    for (const std::string& k : order)
        if (k.back() != '.' && key == k) return k;
    // Room lines come both bare ("room=") and with a room suffix ("room.kitchen="). Both are
    // grouped under "room".
    if (key.rfind("room.", 0) == 0) return "room";
    for (const std::string& k : order)
        if (k.back() == '.' && key.rfind(k, 0) == 0) return k;
    // An unknown key gets a "?" mark, so it shows up in the mismatch instead of being hidden.
    return "?" + key;
}

// The written order of the keys is part of the format.
TEST(GameText, EveryKeyIsWrittenInItsPlace) {
    const std::vector<std::string> order = {
        "saveVersion", "coins", "petsRaised", "inv.", "best.", "played.", "placed.", "grave", "generation",
        "family", "decor.", "wardrobe.", "pname.", "plevel.", "room", "house", "here", "petRoom", "gardenXp",
        "cookXp", "tailorXp", "carpentryXp", "merchantXp", "auctionXp", "foxTaken", "beaverTaken", "rats",
        "ratsCaged", "ratAt", "dirtAt", "gameBonusDay", "singleUntil", "mine", "mine.work", "mole.day",
        "mole.fed", "mole.wish", "ratNews", "ratHole.", "barnDirt.", "ratDrop.", "petCareAt", "petTickAt",
        "petPoop.", "spoil.", "spoiledSince", "pantryAt", "album.", "auctionLot", "auctionBid", "parcel", "drop",
        "quest.day", "quest.at", "recipe.", "canWater", "puddle", "goldchest", "quest", "seed", "chest.day",
        "chest.at", "chest.x", "chest.y", "partner", "nest", "hasPet"};
    std::vector<std::string> written;
    for (const std::string& line : linesOf(core::encodeGame(everyKeyGame()))) {
        // A line without '=' yields the whole line as its key.
        const std::string key = orderKey(line.substr(0, line.find('=')), order);
        // Runs of lines with one key collapse to a single entry. A key that came back after
        // another group would appear twice and fail the comparison.
        if (written.empty() || written.back() != key) written.push_back(key);
        if (key == "hasPet") break;  // the pet's keys follow
    }
    EXPECT_EQ(written, order);
}

// Reading takes the lines in any order, so saves written in an older order
// load whole.
TEST(GameText, LinesReadInAnyOrder) {
    const core::Game g = everyKeyGame();
    std::vector<std::string> lines = linesOf(core::encodeGame(g));
    // Sorted by key; lines of one key keep their order.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(0, a.find('=')) < b.substr(0, b.find('='));
    });
    std::string shuffled;
    for (const std::string& line : lines) shuffled += line + "\n";
    // The decoded game must still equal the game that was written.
    EXPECT_EQ(decoded(shuffled), g);
}

// What the text deliberately does not keep.
TEST(GameText, DocumentedLosses) {
    core::Game g = current(core::Game{});
    g.hasPet = true;
    g.pet.look.gender = -1;  // would be derived again; written as -1, read as 0
    g.pet.look.vary = 5;
    // One owned dog but three names and levels: the writer keeps as many entries as are owned,
    // namely the first name and the highest level.
    g.decor["dog"] = 1;
    g.pname["dog"] = {"Bello", "Fiffi", "Rex"};
    g.plevel["dog"] = {2, 7, 9};
    g.barnDirt["barn_cows"] = {};
    const std::string text = core::encodeGame(g);
    EXPECT_TRUE(hasLine(text, "pname.dog=Bello"));
    EXPECT_TRUE(hasLine(text, "plevel.dog=9"));
    // An empty list writes no line, so the key disappears on reading.
    EXPECT_FALSE(hasKey(text, "barnDirt.barn_cows"));
    const core::Game back = decoded(text);
    EXPECT_EQ(back.pet.look.gender, 0);
    EXPECT_EQ(back.pname.at("dog"), std::vector<std::string>{"Bello"});
    EXPECT_EQ(back.plevel.at("dog"), std::vector<int>{9});
    EXPECT_FALSE(back.barnDirt.contains("barn_cows"));
}

// A house that followed a clock set back to 1970 keeps times and days before
// it: each one is written and read back as it is, none taken for "never".
TEST(GameText, TimesBefore1970AreKept) {
    core::Game g = current(core::Game{});
    g.hasPet = true;
    core::Placed hen;
    hen.id = "chicken";
    // Negative times and states must not be taken for "unset" and dropped when written.
    hen.time1 = -20;
    hen.time2 = -86400;
    hen.state = -3;  // born three minutes before 1970
    g.house["barn_hens"].push_back(hen);
    g.mine = 2;
    g.mineWork = -3600;
    g.mineDay = -1;
    g.moleDay = -2;
    g.gameBonusDay = -3;
    g.ratAt = g.dirtAt = g.pantryAt = g.spoiledSince = -60;
    g.petCareAt = g.petTickAt = -7200;
    g.singleUntil = -5;
    g.pet.buff[1] = -30;
    g.pet.garlicUntil = -40;
    g.pet.graceUntil = -50;
    g.pet.awakeUntil = -70;
    // Equality of the whole game checks every field set above.
    EXPECT_EQ(decoded(core::encodeGame(g)), g);
}

TEST(GameText, ReadingEdgeCases) {
    core::Game keep;
    keep.coins = 77;
    // Empty text and text with no key line are refused, and keep is left as it was (coins stays
    // 77).
    EXPECT_FALSE(core::decodeGame("", &keep));
    EXPECT_FALSE(core::decodeGame("just words\n", &keep));
    EXPECT_EQ(keep.coins, 77);

    // A text without saveVersion is read as version 0 and migrated, so the expected game is built
    // through the same migrate call.
    const core::Game five = decoded("coins=5");
    core::Game want;
    want.saveVersion = 0;
    want.coins = 5;
    want.pet.look.gender = -1;
    core::migrate(want);
    EXPECT_EQ(five, want);
    EXPECT_EQ(five.saveVersion, 47);

    // One line per edge case: values clamped into range, a repeated key, repeated record lines, an
    // empty item name, a key containing a space, and room names that are empty or unknown.
    const core::Game g = decoded(
        "saveVersion=47\nrats=9\nmole.fed=12\ncanWater=-4\ngeneration=-2\nspoil.apple=0\ncoins=1\ncoins=2\n"
        "grave=A|1|2|1|1|0|0\ngrave=B|1|2|1|1|0|0\ninv.=3\ncoins =9\nhouse=,empty_room,attic_left\nhere=nowhere\n");
    EXPECT_EQ(g.rats, 3);
    EXPECT_EQ(g.moleFed, 7);
    EXPECT_EQ(g.canWater, 0);
    EXPECT_EQ(g.generation, 0);
    EXPECT_FALSE(g.spoil.contains("apple"));
    // For repeated scalar keys the last line wins. "coins =9" has a different key, "coins ", so it
    // does not count.
    EXPECT_EQ(g.coins, 2);
    ASSERT_EQ(g.grave.size(), 2u);
    EXPECT_EQ(g.grave[0].name, "A");
    EXPECT_EQ(g.grave[1].name, "B");
    // "inv.=3" yields an entry under the empty item name rather than being dropped.
    EXPECT_EQ(g.inv.at(""), 3);
    EXPECT_FALSE(g.house.contains("empty_room"));  // not a room of the catalogue
    EXPECT_TRUE(g.house.contains("attic_left"));
    EXPECT_FALSE(g.house.contains(""));
    EXPECT_EQ(g.here, "living");
}

TEST(GameText, EmptyRoomSurvives) {
    core::Game g = current(core::Game{});
    // Leaves bedroom present in the house with no pieces in it.
    g.house["bedroom"].clear();
    const std::string text = core::encodeGame(g);
    // The empty room is kept only through its name in the house list. The commas on both sides
    // show it is neither first nor last there.
    EXPECT_NE(text.find(",bedroom,"), std::string::npos);
    EXPECT_FALSE(hasKey(text, "room.bedroom"));
    const core::Game back = decoded(text);
    ASSERT_TRUE(back.house.contains("bedroom"));
    EXPECT_TRUE(back.house.at("bedroom").empty());
}

TEST(RecordLines, Graves) {
    // The shortest accepted grave has seven fields: name, born, died, cause, stage reached, form
    // and score. Mistakes and the look are optional.
    const core::Game a = decoded("saveVersion=47\ngrave=Mimi|1700000000|1701000000|2|4|1|812\n");
    ASSERT_EQ(a.grave.size(), 1u);
    // Without the optional fields, mistakes stays at 0.
    EXPECT_EQ(a.grave[0].mistakes, 0);
    EXPECT_EQ(a.grave[0].score, 812);
    // gender -1 is derived on loading; an unread look is otherwise zero
    EXPECT_EQ(a.grave[0].look.gender, core::genderFrom("Mimi", 1700000000));
    EXPECT_EQ(a.grave[0].look.species, 0);
    // The full form has fourteen fields: the seven above, then mistakes and the six look values.
    const core::Game b = decoded("saveVersion=47\ngrave=Mimi|1700000000|1701000000|2|4|1|812|3|2|1|3|2|1|99\n");
    EXPECT_EQ(b.grave[0].mistakes, 3);
    EXPECT_EQ(b.grave[0].look, (core::Look{2, 1, 3, 2, 1, 99}));
    // Six fields is one too few, so the line gives no grave at all.
    const core::Game c = decoded("saveVersion=47\ngrave=Mimi|1|2|3|4|5\n");
    EXPECT_TRUE(c.grave.empty());
    // table indices are kept in range
    const core::Game d = decoded("saveVersion=47\ngrave=X|1|2|99|-4|7|0\nfamily=Y|1|2|-1|9|-2|0\n");
    EXPECT_EQ(d.grave[0].cause, 7);
    EXPECT_EQ(d.grave[0].stageReached, 1);
    EXPECT_EQ(d.grave[0].form, 2);
    EXPECT_EQ(d.family[0].cause, 0);
    EXPECT_EQ(d.family[0].stageReached, 5);
    EXPECT_EQ(d.family[0].form, 0);
}

TEST(RecordLines, PlacedPieces) {
    auto living = [](const std::string& line) {
        // Decodes a save whose only room is living plus one room line, and returns what the living
        // room ends up holding.
        core::Game g = decoded("saveVersion=47\nhouse=living\n" + line + "\n");
        return g.house["living"];
    };
    // decoding furnishes the living room only for old versions; at 47 the
    // list holds just what the lines put there
    auto four = living("room=window|55|22|1");
    // The four-field form is id, x, y and flip. The state is not written and stays 0.
    ASSERT_EQ(four.size(), 1u);
    EXPECT_TRUE(four[0].flip);
    EXPECT_EQ(four[0].state, 0);
    // Ten fields is one short of the extended form, so nothing after the state is read, although
    // text and reals are present.
    auto ten = living("room=chest|1|2|0|5|txt|x3FF0000000000000|x3FF0000000000000|7|8");
    ASSERT_EQ(ten.size(), 1u);
    EXPECT_EQ(ten[0].state, 5);
    EXPECT_EQ(ten[0].text, "");
    EXPECT_EQ(ten[0].progress, 0.0);
    // An id with only x and no y gives no piece.
    EXPECT_TRUE(living("room=chest|1").empty());
    // The full form with thirteen fields: the name passes through cleanName and level 30 is held
    // to 24.
    auto full = living("room=dog|1|2|0|0||x0|x0|0|0|x0|A very long dog name!|30");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].name, core::cleanName("A very long dog name!"));
    EXPECT_EQ(full[0].level, 24);
    // Each of the three real fields, whether written in hex, as "nan" or as an overflowing
    // decimal, reads back as 0.
    auto nan = living("room=dog|1|2|0|0|t|xFFF8000000000000|nan|0|0|1e999");
    EXPECT_EQ(nan[0].progress, 0.0);
    EXPECT_EQ(nan[0].goal, 0.0);
    EXPECT_EQ(nan[0].random, 0.0);

    // The writer picks the short or the long form per piece, as the two lines below show.
    core::Game g = current(core::Game{});
    core::Placed levelled;
    levelled.id = "basket";
    levelled.level = 3;
    g.house["living"] = {levelled};
    // A piece with only a level set still writes the whole thirteen-field form. Zero reals appear
    // as x0000000000000000 and an empty name as an empty field.
    EXPECT_TRUE(hasLine(core::encodeGame(g), "room=basket|0|0|0|0||x0000000000000000|x0000000000000000|0|0|"
                                             "x0000000000000000||3"));
    core::Placed window;
    window.id = "window";
    window.x = 55;
    window.y = 22;
    g.house["living"] = {window};
    // With nothing beyond the state, only five fields are written.
    EXPECT_TRUE(hasLine(core::encodeGame(g), "room=window|55|22|0|0"));
}

TEST(RecordLines, StoredNamesAndLevels) {
    // Decor lines come after the name and level lines, so the limits by owned count apply no
    // matter where the lines stand.
    const core::Game g = decoded(
        "saveVersion=47\npname.dog=Bel|lo|Rex#4x|Way too long a name#2||=\nplevel.rabbit=0|30|-3|5\nplevel.dog=0|3\n"
        "decor.dog=9\ndecor.rabbit=9\nplevel.cat=1|2|3\ndecor.cat=2\npname.fox=Foxy\nplevel.fox=4\n");
    // Empty names and "=" are dropped, and a "#" suffix keeps only its digits ("Rex#4x" becomes
    // "Rex#4"). A long name is cleaned before its suffix is put back.
    const std::vector<std::string> names = {"Bel", "lo", "Rex#4", core::cleanName("Way too long a name") + "#2"};
    EXPECT_EQ(g.pname.at("dog"), names);
    // 30 becomes 24 and -3 becomes 0, and the levels come back sorted in ascending order.
    EXPECT_EQ(g.plevel.at("rabbit"), (std::vector<int>{0, 0, 5, 24}));
    EXPECT_EQ(g.plevel.at("dog"), (std::vector<int>{1, 3}));
    // As many as are owned, the highest levels first, as the writer keeps them.
    EXPECT_EQ(g.plevel.at("cat"), (std::vector<int>{2, 3}));
    // Fox is not owned at all (no decor line), so both its names and its levels are dropped.
    EXPECT_FALSE(g.pname.contains("fox"));
    EXPECT_FALSE(g.plevel.contains("fox"));
}

TEST(RecordLines, SmallRecords) {
    // Each line is a record with broken values: too large, negative, missing fields, unknown rooms
    // or empty ids.
    const core::Game g = decoded(
        "saveVersion=47\nmine=20|-5\nmole.wish=apple|-2\nmole.wish=nobar\nmole.wish=a|1\nmole.wish=b|1\n"
        "ratNews=1,2\nbarnDirt.barn_cows=1,2,3,500,-7,6,7,8\npetPoop.living=1,2\npetPoop.living=3,4\n"
        "parcel=100|5|apple:2,apple:1|chair:1\nauctionLot=|0|1|0|0|1|0|0\nauctionLot=hat|9|0|1|2|0|-5|4294967295\n"
        "auctionBid=3|cap|7|0|9|-1|-1|1\nnest=5|11|40|garden|A & B|1|1|1|1|1|9\ndrop=|egg|1|2\ndrop=barn|||\n"
        "puddle=|4\npuddle=kitchen|999\ngoldchest=-3|10|20\nquest=5|apple|0|-9|1\nquest=1||1|1|0\n"
        "partner=Lotti|2|-1|0|150|hi|2|2|2|2|-1|0\n");
    // Mine 20 is held to 14, while the day keeps its negative value.
    EXPECT_EQ(g.mine, 14);
    EXPECT_EQ(g.mineDay, -5);  // a day before 1970 is a day
    ASSERT_EQ(g.moleWish.size(), 3u);
    // A negative wish count reads as 0. The four wish lines give three wishes.
    EXPECT_EQ(g.moleWish[0], (core::MoleWish{"apple", 0}));
    EXPECT_EQ(g.moleWish[1], (core::MoleWish{"", 0}));
    EXPECT_EQ(g.ratNews[0], 0);
    // Eight values become six: 500 is held to 320, -7 is raised to 0, and the last two are cut.
    EXPECT_EQ(g.barnDirt.at("barn_cows"), (std::vector<int>{1, 2, 3, 320, 0, 6}));
    // The two lines are joined and held to three entries.
    EXPECT_EQ(g.petPoop.at("living"), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(g.parcel.size(), 1u);
    // Repeated items within one parcel are added up: 2 + 1 = 3.
    EXPECT_EQ(g.parcel[0].items.at("apple"), 3);
    EXPECT_EQ(g.parcel[0].decor.at("chair"), 1);
    ASSERT_EQ(g.auctionLot.size(), 1u);
    // The lot with an empty item name is dropped. For the other, type 9 becomes 2, counts and
    // prices of 0 become 1, the final price -5 becomes 0, and the largest 32-bit seed is kept.
    EXPECT_EQ(g.auctionLot[0].type, 2);
    EXPECT_EQ(g.auctionLot[0].count, 1);
    EXPECT_EQ(g.auctionLot[0].startPrice, 1);
    EXPECT_EQ(g.auctionLot[0].finalPrice, 0);
    EXPECT_EQ(g.auctionLot[0].seed, 4294967295u);
    ASSERT_EQ(g.auctionBid.size(), 1u);
    // Type 7 becomes 2, count 0 becomes 1, both -1 prices become 0, and 1 reads as bought.
    EXPECT_EQ(g.auctionBid[0].type, 2);
    EXPECT_EQ(g.auctionBid[0].count, 1);
    EXPECT_EQ(g.auctionBid[0].lotFinal, 0);
    EXPECT_EQ(g.auctionBid[0].amount, 0);
    EXPECT_TRUE(g.auctionBid[0].bought);
    EXPECT_TRUE(g.nest.present);
    EXPECT_EQ(g.nest.trait, core::Trait::Lively);
    EXPECT_EQ(g.nest.parents, "A & B");
    // The drop under the empty key is kept, the one for the unknown room is not.
    EXPECT_EQ(g.drop.at("").size(), 1u);
    EXPECT_FALSE(g.drop.contains("barn"));
    // A puddle with an empty room is dropped. 999 is kept, since no cap applies here.
    EXPECT_FALSE(g.puddle.contains(""));
    EXPECT_EQ(g.puddle.at("kitchen"), std::vector<int>{999});
    // A negative chest count reads as no chest, which also clears its position.
    EXPECT_EQ(g.goldchest, 0);
    EXPECT_EQ(g.goldchestX, 0);  // no chest, no place
    ASSERT_EQ(g.quest.size(), 1u);
    // Kind 5 becomes the last kind. Count 0 becomes 1, reward -9 becomes 0, and the quest with an
    // empty item is dropped.
    EXPECT_EQ(g.quest[0].kind, core::QuestKind::Produce);
    EXPECT_EQ(g.quest[0].count, 1);
    EXPECT_EQ(g.quest[0].reward, 0);
    EXPECT_TRUE(g.partner.present);
    EXPECT_EQ(g.partner.lastDate, -1);
    EXPECT_EQ(g.partner.look.gender, 0);  // a stored -1 reads as 0
}

TEST(PetKeys, Reading) {
    // A game without a pet reads no pet fields: the writer leaves them out.
    const core::Game none = decoded("saveVersion=47\nhasPet=0\npet.name=Ghost\npet.trait=9\n");
    // Pet keys after hasPet=0 are ignored, and re-encoding writes none of them.
    EXPECT_FALSE(none.hasPet);
    EXPECT_EQ(none.pet.name, "");
    EXPECT_EQ(none.pet.trait, core::Trait::Balanced);
    EXPECT_FALSE(hasKey(core::encodeGame(none), "pet.name"));

    // Each line tests one rule for reading pet keys: a trait out of range, a short look, a short
    // buff list, an even rngInc and repeated wear keys.
    const core::Game g = decoded(
        "saveVersion=47\nhasPet=1\npet.name=Mo\npet.trait=-1\npet.look=2|1|0|1\npet.buff=5,0,-3\npet.rngInc=10\n"
        "pet.wear.hat=cap\npet.wear.head=cap\npet.wear.head=\npet.wear.feet=boots\n");
    // Trait -1 is out of the table and reads as Balanced.
    EXPECT_EQ(g.pet.trait, core::Trait::Balanced);
    EXPECT_EQ(g.pet.look.species, 2);
    // The stored look fields after species are replaced with values derived from the name and a
    // time of 0.
    EXPECT_EQ(g.pet.look.gender, core::genderFrom("Mo", 0));  // derived from the name
    EXPECT_EQ(g.pet.look.vary, core::varyFrom("Mo", 0));
    EXPECT_EQ(g.pet.buff[0], 5);
    EXPECT_EQ(g.pet.buff[2], -3);  // ended before 1970
    EXPECT_EQ(g.pet.buff[3], 0);
    // rngInc is made odd on reading: 10 becomes 11.
    EXPECT_EQ(g.pet.rngInc, 11u);
    EXPECT_EQ(g.pet.wear[0], "");
    EXPECT_EQ(g.pet.wear[5], "boots");
    // With no key for the last workout, it reads as -1e9.
    EXPECT_EQ(g.pet.lastWorkout, -1e9);

    // A look with only two fields is ignored as a whole, so even species stays 0.
    const core::Game shortLook = decoded("saveVersion=47\npet.look=2|1\n");
    EXPECT_EQ(shortLook.pet.look.species, 0);
}

// Damaged or hostile text never crashes and gives values the game can use.
TEST(BadInput, ValuesStayInRange) {
    // Unknown keys and lines that are empty or hold only '=' are skipped. Numbers too large for
    // their type, and non-finite reals in hex or text form, are tried in one go.
    const core::Game g = decoded(
        "saveVersion=47\nhasPet=1\nunknown.key=1\n=\n==\ncoins=99999999999999999999\ninv.apple=99999999999\n"
        "decor.chair=-99999999999\npetsRaised=-99999999999\npet.stage=99\npet.form=-3\npet.cause=44\npet.poops=50\n"
        "pet.dosesNeeded=9\npet.satiety=xFFF8000000000000\npet.weight=nan\npet.energy=1e999\npet.fun=-inf\n"
        "pet.health=x7FF0000000000000\npet.love=12.5\n");
    // An overflowing coin count is held to 2000000000 rather than wrapped.
    EXPECT_EQ(g.coins, 2000000000);
    EXPECT_EQ(g.inv.at("apple"), core::kItemCap);
    EXPECT_EQ(g.decor.at("chair"), 0);
    EXPECT_EQ(g.petsRaised, 0);
    // Stage 99 with no age and no death fields reads as a baby.
    EXPECT_EQ(g.pet.stage, core::Stage::Baby);  // never a death without its fields; no age: a baby
    EXPECT_EQ(g.pet.form, 0);
    EXPECT_EQ(g.pet.cause, 7);
    EXPECT_EQ(g.pet.poops, 4);
    EXPECT_EQ(g.pet.dosesNeeded, 2);
    const core::Pet def;
    // Every non-finite real falls back to the value a new Pet has. A finite one such as 12.5 is
    // kept as written.
    EXPECT_EQ(g.pet.satiety, def.satiety);
    EXPECT_EQ(g.pet.weight, def.weight);
    EXPECT_EQ(g.pet.energy, def.energy);
    EXPECT_EQ(g.pet.fun, def.fun);
    EXPECT_EQ(g.pet.health, def.health);
    EXPECT_EQ(g.pet.love, 12.5);
}

// A stage outside the table, or one that contradicts the age and death
// fields, is read as the living stage the age gives, with a note: a crafted
// stage never buries a pet nor turns an adult back into an egg.
TEST(BadInput, StageAgainstAgeAndDeathFields) {
    // Each case holds the stage text, the extra pet lines, the expected stage and the note the
    // reader should add.
    struct Case {
        const char* stage;
        const char* fields;
        core::Stage want;
        const char* note;  // empty: none
    } cases[] = {
        {"6", "pet.died=1700000000\npet.cause=1\n", core::Stage::Dead, ""},
        {"6", "pet.died=0\npet.ageSec=604800\n", core::Stage::Adult,  // 7 days
         "pet.stage 6 has no time of death - read as 4"},
        {"6", "", core::Stage::Baby, "pet.stage 6 has no time of death - read as 1"},
        {"0", "pet.laid=1700000000\n", core::Stage::Egg, ""},
        {"0", "pet.laid=1700000000\npet.born=1700000120\npet.ageSec=604800\n", core::Stage::Adult,
         "pet.stage 0 is an egg that has hatched - read as 4"},
        {"-5", "pet.laid=1700000000\npet.born=1700000120\npet.ageSec=604800\n", core::Stage::Adult,
         "pet.stage -5 is out of range - read as 4"},
        {"-5", "pet.laid=1700000000\n", core::Stage::Egg, "pet.stage -5 is out of range - read as 0"},
        {"7", "pet.ageSec=172800\n", core::Stage::Child, "pet.stage 7 is out of range - read as 2"},
        {"99999999999999999999", "pet.ageSec=2000000\n", core::Stage::Senior,
         "pet.stage 9223372036854775807 is out of range - read as 5"},
        {"3", "pet.ageSec=400000\n", core::Stage::Teen, ""},
        {"5", "", core::Stage::Senior, ""},
    };
    // Ages trace to stages: 172800 seconds (two days) gives Child, 400000 gives Teen, 604800 gives
    // Adult and 2000000 gives Senior.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " with " + c.fields);
        core::Game g;
        std::vector<std::string> notes;
        // The third argument collects notes about values the reader changed. The test expects at
        // most one per case.
        ASSERT_TRUE(core::decodeGame(std::string("saveVersion=47\nhasPet=1\npet.stage=") + c.stage + "\n" + c.fields,
                                     &g, &notes));
        EXPECT_EQ(g.pet.stage, c.want);
        // An empty note means the stage was accepted as written.
        EXPECT_EQ(notes, std::string(c.note).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    }
}

// Every number is read into its range: coins and counts never below zero
// nor above their caps.
TEST(BadInput, NumbersAreReadIntoTheirRanges) {
    // field reads the value under test from the decoded game. Capture-free lambdas convert to this
    // plain function pointer.
    struct Case {
        const char* line;
        int64_t (*field)(const core::Game&);
        int64_t want;
    } cases[] = {
        {"coins=-5", [](const core::Game& g) { return int64_t{g.coins}; }, 0},
        {"coins=99999999999", [](const core::Game& g) { return int64_t{g.coins}; }, core::kCoinCap},
        {"inv.apple=-3", [](const core::Game& g) { return int64_t{g.inv.at("apple")}; }, 0},
        {"inv.apple=99999999999", [](const core::Game& g) { return int64_t{g.inv.at("apple")}; }, core::kItemCap},
        {"decor.chair=-1", [](const core::Game& g) { return int64_t{g.decor.at("chair")}; }, 0},
        {"wardrobe.hat=-1", [](const core::Game& g) { return int64_t{g.wardrobe.at("hat")}; }, 0},
        {"petsRaised=-1", [](const core::Game& g) { return int64_t{g.petsRaised}; }, 0},
        {"best.catch=-7", [](const core::Game& g) { return int64_t{g.best.at("catch")}; }, 0},
        {"pet.mistakes=-2", [](const core::Game& g) { return int64_t{g.pet.mistakes}; }, 0},
        {"pet.youthMistakes=-2", [](const core::Game& g) { return int64_t{g.pet.youthMistakes}; }, 0},
        {"pet.toiletUses=-2", [](const core::Game& g) { return int64_t{g.pet.toiletUses}; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        core::Game g;
        // hasPet=1 and a stage are put in front so that pet keys are read at all, as
        // PetKeys.Reading shows.
        ASSERT_TRUE(core::decodeGame(std::string("saveVersion=47\nhasPet=1\npet.stage=2\n") + c.line + "\n", &g));
        EXPECT_EQ(c.field(g), c.want);
    }
}

// Room names come from the catalogue: one holding "," (or any unknown one) is
// refused, so a save and a load never split a room in two.
TEST(BadInput, UnknownRoomNamesAreRefused) {
    // "a,b" in the house list would split into two rooms, and "atlantis" is not in the catalogue.
    // The room.a,b line has no room to go to.
    const std::string text =
        "saveVersion=47\nhouse=living,a,b,kitchen,atlantis\nroom.a,b=chair|10|20|0|0\nroom.kitchen=chair|30|40|0|0\n";
    const core::Game g = decoded(text);
    for (const char* room : {"a", "b", "a,b", "atlantis"}) EXPECT_FALSE(g.house.contains(room)) << room;
    // The chair line for kitchen lands there unchanged.
    EXPECT_EQ(g.house.at("kitchen").back().x, 30);
    core::Game again;
    // The cleaned house must write and read back equal, with no room split or added.
    ASSERT_TRUE(core::decodeGame(core::encodeGame(g), &again));
    EXPECT_EQ(again, g);
}

TEST(BadInput, HugeAndOverlongInput) {
    // a 100 MB text of one line without "=", and one huge name
    const std::string blob(100u << 20, 'q');
    core::Game g;
    // 100 MiB (100 << 20 bytes) with no '=' is refused like any text without a key line.
    EXPECT_FALSE(core::decodeGame(blob, &g));
    const core::Game named = decoded("saveVersion=47\nhasPet=1\npet.name=" + blob);
    // A pet name is kept at full length; only placed-piece names pass through cleanName.
    EXPECT_EQ(named.pet.name.size(), blob.size());

    // One room line with 200001 fields, followed by a house list of 20000 unknown rooms.
    std::string many = "saveVersion=47\nroom=";
    for (int i = 0; i < 200000; ++i) many += "a|";
    many += "\nhouse=";
    for (int i = 0; i < 20000; ++i) many.append("r").append(std::to_string(i)).append(",");
    const core::Game wide = decoded(many);
    // The huge room line gives just one piece.
    EXPECT_EQ(wide.house.at("living").size(), 1u);
    EXPECT_FALSE(wide.house.contains("r19999"));  // not a room of the catalogue
}

// Random damage to a real save: every outcome is defined, nothing is read
// out of bounds (the sanitizer build checks that).
TEST(BadInput, MangledSaves) {
    // A save with many optional fields is the starting point for damage.
    const std::string text = core::encodeGame(current(Maker(7).game()));
    std::mt19937 rng(99);
    // sizeof includes the terminator after the explicit '\0', so a null byte is drawn twice as
    // often as any other noise character.
    static const char kNoise[] = "|=,:#\n\rx-9Z\0";
    for (int round = 0; round < 400; ++round) {
        std::string t = text;
        // Each round makes 1 to 40 edits to a fresh copy of the text.
        const int edits = 1 + static_cast<int>(rng() % 40);
        for (int e = 0; e < edits; ++e) {
            // The text is never empty here, so the modulo is defined.
            const size_t at = rng() % t.size();
            switch (rng() % 3) {
            case 0: t[at] = kNoise[rng() % (sizeof kNoise)]; break;
            // erase with a count past the end removes only up to the end.
            case 1: t.erase(at, rng() % 30); break;
            default: t.insert(at, 1, kNoise[rng() % (sizeof kNoise)]); break;
            }
            // Keeps the text non-empty for the next edit.
            if (t.empty()) t.push_back('x');
        }
        core::Game g;
        // A refused text is fine. An accepted one must have a stage in the table, a finite satiety
        // and a version raised by migrate.
        if (core::decodeGame(t, &g)) {
            EXPECT_GE(static_cast<int>(g.pet.stage), 0);
            EXPECT_LE(static_cast<int>(g.pet.stage), 6);
            EXPECT_TRUE(std::isfinite(g.pet.satiety));
            EXPECT_EQ(g.saveVersion >= 47, true);
        }
    }
}

}  // namespace
