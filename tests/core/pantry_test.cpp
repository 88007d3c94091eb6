// Food storage slots, upgrades and the daily spoilage.
#include "core/pantry.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/rng.h"

namespace {

// A placed house piece with the given id and level. All other fields keep their defaults.
core::Placed piece(const char* id, int level = 0) {
    core::Placed p;
    p.id = id;
    p.level = level;
    return p;
}

constexpr int64_t kDay = 86400;
constexpr int64_t kMidnight = 1781568000;  // 2026-06-16 00:00 UTC
// 04:00 of that day, when the daily spoiling happens in the tickPantry cases.
constexpr int64_t kFour = kMidnight + 4 * 3600;


// Three upgradable pieces with their top levels and the capacity each level adds. The storage
// cabinet is not upgradable. Every one of the 57 dry foods must be a food that keeps on the shelf.
TEST(PantryTables, UpgradesAndDryFoods) {
    int n = 0;
    const core::UpgradeDef* u = core::upgradeTable(&n);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(u[0].id, "fridge");
    EXPECT_EQ(u[0].topLevel, 10);
    EXPECT_EQ(u[0].perLevel, 30);
    EXPECT_STREQ(u[1].id, "freezer");
    EXPECT_EQ(u[1].topLevel, 20);
    EXPECT_EQ(u[1].perLevel, 40);
    EXPECT_STREQ(u[2].id, "trough");
    EXPECT_EQ(u[2].perLevel, 12);
    EXPECT_EQ(core::findUpgrade("storage_cabinet"), nullptr);

    const char* const* dry = core::dryTable(&n);
    ASSERT_EQ(n, 57);
    EXPECT_STREQ(dry[0], "bread");
    EXPECT_STREQ(dry[10], "sunflower_seeds");
    EXPECT_STREQ(dry[20], "apple");
    EXPECT_STREQ(dry[48], "onion");
    EXPECT_STREQ(dry[56], "watermelon_juice");
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(core::isFoodItem(dry[i])) << dry[i];
        EXPECT_TRUE(core::shelfStable(dry[i])) << dry[i];
    }
    EXPECT_FALSE(core::shelfStable("fish"));
}

// Medicine, hay and pet food are not foods and so take no food storage.
TEST(PantryTables, FoodKinds) {
    struct Case {
        const char* id;
        bool food;
    } cases[] = {{"apple", true},     {"candy", true},  {"milk", true},    {"hen_egg", true},
                 {"medicine", false}, {"hay", false},   {"pet_food", false}, {"no_such", false}};
    for (const Case& c : cases) EXPECT_EQ(core::isFoodItem(c.id), c.food) << c.id;
}

// The base capacity is 20 slots. A fridge gives 60 + 30 per level, capped at level 10, so level 3
// gives 150 and level 15 gives 360. Negative levels count as 0. A freezer gives 150 + 40 per level
// up to 950. A cabinet gives 40 at any level. A pantry shelf offers nothing through storageOf yet
// adds 40 to capacity.
TEST(Storage, CapacityOfThePieces) {
    struct Case {
        const char* id;
        int level;
        int offers;  // storageOf
        int adds;    // to the capacity
    } cases[] = {
        {"fridge", 0, 60, 60},         {"fridge", 3, 150, 150},     {"fridge", 15, 360, 360},
        {"fridge", -2, 60, 60},        {"freezer", 20, 950, 950},   {"freezer", 99, 950, 950},
        {"storage_cabinet", 5, 40, 40}, {"pantry_shelf", 0, 0, 40}, {"sofa", 7, 0, 0},
    };
    for (const Case& c : cases) {
        core::Game g;
        EXPECT_EQ(core::storageCapacity(g), 20);
        g.house["kitchen"] = {piece(c.id, c.level)};
        EXPECT_EQ(core::storageOf(g.house["kitchen"][0]), c.offers) << c.id << c.level;
        EXPECT_EQ(core::storageCapacity(g), 20 + c.adds) << c.id << c.level;
    }
}

TEST(Storage, SumsEveryRoomAndShelvesGoToDryCapacity) {
    core::Game g;
    g.house["kitchen"] = {piece("fridge", 1), piece("pantry_shelf")};
    g.house["cellar_store"] = {piece("pantry_shelf"), piece("storage_cabinet"), piece("freezer")};
    // 20 + fridge level 1 (90) + two shelves (80) + cabinet (40) + freezer level 0 (150) = 380.
    // Rooms are summed regardless of their name.
    EXPECT_EQ(core::storageCapacity(g), 20 + 90 + 40 + 40 + 40 + 150);
    // Only the two shelves count toward dry capacity: 2 × 40.
    EXPECT_EQ(core::dryCapacity(g), 80);
}

TEST(Storage, SlotsTakenPerFood) {
    struct Case {
        int units;
        int slots;
    } cases[] = {{250, 3}, {100, 1}, {101, 2}, {1, 1}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        core::Game g;
        g.inv["fish"] = c.units;
        g.inv["medicine"] = 500;  // needs no storage
        EXPECT_EQ(core::storageUsed(g), c.slots) << c.units;
    }
}

// Parcel food joins the same food in the inventory: 60 + 50 fish = 110, which takes 2 slots. Soap
// and parcel decor take none.
TEST(Storage, ParcelsJoinTheirFoodAndSpoiledFoodTakesItsOwnSlots) {
    core::Game g;
    g.inv["fish"] = 60;
    core::Parcel p;
    p.items = {{"fish", 50}, {"soap", 9}};
    p.decor = {{"sofa", 1}};
    g.parcel = {p};
    EXPECT_EQ(core::storageUsed(g), 2);  // 110 fish
    // Spoiled food takes slots of its own, apart from fresh fish: 101 adds 2 and 0 adds none,
    // giving 4 used and 16 free of 20.
    g.spoil["fish"] = 101;
    g.spoil["milk"] = 0;
    EXPECT_EQ(core::storageUsed(g), 4);
    EXPECT_EQ(core::storageFree(g), 16);
}

// Dry slots are counted from the inventory only. Without a shelf none count; with one, bread 250
// (3) and apple 1 (1) make 4, and fish is not dry. Bread 5000 would need 51 slots but is capped at
// the 40 shelf slots.
TEST(Storage, DryUsedCountsOnlyInventoryUpToTheShelves) {
    core::Game g;
    g.inv = {{"bread", 250}, {"apple", 1}, {"fish", 900}};
    EXPECT_EQ(core::dryUsed(g), 0);  // no shelf
    g.house["kitchen"] = {piece("pantry_shelf")};
    EXPECT_EQ(core::dryUsed(g), 4);
    g.inv["bread"] = 5000;
    EXPECT_EQ(core::dryUsed(g), 40);
}

// Fills n general slots with one spoiling food.
void fillSlots(core::Game& g, int n) { g.inv["cheese"] = 100 * n; }

// 150 fish take 2 slots and 17 of cheese make 19 of 20. Fish can add the 50 left in its last slot
// plus one free slot of 100. Without a shelf the dry pear gets only the general slot. Non-food and
// unknown ids get the 1000000 ceiling.
TEST(StorageFreeFor, RestOfTheLastSlotAndFreeSlots) {
    core::Game g;
    g.inv["fish"] = 150;
    fillSlots(g, 17);
    EXPECT_EQ(core::storageFreeFor(g, "fish"), 150);
    EXPECT_EQ(core::storageFreeFor(g, "pear"), 100);  // dry, yet no shelf: one general slot
    g.inv["cheese"] += 100;                           // 18 other slots
    EXPECT_EQ(core::storageFreeFor(g, "fish"), 50);
    EXPECT_EQ(core::storageFreeFor(g, "pear"), 0);
    EXPECT_EQ(core::storageFreeFor(g, "medicine"), 1000000);
    EXPECT_EQ(core::storageFreeFor(g, "no_such"), 1000000);
}

// A shelf gives 60 slots, 40 of them dry only. 20 slots of fish and 30 of spoiled milk leave 10
// free overall, yet no general room is left for salad or fish. Bread still gets all 40 empty shelf
// slots, 4000 units, because shelf room is counted apart from the overfull general room.
TEST(StorageFreeFor, ShelvesTakeOnlyDryFood) {
    core::Game g;
    g.house["kitchen"] = {piece("pantry_shelf")};
    g.inv["fish"] = 2000;
    g.spoil["milk"] = 3000;  // 50 slots of food that is not dry
    EXPECT_EQ(core::storageFree(g), 10);
    EXPECT_EQ(core::storageFreeFor(g, "salad"), 0);
    EXPECT_EQ(core::storageFreeFor(g, "fish"), 0);
    EXPECT_EQ(core::storageFreeFor(g, "bread"), 4000);
}

// The general room is 20 + 60 = 80 slots. Bread 4550 needs 46 slots: 40 on shelves and 6 spilling
// into general, so fish gets 74 slots. Bread gets those plus the 50 left in its last slot.
TEST(StorageFreeFor, DryFoodSpillsIntoGeneralRoom) {
    core::Game g;
    g.house["kitchen"] = {piece("pantry_shelf"), piece("fridge")};  // 40 dry + 80 general
    g.inv["bread"] = 4550;  // 46 slots: 6 spill over
    EXPECT_EQ(core::storageFreeFor(g, "fish"), 7400);
    EXPECT_EQ(core::storageFreeFor(g, "bread"), 50 + 7400);
    // A copy of the inventory answers for that copy.
    core::Inventory less = g.inv;
    less["bread"] = 3950;
    // With 3950 bread all 40 slots sit on the shelves, so all 80 general slots stay free for the
    // copy, while g.inv is left out of the answer.
    EXPECT_EQ(core::storageFreeForInv(g, less, "bread"), 50 + 8000);
}

TEST(StorageFreeFor, HugeStoresStayWithinTheCap) {
    core::Game g;
    g.house["kitchen"] = std::vector<core::Placed>(11000, piece("freezer", 20));
    EXPECT_EQ(core::storageCapacity(g), 20 + 11000 * 950);
    // Capacity grows to 10450020 slots, but the free units for one food are capped at 1000000000.
    EXPECT_EQ(core::storageFreeFor(g, "fish"), 1000000000);
}

TEST(Upgrades, CostSpentAndTroughPortions) {
    struct Case {
        const char* id;
        int level;
        int cost;
        int spent;
    } cases[] = {
        {"fridge", 0, 100, 0},     {"fridge", 3, 250, 450},   {"fridge", 10, 0, 3250},
        {"fridge", 12, 0, 3250},   {"fridge", -1, 100, 0},    {"freezer", 2, 200, 250},
        {"freezer", 19, 1050, 10450}, {"freezer", 20, 0, 11500}, {"trough", 9, 550, 2700},
        {"storage_cabinet", 0, 0, 0}, {"sofa", 4, 0, 0},
    };
    // Every upgradable piece fits the cost 100 + 50 × level. The spent amount is the sum of the
    // costs of the levels below: fridge level 3 gives 100 + 150 + 200 = 450. At or above the top
    // level the cost is 0 and spent stops growing. Pieces that are not upgradable cost and spent
    // nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(core::upgradeCost(piece(c.id, c.level)), c.cost) << c.id << c.level;
        EXPECT_EQ(core::upgradeSpent(piece(c.id, c.level)), c.spent) << c.id << c.level;
    }
    EXPECT_EQ(core::maxUpgradeLevel("freezer"), 20);
    EXPECT_EQ(core::maxUpgradeLevel("pantry_shelf"), 0);
    EXPECT_EQ(core::upgradeRoom("trough"), 12);
    EXPECT_EQ(core::upgradeRoom("sofa"), 0);
    // The trough holds 24 + 12 per level. Level 11 gives 144, the same as level 10, and negative
    // levels count as 0.
    EXPECT_EQ(core::troughCap(piece("trough")), 24);
    EXPECT_EQ(core::troughCap(piece("trough", 3)), 60);
    EXPECT_EQ(core::troughCap(piece("trough", 11)), 144);
    EXPECT_EQ(core::troughCap(piece("trough", -3)), 24);
}

// roomForDish takes the product, the ingredients it uses up and the amount made. It allows the
// cooking when the product fits in free room or when the storage ends no fuller than before.
TEST(RoomForDish, FitsOrEndsNoFuller) {
    // 20 slots, all full: 18 of cheese, one of salad, one of carrots.
    core::Game g;
    fillSlots(g, 18);
    g.inv["salad"] = 100;
    g.inv["carrot"] = 100;
    EXPECT_EQ(core::storageFree(g), 0);
    // The product has no room, but using up a whole slot of carrots frees one.
    EXPECT_TRUE(core::roomForDish(g, "fish", {{"carrot", 100}}, 2));
    // Using only part of a slot leaves the storage fuller.
    EXPECT_FALSE(core::roomForDish(g, "fish", {{"carrot", 10}}, 2));
    // Adding to a food's own half-empty slot fits directly.
    g.inv["salad"] = 90;
    EXPECT_TRUE(core::roomForDish(g, "salad", {{"carrot", 10}}, 10));
    EXPECT_FALSE(core::roomForDish(g, "salad", {{"carrot", 10}}, 11));
    // A missing ingredient is skipped; something that is not food needs no room.
    EXPECT_TRUE(core::roomForDish(g, "soap", {{"no_such", 3}}, 5));
}

// Milk pushes usage to 23 of 20 slots. Using a whole carrot slot and adding a fish slot keeps it
// at 23, which is allowed. Leaving one carrot would make 24, which is refused.
TEST(RoomForDish, OverfullStorageMayCookWhatTakesNoMoreSlots) {
    core::Game g;
    fillSlots(g, 18);
    g.inv["salad"] = 100;
    g.inv["carrot"] = 100;
    g.spoil["milk"] = 300;  // three slots over the capacity
    EXPECT_EQ(core::storageFreeFor(g, "fish"), 0);
    EXPECT_TRUE(core::roomForDish(g, "fish", {{"carrot", 100}}, 2));
    EXPECT_FALSE(core::roomForDish(g, "fish", {{"carrot", 99}}, 2));
}

// Here 40 shelf slots, 20 fish slots and 1 carrot slot are used against 60. A dry product whose
// shelves are full is refused even though the carrots free a general slot.
TEST(RoomForDish, DryDishMayNotGrowBeyondTheShelves) {
    core::Game g;
    g.house["kitchen"] = {piece("pantry_shelf")};  // 60 slots, 40 for dry food
    g.inv["bread"] = 4000;                         // shelves full
    g.inv["fish"] = 2000;                          // general full
    g.inv["carrot"] = 50;
    EXPECT_EQ(core::storageFree(g), 0);
    // The carrot slot empties, but the bread cannot spill into it past the shelves.
    EXPECT_FALSE(core::roomForDish(g, "cake", {{"carrot", 50}}, 1));
    // Non-dry product takes the freed general slot.
    EXPECT_TRUE(core::roomForDish(g, "salad", {{"carrot", 50}}, 1));
}

// With an empty id every spoiled entry is thrown away, and the units thrown are returned. A named
// id throws only that entry. A missing entry changes nothing. An entry of zero or below returns 0
// yet is removed, and spoiledCount ignores it. spoiledSince returns to 0 only once the spoil map
// is empty.
TEST(SpoiledFood, CountAndThrowAway) {
    core::Game g;
    EXPECT_EQ(core::throwSpoiled(g, ""), 0);
    g.spoil = {{"milk", 3}, {"fish", 2}, {"bad", -4}};
    g.spoiledSince = kFour;
    EXPECT_EQ(core::spoiledCount(g), 5);
    EXPECT_EQ(core::throwSpoiled(g, "cheese"), 0);  // no entry: nothing changes
    EXPECT_EQ(g.spoil.size(), 3u);
    EXPECT_EQ(g.spoiledSince, kFour);
    EXPECT_EQ(core::throwSpoiled(g, "milk"), 3);
    EXPECT_EQ(g.spoiledSince, kFour);  // other entries are left
    EXPECT_EQ(core::throwSpoiled(g, "bad"), 0);
    EXPECT_EQ(core::throwSpoiled(g, "fish"), 2);
    EXPECT_TRUE(g.spoil.empty());
    EXPECT_EQ(g.spoiledSince, 0);

    g.spoil = {{"milk", 3}, {"fish", 2}};
    g.spoiledSince = kFour;
    EXPECT_EQ(core::throwSpoiled(g, ""), 5);
    EXPECT_TRUE(g.spoil.empty());
    EXPECT_EQ(g.spoiledSince, 0);
}

// Only foods with a positive amount are listed, most units first, ties by id ascending, so apple
// comes before milk at 5 each. Soap is not food, and the dry list keeps the same order.
TEST(StoredFoods, MostUnitsFirstTiesById) {
    core::Game g;
    g.inv = {{"milk", 5}, {"bread", 9}, {"apple", 5}, {"fish", 0}, {"soap", 50}, {"cheese", 12}, {"pear", -1}};
    EXPECT_EQ(core::storedFoods(g), (std::vector<std::string>{"cheese", "bread", "apple", "milk"}));
    EXPECT_EQ(core::storedDryFoods(g), (std::vector<std::string>{"bread", "apple"}));
}

// A game whose spoiled food has lain long enough to make two more units go
// off on every 04:00, whatever the day's own chance says.
core::Game staleGame(int64_t pantryAt) {
    // Seed, pantry time and old spoiled milk give the ticks below a fixed daily outcome. Bread is
    // dry and soap is not food, so only fish and cheese can spoil.
    core::Game g;
    g.seed = 7;
    g.pantryAt = pantryAt;
    g.spoil["milk"] = 5;
    g.spoiledSince = pantryAt - 2 * kDay;
    g.inv = {{"fish", 50}, {"cheese", 50}, {"bread", 50}, {"soap", 50}};
    return g;
}

// Units of the two foods that can spoil in staleGame, 100 at the start.
int fresh(const core::Game& g) { return core::countOf(g.inv, "fish") + core::countOf(g.inv, "cheese"); }

// A first tick from pantryAt 0 only records the time and spoils nothing, however old the spoiled
// milk is. A later pantryAt leaves both time and food as they are.
TEST(TickPantry, StartsAndResetsWithoutSpoiling) {
    core::Game g = staleGame(0);
    core::tickPantry(g, kFour + 10 * kDay);
    EXPECT_EQ(g.pantryAt, kFour + 10 * kDay);
    EXPECT_EQ(fresh(g), 100);

    g.pantryAt = kFour + 20 * kDay;  // the clock went back: it waits
    core::tickPantry(g, kFour + 10 * kDay);
    EXPECT_EQ(g.pantryAt, kFour + 20 * kDay);
    EXPECT_EQ(fresh(g), 100);
}

TEST(TickPantry, SpoilsOnFourOClockOnly) {
    struct Case {
        int64_t from, to;
        int days;
    } cases[] = {
        {kFour - 60, kFour, 1},           // 03:59 to 04:00
        {kFour, kFour, 0},                // 04:00 exactly on both
        {kFour, kFour + kDay - 1, 0},     // up to 03:59:59 next day
        {kFour, kFour + kDay, 1},
        {kFour - 1, kFour + 3 * kDay, 4},
    };
    // Each 04:00 passed after from and up to to spoils 2 or 3 units. Every lost unit moves into
    // spoil, and dry food and soap stay whole.
    for (const Case& c : cases) {
        core::Game g = staleGame(c.from);
        core::tickPantry(g, c.to);
        EXPECT_EQ(g.pantryAt, c.to);
        const int lost = 100 - fresh(g);
        EXPECT_GE(lost, 2 * c.days) << c.from << " " << c.to;
        EXPECT_LE(lost, 3 * c.days) << c.from << " " << c.to;
        EXPECT_EQ(core::spoiledCount(g), 5 + lost);
        EXPECT_EQ(core::countOf(g.inv, "bread"), 50);  // dry food keeps
        EXPECT_EQ(core::countOf(g.inv, "soap"), 50);
    }
}

TEST(TickPantry, CatchUpEqualsDailyTicks) {
    core::Game once = staleGame(kFour - 3600);
    once.spoil.clear();
    once.spoiledSince = 0;
    once.inv = {{"fish", 30}, {"cheese", 30}, {"milk", 30}, {"salad", 30}};
    core::Game daily = once;
    const int64_t end = kFour + 60 * kDay + 5;
    core::tickPantry(once, end);
    // Ticks every two hours from 03:30, then exactly at the end. Both games must end equal in
    // every field, so spoiling depends only on the days crossed, not on how often ticks come.
    for (int64_t t = kFour - 1800; t <= end; t += 7200) core::tickPantry(daily, t);
    core::tickPantry(daily, end);
    EXPECT_EQ(once, daily);
    EXPECT_GT(core::spoiledCount(once), 0);
    EXPECT_GT(once.spoiledSince, 0);
}

TEST(TickPantry, FirstSpoiledUnitFollowsTheDailyChance) {
    // Over many days with nothing spoiled yet, the first unit spoils on the
    // first day whose 14 % draw succeeds, and spoiledSince marks that day.
    core::Game g;
    g.seed = 12345;
    g.pantryAt = kFour - 1;
    g.inv = {{"fish", 90}};
    int64_t firstDay = -1;
    // The day's draw is ruleHash of the seed, the day index t / kDay and "spoil", passed to
    // ruleChance at 14 %. The loop finds the first 04:00 whose draw succeeds.
    for (int64_t t = kFour; firstDay < 0; t += kDay)
        if (core::ruleChance(core::ruleHash(g.seed, static_cast<uint64_t>(t / kDay), "spoil"), 14)) firstDay = t;
    core::tickPantry(g, firstDay - 1);
    EXPECT_TRUE(g.spoil.empty());
    // Crossing that 04:00 moves exactly one fish into spoil and stamps spoiledSince with the tick
    // time.
    core::tickPantry(g, firstDay);
    EXPECT_EQ(core::countOf(g.spoil, "fish"), 1);
    EXPECT_EQ(core::countOf(g.inv, "fish"), 89);
    EXPECT_EQ(g.spoiledSince, firstDay);
}

// With only dry food and hay left, thirty days spoil nothing more, even with stale spoiled milk
// present.
TEST(TickPantry, AllDryNothingSpoils) {
    core::Game g = staleGame(kFour - 1);
    g.inv = {{"bread", 10}, {"apple", 10}, {"hay", 10}};
    core::tickPantry(g, kFour + 30 * kDay);
    EXPECT_EQ(core::spoiledCount(g), 5);
    EXPECT_EQ(core::countOf(g.inv, "bread"), 10);
}

}  // namespace
