// The run-wide state an app test starts from, made afresh for every test: a
// save folder of its own with an empty game, English texts in the pixel font
// (no fonts loaded), UTC, no test switches, the view at the design area, the fit checker off and no sound or
// save catcher left behind by another test, and the seeds pinned to the
// start of one row. So each test stands alone, in any order, whole or
// shuffled, and draws the same on every run.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "app/room/room.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/ui.h"
#include "core/game.h"
#include "gfx/fitcheck.h"
#include "gfx/grounds.h"
#include "gfx/sky.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/seeds.h"
#include "store/store.h"
#include "support/tempdir.h"

namespace testsupport {

// The test switches of the run, as the shell would hand them on.
inline void useSwitches(std::map<std::string, std::string> values = {}) {
    app::sw::setCurrent(app::sw::Switches{std::move(values)});
}

inline void useTimeZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
}

// Texts in the language; fonts stay as they are (freshRun closes them).
inline void useLanguage(const std::string& code) {
    i18n::setLanguage(code);
    gfx::setTextLanguage(i18n::effectiveLanguage());
}

// No test hears or counts what the previous one played or saved.
inline void releaseCatchers() {
    app::setSfxSink(nullptr);
    app::ui::setSoundSink(nullptr);
    app::RoomServices::echo = {};
}

// Where every test's row of seeds starts: its ponds, mazes and new worlds
// are the same on every run. A test about chance itself pins others.
constexpr uint64_t kTestSeeds = 0x7e575eedULL;

inline void pinTestSeeds() { platform::pinSeeds(kTestSeeds); }

// Everything run-wide back to a fresh start; answers the new save folder,
// which the store now reads and writes (its game is empty, not a starter kit).
inline std::string freshRun(const std::string& tag = "run") {
    const std::string dir = makeTempDir(tag);
    store::initIn(dir);
    store::game() = core::Game{};
    pinTestSeeds();
    i18n::reset();
    gfx::closeFonts();
    useLanguage("en");
    useTimeZone("UTC");
    useSwitches();
    app::ui::resetView();
    gfx::fitDisable();
    gfx::setMeteorEveryNight(false);
    gfx::setWorldLife(gfx::WorldLife::None);
    releaseCatchers();
    return dir;
}

// The fixture of the app tests: each test gets freshRun() and leaves nothing
// behind for the next.
struct FreshRunTest : ::testing::Test {
    std::string dir;
    void SetUp() override { dir = freshRun(); }
    void TearDown() override { freshRun("after"); }
};

}  // namespace testsupport
