// The machine's clock that counts only time that really passed: it never
// jumps when the date or the hour is set, and it runs on through a suspend.
#pragma once

namespace platform {

// Seconds since the machine started, suspends included.
double bootSeconds();

}  // namespace platform
