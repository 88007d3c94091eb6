// Repeatable randomness: the PCG32 generator (XSH-RR) and the rule hash from
// which the world draws its chances, so a reloaded game cannot roll again.
#pragma once
#include <cstdint>
#include <string_view>

namespace core {

constexpr uint64_t kPcgMult = 6364136223846793005ULL;
constexpr uint64_t kPcgDefaultState = 0x853c49e6748fea9bULL;
constexpr uint64_t kPcgDefaultInc = 0xda3e39cb94b95bdbULL;

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

// A PCG32 stream: 64-bit state and an odd 64-bit increment.
struct Pcg32 {
    uint64_t state = kPcgDefaultState;
    uint64_t inc = kPcgDefaultInc;
};

// Output of the current state (XSH-RR), then one step of the state.
uint32_t pcgNext(uint64_t& state, uint64_t inc);
// A uniform number in [0, 1): the next output times 2^-32.
double pcgUnit(uint64_t& state, uint64_t inc);

uint32_t pcgNext(Pcg32& g);
double pcgUnit(Pcg32& g);

// The published seeding: state 0, one step, add the initial state, one step;
// the increment is 2 x sequence + 1.
Pcg32 pcgSeed(uint64_t initState, uint64_t sequence);
// The same seeding with an increment given directly (made odd).
Pcg32 pcgSeedInc(uint64_t initState, uint64_t inc);

// FNV-1a 64 over the bytes of a text, from the given start value.
uint64_t fnv1a64(std::string_view bytes, uint64_t h = kFnvOffset);

// MurmurHash3's 64-bit finaliser.
uint64_t fmix64(uint64_t h);

// The repeatable chance of the house rules: seed, a step (day, hour, minute
// or counter) and a label that keeps the streams of different rules apart.
uint64_t ruleHash(uint64_t seed, uint64_t step, std::string_view label);

// A chance of `percent` % succeeds when (h >> 40) mod 100 is below it.
inline bool ruleChance(uint64_t h, int percent) {
    return static_cast<int>((h >> 40) % 100) < percent;
}

}  // namespace core
