// The room's spare canvas, where a part paints a figure before it pastes it
// into the frame turned, tipped or shrunk.
#pragma once

namespace gfx { struct Canvas; }

namespace app {

struct RoomDrawing;

// A cleared, transparent 320 x 180 canvas.
gfx::Canvas& scratchCanvas(RoomDrawing& drawing);

}  // namespace app
