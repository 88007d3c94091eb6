// The painters of the grounds. All scenes start from the garden; positions
// are design pixels, motifs repeat across the visible width, margins included.
#include "gfx/grounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace gfx {

namespace {

constexpr uint32_t kInk = kOutline;
constexpr uint32_t kGolden = 0x9e3779b1u;
constexpr double kPi = 3.14159265358979323846;

constexpr uint32_t kBloom[3] = {0xfffff7e8, 0xfff7d154, 0xffffd3dc};
constexpr uint32_t kRows[4] = {0xffc8b058, 0xff8cc060, 0xffd8c070, 0xff70a850};
constexpr uint32_t kStripe[5] = {0xfff08a3c, 0xfff8e8c8, 0xffd8543c, 0xfff8e8c8, 0xfff08a3c};

// A negative value means no forced choice; otherwise worldLifeAt returns the stored value as it
// is.
std::atomic<int> gForced{-1};

// Gives a remainder that is never negative for positive p, so mod(-3, 7) is 4.
int mod(int a, int p) { return ((a % p) + p) % p; }

// Clamps the alpha into 0..255 and puts it in the top byte over the low 24 bits of rgb.
uint32_t alpha(int a, uint32_t rgb) { return (static_cast<uint32_t>(std::clamp(a, 0, 255)) << 24) | (rgb & 0xffffff); }

// The visible columns of the canvas: leftmost x and one past the rightmost.
struct Span {
    int l = 0, r = 320;
    // The constructor replaces the defaults. The left edge is minus the origin and the left
    // margin, so the side margins count as visible.
    explicit Span(const Canvas& c) : l(-(c.ox + c.sideL)), r(c.w + c.sideR - c.ox) {}
    int width() const { return r - l; }
    // Calls f(x) for every visible x = a (mod p).
    template <class F>
    void motif(int a, int p, F f) const {
        // Starts at the first x ≥ l with x ≡ a (mod p), so motifs line up with world positions
        // whatever the margin. For l = -20, a = 0, p = 7, mod(20, 7) = 6 and the first x is -14.
        for (int x = l + mod(a - l, p); x < r; x += p) f(x);
    }
};

bool snowing(const SkyLook& look) { return look.weather == 4; }

// Top row of the near hills (the ridge) at column x.
int ridge(int x) { return 88 - static_cast<int>(7 * std::sin(0.021 * x) + 3 * std::sin(0.057 * x + 1.3)); }

void hills(Canvas& c, const Span& s) {
    for (int x = s.l; x < s.r; ++x) {
        // Far hills go first so the near hills cover them; each near column is filled from its
        // ridge down to row 104, and the ridge row gets a lighter top pixel.
        const int far = 79 - static_cast<int>(8 * std::sin(0.013 * x + 2.1) + 3 * std::sin(0.037 * x + 0.4));
        c.vline(x, far, 104, 0xffbce4c4);
    }
    for (int x = s.l; x < s.r; ++x) {
        const int r = ridge(x);
        c.vline(x, r, 104, 0xff9bd48a);
        c.pset(x, r, 0xffb6e6a0);
    }
}

void hedge(Canvas& c, const Span& s) {
    c.fill(s.l, 102, s.width(), 16, 0xff3e8a48);
    // Bumps sit every 7 pixels along the hedge top, and snowCover caps the same bumps.
    s.motif(0, 7, [&](int x) {
        c.ellipse(x + 3, 103, 5, 4, 0xff3e8a48);
        c.hline(x + 2, x + 4, 100, 0xff4e9c58);
    });
    s.motif(3, 9, [&](int x) { c.pset(x, 109 + mod(x, 3), 0xff6cbf5a); });
}

void lawn(Canvas& c, const Span& s, double t) {
    c.fill(s.l, 118, s.width(), 35, 0xff78c060);
    for (int y = 121; y <= 151; y += 5)
        s.motif(mod(7 * y, 11), 11, [&](int x) {
            c.pset(x, y, 0xff5aa048);
            c.pset(x + 1, y - 1, 0xff5aa048);
        });
    for (int y = 125; y <= 152; y += 9)
        s.motif(mod(13 * y, 29), 29, [&](int x) {
            c.hline(x - 1, x + 1, y, 0xff4e9440);
            // 0.8 times a sine rounds to -1, 0 or 1, so the tufts sway a pixel either way over
            // time.
            const int k = static_cast<int>(std::lround(0.8 * std::sin(0.21 * x + 1.4 * t + y)));
            c.pset(x - 1 + k, y - 1, 0xff62ac4e);
            c.pset(x + 1 + k, y - 1, 0xff62ac4e);
            c.pset(x + k, y - 2, 0xff93d878);
        });
    s.motif(17, 53, [&](int x) {
        // Each flower's height within the lawn comes from its x.
        const int h = mod(7 * x, 21);
        c.pset(x, 128 + h, 0xff4e9440);
        c.pset(x, 127 + h, kBloom[mod(x, 3)]);
    });
    c.hline(s.l, s.r - 1, 118, 0xff3e8a48);
}

void snowCover(Canvas& c, const Span& s, double blend) {
    // Blend 1 gives alpha 200 of 255.
    const int a = static_cast<int>(200 * blend);
    c.fill(s.l, 118, s.width(), 35, alpha(a, 0xf4f8fc));
    s.motif(0, 7, [&](int x) { c.ellipse(x + 3, 103, 4, 2, alpha(a, 0xfff7e8)); });
    for (int y = 121; y <= 151; y += 6)
        s.motif(mod(5 * y, 13), 13, [&](int x) { c.pset(x, y, alpha(a, 0xd8e4f0)); });
}

void puddles(Canvas& c, const SkyLook& look, double t) {
    const double w = look.wetness;
    // Size grows with wetness: 0 gives r = 3, 0.5 gives 6, and 1 gives 9.
    const int r = static_cast<int>(std::lround((0.65 * w + 0.35) * 9));
    // Opacity grows as (w + 0.4) * 170 and stops at 0xAA once wetness reaches 0.6.
    const uint32_t water = w + 0.4 < 1 ? alpha(static_cast<int>((w + 0.4) * 170), 0x6a90b8) : 0xaa6a90b8;
    const bool raining = look.weather == 2 || look.weather == 3;
    for (int i = 0; i < 5; ++i) {
        // Five puddles sit at fixed spots, with x from 22 to 290 over three rows, and are not
        // repeated across the margins.
        const int x = 22 + 67 * i, y = 132 + 8 * (i % 3);
        // A puddle is never narrower than 2, becomes two rows tall from r = 6, and gets a
        // highlight from r = 5.
        c.ellipse(x - 2, y, r <= 2 ? 2 : r, r >= 6 ? 2 : 1, water);
        if (r >= 5) c.hline(x - 2 - r / 2, x - 3, y - 1, 0x78cfe2f6);
        double whole;
        // In rain, a ring shows while the fraction of 3t + i is below 0.15.
        if (raining && std::modf(3 * t + i, &whole) < 0.15) c.ellipse(x, y, 3, 1, 0xa0fff7e8);
    }
}

void groundWeather(Canvas& c, const Span& s, const SkyLook& look, double t) {
    if (snowing(look))
        snowCover(c, s, look.weatherBlend);
    else if (look.wetness > 0.05)
        puddles(c, look, t);
}

// ---- world life ----

double frac(double v) { return v - std::floor(v); }

struct Window {
    int b;       // window number
    double p;    // phase 0..1 within it
    int dir;     // +1 left to right
    int travel;  // distance crossed
};

Window windowAt(const Span& s, double t) {
    Window w;
    // There is one window per 75 time units, so t = 160 gives window 2 at phase 0.13. The
    // direction comes from a hash of the window number. The trip is the visible width plus 40, so
    // the walker enters and leaves out of view.
    w.b = static_cast<int>(t / 75);
    w.p = t / 75 - w.b;
    const uint32_t b = static_cast<uint32_t>(w.b);
    w.dir = sceneHash((5 * b + 1) * kGolden) < 0.5 ? 1 : -1;
    w.travel = s.width() + 40;
    return w;
}

int startX(const Span& s, const Window& w, int beyond) { return w.dir > 0 ? s.l - beyond : s.r + beyond; }

bool gooseDay(int doy) { return (doy >= 60 && doy <= 120) || (doy >= 250 && doy <= 330); }

WorldLife deerRule(double daylight, uint32_t b) {
    // At a daylight of 0.25 or more, deer always come; when darker, half the windows keep them,
    // chosen by hash.
    if (daylight >= 0.25) return WorldLife::Deer;
    return sceneHash((7 * b + 3) * kGolden) >= 0.5 ? WorldLife::Deer : WorldLife::None;
}

// One deer with its feet at (x, y), facing dir; leader carries antlers.
void deer(Canvas& c, int x, int y, int dir, bool fawn, bool leader, bool walking, bool headUp, bool stepOdd) {
    const uint32_t body = fawn ? 0xffb19764 : 0xff9a8153;
    // Adults are 6 long and stand 3 rows up, fawns 4 and 2; u grows toward the head.
    const int len = fawn ? 4 : 6;
    const int lift = fawn ? 2 : 3;
    const int top = y - lift - 1;  // body rows top, top + 1
    auto X = [&](int u) { return x + dir * u; };  // u grows toward the head
    const int rear = -len / 2, front = rear + len - 1;
    for (int u = rear; u <= front; ++u) {
        c.pset(X(u), top, body);
        // The belly row is lighter between its two end pixels.
        c.pset(X(u), top + 1, u == rear || u == front ? body : 0xffcac193);
    }
    // While walking, on odd steps the front leg moves one pixel ahead and the rear leg one pixel
    // back.
    const int shift = walking && stepOdd ? 1 : 0;
    c.vline(X(front - 1 + shift), top + 2, y, 0xff6b5f3c);
    c.vline(X(rear + 1 - shift), top + 2, y, 0xff6b5f3c);
    c.pset(X(rear - 1), top, 0xfffff7e8);
    // With the head up, a neck rises 3 rows to a two-pixel head, with antler pixels for the leader
    // or an ear for the others. With the head down, the head rests at body level.
    if (walking || headUp) {
        c.vline(X(front + 1), top - 3, top, body);
        c.hline(std::min(X(front + 1), X(front + 2)), std::max(X(front + 1), X(front + 2)), top - 4, body);
        if (leader) {
            c.pset(X(front), top - 6, 0xff6b5f3c);
            c.pset(X(front + 2), top - 6, 0xff6b5f3c);
            c.pset(X(front + 1), top - 5, 0xff6b5f3c);
        } else {
            c.pset(X(front), top - 5, body);
        }
    } else {
        c.hline(std::min(X(front + 1), X(front + 2)), std::max(X(front + 1), X(front + 2)), top + 1, body);
        c.pset(X(front + 1), top, body);
    }
}

void herd(Canvas& c, const Span& s, const Window& w, double t) {
    const uint32_t b = static_cast<uint32_t>(w.b);
    // There are two or three deer by hash, and only a third one is a fawn.
    const int n = sceneHash((3 * b + 9) * kGolden) < 0.5 ? 3 : 2;
    const int stage = static_cast<int>(5 * w.p);
    const double q = frac(5 * w.p);
    const bool walking = q < 0.6;
    // The window is split into five stages, each walking for 60% of its time and then standing, so
    // the herd moves in fifths. At p = 0.5 the herd is in stage 2 with q = 0.5, and walked =
    // travel * 2.83 / 5.
    const int walked = static_cast<int>(w.travel * (stage + std::min(1.0, q / 0.6)) / 5);
    const int start = startX(s, w, 20);
    for (int k = 0; k < n; ++k) {
        // Each follower trails 11 pixels behind and 2 rows lower, on the ridge line plus 4.
        const int x = start + w.dir * walked - w.dir * 11 * k;
        const int y = ridge(x) + 4 + 2 * k;
        const bool headUp = (w.b + k) % 2 == 1;
        const bool stepOdd = static_cast<int>(5 * t + k) % 2 == 1;
        deer(c, x, y, w.dir, k == 2, k == 0, walking, headUp, stepOdd);
    }
}

void wheel(Canvas& c, int x, int y, int radius) {
    c.ellipse(x, y, radius, radius, 0xff4f5750);
    c.pset(x, y, 0xffbec4a7);
}

void tractor(Canvas& c, const Span& s, const Window& w, double t) {
    const int d = w.dir;
    const int x = startX(s, w, 14) + d * static_cast<int>(w.travel * w.p);
    // The rounded mean of three ridge heights 4 apart steadies the tractor over bumps.
    const int y = (ridge(x - 4) + ridge(x) + ridge(x + 4) + 1) / 3;
    c.fill(x - 4, y - 6, 9, 3, 0xffbe664b);
    c.hline(x - 4, x + 4, y - 4, 0xff90503a);
    const int cab = d > 0 ? x - 4 : x + 1;
    c.fill(cab, y - 10, 4, 4, 0xffbe664b);
    c.fill(cab + 1, y - 9, 2, 2, 0xffb7dfdd);
    const int rx = x - 3 * d;
    wheel(c, rx, y - 3, 3);
    // The spoke angle grows with x, so the wheel turns as the tractor moves.
    const double a = d * x * 0.33;
    c.pset(rx + static_cast<int>(std::lround(2 * std::cos(a))), y - 3 + static_cast<int>(std::lround(2 * std::sin(a))),
           0xffbec4a7);
    wheel(c, x + 4 * d, y - 2, 2);
    const int pipe = x + 2 * d;
    c.vline(pipe, y - 9, y - 7, 0xff4f5750);
    for (int i = 0; i < 3; ++i) {
        // Three puffs a third of a cycle apart rise 5 rows and drift 6 pixels back, fading from
        // alpha 200 to 0.
        const double m = frac(i / 3.0 + 1.4 * t);
        c.pset(pipe - d * static_cast<int>(6 * m), y - 10 - static_cast<int>(5 * m),
               alpha(static_cast<int>((1 - m) * 200), 0xf4f4f0));
    }
}

void balloon(Canvas& c, const Span& s, const Window& w, double t) {
    const int x = startX(s, w, 12) + w.dir * static_cast<int>(w.travel * w.p);
    // The height is set per window from the hash, plus a slow 3-pixel sway.
    const int m = static_cast<int>(14 * sceneHash(static_cast<uint32_t>(w.b) * kGolden) + 3 * std::sin(0.35 * t));
    for (int j = -5; j <= 5; ++j) {
        // Upper rows follow a circle of radius 6 scaled by 0.9, so the row is 0 wide at j = -5 and
        // 5 wide at j = 0. Lower rows taper by one per row down to 1.
        const int half = j <= 0 ? static_cast<int>(0.9 * std::sqrt(36.0 - (j - 1) * (j - 1))) : 6 - j;
        // (k + 5) / 2 maps k = -5..4 onto the five stripes, two columns each. The last column, k =
        // 5, takes the first stripe's colour directly.
        for (int k = -half; k <= half; ++k) c.pset(x + k, m + 35 + j, k < 5 ? kStripe[(k + 5) / 2] : 0xfff08a3c);
    }
    c.pset(x - 2, m + 41, 0xff6a5a4a);
    c.pset(x + 2, m + 41, 0xff6a5a4a);
    c.fill(x - 1, m + 43, 3, 2, 0xff8a5a34);
    if (std::fmod(t, 5) < 0.6) c.pset(x, m + 41, 0xfff7d154);
}

void geese(Canvas& c, const Span& s, const Window& w, double t) {
    const int y0 = 28 + static_cast<int>(16 * sceneHash((static_cast<uint32_t>(w.b) + 5) * kGolden));
    // The lead moves 1.6 times the trip over the window, so it passes the far edge by p = 0.625.
    const int lead = startX(s, w, 30) + w.dir * static_cast<int>(1.6 * w.p * w.travel);
    for (int i = 0; i < 7; ++i) {
        // Rank f is 0, 1, 1, 2, 2, 3, 3 with the sides alternating, which makes a V: each rank
        // sits 5 pixels back and 3 rows out.
        const int f = (i + 1) / 2;
        const int side = i % 2 ? 1 : -1;
        const int x = lead - w.dir * 5 * f, y = y0 + side * 3 * f;
        // Wing pixels flip between the body row and the row above.
        const int wing = y + static_cast<int>(0.7 * i + 4 * t) % 2 - 1;
        c.pset(x, y, 0xff4a4650);
        c.pset(x - 1, wing, 0xff4a4650);
        c.pset(x + 1, wing, 0xff4a4650);
    }
}

// ---- the scenes built on the garden ----

void cropStripes(Canvas& c, const Span& s, bool snow) {
    for (int k = 0; k < 4; ++k) {
        const int y = 96 + 5 * k;
        c.fill(s.l, y, s.width(), 5, snow ? 0xffe8eef4 : kRows[k]);
        // Row marks go every 9 pixels on each band's middle row, offset by 0, 5, 1 and 6.
        s.motif(mod(y - 96, 9), 9, [&](int x) { c.pset(x, y + 2, snow ? 0xffd0dae4 : 0xff5a8a40); });
    }
}

void windmillSails(Canvas& c, double t) {
    for (int i = 0; i < 4; ++i) {
        // Four sails a quarter turn apart turn at 0.55 radians per time unit about the hub at (92,
        // 69).
        const double a = i * kPi / 2 + 0.55 * t;
        const double co = std::cos(a), si = std::sin(a);
        auto at = [&](int d, int& x, int& y) {
            x = 92 + static_cast<int>(std::lround(co * d));
            y = 69 + static_cast<int>(std::lround(si * d));
        };
        int ex, ey;
        at(17, ex, ey);
        c.line(92, 69, ex, ey, 0xff5a4030);
        // (ox, oy) is 4 pixels at right angles to the spar. Slats every 3 pixels from 5 to 17 run
        // out to it, and an edge line joins their ends.
        const int ox = static_cast<int>(std::lround(-4 * si)), oy = static_cast<int>(std::lround(4 * co));
        for (int d = 5; d <= 17; d += 3) {
            int x, y;
            at(d, x, y);
            c.line(x, y, x + ox, y + oy, 0xffe8dcc0);
        }
        int x0, y0;
        at(5, x0, y0);
        c.line(x0 + ox, y0 + oy, ex + ox, ey + oy, 0xff8a6a4a);
    }
    c.fill(91, 68, 3, 3, kInk);
}

void windmill(Canvas& c, bool snow, double t) {
    for (int i = 0; i < 28; ++i) {
        // k falls from 0 to -2 as the tower rises, narrowing it from 83..101 to 85..99 over 28
        // rows.
        const int y = 96 - i, k = -(3 * i) / 28;
        c.hline(83 - k, 101 + k, y, kInk);
        c.hline(84 - k, 100 + k, y, snow ? 0xffe4e8ee : 0xfff2ecdc);
        c.pset(100 + k, y, 0xffc8c0ac);
        c.pset(99 + k, y, 0xffdcd4c0);
    }
    c.fill(90, 89, 4, 7, 0xff63392a);
    c.fill(91, 79, 3, 3, 0xff6a8cb8);
    // A cap of five rows sits above the tower, narrowing upward, with its lowest row in outline.
    for (int j = 0; j < 5; ++j) c.hline(86 + j, 98 - j, 68 - j, j == 0 ? kInk : 0xff6a4a3a);
    windmillSails(c, t);
}

void barnPath(Canvas& c, bool snow) {
    const uint32_t sand = snow ? 0xffd0d6dc : 0xffe2cc98;
    const uint32_t pebble = snow ? 0xffb8c0ca : 0xffc4a870;
    for (int i = 0; i < 29; ++i) {
        const int y = 96 + i;
        // The path runs 29 rows down from the barn door, curving up to 3 pixels right and widening
        // from half-width 2 to 7.
        const int mid = 236 + static_cast<int>(4 * std::sin(i * 2.4 / 29));
        const int half = (6 * i) / 29 + 2;
        c.hline(mid - half, mid + half, y, sand);
        c.pset(mid - half, y, pebble);
        c.pset(mid + half, y, pebble);
        // Every third row adds a pebble inside the edges, at an offset from 1 to 2*half - 1.
        if (i % 3 == 0) c.pset(mid - half + 1 + mod(7 * i, 2 * half - 1), y, pebble);
    }
}

void barn(Canvas& c, bool snow) {
    c.fill(224, 82, 24, 14, kInk);
    c.fill(225, 83, 22, 13, 0xff9b2a35);
    for (int x : {230, 236, 242}) c.vline(x, 84, 95, 0xff8a2a20);
    // The roof climbs a row every two steps and loses a pixel on each side per step, giving a
    // stepped gable; only the first row is outline.
    for (int i = 0; i < 14; ++i) c.hline(223 + i, 249 - i, 81 - i / 2, i == 0 ? kInk : 0xff6a4a3a);
    c.fill(233, 88, 6, 8, 0xff63392a);
    c.vline(235, 84, 86, 0xffd7d2dc);
    c.vline(237, 84, 86, 0xffd7d2dc);
    c.pset(236, 86, 0xffd7d2dc);
    barnPath(c, snow);
}

void fence(Canvas& c, const Span& s, bool gate) {
    // A post is skipped when its three columns would touch 231..249, which is the gate opening.
    // The rails break there too, and two taller posts at 229 and 249 frame it.
    auto inGap = [&](int x) { return gate && x + 2 >= 231 && x <= 249; };
    s.motif(4, 10, [&](int x) {
        if (inGap(x)) return;
        c.fill(x, 108, 3, 10, kInk);
        c.vline(x + 1, 109, 117, 0xffd8b890);
    });
    for (int y : {111, 115}) {
        if (gate) {
            c.hline(s.l, 230, y, 0xff8a6a4a);
            c.hline(250, s.r - 1, y, 0xff8a6a4a);
        } else {
            c.hline(s.l, s.r - 1, y, 0xff8a6a4a);
        }
    }
    if (!gate) return;
    for (int x : {229, 249}) {
        c.fill(x, 106, 3, 12, kInk);
        c.vline(x + 1, 107, 117, 0xfff0d8b0);
    }
}

void forestLayers(Canvas& c, const Span& s, bool deep, bool snow) {
    const int layers = deep ? 3 : 2;
    const int base = deep ? 42 : 30;
    for (int i = 0; i < layers; ++i) {
        // Layer 0 is drawn first and sits behind; each later layer is in front and 6 pixels
        // shorter.
        const uint32_t colour = snow   ? (i == 0 ? 0xffc8d4dc : 0xffa8b8c4)
                                : deep ? (i == 0 ? 0xff3e6a48 : 0xff2a5236)
                                       : (i == 0 ? 0xff5e8c5a : 0xff46744a);
        const int spacing = i == 0 ? 11 : 15;
        s.motif(mod(5 * i, spacing), spacing, [&](int x) {
            // Height is the base plus 0..21 from x, less 6 per layer, so deep layer 0 at x = 10
            // gives 42 + 4 = 46.
            const int h = base + mod(7 * x + 13 * i, 22) - 6 * i;
            // Two residues in five give a round tree with trunk and crown. The rest are conifers
            // made of rows narrowing upward, with half-width j/5 + 1.
            if (mod(i + 3 * x, 5) > 2) {
                c.fill(x - 1, 116 - h / 2, 3, h / 2, colour);
                c.ellipse(x, 116 - h + h / 3, h / 3 + 3, h / 3, colour);
            } else {
                for (int j = 0; j <= 2 * h - 2; j += 2) c.hline(x - j / 5 - 1, x + j / 5 + 1, 116 - h + j / 2, colour);
            }
        });
    }
}

void forestFloor(Canvas& c, const Span& s, bool deep, bool snow) {
    c.fill(s.l, 118, s.width(), 35, snow ? 0xffeef2f6 : deep ? 0xff5e7a3a : 0xff6e8c44);
    for (int y = 120; y <= 152; y += 4)
        s.motif(mod(7 * y, 9), 9, [&](int x) {
            const int m = mod(y + 5 * x, 7);
            c.pset(x, y, snow ? 0xffd4dee8 : m <= 1 ? 0xffb07a3a : m <= 3 ? 0xff8a5a2a : 0xff4e6e30);
        });
    s.motif(23, 61, [&](int x) { c.ellipse(x, 138 + mod(x, 12), 3, 2, 0xff8a8a90); });
    c.hline(s.l, s.r - 1, 118, deep ? 0xff2a5236 : 0xff3e8a48);
}

}  // namespace

double sceneHash(uint32_t h) {
    // Applies an xor-shift, a multiply and another xor-shift, then divides the low 16 bits by
    // 65536. The result is in [0, 1) and fixed for a given input.
    h ^= h >> 15;
    h *= 0x85ebca77u;
    h ^= h >> 13;
    return static_cast<double>(h & 0xffff) / 65536.0;
}

WorldLife worldLifeNamed(std::string_view name) {
    // Compares the name with the first four entries of kWorldLifeNames. A matching entry's index
    // becomes the WorldLife value, and no match gives None.
    for (int i = 0; i < 4; ++i)
        if (name == kWorldLifeNames[i]) return static_cast<WorldLife>(i);
    return WorldLife::None;
}

void setWorldLife(WorldLife forced) { gForced = static_cast<int>(forced); }

WorldLife worldLifeAt(const SkyLook& look, double t) {
    const int forced = gForced;
    if (forced >= 0) return static_cast<WorldLife>(forced);
    // The window number matches windowAt's, so the choice and the path share a window.
    const uint32_t b = static_cast<uint32_t>(static_cast<int>(t / 75));
    const double h1 = sceneHash((37 * b + 11) * kGolden);
    const double d = skyDaylight(look);
    // The hash shares are: below 0.3 nothing, up to 0.55 the deer rule, up to 0.75 the tractor, up
    // to 0.88 the balloon, and above that geese.
    if (h1 < 0.3) return WorldLife::None;
    if (h1 < 0.55) return deerRule(d, b);
    const WorldLife candidate = h1 < 0.75 ? WorldLife::Tractor : h1 < 0.88 ? WorldLife::Balloon : WorldLife::Geese;
    if (candidate == WorldLife::Geese && !gooseDay(look.dayOfYear)) return deerRule(d, b);
    const int k = look.weather;
    // The candidate needs a daylight of at least 0.6 and weather outside 2..5. Weather 3 then
    // shows nothing, and everything else falls to the deer rule. For h1 = 0.8 at daylight 0.7,
    // weather 1 gives a balloon and weather 4 gives deer.
    if (d >= 0.6 && k != 2 && k != 3 && k != 4 && k != 5) return candidate;
    if (k == 3) return WorldLife::None;
    return deerRule(d, b);
}

void drawWorldLife(Canvas& c, const SkyLook& look, double t) {
    const Span s(c);
    const Window w = windowAt(s, t);
    switch (worldLifeAt(look, t)) {
    case WorldLife::Deer: herd(c, s, w, t); break;
    case WorldLife::Tractor: tractor(c, s, w, t); break;
    case WorldLife::Balloon: balloon(c, s, w, t); break;
    case WorldLife::Geese: geese(c, s, w, t); break;
    case WorldLife::None: break;
    }
}

void drawGarden(Canvas& c, const SkyLook& look, double t) {
    const Span s(c);
    drawSky(c, s.l, 14, s.width(), 104, look, t);
    hills(c, s);
    // Life is drawn between the hills and the hedge, so the hedge covers anything reaching below
    // row 102.
    drawWorldLife(c, look, t);
    hedge(c, s);
    lawn(c, s, t);
    groundWeather(c, s, look, t);
}

void drawField(Canvas& c, const SkyLook& look, double t, int variant) {
    drawGarden(c, look, t);
    const Span s(c);
    const bool snow = snowing(look);
    cropStripes(c, s, snow);
    // Variant 2 adds the windmill and variant 1 the barn with a gate in the fence. The fence comes
    // last so it stands in front.
    if (variant == 2) windmill(c, snow, t);
    if (variant == 1) barn(c, snow);
    fence(c, s, variant == 1);
}

void drawOrchardScene(Canvas& c, const SkyLook& look, double t) {
    drawGarden(c, look, t);
    const Span s(c);
    const bool snow = snowing(look);
    s.motif(14, 44, [&](int x) {
        c.fill(x - 1, 90, 3, 10, 0xff63392a);
        c.ellipse(x, 84, 11, 9, snow ? 0xffbec8d2 : 0xff3f7e3c);
        c.ellipse(x - 1, 82, 8, 6, snow ? 0xffdce4ec : 0xff5aa04e);
    });
    // This band covers the hedge below the trees.
    c.fill(s.l, 100, s.width(), 18, snow ? 0xffe8eef4 : 0xff8cc868);
    s.motif(3, 13, [&](int x) {
        const int m = mod(x, 39);
        const uint32_t bloom = m < 13 ? 0xfff7d154 : m < 26 ? 0xfffff7e8 : 0xff5a9a48;
        c.pset(x, 104 + mod(7 * x, 12), snow ? 0xffd0dae4 : bloom);
    });
}

void drawForestScene(Canvas& c, const SkyLook& look, double t, bool deep) {
    drawGarden(c, look, t);
    const Span s(c);
    const bool snow = snowing(look);
    forestLayers(c, s, deep, snow);
    forestFloor(c, s, deep, snow);
}

void drawBerryGarden(Canvas& c, const SkyLook& look, double t) {
    drawGarden(c, look, t);
    const Span s(c);
    s.motif(8, 34, [&](int x) {
        c.fill(x, 78, 3, 26, kInk);
        c.vline(x + 1, 79, 103, 0xffb08a5a);
    });
    for (int y : {82, 90, 98}) c.hline(s.l, s.r - 1, y, 0xff8a8a90);
    s.motif(4, 7, [&](int x) { c.fill(x, 84 + mod(5 * x, 18), 3, 2, snowing(look) ? 0xffd8e0e8 : 0xff4f9a4a); });
}

}  // namespace gfx
