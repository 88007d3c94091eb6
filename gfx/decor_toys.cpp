// Small toys on the floor: pull-along duck, spinning top, stacking rings,
// building blocks, doll, doll's house, plush star and music box. They hop,
// spin, stack and open by the per-piece values the Room sets during play.
#include <algorithm>
#include <cmath>

#include "gfx/decor_families.h"
#include "gfx/decor_num.h"

namespace gfx {

namespace {

using num::nearest;
using num::trunc;

constexpr uint32_t kCream = 0xFFFFF7E8;
constexpr uint32_t kDuck = 0xFFF4C84A;
constexpr uint32_t kSkin = 0xFFF6D8B8;
constexpr uint32_t kHair = 0xFF9A5A2E;
constexpr uint32_t kPink = 0xFFF4A6B8;
constexpr uint32_t kYellow = 0xFFF7D154;
constexpr uint32_t kStripes[] = {0xFFE84A5A, 0xFFF4D04A, 0xFF4AA8E8, 0xFF6AC86A};
constexpr uint32_t kRings[] = {0xFFD84A3A, 0xFFF08A2A, 0xFFF4D04A, 0xFF6AC86A, 0xFF4A88D8};
constexpr uint32_t kBlocks[] = {0xFFD8433C, 0xFF5AA0E0, 0xFFF7D154, 0xFF6CBF5A, 0xFF9A6AD0};

// A NaN input becomes 0.0. Any other value is passed through num::tame.
double val(double v) { return v == v ? num::tame(v) : 0.0; }

void duck(Canvas& c, int x, int y, bool flip, double w, double phase, double clock) {
    const int s = flip ? -1 : 1, f = flip ? 1 : 0;
    // The body, head and beak bob by b, but the wheels and pull string stay on the floor. With w =
    // 1 the bob is at most nearest(1.2), one pixel.
    const int b = nearest(1.2 * w * std::sin(16 * clock));
    c.ellipse(x - s, y - 6 + b, 6, 4, kOutline);
    c.ellipse(x - s, y - 6 + b, 5, 3, kDuck);
    // Both 2-wide fills subtract f so they stay on the correct side when flipped: the tail behind
    // the body, the beak in front of the head.
    c.fill(x - 6 * s - f, y - 9 + b, 2, 2, kDuck);
    c.ellipse(x + 4 * s, y - 10 + b, 3, 3, kOutline);
    c.ellipse(x + 4 * s, y - 10 + b, 2, 2, kDuck);
    c.fill(x + 7 * s - f, y - 10 + b, 2, 1, 0xFFF08A2A);
    c.pset(x + 5 * s, y - 11 + b, kOutline);
    c.hline(x - 3, x + 1, y - 6 + b, 0xFFD8A838);
    for (int wx : {x - 4, x + 3}) {
        c.ellipse(wx, y - 2, 2, 2, kOutline);
        c.ellipse(wx, y - 2, 1, 1, 0xFFD84A3A);
        // Each wheel's light pixel orbits its hub by phase. With the 1.2 radius rounded, it lands
        // within one pixel of the hub.
        c.pset(wx + nearest(1.2 * std::cos(phase)), y - 2 + nearest(1.2 * std::sin(phase)), kCream);
    }
    c.line(x + 7 * s, y - 4, x + 10 * s, y - 1, 0xFFC8B898);
}

void spintop(Canvas& c, int x, int y, bool flip, const RoomLook& look) {
    const int s = flip ? -1 : 1, f = flip ? 1 : 0;
    // Above 0.5 progress the top has fallen over. It is drawn as a lying ellipse with its handle
    // pointing sideways, and the spin and lean code is skipped.
    if (val(look.progress) > 0.5) {
        c.ellipse(x, y - 4, 6, 4, kOutline);
        c.ellipse(x, y - 4, 5, 3, kStripes[0]);
        c.vline(x - 2, y - 6, y - 2, kStripes[1]);
        c.vline(x + 1, y - 6, y - 2, kStripes[2]);
        c.fill(x + 6 * s - f, y - 5, 2, 2, 0xFF63392A);
        return;
    }
    const double phase = val(look.phase);
    const int t = nearest(2.5 * val(look.wobble) * std::sin(22 * val(look.clock)));
    for (int i = 0; i <= 9; ++i) {
        const int row = y - 12 + i;
        // Integer division truncates toward zero. Rows 0..9 get half widths 3, 4, 5, 5, 5, 4, 3,
        // 3, 2, 1, so the body widens at the top and tapers to the tip.
        const int h = i < 3 ? i + 3 : 5 + (5 * i - 15) / -7;
        const int o = (t * (10 - i)) / 10;  // the top leans further than the tip
        c.hline(x - h - 1 + o, x + h + 1 + o, row, kOutline);
        for (int k = -h; k <= h; ++k) {
            // The stripes are 3 px wide. One unit of phase adds 3 to k + 6 and so shifts the
            // pattern by a whole stripe. At phase 0, k = 0 gives stripe index 2.
            const int stripe = num::wrap(static_cast<int>(std::floor(num::tame((k + 6 + 3 * phase) / 3))), 4);
            c.pset(x + k + o, row, kStripes[stripe]);
        }
    }
    // The handle moves by the full lean t, while the tip pixel at y - 1 never moves.
    c.fill(x - 1 + t, y - 15, 2, 3, 0xFF63392A);
    c.pset(x, y - 1, kOutline);
}

void rings(Canvas& c, int x, int y, double w, double phase, double clock) {
    // n counts the stacked rings, clamped to 0..5 as k. For example, phase 0.6 gives n = 3: rings
    // 0..2 on the peg and rings 3 and 4 on the floor at x + 9 and x + 13.
    const int n = nearest(5 * phase), k = std::clamp(n, 0, 5);
    c.fill(x - 7, y - 3, 14, 3, kOutline);
    c.fill(x - 6, y - 2, 12, 1, 0xFFC89060);
    // With all five rings stacked, the peg starts one row lower and is one row shorter.
    if (n < 5) c.fill(x - 1, y - 21, 2, 18, 0xFFC89060);
    else c.fill(x - 1, y - 20, 2, 17, 0xFFC89060);
    c.ellipse(x, y - 21, 2, 1, kOutline);
    for (int i = 0; i < 5; ++i) {
        if (i < k) {
            // The sway grows with i, so the bottom ring (i = 0) never moves and the higher rings
            // move most.
            const int d = nearest(std::sin(28 * clock) * w * i * 0.7), r = y - 5 - 3 * i;
            c.fill(x - (6 - i) - 1 + d, r - 1, 14 - 2 * i, 3, kOutline);
            c.fill(x - (6 - i) + d, r, 12 - 2 * i, 1, kRings[i]);
        } else {
            const int col = x + 9 + 4 * (i - k);
            c.ellipse(col, y - 1, 2, 1, kOutline);
            c.pset(col, y - 1, kRings[i]);
        }
    }
}

void block(Canvas& c, int bx, int by, uint32_t colour) {
    c.fill(bx, by, 6, 6, kOutline);
    c.fill(bx + 1, by + 1, 4, 4, colour);
    c.pset(bx + 2, by + 2, kCream);
}

void blocks(Canvas& c, int x, int y, double w, double phase, double clock) {
    const int n = nearest(5 * phase);
    // A phase that rounds to zero or below lays three blocks side by side. Otherwise up to five
    // blocks stack 6 px apart, with alternate blocks nudged 1 px and the sway growing with height.
    if (n <= 0) {
        for (int i = 0; i < 3; ++i) block(c, x - 9 + 6 * i, y - 6, kBlocks[i]);
        return;
    }
    for (int i = 0; i < std::min(n, 5); ++i)
        block(c, x - 3 + (i % 2) + nearest(std::sin(28 * clock) * w * i * 0.7), y - 6 - 6 * i, kBlocks[i]);
}

void doll(Canvas& c, int x, int y, double w, double phase, double clock) {
    // The absolute value means the doll only ever hops upward from y, by up to 3 * w px.
    const int v = y - nearest(std::fabs(std::sin(10 * clock)) * w * 3);
    c.fill(x - 4, v - 4, 3, 4, kOutline);
    c.fill(x + 1, v - 4, 3, 4, kOutline);
    c.fill(x - 3, v - 3, 1, 2, kSkin);
    c.fill(x + 2, v - 3, 1, 2, kSkin);
    // The dress widens downward; each row's outline sits under the next.
    c.hline(x - 3, x + 3, v - 11, kOutline);
    for (int k = 1; k <= 6; ++k) {
        const int hw = 2 + (k - 1) / 2;
        c.hline(x - hw, x + hw, v - 12 + k, 0xFFE04A5A);
        // Row v - 5, the widest outline row, is then overdrawn by the hem line below it.
        c.hline(x - (2 + k / 2) - 1, x + 3 + k / 2, v - 11 + k, kOutline);
    }
    c.hline(x - 5, x + 5, v - 5, 0xFFB83A48);
    c.hline(x - 1, x + 1, v - 11, kCream);
    const int a = nearest(1.5 * std::sin(6 * phase));
    c.fill(x - 6, v - 10, 2, 3, kOutline);
    c.pset(x - 5, v - 8, kSkin);
    // The right arm rises by a + 2 only while phase is positive. a is -2..2, so the lift is 0..4
    // px. The left arm never moves.
    const int l = phase > 0 ? a + 2 : 0;
    c.fill(x + 4, v - 10 - l, 2, 3, kOutline);
    c.pset(x + 4, v - 8 - l, kSkin);
    c.ellipse(x, v - 14, 3, 3, kOutline);
    c.ellipse(x, v - 14, 2, 2, kSkin);
    c.hline(x - 2, x + 2, v - 17, kOutline);
    c.hline(x - 2, x + 2, v - 16, kHair);
    c.fill(x - 4, v - 15, 1, 4, kHair);
    c.fill(x + 4, v - 15, 1, 4, kHair);
    c.pset(x - 4, v - 11, kPink);
    c.pset(x + 4, v - 11, kPink);
    c.pset(x - 1, v - 14, kOutline);
    c.pset(x + 1, v - 14, kOutline);
    c.pset(x, v - 12, 0xFFE07A8A);
}

void dollhouse(Canvas& c, int x, int y, double w, double phase) {
    c.fill(x - 18, y - 3, 36, 3, kOutline);
    c.fill(x - 17, y - 2, 34, 1, 0xFFA0703C);
    c.fill(x - 15, y - 27, 30, 24, kOutline);
    c.fill(x - 14, y - 26, 28, 23, 0xFFF6E2C8);
    c.fill(x + 12, y - 26, 2, 23, 0xFFE0C4A0);
    c.fill(x + 7, y - 38, 4, 6, kOutline);
    c.fill(x + 8, y - 37, 2, 5, 0xFFC86050);
    for (int i = 0; i <= 10; ++i) {
        // The half width grows from 2 at the roof peak to 17 at row 10. Only rows 1..9 are filled,
        // and every third row is darker. The outline-only row 10 lands on the wall's top edge.
        const int w2 = 2 + (15 * i) / 10, row = y - 37 + i;
        c.hline(x - w2 - 1, x + w2 + 1, row, kOutline);
        if (i >= 1 && i <= 9) c.hline(x - w2, x + w2, row, i % 3 == 0 ? 0xFFB04460 : 0xFFD8607A);
    }
    c.hline(x - 14, x + 13, y - 15, 0xFFE0C4A0);
    const int win[3][2] = {{x - 11, y - 24}, {x + 3, y - 24}, {x - 11, y - 12}};
    for (const auto& wn : win) {
        c.fill(wn[0], wn[1], 8, 7, kOutline);
        c.fill(wn[0] + 1, wn[1] + 1, 6, 5, 0xFFFFE08A);
        c.vline(wn[0] + 4, wn[1] + 1, wn[1] + 5, 0xFFE0B050);
    }
    // The window showing the figure is picked by trunc of phase, with negatives treated as 0.
    // Phase 0 uses the first window, 1.x the second and 2.x the third, and the pattern then
    // repeats through num::wrap.
    const auto& fig = win[num::wrap(trunc(std::max(phase, 0.0)), 3)];
    c.fill(fig[0] + 2, fig[1] + 3, 3, 3, 0xFFF4C8A0);
    c.hline(fig[0] + 1, fig[0] + 5, fig[1] + 2, 0xFF8A4A2A);
    c.pset(fig[0] + 3, fig[1] + 4, kOutline);
    c.fill(x + 4, y - 13, 7, 10, kOutline);
    // Above 0.3 wobble the door is drawn open: a dark doorway with the door leaf outside it.
    // Otherwise it is drawn shut with a yellow knob.
    if (w > 0.3) {
        c.fill(x + 5, y - 12, 5, 9, 0xFF5A3A2A);
        c.fill(x + 10, y - 12, 2, 9, 0xFFB06A3A);
    } else {
        c.fill(x + 5, y - 12, 5, 9, 0xFFB06A3A);
        c.pset(x + 9, y - 8, kYellow);
    }
    c.hline(x - 11, x - 3, y - 4, 0xFF3E8A48);
    c.pset(x - 10, y - 5, kPink);
    c.pset(x - 7, y - 5, 0xFFD8433C);
    c.pset(x - 4, y - 5, kPink);
}

void plush(Canvas& c, int x, int y, double w) {
    const int cy = y - 7 + nearest(2 * w * std::sin(12 * w));
    // The first pass draws longer outline rays and a radius-4 centre. The second pass draws
    // shorter yellow rays and a radius-3 centre over them, leaving a 1-px border.
    for (int pass = 0; pass < 2; ++pass) {
        const int len = pass == 0 ? 7 : 6;
        const uint32_t colour = pass == 0 ? kOutline : kYellow;
        for (int i = 0; i < 5; ++i) {
            // The five rays are 2π/5 apart, starting at -π/2, so the first ray points straight up.
            const double a = 1.2566 * i - 1.5708;
            c.line(x, cy, x + nearest(len * std::cos(a)), cy + nearest(len * std::sin(a)), colour);
        }
        c.ellipse(x, cy, 4 - pass, 4 - pass, colour);
    }
    c.pset(x - 1, cy - 1, kOutline);
    c.pset(x + 1, cy - 1, kOutline);
    c.pset(x, cy + 1, 0xFFD77A96);
}

void musicbox(Canvas& c, int x, int y, double w, double clock) {
    // p is the lid opening, from 0 (shut) to 1 (upright).
    const double p = std::clamp(w, 0.0, 1.0);
    c.fill(x - 7, y - 9, 14, 9, kOutline);
    c.fill(x - 6, y - 8, 12, 7, kPink);
    c.hline(x - 6, x + 5, y - 5, 0xFFD77A96);
    c.pset(x, y - 6, kYellow);
    c.fill(x + 7, y - 6, 2, 1, kOutline);
    c.vline(x + 8, y - 8, y - 6, kOutline);
    if (p > 0.05) {
        // The lid pivots at the hinge (x - 7, y - 9). At p = 1 it stands straight up to y - 18. At
        // p = 0.25 its tip is at (x + 2, y - 11).
        c.line(x - 7, y - 9, x - 7 + nearest(12 * (1 - p)), y - 9 - nearest(9 * p), kOutline);
        c.pset(x, y - 11, 0xFF9A6AD0);
        c.pset(x + nearest(2 * std::sin(8 * clock)), y - 12, kCream);
    } else {
        c.fill(x - 7, y - 11, 14, 2, kOutline);
        c.hline(x - 6, x + 5, y - 10, 0xFFFFD3DC);
    }
}

}  // namespace

void drawToys(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    // All three values are cleaned once here. The spinning top is handed the raw look and cleans
    // its fields itself.
    const double w = val(look.wobble), phase = val(look.phase), clock = val(look.clock);
    if (id == "duck_toy") duck(c, x, y, flip, w, phase, clock);
    else if (id == "spintop") spintop(c, x, y, flip, look);
    else if (id == "rings") rings(c, x, y, w, phase, clock);
    else if (id == "blocks") blocks(c, x, y, w, phase, clock);
    else if (id == "doll") doll(c, x, y, w, phase, clock);
    else if (id == "dollhouse") dollhouse(c, x, y, w, phase);
    else if (id == "plush") plush(c, x, y, w);
    else if (id == "musicbox") musicbox(c, x, y, w, clock);
}

}  // namespace gfx
