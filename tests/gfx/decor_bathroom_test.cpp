// Bathroom pieces, vanity and display cabinet. With KT_SHEETS set every
// piece idle, in use and mirrored goes to bathroom.bmp.
#include "decor_art.h"

namespace {

const std::vector<std::string> kIds = {"bathtub", "shower", "toilet", "vanity", "vitrine"};

gfx::RoomLook look(double wobble, double clock) {
    gfx::RoomLook l;
    l.wobble = wobble, l.clock = clock;
    return l;
}

}  // namespace

// The bathtub's tap and the toilet's lid stand a few rows above their footprints.
TEST(BathroomArt, EveryPieceStaysInItsFootprint) { art::expectInFootprint(kIds, 8); }

TEST(BathroomArt, BathtubTapFollowsTheFlipButTheFoamDoesNot) {
    const gfx::Canvas plain = art::drawn("bathtub", 160, 120, look(0.5, 0));
    const gfx::Canvas flipped = art::drawn("bathtub", 160, 120, look(0.5, 0), true);
    EXPECT_EQ(plain.get(182, 92), 0xFFA8A2B0u);    // tap post at x + 22
    EXPECT_EQ(flipped.get(138, 92), 0xFFA8A2B0u);  // x - 22 when mirrored
    EXPECT_EQ(flipped.get(140, 94), 0xFF9AD8F0u);  // running stream at x - 20
    EXPECT_EQ(plain.get(144, 96), flipped.get(144, 96));  // foam stays put
    const gfx::Canvas idle = art::drawn("bathtub", 160, 120, look(0, 0));
    EXPECT_NE(idle.get(144, 96), plain.get(144, 96));
}

TEST(BathroomArt, ShowerRunsOnlyWhileTheWobbleIsUp) {
    for (double t : {0.0, 0.7, 2.2}) {
        const gfx::Canvas dry = art::drawn("shower", 160, 120, look(0, t));
        EXPECT_EQ(art::diffCount(dry, art::drawn("shower", 160, 120, look(-1, t))), 0);
        EXPECT_GT(art::diffCount(dry, art::drawn("shower", 160, 120, look(0.4, t))), 500);
    }
}

TEST(BathroomArt, ToiletWaterAndRipple) {
    const gfx::Canvas rest = art::drawn("toilet", 160, 120, look(0, 0));
    EXPECT_EQ(rest.get(158 + 2, 107), 0xFF9CCBEAu);
    EXPECT_EQ(art::drawn("toilet", 160, 120, look(0.5, 0)).get(158 + 2, 107), 0xFF9AD8F0u);
    // The ripple steps one pixel every half second and wraps after six steps.
    EXPECT_EQ(art::diffCount(rest, art::drawn("toilet", 160, 120, look(0, 0.4))), 0);
    EXPECT_GT(art::diffCount(rest, art::drawn("toilet", 160, 120, look(0, 0.6))), 0);
    EXPECT_EQ(art::diffCount(rest, art::drawn("toilet", 160, 120, look(0, 3.1))), 0);
}

TEST(BathroomArt, VanitySparklesOnlyAboveFiveHundredths) {
    int shown = 0;
    for (double t = 0; t < 3; t += 0.1) {
        EXPECT_EQ(art::diffCount(art::drawn("vanity", 160, 120, look(0, t)), art::drawn("vanity", 160, 120, look(0.05, t))), 0);
        const int d = art::diffCount(art::drawn("vanity", 160, 120, look(0, t)), art::drawn("vanity", 160, 120, look(1, t)));
        EXPECT_LE(d, 4);
        shown += d > 0;
    }
    EXPECT_GT(shown, 10);
}

TEST(BathroomArt, VitrineWithPiecesOnShowLeavesShelvesAndDoorsToTheRoom) {
    gfx::RoomLook shown;
    shown.capacity = 2;
    const gfx::Canvas empty = art::drawn("vitrine", 160, 120, gfx::RoomLook{});
    const gfx::Canvas full = art::drawn("vitrine", 160, 120, shown);
    EXPECT_EQ(full.get(150, 100), 0xFFF4ECE0u);  // bare back wall
    EXPECT_EQ(full.get(160, 90), 0xFFF4ECE0u);   // no meeting stiles
    EXPECT_GT(art::diffCount(empty, full), 100);
    EXPECT_EQ(empty.get(159, 90), gfx::kOutline);
}

TEST(BathroomArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(BathroomArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        cells.push_back({id, look(0, 0.3)});
        cells.push_back({id, look(0.6, 1.1)});
        cells.push_back({id, look(0.6, 2.3), true});
    }
    gfx::RoomLook open = look(0, 0);
    open.progress = 0.3;
    cells.push_back({"vitrine", open});
    open.progress = 1;
    cells.push_back({"vitrine", open});
    open.capacity = 1;
    cells.push_back({"vitrine", open});
    art::writeSheet("bathroom", cells, 72, 80, 6);
}
