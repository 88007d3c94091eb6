// The animals: every animal piece by its id with its pose for this frame, the
// families that draw them (dogs, ponies, farm animals and their young), and
// the rats and moles that are not pieces.
#pragma once
#include <string>

#include "gfx/canvas.h"

namespace gfx {

// Poses the Room hands over for an animal; other values draw as each
// family says.
enum CritterPose { kWalking = 0, kResting = 1, kAsleep = 2, kHopping = 3 };

// An animal by its decor id: x its body's centre, y the ground line, flip
// faces it left, t the clock, phase the walk cycle (a stride per unit), pose
// as above, variant the rabbit's wool colour (100 added: the young animal).
void drawCritter(Canvas& canvas, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose,
                 int variant);

void drawDog(Canvas& canvas, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose);
void drawPony(Canvas& canvas, const std::string& kind, int x, int y, bool flip, double t, double phase, int pose);
void drawFarmAnimal(Canvas& canvas, const std::string& kind, int x, int y, bool flip, double t, double phase,
                    int pose, int variant);
void drawYoungAnimal(Canvas& canvas, const std::string& kind, int x, int y, bool flip, double t, double phase,
                     int pose, int variant);

// The grey rat of barns and pantry, facing right for dir >= 0; t <= 0 keeps
// its feet still.
void drawRat(Canvas& canvas, int x, int y, int dir, double t);
// The mole miner: action 0 holds its pickaxe, 1 swings it (swing 0..1 the
// stroke), 2 sleeps with the pickaxe on the ground.
void drawMole(Canvas& canvas, int x, int y, int dir, int action, double swing, double t);

}  // namespace gfx
