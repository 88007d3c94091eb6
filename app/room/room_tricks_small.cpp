// The tricks with the small toys and the furniture: the duck on wheels pulled,
// pushed and talked to, the spinning top, the dollhouse, dancing with and
// rocking the doll, the vanity, sitting on a seat and a picnic at a table.
// The toy is held by its trick from the first frame to the last.
#include <algorithm>
#include <cmath>

#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_trick_words.h"
#include "app/room/room_tricks_toys.h"
#include "app/room/room_visit.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/pet.h"

namespace app {

namespace {

using namespace trickword;
using T = Trick;

// The duck faces and rolls the way it goes, its wheels turning by the step
// over roll; its place is kept.
void duckTo(TrickScene& s, double x, double dir, double roll) {
    // The wheels turn by the distance moved divided by roll, so a 5 px step with roll 2.5 adds 2
    // to the angle; direction only sets the facing and the piece's flip.
    s.crit.angle += std::fabs(x - s.crit.x) / roll;
    s.crit.x = x;
    s.crit.faceLeft = dir < 0;
    s.piece.flip = dir < 0;
    placeAtCrit(s);
}

// Phase 0 picks a goal 90 px toward the room's middle at x 160, clamped to 20..300: a duck at 250
// gets dir -1 and goal 160, a duck at 10 gets goal 100. Phase 1 walks there, and phase 2 pauses
// before the toy is put down.
bool pullDuck(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& duck = s.crit;
    if (a.run.phase == 0) {
        a.run.dir = duck.x < 160 ? 1 : -1;
        a.run.fromX = std::clamp(duck.x + 90 * a.run.dir, 20.0, 300.0);  // the goal
        a.run.phase = 1;
    }
    if (a.run.phase == 1) {
        moveTo(s.f, s.walk, a.run.fromX, s.dt, 20);
        w.walking = std::fabs(a.run.fromX - w.petX) > 1;
        w.facingLeft = a.run.dir < 0;
        // The duck trails 16 px behind the pet on the side it came from.
        duckTo(s, w.petX - 16 * a.run.dir, a.run.dir, 2.5);  // along on its string behind
        // The 5 s cap ends the pull even if the pet never reaches the goal.
        if (w.walking && a.run.time <= 5) {
            duck.wobble = 0.8;
            a.run.pose = 1;
            if (every(s, 0.8)) s.svc.sfx(Sfx::Squeak, squeakPitch(s, 0.6));
            return true;
        }
        toPhase(s, 2);
        w.walking = false;
        w.facingLeft = a.run.dir > 0;  // looking back at the duck
        duck.wobble = 0;
        placeAtCrit(s);
        voice(s, Sfx::Giggle);
        return true;
    }
    // Phase 2 holds 0.8 s, then putDownAndSave's result decides whether the trick goes on.
    return a.run.time < 0.8 || putDownAndSave(s);
}

// One shove of the duck: it rolls 34 px ahead, easing out, the pet behind it.
void shove(TrickScene& s) {
    // Each shove starts from run.toX and lasts 0.9 s. run.beat counts finished shoves.
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& duck = s.crit;
    const double e = a.run.time / 0.6;
    // Quadratic ease-out over 0.6 s: at e = 0.5 the duck has gone 0.75 of its 34 px, about 25.5
    // px.
    const double eased = e < 1 ? 1 - (1 - e) * (1 - e) : 1;
    duckTo(s, std::clamp(a.run.toX + 34 * a.run.dir * eased, 16.0, 304.0), a.run.dir, 2);
    duck.wobble = e < 1 ? 0.8 : 0;
    const double behind = duck.x - 12 * a.run.dir;
    moveTo(s.f, s.walk, behind, s.dt, 28);
    w.walking = std::fabs(behind - w.petX) > 1;
    w.facingLeft = a.run.dir < 0;
    // Only the first frame of each shove has time at most dt, so it squeaks once per shove.
    if (a.run.time <= s.dt) s.svc.sfx(Sfx::Squeak, squeakPitch(s, 0.7));
    if (a.run.time <= 0.9) return;
    ++a.run.beat;
    // The clamp holds the duck within 16..304, so 17 and 303 catch a duck stopped at a wall;
    // otherwise three shoves end it.
    if (duck.x <= 17 || duck.x >= 303 || a.run.beat >= 3) {
        toPhase(s, 2);
        duck.wobble = 0;
        w.walking = false;
        cheer(s, 0.8);
        voice(s, Sfx::Giggle);
        return;
    }
    // The next shove restarts its clock and measures from where this one stopped.
    a.run.time = 0;
    a.run.toX = duck.x;
}

// Phase 0 brings the pet to 12 px behind the duck's middle-facing side, giving up after 3 s. Phase
// 1 repeats shove until it moves to phase 2.
bool pushDuck(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    if (a.run.phase == 0) {
        a.run.dir = s.crit.x < 160 ? 1 : -1;
        const double behind = s.crit.x - 12 * a.run.dir;
        moveTo(s.f, s.walk, behind, s.dt, 30);
        w.walking = std::fabs(behind - w.petX) > 1;
        if (w.walking && a.run.time <= 3) {
            // While walking, the pet faces its spot; once there, it faces the push direction.
            w.facingLeft = behind < w.petX;
            return true;
        }
        w.walking = false;
        w.facingLeft = a.run.dir < 0;
        toPhase(s, 1);
        a.run.toX = s.crit.x;
        return true;
    }
    if (a.run.phase == 1) {
        shove(s);
        return true;
    }
    return a.run.time < 0.9 || putDownAndSave(s);
}

// walkToSpot drives phase 0. The talk begins once the phase has moved on.
bool duckTalk(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& duck = s.crit;
    if (a.run.phase == 0) {
        walkToSpot(s, besideSpot(s, duck.x, 14), duck.x);
        return true;
    }
    w.walking = false;
    w.facingLeft = duck.x < w.petX;
    if (every(s, 1.1)) {
        // Turns alternate on the 1.1 s beat: even beats the pet giggles, odd beats the duck
        // squeaks and wobbles.
        if (a.run.beat % 2 == 1) {  // the duck's turn
            duck.wobble = 1;
            s.svc.sfx(Sfx::Squeak, squeakPitch(s, 0.55));
            a.run.pose = 7;
        } else {
            voice(s, Sfx::Giggle);
            a.run.squash = 0.25;
            a.run.pose = 1;
        }
        // The count is raised after the turn, so a heart rises after every third turn.
        if (++a.run.beat % 3 == 0)
            s.svc.burst(PartKind::Heart, 1, (w.petX + duck.x) / 2, headY(s, 142), 4, 10);
    }
    // The wobble decays by e^(-3t) whatever the frame rate, to about 5% after one second.
    duck.wobble *= std::exp(-3 * s.dt);
    if (a.run.time < 4.4) return true;
    duck.wobble = 0;
    // held is cleared on the last frame, since smallToyTrick sets it again on every frame the
    // trick runs.
    duck.held = false;
    return false;
}

// Moves to phase 2 with the top knocked over and every motion stopped.
void spinEnds(TrickScene& s) {
    Activity& a = act(s);
    toPhase(s, 2);
    a.run.hop = 0;
    s.crit.wobble = 0;
    s.piece.state = 1;  // the top lies on its side
    placeAtCrit(s);
    s.svc.sfx(Sfx::WoodKnock, 1.8);
    cheer(s, 0.8);
    voice(s, Sfx::Giggle, 0.2);
}

// Phase 0 squashes for 0.4 s and releases, phase 1 spins, and phase 2 rests before a possible
// second spin.
bool spinTop(TrickScene& s) {
    Activity& a = act(s);
    Crit& top = s.crit;
    if (a.run.phase == 0) {  // winding up
        s.piece.state = 0;
        a.run.squash = 0.5;
        if (a.run.time <= 0.4) return true;
        toPhase(s, 1);
        a.run.squash = -0.4;
        s.svc.sfx(Sfx::Whoosh, 1.5);
        a.run.toX = top.x;
        return true;
    }
    if (a.run.phase == 1) {
        // Spin falls linearly from 1 to its floor of 0.25 at 2.4 s, so the turning speed drops
        // from 18 to 4.5 per second and the whoosh pitch from 2.8 to 1.15.
        const double spin = std::max(1 - a.run.time / 3.2, 0.25);
        top.angle += 18 * spin * s.dt;
        top.x = a.run.toX + 7 * std::sin(1.3 * a.run.time);  // the top wanders
        placeAtCrit(s);
        // The wobble grows from 0 at 2 s to full at 3 s, just before the top falls at 3.2 s.
        top.wobble = std::clamp(a.run.time - 2, 0.0, 1.0);
        a.run.pose = 1;
        a.run.hop = 1.5 * std::fabs(std::sin(5 * a.run.time));
        if (every(s, 0.5)) s.svc.sfx(Sfx::Whoosh, 0.6 + 2.2 * spin);
        if (a.run.time > 3.2) spinEnds(s);
        return true;
    }
    if (a.run.time < 0.9) return true;
    // Setting beat to 1 blocks a third spin; restarting phase 0 replays the wind-up.
    if (a.run.beat == 0 && u(s) < 0.45) {  // once more, never a third time
        a.run.beat = 1;
        toPhase(s, 0);
        s.svc.sfx(Sfx::Giggle, 1.1 * s.pitch);
        return true;
    }
    return putDownAndSave(s);
}

bool dollhouse(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    const double px = s.piece.x;
    if (a.run.phase == 0) {
        walkToSpot(s, besideSpot(s, px, 30), px);
        // The creak sounds on the frame walkToSpot moves the trick into phase 1.
        if (a.run.phase == 1) s.svc.sfx(Sfx::DoorCreak, 1.5);  // the house opens
        return true;
    }
    w.walking = false;
    w.facingLeft = w.petX > px;
    s.crit.wobble = 1;
    s.crit.angle += 1.1 * s.dt;  // the dolls inside move
    if (every(s, 1.3)) {
        voice(s, Sfx::Giggle);
        s.svc.notes(w.petX, headY(s, 140), 1);
    }
    if (every(s, 1.3, 0.65)) s.svc.sfx(Sfx::WoodKnock, 2.0);
    a.run.hop = 1.5 * std::fabs(std::sin(4 * a.run.time));
    // The visit lasts 5.2 s after arriving and closes with a second, lower creak.
    if (a.run.time <= 5.2) return true;
    s.crit.wobble = 0;
    a.run.hop = 0;
    s.crit.held = false;
    s.svc.sfx(Sfx::DoorCreak, 1.3);
    return false;
}

bool dollDance(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& doll = s.crit;
    if (a.run.phase == 0) {
        walkToSpot(s, besideSpot(s, doll.x, 17), doll.x);
        return true;
    }
    w.walking = false;
    doll.wobble = 1;
    doll.angle += s.dt;
    // The hop repeats every π/6 s, about 0.52 s, while the facing flips every 0.6 s.
    a.run.hop = 4 * std::fabs(std::sin(6 * a.run.time));
    w.facingLeft = std::fmod(a.run.time, 1.2) < 0.6;
    if (every(s, 0.6)) s.svc.notes(w.petX, headY(s, 140), 1);
    if (every(s, 1.2)) voice(s, Sfx::Giggle);
    if (a.run.time <= 4.8) return true;
    // The doll's angle is reset here, unlike the dollhouse, which leaves its angle where it ended.
    doll.wobble = doll.angle = 0;
    a.run.hop = 0;
    doll.held = false;
    cheer(s, 0.7);
    return false;
}

bool dollRock(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& doll = s.crit;
    // The spot is worked out every frame so that the sway in phase 1 centres on it.
    const double spot = besideSpot(s, doll.x, 15);
    if (a.run.phase == 0) {
        walkToSpot(s, spot, doll.x, 24);
        return true;
    }
    w.walking = false;
    a.run.pose = 7;
    w.facingLeft = doll.x < w.petX;
    // The pet sways ±2 px at the same 2.2 rate as the doll's wobble, which runs 0.05..0.45.
    w.petX = spot + 2 * std::sin(2.2 * a.run.time);  // swaying
    doll.wobble = 0.25 + 0.2 * std::sin(2.2 * a.run.time);
    if (every(s, 1.4)) {
        s.svc.notes(w.petX, headY(s, 140), 1);
        voice(s, Sfx::Purr);  // a lullaby hum
    }
    if (every(s, 2.1, 0.7)) s.svc.burst(PartKind::Heart, 1, doll.x, 124, 3, 10);
    if (a.run.time <= 5) return true;
    doll.wobble = 0;
    doll.held = false;
    return false;
}

bool vanity(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    const double px = s.piece.x;
    if (a.run.phase == 0) {
        walkToSpot(s, besideSpot(s, px, 24), px);
        return true;
    }
    w.walking = false;
    s.crit.wobble = 1;
    // The pet turns every 0.8 s.
    w.facingLeft = std::fmod(a.run.time, 1.6) < 0.8;  // to the mirror and back
    if (every(s, 0.45)) {
        s.svc.sfx(Sfx::Brush, 1.1 + 0.3 * u(s));
        // Sparkles spread up to 7 px either side and up to 8 px above the head height 146 -
        // bodyTop.
        const double dx = 14 * u(s) - 7;
        const double dy = 8 * u(s);
        addParticle(s.fx, {w.petX + dx, 146.0 - s.bodyTop - dy, 0, -10, 0.6, 0.6, PartKind::Sparkle});
    }
    // phase is set directly, so time keeps counting from arrival and the end check at 5 s comes
    // one second after the stars.
    if (a.run.phase == 1 && a.run.time > 4) {
        a.run.phase = 2;  // the clock runs on
        s.svc.burst(PartKind::Star, 5, w.petX, headY(s, 142), 12, 16);
        s.svc.sfx(Sfx::Chime, 1.2);
        cheer(s, 0.8);
    }
    if (a.run.time <= 5) return true;
    s.crit.wobble = 0;
    s.crit.held = false;
    return false;
}

// ---- seats ----

int catalogueWidth(const core::Placed& p, int otherwise) {
    const core::DecorDef* def = core::findDecor(p.id);
    return def ? def->width : otherwise;
}

// Where the pet sits: a wide seat has two places, and a visitor on this
// seat keeps the other one.
double seatSpot(TrickScene& s, const Visit& h) {
    const double px = s.piece.x;
    // An unknown piece gives width 0 and so a single central place.
    const double w = catalogueWidth(s.piece, 0);
    if (w <= 39) return px;
    // A 60 px seat at x 100 has places at 85 and 115. A visitor at 90 leaves the pet 115; with no
    // visitor, the pet takes the side it came from.
    if (h.sitting && h.playPiece == s.index) return h.x < px ? px + w / 4 : px - w / 4;
    return act(s).run.fromX < px ? px - w / 4 : px + w / 4;
}

void getUp(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    a.run.fromX = w.petX;
    toPhase(s, 2);
    // The landing is 22 px toward the room's middle, kept within 12..308.
    a.run.toX = std::clamp(w.petX < 160 ? w.petX + 22 : w.petX - 22, 12.0, 308.0);
    a.run.timer = a.run.sink;  // the jump off starts from the seat's height
    s.crit.angle = 0;
    a.run.tilt = 0;
}

// Seated: rocking on a rocking chair, dozing when tired, humming otherwise.
void seated(TrickScene& s, double spot, double sink) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    w.petX = spot;
    // Tilt swings ±0.22 and carries the pet ±2.4 px. A creak every 1.43 s falls at each end of the
    // 2.86 s swing.
    if (s.piece.id == "rocking_chair") {
        const double tilt = 0.22 * std::sin(2.2 * a.run.time);
        s.crit.angle = tilt;
        a.run.tilt = 0.6 * tilt;
        w.petX = spot + 11 * tilt;
        if (every(s, 1.43)) s.svc.sfx(Sfx::DoorCreak, 1.2);
    }
    a.run.sink = sink;
    // Head height follows the seat, so notes and Z's rise from the sitting head.
    const double head = 146 + a.run.sink - s.bodyTop;
    // A pet with energy below 40 dozes after 2 s and gets up at 9 s; otherwise it hums every 2.2 s
    // and gets up at 6 s.
    if (s.f.pet.energy < 40) {
        a.run.pose = a.run.time < 2 ? 1 : 3;
        if (a.run.time >= 2 && every(s, 1.6))
            addParticle(s.fx, {w.petX + 6, head - 2, 6, -12, 1.4, 1.4, PartKind::SmallZ});
        if (a.run.time > 9) getUp(s);
        return;
    }
    a.run.pose = 1;
    if (every(s, 2.2)) {
        s.svc.sfx(Sfx::Success, s.pitch);
        s.svc.notes(w.petX, head - 4, 1);
    }
    if (a.run.time > 6) getUp(s);
}

bool sit(TrickScene& s, const Visit& visit) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    a.run.depth = s.piece.y + 1;
    // Offset from the floor line at 146 to the seat top: piece y 150 with seat height 20 gives
    // -16, raising the pet 16 px.
    const double sink = s.piece.y - core::seatHeight(s.piece.id) - 146.0;
    const double spot = seatSpot(s, visit);
    if (a.run.phase == 0) {  // jump on
        const double p = progress(s, 0.45);
        // Over 0.45 s the pet moves linearly from fromX to its place, rising to the seat with an 8
        // px arc.
        w.petX = a.run.fromX + (spot - a.run.fromX) * p;
        a.run.sink = sink * p;
        w.facingLeft = spot < a.run.fromX;
        a.run.hop = 8 * arc(p);
        if (a.run.time / 0.45 < 1) return true;
        toPhase(s, 1);
        a.run.hop = 0;
        s.svc.sfx(Sfx::Boing, 0.7);
        // On a wide seat the pet looks either way at random; on a narrow one it follows the
        // piece's flip.
        w.facingLeft = catalogueWidth(s.piece, 0) > 39 ? u(s) < 0.5 : s.piece.flip;
        return true;
    }
    if (a.run.phase == 1) {
        seated(s, spot, sink);
        return true;
    }
    // The jump off eases sink from the stored seat height to 0 while crossing to toX.
    const double p = progress(s, 0.45);  // jump off
    w.petX = a.run.fromX + (a.run.toX - a.run.fromX) * p;
    a.run.sink = a.run.timer * (1 - p);
    a.run.hop = 8 * arc(p);
    if (a.run.time / 0.45 < 1) return true;
    s.crit.held = false;
    return false;
}

bool picnic(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    const double px = s.piece.x;
    if (a.run.phase == 0) {
        const core::DecorDef* def = core::findDecor(s.piece.id);
        // The pet stands half the table's width plus 9 px from its centre, or 23 px for an unknown
        // table.
        walkToSpot(s, besideSpot(s, px, def ? def->width / 2.0 + 9 : 23), px);
        return true;
    }
    w.walking = false;
    w.facingLeft = w.petX > px;
    if (every(s, 0.9)) {
        s.svc.sfx(Sfx::Munch, 1.2 * s.pitch);
        a.run.squash = 0.2;
        // Crumbs fall 6 px to the table side of the pet.
        const double x = px < w.petX ? w.petX - 6 : w.petX + 6;
        for (int k = 0; k < 2; ++k)
            addParticle(s.fx, {x, 150.0 - s.bodyTop, 20 * u(s) - 10, -8, 0.7, 0.7, PartKind::Crumb});
    }
    if (every(s, 1.8, 0.45)) voice(s, Sfx::Giggle);
    // Hearts come once, at 4.5 s; phase 2 blocks a repeat.
    if (a.run.phase == 1 && a.run.time > 4.5) {
        a.run.phase = 2;  // the clock runs on
        s.svc.burst(PartKind::Heart, 2, w.petX, headY(s, 142), 6, 12);
    }
    if (a.run.time <= 5) return true;
    s.crit.held = false;
    return false;
}

}  // namespace

// The toy is held for each frame a trick here runs. Tricks not handled here end at once with the
// toy let go.
bool smallToyTrick(TrickScene& s, const Visit& visit) {
    s.crit.held = true;
    switch (act(s).trick) {
        case T::Pullduck: return pullDuck(s);
        case T::Pushduck: return pushDuck(s);
        case T::Ducktalk: return duckTalk(s);
        case T::Spintop: return spinTop(s);
        case T::House: return dollhouse(s);
        case T::Dolldance: return dollDance(s);
        case T::Dollrock: return dollRock(s);
        case T::Vanity: return vanity(s);
        // Only sitting needs the visit, to leave a visitor's place on a shared seat free.
        case T::Sit: return sit(s, visit);
        case T::Picnic: return picnic(s);
        default: s.crit.held = false; return false;
    }
}

}  // namespace app
