// The pieces that join the levels: the lift with its display, doors and call
// button, and the stairways down through the floor and up to the ceiling.
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

constexpr uint32_t kGold = 0xFFF7D154;

double val(double v) { return v == v ? num::tame(v) : 0.0; }

void liftArrow(Canvas& c, int x, int y, int dir) {
    // Three rows of widths 1, 3 and 5 centred at x - 6: for dir > 0 the narrow row is at y - 54
    // and the rows widen downward, so the arrow points up; otherwise the narrow row is at y - 52
    // and the rows widen upward.
    for (int i = 0; i <= 2; ++i) c.hline(x - 6 - i, x - 6 + i, dir > 0 ? y - 54 + i : y - 52 - i, 0xFF7CE070);
}

void elevator(Canvas& c, int x, int y, const RoomLook& look) {
    // Only NaN fails v == v, so val turns NaN into 0 and clamps anything else to ±20000 through
    // tame, which keeps the blink tests finite.
    const double clock = val(look.clock);
    c.fill(x - 17, y - 60, 34, 60, kOutline);
    c.fill(x - 16, y - 59, 32, 59, 0xFF9AA6B2);
    c.vline(x - 16, y - 59, y - 1, 0xFFC9D2DA);
    c.hline(x - 16, x + 15, y - 59, 0xFFC9D2DA);
    c.vline(x + 15, y - 59, y - 1, 0xFF6C7884);
    c.fill(x - 9, y - 57, 18, 9, kOutline);
    c.fill(x - 8, y - 56, 16, 7, 0xFF1C1A24);
    drawLiftNumber(c, x + 1, y - 55, look.liftLevel, 0xFFFFB43C, 1);
    // The arrow shows only while the lift moves and is on for 0.35 of each 0.5 cycle: clock 1.2
    // leaves 0.2 (on), clock 1.4 leaves 0.4 (off).
    if (look.liftDir != 0 && num::fmodSafe(clock, 0.5) < 0.35) liftArrow(c, x, y, look.liftDir);
    c.fill(x - 13, y - 46, 26, 46, kOutline);
    c.fill(x - 12, y - 45, 24, 44, 0xFFE2C18E);
    for (int k : {-8, 0, 8}) c.vline(x + k, y - 41, y - 6, 0xFFC9A374);
    c.fill(x - 10, y - 44, 20, 2, 0xFFFFF6C8);
    c.fill(x - 12, y - 42, 24, 3, 0x5AFFF6C8);
    c.hline(x - 12, x + 11, y - 20, 0xFF7C8894);
    c.hline(x - 12, x + 11, y - 19, 0xFFD8E0E8);
    c.fill(x - 12, y - 4, 24, 4, 0xFF6A584A);
    // While the pet rides, the Room draws the doors over it.
    if (!look.liftRiding) drawLiftDoors(c, x, y, look.liftOpen);
    c.hline(x - 13, x + 12, y, 0xFF5E6872);
    c.fill(x + 17, y - 34, 6, 11, kOutline);
    c.fill(x + 18, y - 33, 4, 9, 0xFFB4BEC8);
    // The button blinks only while a call is pending, lit for 0.4 of each 0.6 cycle; at other
    // times it keeps the dark colour.
    const bool lit = look.liftCalled && num::fmodSafe(clock, 0.6) < 0.4;
    c.fill(x + 19, y - 30, 2, 3, lit ? 0xFFFFD23C : 0xFF5A6470);
    c.pset(x + 19, y - 30, lit ? 0xFFFFF2A8 : 0xFF8894A0);
}

void stairsDown(Canvas& c, int x, int y, double clock) {
    c.fill(x - 17, y - 9, 34, 9, kOutline);
    for (int i = 0; i < 4; ++i) {
        // The steps shrink by 4 px going down (30, 26, 22 then 18 wide, two rows each, alternating
        // shades), so the flight narrows into the floor.
        const int w = 30 - 4 * i;
        c.fill(x - w / 2, y - 8 + 2 * i, w, 2, i % 2 == 0 ? 0xFF8A6A48 : 0xFF6A4A34);
    }
    c.hline(x - 17, x + 16, y - 9, 0xFF63392A);
    c.fill(x + 14, y - 26, 3, 18, kOutline);
    c.vline(x + 15, y - 25, y - 10, 0xFF9A5D3A);
    c.fill(x + 13, y - 28, 5, 3, kOutline);
    for (int k = 0; k <= 13; ++k) {
        c.pset(x + 13 - k, y - 25 + k, 0xFF63392A);
        c.pset(x + 13 - k, y - 24 + k, 0xFF9A5D3A);
    }
    // The marker bobs by 1.5·sin(3·clock) truncated toward zero, so its offset is only -1, 0 or 1.
    const int top = y - 26 + num::trunc(1.5 * std::sin(3 * clock));
    c.fill(x - 2, top - 8, 4, 6, kOutline);
    c.fill(x - 1, top - 7, 2, 5, kGold);
    c.hline(x - 5, x + 4, top - 2, kOutline);
    c.hline(x - 4, x + 3, top - 1, kGold);
    c.hline(x - 2, x + 1, top, kGold);
    c.hline(x - 1, x, top + 1, kGold);
}

void stairsUp(Canvas& c, int x, int y) {
    for (int i = 0; i <= 6; ++i) {
        // Each of the seven steps keeps its right edge at x + 18 while its left edge moves 4 px
        // right and its top 6 px up, so the flight climbs to the right up to y - 42.
        const int left = x - 16 + 4 * i, w = 34 - 4 * i, top = y - 6 - 6 * i;
        c.fill(left, top, w, 6, kOutline);
        c.fill(left + 1, top + 1, w - 2, 4, 0xFFB89870);
    }
    c.fill(x + 6, y - 44, 12, 4, 0xB4F7D154);
    c.fill(x - 1, y - 26, 3, 8, kGold);
    c.hline(x - 4, x + 4, y - 26, kGold);
    c.hline(x - 2, x + 2, y - 28, kGold);
}

}  // namespace

// An unknown id draws nothing, and the bool parameter is ignored.
void drawLift(Canvas& c, std::string_view id, int x, int y, bool, const RoomLook& look) {
    if (id == "elevator") elevator(c, x, y, look);
    else if (id == "stairs") stairsDown(c, x, y, val(look.clock));
    else if (id == "stairs_up") stairsUp(c, x, y);
}

}  // namespace gfx
