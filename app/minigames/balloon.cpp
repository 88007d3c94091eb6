// Balloon party: balloons rise from the meadow for 40 s, ever faster; a
// click pops them, gold counts triple, and three storm clouds end the party.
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
constexpr uint32_t kLight = 0xfffff7e8;
// This is the playing time counted after the 1.6 s countdown.
constexpr double kPlayTime = 40;
enum Kind { Plain = 1, Gold = 2, Storm = 3 };

class Balloon : public Screen {
public:
    // The generator comes from gameRng. Reserving space keeps the first spawns and pops from
    // reallocating.
    Balloon() : rng(gameRng()) {
        floaters.reserve(64);
        pops.reserve(16);
    }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "balloon"; }

private:
    struct Floater {
        double x = 0, y = 0, vy = 0, phase = 0;
        int kind = Plain;
        int colour = 0;
    };
    struct Pop {
        double x = 0, y = 0;
        // Each pop label lives for 0.6 s and shows +1, +3 or -1 according to value.
        double life = 0.6;
        int value = 1;
    };
    core::Pcg32 rng;
    std::vector<Floater> floaters;
    std::vector<Pop> pops;
    // t counts from the screen's opening, and the first 1.6 s are the countdown. spawnIn is the
    // time left until the next balloon, and cheer is the 0.4 s hop timer of the pet.
    double t = 0;
    double spawnIn = 0;
    double endWait = 0;
    double cheer = 0;
    int points = 0;
    int lives = 3;
    bool finished = false;

    void spawn(double p, double dt);
    void drift(double dt);
    void popAt(const App& app);
    void finish(App& app);
    void drawSky(gfx::Canvas& c) const;
    void drawFloater(gfx::Canvas& c, const Floater& f) const;
    void drawPet(App& app, gfx::Canvas& c) const;
};

// At most one balloon is made per frame, and spawnIn is reset rather than carried over.
void Balloon::spawn(double p, double dt) {
    spawnIn -= dt;
    if (spawnIn > 0) return;
    Floater f;
    // The gap between balloons is 0.45–0.85 s and shrinks by 0.004 s for every second played,
    // reaching 0.29–0.69 s at p = 40.
    spawnIn = 0.45 + 0.4 * core::pcgUnit(rng) - 0.004 * p;
    f.x = 24 + 272 * core::pcgUnit(rng);
    // A negative speed means rising. It is 28–42 px/s at the start, plus 0.9 px/s for each second
    // played, so 64–78 px/s at p = 40.
    f.vy = -(28 + 0.9 * p + 14 * core::pcgUnit(rng));
    f.phase = 6.28 * core::pcgUnit(rng);
    f.kind = core::balloonKind(core::pcgUnit(rng));
    f.colour = static_cast<int>(5 * core::pcgUnit(rng));
    // Balloons start at y 192, below the 180 px screen, and float in.
    f.y = 192;
    floaters.push_back(f);
}

void Balloon::drift(double dt) {
    for (Floater& f : floaters) {
        // Each balloon sways sideways by up to 8 px/s, with its own phase.
        f.x += 8 * std::sin(1.7 * t + f.phase) * dt;
        f.y += f.vy * dt;
    }
}

void Balloon::popAt(const App& app) {
    if (!app.pressed) return;
    // The newest floater lies on top, so it is the one that pops.
    for (auto it = floaters.rbegin(); it != floaters.rend(); ++it) {
        // A copy is taken because the erase below invalidates it. std::next(it).base() is the
        // forward iterator to the very element it refers to.
        const Floater f = *it;
        // The hit box reaches 9 px to either side of the centre, 11 px above it and 9 px below.
        if (std::fabs(app.mouseX - f.x) > 9 || app.mouseY < f.y - 11 || app.mouseY > f.y + 9) continue;
        floaters.erase(std::next(it).base());
        int value = 1;
        // A storm cloud costs a life and no points; the -1 value only picks its label.
        if (f.kind == Storm) {
            --lives;
            value = -1;
            playSfx(Sfx::Miss, 1, 0);
        } else if (f.kind == Gold) {
            points += 3;
            value = 3;
            playSfx(Sfx::Coin, 1, 0);
            cheer = 0.4;
        } else {
            points += 1;
            playSfx(Sfx::Bump, 1.6 + 0.1 * f.colour, 0);
            cheer = 0.4;
        }
        pops.push_back(Pop{f.x, f.y, 0.6, value});
        return;
    }
}

// The finished flag makes sure showResult runs only once, although update keeps calling this
// method.
void Balloon::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::balloonReward(points));
}

void Balloon::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    // Labels age in every phase, including the countdown and the wait at the end.
    for (Pop& p : pops) p.life -= dt;
    std::erase_if(pops, [](const Pop& p) { return p.life <= 0; });
    if (t < 1.6) return;
    const double p = t - 1.6;
    // Play runs until 40 s have passed or every life is lost. After that, floaters stay where they
    // are and the result follows once a further second has passed.
    if (p < kPlayTime && lives >= 1) {
        spawn(p, dt);
        drift(dt);
        popAt(app);
        cheer = std::max(0.0, cheer - dt);
        // Balloons more than 20 px above the top are dropped.
        std::erase_if(floaters, [](const Floater& f) { return f.y < -20; });
        return;
    }
    endWait += dt;
    if (endWait > 1) finish(app);
}

void Balloon::drawSky(gfx::Canvas& c) const {
    const Span s = fullSpan(c);
    for (int y = 0; y < 180; ++y)
        c.hline(s.x0, s.x1 - 1, y, 0xff000000u | static_cast<uint32_t>(140 + y / 3) << 16 |
                                        static_cast<uint32_t>(200 + y / 6) << 8 | 248u);
    c.fill(0, 166, 320, 14, 0xff8cc870);
    c.freezeSides(true);
    for (int k = 0; k < 3; ++k) {
        // The three clouds drift right at 6, 9 and 12 px/s and wrap every 380 px. Because they are
        // drawn 30 px left of cx, they re-enter from beyond the left edge.
        const int cx = static_cast<int>(std::fmod((6 + 3 * k) * t + 120 * k, 380));
        const int cy = 30 + 22 * k;
        c.ellipse(cx - 30, cy, 16, 5, 0xc8fff7e8);
        c.ellipse(cx - 20, cy - 3, 10, 5, 0xc8fff7e8);
    }
}

void Balloon::drawFloater(gfx::Canvas& c, const Floater& f) const {
    static constexpr uint32_t kCols[5] = {0xffd8433c, 0xff5aa0e0, 0xfff7d154, 0xff6cbf5a, 0xfff4a6b8};
    const int a = static_cast<int>(f.x), b = static_cast<int>(f.y);
    // The string is a 12 px column of grey pixels that wiggles with time under the balloon.
    for (int i = 0; i < 12; ++i)
        c.pset(a + static_cast<int>(1.2 * std::sin(0.7 * i + 4 * t + f.phase)), b + 9 + i, 0xff6b6474);
    // Gold and storm balloons keep fixed colours; plain ones take one of five by their colour
    // index.
    const uint32_t body = f.kind == Gold ? 0xfff7d154 : f.kind == Storm ? 0xff6b6474 : kCols[f.colour % 5];
    c.ellipse(a, b, 8, 10, kInk);
    c.ellipse(a, b, 7, 9, body);
    c.fill(a - 4, b - 5, 2, 3, 0xb4fff7e8);
    c.fill(a - 1, b + 9, 3, 2, kInk);
    if (f.kind == Gold) gfx::blit(c, gfx::icon(gfx::Icon::Star), a - 3, b - 3);
    // Storm clouds get two eyes, a mouth and a small yellow spark below.
    if (f.kind != Storm) return;
    c.pset(a - 3, b - 2, kLight);
    c.pset(a + 3, b - 2, kLight);
    c.hline(a - 2, a + 2, b + 3, kLight);
    c.pset(a + 1, b + 11, 0xfff7d154);
    c.pset(a, b + 12, 0xfff7d154);
}

void Balloon::drawPet(App& app, gfx::Canvas& c) const {
    if (!petJoinsGame()) return;
    gfx::TuftletPose pose = gamePose(store::game(), app.t, gfx::Mood::Happy);
    // The hop is half a sine over the 0.4 s cheer, peaking at 0.8 halfway through.
    pose.hop = cheer > 0 ? 0.8 * std::sin(3.14159 * cheer / 0.4) : 0;
    gfx::drawTuftlet(c, 22, 174, pose);
}

void Balloon::draw(App& app, gfx::Canvas& c) {
    drawSky(c);
    for (const Floater& f : floaters) drawFloater(c, f);
    c.fill(0, 178, 320, 2, 0xff8cc870);
    for (const Pop& p : pops) {
        const int y = static_cast<int>(p.y - (0.6 - p.life) * 30);
        if (p.value < 0)
            gfx::textShadow(c, static_cast<int>(p.x) - 6, y, "-1", 0xffd8433c, kInk, 1);
        else
            gfx::textShadow(c, static_cast<int>(p.x) - 6, y, p.value == 3 ? "+3" : "+1", 0xfff7d154, kInk, 1);
    }
    // The timer shows 40 throughout the countdown.
    const int shown = t < 1.6 ? 40 : core::balloonSecondsShown(t - 1.6);
    hud(c, fmt(i18n::T("game.hits"), points), fmt(i18n::T("game.time"), shown));
    // Lost lives show as empty hearts.
    for (int i = 0; i < 3; ++i)
        gfx::blit(c, gfx::icon(i < lives ? gfx::Icon::HeartSmall : gfx::Icon::HeartEmpty), 140 + 9 * i, 4);
    drawPet(app, c);
    // The controls hint appears only when countdown returns false and the screen is younger than
    // 4.5 s.
    if (!countdown(c, t) && t < 4.5) gfx::textCentered(c, 160, 168, i18n::T("game.controls_balloon"), 0xff3e8a48);
}

}  // namespace

ScreenPtr makeBalloon() { return std::make_unique<Balloon>(); }

}  // namespace app
