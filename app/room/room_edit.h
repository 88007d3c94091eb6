// Furnishing by hand: edit mode's overlay over the room and its bar of the
// decor inventory, where a piece lands for a pointer position, carrying a
// piece through a door, and grabbing the pet, a ball or an animal outside
// edit mode. The state is the room's Handling part (room_life.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/house.h"

namespace gfx { struct Canvas; }
namespace core { struct Game; }

namespace app {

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

// Hover frames, picking up, carrying, putting down, door crossing, packing
// away and the hint line; runs after the room picture, before the top bar.
// viewW is the width of the view and barY the top of the bottom bar of this
// frame's canvas. A piece carried through a door is left in crossing.
void drawEditOverlay(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                     PartnerHome& partner, const Doors& doors, gfx::Canvas& canvas, int viewW, int barY,
                     Crossing& crossing);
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
// Moves piece index of the room shown with what stands on it through a door
// into the neighbour room, leaving in crossing the door the room then goes
// through; false when there is none, the index is invalid, or the piece may
// not go there (then with a toast). A trick under way stops first.
bool carryPiece(const RoomFrame& f, RoomServices& s, Handling& hand, Animals& animals, Activity& activity,
                PartnerHome& partner, const Doors& doors, size_t index, int door, bool keepCarried, Crossing& crossing);
// After the room went through crossing's door: the carried piece lands (and
// stays in hand when asked), or a sleeping pet carried over stays with it.
void crossingArrives(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, Animals& animals,
                     const Crossing& crossing);
// Picking up, dragging, dropping and throwing the pet, a ball or an animal;
// true when it used the pointer this frame. The pet or a piece dropped on a
// door is left in crossing.
bool updateGrab(const RoomFrame& f, RoomServices& s, Handling& hand, PetWalk& walk, Animals& animals,
                Activity& activity, PartnerHome& partner, PetSigns& signs, const Doors& doors, Crossing& crossing,
                double dt);

}  // namespace app
