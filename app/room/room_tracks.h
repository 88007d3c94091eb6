// The pet's footprints in the snow and, after coming in from the rain, on
// the floor; and its splashes in the puddles of a wet garden.
#pragma once
#include <cstddef>

namespace app {

class Room;
struct PetWalk;
struct RoomFrame;

// Most prints kept; past it the oldest hundred go.
inline constexpr size_t kMaxTracks = 400;

// Ages the prints, leaves the next ones and splashes; once per frame before
// the particles move.
void trackTick(const RoomFrame& f, Room& room, PetWalk& walk, double dt);

}  // namespace app
