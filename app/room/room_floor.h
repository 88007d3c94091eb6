// The plank floor of the house's rooms, which the street's balcony shares.
#pragma once
#include <cstdint>

namespace gfx { struct Canvas; }

namespace app {

// Planks in four colours across the whole visible width of the canvas, side
// margins included, from the skirting (y 118) down to the bottom bar.
void floorBoards(gfx::Canvas& canvas, uint32_t base, uint32_t seam, uint32_t light, uint32_t grain);

}  // namespace app
