// Rats: rooms, the nightly round, traps, holes and the catch-up of missed days.
#include "core/rats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/farm.h"
#include "core/pantry.h"
#include "core/pet.h"

namespace {

// One UTC day in seconds; every round time in these tests is kFive plus whole multiples of it.
constexpr int64_t kDay = 86400;
constexpr int64_t kFive = 1799971200 + 5 * 3600;  // a 05:00 UTC

// Builds a placed piece with only id, name and state set; on a rat_trap, state 1 means it holds a
// rat and 0 means it is set and empty, as the trap tests below show.
core::Placed piece(const std::string& id, const std::string& name = "", int state = 0) {
    core::Placed p;
    p.id = id;
    p.name = name;
    p.state = state;
    return p;
}

// A house with rats in it, whose last round was just after a 05:00 UTC.
core::Game ratHouse(int rats = 3) {
    core::Game g;
    g.seed = 777;
    g.rats = rats;
    // With the last round a minute after 05:00, the next is due at kFive + kDay, so a tick at
    // kFive + d * kDay covers exactly d rounds.
    g.ratAt = kFive + 60;
    g.house["kitchen"] = {piece("table")};
    g.house["garden"] = {};
    return g;
}

// ratHole maps each room to a list of hole positions, so the open holes are the sum of the list
// sizes over all rooms.
int holes(const core::Game& g) {
    int n = 0;
    for (const auto& [room, xs] : g.ratHole) n += static_cast<int>(xs.size());
    return n;
}

// Everything but the time of the last round.
bool sameButRatAt(core::Game a, const core::Game& b) {
    // a is taken by value so its ratAt can be overwritten; the game's equality then compares every
    // other field.
    a.ratAt = b.ratAt;
    return a == b;
}

}  // namespace

TEST(Rats, RatRooms) {
    for (const char* room : {"kitchen", "living", "barn_hens", "barn_rabbits", "cellar_store", "attic_left", "upstairs"})
        EXPECT_TRUE(core::ratRoom(room)) << room;
    for (const char* room : {"garden", "street", "parents_kitchen", "mine_tunnel", "pony_stable", "nowhere", ""})
        EXPECT_FALSE(core::ratRoom(room)) << room;
    // Runs ratRoom over every id in the room table; exactly 18 must qualify, so adding a room to
    // the table or to the rat set changes this count.
    int n = 0;
    const core::RoomDef* rooms = core::roomTable(&n);
    int ratRooms = 0;
    for (int i = 0; i < n; ++i) ratRooms += core::ratRoom(rooms[i].id);
    EXPECT_EQ(ratRooms, 18);
}

TEST(Rats, NextRound) {
    core::Game g;
    // Each pair is a last-round time and the expected next round: the first 05:00 UTC strictly
    // after it, while 0 means no round has run and gives 0. Example: 1000000 lies in day 11
    // (950400 to 1036799), whose 05:00 at 968400 has passed, so the next is 1036800 + 18000 =
    // 1054800; exactly 1054800 moves on a full day.
    for (auto [at, next] : {std::pair<int64_t, int64_t>{0, 0},
                            {-5, 18000},  // before 1970 (a house that followed a clock set back there)
                            {1000000, 1054800},
                            {1054800, 1141200},
                            {1054799, 1054800},
                            {1, 18000}}) {
        g.ratAt = at;
        EXPECT_EQ(core::nextRatTick(g), next) << at;
    }
}

TEST(Rats, FirstRoundOnlyMarksTheTime) {
    core::Game g = ratHouse();
    // ratAt 0 marks a house that never had a round, so the first tick only records the time and
    // changes nothing else.
    g.ratAt = 0;
    const core::Game before = g;
    core::tickRats(g, kFive + 100);
    EXPECT_EQ(g.ratAt, kFive + 100);
    EXPECT_TRUE(sameButRatAt(g, before));
    core::tickRats(g, kFive + kDay - 1);  // before the next 05:00
    // A tick one second short of the next 05:00 still moves ratAt up to the tick time without
    // running a round.
    EXPECT_EQ(g.ratAt, kFive + kDay - 1);
    EXPECT_TRUE(sameButRatAt(g, before));
    core::tickRats(g, kFive - kDay);  // clock went back: the last round stays where it was
    EXPECT_EQ(g.ratAt, kFive + kDay - 1);
    EXPECT_TRUE(sameButRatAt(g, before));
}

TEST(Rats, NoRatRoomsNoRound) {
    core::Game g = ratHouse();
    // With the kitchen gone no room in the house is a rat room, so sixty days pass with the
    // carrots uneaten and even the stored kitchen hole left in place.
    g.house.erase("kitchen");
    g.house["street"] = {};
    g.house["parents_kitchen"] = {};
    g.inv["carrot"] = 50;
    g.ratHole["kitchen"] = {100};
    const core::Game before = g;
    core::tickRats(g, kFive + 60 * kDay);
    EXPECT_TRUE(sameButRatAt(g, before));
}

TEST(Rats, NightsAreRepeatable) {
    core::Game a = ratHouse();
    a.inv["carrot"] = 50;
    core::Game b = a;
    // One call spanning 40 rounds must equal forty daily calls, so the outcome cannot depend on
    // how the elapsed time is split into calls.
    core::tickRats(a, kFive + 40 * kDay);
    for (int d = 1; d <= 40; ++d) core::tickRats(b, kFive + d * kDay + 3600);
    // The daily run's last tick lands an hour later, so only ratAt is aligned before the
    // comparison.
    b.ratAt = a.ratAt;
    EXPECT_EQ(a, b);
}

TEST(Rats, HolesAndRatsStayWithinTheirLimits) {
    // No rats at the start and three rat rooms (kitchen, barn_hens, bedroom); 300 rounds must
    // raise the rats to three and fill each room's droppings while every value stays inside the
    // ranges checked below.
    core::Game g = ratHouse(0);
    g.house["barn_hens"] = {};
    g.house["bedroom"] = {};
    int prevRats = 0;
    bool sawThree = false;
    for (int d = 1; d <= 300; ++d) {
        core::tickRats(g, kFive + d * kDay);
        EXPECT_LE(g.rats, 3);
        EXPECT_GE(g.rats, prevRats);  // only traps lower the rats
        EXPECT_LE(holes(g), 2);       // no new hole while two are open
        prevRats = g.rats;
        sawThree = sawThree || g.rats == 3;
        for (const auto& [room, xs] : g.ratHole) {
            EXPECT_TRUE(core::ratRoom(room)) << room;
            // Hole positions must stay within 40..279; dropping positions below within 30..289, at
            // most five per room.
            for (int x : xs) EXPECT_TRUE(x >= 40 && x <= 279) << x;
        }
        for (const auto& [room, xs] : g.ratDrop) {
            EXPECT_TRUE(core::ratRoom(room)) << room;
            EXPECT_LE(xs.size(), 5u);
            for (int x : xs) EXPECT_TRUE(x >= 30 && x <= 289) << x;
        }
    }
    // By the end the rats have reached their cap of three, two holes are open and each rat room
    // carries its five droppings.
    EXPECT_TRUE(sawThree);
    EXPECT_EQ(holes(g), 2);
    for (const char* room : {"kitchen", "barn_hens", "bedroom"}) EXPECT_EQ(g.ratDrop[room].size(), 5u) << room;
}

TEST(Rats, TrapsCatchAndFullTrapsDoNot) {
    core::Game g = ratHouse(3);
    // Three traps already full: a full trap neither catches nor empties itself, so over 30 rounds
    // the rats stay at three and the table keeps state 0.
    for (int i = 0; i < 3; ++i) g.house["kitchen"].push_back(piece("rat_trap", "", 1));
    for (int d = 1; d <= 30; ++d) core::tickRats(g, kFive + d * kDay);
    for (const core::Placed& p : g.house["kitchen"]) EXPECT_EQ(p.state, p.id == "rat_trap" ? 1 : 0);
    EXPECT_EQ(g.rats, 3);

    core::Game set = ratHouse(3);
    // Eight set traps against three rats: a single round catches at least one and never more than
    // the three rats present.
    for (int i = 0; i < 8; ++i) set.house["kitchen"].push_back(piece("rat_trap"));
    core::tickRats(set, kFive + kDay);
    int caught = 0;
    for (const core::Placed& p : set.house["kitchen"]) caught += p.id == "rat_trap" && p.state == 1;
    EXPECT_GT(caught, 0);
    EXPECT_LE(caught, 3);
}

TEST(Rats, WhatTheRatsTake) {
    core::Game g = ratHouse(3);
    // Carrot and milk count as food and hay does not; the 800 below is the 400 carrots plus 400
    // milk.
    g.inv = {{"carrot", 400}, {"hay", 50}, {"milk", 400}};
    g.house["barn_hens"] = {piece("chicken"), piece("chicken"), piece("chicken")};
    g.house["barn_rabbits"] = {piece("rabbit", "Flocke"), piece("rabbit", "Hops"), piece("rabbit", "Paul")};
    g.drop["barn_hens"] = {{"hen_egg", 50, 140}, {"milk", 90, 140}, {"hen_egg", 130, 140}};
    for (int d = 1; d <= 1500; ++d) core::tickRats(g, kFive + d * kDay);

    // What the rats ate is the missing carrot and milk; ratNews[0] must report that amount and
    // spoil must hold exactly those units.
    const int food = 800 - core::countOf(g.inv, "carrot") - core::countOf(g.inv, "milk");
    EXPECT_GT(food, 0);
    EXPECT_EQ(g.ratNews[0], food);
    EXPECT_EQ(core::countOf(g.spoil, "carrot") + core::countOf(g.spoil, "milk"), food);
    EXPECT_EQ(core::countOf(g.inv, "hay"), 50);  // feed is not food
    // spoiledSince must land on a round time, a whole number of days after kFive.
    EXPECT_GT(g.spoiledSince, kFive);
    EXPECT_EQ((g.spoiledSince - kFive) % kDay, 0);

    EXPECT_EQ(g.ratNews[1], 2);  // both eggs on the floor, nothing else to steal
    // Of the three floor drops only the milk is left, so the two eggs were the only things taken
    // from the floor.
    ASSERT_EQ(g.drop["barn_hens"].size(), 1u);
    EXPECT_EQ(g.drop["barn_hens"][0].item, "milk");

    EXPECT_EQ(g.ratNews[2], 1);  // one hen of three; then too few, and named rabbits are safe
    EXPECT_EQ(g.house["barn_hens"].size(), 2u);
    EXPECT_EQ(g.house["barn_rabbits"].size(), 3u);
}

TEST(Rats, TrapsCagesAndHoles) {
    core::Game g;
    core::Placed full = piece("rat_trap", "", 1);
    core::Placed empty = piece("rat_trap");
    core::Placed table = piece("table", "", 1);
    // Emptying a full trap sets it back to 0 and adds its rat to ratsCaged; a set trap or a
    // non-trap piece returns false and leaves the count alone.
    EXPECT_TRUE(core::emptyRatTrap(g, full));
    EXPECT_EQ(full.state, 0);
    EXPECT_EQ(g.ratsCaged, 1);
    EXPECT_FALSE(core::emptyRatTrap(g, empty));
    EXPECT_FALSE(core::emptyRatTrap(g, table));
    EXPECT_EQ(g.ratsCaged, 1);
    // releaseRats returns how many rats were caged and zeroes the count, so a second call returns
    // 0.
    EXPECT_EQ(core::releaseRats(g), 1);
    EXPECT_EQ(g.ratsCaged, 0);
    EXPECT_EQ(core::releaseRats(g), 0);

    g.ratHole["kitchen"] = {60};
    g.ratHole["cellar_store"] = {70, 80};
    g.coins = 24;
    // A patch costs 25 coins: 24 is too few, index 1 is past the kitchen's single hole, and living
    // has no hole; none of these failures takes any coins.
    EXPECT_FALSE(core::patchRatHole(g, "kitchen", 0));
    g.coins = 25;
    EXPECT_FALSE(core::patchRatHole(g, "kitchen", 1));
    EXPECT_FALSE(core::patchRatHole(g, "living", 0));
    EXPECT_EQ(g.coins, 25);
    // A successful patch removes the hole at the given index and erases the room's entry once its
    // list is empty; the cellar keeps its hole at 80 and 60 coins fall to 35.
    EXPECT_TRUE(core::patchRatHole(g, "kitchen", 0));
    EXPECT_EQ(g.coins, 0);
    EXPECT_FALSE(g.ratHole.count("kitchen"));
    g.coins = 60;
    EXPECT_TRUE(core::patchRatHole(g, "cellar_store", 0));
    EXPECT_EQ(g.ratHole["cellar_store"], std::vector<int>{80});
    EXPECT_EQ(g.coins, 35);
}

TEST(RatCatchUp, NothingDueNothingDone) {
    core::Game g = ratHouse();
    g.ratAt = 0;
    // With ratAt 0 no round has run, so nothing is replayed and 0 births are returned, yet dirtAt
    // still moves to the call time.
    EXPECT_EQ(core::catchUpRats(g, kFive + 10 * kDay + 30, 3600, true), 0);
    EXPECT_EQ(g.dirtAt, kFive + 10 * kDay);  // cut back to the minute
    EXPECT_EQ(g.ratAt, 0);

    core::Game h = ratHouse();
    h.dirtAt = 5;
    const core::Game before = h;
    // h's next round is kFive + kDay, one second past the call, so 0 is returned and the whole
    // game, dirtAt of 5 included, is left untouched.
    EXPECT_EQ(core::catchUpRats(h, kFive + kDay - 1, 0, true), 0);
    EXPECT_EQ(h, before);
}

TEST(RatCatchUp, ReplaysEachMissedDayInOrder) {
    // The last round at 04:00 UTC; three days later at 06:00: four rounds to replay.
    core::Game g = ratHouse(3);
    g.ratAt = kFive - 3600;
    g.pantryAt = kFive - 3600;
    g.hasPet = true;
    g.pet = core::newEgg("Tuft", kFive - 2 * kDay, 99);
    g.petRoom = "kitchen";
    g.inv = {{"carrot", 40}};
    g.house["barn_hens"] = {piece("chicken"), piece("chicken"), piece("rooster")};
    for (core::Placed& p : g.house["barn_hens"]) {
        p.time1 = kFive + 10 * kDay;
        p.time2 = kFive - 3600;
    }
    // The tz callable gives every instant an offset of 3600 and is passed unchanged both to
    // catchUpRats and to the pet's advance.
    const auto tz = [](int64_t) { return 3600; };
    core::Game manual = g;

    const int births = core::catchUpRats(g, kFive + 3 * kDay + 3600, tz, true);
    EXPECT_EQ(g.ratAt, kFive + 3 * kDay);
    EXPECT_EQ(g.pantryAt, kFive + 3 * kDay);

    int manualBirths = 0;
    // The manual replay spells out the expected order: dirtAt goes to the call time, then for each
    // round from kFive to kFive + 3 * kDay the pet is told the droppings in its room, and pet,
    // pantry, farm and rats advance to that round in that order, with farm births summed.
    manual.dirtAt = kFive + 3 * kDay + 3600;
    for (int d = 0; d <= 3; ++d) {
        const int64_t e = kFive + d * kDay;
        const auto it = manual.ratDrop.find("kitchen");
        // A room with no ratDrop entry counts as zero droppings for the pet.
        manual.pet.roomRatDrops = it == manual.ratDrop.end() ? 0 : static_cast<int>(it->second.size());
        core::advance(manual.pet, e, tz);
        core::tickPantry(manual, e);
        manualBirths += core::tickFarm(manual, e);
        core::tickRats(manual, e);
    }
    EXPECT_EQ(births, manualBirths);
    EXPECT_EQ(g, manual);
}

TEST(RatCatchUp, WithoutThePetAndCountingBirths) {
    core::Game g = ratHouse(0);
    g.ratAt = kFive - 60;
    g.hasPet = true;
    g.pet = core::newEgg("Tuft", kFive - kDay, 5);
    const core::Pet pet = g.pet;
    g.house["barn_goats"] = {piece("goat"), piece("goat"), piece("billy_goat")};
    for (core::Placed& p : g.house["barn_goats"]) {
        p.x = 100;
        p.time1 = kFive + 10 * kDay;
        p.time2 = kFive - 60;
        p.goal = 1e9;
        p.random = 2000;
    }
    // The false flag leaves the pet as it was; the two rounds from kFive - 60 to kFive + kDay
    // bring one goat birth, counted in the return value and seen as a fourth goat.
    EXPECT_EQ(core::catchUpRats(g, kFive + kDay, 0, false), 1);
    EXPECT_EQ(g.pet, pet);
    EXPECT_EQ(g.ratAt, kFive + kDay);
    EXPECT_EQ(g.house["barn_goats"].size(), 4u);
}

namespace {

// A house the rats have done all they can to: three rats, two holes, the
// trap full, every rat room at its most droppings, nothing left to take.
core::Game ratsDone() {
    core::Game g = ratHouse(3);
    // The trap sits at kitchen index 1, after the table; the "a set trap" change below depends on
    // that index.
    g.house["kitchen"].push_back(piece("rat_trap", "", 1));
    g.house["barn_hens"] = {piece("chicken"), piece("chicken"), piece("rooster")};
    g.house["barn_rabbits"] = {piece("rabbit", "Hops"), piece("rabbit", "Flop"), piece("rabbit", "Bun")};
    g.drop["barn_hens"] = {};
    g.ratHole["kitchen"] = {50, 90};
    // Five droppings is the most a room is allowed, as the limits test checks.
    for (const char* room : {"kitchen", "barn_hens", "barn_rabbits"}) g.ratDrop[room] = {40, 60, 80, 100, 120};
    g.inv["watering_can"] = 1;  // not food
    return g;
}

}  // namespace

TEST(Rats, AtRestOnlyWhenNoNightCanChangeAnything) {
    // A house without any rat room is at rest as well.
    EXPECT_TRUE(core::ratsAtRest(ratsDone()));
    core::Game noRooms;
    noRooms.house["garden"] = {};
    EXPECT_TRUE(core::ratsAtRest(noRooms));
    // Each entry undoes one part of ratsDone and must make ratsAtRest false; note that a missing
    // barn_hens drop list is treated differently from an empty one.
    const std::vector<std::pair<const char*, void (*)(core::Game&)>> breaks = {
        {"two rats", [](core::Game& g) { g.rats = 2; }},
        {"one hole", [](core::Game& g) { g.ratHole["kitchen"].pop_back(); }},
        {"a set trap", [](core::Game& g) { g.house["kitchen"][1].state = 0; }},
        {"room for a dropping", [](core::Game& g) { g.ratDrop["barn_rabbits"].pop_back(); }},
        {"food", [](core::Game& g) { g.inv["bread"] = 1; }},
        {"an egg kept", [](core::Game& g) { g.inv["hen_egg"] = 1; }},
        {"an egg on the floor", [](core::Game& g) { g.drop["barn_hens"].push_back({"hen_egg", 50, 140}); }},
        {"a third hen", [](core::Game& g) { g.house["barn_hens"].push_back(piece("chicken")); }},
        {"an unnamed rabbit", [](core::Game& g) { g.house["barn_rabbits"][0].name.clear(); }},
        {"no hen floor yet", [](core::Game& g) { g.drop.erase("barn_hens"); }},
    };
    for (const auto& [what, change] : breaks) {
        core::Game g = ratsDone();
        change(g);
        EXPECT_FALSE(core::ratsAtRest(g)) << what;
    }
}

TEST(Rats, DaysAtRestArePassedOverWithTheSameResult) {
    core::Game once = ratsDone();
    // Pantry and dirt clocks start at the rats' last round so no other clock lags behind it.
    once.pantryAt = once.dirtAt = once.ratAt;
    once.house["barn_hens"].clear();  // no farm to wait for
    once.house["barn_rabbits"].clear();
    core::Game daily = once;
    const int64_t end = kFive + 20 * kDay + 3600;
    core::catchUpRats(once, end, 0, true);
    // Daily calls from the next round up to end, then one at end for the last hour, must match the
    // single call.
    for (int64_t t = kFive + kDay; t <= end; t += kDay) core::catchUpRats(daily, t, 0, true);
    core::catchUpRats(daily, end, 0, true);
    EXPECT_EQ(once, daily);
    EXPECT_EQ(once.ratAt, kFive + 20 * kDay);
    // Thousands of years at rest cost no more than a day.
    core::catchUpRats(once, 200000000000LL, 0, true);
    // The next round stays one day after the last, and ratAt lands within a day of the far end, so
    // the resting days were passed over rather than stopping the clock.
    EXPECT_EQ(core::nextRatTick(once), once.ratAt + kDay);
    EXPECT_GT(once.ratAt, 200000000000LL - kDay);
}

// A day replay far behind the pet's own clock, or behind the barns' clocks,
// passes over the days that neither lives (a save with a time far back in
// it) and still comes out as a replay day by day does.
TEST(Rats, DaysBeforeThePetsAndTheBarnsClocksArePassedOverWithTheSameResult) {
    // later is 200 days and 10 minutes past kFive.
    constexpr int64_t later = kFive + 200 * kDay + 600;
    // The pet hatches 10 minutes before later and is advanced to it, so it has no life before
    // then.
    const auto livingPet = [](core::Game& g) {
        g.pet = core::newEgg("Mimi", later - 600, 9);
        core::advance(g.pet, later, 0);
        g.hasPet = true;
    };
    const auto hensAt = [](core::Game& g, int64_t clock, int64_t fedUntil) {
        for (core::Placed& hen : g.house["barn_hens"]) {
            hen.time2 = clock;
            hen.time1 = fedUntil;
        }
    };
    struct Case {
        const char* name;
        std::function<void(core::Game&)> set;
    };
    const Case cases[] = {
        {"the pet lives from 200 days on",
         [&](core::Game& g) {
             g.house["barn_hens"].clear();
             livingPet(g);
         }},
        {"the fed hens' clock stands 200 days on", [&](core::Game& g) { hensAt(g, later, later + 3 * 3600); }},
        {"hungry hens, the barn's dirt due from 100 days on",
         [&](core::Game& g) {
             hensAt(g, kFive + 60, 0);
             g.dirtAt = kFive + 100 * kDay;
         }},
        // Their eggs bring the rats back and hatch while the rats let them:
        // no day of the barn's may be passed over.
        {"hens fed for the first 100 days", [&](core::Game& g) { hensAt(g, kFive + 60, kFive + 100 * kDay); }},
        // The barn alone from its clock up to the rats' day: the minutes
        // before the hens were born pass over, their young days do not.
        {"the barn far behind the pet and the rats, its hens born 100 days on",
         [&](core::Game& g) {
             livingPet(g);
             g.ratAt = later;
             hensAt(g, kFive + 60, 0);
             // hen.state receives minute counts starting 100 days on, each hen 97 minutes after
             // the one before.
             int born = static_cast<int>((kFive + 100 * kDay) / 60);
             for (core::Placed& hen : g.house["barn_hens"]) hen.state = born += 97;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Game once = ratsDone();
        // Every clock starts at the rats' last round before each case applies its change.
        once.pantryAt = once.dirtAt = once.ratAt;
        once.house["barn_rabbits"].clear();
        c.set(once);
        core::Game daily = once;
        const int64_t end = later + 2 * kDay;
        core::catchUpRats(once, end, 0, true);
        // The barns go day by day too, also where the rats' day stands later.
        for (int64_t t = kFive + kDay; t <= end; t += kDay) {
            // tickFarm runs before each daily catch-up so the barn advances day by day even where
            // ratAt already stands at later.
            core::tickFarm(daily, t);
            core::catchUpRats(daily, t, 0, true);
        }
        core::catchUpRats(daily, end, 0, true);
        EXPECT_EQ(once, daily);
    }
}
