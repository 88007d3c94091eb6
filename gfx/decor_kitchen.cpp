// Kitchen appliances, storage furniture with the food they hold, and the
// television with its programmes.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

// Draws kitchen furniture, appliances and the television around an anchor (X, Y), with shapes
// stacked upward from Y. drawKitchen cleans the look's progress, wobble and clock with val, then
// sends the id to one drawer; an unknown id draws nothing. The fridge, freezer and pantry shelf
// take their contents from the look's food list through foodAt and draw each food as its item
// icon. The fridge and freezer also show the look's level as gold dots. The television picks a
// programme from the clock and its own X and draws it through a Screen that clips to the picture
// area.
constexpr uint32_t kIron = 0xFF6B6474;
constexpr uint32_t kSteel = 0xFFA8A2B0;
constexpr uint32_t kChrome = 0xFFD7D2DC;
constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kGold = 0xFFF7D154;
constexpr uint32_t kRed = 0xFFD8433C;
constexpr uint32_t kFridgeWhite = 0xFFE8F2F4;
constexpr uint32_t kFridgeShade = 0xFFB8CCD2;

// NaN becomes 0; every other value goes through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

// The food at index first + i of the look's list, or null past its end.
const std::string* foodAt(const RoomLook& look, int i) {
    // No list, or a negative first index, gives no foods. The index is summed in size_t, and any
    // index at or past the list's end returns null, which callers treat as the end of their loop.
    if (!look.foods || look.foodFirst < 0) return nullptr;
    const size_t k = static_cast<size_t>(look.foodFirst) + static_cast<size_t>(i);
    return k < look.foods->size() ? &(*look.foods)[k] : nullptr;
}

// Draws the food's item icon at (x, y) through icon(itemIcon(id)).
void food(Canvas& c, const std::string& id, int x, int y) { blit(c, icon(itemIcon(id)), x, y); }

// A 2 x 2 level dot with a lighter top-left pixel.
void levelDot(Canvas& c, int x, int y) {
    c.fill(x, y, 2, 2, 0xFFC99A2E);
    c.pset(x, y, kGold);
}

void stove(Canvas& c, int X, int Y, double v, double w) {
    box(c, X - 15, Y - 34, 30, 34, kCream, kChrome);
    c.fill(X - 15, Y - 34, 30, 4, kOutline);
    c.fill(X - 14, Y - 33, 28, 2, kSteel);
    // Heat is the larger of progress and wobble, each clamped to 0..1, so wobble alone can heat
    // the stove.
    const double H = std::max(std::clamp(v, 0.0, 1.0), std::clamp(w, 0.0, 1.0));
    for (int bx : {X - 7, X + 6}) {
        c.ellipse(bx, Y - 34, 5, 1, kOutline);
        // Above 0.05 heat, each burner gets a red line whose alpha byte is 120 + nearest(135 * H):
        // 255 at H = 1. The oven window also darkens.
        if (H > 0.05) c.hline(bx - 3, bx + 3, Y - 34, (static_cast<uint32_t>(120 + nearest(135 * H)) << 24) | 0xD8433Cu);
    }
    c.fill(X - 11, Y - 25, 22, 14, kOutline);
    c.fill(X - 10, Y - 24, 20, 12, H > 0.05 ? 0xFF6A3020 : kIron);
    // A partly transparent highlight across the oven window.
    c.hline(X - 9, X + 8, Y - 23, 0x46FFF7E8);
    c.fill(X - 6, Y - 28, 12, 1, kIron);
    for (int kx : {X - 9, X - 1, X + 7}) c.fill(kx, Y - 8, 3, 3, kIron);
    c.fill(X - 14, Y - 1, 3, 1, kOutline);
    c.fill(X + 11, Y - 1, 3, 1, kOutline);
}

void fridge(Canvas& c, int X, int Y, const RoomLook& look) {
    box(c, X - 13, Y - 50, 26, 50, kFridgeWhite, kFridgeShade);
    // Progress, clamped to 0..1, is how far the door is open. Above 0.02 the inside, two shelves
    // and up to six foods appear, in two columns 11 apart and three rows 14 apart.
    const double v = std::clamp(val(look.progress), 0.0, 1.0);
    if (v > 0.02) {
        c.fill(X - 11, Y - 48, 22, 46, 0xFFF8FCFF);
        c.hline(X - 11, X + 10, Y - 34, kChrome);
        c.hline(X - 11, X + 10, Y - 19, kChrome);
        for (int i = 0; i < 6; ++i) {
            const std::string* f = foodAt(look, i);
            if (!f) break;
            food(c, *f, X - 11 + 11 * (i % 2), Y - 47 + 14 * (i / 2));
        }
        // The swinging door narrows from 24 pixels wide at v = 0 to 4 at v = 1, never below 3, and
        // its edge moves 4 pixels out; at v = 0.5 it is 14 wide. It is drawn after the foods so it
        // covers the ones behind it.
        const int dw = std::max(3, nearest(24 * (1 - v) + 4 * v));
        box(c, X + 13 + nearest(4 * v) - dw, Y - 50, dw, 50, kFridgeWhite, kFridgeShade);
    } else {
        // Closed: a door seam and two handles.
        c.hline(X - 12, X + 11, Y - 34, kOutline);
        c.fill(X - 9, Y - 44, 2, 7, kSteel);
        c.fill(X - 9, Y - 30, 2, 10, kSteel);
    }
    const int L = look.level;
    // Draws up to ten dots in two rows of five. A level of 10 or more also gilds the top edge; a
    // negative level draws nothing.
    for (int k = 0; k < std::min(L, 10); ++k) levelDot(c, X - 11 + 3 * (k % 5), Y - 9 + 3 * (k / 5));
    if (L >= 10) c.hline(X - 12, X + 11, Y - 49, kGold);
    c.fill(X - 12, Y - 1, 3, 1, kOutline);
    c.fill(X + 9, Y - 1, 3, 1, kOutline);
}

void freezer(Canvas& c, int X, int Y, const RoomLook& look) {
    const double v = std::clamp(val(look.progress), 0.0, 1.0);
    const bool open = v > 0.02;
    if (open) {
        // The lid lifts up to 14 pixels and grows to lift / 2 + 6 tall, so at v = 1 its top is Y -
        // 44 and it is 13 tall. Two wires join it to the body. Up to three foods sit in a row 14
        // apart.
        const int lift = nearest(14 * v);
        c.vline(X - 20, Y - lift - 30, Y - 24, kOutline);
        c.vline(X + 19, Y - lift - 30, Y - 24, kOutline);
        box(c, X - 22, Y - lift - 30, 44, lift / 2 + 6, kFridgeWhite, kFridgeShade);
        c.fill(X - 21, Y - 25, 42, 2, 0xFFCFE8F4);
        for (int i = 0; i < 3; ++i) {
            const std::string* f = foodAt(look, i);
            if (!f) break;
            food(c, *f, X - 20 + 14 * i, Y - 34);
        }
        // The body goes over the foods so they seem to lie inside the chest.
        box(c, X - 22, Y - 24, 44, 24, kFridgeWhite, kFridgeShade);
        c.hline(X - 21, X + 20, Y - 23, 0xFFFFFFFF);
    } else {
        box(c, X - 22, Y - 24, 44, 24, kFridgeWhite, kFridgeShade);
        box(c, X - 23, Y - 30, 46, 7, 0xFFF4FAFC, 0xFFC8D8DE);
        c.fill(X - 4, Y - 25, 8, 3, kSteel);
    }
    // Three vent lines on the left and a blue panel on the right.
    for (int r : {Y - 16, Y - 13, Y - 10}) c.hline(X - 18, X - 8, r, 0xFFA8BCC4);
    c.fill(X + 12, Y - 16, 5, 3, 0xFF7CC4E8);
    const int L = look.level;
    // Draws up to twenty dots in two rows of ten. The gold lid edge for level 20 or more is drawn
    // only while closed, because the open lid is raised above that row.
    for (int k = 0; k < std::min(L, 20); ++k) levelDot(c, X - 15 + 3 * (k % 10), Y - 7 + 3 * (k / 10));
    if (L >= 20 && !open) c.hline(X - 22, X + 21, Y - 30, kGold);
    c.fill(X - 20, Y - 1, 4, 1, kOutline);
    c.fill(X + 16, Y - 1, 4, 1, kOutline);
}

void storageCabinet(Canvas& c, int X, int Y) {
    // A closed two-door cabinet with no contents and no animation.
    box(c, X - 16, Y - 48, 32, 48, 0xFFA87448, 0xFF7A5030);
    c.fill(X - 17, Y - 50, 34, 3, 0xFF8A5A30);
    c.hline(X - 17, X + 16, Y - 50, kOutline);
    c.vline(X, Y - 46, Y - 3, kOutline);
    for (int dx : {X - 14, X + 2}) {
        c.frame(dx, Y - 45, 12, 40, 0xFF8A5A30);
        c.vline(dx + 1, Y - 44, Y - 7, 0xFFC08E5C);
        c.fill(dx, Y - 40, 12, 2, 0xFF5A5A62);
        c.fill(dx, Y - 12, 12, 2, 0xFF5A5A62);
    }
    c.fill(X - 3, Y - 27, 1, 4, 0xFFD0D4DA);
    c.fill(X + 2, Y - 27, 1, 4, 0xFFD0D4DA);
    c.fill(X - 15, Y - 2, 4, 2, kOutline);
    c.fill(X + 11, Y - 2, 4, 2, kOutline);
}

void pantryShelf(Canvas& c, int X, int Y, const RoomLook& look) {
    box(c, X - 15, Y - 44, 30, 44, 0xFFB07A48, 0xFF8A5A30);
    c.fill(X - 13, Y - 42, 26, 40, 0xFF6E4A2C);
    for (int r : {Y - 30, Y - 17, Y - 4}) {
        c.fill(X - 14, r, 28, 2, 0xFFC88E58);
        c.hline(X - 14, X + 13, r + 2, kOutline);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string* f = foodAt(look, i);
        if (!f) break;
        // Two foods per shelf, 13 pixels apart across and down, taken from the food list.
        food(c, *f, X - 13 + 13 * (i % 2), Y - 42 + 13 * (i / 2));
    }
    c.fill(X - 14, Y - 1, 3, 1, kOutline);
    c.fill(X + 11, Y - 1, 3, 1, kOutline);
}

void counter(Canvas& c, int X, int Y, bool flip) {
    const int s = flip ? -1 : 1;
    box(c, X - 18, Y - 26, 36, 26, 0xFFC98A5A, 0xFF9A5D3A);
    c.fill(X - 19, Y - 30, 38, 5, kOutline);
    c.fill(X - 18, Y - 29, 36, 3, kChrome);
    c.vline(X, Y - 25, Y - 2, kOutline);
    c.fill(X - 5, Y - 18, 3, 2, kGold);
    c.fill(X + 3, Y - 18, 3, 2, kGold);
    // flip moves the board to the other end of the worktop and mirrors the carrot, which shifts 4
    // pixels toward the facing side.
    c.fill(flip ? X + 9 : X - 19, Y - 32, 12, 2, 0xFFD9A066);
    blit(c, icon(Icon::Carrot), X + 4 * s - 2, Y - 41, flip);
}

void sink(Canvas& c, int X, int Y, double w, double t) {
    c.fill(X - 15, Y - 22, 30, 22, kOutline);
    box(c, X - 14, Y - 21, 28, 21, 0xFFF7E3C4, 0xFFD9A066);
    c.vline(X, Y - 18, Y - 2, 0xFFD9A066);
    c.pset(X - 2, Y - 11, kOutline);
    c.pset(X + 2, Y - 11, kOutline);
    c.fill(X - 16, Y - 24, 32, 3, kOutline);
    c.hline(X - 15, X + 14, Y - 23, kChrome);
    c.fill(X - 9, Y - 23, 18, 2, kIron);
    c.vline(X + 7, Y - 31, Y - 24, kIron);
    c.hline(X + 1, X + 7, Y - 31, kIron);
    c.hline(X + 1, X + 6, Y - 32, kChrome);
    c.pset(X + 1, Y - 30, kIron);
    c.fill(X + 6, Y - 27, 3, 2, kRed);
    // While wobble is positive the tap runs: six pixels under the spout alternate two blues, and
    // the pattern moves one pixel every 1/12 second.
    if (w > 0)
        for (int j = 0; j <= 5; ++j)
            c.pset(X + 1, Y - 29 + j, num::fmodSafe(12 * t + j, 2) < 1 ? 0xFF9AD8F0 : 0xFF5AA0E0);
}

// ---- the television's programmes ----

constexpr uint32_t kBars[] = {0xFFFFF7E8, 0xFFF7D154, 0xFF9AD8F0, 0xFF6CBF5A, 0xFFF4A6B8, 0xFFD8433C, 0xFF5AA0E0};
// One colour per bar of the music programme; the test card takes its seven colours from the table
// above.
constexpr uint32_t kBar[] = {0xFFFF6A8A, 0xFFFFB84A, 0xFF6AE07A, 0xFF6AC8FF, 0xFFC88AFF};

// The 22 x 20 screen: cells outside it are cut.
struct Screen {
    Canvas& c;
    int x0, y0;
    void put(int col, int row, uint32_t colour) const {
        if (col >= 0 && col < 22 && row >= 0 && row < 20) c.pset(x0 + col, y0 + row, colour);
    }
    // Both corners are included: rect(2, 9, 19, 17) covers 18 x 9 cells. Cells off the screen are
    // dropped, so shapes can slide partly out.
    void rect(int c0, int r0, int c1, int r1, uint32_t colour) const {
        for (int r = r0; r <= r1; ++r)
            for (int k = c0; k <= c1; ++k) put(k, r, colour);
    }
    // Fills the whole screen at once, without the per-cell check.
    void all(uint32_t colour) const { c.fill(x0, y0, 22, 20, colour); }
};

void showStatic(const Screen& s, double t) {
    s.all(0xFF5A6A78);
    // Seventy snow cells, spaced 37 columns and 23 rows apart modulo 22 and 20. Their offsets a
    // and b advance 97 and 61 per second.
    const long a = trunc(97 * t), b = trunc(61 * t);
    for (int k = 0; k < 70; ++k) {
        const long col = (a + 37 * k) % 22, row = (b + 23 * k) % 20;
        // A negative clock leaves a negative remainder after %, so those cells are skipped rather
        // than wrapped.
        if (col >= 0 && row >= 0) s.put(static_cast<int>(col), static_cast<int>(row), kCream);
    }
}

void showLandscape(const Screen& s, double ph) {
    s.all(0xFF6AB0E8);
    s.rect(2, 9, 19, 17, 0xFF7AC070);
    s.rect(5, 7, 13, 9, 0xFF7AC070);
    // The sun slides right from column 4 across 12 columns every 6 seconds. The cloud moves left
    // from column 18 across 18 columns, also every 6 seconds.
    const int sun = trunc(num::fmodSafe(2 * ph, 12)) + 4;
    s.rect(sun, 3, sun + 2, 5, kGold);
    const int c = trunc(num::fmodSafe(3 * ph, 18));
    s.rect(18 - c, 5, 22 - c, 6, kCream);
    s.rect(19 - c, 4, 21 - c, 4, kCream);
    s.put(16, 12, kRed);
    s.put(16, 13, kRed);
}

void showSea(const Screen& s, double ph) {
    s.all(0xFF2A6AA8);
    s.rect(0, 16, 21, 19, 0xFFD8C088);
    const uint32_t fish[] = {0xFFF08A3C, 0xFFF7D154, 0xFFF4A6B8};
    const double speed[] = {6, 9, 12}, start[] = {0, 9, 18};
    for (int i = 0; i < 3; ++i) {
        // The three fish, on rows 4, 8 and 12, swim at 6, 9 and 12 cells per second from staggered
        // starts. Each wraps over 28 positions, so it leaves on the right and comes back in from
        // the left with its eye at the front.
        const int p = trunc(num::fmodSafe(speed[i] * ph + start[i], 28));
        const int row = 4 + 4 * i;
        s.rect(p - 3, row, p - 1, row + 1, fish[i]);
        s.rect(p - 4, row, p - 4, row + 1, fish[i]);
        s.put(p - 1, row, kOutline);
    }
    // Three bubbles rise from row 15 over 15 rows, each every 3 seconds, staggered by 4 * j.
    for (int j = 0; j < 3; ++j) s.put(5 + 6 * j, 15 - trunc(num::fmodSafe(4 * j + 5 * ph, 15)), 0xFFC8E8FF);
    s.put(3, 15, 0xFF6CBF5A);
    s.put(3, 14, 0xFF6CBF5A);
    s.put(4, 13, 0xFF6CBF5A);
}

void showCooking(const Screen& s, double ph) {
    s.all(0xFFF0E0C0);
    s.rect(0, 14, 21, 19, 0xFFB08050);
    s.rect(6, 8, 15, 13, kIron);
    s.rect(5, 8, 16, 8, kOutline);
    // The spoon sways up to 3 cells on sin(5 ph). Three steam dots rise over 6 rows every 1.5
    // seconds, each wobbling on its own sine.
    const int k = trunc(3 * std::sin(5 * ph));
    s.put(k + 8, 6, 0xFF9A5D3A);
    s.put(k + 9, 5, 0xFF9A5D3A);
    s.put(k + 10, 4, 0xFF9A5D3A);
    for (int j = 0; j < 3; ++j)
        s.put(trunc(1.5 * std::sin(3 * ph + j)) + 8 + 3 * j, 6 - trunc(num::fmodSafe(2 * j + 4 * ph, 6)), kCream);
}

void showFootball(const Screen& s, double ph) {
    s.all(0xFF4AA04A);
    for (int col = 0; col < 22; col += 2) s.put(col, 10, 0xFF8AD08A);
    s.rect(0, 7, 0, 12, kCream);
    s.rect(21, 7, 21, 12, kCream);
    // g goes 0 to 1 and back every 4 seconds, so the ball crosses 17 columns and returns while
    // bobbing up to 4 rows. The blue player moves half as far the other way.
    double g = num::fmodSafe(0.5 * ph, 2);
    if (g > 1) g = 2 - g;
    const int b = trunc(17 * g), k = trunc(4 * std::sin(3 * ph));
    s.put(b + 2, k + 9, kCream);
    s.put(b, k + 11, kRed);
    s.put(b, k + 12, kRed);
    s.put(19 - (b + 2) / 2, 6, 0xFF5AA0E0);
    s.put(19 - (b + 2) / 2, 7, 0xFF5AA0E0);
}

void showCartoon(const Screen& s, double ph) {
    s.all(0xFFF8D8E8);
    s.rect(0, 17, 21, 19, 0xFF9AD8A0);
    // A red block runs right over 26 columns about every 4.3 seconds and bounces up to 10 rows on
    // |sin(4 ph)|. The star swaps between two shapes every quarter second.
    const int d = trunc(num::fmodSafe(6 * ph, 26)), b = trunc(10 * std::fabs(std::sin(4 * ph)));
    s.rect(d - 2, 15 - b, d, 17 - b, kRed);
    s.put(d - 2, 15 - b, kCream);
    const int m = num::wrap(trunc(4 * ph), 2);
    s.put(17, 4, kGold);
    s.put(16 + m, 3 + m, kGold);
    s.put(18 - m, 5 - m, kGold);
    s.put(16 + m, 5 - m, kGold);
    s.put(18 - m, 3 + m, kGold);
}

void showSpace(const Screen& s, double ph) {
    s.all(0xFF101830);
    // Nine fixed stars; a star is dim when wrap(trunc(3 ph) + j, 4) is 0, so every third of a
    // second a different quarter of them is dim.
    for (int j = 0; j <= 8; ++j)
        s.put((7 * j + 3) % 22, (5 * j + 2) % 20, num::wrap(trunc(3 * ph) + j, 4) == 0 ? 0xFF8890B0 : kCream);
    const double f = num::fmodSafe(5 * ph, 30);
    // The ship flies right across 30 steps every 6 seconds, climbing 0.4 rows per step. Its
    // exhaust cell flickers between two colours nine times a second.
    const int r = trunc(f), u = trunc(0.4 * f);
    s.rect(r - 4, 14 - u, r - 1, 15 - u, kCream);
    s.put(r, 14 - u, kRed);
    s.put(r - 5, 15 - u, num::fmodSafe(9 * ph, 1) < 0.5 ? 0xFFF08A3C : kGold);
}

void showMusic(const Screen& s, double ph) {
    s.all(0xFF2A1A3A);
    for (int j = 0; j < 5; ++j) {
        // Each bar is 3 to 15 cells tall, from its own sine with frequency j + 5 and phase 1.7 j;
        // a bar 3 tall starts at row 15.
        const int top = 18 - (trunc((0.5 * std::sin((j + 5) * ph + 1.7 * j) + 0.5) * 12) + 3);
        s.rect(2 + 4 * j, top, 4 + 4 * j, 17, kBar[j]);
    }
}

void showTestCard(const Screen& s) {
    for (int j = 0; j < 7; ++j) {
        // Bar j starts at 22 * j / 7 (0, 3, 6, 9, 12, 15, 18) and is 4 wide, so each next bar
        // covers the previous one's fourth column. The last bar stretches to column 21.
        const int c0 = 22 * j / 7;
        s.rect(c0, 0, j == 6 ? 21 : c0 + 3, 13, kBars[j]);
    }
    s.rect(0, 14, 21, 19, 0xFF202020);
    s.rect(9, 15, 12, 18, kCream);
}

// One of fifteen programmes by a 12-second slot of the clock, offset by the
// set's position so televisions side by side do not change together.
void tvShow(Canvas& c, int X, int Y, double t, int) {
    const Screen s{c, X - 13, Y - 30};
    // q numbers the 12-second slot. Adding 0.013 per pixel of X moves a set's slot boundaries
    // 0.156 seconds later for each pixel.
    const double q = std::floor(num::tame(t / 12 + 0.013 * X));
    uint32_t h = (static_cast<uint32_t>(X) * 0x85EBCA77u) ^ (static_cast<uint32_t>(static_cast<int64_t>(q)) * 0x9E3779B1u);
    h ^= h >> 13;
    // h % 15 gives 0..14, and programme / 2 maps 0..13 onto the seven shows in pairs. Only 14
    // reaches the default test card.
    const int programme = static_cast<int>(h % 15);
    // ph is the time since this set's slot began, 12 times the fraction of t / 12 + 0.013 X. The
    // first 0.35 seconds show static, which runs on t.
    const double ph = t - 12 * (q - 0.013 * X);
    if (ph < 0.35) return showStatic(s, t);
    switch (programme / 2) {
        case 0: return showLandscape(s, ph);
        case 1: return showSea(s, ph);
        case 2: return showCooking(s, ph);
        case 3: return showFootball(s, ph);
        case 4: return showCartoon(s, ph);
        case 5: return showSpace(s, ph);
        case 6: return showMusic(s, ph);
        default: return showTestCard(s);
    }
}

void tv(Canvas& c, int X, int Y, double v, double t) {
    c.fill(X - 17, Y - 34, 34, 28, kOutline);
    c.fill(X - 16, Y - 33, 32, 26, kIron);
    bool red = true;
    // Progress below 0.02 is the set playing a show. Larger values give a dark screen with a
    // glint, plus a cream line of half-width nearest(11 * (1 - v)) while v < 0.98: 11 at v = 0.02,
    // shrinking toward 0.
    if (v < 0.02) {
        tvShow(c, X, Y, t, 0);
    } else {
        c.fill(X - 13, Y - 30, 22, 20, 0xFF1E2A32);
        c.line(X - 11, Y - 28, X - 7, Y - 24, 0xFF3A4A56);
        if (v <= 1) {
            if (v < 0.98) {
                const int k = nearest(11 * (1 - v));
                c.hline(X - 2 - k, X - 2 + k, Y - 20, kCream);
            }
            // The top light is red while playing and while v < 0.5, and plain iron from 0.5 up and
            // beyond 1.
            red = v < 0.5;
        } else {
            red = false;
        }
    }
    c.fill(X + 11, Y - 28, 3, 3, red ? kRed : kIron);
    c.fill(X + 11, Y - 22, 3, 3, kGold);
    c.fill(X - 12, Y - 6, 3, 6, kOutline);
    c.fill(X + 9, Y - 6, 3, 6, kOutline);
    // Two antennae rise from the top of the case.
    c.line(X - 4, Y - 34, X - 10, Y - 44, kOutline);
    c.line(X + 4, Y - 34, X + 10, Y - 44, kOutline);
}

}  // namespace

void drawKitchen(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const double v = val(look.progress), w = val(look.wobble), t = val(look.clock);
    // Only the counter uses flip.
    if (id == "stove") stove(c, x, y, v, w);
    else if (id == "fridge") fridge(c, x, y, look);
    else if (id == "freezer") freezer(c, x, y, look);
    else if (id == "storage_cabinet") storageCabinet(c, x, y);
    else if (id == "pantry_shelf") pantryShelf(c, x, y, look);
    else if (id == "counter") counter(c, x, y, flip);
    else if (id == "sink") sink(c, x, y, w, t);
    else if (id == "tv") tv(c, x, y, v, t);
}

}  // namespace gfx
