// The shop's trades over the game: a purchase becomes a parcel on its way,
// a sale takes the pieces from where they are kept and pays for them.
#include "core/shop.h"

#include <algorithm>

#include "core/clothes.h"
#include "core/delivery.h"
#include "core/game.h"
#include "core/items.h"
#include "core/pantry.h"
#include "core/pieces.h"

namespace core {

ShopBuy shopBuy(Game& game, const std::string& id, bool notItem, int price, int64_t now, double x) {
    if (price > game.coins) return ShopBuy::TooPoor;
    if (!notItem && isFoodItem(id) && storageFreeFor(game, id) <= 0) return ShopBuy::StorageFull;
    game.coins -= price;
    // Clothing travels as an item id; unpacking puts it into the wardrobe.
    order(game, id, notItem && !isCloth(id), 1, now, x);
    return ShopBuy::Ordered;
}

int64_t shopSell(Game& game, const std::string& id, bool notItem, int unitPrice, int amount, int* sold) {
    *sold = 0;
    const bool cloth = isCloth(id);
    const bool decor = notItem && !cloth;
    Inventory& inv = cloth ? game.wardrobe : decor ? game.decor : game.inv;
    const int k = std::min(amount, countOf(inv, id));
    if (k <= 0) return 0;
    // The decor gain counts the stored upgrade levels, so it is taken while
    // the pieces are still held.
    const int64_t gain = decor ? decorSellGain(game, id, k) : int64_t{unitPrice} * k;
    auto it = inv.find(id);
    it->second -= k;
    if (it->second <= 0) inv.erase(it);
    if (notItem) trimPetNames(game);
    const int64_t paid = std::min(gain, kCoinCap);
    game.coins = static_cast<int>(std::min<int64_t>(int64_t{game.coins} + paid, kCoinCap));
    *sold = k;
    return paid;
}

}  // namespace core
