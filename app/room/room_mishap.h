// The kick that goes wrong (a small pet's ball flies into the toilet or at an
// animal) and the sweat drops of a workout.
#pragma once
#include <cstddef>

namespace core { struct Game; struct Pet; }

namespace app {

class RoomServices;
struct Activity;
struct Animals;
struct Handling;
struct Particles;
struct PetWalk;

// True when the kick of the ball at index ball of the room shown, in
// direction dir (+1 or -1), sent it astray; the caller then stops kicking.
// Only the game's small pet misses, unless anyStage lets a grown kicker miss
// too (a visitor's kick).
bool mishapKick(RoomServices& s, Activity& activity, Animals& animals, const Handling& hand, const core::Game& game,
                size_t ball, int dir, bool anyStage);

// Two drops flying off the pet's sides.
void sweat(Particles& fx, const Activity& activity, const PetWalk& walk, const core::Pet& pet);

}  // namespace app
