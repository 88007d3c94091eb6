// The tricks on the playground, with the hobby pieces, in the gym and with
// the trumpet: swing, dig, castle, slide, seesaw, rock, tower, pit and
// bounce; ride, gaming, paint and piano; the seven exercises; the trumpet
// tune made up on the spot.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "app/room/room_activity.h"
#include "sound/sound.h"

namespace core { struct Pet; struct Placed; }
namespace gfx { struct Canvas; struct TuftletPose; }

namespace app {

class RoomServices;
struct RoomFrame;
struct PetWalk;
struct PetPlay;
struct TrickCompany;

// Live motion of these scenes, read by the drawing; never saved.
struct PlayTricks {
    double rideX = 0;       // the bike's exact x during a ride
    double gymStroke = 0;   // 0..1: stroke, belt speed or punch reach
    double bagSpin = 0;     // the punch bag's angular speed, rad/s
    double punchReach = 0;  // 1 at the blow, dying away
    std::vector<sound::Note> tune;  // the trumpet tune; a note of 0 Hz is a rest
    size_t tuneNext = 0;
    double tuneAt = 0;      // trick time at which tuneNext sounds
};

// True for the tricks playTrick plays.
bool isPlayTrick(Trick trick);
// One frame of such a trick with piece index of the room shown; false when
// it has ended.
// c is who may take the seesaw's other end; the frame's shell shows the word
// said after training.
bool playTrick(const RoomFrame& f, RoomServices& svc, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
               double dt, size_t index);
// The parts of the gym piece the training pet holds, with its arms, over
// the pet drawn with pose at (x, y).
void drawGymHold(const PlayTricks& play, const PetWalk& walk, gfx::Canvas& canvas, const core::Placed& piece,
                 const gfx::TuftletPose& pose, int x, int y);

// A tune of two phrases and a close, drawn from the room's generator.
std::vector<sound::Note> makeTrumpetTune(RoomServices& s);

// Semitones of the eight scale degrees a tune walks on.
constexpr int kTuneScale[8] = {0, 2, 4, 7, 9, 12, 14, 16};
// A phrase: (scale degree 0..7, length in beats) per note.
using TunePhrase = std::vector<std::pair<int, int>>;
// What the tune is made of: the tonic in Hz, the beat in seconds, phrase A,
// A with its last note moved, phrase B, and whether the close is an octave up.
struct TunePlan {
    double tonic = 392;
    double beat = 0.15;
    TunePhrase a, a2, b;
    bool octaveUp = false;
};
// A, A', a rest of one beat, B, A again and four beats on the tonic.
std::vector<sound::Note> tuneOf(const TunePlan& plan);

}  // namespace app
