// Per-frame housekeeping: keeps the screen in step with the game record (room
// changes, the sleeper and its bed, pieces without support, the pet following
// the player) and turns the arrow keys into room changes.
#include <algorithm>

#include "app/room/room.h"
#include "app/ui.h"
#include "core/house.h"
#include "core/shelves.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

void housekeeping(const RoomFrame& f, Room& room) {
    noticeRoomChange(f, room);
    sleeperFollowsBed(f, room);
    dropUnsupported(f, room.hand);
    petFollows(f, room.walk, room.activity, room.hand);
    roomKeys(f, room);
}

void noticeRoomChange(const RoomFrame& f, Room& room) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (room.doors.shownRoom == game.here) return;
    room.doors.shownRoom = game.here;
    room.animals.crits.clear();
    if (game.petRoom == game.here && pet.asleep) {
        const int spot = basketX();
        if (spot >= 0) room.walk.petX = room.walk.targetX = spot;
    }
}

void sleeperFollowsBed(const RoomFrame& f, Room& room) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (!pet.asleep || game.petRoom == game.here) return;
    if (basketRoom() != game.here) return;
    game.petRoom = game.here;
    room.walk.walking = false;
    room.walk.petX = room.walk.targetX = basketX();
    store::saveGame();
}

void dropUnsupported(const RoomFrame& f, const Handling& hand) {
    core::Game& game = f.game;
    auto it = game.house.find(game.here);
    if (it == game.house.end()) return;
    std::vector<core::Placed>& pieces = it->second;
    bool changed = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (static_cast<int>(i) == hand.carried) continue;
        core::Placed& p = pieces[i];
        if (!core::fitsShelf(p.id) || p.y > 125 || core::standsOnShelf(pieces, p)) continue;
        p.y = 130;
        sound::play(sound::Sfx::Bump, 1.2, 0);
        changed = true;
    }
    if (changed) store::saveGame();
}

void petFollows(const RoomFrame& f, PetWalk& walk, Activity& activity, const Handling& hand) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (pet.stage == core::Stage::Egg || pet.stage == core::Stage::Dead) return;
    if (pet.asleep || game.petRoom == game.here || hand.editMode) return;
    const int from = roomIdx(game.petRoom);
    const int to = roomIdx(game.here);
    const int fromLevel = core::roomLevel(game.petRoom);
    const int toLevel = core::roomLevel(game.here);
    game.petRoom = game.here;
    const int ox = ui::viewOx();
    if (to >= 0 && to > from) {
        walk.petX = -ox - 6;
        walk.targetX = 60;
    } else {
        walk.petX = ox + 326;
        walk.targetX = 260;
    }
    if (fromLevel != toLevel && stairsX() >= 0) {
        walk.petX = stairsX();
        walk.targetX = std::clamp(walk.petX + 30, 14.0, 306.0);
    }
    walk.walking = true;
    activity.act = Act::None;
    walk.jumpY = walk.jumpV = 0;
    if (pet.crying) walk.petX = walk.targetX;
    store::saveGame();
}

void roomKeys(const RoomFrame& f, Room& room) {
    App& app = f.app;
    if (room.care.feedOpen || room.sowing.seedsOpen || room.hand.editMode || room.hold.lootState != 0 || room.animals.cardIndex >= 0 || room.hold.nestAskOpen || room.lift.liftInside)
        return;
    if (app.hit(Key::Left)) enterRoom(f, room, -1);
    else if (app.hit(Key::Right)) enterRoom(f, room, +1);
}

}  // namespace app
