// Where the game takes its seeds: fresh ones from the machine, or, once a
// test (or the fit check) pins them, the same row of seeds on every run.
#pragma once
#include <cstdint>

namespace platform {

// A new seed for a generator or a new world; never the same twice in a row.
uint64_t freshSeed();
// From now on freshSeed() answers the row that follows from first, the same
// on every run; 0 unpins (fresh from the machine again).
void pinSeeds(uint64_t first);
bool seedsPinned();

}  // namespace platform
