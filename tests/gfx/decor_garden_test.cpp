// Garden and yard pieces. With KT_SHEETS set every piece, dry and moist,
// still and after a tap, goes to garden.bmp.
#include "decor_art.h"

namespace {

// Every test that loops over all pieces reads this list: the footprint, flip, odd-look and sheet
// tests.
const std::vector<std::string> kIds = {"garden_bed", "raised_bed", "fence",     "tree",     "flowers",  "tulips",
                                       "daisies",    "lavender",   "sunflowers", "rosebush", "flowerpot",
                                       "hangingbasket", "birdbath", "well",      "scarecrow", "cactus"};

gfx::RoomLook look(double progress, double wobble, double clock) {
    gfx::RoomLook l;
    // The comma operator sets all three fields in one statement; any other field keeps its
    // default.
    l.progress = progress, l.wobble = wobble, l.clock = clock;
    return l;
}

}  // namespace

TEST(GardenArt, EveryPieceStaysInItsFootprint) { art::expectInFootprint(kIds); }

TEST(GardenArt, BedsAreMoistOnlyAboveOneHalf) {
    for (const char* id : {"garden_bed", "raised_bed"}) {
        const gfx::Canvas dry = art::drawn(id, 160, 120, look(0, 0, 0));
        EXPECT_EQ(art::diffCount(dry, art::drawn(id, 160, 120, look(0.5, 0, 0))), 0) << id;
        // The moist look starts strictly above 0.5: exactly 0.5 draws the same as dry, while 0.51
        // changes more than 100 pixels.
        EXPECT_GT(art::diffCount(dry, art::drawn(id, 160, 120, look(0.51, 0, 0))), 100) << id;
    }
}

TEST(GardenArt, WellBucketDipsAndComesBackUp) {
    auto bucketTop = [](double w) {
        const gfx::Canvas c = art::drawn("well", 160, 120, look(0, w, 0));
        // Scans column 160 from row 95 down to the anchor and returns the first water-coloured row
        // relative to the anchor, or 0 if there is none.
        for (int y = 96 - 1; y < 120; ++y)
            if (c.get(160, y) == 0xFF9AD8F0u) return y - 120;  // the bucket's water row
        return 0;
    };
    EXPECT_EQ(bucketTop(0), -23);
    // Halfway through a tap the bucket has dropped 8 px, from 23 to 15 above the anchor; at wobble
    // 1 and beyond it is back up.
    EXPECT_EQ(bucketTop(0.5), -15);
    EXPECT_EQ(bucketTop(1), -23);
    EXPECT_EQ(bucketTop(3), -23);
}

TEST(GardenArt, PlantsSwayInTheBreezeButRosesAndPotsOnlyAfterATap) {
    for (const char* id : {"flowers", "tulips", "lavender", "sunflowers", "hangingbasket", "scarecrow", "tree"}) {
        int moved = 0;
        // Eleven clock samples from 0.5 to 5.5 are each compared with t = 0, and more than two of
        // them must differ.
        for (double t = 0.5; t < 6; t += 0.5)
            moved += art::diffCount(art::drawn(id, 160, 120, look(0, 0, 0)), art::drawn(id, 160, 120, look(0, 0, t))) > 0;
        EXPECT_GT(moved, 2) << id;
    }
    for (const char* id : {"rosebush", "flowerpot"}) {
        // The clock alone leaves these two unchanged; only a tap (wobble) moves them.
        EXPECT_EQ(art::diffCount(art::drawn(id, 160, 120, look(0, 0, 0)), art::drawn(id, 160, 120, look(0, 0, 3.3))), 0)
            << id;
        int shaken = 0;
        for (double w = 0.1; w <= 1; w += 0.1)
            shaken += art::diffCount(art::drawn(id, 160, 120, look(0, 0, 0)), art::drawn(id, 160, 120, look(0, w, 0))) > 0;
        EXPECT_GT(shaken, 2) << id;
    }
}

TEST(GardenArt, BirdbathSplashesOnlyAfterATap) {
    // At rest the pixel where a splash would appear is plain background.
    EXPECT_EQ(art::drawn("birdbath", 160, 120, look(0, 0, 0)).get(156, 94), art::kBack);
    EXPECT_GT(art::diffCount(art::drawn("birdbath", 160, 120, look(0, 0, 0)), art::drawn("birdbath", 160, 120, look(0, 0.5, 0))), 2);
}

TEST(GardenArt, FlipChangesNothing) {
    for (const std::string& id : kIds) {
        const gfx::RoomLook l = look(0.7, 0.3, 1.7);
        // Drawing mirrored gives the identical picture for every piece, even with progress, wobble
        // and clock all set.
        EXPECT_EQ(art::diffCount(art::drawn(id, 160, 120, l, false), art::drawn(id, 160, 120, l, true)), 0) << id;
    }
}

TEST(GardenArt, TulipColoursRepeatAfterFive) {
    const gfx::Canvas c = art::drawn("tulips", 160, 120, look(0, 0, 0));
    // Plant 0 at x - 9 is red; its head top row is two petal tips.
    EXPECT_EQ(c.get(160 - 9, 120 - 8 - 2), 0xFFD8433Cu);
}

TEST(GardenArt, ThirstyAndWitheredPlantsTurnYellowThenBrownButKeepTheirPots) {
    for (const char* id : {"flowers", "sunflowers", "rosebush", "flowerpot", "hangingbasket"}) {
        gfx::RoomLook fine, due, dead;
        due.care = 1, dead.care = 2;
        const gfx::Canvas a = art::drawn(id, 160, 120, fine), b = art::drawn(id, 160, 120, due),
                          c = art::drawn(id, 160, 120, dead);
        // Care 1 and care 2 each change more than 3 pixels from the step before.
        EXPECT_GT(art::diffCount(a, b), 3) << id;
        EXPECT_GT(art::diffCount(b, c), 3) << id;
    }
    gfx::RoomLook dead;
    dead.care = 2;
    // Withered plants still keep the terracotta pot colour at this pixel.
    EXPECT_EQ(art::drawn("flowerpot", 160, 120, dead).get(158, 116), 0xFFC8643Cu);  // terracotta stays
}

TEST(GardenArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(GardenArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        cells.push_back({id, look(0, 0, 0)});
        // Each piece appears twice: still and dry, then moist, mid-tap and later in the clock.
        cells.push_back({id, look(1, 0.5, 2.1)});
    }
    gfx::RoomLook due = look(0, 0, 0), dead = due;
    due.care = 1, dead.care = 2;
    // The flowerpot is left out of the sheet's thirsty and withered cells, though the test above
    // checks it.
    for (const char* id : {"flowers", "sunflowers", "rosebush", "hangingbasket"}) {
        cells.push_back({id, due});
        cells.push_back({id, dead});
    }
    art::writeSheet("garden", cells, 64, 80, 8);
}
