// Prizes, fountain and curios. With KT_SHEETS set every piece at a few
// moments and the telescope mirrored go to prizes.bmp.
#include "decor_art.h"

namespace {

// The seven pieces used by the footprint, flip, odd-look and sheet tests.
const std::vector<std::string> kIds = {"trophy", "golden_statue", "golden_tree", "fountain",
                                       "telescope", "sailboat", "fishbowl"};

// Only the clock is set; every other look field keeps its default.
gfx::RoomLook look(double clock) {
    gfx::RoomLook l;
    l.clock = clock;
    return l;
}

// Draws on art::blank, so the pixel checks compare against art::kBack.
gfx::Canvas raw(const char* id, int x, int y, double clock, bool flip = false) {
    gfx::Canvas c = art::blank();
    gfx::drawDecorRaw(c, id, x, y, flip, look(clock));  // without the glints
    return c;
}

// Counts every non-background pixel on the row across the full width, not just one run.
int rowWidth(const gfx::Canvas& c, int y) {
    int n = 0;
    for (int x = 0; x < 320; ++x) n += c.get(x, y) != art::kBack;
    return n;
}

}  // namespace

TEST(PrizesArt, EveryPieceStaysInItsFootprint) { art::expectInFootprint(kIds); }

// The cup's top row at y - 26 is 17 pixels wide, and seventeen rows lower the row is only 5 wide.
TEST(PrizesArt, TrophyCupNarrowsDownwardWithHandlesOnTop) {
    const gfx::Canvas c = raw("trophy", 160, 120, 0);
    EXPECT_EQ(rowWidth(c, 120 - 26), 17);
    EXPECT_EQ(rowWidth(c, 120 - 26 + 17), 5);
    EXPECT_EQ(c.get(160 - 8, 120 - 21), gfx::kOutline);  // a handle on the sixth row
    EXPECT_EQ(c.get(160 - 8, 120 - 20), art::kBack);      // none below it
    EXPECT_EQ(c.get(160 - 3, 120 - 24), 0xFFFFF7E8u);     // the shine on the left
    EXPECT_EQ(c.get(160 + 2, 120 - 24), 0xFFF7D154u);
}

// On row y - 35 the outline sits at x + 7 and x + 10 unflipped and at x - 9 and x - 6 flipped,
// with x - 5 left blank when flipped.
TEST(PrizesArt, TelescopePointsToTheFlipSide) {
    const gfx::Canvas plain = raw("telescope", 160, 120, 0), flipped = raw("telescope", 160, 120, 0, true);
    for (int x : {167, 170}) EXPECT_EQ(plain.get(x, 120 - 35), gfx::kOutline) << x;
    for (int x : {151, 154}) EXPECT_EQ(flipped.get(x, 120 - 35), gfx::kOutline) << x;
    EXPECT_EQ(flipped.get(155, 120 - 35), art::kBack);
}

TEST(PrizesArt, FountainDropsFlyAlongTheirParabola) {
    // At t = 0 a drop sits on the top bowl; half a flight later at x +- 6.
    const gfx::Canvas start = raw("fountain", 160, 120, 0);
    EXPECT_EQ(start.get(160, 98), 0xFFFFF7E8u);
    // Clock 0.5/1.4 ≈ 0.357 is treated as half a flight, so a whole flight takes 1/1.4 ≈ 0.714 of
    // clock.
    const gfx::Canvas half = raw("fountain", 160, 120, 0.5 / 1.4);
    EXPECT_EQ(half.get(154, 97), 0xFFFFF7E8u);
    EXPECT_EQ(half.get(166, 97), 0xFFFFF7E8u);
}

TEST(PrizesArt, FishLooksWhereItSwims) {
    // Recomputes the fish's place from the clock: angle a = 0.9t plus the anchor x, centre (160 +
    // round(3 cos a), 113 + round(1.5 sin 1.7a)). It expects outline one pixel toward d, which is
    // -1 while sin a > 0, and orange body one pixel the other way.
    for (double t = 0; t < 7; t += 0.37) {
        const gfx::Canvas c = raw("fishbowl", 160, 120, t);
        const double a = 0.9 * t + 160;
        const int d = std::sin(a) > 0 ? -1 : 1;
        const int fx = 160 + static_cast<int>(std::lround(3 * std::cos(a)));
        const int fy = 113 + static_cast<int>(std::lround(1.5 * std::sin(1.7 * a)));
        EXPECT_EQ(c.get(fx + d, fy), gfx::kOutline) << t;
        EXPECT_EQ(c.get(fx - d, fy), 0xFFF08A3Cu) << t;
    }
}

TEST(PrizesArt, OnlyTheTelescopeHonoursTheFlip) {
    for (const std::string& id : kIds) {
        // The full drawing, glints included, at clock 0.4: the telescope must change by more than
        // 20 pixels under the flip, and every other piece by none.
        const int d = art::diffCount(art::drawn(id, 160, 120, look(0.4)), art::drawn(id, 160, 120, look(0.4), true));
        if (id == "telescope") EXPECT_GT(d, 20);
        else EXPECT_EQ(d, 0) << id;
    }
}

TEST(PrizesArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

// Three cells per piece, the third flipped at clock 1.3; the numbers are passed through to
// art::writeSheet as they stand.
TEST(PrizesArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        cells.push_back({id, look(0.1)});
        cells.push_back({id, look(0.45)});
        cells.push_back({id, look(1.3), true});
    }
    art::writeSheet("prizes", cells, 48, 48, 6);
}
