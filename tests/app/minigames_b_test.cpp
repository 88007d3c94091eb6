// Scripted plays of the tidy, hop, slide, cans, maze and gold games through
// the App, from the countdown to the reward saved, and the pictures that
// matter on the way. With KT_SHEETS set, pictures are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <cstdlib>
#include <functional>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/video.h"
#include "core/game.h"
#include "core/items.h"
#include "core/minigames.h"
#include "core/pet.h"
#include "frame_driver.h"
#include "minigames_fixture.h"
#include "i18n/i18n.h"
#include "store/store.h"

using namespace app;
using frontdrv::Driver;
using sound::Sfx;

namespace {

struct GamesB : MiniGameFixture {
    void openGame(const std::string& id) { MiniGameFixture::openGame(id, true); }
    void press(int x, int y) {
        d.frame([&](App& a) {
            a.mouseX = x;
            a.mouseY = y;
            a.pressed = true;
            a.down = true;
        });
    }
    // The play was recorded with its reward: the result replaced the game.
    void expectRecorded(const char* id, int score, int coins) {
        d.frame();
        EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "games", "result"}));
        EXPECT_EQ(g.played[id], now());
        EXPECT_EQ(g.best[id], score);
        EXPECT_EQ(g.coins, coins);
    }
    int heardAt(Sfx s, double pitch) const {
        int n = 0;
        for (const frontdrv::Cue& c : frontdrv::heard()) n += c.sfx == s && std::fabs(c.pitch - pitch) < 1e-9;
        return n;
    }
};

// The right-hand text of the top bar.
bool hudRight(const gfx::Canvas& c, const std::string& text) {
    return frontdrv::showsText(c, 316 - gfx::textWidth(text, 1), 2, text, 0xfffff7e8);
}

// ---- Tidy ---------------------------------------------------------------------

// Laundry shows pink, green or pale blue in the middle of the drop line
// (untinted: no landing flash at the time).
bool laundryFalling(const gfx::Canvas& c) {
    for (int y = 14; y < 90; ++y) {
        const uint32_t p = c.get(160, y);
        if (p == 0xfff4a6b8 || p == 0xff6cbf5a || p == 0xff9ad8f0) return true;
    }
    return false;
}

TEST_F(GamesB, TidySortsEveryThingRightUntilTheTimeIsUp) {
    hatchPet();
    openGame("tidy");
    sheet("tidy_countdown.bmp");
    EXPECT_TRUE(hudRight(d.canvas, "Time: 45"));
    d.wait(1.6);
    d.frame();  // the first thing appears at the drop point
    sheet("tidy_first.bmp");
    int thrown = 0;
    for (double s = 0; s < 47 && d.top() == "tidy"; s += 0.8) {
        d.key(laundryFalling(d.canvas) ? Key::Right : Key::Left);
        ++thrown;
        if (thrown == 3) {
            d.frame({}, 0.2);
            sheet("tidy_throw.bmp");
            d.frame({}, 0.25);
            sheet("tidy_landed.bmp");
            d.frame({}, 0.35);
            continue;
        }
        d.frame({}, 0.45);  // the throw lands
        d.frame({}, 0.35);  // the next thing drops, the flash is over
    }
    ASSERT_TRUE(runToResult(3));
    const int points = frontdrv::count(Sfx::Point);
    EXPECT_EQ(frontdrv::count(Sfx::Miss), 0);
    EXPECT_GE(points, 40);
    expectRecorded("tidy", 5 * points, points);
    EXPECT_EQ(core::countOf(g.inv, "soap"), 1);
    EXPECT_EQ(core::countOf(g.inv, "cake"), 1);
}

TEST_F(GamesB, TidyDropsCostLivesAndEndThePlay) {
    openGame("tidy");
    d.wait(1.7);
    // Left and right in one frame throw to the basket.
    d.frame([](App& a) { a.keys = {Key::Left, Key::Right}; });
    EXPECT_EQ(heardAt(Sfx::Tick, 1.2), 1);
    d.key(Key::Left);  // ignored while the throw is in the air
    EXPECT_EQ(heardAt(Sfx::Tick, 1.0), 0);
    d.wait(0.5);
    const int first = frontdrv::count(Sfx::Point);
    // Then nothing: things fall to the floor, each costs a life.
    for (double s = 0; s < 20 && frontdrv::count(Sfx::Miss) < 3; s += 1.0 / 30) {
        const int misses = frontdrv::count(Sfx::Miss);
        d.frame({}, 1.0 / 30);
        if (frontdrv::count(Sfx::Miss) > misses && misses == 1) sheet("tidy_drop.bmp");
    }
    EXPECT_EQ(frontdrv::count(Sfx::Miss), 3);
    d.wait(0.9);
    EXPECT_EQ(d.top(), "tidy");  // the scene stays for a second
    ASSERT_TRUE(runToResult(0.5));
    expectRecorded("tidy", 5 * first, first);
}

// ---- Hop ----------------------------------------------------------------------

// The arrow's tip on row 116: green, red, or 0 when hidden.
uint32_t hopArrow(const gfx::Canvas& c) {
    for (int x = 0; x < 320; ++x) {
        const uint32_t p = c.get(x, 116);
        if ((p == 0xff6cbf5a || p == 0xffd8433c) && c.get(x - 1, 116) == 0xff2b1d33 && c.get(x + 1, 116) == 0xff2b1d33)
            return p;
    }
    return 0;
}

TEST_F(GamesB, HopJumpsWhenTheArrowIsGreen) {
    hatchPet();
    openGame("hop");
    sheet("hop_countdown.bmp");
    EXPECT_EQ(hopArrow(d.canvas), 0u);  // hidden during the countdown
    d.wait(1.6);
    d.frame();
    sheet("hop_start.bmp");
    bool sawRed = false, sawGreen = false;
    const bool done = runToResult(200, [&](App& a) {
        const uint32_t arrow = hopArrow(d.canvas);
        sawRed = sawRed || arrow == 0xffd8433c;
        sawGreen = sawGreen || arrow == 0xff6cbf5a;
        if (arrow == 0xff6cbf5a) a.keys.push_back(Key::Space);
        if (frontdrv::count(Sfx::Bump) == 4 && arrow) sheet("hop_play.bmp");
    }, 1.0 / 60);
    ASSERT_TRUE(done);
    EXPECT_TRUE(sawRed && sawGreen);
    const int reached = heardAt(Sfx::Bump, 1.4);
    const int splashes = frontdrv::count(Sfx::Splash);
    EXPECT_TRUE(reached == 30 || splashes == 3) << reached << " " << splashes;
    EXPECT_GE(frontdrv::count(Sfx::Jump), reached);
    expectRecorded("hop", 10 * reached, reached);
    EXPECT_EQ(core::countOf(g.inv, "juice"), reached >= 15 ? 1 : 0);
}

TEST_F(GamesB, HopMissedJumpSplashesButMovesOn) {
    openGame("hop");
    d.wait(1.6);
    // The pads drift before a jump lands, so a red arrow can turn green in
    // the jump's own frame. Just after a pad slid out of reach the next one
    // is a whole gap between pads away (72 px on the first rows): a jump
    // then must miss.
    const auto waitForArrow = [&](uint32_t colour) {
        for (int i = 0; i < 3000 && hopArrow(d.canvas) != colour; ++i) d.frame({}, 1.0 / 60);
        return hopArrow(d.canvas);
    };
    ASSERT_EQ(waitForArrow(0xff6cbf5a), 0xff6cbf5au);
    ASSERT_EQ(waitForArrow(0xffd8433c), 0xffd8433cu);
    d.key(Key::Space);
    sheet("hop_splash.bmp");
    EXPECT_EQ(frontdrv::count(Sfx::Jump), 1);
    EXPECT_EQ(frontdrv::count(Sfx::Splash), 1);
    EXPECT_EQ(heardAt(Sfx::Bump, 1.4), 0);
    EXPECT_EQ(hopArrow(d.canvas), 0u);  // hidden while the splash shows
    d.key(Key::Space);                   // too soon after a jump
    EXPECT_EQ(frontdrv::count(Sfx::Jump), 1);
    d.wait(0.4);
    d.key(Key::Up);  // jumping while the splash ring shows is allowed
    EXPECT_EQ(frontdrv::count(Sfx::Jump), 2);
    // Riding a drifting pad to the pond's edge splashes too.
    d.wait(60);
    EXPECT_GE(frontdrv::count(Sfx::Splash), 3);
    EXPECT_EQ(frontdrv::count(Sfx::Jump), 2);
    d.wait(1.3);
    ASSERT_TRUE(runToResult(1));  // three lives lost
    d.frame();
    EXPECT_EQ(g.played.count("hop"), 1u);
}

// ---- Slide --------------------------------------------------------------------

// The board as the numbers on the pieces show it; 8 for the gap.
std::array<int, 9> readSlide(const gfx::Canvas& c) {
    std::array<int, 9> board{};
    for (int cell = 0; cell < 9; ++cell) {
        const int x = 100 + 40 * (cell % 3), y = 22 + 40 * (cell / 3);
        int best = 8, bestMiss = 6;  // a cell matching no number well is the gap
        for (int p = 0; p < 8; ++p) {
            gfx::Canvas ref;
            ref.clear(0);
            gfx::textShadow(ref, x + 3, y + 2, std::to_string(p + 1), 0xfffff7e8, 0xff2b1d33, 1);
            int miss = 0;
            for (int j = y + 2; j < y + 13; ++j)
                for (int i = x + 3; i < x + 10; ++i)
                    miss += (ref.get(i, j) == 0xfffff7e8) != (c.get(i, j) == 0xfffff7e8);
            if (miss < bestMiss) best = p, bestMiss = miss;
        }
        board[static_cast<size_t>(cell)] = best;
    }
    return board;
}

// The shortest run of keys that solves the board.
std::vector<Key> solveSlide(const std::array<int, 9>& start) {
    using Board = std::array<int, 9>;
    const Board goal{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::map<Board, std::pair<Board, Key>> from;
    std::deque<Board> todo{start};
    from[start] = {start, Key::Back};
    while (!todo.empty() && !from.count(goal)) {
        const Board b = todo.front();
        todo.pop_front();
        const int g = static_cast<int>(std::find(b.begin(), b.end(), 8) - b.begin());
        const std::pair<int, Key> ways[4] = {{g % 3 != 2 ? g + 1 : -1, Key::Left},
                                             {g % 3 != 0 ? g - 1 : -1, Key::Right},
                                             {g <= 5 ? g + 3 : -1, Key::Up},
                                             {g >= 3 ? g - 3 : -1, Key::Down}};
        for (const auto& [cell, key] : ways) {
            if (cell < 0) continue;
            Board n = b;
            std::swap(n[static_cast<size_t>(g)], n[static_cast<size_t>(cell)]);
            if (from.emplace(n, std::make_pair(b, key)).second) todo.push_back(n);
        }
    }
    std::vector<Key> keys;
    for (Board b = goal; b != start; b = from[b].first) keys.push_back(from[b].second);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

TEST_F(GamesB, SlideSolvedByKeys) {
    hatchPet();
    openGame("slide");
    sheet("slide_countdown.bmp");
    EXPECT_TRUE(hudRight(d.canvas, "Time: 120"));
    d.wait(1.7);
    const std::array<int, 9> board = readSlide(d.canvas);
    EXPECT_EQ(std::set<int>(board.begin(), board.end()).size(), 9u);
    EXPECT_NE(board, (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // A key with no piece on its side does nothing.
    const int gap = static_cast<int>(std::find(board.begin(), board.end(), 8) - board.begin());
    if (gap % 3 == 2) d.key(Key::Left);
    if (gap >= 6) d.key(Key::Up);
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 0);
    const std::vector<Key> keys = solveSlide(board);
    for (size_t i = 0; i < keys.size() && frontdrv::count(Sfx::Win) == 0; ++i) {
        d.key(keys[i]);
        if (i == 0) sheet("slide_moving.bmp");
        d.frame({}, 0.1);
        if (i == 2) sheet("slide_play.bmp");
    }
    EXPECT_EQ(frontdrv::count(Sfx::Win), 1);
    d.frame({}, 0.5);
    sheet("slide_solved.bmp");
    d.wait(1.0);
    EXPECT_EQ(d.top(), "slide");  // 1.8 s of the whole picture
    ASSERT_TRUE(runToResult(0.5));
    d.frame();
    const int left = (g.best["slide"] - 100) / 2;
    EXPECT_GT(left, 100);
    expectRecorded("slide", 100 + 2 * left, 18 + left / 6);
    EXPECT_EQ(core::countOf(g.inv, "juice"), 1);
    EXPECT_EQ(core::countOf(g.inv, "cake"), 1);
}

// Cells 0-7 that look like their own square of the picture: the thumbnail
// holds every third picture pixel; the frame and the number are left out.
int slideLooksInPlace(const gfx::Canvas& c) {
    int n = 0;
    for (int cell = 0; cell < 8; ++cell) {
        const int x0 = 40 * (cell % 3), y0 = 40 * (cell / 3);
        bool same = true;
        for (int j = 0; j < 40 && same; ++j)
            for (int i = 0; i < 40 && same; ++i) {
                const int dx = 3 * i - x0, dy = 3 * j - y0;
                if (dx < 3 || dx > 36 || dy < 3 || dy > 36 || (dx < 14 && dy < 14)) continue;
                same = c.get(100 + 3 * i, 22 + 3 * j) == c.get(250 + i, 28 + j);
            }
        n += same;
    }
    return n;
}

TEST_F(GamesB, SlideTimeUpCountsPiecesInPlace) {
    openGame("slide");
    d.wait(1.7);
    d.click(100 + 40 + 20, 22 + 40 + 20);  // the middle piece, when it touches the gap
    const int moved = frontdrv::count(Sfx::Tick);
    d.wait(118);
    const std::array<int, 9> board = readSlide(d.canvas);
    int numbered = 0;
    for (int c = 0; c < 8; ++c) numbered += board[static_cast<size_t>(c)] == c;
    // Pieces with identical pictures count wherever they stand.
    const int inPlace = slideLooksInPlace(d.canvas);
    EXPECT_GE(inPlace, numbered);
    ASSERT_TRUE(runToResult(3));
    EXPECT_LE(moved, 1);
    expectRecorded("slide", 10 * inPlace, 2 * inPlace);
    EXPECT_TRUE(g.inv.empty());
}

// ---- Cans ---------------------------------------------------------------------

// The crosshair's centre: where its 17-px line and its column cross.
bool crosshair(const gfx::Canvas& c, int& ax, int& ay) {
    constexpr uint32_t red = 0xffd8433c;
    auto line = [&](int x0, int y0, int dx, int dy) {
        for (int k = 0; k < 17; ++k)
            if (c.get(x0 + k * dx, y0 + k * dy) != red) return false;
        return c.get(x0 - dx, y0 - dy) != red && c.get(x0 + 17 * dx, y0 + 17 * dy) != red;
    };
    for (int y = 60; y < 130; ++y)
        for (int x = 200; x < 300; ++x)
            if (line(x - 8, y, 1, 0) && line(x, y - 8, 0, 1)) {
                ax = x;
                ay = y;
                return true;
            }
    return false;
}

// Whether a can stands at its place: its cream label shows (the crosshair,
// red like some cans, may cover one corner of it).
bool canStands(const gfx::Canvas& c, int x, int y) {
    return c.get(x - 3, y - 9) == 0xfffff7e8 || c.get(x + 2, y - 6) == 0xfffff7e8;
}

TEST_F(GamesB, CansThrownWhereTheCrosshairMeetsACan) {
    hatchPet();
    openGame("cans");
    sheet("cans_countdown.bmp");
    d.wait(1.7);
    const int places[6][2] = {{236, 112}, {250, 112}, {264, 112}, {243, 97}, {257, 97}, {250, 82}};
    int throws = 0, landed = 0;
    double sinceLanding = 1;
    bool checkedBalls = false;
    const bool done = runToResult(400, [&](App& a) {
        // Cans knocked off stay near their places for a moment: wait for them.
        sinceLanding += 1.0 / 60;
        if (frontdrv::count(Sfx::Point) + frontdrv::count(Sfx::Bump) > landed) {
            landed = frontdrv::count(Sfx::Point) + frontdrv::count(Sfx::Bump);
            sinceLanding = 0;
        }
        if (sinceLanding < 0.8) return;
        if (frontdrv::count(Sfx::Win) == 1 && !checkedBalls) {
            checkedBalls = true;
            EXPECT_TRUE(frontdrv::showsText(d.canvas, 4, 2, fmt("Balls: %d", 10 - throws), 0xfffff7e8));
            sheet("cans_cleared.bmp");
        }
        int ax = 0, ay = 0;
        if (!crosshair(d.canvas, ax, ay)) return;
        for (const auto& p : places)
            if (canStands(d.canvas, p[0], p[1]) && std::abs(ax - p[0]) <= 4 && std::abs(ay - (p[1] - 7)) <= 6) {
                a.keys.push_back(Key::Space);
                ++throws;
                return;
            }
    }, 1.0 / 60);
    ASSERT_TRUE(done);
    d.frame();
    EXPECT_TRUE(checkedBalls);
    EXPECT_EQ(frontdrv::count(Sfx::Jump), throws);
    EXPECT_EQ(heardAt(Sfx::Bump, 0.7), 0);  // every aimed ball hit
    const int cleared = frontdrv::count(Sfx::Win) - 1;  // the result screen's win aside
    EXPECT_EQ(throws, 8 + 2 * cleared);
    const int points = g.coins;
    EXPECT_GE(points, 9 * cleared);
    expectRecorded("cans", 10 * points, points);
    EXPECT_EQ(core::countOf(g.inv, "popcorn"), 1);
}

TEST_F(GamesB, CansMissesCostBallsAndTheLastBallLandsFirst) {
    openGame("cans");
    d.wait(1.7);
    sheet("cans_aim.bmp");
    for (int i = 0; i < 8; ++i) {
        int ax = 0, ay = 0;
        // Throw while the crosshair is right of every can: a miss.
        for (int k = 0; k < 600 && !(crosshair(d.canvas, ax, ay) && ax >= 273); ++k) d.frame({}, 1.0 / 60);
        d.key(Key::Space);
        d.key(Key::Space);  // ignored: a ball is in the air
        if (i == 0) {
            d.frame({}, 0.2);
            sheet("cans_flight.bmp");
        }
        d.wait(0.5);
    }
    EXPECT_EQ(frontdrv::count(Sfx::Jump), 8);
    EXPECT_EQ(heardAt(Sfx::Bump, 0.7), 8);
    ASSERT_TRUE(runToResult(2));
    expectRecorded("cans", 0, 0);
}

// ---- Maze ---------------------------------------------------------------------

// The maze as its hedges show it.
std::array<uint8_t, core::kMazeCells> readMaze(const gfx::Canvas& c) {
    std::array<uint8_t, core::kMazeCells> cells{};
    for (int r = 0; r < core::kMazeRows; ++r)
        for (int col = 0; col < core::kMazeCols; ++col) {
            const int x = 41 + 18 * col, y = 22 + 18 * r;
            uint8_t walls = 0;
            if (c.get(x + 19, y + 10) == 0xff3e7e40) walls |= 1;
            if (c.get(x + 10, y + 19) == 0xff3e7e40) walls |= 2;
            cells[static_cast<size_t>(r * core::kMazeCols + col)] = walls;
        }
    return cells;
}

// The runner's cell: where its face colour shows at a cell centre.
std::pair<int, int> runnerAt(const gfx::Canvas& c) {
    for (int r = 0; r < core::kMazeRows; ++r)
        for (int col = 0; col < core::kMazeCols; ++col)
            if (c.get(52 + 18 * col, 33 + 18 * r - 3) == 0xfff7e3c4) return {col, r};
    return {-1, -1};
}

void pressAndRelease(Driver& d, int x, int y) {
    d.frame([&](App& a) {
        a.mouseX = x;
        a.mouseY = y;
        a.pressed = a.clicked = true;
    });
    d.frame([](App& a) { a.mouseX = a.mouseY = -1; });
}

TEST_F(GamesB, MazeSolvedByClickingPathsOfThreeRuns) {
    hatchPet();
    const double start = d.app.t;
    openGame("maze");
    sheet("maze_countdown.bmp");
    d.wait(1.7);
    int mazes = 0;
    while (d.top() == "maze" && mazes < 40) {
        const auto cells = readMaze(d.canvas);
        std::vector<int> path = core::mazePath(cells.data(), 0, 0, 12, 6);
        ASSERT_FALSE(path.empty());
        int c = 0, r = 0;
        size_t i = 0;
        while (i < path.size() && d.top() == "maze") {
            // The farthest cell along the path reached with three straight runs.
            size_t j = i;
            int runs = 1;
            while (j + 1 < path.size() && (path[j + 1] == path[j] || ++runs <= 3)) ++j;
            int tc = c, tr = r;
            for (size_t k = i; k <= j; ++k) {
                tc += (path[k] == 0) - (path[k] == 2);
                tr += (path[k] == 1) - (path[k] == 3);
            }
            pressAndRelease(d, 52 + 18 * tc, 33 + 18 * tr);
            if (mazes == 0 && i == 0) sheet("maze_target.bmp");
            for (double s = 0; s < 0.0834 * static_cast<double>(j - i + 1) + 0.1; s += 1.0 / 60) d.frame({}, 1.0 / 60);
            const bool timeUp = d.app.t - start >= 1.6 + 75;  // a walk then stops where it is
            if (!timeUp && d.top() == "maze" && (tc != 12 || tr != 6)) {
                EXPECT_EQ(runnerAt(d.canvas), std::make_pair(tc, tr));
                if (runnerAt(d.canvas) != std::make_pair(tc, tr)) return;
            }
            c = tc;
            r = tr;
            i = j + 1;
        }
        if (d.top() != "maze") break;
        if (frontdrv::count(Sfx::Goal) == mazes) break;  // the time ran out on the way
        EXPECT_EQ(frontdrv::count(Sfx::Goal), ++mazes);
        if (mazes == 1) sheet("maze_goal.bmp");
        d.wait(0.7);
    }
    ASSERT_TRUE(d.top() == "result" || runToResult(4));
    expectRecorded("maze", 25 * mazes, 6 * mazes);
    EXPECT_GE(mazes, 5);
    EXPECT_EQ(core::countOf(g.inv, "carrot"), 1);
    EXPECT_EQ(core::countOf(g.inv, "cake"), 1);
}

TEST_F(GamesB, MazeRefusesLongPathsAndFollowsKeysAndPresses) {
    openGame("maze");
    d.wait(1.7);
    const auto cells = readMaze(d.canvas);
    // A cell whose way from the start has four straight runs or more.
    int far = -1;
    for (int k = core::kMazeCells - 1; k >= 0 && far < 0; --k)
        if (core::mazeRuns(core::mazePath(cells.data(), 0, 0, k % 13, k / 13)) > 3) far = k;
    ASSERT_GE(far, 0);
    const int fx = 52 + 18 * (far % 13), fy = 33 + 18 * (far / 13);
    pressAndRelease(d, fx, fy);
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 1);
    EXPECT_EQ(d.canvas.get(fx, fy), 0xffd8433cu);
    sheet("maze_denied.bmp");
    d.frame([&](App& a) {  // dragging over the refused cell does not retry
        a.mouseX = fx;
        a.mouseY = fy;
        a.down = true;
    });
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 1);
    pressAndRelease(d, fx, fy);  // a new press does
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 2);
    EXPECT_EQ(runnerAt(d.canvas), std::make_pair(0, 0));

    // A key towards the outer wall does nothing; a press right of or below the
    // runner sends it that way, gliding to the next bend, fork or dead end.
    d.key(Key::Up);
    d.key(Key::Left);
    d.wait(0.3);
    EXPECT_EQ(runnerAt(d.canvas), std::make_pair(0, 0));
    const bool right = core::mazeOpen(cells.data(), 0, 0, 0);
    pressAndRelease(d, right ? 300 : 52, right ? 40 : 170);
    d.wait(2);
    const auto [c, r] = runnerAt(d.canvas);
    EXPECT_TRUE(right ? (r == 0 && c > 0) : (c == 0 && r > 0)) << c << " " << r;
    int ways = 0;
    for (int k = 0; k < 4; ++k) ways += core::mazeOpen(cells.data(), c, r, k);
    const int ahead = right ? 0 : 1;
    EXPECT_TRUE(ways != 2 || !core::mazeOpen(cells.data(), c, r, ahead));  // not in a straight corridor
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "games");
}

// ---- Gold ---------------------------------------------------------------------

int goldX(int i) { return 25 + 30 * (i % 9); }
int goldY(int i) { return 24 + 30 * (i / 9); }

// The arrow on a dug tile, read from its light head dots; false for none.
bool readArrow(const gfx::Canvas& c, int i, int& sx, int& sy) {
    const int cx = goldX(i) + 14, cy = goldY(i) + 14;
    for (int ax = -1; ax <= 1; ++ax)
        for (int ay = -1; ay <= 1; ++ay) {
            if (ax == 0 && ay == 0) continue;
            const bool diagonal = ax != 0 && ay != 0;
            const int tx = cx + (diagonal ? 4 : 6) * ax, ty = cy + (diagonal ? 4 : 6) * ay;
            bool all = true;
            for (int j = 1; j <= 4 && all; ++j) {
                const int x1 = diagonal ? tx - j * ax : tx - j * ax + j * ay;
                const int y1 = diagonal ? ty : ty - j * ay + j * ax;
                const int x2 = diagonal ? tx : tx - j * ax - j * ay;
                const int y2 = diagonal ? ty - j * ay : ty - j * ay - j * ax;
                all = c.get(x1, y1) == 0xfffff0b8 && c.get(x2, y2) == 0xfffff0b8;
            }
            if (all) {
                sx = ax;
                sy = ay;
                return true;
            }
        }
    return false;
}

TEST_F(GamesB, GoldFollowsTheArrows) {
    hatchPet();
    openGame("gold");
    sheet("gold_countdown.bmp");
    d.wait(1.7);
    int bonus = 0, finds = 0, digs = 0;
    for (int m = 0; m < 5; ++m) {
        std::vector<int> maybe;
        for (int i = 0; i < 36; ++i) maybe.push_back(i);
        for (int shovel = 5; shovel >= 1; --shovel) {
            ASSERT_FALSE(maybe.empty());
            const int pick = maybe[maybe.size() / 2];
            ++digs;
            d.click(goldX(pick) + 14, goldY(pick) + 14);
            d.click(goldX(pick) + 14, goldY(pick) + 14);  // a dug tile costs nothing
            if (frontdrv::count(Sfx::Coin) > finds) {
                ++finds;
                bonus += shovel - 1;
                if (finds == 1) sheet("gold_found.bmp");
                break;
            }
            int sx = 0, sy = 0;
            ASSERT_TRUE(readArrow(d.canvas, pick, sx, sy)) << pick;
            std::erase_if(maybe, [&](int i) {
                int ex = 0, ey = 0;
                core::goldArrow(pick, i, ex, ey);
                return i == pick || ex != sx || ey != sy;
            });
            if (m == 0 && shovel == 4) sheet("gold_arrows.bmp");
        }
        if (frontdrv::count(Sfx::BadNews) == 1 && m + 1 - finds == 1) sheet("gold_lost.bmp");
        d.click(160, 90);  // clicks during the pause dig nothing
        d.wait(1.5);
    }
    EXPECT_EQ(heardAt(Sfx::Bump, 0.8) + finds, digs);
    ASSERT_TRUE(runToResult(2));
    expectRecorded("gold", 40 * finds + 5 * bonus, 4 * finds + bonus);
    EXPECT_GE(finds, 2);
}

TEST_F(GamesB, GoldSeamsAndBackCostNothing) {
    openGame("gold");
    d.wait(1.7);
    d.click(25 + 29, 40);  // the seam between the first two tiles
    EXPECT_EQ(frontdrv::count(Sfx::Bump) + frontdrv::count(Sfx::Coin), 0);
    EXPECT_TRUE(frontdrv::showsText(d.canvas, 316 - gfx::textWidth("Shovels: 5", 1), 2, "Shovels: 5", 0xfffff7e8));
    // Five tiles of the top row; unless the gold lay there, the meadow is
    // lost and the nugget shows half buried in its turf for the pause.
    for (int i = 0; i < 5 && frontdrv::count(Sfx::Coin) == 0; ++i) d.click(goldX(i) + 14, goldY(i) + 14);
    if (frontdrv::count(Sfx::Coin) == 0) {
        EXPECT_EQ(heardAt(Sfx::BadNews, 1.2), 1);
        sheet("gold_lost.bmp");
        int nuggets = 0;
        for (int i = 5; i < 36; ++i) nuggets += d.canvas.get(goldX(i) + 18, goldY(i) + 15) == 0xffe8b820;
        EXPECT_EQ(nuggets, 1);
        d.wait(1.5);
        EXPECT_TRUE(frontdrv::showsText(d.canvas, 4, 2, "Gold: 0 - Meadow 2/5", 0xfffff7e8));
    }
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "games");
    EXPECT_EQ(g.played.count("gold"), 0u);
}

// ---- All six --------------------------------------------------------------------

TEST_F(GamesB, WideViewsFillTheMarginsAndBackLeavesWithoutCooldown) {
    hatchPet();
    for (const char* id : {"tidy", "hop", "slide", "cans", "maze", "gold"}) {
        SCOPED_TRACE(id);
        frontdrv::heard().clear();
        d.canvas.w = 640;
        openGame(id);
        EXPECT_STREQ(d.app.top()->name(), id);
        d.wait(2);
        if (std::string(id) == "cans") sheet("cans_wide.bmp");
        const uint32_t bar = d.canvas.get(0, 8);
        EXPECT_EQ(d.canvas.get(-150, 8), bar);
        EXPECT_EQ(d.canvas.get(470, 8), bar);
        EXPECT_GT(bar & 0xff, (bar >> 8) & 0xff);  // purple
        // The margins carry the scene's edge, not the cleared canvas.
        EXPECT_EQ(d.canvas.get(-150, 170), d.canvas.get(-1, 170));
        EXPECT_EQ(d.canvas.get(470, 170), d.canvas.get(320, 170));
        d.key(Key::Back);
        EXPECT_EQ(d.top(), "games");
        EXPECT_EQ(frontdrv::count(Sfx::Back), 1);
        EXPECT_TRUE(g.played.empty());
    }
}

}  // namespace
