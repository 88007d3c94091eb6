// Small pictures held as rows of palette letters and put on a canvas.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "gfx/canvas.h"

namespace gfx {

struct Sprite {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px;  // row-major, 0 = transparent
};

// Colour of one palette letter, 0 for any byte that is not one.
uint32_t paletteColour(unsigned char letter);

Sprite makeSprite(const std::vector<const char*>& rows);
Sprite makeSprite(std::initializer_list<const char*> rows);

void blit(Canvas& c, const Sprite& s, int x, int y, bool flip = false, int scale = 1);
void blitAlpha(Canvas& c, const Sprite& s, int x, int y, int alpha);
void blitTinted(Canvas& c, const Sprite& s, int x, int y, uint32_t colour, bool flip = false, int scale = 1);

}  // namespace gfx
