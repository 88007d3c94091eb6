// Parcel delivery: ordering, the arrival cap, counting and unpacking.
#include "core/delivery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/clothes.h"
#include "core/game.h"

namespace core {

namespace {

constexpr int64_t kLatest = 45;      // s: no parcel is due later than this
constexpr int64_t kStillOpen = 5;    // s: a parcel due sooner takes no more orders
constexpr int64_t kSoonest = 20;     // s: travel time of a new parcel at x = 0
constexpr int64_t kSpread = 25;      // s: extra travel time over x
constexpr int64_t kTotalCap = 2000000000;

// The caller's spread value kept in [0, 1), so the box stays on the porch.
double spreadOf(double x) {
    if (!std::isfinite(x) || x < 0.0) return 0.0;
    return std::min(x, std::nextafter(1.0, 0.0));
}

void raise(std::map<std::string, int>& map, const std::string& id, int count) {
    const int64_t sum = int64_t{map[id]} + count;
    map[id] = static_cast<int>(std::min<int64_t>(sum, kItemCap));
}

Parcel* openParcel(Game& game, int64_t now) {
    for (Parcel& p : game.parcel)
        if (p.arriveAt > now + kStillOpen) return &p;
    return nullptr;
}

Parcel newParcel(int64_t now, double x) {
    Parcel p;
    p.arriveAt = now + kSoonest + static_cast<int64_t>(std::trunc(kSpread * x));
    p.x = static_cast<int>(static_cast<int64_t>(std::trunc(x * 997)) % 120) + 120;
    return p;
}

int64_t unitsIn(const std::map<std::string, int>& map) {
    int64_t n = 0;
    for (const auto& [id, count] : map)
        if (count > 0) n += count;
    return n;
}

// Clothing goes to the wardrobe whichever map carried it.
int64_t moveOut(Game& game, const std::map<std::string, int>& map, Inventory& other) {
    int64_t total = 0;
    for (const auto& [id, count] : map) {
        if (count <= 0) continue;
        addItem(isCloth(id) ? game.wardrobe : other, id, count);
        total += count;
    }
    return total;
}

}  // namespace

void order(Game& game, const std::string& id, bool isDecor, int count, int64_t now, double x) {
    if (count <= 0 || id.empty()) return;  // a parcel holds positive counts only
    clampParcels(game, now);
    if (Parcel* p = openParcel(game, now)) {
        raise(isDecor ? p->decor : p->items, id, count);
        return;
    }
    Parcel p = newParcel(now, spreadOf(x));
    (isDecor ? p.decor : p.items)[id] = std::min(count, kItemCap);
    game.parcel.push_back(std::move(p));
}

void clampParcels(Game& game, int64_t now) {
    for (Parcel& p : game.parcel) p.arriveAt = std::min(p.arriveAt, now + kLatest);
}

int itemsOnTheWay(const Game& game, int64_t now) {
    int64_t n = 0;
    for (const Parcel& p : game.parcel)
        if (p.arriveAt > now) n += unitsIn(p.items) + unitsIn(p.decor);
    return static_cast<int>(std::min(n, kTotalCap));
}

std::vector<size_t> parcelsArrived(const Game& game, int64_t now) {
    std::vector<size_t> out;
    for (size_t i = 0; i < game.parcel.size(); ++i)
        if (game.parcel[i].arriveAt <= now) out.push_back(i);
    return out;
}

int unpack(Game& game, size_t index) {
    if (index >= game.parcel.size()) return 0;
    const Parcel p = std::move(game.parcel[index]);
    game.parcel.erase(game.parcel.begin() + static_cast<std::ptrdiff_t>(index));
    const int64_t total = moveOut(game, p.items, game.inv) + moveOut(game, p.decor, game.decor);
    return static_cast<int>(std::min(total, kTotalCap));
}

}  // namespace core
