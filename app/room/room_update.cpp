// The room's per-frame driver: clocks, the pet's walking, sleep, voices and
// surprises, particles, the door walk, then at most one tap; and goTo, the
// one road every room change takes.
#include "app/room/room_update.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "app/room/room_card.h"
#include "app/room/room_edit.h"
#include "app/room/room_farm.h"
#include "app/room/room_forest.h"
#include "app/room/room_furniture.h"
#include "app/room/room_life.h"
#include "app/room/room_lookups.h"
#include "app/room/room_mine.h"
#include "app/room/room_nav.h"
#include "app/room/room_potty.h"
#include "app/room/room_sounds.h"
#include "app/room/room_stroke.h"
#include "app/room/room_surprises.h"
#include "app/room/room_taps.h"
#include "app/room/room_tracks.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

void Room::update(App& a, double dt) {
    core::Game& game = store::game();
    // Without a pet nothing runs, and the clock t does not advance either.
    if (!game.hasPet) return;
    core::Pet& pet = game.pet;
    t += dt;
    const RoomFrame f = frame(a, game, pet);
    RoomServices s = services();
    updateFelling(f, s, forest, walk, fx, dt);
    keepOutOfRubble(f, walk, hand);
    // The bed wish is cleared whenever the pet is awake, so it can be said again at the next
    // sleep.
    if (!pet.asleep) signs.bedWishSaid = false;
    // housekeeping returns a door side, which is nonzero when the room should change.
    if (const int side = housekeeping(f, s, doors, walk, activity, animals, hand,
                                      arrowKeysHeld(care, sowing, hand, chests, family, animals, lift)))
        enterRoom(f, s, *this, side);
    settleToiletBalls(f, s, hand, animals);
    weatherTick(f, s, climate, WeatherScene{walk, activity, hand, animals, fx, doors}, dt);
    mineTickUi(f, s, moles, visit, partner, fx);
    porchUpkeep(f, s, porch, animals, hand, dt);
    pottyTrigger(f, signs);
    pottyTrickOver(f, signs, activity);
    const bool pottyClear = pottyWayClear(f, activity, walk, hand, care, sowing, chests);
    // A potty trip starts as a surprise at the returned toilet's index.
    if (const std::optional<size_t> toilet = pottyStart(f, s, signs, pottyClear))
        startSurprise(f.game, s, activity, animals, partner, walk, Trick::Potty, *toilet);
    // The visit, then the partner; the third date moves the suitor in and
    // garlic breath drives the partner out.
    if (visitTick(f, s, visit, {walk, activity, signs, hand, animals, fx, partner}, dt)) moveIn(f, s, partner, visit, walk);
    if (partnerTick(f, s, partner, visit, family, walk, lift, dt))
        partnerLeaves(f, s, family, partner, visit, walk, true);
    familyTick(f, s, family, partner, walk, dt);  // after the partner's own step
    updateReaction(s, walk, dt);
    walkingDust(f, walk, fx, dt);
    trackTick(f, s, walk, activity, climate, dt);
    stepParticles(fx, dt);
    // The music drops to 0.3 when the pet sleeps with the light off.
    s.setMusicLevel(pet.asleep && !pet.lightOn ? 0.3 : 1.0);
    petVoices(f, s, signs, walk, dt);
    talkTick(f, s, family, signs, visit, walk, activity, dt);
    trickGuard(f, activity, animals, partner, hand, care);
    cryingTears(f, s, signs, walk, fx, dt);
    const PetPlay petPlay{activity, walk, animals, fx};
    const TrickCompany company{visit, partner, hand};
    const bool pottyBlocked = pottyWalkBlocked(care, sowing, hand, chests, family, animals, lift);
    const PetMove move = movePet(f, s, petPlay, company, signs, lift, pottyBlocked, dt);
    if (move.door) {
        // The room changes first, so pottyEntered sees the new room.
        goTo(f, s, *this, move.door->room, move.door->side);
        pottyEntered(f, s, signs, activity, animals, partner, walk, *move.door);
    }
    // The idle walk runs only when the pet is free to move and no activity is using this frame.
    if (move.free && !updateActivity(f, s, petPlay, company, play, drawing, climate, dt))
        idleWalk(f, s, petPlay, partner, signs, hand, dt);
    stopStrayTrick(f, activity, animals, partner, hand);
    idleChirp(f, s, walk, activity, dt);
    // Forced starts wait until the room's clock t passes 0.5 s.
    if (t > 0.5) {
        const ForcedStart forced = forcedTrickStart(f, activity, walk, animals);
        if (forced.surprise != Trick::None) startSurprise(f.game, s, activity, animals, partner, walk, forced.surprise, 0);
        if (forced.act != Act::None)
            startActivity(f, activity, animals, partner, signs, hand, forced.act, forced.piece);
    }
    petCareTick(f, s, stroking, walk, animals, visit, petFreeToStroke(f, walk, activity, hand, signs, care, visit),
                dt);
    forcedSurprise(f, s, activity, animals, partner, walk);
    surpriseScheduler(f, s, activity, animals, partner, walk, surpriseBlocked(f, activity, walk, hand, care, sowing), dt);
    updateCritters(f, s, animals, PetMeeting{activity, walk, partner, signs, hand}, fx, climate, drawing, dt);
    app::updateBalls(f, s, animals, walk, fx, hand, dt);
    stepRats(f, s, rats, hand, a.t);
    applyLiftSwitch(f, s, lift, walk, animals, activity, partner);
    if (const std::optional<LiftArrival> ride = liftStep(f, s, lift, walk, signs, dt)) {
        // A lift ride arrives with side 0, which is not a door side.
        goTo(f, s, *this, ride->room, 0);
        liftArrived(f, s, lift, walk, signs, *ride);
    }
    // While a door walk is running, the rest of the frame is skipped. Only Through actually enters
    // the next room.
    if (const DoorWalk door = doorWalkTick(doors, dt); door != DoorWalk::None) {
        if (door == DoorWalk::Through) enterRoom(f, s, *this, doors.dir);
        return;
    }
    if (updateChest(f, s, chests, fx, animals, hand, dt)) return;
    if (family.nestAskOpen || lift.inside) return;
    closeStaleCard(f, animals, hand);
    // An open panel cancels any grab and blocks taps.
    if (anyPanelOpen(care, hand, sowing, animals)) {
        hand.grabKind = Grab::Nothing;
        hand.grabMoved = false;
        return;
    }
    Crossing crossing;
    const bool grabbed = updateGrab(f, s, hand, walk, {animals, activity, partner, signs}, doors, crossing, dt);
    crossDoor(f, s, *this, crossing);
    // At most one of a grab or a tap is handled each frame. The later upkeep runs only when
    // neither happened.
    if (grabbed) return;
    if (dispatchTap(f, s, *this)) return;
    wearOffBounces(signs, animals, dt);
    showGreeting(f, doors);
    ratNews(f, s);
    henThiefNews(f, s);
    beaverTick(f, s, forest, dt);
    backKey(f, s, lift);
}

// ---- changing rooms ----

void enterRoom(const RoomFrame& f, RoomServices& s, Room& room, int side) {
    // No room change is made while the hand carries something, since carried is -1 or below only
    // when nothing is held.
    if (room.hand.carried >= 0) return;
    const std::string next(doorTo(f.game, room.doors, side));
    // An empty id from doorTo means there is no door on that side.
    if (!next.empty()) goTo(f, s, room, next, side);
}

void goTo(const RoomFrame& f, RoomServices& s, Room& room, const std::string& id, int side) {
    App& app = f.app;
    if (id.empty() || room.hand.carried >= 0) return;
    core::Game& game = f.game;
    const core::Pet& pet = game.pet;
    app.fadeRequest = true;
    room.signs.pottyState = PottyState::None;
    const bool hatched = pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead;
    // This must be worked out before game.here changes. The pet follows only from the room being
    // left, when hatched and awake.
    const bool comes = game.hasPet && game.petRoom == game.here && hatched && !pet.asleep;

    // Tricks and open panels are cleared while the old room is still current.
    clearTransients(game, room);
    game.here = id;
    room.doors.shownRoom = id;
    room.doors.greetText = greeting(f, id, &room.doors.greetSeconds);
    // The old room's critters and particles are dropped. The new room's critters are not loaded
    // here.
    room.animals.crits.clear();
    clearParticles(room.fx);

    if (comes) placePetAfterDoor(f, room.walk, room.visit, side);
    else if (game.petRoom == id && pet.asleep) {
        const int spot = basketX(game);
        if (spot >= 0) room.walk.petX = room.walk.targetX = spot;
    }

    s.sfx(sound::Sfx::Tick);
    room.doors.lastOnceToast.clear();
    std::string text = roomName(id);
    if (outdoor(f.game)) text += std::string(": ") + i18n::T(weatherName(weatherNow(room.climate, f).kind));
    app.say(text, 1.6);
    // The greeting waits until the 1.6 s room-name toast is over.
    room.doors.greetAfter = app.t + 1.6;
    // Every room change saves the game.
    s.storeGame();
}

void crossDoor(const RoomFrame& f, RoomServices& s, Room& room, const Crossing& crossing) {
    // A side of 0 means no door was crossed this frame.
    if (crossing.side == 0) return;
    enterRoom(f, s, room, crossing.side);
    // crossingArrives runs after enterRoom.
    crossingArrives(f, s, room.hand, room.walk, room.animals, crossing);
}

void clearTransients(const core::Game& game, Room& room) {
    stopTrick(game, room.animals, room.activity, room.partner);
    room.activity.act = Act::None;
    room.hand.grabKind = Grab::Nothing;
    room.hand.grabMoved = false;
    room.care.feedOpen = false;
    room.care.careMore = false;
    room.sowing.seedsOpen = false;
    room.animals.cardIndex = -1;
    room.animals.renaming = false;
    room.animals.confirm = 0;
    room.animals.tagIndex = -1;
    room.garden.pokeIdx = -1;
    room.garden.wormPiece = -1;
    room.rats.holeArmed = -1;
    room.animals.troughArmed = -1;
    room.forest.fellActive = false;
    room.forest.beaverRunning = false;
    if (!room.lift.inside) {
        // Lift state is reset only when the pet is not inside, so a ride in progress survives the
        // room change.
        room.lift.state = kLiftIdle;
        room.lift.door = 0;
        room.lift.petIn = false;
        room.lift.called = false;
    }
}

}  // namespace app
