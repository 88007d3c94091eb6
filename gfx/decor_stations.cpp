// The working household: the computer desk, the workbench, the loom, the
// bare tree spot, the feeding trough and the rat trap.
#include <algorithm>
#include <cmath>
#include <utility>

#include "gfx/animals.h"
#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kSteel = 0xFF6B6474;

// The loom's cloth, one colour per woven band.
constexpr uint32_t kRows[] = {0xFFF4A6B8, 0xFFF7E3C4, 0xFF5AA0E0, 0xFFF7E3C4};

// ---- tree spot ----

void stump(Canvas& c, int x, int y) {
    c.fill(x - 5, y - 6, 10, 6, kOutline);
    c.fill(x - 4, y - 5, 8, 5, 0xFF6E4A2C);
    c.ellipse(x, y - 6, 4, 1, 0xFFE8C890);
    c.pset(x, y - 6, 0xFFB08A5A);
}

void woodHeap(Canvas& c, int x, int y) {
    // The four full-width rows form the base of the heap. Rows j = 4..7 then narrow with half
    // width r = 4, 3, 2, 1 into a peak, and the pale fill is skipped on the single-pixel top row.
    for (int j = 0; j < 4; ++j) {
        c.hline(x - 5, x + 4, y - 1 - j, kOutline);
        c.hline(x - 4, x + 3, y - 1 - j, 0xFF6E4A2C);
    }
    for (int j = 4; j < 8; ++j) {
        const int r = 8 - j;
        c.hline(x - r, x + r - 1, y - 1 - j, kOutline);
        if (r > 1) c.hline(x - r + 1, x + r - 2, y - 1 - j, 0xFFE8C890);
    }
    c.pset(x - 1, y - 7, 0xFFB08A5A);
    // d & 1 is 1 for the odd offsets -9 and 7 and 0 for -6 and 10. The chips therefore alternate
    // between rows y - 1 and y - 2.
    for (int d : {-9, -6, 7, 10}) c.fill(x + d, y - 2 + (d & 1), 2, 1, 0xFFE8C890);
}

void treeSpot(Canvas& c, int x, int y, const RoomLook& look) {
    c.ellipse(x, y - 1, 11, 3, 0xFF5A3E24);
    c.ellipse(x, y - 1, 10, 2, 0xFF7A5634);
    // State 1 draws a stump and state 2 a wood heap. Any other state, including 0, draws a small
    // post with a yellow tag over the dirt patch.
    if (look.state == 1) return stump(c, x, y);
    if (look.state == 2) return woodHeap(c, x, y);
    c.vline(x + 7, y - 8, y - 1, 0xFF63392A);
    c.fill(x + 6, y - 9, 3, 2, 0xFFF7D154);
}

// ---- trough ----

// Feed rows 0..7 for the portions inside; an unknown capacity counts as 24.
int troughRows(int portions, int capacity) {
    // Negative portions give no rows. Capacity zero or below is replaced by 24 before dividing, so
    // the division never hits zero.
    if (portions < 0) return 0;
    const long long cap = capacity > 0 ? capacity : 24;
    // The long long keeps 7 * portions from overflowing for large counts. Portions above capacity
    // are clamped, so the result is 0..7. For example, 12 portions of 24 give 84 / 24 = 3 rows.
    return static_cast<int>(7 * std::min<long long>(portions, cap) / cap);
}

void troughFeed(Canvas& c, int x, int y, int n, bool hay) {
    for (int i = 0; i < n; ++i) {
        // The rows alternate between two shades, one pair for hay and another pair for everything
        // else.
        const uint32_t colour = hay ? (i % 2 == 0 ? 0xFFA8A848 : 0xFFC8C060) : (i % 2 == 0 ? 0xFFC89838 : 0xFFE0B850);
        c.hline(x - 12, x + 11, y - 4 - i, colour);
    }
    if (!hay) return;
    // Hay gets six tufts, at every 4 px from x - 10 to x + 10, on the row just above the top feed
    // row.
    for (int d = -10; d <= 10; d += 4) c.pset(x + d, y - 4 - n, 0xFFD8D070);
}

void trough(Canvas& c, int x, int y, const RoomLook& look) {
    c.fill(x - 14, y - 12, 28, 10, kOutline);
    c.fill(x - 13, y - 11, 26, 8, 0xFFA0703C);
    c.hline(x - 13, x + 12, y - 8, 0xFF7A5028);
    c.fill(x - 12, y - 2, 3, 2, kOutline);
    c.fill(x + 10, y - 2, 3, 2, kOutline);
    const int n = troughRows(look.state, look.capacity);
    // Up to 10 yellow dots are drawn along row y - 10, 2 px apart. A negative level draws none.
    // When n reaches 7, the top feed row lands on y - 10 and covers these dots.
    for (int i = 0; i < std::min(look.level, 10); ++i) c.pset(x - 11 + 2 * i, y - 10, 0xFFF7D154);
    if (n > 0) troughFeed(c, x, y, n, look.text == "hay");
    // The side walls are repainted after the feed so they sit over the ends of the trough's
    // contents.
    c.fill(x - 14, y - 12, 2, 10, kOutline);
    c.fill(x + 12, y - 12, 2, 10, kOutline);
}

// ---- rat trap ----


// The caught rat turns round every few seconds and wriggles against the bars.
void caughtRat(Canvas& c, int x, int y, double clock) {
    // f runs from 0 to 4 at 0.6 per clock unit, so the rat faces each way for about 3.3 units. The
    // 0.013 * x term shifts the timing between traps at different x.
    const double f = std::fmod(0.6 * clock + 0.013 * x, 4.0);
    const int dir = f < 2.0 ? 1 : -1;
    // The rat is shifted 2 px against its facing, on top of the ±3 px wiggle.
    const int d = 2 * dir;
    const int wiggle = nearest(3 * std::sin(1.3 * clock + x));
    // During the last 0.7 of every 1.6 units, t is 0. drawRat then stops the foot shuffle, so the
    // rat pauses.
    const double legs = std::fmod(clock, 1.6) < 0.9 ? clock : 0.0;
    drawRat(c, x + wiggle - d, y - 4, dir, legs);
}

void ratTrap(Canvas& c, int x, int y, const RoomLook& look) {
    const bool caught = look.state == 1;
    c.fill(x - 15, y - 2, 30, 2, kOutline);
    c.fill(x - 14, y - 2, 28, 1, 0xFFA0703C);
    c.fill(x - 14, y - 15, 28, 1, kSteel);
    // The rat is drawn before the bars so the bars cover it.
    if (caught) caughtRat(c, x, y, look.clock);
    for (int b = -14; b <= 13; b += 3) c.vline(x + b, y - 15, y - 3, caught ? 0xD2A8A2B0 : 0xFFA8A2B0);
    c.vline(x + 14, y - 15, y - 3, kSteel);
    // A caught trap is closed with a steel post on the left. An open trap shows yellow bait and a
    // door line angled out from the top-left corner.
    if (caught) {
        c.vline(x - 14, y - 15, y - 3, kSteel);
        return;
    }
    c.fill(x - 4, y - 4, 3, 2, 0xFFF7D154);
    c.line(x - 14, y - 15, x - 20, y - 9, kSteel);
}

// ---- workbench and loom ----

void workbench(Canvas& c, int x, int y) {
    box(c, x - 23, y - 22, 46, 6, 0xFFC8925A, 0xFFA0703C);
    for (int d : {-20, 15}) {
        c.fill(x + d, y - 16, 5, 16, kOutline);
        c.fill(x + d + 1, y - 16, 3, 15, 0xFFA0703C);
    }
    c.fill(x - 16, y - 8, 32, 3, kOutline);
    c.fill(x - 15, y - 7, 30, 1, 0xFFA0703C);
    c.fill(x + 20, y - 21, 5, 8, kOutline);
    c.fill(x + 21, y - 20, 3, 6, 0xFFA8A2B0);
    c.hline(x + 24, x + 27, y - 18, kSteel);
    c.fill(x - 18, y - 26, 22, 4, kOutline);
    c.fill(x - 17, y - 25, 20, 2, 0xFFE8C890);
    c.fill(x + 6, y - 28, 10, 5, kOutline);
    c.fill(x + 7, y - 27, 8, 3, 0xFFD7D2DC);
    c.fill(x + 15, y - 28, 4, 4, 0xFF9A5D3A);
}

void loom(Canvas& c, int x, int y, const RoomLook& look) {
    for (int d : {-20, 17}) {
        c.fill(x + d, y - 46, 4, 46, kOutline);
        c.fill(x + d + 1, y - 45, 2, 45, 0xFFB07A48);
    }
    c.fill(x - 21, y - 47, 43, 4, kOutline);
    c.fill(x - 20, y - 46, 41, 2, 0xFFB07A48);
    c.fill(x - 18, y - 14, 37, 4, kOutline);
    c.fill(x - 17, y - 13, 35, 2, 0xFF7A4E2C);
    // These are 11 warp threads, one every 3 px from x - 15 to x + 15.
    for (int b = -15; b <= 15; b += 3) c.vline(x + b, y - 43, y - 22, kCream);
    for (int k = 0; k < 4; ++k) c.fill(x - 16, y - 22 + 2 * k, 33, 2, kRows[k]);
    c.fill(x - 18, y - 32, 37, 2, kOutline);
    c.fill(x - 17, y - 31, 35, 1, 0xFF7A4E2C);
    // A bump sends the shuttle across the warp; at rest it waits at the left.
    const double w = look.wobble;
    // For w > 0 the offset is 0..24, so the shuttle spans x - 12..x + 12. For example, w = 0.1
    // gives 24 * (0.5 + 0.5 * sin 0.9) ≈ 21.4, so sx = x + 9. A NaN w fails w > 0 and leaves it at
    // rest.
    const int sx = x - 12 + (w > 0 ? nearest(24 * (0.5 + 0.5 * std::sin(9 * w))) : 0);
    c.fill(sx - 3, y - 27, 7, 3, kOutline);
    c.fill(sx - 2, y - 26, 5, 1, 0xFFC99A2E);
    c.fill(x - 21, y - 2, 6, 2, kOutline);
    c.fill(x + 16, y - 2, 6, 2, kOutline);
}

// ---- computer desk ----

void desk(Canvas& c, int x, int y) {
    box(c, x - 25, y - 22, 50, 5, 0xFFC8925A, 0xFFA0703C);
    c.hline(x - 24, x + 22, y - 21, 0xFFE0B07A);
    box(c, x - 23, y - 17, 15, 17, 0xFFC8925A, 0xFFA0703C);
    c.hline(x - 22, x - 10, y - 9, kOutline);
    for (int i = 0; i < 2; ++i) {
        c.fill(x - 17, y - 14 + 8 * i, 4, 1, kOutline);
        c.pset(x - 16, y - 15 + 8 * i, 0xFFE0B07A);
    }
    c.fill(x + 18, y - 17, 5, 17, kOutline);
    c.fill(x + 19, y - 17, 3, 16, 0xFFA0703C);
    // This band runs under the desktop from x - 7 to x + 17, between the drawer pedestal and the
    // right leg.
    c.fill(x - 7, y - 17, 25, 2, 0x462B1D33);
}

void monitor(Canvas& c, int x, int y, double wobble) {
    c.fill(x - 6, y - 24, 12, 2, kOutline);
    c.fill(x - 5, y - 24, 10, 1, kSteel);
    c.fill(x - 1, y - 28, 3, 4, kSteel);
    c.fill(x - 15, y - 46, 30, 19, kOutline);
    c.fill(x - 14, y - 45, 28, 17, 0xFF3A3F4A);
    // The screen switches to its brighter fill while wobble exceeds 0.5.
    c.fill(x - 13, y - 44, 26, 14, wobble > 0.5 ? 0xFFFFFFFF : 0xFFF4EEF8);
    c.fill(x - 13, y - 44, 26, 3, 0xFF9A6AD0);
    c.pset(x - 12, y - 43, 0xFFF7D154);
    c.pset(x - 11, y - 43, 0xFFF7D154);
    for (int dx : {11, 9, 7}) c.pset(x + dx, y - 43, kCream);
}

// The auction listing: the highlight steps through the four cards.
void listing(Canvas& c, int x, int y, double clock) {
    // trunc then fmod by 4 picks the lit card. For example, clock = 2 and x = 100 give beat 102.6
    // and lit = 2, the lower-left card. If beat is -1 or lower, fmod keeps the sign, lit falls in
    // -3..-1, and no card lights.
    const double beat = num::tame(1.3 * clock + x);
    const int lit = static_cast<int>(std::fmod(std::trunc(beat), 4.0));
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 2; ++col) {
            const int cx = x - 7 + 13 * col, ry = y - 38 + 5 * r;
            // The cards are numbered 2r + col in a 2x2 grid, 13 px apart across and 5 px apart
            // down.
            const bool on = 2 * r + col == lit;
            c.fill(cx - 5, ry - 2, 11, 4, on ? 0xFFF7D154 : kCream);
            c.fill(cx - 4, ry - 1, 3, 2, (r + col) % 2 ? 0xFFF4A6B8 : 0xFF6CBF5A);
            c.hline(cx, cx + 4, ry - 1, kSteel);
            c.hline(cx, cx + 2, ry, on ? 0xFF9B2A35 : 0xFF3E8A48);
        }
    }
}

void pointer(Canvas& c, int x, int y, double clock) {
    // One sweep takes 1 / 0.21 ≈ 4.8 clock units. The x term offsets desks from each other.
    const double f = std::fmod(0.21 * clock + 0.01 * x, 1.0);
    // x follows one sine period per sweep across x - 10..x + 8, while y follows two cosine periods
    // across y - 39..y - 33. The pointer therefore traces a loop that crosses itself.
    const int px = x - 10 + nearest(18 * (0.5 + 0.5 * std::sin(6.283 * f)));
    const int py = y - 39 + nearest(6 * (0.5 + 0.5 * std::cos(12.566 * f)));
    c.pset(px, py, kOutline);
    c.pset(px, py + 1, kOutline);
    c.pset(px + 1, py + 1, kOutline);
}

void deskExtras(Canvas& c, int x, int y, const RoomLook& look) {
    const double t = look.clock;
    // The status pixel is bright for 1.6 of every 2 clock units and dark for the remaining 0.4.
    c.pset(x + 12, y - 29, std::fmod(t, 2.0) < 1.6 ? 0xFF6CBF5A : 0xFF3E8A48);
    // The yellow notice above the monitor appears only when care is 1, and then only for 0.6 of
    // every 0.9 units.
    if (look.care == 1 && std::fmod(t, 0.9) < 0.6) {
        c.fill(x + 10, y - 52, 7, 9, kOutline);
        c.fill(x + 11, y - 51, 5, 7, 0xFFF7D154);
        c.fill(x + 13, y - 50, 1, 3, kOutline);
        c.pset(x + 13, y - 46, kOutline);
    }
    c.fill(x - 13, y - 25, 19, 3, kOutline);
    c.fill(x - 12, y - 24, 17, 1, 0xFFD7D2DC);
    // Eight key pixels sit 2 px apart on the light keyboard strip.
    for (int k = 0; k < 8; ++k) c.pset(x - 11 + 2 * k, y - 24, 0xFFA8A2B0);
    c.line(x + 10, y - 24, x + 13, y - 27, kSteel);
    c.fill(x + 8, y - 25, 4, 3, kOutline);
    c.fill(x + 9, y - 24, 2, 1, kCream);
    c.fill(x + 16, y - 28, 5, 6, kOutline);
    c.fill(x + 17, y - 27, 3, 4, 0xFFF4A6B8);
    c.pset(x + 21, y - 26, kOutline);
    c.pset(x + 21, y - 25, kOutline);
    // The rising pixel climbs 0, 1, then 2 px within each clock unit. It shows for 2 of every 3
    // units.
    if (std::fmod(t, 3.0) < 2.0) c.pset(x + 18, y - 30 - nearest(2 * std::fmod(t, 1.0)), 0xA0FFF7E8);
}

void computerDesk(Canvas& c, int x, int y, const RoomLook& look) {
    // The order matters: the listing and pointer must land on the screen the monitor has just
    // filled, and the extras overlap the monitor base.
    desk(c, x, y);
    monitor(c, x, y, look.wobble);
    listing(c, x, y, look.clock);
    pointer(c, x, y, look.clock);
    deskExtras(c, x, y, look);
}

}  // namespace

// The facing flag is ignored here. An unknown id draws nothing.
void drawStations(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    if (id == "tree_spot") return treeSpot(c, x, y, look);
    if (id == "trough") return trough(c, x, y, look);
    if (id == "rat_trap") return ratTrap(c, x, y, look);
    if (id == "computer_desk") return computerDesk(c, x, y, look);
    if (id == "workbench") return workbench(c, x, y);
    if (id == "loom") return loom(c, x, y, look);
}

}  // namespace gfx
