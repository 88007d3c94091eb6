// Repairs of older saves, the starter kit and the default furnishing.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/family.h"
#include "core/furnish.h"
#include "core/save.h"
#include "core/save_text.h"
#include "support/builders.h"

namespace {

using testsupport::piece;

// Counts the pieces with the given id anywhere in the list, so checks of added or removed pieces
// do not depend on where a step inserts them.
int count(const std::vector<core::Placed>& pieces, const std::string& id) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [&](const core::Placed& p) { return p.id == id; }));
}

// A record of the given version whose house holds every room of the table,
// all empty, so that only the step under test adds pieces.
core::Game bareHouse(int version) {
    core::Game g;
    g.saveVersion = version;
    int n = 0;
    const core::RoomDef* rooms = core::roomTable(&n);
    // Indexing with operator[] inserts an empty piece list for each room id of the table, so every
    // room exists as a key before migration runs.
    for (int i = 0; i < n; ++i) g.house[rooms[i].id];
    return g;
}

// Takes the record by value and returns the migrated copy, so a test can build a record once and
// compare the result without touching its own copy.
core::Game migrated(core::Game g) {
    core::migrate(g);
    return g;
}

TEST(Migration, VersionZeroRunsEveryStep) {
    core::Game g;
    // A text holding only a coin count carries no version, so the record starts at version 0;
    // decodeGame runs migration, which lifts it to 47 and adds the items and furnishing checked
    // below.
    ASSERT_TRUE(core::decodeGame("coins=5\n", &g));
    // 47 is the version these tests treat as current: a version-47 record skips the old repairs,
    // while a version-48 record keeps its number.
    EXPECT_EQ(g.saveVersion, 47);
    EXPECT_EQ(core::countOf(g.inv, "water"), 3);
    EXPECT_EQ(core::countOf(g.inv, "milk"), 2);
    EXPECT_EQ(core::countOf(g.inv, "seed_carrot"), 3);
    EXPECT_EQ(core::countOf(g.inv, "seed_lettuce"), 2);
    // The starter kit alone gives 4 grain; an old record ends with 8, as the version-7 case below
    // also shows, while a version-48 record ends with none.
    EXPECT_EQ(core::countOf(g.inv, "grain"), 8);
    // every room got its default pieces before the lift check, so no stairs
    // were added anywhere and nothing else changed them
    int n = 0;
    const core::RoomDef* rooms = core::roomTable(&n);
    // The house ends with exactly one key per table room, so no step adds a room outside the
    // table.
    ASSERT_EQ(g.house.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) EXPECT_EQ(g.house.at(rooms[i].id), core::defaultRoomFor(rooms[i].id)) << rooms[i].id;
}

TEST(Migration, OldStairsBecomeTheLift) {
    // version 7 without any lift: stairs in the bathroom, later the lift
    const core::Game seven = migrated(bareHouse(7));
    // With every room empty at version 7, the bathroom ends with exactly one piece, the lift at
    // (286, 126).
    ASSERT_EQ(seven.house.at("bathroom").size(), 1u);
    EXPECT_EQ(seven.house.at("bathroom")[0], piece("elevator", 286, 126));
    EXPECT_EQ(core::countOf(seven.inv, "grain"), 8);

    // version 8 kept its stairs in the living room
    core::Game eight = bareHouse(8);
    // Stairs at (100, 130) are the old piece to replace; the window beside them checks that other
    // pieces keep their place and order.
    eight.house["living"] = {piece("window", 55, 22), piece("stairs", 100, 130)};
    eight.house["bathroom"] = {piece("bathtub", 110, 146)};
    const core::Game g = migrated(eight);
    // The stairs are removed from the living room rather than turned into a lift where they stood.
    EXPECT_EQ(g.house.at("living"), std::vector<core::Placed>{piece("window", 55, 22)});
    // The lift is appended after the existing bathtub, at the same bathroom spot as in the
    // version-7 case.
    EXPECT_EQ(g.house.at("bathroom").back(), piece("elevator", 286, 126));

    // a flipped staircase of version 39 turns into an unflipped lift
    core::Game late = bareHouse(39);
    core::Placed up = piece("stairs_up", 40, 120);
    up.flip = true;
    // Flip and state are set so the result shows which fields carry over: state stays 4, flip is
    // cleared, x stays 40 and y moves from 120 to 126.
    up.state = 4;
    late.house["upstairs"] = {up};
    const core::Game l = migrated(late);
    core::Placed want = piece("elevator", 40, 126);
    want.state = 4;
    EXPECT_EQ(l.house.at("upstairs")[0], want);
}

TEST(Migration, RoostersJoinTheHens) {
    core::Game g = bareHouse(23);
    auto& barn = g.house["barn_hens"];
    for (int i = 0; i < 5; ++i) {
        // Hens sit at x 100 to 104 with timers that differ per hen, so the copied values show
        // which hen the roosters take them from.
        core::Placed hen = piece("chicken", 100 + i, 146);
        hen.time1 = 1000 + i;
        // time1 runs from 1000 to 1004; time2 is 0 for the first hen and 499 down to 496 for the
        // rest.
        hen.time2 = i == 0 ? 0 : 500 - i;
        barn.push_back(hen);
    }
    // The cow barn already holds two roosters and nine chickens, to check that it is topped up
    // apart from the hen barn.
    g.house["barn_cows"] = {piece("rooster", 1, 146), piece("rooster", 2, 146)};
    for (int i = 0; i < 9; ++i) g.house["barn_cows"].push_back(piece("chicken", 10, 146));
    core::migrate(g);
    const auto& hens = g.house.at("barn_hens");
    // The hen barn, which had no rooster, gains two, appended after the five hens at x 40 and 137
    // on the floor line y 146.
    ASSERT_EQ(count(hens, "rooster"), 2);
    EXPECT_EQ(hens[5].x, 40);
    EXPECT_EQ(hens[6].x, 137);
    EXPECT_EQ(hens[5].y, 146);
    // Both timers match the hen made with i == 4 (1004 and 496), the last hen in the list.
    EXPECT_EQ(hens[5].time1, 1004);
    EXPECT_EQ(hens[5].time2, 496);
    const auto& cows = g.house.at("barn_cows");
    // The cow barn gains one rooster, three in all, so how many are added depends on each barn's
    // contents.
    EXPECT_EQ(count(cows, "rooster"), 3);
    const auto third = std::find_if(cows.rbegin(), cows.rend(), [](const core::Placed& p) { return p.id == "rooster"; });
    // Searching from the back finds the added rooster, placed at x 234.
    EXPECT_EQ(third->x, 234);

    // a current save is left alone
    core::Game now = bareHouse(47);
    now.house["barn_hens"] = {piece("chicken", 1, 146)};
    // At version 47 the rooster step does not run: the single chicken gets no companion.
    EXPECT_EQ(migrated(now).house.at("barn_hens").size(), 1u);
}

TEST(Migration, BillyGoatsAndLanterns) {
    core::Game g = bareHouse(35);
    // The goat's timers are set so the added billy goat can be checked against them.
    core::Placed goat = piece("goat", 80, 146);
    goat.time1 = 50;
    goat.time2 = 70;
    g.house["barn_goats"] = {goat};
    core::migrate(g);
    const auto& barn = g.house.at("barn_goats");
    // The barn grows from one goat to three pieces: the goat, a billy goat right after it with the
    // same time1 and time2, and a lantern at the spot defaultRoomFor("barn_goats") also uses.
    ASSERT_EQ(barn.size(), 3u);
    EXPECT_EQ(barn[1].id, "billy_goat");
    EXPECT_EQ(barn[1].time1, 50);
    EXPECT_EQ(barn[1].time2, 70);
    EXPECT_EQ(barn[2], piece("barn_lantern", 160, 14));
    // The cow barn receives a lantern as well, while the living room receives none.
    EXPECT_EQ(count(g.house.at("barn_cows"), "barn_lantern"), 1);
    EXPECT_EQ(count(g.house.at("living"), "barn_lantern"), 0);
}

TEST(Migration, LooksOfOldRecords) {
    // This repair runs even at the current version: a gender of -1 marks a look never set, and
    // migrate fills it in.
    core::Game g = bareHouse(47);
    g.partner.present = true;
    g.partner.name = "Wilma";
    g.partner.look.gender = -1;
    g.pet.name = "Mo";
    // The pet's laid time is also the time used for the partner's look, as the vary check below
    // shows.
    g.pet.laid = 1700000000;
    g.pet.look.gender = -1;
    core::Grave old;
    old.name = "Opa";
    old.born = 123;
    old.look.gender = -1;
    g.grave = {old};
    // The same dead relative goes into both lists to show that graves and family members are
    // repaired alike.
    g.family = {old};
    core::migrate(g);
    // The partner's gender comes out 1 here and 0 for the second partner below, so it depends on
    // the record; the pet gets 0.
    EXPECT_EQ(g.partner.look.gender, 1);
    EXPECT_EQ(g.pet.look.gender, 0);
    EXPECT_EQ(g.pet.look.vary, core::varyFrom("Mo", 1700000000));
    // The partner's vary is built from the partner's name and the pet's laid time.
    EXPECT_EQ(g.partner.look.vary, core::varyFrom("Wilma", 1700000000));
    // Graves and family members take gender and vary from genderFrom and varyFrom on their own
    // name and birth time.
    EXPECT_EQ(g.grave[0].look.gender, core::genderFrom("Opa", 123));
    EXPECT_EQ(g.family[0].look.gender, core::genderFrom("Opa", 123));
    EXPECT_EQ(g.family[0].look.vary, core::varyFrom("Opa", 123));

    core::Game male = bareHouse(47);
    male.partner.present = true;
    male.partner.name = "Rudi";
    male.partner.look.gender = -1;
    core::migrate(male);
    EXPECT_EQ(male.partner.look.gender, 0);
}

TEST(Migration, FamilyLeavesTheGraveyard) {
    core::Game g = bareHouse(21);
    for (int i = 0; i < 6; ++i) {
        core::Grave gr;
        gr.name = "P";
        gr.name += std::to_string(i);
        // Graves 0 to 3 carry cause 7 and the other two cause 1; only cause 7 is moved.
        gr.cause = i < 4 ? 7 : 1;
        g.grave.push_back(gr);
    }
    g.generation = 1;
    core::migrate(g);
    // The four cause-7 graves become family members in their grave order and leave the graveyard,
    // while the two with cause 1 stay.
    ASSERT_EQ(g.family.size(), 4u);
    EXPECT_EQ(g.family[0].name, "P0");
    EXPECT_EQ(g.family[3].name, "P3");
    ASSERT_EQ(g.grave.size(), 2u);
    EXPECT_EQ(g.grave[0].name, "P4");
    // Moving the family raises the generation by one, from 1 to 2.
    EXPECT_EQ(g.generation, 2);

    core::Game later = bareHouse(22);
    core::Grave gr;
    gr.cause = 7;
    later.grave = {gr};
    // At version 22 a cause-7 grave stays put, so this step runs for version 21 but not 22.
    EXPECT_EQ(migrated(later).grave.size(), 1u);
}

TEST(Migration, ForestSpots) {
    core::Game g = bareHouse(26);
    // Four old spots: two at heights the step changes, one at the odd x 75 and one far off at x
    // 400.
    g.house["forest"] = {piece("tree_spot", 30, 142), piece("tree_spot", 66, 152), piece("tree_spot", 75, 140),
                         piece("tree_spot", 400, 142)};
    core::migrate(g);
    const auto& forest = g.house.at("forest");
    // old heights raised (the odd x 75 and 400 stay where they are); the
    // spots with no neighbour within 15 px are added
    EXPECT_EQ(forest[0].y, 140);
    // The spot at y 152 moves to 148 and the one at x 30 from 142 to 140.
    EXPECT_EQ(forest[1].y, 148);
    EXPECT_EQ(forest[2].y, 140);
    EXPECT_EQ(forest[3].y, 142);
    // Four of the eight kForestSpots positions had an old spot near enough; the other four are
    // appended after the old pieces.
    ASSERT_EQ(count(forest, "tree_spot"), 8);
    EXPECT_EQ(forest[4], piece("tree_spot", 102, 140));
    EXPECT_EQ(forest[7], piece("tree_spot", 210, 148));
    // The deep forest held no old spots, so every one of the eight is added.
    EXPECT_EQ(g.house.at("forest_deep").size(), 8u);
}

TEST(Migration, WindowsWellsAndMineLights) {
    core::Game g = bareHouse(18);
    // The left attic keeps its single window, and the empty right attic receives one at (134, 22).
    g.house["attic_left"] = {piece("window", 10, 22)};
    // Erasing the kitchen key checks that a room missing from the record is created and furnished.
    g.house.erase("kitchen");
    core::migrate(g);
    EXPECT_EQ(g.house.at("attic_left").size(), 1u);
    EXPECT_EQ(g.house.at("attic_right"), std::vector<core::Placed>{piece("window", 134, 22)});
    EXPECT_EQ(g.house.at("garden"), std::vector<core::Placed>{piece("well", 238, 146)});
    EXPECT_EQ(count(g.house.at("kitchen"), "sink"), 1);  // furnished afresh, no second sink
    // The empty vault ends equal to its default, and the tunnel gets two mine lamps but no lift.
    EXPECT_EQ(g.house.at("mine_vault"), core::defaultRoomFor("mine_vault"));
    EXPECT_EQ(count(g.house.at("mine_tunnel"), "mine_lamp"), 2);
    EXPECT_EQ(count(g.house.at("mine_tunnel"), "elevator"), 0);

    core::Game parents = bareHouse(47);
    parents.house["parents_living"] = {piece("window", 265, 22)};
    parents.house["parents_bathroom"] = {piece("window", 265, 22)};
    core::migrate(parents);
    // At version 47, parents_living holding only a window at (265, 22) is reset to its default
    // while parents_bathroom with the same window keeps it, so this repair is tied to the room.
    EXPECT_EQ(parents.house.at("parents_living"), core::defaultRoomFor("parents_living"));
    EXPECT_EQ(parents.house.at("parents_bathroom").size(), 1u);
}

TEST(Migration, TunnelLiftMovesToTheMiddle) {
    core::Game g = bareHouse(42);
    // Tables 10 px either side of x 160 and one 60 px off, an old lift at x 286, and a window and
    // an unknown id at x 160 to see what the move leaves alone.
    g.house["mine_tunnel"] = {piece("table", 150, 146), piece("table", 170, 146), piece("elevator", 286, 146),
                              piece("table", 100, 146), piece("window", 160, 22), piece("mystery", 160, 146)};
    core::migrate(g);
    const auto& t = g.house.at("mine_tunnel");
    // The tables at 150 and 170 are each pushed 24 px away from the middle, to 126 and 194,
    // leaving room for the lift.
    EXPECT_EQ(t[0].x, 126);
    EXPECT_EQ(t[1].x, 194);
    // The lift takes x 160 and y 126, the same height as the lift placed in the bathroom.
    EXPECT_EQ(t[2], piece("elevator", 160, 126));
    EXPECT_EQ(t[3].x, 100);
    EXPECT_EQ(t[4].x, 160);
    // The table 60 px away, the window and the unknown piece keep their x.
    EXPECT_EQ(t[5].x, 160);

    core::Game noLift = bareHouse(42);
    // With the lift at x 280 instead of 286 the table at 150 does not move, so only a lift at the
    // old spot starts this step.
    noLift.house["mine_tunnel"] = {piece("table", 150, 146), piece("elevator", 280, 146)};
    core::migrate(noLift);
    EXPECT_EQ(noLift.house.at("mine_tunnel")[0].x, 150);
}

TEST(Migration, CabinetTopUp) {
    core::Game g = bareHouse(47);
    // mine 14 unlocks the cabinet top-up; at 13 below, no cabinets are given.
    g.mine = 14;
    core::migrate(g);
    // With none owned, decor is filled up to three.
    EXPECT_EQ(core::countOf(g.decor, "storage_cabinet"), 3);

    core::Game some = bareHouse(47);
    some.mine = 14;
    some.decor["storage_cabinet"] = 1;
    some.house["cellar_store"] = {piece("storage_cabinet", 50, 146)};
    core::AuctionLot lot;
    lot.item = "storage_cabinet";
    lot.type = 1;
    lot.count = 1;
    // One in decor, one placed in the cellar and one in an auction lot already make three, so
    // decor stays at one.
    some.auctionLot = {lot};
    core::migrate(some);
    EXPECT_EQ(core::countOf(some.decor, "storage_cabinet"), 1);

    core::Game closed = bareHouse(47);
    closed.mine = 13;
    EXPECT_EQ(core::countOf(migrated(closed).decor, "storage_cabinet"), 0);
}

TEST(Migration, SeedRoomsAndVersions) {
    core::Game g = bareHouse(47);
    g.pet.laid = 1700000000;
    g.coins = 30;
    g.petsRaised = 2;
    g.here = "atlantis";
    g.petRoom = "kitchen";
    core::migrate(g);
    // A record without a seed gets one derived from its fields; the exact value pins that
    // derivation, so a changed rule would give existing saves another world.
    EXPECT_EQ(g.seed, 3292606204u);
    // An unknown current room falls back to the living room, while a known pet room is kept.
    EXPECT_EQ(g.here, "living");
    EXPECT_EQ(g.petRoom, "kitchen");

    core::Game poor = bareHouse(47);  // coins widened with their sign
    poor.coins = -100;
    core::migrate(poor);
    // Coins of -100 give a seed exactly 100 below 1592590336, so a negative coin count is added as
    // a signed wide value rather than as a large unsigned one.
    EXPECT_EQ(poor.seed, 1592590336u - 100u);

    core::Game kept = bareHouse(47);
    kept.seed = 99;
    // A seed already set is never replaced by a derived one.
    EXPECT_EQ(migrated(kept).seed, 99u);

    // a save from a newer build keeps its version and skips the old repairs
    core::Game newer = bareHouse(48);
    newer.house["barn_hens"] = {piece("chicken", 1, 146)};
    const core::Game n = migrated(newer);
    EXPECT_EQ(n.saveVersion, 48);
    EXPECT_EQ(n.house.at("barn_hens").size(), 1u);
    EXPECT_EQ(core::countOf(n.inv, "grain"), 0);
}

TEST(StarterKit, NewGame) {
    core::Game g;
    // The second argument is the seed the caller drew; it becomes the record's seed when none is
    // saved.
    core::giveStarterKit(g, 0x5eed);
    // Ten kinds of item, compared as a whole so any extra item would also fail the check.
    const core::Inventory want = {{"seed_carrot", 3}, {"seed_lettuce", 2}, {"grain", 4}, {"apple", 4},
                                  {"bread", 2},       {"candy", 1},        {"water", 3}, {"milk", 2},
                                  {"medicine", 1},    {"soap", 2}};
    EXPECT_EQ(g.inv, want);
    // The kit gives 30 coins, no pet and no decor.
    EXPECT_EQ(g.coins, 30);
    EXPECT_EQ(g.seed, 0x5eedu);  // the world rolls from the seed its caller drew
    EXPECT_FALSE(g.hasPet);
    EXPECT_TRUE(g.decor.empty());
    int n = 0;
    const core::RoomDef* rooms = core::roomTable(&n);
    EXPECT_EQ(g.house.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) EXPECT_TRUE(g.house.contains(rooms[i].id)) << rooms[i].id;
    // The living room's last piece is the basket of defaultRoom(), whose level the seed decides
    // within 1 to 24.
    const int level = g.house.at("living").back().level;
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 24);

    // 0 would read as no seed at all, and the next load would derive another
    // world: a drawn 0 still gives the record a seed.
    core::Game zero;
    core::giveStarterKit(zero, 0);
    EXPECT_NE(zero.seed, 0u);
    // Migration then keeps that seed, since it is no longer zero.
    EXPECT_EQ(migrated(zero).seed, zero.seed);
}

TEST(StarterKit, SeedDecidesBasketLevel) {
    core::Game g;
    g.seed = 0x1234abcd5678ef90ULL;
    g.house["living"] = {piece("basket", 1, 151), piece("basket", 2, 151)};
    g.house["bedroom"] = {};
    core::giveStarterKit(g, 0x5eed);  // a saved seed is never replaced
    EXPECT_EQ(g.seed, 0x1234abcd5678ef90ULL);
    // The level is recomputed here from the saved seed with the mixing the kit is expected to
    // apply.
    const uint64_t h = (g.seed ^ 0x9e3779b97f4a7c15ULL) * 0xbf58476d1ce4e5b9ULL;
    // (h >> 40) % 24 lies in 0 to 23, so adding 1 gives the range 1 to 24 checked in NewGame; for
    // this seed it is 3.
    const int want = static_cast<int>((h >> 40) % 24) + 1;
    EXPECT_EQ(want, 3);
    // rooms that already hold pieces keep them; empty ones are furnished
    EXPECT_EQ(g.house.at("living")[0].level, 0);
    EXPECT_EQ(g.house.at("bedroom"), core::defaultRoomFor("bedroom"));

    core::Game fresh;
    core::giveStarterKit(fresh, g.seed);
    // A fresh record given the same seed gets a basket of level 3, so the level depends only on
    // the seed.
    EXPECT_EQ(fresh.house.at("living").back().level, want);
}

TEST(StarterKit, GivenTwice) {
    core::Game g;
    core::giveStarterKit(g, 0x5eed);
    const auto house = g.house;
    core::giveStarterKit(g, 0xbeef);
    // A second call adds the kit again, 30 + 30 coins and 4 + 4 apples, while the furnished rooms
    // stay as they were.
    EXPECT_EQ(g.coins, 60);
    EXPECT_EQ(core::countOf(g.inv, "apple"), 8);
    EXPECT_EQ(g.house, house);
}

TEST(DefaultFurnishing, Rooms) {
    // Some rooms start empty: the party cellar here, and parents_garden, street and balcony below.
    EXPECT_TRUE(core::defaultRoomFor("cellar_party").empty());
    // The cellar store holds only a lift, at the same spot migration uses in the bathroom.
    EXPECT_EQ(core::defaultRoomFor("cellar_store"), std::vector<core::Placed>{piece("elevator", 286, 126)});
    EXPECT_EQ(core::defaultRoomFor("barn_goats"), std::vector<core::Placed>{piece("barn_lantern", 160, 14)});
    const auto hens = core::defaultRoomFor("barn_hens");
    EXPECT_EQ(count(hens, "chicken"), 2);
    EXPECT_EQ(count(hens, "rooster"), 1);
    // The hen barn starts with two chickens, one rooster and a lantern.
    EXPECT_EQ(count(hens, "barn_lantern"), 1);
    EXPECT_TRUE(core::defaultRoomFor("parents_garden").empty());
    EXPECT_EQ(core::defaultRoomFor("parents_kitchen"),
              (std::vector<core::Placed>{piece("window", 190, 22), piece("window", 266, 22)}));
    EXPECT_EQ(core::defaultRoomFor("parents_attic").size(), 2u);
    // The living room's default is defaultRoom(), four pieces with the basket last.
    EXPECT_EQ(core::defaultRoomFor("living"), core::defaultRoom());
    // An id outside the known rooms gets a single window at (55, 22).
    EXPECT_EQ(core::defaultRoomFor("somewhere"), std::vector<core::Placed>{piece("window", 55, 22)});
    EXPECT_EQ(core::defaultRoom().size(), 4u);
    EXPECT_EQ(core::defaultRoom()[3], piece("basket", 52, 151));
    EXPECT_TRUE(core::defaultRoomFor("street").empty());
    EXPECT_TRUE(core::defaultRoomFor("balcony").empty());
    EXPECT_EQ(count(core::defaultRoomFor("field"), "garden_bed"), 5);
}

TEST(DefaultFurnishing, Forests) {
    for (const char* room : {"forest", "forest_deep"}) {
        // Both forests use the eight kForestSpots positions in their table order.
        const auto spots = core::defaultRoomFor(room);
        ASSERT_EQ(spots.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(spots[i].id, "tree_spot");
            EXPECT_EQ(spots[i].x, core::kForestSpots[i].x);
            EXPECT_EQ(spots[i].y, core::kForestSpots[i].y);
            // Only spots 0 and 2 carry a tree name; the others are empty spots.
            EXPECT_EQ(spots[i].text.empty(), i != 0 && i != 2) << room << i;
        }
        // Spot 0 is fully grown, progress equal to goal, while spot 2 is still growing.
        EXPECT_EQ(spots[0].progress, spots[0].goal);
        EXPECT_LT(spots[2].progress, spots[2].goal);
    }
    const auto deep = core::defaultRoomFor("forest_deep");
    // In the deep forest spot 0 is an oak with goal 1440 and spot 2 a maple at progress 400.
    EXPECT_EQ(deep[0].text, "oak");
    EXPECT_EQ(deep[0].goal, 1440);
    EXPECT_EQ(deep[2].text, "maple");
    EXPECT_EQ(deep[2].progress, 400);
}

TEST(DefaultFurnishing, OnlyTheBlackPonyIsFlipped) {
    int n = 0;
    const core::RoomDef* rooms = core::roomTable(&n);
    int flipped = 0;
    // Walks every room's default pieces; exactly one flipped piece exists across all of them, and
    // it is pony_black.
    for (int i = 0; i < n; ++i)
        for (const core::Placed& p : core::defaultRoomFor(rooms[i].id))
            if (p.flip) {
                ++flipped;
                EXPECT_EQ(p.id, "pony_black");
            }
    EXPECT_EQ(flipped, 1);
}

}  // namespace
