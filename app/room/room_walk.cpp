// The pet's walk: its jump, its way to a target or a bed, the reaction it
// shows and the dust behind it.
#include "app/room/room_walk.h"

#include <cmath>

#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/room/room_potty.h"
#include "app/room/room_sleep.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "core/pet.h"
#include "sound/sound.h"
#include "app/room/room_frame.h"
#include "app/room/room_signs.h"
#include "app/room/room_life.h"
#include "app/room/room_particles.h"
#include "app/room/room_activity.h"
#include "app/app.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/house.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "app/room/room_lift.h"
#include "app/room/room_animals.h"
#include "app/room/room_activity.h"

namespace app {

using sound::Sfx;

void updateReaction(RoomServices& s, PetWalk& walk, double dt) {
    if (walk.reaction == 0) return;
    walk.reactionT -= dt;
    if (walk.reactionT > 0) return;
    if (walk.reaction == 7) s.burst(PartKind::Puff, 3, walk.petX, 145, 14, 2);
    if (walk.reaction == 3) s.burst(PartKind::Sparkle, 9, walk.petX, 130, 26, 12);
    walk.reaction = 0;
}

void walkingDust(const RoomFrame& f, PetWalk& walk, Particles& fx, double dt) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (!walk.walking || game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || walk.jumpY >= 1 || outdoor()) return;
    walk.dustT -= dt;
    if (walk.dustT > 0) return;
    walk.dustT = 0.34;
    const double s = walk.facingLeft ? 1 : -1;
    addParticle(fx, {walk.petX + s * 5, 145, 5 * s, -3, 0.4, 0.4, PartKind::Puff});
}

std::optional<PottyDoor> movePet(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, PetSigns& signs,
                                 Animals& animals, Handling& hand, Lift& lift, Particles& fx,
                                 RoomWeather& climate, PlayTricks& play, RoomDrawing& drawing, Visit& visit,
                                 PartnerHome& partner, bool pottyWalkBlocked, App* sayTo, double dt) {
    core::Game& game = f.game;
    core::Pet& pet = f.pet;
    if (game.here != game.petRoom || (hand.grabKind == 1 && hand.grabMoved)) walk.walking = false;
    if (walk.jumpY > 0 || walk.jumpV != 0) {
        walk.walking = false;
        walk.jumpV += 520 * dt;
        walk.jumpY -= walk.jumpV * dt;
        if (walk.jumpY <= 0) {
            walk.jumpY = 0;
            if (walk.jumpV > 60) {
                sound::play(Sfx::Bump, 0.9);
                sound::play(Sfx::Giggle, pitch(pet), 0.15);
                s.burst(PartKind::Puff, 4, walk.petX, 144, 14, 6);
                walk.reaction = 7;
                walk.reactionT = 0.5;
            }
            walk.jumpV = 0;
            walk.targetX = walk.petX;
        }
    }
    if (pet.stage == core::Stage::Egg) {
        walk.petX = 160;
        return {};
    }
    if (pet.stage == core::Stage::Dead) return {};
    if (pet.asleep) {
        sleepWalk(f, walk, signs, fx, sayTo, dt);
        return {};
    }
    if (pet.crying) {
        walk.walking = false;
        activity.act = Act::None;
        walk.targetX = walk.petX;
        return {};
    }
    if (walk.reaction != 0) return {};
    if ((signs.pottyState == 1 || signs.pottyState == 3) && activity.act == Act::None) {
        if (!pottyWalkBlocked) return pottyWalk(f, s, signs, walk, lift, activity, animals, partner, dt);
    }
    if (updateActivity(f, s, {activity, walk, animals, fx}, {visit, partner, hand}, play, drawing, climate, dt))
        return {};
    if (std::fabs(walk.petX - walk.targetX) <= 1) {
        walk.walking = false;
        walk.idleTimer -= dt;
        if (walk.idleTimer <= 0) {
            walk.idleTimer = std::fmod(31 * f.t, 3.0) + 2;
            if (!chooseActivity(f, s, activity, animals, partner, signs, hand))
                walk.targetX = 96 + std::fmod(977 * f.t, 140.0);
        }
    } else {
        moveTo(walk, walk.targetX, dt, 14);
    }
    return {};
}

}  // namespace app
