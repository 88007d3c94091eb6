// Heating and air pieces: footprints, the radiator's shimmer below 21
// degrees, the fan above 22 or when bumped, the vent fan always turning.
#include <gtest/gtest.h>

#include "decor_pic.h"

namespace {

using namespace decorpic;

// The four climate pieces, shared by the footprint, odd-look and sheet tests below.
const std::vector<std::string> kIds = {"radiator", "fireplace", "fan", "vent_fan"};

TEST(ClimateDecor, EveryPieceSitsInItsFootprint) {
    gfx::RoomLook look;
    // 21.5 degrees lies between the radiator's shimmer cutoff and the fan's start, so neither
    // piece draws its warm-air or wind extras here.
    look.roomTemp = 21.5;
    for (const std::string& id : kIds) EXPECT_EQ(footprintFault(id, look, 8), "") << id;
    drawOddLooks(kIds);
}

TEST(ClimateDecor, RadiatorShimmersOnlyInACoolRoom) {
    struct Case {
        double temp;
        bool warmAir;
    } cases[] = {{21.0, false}, {25, false}, {20.9, true}, {5, true}};
    for (const Case& k : cases) {
        gfx::RoomLook look;
        look.roomTemp = k.temp;
        look.clock = 0.4;
        const gfx::Canvas c = drawn("radiator", 160, 120, look);
        int above = 0;
        for (auto [x, y] : diff(c, blank())) above += y < 120 - 18;
        EXPECT_EQ(above > 0, k.warmAir) << k.temp;
    }
}

TEST(ClimateDecor, FanSpinsWhenWarmOrBumped) {
    auto at = [](double temp, double wobble, double clock) {
        gfx::RoomLook look;
        look.roomTemp = temp;
        look.wobble = wobble;
        look.clock = clock;
        return drawn("fan", 160, 120, look);
    };
    // Exactly 22 gives the same picture at both clocks, so the fan turns only strictly above 22. A
    // bump makes it turn even at 18.
    EXPECT_TRUE(same(at(22, 0, 0.1), at(22, 0, 0.25)));
    EXPECT_FALSE(same(at(22.1, 0, 0.1), at(22.1, 0, 0.25)));
    EXPECT_FALSE(same(at(18, 0.5, 0.1), at(18, 0.5, 0.25)));
    // Wind streams out to the right only while it runs.
    int wind = 0;
    // Wind is counted as ink more than 7 pixels right of the centre at 160.
    for (auto [x, y] : diff(at(30, 0, 0.1), blank())) wind += x > 160 + 7;
    EXPECT_GT(wind, 0);
    wind = 0;
    for (auto [x, y] : diff(at(20, 0, 0.1), blank())) wind += x > 160 + 7;
    EXPECT_EQ(wind, 0);
}

TEST(ClimateDecor, VentFanNeverStopsAndABumpSpeedsIt) {
    gfx::RoomLook a, b;
    a.clock = 0.1;
    b.clock = 0.2;
    // The vent fan changes between clocks 0.1 and 0.2 with no heat or bump. Wobble 0.5 at the same
    // clock gives another picture, so a bump changes its turn.
    EXPECT_FALSE(same(drawn("vent_fan", 160, 60, a), drawn("vent_fan", 160, 60, b)));
    gfx::RoomLook fast = a;
    fast.wobble = 0.5;
    EXPECT_FALSE(same(drawn("vent_fan", 160, 60, a), drawn("vent_fan", 160, 60, fast)));
}

TEST(ClimateDecor, FireplaceFlamesMove) {
    gfx::RoomLook a, b;
    b.clock = 0.13;
    EXPECT_FALSE(same(drawn("fireplace", 160, 120, a), drawn("fireplace", 160, 120, b)));
}

TEST(ClimateDecor, Sheet) {
    std::vector<Cell> cells;
    gfx::RoomLook cool, warm;
    // Cool and warm share clock 0.4, so each pair of cells differs only by room temperature.
    cool.roomTemp = 17;
    cool.clock = 0.4;
    warm.roomTemp = 26;
    warm.clock = 0.4;
    for (const std::string& id : kIds) cells.push_back({id, cool, false, id + " cool"});
    for (const std::string& id : kIds) cells.push_back({id, warm, false, id + " warm"});
    writeSheet(cells, "decor_climate");
    SUCCEED();
}

}  // namespace
