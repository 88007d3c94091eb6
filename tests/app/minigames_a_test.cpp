// Fishing, whack, balloon, stack, echo and dig played through the App, from
// the chooser to the reward saved, with the rules that only show in play.
// With KT_SHEETS set, pictures of each game are written there for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/video.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "core/game.h"
#include "core/items.h"
#include "core/pet.h"
#include "frame_driver.h"
#include "minigames_fixture.h"
#include "i18n/i18n.h"
#include "store/store.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsCentred;
using frontdrv::showsText;
using sound::Sfx;

namespace {

constexpr uint32_t kCream = 0xfffff7e8;

struct PlayTest : MiniGameFixture {
    void openGame(const std::string& id) { MiniGameFixture::openGame(id, true); }
    // The left button goes down at (x, y) this frame.
    void press(int x, int y, double dt = 1.0 / 60) {
        d.frame(
            [&](App& a) {
                a.mouseX = x;
                a.mouseY = y;
                a.pressed = a.down = true;
            },
            dt);
    }
    void idle(double seconds, double dt = 1.0 / 60) {
        for (double s = 0; s < seconds - 1e-9; s += dt) d.frame({}, dt);
    }
    // Idle frames until the test holds (or the time runs out).
    bool idleUntil(const std::function<bool()>& done, double seconds, double dt = 1.0 / 60) {
        for (double s = 0; s < seconds; s += dt) {
            if (done()) return true;
            d.frame({}, dt);
        }
        return done();
    }
    bool toResult(double seconds) {
        idleUntil([&] { return d.top() == "result"; }, seconds);
        if (d.top() != "result") return false;
        d.frame();  // the result screen applies and saves
        return true;
    }
    void expectRecorded(const char* id, int score) {
        EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "games", "result"}));
        EXPECT_EQ(g.played[id], now());
        EXPECT_EQ(g.best[id], score);
        EXPECT_GT(gameCooldownLeft(d.app, id), 14000);
    }
    int items(const char* id) const { return core::countOf(g.inv, id); }
};

// ---- Fishing ----------------------------------------------------------------

TEST_F(PlayTest, FishingSixCastsStruckOnTheBite) {
    hatchPet();
    openGame("fishing");
    sheet("fishing_start.bmp");
    d.key(Key::Space);  // in the first second nothing is cast
    EXPECT_EQ(frontdrv::count(Sfx::Splash), 0);
    idle(1.0);
    for (int cast = 0; cast < 6; ++cast) {
        const int bites = frontdrv::count(Sfx::Alert);
        d.key(Key::Space);
        EXPECT_EQ(frontdrv::count(Sfx::Splash), 2 * cast + 1);
        if (cast == 0) {
            idle(0.3);
            sheet("fishing_waiting.bmp");
        }
        ASSERT_TRUE(idleUntil([&] { return frontdrv::count(Sfx::Alert) > bites; }, 5));
        if (cast == 0) sheet("fishing_bite.bmp");
        idle(0.5);  // well inside the one-second window
        press(100, 100);
        if (cast == 0) {
            idle(0.3);
            sheet("fishing_catch.bmp");
        }
        idle(1.7);
    }
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 0);
    ASSERT_TRUE(toResult(2));
    const int fish = frontdrv::count(Sfx::Point), coins = frontdrv::count(Sfx::Coin);
    const int boots = 6 - fish - coins;
    expectRecorded("fishing", 15 * fish + 8 * coins + boots);
    EXPECT_EQ(items("fish"), std::min(4, fish));
    EXPECT_EQ(g.coins, 4 * std::max(0, fish - 4) + 8 * coins);
}

TEST_F(PlayTest, FishingTooEarlyAndTooLate) {
    openGame("fishing");
    idle(1.1);
    d.key(Key::Space);
    idle(0.2);
    d.key(Key::Enter);  // while the float rests
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 1);
    d.frame();
    sheet("fishing_too_early.bmp");
    EXPECT_TRUE(showsText(d.canvas, 4, 2, "Casts: 5", kCream));
    // The bubble still shows, yet the next cast goes out at once.
    d.key(Key::Space);
    EXPECT_EQ(frontdrv::count(Sfx::Splash), 2);
    // No strike: the fish gets away a second after the bite.
    ASSERT_TRUE(idleUntil([&] { return frontdrv::count(Sfx::Alert) == 1; }, 5));
    idle(0.95);
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 1);
    idle(0.1);
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 2);
    // Back leaves without a reward.
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "games");
    EXPECT_EQ(g.played.count("fishing"), 0u);
}

TEST_F(PlayTest, FishingStrikeWhileNibblingIsTooEarly) {
    openGame("fishing");
    idle(1.1);
    d.key(Key::Space);
    // The float dips twice while the fish nibbles, before the bite.
    ASSERT_TRUE(idleUntil([&] { return d.canvas.get(199, 118) == 0xffd8433c; }, 4));
    sheet("fishing_nibble.bmp");
    ASSERT_EQ(frontdrv::count(Sfx::Alert), 0);
    d.key(Key::Space);
    EXPECT_EQ(frontdrv::count(Sfx::Denied), 1);
}

// ---- Whack ------------------------------------------------------------------

// The body of a mole in a hole: its colour on the rows above the hole.
int moleUp(const gfx::Canvas& c) {
    for (int h = 0; h < 6; ++h) {
        const int cx = 100 + 70 * (h % 3), cy = 100 + 40 * (h / 3);
        for (int y = cy - 6; y < cy - 1; ++y) {
            const uint32_t p = c.get(cx, y);
            if (p == 0xff9a5d3a || p == 0xfff7d154) return h;
        }
    }
    return -1;
}

TEST_F(PlayTest, WhackEveryMoleBonked) {
    hatchPet();
    openGame("whack");
    sheet("whack_countdown.bmp");
    press(100, 90);  // before the countdown ends nothing counts
    idle(1.6);
    int shots = 0, last = -1, sameTwice = 0;
    for (int f = 0; f < 60 * 30 && d.top() == "whack"; ++f) {
        const int h = moleUp(d.canvas);
        if (h < 0) {
            d.frame();
            continue;
        }
        if (shots == 3) {
            idle(0.15);  // fully up
            sheet("whack_mole.bmp");
        }
        sameTwice += h == last;
        last = h;
        press(100 + 70 * (h % 3), 90 + 40 * (h / 3));
        if (shots++ == 3) sheet("whack_bonk.bmp");
    }
    ASSERT_EQ(d.top(), "result");
    d.frame();
    EXPECT_EQ(shots, 16);
    EXPECT_EQ(sameTwice, 0);
    const int points = frontdrv::count(Sfx::Point) + 2 * frontdrv::count(Sfx::Coin);
    EXPECT_EQ(frontdrv::count(Sfx::Point) + frontdrv::count(Sfx::Coin), 16);
    expectRecorded("whack", 5 * points);
    EXPECT_EQ(g.coins, 2 * points);
    EXPECT_EQ(items("cake"), 1);
}

TEST_F(PlayTest, WhackMolesLeftAloneGiveNothing) {
    openGame("whack");
    press(5, 5);  // a miss costs nothing
    ASSERT_TRUE(toResult(30));
    EXPECT_EQ(frontdrv::count(Sfx::Point) + frontdrv::count(Sfx::Coin), 0);
    expectRecorded("whack", 0);
    EXPECT_EQ(g.coins, 0);
    EXPECT_EQ(items("cake"), 0);
}

// ---- Balloon ----------------------------------------------------------------

// A balloon's body in its colour, away from the hearts, the pet and any
// grey cloud that might lie over it.
bool findBalloon(const gfx::Canvas& c, int& x, int& y) {
    static constexpr uint32_t kCols[5] = {0xffd8433c, 0xff5aa0e0, 0xfff7d154, 0xff6cbf5a, 0xfff4a6b8};
    const auto nearGrey = [&](int px, int py) {
        for (int yy = py - 12; yy <= py + 12; ++yy)
            for (int xx = px - 10; xx <= px + 10; ++xx)
                if (c.get(xx, yy) == 0xff6b6474) return true;
        return false;
    };
    for (int yy = 20; yy < 160; yy += 2)
        for (int xx = 50; xx < 300; xx += 2)
            for (uint32_t col : kCols)
                if (c.get(xx, yy) == col && c.get(xx, yy + 2) == col && !nearGrey(xx, yy + 2)) {
                    x = xx;
                    y = yy + 2;
                    return true;
                }
    return false;
}

TEST_F(PlayTest, BalloonFortySecondsOfPopping) {
    hatchPet();
    openGame("balloon");
    idle(1.6);
    idle(4);
    sheet("balloon_play.bmp");
    int clicks = 0, frames = 0;
    for (int f = 0; f < 60 * 50 && d.top() == "balloon"; ++f, ++frames) {
        int x = 0, y = 0;
        if (f % 3 == 0 && findBalloon(d.canvas, x, y)) {
            press(x, y);
            ++clicks;
        } else {
            d.frame();
        }
        if (f == 600) sheet("balloon_late.bmp");
    }
    ASSERT_EQ(d.top(), "result");
    d.frame();
    const int points = frontdrv::count(Sfx::Bump) + 3 * frontdrv::count(Sfx::Coin);
    EXPECT_GT(points, 10);
    EXPECT_LT(frontdrv::count(Sfx::Miss), 3);
    EXPECT_GT(clicks, 10);
    EXPECT_GE(frames, 60 * 36);  // the whole 40 s were played
    expectRecorded("balloon", 5 * points);
    EXPECT_EQ(g.coins, points);
    EXPECT_EQ(items("candy"), points > 29 ? 1 : 0);
}

// The empty heart stands there: every opaque pixel where it differs from the full one.
bool heartEmpty(const gfx::Canvas& c, int x, int y) {
    const gfx::Sprite& e = gfx::icon(gfx::Icon::HeartEmpty);
    const gfx::Sprite& f = gfx::icon(gfx::Icon::HeartSmall);
    int seen = 0;
    for (int j = 0; j < e.h; ++j)
        for (int i = 0; i < e.w; ++i) {
            const uint32_t p = e.px[static_cast<size_t>(j * e.w + i)];
            if ((p >> 24) != 0xff || p == f.px[static_cast<size_t>(j * f.w + i)]) continue;
            if (c.get(x + i, y + j) != p) return false;
            ++seen;
        }
    return seen > 0;
}

TEST_F(PlayTest, BalloonThreeCloudsStopThePartyAtOnce) {
    openGame("balloon");
    idle(1.6);
    // Click every grey cloud body that rises into view, for as long as the
    // game's chance takes to send three (two minutes at the most).
    for (int f = 0; f < 60 * 120 && frontdrv::count(Sfx::Miss) < 3; ++f) {
        bool hit = false;
        for (int y = 30; y < 170 && !hit; y += 2)
            for (int x = 30; x < 300 && !hit; x += 2)
                if (d.canvas.get(x, y) == 0xff6b6474 && d.canvas.get(x, y + 4) == 0xff6b6474 &&
                    d.canvas.get(x + 3, y + 2) == 0xff6b6474) {
                    press(x, y + 2);
                    hit = true;
                }
        if (!hit) d.frame();
    }
    ASSERT_EQ(frontdrv::count(Sfx::Miss), 3);
    d.frame();
    sheet("balloon_over.bmp");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(heartEmpty(d.canvas, 140 + 9 * i, 4)) << i;
    idle(0.9);
    EXPECT_EQ(d.top(), "balloon");  // frozen for one second
    ASSERT_TRUE(toResult(0.3));
    expectRecorded("balloon", 5 * (frontdrv::count(Sfx::Bump) + 3 * frontdrv::count(Sfx::Coin)));
}

// ---- Stack ------------------------------------------------------------------

// Frames of 1/64 s are exact in binary, so the slide can be timed: every
// pancake enters at 20 and is dropped when it stands over the plate's 115.
TEST_F(PlayTest, StackPerfectTower) {
    hatchPet();
    constexpr double dt = 1.0 / 64;
    openGame("stack");
    d.frame({}, 1.59375 - 1.0 / 60);
    int layers = 1;
    for (int drop = 0; drop < 25; ++drop) {
        const double v = 70 + 6.0 * layers;
        const int frames = static_cast<int>(std::lround(95 / (v * dt)));
        for (int f = 1; f < frames; ++f) d.frame({}, dt);
        if (drop == 12) sheet("stack_sliding.bmp");
        d.frame([](App& a) { a.keys.push_back(Key::Space); }, dt);
        ++layers;
        if (drop == 12) {
            sheet("stack_perfect.bmp");
            EXPECT_TRUE(showsText(d.canvas, 4, 2, "Layers: 13", kCream));
        }
    }
    EXPECT_EQ(frontdrv::count(Sfx::Correct), 25);
    d.frame({}, dt);
    sheet("stack_tower.bmp");
    ASSERT_TRUE(toResult(2));
    expectRecorded("stack", 375);
    EXPECT_EQ(g.coins, 50);
    EXPECT_EQ(items("bread"), 1);
    EXPECT_EQ(items("cake"), 1);
}

TEST_F(PlayTest, StackMissOnTheFirstDrop) {
    hatchPet();
    openGame("stack");
    idle(1.6);
    d.key(Key::Space);  // the pancake still overlaps the plate by less than 1 px
    EXPECT_EQ(frontdrv::count(Sfx::Lose), 1);
    idle(0.3);
    sheet("stack_miss.bmp");
    ASSERT_TRUE(toResult(2));
    expectRecorded("stack", 0);
    EXPECT_EQ(g.coins, 0);
}

// ---- Echo -------------------------------------------------------------------

// The flower of a sung tone, from its pitch.
int flowerOf(double pitch) {
    static constexpr double kTone[4] = {1.0, 1.25, 1.5, 1.875};
    for (int k = 0; k < 4; ++k)
        if (std::fabs(pitch - kTone[k]) < 1e-9) return k;
    return -1;
}

TEST_F(PlayTest, EchoFifteenMelodiesPlayedBack) {
    hatchPet();
    openGame("echo");
    idle(1.6);
    std::vector<int> previous;
    for (int round = 1; round <= 15; ++round) {
        frontdrv::heard().clear();
        ASSERT_TRUE(idleUntil([&] { return frontdrv::count(Sfx::Babble) == round; }, 20)) << round;
        if (round == 3) sheet("echo_listen.bmp");
        std::vector<int> melody;
        for (const frontdrv::Cue& c : frontdrv::heard())
            if (c.sfx == Sfx::Babble) melody.push_back(flowerOf(c.pitch));
        // Each melody keeps the one before and adds a tone.
        ASSERT_EQ(melody.size(), previous.size() + 1);
        EXPECT_TRUE(std::equal(previous.begin(), previous.end(), melody.begin()));
        previous = melody;
        idle(0.65);  // the last tone's interval, then the player's turn
        if (round == 3) sheet("echo_turn.bmp");
        for (size_t i = 0; i < melody.size(); ++i) {
            const int k = melody[i];
            if (i % 2)
                press(67 + 52 * k + 18, 100);
            else
                d.key(static_cast<Key>(static_cast<int>(Key::Digit1) + k));
        }
        EXPECT_EQ(frontdrv::count(Sfx::Success), 1) << round;
        if (round == 3) {
            d.frame();
            sheet("echo_right.bmp");
        }
    }
    ASSERT_TRUE(toResult(3));
    expectRecorded("echo", 150);
    EXPECT_EQ(g.coins, 45);
    EXPECT_EQ(items("juice"), 1);
    EXPECT_EQ(items("cocoa"), 1);
}

TEST_F(PlayTest, EchoWrongFlowerEndsTheGame) {
    hatchPet();
    openGame("echo");
    idle(1.6);
    ASSERT_TRUE(idleUntil([&] { return frontdrv::count(Sfx::Babble) == 1; }, 3));
    const int tone = flowerOf(frontdrv::heard().back().pitch);
    d.key(static_cast<Key>(static_cast<int>(Key::Digit1) + (tone + 1) % 4));  // while listening: ignored
    EXPECT_EQ(frontdrv::count(Sfx::Lose), 0);
    idle(0.65);
    // Pressing the right digit while clicking a higher wrong flower: the highest counts.
    const int wrong = tone == 3 ? 2 : 3;
    const int chosen = std::max(wrong, tone);
    d.frame([&](App& a) {
        a.keys.push_back(static_cast<Key>(static_cast<int>(Key::Digit1) + tone));
        a.mouseX = 67 + 52 * wrong + 18;
        a.mouseY = 100;
        a.pressed = true;
    });
    if (chosen == tone) {  // flower 4 was the right one: play on with a wrong key
        EXPECT_EQ(frontdrv::count(Sfx::Success), 1);
        ASSERT_TRUE(idleUntil([&] { return frontdrv::count(Sfx::Babble) == 4; }, 5));
        idle(0.65);
        d.key(Key::Digit3);  // the melody starts with flower 4
    }
    EXPECT_EQ(frontdrv::count(Sfx::Lose), 1);
    d.frame();
    sheet("echo_over.bmp");
    ASSERT_TRUE(toResult(2));
    const int rounds = frontdrv::count(Sfx::Success);
    expectRecorded("echo", 10 * rounds);
    EXPECT_EQ(g.coins, 3 * rounds);
}

// ---- Dig --------------------------------------------------------------------

TEST_F(PlayTest, DigTwelveShovels) {
    hatchPet();
    openGame("dig");
    d.click(54, 36);  // during the countdown nothing is dug
    idle(1.6);
    d.click(69, 30);  // the seam between the first two tiles
    d.click(54, 51);  // the seam below the first tile
    EXPECT_EQ(frontdrv::count(Sfx::Bump) + frontdrv::count(Sfx::Coin), 0);
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 316 - gfx::textWidth("Shovels: 12", 1), 2, "Shovels: 12", kCream));
    sheet("dig_start.bmp");
    int found = 0, digs = 0;
    const auto dug = [] { return frontdrv::count(Sfx::Bump) + frontdrv::count(Sfx::Coin); };
    for (int i = 0; i < 32 && digs < 12 && found < 3; ++i) {
        const int x = 40 + 30 * (i % 8), y = 22 + 30 * (i / 8);
        d.click(x + 28, y + 28);  // the last pixel that answers
        ASSERT_EQ(dug(), digs + 1) << i;
        digs = dug();
        const bool treasure = frontdrv::count(Sfx::Coin) > found;
        found += treasure;
        d.frame();
        // A dug tile shows a star or a coloured stone.
        const uint32_t stone = d.canvas.get(x + 14, y + 14);
        if (!treasure) {
            EXPECT_TRUE(stone == 0xffd8433c || stone == 0xfff08a3c || stone == 0xfff7d154 || stone == 0xff5aa0e0) << i;
        }
        if (digs < 12 && found < 3) {
            d.click(x + 5, y + 5);  // a dug tile costs nothing more
            EXPECT_EQ(dug(), digs);
        }
        if (i == 7) sheet("dig_row.bmp");
    }
    EXPECT_TRUE(found == 3 || digs == 12);
    d.click(264, 126);  // the game is ending: the last tile stays as it is
    EXPECT_EQ(dug(), digs);
    sheet("dig_end.bmp");
    ASSERT_TRUE(toResult(2));
    const int shovels = 12 - digs;
    expectRecorded("dig", 30 * found + 5 * shovels);
    EXPECT_EQ(items("seed_rose"), found >= 2 ? 1 : 0);
    EXPECT_EQ(items("cake"), found == 3 ? 1 : 0);
}

// ---- All six ----------------------------------------------------------------

TEST_F(PlayTest, TopBarAndBackForEachGame) {
    hatchPet();
    for (const char* id : {"fishing", "whack", "balloon", "stack", "echo", "dig"}) {
        SCOPED_TRACE(id);
        frontdrv::heard().clear();
        g.played.clear();
        d.canvas.w = 640;
        openGame(id);
        EXPECT_EQ(d.top(), id);
        d.frame({}, 0.2);
        const uint32_t bar = d.canvas.get(0, 8);
        EXPECT_EQ(d.canvas.get(-150, 8), bar);
        EXPECT_EQ(d.canvas.get(470, 8), bar);
        EXPECT_GT(bar & 0xff, (bar >> 8) & 0xff);  // purple: more blue than green
        if (std::string(id) == "echo") sheet("echo_wide.bmp");
        d.key(Key::Back);
        EXPECT_EQ(d.top(), "games");
        EXPECT_EQ(frontdrv::count(Sfx::Back), 1);
        EXPECT_TRUE(g.played.empty());
    }
}

}  // namespace
