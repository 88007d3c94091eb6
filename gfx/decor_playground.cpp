// Playground pieces (swing, sandbox, slide, seesaw, trampoline, ball pit)
// and the rocking horse, which turns its whole picture by its angle.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kWood = 0xFF9A5D3A;
constexpr uint32_t kDarkWood = 0xFF63392A;
constexpr uint32_t kRed = 0xFFD8433C;
constexpr uint32_t kBlue = 0xFF5AA0E0;
constexpr uint32_t kYellow = 0xFFF7D154;
constexpr uint32_t kIron = 0xFF6B6474;
constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kHorse = 0xFFE8C49A;
constexpr uint32_t kHorseShade = 0xFFC89868;
constexpr uint32_t kMane = 0xFF7A4A28;

double val(double v) { return v == v ? num::tame(v) : 0.0; }

// The two side posts lean inward from x±17 at the floor to x±12 at 44 px up, and each is drawn as
// three lines one pixel apart: the outline, then wood and dark wood on either side of it.
void swing(Canvas& c, int x, int y, double phi) {
    for (int d : {-1, 1}) {
        c.line(x + 17 * d, y, x + 12 * d, y - 44, kOutline);
        c.line(x + 16 * d, y, x + 11 * d, y - 44, kWood);
        c.line(x + 18 * d, y, x + 13 * d, y - 44, kDarkWood);
    }
    c.fill(x - 15, y - 46, 30, 3, kOutline);
    c.hline(x - 14, x + 13, y - 45, kWood);
    // The seat hangs 30 px from the bar at y-44, with phi as its angle from straight down. At phi
    // 0 the seat sits at (x, y-14). At phi 0.5, sin gives +14 and cos gives +26, so the seat moves
    // to (x+14, y-18).
    const int sx = x + nearest(30 * std::sin(phi)), sy = y - 44 + nearest(30 * std::cos(phi));
    // The ropes run from points 6 px either side of the centre under the bar to the matching ends
    // of the seat, so they follow the seat as it swings.
    for (int d : {-1, 1}) c.line(x + 6 * d, y - 43, sx + 6 * d, sy, kIron);
    c.fill(sx - 8, sy, 16, 3, kOutline);
    c.hline(sx - 7, sx + 6, sy + 1, kRed);
}

// The second figure is added only once progress is above one half. NaN fails that test as well, so
// it also draws nothing more.
void sandbox(Canvas& c, int x, int y, double progress) {
    c.fill(x - 25, y - 10, 50, 10, kOutline);
    c.fill(x - 24, y - 9, 48, 8, kWood);
    c.fill(x - 22, y - 8, 44, 6, 0xFFF2D894);
    // Nine dots, 5 px apart from x-20 to x+20, alternate between two rows by the parity of i.
    for (int i = 0; i <= 8; ++i) c.pset(x - 20 + 5 * i, y - 6 + (i % 2), 0xFFD8B868);
    c.hline(x - 24, x + 23, y - 9, 0xFFC98A5A);
    c.fill(x + 14, y - 15, 6, 6, kOutline);
    c.fill(x + 15, y - 14, 4, 5, kBlue);
    c.line(x + 13, y - 16, x + 20, y - 16, kOutline);
    c.line(x - 18, y - 16, x - 14, y - 9, kOutline);
    c.fill(x - 19, y - 18, 3, 3, kRed);
    if (!(progress > 0.5)) return;
    c.fill(x - 10, y - 16, 13, 9, kOutline);
    c.fill(x - 9, y - 15, 11, 8, 0xFFE8C878);
    // Three 3-pixel blocks at x-10, x-5 and x sit along the top of the figure.
    for (int m : {x - 10, x - 5, x}) c.fill(m, y - 19, 3, 3, 0xFFE8C878);
    c.fill(x - 5, y - 11, 3, 4, 0xFFB89858);
    // A pole rises from the figure's top, with a red block at its head.
    c.vline(x - 3, y - 26, y - 19, kOutline);
    c.fill(x - 2, y - 26, 4, 3, kRed);
}

// The ladder stands at L, 16 px to the s side of x. The chute runs down and away from it toward
// -s, so the sign of s mirrors the whole piece.
void slide(Canvas& c, int x, int y, int s) {
    const int L = x + 16 * s;
    c.vline(L - 3, y - 40, y, kOutline);
    c.vline(L + 3, y - 40, y, kOutline);
    // Rungs sit at 4, 10, 16, 22, 28 and 34 px above the floor.
    for (int r = 4; r <= 34; r += 6) c.hline(L - 3, L + 3, y - r, kIron);
    c.fill(L - 4, y - 42, 9, 3, kOutline);
    c.vline(L - 3 * s, y - 41, y - 38, kOutline);
    c.vline(L - 3 * s, y - 40, y - 39, kYellow);
    // Each step k moves one column away from the ladder and one row down. At k 1 the chute is at
    // column L-4s, row y-38, and at k 34 it is at L-37s, row y-5. The stripe colour changes every
    // three columns.
    for (int k = 1; k <= 34; ++k) {
        const int col = L - (3 + k) * s, r = y - 39 + k;
        c.vline(col, r - 2, r + 1, kOutline);
        c.vline(col, r - 1, r, k % 6 < 3 ? kYellow : 0xFFF08A3C);
    }
}

void seesaw(Canvas& c, int x, int y, double phi) {
    c.fill(x - 4, y - 8, 9, 8, kOutline);
    c.fill(x - 3, y - 7, 7, 7, kRed);
    // The plank tilts by sin(phi): each pixel k from the centre drops k*sn rows. A positive phi
    // therefore lowers the right end. At phi 0.2 the end k 28 drops nearest(5.56), which is 6
    // rows.
    const double sn = std::sin(phi);
    for (int k = -28; k <= 28; ++k) {
        const int r = y - 9 + nearest(k * sn);
        c.pset(x + k, r - 1, kOutline);
        // k%8 is 0 for -24, -16 and so on as well, so the dark marks fall symmetrically every 8
        // px.
        c.pset(x + k, r, k % 8 == 0 ? kDarkWood : kWood);
        c.pset(x + k, r + 1, kOutline);
    }
    for (int d : {-1, 1}) {
        // The handles use the same tilt formula at k ±22, so they stay on the plank as it turns.
        const int hx = x + 22 * d, hy = y - 9 + nearest(22 * d * sn);
        c.vline(hx, hy - 5, hy - 1, kOutline);
        c.hline(hx - 1, hx + 1, hy - 5, kOutline);
    }
}

void trampoline(Canvas& c, int x, int y, double phase) {
    // The dip is 0 to 4 px, taken from phase clamped to [0, 1]. A phase of 0.6 gives nearest(2.4),
    // which is 2.
    const int dip = nearest(4 * std::clamp(phase, 0.0, 1.0));
    for (int d : {-1, 1}) {
        c.line(x + 16 * d, y - 9, x + 19 * d, y, kOutline);
        c.line(x + 12 * d, y - 9, x + 9 * d, y, kOutline);
    }
    for (int k = -18; k <= 18; ++k) {
        // 324 is 18 squared, so the sag follows a parabola: the full dip at the centre and 0 at
        // the frame ends k ±18. With dip 4, k 9 gives (1-81/324)*4, which is 3.
        const int r = y - 10 + nearest((1 - k * k / 324.0) * dip);
        c.pset(x + k, r, kOutline);
        c.pset(x + k, r + 1, 0xFF2A2A3A);
    }
    c.fill(x - 20, y - 12, 4, 3, kBlue);
    c.fill(x + 17, y - 12, 4, 3, kBlue);
}

void ballpit(Canvas& c, int x, int y) {
    static constexpr uint32_t kBall[] = {0xFFD8433C, 0xFF5AA0E0, 0xFFF7D154, 0xFF6CBF5A, 0xFFF4A6B8};
    c.fill(x - 22, y - 16, 44, 16, kOutline);
    c.fill(x - 21, y - 15, 42, 14, 0xFFB8E0F8);
    // The offsets are (7*i)%38 and (5*i)%9, which scatter the 18 balls without a table. For
    // example, i 6 gives (x-15, y-10). The colours cycle through the five entries.
    for (int i = 0; i < 18; ++i) c.ellipse(x - 19 + (7 * i % 38), y - 13 + (5 * i % 9), 2, 2, kBall[i % 5]);
    // The front panel is painted after the balls, so balls below y-7 are hidden behind it.
    c.fill(x - 22, y - 7, 44, 7, kOutline);
    c.fill(x - 21, y - 6, 42, 5, kBlue);
    for (int k = 0; k < 6; ++k) c.pset(x - 18 + 7 * k, y - 4, kCream);
}

// The horse's head, rows from the top.
constexpr const char* kHead[10] = {
    ".....#.#..", "....####..", "....######", "...#######", "...####.##",
    "..#####...", "..####....", ".#####....", "#####.....", "#####.....",
};

// Cells outside the 10×10 grid count as empty, so the outline pass can test neighbours one cell
// past every edge.
bool headCell(int r, int k) { return r >= 0 && r < 10 && k >= 0 && k < 10 && kHead[r][k] == '#'; }

void horseHead(Canvas& c, int x, int hy, bool flip) {
    // Grid column k maps to x+2+k, or mirrored to x-3-k when flipped. Rows start at hy.
    auto at = [&](int r, int k, uint32_t colour) { c.pset(flip ? x - 3 - k : x + 2 + k, hy + r, colour); };
    // Every empty cell, including the one-cell ring around the grid, that touches a filled cell
    // along a side gets the outline colour.
    for (int r = -1; r <= 10; ++r)
        for (int k = -1; k <= 10; ++k)
            if (!headCell(r, k) && (headCell(r, k - 1) || headCell(r, k + 1) || headCell(r - 1, k) || headCell(r + 1, k)))
                at(r, k, kOutline);
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 10; ++k) {
            if (!headCell(r, k)) continue;
            // From row 1 down, a filled cell with an empty cell to its left in grid order takes
            // the mane colour. Otherwise a cell above an empty one in rows 0 to 7 takes the shade,
            // and the rest take the body colour.
            if (r >= 1 && !headCell(r, k - 1)) at(r, k, kMane);
            else if (r < 8 && !headCell(r + 1, k)) at(r, k, kHorseShade);
            else at(r, k, kHorse);
        }
    // These three fixed cells are painted last, over the fill.
    at(0, 5, kHorseShade);
    at(2, 7, kOutline);
    at(3, 9, kHorseShade);
}

void horseAtRest(Canvas& c, int x, int y, bool flip, double phi) {
    const int s = flip ? -1 : 1;
    const double sn = std::sin(phi);
    for (int k = -11; k <= 11; ++k) {
        // The rocker curves up k²/40 rows from the centre, about 3 rows at k ±11, and is tilted by
        // 0.15*k*sin(phi). The min keeps every pixel at or above row y-1.
        const int r = std::min(y - 1, y - 1 - nearest(k * k / 40.0 - 0.15 * k * sn));
        c.pset(x + k, r, kOutline);
        c.pset(x + k, r - 1, kDarkWood);
    }
    // This path is only reached with |phi| ≤ 0.01, or with the zeroed phase, so b and e round to 0
    // there.
    const int b = nearest(2 * sn), e = nearest(-0.9 * sn);
    c.vline(x - 6, y - 10 + b, y - 2 - e, kOutline);
    c.vline(x + 6, y - 10 - b, y - 2 + e, kOutline);
    // The head is raised or lowered by b, with the sign swapped when flipped.
    horseHead(c, x, flip ? y - 22 + b : y - 22 - b, flip);
    // The tail sits 8 to 9 px behind the centre, on the side opposite the head.
    c.vline(x - 8 * s, y - 14, y - 9, kOutline);
    c.vline(x - 9 * s, y - 13, y - 10, kMane);
    c.ellipse(x - s, y - 12, 8, 4, kOutline);
    c.ellipse(x - s, y - 12, 7, 3, kHorse);
    c.fill(x - 4, y - 17, 6, 2, kRed);
}

// The still picture, drawn once into a scratch canvas kept for these calls
// (the decor art runs on the main thread only), turned by the angle about
// the pivot 21 px above the floor and rolled 20 px sideways per radian, the
// same motion the rider's seat follows.
void horseRocking(Canvas& c, int x, int y, bool flip, const RoomLook& look, double phi) {
    // The scratch canvas is built and cleared once, on the first call. Later calls reuse it and
    // clear only the sampled rows below.
    static Canvas scratch = [] {
        Canvas k;
        k.clear(0);
        return k;
    }();
    // Only the sampled area is ever drawn into, so only it needs clearing.
    for (int dy = 2 * 84; dy < 2 * 126; ++dy)
        std::fill_n(scratch.px.begin() + static_cast<long>(dy) * kStoreW + 2 * 132, 2 * 56, 0u);
    // Value 0 has zero alpha, so the cleared pixels are skipped by the alpha test further down.
    RoomLook still = look;
    // The phase is zeroed so that the picture drawn into the scratch canvas is the still pose.
    still.phase = 0;
    drawDecorRaw(scratch, "rockinghorse", 160, 120, flip, still);
    const double co = std::cos(phi), sn = std::sin(phi);
    // The pivot rolls 20 px per radian. At phi 0.1 it sits at x+2.
    const double px0 = x + 20 * phi;
    // Each screen pixel in the box x±22, y-34 to y+2 is turned back by phi about the pivot (px0,
    // y-21) to find its source. For example, at phi 0.1 the offset dx 10, dy 0 gives u 10, v -1,
    // which samples (170, 98).
    for (int py = y - 34; py <= y + 2; ++py) {
        for (int px = x - 22; px <= x + 22; ++px) {
            const double dx = px - px0, dy = py - (y - 21);
            const int u = nearest(co * dx + sn * dy), v = nearest(co * dy - sn * dx);
            // u and v outside the still picture's box are skipped. The source pivot is (160, 99),
            // which is 21 px above the floor row 120 that the horse was drawn on.
            if (u < -20 || u > 20 || v < -9 || v > 22) continue;
            const uint32_t colour = scratch.get(160 + u, 99 + v);
            if (colour >> 24) c.pset(px, py, colour);
        }
    }
}

void rockingHorse(Canvas& c, int x, int y, bool flip, const RoomLook& look) {
    const double phi = val(look.phase);
    // Angles of 0.01 radian or less are drawn directly. Anything larger goes through the scratch
    // canvas and rotation.
    if (std::fabs(phi) <= 0.01) return horseAtRest(c, x, y, flip, phi);
    horseRocking(c, x, y, flip, look, phi);
}

}  // namespace

// An unknown id draws nothing. Only the rocking horse receives the whole look, and the sandbox
// reads progress instead of phase.
void drawPlayground(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const double phase = val(look.phase);
    if (id == "swing") swing(c, x, y, phase);
    else if (id == "sandbox") sandbox(c, x, y, val(look.progress));
    else if (id == "slide") slide(c, x, y, flip ? -1 : 1);
    else if (id == "seesaw") seesaw(c, x, y, phase);
    else if (id == "trampoline") trampoline(c, x, y, phase);
    else if (id == "ballpit") ballpit(c, x, y);
    else if (id == "rockinghorse") rockingHorse(c, x, y, flip, look);
}

}  // namespace gfx
