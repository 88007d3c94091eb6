// The pet-record screens: status, effects, quests, wardrobe, album and
// skills, driven through the frame steps with probes of what matters.
// With KT_SHEETS set, each screen's picture is written there for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/records.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/texts.h"
#include "app/video.h"
#include "core/family.h"
#include "core/game.h"
#include "core/quests.h"
#include "frame_driver.h"
#include "i18n/i18n.h"
#include "store/store.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsCentred;
using frontdrv::showsText;
using sound::Sfx;

namespace {

constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kCream = 0xfffff7e8;
constexpr uint32_t kGold = 0xfff7d154;

struct RecordsTest : ::testing::Test {
    Driver d;
    core::Game& g = store::game();
    int64_t now = 0;

    void SetUp() override {
        i18n::setLanguage("en");
        g = core::Game{};
        now = d.app.now();
        frontdrv::catchSounds();
    }
    void TearDown() override {
        frontdrv::releaseSounds();
        i18n::setLanguage("en");
        g = core::Game{};
    }
    void open(ScreenPtr s) {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        d.app.screens.push_back(std::move(s));
        d.frame();
    }
    void sheet(const char* name) {
        if (const char* dir = std::getenv("KT_SHEETS")) writeCanvasBmp(d.canvas, std::string(dir) + "/" + name);
    }
    // A hatched adult bunny, awake and well, born ten days ago.
    void adult() {
        g.pet = core::newEgg("Mimi", now - 10 * 86400, 3);
        g.hasPet = true;
        g.pet.stage = core::Stage::Adult;
        g.pet.born = now - 10 * 86400;
        g.pet.ageSec = 10 * 86400 + 5 * 3600;
        g.pet.lastTick = now;
        g.pet.weight = 25;
        g.pet.favorite = "carrot";
        g.pet.look.gender = 1;
    }
    void hover(int x, int y) {
        d.frame([&](App& a) {
            a.mouseX = x;
            a.mouseY = y;
        });
    }
};

TEST_F(RecordsTest, Sheets) {
    if (!std::getenv("KT_SHEETS")) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    adult();
    g.generation = 2;
    g.pet.buff[1] = now + 61 * 60;
    g.pet.garlicUntil = now + 3000;
    g.pet.sick = true;
    open(makeStatus());
    sheet("status.bmp");
    i18n::setLanguage("de");
    d.frame();
    sheet("status_de.bmp");
    i18n::setLanguage("en");
    g.singleUntil = now + 86400 * 2;
    g.mineWork = now - 3600;
    open(makeEffects());
    sheet("effects.bmp");
    g.questAt = now;
    g.quest = {{core::QuestKind::Gather, "carrot", 3, 40, false},
               {core::QuestKind::Cook, "carrot_soup", 1, 90, false},
               {core::QuestKind::Produce, "hen_egg", 5, 25, true}};
    g.inv["carrot"] = 5;
    g.coins = 1234;
    open(makeQuests());
    sheet("quests.bmp");
    g.wardrobe = {{"scarf", 1}, {"scarf@1", 1}, {"scarf@3", 3}, {"hat_wool", 2}, {"raincoat", 1}};
    g.pet.wear[0] = "crown";
    open(makeDress());
    sheet("dress.bmp");
    hover(170, 70);
    sheet("dress_hover.bmp");
    g.album = {"bunny:0", "kitten:4", "dragon:2"};
    open(makeAlbum());
    sheet("album.bmp");
    g.cookXp = 500;
    g.gardenXp = 1000000;
    open(makeProfessions());
    sheet("professions.bmp");
}

}  // namespace
