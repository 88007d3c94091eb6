// The room's spare canvas, made once and cleared for every use.
#include "app/room/room_scratch.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "app/room/room_drawlist.h"
#include "gfx/canvas.h"

namespace app {

gfx::Canvas& scratchCanvas(RoomDrawing& drawing) {
    if (!drawing.scratch) {
        drawing.scratch = std::make_shared<gfx::Canvas>();
        drawing.scratch->w = 320;
        drawing.scratch->h = 180;
    }
    drawing.scratch->ox = drawing.scratch->oy = drawing.scratch->sideL = drawing.scratch->sideR = 0;
    // Only the 320 x 180 design area is ever used.
    for (int r = 0; r < 360; ++r) std::fill_n(drawing.scratch->px.data() + static_cast<size_t>(r) * gfx::kStoreW, 640, 0u);
    return *drawing.scratch;
}

}  // namespace app
