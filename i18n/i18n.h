// Translations: the language table, the built-in texts and their lookup by
// dotted key, with the automatic choice of the user's language.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace i18n {

struct LanguageRow {
    const char* code;
    const char* name;  // the language's own name
    bool pixelFont;    // may be drawn with the built-in pixel font
    const char* family;
    int pixelSize;
};

constexpr size_t kLanguageCount = 83;
extern const LanguageRow kLanguages[kLanguageCount];

// Where a key and its text start in the language's text block. Offsets, not
// pointers: a table of pointers needs one relocation per text when the
// program loads, and every page of it is written then; offsets stay in
// read-only pages that only the language in use ever touches.
struct Entry {
    unsigned keyAt;
    unsigned textAt;
};

// The built-in texts of one language, sorted by key (made at build time
// from i18n/lang/<code>.txt).
struct LanguageTexts {
    const char* code;
    const char* block;  // every key and text, each ended by a NUL
    const Entry* rows;
    size_t count;
    const char* key(size_t i) const { return block + rows[i].keyAt; }
    const char* text(size_t i) const { return block + rows[i].textAt; }
};
// Every language that has a data file, English first.
const std::vector<LanguageTexts>& builtInTexts();

struct Language {
    std::string code;
    std::string name;
};

// Empty code = automatic choice from the desktop's preferences; a code not
// in the table becomes "en".
void setLanguage(const std::string& code);
// As at the start of a run: nothing chosen yet (the first lookup chooses
// automatically), no table built, and the desktop's own locale source (tests).
void reset();
const std::string& effectiveLanguage();
// Text of the key in the current language, English, else the key itself.
const char* T(const char* key);
// All 83 languages in table order; the same list on every call.
const std::vector<Language>& languages();
// How the text path draws a language; unknown codes get the pixel-font defaults.
void languageFont(const std::string& code, bool& pixelFont, std::string& family, int& pixelSize);
bool isLanguage(const std::string& code);
// True for the languages written right to left (ar, fa, he, ps, ur): their
// paragraphs run right to left whatever character a text begins with.
bool rightToLeft(const std::string& code);
// Builds a fresh copy of every language's lookup table and answers the
// number of texts in them (for the benchmark). A run builds a language's
// table only when a lookup first needs it.
size_t buildLookupTables();
// How many languages' tables this run has built so far.
size_t builtTables();

// One preferred locale of the desktop: language and optional country.
struct Locale {
    std::string language;
    std::string country;
};
// Where the automatic choice looks; tests replace them. Defaults: SDL's
// preferred locales and getenv.
struct LocaleSource {
    std::function<std::vector<Locale>()> preferred;
    std::function<const char*(const char*)> env;
};
void setLocaleSource(LocaleSource source);
// The automatic choice itself: a code of the table, "en" when nothing matches.
std::string chooseLanguage(const LocaleSource& source);

}  // namespace i18n
