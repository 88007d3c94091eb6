// The lucky wheel: three spins of an eight-slice wheel; where it stops
// decides a food, a piece of clothing, a recipe, coins or nothing.
#include <algorithm>
#include <cmath>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/items.h"
#include "core/wheel.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using core::WheelPrize;
using sound::Sfx;

using ui::kInk;
// pos and slice angles are measured in turns (fractions of a whole wheel); this converts them to
// radians.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kSpinTime = 3.2;
// The number of spins per visit; after the last one, the screen finishes 1.6 seconds after it
// lands.
constexpr int kSpins = 3;

uint32_t sliceColour(WheelPrize kind, int k) {
    switch (kind) {
        case WheelPrize::Food: return 0xfff29a5e;
        case WheelPrize::Cloth: return 0xff7fb3e8;
        case WheelPrize::Recipe: return 0xff8ed081;
        case WheelPrize::Coins: return 0xfff7d154;
        // Nothing slices, and any kind not listed above, alternate between two greys by slice
        // index so neighbouring slices stay apart.
        default: return k % 2 == 0 ? 0xffc4bcd6 : 0xffd8d2e4;
    }
}

// slice must be a valid index into the wheel table; the table's size written to n is not used
// here.
WheelPrize kindOf(int slice) {
    int n = 0;
    return core::wheelTable(&n)[slice].kind;
}

class Wheel : public Screen {
public:
    Wheel() : rng(gameRng()) {}
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "wheel"; }

private:
    core::Pcg32 rng;
    double t = 0;
    // The wheel's rotation in turns; it keeps growing across spins and is never wrapped.
    double pos = 0;
    double spinFrom = 0, spinTo = 0;
    double spinT = 0;
    // Stays -1 until the first landing, then counts the seconds since the latest one.
    double afterT = -1;
    // locked becomes true on the first turn, once lockLuck has been called for this visit.
    bool spinning = false, finished = false, locked = false;
    int spins = 0;
    // The slice picked for the spin under way; it is chosen before the wheel moves.
    int slice = 0;
    std::string message;
    WheelPrize lastKind = WheelPrize::Nothing;
    // Collects every prize from this visit's spins; it is handed over only in finish.
    Reward won;

    bool canSpin() const { return !spinning && spins < kSpins; }
    void startSpin();
    void turn(App& app, double dt);
    void land();
    void finish(App& app);
    void drawBackdrop(gfx::Canvas& c);
    void drawWheel(gfx::Canvas& c);
    void drawSigns(gfx::Canvas& c);
    void drawPointer(gfx::Canvas& c);
    void drawPet(App& app, gfx::Canvas& c);
};

void Wheel::startSpin() {
    // One unit draw decides both the winning slice and the stopping point, so the wheel comes to
    // rest on the slice that decides the prize.
    const double u = core::pcgUnit(rng);
    slice = core::wheelSliceAt(u);
    spinFrom = pos;
    spinTo = core::wheelSpinTarget(pos, u);
    spinning = true;
    spinT = 0;
    message.clear();
    playSfx(Sfx::Tick, 1, 0);
}

void Wheel::turn(App& app, double dt) {
    if (!locked) {
        lockLuck(app, "wheel");
        locked = true;
    }
    // The pointer is at angle 0, the top; drawWheel maps that pixel to slice wheelSliceAt(-pos),
    // so this is the slice under the pointer.
    const int before = core::wheelSliceAt(-pos);
    spinT += dt;
    const double u = spinT / kSpinTime;
    // A cubic ease-out. At u 0.5, e is 0.125, so the wheel has covered 87.5% of its way. From u 1
    // onward e is exactly 0, so pos lands on spinTo.
    const double e = u < 1 ? std::pow(1 - u, 3) : 0;
    pos = spinFrom + (spinTo - spinFrom) * (1 - e);
    // Clicks once each time a slice boundary passes the pointer; the pitch falls from 1.3 to 1 as
    // the spin slows.
    if (core::wheelSliceAt(-pos) != before) playSfx(Sfx::Click, 1 + 0.3 * std::max(0.0, 1 - u), 0.35);
    if (u >= 1) land();
}

void Wheel::land() {
    ++spins;
    spinning = false;
    afterT = 0;
    // This visit's clothes and recipes count as owned, so no spin wins them twice.
    core::Game scratch = store::game();
    for (const std::string& id : won.clothes) core::addItem(scratch.wardrobe, id, 1);
    for (const std::string& id : won.recipes) scratch.recipe.insert(id);
    const core::WheelResult w = core::wheelWin(scratch, kindOf(slice), core::pcgUnit(rng));
    lastKind = w.kind;
    switch (w.kind) {
        case WheelPrize::Nothing:
            message = i18n::T("game.wheel_nothing");
            playSfx(Sfx::Lose, 1, 0.6);
            break;
        case WheelPrize::Food:
            won.items.push_back(w.id);
            message = ui::oneLineName(i18n::T(("item." + w.id).c_str()));
            playSfx(Sfx::Correct, 1, 0);
            break;
        case WheelPrize::Cloth:
            won.clothes.push_back(w.id);
            message = clothName(w.id);
            playSfx(Sfx::Celebrate, 1, 0.6);
            break;
        case WheelPrize::Recipe:
            won.recipes.push_back(w.id);
            message = fmt(i18n::T("game.wheel_recipe"), ui::oneLineName(i18n::T(("item." + w.id).c_str())).c_str());
            playSfx(Sfx::Win, 1, 0);
            break;
        case WheelPrize::Coins:
            won.coins += w.coins;
            message = fmt(i18n::T("game.wheel_coins"), w.coins);
            playSfx(Sfx::Coin, 1, 0);
            break;
    }
    // Coin prizes have an empty id, so the coin count is logged for them instead.
    logline("INFO", "wheel: slice " + std::to_string(slice) + " -> " + (w.id.empty() ? std::to_string(w.coins) : w.id));
}

void Wheel::finish(App& app) {
    if (finished) return;
    finished = true;
    // The whole visit's winnings are turned into one reward; this screen is replaced by the result
    // screen.
    app.replace(makeResult(core::wheelReward(won)));
}

void Wheel::update(App& app, double dt) {
    // Leaving is only possible between spins.
    if (!spinning && backOrFinish(app, locked, [&] { finish(app); })) return;
    t += dt;
    if (spinning) {
        turn(app, dt);
        return;
    }
    if (afterT >= 0) afterT += dt;
    if (spins >= kSpins) {
        if (afterT > 1.6) finish(app);
        return;
    }
    // The click box is 104 by 104 pixels, from 108 to 211 and 44 to 147, which covers the
    // radius-52 wheel centred on 160, 96. The click is cleared so nothing else on the screen uses
    // it again.
    const bool onWheel = app.clicked && ui::inside(app, 108, 44, 104, 104);
    if (onWheel || app.hit(Key::Enter) || app.hit(Key::Space)) {
        if (onWheel) app.clicked = false;
        startSpin();
    }
}

void Wheel::drawBackdrop(gfx::Canvas& c) {
    const Span s = fullSpan(c);
    c.fill(s.x0, 0, s.x1 - s.x0, 180, 0xfff4d9b0);
    // Rounds down to a multiple of 20 even when x0 is negative, so the stripes do not shift with
    // the span. For example, x0 -30 gives first -40.
    const int first = s.x0 - ((s.x0 % 20) + 20) % 20;
    for (int x = first; x < s.x1; x += 20) c.fill(x, 14, 10, 22, 0xffffd3dc);
    c.fill(s.x0, 36, s.x1 - s.x0, 2, 0xffd77a96);
    c.freezeSides(false);
}

void Wheel::drawWheel(gfx::Canvas& c) {
    // Walks the bounding square pixel by pixel: values above 2809 (53 squared) lie outside, and
    // values from 2705 to 2809 form the one-pixel outline ring beyond radius 52.
    for (int dy = -53; dy <= 53; ++dy)
        for (int dx = -53; dx <= 53; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (d2 > 2809) continue;
            if (d2 > 2704) {
                c.pset(160 + dx, 96 + dy, kInk);
                continue;
            }
            // atan2(dx, -dy) is 0 straight up and grows clockwise; dividing by 2π and wrapping
            // gives turns in the range 0 to 1. Subtracting pos turns the wheel.
            double a = std::atan2(dx, -dy) / kTwoPi;
            if (a < 0) a += 1;
            a -= pos;
            const int k = core::wheelSliceAt(a);
            uint32_t col = sliceColour(kindOf(k), k);
            if (d2 > 16) {
                // w is the angle, in turns, that spans about 0.9 pixels of arc at this radius; at
                // radius 30 it is about 0.0047. Pixels that close to a slice boundary are drawn as
                // the dark dividing line. The centre (d2 up to 16) is skipped so the lines do not
                // merge there.
                const double w = 0.9 / (kTwoPi * std::sqrt(static_cast<double>(d2)) + 1);
                if (core::wheelSliceAt(a + w) != k || core::wheelSliceAt(a - w) != k) col = 0xff63392a;
            }
            c.pset(160 + dx, 96 + dy, col);
        }
}

void Wheel::drawSigns(gfx::Canvas& c) {
    int n = 0;
    const core::WheelSlice* rows = core::wheelTable(&n);
    for (int i = 0; i < n; ++i) {
        const double b = kTwoPi * (core::wheelSliceCenter(i) + pos);
        // Signs sit at 66% of the radius, about 34 pixels from the centre. y is subtracted on
        // screen because screen rows grow downward, which keeps the clockwise order used in
        // drawWheel.
        const int ix = static_cast<int>(std::lround(52 * 0.66 * std::sin(b)));
        const int iy = static_cast<int>(std::lround(52 * 0.66 * std::cos(b)));
        switch (rows[i].kind) {
            case WheelPrize::Nothing:
                // A Nothing slice is marked with a grey 7-by-7 cross instead of an icon.
                c.line(157 + ix, 93 - iy, 163 + ix, 99 - iy, 0xff6b6474);
                c.line(157 + ix, 99 - iy, 163 + ix, 93 - iy, 0xff6b6474);
                break;
            case WheelPrize::Food: gfx::blit(c, gfx::icon(gfx::Icon::Cake), 154 + ix, 90 - iy); break;
            case WheelPrize::Cloth: gfx::blit(c, gfx::icon(gfx::Icon::Shirt), 154 + ix, 90 - iy); break;
            case WheelPrize::Recipe: gfx::blit(c, gfx::icon(gfx::Icon::Pot), 154 + ix, 90 - iy); break;
            case WheelPrize::Coins: gfx::blit(c, gfx::icon(gfx::Icon::Coin), 156 + ix, 92 - iy); break;
        }
    }
    c.ellipse(160, 96, 6, 6, kInk);
    c.ellipse(160, 96, 5, 5, 0xffd77a96);
    c.pset(158, 94, 0xfffff7e8);
}

void Wheel::drawPointer(gfx::Canvas& c) {
    // A red triangle pointing down onto the wheel's top edge, with rows 38 to 45 narrowing by one
    // pixel every two rows; the last row spans 159 to 161.
    c.hline(155, 165, 37, kInk);
    for (int i = 1; i <= 8; ++i) {
        const int x0 = 155 + i / 2, x1 = 165 - i / 2;
        c.hline(x0, x1, 37 + i, 0xffd8433c);
        c.pset(x0, 37 + i, kInk);
        c.pset(x1, 37 + i, kInk);
    }
}

void Wheel::drawPet(App& app, gfx::Canvas& c) {
    if (!petJoinsGame()) return;
    // The pet looks happy only while a real prize message is showing; startSpin clears the
    // message.
    const bool prize = lastKind != WheelPrize::Nothing && !message.empty();
    gfx::drawTuftlet(c, 40, 160, gamePose(store::game(), app.t, prize ? gfx::Mood::Happy : gfx::Mood::Neutral));
}

void Wheel::draw(App& app, gfx::Canvas& c) {
    drawBackdrop(c);
    hud(c, fmt(i18n::T("game.wheel_left"), kSpins - spins), fmt(i18n::T("game.score"), core::wheelReward(won).score));
    drawWheel(c);
    drawSigns(c);
    drawPointer(c);
    // Results and the spin button are hidden while the wheel turns.
    if (!spinning) {
        if (!message.empty()) {
            const uint32_t col = lastKind == WheelPrize::Nothing ? 0xfffff7e8 : 0xfff7d154;
            shadowCentred(c, 160, 160, message, col);
        } else if (spins == 0 && t < 6) {
            gfx::textCentered(c, 160, 160, i18n::T("game.controls_wheel"), 0xff63392a);
        }
        // canSpin is checked again so a button press cannot start a second spin.
        if (spins < kSpins && ui::button(app, c, 240, 118, 70, 16, i18n::T("game.wheel_spin"), true, true) &&
            canSpin())
            startSpin();
    }
    drawPet(app, c);
}

}  // namespace

ScreenPtr makeWheel() { return std::make_unique<Wheel>(); }

}  // namespace app
