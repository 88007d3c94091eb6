// Display texts built from translation keys: clothing names, death causes,
// life stages and ages, lists of names, always in the current language.
#pragma once
#include <string>
#include <vector>

namespace core {
struct LivestockDef;
struct Recipe;
}  // namespace core

namespace app {

// A clothing id, with an optional wool colour "@1".."@4" shown in brackets.
std::string clothName(const std::string& id);
// Death cause 1..7; empty for any other value.
std::string causeText(int cause);
// Stage 0..5 (form matters for adults: 1 splendid, 2 scruffy); empty otherwise.
std::string stageText(int stage, int form);
// Age in days as whole days and hours.
std::string ageText(double days);

// Names joined by the language's list separator (", " in English, "、" in
// Japanese, "، " in Arabic).
std::string listText(const std::vector<std::string>& names);
// What a farm animal eats: its feeds' names as a list.
std::string feedList(const core::LivestockDef& row);
// A recipe's ingredients with their units: "2x Flour, 1x Egg".
std::string ingredientList(const core::Recipe& recipe);
// The names of the recipes a game taught, as a list.
std::string recipeList(const std::vector<std::string>& ids);

}  // namespace app
