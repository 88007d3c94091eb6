// The ponies, drawn from plain primitives in two passes: every part a pixel
// larger in the outline colour first, then the parts in their colours, so one
// outline runs round the whole animal.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/animals.h"
#include "gfx/text.h"

namespace gfx {

namespace {

// One colour for each body part. markings adds a white row above each hoof and a white stripe down
// the face.
struct PonyColours {
    uint32_t body, muzzle, mane, maneLight, shade, brow, hooves, eye, nostril, mouth;
    bool markings;
};

constexpr PonyColours kBlonde = {0xFFEBC27C, 0xFFFAE8C0, 0xFFFFF4D0, 0xFFEAD8A0, 0xFFC89A50,
                                 0xFFC89A50, 0xFF7A5A34, 0xFF3A2A1C, 0xFFB08850, 0xFFC09860, false};
constexpr PonyColours kBlack = {0xFF4A4254, 0xFF7A7082, 0xFF1C1824, 0xFF100C16, 0xFF2E2836,
                                0xFF6A6074, 0xFF18141C, 0xFF0C0A10, 0xFF2E2836, 0xFF2E2836, true};
constexpr uint32_t kWhite = 0xFFFFF7E8;

// Halves round away from zero, and NaN or infinity become 0.
int nearest(double v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0; }

// k refers to one of the two constant colour tables. The fields are filled once in layOut and only
// read afterwards.
struct Pony {
    const PonyColours& k;
    int x, y, dir, pose;
    int g;        // the row the hooves end on
    int B, N, H;  // body, neck and head centre rows
    int hx, earX, tx;
    double sway;  // mane and tail
};

Pony layOut(const std::string& kind, int x, int y, bool flip, double t, int pose) {
    const int dir = flip ? -1 : 1;
    // The hop lifts the pony 0 to 4 px, and only while hopping. At t 0.1, |sin 0.9|*4 is about
    // 3.13, which rounds to 3.
    const int hop = pose == kHopping ? nearest(std::fabs(std::sin(9 * t)) * 4) : 0;
    // Any kind other than "pony_black" gets the blonde colours.
    Pony p{kind == "pony_black" ? kBlack : kBlonde, x, y, dir, pose, y - hop, 0, 0, 0, 0, 0, 0, 0};
    // A sleeping pony lies lower and does not use the hop.
    if (pose == kAsleep) {
        p.B = y - 7, p.N = y - 10, p.H = y - 11;
    } else {
        p.B = y - hop - 14, p.N = y - hop - 20, p.H = y - hop - 25;
        // The resting head bobs by at most one row. Adding x keeps ponies at different places out
        // of step.
        if (pose == kResting) p.H += nearest(0.8 * std::sin(1.3 * t + x));
    }
    p.hx = x + dir * 13;
    p.earX = dir > 0 ? p.hx - 4 : p.hx + 2;
    p.tx = x - dir * 12;
    p.sway = std::sin(2.2 * t + x);
    if (!std::isfinite(p.sway)) p.sway = 0;
    return p;
}

void legs(Canvas& c, const Pony& p, double phase, bool outline) {
    if (p.pose == kAsleep) return;
    static constexpr int kD[] = {-8, -4, 3, 7};
    // The gait runs through two cycles per unit of phase.
    const double f = std::fmod(2 * phase, 1.0);
    const bool firstHalf = f < 0.5;
    for (int i = 0; i < 4; ++i) {
        const int lx = p.x + p.dir * kD[i], top = p.B + 4;
        // While walking, legs 0 and 2 lift in the first half of each cycle and legs 1 and 3 in the
        // second. A lifted hoof ends 2 rows higher.
        const bool lifted = p.pose == kWalking && ((i % 2 == 1) != firstHalf);
        const int e = lifted ? p.g - 2 : p.g;
        if (outline) {
            // The outline column is one pixel wider on each side and one row longer than the leg
            // it surrounds.
            c.fill(lx - 2, top, 5, e + 1 - top, kOutline);
            continue;
        }
        c.fill(lx - 1, top, 3, e - top, p.k.body);
        c.fill(lx - 1, e - 2, 3, 2, p.k.hooves);
        if (p.k.markings) c.hline(lx - 1, lx + 1, e - 3, kWhite);
        c.vline(p.dir > 0 ? lx - 1 : lx + 1, top + 1, p.k.markings ? e - 4 : e - 3, p.k.shade);
    }
}

void tail(Canvas& c, const Pony& p, bool outline) {
    const bool asleep = p.pose == kAsleep;
    const int rows = asleep ? 6 : 11;
    for (int k = 0; k < rows; ++k) {
        const int row = p.B - 4 + k;
        // The tail stops before the pony's base row y.
        if (row >= p.y) break;
        // The bend grows down the tail, up to about one pixel at the tip.
        const int bend = nearest(0.12 * k * p.sway);
        // A sleeping pony's tail trails back from the body centre, moving one pixel further out
        // every two rows.
        const int centre = asleep ? p.x + bend - p.dir * (12 + k / 2) : p.tx + bend;
        const bool wide = k >= 2 && k <= 8;
        const int left = centre - (wide ? 2 : 1), width = wide ? 4 : 3;
        if (outline) c.hline(left - 1, left + width, row, kOutline);
        else c.hline(left, left + width - 1, row, k % 3 == 1 ? p.k.maneLight : p.k.mane);
    }
}

void bodyParts(Canvas& c, const Pony& p, bool outline) {
    // In the outline pass every ellipse grows by one pixel. The fill pass that follows then leaves
    // only a one-pixel rim.
    const int o = outline ? 1 : 0;
    const uint32_t body = outline ? kOutline : p.k.body;
    c.ellipse(p.x, p.B, 11 + o, 6 + o, body);
    c.ellipse(p.x + p.dir * 9, p.N, 4 + o, 5 + o, body);
    c.ellipse(p.hx, p.H, 5 + o, 4 + o, body);
    c.ellipse(p.hx + p.dir * 4, p.H + 2, 3 + o, 2 + o, outline ? kOutline : p.k.muzzle);
    if (outline) c.fill(p.earX - 1, p.H - 7, 4, 4, kOutline);
    else c.fill(p.earX, p.H - 6, 2, 3, p.k.body);
}

void bellyShade(Canvas& c, const Pony& p) {
    // The shade ellipse is mostly repainted by the body ellipse above it, which leaves a crescent
    // along the belly. The neck is redrawn so that no shade shows there.
    c.ellipse(p.x - 1, p.B + 3, 8, 2, p.k.shade);
    c.ellipse(p.x + 1, p.B - 1, 8, 4, p.k.body);
    c.ellipse(p.x + p.dir * 9, p.N, 3, 4, p.k.body);
}

void mane(Canvas& c, const Pony& p) {
    const int base = p.hx - p.dir * 4;
    c.fill(base - 2, p.H - 5, 4, 1, p.k.mane);
    for (int i = 0; i <= 8; ++i) {
        // Strands step back from the head by 6*(i+1)/10 columns, from 0 at i 0 to 5 at i 8.
        const int col = base - p.dir * (6 * (i + 1) / 10) - 2;
        // Rows run H-4 to H for i below 5, then H+2 to H+5, so row H+1 is left empty.
        const int row = i < 5 ? p.H - 4 + i : p.H - 3 + i;
        c.fill(col, row, 4, 1, i % 2 == 0 ? p.k.maneLight : p.k.mane);
    }
    c.fill(p.hx - p.dir * 2 - 1, p.H - 5, 4, 2, p.k.mane);
    c.fill(p.hx - 1, p.H - 3, 2, 1, p.k.mane);
}

void face(Canvas& c, const Pony& p, double t) {
    const int w1 = p.hx + p.dir, w2 = p.hx + 2 * p.dir;
    if (p.k.markings) c.vline(p.hx + p.dir * 3, p.H - 2, p.H + 1, kWhite);
    if (p.pose != kAsleep) {
        // Taking the min of w1 and w2 keeps the 2×2 eye on the same two columns in either
        // direction. The highlight pixel goes at w2.
        c.fill(std::min(w1, w2), p.H - 1, 2, 2, p.k.eye);
        c.pset(w2, p.H - 1, kWhite);
        c.hline(std::min(w1, w2), std::max(w1, w2), p.H - 2, p.k.brow);
    } else {
        c.hline(std::min(w1, w2), std::max(w1, w2), p.H, kOutline);
        // The "z" shows during the first half of every two-unit stretch of t.
        if (std::fmod(t, 2.0) < 1) text(c, p.hx + p.dir * 3, p.H - 13, "z", 0xFF3A5F9E, 1);
    }
    c.pset(p.hx + p.dir * 6, p.H + 2, p.k.nostril);
    c.pset(p.hx + p.dir * 5, p.H + 3, p.k.mouth);
}

}  // namespace

void drawPony(Canvas& c, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose) {
    const Pony p = layOut(kind, x, y, flip, t, pose);
    // Both passes run in order, outline then fill, so every part's fill covers the outlines where
    // parts overlap. This leaves one outline around the whole animal.
    for (bool outline : {true, false}) {
        legs(c, p, phase, outline);
        tail(c, p, outline);
        bodyParts(c, p, outline);
    }
    bellyShade(c, p);
    mane(c, p);
    face(c, p, t);
}

}  // namespace gfx
