// The one place the game takes its seeds: a pinned row repeats, an unpinned
// one never does.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/seeds.h"

namespace {

std::vector<uint64_t> row(int n) {
    std::vector<uint64_t> r;
    for (int i = 0; i < n; ++i) r.push_back(platform::freshSeed());
    return r;
}

size_t distinct(const std::vector<uint64_t>& r) { return std::set<uint64_t>(r.begin(), r.end()).size(); }

TEST(Seeds, APinnedRowRepeatsFromItsStart) {
    platform::pinSeeds(5);
    EXPECT_TRUE(platform::seedsPinned());
    const std::vector<uint64_t> first = row(8);
    EXPECT_EQ(distinct(first), first.size());  // each draw a seed of its own
    platform::pinSeeds(5);
    EXPECT_EQ(row(8), first);
    platform::pinSeeds(6);
    EXPECT_NE(row(8), first);
    platform::pinSeeds(0);
}

// About chance itself: the unpinned row is fresh on every draw.
TEST(Seeds, UnpinnedEveryDrawIsFresh) {
    platform::pinSeeds(5);
    const std::vector<uint64_t> pinned = row(8);
    platform::pinSeeds(0);
    EXPECT_FALSE(platform::seedsPinned());
    const std::vector<uint64_t> fresh = row(8);
    EXPECT_EQ(distinct(fresh), fresh.size());
    EXPECT_NE(fresh, pinned);
}

}  // namespace
