// The auction's cards: which each tab shows, how one looks in each state, how
// new bids and ended lots show between frames, and collecting.
#include <algorithm>
#include <cmath>

#include "app/auction/auction.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/pantry.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

constexpr uint32_t kCard = kAuctionCream;
constexpr uint32_t kHover = 0xffffd3dc;
constexpr uint32_t kGold = 0xfffff6c8;
constexpr long kOwnKey = 1L << 40;  // own lots never meet a market lot id

// What one card shows this frame.
struct Look {
    int price = 0;
    std::string status;
    uint32_t priceInk = ui::kInk;
    uint32_t statusInk = kAuctionGrey;
    int64_t secondsLeft = -1;  // -1 = no clock
    bool button = false;
    uint32_t back = kCard;     // background when not hovered
};

// The running status of a bid: leading in green, outbid in red.
void bidStatus(Look& l, bool leading) {
    l.status = i18n::T(leading ? "auction.leading" : "auction.outbid");
    l.statusInk = leading ? kAuctionGreen : kAuctionRed;
}

}  // namespace

// The name depends only on the lot's seed. The seed is multiplied and offset with unsigned
// wraparound before the pick, so a lot's card hint and its market panel show the same seller.
std::string sellerName(const core::MarketLot& lot) {
    return core::auctionBidderName(static_cast<uint32_t>(lot.seed * 2654435761u + 17u));
}

// The ware type picks the drawer: 2 is clothing, 1 is decor in a size-by-size box animated by t,
// and anything else is an item icon. The icon is blitted 6 pixels up and left of the centre point
// at the given scale.
void drawWare(gfx::Canvas& c, const std::string& item, int type, int cx, int cy, int size, int scale, double t) {
    if (type == 2)
        gfx::drawClothIcon(c, item, cx, cy);
    else if (type == 1)
        gfx::drawDecorIcon(c, item, cx, cy, size, size, t);
    else
        gfx::blit(c, gfx::icon(gfx::itemIcon(item)), cx - 6, cy - 6, false, scale);
}

// Filled field by field: a braced {} for the lot makes gcc see its text as
// possibly uninitialised when the card is copied.
Auction::Card cardWithoutLot(int kind, const std::string& item, int type, int count, long index) {
    // The lot member stays default-constructed here. Only kind 0 cards read card.lot, in drawCard
    // and openPanel.
    Auction::Card card;
    card.kind = kind;
    card.item = item;
    card.type = type;
    card.count = count;
    card.index = index;
    return card;
}

// Tab 0 lists the market, tab 1 the goods the player can sell, and any other tab the player's own
// lots followed by their bids. For kinds 2 and 3, index is the position in game.auctionLot or
// game.auctionBid, and drawCard, openPanel and collect look the entry up again by it. The list
// must therefore be rebuilt whenever those vectors change.
std::vector<Auction::Card> Auction::cardsFor(const core::Game& game, int64_t now) const {
    std::vector<Card> cards;
    if (tab == 0) {
        std::vector<core::MarketLot> lots = core::auctionMarket(game, now);
        // Lots are ordered by end time. Among lots with the same end, the stable sort keeps the
        // order auctionMarket returned.
        std::stable_sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a.end < b.end; });
        // Market cards carry their own copy of the lot, and their index stays 0 because nothing
        // looks them up by position.
        for (const core::MarketLot& lot : lots) cards.push_back({0, lot, lot.item, lot.type, lot.count, 0});
    } else if (tab == 1) {
        // The count is the stock in hand. drawCard prints it in the status line.
        for (const auto& [id, type] : core::auctionSellable(game))
            cards.push_back(cardWithoutLot(1, id, type, core::auctionStock(game, id, type), 0));
    } else {
        for (size_t i = 0; i < game.auctionLot.size(); ++i) {
            const core::AuctionLot& l = game.auctionLot[i];
            cards.push_back(cardWithoutLot(2, l.item, l.type, l.count, static_cast<long>(i)));
        }
        for (size_t i = 0; i < game.auctionBid.size(); ++i) {
            const core::AuctionBid& b = game.auctionBid[i];
            cards.push_back(cardWithoutLot(3, b.item, b.type, b.count, static_cast<long>(i)));
        }
    }
    return cards;
}

// A flash and a chime start only when a key already seen now has more bids, so a card never
// flashes on the first frame it appears. For example, seen 2 and now 3 sets bumpAt to the current
// time, sets bumpBy to rise and plays the coin at pitch 1.4. Seen 3 and now 3 does nothing.
void Auction::bumpCheck(App& app, long key, int bids, int rise) {
    const auto it = seenBids.find(key);
    if (it != seenBids.end() && it->second < bids) {
        bumpAt[key] = app.t;
        bumpBy[key] = rise;
        playSfx(sound::Sfx::Coin, 1.4);
    }
    // The count is stored on every call, so a lower count is taken over silently.
    seenBids[key] = bids;
}

// One gavel when an own lot ends while the screen watches it.
void Auction::strikeIfEnded(App& app, const core::AuctionLot& lot, bool ended, int x, int y) {
    // Lots are tracked by seed. The gavel fires only on the change from a tracked not-ended state
    // to ended, so lots that had already ended when first seen stay silent. A positive finalPrice
    // picks the sold sounds over the unsold ones.
    const auto it = endSeen.find(lot.seed);
    if (it != endSeen.end() && !it->second && ended) {
        const bool sold = lot.finalPrice > 0;
        // The gavel sits 30 pixels in from the card's right edge and 4 pixels below its top.
        gavels.push_back({x + cardW - 30, y + 4, app.t, sold});
        playSfx(sound::Sfx::WoodKnock, 0.8);
        playSfx(sold ? sound::Sfx::Win : sound::Sfx::BadNews, 1.0, 0.25);
    }
    endSeen[lot.seed] = ended;
}

void Auction::drawCard(App& app, gfx::Canvas& c, core::Game& game, const Card& card, int x, int y, int64_t now,
                       std::string& hint) {
    // The hover area is the card's full width and its 34-pixel height, the same box the panel
    // fills below.
    const bool hovered = ui::inside(app, x, y, cardW, 34);
    Look l;
    // The key indexes seenBids, bumpAt and bumpBy. It stays 0 for sell cards, and the flash check
    // leaves those out by kind.
    long key = 0;
    if (card.kind == 0) {
        const core::MarketLot& lot = card.lot;
        // Market cards use the lot id as key, bid cards use b.lot, and own lots add kOwnKey to
        // their seed.
        key = static_cast<long>(lot.id);
        const core::LotState st = core::marketState(lot, now);
        const core::AuctionBid* b = core::auctionBidOn(game, lot.id);
        l.price = core::marketPrice(game, lot, now);
        l.secondsLeft = lot.end - now;
        int rise = 0;
        // With one bid, the rise is the gain over the start price.
        if (st.bids == 1) rise = st.price - lot.startPrice;
        // With more bids, the rise is measured against the bid before the last. For example,
        // st.bids 3 reads entry 1 of marketBids, and the rise is st.price minus that amount.
        if (st.bids > 1) rise = st.price - core::marketBids(lot, now)[static_cast<size_t>(st.bids - 2)].amount;
        bumpCheck(app, key, st.bids, rise);
        // The checks run in a fixed order: sold out beats leading, leading beats outbid, and
        // outbid beats the plain bid count.
        if (b && b->bought) {
            l.status = i18n::T("auction.soldout");
        } else if (core::marketLeading(game, lot, now)) {
            bidStatus(l, true);
            l.priceInk = kAuctionGreen;
            l.back = 0xffe4f6e0;
        } else if (b) {
            bidStatus(l, false);
            l.priceInk = kAuctionRed;
            l.back = 0xfffbe6e6;
        } else {
            l.status = st.bids < 1 ? i18n::T("auction.nobids") : bidsText(st.bids);
        }
        // hint is written through the reference, so it holds the text of the hovered card drawn
        // this frame.
        if (hovered) hint = fmt(i18n::T("auction.seller"), sellerName(lot).c_str());
    } else if (card.kind == 1) {
        l.price = core::auctionValue(card.item, card.type);
        l.status = fmt(i18n::T("shop.owned"), card.count);
        l.statusInk = kAuctionPurple;
        if (hovered) hint = i18n::T("auction.hint_sell");
    } else if (card.kind == 2) {
        const core::AuctionLot& lot = game.auctionLot[static_cast<size_t>(card.index)];
        key = static_cast<long>(lot.seed) + kOwnKey;
        const core::LotState st = core::lotState(lot, now);
        // Unlike market cards, the first bid on an own lot gives a rise of 0. The card still
        // flashes, but no "+" label shows.
        const int rise =
            st.bids < 2 ? 0 : st.price - core::lotBids(lot, now)[static_cast<size_t>(st.bids - 2)].amount;
        bumpCheck(app, key, st.bids, rise);
        // This runs before the state branches, so the gavel appears on the very frame the lot
        // ends.
        strikeIfEnded(app, lot, st.ended, x, y);
        if (!st.ended) {
            l.price = st.price;
            l.secondsLeft = lot.end - now;
            l.status = st.bids < 1 ? i18n::T("auction.nobids") : bidsText(st.bids);
        } else if (lot.finalPrice < 1) {
            l.price = st.price;
            l.status = i18n::T("auction.ended_unsold");
            l.statusInk = kAuctionRed;
            l.button = true;
        } else {
            // A sold lot shows the payout after the fee for the player's auction level, not the
            // hammer price.
            l.price = core::auctionNet(lot.finalPrice, core::auctionLevel(game));
            l.status = i18n::T("auction.ended_won_own");
            l.priceInk = l.statusInk = kAuctionGreen;
            l.back = kGold;
            l.button = true;
        }
    } else {
        const core::AuctionBid& b = game.auctionBid[static_cast<size_t>(card.index)];
        key = static_cast<long>(b.lot);
        l.price = b.amount;
        if (b.bought) {
            l.status = i18n::T("auction.soldout");
            // A bought bid keeps its clock counting down to the lot's end.
            l.secondsLeft = b.end - now;
        } else if (now < b.end) {
            l.secondsLeft = b.end - now;
            const core::MarketLot m = core::marketLot(game, b.lot);
            // The live market lot is used only when its item and end match the bid. Otherwise
            // leading comes from comparing the stored lotFinal with the own amount, and the price
            // stays the bid amount.
            bool leading = b.lotFinal < b.amount;
            if (m.item == b.item && m.end == b.end) {
                leading = core::marketLeading(game, m, now);
                l.price = core::marketPrice(game, m, now);
            }
            bidStatus(l, leading);
        } else {
            // An ended bid counts as won when lotFinal is below the own amount.
            const bool won = b.lotFinal < b.amount;
            l.status = i18n::T(won ? "auction.ended_won" : "auction.ended_lost");
            l.statusInk = won ? kAuctionGreen : kAuctionRed;
            if (won) l.back = kGold;
            l.button = true;
        }
    }

    // Three quick flashes when the bid count rose.
    const auto bumped = bumpAt.find(key);
    // e is the number of seconds since the last flash started. It is 99 when there is none and for
    // sell cards, which keeps both flash windows below shut.
    const double e = card.kind != 1 && bumped != bumpAt.end() ? app.t - bumped->second : 99;
    uint32_t back = hovered ? kHover : l.back;
    // Within 0.7 s, the first 0.14 s of each 0.24 s period is lit. Lit spells start at e = 0, 0.24
    // and 0.48.
    if (e < 0.7 && std::fmod(e, 0.24) < 0.14) back = 0xfffff0a0;
    ui::panel(c, x, y, cardW, 34, back);
    c.fill(x + 4, y + 4, 26, 26, 0xfff7e3c4);
    drawWare(c, card.item, card.type, x + 17, y + 17, 24, 1, app.t);
    // Sell cards always prefix 1, since their stock is in the status line.
    const std::string count = countPrefix(card.kind == 1 ? 1 : card.count);
    // When a collect button sits at the right, the name strip gives up 28 more pixels.
    ui::slidingName(c, x + 34, y + 3, cardW - (l.button ? 66 : 38), count, wareName(card.item, card.type), ui::kInk,
                    app.t);
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), x + 34, y + 14);
    const std::string price = ui::amount(l.price);
    gfx::text(c, x + 44, y + 13, price, l.priceInk, 1);
    // bumpBy is read only when bumpAt has the key, because operator[] would insert a zero entry
    // otherwise.
    const int by = bumped != bumpAt.end() ? bumpBy[key] : 0;
    // The "+rise" label shows for 0.3 s of each 0.4 s during the first 1.6 s, which makes four
    // blinks. It shows only for a positive rise.
    if (e < 1.6 && std::fmod(e, 0.4) < 0.3 && by > 0)
        gfx::textShadow(c, x + 48 + gfx::textWidth(price, 1), y + 13, "+" + ui::amount(by), 0xfff7d154, ui::kInk, 1);
    if (l.secondsLeft >= 0) {
        const std::string clock = clockText(l.secondsLeft);
        // Under a minute, the clock is drawn for 0.4 s of each 0.6 s in the blink ink.
        const bool urgent = l.secondsLeft < 60;
        if (!urgent || std::fmod(app.t, 0.6) < 0.4)
            gfx::text(c, x + cardW - 4 - gfx::textWidth(clock, 1), y + 13, clock, urgent ? kAuctionBlink : kAuctionPurple, 1);
    }
    gfx::text(c, x + 34, y + 23, ui::fitText(l.status, cardW - 38), l.statusInk, 1);

    if (l.button) {
        const bool clicked = ui::iconButton(app, c, x + cardW - 28, y + 3, 24, 18, gfx::Icon::Basket, true, true);
        if (hovered) hint = i18n::T("auction.collect");
        // Either the basket button or a click anywhere on the hovered card collects.
        if (clicked || (hovered && app.clicked)) collect(app, game, card, x, y, now);
        // Returning here stops a collect click from also opening a panel.
        return;
    }
    if (hovered && app.clicked) {
        // Both flags are cleared so widgets drawn later this frame ignore the same click.
        app.pressed = app.clicked = false;
        playSfx(sound::Sfx::Click);
        openPanel(app, game, card);
    }
}

// Panel 1 is a market lot, 2 is selling and 3 is an own lot. Own lots are remembered by seed
// because drawLotPanel looks the seed up afresh each frame.
void Auction::openPanel(App&, core::Game& game, const Card& card) {
    if (card.kind == 0) {
        panelLot = card.lot;
        panel = 1;
    } else if (card.kind == 1) {
        sellItem = card.item;
        sellType = card.type;
        // The amount resets to its first choice, while duration and start choice keep their last
        // values.
        amountChoice = 0;
        panel = 2;
    } else if (card.kind == 2) {
        panelSeed = game.auctionLot[static_cast<size_t>(card.index)].seed;
        panel = 3;
    } else {
        const core::AuctionBid& b = game.auctionBid[static_cast<size_t>(card.index)];
        const core::MarketLot m = core::marketLot(game, b.lot);
        // If the market no longer has a lot matching the bid's item and end, no panel opens.
        // drawCard has already taken the click and played the sound by then.
        if (m.item != b.item || m.end != b.end) return;
        panelLot = m;
        panel = 1;
    }
}

// Kind 2 cards collect an own lot through auctionCollect. Every other kind reaching here is a bid,
// settled through auctionSettle. Any path that gets to the end clears the click, sets listChanged
// because card indexes may now be stale, and saves.
void Auction::collect(App& app, core::Game& game, const Card& card, int x, int y, int64_t now) {
    // Eight coins start in a 4-by-2 grid spaced 3 pixels apart, with each start delayed 0.05 s
    // after the previous one.
    auto flyCoins = [&] {
        for (int i = 0; i < 8; ++i)
            coinFlights.push_back({static_cast<double>(x + cardW - 30 + (i % 4) * 3),
                                   static_cast<double>(y + 20 + (i / 4) * 3), app.t + 0.05 * i});
    };
    if (card.kind != 2) {
        // A copy, not a reference, so the messages after settling don't read through
        // game.auctionBid.
        const core::AuctionBid b = game.auctionBid[static_cast<size_t>(card.index)];
        // A won dish waits until the pantry has room for it.
        if (b.type == 0 && b.lotFinal < b.amount && core::isFoodItem(b.item) &&
            core::storageFreeFor(game, b.item) < 1) {
            playSfx(sound::Sfx::Buzz);
            app.say(i18n::T("pantry.full"), 3.0);
            return;
        }
        // x01 is the fractional part of scaled time, passed to the core as its draw.
        const double x01 = std::fmod(7919 * app.t, 1.0);
        const core::SettleResult r = core::auctionSettle(game, static_cast<size_t>(card.index), now, x01);
        // An unsettled bid leaves the click flags set and saves nothing.
        if (!r.settled) return;
        if (r.won) {
            playSfx(sound::Sfx::Win);
            app.say(fmt(i18n::T("auction.won"), wareName(b.item, b.type).c_str()), 2.6);
        } else {
            flyCoins();
            playSfx(sound::Sfx::Coin);
            app.say(fmt(i18n::T("auction.refund"), r.refund), 2.2);
        }
        logline("INFO", fmt("auction bid %s settled: %s", b.item.c_str(), r.won ? "won" : "lost"));
    } else {
        const core::AuctionLot l = game.auctionLot[static_cast<size_t>(card.index)];
        // A positive result means coins from a sale and zero means the goods came back. A negative
        // result gets no sound or message, only the log line, the cleared click and the save.
        const int coins = core::auctionCollect(game, static_cast<size_t>(card.index), now);
        if (coins > 0) {
            flyCoins();
            playSfx(sound::Sfx::Coin);
            app.say(fmt(i18n::T("auction.sold"), coins), 2.2);
        } else if (coins == 0) {
            playSfx(sound::Sfx::Bump);
            app.say(i18n::T("auction.back"), 2.2);
        }
        logline("INFO", fmt("auction collect %s x%d: %d coins", l.item.c_str(), l.count, coins));
    }
    app.pressed = app.clicked = false;
    listChanged = true;
    store::saveGame();
}

}  // namespace app
