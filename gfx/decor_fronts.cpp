// Front layers drawn over whatever stands inside a piece (the lift's doors
// and floor number, the shower's glass, the display cabinet's doors), and
// the point where a rider sits on the rocking horse.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/decor.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::mix;
using num::nearest;
using num::trunc;

constexpr uint32_t kIron = 0xFF6B6474;

// Digits 0-9 of the lift display, 5 rows of 3 cells each, top row first.
constexpr const char* kDig[10] = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111",
};

// One lift door leaf, 45 rows tall ending at y-1; seam is its inner edge in outline colour. The
// sheen columns appear only while the leaf is wider than 4, so a nearly open leaf stays plain.
void liftLeaf(Canvas& c, int left, int w, int y, int seam, int light, int dark) {
    c.fill(left, y - 45, w, 45, 0xFFB8C3CE);
    c.vline(seam, y - 45, y - 1, kOutline);
    if (w > 4) {
        c.vline(light, y - 43, y - 3, 0xFFDCE4EC);
        c.vline(dark, y - 43, y - 3, 0xFFA4B0BC);
    }
}

void showerWater(Canvas& c, int x, int y, double clock) {
    c.fill(x - 12, y - 59, 24, 54, 0x2EFFF7E8);
    // Eight drops; each drop's column, speed and start come from hashing its index through
    // num::mix, so a drop keeps the same path every frame and only its row moves with clock.
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t s = i * 0x9E3779B1u, n = s + 0x432B4666u;
        const int col = x - 10 + trunc(20 * mix(n));
        const double speed = 12 + 12 * mix(s), start = 54 * mix(n + 0x5C5581D4u);
        // The row wraps within the 54 glass rows; a faint trail pixel goes above each drop unless
        // it is on the top row.
        const int row = y - 59 + trunc(num::fmodSafe(speed * clock + start, 54));
        c.pset(col, row, 0xDCFFF7E8);
        if (row > y - 59) c.pset(col, row - 1, 0x64FFF7E8);
    }
}

// A run rising one pixel per column to the right.
void rise(Canvas& c, int x0, int y0, int x1, uint32_t colour) {
    for (int k = 0; x0 + k <= x1; ++k) c.pset(x0 + k, y0 - k, colour);
}

void showerSweep(Canvas& c, int x, int y, double clock) {
    // f runs from 0 to 1 once every 1/0.22 (about 4.5) clock units, offset by x so neighbouring
    // showers differ; the negated test also turns away a NaN f.
    const double f = num::fmodSafe(0.22 * clock + 0.013 * x, 1);
    if (!(f >= 0 && f < 0.2)) return;
    // Only the first fifth of each cycle draws: b runs from x-20 to x+33 as f/0.2 goes from 0 to
    // 1, and the two-pixel band leans left one column every three rows going down, clipped to the
    // glass from x-12 to x+11.
    const int b = x - 20 + trunc(f / 0.2 * 54);
    for (int g = 0; g <= 53; ++g)
        for (int px : {b - g / 3, b + 1 - g / 3})
            if (px >= x - 12 && px <= x + 11) c.pset(px, y - 59 + g, 0x3CFFF7E8);
}

void vitrineClosed(Canvas& c, int x, int y, double clock) {
    c.fill(x - 20, y - 62, 40, 54, 0x3CBDE6FA);
    c.fill(x - 1, y - 62, 2, 54, kOutline);
    c.vline(x, y - 61, y - 9, 0xFF8A5A34);
    for (int i = 0; i <= 53; ++i) {
        // The reflection streak runs from x-3 at the top (i = 0, 54/4 = 13) to x-16 at the bottom;
        // 5 of every 7 rows are lit, and a fainter streak 20 columns right lights 4 of every 9.
        const int col = x - 16 + (54 - i) / 4;
        if (i % 7 <= 4) c.pset(col, y - 62 + i, 0x78FFF7E8);
        if (i % 9 <= 3) c.pset(col + 20, y - 62 + i, 0x50FFF7E8);
    }
    twinkle(c, x - 13, y - 56, clock, x);
    c.pset(x - 3, y - 30, 0xFFF7D154);
    c.pset(x + 2, y - 30, 0xFFF7D154);
}

void vitrinePanel(Canvas& c, int left, int w, int y, bool out) {
    // A one-pixel frame around each panel; the glass is denser while the panels stand outside.
    c.frame(left - 1, y - 63, w + 2, 56, kOutline);
    c.fill(left, y - 62, w, 54, out ? 0xC8BDE6FA : 0x6EBDE6FA);
    if (w > 3) c.vline(left + 1, y - 58, y - 14, 0xA0FFF7E8);
}

}  // namespace

void drawLiftDoors(Canvas& c, int x, int y, double open) {
    // Above 1 draws nothing, below 0 counts as shut with full 12-column leaves; otherwise open =
    // 0.5 gives 6-column leaves, the left on x-12..x-7 and the right on x+6..x+11.
    if (open > 1) return;
    const int w = open < 0 ? 12 : nearest((1 - open) * 12);
    if (w < 1) return;
    // The leaves shrink toward the door posts, so the gap opens from the middle.
    liftLeaf(c, x - 12, w, y, x - 13 + w, x - 10, x - 9);
    liftLeaf(c, x + 12 - w, w, y, x + 12 - w, x + 9, x + 8);
}

void drawLiftNumber(Canvas& c, int cx, int y, int n, uint32_t colour, int scale) {
    // Digits are collected lowest first, at most 15 of them, then drawn from the highest.
    char digits[16];
    int L = 0;
    // Work on the magnitude in 64 bits so the lowest int still has one.
    long long m = std::llabs(static_cast<long long>(n));
    do {
        digits[L++] = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m > 0 && L < 15);
    // Each digit is 3 cells plus a 1-cell gap, minus the trailing gap: n = 12 at scale 2 gives W =
    // 4*2*2 - 2 = 14, so left = cx - 7.
    const int W = 4 * scale * L - scale;
    int left;
    if (n >= 0) {
        left = cx - W / 2;
    } else {
        // A negative number is centred together with its 2-cell minus bar and gap; the bar sits on
        // the middle row (row 2) and the digits start 3 cells after its start.
        const int x0 = cx - (W + 3 * scale) / 2;
        c.fill(x0, y + 2 * scale, 2 * scale, scale, colour);
        left = x0 + 3 * scale;
    }
    for (int d = L - 1; d >= 0; --d, left += 4 * scale) {
        const char* cells = kDig[digits[d] - '0'];
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 3; ++k)
                if (cells[r * 3 + k] == '1') c.fill(left + k * scale, y + r * scale, scale, scale, colour);
    }
}

void showerFront(Canvas& c, int x, int y, bool flip, const RoomLook& look) {
    // clock == clock is false only for NaN, which falls back to 0.
    const double clock = look.clock == look.clock ? num::tame(look.clock) : 0.0;
    c.fill(x - 12, y - 59, 24, 54, 0x42BFE8FA);
    // The water only shows while wobble is above 0; the frame and handle are drawn last so they
    // sit over glass, glints and sweep.
    if (look.wobble > 0) showerWater(c, x, y, clock);
    rise(c, x - 9, y - 41, x - 2, 0x96FFF7E8);
    rise(c, x - 6, y - 37, x - 1, 0x5AFFF7E8);
    rise(c, x + 1, y - 13, x + 7, 0x46FFF7E8);
    showerSweep(c, x, y, clock);
    c.vline(x - 13, y - 60, y - 5, kIron);
    c.vline(x + 12, y - 60, y - 5, kIron);
    c.hline(x - 13, x + 12, y - 60, kIron);
    c.hline(x - 12, x + 11, y - 59, 0x96FFF7E8);
    c.vline(x - 12, y - 59, y - 6, 0x6EFFF7E8);
    c.vline(flip ? x + 2 : x - 2, y - 58, y - 6, 0x6E6B6474);
    const int hx = flip ? x + 4 : x - 4;
    c.fill(hx, y - 34, 1, 7, kIron);
    c.pset(hx, y - 33, 0xFFFFF7E8);
}

void vitrineFront(Canvas& c, int x, int y, const RoomLook& look) {
    // NaN progress counts as 0 and anything above 1 as 1; up to 0.02 the closed doors are drawn
    // instead.
    const double v = look.progress == look.progress ? std::min(look.progress, 1.0) : 0.0;
    if (v <= 0.02) return vitrineClosed(c, x, y, look.clock == look.clock ? num::tame(look.clock) : 0.0);
    const bool out = v > 0.5;
    // Up to half open the panels narrow toward the posts, (1 - 2v) * 20, so v = 0.25 gives 10;
    // past half they reappear outside the cabinet at x-23-w and x+23 and widen, (v - 0.5) * 16, so
    // v = 1 gives 8. Neither goes below 2.
    const int w = std::max(2, out ? nearest((v - 0.5) * 16) : nearest((1 - 2 * v) * 20));
    vitrinePanel(c, out ? x - 23 - w : x - 20, w, y, out);
    vitrinePanel(c, out ? x + 23 : x + 20 - w, w, y, out);
}

void rockingHorseSeat(int x, int y, bool flip, double angle, double* sx, double* sy) {
    const double a = angle == angle ? num::tame(angle) : 0.0;
    const double d = flip ? 3 : -3;
    // The seat slides 20a sideways and the offset (d, 5) from (x, y-21) is turned by a; at a = 0
    // the seat is (x+d, y-16). A null output pointer is skipped.
    if (sx) *sx = x + 20 * a + d * std::cos(a) - 5 * std::sin(a);
    if (sy) *sy = y - 21 + d * std::sin(a) + 5 * std::cos(a);
}

}  // namespace gfx
