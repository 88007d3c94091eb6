// Calendar, sun, moon and weather: pure functions of the time, the local
// offset and the game's seed. They run every simulated minute, so nothing
// here allocates.
#include "core/weather.h"

#include <algorithm>
#include <cmath>

#include "core/rng.h"
#include "core/timemath.h"

namespace core {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kBlock = 10800;  // weather blocks of 3 hours, from local midnight
constexpr double kTwoPi = 6.2831853;
constexpr uint64_t kGolden = 0x9e3779b97f4a7c15ULL;

// Turns a count of days since 1970 into a proleptic Gregorian date. Years are counted from March,
// so the leap day falls at the end of the year, and January and February belong to the following
// calendar year, hence the +1. The era division rounds down for negative counts. It is the inverse
// of daysFromCivil.
void civil(long days, int* year, int* month, int* day) {
    const long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    *year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    *month = static_cast<int>(m);
    *day = static_cast<int>(d);
}

int monthOfDay(int64_t localDay) {
    int y, m, d;
    civil(static_cast<long>(localDay), &y, &m, &d);
    return m;
}

// Keeps the top 53 bits of the mixed hash and scales them by 2^-53, giving a double in [0, 1) that
// is exactly representable.
double unitOf(uint64_t h) { return static_cast<double>(fmix64(h) >> 11) * 0x1.0p-53; }

struct Weights {
    int w[6];  // clear, cloudy, rain, thunder, snow, fog
};

// Months 9 to 11 take the default branch. The weights need not add up to 100, because pick
// normalises them. Midday means hours 11 to 16 and removes fog: a winter midday gives 25, 40, 8,
// 0, 27, 0.
Weights seasonWeights(int month, int hour) {
    const bool midday = hour >= 11 && hour <= 16;
    Weights s{};
    switch (month) {
        case 12: case 1: case 2:
            s = {{25, midday ? 40 : 30, 8, 0, 27, 10}};
            break;
        case 3: case 4: case 5:
            s = {{38, midday ? 33 : 28, 24, 5, month == 3 ? 3 : 0, 5}};
            break;
        case 6: case 7: case 8:
            s = {{50, 20, 15, 15, 0, 0}};
            break;
        default:
            s = {{25, midday ? 42 : 30, 28, 2, month == 11 ? 3 : 0, 12}};
            break;
    }
    if (midday) s.w[5] = 0;
    return s;
}

// Walks the running share of each weight. With the summer weights 50, 20, 15, 15, 0, 0 and u =
// 0.5, the run after Clear is 0.5, which u does not fall below, so the result is Cloudy at 0.7.
// Clear is returned when rounding leaves u past the last run.
Sky pick(int month, int hour, double u) {
    const Weights s = seasonWeights(month, hour);
    int sum = 0;
    for (int w : s.w) sum += w;
    double run = 0;
    for (int k = 0; k < 6; ++k) {
        run += static_cast<double>(s.w[k]) / sum;
        if (u < run) return static_cast<Sky>(k);
    }
    return Sky::Clear;
}

// A block's kind depends only on its index and the seed. Blocks start at local hours 0, 3, …, 21,
// so the midday test sees only 12 and 15.
Sky blockKind(int64_t block, uint64_t seed) {
    const int64_t start = block * kBlock;
    const int month = monthOfDay(floorDiv(start, kDay));
    const int hour = static_cast<int>(floorMod(start, kDay) / 3600);
    return pick(month, hour, unitOf(seed ^ (static_cast<uint64_t>(block) * kGolden)));
}

double weatherShift(Weather w, double hour) {
    switch (w.kind) {
        case Sky::Clear: return (hour > 8 && hour < 18) ? 2.0 : -2.0;
        case Sky::Cloudy: return 0.0;
        case Sky::Rain: return -2.0;
        case Sky::Thunder: return -1.5;
        case Sky::Snow: return -2.5;
        case Sky::Fog: return -1.0;
    }
    return 0.0;
}

}  // namespace

// Inverse of civil; years before 0 are floored into their 400-year era.
long daysFromCivil(int year, int month, int day) {
    const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int dayOfYear(int64_t now, int tz) {
    const int64_t day = floorDiv(wrapAdd(now, tz), kDay);
    int y, m, d;
    civil(static_cast<long>(day), &y, &m, &d);
    return static_cast<int>(day - daysFromCivil(y, 1, 1));
}

int monthOf(int64_t now, int tz) { return monthOfDay(floorDiv(wrapAdd(now, tz), kDay)); }

// The day length follows a sine about day 80, ranging from 8.0 to 16.3 hours around 12.67. Day 80
// gives a sunrise at 6.595 and a sunset at 18.745.
void sunTimes(int dayOfYear, double* sunrise, double* sunset) {
    const double len = 12.15 + 4.15 * std::sin((dayOfYear - 80) * kTwoPi / 365);
    if (sunrise) *sunrise = 12.67 - len / 2;
    if (sunset) *sunset = 12.67 + len / 2;
}

// The floor keeps the fraction non-negative for times before the reference point as well.
double moonPhase(int64_t now) {
    const double x = static_cast<double>(now - 947182440) / 2551442.9;
    const double f = x - std::floor(x);
    // A tiny negative x rounds to exactly 1; that is the new moon again.
    return f < 1.0 ? f : 0.0;
}

// If the previous block had the same kind, the blend is full. Otherwise it rises linearly over
// 1200 seconds: 600 seconds into the block gives 0.5.
Weather weatherAt(int64_t now, int tz, uint64_t seed) {
    const int64_t local = wrapAdd(now, tz);
    const int64_t b = floorDiv(local, kBlock);
    const Sky kind = blockKind(b, seed);
    if (kind == blockKind(b - 1, seed)) return {kind, 1.0};
    const double s = static_cast<double>(floorMod(local, kBlock));
    return {kind, std::clamp(s / 1200.0, 0.0, 1.0)};
}

// A seasonal cosine coldest at day 15 (±10 about 9) and a daily sine peaking at 15:00 (±5) are
// combined. Noise fixed per local day adds ±4. The weather's shift is scaled by its blend. At day
// 15, 15:00, with noise 0.5 and a cloudy sky, the result is 4.
double outdoorTemp(int64_t now, int tz, uint64_t seed) {
    const int64_t local = wrapAdd(now, tz);
    const int d = dayOfYear(now, tz);
    const double h = static_cast<double>(floorMod(local, kDay)) / 3600.0;
    double t = 9 - 10 * std::cos((d - 15) * kTwoPi / 365) + 5 * std::sin((h - 9) * kTwoPi / 24);
    const uint64_t localDay = static_cast<uint64_t>(floorDiv(local, kDay));
    const double noise = unitOf((localDay * 0xd1b54a32d192ed03ULL) ^ seed ^ 0x7e3aULL);
    t += (noise - 0.5) * 8;
    const Weather w = weatherAt(now, tz, seed);
    return t + w.blend * weatherShift(w, h);
}

// outdoor * 0.5 + 11 lies halfway between outside and 22. The fan takes off 4 but never goes below
// 22: outside 30 gives 26 and then 22, and outside 36 gives 29 and then 25.
double indoorTemp(double outdoor, bool heated, bool fan) {
    double t = outdoor * 0.5 + 11;
    if (heated) t = std::max(t, 20.0);
    if (fan && t > 22) t = std::max(t - 4, 22.0);
    return t;
}

}  // namespace core
