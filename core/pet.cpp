// The pet model: ids, weights, temperament, new eggs and graves.
#include "core/pet.h"

#include <cmath>

#include "core/rng.h"

namespace core {

namespace {

// One base weight per stage value 0 to 6, the range that baseWeight and heavyWeight accept.
// heavyWeight is 1.5 times the entry, so a freshly hatched baby (stage 1, weight 5) counts as
// heavy above 7.5.
constexpr double kBaseWeight[] = {5, 5, 10, 18, 25, 24, 24};

// One row per species in speciesId order, six foods each. rollLook and newEggFrom pick the
// favourite with indexOf over six, and a food may sit in more than one row.
constexpr const char* kLikes[5][6] = {
    {"carrot", "lettuce", "apple", "pear", "kiwi", "strawberry"},
    {"fish", "cake", "bread", "blueberry", "cherry", "plum"},
    {"fish", "milk", "mash", "cheese", "boiled_egg", "pancakes"},
    {"strawberry", "cake", "apple", "orange", "kiwi", "peach"},
    {"lettuce", "bread", "salad", "carrot", "apricot", "plum"},
};

// Published PCG32 seeding with the time as the stream: the egg of a given
// seed and moment is always the same.
uint64_t eggIncrement(int64_t now) { return 2 * static_cast<uint64_t>(now) + 1; }

// Maps a uniform draw in [0, 1) to a slot 0..n-1 by truncation, for example u = 0.99 with n = 5
// gives 4. The guard keeps a product that reaches n in the last slot.
int indexOf(double u, int n) {
    const int i = static_cast<int>(u * n);
    return i < n ? i : n - 1;
}

// The number and order of draws decide every egg of a seed. Colour takes one draw and, only when
// that draw is 0.05 or more, a second that picks 0..3. So an egg uses six or seven draws. Pattern
// splits 40/20/20/20 percent over 0..3.
void rollLook(Pet& pet) {
    pet.look.species = indexOf(petDraw(pet), 5);
    const double c = petDraw(pet);
    pet.look.colour = c < 0.05 ? 4 : indexOf(petDraw(pet), 4);
    const double p = petDraw(pet);
    pet.look.pattern = p < 0.4 ? 0 : p < 0.6 ? 1 : p < 0.8 ? 2 : 3;
    pet.look.variant = indexOf(petDraw(pet), 3);
    pet.trait = static_cast<Trait>(indexOf(petDraw(pet), 8));
    pet.favorite = kLikes[pet.look.species][indexOf(petDraw(pet), 6)];
}

// Gender and variation come from a short side stream so the stored state
// stays the one the look was rolled from.
void rollGenderAndVary(Pet& pet, uint64_t seed, uint64_t inc) {
    // Builds a local state from the seed, a fixed constant and the egg's increment, so
    // pet.rngState is never advanced here.
    uint64_t s = ((seed ^ 0x6a09e667f3bcc908ULL) + inc) * kPcgMult + inc;
    // The 32-bit output is scaled to [0, 1); below 0.5 gives gender 1, which genderId names
    // female.
    pet.look.gender = pcgNext(s, inc) * (1.0 / 4294967296.0) < 0.5 ? 1 : 0;
    // The low bit is forced on, so vary is always odd and never zero.
    pet.look.vary = pcgNext(s, inc) | 1u;
}

// Same day thresholds as stageForAge, as plain numbers 1..5 for the grave. For example, 2.5 days
// gives 2.
int stageReachedAt(double days) {
    if (days < 1) return 1;
    if (days < 3) return 2;
    if (days < 6) return 3;
    if (days < 14) return 4;
    return 5;
}

}  // namespace

const char* speciesId(int species) {
    static const char* const kIds[] = {"bunny", "bear", "kitten", "dragon", "lamb"};
    return (species >= 0 && species < 5) ? kIds[species] : kIds[0];
}

const char* traitId(int trait) {
    static const char* const kIds[] = {"balanced", "hungry", "playful", "cuddly",
                                       "sleepy",   "tidy",   "tough",   "lively"};
    return (trait >= 0 && trait < 8) ? kIds[trait] : kIds[0];
}

const char* genderId(int gender) { return gender == 1 ? "female" : "male"; }

double baseWeight(Stage stage) {
    const int s = static_cast<int>(stage);
    return (s >= 0 && s <= 6) ? kBaseWeight[s] : 10.0;
}

double heavyWeight(Stage stage) {
    const int s = static_cast<int>(stage);
    return (s >= 0 && s <= 6) ? 1.5 * kBaseWeight[s] : 15.0;
}

// Species factors are set first and trait factors multiply them. A species-1 pet with trait 1 has
// satietyDecay 1.1 × 1.2 = 1.32.
Temper temperOf(const Pet& pet) {
    Temper t;
    switch (pet.look.species) {
        case 1: t.satietyDecay = 1.1; t.sickChance = 0.8; t.sleepGain = 0.9; break;
        case 2: t.loveDecay = 1.1; t.dirtRate = 0.8; break;
        case 3: t.hydrationDecay = 1.08; t.sickChance = 0.7; break;
        case 4: t.satietyDecay = 0.95; t.loveDecay = 1.15; t.dirtRate = 1.15; break;
        default: break;
    }
    switch (static_cast<int>(pet.trait)) {
        case 1: t.satietyDecay *= 1.2; t.foodGain *= 1.3; break;
        case 2: t.funDecay *= 1.25; t.playGain *= 1.3; break;
        case 3: t.loveDecay *= 1.3; break;
        case 4: t.funDecay *= 0.9; t.loveDecay *= 0.9; break;
        case 5: t.dirtRate *= 0.7; t.poopInterval *= 1.3; break;
        case 6: t.sickChance *= 0.5; break;
        case 7: t.energyDrain *= 0.8; break;
        default: break;
    }
    return t;
}

const char* const* likesOf(int species) {
    return kLikes[(species >= 0 && species < 5) ? species : 0];
}

// Every draw moves rngState, so the stored state, and Pet equality, change with each call.
double petDraw(Pet& pet) { return pcgUnit(pet.rngState, pet.rngInc); }

// lastTick starts at the laying time so advance counts from it. The state is seeded as (seed +
// inc) × multiplier + inc, then the look is rolled before the side-stream gender.
Pet newEgg(const std::string& name, int64_t now, uint64_t seed) {
    Pet pet;
    pet.name = name;
    pet.laid = now;
    pet.lastTick = now;
    const uint64_t inc = eggIncrement(now);
    pet.rngInc = inc;
    pet.rngState = (seed + inc) * kPcgMult + inc;
    rollLook(pet);
    rollGenderAndVary(pet, seed, inc);
    return pet;
}

// A full egg is rolled first, so the generator stands where newEgg leaves it. Then the given look
// and trait replace the rolled ones, the egg keeps its own vary, and one more draw picks the
// favourite from the copied species.
Pet newEggFrom(const std::string& name, int64_t now, uint64_t seed, const Look& look, Trait trait) {
    Pet pet = newEgg(name, now, seed);
    const uint32_t ownVary = pet.look.vary;
    pet.look = look;
    pet.look.vary = ownVary;
    pet.trait = trait;
    pet.favorite = likesOf(pet.look.species)[indexOf(petDraw(pet), 6)];
    return pet;
}

Grave makeGrave(const Pet& pet) {
    Grave g;
    g.name = pet.name;
    g.born = pet.born;
    g.died = pet.died;
    g.cause = pet.cause;
    g.form = pet.form;
    g.mistakes = pet.mistakes;
    g.look = pet.look;
    // A NaN or infinite score is stored as 0. stageReached comes from age, so 100000 seconds
    // (about 1.16 days) gives 2.
    g.score = std::isfinite(pet.score) ? static_cast<int>(std::lround(pet.score)) : 0;
    g.stageReached = stageReachedAt(pet.ageSec / 86400.0);
    return g;
}

}  // namespace core
