// The crafting stations: the kitchen stove, the loom and the workbench share
// one screen. It lists the station's recipes, plays the three-press timing
// game for the chosen one and shows what came of it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/crafting.h"
#include "core/game.h"
#include "core/items.h"
#include "core/recipes.h"
#include "core/rng.h"
#include "core/skill.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/fitcheck.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/seeds.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;
using i18n::T;

constexpr uint32_t kInk = ui::kInk;
constexpr uint32_t kCream = 0xfffff7e8;
constexpr uint32_t kGrey = 0xff6b6474;
constexpr uint32_t kLocked = 0xffa8a2b0;
constexpr uint32_t kRed = 0xff9b2a35;
constexpr uint32_t kGreen = 0xff3e8a48;
constexpr uint32_t kGold = 0xfff7d154;
constexpr uint32_t kPurple = 0xff6a4596;
constexpr uint32_t kMissText = 0xffff8a8a;
// Colours of the woven rows on the loom, indexed by row 0 to 5 from the bottom.
constexpr uint32_t kRows[6] = {0xfff4a6b8, 0xfff7e3c4, 0xff5aa0e0, 0xfff7e3c4, 0xfff7d154, 0xfff7e3c4};

// One steam particle: its position in canvas pixels and its remaining life in seconds, which also
// scales its alpha.
struct Puff {
    double x, y, life;
};

// Whether a repeating event of period t falls in this frame.
bool every(double clock, double t, double dt) { return std::fmod(clock, t) < dt; }


// One screen serves three stations, chosen by the loom and workbench flags. state 0 is the recipe
// list, 1 is the timing game and 2 is the result.
class Kitchen : public Screen {
public:
    Kitchen(bool loomMode, bool benchMode) : loom(loomMode), workbench(benchMode) {
        // Seeded with a fresh seed each time the screen is built, so zones and rolls differ from
        // visit to visit.
        rng = core::pcgSeed(platform::freshSeed(), 54);
    }
    bool ownsSides() const override { return state == 0; }
    ~Kitchen() override = default;
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& canvas) override;
    bool keepsPointer() const override { return true; }
    const char* name() const override { return loom ? "loom" : workbench ? "workbench" : "kitchen"; }

private:
    bool loom;
    bool workbench;
    int state = 0;
    core::Pcg32 rng;
    double clock = 0;
    int page = 0;
    // Points at current, the screen's own copy, because drawList passes rows from a temporary
    // vector.
    const core::Recipe* recipe = nullptr;
    int presses = 0;
    int misses = 0;
    int perfects = 0;
    // Position along the bar from 0 to 1; direction is +1 or -1.
    double marker = 0;
    double direction = 1;
    double zoneCentre = 0.5;
    double pause = 0;
    // Translation key of the last press's verdict; it stays empty until the first press.
    const char* judgement = "";
    core::CraftResult result;
    core::Recipe current;
    std::vector<Puff> steam;
    bool backUsed = false;  // Back abandoned the run this frame; the title bar must not close the screen on it

    const char* key(const char* suffix) const;
    double unit() { return core::pcgUnit(rng); }
    int& counter(core::Game& game) const;
    int level() const;
    const std::vector<core::Recipe>& catalogue() const;
    bool known(const core::Game& game, const core::Recipe& r) const;
    bool start(core::Game& game, const core::Recipe& r) const;
    core::CraftResult finish(core::Game& game, double roll) const;
    std::string productName(const std::string& id) const;
    void newZone();

    void choose(App& app, const core::Recipe& r);
    void updateGame(App& app, double dt);
    void ambience(double dt);
    void judgePress();
    void finishRun(App& app);

    void drawLevel(gfx::Canvas& c, const core::Game& game, int y);
    void drawList(App& app, gfx::Canvas& c);
    void drawCard(App& app, gfx::Canvas& c, const core::Game& game, const core::Recipe& r, int x, int y, int cellW,
                  std::string& bottom);
    void drawIngredients(gfx::Canvas& c, const core::Game& game, const core::Recipe& r, int x, int y, int cellW,
                         bool below);
    void drawProduct(gfx::Canvas& c, const std::string& id, int x, int y, bool locked);
    void drawCooking(App& app, gfx::Canvas& c);
    void drawDone(App& app, gfx::Canvas& c);
    void drawStove(gfx::Canvas& c, int yOff, bool burnt, bool afterwards);
    void drawLoom(gfx::Canvas& c, bool tangled, int yOff);
    void drawBench(gfx::Canvas& c, bool broken, int yOff);
};

// ---- mode ----

const char* Kitchen::key(const char* suffix) const {
    // The buffer is static and is overwritten on each call, so the pointer only lasts until the
    // next key() call and must be used straight away.
    static std::string buf;
    buf = std::string(loom ? "loom." : workbench ? "wood." : "kitchen.") + suffix;
    return buf.c_str();
}

int& Kitchen::counter(core::Game& game) const {
    // Returns a reference into the game, so level() always reflects the experience after finish
    // has updated it.
    return loom ? game.tailorXp : workbench ? game.carpentryXp : game.cookXp;
}

int Kitchen::level() const { return core::skillLevel(counter(store::game())); }

const std::vector<core::Recipe>& Kitchen::catalogue() const {
    return loom ? core::tailorRecipes() : workbench ? core::carpentryRecipes() : core::recipes();
}

bool Kitchen::known(const core::Game& game, const core::Recipe& r) const {
    return loom ? core::tailorKnown(game, r) : workbench ? core::carpentryKnown(game, r) : core::recipeKnown(game, r);
}

bool Kitchen::start(core::Game& game, const core::Recipe& r) const {
    return loom ? core::startTailoring(game, r) : workbench ? core::startCarpentry(game, r) : core::startCooking(game, r);
}

core::CraftResult Kitchen::finish(core::Game& game, double roll) const {
    if (loom) return core::finishTailoring(game, current, misses, perfects, roll);
    if (workbench) return core::finishCarpentry(game, current, misses, perfects, roll);
    return core::finishCooking(game, current, misses, perfects, roll);
}

std::string Kitchen::productName(const std::string& id) const {
    if (loom) return ui::oneLineName(clothName(id));
    return ui::oneLineName(T(((workbench ? "decor." : "item.") + id).c_str()));
}

void Kitchen::newZone() {
    const double w = core::cookZone(level());
    // The centre is picked so the whole zone stays inside 0 to 1: it lies in [w/2, 1 - w/2].
    // Example: w 0.2 and a roll of 0.5 give 0.5.
    zoneCentre = w / 2 + unit() * (1 - w);
}

// ---- update ----

void Kitchen::choose(App& app, const core::Recipe& r) {
    core::Game& game = store::game();
    // Checks run in this order, each with a buzz and a message. Only cooking checks the pantry for
    // room.
    if (!core::hasIngredients(game, r)) {
        playSfx(Sfx::Buzz);
        app.say(T(key("missing")), 1.6);
        return;
    }
    if (!loom && !workbench && !core::roomForDish(game, r)) {
        playSfx(Sfx::Buzz);
        app.say(T("pantry.full"), 3);
        return;
    }
    // If start fails the run does not begin and there is no sound. On success the game is saved
    // before any press is judged.
    if (!start(game, r)) return;
    store::saveGame();
    // The recipe is copied so the run no longer depends on the list it was picked from.
    current = r;
    recipe = &current;
    state = 1;
    presses = misses = perfects = 0;
    pause = 0;
    judgement = "";
    marker = 0;
    direction = 1;
    newZone();
    playSfx(Sfx::Click);
}

void Kitchen::update(App& app, double dt) {
    // The clock runs in every state because the animations and every() read it.
    clock += dt;
    // Cleared each frame before updateGame can set it again.
    backUsed = false;
    if (state == 0) {
        if (app.hit(Key::Left)) page = std::max(0, page - 1);
        if (app.hit(Key::Right)) page += 1;
    } else if (state == 1) {
        updateGame(app, dt);
    } else if (app.hit(Key::Enter)) {
        state = 0;
        playSfx(Sfx::Click);
    }
    // Puffs rise at 14 pixels per second and are removed when their life runs out. They update in
    // every state, so puffs keep moving on the result screen.
    for (Puff& p : steam) {
        p.y -= 14 * dt;
        p.life -= dt;
    }
    std::erase_if(steam, [](const Puff& p) { return p.life <= 0; });
}

void Kitchen::updateGame(App& app, double dt) {
    // After each press a 0.7-second pause shows the verdict. When it ends, the first two presses
    // get a new zone and the third finishes the run.
    if (pause > 0) {
        pause -= dt;
        if (pause > 0) return;
        if (presses < 3)
            newZone();
        else
            finishRun(app);
        return;
    }
    // The marker moves 1/cookSweep per second, so one crossing takes cookSweep(level) seconds.
    // Overshoot is mirrored back: 1.03 becomes 0.97 with direction -1.
    marker += dt * direction / core::cookSweep(level());
    if (marker > 1) {
        marker = 2 - marker;
        direction = -1;
    } else if (marker < 0) {
        marker = -marker;
        direction = 1;
    }
    ambience(dt);
    // Back counts as three misses and ends the run at once.
    if (app.hit(Key::Back)) {
        presses = 3;
        misses = 3;
        backUsed = true;
        finishRun(app);
        return;
    }
    // Presses during the pause never get here, because the function returns early above.
    if (app.hit(Key::Space) || app.hit(Key::Enter) || app.pressed) judgePress();
}

void Kitchen::ambience(double dt) {
    if (loom) {
        if (every(clock, 0.5, dt)) playSfx(Sfx::Click);
    } else if (workbench) {
        if (every(clock, 0.4, dt)) playSfx(Sfx::Click);
    } else {
        // Puffs spawn at x 146 to 174 and y 98 with 0.9 seconds of life; the sounds that follow
        // use a random pitch from 0.7 to 1.0.
        if (every(clock, 0.25, dt)) steam.push_back({146 + 28 * unit(), 98, 0.9});
        if (every(clock, 0.45, dt)) {
            const double pitch = 0.7 + 0.3 * unit();
            playSfx(unit() < 0.5 ? Sfx::Sizzle : Sfx::Bubble, pitch);
        }
    }
}

void Kitchen::judgePress() {
    // Verdicts use the distance from the zone centre against the zone width. Example: w 0.2 gives
    // perfect up to 0.03, good up to 0.1 and a miss beyond that.
    const double w = core::cookZone(level());
    const double d = std::abs(marker - zoneCentre);
    if (d <= 0.15 * w) {
        perfects += 1;
        judgement = "kitchen.perfect";
        playSfx(Sfx::Correct);
    } else if (d <= 0.5 * w) {
        judgement = "kitchen.good";
        playSfx(Sfx::Bump, 1.4);
    } else {
        misses += 1;
        judgement = "kitchen.miss";
        playSfx(Sfx::Miss);
    }
    presses += 1;
    // drawCooking reads the same 0.7 to animate the falling ingredient.
    pause = 0.7;
}

void Kitchen::finishRun(App& app) {
    // The roll is drawn before finish, and the result is saved before the screen changes to the
    // result state.
    const double roll = unit();
    core::Game& game = store::game();
    result = finish(game, roll);
    store::saveGame();
    state = 2;
    playSfx(result.failed ? Sfx::Lose : Sfx::Win);
    if (result.levelUp) {
        playSfx(Sfx::Success, 1.0, 0.6);
        // The level is read after finish, so the message shows the new level.
        app.say(fmt(T(key("levelup")), core::skillLevel(counter(game))), 3);
    }
}

// ---- drawing: shared pieces ----

// A purple message board centred on x = 160 with up to two lines.
void sign(gfx::Canvas& c, int y, const std::string& text, uint32_t colour) {
    std::vector<std::string> lines = gfx::wrap(text, 268);
    // Text beyond two lines is dropped.
    if (lines.size() > 2) lines.resize(2);
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, gfx::textWidth(l));
    const int n = static_cast<int>(lines.size());
    // Example: one 100-pixel line gives W 114, x0 103 and H 16.
    const int W = widest + 14;
    const int x0 = 160 - W / 2;
    const int H = 10 * n + 6;
    // Drawn back to front: an offset shadow, then the ink border, then the purple face over it.
    c.fill(x0 + 1, y - 2, W, H, 0x5a2b1d33);
    c.fill(x0, y - 3, W, H, kInk);
    c.fill(x0 + 1, y - 2, W - 2, 10 * n + 4, 0xff6a4596);
    c.hline(x0 + 2, x0 + W - 3, y - 2, 0xff9a6ad0);
    gfx::fitFrame(c, x0, y - 3, W, H);
    for (int i = 0; i < n; ++i)
        gfx::textShadow(c, 160 - gfx::textWidth(lines[i]) / 2, y + 10 * i, lines[i], colour, kInk);
}

// Pixels of the progress bar filled within the current level.
int levelFill(int xp, int level) {
    // 118 is the full inner width of the 120-pixel frame drawn by drawLevel.
    if (level >= 99) return 118;
    const int from = core::xpForLevel(level);
    // max(1, …) avoids division by zero when two thresholds are equal. Example: thresholds 100 and
    // 200 with 150 xp give 59 pixels.
    const double f = static_cast<double>(xp - from) / std::max(1, core::xpForLevel(level + 1) - from);
    return static_cast<int>(118 * std::clamp(f, 0.0, 1.0));
}

void Kitchen::drawLevel(gfx::Canvas& c, const core::Game& game, int y) {
    const int xp = loom ? game.tailorXp : workbench ? game.carpentryXp : game.cookXp;
    const int L = core::skillLevel(xp);
    const std::string s = fmt(T(key("level")), L);
    gfx::text(c, 10, y, s, kInk);
    const int w = gfx::textWidth(s);
    c.fill(w + 16, y + 1, 120, 6, kInk);
    c.fill(w + 17, y + 2, levelFill(xp, L), 4, kGold);
}

void Kitchen::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    // The header is hidden during the game. After Back ends a run, the header's close is ignored
    // for that frame.
    if (state != 1 && ui::header(app, c, T(key("title"))) && !backUsed) {
        app.pop(1);
        return;
    }
    if (state == 0)
        drawList(app, c);
    else if (state == 1)
        drawCooking(app, c);
    else
        drawDone(app, c);
    ui::toast(app, c, 160, 40);
}

// ---- recipe list ----

void Kitchen::drawList(App& app, gfx::Canvas& c) {
    const core::Game& game = store::game();
    drawLevel(c, game, 21);
    ui::wideBackdrop(c);
    std::vector<core::Recipe> rows = catalogue();
    // The sort is stable, so recipes of the same level keep their catalogue order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const core::Recipe& a, const core::Recipe& b) { return a.level < b.level; });
    const ui::Grid g = ui::grid(c, 33, 3, 38, 3, 150, 2, 4);
    const int n = static_cast<int>(rows.size());
    // A page always has three rows, whatever the grid reports.
    const int perPage = g.cols * 3;
    const int pages = std::max(1, (n + perPage - 1) / perPage);
    page = std::clamp(page, 0, pages - 1);
    std::string bottom;
    for (int i = 0; i < perPage && page * perPage + i < n; ++i) {
        const int x = g.x + (i % g.cols) * (g.cellW + g.gapX);
        const int y = g.y + (i / g.cols) * (g.cellH + g.gapY);
        drawCard(app, c, game, rows[page * perPage + i], x, y, g.cellW, bottom);
        if (state != 0) return;  // a run has just started
    }
    if (pages > 1) {
        if (ui::button(app, c, g.x, 162, 18, 14, "<", true, false)) page = (page + pages - 1) % pages;
        if (ui::button(app, c, g.x + 22, 162, 18, 14, ">", true, false)) page = (page + 1) % pages;
    }
    if (bottom.empty()) bottom = T(key("hint"));
    // The footer text is centred between g.x + 44, just past the two page arrows that end at g.x +
    // 40, and the right edge of the grid.
    const int right = g.x + g.cols * g.cellW + (g.cols - 1) * g.gapX;
    // A sentence: wrapped onto a second line rather than cut.
    const int room = right - (g.x + 44);
    std::vector<std::string> lines = gfx::wrap(bottom, room);
    ui::keepLines(lines, 2, room);
    // Two lines start higher so both fit above the bottom.
    const int top = lines.size() > 1 ? 158 : 165;
    for (size_t i = 0; i < lines.size(); ++i)
        gfx::textShadow(c, (g.x + 44 + right) / 2 - gfx::textWidth(lines[i]) / 2, top + 10 * static_cast<int>(i),
                        lines[i], kCream, kInk);
}

void Kitchen::drawCard(App& app, gfx::Canvas& c, const core::Game& game, const core::Recipe& r, int x, int y,
                       int cellW, std::string& bottom) {
    const bool isKnown = known(game, r);
    const bool can = isKnown && core::hasIngredients(game, r);
    const bool hover = ui::inside(app, x, y, cellW, 38);
    // Pink shows only when the hovered recipe can be made; locked recipes are grey.
    const uint32_t colour = can && hover ? 0xffffd3dc : !isKnown ? 0xffd7d2dc : kCream;
    ui::panel(c, x, y, cellW, 38, colour);
    c.fill(x + 4, y + 4, 22, 22, 0xfff7e3c4);
    drawProduct(c, r.product, x, y, !isKnown);
    std::string label = productName(r.product);
    if (r.count > 1) label = std::to_string(r.count) + "x " + label;
    // A long name takes a second line; the ingredients then go below it.
    const std::vector<std::string> name = ui::nameLines(label, cellW - 34, 2);
    const bool twoLines = name.size() > 1;
    for (size_t i = 0; i < name.size(); ++i)
        gfx::text(c, x + 30, y + (twoLines ? 2 : 3) + 10 * static_cast<int>(i), name[i], isKnown ? kInk : kGrey);
    // A locked card shows only the level that unlocks it and takes no hover or click.
    if (!isKnown) {
        gfx::text(c, x + 30, y + (twoLines ? 24 : 15), fmt(T("kitchen.from_level"), r.level), kRed);
        return;
    }
    drawIngredients(c, game, r, x, y, cellW, twoLines);
    if (!hover) return;
    // The footer lists ingredients for any known recipe. A click calls choose even when
    // ingredients are missing, and choose then buzzes.
    if (can) app.hover = 1;
    bottom = ingredientList(r);
    if (app.clicked) choose(app, r);
}

// below: the name takes two lines, so the ingredients go under it.
void Kitchen::drawIngredients(gfx::Canvas& c, const core::Game& game, const core::Recipe& r, int x, int y,
                              int cellW, bool below) {
    // Each label reads held/need, with held capped at 99. A compact row runs along the bottom when
    // the name takes two lines, when there are more than three ingredients, or when the labels do
    // not fit beside the picture.
    const int n = static_cast<int>(r.ingredients.size());
    std::vector<std::string> labels;
    std::vector<bool> enough;
    auto measure = [&labels] {
        int total = 0;
        // Each label takes its text width plus 13 pixels for its icon.
        for (const std::string& l : labels) total += gfx::textWidth(l) + 13;
        return total;
    };
    for (const auto& [item, need] : r.ingredients) {
        const int held = core::countOf(game.inv, item);
        enough.push_back(held >= need);
        labels.push_back(std::to_string(std::min(held, 99)) + "/" + std::to_string(need));
    }
    int total = measure();
    const int gaps = n - 1;
    const bool compact = below || n > 3 || total + 2 * gaps >= cellW - 32;
    const int avail = compact ? cellW - 8 : cellW - 33;
    if (avail < total) {
        // If the row is still too wide, labels fall back to the amount needed alone: "12/3"
        // becomes "x3".
        for (int i = 0; i < n; ++i) labels[i] = fmt("x%d", r.ingredients[i].second);
        total = measure();
    }
    int gap = 2;
    // The gap shrinks from 2 to make the row fit, but never below 0.
    if (total + 2 * gaps > avail) gap = gaps > 0 ? std::max(0, (avail - total) / gaps) : 0;
    int cx = compact ? x + 5 : x + 30;
    const int py = compact ? y + 24 : y + 14;
    const int ly = compact ? y + 25 : y + 17;
    for (int i = 0; i < n; ++i) {
        gfx::blit(c, gfx::icon(gfx::itemIcon(r.ingredients[i].first)), cx, py);
        gfx::text(c, cx + 13, ly, labels[i], enough[i] ? kGreen : kRed);
        cx += 13 + gfx::textWidth(labels[i]) + gap;
    }
}

void Kitchen::drawProduct(gfx::Canvas& c, const std::string& id, int x, int y, bool locked) {
    // Cloth icons are drawn on the scratch canvas around (20, 20), and only pixels with nonzero
    // alpha in the 40 × 40 area are copied. Locked cloth keeps its shape in kLocked.
    if (loom) {
        gfx::Canvas& tmp = gfx::scratchCanvas();
        gfx::drawClothIcon(tmp, id, 20, 20);
        for (int row = 0; row < 40; ++row)
            for (int col = 0; col < 40; ++col) {
                const uint32_t p = tmp.get(col, row);
                if (p >> 24) c.pset(x - 5 + col, y - 5 + row, locked ? kLocked : p);
            }
    } else if (workbench) {
        if (!locked) {
            // An unlocked decor icon is drawn directly and animated by clock. A locked one is
            // drawn at time 0 and copied over 60 × 60 as a silhouette.
            gfx::drawDecorIcon(c, id, x + 15, y + 15, 20, 20, clock);
            return;
        }
        gfx::Canvas& tmp = gfx::scratchCanvas();
        gfx::drawDecorIcon(tmp, id, 30, 30, 20, 20, 0);
        for (int row = 0; row < 60; ++row)
            for (int col = 0; col < 60; ++col)
                if (tmp.get(col, row) >> 24) c.pset(x - 15 + col, y - 15 + row, kLocked);
    } else {
        const gfx::Sprite& s = gfx::icon(gfx::itemIcon(id));
        if (locked)
            gfx::blitTinted(c, s, x + 9, y + 9, kLocked);
        else
            gfx::blit(c, s, x + 9, y + 9);
    }
}

// ---- timing game ----

void Kitchen::drawCooking(App&, gfx::Canvas& c) {
    const core::Game& game = store::game();
    gfx::textCentered(c, 160, 4, productName(current.product), kInk);
    drawLevel(c, game, 16);
    if (loom)
        drawLoom(c, false, 0);
    else if (workbench)
        drawBench(c, false, 0);
    else
        drawStove(c, 0, false, false);
    const int n = static_cast<int>(current.ingredients.size());
    // The loom shows no ingredient. Elsewhere the next ingredient shows until presses reach the
    // ingredient count; during a pause it falls up to 28 pixels. k is capped at the last
    // ingredient.
    if (!loom && n > 0 && (presses < n || pause > 0)) {
        const int drop = pause > 0 ? static_cast<int>((0.7 - pause) * 40) : 0;
        const int k = std::min(presses, n - 1);
        gfx::blit(c, gfx::icon(gfx::itemIcon(current.ingredients[k].first)), 154, 30 + drop);
    }
    const double w = core::cookZone(level());
    const double z = zoneCentre;
    c.fill(49, 155, 222, 12, kInk);
    c.fill(50, 156, 220, 10, kRed);
    // The 220-pixel bar starts at x 50. The green zone is clipped to the bar, and the gold band of
    // ±0.15w matches the perfect test in judgePress. Example: z 0.5 and w 0.2 give green from 138
    // to 182 and gold from 153 to 166.
    const int g0 = std::max(50, 50 + static_cast<int>((z - w / 2) * 220));
    const int g1 = std::min(270, 50 + static_cast<int>((z + w / 2) * 220));
    c.fill(g0, 156, g1 - g0, 10, 0xff6cbf5a);
    const int p0 = static_cast<int>((z - 0.15 * w) * 220);
    const int p1 = static_cast<int>((z + 0.15 * w) * 220);
    c.fill(50 + p0, 156, p1 - p0, 10, kGold);
    const int m = static_cast<int>(220 * marker);
    c.fill(49 + m, 152, 3, 18, kInk);
    c.fill(50 + m, 153, 1, 16, kCream);
    // One pip per press, gold once used.
    for (int i = 0; i < 3; ++i) c.fill(150 + 8 * i, 145, 5, 5, i < presses ? kGold : kGrey);
    if (pause > 0)
        sign(c, 133, T(judgement), std::string(judgement) == "kitchen.miss" ? kMissText : kCream);
    else
        sign(c, 133, T("kitchen.press"), kCream);
}

// ---- outcome ----

void Kitchen::drawDone(App& app, gfx::Canvas& c) {
    const core::Game& game = store::game();
    drawLevel(c, game, 21);
    // The stove scene always shows; the loom and bench scenes show only when the run failed.
    if (!loom && !workbench)
        drawStove(c, 20, result.failed, true);
    else if (result.failed && loom)
        drawLoom(c, true, 20);
    else if (result.failed)
        drawBench(c, true, 20);
    const std::string name = productName(current.product);
    if (result.failed)
        sign(c, 36, T(key("burnt")), kMissText);
    else
        sign(c, 36, fmt(T(key("done")), result.count, name.c_str()), kCream);
    if (!result.failed) {
        // The finished product bobs up and down by up to 2 pixels.
        const int bob = static_cast<int>(2 * std::sin(4 * clock));
        if (loom) {
            gfx::Canvas& tmp = gfx::scratchCanvas();
            gfx::drawClothIcon(tmp, current.product, 20, 20);
            // The cloth is enlarged three times by filling a 3 × 3 block for each opaque pixel.
            for (int row = 0; row < 40; ++row)
                for (int col = 0; col < 40; ++col)
                    if (const uint32_t p = tmp.get(col, row); p >> 24)
                        c.fill(100 + 3 * col, 35 + bob + 3 * row, 3, 3, p);
        } else if (workbench) {
            gfx::drawDecorIcon(c, current.product, 160, 95 + bob, 44, 44, clock);
        } else {
            gfx::blit(c, gfx::icon(gfx::itemIcon(current.product)), 148, 52 + bob, false, 2);
        }
    }
    // The experience gained is shown whether the run failed or not.
    gfx::textCentered(c, 160, 150, fmt("+%d %s", result.xp, T("kitchen.xp")), kPurple);
    if (ui::button(app, c, 120, 162, 80, 15, T("game.continue"), true, true)) {
        state = 0;
        playSfx(Sfx::Click);
    }
}

// ---- station scenes ----

void Kitchen::drawStove(gfx::Canvas& c, int yOff, bool burnt, bool afterwards) {
    // o shifts the whole scene down; the result screen passes 20.
    const int o = yOff;
    c.fill(110, 88 + o, 100, 40, kInk);
    c.fill(111, 89 + o, 98, 38, kCream);
    c.fill(120, 98 + o, 80, 22, kGrey);
    c.hline(121, 198, 99 + o, 0x3cfff7e8);
    c.fill(108, 84 + o, 104, 5, kInk);
    c.fill(109, 85 + o, 102, 3, kLocked);
    // The glow's alpha pulses between 100 and 220 and is combined with the colour in the low 24
    // bits.
    const uint32_t glow = static_cast<uint32_t>(160 + static_cast<int>(60 * std::sin(6 * clock)));
    c.ellipse(160, 84 + o, 22, 2, (glow << 24) | 0xd8433c);
    c.fill(134, 56 + o, 52, 28, kInk);
    c.fill(135, 57 + o, 50, 26, kLocked);
    c.fill(181, 57 + o, 4, 26, kGrey);
    c.hline(136, 179, 58 + o, 0xffd7d2dc);
    c.fill(128, 60 + o, 7, 4, kInk);
    c.fill(185, 60 + o, 7, 4, kInk);
    c.fill(132, 54 + o, 56, 4, kInk);
    c.fill(133, 55 + o, 54, 2, burnt ? kGrey : 0xfff08a3c);
    // Puffs are drawn 40 pixels above their position during the game and 20 above after a success.
    // After a burn they become larger grey smoke 10 above. Alpha follows the remaining life: a new
    // puff (0.9) gets 198.
    for (const Puff& p : steam) {
        const int x = static_cast<int>(p.x);
        const int y = static_cast<int>(p.y);
        if (!afterwards) {
            c.ellipse(x, y - 40, 2, 2, (static_cast<uint32_t>(220 * p.life) << 24) | 0xfff7e8);
        } else if (!burnt) {
            c.ellipse(x, y - 20, 2, 2, (static_cast<uint32_t>(220 * p.life) << 24) | 0xfff7e8);
        } else {
            c.ellipse(x, y - 10, 4, 3, (static_cast<uint32_t>(200 * p.life) << 24) | 0x6b6474);
        }
    }
}

void Kitchen::drawLoom(gfx::Canvas& c, bool tangled, int yOff) {
    const int o = yOff;
    for (int x : {104, 210}) {
        c.fill(x, 40 + o, 6, 96, kInk);
        c.fill(x + 1, 41 + o, 4, 94, 0xffb07a48);
    }
    c.fill(102, 38 + o, 116, 6, kInk);
    c.fill(103, 39 + o, 114, 4, 0xffb07a48);
    for (int x = 114; x <= 206; x += 4) c.vline(x, 46 + o, 100 + o, kCream);
    // Two rows are woven per press, up to six. A tangled loom shows all six, with every odd row
    // grey.
    const int rows = tangled ? 6 : std::min(2 * presses, 6);
    for (int r = 0; r < rows; ++r) c.fill(112, 100 - 4 * r + o, 96, 4, tangled && r % 2 ? kGrey : kRows[r]);
    if (tangled)
        for (int k = 0; k < 6; ++k) c.line(120 + 14 * k, 90, 128 + 13 * k, 110 - 6 * (k % 3), kGrey);
    // The shuttle follows the marker across 86 pixels and rests at the middle when tangled.
    const int s = tangled ? 43 : static_cast<int>(86 * marker);
    c.fill(109 + s, 78 + o, 15, 5, kInk);
    c.fill(110 + s, 79 + o, 13, 3, 0xffc99a2e);
    c.fill(108, 102 + o, 104, 6, kInk);
    c.fill(109, 103 + o, 102, 4, 0xff7a4e2c);
}

void Kitchen::drawBench(gfx::Canvas& c, bool broken, int yOff) {
    const int o = yOff;
    c.fill(80, 90 + o, 160, 12, kInk);
    c.fill(81, 91 + o, 158, 10, 0xffc8925a);
    c.fill(81, 99 + o, 158, 2, 0xffa0703c);
    for (int x : {90, 222}) {
        c.fill(x, 102 + o, 10, 34, kInk);
        c.fill(x + 1, 102 + o, 8, 33, 0xffa0703c);
    }
    c.fill(98, 120 + o, 126, 5, kInk);
    c.fill(99, 121 + o, 124, 3, 0xffa0703c);
    c.fill(110, 78 + o, 100, 12, kInk);
    if (broken) {
        // When broken, the plank is 70 pixels long and ends in a ten-pixel diagonal of ink.
        c.fill(111, 99, 70, 10, 0xffe8c890);
        for (int x = 181; x <= 190; ++x) c.pset(x, x - 82, kInk);
    } else {
        c.fill(111, 79 + o, 98, 10, 0xffe8c890);
    }
    c.fill(208, 74 + o, 14, 18, kInk);
    c.fill(209, 75 + o, 12, 16, kLocked);
    // The saw swings ±10 pixels with the clock.
    const int s = static_cast<int>(10 * std::sin(9 * clock));
    c.fill(138 + s, 68 + o, 26, 9, kInk);
    c.fill(139 + s, 69 + o, 24, 7, 0xffd7d2dc);
    for (int k = 0; k < 12; ++k) c.pset(139 + s + 2 * k, 76 + o, kGrey);
    c.fill(163 + s, 64 + o, 8, 12, kInk);
    c.fill(164 + s, 65 + o, 6, 10, 0xff9a5d3a);
    // Six sawdust specks fall and wrap around every 40 pixels.
    for (int k = 0; k < 6; ++k)
        c.pset(140 + 5 * k + static_cast<int>(std::fmod(7 * k + 30 * clock, 9)),
               92 + static_cast<int>(std::fmod(40 * clock + 11 * k, 40)) + o, 0xffe8c890);
}

}  // namespace

// The three stations share Kitchen and differ only in the mode flags.
ScreenPtr makeKitchen() { return std::make_unique<Kitchen>(false, false); }
ScreenPtr makeLoom() { return std::make_unique<Kitchen>(true, false); }
ScreenPtr makeWorkbench() { return std::make_unique<Kitchen>(false, true); }

}  // namespace app
