// The sky: light levels, sun and moon by the calendar, stars, shooting
// stars, weather; with KT_SHEETS set a sheet of skies is written as BMP.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "core/weather.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/sky.h"
#include "gfx/text.h"
#include "support/bmp.h"

namespace {

constexpr int kEquinox = 80;  // rise 6.595 h, set 18.745 h

// Builds a look on day kEquinox with the hour rounded to whole seconds, so 12.67 h becomes 45612
// s; moon -1 is the default, which the moon test shows gives no moon.
gfx::SkyLook at(double hour, int weather = 0, double moon = -1.0) {
    gfx::SkyLook s;
    s.daySec = static_cast<int>(std::lround(hour * 3600));
    s.dayOfYear = kEquinox;
    s.weather = weather;
    s.moonPhase = moon;
    return s;
}

// Sets the canvas to 640 by 240 before clearing it; the background passed here is what the
// outside-the-rectangle and precipitation checks compare against.
gfx::Canvas wide(uint32_t background = 0xFF102030) {
    gfx::Canvas c;
    c.w = 640;
    c.h = 240;
    c.clear(background);
    return c;
}

double sunrise(int day) {
    double rise, set;
    core::sunTimes(day, &rise, &set);
    return rise;
}

}  // namespace

// The cases put each ramp's midpoint 0.15 h before sunrise and 0.15 h after sunset, with full dark
// 0.9 h outside those times and full light 0.6 h inside them.
TEST(SkyLight, DaylightRampsAroundSunriseAndSunset) {
    double rise, set;
    core::sunTimes(kEquinox, &rise, &set);
    struct Case {
        double hour;
        double daylight;
    } cases[] = {{0, 0}, {3, 0}, {rise - 0.9, 0}, {rise - 0.15, 0.5}, {rise + 0.6, 1}, {12, 1},
                 {set - 0.6, 1}, {set + 0.15, 0.5}, {set + 0.9, 0}, {23.5, 0}};
    for (const Case& k : cases) EXPECT_NEAR(gfx::skyDaylight(at(k.hour)), k.daylight, 0.01) << k.hour;
}

TEST(SkyLight, SunlightFollowsTheSunAndTheClouds) {
    double p = -1;
    EXPECT_DOUBLE_EQ(gfx::sunLight(at(12), &p), 1.0);
    // The out value is the day's fraction from rise to set: (12 - 6.595) / 12.15 gives about 0.445
    // at noon, and 0 before sunrise.
    EXPECT_NEAR(p, (12 - 6.595) / (18.745 - 6.595), 0.01);
    EXPECT_DOUBLE_EQ(gfx::sunLight(at(3), &p), 0.0);
    EXPECT_DOUBLE_EQ(p, 0.0);
    // Clouds scale the light by 1 - 1.6 * cover: cloudy gives 0.52, while thunder would give -0.2
    // and is held at 0.
    EXPECT_NEAR(gfx::sunLight(at(12, 1), nullptr), 1 - 1.6 * 0.3, 1e-9);  // cloudy
    EXPECT_DOUBLE_EQ(gfx::sunLight(at(12, 3), nullptr), 0.0);            // thunder: 1 - 1.6 * 0.75 < 0
}

// The moon is up for 12.4 h centred on its highest hour, here 0.25 * 24 + 12.67 = 18.67, so it
// rises near 12.47 h and sets near 0.87 h, which the probe seconds bracket.
TEST(SkyLight, MoonOfTheFirstQuarterRisesAtNoonAndSetsAfterMidnight) {
    auto moon = [](int sec) {
        gfx::SkyLook s = at(0, 0, 0.25);
        s.daySec = sec;
        return gfx::moonLight(s);
    };
    EXPECT_EQ(moon(44800), 0.0);    // 12.44 h: still down
    EXPECT_GT(moon(45000), 0.0);    // 12.5 h: up
    EXPECT_NEAR(moon(67212), 0.5, 1e-6);  // 18.67 h: highest; half lit
    EXPECT_GT(moon(3100), 0.0);     // 0.86 h
    EXPECT_EQ(moon(3200), 0.0);     // 0.89 h: set
    // New moon gives no light, and no moon phase means no moon at all.
    gfx::SkyLook s = at(0, 0, 0.0);
    for (int h = 0; h < 24; ++h) {
        s.daySec = h * 3600;
        EXPECT_EQ(gfx::moonLight(s), 0.0);
    }
    EXPECT_EQ(gfx::moonLight(at(0, 0, -1)), 0.0);
    // Clouds hide it.
    gfx::SkyLook cloudy = at(0, 0, 0.5);
    const double clear = gfx::moonLight(cloudy);
    cloudy.weather = 1;
    // The same cover rule with factor 1.8: cloudy leaves 1 - 0.54 = 0.46 of the clear-sky
    // moonlight.
    EXPECT_NEAR(gfx::moonLight(cloudy), clear * (1 - 1.8 * 0.3), 1e-9);
}

// A one-row sky at midnight: every column of that row takes the gradient's top colour, and pixels
// left of and below the rectangle keep the background.
TEST(SkyPicture, OneRowIsTheTopColour) {
    gfx::Canvas c = wide();
    gfx::drawSky(c, 10, 20, 200, 1, at(0), 0);  // midnight, no moon phase
    for (int x = 10; x < 210; ++x) ASSERT_EQ(c.get(x, 20), 0xFF14123Au) << x;
    EXPECT_EQ(c.get(9, 20), 0xFF102030u);
    EXPECT_EQ(c.get(10, 21), 0xFF102030u);
}

// Six weather codes, each with lightning and rainbow forced on, at four times up to 100.05; every
// pixel outside columns 100..161 and rows 50..95 must keep the background after both sky and
// precipitation.
TEST(SkyPicture, NeverPaintsOutsideItsRectangle) {
    const gfx::SkyLook looks[] = {at(12), at(0, 0, 0.5), at(18.7, 2), at(23, 3), at(6.2, 4), at(9, 5)};
    for (gfx::SkyLook s : looks) {
        s.lightning = 1;
        s.rainbow = 1;
        for (double t : {0.0, 1.3, 7.7, 100.05}) {
            gfx::Canvas c = wide();
            gfx::drawSky(c, 100, 50, 62, 46, s, t);
            gfx::drawPrecip(c, 100, 50, 62, 46, s, t);
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 640; ++x)
                    if (x < 100 || x >= 162 || y < 50 || y >= 96) {
                        ASSERT_EQ(c.get(x, y), 0xFF102030u) << x << "," << y << " kind " << s.weather << " t " << t;
                    }
        }
    }
}

// With moon phase -1 at midnight the 60 by 30 sky gets its fixed star at (6, 5) and a crescent
// placed from the right edge, at w - 18 and w - 12.
TEST(SkyPicture, DecorativeNightHasOnlyItsOwnStarsAndCrescent) {
    gfx::Canvas c = wide();
    gfx::drawSky(c, 0, 0, 60, 30, at(0), 0);
    EXPECT_EQ(c.get(6, 5), 0xFFFFF7E8u);    // a listed star, cream at t = 0
    EXPECT_EQ(c.get(60 - 18, 10), 0xFFF7E3C4u);  // the lit edge of the crescent
    EXPECT_EQ(c.get(60 - 12, 9), 0xFF14123Au);   // its hollow in the top colour

    // Below the listed stars, clouds and crescent every row is plain gradient;
    // a real night sky scatters stars there too.
    auto plainBelow = [](const gfx::SkyLook& s) {
        gfx::Canvas k = wide();
        gfx::drawSky(k, 0, 0, 320, 180, s, 0);
        // Each row from 90 down is compared with its own column 0, so a gradient is allowed but no
        // single pixel may stand out; the new-moon look fails this because its stars reach these
        // rows.
        for (int y = 90; y < 180; ++y)
            for (int x = 1; x < 320; ++x)
                if (k.get(x, y) != k.get(0, y)) return false;
        return true;
    };
    EXPECT_TRUE(plainBelow(at(0)));
    EXPECT_FALSE(plainBelow(at(0, 0, 0.0)));
}

// Day 200 and seed 4711 must change nothing. A shooting star flies only early in its 6 s slot
// (0.45 s is already half its flight, 0.95 s is past it), so t = 3 shows none.
TEST(SkyPicture, StarsAndCloudsAreTheSameEveryNight) {
    gfx::SkyLook a = at(1, 0, 0.0), b = a;
    b.dayOfYear = 200;
    b.daySeed = 4711;
    gfx::Canvas ca = wide(), cb = wide();
    gfx::drawSky(ca, 0, 0, 320, 120, a, 3.0);  // t = 3: no shooting star in flight
    gfx::drawSky(cb, 0, 0, 320, 120, b, 3.0);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(ca.get(x, y), cb.get(x, y));
}

TEST(SkyPicture, MoonShowsItsPhase) {
    // Midnight: the full moon stands near the top, the first quarter low in the west.
    const int w = 300, h = 100;
    auto centre = [&](double phase, int* mx, int* my) {
        // Hours from the moon's highest point, phase * 24 + 12.67, to midnight, shifted by 96 so
        // fmod stays positive, then folded into -12..12: phase 0.5 gives 71.33 mod 24 = 23.33,
        // then -0.67.
        double off = std::fmod(0 - (phase * 24 + 12.67) + 96, 24);
        if (off > 12) off -= 24;
        // The 12.4 visible hours map to 0..1: f = 5.53 / 12.4 = 0.446, so mx = 8 + round(284 *
        // 0.446) = 135 and my = 95 - round(86 * sin(pi * 0.446)) = 10.
        const double f = (off + 6.2) / 12.4;
        *mx = 8 + static_cast<int>(std::lround((w - 16) * f));
        *my = h - 5 - static_cast<int>(std::lround((h - 14) * std::sin(3.14159 * f)));
    };
    const std::set<uint32_t> lit = {0xFFF7E3C4u, 0xFFD8D2B8u, 0xFFFFFDF0u};
    int mx, my;
    gfx::Canvas full = wide();
    gfx::drawSky(full, 0, 0, w, h, at(0, 0, 0.5), 0);
    centre(0.5, &mx, &my);
    // The full moon is lit on all eleven pixels through its centre row; the first quarter below is
    // lit only on the five right of centre.
    for (int dx = -5; dx <= 5; ++dx) EXPECT_TRUE(lit.count(full.get(mx + dx, my))) << dx;

    gfx::Canvas quarter = wide();
    gfx::drawSky(quarter, 0, 0, w, h, at(0, 0, 0.25), 0);
    centre(0.25, &mx, &my);
    for (int dx = 1; dx <= 5; ++dx) EXPECT_TRUE(lit.count(quarter.get(mx + dx, my))) << dx;
    for (int dx = -5; dx <= -1; ++dx) EXPECT_FALSE(lit.count(quarter.get(mx + dx, my))) << dx;

    gfx::Canvas none = wide();
    gfx::drawSky(none, 0, 0, w, h, at(0, 0, 0.0), 0);
    centre(0.0, &mx, &my);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_FALSE(lit.count(none.get(x, y)));
}

// 0.45 h before sunrise the sun sits at (x + 6, y + h - 4) in its dusk colour; at 12.67 h, halfway
// from 6.595 to 18.745, it tops its arc at sx = 6 + round(108 * 0.5) = 60, y = 8.
TEST(SkyPicture, SunRestsOnTheLeftCornerBeforeSunriseOrangeAndLarger) {
    gfx::Canvas c = wide();
    gfx::drawSky(c, 0, 0, 120, 100, at(sunrise(kEquinox) - 0.45), 0);
    EXPECT_EQ(c.get(6, 96), 0xFFFFE0A0u);  // dusk core
    gfx::Canvas noon = wide();
    gfx::drawSky(noon, 0, 0, 120, 100, at(12.67), 0);
    const int sx = 6 + static_cast<int>(std::lround(108 * (12.67 - 6.595) / (18.745 - 6.595)));
    EXPECT_EQ(noon.get(sx, 100 - 4 - 88), 0xFFFFFBE0u);  // day core at the top of its arc
}

// Thunder at 23 h, t = 2: the flash must change every pixel of the rectangle, and more than 40 of
// them take the bolt colour.
TEST(SkyPicture, LightningWashesAndDrawsABolt) {
    gfx::SkyLook s = at(23, 3);
    gfx::Canvas calm = wide(), flash = wide();
    gfx::drawSky(calm, 0, 0, 200, 100, s, 2.0);
    s.lightning = 1;
    gfx::drawSky(flash, 0, 0, 200, 100, s, 2.0);
    int bolt = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            EXPECT_NE(calm.get(x, y), flash.get(x, y));
            bolt += flash.get(x, y) == 0xFFF7D154u;
        }
    EXPECT_GT(bolt, 40);  // reaches down through the rectangle
}

// Over 4000 slots of 6 s, probed 0.45 s in, about 9 % hold a meteor on an ordinary night and about
// half on day 222; each hit is also active at 0.01 s and gone at 0.95 s.
TEST(SkyMeteor, ShootingStarsFlyInTheFirstPartOfTheirSlot) {
    gfx::SkyLook s = at(1, 0, 0.3);
    int meteors = 0;
    for (int slot = 0; slot < 4000; ++slot) {
        double p = -1;
        if (!gfx::meteorNow(s, slot * 6 + 0.45, &p)) continue;
        ++meteors;
        EXPECT_NEAR(p, 0.5, 1e-9);
        EXPECT_TRUE(gfx::meteorNow(s, slot * 6 + 0.01, nullptr));
        EXPECT_FALSE(gfx::meteorNow(s, slot * 6 + 0.95, nullptr));
    }
    EXPECT_NEAR(meteors / 4000.0, 0.09, 0.02);
    s.dayOfYear = 222;  // a shower night
    meteors = 0;
    for (int slot = 0; slot < 4000; ++slot) meteors += gfx::meteorNow(s, slot * 6 + 0.45, nullptr);
    EXPECT_NEAR(meteors / 4000.0, 0.5, 0.04);
}

TEST(SkyMeteor, NoneByDayOrUnderCloud) {
    gfx::SkyLook day = at(12, 0, 0.3), cloud = at(1, 4, 0.3);
    cloud.weatherBlend = 0.8;  // cover exactly 0.4
    day.dayOfYear = cloud.dayOfYear = 222;
    for (int slot = 0; slot < 500; ++slot) {
        EXPECT_FALSE(gfx::meteorNow(day, slot * 6 + 0.3, nullptr));
        EXPECT_FALSE(gfx::meteorNow(cloud, slot * 6 + 0.3, nullptr));
    }
}

// The sky test switch: a shooting star in every night slot, none by day.
TEST(SkyMeteor, SwitchPutsOneInEverySlot) {
    // The switch is process-wide; the EXPECTs in the loop do not abort the test, so the switch is
    // always turned off again and later tests see normal rates.
    gfx::setMeteorEveryNight(true);
    gfx::SkyLook night = at(1, 0, 0.3), day = at(12, 0, 0.3);
    for (int slot = 0; slot < 200; ++slot) {
        EXPECT_TRUE(gfx::meteorNow(night, slot * 6 + 0.5, nullptr)) << slot;
        EXPECT_FALSE(gfx::meteorNow(night, slot * 6 + 1.0, nullptr)) << slot;
        EXPECT_FALSE(gfx::meteorNow(day, slot * 6 + 0.5, nullptr)) << slot;
    }
    gfx::setMeteorEveryNight(false);
}

TEST(SkyPrecip, DensityFollowsKindAndBlend) {
    // Counts pixels changed by drawPrecip alone on a 320 by 180 noon sky; codes 0 and 1 paint
    // nothing, and blend 0 turns rain and snow off.
    auto changed = [](int kind, double blend) {
        gfx::SkyLook s = at(12, kind);
        s.weatherBlend = blend;
        gfx::Canvas c = wide();
        gfx::drawPrecip(c, 0, 0, 320, 180, s, 1.7);
        int n = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) n += c.get(x, y) != 0xFF102030u;
        return n;
    };
    EXPECT_EQ(changed(0, 1), 0);
    EXPECT_EQ(changed(1, 1), 0);
    EXPECT_EQ(changed(2, 0), 0);
    EXPECT_EQ(changed(4, 0), 0);
    const double rain = changed(2, 1), thunder = changed(3, 1);
    EXPECT_GT(rain, 460 * 2);
    EXPECT_NEAR(thunder / rain, 1.5, 0.15);
    EXPECT_GT(changed(4, 1), 300);
}

TEST(SkyPrecip, FogCreepsInFourBands) {
    gfx::SkyLook s = at(8, 5);
    gfx::Canvas c = wide();
    gfx::drawPrecip(c, 0, 0, 100, 100, s, 4.2);
    for (int y = 0; y < 100; ++y) {
        // Worked bounds: y = 16 gives band 1 at distance 4, so it is in; y = 96 gives band 5 and
        // is out; rows 0..15 fall in band 0 and must stay untouched.
        const int band = (y + 4) / 20;  // bands centred on rows 20, 40, 60, 80
        const bool in = band >= 1 && band <= 4 && std::abs(y - 20 * band) <= 4;
        int changed = 0;
        for (int x = 0; x < 100; ++x) changed += c.get(x, y) != 0xFF102030u;
        if (in) EXPECT_GT(changed, 50) << y;
        else EXPECT_EQ(changed, 0) << y;
    }
}

TEST(SkyPicture, Sheet) {
    struct Panel {
        const char* name;
        gfx::SkyLook look;
        double t;
    };
    gfx::SkyLook dusk = at(18.75), rain = at(14, 2), thunder = at(21, 3), snow = at(10, 4), fog = at(8, 5);
    gfx::SkyLook bow = at(16.5, 1), meteor = at(2, 0, 0.62);
    gfx::SkyLook crescent = at(20.5, 0, 0.12), fullMoon = at(0.5, 0, 0.5);
    thunder.lightning = 0.8;
    bow.rainbow = 1;
    bow.weatherBlend = 0.4;
    dusk.weather = 1;
    dusk.weatherBlend = 0.5;
    meteor.dayOfYear = 222;
    double tm = 0;
    // Finds the first of 200 slots whose 0.4 s mark has a meteor on day 222; tm stays 0 if none
    // does.
    for (int slot = 0; slot < 200; ++slot)
        if (gfx::meteorNow(meteor, slot * 6 + 0.4, nullptr)) {
            tm = slot * 6 + 0.4;
            break;
        }
    const Panel panels[] = {
        {"clear noon", at(12.67), 3}, {"dusk", dusk, 3},         {"crescent", crescent, 3}, {"full moon", fullMoon, 3},
        {"rain", rain, 3},            {"thunder", thunder, 3.4}, {"snow", snow, 3},         {"fog", fog, 3},
        {"rainbow", bow, 3},          {"title night", at(23), 3}, {"meteor", meteor, tm},   {"sunrise", at(6.6), 3},
    };
    gfx::Canvas c = wide(0xFF202020);
    int i = 0;
    for (const Panel& p : panels) {
        // Twelve 150 by 66 panels in a 4 by 3 grid, 158 px apart across and 78 down; the last
        // column spans 478..628 inside the 640 width, and each label sits just below its panel.
        const int x = 4 + (i % 4) * 158, y = 4 + (i / 4) * 78;
        gfx::drawSky(c, x, y, 150, 66, p.look, p.t);
        gfx::drawPrecip(c, x, y, 150, 66, p.look, p.t);
        gfx::text(c, x + 2, y + 66, p.name, 0xFFFFFFFF);
        ++i;
    }
    // The file is written only when sheetPath returns a path, that is when KT_SHEETS names a
    // folder; otherwise the panels are drawn and dropped.
    if (const std::string path = testsupport::sheetPath("sky_sheet.bmp"); !path.empty()) {
        EXPECT_TRUE(testsupport::writeLogicalBmp(c, 640, 240, path));
    }

    // The widest view at night: half moon, stars, a shooting star and light rain.
    gfx::SkyLook wideNight = meteor;
    // This copy of the meteor look keeps day 222 and is drawn at tm, but moves to 4 h with rain at
    // half blend and a moon phase of 0.7.
    wideNight.weather = 2;
    wideNight.weatherBlend = 0.5;
    wideNight.moonPhase = 0.7;
    wideNight.daySec = 4 * 3600;
    gfx::Canvas w = wide();
    gfx::drawSky(w, 0, 0, 640, 240, wideNight, tm);
    gfx::drawPrecip(w, 0, 0, 640, 240, wideNight, tm);
    if (const std::string path = testsupport::sheetPath("sky_wide.bmp"); !path.empty()) {
        EXPECT_TRUE(testsupport::writeLogicalBmp(w, 640, 240, path));
    }
}
