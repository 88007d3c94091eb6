// The mole: an outlined yellow body with a pink digging arm, a bowed pickaxe
// at a grip point and angle, and its face awake or asleep.
#include "gfx/mole.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

constexpr uint32_t kBody = 0xffe8b830;
constexpr uint32_t kLight = 0xfff8dc74;
constexpr uint32_t kShade = 0xffc08a1c;
constexpr uint32_t kPaw = 0xfff2a4ac;
constexpr uint32_t kNose = 0xffc87884;
constexpr uint32_t kWood = 0xff8a5a2a;
constexpr uint32_t kSteel = 0xffb4bcc4;
constexpr uint32_t kEdge = 0xff5e6268;

// Body outline of one call: an ellipse centred at (cx, cy) with horizontal radius rx, radius rUp
// above the centre row and r below it, plus an arm strip. d mirrors every offset that is measured
// from x.
struct Shape {
    int x, y, d;
    bool asleep;
    double cx, cy, r, rUp, rx;
    int armFrom, armTo, armRow;

    bool inEllipse(int px, int py) const {
        const double r2 = py < cy ? rUp : r;
        const double u = (px - cx) / rx, v = (py - cy) / r2;
        return u * u + v * v <= 1.0;
    }
    bool inArm(int px, int py) const {
        // w is the distance from x in the facing direction, so the same arm offsets mirror when d
        // is -1. The four columns nearest the body span rows armRow-1..armRow+2; the rest of the
        // arm is two rows tall.
        const int w = (px - x) * d;
        if (w < armFrom || w > armTo) return false;
        const bool first = w < armFrom + 4;
        return first ? py >= armRow - 1 && py <= armRow + 2 : py >= armRow && py <= armRow + 1;
    }
    bool inside(int px, int py) const { return inEllipse(px, py) || inArm(px, py); }
};

Shape shapeOf(int x, int y, int d, bool asleep, double t) {
    Shape s{};
    s.x = x, s.y = y, s.d = d, s.asleep = asleep;
    // The 0.6 * sin breathing term rounds to -1, 0 or 1 (sin 0.9 gives 0.54, which rounds to 1).
    // The mole breathes slower asleep (1.6 rad/s) than awake (2.4 rad/s).
    const double o = std::lround(0.6 * std::sin((asleep ? 1.6 : 2.4) * t));
    // Asleep: a flat, wide oval (rx 9, r 4.5) lying on the ground. Awake: taller (rx 7, r 8), set
    // half a pixel back from the facing side, and bobbing by 0.3 * o.
    if (asleep) {
        s.cx = x, s.cy = y - 5, s.rx = 9, s.r = 4.5;
        s.armFrom = 6, s.armTo = 11, s.armRow = y - 4;
    } else {
        s.cx = x - 0.5 * d, s.cy = y - 8.5 + 0.3 * o, s.rx = 7, s.r = 8;
        s.armFrom = 5, s.armTo = 10, s.armRow = y - 10;
    }
    // Only the upper radius breathes, so the feet row never moves.
    s.rUp = s.r + 0.15 * o;
    return s;
}

// With w measured toward the face, the arm's outer columns are paw, the upper back (w < 2, at
// least 0.45 r above the centre) is highlight, and the front above the two ground rows is body.
// Everything else is shade.
uint32_t fillColour(const Shape& s, int px, int py) {
    const int w = (px - s.x) * s.d;
    if (s.inArm(px, py) && w >= (s.asleep ? 8 : 7)) return kPaw;
    if (w < 2 && py <= s.cy - 0.45 * s.r) return kLight;
    if (w >= -3 && py < s.y - 1) return kBody;
    return kShade;
}

void drawBody(Canvas& c, const Shape& s) {
    // The scan starts two rows above the top of the ellipse. Columns x ± 12 hold the widest
    // outline: the asleep arm reaches w = 11.
    const int top = static_cast<int>(std::floor(s.cy - s.rUp)) - 2;
    for (int py = top; py <= s.y; ++py)
        for (int px = s.x - 12; px <= s.x + 12; ++px) {
            if (!s.inside(px, py)) continue;
            // Any pixel with a four-neighbour outside the shape becomes outline, so the outline
            // lies inside the shape.
            const bool edge = !s.inside(px - 1, py) || !s.inside(px + 1, py) || !s.inside(px, py - 1) ||
                              !s.inside(px, py + 1);
            c.pset(px, py, edge ? kOutline : fillColour(s, px, py));
        }
}

// The bowed head of a pickaxe across its handle at (hx, hy), angle th.
void drawHead(Canvas& c, int hx, int hy, int d, double th) {
    for (int i = 0; i <= 40; ++i) {
        // s runs from -5 to 5 in 0.25 steps along the head. The bow m = 1 - 0.09 s² is 1 at the
        // middle and -1.25 at the tips, so the tips curve back toward the grip. Offsets n = 0.5
        // and 1 thicken the middle three pixels toward the handle.
        const double s = -5 + 0.25 * i;
        const double m = 1 - 0.09 * s * s;
        for (double n : {0.0, 0.5, 1.0}) {
            // n ascends, so the first thickening step past |s| 1.5 ends the list for that s.
            if (n > 0 && std::fabs(s) >= 1.5) break;
            const int px = hx + static_cast<int>(std::lround(d * (std::sin(th) * (m - n) + std::cos(th) * s)));
            const int py = hy + static_cast<int>(std::lround(-std::cos(th) * (m - n) + std::sin(th) * s));
            c.pset(px, py, n == 0 && std::fabs(s) < 4 ? kSteel : kEdge);
        }
    }
    c.pset(hx, hy, kOutline);
}

void drawPickaxe(Canvas& c, int gx, int gy, int d, double th) {
    // The head sits 12 pixels from the grip. th 0 points straight up, and positive angles lean
    // toward the facing side. Rounding happens before the multiplication by d, so both facings are
    // exact mirrors.
    const int hx = gx + d * static_cast<int>(std::lround(12 * std::sin(th)));
    const int hy = gy - static_cast<int>(std::lround(12 * std::cos(th)));
    c.line(gx, gy, hx, hy, kWood);
    drawHead(c, hx, hy, d, th);
}

void drawAwakeFace(Canvas& c, int x, int y, int d, double t) {
    c.pset(x + 10 * d, y - 9, kNose);
    // 0.13 * x shifts the blink phase per position. The eye turns shade for 0.12 s of each 3.7 s
    // cycle.
    const uint32_t eye = std::fmod(0.13 * x + t, 3.7) < 0.12 ? kShade : kOutline;
    c.pset(x + 2 * d, y - 11, eye);
    c.pset(x + 3 * d, y - 11, eye);
    c.pset(x - 3 * d, y, kNose);
    c.pset(x + 2 * d, y, kNose);
    c.pset(x + 3 * d, y, kPaw);
}

void drawGrip(Canvas& c, int x, int y, int d) {
    c.fill(std::min(x + 2 * d, x + 4 * d), y - 6, 3, 2, kPaw);
    c.pset(x + 5 * d, y - 5, kOutline);
    c.pset(x + 5 * d, y - 6, kNose);
}

}  // namespace

void drawMole(Canvas& c, int x, int y, int dir, int action, double swing, double t) {
    const int d = dir >= 0 ? 1 : -1;
    // Asleep: the pickaxe lies behind the mole at a fixed angle and is painted first, so the body
    // covers the handle's end. This case returns before the awake face and the grip.
    if (action == 2) {
        c.line(x - 9 * d, y - 1, x - 21 * d, y - 2, kWood);
        drawHead(c, x - 21 * d, y - 2, d, -1.45);
        drawBody(c, shapeOf(x, y, d, true, t));
        c.pset(x + 11 * d, y - 3, kNose);
        c.hline(std::min(x + 4 * d, x + 5 * d), std::max(x + 4 * d, x + 5 * d), y - 6, kOutline);
        c.pset(x + 5 * d, y - 1, kPaw);
        c.pset(x + 6 * d, y - 1, kPaw);
        return;
    }
    drawBody(c, shapeOf(x, y, d, false, t));
    drawAwakeFace(c, x, y, d, t);
    // Swing 0..1 maps to -0.6..1.8 rad. The idle pose holds near -0.95 with a slight sway offset
    // by x. The grip is painted last, over the handle.
    if (action == 1)
        drawPickaxe(c, x + 3 * d, y - 5, d, 2.4 * std::clamp(swing, 0.0, 1.0) - 0.6);
    else
        drawPickaxe(c, x + 2 * d, y - 5, d, -0.95 + 0.05 * std::sin(1.3 * t + x));
    drawGrip(c, x, y, d);
}

}  // namespace gfx
