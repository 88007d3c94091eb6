// Shared pieces of the pet-record screens.
#include "app/records.h"

#include <algorithm>

#include "app/app.h"
#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "i18n/i18n.h"

namespace app {

void drawJuiceBottle(gfx::Canvas& c, int kind, int x, int y) {
    static constexpr uint32_t kJuice[7] = {0xf0a040, 0x60a8e8, 0xf0d040, 0xf080b0, 0x70c860, 0x70d8d0, 0xe05050};
    // Clamping the kind keeps the table index within 0..6. The top byte is set to ff, as in the
    // other colour constants here.
    const uint32_t colour = 0xff000000u | kJuice[std::clamp(kind, 0, 6)];
    c.fill(x - 3, y - 13, 6, 2, 0xff9a5d3a);
    c.fill(x - 2, y - 11, 4, 3, 0xff2b1d33);
    c.fill(x - 1, y - 11, 2, 3, 0xfffff7e8);
    c.ellipse(x, y - 4, 5, 5, 0xff2b1d33);
    c.ellipse(x, y - 4, 4, 4, 0xfffff7e8);
    c.fill(x - 4, y - 5, 9, 5, colour);
    c.ellipse(x, y - 3, 3, 2, colour);
    c.pset(x - 2, y - 6, 0xfffff7e8);
    gfx::fitIcon(c, x - 5, y - 13, 11, 15, "juice bottle");
}

std::string timeLeftText(int64_t secondsLeft) {
    // Negative input counts as zero. The hours are rounded up before being split: 90000 seconds
    // make 25 hours, shown as 1 day and 1 hour.
    const int64_t h = (std::max<int64_t>(0, secondsLeft) + 3599) / 3600;
    return fmt(i18n::T("age.fmt"), static_cast<int>(h / 24), static_cast<int>(h % 24));
}

gfx::TuftletPose petPose(const core::Pet& pet, int stage, int mood, double clock) {
    gfx::TuftletPose p;
    p.stage = stage;
    p.form = pet.form;
    p.mood = mood;
    p.clock = clock;
    gfx::setLook(p, pet.look);
    p.clothes = pet.wear;
    p.walkPhase = -1;
    p.trumpet = -1;
    return p;
}

}  // namespace app
