// The room lights: six lamps on the room's switch with their cones of warm
// light, and the mine lamp and barn lantern swinging on their wires.
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kWarm = 0xF7D154;  // the light's colour, alpha added per row

// Shifts alpha straight into the top byte over kWarm, so callers keep it in 0..255.
uint32_t warm(int alpha) { return (static_cast<uint32_t>(alpha) << 24) | kWarm; }

// N rows widening from w0 and fading from alpha 24 towards the floor.
void cone(Canvas& c, int cx, int top, int n, int w0) {
    for (int k = 0; k < n; ++k) {
        // The half-width grows 0.6 per row: with w0 = 10, row 0 is 10 and row 20 is 22. Alpha
        // falls from 24 in step with k / n toward 0 on the last row.
        const int w = 6 * k / 10 + w0;
        c.hline(cx - w, cx + w, top + k, warm(24 - 24 * k / n));
    }
}

void ceilingLamp(Canvas& c, int x, int y, bool lit) {
    c.vline(x, y, y + 18, kOutline);
    // The shade is nine rows widening one pixel per side per row; its first and last rows are
    // outline.
    for (int i = 0; i <= 8; ++i)
        c.hline(x - 4 - i, x + 4 + i, y + 19 + i, i == 0 || i == 8 ? kOutline : 0xFF9A6AD0);
    c.ellipse(x, y + 30, 4, 2, lit ? 0xFFF7D154 : 0xFF6B6474);
    if (!lit) return;
    // A broader cone than the shared rule: this lamp lights the whole room.
    for (int k = 0; k < 60; ++k) c.hline(x - (7 * k / 10 + 12), x + 7 * k / 10 + 12, y + 30 + k, warm(26 - k / 3));
}

void floorLamp(Canvas& c, int x, int y, bool lit) {
    c.ellipse(x, y - 2, 7, 2, kOutline);
    c.ellipse(x, y - 2, 6, 1, 0xFF6B6474);
    c.fill(x - 1, y - 50, 3, 48, kOutline);
    c.vline(x, y - 50, y - 3, 0xFFD7D2DC);
    for (int i = 0; i < 12; ++i) {
        // Shade half-width goes from 5 at the top row to 10 at the bottom. Rows 0 and 11 stay
        // outline only.
        const int w = 5 * i / 11 + 5, r = y - 62 + i;
        c.hline(x - w - 1, x + w + 1, r, kOutline);
        if (i >= 1 && i <= 10) c.hline(x - w, x + w, r, lit ? 0xFFFFF0C0 : 0xFFE8DCC0);
    }
    if (!lit) {
        c.hline(x - 9, x + 9, y - 52, 0xFFC8B898);
        return;
    }
    c.hline(x - 9, x + 9, y - 52, 0xFFF0D890);
    c.fill(x - 2, y - 50, 5, 2, 0xFFF7D154);
    cone(c, x, y - 49, 40, 10);
    // The up-light above the shade has nine rows, narrowing by one every three rows and fading
    // from alpha 18 to 2.
    for (int i = 1; i <= 9; ++i) c.hline(x - 4 + i / 3, x + 4 - i / 3, y - 62 - i, warm(20 - 2 * i));
}

void arcLamp(Canvas& c, int x, int y, bool flip, bool lit) {
    const int d = flip ? -1 : 1;
    // The base sits 16 pixels behind the anchor, against the facing d.
    const int bx = x - 16 * d;
    c.fill(bx - 6, y - 5, 13, 5, kOutline);
    c.fill(bx - 5, y - 4, 11, 3, 0xFFE8E4DC);
    c.pset(bx - 3, y - 3, 0xFFC8C4BC);
    int px = bx, py = y - 5;
    for (int i = 1; i <= 40; ++i) {
        const double a = i / 40.0 * 1.5708;
        // The arm is a quarter ellipse of 40 segments, 28 pixels across and 54 up, ending at the
        // head's top at (bx + 28 d, y - 59).
        const int nx = bx + d * nearest(28 * (1 - std::cos(a))), ny = y - 5 - nearest(54 * std::sin(a));
        c.line(px, py, nx, ny, kOutline);
        px = nx;
        py = ny;
    }
    const int hx = bx + 28 * d, hy = y - 59;
    c.vline(hx, hy, hy + 6, kOutline);
    c.hline(hx - 4, hx + 4, hy + 6, kOutline);
    for (int j = 1; j <= 6; ++j) {
        // The head widens as 3√j + 3: 6 at j = 1, 10 at j = 6.
        const int w = trunc(3 * std::sqrt(j)) + 3;
        c.hline(hx - w - 1, hx + w + 1, hy + 6 + j, kOutline);
        c.hline(hx - w, hx + w, hy + 6 + j, 0xFF5A6070);
    }
    c.hline(hx - 7, hx + 6, hy + 8, 0xFF7A8090);
    if (!lit) return;
    c.ellipse(hx, hy + 14, 3, 1, 0xFFF7D154);
    cone(c, hx, hy + 14, 34, 7);
}

void chandelier(Canvas& c, int x, int y, const RoomLook& look) {
    // Chain dots on every second row, switching gold when r is a multiple of 4.
    for (int r = y; r <= y + 10; r += 2) c.pset(x, r, (r % 4 == 0) ? 0xFFA07828 : 0xFFD8B048);
    c.ellipse(x, y + 14, 3, 2, kOutline);
    c.ellipse(x, y + 14, 2, 1, 0xFFD8B048);
    c.fill(x - 1, y + 15, 3, 9, 0xFFD8B048);
    c.hline(x - 18, x + 18, y + 22, kOutline);
    c.hline(x - 17, x + 17, y + 23, 0xFFD8B048);
    c.hline(x - 18, x + 18, y + 24, 0xFFA07828);
    for (int k = 0; k < 5; ++k) {
        const int cx = x - 16 + 8 * k, j = k - 2;
        c.vline(cx, y + 16, y + 22, 0xFFA07828);
        c.fill(cx - 1, y + 14, 3, 2, 0xFFD8B048);
        if (look.lightsOn) {
            c.pset(cx, y + 12, kCream);
            c.pset(cx, y + 13, 0xFFF7D154);
            // A faint tip pixel moves one to the right while fmod(7 * clock + j, 1) is 0.5 or
            // more.
            c.pset(std::fmod(7 * look.clock + j, 1.0) >= 0.5 ? cx + 1 : cx, y + 11, 0xA0F7D154);
        } else {
            c.pset(cx, y + 13, 0xFFF7E3C4);
        }
        c.pset(cx, y + 26, 0xFFC8E8F8);
        c.pset(cx, y + 27, 0xFFE8F8FF);
        // Drops on arms with odd j hang one row lower.
        c.pset(cx, y + 29 + (j & 1), 0xC8C8E8F8);
    }
    c.pset(x, y + 31, 0xFFE8F8FF);
    c.pset(x, y + 33, 0xFFC8E8F8);
    if (look.lightsOn) cone(c, x, y + 26, 50, 14);
}

void pendantLamp(Canvas& c, int x, int y, bool lit) {
    c.vline(x, y, y + 26, kOutline);
    c.fill(x - 2, y + 26, 5, 3, kOutline);
    c.ellipse(x, y + 35, 7, 7, kOutline);
    c.ellipse(x, y + 35, 6, 6, lit ? 0xFFFFF4D0 : 0xFFBFE4F0);
    c.pset(x - 3, y + 32, kCream);
    c.pset(x - 3, y + 33, kCream);
    // Five filament pixels, the middle one a row higher.
    for (int i = -2; i <= 2; ++i) c.pset(x + i, i == 0 ? y + 34 : y + 35, lit ? 0xFFFF9A3A : 0xFF8A6A4A);
    if (lit) cone(c, x, y + 42, 38, 6);
}

void paperLamp(Canvas& c, int x, int y, bool lit) {
    c.vline(x, y, y + 14, kOutline);
    c.ellipse(x, y + 25, 11, 10, kOutline);
    c.ellipse(x, y + 25, 10, 9, lit ? 0xFFFFF2C8 : 0xFFF4F0E8);
    for (int j = -6; j <= 6; j += 3) {
        // Ribs at j = -6, -3, 0, 3, 6 take the half-width trunc(sqrt(100 - 1.1 j²)): 10 at 0, 9 at
        // ±3 and 7 at ±6. They are inset one pixel from each side.
        const int w = trunc(std::sqrt(100 - 1.1 * j * j));
        c.hline(x - w + 1, x + w - 1, y + 25 + j, lit ? 0xFFF0D898 : 0xFFD8D0C4);
    }
    c.fill(x - 2, y + 15, 5, 2, 0xFF6B6474);
    if (lit) cone(c, x, y + 35, 36, 8);
}

// Lanterns burn unless the Room darkens them; they always sway a little and
// swing wider after a bump.
void mineLamp(Canvas& c, int x, int y, const RoomLook& look) {
    const double amp = look.wobble > 0 ? 2.0 : 0.4;
    const int s = nearest(amp * std::sin(1.3 * look.clock + x));
    // The wire's row r shifts (r - y) * s / 9 pixels, bending from the hook toward the body at x +
    // s.
    for (int r = y; r <= y + 8; ++r) c.pset(x + (r - y) * s / 9, r, kOutline);
    const int cx = x + s;
    c.fill(cx - 4, y + 9, 9, 3, 0xFF4A5A4A);
    c.hline(cx - 5, cx + 5, y + 12, kOutline);
    c.hline(cx - 3, cx + 1, y + 10, 0xFF7A8A7A);
    if (look.progress >= 0.5) {
        c.ellipse(cx, y + 18, 4, 5, 0xFF8A9098);
    } else {
        c.ellipse(cx, y + 18, 4, 5, 0xFFFFF0B0);
        c.pset(cx - 1, y + 16, kCream);
        // Lit: a highlight and a faint halo of radius 9 around the glass.
        c.ellipse(cx, y + 18, 9, 9, 0x28FFE080);
    }
    for (int k : {-4, 0, 4}) c.vline(cx + k, y + 13, y + 23, 0xFF3A3A40);
    c.hline(cx - 4, cx + 4, y + 18, 0xFF3A3A40);
    c.hline(cx - 3, cx + 3, y + 24, kOutline);
}

void lanternFlame(Canvas& c, int cx, int y, double clock, int x) {
    // q steps through 0, 1, 2 nine times a second, offset by x. Odd q makes the flame one row
    // taller, and q also picks where the bright core leans.
    const int q = static_cast<int>(std::fmod(std::trunc(num::tame(9 * clock + x)), 3.0));
    const int h = q % 2;
    c.fill(cx - 1, y + 20 - h, 3, h + 5, 0xFFFF9A2C);
    c.vline(cx + (q == 2 ? 1 : 0), y + 19 - (q == 1 ? 1 : 0), y + 23, 0xFFFFD040);
    c.pset(cx, y + 23, kCream);
    c.ellipse(cx, y + 21, 9, 9, 0x22FFD070);
    // Two pale pixels circle the flame at different speeds, up to 10 and 13 pixels across and 6 up
    // or down.
    const double a = 2.3 * clock, b = 3.2 * clock + 2.6;
    c.pset(cx + nearest(10 * std::cos(a)), y + 21 + nearest(6 * std::sin(1.3 * a)), 0xFFE8E0D0);
    c.pset(cx + nearest(13 * std::cos(b)), y + 21 + nearest(6 * std::sin(1.3 * b)), 0xFFE8E0D0);
}

void barnLantern(Canvas& c, int x, int y, const RoomLook& look) {
    const double amp = look.wobble > 0 ? 2.0 : 0.6;
    const int s = nearest(amp * std::sin(1.1 * look.clock + x));
    // The wire alternates outline and grey pixels by row parity and bends toward s over ten rows.
    for (int r = y; r <= y + 9; ++r) c.pset(x + (r - y) * s / 10, r, r % 2 == 0 ? kOutline : 0xFF6B6474);
    const int cx = x + s;
    c.fill(cx - 1, y + 10, 3, 2, kOutline);
    for (int i = 0; i <= 2; ++i) c.hline(cx - 2 - i, cx + 2 + i, y + 12 + i, 0xFF5A6474);
    c.hline(cx - 5, cx + 5, y + 15, kOutline);
    c.hline(cx - 3, cx + 1, y + 13, 0xFF8A96A8);
    c.fill(cx - 5, y + 16, 11, 11, kOutline);
    const bool dark = look.progress >= 0.5;
    c.fill(cx - 4, y + 16, 9, 10, dark ? 0xFF6A7484 : 0xFFFFE9A8);
    c.vline(cx - 4, y + 16, y + 25, dark ? 0xFF8A96A8 : 0xFFFFF6D8);
    // A partly transparent bar down the centre of the glass.
    c.vline(cx, y + 16, y + 25, 0x462B1D33);
    if (!dark) lanternFlame(c, cx, y, look.clock, x);
    c.fill(cx - 5, y + 26, 11, 2, kOutline);
    c.hline(cx - 4, cx + 4, y + 26, 0xFF5A6474);
    c.pset(cx, y + 28, kOutline);
}

}  // namespace

void drawLamps(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    if (id == "lamp") return ceilingLamp(c, x, y, look.lightsOn);
    if (id == "floorlamp") return floorLamp(c, x, y, look.lightsOn);
    // Only the arc lamp uses flip.
    if (id == "arclamp") return arcLamp(c, x, y, flip, look.lightsOn);
    if (id == "chandelier") return chandelier(c, x, y, look);
    if (id == "pendantlamp") return pendantLamp(c, x, y, look.lightsOn);
    if (id == "paperlamp") return paperLamp(c, x, y, look.lightsOn);
    if (id == "mine_lamp") return mineLamp(c, x, y, look);
    if (id == "barn_lantern") return barnLantern(c, x, y, look);
}

}  // namespace gfx
