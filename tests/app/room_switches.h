// A room reads the weather, sky and bird switches when it is made. A test
// that sets them after its room was made hands them over as a room made now
// would read them; the rest of the room stays as it is.
#pragma once
#include "app/room/room.h"
#include "app/room/room_weather.h"
#include "app/switches.h"

namespace roomfix {

inline void takeSwitches(app::Room& room) {
    const app::Room fresh;
    room.climate.forcedKind = fresh.climate.forcedKind;
    room.climate.skyWords = fresh.climate.skyWords;
    room.ambience.manyBirds = fresh.ambience.manyBirds;
}

// The weather part on its own takes the two sky switches the same way.
inline void takeSwitches(app::RoomWeather& climate) {
    const char* sky = app::sw::current().find("SKY");
    climate.forcedKind = app::forcedSky(app::sw::current().find("WEATHER"));
    climate.skyWords = sky ? sky : app::RoomWeather{}.skyWords;
}

}  // namespace roomfix
