// Translation validator, run by the tests: checks every built-in language
// against English (keys, empty texts, control characters, printf conversions,
// the product word, two things of one name) and lists the languages whose
// texts are not complete yet.
// Exit status 1 when any language breaks a rule; incompleteness is only listed.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "i18n/i18n.h"
#include "tools/i18n_same_name.h"

namespace {

// Exact expected numbers of English keys and of families (the part before the first dot);
// checkEnglish reports an error when either differs, so adding or removing English keys means
// changing these.
constexpr size_t kKeyCount = 1385;
constexpr size_t kFamilyCount = 76;
// Keys whose text must contain the product word; in every language, every other key's text must
// not contain it.
const std::set<std::string> kProductKeys = {"crash.title",         "games.egg",          "games.hint",
                                            "msg.already_running", "msg.folder_missing", "msg.folder_unreadable",
                                            "msg.lock_failed",     "name.title"};
// Plural keys that keyShapeOk accepts without checking their characters.
const std::set<std::string> kPluralKeys = {"farm.foxN", "farm.martenN", "forest.beaverN"};

// Raised by each error call; main turns a nonzero count into exit status 1.
int g_errors = 0;

void error(const std::string& lang, const std::string& key, const std::string& what) {
    std::printf("ERROR %s %s: %s\n", lang.c_str(), key.c_str(), what.c_str());
    ++g_errors;
}

// The conversions of a template in order ("%d", "%s", "%%"); a "%" before a
// letter other than d or s is a broken conversion.
std::vector<std::string> conversions(const std::string& t, bool& broken) {
    std::vector<std::string> out;
    broken = false;
    // Example: "%d of %s at 100%%" gives {"%d", "%s", "%%"}; "%5d" sets broken; "% " or a trailing
    // "%" is neither listed nor broken.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') continue;
        char n = i + 1 < t.size() ? t[i + 1] : '\0';
        if (n == 'd' || n == 's' || n == '%') {
            out.push_back(std::string("%") + n);
            ++i;
        } else if ((n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z') || (n >= '0' && n <= '9') || n == '-' ||
                   n == '.') {
            broken = true;
        }
    }
    return out;
}

bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char b = s[i];
        // The lead byte gives the sequence length (0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx
        // 4); a stray continuation byte or a byte from 0xF8 up gives 0, which fails.
        size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

bool hasControl(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

bool keyShapeOk(const std::string& k) {
    size_t dot = k.find('.');
    // Needs a dot that is neither first nor last; other keys then allow only lowercase letters,
    // digits and underscore, and a single dot: "farm.fox_2" passes, "Farm.fox" and "a.b.c" fail.
    if (dot == std::string::npos || dot == 0 || dot + 1 == k.size()) return false;
    if (kPluralKeys.count(k)) return true;
    for (size_t i = 0; i < k.size(); ++i) {
        char c = k[i];
        if (i == dot) continue;
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return k.find('.', dot + 1) == std::string::npos;
}

void checkText(const std::string& lang, const std::string& key, const std::string& text,
               const std::vector<std::string>* englishConv) {
    if (text.empty()) error(lang, key, "empty text");
    if (hasControl(text)) error(lang, key, "control character");
    if (!validUtf8(text)) error(lang, key, "malformed UTF-8");
    bool broken = false;
    auto conv = conversions(text, broken);
    if (broken) error(lang, key, "conversion other than %d, %s, %%");
    // The order must match as well, so "%s %d" against English "%d %s" is an error.
    if (englishConv && conv != *englishConv) error(lang, key, "conversions differ from English");
    bool product = text.find("Tuftlet") != std::string::npos;
    if (product != (kProductKeys.count(key) > 0))
        error(lang, key, product ? "holds \"Tuftlet\"" : "lacks \"Tuftlet\"");
}

struct English {
    std::map<std::string, std::vector<std::string>> conv;  // key -> conversions
    std::map<std::string, std::string> text;
};

English checkEnglish(const i18n::LanguageTexts& en) {
    English out;
    std::set<std::string> families;
    int d = 0, s = 0, pc = 0;
    for (size_t i = 0; i < en.count; ++i) {
        std::string key = en.key(i), text = en.text(i);
        if (!keyShapeOk(key)) error("en", key, "malformed key");
        // A repeated English key is reported and skipped, so the first text stays the reference
        // for all languages.
        if (out.conv.count(key)) {
            error("en", key, "key listed twice");
            continue;
        }
        checkText("en", key, text, nullptr);
        bool broken = false;
        out.conv[key] = conversions(text, broken);
        out.text[key] = text;
        // Tallies each conversion kind for the summary line printed below.
        for (const auto& c : out.conv[key]) (c == "%d" ? d : c == "%s" ? s : pc)++;
        families.insert(key.substr(0, key.find('.')));
    }
    if (out.conv.size() != kKeyCount)
        error("en", "-", "has " + std::to_string(out.conv.size()) + " keys, expected " + std::to_string(kKeyCount));
    if (families.size() != kFamilyCount)
        error("en", "-", "has " + std::to_string(families.size()) + " families, expected " +
                             std::to_string(kFamilyCount));
    for (const auto& k : kProductKeys)
        if (!out.conv.count(k)) error("en", k, "missing");
    std::printf("en: %zu keys in %zu families; %d %%d, %d %%s, %d %%%%\n", out.conv.size(), families.size(), d, s,
                pc);
    return out;
}

// Checks one language; answers the number of English keys it lacks.
size_t checkLanguage(const i18n::LanguageTexts& lang, const English& en) {
    std::set<std::string> seen;
    std::map<std::string, std::string> texts;
    for (size_t i = 0; i < lang.count; ++i) {
        std::string key = lang.key(i), text = lang.text(i);
        // A key unknown to English is skipped, so it counts neither as seen nor in the same-name
        // check.
        auto it = en.conv.find(key);
        if (it == en.conv.end()) {
            error(lang.code, key, "key unknown to English");
            continue;
        }
        // A repeated key is still checked, and its later text replaces the earlier one in texts.
        if (!seen.insert(key).second) error(lang.code, key, "key listed twice");
        checkText(lang.code, key, text, &it->second);
        texts[key] = text;
    }
    for (const auto& same : i18n_check::sameNames(lang.code, en.text, texts))
        error(lang.code, same.first, "same name as " + same.second + " (\"" + same.text + "\")");
    // English keys minus distinct known keys seen: 1385 English keys and 1380 seen give 5 lacking.
    return en.conv.size() - seen.size();
}

}  // namespace

int main() {
    const auto& all = i18n::builtInTexts();
    const i18n::LanguageTexts* en = nullptr;
    // Every built-in table's code must be a language of the table; English is picked out by its
    // code, and without it nothing can be compared, so main stops with status 1.
    for (const auto& l : all) {
        if (!i18n::isLanguage(l.code)) error(l.code, "-", "not a language of the table");
        if (std::strcmp(l.code, "en") == 0) en = &l;
    }
    if (!en) {
        std::printf("ERROR en: no English texts\n");
        return 1;
    }
    English english = checkEnglish(*en);
    std::map<std::string, size_t> missing;
    for (const auto& l : all)
        if (std::strcmp(l.code, "en") != 0) missing[l.code] = checkLanguage(l, english);

    std::string incomplete;
    int absent = 0;
    // Walks the language table rather than the built-in texts. A language with no built-in texts
    // is listed as not translated, and one lacking keys as incomplete. Neither adds to g_errors.
    for (const auto& row : i18n::kLanguages) {
        std::string code = row.code;
        if (code == "en") continue;
        auto it = missing.find(code);
        if (it == missing.end()) {
            ++absent;
            incomplete += " " + code;
        } else if (it->second > 0) {
            std::printf("incomplete: %s lacks %zu of %zu keys (English is shown instead)\n", code.c_str(),
                        it->second, english.conv.size());
        } else {
            std::printf("complete: %s\n", code.c_str());
        }
    }
    if (absent > 0) std::printf("not translated yet (%d, English is shown):%s\n", absent, incomplete.c_str());
    std::printf("%d error(s)\n", g_errors);
    return g_errors == 0 ? 0 : 1;
}
