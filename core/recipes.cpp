// The three recipe catalogues, their lookups and the crafted sale floor.
#include "core/recipes.h"
#include "core/idindex.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "core/clothes.h"
#include "core/items.h"
#include "core/skill.h"

namespace core {

namespace {

// Each row lists the product id, the skill level that unlocks it, the ingredients as (item, units)
// pairs and how many units one cooking yields; recipes() returns the rows in this order. Some
// ingredients are dishes of this same table (bread, cheese, goat_cheese, feast, orchard_pie and
// others), so their worth is itself a crafted floor.
std::vector<Recipe> buildRecipes() {
    return {
        {"carrot_soup", 1, {{"carrot", 2}, {"water", 1}}, 1},
        {"salad", 1, {{"lettuce", 2}, {"tomato", 1}}, 1},
        {"mash", 2, {{"potato", 2}, {"milk", 1}}, 1},
        {"bread", 3, {{"wheat", 2}, {"water", 1}}, 2},
        {"stew", 4, {{"potato", 1}, {"carrot", 1}, {"tomato", 1}}, 1},
        {"fish_dish", 5, {{"fish", 1}, {"potato", 2}}, 1},
        {"berry_milk", 6, {{"strawberry", 2}, {"milk", 1}}, 1},
        {"pumpkin_soup", 7, {{"pumpkin", 1}, {"milk", 1}}, 2},
        {"carrot_cake", 8, {{"carrot", 2}, {"wheat", 2}, {"milk", 1}}, 2},
        {"berry_cake", 9, {{"strawberry", 3}, {"wheat", 2}, {"milk", 1}}, 2},
        {"feast", 10, {{"pumpkin", 1}, {"potato", 2}, {"carrot", 2}, {"fish", 1}}, 1},
        {"omelet", 2, {{"hen_egg", 2}, {"tomato", 1}}, 1},
        {"pancakes", 3, {{"wheat", 1}, {"hen_egg", 1}, {"milk", 1}}, 2},
        {"truffle_pasta", 8, {{"wheat", 2}, {"truffle", 1}}, 2},
        {"cucumber_salad", 1, {{"cucumber", 2}, {"tomato", 1}}, 1},
        {"popcorn", 2, {{"corn", 2}}, 2},
        {"muffin", 5, {{"blueberry", 2}, {"wheat", 1}, {"hen_egg", 1}}, 2},
        {"boiled_egg", 1, {{"hen_egg", 1}, {"water", 1}}, 1},
        {"currant_juice", 1, {{"currant", 3}, {"water", 1}}, 2},
        {"berry_shake", 2, {{"raspberry", 2}, {"milk", 1}}, 1},
        {"jam_bread", 3, {{"blackberry", 2}, {"bread", 1}}, 1},
        {"pudding", 3, {{"milk", 2}, {"hen_egg", 1}}, 2},
        {"cheese", 4, {{"milk", 3}}, 2},
        {"grain_bread", 4, {{"wheat", 2}, {"sunflower_seeds", 1}, {"water", 1}}, 2},
        {"goat_yogurt", 2, {{"goat_milk", 2}}, 2},
        {"goat_cheese", 3, {{"goat_milk", 3}}, 2},
        {"goat_cheese_salad", 5, {{"lettuce", 2}, {"goat_cheese", 1}, {"tomato", 1}}, 1},
        {"cheese_toast", 6, {{"bread", 1}, {"goat_cheese", 1}}, 1},
        {"goat_cheese_tart", 15, {{"wheat", 2}, {"goat_cheese", 1}, {"hen_egg", 1}, {"spinach", 1}}, 2},
        {"fruit_salad", 4, {{"raspberry", 1}, {"blackberry", 1}, {"currant", 1}, {"blueberry", 1}}, 2},
        {"raspberry_tart", 5, {{"raspberry", 3}, {"wheat", 1}, {"hen_egg", 1}}, 2},
        {"egg_quiche", 6, {{"hen_egg", 2}, {"wheat", 1}, {"tomato", 1}}, 2},
        {"blackberry_pie", 6, {{"blackberry", 3}, {"wheat", 2}, {"hen_egg", 1}, {"milk", 1}}, 3},
        {"berry_ice", 7, {{"currant", 2}, {"blueberry", 2}, {"milk", 2}}, 3},
        {"truffle_omelet", 9, {{"hen_egg", 2}, {"truffle", 1}}, 1},
        {"apple_juice", 1, {{"apple", 3}}, 2},
        {"orange_juice", 1, {{"orange", 3}}, 2},
        {"lemonade", 1, {{"lemon", 2}, {"water", 2}}, 2},
        {"applesauce", 1, {{"apple", 2}}, 1},
        {"grape_juice", 2, {{"grape", 3}}, 2},
        {"kiwi_juice", 2, {{"kiwi", 3}}, 2},
        {"banana_shake", 2, {{"banana", 1}, {"milk", 1}}, 1},
        {"pear_compote", 2, {{"pear", 2}, {"water", 1}}, 1},
        {"apricot_jam", 3, {{"apricot", 3}}, 2},
        {"elder_syrup", 3, {{"elderberry", 3}, {"water", 1}}, 2},
        {"cranberry_sauce", 4, {{"cranberry", 3}, {"water", 1}}, 2},
        {"banana_bread", 5, {{"banana", 2}, {"wheat", 2}, {"hen_egg", 1}}, 2},
        {"plum_cake", 5, {{"plum", 3}, {"wheat", 2}, {"milk", 1}}, 2},
        {"apple_pie", 6, {{"apple", 3}, {"wheat", 2}, {"hen_egg", 1}}, 2},
        {"peach_ice", 6, {{"peach", 2}, {"milk", 2}}, 2},
        {"cherry_pie", 2, {{"cherry", 3}, {"wheat", 2}, {"hen_egg", 1}}, 2},
        {"cherry_cake", 7, {{"cherry", 4}, {"wheat", 2}, {"milk", 1}, {"hen_egg", 1}}, 2},
        {"lemon_tart", 7, {{"lemon", 2}, {"wheat", 1}, {"hen_egg", 2}}, 2},
        {"gooseberry_cake", 8, {{"gooseberry", 3}, {"wheat", 2}, {"hen_egg", 1}}, 2},
        {"fruit_punch", 8, {{"orange", 1}, {"lemon", 1}, {"grape", 2}, {"water", 1}}, 2},
        {"tropical_bowl", 9, {{"banana", 1}, {"orange", 1}, {"peach", 1}}, 1},
        {"fruit_tart", 15, {{"peach", 1}, {"apricot", 1}, {"cherry", 2}, {"wheat", 2}}, 2},
        {"plum_dumplings", 20, {{"plum", 2}, {"potato", 2}, {"wheat", 1}}, 2},
        {"stuffed_pumpkin", 30, {{"pumpkin", 1}, {"apple", 2}, {"cheese", 1}}, 1},
        {"layer_cake", 40, {{"cherry", 3}, {"wheat", 2}, {"milk", 2}, {"hen_egg", 2}}, 2},
        {"orchard_pie", 50, {{"apple", 2}, {"pear", 2}, {"plum", 2}, {"wheat", 2}}, 2},
        {"golden_compote", 65, {{"peach", 2}, {"apricot", 2}, {"orange", 2}, {"lemon", 1}}, 2},
        {"harvest_feast", 80, {{"pumpkin", 1}, {"truffle", 1}, {"apple", 2}, {"wheat", 2}}, 2},
        {"royal_banquet", 99, {{"feast", 1}, {"orchard_pie", 1}, {"truffle_omelet", 1}, {"fruit_punch", 1}}, 1},
        {"berry_jelly", 4, {{"gooseberry", 1}, {"cranberry", 1}, {"elderberry", 1}, {"grape", 1}}, 2},
        {"tomato_soup", 1, {{"tomato", 3}, {"water", 1}}, 1},
        {"radish_salad", 1, {{"radish", 3}, {"lettuce", 1}}, 1},
        {"watermelon_juice", 1, {{"watermelon", 1}}, 2},
        {"onion_soup", 2, {{"onion", 2}, {"water", 1}, {"bread", 1}}, 1},
        {"garlic_soup", 2, {{"garlic", 3}, {"water", 1}}, 1},
        {"pickles", 2, {{"cucumber", 3}, {"water", 1}, {"garlic", 1}}, 2},
        {"coleslaw", 2, {{"cabbage", 1}, {"carrot", 1}}, 2},
        {"vegetable_soup", 2, {{"carrot", 1}, {"leek", 1}, {"onion", 1}, {"potato", 1}}, 2},
        {"salsa", 2, {{"tomato", 2}, {"chili", 1}, {"onion", 1}}, 2},
        {"garlic_bread", 3, {{"bread", 1}, {"garlic", 1}}, 2},
        {"tomato_pasta", 3, {{"wheat", 2}, {"hen_egg", 1}, {"tomato", 2}}, 2},
        {"sauerkraut", 3, {{"cabbage", 1}, {"water", 1}}, 2},
        {"pea_soup", 3, {{"peas", 3}, {"potato", 1}, {"water", 1}}, 2},
        {"spinach_omelet", 3, {{"spinach", 2}, {"hen_egg", 2}}, 1},
        {"green_smoothie", 3, {{"spinach", 1}, {"cucumber", 1}, {"apple", 1}, {"water", 1}}, 1},
        {"pumpkin_bread", 4, {{"pumpkin", 1}, {"wheat", 2}, {"water", 1}}, 2},
        {"leek_soup", 4, {{"leek", 2}, {"potato", 2}, {"milk", 1}}, 2},
        {"cheese_melt", 7, {{"cheese", 2}, {"milk", 1}}, 2},
        {"cheese_leek_pot", 10, {{"minced_meat", 2}, {"leek", 2}, {"cheese_melt", 1}, {"onion", 1}}, 2},
        {"bean_stew", 4, {{"beans", 3}, {"tomato", 1}, {"onion", 1}}, 2},
        {"zucchini_fritters", 4, {{"zucchini", 2}, {"hen_egg", 1}, {"wheat", 1}}, 2},
        {"stuffed_pepper", 5, {{"bell_pepper", 2}, {"cheese", 1}, {"tomato", 1}}, 1},
        {"cauliflower_cheese", 5, {{"cauliflower", 1}, {"cheese", 1}, {"milk", 1}}, 2},
        {"borscht", 5, {{"beetroot", 2}, {"cabbage", 1}, {"potato", 1}}, 2},
        {"ratatouille", 6, {{"zucchini", 1}, {"eggplant", 1}, {"bell_pepper", 1}, {"tomato", 1}}, 2},
        {"pumpkin_pie", 6, {{"pumpkin", 1}, {"wheat", 2}, {"hen_egg", 1}, {"milk", 1}}, 2},
        {"broccoli_gratin", 6, {{"broccoli", 2}, {"cheese", 1}, {"milk", 1}}, 2},
        {"eggplant_bake", 6, {{"eggplant", 2}, {"cheese", 1}, {"tomato", 1}}, 2},
        {"pizza", 7, {{"wheat", 2}, {"tomato", 2}, {"cheese", 1}, {"basil", 1}}, 2},
        {"chili_stew", 7, {{"beans", 2}, {"chili", 1}, {"tomato", 1}, {"onion", 1}}, 2},
        {"pesto_pasta", 8, {{"wheat", 2}, {"basil", 2}, {"garlic", 1}, {"cheese", 1}}, 2},
        {"minestrone", 15, {{"beans", 1}, {"peas", 1}, {"leek", 1}, {"tomato", 1}}, 2},
        {"vegetable_lasagna", 25, {{"wheat", 2}, {"zucchini", 1}, {"tomato", 2}, {"cheese", 1}}, 2},
        {"garden_feast", 60, {{"ratatouille", 1}, {"pizza", 1}, {"borscht", 1}, {"pesto_pasta", 1}}, 1},
        {"veggie_curry", 35, {{"cauliflower", 1}, {"chili", 1}, {"onion", 1}, {"peas", 1}}, 2},
        {"fish_pie", 45, {{"fish", 1}, {"potato", 2}, {"leek", 1}, {"cheese", 1}}, 2},
        {"berry_pavlova", 55, {{"hen_egg", 2}, {"raspberry", 2}, {"blueberry", 2}, {"milk", 1}}, 2},
        {"truffle_gratin", 70, {{"truffle", 1}, {"potato", 3}, {"cheese", 1}, {"garlic", 1}}, 2},
        {"rainbow_salad", 75, {{"watermelon", 1}, {"grape", 2}, {"banana", 1}, {"strawberry", 2}}, 2},
        {"garden_pie", 85, {{"wheat", 2}, {"broccoli", 1}, {"goat_cheese", 1}, {"hen_egg", 1}}, 2},
        {"festival_cake", 90, {{"cocoa", 1}, {"wheat", 3}, {"hen_egg", 2}, {"strawberry", 2}}, 2},
        {"chef_menu", 95, {{"truffle_gratin", 1}, {"veggie_curry", 1}, {"berry_pavlova", 1}, {"fish_pie", 1}}, 1},
    };
}

// The loom's rows before the wool-colour variants are added; each makes one piece.
std::vector<Recipe> tailorBase() {
    // buildTailor copies these rows in this order and slots the wool-colour variants of a row
    // straight after it.
    return {
        {"scarf", 1, {{"angora_wool", 2}}, 1},
        {"hat_wool", 2, {{"angora_wool", 2}}, 1},
        {"slippers", 3, {{"angora_wool", 3}}, 1},
        {"nightcap", 4, {{"angora_wool", 2}, {"blueberry", 1}}, 1},
        {"sweater", 5, {{"angora_wool", 4}}, 1},
        {"pants", 6, {{"angora_wool", 4}}, 1},
        {"pajama", 7, {{"angora_wool", 4}, {"blueberry", 1}}, 1},
        {"boots_winter", 8, {{"angora_wool", 5}}, 1},
        {"dress", 9, {{"angora_wool", 4}, {"rose", 2}}, 1},
        {"jacket", 10, {{"angora_wool", 6}}, 1},
        {"bandana", 12, {{"angora_wool", 2}, {"rose", 1}}, 1},
        {"shorts", 14, {{"angora_wool", 3}}, 1},
        {"scarf_rainbow", 15, {{"angora_wool", 3}, {"rose", 1}, {"blueberry", 1}, {"sunflower_seeds", 1}}, 1},
        {"bowtie", 16, {{"angora_wool", 1}, {"blueberry", 1}}, 1},
        {"skirt", 18, {{"angora_wool", 3}, {"rose", 1}}, 1},
        {"tshirt", 20, {{"angora_wool", 3}}, 1},
        {"hat_sun", 22, {{"angora_wool", 2}, {"sunflower_seeds", 1}}, 1},
        {"sweater_star", 25, {{"angora_wool", 5}, {"sunflower_seeds", 2}}, 1},
        {"bow", 28, {{"angora_wool", 1}, {"rose", 1}}, 1},
        {"shoes", 30, {{"angora_wool", 3}}, 1},
        {"hat_party", 35, {{"angora_wool", 2}, {"rose", 1}, {"blueberry", 1}}, 1},
        {"wreath", 40, {{"rose", 2}, {"sunflower_seeds", 1}, {"angora_wool", 1}}, 1},
        {"hat_rain", 45, {{"angora_wool", 3}, {"blueberry", 1}}, 1},
        {"boots_rain", 50, {{"angora_wool", 4}, {"blueberry", 1}}, 1},
        {"raincoat", 60, {{"angora_wool", 6}, {"blueberry", 2}}, 1},
        {"shoes_glitter", 70, {{"angora_wool", 3}, {"sunflower_seeds", 2}, {"rose", 1}}, 1},
        {"cape_star", 85, {{"angora_wool", 8}, {"sunflower_seeds", 2}, {"blueberry", 2}}, 1},
        {"crown", 99, {{"angora_wool", 6}, {"sunflower_seeds", 3}, {"rose", 2}}, 1},
    };
}

// Only a piece of plain wool alone can be woven in another wool colour.
bool plainWoolOnly(const Recipe& r) {
    // Exactly one ingredient and it must equal woolItem(0): scarf, with its single wool
    // ingredient, qualifies if that wool is woolItem(0), while nightcap fails because it also
    // needs a blueberry.
    return r.ingredients.size() == 1 && std::string_view(r.ingredients[0].first) == woolItem(0);
}

// The variant ids must outlive every row that points at them; a deque never
// moves its elements when it grows.
const char* keptName(std::string name) {
    // The deque lives for the whole program and holds one string per call, repeats included;
    // push_back on a deque leaves existing elements where they are, so every pointer returned
    // earlier stays valid.
    static std::deque<std::string> names;
    names.push_back(std::move(name));
    return names.back().c_str();
}

// Builds the tailoring list: each base row, then for plain-wool rows four variants, one for each
// of woolItem(1) to woolItem(4).
std::vector<Recipe> buildTailor() {
    std::vector<Recipe> all;
    for (const Recipe& base : tailorBase()) {
        all.push_back(base);
        if (!plainWoolOnly(base)) continue;
        // For a base row such as {scarf, 1, {{woolItem(0), 2}}, 1} this adds scarf@1 to scarf@4,
        // each needing 2 of woolItem(d), with the same level and yield as the base.
        for (int d = 1; d <= 4; ++d) {
            // The id is composed at run time, so it is parked in keptName because Recipe stores
            // only a char pointer.
            const char* id = keptName(std::string(base.product) + "@" + std::to_string(d));
            all.push_back({id, base.level, {{woolItem(d), base.ingredients[0].second}}, base.count});
        }
    }
    return all;
}

// The same row layout as the cooking table; every carpentry row yields one piece.
std::vector<Recipe> buildCarpentry() {
    return {
        {"fence", 1, {{"log_spruce", 2}}, 1},
        {"blocks", 2, {{"log_birch", 2}}, 1},
        {"stool", 3, {{"log_birch", 2}}, 1},
        {"picture", 3, {{"log_maple", 2}}, 1},
        {"paperlamp", 4, {{"log_birch", 3}}, 1},
        {"shelf", 5, {{"log_spruce", 2}, {"log_birch", 1}}, 1},
        {"rings", 6, {{"log_maple", 2}, {"log_birch", 1}}, 1},
        {"garden_bed", 7, {{"log_spruce", 3}}, 1},
        {"side_table", 8, {{"log_maple", 2}, {"log_birch", 1}}, 1},
        {"toybox", 9, {{"log_oak", 2}, {"log_birch", 2}}, 1},
        {"chair", 10, {{"log_oak", 2}, {"log_birch", 1}}, 1},
        {"table", 11, {{"log_oak", 3}, {"log_maple", 2}}, 1},
        {"counter", 13, {{"log_oak", 3}, {"log_spruce", 2}}, 1},
        {"raised_bed", 15, {{"log_spruce", 3}, {"log_oak", 2}}, 1},
        {"coffee_table", 16, {{"log_oak", 3}, {"log_birch", 2}}, 1},
        {"easel", 17, {{"log_maple", 4}, {"log_birch", 3}}, 1},
        {"rockinghorse", 20, {{"log_maple", 3}, {"log_oak", 3}, {"angora_wool", 1}}, 1},
        {"sofa", 22, {{"log_spruce", 3}, {"log_birch", 2}, {"angora_wool", 3}}, 1},
        {"scarecrow", 25, {{"log_spruce", 2}, {"angora_wool", 2}}, 1},
        {"chair_padded", 27, {{"log_maple", 2}, {"log_oak", 1}, {"angora_wool", 2}}, 1},
        {"basket", 30, {{"log_birch", 4}}, 1},
        {"dining_table", 33, {{"log_oak", 4}, {"log_maple", 3}}, 1},
        {"sandbox", 35, {{"log_spruce", 6}, {"log_oak", 3}}, 1},
        {"bookshelf", 40, {{"log_oak", 5}, {"log_maple", 5}}, 1},
        {"seesaw", 45, {{"log_oak", 6}, {"log_birch", 4}}, 1},
        {"rocking_chair", 48, {{"log_maple", 4}, {"log_birch", 3}, {"angora_wool", 1}}, 1},
        {"armchair", 50, {{"log_oak", 4}, {"log_maple", 3}, {"angora_wool", 3}}, 1},
        {"wardrobe", 55, {{"log_oak", 8}, {"log_maple", 7}}, 1},
        {"sofa_cozy", 58, {{"log_oak", 6}, {"log_maple", 4}, {"angora_wool", 4}}, 1},
        {"swing", 60, {{"log_oak", 6}, {"log_spruce", 6}, {"angora_wool", 3}}, 1},
        {"slide", 65, {{"log_spruce", 10}, {"log_oak", 9}}, 1},
        {"bed", 70, {{"log_oak", 10}, {"log_maple", 8}, {"angora_wool", 4}}, 1},
        {"sofa_big", 75, {{"log_oak", 8}, {"log_spruce", 6}, {"angora_wool", 6}}, 1},
        {"well", 80, {{"log_spruce", 8}, {"log_oak", 8}}, 1},
        {"vitrine", 85, {{"log_maple", 6}, {"log_birch", 6}, {"log_oak", 4}}, 1},
        {"loom", 90, {{"log_maple", 14}, {"log_birch", 12}, {"log_oak", 10}}, 1},
        {"bed_double", 99, {{"log_oak", 14}, {"log_maple", 12}, {"log_birch", 10}, {"angora_wool", 6}}, 1},
    };
}

// Key extractor handed to IdIndex so that every catalogue is indexed by its product id.
const char* productOf(const Recipe& r) { return r.product; }

// Kept inside this file; the index over carpentryRecipes() is built on the first call and reused
// by every later lookup.
const Recipe* findCarpentry(std::string_view id) {
    static const IdIndex<Recipe> index(carpentryRecipes(), productOf);
    return index.find(id);
}

// Searches cooking, then tailoring, then carpentry, and the first catalogue that knows the id
// wins, so a product listed in two catalogues is priced by the earlier one.
const Recipe* anyRecipeFor(std::string_view id) {
    if (const Recipe* r = findRecipe(id)) return r;
    if (const Recipe* r = findTailorRecipe(id)) return r;
    return findCarpentry(id);
}

// Sums sell value times units over all ingredients in 64-bit so that large values or unit counts
// cannot overflow an int; for jam_bread this is 2 × blackberry + 1 × bread.
int64_t ingredientsWorth(const Recipe& r) {
    int64_t s = 0;
    for (const auto& [item, units] : r.ingredients) s += int64_t{itemSellValue(item)} * units;
    return s;
}

// One unit sells for its share of the ingredients plus a markup, and always
// for more than that share.
int floorFor(const Recipe& r) {
    // A recipe yielding nothing has no unit to price, so the floor is 0; a recipe with no
    // ingredients costs nothing to make and sells for 1.
    const int64_t n = r.count;
    if (n <= 0) return 0;
    if (r.ingredients.empty()) return 1;
    const int64_t s = ingredientsWorth(r);
    // Markup is the yield n when a fifth of the worth falls below n, else a fifth of the worth
    // below 80, else a flat 15. Worth 50 and yield 2 give markup 10 and a floor of 60 / 2 = 30;
    // worth 3 and yield 2 give markup 2 and a floor of 5 / 2 = 2; worth 100 and yield 1 give 115.
    const int64_t markup = s / 5 < n ? n : s < 80 ? s / 5 : 15;
    int64_t result = (s + markup) / n;
    // With the flat 15 and a yield above 15, (s + 15) / n can fall to or below the ingredients'
    // share; this lifts the floor to one coin above the truncated share, so n units always sell
    // for more than s.
    if (result * n <= s) result = s / n + 1;
    // Clamped before narrowing because the floor is computed in 64-bit but returned as int.
    return static_cast<int>(std::min<int64_t>(result, INT32_MAX));
}

}  // namespace

// Built once on first use; every caller gets a reference to the same vector for the rest of the
// program, so pointers into it stay valid.
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> kRecipes = buildRecipes();
    return kRecipes;
}

// The index is built from recipes() on the first call; a null result means no cooking recipe has
// that product, which anyRecipeFor relies on to move on to the next catalogue.
const Recipe* findRecipe(std::string_view id) {
    static const IdIndex<Recipe> index(recipes(), productOf);
    return index.find(id);
}

// Known either by cooking skill reaching the row's level or by game.recipe holding the product, so
// a recipe learned that way stays usable below its level.
bool recipeKnown(const Game& game, const Recipe& recipe) {
    return skillLevel(game.cookXp) >= recipe.level || game.recipe.count(recipe.product) > 0;
}

// Holds the base rows and their wool variants; the variant ids point into keptName's storage,
// which lives as long as this vector.
const std::vector<Recipe>& tailorRecipes() {
    static const std::vector<Recipe> kAll = buildTailor();
    return kAll;
}

// Finds base pieces and variants such as scarf@2 alike, since both are rows of tailorRecipes().
const Recipe* findTailorRecipe(std::string_view id) {
    static const IdIndex<Recipe> index(tailorRecipes(), productOf);
    return index.find(id);
}

// Built once; findCarpentry's index reads from this same vector.
const std::vector<Recipe>& carpentryRecipes() {
    static const std::vector<Recipe> kWood = buildCarpentry();
    return kWood;
}

// Tailoring rows, variants included, unlock by tailoring skill alone, with no learned-recipe list
// as for cooking.
bool tailorKnown(const Game& game, const Recipe& recipe) { return skillLevel(game.tailorXp) >= recipe.level; }

// Unlocks by carpentry skill alone.
bool carpentryKnown(const Game& game, const Recipe& recipe) {
    return skillLevel(game.carpentryXp) >= recipe.level;
}

// Each ingredient needs at least its units in the inventory; a recipe with no ingredients always
// passes.
bool hasIngredients(const Game& game, const Recipe& recipe) {
    for (const auto& [item, units] : recipe.ingredients)
        if (countOf(game.inv, item) < units) return false;
    return true;
}

// Each id gets its floor computed at most once and kept for the program's lifetime; ids found in
// no catalogue are kept as 0.
int craftFloor(std::string_view id) {
    // std::less<> lets find take the string_view directly, so a lookup that hits builds no
    // std::string.
    static std::map<std::string, int, std::less<>> cache;
    if (const auto it = cache.find(id); it != cache.end()) return it->second;
    // A dish used as an ingredient asks for its own floor through the item's
    // sale value; the placeholder ends any loop there instead of recursing.
    cache.emplace(std::string(id), 0);
    // The catalogue search runs only after the placeholder is stored, so a nested request for this
    // id made while pricing its ingredients finds 0 instead of recursing.
    const Recipe* r = anyRecipeFor(id);
    const int floor = r ? floorFor(*r) : 0;
    // Replaces the placeholder with the real floor; any ingredient priced during the loop keeps
    // the 0 it saw.
    cache.insert_or_assign(std::string(id), floor);
    return floor;
}

}  // namespace core
