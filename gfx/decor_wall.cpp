// Wall pieces: the window with its live sky, raindrops, frost, blind and
// curtains; the clock; picture, poster, mirror, shelf, vase and the fairy-light garland.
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

constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kWood = 0xFF9A5D3A;
constexpr uint32_t kDarkWood = 0xFF63392A;
constexpr double kPi = 3.14159;

// The glass of the window: top-left offset from (x, y) and size.
constexpr int kGlassX = -31, kGlassY = 6, kGlassW = 62, kGlassH = 46;

// A repeatable number in [0, 1) for a 32-bit seed.
double hashUnit(uint32_t u) {
    // Mixes the seed with xor-shifts and a multiply, keeps the low 24 bits and divides by 2^24.
    // The result is therefore at most 16777215/16777216, and the same seed always gives the same
    // number.
    const uint32_t w = (u ^ (u >> 13)) * 0x5BD1E995u;
    return static_cast<double>((w ^ (w >> 15)) & 0xFFFFFFu) / 16777216.0;
}

// ---- window: raindrops on the glass ----

// How far a drop has run down in its cycle: it clings, then slides in jerks.
double dropFall(double f) {
    // The drop clings for the first 35% of its cycle. Over the rest, e runs from 0 to 1 and the
    // result is 60% steps of ninths plus 40% smooth, so the drop slides in jerks. For f = 0.675, e
    // ≈ 0.33 and the drop is about 0.27 of the way down; near the cycle's end it reaches about
    // 0.93.
    if (f < 0.35) return 0;
    const double e = std::pow((f - 0.35) / 0.65, 1.6);
    return std::floor(9 * e) / 9 * 0.6 + 0.4 * e;
}

void raindrop(Canvas& c, int x, int y, int k, double clock) {
    const uint32_t ux = static_cast<uint32_t>(x), uk = static_cast<uint32_t>(k);
    const double r1 = hashUnit(ux * 0x9E3779B1u + uk * 0xBE1E0823u);
    const double r2 = hashUnit(ux * 0xDAA66D13u + uk * 0x538453D7u);
    // r1 and r2 depend only on x and k, so each drop keeps its speed and phase between frames. A
    // cycle lasts 5*r1 + 3.5 clock units, from 3.5 to 8.5. The integer part of d counts cycles and
    // the fraction is the progress through the current one.
    const double d = num::tame(clock) / (5 * r1 + 3.5) + r2;
    const int i = trunc(d);
    const double f = d - i;
    const uint32_t ui = static_cast<uint32_t>(i);
    // Column and start row are rehashed from the cycle number, so each cycle the drop reappears
    // elsewhere: columns x-29..x+28 and start rows y+9..y+22, all inside the glass.
    const int col = x - 29 + trunc(58 * hashUnit((13 * ui + 29 * uk + ux) * 0x9E3779B1u));
    const int top = y + 9 + trunc(hashUnit((5 * ui + 41 * uk) * 0x9E3779B1u) * 46 * 0.3);
    const int cur = top + trunc((y + 50 - top) * dropFall(f));
    // The trail of up to six pixels fades from alpha 60 to 10 and never rises above the start row.
    for (int j = 0; j < 6 && cur - 1 - j >= top; ++j)
        c.pset(col, cur - 1 - j, (static_cast<uint32_t>(60 - 10 * j) << 24) | 0xD8E8FF);
    c.pset(col, cur, 0xDCF0F8FF);
    if (cur <= y + 50) c.pset(col, cur + 1, 0xC8A8C4EC);
}

void raindrops(Canvas& c, int x, int y, const RoomLook& look) {
    if (look.weather != 2 && look.weather != 3) return;
    // Blend 0 gives 4 drops, 0.5 gives 7, and 1 or more gives the most, 10.
    const int n = std::clamp(trunc(6 * look.weatherBlend), 0, 6);
    for (int k = 0; k <= n + 3; ++k) raindrop(c, x, y, k, look.clock);
}

// ---- window: frost ----

struct Pane {
    int left, top;
    bool holds(int px, int py) const { return px >= left && px < left + 30 && py >= top && py < top + 22; }
};

// One crystal from a corner, growing into the pane along (sx, sy).
void crystal(Canvas& c, const Pane& pane, int cx, int cy, int sx, int sy, uint32_t u, int j, int m, double f,
             int reach) {
    // At reach 9 and f = 1 the length is at most 12, so the alpha 0xAA - 10t stays positive.
    const int len = trunc((hashUnit(u + 0x9E3779B1u) * reach + 2) * f) + 2;
    // The angle is a fraction between about 0.15 and 0.85 of a right angle. Crystal j of m gets a
    // slice of width 0.7/m and the hash places it within 80% of that slice, so the crystals fan
    // out without running along the frame.
    const double a = ((hashUnit(u) * 0.8 + j) * 0.7 / m + 0.15) * 1.5708;
    for (int t = 0; t < len; ++t) {
        const int px = cx + sx * nearest(t * std::cos(a)), py = cy + sy * nearest(t * std::sin(a));
        if (!pane.holds(px, py)) break;
        c.pset(px, py, (static_cast<uint32_t>(0xAA - 10 * t) << 24) | 0xEAF4FF);
        // Every fourth step (t = 3, 7, 11) adds a side pixel on each side of the path.
        if (t % 4 != 3) continue;
        for (int side : {-1, 1}) {
            const int nx = px + side * sx, ny = py - side * sy;
            if (pane.holds(nx, ny)) c.pset(nx, ny, 0x5AEAF4FF);
        }
    }
}

void frostPane(Canvas& c, const Pane& pane, uint32_t seed, int n, double f) {
    struct Corner {
        int dx, dy, sx, sy, reach;
    };
    // Each corner comes with its inward direction; the bottom two reach 9 rather than 5, so frost
    // gathers along the bottom.
    static constexpr Corner kCorners[] = {{0, 0, 1, 1, 5}, {29, 0, -1, 1, 5}, {0, 21, 1, -1, 9}, {29, 21, -1, -1, 9}};
    for (int k = 0; k < 4; ++k) {
        const Corner& q = kCorners[k];
        const uint32_t cornerSeed = seed + static_cast<uint32_t>(k) * 0x81AF14C1u;
        for (int j = 0; j <= n; ++j) {
            const uint32_t u = cornerSeed + static_cast<uint32_t>(j) * 0x17156075u;
            crystal(c, pane, pane.left + q.dx, pane.top + q.dy, q.sx, q.sy, u, j, n + 1, f, q.reach);
        }
    }
    c.hline(pane.left, pane.left + 29, pane.top + 21, (static_cast<uint32_t>(trunc(150 * f)) << 24) | 0xEAF4FF);
}

void frost(Canvas& c, int x, int y, double outdoorTemp) {
    // The negated test also returns when the temperature is NaN.
    if (!(outdoorTemp < -0.5)) return;
    // Strength is the cold divided by 7 degrees, kept in 0.25..1, and n + 1 crystals grow from
    // each corner. At -1 this gives f = 0.25 and one crystal; at -3.5 it gives f = 0.5, n = 1 and
    // two; below -7 it gives three.
    double f = -outdoorTemp / 7;
    int n = 0;
    if (f < 0.25) {
        f = 0.25;
    } else if (f > 1) {
        f = 1;
        n = 2;
    } else {
        n = trunc(2.2 * f);
    }
    for (int p = 0; p < 4; ++p) {
        // The panes form a 2 by 2 grid at x-31 or x+1 and y+6 or y+30, leaving the two-pixel
        // mullion and transom free. The seed depends on x and p, so the frost holds still between
        // frames.
        const Pane pane{x - 31 + 32 * (p % 2), y + 6 + 24 * (p / 2)};
        const uint32_t seed = static_cast<uint32_t>(x) * 0x538453D7u - static_cast<uint32_t>(p) * 0x3E83CE5Bu;
        frostPane(c, pane, seed, n, f);
    }
}

// ---- window: blind, frame and curtains ----

void blind(Canvas& c, int x, int y, double progress) {
    int k = 0;
    // k is how many of the 46 glass rows are covered: none for negative or NaN progress, all of
    // them above 1, and otherwise a rounded share, so 0.5 gives 23.
    if (progress >= 0) k = progress > 1 ? 46 : nearest(46 * progress);
    if (k >= 1) {
        c.fill(x - 31, y + 6, 62, k, 0xFFF2E2C4);
        for (int r = y + 9; r < y + 6 + k - 2; r += 4) c.hline(x - 31, x + 30, r, 0xFFDCC8A4);
        c.fill(x - 31, y + 4 + k, 62, 2, kWood);
    }
    // The cord hangs from the blind's lower edge, or from the glass top when the blind is up.
    const int e = y + 6 + std::max(k, 0);
    c.vline(x + 8, e, e + 5, kOutline);
    c.fill(x + 7, e + 5, 3, 2, kDarkWood);
}

void curtains(Canvas& c, int x, int y) {
    for (bool left : {true, false}) {
        const int cx0 = left ? x - 39 : x + 27;
        c.fill(cx0, y, 12, 56, 0xFFF4A6B8);
        for (int r = y; r <= y + 54; r += 2) c.pset(left ? cx0 + 9 : cx0 + 2, r, 0xFFD77A96);
        c.vline(left ? cx0 + 11 : cx0, y, y + 55, kOutline);
    }
}

// The sky behind the glass; strengths are pinned to 0..1 because the sky's
// particle counts grow with them, and the time of day into one day.
SkyLook glassSky(const RoomLook& look) {
    SkyLook s = skyOf(look);
    // Wraps even negative times into 0..86399, so -10 becomes 86390. NaN strengths fail v == v and
    // become 0.
    s.daySec = (s.daySec % 86400 + 86400) % 86400;
    auto unit = [](double v) { return v == v ? std::clamp(v, 0.0, 1.0) : 0.0; };
    s.weatherBlend = unit(s.weatherBlend);
    s.lightning = unit(s.lightning);
    s.rainbow = unit(s.rainbow);
    return s;
}

void window(Canvas& c, int x, int y, const RoomLook& look) {
    c.hline(x - 43, x + 43, y - 1, kDarkWood);
    c.fill(x - 34, y + 3, 68, 52, kOutline);
    c.fill(x - 33, y + 4, 66, 50, kWood);
    // Painting order is stacking order: sky and precipitation clipped to the glass, then drops and
    // frost, then mullion and transom, the blind over them, and finally the head, sill and
    // curtains over everything.
    const SkyLook s = glassSky(look);
    const double t = num::tame(look.clock);
    sky(c, x + kGlassX, y + kGlassY, kGlassW, kGlassH, s, t);
    drawPrecip(c, x + kGlassX, y + kGlassY, kGlassW, kGlassH, s, t);
    raindrops(c, x, y, look);
    frost(c, x, y, look.outdoorTemp);
    c.fill(x - 1, y + 6, 2, 46, kWood);
    c.fill(x - 31, y + 28, 62, 2, kWood);
    blind(c, x, y, look.progress);
    c.fill(x - 33, y + 1, 66, 4, kOutline);
    c.fill(x - 32, y + 2, 64, 2, 0xFFF7E3C4);
    c.fill(x - 37, y + 54, 74, 3, kDarkWood);
    curtains(c, x, y);
}

// ---- the small wall pieces ----

void wallClock(Canvas& c, int x, int y, int daySec) {
    const int cy = y + 11;
    c.ellipse(x, cy, 10, 10, kOutline);
    c.ellipse(x, cy, 9, 9, kCream);
    for (int i = 0; i < 12; ++i) {
        // Angles run clockwise from twelve: x uses sin, and y subtracts cos because rows grow
        // downward. Every third tick is darker.
        const double a = i * kPi / 6;
        c.pset(x + nearest(7 * std::sin(a)), cy - nearest(7 * std::cos(a)), i % 3 == 0 ? kOutline : 0xFF6B6474);
    }
    // Each angle is the hand's share of its turn times 2π. At 12600 s the hour hand is 3.5/12 of
    // the way round, and the minute hand, at 30 minutes, points straight down.
    const double h = (daySec % 43200) / 3600.0 / 12 * 6.28318;
    const double m = (daySec % 3600) / 60.0 / 60 * 6.28318;
    c.line(x, cy, x + nearest(4 * std::sin(h)), cy - nearest(4 * std::cos(h)), kOutline);
    c.line(x, cy, x + nearest(6 * std::sin(m)), cy - nearest(6 * std::cos(m)), 0xFFD8433C);
    c.pset(x, cy, kOutline);
}

void picture(Canvas& c, int x, int y) {
    c.fill(x - 15, y, 30, 24, kOutline);
    c.fill(x - 14, y + 1, 28, 22, 0xFFC99A2E);
    c.fill(x - 12, y + 3, 24, 18, 0xFF9AD8F0);
    blit(c, icon(Icon::Heart), x - 6, y + 6, false, 1);
}

void poster(Canvas& c, int x, int y) {
    c.fill(x - 12, y, 24, 32, kOutline);
    c.fill(x - 11, y + 1, 22, 30, 0xFF1C1838);
    for (int i = 0; i < 6; ++i) c.pset(x - 9 + (7 * i) % 19, y + 3 + (11 * i) % 26, kCream);
    c.ellipse(x, y + 18, 6, 6, 0xFFF7D154);
    // A disc in the background colour, shifted up and right, leaves only a crescent of the disc
    // below it.
    c.ellipse(x + 2, y + 16, 5, 5, 0xFF1C1838);
    c.pset(x - 1, y, 0xFFD8433C);
}

void mirror(Canvas& c, int x, int y) {
    c.ellipse(x, y + 16, 11, 16, kOutline);
    c.ellipse(x, y + 16, 10, 15, 0xFFC99A2E);
    c.ellipse(x, y + 16, 8, 13, 0xFF9AD8F0);
    c.line(x - 4, y + 8, x + 2, y + 8, kCream);
    c.line(x - 5, y + 13, x - 1, y + 9, kCream);
}

void shelf(Canvas& c, int x, int y) {
    c.fill(x - 22, y + 18, 44, 3, kWood);
    c.hline(x - 22, x + 21, y + 21, kDarkWood);
    c.fill(x - 19, y + 21, 2, 3, kDarkWood);
    c.fill(x + 17, y + 21, 2, 3, kDarkWood);
}

void vase(Canvas& c, int x, int y) {
    c.fill(x - 4, y + 8, 8, 8, 0xFFF08A3C);
    c.frame(x - 4, y + 8, 8, 8, kOutline);
    c.hline(x - 3, x + 2, y + 9, 0xFFF8B070);
    c.vline(x, y + 2, y + 7, 0xFF3E8A48);
    c.pset(x + 1, y + 5, 0xFF6CBF5A);
    c.ellipse(x, y + 1, 3, 2, 0xFFD8433C);
    c.pset(x, y + 1, 0xFFF7D154);
}

// A slow chase along the bulbs; a bump sets them flickering fast.
bool bulbLit(int k, const RoomLook& look) {
    // After a bump, each bulb switches every 1/12 clock unit and neighbours are in opposite
    // states. Otherwise the period is one unit, with each bulb lit for 70% of it and 0.35 units
    // behind the previous bulb, so a dark gap runs along the string.
    if (look.wobble > 0) return std::fmod(12 * look.clock + k, 2.0) < 1.0;
    return std::fmod(2 * look.clock + 0.7 * k, 2.0) < 1.4;
}

void garland(Canvas& c, int x, int y, const RoomLook& look) {
    static constexpr uint32_t kBulb[] = {0xFFD8433C, 0xFFF7D154, 0xFF9AD8F0, 0xFFF4A6B8, 0xFF6CBF5A};
    // The wire spans 91 pixels and carries one and a half sine waves of height 4.
    for (int i = -45; i <= 45; ++i)
        c.pset(x + i, y + 2 + nearest(2 * std::sin((i + 45) / 90.0 * kPi * 3) + 2), 0xFF3E8A48);
    for (int k = 0; k < 10; ++k) {
        // Bulb k sits at i = 9k + 2 on the wire's sine, 4 rows lower; the colours repeat every
        // five bulbs.
        const int by = y + 6 + nearest(2 * std::sin((9 * k + 2) / 90.0 * kPi * 3) + 2);
        c.ellipse(x - 43 + 9 * k, by, 1, 2, bulbLit(k, look) ? kBulb[k % 5] : 0xFF6B6474);
    }
}

}  // namespace

void drawWallPieces(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    // Unknown ids draw nothing.
    if (id == "window") return window(c, x, y, look);
    if (id == "clock") return wallClock(c, x, y, look.daySec);
    if (id == "picture") return picture(c, x, y);
    if (id == "poster") return poster(c, x, y);
    if (id == "mirror") return mirror(c, x, y);
    if (id == "shelf") return shelf(c, x, y);
    if (id == "vase") return vase(c, x, y);
    if (id == "garland") return garland(c, x, y, look);
}

}  // namespace gfx
