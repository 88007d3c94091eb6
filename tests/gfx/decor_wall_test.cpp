// Wall pieces: footprints, the window's frost, raindrops and blind, the
// clock's hands, the garland's bulbs; with KT_SHEETS set a sheet of them.
#include <gtest/gtest.h>

#include <cmath>

#include "decor_pic.h"

namespace {

using namespace decorpic;

const std::vector<std::string> kIds = {"window", "clock", "picture", "poster", "mirror", "shelf", "vase", "garland"};

gfx::RoomLook noon() {
    gfx::RoomLook look;
    look.daySec = 43200;
    return look;
}

TEST(WallDecor, EveryPieceSitsInItsFootprint) {
    for (const std::string& id : kIds) EXPECT_EQ(footprintFault(id, noon(), 8), "") << id;
    drawOddLooks(kIds);
}

// Pixels of the glass tinted by frost: pale blue-white over the sky.
int frostPixels(double temp) {
    gfx::RoomLook look = noon();
    look.outdoorTemp = temp;
    const gfx::Canvas c = drawn("window", 160, 40, look);
    look.outdoorTemp = 10;
    return static_cast<int>(diff(c, drawn("window", 160, 40, look)).size());
}

TEST(WallDecor, FrostGrowsWithTheCold) {
    EXPECT_EQ(frostPixels(-0.5), 0);
    const int light = frostPixels(-1), hard = frostPixels(-7.5);
    EXPECT_GT(light, 16);       // at least one crystal per corner of four panes
    EXPECT_GT(hard, 2 * light);
    EXPECT_EQ(frostPixels(-20), hard);  // full strength stays full strength
}

TEST(WallDecor, RaindropsClingOnlyInRain) {
    // With blend 0 the sky shows no falling rain, so what differs is the drops on the glass.
    auto glass = [](int weather) {
        gfx::RoomLook look = noon();
        look.weather = weather;
        look.weatherBlend = 0;
        look.clock = 2.0;
        return drawn("window", 160, 40, look);
    };
    const gfx::Canvas dry = glass(0);
    for (int weather : {2, 3}) {
        const Pixels d = diff(glass(weather), dry);
        EXPECT_GE(d.size(), 4u) << weather;
        for (auto [x, y] : d) {
            EXPECT_GE(x, 160 - 31);
            EXPECT_LT(x, 160 + 31);
            EXPECT_GE(y, 40 + 6);
            EXPECT_LE(y, 40 + 52);
        }
    }
}

TEST(WallDecor, BlindComesDownWithProgressAndItsCordFollows) {
    const int x = 160, y = 30;
    struct Case {
        double progress;
        int cordTop;
    } cases[] = {{-1, y + 6}, {0, y + 6}, {0.5, y + 6 + 23}, {1, y + 52}, {3, y + 52}};
    for (const Case& k : cases) {
        gfx::RoomLook look = noon();
        look.progress = k.progress;
        const gfx::Canvas c = drawn("window", x, y, look);
        EXPECT_EQ(c.get(x + 8, k.cordTop + 1), gfx::kOutline) << k.progress;
        EXPECT_EQ(c.get(x + 9, k.cordTop + 6), 0xFF63392Au) << k.progress;
        const bool cloth = c.get(x - 20, y + 7) == 0xFFF2E2C4u;
        EXPECT_EQ(cloth, k.progress > 0) << k.progress;
    }
}

TEST(WallDecor, ClockHandsShowTheLocalTime) {
    const int x = 160, y = 60, cy = y + 11;
    gfx::RoomLook look;
    look.daySec = 45000;  // 12:30: minute hand straight down, hour hand just past twelve
    const gfx::Canvas c = drawn("clock", x, y, look);
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(c.get(x, cy + r), 0xFFD8433Cu) << r;
    EXPECT_EQ(c.get(x + 1, cy - 4), gfx::kOutline);
    look.daySec = 3 * 3600;  // 3:00: hour hand to the right
    const gfx::Canvas three = drawn("clock", x, y, look);
    EXPECT_EQ(three.get(x + 4, cy), gfx::kOutline);
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(three.get(x, cy - r), 0xFFD8433Cu) << r;
}

TEST(WallDecor, GarlandChasesAndFlickersWhenBumped) {
    auto lit = [](double clock, double wobble) {
        gfx::RoomLook look;
        look.clock = clock;
        look.wobble = wobble;
        return drawn("garland", 160, 60, look);
    };
    EXPECT_FALSE(same(lit(0, 0), lit(0.4, 0)));
    EXPECT_FALSE(same(lit(0.02, 0), lit(0.02, 0.5)));
}

TEST(WallDecor, Sheet) {
    std::vector<Cell> cells;
    for (const std::string& id : kIds) cells.push_back({id, noon(), false, id});
    gfx::RoomLook night;
    night.daySec = 23 * 3600;
    night.moonPhase = 0.5;
    night.outdoorTemp = -9;
    cells.push_back({"window", night, false, "night frost"});
    gfx::RoomLook rain = noon();
    rain.weather = 2;
    rain.clock = 4.0;
    rain.progress = 0.3;
    cells.push_back({"window", rain, false, "rain blind"});
    gfx::RoomLook snow = noon();
    snow.weather = 4;
    snow.outdoorTemp = -2;
    cells.push_back({"window", snow, false, "snow"});
    gfx::RoomLook half = noon();
    half.daySec = 45000;
    cells.push_back({"clock", half, false, "12:30"});
    writeSheet(cells, "decor_wall");
    SUCCEED();
}

}  // namespace
