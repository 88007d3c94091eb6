// The pieces a room gets when it is first set up.
#pragma once
#include <string_view>
#include <vector>

#include "core/house.h"

namespace core {

struct Spot {
    int x;
    int y;
};

// The eight tree spots of the two forests, left to right.
inline constexpr Spot kForestSpots[8] = {{30, 140}, {66, 148}, {102, 140}, {138, 148},
                                         {174, 140}, {210, 148}, {246, 140}, {282, 148}};

// The living room's four starting pieces.
std::vector<Placed> defaultRoom();
// The starting pieces of any room id (possibly none).
std::vector<Placed> defaultRoomFor(std::string_view room);

}  // namespace core
