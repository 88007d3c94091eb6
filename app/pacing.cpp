// Frame pacing decisions; the frame loop measures, this decides.
#include "app/pacing.h"

#include <algorithm>

namespace app {

double framePeriod(bool focused, bool hidden, double idle) {
    if (hidden) return kHiddenPeriod;
    if (!focused || idle >= kIdleAfter) return kIdlePeriod;
    return kBusyPeriod;
}

PaceStep pace(const PaceInput& in) {
    PaceStep s;
    s.draw = !in.hidden;
    const double period = framePeriod(in.focused, in.hidden, in.idle);
    // A period between the starts of two presents caps the rate. The next
    // picture shows when its present returns, at the earliest as quickly as
    // the recent ones did: counted from the last return, a present that
    // blocked longer cannot bring the next picture too soon.
    const double due = std::max(in.last + period, in.shown + period - kPresentSlack - in.quickest);
    // A clock that stepped back leaves `last` in the future: never wait
    // longer than one period for it.
    s.wait = std::clamp(due - in.now, 0.0, period);
    return s;
}

double Presented::quickest() const { return std::min(std::min(took[0], took[1]), std::min(took[2], took[3])); }

void Presented::note(double start, double end) {
    last = start;
    shown = end;
    took[next] = std::max(0.0, end - start);
    next = (next + 1) % 4;
}

}  // namespace app
