// Dice: the pet and a rival take turns rolling one die, three each; the
// higher total wins.
#include <algorithm>
#include <cmath>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

using ui::kInk;
constexpr uint32_t kCream = ui::kLight;
// Shadow edge on the dice faces.
constexpr uint32_t kShade = 0xffd7d2dc;
constexpr uint32_t kRed = 0xffd8433c;

class Dice : public Screen {
public:
    Dice();
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "dice"; }

private:
    core::Pcg32 rng;
    // Only species, colour and gender are randomised in the constructor; pattern, variant and
    // rivalVary stay at zero.
    int rivalSpecies = 0, rivalColour = 0, rivalPattern = 0, rivalVariant = 0, rivalGender = 0;
    uint32_t rivalVary = 0;
    // Slots 0..2 are the player's dice and 3..5 the rival's; 0 means not yet rolled. settle picks
    // the slot through core::diceSlot(rolls).
    int dice[6] = {};
    // Rolls done, 0..6; an even count means it is the player's turn, odd the rival's.
    int rolls = 0;
    int face = 0;
    // rollT is what remains of the roll animation, faceT the time to the next flicker, pause the
    // wait before the next turn.
    double t = 0, endT = 0, rollT = 0, faceT = 0, pause = 0;
    // locked records that lockLuck has been called; update passes it to backOrFinish.
    bool over = false, finished = false, locked = false;

    int you() const { return dice[0] + dice[1] + dice[2]; }
    int rival() const { return dice[3] + dice[4] + dice[5]; }
    // The player may roll only after the countdown, on an even roll count, with no roll animating
    // and no pause pending.
    bool playerMayRoll() const { return rollT <= 0 && !over && rolls % 2 == 0 && pause <= 0 && t >= 1.6; }
    void roll(App& app, double dt);
    void settle();
    void finish(App& app);
    void drawTable(gfx::Canvas& c);
    void drawPlayers(App& app, gfx::Canvas& c);
    void drawSmallDie(gfx::Canvas& c, int x, int v);
    void drawBigDie(gfx::Canvas& c, double appT);
    void drawStatus(App& app, gfx::Canvas& c);
};

Dice::Dice() : rng(gameRng()) {
    rivalSpecies = static_cast<int>(core::pcgUnit(rng) * 5);
    rivalColour = static_cast<int>(core::pcgUnit(rng) * 4);
    rivalGender = static_cast<int>(core::pcgUnit(rng) * 2);
}

void Dice::roll(App& app, double dt) {
    if (!locked) {
        // lockLuck runs once, when the first roll starts.
        lockLuck(app, "dice");
        locked = true;
    }
    rollT -= dt;
    faceT -= dt;
    // The big die flickers to a random face every 0.07 s, with a tick each time.
    if (faceT <= 0) {
        face = 1 + static_cast<int>(core::pcgUnit(rng) * 6);
        faceT = 0.07;
        playSfx(Sfx::Tick, 1.6, 0);
    }
    if (rollT <= 0) settle();
}

void Dice::settle() {
    rollT = 0;
    // The kept value is drawn fresh here and does not depend on the flicker faces.
    const int v = 1 + static_cast<int>(core::pcgUnit(rng) * 6);
    face = v;
    dice[core::diceSlot(rolls)] = v;
    // Pitch rises with the value: 0.88 for a 1 and 1.28 for a 6.
    playSfx(Sfx::Bump, 0.8 + 0.08 * v, 0);
    ++rolls;
    // A roll that makes the count odd (the player's) is followed by a 0.7 s pause, the rival's by
    // 0.5 s.
    pause = rolls % 2 == 1 ? 0.7 : 0.5;
    if (rolls < 6) return;
    over = true;
    // Equal totals play the neutral sound.
    playSfx(you() > rival() ? Sfx::Win : (you() < rival() ? Sfx::Lose : Sfx::Correct), 1, 0);
}

void Dice::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::diceReward(dice));
}

void Dice::update(App& app, double dt) {
    if (backOrFinish(app, locked, [&] { finish(app); })) return;
    t += dt;
    if (t < 1.6) return;
    if (over) {
        endT += dt;
        // The result appears 2.4 s after the sixth roll.
        if (endT > 2.4) finish(app);
        return;
    }
    if (rollT > 0) {
        roll(app, dt);
        return;
    }
    pause -= dt;
    if (pause > 0) return;
    // The rival's turn starts by itself once the pause runs out; the player's waits for a key or
    // click.
    bool start = rolls % 2 == 1;
    if (!start && (app.hit(Key::Enter) || app.hit(Key::Space) || app.clicked)) {
        // The press is consumed so that it is not read again.
        app.pressed = app.clicked = false;
        start = true;
    }
    if (start) {
        rollT = 0.8;
        // With faceT at zero, the first flicker happens on the next roll step.
        faceT = 0;
    }
}

void Dice::drawTable(gfx::Canvas& c) {
    c.fill(0, 0, 320, 180, 0xff8a5a34);
    c.fill(10, 18, 300, 150, 0xff6a4022);
    c.fill(13, 21, 294, 144, 0xff2e8a52);
    // 70 speckles scattered over the felt by fixed modular steps, the same each frame.
    for (int k = 0; k < 70; ++k) c.pset(16 + (53 * k) % 288, 24 + (31 * k) % 138, 0xff3a9a60);
    c.freezeSides(true);
}

void Dice::drawPlayers(App& app, gfx::Canvas& c) {
    const core::Game& g = store::game();
    gfx::TuftletPose me = gamePose(g, app.t, over && you() > rival() ? gfx::Mood::Happy : gfx::Mood::Neutral);
    const int stage = static_cast<int>(g.pet.stage);
    // The pet is drawn at stage 2 or 3; without a pet, or at stage 0, it uses stage 2.
    me.stage = g.hasPet && stage != 0 ? std::clamp(stage, 2, 3) : 2;
    gfx::drawTuftlet(c, 54, 112, me);

    gfx::TuftletPose other;
    other.stage = 3;
    other.facingLeft = true;
    other.mood = static_cast<int>(over && rival() > you() ? gfx::Mood::Happy : gfx::Mood::Neutral);
    other.clock = app.t + 0.7;
    other.species = rivalSpecies;
    other.colour = rivalColour;
    other.pattern = rivalPattern;
    other.variant = rivalVariant;
    other.gender = rivalGender;
    other.bits = rivalVary;
    other.walkPhase = -1;
    other.trumpet = -1;
    gfx::drawTuftlet(c, 266, 112, other);
}

void Dice::drawSmallDie(gfx::Canvas& c, int x, int v) {
    // An unrolled slot is shown as an empty outline.
    if (v == 0) {
        c.frame(x - 3, 122, 13, 13, 0xff3a9a60);
        return;
    }
    // Two overlapping ink rectangles leave the corners cut, giving a rounded look.
    c.fill(x - 2, 122, 11, 13, kInk);
    c.fill(x - 3, 123, 13, 11, kInk);
    c.fill(x - 2, 123, 11, 11, kCream);
    c.hline(x - 1, x + 7, 133, kShade);
    c.vline(x + 8, 124, 133, kShade);
    auto pip = [&](int px, int py, uint32_t col) { c.fill(px, py, 2, 2, col); };
    if (v % 2 == 1) pip(x + 3, 128, v == 1 ? kRed : kInk);
    if (v > 1) pip(x, 125, kInk), pip(x + 6, 131, kInk);
    if (v > 3) pip(x + 6, 125, kInk), pip(x, 131, kInk);
    if (v == 6) pip(x, 128, kInk), pip(x + 6, 128, kInk);
}

void Dice::drawBigDie(gfx::Canvas& c, double appT) {
    if (face <= 0) return;
    // While rolling, the big die jitters up to 2 px diagonally.
    const int j = rollT > 0 ? static_cast<int>(2 * std::sin(40 * appT)) : 0;
    c.fill(148 + j, 52 - j, 24, 26, kInk);
    c.fill(147 + j, 53 - j, 26, 24, kInk);
    c.fill(148 + j, 53 - j, 24, 24, kCream);
    c.hline(149 + j, 170 + j, 76 - j, kShade);
    c.vline(171 + j, 54 - j, 76 - j, kShade);
    auto pip = [&](int px, int py, uint32_t col) { c.fill(px + j, py - j, 3, 3, col); };
    if (face % 2 == 1) pip(158, 63, face == 1 ? kRed : kInk);
    if (face > 1) pip(152, 57, kInk), pip(164, 69, kInk);
    if (face > 3) pip(164, 57, kInk), pip(152, 69, kInk);
    if (face == 6) pip(152, 63, kInk), pip(164, 63, kInk);
}

void Dice::drawStatus(App& app, gfx::Canvas& c) {
    if (over) {
        const char* key = you() > rival() ? "dice.win" : (you() < rival() ? "dice.lose" : "dice.draw");
        gfx::textCentered(c, 160, 26, i18n::T(key), 0xfff7d154, 2);
    } else if (t >= 1.6) {
        if (playerMayRoll())
            gfx::textCentered(c, 160, 26, i18n::T("dice.yourturn"), kCream);
        else if (rolls % 2 == 1)
            gfx::textCentered(c, 160, 26, i18n::T("dice.theirturn"), kCream);
    }
    // The roll prompt blinks, shown for 0.75 s of each second.
    if (playerMayRoll() && std::fmod(app.t, 1) < 0.75) gfx::textCentered(c, 160, 96, i18n::T("dice.roll"), kCream);
}

void Dice::draw(App& app, gfx::Canvas& c) {
    drawTable(c);
    hud(c, fmt(i18n::T("dice.you"), you()), fmt(i18n::T("dice.rival"), rival()));
    drawPlayers(app, c);
    for (int i = 0; i < 3; ++i) {
        // The player's dice go at x 35, 50 and 65 on the left, the rival's at 247, 262 and 277 on
        // the right.
        drawSmallDie(c, 35 + 15 * i, dice[i]);
        drawSmallDie(c, 247 + 15 * i, dice[3 + i]);
    }
    drawBigDie(c, app.t);
    drawStatus(app, c);
    if (!countdown(c, t) && t < 6) gfx::textCentered(c, 160, 150, i18n::T("game.controls_dice"), kCream);
}

}  // namespace

ScreenPtr makeDice() { return std::make_unique<Dice>(); }

}  // namespace app
