// The basic furniture of the first rooms: the wardrobe whose doors swing
// open, the bookshelf, the armchair and the table with a cup.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;

constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kDoor = 0xFFC98A5A, kDoorShade = 0xFF9A5D3A;

constexpr uint32_t kGarments[] = {0xFFF4A6B8, 0xFF5AA0E0, 0xFFF7D154, 0xFF6CBF5A};
constexpr uint32_t kBooks[] = {0xFFD8433C, 0xFF5AA0E0, 0xFF6CBF5A, 0xFFF7D154, 0xFF9A6AD0, 0xFFF08A3C};

void garments(Canvas& c, int x, int y, const RoomLook& look) {
    const double w = look.wobble;
    for (int i = 0; i < 4; ++i) {
        // Each garment sways gently with the clock, plus a bump swing of up to 2 * wobble that
        // fades as wobble falls; adding i puts neighbours out of step.
        const int sway = nearest(0.6 * std::sin(3 * look.clock + i) + 2 * w * std::sin(15 * w + i));
        // Hangers sit 7 columns apart from x-11; odd garments hang 6 rows longer.
        const int gx = x - 11 + 7 * i + sway, longer = 6 * (i % 2);
        c.pset(gx + 2, y - 54, kOutline);
        c.fill(gx, y - 52, 5, 2, kGarments[i]);
        c.fill(gx + 1, y - 50, 3, 12 + longer, kGarments[i]);
        c.vline(gx, y - 52, y - 39 + longer, kOutline);
    }
}

// The doors narrow and swing outward as progress goes from 0.02 to 1.
void openWardrobe(Canvas& c, int x, int y, const RoomLook& look) {
    const double v = std::min(look.progress, 1.0);
    // The dark interior, rail, garments and floor go down before the doors so the doors cover
    // their edges.
    c.fill(x - 15, y - 58, 30, 54, 0xFF5A3A2A);
    c.hline(x - 14, x + 13, y - 53, 0xFFA8A2B0);
    garments(c, x, y, look);
    c.fill(x - 14, y - 12, 28, 8, 0xFF4A2E20);
    // At v = 0.02 a door is about 17 columns wide, half the closed front; at v = 1 it is 4, never
    // below 3. sh slides the doors outward by up to 5 columns.
    const int dw = std::max(3, nearest(4 * v + 17 * (1 - v)));
    const int sh = nearest(5 * v);
    box(c, x - 17 - sh, y - 60, dw, 60, kDoor, kDoorShade);
    box(c, x + 17 + sh - dw, y - 60, dw, 60, kDoor, kDoorShade);
}

void wardrobe(Canvas& c, int x, int y, const RoomLook& look) {
    box(c, x - 17, y - 60, 34, 60, kDoor, kDoorShade);
    // Below 0.02 progress the shut front keeps its seam and two handles; from 0.02 the open
    // interior is drawn over it.
    if (look.progress >= 0.02) {
        openWardrobe(c, x, y, look);
    } else {
        c.vline(x, y - 58, y - 4, kOutline);
        c.fill(x - 3, y - 34, 2, 4, 0xFFF7D154);
        c.fill(x + 2, y - 34, 2, 4, 0xFFF7D154);
    }
    // The top and feet come last so they stay over both open and shut doors.
    c.fill(x - 17, y - 63, 34, 3, 0xFF63392A);
    c.fill(x - 15, y - 1, 4, 2, kOutline);
    c.fill(x + 11, y - 1, 4, 2, kOutline);
}

// The third book of the middle shelf hops once during a bump.
void bookshelf(Canvas& c, int x, int y, const RoomLook& look) {
    box(c, x - 16, y - 50, 32, 50, 0xFF9A5D3A, 0xFF63392A);
    for (int s = 0; s < 3; ++s) {
        const int sy = y - 33 + 15 * s;
        c.hline(x - 14, x + 13, sy, 0xFF63392A);
        for (int b = 0; b < 6; ++b) {
            // Book heights cycle through 9..12 by (3b + s) % 4 and colours through the six-entry
            // list, so neighbouring shelves differ.
            const int h = (3 * b + s) % 4 + 9;
            // The lift is 5 sin(pi * wobble): 0 at wobble 0 and 1, and 5 rows at 0.5.
            const int lift = s == 1 && b == 2 ? nearest(5 * std::sin(3.14159 * look.wobble)) : 0;
            c.fill(x - 13 + 4 * b, sy - h - lift, 3, h, kBooks[(2 * s + b) % 6]);
        }
    }
}

void armchair(Canvas& c, int x, int y) {
    // True inside a 35 by 24 block from (x-17, y-28); its top 8 rows keep only columns 4..30 for
    // the back, the lower rows span the full width for arms and seat.
    auto mask = [&](int px, int py) {
        const int a = py - (y - 28), d = px - (x - 17);
        if (a < 0 || a > 23 || d < 0 || d > 34) return false;
        return a >= 8 || (d >= 4 && d <= 30);
    };
    // Rows 0..11 take the back's red, rows 12..15 the darker seat shadow, the lower rows the
    // lighter front.
    auto colour = [&](int, int py) -> uint32_t {
        const int a = py - (y - 28);
        if (a <= 11) return 0xFFD8433C;
        return a <= 15 ? 0xFF9B2A35 : 0xFFE8665C;
    };
    shape(c, x - 17, y - 28, x + 17, y - 2, mask, colour);
    c.fill(x - 14, y - 2, 3, 2, kOutline);
    c.fill(x + 11, y - 2, 3, 2, kOutline);
}

// The cup rattles on the table top while it is bumped.
void table(Canvas& c, int x, int y, bool flip, const RoomLook& look) {
    c.fill(x - 18, y - 22, 36, 4, kOutline);
    c.fill(x - 17, y - 21, 34, 2, 0xFFD9A066);
    c.fill(x - 15, y - 18, 3, 18, kOutline);
    c.fill(x + 12, y - 18, 3, 18, kOutline);
    c.fill(x - 14, y - 18, 1, 17, 0xFF9A5D3A);
    c.fill(x + 13, y - 18, 1, 17, 0xFF9A5D3A);
    // The shake is 1.5 sin(20w) * w rounded: 0 with no bump, and it dies away as wobble falls.
    const int s = nearest(1.5 * std::sin(20 * look.wobble) * look.wobble);
    // The cup sits right of centre, or left of it when flipped.
    const int cup = flip ? x - 3 : x + 3;
    c.fill(cup + s, y - 27, 6, 5, kOutline);
    c.fill(cup + 1 + s, y - 26, 4, 3, kCream);
}

}  // namespace

void drawFurniture(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    if (id == "wardrobe") return wardrobe(c, x, y, look);
    if (id == "bookshelf") return bookshelf(c, x, y, look);
    if (id == "armchair") return armchair(c, x, y);
    if (id == "table") return table(c, x, y, flip, look);
}

}  // namespace gfx
