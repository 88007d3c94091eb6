// The pieces the pet sleeps in: the single and double bed with their
// blanket, and the basket in its 24 looks, with the places where sleepers lie.
#pragma once
#include <string_view>

#include "gfx/canvas.h"

namespace gfx {

// "bed_double" is the double bed, any other id the single bed; flip puts the
// headboard on the right. x is the centre and y the floor line.
void bed(Canvas& canvas, std::string_view id, int x, int y, bool flip);
// Row of the mattress top.
int bedMattress(std::string_view id, int y);
// Column of a sleeper's centre: slot 0 the pet, slot 1 a second sleeper.
int bedSpotX(std::string_view id, int x, bool flip, int slot);
// The blanket, drawn over whoever sleeps in the bed.
void drawBedBlanket(Canvas& canvas, std::string_view id, int x, int y, bool flip);

// The basket of a style (the piece's level); front draws only the front of a
// box bed, the other looks draw in full.
void basket(Canvas& canvas, int x, int y, int style, bool front);
// Redraws the front of a box-bed basket over its sleeper; false (nothing
// drawn) for the looks that have no front.
bool basketFront(Canvas& canvas, int x, int y, int style);

}  // namespace gfx
