// What the player's hand is doing in the room: edit mode and the piece it
// carries, a piece or animal grabbed and whether it moved, and where the
// pointer is over the room.
#pragma once
#include <cstddef>
#include <cstdint>

namespace app {

struct Handling {
    bool editMode = false;
    int carried = -1;
    uint8_t editDrag = 0;
    int grabKind = 0;
    size_t grabIdx = 0;
    bool grabMoved = false;
    bool ptrIn = false;
    int ptrX = -1;
    int ptrY = -1;
};

}  // namespace app
