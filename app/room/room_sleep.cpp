// Where the pet sleeps: a basket while small, a bed when grown, the double
// bed beside a partner; which room holds it and where on it the pet lies.
#include "app/room/room_sleep.h"

#include <cmath>

#include "app/room/room_lookups.h"
#include "app/room/room_nav.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "core/game.h"
#include "gfx/beds.h"
#include "app/room/room_frame.h"
#include "app/room/room_signs.h"
#include "app/room/room_particles.h"
#include "app/room/room_activity.h"
#include "app/app.h"
#include "app/ui.h"
#include "core/pet.h"
#include "core/house.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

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

void sleepWalk(const RoomFrame& f, PetWalk& walk, PetSigns& signs, Particles& fx, double dt) {
    core::Game& game = f.game;
    core::Pet& pet = f.pet;
    const std::string bedRoom = basketRoom(game);
    if (!bedRoom.empty() && bedRoom != game.here && game.here == game.petRoom) {
        double x;
        const int ox = ui::viewOx();
        if (core::roomLevel(bedRoom) != core::roomLevel(game.here)) {
            x = stairsX(game) >= 0 ? stairsX(game) : 160;
        } else {
            x = roomIdx(bedRoom) < roomIdx(game.here) ? 2 - ox : ox + 318;
        }
        moveTo(f.game, walk, x, dt, 16);
        if (std::fabs(walk.petX - x) <= 1) {
            game.petRoom = bedRoom;
            walk.walking = false;
            // Its lying spot in the bed's room; the view stays here.
            const std::string id = sleepId(game);
            for (const core::Placed& p : game.house[bedRoom])
                if (p.id == id) {
                    walk.petX = walk.targetX = sleepSpotX(p);
                    break;
                }
            RoomServices::storeGame();
        }
    } else if (bedRoom == game.here) {
        moveTo(f.game, walk, basketX(game), dt, 14);
    }
    if (!signs.bedWishSaid && pet.stage > core::Stage::Child && sleepId(game) == "basket" && inBed(game, walk)) {
        signs.bedWishSaid = true;
        f.app.say(fmt(i18n::T("wish.bed"), pet.name.c_str()), 3.0);
    }
    if (game.here == game.petRoom && sleepingNow(game, walk) && bedRoom == game.here && std::fmod(f.t, 0.9) < dt) {
        const int n = signs.zCount++;
        const PartKind kind = n % 3 == 1 ? PartKind::BigZ : PartKind::SmallZ;
        addParticle(fx, {walk.petX + 6, static_cast<double>(sleepGround(game) - 22), 7, -9, 2.6, 2.6, kind});
    }
}

}  // namespace app
