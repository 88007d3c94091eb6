// The turtle's juice bar: buying juices (and the refusals), selling to the
// turtle, and what is saved. With KT_SHEETS set, the pictures are written there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/screens.h"
#include "app/switches.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/game.h"
#include "core/items.h"
#include "core/merchant.h"
#include "core/pet.h"
#include "frame_driver.h"
#include "screen_fixture.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::showsText;
using sound::Sfx;

namespace {

// Colours the text checks compare pixel for pixel: green for a running juice's time left, red for
// a price the coins don't cover, ink for titles, grey for the empty selling hint.
constexpr uint32_t kGreen = 0xff3e8a48;
constexpr uint32_t kRed = 0xff9b2a35;
constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kGrey = 0xff6b6474;

// Everything not declared here (d, g, now, saved, sheet) comes from ScreenFixture.
struct JuiceBarTest : ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        // Reset on both ends, so a TAB switch set by one test never carries into the next.
        testsupport::useSwitches();
    }
    void TearDown() override {
        testsupport::useSwitches();
        ScreenFixture::TearDown();
    }
    // Calling this again after changing switches, the inventory or the canvas width rebuilds the
    // stack and draws it afresh.
    void open() {
        d.app.screens.clear();
        d.app.screens.push_back(makeTitle());
        d.app.screens.push_back(makeJuiceBar());
        d.frame();
    }
    void adult() {
        g.pet = core::newEgg("Mimi", now - 10 * 86400, 3);
        g.hasPet = true;
        g.pet.stage = core::Stage::Adult;
        g.pet.born = now - 10 * 86400;
        g.pet.ageSec = 10 * 86400;
        g.pet.lastTick = now;
    }
    // Top-left of juice card k.
    std::pair<int, int> card(int k) const {
        // Cards fill two columns: column k % 2 moves right by cellW + 6, row k / 2 moves down 29;
        // card 3, for example, sits at (gr.x + cellW + 6, gr.y + 29).
        const ui::Grid gr = ui::grid(d.canvas, 37, 4, 27, 2, 150, 2, 2);
        return {gr.x + (k % 2) * (gr.cellW + 6), gr.y + (k / 2) * 29};
    }
    int cardW() const { return ui::grid(d.canvas, 37, 4, 27, 2, 150, 2, 2).cellW; }
    // Clicks 30 right and 10 below the card's corner, then draws one more frame before the caller
    // checks.
    void clickCard(int k) {
        const auto [x, y] = card(k);
        d.click(x + 30, y + 10);
        d.frame();
    }
};

// Writes the buying tab after card 3 is bought, then the selling tab with apples and carrots to
// sell, both at 320 and at 640 wide.
TEST_F(JuiceBarTest, Sheets) {
    if (!std::getenv("KT_SHEETS")) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    adult();
    g.coins = 120;
    open();
    clickCard(3);
    sheet("juicebar");
    g.inv["apple"] = 12;
    g.inv["carrot"] = 3;
    testsupport::useSwitches({{"TAB", "1"}});
    open();
    sheet("juicebar_sell");
    d.canvas.w = 640;
    open();
    sheet("juicebar_sell_wide");
}

// With 100 coins, card 1 leaves 75, both live and saved; the success cue at pitch 1.2 and delay
// 0.15 must be among the sounds heard.
TEST_F(JuiceBarTest, BuyingAJuiceRunsItForTwoDaysAndSaves) {
    adult();
    g.coins = 100;
    open();
    clickCard(1);
    EXPECT_EQ(g.coins, 75);
    EXPECT_EQ(saved().coins, 75);
    EXPECT_EQ(frontdrv::count(Sfx::Gulp), 1);
    EXPECT_EQ(frontdrv::count(Sfx::Click), 0);  // a card is no button
    bool cheers = false;
    for (const frontdrv::Cue& c : frontdrv::heard()) cheers |= c == frontdrv::Cue{Sfx::Success, 1.2, 0.15};
    EXPECT_TRUE(cheers);
    EXPECT_EQ(d.app.toast, "Cheers! Hydration lasts longer now.");
    const auto [x, y] = card(1);
    // The card's corner takes another colour once its juice runs.
    EXPECT_EQ(d.canvas.get(x + 3, y + 3), 0xffe8f4d8u);
    EXPECT_TRUE(showsText(d.canvas, x + 24, y + 14, "works for 2 d 0 h", kGreen));
    // The same juice again: refused, nothing taken.
    frontdrv::heard().clear();
    // The same card again must buzz and leave the coins untouched.
    clickCard(1);
    EXPECT_EQ(g.coins, 75);
    EXPECT_EQ(frontdrv::count(Sfx::Buzz), 1);
    EXPECT_EQ(d.app.toast, "Already working - one juice per value.");
}

TEST_F(JuiceBarTest, RefusalsBuzz) {
    g.coins = 100;
    open();
    clickCard(0);  // no pet yet
    EXPECT_EQ(frontdrv::count(Sfx::Buzz), 1);
    EXPECT_EQ(d.app.toast, "Someone has to hatch first.");
    EXPECT_EQ(g.coins, 100);
    adult();
    // At 24 coins, one short of card 6's 25, its price is drawn in red flush right (card width
    // minus 4 minus the text's width).
    g.coins = 24;
    d.app.toast.clear();
    d.frame();
    const auto [x, y] = card(6);
    EXPECT_TRUE(showsText(d.canvas, x + cardW() - 4 - gfx::textWidth("25"), y + 2, "25", kRed));
    clickCard(6);
    // The count is 2 because the first refusal's buzz was never cleared.
    EXPECT_EQ(frontdrv::count(Sfx::Buzz), 2);
    EXPECT_EQ(d.app.toast, "");
    EXPECT_EQ(g.coins, 24);
}

TEST_F(JuiceBarTest, SellingTabSellsToTheTurtle) {
    testsupport::useSwitches({{"TAB", "1"}});
    open();
    // With nothing the turtle buys in stock, only the centred grey hint shows.
    EXPECT_TRUE(frontdrv::showsCentred(d.canvas, 160, 90, "Bring fruit and vegetables!", kGrey));
    ASSERT_TRUE(core::turtleBuys("apple"));
    g.inv["apple"] = 1;
    d.frame();
    // The selling grid is laid out differently from the buying one; its sell button sits near the
    // first cell's bottom-right, 8 in and 30 down.
    const ui::Grid gr = ui::grid(d.canvas, 35, 3, 39, 2, 150, 2, 4);
    EXPECT_TRUE(showsText(d.canvas, gr.x + 28, gr.y + 2, "Apple", kInk));
    d.click(gr.x + gr.cellW - 8, gr.y + 30);
    EXPECT_EQ(core::countOf(g.inv, "apple"), 0);
    EXPECT_EQ(g.coins, core::turtlePrice("apple"));
    EXPECT_EQ(saved().coins, core::turtlePrice("apple"));
    EXPECT_EQ(frontdrv::count(Sfx::Coin), 1);
}

// Where "Juice: <need>" would be cut on a card (Malagasy on every card,
// Turkish on some), every card names the need alone, whole; English keeps
// the full title.
TEST_F(JuiceBarTest, EveryCardNamesItsNeedWhole) {
    static const char* kNeeds[] = {"need.satiety", "need.thirst", "need.fun",    "need.love",
                                   "need.energy",  "need.hygiene", "need.health"};
    struct Case {
        const char* lang;
        bool needAlone;
    };
    // English expects "Juice: <need>" from juice.name; Malagasy and Turkish expect the need's name
    // alone.
    for (const Case& lc : {Case{"en", false}, Case{"mg", true}, Case{"tr", true}}) {
        testsupport::useLanguage(lc.lang);
        adult();
        g.coins = 100;
        open();
        for (int k = 0; k < 7; ++k) {
            const std::string need = i18n::T(kNeeds[k]);
            const std::string title = lc.needAlone ? need : fmt(i18n::T("juice.name"), need.c_str());
            const auto [x, y] = card(k);
            EXPECT_TRUE(showsText(d.canvas, x + 24, y + 2, title, kInk)) << lc.lang << " card " << k << ": " << title;
        }
    }
    // Set back so the language chosen in the loop does not reach later tests.
    testsupport::useLanguage("en");
}

TEST_F(JuiceBarTest, ScreenSwitchOpensIt) {
    d.app.screens.clear();
    d.app.screens.push_back(makeTitle());
    // Opening it through the screen switch puts it on top of the title; Back then pops back to the
    // title.
    sw::pushScreens(d.app, "juicebar");
    EXPECT_EQ(d.top(), "juicebar");
    d.frame();
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "title");
}

}  // namespace
