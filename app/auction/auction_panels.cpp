// The auction's three modal panels: a market lot (bid or buy now), selling
// (amount, duration, start price, expected result) and an own lot (withdraw
// while young, collect at the end).
#include <algorithm>
#include <cmath>

#include "app/auction/auction.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/pantry.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {


// Both flags are cleared so widgets drawn later in the frame don't act on the same click.
void consume(App& app) { app.pressed = app.clicked = false; }

void line(gfx::Canvas& c, int x, int y, const std::string& text, int width, uint32_t ink) {
    gfx::text(c, x, y, ui::fitText(text, width), ink, 1);
}

// A coin and an amount ending at x + 236 (the history's right column).
void rightAmount(gfx::Canvas& c, int x, int y, int amount, uint32_t ink) {
    // The text ends at x + 236, and the coin sits 10 pixels to its left.
    const std::string text = ui::amount(amount);
    const int w = gfx::textWidth(text, 1);
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), x + 226 - w, y + 1);
    gfx::text(c, x + 236 - w, y, text, ink, 1);
}

// Food the pantry has no room for is refused before any rule runs.
bool noRoomFor(App& app, const core::Game& game, const std::string& item, int type) {
    // Only type 0 goods that isFoodItem accepts are checked. On true, the caller skips the core
    // call, and the buzz and message have already played.
    if (type != 0 || !core::isFoodItem(item) || core::storageFreeFor(game, item) >= 1) return false;
    playSfx(sound::Sfx::Buzz);
    app.say(i18n::T("pantry.full"), 3.0);
    return true;
}

}  // namespace

// The box is always 252 by 148 at (34, 20). Clicking X sets panel to 0 and takes the click. The
// result is false once panel is 0, and callers then stop drawing.
bool Auction::panelFrame(App& app, gfx::Canvas& c, const std::string& title, int* px, int* py) {
    ui::panel(c, 34, 20, 252, 148, 0xfff7e3c4);
    c.fill(36, 22, 248, 13, 0xff9a6ad0);
    gfx::textShadow(c, 40, 24, ui::fitName(title, 220), kAuctionCream, ui::kInk, 1);
    if (ui::button(app, c, 268, 22, 15, 13, "X")) {
        panel = 0;
        consume(app);
    }
    *px = 34;
    *py = 20;
    return panel != 0;
}

// The ware is drawn at double scale, centred in a 38-pixel cream square with a one-pixel ink
// border.
void Auction::goodsBox(App& app, gfx::Canvas& c, const std::string& item, int type, int px, int py) {
    c.fill(px + 6, py + 20, 40, 40, ui::kInk);
    c.fill(px + 7, py + 21, 38, 38, kAuctionCream);
    drawWare(c, item, type, px + 26, py + 40, 36, 2, app.t);
}

// At most three lines are shown. An own bid takes the first line, leaving two for events, which
// run newest first. The newest is in ink and the older ones in grey. For example, ownBid 50 with
// events a, b, c, d shows "you 50", then d, then c. With no own bid and no events, only the
// no-bids line shows.
void Auction::historyBox(gfx::Canvas& c, int x, int y, const std::vector<core::BidEvent>& events, int ownBid) {
    c.fill(x, y, 240, 37, ui::kInk);
    c.fill(x + 1, y + 1, 238, 35, kAuctionCream);
    int ly = y + 2;
    int lines = 0;
    if (ownBid > 0) {
        line(c, x + 4, ly, i18n::T("auction.you"), 180, kAuctionGreen);
        rightAmount(c, x, ly, ownBid, kAuctionGreen);
        ly += 11;
        ++lines;
    } else if (events.empty()) {
        line(c, x + 4, y + 2, i18n::T("auction.nobids"), 232, kAuctionGrey);
        return;
    }
    for (auto it = events.rbegin(); it != events.rend() && lines < 3; ++it, ++lines, ly += 11) {
        const uint32_t ink = it == events.rbegin() ? ui::kInk : kAuctionGrey;
        line(c, x + 4, ly, core::auctionBidderName(static_cast<uint32_t>(it->bidder)), 180, ink);
        rightAmount(c, x, ly, it->amount, ink);
    }
}

void Auction::drawMarketPanel(App& app, gfx::Canvas& c, core::Game& game, int64_t now) {
    const core::MarketLot lot = panelLot;
    int px = 0, py = 0;
    if (!panelFrame(app, c, wareNameN(lot.item, lot.type, lot.count), &px, &py)) return;
    goodsBox(app, c, lot.item, lot.type, px, py);
    const core::LotState st = core::marketState(lot, now);
    const core::AuctionBid* b = core::auctionBidOn(game, lot.id);
    const int price = core::marketPrice(game, lot, now);

    line(c, px + 52, py + 20, fmt(i18n::T("auction.seller"), sellerName(lot).c_str()), 194, kAuctionPurple);
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), px + 52, py + 32);
    const std::string priceText = ui::amount(price);
    const int pw = gfx::textWidth(priceText, 1);
    gfx::text(c, px + 62, py + 31, priceText, ui::kInk, 1);
    const bool leading = core::marketLeading(game, lot, now);
    // The leading or outbid note shows only while the player holds a bid that wasn't bought.
    if (b && !b->bought)
        line(c, px + 70 + pw, py + 31, i18n::T(leading ? "auction.leading" : "auction.outbid"), 164 - pw,
             leading ? kAuctionGreen : kAuctionRed);
    line(c, px + 52, py + 42, bidsText(st.bids) + "  " + fmt(i18n::T("auction.watchers"), st.watchers), 194, kAuctionGrey);
    const int64_t s = lot.end - now;
    if (s < 1)
        line(c, px + 52, py + 53, i18n::T("auction.over"), 194, kAuctionRed);
    else
        line(c, px + 52, py + 53, fmt(i18n::T("auction.ends"), clockText(s).c_str()), 194,
             s < 60 && std::fmod(app.t, 0.6) < 0.3 ? kAuctionBlink : ui::kInk);
    // The own-bid line is shown only for a bid still standing.
    historyBox(c, px + 6, py + 66, core::marketBids(lot, now), b && !b->bought ? b->amount : 0);

    const int next = core::marketNextBid(game, lot, now);
    // paid is what the player already has on this lot, and the checks below subtract it. A next
    // bid of 120 with 100 already bid needs 20 coins.
    const int paid = b ? b->amount : 0;
    const bool bought = b && b->bought;
    const bool running = now < lot.end;
    // Bidding is blocked once bought, after the end, or while the player is leading.
    const bool blocked = bought || !running || leading;
    // Buy-now is offered only while the current price is still under the buy-now price.
    const bool buyAllowed = !bought && running && price < lot.buyNow;
    const std::string bidLabel = bought    ? i18n::T("auction.soldout")
                                 : leading ? i18n::T("auction.leading")
                                           : fmt(i18n::T("auction.bid"), next);
    const bool bidOk = !blocked && game.coins >= next - paid;
    // The bid hint shows when bought, leading or affordable. Otherwise the no-coins warning shows.
    const bool hintOk = bought || leading || game.coins >= next - paid;
    const bool buyOk = buyAllowed && game.coins >= lot.buyNow - paid;

    if (ui::button(app, c, px + 6, py + 112, 116, 15, ui::fitText(bidLabel, 110), bidOk, bidOk)) {
        consume(app);
        // The room check runs first, so a full pantry never reaches auctionBid. A return of 0
        // counts as success.
        if (!noRoomFor(app, game, lot.item, lot.type) && core::auctionBid(game, lot, now) == 0) {
            playSfx(sound::Sfx::WoodKnock, 1.2);
            playSfx(sound::Sfx::Coin, 1.0, 0.08);
            app.say(fmt(i18n::T("auction.bid_ok"), next), 1.8);
            // The bid count read before bidding is stored under the lot id, the same key market
            // cards pass to bumpCheck.
            seenBids[static_cast<long>(lot.id)] = st.bids;
            logline("INFO", fmt("auction bid %d on %s", next, lot.item.c_str()));
            store::saveGame();
        }
    }
    const std::string buyLabel = ui::fitText(fmt(i18n::T("auction.buynow"), lot.buyNow), 110);
    if (ui::button(app, c, px + 130, py + 112, 116, 15, buyLabel, buyOk, false)) {
        consume(app);
        const double x01 = std::fmod(7919 * app.t, 1.0);
        if (!noRoomFor(app, game, lot.item, lot.type) && core::auctionBuyNow(game, lot, now, x01) == 0) {
            playSfx(sound::Sfx::Buy);
            app.say(fmt(i18n::T("auction.bought"), wareName(lot.item, lot.type).c_str()), 2.6);
            logline("INFO", fmt("auction buy now %s for %d", lot.item.c_str(), lot.buyNow));
            store::saveGame();
            // The panel closes and drawing stops for this frame.
            panel = 0;
            return;
        }
    }
    const std::string hint = i18n::T(hintOk ? "auction.hint_bid" : "auction.nocoins");
    // The hint is drawn only while the lot runs and the translation isn't empty.
    if (running && !hint.empty()) gfx::textCentered(c, px + 126, py + 131, ui::fitText(hint, 240), kAuctionGrey, 1);
}

void Auction::choiceRow(App& app, gfx::Canvas& c, int x, int y, const std::string* labels, const bool* enabled,
                        int* choice) {
    // Three buttons are laid out 66 pixels apart, and the one matching *choice is highlighted. A
    // click sets *choice to that button's position.
    for (int j = 0; j < 3; ++j)
        if (ui::button(app, c, x + 66 * j, y, 62, 13, ui::fitText(labels[j], 58), enabled[j], *choice == j))
            *choice = j;
}

void Auction::drawSellPanel(App& app, gfx::Canvas& c, core::Game& game, int64_t now) {
    const std::string id = sellItem;
    const int type = sellType;
    int px = 0, py = 0;
    if (!panelFrame(app, c, wareName(id, type), &px, &py)) return;
    const int stock = core::auctionStock(game, id, type);
    // The panel closes once no stock is left.
    if (stock < 1) {
        panel = 0;
        return;
    }
    goodsBox(app, c, id, type, px, py);

    const std::string of = "/ " + ui::amount(stock);
    const int ow = gfx::textWidth(of, 1);
    line(c, px + 52, py + 17, i18n::T("auction.qty"), 190 - ow, ui::kInk);
    gfx::text(c, px + 246 - ow, py + 17, of, kAuctionPurple, 1);
    line(c, px + 52, py + 43, i18n::T("auction.dur"), 194, ui::kInk);
    line(c, px + 52, py + 69, i18n::T("auction.start"), 194, ui::kInk);

    const bool always[3] = {true, true, true};
    const std::string amounts[3] = {"1", "10", i18n::T("shop.sell_all")};
    // "10" is disabled only at exactly one in stock. With 5 in stock it stays on, and n below
    // becomes 5.
    const bool amountOk[3] = {true, stock != 1, true};
    choiceRow(app, c, px + 52, py + 28, amounts, amountOk, &amountChoice);
    std::string durations[3];
    for (int j = 0; j < 3; ++j) {
        const int m = core::auctionMinutes(j);
        durations[j] = m > 59 ? fmt(i18n::T("auction.dur_h"), m / 60) : fmt(i18n::T("auction.dur_min"), m);
    }
    choiceRow(app, c, px + 52, py + 54, durations, always, &durationChoice);
    const std::string starts[3] = {i18n::T("auction.start_low"), i18n::T("auction.start_mid"),
                                   i18n::T("auction.start_high")};
    choiceRow(app, c, px + 52, py + 80, starts, always, &startChoice);

    // n is the chosen amount capped by stock: 1, up to 10, or everything.
    const int n = amountChoice == 0 ? std::min(stock, 1) : amountChoice == 1 ? std::min(stock, 10) : stock;
    const int level = core::auctionLevel(game);
    // 64-bit, so unit value times a large count can't overflow int.
    const int64_t total = int64_t{core::auctionValue(id, type)} * n;
    int lo = 0, hi = 0;
    core::auctionRange(id, type, durationChoice, &lo, &hi);
    const int sp = core::auctionStartPercent(id, type, startChoice);
    const auto clampCoins = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, 2000000000)); };
    // The start price is sp percent of total, clamped to 0..2000000000, and falls to 1 when
    // total*sp is 199 or less. Total 150 at sp 80 gives 12000, so 120. Total 2 at sp 50 gives 100,
    // so 1.
    const int startPrice = total * sp > 199 ? clampCoins(total * sp / 100) : 1;
    // A start percent below the range's low end is lifted halfway toward it: sp 40 with lo 60
    // gives p 50.
    const int64_t p = sp < lo ? (sp + lo) / 2 : sp;
    // Each estimate is the net, after the level's fee, of the larger of the start price and p or
    // max(p, hi) percent of total. Total 200, sp 80, lo 70 and hi 120 give gross 160 and 240.
    const int expectLow = core::auctionNet(std::max(startPrice, clampCoins(p * total / 100)), level);
    const int expectHigh =
        core::auctionNet(std::max(startPrice, clampCoins(std::max<int64_t>(p, hi) * total / 100)), level);
    const int slots = core::auctionSlots(level);
    const int lots = static_cast<int>(game.auctionLot.size());

    line(c, px + 6, py + 95,
         fmt(i18n::T("auction.open"), startPrice) + "   " +
             fmt(i18n::T("auction.chance"), core::auctionSaleChance(startChoice, durationChoice)),
         240, ui::kInk);
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), px + 6, py + 107);
    line(c, px + 16, py + 106, fmt(i18n::T("auction.expect"), expectLow, expectHigh), 230, kAuctionGreen);
    line(c, px + 6, py + 117,
         fmt(i18n::T("auction.fee"), core::auctionFeePercent(level)) + "   " +
             fmt(i18n::T("auction.slots"), lots, slots),
         240, kAuctionGrey);

    // Listing is possible only while the own lots take fewer than the level's slots.
    const bool free = lots < slots;
    const std::string label = free ? i18n::T("auction.list") : fmt(i18n::T("auction.full"), slots);
    if (!ui::button(app, c, px + 26, py + 129, 200, 16, ui::fitText(label, 194), free, free)) return;
    consume(app);
    // The draw also mixes in now, unlike the market panel's draws.
    const double x01 = std::fmod(7919 * app.t + static_cast<double>(now), 1.0);
    // A nonzero result means refusal: a buzz, and the panel stays open.
    if (core::auctionList(game, id, type, n, durationChoice, startChoice, now, x01) != 0) {
        playSfx(sound::Sfx::Buzz);
        return;
    }
    playSfx(sound::Sfx::WoodKnock, 1.1);
    playSfx(sound::Sfx::PaperRustle, 1.0, 0.1);
    app.say(fmt(i18n::T("auction.listed"), wareNameN(id, type, n).c_str()), 2.2);
    logline("INFO", fmt("auction list %s x%d (duration %d, start %d)", id.c_str(), n, durationChoice, startChoice));
    store::saveGame();
    panel = 0;
    // After listing, the view moves to the own-lots tab at its first page.
    tab = 2;
    page = 0;
}

void Auction::drawLotPanel(App& app, gfx::Canvas& c, core::Game& game, int64_t now) {
    size_t i = 0;
    while (i < game.auctionLot.size() && game.auctionLot[i].seed != panelSeed) ++i;
    if (i == game.auctionLot.size()) {
        panel = 0;
        return;
    }
    // A copy, so its item and count stay readable for the log line after withdrawing.
    const core::AuctionLot lot = game.auctionLot[i];
    int px = 0, py = 0;
    if (!panelFrame(app, c, wareNameN(lot.item, lot.type, lot.count), &px, &py)) return;
    goodsBox(app, c, lot.item, lot.type, px, py);
    const core::LotState st = core::lotState(lot, now);

    gfx::blit(c, gfx::icon(gfx::Icon::Coin), px + 52, py + 21);
    gfx::text(c, px + 62, py + 20, ui::amount(st.price), st.bids > 0 ? kAuctionGreen : ui::kInk, 1);
    line(c, px + 52, py + 31, bidsText(st.bids) + "  " + fmt(i18n::T("auction.watchers"), st.watchers), 194, kAuctionGrey);
    line(c, px + 52, py + 42, fmt(i18n::T("auction.open"), lot.startPrice), 194, kAuctionGrey);
    if (st.ended && lot.finalPrice > 0)
        line(c, px + 52, py + 53, i18n::T("auction.ended_won_own"), 194, kAuctionGreen);
    else if (st.ended)
        line(c, px + 52, py + 53, i18n::T("auction.ended_unsold"), 194, kAuctionRed);
    else
        line(c, px + 52, py + 53, fmt(i18n::T("auction.ends"), clockText(lot.end - now).c_str()), 194, ui::kInk);
    historyBox(c, px + 6, py + 66, core::lotBids(lot, now), 0);

    if (st.ended) {
        if (ui::button(app, c, px + 51, py + 112, 150, 15, ui::fitText(i18n::T("auction.collect"), 144), true, true)) {
            // A kind 2 card is rebuilt at the found index, with the goods box position as the coin
            // flight origin. The panel then closes whatever collect reported.
            collect(app, game, cardWithoutLot(2, lot.item, lot.type, lot.count, static_cast<long>(i)), px + 6, py + 20,
                    now);
            panel = 0;
        }
    } else if (core::auctionCanWithdraw(lot, now)) {
        if (ui::button(app, c, px + 51, py + 112, 150, 15, ui::fitText(i18n::T("auction.withdraw"), 144), true,
                       false)) {
            consume(app);
            // The panel closes only when the withdrawal succeeds.
            if (core::auctionWithdraw(game, i, now)) {
                playSfx(sound::Sfx::Bump);
                app.say(i18n::T("auction.back"), 2.0);
                logline("INFO", fmt("auction withdraw %s x%d", lot.item.c_str(), lot.count));
                store::saveGame();
                panel = 0;
            }
        }
    } else {
        // Past the withdrawal window, the hint says there are no bids or that the player must
        // wait.
        const std::string hint = i18n::T(st.bids < 1 ? "auction.nobids" : "auction.hint_wait");
        gfx::textCentered(c, px + 126, py + 116, ui::fitText(hint, 240), kAuctionGrey, 1);
    }
}

}  // namespace app
