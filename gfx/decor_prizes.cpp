// Golden prizes (trophy, statue, tree), the garden fountain and the small
// curios: telescope, model sailboat and fish bowl.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kGold = 0xFFF7D154;
constexpr uint32_t kDarkGold = 0xFFC99A2E;
constexpr uint32_t kWood = 0xFF9A5D3A;
constexpr uint32_t kDarkWood = 0xFF63392A;
constexpr uint32_t kStone = 0xFFD7D2DC;
constexpr uint32_t kWater = 0xFF9AD8F0;
constexpr uint32_t kBlue = 0xFF5AA0E0;
constexpr uint32_t kRed = 0xFFD8433C;

// NaN fails v == v and becomes 0.0. Every other value passes through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

double frac(double v) {
    const double f = v - std::floor(v);
    // The f < 1 test covers a tiny negative v, where v minus floor rounds up to exactly 1.0. For
    // example, -1e-20 gives 1.0, which returns 0.
    return f == f && f < 1 ? f : 0.0;
}

void trophy(Canvas& c, int x, int y) {
    c.fill(x - 7, y - 4, 14, 4, kOutline);
    c.fill(x - 6, y - 3, 12, 2, kWood);
    c.fill(x - 1, y - 10, 3, 6, kDarkGold);
    // A bowl narrowing downward with two handles on its top rows.
    auto cup = [x, y](int px, int py) {
        // a counts rows down from the bowl top at y-26. The bowl stops at y-9.
        const int a = py - (y - 26), b = std::abs(px - x);
        if (a < 0 || py > y - 9) return false;
        // The half-width shrinks from 8 at the top to about 2 at the bottom. On the top six rows,
        // columns 6 to 8 from centre are also filled, which forms the handles.
        return b <= 8 - 0.35 * a || (a <= 5 && b >= 6 && b <= 8);
    };
    shape(c, x - 9, y - 26, x + 9, y - 9, cup, [x](int px, int) { return px < x - 1 ? kCream : kGold; });
}

void goldenStatue(Canvas& c, int x, int y, double clock) {
    c.fill(x - 9, y - 8, 18, 8, kOutline);
    c.fill(x - 8, y - 7, 16, 6, kStone);
    c.hline(x - 8, x + 7, y - 7, kCream);
    for (int d : {-1, 1}) {
        c.fill(x + 3 * d - 1, y - 33, 3, 9, kOutline);
        c.vline(x + 3 * d, y - 32, y - 25, kGold);
    }
    c.ellipse(x, y - 17, 7, 9, kOutline);
    c.ellipse(x, y - 17, 6, 8, kGold);
    c.ellipse(x + 2, y - 14, 3, 4, kDarkGold);
    c.pset(x - 2, y - 20, kOutline);
    c.pset(x + 2, y - 20, kOutline);
    c.pset(x, y - 18, kDarkGold);
    // The glint shows for the first 0.3 of every 2 clock units.
    if (frac(clock / 2) * 2 < 0.3) {
        c.pset(x - 4, y - 23, kCream);
        c.pset(x - 5, y - 22, kCream);
    }
}

void goldenTree(Canvas& c, int x, int y) {
    c.fill(x - 6, y - 3, 12, 3, kOutline);
    c.fill(x - 5, y - 2, 10, 1, kDarkGold);
    c.fill(x - 1, y - 14, 3, 11, kOutline);
    c.vline(x, y - 14, y - 3, kGold);
    c.line(x, y - 10, x - 5, y - 15, kDarkGold);
    c.line(x, y - 12, x + 5, y - 17, kDarkGold);
    c.line(x, y - 14, x - 2, y - 20, kDarkGold);
    static constexpr int kFruit[][2] = {{-6, -17}, {-3, -21}, {1, -23}, {5, -19}, {7, -15}, {-7, -13}, {3, -15}, {-1, -17}};
    // Each fruit is an outlined disc of radius 2 with a 3×3 gold fill and one highlight pixel.
    for (const auto& f : kFruit) {
        const int fx = x + f[0], fy = y + f[1];
        c.ellipse(fx, fy, 2, 2, kOutline);
        c.fill(fx - 1, fy - 1, 3, 3, kGold);
        c.pset(fx - 1, fy - 1, 0xFFFFF4B0);
    }
}

void fountain(Canvas& c, int x, int y, double clock) {
    c.ellipse(x, y - 5, 17, 5, kOutline);
    c.ellipse(x, y - 5, 16, 4, kStone);
    c.ellipse(x, y - 6, 13, 2, kBlue);
    c.fill(x - 2, y - 18, 5, 12, kOutline);
    c.fill(x - 1, y - 18, 3, 11, kStone);
    c.ellipse(x, y - 19, 6, 2, kOutline);
    c.ellipse(x, y - 19, 5, 1, kWater);
    // Eight drops a side along a parabola, an eighth of the flight apart.
    for (int k = 0; k < 8; ++k) {
        // The drops move 1.4 flights per clock unit.
        const double t = frac(1.4 * clock + k / 8.0);
        for (int d : {-1, 1})
            c.pset(x + nearest(11 * d * t), y - 22 + nearest(18 * t * t - 10 * t), k % 2 == 0 ? kCream : kWater);
    }
}

void telescope(Canvas& c, int x, int y, int s) {
    c.line(x - 8, y, x, y - 18, kOutline);
    c.line(x + 8, y, x, y - 18, kOutline);
    c.line(x, y, x, y - 18, 0xFF6B6474);
    // The five parallel lines give a three-pixel tube between two outline lines. The tube runs
    // from the low back end to the raised front end, with s mirroring it.
    for (int i = -2; i <= 2; ++i)
        c.line(x - 8 * s, y - 16 + i, x + 9 * s, y - 32 + i, (i == -2 || i == 2) ? kOutline : kBlue);
    c.fill(x + 8 * s - 1, y - 35, 4, 6, kOutline);
    c.pset(x + 9 * s, y - 33, kWater);
    c.pset(x, y - 23, kGold);
}

void sailboat(Canvas& c, int x, int y, double clock) {
    c.fill(x - 6, y - 2, 12, 2, kDarkWood);
    c.vline(x - 3, y - 4, y - 2, kDarkWood);
    c.vline(x + 3, y - 4, y - 2, kDarkWood);
    // The hull rows narrow by one pixel on each side per row downward, from x-9..x+8 at y-8 to
    // x-6..x+5 at y-5.
    for (int i = 0; i < 4; ++i) c.hline(x - 9 + i, x + 8 - i, y - 8 + i, i == 0 ? kOutline : (i == 1 ? kRed : kWood));
    c.vline(x, y - 18, y - 8, kOutline);
    c.pset(x + 1, y - 17, kCream);
    for (int i = 1; i <= 7; ++i) {
        // The front sail widens by 6*i/8 columns, to 5 at the foot.
        c.hline(x + 1, x + 1 + (6 * i) / 8, y - 17 + i, kCream);
        // Integer division truncates toward zero, so the back sail reaches from x-1 at i 2 out to
        // x-5 at i 7.
        if (i >= 2) c.hline(x - 1 + (5 * i - 10) / -6, x - 1, y - 17 + i, 0xFFF7E3C4);
    }
    // The flag tip moves between two pixels every half clock unit.
    c.pset(frac(2 * clock) < 0.5 ? x + 1 : x + 2, y - 18, kRed);
}

void fishbowl(Canvas& c, int x, int y, double clock) {
    c.ellipse(x, y - 7, 7, 7, kOutline);
    c.ellipse(x, y - 7, 6, 6, 0xFFBFE8F8);
    c.fill(x - 4, y - 14, 8, 2, kOutline);
    c.hline(x - 3, x + 2, y - 14, 0xFFE8F8FF);
    c.hline(x - 4, x + 3, y - 2, 0xFFE0C890);
    c.hline(x - 5, x + 4, y - 11, 0xFFE8F8FF);
    // Adding x puts bowls at different places out of step.
    const double a = 0.9 * clock + x;
    const int fx = x + nearest(3 * std::cos(a)), fy = y - 7 + nearest(1.5 * std::sin(1.7 * a));
    // The fish's x-speed has the opposite sign to sin(a), so it faces left while sin(a) is
    // positive. The tail pixels sit behind it at fx-2d, and the eye is at fx+d.
    const int d = std::sin(a) > 0 ? -1 : 1;  // it faces the way it swims
    c.hline(fx - 1, fx + 1, fy, 0xFFF08A3C);
    c.pset(fx - 2 * d, fy - 1, 0xFFF08A3C);
    c.pset(fx - 2 * d, fy + 1, 0xFFF08A3C);
    c.pset(fx + d, fy, kOutline);
    // A bubble rises 0 to 6 rows above y-4 and repeats every 7/3 clock units.
    c.pset(x + 3, y - 4 - trunc(frac((3 * clock + x) / 7) * 7), kCream);
    c.pset(x - 4, y - 9, 0xC8FFF7E8);
}

}  // namespace

// Only the telescope uses flip, and it ignores the clock. An unknown id draws nothing.
void drawPrizes(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const double clock = val(look.clock);
    if (id == "trophy") trophy(c, x, y);
    else if (id == "golden_statue") goldenStatue(c, x, y, clock);
    else if (id == "golden_tree") goldenTree(c, x, y);
    else if (id == "fountain") fountain(c, x, y, clock);
    else if (id == "telescope") telescope(c, x, y, flip ? -1 : 1);
    else if (id == "sailboat") sailboat(c, x, y, clock);
    else if (id == "fishbowl") fishbowl(c, x, y, clock);
}

}  // namespace gfx
