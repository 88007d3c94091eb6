// The whole saved state of one player. (The full record grows with the
// game-state rules; the shell needs only these fields.)
#pragma once
#include <string>

namespace core {

struct Game {
    int saveVersion = 47;
    bool hasPet = false;
    std::string here = "living";
    std::string petRoom = "living";
};

}  // namespace core
