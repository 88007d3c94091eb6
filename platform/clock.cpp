// The boot clock, read where the system has one that counts a suspend, and
// the wall clock to below the second.
#include "platform/clock.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace platform {

double bootSeconds() {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
#endif
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

double wallSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const double whole = static_cast<double>(ts.tv_sec);
    // Never rounded up into the next second, which the whole seconds have not reached.
    return std::min(whole + ts.tv_nsec / 1e9, std::nextafter(whole + 1, whole));
}

}  // namespace platform
