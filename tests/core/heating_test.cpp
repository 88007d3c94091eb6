// Heated rooms, fans and the temperature of a room.
#include "core/heating.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/weather.h"

namespace {

// Sets only the id, so every other field keeps its default and the heating rules below depend on
// piece ids alone.
core::Placed piece(const char* id) {
    core::Placed p;
    p.id = id;
    return p;
}

constexpr int64_t kNoon = 1781611200;  // 2026-06-16 12:00 UTC

// living, parents_kitchen and pony_stable count as heated with no house entry, while cellar_party
// needs a heater piece; an entry with no pieces counts the same as no entry.
TEST(Heating, HeatedRooms) {
    core::Game g;
    EXPECT_TRUE(core::roomHeated(g, "living"));  // always heated, even without an entry
    EXPECT_TRUE(core::roomHeated(g, "parents_kitchen"));
    EXPECT_TRUE(core::roomHeated(g, "pony_stable"));
    EXPECT_FALSE(core::roomHeated(g, "cellar_party"));  // not in the house at all
    g.house["cellar_party"] = {};
    EXPECT_FALSE(core::roomHeated(g, "cellar_party"));
    // The radiator is the second piece, so roomHeated has to look past the first piece of the
    // list.
    g.house["cellar_party"] = {piece("sofa"), piece("radiator")};
    EXPECT_TRUE(core::roomHeated(g, "cellar_party"));
    g.house["playroom"] = {piece("fireplace")};
    EXPECT_TRUE(core::roomHeated(g, "playroom"));
    g.house["garden"] = {piece("stove")};
    EXPECT_TRUE(core::roomHeated(g, "garden"));  // heated, yet the open air wins below
    EXPECT_FALSE(core::roomHeated(g, "no_room"));
}

// At the default mine value the vault counts as heated; at mine 14 it does not, until a stove is
// placed in it.
TEST(Heating, MineVaultWarmUntilDugFree) {
    core::Game g;
    EXPECT_TRUE(core::roomHeated(g, "mine_vault"));
    g.mine = 14;
    EXPECT_FALSE(core::roomHeated(g, "mine_vault"));
    g.house["mine_vault"] = {piece("stove")};
    EXPECT_TRUE(core::roomHeated(g, "mine_vault"));
}

// Only the exact id fan counts, so vent_fan leaves the bedroom without a fan.
TEST(Heating, Fans) {
    core::Game g;
    EXPECT_FALSE(core::roomHasFan(g, "living"));
    g.house["living"] = {piece("window"), piece("fan")};
    EXPECT_TRUE(core::roomHasFan(g, "living"));
    g.house["bedroom"] = {piece("vent_fan")};
    EXPECT_FALSE(core::roomHasFan(g, "bedroom"));
}

TEST(RoomTemp, OpenAirFollowsTheWeather) {
    core::Game g;
    g.seed = 99;
    g.house["garden"] = {piece("stove"), piece("fan")};
    // One of the times is negative, so outdoorTemp and roomTemp must also agree before the epoch.
    for (int64_t t : {kNoon, kNoon + 43200, int64_t{-86400 * 200}}) {
        const double out = core::outdoorTemp(t, 7200, g.seed);
        EXPECT_EQ(core::roomTemp(g, "garden", t, 7200), out);
        EXPECT_EQ(core::roomTemp(g, "balcony", t, 7200), out);  // upper floor, still outdoors
    }
}

// Exact equality means roomTemp must pass the same outdoor value into indoorTemp(out, heated,
// fan); an unknown room is taken as unheated and without a fan.
TEST(RoomTemp, IndoorsMilder) {
    core::Game g;
    g.seed = 5;
    g.house["cellar_hobby"] = {piece("fan")};
    g.house["living"] = {piece("fan")};
    for (int64_t t : {kNoon, kNoon - 86400 * 180}) {
        const double out = core::outdoorTemp(t, 0, g.seed);
        EXPECT_EQ(core::roomTemp(g, "cellar_party", t, 0), core::indoorTemp(out, false, false));
        EXPECT_EQ(core::roomTemp(g, "cellar_hobby", t, 0), core::indoorTemp(out, false, true));
        EXPECT_EQ(core::roomTemp(g, "living", t, 0), core::indoorTemp(out, true, true));
        EXPECT_EQ(core::roomTemp(g, "no_room", t, 0), core::indoorTemp(out, false, false));
    }
}

}  // namespace
