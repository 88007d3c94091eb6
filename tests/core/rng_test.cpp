// The generator and the rule hash must never drift: saves and world chances
// depend on their exact values.
#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

TEST(Rng, PcgMatchesThePublishedReferenceStream) {
    // pcg32_srandom(42, 54) of the reference implementation.
    core::Pcg32 g = core::pcgSeed(42, 54);
    const uint32_t expect[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expect) EXPECT_EQ(core::pcgNext(g), e);
}

TEST(Rng, DefaultStreamAndUnitRange) {
    core::Pcg32 g;
    // A default-constructed generator starts from the reference default state and increment.
    EXPECT_EQ(g.state, 0x853c49e6748fea9bULL);
    EXPECT_EQ(g.inc, 0xda3e39cb94b95bdbULL);
    for (int i = 0; i < 1000; ++i) {
        double u = core::pcgUnit(g);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

TEST(Rng, SeedingWithIncrementEqualsSequenceForm) {
    core::Pcg32 a = core::pcgSeed(1234, 77);
    // The sequence form sets inc to 2 * seq + 1, so sequence 77 and increment 155 yield the same
    // generator.
    core::Pcg32 b = core::pcgSeedInc(1234, 155);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.inc, 155u);
    // State after seeding: (init + inc) x mult + inc.
    EXPECT_EQ(a.state, (1234ULL + 155ULL) * core::kPcgMult + 155ULL);
}

TEST(Rng, RuleHashExamples) {
    struct Case { uint64_t seed, step; const char* label; uint64_t h; int percent; };
    const Case cases[] = {
        {0, 0, "abc", 0x2522803ad4c210c4ULL, 64},
        {1, 1, "abc", 0x8a95d3de283ee962ULL, 23},
    };
    for (const Case& c : cases) {
        uint64_t h = core::ruleHash(c.seed, c.step, c.label);
        EXPECT_EQ(h, c.h) << c.seed;
        // The chance percent is the hash shifted right by 40, mod 100; ruleChance(h, p) holds only
        // when that percent is below p, so 64 passes at 65 and fails at 64.
        EXPECT_EQ(static_cast<int>((h >> 40) % 100), c.percent);
        EXPECT_TRUE(core::ruleChance(h, c.percent + 1));
        EXPECT_FALSE(core::ruleChance(h, c.percent));
    }
}

TEST(Rng, FnvAndFinaliser) {
    // FNV-1a of the empty string is its offset basis, and fmix64 maps 0 to 0.
    EXPECT_EQ(core::fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(core::fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(core::fmix64(0), 0u);
    EXPECT_NE(core::fmix64(1), 1u);
}

}  // namespace
