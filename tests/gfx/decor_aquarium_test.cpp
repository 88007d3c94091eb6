// The aquarium: clear water and fish while cared for, fish at the surface
// when food is due, green water and stalks once dead; bubbles after a tap.
#include <gtest/gtest.h>

#include "decor_pic.h"

namespace {

using namespace decorpic;

// Sets only care, clock and wobble on a default look; the tests pass a time as clock and a tap
// strength as wobble.
gfx::RoomLook tank(int care, double clock = 1.0, double wobble = 0) {
    gfx::RoomLook look;
    look.care = care;
    look.clock = clock;
    look.wobble = wobble;
    return look;
}

// fishPixels adds up the count of each of these three body colours, so a fish counts whichever
// colour it is drawn in.
const uint32_t kFishBody[] = {0xFFF7D154, 0xFFF08A3C, 0xFFF4A6B8};

int fishPixels(const gfx::Canvas& c) {
    int n = 0;
    for (uint32_t b : kFishBody) n += count(c, b);
    return n;
}

TEST(AquariumDecor, SitsInItsFootprintAndSurvivesOddLooks) {
    EXPECT_EQ(footprintFault("aquarium", tank(0), 4), "");
    EXPECT_EQ(footprintFault("aquarium", tank(2), 4), "");
    drawOddLooks({"aquarium"});
}

TEST(AquariumDecor, WaterShowsTheCareState) {
    const int x = 160, y = 150;
    struct Case {
        int care;
        uint32_t water;
    } cases[] = {{0, 0xFF7FC8E8}, {1, 0xFF86C4CC}, {2, 0xFF9AB48A}, {5, 0xFF9AB48A}};
    // Each case checks one water pixel at (x - 17, y - 30); care 5 expects the care 2 colour, so
    // every state from 2 up shares the dead water.
    for (const Case& k : cases) EXPECT_EQ(drawn("aquarium", x, y, tank(k.care)).get(x - 17, y - 30), k.water) << k.care;
    // Dead: brown stalks, no fish; any state above 2 looks the same.
    const gfx::Canvas dead = drawn("aquarium", x, y, tank(2));
    EXPECT_EQ(fishPixels(dead), 0);
    EXPECT_GT(count(dead, 0xFF63392A), 10);
    EXPECT_TRUE(same(dead, drawn("aquarium", x, y, tank(3))));
    EXPECT_GT(fishPixels(drawn("aquarium", x, y, tank(0))), 20);
}

TEST(AquariumDecor, HungryFishGatherAtTheSurface) {
    const int x = 160, y = 150;
    for (double t : {0.0, 2.5, 7.1}) {
        const gfx::Canvas c = drawn("aquarium", x, y, tank(1, t));
        // Only pixels that differ from the dead tank at the same clock are checked; any of them in
        // a fish colour must sit at row y - 31 or higher.
        for (auto [px, py] : diff(c, drawn("aquarium", x, y, tank(2, t)))) {
            const uint32_t p = c.get(px, py);
            const bool fish = p == kFishBody[0] || p == kFishBody[1] || p == kFishBody[2];
            EXPECT_TRUE(!fish || py <= y - 31) << t << ": " << px << "," << py;
        }
    }
}

TEST(AquariumDecor, ATapSendsUpMoreBubbles) {
    const int x = 160, y = 150;
    // Counts bubble-coloured pixels in the box from (x - 17, y - 36) to (x + 10, y - 10), with
    // care and clock held fixed so only wobble changes.
    auto bubbles = [&](double wobble) {
        int n = 0;
        const gfx::Canvas c = drawn("aquarium", x, y, tank(0, 0.3, wobble));
        for (int py = y - 36; py <= y - 10; ++py)
            for (int px = x - 17; px <= x + 10; ++px) n += c.get(px, py) == 0xFFFFF7E8u;
        return n;
    };
    // Three bubbles is the line between an untapped tank (at most 3) and a tapped one (more than
    // 3).
    EXPECT_LE(bubbles(0), 3);
    EXPECT_GT(bubbles(0.5), 3);
}

TEST(AquariumDecor, FlipChangesNothing) {
    EXPECT_TRUE(same(drawn("aquarium", 160, 150, tank(0)), drawn("aquarium", 160, 150, tank(0), true)));
}

TEST(AquariumDecor, Sheet) {
    // Writes one cell per care state plus a tapped tank; the test only produces the picture, hence
    // SUCCEED.
    writeSheet({{"aquarium", tank(0), false, "fine"},
                {"aquarium", tank(1), false, "due"},
                {"aquarium", tank(2), false, "dead"},
                {"aquarium", tank(0, 1.0, 0.6), false, "tapped"}},
               "decor_aquarium");
    SUCCEED();
}

}  // namespace
