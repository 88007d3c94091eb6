// The trick engine: one frame of the trick the pet plays at a piece, the
// notes it sings, the test switch that forces a trick, and the pet drawn
// turned for tricks that tilt it.
#pragma once
#include <cstddef>

namespace core { struct Placed; }
namespace gfx { struct Canvas; struct TuftletPose; }

namespace app {

class Room;
struct RoomFrame;

// One frame of the running trick with the piece at index; false when it is over.
bool runTrick(const RoomFrame& f, Room& room, double dt, size_t index);
// One frame of the scene of the running trick; false when it is over.
bool trickScene(const RoomFrame& f, Room& room, double dt, const core::Placed& piece, size_t index);
// A note of the scale the pet sings in, from the room's generator.
double randomTone(Room& room);
// Starts the trick KATUFTLET_TRICK names, once, beside the piece it needs.
void forcedTrickStart(const RoomFrame& f, Room& room);
// Draws the pet's pose turned by angle, resting on the ground line y.
void drawTurned(Room& room, gfx::Canvas& canvas, const gfx::TuftletPose& pose, int x, int y, double angle);

}  // namespace app
