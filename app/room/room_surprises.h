// Surprises: the short scenes the pet plays by itself (singing, hiccups, a
// trip, knocking something over, throwing up, a butterfly, bath, shower,
// toilet, a roll, a long jump, a nap on the floor, a toot). Their state is the
// trick state of the Activity part; the scenes live in room_surprises.cpp.
#pragma once
#include <cstddef>
#include <string_view>

#include "app/room/room_activity.h"

namespace app {

class App;
class RoomServices;
struct Animals;
struct Household;
struct Particles;
struct PetWalk;
struct RoomFrame;

// One of the thirteen surprises.
bool isSurpriseTrick(Trick trick);
// The surprise that the test switch KATUFTLET_TRICK may name; None for any
// other value (the trick engine forces the rest).
Trick forcedSurpriseByName(std::string_view name);
// The piece a forced surprise needs ("plant", "bathtub", ...), null for none.
const char* surprisePiece(Trick trick);

// Starts a surprise, with the piece at index of the room shown when it needs one.
// Whatever trick runs stops first.
void startSurprise(RoomServices& s, Activity& activity, Animals& animals, Household& hold, const PetWalk& walk,
                   Trick trick, size_t index);
// One frame of the running surprise; false when it is over, or at once
// before the room ran a frame with its shell (app null).
bool runSurprise(const RoomFrame& f, RoomServices& s, Activity& activity, PetWalk& walk, Animals& animals,
                 Particles& fx, const App* app, double dt);
// Starts the surprise KATUFTLET_TRICK names, once.
void forcedSurprise(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, Household& hold,
                    const PetWalk& walk);

}  // namespace app
