// The room's per-frame driver: clocks, the pet's walking, sleep, voices and
// surprises, particles, the door walk, then at most one tap.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/room/room.h"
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

bool falls(PartKind k) {
    switch (k) {
        case PartKind::Crumb: case PartKind::Coin: case PartKind::Splinter: case PartKind::Drop:
        case PartKind::Droplet: case PartKind::Sand: case PartKind::Confetti: case PartKind::Clod:
            return true;
        default:
            return false;
    }
}

bool isKnockTarget(const core::Placed& p) {
    static const char* kIds[] = {"plant", "vase", "trophy", "picture", "poster", "mirror"};
    if (p.state != 0) return false;
    for (const char* id : kIds)
        if (p.id == id) return true;
    return false;
}

}  // namespace

bool Room::anyPanelOpen() const {
    return feedOpen || editMode || seedsOpen || careMore || cardIndex >= 0;
}

void Room::update(App& a, double dt) {
    app = &a;
    core::Game& game = store::game();
    if (!game.hasPet) return;
    core::Pet& pet = game.pet;
    t += dt;
    updateFelling(dt);
    mineTickUi(a);
    keepOutOfRubble(game);
    if (!pet.asleep) bedWishSaid = false;
    housekeeping(a, pet);
    settleToiletBalls(game);
    weatherTick(a, pet, dt);
    porchTick(a, pet, dt);
    pottyTrigger(pet);
    pottyStart(a, game, pet);
    updateReaction(dt);
    walkingDust(game, pet, dt);
    trackTick(pet, dt);
    moveParticles(dt);
    moveFlyIcons(dt);
    sound::setMusicLevel(pet.asleep && !pet.lightOn ? 0.3 : 1.0);
    petVoices(a, pet, dt);
    talkTick(pet, dt);
    trickGuard(pet);
    cryingTears(pet, dt);
    movePet(a, game, pet, dt);
    if (pet.asleep || editMode) {
        act = Act::None;
        if (trick != Trick::None) stopTrick();
    } else if (trick != Trick::None && act != Act::Ball && act != Act::Play && act != Act::Animal &&
               act != Act::Surprise) {
        stopTrick();
    }
    idleChirp(game, pet, dt);
    petCareTick(a, pet, dt);
    if (t > 0.5) forcedTrickStart(pet);
    forcedSurprise(pet);
    surpriseScheduler(a, game, pet, dt);
    updateCritters(pet, dt);
    updateBalls(dt);
    liftTick(a, dt);
    if (doorWalkTick(a, dt)) return;
    if (updateChest(a, dt) || nestAskOpen || liftInside) return;
    if (cardIndex >= 0 &&
        (editMode || static_cast<size_t>(cardIndex) >= game.room().size() ||
         game.room()[static_cast<size_t>(cardIndex)].id != cardId)) {
        cardIndex = -1;
        renaming = false;
        confirm = 0;
    }
    if (anyPanelOpen()) {
        grabKind = 0;
        grabMoved = false;
        return;
    }
    if (updateGrab(a, pet, dt)) return;
    if (dispatchTap(a, game, pet)) return;
    closingSteps(a, game, dt);
}

// ---- felling and the mine vault ----

void Room::updateFelling(double dt) {
    if (!fellActive) return;
    static constexpr double kStrikes[5] = {0.35, 0.8, 1.25, 1.75, 2.2};
    const double prev = fellTime;
    fellTime += dt;
    for (double s : kStrikes) {
        if (!crossed(prev, fellTime, s)) continue;
        sound::play(Sfx::Click, 0.55);
        const double x0 = fellX + 4 * (s < 1.35 ? fellDir : -fellDir);
        const double y0 = fellY - 6;
        for (int i = 0; i < 3; ++i) {
            const double g = std::fmod(7919.0 * (i + t), 1.0);
            const double h = std::fmod(104729.0 * (i + t), 1.0);
            addParticle({x0 + 8 * (g - 0.5), y0 + 6 * (h - 0.5), 30 * (g - 0.5), -6 - 20 * h, 1.2 + h,
                                 1.2 + h, PartKind::Crumb});
        }
    }
    if (crossed(prev, fellTime, 2.35)) sound::play(Sfx::Tick, 0.5);
    if (crossed(prev, fellTime, 3.15)) {
        sound::play(Sfx::Bump, 0.4);
        burst(PartKind::Puff, 8, fellX + 30 * fellDir, fellY - 4, 34, 8);
        for (int i = 0; i < std::min(fellLogs, 5); ++i)
            flyIcons.push_back({gfx::itemIcon(fellLog), static_cast<double>(fellX + (9 * i + 12) * fellDir),
                                static_cast<double>(fellY - 14), 1.2});
        if (app) {
            const std::string logName = i18n::T(("item." + fellLog).c_str());
            app->say(fmt(i18n::T("forest.felled"), fellLogs, logName.c_str()), 2.2);
        }
        sound::play(Sfx::Pickup, 1, 0.15);
    }
    if (fellTime >= 3.9) fellActive = false;
    const core::Game& game = store::game();
    const core::Pet& pet = game.pet;
    if (fellByPet && fellTime < 3.15 && game.here == game.petRoom && !pet.asleep && pet.stage > core::Stage::Child) {
        facingLeft = fellDir < 0;
        walking = false;
        petX = targetX = fellX - 14 * fellDir;
    }
}

void Room::keepOutOfRubble(const core::Game& game) {
    if (game.here != "mine_vault" || core::vaultFree(game) || game.here != game.petRoom || grabKind != 0) return;
    const int d = game.mine;
    const int front = d > 13 ? 0 : mineFront(d);
    if (petX < front + 8) petX = targetX = front + 8;
    if (game.moleFed != 0) targetX = std::max(targetX, static_cast<double>(front + 18));
}

// ---- balls resting in toilets ----

void Room::settleToiletBalls(core::Game& game) {
    auto it = game.house.find(game.here);
    if (it == game.house.end()) return;
    std::vector<core::Placed>& pieces = it->second;
    bool changed = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        core::Placed& ball = pieces[i];
        if (ball.id != "ball" || ball.state != 1 || static_cast<int>(i) == carried) continue;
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
            if (i < crits.size()) crits[i].x = spot;
        }
        changed = true;
    }
    if (changed) store::saveGame();
}

// ---- the potty trip ----

void Room::pottyTrigger(const core::Pet& pet) {
    if (toiletUsesSeen < 0) toiletUsesSeen = pet.toiletUses;
    if (pet.toiletUses > toiletUsesSeen) {
        toiletUsesSeen = pet.toiletUses;
        pottyWanted = true;
    }
    if (!pottySwitchRead && t > 1) {
        pottySwitchRead = true;
        if (sw::current().isSet("POTTY")) pottyWanted = true;
    }
}

void Room::pottyStart(App& a, core::Game& game, const core::Pet& pet) {
    if (!core::hatchedAlive(pet) || pet.asleep) return;
    if (pottyState == 2 && act == Act::None) {
        if (pottyReturnRoom == game.here || !core::findRoom(pottyReturnRoom)) pottyState = 0;
        else pottyState = 3;
    }
    if (pottyState != 0 || !pottyWanted) return;
    if (game.here != game.petRoom || pet.crying || act != Act::None || reaction != 0 || editMode || feedOpen ||
        seedsOpen || jumpY > 0 || lootState != 0 || carried >= 0 || heldAndDragged())
        return;
    pottyWanted = false;
    pottyReturnRoom = game.here;
    const int toilet = findRoom("toilet");
    if (toilet >= 0) {
        startSurprise(Trick::Potty, static_cast<size_t>(toilet));
        pottyState = 2;
        return;
    }
    toiletRoom.clear();
    for (const auto& [room, pieces] : game.house) {
        for (const core::Placed& p : pieces)
            if (p.id == "toilet") {
                toiletRoom = room;
                break;
            }
        if (!toiletRoom.empty()) break;
    }
    if (toiletRoom.empty()) return;
    pottyState = 1;
    a.say(fmt(i18n::T("potty.going"), pet.name.c_str()), 2.2);
    sound::play(Sfx::Squeak, pitch(pet));
}

// ---- reactions, dust, particles ----

void Room::updateReaction(double dt) {
    if (reaction == 0) return;
    reactionT -= dt;
    if (reactionT > 0) return;
    if (reaction == 7) burst(PartKind::Puff, 3, petX, 145, 14, 2);
    if (reaction == 3) burst(PartKind::Sparkle, 9, petX, 130, 26, 12);
    reaction = 0;
}

void Room::walkingDust(const core::Game& game, const core::Pet& pet, double dt) {
    if (!walking || game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || jumpY >= 1 || outdoor()) return;
    dustT -= dt;
    if (dustT > 0) return;
    dustT = 0.34;
    const double s = facingLeft ? 1 : -1;
    addParticle({petX + s * 5, 145, 5 * s, -3, 0.4, 0.4, PartKind::Puff});
}

void Room::moveParticles(double dt) {
    for (Particle& p : particles) {
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        if (falls(p.kind)) p.vy += 160 * dt;
        p.life -= dt;
    }
    // Stable removal keeps the drawing order of the survivors.
    std::erase_if(particles, [](const Particle& p) { return p.life <= 0; });
}

void Room::moveFlyIcons(double dt) {
    for (FlyIcon& f : flyIcons) {
        f.y -= 24 * dt;
        f.life -= dt;
    }
    std::erase_if(flyIcons, [](const FlyIcon& f) { return f.life <= 0; });
}

// ---- voices and sleep sounds ----

void Room::petVoices(App& a, const core::Pet& pet, double dt) {
    if (pet.stage == core::Stage::Egg) {
        const double p = static_cast<double>(a.now() - pet.laid) / 120.0;
        const int level = p >= 0.9 ? 3 : p >= 0.75 ? 2 : p >= 0.5 ? 1 : 0;
        if (crackLevel < 0) crackLevel = level;
        else if (level > crackLevel) {
            crackLevel = level;
            sound::play(Sfx::Crack, 1 + 0.1 * level);
        }
        if (std::fmod(t, 3.0) < dt) sound::play(Sfx::Knock, 1);
        return;
    }
    if (pet.stage == core::Stage::Dead) return;
    const double pt = pitch(pet);
    if (seenPoops >= 0 && pet.poops > seenPoops) sound::play(Sfx::Bump, 1);
    seenPoops = pet.poops;
    const bool lying = pet.asleep && (basketRoom() != store::game().here || inBed(pet));
    if (lying && !lyingLast) sound::play(Sfx::Yawn, pt);
    lyingLast = lying;
    if (retchAt > 0 && retchAt <= t) {
        retchAt = -1;
        sound::play(Sfx::Retch, pt);
    }
    if (!pet.asleep && reaction == 0) {
        voiceT -= dt;
        if (voiceT <= 0) {
            voiceT = std::fmod(37 * t, 9.0) + 7;
            idleVoice(pet, std::fmod(13.7 * t, 1.0));
        }
    } else if (pet.asleep && lying) {
        snoreT -= dt;
        if (snoreT <= 0) {
            snoreT = 3.6;
            sound::play(Sfx::Snore, pt);
        }
    }
}

void Room::idleVoice(const core::Pet& pet, double r) {
    const double pt = pitch(pet);
    if (pet.sick) sound::play(r < 0.6 ? Sfx::Cough : Sfx::Sneeze, pt);
    else if (pet.satiety < 25 || pet.fun < 25 || pet.love < 25) sound::play(Sfx::Whine, pt);
    else if (pet.hygiene < 25) sound::play(Sfx::Grumble, pt);
    else if (pet.trait == core::Trait::Sleepy && r < 0.4) sound::play(Sfx::Yawn, pt);
    else if (pet.trait == core::Trait::Hungry && r < 0.3) sound::play(Sfx::Grumble, 0.8 * pt);
    else sound::play(r < 0.45 ? Sfx::Babble : r < 0.75 ? Sfx::Giggle : Sfx::Squeak, pt);
}

// ---- tricks, tears and the pet's movement ----

void Room::trickGuard(const core::Pet& pet) {
    if (trick == Trick::None) return;
    if (act == Act::None || pet.asleep || pet.crying || editMode || feedOpen || heldAndDragged()) {
        stopTrick();
        act = Act::None;
    }
}

void Room::cryingTears(const core::Pet& pet, double dt) {
    if (pet.asleep || !pet.crying) {
        cryT = 0;
        return;
    }
    cryT -= dt;
    if (std::fmod(t, 0.35) < dt) {
        int w = 0, h = 0;
        gfx::tuftletSize(static_cast<int>(pet.stage), &w, &h, pet.look.vary);
        const double s = std::fmod(t, 0.7) < 0.35 ? -1 : 1;
        addParticle({petX + 0.25 * w * s, 146 - 0.55 * h - jumpY, 18 * s, -14, 0.9, 0.9, PartKind::Drop});
    }
    if (cryT <= 0) {
        cryT = 3.2;
        sound::play(Sfx::Cry, pitch(pet));
    }
}

void Room::movePet(App& a, core::Game& game, core::Pet& pet, double dt) {
    if (game.here != game.petRoom || (grabKind == 1 && grabMoved)) walking = false;
    if (jumpY > 0 || jumpV != 0) {
        walking = false;
        jumpV += 520 * dt;
        jumpY -= jumpV * dt;
        if (jumpY <= 0) {
            jumpY = 0;
            if (jumpV > 60) {
                sound::play(Sfx::Bump, 0.9);
                sound::play(Sfx::Giggle, pitch(pet), 0.15);
                burst(PartKind::Puff, 4, petX, 144, 14, 6);
                reaction = 7;
                reactionT = 0.5;
            }
            jumpV = 0;
            targetX = petX;
        }
    }
    if (pet.stage == core::Stage::Egg) {
        petX = 160;
        return;
    }
    if (pet.stage == core::Stage::Dead) return;
    if (pet.asleep) {
        sleepWalk(game, pet, dt);
        return;
    }
    if (pet.crying) {
        walking = false;
        act = Act::None;
        targetX = petX;
        return;
    }
    if (reaction != 0) return;
    if ((pottyState == 1 || pottyState == 3) && act == Act::None) {
        const bool blocked = feedOpen || seedsOpen || editMode || lootState != 0 || carried >= 0 ||
                             cardIndex >= 0 || careMore || nestAskOpen || liftInside || heldAndDragged();
        if (!blocked) {
            pottyWalk(a, dt);
            return;
        }
    }
    if (updateActivity(pet, dt)) return;
    if (std::fabs(petX - targetX) <= 1) {
        walking = false;
        idleTimer -= dt;
        if (idleTimer <= 0) {
            idleTimer = std::fmod(31 * t, 3.0) + 2;
            if (!chooseActivity(pet)) targetX = 96 + std::fmod(977 * t, 140.0);
        }
    } else {
        moveTo(targetX, dt, 14);
    }
}

void Room::sleepWalk(core::Game& game, core::Pet& pet, double dt) {
    const std::string bedRoom = basketRoom();
    if (!bedRoom.empty() && bedRoom != game.here && game.here == game.petRoom) {
        double x;
        const int ox = ui::viewOx();
        if (core::roomLevel(bedRoom) != core::roomLevel(game.here)) {
            x = stairsX() >= 0 ? stairsX() : 160;
        } else {
            x = roomIdx(bedRoom) < roomIdx(game.here) ? 2 - ox : ox + 318;
        }
        moveTo(x, dt, 16);
        if (std::fabs(petX - x) <= 1) {
            game.petRoom = bedRoom;
            walking = false;
            // Its lying spot in the bed's room; the view stays here.
            const std::string id = sleepId();
            for (const core::Placed& p : game.house[bedRoom])
                if (p.id == id) {
                    petX = targetX = sleepSpotX(p);
                    break;
                }
            store::saveGame();
        }
    } else if (bedRoom == game.here) {
        moveTo(basketX(), dt, 14);
    }
    if (!bedWishSaid && pet.stage > core::Stage::Child && sleepId() == "basket" && inBed(pet)) {
        bedWishSaid = true;
        if (app) app->say(fmt(i18n::T("wish.bed"), pet.name.c_str()), 3.0);
    }
    if (game.here == game.petRoom && sleepingNow(pet) && bedRoom == game.here && std::fmod(t, 0.9) < dt) {
        const int n = zCount++;
        const PartKind kind = n % 3 == 1 ? PartKind::BigZ : PartKind::SmallZ;
        addParticle({petX + 6, static_cast<double>(sleepGround() - 22), 7, -9, 2.6, 2.6, kind});
    }
}

void Room::idleChirp(const core::Game& game, const core::Pet& pet, double dt) {
    if (game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || reaction != 0 || act != Act::None ||
        core::needsAttention(pet))
        return;
    if (std::fmod(t, 9.0) < dt) {
        reaction = 7;
        reactionT = 0.8;
        sound::play(Sfx::Squeak, pitch(pet));
    }
}

// ---- surprises ----

bool Room::surpriseBlocked(const core::Game& game, const core::Pet& pet) const {
    return game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || pet.crying || act != Act::None ||
           reaction != 0 || editMode || feedOpen || seedsOpen || jumpY > 0 || heldAndDragged();
}

void Room::surpriseScheduler(App& a, const core::Game& game, const core::Pet& pet, double dt) {
    if (surpriseBlocked(game, pet)) {
        if (vomitPending) vomitTimer -= dt;
        return;
    }
    if (vomitPending) {
        vomitTimer -= dt;
        if (vomitTimer <= 0) {
            vomitPending = false;
            startSurprise(Trick::Vomit, 0);
            a.say(i18n::T("surprise.vomit"), 2.2);
        }
        return;
    }
    surpriseTimer -= dt;
    if (surpriseTimer > 0) return;
    surpriseTimer = 60 + 120 * rngUniform();
    std::vector<size_t> knock;
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (isKnockTarget(pieces[i])) knock.push_back(i);
    const bool butterflies = outdoor() && butterflyTime(a.now() + a.tzOffset());
    const std::vector<Trick> list = surpriseCandidates(pet, !knock.empty(), butterflies);
    const Trick choice = list[rngIndex(static_cast<uint32_t>(list.size()))];
    if (choice == Trick::Knock) {
        startSurprise(Trick::Knock, knock[rngIndex(static_cast<uint32_t>(knock.size()))]);
        return;
    }
    startSurprise(choice, 0);
    if (choice == Trick::Hiccup) a.say(i18n::T("surprise.hiccup"), 1.4);
    if (choice == Trick::Vomit) a.say(i18n::T("surprise.vomit"), 2.2);
}

bool Room::butterflyTime(int64_t localNow) {
    const int64_t sec = ((localNow % 86400) + 86400) % 86400;
    return sec >= 25201 && sec <= 71999;  // 07:00:01 to 19:59:59
}

std::vector<Room::Trick> Room::surpriseCandidates(const core::Pet& pet, bool knockTarget, bool butterflyTime) {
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

bool Room::doorWalkTick(App& a, double dt) {
    if (doorWalk <= 0) return false;
    doorWalk += dt / 0.4;
    if (doorWalk >= 1) {
        doorWalk = 0;
        enterRoom(a, doorDir);
    }
    return true;
}

// ---- closing steps ----

void Room::closingSteps(App& a, core::Game& game, double dt) {
    eggWobble = std::max(0.0, eggWobble - dt);
    octopusBounce = std::max(0.0, octopusBounce - dt);
    turtleBounce = std::max(0.0, turtleBounce - dt);
    showGreeting(a);
    henThiefNews(a, game);
    beaverTick(a, game, dt);
    if (a.hit(Key::Back) && !liftUsedBack) {
        sound::play(Sfx::Back, 1);
        a.pop(1);
    }
}

void Room::showGreeting(App& a) {
    if (greetText.empty() || a.t < greetAfter) return;
    a.say(greetText, greetSeconds);
    greetText.clear();
}

void Room::henThiefNews(App& a, core::Game& game) {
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
