// The game save text, the repair of older saves and a new player's start.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace core {

constexpr int kSaveVersion = 47;

// The whole record as save text, keys in their fixed order.
std::string encodeGame(const Game& game);
// Reads save text into a fresh record, migrates it and replaces *out with it;
// false (and *out untouched) when the text holds no line with "=". Values
// that had to be read as something else are described in *notes.
bool decodeGame(std::string_view text, Game* out, std::vector<std::string>* notes = nullptr);

// Brings a decoded record of any older version up to the current one; the
// steps that repair current saves too run on every load.
void migrate(Game& game);

// A new player's game: seed, furnished rooms, a small stock and 30 coins.
// A record without a world seed takes freshSeed (its caller draws it); one
// that has a seed keeps it.
void giveStarterKit(Game& game, uint64_t freshSeed);

}  // namespace core
