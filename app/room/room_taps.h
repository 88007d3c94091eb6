// The one tap of a frame on the room itself: handed down a fixed list of
// handlers, most specific first, until one takes it.
#pragma once
#include <cstddef>

namespace core { struct Pet; struct Placed; }

namespace app {

class App;
class Room;
class RoomServices;
struct Activity;
struct Animals;
struct CareBar;
struct Doors;
struct Handling;
struct PartnerHome;
struct Loot;
struct Particles;
struct PetSigns;
struct PetWalk;
struct SowingPanel;
struct RoomFrame;

// The tap of the frame on the room, handed down the ordered list of tap
// rules (room_taps.cpp); true when a rule took it.
bool dispatchTap(const RoomFrame& f, RoomServices& s, Room& room);
// A dropping of the pet: swept away.
bool tapPoop(const RoomFrame& f, RoomServices& s);
// The stable door: out of the pony stable, or in from the field.
bool tapStable(const RoomFrame& f, RoomServices& s, Room& room);
// The daily chest or the gold chest on the porch.
bool tapChests(const RoomFrame& f, RoomServices& s, Loot& chests);
// The moles' scene in the mine.
bool tapMoles(const RoomFrame& f, RoomServices& s, Particles& fx);
// The merchant's and the juice bar's stalls in the street.
bool tapStreet(const RoomFrame& f, RoomServices& s, Animals& animals);
// A door drawn in the scenery (attic, balcony): the pet walks through.
bool tapSceneryDoor(const RoomFrame& f, RoomServices& s, Doors& doors, const CareBar& care, const Handling& hand);
// A crying pet is cuddled.
bool tapCryingPet(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, Activity& activity);
// The name tag over an animal opens its card.
bool tapAnimalTag(const RoomFrame& f, RoomServices& s, Animals& animals);
// An animal hops and calls; livestock is farmed, others played with.
bool tapAnimals(const RoomFrame& f, RoomServices& s, Animals& animals, Particles& fx, Activity& activity, PartnerHome& partner,
                PetSigns& signs, Handling& hand);
// A ball is kicked or shot at the hoop; other toys wobble and sound.
bool tapToys(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PartnerHome& partner, PetSigns& signs,
             Handling& hand);
// Whether the tap is on a toy piece.
bool toyHit(const RoomFrame& f, const core::Placed& piece);
// The pet comes to play with toy i, or the toast says why it won't.
void toyAnswer(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, PetSigns& signs, Handling& hand,
               size_t i);
// The hatched pet is cuddled.
bool tapPet(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, Activity& activity);
// The egg wobbles.
void tapEgg(const RoomFrame& f, RoomServices& s, PetSigns& signs);

// A panel that takes the room's taps.
bool anyPanelOpen(const CareBar& care, const Handling& hand, const SowingPanel& sowing, const Animals& animals);

}  // namespace app
