// Garden and yard pieces: plant beds, fence, blossom tree, the care plants
// that sway in the breeze, birdbath, well, scarecrow and cactus.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kStem = 0xFF3E8A48;
constexpr uint32_t kLeaf = 0xFF6CBF5A;
constexpr uint32_t kYellow = 0xFFF7D154;
constexpr uint32_t kWhite = 0xFFFFF7E8;
constexpr uint32_t kPink = 0xFFF4A6B8;
constexpr uint32_t kPurple = 0xFF9A6AD0;
constexpr uint32_t kWood = 0xFF9A5D3A;
constexpr uint32_t kDarkWood = 0xFF63392A;
constexpr uint32_t kLightWood = 0xFFC98A5A;
constexpr uint32_t kStone = 0xFFD7D2DC;
constexpr uint32_t kDrop = 0xC89AD8F0;
// Tulip head colours, picked per stem by i % 5 in flowerRow, so a row of five tulips uses each
// entry once.
constexpr uint32_t kTul[] = {0xFFD8433C, 0xFFF4A6B8, 0xFFF7D154, 0xFF9A6AD0, 0xFFF08A3C};

// NaN is the only value for which v == v is false, so a NaN input becomes 0.0, meaning no motion
// and a dry bed; every other value goes through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

// A swaying head: a breeze by the clock plus a decaying shake after a tap.
int sway(double a, double f, double g, double b, double t, double w, int i, double shakeRate = 16) {
    // The breeze term moves a head up to a pixels, and the phase step g*i keeps neighbouring heads
    // out of step. The shake term scales with w, so it vanishes when w is 0 and the head then
    // follows the clock alone.
    return nearest(a * std::sin(f * t + g * i) + b * w * std::sin(shakeRate * w + i));
}

// X is the bed's centre column and Y the row just below it: the frame spans X-22..X+21 and rows
// Y-12..Y-1, with the wood and the soil each inset inside it.
void gardenBed(Canvas& c, int X, int Y, bool moist) {
    c.fill(X - 22, Y - 12, 44, 12, kOutline);
    c.fill(X - 21, Y - 11, 42, 10, kWood);
    c.fill(X - 19, Y - 10, 38, 7, moist ? 0xFF4A2C1A : 0xFF8A5A34);
    // Six furrow dashes, each 4 px long, start at X-16, X-10, X-4, X+2, X+8 and X+14; the last one
    // ends at X+17, still inside the soil.
    for (int fx = X - 16; fx <= X + 14; fx += 6) c.hline(fx, fx + 3, Y - 6, moist ? 0xFF341C10 : 0xFF6A4228);
    // This line is drawn after the soil, which starts one row lower, so the top-edge highlight
    // stays visible.
    c.hline(X - 21, X + 20, Y - 11, kLightWood);
    // Four drops sit at X-15, X-5, X+5 and X+15, alternating between rows Y-9 and Y-8.
    if (moist)
        for (int k = 0; k < 4; ++k) c.pset(X - 15 + 10 * k, Y - 9 + (k % 2), kDrop);
}

// Same convention of X as centre and Y as bottom: the box covers rows Y-18..Y-5, and the two legs
// fill Y-4..Y-1 below it.
void raisedBed(Canvas& c, int X, int Y, bool moist) {
    c.fill(X - 20, Y - 18, 40, 14, kOutline);
    c.fill(X - 19, Y - 17, 38, 12, kWood);
    for (int r : {Y - 13, Y - 9, Y - 5}) c.hline(X - 19, X + 18, r, kDarkWood);
    // Soil covers only the top four rows, Y-17..Y-14, so the plank lines from Y-13 down stay
    // visible.
    c.fill(X - 17, Y - 17, 34, 4, moist ? 0xFF4A2C1A : 0xFF8A5A34);
    c.hline(X - 19, X + 18, Y - 18, kLightWood);
    c.fill(X - 18, Y - 4, 3, 4, kOutline);
    c.fill(X + 15, Y - 4, 3, 4, kOutline);
    if (moist)
        for (int dx : {-12, 0, 12}) c.pset(X + dx, Y - 16, kDrop);
}

// Pickets sit at X-22 + 8k for k = 0..5, so the last one ends at X+23. The rails are drawn
// afterwards, so they cross in front of every picket.
void fence(Canvas& c, int X, int Y) {
    for (int k = 0; k < 6; ++k) {
        const int px = X - 22 + 8 * k;
        c.fill(px, Y - 16, 6, 16, kOutline);
        c.fill(px + 1, Y - 15, 4, 15, kWhite);
        c.vline(px + 4, Y - 14, Y - 1, kStone);
    }
    for (int r : {Y - 11, Y - 5}) {
        c.fill(X - 24, r, 48, 3, kOutline);
        c.hline(X - 23, X + 22, r + 1, 0xFFF7E3C4);
    }
}

void birdbath(Canvas& c, int X, int Y, double w) {
    c.fill(X - 3, Y - 14, 6, 14, kOutline);
    c.fill(X - 2, Y - 14, 4, 13, kStone);
    c.fill(X - 6, Y - 2, 12, 2, kOutline);
    c.fill(X - 9, Y - 22, 18, 7, kOutline);
    c.fill(X - 8, Y - 21, 16, 5, kStone);
    c.hline(X - 7, X + 6, Y - 21, 0xFF9AD8F0);
    c.hline(X - 6, X + 5, Y - 20, 0xFF5AA0E0);
    // Three droplets at X-4, X and X+4 jump by (j+3)·sin(πw), which is zero at w = 0. At w = 0.5
    // they rise 3, 4 and 5 px above row Y-23.
    if (w > 0)
        for (int j = 0; j < 3; ++j) c.pset(X - 4 + 4 * j, Y - 23 - nearest((j + 3) * std::sin(3.14159 * w)), 0xFF9AD8F0);
}

void well(Canvas& c, int X, int Y, double w) {
    // This is the bucket's drop: at w = 0.5 it is nearest(8) = 8 px lower. std::min caps w at 1,
    // where the sine is back near zero and the bucket rests.
    const int k = nearest(8 * std::sin(3.14159 * std::min(w, 1.0)));
    c.fill(X - 14, Y - 15, 28, 15, kOutline);
    c.fill(X - 13, Y - 14, 26, 13, 0xFFA8A2B0);
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 5; ++col) {
            // Odd courses shift 3 px to stagger the stones like brickwork, with stones starting
            // every 6 px.
            const int sx = X - 13 + 6 * col + 3 * (r % 2), sy = Y - 14 + 4 * r;
            // The fifth stone of each course would start at X+11 or X+14 and pass the wall's right
            // edge at X+12, so it is skipped.
            if (sx > X + 9) continue;
            c.fill(sx, sy, 5, 3, (r + col) % 2 == 0 ? 0xFFA8A2B0 : kStone);
            c.hline(sx, sx + 4, sy + 3, 0xFF6B6474);
        }
    }
    c.fill(X - 11, Y - 17, 22, 3, kOutline);
    c.fill(X - 10, Y - 17, 20, 2, 0xFF2A4A6A);
    c.vline(X - 12, Y - 34, Y - 15, kDarkWood);
    c.vline(X - 11, Y - 34, Y - 15, kWood);
    c.vline(X + 11, Y - 34, Y - 15, kDarkWood);
    c.vline(X + 10, Y - 34, Y - 15, kWood);
    c.hline(X - 15, X + 14, Y - 35, kOutline);
    // Five roof rows step up from the outline at Y-35 to Y-40, each one pixel narrower on both
    // sides.
    for (int i = 1; i <= 5; ++i) c.hline(X - 15 + i, X + 14 - i, Y - 35 - i, 0xFF9B2A35);
    c.hline(X - 9, X + 8, Y - 39, 0xFFD8433C);
    c.hline(X - 10, X + 9, Y - 29, kDarkWood);
    c.vline(X + 13, Y - 31, Y - 27, kOutline);
    c.pset(X + 14, Y - 27, kOutline);
    // The rope's end and the bucket both move by k, so the rope always meets the bucket's top.
    c.vline(X - 1, Y - 28, Y - 24 + k, 0xFFD9A066);
    c.fill(X - 3, Y - 24 + k, 6, 5, kOutline);
    c.fill(X - 2, Y - 23 + k, 4, 3, 0xFF5AA0E0);
    c.hline(X - 2, X + 1, Y - 23 + k, 0xFF9AD8F0);
}

void scarecrow(Canvas& c, int X, int Y, double w, double t) {
    // This combines a tap shake of 2w·sin(12w) with a slow breeze of up to 0.8 px. Everything
    // except the pole is shifted by s, so the figure rocks on a fixed post.
    const int s = nearest(2 * w * std::sin(12 * w) + 0.8 * std::sin(0.8 * t));
    c.fill(X - 1, Y - 40, 3, 40, kDarkWood);
    c.fill(X + s - 10, Y - 30, 21, 2, kDarkWood);
    c.fill(X + s - 7, Y - 31, 15, 14, kOutline);
    c.fill(X + s - 6, Y - 30, 13, 12, 0xFF5AA0E0);
    c.fill(X + s - 3, Y - 27, 4, 4, 0xFFD8433C);
    c.hline(X + s - 6, X + s + 6, Y - 19, 0xFFC99A2E);
    c.ellipse(X + s, Y - 36, 5, 5, kOutline);
    c.ellipse(X + s, Y - 36, 4, 4, 0xFFD9A066);
    c.pset(X + s - 2, Y - 37, kOutline);
    c.pset(X + s + 2, Y - 37, kOutline);
    c.hline(X + s - 1, X + s + 1, Y - 34, kOutline);
    c.fill(X + s - 8, Y - 41, 17, 2, 0xFFC99A2E);
    c.fill(X + s - 4, Y - 44, 9, 3, kYellow);
    // Three straw pixels poke out past the left end of the crossbar.
    c.pset(X + s - 11, Y - 30, kYellow);
    c.pset(X + s - 12, Y - 29, kYellow);
    c.pset(X + s - 11, Y - 28, kYellow);
}

void blossomTree(Canvas& c, int X, int Y, double w, double t) {
    // The same shake-plus-breeze as the scarecrow, with a 1-px breeze. The trunk stays put, and
    // only the canopy and the blossoms move by s.
    const int s = nearest(2 * w * std::sin(14 * w) + std::sin(0.9 * t));
    c.fill(X - 4, Y - 42, 8, 42, kOutline);
    c.fill(X - 3, Y - 42, 6, 41, kWood);
    c.vline(X + 1, Y - 40, Y - 2, kDarkWood);
    struct Clump {
        int dx, dy, r;
    };
    static constexpr Clump kClumps[] = {{0, -52, 16}, {-12, -44, 11}, {12, -44, 11}, {-6, -62, 10}, {7, -62, 10}};
    // Three passes so every outline lies under every leaf mass.
    for (const Clump& k : kClumps) c.ellipse(X + s + k.dx, Y + k.dy, k.r + 1, k.r, kOutline);
    // Each leaf ellipse is one pixel smaller on each axis than its outline, leaving a 1-px border.
    for (const Clump& k : kClumps) c.ellipse(X + s + k.dx, Y + k.dy, k.r, k.r - 1, kLeaf);
    // The highlight radius r/3 truncates: 16 gives 5, while 11 and 10 give 3.
    for (const Clump& k : kClumps) c.ellipse(X + s + k.dx - 3, Y + k.dy - 3, k.r / 3, k.r / 3, 0xFFB8E870);
    static constexpr int kBloom[][2] = {{-8, -50}, {6, -56}, {12, -42}, {-14, -40}, {0, -64}, {3, -46}};
    for (const auto& b : kBloom) c.pset(X + s + b[0], Y + b[1], 0xFFFFD3DC);
}

void cactus(Canvas& c, int X, int Y) {
    c.fill(X - 5, Y - 6, 10, 6, kOutline);
    c.fill(X - 4, Y - 5, 8, 4, 0xFFC8703C);
    c.hline(X - 4, X + 3, Y - 5, 0xFFE08C54);
    c.fill(X - 3, Y - 17, 6, 12, kOutline);
    c.fill(X - 2, Y - 16, 4, 11, kLeaf);
    c.vline(X - 2, Y - 16, Y - 6, kStem);
    c.fill(X + 3, Y - 12, 3, 5, kOutline);
    c.fill(X + 3, Y - 11, 2, 3, kLeaf);
    // Spines alternate between columns X-1 and X+1 on rows Y-14, Y-12, Y-10 and Y-8.
    for (int k = 0; k < 4; ++k) c.pset(X - 1 + 2 * (k % 2), Y - 14 + 2 * k, 0xFFE8F4C0);
    c.fill(X - 1, Y - 19, 3, 2, kPink);
    c.pset(X, Y - 19, kYellow);
}

void flowers(Canvas& c, int X, int Y, double w, double t) {
    static constexpr uint32_t kHead[] = {0xFFD8433C, 0xFFF7D154, 0xFF9A6AD0, 0xFFF4A6B8, 0xFFF08A3C};
    for (int k = 0; k < 5; ++k) {
        // Stems stand every 5 px from X-10. The term 3k % 5 gives heights 6, 9, 7, 10 and 8, so
        // neighbours differ.
        const int fx = X - 10 + 5 * k, h = (3 * k % 5) + 6;
        const int s = sway(0.6, 2, 1, 1.5, t, w, k);
        c.vline(fx, Y - h, Y - 1, kStem);
        c.pset(fx + 1, Y - h / 2, kLeaf);
        // Only the head moves by s; the stem and the leaf stay rooted.
        c.fill(fx - 1 + s, Y - h - 2, 3, 3, kHead[k]);
        c.pset(fx + s, Y - h - 1, kYellow);
    }
    c.hline(X - 12, X + 12, Y - 1, kStem);
}

enum class Bloom { Tulip, Daisy, Lavender };

void flowerRow(Canvas& c, int X, int Y, Bloom kind, double w, double t) {
    // Each kind sets its own count n, spread width S and base height. n is at least 5, so n-1
    // below is never zero.
    const int n = kind == Bloom::Tulip ? 5 : (kind == Bloom::Daisy ? 6 : 7);
    const int S = kind == Bloom::Lavender ? 22 : 18;
    const int base = kind == Bloom::Tulip ? 8 : (kind == Bloom::Daisy ? 5 : 9);
    for (int i = 0; i < n; ++i) {
        // Stems run evenly from X-S/2 to X+S/2. For tulips (S = 18, n = 5), integer division gives
        // X-9, X-5, X, X+4 and X+9. The term 5i % 3 cycles through 0, 2, 1, so heights vary by up
        // to 2 px.
        const int fx = X - S / 2 + (i * S) / (n - 1), h = base + (5 * i % 3);
        const int s = sway(0.6, 2.2, 0.9, 1.5, t, w, i);
        c.vline(fx, Y - h, Y - 1, kStem);
        if (kind == Bloom::Tulip) {
            const uint32_t col = kTul[i % 5];
            // A 3x3 cup with two points above its outer columns.
            c.fill(fx - 1 + s, Y - h - 3, 3, 3, col);
            c.pset(fx - 1 + s, Y - h - 4, col);
            c.pset(fx + 1 + s, Y - h - 4, col);
            c.pset(fx + 1, Y - h / 2, kLeaf);
        } else if (kind == Bloom::Daisy) {
            // Four white petals form a plus around a yellow centre.
            c.pset(fx + s, Y - h - 2, kWhite);
            c.pset(fx - 1 + s, Y - h - 1, kWhite);
            c.pset(fx + 1 + s, Y - h - 1, kWhite);
            c.pset(fx + s, Y - h, kWhite);
            c.pset(fx + s, Y - h - 1, kYellow);
        } else {
            // A four-pixel spike in alternating shades. Only its upper two pixels move by s, so
            // the tip bends while the base stays on the stem.
            for (int j = 0; j < 4; ++j) c.pset(fx + (j >= 2 ? s : 0), Y - h - j, j % 2 == 0 ? 0xFF6A4596 : kPurple);
        }
    }
    // The ground line reaches 2 px past the outermost stems on each side.
    c.hline(X - 2 - S / 2, X + 2 + S / 2, Y - 1, kStem);
}

void sunflowers(Canvas& c, int X, int Y, double w, double t) {
    // Stem heights for the three flowers at X-7, X and X+7.
    static constexpr int kH[] = {22, 30, 24};
    for (int i = 0; i < 3; ++i) {
        const int fx = X - 7 + 7 * i, h = kH[i];
        // Compared with the smaller flowers, this uses a slower clock, a wider breeze and a
        // stronger shake (b = 2) at rate 14.
        const int s = sway(0.7, 1.3, 1, 2, t, w, i, 14);
        c.vline(fx, Y - h, Y - 1, kStem);
        c.ellipse(fx - 2, Y - h / 2, 2, 1, kLeaf);
        c.ellipse(fx + 2, Y - h / 3, 2, 1, kLeaf);
        const int hx = fx + s;
        c.ellipse(hx, Y - h - 2, 4, 4, kOutline);
        c.ellipse(hx, Y - h - 2, 3, 3, kYellow);
        c.ellipse(hx, Y - h - 2, 1, 1, kDarkWood);
        c.pset(hx - 3, Y - h - 2, 0xFFC99A2E);
        c.pset(hx + 3, Y - h - 2, 0xFFC99A2E);
    }
}

void rosebush(Canvas& c, int X, int Y, double w) {
    // The bush has a shake term but no clock term, so it stays still unless w is non-zero.
    const int s = nearest(1.5 * w * std::sin(14 * w));
    c.ellipse(X + s, Y - 10, 13, 10, kOutline);
    c.ellipse(X + s, Y - 10, 12, 9, kStem);
    c.ellipse(X + s - 3, Y - 13, 6, 5, kLeaf);
    c.ellipse(X + s + 5, Y - 9, 5, 4, kLeaf);
    static constexpr int kRose[][2] = {{-7, -12}, {0, -17}, {6, -13}, {-3, -6}, {8, -6}, {2, -9}};
    for (const auto& r : kRose) {
        c.fill(X + s + r[0] - 1, Y + r[1] - 1, 3, 3, 0xFF9B2A35);
        c.pset(X + s + r[0], Y + r[1], 0xFFD8433C);
    }
}

void flowerpot(Canvas& c, int X, int Y, double w) {
    c.fill(X - 5, Y - 8, 10, 8, kOutline);
    c.fill(X - 4, Y - 7, 8, 7, 0xFFC8643C);
    c.hline(X - 5, X + 4, Y - 7, 0xFFE08A5C);
    // The shake moves only the bloom; the stem stays upright in the pot.
    const int s = nearest(1.5 * w * std::sin(16 * w));
    c.vline(X, Y - 15, Y - 8, kStem);
    c.pset(X - 1, Y - 11, kLeaf);
    c.pset(X + 1, Y - 12, kLeaf);
    c.ellipse(X + s, Y - 16, 2, 2, kPink);
    c.pset(X + s, Y - 16, kYellow);
}

// Hangs from a hook: Y is the top.
void hangingBasket(Canvas& c, int X, int Y, double t) {
    // Two cords meet at the hook point (X, Y).
    c.line(X - 6, Y + 12, X, Y, kDarkWood);
    c.line(X + 6, Y + 12, X, Y, kDarkWood);
    c.fill(X - 8, Y + 12, 16, 6, kOutline);
    c.fill(X - 7, Y + 12, 14, 5, 0xFFD9A066);
    c.hline(X - 7, X + 6, Y + 14, kWood);
    c.ellipse(X, Y + 11, 8, 3, kLeaf);
    for (int j = 0; j < 4; ++j) {
        // Each vine sways by the clock alone, within ±0.6 px before rounding and out of step by j.
        // Vine lengths, (3j % 5) + 4, are 4, 7, 5 and 8.
        const int vx = X - 6 + 4 * j + nearest(0.6 * std::sin(1.5 * t + j));
        const int L = (3 * j % 5) + 4;
        c.vline(vx, Y + 17, Y + 17 + L, kStem);
        c.pset(vx, Y + 17 + L, j % 2 == 0 ? kPink : kPurple);
    }
    c.pset(X - 3, Y + 9, kPink);
    c.pset(X + 3, Y + 9, kYellow);
}

}  // namespace

// val zeroes NaN fields. The unnamed bool is ignored, so no garden piece is mirrored, and an id
// that matches no branch draws nothing.
void drawGarden(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    const double v = val(look.progress), w = val(look.wobble), t = val(look.clock);
    // Beds show wet soil and drops once progress passes 0.5.
    if (id == "garden_bed") gardenBed(c, x, y, v > 0.5);
    else if (id == "raised_bed") raisedBed(c, x, y, v > 0.5);
    else if (id == "fence") fence(c, x, y);
    else if (id == "tree") blossomTree(c, x, y, w, t);
    else if (id == "flowers") flowers(c, x, y, w, t);
    else if (id == "tulips") flowerRow(c, x, y, Bloom::Tulip, w, t);
    else if (id == "daisies") flowerRow(c, x, y, Bloom::Daisy, w, t);
    else if (id == "lavender") flowerRow(c, x, y, Bloom::Lavender, w, t);
    else if (id == "sunflowers") sunflowers(c, x, y, w, t);
    else if (id == "rosebush") rosebush(c, x, y, w);
    else if (id == "flowerpot") flowerpot(c, x, y, w);
    else if (id == "hangingbasket") hangingBasket(c, x, y, t);
    else if (id == "birdbath") birdbath(c, x, y, w);
    else if (id == "well") well(c, x, y, w);
    else if (id == "scarecrow") scarecrow(c, x, y, w, t);
    else if (id == "cactus") cactus(c, x, y);
}

}  // namespace gfx
