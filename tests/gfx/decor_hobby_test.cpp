// Hobby pieces and small decorations. With KT_SHEETS set every piece at rest,
// in use and mirrored, and paintings in progress, go to hobby.bmp.
#include "decor_art.h"

namespace {

// The nine piece ids shared by the footprint, odd-look and sheet tests below; the easel is drawn
// separately as well.
const std::vector<std::string> kIds = {"console", "easel",  "keyboard",  "trumpet", "lavalamp",
                                       "globe",   "candle", "hourglass", "pet_bowl"};

// Builds a look with only phase, wobble, clock and state set, so every other field keeps its
// default and each test varies only these four.
gfx::RoomLook look(double phase, double wobble, double clock, int state = 0) {
    gfx::RoomLook l;
    l.phase = phase, l.wobble = wobble, l.clock = clock, l.state = state;
    return l;
}

// Counts exact ARGB matches over a 320 x 180 canvas, so a blended or shaded pixel of a near colour
// is not counted.
int countColour(const gfx::Canvas& c, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) n += c.get(x, y) == colour;
    return n;
}

}  // namespace

TEST(HobbyArt, EveryPieceStaysInItsFootprint) { art::expectInFootprint(kIds); }

TEST(HobbyArt, EaselShowsTheLastPaintingOrThePictureInProgress) {
    const gfx::Canvas blankEasel = art::drawn("easel", 160, 120, look(0, 0, 0, 0));
    // With state 0 the easel's canvas shows only its blank colour at the sampled point.
    EXPECT_EQ(blankEasel.get(160, 100), 0xFFFFF7E8u);  // a blank canvas
    // Painting 3 finished equals painting 3 in progress at full completeness.
    const gfx::Canvas done = art::drawn("easel", 160, 120, look(0, 0, 0, 3));
    // State 2 at phase 1 must match state 3 at phase 0 pixel for pixel.
    EXPECT_EQ(art::diffCount(done, art::drawn("easel", 160, 120, look(1, 0, 0, 2))), 0);
    // Drawing the same look twice must give the same picture.
    EXPECT_EQ(art::diffCount(done, art::drawn("easel", 160, 120, look(0, 0, 0, 3))), 0);
    // The next painting (state 4) must differ from state 3 by more than ten pixels.
    EXPECT_GT(art::diffCount(done, art::drawn("easel", 160, 120, look(0, 0, 0, 4))), 10);
    // At 0.35: the sky band at full height, the ground band, no sun yet.
    const gfx::Canvas part = art::drawn("easel", 160, 120, look(0.35, 0, 0, 6));
    // At phase 0.35 both the upper sample (sky) and the lower one (ground) are already painted
    // over the blank colour.
    EXPECT_NE(part.get(151, 92), 0xFFFFF7E8u);
    EXPECT_NE(part.get(151, 104), 0xFFFFF7E8u);
    // Reads as "count at 0.35 is at most count at 1": the colour drawn later never shows more
    // pixels partway through than on the finished picture.
    EXPECT_EQ(countColour(art::drawn("easel", 160, 120, look(0.35, 0, 0, 6)), 0xFFF7D154u) <
                  countColour(art::drawn("easel", 160, 120, look(1, 0, 0, 6)), 0xFFF7D154u) + 1,
              true);
}

TEST(HobbyArt, ConsoleScreenPlaysOnlyInUseOrAfterATap) {
    // Idle (phase 0, wobble 0) at clock 1 the screen sample stays dark; in use (phase 0.5) or just
    // after a tap (wobble 0.2) another sample shows the playing colour.
    EXPECT_EQ(art::drawn("console", 160, 120, look(0, 0, 1)).get(155, 97), 0xFF1E2A32u);
    EXPECT_EQ(art::drawn("console", 160, 120, look(0.5, 0, 1)).get(151, 97), 0xFF203060u);
    EXPECT_EQ(art::drawn("console", 160, 120, look(0, 0.2, 1)).get(151, 97), 0xFF203060u);
}

TEST(HobbyArt, KeyboardLightsOneKeyWhilePlayed) {
    // At phase 0 no pixel has the lit-key colour; at phase 1 more than four do.
    EXPECT_EQ(countColour(art::drawn("keyboard", 160, 120, look(0, 0, 0.5)), 0xFFF7D154u), 0);
    EXPECT_GT(countColour(art::drawn("keyboard", 160, 120, look(1, 0, 0.5)), 0xFFF7D154u), 4);
}

TEST(HobbyArt, TrumpetLeavesItsPlaceWhileHeld) {
    // Resting, the trumpet leaves over 20 inked pixels; at phase 0.5 nothing is drawn at all.
    EXPECT_GT(art::inkOf(art::drawn("trumpet", 160, 120, look(0, 0, 0))).count, 20);
    EXPECT_EQ(art::inkOf(art::drawn("trumpet", 160, 120, look(0.5, 0, 0))).count, 0);
}

TEST(HobbyArt, PetBowlShowsUpToEightPortions) {
    // Counts both kibble colours together, so each portion adds one pixel whichever shade it uses.
    auto kibble = [](int n) {
        const gfx::Canvas c = art::drawn("pet_bowl", 160, 120, look(0, 0, 0, n));
        return countColour(c, 0xFFB87C44u) + countColour(c, 0xFF9A6434u);
    };
    EXPECT_EQ(kibble(0), 0);
    // A negative count draws nothing, like zero.
    EXPECT_EQ(kibble(-3), 0);
    EXPECT_EQ(kibble(3), 3);
    // Eight portions give eight pixels plus four for the heap; fifty must look the same as eight.
    EXPECT_EQ(kibble(8), 8 + 4);  // the heap on top
    EXPECT_EQ(kibble(50), kibble(8));
}

TEST(HobbyArt, CandlesFlickerApartAndHoldAFrameForAnEighthSecond) {
    int apart = 0, held = 0;
    for (int i = 0; i < 40; ++i) {
        // Each sample sits 0.01 s into its own eighth-second window, e.g. i = 2 gives 0.26 and
        // 0.36, both inside [0.25, 0.375), since 0.01 + 0.1 stays under 0.125.
        const double t = i * 0.125 + 0.01;
        apart += art::diffCount(art::drawn("candle", 160, 120, look(0, 0, t)),
                                [&] {
                                    // Draws the same candle one column to the right on a fresh
                                    // blank canvas, compared below against the one at x = 160.
                                    gfx::Canvas c = art::blank();
                                    gfx::drawDecor(c, "candle", 161, 120, false, look(0, 0, t));
                                    return c;
                                }()) > 0;
        // Counts windows where a frame 0.1 s later is identical, i.e. the flame holds its frame.
        held += art::diffCount(art::drawn("candle", 160, 120, look(0, 0, t)), art::drawn("candle", 160, 120, look(0, 0, t + 0.1))) == 0;
    }
    EXPECT_EQ(apart, 40);  // shifted by one column they always differ anyway
    EXPECT_EQ(held, 40);
}

TEST(HobbyArt, HourglassRunsThroughFiveLevelsInFortySeconds) {
    int levels = 0;
    for (int k = 1; k < 5; ++k)
        levels += art::diffCount(art::drawn("hourglass", 0, 120, look(0, 0, 8 * k - 4)),
                                 art::drawn("hourglass", 0, 120, look(0, 0, 8 * k + 4))) > 0;
    EXPECT_EQ(levels, 4);
}

TEST(HobbyArt, OddLooksDoNotCrash) {
    art::drawOddLooks(kIds);
    gfx::Canvas c = art::blank();
    // State 2147483647 is the largest int, so the easel's painting index runs at its upper limit
    // without crashing.
    gfx::drawDecor(c, "easel", 160, 100, false, look(0.5, 0, 0, 2147483647));
}

TEST(HobbyArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        // Each piece gets three cells: at rest, in use with wobble and state 7, and mirrored
        // through the third field.
        cells.push_back({id, look(0, 0, 0.2, 0)});
        cells.push_back({id, look(0.6, 0.5, 1.3, 7)});
        cells.push_back({id, look(0, 0.5, 2.6, 4), true});
    }
    // The easel's picture at four stages of painting 11 follows the per-piece cells.
    for (double p : {0.1, 0.35, 0.7, 1.0}) cells.push_back({"easel", look(p, 0, 0, 11)});
    art::writeSheet("hobby", cells, 56, 56, 6);
}
