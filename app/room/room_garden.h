// The garden's small moments: the bush the player poked and the worm a
// dug bed shows.
#pragma once
#include <cstddef>

namespace core { struct Placed; }

namespace app {

class Room;
struct RoomFrame;
struct SowingPanel;

struct GardenLife {
    int pokeIdx = -1;
    double pokeT = 0;
    int wormPiece = -1;
    double wormUntil = 0;
};

// ---- taps on what grows: garden beds, berry bushes, fruit trees and forest
// tree spots (room_garden.cpp) ----

// Piece i of the room shown, null past the end.
core::Placed* pieceHere(size_t i);
// A skill level reached: the fanfare, the toast with the level and stars.
void levelUp(const RoomFrame& f, Room& room, const char* key, int level);
// Opens the sowing panel for bed or tree spot i.
void openSeeds(SowingPanel& sowing, size_t i);

// A tap on garden bed i: sow an empty one, harvest a ripe one, else water or
// tell the waiting time.
void clickBed(const RoomFrame& f, Room& room, size_t i);
// Harvests ripe bed i; the pet comes over to look when it is here.
void harvestBedHere(const RoomFrame& f, Room& room, size_t i, bool petHere);
// A growing bed: a moist one only tells its waiting time unless the can is
// in hand; a dry one is watered from the can straight away.
void waterBedHere(const RoomFrame& f, Room& room, size_t i, int plotState, bool petHere);
// A tap on bush or fruit tree i: picks it when ripe, else tells the wait.
void clickBush(const RoomFrame& f, Room& room, size_t i);
// The ripe bed or bush under the pointer, front-most first; -1 for none.
int ripeAt(const RoomFrame& f);
// A tap on forest tree spot i: sow an empty one, fell a grown tree, else
// tell the wait.
void clickTreeSpot(const RoomFrame& f, Room& room, size_t i);
// Fells the grown tree on spot: the logs at once, then the show of the fall.
void fellTree(const RoomFrame& f, Room& room, core::Placed& spot, int woodRow);

}  // namespace app
