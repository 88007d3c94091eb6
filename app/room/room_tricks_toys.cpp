// The ball and toy-box tricks, and the dispatch of the toy family. Each
// trick is one small function run once per frame.
#include "app/room/room_tricks_toys.h"

#include <algorithm>
#include <cmath>

#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_mishap.h"
#include "app/room/room_particles.h"
#include "app/room/room_trick_words.h"
#include "app/room/room_tricks.h"
#include "core/decor.h"
#include "core/game.h"
#include "gfx/icons.h"

namespace app {

namespace {

using namespace trickword;
using T = Trick;

constexpr double kPi = 3.14159265;

// What Treasure may find in the toy box, in draw order.
constexpr gfx::Icon kFinds[5] = {gfx::Icon::Ball, gfx::Icon::Music, gfx::Icon::Heart, gfx::Icon::Gamepad,
                                 gfx::Icon::Candy};

// ---- ball ----

bool kick(TrickScene& s, Animals& animals, const Handling& hand) {
    // The ball is at the pet's x or to its right when dir is 1, so the kick always sends it away
    // from the pet. Its speed is 60 plus 45 times u(s), in that direction.
    Crit& ball = s.crit;
    const int dir = pet(s).petX <= ball.x ? 1 : -1;
    ball.hop = 0.5;
    ball.vx = (60 + 45 * u(s)) * dir;
    act(s).run.hop = 0;
    act(s).run.squash = -0.6;
    s.svc.sfx(Sfx::Bump, 1.5);
    voice(s, Sfx::Giggle, 0.15);
    s.svc.burst(PartKind::Star, 2, ball.x, s.piece.y - 8, 6, 14);
    // If mishapKick reports a mishap, the remaining kicks are dropped and the trick ends on this
    // frame.
    if (mishapKick(s.svc, s.activity, animals, hand, s.f.game, s.index, dir, false)) {
        act(s).kicksLeft = 0;
        return false;
    }
    // Each kick spends one from kicksLeft. The trick ends once it reaches zero or below, so a
    // kicksLeft of 1 gives a single kick.
    if (--act(s).kicksLeft <= 0) return false;
    // The activity walks the pet after the rolling ball; arriving kicks again.
    act(s).actArrived = false;
    return true;
}

bool juggle(TrickScene& s) {
    Activity& a = act(s);
    Crit& ball = s.crit;
    hold(ball);
    ball.vx = ball.vz = ball.hop = 0;
    ball.x = pet(s).petX + a.run.dir;
    // Each beat lasts 0.48 s, so beat counts whole beats since the trick began. A new value means
    // the ball has just touched the head.
    const int beat = static_cast<int>(a.run.time / 0.48);
    if (beat != a.run.beat) {
        a.run.beat = beat;
        // The bump's pitch cycles 1.7, 1.75, 1.8 over each three beats. The giggle comes only on
        // beats 0, 3, 6 and so on.
        s.svc.sfx(Sfx::Bump, 1.7 + 0.05 * (beat % 3));
        a.run.squash = 0.5;
        if (beat % 3 == 0) voice(s, Sfx::Giggle, 0.05);
    }
    const double head = headHeight(s);  // with the hop of the frame before
    // The hop drops to zero at every beat boundary, so the pet is lowest just as the ball lands.
    a.run.hop = 2 * std::fabs(std::sin(kPi * a.run.time / 0.48));
    // The ball rises from 1 above the head to 18 higher at mid-beat and falls back within each
    // 0.48 s. At 0.24 s into a beat it is head + 19.
    ball.z = head + 1 + 18 * std::sin(kPi * std::fmod(a.run.time, 0.48) / 0.48);
    placeAtCrit(s);
    // The juggle lasts 2.88 s, which is six beats, before the ball is thrown forward and up.
    if (a.run.time <= 2.88) return true;
    letGo(ball);
    ball.vz = 80;
    ball.vx = 70 * a.run.dir;
    s.svc.burst(PartKind::Star, 3, ball.x, s.piece.y - ball.z, 10, 18);
    return false;
}

void tossUp(TrickScene& s) {
    s.crit.vx = 0;
    s.crit.vz = 250;
    // Lifting the ball to at least 1 keeps runUnderBall from treating it as lying on the floor in
    // the first frames.
    s.crit.z = std::max(1.0, s.crit.z);
    act(s).run.squash = -0.8;
    s.svc.sfx(Sfx::Jump, 1.2);
    act(s).run.phase = 1;  // the clock runs on
}

void runUnderBall(TrickScene& s) {
    Activity& a = act(s);
    Crit& ball = s.crit;
    // The pet chases the ball's x at speed 34, held between 10 and 310.
    moveTo(s.f, s.walk, std::clamp(ball.x, 10.0, 310.0), s.dt, 34);
    pet(s).facingLeft = a.run.dir < 0;
    // A catch needs the ball to be falling, no more than 8 above the head and within 6
    // horizontally of the pet.
    if (ball.vz < 0 && ball.z <= headHeight(s) + 8 && std::fabs(ball.x - pet(s).petX) < 6) {
        hold(ball);
        ball.vx = ball.vz = 0;
        toPhase(s, 2);
        voice(s, Sfx::Giggle);
        s.svc.burst(PartKind::Sparkle, 4, pet(s).petX, headY(s, 142), 14, 20);
        return;
    }
    const bool lying = ball.vz >= 0 && ball.z <= 0 && ball.vz == 0;
    // Phase 3, the miss, comes after 3.5 s, or once the ball rests on the floor after the first
    // 0.5 s.
    if (a.run.time > 3.5 || (lying && a.run.time > 0.5)) toPhase(s, 3);
}

bool toss(TrickScene& s) {
    Activity& a = act(s);
    Crit& ball = s.crit;
    switch (a.run.phase) {
        case 0:
            tossUp(s);
            return true;
        case 1:
            runUnderBall(s);
            return true;
        case 2:
            pet(s).walking = false;
            // In phase 2 the ball sways ±1.5 around the pet while resting on its head. After 1.2 s
            // it is thrown off.
            ball.x = pet(s).petX + 1.5 * std::sin(9 * a.run.time);
            ball.z = headHeight(s);
            placeAtCrit(s);
            a.run.hop = 3 * std::fabs(std::sin(6 * a.run.time));
            if (a.run.time <= 1.2) return true;
            letGo(ball);
            ball.vz = 60;
            ball.vx = 50 * a.run.dir;
            return false;
        default:  // missed
            pet(s).walking = false;
            a.run.pose = 2;
            return a.run.time < 0.9;
    }
}

bool dribble(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& ball = s.crit;
    if (a.run.phase == 0) {
        a.run.phase = 1;
        // With the pet at 100 the direction is +1. Walking 24 px/s for the 3 s limit brings it to
        // about 172.
        a.run.dir = w.petX < 160 ? 1 : -1;  // toward the middle of the room
    }
    w.facingLeft = a.run.dir < 0;
    w.walking = true;
    w.petX = std::clamp(w.petX + 24 * a.run.dir * s.dt, 14.0, 306.0);
    // Every 0.34 s the ball is put 9 px ahead of the pet and nudged on at 34, so it stays in
    // front.
    if (timerFires(s, 0.34)) {
        ball.hop = 0.3;
        ball.vx = 34 * a.run.dir;
        ball.x = w.petX + 9 * a.run.dir;
        s.svc.sfx(Sfx::Bump, 1.6);
    }
    // Stopping short of the walls keeps the pet in the room.
    if (a.run.time <= 3 && w.petX >= 26 && w.petX <= 294) return true;
    // The dribble ends with a hard kick at 140 when time is up or the pet nears a wall.
    ball.vz = 60;
    ball.vx = 140 * a.run.dir;
    s.svc.sfx(Sfx::Bump, 1.3);
    voice(s, Sfx::Giggle, 0.1);
    s.svc.burst(PartKind::Star, 3, ball.x, s.piece.y - 6, 8, 16);
    return false;
}

// ---- the hoop shot ----

enum Shot { kIn = 1, kRim = 2, kShort = 3 };

// Gives the hoop's placed position and the hoop's own critter, which is made to wobble on a hit.
struct Hoop {
    double x, y;
    Crit& crit;
};

double ballBeside(TrickScene& s) { return pet(s).petX + (pet(s).facingLeft ? -4 : 4); }

// Babies and children always fall short. A teen scores when u(s) is below 0.6, and any other stage
// when it is below 0.75. Otherwise the ball hits the rim.
Shot shotOutcome(TrickScene& s) {
    const core::Stage stage = s.f.pet.stage;
    if (stage == core::Stage::Baby || stage == core::Stage::Child) return kShort;
    const double chance = stage == core::Stage::Teen ? 0.6 : 0.75;
    return u(s) < chance ? kIn : kRim;
}

void windUp(TrickScene& s, const Hoop& hoop) {
    Activity& a = act(s);
    Crit& ball = s.crit;
    hold(ball);
    if (a.run.phase == 0) {
        // The goal is 34 px from the hoop on the pet's side, held between 14 and 306. The pet
        // walks there at 22.
        const double goal = std::clamp(pet(s).petX < hoop.x ? hoop.x - 34 : hoop.x + 34, 14.0, 306.0);
        moveTo(s.f, s.walk, goal, s.dt, 22);
        ball.x = ballBeside(s);
        ball.z = s.bodyTop - 6;
        // The shot goes ahead after 5 s even if the spot is never reached.
        if (std::fabs(goal - pet(s).petX) <= 1 || a.run.time > 5) {
            pet(s).walking = false;
            toPhase(s, 1);
            a.run.squash = 0.5;
            pet(s).facingLeft = hoop.x < pet(s).petX;
        }
        return;
    }
    pet(s).walking = false;
    ball.x = ballBeside(s);
    // During the 0.3 s of phase 1 the ball rises 10 px/s, about 3 px, before it leaves.
    ball.z = s.bodyTop - 2 + 10 * a.run.time;
    if (a.run.time <= 0.3) return;
    toPhase(s, 2);
    a.run.hop = 3;
    a.run.squash = -0.5;
    // toX keeps the launch x. flight interpolates from it, and the landing uses it to know which
    // side the shooter stands.
    a.run.toX = ball.x;
    a.run.beat = shotOutcome(s);
    s.svc.sfx(Sfx::Whoosh, 1.2);
}

void landShort(TrickScene& s, const Hoop& hoop) {
    Crit& ball = s.crit;
    letGo(ball);
    ball.z = 1;
    ball.vz = 60;
    // A short ball bounces on toward the hoop at 25.
    ball.vx = hoop.x > act(s).run.toX ? 25 : -25;
    s.svc.sfx(Sfx::Bump, 1.6);
}

void landAtHoop(TrickScene& s, const Hoop& hoop, double rim) {
    Crit& ball = s.crit;
    letGo(ball);
    if (act(s).run.beat == kIn) {
        hoop.crit.wobble = 1;
        s.svc.sfx(Sfx::Whoosh, 1.6);
        s.svc.sfx(Sfx::Success, 1.0, 0.25);
        s.svc.burst(PartKind::Star, 6, hoop.x, s.piece.y - rim - 4, 14, 14);
        ball.x = hoop.x;  // it drops through the net
        ball.vx = 0;
        ball.vz = -20;
        ball.z = rim - 6;
        return;
    }
    hoop.crit.wobble = 0.3;
    s.svc.sfx(Sfx::WoodKnock, 1.5);
    s.svc.sfx(Sfx::Boing, 1.3, 0.02);
    // Off the rim, back toward the shooter.
    const bool fromLeft = hoop.x > act(s).run.toX;
    ball.z = rim + 2;
    ball.vz = 80;
    ball.x = fromLeft ? hoop.x - 6 : hoop.x + 6;
    // After a rim hit the ball goes back toward the shooter at 40 to 80, scaled by u(s).
    ball.vx = (fromLeft ? -1 : 1) * (40 + 40 * u(s));
}

void flight(TrickScene& s, const Hoop& hoop) {
    Activity& a = act(s);
    Crit& ball = s.crit;
    // rim depends on how far the hoop is placed above the ball's piece, offset by 46.
    const double rim = s.piece.y - hoop.y + 46;  // the rim above the ball's floor line
    a.run.hop = std::max(a.run.hop - 20 * s.dt, 0.0);
    ball.angle += 8 * s.dt;
    const double from = a.run.toX;
    if (a.run.beat == kShort) {
        // A short shot lasts 0.6 s and lands 5 px before the hoop on the shooter's side. Its arc
        // peaks at about 0.55 rim partway through.
        const double p = std::min(a.run.time / 0.6, 1.0);
        const double end = from < hoop.x ? hoop.x - 5 : hoop.x + 5;
        ball.x = from + (end - from) * p;
        ball.z = (1 - p) * (s.bodyTop + 6) + 0.55 * rim * std::sin(3.14159 * p);
        if (p < 1) return;
        toPhase(s, 3);
        landShort(s, hoop);
        return;
    }
    // A full shot lasts 0.75 s and rises steadily from just above the body to 4 above the rim,
    // with a 30 px bulge at the midpoint. For from = 100 and hoop.x = 200, at p = 0.5 the ball is
    // at x 150.
    const double p = std::min(a.run.time / 0.75, 1.0);
    const double low = s.bodyTop + 8;
    ball.x = from + (hoop.x - from) * p;
    ball.z = low + (4 + rim - low) * p + 30 * std::sin(3.14159 * p);
    if (p < 1) return;
    toPhase(s, 3);
    landAtHoop(s, hoop, rim);
}

bool afterShot(TrickScene& s) {
    Activity& a = act(s);
    // The reaction plays once. Moving to phase 4 stops it from repeating, and the 1 s wait counts
    // from the landing.
    if (a.run.phase == 3) {
        if (a.run.beat == kIn) cheer(s, 0.8);
        else if (a.run.beat == kShort) voice(s, Sfx::Giggle, 0.2);
        else s.svc.sfx(Sfx::Grumble, 1.2 * s.pitch);
        a.run.phase = 4;  // the clock runs on
    }
    a.run.pose = a.run.beat == kIn ? 7 : 0;
    return a.run.time < 1;
}

bool shoot(TrickScene& s, Animals& animals) {
    const int h = findRoom(s.f.game, "hoop");
    // The hoop's index is used both into the room's pieces and into animals.crits. The trick ends
    // when there is no hoop or no critter at that index.
    if (h < 0 || static_cast<size_t>(h) >= animals.crits.size()) return false;
    const core::Placed& placed = s.f.game.room()[static_cast<size_t>(h)];
    const Hoop hoop{static_cast<double>(placed.x), static_cast<double>(placed.y),
                    animals.crits[static_cast<size_t>(h)]};
    switch (act(s).run.phase) {
        case 0:
        case 1:
            windUp(s, hoop);
            break;
        case 2:
            flight(s, hoop);
            break;
        default:
            return afterShot(s);
    }
    // The ball's piece follows the ball during the wind-up and the flight.
    placeAtCrit(s);
    return true;
}

// ---- toy box ----

bool rummage(TrickScene& s) {
    Activity& a = act(s);
    if (timerFires(s, 0.9)) {
        // The first firing happens within the first 0.1 s and uses a giggle and stars. Later
        // firings use a squeak and sparkles.
        const bool first = a.run.time < 0.1;
        a.run.squash = 0.6;
        voice(s, first ? Sfx::Giggle : Sfx::Squeak);
        s.svc.burst(first ? PartKind::Star : PartKind::Sparkle, 3, s.piece.x, s.piece.y - 24, 14, 26);
        s.crit.wobble = 0.5;
    }
    return a.run.time < 3;
}

bool treasure(TrickScene& s) {
    Activity& a = act(s);
    if (a.run.time < 0.9) {
        if (timerFires(s, 0.3)) {
            s.svc.burst(PartKind::Sparkle, 2, s.piece.x, s.piece.y - 20, 12, 18);
            s.crit.wobble = 0.4;
        }
        return true;
    }
    // run.find holds the icon plus one, so 0 means nothing has been found yet. The find is chosen
    // only once.
    if (a.run.find == 0) {
        a.run.find = static_cast<int>(kFinds[s.svc.rngNext() % 5]) + 1;
        s.svc.sfx(Sfx::Pickup, 1.1);
        voice(s, Sfx::Giggle, 0.15);
        s.svc.burst(PartKind::Sparkle, 4, pet(s).petX, headY(s, 136), 18, 24);
    }
    // Turning to and fro with the find held up.
    a.run.hop = 4 * std::fabs(std::sin(5 * (a.run.time - 0.9)));
    // The facing flips every 0.4 s.
    pet(s).facingLeft = std::fmod(a.run.time, 0.8) < 0.4;
    return a.run.time < 2.8;
}

bool music(TrickScene& s) {
    Activity& a = act(s);
    if (timerFires(s, 0.36)) {
        s.svc.sfx(Sfx::Babble, randomTone(s.svc));
        s.svc.notes(s.piece.x, s.piece.y - 22, 1);
        s.crit.wobble = 0.25;
    }
    // The pet turns every 0.72 s while the box plays a note every 0.36 s.
    pet(s).facingLeft = std::fmod(a.run.time, 1.44) < 0.72;
    a.run.pose = 7;
    a.run.squash = 0.4 * std::sin(8.7 * a.run.time);
    return a.run.time < 3;
}

// Lid and Hide: jump onto or into the box, bounce or peek, jump out.
struct BoxJump {
    // h is the box height. rest is the hop once settled, sink is the drop applied during the jump,
    // and jump is the arc height. front and behind are the depth values that draw the pet in front
    // of or behind the box.
    double h, rest, sink, jump;
    int front, behind;
};

BoxJump boxJump(TrickScene& s, bool lid) {
    const core::DecorDef* def = core::findDecor(s.piece.id);
    // A box with no decor entry counts as 18 high. With the lid this gives rest 15 and jump 16.5;
    // hiding gives rest 2 and jump 23.
    const double h = def ? def->height : 18;
    const double rest = lid ? h - 3 : 2;
    return {h, rest, s.piece.y - 146.0, h + 6 - rest / 2, s.piece.y + 1, s.piece.y - 1};
}

void boxBounce(TrickScene& s, const BoxJump& j, bool lid) {
    Activity& a = act(s);
    if (lid) {
        a.run.hop = 7 * std::fabs(std::sin(7 * a.run.time)) + j.rest;
        if (every(s, 0.44879895)) {
            s.crit.wobble = 0.4;
            s.svc.sfx(Sfx::Bump, 1.4);
        }
        return;
    }
    // When hiding, the cycle is 0.8 s. The pet stays down for 55% of it, then peeks up to 10 px
    // over the rest.
    const double c = std::fmod(a.run.time, 0.8) / 0.8;
    a.run.hop = c > 0.55 ? j.rest + 10 * arc((c - 0.55) / 0.45) : j.rest;  // peeking out
    const double before = std::fmod(a.run.time - s.dt, 0.8), now = std::fmod(a.run.time, 0.8);
    // A giggle plays when the cycle passes 0.44 s between the last frame and this one. The very
    // first frame is skipped.
    if (a.run.time >= s.dt && before < 0.44 && now >= 0.44) voice(s, Sfx::Giggle);
}

bool lidOrHide(TrickScene& s, bool lid) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    const BoxJump j = boxJump(s, lid);
    const double boxX = s.piece.x;
    if (a.run.phase == 0) {
        const double p = progress(s, 0.6);
        a.run.sink = j.sink * p;
        w.petX = a.run.fromX + (boxX - a.run.fromX) * p;
        a.run.hop = j.jump * arc(p) + j.rest * p;
        // Hiding draws the pet in front for the first half of the jump and behind the box once it
        // drops in. On the lid it always stays in front.
        a.run.depth = lid || p < 0.5 ? j.front : j.behind;
        if (a.run.time / 0.6 < 1) return true;
        toPhase(s, 1);
        s.crit.wobble = 0.8;
        s.svc.sfx(Sfx::Bump, 1.2);
        return true;
    }
    if (a.run.phase == 1) {
        boxBounce(s, j, lid);
        if (a.run.time <= 2.4) return true;
        toPhase(s, 2);
        const core::DecorDef* def = core::findDecor(s.piece.id);
        const double side = def ? def->width / 2.0 + 9 : 20;
        // The exit spot is half the box width plus 9 from the box, or 20 if there is no decor
        // entry. It lies against run.dir, held between 12 and 308.
        a.run.fromX = std::clamp(boxX - a.run.dir * side, 12.0, 308.0);
        a.run.toX = boxX;
        return true;
    }
    const double p = progress(s, 0.6);
    a.run.sink = j.sink * (1 - p);
    w.petX = a.run.toX + (a.run.fromX - a.run.toX) * p;
    a.run.hop = j.jump * arc(p) + j.rest * (1 - p);
    // The jump out mirrors the jump in: behind the box first, in front for the second half.
    a.run.depth = lid || p > 0.5 ? j.front : j.behind;
    if (a.run.time / 0.6 < 1) return true;
    // Depth goes back to 0 so the pet is drawn normally again.
    a.run.depth = 0;
    s.svc.burst(PartKind::Puff, 3, w.petX, 144, 12, 5);
    voice(s, Sfx::Giggle, 0.05);
    return false;
}

}  // namespace

bool isToyTrick(Trick trick) {
    const int v = static_cast<int>(trick);
    // The check relies on Kick through Hide, and Shoot through Picnic, each being one unbroken run
    // in the Trick enum.
    const bool ballOrBox = v >= static_cast<int>(T::Kick) && v <= static_cast<int>(T::Hide);
    return ballOrBox || (v >= static_cast<int>(T::Shoot) && v <= static_cast<int>(T::Picnic));
}

bool toyTrick(TrickScene& s, Animals& animals, const TrickCompany& c) {
    switch (act(s).trick) {
        case T::Kick: return kick(s, animals, c.hand);
        case T::Juggle: return juggle(s);
        case T::Toss: return toss(s);
        case T::Dribble: return dribble(s);
        case T::Shoot: return shoot(s, animals);
        case T::Rummage: return rummage(s);
        case T::Treasure: return treasure(s);
        case T::Music: return music(s);
        case T::Lid: return lidOrHide(s, true);
        case T::Hide: return lidOrHide(s, false);
        // Every trick not named here goes to smallToyTrick.
        default: return smallToyTrick(s, c.visit);
    }
}

}  // namespace app
