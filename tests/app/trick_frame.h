// The trick tests run a trick as the room's activity does: one frame at a
// time, handed the room's services and the parts a trick plays with.
#pragma once
#include <cstddef>

#include "app/room/room.h"
#include "app/room/room_surprises.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_tricks.h"
#include "store/store.h"

namespace trickfix {

// One frame of the running trick with the piece at index; false when it is over.
inline bool run(app::App& a, app::Room& r, double dt, size_t index) {
    app::RoomServices s = r.services();
    return app::runTrick(r.frame(a, store::game(), store::game().pet), s, {r.activity, r.walk, r.animals, r.fx},
                         {r.visit, r.partner, r.hand}, r.play, r.drawing, dt, index);
}

// Starts the trick the switch names, as the room's first frames do.
inline void force(app::App& a, app::Room& r) {
    const app::ForcedStart forced =
        app::forcedTrickStart(r.frame(a, store::game(), store::game().pet), r.activity, r.walk, r.animals);
    if (forced.surprise != app::Trick::None) {
        app::RoomServices s = r.services();
        app::startSurprise(store::game(), s, r.activity, r.animals, r.partner, r.walk, forced.surprise, 0);
    }
    if (forced.act != app::Act::None)
        app::startActivity(r.frame(a, store::game(), store::game().pet), r.activity, r.animals, r.partner, r.signs, r.hand, forced.act, forced.piece);
}

}  // namespace trickfix
