// The one tap of a frame on the room itself: handed down a fixed list of
// handlers, most specific first, until one takes it.
#pragma once
#include <cstddef>

namespace core { struct Pet; struct Placed; }

namespace app {

class App;
class Room;
class RoomServices;
struct Animals;
struct CareBar;
struct Doors;
struct Handling;
struct PetSigns;
struct RoomFrame;

// Uses up the frame's tap, so nothing after takes it too.
void consumeTap(App& app);

// The tap of the frame on the room; true when a handler took it.
bool dispatchTap(const RoomFrame& f, Room& room);
// A dropping of the pet: swept away.
bool tapPoop(const RoomFrame& f, RoomServices& s);
// The stable door: out of the pony stable, or in from the field.
bool tapStable(const RoomFrame& f, Room& room);
// The daily chest or the gold chest on the porch.
bool tapChests(const RoomFrame& f, Room& room);
// The moles' scene in the mine.
bool tapMoles(const RoomFrame& f, Room& room);
// The merchant's and the juice bar's stalls in the street.
bool tapStreet(const RoomFrame& f, Animals& animals);
// A door drawn in the scenery (attic, balcony): the pet walks through.
bool tapSceneryDoor(const RoomFrame& f, Doors& doors, const CareBar& care, const Handling& hand);
// A crying pet is cuddled.
bool tapCryingPet(const RoomFrame& f, Room& room);
// The name tag over an animal opens its card.
bool tapAnimalTag(const RoomFrame& f, Room& room);
// An animal hops and calls; livestock is farmed, others played with.
bool tapAnimals(const RoomFrame& f, Room& room);
// A ball is kicked or shot at the hoop; other toys wobble and sound.
bool tapToys(const RoomFrame& f, Room& room);
// Whether the tap is on a toy piece.
bool toyHit(const RoomFrame& f, const core::Placed& piece);
// The pet comes to play with toy i, or the toast says why it won't.
void toyAnswer(const RoomFrame& f, Room& room, size_t i);
// A ripe garden bed or bush.
bool tapCrops(const RoomFrame& f, Room& room);
// The hatched pet is cuddled.
bool tapPet(const RoomFrame& f, Room& room);
// The egg wobbles.
void tapEgg(const RoomFrame& f, PetSigns& signs);

}  // namespace app
