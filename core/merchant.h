// The two traders of the street and the juices: what the octopus merchant
// pays and asks, its day's offers and level, what the turtle pays, and the
// timed effects (juices, garlic breath, sitter, single time) bought or ended.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"

namespace core {

constexpr int kJuiceKinds = 7;
constexpr int kJuicePrice = 25;
constexpr int64_t kJuiceSeconds = 172800;
constexpr int kMerchantTopLevel = 10;

// What a sale gave: units taken, coins paid, a new merchant level reached.
struct SaleResult {
    int sold = 0;
    int coins = 0;
    bool levelUp = false;
    bool operator==(const SaleResult&) const = default;
};

// The merchant class of a good: 0 not traded, 1 raw, 2 cooked, 3 tailored.
int merchantGood(const std::string& id);
// The worth of a good before the level bonus; 0 when not traded.
int merchantBase(const std::string& id);
bool merchantBuys(const std::string& id);
int merchantLevel(const Game& game);
// Percent added to prices at a level (25 more for home-made goods).
int merchantBonus(int level, bool made);
// What the recipe's ingredients would bring sold to the merchant one by one.
int merchantParts(const std::string& id, int level);
// Coins per unit the merchant pays; 0 = not bought.
int merchantPrice(const std::string& id, int level);
// Coins per unit the merchant asks; 0 = not sold.
int merchantAsk(const std::string& id);
int merchantStock(const Game& game, const std::string& id);
// The day's offers: the six fixed ones, then up to six goods drawn for the
// local day from the game's seed.
std::vector<std::string> merchantOffers(const Game& game, int64_t now, int tzOffset);
bool merchantBuy(Game& game, const std::string& id, int64_t now, int tzOffset);
SaleResult merchantSell(Game& game, const std::string& id, int count);
// The player's goods the merchant buys, best price first.
std::vector<std::string> merchantSellable(const Game& game);
// The six goods the octopus holds up at its stall.
std::vector<std::string> merchantShowcase(const Game& game, int64_t now, int tzOffset);

bool turtleBuys(const std::string& id);
int turtlePrice(const std::string& id);
SaleResult turtleSell(Game& game, const std::string& id, int count);
std::vector<std::string> turtleSellable(const Game& game);

// 0 bought, 1 this juice still runs, 2 too few coins, 3 not available.
int buyJuice(Game& game, int kind, int64_t now);
int64_t juiceLeft(const Game& game, int kind, int64_t now);
bool endJuice(Game& game, int kind, int64_t now);
bool endGarlic(Game& game, int64_t now);
bool endSitter(Game& game, int64_t now);
bool endSingle(Game& game, int64_t now);

}  // namespace core
