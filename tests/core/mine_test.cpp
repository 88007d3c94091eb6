// The moles of the mine vault: daily wishes, feeding and the dig job.
#include "core/mine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/items.h"
#include "core/quests.h"

namespace {

using core::Game;
using core::MoleWish;

// A piece with only its id, place and level set.
core::Placed piece(const char* id, int x = 0, int y = 0, int level = 0) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = y;
    p.level = level;
    return p;
}

constexpr int64_t kDay = 86400;
// A fixed seed makes the hash-driven wishes in KnownWishes reproducible.
constexpr uint64_t kSeed = 0x5eed5eed1234ULL;
constexpr int64_t kToday = 20000;
// Midday of day kToday in UTC, so mineDay(kNoon, 0) is kToday.
constexpr int64_t kNoon = kToday * kDay + 43200;

Game moleGame() {
    Game g;
    g.seed = kSeed;
    return g;
}

// Gives enough of every wished dish for the moles.
void stockWishes(Game& g) {
    // Two units is the largest wish count, so every wish can be fed; empty wish slots are skipped.
    for (const MoleWish& w : g.moleWish)
        if (!w.item.empty()) core::addItem(g.inv, w.item, 2);
}

// Runs a whole dig job: rolls, feeds all three, lets 24 hours pass.
int64_t digOneDay(Game& g, int64_t now) {
    // The UTC day of now is used both for rolling and for feeding. The third feeding starts the
    // job at now and the tick a day later ends it; the returned time lets callers chain one job
    // per day.
    const int64_t day = core::mineDay(now, 0);
    core::moleRoll(g, day);
    stockWishes(g);
    for (int i = 0; i < 3; ++i) core::feedMole(g, i, day, now);
    EXPECT_TRUE(core::molesWorking(g));
    EXPECT_TRUE(core::mineTick(g, now + kDay));
    return now + kDay;
}

TEST(MineDay, RoundsDownInLocalTime) {
    struct Case {
        int64_t now;
        int tz;
        int64_t day;
    };
    const Case cases[] = {
        {0, 0, 0},          {86399, 0, 0}, {86400, 0, 1},    {-1, 0, -1},
        {3599, -3600, -1},  {3600, -3600, 0}, {82800, 3600, 1}, {-86400, 0, -1},
        {-86401, 0, -2},
    };
    // The offset is added before flooring by 86400: 3599 - 3600 = -1 floors to day -1, 82800 +
    // 3600 = 86400 gives day 1, and -86401 gives day -2.
    for (const Case& c : cases) EXPECT_EQ(core::mineDay(c.now, c.tz), c.day) << c.now << " " << c.tz;
}

TEST(MoleWishes, FreshGameRollsThreeDifferentWishesForToday) {
    Game g = moleGame();
    // A fresh game has dug nothing and holds no wishes until the first roll.
    EXPECT_EQ(g.mine, 0);
    EXPECT_TRUE(g.moleWish.empty());
    core::moleRoll(g, kToday);
    ASSERT_EQ(g.moleWish.size(), 3u);
    EXPECT_EQ(g.moleDay, kToday);
    const std::vector<std::string> dishes = core::cookableDishes(g);
    for (const MoleWish& w : g.moleWish) {
        EXPECT_TRUE(std::find(dishes.begin(), dishes.end(), w.item) != dishes.end()) << w.item;
        EXPECT_GE(w.count, 1);
        // Every wish asks for one or two units.
        EXPECT_LE(w.count, 2);
    }
    EXPECT_NE(g.moleWish[0].item, g.moleWish[1].item);
    EXPECT_NE(g.moleWish[0].item, g.moleWish[2].item);
    EXPECT_NE(g.moleWish[1].item, g.moleWish[2].item);
}

TEST(MoleWishes, KnownWishes) {
    // Rule hashes of seed 0x5eed5eed1234, step 20000, labels "mole0".."mole2",
    // worked out separately; each mole picks from the dishes not yet picked.
    const uint64_t h[3] = {0x9cf905aacdd085e8ULL, 0xc996d4f02153b96dULL, 0x09c501c5c19e23fdULL};
    Game g = moleGame();
    std::vector<std::string> left = core::cookableDishes(g);
    ASSERT_GE(left.size(), 3u);
    core::moleRoll(g, kToday);
    for (int i = 0; i < 3; ++i) {
        // Each mole takes left[h % size] and that dish is then removed, so later moles cannot
        // repeat it.
        const std::string item = left[h[i] % left.size()];
        left.erase(std::remove(left.begin(), left.end(), item), left.end());
        // Dishes selling above 11 are wished once; cheaper ones take 1 plus bit 20 of the hash, so
        // a cheap dish with that bit set is wished twice.
        const int count = core::itemSellValue(item) > 11 ? 1 : 1 + static_cast<int>((h[i] >> 20) & 1);
        EXPECT_EQ(g.moleWish[i], (MoleWish{item, count})) << i;
    }
}

TEST(MoleWishes, SameDaySameWishesNewDayNewRoll) {
    Game a = moleGame();
    core::moleRoll(a, kToday);
    const std::vector<MoleWish> today = a.moleWish;
    // Rolling again on the same day changes nothing.
    core::moleRoll(a, kToday);
    EXPECT_EQ(a.moleWish, today);
    // An earlier day is ignored and moleDay keeps the later day.
    core::moleRoll(a, kToday - 3);  // clock set back: the later day's wishes stay
    EXPECT_EQ(a.moleWish, today);
    EXPECT_EQ(a.moleDay, kToday);

    Game b = moleGame();
    b.moleWish = {MoleWish{"x", 1}};  // an older save may hold fewer
    b.moleDay = kToday - 1;
    // An outdated, short wish list is replaced in full, and with the same seed and day it matches
    // game a's wishes.
    core::moleRoll(b, kToday);
    EXPECT_EQ(b.moleWish, today);

    bool changed = false;
    for (int64_t d = kToday + 1; d < kToday + 6; ++d) {
        core::moleRoll(a, d);
        changed |= a.moleWish != today;
    }
    EXPECT_TRUE(changed);
}

TEST(MoleWishes, NewDayReplacesOnlyTheUnfedWish) {
    Game g = moleGame();
    g.moleDay = kToday - 1;
    g.moleWish = {MoleWish{"salad", 2}, MoleWish{"carrot_soup", 1}, MoleWish{"cucumber_salad", 1}};
    // Bits 0 and 1 mark moles 0 and 1 as fed; their wishes carry over to the new day.
    g.moleFed = 0b011;
    core::moleRoll(g, kToday);
    EXPECT_EQ(g.moleWish[0], (MoleWish{"salad", 2}));
    EXPECT_EQ(g.moleWish[1], (MoleWish{"carrot_soup", 1}));
    EXPECT_EQ(g.moleDay, kToday);
    // Fed wishes do not count as picked: mole 2 chooses from every dish.
    const std::vector<std::string> dishes = core::cookableDishes(g);
    const uint64_t h = 0x09c501c5c19e23fdULL;
    // Because fed dishes are not excluded, mole 2 draws from the full list with its own hash, the
    // same one as in KnownWishes.
    EXPECT_EQ(g.moleWish[2].item, dishes[h % dishes.size()]);
}

TEST(MoleWishes, NoRollWhileDiggingOrOnceFree) {
    Game digging = moleGame();
    digging.mineWork = kNoon;
    core::moleRoll(digging, kToday);
    // A running job (nonzero mineWork) blocks rolling, and so does a count of 14 finished jobs.
    EXPECT_TRUE(digging.moleWish.empty());
    Game free = moleGame();
    free.mine = 14;
    core::moleRoll(free, kToday);
    EXPECT_TRUE(free.moleWish.empty());
}

// ---- feeding ----

TEST(MoleFeeding, ThreeFeedingsStartTheJob) {
    Game g = moleGame();
    core::moleRoll(g, kToday);
    stockWishes(g);
    // Feeding returns 0 for a single feeding and 1 when the third feeding starts the job; the
    // order of moles does not matter.
    EXPECT_EQ(core::feedMole(g, 0, kToday, kNoon), 0);
    EXPECT_EQ(core::feedMole(g, 2, kToday, kNoon), 0);
    EXPECT_FALSE(core::molesWorking(g));
    EXPECT_EQ(core::feedMole(g, 1, kToday, kNoon), 1);
    // moleFed is a bitmask, so all three fed is 7, and the job's start is the feeding time.
    EXPECT_EQ(g.moleFed, 7);
    EXPECT_EQ(g.mineWork, kNoon);
    EXPECT_TRUE(core::molesWorking(g));
    // Feeding during a running job returns 3.
    EXPECT_EQ(core::feedMole(g, 1, kToday, kNoon + 10), 3);
}

TEST(MoleFeeding, TakesTheWishedUnits) {
    Game g = moleGame();
    g.moleDay = kToday;
    g.moleWish = {MoleWish{"salad", 2}, MoleWish{"carrot_soup", 1}, MoleWish{"cucumber_salad", 1}};
    g.inv["salad"] = 3;
    EXPECT_EQ(core::feedMole(g, 0, kToday, kNoon), 0);
    // The wished count of 2 is taken from the 3 held, and only bit 0 is set.
    EXPECT_EQ(g.inv["salad"], 1);
    EXPECT_EQ(g.moleFed, 1);
}

TEST(MoleFeeding, RefusalsTakeNothing) {
    struct Case {
        const char* what;
        int wish;
        void (*prepare)(Game&);
        int code;
    };
    // Codes: 4 already fed, 5 too few units or a wish index outside 0..2, 2 vault freed, 3
    // digging. The last case shows the freed-vault check comes before the index check.
    const Case cases[] = {
        {"already fed", 0, [](Game& g) { g.moleFed = 1; }, 4},
        {"one unit short of two", 0, [](Game& g) { g.inv["salad"] = 1; }, 5},
        {"wish below 0", -1, [](Game&) {}, 5},
        {"wish past 2", 3, [](Game&) {}, 5},
        {"vault free", 0, [](Game& g) { g.mine = 14; }, 2},
        {"digging", 0, [](Game& g) { g.mineWork = kNoon - 100; }, 3},
        {"vault free beats a bad wish", 7, [](Game& g) { g.mine = 14; }, 2},
    };
    for (const Case& c : cases) {
        Game g = moleGame();
        g.moleDay = kToday;
        g.moleWish = {MoleWish{"salad", 2}, MoleWish{"carrot_soup", 1}, MoleWish{"cucumber_salad", 1}};
        g.inv["salad"] = 5;
        c.prepare(g);
        // The whole game is compared afterwards, so a refusal may not change any field.
        const Game before = g;
        EXPECT_EQ(core::feedMole(g, c.wish, kToday, kNoon), c.code) << c.what;
        EXPECT_EQ(g, before) << c.what;
    }
}

TEST(MoleFeeding, StartAtOrBeforeTheEpochStillCountsAsDigging) {
    Game g = moleGame();
    g.moleDay = -1;
    g.moleWish = {MoleWish{"salad", 1}, MoleWish{"salad", 1}, MoleWish{"salad", 1}};
    g.moleFed = 0b011;
    g.inv["salad"] = 1;
    // This is the third feeding, so it starts a job at -500. mineWork is 0 when idle, and -500 is
    // still a valid start.
    EXPECT_EQ(core::feedMole(g, 2, -1, -500), 1);
    EXPECT_EQ(g.mineWork, -500);  // a time before 1970 is a time like any other
    EXPECT_TRUE(core::molesWorking(g));
    // At -400, 100 s of the day-long job have passed.
    EXPECT_EQ(core::mineWorkLeft(g, -400), 86400 - 100);
}

// ---- the dig job ----

TEST(DigJob, EndsExactlyADayAfterItsStart) {
    Game g = moleGame();
    core::moleRoll(g, kToday);
    stockWishes(g);
    for (int i = 0; i < 3; ++i) core::feedMole(g, i, kToday, kNoon);
    // One second short of a full day does not end the job.
    EXPECT_FALSE(core::mineTick(g, kNoon + kDay - 1));
    EXPECT_EQ(g.mine, 0);
    EXPECT_TRUE(core::mineTick(g, kNoon + kDay));
    // Ending a job adds one to mine, clears mineWork and moleFed, records the UTC day of the end,
    // and leaves three empty wishes until the next roll.
    EXPECT_EQ(g.mine, 1);
    EXPECT_EQ(g.mineWork, 0);
    EXPECT_EQ(g.moleFed, 0);
    EXPECT_EQ(g.mineDay, kToday + 1) << "the UTC day the job ended";
    ASSERT_EQ(g.moleWish.size(), 3u);
    for (const MoleWish& w : g.moleWish) EXPECT_EQ(w, MoleWish{});
    EXPECT_FALSE(core::mineTick(g, kNoon + kDay + 5)) << "no job runs";

    core::moleRoll(g, kToday + 1);
    for (const MoleWish& w : g.moleWish) EXPECT_FALSE(w.item.empty()) << "new wishes for the new day";
}

TEST(DigJob, FeedingEndsAFinishedJobFirst) {
    Game g = moleGame();
    // This job started exactly a day before the feeding, so it is due.
    g.mineWork = kNoon - kDay;
    g.moleFed = 7;
    core::addItem(g.inv, "salad", 5);
    const int code = core::feedMole(g, 0, kToday, kNoon);
    EXPECT_EQ(g.mine, 1);
    // Feeding first completes the due job, which is why it is not refused as digging.
    EXPECT_NE(code, 3);
}

TEST(DigJob, ClockSetBackIsWaitedOut) {
    Game g = moleGame();
    g.mineWork = kNoon;
    // A tick before the start neither ends nor restarts the job.
    EXPECT_FALSE(core::mineTick(g, kNoon - 5000));
    EXPECT_EQ(g.mineWork, kNoon);  // the job keeps its start and its length
    EXPECT_FALSE(core::mineTick(g, kNoon + kDay - 1));
    EXPECT_TRUE(core::mineTick(g, kNoon + kDay));

    Game early = moleGame();
    early.mineWork = 1000;
    // The tick time lies before the start, so the job is left running, as it was for the earlier
    // case.
    EXPECT_FALSE(core::mineTick(early, -3000)) << "a start before the epoch would end the job";
    EXPECT_TRUE(core::molesWorking(early));
}

TEST(DigJob, ProgressAndTimeLeft) {
    Game g = moleGame();
    // With no job, both progress and time left are 0.
    EXPECT_EQ(core::mineWorkProgress(g, kNoon), 0.0);
    EXPECT_EQ(core::mineWorkLeft(g, kNoon), 0);
    g.mineWork = kNoon;
    struct Case {
        int64_t offset;
        double progress;
        int64_t left;
    };
    const Case cases[] = {
        {-7200, 0.0, kDay}, {0, 0.0, kDay}, {21600, 0.25, 64800}, {kDay, 1.0, 0}, {3 * kDay, 1.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(core::mineWorkProgress(g, kNoon + c.offset), c.progress) << c.offset;
        EXPECT_EQ(core::mineWorkLeft(g, kNoon + c.offset), c.left) << c.offset;
    }
}

TEST(DigJob, FourteenthDayFreesTheVaultOnce) {
    Game g = moleGame();
    int64_t now = kNoon;
    // Thirteen chained jobs leave mine one short of freeing the vault.
    for (int d = 0; d < 13; ++d) now = digOneDay(g, now);
    EXPECT_EQ(g.mine, 13);
    EXPECT_FALSE(core::vaultFree(g));
    EXPECT_EQ(g.house.count("mine_vault"), 0u);

    now = digOneDay(g, now);
    EXPECT_EQ(g.mine, 14);
    EXPECT_TRUE(core::vaultFree(g));
    const std::vector<core::Placed>& vault = g.house["mine_vault"];
    // The fourteenth job furnishes mine_vault with three storage cabinets at y 126 and x 70, 130
    // and 190, each at level 0.
    ASSERT_EQ(vault.size(), 3u);
    const int xs[] = {70, 130, 190};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(vault[i], (piece("storage_cabinet", xs[i], 126))) << i;

    // Once the vault is free, feeding is refused with 2 and no new job starts.
    EXPECT_EQ(core::feedMole(g, 0, core::mineDay(now, 0), now), 2);
    EXPECT_FALSE(core::molesWorking(g));
}

TEST(DigJob, JobLeftInAFreedVaultDoesNotFurnishAgain) {
    Game g = moleGame();
    g.mine = 14;
    g.house["mine_vault"] = {piece("storage_cabinet", 70, 126)};
    g.mineWork = kNoon;
    // A job finishing with mine already at 14 neither raises the count nor adds cabinets.
    EXPECT_TRUE(core::mineTick(g, kNoon + kDay));
    EXPECT_EQ(g.mine, 14);
    EXPECT_EQ(g.house["mine_vault"].size(), 1u);
}

}  // namespace
