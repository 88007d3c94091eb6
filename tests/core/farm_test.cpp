// The farm day: eating, products, breeding, dirt, the fox, drops and hand actions.
#include "core/farm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/clothes.h"
#include "core/decor.h"
#include "core/livestock.h"
#include "core/rng.h"

namespace {

// One day in seconds. kNoon is midday UTC, and kLongFed, a hundred days later, keeps an animal fed
// through any test here.
constexpr int64_t kDay = 86400;
constexpr int64_t kNoon = 1799971200 + 12 * 3600;  // 12:00 UTC
constexpr int64_t kLongFed = kNoon + 100 * kDay;

// The time n whole minutes after kNoon.
int64_t minutesLater(int n) { return kNoon + 60 * int64_t{n}; }

// An animal on the farm since noon, fed for a long while.
core::Placed animal(const std::string& id, int x = 100) {
    // time1 is the fed-until time, set far ahead, and time2 is the clock the animal has been
    // ticked to, starting at noon. state stays 0, a birth minute long past, so the animal is
    // grown.
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = 150;
    p.time1 = kLongFed;
    p.time2 = kNoon;
    return p;
}

// A trough at x 280 whose state is the count of feed units and whose text is the feed's name.
core::Placed trough(int units, const std::string& feed) {
    core::Placed p;
    p.id = "trough";
    p.x = 280;
    p.y = 150;
    p.state = units;
    p.text = feed;
    return p;
}

// A fixed seed keeps drop spots and rolls the same on every run.
core::Game farm(const std::string& room, std::vector<core::Placed> pieces) {
    core::Game g;
    g.seed = 12345;
    g.house[room] = std::move(pieces);
    return g;
}

// Counts the drops of one item in a room; a room with no drop list gives 0.
int dropsOf(const core::Game& g, const std::string& room, const std::string& item) {
    const auto it = g.drop.find(room);
    if (it == g.drop.end()) return 0;
    int n = 0;
    for (const core::Drop& d : it->second) n += d.item == item;
    return n;
}

}  // namespace

// The cow is fed until 20:00 and is not yet hungry at exactly 20:00. A minute later it takes one
// hay unit, and its fed-until moves eight hours on from 20:00 to 04:00, not from the tick time.
TEST(FarmDay, HungryCowEatsOneUnitFromTheTrough) {
    core::Placed cow = animal("cow");
    cow.time1 = kNoon + 8 * 3600;  // fed at noon until 20:00
    core::Game g = farm("barn_cows", {trough(2, "grain"), trough(1, "hay"), cow});
    core::tickFarm(g, kNoon + 8 * 3600);
    EXPECT_EQ(g.house["barn_cows"][1].state, 1);  // not hungry before 20:00
    core::tickFarm(g, kNoon + 8 * 3600 + 60);
    const auto& barn = g.house["barn_cows"];
    EXPECT_EQ(barn[2].time1, kNoon + 16 * 3600);  // fed until 04:00
    EXPECT_EQ(barn[0].state, 2);                  // the cow does not eat grain
    EXPECT_EQ(barn[1].state, 0);                  // the last unit: no feed name left
    EXPECT_EQ(barn[1].text, "");
    // The cow's clock moves to the tick time.
    EXPECT_EQ(barn[2].time2, kNoon + 8 * 3600 + 60);
}

// Dirt spots slow production: a clean barn makes milk in 240 minutes, one spot in 283, two in 343
// and three in 437, and four spots stop it. The goal stays 240 in each case, so the extra minutes
// come from slower progress per minute.
TEST(FarmDay, ProductTimeFollowsBarnDirt) {
    struct Case {
        int spots;
        int minutes;  // 0 = never
    };
    for (const Case& c : {Case{0, 240}, Case{1, 283}, Case{2, 343}, Case{3, 437}, Case{4, 0}}) {
        SCOPED_TRACE(c.spots);
        // Each run builds a fresh game, so the minute before the drop and the minute of it are
        // ticked separately from noon.
        auto run = [&](int minutes) {
            core::Game g = farm("barn_cows", {animal("cow")});
            for (int i = 0; i < c.spots; ++i) g.barnDirt["barn_cows"].push_back(40 + 40 * i);
            core::tickFarm(g, minutesLater(minutes));
            return g;
        };
        if (c.minutes == 0) {
            core::Game g = run(2000);
            EXPECT_EQ(dropsOf(g, "barn_cows", "milk"), 0);
            EXPECT_EQ(g.house["barn_cows"][0].progress, 0);
            continue;
        }
        const core::Game before = run(c.minutes - 1);
        EXPECT_EQ(dropsOf(before, "barn_cows", "milk"), 0);
        const core::Game after = run(c.minutes);
        EXPECT_EQ(dropsOf(after, "barn_cows", "milk"), 1);
        EXPECT_EQ(after.house.at("barn_cows")[0].progress, 0);
        EXPECT_EQ(after.house.at("barn_cows")[0].goal, 240);
    }
}

// A clock ahead of now is left alone and the animal waits. A clock of 0 starts at now, cut down to
// the whole minute, so kNoon + 90 gives kNoon + 60.
TEST(FarmDay, ClocksAheadOfNowWaitAndNewOnesStartFromNow) {
    core::Placed cow = animal("cow");
    cow.time2 = kNoon + kDay;  // the clock went back
    core::Placed fresh = animal("cow");
    fresh.time2 = 0;  // just placed
    core::Game g = farm("barn_cows", {cow, fresh});
    core::tickFarm(g, kNoon + 90);
    const auto& cows = g.house["barn_cows"];
    EXPECT_EQ(cows[0].time2, kNoon + kDay);
    EXPECT_EQ(cows[1].time2, kNoon + 60);
    for (const core::Placed& p : cows) {
        EXPECT_EQ(p.progress, 0);
        EXPECT_EQ(p.goal, 240);
    }
    // From kNoon + 60 to kNoon + 180 the fresh cow runs two minutes and reaches progress 2. The
    // cow a day ahead still makes nothing.
    core::tickFarm(g, kNoon + 180);
    EXPECT_EQ(cows[0].progress, 0);  // no minute runs twice
    EXPECT_EQ(cows[1].progress, 2);
}

// A cow fed until time 0 is hungry from the start and makes no progress in ten hours.
TEST(FarmDay, HungryAnimalsMakeNothing) {
    core::Placed cow = animal("cow");
    cow.time1 = 0;
    core::Game g = farm("barn_cows", {cow});
    core::tickFarm(g, minutesLater(600));
    EXPECT_EQ(g.house["barn_cows"][0].progress, 0);
    EXPECT_EQ(dropsOf(g, "barn_cows", "milk"), 0);
}

// The rooster sits at index 2 among five hens. After ten minutes the hens at 0, 1, 3 and 4 each
// have progress 10, the fifth hen at index 5 has none, and the rooster makes nothing itself.
TEST(FarmDay, OneRoosterServesFourHens) {
    std::vector<core::Placed> barn;
    for (int i = 0; i < 5; ++i) barn.push_back(animal("chicken"));
    barn.insert(barn.begin() + 2, animal("rooster"));
    core::Game g = farm("barn_hens", barn);
    core::tickFarm(g, minutesLater(10));
    const auto& hens = g.house["barn_hens"];
    const double progress[] = {10, 10, 0, 10, 10, 0};
    for (std::size_t i = 0; i < hens.size(); ++i)
        EXPECT_EQ(hens[i].progress, progress[i]) << i;
}

TEST(FarmDay, HensHatchAChickFromAnEggOnTheFloor) {
    auto henhouse = [](bool egg) {
        std::vector<core::Placed> barn = {animal("chicken"), animal("chicken"), animal("rooster")};
        // A goal of 1e9 keeps the hens from laying, so only the egg put down by the test is on the
        // floor.
        for (core::Placed& p : barn) p.goal = 1e9;  // no laying to muddle the drops
        core::Game g = farm("barn_hens", barn);
        if (egg) g.drop["barn_hens"] = {{"hen_egg", 310, 140}, {"milk", 40, 140}};
        return g;
    };
    core::Game g = henhouse(true);
    // random counts minutes towards hatching: 719 minutes give no chick, and the 720th returns one
    // birth.
    EXPECT_EQ(core::tickFarm(g, minutesLater(719)), 0);
    EXPECT_EQ(g.house["barn_hens"][0].random, 719);
    EXPECT_EQ(core::tickFarm(g, minutesLater(720)), 1);
    const auto& barn = g.house["barn_hens"];
    ASSERT_EQ(barn.size(), 4u);
    const core::Placed& chick = barn[3];
    // m is the minute just before the hatching tick. The chick keeps it as its birth minute in
    // state, and its kind follows a hash of m.
    const int64_t m = minutesLater(719) / 60;
    EXPECT_EQ(chick.id, (static_cast<uint64_t>(m) * 6577 & 0x1800) == 0 ? "rooster" : "chicken");
    EXPECT_EQ(chick.x, 300);
    EXPECT_EQ(chick.y, 150);
    EXPECT_EQ(chick.state, m);
    // The chick starts hungry with its clock at the hatching time. The hens' counters reset, the
    // egg is used up and the milk stays.
    EXPECT_EQ(chick.time1, 0);
    EXPECT_EQ(chick.time2, minutesLater(720));
    EXPECT_EQ(barn[0].random, 0);
    EXPECT_EQ(barn[1].random, 0);
    EXPECT_EQ(dropsOf(g, "barn_hens", "hen_egg"), 0);
    EXPECT_EQ(dropsOf(g, "barn_hens", "milk"), 1);

    // With no egg on the floor the hatching counter never starts.
    core::Game none = henhouse(false);
    EXPECT_EQ(core::tickFarm(none, minutesLater(2000)), 0);
    EXPECT_EQ(none.house["barn_hens"][0].random, 0);
}

// tickFarm returns the number of births. Goats need a billy goat and cows a second cow, and both
// breed after 2160 minutes; pigs breed after 1440. Six cows leave no room for a calf, and ponies
// never breed.
TEST(FarmDay, BreedingNeedsPartnersAndRoom) {
    struct Case {
        const char* what;
        std::vector<std::string> herd;
        int minutes;
        int births;
    };
    const Case cases[] = {
        {"goats without a billy goat", {"goat", "goat"}, 3000, 0},
        {"goats with a billy goat, not yet", {"goat", "goat", "billy_goat"}, 2159, 0},
        {"goats with a billy goat", {"goat", "goat", "billy_goat"}, 2160, 1},
        {"a single cow", {"cow"}, 3000, 0},
        {"two cows", {"cow", "cow"}, 2160, 1},
        {"six cows", {"cow", "cow", "cow", "cow", "cow", "cow"}, 3000, 0},
        {"two pigs", {"pig", "pig"}, 1440, 1},
        {"ponies never", {"pony_black", "pony_black"}, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<core::Placed> herd;
        for (const std::string& id : c.herd) herd.push_back(animal(id, 10));
        // A goal of 1e9 keeps products out of the way.
        for (core::Placed& p : herd) p.goal = 1e9;
        core::Game g = farm("barn", herd);
        EXPECT_EQ(core::tickFarm(g, minutesLater(c.minutes)), c.births);
        if (c.births == 0) continue;
        const core::Placed& young = g.house["barn"].back();
        // m is the minute just before the birth tick. The young stand 22 to the right or left of
        // the parent's x 10 by the parity of m: an odd m gives 32, and an even one gives -12,
        // raised to 20.
        const int64_t m = minutesLater(c.minutes - 1) / 60;
        EXPECT_EQ(young.x, m % 2 != 0 ? 32 : 20);  // parent x 10 +- 22, kept within 20..300
        EXPECT_EQ(young.state, m);
        // A kid's kind follows a hash of m; other young copy the parent's id.
        if (c.herd[0] == "goat")
            EXPECT_EQ(young.id, (static_cast<uint64_t>(m) * 21658645 & 0x1800000) == 0 ? "billy_goat" : "goat");
        else
            EXPECT_EQ(young.id, c.herd[0]);
    }
}

TEST(FarmDay, YoungAnimalsEatButNeitherLayNorBreed) {
    std::vector<core::Placed> herd = {animal("cow"), animal("cow"), trough(10, "hay")};
    // The birth minute makes this cow grow up at kNoon/60 + 3001, one minute after the last tick,
    // so it stays young throughout.
    herd[0].state = static_cast<int>(kNoon / 60 - 4319 + 3000);  // stays young all along
    herd[0].time1 = 0;
    core::Game g = farm("barn_cows", herd);
    // Being young, it makes no progress, and neither cow's breeding counter moves, since only one
    // grown cow remains.
    EXPECT_EQ(core::tickFarm(g, minutesLater(3000)), 0);
    const auto& barn = g.house["barn_cows"];
    EXPECT_EQ(barn[0].progress, 0);
    EXPECT_EQ(barn[0].random, 0);
    EXPECT_EQ(barn[1].random, 0);  // no second grown cow to breed with
    EXPECT_EQ(barn[2].state, 3);   // the young cow ate every eight hours
    // Hungry from the start, the young cow eats at the first minute and then every eight hours, 7
    // meals in 3000 minutes. That leaves 3 of 10 units and a fed-until past the last tick.
    EXPECT_GT(barn[0].time1, minutesLater(3000));

    core::Placed rabbit = animal("rabbit");
    // Born 4320 minutes before noon, the rabbit is grown from the first minute and reaches
    // progress 1.
    rabbit.state = static_cast<int>(kNoon / 60 - 4320);  // grown just now
    core::Game grown = farm("barn_rabbits", {rabbit});
    core::tickFarm(grown, minutesLater(1));
    EXPECT_EQ(grown.house["barn_rabbits"][0].progress, 1);
}

// A rabbit's level picks the colour of its wool: level 3 yields woolItem(3) after 360 minutes.
TEST(FarmDay, RabbitsLayWoolInTheirColour) {
    core::Placed rabbit = animal("rabbit");
    rabbit.level = 3;
    core::Game g = farm("barn_rabbits", {rabbit});
    core::tickFarm(g, minutesLater(360));
    EXPECT_EQ(dropsOf(g, "barn_rabbits", core::woolItem(3)), 1);
}

// Twenty pigs over a month fill the barn to its limit of six dirt spots, each at x 30 to 289. A
// room without animals gets no entry at all.
TEST(FarmDay, BarnsGetDirtyByTheHour) {
    std::vector<core::Placed> herd;
    for (int i = 0; i < 20; ++i) herd.push_back(animal("pig", 20 + 12 * i));
    core::Game g = farm("barn_pigs", herd);
    g.house["kitchen"] = {};
    g.dirtAt = kNoon;
    core::tickFarm(g, kNoon + 30 * kDay);
    ASSERT_TRUE(g.barnDirt.count("barn_pigs"));
    const auto& spots = g.barnDirt["barn_pigs"];
    EXPECT_EQ(spots.size(), 6u);  // 40 % an hour for a month fills the barn
    for (int x : spots) EXPECT_TRUE(x >= 30 && x <= 289) << x;
    EXPECT_FALSE(g.barnDirt.count("kitchen"));

    // A barn without animals stays clean; dirt accrues only from "dirtAt" on.
    core::Game later = farm("barn_pigs", herd);
    // A dirtAt ahead of the tick leaves both dirtAt and the barn unchanged.
    later.dirtAt = kNoon + 40 * kDay;
    core::tickFarm(later, kNoon + 30 * kDay);
    EXPECT_EQ(later.dirtAt, kNoon + 40 * kDay);  // clock went back: it waits
    EXPECT_FALSE(later.barnDirt.count("barn_pigs"));
}

TEST(FarmDay, FoxTakesTheLastUnnamedHenAtTwoUtc) {
    // A game seed whose fox draw hits on this day's 02:00.
    const int64_t twoAm = kNoon - 10 * 3600 + kDay;
    // twoAm is 02:00 UTC the next day. The loop raises the seed until the ruleHash of seed, day
    // number and room passes ruleChance with 14, so the fox comes that night.
    uint64_t seed = 1;
    while (!core::ruleChance(core::ruleHash(seed, static_cast<uint64_t>(twoAm / kDay), "barn_hens"), 14)) ++seed;
    struct Case {
        std::vector<std::string> names;
        int taken;
    };
    // Two unnamed hens are left alone and named hens are never taken. Among three hens the last
    // unnamed one in the list goes: the hen at x 2 when "C" is named, otherwise the one at x 3.
    for (const Case& c : {Case{{"", ""}, 0}, Case{{"A", "B", "C"}, 0}, Case{{"", "", "C"}, 1}, Case{{"", "", ""}, 1}}) {
        std::vector<core::Placed> hens;
        for (const std::string& n : c.names) {
            hens.push_back(animal("chicken"));
            hens.back().name = n;
            hens.back().x = static_cast<int>(hens.size());
        }
        core::Game g = farm("barn_hens", hens);
        g.seed = seed;
        // The tick at exactly 02:00 takes nothing; the tick a minute later does.
        core::tickFarm(g, twoAm);
        EXPECT_EQ(g.foxTaken, 0);
        core::tickFarm(g, twoAm + 60);
        EXPECT_EQ(g.foxTaken, c.taken);
        const auto& barn = g.house["barn_hens"];
        ASSERT_EQ(barn.size(), c.names.size() - c.taken);
        if (c.taken) {
            EXPECT_EQ(barn.back().x, c.names.back().empty() ? 2 : 3);  // the last unnamed hen went
        }
    }
}

// Thirty tries, 61 seconds apart, lay between 20 and 24 drops. Each drop lies within x 16..303 and
// y 131..151, clear of the trough's width plus 5 on either side. No two drops lie within 12 in x
// and 9 in y of each other.
TEST(FarmDrops, SpotsKeepApartAndOffFloorPieces) {
    core::Game g = farm("barn_cows", {trough(0, "")});
    const core::DecorDef* t = core::findDecor("trough");
    ASSERT_NE(t, nullptr);
    int laid = 0;
    for (int i = 0; i < 30; ++i) laid += core::layDrop(g, "barn_cows", "milk", kNoon + i * 61);
    EXPECT_LE(laid, 24);
    EXPECT_GE(laid, 20);
    const auto& drops = g.drop["barn_cows"];
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const core::Drop& d = drops[i];
        EXPECT_TRUE(d.x >= 16 && d.x <= 303 && d.y >= 131 && d.y <= 151) << d.x << "," << d.y;
        EXPECT_FALSE(std::abs(d.x - 280) <= t->width / 2 + 5 && d.y > 150 - t->height && d.y <= 152) << d.x;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(std::abs(d.x - drops[j].x) <= 12 && std::abs(d.y - drops[j].y) <= 9) << i << " " << j;
    }
    // A room already holding 24 drops takes no more: layDrop returns false and the list keeps its
    // size.
    g.drop["barn_hens"].assign(24, core::Drop{"hen_egg", 0, 0});
    EXPECT_FALSE(core::layDrop(g, "barn_hens", "hen_egg", kNoon));
    EXPECT_EQ(g.drop["barn_hens"].size(), 24u);
}

// The spot depends only on the game and the time, so two copies laying at the same second place
// the drop identically.
TEST(FarmDrops, SameTimeSameSpot) {
    core::Game a = farm("barn_cows", {});
    core::Game b = a;
    ASSERT_TRUE(core::layDrop(a, "barn_cows", "milk", kNoon));
    ASSERT_TRUE(core::layDrop(b, "barn_cows", "milk", kNoon));
    EXPECT_EQ(a.drop, b.drop);
}

// collectDrop returns code 3 for a room or index with no drop. On success it gives code 0, the
// item and count 1, and adds the item to the inventory. The room's list stays in place, empty.
TEST(FarmDrops, CollectDrop) {
    core::Game g;
    g.drop["barn_hens"] = {{"hen_egg", 50, 140}};
    EXPECT_EQ(core::collectDrop(g, "barn_hens", 1).code, 3);
    EXPECT_EQ(core::collectDrop(g, "barn_cows", 0).code, 3);
    const core::FarmResult r = core::collectDrop(g, "barn_hens", 0);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.item, "hen_egg");
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(core::countOf(g.inv, "hen_egg"), 1);
    ASSERT_TRUE(g.drop.count("barn_hens"));  // the list stays, empty
    EXPECT_TRUE(g.drop["barn_hens"].empty());
}

// With 24 drops on the floor the milk cannot be laid, so the cow keeps it and animalReady turns
// true. Collecting by hand gives the milk and resets progress. A second try, or a bad index, gives
// code 3.
TEST(FarmHands, FullFloorKeepsTheProductOnTheAnimal) {
    core::Game g = farm("barn_cows", {animal("cow")});
    g.drop["barn_cows"].assign(24, core::Drop{"milk", 0, 0});
    core::tickFarm(g, minutesLater(300));
    EXPECT_TRUE(core::animalReady(g.house["barn_cows"][0]));
    const core::FarmResult r = core::collectAnimal(g, "barn_cows", 0, minutesLater(301));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.item, "milk");
    EXPECT_EQ(core::countOf(g.inv, "milk"), 1);
    EXPECT_EQ(g.house["barn_cows"][0].progress, 0);
    EXPECT_EQ(core::collectAnimal(g, "barn_cows", 0, minutesLater(302)).code, 3);  // not ready
    EXPECT_EQ(core::collectAnimal(g, "barn_cows", 5, minutesLater(302)).code, 3);
}

// feedAnimal returns code 2 while more than an hour of feeding is left, and feeds at exactly an
// hour. It passes over a feed whose count is 0 for the next feed the cow eats. Code 1 means
// nothing in the inventory suits the animal.
TEST(FarmHands, FeedAnimalByHand) {
    const int64_t now = minutesLater(0);
    struct Case {
        int64_t fedUntil;
        core::Inventory inv;
        int code;
        const char* item;
    };
    for (const Case& c : {Case{now + 3601, {{"hay", 1}}, 2, ""}, Case{now + 3600, {{"hay", 1}}, 0, "hay"},
                          Case{0, {{"hay", 0}, {"lettuce", 2}}, 0, "lettuce"}, Case{0, {{"grain", 5}}, 1, ""}}) {
        SCOPED_TRACE(c.code);
        core::Placed cow = animal("cow");
        cow.time1 = c.fedUntil;
        core::Game g = farm("barn_cows", {cow});
        g.inv = c.inv;
        const core::Inventory before = g.inv;
        const core::FarmResult r = core::feedAnimal(g, "barn_cows", 0, now);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.item, c.item);
        EXPECT_EQ(r.count, c.code == 0 ? 1 : 0);
        if (c.code == 0) {
            // Hand feeding sets fed-until to eight hours from now, even though an hour was still
            // left, and uses one unit.
            EXPECT_EQ(g.house["barn_cows"][0].time1, now + 28800);
            EXPECT_EQ(core::countOf(g.inv, c.item), core::countOf(before, c.item) - 1);
        } else {
            EXPECT_EQ(g.inv, before);
        }
    }
    // A dog cannot be fed this way, and an index past the room's end also gives code 1.
    core::Game g = farm("living", {animal("dog")});
    g.inv["hay"] = 1;
    EXPECT_EQ(core::feedAnimal(g, "living", 0, now).code, 1);
    EXPECT_EQ(core::feedAnimal(g, "living", 3, now).code, 1);
}

TEST(FarmHands, TheSameAnimalAfterTheFarmDayChangedItsRoom) {
    // Two goats about to give a kid: the list grows during the catch-up.
    std::vector<core::Placed> herd = {animal("goat"), animal("goat"), animal("billy_goat")};
    // With random at 2159, the goats give a kid one minute into the catch-up, so the room grows
    // while feedAnimal runs.
    for (core::Placed& p : herd) {
        p.goal = 1e9;
        p.random = 2159;
    }
    herd[1].time1 = kNoon + 30;  // hungry after the first minute
    herd[1].name = "Zora";
    core::Game g = farm("barn_goats", herd);
    // shrink_to_fit asks for capacity equal to the size, so adding the kid would likely need new
    // storage. The reference passed below would then point at the old copy, and the call must
    // still feed the goat named Zora.
    g.house["barn_goats"].shrink_to_fit();
    g.inv["hay"] = 2;
    const core::FarmResult r = core::feedAnimal(g, g.house["barn_goats"][1], minutesLater(2));
    EXPECT_EQ(r.code, 0);
    const auto& barn = g.house["barn_goats"];
    ASSERT_EQ(barn.size(), 4u);
    // Zora is fed until eight hours after minute 2, and one hay unit is used.
    EXPECT_EQ(barn[1].name, "Zora");
    EXPECT_EQ(barn[1].text, "");
    EXPECT_EQ(barn[1].time1, minutesLater(2) + 28800);
    EXPECT_EQ(core::countOf(g.inv, "hay"), 1);

    // A piece outside the house is fed as it is.
    core::Placed loose = animal("cow");
    // A piece kept outside any room is fed in place through the reference.
    loose.time1 = 0;
    EXPECT_EQ(core::feedAnimal(g, loose, minutesLater(3)).code, 0);
    EXPECT_EQ(loose.time1, minutesLater(3) + 28800);
}

// The quiet farm holds two grown, hungry cows, an empty trough and the six-spot dirt limit, so no
// later minute can change the barn.
TEST(FarmDay, AtRestOnlyWhenNoLaterMinuteChangesABarn) {
    // Grown cows gone hungry, an empty trough, the barn as dirty as it gets.
    const auto quiet = [] {
        core::Placed hungry = animal("cow");
        hungry.time1 = kNoon - kDay;
        hungry.goal = 240;
        core::Game g = farm("barn_cows", {hungry, hungry, trough(0, "")});
        g.barnDirt["barn_cows"] = {40, 80, 120, 160, 200, 240};
        return g;
    };
    EXPECT_TRUE(core::farmAtRest(quiet()));
    // Each change brings back something a later minute could act on.
    const std::vector<std::pair<const char*, void (*)(core::Game&)>> breaks = {
        {"hay in the trough", [](core::Game& g) { g.house["barn_cows"][2] = trough(5, "hay"); }},
        {"room for dirt", [](core::Game& g) { g.barnDirt["barn_cows"].pop_back(); }},
        {"a fed cow", [](core::Game& g) { g.house["barn_cows"][0].time1 = kLongFed; }},
        {"a cow still young", [](core::Game& g) { g.house["barn_cows"][1].state = static_cast<int>(kNoon / 60) - 10; }},
        {"a cow born later", [](core::Game& g) { g.house["barn_cows"][1].state = static_cast<int>(kNoon / 60) + 10; }},
        {"clocks apart", [](core::Game& g) { g.house["barn_cows"][1].time2 = kNoon + 60; }},
        {"a clock never started", [](core::Game& g) { g.house["barn_cows"][1].time2 = 0; }},
    };
    for (const auto& [what, change] : breaks) {
        core::Game g = quiet();
        change(g);
        EXPECT_FALSE(core::farmAtRest(g)) << what;
    }
    // At rest, a thousand years come out as the next minute did, but for the clocks.
    core::Game g = quiet();
    core::Game minute = g;
    // At rest, a thousand years ticked at once must leave the same game as a single minute. The
    // two cows' clocks and dirtAt follow the tick time, so they are set equal before the
    // comparison.
    core::tickFarm(g, kNoon + 1000 * 365 * kDay);
    core::tickFarm(minute, kNoon + 60);
    for (const std::size_t cow : {std::size_t{0}, std::size_t{1}}) g.house["barn_cows"][cow].time2 = kNoon + 60;
    g.dirtAt = minute.dirtAt;
    EXPECT_EQ(g, minute);
}

// Barn clocks far behind the clock (a save's time far back) and cows born
// on the farm since: before the first birth a hungry barn changes nothing
// but its clocks, so it is busy only from then on; the cows' young days are
// lived, and the barn comes out as minute by minute.
TEST(FarmDay, AHungryBarnFarBehindPassesOverTheTimeBeforeItsAnimalsWereBorn) {
    // A clock value far back, before every birth in this barn.
    constexpr int64_t kYear1000 = -30610224000;
    constexpr int kNoonMinute = static_cast<int>(kNoon / 60);
    // Both cows go hungry from the given clock, and the trough is empty. The first was born five
    // days before noon; the second two days before, so it is still young at noon.
    const auto behind = [](int64_t clock) {
        core::Placed cow = animal("cow");
        cow.time1 = cow.time2 = clock;
        cow.goal = 240;
        cow.state = kNoonMinute - 5 * 1440;
        core::Placed young = cow;
        young.state = kNoonMinute - 2 * 1440;
        core::Game g = farm("barn_cows", {cow, young, trough(0, "")});
        g.dirtAt = kNoon - kDay;
        return g;
    };
    // The busy time is the older cow's birth, five days before noon, given in seconds.
    EXPECT_EQ(core::farmBusyFrom(behind(kYear1000)), int64_t{kNoonMinute - 5 * 1440} * 60);
    core::Game once = behind(kNoon - 10 * kDay);
    core::Game minutes = once;
    core::tickFarm(once, kNoon);
    // The same ten days ticked minute by minute, 14400 ticks, must give exactly the game that the
    // single catch-up gave.
    for (int64_t t = kNoon - 10 * kDay + 60; t <= kNoon; t += 60) core::tickFarm(minutes, t);
    EXPECT_EQ(once, minutes);
}
