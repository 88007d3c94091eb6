// Taps on garden beds, bushes, fruit trees and tree spots in a headless
// Room: what is harvested, watered or told, what is heard and saved.
#include "garden_room_fixture.h"

#include "core/decor.h"
#include "core/garden.h"
#include "core/pantry.h"
#include "core/plants.h"

using namespace app;
using gardenfix::GardenRoom;
using gardenfix::kNoon;
using gardenfix::piece;
using sound::Sfx;

namespace {

// A carrot bed at (x, y) grown `progress` of its 60 minutes, moist until the
// given time, whose harvest never spoils.
core::Placed carrotBed(int x, int y, double progress, int64_t moistUntil) {
    // A carrot bed at (x, y) with a 60-minute goal, `progress` minutes grown and soil moist until
    // `moistUntil`; the roll of 0.99 keeps the harvest from spoiling, while the spoil test sets it
    // to 0 to force a loss.
    core::Placed p = piece("garden_bed", x, y);
    p.text = "carrot";
    p.goal = 60;
    p.progress = progress;
    p.time1 = moistUntil;
    p.time2 = kNoon;
    p.random = 0.99;
    return p;
}

// A bush or fruit tree whose goal is its plant's full minutes, with `minutesLeft` still to go; for
// example, 0 makes progress equal the goal, so the plant is ripe.
core::Placed bush(const char* id, int x, int y, double minutesLeft) {
    core::Placed p = piece(id, x, y);
    p.goal = core::findBush(id)->minutes;
    p.progress = p.goal - minutesLeft;
    p.time2 = kNoon;
    return p;
}

// The carrots one ripe bed adds in these tests: the crop's base yield plus core::gardenBonus(1).
int carrotYield() { return core::findCrop("carrot")->yield + core::gardenBonus(1); }

}  // namespace

using RoomGarden = GardenRoom;

// ---- beds ----

TEST_F(RoomGarden, RipeBedIsHarvestedFromItsBoxOrUpTo24PixelsAbove) {
    // Each case pairs a tap height with whether it should harvest.
    struct Case {
        int y;
        bool harvested;
    };
    // The bed's box runs from y 128 to 139.
    for (const Case c : {Case{134, true}, Case{106, true}, Case{100, false}}) {
        SCOPED_TRACE(c.y);
        pieces().clear();
        game().inv.clear();
        // The bed stands at y 140, and its box runs from 128 to 139. A tap at 106 is 22 pixels
        // above the top, inside the 24-pixel reach; a tap at 100 is 28 above and misses.
        const size_t i = put(carrotBed(200, 140, 60, kNoon + 3600));
        // Clearing the log makes the sound and save checks see only this case's tap.
        clearLog();
        click(200, c.y);
        EXPECT_EQ(core::countOf(game().inv, "carrot"), c.harvested ? carrotYield() : 0);
        // A harvest empties the bed's crop text, so an empty text marks a harvested bed.
        EXPECT_EQ(pieces()[i].text.empty(), c.harvested);
        if (!c.harvested) continue;
        EXPECT_EQ(app.toast, "Harvested " + std::to_string(carrotYield()) + " x Carrot!");
        EXPECT_TRUE(heard(Sfx::Pickup));
        EXPECT_TRUE(heard(Sfx::Coin, 1.3, 0.12));
        EXPECT_EQ(gardenfix::saves(), 1);
        EXPECT_EQ(room->activity.act, Room::Act::Look);
        EXPECT_EQ(room->activity.actPiece, i);
        // Resetting the pet's act keeps one case's Look from carrying into the next.
        room->activity.act = Room::Act::None;
    }
}

// Boxes span 128 to 139 and 134 to 145, so y 136 lies in both; the bed standing lower wins.
TEST_F(RoomGarden, OfTwoOverlappingRipeBedsTheLowerOneIsHarvested) {
    const size_t back = put(carrotBed(200, 140, 60, kNoon + 3600));
    const size_t front = put(carrotBed(200, 146, 60, kNoon + 3600));
    click(200, 136);
    EXPECT_FALSE(pieces()[back].text.empty());
    EXPECT_TRUE(pieces()[front].text.empty());
}

TEST_F(RoomGarden, AFullPantryLeavesTheBedRipe) {
    const size_t i = put(carrotBed(200, 140, 60, kNoon + 3600));
    // Fills the inventory by exactly the free room, which the assert then confirms is zero.
    core::addItem(game().inv, "carrot", core::storageFreeFor(game(), "carrot"));
    ASSERT_EQ(core::storageFreeFor(game(), "carrot"), 0);
    const int before = core::countOf(game().inv, "carrot");
    click(200, 134);
    // The bed keeps state 3, the state of a ripe bed, and nothing is taken or saved.
    EXPECT_EQ(core::plotState(pieces()[i], kNoon), 3);
    EXPECT_EQ(core::countOf(game().inv, "carrot"), before);
    EXPECT_EQ(app.toast, "No room left! Get a fridge or a freezer.");
    EXPECT_TRUE(heard(Sfx::Buzz));
    EXPECT_EQ(gardenfix::saves(), 0);
}

TEST_F(RoomGarden, ASpoiledHarvestPuffsAndStillCounts) {
    core::Placed bed = carrotBed(200, 140, 60, kNoon + 3600);
    // With a roll of 0 the harvest spoils: the bed is still emptied and saved, but no carrots
    // arrive.
    bed.random = 0;  // below any failure chance
    const size_t i = put(bed);
    click(200, 134);
    EXPECT_TRUE(pieces()[i].text.empty());
    EXPECT_EQ(core::countOf(game().inv, "carrot"), 0);
    EXPECT_EQ(app.toast, "Oh no, the harvest spoiled.");
    EXPECT_TRUE(heard(Sfx::BadNews));
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(RoomGarden, AMoistBedOnlyTellsItsWait) {
    // Half grown (30 of 60 minutes) and moist for another hour, so a tap only tells the wait. The
    // unchanged time1 shows no water was given.
    const size_t i = put(carrotBed(200, 140, 30, kNoon + 3600));
    click(200, 134);
    EXPECT_EQ(app.toast, "Carrot: ripe in 30 min");
    EXPECT_TRUE(heard(Sfx::Tick, 1.3));
    EXPECT_EQ(gardenfix::saves(), 0);
    EXPECT_EQ(pieces()[i].time1, kNoon + 3600);
}

// The three cases are a can holding 5 water (one is used, leaving 4 of 10), no can at all, and an
// empty can.
TEST_F(RoomGarden, ADryBedIsWateredFromTheCanAndThePetLooks) {
    struct Case {
        bool can;
        int water;
        std::string toast;
        Sfx sound;
    };
    const std::vector<Case> cases = {
        {true, 5, "Watered! Can: 4/10 Carrot: ripe in 30 min", Sfx::Sprinkle},
        {false, 5, "You have no watering can. The shop has one under Garden.", Sfx::Denied},
        {true, 0, "The can is empty. Fill it at the well or the sink.", Sfx::Denied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        pieces().clear();
        game().inv.clear();
        if (c.can) game().inv["watering_can"] = 1;
        game().canWater = c.water;
        // Moist only until a minute before noon, so the bed is dry when tapped.
        const size_t i = put(carrotBed(200, 140, 30, kNoon - 60));
        clearLog();
        click(200, 134);
        EXPECT_EQ(app.toast, c.toast);
        EXPECT_TRUE(heardAny(c.sound));
        const bool watered = c.sound == Sfx::Sprinkle;
        // Watering moves the bed from the dry state 2 to state 1. Only watering saves, makes the
        // pet look and sprays eight droplets.
        EXPECT_EQ(core::plotState(pieces()[i], kNoon), watered ? 1 : 2);
        EXPECT_EQ(gardenfix::saves(), watered ? 1 : 0);
        EXPECT_EQ(room->activity.act == Room::Act::Look, watered);
        if (watered) {
            EXPECT_EQ(game().canWater, 4);
            int drops = 0;
            for (const Particle& p : room->fx.particles) drops += p.kind == PartKind::Droplet;
            EXPECT_EQ(drops, 8);
        }
        room->activity.act = Room::Act::None;
    }
}

TEST_F(RoomGarden, WithTheCanInHandAMoistBedIsWateredWhenTheRulesAllow) {
    game().inv["watering_can"] = 1;
    game().canWater = 3;
    // Moist for a long while yet: the soil is still moist.
    put(carrotBed(200, 140, 30, kNoon + 24 * 3600));
    room->can.canInHand = true;
    click(200, 134);
    EXPECT_EQ(app.toast, "The soil is still moist.");
    EXPECT_TRUE(heard(Sfx::Tick, 1.4));
    EXPECT_EQ(game().canWater, 3);
}

TEST_F(RoomGarden, AHarvestPastALevelCelebrates) {
    // One carrot harvest lifts the gardening xp from 15 past 20, the start of level 2.
    game().gardenXp = 15;  // level 2 begins at 20
    put(carrotBed(200, 140, 60, kNoon + 3600));
    click(200, 134);
    EXPECT_EQ(app.toast, "Gardening: level 2!");
    EXPECT_TRUE(heard(Sfx::Win));
}

// ---- bushes and fruit trees ----

TEST_F(RoomGarden, ARipeBushIsPickedWithFlyingFruit) {
    const size_t i = put(bush("bush_raspberry", 200, 146, 0));
    const int count = core::findBush("bush_raspberry")->yield + core::bushBonus(1);
    // The bush's foot is at y 146, and a tap at y 140 lands on it. Only up to four fruit icons
    // fly, however many are picked.
    click(200, 140);
    EXPECT_EQ(core::countOf(game().inv, "raspberry"), count);
    EXPECT_EQ(app.toast, "Harvested " + std::to_string(count) + " x Raspberry!");
    EXPECT_EQ(room->fx.flyIcons.size(), static_cast<size_t>(std::min(count, 4)));
    EXPECT_EQ(room->garden.pokeIdx, static_cast<int>(i));
    EXPECT_EQ(room->activity.act, Room::Act::Look);
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(RoomGarden, ARipeBushIsReachedUpTo16PixelsAbove) {
    const core::DecorDef* def = core::findDecor("bush_raspberry");
    // The bush's top edge; a tap 14 pixels above it reaches the bush, but 20 pixels is past the
    // 16-pixel limit.
    const int top = 146 - def->height;
    for (const int above : {14, 20}) {
        SCOPED_TRACE(above);
        pieces().clear();
        game().inv.clear();
        put(bush("bush_raspberry", 200, 146, 0));
        click(200, top - above);
        EXPECT_EQ(core::countOf(game().inv, "raspberry") > 0, above <= 16);
    }
}

TEST_F(RoomGarden, GrowingPlantsTellTheirWaitInMinutesOrStartedHours) {
    struct Case {
        double minutesLeft;
        std::string text;
    };
    // Waits under an hour round up to whole minutes (0.5 shows 1). From 60 minutes on, any started
    // hour counts, so 125 minutes shows 3 h.
    const std::string name = i18n::T("decor.bush_raspberry");
    for (const Case& c : {Case{0.5, name + ": ripe in 1 min"}, Case{59, name + ": ripe in 59 min"},
                          Case{60, name + ": ripe in 1 h"}, Case{125, name + ": ripe in 3 h"}}) {
        SCOPED_TRACE(c.text);
        pieces().clear();
        put(bush("bush_raspberry", 200, 146, c.minutesLeft));
        clearLog();
        click(200, 140);
        EXPECT_EQ(app.toast, c.text);
        EXPECT_TRUE(heard(Sfx::Tick, 1.3));
        EXPECT_EQ(gardenfix::saves(), 0);
    }
}

TEST_F(RoomGarden, AWormSpoilsAFruitTreePickingAndShowsOnTheTree) {
    // A game seed whose worm roll hits this tree at this minute.
    const core::Placed tree = bush("tree_apple", 200, 148, 0);
    // Tries seeds 1 to 4999 on a scratch Game until this tree's picking at noon rolls worms. The
    // assert fails the test if no seed does.
    uint64_t seed = 1;
    for (; seed < 5000; ++seed) {
        core::Game g;
        g.seed = seed;
        g.house["garden"] = {tree};
        if (core::harvestBush(g, g.house["garden"][0], kNoon).worms) break;
    }
    ASSERT_LT(seed, 5000u);
    game().seed = seed;
    const size_t i = put(tree);
    click(200, 140);
    const std::string name = i18n::T("decor.tree_apple");
    EXPECT_EQ(app.toast, "Yuck, a worm got in! The " + name + " harvest is lost.");
    EXPECT_EQ(core::countOf(game().inv, "apple"), 0);
    EXPECT_TRUE(heard(Sfx::BadNews));
    EXPECT_EQ(room->garden.wormPiece, static_cast<int>(i));
    EXPECT_FALSE(core::bushRipe(pieces()[i]));
    // The lost picking restarts the tree's ripening instead of leaving it ripe.
    EXPECT_GT(pieces()[i].goal, 0);  // ripening again
    EXPECT_EQ(gardenfix::saves(), 1);

    const int h = core::findDecor("tree_apple")->height;
    // Counts pixels of the worm's colour in an 11-pixel-wide box, from 9 above to 3 below the
    // point two thirds up the tree.
    auto wormPixels = [&] {
        int n = 0;
        for (int y = 148 - 2 * h / 3 - 9; y <= 148 - 2 * h / 3 + 3; ++y)
            for (int x = 200; x <= 210; ++x) n += canvas.get(x, y) == 0xfff0a0b8;
        return n;
    };
    frame();
    EXPECT_GT(wormPixels(), 0);
    sheet("garden_worm.bmp");
    // After 2.6 seconds the worm is no longer drawn.
    wait(2.6);
    EXPECT_EQ(wormPixels(), 0);
}

// ---- tree spots ----

TEST_F(RoomGarden, AnEmptySpotOpensTheSaplingPanelAndAGrowingTreeTellsItsWait) {
    const size_t empty = put(piece("tree_spot", 100, 150));
    // A growing oak with 125 of its 1440 minutes left reads "3 h". Tapping it leaves the sapling
    // panel shut, while tapping the empty spot opens the panel for that spot.
    core::Placed growing = piece("tree_spot", 230, 150);
    growing.text = "oak";
    growing.goal = 1440;
    growing.progress = 1440 - 125;
    growing.time2 = kNoon;
    put(growing);
    click(230, 120);
    EXPECT_EQ(app.toast, "Oak: ripe in 3 h");
    EXPECT_FALSE(room->sowing.seedsOpen);
    click(100, 120);
    EXPECT_TRUE(room->sowing.seedsOpen);
    EXPECT_EQ(room->sowing.bed, empty);
    EXPECT_TRUE(heard(Sfx::Click));
}
