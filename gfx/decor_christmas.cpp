// The seasonal pieces: two Christmas trees, the bauble garland, the advent
// wreath, the hanging star, the stocking, the snowman and the gingerbread house.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

// Opaque colour in the same 0xAARRGGBB layout that starGlow reads back with get() >> 24; it is
// used for highlights, ribbons, sparkles and the snowman's body.
constexpr uint32_t kCream = 0xFFFFF7E8;
// This approximation feeds only garlandRow, whose sine is rounded to whole pixels, so the missing
// digits do not show.
constexpr double kPi = 3.14159;

struct Offset {
    int dx, dy;
};

// Baubles and lights of the decorated tree, from (x + sway, y).
constexpr Offset kBall[] = {{-7, -44}, {5, -40}, {-10, -30}, {9, -27}, {0, -33},
                            {-14, -18}, {3, -20}, {13, -16}, {-4, -50}};
// Five colours for nine baubles: baubles[k] takes kCol[k % 5], so baubles 0 and 5, 1 and 6, and so
// on share a colour.
constexpr uint32_t kCol[] = {0xFFD8433C, 0xFFF7D154, 0xFF5AA0E0, 0xFFF4A6B8, 0xFF9A6AD0};
constexpr Offset kLight[] = {{-3, -52}, {4, -47}, {-8, -37}, {11, -35}, {-12, -24},
                             {6, -26}, {-1, -15}, {15, -12}, {-16, -12}};
constexpr uint32_t kGarlandCol[] = {0xFFD8433C, 0xFFF7D154, 0xFF5AA0E0, 0xFFF4A6B8};
// Advent candles, from (x, y).
constexpr Offset kC[] = {{-7, -5}, {-3, -7}, {2, -7}, {6, -5}};

// Sway in pixels for a bump strength w. The amplitude is 2w, so w = 0 gives no sway. For example,
// w = 0.5 gives 1 · sin(7) ≈ 0.66 before rounding, so about 1 px.
int treeSway(double w) { return nearest(2 * w * std::sin(14 * w)); }

// Only the foliage takes the sway. The pot and trunk stub stay at x, so the tree rocks on a fixed
// base.
void plainTree(Canvas& c, int x, int y, const RoomLook& look) {
    box(c, x - 7, y - 9, 14, 9, 0xFFB0503A, 0xFF7A3428);
    c.fill(x - 2, y - 13, 4, 4, 0xFF63392A);
    firTiers(c, x + treeSway(look.wobble), y - 52, 82, 64);
}

// Two parcels, one to each side of the trunk. Each ribbon line and bow pixel is drawn after its
// box so that it lands on top of the box.
void gifts(Canvas& c, int x, int y) {
    box(c, x - 16, y - 8, 11, 8, 0xFFD8433C, 0xFF9B2A35);
    c.vline(x - 11, y - 7, y - 1, 0xFFF7D154);
    box(c, x + 6, y - 10, 10, 10, 0xFF5AA0E0, 0xFF3A5F9E);
    c.hline(x + 7, x + 14, y - 6, kCream);
    c.pset(x + 10, y - 11, kCream);
    c.pset(x + 12, y - 11, kCream);
}

void tinsel(Canvas& c, int cx, int y) {
    // Two tinsel strands, each a shallow V (0.35·|i|) tilted by ±0.3·i. In the upper strand, i =
    // -12 gives -3.4, so row y-41; i = 0 gives row y-42; i = 12 gives 3.8, so row y-34. The lower
    // strand tilts the other way, with its left end at y-19 and its right end at y-26.
    for (int i = -12; i <= 12; ++i) c.pset(cx + i, y - 38 + nearest(0.35 * std::abs(i) - 4 + 0.3 * i), 0xFFE8E0F0);
    for (int i = -15; i <= 15; ++i) c.pset(cx + i, y - 24 + nearest(0.3 * std::abs(i) - 3 - 0.25 * i), 0xFFE8E0F0);
}

void baubles(Canvas& c, int cx, int y) {
    // Each bauble is an outline ellipse of radius 2, then a 3×3 fill over its inside, then a cream
    // highlight at the top-left. Reordering these steps would hide either the colour or the
    // highlight.
    for (int k = 0; k < 9; ++k) {
        const int bx = cx + kBall[k].dx, by = y + kBall[k].dy;
        c.ellipse(bx, by, 2, 2, kOutline);
        c.fill(bx - 1, by - 1, 3, 3, kCol[k % 5]);
        c.pset(bx - 1, by - 1, kCream);
    }
}

// State 0 means the lights are switched on; each light blinks on its own beat.
void treeLights(Canvas& c, int cx, int y, const RoomLook& look) {
    for (int k = 0; k < 9; ++k) {
        const int lx = cx + kLight[k].dx, ly = y + kLight[k].dy;
        // Light k is on while (1.3·clock + 0.37·k) mod 1.6 is below 1.1, which is about 69% of
        // each cycle. The 0.37·k term staggers the lights. If state is not 0, every light stays
        // off regardless of the clock.
        const bool on = look.state == 0 && std::fmod(1.3 * look.clock + 0.37 * k, 1.6) < 1.1;
        if (!on) {
            // An unlit bulb is a flat grey 2×2 square with no halo.
            c.fill(lx, ly, 2, 2, 0xFF7A7468);
            continue;
        }
        // A translucent 3×3 halo (alpha 0x78) goes down first, then an opaque 2×2 core. Halos
        // alternate between two tints by even and odd k, and every third core is cream.
        c.fill(lx - 1, ly - 1, 3, 3, k % 2 == 0 ? 0x78F08A3C : 0x78F7D154);
        c.fill(lx, ly, 2, 2, k % 3 == 0 ? kCream : 0xFFFFF0A0);
    }
}

// The trunk and gifts are drawn at the unswayed x. Everything above them uses x + s, so the
// ornaments move with the tiers. The order is tiers, tinsel, baubles, lights, then star, so each
// layer covers the one before it.
void decoratedTree(Canvas& c, int x, int y, const RoomLook& look) {
    const int s = treeSway(look.wobble);
    c.fill(x - 3, y - 12, 6, 12, 0xFF63392A);
    gifts(c, x, y);
    firTiers(c, x + s, y - 60, 100, 72);
    tinsel(c, x + s, y);
    baubles(c, x + s, y);
    treeLights(c, x + s, y, look);
    // The star follows the same switch as the lights: full colour when state is 0, a darker gold
    // otherwise.
    const bool lit = look.state == 0;
    fiveStar(c, x + s, y - 61, 5, lit ? 0xFFF7D154 : 0xFFC99A2E);
    // A single twinkle pixel appears at the star's upper right during the first 0.25 of every 2.2
    // clock units, and only while lit.
    if (lit && std::fmod(look.clock, 2.2) < 0.25) c.pset(x + s + 4, y - 66, kCream);
}

// As i runs from -40 to 40, (i + 40)/80 runs from 0 to 1, so the sine spans one full wave. The
// offset 2 + 2·sin therefore ranges from 0 to 4. For example, i = -20 gives sin(π/2) = 1, so row
// y+6; i = 20 gives row y+2; both ends sit at y+4.
int garlandRow(int y, int i) { return y + 2 + nearest(2 + 2 * std::sin(2 * kPi * (i + 40) / 80)); }

void baubleGarland(Canvas& c, int x, int y, const RoomLook& look) {
    for (int i = -40; i <= 40; ++i) {
        const int r = garlandRow(y, i);
        // Each column of the strand is 4 px tall. Every third column is lighter, and i % 3 == 0
        // also matches negative multiples, so the pattern is symmetric about x.
        c.fill(x + i, r - 1, 1, 4, i % 3 == 0 ? 0xFF4FA85A : 0xFF3E8A48);
        if (i % 5 == 0) c.pset(x + i, r - 2, 0xFF3E8A48);
    }
    const double w = look.wobble;
    for (int k = 0; k < 6; ++k) {
        // The six baubles hang at x-35, -21, -7, 7, 21 and 35. Each takes its row from garlandRow
        // at its own column, so it hangs from the strand. For k = 0, sin(2π · 5/80) ≈ 0.38, giving
        // an offset of about 2.8, so r ≈ y+5.
        const int bx = x - 35 + 14 * k, r = garlandRow(y, bx - x);
        // The horizontal swing d combines a slow idle drift of at most 0.5 with a bump term that
        // scales with w. Only the ball and its highlight move by d; the string stays anchored at
        // bx.
        const int d = nearest(0.5 * std::sin(1.7 * look.clock + k) + 2 * w * std::sin(16 * w + k));
        // String lengths alternate 3 and 5 px, so neighbouring baubles hang at different heights.
        const int len = 3 + 2 * (k % 2);
        // The string ends at r+3+len. The ball is centred at r+len+6 with an outline radius of 3,
        // so its top meets the end of the string.
        c.vline(bx, r + 3, r + 3 + len, 0xFF6B6474);
        c.ellipse(bx + d, r + len + 6, 3, 3, kOutline);
        c.ellipse(bx + d, r + len + 6, 2, 2, kGarlandCol[k % 4]);
        c.pset(bx + d - 1, r + len + 5, kCream);
    }
}

// Each candle is drawn as a 4×6 outline block with a 2×5 wax body inside, plus a lighter top-left
// pixel. An unlit candle shows only a wick pixel above the wax.
void adventCandle(Canvas& c, int cx, int cy, bool lit, int k, double clock) {
    c.fill(cx - 1, cy - 5, 4, 6, kOutline);
    c.fill(cx, cy - 4, 2, 5, 0xFFD8433C);
    c.pset(cx, cy - 4, 0xFFF07068);
    if (!lit) {
        c.pset(cx, cy - 6, kOutline);
        return;
    }
    // The flame hops up 1 px half of the time: (5·clock + 1.3·k) mod 2 is at least 1. The 1.3·k
    // term keeps the candles from flickering together.
    const int u = std::fmod(5 * clock + 1.3 * k, 2.0) >= 1.0 ? 1 : 0;
    // The translucent glow (alpha 0x46) is drawn before the flame pixels, so the flame stays crisp
    // on top of it.
    c.fill(cx - 1, cy - 9 - u, 4, 3, 0x46F7D154);
    c.pset(cx, cy - 6, 0xFFF7D154);
    c.pset(cx + 1, cy - 6, 0xFFF08A3C);
    c.pset(cx, cy - 7 - u, kCream);
}

void adventWreath(Canvas& c, int x, int y, const RoomLook& look) {
    // The state is clamped to 0..4 and gives the number of lit candles, taken in kC order. For
    // example, state 2 lights k = 0 and 1, and a state of 7 lights all four.
    const int lit = std::clamp(look.state, 0, 4);
    // The candles go down before the ring, so the ring covers their feet.
    for (int k = 0; k < 4; ++k) adventCandle(c, x + kC[k].dx, y + kC[k].dy, k < lit, k, look.clock);
    c.ellipse(x, y - 3, 11, 3, kOutline);
    c.ellipse(x, y - 3, 10, 2, 0xFF3E8A48);
    // Needles sit at odd offsets from -9 to 9. (b + 9) % 4 == 0 puts b = -9, -5, -1, 3 and 7 on
    // row y-3 and the rest on y-4, which gives a zigzag.
    for (int b = -9; b <= 9; b += 2) c.pset(x + b, (b + 9) % 4 == 0 ? y - 3 : y - 4, 0xFF4FA85A);
    c.pset(x - 5, y - 2, 0xFFD8433C);
    c.pset(x + 4, y - 3, 0xFFD8433C);
    c.pset(x + 8, y - 2, 0xFFD8433C);
}

// The glow only tints opaque pixels, so it shows on the wall but not on an icon.
void starGlow(Canvas& c, int x, int y, double p) {
    // Alpha is trunc(40·p). Since p runs from 0.2 to 1.0, the glow alpha stays between 8 and 40.
    const uint32_t glow = (static_cast<uint32_t>(std::clamp(trunc(40 * p), 0, 255)) << 24) | 0xF7D154;
    // The glow region is an ellipse with radii 10 and 9 centred at (x, y+13), the same centre as
    // the star. Rows y+4..y+22 and columns x-10..x+10 are its bounding box, and u² + v² ≤ 1 trims
    // the box to the ellipse.
    for (int r = y + 4; r <= y + 22; ++r) {
        for (int col = x - 10; col <= x + 10; ++col) {
            const double u = (col - x) / 10.0, v = (r - y - 13) / 9.0;
            if (u * u + v * v <= 1 && (c.get(col, r) >> 24) == 255) c.pset(col, r, glow);
        }
    }
}

void xmasStar(Canvas& c, int x, int y, const RoomLook& look) {
    c.vline(x, y, y + 5, 0xFF6B6474);
    // p pulses between 0.2 and 1.0 with the clock and drives both the glow and the star's centre.
    const double p = 0.6 + 0.4 * std::sin(1.8 * look.clock);
    // The glow is laid down before the star, so the star itself is never tinted by it.
    starGlow(c, x, y, p);
    fiveStar(c, x, y + 13, 8, 0xFFF8E070);
    // The centre disc's alpha is trunc(200·p), between 40 and 200, so the core pulses with the
    // glow.
    c.ellipse(x, y + 13, 2, 2, (static_cast<uint32_t>(std::clamp(trunc(200 * p), 0, 255)) << 24) | 0xFFF7E8);
}

void stocking(Canvas& c, int x, int y, const RoomLook& look) {
    // The two hook pixels at x stay fixed while the stocking below sways by s.
    c.pset(x, y, 0xFF6B6474);
    c.pset(x, y + 1, 0xFF6B6474);
    const double w = look.wobble;
    const int s = nearest(2 * w * std::sin(16 * w));
    // Here e is the column relative to the swayed centre. The leg covers rows y+2..y+12 with e
    // from -4 to 3. The foot covers rows y+13..y+17 with e from -4 to 6, and its two bottom
    // corners are cut off to round it.
    auto mask = [&](int px, int py) {
        const int e = px - x - s;
        if (py < y + 2 || py > y + 17) return false;
        if (py <= y + 12) return e >= -4 && e <= 3;
        if (py == y + 17 && (e == -4 || e == 6)) return false;
        return e >= -4 && e <= 6;
    };
    auto colour = [&](int px, int py) -> uint32_t {
        // The toe: columns more than 3 right of centre, below row y+14, are cream.
        if (px - x - s > 3 && py > y + 14) return kCream;
        // The body has stripes three rows tall that alternate between two reds, counted from the
        // hook row.
        return ((py - y) / 3) % 2 == 1 ? 0xFFD8433C : 0xFFE85A50;
    };
    // The bounding box runs from e = -6 to 7 and from row y+2 to y+18, which encloses every pixel
    // the mask can accept.
    shape(c, x + s - 6, y + 2, x + s + 7, y + 18, mask, colour);
    // The cuff is drawn after the body so it covers the body's top rows. The green sprig pixels
    // are drawn last.
    c.fill(x + s - 5, y + 1, 10, 4, kOutline);
    c.fill(x + s - 4, y + 2, 8, 2, kCream);
    c.pset(x + s - 1, y + 1, 0xFF6CBF5A);
    c.pset(x + s, y, 0xFF6CBF5A);
}

// The three balls are drawn bottom to top, each as an outline ellipse and then a cream fill one
// radius smaller. Each higher ball overlaps the one below it.
void snowman(Canvas& c, int x, int y, const RoomLook& look) {
    c.ellipse(x, y - 7, 10, 7, kOutline);
    c.ellipse(x, y - 7, 9, 6, kCream);
    c.ellipse(x, y - 19, 7, 6, kOutline);
    c.ellipse(x, y - 19, 6, 5, kCream);
    c.ellipse(x, y - 29, 5, 5, kOutline);
    c.ellipse(x, y - 29, 4, 4, kCream);
    c.hline(x - 6, x + 6, y - 3, 0xFFD8E4F0);
    c.pset(x - 2, y - 30, kOutline);
    c.pset(x + 2, y - 30, kOutline);
    c.pset(x, y - 27, kOutline);
    c.hline(x, x + 3, y - 28, 0xFFF08A3C);
    c.fill(x - 5, y - 25, 10, 2, 0xFFD8433C);
    c.fill(x + 2, y - 24, 2, 5, 0xFFD8433C);
    for (int by : {y - 20, y - 17, y - 9}) c.pset(x, by, kOutline);
    const double w = look.wobble;
    // Only the left arm's tip moves with a bump, by rounded 2w·sin(12w). The right arm is fixed.
    const int a = nearest(2 * w * std::sin(12 * w));
    c.line(x - 6, y - 20, x - 12, y - 24 - a, 0xFF63392A);
    c.line(x + 6, y - 20, x + 12, y - 23, 0xFF63392A);
    // The hat goes last. Its brim line at y-34 lies on the head's top edge, since the head is
    // centred at y-29 with radius 5.
    c.fill(x - 4, y - 38, 8, 5, kOutline);
    c.fill(x - 3, y - 37, 6, 3, 0xFF8A9AB0);
    c.hline(x - 5, x + 4, y - 34, kOutline);
}

void gingerbread(Canvas& c, int x, int y) {
    box(c, x - 7, y - 9, 14, 9, 0xFFB8743A, 0xFF8A5228);
    // The roof is a triangle: a row is filled where |px - x| ≤ py - y + 17. That gives a width of
    // 1 at row y-16 and a half-width of 9 at row y-8.
    auto roof = [&](int px, int py) { return py >= y - 16 && py <= y - 8 && std::abs(px - x) <= py - y + 17; };
    // Cream icing falls on every fourth diagonal, where (px + py) % 4 == 0.
    auto icing = [&](int px, int py) -> uint32_t { return (px + py) % 4 == 0 ? kCream : 0xFF9A5A2E; };
    shape(c, x - 9, y - 17, x + 9, y - 8, roof, icing);
    // The cream eave line is drawn over the roof's lower rows, along the top edge of the walls.
    c.hline(x - 8, x + 8, y - 9, kCream);
    c.fill(x - 1, y - 6, 3, 6, 0xFF63392A);
    c.pset(x - 5, y - 6, 0xFFD8433C);
    c.pset(x + 5, y - 6, 0xFF6CBF5A);
    c.pset(x - 4, y - 3, 0xFFF7D154);
    c.pset(x + 4, y - 3, 0xFFF4A6B8);
    c.pset(x, y - 13, 0xFFD8433C);
}

}  // namespace

// The function dispatches on the exact id. An id not listed here draws nothing.
void drawXmas(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    if (id == "xmas_tree") return plainTree(c, x, y, look);
    if (id == "xmas_tree_deco") return decoratedTree(c, x, y, look);
    if (id == "bauble_garland") return baubleGarland(c, x, y, look);
    if (id == "advent_wreath") return adventWreath(c, x, y, look);
    if (id == "xmas_star") return xmasStar(c, x, y, look);
    if (id == "stocking") return stocking(c, x, y, look);
    if (id == "snowman") return snowman(c, x, y, look);
    if (id == "gingerbread") return gingerbread(c, x, y);
}

}  // namespace gfx
