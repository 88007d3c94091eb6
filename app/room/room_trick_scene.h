// What one frame of a trick hands the family that plays it: the room (its
// trick state, walking and particles), the pet, the frame time, the piece
// with its live state, and the values every trick derives from the pet.
#pragma once
#include <cstddef>

namespace core { struct Pet; struct Placed; }

namespace app {

class Room;
struct Crit;

struct TrickScene {
    Room& room;
    core::Pet& pet;
    double dt = 0;
    size_t index = 0;       // the piece in the room's list
    core::Placed& piece;    // its placed record (x, flip and state may change)
    Crit& crit;             // its live state
    double pitch = 1;       // the pet's voice pitch
    int bodyTop = 0;        // the pet's head lies at y = 146 - bodyTop
};

}  // namespace app
