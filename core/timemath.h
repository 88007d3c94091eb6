// Whole-number time arithmetic the house rules share: days and hours counted
// with floor division (also before 1970), and sums that wrap instead of
// overflowing on an absurd clock.
#pragma once
#include <cstdint>

namespace core {

// The farthest from 1970 the game clock may stand, either way (about the year
// 8300): the game clock set as far ahead as it goes from any wall clock fits.
// Every time read from the clock or a save is held inside it first, so that
// differences of two times never overflow and a catch-up has an end.
constexpr int64_t kClockLimit = 200000000000LL;

inline int64_t clampTime(int64_t t) { return t < -kClockLimit ? -kClockLimit : t > kClockLimit ? kClockLimit : t; }

// A rule's stored clock beyond the limit can only come from a damaged file:
// it is read as "never" (0), so the rule starts afresh.
inline int64_t storedClock(int64_t t) { return t == clampTime(t) ? t : 0; }

inline int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

inline int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

inline int64_t wrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

}  // namespace core
