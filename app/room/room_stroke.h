// The pet stroking a house animal that naps or hides frightened, and turning
// toward the pointer while it stands idle.
#pragma once

namespace app {

class Room;
struct RoomFrame;

struct Stroking {
    int careTarget = -1;    // the animal the pet walks to, -1 none
    double careTimer = 14;  // seconds until it looks for one to stroke
};

// One frame, after the pet has moved and before a forced surprise starts.
void petCareTick(const RoomFrame& f, Room& room, Stroking& s, double dt);

}  // namespace app
