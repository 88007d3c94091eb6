// The room's tap rules on one frame, handed the room's own services as the
// room's update hands them.
#pragma once
#include "app/room/room.h"
#include "app/room/room_taps.h"

namespace roomfix {

inline bool dispatchTap(const app::RoomFrame& f, app::Room& room) {
    app::RoomServices s = room.services();
    return app::dispatchTap(f, s, room);
}

}  // namespace roomfix
