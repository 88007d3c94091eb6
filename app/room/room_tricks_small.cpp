// The tricks with the small toys and the furniture: the duck on wheels pulled,
// pushed and talked to, the spinning top, the dollhouse, dancing with and
// rocking the doll, the vanity, sitting on a seat and a picnic at a table.
// The toy is held by its trick from the first frame to the last.
#include <algorithm>
#include <cmath>

#include "app/room/room_visit.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_trick_words.h"
#include "app/room/room_tricks_toys.h"
#include "core/decor.h"
#include "app/room/room_frame.h"
#include "core/game.h"
#include "core/pet.h"

namespace app {

namespace {

using namespace trickword;
using T = Trick;

// The duck faces and rolls the way it goes, its wheels turning by the step
// over roll; its place is kept.
void duckTo(TrickScene& s, double x, double dir, double roll) {
    s.crit.angle += std::fabs(x - s.crit.x) / roll;
    s.crit.x = x;
    s.crit.faceLeft = dir < 0;
    s.piece.flip = dir < 0;
    placeAtCrit(s);
}

bool pullDuck(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& duck = s.crit;
    if (a.trickPhase == 0) {
        a.trickDir = duck.x < 160 ? 1 : -1;
        a.trickFromX = std::clamp(duck.x + 90 * a.trickDir, 20.0, 300.0);  // the goal
        a.trickPhase = 1;
    }
    if (a.trickPhase == 1) {
        moveTo(s.f.game, s.walk, a.trickFromX, s.dt, 20);
        w.walking = std::fabs(a.trickFromX - w.petX) > 1;
        w.facingLeft = a.trickDir < 0;
        duckTo(s, w.petX - 16 * a.trickDir, a.trickDir, 2.5);  // along on its string behind
        if (w.walking && a.trickTime <= 5) {
            duck.wobble = 0.8;
            a.trickPose = 1;
            if (every(s, 0.8)) s.svc.sfx(Sfx::Squeak, squeakPitch(s, 0.6));
            return true;
        }
        toPhase(s, 2);
        w.walking = false;
        w.facingLeft = a.trickDir > 0;  // looking back at the duck
        duck.wobble = 0;
        placeAtCrit(s);
        voice(s, Sfx::Giggle);
        return true;
    }
    return a.trickTime < 0.8 || putDownAndSave(s);
}

// One shove of the duck: it rolls 34 px ahead, easing out, the pet behind it.
void shove(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& duck = s.crit;
    const double e = a.trickTime / 0.6;
    const double eased = e < 1 ? 1 - (1 - e) * (1 - e) : 1;
    duckTo(s, std::clamp(a.trickToX + 34 * a.trickDir * eased, 16.0, 304.0), a.trickDir, 2);
    duck.wobble = e < 1 ? 0.8 : 0;
    const double behind = duck.x - 12 * a.trickDir;
    moveTo(s.f.game, s.walk, behind, s.dt, 28);
    w.walking = std::fabs(behind - w.petX) > 1;
    w.facingLeft = a.trickDir < 0;
    if (a.trickTime <= s.dt) s.svc.sfx(Sfx::Squeak, squeakPitch(s, 0.7));
    if (a.trickTime <= 0.9) return;
    ++a.trickBeat;
    if (duck.x <= 17 || duck.x >= 303 || a.trickBeat >= 3) {
        toPhase(s, 2);
        duck.wobble = 0;
        w.walking = false;
        cheer(s, 0.8);
        voice(s, Sfx::Giggle);
        return;
    }
    a.trickTime = 0;
    a.trickToX = duck.x;
}

bool pushDuck(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    if (a.trickPhase == 0) {
        a.trickDir = s.crit.x < 160 ? 1 : -1;
        const double behind = s.crit.x - 12 * a.trickDir;
        moveTo(s.f.game, s.walk, behind, s.dt, 30);
        w.walking = std::fabs(behind - w.petX) > 1;
        if (w.walking && a.trickTime <= 3) {
            w.facingLeft = behind < w.petX;
            return true;
        }
        w.walking = false;
        w.facingLeft = a.trickDir < 0;
        toPhase(s, 1);
        a.trickToX = s.crit.x;
        return true;
    }
    if (a.trickPhase == 1) {
        shove(s);
        return true;
    }
    return a.trickTime < 0.9 || putDownAndSave(s);
}

bool duckTalk(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& duck = s.crit;
    if (a.trickPhase == 0) {
        walkToSpot(s, besideSpot(s, duck.x, 14), duck.x);
        return true;
    }
    w.walking = false;
    w.facingLeft = duck.x < w.petX;
    if (every(s, 1.1)) {
        if (a.trickBeat % 2 == 1) {  // the duck's turn
            duck.wobble = 1;
            s.svc.sfx(Sfx::Squeak, squeakPitch(s, 0.55));
            a.trickPose = 7;
        } else {
            voice(s, Sfx::Giggle);
            a.trickSquash = 0.25;
            a.trickPose = 1;
        }
        if (++a.trickBeat % 3 == 0)
            s.svc.burst(PartKind::Heart, 1, (w.petX + duck.x) / 2, headY(s, 142), 4, 10);
    }
    duck.wobble *= std::exp(-3 * s.dt);
    if (a.trickTime < 4.4) return true;
    duck.wobble = 0;
    duck.held = false;
    return false;
}

void spinEnds(TrickScene& s) {
    Activity& a = act(s);
    toPhase(s, 2);
    a.trickHop = 0;
    s.crit.wobble = 0;
    s.piece.state = 1;  // the top lies on its side
    placeAtCrit(s);
    s.svc.sfx(Sfx::WoodKnock, 1.8);
    cheer(s, 0.8);
    voice(s, Sfx::Giggle, 0.2);
}

bool spinTop(TrickScene& s) {
    Activity& a = act(s);
    Crit& top = s.crit;
    if (a.trickPhase == 0) {  // winding up
        s.piece.state = 0;
        a.trickSquash = 0.5;
        if (a.trickTime <= 0.4) return true;
        toPhase(s, 1);
        a.trickSquash = -0.4;
        s.svc.sfx(Sfx::Whoosh, 1.5);
        a.trickToX = top.x;
        return true;
    }
    if (a.trickPhase == 1) {
        const double spin = std::max(1 - a.trickTime / 3.2, 0.25);
        top.angle += 18 * spin * s.dt;
        top.x = a.trickToX + 7 * std::sin(1.3 * a.trickTime);  // the top wanders
        placeAtCrit(s);
        top.wobble = std::clamp(a.trickTime - 2, 0.0, 1.0);
        a.trickPose = 1;
        a.trickHop = 1.5 * std::fabs(std::sin(5 * a.trickTime));
        if (every(s, 0.5)) s.svc.sfx(Sfx::Whoosh, 0.6 + 2.2 * spin);
        if (a.trickTime > 3.2) spinEnds(s);
        return true;
    }
    if (a.trickTime < 0.9) return true;
    if (a.trickBeat == 0 && u(s) < 0.45) {  // once more, never a third time
        a.trickBeat = 1;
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
    if (a.trickPhase == 0) {
        walkToSpot(s, besideSpot(s, px, 30), px);
        if (a.trickPhase == 1) s.svc.sfx(Sfx::DoorCreak, 1.5);  // the house opens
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
    a.trickHop = 1.5 * std::fabs(std::sin(4 * a.trickTime));
    if (a.trickTime <= 5.2) return true;
    s.crit.wobble = 0;
    a.trickHop = 0;
    s.crit.held = false;
    s.svc.sfx(Sfx::DoorCreak, 1.3);
    return false;
}

bool dollDance(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& doll = s.crit;
    if (a.trickPhase == 0) {
        walkToSpot(s, besideSpot(s, doll.x, 17), doll.x);
        return true;
    }
    w.walking = false;
    doll.wobble = 1;
    doll.angle += s.dt;
    a.trickHop = 4 * std::fabs(std::sin(6 * a.trickTime));
    w.facingLeft = std::fmod(a.trickTime, 1.2) < 0.6;
    if (every(s, 0.6)) s.svc.notes(w.petX, headY(s, 140), 1);
    if (every(s, 1.2)) voice(s, Sfx::Giggle);
    if (a.trickTime <= 4.8) return true;
    doll.wobble = doll.angle = 0;
    a.trickHop = 0;
    doll.held = false;
    cheer(s, 0.7);
    return false;
}

bool dollRock(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    Crit& doll = s.crit;
    const double spot = besideSpot(s, doll.x, 15);
    if (a.trickPhase == 0) {
        walkToSpot(s, spot, doll.x, 24);
        return true;
    }
    w.walking = false;
    a.trickPose = 7;
    w.facingLeft = doll.x < w.petX;
    w.petX = spot + 2 * std::sin(2.2 * a.trickTime);  // swaying
    doll.wobble = 0.25 + 0.2 * std::sin(2.2 * a.trickTime);
    if (every(s, 1.4)) {
        s.svc.notes(w.petX, headY(s, 140), 1);
        voice(s, Sfx::Purr);  // a lullaby hum
    }
    if (every(s, 2.1, 0.7)) s.svc.burst(PartKind::Heart, 1, doll.x, 124, 3, 10);
    if (a.trickTime <= 5) return true;
    doll.wobble = 0;
    doll.held = false;
    return false;
}

bool vanity(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    const double px = s.piece.x;
    if (a.trickPhase == 0) {
        walkToSpot(s, besideSpot(s, px, 24), px);
        return true;
    }
    w.walking = false;
    s.crit.wobble = 1;
    w.facingLeft = std::fmod(a.trickTime, 1.6) < 0.8;  // to the mirror and back
    if (every(s, 0.45)) {
        s.svc.sfx(Sfx::Brush, 1.1 + 0.3 * u(s));
        const double dx = 14 * u(s) - 7;
        const double dy = 8 * u(s);
        addParticle(s.fx, {w.petX + dx, 146.0 - s.bodyTop - dy, 0, -10, 0.6, 0.6, PartKind::Sparkle});
    }
    if (a.trickPhase == 1 && a.trickTime > 4) {
        a.trickPhase = 2;  // the clock runs on
        s.svc.burst(PartKind::Star, 5, w.petX, headY(s, 142), 12, 16);
        s.svc.sfx(Sfx::Chime, 1.2);
        cheer(s, 0.8);
    }
    if (a.trickTime <= 5) return true;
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
    const double w = catalogueWidth(s.piece, 0);
    if (w <= 39) return px;
    if (h.sitting && h.playPiece == s.index) return h.x < px ? px + w / 4 : px - w / 4;
    return act(s).trickFromX < px ? px - w / 4 : px + w / 4;
}

void getUp(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    a.trickFromX = w.petX;
    toPhase(s, 2);
    a.trickToX = std::clamp(w.petX < 160 ? w.petX + 22 : w.petX - 22, 12.0, 308.0);
    a.trickTimer = a.trickSink;  // the jump off starts from the seat's height
    s.crit.angle = 0;
    a.trickTilt = 0;
}

// Seated: rocking on a rocking chair, dozing when tired, humming otherwise.
void seated(TrickScene& s, double spot, double sink) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    w.petX = spot;
    if (s.piece.id == "rocking_chair") {
        const double tilt = 0.22 * std::sin(2.2 * a.trickTime);
        s.crit.angle = tilt;
        a.trickTilt = 0.6 * tilt;
        w.petX = spot + 11 * tilt;
        if (every(s, 1.43)) s.svc.sfx(Sfx::DoorCreak, 1.2);
    }
    a.trickSink = sink;
    const double head = 146 + a.trickSink - s.bodyTop;
    if (s.f.pet.energy < 40) {
        a.trickPose = a.trickTime < 2 ? 1 : 3;
        if (a.trickTime >= 2 && every(s, 1.6))
            addParticle(s.fx, {w.petX + 6, head - 2, 6, -12, 1.4, 1.4, PartKind::SmallZ});
        if (a.trickTime > 9) getUp(s);
        return;
    }
    a.trickPose = 1;
    if (every(s, 2.2)) {
        s.svc.sfx(Sfx::Success, s.pitch);
        s.svc.notes(w.petX, head - 4, 1);
    }
    if (a.trickTime > 6) getUp(s);
}

bool sit(TrickScene& s, const Visit& visit) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    a.trickDepth = s.piece.y + 1;
    const double sink = s.piece.y - core::seatHeight(s.piece.id) - 146.0;
    const double spot = seatSpot(s, visit);
    if (a.trickPhase == 0) {  // jump on
        const double p = progress(s, 0.45);
        w.petX = a.trickFromX + (spot - a.trickFromX) * p;
        a.trickSink = sink * p;
        w.facingLeft = spot < a.trickFromX;
        a.trickHop = 8 * arc(p);
        if (a.trickTime / 0.45 < 1) return true;
        toPhase(s, 1);
        a.trickHop = 0;
        s.svc.sfx(Sfx::Boing, 0.7);
        w.facingLeft = catalogueWidth(s.piece, 0) > 39 ? u(s) < 0.5 : s.piece.flip;
        return true;
    }
    if (a.trickPhase == 1) {
        seated(s, spot, sink);
        return true;
    }
    const double p = progress(s, 0.45);  // jump off
    w.petX = a.trickFromX + (a.trickToX - a.trickFromX) * p;
    a.trickSink = a.trickTimer * (1 - p);
    a.trickHop = 8 * arc(p);
    if (a.trickTime / 0.45 < 1) return true;
    s.crit.held = false;
    return false;
}

bool picnic(TrickScene& s) {
    Activity& a = act(s);
    PetWalk& w = pet(s);
    const double px = s.piece.x;
    if (a.trickPhase == 0) {
        const core::DecorDef* def = core::findDecor(s.piece.id);
        walkToSpot(s, besideSpot(s, px, def ? def->width / 2.0 + 9 : 23), px);
        return true;
    }
    w.walking = false;
    w.facingLeft = w.petX > px;
    if (every(s, 0.9)) {
        s.svc.sfx(Sfx::Munch, 1.2 * s.pitch);
        a.trickSquash = 0.2;
        const double x = px < w.petX ? w.petX - 6 : w.petX + 6;
        for (int k = 0; k < 2; ++k)
            addParticle(s.fx, {x, 150.0 - s.bodyTop, 20 * u(s) - 10, -8, 0.7, 0.7, PartKind::Crumb});
    }
    if (every(s, 1.8, 0.45)) voice(s, Sfx::Giggle);
    if (a.trickPhase == 1 && a.trickTime > 4.5) {
        a.trickPhase = 2;  // the clock runs on
        s.svc.burst(PartKind::Heart, 2, w.petX, headY(s, 142), 6, 12);
    }
    if (a.trickTime <= 5) return true;
    s.crit.held = false;
    return false;
}

}  // namespace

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
        case T::Sit: return sit(s, visit);
        case T::Picnic: return picnic(s);
        default: s.crit.held = false; return false;
    }
}

}  // namespace app
