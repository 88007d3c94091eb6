// Text lookup over the built-in tables, and the automatic language choice.
#include "i18n/i18n.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

namespace i18n {

namespace {

using KeyMap = std::map<std::string_view, const char*, std::less<>>;
using Tables = std::map<std::string, KeyMap, std::less<>>;

std::string g_lang = "en";
const KeyMap* g_table = nullptr;

// One map per language of the table; languages without their own texts get
// an empty map and read English through the fallback.
Tables makeTables() {
    Tables m;
    for (const auto& row : kLanguages) m[row.code];
    for (const auto& lang : builtInTexts()) {
        auto it = m.find(lang.code);
        if (it == m.end()) continue;  // a data file for a code outside the table
        KeyMap& km = it->second;
        for (size_t i = 0; i < lang.count; ++i) km[lang.rows[i].key] = lang.rows[i].text;
    }
    return m;
}

const Tables& tables() {
    static const Tables t = makeTables();
    return t;
}

const KeyMap& english() {
    static const KeyMap& en = tables().find("en")->second;
    return en;
}

std::vector<Locale> sdlPreferredLocales() {
    std::vector<Locale> out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return out;
    for (SDL_Locale* l = list; l->language; ++l)
        out.push_back({l->language, l->country ? l->country : ""});
    SDL_free(list);
    return out;
}

LocaleSource defaultSource() { return {sdlPreferredLocales, [](const char* n) -> const char* { return std::getenv(n); }}; }

LocaleSource& localeSource() {
    static LocaleSource s = defaultSource();
    return s;
}

// The desktop's language names that differ from the table's codes.
std::string mapLocale(const Locale& l) {
    if (l.language == "zh") return (l.country == "TW" || l.country == "HK") ? "zh_TW" : "zh";
    if (l.language == "no" || l.language == "nn") return "nb";
    if (l.language == "fil") return "tl";
    return l.language;
}

std::string fromPreferred(const LocaleSource& src) {
    if (!src.preferred) return {};
    for (const auto& l : src.preferred()) {
        std::string code = mapLocale(l);
        if (isLanguage(code)) return code;
    }
    return {};
}

std::string fromEnvironment(const LocaleSource& src) {
    if (!src.env) return {};
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = src.env(name);
        if (!v || std::strlen(v) < 2) continue;
        std::string code(v, 2);
        if (isLanguage(code)) return code;
    }
    return {};
}

}  // namespace

size_t buildLookupTables() {
    size_t n = 0;
    for (const auto& [code, keys] : makeTables()) n += keys.size();
    return n;
}

bool isLanguage(const std::string& code) {
    for (const auto& row : kLanguages)
        if (code == row.code) return true;
    return false;
}

bool rightToLeft(const std::string& code) {
    for (const char* rtl : {"ar", "fa", "he", "ps", "ur"})
        if (code == rtl) return true;
    return false;
}

std::string chooseLanguage(const LocaleSource& source) {
    std::string code = fromPreferred(source);
    if (code.empty()) code = fromEnvironment(source);
    return code.empty() ? "en" : code;
}

void setLocaleSource(LocaleSource source) {
    if (!source.preferred && !source.env) source = defaultSource();
    localeSource() = std::move(source);
}

void setLanguage(const std::string& code) {
    g_lang = code.empty() ? chooseLanguage(localeSource()) : code;
    auto it = tables().find(g_lang);
    if (it == tables().end()) {
        g_lang = "en";
        it = tables().find(g_lang);
    }
    g_table = &it->second;
}

void reset() {
    g_lang = "en";
    g_table = nullptr;
    localeSource() = defaultSource();
}

const std::string& effectiveLanguage() { return g_lang; }

const char* T(const char* key) {
    if (!g_table) setLanguage("");
    std::string_view k(key);
    auto it = g_table->find(k);
    if (it != g_table->end()) return it->second;
    const KeyMap& en = english();
    it = en.find(k);
    return it != en.end() ? it->second : key;
}

const std::vector<Language>& languages() {
    static const std::vector<Language> list = [] {
        std::vector<Language> v;
        for (const auto& row : kLanguages) v.push_back({row.code, row.name});
        return v;
    }();
    return list;
}

void languageFont(const std::string& code, bool& pixelFont, std::string& family, int& pixelSize) {
    for (const auto& row : kLanguages) {
        if (code == row.code) {
            pixelFont = row.pixelFont;
            family = row.family;
            pixelSize = row.pixelSize;
            return;
        }
    }
    pixelFont = true;
    family = "Unifont";
    pixelSize = 16;
}

}  // namespace i18n
