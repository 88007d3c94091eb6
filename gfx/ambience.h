// The air of the grounds: seasonal specks drifting through the scene,
// fireflies on summer nights, and the picture of one small bird. Drift and
// fireflies are pure functions of the clock; they span the whole shown width.
#pragma once
#include <cstdint>

#include "gfx/canvas.h"

namespace gfx {

// What drifts on a day of the year.
enum class Drift : int { None = 0, Petals = 1, Fluff = 2, Leaves = 3 };
Drift driftOf(int dayOfYear);
// Specks drifting through the band from row 13 down to row bandH + 15;
// weather is the sky kind (0 clear .. 5 fog), daylight 0 night .. 1 day.
void drawDrift(Canvas& canvas, double t, int dayOfYear, int weather, double daylight, int bandH);

// The fireflies' season.
bool fireflyDay(int dayOfYear);
// Up to nine glowing flies over the lower scene; strength 0..1.
void drawFireflies(Canvas& canvas, double t, int dayOfYear, double strength);

// One bird as the scene shows it.
struct BirdLook {
    int x = 0, y = 0;         // body centre
    int kind = 0;             // 0 brown, 1 robin-like, 2 yellow
    bool facingLeft = false;
    bool perched = false;     // folded wing and legs; else flying
    bool distant = false;     // a far bird over the porch: a few pixels
    double phase = 0;         // the bird's own wing-beat and pecking phase
};
void drawBird(Canvas& canvas, const BirdLook& bird, double t);

}  // namespace gfx
