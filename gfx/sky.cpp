// The sky picture, the weather in front of it and the light levels of the
// sun and the moon. Positions come from the unit hash of an element's index
// and the clock, so nothing is kept between frames.
#include "gfx/sky.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/weather.h"
#include "gfx/decor.h"

namespace gfx {

namespace {

// Paints the sky into a canvas rectangle, paints the weather over it, and reports the sun, moon
// and meteor state to the rest of the program. sky works out one SkyState (daylight, twilight,
// cloud cover, hour and sun times) and then paints layers back to front: gradient, stars or
// decorative stars with a meteor, rainbow, moon, sun, clouds and lightning. drawPrecip is a
// separate pass for weather kinds 2 to 5. Because every element comes from unitHash of its index
// combined with the clock, the same look and t always give the same picture. The only state
// outside a call is the meteor test switch.
constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;

// The six rainbow bands, with index 0 at the outer radius R.
constexpr uint32_t kBow[6] = {0xFFF05848, 0xFFF89840, 0xFFF8E050, 0xFF68C860, 0xFF4898E8, 0xFF8468D0};

struct Offset {
    int dx, dy;
};
// Fixed star offsets from the rectangle's top-left corner; any offset beyond the rectangle is
// skipped.
constexpr Offset kDecoStars[16] = {{6, 5},   {20, 12},  {34, 4},   {45, 16},  {12, 22},  {50, 8},
                                   {28, 26}, {70, 9},   {95, 18},  {130, 6},  {160, 20}, {190, 10},
                                   {220, 15}, {250, 5}, {280, 19}, {305, 8}};

uint32_t withAlpha(uint32_t rgb, int alpha) {
    // The top byte is replaced, and a negative alpha clamps to transparent.
    alpha = std::clamp(alpha, 0, 255);
    return (static_cast<uint32_t>(alpha) << 24) | (rgb & 0xFFFFFF);
}

int nearest(double v) { return static_cast<int>(std::lround(v)); }

// a mod m in [0, m), also for a negative clock.
double wrap(double a, double m) {
    if (!(m > 0)) return 0;
    double r = std::fmod(a, m);
    if (r < 0) r += m;
    // A tiny negative r can round up to m when m is added, so that case maps to 0 to keep the
    // result below m.
    return r >= m ? 0 : r;
}

// Set by the sky test switch for the whole run.
bool g_meteorEveryNight = false;

// Both outputs are optional. The day ramp rises over 1.5 hours starting 0.9 hours before sunrise
// and falls over 1.5 hours starting 0.6 hours before sunset; with rise 6, hour 5.85 gives 0.5 and
// hour 6.6 gives 1.
void daylight(const SkyLook& look, double* day, double* twilight) {
    double rise = 6, set = 18;
    core::sunTimes(look.dayOfYear, &rise, &set);
    const double hr = look.daySec / 3600.0;
    const double up = std::clamp((hr - (rise - 0.9)) / 1.5, 0.0, 1.0);
    const double down = std::clamp(1 - (hr - (set - 0.6)) / 1.5, 0.0, 1.0);
    if (day) *day = std::min(down, up);
    if (twilight)
        *twilight = std::clamp(std::max(1 - std::fabs(hr - set) / 0.9, 1 - std::fabs(hr - rise) / 0.9), 0.0, 1.0);
}

void sunTimesOf(const SkyLook& look, double* rise, double* set) {
    *rise = 6;
    *set = 18;
    core::sunTimes(look.dayOfYear, rise, set);
}

// Where the moon stands: false while it is down or there is none; f runs
// from 0 at moonrise to 1 at moonset.
bool moonUp(const SkyLook& look, double* f) {
    if (look.moonPhase < 0) return false;
    const double hr = look.daySec / 3600.0;
    // off is the hour's distance from moonPhase·24 + 12.67; the added 96 keeps the fmod argument
    // positive, and off is folded into (-12, 12].
    double off = std::fmod(hr - (look.moonPhase * 24 + 12.67) + 96, 24);
    if (off > 12) off -= 24;
    if (!(std::fabs(off) < 6.2)) return false;
    // The moon stays up for 6.2 hours either side; phase 0 at hour 12.67 gives f 0.5, the top of
    // the arc.
    if (f) *f = (off + 6.2) / 12.4;
    return true;
}

// 0 at phase 0, 1 at phase 0.5 and 0 again at phase 1.
double moonLit(const SkyLook& look) { return 0.5 - 0.5 * std::cos(kTwoPi * look.moonPhase); }

bool rainy(int kind) { return kind == 2 || kind == 3; }

// Blends one colour over a rectangle; rows of equal pixels blend once.
void wash(Canvas& c, int x, int y, int w, int h, uint32_t colour) {
    if (w <= 0 || h <= 0 || (colour >> 24) == 0) return;
    // The canvas is offset by ox plus sideL horizontally and by oy vertically, and the rectangle
    // is clipped to usedW and h.
    const int bx = c.ox + c.sideL;
    const int X0 = std::max(0, x + bx), X1 = std::min(c.usedW(), x + bx + w);
    const int Y0 = std::max(0, y + c.oy), Y1 = std::min(c.h, y + c.oy + h);
    if (X0 >= X1 || Y0 >= Y1) return;
    // lastIn 0 is paired with blend(0, colour) from the start, so a first pixel of 0 still gets
    // the correct result.
    uint32_t lastIn = 0, lastOut = blend(0, colour);
    // The stored buffer has two pixels per canvas pixel in each direction, with rows kStoreW
    // apart.
    for (int DY = 2 * Y0; DY < 2 * Y1; ++DY) {
        uint32_t* row = c.px.data() + static_cast<size_t>(DY) * kStoreW;
        for (int DX = 2 * X0; DX < 2 * X1; ++DX) {
            const uint32_t p = row[DX];
            if (p != lastIn) {
                lastIn = p;
                lastOut = blend(p, colour);
            }
            row[DX] = lastOut;
        }
    }
}

// A pixel of the rectangle only.
struct Rect {
    int x, y, w, h;
    bool has(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

void dot(Canvas& c, const Rect& r, int px, int py, uint32_t colour) {
    if (r.has(px, py)) c.pset(px, py, colour);
}

// ---- the sky's layers ----

struct SkyState {
    // d is daylight, tw twilight, c cover and hr the hour; paintGradient fills top and bottom for
    // later layers.
    double d = 0, tw = 0, c = 0, hr = 0, rise = 6, set = 18;
    uint32_t top = 0, bottom = 0;
};

void paintGradient(Canvas& c, const Rect& r, const SkyLook& look, SkyState& s) {
    const uint32_t top0 = mixC2(0xFF14123A, 0xFF6FB8F0, s.d);
    const uint32_t bottom0 = mixC2(0xFF2C2860, 0xFFBDE6FA, s.d);
    // The twilight tint scales with tw and fades out as the cover grows.
    const uint32_t top1 = mixC2(top0, 0xFF6A5CA8, s.tw * 0.7 * (1 - s.c));
    const uint32_t bottom1 = mixC2(bottom0, 0xFFF6A070, s.tw * 0.85 * (1 - s.c));
    // Weather kinds 4 and 5 use a paler grey.
    const bool pale = look.weather == 4 || look.weather == 5;
    const uint32_t grey = pale ? mixC2(0xFF3A3C48, 0xFFD4D8E0, s.d) : mixC2(0xFF262836, 0xFF8E96A6, s.d);
    s.top = mixC2(top1, grey, s.c);
    s.bottom = mixC2(bottom1, grey, 0.85 * s.c);
    // Using h-1 makes the last row exactly the bottom colour, and the floor of 1 avoids a zero
    // divisor for a one-row sky.
    const double div = std::max(r.h - 1, 1);
    for (int i = 0; i < r.h; ++i) c.fill(r.x, r.y + i, r.w, 1, mixC2(s.top, s.bottom, i / div));
}

void paintDecorativeNight(Canvas& c, const Rect& r, const SkyState& s, double t) {
    // Stars fade as daylight grows: at d 0.25 the alpha is 127.
    const int alpha = static_cast<int>((1 - 2 * s.d) * 255);
    for (const Offset& o : kDecoStars) {
        if (o.dx >= r.w || o.dy >= r.h) continue;
        // Each star shows the first colour for 2 of every 2.3 clock units.
        const uint32_t rgb = std::fmod(o.dx + t, 2.3) < 2 ? 0xFFF7E8 : 0xF7D154;
        c.pset(r.x + o.dx, r.y + o.dy, withAlpha(rgb, alpha));
    }
    // A disc of the sky's top colour, moved 2 right and 1 up, covers most of the radius-5 disc and
    // leaves a crescent.
    const int ax = r.x + r.w - 14, ay = r.y + 10, bx = r.x + r.w - 12, by = r.y + 9;
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            if (dx * dx + dy * dy <= 25.5) dot(c, r, ax + dx, ay + dy, 0xFFF7E3C4);
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (dx * dx + dy * dy <= 16.5) dot(c, r, bx + dx, by + dy, s.top);
}

void paintStars(Canvas& c, const Rect& r, const SkyLook& look, const SkyState& s, double t) {
    // Brightness falls with daylight and cover, and a risen moon dims it by up to 35 percent of
    // its light.
    double a = (1 - 2 * s.d) * (1 - 1.6 * s.c);
    if (moonUp(look, nullptr)) a *= 1 - 0.35 * moonLight(look);
    const long area = static_cast<long>(r.w) * r.h;
    // Up to an area of 1349 there are 8 stars; beyond that there is one per 150 pixels, so 160 by
    // 90 gives 96.
    const long n = area <= 1349 ? 8 : area / 150;
    for (long k = 0; k < n; ++k) {
        const uint32_t i = static_cast<uint32_t>(k);
        // Brightness, twinkle rate, colour and position each hash the index with a different
        // multiplier, so each property varies independently.
        const double b = unitHash(13 * i + 5);
        const double twinkle = 0.62 + 0.38 * std::sin((0.7 + 2.4 * unitHash(5 * i + 1)) * t + 1.7 * k);
        const int alpha = static_cast<int>((0.7 * b * b + 0.3) * a * 255 * twinkle);
        if (alpha <= 13) continue;
        const uint32_t rgb = b > 0.9 ? 0xFFF0C0 : unitHash(17 * i + 3) < 0.2 ? 0xC8DCFF : 0xFFF7E8;
        const double hy = unitHash(7 * i + 23);
        const int px = r.x + static_cast<int>(unitHash(3 * i + 11) * r.w);
        // Squaring the hash draws stars toward the top.
        const int py = r.y + static_cast<int>(hy * hy * (r.h - 3));
        dot(c, r, px, py, withAlpha(rgb, alpha));
        // A bright star at a twinkle peak gets a cross at one third of its alpha; the interior
        // check lets the arms use pset without clipping.
        if (b > 0.95 && twinkle > 0.8 && px > r.x && px < r.x + r.w - 1 && py > r.y && py < r.y + r.h - 1) {
            const uint32_t side = withAlpha(rgb, alpha / 3);
            c.pset(px - 1, py, side);
            c.pset(px + 1, py, side);
            c.pset(px, py - 1, side);
            c.pset(px, py + 1, side);
        }
    }
}

void paintMeteor(Canvas& c, const Rect& r, const SkyLook& look, double t) {
    int slot = 0;
    double p = 0;
    // meteorSlot decides whether a meteor is showing; its slot seeds the direction, a length of 26
    // to 56 capped at 45 percent of the width, and the start x.
    if (!meteorSlot(look, t, &slot, &p)) return;
    const uint32_t s = static_cast<uint32_t>(slot);
    const int dir = unitHash(7 * s + 1) >= 0.5 ? 1 : -1;
    const double L = std::min(26 + 30 * unitHash(11 * s + 2), 0.45 * r.w);
    const double x0 = r.x + (0.15 + 0.7 * unitHash(5 * s + 3)) * r.w;
    const double hx = x0 + dir * L * p;
    // The head moves L·p sideways and 0.45·L·p down.
    const double hy = r.y + 2 + 0.3 * r.h * unitHash(3 * s + 4) + 0.45 * L * p;
    const double fade = std::sin(3.14159 * p);
    const int N = r.w > 120 ? 18 : 10;
    for (int k = 0; k < N; ++k) {
        // Trail pixels that would fall behind the start x are skipped.
        if ((hx - dir * k - x0) * dir < 0) continue;
        // Alpha falls along the trail, and over time it follows sin(πp) boosted by 1.5 and capped
        // at 1.
        const int alpha = static_cast<int>((1 - static_cast<double>(k) / N) * std::min(1.5 * fade, 1.0) * 255);
        dot(c, r, nearest(hx - dir * k), nearest(hy - 0.45 * k), withAlpha(k < 3 ? 0xFFF7E8 : 0xFFF0B0, alpha));
    }
}

void paintRainbow(Canvas& c, const Rect& r, const SkyLook& look, const SkyState& s) {
    const double sp = std::clamp((s.hr - s.rise) / std::max(s.set - s.rise, 0.1), 0.0, 1.0);
    const double R = std::min(1.15 * r.h, 0.42 * r.w);
    // The arc is centred on the side opposite the sun: a morning sun (sp < 0.5) puts it 70 percent
    // across.
    const double cx = r.x + (sp < 0.5 ? 0.7 : 0.3) * r.w;
    // The centre lies 0.22·R below the bottom edge, so only the upper arc shows.
    const double cy = r.y + r.h + 0.22 * R;
    const double bw = r.w > 120 ? 2 : 1;
    const double strength = std::clamp(look.rainbow, 0.0, 1.0) * s.d;
    const int row0 = std::max(static_cast<int>(cy - R) - 1, r.y);
    const int col0 = std::max(static_cast<int>(cx - R) - 1, r.x);
    const int col1 = std::min(static_cast<int>(cx + R) + 2, r.x + r.w);
    for (int row = row0; row < r.y + r.h; ++row) {
        // The arc fades to nothing at the bottom edge and is at full strength from 35 percent of
        // the height upward.
        const double fade = std::clamp((r.y + r.h - row) / (0.35 * r.h), 0.0, 1.0);
        const int alpha = static_cast<int>(150 * strength * fade);
        if (alpha <= 0) continue;
        const double dy = row - cy;
        // Only the columns whose distance lies within the six bands.
        const double inner = R - 6 * bw, outer = R;
        for (int col = col0; col < col1; ++col) {
            const double dx = col - cx;
            const double d2 = dx * dx + dy * dy;
            // The inner > 0 check stops a small R from excluding every pixel.
            if (d2 > outer * outer || (inner > 0 && d2 <= inner * inner)) continue;
            const int band = static_cast<int>(std::floor((R - std::sqrt(d2)) / bw));
            if (band < 0 || band > 5) continue;
            c.pset(col, row, withAlpha(kBow[band], alpha));
        }
    }
}

void paintMoon(Canvas& c, const Rect& r, const SkyLook& look, const SkyState& s) {
    double f = 0;
    // The moon is hidden once cover reaches 0.5.
    if (!moonUp(look, &f) || s.c >= 0.5) return;
    const double lit = moonLit(look);
    // The radius is 4 up to height 47, 7 from height 96, and h/12 between, so height 60 gives 5.
    const int rad = r.h <= 47 ? 4 : r.h >= 96 ? 7 : r.h / 12;
    const int mx = r.x + 8 + nearest((r.w - 16) * f);
    const int my = r.y + r.h - 5 - nearest((r.h - 14) * std::sin(3.14159 * f));
    // Visibility runs from 1 at night to 0.55 at daylight 0.5, and is a flat 0.42 by day.
    const double vb = s.d <= 0.5 ? 1 - 0.9 * s.d : 0.42;
    const double vis = vb * (1 - 1.4 * s.c);
    if (!(lit > 0.04 && vis > 0.05)) return;
    if (s.d < 0.5) {
        // Three halos, wider ones fainter, are drawn only at night and scale with lit·vis.
        const int radii[3] = {3 * rad, 2 * rad, (3 * rad) >> 1};
        const int weights[3] = {14, 22, 30};
        for (int k = 0; k < 3; ++k)
            ellipseIn(c, mx, my, radii[k], radii[k], withAlpha(0xD8E4FF, static_cast<int>(weights[k] * lit * vis)),
                      r.x, r.y, r.w, r.h);
    }
    // The extra rad/2 rounds off the disc's rim.
    const int rr = rad * rad + (rad >> 1);
    const double k = std::cos(kTwoPi * look.moonPhase);
    const int litAlpha = static_cast<int>(255 * vis), darkAlpha = static_cast<int>(46 * vis);
    for (int dy = -rad; dy <= rad; ++dy) {
        const double span = std::sqrt(std::max(rr - dy * dy, 0));
        for (int dx = -rad; dx <= rad; ++dx) {
            if (dx * dx + dy * dy > rr || !r.has(mx + dx, my + dy)) continue;
            // k = cos(2π·phase) places the terminator: phase 0.25 gives k near 0, so the right
            // half is lit, while phase 0 leaves almost nothing lit; waning phases mirror it.
            const bool on = look.moonPhase < 0.5 ? dx >= span * k - 0.3 : dx <= 0.3 - span * k;
            if (on) {
                uint32_t rgb = 0xF7E3C4;
                // About a fifth of the lit interior pixels, picked by hash, get the crater colour;
                // pixels toward the upper left get the highlight.
                if (unitHash(static_cast<uint32_t>(31 * dx + 57 * dy + 792)) < 0.2 &&
                    dx * dx + dy * dy < (rad - 1) * (rad - 1))
                    rgb = 0xD8D2B8;
                else if (dx + dy < -(rad >> 1))
                    rgb = 0xFFFDF0;
                c.pset(mx + dx, my + dy, withAlpha(rgb, litAlpha));
            } else if (s.d < 0.5) {
                c.pset(mx + dx, my + dy, withAlpha(0x8088B0, darkAlpha));
            }
        }
    }
}

void paintSun(Canvas& c, const Rect& r, const SkyState& s, double t) {
    // The sun shows from half an hour before sunrise to half an hour after sunset and hides once
    // cover reaches 0.45.
    if (!(s.hr > s.rise - 0.5 && s.hr < s.set + 0.5) || s.c >= 0.45) return;
    const double sp = std::clamp((s.hr - s.rise) / std::max(s.set - s.rise, 0.1), 0.0, 1.0);
    const int sx = r.x + 6 + nearest((r.w - 12) * sp);
    const int sy = r.y + r.h - 4 - nearest((r.h - 12) * std::sin(3.14159 * sp));
    // The radius is 4 up to height 55, 8 from height 126, and h/14 between.
    const int R = r.h <= 55 ? 4 : r.h >= 126 ? 8 : r.h / 14;
    // A low sun (twilight above 0.3) is 2 larger and takes the dusk colours.
    const bool low = s.tw > 0.3;
    const int R2 = low ? R + 2 : R;
    const uint32_t glow = low ? 0xFF7A3C : 0xFFE9A0;
    // The pulse is the rounded sine, so it is -1, 0 or 1.
    const int pulse = nearest(std::sin(0.8 * t));
    const int radii[4] = {3 * R2 + pulse, ((5 * R2) >> 1) + pulse, 2 * R2, (3 * R2) >> 1};
    const int weights[4] = {26, 34, 48, 72};
    for (int k = 0; k < 4; ++k)
        ellipseIn(c, sx, sy, radii[k], radii[k], withAlpha(glow, static_cast<int>(weights[k] * (1 - 1.5 * s.c))), r.x,
                  r.y, r.w, r.h);
    const int core[4] = {R2, R2 - 1, (2 * R2) / 3, R2 > 5 ? R2 / 3 : 1};
    const uint32_t day[4] = {0xFFFFC63A, 0xFFFFDC58, 0xFFFFEE8C, 0xFFFFFBE0};
    const uint32_t dusk[4] = {0xFFF0602C, 0xFFFF8C3C, 0xFFFFB65C, 0xFFFFE0A0};
    for (int k = 0; k < 4; ++k) ellipseIn(c, sx, sy, core[k], core[k], low ? dusk[k] : day[k], r.x, r.y, r.w, r.h);
}

// One filled part of a cloud, clipped to the rectangle.
void cloudPart(Canvas& c, const Rect& r, int cx, int cy, int hw, int dyMax, double div, uint32_t colour) {
    // Each row keeps the columns where dx²/ax ≤ 1 − dy²/div, one row span of an ellipse; the span
    // is found before the row is clipped to the rectangle.
    const double ax = static_cast<double>(hw) * hw + 0.5;
    for (int dy = -dyMax; dy <= dyMax; ++dy) {
        const double rest = 1 - dy * dy / div;
        if (rest < 0) continue;
        int lo = cx + hw + 1, hi = cx - hw - 1;
        for (int dx = -hw; dx <= hw; ++dx) {
            if (dx * dx / ax <= rest) {
                lo = std::min(lo, cx + dx);
                hi = std::max(hi, cx + dx);
            }
        }
        const int py = cy + dy;
        if (py < r.y || py >= r.y + r.h) continue;
        lo = std::max(lo, r.x);
        hi = std::min(hi, r.x + r.w - 1);
        if (lo <= hi) c.hline(lo, hi, py, colour);
    }
}

void paintClouds(Canvas& c, const Rect& r, const SkyLook& look, const SkyState& s, double t) {
    const bool wide = r.w > 120;
    int count;
    switch (look.weather) {
        // Kind 0 gets 3 clouds, or 1 on a narrow sky; kind 1 gets 6 or 4; kind 5 gets none; every
        // other kind gets 8 or 6.
        case 0: count = wide ? 3 : 1; break;
        case 1: count = wide ? 6 : 4; break;
        case 5: count = 0; break;
        default: count = wide ? 8 : 6; break;
    }
    const bool wet = rainy(look.weather);
    const uint32_t body =
        0xDC000000u | ((wet ? mixC2(0xFF5A6070, 0xFFB8BEC8, 0.6 * s.d) : mixC2(0xFF606878, 0xFFFFFFFF, s.d)) & 0xFFFFFF);
    const uint32_t under = withAlpha(wet ? 0x3C4252 : 0x8CA4C4, static_cast<int>(70 + 40 * s.c));
    const uint32_t light = withAlpha(0xFFF7E8, static_cast<int>(150 * s.d));
    for (int k = 0; k < count; ++k) {
        const uint32_t i = static_cast<uint32_t>(k);
        const double speed = 1.2 + 2.2 * unitHash(i + 17);
        // Clouds drift at 1.2 to 3.4 pixels per clock unit and wrap over w+40 starting 20 pixels
        // left, so they enter and leave outside the rectangle.
        const int cx = r.x - 20 + static_cast<int>(wrap(speed * t + unitHash(i) * (r.w + 40), r.w + 40));
        const int cy = r.y + 6 + static_cast<int>(unitHash(i + 9) * std::max(r.h / 3, 1));
        int rx = 6 + static_cast<int>(6 * unitHash(i + 3));
        if (k % 2 == 0 && wide) rx += 3;
        // Three body puffs and an underside shade form each cloud; dry skies add a top highlight.
        cloudPart(c, r, cx, cy, rx, 3, 9.5, body);
        cloudPart(c, r, cx + rx / 2, cy - 2, (2 * rx) / 3, 3, 9.5, body);
        cloudPart(c, r, cx - rx / 2, cy - 1, rx / 2, 2, 4.5, body);
        cloudPart(c, r, cx, cy + 2, std::max(rx - 3, 1), 1, 1.5, under);
        if (!wet) cloudPart(c, r, cx + rx / 2, cy - 4, rx / 3, 1, 1.5, light);
    }
}

void paintLightning(Canvas& c, const Rect& r, double strength, double t) {
    strength = std::min(strength, 1.0);
    // The flash washes the whole rectangle before the bolt is drawn.
    wash(c, r.x, r.y, r.w, r.h, withAlpha(0xFFF7E8, static_cast<int>(160 * strength)));
    const uint32_t bolt = withAlpha(0xF7D154, static_cast<int>(255 * strength));
    // The bolt starts in the middle third of the width, picked by hash of the whole units of t.
    int px = r.x + r.w / 3 + static_cast<int>(unitHash(static_cast<uint32_t>(static_cast<int64_t>(t))) * r.w / 3);
    int py = r.y;
    // The jitter hashes 7t truncated, so the bolt's shape changes about seven times per unit of t.
    const uint32_t shape = static_cast<uint32_t>(static_cast<int64_t>(7 * t));
    // At most six segments, each one sixth of the height down and clamped inside the rectangle.
    for (uint32_t k = 0; k < 6 && py < r.y + r.h - 1; ++k) {
        const int nx = std::clamp(px + static_cast<int>((unitHash(shape + k) - 0.5) * 10), r.x, r.x + r.w - 1);
        const int ny = std::min(py + r.h / 6, r.y + r.h - 1);
        c.line(px, py, nx, ny, bolt);
        px = nx;
        py = ny;
    }
}

}  // namespace

double unitHash(uint32_t n) {
    // Multiply and xor-shift mixing; the low 24 bits divided by 2^24 give a value in [0, 1).
    uint32_t v = n * 0x9E3779B1u;
    v ^= v >> 13;
    v *= 0x5BD1E995u;
    v ^= v >> 15;
    return static_cast<double>(v & 0xFFFFFF) / 16777216.0;
}

double skyCover(const SkyLook& look) {
    static constexpr double kCover[6] = {0, 0.3, 0.6, 0.75, 0.5, 0.55};
    // Unknown weather kinds give no cover; weather 3 at blend 0.5 gives 0.375.
    const double cover = look.weather >= 0 && look.weather <= 5 ? kCover[look.weather] : 0;
    return cover * look.weatherBlend;
}

double skyDaylight(const SkyLook& look) {
    double d = 0;
    daylight(look, &d, nullptr);
    return d;
}

double sunLight(const SkyLook& look, double* sunProgress) {
    double rise, set, d;
    sunTimesOf(look, &rise, &set);
    daylight(look, &d, nullptr);
    const double hr = look.daySec / 3600.0;
    // sunProgress is the clamped fraction of the day between sunrise and sunset.
    if (sunProgress) *sunProgress = std::clamp((hr - rise) / std::max(set - rise, 0.1), 0.0, 1.0);
    if (hr < rise || hr > set) return 0;
    // Cover dims sunlight by 1.6·c, so cover at or above 0.625 gives 0.
    return std::clamp((1 - 1.6 * skyCover(look)) * d, 0.0, 1.0);
}

double moonLight(const SkyLook& look) {
    double f = 0;
    if (!moonUp(look, &f)) return 0;
    // The light peaks when f is 0.5, at the top of the arc, and cover of 0.56 or more removes it.
    return moonLit(look) * std::sin(f * kPi) * std::clamp(1 - 1.8 * skyCover(look), 0.0, 1.0);
}

bool meteorSlot(const SkyLook& look, double t, int* slot, double* progress) {
    // Meteors need daylight no higher than 0.2 and cover below 0.4.
    if (skyDaylight(look) > 0.2 || skyCover(look) >= 0.4) return false;
    const int64_t s = static_cast<int64_t>(t / 6);
    if (!g_meteorEveryNight) {
        const int day = look.dayOfYear;
        // Each 6-unit slot has a 9 percent chance, or 50 percent on the listed day ranges, hashed
        // from daySeed and the slot; the test switch skips the chance.
        const bool shower = (day >= 110 && day <= 112) || (day >= 221 && day <= 225) || (day >= 345 && day <= 348);
        const uint32_t n = look.daySeed * 977u + static_cast<uint32_t>(s) * 31u + 5u;
        if (!(unitHash(n) < (shower ? 0.5 : 0.09))) return false;
    }
    const double p = (t - 6.0 * static_cast<double>(s)) / 0.9;
    // A meteor lasts the first 0.9 of its slot; for a negative t the slot truncates to 0 and p is
    // negative, so t = -3 gives false.
    if (!(p < 1) || p < 0) return false;
    if (slot) *slot = static_cast<int>(s);
    if (progress) *progress = p;
    return true;
}

bool meteorNow(const SkyLook& look, double t, double* progress) {
    return meteorSlot(look, t, nullptr, progress);
}

void setMeteorEveryNight(bool on) { g_meteorEveryNight = on; }

void sky(Canvas& c, int x, int y, int w, int h, const SkyLook& look, double t) {
    if (w <= 0 || h <= 0) return;
    const Rect r{x, y, w, h};
    SkyState s;
    // Every layer reads the same SkyState computed here.
    daylight(look, &s.d, &s.tw);
    sunTimesOf(look, &s.rise, &s.set);
    s.c = skyCover(look);
    s.hr = look.daySec / 3600.0;
    paintGradient(c, r, look, s);
    // A negative moonPhase means no moon, and the fixed decorative stars and crescent are drawn
    // instead of hashed stars and a meteor.
    if (s.d < 0.5 && s.c < 0.4) {
        if (look.moonPhase < 0) {
            paintDecorativeNight(c, r, s, t);
        } else {
            paintStars(c, r, look, s, t);
            paintMeteor(c, r, look, t);
        }
    }
    if (look.rainbow > 0.02 && s.d > 0.4) paintRainbow(c, r, look, s);
    if (look.moonPhase >= 0) paintMoon(c, r, look, s);
    paintSun(c, r, s, t);
    // Clouds come after the sun and moon so they cover them, and lightning comes last so its flash
    // lies over everything.
    paintClouds(c, r, look, s, t);
    if (look.lightning > 0) paintLightning(c, r, look.lightning, t);
}

void drawSky(Canvas& c, int x, int y, int w, int h, const SkyLook& look, double t) { sky(c, x, y, w, h, look, t); }

void drawPrecip(Canvas& c, int x, int y, int w, int h, const SkyLook& look, double t) {
    if (w <= 0 || h <= 0) return;
    const double s = look.weatherBlend;
    const double area = static_cast<double>(w) * h;
    // Rain density per pixel is 0.012 for kind 3 and 0.008 for kind 2, times the blend; 100 by 50
    // of kind 2 at full blend gives 40 drops.
    if (rainy(look.weather)) {
        const long n = static_cast<long>((look.weather == 3 ? 0.012 : 0.008) * area * s);
        for (long k = 0; k < n; ++k) {
            const uint32_t i = static_cast<uint32_t>(k);
            const int X = x + static_cast<int>(wrap(unitHash(i) * w + 25 * t, w));
            // Drops drift 25 pixels and fall 190 to 250 pixels per clock unit, and the checks keep
            // each streak inside the rectangle.
            const int Y = y + static_cast<int>(wrap((190 + 60 * unitHash(i + 5)) * t + unitHash(i + 777) * h, h));
            c.pset(X, Y, 0xC8B8D0F0);
            if (Y + 1 < y + h) c.pset(X, Y + 1, 0xC88CB0E0);
            if (Y + 2 < y + h && X > x) c.pset(X - 1, Y + 2, 0x8C8CB0E0);
        }
    } else if (look.weather == 4) {
        const long n = static_cast<long>(0.006 * area * s);
        for (long k = 0; k < n; ++k) {
            const uint32_t i = static_cast<uint32_t>(k);
            // Kind 4 flakes fall at 16 to 30 pixels per unit and wobble up to 3 pixels sideways;
            // every third flake gets a fainter second pixel.
            const int X = x + static_cast<int>(wrap(unitHash(i) * w + 3 * std::sin(k + 1.3 * t) + w, w));
            const int Y = y + static_cast<int>(wrap((16 + 14 * unitHash(i + 9)) * t + unitHash(i + 333) * h, h));
            c.pset(X, Y, 0xFFFFF7E8);
            if (k % 3 == 0 && X + 1 < x + w) c.pset(X + 1, Y, 0xA0FFF7E8);
        }
    } else if (look.weather == 5) {
        for (int b = 0; b < 4; ++b) {
            // Kind 5 draws four bands at fifths of the height, each at most 9 rows, with alpha
            // waving along x over an offset that scrolls and wraps every 80 pixels.
            const int yc = y + (h * (b + 1)) / 5;
            const int o = static_cast<int>(wrap((b + 3) * t + 40 * b, 80));
            const int y0 = std::max(yc - 4, y), y1 = std::min(yc + 4, y + h - 1);
            for (int j = x; j < x + w; ++j) {
                const int alpha = static_cast<int>((0.5 + 0.5 * std::sin((j + o) * 0.05 + b)) * 70 * s);
                if (alpha > 0) c.vline(j, y0, y1, withAlpha(0xE8ECF0, alpha));
            }
        }
    }
}

}  // namespace gfx
