// Bathroom pieces (bathtub, shower cabin, toilet), the vanity and the display
// cabinet. Running water, foam, steam and sparkles show while the Room keeps
// the piece's wobble up.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::mix;
using num::nearest;
using num::trunc;

// Colours are 0xAARRGGBB: the top byte is the alpha that alphaOf builds, so 0xFF is opaque and the
// 0xAA and 0xB4 cream pixels further down are part-transparent.
constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kIron = 0xFF6B6474;
constexpr uint32_t kSteel = 0xFFA8A2B0;
constexpr uint32_t kChrome = 0xFFD7D2DC;
constexpr uint32_t kWater = 0xFF9AD8F0;
constexpr uint32_t kPorcelainShade = 0xFFD9DEE6;
constexpr uint32_t kCabinetWood = 0xFF8A5A34;
constexpr uint32_t kCabinetLight = 0xFFB07A48;

// A NaN clock or wobble, the only value unequal to itself, becomes 0 so no timing maths below runs
// on NaN; any other value goes through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

// The fractional part in [0, 1), also for negative values.
double frac(double v) {
    // f == f drops the NaN an infinite v gives. f < 1 catches a tiny negative v whose 1 + v rounds
    // to exactly 1. Example: frac(-0.25) = -0.25 - (-1) = 0.75.
    const double f = v - std::floor(v);
    return f == f && f < 1 ? f : 0.0;
}

// The 0..255 alpha in the top byte, ready to be or-ed onto a 24-bit colour. Example: a = 110 gives
// 0x6E000000.
uint32_t alphaOf(double a) { return static_cast<uint32_t>(std::clamp(trunc(a), 0, 255)) << 24; }

// Each of the six bubbles takes its speed, start offset and column from num::mix of its own seed
// s, so the bubbles differ from one another but keep the same path every frame. p is its rise in
// [0, 1): the bubble climbs 20 rows from y - 27 and fades from alpha 220 to 0, then starts again
// at the bottom.
void bathBubbles(Canvas& c, int x, int y, double clock) {
    for (uint32_t i = 0; i < 6; ++i) {
        const uint32_t s = i * 0x9E3779B1u;
        const double p = frac((0.35 + 0.3 * mix(s)) * clock + mix(s + 0x1500857Cu));
        const int bx = x - 18 + trunc(36 * mix(s + 0x5C5581D4u) + 2 * std::sin(i + 2 * clock));
        const int by = y - 27 - trunc(20 * p);
        const uint32_t a = alphaOf((1 - p) * 220);
        c.ellipse(bx, by, 1, 1, a | 0xBFE8FAu);
        c.pset(bx, by - 1, a | 0xFFF7E8u);
    }
}

// s is the side of the tap, +1 right and -1 left. The tub body is symmetric, so only the tap, its
// spout and the stream use s.
void bathtub(Canvas& c, int x, int y, int s, double w, double clock) {
    for (int d : {-1, 1}) c.fill(x + 20 * d - 1, y - 3, 3, 3, 0xFFC99A2E);
    c.fill(x - 26, y - 22, 52, 19, kOutline);
    c.fill(x - 25, y - 21, 50, 17, kCream);
    c.fill(x - 25, y - 21, 50, 3, 0xFFDCE8F0);
    c.fill(x + 19, y - 21, 6, 17, 0xFFDCE4EA);
    c.fill(x - 22, y - 24, 44, 3, kOutline);
    c.hline(x - 21, x + 20, y - 23, 0xFF9ED0F0);
    c.fill(x + 22 * s - 1, y - 30, 3, 7, kSteel);
    c.fill(x + 20 * s - 2, y - 31, 5, 2, kIron);
    c.hline(x - 22, x - 9, y - 16, 0xFFFFFFFF);
    c.hline(x - 22, x - 17, y - 14, 0xFFFFFFFF);
    c.fill(x - 25, y - 6, 44, 2, 0xFFE4E9EE);
    c.pset(x + 22 * s, y - 29, kCream);
    c.pset(x + 20 * s - 1, y - 31, kChrome);
    // Four cream glints 11 columns apart slide along the waterline at 5 columns a second, wrapped
    // by num::wrap within 40 columns from x - 20.
    for (int k = 0; k <= 33; k += 11) c.pset(x - 20 + num::wrap(trunc(5 * clock) + k, 40), y - 23, kCream);
    // Written as !(w > 0), so a zero or negative wobble draws the still tub.
    if (!(w > 0)) return;
    // The foam is six puffs 6 px apart from x - 16; odd ones sit a row higher, which makes the top
    // uneven.
    for (int i = 0; i < 6; ++i) {
        c.ellipse(x - 16 + 6 * i, y - 24 - (i % 2), 3, 2, kCream);
        c.pset(x - 17 + 6 * i, y - 26 - (i % 2), 0xFFD8ECF8);
    }
    // The stream runs from the spout at x + 20 s down to the water.
    c.vline(x + 20 * s, y - 28, y - 24, kWater);
    bathBubbles(c, x, y, clock);
}

// Fourteen drops fall at 95 rows a second through a 50-row band from y - 55; fmodSafe wraps each
// back up to the head. Each drop's column stays in the head's width, with i % 3 spreading
// neighbours apart. A drop is a blue pixel over a half-transparent cream one.
void showerWater(Canvas& c, int x, int y, int s, double clock) {
    for (uint32_t i = 0; i < 14; ++i) {
        const uint32_t v = i * 0x9E3779B1u;
        const int col = x + s - 5 + static_cast<int>(i % 3) + trunc(9 * mix(v));
        const int r = y - 55 + trunc(num::fmodSafe(50 * mix(v - 0x4754FC58u) + 95 * clock, 50));
        c.pset(col, r, kWater);
        c.pset(col, r + 1, 0xAAFFF7E8);
    }
    // step advances seven times a second. The five splash specks on the tray are reseeded from
    // step * 5 + i, so they jump to new spots at each step. Each speck shows in only half of its
    // own cycle.
    const uint32_t step = static_cast<uint32_t>(static_cast<int64_t>(trunc(7 * clock)));
    for (uint32_t i = 0; i < 5; ++i)
        if (frac(0.37 * i + 7 * clock) < 0.5)
            c.pset(x - 9 + trunc(18 * mix((step * 5 + i) * 0x9E3779B1u)), y - 6, kCream);
    // Four steam puffs rise 14 rows above the head from y - 60, sway by 2 px and fade from alpha
    // 90.
    for (uint32_t i = 0; i < 4; ++i) {
        const double p = frac(mix(i * 0x9E3779B1u - 0x700CB8C7u) + 0.3 * clock);
        c.ellipse(x + 5 * static_cast<int>(i) - 8 + trunc(2 * std::sin(i + clock)), y - 60 - trunc(14 * p), 3, 2,
                  alphaOf((1 - p) * 90) | 0xFFF7E8u);
    }
}

// The pipe runs on side s and the shampoo shelf is at x - 10 s on the other side. The water is
// drawn before showerFront so the front layer lies over it.
void shower(Canvas& c, int x, int y, bool flip, const RoomLook& look, double w, double clock) {
    const int s = flip ? -1 : 1;
    c.fill(x - 14, y - 5, 28, 5, kOutline);
    c.fill(x - 13, y - 4, 26, 2, kCream);
    c.hline(x - 13, x + 12, y - 2, kPorcelainShade);
    c.hline(x - 4, x + 3, y - 4, 0xFFC4CCD6);
    c.vline(x + 9 * s, y - 55, y - 6, kIron);
    c.vline(x + 8 * s, y - 54, y - 8, kChrome);
    c.line(x + 9 * s, y - 55, x + s, y - 58, kIron);
    c.fill(x + s - 4, y - 58, 9, 3, kOutline);
    c.hline(x + s - 3, x + s + 3, y - 57, kChrome);
    c.fill(x + 8 * s - 1, y - 30, 3, 2, kSteel);
    c.pset(x + 8 * s, y - 30, kCream);
    c.hline(x - 10 * s - 2, x - 10 * s + 2, y - 26, kIron);
    c.fill(x - 10 * s - 1, y - 31, 2, 5, 0xFFF4A6B8);
    c.pset(x - 10 * s - 1, y - 32, kOutline);
    if (w > 0) showerWater(c, x, y, s, clock);
    showerFront(c, x, y, flip, look);
}

// The cistern t is shifted 2 px toward side s and the bowl b 2 px the other way, so the two stand
// offset.
void toilet(Canvas& c, int x, int y, int s, double w, double clock) {
    const int t = x + 2 * s, b = x - 2 * s;
    c.fill(t - 8, y - 29, 14, 13, kOutline);
    c.fill(t - 7, y - 28, 12, 11, kCream);
    c.fill(t + 1, y - 28, 4, 11, kPorcelainShade);
    c.vline(t - 6, y - 26, y - 21, 0xFFFFFFFF);
    c.fill(t - 9, y - 31, 16, 3, kOutline);
    c.hline(t - 8, t + 5, y - 30, kCream);
    c.fill(t - 3, y - 32, 4, 1, kIron);
    c.hline(t - 2, t - 1, y - 32, kChrome);
    // The pedestal narrows downward; each row's outline sits under the next.
    auto half = [](int k) { return 8 + (4 * k) / -9; };
    // (4k) / -9 truncates toward zero, so half(k) = 8 - 4k/9 rounded down: rows k = 0..2 are 8
    // wide each side, 3..4 are 7, 5..6 are 6 and 7..8 are 5. Each pass writes the outline one
    // pixel wider under its row. The next pass fills that row's inside with cream, which leaves
    // only the outline's two ends.
    c.hline(b - 9, b + 9, y - 10, kOutline);
    for (int k = 0; k <= 8; ++k) {
        c.hline(b - half(k), b + half(k), y - 10 + k, kCream);
        c.hline(b + half(k) - 2, b + half(k), y - 10 + k, kPorcelainShade);
        c.hline(b - half(k + 1) - 1, b + half(k + 1) + 1, y - 9 + k, kOutline);
    }
    c.fill(b - 7, y - 2, 14, 2, kOutline);
    c.hline(b - 6, b + 5, y - 2, kCream);
    c.vline(b - 4, y - 8, y - 5, 0xFFFFFFFF);
    // The seat is an outline ring around a porcelain ring around the inner rim, with the water
    // ellipse inside. The water turns brighter kWater while the wobble is up.
    c.ellipse(b, y - 13, 11, 5, kOutline);
    c.ellipse(b, y - 13, 10, 4, kCream);
    c.hline(b - 8, b + 8, y - 10, kPorcelainShade);
    c.ellipse(b, y - 13, 7, 2, kOutline);
    c.ellipse(b, y - 13, 6, 1, w > 0 ? kWater : 0xFF9CCBEA);
    c.hline(b - 8, b - 5, y - 15, 0xFFFFFFFF);
    if (w > 0) {
        // Flushing sends three cream specks 2.1 rad apart round the water at 14 rad a second. At
        // rest a single faint glint drifts over 6 columns at 2 columns a second instead.
        for (int i = 0; i < 3; ++i) {
            const double a = 14 * clock + 2.1 * i;
            c.pset(b + nearest(5 * std::cos(a)), y - 13 + nearest(std::sin(a)), kCream);
        }
    } else {
        c.pset(b - 3 + num::wrap(trunc(2 * clock), 6), y - 13, 0xB4FFF7E8);
    }
}

void vanity(Canvas& c, int x, int y, double w, double clock) {
    for (int leg : {x - 13, x + 11}) {
        c.fill(leg, y - 12, 3, 12, kOutline);
        c.fill(leg + 1, y - 12, 1, 11, 0xFFE0D0D8);
    }
    c.fill(x - 15, y - 17, 30, 6, kOutline);
    c.fill(x - 14, y - 16, 28, 4, 0xFFFAF4F0);
    c.hline(x - 14, x + 13, y - 13, 0xFFE0D0D8);
    c.fill(x - 2, y - 15, 4, 1, 0xFFD07898);
    c.fill(x - 1, y - 22, 3, 5, kOutline);
    c.ellipse(x, y - 31, 9, 10, kOutline);
    c.ellipse(x, y - 31, 8, 9, 0xFFF0A0C0);
    c.ellipse(x, y - 31, 6, 7, kWater);
    c.pset(x - 7, y - 33, 0xFFD07898);
    c.pset(x + 7, y - 29, 0xFFD07898);
    c.fill(x + 8, y - 21, 4, 4, kOutline);
    c.fill(x + 9, y - 20, 2, 2, 0xFFC8A0F0);
    c.pset(x + 9, y - 22, kOutline);
    c.pset(x + 10, y - 22, kOutline);
    c.fill(x - 12, y - 21, 2, 4, kOutline);
    c.pset(x - 12, y - 21, 0xFFD8433C);
    c.ellipse(x - 7, y - 18, 2, 1, kOutline);
    c.hline(x - 8, x - 6, y - 18, 0xFFFFD3DC);
    // The sparkles appear only above a 0.05 wobble.
    if (!(w > 0.05)) return;
    for (int i = 0; i < 4; ++i) {
        // Each of the four sparkles circles the mirror rim at 4 rad a second. In each third of a
        // second it shows for the share 0.6 w + 0.2 of the time: w = 0.5 gives half the time and w
        // = 1 gives 0.8.
        if (frac(3 * clock + i) >= 0.6 * w + 0.2) continue;
        const double a = 4 * clock + 1.57 * i;
        c.pset(x + nearest(9 * std::cos(a)), y - 31 + nearest(10 * std::sin(a)), kCream);
    }
}

// The bowl and two cups stand on the upper shelf, above the board at y - 36. The two plates and
// three glasses stand on the lower shelf, above the plinth at y - 8.
void vitrineCrockery(Canvas& c, int x, int y) {
    c.ellipse(x - 9, y - 42, 4, 3, kOutline);
    c.ellipse(x - 9, y - 42, 3, 2, 0xFF4A84C8);
    c.pset(x - 4, y - 43, kOutline);
    for (int cup : {x + 4, x + 11}) {
        c.fill(cup, y - 41, 5, 4, kOutline);
        c.fill(cup + 1, y - 40, 3, 2, kCream);
    }
    for (int plate : {x - 11, x - 2}) {
        c.ellipse(plate, y - 15, 5, 5, kOutline);
        c.ellipse(plate, y - 15, 4, 4, kCream);
        c.pset(plate, y - 15, 0xFFE07A8A);
    }
    for (int glass : {x + 7, x + 11, x + 15}) {
        c.fill(glass, y - 14, 3, 5, kOutline);
        c.fill(glass + 1, y - 13, 1, 3, 0xFFC8E4F0);
    }
}

void vitrine(Canvas& c, int x, int y, const RoomLook& look) {
    c.fill(x - 23, y - 66, 46, 66, kOutline);
    c.fill(x - 22, y - 65, 44, 64, kCabinetWood);
    c.hline(x - 22, x + 21, y - 65, kCabinetLight);
    c.fill(x - 20, y - 62, 40, 54, 0xFFF4ECE0);
    c.fill(x - 20, y - 36, 40, 2, kOutline);
    c.hline(x - 20, x + 19, y - 36, kCabinetLight);
    c.fill(x - 20, y - 8, 40, 1, kOutline);
    c.fill(x - 21, y - 7, 42, 6, kCabinetWood);
    c.hline(x - 4, x + 3, y - 4, 0xFFF7D154);
    c.fill(x - 25, y - 68, 50, 3, kOutline);
    c.hline(x - 24, x + 23, y - 67, kCabinetLight);
    // With pieces on show the Room draws them and then the doors itself.
    if (look.capacity > 0) return;
    // The crockery goes in before vitrineFront so the front layer covers it.
    vitrineCrockery(c, x, y);
    vitrineFront(c, x, y, look);
}

}  // namespace

// An id that none of the branches names draws nothing. Clock and wobble pass through val first, so
// no piece sees a NaN.
void drawBathroom(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    const int s = flip ? -1 : 1;
    const double w = val(look.wobble), clock = val(look.clock);
    if (id == "bathtub") bathtub(c, x, y, s, w, clock);
    else if (id == "shower") shower(c, x, y, flip, look, w, clock);
    else if (id == "toilet") toilet(c, x, y, s, w, clock);
    else if (id == "vanity") vanity(c, x, y, w, clock);
    else if (id == "vitrine") vitrine(c, x, y, look);
}

}  // namespace gfx
