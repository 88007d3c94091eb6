// The small lookups every room file uses: the room shown and its pieces,
// a room's place in its floor's row and its name, and the pet's voice.
#pragma once
#include <string>
#include <vector>

namespace core { struct Game; struct Pet; struct Placed; }

namespace app {

bool outdoor(const core::Game& game);                  // the room shown is outdoors
int roomIdx(const std::string& id);                    // its place among its floor's rooms, -1 none
std::string roomName(const std::string& id);           // the name the player reads
int findRoom(const core::Game& game, const char* id);  // index of a piece in the room shown, -1 none
std::vector<core::Placed>* shownPieces(core::Game& game);  // the room shown's pieces, null until furnished
double pitch(const core::Pet& pet);                    // the pet's voice: its stage's, by species

}  // namespace app
