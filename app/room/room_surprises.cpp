// Surprises: how one starts, the test switch that forces one, and the
// thirteen scenes, each a small phase machine over the trick state.
#include "app/room/room_surprises.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_care.h"
#include "app/room/room_frame.h"
#include "app/room/room_garden.h"
#include "app/room/room_hand.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/house.h"
#include "core/pet.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"

namespace app {

namespace {

// Only upright pieces (state 0) with one of these ids count. knockOver sets state 1, so a piece
// cannot be knocked again while it stays in that state.
bool isKnockTarget(const core::Placed& p) {
    static const char* kIds[] = {"plant", "vase", "trophy", "picture", "poster", "mirror"};
    if (p.state != 0) return false;
    for (const char* id : kIds)
        if (p.id == id) return true;
    return false;
}


using sound::Sfx;
using T = Trick;

// A short approximation of pi, used for the half-sine arcs of the roll and the long jump.
constexpr double kPi = 3.14159;

// What every scene works on in one frame.
struct Scene {
    RoomServices& sv;
    Activity& a;
    PetWalk& w;
    Animals& animals;
    Particles& fx;
    const RoomFrame& f;
    double dt;
    double voice;  // the pet's voice pitch
    // Height of the pet's body for its stage and look, used to place notes, bubbles and stars
    // above its head.
    int bodyTop;
};

// A sign for offsets in front of the pet: -1 when it faces left, 1 otherwise.
double facing(const PetWalk& w) { return w.facingLeft ? -1 : 1; }

// Crossed a mark this frame.
bool passed(const Activity& a, double dt, double mark) { return a.run.time - dt < mark && a.run.time >= mark; }

// The piece of a scene, null once it was moved away, sold or packed.
core::Placed* scenePiece(Scene& s) {
    // The stored id is compared as well as the index, so a different piece that now sits at the
    // same index ends the scene instead of being used.
    core::Placed* p = pieceHere(s.f.game, s.a.actPiece);
    return p && p->id == s.a.actPieceId ? p : nullptr;
}

void wobble(Scene& s, double amount, bool atLeast) {
    auto& crits = s.animals.crits;
    // actPiece indexes the crits list; a piece with no crit entry gets no wobble.
    if (s.a.actPiece >= crits.size()) return;
    double& v = crits[s.a.actPiece].wobble;
    // With atLeast set, a stronger wobble already running is kept; otherwise the amount is set
    // outright.
    v = atLeast ? std::max(v, amount) : amount;
}

void giggle(Scene& s) { s.sv.sfx(Sfx::Giggle, s.voice); }

// ---- sing, hiccup, trip ----

bool sing(Scene& s) {
    // Note lengths in seconds, picked by the low two bits of the random number, so a half note
    // comes up one time in four.
    static constexpr double kLen[4] = {0.25, 0.25, 0.5, 0.375};
    // The timer runs below zero at each note's end, and that starts the next note.
    if (s.a.run.timer <= 0) {
        s.a.run.timer = kLen[s.sv.rngNext() & 3];
        const double baby = s.f.pet.stage == core::Stage::Baby ? 1.2 : 1.0;
        s.sv.sfx(Sfx::Babble, randomTone(s.sv) * baby);
        s.sv.notes(s.w.petX + 6 * facing(s.w), 142 - s.bodyTop, 1);
        s.a.run.squash = -0.4;
    }
    // The pet turns to the other side every 0.8 s.
    s.w.facingLeft = std::fmod(s.a.run.time, 1.6) < 0.8;
    s.a.run.pose = 1;
    s.a.run.hop = 1.5 * std::fabs(std::sin(4 * s.a.run.time));
    // Each scene returns true while it runs and false to end; singing lasts 4.2 s.
    return s.a.run.time < 4.2;
}

bool hiccup(Scene& s) {
    if (s.a.run.timer <= 0) {
        // Each hiccup jolts the hop to 4. The hop shrinks by 25 per second, so it is gone after
        // 0.16 s, before the next hiccup 0.5 to 0.9 s later.
        s.a.run.hop = 4;
        s.a.run.timer = 0.5 + 0.4 * s.sv.rngUniform();
        s.a.run.squash = -0.8;
        s.sv.sfx(Sfx::Squeak, 1.6 * s.voice);
    }
    s.a.run.hop = std::max(s.a.run.hop - 25 * s.dt, 0.0);
    s.a.run.pose = s.a.run.time < 3.4 ? 0 : 1;
    // The phase check makes the closing giggle play once.
    if (s.a.run.time > 3.4 && s.a.run.phase == 0) {
        s.a.run.phase = 1;
        giggle(s);
    }
    return s.a.run.time < 3.9;
}

bool trip(Scene& s) {
    if (s.a.run.phase == 0) {
        s.w.walking = true;
        // run.dir was taken from the facing at start, so the stumble keeps going the way the pet
        // faced.
        s.w.facingLeft = s.a.run.dir < 0;
        s.w.petX = std::clamp(s.w.petX + 30 * s.a.run.dir * s.dt, 12.0, 308.0);
        if (s.a.run.time > 0.6) {
            s.a.run.phase = 1;
            // The time is reset at the fall, so the later marks count from the fall.
            s.a.run.time = 0;
            s.a.run.squash = 1.6;
            s.sv.sfx(Sfx::Bump, 0.8);
            s.sv.burst(PartKind::Puff, 4, s.w.petX, 144, 14, 6);
        }
        return true;
    }
    // The pet lies squashed at least 1.2 for 0.8 s, then springs back.
    s.a.run.squash = s.a.run.time < 0.8 ? std::max(s.a.run.squash, 1.2) : 0.0;
    s.a.run.pose = s.a.run.time < 0.9 ? 2 : 1;
    if (s.a.run.phase == 1 && s.a.run.time > 0.9) {
        s.a.run.phase = 2;
        giggle(s);
    }
    // The trip ends 1.6 s after the fall.
    return s.a.run.time <= 1.6;
}

// ---- knock ----

bool wallPiece(const core::Placed& p) {
    const core::DecorDef* def = core::findDecor(p.id);
    return def && def->mount == core::kWall;
}

void knockWalk(Scene& s, const core::Placed& p) {
    // Wall pieces are reached by standing under them. Floor pieces are reached by standing half
    // their width plus 5 px off on the pet's side; a piece without a definition uses 10 px.
    double goal = p.x;
    if (!wallPiece(p)) {
        const core::DecorDef* def = core::findDecor(p.id);
        const double off = def ? def->width / 2.0 + 5 : 10;
        goal = s.w.petX < p.x ? p.x - off : p.x + off;
    }
    moveTo(s.f, s.w, std::clamp(goal, 12.0, 308.0), s.dt, 26);
    // After 6 s the scene goes on even if the spot was never reached.
    if (!s.w.walking || s.a.run.time > 6) {
        s.a.run.phase = 1;
        s.a.run.time = 0;
        s.w.facingLeft = s.w.petX > p.x;
    }
}

void knockOver(Scene& s, core::Placed& p, bool wall) {
    // The piece is marked and stored at once, so the knocked state survives the scene.
    p.state = 1;
    s.sv.storeGame();
    if (wall) s.sv.sfx(Sfx::Tick, 1.2);
    else s.sv.sfx(Sfx::Bump, 0.7);
    if (p.id == "plant") s.sv.burst(PartKind::Crumb, 8, p.x > s.w.petX ? p.x + 8 : p.x - 8, p.y - 4, 12, 16);
    if (p.id == "vase") s.sv.burst(PartKind::Droplet, 6, p.x, p.y + 12, 10, 10);
    s.f.app.say(i18n::T("surprise.oops"), 1.6);
}

bool knock(Scene& s) {
    core::Placed* p = scenePiece(s);
    // If the piece was moved away, sold or packed, the scene ends.
    if (!p) return false;
    if (s.a.run.phase == 0) {
        knockWalk(s, *p);
        return true;
    }
    if (s.a.run.phase == 1) {
        const bool wall = wallPiece(*p);
        // A wall piece gets an 18-px leap up to it; a floor piece gets a 4-px nudge.
        s.a.run.hop = wall ? 18 * arc(2 * s.a.run.time) : 4 * arc(s.a.run.time / 0.3);
        // The knock happens a moment into the hop, at 0.25 s for wall pieces and 0.15 s otherwise.
        // The state check stops it from repeating on later frames.
        if (s.a.run.time > (wall ? 0.25 : 0.15) && p->state == 0) knockOver(s, *p, wall);
        if (s.a.run.time > 0.6) {
            s.a.run.phase = 2;
            s.a.run.time = 0;
            s.a.run.hop = 0;
        }
        return true;
    }
    // Pose 6 is held for 0.9 s after the knock, followed by a giggle.
    s.a.run.pose = s.a.run.time < 0.9 ? 6 : 1;
    if (s.a.run.phase == 2 && s.a.run.time > 0.9) {
        s.a.run.phase = 3;
        giggle(s);
    }
    return s.a.run.time < 1.6;
}

// ---- vomit ----

void throwUp(Scene& s) {
    s.sv.sfx(Sfx::Splash, 0.7);
    const double d = facing(s.w);
    // The puddle lies 12 px in front of the pet, clamped to 14 to 306. It goes into the current
    // room's puddle list and is stored.
    const int spot = static_cast<int>(std::clamp(s.w.petX + 12 * d, 14.0, 306.0));
    s.f.game.puddle[s.f.game.here].push_back(spot);
    s.sv.storeGame();
    for (int i = 0; i < 6; ++i) {
        const double u = s.sv.rngUniform();
        const double u2 = s.sv.rngUniform();
        // Six droplets fly forward, with speed spread by two random draws.
        addParticle(s.fx, {s.w.petX + 5 * d, 146.0 - s.bodyTop / 2, (10 + 20 * u) * d, -(5 + 15 * u2), 0.6, 0.6,
                             PartKind::Droplet});
    }
}

bool vomit(Scene& s) {
    // The pet retches for the first second, the puddle follows at 1 s, and the scene ends at 2.4
    // s.
    s.a.run.pose = s.a.run.time < 1.6 ? 4 : 2;
    if (s.a.run.time < 1) {
        s.a.run.squash = 0.6 * std::sin(18 * s.a.run.time);
        // Retch sounds repeat every 0.45 s during the first second.
        if (s.a.run.timer <= 0) {
            s.a.run.timer = 0.45;
            s.sv.sfx(Sfx::Retch, 0.8 * s.voice);
        }
    } else if (s.a.run.phase == 0) {
        s.a.run.phase = 1;
        throwUp(s);
    }
    return s.a.run.time < 2.4;
}

// ---- butterfly ----

void flyButterfly(Scene& s) {
    const double tt = s.a.run.time;
    // For the first 3 s the butterfly closes 0.9 of its distance to the pet per second, with a
    // sine sway on top. After that it flies off at 70 px/s, rightward if the pet started left of
    // 160 and leftward otherwise.
    if (tt < 3) s.a.butterflyX += 0.9 * (s.w.petX - s.a.butterflyX) * s.dt + 30 * std::sin(3 * tt) * s.dt;
    else s.a.butterflyX += 70 * s.dt * (s.a.run.fromX < 160 ? 1 : -1);
    s.a.butterflyY = 112 - 10 * std::sin(2.3 * tt) - 3 * std::fabs(std::sin(7 * tt));
}

bool butterfly(Scene& s) {
    if (s.a.run.phase == 0) {
        s.a.run.phase = 1;
        // With the pet at 100, the butterfly starts at 326, just past the right edge.
        s.a.butterflyX = s.w.petX < 160 ? 326 : -6;  // from the far side
    }
    flyButterfly(s);
    const double tt = s.a.run.time;
    // The pet chases with hops from 0.8 s to 4.5 s.
    if (tt > 0.8 && tt < 4.5) {
        moveTo(s.f, s.w, std::clamp(s.a.butterflyX, 12.0, 308.0), s.dt, 30);
        s.a.run.hop = std::max(8 * std::sin(7 * tt), 0.0);
        s.w.facingLeft = s.w.petX > s.a.butterflyX;
        // A giggle plays whenever the time crosses a multiple of 1.1 s.
        if (std::fmod(tt, 1.1) < s.dt) giggle(s);
    } else {
        s.a.run.hop = 0;
    }
    s.a.run.pose = 1;
    // The scene ends at 5.5 s, or once the butterfly is beyond -20 or 340.
    return tt < 5.5 && s.a.butterflyX >= -20 && s.a.butterflyX <= 340;
}

// ---- bath, shower, toilet ----

enum class Wet { Bath, Shower, Toilet };

// Any trick other than Tub and Showerbath is handled as the toilet, which in the catalogue means
// Potty.
Wet wetKind(T trick) { return trick == T::Tub ? Wet::Bath : trick == T::Showerbath ? Wet::Shower : Wet::Toilet; }

double wetSpot(Wet kind, const core::Placed& p) {
    if (kind != Wet::Toilet) return p.x;
    // At the toilet the pet stands 2 px off centre, toward the side the piece is flipped to.
    return p.flip ? p.x + 2 : p.x - 2;
}

// How high the pet's feet rest inside the piece, relative to the floor.
double wetSink(Wet kind, const core::Placed& p) {
    const int rim = kind == Wet::Bath ? 6 : kind == Wet::Shower ? 3 : 12;
    // With a piece at y 146, this gives -6 for the bath, -3 for the shower and -12 for the toilet.
    return p.y - rim - 146.0;
}

double wetHop(Wet kind) { return kind == Wet::Bath ? 16 : 8; }

void wetArrive(Scene& s, Wet kind) {
    s.a.run.phase = 2;
    s.a.run.time = 0;
    s.a.run.beat = 0;
    wobble(s, 3.5, false);
    if (kind == Wet::Toilet) {
        s.sv.sfx(Sfx::Bump, 0.9);
        return;
    }
    s.sv.sfx(Sfx::Splash, 1.2);
    if (kind == Wet::Bath) s.sv.sfx(Sfx::Slosh, 1.0, 0.1);
}

void wetClimbIn(Scene& s, Wet kind, const core::Placed& p, double spot) {
    // The climb-in takes 0.45 s: a straight slide from fromX to the spot under a hop arc, with the
    // sink eased in.
    const double f = std::clamp(s.a.run.time / 0.45, 0.0, 1.0);
    s.w.petX = s.a.run.fromX + (spot - s.a.run.fromX) * f;
    s.a.run.hop = wetHop(kind) * arc(f);
    s.a.run.sink = wetSink(kind, p) * f;
    // Only in the bath, from halfway in, does the depth switch to p.y - 1; otherwise it stays p.y
    // + 1.
    s.a.run.depth = kind == Wet::Bath && f > 0.5 ? p.y - 1 : p.y + 1;
    if (f >= 1) wetArrive(s, kind);
}

void flush(Scene& s, const core::Placed& p) {
    s.sv.sfx(Sfx::Flush, 1.0);
    wobble(s, 1.5, false);
    s.sv.burst(PartKind::Sparkle, 3, p.x, p.y - 14, 10, 8);
}

void splashBeat(Scene& s, Wet kind, const core::Placed& p) {
    // Beats come every 0.35 s, and every third beat in the bath adds a loud splash.
    s.a.run.beat += 1;
    s.a.run.timer = 0.35;
    if (kind == Wet::Bath) {
        s.sv.burst(PartKind::Bubble, 2, s.w.petX, 146 + s.a.run.sink - s.bodyTop, 20, 12);
        s.sv.sfx(Sfx::Bubble, 0.8 + 0.6 * s.sv.rngUniform());
        if (s.a.run.beat % 3 == 0) s.sv.sfx(Sfx::Splash, 1.5);
    } else {
        const double x = s.w.petX - 6 + 12 * s.sv.rngUniform();
        // Each shower droplet starts 52 px above the piece's y and falls at 50.
        addParticle(s.fx, {x, p.y - 52.0, 0, 50, 0.9, 0.9, PartKind::Droplet});
        s.sv.sfx(Sfx::Shower, 1.0);
    }
    if (s.sv.rngUniform() < 0.3) s.sv.sfx(Sfx::Squeak, s.voice);
}

void wetInside(Scene& s, Wet kind, const core::Placed& p) {
    // The toilet takes 2.2 s with a flush at 1.6 s; bath and shower take 3.2 s.
    const double len = kind == Wet::Toilet ? 2.2 : 3.2;
    if (kind == Wet::Toilet) {
        s.a.run.pose = s.a.run.time < 1.6 ? 0 : 1;
        if (passed(s.a, s.dt, 1.6)) flush(s, p);
    } else {
        wobble(s, 0.5, true);
        s.a.run.pose = 1;
        s.a.run.squash = 0.3 * std::sin(9 * s.a.run.time);
        if (s.a.run.timer <= 0) splashBeat(s, kind, p);
    }
    if (s.a.run.time <= len) return;
    s.a.run.phase = 3;
    s.a.run.time = 0;
    s.a.run.fromX = s.w.petX;
    // The way out is 30 px toward the middle of the room.
    s.a.run.toX = std::clamp(s.w.petX < 160 ? s.w.petX + 30 : s.w.petX - 30, 12.0, 308.0);
    // The timer is not needed any more, so it holds the sink depth, which the climb-out eases back
    // to 0.
    s.a.run.timer = s.a.run.sink;  // kept for the way out
}

bool wetClimbOut(Scene& s, Wet kind, const core::Placed& p) {
    const double g = s.a.run.time / 0.45;
    if (g < 1) {
        s.w.petX = s.a.run.fromX + (s.a.run.toX - s.a.run.fromX) * g;
        s.a.run.sink = (1 - g) * s.a.run.timer;
        s.a.run.hop = wetHop(kind) * arc(g);
        s.a.run.depth = kind == Wet::Bath && g < 0.5 ? p.y - 1 : p.y + 1;
        return true;
    }
    s.w.petX = s.a.run.toX;
    s.a.run.sink = 0;
    s.a.run.depth = 0;
    s.a.run.hop = 0;
    if (kind != Wet::Toilet) s.sv.burst(PartKind::Sparkle, 5, s.w.petX, 132, 18, 14);
    return false;
}

bool wetScene(Scene& s) {
    const core::Placed* p = scenePiece(s);
    if (!p) return false;
    const Wet kind = wetKind(s.a.trick);
    const double spot = wetSpot(kind, *p);
    switch (s.a.run.phase) {
        case 0:
            moveTo(s.f, s.w, spot, s.dt, 30);
            // After 14 s of walking the pet climbs in from wherever it stands.
            if (!s.w.walking || s.a.run.time > 14) {
                s.a.run.phase = 1;
                s.a.run.time = 0;
                s.a.run.fromX = s.w.petX;
            }
            return true;
        case 1: wetClimbIn(s, kind, *p, spot); return true;
        case 2: wetInside(s, kind, *p); return true;
        // Phase 3 returns false once the pet is out, which ends the scene.
        default: return wetClimbOut(s, kind, *p);
    }
}

// ---- roll, long jump ----

void rollStart(Scene& s) {
    s.a.run.phase = 1;
    s.a.run.time = 0;
    // Never roll into the wall.
    if ((s.w.facingLeft && s.w.petX < 60) || (!s.w.facingLeft && s.w.petX > 260)) s.w.facingLeft = !s.w.facingLeft;
    s.a.run.dir = facing(s.w);
    s.sv.sfx(Sfx::Whoosh, 1.3);
}

// Back on the floor after a roll or a jump: a thud and a little dust.
void land(Scene& s, int phase, double squash, Sfx thud, double pitch, int puffs, double spread, double rise) {
    s.a.run.phase = phase;
    s.a.run.time = 0;
    s.a.run.hop = 0;
    s.a.run.squash = squash;
    s.sv.sfx(thud, pitch);
    s.sv.burst(PartKind::Puff, puffs, s.w.petX, 144, spread, rise);
}

void rollOver(Scene& s) {
    const double f = s.a.run.time / 0.75;
    // One full turn, 2π, spread over 0.75 s while the pet moves 46 px/s.
    s.a.run.tilt = 6.2832 * std::min(f, 1.0) * s.a.run.dir;
    s.w.petX = std::clamp(s.w.petX + 46 * s.a.run.dir * s.dt, 14.0, 306.0);
    s.a.run.hop = 3 * std::sin(kPi * f);
    if (f < 1) return;
    s.a.run.tilt = 0;
    land(s, 2, 0.7, Sfx::Bump, 1.2, 3, 10, 5);
}

bool roll(Scene& s) {
    if (s.a.run.phase == 0) {
        s.a.run.pose = 1;
        s.a.run.squash = 0.5;
        if (s.a.run.time > 0.25) rollStart(s);
        return true;
    }
    if (s.a.run.phase == 1) {
        rollOver(s);
        return true;
    }
    // The giggle and stars come 0.2 s after landing, and the scene ends 0.9 s after landing.
    if (s.a.run.phase == 2 && s.a.run.time > 0.2) {
        s.a.run.phase = 3;
        giggle(s);
        s.sv.burst(PartKind::Star, 3, s.w.petX, 142 - s.bodyTop, 10, 12);
    }
    return s.a.run.time < 0.9;
}

void jumpRun(Scene& s, double speed) {
    s.w.petX = std::clamp(s.w.petX + speed * s.a.run.dir * s.dt, 14.0, 306.0);
}

void jumpFlight(Scene& s) {
    const double f = s.a.run.time / 0.7;
    jumpRun(s, 95);
    s.a.run.hop = 24 * std::sin(kPi * f);
    s.a.run.squash = -0.3;
    if (f < 1) return;
    land(s, 4, 1.0, Sfx::Thump, 1.1, 6, 18, 8);
}

bool longjump(Scene& s) {
    if (s.a.run.phase == 0) {
        // The pet always runs toward the middle: from x 200 it faces left with dir -1.
        s.w.facingLeft = s.w.petX >= 160;
        s.a.run.fromX = s.w.petX;
        s.a.run.dir = s.w.petX < 160 ? 1 : -1;
        s.a.run.phase = 1;
    }
    switch (s.a.run.phase) {
        case 1:
            s.w.walking = true;
            s.a.run.pose = 1;
            // The run-up lasts 0.55 s at 62 px/s, the crouch 0.12 s, and the flight 0.7 s at 95
            // px/s with a 24-px peak.
            jumpRun(s, 62);
            if (s.a.run.time > 0.55) {
                s.a.run.phase = 2;
                s.a.run.time = 0;
                s.a.run.squash = 0.6;
            }
            return true;
        case 2:
            if (s.a.run.time > 0.12) {
                s.a.run.phase = 3;
                s.a.run.time = 0;
                s.a.run.squash = -0.4;
                s.sv.sfx(Sfx::Jump);
            }
            return true;
        case 3: jumpFlight(s); return true;
        default: break;
    }
    // Cheering starts 0.25 s after landing, and the scene ends 1.2 s after landing.
    if (s.a.run.phase == 4 && s.a.run.time > 0.25) {
        s.a.run.phase = 5;
        s.sv.sfx(Sfx::Success);
        s.sv.burst(PartKind::Star, 4, s.w.petX, 140 - s.bodyTop, 12, 14);
        s.a.run.hop = 0;
    } else if (s.a.run.phase == 5) {
        s.a.run.hop = 3 * std::fabs(std::sin(9 * (s.a.run.time - 0.25)));
    }
    return s.a.run.time < 1.2;
}

// ---- floor nap, toot ----

void napZ(Scene& s) {
    s.a.run.timer = 1.3;
    addParticle(s.fx, {s.w.petX + 6 * facing(s.w), 132, 4, -12, 1.8, 1.8, PartKind::SmallZ});
    if (s.sv.rngUniform() < 0.35) s.sv.sfx(Sfx::Snore, s.voice);
}

bool floornap(Scene& s) {
    // The pet lies down a quarter turn, toward the side it faces away from.
    const double side = s.w.facingLeft ? 1.5708 : -1.5708;
    if (s.a.run.phase == 0) {
        if (s.a.run.beat == 0) {
            // beat is reused as the nap length. 5 + 4u for u below 1 gives 5 to 8 whole seconds.
            // The zero check sets it only once.
            s.a.run.beat = static_cast<int>(5 + 4 * s.sv.rngUniform());  // nap length, s
            s.sv.sfx(Sfx::Yawn, s.voice);
        }
        s.a.run.pose = 3;
        s.a.run.tilt = side * std::min(s.a.run.time / 0.45, 1.0);
        if (s.a.run.time > 0.45) {
            s.a.run.phase = 1;
            s.a.run.time = 0;
            // The first Z comes 0.3 s into the nap, and then one every 1.3 s.
            s.a.run.timer = 0.3;
        }
        return true;
    }
    if (s.a.run.phase == 1) {
        s.a.run.tilt = side;
        s.a.run.pose = 3;
        s.a.run.squash = 0.08 * std::sin(2.4 * s.a.run.time);
        if (s.a.run.timer <= 0) napZ(s);
        if (s.a.run.time > s.a.run.beat) {
            s.a.run.phase = 2;
            s.a.run.time = 0;
        }
        return true;
    }
    // Getting up undoes the tilt over 0.4 s, with a yawn, and the scene ends 0.9 s after the nap.
    s.a.run.tilt = s.a.run.time < 0.4 ? side * (1 - s.a.run.time / 0.4) : 0.0;
    s.a.run.pose = 1;
    if (s.a.run.phase == 2 && s.a.run.time > 0.4) {
        s.a.run.phase = 3;
        s.a.run.squash = -0.4;
        s.sv.sfx(Sfx::Yawn, 1.1 * s.voice);
    }
    return s.a.run.time < 0.9;
}

void tootCloud(Scene& s) {
    // The pitch is spread between 0.94 and 1.06 by the application clock.
    s.sv.sfx(Sfx::Toot, 0.94 + 0.12 * std::fmod(7.31 * s.f.t, 1.0));
    // The offset is opposite to the facing, so the puffs come out behind the pet.
    const double d = s.w.facingLeft ? 9 : -9;  // behind the pet
    for (int i = 0; i < 6; ++i)
        addParticle(s.fx, {s.w.petX + d + 1.5 * (i - 3), 141.0 - i % 3, (0.6 + 0.15 * i) * d, 6.0 + 2 * i, 1.1, 1.1,
                             PartKind::Puff});
}

bool toot(Scene& s) {
    if (s.a.run.phase == 0) {
        s.a.run.pose = 0;
        s.a.run.squash = 0.25;
        if (s.a.run.time > 0.35) {
            s.a.run.phase = 1;
            s.a.run.time = 0;
            tootCloud(s);
        }
        return true;
    }
    if (s.a.run.phase == 1) {
        s.a.run.hop = s.a.run.time < 0.25 ? 2 : 0;
        if (s.a.run.time > 0.45) {
            // The pet looks behind it and then, at 0.9 s, turns back and giggles.
            s.w.facingLeft = !s.w.facingLeft;  // who was that?
            s.a.run.phase = 2;
        }
    } else if (s.a.run.phase == 2 && s.a.run.time > 0.9) {
        s.w.facingLeft = !s.w.facingLeft;
        s.a.run.phase = 3;
        s.a.run.pose = 7;
        giggle(s);
    }
    return s.a.run.time < 1.8;
}

// ---- the catalogue ----

struct SurpriseRow {
    T trick;
    const char* forcedName;  // the KATUFTLET_TRICK value that starts it here, null when the trick engine does
    const char* piece;       // the piece a forced one needs, null for none
    bool (*scene)(Scene&);
};

// surpriseRow takes the first row with a matching trick. Rows with a null forcedName cannot be
// started by name.
constexpr SurpriseRow kSurprises[] = {
    {T::Sing, "sing", nullptr, sing},
    {T::Hiccup, "hiccup", nullptr, hiccup},
    {T::Trip, "trip", nullptr, trip},
    {T::Knock, "knock", "plant", knock},
    {T::Vomit, "vomit", nullptr, vomit},
    {T::Butterfly, "butterfly", nullptr, butterfly},
    {T::Tub, "tub", "bathtub", wetScene},
    {T::Showerbath, "showerbath", "shower", wetScene},
    {T::Potty, "potty", "toilet", wetScene},
    {T::Roll, nullptr, nullptr, roll},
    {T::Longjump, nullptr, nullptr, longjump},
    {T::Floornap, nullptr, nullptr, floornap},
    {T::Toot, nullptr, nullptr, toot},
};

const SurpriseRow* surpriseRow(T trick) {
    for (const SurpriseRow& row : kSurprises)
        if (row.trick == trick) return &row;
    return nullptr;
}

// The index of the first piece of that id in the room shown, or of a new one
// put down beside the pet (a throwaway test home may lack it).
size_t pieceForForced(Animals& animals, const PetWalk& walk, core::Game& game, const char* id) {
    // An existing piece with that id is used first.
    const int found = findRoom(game, id);
    if (found >= 0) return static_cast<size_t>(found);
    core::Placed p;
    p.id = id;
    const double x = walk.petX;
    if (std::string(id) == "plant") {
        // A plant is put 40 px right of the pet (at least x 20), or at 300 when the pet is at 260
        // or beyond. Other pieces go 50 px right (at least x 30), or at 290 from 240 on.
        p.x = x >= 260 ? 300 : static_cast<int>(std::max(20.0, x + 40));
        p.y = 140;
    } else {
        p.x = x >= 240 ? 290 : static_cast<int>(std::max(30.0, x + 50));
        p.y = 146;
    }
    auto& pieces = game.house[game.here];
    pieces.push_back(p);
    // syncCritters runs right after the push, before the new piece's index is returned.
    syncCritters(animals, game);
    return pieces.size() - 1;
}

}  // namespace

bool isSurpriseTrick(Trick trick) { return surpriseRow(trick) != nullptr; }

Trick forcedSurpriseByName(std::string_view name) {
    for (const SurpriseRow& row : kSurprises)
        if (row.forcedName && name == row.forcedName) return row.trick;
    return T::None;
}

const char* surprisePiece(Trick trick) {
    const SurpriseRow* row = surpriseRow(trick);
    return row ? row->piece : nullptr;
}

void startSurprise(const core::Game& game, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                   const PetWalk& walk, Trick which, size_t index) {
    // Any running trick is stopped before the new scene's state is set.
    stopTrick(game, animals, activity, partner);
    const auto& pieces = game.room();
    activity.actPiece = index;
    activity.act = Act::Surprise;
    // The id is kept so scenePiece can tell if the piece was replaced. It is empty when the index
    // is out of range, as with index 0 in an empty room for a scene that needs no piece.
    activity.actPieceId = index < pieces.size() ? pieces[index].id : std::string();
    activity.actWalk = 0;
    activity.actTime = 0;
    activity.run.time = activity.run.timer = activity.run.hop = activity.run.squash = activity.run.sink = 0;
    activity.run.phase = activity.run.depth = activity.run.find = activity.run.beat = 0;
    activity.run.fromX = walk.petX;
    activity.trick = which;
    activity.run.pose = 1;
    // Only Knock starts with actArrived false.
    activity.actArrived = which != Trick::Knock;
    activity.run.dir = walk.facingLeft ? -1 : 1;
    // The random source is seeded on first use.
    if (!s.rngSeeded()) s.seedRng();
}

bool runSurprise(const RoomFrame& f, RoomServices& s, const PetPlay& p, double dt) {
    const core::Pet& pet = f.pet;
    Activity& activity = p.activity;
    PetWalk& walk = p.walk;
    // The run time grows and the timer shrinks every frame. Walking is cleared each frame, so a
    // scene must set it again on every frame it moves. The squash decays to about 5% in 0.5 s.
    activity.run.time += dt;
    activity.run.timer -= dt;
    walk.walking = false;
    activity.run.squash *= std::exp(-6 * dt);
    const SurpriseRow* row = surpriseRow(activity.trick);
    // A trick outside the catalogue ends at once.
    if (!row) return false;
    Scene scene{s, activity, walk, p.animals, p.fx, f, dt, pitch(pet),
                gfx::tuftletBodyTop(static_cast<int>(pet.stage), pet.look.vary)};
    return row->scene(scene);
}

void forcedSurprise(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                    const PetWalk& walk) {
    const core::Pet& pet = f.pet;
    // A forced surprise waits until the clock passes 0.6 s and the pet has hatched. The flag is
    // set before the name is looked up, so an unknown name is tried only once.
    if (activity.forcedSurpriseDone || s.clock() < 0.6 || pet.stage == core::Stage::Egg) return;
    activity.forcedSurpriseDone = true;
    const Trick which = forcedSurpriseByName(activity.trickSwitch.words);
    if (which == Trick::None) return;
    const char* id = surprisePiece(which);
    // A scene that needs no piece gets index 0.
    startSurprise(f.game, s, activity, animals, partner, walk, which, id ? pieceForForced(animals, walk, f.game, id) : 0);
}

void trickGuard(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, const Handling& hand,
                const CareBar& care) {
    const core::Pet& pet = f.pet;
    if (activity.trick == Trick::None) return;
    // The trick stops when the act was cleared, or when the pet sleeps, cries, is held and
    // dragged, or edit mode or the feed bar is on.
    if (activity.act == Act::None || pet.asleep || pet.crying || hand.editMode || care.feedOpen || heldAndDragged(hand)) {
        stopTrick(f.game, animals, activity, partner);
        activity.act = Act::None;
    }
}

void stopStrayTrick(const RoomFrame& f, Activity& activity, Animals& animals, PartnerHome& partner, const Handling& hand) {
    // Sleep or edit mode clears any act. Otherwise a trick survives only under a ball, play,
    // animal or surprise act.
    if (f.pet.asleep || hand.editMode) {
        activity.act = Act::None;
        if (activity.trick != Trick::None) stopTrick(f.game, animals, activity, partner);
    } else if (activity.trick != Trick::None && activity.act != Act::Ball && activity.act != Act::Play && activity.act != Act::Animal &&
               activity.act != Act::Surprise) {
        stopTrick(f.game, animals, activity, partner);
    }
}

bool surpriseBlocked(const RoomFrame& f, const Activity& activity, const PetWalk& walk, const Handling& hand,
                     const CareBar& care, const SowingPanel& sowing) {
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    // Any of these holds the scheduler back for this frame.
    return game.here != game.petRoom || !core::hatchedAlive(pet) || pet.asleep || pet.crying || activity.act != Act::None ||
           walk.reaction != Reaction::None || hand.editMode || care.feedOpen || sowing.seedsOpen || walk.jumpY > 0 || heldAndDragged(hand);
}

void surpriseScheduler(const RoomFrame& f, RoomServices& s, Activity& activity, Animals& animals, PartnerHome& partner,
                       PetWalk& walk, bool blocked, double dt) {
    App& a = f.app;
    const core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    if (blocked) {
        // A pending vomit keeps counting down while blocked, so it starts on the first free frame
        // once it is due.
        if (activity.vomitPending) activity.vomitTimer -= dt;
        return;
    }
    if (activity.vomitPending) {
        activity.vomitTimer -= dt;
        if (activity.vomitTimer <= 0) {
            activity.vomitPending = false;
            startSurprise(f.game, s, activity, animals, partner, walk, Trick::Vomit, 0);
            a.say(i18n::T("surprise.vomit"), 2.2);
        }
        return;
    }
    activity.surpriseTimer -= dt;
    if (activity.surpriseTimer > 0) return;
    // The next roll comes 60 to 180 s later.
    activity.surpriseTimer = 60 + 120 * s.rngUniform();
    std::vector<size_t> knock;
    const auto& pieces = game.room();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (isKnockTarget(pieces[i])) knock.push_back(i);
    const bool butterflies = outdoor(f.game) && butterflyTime(f.now + f.tz);
    const std::vector<Trick> list = surpriseCandidates(pet, !knock.empty(), butterflies);
    // Repetition in the list weights the draw. An adult that is neither senior, baby nor child,
    // with energy 70, healthy, and with no knock target or butterfly, gets Sing, Sing, Hiccup,
    // Trip, Roll, Longjump and Floornap: singing has a 2 in 7 chance.
    const Trick choice = list[s.rngIndex(static_cast<uint32_t>(list.size()))];
    if (choice == Trick::Knock) {
        // The piece to knock is drawn from the knockable ones.
        startSurprise(f.game, s, activity, animals, partner, walk, Trick::Knock, knock[s.rngIndex(static_cast<uint32_t>(knock.size()))]);
        return;
    }
    startSurprise(f.game, s, activity, animals, partner, walk, choice, 0);
    if (choice == Trick::Hiccup) a.say(i18n::T("surprise.hiccup"), 1.4);
    if (choice == Trick::Vomit) a.say(i18n::T("surprise.vomit"), 2.2);
}

bool butterflyTime(int64_t localNow) {
    // The double modulo keeps negative times in range: -3600 becomes 82800.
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
    // A pet with energy below 50 gets one more Floornap entry.
    if (pet.energy < 50) list.push_back(Trick::Floornap);
    if (pet.sick) list.push_back(Trick::Vomit);
    // Knock and Butterfly go in twice each when allowed, which doubles their weight.
    if (knockTarget) list.insert(list.end(), 2, Trick::Knock);
    if (butterflyTime) list.insert(list.end(), 2, Trick::Butterfly);
    return list;
}

}  // namespace app
