// Mole bonk: sixteen moles pop up one after another from six holes and
// duck away ever sooner; a golden one is worth two points.
#include <algorithm>
#include <cmath>
#include <vector>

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

// Holes sit in a grid of three columns spaced 70 pixels apart, so hole h is at column h % 3; for
// example, hole 4 is at x 170.
int holeX(int h) { return 100 + 70 * (h % 3); }
// Rows are 40 pixels apart, so holes 0 to 2 are at y 100 and holes 3 to 5 are at y 140.
int holeY(int h) { return 100 + 40 * (h / 3); }

class Whack : public Screen {
public:
    Whack() : rng(gameRng()) { pops.reserve(8); }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "whack"; }

private:
    // A floating star and "+1" or "+2" shown where a mole was hit; life counts down from 0.6
    // seconds and drives both its removal and how far it has risen.
    struct Pop {
        int x = 0, y = 0;
        double life = 0.6;
        int value = 1;
    };
    core::Pcg32 rng;
    double t = 0;
    double stateTime = 0;
    // How long the mole that is up now stays up; each popUp sets it from the number of moles
    // already shown.
    double upTime = 0.9;
    // The pause before the next mole; each duck draws it anew.
    double gapTime = 0.4;
    // -1 while no mole is up. lastHole keeps the previous hole so the next pick can take it into
    // account.
    int hole = -1;
    int lastHole = -1;
    // Counts every mole that has popped, including the one up now; the game ends once it reaches
    // kWhackMoles and the last mole is down.
    int count = 0;
    int points = 0;
    bool gold = false;
    // Makes sure the result screen is shown only once.
    bool finished = false;
    std::vector<Pop> pops;

    void popUp();
    bool bonk(const App& app);
    void duck();
    void finish(App& app);
    void drawScene(gfx::Canvas& c);
    void drawMole(gfx::Canvas& c, int cx, int cy) const;
    void drawPops(gfx::Canvas& c) const;
};

void Whack::popUp() {
    // stateTime restarts here, so both the up-time check in update and the rise animation in
    // drawMole count from the pop.
    hole = lastHole = core::whackHole(rng, lastHole);
    stateTime = 0;
    gold = core::pcgUnit(rng) < 0.15;
    // Reads count before it is incremented, so the first mole uses 0.
    upTime = core::whackUpTime(count);
    ++count;
}

bool Whack::bonk(const App& app) {
    // The hit box is 28 by 26 pixels, from holeX - 14 to holeX + 13 and from holeY - 22 to holeY +
    // 3, which covers the raised mole. The caller only calls this while a mole is up, so hole is a
    // valid index.
    if (!app.pressed || !ui::inside(app, 86 + 70 * (hole % 3), 78 + 40 * (hole / 3), 28, 26)) return false;
    const int value = gold ? 2 : 1;
    points += value;
    // The pop starts 20 pixels above the hole centre, level with the mole's head.
    pops.push_back(Pop{holeX(hole), 80 + 40 * (hole / 3), 0.6, value});
    playSfx(gold ? Sfx::Coin : Sfx::Point, 1, 0);
    return true;
}

void Whack::duck() {
    hole = -1;
    stateTime = 0;
    // The next gap is 0.22 s plus a unit draw scaled by 0.2; a draw of 0.5 gives 0.32 s.
    gapTime = 0.22 + 0.2 * core::pcgUnit(rng);
}

void Whack::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::whackReward(points));
}

void Whack::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    // Pops keep aging during the 1.6-second intro and after the last mole, so none are left
    // hanging on screen.
    for (Pop& p : pops) p.life -= dt;
    std::erase_if(pops, [](const Pop& p) { return p.life <= 0; });
    // No mole appears until 1.6 seconds have passed, while the countdown is showing.
    if (t < 1.6) return;
    stateTime += dt;
    if (hole < 0) {
        if (count >= core::kWhackMoles) {
            // After the last mole ducks, the screen waits one more second before showing the
            // result.
            if (stateTime > 1) finish(app);
        } else if (stateTime >= gapTime) {
            popUp();
        }
        return;
    }
    // The hit is judged before the time runs out, so a last-moment bonk counts.
    if (bonk(app) || stateTime >= upTime) duck();
}

void Whack::drawScene(gfx::Canvas& c) {
    const Span s = fullSpan(c);
    for (int y = 0; y < 60; ++y)
        c.hline(s.x0, s.x1 - 1, y, 0xff000000u | static_cast<uint32_t>(150 + y) << 16 |
                                        static_cast<uint32_t>(210 + y / 3) << 8 | 245u);
    c.fill(0, 60, 320, 120, 0xff8cc870);
    for (int k = 0; k < 40; ++k) c.pset(37 * k % 320, 64 + 23 * k % 110, 0xff3e8a48);
    c.freezeSides(true);
}

void Whack::drawMole(gfx::Canvas& c, int cx, int cy) const {
    // The height ramps from 0 to 1 over the first 0.12 s and back down over the last 0.12 s of
    // upTime. For example, stateTime 0.06 gives h 0.5 and a rise of 8 rows. Once stateTime passes
    // upTime the value is negative and nothing is drawn.
    const double h = std::min(1.0, std::min(stateTime, upTime - stateTime) / 0.12);
    if (h <= 0) return;
    const int rise = static_cast<int>(16 * h);
    const int top = cy - rise;
    const uint32_t body = gold ? 0xfff7d154 : 0xff9a5d3a;
    const uint32_t shade = gold ? 0xffc99a2e : 0xff63392a;
    for (int k = 0; k < rise; ++k) {
        const int y = top + k;
        const int w = static_cast<int>(0.75 * k) + 5;
        // For example, row k 4 gives w 8 and half 8, and row 6 gives w 9, which is capped to half
        // 9.
        const int half = w > 8 ? 9 : w;  // the sides go straight down below the head
        c.hline(cx - half - 1, cx + half + 1, y, kInk);
        if (k < 2) continue;  // the top rows are all outline
        c.hline(cx - half, cx + half, y, body);
        c.pset(cx + half - 1, y, shade);
    }
    // The face needs rows down to top + 10, so it only shows once the mole has risen more than 8
    // rows.
    if (rise <= 8) return;
    c.pset(cx - 3, top + 6, kInk);
    c.pset(cx + 3, top + 6, kInk);
    c.fill(cx - 1, top + 8, 3, 2, 0xfff4a6b8);
    c.pset(cx - 5, top + 10, 0xfffff7e8);
    c.pset(cx + 5, top + 10, 0xfffff7e8);
}

void Whack::drawPops(gfx::Canvas& c) const {
    for (const Pop& p : pops) {
        // The pop rises 20 pixels per second of age; at age 0.3 s it is 6 pixels up.
        const int r = static_cast<int>((0.6 - p.life) * 20);
        gfx::blit(c, gfx::icon(gfx::Icon::Star), p.x - 3, p.y - r - 3);
        gfx::textShadow(c, p.x + 5, p.y - 8 - r, p.value == 2 ? "+2" : "+1", 0xfff7d154, kInk, 1);
    }
}

void Whack::draw(App& app, gfx::Canvas& c) {
    drawScene(c);
    hud(c, fmt(i18n::T("game.hits"), points), fmt("%d / %d", count, core::kWhackMoles));
    for (int h = 0; h < 6; ++h) {
        const int cx = holeX(h), cy = holeY(h);
        c.ellipse(cx, cy, 14, 4, kInk);
        c.ellipse(cx, cy, 13, 3, 0xff63392a);
        if (h == hole) drawMole(c, cx, cy);
        // The front lip is drawn after the mole so it covers the mole's lower edge, making the
        // mole seem to come out of the hole.
        c.ellipse(cx, cy + 3, 15, 2, 0xff6e4a30);
    }
    drawPops(c);
    if (petJoinsGame()) {
        gfx::TuftletPose pose = gamePose(store::game(), app.t, gfx::Mood::Happy);
        // The pet hops while any hit pop is still showing.
        pose.hop = pops.empty() ? 0 : 0.4;
        gfx::drawTuftlet(c, 28, 170, pose);
    }
    // The controls hint shows only when no countdown is drawn and the game is under 4.5 seconds
    // old.
    if (!countdown(c, t) && t < 4.5) gfx::textCentered(c, 170, 166, i18n::T("game.controls_whack"), 0xff3e8a48);
}

}  // namespace

ScreenPtr makeWhack() { return std::make_unique<Whack>(); }

}  // namespace app
