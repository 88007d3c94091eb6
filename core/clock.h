// The house against the computer's clock. Every rule waits while the clock
// stands behind the last moment it saw; this rule decides when the whole
// house instead follows the clock, so that a clock put right after running
// ahead never holds the game still for long, and time is never lived twice.
#pragma once
#include <cstdint>

#include "core/clock_watch.h"
#include "core/game.h"

namespace core {

// What followClock did to the house.
enum class ClockFollowed {
    Nothing,  // the clock stands near the house, or it waits for a clock set back
    Back,     // the house followed a clock set back by more than a day
    Spent,    // a jump ahead spent part or all of the skew
};

// A step of the clock whose size nothing can tell from time that really
// passed (a gap between two runs): all of it may spend the skew.
constexpr int64_t kUnknownJump = INT64_MAX;

// Called before any rule catches up, and when a game is loaded. With the
// clock set back by more than a day from the house's last moment, every time
// the house keeps (what each rule saw last, what a wait is measured from,
// what it waits for) moves back by that much, in whole minutes, so that the
// last moment is now and nothing is lived; the amount is added to the pet's
// `clockSkew`. A clock set back by a day or less changes nothing: every rule
// waits. While a skew is left, a step ahead first moves the house on by the
// part of it that the clock `jumped` (not time that really passed), at most
// the skew and never past the clock, and the skew falls by that much; the
// rest is lived. Every time keeps its distance from the others, also across
// 1970 (times before it are kept as they are; 0 stays "never"). Day numbers
// move by the local days (offset `tz`) that the move spans. Graves and
// history keep their dates. A stamp more than a day ahead of the pet's tick
// (a damaged file) is first pulled back to the tick.
ClockFollowed followClock(Game& game, int64_t now, int tz, int64_t jumped = kUnknownJump);

// followClock for the running game: how far the clock jumped is what it
// moved beyond `real` since the house last stood at it. The first look of a
// run knows nothing of the gap before it, which so spends a pending skew.
void followClock(Game& game, ClockWatch& watch, int64_t now, int64_t real, int tz);

// The last moment the house has seen: the pet's latest tick, or without a
// pet the latest thing done in it; 0 for a house that has never run.
int64_t houseSeen(const Game& game);

}  // namespace core
