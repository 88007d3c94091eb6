// Display texts: translated names of clothes, causes, stages and ages, and
// lists of names.
#include "app/texts.h"

#include "app/app.h"
#include "app/ui.h"
#include "core/clothes.h"
#include "core/livestock.h"
#include "core/recipes.h"
#include "i18n/i18n.h"

namespace app {

// The key is "cloth." plus the id's base, so coloured variants share one name, and a colour of 1
// to 4 adds its translated wool name in brackets; colour 2, for example, reads the key "wool.c2".
// Any other colour value, 0 included, leaves the plain name.
std::string clothName(const std::string& id) {
    const std::string key = "cloth." + core::clothBase(id);
    std::string name = i18n::T(key.c_str());
    const int c = core::clothColor(id);
    if (c >= 1 && c <= 4) {
        const std::string wool = "wool.c" + std::to_string(c);
        name += " (" + std::string(i18n::T(wool.c_str())) + ")";
    }
    return name;
}

std::string causeText(int cause) {
    static const char* const kKeys[] = {"cause.hunger", "cause.sickness", "cause.dirt", "cause.ranaway",
                                        "cause.oldage", "cause.thirst",   "cause.family"};
    // Checked before indexing, so only 1 to 7 reach the seven keys; cause 4 reads kKeys[3],
    // "cause.ranaway".
    if (cause < 1 || cause > 7) return {};
    return i18n::T(kKeys[cause - 1]);
}

std::string stageText(int stage, int form) {
    switch (stage) {
        case 0: return i18n::T("stage.egg");
        case 1: return i18n::T("stage.baby");
        case 2: return i18n::T("stage.child");
        case 3: return i18n::T("stage.teen");
        // Form 1 and 2 pick their own adult keys; any other form falls back to the plain adult
        // text.
        case 4: return i18n::T(form == 1 ? "stage.adult_good" : form == 2 ? "stage.adult_scruffy" : "stage.adult");
        case 5: return i18n::T("stage.senior");
        default: return {};
    }
}

std::string ageText(double days) {
    // Both parts are truncated, not rounded: 2.75 days gives d = 2 and h = 18, and 0.999 days
    // gives 0 days and 23 hours.
    const int d = static_cast<int>(days);
    const int h = static_cast<int>((days - d) * 24);
    return fmt(i18n::T("age.fmt"), d, h);
}

std::string listText(const std::vector<std::string>& names) {
    const std::string sep = i18n::T("common.list_sep");
    std::string out;
    for (const std::string& name : names) {
        // The separator goes only between names, so an empty list gives an empty text and a single
        // name gets none.
        if (!out.empty()) out += sep;
        out += name;
    }
    return out;
}

namespace {
std::string itemName(const std::string& id) { return i18n::T(("item." + id).c_str()); }
}  // namespace

std::string feedList(const core::LivestockDef& row) {
    std::vector<std::string> names;
    // Null and empty feed entries are skipped, so the list never holds a blank name or a stray
    // separator.
    for (const char* feed : row.feeds)
        if (feed && *feed) names.push_back(itemName(feed));
    return listText(names);
}

std::string ingredientList(const core::Recipe& recipe) {
    std::vector<std::string> parts;
    for (const auto& [item, units] : recipe.ingredients)
        parts.push_back(std::to_string(units) + "x " + ui::oneLineName(itemName(item)));
    return listText(parts);
}

std::string recipeList(const std::vector<std::string>& ids) {
    std::vector<std::string> names;
    for (const std::string& id : ids) names.push_back(ui::oneLineName(itemName(id)));
    return listText(names);
}

}  // namespace app
