// Small pictures around the pet's life: the egg, the ghost, the grave, the
// trumpet and the gender signs.
#include <cmath>

#include "gfx/pet.h"

namespace gfx {

namespace {

constexpr uint32_t O = kOutline;

// std::lround rounds halves away from zero.
int rnd(double v) { return static_cast<int>(std::lround(v)); }

// i is the row and j the column offset from the egg's middle; the first test that matches wins.
// Spots come first, then the shaded lower-right side; i 0, j 0 falls through to the cream base.
uint32_t eggColour(int i, int j) {
    auto sq = [](int a) { return a * a; };
    if (sq(j - 3) + sq(i - 5) <= 2) return 0xFF9A6AD0;
    if (sq(j + 2) + sq(i - 2) <= 3 || sq(j - 4) + sq(i + 3) <= 2 || sq(j + 4) + sq(i - 6) <= 1) return 0xFFF4A6B8;
    if (sq(j + 3) + sq(i + 5) <= 4) return 0xFFFFF7E8;
    if (0.6 * j + 0.8 * i > 5.5) return 0xFFD9A066;
    return 0xFFF7E3C4;
}

}  // namespace

void drawEgg(Canvas& c, int x, int y, double t, double hatch) {
    // A non-finite time is treated as 0 so the wobble stays bounded.
    if (!std::isfinite(t)) t = 0;
    c.ellipse(x, y, 7, 1, 0x462B1D33);
    double w = 0;
    // The egg wobbles only in the first 1.2 of each 3-unit period, and harder once hatch passes
    // 0.5.
    if (std::fmod(t, 3) < 1.2) w = std::sin(6 * t) * (hatch > 0.5 ? 1.6 : 0.9);
    for (int i = -11; i <= 11; ++i) {
        const int Y = y - 11 + i;
        // The shift shrinks toward the bottom: the top row moves by about w, and row i 10 does not
        // move.
        const int h = rnd((10 - i) * w / 20);
        const double r = 1 - i * i / 121.0;
        // The upper half uses radius 7.65 against 9 below, which gives the egg shape; rows ±11
        // shrink to one outline pixel.
        const int v = r > 0 ? static_cast<int>(std::floor(std::sqrt(r) * (i < 0 ? 7.65 : 9) + 0.5)) : 0;
        c.hline(x + h - v, x + h + v, Y, O);
        const double s = 1 - i * i / 100.0;
        // The fill radius is one smaller, so rows ±10 and ±11 get only outline.
        if (s <= 0) continue;
        const int n = static_cast<int>(std::floor(std::sqrt(s) * (i < 0 ? 6.8 : 8) + 0.5));
        for (int j = -n; j <= n; ++j) c.pset(x + h + j, Y, eggColour(i, j));
    }
    if (hatch > 0.2) {
        const int pts[6][2] = {{x - 5, y - 13}, {x - 3, y - 15}, {x - 1, y - 13},
                               {x + 1, y - 15}, {x + 3, y - 13}, {x + 5, y - 15}};
        // Crack zigzags use 2 segments past hatch 0.2 and all 5 past 0.6.
        const int segments = hatch > 0.6 ? 5 : 2;
        for (int s = 0; s < segments; ++s) c.line(pts[s][0], pts[s][1], pts[s + 1][0], pts[s + 1][1], O);
    }
}

void drawGhost(Canvas& c, int x, int y, double t) {
    if (!std::isfinite(t)) t = 0;
    // Bobs up to two pixels up and down.
    const int Y = y + rnd(2 * std::sin(2 * t));
    for (int i = -5; i <= 5; ++i) {
        // q is 0 for |i| ≤ 3 and 2 at ±5, so the two arcs part at the ends and form a halo.
        const int q = (i * i) / 12;
        c.pset(x + i, Y - 14 + q, 0xFFF7D154);
        c.pset(x + i, Y - 14 - q, 0xFFC99A2E);
    }
    // The high bytes below 0xFF make the body translucent.
    c.ellipse(x, Y - 2, 10, 10, 0x782B1D33);
    c.ellipse(x, Y - 2, 9, 9, 0xC8FFF7E8);
    c.fill(x - 9, Y - 2, 19, 9, 0xC8FFF7E8);
    // Each column of the hem ends at a height that waves with x and t.
    for (int i = -9; i <= 9; ++i) c.vline(x + i, Y + 7, Y + 8 + rnd(1.5 * std::sin(0.9 * i + 4 * t)), 0xC8FFF7E8);
    c.fill(x - 4, Y - 4, 2, 3, O);
    c.fill(x + 3, Y - 4, 2, 3, O);
    c.pset(x, Y + 1, O);
}

void drawGrave(Canvas& c, int x, int y) {
    c.ellipse(x, y - 18, 12, 9, O);
    // An outline dome plus a rectangle, then the same shape filled one pixel inset.
    c.fill(x - 12, y - 18, 25, 18, O);
    c.ellipse(x, y - 18, 11, 8, 0xFFA8A2B0);
    c.fill(x - 11, y - 18, 23, 17, 0xFFA8A2B0);
    // A shaded right strip, a light highlight top left, and a dark cross formed by a 3x13 upright
    // and a 9x3 bar.
    c.fill(x + 8, y - 20, 3, 19, 0xFF6B6474);
    c.fill(x - 8, y - 22, 3, 6, 0xFFD7D2DC);
    c.fill(x - 1, y - 21, 3, 13, 0xFF6B6474);
    c.fill(x - 4, y - 18, 9, 3, 0xFF6B6474);
    for (int X = x - 15; X <= x + 15; ++X) {
        c.pset(X, y - 1, X % 3 == 0 ? 0xFF3E8A48 : 0xFF6CBF5A);
        if (X % 2 == 0) c.pset(X, y - 2, 0xFF6CBF5A);
    }
}

void drawTrumpet(Canvas& c, int x, int y, int dir, int slope, double v) {
    // NaN becomes -1, which means dim brass and no valve pressed.
    if (std::isnan(v)) v = -1;
    dir = dir < 0 ? -1 : 1;
    const uint32_t brass = v > 0.5 ? 0xFFFFE27A : 0xFFF7D154;
    const uint32_t ochre = 0xFFC99A2E, white = 0xFFFFF7E8;
    auto X = [&](int k) { return x + k * dir; };
    // The product is widened before dividing and truncated toward zero; with slope 6, d(10) is -5,
    // so a positive slope raises the bell end.
    auto d = [&](int k) { return static_cast<int>(-(static_cast<long long>(k) * slope / 12)); };
    c.pset(X(0), y, O);
    c.pset(X(1), y + d(1), ochre);
    for (int k = 2; k <= 10; ++k) {
        c.pset(X(k), y + d(k) - 1, O);
        c.pset(X(k), y + d(k), (k == 5 || k == 9) ? white : brass);
        c.pset(X(k), y + d(k) + 1, O);
    }
    for (int k = 3; k <= 8; ++k) {
        c.pset(X(k), y + d(k) + 2, ochre);
        c.pset(X(k), y + d(k) + 3, O);
    }
    c.pset(X(3), y + d(3) + 2, O);
    c.pset(X(8), y + d(8) + 2, O);
    // int(7v) mod 3, taken on the truncated double so a huge value cannot overflow.
    const int pressed = v > 0 ? static_cast<int>(std::fmod(std::trunc(7 * std::min(v, 1e9)), 3.0)) : -1;
    for (int valve = 0; valve < 3; ++valve) {
        const int k = 4 + 2 * valve, p = valve == pressed ? 1 : 0;
        c.pset(X(k), y + d(k) - 2 + p, ochre);
        c.pset(X(k), y + d(k) - 3 + p, O);
    }
    c.pset(X(11), y + d(11) - 1, O);
    c.pset(X(11), y + d(11), brass);
    c.pset(X(11), y + d(11) + 1, O);
    // Columns 12-14 widen into the bell.
    for (int k = 12; k <= 13; ++k) {
        c.pset(X(k), y + d(k) - 2, O);
        c.vline(X(k), y + d(k) - 1, y + d(k) + 1, brass);
        c.pset(X(k), y + d(k) + 2, O);
    }
    c.pset(X(14), y + d(14) - 3, O);
    c.vline(X(14), y + d(14) - 2, y + d(14) + 2, ochre);
    c.pset(X(14), y + d(14) + 3, O);
    c.pset(X(12), y + d(12) - 1, white);
}

void drawGenderIcon(Canvas& c, int x, int y, int gender) {
    // Gender 1 draws a pink ring with a cross below; any other value draws a blue ring with an
    // arrow to the upper right.
    if (gender == 1) {
        const uint32_t p = 0xFFD8507C;
        c.hline(x + 2, x + 4, y, p);
        c.hline(x + 2, x + 4, y + 4, p);
        c.vline(x + 1, y + 1, y + 3, p);
        c.vline(x + 5, y + 1, y + 3, p);
        c.vline(x + 3, y + 5, y + 8, p);
        c.hline(x + 1, x + 5, y + 7, p);
        return;
    }
    const uint32_t b = 0xFF3A78C8;
    c.hline(x + 1, x + 3, y + 3, b);
    c.hline(x + 1, x + 3, y + 7, b);
    c.vline(x, y + 4, y + 6, b);
    c.vline(x + 4, y + 4, y + 6, b);
    c.pset(x + 5, y + 2, b);
    c.pset(x + 6, y + 1, b);
    c.hline(x + 4, x + 7, y, b);
    c.vline(x + 7, y, y + 3, b);
}

}  // namespace gfx
