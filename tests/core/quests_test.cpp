// Daily delivery tasks: what can be asked for, the daily roll, the hand-in
// and the gold chest.
#include "core/quests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/garden.h"
#include "core/items.h"
#include "core/plants.h"
#include "core/recipes.h"
#include "core/save.h"

namespace {

using core::Game;
using core::Quest;
using core::QuestKind;

// A piece with only its id, place and level set.
core::Placed piece(const char* id, int x = 0, int y = 0, int level = 0) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = y;
    p.level = level;
    return p;
}

// These values are reused by every test below. kTz is added to UTC seconds to find the local day,
// so questDay = (now + kTz) / kDay.
constexpr int64_t kDay = 86400;
constexpr uint64_t kSeed = 0x5eed5eed1234ULL;
constexpr int64_t kNow = 1796000000;  // 2026-11-30 08:53:20 UTC
constexpr int kTz = 3600;

bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

Game freshGame() {
    Game g;
    // The same seed each time, so starter games match and the rolls are repeatable.
    core::giveStarterKit(g, kSeed);
    return g;
}

// A player with every bush and tree, a full farm, a rabbit and a top cook.
Game richGame() {
    Game g = freshGame();
    int n = 0;
    const core::BushDef* bushes = core::bushTable(&n);
    // Each bush row's id is packed as decor with a count of 1.
    for (int i = 0; i < n; ++i) g.decor[bushes[i].id] = 1;
    for (const char* animal : {"chicken", "rooster", "cow", "pig", "goat"}) g.decor[animal] = 1;
    g.house["barn"].push_back(piece("rabbit", 0, 0, 2));
    g.cookXp = 1000000;
    return g;
}

std::set<std::string> cropProducts() {
    std::set<std::string> out;
    int n = 0;
    const core::CropDef* rows = core::cropTable(&n);
    // The set of every crop's product; it is the floor of what any player can gather.
    for (int i = 0; i < n; ++i) out.insert(rows[i].product);
    return out;
}

// ---- what can be asked for ----

TEST(QuestLists, EveryCropCanBeGatheredFromTheStart) {
    const std::set<std::string> crops = cropProducts();
    Game bare;
    // Even a player who owns nothing can gather every crop product. The list comes sorted, with
    // each product once.
    const std::vector<std::string> none = core::gatherable(bare);
    EXPECT_EQ(std::set<std::string>(none.begin(), none.end()), crops) << "a player with nothing";
    EXPECT_EQ(none.size(), crops.size()) << "no repeats";
    EXPECT_TRUE(std::is_sorted(none.begin(), none.end()));

    const std::vector<std::string> starter = core::gatherable(freshGame());
    // The starter kit only adds to the crops, and the list stays sorted with no repeats.
    EXPECT_TRUE(std::includes(starter.begin(), starter.end(), crops.begin(), crops.end()));
    EXPECT_TRUE(std::is_sorted(starter.begin(), starter.end()));
    EXPECT_EQ(std::adjacent_find(starter.begin(), starter.end()), starter.end());
}

TEST(QuestLists, OwnedPlantsAndAnimalsAddTheirGoods) {
    struct Case {
        const char* what;
        void (*give)(Game&);
        const char* gains;
        bool expected;
    };
    const Case cases[] = {
        {"apple tree packed", [](Game& g) { g.decor["tree_apple"] = 1; }, "apple", true},
        {"apple tree, count 0", [](Game& g) { g.decor["tree_apple"] = 0; }, "apple", false},
        {"bush standing in the garden",
         [](Game& g) { g.house["garden"].push_back(piece("bush_currant")); }, "currant", true},
        {"cow in a barn", [](Game& g) { g.house["barn"].push_back(piece("cow")); }, "milk", true},
        {"pig packed", [](Game& g) { g.decor["pig"] = 2; }, "truffle", true},
        {"hens without a rooster", [](Game& g) { g.decor["chicken"] = 4; }, "hen_egg", false},
        {"hens with a rooster",
         [](Game& g) {
             g.decor["chicken"] = 4;
             g.house["barn"].push_back(piece("rooster"));
         },
         "hen_egg", true},
        {"rabbit gives its colour's wool, not the plain row product",
         [](Game& g) { g.house["barn"].push_back(piece("rabbit", 0, 0, 3)); }, core::woolItem(3),
         true},
        {"a packed rabbit's level", [](Game& g) { g.plevel["rabbit"] = {2}; }, core::woolItem(2), true},
        {"a packed rabbit's name", [](Game& g) { g.pname["rabbit"] = {"Hoppel#4"}; }, core::woolItem(4), true},
    };
    for (const Case& c : cases) {
        Game g;  // owns nothing, so only the case's gift counts
        c.give(g);
        EXPECT_EQ(contains(core::gatherable(g), c.gains), c.expected) << c.what;
    }
}

TEST(QuestLists, PackedRabbitWithoutColourGivesNoWool) {
    Game g;
    g.decor["rabbit"] = 1;  // owning a rabbit is not enough: its colour decides the wool
    g.pname["rabbit"] = {"Hoppel"};
    // rfind(prefix, 0) is a prefix test: without a colour, no angora_wool item of any kind may be
    // listed.
    for (const std::string& id : core::gatherable(g)) EXPECT_EQ(id.rfind("angora_wool", 0), std::string::npos) << id;
}

TEST(QuestLists, CookableDishesAreKnownAndMadeOfReachableGoods) {
    const Game fresh = freshGame();
    const std::vector<std::string> gathered = core::gatherable(fresh);
    const std::vector<std::string> dishes = core::cookableDishes(fresh);
    EXPECT_TRUE(contains(dishes, "salad"));
    EXPECT_TRUE(contains(dishes, "carrot_soup"));
    EXPECT_FALSE(contains(dishes, "mash")) << "needs cook level 2";
    EXPECT_FALSE(contains(dishes, "currant_juice")) << "needs a currant bush";
    // Every dish offered must be a known recipe, and each of its ingredients must be either sold
    // in the shop (price above 0) or gatherable.
    for (const std::string& d : dishes) {
        const core::Recipe* r = core::findRecipe(d);
        ASSERT_NE(r, nullptr) << d;
        EXPECT_TRUE(core::recipeKnown(fresh, *r)) << d;
        for (const auto& [id, units] : r->ingredients) {
            const core::ItemDef* row = core::findItem(id);
            EXPECT_TRUE((row && row->price > 0) || contains(gathered, id)) << d << " needs " << id;
        }
    }

    Game g = freshGame();
    g.decor["bush_currant"] = 1;
    EXPECT_TRUE(contains(core::cookableDishes(g), "currant_juice"));
    // A recipe in g.recipe counts as known even below its cook level, and mash's milk comes from
    // the shop.
    g.recipe.insert("mash");  // learned before the level allows it; milk is sold
    EXPECT_TRUE(contains(core::cookableDishes(g), "mash"));
}

// ---- the daily roll ----

TEST(QuestRoll, FreshPlayerGetsTenDifferentTasks) {
    Game g = freshGame();
    // A first roll returns true and records both the exact second and the local day.
    ASSERT_TRUE(core::questsNewDay(g, kNow, kTz));
    EXPECT_EQ(g.quest.size(), 10u);
    EXPECT_EQ(g.questAt, kNow);
    EXPECT_EQ(g.questDay, (kNow + kTz) / kDay);
    std::set<std::string> items;
    for (const Quest& q : g.quest) {
        // insert reports false on a repeat, which catches the same item asked twice.
        EXPECT_TRUE(items.insert(q.item).second) << q.item << " asked twice";
        EXPECT_GE(q.count, 1);
        EXPECT_LE(q.count, 5);
        EXPECT_GE(q.reward, 1);
        EXPECT_FALSE(q.done);
    }
}

TEST(QuestRoll, KnownKindCounts) {
    // Cook and produce tasks from the first two draws of the day's stream,
    // worked out with a separate PCG32: day 20787 gives 3 and 3, 20788 2 and
    // 3, 20789 4 and 4 (seed 0x5eed5eed1234).
    struct Case {
        int64_t day;
        int cooks;
        int produced;
    };
    for (const Case c : {Case{20787, 3, 3}, Case{20788, 2, 3}, Case{20789, 4, 4}}) {
        Game g = richGame();
        // day * kDay - kTz is that local day's midnight in UTC; the roll happens 500 s after it.
        ASSERT_TRUE(core::questsNewDay(g, c.day * kDay - kTz + 500, kTz));
        ASSERT_EQ(g.questDay, c.day);
        int cooks = 0, produced = 0;
        for (const Quest& q : g.quest) {
            cooks += q.kind == QuestKind::Cook;
            produced += q.kind == QuestKind::Produce;
        }
        EXPECT_EQ(cooks, c.cooks) << c.day;
        EXPECT_EQ(produced, c.produced) << c.day;
        EXPECT_EQ(g.quest.size(), 10u);
    }
}

TEST(QuestRoll, SameSeedAndDaySameSet) {
    Game a = richGame();
    Game b = richGame();
    core::questsNewDay(a, kNow, kTz);
    // Any time in the same local day gives the same set for the same seed. The next day, or seed +
    // 1, gives a different one.
    core::questsNewDay(b, kNow + 3000, kTz);  // later the same local day
    EXPECT_EQ(a.quest, b.quest);
    Game c = richGame();
    core::questsNewDay(c, kNow + kDay, kTz);
    EXPECT_NE(a.quest, c.quest);
    Game d = richGame();
    d.seed = kSeed + 1;
    core::questsNewDay(d, kNow, kTz);
    EXPECT_NE(a.quest, d.quest);
}

TEST(QuestRoll, TasksFollowTheirKindsRules) {
    const Game base = richGame();
    const std::vector<std::string> gathered = core::gatherable(base);
    const std::vector<std::string> dishes = core::cookableDishes(base);
    bool sawTruffle = false, sawMilk = false;
    for (int day = 0; day < 120; ++day) {
        Game g = base;
        ASSERT_TRUE(core::questsNewDay(g, kNow + day * kDay, 0));
        ASSERT_EQ(g.quest.size(), 10u);
        std::set<std::string> items;
        for (const Quest& q : g.quest) {
            SCOPED_TRACE(q.item);
            EXPECT_TRUE(items.insert(q.item).second) << "the same item twice in one set";
            const core::ItemDef* row = core::findItem(q.item);
            const int value = core::itemSellValue(q.item);
            // Each kind draws from its own pool: gather tasks from gatherable, cook tasks from
            // cookableDishes, and produce tasks only from goods the shop does not sell.
            switch (q.kind) {
                case QuestKind::Gather: EXPECT_TRUE(contains(gathered, q.item)); break;
                case QuestKind::Cook: EXPECT_TRUE(contains(dishes, q.item)); break;
                case QuestKind::Produce:
                    ASSERT_NE(row, nullptr);
                    EXPECT_LE(row->price, 0) << "the shop sells it";
                    break;
            }
            // Count ranges: truffle 1 to 2, milk 1 to 3, dishes 1 to 2, goods with a sell value of
            // 5 or less 2 to 5 (2 to 4 when produced), and everything else exactly 1.
            int lo = 1, hi = 1;
            if (q.item == "truffle") {
                hi = 2;
                sawTruffle = true;
            } else if (q.item == "milk") {
                hi = 3;
                sawMilk = true;
            } else if (q.kind == QuestKind::Cook) {
                hi = 2;
            } else if (value <= 5) {
                lo = 2;
                hi = q.kind == QuestKind::Produce ? 4 : 5;
            }
            EXPECT_GE(q.count, lo);
            EXPECT_LE(q.count, hi);
            if (row && row->price > 0) {
                // For a shop item the reward stays at least 1 below the buying cost of the asked
                // count, but never falls under 1.
                EXPECT_LE(q.reward, std::max(1, q.count * row->price - 1));
            }
            EXPECT_GE(q.reward, 1);
        }
    }
    // Both special cases must come up within the 120 days, so their ranges were really checked.
    EXPECT_TRUE(sawTruffle);
    EXPECT_TRUE(sawMilk);
}

TEST(QuestRoll, RewardIsSaleValuePlusBonus) {
    // Unpriced goods have no shop cap: r + 1 below 4, r + r / 4 up to 19, r + 4 above.
    for (int day = 0; day < 40; ++day) {
        Game g = richGame();
        core::questsNewDay(g, kNow + day * kDay, 0);
        for (const Quest& q : g.quest) {
            const core::ItemDef* row = core::findItem(q.item);
            if (row && row->price > 0) continue;
            const int r = q.count * core::itemSellValue(q.item);
            // For example, r = 2 pays 3, r = 12 pays 15 and r = 40 pays 44.
            EXPECT_EQ(q.reward, r + (r < 4 ? 1 : r > 19 ? 4 : r / 4)) << q.item;
        }
    }
}

TEST(QuestRoll, RollsOncePerTwentyFourHours) {
    Game g = freshGame();
    ASSERT_TRUE(core::questsNewDay(g, kNow, kTz));
    g.quest[0].done = true;
    // The gate is 24 hours after questAt, not local midnight: one second short keeps the old set
    // with its done flag.
    EXPECT_FALSE(core::questsNewDay(g, kNow + kDay - 1, kTz));
    EXPECT_TRUE(g.quest[0].done) << "the set stays";
    EXPECT_TRUE(core::questsNewDay(g, kNow + kDay, kTz));
    for (const Quest& q : g.quest) EXPECT_FALSE(q.done) << "a new set";
    EXPECT_EQ(g.questAt, kNow + kDay);
    // questAt is now that very second, so a repeat call in the same second is refused.
    EXPECT_FALSE(core::questsNewDay(g, kNow + kDay, kTz)) << "same second: only the first call rolls";
}

TEST(QuestRoll, ClockSetBackWaitsForTheLastRoll) {
    Game g = freshGame();
    core::questsNewDay(g, kNow, kTz);
    const std::vector<Quest> set = g.quest;
    // Times before questAt, days back, are refused too, and questAt and the set are left as they
    // were. The next roll is still due at kNow + kDay.
    for (const int64_t t : {kNow - 5 * kDay, kNow - 4 * kDay, kNow, kNow + kDay - 1}) {
        EXPECT_FALSE(core::questsNewDay(g, t, kTz)) << t;
        EXPECT_EQ(g.questAt, kNow);
        EXPECT_EQ(g.quest, set);
    }
    EXPECT_TRUE(core::questsNewDay(g, kNow + kDay, kTz));
}

TEST(QuestRoll, OlderSaveWaitsForItsDaysMidnight) {
    Game g = freshGame();
    const int64_t d = 20787;
    // A game with only questDay set takes that day's local midnight as questAt, so its next roll
    // comes one day later.
    g.questDay = d;
    const int64_t midnight = d * kDay - kTz;
    EXPECT_FALSE(core::questsNewDay(g, midnight + kDay - 1, kTz));
    EXPECT_EQ(g.questAt, midnight);
    EXPECT_TRUE(core::questsNewDay(g, midnight + kDay, kTz));
    EXPECT_EQ(g.questDay, d + 1);
}

TEST(QuestRoll, BeforeTheEpochTheFirstCallOnlyStamps) {
    Game g = freshGame();
    // A negative time on the first call only stamps questAt. One day later it rolls, and (-1000 +
    // 86400) / 86400 gives day 0.
    EXPECT_FALSE(core::questsNewDay(g, -1000, 0));
    EXPECT_EQ(g.questAt, -1000);
    EXPECT_TRUE(core::questsNewDay(g, -1000 + kDay, 0));
    EXPECT_EQ(g.questDay, 0);

    Game h = freshGame();
    // Local time 100 - 200 = -100 s rounds down to day -1, not toward zero.
    EXPECT_TRUE(core::questsNewDay(h, 100, -200)) << "never rolled: the first call rolls";
    EXPECT_EQ(h.questDay, -1) << "the local day rounds down";
}

TEST(QuestRoll, NextSetIn) {
    Game g;
    g.questAt = kNow;
    // The result is questAt + kDay - now, held at 0 once past. INT64_MIN gives INT64_MAX instead
    // of overflowing.
    EXPECT_EQ(core::questsNextIn(g, kNow), kDay);
    EXPECT_EQ(core::questsNextIn(g, kNow + 3600), kDay - 3600);
    EXPECT_EQ(core::questsNextIn(g, kNow + 2 * kDay), 0);
    EXPECT_EQ(core::questsNextIn(g, INT64_MIN), INT64_MAX);
}

// ---- handing in ----

Game withTwoQuests() {
    Game g;
    g.seed = kSeed;
    g.questAt = kNow;
    // Two open tasks: 3 carrots paying 9 and 1 salad paying 12. The inventory just covers both.
    g.quest = {Quest{QuestKind::Gather, "carrot", 3, 9, false}, Quest{QuestKind::Cook, "salad", 1, 12, false}};
    g.inv["carrot"] = 3;
    g.inv["salad"] = 2;
    g.coins = 100;
    return g;
}

TEST(QuestHandIn, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        int index;
        void (*prepare)(Game&);
    };
    const Case cases[] = {
        {"negative index", -1, [](Game&) {}},
        {"index past the end", 2, [](Game&) {}},
        {"already done", 1, [](Game& g) { g.quest[1].done = true; }},
        {"one item short", 0, [](Game& g) { g.inv["carrot"] = 2; }},
        {"none of the item", 0, [](Game& g) { g.inv.erase("carrot"); }},
    };
    for (const Case& c : cases) {
        Game g = withTwoQuests();
        c.prepare(g);
        // Comparing the whole Game shows that a refused hand-in returns 0 and touches nothing.
        const Game before = g;
        EXPECT_EQ(core::questHandIn(g, c.index), 0) << c.what;
        EXPECT_EQ(g, before) << c.what;
    }
}

TEST(QuestHandIn, PaysAndTakesTheGoods) {
    Game g = withTwoQuests();
    // questsReady counts the open tasks whose goods are on hand.
    EXPECT_EQ(core::questsReady(g), 2);
    EXPECT_EQ(core::questHandIn(g, 0), 9);
    EXPECT_EQ(g.coins, 109);
    EXPECT_TRUE(g.quest[0].done);
    EXPECT_EQ(g.inv.count("carrot"), 0u) << "an emptied entry is removed";
    EXPECT_EQ(core::questsReady(g), 1);
    EXPECT_FALSE(core::questsAllDone(g));
    EXPECT_EQ(g.goldchest, 0);

    EXPECT_EQ(core::questHandIn(g, 1), 12);
    EXPECT_EQ(g.inv["salad"], 1);
    EXPECT_TRUE(core::questsAllDone(g));
    EXPECT_EQ(g.goldchest, 1) << "the last task earns a gold chest";
    EXPECT_EQ(core::questHandIn(g, 1), 0) << "no second payment";
    EXPECT_EQ(g.goldchest, 1);
}

TEST(QuestHandIn, CoinsStopAtTheCap) {
    Game g = withTwoQuests();
    g.coins = 1999999995;
    // 1999999995 + 9 is capped at 2000000000, while the full reward of 9 is still returned.
    EXPECT_EQ(core::questHandIn(g, 0), 9);
    EXPECT_EQ(g.coins, 2000000000);
}

TEST(QuestHandIn, EmptySetIsNotAllDone) {
    Game g;
    // With no tasks at all, nothing counts as done or ready.
    EXPECT_FALSE(core::questsAllDone(g));
    EXPECT_EQ(core::questsReady(g), 0);
}

// ---- the gold chest ----

TEST(GoldChest, StandsAtTheOtherEndOfThePorch) {
    // Known place for seed 0x5eed5eed1234 and a roll at 1796000000, worked
    // out with a separate PCG32: y 131, x 55 on the left, 273 on the right.
    struct Case {
        int dailyX;
        int x;
    };
    // A daily chest at x 180 or more puts the gold chest on the left at 55; below 180 it goes on
    // the right at 273.
    for (const Case c : {Case{180, 55}, Case{250, 55}, Case{179, 273}, Case{40, 273}}) {
        Game g = withTwoQuests();
        g.chest.x = c.dailyX;
        core::goldChestGrant(g);
        EXPECT_EQ(g.goldchest, 1);
        EXPECT_EQ(g.goldchestX, c.x) << c.dailyX;
        EXPECT_EQ(g.goldchestY, 131);
    }
}

TEST(GoldChest, PlaceStaysOnThePorchForAnyRoll) {
    // The stride of 7 * 3607 s is not a whole number of hours, so the sampled rolls fall at varied
    // times of day.
    for (int64_t at = 0; at < 300 * kDay; at += 7 * 3607) {
        for (int dailyX : {60, 260}) {
            Game g;
            g.seed = kSeed;
            g.questAt = at;
            g.chest.x = dailyX;
            core::goldChestGrant(g);
            EXPECT_GE(g.goldchestY, 128);
            EXPECT_LE(g.goldchestY, 150);
            if (dailyX >= 180) {
                EXPECT_GE(g.goldchestX, 34);
                EXPECT_LE(g.goldchestX, 96);
            } else {
                EXPECT_GE(g.goldchestX, 264);
                EXPECT_LE(g.goldchestX, 292);
            }
        }
    }
}

TEST(GoldChest, KnownLoot) {
    // Worked out with a separate PCG32 for seed 0x5eed5eed1234 and a roll at
    // 1796000000; the decor draws are the raw 32-bit outputs.
    struct Case {
        int waiting;
        int coins;
        std::vector<std::string> fruit;
        uint32_t pick, roll;
    };
    const Case cases[] = {
        {1, 113, {"grape", "banana", "plum"}, 3824854005u, 3309195335u},
        {2, 108, {"peach"}, 2249940341u, 3343312073u},
    };
    for (const Case& c : cases) {
        Game g = withTwoQuests();
        g.goldchest = c.waiting;
        const core::ChestLoot loot = core::goldChestOpen(g);
        // Opening takes one waiting chest, and the loot differs with how many were waiting.
        EXPECT_EQ(g.goldchest, c.waiting - 1);
        EXPECT_FALSE(loot.broken);
        EXPECT_EQ(loot.coins, c.coins);
        EXPECT_EQ(loot.items, c.fruit);
        EXPECT_TRUE(loot.clothes.empty());
        // Dividing by 2^32 turns the raw draws into fractions in [0, 1). An empty prize string
        // means no decor.
        const std::string piece = core::rollDecorPrize(1.0, c.roll / 4294967296.0, c.pick / 4294967296.0);
        EXPECT_EQ(loot.decor, piece.empty() ? std::vector<std::string>{} : std::vector<std::string>{piece});
    }
}

TEST(GoldChest, LootRanges) {
    const std::set<std::string> fruit = {"apple", "pear",  "cherry", "plum",   "peach", "apricot",
                                         "orange", "lemon", "banana", "grape", "kiwi"};
    for (int64_t at = 1; at < 200 * kDay; at += 5 * 3607) {
        Game g;
        g.seed = kSeed;
        g.questAt = at;
        g.goldchest = 1;
        const core::ChestLoot loot = core::goldChestOpen(g);
        // Over many rolls: 60 to 120 coins, one to three fruits from the eleven, and at most one
        // decor piece.
        EXPECT_GE(loot.coins, 60);
        EXPECT_LE(loot.coins, 120);
        EXPECT_GE(loot.items.size(), 1u);
        EXPECT_LE(loot.items.size(), 3u);
        for (const std::string& f : loot.items) EXPECT_EQ(fruit.count(f), 1u) << f;
        EXPECT_LE(loot.decor.size(), 1u);
    }
}

TEST(GoldChest, NoneWaitingGivesNothing) {
    Game g = withTwoQuests();
    // With no chest waiting, opening gives empty loot and the count stays at 0 instead of going
    // negative.
    EXPECT_EQ(core::goldChestOpen(g), core::ChestLoot{});
    EXPECT_EQ(g.goldchest, 0);
}

}  // namespace
