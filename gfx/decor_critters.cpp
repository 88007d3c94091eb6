// The animal entry: hands each animal id to its family, and draws the small
// house animals (cat, hamster, bunny, budgie, turtle, hedgehog, fox, red
// panda, and a grey animal for any other id) from one parametric body.
#include <cmath>
#include <string>

#include "core/decor.h"
#include "gfx/animals.h"
#include "gfx/decor.h"
#include "gfx/decor_families.h"
#include "gfx/text.h"

namespace gfx {

namespace {

constexpr double kTau = 6.283185307179586;

enum class Ears { None, Pointed, Round, Long };
enum class Tail { None, Curl, Ball, Brush, Puff };
enum class Mark { None, Stripes, PinkNose, Beak, Shell, Spines, FaceMarks };

// headOff is the head centre's horizontal offset in the facing direction. w and h are the body
// ellipse's half-axes, legs is the leg length in pixels, and r is the head radius.
struct SmallKind {
    const char* id;
    uint32_t main, dark, light, belly;
    Ears ears;
    Tail tail;
    int headOff, w, h, legs, r;
    Mark mark;
};

// The last entry, with an empty id, is the fallback, and it must stay last: smallKind never
// compares against it and returns it for any unmatched id.
constexpr SmallKind kSmall[] = {
    {"cat", 0xFFF08A3C, 0xFFC0602A, 0xFFF8B070, 0xFFF7E3C4, Ears::Pointed, Tail::Curl, 9, 7, 4, 3, 5, Mark::Stripes},
    {"hamster", 0xFFE8A860, 0xFFB87838, 0xFFF8D0A0, 0xFFFFF7E8, Ears::Round, Tail::None, 8, 6, 4, 1, 5,
     Mark::PinkNose},
    {"bunny", 0xFFA08670, 0xFF6E5848, 0xFFC8AE96, 0xFFF7E3C4, Ears::Long, Tail::Puff, 8, 6, 4, 2, 5, Mark::PinkNose},
    {"budgie", 0xFF6CBF5A, 0xFF3E8A48, 0xFFB8E870, 0xFFF7D154, Ears::None, Tail::Curl, 7, 5, 4, 2, 4, Mark::Beak},
    {"turtle", 0xFF7CB870, 0xFF3E8A48, 0xFFA8D898, 0xFFD8E8A0, Ears::None, Tail::Ball, 10, 8, 3, 2, 4, Mark::Shell},
    {"hedgehog", 0xFFC8A080, 0xFF8A6040, 0xFFE8C8A8, 0xFFF7E3C4, Ears::Round, Tail::None, 9, 7, 4, 1, 4,
     Mark::Spines},
    {"fox", 0xFFE8742A, 0xFFB04C18, 0xFFF8A060, 0xFFFFF7E8, Ears::Pointed, Tail::Brush, 10, 8, 4, 4, 5, Mark::None},
    {"redpanda", 0xFFC8501E, 0xFF7A2E14, 0xFFE88050, 0xFFFFF7E8, Ears::Round, Tail::Brush, 10, 8, 4, 3, 5,
     Mark::FaceMarks},
    {"", 0xFFA8A2B0, 0xFF6B6474, 0xFFD7D2DC, 0xFFFFF7E8, Ears::Round, Tail::None, 8, 6, 4, 2, 5, Mark::None},
};
constexpr int kSmallCount = sizeof(kSmall) / sizeof(kSmall[0]);

// This is a linear scan over every entry except the last. An unknown id, or the empty string, gets
// the grey default animal.
const SmallKind& smallKind(const std::string& id) {
    for (int i = 0; i < kSmallCount - 1; ++i)
        if (id == kSmall[i].id) return kSmall[i];
    return kSmall[kSmallCount - 1];
}

// Non-finite input gives 0, so a NaN clock still yields valid pixel offsets.
int nearest(double v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0; }
// The remainder is always in 0..m-1, even for negative a; for example, mod(-5, 4) gives 3. The
// pattern helpers rely on this because pixel coordinates can be negative.
int mod(int a, int m) { return ((a % m) + m) % m; }
// Halves a and rounds down toward negative infinity: floorHalf(3) gives 1 and floorHalf(-3) gives
// -2.
int floorHalf(int a) { return a >= 0 ? a / 2 : -((-a + 1) / 2); }

// Where the parts of one small animal sit this frame.
struct Body {
    const SmallKind& k;
    int x, y, dir, pose;
    int hx, hop, bodyY, headY;
    bool isFox, isPanda;
};

// A hopping animal lifts by round(|sin 9t|·5), from 0 to 5 px. A resting or asleep animal lies
// with the body's bottom at y-1. Otherwise the body is raised by the leg length and the hop.
Body layOut(const SmallKind& k, const std::string& id, int x, int y, bool flip, double t, int pose) {
    const int dir = flip ? -1 : 1;
    const int hop = pose == kHopping ? nearest(std::fabs(std::sin(9 * t)) * 5) : 0;
    const bool lying = pose == kResting || pose == kAsleep;
    const int bodyY = lying ? y - 1 - k.h : y - k.legs - k.h - hop;
    // An asleep head drops to one row below the body centre. Otherwise the head sits
    // floorHalf(h)+1 above it; for example, h = 4 puts it at bodyY-3.
    const int headY = pose == kAsleep ? bodyY + 1 : bodyY - floorHalf(k.h) - 1;
    // The head's x is set by headOff toward dir, so flipping mirrors the whole layout around x.
    return {k, x, y, dir, pose, x + dir * k.headOff, hop, bodyY, headY, id == "fox", id == "redpanda"};
}

void drawTail(Canvas& c, const Body& b, double t) {
    const SmallKind& k = b.k;
    // tx is the rear end of the body ellipse, where every tail type attaches.
    const int tx = b.x - b.dir * k.w;
    switch (k.tail) {
        case Tail::Curl:
            // The curl has seven segments running backward and rising one row every two steps,
            // waving with t. Each segment has outline pixels above and below. A striped animal
            // gets dark bands at segments 2 and 5.
            for (int i = 0; i <= 6; ++i) {
                const int px = tx - b.dir * i;
                const int py = b.bodyY - 1 - i / 2 - nearest(1.2 * std::sin(0.6 * i + 2 * t));
                c.pset(px, py - 1, kOutline);
                c.pset(px, py + 1, kOutline);
                c.pset(px, py, k.mark == Mark::Stripes && (i == 2 || i == 5) ? k.dark : k.main);
            }
            return;
        case Tail::Ball: {
            const int by = b.bodyY - 3 + nearest(std::sin(3 * t));
            c.ellipse(tx - b.dir, by, 2, 2, kOutline);
            c.ellipse(tx - b.dir, by, 1, 1, k.main);
            return;
        }
        case Tail::Brush: {
            const int by = b.bodyY - 3 + nearest(0.6 * std::sin(3 * t));
            c.ellipse(tx - b.dir * 4, by, 5, 3, kOutline);
            c.ellipse(tx - b.dir * 4, by, 4, 2, k.main);
            // The fox's white tip sits at the brush's far end. The red panda gets three dark ring
            // columns across the brush.
            if (b.isFox) c.ellipse(tx - b.dir * 7, b.bodyY - 3, 2, 1, 0xFFFFF7E8);
            if (b.isPanda)
                for (int i = 1; i <= 3; ++i) c.vline(tx - b.dir * 2 * i, b.bodyY - 4, b.bodyY - 2, k.dark);
            return;
        }
        case Tail::Puff:
            c.ellipse(tx, b.bodyY - 1, 2, 2, kOutline);
            c.ellipse(tx, b.bodyY - 1, 1, 1, 0xFFFFF7E8);
            return;
        case Tail::None:
            return;
    }
}

void drawLegs(Canvas& c, const Body& b, double phase) {
    // A lying animal tucks its legs away, so none are drawn.
    if (b.pose == kResting || b.pose == kAsleep) return;
    const SmallKind& k = b.k;
    for (int s = 0; s <= 1; ++s) {
        const int base = s == 0 ? b.x - b.dir * (k.w - 2) : b.x + b.dir * (k.w - 2);
        // The two legs sit w-2 in front of and behind centre, half a cycle apart, so they
        // alternate. Each swings up to 1.5 px before rounding.
        const int lx = base + nearest(1.5 * std::sin(kTau * phase + s * 3.141592653589793));
        // Each leg runs from the body's lowest row down to one row above the lifted ground,
        // followed by a 2 px outline foot.
        c.vline(lx, b.bodyY + k.h - 1, b.y - 1 - b.hop, kOutline);
        c.vline(lx + 1, b.bodyY + k.h - 1, b.y - 1 - b.hop, k.dark);
        c.pset(lx, b.y - b.hop, kOutline);
        c.pset(lx + 1, b.y - b.hop, kOutline);
    }
}

void drawTrunkAndHead(Canvas& c, const Body& b) {
    const SmallKind& k = b.k;
    const double w = k.w, h = k.h, r = k.r;
    auto inBody = [&](int px, int py) {
        const double u = (px - b.x) / w, v = (py - b.bodyY) / h;
        return u * u + v * v <= 1;
    };
    auto inHead = [&](int px, int py) {
        const double u = (px - b.hx) / r, v = (py - b.headY) / r;
        return u * u + v * v <= 1;
    };
    auto mask = [&](int px, int py) { return inBody(px, py) || inHead(px, py); };
    // Checks are in priority order: shell top, spines behind the head, belly below a third of h,
    // stripes above centre on every third column, and shade on the lower rear. The shell and spine
    // tests come first so that they override the belly.
    auto colour = [&](int px, int py) -> uint32_t {
        if (k.mark == Mark::Shell && inBody(px, py) && py <= b.bodyY + 1)
            return mod(px + py, 4) == 0 ? k.dark : 0xFF6A9A3A;
        // Multiplying by dir mirrors the test, so "behind" means more than r/2 back from the head
        // centre whichever way the animal faces.
        if (k.mark == Mark::Spines && inBody(px, py) && px * b.dir < b.hx * b.dir - k.r / 2)
            return mod(px + py, 2) == 0 ? 0xFF63392A : k.dark;
        if (py > b.bodyY + k.h / 3) return k.belly;
        if (k.mark == Mark::Stripes && py < b.bodyY && mod(px - b.x, 3) == 0) return k.dark;
        if (py > b.bodyY && px * b.dir < b.x * b.dir - 1) return k.dark;
        return k.main;
    };
    // The box is widened by 2r+2 on each side and raised by 2r, so it covers the head at every
    // headOff in the table. For example, the cat's head reaches x+14, inside x+19.
    shape(c, b.x - k.w - 2 * k.r - 2, b.bodyY - k.h - 2 * k.r, b.x + k.w + 2 * k.r + 2, b.y, mask, colour);
    if (k.mark == Mark::Spines)
        for (int i = -k.w; i < k.w - 1; i += 2) c.pset(b.x + b.dir * i, b.bodyY - k.h, kOutline);
}

void drawEars(Canvas& c, const Body& b) {
    const SmallKind& k = b.k;
    const int top = b.headY - k.r;
    switch (k.ears) {
        case Ears::Pointed:
            for (int ex : {b.hx - b.dir, b.hx + 2 * b.dir}) {
                c.pset(ex, top - 2, kOutline);
                c.pset(ex, top - 1, k.main);
                c.pset(ex - 1, top - 1, kOutline);
                c.pset(ex + 1, top - 1, kOutline);
            }
            return;
        case Ears::Long: {
            // Asleep, long ears sink 3 px so they lie lower. The pink inner column runs between
            // two outline columns.
            const int sink = b.pose == kAsleep ? 3 : 0;
            for (int ex : {b.hx - b.dir, b.hx + 2 * b.dir}) {
                c.vline(ex - 1, top - 6 + sink, top, kOutline);
                c.vline(ex + 1, top - 6 + sink, top, kOutline);
                c.vline(ex, top - 6 + sink, top, 0xFFFFD3DC);
                c.pset(ex, top - 7 + sink, kOutline);
            }
            return;
        }
        case Ears::Round:
            // The spacing of round ears is the same whichever way the animal faces.
            for (int ex : {b.hx + b.dir - 2, b.hx + b.dir + 2}) {
                c.ellipse(ex, top, 2, 2, kOutline);
                c.ellipse(ex, top, 1, 1, b.isPanda ? 0xFFFFF7E8 : k.light);
            }
            return;
        case Ears::None:
            return;
    }
}

void drawFace(Canvas& c, const Body& b, double t) {
    const SmallKind& k = b.k;
    // The eye sits half a head radius forward of the head centre.
    const int ex = b.hx + b.dir * (k.r / 2);
    if (b.isPanda) {
        c.pset(ex - b.dir, b.headY, 0xFFFFF7E8);
        c.pset(ex, b.headY + 1, 0xFFFFF7E8);
    }
    // A blink closes the eye for 0.12 of every 4.1 time units. The 0.1·x term desynchronises
    // animals at different spots. Asleep animals always show the closed line.
    const bool closed = b.pose == kAsleep || std::fmod(0.1 * b.x + t, 4.1) < 0.12;
    if (closed) c.hline(ex - 1, ex, b.headY - 1, kOutline);
    else c.vline(ex, b.headY - 2, b.headY - 1, kOutline);
    if (k.mark == Mark::Beak) {
        // The beak pixels sit one past the head's edge. Every other animal gets a single nose
        // pixel on the edge.
        c.pset(b.hx + b.dir * (k.r + 1), b.headY, 0xFFF08A3C);
        c.pset(b.hx + b.dir * (k.r + 1), b.headY + 1, 0xFFC99A2E);
    } else {
        c.pset(b.hx + b.dir * k.r, b.headY + 1, k.mark == Mark::PinkNose ? 0xFFD77A96 : kOutline);
    }
    // The "z" shows during the first half of every 2 time units, above the head on the facing
    // side.
    if (b.pose == kAsleep && std::fmod(t, 2.0) < 1) text(c, b.hx + b.dir * 3, b.headY - 12, "z", 0xFF3A5F9E, 1);
}

void drawSmallAnimal(Canvas& c, const std::string& id, int x, int y, bool flip, double t, double phase, int pose) {
    // Any pose outside kWalking..kHopping is drawn as walking.
    if (pose < kWalking || pose > kHopping) pose = kWalking;
    const Body b = layOut(smallKind(id), id, x, y, flip, t, pose);
    // The shadow goes first. The tail and legs are drawn before the trunk and head, so the body
    // covers their roots. The ears and face go last, on top.
    c.ellipse(x, y, b.k.w, 1, 0x3C2B1D33);
    drawTail(c, b, t);
    drawLegs(c, b, phase);
    drawTrunkAndHead(c, b);
    drawEars(c, b);
    drawFace(c, b, t);
}

bool isFarmKind(const std::string& id) {
    for (const char* k : {"chicken", "cow", "pig", "rabbit", "goat", "rooster", "billy_goat"})
        if (id == k) return true;
    return false;
}

}  // namespace

void drawCritter(Canvas& c, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose,
                 int variant) {
    // The order matters: ponies and dogs are checked before the farm list, and every id none of
    // them claims falls through to the small-animal body.
    if (kind == "pony_blonde" || kind == "pony_black") return drawPony(c, kind, x, y, flip, t, phase, pose);
    if (core::isDog(kind)) return drawDog(c, kind, x, y, flip, t, phase, pose);
    if (isFarmKind(kind)) return drawFarmAnimal(c, kind, x, y, flip, t, phase, pose, variant);
    drawSmallAnimal(c, kind, x, y, flip, t, phase, pose);
}

void drawCritters(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look) {
    // Decor animals always rest, with walk phase 0 and variant 0. The room clock drives only tail
    // motion, blinking and sleep.
    drawCritter(c, std::string(id), x, y, flip, look.clock, 0.0, kResting, 0);
}

}  // namespace gfx
