// The room's particles: short-lived specks (hearts, crumbs, drops, notes…)
// and the item icons that float up from a harvest. Plain lists, stepped and
// drawn by the functions below.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "gfx/icons.h"

namespace gfx { struct Canvas; }

namespace app {

// Kinds of the room's particles; the falling ones gain 160 px/s² downward.
enum class PartKind : int {
    Heart = 0, Bubble = 1, Sparkle = 2, Crumb = 3, SmallZ = 4, Star = 5, Coin = 6,
    Splinter = 7, Puff = 8, Drop = 9, Droplet = 10, Note = 11, Sand = 12,
    Confetti = 13, BigZ = 14, Stink = 15, Clod = 16,
};

struct Particle {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double life = 0, maxLife = 0;
    PartKind kind = PartKind::Heart;
};

// An item icon rising from where it was won.
struct FlyIcon {
    gfx::Icon icon = gfx::Icon::Apple;
    double x = 0, y = 0;
    double life = 0;
};

struct Particles {
    // The list is reserved for this many and never grows past it, so a
    // steady frame never allocates for it.
    static constexpr size_t kMaxParticles = 512;
    std::vector<Particle> particles;
    std::vector<FlyIcon> flyIcons;
    Particles() { particles.reserve(kMaxParticles); }
};

// Appends unless the list is full.
bool addParticle(Particles& fx, const Particle& p);
// Two repeatable numbers in [0, 1) for particle j of a set made at the
// clock; each particle of the set gets its own pair.
std::pair<double, double> particleDice(int j, double clock);
// count specks around (x, y) as a fixed function of the room clock and the
// index: two equal bursts in one frame look alike.
void burst(Particles& fx, double clock, PartKind kind, int count, double x, double y, double spread, double rise);
// Moves, ages and removes particles and rising icons.
void stepParticles(Particles& fx, double dt);
void clearParticles(Particles& fx);
// The particles, then the rising icons in front of them.
void drawParticles(const Particles& fx, gfx::Canvas& canvas);

}  // namespace app
