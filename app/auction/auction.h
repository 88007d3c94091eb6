// The auction house screen, shared by its three files: the frame and tabs
// (auction.cpp), the cards (auction_cards.cpp) and the panels
// (auction_panels.cpp). Nothing outside app/auction includes this.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/auction.h"

namespace gfx { struct Canvas; }

namespace app {

// The inks the auction's cards and panels share.
constexpr uint32_t kAuctionGreen = 0xff3e8a48;
constexpr uint32_t kAuctionRed = 0xff9b2a35;
constexpr uint32_t kAuctionBlink = 0xffd8433c;
constexpr uint32_t kAuctionGrey = 0xff6b6474;
constexpr uint32_t kAuctionPurple = 0xff6a4596;
constexpr uint32_t kAuctionCream = 0xfffff7e8;

// "m:ss" below an hour, "h:mm:ss" from one; "0:00" for nothing left.
std::string clockText(int64_t seconds);
std::string bidsText(int n);
std::string wareName(const std::string& id, int type);
// The count a name begins with for more than one ("3x "), else nothing: in
// front, where no shortening of a long name can take it.
std::string countPrefix(int n);
// The name after its count prefix.
std::string wareNameN(const std::string& id, int type, int n);

// The seller's name a market lot shows, from its seed.
std::string sellerName(const core::MarketLot& lot);
// The picture of goods around (cx, cy); an item's picture has its corner 6 px up-left.
void drawWare(gfx::Canvas& c, const std::string& item, int type, int cx, int cy, int size, int scale, double t);

class Auction : public Screen {
public:
    struct Card {
        int kind = 0;  // 0 market lot, 1 sellable goods, 2 own lot, 3 own bid
        core::MarketLot lot;
        std::string item;
        int type = 0;
        int count = 0;
        long index = 0;
    };
    struct Gavel {
        int x = 0, y = 0;
        double t = 0;
        bool sold = false;
    };
    struct CoinFlight {
        double x = 0, y = 0;
        double t = 0;
    };

    explicit Auction(int firstTab) : tab(firstTab) {}
    bool ownsSides() const override { return true; }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    bool keepsPointer() const override { return true; }
    const char* name() const override { return "auction"; }

private:
    int tab = 0;
    int page = 0;
    bool envApplied = false;
    bool listChanged = false;
    int panel = 0;  // 0 none, 1 market lot, 2 sell, 3 own lot
    core::MarketLot panelLot;
    std::string sellItem;
    int sellType = 0;
    int amountChoice = 0;
    int durationChoice = 1;
    int startChoice = 1;
    uint32_t panelSeed = 0;
    std::map<long, int> seenBids;
    std::map<long, double> bumpAt;
    std::map<long, int> bumpBy;
    std::map<uint32_t, bool> endSeen;
    std::vector<Gavel> gavels;
    std::vector<CoinFlight> coinFlights;
    int cardW = 150;

    void applySwitch(core::Game& game, int64_t now);
    std::vector<Card> cardsFor(const core::Game& game, int64_t now) const;
    void drawTabs(App& app, gfx::Canvas& c, const core::Game& game);
    void drawGrid(App& app, gfx::Canvas& c, core::Game& game, int64_t now);
    void drawFooter(App& app, gfx::Canvas& c, const core::Game& game, int64_t now, int fx, const std::string& hint);
    void drawGavels(App& app, gfx::Canvas& c);
    void drawCoinFlights(App& app, gfx::Canvas& c);

    void drawCard(App& app, gfx::Canvas& c, core::Game& game, const Card& card, int x, int y, int64_t now,
                  std::string& hint);
    void bumpCheck(App& app, long key, int bids, int rise);
    void strikeIfEnded(App& app, const core::AuctionLot& lot, bool ended, int x, int y);
    void openPanel(App& app, core::Game& game, const Card& card);
    void collect(App& app, core::Game& game, const Card& card, int x, int y, int64_t now);

    bool panelFrame(App& app, gfx::Canvas& c, const std::string& title, int* px, int* py);
    void goodsBox(App& app, gfx::Canvas& c, const std::string& item, int type, int px, int py);
    void historyBox(gfx::Canvas& c, int x, int y, const std::vector<core::BidEvent>& events, int ownBid);
    void drawMarketPanel(App& app, gfx::Canvas& c, core::Game& game, int64_t now);
    void drawSellPanel(App& app, gfx::Canvas& c, core::Game& game, int64_t now);
    void drawLotPanel(App& app, gfx::Canvas& c, core::Game& game, int64_t now);
    void choiceRow(App& app, gfx::Canvas& c, int x, int y, const std::string* labels, const bool* enabled,
                   int* choice);
};

// A card that shows no market lot: goods to sell, an own lot or an own bid.
Auction::Card cardWithoutLot(int kind, const std::string& item, int type, int count, long index);

}  // namespace app
