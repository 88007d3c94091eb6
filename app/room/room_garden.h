// The garden's small moments: the bush the player poked and the worm a
// dug bed shows.
#pragma once
#include <cstddef>

namespace core { struct Game; struct Placed; }

namespace app {

struct Activity;
struct Animals;
struct Forest;
struct PartnerHome;
struct Particles;
struct PetWalk;
struct RoomFrame;
class RoomServices;
struct SowingPanel;
struct WateringCan;

struct GardenLife {
    int pokeIdx = -1;
    double pokeT = 0;
    int wormPiece = -1;
    double wormUntil = 0;
};

// ---- taps on what grows: garden beds, berry bushes, fruit trees and forest
// tree spots (room_garden.cpp) ----

// Piece i of the room shown, null past the end.
core::Placed* pieceHere(core::Game& game, size_t i);
// A skill level reached: the fanfare, the toast with the level and stars.
void levelUp(const RoomFrame& f, RoomServices& s, const char* key, int level);
// Opens the sowing panel for bed or tree spot i.
void openSeeds(SowingPanel& sowing, size_t i);

// A tap on garden bed i: sow an empty one, harvest a ripe one, else water or
// tell the waiting time. True when the pet, here, comes over to look at the
// bed: the caller starts that (startActivity with Act::Look) at once.
bool clickBed(const RoomFrame& f, RoomServices& s, SowingPanel& sowing, const WateringCan& can, Particles& fx,
              size_t i);
// Harvests ripe bed i; true when the pet, here, comes over to look.
bool harvestBedHere(const RoomFrame& f, RoomServices& s, size_t i, bool petHere);
// A growing bed: a moist one only tells its waiting time unless the can is
// in hand; a dry one is watered from the can straight away. True when the pet,
// here, comes over to look at the watered bed.
bool waterBedHere(const RoomFrame& f, RoomServices& s, const WateringCan& can, Particles& fx, size_t i, int plotState,
                  bool petHere);
// A tap on bush or fruit tree i: picks it when ripe, else tells the wait.
// True when the pet, here, comes over to look at the picked plant.
bool clickBush(const RoomFrame& f, RoomServices& s, GardenLife& garden, Animals& animals, Particles& fx, size_t i);
// The ripe bed or bush under the pointer, front-most first; -1 for none.
int ripeAt(const RoomFrame& f);
// A tap on forest tree spot i: sow an empty one, fell a grown tree, else
// tell the wait. True when the pet comes to swing the axe (petTakesAxe).
bool clickTreeSpot(const RoomFrame& f, RoomServices& s, GardenLife& garden, Forest& forest, SowingPanel& sowing,
                   const PetWalk& walk, size_t i);
// Fells the grown tree on spot: the logs at once, then the show of the fall.
// True when the pet swings the axe.
bool fellTree(const RoomFrame& f, RoomServices& s, GardenLife& garden, Forest& forest, const PetWalk& walk,
              core::Placed& spot, int woodRow);
// The pet leaves what it does and steps beside the tree being felled.
void petTakesAxe(const core::Game& game, const Forest& forest, PetWalk& walk, Activity& activity, Animals& animals,
                 PartnerHome& partner);

}  // namespace app
