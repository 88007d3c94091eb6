// What one frame of the room hands each of its parts: the shell, the game and
// its pet, the game time with the local offset, and the room's own clock.
// Parts take this instead of reaching into the room or the store.
//
// The frame is const, but what it points to is not, and that is by design:
// - game and pet are the lasting state. A step that changes them (a feeding,
//   a harvest, a move of a piece) writes through the frame and then saves
//   through the room's services (RoomServices::storeGame), so the save shows
//   in its parameters. A step that only reads them takes `const core::Game&`
//   or `const core::Pet&`, or a `const RoomFrame&` and reads nothing else.
// - app is the shell: a part reads its input (pointer, clicks, keys), marks
//   a tap as taken, shows a toast (app.say), and may open, close or replace
//   screens (app.push, app.pop, app.replace): a screen the player asked for,
//   the room closing when there is no pet, the naming of a hatched nest egg.
//   Sounds, music and saves never go through the shell: they are the
//   services' (room_services.h).
//
// Clocks: every step of a frame reads the game time from `now` and `tz`,
// read once when the frame is made (Room::frame), never from the shell's
// clock. Of the two seconds clocks, `t` is the room's own: it runs only while
// the room updates, and the room's timers, schedules and particles go by it.
// `app.t` is the shell's, running since the game started: drawings animate by
// it (as on every screen), and what the shell itself times (toasts, the
// greeting after a toast) is compared with it.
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
