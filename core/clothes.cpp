// The clothes catalogue, colour suffixes, outfit effects, the clothing prize
// and the angora wool colours.
#include "core/clothes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace core {

namespace {

// Columns follow ClothDef: id, slot, price, special, warm, rain, sun, sleep. The rows with special
// 0 and price 0 are the ones weighted three times in rollClothPrize.
constexpr ClothDef kClothes[] = {
    {"hat_wool", Slot::Head, 25, 0, 1, 0, 0, 0},
    {"hat_sun", Slot::Head, 20, 0, 0, 0, 1, 0},
    {"hat_rain", Slot::Head, 20, 0, 0, 1, 0, 0},
    {"bow", Slot::Head, 12, 0, 0, 0, 0, 0},
    {"wreath", Slot::Head, 15, 0, 0, 0, 0, 0},
    {"hat_party", Slot::Head, 15, 0, 0, 0, 0, 0},
    {"nightcap", Slot::Head, 15, 0, 0, 0, 0, 1},
    {"crown", Slot::Head, 0, 2, 0, 0, 0, 0},
    {"scarf", Slot::Neck, 18, 0, 1, 0, 0, 0},
    {"bowtie", Slot::Neck, 12, 0, 0, 0, 0, 0},
    {"bandana", Slot::Neck, 10, 0, 0, 0, 0, 0},
    {"scarf_rainbow", Slot::Neck, 0, 0, 1, 0, 0, 0},
    {"sweater", Slot::Top, 30, 0, 1, 0, 0, 0},
    {"tshirt", Slot::Top, 15, 0, 0, 0, 0, 0},
    {"dress", Slot::Top, 30, 0, 0, 0, 0, 0},
    {"pajama", Slot::Top, 25, 0, 0, 0, 0, 1},
    {"sweater_star", Slot::Top, 0, 0, 1, 0, 0, 0},
    {"jacket", Slot::Jacket, 45, 0, 2, 0, 0, 0},
    {"raincoat", Slot::Jacket, 40, 0, 0, 2, 0, 0},
    {"cape_star", Slot::Jacket, 0, 1, 0, 0, 0, 0},
    {"pants", Slot::Pants, 25, 0, 1, 0, 0, 0},
    {"shorts", Slot::Pants, 15, 0, 0, 0, 0, 0},
    {"skirt", Slot::Pants, 18, 0, 0, 0, 0, 0},
    {"shoes", Slot::Feet, 20, 0, 0, 0, 0, 0},
    {"boots_rain", Slot::Feet, 25, 0, 0, 1, 0, 0},
    {"boots_winter", Slot::Feet, 30, 0, 1, 0, 0, 0},
    {"slippers", Slot::Feet, 15, 0, 0, 0, 0, 1},
    {"shoes_glitter", Slot::Feet, 0, 0, 0, 0, 0, 0},
    {"sunglasses", Slot::Face, 20, 0, 0, 0, 1, 0},
    {"glasses_heart", Slot::Face, 0, 0, 0, 0, 1, 0},
};
// Keeps the table in step with the count of 30 that the header states.
static_assert(std::size(kClothes) == 30);

// The index is the colour number: woolItem maps forward, woolColorOf maps back, and both assume 5
// entries.
constexpr const char* kWool[] = {"angora_wool", "angora_wool_white", "angora_wool_brown",
                                 "angora_wool_black", "angora_wool_honey"};

// Matches exactly and does not handle "@" suffixes.
const ClothDef* findExact(std::string_view id) {
    for (const ClothDef& c : kClothes)
        if (id == c.id) return &c;
    return nullptr;
}

}  // namespace

const char* slotId(int slot) {
    static const char* const kIds[] = {"head", "neck", "top", "jacket", "pants", "feet", "face"};
    return (slot >= 0 && slot < kSlotCount) ? kIds[slot] : kIds[0];
}

const ClothDef* clothTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kClothes));
    return kClothes;
}

std::string clothBase(std::string_view id) {
    // Without an "@", find returns npos and substr keeps the whole id.
    return std::string(id.substr(0, id.find('@')));
}

int clothColor(std::string_view id) {
    const auto at = id.find('@');
    if (at == std::string_view::npos) return 0;
    int v = 0;
    // An "@" with nothing after it gives 0, because the loop never runs. The bound lets "@999"
    // through but makes "@1234" give -1.
    for (char ch : id.substr(at + 1)) {
        // The bound keeps the number far from overflow however long the text.
        if (ch < '0' || ch > '9' || v > 100) return -1;
        v = v * 10 + (ch - '0');
    }
    return v;
}

const ClothDef* findCloth(std::string_view id) {
    const auto at = id.find('@');
    if (at == std::string_view::npos) return findExact(id);
    // This rejects "hat_wool@" directly, because clothColor would read the empty suffix as colour
    // 0.
    if (at + 1 == id.size()) return nullptr;
    const int c = clothColor(id);
    // Only "@" and one digit 1..4 names a knitted piece: "@01" or "@2@" do not.
    if (c < 1 || c > 4 || id.size() != at + 2) return nullptr;
    return findExact(id.substr(0, at));
}

bool isCloth(std::string_view id) { return findCloth(id) != nullptr; }

const char* woolItem(int colour) {
    return (colour >= 0 && colour < 5) ? kWool[colour] : kWool[0];
}

int woolColorOf(std::string_view id) {
    for (int i = 0; i < 5; ++i)
        if (id == kWool[i]) return i;
    return -1;
}

int rollWoolColor(uint32_t r) {
    // The buckets give colours 0..4 chances of 40, 20, 15, 15 and 10 percent.
    const uint32_t p = r % 100;
    if (p < 40) return 0;
    if (p < 60) return 1;
    if (p < 75) return 2;
    if (p < 90) return 3;
    return 4;
}

WearEffect wearEffect(const std::string* outfit) {
    int w = 0, r = 0, s = 0, l = 0;
    // A null outfit skips the loop, so every factor keeps its neutral default.
    for (int i = 0; outfit && i < kSlotCount; ++i) {
        if (outfit[i].empty()) continue;
        const ClothDef* c = findCloth(outfit[i]);
        if (!c) continue;
        w += c->warm;
        r += c->rain;
        s += c->sun;
        l += c->sleep;
    }
    WearEffect e;
    // The counts are capped before scaling. Jacket, scarf, sweater and winter boots add up to 5
    // warmth, which is capped at 4, giving cold 0.2 and a warm outfit.
    e.cold = 1.0 - 0.2 * std::min(w, 4);
    e.wet = 1.0 - 0.25 * std::min(r, 3);
    e.sun = 1.0 + 0.5 * std::min(s, 2);
    e.warm = w > 2;
    e.sleep = 1.0 + 0.05 * std::min(l, 2);
    return e;
}

std::string rollClothPrize(double luck, double roll, double pick) {
    // With luck 0.75 the chance is 0.115, and the written !(roll < c) also turns away a NaN roll.
    // Only the lowest tenth of that range, below 0.0115, gives a prize piece, and a crown piece
    // needs luck above 0.9.
    const double c = 0.04 + 0.1 * luck;
    if (!(roll < c)) return {};
    int special = 0;
    if (luck > 0.9 && roll < 0.02 * c)
        special = 2;
    else if (luck > 0.7 && roll < 0.1 * c)
        special = 1;
    std::vector<const char*> pool;
    for (const ClothDef& d : kClothes) {
        if (d.special != special) continue;
        // Pieces the shop does not sell come up three times as often.
        const int times = (special == 0 && d.price == 0) ? 3 : 1;
        for (int k = 0; k < times; ++k) pool.push_back(d.id);
    }
    if (pool.empty()) return {};
    // The ordinary pool holds 24 single entries and 4 tripled ones, 36 in all.
    const long long n = static_cast<long long>(pool.size());
    double f = std::floor(static_cast<double>(n) * pick);
    if (!std::isfinite(f) || std::fabs(f) > 1e15) f = 0;  // a pick far outside 0..1
    // The modulo and the wrap for negatives keep any finite pick inside the pool, so a pick of 1.0
    // lands on index 0, hat_wool.
    long long k = static_cast<long long>(f) % n;
    if (k < 0) k += n;
    return pool[static_cast<size_t>(k)];
}

}  // namespace core
