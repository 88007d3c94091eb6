// Gym equipment and the bike, and the gym front: the bar, bell or handle the
// pet holds, drawn over the pet together with its arms.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kSteel = 0xFFA8A2B0;
constexpr uint32_t kIron = 0xFF6B6474;
constexpr uint32_t kChrome = 0xFFD7D2DC;
constexpr uint32_t kPad = 0xFF9B2A35;
constexpr uint32_t kRed = 0xFFD8433C;

// A use phase or shake that is not a number counts as rest.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

void kettlebell(Canvas& c, int X, int Y, double use) {
    // At rest the bell sits on the floor. While in use nothing is drawn here, because
    // frontKettlebell draws the bell in the pet's paw.
    if (use <= 0) kettlebellAt(c, X, Y - 7);
}

void benchpress(Canvas& c, int X, int Y, int s, double use) {
    // s is the mirror sign from drawGym (1, or -1 when flipped), so the upright lands at the right
    // or the left end.
    const int ux = X + 21 * s;
    c.fill(ux - 2, Y - 32, 5, 32, kOutline);
    c.fill(ux - 1, Y - 31, 3, 30, kSteel);
    c.fill(X - 21, Y - 9, 4, 9, kOutline);
    c.fill(X + 17, Y - 9, 4, 9, kOutline);
    c.fill(X - 26, Y - 14, 52, 6, kOutline);
    c.fill(X - 25, Y - 13, 50, 4, kPad);
    c.hline(X - 25, X + 24, Y - 13, kRed);
    c.fill(X - 26, Y - 2, 52, 2, kOutline);
    // The plate rests on the upright only when idle; in use, frontBench draws it in the paws.
    if (use <= 0) plateAt(c, ux, Y - 31);
}

// j is -1 for the left arm and 1 for the right. Each arm runs from the column top out to a pad
// hanging at X+18j.
void pecdeckArm(Canvas& c, int X, int Y, int j) {
    c.line(X + 7 * j, Y - 44, X + 18 * j, Y - 40, kOutline);
    c.line(X + 7 * j, Y - 43, X + 18 * j, Y - 39, kSteel);
    c.fill(X + 18 * j - 2, Y - 42, 5, 14, kOutline);
    c.fill(X + 18 * j - 1, Y - 41, 3, 12, kPad);
}

void pecdeck(Canvas& c, int X, int Y, double use) {
    c.fill(X - 17, Y - 3, 34, 3, kOutline);
    c.fill(X - 7, Y - 50, 14, 47, kOutline);
    c.fill(X - 6, Y - 49, 12, 45, kIron);
    // Use is clamped to 0..1, so the weight stack rises at most 9 px, reached at use 1.
    const int lift = nearest(9 * std::clamp(use, 0.0, 1.0));
    // Four plates at 4-px spacing, all lifted together.
    for (int k = 0; k <= 12; k += 4) {
        const int r = Y - 22 - lift - k;
        c.fill(X - 4, r, 8, 3, kSteel);
        c.hline(X - 4, X + 3, r, kChrome);
    }
    c.fill(X - 8, Y - 15, 16, 4, kOutline);
    c.fill(X - 7, Y - 14, 14, 2, kPad);
    c.fill(X - 2, Y - 11, 4, 8, kOutline);
    // The arms are drawn here only when idle; frontPecdeck draws them swung in during use.
    if (use <= 0) {
        pecdeckArm(c, X, Y, -1);
        pecdeckArm(c, X, Y, 1);
    }
}

void treadmill(Canvas& c, int X, int Y, int s, bool flip, double use, double t) {
    // Three parallel lines make the upright, leaning out toward X+23s at the top.
    c.line(X + 19 * s, Y - 6, X + 22 * s, Y - 28, kOutline);
    c.line(X + 20 * s, Y - 6, X + 23 * s, Y - 28, kSteel);
    c.line(X + 21 * s, Y - 6, X + 24 * s, Y - 28, kOutline);
    const int cx = X + 23 * s;
    c.fill(cx - 7, Y - 34, 14, 7, kOutline);
    if (use > 0) {
        c.fill(cx - 6, Y - 33, 12, 5, 0xFF1C3A28);
        // While running, five dots bounce 0..3 px using |sin|, each one step out of phase, on the
        // dark screen.
        for (int j = 0; j <= 4; ++j)
            c.pset(cx - 5 + 2 * j, Y - 29 - nearest(3 * std::fabs(std::sin(5 * t + j))), 0xFF6CBF5A);
    } else {
        c.fill(cx - 6, Y - 33, 12, 5, kIron);
    }
    // With s = -1 the console lies left of X+6s, so the two ends are sorted before calling hline.
    const int r0 = std::min(X + 6 * s, cx), r1 = std::max(X + 6 * s, cx);
    c.hline(r0, r1, Y - 24, kOutline);
    c.hline(r0, r1, Y - 23, kSteel);
    c.fill(X - 28, Y - 7, 56, 7, kOutline);
    c.fill(X - 27, Y - 6, 54, 4, kIron);
    // The belt runs toward the back of the runner, so a mirrored mill runs the other way.
    const double e = use > 0 ? num::fmodSafe(70 * t, 9) : 0.0;
    // e is the belt phase taken from 70t within one 9-px slat gap, and o is 9-e or e depending on
    // direction. At rest e is 0, so o is 0 and the slats hold still.
    const int o = (use > 0 && !flip) ? nearest(9 - e) : nearest(e);
    // Seven slats sit every 9 px; each is shifted by o and passed through num::wrap with 54 to
    // keep it on the belt.
    for (int k = 0; k <= 54; k += 9) c.vline(X - 27 + num::wrap(k + o, 54), Y - 6, Y - 3, kSteel);
}

void punchbag(Canvas& c, int X, int Y, int s, double swing, double w) {
    c.fill(X - 14, Y - 3, 28, 3, kOutline);
    // The post stands at X+13s, and the beam runs from it back to X, the hanging point above the
    // bag's centre.
    const int px = X + 13 * s;
    c.fill(px - 1, Y - 58, 3, 56, kOutline);
    c.vline(px, Y - 57, Y - 3, kSteel);
    c.hline(std::min(X, px), std::max(X, px), Y - 58, kOutline);
    c.hline(std::min(X, px), std::max(X, px), Y - 57, kOutline);
    // d is a tap shake added to the swing angle; with w = 0 it is exactly zero.
    const double d = w > 0 ? 0.12 * w * std::sin(14 * w) : 0.0;
    // a is the sideways offset per row, so row i sits i·a px to the side and the bottom of the bag
    // swings farthest.
    const double a = std::sin(swing + d);
    for (int i = 1; i <= 6; ++i) c.pset(X + nearest(i * a), Y - 57 + i, kIron);
    for (int i = 7; i <= 42; ++i) {
        const int bx = X + nearest(i * a);
        // Rows 10..39 use a half-width of 6, and the rows at either end use 4, which rounds off
        // the bag's ends.
        const int hw = (i >= 10 && i <= 39) ? 6 : 4;
        // Rows 7 and 42 are outline caps. Between them, (i/10) % 2 stripes the bag in bands of
        // ten: rows 7-9 pad, 10-19 red, 20-29 pad, 30-39 red, 40-41 pad.
        const uint32_t colour = (i == 7 || i == 42) ? kOutline : ((i / 10) % 2 == 0 ? kPad : kRed);
        c.hline(bx - hw, bx + hw, Y - 57 + i, colour);
        c.pset(bx - hw - 1, Y - 57 + i, kOutline);
        c.pset(bx + hw + 1, Y - 57 + i, kOutline);
    }
}

// This is a separate function so that frontPullup can redraw the bar over the pet's paws.
void pullupBar(Canvas& c, int X, int Y) {
    c.hline(X - 19, X + 19, Y - 61, kOutline);
    c.hline(X - 19, X + 19, Y - 60, kChrome);
}

void pullup(Canvas& c, int X, int Y, double use) {
    for (int px : {X - 18, X + 18}) {
        c.fill(px - 1, Y - 62, 3, 62, kOutline);
        c.vline(px, Y - 61, Y - 1, kSteel);
        c.fill(px - 5, Y - 2, 11, 2, kOutline);
    }
    // The bar appears here only at rest.
    if (use <= 0) pullupBar(c, X, Y);
}

void rower(Canvas& c, int X, int Y, bool flip, double use, double t) {
    const int s = flip ? -1 : 1;
    c.fill(X - 29, Y - 7, 58, 3, kOutline);
    c.hline(X - 28, X + 28, Y - 6, kSteel);
    c.fill(X - 26, Y - 4, 4, 4, kOutline);
    c.fill(X + 22, Y - 4, 4, 4, kOutline);
    const int wx = X + 21 * s;
    c.ellipse(wx, Y - 13, 10, 10, kOutline);
    c.ellipse(wx, Y - 13, 9, 9, kIron);
    // The three spokes, 2.094 rad (120°) apart, spin with 7t in use and freeze at 0.4 rad when
    // idle.
    const double g = use > 0 ? 7 * t : 0.4;
    for (int k = 0; k < 3; ++k) {
        const double a = g + 2.094 * k;
        c.line(wx, Y - 13, wx + nearest(7 * std::cos(a)), Y - 13 + nearest(7 * std::sin(a)), kSteel);
    }
    c.fill(wx - 1, Y - 14, 3, 3, kChrome);
    // The seat comes from the public rowerSeatX, so any other caller of it gets the same seat
    // position for a given phase.
    const int sx = rowerSeatX(X, flip, use);
    c.fill(sx - 6, Y - 11, 12, 4, kOutline);
    c.fill(sx - 5, Y - 10, 10, 2, kPad);
}

// A 2-px frame tube: the line and the same line one row higher.
void tube(Canvas& c, int x0, int y0, int x1, int y1) {
    c.line(x0, y0, x1, y1, kRed);
    c.line(x0, y0 - 1, x1, y1 - 1, kRed);
}

void bikeWheel(Canvas& c, int wx, int Y, double angle) {
    for (int dy = -8; dy <= 8; ++dy) {
        for (int dx = -8; dx <= 8; ++dx) {
            // The squared distance d selects a ring from about 5.6 to 8 px out. The middle band,
            // 37..49, is the iron tyre, and the rest forms its outline rims.
            const int d = dx * dx + dy * dy;
            if (d < 31 || d > 64) continue;
            c.pset(wx + dx, Y - 8 + dy, (d >= 37 && d <= 49) ? kIron : kOutline);
        }
    }
    for (int k = 0; k < 4; ++k) {
        // Four spokes, each a 5-px line from the hub, sit 0.785 rad (45°) apart.
        const double a = angle + 0.785 * k;
        c.line(wx, Y - 8, wx + nearest(5 * std::cos(a)), Y - 8 + nearest(5 * std::sin(a)), kChrome);
    }
    c.fill(wx - 1, Y - 9, 3, 3, kSteel);
}

// angle is the use phase from drawGym. The wheels are symmetric and are not mirrored; only the
// frame and the fittings use s.
void bike(Canvas& c, int X, int Y, int s, double angle) {
    bikeWheel(c, X - 12, Y, angle);
    bikeWheel(c, X + 12, Y, angle);
    tube(c, X - 12 * s, Y - 8, X - 1, Y - 8);
    tube(c, X - 1, Y - 8, X - 4 * s, Y - 18);
    tube(c, X - 12 * s, Y - 8, X - 6 * s, Y - 17);
    tube(c, X - 6 * s, Y - 17, X + 7 * s, Y - 17);
    tube(c, X - 1, Y - 8, X + 7 * s, Y - 17);
    tube(c, X + 7 * s, Y - 17, X + 12 * s, Y - 8);
    c.line(X + 7 * s, Y - 17, X + 8 * s, Y - 21, kOutline);
    c.hline(std::min(X + 6 * s, X + 11 * s), std::max(X + 6 * s, X + 11 * s), Y - 22, kOutline);
    c.fill(X - 7 * s - 3, Y - 20, 6, 2, kOutline);
    c.pset(X + 11 * s, Y - 23, 0xFFF7D154);
    // The pedal circles the crank at (X-1, Y-8) with radius 3, turning at 1.5 times the wheel
    // angle.
    c.fill(X - 1 + nearest(3 * std::cos(1.5 * angle)), Y - 8 + nearest(3 * std::sin(1.5 * angle)), 3, 1, kOutline);
}

// ---- the front layer ----

void arm(Canvas& c, int x0, int y0, int x1, int y1, uint32_t paw) { pawTo(c, x0, y0, x1, y1, paw); }

void frontKettlebell(Canvas& c, const GymHold& h, double t, int top) {
    // As t runs from 0 to 1, the bell moves out from 3 to 16 px toward h.dir and up from h.y-5 to
    // top-2. At t = 0.5 it is nearest(9.5) px out.
    const int kx = h.x + h.dir * nearest(13 * t + 3);
    const int ky = nearest((top - 2 - (h.y - 5)) * t + h.y - 5);
    kettlebellAt(c, kx, ky);
    // The arm is drawn after the bell, so the paw lies over the handle 5 px above the bell's
    // anchor.
    arm(c, h.x + h.dir * (h.half - 2), top + 2, kx, ky - 5, h.paw);
}

void frontBench(Canvas& c, const GymHold& h, double t, int X, int Y, int s) {
    const int bx = X + 5 * s;
    // The bar rises 13 px over t = 0..1, from a start height set by the pet's half-width.
    const int by = nearest(Y - 20 - 2 * h.half - 13 * t);
    arm(c, bx - 3 * s, Y - 14 - h.half, bx, by, h.paw);
    // The plate and then the paw dot are drawn over the arm, so the paw shows gripping the bar.
    plateAt(c, bx, by);
    c.fill(bx - 1, by - 1, 2, 2, h.paw);
}

void frontPecdeck(Canvas& c, const GymHold& h, double t, int X, int Y, int top) {
    // The pads close from X±20 at t = 0 to X±5 at t = 1.
    const int f = nearest(20 - 15 * t);
    for (int j : {-1, 1}) {
        const int px = X + f * j;
        c.line(X + 7 * j, Y - 44, px, top - 2, kOutline);
        c.line(X + 7 * j, Y - 43, px, top - 1, kSteel);
        arm(c, h.x + j * (h.half - 1), top + 3, px, top + 4, h.paw);
        // The pad is drawn after the arm, so it covers the paw.
        c.fill(px - 2, top - 3, 5, 14, kOutline);
        c.fill(px - 1, top - 2, 3, 12, kPad);
    }
}

void frontPullup(Canvas& c, const GymHold& h, int X, int Y, int top) {
    // The paws reach row Y-59, just under the bar, which is then drawn over them.
    for (int j : {-1, 1}) arm(c, h.x + j * (h.half - 2), top + 1, h.x + j * (h.half + 1), Y - 59, h.paw);
    pullupBar(c, X, Y);
}

void frontRower(Canvas& c, const GymHold& h, double t, int X, int Y, int s, int top) {
    // This simplifies to X + (16 - 20t)s: the handle runs from X+16s at t = 0 to X-4s at t = 1.
    const int hx = nearest(X + 21 * s - (20 * t + 3) * s - 2 * s);
    c.line(X + 18 * s, Y - 13, hx, top + 2, kOutline);
    // The rower's own mirror sign, not the pet's facing: the pet sits facing the flywheel.
    arm(c, h.x + s * (h.half - 2), top + 2, hx, top + 2, h.paw);
    c.fill(hx - 1, top, 3, 5, kOutline);
}

void frontPunch(Canvas& c, const GymHold& h, double t, int top) {
    // The fist pushes up to 7 px farther toward h.dir as t reaches 1.
    const int k = nearest(7 * t);
    arm(c, h.x + h.dir * (h.half - 2), top + 3, h.x + h.dir * (h.half + k + 2), top + 2, h.paw);
}

}  // namespace

// phase is NaN-zeroed and clamped to 0..1, which moves the seat from x+2s to x-18s. For example,
// unflipped at phase 0.5 the seat is x + (2 - 10) = x-8.
int rowerSeatX(int x, bool flip, double phase) {
    const int s = flip ? -1 : 1;
    return x + (2 - nearest(20 * std::clamp(val(phase), 0.0, 1.0))) * s;
}

void drawGym(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const int s = flip ? -1 : 1;
    // The punchbag's swing and the bike's wheel angle both take this phase value. An id that
    // matches no branch draws nothing.
    const double use = val(look.phase), t = val(look.clock), w = val(look.wobble);
    if (id == "kettlebell") kettlebell(c, x, y, use);
    else if (id == "benchpress") benchpress(c, x, y, s, use);
    else if (id == "pecdeck") pecdeck(c, x, y, use);
    else if (id == "treadmill") treadmill(c, x, y, s, flip, use, t);
    else if (id == "punchbag") punchbag(c, x, y, s, use, w);
    else if (id == "pullupbar") pullup(c, x, y, use);
    else if (id == "rower") rower(c, x, y, flip, use, t);
    else if (id == "bike") bike(c, x, y, s, use);
}

void drawGymFront(Canvas& c, std::string_view id, int x, int y, bool flip, const GymHold& hold) {
    const int s = flip ? -1 : 1;
    const double t = val(hold.t);
    // top lies hold.arms rows above hold.y, and each front piece starts the pet's arm a few rows
    // below it.
    const int top = hold.y - hold.arms;
    // The treadmill and the bike have no branch here, so nothing is drawn over the pet for them.
    if (id == "kettlebell") frontKettlebell(c, hold, t, top);
    else if (id == "benchpress") frontBench(c, hold, t, x, y, s);
    else if (id == "pecdeck") frontPecdeck(c, hold, t, x, y, top);
    else if (id == "pullupbar") frontPullup(c, hold, x, y, top);
    else if (id == "rower") frontRower(c, hold, t, x, y, s, top);
    else if (id == "punchbag") frontPunch(c, hold, t, top);
}

}  // namespace gfx
