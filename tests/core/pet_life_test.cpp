// The pet's life minute by minute: hatching, sleep, needs, mistakes, death
// and the handling of the clock going back or jumping ahead.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/pet.h"
#include "core/rng.h"
#include "core/timemath.h"
#include "support/builders.h"

namespace {

// These tests drive core::advance on pets made by newEgg or the petAt builder, then compare the
// result with expected fields or with a second run. advance moves a pet from lastTick toward a
// wall time in whole minutes. It takes either a fixed UTC offset in seconds or an OffsetFn that it
// asks once per step, and it leaves lastTick on the last minute boundary it reached. Several tests
// check that a time behind lastTick changes nothing and that one long call equals many short ones.
// kDay, kHour and kMidnight are seconds used to build those times.
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kMidnight = 1781481600;  // 2026-06-15 00:00 UTC

// A healthy pet of the given stage whose last simulated minute ends at `at`.
core::Pet livingPet(core::Stage stage, int64_t at) { return testsupport::petAt(stage, at); }

// Adds whole minutes to lastTick, so the target always falls on a step boundary; from lastTick
// 1000, minutes 3 asks advance for 1180.
void advanceMinutes(core::Pet& p, int minutes, int tz = 0) { core::advance(p, p.lastTick + 60 * minutes, tz); }

// The first advance of a default Pet may change lastTick alone: every other field must still equal
// the copy taken before the call.
TEST(PetLife, FirstAdvanceOnlySetsLastTick) {
    core::Pet p;
    core::Pet expect = p;
    core::advance(p, kMidnight, 0);
    expect.lastTick = kMidnight;
    EXPECT_EQ(p, expect);
}

// Hatching is tied to laid + 120 whatever the step phase. With phase 30 the steps end at t0+90,
// still an egg, and t0+150, a baby, yet born is t0+120 rather than the end of the step.
TEST(PetLife, EggHatchesInTheStepThatEndsAtOrAfterTwoMinutes) {
    const int64_t t0 = kMidnight + 12 * kHour;
    // Steps may be out of phase with the laying time; born is still t0 + 120.
    for (int64_t phase : {0, 30}) {
        core::Pet egg = core::newEgg("Pip", t0, 42);
        egg.lastTick = t0 + phase;
        core::advance(egg, t0 + phase + 60, 0);
        EXPECT_EQ(egg.stage, core::Stage::Egg) << phase;
        core::advance(egg, t0 + phase + 120, 0);
        ASSERT_EQ(egg.stage, core::Stage::Baby) << phase;
        EXPECT_EQ(egg.born, t0 + 120);
        EXPECT_EQ(egg.satiety, 70);
        EXPECT_EQ(egg.love, 70);
        EXPECT_EQ(egg.hydration, 80);
        EXPECT_EQ(egg.ageSec, 0);  // nothing else happens in the hatching minute
        // The lifespan drawn at hatching is only pinned to 20 through 29 days.
        EXPECT_GE(egg.lifespanDays, 20);
        EXPECT_LT(egg.lifespanDays, 30);
    }
}

// A wall time behind lastTick leaves the pet untouched, lastTick included, and time counts again
// only once the clock passes lastTick by a full minute: last+59 changes nothing, while last+60
// adds one step of 60 seconds of age.
TEST(PetLife, ClockSetBackAFewHoursWaitsUntilItCatchesUp) {
    const int64_t last = kMidnight + 12 * kHour;
    core::Pet p = livingPet(core::Stage::Adult, last);
    const core::Pet before = p;
    core::advance(p, last - 2 * kHour, 0);
    EXPECT_EQ(p, before);
    core::advance(p, last + 59, 0);
    EXPECT_EQ(p, before);
    core::advance(p, last + 60, 0);
    EXPECT_EQ(p.lastTick, last + 60);
    EXPECT_EQ(p.ageSec, before.ageSec + 60);
}

// The pet on its own waits out any clock set back; the house follows one set
// back by more than a day before the pet's turn comes (clock_test.cpp).
TEST(PetLife, ClockSetBackDaysIsNotLivedTwice) {
    // Both set-back calls, two days and one day behind, must leave the pet equal to the saved
    // copy, so the later catch-up counts from the original lastTick.
    const int64_t last = kMidnight + 12 * kHour;
    core::Pet p = livingPet(core::Stage::Adult, last);
    p.sitterUntil = last + 10 * kDay;  // keep it well over the days
    const core::Pet before = p;
    core::advance(p, last - 2 * kDay, 0);
    EXPECT_EQ(p, before);  // the last minute it lived stays where it was
    core::advance(p, last - kDay, 0);
    EXPECT_EQ(p, before);
    core::advance(p, last + kDay, 0);  // three days after the set-back clock
    EXPECT_EQ(p.lastTick, last + kDay);
    EXPECT_EQ(p.ageSec, before.ageSec + kDay);  // only the day that really passed
}

// Extreme saved or wall times must not break the minute stepping: kClockLimit caps lastTick from
// above, a wall time near INT64_MIN is waited out, and a lastTick near INT64_MIN resolves in one
// call to the wall time itself.
TEST(PetLife, TimesAtTheEndsOf64BitsAreHeldInsideTheClockRange) {
    struct Case {
        int64_t lastTick, now, expected;
    };
    const int64_t kMax = INT64_MAX, kMin = INT64_MIN;
    const Case cases[] = {
        {kMidnight, kMin, kMidnight},       // a wall clock near INT64_MIN waits
        {kMax, kMidnight, core::kClockLimit},  // a saved time past the limit is held at it
        {kMin, kMidnight, kMidnight},       // and one before it: the pet has died long since
    };
    for (const Case& c : cases) {
        core::Pet p = livingPet(core::Stage::Adult, kMidnight);
        p.lastTick = c.lastTick;
        core::advance(p, c.now, 0);
        EXPECT_EQ(p.lastTick, c.expected) << c.lastTick << " " << c.now;
    }
}

// The unhatched egg must stop within one minute below kClockLimit, still an egg, with lastTick a
// whole number of minutes after kMidnight.
TEST(PetLife, AnEggWaitsOutAnyAbsenceInOneStep) {
    core::Pet never = core::newEgg("Pip", kMidnight, 42);
    never.laid = 0;  // never hatches
    never.lastTick = kMidnight;
    core::advance(never, core::kClockLimit, 0);  // thousands of years of minutes
    EXPECT_EQ(never.stage, core::Stage::Egg);
    EXPECT_EQ((never.lastTick - kMidnight) % 60, 0);
    EXPECT_LT(core::kClockLimit - never.lastTick, 60);
    // An egg laid long before it was last seen hatches in the next minute.
    core::Pet due = core::newEgg("Pip", kMidnight - kDay, 42);
    due.lastTick = kMidnight;
    // The due egg is compared with a copy advanced one minute per call, so hatching and the
    // minutes after it must come out identical either way. born is laid+120 even though that
    // moment lies a day before lastTick.
    core::Pet stepped = due;
    core::advance(due, kMidnight + 10 * 60, 0);
    for (int m = 1; m <= 10; ++m) core::advance(stepped, kMidnight + 60 * m, 0);
    EXPECT_EQ(due, stepped);
    EXPECT_EQ(due.born, kMidnight - kDay + 120);
}

// Times are built in UTC so that, with tz 3600, the pet starts at local 19:28 and bedtime is
// judged in local time. The baby falls asleep in the step ending at 19:30. Turning the light off
// keeps it asleep through 07:59; in the 08:00 step it wakes and lightOn is true again.
TEST(PetLife, BabySleepsFromHalfPastSevenToEight) {
    const int tz = 3600;  // local time is UTC + 1
    const int64_t local1928 = kMidnight + 19 * kHour + 28 * 60 - tz;
    core::Pet p = livingPet(core::Stage::Baby, local1928);
    p.ageSec = 0.1 * kDay;
    core::advance(p, local1928 + 60, tz);  // 19:29
    EXPECT_FALSE(p.asleep);
    EXPECT_FALSE(core::isBedtime(p.stage, p.lastTick, tz));
    core::advance(p, local1928 + 120, tz);  // 19:30
    EXPECT_TRUE(p.asleep);
    EXPECT_FALSE(p.napping);
    EXPECT_TRUE(core::isBedtime(p.stage, p.lastTick, tz));
    p.lightOn = false;
    const int64_t local0759 = kMidnight + kDay + 7 * kHour + 59 * 60 - tz;
    core::advance(p, local0759, tz);
    EXPECT_TRUE(p.asleep);
    EXPECT_FALSE(p.lightOn);
    core::advance(p, local0759 + 60, tz);  // 08:00
    EXPECT_FALSE(p.asleep);
    EXPECT_TRUE(p.lightOn);
}

// Adult bedtime runs from 22:00 to 07:00: one second before 22:00 is false and 06:59:59 is still
// true. Eggs and dead pets have no bedtime at any hour.
TEST(PetLife, IsBedtimeNeverForEggOrDead) {
    for (int64_t h = 0; h < 24; ++h) {
        EXPECT_FALSE(core::isBedtime(core::Stage::Egg, kMidnight + h * kHour, 0));
        EXPECT_FALSE(core::isBedtime(core::Stage::Dead, kMidnight + h * kHour, 0));
    }
    EXPECT_FALSE(core::isBedtime(core::Stage::Adult, kMidnight + 22 * kHour - 1, 0));
    EXPECT_TRUE(core::isBedtime(core::Stage::Adult, kMidnight + 22 * kHour, 0));
    EXPECT_TRUE(core::isBedtime(core::Stage::Adult, kMidnight + 7 * kHour - 1, 0));
}

// Energy 2.9 is low enough for the first minute to start a nap with goal 60. The loop is capped at
// a day of minutes, so a nap that never ends fails the test instead of looping forever. Waking
// must come within one minute's gain of 60, hence the bound 60.2.
TEST(PetLife, TiredAdultNapsUntilEnergySixty) {
    core::Pet p = livingPet(core::Stage::Adult, kMidnight + 12 * kHour);
    p.energy = 2.9;
    advanceMinutes(p, 1);
    EXPECT_TRUE(p.asleep);
    EXPECT_TRUE(p.napping);
    EXPECT_EQ(p.napGoal, 60);
    int minutes = 1;
    while (p.asleep && minutes < 24 * 60) {
        advanceMinutes(p, 1);
        ++minutes;
    }
    EXPECT_FALSE(p.asleep);
    EXPECT_FALSE(p.napping);
    EXPECT_GE(p.energy, 60);
    EXPECT_LT(p.energy, 60.2);
    EXPECT_TRUE(core::isBedtime(p.stage, p.lastTick, 0) == false);
}

// With satiety held at zero, 59 minutes give no mistake, the 60th gives one and sets
// mistakeSatiety, and five hours still count only one, so the hunger is not charged again every
// hour.
TEST(PetLife, ZeroSatietyCountsOneMistakeAfterAnHour) {
    struct Case { int minutes; int mistakes; };
    for (Case c : {Case{59, 0}, Case{60, 1}, Case{300, 1}}) {
        core::Pet p = livingPet(core::Stage::Adult, kMidnight + 8 * kHour);
        p.satiety = 0;
        advanceMinutes(p, c.minutes);
        EXPECT_EQ(p.mistakes, c.mistakes) << c.minutes;
        EXPECT_EQ(p.mistakeSatiety, c.mistakes > 0) << c.minutes;
    }
}

// With no love and no sitter, the adult lasts 719 minutes at full health. The 720th step kills it
// with cause RanAway at 08:00 plus twelve hours. After death, advance still moves lastTick but
// keeps the cause and time of death.
TEST(PetLife, RunsAwayAfterTwelveHoursWithoutLoveAndStaysGone) {
    core::Pet p = livingPet(core::Stage::Adult, kMidnight + 8 * kHour);
    p.love = 0;
    p.sitterUntil = 0;
    advanceMinutes(p, 719);
    ASSERT_EQ(p.stage, core::Stage::Adult);
    EXPECT_EQ(p.health, 100);
    const double age = p.ageSec;
    advanceMinutes(p, 1);
    ASSERT_EQ(p.stage, core::Stage::Dead);
    EXPECT_EQ(p.cause, static_cast<int>(core::Cause::RanAway));
    EXPECT_EQ(p.died, kMidnight + 20 * kHour);
    EXPECT_EQ(p.ageSec, age);  // the minute ended with the death
    EXPECT_FALSE(p.asleep);

    const core::Pet gone = p;
    core::advance(p, p.lastTick + 3 * kDay, 0);
    EXPECT_EQ(p.stage, core::Stage::Dead);
    EXPECT_EQ(p.cause, gone.cause);
    EXPECT_EQ(p.died, gone.died);
    EXPECT_EQ(p.lastTick, gone.lastTick + 3 * kDay);
}

// health is set to exactly one minute's loss at each per-hour rate (rate/60), so one step takes it
// to zero and kills; with 1e-9 more the pet must survive that step. This pins death to health
// reaching zero, for starving, thirst, and dirt with three droppings.
TEST(PetLife, DiesExactlyWhenHealthReachesZero) {
    struct Case { double satiety, hydration, hygiene; int poops; double rate; core::Cause cause; };
    const Case cases[] = {
        {0, 100, 100, 0, 5, core::Cause::Starved},
        {100, 0, 100, 0, 5, core::Cause::Dehydrated},
        {100, 100, 0, 3, 3, core::Cause::Dirt},
    };
    for (const Case& c : cases) {
        for (double extra : {1e-9, 0.0}) {
            core::Pet p = livingPet(core::Stage::Adult, kMidnight + 12 * kHour);
            p.satiety = c.satiety;
            p.hydration = c.hydration;
            p.hygiene = c.hygiene;
            p.poops = c.poops;
            p.health = c.rate / 60 + extra;
            advanceMinutes(p, 1);
            if (extra > 0) {
                EXPECT_EQ(p.stage, core::Stage::Adult) << static_cast<int>(c.cause);
                continue;
            }
            ASSERT_EQ(p.stage, core::Stage::Dead) << static_cast<int>(c.cause);
            EXPECT_EQ(p.health, 0);
            EXPECT_EQ(p.cause, static_cast<int>(c.cause));
        }
    }
}

// Sick with one dose outstanding and health 3.5/60, one step is enough to kill; the cause is
// Illness, and death also clears the sick flag.
TEST(PetLife, SickPetDiesOfIllness) {
    core::Pet p = livingPet(core::Stage::Adult, kMidnight + 12 * kHour);
    p.sick = true;
    p.dosesNeeded = 1;
    p.health = 3.5 / 60;
    advanceMinutes(p, 1);
    ASSERT_EQ(p.stage, core::Stage::Dead);
    EXPECT_EQ(p.cause, static_cast<int>(core::Cause::Illness));
    EXPECT_FALSE(p.sick);
}

TEST(PetLife, GraceDayAfterTooManyMistakes) {
    // Lifespan 20 days, 25 mistakes: the last day starts at age 10 days.
    struct Case { double startDays; int64_t diesAfter; };
    // Each case gives the age at which the grace day starts and how long after start the pet is
    // still alive. From 10 days it gets the full day; from 19.5 days it gets only half a day, up
    // to its 20-day lifespan.
    const Case cases[] = {{10, kDay}, {19.5, kDay / 2}};
    for (const Case& c : cases) {
        const int64_t start = kMidnight + 12 * kHour;
        core::Pet p = livingPet(core::Stage::Adult, start);
        p.lifespanDays = 20;
        p.mistakes = 25;
        // Starting 60 seconds short makes the single step land the age exactly on startDays, and
        // graceUntil is then set one day after that step.
        p.ageSec = c.startDays * kDay - 60;
        if (c.startDays >= 14) p.stage = core::Stage::Senior;
        p.sitterUntil = start + 3 * kDay;  // keeps needs up and illness away
        advanceMinutes(p, 1);
        ASSERT_EQ(p.graceUntil, start + 60 + kDay) << c.startDays;
        core::advance(p, start + c.diesAfter, 0);
        EXPECT_NE(p.stage, core::Stage::Dead) << c.startDays;
        core::advance(p, start + c.diesAfter + 60, 0);
        EXPECT_EQ(p.stage, core::Stage::Dead) << c.startDays;
        EXPECT_EQ(p.cause, static_cast<int>(core::Cause::OldAge));
    }
}

TEST(PetLife, NoGraceDayBeforeItsTime) {
    // graceUntil 0 must never count as "the last day is over".
    core::Pet p = livingPet(core::Stage::Adult, kMidnight + 12 * kHour);
    p.sitterUntil = kMidnight + 10 * kDay;
    // Two days of a healthy adult with a sitter must pass without graceUntil leaving 0.
    core::advance(p, kMidnight + 12 * kHour + 2 * kDay, 0);
    EXPECT_EQ(p.stage, core::Stage::Adult);
    EXPECT_EQ(p.graceUntil, 0);
}

// One step with the sitter active must lift every need from 5 to at least 50 and clear all three
// droppings.
TEST(PetLife, SitterLiftsNeedsAndClearsDroppings) {
    core::Pet p = livingPet(core::Stage::Child, kMidnight + 12 * kHour);
    p.satiety = 5;
    p.hydration = 5;
    p.fun = 5;
    p.love = 5;
    p.hygiene = 5;
    p.poops = 3;
    p.sitterUntil = kMidnight + 24 * kHour;
    advanceMinutes(p, 1);
    for (double need : {p.satiety, p.hydration, p.fun, p.love, p.hygiene}) EXPECT_GE(need, 50);
    EXPECT_EQ(p.poops, 0);
    EXPECT_FALSE(p.sick);
}

// Crossing the six-day boundary from Teen sets the adult form from youthMistakes (2 gives 1, 3 and
// 6 give 0, 7 gives 2) and takes the weight from 18 to 25.
TEST(PetLife, GrowingUpChangesWeightAndSetsAdultForm) {
    struct Case { int youthMistakes; int form; };
    for (Case c : {Case{2, 1}, Case{3, 0}, Case{6, 0}, Case{7, 2}}) {
        core::Pet p = livingPet(core::Stage::Teen, kMidnight + 12 * kHour);
        p.ageSec = 6 * kDay - 60;
        p.weight = 18;
        p.youthMistakes = c.youthMistakes;
        advanceMinutes(p, 1);
        EXPECT_EQ(p.stage, core::Stage::Adult);
        EXPECT_EQ(p.form, c.form) << c.youthMistakes;
        EXPECT_DOUBLE_EQ(p.weight, 25);
    }
}

// cryIn counts seconds to the next cry. From 60, one step starts crying with crySec at 60 and
// pushes cryIn to about 1.5 hours or more; the crying then stops by itself once 90 minutes have
// passed.
TEST(PetLife, CryingStartsAndStopsByItself) {
    core::Pet p = livingPet(core::Stage::Baby, kMidnight + 10 * kHour);
    p.cryIn = 60;
    advanceMinutes(p, 1);
    EXPECT_TRUE(p.crying);
    EXPECT_EQ(p.crySec, 60);
    EXPECT_GT(p.cryIn, 1.5 * kHour - 1);
    advanceMinutes(p, 88);
    EXPECT_TRUE(p.crying);
    advanceMinutes(p, 1);  // 90 minutes
    EXPECT_FALSE(p.crying);
}

// With poopIn at 60, a dropping falls due in the next step. A teen with a toilet uses it instead
// of adding to poops, while a teen without one, or a baby even with one, adds a dropping; poopIn
// then moves at least 2.5 hours ahead.
TEST(PetLife, DroppingsGoToTheToiletFromTeenOn) {
    struct Case { core::Stage stage; bool toilet; int poops; int uses; };
    const Case cases[] = {
        {core::Stage::Teen, true, 0, 1},
        {core::Stage::Teen, false, 1, 0},
        {core::Stage::Baby, true, 1, 0},
    };
    for (const Case& c : cases) {
        core::Pet p = livingPet(c.stage, kMidnight + 12 * kHour);
        p.hasToilet = c.toilet;
        p.poopIn = 60;
        advanceMinutes(p, 1);
        EXPECT_EQ(p.poops, c.poops);
        EXPECT_EQ(p.toiletUses, c.uses);
        EXPECT_GE(p.poopIn, 2.5 * kHour);
    }
}

// An asleep adult with the light on from 23:00 earns its mistake only after a full hour, and two
// more hours of the same night add none.
TEST(PetLife, LightLeftOnAtNightIsOneMistakePerNight) {
    core::Pet p = livingPet(core::Stage::Adult, kMidnight + 23 * kHour);
    p.asleep = true;
    advanceMinutes(p, 59);
    EXPECT_EQ(p.mistakes, 0);
    advanceMinutes(p, 1);
    EXPECT_EQ(p.mistakes, 1);
    advanceMinutes(p, 120);
    EXPECT_EQ(p.mistakes, 1);
}

TEST(PetLife, DaylightSavingChangeDuringAnAbsenceIsHonoured) {
    // Local time moves from UTC+1 to UTC+2 at midnight UTC of the second day.
    const int64_t change = kMidnight + kDay;
    // asked records each call to the offset function; the final check shows advance calls it once
    // per minute, in order, with each step's end time.
    std::vector<int64_t> asked;
    core::OffsetFn summer = [&](int64_t t) {
        asked.push_back(t);
        return t < change ? 3600 : 7200;
    };
    const int64_t start = kMidnight + 12 * kHour;
    const int64_t end = change + 5 * kHour + 30 * 60;  // 07:30 local after the change, 06:30 before
    core::Pet withChange = livingPet(core::Stage::Adult, start);
    core::Pet without = withChange;
    // The same end time gives a different sleep state depending on whether the offset is looked up
    // per minute or fixed at 3600.
    core::advance(withChange, end, summer);
    core::advance(without, end, 3600);
    EXPECT_FALSE(withChange.asleep);  // adults wake at 07:00
    EXPECT_TRUE(without.asleep);
    ASSERT_EQ(asked.size(), static_cast<size_t>((end - start) / 60));
    for (size_t i = 0; i < asked.size(); ++i) ASSERT_EQ(asked[i], start + 60 * static_cast<int64_t>(i + 1));
}

// Catch-up must not depend on how it is split. One advance to end is compared with many calls at
// pseudo-random intervals, indoors and outdoors, with clothing, toys, a companion, a toilet and an
// offset change in play, and the egg laid three days earlier must have hatched.
TEST(PetLife, SplitCatchUpEqualsOneCall) {
    core::Pet base = core::newEgg("Split", kMidnight - 3 * kDay, 77);
    base.worldSeed = 0x1234567890abcdefULL;
    base.companions = 1;
    base.toys = 2;
    base.hasToilet = true;
    base.wear[0] = "hat_wool";
    base.wear[3] = "raincoat";
    core::OffsetFn tz = [](int64_t t) { return t < kMidnight ? 3600 : 7200; };
    for (bool outdoors : {false, true}) {
        core::Pet whole = base;
        whole.outdoors = outdoors;
        core::Pet split = whole;
        // end lies 17 seconds past a minute boundary, so both runs finish with a part-minute left
        // over.
        const int64_t end = kMidnight + 4 * kDay + 17;
        core::advance(whole, end, tz);
        core::Pcg32 g = core::pcgSeed(5, 9);
        int64_t t = split.lastTick;
        while (t < end) {
            // Steps of 1 to 7000 seconds mean many calls end mid-minute, and the leftover seconds
            // must carry into the next call.
            t = std::min(end, t + 1 + static_cast<int64_t>(core::pcgNext(g) % 7000));
            core::advance(split, t, tz);
        }
        EXPECT_EQ(whole, split) << outdoors;
        EXPECT_NE(whole.stage, core::Stage::Egg);
    }
}

}  // namespace
