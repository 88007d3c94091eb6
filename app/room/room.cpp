// The room screen object: construction with its test switches, the room's
// own random generator and the small lookups every room file uses.
#include "app/room/room.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "app/screens.h"
#include "app/switches.h"
#include "core/house.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

constexpr const char* kTrickNames[Room::kTrickCount] = {
    "none",      "kick",      "juggle",     "toss",      "dribble",   "rummage",  "treasure", "music",
    "lid",       "hide",      "binky",      "spin",      "dance",     "flop",     "nuzzle",   "leapfrog",
    "tag",       "rider",     "duet",       "pounce",    "prickle",   "copycat",  "circle",   "lick",
    "nap",       "swing",     "dig",        "castle",    "slide",     "seesaw",   "rock",     "tower",
    "pit",       "bounce",    "sing",       "hiccup",    "trip",      "knock",    "vomit",    "butterfly",
    "tub",       "showerbath", "potty",     "ride",      "gaming",    "paint",    "piano",    "kettle",
    "bench",     "pecdeck",   "treadmill",  "punch",     "pullup",    "row",      "trumpet",  "roll",
    "longjump",  "floornap",  "toot",       "mount",     "shoot",     "pullduck", "spintop",  "pushduck",
    "ducktalk",  "house",     "dolldance",  "dollrock",  "vanity",    "sit",      "picnic",
};
static_assert(static_cast<int>(Room::Trick::Picnic) == Room::kTrickCount - 1);

std::optional<std::string> switchValue(const sw::Switches& on, sw::Word word) {
    if (const char* v = on.find(word)) return std::string(v);
    return std::nullopt;
}

VisitSwitches visitSwitches(const sw::Switches& on) {
    VisitSwitches s;
    s.visit = switchValue(on, "VISIT");
    s.play = switchValue(on, "VISITPLAY");
    s.petFood = switchValue(on, "PETFOOD");
    s.garlic = on.isSet("GARLIC");
    return s;
}

}  // namespace

const char* trickName(Trick trick) {
    const int i = static_cast<int>(trick);
    return i >= 0 && i < kTrickCount ? kTrickNames[i] : "";
}

Room::Room() {
    // Test switches are read once, when the screen is made.
    sowing.seedsSwitch = sw::current().find("SEEDS");
    if (const char* nest = sw::current().find("NESTASK")) {
        family.nestAskOpen = true;
        family.nestAskRelease = std::string(nest) == "release";
    }
    signs.talkTimer = sw::current().isSet("TALK") ? 2.0 : 600.0;
    lift.switchValue = sw::current().find("LIFT");
    visit.switches = visitSwitches(sw::current());
    if (const char* mishap = sw::current().find("MISHAP")) activity.mishapTest = mishap;
    signs.pottySwitch = sw::current().isSet("POTTY");
    animals.petLifeSwitch = sw::current().find("PETLIFE");
    if (const char* trick = sw::current().find("TRICK")) activity.trickSwitch = trick;
    forest.liveBeaver = sw::current().value("BEAVER") == "live";
    climate.forcedKind = forcedSky(sw::current().find("WEATHER"));
    if (const char* sky = sw::current().find("SKY")) climate.skyWords = sky;
    ambience.manyBirds = sw::current().isSet("BIRDS");
}

ScreenPtr makeRoom() { return std::make_unique<Room>(); }

RoomFrame Room::frame(App& a, core::Game& game, core::Pet& pet) const {
    return RoomFrame{a, game, pet, a.now(), a.tzOffset(), t, viewW, extraH, barY};
}

// ---- lookups ----

bool outdoor(const core::Game& game) {
    const core::RoomDef* row = core::findRoom(game.here);
    return row && row->outdoor;
}

int roomIdx(const std::string& id) {
    const core::RoomDef* row = core::findRoom(id);
    if (!row) return -1;
    int count = 0;
    const core::RoomDef* table = core::roomTable(&count);
    int idx = 0;
    for (int i = 0; i < count; ++i) {
        if (table[i].level != row->level) continue;
        if (id == table[i].id) return idx;
        ++idx;
    }
    return -1;
}

std::string roomName(const std::string& id) { return i18n::T(("room." + id).c_str()); }

int findRoom(const core::Game& game, const char* id) {
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].id == id) return static_cast<int>(i);
    return -1;
}

std::vector<core::Placed>* shownPieces(core::Game& game) {
    auto it = game.house.find(game.here);
    return it == game.house.end() ? nullptr : &it->second;
}

double pitch(const core::Pet& pet) {
    static constexpr double kSpecies[5] = {1.0, 0.82, 1.15, 0.92, 1.06};
    const int s = pet.look.species;
    const double factor = s >= 0 && s < 5 ? kSpecies[s] : 1.0;
    return sound::voicePitch(static_cast<int>(pet.stage)) * factor;
}

}  // namespace app
