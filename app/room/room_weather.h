// The room's weather and light as the frame sees them, and the pet's answers
// to them: the sky kind and its blend, the moon, temperatures inside and out,
// wetness, a rainbow, the lightning flash, the day's second and number they
// were read at, and the countdowns of thunder, rain, shivers, sweat,
// fireplace and crickets. Nothing here is saved.
#pragma once
#include <cstdint>
#include <string>

#include "core/weather.h"

namespace core { struct Game; }
namespace gfx { struct SkyLook; }

namespace app {

class App;
class RoomServices;
struct Activity;
struct Animals;
struct Doors;
struct Handling;
struct Particles;
struct PetWalk;
struct RoomFrame;

struct RoomWeather {
    int kind = 0;  // core::Sky
    double blend = 1;  // 0..1, how far the kind has taken hold
    double roomTemp = 20;
    double refresh = 0;  // s to the next look at the weather
    double moonPhase = 0.5;
    double rainbow = 0;
    double outdoorTemp = 15;
    double wetness = 0;
    int skyDay = 0;  // day number counted from local noon: one value a whole night
    int daySecond = 43200;
    bool ready = false;  // the first look is taken
    double flash = 0;
    double thunderTimer = 0;
    double rainTickTimer = 0;
    double shiverTimer = 0;
    double sweatTimer = 0;
    double fireTimer = 0;
    double cricketTimer = 0;
    int cuckooHour = -1;
    bool meteorSeen = false;
    bool rainbowSeen = false;
    // The test switches, read when the room is made.
    int forcedKind = -1;   // the weather switch's core::Sky, -1 when it names none exactly
    std::string skyWords;  // the sky switch: "rainbow", "frost", "moon:<phase>"
};

// What the weather plays on in the room: the pet (where it walks and how it
// reacts, what it is doing, whether the player holds it or furnishes), the
// animals that run for cover from thunder, the particles of sweat, rain and
// shivers, and the room's one-time toasts.
struct WeatherScene {
    PetWalk& walk;
    const Activity& activity;
    const Handling& hand;
    Animals& animals;
    Particles& fx;
    Doors& doors;
};

// The weather switch's value as a core::Sky when it names one exactly
// ("snow", not "Snow"), else -1.
int forcedSky(const char* value);

// The weather of the moment: the weather switch's kind at full strength
// when it names one exactly, else the game's own.
core::Weather weatherNow(const RoomWeather& w, const RoomFrame& f);

// The local day counted from noon, so a whole night keeps one number.
int skyDayOf(int64_t now, int tz);

// Ground wetness and rainbow strength from the rain of the last 80 minutes.
struct AfterRain {
    double wetness = 0;
    double rainbow = 0;
};
AfterRain afterRain(int64_t now, int tz, uint64_t seed, core::Weather w);

// The cuckoo calls in the first three seconds of an hour it has not called in.
bool cuckooDue(int daySecond, int cuckooHour);

// The per-frame weather work: refreshes the fields once a second and lets
// the pet, the animals and the room answer the weather.
void weatherTick(const RoomFrame& f, RoomServices& s, RoomWeather& w, const WeatherScene& scene, double dt);

// The sky the reactions ask about, as the drawing will see it.
gfx::SkyLook weatherSky(const RoomWeather& w, int dayOfYear);

// Shows the key's text with the pet's name unless it was the last one-time
// toast in this room.
void toastOnce(const RoomFrame& f, Doors& doors, const char* key);

}  // namespace app
