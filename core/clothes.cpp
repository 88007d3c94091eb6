// The clothes catalogue and the effect of an outfit.
#include "core/clothes.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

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

std::string_view clothBase(std::string_view id) {
    const auto at = id.find('@');
    return at == std::string_view::npos ? id : id.substr(0, at);
}

const ClothDef* findCloth(std::string_view id) {
    const auto at = id.find('@');
    if (at == std::string_view::npos) return findExact(id);
    // Only a single colour digit 1..4 names a knitted piece.
    const std::string_view colour = id.substr(at + 1);
    if (colour.size() != 1 || colour[0] < '1' || colour[0] > '4') return nullptr;
    return findExact(id.substr(0, at));
}

WearEffect wearEffect(const std::string* outfit) {
    int w = 0, r = 0, s = 0, l = 0;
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
    e.cold = 1.0 - 0.2 * std::min(w, 4);
    e.wet = 1.0 - 0.25 * std::min(r, 3);
    e.sun = 1.0 + 0.5 * std::min(s, 2);
    e.warm = w > 2;
    e.sleep = 1.0 + 0.05 * std::min(l, 2);
    return e;
}

}  // namespace core
