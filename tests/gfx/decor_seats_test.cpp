// Seats, sofas and tables. With KT_SHEETS set every piece, mirrored, the
// rocking chair through its swing and the bean bag squashing go to seats.bmp.
#include "decor_art.h"

namespace {

// Eleven pieces; dining_table must stay last, because the footprint test drops the last entry.
const std::vector<std::string> kIds = {"stool",   "chair",     "chair_padded", "rocking_chair",
                                       "sofa",    "sofa_cozy", "sofa_big",     "beanbag",
                                       "side_table", "coffee_table", "dining_table"};

// Sets only phase and wobble; every other look field keeps its default.
gfx::RoomLook look(double phase, double wobble) {
    gfx::RoomLook l;
    l.phase = phase, l.wobble = wobble;
    return l;
}

}  // namespace

// pop_back removes dining_table, which is then checked alone with an 8-pixel margin.
TEST(SeatsArt, EveryPieceStaysInItsFootprint) {
    std::vector<std::string> ids = kIds;
    ids.pop_back();
    art::expectInFootprint(ids);
    art::expectInFootprint({"dining_table"}, 8);  // the vase's flowers stand above the top
}

// Unflipped, the chair's back post is at x - 6; flipped, it moves to x + 6 and a front leg takes x
// - 6. The flipped padded chair's blue cushion covers exactly x + 4 to x + 6 on row 100.
TEST(SeatsArt, ChairsTurnTheirBackToTheOtherSideWhenMirrored) {
    const gfx::Canvas plain = art::drawn("chair", 160, 120, look(0, 0));
    const gfx::Canvas flipped = art::drawn("chair", 160, 120, look(0, 0), true);
    EXPECT_EQ(plain.get(154, 100), 0xFFC8925Au);  // back post at x - 6
    EXPECT_EQ(flipped.get(166, 100), 0xFFC8925Au);
    EXPECT_EQ(flipped.get(154, 115), 0xFFC8925Au);  // front leg at x - 6
    const gfx::Canvas padded = art::drawn("chair_padded", 160, 120, look(0, 0), true);
    for (int x : {164, 165, 166}) EXPECT_EQ(padded.get(x, 100), 0xFF4A84B4u) << x;
    EXPECT_NE(padded.get(163, 100), 0xFF4A84B4u);
}

TEST(SeatsArt, UnmovingSeatsMirrorExactlyOrIgnoreTheFlip) {
    // Seven pieces must draw identically with and without the flip. chair, chair_padded,
    // rocking_chair and sofa_cozy are not in this list.
    for (const char* id : {"sofa", "sofa_big", "side_table", "coffee_table", "dining_table", "beanbag", "stool"})
        EXPECT_EQ(art::diffCount(art::drawn(id, 160, 120, look(0, 0)), art::drawn(id, 160, 120, look(0, 0), true)), 0)
            << id;
}

TEST(SeatsArt, SofaCushionsBySize) {
    auto cushions = [](const char* id) {
        const gfx::Canvas c = art::drawn(id, 160, 120, look(0, 0));
        // Count the outline runs that separate cushions on the cushion's middle row.
        int edges = 0;
        // Counts each place where an outline run ends, an outline pixel followed by a non-outline
        // one, across x 100 to 219.
        for (int x = 100; x < 220; ++x) edges += c.get(x, 112) == gfx::kOutline && c.get(x + 1, 112) != gfx::kOutline;
        return edges;
    };
    EXPECT_EQ(cushions("sofa"), cushions("sofa_cozy"));
    EXPECT_EQ(cushions("sofa_big"), cushions("sofa") + 1);
}

// At rest the rocker touches rows y - 2 and y - 1 under the anchor and rises to y - 4 nine pixels
// left. A phase of 0.2 must move the leftmost ink, and -0.2 must change more than 30 pixels.
TEST(SeatsArt, RockingChairRestsOnItsRockerAndRollsWithThePhase) {
    const gfx::Canvas rest = art::drawn("rocking_chair", 160, 120, look(0, 0));
    EXPECT_EQ(rest.get(160, 118), gfx::kOutline);
    EXPECT_EQ(rest.get(160, 119), gfx::kOutline);
    EXPECT_EQ(rest.get(151, 116), gfx::kOutline);  // the rocker's end rises
    const art::Ink a = art::inkOf(rest), b = art::inkOf(art::drawn("rocking_chair", 160, 120, look(0.2, 0)));
    EXPECT_NE(a.minX, b.minX);
    EXPECT_GT(art::diffCount(rest, art::drawn("rocking_chair", 160, 120, look(-0.2, 0))), 30);
}

TEST(SeatsArt, BeanBagDipsAndBulgesAsTheWobbleDecays) {
    struct Case {
        double w;
        int top;  // first row of ink above the floor line
    } cases[] = {{0, -15}, {0.3, -15}, {0.8, -11}, {1, -17}};
    for (const Case& k : cases) EXPECT_EQ(art::inkOf(art::drawn("beanbag", 160, 120, look(0, k.w))).minY - 120, k.top) << k.w;
}

TEST(SeatsArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

// Each piece plain and flipped, four rocking chair phases and two bean bag wobbles; 72, 48 and 6
// go to art::writeSheet as they stand.
TEST(SeatsArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        cells.push_back({id, look(0, 0)});
        cells.push_back({id, look(0, 0), true});
    }
    for (double p : {-0.3, -0.15, 0.15, 0.3}) cells.push_back({"rocking_chair", look(p, 0)});
    for (double w : {0.8, 1.0}) cells.push_back({"beanbag", look(0, w)});
    art::writeSheet("seats", cells, 72, 48, 6);
}
