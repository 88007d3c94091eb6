// The farm day: animals eat from troughs, ripen and lay their products,
// breed, dirty their barns and meet the fox; floor drops and the two direct
// actions on an animal.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.h"

namespace core {

// What a farm action moved: code 0 done (item, count 1); other codes say why
// nothing happened and leave item empty and count 0.
struct FarmResult {
    int code = 0;
    std::string item;
    int count = 0;
};

constexpr int kMaxDrops = 24;     // per room
constexpr int kMaxBarnDirt = 6;   // spots per room
constexpr int64_t kFedSeconds = 28800;

// Advances every farm animal of the house to the minute of `now`; returns
// the number of animals born.
int tickFarm(Game& game, int64_t now);
// True when no later minute changes any barn but its clocks: every animal
// grown, hungry and idle with nothing for it in the troughs, the dirt at its
// most, nothing for the fox, and every clock at one minute.
bool farmAtRest(const Game& game);
// The earliest minute from which a barn may change more than its clocks:
// the first clock of every barn not at rest (the farm lives no minute
// before an animal's own clock); INT64_MAX when every barn is at rest, 0
// when an animal has no clock yet (it starts with the next tick).
int64_t farmBusyFrom(const Game& game);

// Lays one item on the floor of a room at a free spot; false when the room
// holds 24 drops or no spot is free.
bool layDrop(Game& game, std::string_view room, const std::string& item, int64_t now);
// Picks up drop number `index` into the inventory; code 3 when there is none.
FarmResult collectDrop(Game& game, std::string_view room, std::size_t index);

// Hand feeding: code 1 not livestock or no feed owned, 2 fed for more than
// an hour still. The farm day runs first; the animal is found again by room
// and index afterwards (births append, the fox may take a hen).
FarmResult feedAnimal(Game& game, std::string_view room, std::size_t index, int64_t now);
// Takes a ready product straight from the animal: code 3 when it is not
// livestock, not ready, or gone after the farm day.
FarmResult collectAnimal(Game& game, std::string_view room, std::size_t index, int64_t now);
// The same for a piece of the house given by reference; the reference may
// not survive the call (the room's list may grow), so look it up again.
FarmResult feedAnimal(Game& game, Placed& animal, int64_t now);
FarmResult collectAnimal(Game& game, Placed& animal, int64_t now);

}  // namespace core
