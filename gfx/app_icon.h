// The game's icon: a happy young bear from the pet drawing, as a square
// picture of any size, for the window and the desktop's icon theme.
#pragma once
#include <cstdint>
#include <vector>

namespace gfx {

// size x size pixels 0xAARRGGBB with straight (not premultiplied) alpha,
// rows from the top; the background is transparent.
std::vector<uint32_t> appIcon(int size);
// The same drawn on a canvas the caller already has (a fresh one costs
// start-up time): its pixels are overwritten, its layout is kept.
struct Canvas;
std::vector<uint32_t> appIcon(int size, Canvas& scratch);

}  // namespace gfx
