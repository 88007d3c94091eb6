// TEMPORARY: see room_bridges.h.
#include "app/room/room_bridges.h"

#include "app/room/room.h"
#include "app/room/room_mishap.h"
#include "app/room/room_nav.h"
#include "app/room/room_sleep.h"
#include "app/room/room_surprises.h"

namespace app {

// The time comes from the app when one is attached, else from the room's own clock.
void startActivity(Room& room, Act act, size_t index) {
    startActivity(room.activity, room.animals, room.hold, room.signs, room.hand,
                  room.app ? room.app->now() : room.now, act, index);
}

void ringBell(Room& room, double delay) {
    // A RoomServices is built from the room for each call.
    RoomServices s = room.services();
    ringBell(s, room.animals, room.hand, delay);
}

bool mishapKick(Room& room, const core::Pet& pet, size_t ball, int dir, bool anyStage) {
    RoomServices s = room.services();
    return mishapKick(s, room.activity, room.animals, room.hand, pet, ball, dir, anyStage);
}

// Passes the room's doors and view width in place of the room.
int doorAt(const Room& room, int x, int y, bool tall) { return doorAt(room.doors, room.viewW, x, y, tall); }

bool inBed(const Room& room, const core::Pet& pet) { return inBed(room.walk, pet); }

void startSurprise(Room& room, Trick trick, size_t index) {
    RoomServices s = room.services();
    startSurprise(s, room.activity, room.animals, room.hold, room.walk, trick, index);
}

}  // namespace app
