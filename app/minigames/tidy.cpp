// Tidy up: things drop in the nursery one at a time; toys go into the box
// on the left, laundry into the basket on the right, for 45 s.
#include <algorithm>
#include <cmath>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

using ui::kInk;
// Runs a 45 s sorting game after a 1.6 s countdown: one thing at a time falls from the top centre,
// and the player throws it left or right. update goes spawn, aim, then fly or drop, so a thing
// either falls past row 150 and costs a life, or flies along an arc to the box or basket, where
// land scores it or takes a life. A landed thing sinks into its container for kSinkTime while the
// next one falls. With three lives, the game finishes once, 1 s after time or lives run out.
constexpr uint32_t kCream = ui::kLight;
constexpr double kPlayTime = 45;
constexpr double kThrowTime = 0.4;
constexpr double kSinkTime = 0.45;
constexpr int kBoxX = 40;
constexpr int kBasketX = 280;

// Kinds 0-2 are toys (the box), 3-5 laundry (the basket).
bool isToy(int kind) { return kind < 3; }

class Tidy : public Screen {
public:
    Tidy() : rng(gameRng()) {}
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "tidy"; }

private:
    core::Pcg32 rng;
    double t = 0;
    double endTimer = 0;
    double flash = 0;
    // Position of the thing in play; it spawns at (160, 16).
    double x = 160, y = 0;
    double fromX = 0, fromY = 0;
    double throwT = 0;
    double sinkTimer = 0;
    // The last landed thing, drawn sinking into its container until sinkTimer reaches 0.
    int sinkKind = 0, sinkX = 0;
    int kind = 0;
    // 0 while falling, -1 when thrown to the box, 1 when thrown to the basket.
    int dir = 0;
    int score = 0;
    int lives = 3;
    bool active = false;
    // Whether the last flash was for a right outcome; it picks the flash colour and the pet's
    // mood.
    bool good = true;
    bool finished = false;

    void spawn();
    void aim(const App& app);
    void fly(double dt);
    void land();
    void drop(double p, double dt);
    void miss();
    void finish(App& app);
    void drawRoom(gfx::Canvas& c);
    void drawPet(App& app, gfx::Canvas& c);
};

void Tidy::spawn() {
    // Only one thing is in play; a new one appears on the first update after the previous one
    // lands or is missed.
    if (active) return;
    active = true;
    dir = 0;
    // min keeps the kind at 5 at most even if the scaled draw reaches 6.
    kind = std::min(5, static_cast<int>(core::pcgUnit(rng) * 6));
    x = 160;
    y = 16;
}

void Tidy::aim(const App& app) {
    // A thing can be aimed only once; input is then ignored until the next spawn.
    if (dir != 0) return;
    // A press on the right half (x 160 or more) counts as Right and on the left half as Left;
    // Right wins if both arrive in one frame.
    const bool right = app.hit(Key::Right) || (app.pressed && app.mouseX >= 160);
    const bool left = app.hit(Key::Left) || (app.pressed && app.mouseX <= 159);
    if (right) {
        dir = 1;
        playSfx(Sfx::Tick, 1.2, 0);
    } else if (left) {
        dir = -1;
        playSfx(Sfx::Tick, 1, 0);
    } else {
        return;
    }
    // The throw starts from wherever the thing had fallen to.
    fromX = x;
    fromY = y;
    throwT = 0;
}

void Tidy::fly(double dt) {
    // throwT goes from 0 to 1 over 0.4 s; x moves straight to the target while y heads to row 122,
    // raised by up to 26 rows in mid-throw by the sine arc.
    throwT = std::min(1.0, throwT + dt / kThrowTime);
    const double tx = dir < 0 ? kBoxX : kBasketX;
    x = fromX + (tx - fromX) * throwT;
    y = fromY + (122 - fromY) * throwT - 26 * std::sin(3.14159265 * throwT);
    if (throwT >= 1) land();
}

void Tidy::land() {
    // Right when a toy goes left or laundry goes right: laundry (kind 4) thrown to the box
    // compares false with true and costs a life.
    if (isToy(kind) == (dir < 0)) {
        ++score;
        playSfx(Sfx::Point, 1, 0);
        good = true;
        flash = 0.3;
    } else {
        --lives;
        playSfx(Sfx::Miss, 1, 0);
        good = false;
        flash = 0.4;
    }
    // Kind and x are recorded for the sink animation before active is cleared.
    sinkKind = kind;
    sinkX = static_cast<int>(x);
    sinkTimer = kSinkTime;
    active = false;
}

void Tidy::miss() {
    --lives;
    playSfx(Sfx::Miss, 1, 0);
    good = false;
    flash = 0.4;
    active = false;
}

void Tidy::drop(double p, double dt) {
    // Falls faster as play goes on: 26 px/s at the start, 74 px/s after 30 s.
    y += (26 + 1.6 * p) * dt;
    // Passing row 150 unthrown costs a life, with no sink animation.
    if (y > 150) miss();
}

void Tidy::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::tidyReward(score));
}

void Tidy::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    flash = std::max(0.0, flash - dt);
    if (t < 1.6) return;
    const double p = t - 1.6;
    // Once time is up or no lives are left, input stops and the result follows 1 s later.
    if (p >= kPlayTime || lives < 1) {
        endTimer += dt;
        if (endTimer > 1.0) finish(app);
        return;
    }
    spawn();
    aim(app);
    if (dir != 0)
        fly(dt);
    else
        drop(p, dt);
    sinkTimer = std::max(0.0, sinkTimer - dt);
}

// ---- Drawing ------------------------------------------------------------------

void drawBox(gfx::Canvas& c) {
    c.fill(14, 116, 52, 30, kInk);
    c.fill(15, 117, 50, 28, 0xffd8433c);
    c.fill(15, 117, 50, 5, 0xfff7d154);
    gfx::blit(c, gfx::icon(gfx::Icon::Ball), 34, 126);
}

void drawBasket(gfx::Canvas& c) {
    c.ellipse(280, 132, 27, 15, kInk);
    c.ellipse(280, 132, 26, 14, 0xffd9a066);
    for (int lx = 260; lx <= 300; lx += 5) c.vline(lx, 122, 144, 0xff9a5d3a);
    c.fill(254, 118, 53, 4, 0xff63392a);
}

void drawThing(gfx::Canvas& c, int kind, int cx, int cy) {
    switch (kind) {
    case 0:
        gfx::blit(c, gfx::icon(gfx::Icon::Ball), cx - 6, cy - 6);
        break;
    case 1:
        c.fill(cx - 6, cy - 6, 12, 12, kInk);
        c.fill(cx - 5, cy - 5, 10, 10, 0xff5aa0e0);
        c.fill(cx - 2, cy - 2, 4, 4, 0xfff7d154);
        break;
    case 2:
        gfx::blit(c, gfx::icon(gfx::Icon::Star), cx - 3, cy - 3);
        c.frame(cx - 6, cy - 6, 12, 12, 0xff9a6ad0);
        break;
    case 3:
        c.fill(cx - 3, cy - 7, 6, 10, kInk);
        c.fill(cx - 2, cy - 6, 4, 9, 0xfff4a6b8);
        c.fill(cx - 3, cy + 1, 9, 5, kInk);
        c.fill(cx - 2, cy + 2, 7, 3, 0xfff4a6b8);
        c.hline(cx - 2, cx + 1, cy - 4, kCream);
        break;
    case 4:
        c.fill(cx - 8, cy - 6, 16, 5, kInk);
        c.fill(cx - 5, cy - 6, 10, 13, kInk);
        c.fill(cx - 7, cy - 5, 14, 3, 0xff6cbf5a);
        c.fill(cx - 4, cy - 5, 8, 11, 0xff6cbf5a);
        c.pset(cx, cy - 3, kCream);
        c.pset(cx, cy, kCream);
        break;
    default:
        c.fill(cx - 7, cy - 6, 14, 12, kInk);
        c.fill(cx - 6, cy - 5, 12, 10, 0xff9ad8f0);
        c.hline(cx - 6, cx + 5, cy - 2, kCream);
        c.hline(cx - 6, cx + 5, cy + 2, kCream);
        break;
    }
}

void Tidy::drawRoom(gfx::Canvas& c) {
    c.fill(0, 0, 320, 140, 0xfff8e8d0);
    for (int sx = 0; sx <= 304; sx += 16) c.vline(sx, 14, 139, 0xfff0dcc0);
    c.fill(0, 140, 320, 40, 0xffc8a070);
    for (int bx = 0; bx <= 312; bx += 24) c.vline(bx, 140, 179, 0xffb08858);
    c.freezeSides(true);
}

void Tidy::drawPet(App& app, gfx::Canvas& c) {
    if (!petJoinsGame()) return;
    const gfx::Mood mood = flash > 0 ? (good ? gfx::Mood::Happy : gfx::Mood::Sad) : gfx::Mood::Neutral;
    gfx::drawTuftlet(c, 160, 172, gamePose(store::game(), app.t, mood));
}

void Tidy::draw(App& app, gfx::Canvas& c) {
    drawRoom(c);
    drawBox(c);
    drawBasket(c);
    if (sinkTimer > 0) {
        // The sinking thing drops 20 px/s below row 122, about 9 rows over 0.45 s, and its
        // container is redrawn on top so the thing appears to go in.
        drawThing(c, sinkKind, sinkX, 122 + static_cast<int>((kSinkTime - sinkTimer) * 20));
        if (sinkX <= 159)
            drawBox(c);
        else
            drawBasket(c);
    }
    if (active) drawThing(c, kind, static_cast<int>(x), static_cast<int>(y));
    if (flash > 0) {
        const Span s = fullSpan(c);
        // The tint fades with flash: a miss starts at alpha 60 (0.4 * 60 / 0.4) and a hit at 45.
        const uint32_t alpha = static_cast<uint32_t>(flash * 60 / 0.4);
        c.fill(s.x0, 14, s.x1 - s.x0, 166, alpha << 24 | (good ? 0x6cbf5au : 0xd8433cu));
        c.refreshEdgeRows(14, 180);
    }
    const double p = t - 1.6;
    // Shows 45 during the countdown, then the seconds left rounded up, never below 0.
    const int left = p <= 0 ? 45 : std::max(0, static_cast<int>(std::ceil(kPlayTime - p)));
    hud(c, fmt(i18n::T("game.hits"), score), fmt(i18n::T("game.time"), left));
    for (int i = 0; i < 3; ++i)
        gfx::blit(c, gfx::icon(i < lives ? gfx::Icon::HeartSmall : gfx::Icon::HeartEmpty), 140 + 9 * i, 4);
    drawPet(app, c);
    if (!countdown(c, t) && t < 5) gfx::textCentered(c, 160, 100, i18n::T("game.controls_tidy"), 0xff63392a);
}

}  // namespace

ScreenPtr makeTidy() { return std::make_unique<Tidy>(); }

}  // namespace app
