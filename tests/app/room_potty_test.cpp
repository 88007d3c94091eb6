// The start of the pet's trip to the toilet, as one part of the room: what
// keeps the pet from setting out, and where a wanted trip goes once the way
// is clear. The walk itself is followed through the whole room in room_test
// and room_lift_test.
#include <gtest/gtest.h>

#include <optional>

#include "app/room/room_activity.h"
#include "app/room/room_care.h"
#include "app/room/room_hand.h"
#include "app/room/room_loot.h"
#include "app/room/room_potty.h"
#include "app/room/room_seeds.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_walk.h"
#include "core/game.h"
#include "part_frame.h"
#include "support/builders.h"

using namespace app;
using testsupport::piece;

namespace {

// What the way to the toilet depends on, as a room with nothing going on
// has it.
struct Way {
    Activity activity;
    PetWalk walk;
    Handling hand;
    CareBar care;
    SowingPanel sowing;
    Loot chests;
};

TEST(PottyPart, AnythingBusyOpenOrHeldBlocksTheWay) {
    struct Case {
        const char* what;
        void (*set)(core::Game&, Way&);
        bool clear;
    };
    const Case cases[] = {
        {"nothing going on", [](core::Game&, Way&) {}, true},
        {"the pet in another room", [](core::Game& g, Way&) { g.petRoom = "kitchen"; }, false},
        {"crying", [](core::Game& g, Way&) { g.pet.crying = true; }, false},
        {"an activity", [](core::Game&, Way& w) { w.activity.act = Act::Look; }, false},
        {"a reaction", [](core::Game&, Way& w) { w.walk.reaction = Reaction::Chew; }, false},
        {"a jump", [](core::Game&, Way& w) { w.walk.jumpY = 2; }, false},
        {"edit mode", [](core::Game&, Way& w) { w.hand.editMode = true; }, false},
        {"the feeding panel", [](core::Game&, Way& w) { w.care.feedOpen = true; }, false},
        {"the seed panel", [](core::Game&, Way& w) { w.sowing.seedsOpen = true; }, false},
        {"a chest opening", [](core::Game&, Way& w) { w.chests.state = LootState::Shaking; }, false},
        {"a piece carried", [](core::Game&, Way& w) { w.hand.carried = 0; }, false},
        {"a ball dragged",
         [](core::Game&, Way& w) {
             w.hand.grabKind = Grab::Ball;
             w.hand.grabMoved = true;
         },
         false},
        {"a ball held still", [](core::Game&, Way& w) { w.hand.grabKind = Grab::Ball; }, true},
    };
    for (const Case& c : cases) {
        partfix::PartFrame part;
        Way w;
        c.set(part.game(), w);
        EXPECT_EQ(pottyWayClear(part.frame(), w.activity, w.walk, w.hand, w.care, w.sowing, w.chests), c.clear)
            << c.what;
    }
}

TEST(PottyPart, AWantedTripWaitsForAClearWayThenSetsOut) {
    partfix::PartFrame part;
    part.game().house["bathroom"] = {piece("toilet", 100, 140)};
    PetSigns signs;
    signs.pottyWanted = true;
    RoomServices s = part.services();
    EXPECT_EQ(pottyStart(part.frame(), s, signs, false), std::nullopt);
    EXPECT_TRUE(signs.pottyWanted);
    EXPECT_EQ(signs.pottyState, PottyState::None);
    // The toilet is in another room: the pet walks there and no surprise
    // starts here.
    EXPECT_EQ(pottyStart(part.frame(), s, signs, true), std::nullopt);
    EXPECT_FALSE(signs.pottyWanted);
    EXPECT_EQ(signs.pottyState, PottyState::Going);
    EXPECT_EQ(signs.toiletRoom, "bathroom");
    EXPECT_EQ(signs.pottyReturnRoom, "living");
}

TEST(PottyPart, AToiletInTheRoomShownIsUsedAtOnce) {
    partfix::PartFrame part;
    part.game().house["living"] = {piece("sofa", 60, 140), piece("toilet", 200, 140)};
    PetSigns signs;
    signs.pottyWanted = true;
    RoomServices s = part.services();
    EXPECT_EQ(pottyStart(part.frame(), s, signs, true), std::optional<size_t>(1));
    EXPECT_EQ(signs.pottyState, PottyState::AtToilet);
}

}  // namespace
