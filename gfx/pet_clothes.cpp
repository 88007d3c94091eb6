// Clothing colours and the clothes the pet wears, painted inside its outline.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/clothes.h"
#include "gfx/pet_parts.h"

namespace gfx {

namespace {

// One row per clothing base id: three 24-bit RGB colours with no alpha byte; baseColours ORs in
// 0xFF000000 to make them opaque.
struct ClothRow {
    const char* id;
    uint32_t main, dark, accent;
};

// Searched linearly by exact id in baseColours, and the first matching row wins, so an id missing
// from this table falls back to the grey set rather than failing.
constexpr ClothRow kClothColours[] = {
    {"hat_wool", 0xE05A5A, 0xA83838, 0xFFFFFF},      {"hat_sun", 0xF0D890, 0xC8A858, 0xE07A9A},
    {"hat_rain", 0xF8D030, 0xC8A010, 0xF8E890},      {"bow", 0xF07AAA, 0xC04A7A, 0xFFFFFF},
    {"wreath", 0x7AC060, 0x4A9040, 0xF8E040},        {"hat_party", 0x6AA8F0, 0x3A70C0, 0xF8D030},
    {"nightcap", 0x8A90E0, 0x5A60B0, 0xFFFFFF},      {"crown", 0xF8D030, 0xC89810, 0xE04848},
    {"scarf", 0x50A0E0, 0x3070B0, 0xFFFFFF},         {"bowtie", 0xD04040, 0x902020, 0xFFFFFF},
    {"bandana", 0xE06A3A, 0xA84420, 0xFFFFFF},       {"scarf_rainbow", 0xE05050, 0x5070D0, 0xF8D030},
    {"sweater", 0x5AB07A, 0x3A8050, 0xF8F0D0},       {"tshirt", 0xF8F0E0, 0xC8C0B0, 0xE05A5A},
    {"dress", 0xE890C8, 0xB86098, 0xFFFFFF},         {"pajama", 0xA8C8F8, 0x7898C8, 0xFFFFFF},
    {"sweater_star", 0x3A3A80, 0x26265A, 0xF8D030},  {"jacket", 0x4A70C0, 0x2E4E90, 0xF8F0D0},
    {"raincoat", 0xF8D030, 0xC8A010, 0x404040},      {"cape_star", 0x8A50C8, 0x5A3090, 0xF8D030},
    {"pants", 0x4A68A8, 0x30487A, 0x7A98D8},         {"shorts", 0xC89058, 0x986830, 0xE8B880},
    {"skirt", 0xD05A8A, 0xA03A68, 0xF8B8D0},         {"shoes", 0x8A4A2A, 0x5A2E18, 0xFFFFFF},
    {"boots_rain", 0x50B050, 0x308030, 0xA8E0A0},    {"boots_winter", 0x9A6A40, 0x6A4424, 0xFFFFFF},
    {"slippers", 0xF0A0C0, 0xC07090, 0xFFFFFF},      {"shoes_glitter", 0xF8D030, 0xC89810, 0xFFFFFF},
    {"sunglasses", 0x202028, 0x101014, 0x6A6A80},    {"glasses_heart", 0xF05A9A, 0xB03070, 0xFFC0E0},
};
// Pins the row count, so adding or removing a garment needs this number changed too.
static_assert(std::size(kClothColours) == 30);

// Wool colours 1..4: white, brown, charcoal, golden (main, dark).
constexpr uint32_t kWool[5][2] = {
    {0, 0}, {0xF4F2EE, 0xC4BEB4}, {0x8A5A3C, 0x5E3A24}, {0x4A4652, 0x2A2830}, {0xE6B060, 0xB08038}};

// Compares the suffix-free base against each row's id; on no match it returns a grey main/dark
// pair with a cream accent, already opaque.
ClothColors baseColours(std::string_view base) {
    for (const ClothRow& r : kClothColours)
        if (base == r.id) return {r.main | 0xFF000000u, r.dark | 0xFF000000u, r.accent | 0xFF000000u};
    return {0xFFA8A2B0, 0xFF6B6474, 0xFFFFF7E8};
}

}  // namespace

// An id may carry a suffix after '@'; without one, find returns npos and substr(0, npos) keeps the
// whole id as the base.
ClothColors clothColors(std::string_view id) {
    const std::string_view base = id.substr(0, id.find('@'));
    const int c = core::clothColor(id);
    ClothColors out = baseColours(base);
    // Only colour indices 1..4 swap main and dark for a wool colour while the accent stays; 0 or
    // any other value keeps the table colours, so kWool row 0 is never read.
    if (c >= 1 && c <= 4) {
        out.main = kWool[c][0] | 0xFF000000u;
        out.dark = kWool[c][1] | 0xFF000000u;
    }
    return out;
}

namespace pet {

namespace {

// Slot indices into k.worn and k.base, in the order head, neck, top, jacket, pants, feet, face.
enum { kHead = 0, kNeck, kTop, kJacket, kPants, kFeet, kFace };

// Looks up the full worn id with its '@' suffix, so a recoloured garment gets its wool colours.
ClothColors slotColours(const Ctx& k, int slot) { return clothColors(k.worn[slot]); }

// Fills a garment between two rows inside the body, never over its outline;
// an open garment leaves the three middle columns free.
void clothBand(Ctx& k, int y0, int y1, const ClothColors& col, bool open) {
    // Scans three pixels past the horizontal radius on both sides, so bodies that bulge beyond rx
    // are still covered.
    for (int y = y0; y <= y1; ++y)
        for (int x = k.cx - (k.rx + 3); x <= k.cx + k.rx + 3; ++x) {
            // Skips columns cx-1..cx+1, letting whatever was painted earlier show through the
            // opening.
            if (open && x >= k.cx - 1 && x <= k.cx + 1) continue;
            // A pixel is painted only when it and its four neighbours lie inside the body, so the
            // one-pixel outline ring is never overwritten.
            if (!k.insideBody(x, y) || !k.insideBody(x - 1, y) || !k.insideBody(x + 1, y) ||
                !k.insideBody(x, y - 1) || !k.insideBody(x, y + 1))
                continue;
            // Diagonal shading: at the centre t is 0 (main colour), at (cx, cy+ry) t is 0.9 (dark
            // colour), so the lower right of the garment goes darker once t passes 0.62.
            const double t = 0.9 * (y - k.cy) / k.ry + 0.6 * (x - k.cx) / k.rx;
            k.c.pset(x, y, t <= 0.62 ? col.main : col.dark);
        }
}

// A skirt flaring out of the body by one pixel every two rows.
void skirt(Ctx& k, const ClothColors& col, bool plain) {
    // Rows run from P to B; d counts rows below P.
    for (int y = k.P; y <= k.B; ++y) {
        // With rx 10, half is 9 at d 0 and 11 at d 4, so the outline row spans cx-10..cx+10 at the
        // top and cx-12..cx+12 four rows lower.
        const int d = y - k.P, half = k.rx - 1 + d / 2;
        k.c.hline(k.cx - half - 1, k.cx + half + 1, y, O);
        // Row B gets only the outline, which forms the hem; a patterned skirt gets an accent
        // stripe on every third row, starting at P.
        if (y < k.B) k.c.hline(k.cx - half, k.cx + half, y, (!plain && d % 3 == 0) ? col.accent : col.main);
    }
}

// A dress in the top slot hides the pants completely, because drawTop paints its own skirt over
// the same rows.
void drawPants(Ctx& k) {
    if (!k.wears(kPants) || k.base[kTop] == "dress") return;
    const ClothColors col = slotColours(k, kPants);
    if (k.base[kPants] == "skirt") {
        skirt(k, col, false);
        return;
    }
    clothBand(k, k.P, k.B, col, false);
    // Shorts get an accent mark on row P+1 across the three middle columns, but only where row P+2
    // below is also inside the body.
    if (k.base[kPants] == "shorts")
        for (int x = k.cx - 1; x <= k.cx + 1; ++x)
            if (k.insideBody(x, k.P + 1) && k.insideBody(x, k.P + 2)) k.c.pset(x, k.P + 1, col.accent);
}

// A dress covers W..P, adds a plain skirt and an accent belt rx wide at P; every other top covers
// W down to P-1 when pants are worn, or down to B when they are not. Its chest pattern sits at
// fixed offsets from F.
void drawTop(Ctx& k) {
    if (!k.wears(kTop)) return;
    const ClothColors col = slotColours(k, kTop);
    const std::string_view b = k.base[kTop];
    if (b == "dress") {
        clothBand(k, k.W, k.P, col, false);
        skirt(k, col, true);
        k.c.hline(k.cx - k.rx / 2, k.cx + k.rx / 2, k.P, col.accent);
        return;
    }
    // Stopping at P-1 leaves the pants band visible; pajamas ignore this and reach B, covering the
    // pants rows.
    const int bottom = (k.wears(kPants) && b != "pajama") ? k.P - 1 : k.B;
    clothBand(k, k.W, bottom, col, false);
    const int cx = k.cx, F = k.F;
    if (b == "tshirt") {
        k.c.pset(cx, F + 8, col.accent);
    } else if (b == "sweater") {
        k.c.hline(cx - k.rx / 2, cx + k.rx / 2, F + 8, col.accent);
    } else if (b == "sweater_star") {
        k.c.pset(cx, F + 8, col.accent);
        k.c.hline(cx - 1, cx + 1, F + 9, col.accent);
        k.c.pset(cx - 1, F + 10, col.accent);
        k.c.pset(cx + 1, F + 10, col.accent);
    } else if (b == "pajama") {
        // Two dot columns at ±rx/3 from the centre, the right one a row lower, repeat every three
        // rows from F+7 until B.
        for (int y = F + 7; y < k.B; y += 3) {
            k.c.pset(cx - k.rx / 3, y, col.accent);
            k.c.pset(cx + k.rx / 3, y + 1, col.accent);
        }
    }
}

// The star cape is skipped here; it is painted by drawCapeBack and drawClasp instead.
void drawJacket(Ctx& k) {
    if (!k.wears(kJacket) || k.base[kJacket] == "cape_star") return;
    const ClothColors col = slotColours(k, kJacket);
    const std::string_view b = k.base[kJacket];
    // A raincoat reaches the bottom row B; other jackets end one row below the waist, at P+1.
    const int J = b == "raincoat" ? k.B : k.P + 1;
    // Open whenever a top is worn, so the top shows through the middle three columns; a plain
    // jacket is always open.
    const bool open = k.wears(kTop) || b == "jacket";
    clothBand(k, k.F + 5, J, col, open);
    // Two dark placket lines at cx±2 run from W to J-1, and buttons sit on the right one every
    // three rows from F+8.
    k.c.vline(k.cx - 2, k.W, J - 1, col.dark);
    k.c.vline(k.cx + 2, k.W, J - 1, col.dark);
    for (int y = k.F + 8; y < J; y += 3) k.c.pset(k.cx + 2, y, col.accent);
}

// Tests only the base name and not k.wears, then puts two accent pixels at row F+5 either side of
// the centre.
void drawClasp(Ctx& k) {
    if (k.base[kJacket] != "cape_star") return;
    const ClothColors col = slotColours(k, kJacket);
    k.c.pset(k.cx - 1, k.F + 5, col.accent);
    k.c.pset(k.cx + 1, k.F + 5, col.accent);
}

// A bowtie and a bandana each have their own shape; every other neck base, including unknown ones,
// is drawn as a scarf.
void drawNeck(Ctx& k) {
    if (!k.wears(kNeck)) return;
    const ClothColors col = slotColours(k, kNeck);
    const std::string_view b = k.base[kNeck];
    const int cx = k.cx, F = k.F;
    if (b == "bowtie") {
        // Wings for i 0 and 1 are main colour and the i=2 column is outline; i/2 stretches that
        // outer column one row further up and down (F+4..W+1).
        for (int i = 0; i <= 2; ++i) {
            const uint32_t c = i < 2 ? col.main : O;
            k.c.vline(cx - (i + 1), F + 5 - i / 2, k.W + i / 2, c);
            k.c.vline(cx + (i + 1), F + 5 - i / 2, k.W + i / 2, c);
        }
        k.c.pset(cx, F + 5, col.dark);
        k.c.pset(cx, k.W, col.dark);
        return;
    }
    if (b == "bandana") {
        // A triangle that narrows by one pixel per side per row from F+5 to F+8, with its last row
        // drawn in outline as the tip; a band across the neck follows.
        for (int i = 0; i <= 3; ++i) k.c.hline(cx - 3 + i, cx + 3 - i, F + 5 + i, i < 3 ? col.main : O);
        k.c.hline(cx - k.rx + 2, cx + k.rx - 2, F + 5, col.main);
        return;
    }
    const bool rainbow = b == "scarf_rainbow";
    for (int x = cx - k.rx + 1; x <= cx + k.rx - 1; ++x) {
        if (!k.insideBody(x, F + 5)) continue;
        const int j = x - (cx - k.rx + 1);
        // The rainbow scarf cycles main, accent, dark by column index j counted from the left
        // edge, for example j 0 main, j 1 accent, j 2 dark.
        const uint32_t c = rainbow ? (j % 3 == 0 ? col.main : j % 3 == 1 ? col.accent : col.dark) : col.main;
        k.c.pset(x, F + 5, c);
        // The plain scarf puts accent stripes on odd columns of its lower row W; the rainbow scarf
        // repeats its upper colours there.
        k.c.pset(x, k.W, (b == "scarf" && j % 2 == 1) ? col.accent : c);
    }
    const int tx = cx + (k.facingLeft ? 3 : -3);  // the end hangs behind the face
    // The end is a 3-by-4 outline box with a main-colour strip F+7..F+9 inside.
    k.c.fill(tx - 1, F + 7, 3, 4, O);
    k.c.vline(tx, F + 7, F + 9, col.main);
}

// Head-slot caps: membership, outline and fill of one pixel.
struct Cap {
    // Holds a reference, so a Cap must not outlive the Ctx it was built from.
    const Ctx& k;
    // top is the body's first row (cy-ry) and R the last cap row; the cap also takes row top-1
    // above the body.
    int top, R;
    // Non-pear bodies use an ellipse one pixel larger on each radius than the body, so the cap
    // sits just outside it.
    bool in(int x, int y) const {
        if (y < top - 1 || y > R) return false;
        if (k.pear) return k.insideBody(x, y);
        const double u = (x - k.cx) / double(k.rx + 1), v = (y - k.cy) / double(k.ry + 1);
        return u * u + v * v <= 1;
    }
    // Row top-1 is always outline; for non-pear bodies a pixel is outline when its normalised
    // radius squared, taken on the unenlarged radii, exceeds 0.86.
    bool outline(int x, int y) const {
        if (y == top - 1) return true;
        if (k.pear)  // the fuzzy body outline, one pixel wide toward the outside
            return !k.insideBody(x - 1, y) || !k.insideBody(x + 1, y) || !k.insideBody(x, y - 1);
        const double u = (x - k.cx) / double(k.rx), v = (y - k.cy) / double(k.ry);
        return u * u + v * v > 0.86;
    }
};

// Reached only for hat_wool, hat_sun and hat_rain; the sun and rain hats get a brim, and the wool
// hat gets a band and a pompom.
void drawCapHat(Ctx& k, std::string_view b, const ClothColors& col) {
    const int top = k.cy - k.ry;
    // Bodies with ry of 7 or less get a three-row cap (top..top+2); bigger ones reach 2*ry/5 rows
    // down, for example ry 10 gives R = top+4.
    const int R = 2 * k.ry < 15 ? top + 2 : top + (2 * k.ry) / 5;
    const Cap cap{k, top, R};
    const bool wool = b == "hat_wool";
    for (int y = top - 1; y <= R; ++y)
        for (int x = k.cx - (k.rx + 3); x <= k.cx + k.rx + 3; ++x) {
            if (!cap.in(x, y)) continue;
            uint32_t c = col.main;
            if (cap.outline(x, y))
                c = O;
            else if (wool && ((x - k.cx + k.rx + 3) + (y - top + 1)) % 3 == 0)
                c = col.dark;  // diagonal ribs
            k.c.pset(x, y, c);
        }
    // Paints accent over the interior (non-outline) cap pixels of one row.
    auto band = [&](int row) {
        for (int x = k.cx - k.rx + 1; x <= k.cx + k.rx - 1; ++x)
            if (cap.in(x, row) && !cap.outline(x, row)) k.c.pset(x, row, col.accent);
    };
    if (b == "hat_sun" || b == "hat_rain") {
        const bool sun = b == "hat_sun";
        // Brim half-width: with rx 9 it is 13 for the sun hat and 11 for the rain hat.
        const int wn = k.rx + (sun ? k.rx / 3 + 1 : k.rx / 5 + 1);
        // Three outline rows from R, with a dark brim line on the middle row R+1.
        k.c.fill(k.cx - wn - 1, R, 2 * wn + 3, 3, O);
        k.c.hline(k.cx - wn, k.cx + wn, R + 1, col.dark);
        if (sun) band(R - 1);
        else k.c.hline(k.cx - wn, k.cx - wn + 3, R + 2, O);
    } else {
        // Only the wool hat reaches here: an accent band on the last cap row and a pompom above
        // the head x.
        band(R);
        const int hx = k.nx;
        k.c.ellipse(hx, top - 2, 2, 2, O);
        k.c.ellipse(hx, top - 2, 1, 1, col.accent);
    }
}

void drawCrown(Ctx& k, const ClothColors& col, int hx, int top) {
    // An 11-wide outline base covering top-2..top, with a main-colour line on its middle row.
    k.c.fill(hx - 5, top - 2, 11, 3, O);
    k.c.hline(hx - 4, hx + 4, top - 1, col.main);
    // Three 3-by-3 points at hx-5, hx-1 and hx+3, each filled with two main pixels.
    for (int px : {hx - 5, hx - 1, hx + 3}) {
        k.c.fill(px, top - 5, 3, 3, O);
        k.c.pset(px + 1, top - 4, col.main);
        k.c.pset(px + 1, top - 3, col.main);
    }
    k.c.pset(hx, top - 1, col.accent);
    // A light sparkle shows for 0.3 of every 1.8 clock units, on the top-left point.
    if (std::fmod(k.clock, 1.8) < 0.3) k.c.pset(hx - 4, top - 5, 0xFFFFF7E8);
}

void drawPartyHat(Ctx& k, const ClothColors& col, int hx, int top) {
    // Nine rows from top-8 to top, half-width growing one pixel every two rows; rows 0 and 8 are
    // outline only, and rows 3 and 6 are accent stripes.
    for (int i = 0; i <= 8; ++i) {
        const int half = i / 2, row = top - 8 + i;
        k.c.hline(hx - half - 1, hx + half + 1, row, O);
        if (i >= 1 && i <= 7) k.c.hline(hx - half, hx + half, row, i % 3 == 0 ? col.accent : col.main);
    }
    k.c.ellipse(hx, top - 9, 1, 1, col.accent);
}

void drawNightcap(Ctx& k, const ClothColors& col, int hx, int top) {
    // Each step shifts the row one pixel further toward the facing side, while i/2 raises it one
    // row every two steps, so the cap leans over.
    const int dir = k.facingLeft ? -1 : 1;
    for (int i = 0; i <= 6; ++i) {
        const int row = top - i / 2, d = i * dir;
        k.c.hline(hx - 5 + i / 2 + d, hx + 5 - i / 2 + d, row, O);
        // The first row, at the head's top line, is the accent cuff.
        k.c.hline(hx - 4 + i / 2 + d, hx + 4 - i / 2 + d, row, i == 0 ? col.accent : col.main);
    }
    k.c.ellipse(hx + 8 * dir, top - 2, 1, 1, col.accent);
}

void drawBow(Ctx& k, const ClothColors& col, int hx, int top) {
    // Measures how far row top+2 stays inside the body on both sides, up to rx+3.
    int a = 0;
    while (a < k.rx + 3 && k.insideBody(k.cx - 1 - a, top + 2) && k.insideBody(k.cx + 1 + a, top + 2)) ++a;
    // With a measured 9, a becomes 6, capped at rx/3+4.
    a = std::clamp(a - 3, 0, k.rx / 3 + 4);
    // Species 0 keeps the bow near the head x, within ±a of the centre; other species place it on
    // the side away from the face.
    const int bx = k.species == 0 ? std::clamp(hx, k.cx - a, k.cx + a) : k.cx + (k.facingLeft ? a : -a);
    k.c.ellipse(bx - 2, top + 1, 2, 2, O);
    k.c.ellipse(bx + 2, top + 1, 2, 2, O);
    k.c.ellipse(bx - 2, top + 1, 1, 1, col.main);
    k.c.ellipse(bx + 2, top + 1, 1, 1, col.main);
    k.c.pset(bx - 3, top, col.accent);
    k.c.pset(bx, top, O);
    k.c.pset(bx, top + 2, O);
    k.c.pset(bx, top + 1, col.dark);
}

// Seven leaves on a curve: i*i/3 drops the ±2 leaves one row and the ±3 leaves three rows below
// top+1.
void drawWreath(Ctx& k, const ClothColors& col, int top) {
    for (int i = -3; i <= 3; ++i) {
        const int yk = top + 1 + i * i / 3;
        int n = 1;
        while (n < k.rx + 3 && k.insideBody(k.cx - n, yk) && k.insideBody(k.cx + n, yk)) ++n;
        // If the body is still wide at rx+3 the half-width is taken as rx+2; otherwise two pixels
        // are kept in from the edge.
        n = n >= k.rx + 3 ? k.rx + 2 : n - 2;
        // With n 9 and i 2, the leaf sits at cx+6.
        const int x = k.cx + std::max(n, 0) * i / 3;
        k.c.pset(x, yk, col.main);
        k.c.pset(x, yk + 1, col.dark);
        // The middle leaf gets an accent bud above it, and the ±2 leaves get pink flowers.
        if (i == 0) k.c.pset(x, yk - 1, col.accent);
        if (i == -2 || i == 2) k.c.pset(x, yk - 1, 0xFFF4A6B8);
    }
}

}  // namespace

// Later checks win: pants override the default shade, pajamas override pants, and boots override
// both on the four rows from footY-3 downward; species 4 starts from a fixed grey.
uint32_t legColour(const Ctx& k, int row, int footY) {
    uint32_t c = k.species == 4 ? 0xFF6B6474 : k.col.shade;
    if (k.base[kPants] == "pants") c = slotColours(k, kPants).main;
    if (k.base[kTop] == "pajama") c = slotColours(k, kTop).main;
    const std::string_view f = k.base[kFeet];
    if (row >= footY - 3 && (f == "boots_rain" || f == "boots_winter")) c = slotColours(k, kFeet).main;
    return c;
}

void drawShoes(Ctx& k, int fx, int fy, int side) {
    const ClothColors col = slotColours(k, kFeet);
    const std::string_view b = k.base[kFeet];
    // Baby feet are one pixel narrower: half-width 2 instead of 3.
    const int n = k.baby ? 2 : 3;
    k.c.ellipse(fx, fy, n + 1, 2, O);
    k.c.ellipse(fx, fy, n, 1, col.main);
    // A dark sole line goes on the row below the centre.
    k.c.hline(fx - n, fx + n, fy + 1, col.dark);
    if (b == "slippers") k.c.pset(fx + (k.facingLeft ? -1 : 1), fy - 1, col.accent);
    if (b == "shoes") k.c.pset(fx, fy - 1, col.accent);
    if (b == "boots_winter") k.c.hline(fx - 2, fx + 2, fy - 3, col.accent);
    // Adding side shifts the phase so the two feet twinkle at different times, each for 0.4 of
    // every 1.4 clock units.
    if (b == "shoes_glitter" && std::fmod(side + k.clock, 1.4) < 0.4) k.c.pset(fx - 1, fy - 1, col.accent);
}

void drawCapeBack(Ctx& k) {
    if (k.base[kJacket] != "cape_star") return;
    const ClothColors col = slotColours(k, kJacket);
    // Centred ry/3 below the body centre and 2-3 pixels wider than it, so the cape edges stick out
    // from behind.
    const int cy = k.cy + k.ry / 3;
    k.c.ellipse(k.cx, cy, k.rx + 3, 2 * k.ry / 3 + 2, O);
    k.c.ellipse(k.cx, cy, k.rx + 2, 2 * k.ry / 3 + 1, col.main);
    // Three accent dots step down the left edge two rows apart, and one dot sits on the right.
    for (int i = 0; i <= 2; ++i) k.c.pset(k.cx - k.rx - 1 + i, k.cy + k.ry / 2 + 2 * i, col.accent);
    k.c.pset(k.cx + k.rx + 1, k.cy + k.ry / 3, col.accent);
}

// Order matters because each layer overwrites the last: pants, then the top over them, the jacket,
// the cape clasp, and the neckwear on top of everything.
void drawBodyClothes(Ctx& k) {
    drawPants(k);
    drawTop(k);
    drawJacket(k);
    drawClasp(k);
    drawNeck(k);
}

// sleeved must be non-null; a non-cape jacket wins over the top, a dress counts as sleeveless, and
// with neither the fur colour comes back with sleeved false.
uint32_t sleeveColour(const Ctx& k, bool* sleeved) {
    *sleeved = true;
    if (k.wears(kJacket) && k.base[kJacket] != "cape_star") return slotColours(k, kJacket).main;
    if (k.wears(kTop) && k.base[kTop] != "dress") return slotColours(k, kTop).main;
    *sleeved = false;
    return k.col.fur;
}

void drawFaceSlot(Ctx& k) {
    if (!k.wears(kFace)) return;
    const ClothColors col = slotColours(k, kFace);
    const bool heart = k.base[kFace] == "glasses_heart";
    const int F = k.F;
    for (int s = -1; s <= 1; s += 2) {
        // Frames sit at nx±spread, one per eye.
        const int ex = k.nx + s * k.spread;
        if (heart) {
            // Heart glasses: four outline fills stack into a heart shape, then get three main
            // pixels and an accent highlight.
            k.c.fill(ex - 2, F - 2, 2, 2, O);
            k.c.fill(ex + 1, F - 2, 2, 2, O);
            k.c.fill(ex - 2, F - 1, 5, 2, O);
            k.c.fill(ex - 1, F, 3, 2, O);
            k.c.pset(ex - 1, F - 1, col.main);
            k.c.pset(ex + 1, F - 1, col.main);
            k.c.pset(ex, F, col.main);
            k.c.pset(ex, F - 1, col.accent);
        } else {
            k.c.fill(ex - 2, F - 2, 5, 4, O);
            k.c.fill(ex - 1, F - 1, 3, 2, col.main);
            k.c.pset(ex - 1, F - 1, col.accent);
        }
    }
    // The bridge joins the two frames on row F-1, from nx-spread+3 to nx+spread-3.
    k.c.hline(k.nx - k.spread + 3, k.nx + k.spread - 3, F - 1, O);
}

// A head base not in this chain draws nothing; the wreath is centred on cx and ignores hx.
void drawHeadSlot(Ctx& k) {
    if (!k.wears(kHead)) return;
    const ClothColors col = slotColours(k, kHead);
    const std::string_view b = k.base[kHead];
    const int top = k.cy - k.ry, hx = k.nx;
    if (b == "crown") drawCrown(k, col, hx, top);
    else if (b == "hat_party") drawPartyHat(k, col, hx, top);
    else if (b == "nightcap") drawNightcap(k, col, hx, top);
    else if (b == "bow") drawBow(k, col, hx, top);
    else if (b == "wreath") drawWreath(k, col, top);
    else if (b == "hat_wool" || b == "hat_sun" || b == "hat_rain") drawCapHat(k, b, col);
}

}  // namespace pet
}  // namespace gfx
