// Scoring and rules of fishing, whack, balloon, stack, echo and dig.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/minigames.h"
#include "core/rng.h"

namespace {

using Items = std::vector<std::string>;

// One expected reward: the first field names the case in failure output, and luck is compared
// within 0.001.
struct Want {
    const char* what;
    core::Reward got;
    int score, coins;
    Items items;
    double luck;
};

void expectRewards(const std::vector<Want>& cases) {
    for (const Want& w : cases) {
        SCOPED_TRACE(w.what);
        EXPECT_EQ(w.got.score, w.score);
        EXPECT_EQ(w.got.coins, w.coins);
        EXPECT_EQ(w.got.items, w.items);
        EXPECT_NEAR(w.got.luck, w.luck, 0.001);
        // None of these games gives decor, clothes or recipes.
        EXPECT_TRUE(w.got.decor.empty() && w.got.clothes.empty() && w.got.recipes.empty());
    }
}

TEST(FishingRules, CatchAndReward) {
    // The roll maps to fish below 0.6, coins below 0.85, and boot from 0.85 upward.
    EXPECT_EQ(core::fishingCatch(0), "fish");
    EXPECT_EQ(core::fishingCatch(0.5999), "fish");
    EXPECT_EQ(core::fishingCatch(0.6), "coins");
    EXPECT_EQ(core::fishingCatch(0.8499), "coins");
    EXPECT_EQ(core::fishingCatch(0.85), "boot");
    EXPECT_EQ(core::fishingReward(0, 0, 0).game, "fishing");
    expectRewards({
        {"six fish", core::fishingReward(90, 6, 0), 90, 8, Items(4, "fish"), 1},
        {"six boots", core::fishingReward(6, 0, 0), 6, 0, {}, 6 / 70.0},
        {"three fish, two coin catches", core::fishingReward(61, 3, 16), 61, 16, Items(3, "fish"), 61 / 70.0},
        {"nothing", core::fishingReward(0, 0, 0), 0, 0, {}, 0},
    });
}

TEST(WhackRules, HolesUpTimesAndReward) {
    core::Pcg32 g = core::pcgSeed(12345, 54);
    int last = -1;
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 500; ++i) {
        const int h = core::whackHole(g, last);
        ASSERT_GE(h, 0);
        ASSERT_LT(h, 6);
        // The hole is always in 0..5 and never repeats the previous one; with this seed all six
        // appear within 500 draws.
        ASSERT_NE(h, last);
        ++seen[static_cast<size_t>(h)];
        last = h;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0);
    EXPECT_DOUBLE_EQ(core::whackUpTime(0), 0.9);
    // The time a mole stays up shrinks from 0.9 s at 0 hits to 0.55 s at 15.
    EXPECT_NEAR(core::whackUpTime(15), 0.55, 1e-12);
    expectRewards({
        {"sixteen gold", core::whackReward(32), 160, 64, {"cake"}, 1},
        {"ten", core::whackReward(10), 50, 20, {"cake"}, 10 / 18.0},
        {"nine", core::whackReward(9), 45, 18, {}, 0.5},
        {"eighteen", core::whackReward(18), 90, 36, {"cake"}, 1},
        {"none", core::whackReward(0), 0, 0, {}, 0},
    });
}

TEST(BalloonRules, KindsClockAndReward) {
    // Rolls below 0.08 give kind 2, those below 0.22 give kind 3, and the rest give kind 1.
    EXPECT_EQ(core::balloonKind(0.079), 2);
    EXPECT_EQ(core::balloonKind(0.08), 3);
    EXPECT_EQ(core::balloonKind(0.219), 3);
    EXPECT_EQ(core::balloonKind(0.22), 1);
    EXPECT_EQ(core::balloonSecondsShown(0), 40);
    EXPECT_EQ(core::balloonSecondsShown(0.3), 40);
    // The clock shows 40 minus elapsed time, rounded up and never below 0: 1.5 s gives 38.5 and
    // shows 39, 39.9 s shows 1.
    EXPECT_EQ(core::balloonSecondsShown(1.5), 39);
    EXPECT_EQ(core::balloonSecondsShown(39.9), 1);
    EXPECT_EQ(core::balloonSecondsShown(40), 0);
    EXPECT_EQ(core::balloonSecondsShown(41), 0);
    expectRewards({
        {"29", core::balloonReward(29), 145, 29, {}, 29 / 45.0},
        {"30", core::balloonReward(30), 150, 30, {"candy"}, 30 / 45.0},
        {"45", core::balloonReward(45), 225, 45, {"candy", "cake"}, 1},
        {"0", core::balloonReward(0), 0, 0, {}, 0},
    });
}

TEST(StackRules, Drops) {
    using K = core::StackDrop::Kind;
    // Inputs are the lower block's x and width and the mover's x; expected results are the block
    // left standing (x, w) and the piece that falls (bitX, bitW).
    struct Case {
        const char* what;
        double x0, w0, mover;
        K kind;
        double x, w, bitX, bitW;
    } cases[] = {
        {"dead on", 115, 90, 115, K::Perfect, 115, 90, 0, 0},
        {"2.5 right", 115, 90, 117.5, K::Perfect, 115, 90, 0, 0},
        {"2.5 left", 115, 90, 112.5, K::Perfect, 115, 90, 0, 0},
        {"2.6 right cuts", 115, 90, 117.6, K::Cut, 117.6, 87.4, 205, 2.6},
        {"2.6 left cuts", 115, 90, 112.4, K::Cut, 115, 87.4, 112.4, 2.6},
        {"overlap 1 misses", 115, 90, 204, K::Miss, 0, 0, 204, 90},
        {"overlap 1 left misses", 115, 90, 26, K::Miss, 0, 0, 26, 90},
        {"overlap 1.5 cuts", 115, 90, 203.5, K::Cut, 203.5, 1.5, 205, 88.5},
        {"far away", 115, 90, 20, K::Miss, 0, 0, 20, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::StackDrop d = core::stackDrop(c.x0, c.w0, c.mover);
        EXPECT_EQ(d.kind, c.kind);
        if (c.kind != K::Miss) {
            EXPECT_NEAR(d.x, c.x, 1e-9);
            EXPECT_NEAR(d.w, c.w, 1e-9);
        }
        if (c.kind != K::Perfect) {
            EXPECT_NEAR(d.bitX, c.bitX, 1e-9);
            EXPECT_NEAR(d.bitW, c.bitW, 1e-9);
        }
    }
    // The speed rises from 76 at the first block to 220 at the twenty-fifth.
    EXPECT_DOUBLE_EQ(core::stackSpeed(1), 76);
    EXPECT_DOUBLE_EQ(core::stackSpeed(25), 220);
    expectRewards({
        {"perfect tower", core::stackReward(25, 25), 375, 50, {"bread", "cake"}, 1},
        {"miss first", core::stackReward(0, 0), 0, 0, {}, 0},
        {"fifteen", core::stackReward(15, 2), 160, 17, {"bread"}, 0.6},
        {"fourteen", core::stackReward(14, 0), 140, 14, {}, 14 / 25.0},
    });
}

TEST(EchoRules, TempoAndReward) {
    // The interval shrinks from 0.60 s at round 1 to 0.32 s at round 15 and stays there.
    EXPECT_NEAR(core::echoInterval(1), 0.60, 1e-12);
    EXPECT_NEAR(core::echoInterval(15), 0.32, 1e-12);
    EXPECT_NEAR(core::echoInterval(20), 0.32, 1e-12);
    expectRewards({
        {"fifteen", core::echoReward(15), 150, 45, {"juice", "cocoa"}, 1},
        {"twelve", core::echoReward(12), 120, 36, {"juice", "cocoa"}, 1},
        {"six", core::echoReward(6), 60, 18, {"juice"}, 0.5},
        {"five", core::echoReward(5), 50, 15, {}, 5 / 12.0},
        {"none", core::echoReward(0), 0, 0, {}, 0},
    });
}

TEST(DigRules, TreasuresAreThreeDifferentTiles) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
        core::Pcg32 g = core::pcgSeed(seed, 54);
        std::vector<int> t = core::digTreasures(g);
        ASSERT_EQ(t.size(), 3u);
        for (int i : t) {
            EXPECT_GE(i, 0);
            // Tiles are numbered 0..31, and 199 seeds are checked for three distinct ones.
            EXPECT_LT(i, 32);
        }
        std::sort(t.begin(), t.end());
        EXPECT_TRUE(std::adjacent_find(t.begin(), t.end()) == t.end());
    }
}

TEST(DigRules, HintsCountStepsToHiddenTreasures) {
    // Treasures at (col 0, row 0) and (col 7, row 3).
    const std::vector<int> treasures = {0, 31};
    // -1 marks an undug tile; the grid is 8 columns by 4 rows.
    std::vector<int> tiles(32, -1);
    EXPECT_EQ(core::digHint(0, treasures, tiles), 0);
    EXPECT_EQ(core::digHint(1, treasures, tiles), 1);
    EXPECT_EQ(core::digHint(8, treasures, tiles), 1);
    // The hint is the row plus column steps to the nearest unfound treasure, capped at 4: tile 9
    // is one column and one row from tile 0, giving 2, and tile 4 is 4 steps from 0 but 6 from 31.
    EXPECT_EQ(core::digHint(9, treasures, tiles), 2);
    EXPECT_EQ(core::digHint(3, treasures, tiles), 3);
    EXPECT_EQ(core::digHint(4, treasures, tiles), 4);
    EXPECT_EQ(core::digHint(30, treasures, tiles), 1);
    // Columns do not wrap: tile 8 is not next to tile 7.
    EXPECT_EQ(core::digHint(7, {8}, tiles), 4);
    // A treasure found no longer counts.
    tiles[0] = 0;
    // With tile 0 dug, tile 1 is 9 steps from tile 31, so the hint caps at 4; once both treasures
    // are found, the hint is also 4.
    EXPECT_EQ(core::digHint(1, treasures, tiles), 4);
    EXPECT_EQ(core::digHint(23, treasures, tiles), 1);
    tiles[31] = 0;
    EXPECT_EQ(core::digHint(23, treasures, tiles), 4);
}

TEST(DigRules, Reward) {
    expectRewards({
        {"three, last shovel", core::digReward(3, 0), 90, 21, {"seed_rose", "cake"}, 3 / 3.5},
        {"three, nine left", core::digReward(3, 9), 135, 39, {"seed_rose", "cake"}, 1},
        {"three, two left", core::digReward(3, 2), 100, 25, {"seed_rose", "cake"}, 3.25 / 3.5},
        {"two", core::digReward(2, 0), 60, 14, {"seed_rose"}, 2 / 3.5},
        {"one", core::digReward(1, 0), 30, 7, {}, 1 / 3.5},
        {"none", core::digReward(0, 0), 0, 0, {}, 0},
    });
    EXPECT_EQ(core::digReward(0, 0).game, "dig");
}

}  // namespace
