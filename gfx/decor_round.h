// Rounding for the decor art: halves away from zero, or toward zero, with
// NaN and absurd values pinned so a broken clock can never produce an
// out-of-range integer.
#pragma once
#include <cmath>

namespace gfx::art {

constexpr double kFar = 1e6;  // far off any canvas, still a safe int

inline double pinned(double v) {
    if (!(v == v)) return 0;
    return v < -kFar ? -kFar : (v > kFar ? kFar : v);
}
// Rounds halves away from zero.
inline int rnd(double v) { return static_cast<int>(std::lround(pinned(v))); }
// Truncates toward zero.
inline int trunc(double v) { return static_cast<int>(pinned(v)); }

}  // namespace gfx::art
