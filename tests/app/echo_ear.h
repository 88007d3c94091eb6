// The room's sounds as a test hears them: every sound a part plays passes the
// services' echo, and the ear keeps the effects in order.
#pragma once
#include <vector>

#include "app/room/room_services.h"
#include "sound/sound.h"

namespace roomfix {

inline std::vector<sound::Sfx>& heard() {
    static std::vector<sound::Sfx> h;
    return h;
}
inline int count(sound::Sfx s) {
    int n = 0;
    for (sound::Sfx e : heard()) n += e == s;
    return n;
}
// The echo puts what the room plays into heard(); stopHearing() lets it go.
inline void hearRoom() {
    app::RoomServices::echo.sfx = [](int e, double, double) { heard().push_back(static_cast<sound::Sfx>(e)); };
}
inline void stopHearing() { app::RoomServices::echo = {}; }

}  // namespace roomfix
