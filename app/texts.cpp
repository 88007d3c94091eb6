// Display texts: translated names of clothes, causes, stages and ages.
#include "app/texts.h"

#include "app/app.h"
#include "core/clothes.h"
#include "i18n/i18n.h"

namespace app {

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
    if (cause < 1 || cause > 7) return {};
    return i18n::T(kKeys[cause - 1]);
}

std::string stageText(int stage, int form) {
    switch (stage) {
        case 0: return i18n::T("stage.egg");
        case 1: return i18n::T("stage.baby");
        case 2: return i18n::T("stage.child");
        case 3: return i18n::T("stage.teen");
        case 4: return i18n::T(form == 1 ? "stage.adult_good" : form == 2 ? "stage.adult_scruffy" : "stage.adult");
        case 5: return i18n::T("stage.senior");
        default: return {};
    }
}

std::string ageText(double days) {
    const int d = static_cast<int>(days);
    const int h = static_cast<int>((days - d) * 24);
    return fmt(i18n::T("age.fmt"), d, h);
}

}  // namespace app
