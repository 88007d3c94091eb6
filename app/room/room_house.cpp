// Per-frame housekeeping: keeps the screen in step with the game record (room
// changes, the sleeper and its bed, pieces without support, the pet following
// the player) and turns the arrow keys into room changes.
#include <algorithm>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_care.h"
#include "app/room/room_family.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_house.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_loot.h"
#include "app/room/room_nav.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/shelves.h"
#include "sound/sound.h"

namespace app {

int housekeeping(const RoomFrame& f, RoomServices& s, Doors& doors, PetWalk& walk, Activity& activity, Animals& animals,
                 const Handling& hand, bool keysHeld) {
    // The checks run in this fixed order each frame; the return is the arrow-key step of -1, +1 or
    // 0.
    noticeRoomChange(f, doors, animals, walk);
    sleeperFollowsBed(f, s, walk);
    dropUnsupported(f, s, hand);
    petFollows(f, s, walk, activity, hand);
    return roomKeys(f, keysHeld);
}

void noticeRoomChange(const RoomFrame& f, Doors& doors, Animals& animals, PetWalk& walk) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    // Acts once per change, because shownRoom remembers the room last handled.
    if (doors.shownRoom == game.here) return;
    doors.shownRoom = game.here;
    animals.crits.clear();
    if (game.petRoom == game.here && pet.asleep) {
        const int spot = basketX(f.game);
        // A negative basketX means no basket here, so the pet keeps its x.
        if (spot >= 0) walk.petX = walk.targetX = spot;
    }
}

void sleeperFollowsBed(const RoomFrame& f, RoomServices& s, PetWalk& walk) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    // Only a sleeping pet in another room moves, and only when its basket stands in the room
    // shown.
    if (!pet.asleep || game.petRoom == game.here) return;
    if (basketRoom(f.game) != game.here) return;
    game.petRoom = game.here;
    walk.walking = false;
    walk.petX = walk.targetX = basketX(f.game);
    s.storeGame();
}

void dropUnsupported(const RoomFrame& f, RoomServices& s, const Handling& hand) {
    std::vector<core::Placed>* shown = shownPieces(f.game);
    if (!shown) return;
    std::vector<core::Placed>& pieces = *shown;
    bool changed = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The carried piece is skipped, so it does not fall while in hand.
        if (static_cast<int>(i) == hand.carried) continue;
        core::Placed& p = pieces[i];
        // Shelf pieces above y 125 that no shelf holds fall to 130, each with a bump; the game is
        // stored once.
        if (!core::fitsShelf(p.id) || p.y > 125 || core::standsOnShelf(pieces, p)) continue;
        p.y = 130;
        s.sfx(sound::Sfx::Bump, 1.2, 0);
        changed = true;
    }
    if (changed) s.storeGame();
}

void petFollows(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, const Handling& hand) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (pet.stage == core::Stage::Egg || pet.stage == core::Stage::Dead) return;
    // Only a hatched, living, awake pet outside edit mode joins the player.
    if (pet.asleep || game.petRoom == game.here || hand.editMode) return;
    const int from = roomIdx(game.petRoom);
    const int to = roomIdx(game.here);
    const int fromLevel = core::roomLevel(game.petRoom);
    const int toLevel = core::roomLevel(game.here);
    game.petRoom = game.here;
    const int ox = ui::viewOx();
    // Into a room with a higher index it walks in from off the left edge to x 60; otherwise from
    // off the right edge to 260. ox moves the start past the view's margin.
    if (to >= 0 && to > from) {
        walk.petX = -ox - 6;
        walk.targetX = 60;
    } else {
        walk.petX = ox + 326;
        walk.targetX = 260;
    }
    // Across levels it starts at the stairs instead and heads 30 px right, clamped to 14..306;
    // e.g. stairs at 290 gives 306.
    if (fromLevel != toLevel && stairsX(f.game) >= 0) {
        walk.petX = stairsX(f.game);
        walk.targetX = std::clamp(walk.petX + 30, 14.0, 306.0);
    }
    walk.walking = true;
    activity.act = Act::None;
    walk.jumpY = walk.jumpV = 0;
    // A crying pet is placed straight at its target.
    if (pet.crying) walk.petX = walk.targetX;
    s.storeGame();
}

bool arrowKeysHeld(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Loot& chests,
                   const Family& family,
                   const Animals& animals, const Lift& lift) {
    // An open panel, edit mode, a loot state, an animal card, the nest question or being in the
    // lift holds the arrow keys.
    return care.feedOpen || sowing.seedsOpen || hand.editMode || chests.state != LootState::None || animals.cardIndex >= 0 ||
           family.nestAskOpen || lift.inside;
}

int roomKeys(const RoomFrame& f, bool keysHeld) {
    App& app = f.app;
    if (keysHeld) return 0;
    if (app.hit(Key::Left)) return -1;
    if (app.hit(Key::Right)) return +1;
    return 0;
}

}  // namespace app
