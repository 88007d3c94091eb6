// Stroking: now and then the idle pet walks up to a napping or frightened
// animal and strokes it; a frightened one calms down. Between times it looks
// at the pointer.
#include "app/room/room_stroke.h"

#include <algorithm>
#include <cmath>

#include "app/room/room.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/livestock.h"
#include "core/pet.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

constexpr int kNapping = 2;  // the animals' own-life states
constexpr int kHiding = 3;
constexpr int kFloorBottom = 153;

// Nothing else going on: the pet is free to notice an animal.
bool petFree(const RoomFrame& f, const Room& room) {
    const core::Pet& pet = f.pet;
    return f.game.petRoom == f.game.here && core::hatchedAlive(pet) && !pet.asleep && !pet.crying &&
           room.activity.act == Act::None && room.walk.reaction == 0 && room.hand.grabKind == 0 &&
           !room.hand.editMode && room.activity.trick == Trick::None && room.signs.pottyState == 0 &&
           !room.care.feedOpen && room.hold.chatTime <= 0;
}

// 0 fine, 1 napping, 2 frightened.
int comfortNeed(const RoomFrame& f, const Room& room, int i) {
    const auto& pieces = f.game.room();
    if (i < 0 || static_cast<size_t>(i) >= pieces.size() || static_cast<size_t>(i) >= room.animals.crits.size())
        return 0;
    const core::Placed& p = pieces[static_cast<size_t>(i)];
    const core::DecorDef* def = core::findDecor(p.id);
    const Crit& c = room.animals.crits[static_cast<size_t>(i)];
    if (!def || def->mount != core::kAnimal || core::isLivestock(p.id) || c.walking) return 0;
    return c.life == kHiding ? 2 : c.life == kNapping ? 1 : 0;
}

void turnToPointer(const RoomFrame& f, Room& room) {
    const App& app = f.app;
    if (room.walk.walking || app.mouseX < 0 || (room.hold.visiting && room.visit.visitPhase == 1)) return;
    const int x = app.mouseX + ui::viewOx() - ui::curOx();
    const int y = app.mouseY + ui::viewOy() - ui::curOy();
    if (y > 14 && y < kFloorBottom && std::fabs(x - room.walk.petX) > 12) room.walk.facingLeft = room.walk.petX > x;
}

void lookForAnimal(const RoomFrame& f, Room& room, Stroking& s, double dt) {
    s.careTimer -= dt;
    int first = -1, frightened = -1;
    for (int i = 0; i < static_cast<int>(f.game.room().size()); ++i) {
        const int need = comfortNeed(f, room, i);
        if (need > 0 && first < 0) first = i;
        if (need == 2 && frightened < 0) frightened = i;
    }
    const bool goes = frightened >= 0 ? s.careTimer < 30 : first >= 0 && s.careTimer <= 0;
    if (!goes) {
        if (first < 0 && s.careTimer <= 0) s.careTimer = 12;
        return;
    }
    s.careTimer = 12;
    if (!room.hold.visiting) s.careTarget = frightened >= 0 ? frightened : first;
}

void stroke(const RoomFrame& f, Room& room, Stroking& s, const core::Placed& p, Crit& c, bool frightened) {
    room.walk.reaction = 2;
    room.walk.reactionT = 1.4;
    room.walk.facingLeft = room.walk.petX > c.x;
    room.sfx(Sfx::Purr, 1.3 * (0.94 + 0.12 * std::fmod(7.31 * room.t, 1.0)));
    room.burst(PartKind::Heart, 2, c.x, p.y - 14, 6, 14);
    if (frightened) {
        c.stateTime = std::min(0.8, c.stateTime);
        room.sfx(Sfx::Giggle, pitch(f.pet), 0.3);
    }
    s.careTarget = -1;
    s.careTimer = 35 + std::fmod(7.7 * room.t, 30.0);
}

void goToAnimal(const RoomFrame& f, Room& room, Stroking& s) {
    const int need = comfortNeed(f, room, s.careTarget);
    if (need == 0) {
        s.careTarget = -1;  // it woke, walked off or was carried away
        return;
    }
    const auto i = static_cast<size_t>(s.careTarget);
    Crit& c = room.animals.crits[i];
    const double spot = std::clamp(room.walk.petX < c.x ? c.x - 13 : c.x + 13, 12.0, 308.0);
    room.walk.targetX = spot;
    room.walk.idleTimer = 3;
    if (std::fabs(room.walk.petX - spot) <= 1.5) stroke(f, room, s, f.game.room()[i], c, need == 2);
}

}  // namespace

void petCareTick(const RoomFrame& f, Room& room, Stroking& s, double dt) {
    if (!petFree(f, room)) {
        s.careTarget = -1;
        return;
    }
    if (s.careTarget >= 0) return goToAnimal(f, room, s);
    turnToPointer(f, room);
    lookForAnimal(f, room, s, dt);
}

}  // namespace app
