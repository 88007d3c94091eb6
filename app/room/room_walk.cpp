// The pet's walk: its jump, its way to a target or a bed, the reaction it
// shows and the dust behind it.
#include "app/room/room_walk.h"

#include <cmath>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_life.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_potty.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_sleep.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

using sound::Sfx;

// Counts the reaction down. When it runs out, Hop leaves a dust puff at the feet and Wash a
// sparkle; every other reaction just ends.
void updateReaction(RoomServices& s, PetWalk& walk, double dt) {
    if (walk.reaction == Reaction::None) return;
    walk.reactionT -= dt;
    if (walk.reactionT > 0) return;
    if (walk.reaction == Reaction::Hop) s.burst(PartKind::Puff, 3, walk.petX, 145, 14, 2);
    if (walk.reaction == Reaction::Wash) s.burst(PartKind::Sparkle, 9, walk.petX, 130, 26, 12);
    walk.reaction = Reaction::None;
}

void walkingDust(const RoomFrame& f, PetWalk& walk, Particles& fx, double dt) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    // Dust only for a pet walking on the floor in its own room, hatched, alive and awake, and
    // never outdoors.
    if (!walk.walking || game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || walk.jumpY >= 1 || outdoor(f.game)) return;
    walk.dustT -= dt;
    if (walk.dustT > 0) return;
    walk.dustT = 0.34;
    // The puff goes behind the pet, opposite its facing, once every 0.34 s.
    const double s = walk.facingLeft ? 1 : -1;
    addParticle(fx, {walk.petX + s * 5, 145, 5 * s, -3, 0.4, 0.4, PartKind::Puff});
}

PetMove movePet(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PetSigns& signs,
                Lift& lift, bool pottyWalkBlocked, double dt) {
    PetWalk& walk = p.walk;
    // The walk stops when the pet is not in this room, or while the player drags it.
    if (f.game.here != f.game.petRoom || (c.hand.grabKind == Grab::Pet && c.hand.grabMoved)) walk.walking = false;
    // The jump runs first, so a jump falls back even when a later step holds the pet.
    petJump(f, s, walk, dt);
    if (unhatchedStays(f, walk)) return {};
    if (f.pet.asleep) {
        sleepWalk(f, s, walk, signs, p.fx, dt);
        return {};
    }
    if (cryingStands(f, walk, p.activity) || walk.reaction != Reaction::None) return {};
    if (pottyWalkDue(signs, p.activity) && !pottyWalkBlocked)
        return {pottyWalk(f, s, p, c.partner, signs, lift, dt), false};
    return {std::nullopt, true};
}

void petJump(const RoomFrame& f, RoomServices& s, PetWalk& walk, double dt) {
    if (walk.jumpY <= 0 && walk.jumpV == 0) return;
    walk.walking = false;
    // jumpY is height above the floor; gravity of 520 raises jumpV, which lowers jumpY until it
    // lands.
    walk.jumpV += 520 * dt;
    walk.jumpY -= walk.jumpV * dt;
    if (walk.jumpY > 0) return;
    walk.jumpY = 0;
    // Only a landing faster than 60 bumps.
    if (walk.jumpV > 60) {
        s.sfx(Sfx::Bump, 0.9);
        s.sfx(Sfx::Giggle, pitch(f.pet), 0.15);
        s.burst(PartKind::Puff, 4, walk.petX, 144, 14, 6);
        walk.reaction = Reaction::Hop;
        walk.reactionT = 0.5;
    }
    walk.jumpV = 0;
    // The target is set to where it landed, so it doesn't walk on afterward.
    walk.targetX = walk.petX;
}

bool unhatchedStays(const RoomFrame& f, PetWalk& walk) {
    if (f.pet.stage == core::Stage::Egg) {
        walk.petX = 160;
        return true;
    }
    return f.pet.stage == core::Stage::Dead;
}

bool cryingStands(const RoomFrame& f, PetWalk& walk, Activity& activity) {
    if (!f.pet.crying) return false;
    walk.walking = false;
    activity.act = Act::None;
    walk.targetX = walk.petX;
    return true;
}

bool pottyWalkDue(const PetSigns& signs, const Activity& activity) {
    const PottyState trip = signs.pottyState;
    return (trip == PottyState::Going || trip == PottyState::Returning) && activity.act == Act::None;
}

void idleWalk(const RoomFrame& f, RoomServices& s, const PetPlay& p, PartnerHome& partner, PetSigns& signs,
              const Handling& hand, double dt) {
    PetWalk& walk = p.walk;
    if (std::fabs(walk.petX - walk.targetX) > 1) {
        // Walks at 14 until within 1 px of the target.
        moveTo(f, walk, walk.targetX, dt, 14);
        return;
    }
    walk.walking = false;
    walk.idleTimer -= dt;
    if (walk.idleTimer > 0) return;
    // The next wait is 2..5 s, taken from the time: at f.t 1, fmod(31, 3) is 1, giving 3 s.
    walk.idleTimer = std::fmod(31 * f.t, 3.0) + 2;
    if (!chooseActivity(f, s, p.activity, p.animals, partner, signs, hand))
        walk.targetX = 96 + std::fmod(977 * f.t, 140.0);
}

}  // namespace app
