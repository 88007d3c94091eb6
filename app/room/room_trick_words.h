// The words every trick is written in: "every N s", a timer effect, a
// phase, a jump's progress, a voice, a cheer, a piece held by the trick and
// the walk to a spot beside a piece. Shared by the trick family files.
#pragma once
#include <algorithm>
#include <cmath>

#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_frame.h"
#include "app/room/room_house.h"
#include "app/room/room_services.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_walk.h"
#include "core/house.h"
#include "sound/sound.h"

namespace app::trickword {

using sound::Sfx;

inline Activity& act(TrickScene& s) { return s.activity; }
inline PetWalk& pet(TrickScene& s) { return s.walk; }
inline double u(TrickScene& s) { return s.svc.rngUniform(); }

// "Every N s" (offset o): the frame in which the phase clock passes a multiple.
inline bool every(TrickScene& s, double n, double o = 0) { return std::fmod(act(s).run.time + o, n) < s.dt; }

// "Timer effect with reload r": fires when the countdown has run out.
inline bool timerFires(TrickScene& s, double reload) {
    if (act(s).run.timer > 0) return false;
    act(s).run.timer = reload;
    return true;
}

inline void toPhase(TrickScene& s, int k) {
    act(s).run.phase = k;
    act(s).run.time = 0;
}

// Progress of a jump or move of d seconds, 0 to 1.
inline double progress(TrickScene& s, double d) { return std::clamp(act(s).run.time / d, 0.0, 1.0); }

inline void voice(TrickScene& s, Sfx effect, double delay = 0) { s.svc.sfx(effect, s.pitch, delay); }

inline void cheer(TrickScene& s, double seconds) {
    pet(s).reaction = Reaction::Hop;
    pet(s).reactionT = seconds;
}

inline void hold(Crit& c) { c.held = c.inTrick = true; }
inline void letGo(Crit& c) { c.held = c.inTrick = false; }

// The piece's placed x follows its live x.
inline void placeAtCrit(TrickScene& s) { s.piece.x = static_cast<int>(std::lround(s.crit.x)); }

// Height of the pet's head above the piece's floor line.
inline double headHeight(TrickScene& s) { return s.piece.y - (146.0 - s.bodyTop) + act(s).run.hop; }

// A y written for the pet's head line (base - body top), e.g. 142 - body top.
inline double headY(TrickScene& s, double base) { return base - s.bodyTop; }

// The walk of phase 0 to a spot beside a piece: on arrival, or after 3 s,
// the pet turns to the piece and phase 1 begins.
inline void walkToSpot(TrickScene& s, double spot, double pieceX, double speed = 26) {
    moveTo(s.f, s.walk, spot, s.dt, speed);
    const bool arrived = std::fabs(spot - pet(s).petX) <= 1;
    if (!arrived && act(s).run.time <= 3) {
        pet(s).facingLeft = spot < pet(s).petX;
        return;
    }
    pet(s).walking = false;
    pet(s).facingLeft = pet(s).petX > pieceX;
    toPhase(s, 1);
}

// The spot a given distance beside a piece, on the pet's side of it.
inline double besideSpot(TrickScene& s, double pieceX, double distance) {
    return std::clamp(pet(s).petX < pieceX ? pieceX - distance : pieceX + distance, 12.0, 308.0);
}

// The small toys' squeak: the animals' voice pitch rule.
inline double squeakPitch(TrickScene& s, double factor) {
    return factor * (0.94 + 0.12 * std::fmod(7.31 * s.svc.clock(), 1.0));
}

// A toy put down where the trick left it, kept in the save.
inline bool putDownAndSave(TrickScene& s) {
    s.crit.held = false;
    s.svc.storeGame();
    return false;
}

}  // namespace app::trickword
