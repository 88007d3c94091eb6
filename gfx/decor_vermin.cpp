// The animals that are not pieces: the grey rat of barns and pantry, and the
// mole miner of the mine vault with its pickaxe.
#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/animals.h"
#include "gfx/decor.h"

namespace gfx {

namespace {

constexpr uint32_t kPink = 0xFFF0A8B4, kTailShade = 0xFFC89098;

// Any non-finite value maps to 0. lround rounds halves away from zero.
int nearest(double v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0; }
// This divides rounding toward negative infinity for positive b, so floorDiv(-3, 2) is -2 where
// plain division would give -1.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void ratTail(Canvas& c, int x, int y, int d, double t) {
    // The tail has 18 pixels, starting 8 px behind the rat and running away from its facing. The
    // first 8 sit one row lower, and the sine adds a -1..1 ripple that travels with t.
    for (int j = 0; j <= 17; ++j) {
        const int col = x - 8 * d - d * j;
        int row = y - 3 + (j < 8 ? 1 : 0) + nearest(std::sin(0.35 * j + 2.5 * t));
        if (j <= 11) {
            c.pset(col, row, kPink);
            // The first five pixels get a shade pixel above them, thickening the tail root. Pixels
            // 12..17 are drawn in the shade colour only.
            if (j <= 4) c.pset(col, row - 1, kTailShade);
            continue;
        }
        // The tip curls up: floorDiv(j - 13, 2) lifts pixels 14..17 by 0, 1, 1 and 2 rows.
        if (j >= 14) row -= floorDiv(j - 13, 2);
        c.pset(col, row, kTailShade);
    }
}

void ratBody(Canvas& c, int x, int y, int d) {
    auto mask = [&](int px, int py) {
        // The main ellipse is centred 1 px behind x, with half widths 7.5 by 3. A second ellipse
        // is centred 4 px behind x.
        const double bu = (px - (x - d)) / 7.5, bv = (py - (y - 3.5)) / 3.0;
        if (bu * bu + bv * bv <= 1) return true;
        const double hu = (px - (x - 4 * d)) / 4.5, hv = (py - (y - 4.5)) / 3.8;
        if (hu * hu + hv * hv <= 1) return true;
        // v counts columns 5..12 px ahead of x. The top bound falls and the bottom bound rises as
        // v grows, giving a taper. At v = 7 only rows y - 4..y - 3 remain.
        const int v = (px - x) * d - 5;
        return v >= 0 && v <= 7 && py >= y - 6 + 2 * v / 5 && py <= y - 1 - v / 3;
    };
    // The colour depends only on the row: light for the bottom row and below, dark above y - 6,
    // and mid-grey in between.
    auto colour = [&](int, int py) -> uint32_t {
        if (py >= y - 1) return 0xFFC2C0C4;
        if (py < y - 6) return 0xFF68686F;
        return 0xFF8C8C92;
    };
    shape(c, x - 13, y - 10, x + 13, y, mask, colour);
}

void ratHead(Canvas& c, int x, int y, int d) {
    for (auto [dx, dy] : {std::pair{5, -7}, std::pair{6, -8}, std::pair{7, -9}, std::pair{8, -8}})
        c.pset(x + dx * d, y + dy, kOutline);
    c.pset(x + 7 * d, y - 8, kPink);
    c.pset(x + 6 * d, y - 7, kPink);
    c.pset(x + 9 * d, y - 4, kOutline);
    c.pset(x + 8 * d, y - 4, 0xFF2A2830);
    c.pset(x + 9 * d, y - 5, 0xFFE8E8EC);
    c.pset(x + 13 * d, y - 3, kPink);
    c.line(x + 13 * d, y - 4, x + 17 * d, y - 5, 0xAAE8E8EC);
    c.line(x + 13 * d, y - 2, x + 17 * d, y - 1, 0xAAE8E8EC);
}

// ---- mole ----

constexpr uint32_t kCoat = 0xFFE8B830, kFace = 0xFFF8DC74, kShade = 0xFFC08A1C;
constexpr uint32_t kPaw = 0xFFF2A4AC, kClaw = 0xFFC87884;

void moleBody(Canvas& c, int x, int y, int d, bool asleep, double t) {
    // o is -1, 0 or 1 and cycles more slowly asleep. It moves the awake body's centre and the top
    // half's vertical radius, so only the upper outline breathes.
    const int o = nearest(0.6 * std::sin((asleep ? 1.6 : 2.4) * t));
    const double cx = x - 0.5 * d, cy = asleep ? y - 5.0 : y - 8.5 + 0.3 * o;
    const double rx = asleep ? 9 : 7, ry = asleep ? 4.5 : 8;
    const double top = ry + 0.15 * o;
    const int F = asleep ? y - 4 : y - 10;
    const int w0 = asleep ? 6 : 5, paw = asleep ? 8 : 7;
    auto inArm = [&](int px, int py) {
        // The arm covers 6 columns from w0 ahead of x. The first 4 columns are 4 rows tall around
        // F and the last 2 are 2 rows tall. Cells from paw onward take the paw colour.
        const int w = (px - x) * d;
        if (w < w0 || w > w0 + 5) return false;
        return w < w0 + 4 ? (py >= F - 1 && py <= F + 2) : (py >= F && py <= F + 1);
    };
    auto inBody = [&](int px, int py) {
        const double u = (px - cx) / rx, v = (py - cy) / (py < cy ? top : ry);
        return u * u + v * v <= 1;
    };
    auto mask = [&](int px, int py) { return inBody(px, py) || inArm(px, py); };
    auto colour = [&](int px, int py) -> uint32_t {
        const int w = (px - x) * d;
        if (inArm(px, py) && w >= paw) return kPaw;
        if (w < 2 && py <= cy - 0.45 * top) return kFace;
        if (w >= -3 && py < y - 1) return kCoat;
        return kShade;
    };
    // The box's top is two rows above the raised top edge, so the breathing offset never clips the
    // body.
    shape(c, x - 12, static_cast<int>(std::floor(cy - top)) - 2, x + 12, y, mask, colour);
}

void pickaxeHead(Canvas& c, int hx, int hy, int d, double th) {
    const double sn = std::sin(th), cs = std::cos(th);
    for (int i = 0; i <= 40; ++i) {
        // s samples the head's length from -5 to 5 in 41 steps. m bends it, from 1 at the centre
        // to -1.25 at the tips.
        const double s = -5 + 0.25 * i, m = 1 - 0.09 * s * s;
        for (double n : {0.0, 0.5, 1.0}) {
            // Within 1.5 of the centre, the n = 0.5 and n = 1 offsets add two more rows to thicken
            // the head. Elsewhere the break leaves a single row.
            if (n > 0 && std::fabs(s) >= 1.5) break;
            const int px = hx + nearest(d * (sn * (m - n) + cs * s));
            const int py = hy + nearest(-cs * (m - n) + sn * s);
            // Only the central n = 0 row with |s| below 4 gets the light colour. The tips and the
            // thickening use the darker one.
            c.pset(px, py, n == 0 && std::fabs(s) < 4 ? 0xFFB4BCC4 : 0xFF5E6268);
        }
    }
    c.pset(hx, hy, kOutline);
}

void pickaxe(Canvas& c, int gx, int gy, int d, double th) {
    // The head sits 12 px from the grip at angle th. th = 0 points straight up, and positive th
    // tips toward the facing d.
    const int hx = gx + d * nearest(12 * std::sin(th)), hy = gy - nearest(12 * std::cos(th));
    c.line(gx, gy, hx, hy, 0xFF8A5A2A);
    pickaxeHead(c, hx, hy, d, th);
}

void moleFaceAwake(Canvas& c, int x, int y, int d, double t) {
    c.pset(x + 10 * d, y - 9, kClaw);
    // The eye uses the shade colour for 0.12 of every 3.7 time units. The 0.13 * x offset keeps
    // moles at different x from blinking together.
    const uint32_t eye = std::fmod(0.13 * x + t, 3.7) < 0.12 ? kShade : kOutline;
    c.pset(x + 2 * d, y - 11, eye);
    c.pset(x + 3 * d, y - 11, eye);
    c.pset(x - 3 * d, y, kClaw);
    c.pset(x + 2 * d, y, kClaw);
    c.pset(x + 3 * d, y, kPaw);
}

void grippingPaw(Canvas& c, int x, int y, int d) {
    // Taking the min of the two ends makes the 3-wide fill cover x + 2..x + 4 when facing right
    // and x - 4..x - 2 when facing left.
    c.fill(std::min(x + 2 * d, x + 4 * d), y - 6, 3, 2, kPaw);
    c.pset(x + 5 * d, y - 5, kOutline);
    c.pset(x + 5 * d, y - 6, kClaw);
}

}  // namespace

void drawRat(Canvas& c, int x, int y, int dir, double t) {
    const int d = dir >= 0 ? 1 : -1;
    if (!std::isfinite(t)) t = 0;
    // The feet shuffle only for positive t. caughtRat relies on this when it passes 0 to freeze
    // them. The two feet move in opposite directions by b.
    const int b = t > 0 ? nearest(std::sin(24 * t)) : 0;
    ratTail(c, x, y, d, t);
    // The body is drawn after the tail so it covers the tail root, and the head details go on top
    // of the body.
    ratBody(c, x, y, d);
    ratHead(c, x, y, d);
    c.pset(x + 5 * d + b, y + 1, kPink);
    c.pset(x - 4 * d - b, y + 1, kPink);
}

void drawMole(Canvas& c, int x, int y, int dir, int action, double swing, double t) {
    const int d = dir >= 0 ? 1 : -1;
    if (!std::isfinite(t)) t = 0;
    // Action 2 lays the mole asleep, with the pickaxe lying behind it at a fixed angle. The min
    // and max order the closed-eye segment's endpoints for either facing.
    if (action == 2) {
        c.line(x - 9 * d, y - 1, x - 21 * d, y - 2, 0xFF8A5A2A);
        pickaxeHead(c, x - 21 * d, y - 2, d, -1.45);
        moleBody(c, x, y, d, true, t);
        c.pset(x + 11 * d, y - 3, kClaw);
        c.hline(std::min(x + 4 * d, x + 5 * d), std::max(x + 4 * d, x + 5 * d), y - 6, kOutline);
        c.pset(x + 5 * d, y - 1, kPaw);
        c.pset(x + 6 * d, y - 1, kPaw);
        return;
    }
    moleBody(c, x, y, d, false, t);
    moleFaceAwake(c, x, y, d, t);
    if (action == 1) {
        // The swing is clamped to 0..1, and a non-finite swing becomes 0. The angle runs from -0.6
        // rad (raised back) at 0 to 1.8 rad (past horizontal toward the front) at 1.
        const double s = std::isfinite(swing) ? std::clamp(swing, 0.0, 1.0) : 0.0;
        pickaxe(c, x + 3 * d, y - 5, d, 2.4 * s - 0.6);
    } else {
        // Any action other than 1 or 2 holds the pickaxe near -0.95 rad, swaying by 0.05.
        pickaxe(c, x + 2 * d, y - 5, d, -0.95 + 0.05 * std::sin(1.3 * t + x));
    }
    // The paw is drawn last so it sits over the pickaxe handle.
    grippingPaw(c, x, y, d);
}

}  // namespace gfx
