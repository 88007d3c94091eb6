// The mole miner of the mine vault with its pickaxe.
#pragma once
#include "gfx/canvas.h"

namespace gfx {

// A mole centred on x standing on ground row y, facing right for dir >= 0;
// action 0 holds the pickaxe, 1 swings it (swing 0..1, the stroke's phase),
// 2 lies asleep with the pickaxe on the ground; t is the clock in seconds.
void drawMole(Canvas& canvas, int x, int y, int dir, int action, double swing, double t);

}  // namespace gfx
