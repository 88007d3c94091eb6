// The dogs: a body plan of a few analytic shapes (body, chest, head, muzzle
// and capsules for neck, legs and tail) in a frame that faces the head,
// filled pixel by pixel with each breed's coat and outlined in one pass.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/animals.h"
#include "gfx/decor.h"
#include "gfx/text.h"

namespace gfx {

namespace {

constexpr double kPi = 3.141592653589793;

enum class Breed { Small, Shepherd, Malamute };

struct Palette {
    uint32_t c1, c2, c3, nose;
};

// Only the exact names "dog" and "dog_choc" give the small plan. rfind(…, 0) == 0 is a prefix
// test, so every kind starting with "malamute" is a malamute. Any other string, unknown or empty,
// falls through to the shepherd plan.
Breed breedOf(const std::string& kind) {
    if (kind == "dog" || kind == "dog_choc") return Breed::Small;
    if (kind.rfind("malamute", 0) == 0) return Breed::Malamute;
    return Breed::Shepherd;
}

// Exact malamute names are tested before the malamute prefix, so they keep their own coats and
// other malamute kinds share the third set. Anything unmatched gets the last set. The fourth entry
// is kOutline except for shepherds, whose head markings read it.
Palette paletteOf(const std::string& kind) {
    if (kind == "dog") return {0xFFB5652B, 0xFF8A4A1E, 0xFFD08850, kOutline};
    if (kind == "dog_choc") return {0xFF5A3524, 0xFF3A2218, 0xFFB97A45, kOutline};
    if (kind == "malamute_red") return {0xFFA8704C, 0xFF7E4E32, 0xFFF2F2EE, kOutline};
    if (kind == "malamute_black") return {0xFF34343A, 0xFF222226, 0xFFF2F2EE, kOutline};
    if (kind.rfind("malamute", 0) == 0) return {0xFF7A808C, 0xFF5A606A, 0xFFF2F2EE, kOutline};
    if (kind == "shepherd_silver") return {0xFFCFC8BC, 0xFF8E8C8A, 0xFFE8E2D6, 0xFF5A5A60};
    return {0xFFC8894A, 0xFF2E2A2A, 0xFFE0A866, 0xFF2A2424};
}

// A capsule of radius r around the segment from (x0,y0) to (x1,y1). contains projects the point
// onto the segment and clamps u to [0,1], so the ends become round caps. A zero-length segment
// (len2 == 0) is a disc about (x0,y0). For example, with (0,0)-(4,0) and r=1, the point (6,0)
// gives u=1.5, clamped to 1; it lies 2 from (4,0), so it is outside.
struct Seg {
    double x0, y0, x1, y1, r;
    bool contains(double lx, double py) const {
        const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
        double u = len2 > 0 ? ((lx - x0) * dx + (py - y0) * dy) / len2 : 0;
        u = std::clamp(u, 0.0, 1.0);
        const double ex = x0 + u * dx - lx, ey = y0 + u * dy - py;
        return ex * ex + ey * ey <= r * r;
    }
};

// One dog this frame: its proportions, where its parts lie, and its capsules.
struct Dog {
    Breed breed;
    Palette pal;
    bool choc;
    // x,y is the canvas point under the dog, with y on the ground row. dir is +1 or -1 and mirrors
    // the columns. hop is how many rows the whole dog is lifted this frame.
    int x, y, dir, pose, hop;
    // These fields are in the local frame: columns run along the facing direction, and rows are
    // canvas rows, which grow downward. bw and bh are the body half-sizes about row by, and L is
    // the leg length. hx,hy/hrx,hry and mx,my/mrx,mry are the head and muzzle ellipses, and p is
    // the body's superellipse exponent.
    double bw, bh, L, hx, hy, hrx, hry, mx, my, mrx, mry, by, chestY, p;
    // Holds at most one neck, two legs and three tail capsules, which is six. segCount says how
    // many of them this pose uses.
    Seg segs[6];
    int segCount;

    // Positive lx always points toward the head. With dir=-1, px = x-3 gives lx = 3.
    double local(int px) const { return static_cast<double>(px - x) * dir; }
    // A superellipse |u|^p + v^2 <= 1 whose vertical radius is padded by 0.45. Rejecting u > 1
    // first keeps pow off the far columns, and p == 3 (the small plan) is cubed directly. The
    // larger p gives the small dog squarer flanks than the 2.2 of the others.
    bool inBody(double lx, double py) const {
        const double v = (py - by) / (bh + 0.45);
        const double u = std::fabs(lx / bw);
        if (u > 1) return false;
        return (p == 3 ? u * u * u : std::pow(u, p)) + v * v <= 1;
    }
    // The chest is an ellipse 3.5 wide, centred 3 columns inside the body's front edge at row
    // chestY, so the front of the trunk bulges.
    bool inChest(double lx, double py) const {
        const double u = (lx - (bw - 3)) / 3.5, v = (py - chestY) / bh;
        return u * u + v * v <= 1;
    }
    bool inTrunk(double lx, double py) const { return inBody(lx, py) || inChest(lx, py); }
    bool inHeadOnly(double lx, double py) const {
        const double u = (lx - hx) / hrx, v = (py - hy) / hry;
        return u * u + v * v <= 1;
    }
    bool inMuzzle(double lx, double py) const {
        const double u = (lx - mx) / mrx, v = (py - my) / mry;
        return u * u + v * v <= 1;
    }
    bool inHead(double lx, double py) const { return inHeadOnly(lx, py) || inMuzzle(lx, py); }
    // The first capsule that holds the point wins, in the order neck, legs, tail. The coat
    // functions read the winner's y0.
    const Seg* segAt(double lx, double py) const {
        for (int i = 0; i < segCount; ++i)
            if (segs[i].contains(lx, py)) return &segs[i];
        return nullptr;
    }
    // A point of the local frame on the canvas.
    void dot(Canvas& c, double lx, double row, uint32_t colour) const {
        c.pset(x + dir * static_cast<int>(std::lround(lx)), static_cast<int>(std::lround(row)), colour);
    }
};

// A sleeping dog has no legs and a resting dog has one-row legs. Otherwise the length sets how far
// the body stands off the ground.
int legLength(Breed b, int pose) {
    if (pose == kAsleep) return 0;
    if (pose == kResting) return 1;
    return b == Breed::Small ? 2 : b == Breed::Shepherd ? 4 : 5;
}

// sin of an infinite or NaN time gives NaN. Zeroing it keeps NaN out of every coordinate built
// from it.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

void buildSegments(Dog& d, double t, double phase) {
    const bool awake = d.pose != kAsleep;
    // w is the tail wag, zero while asleep. The small plan wags faster and wider (1.2 at 14t
    // against 0.8 at 9t).
    const double w = !awake ? 0 : d.breed == Breed::Small ? finiteOr0(1.2 * std::sin(14 * t))
                                                          : finiteOr0(0.8 * std::sin(9 * t));
    const double bw = d.bw, bh = d.bh, by = d.by;
    int n = 0;
    if (awake) {
        if (d.breed == Breed::Small) d.segs[n++] = {4.5, by - 1, 7.5, d.hy + 1, 2.1};
        else d.segs[n++] = {5, by - 1, d.hx - 1.5, d.hy + 1, 2.6};
    }
    // Legs exist only when L > 0, so sleeping dogs get only neck-less tail capsules.
    if (d.L > 0) {
        const double r = d.breed == Breed::Small ? 1.5 : 1.6, k = d.breed == Breed::Small ? 0.8 : 1.4;
        const double ph = finiteOr0(phase);
        // s=0 is the hind leg at -(bw-2.5) and s=1 the front leg at +(bw-2.5). Adding s*pi puts
        // their swings half a cycle apart. For a shepherd, bw=8 puts the hips at ±5.5 and the feet
        // swing ±1.4 columns.
        for (int s = 0; s <= 1; ++s) {
            const double start = s == 0 ? -(bw - 2.5) : bw - 2.5;
            const double swing = k * std::sin(2 * kPi * ph + s * kPi);
            // Feet end one row above y-hop, so they leave the ground with the rest of the dog.
            d.segs[n++] = {start, by + bh - 1.5, start + swing, static_cast<double>(d.y - d.hop - 1), r};
        }
    }
    // Each tail is three chained capsules, each starting where the last ends. The shepherd's runs
    // down behind the body, and its tip row is left unwagged. The malamute's rises above the back
    // and curls forward over it. The small dog's sticks out and droops.
    switch (d.breed) {
        case Breed::Shepherd:
            d.segs[n++] = {2 - bw, by - 1.5, -bw - 2.5, by + 1.5 + w, 1.5};
            d.segs[n++] = {-bw - 2.5, by + 1.5 + w, -bw - 3.5, by + 5 + w, 1.6};
            d.segs[n++] = {-bw - 3.5, by + 5 + w, -bw - 2.5, by + 7.5, 1.3};
            break;
        case Breed::Malamute:
            d.segs[n++] = {2 - bw, by - 2, -bw - 1.5, by - bh - 2 + w, 1.9};
            d.segs[n++] = {-bw - 1.5, by - bh - 2 + w, 1.5 - bw, by - bh - 5 + w, 1.9};
            d.segs[n++] = {1.5 - bw, by - bh - 5 + w, 4.5 - bw, by - bh - 3.5 + w, 1.5};
            break;
        case Breed::Small:
            d.segs[n++] = {1.5 - bw, by - 1, -bw - 2, by - 0.5 + w / 2, 1.4};
            d.segs[n++] = {-bw - 2, by - 0.5 + w / 2, -bw - 4.5, by + 1.5 + w, 1.0};
            d.segs[n++] = {-bw - 4.5, by + 1.5 + w, -bw - 5.5, by + 3.5 + w, 0.7};
            break;
    }
    d.segCount = n;
}

Dog layOut(const std::string& kind, int x, int y, bool flip, double t, double phase, int pose) {
    // Any pose outside kWalking..kHopping is drawn as walking.
    if (pose < kWalking || pose > kHopping) pose = kWalking;
    Dog d{};
    d.breed = breedOf(kind);
    d.pal = paletteOf(kind);
    d.choc = kind == "dog_choc";
    d.x = x, d.y = y, d.dir = flip ? -1 : 1, d.pose = pose;
    // While hopping, the lift is round(|sin 9t|*4), so it runs from 0 to 4 rows.
    d.hop = pose == kHopping ? static_cast<int>(std::lround(finiteOr0(std::fabs(std::sin(9 * t)) * 4))) : 0;
    d.L = legLength(d.breed, pose);
    double rise = 0;
    switch (d.breed) {
        case Breed::Small: d.bw = 7.5, d.bh = 3.2, d.hx = 8.5, rise = 5.5, d.hrx = 3.4, d.hry = 3.0, d.p = 3; break;
        case Breed::Shepherd: d.bw = 8, d.bh = 4.5, d.hx = 10, rise = 5.5, d.hrx = 3.8, d.hry = 3.4, d.p = 2.2; break;
        case Breed::Malamute: d.bw = 8, d.bh = 5, d.hx = 9.5, rise = 6, d.hrx = 4.2, d.hry = 3.8, d.p = 2.2; break;
    }
    const double yb = y - d.hop;
    // Standing, the body's lower edge sits L rows above the ground. For a walking shepherd at
    // y=100, by = 100-4-4.5 = 91.5 and the head is at 86. Asleep, the lower edge is at yb+1.
    d.by = pose == kAsleep ? yb - d.bh + 1 : yb - d.L - d.bh;
    d.hy = pose == kAsleep ? d.by - 1 : d.by - rise;
    d.chestY = d.breed == Breed::Small ? d.by + 1.2 : d.by + 0.5;
    switch (d.breed) {
        // The small plan places its muzzle at a fixed column; the others place it relative to hx.
        case Breed::Small: d.mx = 11.9, d.my = d.hy + 1.3, d.mrx = 3.0, d.mry = 1.8; break;
        case Breed::Shepherd: d.mx = d.hx + 3.8, d.my = d.hy + 1.3, d.mrx = 2.8, d.mry = 1.7; break;
        case Breed::Malamute: d.mx = d.hx + 3.5, d.my = d.hy + 1.5, d.mrx = 2.2, d.mry = 1.8; break;
    }
    buildSegments(d, t, phase);
    return d;
}

// The muzzle and the lower and front head are c3, with c1 above the eye line and c2 on the crown.
// On the body, everything below by+0.5 or in front of bw-2.5 is c3. Capsule pixels outside the
// trunk are c3 below their start row and c1 above it. The rest is c1, with the top two rows of the
// back in c2.
uint32_t malamuteCoat(const Dog& d, double lx, double py) {
    const Palette& k = d.pal;
    if (d.inHead(lx, py)) {
        if (d.inMuzzle(lx, py)) return k.c3;
        if (py < d.hy - 0.5 && lx < d.hx + 2.8) return py < d.hy - 2.5 ? k.c2 : k.c1;
        return k.c3;
    }
    if (py > d.by + 0.5 || lx > d.bw - 2.5) return k.c3;
    if (!d.inTrunk(lx, py))
        if (const Seg* s = d.segAt(lx, py)) return py > s->y0 ? k.c3 : k.c1;
    return py < d.by - d.bh + 2 ? k.c2 : k.c1;
}

// The head is c3, except that the muzzle, a crown cap and a patch round the eye column (hx+1.5, as
// in drawFace) take the nose colour. The trunk has a c2 saddle above by+0.5 and is c3 below
// by+1.5. Outside the trunk, only capsules that start behind the centre (x0 < 0: the hind leg and
// the tail) are c2 above by+3.
uint32_t shepherdCoat(const Dog& d, double lx, double py) {
    const Palette& k = d.pal;
    if (d.inHead(lx, py)) {
        const bool cap = py < d.hy - 0.5 && std::fabs(lx - d.hx) < 2.2;
        const bool patch = std::fabs(lx - (d.hx + 1.5)) < 1.3 && std::fabs(py - d.hy) < 1.2;
        return d.inMuzzle(lx, py) || cap || patch ? k.nose : k.c3;
    }
    const bool trunk = d.inTrunk(lx, py);
    if (trunk && py < d.by + 0.5 && lx > 1 - d.bw && lx < d.bw - 3) return k.c2;
    if (trunk && py > d.by + 1.5) return k.c3;
    if (!trunk && py < d.by + 3)
        for (int i = 0; i < d.segCount; ++i)
            if (d.segs[i].x0 < 0 && d.segs[i].contains(lx, py)) return k.c2;
    return k.c1;
}

// The chocolate coat adds c3 to the muzzle tip, to the lower front of the trunk and to every row
// within 1.5 of the ground, which are the feet. Otherwise the top rows of the head and back are
// c2.
uint32_t smallCoat(const Dog& d, double lx, double py) {
    const Palette& k = d.pal;
    if (d.inHead(lx, py)) {
        if (d.choc && d.inMuzzle(lx, py) && lx > d.mx - 1.5) return k.c3;
        return py < d.hy - 1.5 ? k.c2 : k.c1;
    }
    const bool trunk = d.inTrunk(lx, py);
    if (d.choc && ((trunk && lx > d.bw - 4 && py > d.by) || py > d.y - d.hop - 1.5)) return k.c3;
    if (trunk) return py < d.by - d.bh + 1.5 ? k.c2 : k.c1;
    return k.c1;
}

void drawBody(Canvas& c, const Dog& d) {
    // Nothing of the dog lies outside this frame; testing it first spares the
    // shape tests over most of the box.
    const double minLX = -d.bw - 7, maxLX = std::max({d.mx + d.mrx, d.hx + d.hrx, d.bw + 1}) + 1;
    const double minRow = std::min(d.hy - d.hry, d.by - d.bh - 8) - 1;
    auto inside = [&](int px, int py) {
        const double lx = d.local(px), y = py;
        if (lx < minLX || lx > maxLX || y < minRow) return false;
        return d.inTrunk(lx, y) || d.inHead(lx, y) || d.segAt(lx, y) != nullptr;
    };
    // The outline rule looks at every pixel's four neighbours, so the mask is
    // worked out once per pixel of the box (one pixel of margin all round).
    constexpr int kW = 47, kH = 33;
    bool grid[kH][kW];
    // The grid spans columns x-23..x+23 and rows y-31..y+1. mask is false beyond it, so lookups
    // off the grid read as empty.
    const int gx = d.x - 23, gy = d.y - 31;
    for (int r = 0; r < kH; ++r)
        for (int k = 0; k < kW; ++k) grid[r][k] = inside(gx + k, gy + r);
    auto mask = [&](int px, int py) {
        const int k = px - gx, r = py - gy;
        return k >= 0 && k < kW && r >= 0 && r < kH && grid[r][k];
    };
    auto colour = [&](int px, int py) {
        const double lx = d.local(px);
        switch (d.breed) {
            case Breed::Malamute: return malamuteCoat(d, lx, py);
            case Breed::Shepherd: return shepherdCoat(d, lx, py);
            default: return smallCoat(d, lx, py);
        }
    };
    // These bounds lie one pixel inside the grid, so every four-neighbour lookup stays within it.
    shape(c, d.x - 22, d.y - 30, d.x + 22, d.y, mask, colour);
}

// A triangle whose base is at row eb with half-width W+0.4, narrowing to 0.4 at the tip row eb-H.
// For example, with H=5 and W=2.1, the row eb-2.5 is 1.45 either side of ec. A central strip below
// the top 1.5 rows is the inner ear.
void drawPointedEar(Canvas& c, const Dog& d, double ec, double H, double W, double eb) {
    const bool mal = d.breed == Breed::Malamute;
    auto mask = [&](int px, int py) {
        const double lx = d.local(px);
        return py >= eb - H && py <= eb && std::fabs(lx - ec) <= (1 - (eb - py) / H) * W + 0.4;
    };
    auto colour = [&](int px, int py) {
        const double lx = d.local(px);
        if (std::fabs(lx - ec) < 0.8 && py > eb - H + 1.5) return mal ? 0xFFE8B8B8 : d.pal.c3;
        return mal ? d.pal.c2 : d.pal.nose;
    };
    // The ear's own rows and columns; the mask is empty elsewhere.
    const int cx = d.x + d.dir * static_cast<int>(std::lround(ec));
    const int half = static_cast<int>(std::ceil(W)) + 2;
    // Rows are clipped to y-34 so a tall ear may rise above the body's box, and columns are
    // clipped to the body's x±22.
    const int top = std::max(d.y - 34, static_cast<int>(std::floor(eb - H)) - 1);
    const int bottom = std::min(d.y, static_cast<int>(std::ceil(eb)) + 1);
    shape(c, std::max(d.x - 22, cx - half), top, std::min(d.x + 22, cx + half), bottom, mask, colour);
}

void drawEars(Canvas& c, const Dog& d) {
    // Sleeping dogs' ears sit one row lower, matching their lowered head.
    const double sink = d.pose == kAsleep ? 1 : 0;
    switch (d.breed) {
        case Breed::Shepherd: {
            // The base is one row inside the head's top, since 3.4 is the shepherd's hry. The
            // malamute's base sits half a row inside its 3.8.
            const double eb = d.hy - 3.4 + 1 + sink;
            drawPointedEar(c, d, d.hx - 1.5, 5, 2.1, eb);
            drawPointedEar(c, d, d.hx + 0.8, 5, 2.1, eb);
            return;
        }
        case Breed::Malamute: {
            const double eb = d.hy - 3.8 + 0.5 + sink;
            drawPointedEar(c, d, d.hx - 2.2, 3.5, 1.6, eb);
            drawPointedEar(c, d, d.hx + 1.0, 3.5, 1.6, eb);
            return;
        }
        case Breed::Small: {
            // The small dog's ear is a hanging ellipse, 1.5 wide and 3 tall, behind the eye in
            // flat c2 with no inner strip.
            const double ecx = d.hx - 1.6, ecy = d.pose == kAsleep ? d.hy + 0.5 : d.hy + 1.4;
            auto mask = [&](int px, int py) {
                const double u = (d.local(px) - ecx) / 1.5, v = (py - ecy) / 3;
                return u * u + v * v <= 1;
            };
            const int cx = d.x + d.dir * static_cast<int>(std::lround(ecx)), cy = static_cast<int>(std::lround(ecy));
            shape(c, std::max(d.x - 22, cx - 4), std::max(d.y - 30, cy - 5), std::min(d.x + 22, cx + 4),
                  std::min(d.y, cy + 5), mask, [&](int, int) { return d.pal.c2; });
            return;
        }
    }
}

void drawFace(Canvas& c, const Dog& d, double t) {
    double ex = d.hx + 1.5, ey = d.hy;
    if (d.breed == Breed::Malamute) ey = d.hy + 1;
    if (d.breed == Breed::Small) ex = d.hx + 1.3, ey = d.hy - 0.6;
    // The eyes are shut while asleep, and otherwise for 0.12 of every 4.1 units of t. The 0.1*x
    // offset makes dogs at different columns blink at different times.
    const bool closed = d.pose == kAsleep || std::fmod(0.1 * d.x + t, 4.1) < 0.12;
    if (closed) {
        // A closed eye is two pixels across; an open one is two pixels high, with a c3 glint above
        // it for malamutes and the chocolate coat.
        d.dot(c, ex, ey, kOutline);
        d.dot(c, ex - 1, ey, kOutline);
    } else {
        d.dot(c, ex, ey - 1, kOutline);
        d.dot(c, ex, ey, kOutline);
        if (d.breed == Breed::Malamute) d.dot(c, ex, ey - 2, d.pal.c3);
        if (d.choc) d.dot(c, ex, ey - 1.6, d.pal.c3);
    }
    // The nose is two pixels at the top front of the muzzle.
    d.dot(c, d.mx + d.mrx - 0.5, d.my - 0.6, kOutline);
    d.dot(c, d.mx + d.mrx - 1.5, d.my - 0.6, kOutline);
    // For awake dogs, a tongue pixel shows under the muzzle for 1.2 of every 5 units of the phase
    // 0.05x+0.7t.
    if (d.pose != kAsleep && std::fmod(0.05 * d.x + 0.7 * t, 5.0) < 1.2)
        d.dot(c, d.mx + d.mrx - 2, d.my + d.mry + 0.5, 0xFFD77A96);
    // While asleep, a "z" shows for half of every 2 units of t, 12 rows above the head and 3
    // columns ahead of it.
    if (d.pose == kAsleep && std::fmod(t, 2.0) < 1)
        text(c, d.x + d.dir * (static_cast<int>(std::lround(d.hx)) + 3), static_cast<int>(std::lround(d.hy)) - 12, "z",
             0xFF3A5F9E, 1);
}

}  // namespace

void drawDog(Canvas& c, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose) {
    const Dog d = layOut(kind, x, y, flip, t, phase, pose);
    // The ground shadow is drawn first and everything else over it. The ears and face follow the
    // body so the coat fill cannot cover them.
    c.ellipse(x, y, static_cast<int>(d.bw) + 1, 1, 0x3C2B1D33);
    drawBody(c, d);
    drawEars(c, d);
    drawFace(c, d, t);
}

}  // namespace gfx
