// Hop along: an endless run past rocks and coins that come ever faster;
// the first rock hit ends the run.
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

// The pet never moves sideways. Every collision is measured against this x.
constexpr double kPetX = 60;

class Jump : public Screen {
public:
    Jump() : rng(gameRng()) {}
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "jump"; }

private:
    // A coin's y is its height above ground and is negative. A taken coin is flagged, then removed
    // in the same pass.
    struct Thing {
        double x = 0, y = 0;
        bool rock = false;
        bool taken = false;
    };
    core::Pcg32 rng;
    std::vector<Thing> things;
    double t = 0;
    // y is 0 on the ground and negative in the air. vy is in px/s, with up negative.
    double y = 0, vy = 0;
    double dist = 0;
    double speed = 80;
    // This is distance left until the next spawn. It shrinks by speed*dt, so gaps are in scrolled
    // pixels, not seconds.
    double nextIn = 120;
    // 0 means running. A rock hit sets it just above zero so that update starts counting it up to
    // 1.4 s.
    double crash = 0;
    int coinsTaken = 0;
    bool finished = false;

    void leap(const App& app);
    void fallDown(const App& app, double dt);
    void spawn(double dt);
    void moveThings(double dt);
    void finish(App& app);
    void drawScene(gfx::Canvas& c);
};

void Jump::leap(const App& app) {
    const bool asked = app.hit(Key::Space) || app.hit(Key::Up) || app.hit(Key::Enter) || app.pressed;
    // Only a pet on the ground (y == 0) can leap, so there is no jumping again in mid-air.
    if (!asked || y < 0) return;
    vy = -215;
    playSfx(Sfx::Jump, 1, 0);
}

void Jump::fallDown(const App& app, double dt) {
    // Gravity is 620 px/s². Without holding, a leap of -215 px/s peaks at 215² / (2 * 620), about
    // 37 px.
    const double v = vy + 620 * dt;
    y += v * dt;
    vy = v;
    if (y > 0) {
        y = 0;
        vy = 0;
    }
    // Holding the button lowers gravity, so the jump reaches higher.
    if (y < 0 && app.down) vy -= 150 * dt;
}

void Jump::spawn(double dt) {
    nextIn -= speed * dt;
    if (nextIn > 0) return;
    Thing th;
    // 65% of spawns are rocks. A coin's height runs from -6 to -40, since the cast truncates 35*u
    // to 0–34.
    th.rock = core::pcgUnit(rng) < 0.65;
    if (!th.rock) th.y = -6 - static_cast<int>(35 * core::pcgUnit(rng));
    th.x = 330;
    things.push_back(th);
    // The next gap is 70–150 px plus 0.3 * speed. For example, at speed 100 it is 100–180 px.
    nextIn = 70 + 80 * core::pcgUnit(rng) + 0.3 * speed;
    // Half of the rocks also get a coin 34–46 px up, which can only be reached by jumping over the
    // rock.
    if (th.rock && core::pcgUnit(rng) < 0.5) things.push_back({330, -(34 + 12 * core::pcgUnit(rng)), false, false});
}

void Jump::moveThings(double dt) {
    for (Thing& th : things) {
        th.x -= speed * dt;
        if (th.taken) continue;
        const double d = std::fabs(th.x - kPetX);
        if (th.rock) {
            // A rock hits only when the pet is within 10 px horizontally and less than 9 px off
            // the ground. The crash check stops a second rock from restarting the timer.
            if (d < 10 && y > -9 && crash <= 0) {
                crash = 0.01;
                playSfx(Sfx::Miss, 1, 0);
            }
        } else if (d < 10 && std::fabs(th.y - (y - 8)) < 12) {
            th.taken = true;
            ++coinsTaken;
            playSfx(Sfx::Coin, 1, 0);
        }
    }
    std::erase_if(things, [](const Thing& th) { return th.x < -20 || th.taken; });
}

void Jump::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::jumpReward(dist, coinsTaken));
}

void Jump::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    if (t < 1.6) return;
    if (crash > 0) {
        crash += dt;
        if (crash > 1.4) finish(app);
        return;
    }
    // Speed rises by 2.2 px/s for every second after the countdown. One minute in, it is 212 px/s.
    speed = 80 + 2.2 * (t - 1.6);
    dist += speed * dt;
    leap(app);
    fallDown(app, dt);
    spawn(dt);
    moveThings(dt);
}

void Jump::drawScene(gfx::Canvas& c) {
    const Span s = fullSpan(c);
    for (int row = 0; row <= 145; ++row) {
        // This is a sky gradient per row. For example, row 145 gets red 198, green 228 and blue
        // 245.
        const uint32_t col = 0xff000000u | static_cast<uint32_t>(150 + row / 3) << 16 |
                             static_cast<uint32_t>(210 + row / 8) << 8 | 245u;
        c.hline(s.x0, s.x1 - 1, row, col);
    }
    for (int i = 0; i < 320; ++i) {
        // Hills scroll at a fifth of the ground's pace, giving depth.
        const double f = 0.2 * dist + i;
        c.vline(i, 126 - static_cast<int>(10 * std::sin(0.02 * f) + 4 * std::sin(0.05 * f)), 145, 0xff9bd48a);
    }
    c.fill(0, 146, 320, 34, 0xffd9a066);
    for (int i = 0; i < 320; ++i)
        if ((i + static_cast<int>(dist)) % 16 <= 1) c.pset(i, 150, 0xff9a5d3a);
    c.hline(0, 319, 146, 0xff3e8a48);
    c.fill(0, 147, 320, 2, 0xff6cbf5a);
    c.freezeSides(true);
}

void Jump::draw(App& app, gfx::Canvas& c) {
    drawScene(c);
    for (const Thing& th : things) {
        if (th.rock)
            gfx::blit(c, gfx::icon(gfx::Icon::Rock), static_cast<int>(th.x) - 5, 139);
        else
            gfx::blit(c, gfx::icon(gfx::Icon::Coin), static_cast<int>(th.x) - 4, static_cast<int>(th.y) + 134);
    }
    gfx::TuftletPose pose = gamePose(store::game(), app.t, crash > 0 ? gfx::Mood::Sad : gfx::Mood::Happy);
    const bool running = crash <= 0 && t >= 1.6;
    // The pet bobs only while running on the ground. In the air it is drawn squashed instead.
    pose.hop = y >= 0 && running ? std::fabs(std::sin(10 * app.t)) * 0.15 : 0;
    pose.squash = y < 0 ? -0.5 : 0;
    gfx::drawTuftlet(c, static_cast<int>(kPetX), static_cast<int>(y) + 146, pose);
    hud(c, fmt(i18n::T("game.distance"), static_cast<int>(dist / 10)), "");
    ui::coins(c, 280, 3, coinsTaken, 0xfffff7e8);
    // The controls hint shows after the countdown until t reaches 4.5.
    if (!countdown(c, t) && t < 4.5) gfx::textCentered(c, 160, 160, i18n::T("game.controls_jump"), 0xff63392a);
}

}  // namespace

ScreenPtr makeJump() { return std::make_unique<Jump>(); }

}  // namespace app
