// The plank floor, painted across what the canvas shows.
#include "app/room/room_floor.h"

#include "gfx/canvas.h"

namespace app {

void floorBoards(gfx::Canvas& c, uint32_t base, uint32_t seam, uint32_t light, uint32_t grain) {
    // The visible range: leftmost x and one past the rightmost.
    const int left = -(c.ox + c.sideL);
    const int right = c.w + c.sideR - c.ox;
    const auto across = [&](int y, uint32_t colour) { c.hline(left, right - 1, y, colour); };
    const auto mod = [](int a, int p) { return ((a % p) + p) % p; };
    // Calls f(x) for every x = a (mod p) across the visible range.
    const auto motif = [&](int a, int p, auto f) {
        for (int x = a - ((a - left + p) / p) * p; x < right; x += p) f(x);
    };
    c.fill(left, 118, right - left, 35, base);
    for (int y = 123; y <= 151; y += 7) across(y, seam);
    for (int y = 124; y <= 152; y += 7) across(y, light);
    for (int y = 120; y <= 148; y += 7)
        motif(mod(37 * y, 47), 47, [&](int x) { c.hline(x, x + mod(x + y, 6) + 5, y, grain); });
    for (int y = 118; y <= 146; y += 7)
        motif(10 + 30 * ((y / 7) % 2), 60, [&](int x) { c.vline(x, y, y + 6, seam); });
    across(118, 0xff63392a);
}

}  // namespace app
