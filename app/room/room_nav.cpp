// Moving between rooms: the neighbours of each floor's row, the door zones at
// the screen edges, and goTo, the one road every room change takes.
#include <algorithm>

#include "app/room/room.h"
#include "app/ui.h"
#include "core/house.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

// Called several times a frame, so it walks the constant rooms table in place
// instead of building the floor's row: the answer points into that table (or
// at stableReturn).
std::string_view Room::doorTo(int side) const {
    const std::string& here = store::game().here;
    if (here == "pony_stable") return side < 0 ? std::string_view(doors.stableReturn) : std::string_view();
    const core::RoomDef* def = core::findRoom(here);
    if (!def || (side != -1 && side != 1)) return {};
    int count = 0;
    const core::RoomDef* table = core::roomTable(&count);
    // Rooms of one floor keep the table's order, so the neighbour is the
    // nearest row of the same level in the direction of the door.
    const core::RoomDef* next = nullptr;
    for (long i = (def - table) + side; i >= 0 && i < count && !next; i += side)
        if (table[i].level == def->level) next = &table[i];
    if (!next) return {};
    // The parents' house is only reachable while they live in it.
    if (core::isParentsRoom(next->id) && !core::isParentsRoom(here) && homeParents() < 0) return {};
    return next->id;
}

int Room::doorAt(int x, int y, bool tall) const {
    const int top = tall ? 14 : 74;
    const int bottom = tall ? 152 : 95;
    const int z = tall ? 16 : 12;
    if (y < top || y > bottom) return 0;
    const int ox = ui::viewOx();
    if (x >= -ox && x < z - ox && !doorTo(-1).empty()) return -1;
    if (x >= viewW - ox - z && x < viewW - ox && !doorTo(1).empty()) return 1;
    return 0;
}

void Room::enterRoom(App& app, int side) {
    if (hand.carried >= 0) return;
    const std::string next(doorTo(side));
    if (!next.empty()) goTo(app, next, side);
}

int Room::liftIdx() const {
    const auto& pieces = store::game().room();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (isLiftPiece(pieces[i].id)) return static_cast<int>(i);
    return -1;
}

int Room::stairsX() const {
    const int i = liftIdx();
    return i < 0 ? -1 : store::game().room()[static_cast<size_t>(i)].x;
}

const char* Room::weatherName(core::Sky kind) {
    switch (kind) {
        case core::Sky::Clear: return "weather.clear";
        case core::Sky::Cloudy: return "weather.cloudy";
        case core::Sky::Rain: return "weather.rain";
        case core::Sky::Thunder: return "weather.thunder";
        case core::Sky::Snow: return "weather.snow";
        case core::Sky::Fog: return "weather.fog";
    }
    return "weather.clear";
}

std::string Room::greeting(const core::Game& game, const std::string& room, double* seconds) const {
    *seconds = 3.0;
    if (room == "street") return i18n::T("merchant.hello");
    if (room == "mine_vault" && !core::vaultFree(game)) {
        *seconds = 3.5;
        return i18n::T("mole.hello");
    }
    if (room == "parents_porch") {
        const int p = homeParents();
        if (p < 0) return i18n::T("home.empty");
        const auto& fam = game.family;
        return fmt(i18n::T("home.parents"), fam[static_cast<size_t>(p)].name.c_str(),
                   fam[static_cast<size_t>(p) + 1].name.c_str());
    }
    return {};
}

void Room::goTo(App& app, const std::string& room, int side) {
    if (room.empty() || hand.carried >= 0) return;
    core::Game& game = store::game();
    core::Pet& pet = game.pet;
    app.fadeRequest = true;
    signs.pottyState = 0;
    const bool hatched = pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead;
    const bool comes = game.hasPet && game.petRoom == game.here && hatched && !pet.asleep;

    clearTransients();
    game.here = room;
    doors.shownRoom = room;
    doors.greetText = greeting(game, room, &doors.greetSeconds);
    animals.crits.clear();
    clearParticles(fx);

    if (comes) placePetAfterDoor(game, pet, side);
    else if (game.petRoom == room && pet.asleep) {
        const int spot = basketX(*this);
        if (spot >= 0) walk.petX = walk.targetX = spot;
    }

    sound::play(sound::Sfx::Tick);
    doors.lastOnceToast.clear();
    std::string text = roomName(room);
    if (outdoor()) text += std::string(": ") + i18n::T(weatherName(weatherNow(app, game).kind));
    app.say(text, 1.6);
    doors.greetAfter = app.t + 1.6;
    store::saveGame();
}

void Room::clearTransients() {
    stopTrick(animals, activity, hold);
    activity.act = Act::None;
    hand.grabKind = 0;
    hand.grabMoved = false;
    care.feedOpen = false;
    care.careMore = false;
    sowing.seedsOpen = false;
    animals.cardIndex = -1;
    animals.renaming = false;
    animals.confirm = 0;
    animals.tagIndex = -1;
    garden.pokeIdx = -1;
    garden.wormPiece = -1;
    rats.holeArmed = -1;
    animals.troughArmed = -1;
    forest.fellActive = false;
    forest.beaverRunning = false;
    if (!lift.liftInside) {
        lift.liftState = kLiftIdle;
        lift.liftDoor = 0;
        lift.liftPetIn = false;
        lift.liftCalled = false;
    }
}

void Room::placePetAfterDoor(core::Game& game, const core::Pet& pet, int side) {
    game.petRoom = game.here;
    const int ox = ui::viewOx();
    if (side > 0) {
        walk.petX = -ox - 6;
        walk.targetX = 56;
    } else if (side < 0) {
        walk.petX = ox + 326;
        walk.targetX = 264;
    } else if (stairsX() >= 0) {
        walk.petX = stairsX();
        walk.targetX = std::clamp(walk.petX + 30, 14.0, 306.0);
    } else {
        walk.petX = 160;
        walk.targetX = 190;
    }
    if (pet.crying) walk.petX = walk.targetX;
    walk.walking = true;
    walk.jumpY = walk.jumpV = 0;
    if (hold.visiting) hold.visitorX = side < 0 ? ox + 330 : -ox - 10;
    hold.visitorPlay = 0;
    hold.visitorTurning = false;
}

}  // namespace app
