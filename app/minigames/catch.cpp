// Food rain: the pet walks under falling foods, coins and rocks for 40 s;
// three rocks end the game early.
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

// Seconds during which new items spawn, counted after the 1.6 s countdown.
constexpr double kPlayTime = 40;

class Catch : public Screen {
public:
    Catch() : rng(gameRng()) {}
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "catch"; }

private:
    struct Falling {
        double x = 0, y = 0, vy = 0;
        std::string kind;
        // Marked when the item touches the pet; fall erases caught items in the same frame.
        bool caught = false;
    };
    core::Pcg32 rng;
    std::vector<Falling> falling;
    // Kinds of the foods caught, excluding coins and rocks, handed to the reward calculation.
    std::vector<std::string> caught;
    double t = 0;
    double spawnIn = 0;
    double hurt = 0;
    double petX = 160;
    // The mouse x the pet last reached. Mouse steering stops while the mouse stays there, so the
    // keys can move the pet away without being pulled back.
    int pointerX = -1;
    int lives = 3;
    int points = 0;
    int coinsCaught = 0;
    bool finished = false;

    void move(App& app, double dt);
    void spawn(double p, double dt);
    void fall(double dt);
    void catchOne(Falling& f);
    void finish(App& app);
    void drawScene(gfx::Canvas& c);
};

void Catch::move(App& app, double dt) {
    double x = petX;
    if (app.held[0]) x -= 140 * dt;
    if (app.held[1]) x += 140 * dt;
    if (app.mouseX >= 0 && app.mouseX != pointerX) {
        // The pet follows the mouse at up to 180 px/s, faster than its 140 px/s by keys.
        const double step = 180 * dt;
        x += std::clamp(app.mouseX - x, -step, step);
        if (std::fabs(app.mouseX - x) < 2) pointerX = app.mouseX;
    }
    // Keeps the pet within the same 14..306 range that items spawn in.
    petX = std::clamp(x, 14.0, 306.0);
}

void Catch::spawn(double p, double dt) {
    spawnIn -= dt;
    if (spawnIn > 0 || p >= kPlayTime) return;
    // The spawn interval shrinks by 0.012 s per second of play: 0.85 s at the start, 0.61 s at 20
    // s and 0.37 s at 40 s. It never reaches the 0.32 floor before spawning stops.
    spawnIn = std::max(0.32, 0.85 - 0.012 * p);
    Falling f;
    f.x = 14 + static_cast<int>(core::pcgUnit(rng) * 293);
    // Fall speed is a random 42..62 px/s plus 1.4 px/s for each second played.
    f.vy = 42 + 20 * core::pcgUnit(rng) + 1.4 * p;
    f.kind = core::catchKind(core::pcgUnit(rng), p);
    f.y = 8;
    falling.push_back(f);
}

void Catch::catchOne(Falling& f) {
    f.caught = true;
    if (f.kind == "rock") {
        --lives;
        hurt = 0.6;
        playSfx(Sfx::Miss, 1, 0);
    } else if (f.kind == "coin") {
        points += 5;
        ++coinsCaught;
        playSfx(Sfx::Coin, 1, 0);
    } else {
        caught.push_back(f.kind);
        points += 10;
        playSfx(Sfx::Point, 1, 0);
    }
}

void Catch::fall(double dt) {
    for (Falling& f : falling) {
        f.y += f.vy * dt;
        // The catch band is y 128..150 within 14 px of the pet. Each item is tested once per frame
        // while inside it.
        if (!f.caught && f.y > 128 && f.y < 150 && std::fabs(f.x - petX) < 14) catchOne(f);
    }
    // Items that fall past y 170 are dropped without penalty; only caught rocks cost lives.
    std::erase_if(falling, [](const Falling& f) { return f.caught || f.y > 170; });
}

void Catch::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::catchReward(points, caught, coinsCaught));
}

void Catch::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    if (t < 1.6) return;
    // Play time, which starts at zero when the countdown ends.
    const double p = t - 1.6;
    move(app, dt);
    spawn(p, dt);
    fall(dt);
    hurt = std::max(0.0, hurt - dt);
    // The game ends at zero lives, or when time is up and the last items have left the screen.
    if (lives < 1 || (p >= kPlayTime && falling.empty())) finish(app);
}

void Catch::drawScene(gfx::Canvas& c) {
    const Span s = fullSpan(c);
    for (int y = 0; y < 150; ++y) {
        const uint32_t col = 0xff000000u | static_cast<uint32_t>(111 + y / 3) << 16 |
                             static_cast<uint32_t>(184 + y / 6) << 8 | 240u;
        c.hline(s.x0, s.x1 - 1, y, col);
    }
    c.ellipse(60, 40, 14, 6, 0xfffff7e8);
    c.ellipse(240, 30, 18, 6, 0xfffff7e8);
    c.fill(s.x0, 150, s.x1 - s.x0, 30, 0xff6cbf5a);
    for (int x = 0; x < 320; x += 4) c.pset(x, 149, 0xff3e8a48);
    c.freezeSides(true);
}

void Catch::draw(App& app, gfx::Canvas& c) {
    drawScene(c);
    for (const Falling& f : falling) {
        const gfx::Sprite& s = f.kind == "rock"   ? gfx::icon(gfx::Icon::Rock)
                               : f.kind == "coin" ? gfx::icon(gfx::Icon::Coin)
                                                  : gfx::icon(gfx::itemIcon(f.kind));
        gfx::blit(c, s, static_cast<int>(f.x) - s.w / 2, static_cast<int>(f.y) - s.h / 2);
    }
    // While hurt, the pet blinks: it is drawn for the first 0.1 s of every 0.2 s.
    if (hurt <= 0 || std::fmod(hurt, 0.2) < 0.1) {
        gfx::TuftletPose pose = gamePose(store::game(), app.t, hurt > 0 ? gfx::Mood::Wary : gfx::Mood::Happy);
        pose.hop = std::fabs(std::sin(8 * app.t)) * 0.15;
        gfx::drawTuftlet(c, static_cast<int>(petX), 150, pose);
    }
    // Shows the full 40 during the countdown and never goes below zero.
    const int left = t < 1.6 ? 40 : std::max(0, static_cast<int>(kPlayTime - (t - 1.6)));
    hud(c, fmt(i18n::T("game.score"), points), fmt(i18n::T("game.time"), left));
    for (int i = 0; i < 3; ++i)
        gfx::blit(c, gfx::icon(i < lives ? gfx::Icon::HeartSmall : gfx::Icon::HeartEmpty), 120 + 9 * i, 4);
    if (!countdown(c, t) && t < 4.5) gfx::textCentered(c, 160, 160, i18n::T("game.controls_catch"), 0xff3e8a48);
}

}  // namespace

ScreenPtr makeCatch() { return std::make_unique<Catch>(); }

}  // namespace app
