// The timed effects now running: juices, garlic breath, the pet sitter, the
// single time and the digging moles, each with the time it has left; most can
// be ended early after a "Sure?", or at once with a right-click.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/records.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/mine.h"
#include "core/merchant.h"
#include "gfx/animals.h"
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

// Kinds 0 to 6 are the juices, one per need in kNeedKeys order; the other effects are numbered
// from 7.
enum Kind : int { Garlic = 7, Sitter = 8, Single = 9, Moles = 10 };

constexpr const char* kNeedKeys[7] = {"need.satiety", "need.thirst", "need.fun",   "need.love",
                                      "need.energy",  "need.hygiene", "need.health"};

// left is the time between now and the effect's end. full is a fixed length per kind, against
// which the card's bar is measured.
struct E {
    int kind;
    int64_t left;
    int64_t full;
    std::string name;
    std::string desc;
};

// The sitter and the moles get no End button and no right-click ending, and endEntry has no case
// for them.
bool endable(int kind) { return kind != Sitter && kind != Moles; }

// What an effect is called inside a sentence: a juice by its name as a
// juice ("Hydration juice"), not by its card's label ("Juice: Hydration").
std::string nameInSentence(const E& e) {
    if (e.kind < 7) return fmt(i18n::T("effects.juice_name"), i18n::T(kNeedKeys[e.kind]));
    return e.name;
}

// Juices, garlic and the sitter appear only while there is a pet; the single time appears
// regardless. The moles appear only while they are working and the vault is not free. Entries are
// added in the order juices by need, garlic, sitter, single, moles.
std::vector<E> entries(const core::Game& game, int64_t now) {
    std::vector<E> list;
    if (game.hasPet) {
        for (int i = 0; i < 7; ++i) {
            const int64_t left = core::juiceLeft(game, i, now);
            if (left <= 0) continue;
            const char* need = i18n::T(kNeedKeys[i]);
            list.push_back({i, left, 172800, fmt(i18n::T("juice.name"), need), fmt(i18n::T("effects.juice"), need)});
        }
        const core::Pet& pet = game.pet;
        if (pet.garlicUntil > now)
            list.push_back({Garlic, pet.garlicUntil - now, 7200, i18n::T("effects.garlic_name"),
                            i18n::T("effects.garlic")});
        if (pet.sitterUntil > now)
            list.push_back({Sitter, pet.sitterUntil - now, 43200, i18n::T("item.sitter"), i18n::T("desc.sitter")});
    }
    if (game.singleUntil > now)
        list.push_back({Single, game.singleUntil - now, 259200, i18n::T("effects.single_name"),
                        i18n::T("effects.single")});
    if (core::molesWorking(game) && !core::vaultFree(game))
        list.push_back({Moles, core::mineWorkLeft(game, now), 86400, i18n::T("effects.moles_name"),
                        i18n::T("effects.moles")});
    return list;
}

// The sort is stable, so ties keep entries() order. By time puts the longest remaining first; by
// name compares the translated names as plain strings.
void sortEntries(std::vector<E>& list, bool byTime) {
    if (byTime)
        std::stable_sort(list.begin(), list.end(), [](const E& a, const E& b) { return a.left > b.left; });
    else
        std::stable_sort(list.begin(), list.end(), [](const E& a, const E& b) { return a.name < b.name; });
}

void drawPicture(gfx::Canvas& c, int kind, int x, int y, double t) {
    if (kind < 7) {
        drawJuiceBottle(c, kind, x + 12, y + 25);
    } else if (kind == Moles) {
        // The mole's animation phase is the fractional part of 1.3 * t.
        gfx::drawMole(c, x + 13, y + 27, -1, 1, std::fmod(1.3 * t, 1.0), t);
    } else {
        // Any kind that is not a juice, the moles, garlic or the sitter (that is, the single time)
        // shows the rose icon.
        const char* item = kind == Garlic ? "garlic_soup" : kind == Sitter ? "sitter" : "rose";
        gfx::blit(c, gfx::icon(gfx::itemIcon(item)), x + 5, y + 10);
    }
}

class Effects : public Screen {
public:
    ~Effects() override = default;
    bool ownsSides() const override { return true; }
    void update(App&, double) override {}

    void draw(App& app, gfx::Canvas& c) override {
        core::Game& game = store::game();
        const int64_t now = app.now();
        std::vector<E> list = entries(game, now);
        sortEntries(list, sortByTime);
        const int n = static_cast<int>(list.size());
        ui::backdrop(c, app.t);
        const ui::Grid grid = ui::grid(c, 37, 3, 34, 3, 220, 1, 2);
        const int perPage = grid.cols * 3;
        // The grid has three rows of cards at a 37 px pitch. Example: with two columns, seven
        // effects give a per-page count of 6 and 2 pages.
        const int pages = std::max(1, (n + perPage - 1) / perPage);
        page = std::clamp(page, 0, pages - 1);
        // The right edge of the last column, with cards 6 px apart; the sort button and the hint
        // are aligned to it.
        const int right = grid.x + grid.cols * grid.cellW + 6 * (grid.cols - 1);
        // This runs before ui::header, so a right-click on an endable card has already removed
        // Key::Back from app.keys when the header checks for leaving.
        const E* chosen = rightClicked(app, list, grid, perPage);
        if (ui::header(app, c, i18n::T("effects.title"))) {
            app.pop(1);
            return;
        }
        ui::wideBackdrop(c);
        if (ui::button(app, c, right - 108, 19, 108, 14, i18n::T(sortByTime ? "effects.sort_time" : "effects.sort_name"))) {
            sortByTime = !sortByTime;
            playSfx(sound::Sfx::Tick, 1, 0);
        }
        gfx::text(c, grid.x, 21, ui::fitText(i18n::T("effects.hint"), right - grid.x - 116), 0xff6b6474);
        if (n == 0) gfx::textCentered(c, 160, 84, i18n::T("effects.none"), 0xff6b6474);
        for (int i = 0; i < perPage; ++i) {
            const int k = page * perPage + i;
            if (k >= n) break;
            const int x = grid.x + (i % grid.cols) * (grid.cellW + 6);
            const int y = 37 + (i / grid.cols) * 37;
            // A confirmed click on a card replaces any right-click choice. Only one effect is
            // ended per frame, after all cards are drawn.
            if (drawCard(app, c, list[k], x, y, grid.cellW)) chosen = &list[k];
        }
        if (chosen) endEntry(app, game, *chosen, now);
        if (pages > 1) {
            if (ui::button(app, c, grid.x, 162, 18, 14, "<")) page = (page + pages - 1) % pages;
            if (ui::button(app, c, grid.x + 22, 162, 18, 14, ">")) page = (page + 1) % pages;
        }
        ui::toast(app, c, 160, 40);
    }

    const char* name() const override { return "effects"; }

private:
    bool sortByTime = true;
    int page = 0;
    // Two-step ending: the first click arms an effect kind for 3 seconds of app.t, and a second
    // click on the same kind inside that window ends it. The arming follows the kind, not the
    // card's position, so re-sorting does not move it.
    int armedKind = -1;
    double armedUntil = 0;

    // A right-click on a card that can be ended chooses it, and then does
    // not also leave the screen.
    const E* rightClicked(App& app, const std::vector<E>& list, const ui::Grid& grid, int perPage) const {
        if (!app.back) return nullptr;
        const E* chosen = nullptr;
        for (int i = 0; i < perPage; ++i) {
            const size_t k = static_cast<size_t>(page * perPage + i);
            if (k >= list.size()) break;
            const int x = grid.x + (i % grid.cols) * (grid.cellW + 6);
            const int y = 37 + (i / grid.cols) * 37;
            if (endable(list[k].kind) && ui::inside(app, x, y, grid.cellW, 34)) chosen = &list[k];
        }
        if (chosen) app.keys.erase(std::remove(app.keys.begin(), app.keys.end(), Key::Back), app.keys.end());
        return chosen;
    }

    // One card; true when its armed "End" button was clicked again.
    bool drawCard(App& app, gfx::Canvas& c, const E& e, int x, int y, int w) {
        ui::panel(c, x, y, w, 34, ui::inside(app, x, y, w, 34) ? 0xffffd3dc : 0xfffff7e8);
        drawPicture(c, e.kind, x, y, app.t);
        const std::string time = timeLeftText(e.left);
        const int tw = gfx::textWidth(time);
        // Less than 600 left turns the time red.
        gfx::text(c, x + w - 4 - tw, y + 3, time, e.left < 600 ? 0xff9b2a35 : 0xff6a4596);
        gfx::text(c, x + 24, y + 3, ui::fitName(e.name, w - 32 - tw), ui::kInk);
        // The description is narrower when the End button takes the card's right side.
        gfx::text(c, x + 24, y + 14, ui::fitText(e.desc, endable(e.kind) ? w - 84 : w - 30), 0xff3e8a48);
        // The max against 1 guards against dividing by zero. For example, 43200 left of a full
        // 172800 fills a quarter of the bar.
        const double f = std::clamp(static_cast<double>(e.left) / std::max<int64_t>(1, e.full), 0.0, 1.0);
        c.fill(x + 24, y + 28, w - 30, 3, 0xffd7d2dc);
        c.fill(x + 24, y + 28, static_cast<int>((w - 30) * f), 3, e.kind < 7 ? 0xff6cbf5a : 0xff8cb850);
        if (!endable(e.kind)) return false;
        const bool armed = armedKind == e.kind && armedUntil > app.t;
        if (!ui::button(app, c, x + w - 56, y + 13, 52, 13, i18n::T(armed ? "effects.sure" : "effects.end"), true,
                        armed))
            return false;
        consumeTap(app);
        if (armed) return true;
        armedKind = e.kind;
        armedUntil = app.t + 3;
        playSfx(sound::Sfx::Click, 1, 0);
        return false;
    }

    // A kind with no case here leaves ended false, so nothing is saved or announced. A successful
    // end also disarms the confirm.
    void endEntry(App& app, core::Game& game, const E& e, int64_t now) {
        bool ended = false;
        if (e.kind < 7)
            ended = core::endJuice(game, e.kind, now);
        else if (e.kind == Garlic)
            ended = core::endGarlic(game, now);
        else if (e.kind == Single)
            ended = core::endSingle(game, now);
        if (!ended) return;
        armedKind = -1;
        store::saveGame();
        playSfx(sound::Sfx::Back, 1, 0);
        app.say(fmt(i18n::T("effects.ended"), nameInSentence(e).c_str()), 1.6);
        logline("INFO", fmt("effect %d ended early", e.kind));
    }
};

}  // namespace

ScreenPtr makeEffects() { return std::make_unique<Effects>(); }

}  // namespace app
