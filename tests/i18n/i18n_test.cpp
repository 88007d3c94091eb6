// Translations: language table, lookup and fallbacks, automatic choice, data rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "i18n/i18n.h"

namespace {

// Builds a LocaleSource from fixed data: preferred hands back the given list, and env looks names
// up in a map. The shared_ptr lets every copy of the env callable share one map, so the c_str
// pointers it returns stay valid as long as any copy of the source lives. A name that is not in
// the map yields nullptr, the same way getenv reports an unset variable.
i18n::LocaleSource source(std::vector<i18n::Locale> preferred, std::map<std::string, std::string> env) {
    i18n::LocaleSource s;
    s.preferred = [preferred] { return preferred; };
    auto vars = std::make_shared<std::map<std::string, std::string>>(std::move(env));
    s.env = [vars](const char* name) -> const char* {
        auto it = vars->find(name);
        return it == vars->end() ? nullptr : it->second.c_str();
    };
    return s;
}

// Collects the %d, %s and %% conversions in order. The i++ skips the second character, so "%%d"
// yields only "%%" and not a false "%d". For example, "Chance %d %%" gives {"%d", "%%"}. Other
// conversions, and a lone '%' at the end, are ignored.
std::vector<std::string> conversions(const std::string& t) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == '%' && (t[i + 1] == 'd' || t[i + 1] == 's' || t[i + 1] == '%')) out.push_back(t.substr(i++, 2));
    return out;
}

// Finds the "en" entry of the built-in texts by its code and throws if there is none, so the tests
// that depend on it fail loudly.
const i18n::LanguageTexts& englishTexts() {
    for (const auto& l : i18n::builtInTexts())
        if (std::strcmp(l.code, "en") == 0) return l;
    throw std::runtime_error("no English");
}

}  // namespace

TEST(Translations, NothingChosenBeforeFirstLookupThenAutomatic) {
    i18n::reset();
    i18n::setLocaleSource(source({{"de", "AT"}}, {}));
    // No language is chosen until the first lookup, so the preferred de_AT is not used yet and
    // "en" is reported.
    EXPECT_EQ(i18n::effectiveLanguage(), "en");
    i18n::T("menu.play");
    // The lookup made the automatic choice, and the region AT was dropped to reach "de".
    EXPECT_EQ(i18n::effectiveLanguage(), "de");
}

TEST(Translations, LanguageTableRowsAndOrder) {
    const auto& langs = i18n::languages();
    ASSERT_EQ(langs.size(), 83u);
    // Equal addresses show that languages() returns the same table on every call.
    EXPECT_EQ(&langs, &i18n::languages());
    EXPECT_EQ(langs.front().code, "af");
    EXPECT_EQ(langs.front().name, "Afrikaans");
    EXPECT_EQ(langs.back().code, "zu");
    EXPECT_EQ(langs.back().name, "isiZulu");
    // zh_TW sits before zh, so the rows are not in plain byte order of their codes.
    EXPECT_EQ(langs[80].code, "zh_TW");
    EXPECT_EQ(langs[80].name, "正體中文");
    EXPECT_EQ(langs[81].code, "zh");
    int pixel = 0, unifont = 0;
    for (const auto& row : i18n::kLanguages) {
        // Adding a bool counts one for each pixel-font row. Every Unifont row must also have size
        // 16.
        pixel += row.pixelFont;
        unifont += std::strcmp(row.family, "Unifont") == 0;
        if (std::strcmp(row.family, "Unifont") == 0) {
            EXPECT_EQ(row.pixelSize, 16) << row.code;
        }
    }
    EXPECT_EQ(pixel, 34);
    EXPECT_EQ(unifont, 65);
}

TEST(Translations, LanguageFontRows) {
    struct Case {
        const char* code;
        bool pixel;
        const char* family;
        int size;
    } cases[] = {
        {"ml", false, "Noto Sans Malayalam", 12}, {"de", true, "Unifont", 16},
        {"xx", true, "Unifont", 16},              {"fr", false, "Unifont", 16},
        {"ur", false, "Noto Sans Arabic", 13},    {"ne", false, "Noto Sans Devanagari", 13},
        {"ta", false, "Noto Sans Tamil", 12},     {"zh_TW", false, "Unifont", 16},
    };
    for (const auto& c : cases) {
        // The flag starts as the opposite of the expected value, so a languageFont that never
        // writes it is caught. The unknown "xx" gets the same values as "de".
        bool pixel = !c.pixel;
        std::string family;
        int size = 0;
        i18n::languageFont(c.code, pixel, family, size);
        EXPECT_EQ(pixel, c.pixel) << c.code;
        EXPECT_EQ(family, c.family) << c.code;
        EXPECT_EQ(size, c.size) << c.code;
    }
}

TEST(Translations, ExplicitCodesAndFallbacks) {
    struct Case {
        const char* code;
        const char* effective;
    } cases[] = {{"xx", "en"}, {"pt_BR", "en"}, {"zh_TW", "zh_TW"}, {"fr", "fr"}, {"de", "de"}, {"DE", "en"}};
    for (const auto& c : cases) {
        i18n::setLanguage(c.code);
        EXPECT_EQ(i18n::effectiveLanguage(), c.effective) << c.code;
    }
}

TEST(Translations, MissingKeyReturnsTheKeyItselfInEveryLanguage) {
    const char* key = "no.such.key";
    for (const auto& l : i18n::languages()) {
        i18n::setLanguage(l.code);
        // EXPECT_EQ on two char pointers compares addresses, so this passes only when T hands back
        // the caller's own key pointer.
        EXPECT_EQ(i18n::T(key), key) << l.code;
    }
}

TEST(Translations, UntranslatedLanguageShowsEnglishAndGermanItsOwn) {
    // The first language of the table that has no texts yet, while one is left.
    for (const i18n::LanguageRow& row : i18n::kLanguages) {
        const auto& texts = i18n::builtInTexts();
        const bool translated = std::any_of(texts.begin(), texts.end(),
                                            [&](const i18n::LanguageTexts& t) { return std::string(t.code) == row.code; });
        if (translated) continue;
        i18n::setLanguage(row.code);
        EXPECT_STREQ(i18n::T("menu.play"), "Play") << row.code;
        break;
    }
    i18n::setLanguage("en");
    EXPECT_STREQ(i18n::T("stage.adult_good"), "Splendid");
    i18n::setLanguage("de");
    EXPECT_STREQ(i18n::T("age.fmt"), "%d T. %d Std.");
}

// A run builds the table of the language it starts in, and another only
// when the player switches to it; switching back and forth keeps each one's
// own texts and the English fallback.
TEST(Translations, OnlyTheStartLanguageIsBuiltAtStartAndSwitchingBuildsTheNext) {
    i18n::setLocaleSource(source({{"de", "DE"}}, {}));
    EXPECT_STREQ(i18n::T("age.fmt"), "%d T. %d Std.");
    // Only the start language's table exists so far.
    EXPECT_EQ(i18n::builtTables(), 1u);
    const struct {
        const char* code;
        const char* key;
        const char* text;
    } cases[] = {
        {"en", "stage.adult_good", "Splendid"},
        {"de", "age.fmt", "%d T. %d Std."},
        {"en", "stage.adult_good", "Splendid"},
    };
    for (const auto& c : cases) {
        i18n::setLanguage(c.code);
        EXPECT_STREQ(i18n::T(c.key), c.text) << c.code;
    }
    // English added one table. Returning to German built nothing new.
    EXPECT_EQ(i18n::builtTables(), 2u);
    i18n::setLanguage("fr");
    EXPECT_STREQ(i18n::T("no.such.key"), "no.such.key");
    // Even a lookup that finds nothing builds the new language's table.
    EXPECT_EQ(i18n::builtTables(), 3u);
}

TEST(Translations, AutomaticChoice) {
    struct Case {
        std::vector<i18n::Locale> preferred;
        std::map<std::string, std::string> env;
        const char* chosen;
    } cases[] = {
        {{{"zh", "HK"}, {"en", "US"}}, {}, "zh_TW"},
        {{{"zh", "TW"}}, {}, "zh_TW"},
        {{{"zh", "CN"}}, {}, "zh"},
        {{{"zh", ""}}, {}, "zh"},
        {{{"nn", "NO"}}, {}, "nb"},
        {{{"no", ""}}, {}, "nb"},
        {{{"fil", "PH"}}, {}, "tl"},
        {{{"xx", ""}, {"de", "AT"}}, {}, "de"},
        {{{"xx", ""}}, {{"LC_MESSAGES", "C"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{}, {{"LC_ALL", "it_IT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "it"},
        {{}, {{"LANG", "C.UTF-8"}}, "en"},
        {{}, {{"LANG", "zh_TW.UTF-8"}}, "zh"},
        {{}, {{"LANG", "pt_BR.UTF-8"}}, "pt"},
        {{}, {}, "en"},
    };
    for (const auto& c : cases) {
        i18n::setLocaleSource(source(c.preferred, c.env));
        // An empty code asks for the automatic choice from the source that was just set.
        i18n::setLanguage("");
        EXPECT_EQ(i18n::effectiveLanguage(), c.chosen) << (c.preferred.empty() ? "env" : c.preferred[0].language);
    }
}

TEST(Translations, EnglishHasEveryKeyOnceSortedWithTheQuotedTexts) {
    const auto& en = englishTexts();
    // Strictly ascending keys mean no key appears twice. A family is the part of the key before
    // its first dot.
    ASSERT_EQ(en.count, 1385u);
    std::set<std::string> families;
    for (size_t i = 0; i < en.count; ++i) {
        if (i > 0) {
            EXPECT_LT(std::strcmp(en.key(i - 1), en.key(i)), 0) << en.key(i);
        }
        std::string k = en.key(i);
        families.insert(k.substr(0, k.find('.')));
    }
    EXPECT_EQ(families.size(), 76u);
    i18n::setLanguage("en");
    struct Row {
        const char* key;
        const char* text;
    } rows[] = {{"auction.chance", "Chance %d %%"}, {"cause.family", "moved out with family"},
                {"msg.already_running", "Tuftlet is already running."}, {"age.fmt", "%d d %d h"},
                {"species.bear", "Bear cub"}, {"common.ok", "OK"}, {"menu.album", "Collection"},
                {"kitchen.hint", "Click a recipe!"}, {"kitchen.missing", "Some ingredients are missing."},
                {"kitchen.done", "Cooked %d x %s!"}, {"kitchen.burnt", "Oh no, it burnt!"},
                {"loom.burnt", "Oops, all tangled!"}, {"wood.burnt", "Oops, cut wrong!"}};
    for (const auto& r : rows) EXPECT_STREQ(i18n::T(r.key), r.text);
}

TEST(Translations, EveryLanguageKeepsTheConversionsOfEnglish) {
    const auto& en = englishTexts();
    for (const auto& lang : i18n::languages()) {
        i18n::setLanguage(lang.code);
        // For every key, each language must use the same conversions in the same order as English,
        // so formatting gets the argument types it expects. An untranslated key shows English and
        // therefore matches.
        for (size_t i = 0; i < en.count; ++i)
            ASSERT_EQ(conversions(i18n::T(en.key(i))), conversions(en.text(i)))
                << lang.code << " " << en.key(i);
    }
}
