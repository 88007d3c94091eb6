// Calendar, sun, moon, weather and temperatures.
#include "core/weather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/rng.h"

namespace {

using core::Sky;

// One weather block is three hours in seconds, and kinds change only at block starts.
constexpr int64_t kBlock = 10800;
constexpr int64_t kJune1 = 1780272000;   // 2026-06-01 00:00 UTC
constexpr int64_t kMarch1 = 1772323200;  // 2026-03-01 00:00 UTC
constexpr int64_t k2025 = 1735689600;    // 2025-01-01 00:00 UTC

TEST(Calendar, DaysFromCivil) {
    struct Case {
        int y, m, d;
        long days;
    };
    // Days are counted from 1970-01-01 and are negative before it. The cases cover leap days, 1900
    // (a century year without a leap day) and the ends of years 1 and 9999.
    const Case cases[] = {
        {1970, 1, 1, 0},         {1969, 12, 31, -1},       {2000, 1, 1, 10957},
        {2024, 2, 29, 19782},    {1900, 3, 1, -25508},     {1600, 2, 29, -135081},
        {1, 1, 1, -719162},      {9999, 12, 31, 2932896},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::daysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
}

TEST(Calendar, DayOfYearAndMonth) {
    struct Case {
        int64_t now;
        int tz;
        int day;
        int month;
    };
    // Each case is UTC seconds and an offset in seconds added to reach local time (positive is
    // east), with the expected zero-based day of year and one-based month.
    const Case cases[] = {
        {1767225600, 0, 0, 1},       // 2026-01-01 00:00
        {1798758000, 0, 364, 12},    // 2026-12-31 23:00
        {1735646400, 0, 365, 12},    // 2024-12-31, a leap year
        {978264000, 0, 365, 12},     // 2000-12-31: divisible by 400, a leap year
        {-2177496000, 0, 364, 12},   // 1900-12-31: divisible by 100 only, no leap year
        {-1, 0, 364, 12},            // the last second of 1969
        {-31579200, 0, 365, 12},     // 1968-12-31
        {-26438400, 0, 59, 3},       // 1969-03-01
        {1709251200, 0, 60, 3},      // 2024-03-01
        {1772325000, 0, 59, 3},      // 2026-03-01 00:30 UTC ...
        {1772325000, -3600, 58, 2},  // ... is still 28 February 23:30 an hour west
        {1798758000, 3600, 0, 1},    // 2026-12-31 23:00 UTC is New Year an hour east
        {0, -1, 364, 12},
    };
    // The last case shows the offset is applied before the day is found: one second west of the
    // epoch is still 31 December 1969.
    for (const Case& c : cases) {
        EXPECT_EQ(core::dayOfYear(c.now, c.tz), c.day) << c.now << " tz " << c.tz;
        EXPECT_EQ(core::monthOf(c.now, c.tz), c.month) << c.now << " tz " << c.tz;
    }
}

TEST(Sun, RiseAndSetByDayOfYear) {
    struct Case {
        int day;
        double rise, set;
    };
    // Rise and set are in decimal local hours, matched to 1e-4 hours (under half a second). In
    // every row rise plus set is 25.34, so the middle of daylight sits at 12.67 all year.
    const Case cases[] = {
        {80, 6.595, 18.745},
        {171, 4.52002, 20.81998},  // near the longest day
        {354, 8.66998, 16.67002},  // near the shortest
        {0, 8.63121, 16.70879},
    };
    for (const Case& c : cases) {
        double rise = 0, set = 0;
        core::sunTimes(c.day, &rise, &set);
        EXPECT_NEAR(rise, c.rise, 1e-4) << c.day;
        EXPECT_NEAR(set, c.set, 1e-4) << c.day;
    }
}

TEST(Moon, Phase) {
    // The phase is exactly 0 at 947182440. Adding 1275721, half of the 2551443 subtracted in the
    // loop below, lands on 0.5.
    EXPECT_DOUBLE_EQ(core::moonPhase(947182440), 0.0);
    EXPECT_NEAR(core::moonPhase(947182440 + 1275721), 0.5, 1e-6);
    EXPECT_NEAR(core::moonPhase(948429600), 0.5, 0.02);  // full moon of 21 January 2000
    // Times before the reference, before 1970 and far in the past must still wrap into [0, 1), so
    // negative remainders are brought back into range.
    for (int64_t t : {int64_t{947182439}, int64_t{0}, int64_t{-5000000000}, int64_t{-1},
                      int64_t{947182440 - 2551443}}) {
        const double p = core::moonPhase(t);
        EXPECT_GE(p, 0.0) << t;
        EXPECT_LT(p, 1.0) << t;
    }
    // One second before the reference new moon is the very end of the previous cycle, just under
    // 1.
    EXPECT_GT(core::moonPhase(947182439), 0.999);
}

// First block start (local seconds) at or after `from` whose kind differs
// from the block before (`changed`) or equals it.
int64_t findBlock(int64_t from, int tz, uint64_t seed, bool changed) {
    // Scans up to 400 blocks. start − tz turns a local block start into UTC, and a blend below 1
    // at the first second means the kind changed from the block before.
    for (int64_t start = from; start < from + 400 * kBlock; start += kBlock)
        if ((core::weatherAt(start - tz, tz, seed).blend < 1.0) == changed) return start;
    // ADD_FAILURE records the failure without leaving, and from is returned so the caller can
    // carry on.
    ADD_FAILURE() << "no such block";
    return from;
}

TEST(Weather, BlendRisesOverTwentyMinutesAfterAChange) {
    const int tz = 3600;
    const uint64_t seed = 7;
    // kJune1 is taken as a local midnight here, so subtracting tz turns the found local block
    // start back into UTC.
    const int64_t start = findBlock(kJune1, tz, seed, true) - tz;
    const Sky kind = core::weatherAt(start, tz, seed).kind;
    struct Case {
        int64_t at;
        double blend;
    };
    // The blend climbs linearly from 0 at the block start to 1 after 1200 seconds (600 s gives
    // 600/1200 = 0.5) and then holds at 1 for the rest of the block.
    const Case cases[] = {{0, 0.0}, {1, 1.0 / 1200}, {600, 0.5}, {1199, 1199.0 / 1200},
                          {1200, 1.0}, {5000, 1.0}, {kBlock - 1, 1.0}};
    for (const Case& c : cases) {
        const core::Weather w = core::weatherAt(start + c.at, tz, seed);
        EXPECT_EQ(w.kind, kind) << c.at;
        EXPECT_DOUBLE_EQ(w.blend, c.blend) << c.at;
    }
    // The second before belongs to the previous block, which shows another kind because this block
    // was found by a change.
    EXPECT_NE(core::weatherAt(start - 1, tz, seed).kind, kind);
}

TEST(Weather, SameKindAsBeforeIsFullAtOnce) {
    const int tz = -18000;
    const uint64_t seed = 7;
    const int64_t start = findBlock(kJune1, tz, seed, false) - tz;
    // When the kind matches the block before there is no fade: the blend is already 1 at the first
    // second.
    for (int64_t at : {0, 600, 1200}) EXPECT_EQ(core::weatherAt(start + at, tz, seed).blend, 1.0);
    EXPECT_EQ(core::weatherAt(start - 1, tz, seed).kind, core::weatherAt(start, tz, seed).kind);
}

// The blend of a block compares its kind with what the block before shows
// by itself, also across a day and a month (1 March's first block follows
// February's last), and before 1970.
TEST(Weather, PreviousBlockIsTheBlockBefore) {
    for (int64_t day : {kMarch1, kJune1, k2025, int64_t{-26438400}, int64_t{-86400 * 30}}) {
        for (int tz : {0, -18000, 19800}) {
            for (uint64_t seed = 1; seed <= 120; ++seed) {
                // Four block starts, from two blocks before each midnight to one after, so the
                // block starting at midnight takes its previous block from the day before.
                for (int64_t start = day - 2 * kBlock; start <= day + kBlock; start += kBlock) {
                    const int64_t utc = start - tz;
                    const core::Weather now = core::weatherAt(utc, tz, seed);
                    const Sky before = core::weatherAt(utc - 1, tz, seed).kind;
                    // A block starts from blend 0 exactly when its kind differs from the kind
                    // shown one second earlier.
                    ASSERT_EQ(now.blend == 0.0, now.kind != before)
                        << "seed " << seed << " start " << start << " tz " << tz;
                }
            }
        }
    }
}

TEST(Weather, RepeatableAndFollowsTheLocalClock) {
    const int64_t t = kJune1 + 4321;
    // The same inputs always give the same weather, including seeds 0 and all ones.
    for (uint64_t seed : {0ull, 1ull, 0xffffffffffffffffull}) {
        const core::Weather a = core::weatherAt(t, 3600, seed);
        const core::Weather b = core::weatherAt(t, 3600, seed);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.blend, b.blend);
        // Moving three hours earlier while moving the zone three hours east keeps the local time,
        // and the weather must match, so only local time and seed decide it.
        const core::Weather c = core::weatherAt(t - 10800, 3600 + 10800, seed);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.blend, c.blend);
    }
    // An hour east, the block of local 03:00-06:00 spans 02:00-05:00 UTC.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // In a +1 h zone, UTC 02:00 is local 03:00, a block start, so every quarter hour up to UTC
        // 05:00 must show the same kind.
        const Sky k = core::weatherAt(kJune1 + 2 * 3600, 3600, seed).kind;
        for (int64_t s = 2 * 3600; s < 5 * 3600; s += 900)
            EXPECT_EQ(core::weatherAt(kJune1 + s, 3600, seed).kind, k) << seed << " " << s;
    }
}

TEST(Weather, BeforeNineteenSeventyUsesFloorDivision) {
    // Find a seed whose last block of 1969 and first block of 1970 differ: the
    // last second of 1969 must belong to the former.
    for (uint64_t seed = 1; seed < 200; ++seed) {
        // At zone 0, −kBlock is the UTC start of the last block of 1969.
        const Sky last1969 = core::weatherAt(-kBlock, 0, seed).kind;
        if (last1969 == core::weatherAt(0, 0, seed).kind) continue;
        // Dividing −1 by the block length with truncation would give block 0, the first of 1970;
        // rounding down keeps it in the 1969 block.
        const core::Weather w = core::weatherAt(-1, 0, seed);
        EXPECT_EQ(w.kind, last1969);
        EXPECT_EQ(w.blend, 1.0);  // 10799 s into the block
        return;
    }
    FAIL() << "no seed found";
}

TEST(Weather, SeasonsAndHours) {
    std::set<Sky> seen;
    for (uint64_t seed : {1ull, 2ull, 3ull, 0xdeadbeefull}) {
        for (int64_t start = k2025; start < k2025 + 365 * 86400; start += kBlock) {
            // Samples 30 minutes into every block of 2025 for four seeds and checks the seasonal
            // rules: no snow or fog from June to August, snow only from November to March, and no
            // fog in blocks starting at 12:00 or 15:00.
            const Sky k = core::weatherAt(start + 1800, 0, seed).kind;
            const int month = core::monthOf(start, 0);
            // start is positive here, so a plain remainder gives the UTC hour of the block start.
            const int hour = static_cast<int>((start % 86400) / 3600);
            seen.insert(k);
            if (month >= 6 && month <= 8) {
                EXPECT_NE(k, Sky::Snow) << start;
                EXPECT_NE(k, Sky::Fog) << start;
            }
            if (k == Sky::Snow) {
                EXPECT_TRUE(month <= 3 || month >= 11) << start;
            }
            if (hour == 12 || hour == 15) {
                EXPECT_NE(k, Sky::Fog) << start;
            }
        }
    }
    // Across all samples, six distinct kinds must appear.
    EXPECT_EQ(seen.size(), 6u);
}

// The temperature before the weather's share, written out from the rule.
double baseTemp(int64_t now, int tz, uint64_t seed) {
    const int64_t local = now + tz;
    const int d = core::dayOfYear(now, tz);
    // Adding 86400 before the second remainder keeps the hour non-negative for times before 1970.
    const double h = static_cast<double>(((local % 86400) + 86400) % 86400) / 3600;
    // Rounds local seconds down to whole days, also before 1970, so each local day gets one noise
    // value.
    const int64_t day = (local >= 0 ? local : local - 86399) / 86400;
    const uint64_t m = core::fmix64((static_cast<uint64_t>(day) * 0xd1b54a32d192ed03ull) ^ seed ^ 0x7e3a);
    // The top 53 bits times 2^-53 give noise in [0, 1), which moves the temperature by between −4
    // and just under +4.
    const double noise = static_cast<double>(m >> 11) * 0x1.0p-53;
    // A seasonal term of 9 minus 10 times a cosine that is lowest near day 15, plus a daily swing
    // of ±5; sin((h − 9)·2π/24) is 1 at h = 15, the warmest hour.
    return 9 - 10 * std::cos((d - 15) * 6.2831853 / 365) + 5 * std::sin((h - 9) * 6.2831853 / 24) +
           (noise - 0.5) * 8;
}

// A seed whose weather at `now` is `kind` with the wanted blend.
uint64_t seedWith(int64_t now, int tz, Sky kind, double blend) {
    // Tries seeds until one gives the wanted kind and blend; each case below relies on such a seed
    // existing below 5000.
    for (uint64_t seed = 1; seed < 5000; ++seed) {
        const core::Weather w = core::weatherAt(now, tz, seed);
        if (w.kind == kind && w.blend == blend) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

TEST(OutdoorTemp, WeatherShareScaledByBlend) {
    const int tz = 7200;
    const int64_t noon = kJune1 + 12 * 3600 - tz + 300;  // local 12:05
    const int64_t evening = kJune1 + 20 * 3600 - tz;     // local 20:00
    const int64_t eight = kJune1 + 8 * 3600 - tz;        // local 08:00, still night for the sun
    const int64_t six = kJune1 + 18 * 3600 - tz;         // local 18:00, a block start
    struct Case {
        const char* what;
        int64_t now;
        Sky kind;
        double blend;
        double shift;
    };
    // The shift is the weather's share times the blend. Clear is +2 at noon and −2 in the evening,
    // at 08:00 and at 18:00. noon − 300 + 600 is local 12:10, 600 s into the block from 12:00, so
    // blend 0.5 halves +2 to 1.0. Half-blended rain gives −1.0, thunder −1.5 and cloudy 0.
    const Case cases[] = {
        {"clear noon", noon, Sky::Clear, 1.0, 2.0},
        {"clear evening", evening + 1800, Sky::Clear, 1.0, -2.0},
        {"clear at 8", eight, Sky::Clear, 1.0, -2.0},
        {"clear at 18", six, Sky::Clear, 1.0, -2.0},
        {"clear noon, half blended", noon - 300 + 600, Sky::Clear, 0.5, 1.0},
        {"rain half blended", six + 600, Sky::Rain, 0.5, -1.0},
        {"thunder", noon, Sky::Thunder, 1.0, -1.5},
        {"cloudy", noon, Sky::Cloudy, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        const uint64_t seed = seedWith(c.now, tz, c.kind, c.blend);
        EXPECT_NEAR(core::outdoorTemp(c.now, tz, seed) - baseTemp(c.now, tz, seed), c.shift, 1e-9)
            << c.what;
    }
}

TEST(OutdoorTemp, WinterColdSummerWarm) {
    double jan = 0, jul = 0;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        // The second date is 181 days after 15 January, which is 15 July.
        jan += core::outdoorTemp(1768435200 + 12 * 3600, 0, seed);        // 15 January
        jul += core::outdoorTemp(1768435200 + 181 * 86400 + 12 * 3600, 0, seed);
    }
    // Averaging 50 seeds smooths the daily noise, so the means fall clearly on either side of the
    // 10 and 20 bounds.
    EXPECT_LT(jan / 50, 10.0);
    EXPECT_GT(jul / 50, 20.0);
}

TEST(IndoorTemp, Cases) {
    // At 0 outside with both flags off the room is 11. The second flag lifts it to 20, and the
    // third brings 30, 24 and 40 outside down to 22, 22 and 27.
    EXPECT_DOUBLE_EQ(core::indoorTemp(0, false, false), 11);
    EXPECT_DOUBLE_EQ(core::indoorTemp(0, true, false), 20);
    EXPECT_DOUBLE_EQ(core::indoorTemp(30, false, true), 22);
    EXPECT_DOUBLE_EQ(core::indoorTemp(24, false, true), 22);
    EXPECT_DOUBLE_EQ(core::indoorTemp(40, false, true), 27);
    EXPECT_DOUBLE_EQ(core::indoorTemp(40, true, false), 31);
    EXPECT_DOUBLE_EQ(core::indoorTemp(20, false, true), 21);  // 21 is not above 22: no cooling
    EXPECT_DOUBLE_EQ(core::indoorTemp(-20, true, true), 20);
}

}  // namespace
