// The daily porch chest: the day's roll, its place and time, and its loot.
#include "core/chest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>

#include "core/decor.h"

namespace {

using core::ChestLoot;
using core::ChestState;

// Local days are counted as (now + tz) / kDay, with tz in seconds east of UTC.
constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 1796000000;  // 2026-11-30 08:53:20 UTC
constexpr uint64_t kSeed = 0x5eed5eed1234ULL;

// A chest rolled on a fresh record on the local day `day`.
ChestState rolledOn(uint64_t seed, int64_t day, int tz) {
    ChestState s;
    s.day = day - 10;
    core::chestNewDay(s, day * kDay - tz + 1000, tz, seed);
    return s;
}

// Always uses offset 0, and allows the trumpet unless told otherwise.
ChestLoot openedOn(uint64_t seed, int64_t day, bool trumpet = true) {
    ChestState s = rolledOn(seed, day, 0);
    return core::chestOpen(s, seed, trumpet);
}

// The complete set of food ids a chest may hold. ContentsOverManyDays expects each one to turn up.
const std::set<std::string> kFoods = {"apple", "bread", "fish", "cake", "candy", "water", "milk", "juice"};

TEST(ChestDay, KnownRolls) {
    // Worked out by hand from the generator, so a slip in the seeding, the
    // increment or the order of the draws shows up here.
    struct Case {
        uint64_t seed;
        int64_t now;
        int tz;
        int64_t day, at;
        int x, y;
    };
    const Case cases[] = {
        {12345, kNow, 3600, 20787, 1796031956, 62, 145},
        {0xdeadbeefcafef00dULL, kNow, -18000, 20786, 1795955630, 49, 133},
        {7, -100000, 0, -2, -107650, 277, 128},  // before 1970 the day still rounds down
    };
    // Setting the stored day back by 5 forces a roll. The third case needs floor division: −100000
    // / 86400 truncates to −1 but must give −2. Its at of −107650 lies 65150 s after that day's
    // midnight, inside the daytime window.
    for (const Case& c : cases) {
        ChestState s;
        s.day = c.day - 5;
        core::chestNewDay(s, c.now, c.tz, c.seed);
        EXPECT_EQ(s.day, c.day) << c.seed;
        EXPECT_EQ(s.at, c.at) << c.seed;
        EXPECT_EQ(s.x, c.x) << c.seed;
        EXPECT_EQ(s.y, c.y) << c.seed;
    }
}

// The roll depends only on the seed and the local day. A later call on the same day is a no-op,
// and after opening, at stays 0 instead of re-rolling. A seed differing by one gives a different
// chest.
TEST(ChestDay, SameSeedAndDayGiveTheSameChest) {
    ChestState a, b;
    core::chestNewDay(a, kNow, 3600, kSeed);
    core::chestNewDay(b, kNow + 5000, 3600, kSeed);  // later the same local day
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.day, (kNow + 3600) / kDay);

    // A second call on the same day changes nothing, also once it was opened.
    const ChestState before = a;
    core::chestNewDay(a, kNow + 20000, 3600, kSeed);
    EXPECT_EQ(a, before);
    core::chestOpen(a, kSeed, true);
    core::chestNewDay(a, kNow + 30000, 3600, kSeed);
    EXPECT_EQ(a.at, 0);
    EXPECT_EQ(a.day, before.day);

    ChestState other;
    core::chestNewDay(other, kNow, 3600, kSeed + 1);
    EXPECT_NE(other, before);
}

TEST(ChestDay, TimeAndPlaceStayInsideTheirBounds) {
    std::set<int> xs, ys;
    int left = 0, n = 0;
    int64_t earliest = kDay, latest = 0;
    // 4 offsets × 5000 days give 20000 rolls. Each roll must land between local 07:00 and 19:00,
    // at one of two porch x ranges (63 and 29 spots wide), with y from 128 to 150.
    for (int tz : {0, 3600, -36000, 50400}) {
        for (int64_t day = 19000; day < 24000; ++day) {
            const ChestState s = rolledOn(kSeed, day, tz);
            // Seconds since local midnight of the rolled day.
            const int64_t local = s.at + tz - day * kDay;
            ASSERT_GE(local, 25200) << day;  // local 07:00:00
            ASSERT_LE(local, 68400) << day;  // local 19:00:00
            earliest = std::min(earliest, local);
            latest = std::max(latest, local);
            ASSERT_TRUE((s.x >= 34 && s.x <= 96) || (s.x >= 264 && s.x <= 292)) << s.x;
            ASSERT_GE(s.y, 128);
            ASSERT_LE(s.y, 150);
            xs.insert(s.x);
            ys.insert(s.y);
            left += s.x <= 96;
            ++n;
        }
    }
    EXPECT_LT(earliest, 25200 + 600);
    EXPECT_GT(latest, 68400 - 600);
    EXPECT_EQ(xs.size(), 63u + 29u);  // every spot of both porch ends comes up
    EXPECT_EQ(ys.size(), 23u);
    // The two porch ends are picked about equally often despite their different widths.
    EXPECT_NEAR(static_cast<double>(left) / n, 0.5, 0.02);
}

// A chest shows from its time at onward, with no end within the same call. An at of 0 means no
// chest, even at time 0.
TEST(ChestDay, Visibility) {
    ChestState s;
    s.at = 1000;
    EXPECT_FALSE(core::chestVisible(s, 999));
    EXPECT_TRUE(core::chestVisible(s, 1000));
    EXPECT_TRUE(core::chestVisible(s, 90000));
    s.at = 0;
    EXPECT_FALSE(core::chestVisible(s, 0));
    EXPECT_FALSE(core::chestVisible(s, kNow));
}

// The next local midnight in UTC is (today + 1) × kDay − tz. One second before it nothing changes.
// At midnight a fresh day rolls, yesterday's unopened chest disappears, and the new one shows only
// from its own at.
TEST(ChestDay, UnopenedChestIsGoneAtLocalMidnight) {
    const int tz = 7200;
    const int64_t today = (kNow + tz) / kDay;
    ChestState s = rolledOn(kSeed, today, tz);
    const ChestState yesterday = s;
    const int64_t midnight = (today + 1) * kDay - tz;
    ASSERT_TRUE(core::chestVisible(s, midnight - 1));

    core::chestNewDay(s, midnight - 1, tz, kSeed);
    EXPECT_EQ(s, yesterday);
    core::chestNewDay(s, midnight, tz, kSeed);
    EXPECT_EQ(s.day, today + 1);
    EXPECT_FALSE(core::chestVisible(s, midnight));
    EXPECT_EQ(s, rolledOn(kSeed, today + 1, tz));
    EXPECT_TRUE(core::chestVisible(s, s.at));
}

// When the clock moves backwards, even by 30 days, the stored day is kept. Rolling happens only
// when the local day is later than the stored one.
TEST(ChestDay, ClockGoingBack) {
    const int64_t today = kNow / kDay;
    const ChestState rolled = rolledOn(kSeed, today, 0);
    struct Case {
        int64_t now;
        int64_t day, at;  // expected afterwards
    };
    const Case cases[] = {
        // However far back, the rolled day stays: no day is rolled twice.
        {kNow - 3600, today, rolled.at},
        {kNow - kDay, today, rolled.at},
        {kNow - 2 * kDay, today, rolled.at},
        {kNow - 30 * kDay, today, rolled.at},
    };
    for (const Case& c : cases) {
        ChestState s = rolled;
        core::chestNewDay(s, c.now, 0, kSeed);
        EXPECT_EQ(s.day, c.day) << c.now;
        EXPECT_EQ(s.at, c.at) << c.now;
        EXPECT_EQ(s.x, rolled.x) << c.now;
    }

    // A chest opened today is not there again after the clock went back two
    // days and was put right; the next new day rolls as usual.
    ChestState s = rolled;
    core::chestOpen(s, kSeed, true);
    const ChestState opened = s;
    // Going back and forward again never re-rolls the opened day. The next day then matches a
    // fresh roll, so a roll does not depend on earlier state.
    for (const int64_t t : {kNow - 2 * kDay, kNow - kDay, kNow}) core::chestNewDay(s, t, 0, kSeed);
    EXPECT_EQ(s, opened);
    core::chestNewDay(s, kNow + kDay, 0, kSeed);
    EXPECT_EQ(s, rolledOn(kSeed, today + 1, 0));
}

TEST(ChestDay, AbsurdClocksAndSavedDaysStayDefined) {
    // Run under the sanitizers this catches overflow in the day and time sums.
    const int64_t times[] = {INT64_MIN, -1, 0, INT64_MAX};
    const int offsets[] = {INT_MIN, -50400, 0, 50400, INT_MAX};
    const int64_t days[] = {INT64_MIN, -1, 0, INT64_MAX};
    for (int64_t now : times)
        for (int tz : offsets)
            for (int64_t day : days) {
                ChestState s;
                s.day = day;
                s.at = 5;
                core::chestNewDay(s, now, tz, kSeed);
                if (s.at != 5 && s.at != 0) {
                    EXPECT_GE(s.y, 128);
                    EXPECT_LE(s.y, 150);
                }
                const ChestLoot loot = core::chestOpen(s, kSeed, true);
                EXPECT_EQ(s.at, 0);
                EXPECT_TRUE(loot.broken || loot.coins >= 15);
            }
}

TEST(ChestLoot, KnownLoots) {
    // Fixed seeds and days pin down the loot generator: a plain chest, a four-item chest and a
    // broken, empty one.
    const ChestLoot plain = openedOn(12345, 20787);
    EXPECT_FALSE(plain.broken);
    EXPECT_EQ(plain.coins, 16);
    EXPECT_EQ(plain.items, (std::vector<std::string>{"milk"}));
    EXPECT_TRUE(plain.decor.empty());
    EXPECT_TRUE(plain.clothes.empty());

    const ChestLoot more = openedOn(7, -2);
    EXPECT_EQ(more.coins, 45);
    EXPECT_EQ(more.items, (std::vector<std::string>{"juice", "apple", "juice", "medicine"}));

    const ChestLoot broken = openedOn(4, 20787);
    EXPECT_EQ(broken, (ChestLoot{true, 0, {}, {}, {}}));
}

// Loot comes from day and seed alone. Reopening the emptied state and opening an untouched copy
// both repeat the first loot exactly.
TEST(ChestLoot, OpeningTakesTheChestAndRepeats) {
    ChestState s = rolledOn(kSeed, 20000, 0);
    ASSERT_GT(s.at, 0);
    ChestState again = s;
    const ChestLoot first = core::chestOpen(s, kSeed, true);
    EXPECT_EQ(s.at, 0);
    EXPECT_FALSE(core::chestVisible(s, s.at + kDay));
    EXPECT_EQ(core::chestOpen(again, kSeed, true), first);
    EXPECT_EQ(core::chestOpen(s, kSeed, true), first);  // the day and seed alone decide
}

TEST(ChestLoot, TrumpetOnlyWhenAllowedAndNothingElseChanges) {
    // Seed 38 on this day finds the trumpet.
    const ChestLoot with = openedOn(38, 20787, true);
    const ChestLoot without = openedOn(38, 20787, false);
    ASSERT_FALSE(with.decor.empty());
    EXPECT_EQ(with.decor.back(), "trumpet");
    // When allowed, the trumpet comes last in decor. Removing it leaves loot equal to the
    // trumpet-free roll, so allowing it changes no other draw.
    EXPECT_EQ(std::count(without.decor.begin(), without.decor.end(), "trumpet"), 0);

    int trumpets = 0;
    for (int64_t day = 20000; day < 22000; ++day) {
        ChestLoot a = openedOn(kSeed, day, true);
        const ChestLoot b = openedOn(kSeed, day, false);
        EXPECT_EQ(std::count(b.decor.begin(), b.decor.end(), "trumpet"), 0);
        if (!a.decor.empty() && a.decor.back() == "trumpet") {
            a.decor.pop_back();
            ++trumpets;
        }
        ASSERT_EQ(a, b) << day;
    }
    EXPECT_GT(trumpets, 0);
}

// Rates over 30000 days: about 20 % of chests are broken. An intact chest holds 15–50 coins, with
// every value occurring, and one to three foods, each count equally likely. Each care item is
// medicine or soap, with medicine being half of them. Decor must be known and not chest-only, and
// there is at most one piece of clothing.
TEST(ChestLoot, ContentsOverManyDays) {
    int broken = 0, intact = 0, decor = 0, clothes = 0, trumpet = 0, care = 0, medicine = 0;
    // Indexed by the number of foods. Slot 0 stays unused because at least one food is asserted.
    int foodCounts[4] = {};
    std::set<int> coins;
    std::set<std::string> foods;
    for (int64_t day = 10000; day < 40000; ++day) {
        const ChestLoot loot = openedOn(kSeed, day);
        if (loot.broken) {
            ++broken;
            ASSERT_EQ(loot, (ChestLoot{true, 0, {}, {}, {}}));
            continue;
        }
        ++intact;
        ASSERT_GE(loot.coins, 15);
        ASSERT_LE(loot.coins, 50);
        coins.insert(loot.coins);
        int food = 0;
        for (const std::string& id : loot.items) {
            if (kFoods.count(id)) {
                ++food;
                foods.insert(id);
            } else {
                ASSERT_TRUE(id == "medicine" || id == "soap") << id;
                ++care;
                medicine += id == "medicine";
            }
        }
        ASSERT_GE(food, 1);
        ASSERT_LE(food, 3);
        ASSERT_LE(loot.items.size(), 4u);
        ++foodCounts[food];
        for (const std::string& id : loot.decor) {
            if (id == "trumpet") {
                ++trumpet;
            } else {
                ++decor;
                ASSERT_NE(core::findDecor(id), nullptr) << id;
                ASSERT_FALSE(core::chestOnly(id)) << id;
            }
        }
        ASSERT_LE(loot.clothes.size(), 1u);
        clothes += static_cast<int>(loot.clothes.size());
    }
    const double n = intact;
    EXPECT_NEAR(broken / (broken + n), 0.2, 0.01);
    EXPECT_NEAR(decor / n, 0.225, 0.012);
    EXPECT_NEAR(clothes / n, 0.115, 0.01);
    EXPECT_NEAR(trumpet / n, 0.1, 0.01);
    EXPECT_NEAR(care / n, 0.3, 0.012);
    EXPECT_NEAR(static_cast<double>(medicine) / care, 0.5, 0.025);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(foodCounts[k] / n, 1.0 / 3, 0.015) << k;
    EXPECT_EQ(coins.size(), 36u);  // 15 to 50, every value
    EXPECT_EQ(foods, kFoods);
}

}  // namespace
