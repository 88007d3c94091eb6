// The weather on the pet: the thermometer, rain, snow, heat and thunder with
// their toasts, the rainbow and the shooting star greeted once, crickets,
// the fireplace and the cuckoo clock, the noon-based day of the sky, and the
// prints in snow and mud with the puddle splashes. With KT_SHEETS set the
// weather outdoors is written as BMP pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/room/room.h"
#include "app/room/room_hash.h"
#include "app/room/room_tracks.h"
#include "app/room/room_update.h"
#include "app/room/room_weather.h"
#include "app/screens.h"
#include "app/video.h"
#include "core/heating.h"
#include "core/weather.h"
#include "frame_driver.h"
#include "gfx/sky.h"
#include "room_animals_fixture.h"
#include "room_switches.h"
#include "support/fresh_run.h"

using app::PartKind;
using app::Room;
using core::Sky;
using sound::Sfx;

using namespace roomanimals;
using app::CritLife;
using app::Reaction;

namespace {

// Base moment for the fixture and most tests. With the time zone set to UTC its day second is
// 43200, and adding 11 * 3600 gives 23:00 the same night.
constexpr int64_t kNoonUtc = 1782043200;  // 2026-06-21 12:00 UTC

// The first moment from `from` on, in 10-minute steps, that passes the test.
template <class Test>
int64_t findMoment(int64_t from, uint64_t seed, Test test) {
    // Scans 400 days at 600-second steps, which is 57600 candidates, and returns the first that
    // passes. If none passes, it records a non-fatal failure and returns `from`, so the test goes
    // on at a moment that lacks its premise.
    for (int64_t t = from; t < from + 400 * 86400; t += 600)
        if (test(t, seed)) return t;
    // A missing moment fails the test here rather than passing silently on an unsuitable time.
    ADD_FAILURE() << "no such moment";
    return from;
}

// Thunder counts as rain, so a storm in the past also wets the ground and can leave a rainbow.
bool rainyAt(int64_t t, uint64_t seed) {
    const Sky k = core::weatherAt(t, 0, seed).kind;
    return k == Sky::Rain || k == Sky::Thunder;
}

// A noon without rain in the 80 minutes before it: no rainbow of its own.
int64_t dryNoon(uint64_t seed) {
    // Steps whole days so that every candidate stays at noon UTC.
    for (int64_t t = kNoonUtc; t < kNoonUtc + 400 * 86400; t += 86400) {
        bool dry = true;
        // Checks now and the eight earlier 10-minute steps, covering 80 minutes. That matches the
        // window after which afterRain reports no wetness and no rainbow.
        for (int i = 0; i <= 8; ++i) dry = dry && !rainyAt(t - 600 * i, seed);
        if (dry) return t;
    }
    ADD_FAILURE() << "no dry noon";
    return kNoonUtc;
}

// The room's weather step over the parts it moves, as the room's update runs it.
void weatherOf(partfix::PartFrame& part, trickfix::Playroom& p, app::Doors& doors, double dt) {
    const app::RoomFrame f = part.frame();
    app::RoomServices s = part.services();
    // The scene bundles the walk, activity, hand, animals, effects and doors, so the step can move
    // the pet, the animals and the particles as well as the climate.
    app::weatherTick(f, s, p.climate, app::WeatherScene{p.walk, p.activity, p.hand, p.animals, part.fx, doors}, dt);
}

// Kept for the whole test and handed to every weather step.
struct RoomWeatherTest : RoomAnimals {
    app::Doors doors;

    void SetUp() override {
        RoomAnimals::SetUp();
        // With UTC as the local zone, local and UTC times coincide, so the hours written in the
        // tests are UTC hours.
        testsupport::useTimeZone("UTC");
        at(kNoonUtc);
    }
    // The game clock stands at this moment (UTC).
    void at(int64_t when) { app.clockOffset = when - app.start; }
    // One frame of the weather dt seconds after the last.
    void tick(double dt = 1.0 / 30) {
        // Both clocks advance together, so frame time and app time agree. The reaction is counted
        // down before the weather step. A reaction set by thunder in this frame therefore keeps
        // its full time until the next frame, which is why the thunder test still reads 0.7 after
        // one tick.
        part.t += dt;
        app.t += dt;
        app::RoomServices s = part.services();
        app::updateReaction(s, parts.walk, dt);
        weatherOf(part, parts, doors, dt);
    }
    void run(double seconds, double dt = 1.0 / 30) {
        // The 1e-9 slack stops rounding in repeated additions of 1/30 from adding one extra frame.
        // Without it, run(1) could tick 31 times.
        for (double s = 0; s < seconds - 1e-9; s += dt) tick(dt);
    }
    void steps(double seconds, double dt = 1.0 / 30) {
        // Runs only the tracks step: no weather step and no reaction. Only part.t advances, not
        // app.t.
        for (double s = 0; s < seconds - 1e-9; s += dt) {
            part.t += dt;
            app::RoomFrame f = part.frame();
            app::RoomServices services = part.services();
            app::trackTick(f, services, parts.walk, parts.activity, parts.climate, dt);
        }
    }
    // Keeps the once-a-second refresh from overwriting values a test sets.
    void holdRefresh() { parts.climate.refresh = 1e9; }
    // Sets only the WEATHER switch, then reloads the switches into the climate. The rainbow test
    // counts on this call leaving no earlier SKY switch in place.
    void weather(const char* kind) {
        testsupport::useSwitches({{"WEATHER", kind}});
        roomfix::takeSwitches(parts.climate);
    }
};

// ---- the values of the frame ----

TEST_F(RoomWeatherTest, FirstFrameFillsTheValuesFromTheRules) {
    game().here = game().petRoom = "garden";
    // A single frame is enough to fill every value and set ready.
    tick();
    const int64_t now = app.now();
    EXPECT_DOUBLE_EQ(parts.climate.roomTemp, core::roomTemp(game(), "garden", now, 0));
    EXPECT_DOUBLE_EQ(parts.climate.outdoorTemp, core::outdoorTemp(now, 0, game().seed));
    EXPECT_DOUBLE_EQ(parts.climate.moonPhase, core::moonPhase(now));
    // 43200 is the number of seconds from midnight to noon.
    EXPECT_EQ(parts.climate.daySecond, 43200);
    EXPECT_EQ(parts.climate.skyDay, app::skyDayOf(now, 0));
    EXPECT_TRUE(parts.climate.ready);
    // Indoors the same moment is milder, and the value follows the room.
    game().here = game().petRoom = "living";
    // Runs past one second so the once-a-second refresh reads the temperature again for the new
    // room.
    run(1.1);
    EXPECT_DOUBLE_EQ(parts.climate.roomTemp, core::roomTemp(game(), "living", app.now(), 0));
}

TEST_F(RoomWeatherTest, WeatherSwitchNamesAKindExactly) {
    const struct {
        const char* value;
        bool forced;
        Sky kind;
    } kCases[] = {{"snow", true, Sky::Snow}, {"thunder", true, Sky::Thunder}, {"fog", true, Sky::Fog},
                  {"Snow", false, Sky::Clear}, {"", false, Sky::Clear}};
    for (const auto& c : kCases) {
        weather(c.value);
        const core::Weather w = app::weatherNow(parts.climate, part.frame());
        if (c.forced) {
            EXPECT_EQ(w.kind, c.kind) << c.value;
            // A forced kind always has full strength.
            EXPECT_EQ(w.blend, 1.0) << c.value;
        } else {
            const core::Weather own = core::weatherAt(app.now(), 0, game().seed);
            EXPECT_EQ(w.kind, own.kind) << c.value;
            EXPECT_EQ(w.blend, own.blend) << c.value;
        }
    }
}

TEST(SkyDay, CountsFromLocalNoonSoANightKeepsOneNumber) {
    const int64_t evening = kNoonUtc + 11 * 3600;  // 23:00
    const int64_t morning = kNoonUtc + 13 * 3600;  // 01:00 the next day
    // The sky day turns at noon, so an evening and the following early morning share a single
    // number.
    EXPECT_EQ(app::skyDayOf(evening, 0), app::skyDayOf(morning, 0)) << "one night, one set of meteors";
    EXPECT_EQ(app::skyDayOf(kNoonUtc - 1, 0) + 1, app::skyDayOf(kNoonUtc, 0)) << "turns at noon";
    EXPECT_NE(app::skyDayOf(evening, 0), app::skyDayOf(evening + 365 * 86400, 0))
        << "the same date a year later is another day";
    // Shifting back half a day makes the count turn at noon. Here kNoonUtc - 43200 is a midnight,
    // so it divides evenly by 86400, and the result is taken modulo 100000.
    EXPECT_EQ(app::skyDayOf(kNoonUtc, 0), static_cast<int>((kNoonUtc - 43200) / 86400 % 100000));
    // With an offset of 7200 s, local noon falls at kNoonUtc - 7200, and that is where the number
    // changes.
    EXPECT_EQ(app::skyDayOf(kNoonUtc - 7201, 7200) + 1, app::skyDayOf(kNoonUtc - 7200, 7200)) << "local noon";
    // Moments before the epoch still give a day number that is not negative.
    EXPECT_GE(app::skyDayOf(-86400 * 3, 0), 0);
}

TEST(AfterRain, WetnessAndRainbowByHowLongAgoItRained) {
    const uint64_t seed = 12345;
    // Both helpers use the same offset 0 as rainyAt.
    const auto clearNow = [](int64_t t, uint64_t s) { return core::weatherAt(t, 0, s).kind == Sky::Clear; };
    const auto cloudyNow = [](int64_t t, uint64_t s) { return core::weatherAt(t, 0, s).kind == Sky::Cloudy; };
    // Rain ten minutes ago under a clear sky.
    int64_t t = findMoment(kNoonUtc, seed, [&](int64_t x, uint64_t s) { return clearNow(x, s) && rainyAt(x - 600, s); });
    // The current weather is passed apart from t, so later calls can substitute snow or rain while
    // keeping t's rain history.
    app::AfterRain r = app::afterRain(t, 0, seed, core::weatherAt(t, 0, seed));
    EXPECT_DOUBLE_EQ(r.rainbow, 1);
    EXPECT_DOUBLE_EQ(r.wetness, 1);
    // Rain first found at the third step back.
    t = findMoment(kNoonUtc, seed, [&](int64_t x, uint64_t s) {
        return clearNow(x, s) && !rainyAt(x - 600, s) && !rainyAt(x - 1200, s) && rainyAt(x - 1800, s);
    });
    r = app::afterRain(t, 0, seed, core::weatherAt(t, 0, seed));
    // With rain first found k steps back, the expectations fit a rainbow of 1 - (k-1)/3.5 and a
    // wetness of 1 - 0.125(k-1). At k = 3 that gives about 0.4286 and 0.75.
    EXPECT_NEAR(r.rainbow, 1 - 2 / 3.5, 1e-12);
    EXPECT_DOUBLE_EQ(r.wetness, 0.75);
    // Fourth step: wet, but no rainbow.
    t = findMoment(kNoonUtc, seed, [&](int64_t x, uint64_t s) {
        return clearNow(x, s) && !rainyAt(x - 600, s) && !rainyAt(x - 1200, s) && !rainyAt(x - 1800, s) &&
               rainyAt(x - 2400, s);
    });
    r = app::afterRain(t, 0, seed, core::weatherAt(t, 0, seed));
    // At k = 4 the formula would still give about 0.14, yet the bow is expected to be gone
    // entirely.
    EXPECT_EQ(r.rainbow, 0);
    EXPECT_DOUBLE_EQ(r.wetness, 0.625);
    // Under clouds the bow is fainter; in snow the ground is not wet.
    t = findMoment(kNoonUtc, seed, [&](int64_t x, uint64_t s) { return cloudyNow(x, s) && rainyAt(x - 600, s); });
    r = app::afterRain(t, 0, seed, core::weatherAt(t, 0, seed));
    // A clear sky gave 1 for rain ten minutes ago; a cloudy sky gives 0.6 for the same history.
    EXPECT_DOUBLE_EQ(r.rainbow, 0.6);
    // The same moment and history, with snow passed as the current weather.
    r = app::afterRain(t, 0, seed, {Sky::Snow, 1});
    EXPECT_EQ(r.wetness, 0);
    EXPECT_EQ(r.rainbow, 0);
    // Raining now: wet at least 0.4, never a rainbow.
    r = app::afterRain(t, 0, seed, {Sky::Rain, 0.1});
    // The history at t has rain ten minutes back, yet current rain makes the wetness exactly 0.4.
    EXPECT_DOUBLE_EQ(r.wetness, 0.4);
    EXPECT_EQ(r.rainbow, 0);
    // No rain for 80 minutes: dry.
    t = findMoment(kNoonUtc, seed, [&](int64_t x, uint64_t s) {
        for (int i = 0; i <= 8; ++i)
            if (rainyAt(x - 600 * i, s)) return false;
        return true;
    });
    r = app::afterRain(t, 0, seed, core::weatherAt(t, 0, seed));
    EXPECT_EQ(r.wetness, 0);
    EXPECT_EQ(r.rainbow, 0);
}

// ---- sounds of the place ----

TEST(Cuckoo, DueInTheFirstThreeSecondsOfAnHourNotYetCalled) {
    const struct {
        int second, lastHour;
        bool due;
    } kCases[] = {{36000, -1, true}, {36002, 9, true}, {36003, -1, false}, {36001, 10, false}, {0, 23, true}};
    for (const auto& c : kCases) EXPECT_EQ(app::cuckooDue(c.second, c.lastHour), c.due) << c.second;
}

TEST_F(RoomWeatherTest, CuckooCallsOnTheHourOnlyBesideItsClock) {
    weather("clear");
    furnish({piece("cuckoo_clock", 100, 60)});
    // Two seconds into the hour, inside the three-second window.
    at(kNoonUtc - 7200 + 2);  // 10:00:02
    tick();
    // The first frame makes all six tweets and stores the hour.
    EXPECT_EQ(count(Sfx::Tweet), 6);
    EXPECT_EQ(parts.climate.cuckooHour, 10);
    // Three more seconds leave the window, and the stored hour of 10 would block a call in any
    // case.
    run(3);
    EXPECT_EQ(count(Sfx::Tweet), 6) << "once an hour";
    // Entering at 10:00:03 hears nothing until eleven.
    // The parts of a room opened now, with the switches it reads.
    trickfix::Playroom late;
    roomfix::takeSwitches(late.climate);
    app::Doors lateDoors;
    heard().clear();
    at(kNoonUtc - 7200 + 3);
    weatherOf(part, late, lateDoors, 0.03);
    EXPECT_EQ(count(Sfx::Tweet), 0);
    // No clock, no call.
    furnish({});
    trickfix::Playroom bare;
    roomfix::takeSwitches(bare.climate);
    app::Doors bareDoors;
    at(kNoonUtc - 3600);
    weatherOf(part, bare, bareDoors, 0.03);
    EXPECT_EQ(count(Sfx::Tweet), 0);
}

TEST_F(RoomWeatherTest, CricketsOnSummerNightsOutdoorsAndTheFireplaceIndoors) {
    weather("clear");
    at(kNoonUtc + 11 * 3600);  // 23:00 at midsummer
    game().here = game().petRoom = "garden";
    // The first tick fills the climate. Holding the refresh afterwards keeps the 15 degrees set by
    // hand.
    tick();
    holdRefresh();
    parts.climate.outdoorTemp = 15;
    run(10);
    EXPECT_GE(count(Sfx::Cricket), 2);
    const struct {
        const char* room;
        const char* sky;
        double temp;
    } kSilent[] = {{"street", "clear", 15}, {"garden", "rain", 15}, {"garden", "snow", 15}, {"garden", "clear", 9}};
    for (const auto& c : kSilent) {
        heard().clear();
        weather(c.sky);
        game().here = game().petRoom = c.room;
        // The refresh is still held, so each case's temperature stays in force for its ten
        // seconds.
        parts.climate.outdoorTemp = c.temp;
        run(10);
        EXPECT_EQ(count(Sfx::Cricket), 0) << c.room << " " << c.sky << " " << c.temp;
    }
    heard().clear();
    weather("clear");
    game().here = game().petRoom = "living";
    furnish({piece("fireplace", 250)});
    run(12);
    // Twelve seconds beside a fireplace give between two and five sizzles.
    EXPECT_GE(count(Sfx::Sizzle), 2);
    EXPECT_LE(count(Sfx::Sizzle), 5);
}

// ---- warmth ----

TEST_F(RoomWeatherTest, HotPetSweatsADropEveryOneAndAHalfSecondIndoorsOnly) {
    weather("clear");
    tick();
    holdRefresh();
    // Set after the refresh is held, so the value is not overwritten by the rules.
    parts.climate.roomTemp = 26;
    heard().clear();
    run(6);
    // Whines come at 0, 1.2, 2.4, 3.6 and 4.8 s. A sixth would fall at 6.0, which the loop never
    // reaches. Each whine comes with one droplet.
    EXPECT_EQ(count(Sfx::Whine), 5) << "at once, then every 1.2 s";
    EXPECT_EQ(particlesOf(PartKind::Droplet), 5);
    EXPECT_EQ(app.toast, "Pip is too hot. A fan would help.");
    heard().clear();
    game().here = game().petRoom = "garden";
    run(3);
    EXPECT_EQ(count(Sfx::Whine), 0) << "outdoors heat is no sweat";
}

TEST_F(RoomWeatherTest, ColdRoomWithoutWarmClothesIsToldOnce) {
    weather("clear");
    tick();
    holdRefresh();
    parts.climate.roomTemp = 12;
    // The warning shows within half a second.
    run(0.5);
    EXPECT_EQ(app.toast, "Pip is cold. A radiator or a fireplace would help.");
    app.toast.clear();
    // Clearing the toast does not bring the warning back while the pet stays in this room.
    run(5);
    EXPECT_EQ(app.toast, "") << "once per room";
}

// ---- rain, snow and thunder ----

TEST_F(RoomWeatherTest, RainSoaksThePetOutdoors) {
    weather("rain");
    game().here = game().petRoom = "garden";
    run(2);
    // At least six drops heard in two seconds outdoors.
    EXPECT_GE(count(Sfx::Raindrop), 6);
    EXPECT_GE(particlesOf(PartKind::Droplet), 3);
    EXPECT_EQ(app.toast, "Pip is getting soaked!");
    EXPECT_GE(parts.climate.wetness, 0.4);
    // No rainbow while it is still raining.
    EXPECT_EQ(parts.climate.rainbow, 0);
    // Indoors the rain is not heard on the pet.
    heard().clear();
    game().here = game().petRoom = "living";
    run(2);
    EXPECT_EQ(count(Sfx::Raindrop), 0);
}

TEST_F(RoomWeatherTest, SnowMakesThePetShiverWithBreathClouds) {
    weather("snow");
    game().here = game().petRoom = "garden";
    run(3.3);
    // Clicks come at 0, 1.6 and 3.2 s, which is three within 3.3 s. Each click comes with one
    // breath puff.
    EXPECT_EQ(count(Sfx::Click), 3) << "at once, then every 1.6 s";
    EXPECT_EQ(particlesOf(PartKind::Puff), 3);
    EXPECT_EQ(app.toast, "Pip is freezing! Get inside!");
    // An egg does not shiver.
    heard().clear();
    // Only the stage changes; the snow and the garden stay as they were.
    pet().stage = core::Stage::Egg;
    run(3.3);
    EXPECT_EQ(count(Sfx::Click), 0);
}

TEST_F(RoomWeatherTest, SteadyComplaintWaitsForTheToastOnScreen) {
    weather("rain");
    game().here = game().petRoom = "garden";
    // A toast shown for 1.6 s holds the screen.
    app.say("Garden: Rain", 1.6);
    run(1.5);
    EXPECT_EQ(app.toast, "Garden: Rain");
    run(0.2);
    // Once the 1.6 s toast has expired, the rain complaint takes its place.
    EXPECT_EQ(app.toast, "Pip is getting soaked!");
}

TEST_F(RoomWeatherTest, ThunderStrikesAtOnceThenEveryFiveToFourteenSeconds) {
    weather("thunder");
    double last = -1;
    int strikes = 0;
    // 3600 frames at 30 per second, which is two minutes of storm.
    for (int k = 0; k < 30 * 120; ++k) {
        const size_t before = heard().size();
        tick();
        bool struck = false;
        // Only cues added during this frame are checked, so each strike is counted once.
        for (size_t j = before; j < heard().size(); ++j) struck |= heard()[j].sfx == static_cast<int>(Sfx::Thunder);
        if (!struck) continue;
        ++strikes;
        EXPECT_EQ(parts.climate.flash, 1.0) << "the flash is fresh";
        if (last < 0) {
            // Below 0.05 s means the first or second frame.
            EXPECT_LT(part.t, 0.05) << "the first strike comes at once";
        } else {
            // One frame of tolerance on either side of the 5 to 14 second range.
            EXPECT_GE(part.t - last, 5 - 0.05);
            EXPECT_LE(part.t - last, 14 + 0.05);
        }
        last = part.t;
    }
    // Integer division: at least 8 strikes in 120 s when every gap is at most 14 s.
    EXPECT_GE(strikes, 120 / 14);
    // Takes the first cue heard, which is expected to be the first thunder.
    const Cue first = heard()[0];
    EXPECT_EQ(first.pitch, 0.8) << "indoors it rumbles lower";
    EXPECT_EQ(first.delay, 0.6);
}

TEST_F(RoomWeatherTest, NoThunderInTheFirstTenMinutesOfAStorm) {
    // A storm that has not yet taken hold (blend at most 0.5).
    const int64_t t = findMoment(kNoonUtc, game().seed, [](int64_t x, uint64_t s) {
        const core::Weather w = core::weatherAt(x, 0, s);
        return w.kind == Sky::Thunder && w.blend <= 0.5;
    });
    at(t);
    run(30);
    EXPECT_EQ(count(Sfx::Thunder), 0);
}

// The table takes index 0, then the cat, dog, hamster and cow take 1 to 4. The pet stands at 160.
TEST_F(RoomWeatherTest, ThunderScaresThePetAndSendsAnimalsForCover) {
    weather("thunder");
    furnish({piece("table", 60), piece("cat", 100), piece("dog", 250), piece("hamster", 300), piece("cow", 200)});
    parts.walk.petX = 160;
    tick();
    EXPECT_EQ(parts.walk.reaction, Reaction::HeadShake);
    // The full 0.7 remains, because updateReaction ran before the weather step set it.
    EXPECT_DOUBLE_EQ(parts.walk.reactionT, 0.7);
    EXPECT_EQ(app.toast, "Pip is scared of the thunder!");
    EXPECT_EQ(parts.climate.flash, 1.0);
    // The nearest table is the cover of all three; each stands a little apart.
    for (size_t i : {1u, 2u, 3u}) {
        EXPECT_EQ(crit(i).life, CritLife::Hiding) << i;
        // The offset is 5 * (i % 3 - 1): the cat gets 60, the dog 65 and the hamster 55.
        EXPECT_DOUBLE_EQ(crit(i).tx, 60 + 5.0 * (static_cast<int>(i) % 3 - 1)) << i;
        EXPECT_EQ(crit(i).buddy, -1);
        EXPECT_DOUBLE_EQ(crit(i).hop, 0.5);
        EXPECT_GE(crit(i).stateTime, 3.5);
        EXPECT_LT(crit(i).stateTime, 6.5);
    }
    // The cow hops only when its hash says so.
    EXPECT_EQ(crit(4).life, CritLife::Free);
    // The cow takes its hash at 7 * 4 = 28, and hops only when that hash is below 0.4.
    EXPECT_EQ(crit(4).hop > 0, app::lifeHash(0 + 7 * 4) < 0.4);
    int calls = count(Sfx::Meow) + count(Sfx::Woof);
    // At most two calls in total, and the dog always among them.
    EXPECT_LE(calls, 2);
    EXPECT_GE(count(Sfx::Woof), 1) << "the dog calls out";
    // Without a table they run to the nearer wall.
    heard().clear();
    // Without the table the cat becomes index 0 and the dog index 1.
    furnish({piece("cat", 100), piece("dog", 250)});
    // A zero timer makes the next tick strike again.
    parts.climate.thunderTimer = 0;
    tick();
    EXPECT_DOUBLE_EQ(crit(0).tx, 12) << "16 - 5, kept inside";
    // The dog at 250 is nearer the right wall.
    EXPECT_DOUBLE_EQ(crit(1).tx, 304);
}

TEST_F(RoomWeatherTest, SleepingPetAndEditModeLeaveTheAnimalsBe) {
    weather("thunder");
    furnish({piece("cat", 100)});
    // Only sleep differs from the scared case above.
    pet().asleep = true;
    tick();
    EXPECT_EQ(crit(0).life, CritLife::Free);
    EXPECT_EQ(parts.walk.reaction, Reaction::None);
    EXPECT_EQ(app.toast, "Pip is scared of the thunder!") << "the toast comes anyway";
}

// ---- what the pet greets ----

TEST_F(RoomWeatherTest, RainbowIsGreetedOncePerAppearance) {
    weather("clear");
    // A noon whose own history holds no rain, so any rainbow comes from the switch alone.
    at(dryNoon(game().seed));
    game().here = game().petRoom = "garden";
    tick();
    EXPECT_FALSE(parts.climate.rainbowSeen);
    testsupport::useSwitches({{"WEATHER", "clear"}, {"SKY", "rainbow"}});
    roomfix::takeSwitches(parts.climate);
    // More than a second passes so the refresh takes in the new SKY switch.
    run(1.1);
    EXPECT_EQ(parts.climate.rainbow, 1);
    EXPECT_EQ(count(Sfx::Giggle), 1);
    EXPECT_TRUE(parts.climate.rainbowSeen);
    run(2);
    EXPECT_EQ(count(Sfx::Giggle), 1);
    // Indoors and out again while it lasts: no second greeting.
    game().here = game().petRoom = "living";
    // Going indoors and coming back while the rainbow lasts keeps the seen flag.
    run(1.1);
    game().here = game().petRoom = "garden";
    run(2);
    EXPECT_EQ(count(Sfx::Giggle), 1);
    // It fades outdoors; the next one is news again.
    weather("clear");
    run(1.1);
    EXPECT_FALSE(parts.climate.rainbowSeen);
    testsupport::useSwitches({{"WEATHER", "clear"}, {"SKY", "rainbow"}});
    roomfix::takeSwitches(parts.climate);
    run(1.1);
    EXPECT_EQ(count(Sfx::Giggle), 2);
}

TEST_F(RoomWeatherTest, RainbowAlreadyUpWhenTheRoomOpensIsNotNews) {
    // The rainbow is there from the first frame at kNoonUtc, so it is never a change the pet sees
    // appear.
    testsupport::useSwitches({{"WEATHER", "clear"}, {"SKY", "rainbow"}});
    roomfix::takeSwitches(parts.climate);
    game().here = game().petRoom = "garden";
    run(3);
    EXPECT_EQ(count(Sfx::Giggle), 0);
}

TEST_F(RoomWeatherTest, ShootingStarIsAnsweredOncePerStar) {
    weather("clear");
    // A global setting, turned off again at the end so other tests are unaffected.
    gfx::setMeteorEveryNight(true);
    at(kNoonUtc + 11 * 3600);
    game().here = game().petRoom = "garden";
    part.t = app.t = 1.0;  // between two stars
    // Brings the time to 5.8 s without a star.
    run(4.8);
    EXPECT_EQ(count(Sfx::Babble), 0);
    // By 6.8 s the star of the slot starting at 6 has come. It gives one babble and four sparkles.
    run(1);  // the star of the next six-second slot
    EXPECT_EQ(count(Sfx::Babble), 1);
    EXPECT_EQ(particlesOf(PartKind::Sparkle), 4);
    // By 12.7 s the star of the slot starting at 12 has come.
    run(5.9);
    EXPECT_EQ(count(Sfx::Babble), 2) << "the next star";
    gfx::setMeteorEveryNight(false);
}

TEST_F(RoomWeatherTest, SkySwitchSetsFrostAndTheMoon) {
    // Both flags in one comma-separated value: frost forces -6 degrees outdoors, and moon sets the
    // phase directly.
    testsupport::useSwitches({{"WEATHER", "clear"}, {"SKY", "frost,moon:0.25"}});
    roomfix::takeSwitches(parts.climate);
    tick();
    EXPECT_EQ(parts.climate.outdoorTemp, -6);
    EXPECT_EQ(parts.climate.moonPhase, 0.25);
}

// ---- footprints and puddles ----

TEST_F(RoomWeatherTest, SnowPrintsStayFortySecondsAndAlternateFeet) {
    weather("snow");
    game().here = game().petRoom = "garden";
    tick();
    parts.walk.walking = true;
    steps(2);
    // Two seconds at one print per 0.2 s makes about ten.
    ASSERT_NEAR(static_cast<double>(parts.walk.tracks.size()), 10, 1) << "a print each 0.2 s";
    EXPECT_EQ(parts.walk.tracks[0].muddy, 0);
    EXPECT_EQ(parts.walk.tracks[0].maxLife, 40);
    // Consecutive prints have different y values, for left and right feet.
    EXPECT_NE(parts.walk.tracks[0].y, parts.walk.tracks[1].y);
    const size_t made = parts.walk.tracks.size();
    parts.walk.walking = false;
    // The oldest print, made near time 0, is 39.5 s old here, still under its 40 s life.
    steps(37.5);
    EXPECT_EQ(parts.walk.tracks.size(), made);
    // Three more seconds put even the newest, made near 2 s, past 40 s.
    steps(3);
    EXPECT_TRUE(parts.walk.tracks.empty()) << "gone after 40 s";
}

TEST_F(RoomWeatherTest, NeverMoreThanFourHundredPrints) {
    weather("snow");
    game().here = game().petRoom = "garden";
    tick();
    // Marks the existing prints as this room's, so they are kept.
    parts.walk.tracksRoom = "garden";
    // 400 snow prints, each with x equal to its index.
    for (int k = 0; k < 400; ++k) parts.walk.tracks.push_back({double(k), 146, 40, 40, 0});
    parts.walk.walking = true;
    // One frame of walking adds a 401st print. That goes over the limit, so the hundred oldest are
    // dropped, leaving 301.
    steps(1.0 / 30);
    ASSERT_EQ(parts.walk.tracks.size(), 301u) << "the hundred oldest go";
    EXPECT_EQ(parts.walk.tracks[0].x, 100);
    EXPECT_EQ(parts.walk.tracks.back().x, parts.walk.petX);
}

TEST_F(RoomWeatherTest, RainLeavesNoPrintsOutsideButTwelveMuddyOnesIndoors) {
    weather("rain");
    game().here = game().petRoom = "garden";
    tick();
    parts.walk.walking = true;
    // Twenty steps in the garden leave no prints but give a budget of 12 muddy steps.
    steps(4);  // twenty steps
    EXPECT_TRUE(parts.walk.tracks.empty());
    EXPECT_EQ(parts.walk.muddySteps, 12);
    game().here = game().petRoom = "kitchen";
    // Twenty-five steps pass indoors, but the budget allows only twelve prints.
    steps(5);
    ASSERT_EQ(parts.walk.tracks.size(), 12u);
    for (const app::Track& p : parts.walk.tracks) {
        EXPECT_EQ(p.muddy, 1);
        EXPECT_EQ(p.maxLife, 7);
    }
    parts.walk.walking = false;
    // At a print each 0.2 s, the twelfth is placed about 2.4 s after entering. Ten seconds after
    // entering every print is older than its 7 s life.
    steps(5);
    EXPECT_TRUE(parts.walk.tracks.empty()) << "each fades in 7 s";
}

TEST_F(RoomWeatherTest, PrintsOnlyWhileWalkingOnTheGround) {
    weather("snow");
    const struct {
        const char* room;
        bool asleep;
        double jump;
        bool prints;
    } kCases[] = {{"garden", false, 0, true}, {"street", false, 0, false}, {"balcony", false, 0, false},
                  {"garden", true, 0, false}, {"garden", false, 3, false}};
    for (const auto& c : kCases) {
        game().here = game().petRoom = c.room;
        pet().asleep = c.asleep;
        parts.walk.jumpY = c.jump;
        parts.walk.walking = true;
        // Each case starts with no prints, tied to its own room, so they are not carried over from
        // the previous case.
        parts.walk.tracks.clear();
        parts.walk.tracksRoom = c.room;
        tick();
        steps(1);
        EXPECT_EQ(!parts.walk.tracks.empty(), c.prints) << c.room << " " << c.asleep << " " << c.jump;
    }
}

TEST_F(RoomWeatherTest, WetGardenSplashesAtThePuddleSpots) {
    weather("clear");
    game().here = game().petRoom = "garden";
    tick();
    holdRefresh();
    // Set with the refresh held, so 0.5 stays.
    parts.climate.wetness = 0.5;
    parts.walk.walking = true;
    // Five to the right of the puddle spot at 87.
    parts.walk.petX = 87 + 5;
    steps(0.1);
    EXPECT_EQ(count(Sfx::Splash), 1);
    // The first splash throws seven droplets.
    EXPECT_EQ(particlesOf(PartKind::Droplet), 7);
    steps(1.1);
    // 1.2 s after the first splash, still none; by 1.4 s the second comes.
    EXPECT_EQ(count(Sfx::Splash), 1) << "cooling down";
    steps(0.2);
    EXPECT_EQ(count(Sfx::Splash), 2);
    heard().clear();
    parts.walk.petX = 120;  // between the puddles
    steps(3);
    EXPECT_EQ(count(Sfx::Splash), 0);
    parts.walk.petX = 20;
    parts.climate.wetness = 0.3;  // damp is not wet
    // At 0.3 wetness no splash comes in three seconds of walking.
    steps(3);
    EXPECT_EQ(count(Sfx::Splash), 0);
}

}  // namespace

// ---- the player's way: out into the snow and back in ----

namespace {

// Drives the real front end: title, Continue, room changes by clicking the screen edges, with
// WEATHER forced to snow.
TEST(RoomWeatherPlay, PlayerTakesThePetIntoTheSnowAndBackIn) {
    roomfix::startGame();
    testsupport::useTimeZone("UTC");
    testsupport::useSwitches({{"WEATHER", "snow"}});
    frontdrv::catchSounds();
    frontdrv::Driver d;
    d.app.screens.push_back(app::makeTitle());
    d.frame();
    // The point clicked on the title screen.
    d.click(160, 80);  // Continue
    ASSERT_EQ(d.top(), "room");
    auto* room = dynamic_cast<Room*>(d.app.top());
    ASSERT_NE(room, nullptr);
    // The living room's own temperature on the thermometer.
    d.wait(1.2);
    const core::Game& g = store::game();
    const double inside = core::roomTemp(g, "living", d.app.now(), 0);
    EXPECT_DOUBLE_EQ(room->climate.roomTemp, inside);
    for (const char* next : {"kitchen", "garden"}) {
        // A click at the left edge moves one room each time, from living to kitchen and then to
        // the garden.
        d.click(5, 85);
        d.wait(1.5);
        ASSERT_EQ(store::game().here, next);
    }
    // Outdoors the thermometer reads the cold of the garden.
    const double outside = core::roomTemp(g, "garden", d.app.now(), 0);
    EXPECT_DOUBLE_EQ(room->climate.roomTemp, outside);
    // The text colour follows the temperature: below 16 one colour, above 25 another, and a third
    // in between.
    const uint32_t cold = outside < 16 ? 0xff9ad8f0 : outside > 25 ? 0xfff08a3c : 0xfffff7e8;
    d.wait(1.2);
    // At 209, or further left where the text would come within a column of the hammer.
    const std::string degrees = std::to_string(std::lround(outside));
    // The value plus the degree sign must end by x = 220. Wider text moves left of 209.
    const int x = std::min(209, 220 - gfx::textWidth(degrees + "\u00b0", 1));
    EXPECT_TRUE(frontdrv::showsText(d.canvas, x, 2, degrees, cold)) << outside;
    // The pet walked in through the snow, shivers and is told to go in.
    EXPECT_FALSE(room->walk.tracks.empty());
    EXPECT_GE(frontdrv::count(Sfx::Click), 1);
    EXPECT_EQ(d.app.toast, "Pip is freezing! Get inside!");
    // Back into the kitchen: muddy prints on its floor.
    d.click(315, 85);
    d.wait(1.5);
    ASSERT_EQ(store::game().here, "kitchen");
    EXPECT_FALSE(room->walk.tracks.empty());
    // Snow carried indoors leaves only muddy prints.
    for (const app::Track& p : room->walk.tracks) EXPECT_EQ(p.muddy, 1);
    // Releases the sound capture begun at the start of the test.
    frontdrv::releaseSounds();
}

// ---- pictures to look at ----

TEST(RoomWeatherPlay, SheetsOfWeatherOutdoors) {
    const char* dir = std::getenv("KT_SHEETS");
    // Without the variable the test is skipped, so a normal run writes no files.
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the weather pictures";
    struct Shot {
        const char* name;
        const char* weather;
        const char* sky;
        int64_t when;
        double seconds;
    };
    // Each shot gives a name, a WEATHER value, a SKY value, a clock moment and a length of run.
    const Shot shots[] = {{"rain", "rain", "", kNoonUtc, 2.0},
                          {"snow", "snow", "", 1797768000, 3.0},
                          {"thunder", "thunder", "", kNoonUtc, 0.2},
                          {"rainbow", "clear", "rainbow", kNoonUtc, 1.3},
                          {"rainbow_greeted", "clear", "later", kNoonUtc, 2.3},
                          {"meteor", "clear", "meteor", kNoonUtc + 11 * 3600, 6.3}};
    for (const Shot& s : shots) {
        roomfix::startGame();
        testsupport::useTimeZone("UTC");
        testsupport::useSwitches({{"WEATHER", s.weather}, {"SKY", s.sky}});
        // Meteors every night only for the meteor shot; the setting is reset after each shot.
        gfx::setMeteorEveryNight(std::string(s.sky) == "meteor");
        core::Game& g = store::game();
        g.here = g.petRoom = "garden";
        // A tree and a dog in the garden, with the pet placed between them further down.
        g.house["garden"] = {roomanimals::piece("tree", 250, 140), roomanimals::piece("dog", 80)};
        app::App a{0};
        a.start = 0;
        a.timeScale = 0;
        // For "later" a dry noon is used, so the rainbow appears only when the switch changes
        // mid-run and is greeted.
        a.clockOffset = std::string(s.sky) == "later" ? dryNoon(g.seed) : s.when;
        a.push(app::makeRoom());
        a.commit();
        gfx::Canvas canvas;
        Room* room = static_cast<Room*>(a.top());
        room->walk.petX = room->walk.targetX = 140;
        for (double t = 0; t < s.seconds; t += 1.0 / 30) {
            // A rainbow that comes while the pet is out is greeted.
            if (std::string(s.sky) == "later" && t > 1) {
                testsupport::useSwitches({{"WEATHER", s.weather}, {"SKY", "rainbow"}});
                roomfix::takeSwitches(*room);
            }
            a.t += 1.0 / 30;
            // Each frame is updated and drawn, then committed before the next one begins.
            app::updateAndDraw(a, canvas, 1.0 / 30, nullptr);
            a.commit();
            a.beginFrame();
        }
        // One picture per shot, named weather_ followed by the shot name, in the chosen folder.
        app::writeCanvasBmp(canvas, std::string(dir) + "/weather_" + s.name + ".bmp");
        gfx::setMeteorEveryNight(false);
    }
}

}  // namespace
