// The timed states the player may end early: the seven juices (one per
// need), garlic breath and the single time after a break-up.
#pragma once
#include <cstdint>

#include "core/game.h"

namespace core {

// Seconds left of juice kind 0..6; 0 for another kind or without a pet.
int64_t juiceLeft(const Game& game, int kind, int64_t now);
// Ends a running juice now; false when there is none to end.
bool endJuice(Game& game, int kind, int64_t now);
// Ends running garlic breath; false when there is none.
bool endGarlic(Game& game, int64_t now);
// Ends the single time now; needs no pet.
bool endSingle(Game& game, int64_t now);

}  // namespace core
