// Stroking: now and then the idle pet walks up to a napping or frightened
// animal and strokes it; a frightened one calms down. Between times it looks
// at the pointer.
#include "app/room/room_stroke.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_care.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_house.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/livestock.h"
#include "core/pet.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Lowest view row at which the pointer still turns the pet; the pointer must be between rows 14
// and 153 (both excluded).
constexpr int kFloorBottom = 153;

// 0 fine, 1 napping, 2 frightened.
int comfortNeed(const RoomFrame& f, const Animals& animals, int i) {
    // The index has to be valid for both the room's pieces and the animals' crits, because a
    // target kept from an earlier frame can point past either list once a piece goes away; any
    // such index counts as fine (0).
    const auto& pieces = f.game.room();
    if (i < 0 || static_cast<size_t>(i) >= pieces.size() || static_cast<size_t>(i) >= animals.crits.size())
        return 0;
    const core::Placed& p = pieces[static_cast<size_t>(i)];
    const core::DecorDef* def = core::findDecor(p.id);
    const Crit& c = animals.crits[static_cast<size_t>(i)];
    // Only animal-mounted decor counts, never livestock, and never an animal that is walking at
    // the moment.
    if (!def || def->mount != core::kAnimal || core::isLivestock(p.id) || c.walking) return 0;
    // A hiding animal needs comfort most (2) and a napping one less (1); any other life state
    // needs nothing.
    return c.life == CritLife::Hiding ? 2 : c.life == CritLife::Napping ? 1 : 0;
}

void turnToPointer(const RoomFrame& f, PetWalk& walk, const Visit& visit) {
    const App& app = f.app;
    // No turning while the pet walks, while the pointer is outside the view (mouseX below 0), or
    // while a visitor is staying.
    if (walk.walking || app.mouseX < 0 || (visit.here && visit.phase == VisitPhase::Staying)) return;
    // Converts the pointer from screen to room coordinates by adding the view offset and removing
    // the current offset.
    const int x = app.mouseX + ui::viewOx() - ui::curOx();
    const int y = app.mouseY + ui::viewOy() - ui::curOy();
    // A 12-pixel dead zone keeps the pet from flipping back and forth under the pointer: with petX
    // 100, a pointer at x 110 changes nothing, while one at x 80 makes it face left.
    if (y > 14 && y < kFloorBottom && std::fabs(x - walk.petX) > 12) walk.facingLeft = walk.petX > x;
}

void lookForAnimal(const RoomFrame& f, Stroking& st, const Animals& animals, const Visit& visit, double dt) {
    // The countdown runs every frame, whether or not an animal needs comfort.
    st.careTimer -= dt;
    int first = -1, frightened = -1;
    for (int i = 0; i < static_cast<int>(f.game.room().size()); ++i) {
        const int need = comfortNeed(f, animals, i);
        // Both searches keep the first match in room order.
        if (need > 0 && first < 0) first = i;
        if (need == 2 && frightened < 0) frightened = i;
    }
    // A frightened animal is visited once the timer drops below 30, a napping one only once it
    // reaches 0. So after a stroke, which sets 35 to 65 s, a frightened animal is reached 5 to 35
    // s later.
    const bool goes = frightened >= 0 ? st.careTimer < 30 : first >= 0 && st.careTimer <= 0;
    if (!goes) {
        // With no needy animal the timer is rearmed to 12 s. With a needy one the timer is left
        // alone until it is due.
        if (first < 0 && st.careTimer <= 0) st.careTimer = 12;
        return;
    }
    // The timer restarts even when a visitor keeps the pet from picking a target.
    st.careTimer = 12;
    if (!visit.here) st.careTarget = frightened >= 0 ? frightened : first;
}

void stroke(const RoomFrame& f, RoomServices& s, Stroking& st, PetWalk& walk, const core::Placed& p, Crit& c,
            bool frightened) {
    walk.reaction = Reaction::Cuddle;
    walk.reactionT = 1.4;
    walk.facingLeft = walk.petX > c.x;
    // The purr pitch is 1.3 times a factor between 0.94 and 1.06, taken from the fractional part
    // of 7.31 times the clock.
    s.sfx(Sfx::Purr, 1.3 * (0.94 + 0.12 * std::fmod(7.31 * s.clock(), 1.0)));
    s.burst(PartKind::Heart, 2, c.x, p.y - 14, 6, 14);
    if (frightened) {
        // A frightened animal's stateTime is cut to at most 0.8.
        c.stateTime = std::min(0.8, c.stateTime);
        s.sfx(Sfx::Giggle, pitch(f.pet), 0.3);
    }
    st.careTarget = -1;
    // The next search waits 35 to 65 s, spread by the clock.
    st.careTimer = 35 + std::fmod(7.7 * s.clock(), 30.0);
}

void goToAnimal(const RoomFrame& f, RoomServices& s, Stroking& st, PetWalk& walk, Animals& animals) {
    // The target is checked again every frame, so it is dropped as soon as the animal no longer
    // needs comfort.
    const int need = comfortNeed(f, animals, st.careTarget);
    if (need == 0) {
        st.careTarget = -1;  // it woke, walked off or was carried away
        return;
    }
    const auto i = static_cast<size_t>(st.careTarget);
    Crit& c = animals.crits[i];
    // The pet stands 13 px from the animal on the side it already stands on, clamped to the floor
    // range 12 to 308. With the pet at 50 and the animal at 200, the spot is 187.
    const double spot = std::clamp(walk.petX < c.x ? c.x - 13 : c.x + 13, 12.0, 308.0);
    walk.targetX = spot;
    walk.idleTimer = 3;
    // The stroke happens once the pet is within 1.5 px of its spot.
    if (std::fabs(walk.petX - spot) <= 1.5) stroke(f, s, st, walk, f.game.room()[i], c, need == 2);
}

}  // namespace

bool petFreeToStroke(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const Handling& hand,
                     const PetSigns& signs, const CareBar& care, const Visit& visit) {
    const core::Pet& pet = f.pet;
    // The pet must be in the room on show, hatched and alive, awake and not crying, with no act,
    // reaction, grab, edit mode, trick, potty state, open feed bar or visitor chat going on.
    return f.game.petRoom == f.game.here && core::hatchedAlive(pet) && !pet.asleep && !pet.crying &&
           activity.act == Act::None && walk.reaction == Reaction::None && hand.grabKind == Grab::Nothing && !hand.editMode &&
           activity.trick == Trick::None && signs.pottyState == PottyState::None && !care.feedOpen && visit.chatTime <= 0;
}

void petCareTick(const RoomFrame& f, RoomServices& s, Stroking& st, PetWalk& walk, Animals& animals,
                 const Visit& visit, bool free, double dt) {
    // Dropping the target here means a blocked frame cancels the walk, rather than resuming it
    // later.
    if (!free) {
        st.careTarget = -1;
        return;
    }
    // While a target is set, the pet neither turns to the pointer nor counts down toward another
    // search.
    if (st.careTarget >= 0) return goToAnimal(f, s, st, walk, animals);
    turnToPointer(f, walk, visit);
    lookForAnimal(f, st, animals, visit, dt);
}

}  // namespace app
