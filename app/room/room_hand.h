// What the player's hand is doing in the room: edit mode and the piece it
// carries, a piece or animal grabbed and whether it moved, and where the
// pointer is over the room.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace app {

// What a press in the room has taken hold of.
enum class Grab : int {
    Nothing = 0,  // nothing held
    Pet = 1,      // the pet
    Ball = 2,     // a ball of the room, at Handling::grabIdx
    Animal = 3,   // an animal of the room, at Handling::grabIdx
};

struct Handling {
    bool editMode = false;
    int carried = -1;
    std::string carriedId;  // the carried piece's id, so a changed list is noticed
    uint8_t editDrag = 0;
    int editPressX = 0, editPressY = 0;
    int editPage = 0;
    Grab grabKind = Grab::Nothing;
    size_t grabIdx = 0;
    std::string grabId;  // the held piece's id, so a changed list ends the grab
    bool grabMoved = false;
    int pressX = 0, pressY = 0;
    int lastX = 0, lastY = 0;
    double throwVX = 0, throwVY = 0;  // design px per second, y down positive
    bool ptrIn = false;
    int ptrX = -1;
    int ptrY = -1;
};

// A grabbed thing that has been moved since the press.
inline bool heldAndDragged(const Handling& hand) { return hand.grabKind != Grab::Nothing && hand.grabMoved; }

}  // namespace app
