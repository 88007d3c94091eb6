// The room's per-frame driver: clocks, the pet's walking, sleep, voices and
// surprises, particles, the door walk, then at most one tap; and goTo, the
// one road every room change takes.
#include "app/room/room_update.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "app/room/room_edit.h"
#include "app/room/room_furniture.h"
#include "app/room/room_lookups.h"
#include "app/room/room_potty.h"
#include "app/room/room_sleep.h"
#include "app/room/room_stroke.h"
#include "app/room/room_surprises.h"
#include "app/room/room_taps.h"
#include "app/room/room_tracks.h"
#include "app/room/room_tricks.h"
#include "app/room/room_trick_scene.h"
#include "app/switches.h"
#include "app/ui.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

bool crossed(double prev, double now, double mark) { return prev < mark && mark <= now; }

bool isKnockTarget(const core::Placed& p) {
    static const char* kIds[] = {"plant", "vase", "trophy", "picture", "poster", "mirror"};
    if (p.state != 0) return false;
    for (const char* id : kIds)
        if (p.id == id) return true;
    return false;
}

}  // namespace

bool anyPanelOpen(const CareBar& care, const Handling& hand, const SowingPanel& sowing, const Animals& animals) {
    return care.feedOpen || hand.editMode || sowing.seedsOpen || care.careMore || animals.cardIndex >= 0;
}

void Room::update(App& a, double dt) {
    app = &a;
    core::Game& game = store::game();
    if (!game.hasPet) return;
    core::Pet& pet = game.pet;
    t += dt;
    const RoomFrame f = frame(a, game, pet);
    RoomServices s = services();
    updateFelling(f, s, forest, walk, fx, dt);
    keepOutOfRubble(f, walk, hand);
    if (!pet.asleep) signs.bedWishSaid = false;
    if (const int side = housekeeping(f, doors, walk, activity, animals, hand,
                                      arrowKeysHeld(care, sowing, hand, hold, animals, lift)))
        enterRoom(f, *this, side);
    settleToiletBalls(f, hand, animals);
    weatherTick(f, s, climate, walk, activity, hand, animals, fx, doors, now, dt);
    mineTickUi(f, hold, visit, partner, fx);
    porchTick(f, hold);
    porchUpkeep(f, s, porch, animals, hand, dt);
    pottyTrigger(f, signs);
    if (const std::optional<size_t> toilet = pottyStart(f, signs, activity, walk, hand, care, sowing, hold))
        startSurprise(s, activity, animals, hold, walk, Trick::Potty, *toilet);
    // The visit, then the partner; the third date moves the suitor in and
    // garlic breath drives the partner out.
    if (visitTick(f, s, visit, hold, walk, activity, signs, hand, animals, fx, dt)) moveIn(f, s, partner, hold, walk);
    if (partnerTick(f, s, partner, hold, walk, lift, dt))
        partnerLeaves(f, s, family, partner, visit, hold, walk, true);
    familyTick(f, s, family, hold, walk, dt);  // after the partner's own step
    updateReaction(s, walk, dt);
    walkingDust(f, walk, fx, dt);
    trackTick(f, s, walk, activity, climate, dt);
    stepParticles(fx, dt);
    sound::setMusicLevel(pet.asleep && !pet.lightOn ? 0.3 : 1.0);
    petVoices(f, signs, walk, dt);
    talkTick(f, s, family, signs, hold, visit, walk, activity, dt);
    trickGuard(f, activity, animals, hold, hand, care);
    cryingTears(f, signs, walk, fx, dt);
    if (const std::optional<PottyDoor> door =
            movePet(f, s, walk, activity, signs, animals, hold, hand, lift, fx, climate, play, drawing, visit, partner,
                    pottyWalkBlocked(care, sowing, hand, hold, animals, lift), app, dt)) {
        goTo(f, *this, door->room, door->side);
        pottyEntered(f, s, signs, activity, animals, hold, walk, *door);
    }
    stopStrayTrick(f, activity, animals, hold, hand);
    idleChirp(f, walk, activity, dt);
    if (t > 0.5) {
        const ForcedStart forced = forcedTrickStart(f, activity, walk, animals);
        if (forced.surprise != Trick::None) startSurprise(s, activity, animals, hold, walk, forced.surprise, 0);
        if (forced.act != Act::None) startActivity(activity, animals, hold, signs, hand, f.now, forced.act, forced.piece);
    }
    petCareTick(f, s, stroking, walk, animals, hold, visit, petFreeToStroke(f, walk, activity, hand, signs, care, hold),
                dt);
    forcedSurprise(f, s, activity, animals, hold, walk);
    surpriseScheduler(f, s, activity, animals, hold, walk, hand, care, sowing, dt);
    now = a.now();  // the animals' clock, also read by the steps after them
    updateCritters(f, s, animals, activity, walk, hold, signs, hand, fx, climate, drawing, dt);
    app::updateBalls(f, s, animals, walk, fx, hand, dt);
    stepRats(f, s, rats, hand, a.t);
    if (const std::optional<LiftArrival> ride = liftStep(f, s, lift, walk, signs, animals, activity, hold, dt)) {
        goTo(f, *this, ride->room, 0);
        liftArrived(f, s, lift, walk, signs, *ride);
    }
    if (const DoorWalk door = doorWalkTick(doors, dt); door != DoorWalk::None) {
        if (door == DoorWalk::Through) enterRoom(f, *this, doors.doorDir);
        return;
    }
    if (updateChest(f, s, chests, hold, fx, animals, hand, dt)) return;
    if (hold.nestAskOpen || lift.liftInside) return;
    closeStaleCard(f, animals, hand);
    if (anyPanelOpen(care, hand, sowing, animals)) {
        hand.grabKind = 0;
        hand.grabMoved = false;
        return;
    }
    Crossing crossing;
    const bool grabbed = updateGrab(f, s, hand, walk, animals, activity, hold, signs, doors, crossing, dt);
    crossDoor(f, s, *this, crossing);
    if (grabbed) return;
    if (dispatchTap(f, *this)) return;
    wearOffBounces(signs, animals, dt);
    showGreeting(f, doors);
    ratNews(f, s);
    henThiefNews(f);
    beaverTick(f, s, forest, dt);
    backKey(f, lift);
}

// ---- changing rooms ----

void enterRoom(const RoomFrame& f, Room& room, int side) {
    if (room.hand.carried >= 0) return;
    const std::string next(doorTo(room.doors, side));
    if (!next.empty()) goTo(f, room, next, side);
}

void goTo(const RoomFrame& f, Room& room, const std::string& id, int side) {
    App& app = f.app;
    if (id.empty() || room.hand.carried >= 0) return;
    core::Game& game = store::game();
    core::Pet& pet = game.pet;
    app.fadeRequest = true;
    room.signs.pottyState = 0;
    const bool hatched = pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead;
    const bool comes = game.hasPet && game.petRoom == game.here && hatched && !pet.asleep;

    clearTransients(room);
    game.here = id;
    room.doors.shownRoom = id;
    room.doors.greetText = greeting(f, id, &room.doors.greetSeconds);
    room.animals.crits.clear();
    clearParticles(room.fx);

    if (comes) placePetAfterDoor(f, room.walk, room.hold, side);
    else if (game.petRoom == id && pet.asleep) {
        const int spot = basketX();
        if (spot >= 0) room.walk.petX = room.walk.targetX = spot;
    }

    sound::play(sound::Sfx::Tick);
    room.doors.lastOnceToast.clear();
    std::string text = roomName(id);
    if (outdoor()) text += std::string(": ") + i18n::T(weatherName(weatherNow(app, game).kind));
    app.say(text, 1.6);
    room.doors.greetAfter = app.t + 1.6;
    store::saveGame();
}

void crossDoor(const RoomFrame& f, RoomServices& s, Room& room, const Crossing& crossing) {
    if (crossing.side == 0) return;
    enterRoom(f, room, crossing.side);
    crossingArrives(f, s, room.hand, room.walk, room.animals, crossing);
}

void clearTransients(Room& room) {
    stopTrick(room.animals, room.activity, room.hold);
    room.activity.act = Act::None;
    room.hand.grabKind = 0;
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
    if (!room.lift.liftInside) {
        room.lift.liftState = kLiftIdle;
        room.lift.liftDoor = 0;
        room.lift.liftPetIn = false;
        room.lift.liftCalled = false;
    }
}

// ---- felling and the mine vault ----

void updateFelling(const RoomFrame& f, RoomServices& s, Forest& forest, PetWalk& walk, Particles& fx, double dt) {
    if (!forest.fellActive) return;
    static constexpr double kStrikes[5] = {0.35, 0.8, 1.25, 1.75, 2.2};
    const double prev = forest.fellTime;
    forest.fellTime += dt;
    for (double strike : kStrikes) {
        if (!crossed(prev, forest.fellTime, strike)) continue;
        sound::play(Sfx::Click, 0.55);
        const double x0 = forest.fellX + 4 * (strike < 1.35 ? forest.fellDir : -forest.fellDir);
        const double y0 = forest.fellY - 6;
        for (int i = 0; i < 3; ++i) {
            const auto [g, h] = particleDice(i, f.t);
            addParticle(fx, {x0 + 8 * (g - 0.5), y0 + 6 * (h - 0.5), 30 * (g - 0.5), -6 - 20 * h, 1.2 + h,
                                 1.2 + h, PartKind::Crumb});
        }
    }
    if (crossed(prev, forest.fellTime, 2.35)) sound::play(Sfx::Tick, 0.5);
    if (crossed(prev, forest.fellTime, 3.15)) {
        sound::play(Sfx::Bump, 0.4);
        s.burst(PartKind::Puff, 8, forest.fellX + 30 * forest.fellDir, forest.fellY - 4, 34, 8);
        for (int i = 0; i < std::min(forest.fellLogs, 5); ++i)
            fx.flyIcons.push_back({gfx::itemIcon(forest.fellLog), static_cast<double>(forest.fellX + (9 * i + 12) * forest.fellDir),
                                static_cast<double>(forest.fellY - 14), 1.2});
        const std::string logName = i18n::T(("item." + forest.fellLog).c_str());
        f.app.say(fmt(i18n::T("forest.felled"), forest.fellLogs, logName.c_str()), 2.2);
        sound::play(Sfx::Pickup, 1, 0.15);
    }
    if (forest.fellTime >= 3.9) forest.fellActive = false;
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (forest.fellByPet && forest.fellTime < 3.15 && game.here == game.petRoom && !pet.asleep && pet.stage > core::Stage::Child) {
        walk.facingLeft = forest.fellDir < 0;
        walk.walking = false;
        walk.petX = walk.targetX = forest.fellX - 14 * forest.fellDir;
    }
}

void keepOutOfRubble(const RoomFrame& f, PetWalk& walk, const Handling& hand) {
    const core::Game& game = f.game;
    if (game.here != "mine_vault" || core::vaultFree(game) || game.here != game.petRoom || hand.grabKind != 0) return;
    const int d = game.mine;
    const int front = d > 13 ? 0 : mineFront(d);
    if (walk.petX < front + 8) walk.petX = walk.targetX = front + 8;
    if (game.moleFed != 0) walk.targetX = std::max(walk.targetX, static_cast<double>(front + 18));
}

// ---- balls resting in toilets ----

void settleToiletBalls(const RoomFrame& f, const Handling& hand, Animals& animals) {
    core::Game& game = f.game;
    auto it = game.house.find(game.here);
    if (it == game.house.end()) return;
    std::vector<core::Placed>& pieces = it->second;
    bool changed = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        core::Placed& ball = pieces[i];
        if (ball.id != "ball" || ball.state != 1 || static_cast<int>(i) == hand.carried) continue;
        double best = 1e9;
        int spot = 0;
        for (const core::Placed& p : pieces) {
            if (p.id != "toilet") continue;
            const int s = p.flip ? p.x + 2 : p.x - 2;
            if (std::abs(s - ball.x) < best) {
                best = std::abs(s - ball.x);
                spot = s;
            }
        }
        if (best < 4) continue;
        if (best > 40) ball.state = 0;
        else {
            ball.x = spot;
            if (i < animals.crits.size()) animals.crits[i].x = spot;
        }
        changed = true;
    }
    if (changed) store::saveGame();
}

// ---- the potty trip ----

void pottyTrigger(const RoomFrame& f, PetSigns& signs) {
    const core::Pet& pet = f.pet;
    if (signs.toiletUsesSeen < 0) signs.toiletUsesSeen = pet.toiletUses;
    if (pet.toiletUses > signs.toiletUsesSeen) {
        signs.toiletUsesSeen = pet.toiletUses;
        signs.pottyWanted = true;
    }
    if (!signs.pottySwitchRead && f.t > 1) {
        signs.pottySwitchRead = true;
        if (sw::current().isSet("POTTY")) signs.pottyWanted = true;
    }
}

std::optional<size_t> pottyStart(const RoomFrame& f, PetSigns& signs, const Activity& activity, const PetWalk& walk,
                                 const Handling& hand, const CareBar& care, const SowingPanel& sowing,
                                 const Household& hold) {
    App& a = f.app;
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (!core::hatchedAlive(pet) || pet.asleep) return std::nullopt;
    if (signs.pottyState == 2 && activity.act == Act::None) {
        if (signs.pottyReturnRoom == game.here || !core::findRoom(signs.pottyReturnRoom)) signs.pottyState = 0;
        else signs.pottyState = 3;
    }
    if (signs.pottyState != 0 || !signs.pottyWanted) return std::nullopt;
    if (game.here != game.petRoom || pet.crying || activity.act != Act::None || walk.reaction != 0 || hand.editMode || care.feedOpen ||
        sowing.seedsOpen || walk.jumpY > 0 || hold.lootState != 0 || hand.carried >= 0 || heldAndDragged(hand))
        return std::nullopt;
    signs.pottyWanted = false;
    signs.pottyReturnRoom = game.here;
    const int toilet = findRoom("toilet");
    if (toilet >= 0) {
        signs.pottyState = 2;
        return static_cast<size_t>(toilet);
    }
    signs.toiletRoom.clear();
    for (const auto& [id, pieces] : game.house) {
        for (const core::Placed& p : pieces)
            if (p.id == "toilet") {
                signs.toiletRoom = id;
                break;
            }
        if (!signs.toiletRoom.empty()) break;
    }
    if (signs.toiletRoom.empty()) return std::nullopt;
    signs.pottyState = 1;
    a.say(fmt(i18n::T("potty.going"), pet.name.c_str()), 2.2);
    sound::play(Sfx::Squeak, pitch(pet));
    return std::nullopt;
}

// ---- reactions, dust, particles ----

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

// ---- voices and sleep sounds ----

void petVoices(const RoomFrame& f, PetSigns& signs, const PetWalk& walk, double dt) {
    App& a = f.app;
    const core::Pet& pet = f.pet;
    if (pet.stage == core::Stage::Egg) {
        const double p = static_cast<double>(a.now() - pet.laid) / 120.0;
        const int level = p >= 0.9 ? 3 : p >= 0.75 ? 2 : p >= 0.5 ? 1 : 0;
        if (signs.crackLevel < 0) signs.crackLevel = level;
        else if (level > signs.crackLevel) {
            signs.crackLevel = level;
            sound::play(Sfx::Crack, 1 + 0.1 * level);
        }
        if (std::fmod(f.t, 3.0) < dt) sound::play(Sfx::Knock, 1);
        return;
    }
    if (pet.stage == core::Stage::Dead) return;
    const double pt = pitch(pet);
    if (signs.seenPoops >= 0 && pet.poops > signs.seenPoops) sound::play(Sfx::Bump, 1);
    signs.seenPoops = pet.poops;
    const bool lying = pet.asleep && (basketRoom() != store::game().here || inBed(walk, pet));
    if (lying && !signs.lyingLast) sound::play(Sfx::Yawn, pt);
    signs.lyingLast = lying;
    if (signs.retchAt > 0 && signs.retchAt <= f.t) {
        signs.retchAt = -1;
        sound::play(Sfx::Retch, pt);
    }
    if (!pet.asleep && walk.reaction == 0) {
        signs.voiceT -= dt;
        if (signs.voiceT <= 0) {
            signs.voiceT = std::fmod(37 * f.t, 9.0) + 7;
            idleVoice(f, std::fmod(13.7 * f.t, 1.0));
        }
    } else if (pet.asleep && lying) {
        signs.snoreT -= dt;
        if (signs.snoreT <= 0) {
            signs.snoreT = 3.6;
            sound::play(Sfx::Snore, pt);
        }
    }
}

void idleVoice(const RoomFrame& f, double r) {
    const core::Pet& pet = f.pet;
    const double pt = pitch(pet);
    if (pet.sick) sound::play(r < 0.6 ? Sfx::Cough : Sfx::Sneeze, pt);
    else if (pet.satiety < 25 || pet.fun < 25 || pet.love < 25) sound::play(Sfx::Whine, pt);
    else if (pet.hygiene < 25) sound::play(Sfx::Grumble, pt);
    else if (pet.trait == core::Trait::Sleepy && r < 0.4) sound::play(Sfx::Yawn, pt);
    else if (pet.trait == core::Trait::Hungry && r < 0.3) sound::play(Sfx::Grumble, 0.8 * pt);
    else sound::play(r < 0.45 ? Sfx::Babble : r < 0.75 ? Sfx::Giggle : Sfx::Squeak, pt);
}

// ---- tricks, tears and the pet's movement ----

void trickGuard(const RoomFrame& f, Activity& activity, Animals& animals, Household& hold, const Handling& hand,
                const CareBar& care) {
    const core::Pet& pet = f.pet;
    if (activity.trick == Trick::None) return;
    if (activity.act == Act::None || pet.asleep || pet.crying || hand.editMode || care.feedOpen || heldAndDragged(hand)) {
        stopTrick(animals, activity, hold);
        activity.act = Act::None;
    }
}

void stopStrayTrick(const RoomFrame& f, Activity& activity, Animals& animals, Household& hold, const Handling& hand) {
    if (f.pet.asleep || hand.editMode) {
        activity.act = Act::None;
        if (activity.trick != Trick::None) stopTrick(animals, activity, hold);
    } else if (activity.trick != Trick::None && activity.act != Act::Ball && activity.act != Act::Play && activity.act != Act::Animal &&
               activity.act != Act::Surprise) {
        stopTrick(animals, activity, hold);
    }
}

void cryingTears(const RoomFrame& f, PetSigns& signs, const PetWalk& walk, Particles& fx, double dt) {
    const core::Pet& pet = f.pet;
    if (pet.asleep || !pet.crying) {
        signs.cryT = 0;
        return;
    }
    signs.cryT -= dt;
    if (std::fmod(f.t, 0.35) < dt) {
        int w = 0, h = 0;
        gfx::tuftletSize(static_cast<int>(pet.stage), &w, &h, pet.look.vary);
        const double s = std::fmod(f.t, 0.7) < 0.35 ? -1 : 1;
        addParticle(fx, {walk.petX + 0.25 * w * s, 146 - 0.55 * h - walk.jumpY, 18 * s, -14, 0.9, 0.9, PartKind::Drop});
    }
    if (signs.cryT <= 0) {
        signs.cryT = 3.2;
        sound::play(Sfx::Cry, pitch(pet));
    }
}

bool pottyWalkBlocked(const CareBar& care, const SowingPanel& sowing, const Handling& hand, const Household& hold,
                      const Animals& animals, const Lift& lift) {
    return care.feedOpen || sowing.seedsOpen || hand.editMode || hold.lootState != 0 || hand.carried >= 0 ||
           animals.cardIndex >= 0 || care.careMore || hold.nestAskOpen || lift.liftInside || heldAndDragged(hand);
}

std::optional<PottyDoor> movePet(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, PetSigns& signs,
                                 Animals& animals, Household& hold, Handling& hand, Lift& lift, Particles& fx,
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
        if (!pottyWalkBlocked) return pottyWalk(f, s, signs, walk, lift, activity, animals, hold, dt);
    }
    const TrickParts parts{activity, walk, animals, fx, play, drawing, hold, visit, partner, hand};
    if (updateActivity(f, s, parts, climate, sayTo, dt)) return {};
    if (std::fabs(walk.petX - walk.targetX) <= 1) {
        walk.walking = false;
        walk.idleTimer -= dt;
        if (walk.idleTimer <= 0) {
            walk.idleTimer = std::fmod(31 * f.t, 3.0) + 2;
            if (!chooseActivity(f, s, activity, animals, hold, signs, hand))
                walk.targetX = 96 + std::fmod(977 * f.t, 140.0);
        }
    } else {
        moveTo(walk, walk.targetX, dt, 14);
    }
    return {};
}

void sleepWalk(const RoomFrame& f, PetWalk& walk, PetSigns& signs, Particles& fx, App* sayTo, double dt) {
    core::Game& game = f.game;
    core::Pet& pet = f.pet;
    const std::string bedRoom = basketRoom();
    if (!bedRoom.empty() && bedRoom != game.here && game.here == game.petRoom) {
        double x;
        const int ox = ui::viewOx();
        if (core::roomLevel(bedRoom) != core::roomLevel(game.here)) {
            x = stairsX() >= 0 ? stairsX() : 160;
        } else {
            x = roomIdx(bedRoom) < roomIdx(game.here) ? 2 - ox : ox + 318;
        }
        moveTo(walk, x, dt, 16);
        if (std::fabs(walk.petX - x) <= 1) {
            game.petRoom = bedRoom;
            walk.walking = false;
            // Its lying spot in the bed's room; the view stays here.
            const std::string id = sleepId();
            for (const core::Placed& p : game.house[bedRoom])
                if (p.id == id) {
                    walk.petX = walk.targetX = sleepSpotX(p);
                    break;
                }
            store::saveGame();
        }
    } else if (bedRoom == game.here) {
        moveTo(walk, basketX(), dt, 14);
    }
    if (!signs.bedWishSaid && pet.stage > core::Stage::Child && sleepId() == "basket" && inBed(walk, pet)) {
        signs.bedWishSaid = true;
        if (sayTo) sayTo->say(fmt(i18n::T("wish.bed"), pet.name.c_str()), 3.0);
    }
    if (game.here == game.petRoom && sleepingNow(walk, pet) && bedRoom == game.here && std::fmod(f.t, 0.9) < dt) {
        const int n = signs.zCount++;
        const PartKind kind = n % 3 == 1 ? PartKind::BigZ : PartKind::SmallZ;
        addParticle(fx, {walk.petX + 6, static_cast<double>(sleepGround() - 22), 7, -9, 2.6, 2.6, kind});
    }
}

void idleChirp(const RoomFrame& f, PetWalk& walk, const Activity& activity, double dt) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || walk.reaction != 0 || activity.act != Act::None ||
        core::needsAttention(pet))
        return;
    if (std::fmod(f.t, 9.0) < dt) {
        walk.reaction = 7;
        walk.reactionT = 0.8;
        sound::play(Sfx::Squeak, pitch(pet));
    }
}

// ---- surprises ----

bool surpriseBlocked(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Handling& hand,
                     const CareBar& care, const SowingPanel& sowing) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    return game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || pet.crying || activity.act != Act::None ||
           walk.reaction != 0 || hand.editMode || care.feedOpen || sowing.seedsOpen || walk.jumpY > 0 || heldAndDragged(hand);
}

void surpriseScheduler(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, Household& hold,
                       PetWalk& walk, const Handling& hand, const CareBar& care, const SowingPanel& sowing, double dt) {
    App& a = f.app;
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (surpriseBlocked(f, activity, walk, hand, care, sowing)) {
        if (activity.vomitPending) activity.vomitTimer -= dt;
        return;
    }
    if (activity.vomitPending) {
        activity.vomitTimer -= dt;
        if (activity.vomitTimer <= 0) {
            activity.vomitPending = false;
            startSurprise(s, activity, animals, hold, walk, Trick::Vomit, 0);
            a.say(i18n::T("surprise.vomit"), 2.2);
        }
        return;
    }
    activity.surpriseTimer -= dt;
    if (activity.surpriseTimer > 0) return;
    activity.surpriseTimer = 60 + 120 * s.rngUniform();
    std::vector<size_t> knock;
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (isKnockTarget(pieces[i])) knock.push_back(i);
    const bool butterflies = outdoor() && butterflyTime(a.now() + a.tzOffset());
    const std::vector<Trick> list = surpriseCandidates(pet, !knock.empty(), butterflies);
    const Trick choice = list[s.rngIndex(static_cast<uint32_t>(list.size()))];
    if (choice == Trick::Knock) {
        startSurprise(s, activity, animals, hold, walk, Trick::Knock, knock[s.rngIndex(static_cast<uint32_t>(knock.size()))]);
        return;
    }
    startSurprise(s, activity, animals, hold, walk, choice, 0);
    if (choice == Trick::Hiccup) a.say(i18n::T("surprise.hiccup"), 1.4);
    if (choice == Trick::Vomit) a.say(i18n::T("surprise.vomit"), 2.2);
}

bool butterflyTime(int64_t localNow) {
    const int64_t sec = ((localNow % 86400) + 86400) % 86400;
    return sec >= 25201 && sec <= 71999;  // 07:00:01 to 19:59:59
}

std::vector<Trick> surpriseCandidates(const core::Pet& pet, bool knockTarget, bool butterflyTime) {
    std::vector<Trick> list = {Trick::Sing, Trick::Sing, Trick::Hiccup, Trick::Trip};
    if (pet.stage == core::Stage::Senior) {
        list.push_back(Trick::Floornap);
    } else {
        list.push_back(Trick::Roll);
        if (pet.stage != core::Stage::Baby) list.push_back(Trick::Longjump);
        if (pet.stage == core::Stage::Baby || pet.stage == core::Stage::Child) list.push_back(Trick::Toot);
        list.push_back(Trick::Floornap);
    }
    if (pet.energy < 50) list.push_back(Trick::Floornap);
    if (pet.sick) list.push_back(Trick::Vomit);
    if (knockTarget) list.insert(list.end(), 2, Trick::Knock);
    if (butterflyTime) list.insert(list.end(), 2, Trick::Butterfly);
    return list;
}

// ---- door walk ----

DoorWalk doorWalkTick(Doors& doors, double dt) {
    if (doors.doorWalk <= 0) return DoorWalk::None;
    doors.doorWalk += dt / 0.4;
    if (doors.doorWalk < 1) return DoorWalk::Walking;
    doors.doorWalk = 0;
    return DoorWalk::Through;
}

// ---- closing steps ----

void closeStaleCard(const RoomFrame& f, Animals& animals, const Handling& hand) {
    const core::Game& game = f.game;
    if (animals.cardIndex >= 0 &&
        (hand.editMode || static_cast<size_t>(animals.cardIndex) >= game.room().size() ||
         game.room()[static_cast<size_t>(animals.cardIndex)].id != animals.cardId)) {
        animals.cardIndex = -1;
        animals.renaming = false;
        animals.confirm = 0;
    }
}

void wearOffBounces(PetSigns& signs, Animals& animals, double dt) {
    signs.eggWobble = std::max(0.0, signs.eggWobble - dt);
    animals.octopusBounce = std::max(0.0, animals.octopusBounce - dt);
    animals.turtleBounce = std::max(0.0, animals.turtleBounce - dt);
}

void backKey(const RoomFrame& f, const Lift& lift) {
    App& a = f.app;
    if (a.hit(Key::Back) && !lift.liftUsedBack) {
        sound::play(Sfx::Back, 1);
        a.pop(1);
    }
}

void showGreeting(const RoomFrame& f, Doors& doors) {
    App& a = f.app;
    if (doors.greetText.empty() || a.t < doors.greetAfter) return;
    a.say(doors.greetText, doors.greetSeconds);
    doors.greetText.clear();
}

void henThiefNews(const RoomFrame& f) {
    App& a = f.app;
    core::Game& game = f.game;
    const int n = game.foxTaken;
    if (n <= 0 || game.here != "barn_hens") return;
    const int64_t day = static_cast<int64_t>(std::floor(static_cast<double>(a.now()) / 86400.0));
    const bool fox = (static_cast<uint64_t>(day) + game.seed) % 2 == 0;
    if (n == 1) a.say(i18n::T(fox ? "farm.fox1" : "farm.marten1"), 4.0);
    else a.say(fmt(i18n::T(fox ? "farm.foxN" : "farm.martenN"), n), 4.0);
    sound::play(Sfx::BadNews, 1);
    logline("INFO", fmt("%s took %d hen(s) while away", fox ? "fox" : "marten", n));
    game.foxTaken = 0;
    store::saveGame();
}

}  // namespace app
