// The room's weather and light as the frame sees them: the sky kind and
// its blend, the moon, temperatures inside and out, wetness, a rainbow, the
// lightning flash, and the day's second and number they were read at.
#pragma once

namespace app {

struct RoomWeather {
    int weatherKind = 0;
    double weatherBlend = 1;
    double roomTemp = 20;
    double weatherRefresh = 0;
    double moonPhase = 0.5;
    double rainbow = 0;
    double outdoorTemp = 15;
    double wetness = 0;
    int skyDay = 0;
    int daySecond = 43200;
    bool weatherReady = false;
    double flash = 0;
};

}  // namespace app
