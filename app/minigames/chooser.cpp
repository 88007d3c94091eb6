// The games chooser: eighteen cards on three pages, each with a moving
// preview, its best score and a play button that shows the cooldown.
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
#include "store/store.h"

namespace app {

namespace {

using ui::kInk;
// Card background colour, also used for hint text and die faces in previews.
constexpr uint32_t kCream = ui::kLight;
constexpr uint32_t kRed = 0xffd8433c;
constexpr uint32_t kBlue = 0xff5aa0e0;
constexpr uint32_t kYellow = 0xfff7d154;
constexpr uint32_t kOrange = 0xfff08a3c;
constexpr uint32_t kLeaf = 0xff6cbf5a;
// Cards per page, laid out three across and two down.
constexpr int kPerPage = 6;

// Accepts keys built by string concatenation, such as "game." + id.
std::string T(const std::string& key) { return i18n::T(key.c_str()); }

// The pictures of the previews, relative to the box's top-left.
struct Box {
    // All preview drawing goes to this canvas, offset by bx, by.
    gfx::Canvas& c;
    int bx, by;
    void fill(int x, int y, int w, int h, uint32_t col) { c.fill(bx + x, by + y, w, h, col); }
    void px(int x, int y, uint32_t col) { c.pset(bx + x, by + y, col); }
    void ellipse(int x, int y, int rx, int ry, uint32_t col) { c.ellipse(bx + x, by + y, rx, ry, col); }
    void hline(int x0, int x1, int y, uint32_t col) { c.hline(bx + x0, bx + x1, by + y, col); }
    void vline(int x, int y0, int y1, uint32_t col) { c.vline(bx + x, by + y0, by + y1, col); }
    void line(int x0, int y0, int x1, int y1, uint32_t col) { c.line(bx + x0, by + y0, bx + x1, by + y1, col); }
    void icon(gfx::Icon i, int x, int y) { gfx::blit(c, gfx::icon(i), bx + x, by + y); }
    // Fills the whole 90 × 20 preview area.
    void all(uint32_t col) { fill(0, 0, 90, 20, col); }
};

void previewCatch(Box& b, double t) {
    // The apple steps down 0..3 px, repeating every half second.
    b.icon(gfx::Icon::Apple, 27, 2 + static_cast<int>(std::fmod(8 * t, 4)));
    b.icon(gfx::Icon::Coin, 49, 4);
    b.icon(gfx::Icon::Fish, 61, 8);
}

void previewJump(Box& b) {
    b.fill(0, 16, 90, 4, 0xffd9a066);
    b.icon(gfx::Icon::Rock, 55, 10);
    b.icon(gfx::Icon::Coin, 39, 3);
}

void previewMemory(Box& b) {
    for (int i = 0; i < 4; ++i) {
        const int x = 23 + 12 * i;
        b.fill(x, 2, 10, 16, kInk);
        b.fill(x + 1, 3, 8, 14, i == 1 ? kCream : 0xff9a6ad0);
    }
    b.icon(gfx::Icon::Star, 36, 7);
}

void previewShell(Box& b) {
    for (int x : {24, 40, 56}) {
        b.fill(x, 4, 10, 12, kInk);
        b.fill(x + 1, 5, 8, 10, kRed);
        b.hline(x - 1, x + 10, 16, kInk);
    }
    b.ellipse(45, 18, 2, 1, kOrange);
}

void previewFishing(Box& b, double t) {
    b.fill(0, 12, 90, 8, kBlue);
    b.line(25, 2, 51, 12, 0xff63392a);
    // The float bobs by one pixel once a second.
    b.px(51, 11 + static_cast<int>(std::fmod(2 * t, 2)), kRed);
    b.icon(gfx::Icon::Fish, 59, 11);
}

void previewWhack(Box& b, double t) {
    for (int i = 0; i < 3; ++i) b.ellipse(23 + 22 * i, 16, 6, 2, 0xff63392a);
    // The mole is up for the first 0.6 s of every 1.2 s and 3 px lower for the rest.
    const int m = std::fmod(t, 1.2) < 0.6 ? 0 : 3;
    b.ellipse(45, 11 + m, 4, 4, kInk);
    b.ellipse(45, 11 + m, 3, 3, 0xff9a5d3a);
    b.px(44, 10 + m, kInk);
    b.px(46, 10 + m, kInk);
    b.px(45, 12 + m, 0xfff4a6b8);
}

void previewBalloon(Box& b, double t) {
    const uint32_t cols[3] = {kRed, kBlue, kYellow};
    for (int i = 0; i < 3; ++i) {
        const int x = 21 + 24 * i;
        // Each balloon bobs ±2 px with a phase shifted by its index.
        const int y = 8 + static_cast<int>(2 * std::sin(i + 2 * t));
        b.vline(x, y + 6, 18, 0xff6b6474);
        b.ellipse(x, y, 5, 6, kInk);
        b.ellipse(x, y, 4, 5, cols[i]);
        b.px(x - 2, y - 3, kCream);
    }
}

void previewStack(Box& b, double t) {
    const int rows[4] = {13, 9, 5, 1};
    const int widths[4] = {30, 27, 24, 21};
    for (int i = 0; i < 4; ++i) {
        const int x = 45 - widths[i] / 2;
        b.fill(x, rows[i], widths[i], 4, kInk);
        b.fill(x + 1, rows[i] + 1, widths[i] - 2, 2, i % 2 == 0 ? 0xffdca460 : 0xffe8b470);
    }
    // The moving block swings between x 15 and 47 above the stack.
    const int sx = 31 + static_cast<int>(16 * std::sin(2.5 * t));
    b.fill(sx, 3, 24, 4, kInk);
    b.fill(sx + 1, 4, 22, 2, 0xffe8b470);
}

void previewEcho(Box& b, double t) {
    const uint32_t cols[4] = {kRed, kBlue, kYellow, 0xff9a6ad0};
    // One of the four flowers lights up in turn, 2.5 changes per second; the lit one is drawn one
    // pixel larger.
    const int lit = static_cast<int>(2.5 * t) % 4;
    for (int k = 0; k < 4; ++k) {
        const int x = 15 + 20 * k;
        const int r = k == lit ? 6 : 5;
        b.vline(x, 14, 18, 0xff3e8a48);
        b.ellipse(x, 10, r, r, kInk);
        b.ellipse(x, 10, r - 1, r - 1, cols[k]);
        b.px(x, 10, kYellow);
    }
}

void previewDig(Box& b) {
    b.fill(0, 4, 90, 16, 0xfff0d898);
    // The middle tile of the five is shown already dug.
    for (int i = 0; i < 5; ++i) b.fill(20 + 10 * i, 8, 8, 8, i == 2 ? 0xff8a6a38 : 0xffe8c878);
    b.ellipse(30, 12, 2, 2, kRed);
    b.icon(gfx::Icon::Star, 41, 9);
}

void previewTidy(Box& b, double t) {
    b.all(0xfff8e8d0);
    b.fill(15, 8, 16, 10, kRed);
    b.ellipse(67, 13, 9, 5, 0xffd9a066);
    // The ball drops from y 1 to 7 and restarts, seven steps in 0.7 s.
    b.icon(gfx::Icon::Ball, 39, 1 + static_cast<int>(std::fmod(10 * t, 7)));
}

void previewHop(Box& b, double t) {
    b.all(0xff5aa8d8);
    for (int i = 0; i < 3; ++i) b.ellipse(23 + 22 * i + static_cast<int>(3 * std::sin(i + 2 * t)), 14 - 2 * i, 8, 3, kLeaf);
    b.ellipse(45, 6 - static_cast<int>(4 * std::fabs(std::sin(4 * t))), 3, 3, 0xfff7e3c4);
}

void previewWheel(Box& b, double t) {
    const uint32_t cols[6] = {0xffc4bcd6, 0xfff29a5e, 0xff7fb3e8, 0xffd8d2e4, kYellow, 0xff8ed081};
    // Scans a 19 × 19 square around the wheel centre: pixels beyond radius 9 are skipped, the
    // outer ring (d² 65..81) is the rim, and the rest are coloured by angle.
    for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (d2 > 81) continue;
            if (d2 >= 65) {
                b.px(45 + dx, 10 + dy, kInk);
                continue;
            }
            // The angle is turned into a fraction of a full turn, and 0.15 turn/s is added for
            // rotation; after wrapping to 0..1 it selects one of six slices.
            double a = std::atan2(dx, dy) / (2 * M_PI) + 0.15 * t;
            a -= std::floor(a);
            b.px(45 + dx, 10 + dy, cols[static_cast<int>(6 * a) % 6]);
        }
    // The pointer above the wheel is a downward triangle with rows 7, 5, 3 and 1 px wide.
    for (int r = 0; r < 4; ++r) b.hline(45 - (3 - r), 45 + (3 - r), r, kRed);
}

void previewSlide(Box& b, double t) {
    b.all(0xff9cd0f0);
    const uint32_t cols[3] = {0xff9ad8f0, 0xff8cc870, kLeaf};
    // The empty slot moves to the next of the nine tiles every 1.25 s.
    const int gap = static_cast<int>(0.8 * t) % 9;
    for (int i = 0; i < 9; ++i) {
        if (i == gap) continue;
        const int col = i % 3, row = i / 3;
        b.fill(35 + 6 * col, 1 + 6 * row, 7, 7, kInk);
        b.fill(36 + 6 * col, 2 + 6 * row, 5, 5, cols[row]);
    }
}

void previewCans(Box& b, double t) {
    b.all(0xfff4d9b0);
    b.fill(47, 17, 26, 2, 0xff9a5d3a);
    const uint32_t cols[6] = {kRed, kBlue, kLeaf, kYellow, kRed, kBlue};
    int k = 0;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 3 - r; ++i, ++k) {
            // Each row is 4 px further right and 5 px higher than the one below, giving 3, 2 and 1
            // cans; k runs 0..5 across all six.
            const int x = 50 + 4 * r + 8 * i, y = 13 - 5 * r;
            b.fill(x, y, 7, 6, kInk);
            b.fill(x + 1, y + 1, 5, 4, cols[k]);
        }
    // The ball arcs from x 15 to 45 with a 7 px peak, repeating every 1/0.7 s.
    const double p = std::fmod(0.7 * t, 1);
    b.ellipse(15 + static_cast<int>(30 * p), 12 - static_cast<int>(7 * std::sin(3.14159 * p)), 2, 2, kCream);
}

void previewMaze(Box& b) {
    b.all(0xffe8d8a8);
    const uint32_t wall = 0xff3e7e40;
    // Box has no frame helper, so its offset is applied by hand.
    b.c.frame(b.bx + 21, b.by + 1, 48, 18, wall);
    b.vline(33, 1, 13, wall);
    b.vline(45, 7, 18, wall);
    b.vline(57, 1, 13, wall);
    b.hline(33, 57, 7, wall);
    b.fill(62, 14, 2, 4, kOrange);
    b.px(62, 13, kLeaf);
    b.px(63, 12, kLeaf);
    b.ellipse(26, 5, 2, 2, 0xfff7e3c4);
}

// Pips follow the usual layout: odd values have a centre pip, values above 1 one diagonal, above 3
// the other diagonal, and 6 the middle pair. For v = 5 that is the centre plus four corners. A
// single pip is red.
void previewDie(Box& b, int x, int y, int v) {
    b.fill(x, y, 13, 13, kInk);
    b.fill(x + 1, y + 1, 11, 11, kCream);
    const uint32_t pip = v == 1 ? kRed : kInk;
    auto dot = [&](int dx, int dy) { b.fill(x + dx, y + dy, 2, 2, pip); };
    if (v % 2 == 1) dot(5, 5);
    if (v > 1) dot(2, 2), dot(8, 8);
    if (v > 3) dot(8, 2), dot(2, 8);
    if (v == 6) dot(2, 5), dot(8, 5);
}

void previewDice(Box& b, double t) {
    b.all(0xff2e8a52);
    // The left die bounces and cycles through faces 1..6 three times per second; the right one
    // stays on 5.
    previewDie(b, 29, 4 + static_cast<int>(2 * std::fabs(std::sin(6 * t))), static_cast<int>(3 * t) % 6 + 1);
    previewDie(b, 49, 4, 5);
}

void previewGold(Box& b) {
    b.all(0xff6cb84a);
    for (int i = 0; i < 4; ++i) b.fill(15 + 16 * i, 3, 14, 14, i == 1 || i == 2 ? 0xff7a5430 : 0xff82c85c);
    const uint32_t arrow = 0xfff8e8b0;
    b.hline(34, 41, 10, arrow);
    b.px(40, 9, arrow);
    b.px(40, 11, arrow);
    b.px(39, 8, arrow);
    b.px(39, 12, arrow);
    b.ellipse(54, 10, 4, 3, kInk);
    b.ellipse(54, 10, 3, 2, 0xffe8b820);
    b.px(53, 9, 0xffffe870);
}

// Each id draws its own picture over the base colour; an unknown id leaves only the base.
void drawGamePreviewRaw(gfx::Canvas& c, const std::string& id, int bx, int by, double t) {
    Box b{c, bx, by};
    if (id == "catch") previewCatch(b, t);
    else if (id == "jump") previewJump(b);
    else if (id == "memory") previewMemory(b);
    else if (id == "shell") previewShell(b);
    else if (id == "fishing") previewFishing(b, t);
    else if (id == "whack") previewWhack(b, t);
    else if (id == "balloon") previewBalloon(b, t);
    else if (id == "stack") previewStack(b, t);
    else if (id == "echo") previewEcho(b, t);
    else if (id == "dig") previewDig(b);
    else if (id == "tidy") previewTidy(b, t);
    else if (id == "hop") previewHop(b, t);
    else if (id == "wheel") previewWheel(b, t);
    else if (id == "slide") previewSlide(b, t);
    else if (id == "cans") previewCans(b, t);
    else if (id == "maze") previewMaze(b);
    else if (id == "dice") previewDice(b, t);
    else if (id == "gold") previewGold(b);
}

// Background colour of each preview, sky blue for any id not listed.
uint32_t previewBase(const std::string& id) {
    if (id == "fishing") return 0xffbde6fa;
    if (id == "whack") return 0xffcdebb0;
    if (id == "memory" || id == "shell") return 0xffffd3dc;
    return 0xff9ad8f0;
}

// The preview in its box; whatever it draws outside the box is put back.
void drawPreview(gfx::Canvas& c, const std::string& id, int cx, int cy, double t) {
    // The preview sits 4 px right and 3 px down inside the card. The saved region reaches 6 px
    // left and 7 px above the card, to 103 px right and 32 px below: 110 × 40 pixels.
    const int bx = cx + 4, by = cy + 3;
    const int x0 = cx - 6, x1 = cx + 103, y0 = cy - 7, y1 = cy + 32;
    std::vector<uint32_t> saved;
    saved.reserve(static_cast<size_t>((x1 - x0 + 1) * (y1 - y0 + 1)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) saved.push_back(c.get(x, y));
    c.fill(bx, by, 90, 20, previewBase(id));
    drawGamePreviewRaw(c, id, bx, by, t);
    c.frame(bx, by, 90, 20, 0xffd7d2dc);
    size_t k = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x, ++k) {
            const bool inBox = x >= bx && x < bx + 90 && y >= by && y < by + 20;
            // Only pixels outside the box that changed are written back, with alpha forced opaque.
            if (!inBox && c.get(x, y) != saved[k]) c.pset(x, y, saved[k] | 0xff000000u);
        }
}

std::string cooldownLabel(int64_t left) {
    // Zero or less means the game is ready.
    if (left < 1) return i18n::T("games.start");
    // Rounds left up to a whole multiple of 60, then prints m/60 and m%60. For example, 61 gives m
    // = 2, shown as "0:02", and 3600 gives "1:00".
    const int64_t m = (left + 59) / 60;
    return fmt("%d:%02d", static_cast<int>(m / 60), static_cast<int>(m % 60));
}

// update does nothing; all input (header, page keys, card buttons, pager) is handled inside draw.
class Games : public Screen {
public:
    void update(App&, double) override {}
    void draw(App& app, gfx::Canvas& c) override;
    bool keepsPointer() const override { return true; }
    const char* name() const override { return "games"; }

private:
    // Current page, kept within 0..pages−1.
    int page = 0;

    void drawDaily(App& app, gfx::Canvas& c);
    void turnPage(App& app, int pages);
    bool drawCard(App& app, gfx::Canvas& c, const std::string& id, int j, std::string& hovered);
    void drawHint(gfx::Canvas& c, const std::string& hovered);
    void drawPager(App& app, gfx::Canvas& c, int pages);
};

void Games::drawDaily(App& app, gfx::Canvas& c) {
    const core::Game& g = store::game();
    const int n = static_cast<int>(miniGameIds().size());
    // Once today's game bonus day matches the local day, the done text replaces the played-today
    // count out of n.
    const std::string text = g.gameBonusDay == core::localDay(app.now(), app.tzOffset())
                                 ? std::string(i18n::T("games.daydone"))
                                 : fmt(i18n::T("games.daily"), playedToday(app), n);
    // Right-aligned to end at x 314.
    gfx::text(c, 314 - gfx::textWidth(text, 1), 4, text, kYellow, 1);
}

void Games::turnPage(App& app, int pages) {
    // Adding pages − 1 before the modulo wraps left from page 0 to the last page without a
    // negative remainder.
    if (app.hit(Key::Left)) page = (page + pages - 1) % pages;
    if (app.hit(Key::Right)) page = (page + 1) % pages;
    page = std::clamp(page, 0, pages - 1);
}

// True when the card's button started its game.
bool Games::drawCard(App& app, gfx::Canvas& c, const std::string& id, int j, std::string& hovered) {
    // Columns at x 9, 111 and 213, rows at y 20 and 84.
    const int cx = 9 + 102 * (j % 3), cy = 20 + 64 * (j / 3);
    const bool over = ui::inside(app, cx, cy, 98, 60);
    if (over) hovered = id;
    ui::panel(c, cx, cy, 98, 60, over ? 0xffffd3dc : kCream);
    drawPreview(c, id, cx, cy, app.t);
    gfx::textCentered(c, cx + 49, cy + 23, ui::fitText(T("game." + id), 94), kInk);
    const auto it = store::game().best.find(id);
    // Games with no recorded best show 0.
    const int best = it == store::game().best.end() ? 0 : it->second;
    gfx::textCentered(c, cx + 49, cy + 33, ui::fitText(fmt(i18n::T("games.best"), best), 94), 0xff6a4596);
    const int64_t left = gameCooldownLeft(app, id);
    // The button is enabled and highlighted only when no cooldown remains.
    const bool ready = left == 0;
    if (!ui::button(app, c, cx + 19, cy + 44, 60, 13, cooldownLabel(left), ready, ready)) return false;
    app.push(makeMiniGame(id));
    // The press is consumed so the pushed screen does not react to the same click.
    app.pressed = app.clicked = false;
    return true;
}

void Games::drawHint(gfx::Canvas& c, const std::string& hovered) {
    const core::Game& g = store::game();
    std::string text = i18n::T("games.hint");
    const core::Pet& pet = g.pet;
    // A pet that cannot play replaces the generic hint with a reason: asleep first, then sick,
    // then energy under 15.
    if (g.hasPet && pet.stage != core::Stage::Egg) {
        if (pet.asleep) text = fmt(i18n::T("msg.asleep"), pet.name.c_str());
        else if (pet.sick) text = fmt(i18n::T("msg.cantplay_sick"), pet.name.c_str());
        else if (pet.energy < 15) text = fmt(i18n::T("msg.cantplay_tired"), pet.name.c_str());
    }
    // A hovered card's description overrides every other hint.
    if (!hovered.empty()) text = T("game." + hovered + "_desc");
    gfx::textShadow(c, 160 - gfx::textWidth(text, 1) / 2, 151, text, kCream, kInk, 1);
}

void Games::drawPager(App& app, gfx::Canvas& c, int pages) {
    if (ui::button(app, c, 6, 164, 22, 14, "<", true, false)) page = (page + pages - 1) % pages;
    if (ui::button(app, c, 292, 164, 22, 14, ">", true, false)) page = (page + 1) % pages;
    for (int i = 0; i < pages; ++i) {
        // Dots are 10 px apart and centred on x 160; the current page is yellow.
        const int x = 160 - 5 * pages + 10 * i;
        c.fill(x, 169, 6, 6, kInk);
        c.fill(x + 1, 170, 4, 4, i == page ? kYellow : 0xffd7d2dc);
    }
}

void Games::draw(App& app, gfx::Canvas& c) {
    const std::vector<std::string>& ids = miniGameIds();
    const int n = static_cast<int>(ids.size());
    // Rounds up: 18 ids make 3 pages.
    const int pages = (n + kPerPage - 1) / kPerPage;
    ui::backdrop(c, app.t);
    // When the header reports a press, the screen pops and stops drawing this frame.
    if (ui::header(app, c, i18n::T("games.title"))) {
        app.pop(1);
        return;
    }
    drawDaily(app, c);
    turnPage(app, pages);
    std::string hovered;
    // The last page may hold fewer than kPerPage cards. drawCard fills hovered for the hint.
    for (int j = 0; j < kPerPage && page * kPerPage + j < n; ++j)
        drawCard(app, c, ids[static_cast<size_t>(page * kPerPage + j)], j, hovered);
    drawHint(c, hovered);
    // The pager buttons and dots appear only when there is more than one page.
    if (n > kPerPage) drawPager(app, c, pages);
}

}  // namespace

ScreenPtr makeGames() { return std::make_unique<Games>(); }

}  // namespace app
