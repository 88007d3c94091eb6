// The lift and the stairways. With KT_SHEETS set the lift in its states and
// both stairways go to lift.bmp.
#include "decor_art.h"

namespace {

// The lift and both stairways, used by the footprint, odd-look and sheet tests.
const std::vector<std::string> kIds = {"elevator", "stairs", "stairs_up"};

// Sets the five lift fields and the clock; all other look fields stay at their defaults.
gfx::RoomLook liftLook(int level, int dir, double open, bool called, bool riding, double clock) {
    gfx::RoomLook l;
    l.liftLevel = level, l.liftDir = dir, l.liftOpen = open, l.liftCalled = called, l.liftRiding = riding;
    l.clock = clock;
    return l;
}

}  // namespace

TEST(LiftArt, EveryPieceStaysInItsFootprint) {
    // The call panel sits just beside the lift's shaft.
    art::expectInFootprint(kIds, 3);
}

TEST(LiftArt, DisplayShowsTheLevelAndABlinkingArrowWhileMoving) {
    const gfx::Canvas still = art::drawn("elevator", 160, 120, liftLook(2, 0, 0, false, false, 0.1));
    // With direction 0 the display shows no arrow at the sampled point, only its background.
    EXPECT_EQ(still.get(154, 66), 0xFF1C1A24u);  // no arrow
    const gfx::Canvas up = art::drawn("elevator", 160, 120, liftLook(2, 1, 0, false, false, 0.1));
    EXPECT_EQ(up.get(154, 66), 0xFF7CE070u);  // tip at (x - 6, y - 54)
    EXPECT_EQ(up.get(154, 67), 0xFF7CE070u);
    // The arrow tip is one pixel wide, so the column left of it stays background.
    EXPECT_EQ(up.get(153, 66), 0xFF1C1A24u);
    const gfx::Canvas down = art::drawn("elevator", 160, 120, liftLook(2, -1, 0, false, false, 0.1));
    EXPECT_EQ(down.get(154, 68), 0xFF7CE070u);  // tip at (x - 6, y - 52)
    EXPECT_EQ(down.get(153, 68), 0xFF1C1A24u);
    // At clock 0.4 the blinking arrow is off while at 0.1 it is on.
    const gfx::Canvas off = art::drawn("elevator", 160, 120, liftLook(2, 1, 0, false, false, 0.4));
    EXPECT_EQ(off.get(154, 66), 0xFF1C1A24u);  // blinked off
    // Level -1 must draw differently from level 2, so negative levels get their own display.
    EXPECT_GT(art::diffCount(still, art::drawn("elevator", 160, 120, liftLook(-1, 0, 0, false, false, 0.1))), 2);
}

TEST(LiftArt, DoorsFollowTheOpeningUnlessThePetRides) {
    const gfx::Canvas shut = art::drawn("elevator", 160, 120, liftLook(0, 0, 0, false, false, 0));
    EXPECT_EQ(shut.get(150, 100), 0xFFDCE4ECu);
    const gfx::Canvas open = art::drawn("elevator", 160, 120, liftLook(0, 0, 1, false, false, 0));
    const gfx::Canvas riding = art::drawn("elevator", 160, 120, liftLook(0, 0, 0, false, true, 0));
    // Riding with the doors at 0 must look exactly like doors fully open, so riding overrides
    // liftOpen.
    EXPECT_EQ(art::diffCount(open, riding), 0);
    EXPECT_NE(open.get(150, 100), 0xFFDCE4ECu);
}

TEST(LiftArt, CallButtonBlinksOnlyWhileCalled) {
    auto button = [](bool called, double t) {
        return art::drawn("elevator", 160, 120, liftLook(0, 0, 0, called, false, t)).get(180, 91);
    };
    // Uncalled, the button keeps its dim colour at both moments; called, it is lit at 0.1 s and
    // dim at 0.5 s.
    EXPECT_EQ(button(false, 0.1), 0xFF5A6470u);
    EXPECT_EQ(button(false, 0.5), 0xFF5A6470u);
    EXPECT_EQ(button(true, 0.1), 0xFFFFD23Cu);
    EXPECT_EQ(button(true, 0.5), 0xFF5A6470u);
}

TEST(LiftArt, StairsArrowBobsAndTheUpArrowStaysPut) {
    int lowest = 0, highest = 200;
    // Sixty frames over 3 s; in each the first outline pixel in column 160 between rows 80 and 99
    // marks the arrow's top.
    for (double t = 0; t < 3; t += 0.05) {
        gfx::RoomLook l;
        l.clock = t;
        const gfx::Canvas c = art::drawn("stairs", 160, 120, l);
        for (int y = 80; y < 100; ++y)
            if (c.get(160, y) == gfx::kOutline) {
                // "lowest" keeps the largest row, the lowest on screen, and "highest" the
                // smallest.
                lowest = std::max(lowest, y), highest = std::min(highest, y);
                break;
            }
    }
    // The arrow's top moves only between 35 and 33 rows above the anchor.
    EXPECT_EQ(highest, 120 - 35);
    EXPECT_EQ(lowest, 120 - 33);
    gfx::RoomLook a, b;
    b.clock = 1.234;
    // The up stairway draws the same at clock 0 and 1.234.
    EXPECT_EQ(art::diffCount(art::drawn("stairs_up", 160, 120, a), art::drawn("stairs_up", 160, 120, b)), 0);
}

TEST(LiftArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(LiftArt, Sheet) {
    // The lift at rest, moving up half-open while called, moving down open at level -2, and
    // carrying the pet at level 12.
    std::vector<art::Cell> cells = {
        {"elevator", liftLook(0, 0, 0, false, false, 0.1)},   {"elevator", liftLook(3, 1, 0.5, true, false, 0.1)},
        {"elevator", liftLook(-2, -1, 1, false, false, 0.1)}, {"elevator", liftLook(12, 0, 0, false, true, 0.1)},
        {"stairs", gfx::RoomLook{}},                           {"stairs_up", gfx::RoomLook{}},
    };
    art::writeSheet("lift", cells, 64, 80, 6);
}
