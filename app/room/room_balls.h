// Balls as physical toys: flight, bounces, rolling, walls, bonks on animal
// heads and the toilet; animals landing after being lifted; the door bell
// that calls the dogs. Their live state is the Crit of the piece
// (room_animals.h).
#pragma once
#include <cstddef>

namespace core { struct Game; struct Placed; }

namespace app {

struct RoomFrame;
class RoomServices;
struct Animals;
struct Handling;
struct Particles;
struct PetWalk;

// Ball i lies free on the floor, within the pet's reach.
bool ballFree(const core::Game& game, const Handling& hand, size_t i);
// One frame of every piece's live values, the balls and the lifted animals.
// A bonk or a splash makes the pet react.
void updateBalls(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx,
                 const Handling& hand, double dt);
// One frame of the flight or roll of piece i, a ball or a dropped animal.
void moveBall(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx,
              const Handling& hand, size_t i, double dt);
// Touchdown at z 0; true when the ball is gone into a toilet.
bool landBall(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx, size_t i, bool ball);
// The ball hits the animal on the head; it is knocked out for a while.
void bonk(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, size_t ball, size_t animal);
// The ball lands in the toilet's bowl.
void intoToilet(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx, size_t ball,
                const core::Placed& toilet, double bowlX);
// A ball in this toilet jumps out; true when there was one.
bool fishBallOut(core::Game& game, RoomServices& s, Animals& animals, Particles& fx, const core::Placed& toilet);
// The door bell rings after delay; the dogs run to the door.
void ringBell(const core::Game& game, RoomServices& s, Animals& animals, const Handling& hand, double delay);

// A ball resting in a toilet stays on its bowl, or falls out far from one.
void settleToiletBalls(const RoomFrame& f, RoomServices& s, const Handling& hand, Animals& animals);

}  // namespace app
