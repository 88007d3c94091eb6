// Lights, sparkles and the rainbow picture. With KT_SHEETS set every piece
// at a few moments, and the moon lamp dark, go to lights.bmp.
#include "decor_art.h"

namespace {

// Seven pieces for the footprint, flip, odd-look and sheet tests.
const std::vector<std::string> kIds = {"fairylights", "rainbow", "moonlamp", "disco_ball",
                                       "star_projector", "crystal", "snowglobe"};

// Sets clock, wobble and lightsOn; lights default to on, so a test must pass false to darken them.
gfx::RoomLook look(double clock, double wobble = 0, bool lights = true) {
    gfx::RoomLook l;
    l.clock = clock, l.wobble = wobble, l.lightsOn = lights;
    return l;
}

}  // namespace

TEST(LightsArt, EveryPieceStaysInItsFootprint) {
    // The moon lamp's glow pixels fall just below its footprint.
    art::expectInFootprint(kIds, 3);
}

TEST(LightsArt, FairyWireSagsBetweenThreeHighPoints) {
    const gfx::Canvas c = art::drawn("fairylights", 160, 40, look(0));
    // The wire touches row 42 at both ends and the middle, 42 px apart from x = 118.
    for (int i : {0, 42, 84}) EXPECT_EQ(c.get(160 - 42 + i, 42), 0xFF6B6474u) << i;
    // Halfway between those points it sags seven rows lower, to row 49.
    for (int i : {21, 63}) EXPECT_EQ(c.get(160 - 42 + i, 49), 0xFF6B6474u) << i;
    // Bulb 3 and bulb 38 share the first colour; lit, or dimmed at other moments.
    EXPECT_EQ(c.get(160 - 42 + 3, 40 + 3 + 2 + 1), 0xFFF7D154u);
    int dimmed = 0;
    // Twenty samples in 0.05 s steps; more than three must show that bulb not in its lit colour.
    for (double t = 0; t < 1; t += 0.05) dimmed += art::drawn("fairylights", 160, 40, look(t)).get(121, 46) != 0xFFF7D154u;
    EXPECT_GT(dimmed, 3);
}

TEST(LightsArt, MoonLampIsPaleAndGlowlessWithTheLightsOff) {
    const gfx::Canvas on = art::drawn("moonlamp", 160, 40, look(0, 0, true));
    const gfx::Canvas off = art::drawn("moonlamp", 160, 40, look(0, 0, false));
    EXPECT_EQ(on.get(156, 61), 0xFFF7D154u);
    EXPECT_EQ(off.get(156, 61), 0xFFF7E3C4u);
    // With lights on a glow pixel lies below the moon; with lights off that spot stays background.
    EXPECT_NE(on.get(151, 70), art::kBack);
    EXPECT_EQ(off.get(151, 70), art::kBack);
}

TEST(LightsArt, CrystalFadesThroughItsTones) {
    const gfx::Canvas zero = art::drawn("crystal", 0, 120, look(0));
    EXPECT_EQ(zero.get(0, 110), 0xFF9CD8FFu);  // the middle spike's inside
    // The tone is sampled again at a clock of 1 / 0.12, about 8.33 s.
    const gfx::Canvas later = art::drawn("crystal", 0, 120, look(1 / 0.12));
    EXPECT_EQ(later.get(0, 110), 0xFFC8A8FFu);
}

TEST(LightsArt, SnowGlobeFlakesFallAndJumpWhenShaken) {
    const gfx::Canvas a = art::drawn("snowglobe", 160, 120, look(0.3));
    // A wobble of -1 draws the same as no shake; 0.6 moves the flakes, and so does a later clock.
    EXPECT_EQ(art::diffCount(a, art::drawn("snowglobe", 160, 120, look(0.3, -1))), 0);
    EXPECT_GT(art::diffCount(a, art::drawn("snowglobe", 160, 120, look(0.3, 0.6))), 0);
    EXPECT_GT(art::diffCount(a, art::drawn("snowglobe", 160, 120, look(0.9))), 0);
}

TEST(LightsArt, DiscoBallTurnsAndStarHolesFlash) {
    // Between 0 s and 0.2 s more than 20 pixels of the ball change.
    EXPECT_GT(art::diffCount(art::drawn("disco_ball", 160, 40, look(0)), art::drawn("disco_ball", 160, 40, look(0.2))), 20);
    int flashes = 0;
    for (double t = 0; t < 1.4; t += 0.1)
        flashes += art::diffCount(art::drawn("star_projector", 160, 120, look(0)), art::drawn("star_projector", 160, 120, look(t))) > 0;
    EXPECT_GT(flashes, 2);
}

TEST(LightsArt, FlipChangesNothing) {
    for (const std::string& id : kIds)
        EXPECT_EQ(art::diffCount(art::drawn(id, 160, 100, look(1.1)), art::drawn(id, 160, 100, look(1.1), true)), 0) << id;
}

TEST(LightsArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(LightsArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        // The wide garland is left out of the 48 x 48 sheet and written on its own below.
        if (id == "fairylights") continue;
        cells.push_back({id, look(0)});
        // Each piece is shown still, later with a bump, and later with the lights off.
        cells.push_back({id, look(1.7, 0.5)});
        cells.push_back({id, look(3.1, 0, false)});
    }
    art::writeSheet("lights", cells, 48, 48, 6);
    std::vector<art::Cell> garland = {{"fairylights", look(0)}, {"fairylights", look(0.4)}};
    // The garland sheet is written only when KT_SHEETS is set.
    if (std::getenv("KT_SHEETS")) art::writeSheet("fairylights", garland, 100, 30, 1);
}
