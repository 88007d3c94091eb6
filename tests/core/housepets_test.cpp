// House pets: bowls, hunger and droppings on whole UTC hours.
#include "core/housepets.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/rng.h"

namespace {

// kLongAgo lies ten days before kMidnight, so care begun then is far past the 12-hour grace at
// every test time.
constexpr int64_t kHour = 3600;
constexpr int64_t kMidnight = 1781568000;  // 2026-06-16 00:00 UTC
constexpr int64_t kLongAgo = kMidnight - 10 * 86400;

// state carries a bowl's portions and time1 a pet's fed-until time; both stay 0 unless given.
core::Placed piece(const char* id, int state = 0, int64_t time1 = 0) {
    core::Placed p;
    p.id = id;
    p.state = state;
    p.time1 = time1;
    return p;
}

// A game whose pet care started long ago and whose hours have run up to `at`.
core::Game caredFor(int64_t at) {
    core::Game g;
    g.seed = 42;
    // petTickAt marks the last whole hour already handled, so the next tickPets works only on
    // hours after at.
    g.petCareAt = kLongAgo;
    g.petTickAt = at;
    return g;
}

// The cat, dog_choc, hamster and redpanda ids count; farm animals, ponies, the bowl, furniture and
// unknown ids do not.
TEST(HousePets, WhichAnimalsAreHousePets) {
    struct Case {
        const char* id;
        bool pet;
    } cases[] = {{"cat", true},      {"dog_choc", true},     {"hamster", true},  {"redpanda", true},
                 {"chicken", false}, {"billy_goat", false},  {"pony_black", false}, {"pet_bowl", false},
                 {"sofa", false},    {"no_such", false}};
    for (const Case& c : cases) EXPECT_EQ(core::isHousePet(c.id), c.pet) << c.id;
}

// A pet is hungry from max(petCareAt + 12 h, time1) on, both bounds inclusive, and not before care
// starts: with care at 00:00 and time1 at 10:00, hunger begins at 12:00. A cow is not a hungry
// pet.
TEST(HousePets, HungerFollowsGraceAndFedTime) {
    core::Game g;
    const core::Placed cat = piece("cat", 0, kMidnight + 10 * kHour);
    EXPECT_FALSE(core::petHungry(g, cat, kMidnight + 20 * kHour));  // care not started
    g.petCareAt = kMidnight;
    EXPECT_FALSE(core::petHungry(g, cat, kMidnight + 12 * kHour - 1));  // grace
    EXPECT_TRUE(core::petHungry(g, cat, kMidnight + 12 * kHour));
    core::Placed fed = cat;
    fed.time1 = kMidnight + 15 * kHour;
    EXPECT_FALSE(core::petHungry(g, fed, kMidnight + 15 * kHour - 1));
    EXPECT_TRUE(core::petHungry(g, fed, kMidnight + 15 * kHour));
    EXPECT_FALSE(core::petHungry(g, piece("cow"), kMidnight + 99 * kHour));  // farm animal
}

// Each row reads: bowl state and owned food, then return code, food added, state and stock after.
// 5 with 10 owned adds 3 to reach 8; a bowl at 8 or above gives 1; no food or a negative count
// gives 2 and changes nothing; -3 is filled as if empty, taking 8.
TEST(FillBowl, FillsUpToEightFromTheInventory) {
    struct Case {
        int state, owned;
        int code, added, stateAfter, ownedAfter;
    } cases[] = {
        {5, 10, 0, 3, 8, 7},  {5, 0, 2, 0, 5, 0},  {8, 10, 1, 0, 8, 10}, {9, 10, 1, 0, 9, 10},
        {0, 2, 0, 2, 2, 0},   {-3, 20, 0, 8, 8, 12}, {7, -4, 2, 0, 7, -4},
    };
    for (const Case& c : cases) {
        core::Game g;
        g.inv["pet_food"] = c.owned;
        core::Placed bowl = piece("pet_bowl", c.state);
        // Starting at -1 shows that fillBowl writes the added count even when it adds nothing.
        int added = -1;
        EXPECT_EQ(core::fillBowl(g, bowl, &added), c.code) << c.state << "/" << c.owned;
        EXPECT_EQ(added, c.added) << c.state << "/" << c.owned;
        EXPECT_EQ(bowl.state, c.stateAfter) << c.state << "/" << c.owned;
        EXPECT_EQ(core::countOf(g.inv, "pet_food"), c.ownedAfter) << c.state << "/" << c.owned;
    }
    core::Game g;
    g.inv["pet_food"] = 1;
    core::Placed bowl = piece("pet_bowl");
    EXPECT_EQ(core::fillBowl(g, bowl), 0);  // no out value wanted
    EXPECT_EQ(bowl.state, 1);
}

// With no care start, the first call only sets both clocks to the whole hour at or before now,
// 07:00 here, and feeds nobody.
TEST(TickPets, FirstTickOnlyStartsTheClocks) {
    core::Game g;
    g.house["living"] = {piece("cat"), piece("pet_bowl", 3)};
    core::tickPets(g, kMidnight + 7 * kHour + 59);
    EXPECT_EQ(g.petCareAt, kMidnight + 7 * kHour);
    EXPECT_EQ(g.petTickAt, kMidnight + 7 * kHour);
    EXPECT_EQ(g.house["living"][1].state, 3);
    EXPECT_EQ(g.house["living"][0].time1, 0);
    EXPECT_TRUE(g.petPoop.empty());
    // No pet is hungry in the first 12 hours of care.
    core::tickPets(g, kMidnight + 19 * kHour - 1);
    EXPECT_EQ(g.house["living"][1].state, 3);
    // This call handles 19:00 and 20:00: the grace ends at 19:00, the cat takes one portion and
    // its fed time moves 12 hours on, so at 20:00 it is not hungry.
    core::tickPets(g, kMidnight + 20 * kHour);
    EXPECT_EQ(g.house["living"][1].state, 2);
    EXPECT_EQ(g.house["living"][0].time1, kMidnight + 31 * kHour);  // ate at 19:00
}

TEST(TickPets, EatsOnTheFirstWholeHourAfterItsFedTime) {
    core::Game g = caredFor(kMidnight + 10 * kHour);
    g.house["living"] = {piece("cat", 0, kMidnight + 10 * kHour + 1800), piece("pet_bowl", 2)};
    // 10:59:59 brings no new whole hour after 10:00, so the cat, hungry since 10:30, waits.
    core::tickPets(g, kMidnight + 10 * kHour + 3599);
    EXPECT_EQ(g.house["living"][1].state, 2);
    core::tickPets(g, kMidnight + 11 * kHour);
    EXPECT_EQ(g.house["living"][1].state, 1);
    EXPECT_EQ(g.house["living"][0].time1, kMidnight + 23 * kHour);
    EXPECT_EQ(g.petTickAt, kMidnight + 11 * kHour);
}

TEST(TickPets, FirstPetInTheListGetsTheLastPortion) {
    core::Game g = caredFor(kMidnight);
    g.house["living"] = {piece("pet_bowl", 0), piece("dog"), piece("cat"), piece("pet_bowl", 1)};
    g.house["bedroom"] = {piece("pet_bowl", 5)};  // another room's bowl is out of reach
    // At 01:00 the dog, listed before the cat, takes the only portion, from living[3]; living[0]
    // is empty and the bedroom bowl belongs to another room, so the cat gets nothing through
    // 03:00.
    core::tickPets(g, kMidnight + 3 * kHour);
    auto& living = g.house["living"];
    EXPECT_EQ(living[3].state, 0);
    EXPECT_EQ(living[1].time1, kMidnight + kHour + 43200);
    EXPECT_EQ(living[2].time1, 0);
    EXPECT_EQ(g.house["bedroom"][0].state, 5);
    living[0].state = 4;  // refilled mid-hour: the cat eats on the next whole hour
    core::tickPets(g, kMidnight + 3 * kHour + 1800);
    EXPECT_EQ(living[2].time1, 0);
    core::tickPets(g, kMidnight + 4 * kHour);
    EXPECT_EQ(living[0].state, 3);
    EXPECT_EQ(living[2].time1, kMidnight + 4 * kHour + 43200);
}

TEST(TickPets, TwoDaysClosedEatsEveryTwelveHoursWhilePortionsLast) {
    core::Game g = caredFor(kMidnight);
    g.house["kitchen"] = {piece("cat", 0, kMidnight + 1800), piece("pet_bowl", 3)};
    core::tickPets(g, kMidnight + 48 * kHour);
    // Meals at 01:00, 13:00 and 01:00 next day; then the bowl is empty.
    EXPECT_EQ(g.house["kitchen"][1].state, 0);
    // The fed time stays at the 01:00 meal plus 12 hours, because at 37 h the bowl is already
    // empty.
    EXPECT_EQ(g.house["kitchen"][0].time1, kMidnight + 25 * kHour + 43200);
    EXPECT_TRUE(core::petHungry(g, g.house["kitchen"][0], kMidnight + 48 * kHour));
}

TEST(TickPets, DroppingsOnlyFromFedPetsAtMostThreePerRoom) {
    // Find hours at which the cat's draw succeeds, then check they leave a dropping.
    core::Game g = caredFor(kMidnight);
    // The bowl is empty, but a time1 of 400 h keeps the cat fed through all 300 hours, so only the
    // draw decides.
    g.house["den"] = {piece("pet_bowl", 0), piece("cat", 0, kMidnight + 400 * kHour)};
    std::vector<int> expected;
    for (int64_t h = kMidnight + kHour; h <= kMidnight + 300 * kHour; h += kHour) {
        // The hash is drawn per whole hour, and its key names the room and the cat's index 1 in
        // the room's list.
        const uint64_t d = core::ruleHash(g.seed, static_cast<uint64_t>(h / kHour), "petpoop:den:1");
        // Hits are kept in hour order up to three, and x = ((d >> 12) % 272) + 24 puts each
        // dropping between 24 and 295.
        if (core::ruleChance(d, 6) && expected.size() < 3) expected.push_back(static_cast<int>((d >> 12) % 272) + 24);
    }
    ASSERT_EQ(expected.size(), 3u);
    core::Game hungry = g;
    core::tickPets(g, kMidnight + 300 * kHour);
    EXPECT_EQ(g.petPoop["den"], expected);
    for (int x : g.petPoop["den"]) {
        EXPECT_GE(x, 24);
        EXPECT_LE(x, 295);
    }
    // A hungry pet with an empty bowl leaves nothing, and no empty list stays.
    hungry.house["den"][1].time1 = 0;
    hungry.petPoop["den"] = {};
    core::tickPets(hungry, kMidnight + 300 * kHour);
    EXPECT_TRUE(hungry.petPoop.empty());
}

TEST(TickPets, ClockBackWaitsWithoutReplaying) {
    core::Game g = caredFor(kMidnight + 20 * kHour);
    g.house["living"] = {piece("cat", 0, kMidnight), piece("pet_bowl", 8)};
    // Both targets lie before petTickAt: the clock neither moves back nor replays hours, and a
    // time before petCareAt does not restart care.
    for (const int64_t back : {kMidnight + 5 * kHour, kLongAgo - 600}) {  // after and before care began
        core::tickPets(g, back);
        EXPECT_EQ(g.petTickAt, kMidnight + 20 * kHour);
        EXPECT_EQ(g.petCareAt, kLongAgo);
        EXPECT_EQ(g.house["living"][1].state, 8);
    }
}

// The cow is no house pet, so its bowl stays at 4, yet petTickAt still moves to the whole hour 30
// h after midnight.
TEST(TickPets, NoHousePetsStillAdvancesTheClock) {
    core::Game g = caredFor(kMidnight);
    g.house["barn_cows"] = {piece("cow"), piece("pet_bowl", 4)};
    core::tickPets(g, kMidnight + 30 * kHour + 59);
    EXPECT_EQ(g.petTickAt, kMidnight + 30 * kHour);
    EXPECT_EQ(g.house["barn_cows"][1].state, 4);
}

}  // namespace
