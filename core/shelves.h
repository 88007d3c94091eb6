// Shelves and placement: which small pieces rest on shelves, tables and
// vitrine boards, and which pieces may stand in which room.
#pragma once
#include <string_view>
#include <vector>

#include "core/house.h"

namespace core {

// One surface small pieces can stand on, in room pixels.
struct ShelfSurface {
    int y = 0;      // a piece stands on it when its own y (bottom) equals this
    int half = 0;   // half the usable width, from the owner's x
    int clear = 0;  // free height above; 0 = unlimited
};

constexpr int kMaxSurfaces = 3;

// The small pieces that may stand on a surface.
bool fitsShelf(std::string_view id);

// Writes the surfaces of a placed piece (0-2 of them) and returns their number.
int shelfSurfaces(const Placed& piece, ShelfSurface out[kMaxSurfaces]);
// The first surface of a piece, when it has one.
bool shelfTop(const Placed& piece, int* y, int* half);

// Index of a vitrine (not the piece itself) on one of whose boards the shelf
// piece stands; -1 when none or when the piece is no shelf piece.
int vitrineOf(const std::vector<Placed>& pieces, const Placed& piece);
// The piece stands on a surface of another piece of the list.
bool standsOnShelf(const std::vector<Placed>& pieces, const Placed& piece);

// Where a shelf piece dropped at (x, y) comes to rest: the surface closest in
// height, less than 13 pixels away; false when there is none.
bool findShelfSpot(const std::vector<Placed>& pieces, std::string_view id, int x, int y, int* outX,
                   int* outY);

// The piece may stand in the room.
bool fitsRoom(std::string_view id, std::string_view room);
// Translation key of the hint shown when a piece does not fit a room.
const char* placeHint(std::string_view id);

}  // namespace core
