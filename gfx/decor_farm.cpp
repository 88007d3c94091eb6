// The grown farm animals: hen, rooster, cow, pig, wool rabbit, goat and
// billy goat, each built from outlined primitives with poses for walking,
// resting (pecking, nibbling, chewing), sleeping and hopping.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/animals.h"

namespace gfx {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr uint32_t kCream = 0xFFFFF7E8, kRed = 0xFFD8433C, kOrange = 0xFFF08A3C, kHoof = 0xFF4A3A32;

enum class Farm { Chicken, Rooster, Cow, Pig, Rabbit, Goat, Billy };

// Maps the kind string to a drawing; any string it does not know, not only "pig", falls back to
// the pig.
Farm farmOf(const std::string& kind) {
    if (kind == "chicken") return Farm::Chicken;
    if (kind == "rooster") return Farm::Rooster;
    if (kind == "cow") return Farm::Cow;
    if (kind == "rabbit") return Farm::Rabbit;
    if (kind == "goat") return Farm::Goat;
    if (kind == "billy_goat") return Farm::Billy;
    return Farm::Pig;
}

// Rounds to the nearest int and turns NaN or infinity into 0, so a bad sine never reaches the
// cast.
int nearest(double v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0; }
// True during the first `below` units of every `period`: cycle(v, 2, 0.3) holds for v in [0, 0.3),
// [2, 2.3) and so on. A negative v leaves a remainder of zero or less, which also counts as
// inside.
bool cycle(double v, double period, double below) { return std::fmod(v, period) < below; }

// The animal this frame: which way it faces, its pose, its baseline and the
// extra length of a walking leg at column offset d.
struct Beast {
    Canvas& c;
    int x, y, dir, pose;
    // Row the feet stand on this frame, from baseline(); it already holds the walking bob, the hop
    // height or the sleeping sink, so every part below is placed from h rather than y.
    int h;
    double phase;
    double t;

    bool asleep() const { return pose == kAsleep; }
    bool resting() const { return pose == kResting; }
    // Only while walking: each leg at column offset d adds d radians to the gait angle, so the
    // legs reach their longest at different times. The sine rounds to -1, 0 or 1; for d = -10 at
    // phase 0, sin(-10) is about 0.54, giving 1, one row longer.
    int stride(int d) const { return pose == kWalking ? nearest(std::sin(d + kTau * phase)) : 0; }
    // Column n pixels toward the head; with dir = -1 the drawing mirrors about x, so at(4) is x +
    // 4 facing right and x - 4 facing left.
    int at(int n) const { return x + dir * n; }
    // A block that starts one column further left when the animal faces left.
    void sideBlock(int n, int row, int w, int hgt, uint32_t colour) {
        // The shift keeps a two-wide block a true mirror image: with n = 8 it covers x+8..x+9
        // facing right and x-9..x-8 facing left.
        c.fill(at(n) - (dir < 0 ? 1 : 0), row, w, hgt, colour);
    }
    void outlined(int cx, int cy, int rx, int ry, uint32_t colour) {
        // The outline ellipse goes down one pixel larger first and the fill on top, leaving a
        // one-pixel rim; swapping the two calls would hide the fill.
        c.ellipse(cx, cy, rx + 1, ry + 1, kOutline);
        c.ellipse(cx, cy, rx, ry, colour);
    }
    // Two pixels on a row: at column n and its neighbour on the head's side.
    void pair(int n, int row, uint32_t colour) {
        c.pset(at(n), row, colour);
        c.pset(at(n + 1), row, colour);
    }
};

// Rows the body sinks below y while asleep; legs are not drawn then, so the body settles onto the
// ground. The rabbit never draws legs and stays put.
int sleepDepth(Farm k) {
    switch (k) {
        case Farm::Cow: return 5;
        case Farm::Goat: return 7;
        case Farm::Billy: return 9;
        case Farm::Pig: return 4;
        case Farm::Chicken: case Farm::Rooster: return 3;
        case Farm::Rabbit: return 0;
    }
    return 0;
}

// Walking lifts the body by |sin| rounded, 0 or 1 row; hopping lifts it up to 3 rows with
// |sin(9t)| * 3; sleeping sinks it by sleepDepth and rises one row while breathing in. Every other
// pose stays at y.
int baseline(Farm k, int x, int y, double t, double phase, int pose) {
    switch (pose) {
        case kWalking: return y - nearest(std::fabs(std::sin(kTau * phase)));
        case kHopping: return y - nearest(std::fabs(std::sin(9 * t)) * 3);
        case kAsleep: {
            if (k == Farm::Rabbit) return y;
            // Breathing in fills the first 1.6 of every 3.2 time units, shifted by 0.13 * x so
            // animals side by side do not breathe in step; a sleeping cow sits at y+5, then y+4.
            const int breath = cycle(0.13 * x + t, 3.2, 1.6) ? 1 : 0;
            return y + sleepDepth(k) - breath;
        }
        default: return y;
    }
}

void chicken(Beast& b) {
    Canvas& c = b.c;
    const int h = b.h;
    if (!b.asleep()) {
        // Legs are only drawn awake; asleep the hen sits on its body.
        c.vline(b.x - 2, h - 3, h, kOrange);
        c.vline(b.x + 2, h - 3, h, kOrange);
    }
    b.outlined(b.x, h - 6, 5, 3, kCream);
    c.ellipse(b.at(-3), h - 6, 2, 2, 0xFFE8D8C0);
    c.fill(b.at(-6), h - 9, 2, 3, kCream);
    // Pecking happens only while resting, during 0.3 of every 2 units of 1.3t + x, and drops the
    // head from h-12 to h-7.
    const bool peck = b.resting() && cycle(1.3 * b.t + b.x, 2, 0.3);
    const int hh = peck ? h - 7 : h - 12;
    b.outlined(b.at(4), hh, 3, 3, kCream);
    c.fill(b.at(4) - 1, hh - 5, 3, 2, kRed);
    c.pset(b.at(4) - 2, hh - 4, kRed);
    // Beak: a dark 2x2 block at column 8 with orange tip pixels at columns 8 and 9, one row apart.
    b.sideBlock(8, hh, 2, 2, kOutline);
    c.pset(b.at(8), hh, kOrange);
    c.pset(b.at(9), hh + 1, kOrange);
    // The closed eye is a short grey line; the open eye is a dark two-row column with a lighter
    // pixel on top.
    if (b.asleep()) {
        c.hline(b.at(5) - 1, b.at(5) + 1, hh, 0xFF6B6474);
    } else {
        c.vline(b.at(5), hh - 1, hh, kOutline);
        c.pset(b.at(5), hh - 1, 0xFF4A3A32);
        c.pset(b.at(6), hh - 1, kOutline);
    }
    // Wattle under the beak; x+5 facing right and x-6 facing left mirror each other the same way
    // sideBlock does.
    c.fill(b.dir > 0 ? b.x + 5 : b.x - 6, hh + 3, 2, 2, kRed);
}

void rooster(Beast& b) {
    Canvas& c = b.c;
    const int h = b.h;
    // Crows during 0.6 of every 7 units of 0.37t + 0.01x, never asleep; crowing lifts the head two
    // rows, stretches the neck from 5 to 7 rows and opens the beak into two pixels.
    const bool crowing = !b.asleep() && cycle(0.01 * b.x + 0.37 * b.t, 7, 0.6);
    if (!b.asleep()) {
        for (int lx : {b.x - 2, b.x + 2}) {
            c.vline(lx, h - 4, h, 0xFFE8A830);
            c.pset(lx + b.dir, h, 0xFFE8A830);
        }
    }
    // Three tail feathers at columns 4, 6 and 8 behind the body, tallest first; each tops out at h
    // - kTop and its outline spans kLen rows.
    static constexpr int kCol[] = {4, 6, 8}, kLen[] = {11, 8, 5}, kTop[] = {17, 14, 11};
    static constexpr uint32_t kFeather[] = {0xFF24604A, 0xFF3A9A6A, 0xFF24604A};
    // All outlines go down before any feather colour, so a later outline box cannot paint over an
    // earlier feather. Each box spans the feather's column and the two behind it and starts one
    // row above its top: for i = 0 it covers rows h-18..h-8 around a feather starting at h-17.
    for (int i = 0; i < 3; ++i) {
        const int cx = b.at(-kCol[i]);
        c.fill(b.dir > 0 ? cx - 3 : cx - 1, h - 8 - kLen[i] + 1, 4, kLen[i], kOutline);
    }
    for (int i = 0; i < 3; ++i) {
        const int cx = b.at(-kCol[i]), top = h - kTop[i];
        c.vline(cx, top, h - 8, kFeather[i]);
        c.vline(cx - b.dir, top + 1, h - 8, kFeather[i]);
        c.pset(cx - 2 * b.dir, top + 2, kFeather[i]);
    }
    b.outlined(b.x, h - 7, 5, 4, 0xFFB0482A);
    c.ellipse(b.at(-2), h - 7, 3, 2, 0xFF7A2E1A);
    const int hh = h - 14 - (crowing ? 2 : 0);
    c.fill(b.at(4) - 2, hh, 4, crowing ? 7 : 5, 0xFFE0A040);
    b.outlined(b.at(4), hh, 2, 2, 0xFFE0A040);
    c.fill(b.at(4) - 2, hh - 5, 2, 3, kRed);
    c.fill(b.at(4), hh - 6, 2, 4, kRed);
    c.pset(b.at(4) + 2, hh - 4, kRed);
    c.pset(b.at(7), hh, kOrange);
    if (crowing) {
        c.pset(b.at(8), hh - 1, kOrange);
        c.pset(b.at(8), hh + 1, kOrange);
    } else {
        c.pset(b.at(8), hh, kOrange);
    }
    // Asleep the eye is a closed dark pair; awake it is a white 2x2 block with a dark pupil.
    if (b.asleep()) {
        b.pair(4, hh - 1, kOutline);
    } else {
        b.sideBlock(4, hh - 2, 2, 2, 0xFFFFFFFF);
        c.pset(b.at(5), hh - 1, kOutline);
    }
    c.fill(b.dir > 0 ? b.x + 5 : b.x - 6, hh + 2, 2, 3, kRed);
}

void cow(Beast& b) {
    Canvas& c = b.c;
    const int h = b.h;
    if (!b.asleep()) {
        // The leg offsets are symmetric about x, so they are added to x directly and need no
        // mirroring.
        for (int d : {-10, -6, 6, 10}) {
            const int s = b.stride(d);
            // The outline box grows or shrinks with the stride s of -1, 0 or 1, so a walking leg
            // reaches one row lower or higher, with the hoof following at h-2+s.
            c.fill(b.x + d - 1, h - 6, 3, 6 + s, kOutline);
            c.vline(b.x + d, h - 6, h - 3 + s, kCream);
            c.fill(b.x + d, h - 2 + s, 1, 2, kHoof);
        }
    }
    b.outlined(b.at(-1), h - 13, 13, 6, kCream);
    c.hline(b.at(-1) - 9, b.at(-1) + 9, h - 8, 0xFFE2DCD6);
    c.ellipse(b.at(-8), h - 15, 4, 3, kOutline);
    c.ellipse(b.at(3), h - 12, 4, 2, kOutline);
    c.ellipse(b.at(-3), h - 17, 2, 1, kOutline);
    c.fill(b.at(-7) - 1, h - 8, 4, 3, kOutline);
    c.fill(b.at(-7), h - 8, 2, 2, 0xFFFFD3DC);
    c.vline(b.at(-15), h - 16, h - 9, kOutline);
    // The tail tuft swings by u, a sine scaled by 1.2 and rounded to -1, 0 or 1; adding x puts
    // neighbouring cows out of step.
    const int u = nearest(1.2 * std::sin(2 * b.t + b.x));
    c.fill(b.at(-15) + u - 1, h - 8, 3, 3, kOutline);
    c.fill(b.at(8) - 1, h - 22, 3, 3, kOutline);
    c.pset(b.at(8), h - 21, 0xFFF4A6B8);
    for (int n : {11, 16}) {
        c.pset(b.at(n), h - 24, 0xFFF7E3C4);
        c.pset(b.at(n), h - 25, 0xFFF7E3C4);
    }
    b.outlined(b.at(14), h - 17, 5, 5, kCream);
    c.ellipse(b.at(11), h - 19, 2, 2, kOutline);
    b.outlined(b.at(16), h - 14, 4, 2, 0xFFF4A6B8);
    c.pset(b.at(15), h - 14, 0xFFB85A78);
    c.pset(b.at(18), h - 14, 0xFFB85A78);
    // Closed eyes are two-pixel pairs; open eyes are a white pixel and a dark two-row pupil.
    if (b.asleep()) {
        b.pair(10, h - 19, 0xFFA8A2B0);
        b.pair(16, h - 19, kOutline);
    } else {
        c.pset(b.at(11), h - 19, 0xFFFFFFFF);
        c.vline(b.at(16), h - 20, h - 19, kOutline);
        c.pset(b.at(17), h - 20, 0xFFFFFFFF);
    }
}

void pig(Beast& b) {
    Canvas& c = b.c;
    const int h = b.h;
    constexpr uint32_t kPink = 0xFFF4A6B8, kDeep = 0xFFD77A96, kLight = 0xFFFFD3DC, kNostril = 0xFFB85A78;
    if (!b.asleep()) {
        // Four legs, each stepping with its own stride as for the cow, with pink legs and darker
        // trotters.
        for (int d : {-8, -4, 3, 7}) {
            const int s = b.stride(d);
            c.fill(b.x + d - 1, h - 5, 3, 5 + s, kOutline);
            c.vline(b.x + d, h - 5, h - 3 + s, kPink);
            c.fill(b.x + d, h - 2 + s, 1, 2, kNostril);
        }
    }
    b.outlined(b.at(-1), h - 10, 10, 6, kPink);
    c.ellipse(b.at(-3), h - 13, 5, 2, kLight);
    c.hline(b.at(-1) - 7, b.at(-1) + 7, h - 5, kDeep);
    c.hline(b.at(-1) - 9, b.at(-1) + 8, h - 6, kDeep);
    // The curly tail is anchored by one dark pixel at tc; the four curl pixels bob by v, and 0.6 *
    // sin rounds to a nonzero value only while |sin| is above about 0.83.
    const int v = nearest(0.6 * std::sin(6 * b.t + b.x)), tc = b.at(-12);
    c.pset(tc, h - 11, kOutline);
    c.pset(tc - b.dir, h - 12 + v, kDeep);
    c.pset(tc - 2 * b.dir, h - 13 + v, kDeep);
    c.pset(tc - b.dir, h - 14 + v, kDeep);
    c.pset(tc, h - 13 + v, kDeep);
    b.outlined(b.at(9), h - 10, 5, 5, kPink);
    c.hline(b.at(9) - 2, b.at(9) + 2, h - 14, kLight);
    // Two ears: a larger one at column 5 and a smaller one at 10, each a dark block around a
    // deeper pink centre.
    c.fill(b.at(5) - 1, h - 17, 4, 4, kOutline);
    c.fill(b.at(5), h - 16, 2, 2, kDeep);
    c.fill(b.at(10) - 1, h - 17, 3, 3, kOutline);
    c.pset(b.at(10), h - 16, kDeep);
    b.outlined(b.at(14), h - 9, 2, 2, 0xFFFFC2CE);
    c.pset(b.at(13), h - 9, kNostril);
    c.pset(b.at(15), h - 9, kNostril);
    if (b.asleep()) {
        b.pair(9, h - 11, kNostril);
    } else {
        c.vline(b.at(10), h - 12, h - 11, kOutline);
        c.pset(b.at(10), h - 12, 0xFF4A3A32);
        c.pset(b.at(11), h - 12, 0xFFFFFFFF);
    }
    c.pset(b.at(8), h - 8, 0xFFF07A9A);
    c.pset(b.at(9), h - 8, 0xFFF07A9A);
    c.pset(b.at(11), h - 6, kNostril);
    c.pset(b.at(10), h - 6, kNostril);
}

// Three shades of one coat: the body colour, a darker one for the ear and underside, and a lighter
// one for tufts and the muzzle.
struct Wool {
    uint32_t main, shade, light;
};

constexpr Wool kWool[] = {
    {0xFFD4D0E0, 0xFF9A94AC, 0xFFF0EEF6}, {0xFFF6F4F0, 0xFFC8C2B8, 0xFFFFFFFF}, {0xFF8A5A3C, 0xFF5E3A24, 0xFFB08060},
    {0xFF55505C, 0xFF302C36, 0xFF7A7484}, {0xFFE6B872, 0xFFB08440, 0xFFF6D8A4},
};

void rabbit(Beast& b, int variant) {
    Canvas& c = b.c;
    const int h = b.h;
    // variant is clamped, so below 0 gives the first coat and above 4 the last; drawFarmAnimal
    // sends variants over 99 elsewhere, so 5 to 99 all land on the last coat.
    const Wool& w = kWool[std::clamp(variant, 0, 4)];
    b.outlined(b.at(-1), h - 6, 7, 5, w.main);
    // Light tufts along the back at j = -6..4; j = -4, 0 and 4 sit one row lower (h-10) than the
    // rest, giving a ragged top edge. These and the shaded pixels below use x + j, not at().
    for (int j = -6; j <= 4; j += 2) c.pset(b.x + j, j % 4 == 0 ? h - 10 : h - 11, w.light);
    for (int j : {-7, -4, -1, 2, 5}) c.pset(b.x + j, h - 1, w.shade);
    c.ellipse(b.at(-6), h - 8, 2, 2, w.light);
    // Nibbling happens only while resting, during 0.25 of every 1.6 units of 2.1t + x, and lowers
    // the head one row.
    const bool nibble = b.resting() && cycle(2.1 * b.t + b.x, 1.6, 0.25);
    const int hr = h - 8 + (nibble ? 1 : 0);
    b.outlined(b.at(7), hr, 4, 4, w.main);
    c.ellipse(b.at(9), hr + 2, 2, 1, w.light);
    for (int n : {5, 7, 9}) c.pset(b.at(n), hr - 5, w.light);
    // The long ear: a 4x10 dark strip holding a 2x8 shaded inside, rising from the head.
    c.fill(b.at(4) - 1, hr - 4, 4, 10, kOutline);
    c.fill(b.at(4), hr - 3, 2, 8, w.shade);
    c.pset(b.dir > 0 ? b.x + 5 : b.x - 4, hr + 3, 0xFFF0B8C0);
    if (b.asleep()) {
        b.pair(8, hr - 1, kOutline);
    } else {
        c.vline(b.at(8), hr - 2, hr - 1, kOutline);
        c.pset(b.at(9), hr - 2, 0xFFFFFFFF);
    }
    c.pset(b.at(11), hr + 1, 0xFFF4A6B8);
    c.pset(b.at(10), hr + 3, w.shade);
}

// The billy goat's horn, from its root to its tip.
constexpr int kHorn[6][2] = {{1, -4}, {2, -6}, {4, -7}, {6, -6}, {7, -4}, {7, -2}};

void billyHorn(Beast& b, int H) {
    Canvas& c = b.c;
    // Each kHorn point gives columns back from column 12, the head's centre, and rows from the
    // head row H, so the horn curls up and back over the head.
    auto px = [&](int i) { return b.at(12 - kHorn[i][0]); };
    auto py = [&](int i) { return H + kHorn[i][1]; };
    // Every segment is drawn nine times, shifted by -1..1 both ways, giving a three-pixel-thick
    // outline; the coloured lines drawn after leave it showing only at the rim.
    for (int i = 0; i < 5; ++i)
        for (int ox = -1; ox <= 1; ++ox)
            for (int oy = -1; oy <= 1; ++oy) c.line(px(i) + ox, py(i) + oy, px(i + 1) + ox, py(i + 1) + oy, kOutline);
    // A shaded line one row lower, then the main line in colours that alternate by segment, so the
    // horn looks ridged.
    for (int i = 0; i < 5; ++i) {
        c.line(px(i), py(i) + 1, px(i + 1), py(i + 1) + 1, 0xFFA89878);
        c.line(px(i), py(i), px(i + 1), py(i + 1), i % 2 == 0 ? 0xFFC8B898 : 0xFFE8DCC0);
    }
}

void goat(Beast& b, bool billy) {
    Canvas& c = b.c;
    // a raises the billy by two rows: longer legs and a higher body, neck and head.
    const int h = b.h, a = billy ? 2 : 0;
    const uint32_t coat = billy ? 0xFFBFA284 : kCream, under = billy ? 0xFF9A7E62 : 0xFFE2D8C6;
    const uint32_t accent = billy ? 0xFF6E543E : 0xFFD2A674;
    if (!b.asleep()) {
        for (int d : {-8, -5, 4, 7}) {
            const int s = b.stride(d);
            c.fill(b.x + d - 1, h - 8 - a, 3, 8 + a + s, kOutline);
            // The two inner legs (-5 and 4) take the darker under colour so they read as the far
            // pair.
            c.vline(b.x + d, h - 8 - a, h - 3 + s, d == -5 || d == 4 ? under : coat);
            c.fill(b.x + d, h - 2 + s, 1, 2, kHoof);
        }
    }
    // B is the body's centre row; the neck, tail and head are placed from it.
    const int B = h - 13 - a;
    b.outlined(b.at(-1), B, 10, 5, coat);
    c.hline(b.at(-1) - 7, b.at(-1) + 7, B + 4, under);
    c.hline(b.at(-1) - 9, b.at(-1) + 9, B + 3, under);
    c.ellipse(b.at(-3), B - 3, 6, 2, accent);
    if (!billy) c.fill(b.dir > 0 ? b.x - 7 : b.x + 5, h - 8, 3, 2, 0xFFF2C4B4);
    if (billy)
        for (int k = 0; k <= 4; ++k) c.vline(b.at(6 + k % 3), B + 2, h - 10 + k % 2, accent);
    c.fill(b.at(-11) - 1, B - 7, 3, 5, kOutline);
    c.vline(b.at(-11) + nearest(0.6 * std::sin(5 * b.t + b.x)), B - 6, B - 4, accent);
    // Neck of seven rows from B-1 up to B-7; its centre moves from column 7 to 11 as 4k/6
    // truncates to 0, 0, 1, 2, 2, 3, 4, so the neck leans forward. The lowest two rows take the
    // under colour.
    for (int k = 0; k <= 6; ++k) {
        const int cx = b.at(7 + 4 * k / 6), row = B - 1 - k;
        c.hline(cx - 3, cx + 3, row, kOutline);
        c.hline(cx - 2, cx + 2, row, k < 2 ? under : coat);
    }
    if (!billy) {
        // The nanny's red collar across the neck, with a two-pixel bell below it at column 9.
        c.hline(b.dir > 0 ? b.x + 5 : b.x - 9, b.dir > 0 ? b.x + 10 : b.x - 4, B - 2, kRed);
        c.pset(b.at(9), B - 1, 0xFFF7D154);
        c.pset(b.at(9), B, 0xFFC99A2E);
    }
    // The head sits four rows lower while asleep.
    const int H = b.asleep() ? B - 5 : B - 9;
    if (billy) {
        billyHorn(b, H);
    } else {
        c.line(b.at(11), H - 4, b.at(9), H - 7, kOutline);
        c.line(b.at(12), H - 4, b.at(10), H - 7, 0xFFA89880);
        c.pset(b.at(9), H - 8, 0xFFA89880);
    }
    b.outlined(b.at(12), H, 4, 3, coat);
    // Chewing happens only while resting, during half of every unit of 3t + x; it deepens the
    // muzzle one row and drops the mouth and beard by one.
    const int chew = b.resting() && cycle(3 * b.t + b.x, 1, 0.5) ? 1 : 0;
    c.ellipse(b.at(16), H + 2, 3, 2 + chew, kOutline);
    c.ellipse(b.at(16), H + 2, 2, 1 + chew, billy ? 0xFFE0CDB4 : kCream);
    c.pset(b.at(18), H + 1, 0xFFF2C4B4);
    c.pset(b.at(17), H + 2 + chew, kOutline);
    if (b.asleep()) {
        b.pair(13, H - 1, kOutline);
    } else {
        c.vline(b.at(13), H - 2, H - 1, kOutline);
        c.pset(b.at(13), H - 2, 0xFF4A3A32);
        c.pset(b.at(14), H - 2, 0xFFFFFFFF);
    }
    c.fill(b.at(7) - 1, H - 2, 4, 3, kOutline);
    c.pset(b.at(7), H - 1, billy ? accent : 0xFFF0B8B0);
    c.pset(b.at(7) + 1, H - 1, billy ? accent : 0xFFF0B8B0);
    // The billy gets a forelock and a long beard; the nanny only a short chin tuft.
    if (billy) {
        if (b.dir > 0) c.hline(b.x + 11, b.x + 14, H - 3, accent);
        else c.pset(b.x - 13, H - 3, accent);
        c.vline(b.at(15), H + 5 + chew, H + 9 + chew, kOutline);
        c.vline(b.at(14), H + 5 + chew, H + 8 + chew, accent);
    } else {
        c.vline(b.at(15), H + 5 + chew, H + 6 + chew, kOutline);
    }
}

// Half-width of the ground shadow: 13 for the cow, 5 for the two birds, 9 for every other kind.
int shadowRadius(Farm k) {
    if (k == Farm::Cow) return 13;
    if (k == Farm::Chicken || k == Farm::Rooster) return 5;
    return 9;
}

}  // namespace

void drawFarmAnimal(Canvas& c, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose,
                    int variant) {
    // Variants from 100 up are passed to drawYoungAnimal with 100 taken off; the grown drawings
    // never see them.
    if (variant > 99) return drawYoungAnimal(c, kind, x, y, flip, t, phase, pose, variant - 100);
    const Farm k = farmOf(kind);
    // Non-finite t and phase are reset to 0 before baseline and the poses feed them into sine and
    // fmod.
    if (!std::isfinite(t)) t = 0;
    if (!std::isfinite(phase)) phase = 0;
    Beast b{c, x, y, flip ? -1 : 1, pose, baseline(k, x, y, t, phase, pose), phase, t};
    // The shadow is drawn first, at y rather than the baseline, so it stays on the ground under a
    // hopping or bobbing body and the animal covers it.
    c.ellipse(x, y, shadowRadius(k), 1, 0x372B1D33);
    switch (k) {
        case Farm::Chicken: return chicken(b);
        case Farm::Rooster: return rooster(b);
        case Farm::Cow: return cow(b);
        case Farm::Pig: return pig(b);
        case Farm::Rabbit: return rabbit(b, variant);
        case Farm::Goat: return goat(b, false);
        case Farm::Billy: return goat(b, true);
    }
}

}  // namespace gfx
