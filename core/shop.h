// The shop's two trades as rules over the game: buying sends a parcel,
// selling takes the pieces from the inventory they live in and pays.
#pragma once
#include <cstdint>
#include <string>

namespace core {

struct Game;

enum class ShopBuy { Ordered, TooPoor, StorageFull };

// Buys one of id at price: the coins go and a parcel is on its way. notItem
// marks decor and clothes; food needs free storage. x in [0, 1) spreads the
// parcel as order() does.
ShopBuy shopBuy(Game& game, const std::string& id, bool notItem, int price, int64_t now, double x);

// Sells up to amount of id (the wardrobe for clothes, the decor map for other
// pieces that are not items, else the items) at unitPrice each; decor pays its
// stored upgrade levels too. Returns the coins paid, capped at the purse's
// limit; *sold gets the units taken (0: nothing held).
int64_t shopSell(Game& game, const std::string& id, bool notItem, int unitPrice, int amount, int* sold);

}  // namespace core
