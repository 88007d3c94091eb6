// The room's services and game time as a call of the room's parts takes
// them, so a test can make that call in one expression.
#pragma once
#include <cstdint>
#include <optional>

#include "app/room/room.h"

namespace testsupport {

// Valid until the next call.
inline app::RoomServices& services(app::Room& room) {
    static std::optional<app::RoomServices> held;
    held.emplace(room.services());
    return *held;
}

// The game time the room's shell shows, else the room's own.
inline int64_t gameNow(const app::Room& room) { return room.app ? room.app->now() : room.now; }

}  // namespace testsupport
