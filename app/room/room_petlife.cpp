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
#include "app/room/room_hand.h"
#include "app/room/room_hash.h"
#include "app/room/room_lookups.h"
#include "app/room/room_services.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/pet.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

bool nocturnal(const std::string& id) { return id == "hedgehog" || id == "hamster"; }

bool hatched(const core::Pet& pet) { return pet.stage != core::Stage::Egg && pet.stage != core::Stage::Dead; }

// The animal's wander, when its own life has nothing for it.
void wanders(const RoomFrame& f, RoomServices& s, const LifeScene& l, double dt) {
    wander(f, s, l.animals, l.meet, l.i, dt, l.speed);
}

// The decision salts keep each roll of one moment apart.
int lifeKey(double clock, size_t i, int salt) {
    // The clock counts in tenths of a second, so the key changes ten times a second, and 131 steps
    // between animals. For example, clock 12.34, animal 2 and salt 977 give 123 + 262 + 977 =
    // 1362.
    return static_cast<int>(10 * clock) + 131 * static_cast<int>(i) + salt;
}

// The fetch goes on while this dog has a free ball, the pet is awake in the
// room shown with nothing else to do, and the time is not up.
bool fetchGoesOn(const RoomFrame& f, const LifeScene& l) {
    const core::Game& game = f.game;
    const Animals& animals = l.animals;
    // The ball index is checked against the list before ballFree sees it. The stateTime test ends
    // the fetch once the 14 seconds set in lifeDecide have run out in fetchStep.
    return animals.fetchDog == static_cast<int>(l.i) && animals.fetchBall >= 0 &&
           static_cast<size_t>(animals.fetchBall) < animals.crits.size() &&
           ballFree(f.game, l.meet.hand, static_cast<size_t>(animals.fetchBall)) && l.meet.activity.act == Act::None &&
           l.meet.hand.grabKind == Grab::Nothing && !f.pet.asleep && game.petRoom == game.here && l.c.stateTime > 0;
}

// This dog's fetch is over: the ball drops where it is.
void fetchEnds(RoomServices& s, const LifeScene& l) {
    Animals& animals = l.animals;
    // Only the dog that owns the shared fetch slots clears them and lets go of the ball. Any other
    // animal only rests.
    if (animals.fetchDog == static_cast<int>(l.i)) {
        if (animals.fetchBall >= 0 && static_cast<size_t>(animals.fetchBall) < animals.crits.size())
            animals.crits[static_cast<size_t>(animals.fetchBall)].held = false;
        animals.fetchDog = animals.fetchBall = -1;
    }
    lifeRest(s, l.i, l.c);
}

// The dog runs to the ball and takes it in its mouth.
void toTheBall(RoomServices& s, const LifeScene& l, double dt) {
    Crit& c = l.c;
    // This relies on fetchGoesOn having just checked the ball index for this frame.
    Crit& ball = l.animals.crits[static_cast<size_t>(l.animals.fetchBall)];
    c.tx = ball.x;
    // The dog takes the ball on arrival, or as soon as it is within 3 px while still walking,
    // since the ball may still be rolling.
    if (!lifeWalk(c, 1.8 * l.speed, dt) && std::fabs(c.x - ball.x) > 3) return;
    c.life = CritLife::CarryBall;
    logline("INFO", "pet life: " + l.id + " fetches the ball");
    ball.held = true;
    // A held ball stops moving so that it can ride in the mouth.
    ball.vz = ball.vx = 0;
    s.sfx(sound::Sfx::Bump, 1.7, 0.0);
}

// The dog carries the ball to the pet; true once it drops it there.
bool carryTheBall(const LifeScene& l, double dt) {
    Crit& c = l.c;
    const double petX = l.meet.walk.petX;
    Crit& ball = l.animals.crits[static_cast<size_t>(l.animals.fetchBall)];
    // The target is 15 px on the dog's own side of the pet, kept within 12..308. For example, a
    // pet at 100 and a dog at 150 give a target of 115.
    c.tx = std::clamp(petX <= c.x ? petX + 15 : petX - 15, 12.0, 308.0);
    const bool there = lifeWalk(c, 1.4 * l.speed, dt);
    // The ball rides in the dog's mouth.
    ball.x = c.faceLeft ? c.x - 8 : c.x + 8;
    // While the dog walks, the ball bobs between heights 4 and 5 with the walk phase.
    ball.z = c.walking ? 4 + std::fabs(std::sin(6.283 * c.phase)) : 4;
    if (!there) return false;
    c.faceLeft = petX < c.x;
    // The ball is dropped 9 px toward the pet, and no longer held, so the play can take it from
    // there.
    ball.x = petX >= c.x ? c.x + 9 : c.x - 9;
    ball.held = false;
    return true;
}

// The PETLIFE switch makes every house pet decide between the room's first
// and one and a half seconds; "fetch" keeps them deciding for a minute until
// a fetch (or another activity) is on.
bool switchDecidesNow(RoomServices& s, const LifeScene& l) {
    const char* forcedAs = l.animals.petLifeSwitch;
    // Before one second of room clock nothing is forced, so the scene can settle first.
    if (!forcedAs || s.clock() <= 1.0) return false;
    return s.clock() < 1.5 || (std::strcmp(forcedAs, "fetch") == 0 && s.clock() < 60 && l.animals.fetchDog < 0 &&
                               l.meet.activity.act == Act::None);
}

}  // namespace

// Animals already in one of the life states from ToNap to CarryBall are run by lifeState. All
// others are set Free and may decide anew.
void ownLife(const RoomFrame& f, RoomServices& s, const LifeScene& l, double dt) {
    Crit& c = l.c;
    if (c.life >= CritLife::ToNap && c.life <= CritLife::CarryBall) return lifeState(f, s, l, dt);
    c.life = CritLife::Free;
    if (switchDecidesNow(s, l)) {
        // Forcing zeroes the countdown and leaves the wait no lower than 0.1, so that lifeDecide
        // runs in this very frame.
        c.decide = 0;
        c.buddy = -1;
        c.wait = std::max(c.wait, 0.1);
    } else {
        // A negative wait leaves the animal to its wander.
        if (c.wait < 0) return wanders(f, s, l, dt);
        // The first decision comes 8 s plus 30 times a per-animal hash after the animal's start.
        if (c.decide < 0) c.decide = 8 + 30 * lifeHash(13 * static_cast<int>(l.i) + 3);
    }
    c.decide -= dt;
    if (c.decide > 0) return wanders(f, s, l, dt);
    // lifeDecide has already set the next countdown, so failing here just means wandering until
    // then.
    if (!lifeDecide(f, s, l)) wanders(f, s, l, dt);
}

void lifeRest(RoomServices& s, size_t i, Crit& c) {
    c.life = CritLife::Free;
    c.wait = 1.0;
    // Clearing the target to the current x stops any walk in progress. The next decision is 30 s
    // plus 40 times a hash away.
    c.decide = 30 + 40 * lifeHash(lifeKey(s.clock(), i, 977));
    c.tx = c.x;
}

bool lifeWalk(Crit& c, double speed, double dt) {
    // Being within 1 px counts as arrival, and the animal stops walking.
    if (std::fabs(c.x - c.tx) < 1) {
        c.walking = false;
        return true;
    }
    c.walking = true;
    c.faceLeft = c.x > c.tx;
    // The step is capped at speed*dt, so the animal never overshoots. At speed 20 and dt 0.05 it
    // moves 1 px and the walk phase gains 0.1, wrapping at 1.
    c.x += std::clamp(c.tx - c.x, -speed * dt, speed * dt);
    c.phase = std::fmod(c.phase + speed * dt / 10, 1.0);
    return false;
}

bool lifeDecide(const RoomFrame& f, RoomServices& s, const LifeScene& l) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    const Animals& animals = l.animals;
    const size_t i = l.i;
    Crit& c = l.c;
    const std::string& id = l.id;
    // The next countdown is set first, so it holds whatever is chosen below, or if nothing is.
    c.decide = 30 + 40 * lifeHash(lifeKey(s.clock(), i, 2931));
    const double hour = l.climate.daySecond / 3600.0;
    // Night runs from 21:30 to 6:30.
    const bool night = hour >= 21.5 || hour < 6.5;
    const bool owl = nocturnal(id);
    double p;
    // p is the nap chance. Hedgehog and hamster mostly nap by day; the others nap at night at
    // 0.85, and by day cat and turtle at 0.55, dogs at 0.4 and the rest at 0.3.
    if (owl) p = night ? 0.1 : 0.7;
    else if (night) p = 0.85;
    else p = id == "cat" || id == "turtle" ? 0.55 : core::isDog(id) ? 0.4 : 0.3;
    const auto sky = static_cast<core::Sky>(l.climate.kind);
    // Outdoors in rain, thunder or snow no animal naps.
    if (outdoor(f.game) && (sky == core::Sky::Rain || sky == core::Sky::Thunder || sky == core::Sky::Snow)) p = 0;
    const std::string_view forcedAs = animals.petLifeSwitch ? animals.petLifeSwitch : "";
    double r = lifeHash(lifeKey(s.clock(), i, 3908));
    // Under the switch, "nap" forces a nap. Any other value puts r just above p, which skips the
    // nap and lands in the window band.
    if (animals.petLifeSwitch) r = forcedAs == "nap" ? 0 : p + 0.01;
    if (r < p) {
        startNap(f, s, l, owl, night);
        return true;
    }
    // "fetch" puts r at p + 0.31, which is inside the fetch band but past the window band.
    if (forcedAs == "fetch") r = p + 0.31;
    const bool dog = core::isDog(id);
    const double fetchFrom = animals.petLifeSwitch ? 0.3 : 0.15;
    // The bands follow p: a nap below p, a fetch from p + 0.15 (or p + 0.3 under the switch) up to
    // p + 0.45, and a window below p + 0.3. A dog with p = 0.4 and r = 0.6 first tries a fetch,
    // then a window if no ball is free.
    if (dog && p + fetchFrom <= r && r < p + 0.45 && animals.fetchDog < 0 && game.petRoom == game.here &&
        l.meet.activity.act == Act::None && !pet.asleep && hatched(pet) && l.meet.hand.grabKind == Grab::Nothing) {
        const auto& pieces = game.room();
        for (size_t u = 0; u < pieces.size() && u < animals.crits.size(); ++u) {
            // The ball must be one that ballFree accepts, not already held and lying on the ground
            // (z below 1).
            if (!ballFree(f.game, l.meet.hand, u) || animals.crits[u].held || animals.crits[u].z >= 1) continue;
            l.animals.fetchDog = static_cast<int>(i);
            l.animals.fetchBall = static_cast<int>(u);
            c.life = CritLife::ToBall;
            c.stateTime = 14;
            return true;
        }
    }
    if ((dog || id == "cat") && r < p + 0.3 && !outdoor(f.game)) {
        const auto& pieces = game.room();
        for (size_t w = 0; w < pieces.size(); ++w) {
            // Windows whose crit blend is at 0.5 or more are skipped.
            if (pieces[w].id != "window" || (w < animals.crits.size() && animals.crits[w].onBlend >= 0.5)) continue;
            // The side is -1, 0 or 1 from the animal's index, so up to three animals sit 9 px
            // apart at one window.
            const int side = static_cast<int>(i % 3) - 1;
            c.tx = std::clamp(pieces[w].x - 8.0 + 9 * side, 14.0, 306.0);
            c.life = CritLife::ToWindow;
            return true;
        }
    }
    return false;
}

void startNap(const RoomFrame& f, RoomServices& s, const LifeScene& l, bool owl, bool night) {
    const RoomDrawing& drawing = l.drawing;
    const size_t i = l.i;
    Crit& c = l.c;
    const auto& pieces = f.game.room();
    double spot = c.x;
    const int fire = findRoom(f.game, "fireplace");
    // The spot comes from a sunbeam (not for hedgehog or hamster), else the fire when the room is
    // below 20.5 or at night, else the first rug. Otherwise it stays where it is.
    if (!drawing.beams.empty() && !owl) {
        // Beams are taken by the animal's index modulo their count, so several animals spread over
        // the beams.
        const Beam& b = drawing.beams[i % drawing.beams.size()];
        spot = (b.left + b.right) / 2.0 + 0.8 * b.shift;
    } else if (fire >= 0 && (l.climate.roomTemp < 20.5 || night)) {
        const double fx = pieces[static_cast<size_t>(fire)].x;
        // The spot is 22 px from the fireplace, on the side the animal already stands.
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
    c.life = CritLife::ToNap;
    // For example, a hash of 0.5 gives a 37.5 s nap. Animals that are not nocturnal get 70 s
    // instead of 20 s added at night.
    c.stateTime = 35 * lifeHash(lifeKey(s.clock(), i, 4885)) + (!owl && night ? 70 : 20);
}

void lifeState(const RoomFrame& f, RoomServices& s, const LifeScene& l, double dt) {
    Crit& c = l.c;
    const size_t i = l.i;
    const std::string& id = l.id;
    const double speed = l.speed;
    switch (c.life) {
        case CritLife::ToNap:
            if (!lifeWalk(c, speed, dt)) break;
            // Arriving becomes a nap only once any hop has ended.
            if (c.hop <= 0) c.life = CritLife::Napping;
            break;
        case CritLife::Napping:
            c.walking = false;
            // A hop during a nap wakes the animal at once.
            if (c.hop > 0) {
                lifeRest(s, i, c);
                wanders(f, s, l, dt);
                break;
            }
            c.stateTime -= dt;
            if (c.stateTime <= 0) {
                // Waking at the end of the nap gives a small hop.
                c.hop = 0.5;
                lifeRest(s, i, c);
            }
            break;
        case CritLife::Hiding:
            if (!lifeWalk(c, 2.4 * speed, dt)) break;
            c.stateTime -= dt;
            if (c.stateTime <= 0) lifeRest(s, i, c);
            break;
        case CritLife::DoorRun:
            if (!lifeWalk(c, 2 * speed, dt)) break;
            c.life = CritLife::DoorCall;
            c.faceLeft = c.walking = false;
            c.stateTime = 3.2;
            c.hop = 0.6;
            critterSound(s, id);
            break;
        case CritLife::DoorCall: {
            c.walking = false;
            const double before = c.stateTime;
            c.stateTime -= dt;
            // The second call fires only in the frame that crosses 1.6 s, halfway through the 3.2
            // s call. With the call on arrival, that makes two calls.
            if (before > 1.6 && c.stateTime <= 1.6) {
                c.hop = 0.6;
                critterSound(s, id);
            }
            if (c.stateTime <= 0) lifeRest(s, i, c);
            break;
        }
        case CritLife::ToWindow:
            if (!lifeWalk(c, speed, dt)) break;
            c.life = CritLife::AtWindow;
            c.faceLeft = c.walking = false;
            // The animal stays at the window 8 s plus 9 times a hash.
            c.stateTime = 8 + 9 * lifeHash(lifeKey(s.clock(), i, 1954));
            break;
        case CritLife::AtWindow:
            c.walking = false;
            c.stateTime -= dt;
            if (c.stateTime <= 0 || c.hop > 0) lifeRest(s, i, c);
            break;
        default:
            // The remaining states handled here are the two fetch states.
            fetchStep(f, s, l, dt);
            break;
    }
}

void fetchStep(const RoomFrame& f, RoomServices& s, const LifeScene& l, double dt) {
    // The time counts down before the check, so a fetch that runs out ends in this frame.
    l.c.stateTime -= dt;
    if (!fetchGoesOn(f, l)) return fetchEnds(s, l);
    if (l.c.life == CritLife::ToBall) return toTheBall(s, l, dt);
    if (!carryTheBall(l, dt)) return;
    const auto ball = static_cast<size_t>(l.animals.fetchBall);
    // The fetch slots are freed before the rest, so another dog may start a new fetch.
    l.animals.fetchDog = l.animals.fetchBall = -1;
    l.c.hop = 0.8;
    critterSound(s, l.id);
    lifeRest(s, l.i, l.c);
    const core::Pet& pet = f.pet;
    // The ball play starts only for a hatched pet that is not sick and has energy of at least 15,
    // using the ball just dropped.
    if (!pet.sick && pet.energy >= 15 && hatched(pet))
        startActivity(f, l.meet.activity, l.animals, l.meet.partner, l.meet.signs, l.meet.hand, Act::Ball, ball);
}

}  // namespace app
