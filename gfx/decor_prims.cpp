// The small drawing operations the decor pieces are built from: outlined
// blocks and rugs, clipped discs, stars, sparkles, gym parts, fir tiers.
#include <algorithm>
#include <cmath>

#include "gfx/decor.h"

namespace gfx {

namespace {

// Its alpha byte is below 0xFF, unlike the opaque colours used elsewhere.
constexpr uint32_t kCreamTop = 0x5AFFF7E8;

}  // namespace

void box(Canvas& c, int x, int y, int w, int h, uint32_t fill, uint32_t shade) {
    // The outline block is filled first, then inset by one pixel. A 2-px shade column goes along
    // the inside right edge, and the top highlight stops where that column starts.
    c.fill(x, y, w, h, kOutline);
    c.fill(x + 1, y + 1, w - 2, h - 2, fill);
    c.fill(x + w - 3, y + 1, 2, h - 2, shade);
    c.hline(x + 1, x + w - 3, y + 1, kCreamTop);
}

void rug(Canvas& c, int cx, int y, int rx, int ry, uint32_t edge, uint32_t field, uint32_t centre) {
    // The centre is raised ry+1 rows, so the outer ellipse's bottom row lands on y-1.
    const int cy = y - ry - 1;
    c.ellipse(cx, cy, rx, ry, edge);
    c.ellipse(cx, cy, rx - 3, ry - 1, field);
    // For rx 72 the rings are 72, 69, 60 and 56 wide. This leaves an edge band, a field band, a
    // centre band and an inner patch of field.
    c.ellipse(cx, cy, rx - 12, ry - 3, centre);
    c.ellipse(cx, cy, rx - 16, ry - 4, field);
}

void ellipseIn(Canvas& c, int cx, int cy, int rx, int ry, uint32_t colour, int clipX, int clipY, int clipW,
               int clipH) {
    if (rx < 0 || ry < 0) return;
    // The half pixel added to each squared radius lets the tip rows keep a pixel. For rx = ry = 2,
    // the top row i 2 gives rest 1-4/4.5 and k 0, which is one pixel.
    const double ax = static_cast<double>(rx) * rx + 0.5;
    const double ay = static_cast<double>(ry) * ry + 0.5;
    // Rows are clipped to the clip rectangle before any work is done. A negative radius draws
    // nothing.
    const int y0 = std::max(cy - ry, clipY), y1 = std::min(cy + ry, clipY + clipH - 1);
    const int xl = clipX, xr = clipX + clipW - 1;
    for (int py = y0; py <= y1; ++py) {
        const int i = py - cy;
        const double rest = 1.0 - static_cast<double>(i * i) / ay;
        if (rest < 0) continue;
        // The widest o with o*o / ax <= rest, found from the real root and
        // checked with the same integer products the rule uses.
        int k = static_cast<int>(std::sqrt(rest * ax));
        while (k < rx && static_cast<double>((k + 1) * (k + 1)) / ax + static_cast<double>(i * i) / ay <= 1) ++k;
        while (k >= 0 && static_cast<double>(k * k) / ax + static_cast<double>(i * i) / ay > 1) --k;
        if (k < 0) continue;
        // Each span is also trimmed to the clip columns, and rows trimmed away entirely are
        // skipped.
        const int a = std::max(cx - k, xl), b = std::min(cx + k, xr);
        if (a <= b) c.hline(a, b, py, colour);
    }
}

void fiveStar(Canvas& c, int cx, int cy, int r, uint32_t colour) {
    double vx[10], vy[10];
    // Ten vertices 36° apart start straight up and alternate between radius r and 0.45r.
    for (int k = 0; k < 10; ++k) {
        const double a = k * 36.0 * 3.14159265358979 / 180.0;
        const double R = (k % 2 == 0) ? r : 0.45 * r;
        vx[k] = cx + R * std::sin(a);
        vy[k] = cy - R * std::cos(a);
    }
    auto inside = [&](int px, int py) {
        const double x = px + 0.5, y = py + 0.5;
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++) {
            // An even-odd crossing test at the pixel centre counts how many of the ten edges cross
            // the row to the right of the point.
            if ((vy[i] > y) != (vy[j] > y) && x < (vx[j] - vx[i]) * (y - vy[i]) / (vy[j] - vy[i]) + vx[i]) in = !in;
        }
        return in;
    };
    shape(c, cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, inside, [&](int, int) { return colour; });
}

void twinkle(Canvas& c, int x, int y, double t, int seed) {
    uint32_t h = static_cast<uint32_t>(seed) * 0x9E3779B1u;
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    h = h ^ (h >> 15);
    // The seed's hash is scaled to r in [0, 1) from its low 24 bits.
    const double r = static_cast<double>(h & 0xFFFFFF) / 16777216.0;
    // p repeats every 5 time units. The sparkle shows only while p is between 0 and 0.5, and 3*r
    // staggers different seeds.
    const double p = std::fmod(3 * r + 0.6 * t, 3.0);
    if (p > 0.5 || p < 0) return;
    // Alpha rises to 255 at p 0.25 and falls back to 0 at p 0.5.
    const int a = static_cast<int>(255 * std::sin(2 * 3.14159 * p));
    if (a <= 0) return;
    // The arms use 70% of the centre alpha, and the outer tips use 40% only near the peak. For
    // example, a 200 gives 140 and 80.
    const int a7 = 7 * a / 10, a4 = 4 * a / 10;
    auto cream = [](int alpha) { return (static_cast<uint32_t>(alpha) << 24) | 0xFFF7E8u; };
    c.pset(x, y, cream(a));
    c.pset(x - 1, y, cream(a7));
    c.pset(x + 1, y, cream(a7));
    c.pset(x, y - 1, cream(a7));
    c.pset(x, y + 1, cream(a7));
    if (p > 0.15 && p < 0.35) {
        c.pset(x - 2, y, cream(a4));
        c.pset(x + 2, y, cream(a4));
        c.pset(x, y - 2, cream(a4));
        c.pset(x, y + 2, cream(a4));
    }
}

void plateAt(Canvas& c, int x, int y) {
    // The disc behind is shifted 2 right and 1 up from the front one.
    c.ellipse(x + 2, y - 1, 7, 7, kOutline);
    c.ellipse(x + 2, y - 1, 6, 6, 0xFF6B6474);
    c.ellipse(x, y, 7, 7, kOutline);
    c.ellipse(x, y, 6, 6, 0xFFA8A2B0);
    c.ellipse(x, y, 3, 3, 0xFF6B6474);
    c.fill(x - 1, y - 1, 2, 2, kOutline);
}

void pawTo(Canvas& c, int x0, int y0, int x1, int y1, uint32_t colour) {
    // The lines one row above and below in the outline colour give a 3-px stroke, and the 3×3
    // block rounds off the end.
    c.line(x0, y0 + 1, x1, y1 + 1, kOutline);
    c.line(x0, y0 - 1, x1, y1 - 1, kOutline);
    c.line(x0, y0, x1, y1, colour);
    c.fill(x1 - 1, y1 - 1, 3, 3, kOutline);
    c.pset(x1, y1, colour);
}

void kettlebellAt(Canvas& c, int x, int y) {
    // Two frames form the handle above the outlined body disc.
    c.frame(x - 3, y - 7, 7, 5, kOutline);
    c.frame(x - 2, y - 6, 5, 3, 0xFFA8A2B0);
    c.ellipse(x, y, 7, 6, kOutline);
    c.ellipse(x, y, 6, 5, 0xFF6B6474);
    c.fill(x - 3, y - 2, 2, 2, 0xFFA8A2B0);
    c.hline(x - 3, x + 3, y + 3, 0xFF9B2A35);
}

uint32_t mixC2(uint32_t a, uint32_t b, double f) {
    f = std::clamp(f, 0.0, 1.0);
    // std::clamp returns NaN for a NaN input, so this check is what turns it into 0.
    if (std::isnan(f)) f = 0;
    auto ch = [&](int sh) {
        const double ca = (a >> sh) & 0xFF, cb = (b >> sh) & 0xFF;
        // Each channel is blended and rounded by adding 0.5. Channels 0 and 255 at f 0.5 give 128.
        // The alpha is always set to 0xFF.
        return static_cast<uint32_t>(ca * (1 - f) + cb * f + 0.5) << sh;
    };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

void firTiers(Canvas& c, int cx, int top, int H, int W) {
    // Each tier is given as (b, width). The bottom tier is the widest, and each tier above is
    // narrower and starts higher.
    const int tiers[3][2] = {{H, W}, {H / 2, W - W / 4}, {0, W - W / 2}};
    for (const auto& tier : tiers) {
        const int b = tier[0], hw = tier[1] / 4;
        // With H = W = 40, the tiers run from top+10 to top+20 with half-width 10, top+5 to top+15
        // with 7, and top to top+10 with 5.
        const int tierTop = top + b / 4, tierBottom = top + (b + H) / 4;
        // span is at least 1, so the mask never divides by zero.
        const int span = std::max(tierBottom - tierTop, 1);
        auto mask = [&](int px, int py) {
            if (py < tierTop || py > tierBottom) return false;
            // The half-width grows linearly from the apex to hw at the tier bottom. The +0.5 keeps
            // one pixel at the apex.
            return std::abs(px - cx) <= static_cast<double>(py - tierTop) / span * hw + 0.5;
        };
        auto colour = [&](int px, int py) -> uint32_t {
            const int a = py - tierTop;
            // Every fourth row is speckled in the second colour wherever px+py is a multiple of 3.
            if (a % 4 == 3 && (px + py) % 3 == 0) return 0xFF3E8A48;
            return px < cx - 1 ? 0xFF4FA85A : 0xFF3E8A48;
        };
        shape(c, cx - hw - 1, tierTop, cx + hw + 1, tierBottom, mask, colour);
    }
}

}  // namespace gfx
