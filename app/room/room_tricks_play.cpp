// The playground, hobby, gym and trumpet scenes. Most follow one pattern:
// the pet jumps onto the piece, plays there with the piece moving under it,
// and jumps off towards the middle of the room.
#include "app/room/room_tricks_play.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_hand.h"
#include "app/room/room_house.h"
#include "app/room/room_lookups.h"
#include "app/room/room_mishap.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "core/decor.h"
#include "core/game.h"
#include "core/pet.h"
#include "gfx/decor.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"

namespace app {

namespace {

using sound::Sfx;
using T = Trick;

// Close to pi; exercise uses it in 6 * sin(kPi * p), which makes a single hump that rises and
// falls back to zero as p goes from 0 to 1.
constexpr double kPi = 3.14159265;
// Close to one full turn in radians. A fmod of a phase by kTurn that comes out smaller than one
// frame's phase step is true once per cycle, and swing and seesaw use this to giggle once per
// swing.
constexpr double kTurn = 6.2832;

// What one frame of a scene works on.
struct Scene {
    // Scene only holds references, so every write through it changes the shared activity, walk,
    // piece and critter state directly. It lives for a single frame.
    RoomServices& svc;
    const RoomFrame& f;     // the pet, the game; its shell says a word after training
    // The frame's time step in seconds. every() tests against it, and the speed and decay terms
    // scale by it.
    double dt;
    size_t index;
    // The room piece at index, which the scene may move, flip or restate.
    core::Placed& piece;
    // The piece's critter record. Its angle and wobble are reused as each scene's own variable:
    // swing angle, tower height, bed dip, screen on, or stroke.
    Crit& crit;
    double pitch;
    int bodyTop;
    Activity& a;
    PetWalk& w;
    PlayTricks& play;
    // The piece's position as doubles, copied when the frame starts. Moving the piece during a
    // ride does not change these values.
    double px, py;
    Particles& fx;

    // A uniform random draw from the room services. Scenes use it for chances such as u() < 0.3
    // and for spread such as 15 + 20 * u().
    double u() { return svc.rngUniform(); }
    // "Every n s" (offset o): the frame in which the phase clock passes a multiple.
    bool every(double n, double o = 0) const { return std::fmod(a.run.time + o, n) < dt; }
    // "Timer effect with reload r".
    bool timer(double reload) {
        // Fires only once the phase countdown is at zero or below, then re-arms it. The next fire
        // waits until the countdown runs down from reload again.
        if (a.run.timer > 0) return false;
        a.run.timer = reload;
        return true;
    }
    // Switching phase restarts a.run.time. Each phase's progress() and every() therefore count
    // from the moment the phase began.
    void phase(int k) {
        a.run.phase = k;
        a.run.time = 0;
    }
    // The part of d seconds that has passed in this phase, clamped to 0..1. For example, a time of
    // 0.225 with d = 0.45 gives 0.5.
    double progress(double d) const { return std::clamp(a.run.time / d, 0.0, 1.0); }
    // Plays the effect at the pet's pitch, so the giggles match its voice.
    void voice(Sfx e, double delay = 0) { svc.sfx(e, pitch, delay); }
    // Plays the effect at a fixed value given by the caller instead of the pet's pitch.
    void sfx(Sfx e, double v, double delay = 0) { svc.sfx(e, v, delay); }
    void speck(double x, double y, double vx, double vy, double life, PartKind kind) {
        // The same life fills both lifetime fields of the particle.
        addParticle(fx, {x, y, vx, vy, life, life, kind});
    }
    void toast(const char* key, double seconds) {
        // Looks up the text by key, fills in the pet's name and shows it for the given seconds.
        f.app.say(fmt(i18n::T(key), f.pet.name.c_str()), seconds);
    }
};

// ---- the jump pattern ----

bool jumpOn(Scene& s, double x, double sink, double d, double h) {
    // Moves the pet in a straight line from a.run.fromX, which must be set before phase 0, to x.
    // The sink grows to its final value and the hop follows arc(p) scaled by h. Returns true on
    // the frame the jump lands.
    const double p = s.progress(d);
    s.w.petX = s.a.run.fromX + (x - s.a.run.fromX) * p;
    s.a.run.sink = sink * p;
    s.a.run.hop = h * arc(p);
    return p >= 1;
}

// Off by k towards the middle of the room, from where the pet sits.
void startJumpOff(Scene& s, double k) {
    // Heads 22 px towards the middle, for example. A pet at x = 100 lands at 122, and one at 300
    // lands at 278. The target is kept within 12..308 of the room.
    s.a.run.fromX = s.w.petX;
    s.a.run.toX = std::clamp(s.w.petX < 160 ? s.w.petX + k : s.w.petX - k, 12.0, 308.0);
    // a.run.timer stores the sink the pet had on the piece, so jumpOff can lower the pet from that
    // height to the floor.
    s.a.run.timer = s.a.run.sink;
}

// The mirror of jumpOn. x moves to a.run.toX and the sink stored in the timer shrinks to 0, so
// startJumpOff must run first.
bool jumpOff(Scene& s, double d, double h) {
    const double p = s.progress(d);
    s.w.petX = s.a.run.fromX + (s.a.run.toX - s.a.run.fromX) * p;
    s.a.run.sink = s.a.run.timer * (1 - p);
    s.a.run.hop = h * arc(p);
    return p >= 1;
}

// Two drops flying off the pet's sides at its head.
// ---- playground ----

double swingSeat(const Scene& s, double angle) { return 30 * std::cos(angle) + s.py - 44 + 1 - 146; }

// The pet jumps onto the seat, swings for at least 4.5 s and jumps off near the middle of a swing.
// crit.angle carries the seat angle to the drawing.
bool swing(Scene& s) {
    // The draw depth sits one past the piece's y line for the whole scene.
    s.a.run.depth = static_cast<int>(s.py) + 1;
    if (s.a.run.phase == 0) {
        if (jumpOn(s, s.px, swingSeat(s, s.crit.angle), 0.45, 8)) {
            s.phase(1);
            s.sfx(Sfx::Bump, 1.2);
        }
        return true;
    }
    if (s.a.run.phase == 1) {
        const double t = s.a.run.time;
        // The amplitude builds up over the first 1.5 s to 0.6 rad, at 2.6 rad/s of swing phase.
        const double angle = 0.6 * std::min(t / 1.5, 1.0) * std::sin(2.6 * t);
        s.crit.angle = angle;
        s.a.run.hop = 0;
        s.a.run.pose = 1;
        // The pet faces the way the swing is moving, because cos is the sign of the sine's slope.
        s.w.facingLeft = std::cos(2.6 * t) < 0;
        // A pendulum 30 px long hangs from the piece's x.
        s.w.petX = s.px + 30 * std::sin(angle);
        s.a.run.sink = swingSeat(s, angle);
        // Giggles once per full swing cycle after the first half second, in the frame where 2.6t
        // passes a multiple of a turn.
        if (t > 0.5 && std::fmod(2.6 * t, kTurn) < 2.6 * s.dt) s.voice(Sfx::Giggle);
        // The scene only ends once the seat swings back near the bottom, so the jump off starts
        // from a low point.
        if (t > 4.5 && std::fabs(angle) < 0.08) {
            s.phase(2);
            startJumpOff(s, 22);
        }
        return true;
    }
    // Phase 2: the jump off. The swing is let go and comes level once the pet has landed.
    if (!jumpOff(s, 0.5, 10)) return true;
    s.crit.held = false;
    s.crit.angle = 0;
    s.svc.burst(PartKind::Puff, 3, s.w.petX, 144, 10, 5);
    s.sfx(Sfx::Bump, 1.0);
    return false;
}

// A timed scene. The pet kicks sand backwards for 3 s, and after 2.6 s it giggles and sparkles
// once.
bool dig(Scene& s) {
    const double dir = s.a.run.dir;
    s.w.facingLeft = dir < 0;
    // Every 0.22 s two grains fly opposite to the way the pet faces, with a 30% chance of a soft
    // bump.
    if (s.timer(0.22)) {
        s.a.run.squash = 0.7;
        for (int k = 0; k < 2; ++k) {
            const double vx = -(15 + 20 * s.u()) * dir;
            const double vy = -(25 + 20 * s.u());
            s.speck(s.w.petX + 6 * dir, s.py - 6, vx, vy, 0.7, PartKind::Sand);
        }
        if (s.u() < 0.3) s.sfx(Sfx::Bump, 1.8);
    }
    // Setting phase by hand, without phase(), keeps the clock running. The sparkle fires once and
    // the end stays at 3 s of total time.
    if (s.a.run.phase == 0 && s.a.run.time > 2.6) {
        s.a.run.phase = 1;  // the clock runs on
        s.voice(Sfx::Giggle);
        s.svc.burst(PartKind::Sparkle, 3, s.w.petX + 6 * dir, s.py - 10, 10, 12);
    }
    return s.a.run.time < 3;
}

// Builds for 2.8 s with a pat every 0.45 s. It then marks the piece as built (state 1) and saves,
// so the castle stays after the scene.
bool buildCastle(Scene& s) {
    s.w.facingLeft = s.a.run.dir < 0;
    if (s.timer(0.45)) {
        s.a.run.squash = 0.8;
        s.sfx(Sfx::Bump, 1.5);
    }
    if (s.a.run.time < 2.8) return true;
    s.piece.state = 1;
    s.svc.storeGame();
    s.sfx(Sfx::Win, 1.4);
    s.voice(Sfx::Giggle, 0.2);
    s.svc.burst(PartKind::Star, 4, s.px - 4, s.py - 22, 16, 18);
    return false;
}

// The pet hops over 0.6 s to 4 px left of the castle. On landing the castle goes back to state 0,
// is saved, and ten grains of sand fly out.
bool smashCastle(Scene& s) {
    const double p = s.progress(0.6);
    s.w.petX = s.a.run.fromX + (s.px - 4 - s.a.run.fromX) * p;
    s.a.run.hop = 16 * arc(p);
    if (p < 1) return true;
    s.piece.state = 0;
    s.svc.storeGame();
    s.sfx(Sfx::Bump, 0.8);
    s.voice(Sfx::Giggle, 0.1);
    for (int k = 0; k < 10; ++k) {
        const double vx = 80 * s.u() - 40;
        const double vy = -(20 + 30 * s.u());
        s.speck(s.w.petX, s.py - 8, vx, vy, 0.8, PartKind::Sand);
    }
    return false;
}

// Building and smashing alternate on the piece's saved state, so each visit undoes the last one.
bool castle(Scene& s) { return s.piece.state == 0 ? buildCastle(s) : smashCastle(s); }

// Walk to the ladder, climb, pause at the top, slide down and drop off. sg mirrors every x offset
// when the piece is flipped.
bool slide(Scene& s) {
    const double sg = s.piece.flip ? -1 : 1;
    const double lx = s.px + 16 * sg, fx = s.px + 22 * sg;
    s.a.run.depth = static_cast<int>(s.py) + 1;
    // The sink is held at the piece's ground offset for the whole scene, and only the last phase
    // lowers it to 0.
    s.a.run.sink = s.py - 146;
    bool going = true;
    const double t = s.a.run.time;
    switch (s.a.run.phase) {
    case 0:
        moveTo(s.f, s.w, fx, s.dt, 20);
        // The walk ends on arrival within 1 px, or after 2.5 s, so a blocked walk cannot stall the
        // scene.
        if (std::fabs(fx - s.w.petX) <= 1 || t > 2.5) {
            s.w.walking = false;
            s.phase(1);
        }
        break;
    case 1: {
        // The climb takes 1.1 s. The pet shifts 6 px in its first third and rises 40 px of hop
        // over all of it.
        const double r = t / 1.1;
        s.w.petX = fx - 6 * sg * std::min(3 * r, 1.0);
        s.w.facingLeft = !s.piece.flip;
        s.a.run.hop = 40 * std::min(r, 1.0);
        if (s.every(0.28)) s.sfx(Sfx::Click, 1.5);  // a rung
        if (r >= 1) s.phase(2);
        break;
    }
    case 2:
        if (t > 0.35) {
            s.phase(3);
            s.voice(Sfx::Giggle);
        }
        break;
    case 3: {
        // The slide lasts 0.7 s. The hop falls from 40 to 6 while x runs 34 px down the chute,
        // with a sparkle every 0.1 s.
        const double y = std::min(t / 0.7, 1.0);
        s.a.run.hop = 40 - 34 * y;
        s.a.run.squash = -0.3;
        s.w.petX = lx - (3 + 34 * y) * sg;
        if (s.every(0.1)) s.svc.burst(PartKind::Sparkle, 1, s.w.petX, s.py - s.a.run.hop, 4, 4);
        if (y >= 1) s.phase(4);
        break;
    }
    default: {
        // The last 0.3 s. The pet keeps moving at 30 px/s past the foot of the slide while the
        // leftover hop and sink go to 0.
        const double a = std::min(t / 0.3, 1.0);
        s.w.petX += -30 * sg * s.dt;
        s.a.run.hop = 6 * (1 - a);
        s.a.run.sink = (1 - a) * (s.py - 146);
        if (a >= 1) {
            s.crit.held = false;
            s.svc.burst(PartKind::Puff, 3, s.w.petX, 144, 10, 5);
            s.sfx(Sfx::Bump, 1.0);
            going = false;
        }
    }
    }
    // Keeps the pet inside the room, whatever the phases did to x.
    s.w.petX = std::clamp(s.w.petX, 10.0, 310.0);
    return going;
}

// The partner animal: the next animal after the seesaw in the room's list,
// wrapping round; -1 for none.
int seesawPartner(const Scene& s) {
    // Checks the pieces after the seesaw and wraps round, but never the seesaw itself. With 4
    // pieces and index 2, it tries 3, 0 and 1.
    const auto& pieces = s.f.game.room();
    const size_t n = pieces.size();
    for (size_t k = 1; k < n; ++k) {
        const size_t j = (s.index + k) % n;
        const core::DecorDef* def = core::findDecor(pieces[j].id);
        if (def && def->mount == core::kAnimal) return static_cast<int>(j);
    }
    return -1;
}

void seesawFindPartner(Scene& s, const TrickCompany& c) {
    // a.run.beat is reused to hold the partner animal's index for the ride.
    s.a.run.beat = seesawPartner(s);
    Visit& v = c.visit;
    // A visitor that is here, idle and not hidden comes first, and a moved-in partner standing at
    // a valid x comes next. Either one clears beat to -1, so no animal is posed.
    if (v.here && v.play == 0 && !v.hidden) {
        // The visitor takes the other end and plays its side itself.
        v.playPiece = s.index;
        v.play = 4;
        v.playId = s.f.game.room()[s.index].id;
        v.playTime = 0;
        s.a.run.beat = -1;
    } else if (c.partner.x >= 0 && s.f.game.partner.movedIn != 0) {
        c.partner.onSeesaw = true;
        s.a.run.beat = -1;
    }
}

// The animal on the seesaw's other end; none while it is in the hand.
Crit* seesawAnimal(Scene& s, Animals& animals, const Handling& hand) {
    // Checks the stored index again on every call, because the room or critter list may have
    // changed. It is also rejected if the piece is no longer an animal or is in the hand right
    // now.
    const int j = s.a.run.beat;
    if (j < 0 || static_cast<size_t>(j) >= animals.crits.size()) return nullptr;
    const auto& pieces = s.f.game.room();
    if (static_cast<size_t>(j) >= pieces.size()) return nullptr;
    const core::DecorDef* def = core::findDecor(pieces[j].id);
    if (!def || def->mount != core::kAnimal) return nullptr;
    if (hand.grabKind != Grab::Nothing && hand.grabIdx == static_cast<size_t>(j)) return nullptr;
    return &animals.crits[j];
}

// The companion sits at px - o, opposite the pet at px + o. Its height uses the opposite sign of
// sin(tilt) to the pet's seat, so one end rises as the other falls.
void seesawRide(Scene& s, Animals& animals, const TrickCompany& company, double c, double o, double tilt) {
    if (company.partner.onSeesaw) {
        PartnerHome& home = company.partner;
        home.seesawHop = 10 + 22 * c * std::sin(tilt);
        home.x = home.targetX = s.px - o;
        // The hop is cleared every 2.3 s.
        if (s.every(2.3)) home.hop = 0;
    }
    if (Crit* other = seesawAnimal(s, animals, company.hand)) {
        const core::Placed& animal = s.f.game.room()[static_cast<size_t>(s.a.run.beat)];
        other->held = other->inTrick = true;
        other->x = other->tx = s.px - o;
        other->faceLeft = c == -1;
        // z is measured from the animal's own floor y, so it is given relative to the seesaw's y
        // plus the seat height.
        other->z = (animal.y - s.py) + 11 + 22 * c * std::sin(tilt);
        if (s.every(2.7)) critterSound(s.svc, animal.id);
    }
}

bool seesaw(Scene& s, Animals& animals, const TrickCompany& company) {
    // c is +1 when the pet is heading left. The pet then sits on the +22 end and faces left, and
    // the companion sits on the -22 end.
    const double c = s.a.run.dir < 0 ? 1 : -1;
    const double o = 22 * c;
    s.a.run.depth = static_cast<int>(s.py) + 1;
    s.a.run.sink = s.py - 146;
    s.w.facingLeft = c > 0;
    // The pet's seat height for a tilt. At tilt 0 both ends are 10 px up, and at 0.26 rad each end
    // moves by about 5.7 px.
    auto seat = [&](double tilt) { return 10 - 22 * c * std::sin(tilt); };
    if (s.a.run.phase == 0) {
        const double p = s.progress(0.45);
        s.w.petX = s.a.run.fromX + (s.px + o - s.a.run.fromX) * p;
        // On landing the hop is exactly the seat height for the seesaw's current angle.
        s.a.run.hop = 8 * arc(p) + seat(s.crit.angle) * p;
        if (p >= 1) {
            s.phase(1);
            // A companion is chosen once, on arrival, and kept for the whole ride.
            seesawFindPartner(s, company);
        }
        return true;
    }
    const double t = s.a.run.time;
    // The ride lasts 4.6 s at 2.3 rad/s, with a giggle once per cycle.
    if (t < 4.6) {
        const double tilt = 0.26 * std::sin(2.3 * t);
        s.crit.angle = tilt;
        s.w.petX = s.px + o;
        s.a.run.hop = seat(tilt);
        seesawRide(s, animals, company, c, o, tilt);
        if (std::fmod(2.3 * t, kTurn) < 2.3 * s.dt) s.voice(Sfx::Giggle);
        return true;
    }
    // The animal is let go: held and inTrick are cleared and it is left with no vertical speed.
    if (Crit* other = seesawAnimal(s, animals, company.hand)) {
        other->held = other->inTrick = false;
        other->vz = 0;  // it drops to the floor
    }
    if (company.partner.onSeesaw) {
        company.partner.onSeesaw = false;
        company.partner.seesawHop = 0;
        // The partner steps 34 px off its end, kept within the room.
        company.partner.x = company.partner.targetX = std::clamp(s.px - 34 * c, 14.0, 306.0);
    }
    s.crit.held = false;
    s.crit.angle = 0;  // both ends come level once nobody sits on it
    s.a.run.hop = s.a.run.sink = 0;
    s.w.petX = std::clamp(s.px + 34 * c, 12.0, 308.0);
    s.svc.burst(PartKind::Puff, 2, s.w.petX, 144, 8, 4);
    return false;
}

// Jump onto the horse's seat, rock for at least 6 s and jump off near the level point. The seat
// position comes from the picture's own seat function for each tilt.
bool rock(Scene& s) {
    s.a.run.depth = static_cast<int>(s.py) + 1;
    double sx = s.px, sy = s.py;
    if (s.a.run.phase == 0) {
        // The landing spot is the seat with the horse level (tilt 0).
        gfx::rockingHorseSeat(static_cast<int>(s.px), static_cast<int>(s.py), s.piece.flip, 0, &sx, &sy);
        if (jumpOn(s, sx, sy - 146, 0.45, 8)) s.phase(1);
        return true;
    }
    if (s.a.run.phase == 1) {
        const double tilt = 0.3 * std::sin(3.4 * s.a.run.time);
        s.crit.angle = tilt;
        gfx::rockingHorseSeat(static_cast<int>(s.px), static_cast<int>(s.py), s.piece.flip, tilt, &sx, &sy);
        s.a.run.sink = sy - 146;
        s.w.petX = sx;
        s.w.facingLeft = s.piece.flip;
        // The pet leans with the horse, at 60% of its tilt.
        s.a.run.tilt = 0.6 * tilt;
        if (s.every(1.2)) s.voice(Sfx::Giggle);
        if (s.every(0.9)) s.sfx(Sfx::Click, 0.8);
        // Waits for a near-level moment after 6 s, so the pet leaves a settled horse.
        if (s.a.run.time > 6 && std::fabs(tilt) < 0.05) {
            s.phase(2);
            s.crit.angle = 0;
            s.a.run.tilt = 0;
            startJumpOff(s, 20);
        }
        return true;
    }
    if (!jumpOff(s, 0.45, 8)) return true;
    s.crit.held = false;
    return false;
}

// Throws n confetti pieces stacked 6 px apart upwards from the piece's foot, all towards the pet's
// heading.
void towerPieces(Scene& s, int n, double vx0, double vxu, double vy0, double vyu) {
    for (int k = 0; k < n; ++k) {
        const double vx = (vx0 + vxu * s.u()) * s.a.run.dir;
        const double vy = -(vy0 + vyu * s.u());
        s.speck(s.px, s.py - 6 - 6 * k, vx, vy, 0.9, PartKind::Confetti);
    }
}

void stackPiece(Scene& s) {
    // crit.angle is reused as the tower's height, from 0 to 1 in fifths, so five pieces reach the
    // top.
    double& h = s.crit.angle;
    h = std::min(h + 0.2, 1.0);
    s.a.run.squash = 0.6;
    s.sfx(Sfx::Click, 1.2 + 0.5 * h);
    // From the third piece on, at heights near 0.6 and 0.8, each new piece has a 22% chance to
    // start the topple. The 0.99 bound keeps a rounded 1.0 out of this test.
    if (h >= 0.55 && h < 0.99 && s.u() < 0.22) {
        s.phase(2);
        s.a.run.pose = 0;
        s.sfx(Sfx::DoorCreak, 1.6);
    }
}

// The pet stacks a piece every 0.55 s. A full tower is knocked over on purpose, and a topple
// scatters the pieces and the pet sits up giggling.
bool tower(Scene& s) {
    s.w.facingLeft = s.a.run.dir < 0;
    double& h = s.crit.angle;
    switch (s.a.run.phase) {
    case 0:
        if (s.timer(0.55)) stackPiece(s);
        // Only if stackPiece did not just switch to the topple phase.
        if (s.a.run.phase == 0 && h >= 0.99) s.phase(1);
        return true;
    case 1:  // five pieces: knocked over for fun
        if (s.a.run.time < 0.5) return true;
        h = 0;
        s.a.run.squash = -0.6;
        s.sfx(Sfx::Bump, 1.3);
        s.voice(Sfx::Giggle, 0.1);
        towerPieces(s, 5, 20, 30, 30, 30);
        return false;
    case 2:  // toppling
        s.crit.wobble = 1;
        if (s.a.run.time < 0.7) return true;
        s.crit.wobble = 0;
        h = 0;
        s.a.run.pose = 2;
        s.sfx(Sfx::Bump, 1.0);
        towerPieces(s, 4, 15, 25, 20, 25);
        s.phase(3);
        return true;
    default:
        if (s.a.run.time > 0.6 && s.a.run.pose == 2) {
            s.a.run.pose = 1;
            s.voice(Sfx::Giggle);
        }
        return s.a.run.time < 1.1;
    }
}

// g is the piece's ground offset. The pet jumps in, bobs among the balls and jumps out, and the
// sink and draw depth follow each phase.
bool pit(Scene& s) {
    const double g = s.py - 146;
    const int py = static_cast<int>(s.py);
    s.a.run.sink = 0;
    if (s.a.run.phase == 0) {
        const double p = s.progress(0.55);
        s.a.run.sink = g * p;
        s.w.petX = s.a.run.fromX + (s.px - s.a.run.fromX) * p;
        s.a.run.hop = 20 * arc(p) + 2 * p;
        // Halfway through the jump the draw depth moves from one side of the piece's line to the
        // other.
        s.a.run.depth = p < 0.5 ? py + 1 : py - 1;
        if (p < 1) return true;
        s.phase(1);
        s.sfx(Sfx::Splash, 1.6);
        for (int k = 0; k < 12; ++k) {  // balls flying up
            const double x = s.px + 28 * s.u() - 14;
            const double vx = 80 * s.u() - 40;
            const double vy = -(30 + 40 * s.u());
            s.speck(x, s.py - 14, vx, vy, 0.9, PartKind::Confetti);
        }
        return true;
    }
    if (s.a.run.phase == 1) {
        s.a.run.sink = g;
        s.a.run.depth = py - 1;
        // Each 0.9 s cycle rests at hop 2 for its first half and springs up to 9 px more in its
        // second half. The giggle is offset to land halfway.
        const double c = std::fmod(s.a.run.time, 0.9) / 0.9;
        s.a.run.hop = c > 0.5 ? 2 + 9 * arc(2 * (c - 0.5)) : 2;
        if (s.every(0.9, 0.45)) s.voice(Sfx::Giggle);
        if (s.a.run.time > 2.7) {
            s.phase(2);
            // The exit starts from the pit's x, not the pet's, and goes 30 px towards the middle.
            s.a.run.fromX = s.px;
            s.a.run.toX = std::clamp(s.px < 160 ? s.px + 30 : s.px - 30, 12.0, 308.0);
        }
        return true;
    }
    // The exit lasts 0.5 s.
    const double q = std::min(2 * s.a.run.time, 1.0);
    s.a.run.sink = g * (1 - q);
    s.w.petX = s.a.run.fromX + (s.a.run.toX - s.a.run.fromX) * q;
    s.a.run.hop = 14 * arc(q) + 2 * (1 - q);
    s.a.run.depth = q > 0.5 ? py + 1 : py - 1;
    if (q < 1) return true;
    // Clears the depth override once the pet is back on the floor.
    s.a.run.depth = 0;
    s.crit.held = false;
    return false;
}

// b is the bed's surface offset and crit.angle is the bed's dip. The pet jumps on, bounces five
// times with rising height and jumps off.
bool bounce(Scene& s) {
    const double b = s.py - 156;
    s.a.run.depth = static_cast<int>(s.py) + 1;
    double& dip = s.crit.angle;
    if (s.a.run.phase == 0) {
        const double p = s.progress(0.45);
        s.a.run.sink = b * p;
        s.w.petX = s.a.run.fromX + (s.px - s.a.run.fromX) * p;
        s.a.run.hop = 10 * arc(p);
        if (p >= 1) {
            s.phase(1);
            s.a.run.beat = 0;
        }
        return true;
    }
    if (s.a.run.phase == 1) {
        // j counts bounces at 0.62 s each. A new j starts a bounce: full dip and a jump sound 8%
        // higher each time.
        const int j = static_cast<int>(s.a.run.time / 0.62);
        if (j != s.a.run.beat) {
            s.a.run.beat = j;
            dip = 1;
            s.sfx(Sfx::Jump, 1 + 0.08 * j);
            // At j = 5, reached at t ≥ 3.1 s, the pet jumps off instead.
            if (j > 4) {
                s.phase(2);
                startJumpOff(s, 24);
                return true;
            }
        }
        // The dip springs back at 5 per second, so a full dip flattens in 0.2 s and pushes the pet
        // 4 px down.
        dip = std::max(dip - 5 * s.dt, 0.0);
        s.a.run.sink = b + 4 * dip;
        const double f = std::fmod(s.a.run.time, 0.62) / 0.62;
        // The height grows with each bounce: 10 px on the first and 38 px on the fifth (j = 4).
        s.a.run.hop = (10 + 7 * j) * arc(f);
        // On the last bounce the pet flips its facing every eighth of the jump, making four turns
        // in the air.
        if (j == 4) s.w.facingLeft = ((~static_cast<int>(8 * f)) & 1) != 0;  // a twirl
        if (f < 0.1) s.a.run.squash = 0.8;
        return true;
    }
    // The bed settles as the pet jumps off, so it is level when the scene ends.
    dip = std::max(dip - 5 * s.dt, 0.0);
    const double p = std::min(2 * s.a.run.time, 1.0);
    s.w.petX = s.a.run.fromX + (s.a.run.toX - s.a.run.fromX) * p;
    s.a.run.hop = 14 * arc(p);
    s.a.run.sink = (1 - p) * b;
    if (p < 1) return true;
    dip = 0;
    s.crit.held = false;
    s.voice(Sfx::Giggle);
    s.svc.burst(PartKind::Sparkle, 4, s.w.petX, 136, 14, 14);
    return false;
}

// ---- hobbies ----

bool ride(Scene& s) {
    // The seat sits 159 px above the floor line. The pet jumps on, rides between the walls for 7.5
    // s and jumps off.
    const double seat = s.py - 159;
    s.a.run.depth = static_cast<int>(s.py) + 1;
    if (s.a.run.phase == 0) {
        if (jumpOn(s, s.px, seat, 0.45, 8)) {
            s.phase(1);
            s.a.run.dir = s.piece.flip ? -1 : 1;
            // play.rideX keeps the bike's x as a double, so movement below a pixel per frame still
            // adds up.
            s.play.rideX = s.px;
            s.sfx(Sfx::BikeBell, 1.0);
        }
        return true;
    }
    if (s.a.run.phase == 1) {
        double& x = s.play.rideX;
        x += 46 * s.a.run.dir * s.dt;
        // Outside 24..296 the bike is put back on the bound and turns round, with a giggle.
        if (x > 296 || x < 24) {  // turns back at the walls
            x = x > 296 ? 296 : 24;
            s.a.run.dir = -s.a.run.dir;
            s.voice(Sfx::Giggle, 0.05);
        }
        // Moves the saved piece and its critter along with the ride.
        s.piece.x = static_cast<int>(std::lround(x));
        s.piece.flip = s.a.run.dir < 0;
        s.crit.x = s.crit.tx = s.piece.x;
        // The wheel angle advances by the distance travelled divided by 7.
        s.crit.angle += 46 * s.dt / 7;
        s.w.facingLeft = s.a.run.dir < 0;
        // The pet sits 4 px behind the bike's middle, relative to the way it rides.
        s.w.petX = s.piece.x - 4 * s.a.run.dir;
        s.a.run.hop = 0;
        s.a.run.pose = 1;
        s.a.run.sink = seat + 0.6 * std::sin(18 * s.a.run.time);  // pedalling
        if (s.timer(0.32)) s.sfx(Sfx::Tap, 1.0);
        if (s.a.run.time > 1 && s.every(2.6)) s.sfx(Sfx::BikeBell, 1.0);
        if (s.a.run.time > 7.5) {
            s.phase(2);
            startJumpOff(s, 22);
        }
        return true;
    }
    if (!jumpOff(s, 0.45, 8)) return true;
    s.crit.held = false;
    s.svc.burst(PartKind::Puff, 3, s.w.petX, 144, 10, 5);
    s.svc.storeGame();  // the bike stays where the ride left it
    return false;
}

// The round number goes into beat so the result fires once. 60% of rounds are won with a hop and
// stars, and the rest end in a grumble.
void gameResult(Scene& s, int r) {
    s.a.run.beat = r;
    if (s.u() < 0.6) {
        s.a.run.pose = 1;
        s.a.run.hop = 6;
        s.sfx(Sfx::Win, 1.0);
        s.svc.burst(PartKind::Star, 4, s.w.petX, 142 - s.bodyTop, 16, 18);
    } else {
        s.a.run.pose = 2;
        s.voice(Sfx::Grumble);
    }
}

// Three 3.2 s rounds on the console, with random bleeps. The scene ends after 9.6 s.
bool gaming(Scene& s) {
    const double t = s.a.run.time;
    if (t >= 9.6) {
        s.crit.angle = 0;
        s.crit.wobble = 0;
        s.a.run.pose = 1;
        s.voice(Sfx::Giggle);
        return false;
    }
    s.crit.angle = 1;  // the screen is on
    s.w.facingLeft = s.px < s.w.petX;
    s.a.run.squash = std::max(0.25, s.a.run.squash);
    // Bleeps come 0.12 to 0.32 s apart, and half of them sound an octave lower.
    if (s.timer(0.12 + 0.2 * s.u())) {
        const double tone = randomTone(s.svc);
        s.sfx(Sfx::Bleep, s.u() < 0.5 ? tone : tone / 2);
        s.crit.wobble = 0.2;
    }
    // A result fires whenever t crosses into a new round, at 3.2 s and at 6.4 s.
    const int r = static_cast<int>(t / 3.2);
    if (r != s.a.run.beat) {
        gameResult(s, r);
    } else {
        // After a result, the win hop falls back at 20 px per second.
        s.a.run.hop = std::max(s.a.run.hop - 20 * s.dt, 0.0);
        if (std::fmod(t, 3.2) > 1.2) s.a.run.pose = 0;  // concentrating
    }
    return true;
}

// Paints for 7.2 s. The canvas fills in over the first 7 s and one more finished painting is saved
// at the end.
bool paint(Scene& s) {
    s.w.facingLeft = s.w.petX > s.px;
    if (s.a.run.phase == 0) {
        // The first frame only: the pet gets dirty and the game is saved once, while the phase
        // stays 1 without a clock reset.
        s.crit.angle = 0.001;
        s.a.run.phase = 1;  // the clock runs on
        core::getDirty(s.f.pet, 2);
        s.svc.storeGame();
    }
    const double t = s.a.run.time;
    // The 0.001 offset keeps the angle above zero for the whole session.
    s.crit.angle = std::min(t / 7, 1.0) + 0.001;  // the picture grows
    // The pet steps back for the last 0.8 s of every 2 s.
    s.a.run.pose = std::fmod(t, 2) >= 1.2 ? 1 : 0;
    if (s.timer(0.35 + 0.25 * s.u())) {
        s.sfx(Sfx::Brush, 0.8 + 0.4 * s.u());
        s.a.run.squash = 0.4;
        if (s.u() < 0.35) {
            const double x = s.px + 12 * s.u() - 6;
            const double vx = 40 * s.u() - 20;
            const double vy = -(10 + 20 * s.u());
            s.speck(x, s.py - 24, vx, vy, 0.8, PartKind::Confetti);
        }
    }
    if (t < 7.2) return true;
    s.piece.state += 1;  // one more finished painting
    s.crit.angle = 0;
    s.sfx(Sfx::Success, 1.0);
    s.svc.burst(PartKind::Sparkle, 6, s.px, s.py - 26, 18, 14);
    s.toast("hobby.painted", 2.2);
    s.svc.storeGame();
    return false;
}

// Plays random notes for 6.5 s. 25% are held half a second and the rest a quarter, and 30% drop an
// octave.
bool piano(Scene& s) {
    s.w.facingLeft = s.w.petX > s.px;
    s.a.run.pose = 1;
    if (s.a.run.timer <= 0) {
        s.a.run.timer = s.u() < 0.25 ? 0.5 : 0.25;
        double tone = randomTone(s.svc);
        if (s.u() < 0.3) tone /= 2;
        s.sfx(Sfx::PianoNote, tone);
        s.crit.wobble = 0.2;
        s.crit.angle = 1;
        s.a.run.squash = 0.5;
        const double x = s.px + 16 * s.u() - 8;
        s.svc.notes(x, s.py - 26, 1);
    }
    if (s.a.run.time < 6.5) return true;
    s.crit.angle = 0;
    s.crit.wobble = 0;
    s.voice(Sfx::Giggle, 0.1);
    return false;
}

// ---- the gym ----

enum class Motion { Reps, Belt, Punches };

// A gym trick: how long its work phase lasts, how fast a repetition turns, how it moves and
// whether workedOut counts it as strenuous.
struct Exercise {
    T trick;
    double duration;
    // For example, 3.6 rad/s gives one kettle rep about every 1.75 s.
    double rate;  // rad/s of a repetition
    Motion motion;
    bool strenuous;
};

// Tricks not in this table get no exercise, and scene() returns false for them.
constexpr Exercise kExercises[7] = {
    {T::Kettle, 8.7, 3.6, Motion::Reps, true},      {T::Bench, 9, 2.8, Motion::Reps, true},
    {T::Pecdeck, 8.4, 3, Motion::Reps, true},       {T::Treadmill, 9, 0, Motion::Belt, false},
    {T::Punch, 9, 0, Motion::Punches, false},       {T::Pullup, 9.6, 2.6, Motion::Reps, true},
    {T::Row, 10.4, 2.4, Motion::Reps, false},
};

// A linear search. It returns null for every trick that is not a gym trick.
const Exercise* exerciseOf(T trick) {
    for (const Exercise& e : kExercises)
        if (e.trick == trick) return &e;
    return nullptr;
}

// Where the pet stands or sits for the exercise (its x and ground line).
void gymSpot(Scene& s, double* x, double* y) {
    *x = s.px;
    *y = s.py;
    // Each case moves the pet's spot and ground line from the piece's own position.
    const int px = static_cast<int>(s.px);
    switch (s.a.trick) {
    case T::Bench: *y = s.py - 14; break;
    case T::Pecdeck: *y = s.py - 15; break;
    case T::Treadmill:
        *x = s.piece.flip ? s.px + 5 : s.px - 5;
        *y = s.py - 7;
        break;
    case T::Punch: {
        int w = 0, h = 0;
        // For punches the pet stands beside the bag, half its own width plus 12 px, on the side
        // opposite its heading.
        gfx::tuftletSize(static_cast<int>(s.f.pet.stage), &w, &h, s.f.pet.look.vary);
        *x = s.a.run.dir > 0 ? s.px - (w / 2.0 + 12) : s.px + (w / 2.0 + 12);
        break;
    }
    // For a pull-up the pet hangs higher for a taller body, but never below the piece's line.
    case T::Pullup: *y = std::min(s.py, s.py - 52 + 0.65 * s.bodyTop); break;
    case T::Row:
        *x = gfx::rowerSeatX(px, s.piece.flip, 0);
        *y = s.py - 11;
        break;
    default: break;
    }
}

// stroke runs 0..1..0 once per rep, because (1 - cos) / 2 turns a phase into a smooth
// out-and-back.
void repetitions(Scene& s, const Exercise& e, double sx, double* sy) {
    const double t = s.a.run.time;
    const double stroke = (1 - std::cos(e.rate * t)) / 2;
    s.play.gymStroke = stroke;
    s.crit.angle = std::max(stroke, 0.001);
    // n counts finished reps. For example, rate 2.8 at t = 2.25 s gives 6.3 rad, so n = 1. Each
    // new rep plays its sound and sweats once.
    const int n = static_cast<int>(e.rate * t / 6.2831853);
    if (n != s.a.run.beat) {
        s.a.run.beat = n;
        s.sfx(e.trick == T::Row ? Sfx::Tap : Sfx::Clank, e.trick == T::Pullup ? 1.3 : 1.0);
        sweat(s.fx, s.a, s.w, s.f.pet);
    }
    switch (e.trick) {
    case T::Kettle:
        s.a.run.squash = 0.45 * (1 - stroke);
        s.w.facingLeft = s.a.run.dir < 0;
        break;
    case T::Pullup:
        s.w.petX = sx;
        *sy -= 13 * stroke;
        break;
    case T::Row:
        s.w.petX = gfx::rowerSeatX(static_cast<int>(s.px), s.piece.flip, stroke);
        s.w.facingLeft = s.piece.flip;
        break;
    default: s.w.petX = sx; break;
    }
}

// The belt speeds up over 3 s. The step rate k goes from 8 to 16, and there is a step sound every
// π/k s, about 0.2 s at full speed.
void treadmill(Scene& s) {
    const double b = s.a.run.time / 3;
    const double speed = std::min(b, 1.0);
    s.play.gymStroke = speed;
    s.crit.angle = std::max(speed, 0.001);
    const double k = 8 + 8 * speed;
    s.w.walking = true;
    s.w.facingLeft = s.piece.flip;
    s.a.run.hop = 2.5 * std::fabs(std::sin(k * s.a.run.time));
    if (!s.timer(3.14 / k)) return;
    s.sfx(Sfx::Tap, 0.8 + 0.4 * speed);
    // A dust puff comes from behind the pet, on the side its flip points away from.
    s.svc.burst(PartKind::Puff, 1, s.piece.flip ? s.w.petX + 8 : s.w.petX - 8, s.py - 7, 4, 3);
    if (s.u() < 0.25) sweat(s.fx, s.a, s.w, s.f.pet);
}

// The bag is a damped pendulum. bagSpin is its angular speed, pulled back by -26 times the angle
// and slowed by 1.6 times itself, and the angle is held within ±0.5.
void punches(Scene& s, double sx) {
    const double c = s.a.run.dir > 0 ? 1 : -1;
    s.w.facingLeft = c < 0;
    PlayTricks& g = s.play;
    g.bagSpin += (-26 * s.crit.angle - 1.6 * g.bagSpin) * s.dt;  // a damped pendulum
    s.crit.angle = std::clamp(s.crit.angle + g.bagSpin * s.dt, -0.5, 0.5);
    // The lunge fades by e^(-10 dt), to about 37% in 0.1 s.
    g.punchReach *= std::exp(-10 * s.dt);
    if (s.timer(0.42 + 0.2 * s.u())) {
        g.punchReach = 1;
        // Each punch, 0.42 to 0.62 s apart, pushes the bag away from the pet.
        g.bagSpin += 1.9 * c;
        s.sfx(Sfx::Thump, 0.85 + 0.35 * s.u());
        s.svc.burst(PartKind::Star, 2, s.px - 6 * c, s.py - 30, 8, 10);
        if (s.u() < 0.3) sweat(s.fx, s.a, s.w, s.f.pet);
    }
    g.gymStroke = g.punchReach;
    s.w.petX = sx + 5 * c * g.punchReach;  // the pet lunges
}

// Hop to the spot, do the motion until e.duration and hop back to where the pet came from.
// workedOut only runs if the whole scene finishes.
bool exercise(Scene& s, const Exercise& e) {
    s.a.run.depth = static_cast<int>(s.py) + 1;
    double sx = 0, sy = 0;
    gymSpot(s, &sx, &sy);
    const double t = s.a.run.time;
    if (s.a.run.phase == 0) {
        const double p = s.progress(0.45);
        s.w.petX = s.a.run.fromX + (sx - s.a.run.fromX) * p;
        s.a.run.sink = (sy - 146) * p;
        s.a.run.hop = 6 * std::sin(kPi * p);
        if (p >= 1) {
            s.phase(1);
            s.a.run.beat = 0;
            // Clears the shared PlayTricks fields, so a previous workout leaves no stroke or swing
            // behind.
            s.play.gymStroke = s.play.punchReach = s.play.bagSpin = 0;
            s.sfx(Sfx::Clank, 0.9);
        }
        return true;
    }
    if (s.a.run.phase == 1) {
        s.a.run.hop = 0;
        const bool strain = std::fmod(t, 2.4) < 1.8;  // 1.8 s of strain, 0.6 s to breathe
        // The treadmill has no rest pose in its last second.
        const bool lastSecond = e.motion != Motion::Belt && t > e.duration - 1;
        s.a.run.pose = lastSecond || !strain ? 1 : 0;
        if (e.motion == Motion::Reps) repetitions(s, e, sx, &sy);
        else if (e.motion == Motion::Belt) treadmill(s);
        else punches(s, sx);
        // Set after the motion, because a pull-up lowers sy within this frame.
        s.a.run.sink = sy - 146;
        if (t > e.duration) {
            s.phase(2);
            s.crit.angle = 0;
            s.w.walking = false;
            s.sfx(Sfx::Clank, 0.8);
            // Saves the sink and the turnaround point. Phase 2 then runs the jump back from the
            // current x to the original fromX.
            s.a.run.timer = s.a.run.sink;
            s.a.run.toX = s.a.run.fromX;  // back to where the pet came from
            s.a.run.fromX = s.w.petX;
        }
        return true;
    }
    const double p = s.progress(0.45);
    s.w.petX = s.a.run.fromX + (s.a.run.toX - s.a.run.fromX) * p;
    s.a.run.sink = s.a.run.timer * (1 - p);
    s.a.run.hop = 6 * std::sin(kPi * p);
    s.a.run.pose = 1;
    if (p < 1) return true;
    // Only here, once the pet has landed back, does the workout count.
    core::workedOut(s.f.pet, e.strenuous);
    s.play.gymStroke = s.play.punchReach = s.play.bagSpin = 0;
    s.svc.burst(PartKind::Sparkle, 5, s.w.petX, 146 - s.bodyTop, 18, 14);
    s.sfx(Sfx::Success, 1.0);
    if (s.u() < 0.4) s.toast("gym.done", 2);
    s.svc.storeGame();
    return false;
}

// ---- the trumpet ----

bool trumpet(Scene& s) {
    // Plays one random tune, note by note on time, then giggles 0.4 s after the last note ends.
    PlayTricks& g = s.play;
    if (s.a.run.phase == 0) {
        // The tune is made once, the clock is not reset, and the first note is due 0.3 s in.
        s.a.run.phase = 1;  // the clock runs on
        g.tune = makeTrumpetTune(s.svc);
        g.tuneNext = 0;
        g.tuneAt = s.a.run.time + 0.3;
    }
    // The puff from each note fades at 3 per second.
    s.a.trumpetPuff = std::max(s.a.trumpetPuff - 3 * s.dt, 0.0);
    s.crit.angle = 1;
    // Plays every note that is due by now, so a long frame can play several. Rests (freq 0) only
    // move the time on.
    while (g.tuneNext < g.tune.size()) {
        if (g.tuneAt > s.a.run.time) {
            s.a.run.pose = 1;
            return true;
        }
        const sound::Note note = g.tune[g.tuneNext];
        if (note.freq > 0) {
            s.svc.trumpet({note}, 0);
            s.a.run.squash = 0.3;
            s.a.trumpetPuff = 1;
            if (s.u() < 0.6) s.svc.notes(s.w.facingLeft ? s.w.petX - 16 : s.w.petX + 16, 142 - s.bodyTop, 1);
        }
        ++g.tuneNext;
        g.tuneAt += note.dur;
    }
    s.a.run.pose = 1;
    // The end comes 0.4 s after the last note has finished.
    if (s.a.run.time <= g.tuneAt + 0.4) return true;
    s.crit.angle = 0;
    g.tune.clear();
    s.voice(Sfx::Giggle, 0.1);
    return false;
}

// Gym tricks fall through the switch to the exercise table, and any trick found in neither ends at
// once.
bool scene(Scene& s, Animals& animals, const TrickCompany& c) {
    switch (s.a.trick) {
    case T::Swing: return swing(s);
    case T::Dig: return dig(s);
    case T::Castle: return castle(s);
    case T::Slide: return slide(s);
    case T::Seesaw: return seesaw(s, animals, c);
    case T::Rock: return rock(s);
    case T::Tower: return tower(s);
    case T::Pit: return pit(s);
    case T::Bounce: return bounce(s);
    case T::Ride: return ride(s);
    case T::Gaming: return gaming(s);
    case T::Paint: return paint(s);
    case T::Piano: return piano(s);
    case T::Trumpet: return trumpet(s);
    default: break;
    }
    const Exercise* e = exerciseOf(s.a.trick);
    return e && exercise(s, *e);
}

// The scenes in which the piece stays where it is while the pet plays on it.
bool holdsPiece(T trick) {
    // These scenes mark the piece's critter as held on every frame. Every other scene leaves held
    // alone, and the scenes that hold the piece clear it when they end.
    return trick != T::Dig && trick != T::Castle && trick != T::Tower && trick != T::Gaming && trick != T::Paint &&
           trick != T::Piano && trick != T::Trumpet && !exerciseOf(trick);
}

}  // namespace

bool isPlayTrick(Trick trick) {
    // Relies on the Trick enum declaring Swing..Bounce and Ride..Trumpet as two runs of values in
    // a row.
    const int v = static_cast<int>(trick);
    return (v >= static_cast<int>(T::Swing) && v <= static_cast<int>(T::Bounce)) ||
           (v >= static_cast<int>(T::Ride) && v <= static_cast<int>(T::Trumpet));
}

bool playTrick(const RoomFrame& f, RoomServices& svc, const PetPlay& p, const TrickCompany& c, PlayTricks& play,
               double dt, size_t index) {
    core::Game& game = f.game;
    const core::Pet& pet = f.pet;
    // The pieces of the room the pet is in now.
    auto& pieces = game.house[game.here];
    if (index >= pieces.size()) return false;
    Animals& animals = p.animals;
    // A short critter list is synced once against the game before giving up on the index.
    if (index >= animals.crits.size()) syncCritters(animals, game);
    if (index >= animals.crits.size()) return false;
    core::Placed& piece = pieces[index];
    Crit& crit = animals.crits[index];
    const int stage = static_cast<int>(pet.stage);
    // Builds the frame's Scene from the piece's position, the pet's pitch and the pet's body
    // height for its stage and look.
    Scene s{svc,
            f,
            dt,
            index,
            piece,
            crit,
            pitch(pet),
            gfx::tuftletBodyTop(stage, pet.look.vary),
            p.activity,
            p.walk,
            play,
            static_cast<double>(piece.x),
            static_cast<double>(piece.y),
            p.fx};
    if (holdsPiece(p.activity.trick)) crit.held = true;
    return scene(s, animals, c);
}

void drawGymHold(const PlayTricks& play, const PetWalk& walk, gfx::Canvas& canvas, const core::Placed& piece,
                 const gfx::TuftletPose& pose, int x, int y) {
    // The arms reach half the body's height plus 4 px, and half measures half the pet's width.
    // gymStroke sets the bar or handle position in the front layer of the gym piece.
    int w = 0, h = 0;
    gfx::tuftletSize(pose.stage, &w, &h, pose.bits);
    gfx::GymHold hold;
    hold.t = play.gymStroke;
    hold.x = x;
    hold.y = y;
    hold.arms = gfx::tuftletBodyTop(pose.stage, pose.bits) / 2 + 4;
    hold.half = w / 2;
    hold.dir = walk.facingLeft ? -1 : 1;
    hold.paw = gfx::tuftletFur(pose);
    gfx::drawGymFront(canvas, piece.id, piece.x, piece.y, piece.flip, hold);
}

// ---- the tune ----

std::vector<sound::Note> tuneOf(const TunePlan& plan) {
    // The tune's form is A, A' with its last note moved, one rest beat, B, A again, then a held
    // final note.
    std::vector<sound::Note> tune;
    auto add = [&](const TunePhrase& phrase) {
        for (const auto& [degree, beats] : phrase)
            tune.push_back({plan.tonic * std::pow(2.0, kTuneScale[std::clamp(degree, 0, 7)] / 12.0), beats * plan.beat});
    };
    add(plan.a);
    add(plan.a2);
    // A silent note (freq 0) one beat long, which trumpet() skips over as a rest.
    tune.push_back({0, plan.beat});
    add(plan.b);
    add(plan.a);
    // The final note is held for four beats, on the tonic or an octave above it.
    tune.push_back({plan.octaveUp ? 2 * plan.tonic : plan.tonic, 4 * plan.beat});
    return tune;
}

std::vector<sound::Note> makeTrumpetTune(RoomServices& s) {
    // Key offsets in semitones above 392 Hz. An offset of 7 gives about 587 Hz.
    static constexpr int kKeys[4] = {0, 2, 5, 7};
    // Each rhythm row adds up to four beats (1+1+2, 1+1+1+1, 2+1+1, 1+2+1, 3+1, 2+2). A zero ends
    // the row early.
    static constexpr int kRhythms[6][4] = {{1, 1, 2, 0}, {1, 1, 1, 1}, {2, 1, 1, 0},
                                           {1, 2, 1, 0}, {3, 1, 0, 0}, {2, 2, 0, 0}};
    TunePlan plan;
    plan.tonic = 392 * std::pow(2.0, kKeys[s.rngNext() % 4] / 12.0);
    // The beat lasts between 0.15 and 0.2 s.
    plan.beat = 0.15 + 0.05 * s.rngUniform();
    // A phrase walks the scale from its first degree, -2 to +2 steps a note.
    auto phrase = [&](int lowest) {
        const int* rhythm = kRhythms[s.rngNext() % 6];
        // The first degree is lowest plus 0 to 4, so phrase A starts at degree 0..4 and phrase B
        // at degree 2..6.
        int d = static_cast<int>(5 * s.rngUniform()) + lowest;
        TunePhrase notes;
        for (int k = 0; k < 4 && rhythm[k] != 0; ++k) {
            notes.push_back({d, rhythm[k]});
            // Each next note moves -2 to +2 degrees and stays within the scale's 0..7 range.
            d = std::clamp(d + static_cast<int>(5 * s.rngUniform()) - 2, 0, 7);
        }
        return notes;
    };
    plan.a = phrase(0);
    // A' repeats A, with only its last note shifted two degrees up or down.
    plan.a2 = plan.a;
    if (!plan.a2.empty()) {
        int& last = plan.a2.back().first;
        last = std::clamp(last + (s.rngUniform() < 0.5 ? 2 : -2), 0, 7);
    }
    plan.b = phrase(2);
    // A coin flip decides whether the tune ends on the octave above.
    plan.octaveUp = s.rngUniform() >= 0.5;
    return tuneOf(plan);
}

}  // namespace app
