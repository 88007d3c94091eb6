// The pieces that show the room's climate: the radiator shimmers in a cool
// room, the fan spins in a warm one, the fireplace burns and the vent fan turns.
#include <cmath>
#include <cstdlib>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

constexpr uint32_t kCream = 0xFFFFF7E8;

void radiator(Canvas& c, int x, int y, const RoomLook& look) {
    c.fill(x - 15, y - 18, 30, 15, kOutline);
    // Seven fins, at i = 0, 4, ..., 24, each 3 px wide with a 1 px gap. Each fin's shade line
    // falls on its rightmost column.
    for (int i = 0; i <= 24; i += 4) {
        c.fill(x - 14 + i, y - 17, 3, 13, kCream);
        c.vline(x - 12 + i, y - 16, y - 5, 0xFFD7D2DC);
    }
    c.fill(x + 12, y - 12, 4, 4, kOutline);
    c.pset(x + 13, y - 11, 0xFFD8433C);
    c.fill(x - 13, y - 3, 2, 3, kOutline);
    c.fill(x + 11, y - 3, 2, 3, kOutline);
    // The shimmer shows only when roomTemp is below 21. A NaN temperature fails the comparison and
    // also returns here.
    if (!(look.roomTemp < 21)) return;
    // Warm air climbs 6 px a second above the fins and starts again.
    for (int k = 0; k < 3; ++k) {
        // Height h climbs 6 px per clock unit and wraps at 6. The 2·k term puts the three puffs a
        // third of a cycle apart.
        const double h = std::fmod(2 * k + 6 * look.clock, 6.0);
        // The puffs rise above columns x-9, x and x+9, each drifting about 1 px sideways.
        c.pset(x - 9 + 9 * k + nearest(std::sin(k + 4 * look.clock)), y - 20 - trunc(h), 0x78F08A3C);
    }
}

void brickwork(Canvas& c, int x, int y) {
    c.fill(x - 22, y - 44, 44, 44, kOutline);
    c.fill(x - 21, y - 43, 42, 43, 0xFFB0584A);
    // Mortar lines run every 5 rows. Each brick segment is 6 px long with an 8 px pitch, and
    // alternate rows shift by 4 px to make the staggered bond.
    for (int r = y - 40; r < y; r += 5)
        for (int b = x - 21 + 4 * ((r / 5) % 2); b <= x + 20; b += 8) c.hline(b, b + 5, r, 0xFF8A3A30);
    c.fill(x - 24, y - 46, 48, 4, kOutline);
    c.fill(x - 23, y - 45, 46, 2, 0xFF9A5D3A);
    c.fill(x - 12, y - 26, 24, 26, kOutline);
    c.fill(x - 11, y - 25, 22, 25, 0xFF2A1A14);
    c.fill(x - 8, y - 4, 16, 3, 0xFF63392A);
    c.fill(x - 6, y - 6, 12, 2, 0xFF9A5D3A);
}

void fire(Canvas& c, int x, int y, double t) {
    for (int i = -2; i <= 2; ++i) {
        const int fx = x + 3 * i;
        const double a = 9 * t + 1.7 * i;
        // The tongues are 3 px apart and the outer ones are shorter, losing 2·|i| of the base 9.
        // For example, i = 0 at a = 0 gives h = 9. The 1.7·i phase keeps neighbouring tongues out
        // of step.
        const int h = nearest(3 * std::sin(a) + 2 * std::sin(1.7 * a)) + 9 - 2 * std::abs(i);
        c.vline(fx, y - 6 - h, y - 6, 0xFFF08A3C);
        // The yellow core covers the lower half of each orange tongue. Only tongues taller than 8
        // get a red tip pixel.
        c.vline(fx, y - 6 - h / 2, y - 6, 0xFFF7D154);
        if (h > 8) c.pset(fx, y - 7 - h, 0xFFD8433C);
    }
    for (int k = 0; k < 3; ++k) {
        // f is each spark's rise fraction, and the three sparks are spaced a third of a cycle
        // apart.
        const double f = std::fmod(0.8 * t + 0.33 * k, 1.0);
        // A negative clock makes fmod negative, and a NaN clock makes it NaN. In both cases the
        // check drops the spark.
        if (!(f >= 0 && f <= 1)) continue;
        // Alpha falls from 255 to 0 as the spark rises up to 14 px.
        const uint32_t alpha = static_cast<uint32_t>(trunc(255 * (1 - f)));
        c.pset(x - 3 + 3 * k + nearest(2 * std::sin(3 * t + k)), y - 10 - nearest(14 * f), (alpha << 24) | 0xF7D154);
    }
}

void fireplace(Canvas& c, int x, int y, const RoomLook& look) {
    brickwork(c, x, y);
    fire(c, x, y, look.clock);
}

void fan(Canvas& c, int x, int y, const RoomLook& look) {
    c.fill(x - 7, y - 2, 14, 2, kOutline);
    c.vline(x, y - 18, y - 2, 0xFF6B6474);
    c.ellipse(x, y - 23, 7, 7, kOutline);
    c.ellipse(x, y - 23, 6, 6, 0xFFD8E8F0);
    // The fan runs when the room is above 22 or when it is bumped. Otherwise it rests at a fixed
    // angle of 0.4 rad.
    const bool runs = look.roomTemp > 22 || look.wobble > 0;
    const double angle = runs ? 18 * look.clock : 0.4;
    for (int i = 0; i < 3; ++i) {
        // The three blades are 2.094 rad apart, a third of a turn.
        const double a = 2.094 * i + angle;
        c.line(x, y - 23, x + nearest(5 * std::cos(a)), y - 23 + nearest(5 * std::sin(a)), 0xFF5AA0E0);
        // A second pixel 0.4 rad ahead, at radius 4, thickens each blade's leading edge.
        c.pset(x + nearest(4 * std::cos(a + 0.4)), y - 23 + nearest(4 * std::sin(a + 0.4)), 0xFF5AA0E0);
    }
    c.fill(x - 1, y - 24, 3, 3, 0xFF6B6474);
    for (int i : {-5, 0, 5}) {
        // The outer cage bars are 1 px shorter at each end than the middle bar, so the cage
        // follows the rounded guard.
        const int k = i == 0 ? 0 : 1;
        c.vline(x + i, y - 28 + k, y - 18 - k, 0xA0A8A2B0);
    }
    if (!runs) return;
    for (int k = 0; k < 3; ++k) {
        // Three breeze dots slide 0–14 px right of the fan and wrap around. They are 5 px apart in
        // phase and 3 rows apart.
        const int dx = trunc(std::fmod(30 * look.clock + 5 * k, 14.0));
        c.pset(x + 9 + dx, y - 26 + 3 * k, 0xB4FFF7E8);
    }
}

// Four tapering blades, each a fan of pixels; a bump only speeds them up.
void ventBlades(Canvas& c, int x, int y, const RoomLook& look) {
    const double speed = look.wobble > 0 ? 14.0 : 5.0;
    // The 0.3·x term offsets each fan's angle by its position, so two fans side by side do not
    // turn in step.
    const double base = 0.3 * x + speed * num::tame(look.clock);
    for (int b = 0; b < 4; ++b) {
        for (int ri = 0; ri < 12; ++ri) {
            const double r = 2.0 + 0.5 * ri;
            for (double w : {-0.28, -0.14, 0.0, 0.14, 0.28}) {
                // Each blade is a wedge. The spread (8 - r)·w/6 is ±0.28 rad at r = 2 but only
                // about ±0.02 rad at r = 7.5, so the blade narrows toward its tip. The blades are
                // a quarter turn apart.
                const double a = (8 - r) * w / 6 + 1.5707963 * b + base;
                c.pset(x + nearest(r * std::cos(a)), y + 12 + nearest(r * std::sin(a)), 0xFF9CA6B2);
            }
        }
    }
}

void ventFan(Canvas& c, int x, int y, const RoomLook& look) {
    // Unlike most decor here, y is the top edge: the housing spans y..y+23 and the blades turn
    // around y+12.
    c.fill(x - 12, y, 24, 24, 0xFF8A929C);
    c.frame(x - 12, y, 24, 24, kOutline);
    c.hline(x - 11, x + 10, y + 1, 0xFFC4CCD4);
    c.fill(x - 9, y + 3, 18, 18, 0xFF24262C);
    // The blades are drawn before the hub and the grille bars, so both sit on top of the spinning
    // blades.
    ventBlades(c, x, y, look);
    c.fill(x - 1, y + 11, 3, 3, 0xFF5A6068);
    for (int gx = x - 7; gx <= x + 8; gx += 3) c.vline(gx, y + 3, y + 20, 0xC8B4BCC6);
    for (int sx : {x - 10, x + 9})
        for (int sy : {y + 2, y + 21}) c.pset(sx, sy, 0xFF4A4E56);
}

}  // namespace

void drawClimate(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    // An id not listed here draws nothing.
    if (id == "radiator") return radiator(c, x, y, look);
    if (id == "fireplace") return fireplace(c, x, y, look);
    if (id == "fan") return fan(c, x, y, look);
    if (id == "vent_fan") return ventFan(c, x, y, look);
}

}  // namespace gfx
