// Parcels on the way to the porch, and unpacking them.
#include "core/delivery.h"

#include <gtest/gtest.h>

#include "core/game.h"

namespace {

// A fixed clock in Unix seconds; every time below is an offset from it, so arrivals compare
// exactly.
constexpr int64_t kNow = 1781611200;

// Builds a parcel at porch position 150 with the given arrival time and the given item and decor
// counts.
core::Parcel parcel(int64_t arriveAt, std::map<std::string, int> items, std::map<std::string, int> decor = {}) {
    core::Parcel p;
    p.arriveAt = arriveAt;
    p.items = std::move(items);
    p.decor = std::move(decor);
    p.x = 150;
    return p;
}

TEST(Order, NewParcelSpreadsArrivalAndPlace) {
    struct Case {
        double x;
        int64_t due;
        int place;
    } cases[] = {
        {0.0, kNow + 20, 120},
        {0.5, kNow + 32, 498 % 120 + 120},
        {0.999999, kNow + 44, 996 % 120 + 120},
        {1.0, kNow + 44, 996 % 120 + 120},  // out of range: kept on the porch
        {-3.0, kNow + 20, 120},
    };
    for (const Case& c : cases) {
        core::Game g;
        core::order(g, "apple", false, 3, kNow, c.x);
        ASSERT_EQ(g.parcel.size(), 1u) << c.x;
        EXPECT_EQ(g.parcel[0].arriveAt, c.due) << c.x;
        EXPECT_EQ(g.parcel[0].x, c.place) << c.x;
        EXPECT_EQ(g.parcel[0].items, (std::map<std::string, int>{{"apple", 3}}));
        EXPECT_TRUE(g.parcel[0].decor.empty());
    }
}

// The bool chooses the map: true puts the id under decor, false under items, even when both land
// in one parcel.
TEST(Order, OrdersWithinSecondsTravelTogether) {
    core::Game g;
    core::order(g, "swing", true, 1, kNow, 0.0);          // due kNow + 20
    // Joining keeps the first parcel's arrival at kNow + 20 despite this order's x of 0.9, and
    // adds to the same entry, so swing reaches 2.
    core::order(g, "swing", true, 1, kNow + 3, 0.9);      // joins
    core::order(g, "apple", false, 2, kNow + 4, 0.9);     // joins the other map
    ASSERT_EQ(g.parcel.size(), 1u);
    EXPECT_EQ(g.parcel[0].decor, (std::map<std::string, int>{{"swing", 2}}));
    EXPECT_EQ(g.parcel[0].items, (std::map<std::string, int>{{"apple", 2}}));
    EXPECT_EQ(g.parcel[0].arriveAt, kNow + 20);

    core::order(g, "pear", false, 1, kNow + 15, 0.0);  // due at exactly now + 5: not reopened
    ASSERT_EQ(g.parcel.size(), 2u);
    EXPECT_EQ(g.parcel[1].items, (std::map<std::string, int>{{"pear", 1}}));
    // The new parcel is due 20 seconds after its own order time, x being 0.
    EXPECT_EQ(g.parcel[1].arriveAt, kNow + 35);
}

// Parcel 0 is due in 2 seconds, too soon to reopen. The order therefore joins parcel 1, the first
// open one in list order, although parcel 2 is due sooner.
TEST(Order, JoinsTheFirstOpenParcelInListOrder) {
    core::Game g;
    g.parcel = {parcel(kNow + 2, {{"a", 1}}), parcel(kNow + 40, {{"b", 1}}), parcel(kNow + 10, {{"c", 1}})};
    core::order(g, "d", false, 1, kNow, 0.3);
    EXPECT_EQ(g.parcel.size(), 3u);
    EXPECT_EQ(core::countOf(g.parcel[1].items, "d"), 1);
    EXPECT_EQ(core::countOf(g.parcel[2].items, "d"), 0);
}

// The day-away parcel is first pulled in to kNow + 45 and only then joined. Five more apples on
// top of kItemCap - 1 stop at kItemCap.
TEST(Order, ClampsFarFutureParcelsFirstAndCapsCounts) {
    core::Game g;
    g.parcel = {parcel(kNow + 86400, {{"apple", core::kItemCap - 1}})};
    core::order(g, "apple", false, 5, kNow, 0.0);
    ASSERT_EQ(g.parcel.size(), 1u);
    EXPECT_EQ(g.parcel[0].arriveAt, kNow + 45);
    EXPECT_EQ(g.parcel[0].items.at("apple"), core::kItemCap);
}

// A count of zero or below, or an empty id, leaves the parcel list untouched.
TEST(Order, NothingToSendSendsNothing) {
    core::Game g;
    core::order(g, "apple", false, 0, kNow, 0.1);
    core::order(g, "apple", false, -2, kNow, 0.1);
    core::order(g, "", false, 1, kNow, 0.1);
    EXPECT_TRUE(g.parcel.empty());
}

// Only arrivals more than 45 seconds ahead move, to exactly now + 45. One at +45 and ones due
// sooner or already past keep their times.
TEST(ClampParcels, NoParcelDueLaterThan45Seconds) {
    core::Game g;
    g.parcel = {parcel(kNow + 99999, {}), parcel(kNow + 45, {}), parcel(kNow + 10, {}), parcel(kNow - 500, {})};
    core::clampParcels(g, kNow);
    EXPECT_EQ(g.parcel[0].arriveAt, kNow + 45);
    EXPECT_EQ(g.parcel[1].arriveAt, kNow + 45);
    EXPECT_EQ(g.parcel[2].arriveAt, kNow + 10);
    EXPECT_EQ(g.parcel[3].arriveAt, kNow - 500);
}

// A parcel due exactly now counts as arrived. At kNow, parcels 1 and 3 are on the way: 2 + 4 + 1 =
// 7, with the -5 ignored. Ten seconds earlier all four are, 12 in all.
TEST(Parcels, OnTheWayAndArrivedSplitAtArrivalSecond) {
    core::Game g;
    g.parcel = {parcel(kNow, {{"apple", 3}}, {{"swing", 1}}),      // arrived right now
                parcel(kNow + 1, {{"pear", 2}}, {{"sofa", 4}}),    // on the way
                parcel(kNow - 9, {{"milk", 1}}),                   // arrived
                parcel(kNow + 30, {{"x", -5}, {"y", 1}})};         // a bad count adds nothing
    EXPECT_EQ(core::itemsOnTheWay(g, kNow), 2 + 4 + 1);
    EXPECT_EQ(core::parcelsArrived(g, kNow), (std::vector<size_t>{0, 2}));
    EXPECT_EQ(core::itemsOnTheWay(g, kNow - 10), 3 + 1 + 6 + 1 + 1);
    EXPECT_TRUE(core::parcelsArrived(g, kNow - 10).empty());
}

// unpack returns everything moved: 3 apples + 1 scarf + 1 swing + 2 bow@2 = 7. The apples add to
// the 1 already held.
TEST(Unpack, ClothesGoToTheWardrobeWhicheverMapHeldThem) {
    core::Game g;
    g.inv["apple"] = 1;
    g.parcel = {parcel(kNow, {{"apple", 3}, {"scarf", 1}}, {{"swing", 1}, {"bow@2", 2}})};
    EXPECT_EQ(core::unpack(g, 0), 7);
    EXPECT_TRUE(g.parcel.empty());
    EXPECT_EQ(core::countOf(g.inv, "apple"), 4);
    EXPECT_EQ(core::countOf(g.inv, "scarf"), 0);
    EXPECT_EQ(core::countOf(g.wardrobe, "scarf"), 1);
    EXPECT_EQ(core::countOf(g.wardrobe, "bow@2"), 2);
    EXPECT_EQ(core::countOf(g.decor, "swing"), 1);
    EXPECT_EQ(core::countOf(g.decor, "bow@2"), 0);
}

// Index 3 is out of range and changes nothing. Removing index 1 shifts parcel c down to index 1.
TEST(Unpack, RemovesOnlyThatParcelAndShiftsTheRest) {
    core::Game g;
    g.parcel = {parcel(kNow, {{"a", 1}}), parcel(kNow, {{"b", 2}}), parcel(kNow, {{"c", 3}})};
    EXPECT_EQ(core::unpack(g, 3), 0);  // one past the end
    EXPECT_EQ(g.parcel.size(), 3u);
    EXPECT_EQ(core::unpack(g, 1), 2);
    ASSERT_EQ(core::parcelsArrived(g, kNow), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(core::countOf(g.parcel[1].items, "c"), 3);
    EXPECT_EQ(core::unpack(g, 1), 3);  // the last valid index
    EXPECT_EQ(g.parcel.size(), 1u);
}

// The returned 10 is the parcel's count, although only one apple fits under kItemCap. The negative
// pear count adds no entry.
TEST(Unpack, CapsInventoryAndSkipsBadCounts) {
    core::Game g;
    g.inv["apple"] = core::kItemCap - 1;
    g.parcel = {parcel(kNow, {{"apple", 10}, {"pear", -4}})};
    EXPECT_EQ(core::unpack(g, 0), 10);
    EXPECT_EQ(core::countOf(g.inv, "apple"), core::kItemCap);
    EXPECT_EQ(core::countOf(g.inv, "pear"), 0);
}

}  // namespace
