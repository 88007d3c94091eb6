// The house pets' own life between their wanderings: naps in a warm spot,
// sitting at a window, fetching a ball for the pet, hiding from thunder and
// running to the door when the bell rings. Its state is the Crit of the
// animal (room_animals.h).
#pragma once
#include <cstddef>
#include <string>

#include "app/room/room_animals.h"

namespace app {

struct RoomFrame;
class RoomServices;
struct Activity;
struct Handling;
struct PartnerHome;
struct PetSigns;
struct PetWalk;
struct RoomDrawing;
struct RoomWeather;

// The scene a house pet's own life plays in: the animal (its place in the
// room's list, live state, kind and pace), the other animals and the ball it
// may fetch, the pet it follows and brings the ball to with the play that
// starts, the hand that may hold a ball, and the weather and sun beams that
// pick a nap's spot.
struct LifeScene {
    Animals& animals;
    const PetMeeting& meet;
    const RoomWeather& climate;
    const RoomDrawing& drawing;
    size_t i;
    Crit& c;
    const std::string& id;
    double speed;
};

// A house pet's frame when nothing else drives it: its life state or wander.
// A fetched ball starts the pet's play with it.
void ownLife(const RoomFrame& f, RoomServices& s, const LifeScene& l, double dt);
// Back to wandering, with the next decision a while off.
void lifeRest(RoomServices& s, size_t i, Crit& c);
// One step toward c.tx; true when there.
bool lifeWalk(Crit& c, double speed, double dt);
// Starts a nap, the fetch or the window; false: nothing of its own.
bool lifeDecide(const RoomFrame& f, RoomServices& s, const LifeScene& l);
// Off to a nap in a sunbeam, by the fire or on a rug.
void startNap(const RoomFrame& f, RoomServices& s, const LifeScene& l, bool nocturnal, bool night);
// One frame of the life state the animal is in.
void lifeState(const RoomFrame& f, RoomServices& s, const LifeScene& l, double dt);
// One frame of the fetch: to the ball, then carrying it to the pet.
void fetchStep(const RoomFrame& f, RoomServices& s, const LifeScene& l, double dt);

}  // namespace app
