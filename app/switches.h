// The KATUFTLET_ test switches the shell reads: clock, screens, window and
// capture. A switch is set when its variable exists and is not empty.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/app.h"

namespace app::sw {

bool isSet(const char* name);
std::string value(const char* name);

// The leading number of a text, 0 when there is none.
double leadingDouble(const std::string& s);
int64_t leadingInt64(const std::string& s);

struct Clock {
    double timeScale = 1;
    int64_t clockOffset = 0;
};
// Clock switches from their raw values (nullopt = unset).
Clock parseClock(const std::optional<std::string>& timescale, const std::optional<std::string>& clock);
void applyClock(App& app);

// "%dx%d"; width 0 when not given (the switch is then not active).
struct Size {
    int w = 0, h = 0;
};
Size parseSize(const std::string& v);
bool parseInsets(const std::string& v, int& l, int& r);
bool parseMove(const std::string& v, int& x, int& y, int& w, int& h);

// Puts the screens that KATUFTLET_SCREEN names on the stack, directly.
void pushScreens(App& app, const std::string& value);

}  // namespace app::sw
