// Things that grow: the crops of a garden bed and the forest's trees.
#pragma once
#include <string_view>

#include "gfx/canvas.h"

namespace gfx {

// Three plants of a crop standing on row y around column x. growth 0..1
// picks sprout, young, grown or ripe (1 and above); a dry crop is parched
// and still; t is the clock for the sway and the ripe sparkles.
void drawCrop(Canvas& canvas, std::string_view crop, int x, int y, double growth, bool dry, double t);

// One forest tree with its trunk's foot at (x, y): kind 0 oak, 1 birch,
// 2 fir, 3 maple (others a maple with oak bark); growth 0..1 from a
// quarter-size sapling; notch 0 none, 1 a felling notch, 2 with a back cut,
// on the right side for side +1 and the left for -1.
void drawForestTree(Canvas& canvas, int kind, int x, int y, double growth, int notch, int side);

}  // namespace gfx
