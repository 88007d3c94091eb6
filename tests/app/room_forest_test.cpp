// The forest scenes in a headless Room: felling a grown tree (the logs come
// at once, the pet swings the axe), and the beaver that takes a tree while
// the player watches or while away. With KT_SHEETS set, pictures of both
// scenes are written there.
#include "garden_room_fixture.h"

#include "app/room/room_update.h"
#include "core/items.h"
#include "core/plants.h"
#include "gfx/pet.h"

using namespace app;
using gardenfix::GardenRoom;
using gardenfix::kNoon;
using gardenfix::piece;
using sound::Sfx;

namespace {

constexpr uint32_t kSteel = 0xffa8a2b0;
constexpr uint32_t kBeaverFur = 0xff8a5a34;

core::Placed grownOak(int x) {
    core::Placed p = piece("tree_spot", x, 150);
    p.text = "oak";
    p.goal = p.progress = 1440;
    p.time2 = kNoon;
    return p;
}

int countColour(const gfx::Canvas& c, uint32_t colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += c.get(x, y) == colour;
    return n;
}

}  // namespace

struct RoomForest : GardenRoom {
    void SetUp() override {
        GardenRoom::SetUp();
        game().here = game().petRoom = "forest";
        game().house["forest"];
        frame();
        holdPet(100);
    }
    // Runs the frames until the felling clock is just below `t`.
    void fellTo(double t) {
        room->forest.fellTime = t - 1.0 / 60;
        frame();
    }
};

TEST_F(RoomForest, AGrownTreeGivesItsLogsAtOnceAndThePetFellsIt) {
    const size_t i = put(grownOak(200));
    click(200, 120);
    EXPECT_EQ(core::countOf(game().inv, "log_oak"), core::findWood("oak")->logs);
    EXPECT_TRUE(pieces()[i].text.empty());
    EXPECT_TRUE(room->forest.fellActive);
    EXPECT_TRUE(room->forest.fellByPet);
    EXPECT_EQ(room->forest.fellDir, 1);  // away from the pet
    EXPECT_EQ(room->walk.petX, 186);
    EXPECT_FALSE(room->walk.facingLeft);
    EXPECT_EQ(room->garden.pokeT, 0);
    EXPECT_EQ(gardenfix::saves(), 1);

    // Leaving early loses nothing.
    RoomServices s = room->services();
    goTo(room->frame(app, game(), game().pet), s, *room, "forest_deep", 0);
    EXPECT_FALSE(room->forest.fellActive);
    EXPECT_EQ(core::countOf(game().inv, "log_oak"), core::findWood("oak")->logs);
}

TEST_F(RoomForest, WithoutThePetTheTreeFallsTowardTheMiddle) {
    struct Case {
        int x;
        bool here;  // asleep here, else asleep in another room
        int dir;
    };
    for (const Case c : {Case{100, true, 1}, Case{200, false, -1}, Case{159, false, 1}}) {
        SCOPED_TRACE(c.x);
        pieces().clear();
        room->forest.fellActive = false;
        game().pet.asleep = true;
        game().petRoom = c.here ? "forest" : "living";
        holdPet(20);
        put(grownOak(c.x));
        click(c.x, 120);
        EXPECT_TRUE(room->forest.fellActive);
        EXPECT_FALSE(room->forest.fellByPet);
        EXPECT_EQ(room->forest.fellDir, c.dir);
    }
}

TEST_F(RoomForest, TheTreeIsChoppedOnlyOncePerFelling) {
    put(grownOak(200));
    put(grownOak(260));
    click(200, 120);
    click(260, 120);  // a second tree waits until this one is down
    EXPECT_EQ(core::countOf(game().inv, "log_oak"), core::findWood("oak")->logs);
}

TEST_F(RoomForest, TheAxeIsRaisedBehindThenStrikesTheTrunk) {
    put(grownOak(200));
    click(200, 120);
    const int F = 146 - gfx::tuftletBodyTop(3, game().pet.look.vary) / 2;
    const int G = 186 + 5;
    fellTo(0.43);  // just after the first strike's hold: raised behind
    EXPECT_GT(countColour(canvas, kSteel, G - 20, F - 20, G - 4, F), 0);
    sheet("forest_axe_raised.bmp");
    fellTo(0.8);  // the second strike
    EXPECT_GT(countColour(canvas, kSteel, G + 2, F, G + 20, F + 16), 0);
    EXPECT_EQ(countColour(canvas, kSteel, G - 20, F - 20, G - 4, F), 0);
    sheet("forest_axe_strike.bmp");
    fellTo(3.3);
    sheet("forest_felled.bmp");
    fellTo(3.8);
    EXPECT_EQ(countColour(canvas, kSteel, 150, 100, 260, 160), 0);
}

TEST_F(RoomForest, TheFellingEndsWithItsToastAndLogs) {
    put(grownOak(200));
    click(200, 120);
    clearLog();
    wait(4.0);
    EXPECT_FALSE(room->forest.fellActive);
    EXPECT_EQ(app.toast, "Tree felled! 4 x " + std::string(i18n::T("item.log_oak")));
}

TEST_F(RoomForest, TheBeaverTakesATreeWhileThePlayerWatches) {
    const size_t i = put(grownOak(200));
    frame();
    ASSERT_EQ(room->forest.grownTrees.size(), 1u);
    // The night tick takes the tree.
    core::Placed& spot = pieces()[i];
    spot.text.clear();
    spot.state = 2;
    spot.progress = spot.goal = 0;
    game().beaverTaken = 1;
    clearLog();
    frame();
    EXPECT_TRUE(room->forest.beaverRunning);
    EXPECT_EQ(room->forest.beaverX, 200);
    EXPECT_EQ(room->forest.beaverWood, 0);
    EXPECT_EQ(game().beaverTaken, 0);
    EXPECT_TRUE(app.toast.empty());
    EXPECT_EQ(gardenfix::saves(), 1);

    // Walking in, gnawing at the trunk's left, then dragging it off.
    const double W = (200 - 12 - room->forest.beaverStartX) / 55;
    while (room->forest.beaverTime < W + 1) frame(0.1);
    EXPECT_GT(countColour(canvas, kBeaverFur, 176, 130, 196, 150), 0);
    sheet("forest_beaver_gnaw.bmp");
    while (room->forest.beaverTime < W + 3.9) frame(0.1);
    sheet("forest_beaver_fall.bmp");
    while (room->forest.beaverTime < W + 6) frame(0.1);
    sheet("forest_beaver_drag.bmp");
    wait(15);
    EXPECT_FALSE(room->forest.beaverRunning);
    int thuds = 0;
    for (const gardenfix::Heard& h : gardenfix::heardList())
        thuds += h.effect == static_cast<int>(Sfx::Bump) && h.pitch == 0.6;
    EXPECT_EQ(thuds, 1);
}

TEST_F(RoomForest, TreesTakenWhileAwayAreNews) {
    game().here = "garden";
    frame();
    game().beaverTaken = 2;
    game().here = game().petRoom = "forest";  // the pet went ahead: only the news is saved
    clearLog();
    frame();
    EXPECT_FALSE(room->forest.beaverRunning);
    EXPECT_EQ(app.toast, "Oh! A beaver felled 2 trees and dragged them off.");
    EXPECT_TRUE(heard(Sfx::BadNews));
    EXPECT_EQ(game().beaverTaken, 0);
    EXPECT_EQ(gardenfix::saves(), 1);
}
