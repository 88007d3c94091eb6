// Lamps and lanterns: footprints, cones only while the lights are on, the
// arc lamp's mirror, lanterns darkened by progress; with KT_SHEETS a sheet.
#include <gtest/gtest.h>

#include <set>

#include "decor_pic.h"

namespace {

using namespace decorpic;

const std::vector<std::string> kIds = {"lamp",       "floorlamp", "arclamp",   "chandelier",
                                       "pendantlamp", "paperlamp", "mine_lamp", "barn_lantern"};
const std::vector<std::string> kSwitched = {"lamp", "floorlamp", "arclamp", "chandelier", "pendantlamp", "paperlamp"};

TEST(LampDecor, EveryPieceSitsInItsFootprint) {
    gfx::RoomLook off;
    off.lightsOn = false;
    off.progress = 1;  // lanterns dark: no halo or moths
    for (const std::string& id : kIds) EXPECT_EQ(footprintFault(id, off, 8), "") << id;
    drawOddLooks(kIds);
}

TEST(LampDecor, SwitchedLampsCastLightOnlyWhenOn) {
    gfx::RoomLook on, off;
    off.lightsOn = false;
    for (const std::string& id : kSwitched) {
        const core::DecorDef* row = core::findDecor(id);
        ASSERT_TRUE(row);
        const auto [x, y] = anchorFor(*row);
        const gfx::Canvas lit = drawn(id, x, y, on), dark = drawn(id, x, y, off);
        // Light falls on the wall around the lamp; the dark lamp leaves the wall alone there.
        int glow = 0;
        for (auto [px, py] : diff(lit, dark)) glow += dark.get(px, py) == kWall;
        EXPECT_GT(glow, 150) << id;
        // Off, nothing lies below the lamp's own picture.
        const Box fp = footprint(*row, x, y, 2);
        int belowOff = 0;
        for (auto [px, py] : diff(dark, blank())) belowOff += py > fp.y1;
        EXPECT_EQ(belowOff, 0) << id;
    }
}

TEST(LampDecor, ArcLampBendsTheOtherWayWhenFlipped) {
    gfx::RoomLook look;
    const int x = 160, y = 150;
    const gfx::Canvas right = drawn("arclamp", x, y, look), left = drawn("arclamp", x, y, look, true);
    EXPECT_NE(right.get(x - 16, y - 3), kWall);  // base on the left
    EXPECT_EQ(right.get(x + 16, y - 3), kWall);
    EXPECT_NE(left.get(x + 16, y - 3), kWall);
    EXPECT_EQ(left.get(x - 16, y - 3), kWall);
    EXPECT_EQ(right.get(x + 12, y - 59), gfx::kOutline);  // head over the right
    EXPECT_EQ(left.get(x - 12, y - 59), gfx::kOutline);
}

TEST(LampDecor, LanternsBurnUntilDarkenedAndSwingWhenBumped) {
    for (const char* id : {"mine_lamp", "barn_lantern"}) {
        gfx::RoomLook lit, dark;
        dark.progress = 0.5;
        const gfx::Canvas a = drawn(id, 160, 60, lit), b = drawn(id, 160, 60, dark);
        EXPECT_FALSE(same(a, b)) << id;
        lit.progress = 0.49;
        EXPECT_TRUE(same(a, drawn(id, 160, 60, lit))) << id;
    }
    // At rest the mine lamp's sway rounds to nothing; a bump swings it.
    std::set<int> restX, bumpX;
    for (int k = 0; k < 40; ++k) {
        gfx::RoomLook look;
        look.progress = 1;
        look.clock = k * 0.17;
        restX.insert(inkBox(drawn("mine_lamp", 160, 60, look)).x0);
        look.wobble = 0.5;
        bumpX.insert(inkBox(drawn("mine_lamp", 160, 60, look)).x0);
    }
    EXPECT_EQ(restX.size(), 1u);
    EXPECT_GE(bumpX.size(), 4u);
}

TEST(LampDecor, Sheet) {
    std::vector<Cell> cells;
    gfx::RoomLook on, off;
    on.clock = 0.4;
    off.lightsOn = false;
    off.progress = 1;
    for (const std::string& id : kIds) cells.push_back({id, on, false, id});
    for (const std::string& id : kIds) cells.push_back({id, off, false, id + " off"});
    cells.push_back({"arclamp", on, true, "arclamp flip"});
    writeSheet(cells, "decor_lamps");
    SUCCEED();
}

}  // namespace
