// The sleeper's way to its bed, from another room or floor too, and the Zs
// it sleeps under.
#include "app/room/room_sleep.h"

#include <cmath>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_nav.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

// Runs each frame while the pet sleeps. When the bed is in another room and the pet is in the room
// shown, the pet walks to a way out and then moves to the bed's room. When the bed is in the room
// shown, it walks to the bed.
void sleepWalk(const RoomFrame& f, RoomServices& s, PetWalk& walk, PetSigns& signs, Particles& fx, double dt) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    const std::string bedRoom = basketRoom(game);
    if (!bedRoom.empty() && bedRoom != game.here && game.here == game.petRoom) {
        double x;
        const int ox = ui::viewOx();
        // On another floor it heads for the stairs, or x 160 when stairsX is negative. On the same
        // floor it heads for the left edge when the bed's room comes earlier, else the right edge,
        // both shifted by the view offset.
        if (core::roomLevel(bedRoom) != core::roomLevel(game.here)) {
            x = stairsX(game) >= 0 ? stairsX(game) : 160;
        } else {
            x = roomIdx(bedRoom) < roomIdx(game.here) ? 2 - ox : ox + 318;
        }
        moveTo(f, walk, x, dt, 16);
        // Within 1 px of the exit the pet changes rooms, lands at its lying spot there, and the
        // game is saved.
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
            s.storeGame();
        }
    } else if (bedRoom == game.here) {
        moveTo(f, walk, basketX(game), dt, 14);
    }
    // Said once, when a pet older than Child lies in its basket.
    if (!signs.bedWishSaid && pet.stage > core::Stage::Child && sleepId(game) == "basket" && inBed(game, walk)) {
        signs.bedWishSaid = true;
        f.app.say(fmt(i18n::T("wish.bed"), pet.name.c_str()), 3.0);
    }
    if (game.here == game.petRoom && sleepingNow(game, walk) && bedRoom == game.here && std::fmod(f.t, 0.9) < dt) {
        // One Z per 0.9 s window. Counts 0, 1, 2, 3, 4 give small, big, small, small, big.
        const int n = signs.zCount++;
        const PartKind kind = n % 3 == 1 ? PartKind::BigZ : PartKind::SmallZ;
        addParticle(fx, {walk.petX + 6, static_cast<double>(sleepGround(game) - 22), 7, -9, 2.6, 2.6, kind});
    }
}

}  // namespace app
