// The shell game: a carrot under one of three cups, shuffled by pairwise
// swaps that get faster every round; five rounds, a wrong cup ends it.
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
// Runs the shell game as a phase machine driven by update. Showing lifts the cups for 1.4 s,
// Shuffling performs the round's swaps of two slots, Picking waits for a click, and Revealing
// shows the outcome for 1.5 s before the next round or the end. Cups keep fixed indices while
// slotOf maps each cup to a screen slot, so the carrot, stored as a cup index, travels with its
// cup through every swap. Drawing reads the same phase, phaseT and swap pair to animate the cups,
// and finish reports the count of right picks once.
constexpr int kRounds = 5;

enum Phase { Showing = 0, Shuffling = 1, Picking = 2, Revealing = 3 };

// Centre x of a slot: slots 0, 1 and 2 sit at 110, 160 and 210.
int slotX(int slot) { return 110 + 50 * slot; }

class Shell : public Screen {
public:
    Shell();
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "shell"; }

private:
    core::Pcg32 rng;
    int phase = Showing;
    // Indexed by cup; each entry holds that cup's current slot.
    int slotOf[3] = {0, 1, 2};
    int carrot = 0;
    int picked = -1;
    int round = 1;
    int right = 0;
    // Swaps in the current round: round 1 has 4, and reveal sets round + 3 for each later round.
    int swaps = 4;
    int swapsDone = 0;
    // Two slots, not cups, exchanged by the current swap.
    int swapA = 0, swapB = 1;
    bool lastRight = false;
    bool finished = false, locked = false;
    double t = 0, phaseT = 0;

    void newPair();
    void hideCarrot() { carrot = static_cast<int>(core::pcgUnit(rng) * 3); }
    int cupAt(const App& app) const;
    void shuffle();
    void pick(App& app);
    void reveal(App& app);
    void finish(App& app);
    void drawBackdrop(gfx::Canvas& c);
    void drawCup(App& app, gfx::Canvas& c, int cup);
    void drawPet(App& app, gfx::Canvas& c);
};

Shell::Shell() : rng(gameRng()) {
    hideCarrot();
    newPair();
    playSfx(Sfx::Tick, 1, 0);
}

void Shell::newPair() {
    const double u1 = core::pcgUnit(rng);
    const double u2 = core::pcgUnit(rng);
    core::shellSwapPair(u1, u2, swapA, swapB);
}

// Hit-tests a 28 x 30 box around each cup's slot (96 + 50 * slot equals slotX(slot) - 14) and
// returns the cup index, or -1 when the pointer is over none.
int Shell::cupAt(const App& app) const {
    for (int c = 0; c < 3; ++c)
        if (ui::inside(app, 96 + 50 * slotOf[c], 82, 28, 30)) return c;
    return -1;
}

void Shell::shuffle() {
    const double d = core::shellSwapTime(round);
    // Waits until the round's swap time has passed; subtracting it afterwards keeps any leftover
    // time, so later swaps do not drift.
    if (phaseT < d) return;
    // The cup in swapA's slot moves to swapB's and the reverse, so the carrot's cup index stays
    // valid.
    for (int& s : slotOf) {
        if (s == swapA)
            s = swapB;
        else if (s == swapB)
            s = swapA;
    }
    phaseT -= d;
    ++swapsDone;
    // With swaps = 4, the fourth completed swap moves to Picking instead of drawing a new pair.
    if (swapsDone < swaps) {
        newPair();
        playSfx(Sfx::Tick, 1, 0);
    } else {
        phase = Picking;
        phaseT = 0;
    }
}

void Shell::pick(App& app) {
    if (!app.clicked) return;
    const int c = cupAt(app);
    if (c < 0) return;
    picked = c;
    // Luck is locked on the first pick only; locked is also passed to backOrFinish in update.
    if (!locked) {
        lockLuck(app, "shell");
        locked = true;
    }
    lastRight = c == carrot;
    playSfx(lastRight ? Sfx::Correct : Sfx::Denied, 1, 0);
    if (lastRight) ++right;
    phase = Revealing;
    phaseT = 0;
}

void Shell::reveal(App& app) {
    if (phaseT <= 1.5) return;
    // A wrong pick, or a right pick in round 5, ends the game; otherwise the next round gets one
    // more swap and a new carrot cup.
    if (!lastRight || round >= kRounds) {
        finish(app);
        return;
    }
    ++round;
    swaps = round + 3;
    swapsDone = 0;
    picked = -1;
    hideCarrot();
    newPair();
    playSfx(Sfx::Tick, 1, 0);
    phase = Showing;
    phaseT = 0;
}

void Shell::finish(App& app) {
    // The finished flag lets showResult run only once.
    if (finished) return;
    finished = true;
    showResult(app, core::shellReward(right));
}

void Shell::update(App& app, double dt) {
    if (backOrFinish(app, locked, [&] { finish(app); })) return;
    t += dt;
    phaseT += dt;
    switch (phase) {
        case Showing:
            if (phaseT > 1.4) {
                phase = Shuffling;
                phaseT = 0;
            }
            break;
        case Shuffling: shuffle(); break;
        case Picking: pick(app); break;
        case Revealing: reveal(app); break;
    }
}

void Shell::drawBackdrop(gfx::Canvas& c) {
    const Span s = fullSpan(c);
    c.fill(s.x0, 0, s.x1 - s.x0, 180, 0xfff4d9b0);
    // Rounds s.x0 down to a multiple of 20, negatives included: x0 = -7 gives ((-7 % 20) + 20) %
    // 20 = 13, so first = -20.
    const int first = s.x0 - ((s.x0 % 20) + 20) % 20;
    for (int x = first; x < s.x1; x += 20) c.fill(x, 14, 10, 30, 0xffffd3dc);
    c.fill(s.x0, 44, s.x1 - s.x0, 2, 0xffd77a96);
    c.fill(20, 120, 280, 8, 0xff9a5d3a);
    c.fill(10, 112, 300, 10, 0xffc9874c);
    c.hline(10, 309, 112, kInk);
    c.freezeSides(false);
}

void drawCarrot(gfx::Canvas& c, int x) {
    c.hline(x - 3, x + 3, 99, kInk);
    for (int i = 1; i <= 7; ++i) c.hline(x - 3 + i / 3, x + 3 - i / 3, 99 + i, 0xfff08a3c);
    c.pset(x, 107, kInk);
    c.pset(x - 1, 97, 0xff6cbf5a);
    c.pset(x + 1, 97, 0xff6cbf5a);
    c.pset(x, 96, 0xff3e8a48);
}

void Shell::drawCup(App& app, gfx::Canvas& c, int cup) {
    const int slot = slotOf[cup];
    int x = slotX(slot);
    int shift = 0;  // rows moved down from the resting pose
    // Showing lifts every cup; Revealing lifts the picked cup and the carrot's cup, which are the
    // same cup on a right pick.
    const bool lifted = phase == Showing || (phase == Revealing && (cup == picked || cup == carrot));
    if (lifted) shift = -14;
    if (phase == Shuffling && (slot == swapA || slot == swapB)) {
        // p runs from 0 to 1 over one swap; both moving cups slide toward each other's slot while
        // swapA rises up to 8 rows and swapB sinks up to 4, so their paths separate vertically,
        // and sin(pi p) brings both back to rest at p = 1.
        const double p = std::min(1.0, phaseT / core::shellSwapTime(round));
        const double lift = std::sin(3.14159 * p);
        const int other = slot == swapA ? swapB : swapA;
        x = static_cast<int>(slotX(slot) + 50 * (other - slot) * p);
        shift = slot == swapA ? -static_cast<int>(8 * lift) : static_cast<int>(4 * lift);
    }
    // The carrot is drawn before the cup and only when the cup is lifted 14 rows, which leaves
    // rows 96 to 107 uncovered.
    if (lifted && cup == carrot) drawCarrot(c, x);
    const bool hot = phase == Picking && ui::inside(app, 96 + 50 * slot, 82, 28, 30);
    const uint32_t body = hot ? 0xfff06a5e : 0xffd8433c;
    const int top = 86 + shift;
    // 22 rows widen from half-width 6 to 11 (k = 21 gives 6 + 126 / 22 = 11), with a one-pixel
    // outline on each side and a highlight pixel near the left edge.
    for (int k = 0; k < 22; ++k) {
        const int h = 6 + (6 * k) / 22;
        c.hline(x - h - 1, x + h + 1, top + k, kInk);
        c.hline(x - h, x + h, top + k, body);
        c.pset(x - h + 2, top + k, 0xfffff7e8);
    }
    c.hline(x - 14, x + 14, 108 + shift, kInk);
    c.hline(x - 13, x + 13, top + 21, 0xff9b2a35);
    c.fill(x - 3, 83 + shift, 6, 3, kInk);
}

void Shell::drawPet(App& app, gfx::Canvas& c) {
    if (!petJoinsGame()) return;
    gfx::Mood m = gfx::Mood::Neutral;
    if (phase == Revealing) m = lastRight ? gfx::Mood::Happy : gfx::Mood::Sad;
    gfx::drawTuftlet(c, 34, 150, gamePose(store::game(), app.t, m));
}

void Shell::draw(App& app, gfx::Canvas& c) {
    drawBackdrop(c);
    hud(c, fmt(i18n::T("game.round"), round), fmt(i18n::T("game.score"), 10 * right));
    for (int cup = 0; cup < 3; ++cup) drawCup(app, c, cup);
    // The prompt blinks, shown for the first 0.7 of each second.
    if (phase == Picking && std::fmod(app.t, 1) < 0.7)
        gfx::textCentered(c, 160, 60, i18n::T("game.find_carrot"), 0xff6a4596);
    if (phase == Revealing)
        shadowCentred(c, 160, 60, i18n::T(lastRight ? "game.right" : "game.wrong"),
                      lastRight ? 0xfff7d154 : 0xffd8433c);
    drawPet(app, c);
    if (t < 3.5) gfx::textCentered(c, 160, 160, i18n::T("game.controls_shell"), 0xff63392a);
}

}  // namespace

ScreenPtr makeShell() { return std::make_unique<Shell>(); }

}  // namespace app
