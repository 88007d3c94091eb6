// Beds and baskets: the sleeping pieces, the sleepers' places on them, and
// the parts drawn again over a sleeper (the blanket, the box bed's front).
#include <string_view>

#include "gfx/beds.h"
#include "gfx/decor.h"
#include "gfx/decor_families.h"

namespace gfx {

namespace {

// All bed parts are drawn at offsets from the anchor: x is the centre and y the floor line.
constexpr uint32_t kWood = 0xFF9A5D3A, kWoodLight = 0xFFC98A5A, kSheet = 0xFFFFF7E8;

// Any id other than "bed_double" gets the single bed's sizes.
bool isDouble(std::string_view id) { return id == "bed_double"; }

// A block w wide whose left edge is dx when the headboard is on the left,
// mirrored about the centre otherwise.
int side(int dx, int w, bool flip) { return flip ? -dx - w + 1 : dx; }

// The fill starts at the anchor plus (dx, dy), so negative dy reaches upward from the floor line.
void block(Canvas& c, int x, int y, int dx, int dy, int w, int h, uint32_t colour) {
    c.fill(x + dx, y + dy, w, h, colour);
}

void outlinedEllipse(Canvas& c, int cx, int cy, int a, int b, uint32_t colour) {
    c.ellipse(cx, cy, a + 1, b + 1, kOutline);
    c.ellipse(cx, cy, a, b, colour);
}

// The headboard is 5 wide and 26 tall at x - 24, or at x - 33 on the double bed. When flipped,
// side gives -(-24) - 5 + 1 = 20, so x + 20..x + 24 mirrors x - 24..x - 20.
void headboard(Canvas& c, int x, int y, bool dbl, bool flip) {
    const int ox = dbl ? -33 : -24;
    const int at = side(ox, 5, flip);
    block(c, x, y, at, -26, 5, 26, kOutline);
    block(c, x, y, at + 1, -25, 3, 25, kWood);
    c.vline(x + at + 1, y - 25, y - 2, kWoodLight);
}

// The footboard is lower, 15 rows. Unflipped it spans x + 21..x + 24 on the single bed; flipped,
// side(21, 4) = -24 gives x - 24..x - 21.
void footboard(Canvas& c, int x, int y, bool dbl, bool flip) {
    const int at = side(dbl ? 30 : 21, 4, flip);
    block(c, x, y, at, -15, 4, 15, kOutline);
    block(c, x, y, at + 1, -14, 2, 14, kWood);
}

// Each layer is drawn as an outline block with a block one pixel smaller inside it, leaving a 1 px
// border. The sheet's top row, y - 11 single and y - 12 double, is the row bedMattress returns.
void frameAndMattress(Canvas& c, int x, int y, bool dbl) {
    if (dbl) {
        block(c, x, y, -31, -10, 62, 6, kOutline);
        block(c, x, y, -30, -9, 60, 4, kWood);
        block(c, x, y, -30, -13, 60, 4, kOutline);
        block(c, x, y, -29, -12, 58, 2, kSheet);
    } else {
        block(c, x, y, -22, -9, 44, 6, kOutline);
        block(c, x, y, -21, -8, 42, 4, kWood);
        block(c, x, y, -21, -12, 42, 4, kOutline);
        block(c, x, y, -20, -11, 40, 2, kSheet);
    }
}

// The pillows lie at the headboard end, which is the left side unless flipped. The double bed has
// two, 14 px apart.
void pillows(Canvas& c, int x, int y, bool dbl, bool flip) {
    const int s = flip ? -1 : 1;
    if (!dbl) return outlinedEllipse(c, x - 15 * s, y - 14, 5, 2, kSheet);
    outlinedEllipse(c, x - 24 * s, y - 15, 5, 2, kSheet);
    outlinedEllipse(c, x - 10 * s, y - 15, 5, 2, kSheet);
}

// The quilt folded at the foot end.
void quilt(Canvas& c, int x, int y, bool dbl, bool flip) {
    if (dbl) {
        const int at = flip ? -16 : -20;
        block(c, x, y, at, -14, 40, 4, kOutline);
        block(c, x, y, at + 1, -13, 38, 2, 0xFFF4A6B8);
    } else {
        const int at = flip ? -10 : -14;
        block(c, x, y, at, -13, 28, 4, kOutline);
        block(c, x, y, at + 1, -12, 26, 2, 0xFF5AA0E0);
    }
}

void feet(Canvas& c, int x, int y, bool dbl) {
    block(c, x, y, dbl ? -31 : -22, -2, 3, 2, kOutline);
    block(c, x, y, dbl ? 28 : 19, -2, 3, 2, kOutline);
}

// ---- baskets ----

struct Cushion {
    uint32_t main, light;
};

// Each row holds a main and a light colour in 24-bit RGB without alpha; cushionOf adds the opaque
// 0xFF byte.
constexpr uint32_t kCushion[6][2] = {
    {0x9A70D0, 0xB590E0}, {0x5A8AD0, 0x8AB4F0}, {0xE07A9A, 0xF4A8C0},
    {0x6AB070, 0x98D8A0}, {0xE89850, 0xF8C080}, {0x9A9AA8, 0xC8C8D4},
};

// With shapeOf, a style s ≥ 1 takes colour row (s - 1) % 6 and shape ((s - 1) / 6) % 4. Style 8 is
// colour row 1 on a wicker basket, and style 19 is row 0 on a box bed; from style 25 the cycle
// starts over. A style of 0 or below gets the default purple on a round basket.
Cushion cushionOf(int style) {
    if (style <= 0) return {0xFF9A6AD0, 0xFFB590E0};
    const auto& row = kCushion[(style - 1) % 6];
    return {0xFF000000u | row[0], 0xFF000000u | row[1]};
}

// 0 round basket, 1 wicker basket, 2 cushion bed, 3 box bed.
int shapeOf(int style) { return style <= 0 ? 0 : ((style - 1) / 6) % 4; }

// The colour m is mixed toward the outline colour, with share k handed to mixC2.
uint32_t darker(uint32_t m, double k) { return mixC2(m, kOutline, k); }

// floorDiv rounds toward minus infinity, unlike C++ /, so the weave keeps its pattern at negative
// canvas coordinates. The divisor b must be positive. Example: floorDiv(-3, 2) = -2 and
// floorMod(-3, 2) = 1.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int floorMod(int a, int b) { return a - b * floorDiv(a, b); }

void roundBasket(Canvas& c, int x, int y, const Cushion& k) {
    outlinedEllipse(c, x, y - 7, 21, 6, kWood);
    c.ellipse(x, y - 10, 18, 4, k.main);
    c.ellipse(x, y - 11, 15, 3, k.light);
    // Slats stand every 4 px from x - 18 to x + 14 on the basket's lower half.
    for (int sx = x - 18; sx <= x + 14; sx += 4) c.vline(sx, y - 7, y - 3, 0xFF63392A);
}

// The rim's top steps up toward the sides: row y - 4 for the middle nine columns, y - 5 out to ±8,
// and y - 6 beyond that.
int rimTop(int dx) {
    if (dx >= -4 && dx <= 4) return -4;
    if (dx >= -8 && dx <= 8) return -5;
    return -6;
}

void wickerBasket(Canvas& c, int x, int y, const Cushion& k) {
    outlinedEllipse(c, x, y - 10, 20, 9, 0xFFC89458);
    // The weave follows the canvas grid, so neighbouring baskets line up.
    for (int r = y - 18; r <= y - 4; ++r) {
        const int dy = r - (y - 10), half = floorDiv(r, 2);
        for (int cx = x - 20; cx <= x + 20; ++cx) {
            const int dx = cx - x;
            // 400 dy² + 81 dx² ≤ 32399 keeps only pixels strictly inside the 20 by 9 ellipse,
            // since 400 · 81 = 32400. The dots sit every 4 columns, and each pair of rows shifts
            // them 2 columns and swaps between dark and light.
            if (floorMod(cx + 2 * half, 4) != 0 || 400 * dy * dy + 81 * dx * dx > 32399) continue;
            c.pset(cx, r, floorMod(half, 2) ? 0xFF9A6A38 : 0xFFE0B47A);
        }
    }
    c.ellipse(x, y - 8, 16, 4, darker(k.main, 0.2));
    c.ellipse(x, y - 9, 15, 3, k.light);
    // The rim covers columns x - 21..x + 21. The two end columns stay pure outline. Inside them
    // every third canvas column is darker, which gives a ribbed look.
    for (int cx = x - 21; cx <= x + 21; ++cx) {
        const int top = y + rimTop(cx - x);
        c.vline(cx, top, y - 1, kOutline);
        if (cx == x - 21 || cx == x + 21) continue;
        c.vline(cx, top + 1, y - 2, floorMod(cx, 3) == 0 ? 0xFF9A6A38 : 0xFFC89458);
    }
}

void cushionBed(Canvas& c, int x, int y, const Cushion& k) {
    outlinedEllipse(c, x, y - 7, 21, 6, k.main);
    c.ellipse(x, y - 8, 15, 3, darker(k.main, 0.25));
    c.ellipse(x, y - 8, 13, 2, k.light);
    c.hline(x - 18, x - 12, y - 11, k.light);
}

// The box narrows one pixel every 4 rows: rows 1 to 3 are 22 each side, 4 to 7 are 21, 8 to 11 are
// 20 and 12 is 19.
int boxHalfWidth(int k) { return 22 - k / 4; }

// This must name exactly the pixels that boxBed's button fills cover: rows y - 10, y - 9, y - 6
// and y - 5, and seven 3-wide columns every 6 px from x - 19. Otherwise the front would paint over
// buttons or leave gaps.
bool buttonCell(int cx, int r, int x, int y) {
    const bool row = (r >= y - 10 && r <= y - 9) || (r >= y - 6 && r <= y - 5);
    if (!row) return false;
    for (int i = 0; i <= 6; ++i) {
        const int bx = x - 19 + 6 * i;
        if (cx >= bx && cx < bx + 3) return true;
    }
    return false;
}

// Both passes share this, so the light band and the dark corner blocks match between the box and
// its front.
void boxLightAndCorners(Canvas& c, int x, int y, const Cushion& k) {
    c.hline(x - 21, x + 21, y - 12, k.light);
    c.hline(x - 21, x + 21, y - 11, k.light);
    c.fill(x - 19, y - 12, 5, 2, darker(k.main, 0.6));
    c.fill(x + 15, y - 12, 5, 2, darker(k.main, 0.6));
}

void boxBed(Canvas& c, int x, int y, const Cushion& k) {
    c.hline(x - 22, x + 22, y - 13, kOutline);
    // Rows 1 to 11 draw the outline full width and then fill the inside. Row 12 at y - 1 is only
    // outline, which forms the bottom edge.
    for (int r = 1; r <= 12; ++r) {
        const int hw = boxHalfWidth(r);
        c.hline(x - hw, x + hw, y - 13 + r, kOutline);
        if (r <= 11) c.hline(x - hw + 1, x + hw - 1, y - 13 + r, k.main);
    }
    boxLightAndCorners(c, x, y, k);
    for (int i = 0; i <= 6; ++i) {
        c.fill(x - 19 + 6 * i, y - 10, 3, 2, darker(k.main, 0.45));
        c.fill(x - 19 + 6 * i, y - 6, 3, 2, darker(k.main, 0.45));
    }
    // The two pale cushions on top are drawn only in this first pass.
    outlinedEllipse(c, x - 4, y - 13, 11, 1, 0xFFF6F0E6);
    outlinedEllipse(c, x + 9, y - 14, 6, 1, 0xFFF6F0E6);
}

// The front again over the sleeper: the body without buttons and cushions,
// leaving the button cells as they are so the buttons of the first pass show.
void boxBedFront(Canvas& c, int x, int y, const Cushion& k) {
    c.hline(x - 22, x + 22, y - 13, kOutline);
    c.hline(x - boxHalfWidth(12), x + boxHalfWidth(12), y - 1, kOutline);
    for (int r = 1; r <= 11; ++r) {
        const int hw = boxHalfWidth(r), row = y - 13 + r;
        c.pset(x - hw, row, kOutline);
        c.pset(x + hw, row, kOutline);
        for (int cx = x - hw + 1; cx <= x + hw - 1; ++cx)
            if (!buttonCell(cx, row, x, y)) c.pset(cx, row, k.main);
    }
    boxLightAndCorners(c, x, y, k);
}

}  // namespace

// The head and foot boards are drawn first so the frame covers their lower parts. The pillows and
// the quilt come after the mattress so they lie on it.
void bed(Canvas& c, std::string_view id, int x, int y, bool flip) {
    const bool dbl = isDouble(id);
    headboard(c, x, y, dbl, flip);
    footboard(c, x, y, dbl, flip);
    frameAndMattress(c, x, y, dbl);
    pillows(c, x, y, dbl, flip);
    quilt(c, x, y, dbl, flip);
    feet(c, x, y, dbl);
}

int bedMattress(std::string_view id, int y) { return isDouble(id) ? y - 12 : y - 11; }

// The single bed has one place, 4 px toward the headboard. On the double, slot 0 is 13 px toward
// the headboard and any other slot 3 px toward the foot. Example: a flipped double's slot 0 is at
// x + 13.
int bedSpotX(std::string_view id, int x, bool flip, int slot) {
    if (!isDouble(id)) return flip ? x + 4 : x - 4;
    if (slot == 0) return flip ? x + 13 : x - 13;
    return flip ? x - 3 : x + 3;
}

// The blanket spans from near px on the headboard side to far px on the foot side. The single bed
// unflipped spans x - 11..x + 20. It covers 10 rows above the mattress row m, down to m + 1, with
// stripes every 6 px and a sheet hem on its top row.
void drawBedBlanket(Canvas& c, std::string_view id, int x, int y, bool flip) {
    const bool dbl = isDouble(id);
    const int m = bedMattress(id, y);
    const int near = dbl ? 20 : 11, far = dbl ? 29 : 20;
    const int L = flip ? x - far : x - near, R = flip ? x + near : x + far;
    c.fill(L, m - 10, R - L + 1, 12, kOutline);
    c.fill(L + 1, m - 9, R - L - 1, 10, dbl ? 0xFFF4A6B8 : 0xFF5AA0E0);
    for (int sx = L + 3; sx < R - 2; sx += 6) c.vline(sx, m - 8, m, dbl ? 0xFFD77A96 : 0xFF3A5F9E);
    c.hline(L + 1, R - 1, m - 9, kSheet);
}

// front only matters for the box bed; the other shapes ignore it.
void basket(Canvas& c, int x, int y, int style, bool front) {
    const Cushion k = cushionOf(style);
    switch (shapeOf(style)) {
        case 0: return roundBasket(c, x, y, k);
        case 1: return wickerBasket(c, x, y, k);
        case 2: return cushionBed(c, x, y, k);
        default: return front ? boxBedFront(c, x, y, k) : boxBed(c, x, y, k);
    }
}

// The result is true only when a front was drawn, for styles whose shape is the box bed (19 to 24,
// 43 to 48, …). On false the caller has nothing to draw over the sleeper.
bool basketFront(Canvas& c, int x, int y, int style) {
    if (style < 1 || shapeOf(style) != 3) return false;
    basket(c, x, y, style, true);
    return true;
}

void drawBeds(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    // A basket's style comes from the placed piece's level. Every other id is drawn as a bed.
    if (id == "basket") return basket(c, x, y, look.level, false);
    bed(c, id, x, y, flip);
}

}  // namespace gfx
