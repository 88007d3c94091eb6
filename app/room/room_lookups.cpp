// The small lookups every room file uses: the room shown and its pieces, a
// room's place in its floor's row and its name, the pet's voice, and where
// the pet sleeps.
#include "app/room/room_lookups.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/room/room_walk.h"
#include "core/game.h"
#include "core/house.h"
#include "gfx/beds.h"
#include "i18n/i18n.h"

namespace app {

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

namespace {

bool placedAnywhere(const core::Game& game, const char* id) {
    for (const auto& [room, pieces] : game.house)
        for (const core::Placed& p : pieces)
            if (p.id == id) return true;
    return false;
}

}  // namespace

std::string sleepId(const core::Game& game) {
    const bool big = game.hasPet && game.pet.stage >= core::Stage::Teen;
    if (big) {
        if (game.partner.movedIn != 0 && placedAnywhere(game, "bed_double")) return "bed_double";
        if (placedAnywhere(game, "bed")) return "bed";
        if (placedAnywhere(game, "bed_double")) return "bed_double";
        return "basket";
    }
    if (placedAnywhere(game, "basket")) return "basket";
    if (placedAnywhere(game, "bed")) return "bed";
    return "bed_double";
}

std::string basketRoom(const core::Game& game) {
    const std::string id = sleepId(game);
    // The house map is ordered by room id, so the first hit is the lowest id.
    for (const auto& [room, pieces] : game.house)
        for (const core::Placed& p : pieces)
            if (p.id == id) return room;
    return {};
}

const core::Placed* sleepPlaced(const core::Game& game) {
    const int i = findRoom(game, sleepId(game).c_str());
    return i < 0 ? nullptr : &game.room()[static_cast<size_t>(i)];
}

int sleepSpotX(const core::Placed& piece) {
    // The pet takes the pillow end of a bed; the double bed keeps room for a second sleeper.
    if (piece.id == "bed" || piece.id == "bed_double") return gfx::bedSpotX(piece.id, piece.x, piece.flip, 0);
    return piece.x;
}

int basketX(const core::Game& game) {
    const core::Placed* p = sleepPlaced(game);
    return p ? sleepSpotX(*p) : -1;
}

int sleepGround(const core::Game& game) {
    const core::Placed* p = sleepPlaced(game);
    return p ? p->y - 6 : 140;
}

bool inBed(const core::Game& game, const PetWalk& walk) {
    if (!game.pet.asleep) return false;
    const int x = basketX(game);
    return x >= 0 && std::abs(static_cast<int>(walk.petX) - x) <= 1;
}

bool sleepingNow(const core::Game& game, const PetWalk& walk) {
    if (!game.pet.asleep) return false;
    const int x = basketX(game);
    if (x < 0) return true;
    return std::abs(static_cast<int>(walk.petX) - x) <= 1;
}

}  // namespace app
