// Berry bushes and fruit trees: footprints, berries and fruit by ripeness,
// blossom opening one by one, unknown ids, swaying; with KT_SHEETS a sheet.
#include <gtest/gtest.h>

#include "decor_pic.h"

namespace {

using namespace decorpic;

// Nine bushes; the first one's style is the one unknown bush ids take.
const std::vector<std::string> kBushes = {"bush_raspberry", "bush_blackberry", "bush_currant",
                                          "bush_blueberry", "bush_gooseberry", "bush_cranberry",
                                          "bush_elderberry", "bush_grape",      "bush_kiwi"};
// Nine trees; unknown tree ids take the first one's style, the apple's.
const std::vector<std::string> kTrees = {"tree_apple", "tree_pear",   "tree_cherry", "tree_plum",  "tree_peach",
                                         "tree_apricot", "tree_orange", "tree_lemon", "tree_banana"};

// Sets ripeness and clock; the orchard tests read these two fields and wobble.
gfx::RoomLook ripe(double p, double clock = 0) {
    gfx::RoomLook look;
    look.progress = p;
    look.clock = clock;
    return look;
}

TEST(OrchardDecor, EveryPieceSitsInItsFootprint) {
    // Every piece is checked at five ripeness values with a slack of 6, then all 18 go through the
    // odd looks.
    for (double p : {0.0, 0.2, 0.5, 0.8, 1.0}) {
        for (const std::string& id : kBushes) EXPECT_EQ(footprintFault(id, ripe(p), 6), "") << id << " " << p;
        for (const std::string& id : kTrees) EXPECT_EQ(footprintFault(id, ripe(p), 6), "") << id << " " << p;
    }
    std::vector<std::string> all = kBushes;
    all.insert(all.end(), kTrees.begin(), kTrees.end());
    drawOddLooks(all);
}

// 2 x 2 squares of one colour: the unripe berries.
int squares(const gfx::Canvas& c, uint32_t colour) {
    int n = 0;
    // Stopping one short of 180 rows and 320 columns keeps the x + 1 and y + 1 reads on the
    // canvas; a 3 x 3 patch would count as four.
    for (int y = 0; y < 179; ++y)
        for (int x = 0; x < 319; ++x)
            n += c.get(x, y) == colour && c.get(x + 1, y) == colour && c.get(x, y + 1) == colour &&
                 c.get(x + 1, y + 1) == colour;
    return n;
}

TEST(OrchardDecor, BushBerriesColourAsTheyRipen) {
    const uint32_t shade = 0xFFB02050, fruit = 0xFFE0406A;
    const gfx::Canvas bare = drawn("bush_raspberry", 160, 120, ripe(0));
    const gfx::Canvas young = drawn("bush_raspberry", 160, 120, ripe(0.49));
    const gfx::Canvas half = drawn("bush_raspberry", 160, 120, ripe(0.5));
    const gfx::Canvas nearly = drawn("bush_raspberry", 160, 120, ripe(0.99));
    const gfx::Canvas done = drawn("bush_raspberry", 160, 120, ripe(1));
    // At 0.5 there are six 2 x 2 berries in the shade colour and none ripe.
    EXPECT_EQ(squares(half, shade), 6);  // lround(6) berries, none of them ripe
    EXPECT_EQ(count(half, fruit), 0);
    // At 0.49 there are no shaded berries yet, but the bush already differs from bare.
    EXPECT_EQ(count(young, shade), 0);
    EXPECT_FALSE(same(young, bare));
    EXPECT_EQ(count(nearly, fruit), 0);
    // Only full ripeness shows the ripe colour; 0.99 shows none.
    EXPECT_GT(count(done, fruit), 40);  // twelve ripe berries, some overlapping
    // Ripeness is clamped: -2 draws as 0 and 7 as 1.
    EXPECT_TRUE(same(bare, drawn("bush_raspberry", 160, 120, ripe(-2))));
    EXPECT_TRUE(same(done, drawn("bush_raspberry", 160, 120, ripe(7))));
}

TEST(OrchardDecor, BlossomOpensOneByOneThenFruitSets) {
    auto flowers = [](double p) { return count(drawn("tree_apple", 160, 150, ripe(p)), 0xFFF7D154); };
    EXPECT_EQ(flowers(0), 0);
    // Flower pixels grow from 5 at 0.18 to 10 at 0.34, and all are gone by 0.35.
    EXPECT_EQ(flowers(0.18), 5);
    EXPECT_EQ(flowers(0.34), 10);
    EXPECT_EQ(flowers(0.35), 0);
    // Fruit set: a green fruitlet per place, nine on the cherry tree.
    EXPECT_EQ(count(drawn("tree_apple", 160, 150, ripe(0.4)), 0xFF9CD850), 10);
    EXPECT_EQ(count(drawn("tree_cherry", 160, 150, ripe(0.4)), 0xFF9CD850), 9);
    // Ripe apples in their own red; growing ones halfway to green.
    EXPECT_GT(count(drawn("tree_apple", 160, 150, ripe(1)), 0xFFD83A32), 10);
    // At 0.8 no apple has its ripe colour yet.
    EXPECT_EQ(count(drawn("tree_apple", 160, 150, ripe(0.8)), 0xFFD83A32), 0);
}

TEST(OrchardDecor, UnknownIdsTakeTheFirstStyle) {
    // Unknown ids draw exactly like the first bush and the first tree.
    EXPECT_TRUE(same(drawn("bush_mystery", 160, 120, ripe(1)), drawn("bush_raspberry", 160, 120, ripe(1))));
    EXPECT_TRUE(same(drawn("tree_mystery", 160, 150, ripe(1)), drawn("tree_apple", 160, 150, ripe(1))));
}

TEST(OrchardDecor, TreesSwayWithTheClockBushesOnlyWhenBumped) {
    // Both trees change between clock 0 and 1.8, while the kiwi bush stays the same.
    EXPECT_FALSE(same(drawn("tree_pear", 160, 150, ripe(1, 0)), drawn("tree_pear", 160, 150, ripe(1, 1.8))));
    EXPECT_FALSE(same(drawn("tree_banana", 160, 150, ripe(1, 0)), drawn("tree_banana", 160, 150, ripe(1, 1.8))));
    EXPECT_TRUE(same(drawn("bush_kiwi", 160, 120, ripe(1, 0)), drawn("bush_kiwi", 160, 120, ripe(1, 1.8))));
    gfx::RoomLook bumped = ripe(1);
    bumped.wobble = 0.9;
    // A wobble of 0.9 moves the kiwi bush.
    EXPECT_FALSE(same(drawn("bush_kiwi", 160, 120, ripe(1)), drawn("bush_kiwi", 160, 120, bumped)));
    // The mirror flag changes nothing.
    for (const char* id : {"bush_grape", "tree_lemon", "tree_banana"})
        EXPECT_TRUE(same(drawn(id, 160, 150, ripe(1)), drawn(id, 160, 150, ripe(1), true))) << id;
}

TEST(OrchardDecor, BananasGrowGreenThenTurnYellow) {
    // Half ripe gives 4 x 3 pixels of the green colour, ripe gives 8 x 3 of the ripe one.
    EXPECT_EQ(count(drawn("tree_banana", 160, 150, ripe(0.5)), 0xFF9CD850), 4 * 3);
    EXPECT_EQ(count(drawn("tree_banana", 160, 150, ripe(1)), 0xFFF4D848), 8 * 3);
}

TEST(OrchardDecor, Sheet) {
    std::vector<Cell> cells;
    // substr(5) drops the five-letter "bush_" or "tree_" prefix from each label.
    for (const std::string& id : kBushes) cells.push_back({id, ripe(1), false, id.substr(5)});
    for (double p : {0.3, 0.6})
        cells.push_back({"bush_currant", ripe(p), false, "currant " + std::to_string(p).substr(0, 3)});
    for (const std::string& id : kTrees) cells.push_back({id, ripe(1), false, id.substr(5)});
    for (double p : {0.2, 0.5, 0.8})
        cells.push_back({"tree_cherry", ripe(p), false, "cherry " + std::to_string(p).substr(0, 3)});
    writeSheet(cells, "decor_orchard");
    SUCCEED();
}

}  // namespace
