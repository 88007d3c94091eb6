// The machine's clocks: the one that counts only time that really passed
// (it never jumps when the date or the hour is set, and it runs on through a
// suspend), and the wall clock, which those settings move.
#pragma once

namespace platform {

// Seconds since the machine started, suspends included.
double bootSeconds();

// Seconds since 1970 on the wall clock, with their fraction.
double wallSeconds();

}  // namespace platform
