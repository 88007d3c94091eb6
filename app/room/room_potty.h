// The pet's walk to a toilet in another room and back: through the doors of
// its floor and, to another floor, by the lift it calls and rides itself.
#pragma once

namespace app {

struct RoomFrame;
class RoomServices;
struct PetSigns;
struct PetWalk;
struct Lift;
struct Animals;

// One frame of the trip while the potty state is 1 (going) or 3 (coming
// back); the view follows the pet from room to room.
void pottyWalk(const RoomFrame& f, RoomServices& s, PetSigns& signs, PetWalk& walk, Lift& lift, Animals& animals,
               double dt);

}  // namespace app
