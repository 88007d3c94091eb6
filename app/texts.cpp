// Display texts: translated names of clothes, causes, stages and ages.
#include "app/texts.h"

#include "app/app.h"
#include "i18n/i18n.h"

namespace app {

namespace {

// The clothing id without its colour suffix.
std::string clothBaseOf(const std::string& id) { return id.substr(0, id.find('@')); }

// The colour number after "@": 0 without one, -1 when it is not a number.
int clothColourOf(const std::string& id) {
    const size_t at = id.find('@');
    if (at == std::string::npos) return 0;
    const std::string n = id.substr(at + 1);
    if (n.empty() || n.size() > 6) return -1;
    for (char c : n)
        if (c < '0' || c > '9') return -1;
    return std::stoi(n);
}

}  // namespace

std::string clothName(const std::string& id) {
    const std::string key = "cloth." + clothBaseOf(id);
    std::string name = i18n::T(key.c_str());
    const int c = clothColourOf(id);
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
