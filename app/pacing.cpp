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
    const double due = in.last + framePeriod(in.focused, in.hidden, in.idle);
    // A clock that stepped back leaves `last` in the future: never wait
    // longer than one period for it.
    s.wait = std::clamp(due - in.now, 0.0, framePeriod(in.focused, in.hidden, in.idle));
    return s;
}

}  // namespace app
