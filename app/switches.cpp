// The test switches: the one place that reads them from the environment, the
// run's record, their value formats and the screen words. Numbers are taken
// as the leading number of the text; anything unreadable counts as 0.
#include "app/switches.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

#include "app/menus.h"
#include "app/presets.h"
#include "app/minigames/minigames.h"
#include "app/room/room_loot.h"
#include "app/screens.h"
#include "app/texts.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/items.h"
#include "core/minigames.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "store/store.h"

namespace app::sw {

namespace {
// A game-clock offset beyond a few thousand years only breaks calendar maths.
constexpr int64_t kMaxClockOffset = 100000000000LL;
constexpr double kMaxTimeScale = 1.0e6;
}  // namespace

std::string Switches::value(Word w) const {
    auto it = values.find(w.text);
    return it == values.end() ? std::string() : it->second;
}

const char* Switches::find(Word w) const {
    auto it = values.find(w.text);
    if (it == values.end()) return nullptr;
    // Interned: a screen may keep the pointer while a test swaps the record.
    static std::set<std::string> pool;
    return pool.insert(it->second).first->c_str();
}

Switches readSwitches(const EnvLookup& env) {
    Switches s;
    for (const Switch& row : kSwitches) {
        const std::string var = std::string("KATUFTLET_") + row.word;
        const char* v = env ? env(var.c_str()) : std::getenv(var.c_str());
        if (v && (*v || std::string_view(row.word) == "NAME")) s.values[row.word] = v;
    }
    return s;
}

namespace {
Switches& run() {
    static Switches s;
    return s;
}
}  // namespace

const Switches& current() { return run(); }
void setCurrent(Switches s) { run() = std::move(s); }

double leadingDouble(const std::string& s) {
    const char* b = s.c_str();
    char* e = nullptr;
    double d = std::strtod(b, &e);
    if (e == b || !std::isfinite(d)) return 0;
    return d;
}

int64_t leadingInt64(const std::string& s) {
    const char* b = s.c_str();
    char* e = nullptr;
    errno = 0;
    long long v = std::strtoll(b, &e, 10);
    if (e == b) return 0;
    return static_cast<int64_t>(v);  // saturated by strtoll on overflow
}

Clock parseClock(const std::optional<std::string>& timescale, const std::optional<std::string>& clock) {
    Clock c;
    if (timescale) {
        double d = leadingDouble(*timescale);
        c.timeScale = d > 0 ? std::min(d, kMaxTimeScale) : 0;
    }
    if (clock) {
        int64_t off = leadingInt64(*clock);
        c.clockOffset = std::clamp(off, -kMaxClockOffset, kMaxClockOffset);
    }
    return c;
}

void applyClock(App& app, const Switches& s) {
    std::optional<std::string> ts, ck;
    if (s.isSet("TIMESCALE")) ts = s.value("TIMESCALE");
    if (s.isSet("CLOCK")) ck = s.value("CLOCK");
    Clock c = parseClock(ts, ck);
    if (ts && leadingDouble(*ts) > kMaxTimeScale)
        logline("WARN", "KATUFTLET_TIMESCALE too large, limited to " + std::to_string(static_cast<long>(kMaxTimeScale)));
    if (ck && leadingInt64(*ck) != c.clockOffset)
        logline("WARN", "KATUFTLET_CLOCK out of range, limited to " + std::to_string(c.clockOffset));
    app.timeScale = c.timeScale;
    app.clockOffset = c.clockOffset;
}

Size parseSize(const std::string& v) {
    Size s;
    int w = 0, h = 0;
    if (std::sscanf(v.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
        // Beyond any real display; keeps the window maths in int range.
        s.w = std::min(w, 16384);
        s.h = std::min(h, 16384);
    }
    return s;
}

bool parseInsets(const std::string& v, int& l, int& r) {
    return std::sscanf(v.c_str(), "%d,%d", &l, &r) == 2;
}

bool parseMove(const std::string& v, int& x, int& y, int& w, int& h) {
    return std::sscanf(v.c_str(), "%d,%d,%d,%d", &x, &y, &w, &h) == 4;
}

namespace {
// The rewards the result screen shows for the screen switch.
Reward testReward(bool wheel) {
    Reward r;
    r.game = wheel ? "wheel" : "whack";
    r.score = wheel ? 3 : 70;
    r.coins = wheel ? 100 : 28;
    r.items = wheel ? std::vector<std::string>{"apple", "cake"} : std::vector<std::string>{"cake"};
    r.decor = {"tv"};
    if (wheel) {
        r.clothes = {"crown"};
        r.recipes = {"cherry_pie"};
    }
    return r;
}
}  // namespace

namespace {
// The n ids whose texts are widest in the current language, widest first.
template <class Text>
std::vector<std::string> widest(std::vector<std::string> ids, size_t n, Text text) {
    std::vector<std::pair<int, std::string>> byWidth;
    for (std::string& id : ids) byWidth.emplace_back(-gfx::textWidth(text(id), 1), std::move(id));
    std::stable_sort(byWidth.begin(), byWidth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (size_t i = 0; i < std::min(n, byWidth.size()); ++i) out.push_back(byWidth[i].second);
    return out;
}

template <class Row, class Keep>
std::vector<std::string> idsOf(const Row* rows, int count, Keep keep) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        if (keep(rows[i])) ids.push_back(rows[i].id);
    return ids;
}

// The pieces the prize roll gives a chest; a parcel brings any piece.
std::vector<std::string> decorIds(bool chest) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    return idsOf(rows, n, [&](const core::DecorDef& d) { return !chest || core::inPrizePool(d); });
}

// A chest's luck never reaches the crown pieces.
std::vector<std::string> clothIds(bool chest) {
    int n = 0;
    const core::ClothDef* rows = core::clothTable(&n);
    return idsOf(rows, n, [&](const core::ClothDef& c) { return !chest || c.special < 2; });
}

std::vector<std::string> itemIds() {
    int n = 0;
    const core::ItemDef* rows = core::itemTable(&n);
    return idsOf(rows, n, [](const core::ItemDef&) { return true; });
}

std::string itemName(const std::string& id) { return i18n::T(("item." + id).c_str()); }
}  // namespace

Loot widestLoot(bool parcel) {
    Loot l;
    l.parcel = parcel;
    core::ChestLoot& loot = l.loot;
    if (parcel) {
        // A parcel's goods are named in lines below the row: the widest three.
        loot.items = widest(itemIds(), 3, itemName);
        for (const std::string& id : loot.items) l.counts[id] = 3;
    } else {
        // The most entries a chest holds: coins, three foods and a remedy,
        // a prize piece, the trumpet and a piece of clothing.
        loot.coins = 50;
        loot.items = {"cake", "juice", "milk", "medicine"};
    }
    loot.decor = widest(decorIds(!parcel), 1, decorLabel);
    if (!parcel) loot.decor.push_back("trumpet");
    loot.clothes = widest(clothIds(!parcel), 1, clothName);
    showCountedIn(l);
    return l;
}

namespace {
using Stack = std::vector<ScreenPtr>;

template <class... S>
Stack stackOf(S... screens) {
    Stack v;
    (v.push_back(std::move(screens)), ...);
    return v;
}

// The screen words, in the order they are matched; each makes the screens
// that go on the stack above the title, the last one on top. With the
// mini-games' ids they are every word the switch opens, and --help, the fit
// check and the tests all list them from here.
struct ScreenWord {
    const char* word;
    Stack (*make)();
};
const ScreenWord kScreenWords[] = {
    {"title", [] { return Stack{}; }},
    {"room", [] { return stackOf(makeRoom()); }},
    {"kitchen", [] { return stackOf(makeRoom(), makeKitchen()); }},
    {"loom", [] { return stackOf(makeRoom(), makeLoom()); }},
    // The loot panel with the widest names a chest or a parcel can show.
    {"loot", [] { return stackOf(makeRoomShowing(widestLoot(false))); }},
    {"parcel", [] { return stackOf(makeRoomShowing(widestLoot(true))); }},
    {"name", [] { return stackOf(makeName()); }},
    // As the nest egg's "Hatch now" opens it: with the egg's parents line.
    {"name_nest", [] {
         layTestNest(store::game(), wallClock());
         return stackOf(makeName());
     }},
    {"shop", [] { return stackOf(makeShop()); }},
    {"merchant", [] { return stackOf(makeMerchant()); }},
    {"juicebar", [] { return stackOf(makeJuiceBar()); }},
    {"auction", [] { return stackOf(makeAuction()); }},
    {"quests", [] { return stackOf(makeQuests()); }},
    // The fridge preset picks the kitchen fridge or freezer to open on.
    {"pantry", [] { return stackOf(fridgeTestIdx >= 0 ? makePantry("kitchen", fridgeTestIdx) : makePantry("", -1)); }},
    {"status", [] { return stackOf(makeStatus()); }},
    {"games", [] { return stackOf(makeGames()); }},
    {"workbench", [] { return stackOf(makeWorkbench()); }},
    {"professions", [] { return stackOf(makeProfessions()); }},
    {"effects", [] { return stackOf(makeEffects()); }},
    {"dress", [] { return stackOf(makeDress()); }},
    {"langpick", [] { return stackOf(makeLangPick()); }},
    // Over the chooser, as in play: the result closes itself and the
    // chooser together, and must leave the title standing.
    {"result", [] { return stackOf(makeGames(), makeResultPreview(testReward(false))); }},
    {"result_wheel", [] { return stackOf(makeGames(), makeResultPreview(testReward(true))); }},
    {"graveyard", [] { return stackOf(makeGraveyard()); }},
    {"album", [] { return stackOf(makeAlbum()); }},
    {"settings", [] { return stackOf(makeSettings()); }},
    {"about", [] { return stackOf(makeAbout()); }},
    {"licenses", [] { return stackOf(makeLicenses()); }},
    {"death", [] { return stackOf(makeDeath("Testi", 5, 4, 1, 21.5, 412)); }},
};
}  // namespace

void pushScreens(App& app, const std::string& word) {
    // Any other word leaves the title on top.
    Stack made;
    if (core::isMiniGame(word)) made = stackOf(makeGames(), makeMiniGame(word));
    for (const ScreenWord& row : kScreenWords)
        if (word == row.word) made = row.make();
    for (ScreenPtr& s : made) app.screens.push_back(std::move(s));
}

std::vector<std::string> screenWordList() {
    std::vector<std::string> words;
    for (const ScreenWord& row : kScreenWords) words.push_back(row.word);
    int games = 0;
    const char* const* ids = core::miniGameTable(&games);
    words.insert(words.end(), ids, ids + games);
    return words;
}

std::vector<std::string> screenWords(const std::string& list) {
    std::vector<std::string> words;
    size_t from = 0;
    while (from <= list.size()) {
        const size_t comma = std::min(list.find(',', from), list.size());
        if (comma > from) words.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return words;
}

std::string wordShot(const std::string& shot, const std::string& word) {
    // A dot in a folder's name is no extension.
    const size_t slash = shot.rfind('/');
    const size_t dot = shot.rfind('.');
    const bool ext = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return ext ? shot.substr(0, dot) + "-" + word + shot.substr(dot) : shot + "-" + word;
}

}  // namespace app::sw
