// The sound a tapped piece makes when its tap has none of its own.
#pragma once
#include <string>
#include <vector>

namespace sound { enum class Sfx : int; }

namespace app {
struct Activity;
struct Particles;
struct PetWalk;
struct PetSigns;
struct RoomFrame;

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

// The egg's knocks and cracks, the pet's yawn, retch, idle voice and snore.
void petVoices(const RoomFrame& f, RoomServices& s, PetSigns& signs, const PetWalk& walk, double dt);
// The pet's idle sound, by its needs and trait; r in [0, 1) picks among them.
void idleVoice(const RoomFrame& f, RoomServices& s, double r);
void idleChirp(const RoomFrame& f, RoomServices& s, PetWalk& walk, const Activity& activity, double dt);  // a squeak now and then
void cryingTears(const RoomFrame& f, RoomServices& s, PetSigns& signs, const PetWalk& walk, Particles& fx, double dt);

}  // namespace app
