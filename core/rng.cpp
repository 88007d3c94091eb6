// PCG32 and the rule hash.
#include "core/rng.h"

namespace core {

// The output is computed from the state as it was before this step, so the first value after
// seeding already depends on the seeded state. The state then advances by one LCG step.
uint32_t pcgNext(uint64_t& state, uint64_t inc) {
    const uint64_t old = state;
    state = old * kPcgMult + inc;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<uint32_t>(old >> 59);
    // When rot is 0, the left shift would be by 32, which is undefined for a 32-bit value. Masking
    // with 31 turns it into a shift by 0, and the OR then just returns xorShifted.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

double pcgUnit(uint64_t& state, uint64_t inc) {
    // The largest output, 2^32 - 1, maps to just below 1.0, so the result is never exactly 1.
    return pcgNext(state, inc) * (1.0 / 4294967296.0);
}

uint32_t pcgNext(Pcg32& g) { return pcgNext(g.state, g.inc); }

double pcgUnit(Pcg32& g) { return pcgUnit(g.state, g.inc); }

Pcg32 pcgSeedInc(uint64_t initState, uint64_t inc) {
    Pcg32 g;
    // The increment is forced odd even when the caller passes an even one. Seeding then steps
    // twice around adding initState.
    g.inc = inc | 1u;
    g.state = 0;
    g.state = g.state * kPcgMult + g.inc;
    g.state += initState;
    g.state = g.state * kPcgMult + g.inc;
    return g;
}

Pcg32 pcgSeed(uint64_t initState, uint64_t sequence) {
    return pcgSeedInc(initState, (sequence << 1u) | 1u);
}

uint64_t fnv1a64(std::string_view bytes, uint64_t h) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= kFnvPrime;
    }
    return h;
}

uint64_t fmix64(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

uint64_t ruleHash(uint64_t seed, uint64_t step, std::string_view label) {
    // The step is multiplied before it is XORed with the seed, so the same seed and label at
    // different steps start FNV from well-separated values.
    uint64_t h = (step * 0x9e3779b97f4a7c15ULL) ^ seed;
    h = fnv1a64(label, h);
    // This extra shift-multiply-shift spreads the label's bytes into the high bits, which
    // ruleChance reads through h >> 40.
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return h;
}

}  // namespace core
