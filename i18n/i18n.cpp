// Text lookup over the built-in tables, and the automatic language choice.
#include "i18n/i18n.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace i18n {

namespace {

using KeyMap = std::map<std::string_view, const char*, std::less<>>;

// The language in use. After setLanguage it is always a code of the table, because unknown codes
// fall back to "en".
std::string g_lang = "en";
// Null until the first setLanguage. T calls setLanguage("") while it is null, so the first lookup
// makes the automatic choice.
const KeyMap* g_table = nullptr;

// A linear search over the table; kLanguageCount is the "not found" answer, which callers compare
// against.
size_t indexOf(std::string_view code) {
    for (size_t i = 0; i < kLanguageCount; ++i)
        if (code == kLanguages[i].code) return i;
    return kLanguageCount;
}

// One language's texts by key; a language without its own texts gets an
// empty map and reads English through the fallback.
KeyMap makeTable(const char* code) {
    KeyMap km;
    // If several entries carry the same code, or a key repeats, the later text overwrites the
    // earlier one in the map.
    for (const auto& lang : builtInTexts())
        if (std::strcmp(lang.code, code) == 0)
            for (size_t i = 0; i < lang.count; ++i) km[lang.key(i)] = lang.text(i);
    return km;
}

// The tables are built one language at a time, when a lookup first needs
// it: building all of them at start cost more than the rest of the start.
struct Built {
    std::mutex m;
    std::unique_ptr<KeyMap> maps[kLanguageCount];
    // The number of tables built since the start or the last reset, as reported by builtTables.
    size_t count = 0;
    // Cached apart from the mutex so that T's English fallback skips the lock once the English
    // table exists.
    std::atomic<const KeyMap*> english{nullptr};
};

Built& built() {
    static Built b;
    return b;
}

const KeyMap& table(size_t index) {
    Built& b = built();
    std::lock_guard<std::mutex> lock(b.m);
    // Each language is built at most once. The unique_ptr keeps the map at a fixed address, so
    // references handed out stay put until reset.
    if (!b.maps[index]) {
        b.maps[index] = std::make_unique<KeyMap>(makeTable(kLanguages[index].code));
        ++b.count;
    }
    return *b.maps[index];
}

const KeyMap& english() {
    Built& b = built();
    if (const KeyMap* en = b.english.load(std::memory_order_acquire)) return *en;
    // Two threads may both get here at first use; table() is locked and gives both the same map,
    // so both store the same pointer.
    const KeyMap& en = table(indexOf("en"));
    b.english.store(&en, std::memory_order_release);
    return en;
}

std::vector<Locale> sdlPreferredLocales() {
    std::vector<Locale> out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return out;
    // SDL ends the list with an entry whose language is null; the whole list is freed with
    // SDL_free.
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
    // For example, zh with country HK becomes "zh_TW", while zh with country CN stays "zh".
    if (l.language == "zh") return (l.country == "TW" || l.country == "HK") ? "zh_TW" : "zh";
    if (l.language == "no" || l.language == "nn") return "nb";
    if (l.language == "fil") return "tl";
    return l.language;
}

std::string fromPreferred(const LocaleSource& src) {
    if (!src.preferred) return {};
    for (const auto& l : src.preferred()) {
        std::string code = mapLocale(l);
        // The desktop's order decides: the first preferred locale whose mapped code is in the
        // table wins.
        if (isLanguage(code)) return code;
    }
    return {};
}

std::string fromEnvironment(const LocaleSource& src) {
    if (!src.env) return {};
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = src.env(name);
        if (!v || std::strlen(v) < 2) continue;
        // Only the first two characters count, so "de_DE.UTF-8" gives "de" and "zh_TW.UTF-8" gives
        // "zh"; a longer code can never come from the environment.
        std::string code(v, 2);
        if (isLanguage(code)) return code;
    }
    return {};
}

}  // namespace

size_t buildLookupTables() {
    size_t n = 0;
    // Builds throwaway maps for the count only; the lazily built tables and their counter are left
    // untouched.
    for (const auto& row : kLanguages) n += makeTable(row.code).size();
    return n;
}

size_t builtTables() {
    Built& b = built();
    std::lock_guard<std::mutex> lock(b.m);
    return b.count;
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
    // A source with neither function set would find nothing, so it is replaced by the SDL and
    // getenv defaults.
    if (!source.preferred && !source.env) source = defaultSource();
    localeSource() = std::move(source);
}

void setLanguage(const std::string& code) {
    // An empty code means the automatic choice: preferred locales first, then the environment,
    // then "en".
    g_lang = code.empty() ? chooseLanguage(localeSource()) : code;
    size_t index = indexOf(g_lang);
    if (index == kLanguageCount) {
        g_lang = "en";
        index = indexOf(g_lang);
    }
    g_table = &table(index);
}

void reset() {
    g_lang = "en";
    g_table = nullptr;
    localeSource() = defaultSource();
    Built& b = built();
    std::lock_guard<std::mutex> lock(b.m);
    // This frees every built table. g_table was cleared above, so the next T call chooses and
    // builds again.
    for (auto& m : b.maps) m.reset();
    b.count = 0;
    b.english.store(nullptr, std::memory_order_release);
}

const std::string& effectiveLanguage() { return g_lang; }

const char* T(const char* key) {
    if (!g_table) setLanguage("");
    std::string_view k(key);
    auto it = g_table->find(k);
    if (it != g_table->end()) return it->second;
    const KeyMap& en = english();
    it = en.find(k);
    // When neither the current language nor English has the key, the key itself comes back; for
    // example, a missing "menu.quit" shows as "menu.quit".
    return it != en.end() ? it->second : key;
}

const std::vector<Language>& languages() {
    // Built once, on the first call; later calls return the same vector.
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
    // Codes not in the table get the pixel font, family Unifont, at size 16.
    pixelFont = true;
    family = "Unifont";
    pixelSize = 16;
}

}  // namespace i18n
