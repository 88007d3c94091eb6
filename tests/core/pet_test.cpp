// The pet model: ids, weights, temperament, new eggs, graves, and the game
// record that holds the pet.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/pet.h"

namespace {

// These tests check the pet model's lookup tables and constructors with single-field comparisons
// on a freshly built Pet or Game, so no test depends on another. Id and weight lookups fall back
// to fixed values outside their tables. Temperament is a per-field product of species and trait.
// newEgg and newEggFrom are repeatable for the same inputs. Graves and the Game record are checked
// for defaults and deep copies.
constexpr int64_t kNow = 1781481600;

// Indexes outside each table give a fixed fallback: species 7 and -1 give bunny, trait 9 gives
// balanced, and gender -1 gives male.
TEST(PetModel, IdsFallBackOutOfRange) {
    EXPECT_STREQ(core::speciesId(3), "dragon");
    EXPECT_STREQ(core::speciesId(7), "bunny");
    EXPECT_STREQ(core::speciesId(-1), "bunny");
    EXPECT_STREQ(core::traitId(7), "lively");
    EXPECT_STREQ(core::traitId(9), "balanced");
    EXPECT_STREQ(core::genderId(1), "female");
    EXPECT_STREQ(core::genderId(-1), "male");
}

// heavyWeight has a value for each stage index from 0 to 6; indexes 7 and -1 both yield 15, the
// value of stage 2.
TEST(PetModel, HeavyWeightByStage) {
    const double expect[] = {7.5, 7.5, 15, 27, 37.5, 36, 36};
    for (int s = 0; s <= 6; ++s) EXPECT_DOUBLE_EQ(core::heavyWeight(static_cast<core::Stage>(s)), expect[s]);
    EXPECT_EQ(core::heavyWeight(static_cast<core::Stage>(7)), 15);
    EXPECT_EQ(core::heavyWeight(static_cast<core::Stage>(-1)), 15);
}

TEST(PetModel, TemperCombinesSpeciesAndTrait) {
    struct Case { int species; core::Trait trait; double core::Temper::*field; double value; };
    const Case cases[] = {
        {4, core::Trait::Hungry, &core::Temper::satietyDecay, 1.14},
        {2, core::Trait::Tidy, &core::Temper::dirtRate, 0.56},
        {3, core::Trait::Tough, &core::Temper::sickChance, 0.35},
        {1, core::Trait::Balanced, &core::Temper::sleepGain, 0.9},
        {4, core::Trait::Cuddly, &core::Temper::loveDecay, 1.495},
        {0, core::Trait::Playful, &core::Temper::playGain, 1.3},
        {0, core::Trait::Tidy, &core::Temper::poopInterval, 1.3},
        {9, static_cast<core::Trait>(12), &core::Temper::satietyDecay, 1.0},
    };
    for (const Case& c : cases) {
        core::Pet p;
        p.look.species = c.species;
        p.trait = c.trait;
        EXPECT_NEAR(core::temperOf(p).*c.field, c.value, 1e-12) << c.species;
    }
}

// Two eggs from the same name, time and seed compare equal. rngInc is 2*now+1, which keeps it odd
// whatever the time.
TEST(PetModel, NewEggIsRepeatable) {
    const core::Pet a = core::newEgg("Pip", kNow, 99);
    const core::Pet b = core::newEgg("Pip", kNow, 99);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.stage, core::Stage::Egg);
    EXPECT_EQ(a.laid, kNow);
    EXPECT_EQ(a.lastTick, kNow);
    EXPECT_EQ(a.born, 0);
    EXPECT_EQ(a.rngInc, 2 * static_cast<uint64_t>(kNow) + 1);
    EXPECT_EQ(a.satiety, 80);
    EXPECT_EQ(a.health, 100);
    // Another moment gives another egg.
    int differ = 0;
    // Eggs laid one to twenty seconds later with the same seed should almost all look different;
    // requiring 18 of 20 leaves room for chance matches.
    for (int i = 1; i <= 20; ++i) differ += !(core::newEgg("Pip", kNow + i, 99).look == a.look);
    EXPECT_GE(differ, 18);
}

// Forty thousand eggs with varied times and seeds check the draw rates: colour 4 near 5%, pattern
// 0 near 40% and patterns 1 to 3 near 20% each, five species and eight traits evenly, and gender
// near half. Each egg must also have the low bit of vary set and a favourite among its species'
// six likes.
TEST(PetModel, NewEggDistributions) {
    constexpr int n = 40000;
    int rare = 0, species[5] = {}, pattern[4] = {}, gender = 0, traits[8] = {};
    for (int i = 0; i < n; ++i) {
        const core::Pet p = core::newEgg("x", kNow + i * 7, 0x9e3779b97f4a7c15ULL * (i + 1));
        ASSERT_EQ(p.look.vary & 1u, 1u);
        ASSERT_GE(p.look.species, 0);
        ASSERT_LT(p.look.species, 5);
        ASSERT_LT(p.look.variant, 3);
        rare += p.look.colour == 4;
        ++species[p.look.species];
        ++pattern[p.look.pattern];
        ++traits[static_cast<int>(p.trait)];
        gender += p.look.gender;
        bool liked = false;
        for (int k = 0; k < 6; ++k) liked |= p.favorite == core::likesOf(p.look.species)[k];
        ASSERT_TRUE(liked) << p.favorite;
    }
    EXPECT_NEAR(rare / double(n), 0.05, 0.005);
    EXPECT_NEAR(pattern[0] / double(n), 0.4, 0.015);
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(pattern[k] / double(n), 0.2, 0.012);
    for (int s : species) EXPECT_NEAR(s / double(n), 0.2, 0.012);
    for (int t : traits) EXPECT_NEAR(t / double(n), 0.125, 0.01);
    EXPECT_NEAR(gender / double(n), 0.5, 0.015);
}

// newEggFrom takes species, colour, pattern, variant and gender from the given Look. It keeps the
// vary bits that newEgg draws for the same name, time and seed, and draws the favourite from
// species 4's likes.
TEST(PetModel, NestEggKeepsItsOwnVariation) {
    core::Look look{4, 2, 3, 1, 1, 0};
    const core::Pet plain = core::newEgg("Kit", kNow, 5);
    const core::Pet p = core::newEggFrom("Kit", kNow, 5, look, core::Trait::Tidy);
    EXPECT_EQ(p.look.species, 4);
    EXPECT_EQ(p.look.colour, 2);
    EXPECT_EQ(p.look.pattern, 3);
    EXPECT_EQ(p.look.variant, 1);
    EXPECT_EQ(p.look.gender, 1);
    EXPECT_EQ(p.look.vary, plain.look.vary);
    EXPECT_NE(p.look.vary, 0u);
    EXPECT_EQ(p.trait, core::Trait::Tidy);
    EXPECT_NE(p.rngState, plain.rngState);  // the favourite took one more draw
    bool liked = false;
    for (int k = 0; k < 6; ++k) liked |= p.favorite == core::likesOf(4)[k];
    EXPECT_TRUE(liked);
}

// makeGrave maps age to stageReached, for example 13.9 days gives 4 and 14.0 gives 5. It rounds
// the score half away from zero, so 12.5 becomes 13 and -2.5 becomes -3, and copies name,
// mistakes, cause and form.
TEST(PetModel, GraveStageComesFromTheAge) {
    struct Case { double days; int stage; };
    for (Case c : {Case{0.5, 1}, Case{2.9, 2}, Case{5, 3}, Case{13.9, 4}, Case{14.0, 5}, Case{40, 5}}) {
        core::Pet p;
        p.stage = core::Stage::Dead;
        p.ageSec = c.days * 86400;
        EXPECT_EQ(core::makeGrave(p).stageReached, c.stage) << c.days;
    }
    core::Pet p;
    p.name = "Old";
    p.score = 12.5;
    p.mistakes = 4;
    p.cause = 5;
    p.form = 2;
    EXPECT_EQ(core::makeGrave(p).score, 13);
    p.score = -2.5;
    EXPECT_EQ(core::makeGrave(p).score, -3);
    const core::Grave g = core::makeGrave(p);
    EXPECT_EQ(g.name, "Old");
    EXPECT_EQ(g.mistakes, 4);
    EXPECT_EQ(g.cause, 5);
    EXPECT_EQ(g.form, 2);
}

// A fresh Game has save version 47 and no pet, both room fields set to living, every container
// empty, and a fixed nonzero RNG state and increment on its embedded pet.
TEST(GameRecord, Defaults) {
    const core::Game g;
    EXPECT_EQ(g.saveVersion, 47);
    EXPECT_FALSE(g.hasPet);
    EXPECT_EQ(g.here, "living");
    EXPECT_EQ(g.petRoom, "living");
    EXPECT_EQ(g.partner.x, 160);
    EXPECT_FALSE(g.partner.present);
    EXPECT_FALSE(g.nest.present);
    EXPECT_EQ(g.nest.x, 0);
    EXPECT_EQ(g.seed, 0u);
    EXPECT_TRUE(g.inv.empty() && g.house.empty() && g.grave.empty() && g.album.empty() && g.wardrobe.empty());
    EXPECT_EQ(g.pet.rngState, 0x853c49e6748fea9bULL);
    EXPECT_EQ(g.pet.rngInc, 0xda3e39cb94b95bdbULL);
    EXPECT_EQ(g.pet.lastCuddle, -1e9);
    EXPECT_EQ(g.pet.napGoal, 60);
    EXPECT_EQ(g.pet.lifespanDays, 24);
}

// room() for an unknown name returns an empty list without inserting into house; once living holds
// a chair, room() with here set to living returns it.
TEST(GameRecord, RoomOfAnUnknownRoomAddsNothing) {
    core::Game g;
    g.here = "nowhere";
    EXPECT_TRUE(g.room().empty());
    EXPECT_TRUE(g.house.empty());
    core::Placed chair;
    chair.id = "chair";
    g.house["living"].push_back(chair);
    g.here = "living";
    ASSERT_EQ(g.room().size(), 1u);
    EXPECT_EQ(g.room()[0].id, "chair");
}

// Changing the copy's placed piece, parcel items, grave name or pet clothing must leave the
// original's values as they were.
TEST(GameRecord, CopiesAreIndependent) {
    core::Game a;
    core::Placed lamp;
    lamp.id = "lamp";
    lamp.x = 40;
    a.house["living"].push_back(lamp);
    a.parcel.push_back(core::Parcel{kNow, {{"apple", 2}}, {}, 130});
    a.grave.push_back(core::makeGrave(core::newEgg("Gone", kNow, 1)));
    a.pet.wear[0] = "bow";
    core::Game b = a;
    EXPECT_EQ(b.house["living"][0].id, "lamp");
    EXPECT_EQ(b.parcel, a.parcel);
    EXPECT_EQ(b.grave, a.grave);
    EXPECT_EQ(b.pet, a.pet);
    b.house["living"][0].x = 99;
    b.parcel[0].items["apple"] = 7;
    b.grave[0].name = "Other";
    b.pet.wear[0].clear();
    EXPECT_EQ(a.house["living"][0].x, 40);
    EXPECT_EQ(a.parcel[0].items["apple"], 2);
    EXPECT_EQ(a.grave[0].name, "Gone");
    EXPECT_EQ(a.pet.wear[0], "bow");
}

}  // namespace
