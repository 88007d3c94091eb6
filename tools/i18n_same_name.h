// The same-name rule of the translation checker: within one language, two
// things that English names differently must not share a name, or the player
// cannot tell them apart ("%s is in another room: %s" with two rooms of one
// name, a fruit tree that reads as its fruit). Kept apart from the checker's
// main so the tests can run it on a small table.
#pragma once
#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace i18n_check {

// The key families whose texts name things: catalogue items, decor pieces,
// cloths, rooms, species, traits and stages; the pantry, which shares its
// room of storage words with the rooms; and the forest's trees, which stand
// beside their logs and saplings in the shop and the bag and beside the
// Christmas tree among the decor.
inline bool namesThing(const std::string& key) {
    static const char* const kFamilies[] = {"item.", "decor.", "cloth.", "room.", "species.", "trait.", "stage."};
    for (const char* f : kFamilies)
        if (key.compare(0, std::strlen(f), f) == 0) return true;
    static const char* const kKeys[] = {"pantry.title", "forest.birch", "forest.maple", "forest.oak", "forest.spruce"};
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

// The other lists a player reads at once, each apart: the needs of the
// status screen, the mini games of the games list and the skills of the
// professions screen.
inline bool inList(const std::string& key, const char* const* keys, size_t n) {
    return std::find(keys, keys + n, key) != keys + n;
}

// The list a key's name shows in, or -1 when its text names nothing. Two
// names are compared only within one list.
inline int nameList(const std::string& key) {
    static const char* const kGames[] = {
        "game.catch", "game.jump", "game.memory", "game.shell", "game.wheel", "game.dice",
        "game.fishing", "game.whack", "game.balloon", "game.stack", "game.echo", "game.dig",
        "game.tidy", "game.hop", "game.slide", "game.cans", "game.maze", "game.gold"};
    static const char* const kSkills[] = {"status.garden", "status.cook", "status.tailor",
                                          "status.carpentry", "status.merchant", "status.auction"};
    if (namesThing(key)) return 0;
    if (key.compare(0, 5, "need.") == 0) return 1;
    if (inList(key, kGames, std::size(kGames))) return 2;
    if (inList(key, kSkills, std::size(kSkills))) return 3;
    return -1;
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

// Every pair of keys of one list whose texts in `lang` are the same while
// their English texts differ, less the accepted pairs.
inline std::vector<SameName> sameNames(const std::string& lang, const std::map<std::string, std::string>& english,
                                       const std::map<std::string, std::string>& texts,
                                       const std::vector<SharedName>& shared = sharedNames()) {
    std::map<std::pair<int, std::string>, std::vector<std::string>> byName;  // list, name form -> keys
    for (const auto& [key, text] : texts) {
        const int list = nameList(key);
        if (list >= 0 && english.count(key)) byName[{list, nameForm(text)}].push_back(key);
    }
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
