// The turtle's juice bar in the street: one juice per need of the pet, and a
// counter where the turtle buys fruit and vegetables.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/records.h"
#include "app/screens.h"
#include "app/trade_ui.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/items.h"
#include "core/merchant.h"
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

using i18n::T;
using sound::Sfx;

// Translation keys indexed by juice kind k, used for card titles and the bought message.
constexpr const char* kJuiceNeed[core::kJuiceKinds] = {"need.satiety", "need.thirst", "need.fun",   "need.love",
                                                       "need.energy",  "need.hygiene", "need.health"};
constexpr uint32_t kInk = ui::kInk;
constexpr uint32_t kCream = 0xfffff7e8;
constexpr uint32_t kPink = 0xffffd3dc;
constexpr uint32_t kRunning = 0xffe8f4d8;
constexpr uint32_t kPurple = 0xff6a4596;
constexpr uint32_t kGreen = 0xff3e8a48;
constexpr uint32_t kRed = 0xff9b2a35;
constexpr uint32_t kGrey = 0xff6b6474;

// A card's title: "Juice: <need>" while every card's fits beside its price.
// Where one would be cut, every card names the need alone: the need is what
// the player picks by, and the tab already says these are juices.
std::string juiceTitle(int k, int room) {
    for (const char* need : kJuiceNeed)
        if (gfx::textWidth(fmt(T("juice.name"), T(need))) > room) return T(kJuiceNeed[k]);
    return fmt(T("juice.name"), T(kJuiceNeed[k]));
}

// Tab 0 lists one card per juice kind; tab 1 lists what the turtle buys. Only the selling tab uses
// page.
class JuiceBar : public Screen {
public:
    explicit JuiceBar(int firstTab) : tab(firstTab) {}
    bool ownsSides() const override { return true; }
    bool ownsHeight() const override { return false; }
    ~JuiceBar() override = default;
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& canvas) override;
    bool wantsText() const override { return false; }
    bool keepsPointer() const override { return true; }
    // A step of 0 makes dragScroll drop any drag, so dragging never turns into wheel steps here.
    int dragScrollStep() const override { return 0; }
    const char* name() const override { return "juicebar"; }

private:
    int tab = 0;
    int page = 0;

    void drawTabs(App& app, gfx::Canvas& c);
    void drawJuices(App& app, gfx::Canvas& c, std::string& hoverText);
    void juiceCard(App& app, gfx::Canvas& c, int k, int x, int y, int w, std::string& hoverText);
    void buy(App& app, int k);
    void drawSelling(App& app, gfx::Canvas& c, std::string& hoverText);
    void sellCard(App& app, gfx::Canvas& c, const std::string& id, int x, int y, int w, std::string& hoverText);
};

void JuiceBar::update(App& app, double) {
    if (app.hit(Key::Left)) page = std::max(page - 1, 0);
    // page has no upper bound here; drawSelling clamps it to the last page when it draws.
    if (app.hit(Key::Right)) page += 1;
}

void JuiceBar::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    // When the header reports a close, the screen pops and nothing else is drawn that frame.
    if (ui::header(app, c, T("juice.title"))) {
        app.pop(1);
        return;
    }
    ui::coins(c, 270, 4, static_cast<int>(store::game().coins), kCream);
    drawTabs(app, c);
    ui::wideBackdrop(c);
    std::string hoverText;
    if (tab == 0)
        drawJuices(app, c, hoverText);
    else
        drawSelling(app, c, hoverText);
    // Cards write hoverText while they draw, so this default only applies when no card is hovered.
    if (hoverText.empty()) hoverText = T(tab == 0 ? "juice.desc" : "juice.buys");
    footerInfo(c, hoverText, 52 - c.ox, c.w - c.ox - 4, kCream, app.t);
    ui::toast(app, c, 160, 40);
}

void JuiceBar::drawTabs(App& app, gfx::Canvas& c) {
    // Clicking the tab that is already active does nothing; switching tabs always goes back to the
    // first page.
    if (ui::button(app, c, 4, 19, 78, 14, T("juice.tab"), true, tab == 0) && tab != 0) {
        tab = 0;
        page = 0;
    }
    if (ui::button(app, c, 84, 19, 78, 14, T("shop.tab_sell"), true, tab == 1) && tab != 1) {
        tab = 1;
        page = 0;
    }
}

// ---- juices ----

void JuiceBar::drawJuices(App& app, gfx::Canvas& c, std::string& hoverText) {
    const ui::Grid g = ui::grid(c, 37, 4, 27, 2, 150, 2, 2);
    for (int k = 0; k < core::kJuiceKinds; ++k)
        juiceCard(app, c, k, g.x + (k % 2) * (g.cellW + 6), g.y + (k / 2) * 29, g.cellW, hoverText);
}

void JuiceBar::juiceCard(App& app, gfx::Canvas& c, int k, int x, int y, int w, std::string& hoverText) {
    const core::Game& game = store::game();
    const bool hovered = ui::inside(app, x, y, w, 27);
    if (hovered) hoverText = T("juice.desc");
    const int64_t left = core::juiceLeft(game, k, app.now());
    // A juice counts as running only while juiceLeft reports at least 1.
    const bool running = left >= 1;
    const bool affordable = game.coins >= core::kJuicePrice;
    // The running tint takes priority over hover, and pink shows only when the card is hovered and
    // the juice is affordable.
    ui::panel(c, x, y, w, 27, running ? kRunning : hovered && affordable ? kPink : kCream);
    drawJuiceBottle(c, k, x + 12, y + 23);
    // Titles are chosen for the narrower room that leaves space for a price. A running card shows
    // no price, so its title may use w - 28.
    const std::string title = juiceTitle(k, w - 58);
    gfx::text(c, x + 24, y + 2, ui::fitName(title, running ? w - 28 : w - 58), kInk);
    if (running) {
        gfx::text(c, x + 24, y + 14, ui::fitText(fmt(T("juice.active"), timeLeftText(left).c_str()), w - 28), kGreen);
    } else {
        gfx::text(c, x + 24, y + 14, ui::fitText(T("juice.effect"), w - 28), kPurple);
        const std::string price = std::to_string(core::kJuicePrice);
        const int pw = gfx::textWidth(price);
        gfx::text(c, x + w - 4 - pw, y + 2, price, affordable ? kInk : kRed);
        gfx::blit(c, gfx::icon(gfx::Icon::Coin), x + w - 18 - pw, y + 2);
    }
    // Clicking a running card still calls buy; buyJuice's result code then decides the message.
    if (hovered && app.clicked) {
        consumeTap(app);
        buy(app, k);
    }
}

void JuiceBar::buy(App& app, int k) {
    const int r = core::buyJuice(store::game(), k, app.now());
    // A result of 0 plays the success sounds, shows the message and saves at once. Codes 1 and 3
    // get their own messages after the buzz, and any other nonzero code only buzzes.
    if (r == 0) {
        playSfx(Sfx::Gulp);
        playSfx(Sfx::Success, 1.2, 0.15);
        app.say(fmt(T("juice.bought"), T(kJuiceNeed[k])), 2.2);
        logline("INFO", fmt("juice %d bought, works 48 h", k));
        store::saveGame();
        return;
    }
    playSfx(Sfx::Buzz);
    if (r == 3) app.say(T("juice.nopet"), 2.2);
    if (r == 1) app.say(T("juice.already"), 2.2);
}

// ---- selling ----

void JuiceBar::drawSelling(App& app, gfx::Canvas& c, std::string& hoverText) {
    // The list is rebuilt every frame, so sold-out items drop out and the page count can shrink.
    const std::vector<std::string> list = core::turtleSellable(store::game());
    const ui::Grid g = ui::grid(c, 35, 3, 39, 2, 150, 2, 4);
    const int perPage = g.cols * g.rows;
    const int count = static_cast<int>(list.size());
    // At least one page keeps the clamp range valid when the list is empty. Example: 9 items at 8
    // per page give 2 pages.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    page = std::clamp(page, 0, pages - 1);
    if (list.empty()) gfx::textCentered(c, 160, 90, T("juice.nothing"), kGrey);
    for (int i = 0; i < perPage && page * perPage + i < count; ++i)
        sellCard(app, c, list[static_cast<size_t>(page * perPage + i)], g.x + (i % g.cols) * (g.cellW + 6),
                 g.y + (i / g.cols) * 41, g.cellW, hoverText);
    if (pages > 1) {
        // The arrows wrap around: "<" on the first page goes to the last page.
        if (ui::button(app, c, g.x, 162, 18, 14, "<")) page = (page + pages - 1) % pages;
        if (ui::button(app, c, g.x + 22, 162, 18, 14, ">")) page = (page + 1) % pages;
    }
}

void JuiceBar::sellCard(App& app, gfx::Canvas& c, const std::string& id, int x, int y, int w,
                        std::string& hoverText) {
    core::Game& game = store::game();
    const std::string name = ui::oneLineName(T(("item." + id).c_str()));
    const bool hovered = ui::inside(app, x, y, w, 39);
    if (hovered) hoverText = T(("desc." + id).c_str());
    ui::panel(c, x, y, w, 39, hovered ? kPink : kCream);
    gfx::blit(c, gfx::icon(gfx::itemIcon(id)), x + 8, y + 10);
    gfx::text(c, x + 28, y + 2, ui::fitName(name, w - 32), kInk);
    const int amount = sellCardBody(app, c, x, y, w, core::turtlePrice(id), core::countOf(game.inv, id), 28);
    // sellCardBody returns how many to sell this frame; zero or less means no sale was asked for.
    if (amount <= 0) return;
    const core::SaleResult r = core::turtleSell(game, id, amount);
    // When nothing was sold there is no message, sound or save.
    if (r.sold <= 0) return;
    app.say(fmt(T("shop.sold"), name.c_str(), r.coins), 1.6);
    playSfx(Sfx::Coin);
    logline("INFO", fmt("turtle buys %d x %s for %d coins", r.sold, id.c_str(), r.coins));
    store::saveGame();
}

}  // namespace

ScreenPtr makeJuiceBar() { return std::make_unique<JuiceBar>(firstTab()); }

}  // namespace app
