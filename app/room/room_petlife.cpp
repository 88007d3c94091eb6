// The house pets' own life between their wanderings: naps in a warm spot,
// sitting at a window, fetching a ball for the pet, hiding from thunder and
// running to the door when the bell rings.
#include "app/room/room_petlife.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/room/room_activity.h"
#include "app/room/room_balls.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_frame.h"
#include "app/room/room_life.h"
#include "app/room/room_lookups.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "app/switches.h"
#include "core/decor.h"
#include "core/pet.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

// Life states of a house pet.
enum Life : int {
    kFree = 0, kToNap = 1, kNapping = 2, kHiding = 3, kDoorRun = 4, kDoorCall = 5, kToWindow = 6,
    kAtWindow = 7, kToBall = 8, kCarryBall = 9,
};

bool nocturnal(const std::string& id) { return id == "hedgehog" || id == "hamster"; }

bool hatched(const core::Pet& pet) { return pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead; }

// The decision salts keep each roll of one moment apart.
int lifeKey(double clock, size_t i, int salt) {
    return static_cast<int>(10 * clock) + 131 * static_cast<int>(i) + salt;
}

}  // namespace

void ownLife(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PetWalk& walk, Household& hold,
             PetSigns& signs, const Handling& hand, const RoomWeather& climate, const RoomDrawing& drawing, size_t i,
             Crit& c, const std::string& id, double dt, double speed) {
    if (c.life >= kToNap && c.life <= kCarryBall)
        return lifeState(f, s, animals, activity, walk, hold, signs, hand, i, c, id, dt, speed);
    c.life = kFree;
    if (!animals.petLifeSwitchRead) {
        animals.petLifeSwitchRead = true;
        animals.petLifeSwitch = sw::current().find("PETLIFE");
    }
    bool forced = false;
    if (animals.petLifeSwitch && s.clock() > 1.0) {
        forced = s.clock() < 1.5 || (std::strcmp(animals.petLifeSwitch, "fetch") == 0 && s.clock() < 60 &&
                                     animals.fetchDog < 0 && activity.act == Act::None);
    }
    if (forced) {
        c.decide = 0;
        c.buddy = -1;
        c.wait = std::max(c.wait, 0.1);
    } else {
        if (c.wait < 0) return wander(f, s, animals, PetMeeting{activity, walk, hold, signs, hand}, i, dt, speed);
        if (c.decide < 0) c.decide = 8 + 30 * lifeHash(13 * static_cast<int>(i) + 3);
    }
    c.decide -= dt;
    if (c.decide > 0) return wander(f, s, animals, PetMeeting{activity, walk, hold, signs, hand}, i, dt, speed);
    if (!lifeDecide(s, animals, activity, hand, climate, drawing, i, c, id))
        wander(f, s, animals, PetMeeting{activity, walk, hold, signs, hand}, i, dt, speed);
}

void lifeRest(RoomServices& s, size_t i, Crit& c) {
    c.life = kFree;
    c.wait = 1.0;
    c.decide = 30 + 40 * lifeHash(lifeKey(s.clock(), i, 977));
    c.tx = c.x;
}

bool lifeWalk(Crit& c, double speed, double dt) {
    if (std::fabs(c.x - c.tx) < 1) {
        c.walking = false;
        return true;
    }
    c.walking = true;
    c.faceLeft = c.x > c.tx;
    c.x += std::clamp(c.tx - c.x, -speed * dt, speed * dt);
    c.phase = std::fmod(c.phase + speed * dt / 10, 1.0);
    return false;
}

bool lifeDecide(RoomServices& s, Animals& animals, const Activity& activity, const Handling& hand,
                const RoomWeather& climate, const RoomDrawing& drawing, size_t i, Crit& c, const std::string& id) {
    const core::Game& game = store::game();
    const core::Pet& pet = game.pet;
    c.decide = 30 + 40 * lifeHash(lifeKey(s.clock(), i, 2931));
    const double hour = climate.daySecond / 3600.0;
    const bool night = hour >= 21.5 || hour < 6.5;
    const bool owl = nocturnal(id);
    double p;
    if (owl) p = night ? 0.1 : 0.7;
    else if (night) p = 0.85;
    else p = id == "cat" || id == "turtle" ? 0.55 : core::isDog(id) ? 0.4 : 0.3;
    const auto sky = static_cast<core::Sky>(climate.weatherKind);
    if (outdoor() && (sky == core::Sky::Rain || sky == core::Sky::Thunder || sky == core::Sky::Snow)) p = 0;
    const std::string_view forcedAs = animals.petLifeSwitch ? animals.petLifeSwitch : "";
    double r = lifeHash(lifeKey(s.clock(), i, 3908));
    if (animals.petLifeSwitch) r = forcedAs == "nap" ? 0 : p + 0.01;
    if (r < p) {
        startNap(s, climate, drawing, i, c, id, owl, night);
        return true;
    }
    if (forcedAs == "fetch") r = p + 0.31;
    const bool dog = core::isDog(id);
    const double f = animals.petLifeSwitch ? 0.3 : 0.15;
    if (dog && p + f <= r && r < p + 0.45 && animals.fetchDog < 0 && game.petRoom == game.here &&
        activity.act == Act::None && !pet.asleep && hatched(pet) && hand.grabKind == 0) {
        const auto& pieces = game.room();
        for (size_t u = 0; u < pieces.size() && u < animals.crits.size(); ++u) {
            if (!ballFree(game, hand, u) || animals.crits[u].held || animals.crits[u].z >= 1) continue;
            animals.fetchDog = static_cast<int>(i);
            animals.fetchBall = static_cast<int>(u);
            c.life = kToBall;
            c.stateTime = 14;
            return true;
        }
    }
    if ((dog || id == "cat") && r < p + 0.3 && !outdoor()) {
        const auto& pieces = game.room();
        for (size_t w = 0; w < pieces.size(); ++w) {
            if (pieces[w].id != "window" || (w < animals.crits.size() && animals.crits[w].onBlend >= 0.5)) continue;
            const int side = static_cast<int>(i % 3) - 1;
            c.tx = std::clamp(pieces[w].x - 8.0 + 9 * side, 14.0, 306.0);
            c.life = kToWindow;
            return true;
        }
    }
    return false;
}

void startNap(RoomServices& s, const RoomWeather& climate, const RoomDrawing& drawing, size_t i, Crit& c,
              const std::string&, bool owl, bool night) {
    const auto& pieces = store::game().room();
    double spot = c.x;
    const int fire = findRoom("fireplace");
    if (!drawing.beams.empty() && !owl) {
        const Beam& b = drawing.beams[i % drawing.beams.size()];
        spot = (b.left + b.right) / 2.0 + 0.8 * b.shift;
    } else if (fire >= 0 && (climate.roomTemp < 20.5 || night)) {
        const double fx = pieces[static_cast<size_t>(fire)].x;
        spot = fx <= c.x ? fx + 22 : fx - 22;
    } else {
        for (const core::Placed& p : pieces) {
            const core::DecorDef* def = core::findDecor(p.id);
            if (def && def->mount == core::kRug) {
                spot = p.x;
                break;
            }
        }
    }
    c.tx = std::clamp(spot + 7 * (static_cast<int>(i % 3) - 1), 14.0, 306.0);
    c.life = kToNap;
    c.stateTime = 35 * lifeHash(lifeKey(s.clock(), i, 4885)) + (!owl && night ? 70 : 20);
}

void lifeState(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PetWalk& walk,
               Household& hold, PetSigns& signs, const Handling& hand, size_t i, Crit& c, const std::string& id,
               double dt, double speed) {
    switch (c.life) {
        case kToNap:
            if (!lifeWalk(c, speed, dt)) break;
            if (c.hop <= 0) c.life = kNapping;
            break;
        case kNapping:
            c.walking = false;
            if (c.hop > 0) {
                lifeRest(s, i, c);
                wander(f, s, animals, PetMeeting{activity, walk, hold, signs, hand}, i, dt, speed);
                break;
            }
            c.stateTime -= dt;
            if (c.stateTime <= 0) {
                c.hop = 0.5;
                lifeRest(s, i, c);
            }
            break;
        case kHiding:
            if (!lifeWalk(c, 2.4 * speed, dt)) break;
            c.stateTime -= dt;
            if (c.stateTime <= 0) lifeRest(s, i, c);
            break;
        case kDoorRun:
            if (!lifeWalk(c, 2 * speed, dt)) break;
            c.life = kDoorCall;
            c.faceLeft = c.walking = false;
            c.stateTime = 3.2;
            c.hop = 0.6;
            critterSound(s, id);
            break;
        case kDoorCall: {
            c.walking = false;
            const double before = c.stateTime;
            c.stateTime -= dt;
            if (before > 1.6 && c.stateTime <= 1.6) {
                c.hop = 0.6;
                critterSound(s, id);
            }
            if (c.stateTime <= 0) lifeRest(s, i, c);
            break;
        }
        case kToWindow:
            if (!lifeWalk(c, speed, dt)) break;
            c.life = kAtWindow;
            c.faceLeft = c.walking = false;
            c.stateTime = 8 + 9 * lifeHash(lifeKey(s.clock(), i, 1954));
            break;
        case kAtWindow:
            c.walking = false;
            c.stateTime -= dt;
            if (c.stateTime <= 0 || c.hop > 0) lifeRest(s, i, c);
            break;
        default:
            fetchStep(f, s, animals, activity, walk, hold, signs, hand, i, c, id, dt, speed);
            break;
    }
}

void fetchStep(const RoomFrame& f, RoomServices& s, Animals& animals, Activity& activity, PetWalk& walk,
               Household& hold, PetSigns& signs, const Handling& hand, size_t i, Crit& c, const std::string& id,
               double dt, double speed) {
    const core::Game& game = store::game();
    const core::Pet& pet = game.pet;
    c.stateTime -= dt;
    const bool mine = animals.fetchDog == static_cast<int>(i);
    const bool goesOn = mine && animals.fetchBall >= 0 &&
                        static_cast<size_t>(animals.fetchBall) < animals.crits.size() &&
                        ballFree(f.game, hand, static_cast<size_t>(animals.fetchBall)) && activity.act == Act::None &&
                        hand.grabKind == 0 && !pet.asleep && game.petRoom == game.here && c.stateTime > 0;
    if (!goesOn) {
        if (mine) {
            if (animals.fetchBall >= 0 && static_cast<size_t>(animals.fetchBall) < animals.crits.size())
                animals.crits[static_cast<size_t>(animals.fetchBall)].held = false;
            animals.fetchDog = animals.fetchBall = -1;
        }
        lifeRest(s, i, c);
        return;
    }
    const size_t u = static_cast<size_t>(animals.fetchBall);
    Crit& ball = animals.crits[u];
    if (c.life == kToBall) {
        c.tx = ball.x;
        if (lifeWalk(c, 1.8 * speed, dt) || std::fabs(c.x - ball.x) <= 3) {
            c.life = kCarryBall;
            logline("INFO", "pet life: " + id + " fetches the ball");
            ball.held = true;
            ball.vz = ball.vx = 0;
            s.sfx(sound::Sfx::Bump, 1.7, 0.0);
        }
        return;
    }
    c.tx = std::clamp(walk.petX <= c.x ? walk.petX + 15 : walk.petX - 15, 12.0, 308.0);
    const bool there = lifeWalk(c, 1.4 * speed, dt);
    // The ball rides in the dog's mouth.
    ball.x = c.faceLeft ? c.x - 8 : c.x + 8;
    ball.z = c.walking ? 4 + std::fabs(std::sin(6.283 * c.phase)) : 4;
    if (!there) return;
    c.faceLeft = walk.petX < c.x;
    ball.x = walk.petX >= c.x ? c.x + 9 : c.x - 9;
    ball.held = false;
    animals.fetchDog = animals.fetchBall = -1;
    c.hop = 0.8;
    critterSound(s, id);
    lifeRest(s, i, c);
    if (!pet.sick && pet.energy >= 15 && hatched(pet))
        startActivity(activity, animals, hold, signs, hand, f.now, Act::Ball, u);
}

}  // namespace app
