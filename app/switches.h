// The KATUFTLET_ test switches of the run: read from the environment once, at
// start, into a plain record that the shell hands on to the screens and the
// presets. A switch is set when its variable exists and is not empty.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room_loot.h"
#include "app/switch_table.h"

namespace app::sw {

// A switch word, checked against the table when the program is compiled: a
// typo or a switch nobody described is a build error, not a silent no-op.
struct Word {
    const char* text;
    consteval Word(const char* w) : text(w) {
        if (!isSwitchWord(w)) throw "not a KATUFTLET_ switch word";
    }
};

// The switches set for a run: word -> value.
struct Switches {
    std::map<std::string, std::string> values;

    bool isSet(Word w) const { return values.count(w.text) != 0; }
    // "" when unset.
    std::string value(Word w) const;
    // nullptr when unset; the text stays valid for the whole process, so a
    // screen may keep it.
    const char* find(Word w) const;
};

// Reads every word of the table through env (the process environment by
// default). NAME is kept even when empty: an empty name is a name.
using EnvLookup = std::function<const char*(const char*)>;
Switches readSwitches(const EnvLookup& env = {});

// The run's switches as the shell set them; screens made later read them
// here. A test sets its own (the default is none at all).
const Switches& current();
void setCurrent(Switches s);

// The leading number of a text, 0 when there is none.
double leadingDouble(const std::string& s);
int64_t leadingInt64(const std::string& s);

struct Clock {
    double timeScale = 1;
    int64_t clockOffset = 0;
};
// Clock switches from their raw values (nullopt = unset).
Clock parseClock(const std::optional<std::string>& timescale, const std::optional<std::string>& clock);
void applyClock(App& app, const Switches& s);

// "%dx%d"; width 0 when not given (the switch is then not active).
struct Size {
    int w = 0, h = 0;
};
Size parseSize(const std::string& v);
bool parseInsets(const std::string& v, int& l, int& r);
bool parseMove(const std::string& v, int& x, int& y, int& w, int& h);

// Puts the screens that the screen word names on the stack, directly.
void pushScreens(App& app, const std::string& word);
// Every word the screen switch opens: the screens, then the mini-games.
std::vector<std::string> screenWordList();
// The loot panel of the screen words loot and parcel, every entry counted
// in: the widest names a chest (or a parcel) can hold in the current language.
Loot widestLoot(bool parcel);

// The words of a comma-separated list, empty ones left out.
std::vector<std::string> screenWords(const std::string& list);
// Where the shot of one word of a list goes: "f.bmp" -> "f-word.bmp".
std::string wordShot(const std::string& shot, const std::string& word);

}  // namespace app::sw
