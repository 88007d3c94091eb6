// The album of looks seen: one row per species, one column per colour, each
// a child-sized pet once collected and a grey silhouette before.
#include <algorithm>
#include <string>

#include "app/screens.h"
#include "app/ui.h"
#include "core/family.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"

namespace app {

namespace {

// Five species rows by five colour columns, so the album holds 25 looks and the count line reads
// "found of 25"; kindName calls colour 4 rare.
constexpr int kKinds = 5;
constexpr int kColours = 5;

// Always the child stage, whatever stage the look came from, so every cell has the same size.
gfx::TuftletPose cellPose(const core::Look& look, double clock, gfx::Mood mood) {
    gfx::TuftletPose p;
    p.stage = static_cast<int>(core::Stage::Child);
    p.mood = static_cast<int>(mood);
    p.clock = clock;
    gfx::setLook(p, look);
    p.walkPhase = -1;
    p.trumpet = -1;
    return p;
}

// Sets a rectangle of a private canvas back to transparent (no drawing
// operation can write alpha 0).
void clearRect(gfx::Canvas& c, int x0, int y0, int x1, int y1) {
    // Clamps to the canvas in drawing coordinates, then clears the stored rows and columns at
    // twice that scale, row stride gfx::kStoreW. For example, x0 10 and x1 20 zero stored columns
    // 20 to 39 on stored rows 2*y0 to 2*y1-1. An empty or inverted rectangle clears nothing.
    x0 = std::max(0, x0), y0 = std::max(0, y0);
    x1 = std::min(c.w, x1), y1 = std::min(c.h, y1);
    for (int dy = 2 * y0; dy < 2 * y1; ++dy)
        std::fill_n(c.px.begin() + static_cast<long>(dy) * gfx::kStoreW + 2 * x0, std::max(0, 2 * (x1 - x0)), 0u);
}

// The pet of an unseen look as a grey shape inside its card. The scratch
// canvas is cleared whole once, and afterwards only around each pet drawn.
void drawSilhouette(gfx::Canvas& c, const gfx::TuftletPose& pose, int x, int y) {
    // Built and cleared once, on the first call, then shared by every cell of every frame. Each
    // call must leave it transparent again for the next one.
    static gfx::Canvas scratch = [] {
        gfx::Canvas s;
        s.clear(0);
        return s;
    }();
    // Drawn at the same anchor as a seen cell's pet, so the shape stands where the pet will stand.
    gfx::drawTuftlet(scratch, x + 27, y + 24, pose);
    // Every stored pixel with any alpha inside the 54 by 26 card turns grey. Parts of the pet
    // outside the card are not copied.
    for (int py = y; py < y + 26; ++py)
        for (int px = x; px < x + 54; ++px)
            if (scratch.get(px, py) >> 24) c.pset(px, py, 0xff6b6474);
    // Clears 40 px beyond each side of the card (x+94 is x+54+40), so parts of the pet drawn past
    // the card are wiped as well.
    clearRect(scratch, x - 40, y - 40, x + 94, y + 66);
}

class Album : public Screen {
public:
    ~Album() override = default;
    void update(App&, double) override {}

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        if (ui::header(app, c, i18n::T("album.title"))) {
            app.pop(1);
            return;
        }
        const core::Game& game = store::game();
        int found = 0;
        std::string pointer;
        for (int s = 0; s < kKinds; ++s) {
            for (int col = 0; col < kColours; ++col) {
                // Cards are 54 by 26 with 3 and 2 px gaps. The last column starts at 22+4*57=250
                // and the last row at 18+4*28=130.
                const int x = 22 + 57 * col, y = 18 + 28 * s;
                core::Look look;
                look.species = s;
                look.colour = col;
                const bool seen = game.album.count(core::albumKey(look)) > 0;
                found += seen;
                const bool over = ui::inside(app, x, y, 54, 26);
                ui::panel(c, x, y, 54, 26, over ? 0xffffd3dc : seen ? 0xfffff7e8 : 0xffd7d2dc);
                // Offsetting by species and column keeps the cells from moving in step.
                const double clock = s + app.t + 0.7 * col;
                if (seen)
                    gfx::drawTuftlet(c, x + 27, y + 24, cellPose(look, clock, gfx::Mood::Happy));
                else
                    drawSilhouette(c, cellPose(look, clock, gfx::Mood::Neutral), x, y);
                // Drawn after the row's last card, so the star sits on top of it.
                if (col == kColours - 1) gfx::blit(c, gfx::icon(gfx::Icon::Star), 296, 20 + 28 * s);
                // Names only the hovered cell. An unseen look gives away nothing.
                if (over) pointer = seen ? kindName(s, col) : "???";
            }
        }
        // While the pointer is over a cell, its name replaces the count.
        const std::string line = pointer.empty() ? fmt(i18n::T("album.count"), found, kKinds * kColours) : pointer;
        gfx::textShadow(c, 160 - gfx::textWidth(line) / 2, 167, line, 0xfffff7e8, ui::kInk);
    }

    bool keepsPointer() const override { return true; }
    const char* name() const override { return "album"; }

private:
    static std::string kindName(int species, int colour) {
        // The species key is built from speciesId, and colour 4 gets the rare word in front.
        const std::string kind = i18n::T(("species." + std::string(core::speciesId(species))).c_str());
        return colour == 4 ? std::string(i18n::T("rarity.rare")) + " " + kind : kind;
    }
};

}  // namespace

ScreenPtr makeAlbum() { return std::make_unique<Album>(); }

}  // namespace app
