// Small toys. With KT_SHEETS set every toy at rest, in play and mirrored,
// and the stacking toys step by step, go to toys.bmp.
#include "decor_art.h"

namespace {

// The eight toy ids for the crash run and the sheet; the footprint test drops "rings" from its
// copy.
const std::vector<std::string> kIds = {"duck_toy", "spintop", "rings", "blocks", "doll", "dollhouse", "plush", "musicbox"};

// Builds a look from the four fields the toys react to; every other field keeps its default.
gfx::RoomLook look(double phase, double wobble = 0, double clock = 0, double progress = 0) {
    gfx::RoomLook l;
    l.phase = phase, l.wobble = wobble, l.clock = clock, l.progress = progress;
    return l;
}

}  // namespace

TEST(ToysArt, EveryPieceStaysInItsFootprint) {
    std::vector<std::string> ids = kIds;
    // Index 2 is "rings", which is checked on its own with a wider margin.
    ids.erase(ids.begin() + 2);
    art::expectInFootprint(ids);
    art::expectInFootprint({"rings"}, 20);  // the rings lie on the floor beside the pole
}

TEST(ToysArt, RingsMoveFromTheFloorOntoThePole) {
    // Samples the bottom row y 119 from x 165 to 189 and records, as offsets from the anchor, each
    // column that is neither background nor outline. At phase 0 all five rings lie on the floor,
    // at 0.5 two remain, and at 1 none.
    auto onFloor = [](double phase) {
        const gfx::Canvas c = art::drawn("rings", 160, 120, look(phase));
        std::vector<int> cols;
        for (int x = 165; x < 190; ++x)
            if (c.get(x, 119) != art::kBack && c.get(x, 119) != gfx::kOutline) cols.push_back(x - 160);
        return cols;
    };
    EXPECT_EQ(onFloor(0), (std::vector<int>{9, 13, 17, 21, 25}));
    EXPECT_EQ(onFloor(0.5), (std::vector<int>{9, 13}));
    EXPECT_TRUE(onFloor(1).empty());
}

// At phase 0 the ink is 6 rows tall. At 0.3 two blocks show outline corners at x - 3 and x - 2. At
// phase 2 the top reaches y 90, 30 rows up: five times the single block's 6.
TEST(ToysArt, BlocksStackByThePhaseButNeverAboveFive) {
    const art::Ink row = art::inkOf(art::drawn("blocks", 160, 120, look(0)));
    EXPECT_EQ(row.maxY - row.minY + 1, 6);
    const gfx::Canvas two = art::drawn("blocks", 160, 120, look(0.3));
    EXPECT_EQ(two.get(157, 114), gfx::kOutline);  // lower block at x - 3
    EXPECT_EQ(two.get(158, 108), gfx::kOutline);  // upper block at x - 2
    EXPECT_EQ(art::inkOf(art::drawn("blocks", 160, 120, look(2))).minY, 120 - 30);
}

TEST(ToysArt, SpinningTopLiesStillOnItsSide) {
    // With progress 0.6 the top lies still, so changing phase, wobble and clock leaves the picture
    // identical. Upright at progress 0, phases 0 and 0.5 differ in more than 10 pixels.
    const gfx::Canvas lying = art::drawn("spintop", 160, 120, look(0, 0, 0, 0.6));
    EXPECT_EQ(art::diffCount(lying, art::drawn("spintop", 160, 120, look(0.7, 0.9, 3.3, 0.6))), 0);
    EXPECT_GT(art::diffCount(art::drawn("spintop", 160, 120, look(0)), art::drawn("spintop", 160, 120, look(0.5))), 10);
}

TEST(ToysArt, DollWavesWhilePlayedWith) {
    EXPECT_EQ(art::drawn("doll", 160, 120, look(0)).get(164, 112), 0xFFF6D8B8u);  // hanging hand
    int raised = 0;
    // About 19 phases from 0.1 to just under 2. The hand colour is counted in the four pixels
    // above the resting hand, so more than 10 hits means the arm rises in several of them.
    for (double p = 0.1; p < 2; p += 0.1) {
        const gfx::Canvas c = art::drawn("doll", 160, 120, look(p));
        for (int l = 1; l <= 4; ++l) raised += c.get(164, 112 - l) == 0xFFF6D8B8u;
    }
    EXPECT_GT(raised, 10);
}

TEST(ToysArt, MusicBoxOpensItsLidWithTheWobble) {
    const gfx::Canvas shut = art::drawn("musicbox", 160, 120, look(0));
    // Wobble 0.05 leaves the lid shut; wobble 1 opens it and shows the dancer.
    EXPECT_EQ(art::diffCount(shut, art::drawn("musicbox", 160, 120, look(0, 0.05))), 0);
    const gfx::Canvas open = art::drawn("musicbox", 160, 120, look(0, 1));
    EXPECT_EQ(open.get(153, 102), gfx::kOutline);  // lid end at (x - 7, y - 18)
    EXPECT_EQ(open.get(160, 109), 0xFF9A6AD0u);    // the dancer
}

TEST(ToysArt, DollsHouseDoorAndFigure) {
    // The door pixel changes colour between wobble 0.3 and 0.31. Phase 0.9 and phase 1.2 light
    // different windows.
    EXPECT_EQ(art::drawn("dollhouse", 160, 120, look(0, 0.3)).get(166, 110), 0xFFB06A3Au);
    EXPECT_EQ(art::drawn("dollhouse", 160, 120, look(0, 0.31)).get(166, 110), 0xFF5A3A2Au);
    EXPECT_EQ(art::drawn("dollhouse", 160, 120, look(0.9)).get(151, 99), 0xFFF4C8A0u);  // top-left window
    EXPECT_EQ(art::drawn("dollhouse", 160, 120, look(1.2)).get(165, 99), 0xFFF4C8A0u);  // then the next
}

TEST(ToysArt, DuckAndTopMirror) {
    for (const char* id : {"duck_toy", "spintop"})
        EXPECT_GT(art::diffCount(art::drawn(id, 160, 120, look(0.3, 0, 0, 0.7)), art::drawn(id, 160, 120, look(0.3, 0, 0, 0.7), true)), 4)
            << id;
}

TEST(ToysArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(ToysArt, Sheet) {
    std::vector<art::Cell> cells;
    // Three cells per toy: at rest, in play, and mirrored with partial progress. The stacking toys
    // then add five phase steps each.
    for (const std::string& id : kIds) {
        cells.push_back({id, look(0)});
        cells.push_back({id, look(0.6, 0.7, 0.4)});
        cells.push_back({id, look(1.3, 0.4, 1.1, 0.8), true});
    }
    for (double p : {0.2, 0.4, 0.6, 0.8, 1.0}) cells.push_back({"rings", look(p)});
    for (double p : {0.2, 0.4, 0.6, 0.8, 1.0}) cells.push_back({"blocks", look(p)});
    art::writeSheet("toys", cells, 48, 48, 6);
}
