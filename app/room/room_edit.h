// Furnishing by hand: edit mode's overlay over the room and its bar of the
// decor inventory, where a piece lands for a pointer position, carrying a
// piece through a door, and grabbing the pet, a ball or an animal outside
// edit mode. The state is the room's Handling part (room_hand.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/house.h"

namespace gfx { struct Canvas; }
namespace core { struct Game; }

namespace app {

class App;
class RoomServices;
struct RoomFrame;
struct Handling;
struct Animals;
struct Activity;
struct PartnerHome;
struct Doors;
struct PetWalk;
struct PetSigns;

// The pet or a carried piece brought to a door: the room goes through that
// door first (the room's enterRoom), then crossingArrives settles what came
// along. side 0: nothing crossed.
struct Crossing {
    int side = 0;
    bool pet = false;
    std::string target;  // the room behind the door, as seen before going
    bool editing = false;  // edit mode as it was, back on arrival
    bool keepCarried = false;
    int entry = 0;     // the piece's x in the target room
    size_t index = 0;  // the piece's index in the target's list
};

// ---- edit mode (room_edit.cpp) ----

// Hover frames, picking up, carrying, putting down, door crossing and packing
// away; runs after the room picture, before the top bar, with f's view width
// and bar top those of this frame's canvas. Answers the door a carried piece
// goes through (side 0: none).
Crossing drawEditOverlay(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                         PartnerHome& partner, const Doors& doors, gfx::Canvas& canvas);
// The hint line on its tab under the top bar: how to pick a piece up, or how
// to place the one carried. It gives way while a toast shows, which stands
// where it would; drawn after the bars, when this frame's toast is known.
void drawEditHint(const App& app, const Handling& hand, gfx::Canvas& canvas);
// The decor inventory in pages of eight, or the pack-away zone while carrying;
// drawn with the y origin at the canvas's extra rows.
void drawEditBar(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, gfx::Canvas& canvas,
                 int barY);

// Why a carried piece may not be packed away: its toast and whether the Back
// key that asked is used up (when not, it also ends edit mode).
struct PackRefusal {
    const char* key;
    double seconds;
    bool eatsBack;
};
// The first refusal that applies to packing the piece away at game time now;
// null when it may go.
const PackRefusal* packRefusal(const core::Placed& piece, int64_t now);

// The owned decor ids in the order the bar shows them: pieces fitting the
// room first, within each group the ones never placed first, catalogue order.
std::vector<std::string> barPieces(const core::Game& game);

// Carries piece index of the room shown (its id noted, so a changed list drops it).
void holdPiece(Handling& hand, const std::vector<core::Placed>& pieces, size_t index);
// The carried piece's index when it is still in the list under its id; else -1.
int carriedIndex(const Handling& hand, const std::vector<core::Placed>& pieces);

// ---- carrying and grabbing (room_grab.cpp) ----

// An animal of the catalogue (it walks, so its frame follows its live x).
bool animalPiece(const core::Placed& piece);

// Puts piece (of the room list pieces, or about to join it) where the pointer
// at (x, y) lets it land: kept in the room, at its mount's height, snapped onto
// a shelf or table, a chair turned to its table; what stands on it comes along.
void snapPlaced(std::vector<core::Placed>& pieces, core::Placed& piece, int x, int y);
// A piece of the room shown carried through the door on side door; it stays
// in hand on the other side when keepCarried.
struct CarryThrough {
    size_t index = 0;
    int door = 0;
    bool keepCarried = false;
};
// Moves the piece with what stands on it through the door into the
// neighbour room and answers the door the room then goes through; side 0
// when there is none, the index is invalid, or the piece may not go there
// (then with a toast). A trick under way stops first.
Crossing carryPiece(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                    PartnerHome& partner, const Doors& doors, const CarryThrough& carry);
// After the room went through crossing's door: the carried piece lands (and
// stays in hand when asked), or a sleeping pet carried over stays with it.
void crossingArrives(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, Animals& animals,
                     const Crossing& crossing);
// What a grabbed ball or animal lives in, and what letting go may set going
// or stop: a thrown ball starts the pet's chase (an activity, which reads the
// household and the pet's signs), a piece carried off stops the trick it was in.
struct GrabPlay {
    Animals& animals;
    Activity& activity;
    PartnerHome& partner;
    PetSigns& signs;
};
// Picking up, dragging, dropping and throwing the pet, a ball or an animal;
// true when it used the pointer this frame. The pet or a piece dropped on a
// door is left in crossing.
bool updateGrab(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, const GrabPlay& play,
                const Doors& doors, Crossing& crossing, double dt);

}  // namespace app
