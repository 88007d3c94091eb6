// Forest trees, bushes and fruit trees, care plants and the aquarium.
#include "core/plants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/garden.h"
#include "core/timemath.h"
#include "core/weather.h"

namespace {

constexpr int64_t kJune1 = 1780272000;  // 2026-06-01 00:00 UTC
constexpr int64_t kMin = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
// XP totals that put gardenXp at garden levels 50 and 99 for the bonus checks in
// BonusByLevelAndRefusals.
constexpr int kXpLevel50 = 24500;
constexpr int kXpLevel99 = 97020;

// Only id and place are set. The place matters for fruit trees, because the worm roll differs
// between two trees in the same minute at different x.
core::Placed piece(const char* id, int x = 100, int y = 140) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = y;
    return p;
}

TEST(PlantTables, CountsAndRows) {
    int n = 0;
    // The table is returned as a pointer, with its length written through the out parameter.
    // Lookups hand back pointers into the same array, so the checks below compare addresses, not
    // copies.
    const core::WoodDef* w = core::woodTable(&n);
    ASSERT_EQ(n, 4);
    EXPECT_STREQ(w[0].id, "oak");
    EXPECT_STREQ(w[0].sapling, "sapling_oak");
    EXPECT_STREQ(w[0].log, "log_oak");
    EXPECT_EQ(w[0].minutes, 1440);
    EXPECT_EQ(w[0].logs, 4);
    EXPECT_EQ(w[1].minutes, 720);
    EXPECT_EQ(w[1].logs, 3);
    EXPECT_EQ(core::findWood("maple"), &w[3]);
    EXPECT_EQ(w[3].minutes, 1200);
    EXPECT_EQ(core::woodForSapling("sapling_spruce"), &w[2]);
    // findWood takes a wood id and woodForSapling takes a sapling id; feeding either one the other
    // kind of id gives null.
    EXPECT_EQ(core::findWood("tree_apple"), nullptr);
    EXPECT_EQ(core::woodForSapling("oak"), nullptr);

    const core::BushDef* b = core::bushTable(&n);
    ASSERT_EQ(n, 18);
    struct Row {
        int index;
        const char* id;
        const char* fruit;
        int minutes;
        int yield;
    };
    // Spot checks by index: each row's fruit, growth minutes and base yield, and that findBush
    // returns that very row.
    const Row rows[] = {
        {0, "bush_raspberry", "raspberry", 720, 4}, {2, "bush_currant", "currant", 600, 3},
        {7, "bush_grape", "grape", 840, 5},         {8, "tree_apple", "apple", 1440, 6},
        {10, "tree_cherry", "cherry", 1080, 8},     {16, "tree_banana", "banana", 1440, 5},
        {17, "bush_kiwi", "kiwi", 900, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_STREQ(b[r.index].id, r.id);
        EXPECT_STREQ(b[r.index].fruit, r.fruit);
        EXPECT_EQ(b[r.index].minutes, r.minutes);
        EXPECT_EQ(b[r.index].yield, r.yield);
        EXPECT_EQ(core::findBush(r.id), &b[r.index]);
    }
    int fruitTrees = 0;
    // isFruitTree returns a bool, counted as 0 or 1: exactly nine of the eighteen rows are fruit
    // trees, and neither a bare "tree" nor the kiwi bush is one.
    for (int i = 0; i < n; ++i) fruitTrees += core::isFruitTree(b[i].id);
    EXPECT_EQ(fruitTrees, 9);
    EXPECT_EQ(core::findBush("tree_spot"), nullptr);
    EXPECT_FALSE(core::isBush(""));
    EXPECT_FALSE(core::isFruitTree("tree"));
    EXPECT_FALSE(core::isFruitTree("bush_kiwi"));

    int care = 0;
    for (const char* id : {"plant", "flowerpot", "hangingbasket", "tulips", "sunflowers", "rosebush", "lavender",
                           "daisies", "flowers", "aquarium", "sunflower", "bush_rose"})
        care += core::isCarePlant(id);
    EXPECT_EQ(care, 9);
    EXPECT_TRUE(core::needsCare("aquarium"));
    EXPECT_FALSE(core::isCarePlant("aquarium"));
    EXPECT_FALSE(core::needsCare("sofa"));
}

TEST(ForestTrees, PlantGrowAndChop) {
    core::Game g;
    g.seed = 7;
    g.inv["sapling_spruce"] = 1;
    g.house["forest"].push_back(piece("tree_spot"));
    core::Placed& spot = g.house["forest"][0];
    // The planting time carries 30 extra seconds, which time2 drops. Growth then counts from the
    // whole boundary at 10:00.
    const int64_t planted = kJune1 + 10 * kHour + 30;
    ASSERT_TRUE(core::plantTree(g, spot, "sapling_spruce", planted));
    EXPECT_EQ(core::countOf(g.inv, "sapling_spruce"), 0);
    EXPECT_EQ(spot.text, "spruce");
    // goal is held in minutes: 960 minutes are 16 hours of growth for spruce.
    EXPECT_EQ(spot.goal, 960);
    EXPECT_EQ(spot.time2, kJune1 + 10 * kHour);
    EXPECT_EQ(spot.state, 0);
    EXPECT_EQ(core::chopTree(g, spot), 0);  // still growing

    // Grown 960 minutes later, without any water (before the next 03:00).
    core::tickGarden(g, kJune1 + 10 * kHour + 959 * kMin, 0, false);
    // Progress is elapsed minutes over goal: after 959 minutes it is 959/960, and it reaches 1.0
    // exactly at 960.
    EXPECT_FALSE(core::treeGrown(spot));
    EXPECT_NEAR(core::treeProgress(spot), 959.0 / 960.0, 1e-12);
    core::tickGarden(g, kJune1 + 10 * kHour + 960 * kMin, 0, false);
    EXPECT_TRUE(core::treeGrown(spot));
    EXPECT_EQ(core::treeProgress(spot), 1.0);

    // Chopping a grown spruce gives 4 logs of its kind and clears the spot back to an empty state
    // (no text, state 1, goal and time2 zero). A second chop then finds nothing and yields 0.
    EXPECT_EQ(core::chopTree(g, spot), 4);
    EXPECT_EQ(core::countOf(g.inv, "log_spruce"), 4);
    EXPECT_TRUE(spot.text.empty());
    EXPECT_EQ(spot.state, 1);
    EXPECT_EQ(spot.goal, 0);
    EXPECT_EQ(spot.time2, 0);
    EXPECT_EQ(core::chopTree(g, spot), 0);
    EXPECT_EQ(core::countOf(g.inv, "log_spruce"), 4);
    EXPECT_EQ(core::treeProgress(spot), 0);
}

TEST(ForestTrees, PlantingRefusals) {
    core::Game g;
    g.inv["sapling_oak"] = 1;
    g.inv["seed_carrot"] = 1;
    core::Placed spot = piece("tree_spot");
    core::Placed bed = piece("garden_bed");
    core::Placed taken = piece("tree_spot");
    taken.text = "birch";
    // The refusals in turn: not a sapling, a sapling not owned, a piece that is not a tree spot,
    // and a spot that already holds a tree. None of them takes the oak sapling, and whole-piece
    // equality shows that nothing on the pieces moved.
    EXPECT_FALSE(core::plantTree(g, spot, "seed_carrot", kJune1));
    EXPECT_FALSE(core::plantTree(g, spot, "sapling_birch", kJune1));  // none owned
    EXPECT_FALSE(core::plantTree(g, bed, "sapling_oak", kJune1));
    EXPECT_FALSE(core::plantTree(g, taken, "sapling_oak", kJune1));
    EXPECT_EQ(core::countOf(g.inv, "sapling_oak"), 1);
    EXPECT_EQ(spot, piece("tree_spot"));
    EXPECT_EQ(bed, piece("garden_bed"));
    EXPECT_EQ(taken.text, "birch");
    core::Placed unknown = piece("tree_spot");
    unknown.text = "palm";
    // A tree kind that is not in the wood table yields no logs, even with progress at goal.
    unknown.goal = unknown.progress = 10;
    EXPECT_EQ(core::chopTree(g, unknown), 0);
}

TEST(Bushes, RipenessBonusAndProgress) {
    core::Placed b = piece("bush_currant");
    // A zero goal counts as unset, so progress 0 of goal 0 is not ripe.
    EXPECT_FALSE(core::bushRipe(b));  // no goal yet
    EXPECT_DOUBLE_EQ(core::bushProgress(b), 0);
    b.goal = 600;
    b.progress = 300;
    EXPECT_FALSE(core::bushRipe(b));
    EXPECT_DOUBLE_EQ(core::bushProgress(b), 0.5);
    // Progress past goal (900 of 600) is ripe, and the fraction is capped at 1.
    b.progress = 900;
    EXPECT_TRUE(core::bushRipe(b));
    EXPECT_DOUBLE_EQ(core::bushProgress(b), 1);

    // Breakpoints of the level bonus: levels up to 3 give nothing, then 4 gives 1, 7 gives 2, 10
    // gives 3, 25 gives 4, 50 gives 5, 75 gives 6 and 99 gives 7.
    const std::pair<int, int> bonus[] = {{0, 0},  {1, 0},  {3, 0},  {4, 1},  {7, 2},  {9, 2},  {10, 3}, {24, 3},
                                         {25, 4}, {49, 4}, {50, 5}, {74, 5}, {75, 6}, {98, 6}, {99, 7}};
    for (auto [level, extra] : bonus) EXPECT_EQ(core::bushBonus(level), extra) << level;
}

// A fixed seed keeps every roll repeatable. ripe() builds a piece already at its table's growth
// minutes, with time2 at kJune1.
struct Picking : ::testing::Test {
    core::Game game;
    Picking() { game.seed = 0xabcdefULL; }
    core::Placed ripe(const char* id, int x = 100) {
        core::Placed p = piece(id, x);
        p.goal = core::findBush(id)->minutes;
        p.progress = p.goal;
        p.time2 = kJune1;
        return p;
    }
};

TEST_F(Picking, BushesNeverBringWorms) {
    for (int m = 0; m < 300; ++m) {
        game.gardenXp = 0;  // stay at level 1: no bonus
        core::Placed bush = ripe("bush_raspberry");
        // The picks move one minute apart, so each one gets a different roll; none may bring worms
        // for a bush.
        const core::GardenResult r = core::harvestBush(game, bush, kJune1 + m * kMin);
        ASSERT_EQ(r.code, 0);
        ASSERT_FALSE(r.worms);
        ASSERT_EQ(r.count, 4);
        ASSERT_EQ(r.item, "raspberry");
        ASSERT_EQ(bush.progress, 0);
        ASSERT_EQ(bush.goal, 720);  // the goal stays
    }
    // 300 picks of 4 raspberries each give 1200.
    EXPECT_EQ(core::countOf(game.inv, "raspberry"), 1200);
    // gardenXp is reset before every pick, so the final 2 is what one raspberry pick earns.
    EXPECT_EQ(game.gardenXp, 2);
}

TEST_F(Picking, FruitTreesSometimesHaveWorms) {
    int worms = 0;
    int apples = 0;
    for (int m = 0; m < 300; ++m) {
        game.gardenXp = 0;  // stay at level 1: 6 apples, 6 % worms
        core::Placed tree = ripe("tree_apple");
        const core::GardenResult r = core::harvestBush(game, tree, kJune1 + m * kMin);
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(tree.progress, 0);
        // A wormy pick gives nothing and 1 XP; a clean one gives the full 6 apples and 2 XP.
        if (r.worms) {
            ++worms;
            EXPECT_EQ(r.count, 0);
            EXPECT_EQ(r.xp, 1);
        } else {
            apples += r.count;
            EXPECT_EQ(r.count, 6);
            EXPECT_EQ(r.xp, 2);
        }
    }
    // 6 % of 300 is about 18, and the band 3 to 44 leaves wide room around it.
    EXPECT_GT(worms, 2);
    EXPECT_LT(worms, 45);
    EXPECT_EQ(core::countOf(game.inv, "apple"), apples);
}

TEST_F(Picking, WormRollIsFixedPerMinuteAndPlace) {
    int differ = 0;
    for (int m = 0; m < 600; ++m) {
        // The 5-second offset plus 50 more stays inside the same minute (seconds 5 to 55).
        const int64_t now = kJune1 + m * kMin + 5;
        core::Placed a = ripe("tree_plum", 100);
        const bool first = core::harvestBush(game, a, now).worms;
        // Harvesting zeroes progress, so the tree is made ripe again before the second pick in the
        // same minute.
        a.progress = a.goal;
        ASSERT_EQ(core::harvestBush(game, a, now + 50).worms, first) << m;  // same minute, same roll
        // Same minute, but x moves from 100 to 140. Over 600 minutes the place must change the
        // outcome at least once.
        core::Placed b = ripe("tree_plum", 140);
        differ += core::harvestBush(game, b, now).worms != first;
    }
    EXPECT_GT(differ, 0);
}

TEST_F(Picking, BonusByLevelAndRefusals) {
    game.gardenXp = kXpLevel50;
    core::Placed bush = ripe("bush_grape");
    // At level 50 the bonus of 5 is added to the grape bush's yield of 5.
    EXPECT_EQ(core::harvestBush(game, bush, kJune1).count, 10);  // 5 + 5
    game.gardenXp = kXpLevel99;
    bush.progress = bush.goal;
    EXPECT_EQ(core::harvestBush(game, bush, kJune1).count, 12);  // 5 + 7

    // The bush was just picked and progress is 0, so it is refused with code 4. A piece that is
    // not in the bush table gets code 5 and keeps its progress.
    EXPECT_EQ(core::harvestBush(game, bush, kJune1).code, 4);
    core::Placed sofa = piece("sofa");
    sofa.goal = sofa.progress = 5;
    EXPECT_EQ(core::harvestBush(game, sofa, kJune1).code, 5);
    EXPECT_EQ(sofa.progress, 5);
}

TEST_F(Picking, CatchesUpBeforePicking) {
    game.house["orchard"].push_back(piece("tree_cherry"));
    core::Placed& tree = game.house["orchard"][0];
    // The only tick is at kJune1, so harvestBush must count the growth up to its own now: 1079
    // minutes is one short of cherry's 1080 and is refused.
    core::tickGarden(game, kJune1, 0, false);
    EXPECT_EQ(core::harvestBush(game, tree, kJune1 + 1079 * kMin).code, 4);
    EXPECT_EQ(core::harvestBush(game, tree, kJune1 + 1080 * kMin).code, 0);
}

// ---- care plants and the aquarium ----

TEST(CarePlants, CareStates) {
    struct Case {
        const char* id;
        int64_t due;
        double dead;
        int64_t now;
        int state;
    };
    // Read from the cases: state 0 before time1 and 1 from time1 on. A random value of 1 or more
    // gives 2 at any now, but only when time1 is set, since daisies with time1 0 stay 0 even when
    // dead. Ids that are not care pieces (sofa, tree) are always 0.
    const Case cases[] = {
        {"plant", 1000, 0, 999, 0},     {"plant", 1000, 0, 1000, 1}, {"aquarium", 1000, 0, 5000, 1},
        {"lavender", 1000, 1, 5000, 2}, {"daisies", 0, 0, 5000, 0},  {"daisies", 0, 1, 5000, 0},
        {"sofa", 1000, 0, 5000, 0},     {"tree", 1000, 0, 5000, 0},  {"tulips", 1000, 2.5, 0, 2},
    };
    for (const Case& c : cases) {
        core::Placed p = piece(c.id);
        p.time1 = c.due;
        p.random = c.dead;
        EXPECT_EQ(core::careState(p, c.now), c.state) << c.id << " " << c.now;
    }
}

TEST(CarePlants, NeglectedPlantDiesTwoDaysAfterItFallsDue) {
    const int64_t noon = kJune1 + 12 * kHour;
    for (const int64_t step : {kHour, 7 * kMin, 3 * kDay}) {
        SCOPED_TRACE(step);
        core::Game g;
        g.house["living"].push_back(piece("tulips"));
        g.house["living"].push_back(piece("aquarium"));
        // The first tick on unstamped pieces makes them due one day after now and starts the
        // hourly clock at noon, the start of now's hour.
        core::tickCare(g, noon + 20, 0, true);
        for (const core::Placed& p : g.house["living"]) {
            EXPECT_EQ(p.time1, noon + 20 + kDay);
            EXPECT_EQ(p.time2, noon);
        }
        // Hourly, 7-minute and 3-day steps must all give the same result. With a 3-day step this
        // loop runs only once, at noon.
        for (int64_t t = noon; t < noon + kDay + 20; t += step) core::tickCare(g, t, 0, true);
        core::tickCare(g, noon + kDay + 20, 0, true);
        // The pieces were due at noon + 1 day + 20 s. They stay merely due through two more days,
        // until 19 s before the grace ends, and die at exactly due plus two days. The aquarium
        // dies alongside the tulips.
        EXPECT_EQ(core::careState(g.house["living"][0], noon + kDay + 20), 1);
        for (int64_t t = noon + kDay + 20; t < noon + 3 * kDay + 19; t += step) core::tickCare(g, t, 0, true);
        core::tickCare(g, noon + 3 * kDay + 19, 0, true);
        EXPECT_EQ(core::careState(g.house["living"][0], noon + 3 * kDay + 19), 1);
        core::tickCare(g, noon + 3 * kDay + 20, 0, true);
        EXPECT_EQ(core::careState(g.house["living"][0], noon + 3 * kDay + 20), 2);
        EXPECT_EQ(core::careState(g.house["living"][1], noon + 3 * kDay + 20), 2);
    }
}

TEST(CarePlants, OneLongCatchUpKillsAtTheFirstHourPastGrace) {
    core::Game g;
    core::Placed p = piece("flowers");
    p.time1 = kJune1 + 30 * kMin;
    p.time2 = kJune1;
    g.house["living"].push_back(p);
    // A single catch-up over ten days walks the hours in turn and stops the clock where the plant
    // dies.
    core::tickCare(g, kJune1 + 10 * kDay, 0, false);
    const core::Placed& after = g.house["living"][0];
    EXPECT_GE(after.random, 1);
    EXPECT_EQ(after.time2, kJune1 + 48 * kHour);  // the last hour it lived through
}

TEST(CarePlants, ClockGoingBackLeavesTheHourlyClock) {
    core::Game g;
    core::Placed p = piece("plant");
    // time2 lies days after now. The tick leaves it alone and does not kill the plant, even though
    // now is past time1.
    p.time1 = kJune1 + kDay;
    p.time2 = kJune1 + 5 * kDay;
    g.house["living"].push_back(p);
    core::tickCare(g, kJune1 + 90 * kMin, 0, false);
    EXPECT_EQ(g.house["living"][0].time2, kJune1 + 5 * kDay);  // no hour runs twice
    EXPECT_EQ(g.house["living"][0].random, 0);
}

TEST(CarePlants, RainWatersOutdoorPlantsButNotFish) {
    core::Game g;
    g.seed = 0x5eedf00dULL;
    // A rainy hour some days in.
    int64_t rain = 0;
    // Scans hour by hour, from day 2 to day 200, for the first rain or thunder hour under this
    // seed. The 0 passed here matches the 0 given to tickCare.
    for (int64_t t = kJune1 + 2 * kDay; t < kJune1 + 200 * kDay; t += kHour) {
        const core::Sky s = core::weatherAt(t, 0, g.seed).kind;
        if (s == core::Sky::Rain || s == core::Sky::Thunder) {
            rain = t;
            break;
        }
    }
    ASSERT_GT(rain, 0);
    for (const char* room : {"garden", "living"}) {
        g.house[room].push_back(piece("daisies"));
        g.house[room].push_back(piece("aquarium"));
        for (core::Placed& p : g.house[room]) {
            // Every piece is due, and clocked, one hour before the rain.
            p.time1 = rain - kHour;
            p.time2 = rain - kHour;
        }
    }
    // With the last argument true, rain waters only the garden daisies (due again one day later).
    // The garden aquarium and the indoor daisies keep their old due time.
    core::tickCare(g, rain, 0, true);
    EXPECT_EQ(g.house["garden"][0].time1, rain + kDay);
    EXPECT_EQ(g.house["garden"][1].time1, rain - kHour);
    EXPECT_EQ(g.house["living"][0].time1, rain - kHour);
    core::tickCare(g, rain + kHour, 0, false);  // no weather: no watering
    EXPECT_EQ(g.house["garden"][0].time1, rain + kDay);
}

TEST(CarePlants, OutdoorPlantOutlivesARainyWeek) {
    // Find a week where it rains every day, then leave an
    // outdoor plant and aquarium alone through it.
    core::Game g;
    g.seed = 0x5eedf00dULL;
    auto rainsIn = [&](int64_t from, int64_t to) {
        for (int64_t t = from; t < to; t += kHour) {
            const core::Sky s = core::weatherAt(t, 0, g.seed).kind;
            if (s == core::Sky::Rain || s == core::Sky::Thunder) return true;
        }
        return false;
    };
    int64_t start = 0;
    // Looks from day 120 to day 300 for the first run of seven days in which every day has at
    // least one rain or thunder hour.
    for (int64_t d = kJune1 + 120 * kDay; d < kJune1 + 300 * kDay && !start; d += kDay) {
        bool wet = true;
        for (int64_t day = d; day < d + 7 * kDay && wet; day += kDay) wet = rainsIn(day, day + kDay);
        if (wet) start = d;
    }
    ASSERT_GT(start, 0);
    g.house["garden"].push_back(piece("lavender"));
    g.house["garden"].push_back(piece("aquarium"));
    core::tickCare(g, start, 0, true);
    // Ticking every 5 hours through the week keeps the rain-watered lavender from dying. The
    // aquarium gets no food from rain and dies, since it fell due one day after start and its two
    // days of grace ran out.
    for (int64_t t = start; t <= start + 7 * kDay; t += 5 * kHour) core::tickCare(g, t, 0, true);
    EXPECT_NE(core::careState(g.house["garden"][0], start + 7 * kDay), 2);
    EXPECT_EQ(core::careState(g.house["garden"][1], start + 7 * kDay), 2);
}

TEST(CarePlants, FeedingWateringAndRestocking) {
    const int64_t now = kJune1;
    core::Game g;
    core::Placed fish = piece("aquarium");
    fish.time1 = now + 19 * kHour;
    core::Placed plant = piece("rosebush");
    plant.time1 = now + 20 * kHour;

    // Return codes of feedFish: 1 for a piece that is not an aquarium or is fed too early (due in
    // 19 hours is refused, due in 18 is not), 2 without fish_food, 0 when fed, and 3 when dead.
    // Feeding uses one food and sets the next due time to one day after now.
    EXPECT_EQ(core::feedFish(g, plant, now), 1);  // not an aquarium
    EXPECT_EQ(core::feedFish(g, fish, now), 1);   // not hungry yet
    fish.time1 = now + 18 * kHour;
    EXPECT_EQ(core::feedFish(g, fish, now), 2);  // no food
    g.inv["fish_food"] = 1;
    EXPECT_EQ(core::feedFish(g, fish, now), 0);
    EXPECT_EQ(fish.time1, now + kDay);
    EXPECT_EQ(core::countOf(g.inv, "fish_food"), 0);

    // Return codes of waterPlant: 5 for a piece that is not a plant, 1 without a can, 3 too early,
    // 2 with an empty can, 0 when watered and 4 when dead. fillCan needs a can and fills it to 10,
    // and each watering takes one.
    EXPECT_EQ(core::waterPlant(g, fish, now), 5);
    EXPECT_EQ(core::waterPlant(g, plant, now), 1);  // no can
    EXPECT_FALSE(core::fillCan(g));
    g.inv["watering_can"] = 1;
    EXPECT_EQ(core::waterPlant(g, plant, now), 3);  // due in 20 hours
    plant.time1 = now + 2 * kHour;
    EXPECT_EQ(core::waterPlant(g, plant, now), 2);  // can empty
    g.canWater = 4;
    EXPECT_TRUE(core::fillCan(g));
    EXPECT_EQ(g.canWater, 10);
    EXPECT_EQ(core::waterPlant(g, plant, now), 0);
    EXPECT_EQ(g.canWater, 9);
    EXPECT_EQ(plant.time1, now + kDay);
    plant.random = 1;
    plant.time1 = now;
    EXPECT_EQ(core::waterPlant(g, plant, now), 4);
    g.inv["watering_can"] = 0;
    EXPECT_EQ(core::waterPlant(g, plant, now), 1);  // the can is asked for before death
    EXPECT_EQ(g.canWater, 9);

    fish.random = 1;
    EXPECT_EQ(core::feedFish(g, fish, now), 3);
    // Restocking costs 40 coins and needs a dead aquarium: 39 coins, a dead plant and a living
    // aquarium are each refused, and no coins are taken.
    g.coins = 39;
    EXPECT_FALSE(core::restockAquarium(g, fish, now));
    g.coins = 40;
    EXPECT_FALSE(core::restockAquarium(g, plant, now));  // dead, but a plant
    core::Placed alive = piece("aquarium");
    EXPECT_FALSE(core::restockAquarium(g, alive, now));
    EXPECT_EQ(g.coins, 40);
    ASSERT_TRUE(core::restockAquarium(g, fish, now + 1234));
    EXPECT_EQ(g.coins, 0);
    EXPECT_EQ(fish.random, 0);
    EXPECT_EQ(fish.time1, now + 1234 + kDay);
    // Called at now + 1234 s, the restock sets time1 one day after that moment, but time2 starts
    // at now, the start of that hour.
    EXPECT_EQ(fish.time2, now);
}

TEST(CarePlants, WateringCan) {
    core::Game g;
    // A missing entry and a zero count both mean no can.
    EXPECT_FALSE(core::hasCan(g));
    g.inv["watering_can"] = 0;
    EXPECT_FALSE(core::hasCan(g));
    g.inv["watering_can"] = 1;
    EXPECT_TRUE(core::hasCan(g));
}

}  // namespace

TEST(CarePlants, SavedClocksPastTheLimitWait) {
    core::Game g;
    core::Placed p = piece("plant");
    p.time1 = kJune1 + kDay;
    p.time2 = INT64_MAX;
    g.house["living"].push_back(p);
    core::tickCare(g, kJune1 + 90 * kMin, 0, false);
    // A time2 beyond the limit is pulled back to kClockLimit, with no hours run and no death.
    EXPECT_EQ(g.house["living"][0].time2, core::kClockLimit);
    EXPECT_EQ(g.house["living"][0].random, 0);
}
