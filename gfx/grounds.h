// The open-air scenery of the grounds: the garden with its hills, passing
// world life, hedge and lawn, and the scenes built on it (fields, acre,
// orchard, forests, berry garden). Everything follows from the sky look and
// the clock; the pictures run on into the canvas's side margins.
#pragma once
#include <cstdint>
#include <string_view>

#include "gfx/canvas.h"
#include "gfx/sky.h"

namespace gfx {

// The scenery's position hash: a repeatable number in [0, 1) for a 32-bit
// value (also the seed hash of the drifting specks).
double sceneHash(uint32_t h);

// World-life events on the hills; -1 is an empty window.
enum class WorldLife : int { None = -1, Deer = 0, Tractor = 1, Balloon = 2, Geese = 3 };
// The event names, also the accepted values of the world-life switch.
inline constexpr std::string_view kWorldLifeNames[4] = {"deer", "tractor", "balloon", "geese"};
// The event a name stands for; None for any other text.
WorldLife worldLifeNamed(std::string_view name);
// Shows this event in every window (None: the windows choose their own).
void setWorldLife(WorldLife forced);
// The event of the 75-s window holding t.
WorldLife worldLifeAt(const SkyLook& look, double t);

// The garden: sky, hills with world life, hedge, lawn and ground weather.
void drawGarden(Canvas& canvas, const SkyLook& look, double t);
// The passing event of the window on the hills (inside drawGarden).
void drawWorldLife(Canvas& canvas, const SkyLook& look, double t);
// The garden with crop stripes and a fence; variant 1 adds the barn, its
// path and the gate, variant 2 the windmill, variant 0 nothing more.
void drawField(Canvas& canvas, const SkyLook& look, double t, int variant);
// The garden with fruit trees behind a meadow.
void drawOrchardScene(Canvas& canvas, const SkyLook& look, double t);
// The garden with layers of trees on a forest floor; deep has three layers.
void drawForestScene(Canvas& canvas, const SkyLook& look, double t, bool deep);
// The garden with trellis posts, wires and leaves.
void drawBerryGarden(Canvas& canvas, const SkyLook& look, double t);

}  // namespace gfx
