// The start-up presets: test switches that put the game record into a
// prepared state (a grown pet, furnished rooms, a planted garden, a stocked
// farm ...) before the window opens. Most of them write the save at once.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/switches.h"
#include "core/game.h"

namespace app::sw {

// The kitchen fridge or freezer the pantry screen switch opens on; -1 = none.
extern int fridgeTestIdx;

// The preset switches that are set, by their word after "KATUFTLET_"
// ("PET", "ROOM", ...). NAME is kept even with an empty value.
using Values = std::map<std::string, std::string>;
Values presetValues(const Switches& switches);

// Every preset switch name (without the prefix), in the order they apply.
const char* const* presetNames(int* count);

struct PresetRun {
    core::Game& game;
    const Values& values;
    int64_t gameNow = 0;  // game clock (scaled and shifted)
    int tz = 0;           // UTC offset of the game clock
    std::function<void()> save = [] {};
    int fridgeIdx = -1;  // set by the fridge preset
};

// Applies every set preset in its fixed order; each saves through run.save
// when it has run, except those that only change the game in memory.
void applyPresets(PresetRun& run);
// The real start-up: the run's switches, store::game(), the App's clock, the save.
void applyPresets(App& app, const Switches& switches);

// Lays or keeps the pet and ages it to the stage the value names.
void applyPetSwitch(core::Game& game, const std::string& value, const std::optional<std::string>& name,
                    int64_t now, int tz);

void addTestLot(core::Game& game, const std::string& item, int type, int count, int64_t start, int64_t end,
                int startPrice, int finalPrice, uint32_t seed);
// An egg of the pet and its sweetheart waits in the nest, as the family
// switch lays it; one already waiting stays.
void layTestNest(core::Game& game, int64_t now);
// Appends the piece at x/146 unless one with that id already stands there.
void placeMissing(core::Game& game, const std::string& room, const std::string& id, int x);

}  // namespace app::sw
