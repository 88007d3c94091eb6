// Drifting specks, fireflies and birds. Every speck and fly takes its place
// from a fixed seed and the clock, so the same moment always looks the same.
#include "gfx/ambience.h"

#include <algorithm>
#include <cmath>

#include "gfx/grounds.h"

namespace gfx {

namespace {

// Body, belly and wing tables hold bare RGB, indexed by a bird's kind (0..2), and get their alpha
// from opaque; petal and leaf colours already carry full alpha.
constexpr uint32_t kPetal[3] = {0xffffd3dc, 0xfffff7e8, 0xfff4a6b8};
constexpr uint32_t kLeaf[4] = {0xffe8873a, 0xffd8433c, 0xfff2c14a, 0xffa8642e};
constexpr uint32_t kBody[3] = {0x8a6a4a, 0x7a6a48, 0xd8b830};
constexpr uint32_t kBelly[3] = {0xdcc8a4, 0xe07848, 0xf0dc80};
constexpr uint32_t kWing[3] = {0x5e4630, 0x564a34, 0x3a3a30};
constexpr uint32_t kBeak = 0xfff08a3c;

uint32_t opaque(uint32_t rgb) { return 0xff000000u | rgb; }

// The leftmost shown column in design x, and the shown width.
int shownLeft(const Canvas& c) { return -(c.ox + c.sideL); }

// Fluff gets 7 specks, petals and leaves 13, and None 0, so drawDrift's loop draws nothing without
// a season.
int speckCount(Drift d) { return d == Drift::None ? 0 : d == Drift::Fluff ? 7 : 13; }

// A speck covers rows g + 13 to g + 15: the centre is opaque and the two side pixels are
// translucent.
void fluff(Canvas& c, int x, int g) {
    c.pset(x, g + 14, 0xfffff7e8);
    c.pset(x - 1, g + 13, 0x96fff7e8);
    c.pset(x + 1, g + 13, 0x96fff7e8);
    c.pset(x, g + 15, 0xc8c8b890);
}

// A petal or leaf tumbling through four shapes.
void tumbler(Canvas& c, int x, int g, int shape, uint32_t colour) {
    // Shapes 0 and 2 are flat and upright bars; 1 and 3 are mirrored diagonals, so cycling 0..3
    // reads as a turning flake.
    switch (shape) {
    case 0: c.hline(x - 1, x + 1, g + 14, colour); break;
    case 1:
        c.pset(x - 1, g + 13, colour);
        c.pset(x, g + 14, colour);
        c.pset(x + 1, g + 15, colour);
        c.pset(x + 1, g + 14, colour);
        break;
    case 2: c.vline(x, g + 13, g + 15, colour); break;
    default:
        c.pset(x + 1, g + 13, colour);
        c.pset(x, g + 14, colour);
        c.pset(x - 1, g + 15, colour);
        c.pset(x - 1, g + 14, colour);
        break;
    }
}

// The head sits 3 columns ahead in the facing direction; q = 1 lowers it a row for a peck, and the
// beak lies 5 columns ahead.
void birdHead(Canvas& c, const BirdLook& b, int f, int q) {
    const int hx = b.x + 3 * f, hy = b.y - 2 + q;
    c.ellipse(hx, hy, 2, 2, kOutline);
    c.ellipse(hx, hy, 1, 1, opaque(kBody[b.kind]));
    c.pset(hx, hy + 1, opaque(kBelly[b.kind]));
    c.pset(b.x + 4 * f, hy - 1, kOutline);
    c.pset(b.x + 5 * f, hy, kBeak);
}

void farBird(Canvas& c, const BirdLook& b, int f, double t) {
    c.hline(b.x - 1, b.x, b.y, opaque(kBody[b.kind]));
    c.pset(b.x + f, b.y, kOutline);
    // The phase term (phase + 9t) mod 2 switches the wing between the row above and the row below
    // every 1/9 of a time unit.
    const int wy = std::fmod(b.phase + 9 * t, 2.0) < 1 ? b.y - 1 : b.y + 1;
    c.pset(b.x - 1, wy, opaque(kWing[b.kind]));
    c.pset(b.x + 1, wy, opaque(kWing[b.kind]));
}

}  // namespace

Drift driftOf(int d) {
    // Days outside 75..334 have nothing drifting; for example, day 200 gives Fluff.
    if (d >= 75 && d <= 150) return Drift::Petals;
    if (d >= 151 && d <= 243) return Drift::Fluff;
    if (d >= 244 && d <= 334) return Drift::Leaves;
    return Drift::None;
}

void drawDrift(Canvas& c, double t, int dayOfYear, int weather, double daylight, int bandH) {
    // Nothing drifts below 0.35 daylight or in sky kinds 2 to 4; a zero band height would also
    // make the fmod below divide by zero.
    if (daylight < 0.35 || weather == 2 || weather == 3 || weather == 4 || bandH <= 0) return;
    const Drift kind = driftOf(dayOfYear);
    const double w = c.usedW(), h = bandH;
    const int left = shownLeft(c);
    // Both seeds step once per speck, so speck i always hashes to the same pair a, b.
    uint32_t o = 0x9e3779b1u, r = 387276917u;
    for (int i = 0; i < speckCount(kind); ++i, o += 147926525u, r -= 330774259u) {
        const double a = sceneHash(o), b = sceneHash(r);
        // The 4096 * w term keeps the fmod argument positive despite the sine's -6, so X stays in
        // 0..w; each speck moves at 7..18 columns per unit.
        const double X = std::fmod(6 * std::sin(0.9 * t + i) + a * w + (11 * a + 7) * t + 4096 * w, w);
        const int x = left + static_cast<int>(X);
        // Fluff rises at 3..7 rows per unit; petals and leaves fall at 8..17.
        const double v = kind == Drift::Fluff ? -(4 * b + 3) : 9 * b + 8;
        // For rising fluff, the 4096 * h term keeps the argument positive only while t < 4096 * h
        // / 7.
        const int g = static_cast<int>(std::fmod(4096 * h + b * h + v * t, h));
        if (kind == Drift::Fluff) {
            fluff(c, x, g);
            continue;
        }
        // The shape steps 3.2 times per unit, and the 1.3 * i offset keeps specks out of step.
        const int shape = static_cast<int>(3.2 * t + 1.3 * i) % 4;
        tumbler(c, x, g, shape, kind == Drift::Petals ? kPetal[i % 3] : kLeaf[i % 4]);
        if (kind == Drift::Leaves) c.pset(x, g + 14, 0xff8a4a22);
    }
}

bool fireflyDay(int d) { return d >= 121 && d <= 273; }

void drawFireflies(Canvas& c, double t, int dayOfYear, double strength) {
    if (!fireflyDay(dayOfYear)) return;
    const double w = c.usedW();
    const int left = shownLeft(c);
    uint32_t o = 0xdaa66d13u, r = 0x8ff34739u;
    for (int i = 0; i < 9; ++i, o += 1457683801u, r += 1753536851u) {
        // A fly glows only while its own sine is positive, scaled by strength; below 0.08 it is
        // skipped.
        const double v = std::max(0.0, std::sin(2.4 * i + 1.6 * t)) * strength;
        if (v < 0.08) continue;
        const int x =
            static_cast<int>(sceneHash(o) * w + 22 * std::sin(2 * i + 0.31 * t) + 6 * std::sin(i + 0.83 * t)) + left;
        // Flies sit in rows 92..144 before a sway of up to 9 rows.
        const int y = static_cast<int>(sceneHash(r) * 52 + 9 * std::sin(1.3 * i + 0.47 * t)) + 92;
        c.glow(x, y, 5, 5, 0xffc8f060, 0.45 * v);
        // The centre pixel's alpha follows v: for example, v = 0.5 gives alpha 127.
        c.pset(x, y, (static_cast<uint32_t>(255 * v) << 24) | 0xf4ffb0);
    }
}

void drawBird(Canvas& c, const BirdLook& b, double t) {
    const int f = b.facingLeft ? -1 : 1;
    if (b.distant) return farBird(c, b, f, t);
    const uint32_t wing = opaque(kWing[b.kind]);
    c.ellipse(b.x, b.y, 3, 2, kOutline);
    c.ellipse(b.x, b.y, 2, 1, opaque(kBody[b.kind]));
    c.hline(b.x - 1, b.x + 1, b.y + 1, opaque(kBelly[b.kind]));
    // A perched bird dips for 0.3 of every 3 phase units, that is, about 0.23 of each 2.3 time
    // units.
    const int peck = b.perched && std::fmod(b.phase + 1.3 * t, 3.0) < 0.3 ? 1 : 0;
    birdHead(c, b, f, peck);
    // min and max keep the tail span ordered for either facing, 3 to 5 columns behind the body.
    c.hline(std::min(b.x - 3 * f, b.x - 5 * f), std::max(b.x - 3 * f, b.x - 5 * f), b.y - 1, kOutline);
    if (b.perched) {
        c.hline(b.x - 1, b.x + 1, b.y, wing);
        c.pset(b.x - 1, b.y + 3, kOutline);
        c.pset(b.x + 1, b.y + 3, kOutline);
    } else if (std::fmod(b.phase + 9 * t, 2.0) < 1) {
        c.hline(b.x - 2, b.x + 1, b.y - 3, wing);
        c.pset(b.x - 3, b.y - 4, wing);
    } else {
        c.hline(b.x - 2, b.x + 1, b.y + 2, wing);
        c.pset(b.x - 3, b.y + 3, wing);
    }
}

}  // namespace gfx
