// Decor drawing: the scene look handed to every piece, the one entry that
// draws a piece by its catalogue id, the pieces as small icons, and the
// drawing primitives the pieces are built from.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/sky.h"

namespace gfx {

// The scene state of one frame, copied per piece with that piece's live values.
struct RoomLook {
    double clock = 0;         // animation seconds
    int daySec = 0;           // local second of the day
    bool lightsOn = true;
    double progress = 0;      // per piece: growth, ripeness, blind, doors, lantern dark from 0.5
    double wobble = 0;        // per piece: shake 0..1, decaying after a bump
    double phase = 0;         // per piece: use phase (swing, rocking, gym stroke, ball roll)
    int woodKind = -1;        // tree spot: row of core::woodTable growing there, -1 none
    int level = 0;            // the placed piece's level
    int state = 0;            // the placed piece's state
    std::string text;         // the placed piece's string
    int capacity = 0;         // trough portions; things shown in a vitrine
    int care = 0;             // 0 fine, 1 due, 2 dead or withered; desk: 1 = auction news
    double roomTemp = 20.0;
    int dayOfYear = 310;
    int weather = 0;          // core::Sky
    double weatherBlend = 1.0;
    double lightning = 0;
    double moonPhase = -1.0;  // negative: no moon
    double rainbow = 0;
    uint32_t daySeed = 0;
    double outdoorTemp = 15.0;
    const std::vector<std::string>* foods = nullptr;  // stored foods shown by storage pieces
    int foodFirst = 0;        // index in foods of this piece's first shown food
    double liftOpen = 0;      // lift doors 0..1
    int liftLevel = 0;
    int liftDir = 0;          // 1 up, -1 down, 0 standing
    bool liftCalled = false;
    bool liftRiding = false;  // the pet rides the lift here: no doors drawn
};

// The sky of a look (for the window's glass); wetness stays 0.
SkyLook skyOf(const RoomLook& look);

// Draws a piece by its catalogue id at its anchor: x the centre; y the floor
// line of floor pieces, rugs and animals, the top edge of wall and ceiling pieces.
void drawDecor(Canvas& canvas, std::string_view id, int x, int y, bool flip, const RoomLook& look);
// The same without the glints; for pieces that redraw themselves.
void drawDecorRaw(Canvas& canvas, std::string_view id, int x, int y, bool flip, const RoomLook& look);

// The drawings a piece can be handed to, one per family of pieces.
enum class DecorFamily : int {
    Christmas, Stations, WallPieces, Lamps, Climate, RugsPlantToys, Furniture,
    Orchard, Aquarium, Gym, Kitchen, Garden, Hobby, Seats, Bathroom, Playground,
    Lift, Toys, Lights, Prizes, Hanging, ForestTree, Beds, Critters,
};

// Where the dispatch sends an id: its group in the chain (1 = before the care
// recolouring and the wobble shift, 7 = the animals and unknown ids) and family.
struct DecorRoute {
    int group;
    DecorFamily family;
};
DecorRoute decorRoute(std::string_view id, const RoomLook& look);

// A piece as an icon centred on (cx, cy) inside maxW x maxH, animated by t;
// nothing for an id outside the catalogue.
void drawDecorIcon(Canvas& canvas, std::string_view id, int cx, int cy, int maxW, int maxH, double t);

// The steps of fitting a measured picture into an icon box.
struct IconBox {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    int w() const { return maxX - minX + 1; }
    int h() const { return maxY - minY + 1; }
    bool empty() const { return maxX < minX || maxY < minY; }
};
// Keeps the part of the box that shows the piece best; false for other ids.
bool focusIconBox(std::string_view id, IconBox& box);
// Cuts a tall, narrow box from the top down to max(1.4 w, maxH) rows.
void cutTallIconBox(IconBox& box, int maxH);
// The whole shrink factor that fits w x h into maxW x maxH.
int iconScale(int w, int h, int maxW, int maxH);
// The colour an s x s block of the picture at (x, y) shrinks to; 0 when too
// few of its pixels are opaque.
uint32_t iconBlockColour(const Canvas& picture, int x, int y, int s);

// What the Room hands over while the pet trains on a gym piece.
struct GymHold {
    double t = 0;       // phase 0..1 of the current repetition
    int x = 0;          // the pet's horizontal centre as drawn
    int y = 0;          // the pet's ground line as drawn
    int arms = 0;       // height of the arms above y
    int half = 0;       // half the pet's drawn width
    int dir = 1;        // +1 facing right, -1 facing left
    uint32_t paw = 0;   // fur colour of arms and paws
};
// The parts of a gym piece the pet holds, with its arms, drawn over the pet.
void drawGymFront(Canvas& canvas, std::string_view id, int x, int y, bool flip, const GymHold& hold);
// Where the rowing machine's seat is, so the Room can sit the pet on it.
int rowerSeatX(int x, bool flip, double phase);

// Front layers drawn over what stands inside a piece, and the rocking-horse seat.
void drawLiftDoors(Canvas& canvas, int x, int y, double open);
void drawLiftNumber(Canvas& canvas, int cx, int y, int n, uint32_t colour, int scale);
void showerFront(Canvas& canvas, int x, int y, bool flip, const RoomLook& look);
void vitrineFront(Canvas& canvas, int x, int y, const RoomLook& look);
void rockingHorseSeat(int x, int y, bool flip, double angle, double* sx, double* sy);

// Drawing primitives. Every shape gets the one-pixel outline kOutline.
void box(Canvas& canvas, int x, int y, int w, int h, uint32_t fill, uint32_t shade);
void rug(Canvas& canvas, int cx, int y, int rx, int ry, uint32_t edge, uint32_t field, uint32_t centre);
void ellipseIn(Canvas& canvas, int cx, int cy, int rx, int ry, uint32_t colour, int clipX, int clipY,
               int clipW, int clipH);
void fiveStar(Canvas& canvas, int cx, int cy, int r, uint32_t colour);
void twinkle(Canvas& canvas, int x, int y, double t, int seed);
void plateAt(Canvas& canvas, int x, int y);
void pawTo(Canvas& canvas, int x0, int y0, int x1, int y1, uint32_t colour);
void kettlebellAt(Canvas& canvas, int x, int y);
uint32_t mixC2(uint32_t a, uint32_t b, double f);
void firTiers(Canvas& canvas, int cx, int top, int H, int W);

// Any shape: mask(px, py) says which pixels belong to it, colour(px, py)
// paints its inside; the mask's edge pixels become the outline.
template <class Mask, class Colour>
void shape(Canvas& canvas, int x0, int y0, int x1, int y1, const Mask& mask, const Colour& colour) {
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            if (!mask(px, py)) continue;
            const bool inner = mask(px - 1, py) && mask(px + 1, py) && mask(px, py - 1) && mask(px, py + 1);
            canvas.pset(px, py, inner ? colour(px, py) : kOutline);
        }
    }
}

}  // namespace gfx
