// Hobby pieces the pet plays with (console, easel, keyboard, trumpet) and the
// small decorations that stand on floors and boards.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"
#include "gfx/pet.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

// Draws the hobby pieces and small floor and board decorations around an anchor (X, Y), with
// almost every shape placed above Y. drawHobby reads the room look once and passes its phase,
// wobble and clock through val, which turns a NaN into zero. It then sends the id to one private
// drawer; an id that matches none draws nothing. Animated pieces take their motion from the clock
// t, and the candle and hourglass also mix their X into the timing so that neighbouring copies
// move apart. The easel and the pet bowl read the look's integer state instead.
constexpr uint32_t kWood = 0xFF9A5D3A;
constexpr uint32_t kDarkWood = 0xFF63392A;
constexpr uint32_t kIron = 0xFF6B6474;
constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kYellow = 0xFFF7D154;
constexpr uint32_t kGreen = 0xFF6CBF5A;
constexpr uint32_t kRed = 0xFFD8433C;
constexpr uint32_t kBlue = 0xFF5AA0E0;
constexpr uint32_t kBrass = 0xFFC99A2E;
constexpr uint32_t kInk[] = {0xFFD8433C, 0xFF5AA0E0, 0xFFF7D154, 0xFF6CBF5A, 0xFF9A6AD0, 0xFFF08A3C, 0xFFF4A6B8};

// v == v is false only for NaN, so NaN becomes 0 and every other value goes through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

// The screen is on while use is above 0.01 or wobble is positive. A 2 x 2 square then crosses 14
// columns as num::fmodSafe(9 * t, 14) and restarts about every 1.56 seconds, while hopping up to 5
// rows on |sin(6t)|. A corner pixel shows during the first quarter of every half second.
void console(Canvas& c, int X, int Y, double use, double w, double t) {
    c.fill(X - 17, Y - 10, 34, 10, kOutline);
    c.fill(X - 16, Y - 9, 32, 8, kWood);
    c.hline(X - 16, X + 15, Y - 9, 0xFFC98A5A);
    c.fill(X - 12, Y - 28, 24, 18, kOutline);
    c.fill(X - 11, Y - 27, 22, 14, kIron);
    if (use > 0.01 || w > 0) {
        c.fill(X - 10, Y - 26, 20, 12, 0xFF203060);
        c.fill(X - 6 + nearest(num::fmodSafe(9 * t, 14)), Y - 17 - nearest(5 * std::fabs(std::sin(6 * t))), 2, 2,
               kYellow);
        c.fill(X + 3, Y - 16, 3, 2, kGreen);
        c.hline(X - 10, X + 9, Y - 15, 0xFF3E8A48);
        if (num::fmodSafe(t, 0.5) < 0.25) c.pset(X + 7, Y - 25, 0xFFF4A6B8);
    } else {
        // Off: a dark screen with a single diagonal glint.
        c.fill(X - 10, Y - 26, 20, 12, 0xFF1E2A32);
        c.line(X - 9, Y - 25, X - 6, Y - 22, 0xFF3A4A56);
    }
    c.fill(X - 8, Y - 7, 10, 4, kOutline);
    c.fill(X - 7, Y - 6, 8, 2, 0xFFD7D2DC);
    // The pad light switches between two greens every half second.
    c.pset(X - 2, Y - 6, num::fmodSafe(t, 1) < 0.5 ? kGreen : 0xFF3E8A48);
    c.fill(X + 5, Y - 7, 8, 4, kOutline);
    c.fill(X + 6, Y - 6, 6, 2, 0xFF9A6AD0);
    c.pset(X + 7, Y - 6, kCream);
    c.pset(X + 10, Y - 6, kRed);
}

// Painting number n at completeness p on the easel's canvas: the same
// picture every time for the same n, built up stroke by stroke.
void painting(Canvas& c, int X, int Y, uint32_t n, double p) {
    // Every choice below reads bits of h: bit 0 picks the sky colour, bit 1 the ground colour, and
    // bits from 4 up the sun's column.
    const uint32_t h = n * 0x9E3779B1u;
    // The sky band grows to its full 8 rows as p goes from 0 to 1/3; at p = 0.2 it is nearest(4.8)
    // rows tall.
    if (p > 0.05) c.fill(X - 9, Y - 35, 18, nearest(8 * std::min(1.0, 3 * p)), (h & 1) ? 0xFFBDE6FA : 0xFFFDE8C8);
    if (p > 0.3) c.fill(X - 9, Y - 19, 18, 6, (h & 2) ? kGreen : 0xFFA8D8F0);
    // Draws one stroke per tenth of completeness, so p = 0.55 gives 5 strokes. Earlier strokes
    // keep their place as p grows, because stroke j depends only on j and h.
    const int strokes = trunc(10 * p);
    for (int j = 0; j < strokes; ++j) {
        // Stroke j mixes h shifted by j mod 24 with j times a second multiplier. Its low bits give
        // a column 0..13, bits 5 up a row 0..17, bit 12 a width of 2 or 3, and bits 9 up one of
        // the seven inks.
        const uint32_t v = (h >> (j % 24)) ^ (static_cast<uint32_t>(j) * 0x85EBCA77u);
        c.fill(X - 7 + static_cast<int>(v % 14), Y - 33 + static_cast<int>((v >> 5) % 18), 2 + ((v >> 12) & 1), 2,
               kInk[(v >> 9) % 7]);
    }
    if (p > 0.6) c.ellipse(X - 5 + static_cast<int>((h >> 4) % 10), Y - 31, 2, 2, kYellow);
}

void easel(Canvas& c, int X, int Y, double use, int n) {
    for (int j = 0; j < 2; ++j) {
        c.line(X - 8 + j, Y, X - 2 + j, Y - 38, kDarkWood);
        c.line(X + 8 - j, Y, X + 2 - j, Y - 38, kDarkWood);
    }
    c.fill(X, Y - 30, 2, 28, kWood);
    c.fill(X - 10, Y - 12, 20, 2, kDarkWood);
    c.fill(X - 10, Y - 36, 20, 24, kOutline);
    c.fill(X - 9, Y - 35, 18, 22, kCream);
    // While use is above 0.001, painting n + 1 is shown at completeness use, capped at 1.
    // Otherwise painting n is shown finished, or a blank canvas when n is 0 or less.
    if (use > 0.001) painting(c, X, Y, static_cast<uint32_t>(n) + 1u, std::min(use, 1.0));
    else if (n > 0) painting(c, X, Y, static_cast<uint32_t>(n), 1);
    // The palette, with three paint dabs, is drawn after the painting and so stays in front of it.
    c.ellipse(X + 8, Y - 10, 4, 2, kOutline);
    c.ellipse(X + 8, Y - 10, 3, 1, 0xFFD9A066);
    c.pset(X + 7, Y - 10, kRed);
    c.pset(X + 9, Y - 10, kBlue);
    c.pset(X + 10, Y - 11, kYellow);
}

void keyboard(Canvas& c, int X, int Y, double use, double w, double t) {
    for (int j = 0; j < 2; ++j) {
        c.line(X - 14 + j, Y, X + 8 + j, Y - 14, kOutline);
        c.line(X + 14 - j, Y, X - 8 - j, Y - 14, kOutline);
    }
    c.fill(X - 20, Y - 22, 40, 9, kOutline);
    c.fill(X - 19, Y - 21, 38, 7, kIron);
    // While use or wobble is active, one key lights. The light steps every 1/7 second through keys
    // 0..11 via num::wrap. Otherwise lit is -1, which matches no key.
    const int lit = (w > 0 || use > 0.01) ? num::wrap(trunc(7 * t), 12) : -1;
    for (int i = 0; i < 12; ++i) c.fill(X - 18 + 3 * i, Y - 19, 2, 5, i == lit ? kYellow : kCream);
    // Black keys cover the right column of white key i. They are skipped at i = 2, 6 and 9, where
    // i mod 7 is 2 or 6.
    for (int i = 0; i <= 10; ++i)
        if (i % 7 != 2 && i % 7 != 6) c.fill(X - 17 + 3 * i, Y - 19, 1, 3, kOutline);
    c.pset(X - 17, Y - 21, kRed);
    c.pset(X - 15, Y - 21, kGreen);
    c.hline(X + 6, X + 17, Y - 21, 0xFFA8A2B0);
}

void trumpet(Canvas& c, int X, int Y, int s, double use, double w) {
    // s is -1 or +1 from flip; it mirrors the trumpet and shifts it 7 pixels against its facing. A
    // positive wobble passes 1.0 as drawTrumpet's last argument.
    if (use > 0) return;  // the pet holds it
    c.ellipse(X, Y - 1, 9, 1, 0x3C2B1D33);
    drawTrumpet(c, X - 7 * s, Y - 5, s, 0, w > 0 ? 1.0 : 0.0);
}

void lavaLamp(Canvas& c, int X, int Y, double t) {
    c.fill(X - 3, Y - 4, 7, 4, kOutline);
    c.fill(X - 2, Y - 3, 5, 2, 0xFFD7D2DC);
    c.fill(X - 4, Y - 20, 9, 16, kOutline);
    c.fill(X - 3, Y - 19, 7, 15, 0xFF5A2A8A);
    // x and y radii of each of the three blobs.
    static constexpr int kR[][2] = {{1, 2}, {2, 2}, {1, 1}};
    for (int i = 0; i < 3; ++i) {
        const int bx = X - 1 + (i % 2);
        // Each blob rises and sinks over 11 rows on its own sine. With frequencies 0.35, 0.47 and
        // 0.59 and a phase of 2.1 * i, they drift apart; blob 0 repeats about every 18 seconds.
        const int by = Y - 6 - nearest(11 * (0.5 * std::sin((0.12 * i + 0.35) * t + 2.1 * i) + 0.5));
        c.ellipse(bx, by, kR[i][0], kR[i][1], 0xFFFF7AB0);
    }
    c.fill(X - 2, Y - 22, 5, 2, kOutline);
}

void globe(Canvas& c, int X, int Y, double w, double t) {
    c.fill(X - 5, Y - 3, 11, 3, kOutline);
    c.fill(X - 1, Y - 6, 3, 4, kDarkWood);
    c.ellipse(X, Y - 15, 8, 8, kOutline);
    c.ellipse(X, Y - 15, 7, 7, kBlue);
    for (int k = 0; k < 5; ++k) {
        // Five land patches, two rows apart, turn at 0.6 radians per second and jump 4 radians per
        // unit of wobble. sin(a) gives each patch's sideways offset, and a patch is drawn only
        // while cos(a) > -0.2.
        const double a = 1.3 * k + 0.6 * t + 4 * w;
        if (std::cos(a) > -0.2) c.fill(X + nearest(5 * std::sin(a)) - 1, Y - 19 + 2 * k, 3, 2, kGreen);
    }
    c.pset(X - 3, Y - 19, kCream);
    c.line(X - 9, Y - 9, X + 6, Y - 24, kBrass);
}

// A flame frame 0..2 from the time step and the candle's place, so candles
// side by side flicker apart.
int flameFrame(double t, int X) {
    // Mixes the 1/8-second time step with X, so candles at X and X + 1 hash different integers.
    // The frame can change at most eight times a second.
    uint32_t h = static_cast<uint32_t>(static_cast<int64_t>(trunc(8 * t)) + X) * 0x9E3779B1u;
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    // The low 24 bits divided by 2^24 give a value in [0, 1); times 3 and cut off, it is 0, 1 or
    // 2.
    return static_cast<int>(3.0 * ((h ^ (h >> 15)) & 0xFFFFFFu) / 16777216.0);
}

void candle(Canvas& c, int X, int Y, double t) {
    c.fill(X - 4, Y - 2, 8, 2, kOutline);
    c.fill(X - 3, Y - 2, 6, 1, kBrass);
    c.fill(X - 1, Y - 6, 2, 4, kBrass);
    c.fill(X - 3, Y - 7, 6, 2, kOutline);
    c.hline(X - 2, X + 1, Y - 7, kYellow);
    c.fill(X - 2, Y - 13, 4, 6, kOutline);
    c.fill(X - 1, Y - 13, 2, 6, 0xFFF7E3C4);
    c.pset(X, Y - 14, kIron);
    const int k = flameFrame(t, X);
    c.fill(X - 1, Y - 16, 2, 2, 0xFFF08A3C);
    c.pset(X, Y - 15, kYellow);
    // Frame 2 leans the flame tip one pixel right, frame 0 adds a faint pixel up and left, and
    // frame 1 keeps the plain flame.
    c.pset(k == 2 ? X + 1 : X, Y - 17, kYellow);
    if (k == 0) c.pset(X - 1, Y - 17, 0xA0F7D154);
}

void hourglass(Canvas& c, int X, int Y, double t) {
    c.fill(X - 4, Y - 2, 8, 2, kDarkWood);
    c.fill(X - 4, Y - 15, 8, 2, kDarkWood);
    c.vline(X - 4, Y - 13, Y - 3, kWood);
    c.vline(X + 3, Y - 13, Y - 3, kWood);
    // One full run of sand every 40 seconds, shifted by 0.13 for each pixel of X. The next line
    // folds a negative remainder back into [0, 1).
    const double f = num::fmodSafe(t / 40 + 0.13 * X, 1);
    // m counts rows 0..4; at f = 0.5, m is nearest-below 2.5, which is 2.
    const int m = trunc(5 * (f < 0 ? f + 1 : f));
    for (int i = 0; i < 5; ++i) {
        const int a = 2 - i / 2;
        // Top row i (counted down) is sand once i >= m, and bottom row i (counted up) once i <= m.
        // So as m grows, the top empties from its upper rows and the bottom fills upward; rows
        // narrow with a = 2 - i / 2.
        c.hline(X - a, X + a - 1, Y - 13 + i, i >= m ? 0xFFE8C870 : 0xFFD8F0FF);
        c.hline(X - a, X + a - 1, Y - 3 - i, i <= m ? 0xFFE8C870 : 0xFFD8F0FF);
    }
    // A grain shows for 60% of each 1/6 second and swaps between two columns at every step of
    // trunc(6 * t).
    if (num::fmodSafe(6 * t, 1) < 0.6) c.pset(X - 1 + num::wrap(trunc(6 * t), 2), Y - 8, 0xFFE8C870);
}

void petBowl(Canvas& c, int X, int Y, int n) {
    for (int r = 0; r < 5; ++r) {
        // The outline rows widen by (r + 1) / 2 on each side toward the bottom: 0, 1, 1, 2, 2.
        const int h = (r + 1) / 2;
        c.hline(X - 5 - h, X + 4 + h, Y - 5 + r, kOutline);
    }
    c.hline(X - 4, X + 3, Y - 4, 0xFF8CB4F0);
    c.hline(X - 5, X + 4, Y - 3, 0xFF5A8AD8);
    c.hline(X - 5, X + 4, Y - 2, 0xFF5A8AD8);
    c.hline(X - 4, X + 3, Y - 5, 0xFFC8DCF8);
    // The state gives at most 8 food pieces, one per column from X - 4. With more than three
    // pieces, k = 1, 4 and 7 sit a row higher; at six or more, a line heaps on top.
    const int p = std::clamp(n, 0, 8);
    for (int k = 0; k < p; ++k) {
        const int e = (n > 3 && k % 3 == 1) ? 1 : 0;
        c.pset(X - 4 + k, Y - 6 - e, k % 2 == 0 ? 0xFFB87C44 : 0xFF9A6434);
    }
    if (n >= 6) c.hline(X - 2, X + 1, Y - 8, 0xFF9A6434);
}

}  // namespace

void drawHobby(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const double use = val(look.phase), w = val(look.wobble), t = val(look.clock);
    // flip is used only by the trumpet.
    const int s = flip ? -1 : 1;
    if (id == "console") console(c, x, y, use, w, t);
    else if (id == "easel") easel(c, x, y, use, look.state);
    else if (id == "keyboard") keyboard(c, x, y, use, w, t);
    else if (id == "trumpet") trumpet(c, x, y, s, use, w);
    else if (id == "lavalamp") lavaLamp(c, x, y, t);
    else if (id == "globe") globe(c, x, y, w, t);
    else if (id == "candle") candle(c, x, y, t);
    else if (id == "hourglass") hourglass(c, x, y, t);
    else if (id == "pet_bowl") petBowl(c, x, y, look.state);
}

}  // namespace gfx
