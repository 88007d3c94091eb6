// The house pets' own life between their wanderings: naps in a warm spot,
// sitting at a window, fetching a ball for the pet, hiding from thunder and
// running to the door when the bell rings.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/room/room.h"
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

void ownLife(Room& room, size_t i, Crit& c, const std::string& id, double dt, double speed) {
    if (c.life >= kToNap && c.life <= kCarryBall) return lifeState(room, i, c, id, dt, speed);
    c.life = kFree;
    const core::Pet& pet = store::game().pet;
    if (!room.animals.petLifeSwitchRead) {
        room.animals.petLifeSwitchRead = true;
        room.animals.petLifeSwitch = sw::current().find("PETLIFE");
    }
    bool forced = false;
    if (room.animals.petLifeSwitch && room.t > 1.0) {
        forced = room.t < 1.5 || (std::strcmp(room.animals.petLifeSwitch, "fetch") == 0 && room.t < 60 && room.animals.fetchDog < 0 && room.activity.act == Act::None);
    }
    if (forced) {
        c.decide = 0;
        c.buddy = -1;
        c.wait = std::max(c.wait, 0.1);
    } else {
        if (c.wait < 0) return wander(room, pet, i, dt, speed);
        if (c.decide < 0) c.decide = 8 + 30 * lifeHash(13 * static_cast<int>(i) + 3);
    }
    c.decide -= dt;
    if (c.decide > 0) return wander(room, pet, i, dt, speed);
    if (!lifeDecide(room, i, c, id)) wander(room, pet, i, dt, speed);
}

void lifeRest(const Room& room, size_t i, Crit& c) {
    c.life = kFree;
    c.wait = 1.0;
    c.decide = 30 + 40 * lifeHash(lifeKey(room.t, i, 977));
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

bool lifeDecide(Room& room, size_t i, Crit& c, const std::string& id) {
    const core::Game& game = store::game();
    const core::Pet& pet = game.pet;
    c.decide = 30 + 40 * lifeHash(lifeKey(room.t, i, 2931));
    const double hour = room.climate.daySecond / 3600.0;
    const bool night = hour >= 21.5 || hour < 6.5;
    const bool owl = nocturnal(id);
    double p;
    if (owl) p = night ? 0.1 : 0.7;
    else if (night) p = 0.85;
    else p = id == "cat" || id == "turtle" ? 0.55 : core::isDog(id) ? 0.4 : 0.3;
    const auto sky = static_cast<core::Sky>(room.climate.weatherKind);
    if (outdoor() && (sky == core::Sky::Rain || sky == core::Sky::Thunder || sky == core::Sky::Snow)) p = 0;
    const std::string_view forcedAs = room.animals.petLifeSwitch ? room.animals.petLifeSwitch : "";
    double r = lifeHash(lifeKey(room.t, i, 3908));
    if (room.animals.petLifeSwitch) r = forcedAs == "nap" ? 0 : p + 0.01;
    if (r < p) {
        startNap(room, i, c, id, owl, night);
        return true;
    }
    if (forcedAs == "fetch") r = p + 0.31;
    const bool dog = core::isDog(id);
    const double f = room.animals.petLifeSwitch ? 0.3 : 0.15;
    if (dog && p + f <= r && r < p + 0.45 && room.animals.fetchDog < 0 && game.petRoom == game.here && room.activity.act == Act::None &&
        !pet.asleep && hatched(pet) && room.hand.grabKind == 0) {
        const auto& pieces = game.room();
        for (size_t u = 0; u < pieces.size() && u < room.animals.crits.size(); ++u) {
            if (!ballFree(room.hand, u) || room.animals.crits[u].held || room.animals.crits[u].z >= 1) continue;
            room.animals.fetchDog = static_cast<int>(i);
            room.animals.fetchBall = static_cast<int>(u);
            c.life = kToBall;
            c.stateTime = 14;
            return true;
        }
    }
    if ((dog || id == "cat") && r < p + 0.3 && !outdoor()) {
        const auto& pieces = game.room();
        for (size_t w = 0; w < pieces.size(); ++w) {
            if (pieces[w].id != "window" || (w < room.animals.crits.size() && room.animals.crits[w].onBlend >= 0.5)) continue;
            const int side = static_cast<int>(i % 3) - 1;
            c.tx = std::clamp(pieces[w].x - 8.0 + 9 * side, 14.0, 306.0);
            c.life = kToWindow;
            return true;
        }
    }
    return false;
}

void startNap(Room& room, size_t i, Crit& c, const std::string&, bool owl, bool night) {
    const auto& pieces = store::game().room();
    double spot = c.x;
    const int fire = findRoom("fireplace");
    if (!room.drawing.beams.empty() && !owl) {
        const Beam& b = room.drawing.beams[i % room.drawing.beams.size()];
        spot = (b.left + b.right) / 2.0 + 0.8 * b.shift;
    } else if (fire >= 0 && (room.climate.roomTemp < 20.5 || night)) {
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
    c.stateTime = 35 * lifeHash(lifeKey(room.t, i, 4885)) + (!owl && night ? 70 : 20);
}

void lifeState(Room& room, size_t i, Crit& c, const std::string& id, double dt, double speed) {
    switch (c.life) {
        case kToNap:
            if (!lifeWalk(c, speed, dt)) break;
            if (c.hop <= 0) c.life = kNapping;
            break;
        case kNapping:
            c.walking = false;
            if (c.hop > 0) {
                lifeRest(room, i, c);
                wander(room, store::game().pet, i, dt, speed);
                break;
            }
            c.stateTime -= dt;
            if (c.stateTime <= 0) {
                c.hop = 0.5;
                lifeRest(room, i, c);
            }
            break;
        case kHiding:
            if (!lifeWalk(c, 2.4 * speed, dt)) break;
            c.stateTime -= dt;
            if (c.stateTime <= 0) lifeRest(room, i, c);
            break;
        case kDoorRun:
            if (!lifeWalk(c, 2 * speed, dt)) break;
            c.life = kDoorCall;
            c.faceLeft = c.walking = false;
            c.stateTime = 3.2;
            c.hop = 0.6;
            critterSound(room, id);
            break;
        case kDoorCall: {
            c.walking = false;
            const double before = c.stateTime;
            c.stateTime -= dt;
            if (before > 1.6 && c.stateTime <= 1.6) {
                c.hop = 0.6;
                critterSound(room, id);
            }
            if (c.stateTime <= 0) lifeRest(room, i, c);
            break;
        }
        case kToWindow:
            if (!lifeWalk(c, speed, dt)) break;
            c.life = kAtWindow;
            c.faceLeft = c.walking = false;
            c.stateTime = 8 + 9 * lifeHash(lifeKey(room.t, i, 1954));
            break;
        case kAtWindow:
            c.walking = false;
            c.stateTime -= dt;
            if (c.stateTime <= 0 || c.hop > 0) lifeRest(room, i, c);
            break;
        default:
            fetchStep(room, i, c, id, dt, speed);
            break;
    }
}

void fetchStep(Room& room, size_t i, Crit& c, const std::string& id, double dt, double speed) {
    const core::Game& game = store::game();
    const core::Pet& pet = game.pet;
    c.stateTime -= dt;
    const bool mine = room.animals.fetchDog == static_cast<int>(i);
    const bool goesOn = mine && room.animals.fetchBall >= 0 && static_cast<size_t>(room.animals.fetchBall) < room.animals.crits.size() &&
                        ballFree(room.hand, static_cast<size_t>(room.animals.fetchBall)) && room.activity.act == Act::None && room.hand.grabKind == 0 &&
                        !pet.asleep && game.petRoom == game.here && c.stateTime > 0;
    if (!goesOn) {
        if (mine) {
            if (room.animals.fetchBall >= 0 && static_cast<size_t>(room.animals.fetchBall) < room.animals.crits.size())
                room.animals.crits[static_cast<size_t>(room.animals.fetchBall)].held = false;
            room.animals.fetchDog = room.animals.fetchBall = -1;
        }
        lifeRest(room, i, c);
        return;
    }
    const size_t u = static_cast<size_t>(room.animals.fetchBall);
    Crit& ball = room.animals.crits[u];
    if (c.life == kToBall) {
        c.tx = ball.x;
        if (lifeWalk(c, 1.8 * speed, dt) || std::fabs(c.x - ball.x) <= 3) {
            c.life = kCarryBall;
            logline("INFO", "pet life: " + id + " fetches the ball");
            ball.held = true;
            ball.vz = ball.vx = 0;
            room.sfx(sound::Sfx::Bump, 1.7, 0.0);
        }
        return;
    }
    c.tx = std::clamp(room.walk.petX <= c.x ? room.walk.petX + 15 : room.walk.petX - 15, 12.0, 308.0);
    const bool there = lifeWalk(c, 1.4 * speed, dt);
    // The ball rides in the dog's mouth.
    ball.x = c.faceLeft ? c.x - 8 : c.x + 8;
    ball.z = c.walking ? 4 + std::fabs(std::sin(6.283 * c.phase)) : 4;
    if (!there) return;
    c.faceLeft = room.walk.petX < c.x;
    ball.x = room.walk.petX >= c.x ? c.x + 9 : c.x - 9;
    ball.held = false;
    room.animals.fetchDog = room.animals.fetchBall = -1;
    c.hop = 0.8;
    critterSound(room, id);
    lifeRest(room, i, c);
    if (!pet.sick && pet.energy >= 15 && hatched(pet)) startActivity(room, Act::Ball, u);
}

}  // namespace app
