// Pieces that hang and move in the air: wind chime, dream catcher, kite, and
// the cuckoo clock that tells the time and calls on the hour. y is the top.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kIron = 0xFF6B6474;
constexpr uint32_t kWood = 0xFF9A5D3A;
constexpr uint32_t kDarkWood = 0xFF63392A;
constexpr uint32_t kString = 0xFFF7E3C4;
constexpr uint32_t kBead = 0xFF9AD8F0;
constexpr uint32_t kRed = 0xFFD8433C;
constexpr uint32_t kYellow = 0xFFF7D154;
constexpr uint32_t kBlue = 0xFF5AA0E0;

// NaN becomes 0.0; anything else goes through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

double frac(double v) {
    const double f = v - std::floor(v);
    // This is the fractional part in [0, 1). A NaN or infinite input fails f == f and gives 0. The
    // f < 1 test catches tiny negative inputs, where v - floor(v) rounds to exactly 1.
    return f == f && f < 1 ? f : 0.0;
}

void windchime(Canvas& c, int x, int y, double w, double clock) {
    c.vline(x, y, y + 5, kIron);
    c.fill(x - 6, y + 5, 12, 2, kDarkWood);
    for (int i = 0; i < 5; ++i) {
        // Tubes sit at x-5, x-3, x-1, x+2 and x+4; the last two skip a column so that x stays free
        // for the clapper.
        const int t = x - 5 + 2 * i + (i > 2 ? 1 : 0);
        // The breeze alone swings a tube's end ±0.6 px, and a knock adds up to 3w more. Lengths of
        // 18 + (5i % 7) give 18, 23, 21, 19 and 24.
        const int e = nearest((3 * w + 0.6) * std::sin(1.6 * clock + 1.1 * i));
        c.vline(t, y + 7, y + 9, kIron);
        c.line(t, y + 9, t + e, y + 18 + (5 * i % 7), i % 2 == 0 ? 0xFFE8ECF4 : 0xFFC8D0DC);
    }
    const int e0 = nearest((3 * w + 1) * std::sin(1.3 * clock));
    c.line(x, y + 7, x + e0, y + 24, kIron);
    c.fill(x - 1 + e0, y + 24, 3, 3, kWood);
}

void dreamcatcher(Canvas& c, int x, int y, double clock) {
    c.vline(x, y, y + 2, kDarkWood);
    // Forty dots at radius 6.5 around (x, y+9) outline the hoop.
    for (int i = 0; i < 40; ++i) {
        const double a = i * 6.2832 / 40;
        c.pset(x + nearest(6.5 * std::cos(a)), y + 9 + nearest(6.5 * std::sin(a)), kWood);
    }
    for (int i = 0; i < 6; ++i) {
        const double b = 1.0472 * i;
        c.line(x, y + 9, x + nearest(5 * std::cos(b)), y + 9 + nearest(5 * std::sin(b)), 0xDCF7E3C4);
    }
    c.pset(x, y + 9, kBead);
    for (int i = -1; i <= 1; ++i) {
        // The outer feathers hang 2 px higher than the middle one, and only the lower part of each
        // moves with sway.
        const int fx = x + 5 * i, top = y + 16 - 2 * std::abs(i);
        const int sway = nearest(0.8 * std::sin(1.2 * clock + i));
        c.vline(fx, top, top + 3, kString);
        c.pset(fx, top + 3, i == 0 ? kBead : kRed);
        c.vline(fx + sway, top + 4, top + 9, i == 0 ? 0xFFC8E4F0 : 0xFFF0E8D8);
        c.pset(fx + sway - 1, top + 6, 0xFFD7D2DC);
        c.pset(fx + sway + 1, top + 7, 0xFFD7D2DC);
    }
}

void kite(Canvas& c, int x, int y, double clock) {
    for (int r = -9; r <= 9; ++r) {
        // The half-width grows from 0 to 7 over the top nine rows and shrinks back to 0 below. For
        // example, r = -3 gives 7·6/9 = 4, and r = 0 gives 63/9 = 7.
        const int h = r < 0 ? 7 * (r + 9) / 9 : (126 - 7 * (r + 9)) / 9;
        for (int k = -h; k <= h; ++k) {
            uint32_t colour;
            // The edge rows and columns are outline. The centre row and column split the rest into
            // four coloured quadrants.
            if (std::abs(k) == h || r == -9 || r == 9) colour = kOutline;
            else if (r < 0) colour = k < 0 ? kRed : kBlue;
            else colour = k < 0 ? kYellow : 0xFF6CBF5A;
            c.pset(x + k, y + 9 + r, colour);
        }
    }
    c.vline(x, y + 1, y + 17, kDarkWood);
    c.hline(x - 6, x + 6, y + 9, kDarkWood);
    c.pset(x, y + 19, kOutline);
    for (int i = 1; i <= 8; ++i) {
        // Tail pixel i swings up to 0.35i px, so the end of the tail moves most; bows sit at i =
        // 1, 4 and 7.
        const int tx = x + nearest(std::sin(2.2 * clock + 0.7 * i) * i * 0.35);
        c.pset(tx, y + 19 + i, kOutline);
        if (i % 3 == 1) {
            const uint32_t bow = i == 1 ? kRed : (i == 4 ? kYellow : kBlue);
            c.pset(tx - 1, y + 19 + i, bow);
            c.pset(tx + 1, y + 19 + i, bow);
        }
    }
}

void cuckooClock(Canvas& c, int x, int y, const RoomLook& look) {
    const double clock = val(look.clock);
    // Seconds into the day, wrapped to one day by num::wrap.
    const int sec = num::wrap(look.daySec, 86400);
    for (int i = 0; i <= 6; ++i) c.hline(x - (i + 1), x + i, y + i, i == 0 ? kOutline : kDarkWood);
    c.fill(x - 7, y + 7, 14, 13, kOutline);
    c.fill(x - 6, y + 7, 12, 12, kWood);
    c.vline(x - 6, y + 7, y + 18, 0xFFB8804C);
    // The cuckoo calls in the first minute of every hour, or when knocked.
    if (sec % 3600 < 60 || look.wobble > 0.3) {
        // The door opens in the calling minute or on a knock; a NaN wobble compares false, so it
        // never opens the door by itself.
        c.fill(x - 2, y + 3, 4, 4, 0xFF1C1838);
        // The bird bobs between two rows, switching at each half of a clock period of 1/3.
        const int b = frac(3 * clock) >= 0.5 ? y + 3 : y + 4;
        c.fill(x - 1, b, 3, 2, 0xFF6C8CC8);
        c.pset(x + 2, b, kYellow);
        c.pset(x, b, kOutline);
    } else {
        c.fill(x - 2, y + 3, 4, 4, kDarkWood);
    }
    c.ellipse(x, y + 13, 4, 4, kOutline);
    c.ellipse(x, y + 13, 3, 3, kString);
    // The minute hand turns once per 3600 s and the hour hand once per 43200 s. Subtracting the
    // cosine points angle 0 straight up, since y grows downward.
    const double m = (sec % 3600) / 3600.0 * 6.2832, h = (sec % 43200) / 43200.0 * 6.2832;
    c.line(x, y + 13, x + nearest(3 * std::sin(m)), y + 13 - nearest(3 * std::cos(m)), kOutline);
    c.line(x, y + 13, x + nearest(2 * std::sin(h)), y + 13 - nearest(2 * std::cos(h)), 0xFF9B2A35);
    const int p = nearest(2.5 * std::sin(3.4 * clock));
    c.line(x, y + 20, x + p, y + 26, 0xFFC99A2E);
    c.fill(x + p - 1, y + 26, 3, 3, kYellow);
    for (int d : {-4, 4}) {
        // The right weight hangs 2 px lower than the left.
        const int e = d > 0 ? 2 : 0;
        c.vline(x + d, y + 20, y + 24 + e, kIron);
        c.fill(x + d - 1, y + 25 + e, 2, 3, kDarkWood);
    }
}

}  // namespace

void drawHanging(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    const double clock = val(look.clock);
    // Only the wind chime takes the knock directly. The flag argument is ignored, so no hanging
    // piece is mirrored, and unknown ids draw nothing.
    if (id == "windchime") windchime(c, x, y, val(look.wobble), clock);
    else if (id == "dreamcatcher") dreamcatcher(c, x, y, clock);
    else if (id == "kite") kite(c, x, y, clock);
    else if (id == "cuckoo_clock") cuckooClock(c, x, y, look);
}

}  // namespace gfx
