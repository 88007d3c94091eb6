// Where the pet sleeps: a basket while small, a bed when grown, the double
// bed beside a partner; which room holds it and where on it the pet lies.
#pragma once
#include <string>

namespace core { struct Game; struct Placed; }

namespace app {
struct Particles;
struct PetSigns;
struct RoomFrame;

struct PetWalk;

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

// The sleeper's way to its bed and its Zs.
void sleepWalk(const RoomFrame& f, PetWalk& walk, PetSigns& signs, Particles& fx, double dt);

}  // namespace app
