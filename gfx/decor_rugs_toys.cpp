// Rugs on the floor, the house plant in its pot, and the floor toys: the
// beach ball, the basketball hoop and the toy box.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

constexpr uint32_t kCream = 0xFFFFF7E8;

// One table row holds an id and the rug() arguments for that id.
struct RugRow {
    const char* id;
    int rx, ry;
    uint32_t edge, field, centre;
};

constexpr RugRow kRugs[] = {
    {"rug", 72, 9, 0xFFD77A96, 0xFFF4A6B8, 0xFFFFD3DC},
    {"rug_blue", 55, 7, 0xFF3A5F9E, 0xFF5AA0E0, 0xFF9AD8F0},
    {"rug_star", 35, 6, 0xFF6A4596, 0xFF9A6AD0, 0xFFB590E0},
};

// Returns true when the id is in the table, so the caller stops there. The star rug also gets a
// star icon at its centre.
bool drawRug(Canvas& c, std::string_view id, int x, int y) {
    for (const RugRow& r : kRugs) {
        if (id != r.id) continue;
        rug(c, x, y, r.rx, r.ry, r.edge, r.field, r.centre);
        if (id == "rug_star") blit(c, icon(Icon::Star), x - 3, y - 10, false, 1);
        return true;
    }
    return false;
}

// Leaves bob a pixel with the clock and shiver while the plant is bumped.
void plant(Canvas& c, int x, int y, const RoomLook& look) {
    c.fill(x - 10, y - 16, 20, 16, 0xFFF08A3C);
    c.frame(x - 10, y - 16, 20, 16, kOutline);
    c.hline(x - 12, x + 11, y - 16, kOutline);
    for (int i = 0; i < 5; ++i) {
        // The sideways shiver is 3*wobble pixels at frequency 25, so a wobble of 0 means no
        // shiver.
        const int tx = x - 6 + 3 * i + nearest(3 * look.wobble * std::sin(25 * look.clock + i));
        // Alternate leaves sit 6 rows lower.
        const int ty = y - 40 + 6 * (i % 2) + nearest(std::sin(1.2 * look.clock + i));
        c.line(x, y - 17, tx, ty, 0xFF3E8A48);
        c.ellipse(tx, ty, 3, 2, 0xFF6CBF5A);
    }
}

// The segment colour of a ball pixel at angle a (already turned by the roll).
uint32_t ballSegment(double a) {
    static constexpr uint32_t kSeg[] = {0xFFD8433C, 0xFFFFF7E8, 0xFFF7D154, 0xFF5AA0E0};
    // The angle is wrapped into [0, 6.28318) and then split into four quarter segments. For
    // example, -0.5 becomes 5.78, which gives index 3.
    a = std::fmod(a, 6.28318);
    if (a < 0) a += 6.28318;
    return kSeg[trunc(a / 1.570795) % 4];
}

void ball(Canvas& c, int x, int y, double phase) {
    const double cx = x - 0.5, cy = y - 6.5;
    // A NaN or infinite phase leaves the ball unturned.
    const double roll = std::isfinite(phase) ? phase : 0.0;
    for (int py = y - 12; py <= y - 1; ++py) {
        for (int px = x - 6; px <= x + 5; ++px) {
            const double dx = px - cx, dy = py - cy, d = std::sqrt(dx * dx + dy * dy);
            // Pixels beyond 6.1 from the half-pixel centre are skipped, and those between 5 and
            // 6.1 form the outline ring.
            if (d > 6.1) continue;
            if (d > 5) {
                c.pset(px, py, kOutline);
                continue;
            }
            c.pset(px, py, d < 1.3 ? kCream : ballSegment(std::atan2(dy, dx) - roll));
            // Lower-right pixels away from the hub are painted again with a colour whose alpha
            // byte is 0x37.
            if (dx + dy > 4 && d > 2.5) c.pset(px, py, 0x372B1D33);
        }
    }
    c.pset(x - 3, y - 10, kCream);
    c.pset(x - 4, y - 9, kCream);
}

void hoop(Canvas& c, int x, int y, bool flip, const RoomLook& look) {
    // The post stands 9 px to one side of the board, on the side chosen by flip.
    const int px = flip ? x + 9 : x - 9;
    c.fill(px - 7, y - 4, 15, 4, kOutline);
    c.fill(px - 6, y - 3, 13, 2, 0xFF3A4A6A);
    c.fill(px - 1, y - 58, 3, 55, kOutline);
    c.vline(px, y - 57, y - 4, 0xFF8A98B0);
    c.fill(x - 11, y - 62, 22, 15, kOutline);
    c.fill(x - 10, y - 61, 20, 13, kCream);
    c.frame(x - 4, y - 56, 8, 6, 0xFFE06A2A);
    // The net sways by up to 2*wobble pixels and stays still when wobble is 0.
    const int s = nearest(2 * std::sin(18 * look.clock) * look.wobble);
    // Six strands run from the 12-px rim width down to a 6-px bottom.
    for (int k = 0; k <= 5; ++k) c.line(x - 6 + 12 * k / 5, y - 45, x - 3 + 6 * k / 5 + s, y - 37, kCream);
    c.hline(x - 4 + s, x + 4 + s, y - 41, 0xC8FFF7E8);
    c.ellipse(x, y - 46, 7, 2, kOutline);
    c.ellipse(x, y - 46, 6, 1, 0xFFF07A2A);
    c.hline(x - 5, x + 5, y - 46, 0xFFC85A1A);
}

// A bump lifts the lid once and the ball peeks out higher.
void toybox(Canvas& c, int x, int y, bool flip, double wobble) {
    // o is half a sine over wobble 0 to 1: 0 at either end and 1 at 0.5, where the ball rises 12
    // px and the lid 6. Non-positive wobble gives 0.
    const double o = wobble > 0 ? std::sin(3.14159 * std::min(wobble, 1.0)) : 0.0;
    box(c, x - 13, y - 18, 26, 18, 0xFF5AA0E0, 0xFF3A5F9E);
    blit(c, icon(Icon::Ball), flip ? x - 2 : x + 2, y - 28 - nearest(12 * o), false, 1);
    // The lid is drawn after the ball, so it covers the ball's lower part.
    c.fill(x - 14, y - 20 - nearest(6 * o), 28, 3, kOutline);
    c.hline(x - 13, x + 12, y - 19 - nearest(6 * o), 0xFFF7D154);
    blit(c, icon(Icon::Star), x - 3, y - 12, false, 1);
}

}  // namespace

void drawRugsPlantToys(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    // Rug ids are checked first. An id that matches nothing draws nothing.
    if (drawRug(c, id, x, y)) return;
    if (id == "plant") return plant(c, x, y, look);
    // The phase is passed unfiltered, and ball() itself replaces non-finite values.
    if (id == "ball") return ball(c, x, y, look.phase);
    if (id == "hoop") return hoop(c, x, y, flip, look);
    if (id == "toybox") return toybox(c, x, y, flip, look.wobble);
}

}  // namespace gfx
