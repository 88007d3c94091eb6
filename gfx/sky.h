// The sky and the weather in front of it: gradient, sun, moon, stars,
// shooting stars, clouds, rainbow, lightning, rain, snow and fog, and the
// light levels the scenes take from them. Nothing is stored between calls:
// every picture follows from the look, the rectangle and the clock.
#pragma once
#include <cstdint>

#include "gfx/canvas.h"

namespace gfx {

// The sky of one moment.
struct SkyLook {
    int daySec = 0;             // local second of the day, 0..86399
    int dayOfYear = 0;          // as core::dayOfYear counts it
    int weather = 0;            // core::Sky: 0 clear, 1 cloudy, 2 rain, 3 thunder, 4 snow, 5 fog
    double weatherBlend = 1.0;  // 0..1, how far the kind has taken hold
    double lightning = 0;       // flash strength 0..1
    double moonPhase = -1.0;    // 0 new, 0.5 full; negative: no real moon (decorative night)
    double rainbow = 0;         // strength 0..1
    uint32_t daySeed = 0;       // picks the night's shooting-star slots
    double wetness = 0;         // ground wetness after rain; for the ground scenery only
};

// The unit hash: a repeatable number in [0, 1) for every integer.
double unitHash(uint32_t n);

// Paints the rectangle as sky; every pixel of it is overwritten.
void drawSky(Canvas& canvas, int x, int y, int w, int h, const SkyLook& look, double t);
// The same; the name the decor art uses.
void sky(Canvas& canvas, int x, int y, int w, int h, const SkyLook& look, double t);
// Rain, thunder rain, snow or fog blended into the rectangle.
void drawPrecip(Canvas& canvas, int x, int y, int w, int h, const SkyLook& look, double t);

// Daylight 0 (night) .. 1 (day), with ramps around sunrise and sunset.
double skyDaylight(const SkyLook& look);
// Sunshine 0..1; sunProgress (when given) gets the sun's way across the day 0..1.
double sunLight(const SkyLook& look, double* sunProgress);
// Moonlight 0..1.
double moonLight(const SkyLook& look);
// True while a shooting star crosses the sky; progress gets its flight 0..1.
bool meteorNow(const SkyLook& look, double t, double* progress);
// Every night slot carries a shooting star (a test switch; off by default).
void setMeteorEveryNight(bool on);

// Cloud cover of the look: the kind's cover times the blend.
double skyCover(const SkyLook& look);
// The shooting star of the clock's 6-s slot, if any; either pointer may be null.
bool meteorSlot(const SkyLook& look, double t, int* slot, double* progress);

}  // namespace gfx
