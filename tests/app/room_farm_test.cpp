// Farm taps in a headless Room: collecting ready products across a herd
// while storage lasts, and feeding an animal by hand from the inventory.
#include "garden_room_fixture.h"

#include "app/room/room_farm.h"
#include "core/farm.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pantry.h"

using namespace app;
using gardenfix::GardenRoom;
using gardenfix::kNoon;
using gardenfix::piece;
using gardenfix::animal;
using sound::Sfx;

// Farm fixture: each test enters a barn, puts its animals with put(), and taps one of them through
// the farm handler itself rather than through the room's hit test.
struct RoomFarm : GardenRoom {
    void enter(const char* barn) {
        // The pet is placed in the barn too, so the pet counts as present in the room.
        game().here = game().petRoom = barn;
        // operator[] creates an empty room entry for the barn if it has none, so the later drop
        // and piece lists have a room to belong to.
        game().house[barn];
        // A floor full of drops: the farm day can lay nothing, products wait on the animals.
        for (int k = 0; k < core::kMaxDrops; ++k) game().drop[barn].push_back({"hay", 20 + 10 * k, 150});
        // One frame builds the room's view of the barn before the pet is held and the log is
        // cleared.
        frame();
        // The pet is held at x 20.
        holdPet(20);
        // Clearing here means sounds and saves counted by a test come only from its own taps, not
        // from entering.
        clearLog();
    }
    // A tap on farm animal i.
    void farmTap(size_t i) {
        // farmClick needs both the room's services and a fresh frame of the current game and pet,
        // built at the moment of the tap.
        RoomServices s = room->services();
        farmClick(room->frame(app, game(), game().pet), s, room->animals, room->fx, i);
    }
};

TEST_F(RoomFarm, ThreeReadyCowsWithRoomForTwoGiveTwo) {
    enter("barn_cows");
    put(animal("cow", 80, true));
    put(animal("cow", 160, true));
    put(animal("cow", 240, true));
    // Fills storage until exactly 2 milk still fit: with F free, F - 2 are added, leaving 2.
    core::addItem(game().inv, "milk", core::storageFreeFor(game(), "milk") - 2);
    ASSERT_EQ(core::storageFreeFor(game(), "milk"), 2);
    const int before = core::countOf(game().inv, "milk");
    // A frame after the puts lets the room take up the three cows before the tap.
    frame();
    // The tap is on the middle cow, yet collection runs over the herd in list order until storage
    // is full.
    farmTap(1);
    EXPECT_EQ(core::countOf(game().inv, "milk"), before + 2);
    EXPECT_EQ(app.toast, "Collected 2 x " + std::string(i18n::T("item.milk")) + "!");
    // Cows 0 and 1 gave the 2 milk; cow 2, the third ready one, finds no room and stays ready.
    EXPECT_FALSE(core::animalReady(pieces()[0]));
    EXPECT_FALSE(core::animalReady(pieces()[1]));
    EXPECT_TRUE(core::animalReady(pieces()[2]));
    // One flying icon per unit collected.
    EXPECT_EQ(room->fx.flyIcons.size(), 2u);
    EXPECT_TRUE(heard(Sfx::Pickup));
    EXPECT_TRUE(heard(Sfx::Coin, 1.0, 0.1));
    // A collection that added anything saves exactly once.
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(RoomFarm, NoRoomAtAllCollectsNothing) {
    enter("barn_cows");
    put(animal("cow", 160, true));
    // Storage is filled to the last free place, so not one milk fits.
    core::addItem(game().inv, "milk", core::storageFreeFor(game(), "milk"));
    farmTap(0);
    // Nothing is taken from the animal when nothing can be stored.
    EXPECT_TRUE(core::animalReady(pieces()[0]));
    EXPECT_EQ(app.toast, "No room left! Get a fridge or a freezer.");
    EXPECT_TRUE(heard(Sfx::Buzz));
    EXPECT_EQ(gardenfix::saves(), 0);
}

TEST_F(RoomFarm, ARabbitsWoolIsCollectedOnlyFromItsColour) {
    enter("barn_rabbits");
    core::Placed white = animal("rabbit", 100, true);
    core::Placed brown = animal("rabbit", 200, true);
    // Level 1 gives the second rabbit a different product from the first, which the assertion
    // below checks.
    brown.level = 1;
    put(white);
    put(brown);
    const core::LivestockDef* row = core::findLivestock("rabbit");
    const std::string whiteWool = core::productOf(white, *row);
    ASSERT_NE(whiteWool, core::productOf(brown, *row));
    // Only the white rabbit's wool is collected by this tap; the brown one, though ready, keeps
    // its product.
    farmTap(0);
    EXPECT_EQ(core::countOf(game().inv, whiteWool), 1);
    EXPECT_FALSE(core::animalReady(pieces()[0]));
    EXPECT_TRUE(core::animalReady(pieces()[1]));
}

TEST_F(RoomFarm, HandFeedingTakesTheFirstFeedOwnedAndNamesTheAnimal) {
    struct Case {
        const char* barn;
        const char* id;
        const char* feed;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"barn_goats", "goat", "grain", ""},
        {"pony_stable", "pony_blonde", "apple", "Daisy"},
        {"barn_hens", "rooster", "corn", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        enter(c.barn);
        // enter() appends no animals but pieces from the previous case would remain, so each case
        // starts with an empty herd.
        pieces().clear();
        // Exactly two of this case's feed: one eaten, one left to show that no more is taken.
        game().inv = {{c.feed, 2}};
        // Not ready, with its fourth argument set 60 before kNoon, so it is hungry at the test's
        // noon.
        core::Placed p = animal(c.id, 160, false, kNoon - 60);
        p.name = c.name;
        const size_t i = put(p);
        frame();
        clearLog();
        farmTap(i);
        // An unnamed animal is called by the translated "decor.<id>" text, for example
        // "decor.goat"; a named one by its own name.
        const std::string name = c.name.empty() ? std::string(i18n::T(("decor." + std::string(c.id)).c_str())) : c.name;
        EXPECT_EQ(app.toast, name + " is happily eating.");
        EXPECT_EQ(core::countOf(game().inv, c.feed), 1);
        EXPECT_TRUE(heard(Sfx::Munch, 0.8));
        EXPECT_EQ(gardenfix::saves(), 1);
        // Fed for hours: the next tap finds it full, silently.
        clearLog();
        farmTap(i);
        EXPECT_EQ(app.toast, name + " is still full.");
        EXPECT_TRUE(gardenfix::heardList().empty());
        EXPECT_EQ(core::countOf(game().inv, c.feed), 1);
    }
}

TEST_F(RoomFarm, NoFeedOwnedIsTold) {
    enter("barn_goats");
    put(animal("goat", 160, false, kNoon - 60));
    // Apples are not a goat's feed, so owning them still counts as having no feed, and none are
    // used.
    game().inv = {{"apple", 3}};
    farmTap(0);
    EXPECT_EQ(app.toast, "No feed. Hay and grain grow in garden beds, seeds are in the shop.");
    EXPECT_TRUE(heard(Sfx::Denied));
    EXPECT_EQ(core::countOf(game().inv, "apple"), 3);
    EXPECT_EQ(gardenfix::saves(), 0);
}

TEST_F(RoomFarm, ATapOnAFarmAnimalGoesToTheFarm) {
    enter("barn_cows");
    put(animal("cow", 160, true));
    frame();
    // A real click at the cow's current x goes through the room's click path, which must reach the
    // farm and collect.
    click(static_cast<int>(room->animals.crits[0].x), 135);
    EXPECT_EQ(core::countOf(game().inv, "milk"), 1);
    // The farm took the click, so the pet starts no activity.
    EXPECT_EQ(room->activity.act, Room::Act::None);
}
