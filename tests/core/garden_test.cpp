// Garden beds, crops, the garden skill and the growth catch-up of the house.
#include "core/garden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/plants.h"
#include "core/rng.h"
#include "core/weather.h"

namespace {

constexpr int64_t kJune1 = 1780272000;  // 2026-06-01 00:00 UTC, a Monday
// Seconds per minute, hour and day. Every clock in these tests is a second count, while growth is
// counted in whole minutes.
constexpr int64_t kMin = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Garden experience at which each level begins.
constexpr int kXpLevel6 = 300;
constexpr int kXpLevel7 = 420;
constexpr int kXpLevel10 = 900;
constexpr int kXpLevel20 = 3800;

// Each test starts from a Game with a fixed seed, so weather, sowing rolls and beaver nights come
// out the same on every run.
struct GardenFixture : ::testing::Test {
    core::Game game;
    GardenFixture() { game.seed = 0x5eedf00dULL; }

    // Appends a piece to a room, creating the room's list if needed, and returns a reference into
    // that list. The reserve keeps such references valid only while a room holds at most 16
    // pieces.
    core::Placed& addPiece(const std::string& room, const std::string& id, int x = 100, int y = 140) {
        core::Placed p;
        p.id = id;
        p.x = x;
        p.y = y;
        auto& list = game.house[room];
        list.reserve(16);  // keeps the references the tests hold valid
        list.push_back(p);
        return list.back();
    }
    // A bed in the given room with a crop already sown, its clocks at `t`.
    core::Placed& sownBed(const std::string& room, const std::string& crop, double goal, int64_t t,
                          int64_t moistUntil) {
        // time1 is the moment the soil dries and time2 the growth clock. Progress is left at its
        // default, so the bed starts from nothing grown.
        core::Placed& b = addPiece(room, "garden_bed");
        b.text = crop;
        b.goal = goal;
        b.time1 = moistUntil;
        b.time2 = t;
        return b;
    }
};

using Garden = GardenFixture;

// Weather is read at offset 0, and only Rain and Thunder count as watering, the same two kinds
// referenceGrowth uses.
bool rainyMinute(int64_t t, uint64_t seed) {
    const core::Sky s = core::weatherAt(t, 0, seed).kind;
    return s == core::Sky::Rain || s == core::Sky::Thunder;
}

// Lookups by crop id and by seed name must return the very same table entry, so the checks compare
// pointers, not copies.
TEST(CropTable, CountsAndRows) {
    int n = 0;
    const core::CropDef* t = core::cropTable(&n);
    ASSERT_EQ(n, 31);
    struct Row {
        int index;
        const char* id;
        const char* seed;
        const char* product;
        int minutes;
        int yield;
    };
    const Row rows[] = {
        {0, "carrot", "seed_carrot", "carrot", 60, 2},
        {6, "pumpkin", "seed_pumpkin", "pumpkin", 360, 1},
        {10, "sunflower", "seed_sunflower", "sunflower_seeds", 200, 3},
        {22, "cabbage", "seed_cabbage", "cabbage", 240, 1},
        {27, "watermelon", "seed_watermelon", "watermelon", 300, 2},
        {29, "grass", "seed_grass", "hay", 50, 3},
        {30, "oats", "seed_oats", "grain", 70, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_STREQ(t[r.index].id, r.id);
        EXPECT_STREQ(t[r.index].seed, r.seed);
        EXPECT_STREQ(t[r.index].product, r.product);
        EXPECT_EQ(t[r.index].minutes, r.minutes);
        EXPECT_EQ(t[r.index].yield, r.yield);
        EXPECT_EQ(core::findCrop(r.id), &t[r.index]);
        EXPECT_EQ(core::cropForSeed(r.seed), &t[r.index]);
    }
    // "hay" is only a product name, never a crop id, so no crop is found.
    EXPECT_EQ(core::findCrop("hay"), nullptr);
    EXPECT_EQ(core::cropForSeed("carrot"), nullptr);
    EXPECT_EQ(core::cropForSeed("sapling_oak"), nullptr);
    EXPECT_TRUE(core::isGardenBed("garden_bed"));
    EXPECT_TRUE(core::isGardenBed("raised_bed"));
    EXPECT_FALSE(core::isGardenBed("tree_spot"));
}

// The cases expect the fail chance to fall by 0.25/9 a level until it reaches 0 at level 10, and
// speed to rise by 0.06 a level up to 1.54. Past level 10 only moisture changes, by 4 minutes a
// level: level 20 gives 240 + 4 * 10 = 280, and the 596 reached at level 99 also holds at 100 and
// 1000. Levels of 1 and below all give the base values.
TEST(GardenSkill, EffectsByLevel) {
    struct Case {
        int level;
        double fail;
        double speed;
        int bonus;
        int moist;
        int worm;
    };
    const Case cases[] = {
        {-3, 0.25, 1.0, 0, 240, 6},         {0, 0.25, 1.0, 0, 240, 6},          {1, 0.25, 1.0, 0, 240, 6},
        {3, 7 * 0.25 / 9, 1.12, 0, 240, 6}, {4, 6 * 0.25 / 9, 1.18, 1, 240, 5}, {5, 5 * 0.25 / 9, 1.24, 1, 240, 5},
        {6, 4 * 0.25 / 9, 1.30, 1, 240, 4}, {7, 3 * 0.25 / 9, 1.36, 2, 240, 4}, {8, 2 * 0.25 / 9, 1.42, 2, 240, 3},
        {9, 0.25 / 9, 1.48, 2, 240, 3},     {10, 0, 1.54, 3, 240, 2},           {11, 0, 1.54, 3, 244, 2},
        {20, 0, 1.54, 3, 280, 2},           {99, 0, 1.54, 3, 596, 2},           {100, 0, 1.54, 3, 596, 2},
        {1000, 0, 1.54, 3, 596, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // EXPECT_NEAR because fractions such as 7 * 0.25 / 9 are not exact in binary.
        EXPECT_NEAR(core::gardenFailChance(c.level), c.fail, 1e-12);
        EXPECT_NEAR(core::gardenSpeed(c.level), c.speed, 1e-12);
        EXPECT_EQ(core::gardenBonus(c.level), c.bonus);
        EXPECT_EQ(core::moistMinutes(c.level), c.moist);
        EXPECT_EQ(core::wormPercent(c.level), c.worm);
    }
}

TEST_F(Garden, SowingSetsGoalMoistureAndExperience) {
    struct Case {
        int xp;
        const char* seed;
        double goal;
        int64_t moistMinutes;
    };
    const Case cases[] = {
        {0, "seed_carrot", 60, 240},
        {kXpLevel10, "seed_carrot", 39, 240},       // ceil(60 / 1.54)
        {kXpLevel20, "seed_carrot", 39, 280},
        {kXpLevel6, "seed_bell_pepper", 100, 240},  // 130 / 1.3 is exactly 100
        {0, "seed_grass", 50, 240},
    };
    // now is 17 seconds past a minute, and time2 is expected to keep that exact second rather than
    // a rounded minute.
    const int64_t now = kJune1 + 10 * kHour + 17;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed + std::to_string(c.xp));
        // Each case starts from a fresh Game, so experience and inventory from earlier cases do
        // not leak in. This also replaces the seed the fixture set.
        game = core::Game{};
        game.gardenXp = c.xp;
        game.inv[c.seed] = 2;
        core::Placed& bed = addPiece("garden", "garden_bed");
        const core::GardenResult r = core::plantSeed(game, bed, c.seed, now);
        EXPECT_EQ(r.code, 0);
        // Sowing is expected to give the same 3 experience points at every level.
        EXPECT_EQ(r.xp, 3);
        EXPECT_EQ(game.gardenXp, c.xp + 3);
        EXPECT_EQ(game.inv[c.seed], 1);
        EXPECT_EQ(bed.text, core::cropForSeed(c.seed)->id);
        EXPECT_EQ(bed.goal, c.goal);
        EXPECT_EQ(bed.progress, 0);
        EXPECT_EQ(bed.time1, now + c.moistMinutes * kMin);
        EXPECT_EQ(bed.time2, now);
        EXPECT_GE(bed.random, 0.0);
        EXPECT_LT(bed.random, 1.0);
        // State 1 is what a freshly sown bed reports.
        EXPECT_EQ(core::plotState(bed, now), 1);
    }
}

TEST_F(Garden, SowingRefusalsChangeNothing) {
    game.inv["seed_carrot"] = 1;
    game.inv["seed_potato"] = 0;
    game.inv["sapling_oak"] = 3;
    core::Placed& bed = addPiece("garden", "garden_bed");
    // Code 1 covers all three item refusals here: a seed owned zero times, an item that is not a
    // seed, and a crop id given in place of a seed name.
    EXPECT_EQ(core::plantSeed(game, bed, "seed_potato", kJune1).code, 1);  // none owned
    EXPECT_EQ(core::plantSeed(game, bed, "sapling_oak", kJune1).code, 1);  // not a seed
    EXPECT_EQ(core::plantSeed(game, bed, "carrot", kJune1).code, 1);
    bed.text = "mystery";
    EXPECT_EQ(core::plantSeed(game, bed, "seed_carrot", kJune1).code, 2);  // occupied, even by an unknown crop
    // No refusal spends an item or grants experience.
    EXPECT_EQ(game.inv["seed_carrot"], 1);
    EXPECT_EQ(game.inv["sapling_oak"], 3);
    EXPECT_EQ(game.gardenXp, 0);
    EXPECT_EQ(bed.text, "mystery");
}

TEST_F(Garden, SowingRollIsRepeatableAndDependsOnPlace) {
    game.inv["seed_carrot"] = 3;
    core::Placed& a = addPiece("garden", "garden_bed", 80, 140);
    core::Placed& b = addPiece("garden", "garden_bed", 81, 140);
    core::plantSeed(game, a, "seed_carrot", kJune1);
    // Experience goes back to 0, so both sowings start at the same skill and differ only in their
    // x coordinate.
    game.gardenXp = 0;
    core::plantSeed(game, b, "seed_carrot", kJune1);
    EXPECT_NE(a.random, b.random);

    core::Game other;
    other.seed = game.seed;
    other.inv["seed_carrot"] = 1;
    // c is never added to other.house, yet it must get the same roll as a. The roll comes from the
    // seed, the position and the time alone.
    core::Placed c;
    c.id = "garden_bed";
    c.x = 80;
    c.y = 140;
    core::plantSeed(other, c, "seed_carrot", kJune1);
    EXPECT_EQ(c.random, a.random);
}

TEST_F(Garden, BedGrowsOnlyWhileMoist) {
    const int64_t t0 = kJune1 + 9 * kHour + 30;
    // The soil is moist for the first 240 minutes. Weather is off, so no rain can extend that.
    core::Placed& bed = sownBed("garden", "pumpkin", 360, t0, t0 + 240 * kMin);
    // 300 whole minutes pass, plus 59 seconds. Only the 240 moist ones grow, and the clock stops
    // at the last whole minute, keeping the 59 seconds for later.
    core::tickGarden(game, t0 + 300 * kMin + 59, 0, false);
    EXPECT_EQ(bed.progress, 240);
    EXPECT_EQ(bed.time2, t0 + 300 * kMin);
    EXPECT_EQ(core::plotState(bed, t0 + 300 * kMin), 2);
    // 360 - 240 = 120 minutes are still needed.
    EXPECT_EQ(core::plotMinutesLeft(bed), 120);
    EXPECT_DOUBLE_EQ(core::plotProgress(bed), 240.0 / 360.0);
}

TEST_F(Garden, MinuteInWhichSoilDriesCountsNothing) {
    const int64_t t0 = kJune1;
    // The soil dries 90 seconds in. The first minute, [t0, t0+60), is moist to its end and counts.
    // The second dries partway through and, as in referenceGrowth's time1 >= t + 60 test, counts
    // nothing.
    core::Placed& bed = sownBed("garden", "pumpkin", 360, t0, t0 + 90);
    core::tickGarden(game, t0 + 10 * kMin, 0, false);
    EXPECT_EQ(bed.progress, 1);
}

TEST_F(Garden, GrowthClockMovesInWholeMinutes) {
    const int64_t t0 = kJune1 + 17;
    core::Placed& bed = sownBed("garden", "pumpkin", 360, t0, t0 + kDay);
    core::tickGarden(game, t0 + 59, 0, false);
    EXPECT_EQ(bed.progress, 0);
    EXPECT_EQ(bed.time2, t0);
    core::tickGarden(game, t0 + 60, 0, false);
    EXPECT_EQ(bed.progress, 1);
    EXPECT_EQ(bed.time2, t0 + 60);
    core::tickGarden(game, t0 + 61, 0, false);
    core::tickGarden(game, t0 + 119, 0, false);
    EXPECT_EQ(bed.progress, 1);
    // 185 seconds completes minutes 2 and 3, so progress is 3 and the clock stops at 180, with 5
    // seconds carried.
    core::tickGarden(game, t0 + 185, 0, false);
    EXPECT_EQ(bed.progress, 3);
    EXPECT_EQ(bed.time2, t0 + 180);
}

TEST_F(Garden, RipeBedStaysRipeAndCapsAtGoal) {
    core::Placed& bed = sownBed("garden", "carrot", 60, kJune1, kJune1 + 240 * kMin);
    // The soil dries after 240 minutes, but the carrot needs only 60, so progress stops at the
    // goal and stays there.
    core::tickGarden(game, kJune1 + 30 * kDay, 0, false);
    EXPECT_EQ(bed.progress, 60);
    EXPECT_EQ(core::plotState(bed, kJune1 + 30 * kDay), 3);
    EXPECT_EQ(core::plotMinutesLeft(bed), 0);
}

TEST_F(Garden, ClockGoingBackWaitsForTheGrowthClock) {
    core::Placed& bed = sownBed("garden", "pumpkin", 360, kJune1 + kHour, kJune1 + kDay);
    bed.progress = 10;
    // now lies before the growth clock, so nothing grows and the clock is not pulled back.
    core::tickGarden(game, kJune1, 0, false);
    EXPECT_EQ(bed.progress, 10);
    EXPECT_EQ(bed.time2, kJune1 + kHour);  // no minute grows twice
    // Growth resumes only from the old clock: 5 minutes past it gives 10 + 5 = 15.
    core::tickGarden(game, kJune1 + kHour + 5 * kMin, 0, false);
    EXPECT_EQ(bed.progress, 15);
    // A clock of 0 is not caught up across all those years. It jumps to now, to the exact second,
    // and nothing grows.
    core::Placed& fresh = sownBed("garden", "pumpkin", 360, 0, kJune1 + kDay);
    core::tickGarden(game, kJune1 + 30, 0, false);
    EXPECT_EQ(fresh.time2, kJune1 + 30);
    EXPECT_EQ(fresh.progress, 0);
}

TEST_F(Garden, RainWatersOutdoorBedsOnly) {
    // The first rainy minute after a dry start.
    int64_t rain = 0;
    // Scans minute by minute for the first rainy minute whose previous minute was dry, so the 30
    // minutes before it are dry.
    for (int64_t t = kJune1; t < kJune1 + 120 * kDay; t += kMin)
        if (rainyMinute(t, game.seed) && !rainyMinute(t - kMin, game.seed)) {
            rain = t;
            break;
        }
    ASSERT_GT(rain, 0) << "no rain in four months";
    const int64_t start = rain - 30 * kMin;
    // Each bed's soil is already dry at start, so only rain can make it grow.
    core::Placed& out = sownBed("garden", "pumpkin", 360, start, start);
    core::Placed& in = sownBed("living", "pumpkin", 360, start, start);
    // This bed is not checked after the first tick. It is reset below and replayed with weather
    // off.
    core::Placed& noWeather = sownBed("field", "pumpkin", 360, start, start);
    core::Placed& unknownRoom = sownBed("greenhouse", "pumpkin", 360, start, start);  // not in the room table
    const int64_t now = rain + 20 * kMin;
    // 50 minutes are caught up: 30 dry ones, then 20 from the first rain onward.
    core::tickGarden(game, now, 0, true);
    EXPECT_EQ(out.progress, 20);
    // 14400 seconds is the four hours of moisture rain gives. This check expects the last whole
    // minute before now to have added it.
    EXPECT_GE(out.time1, now - kMin + 14400);
    EXPECT_EQ(in.progress, 0);
    EXPECT_EQ(in.time1, start);
    EXPECT_EQ(unknownRoom.progress, 0);
    // A room outside the room table gets no rain, but its clock still moves on through all 50
    // minutes.
    EXPECT_EQ(unknownRoom.time2, start + 50 * kMin);

    noWeather.time2 = start;  // the same minutes again, without weather
    noWeather.progress = 0;
    noWeather.time1 = start;
    // With weather off, nothing waters the field bed, so none of the 50 minutes grows it.
    core::tickGarden(game, now, 0, false);
    EXPECT_EQ(noWeather.progress, 0);
}

// The catch-up remembers rain by the minute; it relies on every second of a
// minute sharing its weather when the offset is in whole minutes.
TEST(GardenWeather, WeatherHoldsForWholeMinutes) {
    // The offsets are all whole minutes: 0, 2 h, -5 h, 5.5 h and 45 min. The 7 min 13 s step lands
    // t on many different seconds within its minute.
    for (const int tz : {0, 7200, -18000, 19800, 45 * 60}) {
        for (int64_t t = kJune1; t < kJune1 + 20 * kDay; t += 7 * kMin + 13) {
            // Rounds t down to its minute even for negative t. For example, -7 % 60 is -7 in C++,
            // and (-7 + 60) % 60 = 53.
            const int64_t start = t - ((t % 60) + 60) % 60;
            ASSERT_EQ(core::weatherAt(t, tz, 99).kind, core::weatherAt(start, tz, 99).kind) << tz << " " << t;
        }
    }
}

// The rule, minute by minute, straight from the weather.
void referenceGrowth(core::Placed& bed, int64_t now, int tz, uint64_t seed) {
    // Only whole minutes from the clock onward are replayed; a partial minute before now waits.
    // Rain is checked before growth, so a rainy minute waters itself. Rain only ever lengthens
    // moisture, to four hours past the minute's start. A minute grows only if the soil stays moist
    // to its end, and growth never passes the goal.
    for (int64_t t = bed.time2; t + 60 <= now; t += 60) {
        const core::Sky s = core::weatherAt(t, tz, seed).kind;
        if (s == core::Sky::Rain || s == core::Sky::Thunder) bed.time1 = std::max(bed.time1, t + 14400);
        if (bed.time1 >= t + 60) bed.progress = std::min(bed.goal, bed.progress + 1);
        bed.time2 = t + 60;
    }
}

TEST_F(Garden, LongRainyCatchUpMatchesTheMinuteRule) {
    // 7201 is not a whole-minute offset, yet the catch-up is still expected to match the minute
    // rule there.
    for (const int tz : {7200, 7201, -3600}) {
        SCOPED_TRACE(tz);
        // Clearing the house means each offset starts with the same four fresh beds at indices 0
        // to 3.
        game.house.clear();
        for (int i = 0; i < 4; ++i) {
            // The clocks start 17 seconds apart, so each bed's minutes begin at a different
            // second.
            core::Placed& bed = sownBed("garden", "pumpkin", 20000, kJune1 + 17 * i, kJune1 + 2 * kHour);
            bed.x = i;
        }
        const std::vector<core::Placed> before = game.house["garden"];
        const int64_t now = kJune1 + 20 * kDay + 45;
        core::tickGarden(game, now, tz, true);
        for (size_t i = 0; i < before.size(); ++i) {
            core::Placed expect = before[i];
            referenceGrowth(expect, now, tz, game.seed);
            // The initial moisture lasts at most 120 minutes from kJune1, so more than 137 grown
            // minutes means rain must have watered the bed.
            EXPECT_GT(expect.progress, 2 * 60 + 17);  // some rain fell
            // Compares whole pieces, so moisture, clock and progress must all match the rule
            // exactly.
            EXPECT_EQ(game.house["garden"][i], expect) << i;
        }
    }
}

TEST_F(Garden, WateringReplacesMoistTime) {
    const int64_t t0 = kJune1;
    core::Placed& bed = sownBed("garden", "pumpkin", 360, t0, t0 + 10 * kMin);
    core::Placed& empty = addPiece("garden", "garden_bed");
    EXPECT_EQ(core::waterBed(game, empty, t0).code, 5);

    // Moist: watered, but no experience.
    core::GardenResult r = core::waterBed(game, bed, t0 + 5 * kMin);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.xp, 0);
    // Watering a moist bed sets the moisture to a full 240 minutes from now. It does not add to
    // the 5 minutes left.
    EXPECT_EQ(bed.time1, t0 + 5 * kMin + 240 * kMin);
    EXPECT_EQ(bed.progress, 5);  // caught up before watering

    // Dry: one experience point.
    const int64_t later = t0 + 600 * kMin;
    r = core::waterBed(game, bed, later);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.xp, 1);
    EXPECT_EQ(game.gardenXp, 1);
    EXPECT_EQ(bed.time1, later + 240 * kMin);
    // 5 + 240 = 245: the new moisture lasted from minute 5 to 245, and the minutes from 245 to 600
    // were dry.
    EXPECT_EQ(bed.progress, 245);
}

TEST_F(Garden, WateringFromTheCan) {
    game.inv["seed_pumpkin"] = 1;
    game.inv["watering_can"] = 1;
    game.canWater = 5;
    core::Placed& bed = addPiece("garden", "garden_bed");
    core::plantSeed(game, bed, "seed_pumpkin", kJune1);
    core::GardenResult out;
    out.code = 99;
    // Just after sowing, nearly all 240 moist minutes remain, so the can refuses. It keeps its
    // water and leaves out untouched.
    EXPECT_EQ(core::waterBedFromCan(game, bed, kJune1 + 10, &out), 3);  // fresh: more than half left
    EXPECT_EQ(game.canWater, 5);
    EXPECT_EQ(out.code, 99);
    // At 2 hours, 120 of the 240 minutes remain. Exactly half is enough to allow watering, and out
    // gets waterBed's result.
    EXPECT_EQ(core::waterBedFromCan(game, bed, kJune1 + 2 * kHour, &out), 0);  // exactly half left
    EXPECT_EQ(game.canWater, 4);
    EXPECT_EQ(out.code, 3);  // it was still moist
    EXPECT_EQ(bed.time1, kJune1 + 2 * kHour + 240 * kMin);

    const int64_t dry = kJune1 + 20 * kHour;
    game.canWater = 0;
    // The bed dried after 6 hours. With the can empty the answer is 2, and with no can at all it
    // is 1, even when water remains.
    EXPECT_EQ(core::waterBedFromCan(game, bed, dry, nullptr), 2);
    game.inv["watering_can"] = 0;
    game.canWater = 3;
    EXPECT_EQ(core::waterBedFromCan(game, bed, dry, nullptr), 1);
    // Even on a moist bed, the missing can is reported before the half-moisture rule.
    EXPECT_EQ(core::waterBedFromCan(game, bed, kJune1 + 2 * kHour + 1, nullptr), 1);  // moist, no can
    game.inv["watering_can"] = 1;
    EXPECT_EQ(core::waterBedFromCan(game, bed, dry, &out), 0);
    EXPECT_EQ(out.code, 0);
    EXPECT_EQ(out.xp, 1);
    EXPECT_EQ(game.canWater, 2);

    core::Placed& empty = addPiece("garden", "garden_bed");
    EXPECT_EQ(core::waterBedFromCan(game, empty, dry, nullptr), 5);
    core::Placed& ripe = sownBed("garden", "carrot", 60, dry, 0);
    ripe.progress = 60;
    // A ripe bed counts as unwaterable, the same code 5 as an empty one, even though its soil is
    // dry. The can keeps its water.
    EXPECT_EQ(core::waterBedFromCan(game, ripe, dry, nullptr), 5);
    EXPECT_EQ(game.canWater, 2);
}

TEST_F(Garden, HarvestYieldsFailuresAndRefusals) {
    struct Case {
        const char* crop;
        double goal;
        int xp;
        double roll;
        bool failed;
        int count;
        int xpGain;
    };
    // The count is the crop's yield plus gardenBonus at that level. A failure happens only when
    // the roll is below the fail chance: 0.249 fails against 0.25, while 0.25 itself succeeds. A
    // failed harvest gives 3 experience, a good one 8.
    const Case cases[] = {
        {"strawberry", 180, kXpLevel7, 0.5, false, 6, 8},  // 4 + 2
        {"carrot", 60, 0, 0.249, true, 0, 3},
        {"carrot", 60, 0, 0.25, false, 2, 8},
        {"carrot", 60, kXpLevel10, 0.0, false, 5, 8},  // never fails from level 10
        {"grass", 50, 0, 0.9, false, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.crop) + " " + std::to_string(c.roll));
        game = core::Game{};
        game.gardenXp = c.xp;
        core::Placed& bed = sownBed("garden", c.crop, c.goal, kJune1, kJune1 + kDay);
        bed.progress = c.goal;
        bed.random = c.roll;
        const core::GardenResult r = core::harvestBed(game, bed, kJune1 + 30);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.item, core::findCrop(c.crop)->product);
        EXPECT_EQ(r.failed, c.failed);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.xp, c.xpGain);
        EXPECT_EQ(game.gardenXp, c.xp + c.xpGain);
        EXPECT_EQ(core::countOf(game.inv, r.item), c.count);
        // Every harvest, failed or not, empties the bed back to state 0.
        EXPECT_TRUE(bed.text.empty());
        EXPECT_EQ(bed.goal, 0);
        EXPECT_EQ(bed.time1, 0);
        EXPECT_EQ(bed.time2, 0);
        EXPECT_EQ(bed.random, 0);
        EXPECT_EQ(core::plotState(bed, kJune1), 0);
    }
}

TEST_F(Garden, HarvestReportsLevelUp) {
    // 15 plus the 8 from this successful harvest is expected to cross a level boundary.
    game.gardenXp = 15;
    core::Placed& bed = sownBed("garden", "carrot", 60, kJune1, kJune1 + kDay);
    bed.progress = 60;
    bed.random = 0.9;
    EXPECT_TRUE(core::harvestBed(game, bed, kJune1).levelUp);
}

TEST_F(Garden, HarvestRefusals) {
    core::Placed& growing = sownBed("garden", "pumpkin", 360, kJune1, kJune1 + kDay);
    // Harvesting 30 seconds in completes no minute, so catch-up leaves the clock alone and the
    // whole piece can be compared unchanged.
    const core::Placed before = growing;
    EXPECT_EQ(core::harvestBed(game, growing, kJune1 + 30).code, 4);
    EXPECT_EQ(growing, before);
    core::Placed& empty = addPiece("garden", "garden_bed");
    EXPECT_EQ(core::harvestBed(game, empty, kJune1).code, 5);
    core::Placed& odd = sownBed("garden", "mandrake", 10, kJune1, kJune1 + kDay);
    odd.progress = 10;
    // An unknown crop is refused with code 5 even at full progress, and it reports state 0.
    EXPECT_EQ(core::harvestBed(game, odd, kJune1).code, 5);
    EXPECT_EQ(odd.text, "mandrake");  // unknown crops are left alone
    EXPECT_EQ(core::plotState(odd, kJune1), 0);
    EXPECT_EQ(game.gardenXp, 0);
    EXPECT_TRUE(game.inv.empty());
}

TEST_F(Garden, HarvestCatchesUpFirst) {
    core::Placed& bed = sownBed("garden", "carrot", 60, kJune1, kJune1 + kDay);
    bed.random = 0.9;
    // 59 minutes 59 seconds is only 59 whole minutes, one short of the carrot's 60. The 0.9 roll
    // rules out failure once the bed is ripe.
    EXPECT_EQ(core::harvestBed(game, bed, kJune1 + 59 * kMin + 59).code, 4);
    EXPECT_EQ(core::harvestBed(game, bed, kJune1 + 60 * kMin).code, 0);
}

// ---- trees, bushes and the beaver ----

// The first 03:00 UTC night on or after `from` whose beaver roll for `room` succeeds.
int64_t beaverNight(uint64_t seed, const std::string& room, int64_t from) {
    // Starts at 03:00 UTC of from's day, rounded down to midnight, then steps a day at a time,
    // skipping a first night that falls before from.
    for (int64_t night = from / kDay * kDay + 3 * kHour;; night += kDay)
        if (night >= from && core::ruleChance(core::ruleHash(seed, night / kDay, "beaver:" + room), 14)) return night;
}

// A tree spot with the wood kind in text, its goal and progress, and time2 as its growth clock.
core::Placed tree(const char* wood, double goal, double progress, int64_t clock) {
    core::Placed t;
    t.id = "tree_spot";
    t.text = wood;
    t.goal = goal;
    t.progress = progress;
    t.time2 = clock;
    return t;
}

TEST_F(Garden, BeaverTakesOneGrownTreeOnALuckyNight) {
    const int64_t night = beaverNight(game.seed, "forest", kJune1);
    auto& forest = game.house["forest"];
    // These trees grow without moisture: weather is off and time1 is never set.
    for (int i = 0; i < 3; ++i) forest.push_back(tree("oak", 1440, 1440, night - kHour));
    forest.push_back(tree("birch", 720, 100, night - kHour));  // still growing
    core::tickGarden(game, night, 0, false);
    int taken = 0;
    for (int i = 0; i < 3; ++i)
        if (forest[i].text.empty()) {
            ++taken;
            EXPECT_EQ(forest[i].state, 2);
            EXPECT_EQ(forest[i].goal, 0);
            EXPECT_EQ(forest[i].time2, 0);
        }
    // Of three grown oaks, exactly one is taken. Its slot is cleared to state 2 with goal and
    // clock zeroed.
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(game.beaverTaken, 1);
    EXPECT_EQ(forest[3].text, "birch");
    // The birch keeps growing through the lucky night: 100 plus the 60 minutes since its clock
    // gives 160.
    EXPECT_EQ(forest[3].progress, 160);
}

TEST_F(Garden, BeaverLeavesGrowingTreesAlone) {
    const int64_t night = beaverNight(game.seed, "forest", kJune1);
    auto& forest = game.house["forest"];
    forest.push_back(tree("oak", 1440, 0, night - 1439 * kMin));  // one minute short at the roll
    core::tickGarden(game, night + kHour, 0, false);
    EXPECT_EQ(forest[0].text, "oak");
    // One hour later the oak is full, capped at 1440 after 1499 minutes, and still stands, since
    // no roll came after it was full.
    EXPECT_EQ(forest[0].progress, 1440);
    EXPECT_EQ(game.beaverTaken, 0);
}

TEST_F(Garden, NightsAreReplayedOneByOne) {
    // A long catch-up grows the trees night by night: an oak grown exactly at
    // a lucky night's roll is taken, a birch a minute short of it is not.
    const int64_t night = beaverNight(game.seed, "forest", kJune1 + 3 * kDay);
    const int64_t nextLucky = beaverNight(game.seed, "forest", night + kHour);
    auto& forest = game.house["forest"];
    // The oak reaches exactly its goal at the lucky night's roll, and being grown at that moment
    // is enough to be taken.
    forest.push_back(tree("oak", 1440, 0, night - 1440 * kMin));
    core::tickGarden(game, night + 12 * kHour, 0, false);
    EXPECT_TRUE(forest[0].text.empty());
    EXPECT_EQ(forest[0].state, 2);
    EXPECT_EQ(game.beaverTaken, 1);

    game.beaverTaken = 0;
    // The birch is one minute short at that night. The catch-up then stops a minute before the
    // next lucky night, so no successful roll ever meets it grown.
    forest[0] = tree("birch", 720, 0, night - 719 * kMin);
    forest[0].progress = 0;
    core::tickGarden(game, nextLucky - kMin, 0, false);
    EXPECT_EQ(forest[0].text, "birch");
    EXPECT_EQ(forest[0].progress, 720);
    EXPECT_EQ(forest[0].time2, nextLucky - kMin);
    EXPECT_EQ(game.beaverTaken, 0);
}

TEST_F(Garden, TreeClocksStartAtThePresentMinuteAndOnesAheadWait) {
    auto& forest = game.house["forest"];
    forest.push_back(tree("oak", 1440, 5, 0));
    forest.push_back(tree("oak", 1440, 5, kJune1 + kDay));  // clock ahead of now: the clock was set back
    core::tickGarden(game, kJune1 + 10 * kMin + 42, 0, false);
    // A tree clock of 0 starts at the current minute, rounded down from 10 min 42 s, with no
    // growth. A clock ahead of now waits.
    EXPECT_EQ(forest[0].time2, kJune1 + 10 * kMin);
    EXPECT_EQ(forest[1].time2, kJune1 + kDay);
    EXPECT_EQ(forest[0].progress, 5);
    EXPECT_EQ(forest[1].progress, 5);
}

TEST_F(Garden, BushesRipenByElapsedMinutes) {
    core::Placed& bush = addPiece("berry_garden", "bush_currant");
    core::Placed& spare = addPiece("living", "sofa");
    core::tickGarden(game, kJune1 + 30, 0, false);
    // The bush's goal comes from the table on its first tick. Its clock starts at the minute
    // containing now, with no growth.
    EXPECT_EQ(bush.goal, 600);  // filled in from the table
    EXPECT_EQ(bush.progress, 0);
    EXPECT_EQ(bush.time2, kJune1);
    // Bushes ripen by elapsed minutes alone: 100 min 59 s gives 100.
    core::tickGarden(game, kJune1 + 100 * kMin + 59, 0, true);
    EXPECT_EQ(bush.progress, 100);
    core::tickGarden(game, kJune1 + 30 * kDay, 0, true);
    EXPECT_EQ(bush.progress, 600);
    EXPECT_TRUE(core::bushRipe(bush));
    core::tickGarden(game, kJune1, 0, true);  // clock back: no growth, the clock waits
    EXPECT_EQ(bush.time2, kJune1 + 30 * kDay);
    EXPECT_EQ(bush.progress, 600);
    core::Placed sofa;
    sofa.id = "sofa";
    sofa.x = 100;
    sofa.y = 140;
    // The sofa is compared with a freshly built piece, so no tick may touch any of its fields.
    EXPECT_EQ(spare, sofa);
}

}  // namespace
