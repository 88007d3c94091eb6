// The octopus's trading post: harvest, cooking and tailoring sold to the
// merchant, its day's offers bought, and its level with the experience bar.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/screens.h"
#include "app/texts.h"
#include "app/trade_ui.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/merchant.h"
#include "core/minigames.h"
#include "core/pantry.h"
#include "core/skill.h"
#include "gfx/canvas.h"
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

constexpr uint32_t kCard = 0xfffff7e8;
constexpr uint32_t kCardHover = 0xffffd3dc;
constexpr uint32_t kWell = 0xfff7e3c4;
constexpr uint32_t kPurple = 0xff6a4596;
constexpr uint32_t kGrey = 0xff6b6474;
constexpr uint32_t kBarGreen = 0xff6cbf5a;
constexpr uint32_t kBarGold = 0xfff7d154;

// The i18n::T lookup, taking a std::string key.
std::string tr(const std::string& key) { return i18n::T(key.c_str()); }


// Class 3 goods are named with clothName and drawn with cloth icons. All others take their item
// text, squeezed onto one line.
std::string goodName(const std::string& id, int cls) {
    return cls == 3 ? clothName(id) : ui::oneLineName(tr("item." + id));
}

// The share of the way from this level to the next, as bar pixels.
int xpBarWidth(const core::Game& game, int level) {
    // At the top level the bar stays full. Below it, f is the experience gained since this level
    // divided by the span to the next. For example, with 100 and 200 as the two thresholds and 150
    // xp, f is 0.5 and the bar is 26 px. The max(1, …) keeps a zero span from dividing by zero.
    double f = 1;
    if (level < core::kMerchantTopLevel)
        f = static_cast<double>(game.merchantXp - core::xpForLevel(level)) /
            std::max(1, core::xpForLevel(level + 1) - core::xpForLevel(level));
    // The result is clamped to 0..52, the inner width of the 54 px frame drawn by drawTop.
    if (f < 0) return 0;
    if (f > 1) return 52;
    return static_cast<int>(f * 52);
}

// The goods shown change only with the inventory and level (selling) or the
// day (buying); building the sell list of a full inventory takes milliseconds.
struct GoodsCache {
    // tab and level start at -1, so the first call can never match and always builds the list.
    int tab = -1;
    core::Inventory inv, wardrobe;
    int level = -1;
    int64_t day = 0;
    uint64_t seed = 0;
    std::vector<std::string> list;

    // The seed must match on both tabs. The sell tab also compares the level and both inventories,
    // while the buy tab compares only the local day. The inventories are copied so that later
    // frames can compare against them.
    const std::vector<std::string>& goods(int tab, const core::Game& game, int level, int64_t now, int tz) {
        const bool same = tab == this->tab && seed == game.seed &&
                          (tab == 0 ? level == this->level && inv == game.inv && wardrobe == game.wardrobe
                                    : day == core::localDay(now, tz));
        if (same) return list;
        // Every key is stored whatever the tab, so a tab switch is compared against fresh values.
        this->tab = tab;
        seed = game.seed;
        this->level = level;
        inv = game.inv;
        wardrobe = game.wardrobe;
        day = core::localDay(now, tz);
        list = tab == 0 ? core::merchantSellable(game) : core::merchantOffers(game, now, tz);
        return list;
    }
};

class Merchant : public Screen {
public:
    explicit Merchant(int firstTab) : tab(firstTab) {}
    bool ownsSides() const override { return true; }
    void update(App& app, double) override {
        // Right has no upper bound here; draw clamps page to the last page.
        if (app.hit(Key::Left)) page = std::max(page - 1, 0);
        if (app.hit(Key::Right)) page += 1;
    }
    void draw(App& app, gfx::Canvas& c) override;
    bool keepsPointer() const override { return true; }
    const char* name() const override { return "merchant"; }

private:
    int tab = 0;
    int page = 0;
    GoodsCache cache;

    void drawTop(App& app, gfx::Canvas& c, int level);
    void drawCard(App& app, gfx::Canvas& c, const std::string& id, int x, int y, const ui::Grid& g, int level,
                  std::string& footer);
    void sell(App& app, const std::string& id, const std::string& name, int amount);
    void buy(App& app, const std::string& id, const std::string& name);
};

void Merchant::drawTop(App& app, gfx::Canvas& c, int level) {
    const core::Game& game = store::game();
    ui::coins(c, 270, 4, game.coins, ui::kLight);
    // Pressing the tab that is already open does nothing. A switch resets page to 0, because the
    // two tabs page differently.
    if (ui::button(app, c, 4, 19, 78, 14, i18n::T("shop.tab_sell"), true, tab == 0) && tab != 0) {
        tab = 0;
        page = 0;
    }
    if (ui::button(app, c, 84, 19, 78, 14, i18n::T("merchant.tab_buy"), true, tab == 1) && tab != 1) {
        tab = 1;
        page = 0;
    }
    // The level text is fitted to 92 px and right-aligned to end at x 258, just left of the bar
    // frame at 262.
    const std::string text = ui::fitText(fmt(i18n::T("merchant.level"), level), 92);
    gfx::text(c, 258 - gfx::textWidth(text, 1), 22, text, kPurple, 1);
    c.fill(262, 23, 54, 8, ui::kInk);
    // The bar sits 1 px inside its ink frame. It turns gold once the top level is reached.
    c.fill(263, 24, xpBarWidth(game, level), 6, level >= core::kMerchantTopLevel ? kBarGold : kBarGreen);
}

void Merchant::drawCard(App& app, gfx::Canvas& c, const std::string& id, int x, int y, const ui::Grid& g, int level,
                        std::string& footer) {
    const core::Game& game = store::game();
    const int cls = core::merchantGood(id);
    const std::string name = goodName(id, cls);
    const int w = g.cellW;
    const bool hovered = ui::inside(app, x, y, w, g.cellH);
    // Only the hovered card writes footer, which draw passes in by reference: the cloth name for
    // clothes, otherwise the item description.
    if (hovered) footer = cls == 3 ? name : tr("desc." + id);
    ui::panel(c, x, y, w, g.cellH, hovered ? kCardHover : kCard);
    c.fill(x + 4, y + 4, 26, 26, kWell);
    if (cls == 3)
        gfx::drawClothIcon(c, id, x + 17, y + 17);
    else
        gfx::blit(c, gfx::icon(gfx::itemIcon(id)), x + 11, y + 11, false, 1);
    gfx::text(c, x + 34, y + 3, ui::fitName(name, w - 38), ui::kInk, 1);
    const int stock = core::merchantStock(game, id);

    if (tab == 0) {
        // sellCardBody returns the amount picked on this card, or 0 when nothing was tapped. The
        // tap is consumed before the sale runs.
        const int amount = sellCardBody(app, c, x, y, w, core::merchantPrice(id, level), stock, 34);
        if (amount > 0) {
            consumeTap(app);
            sell(app, id, name, amount);
        }
        return;
    }
    const int ask = core::merchantAsk(id);
    gfx::blit(c, gfx::icon(gfx::Icon::Coin), x + 34, y + 14, false, 1);
    gfx::text(c, x + 44, y + 13, std::to_string(ask), ui::kInk, 1);
    gfx::text(c, x + 34, y + 23, ownedLine(stock, w - 86), kPurple, 1);
    // The buy button is both enabled and highlighted only when the coins cover the ask.
    const bool affordable = game.coins >= ask;
    if (ui::button(app, c, x + w - 50, y + 18, 44, 13, i18n::T("shop.buy"), affordable, affordable)) {
        consumeTap(app);
        buy(app, id, name);
    }
}

void Merchant::sell(App& app, const std::string& id, const std::string& name, int amount) {
    core::Game& game = store::game();
    const core::SaleResult r = core::merchantSell(game, id, amount);
    // A sale of nothing shows no message, plays no sound and does not save.
    if (r.sold <= 0) return;
    // The level is read after the sale, so a level-up message names the new level.
    const int level = core::merchantLevel(game);
    if (r.levelUp)
        app.say(fmt(i18n::T("merchant.levelup"), level), 3.0);
    else
        app.say(fmt(i18n::T("shop.sold"), name.c_str(), r.coins), 1.6);
    playSfx(r.levelUp ? sound::Sfx::Win : sound::Sfx::Coin);
    logline("INFO", fmt("merchant buys %d x %s for %d coins (level %d)", r.sold, id.c_str(), r.coins, level));
    store::saveGame();
}

void Merchant::buy(App& app, const std::string& id, const std::string& name) {
    core::Game& game = store::game();
    // Food needs a free pantry place. The check runs before merchantBuy, so a full pantry only
    // buzzes and shows a message.
    if (core::isFoodItem(id) && core::storageFreeFor(game, id) < 1) {
        playSfx(sound::Sfx::Buzz);
        app.say(i18n::T("pantry.full"), 3.0);
        return;
    }
    // The ask is read before merchantBuy and used only for the log line.
    const int ask = core::merchantAsk(id);
    // A failed purchase returns silently, with no message, sound or save.
    if (!core::merchantBuy(game, id, app.now(), app.tzOffset())) return;
    app.say(fmt(i18n::T("merchant.bought"), name.c_str()), 1.8);
    playSfx(sound::Sfx::Buy);
    logline("INFO", fmt("merchant sells %s for %d coins", id.c_str(), ask));
    store::saveGame();
}

void Merchant::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    if (ui::header(app, c, i18n::T("merchant.title"))) {
        app.pop(1);
        return;
    }
    // The level is computed once per frame and handed to the top bar, the cache and every card, so
    // they all agree.
    const int level = core::merchantLevel(store::game());
    drawTop(app, c, level);
    ui::wideBackdrop(c);

    // A sale below changes the inventory, but the list is rebuilt only next frame.
    const std::vector<std::string>& list = cache.goods(tab, store::game(), level, app.now(), app.tzOffset());
    if (tab == 0 && list.empty()) gfx::textCentered(c, 160, 90, i18n::T("merchant.empty"), kGrey, 1);
    const ui::Grid g = tab == 0 ? ui::grid(c, 35, 3, 39, 2, 150, 2, 4) : ui::grid(c, 37, 3, 34, 3, 150, 2, 4);
    const int perPage = g.cols * g.rows;
    const int count = static_cast<int>(list.size());
    // This rounds up, and an empty list still counts as one page. For example, 13 goods at 6 a
    // page give (13 + 5) / 6 = 3 pages.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    // The clamp catches Right pressed past the end and a list that shrank after a sale.
    page = std::clamp(page, 0, pages - 1);

    std::string footer;
    // The loop stops at the end of the list, so the last page may be partly filled.
    for (int i = 0; i < perPage && page * perPage + i < count; ++i) {
        // Columns are 6 px apart; rows use the grid's own gap.
        const int x = g.x + (i % g.cols) * (g.cellW + 6);
        const int y = g.y + (i / g.cols) * (g.cellH + g.gapY);
        drawCard(app, c, list[static_cast<size_t>(page * perPage + i)], x, y, g, level, footer);
    }
    if (pages > 1) {
        // These buttons wrap around modulo pages. The arrow keys instead stop at the first and
        // last page.
        if (ui::button(app, c, g.x, 162, 18, 14, "<")) page = (page + pages - 1) % pages;
        if (ui::button(app, c, g.x + 22, 162, 18, 14, ">")) page = (page + 1) % pages;
    }
    // When no card is hovered, the footer shows this level's bonus for raw and made goods. The
    // "%%" leaves a literal percent sign after fmt.
    if (footer.empty()) {
        const std::string raw = fmt("+%d %%", core::merchantBonus(level, false));
        const std::string made = fmt("+%d %%", core::merchantBonus(level, true));
        footer = fmt(i18n::T("merchant.bonus"), raw.c_str(), made.c_str());
    }
    // The footer begins right of the page buttons when they are shown. It ends 4 px past the right
    // edge of the last column.
    const int x0 = pages > 1 ? g.x + 44 : g.x - 4;
    const int x1 = g.x + g.cols * g.cellW + (g.cols - 1) * 6 + 4;
    footerInfo(c, footer, x0, x1, ui::kLight, app.t);
    // The toast is drawn last so that it lies over the cards and the footer.
    ui::toast(app, c, 160, 40);
}

}  // namespace

ScreenPtr makeMerchant() { return std::make_unique<Merchant>(firstTab()); }

}  // namespace app
