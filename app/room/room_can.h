// The watering can in the player's hand, and the question before a dead
// plant is cleared.
#pragma once
#include <cstddef>
#include <string>

namespace core { struct Placed; }

namespace app {

struct Animals;
struct Doors;
struct RoomFrame;
class RoomServices;

struct WateringCan {
    bool canInHand = false;
    int deadPiece = -1;
    double deadUntil = 0;
    std::string deadWhere;  // room and id of deadPiece, so a moved list is not confirmed
};

// ---- the can and the care taps (room_can.cpp) ----

// A tap on piece i as a care tap: a water source fills the can, a plant or
// aquarium in need is tended; false when it is no care tap.
bool careClick(const RoomFrame& f, RoomServices& s, WateringCan& can, Animals& animals, size_t i);
// A dead plant or aquarium: the first tap says what a second tap within 4 s
// will do; the second does it.
bool deadConfirm(const RoomFrame& f, RoomServices& s, WateringCan& can, Animals& animals, size_t i,
                 core::Placed& piece);
// Waters care plant i from the can.
bool waterCarePlant(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i, core::Placed& plant);
// Feeds the fish of aquarium i.
bool feedAquarium(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i, core::Placed& tank);
// What the can in hand did with the frame's tap or back key.
struct CanTap {
    bool taken = false;  // the can used the tap or key
    int bed = -1;        // a garden bed the tap goes on to (sowing panel, water, the pet looking), -1 none
};
// A tap or the back key while the can is in hand. A tap on a garden bed is
// left to the bed's own tap (CanTap::bed).
CanTap clickWithCan(const RoomFrame& f, RoomServices& s, WateringCan& can, Animals& animals, const Doors& doors);
// The front-most candidate under the pointer, first by its own box widened
// by 2 px at the sides and below, then also reaching above it; -1 for none.
int canTarget(const RoomFrame& f, Animals& animals);

}  // namespace app
