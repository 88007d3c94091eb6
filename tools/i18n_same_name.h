// The same-name rule of the translation checker: within one language, two
// things that English names differently must not share a name, or the player
// cannot tell them apart ("%s is in another room: %s" with two rooms of one
// name, a fruit tree that reads as its fruit). Kept apart from the checker's
// main so the tests can run it on a small table.
#pragma once
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace i18n_check {

// The key families whose texts name things: catalogue items, decor pieces,
// cloths, rooms, species, traits and stages; and the pantry, which shares
// its room of storage words with the rooms.
inline bool namesThing(const std::string& key) {
    static const char* const kFamilies[] = {"item.", "decor.", "cloth.", "room.", "species.", "trait.", "stage."};
    for (const char* f : kFamilies)
        if (key.compare(0, std::strlen(f), f) == 0) return true;
    return key == "pantry.title";
}

// Pairs that may share a name; lang "*" is every language.
struct SharedName {
    const char* lang;
    const char* first;
    const char* second;
    const char* reason;
};

// The accepted pairs. Every pair that once shared a name got names of its
// own, so none is needed now; a pair added here says why the two may share
// one (for instance one thing that English names twice by accident).
inline const std::vector<SharedName>& sharedNames() {
    static const std::vector<SharedName> kShared = {};
    return kShared;
}

inline bool accepted(const std::string& lang, const std::string& a, const std::string& b,
                     const std::vector<SharedName>& shared) {
    for (const auto& s : shared) {
        if (std::strcmp(s.lang, "*") != 0 && lang != s.lang) continue;
        if ((a == s.first && b == s.second) || (a == s.second && b == s.first)) return true;
    }
    return false;
}

// Latin case, spaces and hyphens do not tell two names apart ("Аспа шам"
// and "Аспашам" read as one name).
inline std::string nameForm(const std::string& t) {
    std::string out;
    for (char c : t) {
        if (c == ' ' || c == '-') continue;
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

struct SameName {
    std::string first, second, text;  // the two keys (first < second) and their shared text
};

// Every pair of thing keys whose texts in `lang` are the same while their
// English texts differ, less the accepted pairs.
inline std::vector<SameName> sameNames(const std::string& lang, const std::map<std::string, std::string>& english,
                                       const std::map<std::string, std::string>& texts,
                                       const std::vector<SharedName>& shared = sharedNames()) {
    std::map<std::string, std::vector<std::string>> byName;  // name form -> keys
    for (const auto& [key, text] : texts)
        if (namesThing(key) && english.count(key)) byName[nameForm(text)].push_back(key);
    std::vector<SameName> out;
    for (const auto& [name, keys] : byName)
        for (size_t i = 0; i < keys.size(); ++i)
            for (size_t j = i + 1; j < keys.size(); ++j) {
                const std::string &a = keys[i], &b = keys[j];
                if (nameForm(english.at(a)) == nameForm(english.at(b))) continue;
                if (accepted(lang, a, b, shared)) continue;
                out.push_back({a, b, texts.at(a)});
            }
    return out;
}

}  // namespace i18n_check
