// Can toss: the pet throws balls at a pyramid of six cans where a wandering
// crosshair stands; a cleared shelf brings two more balls and new cans.
#include <algorithm>
#include <cmath>
#include <vector>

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
// Highlight colour for the rims of upright cans and the stripe on a fallen one.
constexpr uint32_t kLight = 0xffd7d2dc;
// Can colours, indexed by Can::colour, which build keeps within 0..3.
constexpr uint32_t kCol[4] = {0xffd8433c, 0xff5aa0e0, 0xff6cbf5a, 0xfff7d154};
// Seconds a ball spends in the air; fly divides dt by this so throwT climbs from 0 to 1 in that
// time.
constexpr double kFlightTime = 0.45;

class Cans : public Screen {
public:
    Cans();
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "cans"; }

private:
    // restsOn and restsOn2 are indices into cans of the two cans underneath; both stay -1 for the
    // bottom row. spin only picks which sprite drawCan uses while the can tumbles.
    struct Can {
        double x = 0, y = 0, vx = 0, vy = 0, spin = 0;
        int colour = 0;
        bool falling = false;
        int restsOn = -1, restsOn2 = -1;
    };
    core::Pcg32 rng;
    std::vector<Can> cans;
    double t = 0;
    double endTimer = 0;
    double flash = 0;
    double phase = 0;
    // The crosshair starts at the centre of its wander; aim recomputes it from phase each frame
    // once play begins.
    double aimX = 248, aimY = 96;
    // Flight progress from 0 at the throw to 1 on arrival, read by drawBall for the arc.
    double throwT = 0;
    double throwX = 0, throwY = 0;
    int balls = 8;
    int score = 0;
    // Shelves cleared so far; aim uses it to speed up the crosshair.
    int cleared = 0;
    bool flying = false;
    bool finished = false;

    void build();
    void fallAll(double dt);
    void aim(double dt);
    void fly(double dt);
    int hitDirect();
    int followSupport();
    void arrive();
    void finish(App& app);
    void drawWall(gfx::Canvas& c) const;
    void drawCan(gfx::Canvas& c, const Can& can) const;
    void drawAim(gfx::Canvas& c) const;
    void drawBall(gfx::Canvas& c) const;
};

Cans::Cans() : rng(gameRng()) {
    // Matches the six cans build creates each time.
    cans.reserve(6);
    build();
}

// Rows of 3, 2 and 1 cans, each upper can on the two below it.
void Cans::build() {
    cans.clear();
    // Index of the first can of the row beneath, so an upper can's supports are below + i and
    // below + i + 1.
    int below = -1;
    for (int r = 0; r < 3; ++r) {
        const int k = 3 - r;
        const int first = static_cast<int>(cans.size());
        for (int i = 0; i < k; ++i) {
            Can can;
            // Rows are centred on x 257: the bottom row gets x 236, 250, 264 at y 112, the middle
            // row 243, 257 at y 97 resting on cans 0/1 and 1/2, and the top can 250 at y 82
            // resting on cans 3 and 4.
            can.x = 257 - 7 * k + 14 * i;
            can.y = 112 - 15 * r;
            // The min keeps the index at 3 or below even if the unit value times 4 reaches 4.
            can.colour = std::min(3, static_cast<int>(core::pcgUnit(rng) * 4));
            if (below >= 0) {
                can.restsOn = below + i;
                can.restsOn2 = below + i + 1;
            }
            cans.push_back(can);
        }
        below = first;
    }
}

// Only falling cans move, under 400 px/s² of gravity; they stay in the vector, and drawCan skips
// them once they drop below y 200.
void Cans::fallAll(double dt) {
    for (Can& can : cans) {
        if (!can.falling) continue;
        can.vy += 400 * dt;
        can.x += can.vx * dt;
        can.y += can.vy * dt;
        can.spin += 0.2 * can.vx * dt;
    }
}

void Cans::aim(double dt) {
    // Each cleared shelf makes the crosshair 18% faster; after two clears phase advances at 1.36
    // per second.
    phase += (1 + 0.18 * cleared) * dt;
    // The x and y sines use different rates, so the crosshair wanders over x 218..278 and y
    // 74..118 without repeating quickly.
    aimX = 248 + 30 * std::sin(1.7 * phase);
    aimY = 96 + 22 * std::sin(1 + 2.9 * phase);
}

int Cans::hitDirect() {
    int n = 0;
    for (Can& can : cans) {
        // The hit box is ±7 px around the can's x and ±9 px around y − 7, the middle of the
        // upright sprite, which spans y − 14 to y − 1.
        if (can.falling || std::fabs(throwX - can.x) > 7 || std::fabs(throwY - (can.y - 7)) > 9) continue;
        can.falling = true;
        can.vy = -90;
        // A knocked can pops up and flies away from the side the ball struck: a ball right of
        // centre sends it left at 60 px/s.
        can.vx = throwX >= can.x ? -60 : 60;
        ++n;
    }
    return n;
}

// Three passes, so a whole column follows in one throw.
int Cans::followSupport() {
    int n = 0;
    for (int pass = 0; pass < 3; ++pass)
        for (Can& can : cans) {
            // Bottom-row cans have no supports; build always sets restsOn and restsOn2 together,
            // so checking restsOn alone is enough.
            if (can.falling || can.restsOn < 0) continue;
            // A can falls as soon as either of its two supports is falling.
            if (!cans[static_cast<size_t>(can.restsOn)].falling && !cans[static_cast<size_t>(can.restsOn2)].falling)
                continue;
            can.falling = true;
            can.vy = -90;
            // Cans that lose their support get a random sideways speed of −50..50 px/s.
            can.vx = 100 * core::pcgUnit(rng) - 50;
            ++n;
        }
    return n;
}

void Cans::arrive() {
    flying = false;
    // One point per can that falls, whether it was hit directly or lost its support.
    const int fell = hitDirect() + followSupport();
    score += fell;
    if (fell > 0) {
        playSfx(Sfx::Point, 1, 0);
        flash = 0.6;
    } else {
        playSfx(Sfx::Bump, 0.7, 0);
    }
    // When every can is down, the shelf counts as cleared: two more balls, a three-point bonus and
    // a fresh pyramid. A last ball that clears the shelf therefore keeps the game going.
    if (!std::all_of(cans.begin(), cans.end(), [](const Can& can) { return can.falling; })) return;
    ++cleared;
    balls += 2;
    score += 3;
    playSfx(Sfx::Win, 1, 0);
    build();
}

void Cans::fly(double dt) {
    throwT += dt / kFlightTime;
    if (throwT < 1) return;
    // Clamped so that throwT ends at exactly 1 when the ball arrives.
    throwT = 1;
    arrive();
}

void Cans::finish(App& app) {
    // update keeps calling finish every frame after the end delay, so this guard shows the result
    // only once.
    if (finished) return;
    finished = true;
    showResult(app, core::cansReward(score));
}

void Cans::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    flash = std::max(0.0, flash - dt);
    // Cans keep tumbling during the countdown and after the last ball.
    fallAll(dt);
    if (t < 1.6) return;
    // The game ends only once no balls are left and none is in the air, with 1.2 s for the last
    // cans to fall.
    if (balls < 1 && !flying) {
        endTimer += dt;
        if (endTimer > 1.2) finish(app);
        return;
    }
    aim(dt);
    // Only one ball can be in the air at a time. Its target is the crosshair position at the
    // moment of the press, not where the crosshair later moves.
    if (!flying && (app.hit(Key::Space) || app.hit(Key::Enter) || app.clicked)) {
        --balls;
        flying = true;
        throwX = aimX;
        throwY = aimY;
        throwT = 0;
        playSfx(Sfx::Jump, 1.3, 0);
    }
    if (flying) fly(dt);
}

// ---- Drawing ----------------------------------------------------------------------

void Cans::drawWall(gfx::Canvas& c) const {
    const Span s = fullSpan(c);
    c.fill(s.x0, 0, s.x1 - s.x0, 180, 0xfff4d9b0);
    // Rounds s.x0 to a multiple of 20, up for positive values (5 → 20) and toward zero for
    // negative ones (−30 → −20), so the stripes stay aligned to x = 0.
    const int first = s.x0 >= 0 ? (s.x0 + 19) / 20 * 20 : -(-s.x0 / 20 * 20);
    for (int x = first; x < s.x1; x += 20) c.fill(x, 14, 10, 24, 0xffffd3dc);
    c.fill(s.x0, 38, s.x1 - s.x0, 2, 0xffd77a96);
    c.fill(s.x0, 150, s.x1 - s.x0, 30, 0xffc9874c);
    c.freezeSides(false);
    // The shelf top is at y 112, the same base line as the bottom row of cans.
    c.fill(196, 112, 108, 6, kInk);
    c.fill(197, 113, 106, 4, 0xffc9874c);
    c.fill(206, 118, 6, 32, 0xff63392a);
    c.fill(288, 118, 6, 32, 0xff63392a);
}

void Cans::drawCan(gfx::Canvas& c, const Can& can) const {
    if (can.y > 200) return;
    const int cx = static_cast<int>(can.x), cy = static_cast<int>(can.y);
    const uint32_t col = kCol[can.colour];
    const double turn = std::fabs(can.spin);
    // The fractional part of |spin| alternates between the upright and the lying sprite as a
    // falling can turns.
    if (can.falling && turn - std::floor(turn) > 0.5) {
        c.fill(cx - 7, cy - 6, 14, 12, kInk);
        c.fill(cx - 6, cy - 5, 12, 10, col);
        c.vline(cx - 4, cy - 5, cy + 4, kLight);
        return;
    }
    // The upright can is drawn upward from its y, so can.y is its base.
    c.fill(cx - 6, cy - 14, 12, 14, kInk);
    c.fill(cx - 5, cy - 13, 10, 12, col);
    c.hline(cx - 5, cx + 4, cy - 13, kLight);
    c.hline(cx - 5, cx + 4, cy - 2, kLight);
    c.fill(cx - 3, cy - 9, 6, 4, 0xfffff7e8);
}

void Cans::drawAim(gfx::Canvas& c) const {
    // The crosshair is hidden during the countdown, while a ball flies and once the balls are used
    // up.
    if (flying || balls <= 0 || t < 1.6) return;
    const int ax = static_cast<int>(aimX), ay = static_cast<int>(aimY);
    constexpr uint32_t red = 0xffd8433c;
    c.frame(ax - 5, ay - 5, 11, 11, red);
    c.hline(ax - 8, ax + 8, ay, red);
    c.vline(ax, ay - 8, ay + 8, red);
}

void Cans::drawBall(gfx::Canvas& c) const {
    if (!flying) return;
    const double p = throwT;
    // The ball moves in a straight line from (60, 130) near the pet to the target. A half-sine
    // lifts it by up to 40 px at p = 0.5.
    const int bx = static_cast<int>((throwX - 60) * p + 60);
    const int by = static_cast<int>((throwY - 130) * p + 130 - 40 * std::sin(3.14159 * p));
    c.ellipse(bx, by, 4, 4, kInk);
    c.ellipse(bx, by, 3, 3, 0xfffff7e8);
    c.pset(bx - 1, by - 1, 0xffd8433c);
}

void Cans::draw(App& app, gfx::Canvas& c) {
    drawWall(c);
    for (const Can& can : cans) drawCan(c, can);
    drawAim(c);
    drawBall(c);
    hud(c, fmt(i18n::T("game.balls"), balls), fmt(i18n::T("game.score"), score));
    gfx::TuftletPose pose = gamePose(store::game(), app.t, flash > 0 ? gfx::Mood::Happy : gfx::Mood::Neutral);
    // The hop follows one half-sine over the 0.6 s of flash, peaking at 0.8 halfway.
    if (flash > 0) pose.hop = 0.8 * std::sin(flash / 0.6 * 3.14159);
    gfx::drawTuftlet(c, 50, 150, pose);
    // The controls hint appears only when countdown returns false and during the first 5 seconds.
    if (!countdown(c, t) && t < 5) gfx::textCentered(c, 160, 162, i18n::T("game.controls_cans"), 0xff63392a);
}

}  // namespace

ScreenPtr makeCans() { return std::make_unique<Cans>(); }

}  // namespace app
