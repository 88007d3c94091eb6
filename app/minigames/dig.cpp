// Treasure dig: 32 sand tiles hide three treasures; twelve shovels; every
// dug tile shows a treasure or a stone telling how near the next one lies.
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

int tileX(int i) { return 40 + 30 * (i % core::kDigCols); }
int tileY(int i) { return 22 + 30 * (i / core::kDigCols); }

class Dig : public Screen {
public:
    // The member order matters here: rng is declared before treasures, so the generator is seeded
    // before digTreasures draws from it. Every tile starts at -1, meaning not yet dug.
    Dig() : rng(gameRng()), treasures(core::digTreasures(rng)), tiles(core::kDigTiles, -1) {}
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "dig"; }

private:
    core::Pcg32 rng;
    std::vector<int> treasures;
    // One entry per tile: -1 means undug, 0 means a treasure was dug up, and a positive number is
    // the hint that digHint returned.
    std::vector<int> tiles;
    double t = 0;
    double endTimer = 0;
    double flash = 0;
    int shovels = 12;
    int found = 0;
    bool finished = false;

    void dig(const App& app);
    void digTile(int i);
    void finish(App& app);
    void drawSand(gfx::Canvas& c) const;
    void drawTile(gfx::Canvas& c, int i) const;
};

void Dig::dig(const App& app) {
    if (!app.clicked) return;
    for (int i = 0; i < core::kDigTiles; ++i) {
        // Tiles that are already dug are skipped, so a click on one costs no shovel. The hit box
        // is 29 by 29 while the tile is drawn 28 wide, so the gap pixel between tiles also counts.
        if (tiles[static_cast<size_t>(i)] != -1 || !ui::inside(app, tileX(i), tileY(i), 29, 29)) continue;
        digTile(i);
        // Returning after the first match means one click digs at most one tile and spends one
        // shovel.
        return;
    }
}

void Dig::digTile(int i) {
    --shovels;
    // The hint is worked out before this tile's entry is written, so digHint sees the tile as
    // still undug.
    const int state = core::digHint(i, treasures, tiles);
    tiles[static_cast<size_t>(i)] = state;
    if (state == 0) {
        ++found;
        flash = 0.6;
        playSfx(Sfx::Coin, 1, 0);
        playSfx(Sfx::Pickup, 1.2, 0.1);
    } else {
        // The bump pitch rises with the hint. States 1, 2 and 3 give 0.8, 0.9 and 1.0, and any
        // state of 4 or more gives 1.1.
        playSfx(Sfx::Bump, state < 4 ? 0.7 + 0.1 * state : 1.1, 0);
    }
}

void Dig::finish(App& app) {
    // update keeps calling finish once endTimer passes 1.4, so this guard makes the result screen
    // appear only once.
    if (finished) return;
    finished = true;
    showResult(app, core::digReward(found, shovels));
}

void Dig::update(App& app, double dt) {
    if (closedByBack(app)) return;
    flash = std::max(0.0, flash - dt);
    t += dt;
    // During the first 1.6 seconds the countdown shows and clicks are ignored.
    if (t < 1.6) return;
    // The game ends after three finds or when no shovels remain. It waits 1.4 seconds so the last
    // dug tile stays visible.
    if (found > 2 || shovels < 1) {
        endTimer += dt;
        if (endTimer > 1.4) finish(app);
        return;
    }
    dig(app);
}

void Dig::drawSand(gfx::Canvas& c) const {
    const Span s = fullSpan(c);
    // Sky gradient with red at 170 + y/4 and fixed green and blue. For example, row 100 gets red
    // 195.
    for (int y = 0; y < 180; ++y) c.hline(s.x0, s.x1 - 1, y, 0xff000000u + ((170u + y / 4) << 16) + 0xdcfau);
    c.fill(0, 40, 320, 140, 0xfff0d898);
    // Each row of speckles starts at 7*y mod 13, so the rows are staggered. Row 44 starts at x 9.
    for (int y = 44; y <= 176; y += 6)
        for (int x = 7 * y % 13; x <= 319; x += 13) c.pset(x, y, 0xffd8bc78);
    c.freezeSides(true);
}

void Dig::drawTile(gfx::Canvas& c, int i) const {
    static constexpr uint32_t kHint[5] = {0xfff7d154, 0xffd8433c, 0xfff08a3c, 0xfff7d154, 0xff5aa0e0};
    const int x = tileX(i), y = tileY(i);
    const int state = tiles[static_cast<size_t>(i)];
    if (state < 0) {
        c.fill(x, y, 28, 28, 0xffe8c878);
        c.pset(x + 3, y + 3, 0xfff8e8b0);
        c.pset(x + 24, y + 23, 0xffc8a860);
        return;
    }
    c.fill(x, y, 28, 28, 0xffa88848);
    c.fill(x + 2, y + 2, 24, 24, 0xff8a6a38);
    if (state == 0) {
        gfx::blit(c, gfx::icon(gfx::Icon::Star), x + 11, y + 11);
        return;
    }
    c.ellipse(x + 14, y + 14, 3, 3, 0xff2b1d33);
    // Clamping sends any hint above 4 to the last colour.
    c.ellipse(x + 14, y + 14, 2, 2, kHint[std::clamp(state, 0, 4)]);
}

void Dig::draw(App& app, gfx::Canvas& c) {
    drawSand(c);
    for (int i = 0; i < core::kDigTiles; ++i) drawTile(c, i);
    hud(c, fmt(i18n::T("game.found"), found, 3), fmt(i18n::T("game.shovels"), shovels));
    if (petJoinsGame()) {
        gfx::TuftletPose pose = gamePose(store::game(), app.t, flash > 0 ? gfx::Mood::Happy : gfx::Mood::Neutral);
        // The hop follows half a sine wave over the 0.6-second flash. It peaks at 0.8 halfway
        // through and is zero when the flash has run out.
        pose.hop = flash > 0 ? 0.8 * std::sin(flash / 0.6 * 3.14159) : 0;
        gfx::drawTuftlet(c, 22, 172, pose);
    }
    // After the countdown, the controls hint stays until the clock reaches 6 seconds.
    if (!countdown(c, t) && t < 6) gfx::textCentered(c, 170, 167, i18n::T("game.controls_dig"), 0xff63392a);
}

}  // namespace

ScreenPtr makeDig() { return std::make_unique<Dig>(); }

}  // namespace app
