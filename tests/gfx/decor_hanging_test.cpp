// Hanging pieces and the cuckoo clock. With KT_SHEETS set every piece at a
// few moments and the clock at several hours go to hanging.bmp.
#include "decor_art.h"

namespace {

const std::vector<std::string> kIds = {"windchime", "dreamcatcher", "kite", "cuckoo_clock"};

gfx::RoomLook look(double clock, double wobble = 0, int daySec = 36100) {
    gfx::RoomLook l;
    l.clock = clock, l.wobble = wobble, l.daySec = daySec;
    return l;
}

}  // namespace

TEST(HangingArt, EveryPieceStaysInItsFootprint) { art::expectInFootprint(kIds); }

TEST(HangingArt, CuckooClockHandsFollowTheTimeOfDay) {
    const gfx::Canvas noon = art::drawn("cuckoo_clock", 160, 40, look(0, 0, 43200));
    EXPECT_EQ(noon.get(160, 51), 0xFF9B2A35u);  // hour hand straight up, 2 px
    EXPECT_EQ(noon.get(160, 50), gfx::kOutline);  // minute hand tip above it
    const gfx::Canvas quarter = art::drawn("cuckoo_clock", 160, 40, look(0, 0, 11700));
    EXPECT_EQ(quarter.get(163, 53), gfx::kOutline);  // minute hand points right
}

TEST(HangingArt, CuckooComesOutOnTheHourOrWhenKnocked) {
    auto out = [](int daySec, double wobble) {
        return art::drawn("cuckoo_clock", 160, 40, look(0, wobble, daySec)).get(159, 44) == 0xFF6C8CC8u;
    };
    EXPECT_TRUE(out(36000, 0));
    EXPECT_TRUE(out(36059, 0));
    EXPECT_FALSE(out(36060, 0));
    EXPECT_TRUE(out(36060, 0.31));
    EXPECT_FALSE(out(36060, 0.3));
    EXPECT_TRUE(out(-86400 + 36000, 0));  // a day second out of range counts round the day
}

TEST(HangingArt, WindChimeSwingsWiderWhenKnocked) {
    auto spread = [](double w) {
        int widest = 0;
        for (double t = 0; t < 6; t += 0.1) {
            const art::Ink k = art::inkOf(art::drawn("windchime", 160, 40, look(t, w)));
            widest = std::max(widest, k.maxX - k.minX + 1);
        }
        return widest;
    };
    EXPECT_LT(spread(0), spread(1));
}

TEST(HangingArt, KiteWidestRowIsFifteenPixels) {
    const gfx::Canvas c = art::drawn("kite", 160, 40, look(0));
    int n = 0;
    for (int x = 140; x < 180; ++x) n += c.get(x, 49) != art::kBack;
    EXPECT_EQ(n, 15);
    EXPECT_EQ(c.get(160, 50), 0xFF63392Au);  // the spar
    EXPECT_EQ(c.get(161, 50), 0xFF6CBF5Au);
    EXPECT_EQ(c.get(159, 48), 0xFFD8433Cu);
}

TEST(HangingArt, FlipChangesNothing) {
    for (const std::string& id : kIds)
        EXPECT_EQ(art::diffCount(art::drawn(id, 160, 40, look(1.3)), art::drawn(id, 160, 40, look(1.3), true)), 0) << id;
}

TEST(HangingArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(HangingArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        cells.push_back({id, look(0)});
        cells.push_back({id, look(0.8, 0.8)});
    }
    for (int s : {0, 10800, 11700, 43200 + 1800, 64800 + 2700}) cells.push_back({"cuckoo_clock", look(0.2, 0, s)});
    art::writeSheet("hanging", cells, 40, 48, 6);
}
