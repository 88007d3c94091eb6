// Decorative lights and glittering ornaments: fairy lights, the rainbow
// picture, moon lamp, disco ball, star projector, crystal and snow globe.
// Everything blinks by the clock, offset by the piece's x where it matters.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

constexpr uint32_t kIron = 0xFF6B6474;
constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kYellow = 0xFFF7D154;
constexpr uint32_t kBulb[] = {0xFFF7D154, 0xFFF4A6B8, 0xFF9AD8F0, 0xFFF08A3C, 0xFF6CBF5A};
constexpr uint32_t kArc[] = {0xFFD8433C, 0xFFF08A3C, 0xFFF7D154, 0xFF6CBF5A, 0xFF5AA0E0, 0xFF9A6AD0};
constexpr uint32_t kTone[] = {0xFF9CD8FF, 0xFFC8A8FF, 0xFFFFB0D8, 0xFFA8F0C8};

double val(double v) { return v == v ? num::tame(v) : 0.0; }

// The fractional part in [0, 1), also for negative values.
double frac(double v) {
    const double f = v - std::floor(v);
    // The f < 1 test catches a tiny negative v such as -1e-20, where v - floor(v) rounds to
    // exactly 1; NaN or infinity also give 0.
    return f == f && f < 1 ? f : 0.0;
}

void fairyLights(Canvas& c, int x, int y, double clock) {
    for (int i = 0; i <= 84; ++i) {
        // The wire hangs in two swags: i/42 wrapped to [0, 1) makes g 0 at i = 0, 42 and 84 and 7
        // at i = 21 and 63.
        const int g = nearest(7 * std::sin(3.14159 * std::fmod(i / 42.0, 1.0)));
        c.fill(x - 42 + i, y + 2 + g, 1, 2, kIron);
        // A bulb hangs at every seventh column starting at 3, twelve in all, cycling through the
        // five bulb colours.
        if (i % 7 != 3) continue;
        const uint32_t colour = kBulb[(i / 7) % 5];
        // Each bulb is on for 0.6 of a cycle of 1/1.3 clock units, and the 0.37·i phase keeps
        // neighbours from blinking together; an off bulb keeps its low three bytes and takes 0x5A
        // as its top byte.
        if (frac(1.3 * clock + 0.37 * i) < 0.6) {
            c.fill(x - 43 + i, y + 3 + g, 3, 3, colour);
            c.pset(x - 42 + i, y + 3 + g, kCream);
        } else {
            c.fill(x - 43 + i, y + 3 + g, 3, 3, (colour & 0xFFFFFFu) | 0x5A000000u);
        }
    }
}

void rainbow(Canvas& c, int x, int y) {
    c.fill(x - 16, y, 32, 20, kOutline);
    c.fill(x - 15, y + 1, 30, 18, 0xFFBDE6FA);
    for (int k = 0; k < 6; ++k) {
        const int r = 12 - k;
        for (int j = 0; j <= 32; ++j) {
            // Six half circles of radius 12 down to 7, each sampled at 33 angles from 0 to pi and
            // flipped in y so they bulge upward from y + 17.
            const double a = j * 3.14159 / 32;
            c.pset(x + nearest(r * std::cos(a)), y + 17 - nearest(r * std::sin(a)), kArc[k]);
        }
    }
    c.ellipse(x - 11, y + 16, 3, 2, kCream);
    c.ellipse(x + 11, y + 16, 3, 2, kCream);
}

// A disc minus a bite up and to the right; t = 1 is the inner ring.
bool inCrescent(int dx, int dy, int t) {
    const double r = 7 - t, bite = t + 5.5;
    return dx * dx + dy * dy <= r * r && (dx - 4) * (dx - 4) + (dy + 2) * (dy + 2) > bite * bite;
}

void moonLamp(Canvas& c, int x, int y, bool lit) {
    c.vline(x, y, y + 13, kIron);
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx) {
            // The inner crescent (radius 6, bite 6.5) is filled first, and points only in the
            // outer one (radius 7, bite 5.5) become its outline.
            if (inCrescent(dx, dy, 1)) c.pset(x + dx, y + 21 + dy, lit ? kYellow : 0xFFF7E3C4);
            else if (inCrescent(dx, dy, 0)) c.pset(x + dx, y + 21 + dy, kOutline);
        }
    c.pset(x - 4, y + 23, 0xFFC99A2E);
    if (lit) {
        c.pset(x - 9, y + 30, 0xB4F7D154);
        c.pset(x, y + 27, 0xB4F7D154);
        c.pset(x + 9, y + 30, 0xB4F7D154);
    }
}

void discoBall(Canvas& c, int x, int y, double clock) {
    static constexpr uint32_t kFacet[] = {0xFFFFF7E8, 0xFFC8D4E8, 0xFF98A8C4, 0xFFE0E8F8};
    c.vline(x, y, y + 6, kIron);
    const int spin = trunc(5 * clock);
    for (int r = -6; r <= 6; ++r)
        for (int k = -6; k <= 6; ++k) {
            const int d = k * k + r * r;
            if (d > 40) continue;
            if (d >= 31) {
                c.pset(x + k, y + 13 + r, kOutline);
                continue;
            }
            // 2 x 2 facets scrolling sideways, so the ball seems to turn.
            const int u = (k + 20 + spin) / 2 + (r + 20) / 2;
            c.pset(x + k, y + 13 + r, kFacet[num::wrap(u, 4)]);
        }
}

void starProjector(Canvas& c, int x, int y, double clock) {
    c.fill(x - 5, y - 2, 2, 2, kOutline);
    c.fill(x + 3, y - 2, 2, 2, kOutline);
    c.fill(x - 6, y - 5, 12, 3, kOutline);
    c.fill(x - 5, y - 4, 10, 1, 0xFF6A4596);
    static constexpr int kHalf[] = {5, 5, 4, 4, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const int h = kHalf[i];
        c.hline(x - h - 1, x + h, y - 6 - i, kOutline);
        c.hline(x - h, x + h - 1, y - 6 - i, 0xFF1C1838);
    }
    for (int i = 0; i < 5; ++i)
        c.pset(x - 4 + 2 * i, y - 7 - (3 * i) % 4, frac((1.5 * clock + i) / 2) * 2 < 1.4 ? kYellow : kCream);
}

void crystal(Canvas& c, int x, int y, double clock) {
    const double t = 0.12 * clock + 0.07 * x;
    // step picks two neighbouring tones wrapped into the four, and the fraction of t goes to
    // mixC2: t = 2.25 uses tones 2 and 3 with 0.25. The 0.07·x term puts crystals at different
    // places out of phase.
    const int step = static_cast<int>(std::floor(num::tame(t)));
    const uint32_t C = mixC2(kTone[num::wrap(step, 4)], kTone[num::wrap(step + 1, 4)], t - std::floor(t));
    c.fill(x - 5, y - 3, 10, 3, kOutline);
    c.fill(x - 4, y - 2, 8, 1, kIron);
    struct Spike {
        int dx, height, half;
    };
    static constexpr Spike kSpikes[] = {{-3, 9, 2}, {0, 14, 2}, {3, 7, 1}};
    const uint32_t lit = mixC2(C, kCream, 0.6), shade = mixC2(C, kOutline, 0.35);
    for (const Spike& s : kSpikes)
        for (int i = 0; i < s.height; ++i) {
            // A spike is up to 2·half + 1 wide and narrows near its top. With height 9 and half 2
            // the widths are 5 through i = 5, 3 at i = 6 and 7, then 1. Its left pixel is lit and
            // its right pixel shaded.
            const int w = std::min(s.half, (s.height - i) / 2);
            for (int k = -w; k <= w; ++k)
                c.pset(x + s.dx + k, y - 3 - i, k == -w ? lit : (k == w && w > 0 ? shade : C));
        }
    // The sparkle shows for 0.3 of each 2-unit span of 0.8·clock + x, which is 15 percent of the
    // time, phased by x.
    if (frac((0.8 * clock + x) / 2) * 2 < 0.3) c.pset(x, y - 15, kCream);
}

void snowGlobe(Canvas& c, int x, int y, double w, double clock) {
    c.fill(x - 6, y - 4, 12, 4, kOutline);
    c.fill(x - 5, y - 3, 10, 2, 0xFF9A5D3A);
    c.ellipse(x, y - 9, 5, 5, kOutline);
    c.ellipse(x, y - 9, 4, 4, 0xFFD8F0FF);
    c.fill(x - 1, y - 9, 3, 4, 0xFF3E8A48);
    c.pset(x, y - 10, 0xFF6CBF5A);
    const double b = w > 0 ? 3 * w : 0;  // a shake jumps the flakes to new places
    for (int i = 0; i < 5; ++i) {
        // The column is 2·i plus a sine wobble of -1..1, wrapped into x - 3..x + 3. The row moves
        // down six rows from y - 12 as clock grows and then wraps back to the top, so the flakes
        // fall again and again.
        const int col = x - 3 + num::wrap(nearest(std::sin(2 * clock + i + b)) + 2 * i, 7);
        const int row = y - 12 + trunc(frac((1.7 * i + 2 * clock + 5 * b) / 6) * 6);
        c.pset(col, row, kCream);
    }
}

}  // namespace

void drawLights(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    const double clock = val(look.clock);
    // The clock is sanitised once for every piece, and an unknown id draws nothing.
    if (id == "fairylights") fairyLights(c, x, y, clock);
    else if (id == "rainbow") rainbow(c, x, y);
    else if (id == "moonlamp") moonLamp(c, x, y, look.lightsOn);
    else if (id == "disco_ball") discoBall(c, x, y, clock);
    else if (id == "star_projector") starProjector(c, x, y, clock);
    else if (id == "crystal") crystal(c, x, y, clock);
    else if (id == "snowglobe") snowGlobe(c, x, y, val(look.wobble), clock);
}

}  // namespace gfx
