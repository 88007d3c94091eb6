// Gold digger: five meadows of 36 turf tiles, one nugget each and five
// shovels; a dug tile without gold points towards it.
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
constexpr uint32_t kTurf = 0xff82c85c;
// With 9 columns, the 36 tiles form 4 rows.
constexpr int kTiles = 36;
constexpr int kShovels = 5;
constexpr int kMeadows = 5;

// For example, tile 10 is in column 1 and row 1, which puts it at x 55 and y 54.
int tileX(int i) { return 25 + 30 * (i % 9); }
int tileY(int i) { return 24 + 30 * (i / 9); }

class Gold : public Screen {
public:
    Gold();
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "gold"; }

private:
    core::Pcg32 rng;
    // Dug flags for the current meadow. newMeadow clears them all.
    bool dug[kTiles] = {};
    int gold = 0;
    int shovels = kShovels;
    int found = 0;
    // The sum of shovels left over after each find.
    int bonus = 0;
    int meadow = 0;
    double t = 0;
    double endTimer = 0;
    double flash = 0;
    // Seconds left before the next meadow. It is set both when the nugget is found and when the
    // shovels run out.
    double pause = 0;
    bool finished = false;

    void newMeadow();
    void dig(App& app);
    void digTile(int i);
    void finish(App& app);
    void drawTile(gfx::Canvas& c, int i) const;
    void drawArrow(gfx::Canvas& c, int cx, int cy, int sx, int sy, uint32_t colour) const;
};

Gold::Gold() : rng(gameRng()) { newMeadow(); }

void Gold::newMeadow() {
    std::fill(std::begin(dug), std::end(dug), false);
    shovels = kShovels;
    // The min keeps the index at 35 or below even if the product reaches 36.
    gold = std::min(kTiles - 1, static_cast<int>(core::pcgUnit(rng) * kTiles));
}

void Gold::digTile(int i) {
    dug[i] = true;
    --shovels;
    if (i == gold) {
        ++found;
        // The shovel has already been taken, so finding the nugget on the first dig adds 4.
        bonus += shovels;
        flash = 0.9;
        pause = 1.2;
        playSfx(Sfx::Coin, 1, 0);
        playSfx(Sfx::Pickup, 1.2, 0.1);
        return;
    }
    playSfx(Sfx::Bump, 0.8, 0);
    // The meadow carries on while any shovel remains.
    if (shovels > 0) return;
    pause = 1.4;  // the meadow is lost
    playSfx(Sfx::BadNews, 1.2, 0);
}

void Gold::dig(App& app) {
    if (!app.clicked) return;
    for (int i = 0; i < kTiles; ++i) {
        if (dug[i] || !ui::inside(app, tileX(i), tileY(i), 29, 29)) continue;
        digTile(i);
        // The click is consumed after digging a tile.
        app.clicked = false;
        return;
    }
}

void Gold::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::goldReward(found, bonus));
}

void Gold::update(App& app, double dt) {
    if (closedByBack(app)) return;
    flash = std::max(0.0, flash - dt);
    t += dt;
    if (t < 1.6) return;
    // After the last meadow, there is a 1.2-second wait before the result.
    if (meadow >= kMeadows) {
        endTimer += dt;
        if (endTimer > 1.2) finish(app);
        return;
    }
    if (pause > 0) {
        pause -= dt;
        // When the pause runs out the meadow counter advances. A new meadow is dealt only if one
        // remains; otherwise the end branch runs from the next frame.
        if (pause <= 0 && ++meadow < kMeadows) newMeadow();
        return;
    }
    dig(app);
}

// ---- Drawing ----------------------------------------------------------------------

void drawNugget(gfx::Canvas& c, int x, int y) {
    c.ellipse(x + 14, y + 15, 6, 4, kInk);
    c.ellipse(x + 14, y + 15, 5, 3, 0xffe8b820);
    c.ellipse(x + 13, y + 14, 2, 1, 0xffffe870);
    c.pset(x + 17, y + 16, 0xffb08010);
}

// An arrow of 2 x 2 dots towards (sx, sy): a shaft through the centre and
// a head at its tip.
void Gold::drawArrow(gfx::Canvas& c, int cx, int cy, int sx, int sy, uint32_t colour) const {
    const bool diagonal = sx != 0 && sy != 0;
    // Diagonal arrows get a shorter half length, so their length looks close to the straight ones.
    const int half = diagonal ? 4 : 6;
    auto dot = [&](int x, int y) { c.fill(x, y, 2, 2, colour); };
    // The shaft runs from -half to +half steps along (sx, sy) through the centre.
    for (int k = -half; k <= half; ++k) dot(cx + k * sx, cy + k * sy);
    const int tx = cx + half * sx, ty = cy + half * sy;
    for (int j = 1; j <= 4; ++j) {
        if (diagonal) {
            // For a diagonal arrow, the head's two barbs run straight back along each axis from
            // the tip.
            dot(tx - j * sx, ty);
            dot(tx, ty - j * sy);
        } else {
            // Back along the shaft and out to both sides at 45 degrees.
            dot(tx - j * sx + j * sy, ty - j * sy + j * sx);
            dot(tx - j * sx - j * sy, ty - j * sy - j * sx);
        }
    }
}

void Gold::drawTile(gfx::Canvas& c, int i) const {
    const int x = tileX(i), y = tileY(i);
    if (!dug[i]) {
        c.fill(x, y, 28, 28, kTurf);
        c.pset(x + 4, y + 5, 0xffa6dc7c);
        c.pset(x + 5, y + 4, 0xffa6dc7c);
        c.pset(x + 22, y + 21, 0xff5ea840);
        c.pset(x + 21, y + 6, 0xff5ea840);
        // During a pause or after the game, an undug nugget is revealed, with a strip of turf
        // drawn across its lower half.
        if (i == gold && (pause > 0 || meadow >= kMeadows)) {
            drawNugget(c, x, y);
            c.fill(x + 7, y + 16, 15, 4, kTurf);
        }
        return;
    }
    c.fill(x, y, 28, 28, 0xff9a7040);
    c.fill(x + 2, y + 2, 24, 24, 0xff7a5430);
    if (i == gold) {
        drawNugget(c, x, y);
        return;
    }
    int sx = 0, sy = 0;
    core::goldArrow(i, gold, sx, sy);
    // A dark copy offset by one pixel is drawn first, so the light arrow on top gets a shadow.
    drawArrow(c, x + 15, y + 15, sx, sy, 0xff3a2410);
    drawArrow(c, x + 14, y + 14, sx, sy, 0xfffff0b8);
}

void Gold::draw(App& app, gfx::Canvas& c) {
    const Span s = fullSpan(c);
    for (int y = 0; y < 180; ++y)
        c.hline(s.x0, s.x1 - 1, y, 0xff000000u + (static_cast<uint32_t>(160 + y / 4) << 16) + 0xd7fau);
    c.fill(0, 30, 320, 150, 0xff6cb84a);
    // Ninety grass specks are spread over the meadow by stepping 37 pixels across and 23 down for
    // each k.
    for (int k = 0; k < 90; ++k) c.pset((37 * k) % 320, (23 * k) % 140 + 34, 0xff4e9a38);
    c.freezeSides(true);
    for (int i = 0; i < kTiles; ++i) drawTile(c, i);
    // The meadow number shown is meadow + 1, capped at 5 so the last meadow stays on 5 after the
    // game.
    hud(c, fmt(i18n::T("game.goldfound"), found, std::min(kMeadows, meadow + 1)),
        fmt(i18n::T("game.shovels"), shovels));
    if (petJoinsGame()) {
        gfx::TuftletPose pose = gamePose(store::game(), app.t, flash > 0 ? gfx::Mood::Happy : gfx::Mood::Neutral);
        if (flash > 0) pose.hop = 0.8 * std::sin(flash / 0.9 * 3.14159);
        gfx::drawTuftlet(c, 296, 172, pose);
    }
    if (!countdown(c, t) && t < 6) gfx::textCentered(c, 150, 167, i18n::T("game.controls_gold"), kInk);
}

}  // namespace

ScreenPtr makeGold() { return std::make_unique<Gold>(); }

}  // namespace app
