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

// A house pet's frame when nothing else drives it: its life state or wander.
// A fetched ball starts the pet's play with it.
void ownLife(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PetWalk& walk, PartnerHome& partner,
             PetSigns& signs, const Handling& hand, const RoomWeather& climate, const RoomDrawing& drawing, size_t i,
             Crit& c, const std::string& id, double dt, double speed);
// Back to wandering, with the next decision a while off.
void lifeRest(RoomServices& s, size_t i, Crit& c);
// One step toward c.tx; true when there.
bool lifeWalk(Crit& c, double speed, double dt);
// Starts a nap, the fetch or the window; false: nothing of its own.
bool lifeDecide(RoomServices& s, Animals& animals, const Activity& activity, const Handling& hand,
                const RoomWeather& climate, const RoomDrawing& drawing, size_t i, Crit& c, const std::string& id);
// Off to a nap in a sunbeam, by the fire or on a rug.
void startNap(RoomServices& s, const RoomWeather& climate, const RoomDrawing& drawing, size_t i, Crit& c,
              const std::string& id, bool nocturnal, bool night);
// One frame of the life state the animal is in.
void lifeState(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PetWalk& walk,
               PartnerHome& partner, PetSigns& signs, const Handling& hand, size_t i, Crit& c, const std::string& id,
               double dt, double speed);
// One frame of the fetch: to the ball, then carrying it to the pet.
void fetchStep(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PetWalk& walk,
               PartnerHome& partner, PetSigns& signs, const Handling& hand, size_t i, Crit& c, const std::string& id,
               double dt, double speed);

}  // namespace app
