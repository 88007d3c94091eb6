// The decor catalogue, its predicates, sale values and the decor prize roll.
#include "core/decor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using core::DecorDef;

// The catalogue holds 184 rows, each with a mount from 0 to 4. The five expected counts, 18 + 9 +
// 130 + 3 + 24, add up to 184, so every row falls under one of the five named mounts.
TEST(DecorCatalogue, CountsByMount) {
    int n = 0;
    const DecorDef* t = core::decorTable(&n);
    ASSERT_EQ(n, 184);
    int byMount[5] = {};
    std::set<std::string> ids;
    for (int i = 0; i < n; ++i) {
        // Both range checks stop the loop before a row's mount is used as an index into the
        // five-slot byMount array.
        ASSERT_GE(t[i].mount, 0);
        ASSERT_LE(t[i].mount, 4);
        ++byMount[t[i].mount];
        ids.insert(t[i].id);
    }
    EXPECT_EQ(ids.size(), 184u);  // every id once
    EXPECT_EQ(byMount[core::kWall], 18);
    EXPECT_EQ(byMount[core::kCeiling], 9);
    EXPECT_EQ(byMount[core::kFloor], 130);
    EXPECT_EQ(byMount[core::kRug], 3);
    EXPECT_EQ(byMount[core::kAnimal], 24);
}

TEST(DecorCatalogue, SampleRows) {
    struct Row {
        int index;
        DecorDef want;
    };
    // A price of 0 appears on rows with prize 0, 1 and 2 alike (elevator, rug_star,
    // golden_statue), so price and prize do not follow from each other.
    const Row rows[] = {
        {0, {"window", 0, 74, 58, 60, 0}},
        {4, {"lamp", 1, 28, 40, 50, 0}},
        {7, {"rug", 3, 146, 20, 40, 0}},
        {13, {"aquarium", 2, 40, 40, 150, 1}},
        {19, {"rug_star", 3, 70, 14, 0, 1}},
        {25, {"freezer", 2, 44, 30, 350, 0}},
        {46, {"elevator", 2, 40, 62, 0, 0}},
        {48, {"cow", 4, 30, 22, 260, 0}},
        {69, {"redpanda", 4, 22, 16, 0, 2}},
        {101, {"golden_statue", 2, 20, 34, 0, 2}},
        {143, {"chandelier", 1, 44, 34, 0, 1}},
        {152, {"vanity", 2, 30, 41, 150, 0}},
        {176, {"cuckoo_clock", 0, 18, 30, 0, 0}},
        {181, {"pet_bowl", 2, 14, 7, 30, 0}},
        {183, {"pony_black", 4, 36, 26, 0, 0}},
    };
    int n = 0;
    const DecorDef* t = core::decorTable(&n);
    for (const Row& r : rows) {
        // Labels every failure with the row's id, since the loop runs the same assertions over
        // many rows.
        SCOPED_TRACE(r.want.id);
        const DecorDef& got = t[r.index];
        EXPECT_STREQ(got.id, r.want.id);
        EXPECT_EQ(got.mount, r.want.mount);
        EXPECT_EQ(got.width, r.want.width);
        EXPECT_EQ(got.height, r.want.height);
        EXPECT_EQ(got.price, r.want.price);
        EXPECT_EQ(got.prize, r.want.prize);
        // findDecor must return the address of the table row itself, so the pointer is compared
        // rather than only the fields.
        EXPECT_EQ(core::findDecor(r.want.id), &got);
    }
}

// Lookup is exact and case-sensitive. A different capital, a prefix or the empty id all give
// nullptr, while the exact id still resolves.
TEST(DecorCatalogue, FindComparesWholeIdExactly) {
    EXPECT_EQ(core::findDecor("Window"), nullptr);
    EXPECT_EQ(core::findDecor("windo"), nullptr);
    EXPECT_EQ(core::findDecor(""), nullptr);
    ASSERT_NE(core::findDecor("window"), nullptr);
}

// seatHeight gives a positive height for seats and 0 for a piece that is no seat, such as the
// table.
TEST(DecorPredicates, Kinds) {
    EXPECT_EQ(core::seatHeight("armchair"), 13);
    EXPECT_EQ(core::seatHeight("stool"), 11);
    EXPECT_EQ(core::seatHeight("sofa_big"), 8);
    EXPECT_EQ(core::seatHeight("table"), 0);
    EXPECT_TRUE(core::isSeat("rocking_chair"));
    EXPECT_FALSE(core::isSeat("bed"));

    // isToy answers true for hobby, gym and playground pieces as well as toys proper, yet false
    // for plush.
    EXPECT_TRUE(core::isToy("trumpet"));  // a hobby piece
    EXPECT_TRUE(core::isToy("ball"));
    EXPECT_TRUE(core::isToy("rower"));    // gym pieces are hobbies
    EXPECT_TRUE(core::isToy("vanity"));   // playground
    EXPECT_FALSE(core::isToy("plush"));

    EXPECT_TRUE(core::isHobby("pullupbar"));
    EXPECT_FALSE(core::isGym("bike"));
    EXPECT_TRUE(core::isDog("shepherd_silver"));
    EXPECT_FALSE(core::isDog("cat"));
    EXPECT_TRUE(core::isPony("pony_blonde"));
    EXPECT_TRUE(core::isTable("side_table"));
    EXPECT_FALSE(core::isTable("counter"));
    EXPECT_TRUE(core::isLamp("paperlamp"));
    EXPECT_FALSE(core::isLamp("lavalamp"));
    EXPECT_TRUE(core::chestOnly("trumpet"));
    EXPECT_TRUE(core::craftOnly("vitrine"));
    EXPECT_FALSE(core::craftOnly("storage_cabinet"));
}

core::Placed piece(const char* id) {
    core::Placed p;
    p.id = id;
    return p;
}

// Seven pieces, one of them an id absent from the catalogue, give two companions and two toys. An
// empty room gives no companions.
TEST(DecorPredicates, CountsInARoom) {
    const std::vector<core::Placed> room = {piece("cat"), piece("pony_black"), piece("chicken"),
                                            piece("sofa"), piece("ball"), piece("keyboard"),
                                            piece("unknown_pet")};
    EXPECT_EQ(core::companionsIn(room), 2);
    EXPECT_EQ(core::toysIn(room), 2);
    EXPECT_EQ(core::companionsIn({}), 0);
}

// Every row goes through prizeOnly, and the ids found must match the list exactly, with no extra
// or missing id.
TEST(DecorPredicates, PrizeOnlyRows) {
    std::set<std::string> got;
    int n = 0;
    const DecorDef* t = core::decorTable(&n);
    for (int i = 0; i < n; ++i)
        if (core::prizeOnly(t[i])) got.insert(t[i].id);
    // The list holds rows with prize 0 (cuckoo_clock), 1 (rug_star, chandelier) and 2
    // (golden_statue). Elevator, redpanda and pony_black also cost 0 but are absent, so prizeOnly
    // matches neither the prize field nor a zero price on its own.
    const std::set<std::string> want = {
        "lavalamp", "globe",   "snowglobe",   "fairylights",   "rainbow",       "beanbag",
        "moonlamp", "plush",   "musicbox",    "arclamp",       "spintop",       "cactus",
        "candle",   "hourglass", "sailboat",  "fishbowl",      "windchime",     "dreamcatcher",
        "kite",     "cuckoo_clock", "rug_star", "trophy",      "telescope",     "fountain",
        "golden_statue", "chandelier", "crystal", "disco_ball", "star_projector", "golden_tree"};
    EXPECT_EQ(got, want);
}

// The second argument acts as a lower bound for known ids: stool gives 15 at floor 9 but 40 at
// floor 40. An unknown id gives 0 even at floor 50.
TEST(DecorSale, Values) {
    struct Case {
        const char* id;
        int floor;
        int want;
    };
    // Worked values from the sample rows: freezer costs 350 and sells for 175, half its price. The
    // cow costs 260 and sells for 52, a fifth. pony_black costs 0 yet sells for 15.
    const Case cases[] = {
        {"freezer", 0, 175},  {"ball", 0, 7},      {"golden_tree", 0, 300}, {"chandelier", 0, 100},
        {"plush", 0, 15},     {"cow", 0, 52},      {"chicken", 0, 12},      {"rooster", 0, 16},
        {"billy_goat", 0, 36}, {"stool", 9, 15},   {"stool", 40, 40},       {"table", 45, 45},
        {"daisies", 0, 6},    {"nope", 50, 0},
        {"pony_black", 0, 15},  // an animal that is no farm animal counts as a piece
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::decorSellValue(c.id, c.floor), c.want) << c.id << " floor " << c.floor;
    // With the second argument left out, known values match their floor-0 cases and an unknown id
    // still gives 0.
    EXPECT_EQ(core::decorSellValue("freezer"), 175);
    EXPECT_GE(core::decorSellValue("stool"), 15);
    EXPECT_EQ(core::decorSellValue("nope"), 0);
}

TEST(DecorPrize, NoPrizeAboveTheChance) {
    EXPECT_EQ(core::rollDecorPrize(0.5, 0.17, 0.3), "");  // c is exactly 0.17
    EXPECT_EQ(core::rollDecorPrize(0.0, 0.06, 0.3), "");
    EXPECT_NE(core::rollDecorPrize(0.0, 0.0599, 0.3), "");
}

// At luck 1.0 with a winning roll, every pick value from 0 to 0.99 lands among the three prize-2
// rows.
TEST(DecorPrize, RareTiersNeedLuck) {
    const std::set<std::string> tier2 = {"redpanda", "golden_statue", "golden_tree"};
    for (double p : {0.0, 0.34, 0.5, 0.7, 0.99})
        EXPECT_TRUE(tier2.count(core::rollDecorPrize(1.0, 0.001, p))) << p;
    // Luck 0.8: no tier 2, but a low roll reaches tier 1 (animals included).
    std::set<std::string> tier1;
    // A hundred pick values, 0.005 to 0.995 in steps of 0.01, sweep the luck-0.8 pool. Every id
    // drawn must have prize 1, and both an animal and a floor piece must appear.
    for (int i = 0; i < 100; ++i) tier1.insert(core::rollDecorPrize(0.8, 0.001, (i + 0.5) / 100));
    EXPECT_TRUE(tier1.count("hedgehog"));
    EXPECT_TRUE(tier1.count("aquarium"));
    for (const std::string& id : tier1) EXPECT_EQ(core::findDecor(id)->prize, 1) << id;
    // Without luck even the lowest roll draws from the ordinary pool.
    for (double p : {0.0, 0.5, 0.99}) {
        const std::string id = core::rollDecorPrize(0.0, 0.0001, p);
        ASSERT_NE(core::findDecor(id), nullptr) << id;
        EXPECT_EQ(core::findDecor(id)->prize, 0) << id;
    }
}

// Pick values (i + 0.5) / 170 hit each of 170 evenly spaced slots once. 170 slots over 130
// distinct ids leave 40 extra entries, which at three entries per prize-only piece makes 20 such
// pieces.
TEST(DecorPrize, OrdinaryPoolHoldsPrizeOnlyPiecesThreeTimes) {
    std::map<std::string, int> hits;
    for (int i = 0; i < 170; ++i) ++hits[core::rollDecorPrize(0.0, 0.0, (i + 0.5) / 170)];
    EXPECT_EQ(hits.size(), 130u);
    EXPECT_EQ(hits["lavalamp"], 3);
    EXPECT_EQ(hits["window"], 1);
    // The ordinary pool leaves out a price-0 floor piece, a seat, a farm animal and a prize-1
    // piece.
    EXPECT_EQ(hits.count("elevator"), 0u);
    EXPECT_EQ(hits.count("stool"), 0u);
    EXPECT_EQ(hits.count("cow"), 0u);
    EXPECT_EQ(hits.count("trophy"), 0u);  // tier 1
}

// The pool holds every piece a roll of any luck gives, and nothing else.
TEST(DecorPrize, PoolIsWhatTheRollsGive) {
    // Rolls at the three luck levels, 2000 pick values each, reach every tier, so their union must
    // equal the rows for which inPrizePool is true.
    std::set<std::string> rolled, pool;
    for (double luck : {0.0, 0.8, 1.0})
        for (int i = 0; i < 2000; ++i) rolled.insert(core::rollDecorPrize(luck, 0.001, (i + 0.5) / 2000));
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    for (int i = 0; i < n; ++i)
        if (core::inPrizePool(rows[i])) pool.insert(rows[i].id);
    EXPECT_EQ(rolled, pool);
    // trumpet is chestOnly and is never rolled.
    EXPECT_FALSE(pool.count("trumpet"));
}

// A pick of exactly 1.0 wraps to the first entry, giving the same result as 0.0 rather than
// reading one past the pool's end.
TEST(DecorPrize, PickOfOneWrapsToTheFirstEntry) {
    EXPECT_EQ(core::rollDecorPrize(0.0, 0.0, 1.0), "window");
    EXPECT_EQ(core::rollDecorPrize(0.0, 0.0, 0.0), "window");
    EXPECT_EQ(core::rollDecorPrize(1.0, 0.001, 1.0), "redpanda");  // tier 2 in row order
}

}  // namespace
