// The mini-games' rules: catalogue, cooldown, daily bonus, the write-back of
// a play and the scoring of each game.
#include "core/minigames.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/items.h"
#include "core/pet.h"
#include "core/wheel.h"

namespace {

// Day 20000 starts on a multiple of kDay, so at offset 0 kNow falls on local day 20000.
constexpr int64_t kDay = 86400;
constexpr int64_t kNow = 20000 * kDay + 12 * 3600;  // local noon at offset 0

// The cases treat a child with 80 energy as able to play. Each pet case below changes one of these
// fields to make it unable.
core::Pet ablePet() {
    core::Pet p;
    p.stage = core::Stage::Child;
    p.energy = 80;
    return p;
}

// The table comes back as a pointer plus a count through the out parameter. Membership is by exact
// id, so the empty string and "games" are refused.
TEST(MiniGameCatalogue, EighteenIdsInTheirOrder) {
    int n = 0;
    const char* const* ids = core::miniGameTable(&n);
    ASSERT_EQ(n, 18);
    EXPECT_STREQ(ids[0], "catch");
    EXPECT_STREQ(ids[3], "shell");
    EXPECT_STREQ(ids[12], "wheel");
    EXPECT_STREQ(ids[16], "dice");
    EXPECT_STREQ(ids[17], "gold");
    EXPECT_TRUE(core::isMiniGame("maze"));
    EXPECT_FALSE(core::isMiniGame(""));
    EXPECT_FALSE(core::isMiniGame("games"));
    EXPECT_TRUE(core::isLuckGame("shell") && core::isLuckGame("dice") && core::isLuckGame("wheel"));
    EXPECT_FALSE(core::isLuckGame("catch"));
}

// The cooldown is 14400 seconds from the stored play time. A stored value of 0 or below counts as
// never played. The remaining time is clamped to 0 through 14400, so 1800 seconds ago leaves
// 12600, and a play time in the future, even INT64_MAX, shows 14400.
TEST(MiniGameCooldown, FourHoursFromTheLastPlay) {
    struct Case {
        bool entry;
        int64_t played;
        int64_t left;
    } cases[] = {
        {false, 0, 0},                  // never played
        {true, 0, 0},                   // stored 0 means never
        {true, -5, 0},
        {true, kNow - 1800, 12600},     // half an hour ago: 3:30 left
        {true, kNow - 14341, 59},
        {true, kNow - 14400, 0},
        {true, kNow - 90000, 0},
        {true, kNow + 50000, 14400},    // a clock set back shows at most four hours
        {true, INT64_MAX, 14400},
    };
    for (const Case& c : cases) {
        core::Game g;
        // Without an entry the map has no key for the game at all, which must read the same as
        // never played.
        if (c.entry) g.played["jump"] = c.played;
        EXPECT_EQ(core::gameCooldownLeft(g, "jump", kNow), c.left) << c.played;
    }
}

TEST(MiniGameDay, LocalDayFollowsTheOffset) {
    EXPECT_EQ(core::localDay(kNow, 0), 20000);
    EXPECT_EQ(core::localDay(20000 * kDay - 1, 0), 19999);
    EXPECT_EQ(core::localDay(20000 * kDay - 1, 3600), 20000);  // 00:59 local
    // The day is floored, not truncated toward zero, so one second before the epoch is day −1.
    EXPECT_EQ(core::localDay(-1, 0), -1);

    core::Game g;
    // At offset 0 this play falls on day 19999. Shifting by 3600 moves it to 00:30 of day 20000,
    // so it counts today.
    g.played["catch"] = 20000 * kDay - 1800;  // 23:30 UTC the day before
    EXPECT_EQ(core::gamesPlayedToday(g, kNow, 0), 0);
    EXPECT_EQ(core::gamesPlayedToday(g, kNow, 3600), 1);  // 00:30 local in UTC+1
    // Ids outside the catalogue are not counted, however recent.
    g.played["unknown"] = kNow;                           // not a catalogue game
    EXPECT_EQ(core::gamesPlayedToday(g, kNow, 3600), 1);
}

TEST(MiniGameDay, BonusForTheEighteenthGameOncePerDay) {
    core::Game g;
    int n = 0;
    const char* const* ids = core::miniGameTable(&n);
    // Sixteen catalogue games played an hour earlier. The play being applied is counted too, so
    // ids[16] makes seventeen and ids[17] makes eighteen.
    for (int i = 0; i < 16; ++i) g.played[ids[i]] = kNow - 3600;
    core::Reward r;
    r.game = ids[16];
    EXPECT_FALSE(core::applyReward(g, r, kNow, 0).dayBonus);  // the seventeenth
    EXPECT_EQ(g.coins, 0);
    r.game = ids[17];
    // The eighteenth distinct game today pays 100 coins and stores the day in gameBonusDay. That
    // stored day is what refuses the nineteenth play.
    EXPECT_TRUE(core::applyReward(g, r, kNow + 10, 0).dayBonus);
    EXPECT_EQ(g.coins, 100);
    EXPECT_EQ(g.gameBonusDay, 20000);
    r.game = ids[0];
    EXPECT_FALSE(core::applyReward(g, r, kNow + 20, 0).dayBonus);  // a nineteenth play
    EXPECT_EQ(g.coins, 100);
    // The next day counts afresh: one game played there pays nothing.
    EXPECT_FALSE(core::applyReward(g, r, kNow + kDay, 0).dayBonus);
    EXPECT_EQ(core::gamesPlayedToday(g, kNow + kDay, 0), 1);
}

TEST(MiniGameReward, WritesEverythingIntoTheGame) {
    core::Game g;
    g.coins = 5;
    g.hasPet = true;
    g.pet = ablePet();
    g.pet.fun = 20;
    core::Reward r;
    r.game = "shell";
    r.score = 30;
    r.coins = 15;
    r.items = {"apple", "apple", "fish"};
    r.decor = {"tv"};
    r.clothes = {"crown", "scarf"};
    r.recipes = {"cherry_pie"};
    r.luck = 1;
    // applyReward stamps the play time, adds the coins, puts items into inv, decor into decor,
    // clothes into wardrobe and recipes into the recipe set, and records the best score.
    const core::Applied a = core::applyReward(g, r, kNow, 0);
    EXPECT_EQ(g.played["shell"], kNow);
    EXPECT_EQ(g.coins, 20);
    EXPECT_EQ(core::countOf(g.inv, "apple"), 2);
    EXPECT_EQ(core::countOf(g.inv, "fish"), 1);
    EXPECT_EQ(core::countOf(g.decor, "tv"), 1);
    EXPECT_EQ(core::countOf(g.wardrobe, "crown"), 1);
    EXPECT_EQ(core::countOf(g.wardrobe, "scarf"), 1);
    EXPECT_EQ(g.recipe.count("cherry_pie"), 1u);
    EXPECT_EQ(g.best["shell"], 30);
    EXPECT_TRUE(a.newBest);
    EXPECT_TRUE(a.petPlayed);
    EXPECT_NEAR(g.pet.fun, 50, 1e-9);  // 10 + 20 x luck
}

// The first play stores a best of 0 without calling it new. A score equal to the stored best is
// not new either, so only a strictly higher score counts.
TEST(MiniGameReward, BestScoreAndPetRules) {
    core::Game g;
    core::Reward r;
    r.game = "memory";
    EXPECT_FALSE(core::applyReward(g, r, kNow, 0).newBest);  // first play, score 0
    ASSERT_EQ(g.best.count("memory"), 1u);
    EXPECT_EQ(g.best["memory"], 0);
    g.best["memory"] = 40;
    r.score = 40;
    EXPECT_FALSE(core::applyReward(g, r, kNow, 0).newBest);  // equal sets nothing

    // A pet that cannot play keeps its needs.
    struct Case {
        const char* what;
        bool hasPet;
        core::Stage stage;
        bool asleep, sick;
        double energy;
    } cases[] = {
        {"no pet", false, core::Stage::Child, false, false, 80},
        {"egg", true, core::Stage::Egg, false, false, 80},
        {"asleep", true, core::Stage::Child, true, false, 80},
        {"sick", true, core::Stage::Child, false, true, 80},
        {"tired", true, core::Stage::Child, false, false, 14},
    };
    // Each case uses a fresh game with luck 1. applyReward must report that the pet did not play
    // and leave every field of the pet equal to the saved copy.
    for (const Case& c : cases) {
        core::Game h;
        h.hasPet = c.hasPet;
        h.pet = ablePet();
        h.pet.stage = c.stage;
        h.pet.asleep = c.asleep;
        h.pet.sick = c.sick;
        h.pet.energy = c.energy;
        const core::Pet before = h.pet;
        r.luck = 1;
        EXPECT_FALSE(core::applyReward(h, r, kNow, 0).petPlayed) << c.what;
        EXPECT_EQ(h.pet, before) << c.what;
    }
}

// 1999999990 + 50 is clamped to 2000000000.
TEST(MiniGameReward, CoinsStopAtTheCap) {
    core::Game g;
    g.coins = 1999999990;
    core::Reward r;
    r.game = "dice";
    r.coins = 50;
    core::applyReward(g, r, kNow, 0);
    EXPECT_EQ(g.coins, 2000000000);
}

// The second and fourth draws decide whether a decor piece and a clothing piece are added. The
// odds fit 6 % + 22 % × luck for decor and 4 % + 10 % × luck for clothes. Prizes accumulate on the
// same reward across calls.
TEST(MiniGamePrizes, LuckSetsTheOdds) {
    core::Reward r;
    core::addPrizes(r, 0.5, 0.99, 0.5, 0.99);
    EXPECT_TRUE(r.decor.empty());
    EXPECT_TRUE(r.clothes.empty());
    core::addPrizes(r, 0.5, 0.05, 0.5, 0.03);  // under 6 % and 4 % at luck 0
    EXPECT_EQ(r.decor.size(), 1u);
    EXPECT_EQ(r.clothes.size(), 1u);
    core::Reward lucky;
    lucky.luck = 1;
    core::addPrizes(lucky, 0.5, 0.27, 0.5, 0.13);  // under 28 % and 14 % at luck 1
    EXPECT_EQ(lucky.decor.size(), 1u);
    EXPECT_EQ(lucky.clothes.size(), 1u);
}

// Five found shells fit 10 points and 5 coins each, with luck 1.
TEST(MiniGameScores, ShellDiceCatchJumpMemory) {
    const core::Reward five = core::shellReward(5);
    EXPECT_EQ(five.score, 50);
    EXPECT_EQ(five.coins, 25);
    EXPECT_EQ(five.items, (std::vector<std::string>{"apple", "fish"}));
    EXPECT_DOUBLE_EQ(five.luck, 1);
    const core::Reward none = core::shellReward(0);
    EXPECT_EQ(none.score + none.coins, 0);
    EXPECT_TRUE(none.items.empty());

    // Three six-value rolls: a win pays 220 points, 20 coins and candy; a draw pays 140 and 10; a
    // loss pays 30 and 4.
    const int win[6] = {6, 4, 2, 3, 3, 3};
    const core::Reward w = core::diceReward(win);
    EXPECT_EQ(w.score, 220);
    EXPECT_EQ(w.coins, 20);
    EXPECT_EQ(w.items, std::vector<std::string>{"candy"});
    EXPECT_DOUBLE_EQ(w.luck, 0.8);
    const int draw[6] = {5, 3, 2, 4, 4, 2};
    EXPECT_EQ(core::diceReward(draw).score, 140);
    EXPECT_EQ(core::diceReward(draw).coins, 10);
    const int lose[6] = {1, 1, 1, 6, 0, 0};
    EXPECT_EQ(core::diceReward(lose).score, 30);
    EXPECT_EQ(core::diceReward(lose).coins, 4);
    EXPECT_EQ(core::diceSlot(0), 0);
    EXPECT_EQ(core::diceSlot(1), 3);
    EXPECT_EQ(core::diceSlot(4), 2);
    EXPECT_EQ(core::diceSlot(5), 5);

    const std::vector<std::string> foods(10, "apple");
    // Of ten caught apples, eight come back as items. Luck is 130/250 = 0.52, and 300 caps it at
    // 1.
    const core::Reward c = core::catchReward(130, foods, 3);
    EXPECT_EQ(c.items.size(), 8u);
    EXPECT_EQ(c.coins, 2 * 2 + 2 * 3);
    EXPECT_NEAR(c.luck, 0.52, 1e-12);
    EXPECT_DOUBLE_EQ(core::catchReward(300, {}, 0).luck, 1);

    // Items start with an apple above 1500 and grow to apple, soap and cake above 5000.
    EXPECT_TRUE(core::jumpReward(1500, 0).items.empty());
    EXPECT_EQ(core::jumpReward(1501, 0).items, std::vector<std::string>{"apple"});
    EXPECT_EQ(core::jumpReward(5001, 0).items, (std::vector<std::string>{"apple", "soap", "cake"}));
    const core::Reward j = core::jumpReward(4000, 4);
    // The expected totals for 4000 with 4 are written as two addends each: 20 + 400 points and 8 +
    // 33 coins.
    EXPECT_EQ(j.score, 20 + 400);
    EXPECT_EQ(j.coins, 8 + 33);
    EXPECT_DOUBLE_EQ(j.luck, 1);

    const std::vector<std::string> pairs{"apple", "bread", "fish", "candy", "soap", "cake"};
    // The given foods come back unchanged as items. No foods and 0 give a score of 0.
    const core::Reward m = core::memoryReward(pairs, 3);
    EXPECT_EQ(m.score, 75);
    EXPECT_EQ(m.coins, 6);
    EXPECT_DOUBLE_EQ(m.luck, 1);
    EXPECT_EQ(m.items, pairs);
    EXPECT_EQ(core::memoryReward({}, 0).score, 0);
}

// 100 coins and one cake score 20 with luck 2/3. An empty win scores 0 with luck 0.
TEST(MiniGameScores, WheelCountsThingsAndCoins) {
    core::Reward won;
    won.coins = 100;
    won.items = {"cake"};
    const core::Reward r = core::wheelReward(won);
    EXPECT_EQ(r.game, "wheel");
    EXPECT_EQ(r.score, 20);
    EXPECT_NEAR(r.luck, 2.0 / 3, 1e-12);
    const core::Reward blank = core::wheelReward(core::Reward{});
    EXPECT_EQ(blank.score, 0);
    EXPECT_EQ(blank.luck, 0);
}

// Every target lies 3 to 4 turns past the current position. The slice under the pointer at the
// negated target must be the slice drawn by u.
TEST(MiniGameRules, SpinStopsWithTheDrawnPositionUnderThePointer) {
    for (double pos : {0.0, 0.37, 3.9, 7.25})
        for (double u : {0.0, 0.1, 0.5, 0.6, 0.99}) {
            const double to = core::wheelSpinTarget(pos, u);
            EXPECT_GE(to - pos, 3.0);
            EXPECT_LT(to - pos, 4.0 + 1e-9);
            EXPECT_EQ(core::wheelSliceAt(-to), core::wheelSliceAt(u)) << pos << " " << u;
        }
}

TEST(MiniGameRules, CatchKindsAndSwapPairs) {
    struct Case {
        double u;
        const char* kind;
    } kinds[] = {{0.0, "rock"}, {0.119, "rock"}, {0.12, "coin"}, {0.41, "coin"}, {0.43, "apple"},
                 {0.83, "bread"}, {0.91, "fish"}, {0.95, "milk"}, {0.99, "candy"}};
    // Draws below 0.12 give a rock and the next band gives coins. Foods follow in the order apple,
    // bread, fish, milk, candy.
    for (const Case& c : kinds) EXPECT_EQ(core::catchKind(c.u, 0), c.kind) << c.u;
    EXPECT_EQ(core::catchKind(0.2, 40), "rock");  // rocks get likelier with time

    // seen counts ordered swap pairs over 16 draw combinations. Each of the six ordered pairs of
    // distinct shells must come up at least once.
    int seen[3][3] = {};
    for (double u1 : {0.0, 0.4, 0.7, 0.999})
        for (double u2 : {0.0, 0.49, 0.5, 0.999}) {
            int a = 0, b = 0;
            core::shellSwapPair(u1, u2, a, b);
            EXPECT_NE(a, b);
            ++seen[a][b];
        }
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (a != b) {
                EXPECT_GT(seen[a][b], 0) << a << b;
            }
    // The two cases fit 0.45 − 0.06 × (level − 1), so swaps get faster as the level rises.
    EXPECT_DOUBLE_EQ(core::shellSwapTime(1), 0.45);
    EXPECT_NEAR(core::shellSwapTime(5), 0.21, 1e-12);
}

}  // namespace
