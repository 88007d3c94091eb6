// The mini-games through the App: the chooser, the result screen and
// scripted plays of each finished game, from the start to the reward saved.
// With KT_SHEETS set, each screen's picture is written there for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/video.h"
#include "core/game.h"
#include "core/items.h"
#include "core/pet.h"
#include "frame_driver.h"
#include "minigames_fixture.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/child.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsCentred;
using frontdrv::showsText;
using sound::Sfx;

namespace {

// The colour the tests expect for dark text, for text shadows and for the countdown's letters.
constexpr uint32_t kInk = 0xff2b1d33;
// The colour a chooser label takes while its game is still cooling down.
constexpr uint32_t kGrey = 0xffa8a2b0;
// The colour of the chooser's hint line and of the countdown card.
constexpr uint32_t kCream = 0xfffff7e8;

// The text's dark shadow, where the text itself does not cover it.
bool shadowed(const gfx::Canvas& c, int x, int y, const std::string& s) {
    // Draws the same text on a blank canvas of the same width and origin, with a green face and a
    // kInk shadow. The kInk pixels left in a box around it are the shadow's own. Each of them must
    // be kInk on the real canvas.
    gfx::Canvas ref;
    ref.w = c.w;
    ref.ox = c.ox;
    ref.clear(0);
    gfx::textShadow(ref, x, y, s, 0xff00ff00, kInk, 1);
    const auto want = frontdrv::inkIn(ref, x - 1, y, x + gfx::textWidth(s, 1) + 2, y + 12, kInk);
    for (const auto& [px, py] : want)
        if (c.get(px, py) != kInk) return false;
    // An empty shadow set returns false, so a test cannot pass with nothing checked.
    return !want.empty();
}
bool inkedCentred(const gfx::Canvas& c, int cx, int y, const std::string& s, uint32_t colour) {
    // Turns the centre into the left edge by taking off half the text width at scale 1.
    return frontdrv::inked(c, cx - gfx::textWidth(s, 1) / 2, y, s, colour);
}

// Adds to the fixture a chooser without a game on it, and a pointer placed without running a
// frame.
struct GamesTest : MiniGameFixture {
    // Title under chooser, then one frame so the canvas holds the chooser's picture.
    void openChooser() {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        d.app.screens.push_back(makeGames());
        d.frame();
    }
    // The next frame reads the pointer. (-1, -1) keeps it outside the window so no hover hint
    // replaces the default line.
    void pointAt(int x, int y) {
        d.app.mouseX = x;
        d.app.mouseY = y;
    }
};

// ---- Chooser ----------------------------------------------------------------

TEST_F(GamesTest, ChooserButtonShowsTheCooldown) {
    // `ago` is how many seconds before now the game was last played. The labels fit a 14400-second
    // cooldown shown as hours:minutes rounded up. 14400 − 1800 = 12600 s shows "3:30", 59 s left
    // shows "0:01", and none left shows "Play".
    struct Case {
        bool played;
        int64_t ago;
        const char* label;
        bool enabled;
    } cases[] = {
        {false, 0, "Play", true},
        {true, 1800, "3:30", false},
        {true, 14341, "0:01", false},
        {true, 14400, "Play", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from an empty game, so one case's play record does not reach the next.
        g = core::Game{};
        if (c.played) g.played["catch"] = now() - c.ago;
        pointAt(-1, -1);
        openChooser();
        // The first button's label is centred at (58, 64). Its colour tells enabled from disabled,
        // and the click on the same button opens the game only when enabled.
        EXPECT_TRUE(inkedCentred(d.canvas, 58, 64, c.label, c.enabled ? kInk : kGrey));
        d.click(58, 70);
        EXPECT_EQ(d.top(), c.enabled ? "catch" : "games");
    }
}

TEST_F(GamesTest, ChooserPagesWrapAndHoverExplains) {
    // A sick pet sets the chooser's bottom line while nothing is hovered.
    hatchPet();
    g.pet.sick = true;
    pointAt(-1, -1);
    openChooser();
    sheet("games_chooser.bmp");
    EXPECT_TRUE(showsCentred(d.canvas, 58, 43, "Food Rain", kInk));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 151, "Mimi is sick and won't play.", kCream));
    // The daily-bonus line is right-aligned to x = 314 in the bonus colour.
    EXPECT_TRUE(showsText(d.canvas, 314 - gfx::textWidth("Daily bonus: 0/18", 1), 4, "Daily bonus: 0/18", 0xfff7d154));
    d.key(Key::Left);  // from the first page to the last
    EXPECT_TRUE(showsCentred(d.canvas, 58, 43, "Lucky wheel", kInk));
    sheet("games_chooser_last.bmp");
    d.key(Key::Right);
    EXPECT_TRUE(showsCentred(d.canvas, 58, 43, "Food Rain", kInk));
    // Hovering the first button swaps the sickness line for that game's description. Moving the
    // pointer off it brings the sickness line back.
    d.frame([](App& a) {
        a.mouseX = 60;
        a.mouseY = 40;
    });
    EXPECT_TRUE(showsCentred(d.canvas, 160, 151, "Catch the food, dodge the rocks!", kCream));
    d.frame([](App& a) {
        a.mouseX = 150;
        a.mouseY = 150;
    });
    EXPECT_TRUE(showsCentred(d.canvas, 160, 151, "Mimi is sick and won't play.", kCream));
    // A sick pet never blocks a game.
    d.click(58, 70);
    EXPECT_EQ(d.top(), "catch");
}

TEST_F(GamesTest, ChooserBackAndTheDailyLine) {
    // Every game played just now and the bonus day set to today's local day, so the line reads as
    // earned.
    for (const std::string& id : miniGameIds()) g.played[id] = now();
    g.gameBonusDay = core::localDay(now(), d.app.tzOffset());
    pointAt(-1, -1);
    openChooser();
    EXPECT_TRUE(showsText(d.canvas, 314 - gfx::textWidth("Daily bonus earned", 1), 4, "Daily bonus earned", 0xfff7d154));
    // Back on the chooser pops it, leaving the title.
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "title");
}

TEST_F(GamesTest, ScreenSwitchOpensGamesAndResults) {
    // The rfind at position 0 is a starts-with test, so "result_wheel" is expected to end on the
    // plain "result" screen.
    for (const char* word : {"games", "wheel", "memory", "result", "result_wheel"}) {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        sw::pushScreens(d.app, word);
        const std::string want = std::string(word).rfind("result", 0) == 0 ? "result" : word;
        EXPECT_EQ(d.top(), want) << word;
    }
    // An empty or unknown id falls back to the whack game.
    EXPECT_STREQ(makeMiniGame("")->name(), "whack");
    EXPECT_STREQ(makeMiniGame("nonsense")->name(), "whack");
}

// A game or result opened by the switch closes back to the chooser and
// leaves the title underneath, so the program does not end.
TEST_F(GamesTest, ScreenSwitchKeepsTheTitleUnderGamesAndResults) {
    // A game opened by its switch word gets the chooser pushed between it and the title.
    for (const char* word : {"wheel", "memory"}) {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        sw::pushScreens(d.app, word);
        EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "games", word}));
    }
    // Enter and Back both close a switched result. Only the title is left, and quit stays false.
    for (Key close : {Key::Enter, Key::Back}) {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        sw::pushScreens(d.app, "result");
        d.frame();
        d.key(close);
        EXPECT_EQ(d.stack(), std::vector<std::string>{"title"});
        EXPECT_FALSE(d.app.quit);
    }
}

// The result a switch opens is a picture of a result: it shows the test
// reward and sounds like a win, but nothing it shows reaches the game or the
// save.
TEST_F(GamesTest, ScreenSwitchResultLeavesThePlayersSaveAlone) {
    for (const char* word : {"result", "result_wheel"}) {
        SCOPED_TRACE(word);
        // Each pass gets its own fresh run directory and its own sound catch, so the single Win
        // counted below belongs to this pass.
        const std::string dir = testsupport::freshRun("result-switch");
        frontdrv::catchSounds();
        hatchPet();
        g.coins = 5;
        store::saveGame();
        // The save file's bytes are compared after the result closes; any write by the result
        // would change them.
        const std::string saved = testsupport::readAll(dir + "/saves.dat");
        ASSERT_FALSE(saved.empty());
        const core::Game before = g;
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        sw::pushScreens(d.app, word);
        // Five frames give the result every chance to apply before the game is compared field by
        // field.
        for (int i = 0; i < 5; ++i) d.frame();
        EXPECT_EQ(d.top(), "result");
        EXPECT_EQ(frontdrv::count(Sfx::Win), 1);
        d.key(Key::Back);
        EXPECT_EQ(g.coins, before.coins);
        EXPECT_EQ(g.inv, before.inv);
        EXPECT_EQ(g.decor, before.decor);
        EXPECT_EQ(g.wardrobe, before.wardrobe);
        EXPECT_EQ(g.recipe, before.recipe);
        EXPECT_EQ(g.best, before.best);
        EXPECT_EQ(g.played, before.played);
        // Only a rise in fun would show that a play was applied.
        EXPECT_LE(g.pet.fun, before.pet.fun) << "a play would cheer the pet up";
        EXPECT_EQ(testsupport::readAll(dir + "/saves.dat"), saved);
    }
}

// ---- Result screen ----------------------------------------------------------

TEST_F(GamesTest, ResultAppliesOnceAndContinuesBackToTheRoomLevel) {
    hatchPet();
    // Fun is set low so the rise from the applied reward shows.
    const double fun = g.pet.fun = 30;
    Reward r;
    r.game = "catch";
    r.score = 120;
    r.coins = 14;
    r.items = {"apple", "fish"};
    r.decor = {"tv"};
    r.clothes = {"crown"};
    r.luck = 0.5;
    d.app.screens.clear();
    d.app.screens.push_back(makeTitle());
    d.app.screens.push_back(makeGames());
    d.app.screens.push_back(makeResult(r));
    // Two frames run before the checks. The single Win and Celebrate sounds show that the reward
    // was applied once across them.
    d.frame();
    d.frame();
    sheet("games_result.bmp");
    EXPECT_EQ(g.coins, 14);
    EXPECT_EQ(g.played["catch"], now());
    EXPECT_EQ(g.best["catch"], 120);
    // Items, decor and clothes each land in their own container, one of each here.
    EXPECT_EQ(core::countOf(g.inv, "apple"), 1);
    EXPECT_EQ(core::countOf(g.decor, "tv"), 1);
    EXPECT_EQ(core::countOf(g.wardrobe, "crown"), 1);
    EXPECT_GT(g.pet.fun, fun);
    EXPECT_EQ(frontdrv::count(Sfx::Win), 1);
    EXPECT_EQ(frontdrv::count(Sfx::Celebrate), 1);
    EXPECT_TRUE(showsCentred(d.canvas, 160, 126, "In your inventory: hammer in the room!", 0xff6a4596));
    // The label stands in cream on the cream card; its shadow shows where.
    EXPECT_TRUE(shadowed(d.canvas, std::max(54, 76 - gfx::textWidth("Legendary!", 1) / 2), 70, "Legendary!"));
    // Back closes the result and the chooser together, down to the title.
    d.key(Key::Back);  // continues like the button
    EXPECT_EQ(d.stack(), std::vector<std::string>{"title"});
}

TEST_F(GamesTest, EmptyResultAndTheDayBonus) {
    // Every game but jump counts as played within the day, so this jump result completes the set
    // and pays the daily bonus.
    for (const std::string& id : miniGameIds())
        if (id != "jump") g.played[id] = now() - 60;
    Reward r;
    r.game = "jump";
    d.app.screens.clear();
    d.app.screens.push_back(makeTitle());
    d.app.screens.push_back(makeResult(r));
    d.frame();
    d.frame();
    sheet("games_result_bonus.bmp");
    // The reward carried no coins, so all 100 are the bonus. Lose sounds for the empty reward and
    // Coin for the bonus.
    EXPECT_EQ(g.coins, 100);
    // Even a zero-score play leaves a best entry.
    EXPECT_EQ(g.best.count("jump"), 1u);
    EXPECT_EQ(frontdrv::count(Sfx::Lose), 1);
    EXPECT_EQ(frontdrv::count(Sfx::Coin), 1);
    EXPECT_TRUE(showsCentred(d.canvas, 160, 115, "Nothing this time.", 0xff6b6474));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 164, "Played every game: +100 coins daily bonus!", kInk));
}

// ---- Scripted plays ---------------------------------------------------------

// After a finished play: the result screen replaced the game, the play is
// recorded and its best score kept.
void expectRecorded(GamesTest& t, const char* id) {
    // The result replaced the game, with the chooser and title still underneath.
    EXPECT_EQ(t.d.stack(), (std::vector<std::string>{"title", "games", "result"}));
    ASSERT_EQ(t.g.played.count(id), 1u) << id;
    EXPECT_EQ(t.g.played[id], t.now());
    EXPECT_EQ(t.g.best.count(id), 1u) << id;
    // Right after a play, more than 14000 seconds of cooldown remain.
    EXPECT_GT(gameCooldownLeft(t.d.app, id), 14000);
}

TEST_F(GamesTest, WheelSpinsThreeTimesAndPaysOut) {
    hatchPet();
    openGame("wheel");
    sheet("games_wheel_start.bmp");
    // Space starts the first spin. The play is recorded on the frame that follows, before anything
    // is won.
    d.key(Key::Space);
    d.frame();
    EXPECT_EQ(g.played["wheel"], now());  // locked at the first spin
    d.frame({}, 1.0);
    sheet("games_wheel_spin.bmp");
    d.key(Key::Enter);  // ignored while the wheel turns
    d.frame({}, 3.0);
    sheet("games_wheel_landed.bmp");
    // One Tick has been heard by the time the first spin has landed.
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 1);
    d.key(Key::Space);
    d.frame({}, 3.3);
    d.frame({}, 0.1);
    // The third spin is started by a click on the wheel's middle instead of a key.
    d.click(160, 96);
    d.frame({}, 3.3);
    ASSERT_TRUE(runToResult(3));
    d.frame();
    sheet("games_wheel_result.bmp");
    expectRecorded(*this, "wheel");
    // Score 10 per thing plus a tenth of the coins; the coins went to the purse.
    int things = static_cast<int>(g.recipe.size());
    for (const auto& [id, n] : g.inv) things += n;
    for (const auto& [id, n] : g.wardrobe) things += n;
    EXPECT_EQ(g.coins % 100, 0);
    EXPECT_EQ(g.best["wheel"], 10 * things + g.coins / 10);
    // No decor is counted in the score, and none was won.
    EXPECT_TRUE(g.decor.empty());
}

TEST_F(GamesTest, LuckGamesLeftBeforeTheFirstMoveKeepNoCooldown) {
    // For each game, Back within half a second of opening returns to the chooser with no play
    // recorded and one Back sound. The sounds are cleared for the next game.
    for (const char* id : {"wheel", "shell", "dice", "catch", "jump", "memory"}) {
        SCOPED_TRACE(id);
        g = core::Game{};
        openGame(id);
        d.frame({}, 0.5);
        d.key(Key::Back);
        EXPECT_EQ(d.top(), "games");
        EXPECT_EQ(g.played.count(id), 0u);
        EXPECT_EQ(frontdrv::count(Sfx::Back), 1);
        frontdrv::heard().clear();
    }
}

TEST_F(GamesTest, ShellPlaysUntilAWrongCup) {
    openGame("shell");
    sheet("games_shell_show.bmp");
    d.frame({}, 1.5);
    d.frame({}, 0.2);
    sheet("games_shell_shuffle.bmp");
    int guesses = 0;
    // Up to 60 s in 0.1 s steps, stopping once the shell game leaves the top.
    for (double s = 0; s < 60 && d.top() == "shell"; s += 0.1) {
        d.frame({}, 0.1);
        // The middle cup's place is clicked again and again; only picking takes it.
        d.click(160, 95);
        // A new Correct or Denied sound marks one more guess, and the play must already be
        // recorded by then.
        if (frontdrv::count(Sfx::Correct) + frontdrv::count(Sfx::Denied) > guesses) {
            ++guesses;
            EXPECT_EQ(g.played["shell"], now());
            if (guesses == 1) sheet("games_shell_reveal.bmp");
        }
    }
    ASSERT_EQ(d.top(), "result");
    d.frame();
    const int right = frontdrv::count(Sfx::Correct);
    EXPECT_EQ(guesses, right + frontdrv::count(Sfx::Denied));
    // The play ends at the first wrong cup, so there is at most one Denied.
    EXPECT_LE(frontdrv::count(Sfx::Denied), 1);
    expectRecorded(*this, "shell");
    // Each right cup is worth 10 points and 5 coins.
    EXPECT_EQ(g.best["shell"], 10 * right);
    EXPECT_EQ(g.coins, 5 * right);
}

TEST_F(GamesTest, ShellBackAfterTheFirstGuessEndsWithTheResult) {
    openGame("shell");
    // Frames and clicks go on until the first guess or 10 s.
    for (double s = 0; s < 10 && frontdrv::count(Sfx::Correct) + frontdrv::count(Sfx::Denied) == 0; s += 0.1) {
        d.frame({}, 0.1);
        d.click(160, 95);
    }
    // Back after a guess ends on the result, not on the chooser.
    d.key(Key::Back);
    ASSERT_EQ(d.top(), "result");
    d.frame();
    EXPECT_EQ(g.played["shell"], now());
}

TEST_F(GamesTest, DiceThreeRollsEach) {
    openGame("dice");
    sheet("games_dice_countdown.bmp");
    // 1.7 s takes the dice past the countdown, which draws nothing at that time.
    d.frame({}, 1.7);
    d.key(Key::Space);
    // The map holds no entry yet, so it reads 0.
    EXPECT_EQ(g.played["dice"], 0);  // the roll starts; the lock follows on its first update
    d.frame();
    EXPECT_EQ(g.played["dice"], now());
    d.frame({}, 0.4);
    sheet("games_dice_rolling.bmp");
    // Three turns of the player: wait 3 s for the turn to come round, then roll.
    for (int turn = 0; turn < 3; ++turn) {
        for (double s = 0; s < 3; s += 0.1) d.frame({}, 0.1);
        if (turn == 0) sheet("games_dice_turn.bmp");
        d.key(Key::Space);
    }
    // Up to 2.4 s more for the game to finish on its own.
    for (double s = 0; s < 2.4 && d.top() == "dice"; s += 0.1) d.frame({}, 0.1);
    if (d.top() == "dice") sheet("games_dice_over.bmp");
    ASSERT_TRUE(runToResult(4));
    d.frame();
    // Six Bumps: three rolls on each side, one Bump per roll.
    EXPECT_EQ(frontdrv::count(Sfx::Bump), 6);
    expectRecorded(*this, "dice");
    // Only three payouts are possible, and a candy comes only with the 20-coin one.
    EXPECT_TRUE(g.coins == 20 || g.coins == 10 || g.coins == 4) << g.coins;
    EXPECT_EQ(core::countOf(g.inv, "candy"), g.coins == 20 ? 1 : 0);
}

TEST_F(GamesTest, CatchRunsFortySeconds) {
    hatchPet();
    openGame("catch");
    sheet("games_catch_countdown.bmp");
    // 1.6 s clears the countdown before play frames start.
    d.frame({}, 1.6);
    for (double s = 0; s < 6; s += 1.0 / 30) d.frame({}, 1.0 / 30);
    sheet("games_catch_play.bmp");
    // The pet follows the pointer to the left edge and stays there.
    const bool done = runToResult(50, [](App& a) {
        a.mouseX = 20;
        a.mouseY = 100;
    });
    ASSERT_TRUE(done);
    d.frame();
    expectRecorded(*this, "catch");
    const int caught = frontdrv::count(Sfx::Point), coins = frontdrv::count(Sfx::Coin);
    // For example, 12 caught and 3 coins give a best of 120 + 15 = 135 and 2 × 4 + 6 = 14 coins.
    EXPECT_EQ(g.best["catch"], 10 * caught + 5 * coins);
    EXPECT_EQ(g.coins, 2 * std::max(0, caught - 8) + 2 * coins);
}

TEST_F(GamesTest, JumpRunsUntilARock) {
    openGame("jump");
    // Three idle seconds first, then one Space gives one Jump. After that the run waits for the
    // single Miss that ends it.
    for (double s = 0; s < 3; s += 1.0 / 30) d.frame({}, 1.0 / 30);
    d.key(Key::Space);
    d.frame({}, 0.1);
    sheet("games_jump_air.bmp");
    EXPECT_EQ(frontdrv::count(Sfx::Jump), 1);
    ASSERT_TRUE(runToResult(120));
    d.frame();
    EXPECT_EQ(frontdrv::count(Sfx::Miss), 1);
    expectRecorded(*this, "jump");
    EXPECT_GE(g.best["jump"], 1);
}

TEST_F(GamesTest, MemoryTwelveTries) {
    openGame("memory");
    d.frame({}, 1.6);
    sheet("games_memory.bmp");
    // Turn the cards in order, again and again; found pairs stay and are skipped.
    for (int k = 0; k < 200 && d.top() == "memory"; ++k) {
        // Card i sits in column i % 6 and row i / 6 of a 6 × 2 grid. The offsets aim at its
        // centre: card 7 is at column 1, row 1, so (38 + 42 + 17, 24 + 50 + 20) = (97, 94).
        const int i = k % 12;
        d.click(38 + 42 * (i % 6) + 17, 24 + 50 * (i / 6) + 20);
        if (k == 1) {
            d.frame({}, 0.2);
            sheet("games_memory_turned.bmp");
        }
        // 0.9 s passes between clicks.
        d.frame({}, 0.9);
    }
    ASSERT_TRUE(runToResult(3));
    d.frame();
    expectRecorded(*this, "memory");
    const int pairs = frontdrv::count(Sfx::Correct);
    int items = 0;
    for (const auto& [id, n] : g.inv) items += n;
    // One inventory item per pair found. Ten points per pair plus five per two coins make the best
    // score. For example, 4 pairs and 6 coins give 40 + 15 = 55.
    EXPECT_EQ(items, pairs);
    EXPECT_EQ(g.best["memory"] - 5 * (g.coins / 2), 10 * pairs);
}

}  // namespace

namespace {

TEST_F(GamesTest, TopBarCoversTheMarginsOfAWideView) {
    hatchPet();
    for (const char* id : {"wheel", "shell", "dice", "catch", "jump", "memory"}) {
        SCOPED_TRACE(id);
        // A 640-wide canvas gives a view wider than the game. x = -150 and x = 470 fall in the
        // margins on either side, and the bar colour must reach both.
        d.canvas.w = 640;
        openGame(id);
        d.frame({}, 0.2);
        const uint32_t bar = d.canvas.get(0, 8);
        EXPECT_EQ(d.canvas.get(-150, 8), bar);
        EXPECT_EQ(d.canvas.get(470, 8), bar);
        // The low byte is compared with the next one up.
        EXPECT_GT(bar & 0xff, (bar >> 8) & 0xff);  // purple: more blue than green
        if (std::string(id) == "wheel") sheet("games_wheel_wide.bmp");
    }
}

TEST_F(GamesTest, CountdownShowsReadyThenGo) {
    struct Case {
        double t;
        const char* text;
    } cases[] = {{0.5, "Ready?"}, {1.2, "Go!"}, {1.7, nullptr}};
    for (const Case& c : cases) {
        gfx::Canvas canvas;
        canvas.clear(0xff000000);
        // countdown returns true exactly when it drew something.
        EXPECT_EQ(countdown(canvas, c.t), c.text != nullptr) << c.t;
        if (!c.text) {
            // With nothing drawn, the canvas keeps its black.
            EXPECT_EQ(canvas.get(160, 70), 0xff000000u);
            continue;
        }
        // A pixel of the countdown card.
        EXPECT_EQ(canvas.get(112, 62), kCream) << c.t;
        const int w = gfx::textWidth(c.text, 2);
        bool ink = false;
        // Looks for any kInk pixel inside the scale-2 text's span.
        for (int x = 160 - w / 2; x < 160 + w / 2 && !ink; ++x)
            for (int y = 64; y < 86 && !ink; ++y) ink = canvas.get(x, y) == kInk;
        EXPECT_TRUE(ink) << c.t;
    }
}

}  // namespace

namespace {

TEST_F(GamesTest, LuckGamesLeftAfterTheFirstMoveShowTheResult) {
    // Dice: Back right after the first roll; the rival has rolled nothing.
    openGame("dice");
    // 1.7 s clears the countdown, then one roll and 0.9 s for it to finish.
    for (double s = 0; s < 1.7; s += 0.1) d.frame({}, 0.1);
    d.key(Key::Space);
    for (double s = 0; s < 0.9; s += 0.1) d.frame({}, 0.1);
    EXPECT_EQ(frontdrv::count(Sfx::Bump), 1);
    d.key(Key::Back);
    ASSERT_EQ(d.top(), "result");
    d.frame();
    // Leaving with the rival on nothing pays the 20 coins and the candy.
    EXPECT_EQ(g.coins, 20);
    EXPECT_EQ(core::countOf(g.inv, "candy"), 1);

    // Wheel: Back after the first landing keeps what was won.
    g = core::Game{};
    openGame("wheel");
    // Back after the first landing records the play and starts the cooldown, as a finished play
    // does.
    d.key(Key::Space);
    d.frame({}, 3.3);
    d.key(Key::Back);
    ASSERT_EQ(d.top(), "result");
    d.frame();
    EXPECT_EQ(g.played.count("wheel"), 1u);
    EXPECT_GT(gameCooldownLeft(d.app, "wheel"), 14000);
}

TEST_F(GamesTest, ShellFirstRoundHasFourSwaps) {
    openGame("shell");
    // The opening show of the cups ticks once, in the first frame.
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 1);  // the first showing
    frontdrv::heard().clear();
    // Showing 1.4 s, then four swaps of 0.45 s: three new pairs tick.
    for (double s = 0; s < 1.4 + 4 * 0.45 + 0.2; s += 1.0 / 60) d.frame({}, 1.0 / 60);
    EXPECT_EQ(frontdrv::count(Sfx::Tick), 3);
    // The cups now wait for a guess.
    d.click(160, 95);
    EXPECT_EQ(frontdrv::count(Sfx::Correct) + frontdrv::count(Sfx::Denied), 1);
}

}  // namespace
