// The aquarium, whose picture shows its care state: clear water and three
// swimming fish, murky water with the fish gasping at the surface, or green
// water with dead stalks once the fish have died.
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kBody[] = {0xFFF7D154, 0xFFF08A3C, 0xFFF4A6B8};
constexpr uint32_t kFin[] = {0xFFC99A2E, 0xFF9B2A35, 0xFFD77A96};

uint32_t water(int care) {
    if (care <= 0) return 0xFF7FC8E8;
    return care == 1 ? 0xFF86C4CC : 0xFF9AB48A;
}

void tank(Canvas& c, int x, int y, int care) {
    c.fill(x - 20, y - 6, 40, 6, kOutline);
    c.fill(x - 19, y - 5, 38, 4, 0xFF9A5D3A);
    c.fill(x - 20, y - 40, 40, 34, kOutline);
    c.fill(x - 19, y - 39, 38, 32, water(care));
    c.fill(x - 19, y - 12, 38, 5, 0xFFD9A066);
    c.hline(x - 19, x + 18, y - 37, kCream);
}

void plants(Canvas& c, int x, int y, bool dead, double t, double w) {
    for (int i = 0; i < 3; ++i) {
        const int px = x - 14 + 12 * i;
        if (dead) {
            c.line(px, y - 8, px + 3, y - 13, 0xFF63392A);
            continue;
        }
        const int tx = px + nearest(3 * w * std::sin(9 * t + i) + 2 * std::sin(1.3 * t + i));
        c.line(px, y - 8, tx, y - 22, 0xFF6CBF5A);
        c.pset((px + tx) / 2 + 1, y - 15, 0xFF3E8A48);
        c.pset(tx - 1, y - 20, 0xFF3E8A48);
    }
}

// A fish always faces the way it swims; hungry fish slow down and hang at the top.
void fish(Canvas& c, int x, int y, int i, bool hungry, double t, double w) {
    const double k = hungry ? 0.45 : 1.0, fins = hungry ? 5 : 11;
    const double a = (0.13 * i + 0.32) * k * t + 2.1 * i;
    const int fx = x + nearest(4 * w * std::sin(14 * t + i) + 13 * std::sin(a));
    const int d = std::cos(a) >= 0 ? 1 : -1;
    const int fy = hungry ? y - 35 + nearest(0.8 * std::sin(2 * t + i))
                          : y - 30 + 6 * i + nearest(3 * std::sin((0.3 * i + 0.7) * t + 1.7 * i));
    c.ellipse(fx, fy, i < 2 ? 3 : 2, 2, kBody[i]);
    c.pset(fx + d, fy + 1, kFin[i]);
    const int len = (i < 2 ? 4 : 3) * d;
    const int ty = fy + nearest(1.2 * std::sin(fins * t + 1.3 * i));
    c.pset(fx - len, ty, kFin[i]);
    c.pset(fx - len - d, ty - 1, kFin[i]);
    c.pset(fx - len - d, ty + 1, kFin[i]);
    c.pset(fx + len - 2 * d, fy - 1, kOutline);
    if (hungry && std::fmod(0.4 * i + 1.5 * t, 1.0) < 0.5) c.pset(fx + len, fy - 1, kCream);
}

// Three bubbles rise slowly at rest; a tap sends up eight, three times as fast.
void bubbles(Canvas& c, int x, int y, double t, double w) {
    const bool shaken = w > 0;
    for (int j = 0; j < (shaken ? 8 : 3); ++j) {
        const double g = shaken ? std::fmod(1.5 * t + 0.33 * j, 1.0) : std::fmod(0.33 * j + 0.5 * t, 1.0);
        const int bx = j < 3 ? x + 10 : x + 10 - (2 * j + 12);
        c.pset(bx, y - 10 - nearest(26 * g), kCream);
    }
}

}  // namespace

void drawAquarium(Canvas& c, std::string_view, int x, int y, bool, const RoomLook& look) {
    const double t = num::tame(look.clock), w = look.wobble;
    tank(c, x, y, look.care);
    plants(c, x, y, look.care >= 2, t, w);
    if (look.care >= 2) return;
    for (int i = 0; i < 3; ++i) fish(c, x, y, i, look.care == 1, t, w);
    bubbles(c, x, y, t, w);
}

}  // namespace gfx
