// The room catalogue, room questions, lift stops and the placed-piece record.
#include "core/house.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game.h"

namespace {

using core::Placed;

// Builds a piece with an id and an x position, the value liftStops reports for a stop.
Placed piece(const char* id, int x = 0) {
    Placed p;
    p.id = id;
    p.x = x;
    return p;
}

// roomTable returns the table and writes its length through the pointer; findRoom must return the
// address of that same row, not a copy of it.
TEST(RoomCatalogue, CountsAndSampleRows) {
    int n = 0;
    const core::RoomDef* t = core::roomTable(&n);
    ASSERT_EQ(n, 38);
    struct Row {
        int index;
        const char* id;
        bool outdoor;
        int level;
    };
    const Row rows[] = {
        {0, "forest_deep", true, 0},    {7, "kitchen", false, 0},     {12, "porch", true, 0},
        {13, "cellar_workshop", false, -1}, {22, "barn_goats", false, -1}, {23, "street", true, 0},
        {24, "parents_porch", true, 0}, {30, "parents_field", true, 0}, {33, "attic_right", false, 1},
        {34, "balcony", true, 1},       {35, "mine_vault", false, -2}, {37, "pony_stable", false, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_STREQ(t[r.index].id, r.id);
        EXPECT_EQ(t[r.index].outdoor, r.outdoor);
        EXPECT_EQ(t[r.index].level, r.level);
        EXPECT_EQ(core::findRoom(r.id), &t[r.index]);
    }
    // byLevel is indexed by level + 2, so the mine at -2 lands in slot 0 and the pony stable at 5
    // in slot 7; the count relies on every level lying in -2..5.
    int outdoor = 0, byLevel[8] = {};
    std::set<std::string> ids;
    for (int i = 0; i < n; ++i) {
        outdoor += t[i].outdoor;
        ++byLevel[t[i].level + 2];
        ids.insert(t[i].id);
    }
    // 38 distinct ids for 38 rows shows that no id appears twice.
    EXPECT_EQ(ids.size(), 38u);
    EXPECT_EQ(outdoor, 13);
    EXPECT_EQ(byLevel[0], 2);   // mine
    EXPECT_EQ(byLevel[1], 10);  // cellar and barns
    EXPECT_EQ(byLevel[2], 21);  // ground
    EXPECT_EQ(byLevel[3], 4);   // upper floor
    // 2 + 10 + 21 + 4 + 1 = 38, so slots 4 to 6, levels 2 to 4, hold no room.
    EXPECT_EQ(byLevel[7], 1);   // pony stable
}

// findRoom matches case exactly, roomLevel gives 0 for an unknown id, and isParentsRoom rejects
// the bare word parents.
TEST(RoomQuestions, LookupsOfUnknownIds) {
    EXPECT_EQ(core::findRoom("Living"), nullptr);
    EXPECT_EQ(core::roomLevel("pony_stable"), 5);
    EXPECT_EQ(core::roomLevel("mine_tunnel"), -2);
    EXPECT_EQ(core::roomLevel("nowhere"), 0);
    EXPECT_TRUE(core::isTerrace("balcony"));
    EXPECT_TRUE(core::isTerrace("parents_porch"));
    EXPECT_FALSE(core::isTerrace("garden"));
    EXPECT_TRUE(core::isParentsRoom("parents_porch"));
    EXPECT_FALSE(core::isParentsRoom("porch"));
    EXPECT_FALSE(core::isParentsRoom("parents"));
}

// The street is not furnishable at either mine value, the vault only from mine 14 on, and an id
// outside the table is allowed.
TEST(RoomQuestions, CanFurnish) {
    core::Game g;
    EXPECT_FALSE(core::canFurnish(g, "street"));
    EXPECT_FALSE(core::canFurnish(g, "mine_vault"));
    EXPECT_TRUE(core::canFurnish(g, "porch"));
    EXPECT_TRUE(core::canFurnish(g, "not_a_room"));
    g.mine = 13;
    EXPECT_FALSE(core::canFurnish(g, "mine_vault"));
    g.mine = 14;
    EXPECT_TRUE(core::canFurnish(g, "mine_vault"));
    EXPECT_FALSE(core::canFurnish(g, "street"));
}

// One stop per level: elevator, stairs and stairs_up pieces count, a table does not.
// cellar_workshop wins level -1 over cellar_store by table order, and x comes from the first such
// piece in that room's list.
TEST(LiftStops, FirstRoomOfALevelInTableOrder) {
    core::Game g;
    g.house["cellar_store"] = {piece("elevator", 50)};
    g.house["cellar_workshop"] = {piece("table", 10), piece("stairs_up", 200)};
    g.house["living"] = {piece("stairs", 40), piece("elevator", 90)};
    const auto stops = core::liftStops(g);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].level, 0);
    EXPECT_EQ(stops[0].room, "living");
    EXPECT_EQ(stops[0].x, 40);  // the first lift piece in the list
    EXPECT_EQ(stops[1].level, -1);
    EXPECT_EQ(stops[1].room, "cellar_workshop");
    EXPECT_EQ(stops[1].x, 200);
}

// Stops run from the highest level down; unknown_room is not in the table and adds no stop, and a
// new game has none at all.
TEST(LiftStops, HighestLevelFirstAndRoomsWithoutLiftSkipped) {
    core::Game g;
    g.house["mine_tunnel"] = {piece("elevator", 30)};
    g.house["kitchen"] = {piece("stove")};  // no lift: the level's stop comes from a later room
    g.house["bathroom"] = {piece("elevator", 70)};
    g.house["upstairs"] = {piece("stairs", 120)};
    g.house["unknown_room"] = {piece("elevator", 5)};
    const auto stops = core::liftStops(g);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].level, 1);
    EXPECT_EQ(stops[1].level, 0);
    EXPECT_EQ(stops[1].room, "bathroom");
    EXPECT_EQ(stops[2].level, -2);
    EXPECT_TRUE(core::liftStops(core::Game{}).empty());
}

// A copy owns its strings: editing the id, text and name of b leaves a untouched.
TEST(PlacedPiece, FreshAndCopied) {
    Placed a;
    EXPECT_EQ(a.x, 0);
    EXPECT_FALSE(a.flip);
    EXPECT_EQ(a.progress, 0.0);
    EXPECT_EQ(a.time1, 0);
    EXPECT_EQ(a.level, 0);
    a.id = "trough";
    a.text = "hay";
    a.name = "Trudi";
    Placed b = a;
    b.id = "pet_bowl";
    b.text.clear();
    b.name += "!";
    EXPECT_EQ(a.id, "trough");
    EXPECT_EQ(a.text, "hay");
    EXPECT_EQ(a.name, "Trudi");
}

}  // namespace
