// The birds of the grounds: small garden birds that fly across an outdoor
// scene or come down to sit on a tree for a while. The list lives as long as
// the room screen, is never saved and starts empty in every room entered.
#pragma once
#include <string>
#include <vector>

namespace gfx { struct Canvas; }

namespace app {

class RoomServices;
struct Handling;
struct RoomFrame;

// What a bird is doing.
enum class BirdState : int {
    Crossing = 0,     // flies across the scene in a gentle wave
    Approaching = 1,  // flies to its perch on a tree, slowing down at the end
    Perched = 2,      // sits on the perch and looks about until its time is up
    Leaving = 3,      // takes off and climbs away out of the scene
};

struct Bird {
    double x = 0, y = 0;    // design px, y grows downwards
    double vx = 0, vy = 0;  // px/s while crossing and leaving
    BirdState state = BirdState::Crossing;
    double tx = 0, ty = 0;  // the perch; tx is also the wing-beat phase (0 when crossing)
    double timer = 0;       // s it still stays perched
    int kind = 0;           // 0, 1 or 2: its colours
    bool facingLeft = false;
};

struct Ambience {
    std::vector<Bird> birds;  // in order of arrival, at most three
    double birdClock = -1;    // t of the previous frame, negative before the first
    double birdTimer = 0;     // s until the next bird may come
    std::string birdRoom;     // room the list was set up for
    bool manyBirds = false;   // the many-birds switch, read when the room is made
};

// By day from 06:30:01 to 19:59:59 local time.
bool birdDay(int daySecond);
// The birds' frame: moves, adds, removes and draws them. daySecond is the
// local second of the day; badWeather is rain, thunder or snow.
void drawBirds(const RoomFrame& f, RoomServices& s, Ambience& air, const Handling& hand, gfx::Canvas& canvas,
               double t, int daySecond, bool badWeather);

}  // namespace app
