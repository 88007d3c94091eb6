// Seats, sofas and tables: stool, chairs, the rocking chair that rocks by
// its phase, three sofas, the bean bag that squashes after a bump, tables.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kPine = 0xFFC8925A;
constexpr uint32_t kPineDark = 0xFF9A6A3C;
constexpr uint32_t kWalnut = 0xFF8A5A34;
constexpr uint32_t kTableTop = 0xFFD09A60;
constexpr uint32_t kTableWood = 0xFFA0703C;
constexpr uint32_t kLegWood = 0xFF7A4E2C;

// NaN is the only value that compares unequal to itself, so a NaN phase or wobble becomes 0.0 and
// every other value goes through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

// The seat is a 14x3 outline block with one row of pine inside it. Two legs splay outward from y -
// 9 to the floor, a third leg runs straight down the middle, and a darker rung crosses at y - 5.
void stool(Canvas& c, int x, int y) {
    c.fill(x - 7, y - 12, 14, 3, kOutline);
    c.fill(x - 6, y - 11, 12, 1, kPine);
    c.line(x - 5, y - 9, x - 7, y - 1, kOutline);
    c.line(x + 4, y - 9, x + 6, y - 1, kOutline);
    c.vline(x, y - 9, y - 1, kOutline);
    c.pset(x - 6, y - 5, kPineDark);
    c.pset(x + 5, y - 5, kPineDark);
    c.hline(x - 5, x + 4, y - 5, kPineDark);
}

// Side view, the back post at x - 6s and the front leg at x + 6s.
void chair(Canvas& c, int x, int y, bool flip, bool padded) {
    // s mirrors every horizontal offset. f corrects fills, which always grow rightward from their
    // left x. The 3-wide back cushion starts at back when facing right and at back - 2 when
    // flipped, so it still covers the post and the two columns toward the seat.
    const int s = flip ? -1 : 1, f = flip ? 1 : 0;
    const int back = x - 6 * s, front = x + 6 * s;
    const uint32_t wood = padded ? kWalnut : kPine;
    // The back post runs the full 26 px height as a 3-wide outline with a 1-px wood core. The
    // front leg below is only 10 px tall and stops under the seat.
    c.fill(back - 1, y - 26, 3, 26, kOutline);
    c.vline(back, y - 25, y - 1, wood);
    if (padded) {
        c.fill(back - 2 * f, y - 24, 3, 11, 0xFF4A84B4);
        // The padded seat is 4 rows deep with a light top row. The plain branch instead marks two
        // slats on the post and draws a thinner 3-row seat.
        c.fill(x - 8, y - 14, 16, 4, kOutline);
        c.fill(x - 7, y - 13, 14, 2, 0xFF6AA8D8);
        c.hline(x - 7, x + 6, y - 13, 0xFF9CC8EC);
    } else {
        c.hline(back - 1, back + 1, y - 22, kPineDark);
        c.hline(back - 1, back + 1, y - 18, kPineDark);
        c.fill(x - 8, y - 13, 16, 3, kOutline);
        c.fill(x - 7, y - 12, 14, 1, 0xFFE0B07A);
    }
    c.fill(front - 1, y - 10, 3, 10, kOutline);
    c.vline(front, y - 10, y - 1, wood);
    c.hline(x - 5, x + 4, y - 5, padded ? 0xFF5E3A20 : kPineDark);
}

// The rocking chair's frame turned by the rocking angle about a point 14 px
// above (x, y - 2) and rolled 15 px sideways per radian.
struct Rocker {
    int x, y;
    double co, si, phi;
    void at(double a, double b, int& px, int& py) const {
        // With phi = 0 this reduces to (x + a, y - 2 + b), so b is negative upward. The frame
        // point (0, -14) is the pivot and always lands at (x + nearest(15 * phi), y - 16) whatever
        // the angle.
        px = x + nearest(a * co - (b + 14) * si + 15 * phi);
        py = y - 2 + nearest(a * si + (b + 14) * co - 14);
    }
    // Three outline lines shifted by -1, 0 and +1 in x make a 3-px-wide stroke. The coloured line
    // drawn last over the middle leaves a 1-px core.
    void bar(Canvas& c, uint32_t colour, double a1, double b1, double a2, double b2) const {
        int x1, y1, x2, y2;
        at(a1, b1, x1, y1);
        at(a2, b2, x2, y2);
        for (int k = -1; k <= 1; ++k) c.line(x1 + k, y1, x2 + k, y2, kOutline);
        c.line(x1, y1, x2, y2, colour);
    }
};

void rockingChair(Canvas& c, int x, int y, bool flip, double phi) {
    const int s = flip ? -1 : 1;
    // The cosine and sine are computed once here and reused by every at() call.
    const Rocker r{x, y, std::cos(phi), std::sin(phi), phi};
    // This draws the runner as 19 sample points, each a 1x2 outline block. b = 1 - i*i/30 is 1 at
    // the centre and about -1.7 at i = ±9, so the runner's ends curl up.
    for (int i = -9; i <= 9; ++i) {
        int px, py;
        r.at(i, 1 - i * i / 30.0, px, py);
        c.fill(px, py - 1, 1, 2, kOutline);
    }
    r.bar(c, kTableWood, -6 * s, -2, -7 * s, -23);
    r.bar(c, kTableWood, 5 * s, -2, 5 * s, -15);
    r.bar(c, kPine, 6 * s, -10, -6 * s, -10);
    r.bar(c, kPine, 6 * s, -15, -6 * s, -17);
    int px, py;
    // Only the cushion's anchor point is rotated. The cushion itself is drawn as an upright 7x2
    // block with a highlight row, so it does not tilt with the frame.
    r.at(-s, -12, px, py);
    c.fill(px - 3, py, 7, 2, 0xFFE07A8A);
    c.hline(px - 3, px + 3, py, 0xFFF0A0B0);
}

// W is used as the half width, since everything spans x - W to x + W. n is the cushion count and
// divides the seat width, so it must not be zero. cozy selects wider arms with softened corners
// and an extra pillow.
struct Sofa {
    int W, T, n;
    uint32_t body, cushion, light;
    bool cozy;
};

void sofaArm(Canvas& c, int ax, int y, int aw, const Sofa& p, bool left) {
    c.fill(ax, y - 16, aw, 14, kOutline);
    c.fill(ax + 1, y - 15, aw - 2, 12, p.cushion);
    c.hline(ax + 1, ax + aw - 2, y - 15, p.light);
    // The arm is 14 rows of outline with a cushion-coloured inside and a light top row. When cozy,
    // the outer top corner pixel is repainted in the cushion colour.
    if (p.cozy) c.pset(left ? ax : ax + aw - 1, y - 16, p.cushion);  // soft outer corner
}

void sofa(Canvas& c, int x, int y, const Sofa& p) {
    const int W = p.W, T = p.T;
    c.fill(x - W + 3, y - 2, 3, 2, kOutline);
    c.fill(x + W - 6, y - 2, 3, 2, kOutline);
    // The back panel starts T rows above the floor and is always 16 rows tall. With T = 24 it
    // covers y - 24 to y - 9.
    c.fill(x - W + 4, y - T, 2 * W - 8, 16, kOutline);
    c.fill(x - W + 5, y - T + 1, 2 * W - 10, 14, p.body);
    c.hline(x - W + 6, x + W - 7, y - T + 2, p.cushion);
    // Integer division drops any remainder. The presets give (44 - 12) / 2 = 16, (48 - 12) / 2 =
    // 18 and (60 - 12) / 3 = 16.
    const int cw = (2 * W - 12) / p.n;
    for (int k = 0; k < p.n; ++k) {
        const int cx = x - W + 6 + k * cw;
        c.fill(cx, y - 12, cw, 8, kOutline);
        c.fill(cx + 1, y - 11, cw - 2, 6, p.cushion);
        c.hline(cx + 1, cx + cw - 2, y - 11, p.light);
    }
    // The front rail is drawn after the cushions so that it covers their bottom outline row at y -
    // 5.
    c.fill(x - W + 4, y - 5, 2 * W - 8, 3, kOutline);
    c.fill(x - W + 5, y - 4, 2 * W - 10, 1, p.body);
    const int aw = p.cozy ? 8 : 6;
    // The arms are drawn last, over both ends of the body and cushions.
    sofaArm(c, x - W, y, aw, p, true);
    sofaArm(c, x + W - aw, y, aw, p, false);
    if (p.cozy) {
        c.fill(x + W - 18, y - 19, 8, 7, kOutline);
        c.fill(x + W - 17, y - 18, 6, 5, 0xFFF4E0B0);
    }
}

void beanbag(Canvas& c, int x, int y, double w) {
    // q both lowers the ellipse centre and shrinks its vertical extent, so the bottom edge stays
    // at y + 1. For example, w = 0.8 gives q = nearest(1.6 * sin 8) = 2, a flatter bag. w = 0.5
    // gives q = -1, a taller one.
    const int q = nearest(2 * w * std::sin(10 * w));
    c.ellipse(x, y - 7 + q, 14, 8 - q, kOutline);
    c.ellipse(x, y - 7 + q, 13, 7 - q, 0xFFF08A3C);
    c.ellipse(x - 4, y - 10 + q, 5, 3, 0xFFFFB070);
    c.line(x - 6, y - 4, x + 4, y - 7 + q, 0xFFD06A20);
}

void sideTable(Canvas& c, int x, int y) {
    c.fill(x - 8, y - 16, 16, 3, kOutline);
    c.fill(x - 7, y - 15, 14, 1, kTableTop);
    c.fill(x - 7, y - 13, 14, 5, kOutline);
    c.fill(x - 6, y - 12, 12, 3, 0xFFB07A48);
    c.pset(x, y - 11, 0xFFF7D154);
    // The 2-wide legs at x - 6 and x + 5 cover x - 6..x - 5 and x + 5..x + 6, which makes them
    // symmetric about x.
    for (int leg : {x - 6, x + 5}) {
        c.fill(leg, y - 8, 2, 8, kOutline);
        c.pset(leg, y - 7, kLegWood);
    }
}

void coffeeTable(Canvas& c, int x, int y) {
    c.fill(x - 16, y - 12, 32, 3, kOutline);
    c.fill(x - 15, y - 11, 30, 1, kTableTop);
    c.fill(x - 14, y - 9, 2, 9, kOutline);
    c.fill(x + 12, y - 9, 2, 9, kOutline);
    c.hline(x - 12, x + 11, y - 3, kLegWood);
    c.fill(x - 10, y - 13, 9, 1, 0xFF6AA8D8);
    c.fill(x + 6, y - 15, 4, 3, kOutline);
    c.fill(x + 7, y - 14, 2, 1, 0xFFFFF7E8);
}

void diningTable(Canvas& c, int x, int y) {
    // Two overlapping outline fills give the tabletop cut corners. Its top and bottom rows are 30
    // wide and its middle rows 32 wide.
    c.fill(x - 15, y - 22, 30, 4, kOutline);
    c.fill(x - 16, y - 21, 32, 2, kOutline);
    c.fill(x - 14, y - 21, 28, 2, kTableTop);
    c.hline(x - 14, x + 13, y - 21, 0xFFE8B880);
    c.fill(x - 2, y - 18, 4, 16, kOutline);
    c.fill(x - 1, y - 18, 2, 15, kTableWood);
    c.fill(x - 7, y - 3, 14, 3, kOutline);
    c.fill(x - 6, y - 2, 12, 1, kTableWood);
    // Three coloured pixels sit inside and above this small outline box. The two at y - 28 and y -
    // 29 stick out above the box top at y - 27.
    c.fill(x + 5, y - 27, 3, 5, kOutline);
    c.pset(x + 6, y - 25, 0xFF5AA0E0);
    c.pset(x + 6, y - 28, 0xFF6CBF5A);
    c.pset(x + 6, y - 29, 0xFFD8433C);
}

}  // namespace

void drawSeats(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    static constexpr Sofa kSofa{22, 24, 2, 0xFFB04A6A, 0xFFD86A8A, 0xFFF094AE, false};
    static constexpr Sofa kCozy{24, 26, 2, 0xFF86563A, 0xFFB07A50, 0xFFD09A6C, true};
    static constexpr Sofa kBig{30, 24, 3, 0xFF3E5EA0, 0xFF5A7EC8, 0xFF86A4E0, false};
    // Dispatch is by exact id. An unknown id draws nothing. Only the rocking chair and the bean
    // bag read the look values, and both pass them through val first.
    if (id == "stool") stool(c, x, y);
    else if (id == "chair") chair(c, x, y, flip, false);
    else if (id == "chair_padded") chair(c, x, y, flip, true);
    else if (id == "rocking_chair") rockingChair(c, x, y, flip, val(look.phase));
    else if (id == "sofa") sofa(c, x, y, kSofa);
    else if (id == "sofa_cozy") sofa(c, x, y, kCozy);
    else if (id == "sofa_big") sofa(c, x, y, kBig);
    else if (id == "beanbag") beanbag(c, x, y, val(look.wobble));
    else if (id == "side_table") sideTable(c, x, y);
    else if (id == "coffee_table") coffeeTable(c, x, y);
    else if (id == "dining_table") diningTable(c, x, y);
}

}  // namespace gfx
