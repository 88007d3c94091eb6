// Frame pacing as a pure decision: how often the loop may draw, and how long
// it waits before the next present, from the clock and the window's state.
#pragma once

namespace app {

constexpr double kBusyPeriod = 1.0 / 60;  // never more frames than this
constexpr double kIdlePeriod = 1.0 / 30;  // unfocused, or nobody touched it lately
constexpr double kHiddenPeriod = 0.5;     // hidden: life and autosave only
constexpr double kIdleAfter = 10.0;       // seconds without input before idling

struct PaceInput {
    double now = 0;       // clock now, seconds
    double last = -1e9;   // clock at the previous present (or hidden frame)
    bool focused = true;
    bool hidden = false;  // minimized or not shown
    double idle = 0;      // seconds since the last input
};

struct PaceStep {
    bool draw = true;  // draw, upload and present this frame
    double wait = 0;   // seconds to wait before presenting (or, hidden, before the next frame)
};

// The shortest time between two frames in this state.
double framePeriod(bool focused, bool hidden, double idle);

// Whatever the renderer claims about vsync, a frame that came early waits
// for the clock: some drivers report vsync and return at once.
PaceStep pace(const PaceInput& in);

}  // namespace app
