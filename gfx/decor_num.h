// Rounding helpers of the decor art: halves away from zero, fractions toward
// zero, both held to a sane range so a wild clock or look value (NaN, huge)
// only moves a part off the canvas instead of overflowing an int.
#pragma once
#include <cmath>
#include <cstdint>

namespace gfx::num {

constexpr double kFar = 20000.0;

inline double tame(double v) {
    if (!(v == v)) return 0.0;
    return v < -kFar ? -kFar : (v > kFar ? kFar : v);
}
// nearest(): halves away from zero.
inline int nearest(double v) { return static_cast<int>(std::round(tame(v))); }
// trunc(): the fraction dropped toward zero.
inline int trunc(double v) { return static_cast<int>(tame(v)); }
// A remainder that is never negative, for cycling positions.
inline int wrap(int v, int m) { return ((v % m) + m) % m; }
// fmod of a finite value; 0 for NaN or infinity so blink tests stay defined.
inline double fmodSafe(double v, double m) {
    const double r = std::fmod(v, m);
    return r == r ? r : 0.0;
}
// The mix hash: an xor-shift multiply hash of v mapped to [0, 1).
inline double mix(uint32_t v) {
    uint32_t u = (v ^ (v >> 13)) * 0x5bd1e995u;
    u ^= u >> 15;
    return static_cast<double>(u & 0xffffffu) / 16777216.0;
}

}  // namespace gfx::num
