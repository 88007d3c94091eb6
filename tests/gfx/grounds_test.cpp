// The grounds' scenery: the garden's hedge and lawn, fields with barn and
// windmill, orchard, forests and berry garden at their colours by day and
// night, summer and winter; snow, puddles, and the world life on the hills.
// With KT_SHEETS set every outdoor scene is written as BMP in the four
// seasons and by night.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "gfx/canvas.h"
#include "gfx/grounds.h"
#include "gfx/sky.h"
#include "support/bmp.h"

namespace {

using gfx::WorldLife;

// Both values are passed as SkyLook::dayOfYear. kSummer lies outside the goose days that
// GeeseOnlyInSpringAndAutumn finds (60 to 120 and 250 to 330), so its world-life windows follow
// the deer rule.
constexpr int kSummer = 171;
constexpr int kWinter = 355;
constexpr double kPi = 3.14159265358979323846;

// Builds a sky at a whole hour, so hour 12 gives daySec 43200. weatherBlend 1 applies the chosen
// weather in full. Wetness is not set here; tests that want puddles set it afterwards.
gfx::SkyLook look(int hour, int doy = kSummer, int weather = 0) {
    gfx::SkyLook s;
    s.daySec = hour * 3600;
    s.dayOfYear = doy;
    s.weather = weather;
    s.weatherBlend = 1;
    return s;
}

using Scene = std::function<void(gfx::Canvas&, const gfx::SkyLook&, double)>;

// Each scene is wrapped as a Scene so the probe tables and the sheet loop can hold them by
// reference. kField and kAcre differ only in the last drawField argument, 1 and 2;
// FieldHasAGateWhereTheAcreHasAFence also draws 0 as the plain field.
const Scene kGarden = [](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawGarden(c, s, t); };
const Scene kField = [](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawField(c, s, t, 1); };
const Scene kAcre = [](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawField(c, s, t, 2); };
const Scene kOrchard = [](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawOrchardScene(c, s, t); };
const Scene kForest = [](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawForestScene(c, s, t, false); };
const Scene kDeep = [](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawForestScene(c, s, t, true); };
const Scene kBerry = [](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawBerryGarden(c, s, t); };

// Paints one scene on a fresh canvas cleared to opaque black. The picture is 320 logical pixels
// wide, and extra width is split into two equal margins through ox. Width 400 gives ox 40, and
// ScenesRunOnIntoTheMargins then reads pixels at negative x and beyond 319.
gfx::Canvas paint(const Scene& scene, const gfx::SkyLook& s, double t = 0, int width = 320) {
    gfx::Canvas c;
    c.w = width;
    c.ox = (width - 320) / 2;
    c.clear(0xff000000);
    scene(c, s, t);
    return c;
}

// Counts exact matches of one colour in rows y0 to y1 inclusive, across logical x 0 to 319 only,
// so the margins are never scanned.
int countColour(const gfx::Canvas& c, uint32_t colour, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < 320; ++x) n += c.get(x, y) == colour;
    return n;
}

TEST(Grounds, ScenesAtTheirColoursByDayAndNightInSummerAndWinter) {
    // The expected winter colours are each summer colour with a translucent snow colour blended
    // over it at full weatherBlend; SnowCoverThickensWithTheBlend checks the same lawn at half
    // blend.
    const uint32_t snowHedge = gfx::blend(0xff3e8a48, 0xc8fff7e8);
    const uint32_t snowLawn = gfx::blend(0xff78c060, 0xc8f4f8fc);
    struct Probe {
        const char* what;
        const Scene& scene;
        int x, y;
        uint32_t summer, winter;
    };
    // Each probe gives a pixel and its colour in summer and in winter, with winter drawn at
    // kWinter in weather 4. Entries whose two colours are equal are parts that snow leaves bare.
    const Probe probes[] = {
        {"hedge", kGarden, 1, 110, 0xff3e8a48, 0xff3e8a48},
        {"hedge highlight", kGarden, 2, 100, 0xff4e9c58, 0xff4e9c58},
        {"hedge cap", kGarden, 3, 103, 0xff3e8a48, snowHedge},
        {"lawn", kGarden, 2, 120, 0xff78c060, snowLawn},
        {"ground line", kGarden, 5, 118, 0xff3e8a48, gfx::blend(0xff3e8a48, 0xc8f4f8fc)},
        {"crop stripe", kField, 1, 98, 0xffc8b058, 0xffe8eef4},
        {"barn wall", kField, 226, 90, 0xff9b2a35, 0xff9b2a35},
        {"barn roof", kField, 236, 75, 0xff6a4a3a, 0xff6a4a3a},
        {"barn door", kField, 235, 92, 0xff63392a, 0xff63392a},
        {"barn loft", kField, 235, 85, 0xffd7d2dc, 0xffd7d2dc},
        {"gate post", kField, 230, 110, 0xfff0d8b0, 0xfff0d8b0},
        {"fence post", kAcre, 235, 112, 0xffd8b890, 0xffd8b890},
        {"fence rail", kAcre, 240, 111, 0xff8a6a4a, 0xff8a6a4a},
        {"windmill", kAcre, 86, 90, 0xfff2ecdc, 0xffe4e8ee},
        {"windmill outline", kAcre, 83, 96, 0xff2b1d33, 0xff2b1d33},
        {"windmill door", kAcre, 91, 92, 0xff63392a, 0xff63392a},
        {"orchard trunk", kOrchard, 14, 95, 0xff63392a, 0xff63392a},
        {"orchard crown", kOrchard, 4, 84, 0xff3f7e3c, 0xffbec8d2},
        {"orchard crown light", kOrchard, 14, 78, 0xff5aa04e, 0xffdce4ec},
        {"orchard meadow", kOrchard, 1, 101, 0xff8cc868, 0xffe8eef4},
        {"forest tree", kForest, 5, 110, 0xff46744a, 0xffa8b8c4},
        {"forest floor", kForest, 0, 121, 0xff6e8c44, 0xffeef2f6},
        {"forest ground line", kForest, 0, 118, 0xff3e8a48, 0xff3e8a48},
        {"deep forest tree", kDeep, 5, 110, 0xff2a5236, 0xffa8b8c4},
        {"deep forest floor", kDeep, 0, 121, 0xff5e7a3a, 0xffeef2f6},
        {"trellis post", kBerry, 9, 94, 0xffb08a5a, 0xffb08a5a},
        {"trellis wire", kBerry, 20, 82, 0xff8a8a90, 0xff8a8a90},
        {"berry leaf", kBerry, 4, 86, 0xff4f9a4a, 0xffd8e0e8},
    };
    // The expected colours do not depend on the hour, so every probe must read the same at
    // midnight as at noon.
    for (int hour : {12, 0}) {
        for (const Probe& p : probes) {
            const gfx::Canvas summer = paint(p.scene, look(hour));
            // Weather 4 is the weather the snow tests use for snow cover.
            const gfx::Canvas winter = paint(p.scene, look(hour, kWinter, 4));
            EXPECT_EQ(summer.get(p.x, p.y), p.summer) << p.what << " in summer at " << hour << " h";
            EXPECT_EQ(winter.get(p.x, p.y), p.winter) << p.what << " in the snow at " << hour << " h";
        }
    }
}

TEST(Grounds, FieldHasAGateWhereTheAcreHasAFence) {
    const gfx::Canvas field = paint(kField, look(12));
    const gfx::Canvas acre = paint(kAcre, look(12));
    // At rows 111 and 115 the field (variant 1) shows no rail colour anywhere from x 232 to 248,
    // which leaves a gap for the gate, while the acre (variant 2) has rail across the same span.
    for (int x = 232; x <= 248; ++x) {
        EXPECT_NE(field.get(x, 111), 0xff8a6a4au) << x;
        EXPECT_NE(field.get(x, 115), 0xff8a6a4au) << x;
        EXPECT_EQ(acre.get(x, 111), 0xff8a6a4au) << x;
    }
    // The rail resumes on both sides of the gap at x 228 and 252, and 250,110 carries the
    // gate-post colour.
    EXPECT_EQ(field.get(228, 111), 0xff8a6a4au);
    EXPECT_EQ(field.get(252, 111), 0xff8a6a4au);
    EXPECT_EQ(field.get(250, 110), 0xfff0d8b0u);
    // The parents' field is the plain fenced field: no barn, no windmill.
    const gfx::Canvas plain = paint([](gfx::Canvas& c, const gfx::SkyLook& s, double t) { gfx::drawField(c, s, t, 0); },
                                    look(12));
    // Variant 0 shows neither the barn-wall colour at the barn probe nor the windmill colour at
    // the windmill probe, but it keeps the rail at 240,111.
    EXPECT_NE(plain.get(226, 90), 0xff9b2a35u);
    EXPECT_NE(plain.get(86, 90), 0xfff2ecdcu);
    EXPECT_EQ(plain.get(240, 111), 0xff8a6a4au);
}

TEST(Grounds, WindmillSailsTurnOnceInElevenPointFourSeconds) {
    // The test takes the sail speed as 0.55 radians per second, so one turn is 2π / 0.55 ≈ 11.42
    // s.
    const double turn = 2 * kPi / 0.55;
    EXPECT_NEAR(turn, 11.4, 0.05);
    EXPECT_EQ(paint(kAcre, look(12), 0).get(92, 78), 0xff5a4030u);  // the sail pointing down
    // After an eighth of a turn (π/4 radians, about 1.43 s) the downward sail has left pixel
    // 92,78; after a full turn it is back on that pixel.
    EXPECT_NE(paint(kAcre, look(12), kPi / 4 / 0.55).get(92, 78), 0xff5a4030u);
    EXPECT_EQ(paint(kAcre, look(12), turn).get(92, 78), 0xff5a4030u);
}

TEST(Grounds, SnowCoverThickensWithTheBlend) {
    gfx::SkyLook thin = look(12, kWinter, 4);
    // With weatherBlend 0 the winter lawn keeps its summer colour, so the snow cover scales with
    // the blend.
    thin.weatherBlend = 0;
    EXPECT_EQ(paint(kGarden, thin).get(2, 120), 0xff78c060u);
    gfx::SkyLook half = thin;
    half.weatherBlend = 0.5;
    // Half blend halves the alpha of the snow layer: 0xc8 (200) at blend 1 becomes 0x64 (100) at
    // 0.5.
    EXPECT_EQ(paint(kGarden, half).get(2, 120), gfx::blend(0xff78c060, 0x64f4f8fc));
}

TEST(Grounds, PuddlesAboveAWetnessOfFivePercentAndNeverInSnow) {
    gfx::SkyLook dry = look(12);
    gfx::SkyLook damp = dry;
    damp.wetness = 0.05;
    // Wetness 0.05 draws exactly the same pixels as a dry sky, so puddles need wetness above five
    // percent, and the boundary itself stays dry.
    EXPECT_EQ(paint(kGarden, dry).px, paint(kGarden, damp).px);

    gfx::SkyLook soaked = dry;
    soaked.wetness = 1;
    const gfx::Canvas before = paint(kGarden, dry), after = paint(kGarden, soaked);
    // Radius 9 and alpha 0xaa at wetness 1: the first puddle reaches from x 11 to 29.
    for (int x : {11, 20, 29}) EXPECT_EQ(after.get(x, 132), gfx::blend(before.get(x, 132), 0xaa6a90b8)) << x;
    // x 10 lies just outside the radius-9 puddle centred at x 20, so that pixel is unchanged.
    EXPECT_EQ(after.get(10, 132), before.get(10, 132));
    // At 16,131 a second, lighter layer lies over the puddle fill, so the highlight is drawn after
    // the puddle.
    EXPECT_EQ(after.get(16, 131), gfx::blend(gfx::blend(before.get(16, 131), 0xaa6a90b8), 0x78cfe2f6));

    gfx::SkyLook snowWet = look(12, kWinter, 4);
    gfx::SkyLook snowDry = snowWet;
    snowWet.wetness = 1;
    // In snow, full wetness changes no pixel, because puddles are not drawn while snow lies.
    EXPECT_EQ(paint(kGarden, snowDry).px, paint(kGarden, snowWet).px);
}

TEST(Grounds, RainRingsOnThePuddles) {
    // Weather 2 is the rainy weather here. The calm sky has the same wetness, so the two pictures
    // differ only by the rings.
    gfx::SkyLook rain = look(12, kSummer, 2);
    rain.wetness = 1;
    gfx::SkyLook calm = look(12);
    calm.wetness = 1;
    // frac(3t + i) < 0.15 at t = 0 for every puddle: the first ring is at (22, 132).
    const gfx::Canvas ringing = paint(kGarden, rain, 0), still = paint(kGarden, calm, 0);
    EXPECT_EQ(ringing.get(22, 132), gfx::blend(still.get(22, 132), 0xa0fff7e8));
    // At t = 0.1, with frac(i) below 0.15 for every puddle, frac(0.3 + i) lies between 0.3 and
    // 0.45. That is past 0.15, so no ring shows and the pixel matches the calm picture.
    EXPECT_EQ(paint(kGarden, rain, 0.1).get(22, 132), still.get(22, 132));
}

TEST(Grounds, ScenesRunOnIntoTheMargins) {
    const gfx::Canvas wide = paint(kField, look(12), 0, 400);  // 40 px each side
    EXPECT_EQ(wide.get(-35, 112), 0xffd8b890u);  // a post at x = -36 (4 mod 10) in the left margin
    // x 355 is 35 pixels into the right margin (320 + 35), and the fence rail continues there.
    EXPECT_EQ(wide.get(355, 111), 0xff8a6a4au);
    // The crop-stripe colour of row 98 reaches the outermost left margin column, -39.
    EXPECT_EQ(wide.get(-39, 98), 0xffc8b058u);
}

// ---- world life ----

TEST(WorldLife, NamesOfTheSwitch) {
    // Names match only exactly in lower case. Capitals, plurals, digits, the empty string and
    // "none" all give None.
    EXPECT_EQ(gfx::worldLifeNamed("deer"), WorldLife::Deer);
    EXPECT_EQ(gfx::worldLifeNamed("tractor"), WorldLife::Tractor);
    EXPECT_EQ(gfx::worldLifeNamed("balloon"), WorldLife::Balloon);
    EXPECT_EQ(gfx::worldLifeNamed("geese"), WorldLife::Geese);
    for (const char* other : {"", "Balloon", "balloons", "1", "none"}) EXPECT_EQ(gfx::worldLifeNamed(other), WorldLife::None);
}

TEST(WorldLife, ForcedEventInEveryWindowDayAndNightInAnyWeather) {
    // A forced event overrides hour and weather alike. It is reset to None at the end so later
    // tests in the same run see the hills choosing for themselves.
    gfx::setWorldLife(WorldLife::Balloon);
    // The loop covers 300 windows of 75 s, each sampled 30 s in (times 30 to 22455), day and
    // night, in weathers 0 to 5.
    for (int b = 0; b < 300; ++b)
        for (int hour : {0, 12})
            for (int weather = 0; weather <= 5; ++weather)
                EXPECT_EQ(gfx::worldLifeAt(look(hour, kSummer, weather), 75.0 * b + 30), WorldLife::Balloon);
    gfx::setWorldLife(WorldLife::None);
}

// Rebuilds the first hash of window b by mixing the index as (37b + 11) times a fixed odd
// constant, with unsigned arithmetic wrapping modulo 2^32. The tests compare the result with
// thresholds in [0, 1).
double firstHash(int b) { return gfx::sceneHash((37u * static_cast<uint32_t>(b) + 11u) * 0x9e3779b1u); }

TEST(WorldLife, ThunderShowsOnlyDeerInTheirWindows) {
    int night = 0, nightDeer = 0;
    // In thunder (weather 3), the day picture must show deer exactly in the deer windows and
    // nothing in any other window.
    for (int b = 0; b < 2000; ++b) {
        const double h1 = firstHash(b);
        const bool deerWindow = (h1 >= 0.3 && h1 < 0.55) || h1 >= 0.88;  // day 171 is no goose day
        const WorldLife day = gfx::worldLifeAt(look(12, kSummer, 3), 75.0 * b);
        EXPECT_EQ(day, deerWindow ? WorldLife::Deer : WorldLife::None) << b;
        // At night in thunder a window never shows a tractor or a balloon. Outside the deer
        // windows it shows nothing, and inside them it shows deer only sometimes.
        const WorldLife dark = gfx::worldLifeAt(look(0, kSummer, 3), 75.0 * b);
        EXPECT_NE(dark, WorldLife::Tractor);
        EXPECT_NE(dark, WorldLife::Balloon);
        if (deerWindow) {
            ++night;
            nightDeer += dark == WorldLife::Deer;
        } else {
            EXPECT_EQ(dark, WorldLife::None) << b;
        }
    }
    // Night deer must appear in more than a quarter and fewer than three quarters of the deer
    // windows, so the choice varies by window rather than being all or none.
    EXPECT_GT(nightDeer, night / 4);
    EXPECT_LT(nightDeer, 3 * night / 4);
}

TEST(WorldLife, GeeseOnlyInSpringAndAutumn) {
    struct Case {
        int doy;
        bool geese;
    };
    // The day pairs 59/60, 120/121, 249/250 and 330/331 pin both ends of the spring and autumn
    // goose spans.
    for (const Case c : {Case{59, false}, Case{60, true}, Case{120, true}, Case{121, false}, Case{249, false},
                         Case{250, true}, Case{330, true}, Case{331, false}}) {
        int geese = 0;
        for (int b = 0; b < 1000; ++b) {
            const WorldLife e = gfx::worldLifeAt(look(12, c.doy), 75.0 * b);
            geese += e == WorldLife::Geese;
            // Outside the goose days the goose windows follow the deer rule: deer by day.
            if (!c.geese && firstHash(b) >= 0.88) {
                EXPECT_EQ(e, WorldLife::Deer) << c.doy << " window " << b;
            }
        }
        // Only presence is checked. A goose day needs at least one goose window among the 1000,
        // and any other day needs none.
        EXPECT_EQ(geese > 0, c.geese) << "day " << c.doy;
    }
}

TEST(WorldLife, EachEventIsDrawnOnTheHills) {
    // A colour only that event paints, and a moment it is well in view.
    const uint32_t colours[4] = {0xff9a8153, 0xffbe664b, 0xffd8543c, 0xff4a4650};
    const double moments[4] = {20, 37, 37, 15};
    for (int e = 0; e < 4; ++e) {
        // Values 0 to 3 are taken as the four events, in the same order as the colours and
        // moments.
        gfx::setWorldLife(static_cast<WorldLife>(e));
        const gfx::Canvas c = paint(kGarden, look(12), moments[e]);
        // In rows 14 to 101 of the garden each event must paint its own colour, and none of the
        // other three.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(countColour(c, colours[k], 14, 101) > 0, k == e) << "event " << e << ", colour of " << k;
    }
    gfx::setWorldLife(WorldLife::None);
}

// ---- pictures to look at ----

TEST(Grounds, SheetsOfEveryOutdoorSceneBySeasonAndNight) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    struct Named {
        const char* name;
        const Scene& scene;
    };
    const Named scenes[] = {{"garden", kGarden}, {"field", kField},   {"acre", kAcre},  {"orchard", kOrchard},
                            {"forest", kForest}, {"forest_deep", kDeep}, {"berry_garden", kBerry}};
    struct Moment {
        const char* name;
        gfx::SkyLook sky;
    };
    // The spring moment is day 110 at 11 h in weather 2 with wetness 0.8, well above the five
    // percent puddle threshold.
    gfx::SkyLook wet = look(11, 110, 2);
    wet.wetness = 0.8;
    const Moment moments[] = {{"spring", wet}, {"summer", look(12, kSummer)}, {"autumn", look(15, 290, 1)},
                              {"winter", look(12, kWinter, 4)}, {"night", look(1, kSummer)}};
    // These are the same moments as in EachEventIsDrawnOnTheHills, so each event is in view when
    // written.
    const double lifeAt[4] = {20, 37, 37, 15};
    for (int e = 0; e < 4; ++e) {
        gfx::setWorldLife(static_cast<WorldLife>(e));
        const gfx::Canvas c = paint(kGarden, look(12, 100), lifeAt[e]);
        // Writes the logical 320 x 153 area of the canvas.
        testsupport::writeLogicalBmp(c, 320, 153, std::string(dir) + "/grounds_life_" +
                                                      std::string(gfx::kWorldLifeNames[e]) + ".bmp");
    }
    // Tractor is forced for every scene sheet, which is drawn at t = 37, and reset to None
    // afterwards.
    gfx::setWorldLife(WorldLife::Tractor);
    for (const Named& s : scenes)
        for (const Moment& m : moments) {
            const gfx::Canvas c = paint(s.scene, m.sky, 37);
            testsupport::writeLogicalBmp(c, 320, 153, std::string(dir) + "/grounds_" + s.name + "_" + m.name + ".bmp");
        }
    gfx::setWorldLife(WorldLife::None);
}

}  // namespace
