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

// A door the pet has reached on its trip: the room's driver changes to room
// (entered from side), then hands the door to pottyEntered.
struct PottyDoor {
    std::string room;
    int side = 0;
    bool last = false;  // the room the trip heads for
    int state = 0;      // the potty state before the change, which resets it
};

// One frame of the trip while the potty state is 1 (going) or 3 (coming
// back); the view follows the pet from room to room, through the door it
// answers.
std::optional<PottyDoor> pottyWalk(const RoomFrame& f, RoomServices& s, PetSigns& signs, PetWalk& walk, Lift& lift,
                                   Activity& activity, Animals& animals, PartnerHome& partner, double dt);
// The trip goes on in the room just entered through door, or arrives.
void pottyEntered(const RoomFrame& f, RoomServices& s, PetSigns& signs, Activity& activity, Animals& animals,
                  PartnerHome& partner, const PetWalk& walk, const PottyDoor& door);

void pottyTrigger(const RoomFrame& f, PetSigns& signs);  // also reads KATUFTLET_POTTY once
// Starts the trip to the toilet when one is wanted and nothing is in the way;
// a toilet in the room shown is the index of the piece whose surprise the
// room then starts.
std::optional<size_t> pottyStart(const RoomFrame& f, PetSigns& signs, const Activity& activity, const PetWalk& walk,
                                 const Handling& hand, const CareBar& care, const SowingPanel& sowing,
                                 const Loot& chests);
// Something open or held that keeps the pet from its walk to the toilet.
bool pottyWalkBlocked(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Loot& chests,
                      const Family& family, const Animals& animals, const Lift& lift);

}  // namespace app
