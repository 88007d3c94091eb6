// Rats: the nightly round at 05:00 UTC (traps, holes, gnawed food, stolen
// eggs and animals, droppings), the player's answers to them, and the
// catch-up that replays missed days for the pet, pantry, farm and rats.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game.h"

namespace core {

constexpr int kMaxRats = 3;
constexpr int kHoleCost = 25;
constexpr int kMaxRatDrops = 5;  // per room
constexpr int64_t kRatSecond = 18000;  // 05:00 UTC

// Rats live, dig and drop there: indoor rooms of the house from the cellar
// up, but not the street, the parents' house or the pony stable.
bool ratRoom(std::string_view room);
// The first 05:00 UTC after the last round; 0 before the first round.
int64_t nextRatTick(const Game& game);
// Runs every rats' day after the last round up to now, then marks now.
void tickRats(Game& game, int64_t now);
// Replays each missed 05:00 UTC: the pet (with `withPet` and a pet), the
// pantry, the farm, the rats; returns the farm animals born meanwhile.
int catchUpRats(Game& game, int64_t now, const OffsetFn& tzAt, bool withPet);
int catchUpRats(Game& game, int64_t now, int tz, bool withPet);
// True when no rats' night can change anything: every rat room at its most
// droppings, two holes, three rats, every trap full, and nothing left to
// gnaw or steal.
bool ratsAtRest(const Game& game);
// True when the pet lives no more days: gone, dead or an egg never laid.
bool petAtRest(const Game& game);
// True when no day of the catch-up changes anything but the clocks: the pet
// (with `withPet`) at rest, and pantry, farm and rats at rest.
bool daysAtRest(const Game& game, bool withPet);
// The first moment from `from` on (at most `now`) at which a day of the
// catch-up may change more than the clocks: `from` itself unless the pantry
// and the rats are at rest; else the pet's own clock while it lives (with
// `withPet`), the first clock of a barn not at rest, or now. Neither lives
// a day before its own clock.
int64_t restsUntil(const Game& game, int64_t from, int64_t now, bool withPet);
// A full trap gives up its rat into the cage and is set again.
bool emptyRatTrap(Game& game, Placed& trap);
// Sets the caged rats free; returns how many.
int releaseRats(Game& game);
// Closes hole number `index` of the room for 25 coins.
bool patchRatHole(Game& game, std::string_view room, std::size_t index);

}  // namespace core
