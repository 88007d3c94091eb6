// The application object: the screen stack with its queued changes, toasts
// and the game clock.
#include "app/app.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "core/timemath.h"
#include "platform/clock.h"

namespace app {

namespace {
double g_pinnedWall = 0;
double g_pinnedReal = 0;
}  // namespace

int64_t wallClock() { return static_cast<int64_t>(std::clamp(std::floor(wallSeconds()), -9.0e18, 9.0e18)); }
double wallSeconds() { return g_pinnedWall != 0 ? g_pinnedWall : platform::wallSeconds(); }
void pinWallClock(double at) { g_pinnedWall = at; }
double realClock() { return g_pinnedReal != 0 ? g_pinnedReal : platform::bootSeconds(); }
void pinRealClock(double at) { g_pinnedReal = at; }

bool Input::hit(Key k) const { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

App::App() : App(wallClock()) {}
App::App(int64_t startTime) : start(startTime) {}

App::~App() {
    // Pending screens first, in queue order, then the stack bottom-up.
    for (auto& s : pending) s.reset();
    pending.clear();
    for (auto& s : screens) s.reset();
    screens.clear();
}

void App::push(ScreenPtr s) {
    if (s) pending.push_back(std::move(s));
}

void App::pop(int n) {
    if (n > 0) pops += n;
}

void App::replace(ScreenPtr s) {
    pops += 1;
    push(std::move(s));
}

void App::say(const std::string& text, double seconds) {
    if (text != toast || t >= toastUntil) toastStart = t;
    toast = text;
    toastUntil = t + seconds;
}

int64_t App::clockAt(double wallNow) const {
    // Any clock, however broken, is held inside the game's range before the
    // sums, so none of them can overflow; so is the result. The wall time
    // keeps its fraction, so that a scaled clock runs smoothly and not in
    // leaps of a scaled second; rounded down, the unscaled clock turns with
    // the wall clock's seconds.
    const int64_t from = core::clampTime(start);
    const double limit = static_cast<double>(core::kClockLimit);
    const double wall = std::clamp(wallNow, -limit, limit);
    double scaled = std::floor((wall - static_cast<double>(from)) * timeScale);
    if (!(scaled < 4.0 * core::kClockLimit)) scaled = 4.0 * core::kClockLimit;
    if (!(scaled > -4.0 * core::kClockLimit)) scaled = -4.0 * core::kClockLimit;
    return core::clampTime(from + static_cast<int64_t>(scaled) + core::clampTime(clockOffset));
}

int64_t App::now() const { return clockAt(wallSeconds()); }

int64_t App::realAt(double wallNow) const {
    // How far the game clock stands past the moment the machine started,
    // that moment read on the same wall clock: both move alike while
    // nobody sets the clock, and setting it moves them apart by exactly the
    // game time it jumped.
    return core::clampTime(clockAt(wallNow) - clockAt(wallNow - realClock()));
}

int64_t App::realNow() const { return realAt(wallSeconds()); }

int App::tzOffset() const { return tzOffsetAt(now()); }

bool App::commit() {
    bool changed = pops > 0 || !pending.empty() || fadeRequest;
    fadeRequest = false;
    while (pops > 0 && !screens.empty()) {
        screens.pop_back();
        --pops;
    }
    pops = 0;
    for (auto& s : pending) screens.push_back(std::move(s));
    pending.clear();
    return changed;
}

void App::beginFrame() {
    keys.clear();
    back = false;
    pressed = false;
    clicked = false;
    wheel = 0;
    text.clear();
}

int tzOffsetFromParts(int ly, int lyday, int lh, int lm, int uy, int uyday, int uh, int um) {
    int off = (lh - uh) * 3600 + (lm - um) * 60;
    if (ly != uy) off += ly > uy ? 86400 : -86400;
    else off += (lyday - uyday) * 86400;
    return off;
}

int tzOffsetAt(int64_t unixTime) {
    std::time_t tt = static_cast<std::time_t>(unixTime);
    std::tm local{}, utc{};
    if (!localtime_r(&tt, &local) || !gmtime_r(&tt, &utc)) return 0;
    return tzOffsetFromParts(local.tm_year, local.tm_yday, local.tm_hour, local.tm_min,
                             utc.tm_year, utc.tm_yday, utc.tm_hour, utc.tm_min);
}

int TzCache::operator()(int64_t t) {
    if (t >= from_ && t < until_) return offset_;
    constexpr int64_t kAhead = 86400;  // no zone changes its offset twice within a day
    t = core::clampTime(t);
    offset_ = tzOffsetAt(t);
    from_ = t;
    int64_t lo = t, hi = t + kAhead;  // offset(lo) == offset_; the change, if any, lies in (lo, hi]
    if (tzOffsetAt(hi) == offset_) {
        until_ = hi;
        return offset_;
    }
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        (tzOffsetAt(mid) == offset_ ? lo : hi) = mid;
    }
    until_ = hi;
    return offset_;
}

std::string fmt(const char* format, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n < 0) return std::string();
    return std::string(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

}  // namespace app
