// The graveyard and the family book: the dead pets at night, latest first or
// by score, and by day the pets and partners who moved into their own house.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

// Six rows are visible at once; scroll is the list index of the top row.
constexpr int kRows = 6;

void textRight(gfx::Canvas& c, int xEnd, int y, const std::string& s, uint32_t colour) {
    gfx::text(c, xEnd - gfx::textWidth(s, 1), y, s, colour);
}


// 30 stars are spread by stepping 97 and 53 modulo the sky size. Each one dims for 0.3 of every 3
// seconds, offset by its index so they twinkle out of step. The moon is drawn only when the caller
// passes true, which drawGraves does for an empty graveyard.
void drawNight(gfx::Canvas& c, double t, bool moon) {
    c.fill(0, 0, 320, 180, 0xff1c1838);
    for (int i = 0; i < 30; ++i)
        c.pset((97 * i) % 320, 20 + (53 * i) % 70, std::fmod(i + t, 3.0) < 2.7 ? 0xfffff7e8 : 0xff6b6474);
    if (moon) c.ellipse(286, 34, 9, 9, 0xfff7e3c4);
    c.fill(0, 150, 320, 30, 0xff3e8a48);
    for (int x = 0; x <= 318; x += 3) c.pset(x, 149, 0xff6cbf5a);
}

void drawDay(gfx::Canvas& c) {
    c.fill(0, 0, 320, 180, 0xffa8dcf4);
    c.ellipse(40, 34, 9, 9, 0xfff7d154);
    c.fill(0, 150, 320, 30, 0xff6cbf5a);
    for (int x = 0; x <= 318; x += 3) c.pset(x, 149, 0xff3e8a48);
}

// Latest first, or by score with equal scores oldest first.
std::vector<core::Grave> gravesInOrder(const std::vector<core::Grave>& graves, bool byScore) {
    std::vector<core::Grave> list = graves;
    if (byScore)
        std::stable_sort(list.begin(), list.end(),
                         [](const core::Grave& a, const core::Grave& b) { return a.score > b.score; });
    else
        std::reverse(list.begin(), list.end());
    return list;
}

int daysLived(const core::Grave& g) {
    // A birth time of 0 gives 0 days. Otherwise the result truncates, so 1.9 days shows as 1.
    return g.born != 0 ? static_cast<int>(static_cast<double>(g.died - g.born) / 86400.0) : 0;
}

class Graveyard : public Screen {
public:
    ~Graveyard() override = default;

    void update(App& app, double) override {
        // The wheel and the arrow keys may push scroll out of range; clampScroll corrects it on
        // the next draw, once the list length is known.
        scroll -= app.wheel;
        if (app.hit(Key::Down)) scroll += 1;
        if (app.hit(Key::Up)) scroll -= 1;
    }

    void draw(App& app, gfx::Canvas& c) override {
        if (family)
            drawFamily(app, c);
        else
            drawGraves(app, c);
        ui::toast(app, c, 160, 40);
    }

    int dragScrollStep() const override { return 16; }
    const char* name() const override { return "graveyard"; }

private:
    int scroll = 0;
    bool byScore = false;
    bool family = false;

    // Example: 10 rows allow a scroll of at most 4, which shows rows 5 to 10. Lists of six rows or
    // fewer pin scroll at 0.
    void clampScroll(int n) { scroll = std::clamp(scroll, 0, std::max(0, n - kRows)); }

    void pageButtons(App& app, gfx::Canvas& c, int count) {
        const int last = std::max(0, count - kRows);
        for (int dir = -1; dir <= 1; dir += 2) {
            const bool up = dir < 0;
            // The up button sits at 96 and the down button at 200. Each arrow is four hlines
            // widening by one pixel per step, and a click jumps a whole page, clamped to the
            // range.
            const int bx = up ? 96 : 200, cx = up ? 108 : 212;
            const bool enabled = up ? scroll > 0 : scroll < last;
            const bool clicked = ui::button(app, c, bx, 149, 24, 14, "", enabled, false);
            const uint32_t ink = enabled ? ui::kInk : ui::kGrey;
            for (int k = 0; k <= 3; ++k) c.hline(cx - k, cx + k, up ? 154 + k : 157 - k, ink);
            if (clicked) {
                scroll = std::clamp(scroll + kRows * dir, 0, last);
                playSfx(sound::Sfx::Tick, 1, 0);
            }
        }
    }

    void drawGraves(App& app, gfx::Canvas& c) {
        const auto& graves = store::game().grave;
        drawNight(c, app.t, graves.empty());
        if (ui::header(app, c, i18n::T("grave.title"))) {
            app.pop(1);
            return;
        }
        // Wide enough for "Highscores" in the longer languages; the corner is free.
        if (ui::button(app, c, 214, 1, 100, 14, i18n::T(byScore ? "grave.sort_recent" : "grave.sort_score")))
            byScore = !byScore;
        // Switching to the family book resets scroll, because the lists differ, and consumes the
        // tap so it does not also reach what the family view draws.
        if (ui::button(app, c, 140, 1, 70, 14, i18n::T("family.button"))) {
            scroll = 0;
            family = true;
            consumeTap(app);
            return;
        }
        const std::vector<core::Grave> list = gravesInOrder(graves, byScore);
        const int n = static_cast<int>(list.size());
        if (n == 0) {
            gfx::drawGrave(c, 160, 150);
            gfx::textCentered(c, 160, 80, i18n::T("grave.empty"), 0xfffff7e8);
            return;
        }
        clampScroll(n);
        gfx::text(c, 34, 20, i18n::T("grave.col_name"), 0xffd7d2dc);
        gfx::text(c, 120, 20, i18n::T("grave.col_age"), 0xffd7d2dc);
        gfx::text(c, 170, 20, i18n::T("grave.col_cause"), 0xffd7d2dc);
        textRight(c, 314, 20, i18n::T("grave.col_score"), 0xffd7d2dc);
        for (int r = 0; r < kRows && scroll + r < n; ++r) drawGraveRow(c, list[scroll + r], scroll + r, 35 + 19 * r);
        if (n > kRows) {
            // Example: scroll 4 with 10 graves reads "5 - 10 / 10".
            gfx::textCentered(c, 160, 152, fmt("%d - %d / %d", scroll + 1, std::min(n, scroll + kRows), n),
                              0xfffff7e8);
            pageButtons(app, c, n);
        }
    }

    void drawGraveRow(gfx::Canvas& c, const core::Grave& g, int index, int y) {
        c.fill(4, y - 3, 312, 17, 0xa06a4596);
        gfx::blit(c, gfx::icon(gfx::Icon::Gravestone), 8, y - 1);
        // The rank number appears only in score order, where a row's position is its rank.
        if (byScore) gfx::text(c, 22, y, std::to_string(index + 1), 0xfff7d154);
        // A name stays whole: a long one moves the age and the cause to
        // the right instead, and only the cause is cut to the room left
        // before the score, so no column runs into its neighbour.
        const std::string score = std::to_string(g.score);
        const std::string age = fmt(i18n::T("grave.days"), daysLived(g));
        const int scoreLeft = 314 - gfx::textWidth(score);
        // Example: a 100 px name puts the age at max(120, 138) = 138; a 30 px age then puts the
        // cause at max(170, 172) = 172.
        const int ageX = std::max(120, 34 + gfx::textWidth(g.name) + 4);
        const int causeX = std::max(170, ageX + gfx::textWidth(age) + 4);
        gfx::text(c, 34, y, g.name, 0xfffff7e8);
        gfx::text(c, ageX, y, age, 0xffffd3dc);
        gfx::text(c, causeX, y, ui::fitText(causeText(g.cause), scoreLeft - causeX - 4), 0xffd7d2dc);
        textRight(c, 314, y, score, 0xfff7d154);
    }

    void backToGraves(App& app) {
        scroll = 0;
        family = false;
        consumeTap(app);
    }

    // Here the header's back action returns to the graves instead of leaving the screen. The
    // family list is shown with the last entry first.
    void drawFamily(App& app, gfx::Canvas& c) {
        const core::Game& game = store::game();
        drawDay(c);
        if (ui::header(app, c, i18n::T("family.title"))) {
            backToGraves(app);
            return;
        }
        // The generation is shown only when it is above zero, right-aligned so that it ends just
        // before the graves button.
        if (game.generation > 0)
            textRight(c, 208, 4, fmt(i18n::T("status.generation"), game.generation), 0xfff7d154);
        if (ui::button(app, c, 214, 1, 100, 14, i18n::T("grave.title"))) {
            backToGraves(app);
            return;
        }
        std::vector<core::Grave> list(game.family.rbegin(), game.family.rend());
        const int n = static_cast<int>(list.size());
        if (n == 0) {
            gfx::textCentered(c, 160, 80, i18n::T("family.empty"), ui::kInk);
            return;
        }
        clampScroll(n);
        for (int r = 0; r < kRows && scroll + r < n; ++r) drawFamilyRow(c, list[scroll + r], 28 + 20 * r);
        if (n > kRows) {
            gfx::textCentered(c, 160, 152, fmt("%d - %d / %d", scroll + 1, std::min(n, scroll + kRows), n), ui::kInk);
            pageButtons(app, c, n);
        }
    }

    void drawFamilyRow(gfx::Canvas& c, const core::Grave& g, int y) {
        c.fill(4, y - 4, 312, 18, 0xbefff7e8);
        gfx::blit(c, gfx::icon(gfx::Icon::HeartSmall), 9, y + 2);
        gfx::text(c, 22, y, g.name, ui::kInk);
        // The gender icon follows the name's measured width, so it sits right after the name
        // whatever its length.
        gfx::drawGenderIcon(c, 24 + gfx::textWidth(g.name, 1), y, g.look.gender);
        gfx::text(c, 140, y, i18n::T(("species." + std::string(core::speciesId(g.look.species))).c_str()), 0xff6a4596);
        textRight(c, 314, y, i18n::T("family.home"), 0xff3e8a48);
    }
};

}  // namespace

ScreenPtr makeGraveyard() { return std::make_unique<Graveyard>(); }

}  // namespace app
