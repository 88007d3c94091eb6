// The pet's walk to a toilet in another room and back: through the doors of
// its floor and, to another floor, by the lift it calls and rides itself.
#pragma once

namespace app {

class Room;
struct RoomFrame;

// One frame of the trip while the potty state is 1 (going) or 3 (coming
// back); the view follows the pet from room to room.
void pottyWalk(const RoomFrame& f, Room& room, double dt);

}  // namespace app
