// The light of the room: sun beams through the windows with their dust,
// dusk and night outdoors, the dark house with its lamps and glows, and the
// lightning flash.
#pragma once
#include <cstddef>

namespace gfx { struct Canvas; struct SkyLook; }

namespace app {

struct Animals;
struct RoomDrawing;
struct RoomFrame;
struct RoomWeather;

// 1 open .. 0 closed, from the window's live record.
double blindOpen(const Animals& animals, size_t i);
// The sun's patches under the windows; keeps the beams for the dust motes.
void sunBeams(const RoomFrame& f, RoomDrawing& drawing, const Animals& animals, gfx::Canvas& canvas,
              const gfx::SkyLook& sky);
// Dust glittering in the frame's sun beams.
void dustMotes(const RoomDrawing& drawing, gfx::Canvas& canvas, double t);
// The light over the whole room: daylight, dusk, night, lamps and the flash,
// down to the bottom bar's top barY.
void roomLight(const RoomFrame& f, const Animals& animals, const RoomWeather& climate, gfx::Canvas& canvas,
               const gfx::SkyLook& sky, bool lights, double t, int barY);

}  // namespace app
