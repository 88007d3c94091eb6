// The porch and the street side of the house: the houses across the road with
// their lit windows, the porch front, the shop street with its traders, the
// parents' porch, the balcony and the pony stable.
#include "app/room/room_street.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/app.h"
#include "app/records.h"
#include "app/room/room_animals.h"
#include "app/room/room_floor.h"
#include "app/room/room_frame.h"
#include "app/room/room_porch.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/merchant.h"
#include "core/weather.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sky.h"
#include "gfx/sprites.h"

namespace app {

namespace {

using ui::kInk;
constexpr uint32_t kCream = 0xfffff7e8;

// The visible range of the frame: leftmost x and one past the rightmost.
int gL = 0;
int gR = 320;

// Every public draw function calls this first, because the helpers below read gL and gR; a stale
// range clips or leaves gaps. For example, ox 10, sideL 5, w 320 and sideR 5 give gL −15 and gR
// 315.
void setRange(const gfx::Canvas& c) {
    gL = -(c.ox + c.sideL);
    gR = c.w + c.sideR - c.ox;
}

// Unlike %, never negative for a positive p: mod(−3, 5) is 2, and floorDiv(−3, 5) is −1, where
// −3/5 would give 0.
int mod(int a, int p) { return ((a % p) + p) % p; }
int floorDiv(int a, int p) { return (a - mod(a, p)) / p; }

// Calls f(x) for every x = a (mod p) across the visible range.
template <class F>
void motif(int a, int p, F f) {
    // Starts at the first such x at or right of gL, so patterns stay fixed to room x whatever the
    // range. With gL −15, a 0 and p 24, it starts at 0.
    for (int x = gL + mod(a - gL, p); x < gR; x += p) f(x);
}

// Both span the whole visible width; hline's end is inclusive, hence gR − 1.
void band(gfx::Canvas& c, int y, int h, uint32_t colour) { c.fill(gL, y, gR - gL, h, colour); }
void across(gfx::Canvas& c, int y, uint32_t colour) { c.hline(gL, gR - 1, y, colour); }

// An outline rectangle filled one pixel in.
void boxed(gfx::Canvas& c, int x, int y, int w, int h, uint32_t fill) {
    c.fill(x, y, w, h, kInk);
    c.fill(x + 1, y + 1, w - 2, h - 2, fill);
}

// For example, daySec 45000 gives 12.5.
double hourOf(const gfx::SkyLook& look) { return look.daySec / 3600.0; }

// One window's own rhythm: lit or dark for a period of its own.
struct WindowClock {
    // Which period the window is in, counted from day second 0 plus its phase.
    uint32_t epoch;
    // A value in [0, 1) in steps of 0.001, fixed for the whole epoch; the window is lit when it is
    // below the hour's share.
    double r;
};
// The period is basePeriod plus a hash of the serial modulo spread, so it lies in [basePeriod,
// basePeriod + spread); for the porch houses that is 240 to 719 s.
WindowClock windowClock(int serial, int daySec, uint32_t basePeriod, uint32_t spread, int phaseMul) {
    const uint32_t v = static_cast<uint32_t>(serial);
    const uint32_t P = basePeriod + ((v * 0x9e3779b1u) >> 20) % spread;
    // phaseMul·serial staggers the windows' switch times. The epoch is e floor-divided by P, which
    // also holds when e is negative.
    const int64_t e = (static_cast<int64_t>(phaseMul) * serial + daySec);
    const uint32_t epoch = static_cast<uint32_t>((e - ((e % P) + P) % P) / P);
    // r is drawn anew each epoch, so a window can switch only when its own period ends.
    const double r = (((epoch * 0x85ebca77u + v * 0xc2b2ae3du) >> 8) % 1000) / 1000.0;
    return {epoch, r};
}

double nightShare(double h, double early, double late, double evening) {
    // early covers hours between 5 and 12 (both exclusive) and hours before 0.5. late covers 0.5
    // through 5, and evening covers 12 on. Hour 22 gives evening; hour 3 gives late.
    if ((h > 5 && h < 12) || h < 0.5) return early;
    if (h <= 5) return late;
    return evening;
}

void road(gfx::Canvas& c, uint32_t verge, uint32_t tarmac, uint32_t pavement, int jointStep, uint32_t joint) {
    // Rows from y 72: a 3 px verge, a 4 px kerb, tarmac from 79 to 96 with dark edges and 12 px
    // dashes every 24 at y 88, then pavement from 97 to 103 with a joint every jointStep.
    band(c, 72, 3, verge);
    band(c, 75, 4, 0xffb8b0a8);
    band(c, 79, 18, tarmac);
    motif(0, 24, [&](int x) { c.hline(x, x + 11, 88, 0xfff7e3c4); });
    across(c, 79, 0xff44474e);
    across(c, 96, 0xff44474e);
    band(c, 97, 7, pavement);
    motif(0, jointStep, [&](int x) { c.vline(x, 97, 103, joint); });
}

// ---- the porch view ----

constexpr uint32_t kPorchWalls[5] = {0xffe8c8a8, 0xffc8d8e8, 0xffe8e0b0, 0xffd8b8c8, 0xffc8e0c0};
// Indexed by mod(k, 5), so the five colour pairs repeat every five houses, also for negative k.
constexpr uint32_t kPorchRoofs[5] = {0xffb05040, 0xff6a5a70, 0xff8a6a4a, 0xffa04848, 0xff5a6a80};

void porchWindow(gfx::Canvas& c, int u, int y, int v, const gfx::SkyLook& look, bool night, double t) {
    // An 8×8 ink frame around a 6×6 pane.
    c.fill(u - 1, y - 1, 8, 8, kInk);
    const WindowClock w = windowClock(v, look.daySec, 240, 480, 97);
    if (!porchWindowLit(v, look.daySec, hourOf(look), night, look.weather)) {
        // A dark window is night blue, or by day a sky pane with a one-pixel glint.
        c.fill(u, y, 6, 6, night ? 0xff3a4a6a : 0xff9ec8e8);
        if (!night) c.pset(u + 1, y + 1, kCream);
        return;
    }
    uint32_t pane = 0xfff8e08a;
    // Lit windows whose serial is a multiple of 5 switch between two blues every 1/6 s.
    if (mod(v, 5) == 0) {
        const double f = 3 * t + v;
        pane = f - std::floor(f) < 0.5 ? 0xffa8c8f8 : 0xff8ab0e8;
    }
    c.fill(u, y, 6, 6, pane);
    c.vline(u, y, y + 5, 0xffe0a858);
    c.vline(u + 5, y, y + 5, 0xffe0a858);
    // A figure shows in one of every four epochs, per serial. d truncates 1.2·sin to −1..1, so the
    // figure sways between x offsets 1 and 3.
    if ((static_cast<uint32_t>(v) + w.epoch) % 4 == 0) {
        const int d = static_cast<int>(1.2 * std::sin(0.4 * t + v)) + 2;
        c.fill(u + d, y + 1, 2, 2, 0xff5a4a3a);
        c.fill(u + d - 1, y + 3, 4, 3, 0xff5a4a3a);
    }
}

void porchHouse(gfx::Canvas& c, int k, const gfx::SkyLook& look, bool night, double t) {
    // House k stands at 58k; even houses top out at y 44, odd ones at 48.
    const int X = 58 * k;
    const int T = mod(k, 2) == 0 ? 44 : 48;
    boxed(c, X - 10, T, 48, 74 - T, kPorchWalls[mod(k, 5)]);
    // 27 roof rows, each one pixel narrower on each side and rising every second row; the first
    // row, the eave line, is ink.
    for (int j = 0; j <= 26; ++j) c.hline(X - 12 + j, X + 39 - j, T - j / 2, j == 0 ? kInk : kPorchRoofs[mod(k, 5)]);
    c.fill(X + 10, 62, 8, 12, 0xff63392a);
    c.pset(X + 16, 68, 0xfff7d154);
    // n counts every slot, skipped ones too, so each window keeps the serial 31k + 11 + 7n (for k
    // 0 the first is 11).
    int n = 0;
    for (int y = T + 5; y <= 65; y += 11) {
        for (int u : {X - 4, X + 10, X + 24}) {
            const int v = 31 * k + 11 + 7 * n++;
            // The middle column below y 56 is where the door goes.
            if (y > 56 && u == X + 10) continue;
            porchWindow(c, u, y, v, look, night, t);
        }
    }
}

}  // namespace

bool porchNight(const gfx::SkyLook& look) {
    // Night ends 0.3 h before sunrise and begins 0.3 h after sunset. For example, rise 6 and set
    // 20 give night before 5.7 and after 20.3.
    double rise = 6, set = 20;
    core::sunTimes(look.dayOfYear, &rise, &set);
    const double h = hourOf(look);
    return h < rise - 0.3 || h > set + 0.3;
}

bool porchWindowLit(int v, int daySec, double h, bool night, int weather) {
    // L is the share of windows lit. At night it depends on the hour; by day it is 0.12 when
    // weather is not 0, and none when it is 0.
    const double L = night ? nightShare(h, 0.35, 0.12, 0.65) : (weather != 0 ? 0.12 : 0.0);
    // Uses the same parameters as porchWindow's own windowClock, so the lit test and the figure's
    // epoch agree.
    return windowClock(v, daySec, 240, 480, 97).r < L;
}

void drawPorchView(gfx::Canvas& c, const gfx::SkyLook& look, double t) {
    setRange(c);
    gfx::drawSky(c, gL, 14, gR - gL, 60, look, t);
    const bool night = porchNight(look);
    // The k range adds a margin on both sides, so every house touching the range, from X − 12 to X
    // + 39, is drawn. Integer division truncates, so gL 0 starts at k −1 and gR 320 ends at k 5.
    for (int k = (97 - gL) / -58; k < (gR + 67) / 58; ++k) porchHouse(c, k, look, night, t);
    road(c, 0xff3e8a48, 0xff5a5e66, 0xffc8c0b8, 16, 0xffa8a098);
}

void drawPorchFront(gfx::Canvas& c) {
    setRange(c);
    // A fence band from 104 to 117 with a picket every 10, then its top rail.
    band(c, 104, 14, 0xff8cc870);
    motif(4, 10, [&](int x) {
        c.fill(x, 104, 3, 14, kInk);
        c.fill(x + 1, 105, 1, 13, kCream);
    });
    band(c, 103, 3, kInk);
    across(c, 104, kCream);
    band(c, 118, 35, 0xffb88a5a);
    // The deck runs from 118 to 152, with a board edge every 5 rows and seams every 46 px, offset
    // by 23 on alternate boards.
    for (int y = 122; y <= 152; y += 5) across(c, y, 0xff9a7048);
    for (int y = 118; y <= 148; y += 5)
        motif(7 + 23 * ((y / 5) % 2), 46, [&](int x) { c.vline(x, y, y + 4, 0xff9a7048); });
    across(c, 118, 0xff63392a);
    // The house wall left of x 14 with its door and knob, then the awning along the top; the post
    // at 314 closes the right side.
    c.fill(gL, 14, 14 - gL, 139, 0xffe8d8c0);
    c.vline(14, 14, 152, kInk);
    boxed(c, 1, 74, 11, 44, 0xff8a5a3a);
    c.pset(9, 96, 0xfff7d154);
    band(c, 14, 5, kInk);
    band(c, 14, 4, 0xffa04040);
    motif(0, 6, [&](int x) { c.vline(x, 14, 17, 0xff803030); });
    c.fill(314, 18, 4, 100, kInk);
    c.fill(315, 18, 2, 100, 0xffe8d8c0);
}

// ---- the street ----

namespace {

constexpr uint32_t kFronts[4] = {0xffd8b898, 0xffb8c8d8, 0xffe0d0a0, 0xffc8b0c8};
constexpr uint32_t kGoods[5] = {0xffd8433c, 0xfff7d154, 0xff6cbf5a, 0xffffd3dc, 0xfff7e3c4};

void streetFront(gfx::Canvas& c, int k) {
    // Fronts are 72 wide and start at 72k − 8; their tops, by k mod 4, are 24, 29, 34 and 27.
    const int X = 72 * k - 8;
    const int T = 24 + (5 * mod(k, 4)) % 12;
    c.fill(X, T, 72, 118 - T, kInk);
    c.fill(X + 1, T + 1, 70, 117 - T, kFronts[mod(k, 4)]);
    c.fill(X, T, 72, 3, 0xff8a7a70);
    for (int y = T + 10; y <= 95; y += 20) {
        for (int u : {X + 10, X + 30, X + 50}) {
            // The middle window of the lowest row gives way to the door at X + 30.
            if (u == X + 30 && y > 85) continue;
            c.fill(u - 1, y - 1, 12, 12, kInk);
            c.fill(u, y, 10, 10, 0xff9ec8e8);
            c.pset(u + 2, y + 2, kCream);
            c.hline(u - 2, u + 11, y + 11, 0xff8a7a70);
        }
    }
    c.fill(X + 30, 100, 12, 18, 0xff63392a);
}

void shop(gfx::Canvas& c) {
    // Fixed at x 88..231, whatever the range.
    boxed(c, 92, 30, 136, 88, 0xff5ab0a8);
    for (int y = 36; y <= 114; y += 6) c.hline(93, 226, y, 0xff4e9c94);
    boxed(c, 132, 34, 56, 16, 0xffe8c070);
    c.ellipse(148, 42, 5, 5, kInk);
    c.ellipse(148, 42, 4, 4, 0xfff7d154);
    c.vline(148, 40, 44, 0xffc89020);
    boxed(c, 164, 37, 14, 10, 0xff9a5d3a);
    c.hline(165, 176, 41, 0xff63392a);
    for (int x = 88; x <= 231; ++x) {
        // Stripes 8 px wide alternate red and cream from x 92. Columns 1 to 6 of each stripe reach
        // y 63, one lower than its edges, so the hem is scalloped.
        const int s = mod(x - 92, 8);
        c.vline(x, 54, s >= 1 && s <= 6 ? 63 : 62, ((x - 92) & 8) == 0 ? 0xffd04a40 : kCream);
    }
    c.hline(88, 231, 54, kInk);
    for (int u : {98, 196}) {
        boxed(c, u - 1, 69, 28, 40, 0xff34485a);
        c.fill(u, 70, 26, 38, 0xff34485a);
        for (int y : {80, 90, 100}) {
            c.hline(u, u + 25, y, 0xff9a7048);
            // Each shelf's five goods take their colours from kGoods by a fixed formula of window,
            // shelf and slot.
            for (int j = 0; j < 5; ++j) c.fill(u + 3 + 5 * j, y - 4, 3, 4, kGoods[(3 * u + 9 + y + 15 * j) % 5]);
        }
        c.pset(u + 2, 72, kCream);
        c.pset(u + 3, 73, kCream);
    }
    boxed(c, 140, 64, 40, 54, 0xff2a2438);
}

void lamp(gfx::Canvas& c, int x) {
    // A post reaching down to y 117 under a lit head.
    c.fill(x - 1, 48, 3, 70, kInk);
    boxed(c, x - 4, 42, 9, 7, 0xfff8e08a);
}

}  // namespace

void drawStreet(gfx::Canvas& c, const gfx::SkyLook& look, double t) {
    setRange(c);
    gfx::drawSky(c, gL, 14, gR - gL, 104, look, t);
    // Starts one front left of the one that holds gL + 8, stops once a front would start at gR,
    // and skips any that ends at or before gL. With gL −20 it starts at k −2, which is skipped,
    // then draws k −1 at −80..−9.
    for (int k = floorDiv(gL + 8, 72) - 1; 72 * k - 8 < gR; ++k)
        if (72 * k - 8 + 72 > gL) streetFront(c, k);
    shop(c);
    lamp(c, 40);
    lamp(c, 280);
    band(c, 118, 35, 0xffc8c0b8);
    // Pavement from 118 to 152 in 7 px slabs, with seams every 16 staggered by 8 on alternate
    // rows.
    for (int y = 124; y <= 152; y += 7) across(c, y, 0xffa8a098);
    for (int y = 118; y <= 146; y += 7)
        motif(8 * (((y - 118) / 7) % 2), 16, [&](int x) { c.vline(x, y, y + 6, 0xffa8a098); });
    across(c, 118, 0xff6a6460);
}

// ---- the parents' porch ----

namespace {

constexpr uint32_t kParentWalls[5] = {0xffa85a44, 0xffd8c8a8, 0xff8e9aa8, 0xffc8b894, 0xff9a6a54};
constexpr uint32_t kParentRoofs[5] = {0xff4a4e5a, 0xff5a5048, 0xff3e4450, 0xff6a5040, 0xff4a4e5a};

void parentsWindow(gfx::Canvas& c, int C, int y, int q, const gfx::SkyLook& look, bool night) {
    // A white frame holding two panes.
    c.fill(C - 1, y - 1, 16, 10, kInk);
    c.fill(C, y, 14, 8, kCream);
    uint32_t pane = 0xff9ec8e8;
    if (night) {
        // Lit at night when r is below the hour's share; the periods (300 to 899 s) are longer and
        // the shares smaller than for the porch houses.
        const WindowClock w = windowClock(q, look.daySec, 300, 600, 89);
        pane = w.r < nightShare(hourOf(look), 0.3, 0.08, 0.6) ? 0xfff4d88a : 0xff3a4a6a;
    }
    c.fill(C + 1, y + 1, 5, 6, pane);
    c.fill(C + 8, y + 1, 5, 6, pane);
    if (!night) c.pset(C + 2, y + 2, kCream);
    c.hline(C - 1, C + 14, y + 9, 0xffe8e0d0);
}

void parentsHouse(gfx::Canvas& c, int k, const gfx::SkyLook& look, bool night) {
    const int X = 76 * k;
    // House k stands at 76k with its tree at X + 70, the tree's green alternating by parity.
    const bool even = mod(k, 2) == 0;
    c.fill(X + 69, 58, 3, 16, 0xff5a3e2a);
    c.ellipse(X + 70, 54, 8, 9, kInk);
    c.ellipse(X + 70, 54, 7, 8, even ? 0xff5e9a4e : 0xff4e8a44);
    c.ellipse(X + 68, 51, 3, 3, 0xff78b060);
    // f lifts the house by 0, 3 or 6 according to k mod 3. g is the wall top, and m lies halfway
    // from g to the ground at 74; m holds the floor line and the second window row.
    const int f = 3 * mod(k, 3), g = f + 30;
    const int m = g + (74 - g) / 2;
    boxed(c, X + 4, g, 56, 74 - g, kParentWalls[mod(k, 5)]);
    // Siding lines appear only on colour variants 0 and 4.
    if (mod(k, 5) == 0 || mod(k, 5) == 4)
        for (int y = g + 4; y <= 73; y += 4) c.hline(X + 5, X + 58, y, 0x282b1d33);
    c.hline(X + 5, X + 58, m, 0x5a2b1d33);
    // Nine roof rows, each one narrower on each side and one higher than the last.
    for (int j = 0; j <= 8; ++j) c.hline(X + j + 1, X + 62 - j, g - j, j == 0 ? kInk : kParentRoofs[mod(k, 5)]);
    boxed(c, X + 46, f + 18, 5, 8, 0xff8a4a3a);
    // Only even houses get the dormer.
    if (even) {
        boxed(c, X + 14, f + 23, 10, 7, 0xffe8e0d0);
        c.fill(X + 17, f + 25, 4, 3, night ? 0xff3a4a6a : 0xff9ec8e8);
    }
    const int rows[2] = {f + 36, m + 4};
    for (int row = 0; row < 2; ++row)
        for (int win = 0; win < 2; ++win)
            parentsWindow(c, X + 10 + 30 * win, rows[row], 37 * k + 16 + 11 * (2 * row + win), look, night);
    boxed(c, X + 27, 60, 10, 14, even ? 0xff5a2a2a : 0xff2e4a3a);
    c.fill(X + 29, 58, 6, 2, 0xfff4d88a);
    c.pset(X + 34, 68, 0xfff7d154);
    c.hline(X + 26, X + 37, 73, 0xffb8b0a8);
}

void parentsFront(gfx::Canvas& c) {
    band(c, 104, 14, 0xffe4dccc);
    // Balusters every 8 px, each with a wider middle and a shadow side.
    motif(2, 8, [&](int x) {
        c.fill(x, 106, 4, 12, 0xfff4f0e8);
        c.fill(x - 1, 110, 6, 3, 0xfff4f0e8);
        c.vline(x + 3, 106, 117, 0xffc8c0b0);
    });
    band(c, 102, 4, kInk);
    band(c, 103, 2, 0xfff4f0e8);
    band(c, 118, 35, 0xffc8c0b0);
    for (int y = 118; y <= 150; y += 8) {
        across(c, y, 0xffa8a090);
        // Slabs are 8 rows high. Bit 8 of y alternates as y steps by 8 (118 gives 0, 126 gives
        // 12), which staggers the seams.
        motif((y & 8) != 0 ? 12 : 0, 24, [&](int x) { c.vline(x, y, y + 7, 0xffa8a090); });
    }
    across(c, 118, kInk);
}

void parentsHome(gfx::Canvas& c, bool night) {
    // The parents' brick wall runs from x 290 to the range's right end.
    c.fill(290, 14, gR - 290, 139, 0xffa85a44);
    for (int y = 17; y <= 149; y += 4) {
        c.hline(290, gR - 1, y, 0xff8a4636);
        // Joints every 8 px, shifted by 4 on alternate courses by bit 4 of y; min keeps them
        // within the wall's last row, 152.
        for (int x = 290 + (y & 4); x < gR; x += 8) c.vline(x, y + 1, std::min(y + 3, 152), 0xff8a4636);
    }
    c.vline(290, 14, 152, kInk);
    boxed(c, 296, 72, 18, 46, 0xff2e4a3a);
    c.frame(299, 76, 12, 16, 0xff22382c);
    c.frame(299, 96, 12, 18, 0xff22382c);
    c.fill(303, 84, 4, 3, 0xffd8b048);
    c.pset(309, 98, 0xffd8b048);
    boxed(c, 300, 66, 10, 5, kCream);
    c.hline(303, 306, 68, kInk);
    // The porch light, brighter at night.
    boxed(c, 287, 68, 5, 8, night ? 0xffffe08a : 0xfff4e8c0);
    boxed(c, 276, 112, 10, 8, 0xff8a6a5a);
    c.ellipse(281, 106, 6, 6, kInk);
    c.ellipse(281, 106, 5, 5, 0xff3e7a3e);
    c.pset(279, 104, 0xff6aa05a);
    c.fill(294, 119, 22, 3, 0xff6a4a34);
}

}  // namespace

void drawParentsPorch(gfx::Canvas& c, const gfx::SkyLook& look, double t) {
    setRange(c);
    gfx::drawSky(c, gL, 14, gR - gL, 60, look, t);
    const bool night = porchNight(look);
    for (int k = (115 - gL) / -76; k < (gR + 85) / 76; ++k) parentsHouse(c, k, look, night);
    road(c, 0xff6a8a5a, 0xff55585f, 0xffd0c8bc, 12, 0xffb0a89c);
    parentsFront(c);
    parentsHome(c, night);
    // The eaves go last, over the top of everything below them.
    band(c, 14, 5, kInk);
    band(c, 14, 4, 0xff4a4e5a);
    motif(0, 5, [&](int x) { c.vline(x, 14, 17, 0xff3a3e48); });
}

// ---- balcony and stable ----

void drawBalcony(gfx::Canvas& c, const gfx::SkyLook& look, double t) {
    setRange(c);
    gfx::drawSky(c, gL, 14, gR - gL, 104, look, t);
    for (int x = gL; x < gR; ++x) {
        // Hills from two sines, up to 9 px either way around y 108.
        const int h = static_cast<int>(std::lround(4 * std::sin(0.09 * x) + 5 * std::sin(0.031 * x)));
        c.vline(x, 108 - h, 117, 0xff7db070);
        // Every 70 px a 26 px roof peaks at e 13, lifted by q mod 3 and coloured by q's parity;
        // the roofs stop at the hill line.
        const int e = mod(x, 70), q = floorDiv(x, 70);
        if (e <= 25)
            c.vline(x, 100 - 3 * mod(q, 3) + std::abs(e - 13), 107 - h, mod(q, 2) == 1 ? 0xffb05a48 : 0xff8a6a80);
    }
    // The wall left of x 40 with its door glass; railings stand every 9 px, only right of 41,
    // under a handrail that starts at max(gL, 41).
    c.fill(gL, 14, 40 - gL, 104, 0xffeed9b6);
    motif(3, 14, [&](int x) {
        if (x <= 39) c.vline(x, 14, 117, 0xffddc096);
    });
    c.vline(40, 14, 117, 0xff8a6440);
    c.fill(8, 44, 26, 74, 0xff6a4a30);
    c.fill(10, 46, 22, 72, 0xffa8d0e8);
    c.hline(12, 18, 50, 0xaafff7e8);
    floorBoards(c, 0xffb8865a, 0xff8e6440, 0xffcc9c6c, 0xffa0744c);
    motif(8, 9, [&](int x) {
        if (x > 41) c.fill(x, 101, 2, 17, 0xff6a4a30);
    });
    const int from = std::max(gL, 41);
    c.fill(from, 99, gR - from, 3, 0xff7a5634);
    c.hline(from, gR - 1, 99, 0xffa0744c);
}

void drawPonyStable(gfx::Canvas& c, const gfx::SkyLook& look, double t) {
    setRange(c);
    band(c, 14, 104, 0xffb8845a);
    motif(0, 14, [&](int x) {
        c.vline(x, 14, 117, 0xff8e5e3c);
        c.vline(x + 1, 14, 117, 0xffc8966a);
        // A knot on each plank, its y spread over 36..95 by 7x mod 60.
        c.pset(x + 6, 36 + mod(7 * x, 60), 0xff8e5e3c);
    });
    band(c, 14, 6, 0xff6e4628);
    across(c, 20, kInk);
    // Beams every 96 px from x 52.
    motif(52, 96, [&](int x) {
        c.fill(x, 20, 6, 98, 0xff6e4628);
        c.vline(x, 20, 117, kInk);
        c.vline(x + 5, 20, 117, kInk);
    });
    band(c, 92, 26, 0xff9a6a44);
    across(c, 91, kInk);
    across(c, 93, 0xffc8966a);
    motif(7, 14, [&](int x) { c.vline(x, 94, 117, 0xff7a5030); });
    c.fill(174, 34, 44, 28, kInk);
    // The window shows the live sky and drawPrecip's weather behind a cross of bars.
    gfx::drawSky(c, 176, 36, 40, 24, look, t);
    gfx::drawPrecip(c, 176, 36, 40, 24, look, t);
    c.vline(196, 36, 59, 0xff6e4628);
    c.hline(176, 215, 48, 0xff6e4628);
    // Nine hay strokes in two yellows, their tops stepping by i & 3.
    for (int i = 0; i <= 8; ++i)
        c.line(86 + 4 * i - 2, 42 - (i & 3), 86 + 4 * i + i % 3 - 1, 58, i % 2 == 1 ? 0xffe8c860 : 0xffd0a840);
    c.hline(81, 119, 50, kInk);
    c.hline(83, 117, 60, kInk);
    for (int i = 0; i <= 6; ++i) c.line(83 + 6 * i - 2, 50, 83 + 6 * i - (i > 3 ? 1 : 0), 60, 0xff4a3a30);
    // The doorway at x 12..41: sky, then grass, then a red lower door with an X brace.
    c.fill(12, 54, 30, 64, kInk);
    c.fill(14, 56, 26, 30, 0xff9ed8f0);
    c.fill(14, 76, 26, 10, 0xff9bd48a);
    c.fill(14, 86, 26, 32, 0xff8e2a22);
    c.hline(14, 39, 86, kInk);
    c.line(15, 88, 38, 116, 0xffe8d8c0);
    c.line(38, 88, 15, 116, 0xffe8d8c0);
    band(c, 118, 35, 0xffc8a45c);
    across(c, 118, 0xff8a6a3c);
    for (int y = 121; y <= 149; y += 4)
        motif(mod(5 * y, 13), 13, [&](int x) {
            c.hline(x, x + 3, y, 0xffe8d07c);
            c.pset(x + 4, y - 1, 0xfff0e098);
            c.pset(x + 7, y + 1, 0xffa8843c);
        });
}

// ---- the traders ----

void drawTurtleStand(gfx::Canvas& c, double t, double bounce) {
    constexpr uint32_t kGreen = 0xff88c070, kPost = 0xff8a6a4a;
    for (int i = 0; i < 8; ++i) c.fill(236 + 9 * i, 54, 9, 7, i % 2 == 0 ? 0xff58a858 : kCream);
    c.hline(236, 307, 61, kInk);
    c.fill(238, 62, 2, 57, kPost);
    c.fill(305, 62, 2, 57, kPost);
    ui::panel(c, 258, 44, 24, 11, 0xfff7e3c4);
    drawJuiceBottle(c, 1, 270, 55);
    // While bouncing, the shell's y moves between 87 and 91 (2·sin + 1 rounded, from −1 to 3 up);
    // otherwise it is 90.
    const int e = bounce > 0 ? 90 - static_cast<int>(std::lround(2 * std::sin(9 * bounce) + 1)) : 90;
    c.ellipse(276, e + 2, 15, 11, kInk);
    c.ellipse(276, e + 2, 14, 10, 0xff8a6a3a);
    for (int px : {268, 276, 284}) {
        c.ellipse(px, e + (px == 276 ? 0 : 2), 3, 3, 0xff6a4a2a);
        c.ellipse(px, e + (px == 276 ? 0 : 2), 2, 2, 0xffa8844a);
    }
    // The head sways by ±1 px with the clock, above the shell.
    const int g = e + static_cast<int>(std::lround(std::sin(1.5 * t))) - 6;
    c.fill(259, g + 3, 6, 9, kInk);
    c.fill(260, g + 3, 4, 9, kGreen);
    c.ellipse(261, g, 6, 5, kInk);
    c.ellipse(261, g, 5, 4, kGreen);
    // Blinks for 0.15 s in every 4 s, with the eyes drawn 1 px tall instead of 2.
    const bool shut = std::fmod(t, 4) < 0.15;
    c.fill(258, g - 2, 1, shut ? 1 : 2, kInk);
    c.fill(263, g - 2, 1, shut ? 1 : 2, kInk);
    c.pset(257, g + 1, 0xfff4a6b8);
    c.pset(265, g + 1, 0xfff4a6b8);
    c.hline(259, 262, g + 2, kInk);
    c.ellipse(252, e + 6, 3, 2, kInk);
    c.ellipse(252, e + 6, 2, 1, kGreen);
    boxed(c, 240, 104, 62, 18, 0xffc89858);
    for (int x : {248, 263, 278, 293}) c.vline(x, 105, 120, 0xffa87838);
    c.fill(239, 103, 64, 2, kPost);
    // Seven bottles on the counter, the last four 2 px further right.
    for (int j = 0; j <= 6; ++j) drawJuiceBottle(c, j, 244 + 8 * j + (j > 2 ? 2 : 0), 103);
}

namespace {

constexpr uint32_t kOctoPurple = 0xffa868c8, kOctoLight = 0xffd0a0e8;
// Tip offsets from (160, 84 − B): the first three on the left, the last three mirrored on the
// right; good i hangs at tip i.
constexpr int kTip[6][2] = {{-40, -26}, {-54, -6}, {-52, 14}, {40, -26}, {54, -6}, {52, 14}};

struct Point {
    double x, y;
};

// Where tentacle i ends this frame.
Point tentacleTip(int i, int B, double t, double b) {
    // Each tip bobs 1.5 px with its own phase; a bounce adds up to 3 px more.
    double y = 84 - B + kTip[i][1] - 1.5 * std::sin(1.7 * i + 2 * t);
    if (b > 0) y -= 3 * std::sin(12 * b + i);
    return {160.0 + kTip[i][0], y};
}

Point tentacleAt(int i, int B, double t, double b, double s) {
    const int dx = kTip[i][0];
    const Point p0{dx < 0 ? 151.0 : 169.0, 98.0 - B};
    // The control point sits 6 px inside the tip's x and no lower than y 102.
    const Point p1{160.0 + (dx < 0 ? -1 : 1) * (std::abs(dx) - 6), static_cast<double>(std::min(106 - B, 102))};
    const Point p2 = tentacleTip(i, B, t, b);
    // Quadratic Bézier weights; at s 0.5 they are 0.25, 0.5 and 0.25.
    const double a = (1 - s) * (1 - s), m = 2 * (1 - s) * s, z = s * s;
    return {a * p0.x + m * p1.x + z * p2.x, a * p0.y + m * p1.y + z * p2.y};
}

int sampleRadius(int k) {
    const double s = k / 30.0;
    // The 31 samples taper: k 0–13 get radius 3, k 14–23 radius 2, and k 24–30 radius 1.
    return s < 0.45 ? 3 : s < 0.8 ? 2 : 1;
}

// Called first for all outlines and then for all fills, so one tentacle's ink never cuts across
// another's fill.
void tentacles(gfx::Canvas& c, int B, double t, double b, bool outline) {
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k <= 30; ++k) {
            const Point p = tentacleAt(i, B, t, b, k / 30.0);
            const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
            const int r = sampleRadius(k);
            if (outline) {
                c.ellipse(x, y, r + 1, r + 1, kInk);
            } else {
                c.ellipse(x, y, r, r, kOctoPurple);
                // A light dot on every fifth sample.
                if (k % 5 == 0) c.pset(x, y + 1, kOctoLight);
            }
        }
}

void octopusFace(gfx::Canvas& c, int B, double t, double b, double petX) {
    // The eyes turn toward the pet: (petX − 160)/40, rounded and clamped. For example, petX 250
    // gives 2, clamped to 1.
    const int look = std::clamp(static_cast<int>(std::lround((petX - 160) / 40)), -1, 1);
    // Blinks for 0.14 s of every 4.3 s.
    const bool blink = std::fmod(t, 4.3) < 0.14;
    for (int ex : {153, 167}) {
        const int y = 84 - B;
        if (blink) {
            c.hline(ex - 3, ex + 3, y, kInk);
            continue;
        }
        c.ellipse(ex, y, 4, 5, kInk);
        c.ellipse(ex, y, 3, 4, kCream);
        c.fill(ex - 1 + look, y - 1, 2, 3, kInk);
    }
    c.ellipse(147, 91 - B, 3, 2, 0xbef4a6b8);
    c.ellipse(173, 91 - B, 3, 2, 0xbef4a6b8);
    c.hline(157, 163, 94 - B, kInk);
    // The mouth opens while bouncing.
    if (b > 0) c.fill(158, 95 - B, 5, 3, 0xff8a2a50);
}

void octopusBody(gfx::Canvas& c, int B) {
    // Both ink shapes are drawn before both fills, so the head and lower body share one outline.
    c.ellipse(160, 80 - B, 17, 22, kInk);
    c.ellipse(160, 92 - B, 16, 11, kInk);
    c.ellipse(160, 80 - B, 16, 21, kOctoPurple);
    c.ellipse(160, 92 - B, 15, 10, kOctoPurple);
    c.ellipse(152, 68 - B, 3, 2, kOctoLight);
    c.pset(168, 72 - B, kOctoLight);
    c.pset(166, 64 - B, 0xff7a3a98);
    c.pset(150, 76 - B, 0xff7a3a98);
    c.ellipse(158, 60 - B, 11, 5, kInk);
    c.ellipse(158, 60 - B, 10, 4, 0xff3a6ab0);
    c.fill(163, 62 - B, 10, 2, 0xff2a4a80);
    c.pset(154, 58 - B, 0xffb8e0f8);
}

void stall(gfx::Canvas& c) {
    boxed(c, 126, 106, 68, 22, 0xffb07a4a);
    c.fill(125, 104, 70, 3, 0xff7a4a2a);
    for (int x = 130; x <= 190; x += 10) c.vline(x, 107, 126, 0xff8a5a3a);
    // Nine beads run outward from x 155 and x 165 on each side; the ink goes first, with purple
    // over it.
    for (int k = 0; k < 9; ++k) {
        c.ellipse(165 + 2 * k, 102, 3, 3, kInk);
        c.ellipse(155 - 2 * k, 102, 3, 3, kInk);
    }
    for (int k = 0; k < 9; ++k) {
        c.ellipse(165 + 2 * k, 102, 2, 2, kOctoPurple);
        c.ellipse(155 - 2 * k, 102, 2, 2, kOctoPurple);
    }
}

}  // namespace

void drawOctopus(gfx::Canvas& c, double t, const std::vector<std::string>& goods, double bounce, double petX) {
    const double b = bounce;
    // A bounce lifts the whole octopus by B, from 0 to 4 px; every part takes the same B.
    const int B = b > 0 ? static_cast<int>(std::lround(2 * std::sin(9 * b) + 2)) : 0;
    tentacles(c, B, t, b, true);
    tentacles(c, B, t, b, false);
    octopusBody(c, B);
    octopusFace(c, B, t, b, petX);
    // At most six goods, one per tip. Goods for which merchantGood gives 3 are drawn as cloth
    // icons, the others as item icons set above the tip, and a purple dot over the tip holds each
    // one.
    for (size_t i = 0; i < goods.size() && i < 6; ++i) {
        const Point tip = tentacleTip(static_cast<int>(i), B, t, b);
        const int x = static_cast<int>(std::lround(tip.x)), y = static_cast<int>(std::lround(tip.y));
        if (core::merchantGood(goods[i]) == 3) gfx::drawClothIcon(c, goods[i], x, y - 5);
        else gfx::blit(c, gfx::icon(gfx::itemIcon(goods[i])), x - 6, y - 11);
        c.ellipse(x, y, 1, 1, kOctoPurple);
    }
    // The stall goes last, in front of the octopus.
    stall(c);
}

void drawPassingAndStalls(const RoomFrame& f, const Porch& porch, const PetWalk& walk, const Animals& animals,
                          gfx::Canvas& c, int64_t now, double t) {
    const core::Game& game = f.game;
    if (game.here == "porch") {
        // The porch front is drawn after the passers-by, over them.
        drawMovers(c, porch, t);
        drawPorchFront(c);
    } else if (game.here == "street") {
        // The octopus watches the pet only when the pet is in the street; otherwise it looks ahead
        // from x 160.
        const double petX = game.petRoom == game.here ? walk.petX : 160;
        drawOctopus(c, t, core::merchantShowcase(game, now, f.tz), animals.octopusBounce, petX);
        drawTurtleStand(c, t, animals.turtleBounce);
    }
}

}  // namespace app
