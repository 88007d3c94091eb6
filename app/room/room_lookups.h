// The small lookups every room file uses: the room shown and its pieces,
// a room's place in its floor's row and its name, the pet's voice, and where
// the pet sleeps.
#pragma once
#include <string>
#include <vector>

namespace core { struct Game; struct Pet; struct Placed; }

namespace app {

struct PetWalk;

bool outdoor(const core::Game& game);                  // the room shown is outdoors
int roomIdx(const std::string& id);                    // its place among its floor's rooms, -1 none
std::string roomName(const std::string& id);           // the name the player reads
int findRoom(const core::Game& game, const char* id);  // index of a piece in the room shown, -1 none
std::vector<core::Placed>* shownPieces(core::Game& game);  // the room shown's pieces, null until furnished

// Where the pet sleeps: a basket while small, a bed when grown, the double
// bed beside a partner; which room holds it and where on it the pet lies.

// The id of the piece the pet sleeps in now.
std::string sleepId(const core::Game& game);
// The room that holds it; "" when none does.
std::string basketRoom(const core::Game& game);
// That piece in the room shown, null when it is elsewhere or nowhere.
const core::Placed* sleepPlaced(const core::Game& game);
// Where the pet lies on a sleeping piece.
int sleepSpotX(const core::Placed& piece);
// The pet's spot on it in the room shown, -1 none.
int basketX(const core::Game& game);
// The pet's ground line while it lies there.
int sleepGround(const core::Game& game);
// The pet sleeps on its spot in the room shown.
bool inBed(const core::Game& game, const PetWalk& walk);
// The pet sleeps on its spot, or there is no spot here to go to.
bool sleepingNow(const core::Game& game, const PetWalk& walk);

}  // namespace app
