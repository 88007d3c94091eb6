// The lucky wheel's slices and prizes.
#include "core/wheel.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/clothes.h"
#include "core/items.h"
#include "core/recipes.h"

namespace core {

namespace {

constexpr int kSlices = 8;

constexpr WheelSlice kWheel[kSlices] = {
    {WheelPrize::Nothing, 0.16}, {WheelPrize::Food, 0.13},  {WheelPrize::Cloth, 0.13},
    {WheelPrize::Nothing, 0.14}, {WheelPrize::Coins, 0.05}, {WheelPrize::Food, 0.12},
    {WheelPrize::Recipe, 0.13},  {WheelPrize::Nothing, 0.14},
};

// Starts and middles as literals: running sums of the widths would put a
// position such as 0.16 on the wrong side of a border.
constexpr double kStart[kSlices] = {0.0, 0.16, 0.29, 0.42, 0.56, 0.61, 0.73, 0.86};
constexpr double kCentre[kSlices] = {0.08, 0.225, 0.355, 0.49, 0.585, 0.67, 0.795, 0.93};
constexpr double kPastLastCentre = 1.07;  // one turn plus half the last width

constexpr int kCoinsPrize = 100;
constexpr double kMinSatiety = 10.0;
constexpr int kColours = 4;

// One element of the list chosen by x; empty for an empty list.
std::string pick(const std::vector<std::string>& list, double x) {
    if (list.empty()) return {};
    if (!(x >= 0.0)) x = 0.0;  // also a NaN
    if (x > 0.999999) x = 0.999999;
    const size_t n = list.size();
    size_t i = static_cast<size_t>(static_cast<double>(n) * x);
    if (i > n - 1) i = n - 1;
    return list[i];
}

// Filling foods and sweets, never drinks or crops.
std::string foodPrize(double x) {
    int n = 0;
    const ItemDef* table = itemTable(&n);
    std::vector<std::string> list;
    for (int i = 0; i < n; ++i) {
        const ItemDef& row = table[i];
        if ((row.kind == KindFood || row.kind == KindSweet) && row.satiety >= kMinSatiety)
            list.emplace_back(row.id);
    }
    return pick(list, x);
}

bool ownsInAnyColour(const Inventory& wardrobe, const std::string& id) {
    if (countOf(wardrobe, id) > 0) return true;
    for (int c = 1; c <= kColours; ++c)
        if (countOf(wardrobe, id + "@" + std::to_string(c)) > 0) return true;
    return false;
}

bool wears(const Pet& pet, std::string_view id) {
    for (const std::string& worn : pet.wear)
        if (!worn.empty() && clothBase(worn) == id) return true;
    return false;
}

// Any piece but a crown; pieces the player neither has nor wears first.
std::string clothPrize(const Game& game, double x) {
    int n = 0;
    const ClothDef* table = clothTable(&n);
    std::vector<std::string> all, fresh;
    for (int i = 0; i < n; ++i) {
        const ClothDef& row = table[i];
        if (row.special == 2) continue;
        all.emplace_back(row.id);
        if (!ownsInAnyColour(game.wardrobe, all.back()) && !wears(game.pet, row.id))
            fresh.push_back(all.back());
    }
    return pick(fresh.empty() ? all : fresh, x);
}

bool usesADish(const Recipe& recipe) {
    for (const auto& [item, units] : recipe.ingredients)
        if (findRecipe(item) != nullptr) return true;
    return false;
}

// Dishes the player cannot cook yet that are made from plain goods only.
std::vector<std::string> recipeCandidates(const Game& game) {
    std::vector<std::string> list;
    for (const Recipe& r : recipes())
        if (!recipeKnown(game, r) && !usesADish(r)) list.emplace_back(r.product);
    return list;
}

}  // namespace

const WheelSlice* wheelTable(int* n) {
    if (n != nullptr) *n = kSlices;
    return kWheel;
}

int wheelSliceAt(double pos) {
    double f = pos - std::trunc(pos);
    if (f < 0.0) f += 1.0;
    int slice = 0;
    for (int i = 1; i < kSlices; ++i)
        if (f >= kStart[i]) slice = i;
    return slice;
}

double wheelSliceCenter(int index) {
    if (index < 0) return kCentre[0];
    if (index >= kSlices) return kPastLastCentre;
    return kCentre[index];
}

WheelResult wheelWin(const Game& game, WheelPrize prize, double x) {
    WheelResult result;
    result.kind = prize;
    switch (prize) {
        case WheelPrize::Food:
            result.id = foodPrize(x);
            break;
        case WheelPrize::Cloth:
            result.id = clothPrize(game, x);
            break;
        case WheelPrize::Recipe: {
            const std::vector<std::string> dishes = recipeCandidates(game);
            if (dishes.empty()) {
                result.kind = WheelPrize::Food;
                result.id = foodPrize(x);
            } else {
                result.id = pick(dishes, x);
            }
            break;
        }
        case WheelPrize::Coins:
            result.coins = kCoinsPrize;
            break;
        default:  // Nothing, or a kind the wheel does not have
            break;
    }
    return result;
}

}  // namespace core
