// The house against the computer's clock. Every rule waits while the clock
// stands behind the last moment it saw; this rule decides when the whole
// house instead follows the clock, so that a clock put right after running
// ahead never holds the game still for long, and time is never lived twice.
#pragma once
#include <cstdint>

#include "core/game.h"

namespace core {

// Called before any rule catches up, and when a game is loaded. With the
// clock set back by more than a day from the house's last moment, every time
// the house keeps (what each rule saw last, what a wait is measured from,
// what it waits for) moves back by that much, in whole minutes, so that the
// last moment is now and nothing is lived; the amount is added to the pet's
// `clockSkew`. The next jump ahead of more than a day first moves the house
// on by what it can of the skew (at most the jump), and the skew falls by
// that much; a day or less left over is spent at once and waited out. A
// clock set back by a day or less changes nothing. Every time keeps its
// distance from the others, also across 1970 (times before it are kept as
// they are; 0 stays "never"). Day numbers move by the local days (offset
// `tz`) that the move spans. Graves and history keep their dates. A stamp
// more than a day ahead of the pet's tick (a damaged file) is first pulled
// back to the tick.
void followClock(Game& game, int64_t now, int tz);

// The last moment the house has seen: the pet's latest tick, or without a
// pet the latest thing done in it; 0 for a house that has never run.
int64_t houseSeen(const Game& game);

}  // namespace core
