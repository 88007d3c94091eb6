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

void Room::housekeeping(App& app, core::Pet& pet) {
    core::Game& game = store::game();
    noticeRoomChange(game, pet);
    sleeperFollowsBed(game, pet);
    dropUnsupported(game);
    petFollows(game, pet);
    roomKeys(app);
}

void Room::noticeRoomChange(core::Game& game, const core::Pet& pet) {
    if (doors.shownRoom == game.here) return;
    doors.shownRoom = game.here;
    animals.crits.clear();
    if (game.petRoom == game.here && pet.asleep) {
        const int spot = basketX(*this);
        if (spot >= 0) walk.petX = walk.targetX = spot;
    }
}

void Room::sleeperFollowsBed(core::Game& game, const core::Pet& pet) {
    if (!pet.asleep || game.petRoom == game.here) return;
    if (basketRoom() != game.here) return;
    game.petRoom = game.here;
    walk.walking = false;
    walk.petX = walk.targetX = basketX(*this);
    store::saveGame();
}

void Room::dropUnsupported(core::Game& game) {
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

void Room::petFollows(core::Game& game, const core::Pet& pet) {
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

void Room::roomKeys(App& app) {
    if (care.feedOpen || sowing.seedsOpen || hand.editMode || hold.lootState != 0 || animals.cardIndex >= 0 || hold.nestAskOpen || lift.liftInside)
        return;
    if (app.hit(Key::Left)) enterRoom(app, -1);
    else if (app.hit(Key::Right)) enterRoom(app, +1);
}

}  // namespace app
