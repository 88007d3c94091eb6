// What one frame of the room hands each of its parts: the shell, the game and
// its pet, the game time with the local offset, and the room's own clock.
// Parts take this instead of reaching into the room or the store.
#pragma once
#include <cstdint>

namespace core { struct Game; struct Pet; }

namespace app {

class App;

struct RoomFrame {
    App& app;
    core::Game& game;
    core::Pet& pet;
    int64_t now = 0;  // game time, seconds
    int tz = 0;       // local offset from UTC at now, seconds
    double t = 0;     // the room's clock, seconds since it opened
    int viewW = 320;  // the width of the view shown
    int extraH = 0;   // rows a taller canvas adds below the design area
    int barY = 153;   // the top of the bottom bar
};

}  // namespace app
