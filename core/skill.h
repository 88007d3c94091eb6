// The one experience curve every skill shares: level 1 to 99 from a counter.
#pragma once

namespace core {

constexpr int kXpCap = 1000000;

// The smallest level L in 1..98 with xp < L * (L + 1) * 10; 99 when none.
int skillLevel(int xp);
// The experience at which a level begins, with the level clamped to 1..99.
int xpForLevel(int level);
// Adds experience (capped at kXpCap, no floor); true when the level rose.
bool addXp(int& xp, int amount);

}  // namespace core
