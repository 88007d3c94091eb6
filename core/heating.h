// Heating and room temperature: which rooms are heated, which have a fan, and
// how warm a room is at a moment.
#pragma once
#include <cstdint>
#include <string>

namespace core {

struct Game;

// Always heated for the living rooms of both houses and the stable (and the
// mine vault until it is dug free); otherwise when a heater stands there.
bool roomHeated(const Game& game, const std::string& room);
bool roomHasFan(const Game& game, const std::string& room);
// Degrees Celsius in the room: the outdoor temperature in the open, the
// indoor one elsewhere (also for ids outside the room catalogue).
double roomTemp(const Game& game, const std::string& room, int64_t now, int tz);

}  // namespace core
