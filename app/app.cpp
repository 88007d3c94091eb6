// The application object: the screen stack with its queued changes, toasts
// and the game clock.
#include "app/app.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace app {

bool Input::hit(Key k) const { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

App::App() : App(static_cast<int64_t>(std::time(nullptr))) {}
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

int64_t App::clockAt(int64_t wallNow) const {
    double scaled = static_cast<double>(wallNow - start) * timeScale;
    // Keep far-off values finite and inside 64 bits.
    if (!(scaled < 9.0e18)) scaled = 9.0e18;
    if (!(scaled > -9.0e18)) scaled = -9.0e18;
    return start + static_cast<int64_t>(scaled) + clockOffset;
}

int64_t App::now() const { return clockAt(static_cast<int64_t>(std::time(nullptr))); }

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
