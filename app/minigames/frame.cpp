// What every mini-game shares: the catalogue's factories, the clocked
// rules read through the App, the generator, top bar, countdown, prize
// roll, the luck games' lock and the pet's pose.
#include <algorithm>
#include <cmath>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/seeds.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

constexpr uint32_t kCream = ui::kLight;
using ui::kInk;


}  // namespace

const std::vector<std::string>& miniGameIds() {
    // The list is built once, on the first call, from the core table. The reference returned stays
    // valid for the rest of the program.
    static const std::vector<std::string> ids = [] {
        int n = 0;
        const char* const* t = core::miniGameTable(&n);
        return std::vector<std::string>(t, t + n);
    }();
    return ids;
}

// The id must match exactly. Any id not listed here falls back to the whack game.
ScreenPtr makeMiniGame(const std::string& id) {
    if (id == "catch") return makeCatch();
    if (id == "jump") return makeJump();
    if (id == "memory") return makeMemory();
    if (id == "shell") return makeShell();
    if (id == "wheel") return makeWheel();
    if (id == "dice") return makeDice();
    if (id == "fishing") return makeFishing();
    if (id == "whack") return makeWhack();
    if (id == "balloon") return makeBalloon();
    if (id == "stack") return makeStack();
    if (id == "echo") return makeEcho();
    if (id == "dig") return makeDig();
    if (id == "tidy") return makeTidy();
    if (id == "hop") return makeHop();
    if (id == "slide") return makeSlide();
    if (id == "cans") return makeCans();
    if (id == "maze") return makeMaze();
    if (id == "gold") return makeGold();
    return makeWhack();
}

int64_t gameCooldownLeft(const App& app, const std::string& id) {
    return core::gameCooldownLeft(store::game(), id, app.now());
}

int playedToday(const App& app) { return core::gamesPlayedToday(store::game(), app.now(), app.tzOffset()); }

uint64_t gameSeed() { return platform::freshSeed(); }

// Every call takes a fresh seed, so each game and each prize roll gets its own sequence on stream
// 54.
core::Pcg32 gameRng() { return core::pcgSeed(gameSeed(), 54); }

void hud(gfx::Canvas& c, const std::string& left, const std::string& right) {
    const Span s = fullSpan(c);
    // The bar is 14 rows tall and spans the whole used width, including the side areas.
    c.fill(s.x0, 0, s.x1 - s.x0, 14, 0xdc6a4596);
    c.refreshEdgeRows(0, 14);
    gfx::textShadow(c, 4, 2, left, kCream, kInk, 1);
    // The right-hand text is right-aligned so it ends at x 316.
    gfx::textShadow(c, 316 - gfx::textWidth(right, 1), 2, right, kCream, kInk, 1);
}

// Returns true while the countdown is showing, and callers then skip their own hints. "Ready"
// shows below 1 second and "Go" from 1 to 1.6 seconds.
bool countdown(gfx::Canvas& c, double t) {
    if (t >= 1.6) return false;
    ui::panel(c, 110, 60, 100, 26, kCream);
    gfx::textCentered(c, 160, 64, i18n::T(t < 1.0 ? "game.ready" : "game.go"), kInk, 2);
    return true;
}

void rollPrize(Reward& reward) {
    // The prize roll uses its own fresh generator, so it does not disturb the game's sequence. The
    // four draws reach addPrizes in this fixed order.
    core::Pcg32 g = gameRng();
    const double p1 = core::pcgUnit(g);
    const double r1 = core::pcgUnit(g);
    const double p2 = core::pcgUnit(g);
    const double r2 = core::pcgUnit(g);
    core::addPrizes(reward, p1, r1, p2, r2);
}

// The reward is taken by value, so the prizes are added to this copy before the game screen is
// replaced by the result.
void showResult(App& app, Reward reward) {
    rollPrize(reward);
    app.replace(makeResult(reward));
}

bool backPressed(App& app) {
    if (!app.hit(Key::Back)) return false;
    playSfx(sound::Sfx::Back, 1, 0);
    return true;
}

bool closedByBack(App& app) {
    if (!backPressed(app)) return false;
    // This pops the game screen. Callers return at once so nothing else runs for the closed game.
    app.pop(1);
    return true;
}

void lockLuck(App& app, const std::string& id) {
    // Stores the current time as the last play of this id and saves the game straight away.
    store::game().played[id] = app.now();
    store::saveGame();
}

bool petJoinsGame() { return core::petJoins(store::game()); }

gfx::TuftletPose gamePose(const core::Game& game, double clock, gfx::Mood mood) {
    gfx::TuftletPose p;
    const core::Pet& pet = game.pet;
    const int stage = static_cast<int>(pet.stage);
    // Without a pet, or at stage 0, the pose uses stage 1. Otherwise the stage is capped at 3.
    p.stage = game.hasPet && stage != 0 ? std::min(stage, 3) : 1;
    p.form = pet.form;
    p.mood = static_cast<int>(mood);
    p.clock = clock;
    gfx::setLook(p, pet.look);
    p.clothes = pet.wear;
    p.walkPhase = -1;
    p.trumpet = -1;
    return p;
}

Span fullSpan(const gfx::Canvas& c) {
    // x0 is minus the canvas offset and the left side width, so the span covers the full used
    // width, side areas included.
    const int x0 = -(c.ox + c.sideL);
    return Span{x0, x0 + c.usedW()};
}

void shadowCentred(gfx::Canvas& c, int cx, int y, const std::string& text, uint32_t colour) {
    gfx::textShadow(c, cx - gfx::textWidth(text, 1) / 2, y, text, colour, kInk, 1);
}

}  // namespace app
