// How a pet looks: species, colour, pattern, eyes, gender and the seed of
// its small body variations; shared by pets, graves, partners and nest eggs.
#pragma once
#include <cstdint>

namespace core {

enum class Stage : int { Egg = 0, Baby = 1, Child = 2, Teen = 3, Adult = 4, Senior = 5, Dead = 6 };

enum class Species : int { Bunny = 0, Bear = 1, Kitten = 2, Dragon = 3, Lamb = 4 };

struct Look {
    int species = 0;   // 0..4
    int colour = 0;    // 0..4, 4 is the rare colour
    int pattern = 0;   // 0..3
    int variant = 0;   // 0..2, the eyes
    int gender = 0;    // -1 unknown, 0 male, 1 female
    uint32_t vary = 0; // odd for every look the game makes; 0 for an unhatched nest egg
    bool operator==(const Look&) const = default;
};

}  // namespace core
