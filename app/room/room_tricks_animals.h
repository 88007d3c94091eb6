// The pet's little moves that need no particular piece (binky, spin, dance,
// flop, nuzzle) and its tricks with the house animals: leapfrog, tag, a rider
// on its head, duets, pounces, the hedgehog's prickles, copycat, the budgie's
// circle, the dog's licks, naps side by side and rides on an animal's back.
#pragma once
#include <cstddef>
#include <string>

#include "app/room/room_activity.h"

namespace core { struct Pet; }
namespace gfx { struct Canvas; }

namespace app {

class RoomServices;
struct RoomFrame;
struct PetPlay;
struct PetWalk;
struct Animals;
struct Particles;
struct RoomDrawing;

// True for the moves and animal tricks animalTrick plays.
bool isAnimalTrick(Trick trick);
// One frame of such a trick with the piece at index of the room shown; false
// when it has ended.
// drawing's scratch canvas measures an animal's back for a ride.
bool animalTrick(const RoomFrame& f, RoomServices& svc, const PetPlay& p, RoomDrawing& drawing, double dt,
                 size_t index);

// How far above its floor line an animal's back lies, for a ride: measured
// once per id from its picture (on the drawing's scratch canvas) and kept for
// the program run.
int rideBackHeight(RoomDrawing& drawing, const std::string& id);
// The back height read off an animal drawn standing at (160, 120).
int backFromPicture(const gfx::Canvas& picture);

}  // namespace app
