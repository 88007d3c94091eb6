// Gym pieces, the bike and the gym front layer. With KT_SHEETS set the
// pieces at rest, in use and mirrored, and the front layers, go to gym.bmp.
#include "decor_art.h"

namespace {

const std::vector<std::string> kIds = {"kettlebell", "benchpress", "pecdeck", "treadmill",
                                       "punchbag",   "pullupbar",  "rower",   "bike"};

gfx::RoomLook using_(double phase, double clock = 0.3) {
    gfx::RoomLook look;
    look.phase = phase;
    look.clock = clock;
    return look;
}

gfx::GymHold holdFor(int x, int y, double t) {
    gfx::GymHold h;
    h.t = t, h.x = x, h.y = y, h.arms = 14, h.half = 9, h.dir = 1, h.paw = 0xFFF4C8A0;
    return h;
}

}  // namespace

// The barbell plate rests a few pixels beyond the bench's upright.
TEST(GymArt, EveryPieceStaysInItsFootprint) { art::expectInFootprint(kIds, 5); }

TEST(GymArt, HeldPartsLeaveThePieceWhileInUse) {
    // The bell, the barbell, the pec deck's arms and the pull-up bar are
    // drawn by the piece only at rest; in use they come from the front layer.
    struct Case {
        const char* id;
        int x, y;  // a pixel of the held part, relative to the anchor
    } cases[] = {{"kettlebell", 0, -7}, {"benchpress", 26, -31}, {"pecdeck", 18, -35}, {"pullupbar", 0, -60}};
    for (const Case& k : cases) {
        const gfx::Canvas rest = art::drawn(k.id, 160, 120, using_(0));
        const gfx::Canvas busy = art::drawn(k.id, 160, 120, using_(0.5));
        EXPECT_NE(rest.get(160 + k.x, 120 + k.y), art::kBack) << k.id;
        EXPECT_EQ(busy.get(160 + k.x, 120 + k.y), art::kBack) << k.id;
    }
}

TEST(GymArt, RowerSeatFollowsThePhaseWhereTheRoomSitsThePet) {
    struct Case {
        double phase;
        bool flip;
        int seat;
    } cases[] = {{0, false, 162}, {1, false, 142}, {0.5, false, 152}, {2, false, 142},
                 {-1, false, 162}, {0, true, 158}, {1, true, 178}};
    for (const Case& k : cases) {
        EXPECT_EQ(gfx::rowerSeatX(160, k.flip, k.phase), k.seat);
        const gfx::Canvas c = art::drawn("rower", 160, 120, using_(k.phase), k.flip);
        EXPECT_EQ(c.get(k.seat, 110), 0xFF9B2A35u) << k.phase;
    }
}

TEST(GymArt, TreadmillBeltRunsBackwardsFromTheRunner) {
    // Position of the belt mark within the first 9 columns of the deck.
    auto mark = [](bool flip, double clock) {
        const gfx::Canvas c = art::drawn("treadmill", 160, 120, using_(1, clock), flip);
        for (int k = 0; k < 9; ++k)
            if (c.get(133 + k, 116) == 0xFFA8A2B0u) return k;
        return -1;
    };
    EXPECT_EQ(mark(false, 0), 0);
    EXPECT_EQ(mark(false, 1.0 / 70), 8);  // one pixel to the left, wrapped
    EXPECT_EQ(mark(true, 0), 0);
    EXPECT_EQ(mark(true, 1.0 / 70), 1);  // mirrored: one pixel to the right
    const gfx::Canvas idle = art::drawn("treadmill", 160, 120, using_(0, 5));
    EXPECT_EQ(idle.get(183, 120 - 33), 0xFF6B6474u);  // grey screen at rest
}

TEST(GymArt, PunchbagSwingsByItsPhaseAndATapAddsAWobble) {
    const gfx::Canvas still = art::drawn("punchbag", 160, 120, using_(0));
    EXPECT_GT(art::diffCount(still, art::drawn("punchbag", 160, 120, using_(0.4))), 50);
    gfx::RoomLook tapped;
    tapped.wobble = 0.3;
    EXPECT_GT(art::diffCount(still, art::drawn("punchbag", 160, 120, tapped)), 0);
}

TEST(GymArt, BikeWheelsTurnWithThePhase) {
    EXPECT_GT(art::diffCount(art::drawn("bike", 160, 120, using_(0)), art::drawn("bike", 160, 120, using_(0.6))), 4);
}

TEST(GymFront, DrawsHeldPartsAndArmsOnlyForTheTrainingPieces) {
    for (const char* id : {"kettlebell", "benchpress", "pecdeck", "pullupbar", "rower", "punchbag"}) {
        for (double t : {0.0, 0.5, 1.0}) {
            gfx::Canvas c = art::blank();
            gfx::drawGymFront(c, id, 160, 120, false, holdFor(160, 120, t));
            const art::Ink k = art::inkOf(c);
            EXPECT_GT(k.count, 6) << id;
            EXPECT_GE(k.minY, 40) << id;
        }
    }
    for (const char* id : {"treadmill", "bike", "sofa", ""}) {
        gfx::Canvas c = art::blank();
        gfx::drawGymFront(c, id, 160, 120, false, holdFor(160, 120, 0.5));
        EXPECT_EQ(art::inkOf(c).count, 0) << id;
    }
}

TEST(GymFront, PressedBarRisesThirteenPixelsOverARepetition) {
    auto plateRow = [](double t) {
        gfx::Canvas c = art::blank();
        gfx::drawGymFront(c, "benchpress", 160, 120, false, holdFor(160, 120, t));
        return art::inkOf(c).minY;
    };
    EXPECT_EQ(plateRow(0) - plateRow(1), 13);
}

TEST(GymArt, OddLooksDoNotCrash) {
    art::drawOddLooks(kIds);
    gfx::Canvas c = art::blank();
    gfx::GymHold h = holdFor(160, 120, std::numeric_limits<double>::quiet_NaN());
    for (const std::string& id : kIds) gfx::drawGymFront(c, id, 160, 120, true, h);
    h.t = 1e300;
    for (const std::string& id : kIds) gfx::drawGymFront(c, id, 160, 120, false, h);
    EXPECT_EQ(gfx::rowerSeatX(160, false, std::numeric_limits<double>::quiet_NaN()), 162);
}

TEST(GymArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        cells.push_back({id, using_(0)});
        cells.push_back({id, using_(0.6, 1.3)});
        cells.push_back({id, using_(0), true});
    }
    art::writeSheet("gym", cells, 80, 80, 6);
    // The front layers over a stand-in pet body.
    if (const char* dir = std::getenv("KT_SHEETS")) {
        gfx::Canvas c;
        c.clear(0xFFE8E0D0);
        const char* ids[] = {"kettlebell", "benchpress", "pecdeck", "pullupbar", "rower", "punchbag"};
        for (int i = 0; i < 6; ++i) {
            const int x = 30 + 52 * i, y = 150;
            gfx::RoomLook look = using_(0.5);
            gfx::drawDecor(c, ids[i], x, y, false, look);
            const int px = std::string(ids[i]) == "rower" ? gfx::rowerSeatX(x, false, 0.5) : x - 12;
            const int py = std::string(ids[i]) == "benchpress" ? y - 14 : (std::string(ids[i]) == "pullupbar" ? y - 20 : y - (std::string(ids[i]) == "rower" ? 11 : 0));
            c.ellipse(px, py - 9, 9, 9, 0xFF2B1D33);
            c.ellipse(px, py - 9, 8, 8, 0xFFF4C8A0);
            gfx::drawGymFront(c, ids[i], x, y, false, holdFor(px, py, 0.5));
        }
        EXPECT_TRUE(testsupport::writeLogicalBmp(c, 320, 180, std::string(dir) + "/gym_front.bmp"));
    }
}
