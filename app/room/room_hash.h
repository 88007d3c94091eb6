// The room's repeatable dice: numbers in [0, 1) that follow from an integer,
// so the scenery and the animals' choices come out the same on every frame.
#pragma once
#include <cstdint>

namespace app {

// A repeatable number in [0, 1) for a 32-bit value; the scenery's dice.
double unitHash(uint32_t h);
// A repeatable number in [0, 1); the animals' and the weather's dice.
double lifeHash(int n);

}  // namespace app
