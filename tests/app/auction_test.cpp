// The auction house screen: reached from the desk in the room, listing goods,
// watching bids come in, collecting, bidding, being outbid and winning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/auction/auction.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/ui.h"
#include "core/auction.h"
#include "core/game.h"
#include "frame_driver.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "screen_fixture.h"
#include "store/store.h"
#include "support/tempdir.h"

using namespace app;
using frontdrv::showsText;
using sound::Sfx;

namespace {

constexpr uint32_t kGreen = 0xff3e8a48;
constexpr uint32_t kRedInk = 0xff9b2a35;

// Centre of a tab button: the labels share 190 px as the screen lays them out.
int tabCentre(const core::Game& game, int tab) {
    const std::string labels[3] = {
        i18n::T("auction.tab_buy"), i18n::T("shop.tab_sell"),
        fmt(i18n::T("auction.tab_mine"), static_cast<int>(game.auctionLot.size() + game.auctionBid.size()))};
    int w[3], sum = 0;
    for (int i = 0; i < 3; ++i) sum += w[i] = gfx::textWidth(labels[i], 1) + 6;
    int x = 4;
    for (int i = 0; i < tab; ++i) x += (sum <= 190 ? w[i] + (190 - sum) / 3 : 63) + 2;
    return x + (sum <= 190 ? w[tab] + (190 - sum) / 3 : 63) / 2;
}

struct AuctionScreen : ScreenFixture {
    ui::Grid grid() const { return ui::grid(d.canvas, 37, 3, 34, 3, 150, 2, 4); }
    // Middle of card number i of the page.
    std::pair<int, int> card(int i) const {
        const ui::Grid g = grid();
        return {g.x + (i % g.cols) * (g.cellW + g.gapX) + 40, g.y + (i / g.cols) * (g.cellH + g.gapY) + 17};
    }
    void clickCard(int i) {
        const auto [x, y] = card(i);
        d.click(x, y);
    }
    void clickTab(int tab) { d.click(tabCentre(g, tab), 26); }
    void openAuction(int tab = 0) {
        sw::Switches run = sw::current();
        run.values["TAB"] = std::to_string(tab);
        sw::setCurrent(run);
        open(makeAuction());
        sw::setCurrent({});
    }
    void later(int64_t seconds) {
        d.app.clockOffset += seconds;
        d.frame();
    }
    // The first market lot on the Bid tab (soonest end first).
    core::MarketLot firstLot() {
        std::vector<core::MarketLot> lots = core::auctionMarket(g, d.app.now());
        std::stable_sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a.end < b.end; });
        return lots.front();
    }
    // The picture in the language shown, when KT_SHEETS names a folder.
    void sheetAsShown(const char* name) const {
        if (const char* out = std::getenv("KT_SHEETS")) writeCanvasBmp(d.canvas, std::string(out) + "/" + name + ".bmp");
    }
    static constexpr int kBidX = 34 + 6 + 58, kBidY = 20 + 112 + 7;
};

TEST_F(AuctionScreen, TheScreenWordOpensItAndBackReturns) {
    d.app.screens.clear();
    d.app.screens.push_back(makeTitle());
    sw::pushScreens(d.app, "auction");
    d.frame();
    EXPECT_EQ(d.top(), "auction");
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "title");
}

TEST_F(AuctionScreen, TabsShowTheMarketTheGoodsAndTheOwnLots) {
    g.inv["cake"] = 3;
    openAuction(0);
    sheet("auction_market");
    const auto [x0, y0] = card(0);
    EXPECT_TRUE(showsText(d.canvas, x0 - 40 + 34, 37 + 3,
                          ui::fitText(wareNameN(firstLot().item, firstLot().type, firstLot().count), grid().cellW - 38),
                          ui::kInk));
    clickTab(1);
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, x0 - 40 + 34, 37 + 3, "Cake", ui::kInk));
    clickTab(2);
    d.frame();
    const std::string empty = i18n::T("auction.empty_mine");
    EXPECT_TRUE(showsText(d.canvas, 160 - gfx::textWidth(empty) / 2, 84, empty, 0xff6b6474));
}

// A lot's count stands in front of its name, out of reach of a long name:
// the Galician berry milk keeps "2x" while its name slides to its end.
TEST_F(AuctionScreen, TheCountStaysInFrontOfALongName) {
    testsupport::useLanguage("gl");
    g.auctionLot = {core::AuctionLot{"berry_milk", 0, 2, now - 60, now + 7200, 5, 0, 7}};
    openAuction(2);
    const ui::Grid gr = grid();
    const int x = gr.x + 34, y = gr.y + 3;
    const std::string name = i18n::T("item.berry_milk"), last = name.substr(name.rfind(' ') + 1);
    ASSERT_GT(gfx::textWidth("2x " + name), gr.cellW - 38);
    EXPECT_TRUE(showsText(d.canvas, x, y, "2x", ui::kInk));
    EXPECT_TRUE(showsText(d.canvas, x + gfx::textWidth("2x "), y, name.substr(0, name.find(' ')), ui::kInk));
    sheetAsShown("auction_count_gl_start");
    // The name slides along until its end stands at the card's edge.
    bool end = false;
    for (int i = 0; i < 300 && !end; ++i) {
        d.frame({}, 0.1);
        end = showsText(d.canvas, gr.x + gr.cellW - 4 - gfx::textWidth(last), y, last, ui::kInk);
    }
    EXPECT_TRUE(end) << last;
    EXPECT_TRUE(showsText(d.canvas, x, y, "2x", ui::kInk));
    sheetAsShown("auction_count_gl_end");
    testsupport::useLanguage("en");
}

TEST_F(AuctionScreen, TheSwitchOpensAPanelOnce) {
    g.inv["cake"] = 2;
    sw::setCurrent(sw::Switches{{{"AUCTION", "sell"}}});
    openAuction(0);
    sw::setCurrent({});
    sheet("auction_sell_panel");
    EXPECT_TRUE(showsText(d.canvas, 34 + 52, 20 + 17, i18n::T("auction.qty"), ui::kInk));
    d.key(Key::Back);  // closes the panel, not the screen
    EXPECT_EQ(d.top(), "auction");
    d.frame();
    EXPECT_FALSE(showsText(d.canvas, 34 + 52, 20 + 17, i18n::T("auction.qty"), ui::kInk));
}

TEST_F(AuctionScreen, ListingWatchingAndCollectingAnOwnLot) {
    g.inv["cake"] = 3;
    openAuction(1);
    clickCard(0);
    d.click(34 + 52 + 31, 20 + 80 + 6);  // start price: low
    d.click(160, 20 + 129 + 8);          // put up for auction
    ASSERT_EQ(g.auctionLot.size(), 1u);
    EXPECT_EQ(g.inv["cake"], 2);
    EXPECT_EQ(frontdrv::count(Sfx::PaperRustle), 1);
    EXPECT_EQ(saved().auctionLot, g.auctionLot);
    const core::AuctionLot lot = g.auctionLot[0];
    ASSERT_GT(lot.finalPrice, 0) << "the low start sells nearly always";

    // The first bid flashes the card and rings once.
    d.frame();
    const int64_t first = core::lotBids(lot, lot.end).front().time;
    frontdrv::heard().clear();
    later(first - d.app.now());
    EXPECT_EQ(frontdrv::count(Sfx::Coin), 1);
    d.frame();
    const auto [x0, y0] = card(0);
    EXPECT_TRUE(showsText(d.canvas, x0 - 40 + 34, y0 - 17 + 23, i18n::T("auction.bid1"), 0xff6b6474));
    sheet("auction_running_lot");
    clickCard(0);  // the own-lot panel
    sheet("auction_lot_panel");
    d.key(Key::Back);

    // At the end: a gavel, then a tap on the card pays out after the fee.
    later(lot.end - d.app.now());
    EXPECT_EQ(frontdrv::count(Sfx::WoodKnock), 1);
    d.wait(0.5);
    sheet("auction_ended_lot");
    const int coins = g.coins;
    clickCard(0);
    const int net = core::auctionNet(lot.finalPrice, 1);
    EXPECT_EQ(g.coins, coins + net);
    EXPECT_EQ(d.app.toast, fmt(i18n::T("auction.sold"), net));
    EXPECT_TRUE(g.auctionLot.empty());
    EXPECT_EQ(saved().coins, coins + net);
}

TEST_F(AuctionScreen, AYoungLotCanBeWithdrawn) {
    g.decor["armchair"] = 1;
    openAuction(1);
    clickCard(0);
    d.click(160, 20 + 129 + 8);
    ASSERT_EQ(g.auctionLot.size(), 1u);
    clickCard(0);
    d.click(34 + 51 + 75, 20 + 112 + 7);  // withdraw
    EXPECT_TRUE(g.auctionLot.empty());
    EXPECT_EQ(g.decor["armchair"], 1);
    EXPECT_EQ(d.app.toast, i18n::T("auction.back"));
}

TEST_F(AuctionScreen, BidBeOutbidRaiseAndWin) {
    g.coins = 100000;
    openAuction(0);
    const core::MarketLot lot = firstLot();
    const int next = core::marketNextBid(g, lot, d.app.now());
    clickCard(0);
    sheet("auction_market_panel");
    d.click(kBidX, kBidY);
    ASSERT_NE(core::auctionBidOn(g, lot.id), nullptr);
    EXPECT_EQ(g.coins, 100000 - next);
    EXPECT_EQ(d.app.toast, fmt(i18n::T("auction.bid_ok"), next));
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 34 + 6 + 4, 20 + 66 + 2, i18n::T("auction.you"), kGreen));
    d.key(Key::Back);

    // A later simulated bid reaching ours: outbid.
    const std::vector<core::BidEvent> all = core::marketBids(lot, lot.end);
    const auto over = std::find_if(all.begin(), all.end(), [&](const core::BidEvent& e) {
        return e.time > d.app.now() && e.amount >= next;
    });
    ASSERT_NE(over, all.end());
    later(over->time - d.app.now());
    const auto [x0, y0] = card(0);
    EXPECT_TRUE(showsText(d.canvas, x0 - 40 + 34, y0 - 17 + 23, i18n::T("auction.outbid"), kRedInk));

    // After the last simulated bid, one more wins it.
    later(core::marketBids(lot, lot.end).back().time - d.app.now());
    clickCard(0);
    d.click(kBidX, kBidY);
    EXPECT_TRUE(core::marketLeading(g, lot, d.app.now()));
    d.key(Key::Back);
    later(lot.end - d.app.now());
    clickTab(2);
    const size_t parcels = g.parcel.size();
    clickCard(0);
    EXPECT_EQ(d.app.toast, fmt(i18n::T("auction.won"), wareName(lot.item, lot.type).c_str()));
    EXPECT_EQ(g.parcel.size(), parcels + 1);
    EXPECT_TRUE(g.auctionBid.empty());
}

// The desk shows a notice while something waits to be collected; a tap opens the house.
TEST_F(AuctionScreen, TheDeskBlinksWithNewsAndOpensTheAuction) {
    g.hasPet = true;
    g.pet.name = "Pip";
    g.pet.stage = core::Stage::Child;
    g.here = g.petRoom = "living";
    core::Placed desk;
    desk.id = "computer_desk";
    desk.x = 236;
    desk.y = 146;
    g.house["living"] = {desk};
    const auto noticeSeen = [&] {
        bool seen = false;
        for (int i = 0; i < 12; ++i) {
            d.frame({}, 0.1);
            seen = seen || d.canvas.get(236 + 12, 146 - 50) == 0xFFF7D154u;
        }
        return seen;
    };
    open(makeRoom());
    EXPECT_FALSE(noticeSeen());
    g.auctionLot = {core::AuctionLot{"cake", 0, 1, now - 600, now - 1, 2, 3, 5}};
    EXPECT_TRUE(noticeSeen());
    d.click(236, 120);
    EXPECT_EQ(d.top(), "auction");
}

// From the title with mouse alone: play, walk through the door to the desk,
// tap it, list, let time pass, collect.
TEST(AuctionEndToEnd, FromTheTitleThroughTheDoorToTheDesk) {
    const std::string dir = testsupport::makeTempDir("auction-e2e");
    store::initIn(dir);
    i18n::setLanguage("en");
    frontdrv::Driver d;
    frontdrv::catchSounds();
    d.app.screens.push_back(makeTitle());
    d.frame();
    d.click(160, 80);
    d.type("Mimi");
    d.key(Key::Enter);
    ASSERT_EQ(d.top(), "room");
    core::Game& g = store::game();
    g.inv["cake"] = 2;
    core::Placed desk;
    desk.id = "computer_desk";
    desk.x = 40;
    desk.y = 146;
    g.house["bathroom"].push_back(desk);
    d.wait(1.0);

    d.click(314, 84);  // the door on the right
    d.wait(1.5);
    ASSERT_EQ(g.here, "bathroom");
    d.click(40, 120);  // the desk
    ASSERT_EQ(d.top(), "auction");
    d.wait(0.3);

    d.click(tabCentre(g, 1), 26);
    const ui::Grid grid = ui::grid(d.canvas, 37, 3, 34, 3, 150, 2, 4);
    d.click(grid.x + 40, grid.y + 17);  // the cake
    d.click(34 + 52 + 31, 20 + 80 + 6);  // start price: low
    d.click(160, 20 + 129 + 8);        // list it
    ASSERT_EQ(g.auctionLot.size(), 1u);
    const core::AuctionLot lot = g.auctionLot[0];

    ASSERT_GT(lot.finalPrice, 0) << "the low start sells nearly always";

    // The first bids come in: the card counts them.
    d.app.clockOffset += core::lotBids(lot, lot.end).front().time - d.app.now();
    d.wait(0.2);
    const int bids = core::lotState(lot, d.app.now()).bids;
    EXPECT_TRUE(showsText(d.canvas, grid.x + 34, grid.y + 23, bidsText(bids), 0xff6b6474));

    d.app.clockOffset += lot.end - d.app.now();
    d.wait(0.5);
    const int coins = g.coins;
    d.click(grid.x + 40, grid.y + 17);
    EXPECT_TRUE(g.auctionLot.empty());
    EXPECT_EQ(g.coins, coins + core::auctionNet(lot.finalPrice, 1));

    // The market: bid, be outbid by a simulated bidder, raise after the last one and win.
    g.coins = 100000;
    d.click(tabCentre(g, 0), 26);
    std::vector<core::MarketLot> lots = core::auctionMarket(g, d.app.now());
    std::stable_sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a.end < b.end; });
    // The first lot whose simulated bidders will still go past the player's bid.
    size_t k = 0;
    int next = 0;
    std::vector<core::BidEvent> all;
    std::vector<core::BidEvent>::const_iterator over;
    for (; k < lots.size(); ++k) {
        next = core::marketNextBid(g, lots[k], d.app.now());
        all = core::marketBids(lots[k], lots[k].end);
        over = std::find_if(all.begin(), all.end(),
                            [&](const core::BidEvent& e) { return e.time > d.app.now() && e.amount >= next; });
        if (over != all.end()) break;
    }
    ASSERT_LT(k, lots.size());
    const core::MarketLot m = lots[k];
    const int kx = grid.x + static_cast<int>(k % grid.cols) * (grid.cellW + grid.gapX) + 40;
    const int ky = grid.y + static_cast<int>(k / grid.cols) * (grid.cellH + grid.gapY) + 17;
    d.click(kx, ky);
    d.click(AuctionScreen::kBidX, AuctionScreen::kBidY);
    ASSERT_NE(core::auctionBidOn(g, m.id), nullptr);
    EXPECT_EQ(core::auctionBidOn(g, m.id)->amount, next);
    d.key(Key::Back);
    d.app.clockOffset += over->time - d.app.now();
    d.frame();
    EXPECT_FALSE(core::marketLeading(g, m, d.app.now()));
    // The bid waits on the Mine tab; its card opens the lot again.
    d.app.clockOffset += all.back().time - d.app.now();
    d.frame();
    d.click(tabCentre(g, 2), 26);
    EXPECT_TRUE(showsText(d.canvas, grid.x + 34, grid.y + 23, i18n::T("auction.outbid"), 0xff9b2a35));
    d.click(grid.x + 40, grid.y + 17);
    d.click(AuctionScreen::kBidX, AuctionScreen::kBidY);
    EXPECT_TRUE(core::marketLeading(g, m, d.app.now()));
    d.key(Key::Back);
    d.app.clockOffset += m.end - d.app.now();
    d.frame();
    d.click(grid.x + 40, grid.y + 17);
    EXPECT_EQ(d.app.toast, fmt(i18n::T("auction.won"), wareName(m.item, m.type).c_str()));
    EXPECT_TRUE(g.auctionBid.empty());
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "room");
    frontdrv::releaseSounds();
    store::initIn(testsupport::makeTempDir("auction-e2e-after"));
}

}  // namespace
