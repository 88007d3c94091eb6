// Every drawing test starts as a fresh run draws: no fonts loaded, English
// text, the fit checker off with no findings kept, the sky without test
// switches and the hills choosing their own world life.
#include "gfx/fitcheck.h"
#include "gfx/grounds.h"
#include "gfx/sky.h"
#include "gfx/textpango.h"
#include "support/each_test.h"

namespace {
[[maybe_unused]] const bool kFresh = testsupport::beforeEachTest([] {
    gfx::closeFonts();
    gfx::setTextLanguage("en");
    gfx::fitDisable();
    gfx::setMeteorEveryNight(false);
    gfx::setWorldLife(gfx::WorldLife::None);
});
}  // namespace
