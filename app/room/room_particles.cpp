// The room's short-lived specks: how bursts and notes are born, how they
// move and fade, and how every kind is drawn.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/room/room_particles.h"

#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"

namespace app {

namespace {

// kInk and kCream are plain RGB with no alpha byte, so every use goes through withAlpha, while the
// other literal colours below already carry 0xff in their top byte.
constexpr uint32_t kInk = 0x3a5f9e;     // outlines, notes
constexpr uint32_t kCream = 0xfff7e8;   // glints, letter fill
// The confetti colours are drawn as they stand, opaque, so confetti does not fade with fadeAlpha.
constexpr uint32_t kCols[5] = {0xffd8433c, 0xff5aa0e0, 0xfff7d154, 0xff6cbf5a, 0xfff4a6b8};

// Drops whatever top byte rgb had and puts alpha there, so the 0–255 value from fadeAlpha can be
// laid on the plain RGB constants.
uint32_t withAlpha(uint32_t rgb, int alpha) { return (static_cast<uint32_t>(alpha) << 24) | (rgb & 0xffffff); }

// Fraction in [0, 1), also for negative input because floor rounds down: frac(-0.25) is 0.75.
double frac(double v) { return v - std::floor(v); }

// Only the kinds listed here gain the downward 160 px/s² in stepParticles; every other kind keeps
// its starting velocity and drifts in a straight line.
bool falls(PartKind k) {
    switch (k) {
        case PartKind::Crumb: case PartKind::Coin: case PartKind::Splinter: case PartKind::Drop:
        case PartKind::Droplet: case PartKind::Sand: case PartKind::Confetti: case PartKind::Clod:
            return true;
        default:
            return false;
    }
}

// Full strength for the first third of its life, then a linear fade.
int fadeAlpha(const Particle& p) {
    // Guards the division below: a particle made with no lifetime is drawn fully transparent.
    if (p.maxLife <= 0) return 0;
    // With maxLife 1.5, any life from 1.5 down to 1.0 gives 1.5 * life / 1.5 ≥ 1, clamped to 255;
    // at life 0.5 it gives 0.5, so alpha 127.
    const double a = std::clamp(1.5 * p.life / p.maxLife, 0.0, 1.0);
    return static_cast<int>(255 * a);
}

// A w by w letter: a top bar, a diagonal from the top right down to the bottom left, and a bottom
// bar; with w 4 the diagonal is the two inner pixels.
void drawZ(gfx::Canvas& c, int px, int py, int w, int alpha) {
    auto letter = [&](int x, int y, uint32_t colour) {
        c.hline(x, x + w - 1, y, colour);
        for (int j = 1; j <= w - 2; ++j) c.pset(x + w - 1 - j, y + j, colour);
        c.hline(x, x + w - 1, y + w - 1, colour);
    };
    // The letter in ink at the eight neighbouring offsets makes a one-pixel outline, then the
    // cream letter goes on top at the centre.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) letter(px + dx, py + dy, withAlpha(kInk, alpha));
    letter(px, py, withAlpha(kCream, alpha));
}

void drawStink(gfx::Canvas& c, const Particle& p, int px, int py, int a) {
    // The cloud widens with age at 1.6 px per second: at age 2.5 s, k is 4 and the outer ellipse
    // has radii 7 by 6.
    const int k = static_cast<int>((p.maxLife - p.life) * 1.6);
    const int r = k + 2;
    c.ellipse(px, py, k + 3, r, withAlpha(0x3e8a48, a / 2));
    c.ellipse(px, py, r, std::max(r, 2) - 1, withAlpha(0x6cbf5a, 4 * a / 5));
    c.pset(px - r / 2, py - r / 2, withAlpha(kCream, a / 2));
    // The wave above it travels as the cloud ages.
    const int m = static_cast<int>(6 * p.life);
    // t runs from m to m + 2r, so x covers px - r to px + r; y steps every two pixels by (t / 2) %
    // 2, and since m follows the remaining life, the zigzag's phase shifts as the cloud ages.
    for (int t = m; t <= m + 2 * r; ++t) c.pset(px - r - m + t, py - r - 3 + ((t / 2) % 2), withAlpha(0x3e8a48, a));
}

void drawOne(gfx::Canvas& c, const Particle& p) {
    const int px = static_cast<int>(p.x);
    const int py = static_cast<int>(p.y);
    const int a = fadeAlpha(p);
    const double age = p.maxLife - p.life;
    switch (p.kind) {
        case PartKind::Heart: {
            // lround of 1.5 * sin gives a sway of -2 to 2 px; the maxLife term offsets the phase,
            // so hearts with different lifetimes do not sway in step.
            const int s = static_cast<int>(std::lround(1.5 * std::sin(age * 5 + p.maxLife * 40)));
            gfx::blitAlpha(c, gfx::icon(gfx::Icon::HeartSmall), px + s - 3, py - 3, a);
            break;
        }
        case PartKind::Bubble: {
            const int bx = px + static_cast<int>(std::lround(std::sin(age * 6 + p.maxLife * 23)));
            c.ellipse(bx, py, 2, 2, withAlpha(kInk, a));
            c.ellipse(bx, py, 1, 1, withAlpha(0x9ad8f0, a));
            c.pset(bx - 1, py - 1, withAlpha(kCream, a));
            break;
        }
        case PartKind::Sparkle:
            c.pset(px, py, withAlpha(0xf7d154, a));
            c.pset(px - 1, py, withAlpha(kCream, a));
            c.pset(px + 1, py, withAlpha(kCream, a));
            c.pset(px, py - 1, withAlpha(kCream, a));
            c.pset(px, py + 1, withAlpha(kCream, a));
            // The outer tips blink on for half of each 1/7 s of life.
            if (frac(p.life * 7 + p.maxLife * 5) < 0.5) {
                c.pset(px - 2, py, withAlpha(kCream, a / 2));
                c.pset(px + 2, py, withAlpha(kCream, a / 2));
                c.pset(px, py - 2, withAlpha(kCream, a / 2));
                c.pset(px, py + 2, withAlpha(kCream, a / 2));
            }
            break;
        // Crumbs, coins, splinters and clods ignore the fade alpha and stay opaque until they are
        // removed.
        case PartKind::Crumb:
            c.pset(px, py, 0xff9a5d3a);
            break;
        case PartKind::SmallZ:
            drawZ(c, px, py, 4, a);
            break;
        case PartKind::Star:
            gfx::blitAlpha(c, gfx::icon(gfx::Icon::Star), px - 3, py - 3, a);
            break;
        case PartKind::Coin:
            gfx::blit(c, gfx::icon(gfx::Icon::Coin), px - 4, py - 4);
            break;
        case PartKind::Splinter:
            c.fill(px - 4, py - 1, 9, 3, 0xff2b1d33);
            // The colour and the fleck are taken from maxLife, which never changes, so one
            // splinter keeps its look for its whole life.
            c.hline(px - 3, px + 3, py, frac(7 * p.maxLife) < 0.5 ? 0xff9a5d3a : 0xffd9a066);
            if (frac(13 * p.maxLife) < 0.3) c.pset(px, py, 0xffc99a2e);
            break;
        case PartKind::Puff: {
            // Grows 6 px per second of age; lifetimes of 0.5 s or more start 1 px wider.
            const int rx = static_cast<int>(age * 6) + 1 + (p.maxLife >= 0.5 ? 1 : 0);
            c.ellipse(px, py, rx, std::max(rx, 2) - 1, withAlpha(0xd7d2dc, a / 2));
            break;
        }
        case PartKind::Drop:
            c.pset(px, py, withAlpha(0x9ad8f0, a));
            c.pset(px, py + 1, withAlpha(0x5aa0e0, a));
            break;
        case PartKind::Droplet:
            c.pset(px, py, withAlpha(0x9ad8f0, a));
            break;
        case PartKind::Note: {
            const uint32_t ink = withAlpha(kInk, a);
            c.fill(px, py + 3, 2, 2, ink);
            c.vline(px + 1, py, py + 3, ink);
            c.pset(px + 2, py, ink);
            c.pset(px + 2, py + 1, ink);
            break;
        }
        case PartKind::Sand:
            c.pset(px, py, withAlpha(0xe8c878, a));
            break;
        case PartKind::Confetti:
            // Adding 5 and then taking % 5 again keeps the index in 0..4 even when the first
            // remainder is negative.
            c.fill(px, py, 2, 2, kCols[static_cast<unsigned>(static_cast<int64_t>(p.maxLife * 977) % 5 + 5) % 5]);
            break;
        case PartKind::BigZ:
            drawZ(c, px, py, 6, a);
            break;
        case PartKind::Stink:
            drawStink(c, p, px, py, a);
            break;
        case PartKind::Clod:
            c.fill(px, py, 2, 2, static_cast<int64_t>(p.maxLife * 977) % 2 != 0 ? 0xff5e3e24 : 0xff86603c);
            c.pset(px, py, 0xff9a7650);
            break;
        default:
            break;  // unknown kinds live and die unseen
    }
}

}  // namespace

// Refusing at kMaxParticles keeps the vector within its reserved capacity; burst stops at the
// first refusal.
bool addParticle(Particles& fx, const Particle& p) {
    if (fx.particles.size() >= Particles::kMaxParticles) return false;
    fx.particles.push_back(p);
    return true;
}

std::pair<double, double> particleDice(int j, double clock) {
    // The index steps by a fraction, not by one: whole steps vanish in the
    // large whole factors below and every particle of a set would sit on
    // the same spot.
    const double f = j * 0.6180339887 + clock;
    // The same j and clock always give the same pair, which is why equal bursts in one frame
    // match.
    return {frac(7919 * f), frac(104729 * f)};
}

void burst(Particles& fx, double clock, PartKind kind, int count, double x, double y, double spread, double rise) {
    for (int i = 0; i < count; ++i) {
        const auto [g, h] = particleDice(i, clock);
        // h sets the life, from 1.2 to 2.2 s, and also the start height and the rise, so
        // longer-lived specks start lower and rise faster; g spreads x over ±spread/2 and vx over
        // ±15.
        const double life = 1.2 + h;
        // Once the list is full, the rest of the burst is dropped.
        if (!addParticle(fx, {x + spread * (g - 0.5), y + 6 * (h - 0.5), 30 * (g - 0.5), -rise - 20 * h, life, life, kind}))
            return;
    }
}

// Position moves by the velocity from before this step's gravity is added, then the particle ages
// by dt.
void stepParticles(Particles& fx, double dt) {
    for (Particle& p : fx.particles) {
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        if (falls(p.kind)) p.vy += 160 * dt;
        p.life -= dt;
    }
    // Stable removal keeps the drawing order of the survivors.
    std::erase_if(fx.particles, [](const Particle& p) { return p.life <= 0; });
    // Icons rise at a fixed 24 px/s and never fall.
    for (FlyIcon& f : fx.flyIcons) {
        f.y -= 24 * dt;
        f.life -= dt;
    }
    std::erase_if(fx.flyIcons, [](const FlyIcon& f) { return f.life <= 0; });
}

void clearParticles(Particles& fx) {
    fx.particles.clear();
    fx.flyIcons.clear();
}

void drawParticles(const Particles& fx, gfx::Canvas& canvas) {
    for (const Particle& p : fx.particles) drawOne(canvas, p);
    for (const FlyIcon& f : fx.flyIcons) {
        // In its last 0.3 s an icon blinks, shown for the first half of each 0.1 s.
        if (f.life > 0.3 || std::fmod(f.life, 0.1) < 0.05)
            gfx::blit(canvas, gfx::icon(f.icon), static_cast<int>(f.x) - 6, static_cast<int>(f.y));
    }
}

}  // namespace app
