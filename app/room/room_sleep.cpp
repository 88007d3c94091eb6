// Where the pet sleeps: a basket while small, a bed when grown, the double
// bed beside a partner; which room holds it and where on it the pet lies.
#include "app/room/room_sleep.h"

#include <cmath>

#include "app/room/room_lookups.h"
#include "app/room/room_walk.h"
#include "core/game.h"
#include "gfx/beds.h"
#include "store/store.h"

namespace app {

namespace {

bool placedAnywhere(const core::Game& game, const char* id) {
    for (const auto& [room, pieces] : game.house)
        for (const core::Placed& p : pieces)
            if (p.id == id) return true;
    return false;
}

}  // namespace

std::string sleepId() {
    const core::Game& game = store::game();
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

std::string basketRoom() {
    const std::string id = sleepId();
    // The house map is ordered by room id, so the first hit is the lowest id.
    for (const auto& [room, pieces] : store::game().house)
        for (const core::Placed& p : pieces)
            if (p.id == id) return room;
    return {};
}

const core::Placed* sleepPlaced() {
    const int i = findRoom(sleepId().c_str());
    return i < 0 ? nullptr : &store::game().room()[static_cast<size_t>(i)];
}

int sleepSpotX(const core::Placed& piece) {
    // The pet takes the pillow end of a bed; the double bed keeps room for a second sleeper.
    if (piece.id == "bed" || piece.id == "bed_double") return gfx::bedSpotX(piece.id, piece.x, piece.flip, 0);
    return piece.x;
}

int basketX() {
    const core::Placed* p = sleepPlaced();
    return p ? sleepSpotX(*p) : -1;
}

int sleepGround() {
    const core::Placed* p = sleepPlaced();
    return p ? p->y - 6 : 140;
}

bool inBed(const PetWalk& walk, const core::Pet& pet) {
    if (!pet.asleep) return false;
    const int x = basketX();
    return x >= 0 && std::abs(static_cast<int>(walk.petX) - x) <= 1;
}

bool sleepingNow(const PetWalk& walk, const core::Pet& pet) {
    if (!pet.asleep) return false;
    const int x = basketX();
    if (x < 0) return true;
    return std::abs(static_cast<int>(walk.petX) - x) <= 1;
}

}  // namespace app
