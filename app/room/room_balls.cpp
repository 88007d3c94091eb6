// Balls as physical toys (flight, bounces, rolling, walls, bonks on animal
// heads, the toilet), the easing of every piece's live values, animals that
// land after being lifted, and the door bell that calls the dogs.
#include "app/room/room_balls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/livestock.h"
#include "core/pet.h"
#include "core/shelves.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;

// Gravity pulls airborne pieces down in room pixels per second squared; the two walls bound where
// a rolling ball may go.
constexpr double kGravity = 520;
constexpr double kWallLeft = 10, kWallRight = 310;

// True only when the id has a decor definition mounted as an animal; an unknown id gives false.
bool animalId(const std::string& id) {
    const core::DecorDef* def = core::findDecor(id);
    return def && def->mount == core::kAnimal;
}

// The toilet bowl sits 2 px off the toilet's x, to the right when flipped: x 100 gives 102
// flipped, 98 not.
double bowlX(const core::Placed& toilet) { return toilet.flip ? toilet.x + 2 : toilet.x - 2; }

// Snaps the live position back to the stored piece and stops all motion; the piece itself is left
// unchanged.
void putDown(Crit& c, const core::Placed& p) {
    c.x = p.x;
    c.vx = c.z = c.vz = 0;
}

}  // namespace

// True only for a ball that is not in a toilet (state 0); a ball on a shelf (y at most 125, when
// balls fit shelves) counts only while it is the carried piece.
bool ballFree(const core::Game& game, const Handling& hand, size_t i) {
    const auto& pieces = game.room();
    if (i >= pieces.size() || pieces[i].id != "ball" || pieces[i].state != 0) return false;
    // Up on a shelf it is out of reach, unless the player carries it.
    if (core::fitsShelf("ball") && pieces[i].y <= 125) return static_cast<int>(i) == hand.carried;
    return true;
}

// Syncs the live states first so their indices match the pieces; the loop stops at the shorter of
// the two lists. Balls in edit mode or lying in a toilet (state 1) and animals in edit mode are
// pinned to their stored x; all others go through moveBall.
void updateBalls(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx,
                 const Handling& hand, double dt) {
    core::Game& game = f.game;
    syncCritters(animals, game);
    std::vector<core::Placed>* shown = shownPieces(game);
    if (!shown) return;
    std::vector<core::Placed>& pieces = *shown;
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i) {
        Crit& c = animals.crits[i];
        const core::Placed& p = pieces[i];
        const double target = p.state != 0 ? 1 : 0;
        // A fresh state (onBlend below 0) jumps straight to its target; after that it moves at
        // most 1.2 per second, so going from 0 to 1 takes about 0.83 s.
        if (c.onBlend < 0) c.onBlend = target;
        else c.onBlend += std::clamp(target - c.onBlend, -1.2 * dt, 1.2 * dt);
        c.wobble = std::max(0.0, c.wobble - dt);
        // Playground pieces other than blocks and rings ease back upright unless held: after 1 s
        // the angle is about 13.5% of what it was (e^-2).
        if (core::isPlayground(p.id) && p.id != "blocks" && p.id != "rings" && !c.held) c.angle *= std::exp(-2 * dt);
        if (p.id == "ball") {
            c.hop = std::max(0.0, c.hop - dt);
            if (hand.editMode || p.state == 1) putDown(c, p);
            else moveBall(f, s, animals, walk, fx, hand, i, dt);
        } else if (animalId(p.id)) {
            if (hand.editMode) putDown(c, p);
            else moveBall(f, s, animals, walk, fx, hand, i, dt);
        }
    }
}

namespace {

// A ball aimed at an animal bonks it on the way, or gives up the aim once slow.
void aimAtAnimal(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, size_t i) {
    // Bonks when the ball is within 7 px of the target and lower than 12; drops the aim once its
    // speed falls under 25 or the target is no longer an animal in range.
    Crit& c = animals.crits[i];
    if (c.aimAt < 0) return;
    const auto& pieces = f.game.room();
    const size_t a = static_cast<size_t>(c.aimAt);
    if (a < animals.crits.size() && a < pieces.size() && animalId(pieces[a].id)) {
        if (std::fabs(c.x - animals.crits[a].x) < 7 && c.z < 12) bonk(f, s, animals, walk, i, a);
        else if (std::fabs(c.vx) < 25) c.aimAt = -1;
    } else {
        c.aimAt = -1;
    }
}

// The ball rolls on, off the walls, and rests where it stops.
void rollBall(const RoomFrame& f, RoomServices& s, Animals& animals, size_t i, double dt) {
    // Spin follows distance rolled, wrapped by fmod, which keeps the sign. Speed decays by e^-1.4
    // per second on the ground and e^-0.3 in the air. A wall reflects 70% of the speed, so vx -100
    // at the left wall becomes +70.
    Crit& c = animals.crits[i];
    c.x += c.vx * dt;
    c.angle = std::fmod(c.angle + c.vx * dt / 5.6, 6.28318);
    c.vx *= std::exp((c.z <= 0 ? -1.4 : -0.3) * dt);
    if (c.x < kWallLeft) {
        c.x = kWallLeft;
        c.vx = 0.7 * std::fabs(c.vx);
        s.sfx(Sfx::Bump, 1.9, 0.0);
    } else if (c.x > kWallRight) {
        c.x = kWallRight;
        c.vx = -0.7 * std::fabs(c.vx);
        s.sfx(Sfx::Bump, 1.9, 0.0);
    }
    // The rounded x is written to the stored piece every frame; the game is saved once the ball
    // rests (under 3 px/s on the ground).
    f.game.house[f.game.here][i].x = static_cast<int>(std::lround(c.x));
    if (std::fabs(c.vx) < 3 && c.z <= 0) {
        c.vx = 0;
        s.storeGame();
    }
}

}  // namespace

void moveBall(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx,
              const Handling& hand, size_t i, double dt) {
    // A grabbed or held piece is moved by the hand, not by physics.
    Crit& c = animals.crits[i];
    if (critGrabbed(hand, i) || c.held) return;
    const bool ball = f.game.room()[i].id == "ball";
    if (ball) aimAtAnimal(f, s, animals, walk, i);
    // Gravity applies only while airborne or still moving vertically, so a resting piece skips it.
    if (c.z > 0 || c.vz != 0) {
        c.vz -= kGravity * dt;
        const double z = c.z + c.vz * dt;
        if (z > 0) c.z = z;
        else if (landBall(f, s, animals, walk, fx, i, ball)) return;
    }
    if (ball && c.vx != 0) rollBall(f, s, animals, i, dt);
}

// Touchdown at z 0; true when the ball is gone into a toilet.
bool landBall(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx, size_t i,
              bool ball) {
    Crit& c = animals.crits[i];
    auto& pieces = f.game.house[f.game.here];
    c.z = 0;
    if (ball) {
        // The toilet flag is used up on this landing whether or not a toilet bowl lies within 14
        // px.
        if (c.toToilet) {
            c.toToilet = false;
            for (const core::Placed& p : pieces)
                if (p.id == "toilet" && std::fabs(bowlX(p) - c.x) <= 14) {
                    intoToilet(f, s, animals, walk, fx, i, p, bowlX(p));
                    return true;
                }
        }
        // Falling faster than 70 bounces back at half speed: vz -200 becomes 100.
        if (c.vz < -70) {
            c.vz = -0.5 * c.vz;
            s.sfx(Sfx::Bump, 1.8, 0.0);
            return false;
        }
        c.vz = 0;
        // A ball dropped without sideways speed still keeps where it landed.
        pieces[i].x = static_cast<int>(std::lround(c.x));
    } else {
        // An animal landing faster than 40 calls out and hops for 0.8 s.
        if (c.vz < -40) {
            critterSound(s, pieces[i].id);
            c.hop = 0.8;
        }
        c.vz = 0;
    }
    // Moving balls are saved later by rollBall once they stop.
    if (c.vx == 0) s.storeGame();
    return false;
}

// The struck animal stops walking, loses its buddy and is frozen for 4.5 s.
void bonk(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, size_t b, size_t a) {
    const core::Game& game = f.game;
    const core::Placed& animal = game.room()[a];
    Crit& hit = animals.crits[a];
    hit.walking = false;
    hit.tx = hit.x;
    hit.hop = 0;
    hit.buddy = -1;
    hit.freeze = 4.5;
    Crit& ball = animals.crits[b];
    // The ball pops up and rebounds at 35% speed (vx 100 becomes -35); z is kept at least 1 so
    // moveBall treats it as airborne.
    ball.vz = 110;
    ball.vx = -0.35 * ball.vx;
    ball.z = std::max(1.0, ball.z);
    ball.aimAt = -1;
    s.sfx(Sfx::Boing, 1.2, 0.0);
    s.sfx(Sfx::WoodKnock, 1.4, 0.05);
    critterSound(s, animal.id);
    s.burst(PartKind::Star, 6, hit.x, animal.y - 14.0, 12, 18);
    f.app.say(fmt(i18n::T("ball.bonk"), critName(animal).c_str()), 2.6);
    // The pet's head shake does not override a reaction already playing.
    if (walk.reaction == Reaction::None) {
        walk.reaction = Reaction::HeadShake;
        walk.reactionT = 0.7;
    }
    s.sfx(Sfx::Squeak, pitch(game.pet), 0.25);
}

void intoToilet(const RoomFrame& f, RoomServices& s, Animals& animals, PetWalk& walk, Particles& fx, size_t b,
                const core::Placed& toilet, double bowl) {
    core::Game& game = f.game;
    core::Placed& piece = game.house[game.here][b];
    Crit& c = animals.crits[b];
    // State 1 marks the ball as lying in the toilet, pinned to the bowl's x.
    piece.state = 1;
    piece.x = static_cast<int>(std::lround(bowl));
    c.vx = c.z = c.vz = 0;
    c.x = bowl;
    for (int k = 0; k < 9; ++k)
        addParticle(fx, {bowl, toilet.y - 14.0, (k - 4) * 9.0, (k % 3) * 18.0 + 40, 0.7, 0.7, PartKind::Droplet});
    s.sfx(Sfx::Splash, 1.1, 0.0);
    s.sfx(Sfx::Giggle, pitch(game.pet), 0.35);
    if (walk.reaction == Reaction::None) {
        walk.reaction = Reaction::Hop;
        walk.reactionT = 0.8;
    }
    f.app.say(i18n::T("ball.toilet"), 3.0);
    logline("INFO", "ball landed in the toilet");
    s.storeGame();
}

// Only balls in state 1 within 3 px of this toilet's bowl qualify, and only the first one found is
// fished out; false when no room is shown or none matches.
bool fishBallOut(core::Game& game, RoomServices& s, Animals& animals, Particles& fx, const core::Placed& toilet) {
    syncCritters(animals, game);
    std::vector<core::Placed>* shown = shownPieces(game);
    if (!shown) return false;
    std::vector<core::Placed>& pieces = *shown;
    const double bowl = bowlX(toilet);
    const int toiletY = toilet.y;  // the toilet lives in the same list
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i) {
        core::Placed& p = pieces[i];
        if (p.id != "ball" || p.state != 1 || std::fabs(p.x - bowl) > 3) continue;
        Crit& c = animals.crits[i];
        p.state = 0;
        // The ball is thrown toward the room's middle: a bowl right of 159 sends it left at 70.
        c.vx = bowl > 159 ? -70 : 70;
        c.z = 12;
        c.vz = 210;
        c.x = p.x;
        for (int k = 0; k < 10; ++k)
            addParticle(fx, {c.x, toiletY - 14.0, (k - 5) * 11.0, (k % 4) * 16.0 + 60, 0.8, 0.8, PartKind::Droplet});
        s.sfx(Sfx::Splash, 1.3, 0.0);
        s.sfx(Sfx::Bump, 1.7, 0.2);
        logline("INFO", "ball fished out of the toilet");
        s.storeGame();
        return true;
    }
    return false;
}

// The bell sounds in every case; dogs answer only when the pet is awake, nothing is being edited,
// and the room is indoors at level 0.
void ringBell(const core::Game& game, RoomServices& s, Animals& animals, const Handling& hand, double delay) {
    s.sfx(Sfx::DoorBell, 1.0, delay);
    if (hand.editMode || game.pet.asleep || outdoor(game) || core::roomLevel(game.here) != 0) return;
    syncCritters(animals, game);
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size() && i < animals.crits.size(); ++i) {
        const std::string& id = pieces[i].id;
        if (!animalId(id) || core::isLivestock(id)) continue;
        Crit& c = animals.crits[i];
        // Held, frozen, grabbed, airborne or hiding animals ignore the bell.
        if (c.held || c.freeze > 0 || critGrabbed(hand, i) || c.z > 0 || c.life == CritLife::Hiding) continue;
        if (core::isDog(id)) {
            c.life = CritLife::DoorRun;
            c.buddy = -1;
            c.wait = 1.0;
            // Up to three dogs spread out at the door, at x 298, 289 and 280 by index modulo 3.
            c.tx = 298 - 9 * static_cast<double>(i % 3);
        } else if (c.life == CritLife::Napping || c.life == CritLife::AtWindow) {
            // Other house pets that are napping or at a window only start with a 0.4 s hop.
            c.hop = 0.4;
        }
    }
}

void settleToiletBalls(const RoomFrame& f, RoomServices& s, const Handling& hand, Animals& animals) {
    std::vector<core::Placed>* shown = shownPieces(f.game);
    if (!shown) return;
    std::vector<core::Placed>& pieces = *shown;
    bool changed = false;
    // Each ball in a toilet that is not being carried is matched to the nearest toilet bowl.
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
        // Within 4 px it stays. Farther than 40 px, which includes having no toilet at all (best
        // stays 1e9), it leaves the toilet (state 0). Otherwise it snaps: a ball at 110 beside an
        // unflipped toilet at 100 moves to 98.
        if (best < 4) continue;
        if (best > 40) ball.state = 0;
        else {
            ball.x = spot;
            if (i < animals.crits.size()) animals.crits[i].x = spot;
        }
        changed = true;
    }
    if (changed) s.storeGame();
}

}  // namespace app
