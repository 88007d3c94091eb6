// The drawings of the decor families; drawFamily hands each piece to one.
#pragma once
#include <string_view>

#include "gfx/decor.h"

namespace gfx {

void drawXmas(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawStations(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawWallPieces(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawLamps(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawClimate(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawRugsPlantToys(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawFurniture(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawOrchard(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawAquarium(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);

}  // namespace gfx
