// Reading the shell's test switches. Values are taken as the leading number
// of the text; anything unreadable counts as 0, never as an error.
#include "app/switches.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/menus.h"
#include "app/presets.h"
#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "platform/log.h"

namespace app::sw {

namespace {
// A game-clock offset beyond a few thousand years only breaks calendar maths.
constexpr int64_t kMaxClockOffset = 100000000000LL;
constexpr double kMaxTimeScale = 1.0e6;
}  // namespace

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

std::string value(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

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

void applyClock(App& app) {
    std::optional<std::string> ts, ck;
    if (isSet("KATUFTLET_TIMESCALE")) ts = value("KATUFTLET_TIMESCALE");
    if (isSet("KATUFTLET_CLOCK")) ck = value("KATUFTLET_CLOCK");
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

void pushScreens(App& app, const std::string& v) {
    // In the order of the switch's word table; screens join it as they are
    // built, and other words leave the title on top.
    auto put = [&app](ScreenPtr s) { app.screens.push_back(std::move(s)); };
    if (v == "room") {
        put(makeRoom());
    } else if (v == "name") {
        put(makeName());
    } else if (v == "quests") {
        put(makeQuests());
    } else if (v == "status") {
        put(makeStatus());
    } else if (v == "shop") {
        put(makeShop());
    } else if (v == "merchant") {
        put(makeMerchant());
    } else if (v == "juicebar") {
        put(makeJuiceBar());
    } else if (v == "auction") {
        put(makeAuction());
    } else if (v == "pantry") {
        // The fridge preset picks the kitchen fridge or freezer to open on.
        if (fridgeTestIdx >= 0)
            put(makePantry("kitchen", fridgeTestIdx));
        else
            put(makePantry("", -1));
    } else if (v == "kitchen") {
        put(makeRoom());
        put(makeKitchen());
    } else if (v == "loom") {
        put(makeRoom());
        put(makeLoom());
    } else if (v == "workbench") {
        put(makeWorkbench());
    } else if (v == "games") {
        put(makeGames());
    } else if (v == "professions") {
        put(makeProfessions());
    } else if (v == "effects") {
        put(makeEffects());
    } else if (v == "dress") {
        put(makeDress());
    } else if (v == "langpick") {
        put(makeLangPick());
    } else if (core::isMiniGame(v)) {
        // Over the chooser, as in play: the result closes itself and the
        // chooser together, and must leave the title standing.
        put(makeGames());
        put(makeMiniGame(v));
    } else if (v == "result" || v == "result_wheel") {
        put(makeGames());
        put(makeResult(testReward(v == "result_wheel")));
    } else if (v == "graveyard") {
        put(makeGraveyard());
    } else if (v == "album") {
        put(makeAlbum());
    } else if (v == "settings") {
        put(makeSettings());
    } else if (v == "about") {
        put(makeAbout());
    } else if (v == "licenses") {
        put(makeLicenses());
    } else if (v == "death") {
        put(makeDeath("Testi", 5, 4, 1, 21.5, 412));
    }
}

}  // namespace app::sw
