// The pet's footprints in the snow and, after coming in from the rain, on
// the floor; and its splashes in the puddles of a wet garden.
#pragma once
#include <cstddef>

namespace app {

class RoomServices;
struct Activity;
struct PetWalk;
struct RoomFrame;
struct RoomWeather;

// A footprint that fades.
struct Track {
    double x = 0;
    double y = 146;
    double life = 0, maxLife = 0;
    int muddy = 0;  // 0 snow, 1 muddy
};

// Most prints kept; past it the oldest hundred go.
inline constexpr size_t kMaxTracks = 400;

// Ages the prints, leaves the next ones and splashes; once per frame before
// the particles move.
void trackTick(const RoomFrame& f, RoomServices& s, PetWalk& walk, const Activity& activity,
               const RoomWeather& climate, double dt);

}  // namespace app
