// Translations read as a native reader expects: numbers in their roles, nouns
// that fit every number, and no English left where the language has a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "i18n/i18n.h"

namespace {

const i18n::LanguageTexts& textsOf(const char* code) {
    for (const auto& l : i18n::builtInTexts())
        if (std::strcmp(l.code, code) == 0) return l;
    throw std::runtime_error(std::string("no texts for ") + code);
}

std::string textOf(const char* code, const std::string& key) {
    const auto& l = textsOf(code);
    for (size_t i = 0; i < l.count; ++i)
        if (key == l.key(i)) return l.text(i);
    return {};
}

// The word written right after each "%d" (a trailing dot belongs to it, as in
// an abbreviation); symbols such as "/" or "-" are not words.
std::vector<std::string> wordsAfterNumbers(const std::string& t) {
    std::vector<std::string> out;
    for (size_t i = t.find("%d"); i != std::string::npos; i = t.find("%d", i + 2)) {
        size_t a = i + 2;
        while (a < t.size() && t[a] == ' ') ++a;
        if (t.compare(a, 2, "\xC2\xA0") == 0) a += 2;
        size_t b = a;
        while (b < t.size() && !std::strchr(" %!,:;)?.", t[b])) ++b;
        if (b < t.size() && t[b] == '.') ++b;
        std::string w = t.substr(a, b - a);
        const unsigned char first = w.empty() ? 0 : static_cast<unsigned char>(w[0]);
        if (first >= 0x80 || std::isalpha(first)) out.push_back(w);
    }
    return out;
}

}  // namespace

// In these languages a noun after a number changes with the number (one coin,
// two coins, five coins; Arabic and Hebrew have their own forms), and a text has
// one form for every number. So a number may only be followed by a word that
// stays the same: a preposition, a unit abbreviation, "x". Counted nouns go in
// front as a label ("Монеты: +%d"). Hebrew "N" texts hold from two on, where
// the plural is right for every number.
TEST(Wording, NumbersAreFollowedOnlyByWordsThatFitEveryNumber) {
    const std::map<std::string, std::set<std::string>> invariant = {
        {"ru", {"x", "г", "д", "дн.", "до", "из", "мин", "на", "ч", "ч.", "шт."}},
        {"uk", {"x", "г", "год", "год.", "д", "дн.", "до", "з", "на", "хв", "шт."}},
        {"be", {"x", "г", "г.", "д", "да", "дз.", "з", "на", "хв", "шт."}},
        {"pl", {"x", "d", "do", "g", "h", "h.", "min", "z", "za"}},
        {"cs", {"x", "až", "d", "do", "g", "h", "h.", "min", "na", "z"}},
        {"sk", {"x", "až", "d", "do", "g", "h", "h.", "min", "z", "za"}},
        {"sl", {"x", "d", "do", "g", "h", "h.", "min", "od", "za"}},
        {"hr", {"x", "d", "do", "g", "h", "h.", "min", "od", "za"}},
        {"bs", {"x", "d", "do", "g", "h", "h.", "min", "od", "za"}},
        {"sr", {"x", "г", "д", "до", "за", "мин", "од", "ч", "ч."}},
        {"lt", {"x", "d.", "g", "iki", "iš", "lygio", "min.", "porc.", "už", "val."}},
        {"lv", {"x", "d", "g", "līdz", "min", "no", "par", "st", "st."}},
        {"he", {"x", "גר׳", "דק׳", "י׳", "מתוך", "עד", "על", "ש׳", "ש׳.", "עצים", "תרנגולות"}},
        {"ro", {"x", "acum.", "din", "g", "găsite", "h", "h.", "min", "pe", "până", "z"}},
        {"ar", {"×", "،", "أخرى", "إلى", "د", "س", "س.", "على", "غ", "من", "وبِع", "ي"}},
    };
    for (const auto& [code, allowed] : invariant) {
        const auto& l = textsOf(code.c_str());
        for (size_t i = 0; i < l.count; ++i)
            for (const std::string& w : wordsAfterNumbers(l.text(i)))
                EXPECT_TRUE(allowed.count(w)) << code << " " << l.key(i) << ": \"" << l.text(i) << "\"";
    }
}

// album.count is (found, total), mole.sign (days left, total), prof.next
// (points still needed, next level). Languages that say "of N" after N must not
// put that mark on the first number, or the screen says "out of 7, 40 found".
TEST(Wording, TheFirstNumberKeepsItsRole) {
    struct Row {
        const char* code;
        const char* key;
        const char* wrong;  // the first number marked as the whole or the level
    } rows[] = {
        {"am", "album.count", "ከ%d"},           {"am", "mole.sign", "ከ%d ቀናት %d"},
        {"kn", "album.count", "%d ರಲ್ಲಿ %d"},    {"kn", "mole.sign", "%d ರಲ್ಲಿ %d"},
        {"kn", "prof.next", "ಮಟ್ಟ %d ಗೆ ಇನ್ನೂ %d"},          {"ml", "album.count", "%d ൽ %d"},
        {"ml", "mole.sign", "%d ൽ %d"},          {"ml", "prof.next", "ലെവൽ %d ന് %d"},
        {"ne", "album.count", "%d मध्ये %d"},    {"ne", "mole.sign", "%d मध्ये %d"},
        {"ne", "prof.next", "तह %d सम्म अझै %d"}, {"pa", "album.count", "%d ਵਿੱਚੋਂ %d"},
        {"pa", "mole.sign", "%d ਵਿੱਚੋਂ %d"},      {"pa", "prof.next", "ਪੱਧਰ %d ਲਈ %d"},
        {"si", "album.count", "%d න් %d"},       {"si", "mole.sign", "%d න් %d"},
        {"si", "prof.next", "මට්ටම %d ට තව %d"},
    };
    for (const Row& r : rows) {
        const std::string t = textOf(r.code, r.key);
        ASSERT_FALSE(t.empty()) << r.code << " " << r.key;
        EXPECT_EQ(t.find(r.wrong), std::string::npos) << r.code << " " << r.key << ": \"" << t << "\"";
    }
}

// The texts that take a need's name ("Hydration juice", "Juice: Energy") read
// right with each of the seven names. In isiZulu a possessive concord melts
// into the name's first vowel (wa + a > wa, wa + i > we, wa + u > wo), so one
// written before the name must be the one that name takes. In Amharic a name
// that already begins with the genitive prefix takes no second prefix.
TEST(Wording, NeedNamesFitEveryTextThatTakesThem) {
    const char* const needs[] = {"need.satiety", "need.thirst", "need.fun",   "need.love",
                                 "need.energy",  "need.hygiene", "need.health"};
    const char* const texts[] = {"effects.juice", "effects.juice_name", "juice.bought", "juice.name", "juice.note"};
    auto isVowel = [](char c) { return c != 0 && std::strchr("aeiou", c) != nullptr; };
    // A concord such as "we-" standing as a word of its own right before the name.
    auto concordBefore = [&](const std::string& t, size_t at) {
        return at >= 3 && t[at - 1] == '-' && isVowel(t[at - 2]) &&
               std::isalpha(static_cast<unsigned char>(t[at - 3])) && !isVowel(t[at - 3]) && (at == 3 || t[at - 4] == ' ');
    };
    // A letter of the Ethiopic block (U+1200..U+137F, lead bytes E1 88..8D) glued to the name.
    auto letterBefore = [](const std::string& t, size_t at) {
        auto byte = [&](size_t i) { return static_cast<unsigned char>(t[i]); };
        return at >= 3 && byte(at - 3) == 0xE1 && byte(at - 2) >= 0x88 && byte(at - 2) <= 0x8D;
    };
    for (const char* key : texts) {
        const std::string zu = textOf("zu", key), am = textOf("am", key);
        const size_t z = zu.find("%s"), a = am.find("%s");
        ASSERT_TRUE(z != std::string::npos && a != std::string::npos) << key;
        const bool concord = concordBefore(zu, z), prefixed = letterBefore(am, a);
        for (const char* need : needs) {
            const std::string zuName = textOf("zu", need), amName = textOf("am", need);
            if (concord) {
                const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(zuName[0])));
                const char melted = first == 'i' ? 'e' : first == 'u' ? 'o' : first;
                EXPECT_EQ(zu[z - 2], melted) << key << ": \"" << zu << "\" with " << zuName;
            }
            if (prefixed) {
                EXPECT_NE(amName.rfind("\u12E8", 0), 0u) << key << ": \"" << am << "\" with " << amName;
            }
        }
    }
}

// Filipino keeps English only where Filipino speakers use the English word.
TEST(Wording, FilipinoLeavesOnlyLoanwordsInEnglish) {
    const std::set<std::string> loanwords = {
        "cloth.bandana",   "common.ok",       "decor.freezer",   "decor.hamster",   "decor.hedgehog",
        "decor.kettlebell", "decor.lavender", "decor.malamute",  "decor.seesaw",    "decor.treadmill",
        "decor.tv",        "forest.birch",    "forest.maple",    "forest.spruce",   "item.blackberry",
        "item.blueberry",  "item.borscht",    "item.coleslaw",   "item.cranberry",  "item.currant",
        "item.elderberry", "item.gooseberry", "item.juice",      "item.kiwi",       "item.leek",
        "item.minestrone", "item.muffin",     "item.pizza",      "item.plum",       "item.popcorn",
        "item.raspberry",  "item.ratatouille", "item.salsa",     "item.truffle",    "item.zucchini",
        "juice.name",      "species.dragon",  "status.weight_fmt", "talk.mama",     "talk.papa",
    };
    ASSERT_LE(loanwords.size(), 40u);
    const auto& en = textsOf("en");
    for (size_t i = 0; i < en.count; ++i) {
        const std::string key = en.key(i);
        const std::string text = en.text(i);
        // Punctuation alone, such as the list separator, is no English word.
        const bool words =
            std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        if (words && textOf("tl", key) == text) {
            EXPECT_TRUE(loanwords.count(key)) << key << ": " << text;
        }
    }
    EXPECT_NE(textOf("vi", "decor.dreamcatcher"), textOf("en", "decor.dreamcatcher"));
}
