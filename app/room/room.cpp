// The room screen object: made with the test switches it reads once, and the
// frame it hands its parts.
#include "app/room/room.h"

#include <memory>
#include <optional>
#include <string>

#include "app/screens.h"
#include "app/switches.h"

namespace app {

namespace {

// An empty optional means the switch is not set; a set switch with an empty value still gives a
// string.
std::optional<std::string> switchValue(const sw::Switches& on, sw::Word word) {
    if (const char* v = on.find(word)) return std::string(v);
    return std::nullopt;
}

VisitSwitches visitSwitches(const sw::Switches& on) {
    VisitSwitches s;
    s.visit = switchValue(on, "VISIT");
    s.play = switchValue(on, "VISITPLAY");
    s.petFood = switchValue(on, "PETFOOD");
    // GARLIC is only checked for being set; its value is not read.
    s.garlic = on.isSet("GARLIC");
    return s;
}

}  // namespace


Room::Room() {
    // Test switches are read once, when the screen is made.
    sowing.seedsSwitch = sw::current().find("SEEDS");
    if (const char* nest = sw::current().find("NESTASK")) {
        family.nestAskOpen = true;
        // Only the exact value "release" sets the release flag; any value opens the question.
        family.nestAskRelease = std::string(nest) == "release";
    }
    // TALK shortens the talk timer from 600 to 2 seconds.
    signs.talkTimer = sw::current().isSet("TALK") ? 2.0 : 600.0;
    lift.switchValue = sw::current().find("LIFT");
    visit.switches = visitSwitches(sw::current());
    if (const char* mishap = sw::current().find("MISHAP")) activity.mishapTest = mishap;
    signs.pottySwitch = sw::current().isSet("POTTY");
    animals.petLifeSwitch = sw::current().find("PETLIFE");
    if (const char* trick = sw::current().find("TRICK")) activity.trickSwitch.words = trick;
    // The live beaver is used only when BEAVER equals "live".
    forest.liveBeaver = sw::current().value("BEAVER") == "live";
    climate.forcedKind = forcedSky(sw::current().find("WEATHER"));
    if (const char* sky = sw::current().find("SKY")) climate.skyWords = sky;
    ambience.manyBirds = sw::current().isSet("BIRDS");
}

ScreenPtr makeRoom() { return std::make_unique<Room>(); }

ScreenPtr makeRoomShowing(const Loot& panel) {
    auto room = std::make_unique<Room>();
    // The panel is stored in the new room's chests before the screen is returned.
    room->chests = panel;
    return room;
}

RoomFrame Room::frame(App& a, core::Game& game, core::Pet& pet) const {
    return RoomFrame{a, game, pet, a.now(), a.tzOffset(), t, viewW, extraH, barY};
}

}  // namespace app
