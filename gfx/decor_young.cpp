// The young farm animals: chick, piglet, calf, kit and kid, half the size of
// their parents, skipping about now and then while awake.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "gfx/animals.h"

namespace gfx {

namespace {

constexpr double kTau = 6.283185307179586;

// Non-finite input gives 0 instead of passing NaN or infinity to lround.
int nearest(double v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0; }

// Holds the drawing state for one animal: h is the feet row after any bounce, dir is +1 or -1, and
// at(n) is n pixels toward the head.
struct Young {
    Canvas& c;
    int x, y, dir, pose, h;
    double t, phase;

    bool asleep() const { return pose == kAsleep; }
    int at(int n) const { return x + dir * n; }
    void outlined(int cx, int cy, int rx, int ry, uint32_t colour) {
        c.ellipse(cx, cy, rx + 1, ry + 1, kOutline);
        c.ellipse(cx, cy, rx, ry, colour);
    }
    // A block that starts one column further left when the animal faces left.
    void sideBlock(int n, int row, int w, int hgt, uint32_t colour) {
        // Shifting by one when facing left mirrors the block exactly. Width 2 at n = 8 covers
        // x+8..x+9 facing right and x-9..x-8 facing left.
        c.fill(at(n) - (dir < 0 ? 1 : 0), row, w, hgt, colour);
    }
    void legs(std::initializer_list<int> offsets, int top, uint32_t colour) {
        for (int d : offsets) {
            // While walking, each leg's bottom moves by a rounded sine in -1..1, offset by the
            // leg's own position so the legs are out of step.
            const int s = pose == kWalking ? nearest(std::sin(9.4 * phase + d)) : 0;
            c.vline(x + d, top, h - 1 + s, colour);
        }
    }
    void eye(int n, int row) {
        // Asleep, the eye is a single pixel in another colour; awake, it is two rows tall in
        // outline.
        if (asleep()) return c.pset(at(n), row, 0xFF6B6474);
        c.pset(at(n), row, kOutline);
        c.pset(at(n), row - 1, kOutline);
    }
};

int baseline(int x, int y, double t, double phase, int pose) {
    if (pose == kAsleep) return y;
    // Hopping lifts the body up to 3 pixels with |sin 9t|, and walking bobs it by 0 or 1 with the
    // step phase.
    if (pose == kHopping) return y - nearest(std::fabs(std::sin(9 * t)) * 3);
    int h = pose == kWalking ? y - nearest(std::fabs(std::sin(kTau * 1.5 * phase))) : y;
    // A short skip now and then, out of step between animals.
    if (std::fmod(0.137 * x + 0.45 * t, 3.0) < 0.5) h -= nearest(std::fabs(std::sin(12 * t)) * 3);
    return h;
}

void chick(Young& a, bool rooster) {
    Canvas& c = a.c;
    const int h = a.h;
    a.legs({-1, 1}, h - 2, 0xFFF08A3C);
    a.outlined(a.at(-1), h - 4, 3, 2, 0xFFFBE27E);
    c.pset(a.at(-3), h - 4, 0xFFE8C24A);
    // Resting chicks lower the head to body height 15% of the time, each at its own moment through
    // x.
    const bool peck = a.pose == kResting && std::fmod(1.7 * a.t + a.x, 2.0) < 0.3;
    const int hc = peck ? h - 4 : h - 7;
    a.outlined(a.at(2), hc, 2, 2, 0xFFFFEC9A);
    a.eye(3, hc);
    c.pset(a.at(5), hc + 1, 0xFFF08A3C);
    if (rooster) c.pset(a.at(2), hc - 3, 0xFFD8433C);
}

void piglet(Young& a) {
    Canvas& c = a.c;
    const int h = a.h;
    a.legs({-4, -2, 2, 4}, h - 3, 0xFFD77A96);
    a.outlined(a.at(-1), h - 6, 5, 3, 0xFFF4A6B8);
    c.hline(a.at(-1) - 3, a.at(-1) + 1, h - 8, 0xFFFFD3DC);
    a.outlined(a.at(5), h - 7, 3, 3, 0xFFF4A6B8);
    a.sideBlock(8, h - 7, 2, 3, kOutline);
    c.fill(a.at(8), h - 7, 1, 2, 0xFFFFC2CE);
    c.pset(a.at(8), h - 6, 0xFFB85A78);
    a.eye(6, h - 8);
    c.pset(a.at(5), h - 6, 0xFFF07A9A);
    c.fill(a.at(3) - 1, h - 12, 3, 2, kOutline);
    c.pset(a.at(3), h - 11, 0xFFD77A96);
    c.pset(a.at(-7), h - 8, 0xFFD77A96);
    // The tail tip bobs by a pixel with time.
    c.pset(a.at(-8), h - 9 + nearest(std::sin(9 * a.t + a.x)), 0xFFD77A96);
}

void calf(Young& a) {
    Canvas& c = a.c;
    const int h = a.h;
    a.legs({-5, -3, 3, 5}, h - 5, kOutline);
    a.outlined(a.at(-1), h - 9, 6, 3, 0xFFFFF7E8);
    // The back patch is placed by facing rather than through at.
    c.fill(a.dir > 0 ? a.x - 5 : a.x + 3, h - 11, 4, 3, kOutline);
    a.sideBlock(2, h - 16, 2, 2, kOutline);
    a.outlined(a.at(7), h - 12, 3, 3, 0xFFFFF7E8);
    a.outlined(a.at(9), h - 10, 2, 1, 0xFFF4A6B8);
    c.pset(a.at(10), h - 10, 0xFFB85A78);
    c.pset(a.at(5), h - 14, kOutline);
    a.eye(8, h - 13);
    // The tail's lower end swings by up to a pixel.
    c.vline(a.at(-8), h - 11, h - 7 + nearest(std::sin(4 * a.t + a.x)), kOutline);
}

void kit(Young& a, int variant) {
    static constexpr uint32_t kFur[5][2] = {{0xFFD4D0E0, 0xFF9A94AC}, {0xFFF6F4F0, 0xFFC8C2B8},
                                            {0xFF8A5A3C, 0xFF5E3A24}, {0xFF55505C, 0xFF302C36},
                                            {0xFFE6B872, 0xFFB08440}};
    // The variant picks a body colour and a shade colour, clamped into the five sets.
    const auto& fur = kFur[std::clamp(variant, 0, 4)];
    Canvas& c = a.c;
    const int h = a.h;
    a.outlined(a.at(-1), h - 4, 4, 3, fur[0]);
    c.pset(a.at(-5), h - 5, 0xFFFFF7E8);
    a.outlined(a.at(3), h - 6, 2, 2, fur[0]);
    c.fill(a.at(1) - 1, h - 8, 2, 4, kOutline);
    c.vline(a.at(1), h - 7, h - 6, fur[1]);
    a.eye(4, h - 6);
    c.pset(a.at(5), h - 5, 0xFFF4A6B8);
}

void kid(Young& a, bool billy) {
    Canvas& c = a.c;
    const int h = a.h;
    const uint32_t coat = billy ? 0xFFBFA284 : 0xFFFFF7E8, accent = billy ? 0xFF6E543E : 0xFFD2A674;
    a.legs({-4, -2, 2, 4}, h - 5, kOutline);
    a.outlined(a.at(-1), h - 8, 5, 2, coat);
    c.hline(a.at(-3) - 1, a.at(-3) + 2, h - 10, accent);
    c.vline(a.at(-7), h - 12, h - 10, kOutline);
    c.fill(a.at(4) - 1, h - 11, 3, 3, kOutline);
    c.pset(a.at(4), h - 10, coat);
    a.outlined(a.at(6), h - 12, 2, 2, coat);
    a.sideBlock(8, h - 12, 2, 2, kOutline);
    c.pset(a.at(9), h - 11, 0xFFF2C4B4);
    a.eye(7, h - 13);
    a.sideBlock(2, h - 14, 3, 2, kOutline);
    c.pset(a.at(3), h - 13, accent);
    if (billy) c.pset(a.at(6), h - 16, 0xFFE8DCC0);
}

}  // namespace

void drawYoungAnimal(Canvas& c, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose,
                     int variant) {
    // Non-finite time or phase is reset to 0 so every sine stays defined.
    if (!std::isfinite(t)) t = 0;
    if (!std::isfinite(phase)) phase = 0;
    Young a{c, x, y, flip ? -1 : 1, pose, baseline(x, y, t, phase, pose), t, phase};
    // The shadow is drawn at y, not at the bounced baseline, so it stays on the ground while the
    // body skips.
    c.ellipse(x, y, 4, 1, 0x372B1D33);
    if (kind == "chicken" || kind == "rooster") return chick(a, kind == "rooster");
    if (kind == "pig") return piglet(a);
    if (kind == "cow") return calf(a);
    if (kind == "rabbit") return kit(a, variant);
    // Any kind not matched above is drawn as a kid.
    kid(a, kind == "billy_goat");
}

}  // namespace gfx
