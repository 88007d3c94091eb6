// The sleeper's way to its bed, from another room or floor too, and the Zs
// it sleeps under; where the bed is, the room's lookups say.
#pragma once

namespace app {
class RoomServices;
struct Particles;
struct PetSigns;
struct RoomFrame;

struct PetWalk;

// The sleeper's way to its bed and its Zs.
void sleepWalk(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, Particles& fx, double dt);

}  // namespace app
