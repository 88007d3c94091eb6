// The mini-games: the catalogue's factories, the frame every game shares
// (top bar, countdown, prizes, the luck lock, the pet's pose) and the
// result screen that writes a play into the game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/game.h"
#include "core/minigames.h"
#include "core/rng.h"
#include "gfx/pet.h"

namespace gfx { struct Canvas; }

namespace app {

using Reward = core::Reward;

// The eighteen ids in catalogue order.
const std::vector<std::string>& miniGameIds();
// The game of an id; any other id makes the whack game.
ScreenPtr makeMiniGame(const std::string& id);
int64_t gameCooldownLeft(const App& app, const std::string& id);
int playedToday(const App& app);

ScreenPtr makeCatch();
ScreenPtr makeJump();
ScreenPtr makeMemory();
ScreenPtr makeShell();
ScreenPtr makeWheel();
ScreenPtr makeDice();
ScreenPtr makeFishing();
ScreenPtr makeWhack();
ScreenPtr makeBalloon();
ScreenPtr makeStack();
ScreenPtr makeEcho();
ScreenPtr makeDig();
ScreenPtr makeTidy();
ScreenPtr makeHop();
ScreenPtr makeSlide();
ScreenPtr makeCans();
ScreenPtr makeMaze();
ScreenPtr makeGold();

ScreenPtr makeResult(const Reward& reward);
// The same screen for the screen switch: what the reward would bring is
// worked out on a copy of the game, so the player's save stays untouched.
ScreenPtr makeResultPreview(const Reward& reward);

// A game's own generator, with a fresh seed from the one place the game takes
// them (a test pins them).
core::Pcg32 gameRng();
uint64_t gameSeed();
// The translucent top bar with two texts across the full canvas width.
void hud(gfx::Canvas& c, const std::string& left, const std::string& right);
// "Ready?" then "Go!"; false from t 1.6 on, when it draws nothing.
bool countdown(gfx::Canvas& c, double t);
// At most one decor and one clothing prize, from a fresh generator.
void rollPrize(Reward& reward);
// The game's end: the prizes rolled, then the result screen in its place.
void showResult(App& app, Reward reward);
// Back pressed: the Back sound; true when it was.
bool backPressed(App& app);
// Back pressed: the Back sound and the game closes; true when it did.
bool closedByBack(App& app);
// Back pressed in a luck game: once the luck is locked in, leaving still
// shows what was won (finish), before that the game just closes. True when
// back was pressed.
template <class Finish>
bool backOrFinish(App& app, bool locked, Finish&& finish) {
    if (!backPressed(app)) return false;
    if (locked)
        finish();
    else
        app.pop(1);
    return true;
}
// Starts the game's cooldown now and saves.
void lockLuck(App& app, const std::string& id);
bool petJoinsGame();
// The pet's pose in a game: stage capped at teen size (baby without a
// hatched pet), look and clothes from the pet, still arms, no trumpet.
gfx::TuftletPose gamePose(const core::Game& game, double clock, gfx::Mood mood);

// The columns of the whole canvas, margins included: [x0, x1).
struct Span {
    int x0, x1;
};
Span fullSpan(const gfx::Canvas& c);
// A text's width-centred left edge with the shadow.
void shadowCentred(gfx::Canvas& c, int cx, int y, const std::string& text, uint32_t colour);

}  // namespace app
