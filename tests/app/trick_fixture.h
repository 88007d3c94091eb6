// The parts a trick plays with, without the room: the pet's activity and walk,
// the pieces' live state, who else may join in, and the records of the play
// scenes. A test keeps them beside a partfix::PartFrame and hands both to the
// trick calls; a fresh Playroom leaves the game alone. (The room itself keeps
// these records among its own; this is the part of it a trick sees.)
#pragma once
#include <cstddef>

#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_drawlist.h"
#include "app/room/room_hand.h"
#include "app/room/room_particles.h"
#include "app/room/room_signs.h"
#include "app/room/room_surprises.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "app/room/room_tricks_play.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/room/room_weather.h"
#include "part_frame.h"

namespace trickfix {

struct Playroom {
    app::Activity activity;
    app::PetWalk walk;
    app::Animals animals;
    app::PetSigns signs;
    app::Visit visit;
    app::PartnerHome partner;
    app::Handling hand;
    app::PlayTricks play;
    app::RoomDrawing drawing;
    app::RoomWeather climate;

    app::PetPlay petPlay(app::Particles& fx) { return {activity, walk, animals, fx}; }
    app::TrickCompany company() { return {visit, partner, hand}; }
};

// One frame of the running trick with the piece at index; false when it is over.
inline bool run(partfix::PartFrame& pf, Playroom& p, double dt, size_t index) {
    app::RoomServices s = pf.services();
    return app::runTrick(pf.frame(), s, p.petPlay(pf.fx), p.company(), p.play, p.drawing, dt, index);
}

// Starts the trick the activity's switch names, as a room's first frames do.
inline void force(partfix::PartFrame& pf, Playroom& p) {
    const app::ForcedStart forced = app::forcedTrickStart(pf.frame(), p.activity, p.walk, p.animals);
    if (forced.surprise != app::Trick::None) {
        app::RoomServices s = pf.services();
        app::startSurprise(pf.game(), s, p.activity, p.animals, p.partner, p.walk, forced.surprise, 0);
    }
    if (forced.act != app::Act::None)
        app::startActivity(pf.frame(), p.activity, p.animals, p.partner, p.signs, p.hand, forced.act, forced.piece);
}

}  // namespace trickfix
