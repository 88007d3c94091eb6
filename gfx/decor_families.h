// The drawings of the decor families, each called from the one switch in
// decor.cpp with the piece's id, anchor, flip and look.
#pragma once
#include <string_view>

#include "gfx/canvas.h"
#include "gfx/decor.h"

namespace gfx {

// Every family shares this signature, so the switch in decor.cpp can pass any piece straight on:
// the canvas to draw into, the piece's id, its anchor x and y, the flip flag and the room's look.
void drawTreeSpotTree(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawBeds(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawCritters(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawGym(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawKitchen(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawGarden(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawHobby(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawSeats(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawBathroom(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawPlayground(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawLift(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawToys(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawLights(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawPrizes(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawHanging(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawXmas(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawStations(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawWallPieces(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawLamps(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawClimate(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawRugsPlantToys(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
// Compares id with "wardrobe", "bookshelf", "armchair" and "table" in turn; any other id returns
// without drawing anything. Of the four, only the table reads flip, and the armchair ignores the
// look.
void drawFurniture(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawOrchard(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);
void drawAquarium(Canvas& c, std::string_view id, int x, int y, bool flip, const RoomLook& look);

}  // namespace gfx
