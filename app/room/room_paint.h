// Free painters of the room screen: walls and floors of every room and the
// droppings on the floor.
#pragma once
#include <cstdint>
#include <string>

#include "app/window.h"
#include "core/house.h"
#include "gfx/canvas.h"
#include "gfx/sky.h"

namespace core { struct Game; }

namespace app {

struct MineHeap;

// The scenery of a room with, indoors, the darker rows at the top and the
// bottom of the wall; the vault shows the rubble heap while the game's dig
// is not done.
void drawWalls(gfx::Canvas& canvas, const std::string& roomId, const gfx::SkyLook& sky, double t,
               const core::Game& game, const MineHeap& rubble);
// The scenery alone, chosen by the room id; unknown ids paint the living room.
void drawWallsRaw(gfx::Canvas& canvas, const std::string& roomId, const gfx::SkyLook& sky, double t,
                  const core::Game& game, const MineHeap& rubble);

void drawWallpaper(gfx::Canvas& canvas, uint32_t wall, uint32_t dot, uint32_t dado, bool crosses);
void drawGrownWallpaper(gfx::Canvas& canvas, uint32_t wall, uint32_t stripe, uint32_t wainscot, uint32_t trim);
void drawBathroom(gfx::Canvas& canvas);
void drawKitchen(gfx::Canvas& canvas);
// The earthen floor of the mine tunnel and the vault.
void drawMineFloor(gfx::Canvas& canvas);
void drawAttic(gfx::Canvas& canvas, bool left, const gfx::SkyLook& sky, double t);
// One dropping on the floor at x with two rising stink dots; seed shifts their phase.
void drawPoop(gfx::Canvas& canvas, int x, double t, int seed);

// A piece's screen rectangle from its catalogue size: the top is y for wall
// and ceiling pieces, y - h for the others; unknown ids give 12 x 12.
Rect placedRect(const core::Placed& piece);

// Where the pet's droppings lie.
inline constexpr int kPoopX[4] = {112, 214, 248, 92};

}  // namespace app
