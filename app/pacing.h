// Frame pacing as a pure decision: how often the loop may draw, and how long
// it waits before the next present, from the clock and the window's state.
#pragma once

namespace app {

constexpr double kBusyPeriod = 1.0 / 60;  // never more frames than this
constexpr double kIdlePeriod = 1.0 / 30;  // unfocused, or nobody touched it lately
constexpr double kHiddenPeriod = 0.5;     // hidden: life and autosave only
constexpr double kIdleAfter = 10.0;       // seconds without input before idling
// How much sooner than a period after the last picture showed a present may
// start: a present that waits for the display returns at a vertical blank,
// and a wait counted from there that wakes a little late must still catch
// the next one.
constexpr double kPresentSlack = 0.0005;

struct PaceInput {
    double now = 0;       // clock now, seconds
    double last = -1e9;   // clock at the previous present (or hidden frame)
    bool focused = true;
    bool hidden = false;  // minimized or not shown
    double idle = 0;      // seconds since the last input
    double shown = -1e9;  // clock after the previous present returned
    double quickest = 0;  // the shortest of the recent presents, seconds
};

// When the last present started and when it returned (the picture showed),
// and how long the last few took.
struct Presented {
    double last = -1e9;
    double shown = -1e9;
    double took[4] = {};
    int next = 0;
    double quickest() const;
    void note(double start, double end);
};

struct PaceStep {
    bool draw = true;  // draw, upload and present this frame
    double wait = 0;   // seconds to wait before presenting (or, hidden, before the next frame)
};

// The fit-check mode's clock: it moves one busy period per frame whatever
// the wall clock does, so frames run back to back and every screen still
// sees the steps and the frame count of a steady 60 per second.
struct StepClock {
    long frames = 0;
    // Whole seconds come out exact: the frame at one second is frame 60.
    double now() const { return static_cast<double>(frames) / 60; }
    void advance() { ++frames; }
};

// The shortest time between two frames in this state.
double framePeriod(bool focused, bool hidden, double idle);

// Whatever the renderer claims about vsync, a frame that came early waits
// for the clock: some drivers report vsync and return at once.
PaceStep pace(const PaceInput& in);

// The end of a frame: the paced wait, the present, and the clock read again
// after the present returns. A present that blocked longer than the recent
// ones (vsync, a slow software copy under load) then no longer counts
// towards the next wait, so the next picture does not show early. `in.now`,
// `in.last`, `in.shown` and `in.quickest` are filled in here.
template <class Clock, class Wait, class Present>
void waitAndPresent(PaceInput in, Presented& prev, Clock clock, Wait wait, Present present) {
    in.now = clock();
    in.last = prev.last;
    in.shown = prev.shown;
    in.quickest = prev.quickest();
    const PaceStep step = pace(in);
    wait(step);
    const double start = clock();
    if (step.draw) present();
    prev.note(start, clock());
}

}  // namespace app
