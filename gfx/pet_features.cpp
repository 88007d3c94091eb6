// What grows out of the pet's body: ears, tails, wings and horns.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "gfx/pet_parts.h"

namespace gfx::pet {

namespace {

// Draws the features that grow out of the pet's body (ears, tails, wings and horns) from the
// geometry, colours, mood and clock held in a Ctx. Most shapes are given as an inside test plus a
// fill function and handed to rasterise, which outlines any pixel that has a neighbour outside the
// shape. Bear ears and both tails instead stack outline ellipses under fill ellipses.
// drawBackFeatures chooses the features by species number and drawHorns adds horns for species 3
// only; neither keeps any state between calls.
constexpr double kPi = 3.14159265;
constexpr uint32_t kYellow = 0xFFF7D154;

struct Pt {
    double x, y;
};

// Paints every pixel of a shape over a box: O where a neighbour is outside,
// else the colour the fill function gives.
template <class Inside, class Fill>
void rasterise(Canvas& c, int x0, int y0, int x1, int y1, Inside inside, Fill fill) {
    // Bound the box so a degenerate shape can never make a huge loop.
    if (x1 - x0 > 200 || y1 - y0 > 200) return;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!inside(x, y)) continue;
            // A pixel is outline when any of its four neighbours fails the test, so the outline is
            // one pixel thick and lies inside the shape; inside runs up to five times per pixel.
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            c.pset(x, y, edge ? O : fill(x, y));
        }
}

// Signed cross product of ab with a→(x,y): its sign tells which side of line ab the point is on,
// and it is zero on the line.
double edgeFn(Pt a, Pt b, double x, double y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

bool inTriangle(Pt a, Pt b, Pt c, double x, double y) {
    const double e0 = edgeFn(a, b, x, y), e1 = edgeFn(b, c, x, y), e2 = edgeFn(c, a, x, y);
    // Requiring all three signs to agree accepts both windings, and points exactly on an edge
    // count as inside.
    return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
}

// fl floors and tr truncates: for -0.5, fl gives -1 and tr gives 0; rnd rounds halves away from
// zero.
int fl(double v) { return static_cast<int>(std::floor(v)); }
int tr(double v) { return static_cast<int>(v); }  // truncation toward zero
int rnd(double v) { return static_cast<int>(std::lround(v)); }

bool asleep(const Ctx& k) { return k.mood == static_cast<int>(Mood::Asleep); }
bool drooping(const Ctx& k) {
    return k.mood == static_cast<int>(Mood::Sad) || k.mood == static_cast<int>(Mood::Sick);
}

// grow gains 1 past stage 2 and the radius is at least 2; with earW 2 at stage 3, grow 3 gives r 3
// and an inner disc of radius 1.
void bearEars(Ctx& k) {
    const int grow = k.earW + (k.stage > 2 ? 1 : 0);
    const int r = std::max(2, grow);
    for (int side = -1; side <= 1; side += 2) {
        const int ex = k.cx + side * (k.rx * 62 / 100), ey = k.cy - k.ry * 80 / 100;
        // The outline disc is one larger and the fur is drawn over it, leaving a one-pixel ring.
        k.c.ellipse(ex, ey, r + 1, r + 1, O);
        k.c.ellipse(ex, ey, r, r, k.col.fur);
        if (grow > 2) k.c.ellipse(ex, ey, r - 2, r - 2, k.innerSick());
    }
}

void longEar(Ctx& k, int side, double angle, double lengthFactor, int widthChange) {
    const bool bunny = k.species == 0;
    const bool floppy = side == 1 && k.scruffy;
    double A;
    // A negative angle selects the per-stage table; a stage outside 1..5 falls back to 9 degrees,
    // and a scruffy right ear (side 1) ignores the tilt.
    if (angle < 0) {
        static constexpr double kStageAngle[5] = {55, 18, 12, 9, 115};
        // For example, stage 2 gives 18 plus the tilt.
        A = floppy ? 75 : ((k.stage >= 1 && k.stage <= 5) ? kStageAngle[k.stage - 1] : 9) + k.v.tilt;
    } else {
        A = floppy ? angle + 20 : angle + k.v.tilt;
    }
    if (drooping(k)) A += 25;
    const double t = k.clock;
    if (bunny) {
        if (!asleep(k)) {
            // Each bunny ear sums two sines with its own frequency and phase, so the two ears
            // never sway in step.
            const double w = side == 1 ? 1.3 : 1.9, p = side == 1 ? 1.9 : 0, q = side == 1 ? 3.8 : 0;
            A += 3.5 * std::sin(w * t + p) + 2.5 * std::sin(0.41 * t + q);
            const double f = std::fmod(0.55 * t + p, 4.3);
            // The flick fires during the first 0.9 of each 4.3 of clock and adds a half-sine of up
            // to 26 degrees; a negative fmod result skips it.
            if (f >= 0 && f < 0.9) A += 26 * std::sin(f / 0.9 * kPi);  // a flick
            if (k.walking) A += 16 * (k.facingLeft ? side : -side);
        }
    } else if (!asleep(k)) {
        A += 3 * std::sin(1.7 * t + side);
    }
    const double rad = A * kPi / 180;
    // Angle 0 points straight up (negative y), and a positive angle leans the ear outward toward
    // its side.
    const Pt d{side * std::sin(rad), -std::cos(rad)};
    const Pt root = bunny ? Pt{k.cx + 0.22 * k.rx * side, k.cy - 0.8 * k.ry}
                          : Pt{k.cx + 0.38 * k.rx * side, k.cy - 0.72 * k.ry};
    double fold = 0, mul = 1;
    if (bunny && !asleep(k) && !k.walking) {
        // The fold happens only for a bunny that is awake and standing, for 1.4 of every 7.3 clock
        // units, and it shortens the ear by up to 42 percent at its peak.
        const double g = std::fmod(0.31 * t + (side == 1 ? 2.6 : 0.8), 7.3);
        if (g >= 0 && g < 1.4) {
            fold = std::sin(g / 1.4 * kPi);
            mul = 1 - 0.42 * fold;
        }
    }
    // L is the half-length, and C sits L along d from the root, so the ellipse reaches from the
    // root out to 2L.
    const double L = lengthFactor * k.earLen * mul / 2;
    const double Wd = k.earW + widthChange;
    // The negated comparisons also reject NaN, so a zero, negative or non-finite size draws
    // nothing.
    if (!(L > 0) || !(Wd > 0)) return;
    const Pt C{root.x + L * d.x, root.y + L * d.y};
    const double Li = L - 1.6, Wi = Wd - 1.6;
    const uint32_t innerC = k.innerSick();
    auto along = [&](int x, int y) { return (x - C.x) * d.x + (y - C.y) * d.y; };
    auto across = [&](int x, int y) { return (x - C.x) * -d.y + (y - C.y) * d.x; };
    auto inside = [&](int x, int y) {
        const double a = along(x, y) / L, b = across(x, y) / Wd;
        return a * a + b * b <= 1;
    };
    auto fill = [&](int x, int y) {
        const double fromRoot = (x - root.x) * d.x + (y - root.y) * d.y;
        // With fold 1, every pixel more than L from the root, which is the outer half, takes the
        // shade colour as the folded-over tip.
        if (fold > 0.25 && fromRoot > (1 - 0.5 * fold) * 2 * L) return k.col.shade;  // the folded tip
        if (Li > 0 && Wi > 0) {
            const double a = along(x, y) / Li, b = across(x, y) / Wi;
            // fromRoot > 2 keeps the inner colour off the two pixels nearest the root.
            if (a * a + b * b <= 1 && fromRoot > 2) return innerC;
        }
        return k.col.fur;
    };
    // The square box is centred on C; when r exceeds 100 it passes the 200 limit in rasterise and
    // the ear is not drawn.
    const int r = k.earLen + k.earW + 2;
    rasterise(k.c, fl(C.x) - r, fl(C.y) - r, fl(C.x) + r, fl(C.y) + r, inside, fill);
}

void pointedEar(Ctx& k, int side) {
    // The height is capped at 7: earLen 6 gives 5.
    const int h = std::min(7, k.earLen / 2 + 2);
    const bool droop = drooping(k);
    // A sad or sick pet's tip moves 2 pixels outward and 4 down.
    const double dx = droop ? 2 : 0, dy = droop ? 4 : 0;
    const Pt a{k.cx + 0.1 * k.rx * side, k.cy - 0.88 * k.ry};
    const Pt b{k.cx + 0.86 * k.rx * side, k.cy - 0.55 * k.ry};
    Pt tip;
    if (asleep(k)) {
        tip = {k.cx + side * (dx + 0.7 * k.rx), k.cy - k.ry - h + dy};
    } else {
        const double wob = 0.5 * std::sin(0.9 * side + 1.6 * k.clock);
        // The twitch lasts 0.16 of every 2.9 clock units and moves the tip 1.5 outward and 1 down.
        const double f = std::fmod(0.8 * k.clock + (side == 1 ? 1.7 : 0), 2.9);
        if (f >= 0 && f < 0.16)  // a twitch
            tip = {k.cx + side * (dx + 0.7 * k.rx + wob + 1.5), k.cy - k.ry - h + dy + 1};
        else
            tip = {k.cx + side * (dx + 0.7 * k.rx + wob), k.cy - k.ry - h + dy};
    }
    const Pt m{(a.x + b.x + tip.x) / 3, (a.y + b.y + tip.y) / 3};
    // The inner triangle is the outer one shrunk to 55 percent around its centroid.
    auto toward = [&](Pt q) { return Pt{m.x + 0.55 * (q.x - m.x), m.y + 0.55 * (q.y - m.y)}; };
    const Pt ia = toward(a), ib = toward(b), it = toward(tip);
    auto inside = [&](int x, int y) { return inTriangle(a, b, tip, x, y); };
    // Pointed ears fill with k.inner directly, whereas long and bear ears use innerSick.
    auto fill = [&](int x, int y) { return inTriangle(ia, ib, it, x, y) ? k.inner : k.col.fur; };
    const int x0 = fl(std::min({a.x, b.x, tip.x})) - 1, x1 = fl(std::max({a.x, b.x, tip.x})) + 1;
    const int y0 = fl(std::min({a.y, b.y, tip.y})) - 1, y1 = fl(std::max({a.y, b.y, tip.y})) + 1;
    rasterise(k.c, x0, y0, x1, y1, inside, fill);
}

int stagePick(int stage, int a, int b, int c, int other) {
    // Stages 1, 2 and 3 pick a, b and c; any other stage, 0 included, gets other.
    return stage == 1 ? a : stage == 2 ? b : stage == 3 ? c : other;
}

void kittenTail(Ctx& k) {
    // dir is +1 when facing left, so the tail grows out of the side the pet faces away from.
    const int dir = k.facingLeft ? 1 : -1;
    const int n = stagePick(k.stage, 8, 10, 12, 16);
    double sx = k.cx + (k.rx - 3) * dir, sy = k.cy + 0.5 * k.ry;
    int px[16], py[16];
    for (int i = 0; i < n; ++i) {
        const double a = std::sin(2.6 * k.clock - 0.45 * i);
        // g rises by 0.08 per bead, so the tail curls upward, and the -0.45·i phase sends a wave
        // from root to tip.
        const double g = (0.02 * i + 0.18) * a + 0.08 * i + 0.25;
        sx += dir * std::cos(g);
        sy -= 1.15 * std::sin(g);
        px[i] = tr(sx);
        py[i] = tr(sy);
    }
    // Every outline is drawn before any fill so the fills cover the overlap between neighbouring
    // beads; the last bead is the light tip.
    for (int i = 0; i < n; ++i) k.c.ellipse(px[i], py[i], 2, 2, O);
    for (int i = 0; i < n; ++i) k.c.ellipse(px[i], py[i], 1, 1, i == n - 1 ? k.col.light : k.col.fur);
}

void dragonTail(Ctx& k) {
    const int dir = k.facingLeft ? 1 : -1;
    const int n = stagePick(k.stage, 14, 16, 19, 24);
    const int curl = stagePick(k.stage, 10, 12, 15, 20);
    // g is the ground row under the tail, raised by the hop height.
    const double g = k.y - 2 - k.hopPx;
    struct Seg {
        double x, y, stepX, stepY;
        int thick;
    };
    Seg seg[24];
    double sx = k.cx + (k.rx - 3) * dir, sy = k.cy + k.ry - 3;
    for (int i = 0; i < n; ++i) {
        double stx, sty;
        // The tail slopes down at 0.75 radians until within half a pixel of the ground, then runs
        // flat; from index curl on, it bends upward by 0.38 radians per bead plus a sway.
        if (sy < g - 0.5) {  // still running down to the ground
            stx = dir * std::cos(0.75);
            sty = 1.05 * std::sin(0.75);
            sy += sty;
        } else {
            stx = dir;
            sty = 0;
            if (i >= curl) {
                const double b = (i - curl) * 0.38 + 0.25 * (0.5 + 0.5 * std::sin(2.2 * k.clock));
                if (b > 0) {
                    stx = dir * std::cos(b);
                    sty = -1.05 * std::sin(b);
                    sy += sty;
                }
            }
        }
        sx += 1.05 * stx;
        // The clamp keeps every bead at or above the ground row.
        sy = std::min(sy, g);
        // Only the first three beads are thick: their fill has radius 1 and their outline radius
        // 2, while later beads are single pixels with a radius-1 outline.
        seg[i] = {sx, sy, stx, sty, i <= 2 ? 1 : 0};
    }
    for (int i = 0; i < n; ++i) k.c.ellipse(tr(seg[i].x), tr(seg[i].y), seg[i].thick + 1, seg[i].thick + 1, O);
    for (int i = 0; i < n; ++i) {
        if (seg[i].thick)
            k.c.ellipse(tr(seg[i].x), tr(seg[i].y), 1, 1, k.col.fur);
        else
            k.c.pset(tr(seg[i].x), tr(seg[i].y), k.col.fur);
    }
    if (n > 3)
        for (int i = 2; i <= n - 2; i += 2) {
            const int x = tr(seg[i].x), top = tr(seg[i].y) - seg[i].thick;
            k.c.pset(x, top - 1, kYellow);
            if (i < 2 * n / 3) {
                k.c.pset(x, top - 2, kYellow);
                k.c.pset(x, top - 3, O);
            } else {
                k.c.pset(x, top - 2, O);
            }
            k.c.pset(x - 1, top - 2, O);
            k.c.pset(x + 1, top - 2, O);
        }
    const Seg& last = seg[n - 1];
    const double len = std::hypot(last.stepX, last.stepY);
    // The arrowhead points along the last step; the fallback direction is horizontal, toward dir.
    const Pt u = len > 0 ? Pt{last.stepX / len, last.stepY / len} : Pt{static_cast<double>(dir), 0};
    const Pt L{last.x, last.y};
    // t0 lies 5 pixels ahead of the last bead, and t1 and t2 lie 2.6 pixels to either side along
    // the perpendicular.
    const Pt t0{L.x + 5 * u.x, L.y + 5 * u.y};
    const Pt t1{L.x - 2.6 * u.y, L.y + 2.6 * u.x};
    const Pt t2{L.x + 2.6 * u.y, L.y - 2.6 * u.x};
    // Pixel centres are tested, hence the 0.5 offsets.
    auto inside = [&](int x, int y) { return inTriangle(t0, t1, t2, x + 0.5, y + 0.5); };
    auto fill = [&](int, int) { return kYellow; };
    rasterise(k.c, fl(std::min({t0.x, t1.x, t2.x})) - 1, fl(std::min({t0.y, t1.y, t2.y})) - 1,
              fl(std::max({t0.x, t1.x, t2.x})) + 1, fl(std::max({t0.y, t1.y, t2.y})) + 1, inside, fill);
}

// Even-odd test of a point against a closed polygon.
bool inPolygon(const Pt* p, int n, double x, double y) {
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        // The straddle test excludes horizontal edges, so the division never has a zero
        // denominator; with n 0 the loop never runs and the result is false.
        if ((p[i].y > y) != (p[j].y > y) &&
            x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

void wing(Ctx& k, int side) {
    // The scale runs from 1.0 at stage 1 to 2.1, which any stage other than 1, 2 or 3 also gets.
    const double s = stagePick(k.stage, 10, 13, 17, 21) / 10.0;
    // A happy pet flaps at 12 instead of 3.5, and a sleeping one at 15 percent of the swing.
    double f = k.mood == static_cast<int>(Mood::Happy) ? std::sin(12 * k.clock) : std::sin(3.5 * k.clock);
    if (asleep(k)) f *= 0.15;
    const Pt A{k.cx + 0.6 * k.rx * side, k.cy - 0.05 * k.ry};
    // D carries the side's sign, so the left and right wings mirror each other.
    const double D = 5 * s * side;
    const Pt B{A.x + 0.42 * D, A.y + 1.5 * s};
    // Only the top point Ct and the outer tip Dt move with the flap f.
    const Pt Ct{A.x + 0.55 * D, A.y - 3.1 * s - 0.9 * s * f};
    const Pt Dt{A.x + 1.1 * D, Ct.y + s + 0.5 * s * f};
    const Pt E{A.x + 0.82 * D, A.y + 0.9 * s};
    const Pt poly[5] = {A, Ct, Dt, E, B};
    struct Disc {
        double x, y, r2;
    };
    Disc notch[3];
    // Each trailing edge loses a disc at its midpoint, pushed down by 0.7·s with a radius of 32
    // percent of the edge length, which scallops the edge.
    const Pt trail[3][2] = {{A, B}, {B, E}, {E, Dt}};
    for (int i = 0; i < 3; ++i) {
        const Pt a = trail[i][0], b = trail[i][1];
        const double r = 0.32 * std::hypot(b.x - a.x, b.y - a.y);
        notch[i] = {(a.x + b.x) / 2, (a.y + b.y) / 2 + 0.7 * s, r * r};
    }
    auto inside = [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        if (!inPolygon(poly, 5, px, py)) return false;
        for (const Disc& d : notch)
            if ((px - d.x) * (px - d.x) + (py - d.y) * (py - d.y) <= d.r2) return false;
        return true;
    };
    // The membrane is 35 percent of the way from the light colour to the fur colour.
    const uint32_t membrane = mixC(k.col.light, k.col.fur, 0.35);
    auto fill = [&](int, int) { return membrane; };
    double x0 = A.x, x1 = A.x, y0 = A.y, y1 = A.y;
    for (const Pt& q : poly) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    rasterise(k.c, fl(x0) - 1, fl(y0) - 1, fl(x1) + 1, fl(y1) + 1, inside, fill);
    const uint32_t rib = mixC(k.col.fur, k.col.shade, 0.5);
    // The ribs go down first, then the leading-edge outlines over the membrane, then one highlight
    // pixel above Ct.
    k.c.line(rnd(Ct.x), rnd(Ct.y), rnd(B.x), rnd(B.y), rib);
    k.c.line(rnd(Ct.x), rnd(Ct.y), rnd(E.x), rnd(E.y), rib);
    k.c.line(rnd(A.x), rnd(A.y), rnd(Ct.x), rnd(Ct.y), O);
    k.c.line(rnd(Ct.x), rnd(Ct.y), rnd(Dt.x), rnd(Dt.y), O);
    k.c.pset(rnd(Ct.x), rnd(Ct.y) - 1, 0xFFF7E3C4);
}

void horn(Ctx& k, int side) {
    // Stage 1 gives height 2, stage 2 gives 3, and any other stage gives 4.
    const int h = k.stage == 1 ? 2 : k.stage == 2 ? 3 : 4;
    // b is the base row, two rows below the top of the head.
    const int b = k.cy - k.ry + 2;
    const double hx = k.cx + 0.45 * k.rx * side;
    const double w = k.stage < 3 ? 1.6 : 2.0;
    const Pt p0{hx - w, static_cast<double>(b)}, p1{hx + w, static_cast<double>(b)};
    // The tip leans 0.8 pixels outward.
    const Pt tip{hx + 0.8 * side, static_cast<double>(b - h - 1)};
    const int xa = tr(hx) - 4, xb = tr(hx) + 4, ya = b - h - 2;
    auto inside = [&](int x, int y) {
        return x >= xa && x <= xb && y >= ya && y <= b && inTriangle(p0, p1, tip, x + 0.5, y + 0.5);
    };
    auto fill = [&](int, int y) {
        if (y == b) return O;
        // The colour alternates every two rows: b-1 gives 0, the first colour, and b-2 and b-3
        // give 1, the second.
        return ((b - y) / 2) % 2 == 0 ? 0xFFC8B088u : 0xFFF2E4C4u;
    };
    rasterise(k.c, xa, ya, xb, b, inside, fill);
}

}  // namespace

void drawBackFeatures(Ctx& k) {
    // Species 1 gets bear ears, 2 a kitten tail with pointed ears, 3 a dragon tail with wings, and
    // 4 long ears at fixed angles; any other species gets long ears at the stage angles.
    switch (k.species) {
        case 1:
            bearEars(k);
            break;
        case 2:
            kittenTail(k);
            pointedEar(k, -1);
            pointedEar(k, 1);
            break;
        case 3:
            dragonTail(k);
            wing(k, -1);
            wing(k, 1);
            break;
        case 4:
            for (int side = -1; side <= 1; side += 2) {
                if (k.baby)
                    longEar(k, side, 106, 0.95, 0);
                else
                    longEar(k, side, 100, 0.75, -1);
            }
            break;
        default:
            // An angle of -1 selects the per-stage angle table in longEar.
            longEar(k, -1, -1, 1, 0);
            longEar(k, 1, -1, 1, 0);
            break;
    }
}

void drawHorns(Ctx& k) {
    if (k.species != 3) return;
    horn(k, -1);
    horn(k, 1);
}

}  // namespace gfx::pet
