// Playground pieces and the rocking horse. With KT_SHEETS set every piece at
// rest, in use and mirrored, and the horse through its rocking, go to playground.bmp.
#include "decor_art.h"

namespace {

const std::vector<std::string> kIds = {"swing", "sandbox", "slide", "seesaw", "trampoline", "ballpit", "rockinghorse"};

gfx::RoomLook look(double phase, double progress = 0) {
    gfx::RoomLook l;
    l.phase = phase, l.progress = progress;
    return l;
}

}  // namespace

TEST(PlaygroundArt, EveryPieceStaysInItsFootprint) {
    std::vector<std::string> ids = kIds;
    ids.erase(ids.begin() + 1);
    art::expectInFootprint(ids);
    art::expectInFootprint({"sandbox"}, 15);  // the castle's flag stands high above the box
}

TEST(PlaygroundArt, SwingSeatHangsOnThirtyPixelRopes) {
    const gfx::Canvas rest = art::drawn("swing", 160, 120, look(0));
    EXPECT_EQ(rest.get(160, 106), gfx::kOutline);  // seat top row at y - 14
    EXPECT_EQ(rest.get(160, 107), 0xFFD8433Cu);
    const gfx::Canvas out = art::drawn("swing", 160, 120, look(0.5));
    EXPECT_EQ(out.get(174, 102), gfx::kOutline);  // x + 14, row y - 18
    EXPECT_EQ(out.get(174, 103), 0xFFD8433Cu);
}

TEST(PlaygroundArt, SandCastleOnlyPastOneHalf) {
    const gfx::Canvas plain = art::drawn("sandbox", 160, 120, look(0, 0));
    EXPECT_EQ(art::diffCount(plain, art::drawn("sandbox", 160, 120, look(0, 0.5))), 0);
    EXPECT_GT(art::diffCount(plain, art::drawn("sandbox", 160, 120, look(0, 0.51))), 80);
}

TEST(PlaygroundArt, SlideLadderAndChuteSwapWithTheFlip) {
    const gfx::Canvas plain = art::drawn("slide", 160, 120, look(0));
    const gfx::Canvas flipped = art::drawn("slide", 160, 120, look(0), true);
    for (int x : {173, 179}) EXPECT_EQ(plain.get(x, 111), gfx::kOutline);
    for (int x : {141, 147}) EXPECT_EQ(flipped.get(x, 111), gfx::kOutline);
    EXPECT_EQ(plain.get(139, 115), 0xFFF08A3Cu);    // the chute's end at x - 21
    EXPECT_EQ(flipped.get(181, 115), 0xFFF08A3Cu);  // and at x + 21
}

TEST(PlaygroundArt, SeesawTiltsAndTrampolineDips) {
    const gfx::Canvas level = art::drawn("seesaw", 160, 120, look(0));
    EXPECT_EQ(level.get(188, 111), 0xFF9A5D3Au);
    EXPECT_EQ(art::drawn("seesaw", 160, 120, look(0.1)).get(188, 114), 0xFF9A5D3Au);
    const gfx::Canvas flat = art::drawn("trampoline", 160, 120, look(0));
    EXPECT_EQ(art::diffCount(flat, art::drawn("trampoline", 160, 120, look(0.12))), 0);
    const gfx::Canvas deep = art::drawn("trampoline", 160, 120, look(0.9));
    EXPECT_EQ(flat.get(160, 110), gfx::kOutline);
    EXPECT_EQ(deep.get(160, 114), gfx::kOutline);
    EXPECT_EQ(art::diffCount(deep, art::drawn("trampoline", 160, 120, look(5))), 0);
}

TEST(PlaygroundArt, RockingHorseTurnsItsWholePictureByTheAngle) {
    const gfx::Canvas rest = art::drawn("rockinghorse", 160, 120, look(0));
    // A tiny angle is drawn directly, untouched but for the rockers' tilt.
    EXPECT_LE(art::diffCount(rest, art::drawn("rockinghorse", 160, 120, look(0.005))), 4);
    for (double phi : {0.3, -0.3}) {
        const gfx::Canvas rocked = art::drawn("rockinghorse", 160, 120, look(phi));
        EXPECT_GT(art::diffCount(rest, rocked), 40) << phi;
        // Similar amount of ink: the picture is turned, not lost.
        const int a = art::inkOf(rest).count, b = art::inkOf(rocked).count;
        EXPECT_NEAR(b, a, a / 5) << phi;
    }
    // The saddle rides with the seat point of the rider.
    double sx = 0, sy = 0;
    gfx::rockingHorseSeat(160, 120, false, 0.3, &sx, &sy);
    const gfx::Canvas rocked = art::drawn("rockinghorse", 160, 120, look(0.3));
    int red = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            red += rocked.get(static_cast<int>(sx) + dx, static_cast<int>(sy) + dy) == 0xFFD8433Cu;
    EXPECT_GT(red, 4);
}

TEST(PlaygroundArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(PlaygroundArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        cells.push_back({id, look(0)});
        cells.push_back({id, look(0.4, 1)});
        cells.push_back({id, look(-0.3, 1), true});
    }
    for (double p : {-0.25, -0.1, 0.1, 0.25}) cells.push_back({"rockinghorse", look(p)});
    art::writeSheet("playground", cells, 64, 64, 6);
}
