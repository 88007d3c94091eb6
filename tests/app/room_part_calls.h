// The room's part calls as the room's frame makes them, each handed the parts
// it takes, so a test can make one in one expression.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "app/room/room_mishap.h"
#include "app/room/room_trick_scene.h"
#include "store/store.h"

namespace testsupport {

// The room's services, valid until the next call.
inline app::RoomServices& services(app::Room& room) {
    // One static slot is shared by every call: emplace destroys the services held from the
    // previous call and builds them anew from the room, so a reference kept from an earlier call
    // now reads the newest services, and the slot outlives the expression that uses it.
    static std::optional<app::RoomServices> held;
    held.emplace(room.services());
    return *held;
}

// The frame is built on the store's current game and its pet at each call, so a test that edits
// store::game() between calls is seen by the next one.
inline app::RoomFrame frameOf(app::Room& room, app::App& app) {
    return room.frame(app, store::game(), store::game().pet);
}

inline void startActivity(app::Room& room, app::Act act, size_t index) {
    // When the room has an app, its frame comes from that app; returning the void call simply ends
    // the function there.
    if (room.app) return app::startActivity(frameOf(room, *room.app), room.activity, room.animals, room.partner,
                                            room.signs, room.hand, act, index);
    // The shell is a local that lives only for this call, so the frame built on it is never kept
    // past the call.
    app::App shell{room.now};  // no shell: the room's own time
    shell.timeScale = 0;
    app::startActivity(frameOf(room, shell), room.activity, room.animals, room.partner, room.signs, room.hand, act,
                       index);
}

inline bool updateActivity(app::Room& room, app::App& app, double dt) {
    // The brace lists are built in the order updateActivity takes its grouped parts, the activity,
    // walk, animals and particles first and then the visit, partner and hand.
    return app::updateActivity(frameOf(room, app), services(room), {room.activity, room.walk, room.animals, room.fx},
                               {room.visit, room.partner, room.hand}, room.play, room.drawing, room.climate,
                               dt);
}

inline bool chooseActivity(app::Room& room, app::App& app) {
    return app::chooseActivity(frameOf(room, app), services(room), room.activity, room.animals, room.partner, room.signs,
                               room.hand);
}

inline app::Trick chooseTrick(app::Room& room, app::App& app, const core::Placed& piece) {
    return app::chooseTrick(frameOf(room, app), services(room), room.activity, piece);
}

inline void setUpTrick(app::Room& room, app::App& app, app::Trick trick, size_t index) {
    app::setUpTrick(frameOf(room, app), services(room), room.activity, room.walk, room.animals, room.climate, trick,
                    index);
}

inline void playgroundMishap(app::Room& room, app::App& app, app::Trick ended) {
    app::playgroundMishap(frameOf(room, app), services(room), {room.activity, room.walk, room.animals, room.fx},
                          room.partner, ended);
}

inline void updateBalls(app::Room& room, app::App& app, double dt) {
    app::updateBalls(frameOf(room, app), services(room), room.animals, room.walk, room.fx, room.hand, dt);
}

// Unlike the calls above, mishapKick is handed no frame: only the services, the room's parts and
// the store's game.
inline bool mishapKick(app::Room& room, const core::Pet& pet, size_t ball, int dir, bool anyStage) {
    return app::mishapKick(services(room), room.activity, room.animals, room.hand, store::game(), ball, dir, anyStage);
}

}  // namespace testsupport
