// The trick engine: one frame of the trick the pet plays at a piece, the
// notes it sings, the test switch that forces a trick, and the pet drawn
// turned for tricks that tilt it.
#pragma once
#include <cstddef>

#include "app/room/room_activity.h"
#include "app/room/room_trick_scene.h"

namespace core { struct Placed; }
namespace gfx { struct Canvas; struct TuftletPose; }

namespace app {

class RoomServices;
struct RoomFrame;
struct Activity;
struct PetWalk;
struct Animals;
struct RoomDrawing;
struct PlayTricks;

// One frame of the running trick with the piece at index; false when it is
// over. A trick that says a few words says them through the frame's shell.
bool runTrick(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
              RoomDrawing& drawing, double dt, size_t index);
// One frame of the scene of the running trick; false when it is over.
bool trickScene(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
                RoomDrawing& drawing, double dt, size_t index);
// A note of the scale the pet sings in, from the room's generator.
double randomTone(RoomServices& s);
// What the trick KATUFTLET_TRICK names asks the room to start: a surprise,
// or the activity that plays the trick at a piece; nothing when neither.
struct ForcedStart {
    Trick surprise = Trick::None;  // a surprise, played once
    Act act = Act::None;           // else the activity at piece
    size_t piece = 0;
};
// Reads what the switch said (activity.trickSwitch.words) once, puts the piece the trick needs in the room and the
// pet beside it; the room then starts what comes back.
ForcedStart forcedTrickStart(const RoomFrame& f, Activity& activity, PetWalk& walk, Animals& animals);
// Draws the pet's pose turned by angle, resting on the ground line y, by way
// of the drawing's scratch canvas.
void drawTurned(RoomDrawing& drawing, gfx::Canvas& canvas, const gfx::TuftletPose& pose, int x, int y,
                double angle);

}  // namespace app
