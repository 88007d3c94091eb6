// The moves and animal tricks: each a small phase machine over the trick
// state, moving the pet and writing the animal's live state. An animal the
// trick holds is left alone by its own life until the trick lets it go.
#include "app/room/room_tricks_animals.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_scratch.h"
#include "app/room/room_services.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/room/room_walk.h"
#include "core/decor.h"
#include "core/game.h"
#include "gfx/animals.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "sound/sound.h"

namespace app {

namespace {

using sound::Sfx;
using T = Trick;

// What one frame of a move or an animal trick works on.
struct Play {
    RoomServices& svc;
    Activity& a;
    PetWalk& w;
    Particles& fx;
    RoomDrawing& drawing;  // its scratch canvas measures a back for a ride
    const RoomFrame& f;      // the room the pet walks in, at the frame's time
    core::Pet& pet;
    double dt;
    // The placed record in the current room's list; the ride writes its x.
    core::Placed& piece;
    Crit* crit;     // its live state; null when the piece has none
    bool animal;    // the piece is an animal
    double voice;   // the pet's voice pitch
    int bt;         // the pet's body top: its head lies at y = 146 - bt
    double head;    // the pet's head above the animal's floor line
};

// ---- shared steps ----

double critX(const Play& s) { return s.crit ? s.crit->x : s.piece.x; }
// Halfway between the pet and the animal, or the piece's x when it has no live state: where shared
// hearts and sparkles burst.
double mid(const Play& s) { return (s.w.petX + critX(s)) / 2; }
double clamp01(double p) { return std::clamp(p, 0.0, 1.0); }

// Resets the phase clock, so each phase measures its own time from 0.
void phase(Play& s, int k) {
    s.a.run.phase = k;
    s.a.run.time = 0;
}

// The countdown is lowered each frame before the scene runs; it fires once it reaches 0 and
// reloads, so the first fire comes whenever the trick's leftover timer runs out.
bool timerFires(Play& s, double reload) {
    if (s.a.run.timer > 0) return false;
    s.a.run.timer = reload;
    return true;
}

// True in the frame where the clock crosses a multiple of n; the first frame, with time equal to
// dt, does not count.
bool every(const Play& s, double n) { return std::fmod(s.a.run.time, n) < s.dt; }

// The first frame of a trick that marks its start by going to phase 1.
bool firstFrame(Play& s) {
    // Phase 0 becomes 1 here, so a scene using this can only use phases from 2 up for later steps.
    if (s.a.run.phase != 0) return false;
    s.a.run.phase = 1;
    return true;
}

void say(Play& s, Sfx effect, double delay = 0) { s.svc.sfx(effect, s.voice, delay); }
// The sound belonging to the piece's id.
void animalVoice(Play& s) { critterSound(s.svc, s.piece.id); }

void animalHop(Play& s, double seconds) {
    // Only a piece that is an animal with live state hops; for others this does nothing.
    if (s.animal && s.crit) s.crit->hop = seconds;
}

// Held still by the trick; walking only where the trick walks it.
void hold(Play& s, bool walking = false) {
    // A held animal is left alone by its own life; walking stays true only where the trick
    // animates a walk.
    if (!s.animal || !s.crit) return;
    s.crit->held = true;
    s.crit->walking = walking;
}

// The animal stands where the trick left it for a little while.
void release(Play& s, double wait = 2.5) {
    // Its target is set to where it stands, so after the wait it doesn't walk back to an old
    // target.
    if (!s.crit) return;
    s.crit->held = s.crit->inTrick = false;
    s.crit->wait = wait;
    s.crit->tx = s.crit->x;
}

// Moves the animal toward x by at most speed * dt.
void critToward(Play& s, double x, double speed) {
    // Needs a live record, which only scenes marked as needing an animal have; e.g. speed 30 at dt
    // 0.02 moves at most 0.6 px.
    s.crit->x += std::clamp(x - s.crit->x, -speed * s.dt, speed * s.dt);
}

// ---- moves ----

bool binky(Play& s) {
    // A 0.9 s leap up to 22 px high; the pet faces the other way from 0.45 s until landing, and
    // the trick ends 0.3 s after it lands.
    const double p = s.a.run.time / 0.9;
    s.a.run.hop = 22 * arc(p);
    // It turns about in the second half of the leap and lands as it started.
    s.w.facingLeft = (s.a.run.dir < 0) != (p > 0.5 && p < 1);
    if (firstFrame(s)) {
        s.svc.sfx(Sfx::Jump, 1.3);
        animalHop(s, 1.2);
    }
    // Landing is marked once, by moving from phase 1 to 2.
    if (p >= 1 && s.a.run.phase == 1) {
        s.a.run.phase = 2;
        s.a.run.squash = 1;
        s.svc.sfx(Sfx::Bump, 1.0);
        say(s, Sfx::Giggle, 0.1);
        s.svc.burst(PartKind::Sparkle, 5, s.w.petX, 138, 18, 14);
    }
    return s.a.run.time < 1.2;
}

bool spin(Play& s) {
    // The facing flips every 0.11 s, starting to the left, about 13 turns in 1.4 s.
    s.w.facingLeft = ((~static_cast<int>(s.a.run.time / 0.11)) & 1) != 0;
    s.a.run.hop = 4 * std::fabs(std::sin(11 * s.a.run.time));
    if (firstFrame(s)) {
        say(s, Sfx::Squeak);
        s.svc.burst(PartKind::Star, 3, s.w.petX, 146 - s.bt, 14, 18);
    }
    if (every(s, 0.6)) animalHop(s, 0.5);
    return s.a.run.time < 1.4;
}

bool dance(Play& s) {
    const double tt = s.a.run.time;
    // The pet sways 6 px either side of where it started, a sway about every 1.26 s, facing the
    // way the cosine says it moves.
    s.w.petX = s.a.run.fromX + 6 * std::sin(5 * tt);
    s.w.facingLeft = std::cos(5 * tt) < 0;
    s.a.run.squash = 0.5 * std::sin(10 * tt);
    // A babble on a random note every 0.5 s, with music notes and a hop from the animal.
    if (timerFires(s, 0.5)) {
        s.svc.sfx(Sfx::Babble, randomTone(s.svc));
        s.svc.notes(s.w.petX, 140 - s.bt, 1);
        animalHop(s, 0.45);
    }
    if (s.animal && s.crit) s.crit->faceLeft = s.w.petX < s.crit->x;
    return tt < 2.8;
}

bool flop(Play& s) {
    s.a.run.pose = 7;
    // Squash grows 4 a second up to 1.6 by 0.4 s, drops to 0 at 2 s, and the trick ends at 2.3 s.
    s.a.run.squash = s.a.run.time < 2 ? std::min(4 * s.a.run.time, 1.6) : 0;
    if (firstFrame(s)) {
        s.svc.sfx(Sfx::Bump, 0.8);
        say(s, Sfx::Purr, 0.2);
    }
    if (timerFires(s, 0.7)) s.svc.burst(PartKind::Heart, 1, s.w.petX, 146 - s.bt, 10, 14);
    return s.a.run.time < 2.3;
}

bool nuzzle(Play& s) {
    // The pet comes to 8 px on the side opposite dir; a piece that is no animal has no spot to
    // approach, so the pet just stops.
    if (s.animal && std::fabs(critX(s) - s.w.petX) > 8)
        moveTo(s.f, s.w, critX(s) - 8 * s.a.run.dir, s.dt, 12);
    else
        s.w.walking = false;
    s.a.run.pose = 7;
    s.w.facingLeft = s.a.run.dir < 0;
    s.a.run.squash = 0.5 * std::sin(12 * s.a.run.time);
    if (timerFires(s, 0.6)) {
        s.svc.burst(PartKind::Heart, 2, mid(s), 128, 10, 18);
        animalHop(s, 0.4);
    }
    if (firstFrame(s)) say(s, Sfx::Hello);
    return s.a.run.time < 1.9;
}

// ---- tricks with animals ----

bool leapfrog(Play& s) {
    const core::DecorDef* def = core::findDecor(s.piece.id);
    // The jump clears the piece's height plus 9 px; 21 px when the piece has no decor entry.
    const double jump = def ? def->height + 9 : 21;
    const double p = clamp01(s.a.run.time / 0.75);
    // Each jump lands 15 px past the animal in dir, kept in the room's 12 to 308 range.
    const double to = std::clamp(critX(s) + 15 * s.a.run.dir, 12.0, 308.0);
    s.w.petX = s.a.run.fromX + (to - s.a.run.fromX) * p;
    s.w.facingLeft = s.a.run.dir < 0;
    s.a.run.hop = jump * arc(p);
    hold(s);
    // An even phase means a new jump starts: phase 0 goes to 1 and the second jump's phase 2 goes
    // to 3, each time with a jump sound.
    if (s.a.run.phase % 2 == 0) {
        s.svc.sfx(Sfx::Jump, 1.4);
        ++s.a.run.phase;
    }
    if (p < 1) return true;
    s.a.run.squash = 0.8;
    animalHop(s, 0.8);
    say(s, Sfx::Giggle, 0.05);
    s.svc.burst(PartKind::Puff, 2, s.w.petX, 144, 8, 4);
    // Only after the first jump, phase 1, may a second one come, with a 0.6 chance, so there are
    // at most two.
    if (s.a.run.phase <= 2 && s.svc.rngUniform() < 0.6) {
        // Once more, back over it.
        s.a.run.fromX = s.w.petX;
        phase(s, 2);
        s.a.run.dir = -s.a.run.dir;
        return true;
    }
    if (s.crit) s.crit->held = false;
    return false;
}

bool tag(Play& s) {
    Crit& c = *s.crit;
    hold(s, true);
    // The animal's phase moves 3.2 a second and wraps to stay below 1.
    c.phase = std::fmod(c.phase + 3.2 * s.dt, 1.0);
    const double dir = s.a.run.dir;
    switch (s.a.run.phase) {
        case 0:  // the animal chases the pet
            // The pet runs 80 px against dir from where it started, while the animal chases to 10
            // px past it; either arriving or 3.5 s ends the chase.
            moveTo(s.f, s.w, std::clamp(s.a.run.fromX - 80 * dir, 16.0, 304.0), s.dt, 34);
            critToward(s, s.w.petX + 10 * dir, 30);
            c.x = std::clamp(c.x, 16.0, 304.0);
            c.faceLeft = c.x > s.w.petX;
            if (!s.w.walking || s.a.run.time > 3.5) {
                phase(s, 1);
                // The animal then flees 80 px on in dir from where it is.
                s.a.run.toX = std::clamp(c.x + 80 * dir, 16.0, 304.0);
                animalVoice(s);
                say(s, Sfx::Giggle);
            }
            return true;
        case 1:  // the pet chases the animal
            critToward(s, s.a.run.toX, 34);
            c.faceLeft = c.x > s.a.run.toX;
            // The pet follows 10 px behind the animal, on its own side.
            moveTo(s.f, s.w, s.w.petX < s.a.run.toX ? c.x - 10 : c.x + 10, s.dt, 30);
            if (std::fabs(c.x - s.a.run.toX) < 1 || s.a.run.time > 3.5) phase(s, 2);
            return true;
        default: {  // caught
            const double spot = s.w.petX < c.x ? c.x - 9 : c.x + 9;
            moveTo(s.f, s.w, spot, s.dt, 34);
            c.walking = false;
            // The pet closes to 9 px beside the animal, giving up waiting after 1.5 s.
            if (std::fabs(spot - s.w.petX) > 1 && s.a.run.time <= 1.5) return true;
            c.hop = 1.2;
            c.faceLeft = c.x > s.w.petX;
            s.a.run.squash = 0.8;
            s.w.facingLeft = c.x < s.w.petX;
            say(s, Sfx::Giggle);
            animalVoice(s);
            s.svc.burst(PartKind::Heart, 3, mid(s), 128, 14, 20);
            release(s);
            return false;
        }
    }
}

bool rider(Play& s) {
    Crit& c = *s.crit;
    hold(s);
    const double h = s.head;
    switch (s.a.run.phase) {
        case 0: {  // up onto the pet's head
            const double p = clamp01(s.a.run.time / 0.6);
            // The animal leaps in 0.6 s from toX, where it stood, onto the pet's head, rising to
            // the head's height.
            c.x = s.a.run.toX + (s.w.petX - s.a.run.toX) * p;
            c.inTrick = p > 0.4;
            c.hop = 0.5;
            c.z = 10 * arc(p) + h * p;
            if (p >= 1) {
                phase(s, 1);
                animalVoice(s);
                say(s, Sfx::Giggle, 0.1);
                // The ride heads 40 px toward the room's middle, kept in 16 to 304.
                s.a.run.fromX = std::clamp(s.w.petX < 160 ? s.w.petX + 40 : s.w.petX - 40, 16.0, 304.0);
            }
            return true;
        }
        case 1:  // the ride
            moveTo(s.f, s.w, s.a.run.fromX, s.dt, 12);
            s.a.run.pose = 1;
            c.faceLeft = s.w.facingLeft;
            c.x = s.w.petX;
            // The rider bobs up to 2 px while the pet walks.
            c.z = s.w.walking ? h + 2 * std::fabs(std::sin(7 * s.svc.clock())) : h;
            if (every(s, 1.1)) s.svc.burst(PartKind::Sparkle, 1, s.w.petX, 136 - s.bt, 8, 10);
            // The ride ends after 1 s once the pet has stopped, or at 4 s; the animal gets off 14
            // px ahead of the pet's facing.
            if ((!s.w.walking && s.a.run.time > 1) || s.a.run.time > 4) {
                phase(s, 2);
                s.a.run.toX = std::clamp(s.w.facingLeft ? s.w.petX - 14 : s.w.petX + 14, 12.0, 308.0);
            }
            return true;
        default: {  // down again
            // Getting down takes 0.5 s, the phase clock doubled into q.
            const double q = 2 * s.a.run.time;
            const double f = std::min(q, 1.0);
            c.x = s.w.petX + (s.a.run.toX - s.w.petX) * f;
            c.z = 6 * arc(q) + (1 - f) * h;
            c.inTrick = q < 0.6;
            if (q < 1) return true;
            c.z = 0;
            release(s);
            animalVoice(s);
            s.svc.burst(PartKind::Heart, 2, mid(s), 128, 10, 16);
            return false;
        }
    }
}

// Pet and animal sing in turn, the animal first: four notes of the animal,
// three of the pet.
bool duet(Play& s) {
    if (timerFires(s, 0.7)) {
        // The count tells whose turn it is: even values the animal, odd the pet; at 7 the animal
        // has sung four notes and the pet three, about 4.9 s in all.
        if (s.a.run.beat % 2 == 1) {
            s.svc.sfx(Sfx::Babble, 0.9 * randomTone(s.svc));
            s.a.run.squash = -0.6;
            s.svc.notes(s.w.petX, 140 - s.bt, 1);
        } else {
            animalVoice(s);
            animalHop(s, 0.6);
            s.svc.notes(critX(s), s.piece.y - 16, 1);
        }
        ++s.a.run.beat;
    }
    if (s.a.run.beat % 2 == 0) {
        // The countdown runs from 0.7 to 0, so the pet does one half-sine hop of 3 px in the 0.7 s
        // after its own note.
        const double b = std::sin(3.14159265 * (0.7 - s.a.run.timer) / 0.7);
        s.a.run.hop = b > 0 ? 3 * b : 0;
    } else {
        s.a.run.hop = 0;
    }
    if (s.a.run.beat < 7) return true;
    s.svc.burst(PartKind::Heart, 3, mid(s), 128, 14, 18);
    return false;
}

bool pounce(Play& s) {
    Crit& c = *s.crit;
    hold(s);
    c.faceLeft = s.w.petX < c.x;
    const double h = s.head;
    // The animal lands three quarters of the way from its crouch to the pet: crouched at 100 with
    // the pet at 140, it lands at 130.
    const double landX = s.a.run.toX + 0.75 * (s.w.petX - s.a.run.toX);
    switch (s.a.run.phase) {
        case 0:  // crouch, tail a-quiver
            // A 0.7 s crouch quivering 0.6 px either way.
            c.x = s.a.run.toX + 0.6 * std::sin(30 * s.a.run.time);
            if (s.a.run.time > 0.7) {
                phase(s, 1);
                animalVoice(s);
            }
            return true;
        case 1: {  // the leap onto the pet
            const double p = clamp01(s.a.run.time / 0.45);
            c.x = s.a.run.toX + (landX - s.a.run.toX) * p;
            c.inTrick = p > 0.5;
            c.hop = 1;
            // The leap lasts 0.45 s and ends at 0.4 of the head's height.
            c.z = 0.4 * h * p + 16 * arc(p);
            if (p >= 1) {
                phase(s, 2);
                s.a.run.squash = 1.2;
                say(s, Sfx::Giggle);
                s.svc.burst(PartKind::Star, 4, s.w.petX, 146 - s.bt, 14, 18);
            }
            return true;
        }
        default: {  // back to where it crouched
            // The way back takes 0.5 s.
            const double q = 2 * s.a.run.time;
            const double f = std::min(q, 1.0);
            c.x = landX + (s.a.run.toX - landX) * f;
            c.z = 8 * arc(q) + 0.4 * h * (1 - f);
            c.inTrick = q < 0.5;
            if (q < 1) return true;
            c.z = 0;
            release(s);
            return false;
        }
    }
}

bool prickle(Play& s) {
    const double dir = s.a.run.dir;
    switch (s.a.run.phase) {
        case 0:  // a careful sniff
            // The pet creeps to 7 px on the side opposite dir, for at most 1.2 s.
            moveTo(s.f, s.w, critX(s) - 7 * dir, s.dt, 10);
            if (!s.w.walking || s.a.run.time > 1.2) {
                s.a.run.fromX = s.w.petX;
                phase(s, 1);
                animalHop(s, 0.6);
                s.svc.sfx(Sfx::Squeak, 1.5 * s.voice);
                s.svc.burst(PartKind::Star, 3, mid(s), 136, 6, 16);
            }
            return true;
        case 1: {  // ouch: jump back
            const double r = clamp01(s.a.run.time / 0.4);
            // It jumps 14 px back against dir over 0.4 s.
            s.w.petX = std::clamp(s.a.run.fromX - 14 * dir * r, 12.0, 308.0);
            s.a.run.pose = 6;
            s.w.facingLeft = dir < 0;
            s.a.run.hop = 10 * arc(r);
            if (r >= 1) {
                phase(s, 2);
                s.a.run.squash = 0.7;
            }
            return true;
        }
        default:
            s.a.run.pose = 1;
            s.a.run.hop = 2 * std::fabs(std::sin(9 * s.a.run.time));
            // The clock was reset in the frame before, so this frame has time equal to dt and the
            // giggle plays once.
            if (s.a.run.time < 1.5 * s.dt) say(s, Sfx::Giggle);
            return s.a.run.time <= 1;
    }
}

// The animal hops and the pet copies, faster and faster; its last two hops
// are twice as high.
bool copycat(Play& s) {
    // The gap shrinks 0.07 s per beat from 0.75 s to no less than 0.36 s: 0.75, 0.68, 0.61, 0.54,
    // 0.47, 0.40, then 0.36.
    const double interval = std::max(0.36, 0.75 - 0.07 * s.a.run.beat);
    if (timerFires(s, interval)) {
        animalHop(s, 0.5);
        if (s.a.run.beat % 2 == 0) animalVoice(s);
        ++s.a.run.beat;
    }
    const double f = (interval - s.a.run.timer) / interval;
    // The pet hops in the last 65% of each gap, 8 px high, and 16 px from the seventh beat on.
    s.a.run.hop = f > 0.35 ? arc((f - 0.35) / 0.65) * (s.a.run.beat < 7 ? 8 : 16) : 0;
    // The countdown is lowered before the scene runs, so this is the last frame before the ninth
    // fire would come.
    if (s.a.run.beat > 7 && s.a.run.timer < s.dt) {
        say(s, Sfx::Giggle);
        s.svc.burst(PartKind::Sparkle, 4, mid(s), 130, 18, 16);
        return false;
    }
    return true;
}

bool circle(Play& s) {
    Crit& c = *s.crit;
    const double tt = s.a.run.time;
    hold(s);
    c.inTrick = true;
    c.hop = 1;
    // The animal circles 18 px around the pet, a lap about every 1.96 s, bobbing 5 px twice a lap
    // above head height plus 14.
    c.x = s.w.petX + 18 * std::cos(3.2 * tt);
    c.faceLeft = std::sin(3.2 * tt) > 0;
    c.z = s.head + 14 + 5 * std::sin(6.4 * tt);
    s.w.facingLeft = c.x < s.w.petX;
    s.a.run.hop = std::max(0.0, 8 * std::sin(5.5 * tt));
    // A tweet every 0.8 s at pitch 1, 1.1 or 1.2.
    if (timerFires(s, 0.8)) s.svc.sfx(Sfx::Tweet, 1 + 0.1 * (s.svc.rngNext() % 3));
    if (tt <= 3.6) return true;
    // It lets go in the air and flutters down where it is.
    c.vz = 0;
    c.held = c.inTrick = false;
    // Its target is its own x, so it stays where it came down, within 10 to 310.
    c.x = c.tx = std::clamp(c.x, 10.0, 310.0);
    say(s, Sfx::Giggle);
    return false;
}

bool lick(Play& s) {
    Crit& c = *s.crit;
    const double dir = s.a.run.dir;
    hold(s);
    // The animal comes to 11 px on the dir side of the pet at up to 40 px a second.
    critToward(s, s.w.petX + 11 * dir, 40);
    c.faceLeft = s.w.petX < c.x;
    s.a.run.pose = 1;
    s.w.facingLeft = c.x < s.w.petX;
    s.a.run.squash = 0.6 * std::sin(14 * s.a.run.time);
    if (timerFires(s, 0.45)) {
        c.hop = 0.3;
        addParticle(s.fx, {s.w.petX + 4 * dir, 150.0 - s.bt, -12 * dir, -20, 0.8, 0.8, PartKind::Droplet});
        say(s, Sfx::Giggle);
    }
    // It ends at 2 s, when the animal gives its call and is let go.
    if (s.a.run.time <= 2) return true;
    animalVoice(s);
    release(s);
    return false;
}

bool nap(Play& s) {
    hold(s);
    if (s.a.run.phase == 0) {
        // The pet comes to 9 px on the side opposite dir, waiting no longer than 1.5 s.
        if (std::fabs(critX(s) - s.w.petX) > 9 && s.a.run.time <= 1.5) {
            moveTo(s.f, s.w, critX(s) - 9 * s.a.run.dir, s.dt, 10);
            return true;
        }
        phase(s, 1);
        say(s, Sfx::Yawn);
    }
    s.w.walking = false;
    const double tt = s.a.run.time;
    // Sleep lasts to 3.2 s of phase 1's clock, with small z's over both every 1.1 s.
    if (tt < 3.2) {
        s.a.run.pose = 3;
        s.a.run.squash = 1;
        if (timerFires(s, 1.1)) {
            addParticle(s.fx, {s.w.petX + 4, 142.0 - s.bt, 6, -10, 2, 2, PartKind::SmallZ});
            addParticle(s.fx, {critX(s) + 3, s.piece.y - 12.0, 6, -10, 2, 2, PartKind::SmallZ});
        }
    } else {
        s.a.run.pose = 1;
        s.a.run.squash = 0;
    }
    if (s.a.run.phase == 1 && tt > 3.2) {
        s.a.run.phase = 2;  // waking, the clock runs on
        s.svc.sfx(Sfx::Yawn, 1.1 * s.voice);
        animalHop(s, 0.6);
    }
    // Waking keeps phase 1's clock, so the trick ends at 3.8 s of it and the animal waits 2 s.
    if (tt <= 3.8) return true;
    release(s, 2);
    return false;
}

// The pet climbs onto the animal's back, rides it across the room and
// climbs off where the ride ended.
bool mount(Play& s) {
    Crit& c = *s.crit;
    // Its walking flag is kept as it is, for the ride to set.
    hold(s, c.walking);
    // The back's height, measured once per animal kind from its picture.
    const double back = rideBackHeight(s.drawing, s.piece.id);
    const bool turtle = s.piece.id == "turtle";
    // A turtle rides at 9 px a second instead of 22, with a slower bob.
    const double speed = turtle ? 9 : 22;
    const double bob = turtle ? 4 : 9;
    // How far the animal's floor line lies below the pet's, 146; the pet sinks by this to ride on
    // it.
    const double g = s.piece.y - 146.0;
    // Drawn just in front of the animal it sits on.
    s.a.run.depth = s.piece.y + 1;
    switch (s.a.run.phase) {
        case 0: {  // climbing on
            c.walking = false;
            const double p = clamp01(s.a.run.time / 0.55);
            s.a.run.sink = g * p;
            // The beat is a once-only mark, used to record where the pet started climbing.
            if (s.a.run.beat == 0) {
                s.a.run.beat = 1;
                s.a.run.toX = s.w.petX;
            }
            s.w.petX = s.a.run.toX + (c.x - s.a.run.toX) * p;
            s.a.run.pose = 1;
            s.a.run.hop = 10 * arc(p) + back * p;
            if (p >= 1) {
                phase(s, 1);
                animalVoice(s);
                say(s, Sfx::Giggle, 0.1);
                // The ride heads 70 px toward the room's middle: an animal at 100 rides to 170,
                // within 20 to 300.
                s.a.run.fromX = std::clamp(c.x < 160 ? c.x + 70 : c.x - 70, 20.0, 300.0);
            }
            return true;
        }
        case 1: {  // the ride
            s.a.run.sink = g;
            const double d = s.a.run.fromX - c.x;
            const double step = std::clamp(d, -speed * s.dt, speed * s.dt);
            c.x += step;
            c.faceLeft = d < 0;
            // The animal's phase moves 0.18 per px travelled.
            c.phase = std::fmod(c.phase + 0.18 * std::fabs(step), 1.0);
            c.walking = std::fabs(d) > 1;
            s.w.facingLeft = d < 0;
            s.w.petX = c.x;
            s.a.run.pose = 1;
            s.a.run.hop = c.walking ? back + 1.5 * std::fabs(std::sin(s.a.run.time * bob)) : back;
            if (every(s, 0.9)) s.svc.burst(PartKind::Sparkle, 1, s.w.petX, 146 - back - s.bt - 4, 8, 10);
            if (every(s, 1.8)) say(s, Sfx::Giggle);
            // The ride ends on arrival after 0.8 s or at 6 s; a turtle's 70 px at 9 px a second
            // would take about 7.8 s, so it stops short.
            if ((!c.walking && s.a.run.time > 0.8) || s.a.run.time > 6) {
                phase(s, 2);
                c.walking = false;
                s.piece.x = static_cast<int>(std::lround(c.x));  // it stays where the ride took it
                s.a.run.toX = std::clamp(s.w.facingLeft ? c.x - 16 : c.x + 16, 12.0, 308.0);
            }
            return true;
        }
        default: {  // climbing off
            const double q = 2 * s.a.run.time;
            const double f = std::min(q, 1.0);
            s.a.run.sink = g * (1 - f);
            s.w.petX = c.x + (s.a.run.toX - c.x) * f;
            s.a.run.hop = 6 * arc(q) + back * (1 - f);
            if (q < 1) return true;
            // Sink, hop and depth go back to 0 so later scenes start from the ground in the usual
            // layer.
            s.a.run.sink = s.a.run.hop = 0;
            s.a.run.depth = 0;
            s.a.run.squash = 0.6;
            c.hop = 0.6;
            say(s, Sfx::Giggle);
            s.svc.burst(PartKind::Heart, 3, mid(s), 124, 12, 14);
            c.held = false;
            return false;
        }
    }
}

using Scene = bool (*)(Play&);

// A scene with the trick it plays and whether it needs an animal.
struct Row {
    T trick;
    Scene scene;
    bool needsAnimal;  // played only with an animal that has its live state
};

// Being listed here makes a trick an animal trick, and the trick engine checks this family first.
constexpr Row kScenes[] = {
    {T::Binky, binky, false},   {T::Spin, spin, false},       {T::Dance, dance, false},
    {T::Flop, flop, false},     {T::Nuzzle, nuzzle, false},   {T::Leapfrog, leapfrog, false},
    {T::Tag, tag, true},        {T::Rider, rider, true},      {T::Duet, duet, false},
    {T::Pounce, pounce, true},  {T::Prickle, prickle, false}, {T::Copycat, copycat, false},
    {T::Circle, circle, true},  {T::Lick, lick, true},        {T::Nap, nap, false},
    {T::Mount, mount, true},
};

const Row* sceneRow(T trick) {
    for (const Row& row : kScenes)
        if (row.trick == trick) return &row;
    return nullptr;
}

}  // namespace

bool isAnimalTrick(Trick trick) { return sceneRow(trick) != nullptr; }

bool animalTrick(const RoomFrame& f, RoomServices& svc, const PetPlay& p, RoomDrawing& drawing, double dt,
                 size_t index) {
    Activity& activity = p.activity;
    Animals& animals = p.animals;
    core::Pet& pet = f.pet;
    const Row* row = sceneRow(activity.trick);
    core::Game& game = f.game;
    auto& pieces = game.house[game.here];
    if (!row || index >= pieces.size()) return false;
    core::Placed& piece = pieces[index];
    // No record past the end of the live list; a piece that is no animal also gets none, so hold,
    // hop and release leave it alone.
    Crit* crit = index < animals.crits.size() ? &animals.crits[index] : nullptr;
    const core::DecorDef* def = core::findDecor(piece.id);
    const bool animal = def && def->mount == core::kAnimal;
    // A trick that moves the animal has nothing to play with a piece that is
    // no animal (a forced trick can name any piece).
    if (row->needsAnimal && (!animal || !crit)) return false;
    const int bt = gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary);
    // The same height of head over floor line that the trick words compute.
    const double head = piece.y - (146 - bt) + activity.run.hop;
    Play s{svc, activity, p.walk, p.fx, drawing, f, pet, dt, piece, animal ? crit : nullptr, animal, pitch(pet), bt, head};
    return row->scene(s);
}

int backFromPicture(const gfx::Canvas& picture) {
    // Scans five middle columns from the top for the first opaque pixel and gives its height above
    // row 119: a hit at row 100 gives 19; nothing, or a hit lower than row 115, gives 4.
    for (int row = 80; row <= 119; ++row)
        for (int col = 158; col <= 162; ++col)
            if ((picture.get(col, row) >> 24) != 0) return std::max(4, 119 - row);
    return 4;
}

int rideBackHeight(RoomDrawing& drawing, const std::string& id) {
    // One measure per id for the whole run; only the first call for an id draws into the scratch
    // canvas.
    static std::map<std::string, int> cache;
    const auto it = cache.find(id);
    if (it != cache.end()) return it->second;
    gfx::Canvas& scratch = scratchCanvas(drawing);
    gfx::drawCritter(scratch, id, 160, 120, false, 0, 0, 1, 0);
    const int back = backFromPicture(scratch);
    cache[id] = back;
    return back;
}

}  // namespace app
