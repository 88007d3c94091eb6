// Moving between rooms: the neighbours of each floor's row, the door zones at
// the screen edges, a room's greeting and where the pet walks in.
#include "app/room/room_nav.h"

#include <cmath>

#include <algorithm>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_life.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "core/weather.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

using sound::Sfx;

// Called several times a frame, so it walks the constant rooms table in place
// instead of building the floor's row: the answer points into that table (or
// at stableReturn).
std::string_view doorTo(const core::Game& game, const Doors& doors, int side) {
    const std::string& here = game.here;
    // The pony stable has only a way back on the left, to the room kept in stableReturn; its right
    // side has no door.
    if (here == "pony_stable") return side < 0 ? std::string_view(doors.stableReturn) : std::string_view();
    const core::RoomDef* def = core::findRoom(here);
    // An unknown room, or a side other than -1 or +1, gives an empty view, which callers read as
    // no door.
    if (!def || (side != -1 && side != 1)) return {};
    int count = 0;
    const core::RoomDef* table = core::roomTable(&count);
    // Rooms of one floor keep the table's order, so the neighbour is the
    // nearest row of the same level in the direction of the door.
    const core::RoomDef* next = nullptr;
    // Starts one row past this room in the door's direction and stops at the table's first row of
    // the same level, skipping rows of other levels. With this room at index 5 and side -1, it
    // tries 4, then 3, and so on down to 0.
    for (long i = (def - table) + side; i >= 0 && i < count && !next; i += side)
        if (table[i].level == def->level) next = &table[i];
    // No room of this level lies that way, so that edge has no door.
    if (!next) return {};
    // The parents' house is only reachable while they live in it.
    if (core::isParentsRoom(next->id) && !core::isParentsRoom(here) && homeParents(game) < 0) return {};
    return next->id;
}

int doorAt(const core::Game& game, const Doors& doors, int viewW, int x, int y, bool tall) {
    const int top = tall ? 14 : 74;
    const int bottom = tall ? 152 : 95;
    const int z = tall ? 16 : 12;
    if (y < top || y > bottom) return 0;
    const int ox = ui::viewOx();
    // A strip only counts when doorTo finds a neighbour on that side.
    if (x >= -ox && x < z - ox && !doorTo(game, doors, -1).empty()) return -1;
    if (x >= viewW - ox - z && x < viewW - ox && !doorTo(game, doors, 1).empty()) return 1;
    return 0;
}

// The index of the room's first lift piece, or -1 when it has none.
int liftIdx(const core::Game& game) {
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (core::isLiftPiece(pieces[i].id)) return static_cast<int>(i);
    return -1;
}

int stairsX(const core::Game& game) {
    const int i = liftIdx(game);
    return i < 0 ? -1 : game.room()[static_cast<size_t>(i)].x;
}

const char* weatherName(core::Sky kind) {
    switch (kind) {
        case core::Sky::Clear: return "weather.clear";
        case core::Sky::Cloudy: return "weather.cloudy";
        case core::Sky::Rain: return "weather.rain";
        case core::Sky::Thunder: return "weather.thunder";
        case core::Sky::Snow: return "weather.snow";
        case core::Sky::Fog: return "weather.fog";
    }
    // Reached only by a value outside the listed skies.
    return "weather.clear";
}

std::string greeting(const RoomFrame& f, const std::string& room, double* seconds) {
    const core::Game& game = f.game;
    *seconds = 3.0;
    if (room == "street") return i18n::T("merchant.hello");
    if (room == "mine_vault" && !core::vaultFree(game)) {
        *seconds = 3.5;
        return i18n::T("mole.hello");
    }
    if (room == "parents_porch") {
        const int p = homeParents(game);
        if (p < 0) return i18n::T("home.empty");
        const auto& fam = game.family;
        // The parents are the family entries at p and p+1.
        return fmt(i18n::T("home.parents"), fam[static_cast<size_t>(p)].name.c_str(),
                   fam[static_cast<size_t>(p) + 1].name.c_str());
    }
    return {};
}

void placePetAfterDoor(const RoomFrame& f, PetWalk& walk, Visit& visit, int side) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    game.petRoom = game.here;
    const int ox = ui::viewOx();
    // Going through the right door enters the new room from its left edge, just outside the view,
    // and walks in to x 56; the left door mirrors this.
    if (side > 0) {
        walk.petX = -ox - 6;
        walk.targetX = 56;
    } else if (side < 0) {
        walk.petX = ox + 326;
        walk.targetX = 264;
    } else if (stairsX(game) >= 0) {
        walk.petX = stairsX(game);
        // Arriving by lift starts at the stairs and walks 30 px right, kept within 14..306.
        walk.targetX = std::clamp(walk.petX + 30, 14.0, 306.0);
    } else {
        walk.petX = 160;
        walk.targetX = 190;
    }
    // A crying pet is placed at its target at once.
    if (pet.crying) walk.petX = walk.targetX;
    walk.walking = true;
    walk.jumpY = walk.jumpV = 0;
    // A visitor comes in from the same edge, a little further out.
    if (visit.here) visit.x = side < 0 ? ox + 330 : -ox - 10;
    visit.play = 0;
    visit.turning = false;
}

DoorWalk doorWalkTick(Doors& doors, double dt) {
    if (doors.walk <= 0) return DoorWalk::None;
    // One pass through a door takes 0.4 s: a frame of 0.1 s adds 0.25. On reaching 1 it resets to
    // 0 and reports Through once.
    doors.walk += dt / 0.4;
    if (doors.walk < 1) return DoorWalk::Walking;
    doors.walk = 0;
    return DoorWalk::Through;
}

void showGreeting(const RoomFrame& f, Doors& doors) {
    App& a = f.app;
    // Waits for greetAfter, and clears the text so it is said only once.
    if (doors.greetText.empty() || a.t < doors.greetAfter) return;
    a.say(doors.greetText, doors.greetSeconds);
    doors.greetText.clear();
}

void backKey(const RoomFrame& f, RoomServices& s, const Lift& lift) {
    App& a = f.app;
    // Skipped when the lift already used this Back press.
    if (a.hit(Key::Back) && !lift.usedBack) {
        s.sfx(Sfx::Back, 1);
        a.pop(1);
    }
}

}  // namespace app
