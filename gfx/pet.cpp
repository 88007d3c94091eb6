// The pet: geometry of one call, body, legs, arms and face, and the order in
// which its parts are painted.
#include <algorithm>
#include <cmath>

#include "core/clothes.h"
#include "gfx/pet_parts.h"

namespace gfx {
namespace pet {

namespace {

// Non-finite values become the neutral one; extreme ones are held where the
// picture is still a pet, so no size or position can overflow.
double tame(double v, double neutral, double lo, double hi) {
    // tame(NaN, 0, 0, 1) gives 0, and tame(3, 0, 0, 1) gives 1.
    if (!std::isfinite(v)) return neutral;
    return std::clamp(v, lo, hi);
}

TuftletPose tamed(const TuftletPose& in) {
    TuftletPose p = in;
    // The clock is only checked for finiteness. The drawing uses it only through fmod and sin.
    p.clock = std::isfinite(p.clock) ? p.clock : 0;
    p.turn = tame(p.turn, 0, 0, 1);
    p.hop = tame(p.hop, 0, -20, 20);
    p.squash = tame(p.squash, 0, -6, 6);
    p.sway = tame(p.sway, 0, -20, 20);
    // A non-finite walk phase becomes -1, which means standing.
    p.walkPhase = std::isfinite(p.walkPhase) ? p.walkPhase : -1;
    // NaN becomes -1, meaning no trumpet. Infinity is capped at 1e6. Negative infinity stays
    // negative, so it too draws no trumpet.
    p.trumpet = std::isnan(p.trumpet) ? -1 : std::min(p.trumpet, 1e6);
    return p;
}

// Tamed poses keep rx at most 26 and ry at most 25, so the mask is never more
// than 75 x 73 bytes: reserved once, the buffer never grows again.
std::vector<uint8_t>& maskBuffer() {
    // Every Ctx built on a thread reassigns this one buffer. A Ctx's mask therefore holds only
    // until the next Ctx is built on the same thread.
    thread_local std::vector<uint8_t> buffer = [] {
        std::vector<uint8_t> b;
        b.reserve(75 * 73);
        return b;
    }();
    return buffer;
}

}  // namespace

// p is tamed in the initialiser list, before anything in the body reads it. The position is
// clamped to ±100000 so that later sums stay in int range.
Ctx::Ctx(Canvas& canvas, int x_, int y_, const TuftletPose& pose) : c(canvas), p(tamed(pose)), mask(maskBuffer()) {
    x = std::clamp(x_, -100000, 100000);
    y = std::clamp(y_, -100000, 100000);
    stage = p.stage;
    species = p.species;
    mood = p.mood;
    clock = p.clock;
    facingLeft = p.facingLeft;
    walking = p.walkPhase >= 0;
    baby = stage == 1;
    pear = species == 0 && stage != 1;
    scruffy = stage == 4 && p.form == 2;
    v = varyOf(p.bits);
    col = colorsFor(p);
    inner = innerColour(v.inner, col);
    // Negative variation never takes ears below 3 pixels long or 1 pixel wide.
    earLen = std::max(3, stageEarLength(stage) + v.earLength);
    earW = std::max(1, stageEarWidth(stage) + v.earWidth);

    bodyRadii(stage, &rx, &ry, p.bits);
    // Species 0 sets its own width: a baby is fixed at 6, stage 3 is at least 5, and other stages
    // are 2 narrower but at least 5.
    if (species == 0) {
        if (stage == 1)
            rx = 6;
        else if (stage == 3)
            rx = std::max(5, rx);
        else
            rx = std::max(5, rx - 2);
    }
    if (p.heavy) rx += 2;
    // Asleep, breathing follows a 3 s cycle; otherwise it follows a 1.6 s cycle. Each cycle's
    // first half is the inhale. On the exhale d gains 1, so squash 1 while exhaling gives d = 3:
    // ry shrinks by 3 and rx grows by 3.
    const bool inhale = mood == static_cast<int>(Mood::Asleep) ? std::fmod(clock, 3) < 1.5
                                                                 : std::fmod(clock, 1.6) < 0.8;
    const int d = static_cast<int>(std::lround(2 * p.squash)) + (inhale ? 0 : 1);
    ry -= d;
    rx += d;
    // A strong squash or stretch keeps at least a one-pixel body.
    rx = std::max(1, rx);
    ry = std::max(1, ry);

    // lround rounds halves away from zero, so hop 0.5 lifts the pet 5 pixels.
    hopPx = static_cast<int>(std::lround(9 * p.hop));
    legs = legHeight(stage);
    cx = x + static_cast<int>(std::lround(9 * p.sway));
    // The body's bottom row, cy + ry, lies 2 rows above the ground, plus the legs and the lift.
    cy = y - 2 - ry - hopPx - legs;
    // F lies ry/6 rows above the centre and W six rows below F. P is halfway from W to the body's
    // bottom when that gap exceeds 7, otherwise 3 below W. B is 2 rows below the body. With cy 50
    // and ry 12: F 48, W 54, gap 8, P 58, B 64.
    F = cy - ry / 6;
    W = F + 6;
    P = W + ((cy + ry - W) > 7 ? (cy + ry - W) >> 1 : 3);
    B = cy + ry + 2;
    // Integer percentages come first: with rx 20, 45% is 9, and turn 0.5 gives lround(4.5) = 5.
    // Facing left takes one more pixel. The eye half-gap is at least 2 and narrows as the face
    // turns; babies ignore the eyeGap variation.
    lX = static_cast<int>(std::lround((rx * 45 / 100) * p.turn));
    shift = facingLeft ? -lX - 1 : lX;
    spread = std::max(2, rx * 38 / 100 - lX / 3 + (stage != 1 ? v.eyeGap : 0));
    nx = cx + shift;

    // find returns npos for an id without '@', and substr then keeps the whole id.
    for (int s = 0; s < 7; ++s) {
        if (p.clothes) worn[s] = p.clothes[s];
        base[s] = worn[s].substr(0, worn[s].find('@'));
    }

    // The outline test is the costliest part of the drawing: do it once per pixel.
    maskX0 = cx - (rx * 5 / 4 + 5);
    maskY0 = cy - (ry * 5 / 4 + 5);
    maskW = 2 * (rx * 5 / 4 + 5) + 1;
    maskH = 2 * (ry * 5 / 4 + 5) + 1;
    mask.assign(static_cast<size_t>(maskW) * maskH, 0);
    for (int j = 0; j < maskH; ++j)
        for (int i = 0; i < maskW; ++i)
            mask[static_cast<size_t>(j) * maskW + i] = insideBodyAt(*this, maskX0 + i, maskY0 + j);
}

// Points outside the mask's box read as outside the body. drawBody's scan of radius plus 3 stays
// within the margin.
bool Ctx::insideBody(int px, int py) const {
    const int i = px - maskX0, j = py - maskY0;
    if (i < 0 || j < 0 || i >= maskW || j >= maskH) return false;
    return mask[static_cast<size_t>(j) * maskW + i] != 0;
}

uint32_t Ctx::innerSick() const { return mood == static_cast<int>(Mood::Sick) ? 0xFFDDEFCF : inner; }

// Coordinates are normalised by the radii. The pear widens toward the bottom, from 0.9 rx at v =
// -1 to 1.1 rx at v = 1. Points in the unit ellipse return before any trigonometry.
bool insideBodyAt(const Ctx& k, int px, int py) {
    const double v = static_cast<double>(py - k.cy) / k.ry;
    double rad = k.rx;
    if (k.pear) rad = k.rx * (v < -1 ? 0.9 : v > 1 ? 1.1 : 1 + 0.1 * v);
    const double u = (px - k.cx) / rad;
    const double d2 = u * u + v * v;
    if (d2 <= 1) return true;  // every outline reaches at least the unit circle
    const double dist = std::sqrt(d2);
    const bool dragon = k.species == 3, lamb = k.species == 4;
    // most is the largest value r can reach in the matching branch: 1.11 for lamb, 1 + 0.1 + 0.06
    // for scruffy, 1.06 otherwise. The early return therefore rejects nothing the angular test
    // would accept.
    const double most = (dragon || (!lamb && k.pear)) ? 1.0 : lamb ? 1.11 : k.scruffy ? 1.16 : 1.06;
    if (dist > most) return false;
    const double a = std::atan2(v, u);
    double r;
    if (dragon)
        r = 1;
    else if (lamb)
        r = 1 + 0.11 * std::fabs(std::sin(5.5 * a));
    else if (k.pear)
        r = 1;
    else if (k.scruffy)
        r = 1 + 0.1 * std::max(0.0, std::sin(7 * a + 0.6)) + 0.06 * std::max(0.0, std::sin(13 * a));
    else
        r = 1 + 0.06 * std::max(0.0, std::sin(10 * a + 0.3));
    return dist <= r;
}

namespace {

bool isMood(const Ctx& k, Mood m) { return k.mood == static_cast<int>(m); }

void drawShadow(Ctx& k) {
    if (k.p.noShadow) return;
    // The shadow narrows by half the lift, but stays at least 3 wide.
    k.c.ellipse(k.x, k.y, std::max(3, k.rx - k.hopPx / 2), 1, 0x462B1D33);
}

void drawLegsAndFeet(Ctx& k) {
    if (k.p.noLegs) return;
    // Leg i lifts while i * s exceeds 0.3, so the two legs alternate. A swinging leg slants up to
    // 3 pixels toward the facing side.
    const double s = k.walking ? std::sin(k.p.walkPhase) : 0;
    const int footY = k.y - 1 - k.hopPx;
    const int flip = k.facingLeft ? -1 : 1;
    auto legX = [&](int i) { return k.cx + i * (k.rx * 45 / 100); };
    auto lifted = [&](int i) { return k.walking && i * s > 0.3; };
    if (k.legs > 0) {
        for (int i = -1; i <= 1; i += 2) {
            // Legs start 3 rows inside the body's bottom. The body is painted after them, so it
            // covers the join.
            const int top = k.cy + k.ry - 3;
            const int bottom = lifted(i) ? footY - 1 : footY;
            const int o = static_cast<int>(std::lround(std::max(0.0, i * s) * 3)) * flip;
            for (int row = top; row < bottom; ++row) {
                int lx = legX(i);
                // The slant grows linearly from 0 at the top to o at the bottom. max(1, …) keeps
                // the divisor positive for a leg with no rows.
                if (k.walking) lx += (row - top) * o / std::max(1, bottom - top);
                k.c.hline(lx - 2, lx + 2, row, O);
                k.c.hline(lx - 1, lx + 1, row, legColour(k, row, footY));
            }
        }
    }
    const int reach = k.legs > 0 ? 3 : 2;
    int fx[2], fy[2];
    for (int n = 0; n < 2; ++n) {
        const int i = n ? 1 : -1;
        fx[n] = legX(i);
        if (k.walking) fx[n] += static_cast<int>(std::lround(std::max(0.0, i * s) * reach)) * flip;
        fy[n] = lifted(i) ? footY - 1 : footY;
        const int X = fx[n], Y = fy[n];
        k.c.ellipse(X, Y, k.baby ? 3 : 4, 2, O);
        // The hoof replaces the sole and toe details, so the loop continues past them.
        if (k.species == 4) {  // a hoof with its cleft
            k.c.fill(X - 2, Y - 1, 5, 3, O);
            k.c.fill(X - 1, Y - 1, 3, 2, 0xFF4A4048);
            k.c.pset(X - 1, Y - 1, 0xFF7A7078);
            k.c.pset(X, Y + 1, O);
            k.c.vline(X, Y, Y + 1, 0xFF2A2028);
            continue;
        }
        k.c.ellipse(X, Y, k.baby ? 2 : 3, 1, k.col.light);
        if (k.species == 3) {
            k.c.pset(X - 1, Y + 1, 0xFFF7E3C4);
            k.c.pset(X + 1, Y + 1, 0xFFF7E3C4);
        } else if (k.species == 0 || k.species == 2) {
            const uint32_t toe = mixC(k.col.shade, k.col.light, 0.35);
            const uint32_t gap = mixC(k.col.shade, 0x2B1D33, 0.3);
            k.c.pset(X - 1, Y, toe);
            k.c.pset(X + 1, Y, toe);
            k.c.pset(X - 1, Y + 1, gap);
            k.c.pset(X + 1, Y + 1, gap);
        } else if (k.species == 1) {
            k.c.pset(X, Y, k.inner);
        }
    }
    if (k.wears(5))
        for (int n = 0; n < 2; ++n) drawShoes(k, fx[n], fy[n], n ? 1 : -1);
}

// Uses the same pear normalisation as insideBodyAt. Shade covers the lower right beyond the edge
// variation. The belly patch is an ellipse centred at v = 0.72 and sized by the belly variation.
// Dragon bellies stripe on even rows; lamb curls fall on a diagonal lattice where 3dx + 5dy is a
// multiple of 7.
uint32_t bodyColour(const Ctx& k, int px, int py) {
    const double v = static_cast<double>(py - k.cy) / k.ry;
    double rad = k.rx;
    if (k.pear) rad = k.rx * (v < -1 ? 0.9 : v > 1 ? 1.1 : 1 + 0.1 * v);
    const double u = (px - k.cx) / rad;
    uint32_t colour = k.col.fur;
    if (0.9 * v + 0.6 * u > k.v.edge + 0.22) colour = mixC(k.col.shade, k.col.fur, 0.4);
    if (2.2 * u * u + 3 * (v - 0.72) * (v - 0.72) < 0.3 * k.v.belly) colour = k.col.light;
    if (k.species == 3 && colour == k.col.light && (py - k.cy) % 2 == 0)
        colour = mixC(k.col.light, k.col.fur, 0.18);  // a striped belly
    if (k.species == 4 && colour == k.col.fur && (3 * (px - k.cx) + 5 * (py - k.cy)) % 7 == 0)
        colour = k.col.light;  // wool curls
    return colour;
}

// Like the mask, the edge test marks pixels with a four-neighbour outside the body.
void drawBody(Ctx& k) {
    for (int py = k.cy - (k.ry + 3); py <= k.cy + k.ry + 3; ++py)
        for (int px = k.cx - (k.rx + 3); px <= k.cx + k.rx + 3; ++px) {
            if (!k.insideBody(px, py)) continue;
            const bool edge = !k.insideBody(px - 1, py) || !k.insideBody(px + 1, py) ||
                              !k.insideBody(px, py - 1) || !k.insideBody(px, py + 1);
            k.c.pset(px, py, edge ? O : bodyColour(k, px, py));
        }
}

void drawTufts(Ctx& k) {
    if (!k.scruffy) return;
    const int t = k.cy - k.ry, cx = k.cx;
    const int pts[7][2] = {{cx - 3, t}, {cx - 2, t - 1}, {cx, t}, {cx + 1, t - 1},
                           {cx, t - 2}, {cx + 3, t}, {cx + 4, t - 1}};
    for (const auto& q : pts) k.c.pset(q[0], q[1], O);
}

// Arms appear only for stages 2..5 and rise 3 rows for Happy and Love. The hand pixel shows fur
// when sleeved and shade when not.
void drawArms(Ctx& k) {
    if (k.stage < 2 || k.stage > 5) return;
    bool sleeved = false;
    const uint32_t sleeve = sleeveColour(k, &sleeved);
    const bool raised = isMood(k, Mood::Happy) || isMood(k, Mood::Love);
    for (int i = -1; i <= 1; i += 2) {
        const int ax = k.cx + i * k.rx;
        const int ay = k.cy + k.ry / 2 - (raised ? 3 : 0);
        k.c.ellipse(ax, ay, 2, 2, O);
        k.c.ellipse(ax, ay, 1, 1, sleeve);
        k.c.pset(ax, ay + 1, sleeved ? k.col.fur : k.col.shade);
    }
}

// Asleep, Happy, Chatter, Sick, Wary and Love have fixed shapes and return early. The other moods
// draw a blink line or an open eye two pixels wide. Highlight and iris swap columns between the
// two eyes. Sad adds a brow three rows up.
void eye(Canvas& c, int x, int y, int mood, bool blink, bool small, bool facingLeft, int colour,
         bool rightEye) {
    switch (mood) {
        case 3:
            c.hline(x - 1, x + 1, y + 1, O);
            return;
        case 1:
        case 5:
            c.pset(x - 1, y + 1, O);
            c.pset(x, y, O);
            c.pset(x + 1, y + 1, O);
            return;
        case 4:
            c.pset(x - 1, y - 1, O);
            c.pset(x + 1, y - 1, O);
            c.pset(x, y, O);
            c.pset(x - 1, y + 1, O);
            c.pset(x + 1, y + 1, O);
            return;
        case 6:
            c.pset(x - 1, y - 1, O);
            c.pset(x, y, O);
            c.pset(x - 1, y + 1, O);
            return;
        case 7:
            c.pset(x - 1, y - 1, 0xFFD8433C);
            c.pset(x + 1, y - 1, 0xFFD8433C);
            c.hline(x - 1, x + 1, y, 0xFFD8433C);
            c.pset(x, y + 1, 0xFFD8433C);
            return;
        default:
            break;
    }
    if (blink) {
        c.hline(x - 1, x + 1, y + 1, O);
        return;
    }
    const int x0 = x - (facingLeft ? 1 : 0);
    const int hx = x0 + (rightEye ? 1 : 0);
    const int ix = x0 + 1 - (rightEye ? 1 : 0);
    const uint32_t iris = colour == 1 ? 0xFF3A68C8 : colour == 2 ? 0xFF2E8A48 : O;
    if (small) {
        c.fill(x0, y, 2, 2, O);
        c.pset(hx, y, 0xFFFFF7E8);
        c.pset(ix, y + 1, iris);
    } else {
        c.fill(x0, y - 1, 2, 3, O);
        c.pset(hx, y - 1, 0xFFFFF7E8);
        c.pset(ix, y, iris);
        c.pset(hx, y + 1, iris);
    }
    if (mood == 2) {
        c.pset(x0 - 1, y - 3, O);
        c.pset(x0, y - 3, O);
    }
}

void lashes(Canvas& c, int x, int y, int mood, bool blink, bool small, bool facingLeft, int side) {
    // Closed eyes get one lash pixel two columns outward. Open eyes get two pixels at the outer
    // top corner.
    const bool closed = mood == 1 || (mood >= 3 && mood <= 7) || blink;
    if (closed) {
        c.pset(x + 2 * side, y, O);
        return;
    }
    const int x1 = x - (facingLeft ? 1 : 0) + (side == 1 ? 1 : 0);
    const int y1 = small ? y : y - 1;
    c.pset(x1, y1 - 1, O);
    c.pset(x1 + side, y1, O);
}

void drawEyes(Ctx& k) {
    // cx * 0.37 staggers pets by position. A blink lasts 0.13 s of each 3.7 s cycle, and a happy
    // eye opens for the last 2.2 s of each 3 s.
    const double phase = k.cx * 0.37 + k.clock;
    const bool blink = std::fmod(phase, 3.7) < 0.13;
    int eyeMood = k.mood;
    if (k.mood == 1) eyeMood = std::fmod(phase, 3) <= 0.8 ? 1 : 0;
    const int variant = k.p.variant;
    eye(k.c, k.nx - k.spread, k.F, eyeMood, blink, k.baby, k.facingLeft, variant, false);
    eye(k.c, k.nx + k.spread, k.F, eyeMood, blink, k.baby, k.facingLeft, variant, true);
    if (k.p.gender == 1) {
        lashes(k.c, k.nx - k.spread, k.F, eyeMood, blink, k.baby, k.facingLeft, -1);
        lashes(k.c, k.nx + k.spread, k.F, eyeMood, blink, k.baby, k.facingLeft, +1);
    }
}

void drawBlush(Ctx& k) {
    // Two pixels sit beside each eye, two rows below the eye row.
    if (isMood(k, Mood::Sick) || k.species == 0 || k.species == 2) return;
    const uint32_t b = blushColour(k.v.blush);
    const int l = k.nx - k.spread, r = k.nx + k.spread;
    k.c.pset(l - 2, k.F + 2, b);
    k.c.pset(l - 1, k.F + 2, b);
    k.c.pset(r + 1, k.F + 2, b);
    k.c.pset(r + 2, k.F + 2, b);
}

void drawForelock(Ctx& k) {
    if (k.species != 4) return;
    const int top = k.cy - k.ry;
    if (k.baby) {
        for (int i = -1; i <= 1; ++i) {
            const int X = k.nx + 2 * i, Y = top + (i != 0 ? 1 : 0);
            k.c.ellipse(X, Y, 1, 1, O);
            k.c.pset(X, Y, k.col.light);
        }
        return;
    }
    // All three outlines are painted before any fill, so each curl's light fill covers its
    // neighbours' overlapping outline.
    static constexpr int kSmall[3][2] = {{-3, 0}, {0, -1}, {3, 0}};
    for (const auto& t : kSmall) k.c.ellipse(k.nx + t[0], top + t[1] + 1, 2, 2, O);
    const uint32_t deep = mixC(k.col.light, k.col.shade, 0.45);
    const uint32_t soft = mixC(k.col.light, k.col.shade, 0.25);
    for (int n = 0; n < 3; ++n) {
        const int X = k.nx + kSmall[n][0], Y = top + kSmall[n][1];
        k.c.ellipse(X, Y + 1, 1, 1, k.col.light);
        const int Xs = n == 1 ? X - 1 : X + 1;
        k.c.pset(Xs, Y, deep);
        k.c.pset(Xs, Y + 1, deep);
        k.c.pset(X, Y + 2, deep);
        k.c.pset(X, Y + 1, soft);
    }
}

void drawMuzzle(Ctx& k) {
    const int nx = k.nx, F = k.F;
    switch (k.species) {
        case 1:
            if (!k.baby) k.c.ellipse(nx, F + 4, 3, 2, k.col.light);
            k.c.hline(nx - 1, nx + 1, F + 2, O);
            k.c.pset(nx, F + 3, O);
            break;
        case 2:
            for (int s = -1; s <= 1; s += 2) {
                // Each side has its own 3.2 s cycle, the right one shifted by 1.3. While
                // twitching, the three whiskers run parallel and one row higher; otherwise the
                // outer two fan a row apart.
                const double f = std::fmod(k.cx * 0.01 + (s > 0 ? 1.3 : 0) + 0.9 * k.clock, 3.2);
                const bool twitch = f < 0.18;
                const int wob = static_cast<int>(std::lround(0.6 * std::sin(s + 2.3 * k.clock))) - (twitch ? 1 : 0);
                const int x0 = nx + 2 * s;
                const int lng = nx + s * (k.baby ? 6 : 9), shrt = nx + s * (k.baby ? 5 : 8);
                const uint32_t w = 0xAF6B6474;
                if (twitch) {
                    k.c.line(x0, F + 2, shrt, F + 2 + wob, w);
                    k.c.line(x0, F + 3, lng, F + 3 + wob, w);
                    k.c.line(x0, F + 4, shrt, F + 4 + wob, w);
                } else {
                    k.c.line(x0, F + 2, shrt, F + 1 + wob, w);
                    k.c.line(x0, F + 3, lng, F + 3 + wob, w);
                    k.c.line(x0, F + 4, shrt, F + 5 + wob, w);
                }
            }
            break;
        case 3:
            k.c.pset(nx - 1, F + 2, k.col.shade);
            k.c.pset(nx + 1, F + 2, k.col.shade);
            break;
        case 0:
            if (!k.baby) {
                k.c.hline(nx - 1, nx + 1, F + 3, k.col.light);
                k.c.pset(nx, F + 4, k.col.light);
                for (int s = -1; s <= 1; s += 2) {
                    k.c.line(nx + 2 * s, F + 3, nx + 6 * s, F + 2, 0x786B6474);
                    k.c.line(nx + 2 * s, F + 4, nx + 6 * s, F + 5, 0x786B6474);
                }
            }
            break;
        default:
            break;
    }
    // The nose comes after the muzzle, so for species 0 it covers the muzzle's centre pixel at F +
    // 3.
    if (k.species == 0 || k.species == 2 || k.species == 4) {
        uint32_t nose, side;
        noseColours(k.v.nose, &nose, &side);
        k.c.pset(nx, F + 2, nose);
        k.c.pset(nx - 1, F + 2, side);
        if (k.species == 0 && !k.baby) {
            k.c.pset(nx + 1, F + 2, side);
            k.c.pset(nx, F + 3, nose);
        }
    }
}

void drawMouth(Ctx& k) {
    Canvas& c = k.c;
    const int nx = k.nx, F = k.F;
    switch (k.mood) {
        case 0:
        case 1:
        case 7:
            c.pset(nx, F + 3, O);
            c.pset(nx - 1, F + 4, O);
            c.pset(nx + 1, F + 4, O);
            c.pset(nx - 2, F + 3, O);
            c.pset(nx + 2, F + 3, O);
            if (k.mood != 0) c.pset(nx, F + 4, 0xFFD77A96);
            break;
        case 3:
            c.pset(nx, F + 4, O);
            break;
        case 4:
            c.pset(nx - 1, F + 4, O);
            c.pset(nx, F + 5, O);
            c.pset(nx + 1, F + 4, O);
            c.pset(nx + 2, F + 5, O);
            break;
        case 5:
            // Chatter alternates between an open and a closed mouth every 0.18 s.
            if (std::fmod(k.clock, 0.36) < 0.18) {
                c.fill(nx - 1, F + 4, 3, 2, O);
                c.pset(nx, F + 5, 0xFFD8433C);
            } else {
                c.hline(nx - 1, nx + 1, F + 5, O);
            }
            break;
        case 6:
            c.hline(nx - 1, nx + 1, F + 4, O);
            break;
        case 2:
        case 8:
            c.pset(nx - 1, F + 5, O);
            c.pset(nx, F + 4, O);
            c.pset(nx + 1, F + 5, O);
            break;
        default:  // any value outside the table
            c.pset(nx - 1, F + 4, O);
            c.pset(nx, F + 5, O);
            c.pset(nx + 1, F + 4, O);
            break;
    }
}

void drawSpectacles(Ctx& k) {
    if (k.stage != 5) return;
    for (int s = -1; s <= 1; s += 2) k.c.frame(k.nx + s * k.spread - 2, k.F - 2, 5, 5, O);
    // The bridge runs from just outside one 5 × 5 frame to just outside the other.
    k.c.hline(k.nx - k.spread + 3, k.nx + k.spread - 3, k.F - 1, O);
}

void drawHeldTrumpet(Ctx& k) {
    // No trumpet is drawn when the value is negative or the pet is asleep. Two paw dots sit 4 and
    // 8 pixels ahead on the horn.
    if (k.p.trumpet < 0 || isMood(k, Mood::Asleep)) return;
    const int dir = k.facingLeft ? -1 : 1;
    drawTrumpet(k.c, k.nx, k.F + 3, dir, 2, k.p.trumpet);
    for (int d : {4, 8}) {
        const int px = k.nx + d * dir;
        k.c.ellipse(px, k.F + 5, 1, 1, O);
        k.c.pset(px, k.F + 5, k.col.fur);
    }
}

void drawMud(Ctx& k) {
    if (!k.p.dirty) return;
    static constexpr int kSpots[4][2] = {{-5, 3}, {4, 5}, {-2, 7}, {6, -2}};
    for (const auto& s : kSpots) {
        // Spot offsets are in twelfths of the radii, so the spots scale with the body.
        const int sx = k.cx + s[0] * k.rx / 12, sy = k.cy + s[1] * k.ry / 12;
        k.c.pset(sx, sy, 0xFF9A5D3A);
        k.c.pset(sx + 1, sy, 0xFF63392A);
    }
}

}  // namespace
}  // namespace pet

void drawTuftlet(Canvas& canvas, int x, int y, const TuftletPose& pose) {
    using namespace pet;
    // Parts are painted back to front, so each call covers the ones before it. The face slot is
    // skipped when asleep. The trumpet and the mud come last.
    Ctx k(canvas, x, y, pose);
    drawShadow(k);
    drawBackFeatures(k);
    drawLegsAndFeet(k);
    drawCapeBack(k);
    drawBody(k);
    drawBodyClothes(k);
    drawTufts(k);
    drawArms(k);
    drawEyes(k);
    drawBlush(k);
    drawForelock(k);
    drawHorns(k);
    drawMuzzle(k);
    drawMouth(k);
    drawSpectacles(k);
    if (!isMood(k, Mood::Asleep)) drawFaceSlot(k);
    drawHeadSlot(k);
    drawHeldTrumpet(k);
    drawMud(k);
}

void setLook(TuftletPose& pose, const core::Look& look) {
    // Only these look fields are written; stage, mood and every other pose field keep their
    // values.
    pose.species = look.species;
    pose.colour = look.colour;
    pose.pattern = look.pattern;
    pose.variant = look.variant;
    pose.gender = look.gender;
    pose.bits = look.vary;
}

}  // namespace gfx
