// The porch: parcels announced and brought by the courier, the traffic on
// the road, and unpacking a box with a tap.
#include "app/room/room_porch.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/room/room_balls.h"
#include "app/room/room_frame.h"
#include "app/room/room_loot.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/clothes.h"
#include "core/delivery.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;
using ui::kInk;

// Fractional part as v minus its floor, so the result lies in [0, 1) for negative v as well.
double frac(double v) { return v - std::floor(v); }

constexpr double kVanStop = 250;   // centre of the parked van
constexpr double kDoorX = 312;     // where the courier leaves and rejoins the van

// Six colour choices per table, each indexed by a passer's look, which newPasser keeps in 0..5.
constexpr uint32_t kCars[6] = {0xffd8433c, 0xff5aa0e0, 0xfff7d154, 0xff6cbf5a, 0xffd7d2dc, 0xff9a6ad0};
constexpr uint32_t kSkin[6] = {0xfff6d2b8, 0xffd8a880, 0xffa87050, 0xfff0c8a0, 0xff8a5a3a, 0xffe8b898};
constexpr uint32_t kHair[6] = {0xff3a2a20, 0xffe8c060, 0xff8a4a2a, 0xff2b1d33, 0xffc8c8c8, 0xff6a3a1a};
constexpr uint32_t kShirts[6] = {0xffd8433c, 0xff5aa0e0, 0xff6cbf5a, 0xfff08a3c, 0xff9a6ad0, 0xfff4a6b8};

// First parcel whose arriveAt equals the given time, or null when no parcel carries that time; the
// courier uses this to find where to set the box down.
const core::Parcel* parcelArriving(const core::Game& game, int64_t arriveAt) {
    for (const core::Parcel& p : game.parcel)
        if (p.arriveAt == arriveAt) return &p;
    return nullptr;
}

// The van starts at x 360 and VanIn drives it left until kVanStop; courierParcel keys the run by
// arrival time, not by index.
void startCourier(Porch& porch, int64_t arriveAt) {
    porch.courierState = CourierState::VanIn;
    porch.vanX = 360;
    porch.courierParcel = arriveAt;
}

// Every choice comes from the clock c, so no random source is needed. Example c = 10: frac(31.31)
// = 0.31 gives kind 1 (near-lane car) from x -30 at 55 + fmod(170, 35) = 85 px/s, and look
// fmod(9770, 6) = 2.
Passer newPasser(double c) {
    Passer p;
    const double e = frac(3.131 * c);
    p.look = static_cast<int>(std::fmod(977 * c, 6));
    p.phase = std::fmod(13 * c, 6.28);
    if (e < 0.25) {
        p.kind = 0;
        p.x = 350;
        p.speed = -(55 + std::fmod(17 * c, 35));
    } else if (e < 0.5) {
        p.kind = 1;
        p.x = -30;
        p.speed = 55 + std::fmod(17 * c, 35);
    } else {
        // Walkers, dog walkers and cats share the slow range of 10 to 18 px/s; frac(5.3c) picks
        // the side they enter from.
        p.kind = e < 0.75 ? 2 : e < 0.9 ? 3 : 4;
        const double speed = 10 + std::fmod(11 * c, 8);
        const bool fromLeft = frac(5.3 * c) < 0.5;
        p.x = fromLeft ? -30 : 350;
        p.speed = fromLeft ? speed : -speed;
    }
    return p;
}

// ---- drawing helpers ----

void outlined(gfx::Canvas& c, int x, int y, int w, int h, uint32_t fill) {
    // Ink rectangle with the fill inset one pixel, leaving a one-pixel outline; w and h below 2
    // leave only ink.
    c.fill(x, y, w, h, kInk);
    c.fill(x + 1, y + 1, w - 2, h - 2, fill);
}

void drawCar(gfx::Canvas& c, const Passer& p) {
    const int x = static_cast<int>(p.x);
    // Near-lane cars (kind 1) sit 9 px lower on the road.
    const int d = p.kind == 1 ? 9 : 0;
    outlined(c, x - 14, 79 + d, 28, 6, kCars[std::clamp(p.look, 0, 5)]);
    outlined(c, x - 8, 75 + d, 16, 5, 0xffb8e0f8);
    c.vline(x, 76 + d, 79 + d, kInk);
    for (int s : {-8, 8}) c.ellipse(x + s, 85 + d, 3, 2, kInk);
    // One headlight pixel on the front: the left end for kind 0, which drives left, and the right
    // end for kind 1.
    if (p.kind == 0) c.pset(x - 14, 81, 0xfff7d154);
    else c.pset(x + 13, 90, 0xfff7d154);
}

// A walking figure on the far pavement; returns its hand (x, y) on the side
// it walks to.
void drawWalker(gfx::Canvas& c, const Passer& p, int x, double a, int* handX, int* handY) {
    const double s = std::sin(a);
    // Legs swing ±3 px with sin(a); when the legs pass each other (|sin| < 0.5) the body rises one
    // pixel, which makes the bob.
    const int L = static_cast<int>(std::lround(3 * s));
    const int b = std::fabs(s) < 0.5 ? 1 : 0;
    const int dir = p.speed < 0 ? -1 : 1;
    // Normalises look into 0..5 even if it is negative, so the table lookups stay in range.
    const int look = ((p.look % 6) + 6) % 6;
    c.line(x, 96 - b, x - L, 102 - b, kInk);
    c.line(x, 96 - b, x + L, 102 - b, kInk);
    outlined(c, x - 3, 89 - b, 7, 7, kShirts[look]);
    c.fill(x - 2, 90 - b, 5, 6, kShirts[look]);
    for (int side : {-1, 1}) {
        const int sx = x + 4 * side;
        // The hand on the walking side swings forward by half the stride and the other hand swings
        // back.
        const int hx = sx + side * 0 + (side == dir ? L / 2 : -L / 2);
        c.line(sx, 90 - b, hx, 92 - b, kInk);
        c.pset(hx, 93 - b, kSkin[look]);
        if (side == dir) {
            *handX = hx;
            *handY = 93 - b;
        }
    }
    outlined(c, x - 2, 84 - b, 5, 5, kSkin[look]);
    c.hline(x - 2, x + 2, 84 - b, kHair[look]);
    c.pset(x + dir, 86 - b, kInk);
}

void drawSmallBeast(gfx::Canvas& c, int x, int dir, double a, uint32_t fur, bool cat) {
    // Legs swing against each other by up to about 1 px; the head sits on the side the animal
    // faces and the tail pixel on the other.
    const int sw = static_cast<int>(std::lround(1.5 * std::sin(1.3 * a)));
    outlined(c, x - 4, 97, 8, 4, fur);
    c.vline(x - 3 + sw, 101, 102, kInk);
    c.vline(x + 2 - sw, 101, 102, kInk);
    const int hx = dir > 0 ? x + 4 : x - 6;
    outlined(c, hx, 95, 3, 3, fur);
    // A cat gets two ear pixels, and its tail pixel is one row higher than the dog's.
    if (cat) {
        c.pset(hx, 94, kInk);
        c.pset(hx + 2, 94, kInk);
    }
    c.pset(dir > 0 ? x - 5 : x + 4, cat ? 96 : 97, kInk);
}

void drawPasser(gfx::Canvas& c, const Passer& p, double t) {
    if (p.kind <= 1) {
        drawCar(c, p);
        return;
    }
    const int x = static_cast<int>(p.x);
    const int dir = p.speed < 0 ? -1 : 1;
    // Each passer's phase offsets the step cycle, so passers on the road do not step in time.
    const double a = 9 * t + p.phase;
    if (p.kind == 4) {
        drawSmallBeast(c, x, dir, a, 0xff9a9aa4, true);
        return;
    }
    // Starting values for the hand, in case drawWalker leaves it unset.
    int hx = x, hy = 93;
    drawWalker(c, p, x, a, &hx, &hy);
    if (p.kind == 3) {
        // The dog trots 10 px ahead, and a lead runs from the walker's front hand to the dog's
        // front end.
        const int dx = x + 10 * dir;
        drawSmallBeast(c, dx, dir, a, 0xffb07a48, false);
        c.line(hx, hy, dx + 4 * dir, 97, 0xff6b6474);
    }
}

// 3 x 5 letters of the van's lettering, rows top to bottom.
struct Glyph {
    char letter;
    const char* rows;
};
constexpr Glyph kGlyphs[] = {
    {'T', "###.#..#..#..#."}, {'U', "#.##.##.##.####"}, {'F', "####..##.#..#.."},
    {'L', "#..#..#..#..###"}, {'E', "####..##.#..###"}, {'X', "#.##.#.#.#.##.#"},
    {'P', "##.#.###.#..#.."}, {'R', "##.#.###.#.##.#"}, {'S', ".###...#...###."},
};

void vanWord(gfx::Canvas& c, int v, int top, const char* word) {
    // Letters are 3 px wide and spaced 4 px apart, starting at v - 1; a letter missing from
    // kGlyphs leaves a blank space but still takes up its place. A seven-letter word spans v - 1
    // to v + 26.
    for (int k = 0; word[k]; ++k) {
        const Glyph* g = nullptr;
        for (const Glyph& row : kGlyphs)
            if (row.letter == word[k]) g = &row;
        if (!g) continue;
        for (int cell = 0; cell < 15; ++cell)
            if (g->rows[cell] == '#') c.pset(v - 1 + 4 * k + cell % 3, top + cell / 3, 0xff6a4898);
    }
}

void drawVan(gfx::Canvas& c, int v) {
    // The body's outline goes row by row. The top two rows are narrower, and on rows 73 to 80 the
    // left edge slants out by 9/10 px a row (row 80: v - 21 - 8 = v - 29). From row 81 the body is
    // full width. The slanted left end is the front, since the van drives left.
    for (int y = 71; y <= 92; ++y) {
        int left, right;
        if (y == 71) left = v - 20, right = v + 28;
        else if (y == 72) left = v - 21, right = v + 29;
        else if (y <= 80) left = v - 21 - (9 * (y - 71)) / 10, right = v + 30;
        else left = v - 31, right = v + 30;
        c.hline(left, right, y, kInk);
        if (y > 71 && y < 92) c.hline(left + 1, right - 1, y, 0xfffff7e8);
        if (y >= 73 && y <= 80) c.hline(left + 1, left + 5, y, 0xff9ec8e8);
    }
    c.hline(v - 30, v + 29, 91, 0xffd8d4e0);
    c.hline(v - 30, v + 29, 86, 0xff7a58a8);
    c.hline(v - 30, v + 29, 87, 0xffb898d8);
    outlined(c, v - 14, 74, 10, 7, 0xffb8e0f8);
    c.pset(v - 12, 76, 0xfffff7e8);
    c.vline(v - 3, 74, 90, 0xffb8b4c8);
    c.pset(v - 5, 83, kInk);
    c.fill(v - 31, 84, 3, 2, 0xfff7d154);
    c.fill(v - 32, 89, 6, 2, 0xff6b6474);
    // Two wheels, 19 px either side of the centre.
    for (int wx : {v - 19, v + 19}) {
        c.ellipse(wx, 93, 4, 4, kInk);
        c.ellipse(wx, 93, 2, 2, 0xffa8a2b0);
        c.pset(wx, 93, 0xffd7d2dc);
    }
    vanWord(c, v, 74, "TUFTLET");
    vanWord(c, v, 80, "EXPRESS");
}

}  // namespace

// ---- update ----

void porchUpkeep(const RoomFrame& f, RoomServices& s, Porch& porch, Animals& animals, const Handling& hand, double dt) {
    // Order matters: announcing first lets a fresh arrival start the courier before courierRun
    // moves him in the same frame.
    announceParcels(f, s, porch, animals, hand);
    courierRun(f, s, porch, dt);
    passersBy(f, s, porch, dt);
}

void announceParcels(const RoomFrame& f, RoomServices& s, Porch& porch, Animals& animals, const Handling& hand) {
    const std::vector<size_t> arrived = core::parcelsArrived(f.game, f.now);
    // Boxes already lying on the porch when the room opened are no news.
    if (!porch.parcelsSeeded) {
        for (size_t i : arrived) porch.announcedParcels.insert(f.game.parcel[i].arriveAt);
        porch.parcelsSeeded = true;
    }
    for (size_t i : arrived) {
        const int64_t at = f.game.parcel[i].arriveAt;
        // set::insert reports false for an arrival time already announced, so each parcel rings
        // the bell once.
        if (!porch.announcedParcels.insert(at).second) continue;
        ringBell(f.game, s, animals, hand, 0);
        f.app.say(i18n::T("parcel.arrived"), 2.4);
        // A courier run starts only while the porch is shown and no run is going; any other
        // arrival is announced without a visit.
        if (f.game.here == "porch" && porch.courierState == CourierState::None) startCourier(porch, at);
    }
}

void courierRun(const RoomFrame& f, RoomServices& s, Porch& porch, double dt) {
    // Leaving the porch drops the run, and since the parcel stays in announcedParcels the van
    // never comes back for it.
    if (f.game.here != "porch") {
        porch.courierState = CourierState::None;
        return;
    }
    const core::Parcel* box = parcelArriving(f.game, porch.courierParcel);
    // With no parcel matching courierParcel, the courier carries the box only as far as the door.
    const double target = box ? box->x : kDoorX;
    switch (porch.courierState) {
    case CourierState::VanIn:
        // Example: from x 360 at 90 px/s, the van reaches kVanStop (250) in about 1.2 s.
        porch.vanX -= 90 * dt;
        if (porch.vanX <= kVanStop) {
            porch.courierState = CourierState::Carrying;
            porch.courierX = kDoorX;
            porch.vanX = kVanStop;
        }
        break;
    case CourierState::Carrying:
        // std::max stops him at the target, and a target right of him makes him snap to it, so the
        // next check ends the walk at once.
        porch.courierX = std::max(porch.courierX - 30 * dt, target);
        if (porch.courierX <= target + 0.5) {
            porch.courierState = CourierState::WalkingBack;
            s.sfx(Sfx::Bump, 0.9);
        }
        break;
    case CourierState::WalkingBack:
        porch.courierX += 30 * dt;
        if (porch.courierX >= kDoorX) porch.courierState = CourierState::VanOff;
        break;
    case CourierState::VanOff:
        // From 250 at 110 px/s the van needs about 2.8 s to pass -60, and then the run ends.
        porch.vanX -= 110 * dt;
        if (porch.vanX < -60) porch.courierState = CourierState::None;
        break;
    case CourierState::None:
        break;
    }
}

void passersBy(const RoomFrame& f, RoomServices& s, Porch& porch, double dt) {
    if (f.game.here != "porch") {
        porch.passers.clear();
        return;
    }
    porch.passerTimer -= dt;
    if (porch.passerTimer <= 0) {
        const double c = f.t;
        // The next gap lies in [1.8, 6.3) s; for example c = 10 gives fmod(77.7, 4.5) = 1.2, so
        // the gap is 3.0 s.
        porch.passerTimer = std::fmod(7.77 * c, 4.5) + 1.8;
        const Passer p = newPasser(c);
        porch.passers.push_back(p);
        // Only cars make an engine sound, with a pitch between 0.9 and 1.2 taken from the clock.
        if (p.kind <= 1) s.sfx(Sfx::Engine, 0.9 + std::fmod(c, 0.3));
    }
    for (Passer& p : porch.passers) p.x += p.speed * dt;
    // Passers enter at -30 or 350, so they are removed only after they cross the far margin.
    std::erase_if(porch.passers, [](const Passer& p) { return p.x < -50 || p.x > 370; });
}

// ---- the tap on a box ----

namespace {

void lootOfParcel(Loot& l, const core::Parcel& p) {
    // Resets the loot first. Items go to clothes or items by core::isCloth, decor goes to decor,
    // and counts adds up amounts, so an id listed twice shows their sum.
    l.loot = core::ChestLoot{};
    l.counts.clear();
    for (const auto& [id, n] : p.items) {
        (core::isCloth(id) ? l.loot.clothes : l.loot.items).push_back(id);
        l.counts[id] += n;
    }
    for (const auto& [id, n] : p.decor) {
        l.loot.decor.push_back(id);
        l.counts[id] += n;
    }
}

}  // namespace

bool clickParcel(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx) {
    App& app = f.app;
    if (f.game.here != "porch" || !app.clicked) return false;
    for (size_t i : core::parcelsArrived(f.game, f.now)) {
        const core::Parcel& p = f.game.parcel[i];
        // The hit box is 20 × 16 px, centred on the parcel's x from y 134; only the first parcel
        // hit is handled.
        if (!ui::inside(app, p.x - 10, 134, 20, 16)) continue;
        // x and the loot are read before core::unpack, so the panel and the stars do not depend on
        // what unpack leaves in game.parcel.
        const int x = p.x;
        lootOfParcel(chests, p);
        core::unpack(f.game, i);
        s.storeGame();
        s.sfx(Sfx::ChestOpen);
        for (int k = 0; k < 6; ++k) {
            // Six stars spread around the box and drift upward, each jittered by the dice for k.
            const auto [a, g] = particleDice(k, f.t);
            addParticle(fx, {x + 20 * (a - 0.5), 138 + 6 * (g - 0.5), 30 * (a - 0.5), -22 - 20 * g, 1.2 + g, 1.2 + g,
                             PartKind::Star});
        }
        chests.parcel = true;
        chests.timer = 0;
        chests.shown = 0;
        chests.state = LootState::Panel;
        // Clears both flags so that code reading them after this call sees no tap.
        app.pressed = false;
        app.clicked = false;
        return true;
    }
    return false;
}

// ---- drawing ----

void drawCourier(gfx::Canvas& c, const Porch& porch) {
    if (porch.courierState != CourierState::Carrying && porch.courierState != CourierState::WalkingBack) return;
    const int x = static_cast<int>(porch.courierX);
    // The stride comes from courierX rather than time, so the legs move only while he walks: one
    // step cycle every 2π/0.42, about 15 px.
    const double s = std::sin(0.42 * porch.courierX);
    const int L = static_cast<int>(std::lround(4 * s));
    const int b = std::fabs(s) < 0.5 ? 1 : 0;
    const bool carrying = porch.courierState == CourierState::Carrying;
    // While carrying he faces left toward the drop spot; on the way back he faces right.
    const int dir = carrying ? -1 : 1;
    constexpr uint32_t kUniform = 0xff8a5a2a, kSeam = 0xff6a3a1a, kFace = 0xfff0c8a0;
    const int foot = 146 - b;
    c.line(x, 136 - b, x - L, foot, 0xff55506a);
    c.line(x + 1, 136 - b, x + L + 1, foot, 0xff3a3448);
    c.hline(x - L - 1, x - L, foot, kInk);
    c.hline(x + L + 1, x + L + 2, foot, kInk);
    outlined(c, x - 4, 126 - b, 10, 11, kUniform);
    c.vline(x + 1, 127 - b, 135 - b, kSeam);
    outlined(c, x - 3, 119 - b, 8, 7, kFace);
    c.fill(x - 3, 118 - b, 8, 2, kSeam);
    c.hline(dir < 0 ? x - 6 : x + 5, dir < 0 ? x - 4 : x + 7, 119 - b, kSeam);
    c.pset(dir < 0 ? x - 1 : x + 2, 122 - b, kInk);
    if (carrying) {
        c.line(x - 4, 128 - b, x - 7, 130 - b, kInk);
        // The box is held out on his left, with the hand pixel over its edge.
        outlined(c, x - 15, 125 - b, 10, 9, 0xffd8a868);
        c.vline(x - 10, 126 - b, 132 - b, 0xfff0e0b0);
        c.pset(x - 7, 130 - b, kFace);
    } else {
        for (int side : {-1, 1}) {
            const int sx = side < 0 ? x - 5 : x + 6;
            const int hx = sx + side * L / 2;
            c.line(sx, 128 - b, hx, 133 - b, kInk);
            c.pset(hx, 134 - b, kFace);
        }
    }
}

void drawMovers(gfx::Canvas& c, const Porch& porch, double t) {
    for (const Passer& p : porch.passers) drawPasser(c, p, t);
    // The van is drawn after the passers so it covers them, and it stays parked at kVanStop while
    // the courier walks.
    if (porch.courierState != CourierState::None) drawVan(c, static_cast<int>(porch.vanX));
}

}  // namespace app
