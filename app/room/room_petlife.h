// The house pets' own life between their wanderings: naps in a warm spot,
// sitting at a window, fetching a ball for the pet, hiding from thunder and
// running to the door when the bell rings. Its state is the Crit of the
// animal (room_animals.h).
#pragma once
#include <cstddef>
#include <string>

#include "app/room/room_animals.h"

namespace app {

class Room;

// A house pet's frame when nothing else drives it: its life state or wander.
void ownLife(Room& room, size_t i, Crit& c, const std::string& id, double dt, double speed);
// Back to wandering, with the next decision a while off.
void lifeRest(const Room& room, size_t i, Crit& c);
// One step toward c.tx; true when there.
bool lifeWalk(Crit& c, double speed, double dt);
// Starts a nap, the fetch or the window; false: nothing of its own.
bool lifeDecide(Room& room, size_t i, Crit& c, const std::string& id);
// Off to a nap in a sunbeam, by the fire or on a rug.
void startNap(Room& room, size_t i, Crit& c, const std::string& id, bool nocturnal, bool night);
// One frame of the life state the animal is in.
void lifeState(Room& room, size_t i, Crit& c, const std::string& id, double dt, double speed);
// One frame of the fetch: to the ball, then carrying it to the pet.
void fetchStep(Room& room, size_t i, Crit& c, const std::string& id, double dt, double speed);

}  // namespace app
