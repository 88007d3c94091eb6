// The pet's walk to a toilet in another room and back: through the doors of
// its floor and, to another floor, by the lift it calls and rides itself.
#pragma once
#include <optional>
#include <string>

namespace app {
struct Handling;
struct SowingPanel;
struct CareBar;

struct RoomFrame;
class RoomServices;
struct PetSigns;
struct PetWalk;
struct Lift;
struct Animals;
struct Activity;
struct PartnerHome;
struct Loot;
struct Family;
struct PetPlay;

// Where the pet is on its trip to the toilet; PetSigns::pottyState holds it.
enum class PottyState : int {
    None = 0,       // no trip
    Going = 1,      // on its way to a toilet in another room
    AtToilet = 2,   // at the toilet, its potty trick playing
    Returning = 3,  // on its way back to the room it set out from
};

// A door the pet has reached on its trip: the room's driver changes to room
// (entered from side), then hands the door to pottyEntered.
struct PottyDoor {
    std::string room;
    int side = 0;
    bool last = false;  // the room the trip heads for
    PottyState state = PottyState::None;  // the potty state before the change, which resets it
};

// One frame of the trip while the potty state is Going or Returning; the
// view follows the pet from room to room, through the door it answers.
// Arriving on the way there starts the potty trick at the toilet.
std::optional<PottyDoor> pottyWalk(const RoomFrame& f, RoomServices& s, const PetPlay& p, PartnerHome& partner,
                                   PetSigns& signs, Lift& lift, double dt);
// The trip goes on in the room just entered through door, or arrives.
void pottyEntered(const RoomFrame& f, RoomServices& s, PetSigns& signs, Activity& activity, Animals& animals,
                  PartnerHome& partner, const PetWalk& walk, const PottyDoor& door);

// A use of the toilet elsewhere makes the pet want to go too; after the
// room's first second, so does the POTTY switch (read when the room is made).
void pottyTrigger(const RoomFrame& f, PetSigns& signs);
// The potty trick at the toilet is over: the pet heads back to the room it
// set out from, or is home already.
void pottyTrickOver(const RoomFrame& f, PetSigns& signs, const Activity& activity);
// Nothing keeps the pet from setting out: it is in the room shown, free and
// on the floor, and nothing is open or held there.
bool pottyWayClear(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Handling& hand,
                   const CareBar& care, const SowingPanel& sowing, const Loot& chests);
// Starts the trip to the toilet when one is wanted and the way is clear; a
// toilet in the room shown is the index of the piece whose surprise the room
// then starts.
std::optional<size_t> pottyStart(const RoomFrame& f, RoomServices& s, PetSigns& signs, bool wayClear);
// Something open or held that keeps the pet from its walk to the toilet.
bool pottyWalkBlocked(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Loot& chests,
                      const Family& family, const Animals& animals, const Lift& lift);

}  // namespace app
