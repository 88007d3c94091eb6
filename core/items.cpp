// The item catalogue, its lookups, inventories and sale values.
#include "core/items.h"
#include "core/idindex.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

namespace core {

// The lowest sale value of a crafted thing (0 when the id has no recipe);
// the crafting rules define it.
int craftFloor(std::string_view id);

namespace {

// Rows follow the ItemDef field order: id, kind (an ItemKind value), shop price (0 = not sold),
// satiety, fun, weight, hydration. For example, "milk" is kind 5 (KindDrink), costs 4, and gives
// satiety 8 and hydration 30. Row order matters in two places: itemTable hands the rows out in
// this order, and findItem's index keeps the first row when an id is repeated.
constexpr ItemDef kItems[] = {
    {"apple", 0, 5, 20, 0, 0.5, 0},
    {"bread", 0, 8, 32, 0, 1, 0},
    {"fish", 0, 12, 45, 5, 1, 0},
    {"water", 5, 2, 0, 0, 0, 35},
    {"milk", 5, 4, 8, 0, 0.3, 30},
    {"juice", 5, 5, 2, 6, 0.3, 30},
    {"cocoa", 5, 6, 4, 12, 1, 25},
    {"cake", 1, 10, 10, 25, 3, 0},
    {"candy", 1, 4, 3, 15, 1.5, 0},
    {"medicine", 2, 20, 0, 0, 0, 0},
    {"soap", 3, 10, 0, 0, 0, 0},
    {"sitter", 4, 25, 0, 0, 0, 0},
    {"seed_carrot", 6, 5, 0, 0, 0, 0},
    {"seed_lettuce", 6, 3, 0, 0, 0, 0},
    {"seed_tomato", 6, 6, 0, 0, 0, 0},
    {"seed_strawberry", 6, 7, 0, 0, 0, 0},
    {"seed_potato", 6, 5, 0, 0, 0, 0},
    {"seed_wheat", 6, 3, 0, 0, 0, 0},
    {"seed_grass", 6, 2, 0, 0, 0, 0},
    {"seed_oats", 6, 2, 0, 0, 0, 0},
    {"seed_pumpkin", 6, 9, 0, 0, 0, 0},
    {"carrot", 0, 0, 22, 4, 0.3, 0},
    {"lettuce", 0, 0, 14, 2, 0.1, 0},
    {"tomato", 0, 0, 12, 3, 0.2, 0},
    {"strawberry", 1, 0, 5, 8, 0.3, 0},
    {"potato", 7, 0, 0, 0, 0, 0},
    {"wheat", 7, 0, 0, 0, 0, 0},
    {"pumpkin", 7, 0, 0, 0, 0, 0},
    {"carrot_soup", 0, 0, 55, 8, 0.8, 0},
    {"salad", 0, 0, 40, 8, 0.2, 0},
    {"mash", 0, 0, 60, 6, 1.2, 0},
    {"stew", 0, 0, 70, 12, 1, 0},
    {"fish_dish", 0, 0, 85, 14, 1.2, 0},
    {"berry_milk", 5, 0, 10, 18, 0.5, 40},
    {"pumpkin_soup", 0, 0, 65, 12, 0.8, 0},
    {"carrot_cake", 1, 0, 20, 35, 2, 0},
    {"berry_cake", 1, 0, 20, 45, 2, 0},
    {"feast", 0, 0, 100, 40, 2, 0},
    {"grain", 8, 2, 0, 0, 0, 0},
    {"hay", 8, 3, 0, 0, 0, 0},
    {"fish_food", 8, 2, 0, 0, 0, 0},
    {"pet_food", 8, 0, 0, 0, 0, 0},
    {"watering_can", 9, 25, 0, 0, 0, 0},
    {"hen_egg", 7, 0, 0, 0, 0, 0},
    {"truffle", 7, 0, 0, 0, 0, 0},
    {"pancakes", 1, 0, 30, 22, 1.2, 0},
    {"omelet", 0, 0, 50, 8, 0.8, 0},
    {"truffle_pasta", 0, 0, 70, 30, 1, 0},
    {"seed_cucumber", 6, 4, 0, 0, 0, 0},
    {"seed_corn", 6, 4, 0, 0, 0, 0},
    {"seed_blueberry", 6, 6, 0, 0, 0, 0},
    {"seed_sunflower", 6, 4, 0, 0, 0, 0},
    {"seed_rose", 6, 5, 0, 0, 0, 0},
    {"cucumber", 0, 0, 12, 2, 0.1, 0},
    {"corn", 7, 0, 0, 0, 0, 0},
    {"blueberry", 1, 0, 4, 8, 0.2, 0},
    {"sunflower_seeds", 1, 0, 6, 4, 0.4, 0},
    {"rose", 7, 0, 0, 0, 0, 0},
    {"cucumber_salad", 0, 0, 38, 10, 0.2, 0},
    {"popcorn", 1, 0, 12, 26, 1, 0},
    {"muffin", 1, 0, 22, 34, 1.6, 0},
    {"raspberry", 1, 0, 5, 8, 0.2, 0},
    {"blackberry", 1, 0, 5, 8, 0.2, 0},
    {"currant", 1, 0, 3, 7, 0.1, 0},
    {"boiled_egg", 0, 0, 30, 3, 0.4, 0},
    {"currant_juice", 5, 0, 2, 10, 0.2, 35},
    {"berry_shake", 5, 0, 12, 20, 0.6, 30},
    {"jam_bread", 1, 0, 34, 18, 1, 0},
    {"pudding", 1, 0, 18, 26, 1.2, 0},
    {"cheese", 0, 0, 30, 8, 0.8, 0},
    {"grain_bread", 0, 0, 38, 4, 1, 0},
    {"fruit_salad", 1, 0, 18, 22, 0.2, 0},
    {"raspberry_tart", 1, 0, 18, 36, 1.6, 0},
    {"egg_quiche", 0, 0, 60, 10, 1, 0},
    {"blackberry_pie", 1, 0, 20, 40, 2, 0},
    {"berry_ice", 1, 0, 8, 34, 1.2, 0},
    {"truffle_omelet", 0, 0, 65, 32, 0.9, 0},
    {"pear", 0, 0, 20, 2, 0.5, 0},
    {"cherry", 1, 0, 6, 8, 0.1, 0},
    {"plum", 0, 0, 14, 4, 0.3, 0},
    {"peach", 0, 0, 18, 6, 0.4, 0},
    {"apricot", 0, 0, 14, 5, 0.3, 0},
    {"orange", 0, 0, 16, 6, 0.3, 5},
    {"lemon", 7, 0, 0, 0, 0, 0},
    {"angora_wool", 10, 0, 0, 0, 0, 0},
    {"angora_wool_white", 10, 0, 0, 0, 0, 0},
    {"angora_wool_brown", 10, 0, 0, 0, 0, 0},
    {"angora_wool_black", 10, 0, 0, 0, 0, 0},
    {"angora_wool_honey", 10, 0, 0, 0, 0, 0},
    {"sapling_oak", 6, 8, 0, 0, 0, 0},
    {"sapling_birch", 6, 5, 0, 0, 0, 0},
    {"sapling_spruce", 6, 6, 0, 0, 0, 0},
    {"sapling_maple", 6, 7, 0, 0, 0, 0},
    {"log_oak", 10, 0, 0, 0, 0, 0},
    {"log_birch", 10, 0, 0, 0, 0, 0},
    {"log_spruce", 10, 0, 0, 0, 0, 0},
    {"log_maple", 10, 0, 0, 0, 0, 0},
    {"goat_milk", 5, 0, 6, 0, 0.3, 28},
    {"goat_cheese", 0, 0, 28, 8, 0.7, 0},
    {"goat_yogurt", 1, 0, 14, 16, 0.4, 0},
    {"goat_cheese_salad", 0, 0, 45, 12, 0.3, 0},
    {"cheese_toast", 0, 0, 40, 12, 0.9, 0},
    {"goat_cheese_tart", 0, 0, 70, 24, 1.2, 0},
    {"banana", 0, 0, 26, 3, 0.6, 0},
    {"gooseberry", 1, 0, 4, 7, 0.1, 0},
    {"cranberry", 1, 0, 3, 7, 0.1, 0},
    {"elderberry", 1, 0, 3, 6, 0.1, 0},
    {"grape", 1, 0, 6, 9, 0.2, 0},
    {"apple_juice", 5, 0, 2, 10, 0.2, 35},
    {"orange_juice", 5, 0, 3, 12, 0.2, 38},
    {"lemonade", 5, 0, 1, 12, 0.2, 40},
    {"applesauce", 1, 0, 16, 14, 0.4, 0},
    {"grape_juice", 5, 0, 4, 14, 0.3, 35},
    {"kiwi", 1, 0, 6, 9, 0.2, 0},
    {"kiwi_juice", 5, 0, 3, 12, 0.2, 38},
    {"banana_shake", 5, 0, 16, 18, 0.6, 25},
    {"pear_compote", 1, 0, 18, 16, 0.4, 0},
    {"apricot_jam", 1, 0, 10, 18, 0.6, 0},
    {"elder_syrup", 5, 0, 2, 14, 0.2, 30},
    {"cranberry_sauce", 1, 0, 8, 14, 0.2, 0},
    {"banana_bread", 0, 0, 40, 12, 1.2, 0},
    {"plum_cake", 1, 0, 20, 30, 1.6, 0},
    {"apple_pie", 1, 0, 24, 34, 1.8, 0},
    {"peach_ice", 1, 0, 8, 32, 1, 0},
    {"cherry_cake", 1, 0, 22, 38, 2, 0},
    {"cherry_pie", 1, 0, 18, 30, 1.5, 0},
    {"lemon_tart", 1, 0, 18, 34, 1.4, 0},
    {"gooseberry_cake", 1, 0, 20, 34, 1.6, 0},
    {"fruit_punch", 5, 0, 6, 24, 0.4, 40},
    {"tropical_bowl", 1, 0, 28, 30, 0.8, 0},
    {"fruit_tart", 1, 0, 26, 42, 1.8, 0},
    {"plum_dumplings", 0, 0, 50, 20, 1.4, 0},
    {"stuffed_pumpkin", 0, 0, 70, 24, 1.6, 0},
    {"layer_cake", 1, 0, 30, 55, 2.6, 0},
    {"orchard_pie", 1, 0, 40, 50, 2.2, 0},
    {"golden_compote", 1, 0, 30, 60, 1, 0},
    {"harvest_feast", 0, 0, 90, 50, 2.2, 0},
    {"royal_banquet", 0, 0, 100, 100, 2.5, 0},
    {"berry_jelly", 1, 0, 6, 26, 0.4, 0},
    {"seed_onion", 6, 3, 0, 0, 0, 0},
    {"seed_garlic", 6, 4, 0, 0, 0, 0},
    {"seed_bell_pepper", 6, 5, 0, 0, 0, 0},
    {"seed_chili", 6, 4, 0, 0, 0, 0},
    {"seed_zucchini", 6, 4, 0, 0, 0, 0},
    {"seed_eggplant", 6, 5, 0, 0, 0, 0},
    {"seed_peas", 6, 3, 0, 0, 0, 0},
    {"seed_beans", 6, 3, 0, 0, 0, 0},
    {"seed_radish", 6, 2, 0, 0, 0, 0},
    {"seed_spinach", 6, 3, 0, 0, 0, 0},
    {"seed_cabbage", 6, 5, 0, 0, 0, 0},
    {"seed_broccoli", 6, 5, 0, 0, 0, 0},
    {"seed_cauliflower", 6, 5, 0, 0, 0, 0},
    {"seed_beetroot", 6, 4, 0, 0, 0, 0},
    {"seed_leek", 6, 3, 0, 0, 0, 0},
    {"seed_watermelon", 6, 8, 0, 0, 0, 0},
    {"seed_basil", 6, 3, 0, 0, 0, 0},
    {"onion", 7, 0, 0, 0, 0, 0},
    {"garlic", 7, 0, 0, 0, 0, 0},
    {"bell_pepper", 0, 0, 14, 3, 0.1, 0},
    {"chili", 7, 0, 0, 0, 0, 0},
    {"zucchini", 0, 0, 16, 2, 0.1, 0},
    {"eggplant", 0, 0, 14, 1, 0.1, 0},
    {"peas", 0, 0, 8, 4, 0.1, 0},
    {"beans", 0, 0, 10, 2, 0.2, 0},
    {"radish", 0, 0, 8, 3, 0.1, 0},
    {"spinach", 0, 0, 12, 1, 0.1, 0},
    {"cabbage", 0, 0, 30, 1, 0.2, 0},
    {"broccoli", 0, 0, 18, 2, 0.1, 0},
    {"cauliflower", 0, 0, 20, 1, 0.1, 0},
    {"beetroot", 0, 0, 14, 2, 0.2, 0},
    {"leek", 7, 0, 0, 0, 0, 0},
    {"watermelon", 0, 0, 24, 10, 0.3, 15},
    {"basil", 7, 0, 0, 0, 0, 0},
    {"tomato_soup", 0, 0, 50, 8, 0.6, 0},
    {"onion_soup", 0, 0, 55, 8, 0.8, 0},
    {"garlic_soup", 0, 0, 50, 6, 0.6, 0},
    {"garlic_bread", 1, 0, 28, 16, 1, 0},
    {"ratatouille", 0, 0, 60, 14, 0.6, 0},
    {"stuffed_pepper", 0, 0, 65, 12, 0.9, 0},
    {"pickles", 1, 0, 8, 12, 0.2, 0},
    {"pumpkin_pie", 1, 0, 26, 40, 1.8, 0},
    {"pumpkin_bread", 0, 0, 40, 10, 1, 0},
    {"tomato_pasta", 0, 0, 60, 12, 1, 0},
    {"pizza", 0, 0, 70, 30, 1.6, 0},
    {"pesto_pasta", 0, 0, 65, 22, 1.2, 0},
    {"coleslaw", 0, 0, 30, 8, 0.3, 0},
    {"sauerkraut", 0, 0, 26, 4, 0.2, 0},
    {"broccoli_gratin", 0, 0, 60, 12, 1.2, 0},
    {"cauliflower_cheese", 0, 0, 55, 10, 1.1, 0},
    {"borscht", 0, 0, 60, 10, 0.6, 0},
    {"leek_soup", 0, 0, 55, 8, 0.8, 0},
    {"cheese_melt", 0, 0, 35, 14, 1.2, 0},
    {"cheese_leek_pot", 0, 0, 75, 14, 1.4, 0},
    {"minced_meat", 7, 8, 0, 0, 0, 0},
    {"pea_soup", 0, 0, 55, 6, 0.8, 0},
    {"bean_stew", 0, 0, 60, 8, 0.8, 0},
    {"spinach_omelet", 0, 0, 55, 8, 0.7, 0},
    {"radish_salad", 0, 0, 34, 10, 0.2, 0},
    {"chili_stew", 0, 0, 75, 18, 1, 0},
    {"watermelon_juice", 5, 0, 2, 12, 0.2, 40},
    {"vegetable_soup", 0, 0, 55, 8, 0.6, 0},
    {"salsa", 1, 0, 10, 14, 0.2, 0},
    {"zucchini_fritters", 1, 0, 30, 16, 1, 0},
    {"eggplant_bake", 0, 0, 60, 12, 1, 0},
    {"green_smoothie", 5, 0, 10, 14, 0.3, 35},
    {"minestrone", 0, 0, 65, 12, 0.7, 0},
    {"vegetable_lasagna", 0, 0, 80, 30, 1.6, 0},
    {"garden_feast", 0, 0, 100, 70, 2.2, 0},
    {"veggie_curry", 0, 0, 55, 25, 1.2, 0},
    {"fish_pie", 0, 0, 60, 30, 1.6, 0},
    {"berry_pavlova", 1, 0, 20, 50, 1.4, 0},
    {"truffle_gratin", 0, 0, 70, 40, 2, 0},
    {"rainbow_salad", 1, 0, 30, 45, 0.6, 0},
    {"garden_pie", 0, 0, 65, 35, 1.8, 0},
    {"festival_cake", 1, 0, 35, 70, 2.6, 0},
    {"chef_menu", 0, 0, 100, 90, 2.4, 0},
};

// Pins the row count. Adding or removing a row fails the build until this number is changed along
// with it.
static_assert(std::size(kItems) == 216);

// substr(0, n) never throws, and it stops at the end of a shorter string. An id shorter than the
// prefix therefore just compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

int unpricedValue(const ItemDef& it) {
    if (it.id == std::string_view("truffle")) return 10;
    if (it.id == std::string_view("hen_egg")) return 2;
    if (it.id == std::string_view("hay") || it.id == std::string_view("grain")) return 1;
    // The prefixes cover every angora_wool colour and every log_ id in the table, so those ids
    // never reach the stat formula.
    if (startsWith(it.id, "angora_wool") || startsWith(it.id, "log_")) return 3;
    // The cast truncates toward zero. The outer max gives stat-less items such as "lemon" (all
    // stats 0) a value of 1 instead of 0.
    const int v = std::max(1, static_cast<int>(0.1 * it.satiety + 0.1 * it.fun + 0.05 * it.hydration));
    // craftFloor returns 0 for ids without a recipe, so for those the stat value stands unchanged.
    return std::max(v, craftFloor(it.id));
}

}  // namespace

// count may be null. The returned pointer is to a namespace-scope constant array, so it stays
// valid for the whole run.
const ItemDef* itemTable(int* count) {
    if (count) *count = static_cast<int>(std::size(kItems));
    return kItems;
}

// The index is a function-local static, built from kItems on the first call and reused afterwards.
// Ids not in the table return nullptr.
const ItemDef* findItem(std::string_view id) {
    static const IdIndex<ItemDef> index(kItems, [](const ItemDef& it) { return it.id; });
    return index.find(id);
}

// A missing id counts as 0. Unlike operator[], this lookup does not insert an entry into the map.
int countOf(const Inventory& inv, const std::string& id) {
    const auto it = inv.find(id);
    return it == inv.end() ? 0 : it->second;
}

// Removes one unit. An absent id or a count of 0 or less fails and changes nothing. Taking the
// last unit leaves the entry in the map at 0.
bool takeItem(Inventory& inv, const std::string& id) {
    const auto it = inv.find(id);
    if (it == inv.end() || it->second <= 0) return false;
    --it->second;
    return true;
}

// operator[] creates a zero entry for a new id, even when n is zero or negative. n is clamped to
// half the long long range, so adding an int count to it cannot overflow. Example: a count of
// 999999990 plus n = 20 gives 1000000010, which is capped to kItemCap. Sums below zero are kept
// down to INT_MIN.
void addItem(Inventory& inv, const std::string& id, long long n) {
    int& count = inv[id];
    const long long sum = static_cast<long long>(count) + std::clamp<long long>(n, LLONG_MIN / 2, LLONG_MAX / 2);
    count = static_cast<int>(std::clamp<long long>(sum, INT_MIN, kItemCap));
}

// Unknown ids are worth 0. A priced item sells for half its price rounded down, but price 1 sells
// for 1 instead of 0. Examples: "medicine" at 20 sells for 10; "water" at 2 sells for 1. Items
// with price 0 go through unpricedValue.
int itemSellValue(std::string_view id) {
    const ItemDef* it = findItem(id);
    if (!it) return 0;
    if (it->price > 0) return it->price == 1 ? 1 : it->price / 2;
    return unpricedValue(*it);
}

}  // namespace core
