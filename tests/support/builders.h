// Small builders the tests share: a piece, a pet at a stage, a piece placed
// in a room of the game.
#pragma once
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"

namespace testsupport {

// A piece standing at (x, y) in a state; 146 is the floor line.
inline core::Placed piece(const std::string& id, int x = 0, int y = 146, int state = 0) {
    core::Placed p;
    p.id = id;
    p.x = x;
    p.y = y;
    p.state = state;
    return p;
}

// A healthy, content pet of the stage and its usual age, whose life has been
// simulated up to `now`; nothing falls due for a long while.
inline core::Pet petAt(core::Stage stage, int64_t now) {
    constexpr double kAgeDays[] = {0, 0.2, 2, 4, 8, 16, 20};
    core::Pet p;
    p.name = "Tuft";
    p.stage = stage;
    p.ageSec = kAgeDays[static_cast<int>(stage)] * 86400;
    p.laid = now - static_cast<int64_t>(p.ageSec) - 120;
    p.born = p.laid + 120;
    p.lastTick = now;
    p.satiety = p.hydration = p.fun = p.love = 100;
    p.poopIn = 1e9;
    p.cryIn = 1e9;
    p.lifespanDays = 30;
    return p;
}

// Puts the piece into the room; answers its index there.
inline size_t place(core::Game& game, const std::string& room, const core::Placed& p) {
    std::vector<core::Placed>& list = game.house[room];
    list.push_back(p);
    return list.size() - 1;
}

}  // namespace testsupport
