// Calendar, sun, moon and weather. Everything follows the local date and time:
// `now` is Unix seconds, `tz` the local offset from UTC in seconds, and the
// weather is fixed by the game's seed, so a reload cannot roll it again.
#pragma once
#include <cstdint>

namespace core {

enum class Sky : int { Clear = 0, Cloudy = 1, Rain = 2, Thunder = 3, Snow = 4, Fog = 5 };

// The weather of one moment: `blend` is how far `kind` has taken over the sky
// (rising from 0 to 1 over the first 20 minutes of a block whose kind changed).
struct Weather {
    Sky kind = Sky::Clear;
    double blend = 1.0;
};

// Days since 1970-01-01 of a proleptic Gregorian date (negative before).
long daysFromCivil(int year, int month, int day);
// 0 = 1 January .. 365 = 31 December of a leap year, of the local date.
int dayOfYear(int64_t now, int tz);
// 1 = January .. 12 = December, of the local date.
int monthOf(int64_t now, int tz);

// Local sunrise and sunset in hours for a day of the year.
void sunTimes(int dayOfYear, double* sunrise, double* sunset);
// 0 new moon, 0.5 full moon; always in [0, 1).
double moonPhase(int64_t now);

Weather weatherAt(int64_t now, int tz, uint64_t seed);
// Degrees Celsius in the open.
double outdoorTemp(int64_t now, int tz, uint64_t seed);
// Degrees Celsius indoors: milder than outside, heating keeps 20, a fan cools.
double indoorTemp(double outdoor, bool heated, bool fan);

}  // namespace core
