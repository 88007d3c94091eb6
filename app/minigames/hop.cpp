// Lily pads: the pet crosses a pond row by row on drifting pads; a jump
// lands only on a pad of the next row, up to thirty pads or three splashes.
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
// Six rows are kept alive. The constructor builds them, and each jump erases the front row and
// appends one, so the count never changes.
constexpr int kRows = 6;
// Reaching thirty rows ends the run in update, just as losing the last life does.
constexpr int kGoal = 30;
// This is the jump's cooldown and the length of its arc. A new jump waits until jumpTimer is back
// at zero, and drawPet maps the remaining fraction onto half a sine wave.
constexpr double kJumpTime = 0.35;
// For example, a pad at 150 with the pet at 160 is 10 away, which is under 14, so the jump lands.
constexpr double kReach = 14;  // a pad centre nearer than this carries the pet

class Hop : public Screen {
public:
    Hop();
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "hop"; }

private:
    // Every pad of a row moves at the row's one speed. drift wraps positions in both directions,
    // so the speed may have either sign.
    struct Row {
        std::vector<double> pads;
        double speed = 0;
    };
    core::Pcg32 rng;
    std::vector<Row> rows;
    double t = 0;
    // This counts up only after the run is over. The result appears once it passes 1.2 s.
    double endTimer = 0;
    double petX = 160;
    double jumpTimer = 0;
    // Each jump sets this pixel offset to 26, and it decays at 90 px/s, about 0.29 s. Pads and pet
    // are drawn shifted by it, and no jump starts until it is zero.
    double slide = 0;
    // While this is positive, the pet is drawn as a splash ring and the aiming arrow is hidden.
    double flash = 0;
    int reached = 0;
    int lives = 3;
    // This is the index handed to the pad-count and speed helpers, so later rows follow the run's
    // progress rather than the row's slot.
    int rowsMade = 0;
    bool finished = false;

    void addRow();
    bool padUnderPet() const;
    void drift(double dt);
    void ride(double dt);
    void jump();
    void fall();
    void finish(App& app);
    void drawPond(gfx::Canvas& c) const;
    void drawPads(gfx::Canvas& c) const;
    void drawArrow(gfx::Canvas& c) const;
    void drawPet(App& app, gfx::Canvas& c) const;
};

Hop::Hop() : rng(gameRng()) {
    rows.reserve(kRows + 1);
    for (int i = 0; i < kRows; ++i) addRow();
}

// Row 0 is a single still pad under the pet. Other rows get k pads spread evenly over 360 px,
// shifted by a random 80*u1 - 20. For example, with k = 4 and u1 = 0.5 the shift is 20 and the
// pads sit at 20, 110, 200 and 290.
void Hop::addRow() {
    const int n = rowsMade++;
    Row row;
    if (n == 0) {
        row.pads.push_back(petX);
        rows.push_back(std::move(row));
        return;
    }
    const int k = core::hopPadCount(n);
    const double u1 = core::pcgUnit(rng);
    for (int i = 0; i < k; ++i) row.pads.push_back(360.0 * i / k + 80 * u1 - 20);
    row.speed = core::hopRowSpeed(n, core::pcgUnit(rng));
    rows.push_back(std::move(row));
}

// The pet's landing is tested against rows[1], the row it jumps to, not the row it stands on.
bool Hop::padUnderPet() const {
    if (rows.size() < 2) return false;
    for (double x : rows[1].pads)
        if (std::fabs(x - petX) < kReach) return true;
    return false;
}

// Pads wrap inside a 360 px band from -20 to 340, the same span addRow spreads them over, so their
// spacing survives the wrap.
void Hop::drift(double dt) {
    for (Row& row : rows)
        for (double& x : row.pads) {
            x += row.speed * dt;
            if (x > 340) x -= 360;
            if (x < -20) x += 360;
        }
}

// The pet rides along with the row it stands on. Leaving the 10–310 band counts as a fall; the pet
// is clamped first, then fall places it again.
void Hop::ride(double dt) {
    petX += rows.front().speed * dt;
    if (petX > 10 && petX < 310) return;
    petX = std::clamp(petX, 10.0, 310.0);
    fall();
}

// After a splash the pet is set down at the rescue x chosen from the front row's pads, so play
// goes on from the current row.
void Hop::fall() {
    --lives;
    flash = 0.8;
    playSfx(Sfx::Splash, 1, 0);
    playSfx(Sfx::Miss, 1, 0.1);
    petX = core::hopRescueX(rows.front().pads);
}

// landed must be read before the erase, because erasing shifts the target row into rows[0] and
// rows[1] becomes a new row. A missed jump still advances a row before the fall.
void Hop::jump() {
    jumpTimer = kJumpTime;
    playSfx(Sfx::Jump, 1.1, 0);
    const bool landed = padUnderPet();
    rows.erase(rows.begin());
    addRow();
    slide = 26;
    if (!landed) {
        fall();
        return;
    }
    ++reached;
    playSfx(Sfx::Bump, 1.4, 0);
}

// update keeps calling this after the end, so the flag makes showResult run only once.
void Hop::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::hopReward(reached));
}

void Hop::update(App& app, double dt) {
    if (closedByBack(app)) return;
    flash = std::max(0.0, flash - dt);
    t += dt;
    // The first 1.6 s belong to the countdown, and nothing moves during it.
    if (t < 1.6) return;
    if (lives < 1 || reached >= kGoal) {
        endTimer += dt;
        if (endTimer > 1.2) finish(app);
        return;
    }
    // Pads drift, then the pet rides its row, in the same frame. The timers tick down before the
    // input check, so a jump can start on the very frame both reach zero.
    drift(dt);
    ride(dt);
    jumpTimer = std::max(0.0, jumpTimer - dt);
    slide = std::max(0.0, slide - 90 * dt);
    const bool asked = app.hit(Key::Space) || app.hit(Key::Up) || app.hit(Key::Enter) || app.pressed;
    if (asked && jumpTimer <= 0 && slide <= 0) jump();
}

// ---- Drawing ------------------------------------------------------------------

void Hop::drawPond(gfx::Canvas& c) const {
    c.fill(0, 0, 320, 180, 0xff5aa8d8);
    for (int y = 16; y <= 178; y += 9)
        for (int x = static_cast<int>(std::fmod(13.0 * y + 8 * t, 23)); x <= 319; x += 23)
            c.hline(x, x + 4, y, 0xff7ec0e8);
    c.freezeSides(true);
}

void Hop::drawPads(gfx::Canvas& c) const {
    for (size_t j = 0; j < rows.size(); ++j) {
        // Row j is drawn 26 px above row j-1, with row 0 at 150. slide adds its decaying offset to
        // every row.
        const int y = 150 - 26 * static_cast<int>(j) + static_cast<int>(slide);
        for (double px : rows[j].pads) {
            const int x = static_cast<int>(px);
            c.ellipse(x, y, 13, 5, kInk);
            c.ellipse(x, y, 12, 4, 0xff6cbf5a);
            c.hline(x, x + 8, y, 0xff5aa048);
            // A flower is drawn only on pads whose pixel x divided by 7 leaves 0 when divided by
            // 3.
            if ((x / 7) % 3 == 0) c.ellipse(x - 5, y - 2, 2, 2, 0xffffd3dc);
        }
    }
}

void Hop::drawArrow(gfx::Canvas& c) const {
    // The arrow shows only when the pet can act, which is not during the countdown, a slide or a
    // splash.
    if (rows.size() < 2 || slide > 0 || flash > 0 || t < 1.6) return;
    const bool green = padUnderPet();
    const uint32_t colour = green ? 0xff6cbf5a : 0xffd8433c;
    const int px = static_cast<int>(petX);
    for (int k = 0; k <= 4; ++k) {
        c.hline(px - 1 - k, px + 1 + k, 116 + k, kInk);
        c.hline(px - k, px + k, 116 + k, colour);
    }
    // The glow sits at y 124, the height of rows[1], marking that a pad is in reach.
    if (green) c.ellipse(px, 124, 14, 6, 0x78f7d154);
}

void Hop::drawPet(App& app, gfx::Canvas& c) const {
    if (flash > 0) {
        // The ring grows as flash runs out, from radius 11 at flash 0.8 to 18 at flash 0.
        c.ellipse(static_cast<int>(petX), 150, static_cast<int>((1 - flash) * 8) + 10, 3, 0xfffff7e8);
        return;
    }
    gfx::TuftletPose pose = gamePose(store::game(), app.t, gfx::Mood::Happy);
    // The ratio runs from 1 down to 0, so the sine is 0 at take-off and landing and peaks at 1.2
    // midway.
    if (jumpTimer > 0) pose.hop = 1.2 * std::sin(jumpTimer / kJumpTime * 3.14159);
    gfx::drawTuftlet(c, static_cast<int>(petX), 152 + static_cast<int>(slide), pose);
}

void Hop::draw(App& app, gfx::Canvas& c) {
    drawPond(c);
    drawPads(c);
    drawArrow(c);
    drawPet(app, c);
    hud(c, fmt(i18n::T("game.rows"), reached, kGoal), "");
    for (int i = 0; i < 3; ++i)
        gfx::blit(c, gfx::icon(i < lives ? gfx::Icon::HeartSmall : gfx::Icon::HeartEmpty), 140 + 9 * i, 4);
    // Both help lines wait until the countdown stops drawing. The hop help stays until three rows
    // are reached.
    if (countdown(c, t)) return;
    if (t < 5) gfx::textCentered(c, 160, 24, i18n::T("game.controls_hop"), 0xfffff7e8);
    if (reached < 3) shadowCentred(c, 160, 36, i18n::T("game.hop_help"), 0xfff7d154);
}

}  // namespace

ScreenPtr makeHop() { return std::make_unique<Hop>(); }

}  // namespace app
