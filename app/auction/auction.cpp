// The auction house: three tabs of cards (the market, goods to sell, the
// player's own lots and bids), a footer with the fee and the newest market
// bid, gavels for lots that end while watched and coins flying home.
#include "app/auction/auction.h"

#include <algorithm>
#include <cmath>

#include "app/screens.h"
#include "app/switches.h"
#include "app/texts.h"
#include "app/trade_ui.h"
#include "app/ui.h"
#include "core/skill.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

// Three rows of 34 px cards, passed to ui::grid together with the other layout numbers.
constexpr int kRows = 3;
constexpr int kCardH = 34;

std::string tr(const std::string& key) { return i18n::T(key.c_str()); }

// The background of a frame with a panel open sees neither pointer nor keys.
void blankInput(Input& in) {
    // A pointer at -1,-1 lies over no widget, so nothing hovers or takes a click. draw restores
    // the saved input afterwards.
    in.mouseX = in.mouseY = -1;
    in.down = in.pressed = in.clicked = false;
    in.keys.clear();
    in.wheel = 0;
}

// The card frame around the grid, with its blinking light.
void drawCardFrame(gfx::Canvas& c, const ui::Grid& g, double t) {
    // Three nested fills, each 1 px inside the last, make the border. A dotted line runs at row
    // 147, and the light is lit for 0.8 s of every 1.2 s.
    const int w = g.cols * g.cellW + (g.cols - 1) * g.gapX;
    const int right = g.x + w;
    c.fill(g.x - 4, 34, w + 8, 116, ui::kInk);
    c.fill(g.x - 3, 35, w + 6, 114, 0xff3a3f4a);
    c.fill(g.x - 2, 36, w + 4, 112, 0xffede6f5);
    for (int x = g.x; x < right; x += 6) c.pset(x, 147, 0xffd8cce8);
    if (std::fmod(t, 1.2) < 0.8) {
        c.fill(right - 6, 37, 4, 4, ui::kInk);
        c.fill(right - 5, 38, 2, 2, kAuctionBlink);
    }
}

// The newest simulated bid of the whole market, for the footer's ticker.
std::string tickerText(const core::Game& game, int64_t now) {
    // Keeps the single bid with the latest time over all lots. On equal times, the earlier lot in
    // the list wins because the test is strict. The text stays empty when no lot has a bid.
    int64_t best = -1;
    std::string text;
    for (const core::MarketLot& lot : core::auctionMarket(game, now)) {
        const std::vector<core::BidEvent> bids = core::marketBids(lot, now);
        if (bids.empty() || bids.back().time <= best) continue;
        best = bids.back().time;
        text = fmt(i18n::T("auction.ticker"), core::auctionBidderName(static_cast<uint32_t>(bids.back().bidder)).c_str(),
                   bids.back().amount, wareName(lot.item, lot.type).c_str());
    }
    return text;
}

}  // namespace

// For example, 125 gives "2:05" and 3725 gives "1:02:05".
std::string clockText(int64_t s) {
    if (s <= 0) return "0:00";
    if (s < 3600) return fmt("%d:%02d", static_cast<int>(s / 60), static_cast<int>(s % 60));
    return fmt("%d:%02d:%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
}

std::string bidsText(int n) { return n == 1 ? i18n::T("auction.bid1") : fmt(i18n::T("auction.bids"), n); }

std::string wareName(const std::string& id, int type) {
    // Type 2 is clothing and type 1 is decor. Any other type is an item, with its name kept to one
    // line.
    if (type == 2) return clothName(id);
    if (type == 1) return tr("decor." + id);
    return ui::oneLineName(tr("item." + id));
}

// Also empty for 0 and negative counts.
std::string countPrefix(int n) { return n < 2 ? std::string() : ui::amount(n) + "x "; }

std::string wareNameN(const std::string& id, int type, int n) { return countPrefix(n) + wareName(id, type); }

// Caps the opening tab at 2, the last of the three tabs.
ScreenPtr makeAuction() { return std::make_unique<Auction>(std::min(firstTab(), 2)); }

void Auction::update(App& app, double) {
    // Keys do nothing while a panel is open. The page is only bounded below here; drawGrid clamps
    // the top end.
    if (panel != 0) return;
    if (app.hit(Key::Left)) page = std::max(0, page - 1);
    if (app.hit(Key::Right)) page += 1;
}

void Auction::applySwitch(core::Game& game, int64_t now) {
    // Marked done before any check, so it runs at most once per screen, even when the switch is
    // unset or there are no goods to sell.
    envApplied = true;
    if (!sw::current().isSet("AUCTION")) return;
    const std::string v = sw::current().value("AUCTION");
    if (v == "market") {
        panelLot = core::auctionMarket(game, now).front();
        panel = 1;
    } else if (v == "sell") {
        const auto goods = core::auctionSellable(game);
        if (goods.empty()) return;
        sellItem = goods.front().first;
        sellType = goods.front().second;
        panel = 2;
    } else if (v == "lot" && !game.auctionLot.empty()) {
        panelSeed = game.auctionLot.front().seed;
        panel = 3;
    }
}

void Auction::draw(App& app, gfx::Canvas& c) {
    core::Game& game = store::game();
    const int64_t now = app.now();
    core::auctionTidy(game, now);
    if (!envApplied) applySwitch(game, now);

    // drawCard sets this when a card changes the list. drawGrid then stops drawing the cards,
    // whose indexes are now out of date.
    listChanged = false;
    // Only the Input part is copied and later restored. The screen stack and clocks are untouched.
    const Input saved = app;
    const bool modal = panel != 0;
    if (modal) blankInput(app);

    ui::backdrop(c, app.t);
    if (ui::header(app, c, i18n::T("auction.title"))) {
        // The input is restored before popping, so the frame's remaining handlers see the real
        // input.
        if (modal) static_cast<Input&>(app) = saved;
        app.pop(1);
        return;
    }
    ui::coins(c, 270, 4, game.coins, 0xFFFFF7E8);
    drawTabs(app, c, game);
    ui::wideBackdrop(c);
    drawGrid(app, c, game, now);
    drawGavels(app, c);
    // Put back only what was blanked, so a click a card used stays used.
    if (modal) static_cast<Input&>(app) = saved;

    // panel is read again rather than modal, so a panel a card opened this frame is drawn in the
    // same frame.
    if (panel != 0) {
        c.dim(0.5);
        if (app.hit(Key::Back)) {
            panel = 0;
            // Back closes the panel and uses up the tap, so the grid below does not take it too.
            app.pressed = app.clicked = false;
        } else if (panel == 1) {
            drawMarketPanel(app, c, game, now);
        } else if (panel == 2) {
            drawSellPanel(app, c, game, now);
        } else {
            drawLotPanel(app, c, game, now);
        }
    }
    drawCoinFlights(app, c);
    ui::toast(app, c, 160, 40);
}

void Auction::drawTabs(App& app, gfx::Canvas& c, const core::Game& game) {
    const std::string labels[3] = {
        i18n::T("auction.tab_buy"), i18n::T("shop.tab_sell"),
        fmt(i18n::T("auction.tab_mine"), static_cast<int>(game.auctionLot.size() + game.auctionBid.size()))};
    int widths[3];
    int sum = 0;
    for (int i = 0; i < 3; ++i) sum += widths[i] = gfx::textWidth(labels[i], 1) + 6;
    // Any width left up to 190 px is shared equally. For example, 40, 50 and 60 (sum 150) become
    // 53, 63 and 73. When the labels are wider than 190 in total, each tab gets 63.
    for (int& w : widths) w = sum <= 190 ? w + (190 - sum) / 3 : 63;
    int x = 4;
    for (int i = 0; i < 3; ++i) {
        if (ui::button(app, c, x, 19, widths[i], 14, ui::fitText(labels[i], widths[i] - 4), true, tab == i) &&
            tab != i) {
            tab = i;
            page = 0;
            playSfx(sound::Sfx::Click);
        }
        x += widths[i] + 2;
    }

    const int level = core::auctionLevel(game);
    const std::string text = ui::fitText(fmt(i18n::T("merchant.level"), level), 56);
    gfx::text(c, 258 - gfx::textWidth(text, 1), 22, text, kAuctionPurple, 1);
    c.fill(262, 23, 54, 8, ui::kInk);
    double p = 1;
    // The fraction of the way from this level's xp to the next level's. max(1, ...) keeps the
    // divisor above zero, and at level 99 the bar is full and gold.
    if (level < 99)
        p = static_cast<double>(game.auctionXp - core::xpForLevel(level)) /
            std::max(1, core::xpForLevel(level + 1) - core::xpForLevel(level));
    // Clamped to the 52 px inside the bar's outline.
    const int w = p < 0 ? 0 : p > 1 ? 52 : static_cast<int>(p * 52);
    c.fill(263, 24, w, 6, level < 99 ? 0xff6cbf5a : 0xfff7d154);
}

void Auction::drawGrid(App& app, gfx::Canvas& c, core::Game& game, int64_t now) {
    const ui::Grid g = ui::grid(c, 37, kRows, kCardH, 3, 150, 2, 4);
    drawCardFrame(c, g, app.t);
    const std::vector<Card> cards = cardsFor(game, now);
    const int perPage = g.cols * g.rows;
    const int count = static_cast<int>(cards.size());
    // Rounded up: 7 cards at 6 per page make 2 pages. There is at least one page even when there
    // are no cards.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    page = std::clamp(page, 0, pages - 1);
    if (cards.empty()) {
        const char* key = tab == 0 ? "auction.empty_buy" : tab == 1 ? "shop.sell_empty" : "auction.empty_mine";
        gfx::textCentered(c, 160, 84, ui::fitText(i18n::T(key), 296), kAuctionGrey, 1);
    }
    std::string hint;
    for (int i = 0; i < perPage && i + page * perPage < count; ++i) {
        // drawCard reads the card width from this member.
        cardW = g.cellW;
        drawCard(app, c, game, cards[static_cast<size_t>(i + page * perPage)],
                 g.x + (i % g.cols) * (g.cellW + g.gapX), g.y + (i / g.cols) * (g.cellH + g.gapY), now, hint);
        if (listChanged) break;
    }
    int fx = 6;
    if (pages >= 2) {
        // Both buttons wrap around, from the first page to the last and back.
        if (ui::button(app, c, g.x, 162, 18, 14, "<")) page = (page - 1 + pages) % pages;
        if (ui::button(app, c, g.x + 22, 162, 18, 14, ">")) page = (page + 1) % pages;
        // Moves the footer to the right of the page buttons.
        fx = std::max(52, g.x + 44);
    }
    drawFooter(app, c, game, now, fx, hint);
}

void Auction::drawFooter(App& app, gfx::Canvas& c, const core::Game& game, int64_t now, int fx,
                         const std::string& hint) {
    // A card's hint replaces the fee and the ticker.
    std::string footer = hint;
    if (footer.empty()) {
        footer = fmt(i18n::T("auction.fee"), core::auctionFeePercent(core::auctionLevel(game)));
        const std::string ticker = tickerText(game, now);
        if (!ticker.empty()) {
            // The blinking dot sits before the ticker, so the text moves 5 px right to make room
            // for it.
            if (std::fmod(app.t, 1.0) < 0.7) c.fill(fx, 168, 3, 3, kAuctionBlink);
            footer += "  " + ticker;
            fx += 5;
        }
    }
    // A sentence: wrapped onto a second line rather than cut.
    std::vector<std::string> lines = gfx::wrap(footer, 316 - fx);
    ui::keepLines(lines, 2, 316 - fx);
    // Two lines start higher, so that both end at the same bottom row as a single line.
    const int top = lines.size() > 1 ? 157 : 166;
    for (size_t i = 0; i < lines.size(); ++i)
        gfx::textShadow(c, fx, top + 10 * static_cast<int>(i), lines[i], 0xfffff7e8, ui::kInk, 1);
}

void Auction::drawGavels(App& app, gfx::Canvas& c) {
    for (const Gavel& gv : gavels) {
        const double d = app.t - gv.t;
        if (d > 1.6) continue;
        // For the first 0.25 s the gavel swings from -1.6 to -0.4 rad (4.8*0.25-1.6). It then
        // wobbles with a shrinking swing that ends at 0.5 s, and rests at -0.4.
        const double a = d < 0.25 ? 4.8 * d - 1.6 : std::sin(20 * d) * 0.15 * std::max(0.0, 0.5 - d) - 0.4;
        const double ca = std::cos(a), sa = std::sin(a);
        const int px = gv.x, py = gv.y + 8;
        c.line(px, py, gv.x + static_cast<int>(14 * ca), py + static_cast<int>(14 * sa), ui::kInk);
        const int hx = gv.x + static_cast<int>(15 * ca), hy = py + static_cast<int>(15 * sa);
        // Stamps a thick dark head crosswise to the handle, then a thinner gold and brown head
        // inside it.
        for (int k = -6; k <= 6; ++k)
            c.fill(hx + static_cast<int>(-k * sa) - 2, hy + static_cast<int>(k * ca) - 2, 5, 5, ui::kInk);
        for (int k = -5; k <= 5; ++k)
            c.fill(hx + static_cast<int>(-k * sa) - 1, hy + static_cast<int>(k * ca) - 1, 3, 3,
                   std::abs(k) > 3 ? 0xffc99a2e : 0xffa0703c);
        // The label appears only after the hit, from 0.22 s on.
        if (d <= 0.22) continue;
        const std::string text = i18n::T(gv.sold ? "auction.hammer" : "auction.ended_unsold");
        const int w = gfx::textWidth(text, 1) + 8;
        int lx = gv.x - w / 2;
        // Keeps the label between x 4 and 316.
        lx = lx < 4 ? 4 : std::min(lx, 316 - w);
        const double rise = (d - 0.22) * 6;
        // Rises 4 px over about 0.17 s, then stays put.
        const int ly = gv.y - 10 - (rise < 1 ? static_cast<int>(rise * 4) : 4);
        ui::panel(c, lx, ly, w, 12, gv.sold ? 0xfff7d154 : 0xfffff7e8);
        gfx::text(c, lx + 4, ly + 1, text, ui::kInk, 1);
    }
    // Gavels are dropped after 1.6 s, when their drawing stops.
    std::erase_if(gavels, [&](const Gavel& gv) { return app.t - gv.t > 1.6; });
}

void Auction::drawCoinFlights(App& app, gfx::Canvas& c) {
    for (const CoinFlight& f : coinFlights) {
        const double u = (app.t - f.t) / 0.6;
        if (u < 0 || u > 1) continue;
        // Smoothstep, 3u²-2u³, so the coin starts and lands slowly. It flies to (272,6) beside the
        // coin count, arcing up to 20 px higher at the midpoint.
        const double e = (3 - 2 * u) * u * u;
        gfx::blit(c, gfx::icon(gfx::Icon::Coin), static_cast<int>((272 - f.x) * e + f.x),
                  static_cast<int>((6 - f.y) * e + f.y - std::sin(3.14 * u) * 20));
    }
    // Kept 0.1 s past the 0.6 s flight, during which it is simply not drawn.
    std::erase_if(coinFlights, [&](const CoinFlight& f) { return app.t - f.t > 0.7; });
}

}  // namespace app
