// The whole front loop through the application object, with the save store
// in a folder of its own: play, name an egg, restart, hatch, neglect, die,
// visit the graveyard and start again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/screens.h"
#include "app/texts.h"
#include "core/family.h"
#include "core/game.h"
#include "frame_driver.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/child.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsCentred;
using frontdrv::showsText;
using sound::Sfx;

namespace {

constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kCream = 0xfffff7e8;

struct EndToEnd : ::testing::Test {
    std::string dir = testsupport::makeTempDir("e2e");
    Driver d;

    void SetUp() override {
        i18n::setLanguage("en");
        // A clear sky: a thunder toast would stand over the news these tests read.
        testsupport::useSwitches({{"WEATHER", "clear"}});
        store::initIn(dir);
        frontdrv::catchSounds();
        d.app.screens.push_back(makeTitle());
        d.frame();
    }
    void TearDown() override {
        frontdrv::releaseSounds();
        testsupport::useSwitches();
        store::initIn(testsupport::makeTempDir("e2e-after"));
    }
    core::Game& game() { return store::game(); }
    void restart() { store::initIn(dir); }
};

TEST_F(EndToEnd, AnEggIsNamedLaidSavedAndFoundAgainAfterARestart) {
    EXPECT_TRUE(showsCentred(d.canvas, 160, 73, "Play", kInk));
    d.click(160, 80);
    ASSERT_EQ(d.top(), "name");
    d.type("Mi");
    d.type("mi");
    d.key(Key::Enter);
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "room"}));
    ASSERT_TRUE(game().hasPet);
    EXPECT_EQ(game().pet.name, "Mimi");
    EXPECT_TRUE(testsupport::platformFileExists(dir + "/saves.dat"));
    const core::Pet laid = game().pet;

    d.key(Key::Back);  // the room goes back to the title
    ASSERT_EQ(d.top(), "title");
    d.app.mouseX = d.app.mouseY = -1;
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 73, "Continue", kInk));

    game() = core::Game{};
    restart();
    ASSERT_TRUE(game().hasPet);
    EXPECT_EQ(game().pet.name, "Mimi");
    EXPECT_EQ(game().pet.laid, laid.laid);
    EXPECT_EQ(game().pet.look, laid.look);
    EXPECT_EQ(game().pet.stage, core::Stage::Egg);
    d.click(160, 80);
    EXPECT_EQ(d.top(), "room");
}

TEST_F(EndToEnd, TheEggHatchesTheNeglectedPetDiesAndANewEggFollows) {
    d.click(160, 80);
    d.type("Mimi");
    d.key(Key::Enter);
    ASSERT_EQ(d.top(), "room");
    // No porch chest today, so none is announced over the hatch news.
    game().chest.day = (d.app.now() + d.app.tzOffset()) / 86400;
    game().chest.at = 0;

    // Five minutes later on the game clock the egg has hatched.
    d.app.clockOffset = 300;
    d.frame();
    ASSERT_EQ(game().pet.stage, core::Stage::Baby);
    EXPECT_EQ(frontdrv::count(Sfx::Crack), 2);
    EXPECT_EQ(frontdrv::count(Sfx::Win), 1);  // a new album entry
    EXPECT_NE(d.app.toast.find("Mimi has hatched: "), std::string::npos) << d.app.toast;
    EXPECT_EQ(game().petsRaised, 1);
    restart();
    EXPECT_EQ(game().pet.stage, core::Stage::Baby);  // the hatch was saved

    d.wait(5.5);  // the hatch toast is over

    // Twelve days without care.
    d.app.clockOffset = 300 + 12 * 86400;
    d.frame();
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "death"}));
    EXPECT_EQ(frontdrv::count(Sfx::Death), 1);
    ASSERT_EQ(game().grave.size(), 1u);
    const core::Grave grave = game().grave.back();
    const double age = core::ageDays(game().pet);
    EXPECT_FALSE(game().hasPet);
    d.frame();
    EXPECT_TRUE(showsCentred(d.canvas, 160, 18, "Mimi has passed away.", kInk));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 30, causeText(grave.cause) + " - " + ageText(age), 0xff6b6474));
    EXPECT_TRUE(showsCentred(d.canvas, 160, 146, fmt("Score: %d", grave.score), kCream));

    restart();  // the death was saved at once
    EXPECT_FALSE(game().hasPet);
    ASSERT_EQ(game().grave.size(), 1u);

    d.click(105, 168);
    ASSERT_EQ(d.top(), "graveyard");
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 34, 35, "Mimi", kCream));
    EXPECT_TRUE(showsText(d.canvas, 170, 35, causeText(grave.cause), 0xffd7d2dc));
    d.key(Key::Back);
    ASSERT_EQ(d.top(), "death");

    d.wait(2.1);
    d.click(215, 168);
    ASSERT_EQ(d.stack(), (std::vector<std::string>{"title", "name"}));
    d.type("Zotti");
    d.key(Key::Enter);
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "room"}));
    EXPECT_TRUE(game().hasPet);
    EXPECT_EQ(game().pet.name, "Zotti");
    EXPECT_EQ(game().pet.stage, core::Stage::Egg);
    EXPECT_EQ(game().grave.size(), 1u);
}

// The care loop in the room: a hatched pet is fed, cleaned up after, cuddled
// and put to bed through the room's own keys and panel, and a restart finds
// it exactly so.
TEST_F(EndToEnd, CareLoopInTheRoomSurvivesARestart) {
    d.click(160, 80);
    d.type("Mimi");
    d.key(Key::Enter);
    ASSERT_EQ(d.top(), "room");
    d.app.clockOffset = 300;  // hatched
    d.frame();
    ASSERT_EQ(game().pet.stage, core::Stage::Baby);
    d.wait(5.5);

    core::Pet& pet = game().pet;
    game().inv["apple"] = 3;
    pet.satiety = 30;
    pet.poops = 2;
    pet.love = 20;

    // Feeding: key 1 opens the panel, the apple is its first card.
    d.key(Key::Digit1);
    d.click(28 + 24, 21 + 13);
    EXPECT_EQ(game().inv["apple"], 2);
    EXPECT_GT(game().pet.satiety, 30);

    // Cleaning up: key 3.
    d.wait(1.0);
    d.key(Key::Digit3);
    EXPECT_EQ(game().pet.poops, 0);

    // Cuddling: key 5.
    d.wait(1.0);
    d.key(Key::Digit5);
    EXPECT_GT(game().pet.love, 20);

    // Bedtime: key 7 switches the light off.
    d.wait(1.0);
    d.key(Key::Digit7);
    EXPECT_FALSE(game().pet.lightOn);
    EXPECT_TRUE(game().pet.asleep);
    d.frame();

    const core::Game before = game();
    game() = core::Game{};
    restart();
    EXPECT_EQ(game().pet.name, "Mimi");
    EXPECT_EQ(game().pet.stage, before.pet.stage);
    EXPECT_EQ(game().inv.at("apple"), 2);
    EXPECT_EQ(game().pet.poops, 0);
    EXPECT_DOUBLE_EQ(game().pet.satiety, before.pet.satiety);
    EXPECT_DOUBLE_EQ(game().pet.love, before.pet.love);
    EXPECT_EQ(game().pet.lightOn, before.pet.lightOn);
    EXPECT_EQ(game().pet.asleep, before.pet.asleep);
}

}  // namespace
