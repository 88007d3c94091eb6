// The pantry: the food stores with their space, the spoiled food that a tap
// throws away, and the upgrade of the fridge or freezer it was opened from.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens.h"
#include "app/trade_ui.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/items.h"
#include "core/pantry.h"
#include "core/pieces.h"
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

// Colours used in the pantry, in opaque ARGB.
constexpr uint32_t kPaper = 0xfffff7e8;
constexpr uint32_t kHover = 0xffffd3dc;
constexpr uint32_t kSpoiledHover = 0xffc8d890;
constexpr uint32_t kSpoiled = 0xffdde6b4;
constexpr uint32_t kFly = 0xff6e8a2c;
constexpr uint32_t kGreyText = 0xff6b6474;
constexpr uint32_t kRed = 0xff9b2a35;
constexpr uint32_t kPurple = 0xff6a4596;
constexpr uint32_t kGreen = 0xff3e8a48;
constexpr uint32_t kGold = 0xfff7d154;
constexpr uint32_t kPipOff = 0xffd7d2dc;
constexpr uint32_t kGaugeGreen = 0xff6cbf5a;
constexpr uint32_t kGaugeRed = 0xffd8433c;

// Builds a translation key at run time, as used by the item names and descriptions.
std::string tr(const std::string& key) { return i18n::T(key.c_str()); }

// A grid cell: a food id, and whether it shows the food's spoiled units rather than its fresh
// stock.
struct Cell {
    std::string id;
    bool spoiled = false;
};

// Spoiled food first (by id), then the fresh foods, most units first.
std::vector<Cell> foodCells(const core::Game& game) {
    std::vector<Cell> cells;
    // Entries with zero units are skipped, so an emptied spoil entry gets no cell.
    for (const auto& [id, units] : game.spoil)
        if (units > 0) cells.push_back({id, true});
    for (const std::string& id : core::storedFoods(game)) cells.push_back({id, false});
    return cells;
}

// Cut from the end by whole characters until narrower than maxWidth; no
// ellipsis, the cell is too small for one.
std::string cutToWidth(std::string s, int maxWidth) {
    // Works with UTF-8 text. Continuation bytes (10xxxxxx) are dropped first, then the lead byte,
    // so "Krümel" loses its two-byte ü whole. The result is empty if not even one character fits.
    while (!s.empty() && gfx::textWidth(s, 1) >= maxWidth) {
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
        if (!s.empty()) s.pop_back();
    }
    return s;
}

std::string statusText(const core::Game& game) {
    std::string s = fmt(i18n::T("pantry.used"), core::storageUsed(game), core::storageCapacity(game));
    // The dry stores part is shown only when any dry capacity exists.
    if (core::dryCapacity(game) > 0)
        s += "  " + fmt(i18n::T("pantry.dry"), core::dryUsed(game), core::dryCapacity(game));
    return s;
}


class Pantry : public Screen {
public:
    // room and index point to the fridge or freezer the pantry was opened from. Index -1, or a
    // piece that cannot be upgraded, means no upgrade panel.
    Pantry(std::string roomId, int index) : room(std::move(roomId)), piece(index) {}
    bool ownsSides() const override { return true; }
    void update(App& app, double) override {
        if (app.hit(Key::Left)) page = std::max(0, page - 1);
        // page has no upper limit here; draw clamps it to the last page each frame.
        if (app.hit(Key::Right)) page += 1;
    }
    void draw(App& app, gfx::Canvas& c) override;
    bool keepsPointer() const override { return true; }
    const char* name() const override { return "pantry"; }

private:
    int page = 0;
    std::string room;
    int piece = -1;

    const core::Placed* focused(const core::Game& game) const;
    void drawFresh(App& app, gfx::Canvas& c, const std::string& id, int x, int y, int w, std::string& hover);
    bool drawSpoiled(App& app, gfx::Canvas& c, const std::string& id, int x, int y, int w, std::string& hover);
    void drawUpgrade(App& app, gfx::Canvas& c, const core::Placed& p);
};

// The piece is looked up again each frame by room and index. Null when the room is gone, the index
// is out of range, or the piece has no upgrade levels.
const core::Placed* Pantry::focused(const core::Game& game) const {
    const auto it = game.house.find(room);
    if (it == game.house.end() || piece < 0 || piece >= static_cast<int>(it->second.size())) return nullptr;
    const core::Placed& p = it->second[static_cast<size_t>(piece)];
    return core::maxUpgradeLevel(p.id) > 0 ? &p : nullptr;
}

void Pantry::drawFresh(App& app, gfx::Canvas& c, const std::string& id, int x, int y, int w, std::string& hover) {
    if (ui::inside(app, x, y, w, 24)) {
        c.fill(x, y, w, 24, kHover);
        hover = tr("desc." + id);
    }
    gfx::blit(c, gfx::icon(gfx::itemIcon(id)), x + 1, y + 2, false, 1);
    // The name is cut to the cell width minus the 16-pixel icon column; the amount below is the
    // inventory count.
    gfx::text(c, x + 16, y + 1, cutToWidth(ui::oneLineName(tr("item." + id)), w - 16), ui::kInk, 1);
    gfx::text(c, x + 16, y + 12, ui::amount(core::countOf(store::game().inv, id)), kPurple, 1);
}

// Draws a spoiled cell; true when a tap threw its food away (the frame ends).
bool Pantry::drawSpoiled(App& app, gfx::Canvas& c, const std::string& id, int x, int y, int w, std::string& hover) {
    core::Game& game = store::game();
    const bool in = ui::inside(app, x, y, w, 24);
    c.fill(x, y, w, 24, in ? kSpoiledHover : kSpoiled);
    if (in) hover = i18n::T("pantry.spoiled_hint");
    gfx::blit(c, gfx::icon(gfx::itemIcon(id)), x + 1, y + 2, false, 1);
    c.shade(x + 1, y + 2, 14, 14, 0.45);
    for (int j = 0; j < 3; ++j)
        c.pset(x + 4 + 4 * j, y + 1 + static_cast<int>(std::lround(std::sin(4 * app.t + j))), kFly);
    gfx::text(c, x + 16, y + 1, ui::fitName(tr("item." + id), w - 17), kGreyText, 1);
    const auto units = game.spoil.find(id);
    const int spoiled = units == game.spoil.end() ? 0 : units->second;
    gfx::text(c, x + 16, y + 12, ui::fitText(fmt(i18n::T("pantry.spoiled"), spoiled), w - 17), kRed, 1);
    // Only a click inside the cell throws the food away; the tap is used up so no other control
    // reacts to it.
    if (!(in && app.clicked)) return false;
    consumeTap(app);
    const int k = core::throwSpoiled(game, id);
    playSfx(sound::Sfx::Tick, 0.8, 0);
    app.say(fmt(i18n::T("pantry.thrown"), k), 1.6);
    logline("INFO", fmt("threw away %d spoiled %s", k, id.c_str()));
    store::saveGame();
    // The cell list that draw is looping over is now stale, so the caller stops the frame here.
    return true;
}

void Pantry::drawUpgrade(App& app, gfx::Canvas& c, const core::Placed& p) {
    core::Game& game = store::game();
    c.hline(12, 307, 128, kPipOff);
    const int top = core::maxUpgradeLevel(p.id);
    // Up to 10 levels give pips 6 pixels wide every 7 pixels, so 10 pips span x 14 to 83. More
    // levels use 3-pixel pips every 4 pixels. The inner fill is step - 3 wide, gold up to the
    // current level.
    const int width = top <= 10 ? 6 : 3, step = top <= 10 ? 7 : 4;
    for (int j = 0; j < top; ++j) {
        const int left = 14 + j * step;
        c.fill(left, 132, width, 6, ui::kInk);
        c.fill(left + 1, 133, step - 3, 4, j < p.level ? kGold : kPipOff);
    }
    const bool freezer = p.id == "freezer";
    const std::string label =
        fmt(i18n::T(freezer ? "pantry.freezer" : "pantry.fridge"), p.level, top, core::storageOf(p));
    gfx::text(c, 14, 140, ui::fitText(label, 182), kPurple, 1);

    const int cost = core::upgradeCost(p);
    // A cost below 1 means the piece is at its top level, so only the maxed note is shown.
    if (cost < 1) {
        const std::string maxed = ui::fitText(i18n::T("pantry.maxed"), 120);
        gfx::text(c, 306 - gfx::textWidth(maxed, 1), 135, maxed, kGreen, 1);
        return;
    }
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), 200, 136, false, 1);
    gfx::text(c, 210, 135, std::to_string(cost), game.coins < cost ? kRed : ui::kInk, 1);
    const bool can = cost <= game.coins;
    // The button only works when the coins cover the cost.
    if (!ui::button(app, c, 236, 132, 70, 16, ui::fitText(i18n::T("pantry.upgrade"), 64), can, can)) return;
    consumeTap(app);
    const std::string id = p.id;  // the reference may move once the house changes
    // If the upgrade fails, nothing is played, said or saved.
    if (!core::upgradePlaced(game, room, static_cast<size_t>(piece))) return;
    // The new level is read again by room and index, because p may no longer point at the piece.
    const int level = game.house[room][static_cast<size_t>(piece)].level;
    playSfx(sound::Sfx::Coin, 1.0, 0);
    playSfx(sound::Sfx::Pickup, 1.2, 0.08);
    app.say(fmt(i18n::T(id == "freezer" ? "pantry.upgraded_freezer" : "pantry.upgraded"), core::upgradeRoom(id)),
            1.8);
    logline("INFO", std::string(id == "freezer" ? "freezer" : "fridge") + " upgraded to level " +
                        std::to_string(level));
    store::saveGame();
}

void Pantry::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    // The header's back control closes the pantry before anything else is drawn.
    if (ui::header(app, c, i18n::T("pantry.title"))) {
        app.pop(1);
        return;
    }
    const core::Game& game = store::game();
    const core::Placed* p = focused(game);
    // Coins are shown only with the upgrade panel, where they can be spent.
    if (p) ui::coins(c, 270, 4, game.coins, kPaper);
    const std::string status = statusText(game);
    const int used = core::storageUsed(game), cap = core::storageCapacity(game);
    const std::vector<Cell> cells = foodCells(game);

    // The upgrade panel takes the fifth row's space.
    const int rows = p ? 4 : 5;
    ui::wideBackdrop(c);
    const ui::Grid g = ui::grid(c, 22, rows, 24, 2, 98, 3, 8);
    const int perPage = g.cols * rows;
    const int n = static_cast<int>(cells.size());
    // Rounds up, with at least one page. For example, 13 cells at 12 per page give 2 pages.
    const int pages = std::max(1, (n + perPage - 1) / perPage);
    // This catches both a right-key overshoot and a list that shrank, for example after spoiled
    // food was thrown away.
    page = std::min(page, pages - 1);
    const int gridRight = g.x + g.cols * g.cellW + (g.cols - 1) * g.gapX;

    ui::panel(c, g.x - 4, 18, gridRight - g.x + 8, 136, kPaper);
    if (cells.empty()) gfx::textCentered(c, 160, 80, i18n::T("pantry.empty"), kGreyText, 1);

    std::string hover;
    for (int k = 0; k < perPage && page * perPage + k < n; ++k) {
        const Cell& cell = cells[static_cast<size_t>(page * perPage + k)];
        const int x = g.x + (k % g.cols) * (g.cellW + g.gapX);
        const int y = g.y + (k / g.cols) * (g.cellH + g.gapY);
        if (!cell.spoiled)
            drawFresh(app, c, cell.id, x, y, g.cellW, hover);
        else if (drawSpoiled(app, c, cell.id, x, y, g.cellW, hover))
            return;
    }

    if (p) drawUpgrade(app, c, *p);

    if (pages > 1) {
        // The page buttons wrap around: "<" on the first page goes to the last.
        if (ui::button(app, c, g.x - 4, 162, 18, 14, "<", true, false)) page = (page + pages - 1) % pages;
        if (ui::button(app, c, g.x + 18, 162, 18, 14, ">", true, false)) page = (page + 1) % pages;
    }

    // std::max keeps a zero capacity from dividing by zero. For example, 30 used of 40 gives 0.75,
    // which fills 51 of the 68 pixels. At or above full, the bar is drawn full and red.
    const double f = static_cast<double>(used) / std::max(cap, 1);
    c.fill(g.x + 42, 166, 70, 6, ui::kInk);
    c.fill(g.x + 43, 167, f < 1 ? static_cast<int>(68 * f) : 68, 4, used < cap ? kGaugeGreen : kGaugeRed);

    std::string text = hover;
    // A hovered cell's text comes first. Otherwise the spoiled hint shows while the spoil map has
    // any entry, and the storage status shows when it has none.
    if (text.empty()) text = game.spoil.empty() ? status : std::string(i18n::T("pantry.spoiled_hint"));
    // The footer turns gold when storage is full, unless a cell is hovered.
    const uint32_t colour = used >= cap && hover.empty() ? kGold : kPaper;
    footerInfo(c, text, g.x + 116, gridRight + 4, colour, app.t);
    ui::toast(app, c, 160, 40);
}

}  // namespace

ScreenPtr makePantry(const std::string& room, int piece) { return std::make_unique<Pantry>(room, piece); }

}  // namespace app
