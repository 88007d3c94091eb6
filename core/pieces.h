// Pieces moving between the rooms and the decor inventory: taking one out,
// packing it back (its name and upgrade level wait for the next piece of the
// id), selling, upgrading and clearing away dead plants. Nothing here saves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.h"

namespace core {

// Pieces of the id held unplaced: the decor inventory and own decor lots at auction.
int ownedDecor(const Game& game, std::string_view id);
// Coins for a placed piece: its sale value and half the upgrade money spent on it.
int placedSellValue(const Placed& piece);
// Coins for selling n pieces of the id from the decor inventory, with half the
// upgrade money of the stored levels that would be left without a piece.
int decorSellGain(const Game& game, const std::string& id, int n);
// Sells the piece at `index` of the room; the coins earned (0 for no such piece).
int sellPlaced(Game& game, const std::string& room, std::size_t index);
// Puts the piece at `index` of the room back into the decor inventory, with
// what it held (feed, pet food, a ready product, a paid feed) into the items.
void packPlaced(Game& game, const std::string& room, std::size_t index, int64_t now);
// Takes one piece of the id out of the decor inventory, carrying the name and
// level of a packed piece; false, and no change, when none is held or out is null.
bool takePlaced(Game& game, const std::string& id, Placed* out);
// Raises a fridge, freezer or trough one level for its price in coins.
bool upgradePlaced(Game& game, const std::string& room, std::size_t index);
// Removes a withered care plant; false for anything else.
bool clearDeadPlant(Game& game, const std::string& room, std::size_t index);
// Keeps the stored names and levels no more than the pieces that could carry them.
void trimPetNames(Game& game);
// Coins for one piece of clothing (a colour suffix allowed); 0 for an unknown id.
int clothSellValue(std::string_view id);

}  // namespace core
