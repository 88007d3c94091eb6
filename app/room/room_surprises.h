// Surprises: the short scenes the pet plays by itself (singing, hiccups, a
// trip, knocking something over, throwing up, a butterfly, bath, shower,
// toilet, a roll, a long jump, a nap on the floor, a toot). Their state is the
// trick state of the Activity part; the scenes live in room_surprises.cpp.
#pragma once
#include <cstddef>
#include <string_view>

#include "app/room/room_activity.h"

namespace app {

class Room;
struct RoomFrame;

// One of the thirteen surprises.
bool isSurpriseTrick(Trick trick);
// The surprise that the test switch KATUFTLET_TRICK may name; None for any
// other value (the trick engine forces the rest).
Trick forcedSurpriseByName(std::string_view name);
// The piece a forced surprise needs ("plant", "bathtub", ...), null for none.
const char* surprisePiece(Trick trick);

// Starts a surprise, with the piece at index of the room shown when it needs one.
void startSurprise(Room& room, Trick trick, size_t index);
// One frame of the running surprise; false when it is over.
bool runSurprise(const RoomFrame& f, Room& room, double dt);
// Starts the surprise KATUFTLET_TRICK names, once.
void forcedSurprise(const RoomFrame& f, Room& room);

}  // namespace app
