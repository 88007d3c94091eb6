// What the running game remembers of the clock between two looks, so that
// a clock put right can be told from time that really passed.
#pragma once
#include <cstdint>

namespace core {

// The clock as the running game last looked at it, beside a clock that
// counts only time that really passed (the machine's boot clock, suspends
// included, scaled as the game's time is).
struct ClockWatch {
    bool started = false;  // false: nothing seen yet in this run
    int64_t clock = 0;     // the game clock then
    int64_t real = 0;      // the real clock then
    int64_t jumped = 0;    // how far the clock moved beyond real time since the house last stood at it
};

}  // namespace core
