// Care actions: every refusal and every result, and that a refusal changes
// nothing.
#include <gtest/gtest.h>

#include <functional>

#include "core/pet.h"

namespace {

using core::Outcome;

// Fixed clock values keep the bedtime, waking and sitter results independent of the real clock.
// The cases rely on sendToBed treating kNoon as daytime, where tiredness decides, and kNight as
// night, where a non-sleeping adult goes to bed.
constexpr int64_t kNoon = 1781481600 + 12 * 3600;  // 2026-06-15 12:00 UTC
constexpr int64_t kNight = kNoon + 11 * 3600;      // 23:00

// Baseline for every test. The stats sit at 50, so no "full" or "content" threshold is hit unless
// a case sets one. The favorite is "fish" so FoodGains can measure the favourite bonus. Fields not
// set here keep their defaults; needsAttention's comment treats the light as on.
core::Pet adult() {
    core::Pet p;
    p.stage = core::Stage::Adult;
    p.ageSec = 8 * 86400;
    p.satiety = p.hydration = p.fun = p.love = 50;
    p.hygiene = 50;
    p.favorite = "fish";
    return p;
}

// setup shapes the baseline pet and its empty inventory. act runs exactly one action and returns
// its Outcome, which is compared with expect.
struct Case {
    const char* name;
    std::function<void(core::Pet&, core::Inventory&)> setup;
    std::function<Outcome(core::Pet&, core::Inventory&)> act;
    Outcome expect;
};

// Every outcome of every action; a refused action must leave pet and inventory alone.
TEST(Care, EveryOutcomeOfEveryAction) {
    // Setup lambdas are shared across cases. Each case starts from an empty inventory, so any item
    // an action needs must be added here.
    auto none = [](core::Pet&, core::Inventory&) {};
    auto egg = [](core::Pet& p, core::Inventory&) { p.stage = core::Stage::Egg; };
    auto dead = [](core::Pet& p, core::Inventory&) { p.stage = core::Stage::Dead; };
    auto asleep = [](core::Pet& p, core::Inventory&) { p.asleep = true; };
    // Factory that binds the item id into the action. A string literal's pointer stays valid for
    // the whole run, so capturing it by value is enough.
    auto feedIt = [](const char* id) {
        return [id](core::Pet& p, core::Inventory& inv) { return core::feed(p, inv, id); };
    };
    auto bathe = [](core::Pet& p, core::Inventory& inv) { return core::bathe(p, inv); };
    auto rinse = [](core::Pet& p, core::Inventory&) { return core::rinse(p); };
    auto cuddle = [](core::Pet& p, core::Inventory&) { return core::cuddle(p); };
    auto medicine = [](core::Pet& p, core::Inventory& inv) { return core::giveMedicine(p, inv); };
    auto light = [](core::Pet& p, core::Inventory&) { return core::toggleLight(p); };
    auto wake = [](core::Pet& p, core::Inventory&) { return core::wakeUp(p, kNoon); };
    // Binds the bedtime per case, so the same action can be tried at kNoon and at kNight.
    auto bedAt = [](int64_t t) { return [t](core::Pet& p, core::Inventory&) { return core::sendToBed(p, t, 0); }; };
    auto sitter = [](core::Pet& p, core::Inventory& inv) { return core::hireSitter(p, inv, kNoon); };
    auto clean = [](core::Pet& p, core::Inventory&) { return core::cleanUp(p); };
    auto play = [](core::Pet& p, core::Inventory&) { return core::playInRoom(p, false); };

    // The ordering of refusals shows up here. "feed unknown" ("Apple", case-sensitive) and "feed
    // soap" return NotNow on an empty inventory rather than Missing, so the food check comes
    // before the stock check. Paired thresholds pin the boundaries: energy 85 at noon is NotTired,
    // while 84 naps. Hygiene 60 already refuses a rinse. "clean asleep" shows cleaning still works
    // while the pet sleeps.
    const Case cases[] = {
        {"feed egg", egg, feedIt("apple"), Outcome::NotNow},
        {"feed dead", dead, feedIt("apple"), Outcome::NotNow},
        {"feed asleep", asleep, feedIt("apple"), Outcome::NotNow},
        {"feed unknown", none, feedIt("Apple"), Outcome::NotNow},
        {"feed soap", none, feedIt("soap"), Outcome::NotNow},
        {"feed missing", none, feedIt("apple"), Outcome::Missing},
        {"feed full", [](core::Pet& p, core::Inventory& inv) { p.satiety = 95; inv["apple"] = 1; },
         feedIt("apple"), Outcome::Full},
        {"drink not thirsty", [](core::Pet& p, core::Inventory& inv) { p.hydration = 95; inv["water"] = 1; },
         feedIt("water"), Outcome::NotThirsty},
        {"sweet content",
         [](core::Pet& p, core::Inventory& inv) { p.satiety = 95; p.fun = 95; inv["candy"] = 1; },
         feedIt("candy"), Outcome::Content},
        {"feed done", [](core::Pet&, core::Inventory& inv) { inv["apple"] = 1; }, feedIt("apple"), Outcome::Done},
        {"sweet tummy", [](core::Pet& p, core::Inventory& inv) { p.snackLoad = 2.6; inv["candy"] = 1; },
         feedIt("candy"), Outcome::Tummy},
        {"clean egg", egg, clean, Outcome::NotNow},
        {"clean nothing", none, clean, Outcome::Nothing},
        {"clean asleep", [](core::Pet& p, core::Inventory&) { p.asleep = true; p.poops = 2; }, clean, Outcome::Done},
        {"bathe asleep", asleep, bathe, Outcome::NotNow},
        {"bathe clean", [](core::Pet& p, core::Inventory& inv) { p.hygiene = 95; inv["soap"] = 1; }, bathe,
         Outcome::AlreadyClean},
        {"bathe no soap", none, bathe, Outcome::Missing},
        {"bathe done", [](core::Pet&, core::Inventory& inv) { inv["soap"] = 1; }, bathe, Outcome::Done},
        {"rinse dead", dead, rinse, Outcome::NotNow},
        {"rinse at 60", [](core::Pet& p, core::Inventory&) { p.hygiene = 60; }, rinse, Outcome::AlreadyClean},
        {"rinse done", none, rinse, Outcome::Done},
        {"cuddle egg", egg, cuddle, Outcome::NotNow},
        {"cuddle asleep", asleep, cuddle, Outcome::NotNow},
        {"cuddle content", [](core::Pet& p, core::Inventory&) { p.love = 95; p.fun = 95; }, cuddle,
         Outcome::Content},
        {"cuddle crying", [](core::Pet& p, core::Inventory&) { p.love = 100; p.fun = 100; p.crying = true; },
         cuddle, Outcome::Comforted},
        {"cuddle done", none, cuddle, Outcome::Done},
        {"medicine egg", egg, medicine, Outcome::NotNow},
        {"medicine not sick", none, medicine, Outcome::NotSick},
        {"medicine missing", [](core::Pet& p, core::Inventory&) { p.sick = true; p.dosesNeeded = 1; }, medicine,
         Outcome::Missing},
        {"medicine more", [](core::Pet& p, core::Inventory& inv) { p.sick = true; p.dosesNeeded = 2; inv["medicine"] = 1; },
         medicine, Outcome::StillSick},
        {"medicine cured", [](core::Pet& p, core::Inventory& inv) { p.sick = true; p.dosesNeeded = 1; inv["medicine"] = 1; },
         medicine, Outcome::Cured},
        {"light egg", egg, light, Outcome::NotNow},
        {"light done", none, light, Outcome::Done},
        {"wake dead", dead, wake, Outcome::NotNow},
        {"wake awake", none, wake, Outcome::Nothing},
        {"wake done", asleep, wake, Outcome::Done},
        {"bed egg", egg, bedAt(kNight), Outcome::NotNow},
        {"bed asleep", asleep, bedAt(kNight), Outcome::Nothing},
        {"bed night", none, bedAt(kNight), Outcome::Done},
        {"bed day not tired", [](core::Pet& p, core::Inventory&) { p.energy = 85; }, bedAt(kNoon),
         Outcome::NotTired},
        {"bed day nap", [](core::Pet& p, core::Inventory&) { p.energy = 84; }, bedAt(kNoon), Outcome::Done},
        {"sitter egg", egg, sitter, Outcome::NotNow},
        {"sitter missing", none, sitter, Outcome::Missing},
        {"sitter done", [](core::Pet&, core::Inventory& inv) { inv["sitter"] = 1; }, sitter, Outcome::Done},
        {"play asleep", asleep, play, Outcome::NotNow},
        {"play sick", [](core::Pet& p, core::Inventory&) { p.sick = true; }, play, Outcome::NotNow},
        {"play tired", [](core::Pet& p, core::Inventory&) { p.energy = 14.9; }, play, Outcome::NotNow},
        {"play content", [](core::Pet& p, core::Inventory&) { p.fun = 95; }, play, Outcome::Content},
        {"play done", none, play, Outcome::Done},
    };
    // Each case gets a fresh pet and inventory, so no case can leak state into the next.
    for (const Case& c : cases) {
        core::Pet pet = adult();
        core::Inventory inv;
        c.setup(pet, inv);
        // Snapshots are taken after setup and before the action, so the comparison below sees only
        // what the action itself changed.
        const core::Pet petBefore = pet;
        const core::Inventory invBefore = inv;
        const Outcome got = c.act(pet, inv);
        // Cast to int so a mismatch prints a plain number for the enum.
        EXPECT_EQ(static_cast<int>(got), static_cast<int>(c.expect)) << c.name;
        // These are the outcomes that may change state. Every other outcome is a refusal and must
        // leave both pet and inventory equal to their snapshots, which needs operator== on Pet and
        // Inventory.
        const bool changes = got == Outcome::Done || got == Outcome::Tummy || got == Outcome::StillSick ||
                             got == Outcome::Cured || got == Outcome::Comforted;
        if (!changes) {
            EXPECT_EQ(pet, petBefore) << c.name;
            EXPECT_EQ(inv, invBefore) << c.name;
        }
    }
}

// A snackLoad of 2.6 lets one candy tip the pet into Tummy, making it sick with one dose needed.
// The second candy returns Done and adds 2 to snackLoad (2.6 to 4.6) without adding a dose, so the
// upset counts only once. Both candies are used up, including the one that caused Tummy.
TEST(Care, SweetsUpsetTheTummyOnce) {
    core::Pet p = adult();
    core::Inventory inv{{"candy", 2}};
    p.snackLoad = 2.6;
    EXPECT_EQ(core::feed(p, inv, "candy"), Outcome::Tummy);
    EXPECT_TRUE(p.sick);
    EXPECT_EQ(p.dosesNeeded, 1);
    EXPECT_EQ(core::feed(p, inv, "candy"), Outcome::Done);
    EXPECT_DOUBLE_EQ(p.snackLoad, 4.6);
    EXPECT_EQ(p.dosesNeeded, 1);
    EXPECT_EQ(core::countOf(inv, "candy"), 0);
}

// Fish as favourite raises fun from 50 to 67 (5 plus a bonus of 12) and satiety from 50 to 95.
TEST(Care, FoodGains) {
    core::Pet p = adult();
    core::Inventory inv{{"fish", 1}, {"bread", 1}, {"water", 1}};
    core::feed(p, inv, "fish");  // favourite: 5 fun + 12
    EXPECT_DOUBLE_EQ(p.fun, 67);
    EXPECT_DOUBLE_EQ(p.satiety, 95);
    EXPECT_DOUBLE_EQ(p.weight, 6);
    // A drink is taken even when the pet is full.
    p.satiety = 100;
    // Hydration 94 plus the water ends at exactly 100, so the gain is capped.
    p.hydration = 94;
    EXPECT_EQ(core::feed(p, inv, "water"), Outcome::Done);
    EXPECT_EQ(p.hydration, 100);
    // A hungry pet gets 1.3 x the fun of food.
    core::Pet h = adult();
    h.trait = core::Trait::Hungry;
    // Clearing the favourite removes the bonus. The Hungry trait alone gives 50 + 1.3 × 5 = 56.5.
    h.favorite.clear();
    core::Inventory fish{{"fish", 1}};
    core::feed(h, fish, "fish");
    EXPECT_DOUBLE_EQ(h.fun, 56.5);
}

// Balanced raises love from 10 to 45 (+35), then by 10 on a cuddle one minute later. Cuddly scales
// both gains by 1.3: +45.5 to 55.5, then +13. Fun ends at 20 in both cases, so the trait does not
// scale fun.
TEST(Care, CuddleRepeatsAndTraits) {
    struct Case { core::Trait trait; double love2; };
    for (Case c : {Case{core::Trait::Balanced, 10}, Case{core::Trait::Cuddly, 13}}) {
        core::Pet p = adult();
        p.love = 10;
        p.fun = 10;
        p.trait = c.trait;
        core::cuddle(p);
        const double love1 = p.love;
        EXPECT_DOUBLE_EQ(love1, c.trait == core::Trait::Cuddly ? 55.5 : 45);
        // Advancing ageSec by 60 makes the second cuddle a repeat a minute later, which earns the
        // smaller gain.
        p.ageSec += 60;
        core::cuddle(p);
        EXPECT_DOUBLE_EQ(p.love, love1 + c.love2);
        EXPECT_DOUBLE_EQ(p.fun, 20);
    }
}

// Unlike feeding or cuddling, medicine is accepted while asleep. Each dose is consumed: the first
// of two leaves the pet sick, and the second cures it and clears dosesNeeded.
TEST(Care, MedicineTwoDoses) {
    core::Pet p = adult();
    core::Inventory inv{{"medicine", 2}};
    p.sick = true;
    p.dosesNeeded = 2;
    p.asleep = true;  // medicine may be given while it sleeps
    EXPECT_EQ(core::giveMedicine(p, inv), Outcome::StillSick);
    EXPECT_TRUE(p.sick);
    EXPECT_EQ(core::giveMedicine(p, inv), Outcome::Cured);
    EXPECT_FALSE(p.sick);
    EXPECT_EQ(p.dosesNeeded, 0);
}

// A rinse lifts hygiene only up to 60. From 59 it lands on 60, and the table shows a pet already
// at 60 is refused.
TEST(Care, RinseRaisesToSixty) {
    core::Pet p = adult();
    p.hygiene = 59;
    EXPECT_EQ(core::rinse(p), Outcome::Done);
    EXPECT_EQ(p.hygiene, 60);
}

// A child at energy 95 at noon still naps, with a nap goal of 100, whereas an adult at 85 is
// refused as NotTired.
TEST(Care, BedtimeAndWaking) {
    core::Pet child = adult();
    child.stage = core::Stage::Child;
    child.energy = 95;
    EXPECT_EQ(core::sendToBed(child, kNoon, 0), Outcome::Done);
    EXPECT_TRUE(child.napping);
    EXPECT_EQ(child.napGoal, 100);

    core::Pet p = adult();
    p.asleep = true;
    p.fun = 2;
    // Waking at night keeps the pet up for 1800 s after the given time, and fun drops from 2 to 0.
    EXPECT_EQ(core::wakeUp(p, kNight), Outcome::Done);
    EXPECT_EQ(p.awakeUntil, kNight + 1800);
    EXPECT_EQ(p.fun, 0);
    // Back to bed the same night: the marker keeps tonight's light mistake counted once.
    EXPECT_EQ(core::sendToBed(p, kNight + 60, 0), Outcome::Done);
    EXPECT_EQ(p.awakeUntil, 1);
    EXPECT_TRUE(p.asleep);
    EXPECT_FALSE(p.napping);
}

// Two hires at the same instant, from two sitters in stock, end at kNoon + 86400. Both items are
// consumed.
TEST(Care, SitterTimeAddsUp) {
    core::Pet p = adult();
    core::Inventory inv{{"sitter", 2}};
    core::hireSitter(p, inv, kNoon);
    core::hireSitter(p, inv, kNoon);
    EXPECT_EQ(p.sitterUntil, kNoon + 86400);
}

// A Playful pet scoring 0.5 gains 26 fun (50 to 76) and loses 4 hydration.
TEST(Care, PlayAndWorkouts) {
    core::Pet p = adult();
    p.trait = core::Trait::Playful;
    core::playedGame(p, 0.5);
    EXPECT_DOUBLE_EQ(p.fun, 76);
    EXPECT_DOUBLE_EQ(p.hydration, 46);
    EXPECT_DOUBLE_EQ(p.weight, 5);  // 0.7 x 25 is above 5: no loss below the floor
    core::Pet q = adult();
    q.fun = 10;
    // A score of -3 still adds 10 fun (10 to 20), and a score of 7 adds 30 (20 to 50).
    core::playedGame(q, -3);
    EXPECT_DOUBLE_EQ(q.fun, 20);
    core::playedGame(q, 7);
    EXPECT_DOUBLE_EQ(q.fun, 50);

    // Room play costs 5 satiety and 2 hydration for 15 fun, and records the pet's age in
    // lastRoomPlay. A second play at the same age only adds 1 fun and costs no satiety.
    core::Pet r = adult();
    EXPECT_EQ(core::playInRoom(r, true), Outcome::Done);
    EXPECT_DOUBLE_EQ(r.fun, 65);
    EXPECT_DOUBLE_EQ(r.satiety, 45);
    EXPECT_DOUBLE_EQ(r.hydration, 48);
    EXPECT_DOUBLE_EQ(r.lastRoomPlay, r.ageSec);
    EXPECT_EQ(core::playInRoom(r, true), Outcome::Done);  // soon after: fun + 1 only
    EXPECT_DOUBLE_EQ(r.fun, 66);
    EXPECT_DOUBLE_EQ(r.satiety, 45);

    // A hard workout from weight 30 and health 90 takes 0.15 off weight and adds 3 health. A light
    // one adds 0.06 health and costs 0.04 energy.
    core::Pet w = adult();
    w.weight = 30;
    w.health = 90;
    core::workedOut(w, true);
    EXPECT_DOUBLE_EQ(w.weight, 29.85);
    EXPECT_DOUBLE_EQ(w.health, 93);
    EXPECT_DOUBLE_EQ(w.energy, 96);
    core::workedOut(w, false);
    EXPECT_DOUBLE_EQ(w.health, 93.06);
    EXPECT_DOUBLE_EQ(w.energy, 95.96);
}

// With every stat at 100 the pet is fine. Sleeping with the light on, or a single poop, each needs
// attention. An egg never does, whatever its other fields say.
TEST(Care, NeedsAttention) {
    core::Pet p = adult();
    p.satiety = p.hydration = p.fun = p.love = p.hygiene = 100;
    EXPECT_FALSE(core::needsAttention(p));
    p.asleep = true;  // asleep for the night with the light on
    EXPECT_TRUE(core::needsAttention(p));
    p.lightOn = false;
    EXPECT_FALSE(core::needsAttention(p));
    p.poops = 1;
    EXPECT_TRUE(core::needsAttention(p));
    p.stage = core::Stage::Egg;
    EXPECT_FALSE(core::needsAttention(p));
}

}  // namespace
