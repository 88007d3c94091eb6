// The sound a tapped piece makes when its tap has none of its own.
#pragma once
#include <string>
#include <vector>

namespace sound { enum class Sfx : int; }

namespace app {

class RoomServices;

// One sound a tapped piece answers with.
struct ObjectSound {
    sound::Sfx effect;
    double pitch;
    double delay;
};
// The sounds of a tap on a piece without a sound of its own, at a room clock.
std::vector<ObjectSound> objectSounds(const std::string& id, double roomClock);
// Plays them at the room's clock.
void objectSound(RoomServices& s, const std::string& id);

}  // namespace app
