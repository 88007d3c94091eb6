// The lucky wheel: its eight slices, the slice under a wheel position and
// what a slice wins for the current game.
#pragma once
#include <string>

#include "core/game.h"

namespace core {

enum class WheelPrize : int { Nothing = 0, Food = 1, Cloth = 2, Recipe = 3, Coins = 4 };

// One slice; the rows lie around the wheel in table order from position 0.
struct WheelSlice {
    WheelPrize kind;
    double width;  // in turns; the widths add up to one turn
};

struct WheelResult {
    WheelPrize kind = WheelPrize::Nothing;  // a recipe prize with none left wins food
    std::string id;                         // food, clothing or dish id; empty otherwise
    int coins = 0;
    bool operator==(const WheelResult&) const = default;
};

// First row of the slice table; writes the row count (8).
const WheelSlice* wheelTable(int* n);
// The slice 0..7 under a wheel position in turns; only the fraction counts.
int wheelSliceAt(double pos);
// The position of the middle of a slice; indices outside 0..7 are held at
// the first slice's middle and one turn past the last slice's start.
double wheelSliceCenter(int index);
// What a slice of kind `prize` wins for the game; x in [0, 1) chooses among
// the candidates. Reads the game only: clothes not yet had and recipes not
// yet known come first.
WheelResult wheelWin(const Game& game, WheelPrize prize, double x);

}  // namespace core
