// Pancakes: a pancake slides above the plate and drops onto the stack; the
// overhang is cut off, so the tower narrows; a miss ends it, 25 complete it.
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
// Runs a stacking game: layers holds the plate base as entry 0 and each stacked pancake after it,
// each as a left x and a width. update slides the next pancake above the stack, and a press drops
// it; core::stackDrop decides between a miss, a perfect landing and a trim whose cut-off piece
// joins bits and falls away. A miss or the 25th pancake starts overTime, and finish reports once
// after 1.4 s. draw reads the same layers, scroll and flash, shifting everything down by scroll as
// the stack grows.
constexpr int kTower = 25;

class Stack : public Screen {
public:
    Stack() : rng(gameRng()) {
        layers.reserve(kTower + 2);
        // Entry 0 is the base, 90 wide, that the first pancake is cut against; it is never drawn
        // as a pancake.
        layers.push_back(Layer{115, 90});
        bits.reserve(8);
    }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "stack"; }

private:
    struct Layer {
        double x = 0, w = 0;
    };
    struct Bit {
        double x = 0, y = 0, w = 0, vx = 0, vy = 0;
    };
    core::Pcg32 rng;  // kept like every game's; the pancakes need no chance
    std::vector<Layer> layers;
    std::vector<Bit> bits;
    double t = 0;
    double moverX = 20;
    double dir = 1;
    double overTime = 0;
    // Rows the scene is shifted down so the top of a tall stack stays on screen.
    double scroll = 0;
    double flash = 0;
    int perfects = 0;
    bool finished = false;

    int n() const { return static_cast<int>(layers.size()); }
    // n() counts the base too, so this holds once 25 pancakes are stacked.
    bool complete() const { return n() > kTower; }
    void fallBits(double dt);
    void slide(double dt);
    void drop();
    void finish(App& app);
    void drawPancake(gfx::Canvas& c, double x, double w, int b, uint32_t colour, bool spot) const;
};

void Stack::fallBits(double dt) {
    for (Bit& b : bits) {
        // Gravity of 300 px/s²; bits are removed once below row 200, past the bottom of the
        // 180-row screen.
        b.vy += 300 * dt;
        b.x += b.vx * dt;
        b.y += b.vy * dt;
    }
    std::erase_if(bits, [](const Bit& b) { return b.y > 200; });
}

void Stack::slide(double dt) {
    const double w = layers.back().w;
    // The mover bounces between x = 20 and 300 - w, at a speed that depends on the stack height.
    moverX += core::stackSpeed(n()) * dir * dt;
    if (moverX < 20) {
        moverX = 20;
        dir = 1;
    } else if (moverX + w > 300) {
        dir = -1;
        moverX = 300 - w;
    }
}

void Stack::drop() {
    const Layer top = layers.back();
    // Baseline of the layer about to land: pancake i rests at 150 - 8 * i, so the first lands at
    // 142.
    const double bottom = 150 - 8 * n();
    const core::StackDrop d = core::stackDrop(top.x, top.w, moverX);
    if (d.kind == core::StackDrop::Miss) {
        bits.push_back(Bit{moverX, bottom, top.w, 30 * dir, -20});
        playSfx(Sfx::Lose, 1, 0);
        // Any positive value starts the end delay counted in update.
        overTime = 0.01;
        return;
    }
    if (d.kind == core::StackDrop::Perfect) {
        ++perfects;
        flash = 0.6;
        playSfx(Sfx::Correct, 1, 0);
    } else {
        // The cut-off piece drifts outward on the side where the mover overhung.
        bits.push_back(Bit{d.bitX, bottom, d.bitW, moverX < top.x ? -20.0 : 20.0, -30});
        playSfx(Sfx::Bump, 1 + 0.03 * n(), 0);
    }
    layers.push_back(Layer{d.x, d.w});
    // The next pancake, at the trimmed width, starts from the edge the mover was travelling away
    // from.
    moverX = dir > 0 ? 20 : 300 - d.w;
    if (complete()) overTime = 0.01;
}

void Stack::finish(App& app) {
    if (finished) return;
    finished = true;
    // n() - 1 leaves out the base, so it is the number of pancakes stacked.
    showResult(app, core::stackReward(n() - 1, perfects));
}

void Stack::update(App& app, double dt) {
    if (closedByBack(app)) return;
    flash = std::max(0.0, flash - dt);
    t += dt;
    fallBits(dt);
    // Scroll eases toward 8 px per layer beyond 70: with n() = 12 the target is 26, and up to n()
    // = 8 it is 0; the min keeps a large dt from overshooting. Bits above keep falling during the
    // countdown and after the end.
    const double target = std::max(0.0, 8.0 * n() - 70);
    scroll += (target - scroll) * std::min(1.0, 4 * dt);
    if (t < 1.6) return;
    if (overTime > 0) {
        overTime += dt;
        if (overTime > 1.4) finish(app);
        return;
    }
    slide(dt);
    // Space, Enter or a press drops the pancake; input is ignored during the countdown and once
    // overTime runs.
    if (app.hit(Key::Space) || app.hit(Key::Enter) || app.pressed) drop();
}

void Stack::drawPancake(gfx::Canvas& c, double x, double w, int b, uint32_t colour, bool spot) const {
    const int xi = static_cast<int>(std::lround(x)), wi = static_cast<int>(std::lround(w));
    // A piece trimmed to a width of 0 or less is not drawn.
    if (wi <= 0) return;
    // The outline covers rows b - 7 to b, with a light top row and a dark bottom row inside.
    c.fill(xi, b - 7, wi, 8, kInk);
    c.fill(xi + 1, b - 6, std::max(0, wi - 2), 6, colour);
    c.hline(xi + 1, xi + wi - 2, b - 6, 0xfff6d8a0);
    c.hline(xi + 1, xi + wi - 2, b - 1, 0xffb87838);
    if (spot && wi > 6) c.fill(xi + wi / 3, b - 6, wi / 4, 3, 0xff8a4a20);
}

uint32_t layerColour(int i) { return i % 2 ? 0xffe8b470 : 0xffdca460; }

void Stack::draw(App& app, gfx::Canvas& c) {
    const Span sp = fullSpan(c);
    for (int y = 0; y < 180; ++y)
        c.hline(sp.x0, sp.x1 - 1, y, 0xff000000u | 250u << 16 | static_cast<uint32_t>(230 - y / 4) << 8 |
                                         static_cast<uint32_t>(200 - y / 3));
    c.freezeSides(true);
    const int s = static_cast<int>(scroll);
    c.ellipse(160, 154 + s, 44, 4, kInk);
    c.ellipse(160, 153 + s, 43, 3, 0xfffff7e8);
    for (int i = 1; i < n(); ++i)
        drawPancake(c, layers[static_cast<size_t>(i)].x, layers[static_cast<size_t>(i)].w, 150 - 8 * i + s,
                    layerColour(i), i % 3 == 0);
    if (overTime <= 0 && t >= 1.6)
        drawPancake(c, moverX, layers.back().w, 150 - 8 * n() + s - 14, layerColour(n()), n() % 3 == 0);
    for (const Bit& b : bits)
        drawPancake(c, b.x, b.w, static_cast<int>(std::lround(s + b.y)), 0xffe8b470, true);
    // The strawberry crowns a complete tower, or an ended one with at least 8 pancakes.
    const bool crowned = complete() || (overTime > 0 && n() >= 9);
    if (crowned) {
        const Layer& top = layers.back();
        gfx::blit(c, gfx::icon(gfx::Icon::Strawberry), static_cast<int>(top.x + top.w / 2) - 6,
                  s + 150 - 8 * n() - 10);
    }
    if (flash > 0) {
        const std::string perfect = i18n::T("game.perfect");
        gfx::textShadow(c, 160 - gfx::textWidth(perfect, 1) / 2, 40, perfect, 0xfff7d154, kInk, 1);
    }
    hud(c, fmt(i18n::T("game.layers"), n() - 1), fmt("%d / %d", n() - 1, kTower));
    if (petJoinsGame()) {
        const bool sad = overTime > 0 && !complete();
        gfx::TuftletPose pose = gamePose(store::game(), app.t, sad ? gfx::Mood::Sad : gfx::Mood::Happy);
        // On a perfect drop the pet makes one hop over the 0.6 s flash, highest at 0.3 s.
        pose.hop = flash > 0 ? 0.8 * std::sin(3.14159 * flash / 0.6) : 0;
        gfx::drawTuftlet(c, 30, 176, pose);
    }
    if (!countdown(c, t) && t < 4.5) gfx::textCentered(c, 170, 168, i18n::T("game.controls_stack"), 0xff63392a);
}

}  // namespace

ScreenPtr makeStack() { return std::make_unique<Stack>(); }

}  // namespace app
