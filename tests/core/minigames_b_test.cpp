// The rules of the tidy, hop, slide, cans, maze and gold games: their
// rewards and the pure pieces of their play.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/minigames.h"

namespace {

using Items = std::vector<std::string>;

// Expected reward fields for one case; luck is compared only to three decimals, so rounded values
// such as 0.467 stand for 14/30.
struct Want {
    int score, coins;
    Items items;
    double luck;
};

// Checks every field a game can fill. Decor, clothes and recipes must stay empty, so none of these
// games may add those prizes in the cases given.
void expectReward(const core::Reward& r, const char* game, const Want& w) {
    EXPECT_EQ(r.game, game);
    EXPECT_EQ(r.score, w.score);
    EXPECT_EQ(r.coins, w.coins);
    EXPECT_EQ(r.items, w.items);
    EXPECT_NEAR(r.luck, w.luck, 1e-3);
    EXPECT_TRUE(r.decor.empty() && r.clothes.empty() && r.recipes.empty());
}

// The cases fit these rules. Tidy pays 5 points and 1 coin per n, with luck n/40 (24 gives 0.6).
// Hop pays 10 points per n with luck n/30 (14 gives 0.467). Cans pays 10 points per n with luck
// n/24 (22 gives 0.917). Maze pays 25 points and 6 coins per n with luck n/5. Luck caps at 1. Each
// game's first item appears at the threshold shown and cake appears by the last.
TEST(MiniGameScoresB, TidyHopCansMaze) {
    struct Case {
        const char* game;
        int n;
        Want want;
    } cases[] = {
        {"tidy", 0, {0, 0, {}, 0}},
        {"tidy", 24, {120, 24, {}, 0.6}},
        {"tidy", 25, {125, 25, {"soap"}, 0.625}},
        {"tidy", 40, {200, 40, {"soap", "cake"}, 1}},
        {"tidy", 55, {275, 55, {"soap", "cake"}, 1}},
        {"hop", 14, {140, 14, {}, 0.467}},
        {"hop", 15, {150, 15, {"juice"}, 0.5}},
        {"hop", 30, {300, 30, {"juice", "cake"}, 1}},
        {"cans", 11, {110, 11, {}, 0.458}},
        {"cans", 12, {120, 12, {"popcorn"}, 0.5}},
        {"cans", 22, {220, 22, {"popcorn", "cake"}, 0.917}},
        {"cans", 30, {300, 30, {"popcorn", "cake"}, 1}},
        {"maze", 1, {25, 6, {}, 0.2}},
        {"maze", 2, {50, 12, {"carrot"}, 0.4}},
        {"maze", 5, {125, 30, {"carrot", "cake"}, 1}},
    };
    // Labels any failure with the game and its count, since one loop covers all four games.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.n));
        const std::string g = c.game;
        // Any name other than tidy, hop or cans is scored as a maze. A misspelt game in the table
        // would then fail on the game check in expectReward.
        const core::Reward r = g == "tidy"  ? core::tidyReward(c.n)
                               : g == "hop" ? core::hopReward(c.n)
                               : g == "cans" ? core::cansReward(c.n)
                                             : core::mazeReward(c.n);
        expectReward(r, c.game, c.want);
    }
}

// Solved boards fit score 100 + 2x, coins 18 + x/6 rounded down, and luck 0.6 + x/150 capped at 1,
// with cake from 60. For example, 59 gives 218 points, 27 coins and 0.993 luck. Unsolved boards
// fit 10 points and 2 coins per unit of the third argument, with luck k/16 (5 gives 0.3125).
TEST(MiniGameScoresB, SlideSolvedOrTimeUp) {
    expectReward(core::slideReward(true, 90, 0), "slide", {280, 33, {"juice", "cake"}, 1});
    expectReward(core::slideReward(true, 60, 0), "slide", {220, 28, {"juice", "cake"}, 1});
    expectReward(core::slideReward(true, 59, 0), "slide", {218, 27, {"juice"}, 0.993});
    expectReward(core::slideReward(true, 30, 0), "slide", {160, 23, {"juice"}, 0.8});
    expectReward(core::slideReward(false, 0, 5), "slide", {50, 10, {}, 0.3125});
    expectReward(core::slideReward(false, 0, 0), "slide", {0, 0, {}, 0});
}

// The cases fit 40 points and 4 coins per find, plus 5 points and 1 coin per spare shovel. Luck is
// finds/5 plus 0.02 per spare, capped at 1, so (2, 5) gives 105 points, 13 coins and 0.5 luck.
// Candy comes by three finds and cake at five.
TEST(MiniGameScoresB, GoldFindsAndSpareShovels) {
    expectReward(core::goldReward(5, 20), "gold", {300, 40, {"candy", "cake"}, 1});
    expectReward(core::goldReward(3, 0), "gold", {120, 12, {"candy"}, 0.6});
    expectReward(core::goldReward(0, 0), "gold", {0, 0, {}, 0});
    expectReward(core::goldReward(2, 5), "gold", {105, 13, {}, 0.5});
}

// Pads per row step down from 5 to 4 at row 10 and to 3 at row 20, then stay at 3.
TEST(HopRules, RowsGetSparserAndFaster) {
    EXPECT_EQ(core::hopPadCount(1), 5);
    EXPECT_EQ(core::hopPadCount(9), 5);
    EXPECT_EQ(core::hopPadCount(10), 4);
    EXPECT_EQ(core::hopPadCount(19), 4);
    EXPECT_EQ(core::hopPadCount(20), 3);
    EXPECT_EQ(core::hopPadCount(60), 3);
    struct Case {
        int n;
        double u, speed;
    } cases[] = {
        {1, 0, -8}, {2, 0.999, 11.996}, {3, 0.5, -10},  // the first rows drift slowly
        {4, 0, 18.4}, {5, 1, -29.5},                     // then 14 + 1.1 n plus up to 10
        {27, 0, -43.7}, {28, 0, 44}, {40, 0.5, 49},      // capped at 44 plus up to 10
    };
    // Odd rows drift with a negative sign and even rows with a positive one. Rows 1 to 3 move at 8
    // + 4u. Later rows move at 14 + 1.1n, capped at 44, plus 10u: row 5 with u = 1 gives 14 + 5.5
    // + 10 = 29.5, and row 28 reaches the cap.
    for (const Case& c : cases) EXPECT_NEAR(core::hopRowSpeed(c.n, c.u), c.speed, 1e-9) << c.n;
}

// With no pads the rescue lands at 160. Otherwise the cases fit picking the pad nearest 160 among
// those within 20 to 300, with the earlier pad winning a tie. When none qualify, the first pad is
// clamped into that range: 305 becomes 300 and 5 becomes 20.
TEST(HopRules, RescuePadNearestTheCentreBand) {
    struct Case {
        std::vector<double> pads;
        double x;
    } cases[] = {
        {{}, 160},
        {{100, 150, 190}, 150},
        {{170, 150}, 170},       // equally near: the first stays
        {{5, 330}, 20},          // none inside the band: the first pad, clamped
        {{330, 250}, 250},
        {{305, -10}, 300},
        {{10, 299.5}, 299.5},
    };
    // Exact comparison: the chosen pad's x must come back unchanged, not recomputed.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(core::hopRescueX(c.pads), c.x);
}

// The board is 3 by 3 and indexed row by row. Neighbours come in the order left, right, up, down,
// with off-board sides skipped, so corner 0 gets 1 and 3, and centre 4 gets 3, 5, 1, 7.
TEST(SlideRules, NeighboursAndShuffle) {
    int n[4];
    ASSERT_EQ(core::slideNeighbours(0, n), 2);
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(n[1], 3);
    ASSERT_EQ(core::slideNeighbours(4, n), 4);
    EXPECT_EQ((std::vector<int>(n, n + 4)), (std::vector<int>{3, 5, 1, 7}));
    ASSERT_EQ(core::slideNeighbours(8, n), 2);
    EXPECT_EQ(n[0], 7);
    EXPECT_EQ(n[1], 5);

    // Over 300 seeds the shuffle must keep a permutation of the nine pieces and must not leave the
    // board already solved.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        core::Pcg32 rng = core::pcgSeed(seed, 54);
        int b[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        core::slideShuffle(b, rng);
        std::set<int> pieces(b, b + 9);
        // ASSERT stops this seed at the first lost or doubled piece, because the solved check that
        // follows would mean nothing then.
        ASSERT_EQ(pieces.size(), 9u);
        bool solved = true;
        for (int c = 0; c < 9; ++c) solved = solved && b[c] == c;
        EXPECT_FALSE(solved) << seed;
    }
}

// Cells reachable from cell 0 over open walls, and the open passages.
void walk(const uint8_t cells[core::kMazeCells], int& reached, int& passages) {
    // Depth-first search with an explicit stack. Cells are marked seen when pushed, so each cell
    // is counted in reached exactly once.
    bool seen[core::kMazeCells] = {};
    std::vector<int> todo{0};
    seen[0] = true;
    reached = 0;
    passages = 0;
    while (!todo.empty()) {
        const int g = todo.back();
        todo.pop_back();
        ++reached;
        // Cells are stored row by row, 13 to a row. Direction 0 is right, 1 is down, 2 is left and
        // 3 is up, as the step in the neighbour formula below shows.
        const int c = g % 13, r = g / 13;
        for (int d = 0; d < 4; ++d) {
            if (!core::mazeOpen(cells, c, r, d)) continue;
            // Only right and down openings are counted. Every passage has exactly one left or
            // upper end, so each is counted once even though the walk also sees it from the other
            // side.
            if (d < 2) ++passages;
            // For example, g = 14 (column 1, row 1) with d = 1 steps 13 ahead to 27.
            const int n = g + (d == 0) - (d == 2) + 13 * ((d == 1) - (d == 3));
            if (!seen[n]) {
                seen[n] = true;
                todo.push_back(n);
            }
        }
    }
}

// Reaching every cell shows the maze is connected, and having cells − 1 passages then rules out
// any loop. Over 50 seeds the right column, the bottom row and the left and top sides of cell 0
// must also stay closed.
TEST(MazeRules, CarvedMazesArePerfect) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        core::Pcg32 rng = core::pcgSeed(seed, 54);
        uint8_t cells[core::kMazeCells];
        core::carveMaze(cells, rng);
        int reached = 0, passages = 0;
        walk(cells, reached, passages);
        // Every cell reached over exactly cells - 1 passages: a tree.
        EXPECT_EQ(reached, core::kMazeCells);
        EXPECT_EQ(passages, core::kMazeCells - 1);
        for (int r = 0; r < 7; ++r) EXPECT_FALSE(core::mazeOpen(cells, 12, r, 0));
        for (int c = 0; c < 13; ++c) EXPECT_FALSE(core::mazeOpen(cells, c, 6, 1));
        EXPECT_FALSE(core::mazeOpen(cells, 0, 0, 2));
        EXPECT_FALSE(core::mazeOpen(cells, 0, 0, 3));
    }
}

TEST(MazeRules, PathsAndTheirRuns) {
    // A comb: every wall closed except the top row and the columns down from it.
    uint8_t cells[core::kMazeCells];
    for (int i = 0; i < core::kMazeCells; ++i) {
        const int c = i % 13, r = i / 13;
        // Value 1 is set on every cell except columns 0 to 11 of row 0, which leaves the top row
        // open rightward. Value 2 is set only on row 6, so each column is open downward through
        // rows 0 to 5.
        cells[i] = static_cast<uint8_t>((r == 0 && c < 12 ? 0 : 1) | (r < 6 ? 0 : 2));
    }
    // Arguments are start column, start row, end column, end row. Equal ends give an empty path.
    EXPECT_TRUE(core::mazePath(cells, 3, 2, 3, 2).empty());
    EXPECT_EQ(core::mazePath(cells, 0, 0, 4, 0), (std::vector<int>{0, 0, 0, 0}));
    const std::vector<int> down = core::mazePath(cells, 0, 3, 2, 1);
    // From column 0, row 3 to column 2, row 1, the only route goes up three cells to row 0, right
    // two cells, then down one.
    EXPECT_EQ(down, (std::vector<int>{3, 3, 3, 0, 0, 1}));
    // mazeRuns counts maximal stretches of one direction: 3,3,3 | 0,0 | 1 gives 3.
    EXPECT_EQ(core::mazeRuns(down), 3);
    EXPECT_EQ(core::mazeRuns(core::mazePath(cells, 0, 3, 2, 2)), 3);
    EXPECT_EQ(core::mazeRuns(core::mazePath(cells, 0, 3, 12, 6)), 3);
    // Alternating steps are each their own run, a single step is one run, and an empty path has
    // none.
    EXPECT_EQ(core::mazeRuns({0, 1, 0, 1}), 4);
    EXPECT_EQ(core::mazeRuns({2}), 1);
    EXPECT_EQ(core::mazeRuns({}), 0);
}

// Tiles are numbered row by row, nine to a row, so tile 9 is column 0 of row 1. The arrow is the
// sign of the column and row differences toward the gold: positive x is right and positive y is
// down.
TEST(GoldRules, ArrowsPointTowardsTheGold) {
    struct Case {
        int tile, gold, sx, sy;
    } cases[] = {
        {0, 8, 1, 0},    // same row: straight right
        {8, 0, -1, 0},
        {4, 31, 0, 1},   // same column, below
        {31, 4, 0, -1},
        {0, 35, 1, 1},   // diagonal
        {35, 0, -1, -1},
        {9, 8, 1, -1},   // column 8 row 0 from column 0 row 1
        {17, 18, -1, 1},
    };
    for (const Case& c : cases) {
        // Both outputs start at 9, so a call that left either untouched would fail.
        int sx = 9, sy = 9;
        core::goldArrow(c.tile, c.gold, sx, sy);
        EXPECT_EQ(sx, c.sx) << c.tile << " " << c.gold;
        EXPECT_EQ(sy, c.sy) << c.tile << " " << c.gold;
    }
}

}  // namespace
