// The shop: care goods, furniture, pets, garden goods and clothes bought for
// coins and sent by parcel to the porch, and goods and surplus farm animals
// sold for coins.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/screens.h"
#include "app/texts.h"
#include "app/trade_ui.h"
#include "app/ui.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/delivery.h"
#include "core/game.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pantry.h"
#include "core/pieces.h"
#include "core/shelves.h"
#include "core/shop.h"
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

// Tab numbers are what shopCards, decorTabOf and the screen's tab field compare against. They are
// not bar positions: the bar shows them in kBarTabs order.
constexpr int kTabCare = 0, kTabDecor = 1, kTabPets = 2, kTabGarden = 3, kTabSell = 4, kTabClothes = 5;
constexpr uint32_t kCard = 0xfffff7e8;
constexpr uint32_t kCardHover = 0xffffd3dc;
constexpr uint32_t kWell = 0xfff7e3c4;
constexpr uint32_t kReason = 0xff9b2a35;
constexpr uint32_t kOwned = 0xff6a4596;
constexpr uint32_t kEmptyGrey = 0xff6b6474;
constexpr uint32_t kFullYellow = 0xfff7d154;

// Takes a std::string so that keys built by concatenation, such as "item." + id, can be looked up
// directly.
std::string tr(const std::string& key) { return i18n::T(key.c_str()); }

// ---- Card lists ---------------------------------------------------------

bool gardenKind(int kind) { return kind == core::KindSeed || kind == core::KindFeed || kind == core::KindTool; }

// Lists every priced item except hay and grain. The comparison of two bools sends seed, feed and
// tool kinds only to the garden tab and all other kinds only to the other tab it is called for
// (care). For example, a seed row asked for on the care tab gives true != false and is skipped.
// The count shown is the inventory count.
void addItemCards(const core::Game& game, int tab, std::vector<ShopCard>& out) {
    int n = 0;
    const core::ItemDef* rows = core::itemTable(&n);
    for (int i = 0; i < n; ++i) {
        const core::ItemDef& r = rows[i];
        const std::string id = r.id;
        if (r.price <= 0 || id == "hay" || id == "grain") continue;
        if (gardenKind(r.kind) != (tab == kTabGarden)) continue;
        out.push_back({id, ui::oneLineName(tr("item." + id)), tr("desc." + id), r.price, core::countOf(game.inv, id),
                       false, false});
    }
}

// Builds the card's info text, shown in the footer on hover. Tier 1 prefixes the rare label, tier
// 2 the legendary label, and any other tier leaves the name alone.
std::string rarityInfo(int tier, const std::string& name) {
    if (tier == 1) return std::string(i18n::T("rarity.rare")) + " " + name;
    if (tier == 2) return std::string(i18n::T("rarity.legendary")) + " " + name;
    return name;
}

// Adding a bool counts each placed piece with this id once, across every room of the house.
int placedCount(const core::Game& game, const std::string& id) {
    int n = 0;
    for (const auto& [room, pieces] : game.house)
        for (const core::Placed& p : pieces) n += p.id == id;
    return n;
}

// Animal mounts belong to the pets tab. Pieces that fit the garden but not the living room go to
// the garden tab. Everything else, including pieces that fit both rooms, goes to the decor tab.
int decorTabOf(const core::DecorDef& r) {
    if (r.mount == core::kAnimal) return kTabPets;
    if (core::fitsRoom(r.id, "garden") && !core::fitsRoom(r.id, "living")) return kTabGarden;
    return kTabDecor;
}

// Elevator and stairs pieces never appear as cards. Owned counts both stored and placed pieces.
// The sum is taken in int64_t and clamped to kItemCap before narrowing, so a large total cannot
// overflow the int.
void addDecorCards(const core::Game& game, int tab, std::vector<ShopCard>& out) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    for (int i = 0; i < n; ++i) {
        const core::DecorDef& r = rows[i];
        const std::string id = r.id;
        if (id == "elevator" || id == "stairs" || id == "stairs_up") continue;
        if (decorTabOf(r) != tab) continue;
        const std::string name = tr("decor." + id);
        const int64_t owned = int64_t{core::countOf(game.decor, id)} + placedCount(game, id);
        out.push_back({id, name, rarityInfo(r.prize, name), r.price,
                       static_cast<int>(std::min<int64_t>(owned, core::kItemCap)), true, false});
    }
}

// Counts the plain id, its four colour variants "@1" to "@4", and any worn piece whose base is the
// id, clamped to kItemCap. For example, two plain "hat", one "hat@3" and a worn "hat@2" give 4.
int clothesOwned(const core::Game& game, const std::string& id) {
    int64_t n = core::countOf(game.wardrobe, id);
    for (int colour = 1; colour <= 4; ++colour) n += core::countOf(game.wardrobe, id + "@" + std::to_string(colour));
    if (game.hasPet)
        for (const std::string& worn : game.pet.wear)
            if (!worn.empty() && core::clothBase(worn) == id) ++n;
    return static_cast<int>(std::min<int64_t>(n, core::kItemCap));
}

// No price filter here, so cloths with price 0 get a card that shows a reason text instead of a
// buy button.
void addClothCards(const core::Game& game, std::vector<ShopCard>& out) {
    int n = 0;
    const core::ClothDef* rows = core::clothTable(&n);
    for (int i = 0; i < n; ++i) {
        const std::string id = rows[i].id;
        const std::string name = tr("cloth." + id);
        out.push_back({id, name, rarityInfo(rows[i].special, name), rows[i].price, clothesOwned(game, id), true, false});
    }
}

// The rooster and the billy goat each get their own wording; every other animal gets the generic
// line, filled with the surplus count n.
std::string surplusInfo(const std::string& id, int n) {
    const char* key = id == "rooster" ? "shop.from_barn_rooster" : id == "billy_goat" ? "shop.from_barn_billy"
                                                                                     : "shop.from_barn";
    return fmt(i18n::T(key), n);
}

// Cards are listed in a fixed order: barn surplus animals, then held items, then stored decor,
// then cloths in the wardrobe. n is reused for each table. Only stored decor (game.decor) is
// offered; placed pieces are not.
void addSellCards(const core::Game& game, std::vector<ShopCard>& out) {
    int n = 0;
    const core::LivestockDef* herd = core::livestockTable(&n);
    for (int i = 0; i < n; ++i) {
        const std::string id = herd[i].id;
        const int surplus = core::surplusAnimals(game, id);
        // The last field, fromBarn, is true only here, and it routes sell() to sellSurplus instead
        // of shopSell.
        if (surplus > 0)
            out.push_back({id, tr("decor." + id), surplusInfo(id, surplus), core::decorSellValue(id), surplus, true,
                           true});
    }
    const core::ItemDef* items = core::itemTable(&n);
    for (int i = 0; i < n; ++i) {
        const std::string id = items[i].id;
        const int held = core::countOf(game.inv, id);
        if (held >= 1)
            out.push_back({id, ui::oneLineName(tr("item." + id)), tr("desc." + id), core::itemSellValue(id), held,
                           false, false});
    }
    const core::DecorDef* decor = core::decorTable(&n);
    for (int i = 0; i < n; ++i) {
        const std::string id = decor[i].id;
        const int held = core::countOf(game.decor, id);
        // Held pieces with the id storage_cabinet are left out of the list.
        if (held < 1 || id == "storage_cabinet") continue;
        const std::string name = tr("decor." + id);
        out.push_back({id, name, name, core::decorSellGain(game, id, 1), held, true, false});
    }
    // Each wardrobe key, including coloured variants, becomes its own card. Entries with no count,
    // or that are not cloths, are skipped.
    for (const auto& [id, held] : game.wardrobe) {
        if (held <= 0 || !core::isCloth(id)) continue;
        const std::string name = clothName(id);
        out.push_back({id, name, name, core::clothSellValue(id), held, true, false});
    }
}

// ---- The screen ----------------------------------------------------------

// The bar's order differs from the tab numbers: clothes come before selling.
constexpr int kBarTabs[6] = {kTabCare, kTabDecor, kTabPets, kTabGarden, kTabClothes, kTabSell};
// Parallel to kBarTabs: entry i is the label key of bar slot i.
constexpr const char* kBarKeys[6] = {"shop.tab_care",   "shop.tab_decor",   "shop.tab_pets",
                                     "shop.tab_garden", "shop.tab_clothes", "shop.tab_sell"};


// The screen keeps only the chosen tab and page. Cards are rebuilt from the game on every draw, so
// counts shown after a buy or sell come from the current state.
class Shop : public Screen {
public:
    explicit Shop(int firstTab) : tab(firstTab) {}
    bool ownsSides() const override { return true; }
    void update(App& app, double) override {
        if (app.hit(Key::Left)) page = std::max(page - 1, 0);
        // Right has no upper bound here; draw clamps page to the real page count before using it.
        if (app.hit(Key::Right)) page += 1;
    }
    void draw(App& app, gfx::Canvas& c) override;
    bool keepsPointer() const override { return true; }
    const char* name() const override { return "shop"; }

    std::vector<ShopCard> cardsFor(const core::Game& game) const { return shopCards(game, tab); }

private:
    int tab = 0;
    int page = 0;

    void drawTop(gfx::Canvas& c, const core::Game& game);
    void drawTabs(App& app, gfx::Canvas& c);
    void drawCard(App& app, gfx::Canvas& c, const ShopCard& card, int x, int y, const ui::Grid& g,
                  std::string& footer);
    bool drawSitter(App& app, gfx::Canvas& c, int x, int& right);
    void buy(App& app, const ShopCard& card);
    void sell(App& app, const ShopCard& card, int amount);
};

void Shop::drawTop(gfx::Canvas& c, const core::Game& game) {
    // The storage line is right-aligned to end at x 266, just left of the coins at x 270. It turns
    // yellow when no storage space is free.
    const std::string used = fmt(i18n::T("pantry.used"), core::storageUsed(game), core::storageCapacity(game));
    const uint32_t colour = core::storageFree(game) == 0 ? kFullYellow : ui::kLight;
    gfx::textShadow(c, 266 - gfx::textWidth(used, 1), 4, used, colour, ui::kInk, 1);
    ui::coins(c, 270, 4, game.coins, ui::kLight);
}

void Shop::drawTabs(App& app, gfx::Canvas& c) {
    std::vector<std::string> labels;
    for (const char* key : kBarKeys) labels.push_back(i18n::T(key));
    const std::vector<int> widths = shopTabWidths(labels);
    int x = 4;
    for (int i = 0; i < 6; ++i) {
        // Page is reset only when the tab actually changes; clicking the current tab keeps the
        // page.
        if (ui::button(app, c, x, 19, widths[i], 14, labels[i], true, tab == kBarTabs[i]) && tab != kBarTabs[i]) {
            tab = kBarTabs[i];
            page = 0;
        }
        x += widths[i] + 2;
    }
}

// Where a piece without a shop price comes from.
const char* reasonKey(const ShopCard& card) {
    // Only asked for cards with no shop price. Items always say prize-only. Among pieces,
    // craft-only ones, the rat trap and the storage cabinet each name their own source; any other
    // piece falls back to prize-only.
    if (!card.notItem) return "shop.only_prize";
    if (core::craftOnly(card.id)) return "decor.workbench";
    if (card.id == "rat_trap") return "merchant.title";
    if (card.id == "storage_cabinet") return "room.mine_vault";
    return "shop.only_prize";
}

void drawCardPicture(App& app, gfx::Canvas& c, const ShopCard& card, int x, int y) {
    // Cloth and decor icons are drawn around the well's centre (4 + 13 = 17), while the item icon
    // is blitted by its corner.
    c.fill(x + 4, y + 4, 26, 26, kWell);
    if (core::isCloth(card.id))
        gfx::drawClothIcon(c, card.id, x + 17, y + 17);
    else if (!card.notItem)
        gfx::blit(c, gfx::icon(gfx::itemIcon(card.id)), x + 11, y + 11, false, 1);
    else
        gfx::drawDecorIcon(c, card.id, x + 17, y + 17, 24, 24, app.t);
}

void Shop::drawCard(App& app, gfx::Canvas& c, const ShopCard& card, int x, int y, const ui::Grid& g,
                    std::string& footer) {
    const int w = g.cellW;
    const bool hovered = ui::inside(app, x, y, w, g.cellH);
    // When several cards are drawn, the footer keeps the info of the last hovered one.
    if (hovered) footer = card.info;
    ui::panel(c, x, y, w, g.cellH, hovered ? kCardHover : kCard);
    drawCardPicture(app, c, card, x, y);
    gfx::text(c, x + 34, y + 3, ui::fitName(card.name, w - 38), ui::kInk, 1);
    if (tab == kTabSell) {
        // On the sell tab, sellCardBody draws the price and amount controls and returns the amount
        // tapped, or 0; buying is skipped entirely.
        const int amount = sellCardBody(app, c, x, y, w, card.price, card.count, 34);
        if (amount > 0) {
            consumeTap(app);
            sell(app, card, amount);
        }
        return;
    }
    const core::Game& game = store::game();
    if (card.price > 0) {
        gfx::blit(c, gfx::icon(gfx::Icon::Coin), x + 34, y + 14, false, 1);
        gfx::text(c, x + 44, y + 13, std::to_string(card.price), ui::kInk, 1);
    } else {
        gfx::text(c, x + 34, y + 13, ui::fitText(i18n::T(reasonKey(card)), w - 38), kReason, 1);
    }
    // With a price shown, the line is narrowed by 86 instead of 38 to leave room for the 44-wide
    // buy button placed at w - 50.
    gfx::text(c, x + 34, y + 23, ownedLine(card.count, card.price > 0 ? w - 86 : w - 38), kOwned, 1);
    if (card.price <= 0) return;
    const bool affordable = card.price <= game.coins;
    // The button is enabled and highlighted only when the coins cover the price.
    if (ui::button(app, c, x + w - 50, y + 18, 44, 13, i18n::T("shop.buy"), affordable, affordable)) {
        consumeTap(app);
        buy(app, card);
    }
}

void Shop::buy(App& app, const ShopCard& card) {
    core::Game& game = store::game();
    // The fractional part of a scaled clock time; for non-negative t it lies in [0, 1). It is
    // passed as shopBuy's last argument.
    const double x = std::fmod(app.t * 7919, 1.0);
    // TooPoor returns silently, since the button is disabled then anyway. StorageFull buzzes and
    // shows the full-pantry toast. Only Ordered gets the toast, the sound, the log line and a
    // save.
    switch (core::shopBuy(game, card.id, card.notItem, card.price, app.now(), x)) {
    case core::ShopBuy::TooPoor:
        return;
    case core::ShopBuy::StorageFull:
        playSfx(sound::Sfx::Buzz);
        app.say(i18n::T("pantry.full"), 3.0);
        return;
    case core::ShopBuy::Ordered:
        break;
    }
    app.say(fmt(i18n::T("shop.ordered"), card.name.c_str()), 2.0);
    playSfx(sound::Sfx::Buy);
    logline("INFO", fmt("shop order: %s for %d coins", card.id.c_str(), card.price));
    store::saveGame();
}

void Shop::sell(App& app, const ShopCard& card, int amount) {
    core::Game& game = store::game();
    int sold = 0;
    // sold receives how many pieces actually went, which may differ from amount; paid is the total
    // coins.
    const int64_t paid = card.fromBarn ? core::sellSurplus(game, card.id, amount, &sold)
                                       : core::shopSell(game, card.id, card.notItem, card.price, amount, &sold);
    // Nothing sold means no message, no log and no save.
    if (sold <= 0) return;
    app.say(fmt(i18n::T("shop.sold"), card.name.c_str(), static_cast<int>(paid)), 1.6);
    playSfx(sound::Sfx::Coin);
    logline("INFO", fmt("%s: %d x %s for %lld", card.fromBarn ? "barn surplus sold" : "shop sold", sold,
                        card.id.c_str(), static_cast<long long>(paid)));
    store::saveGame();
}

// The babysitter button; true when shown, right = its right end.
bool Shop::drawSitter(App& app, gfx::Canvas& c, int x, int& right) {
    core::Game& game = store::game();
    // The sitter button shows only on the care tab, with a sitter in the inventory and a pet that
    // has hatched.
    if (tab != kTabCare || core::countOf(game.inv, "sitter") < 1 || !game.hasPet ||
        game.pet.stage == core::Stage::Egg)
        return false;
    const std::string label = i18n::T("shop.use_sitter");
    // At least 110 wide, so short translations still give a usable button.
    const int w = std::max(gfx::textWidth(label, 1) + 6, 110);
    right = x + w;
    if (ui::button(app, c, x, 162, w, 14, label, true, true)) {
        consumeTap(app);
        // Only a Done outcome plays the sound, shows the message and saves; any other outcome
        // leaves no feedback.
        if (core::hireSitter(game.pet, game.inv, app.now()) == core::Outcome::Done) {
            playSfx(sound::Sfx::Success);
            app.say(i18n::T("msg.sitter"), 2.6);
            logline("INFO", "babysitter called");
            store::saveGame();
        }
    }
    return true;
}

void Shop::draw(App& app, gfx::Canvas& c) {
    ui::backdrop(c, app.t);
    // When header reports true, the screen pops itself and draws nothing more this frame.
    if (ui::header(app, c, i18n::T("shop.title"))) {
        app.pop(1);
        return;
    }
    drawTop(c, store::game());
    drawTabs(app, c);
    ui::wideBackdrop(c);
    const std::vector<ShopCard> cards = cardsFor(store::game());
    const bool selling = tab == kTabSell;
    if (selling && cards.empty()) gfx::textCentered(c, 160, 90, i18n::T("shop.sell_empty"), kEmptyGrey, 1);

    const ui::Grid g = selling ? ui::grid(c, 35, 3, 39, 2, 150, 2, 4) : ui::grid(c, 37, 3, 34, 3, 150, 2, 4);
    // Every layout holds three rows per page, so a page has cols * 3 cards.
    const int perPage = g.cols * 3;
    const int count = static_cast<int>(cards.size());
    // Ceiling division with at least one page. For example, 14 cards at 6 per page give (14 + 5) /
    // 6 = 3 pages, and 0 cards give 1.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    // This catches Right-key overshoot as well as a list that shrank after selling.
    page = std::clamp(page, 0, pages - 1);

    std::string footer;
    // Draws only the current page's slice, row by row. For example, page 1 with 6 per page draws
    // cards 6 to 11, or fewer on the last page.
    for (int k = 0; k < perPage && page * perPage + k < count; ++k) {
        const int x = g.x + (k % g.cols) * (g.cellW + g.gapX);
        const int y = g.y + (k / g.cols) * (g.cellH + g.gapY);
        drawCard(app, c, cards[static_cast<size_t>(page * perPage + k)], x, y, g, footer);
    }

    if (pages > 1) {
        // The arrow buttons wrap around at both ends, unlike the keys in update, which stop at 0
        // and get clamped at the end.
        if (ui::button(app, c, g.x, 162, 18, 14, "<")) page = (page + pages - 1) % pages;
        if (ui::button(app, c, g.x + 22, 162, 18, 14, ">")) page = (page + 1) % pages;
    }
    int sitterRight = 0;
    // The sitter button sits right of the arrow buttons when they are shown.
    const bool sitter = drawSitter(app, c, pages > 1 ? g.x + 46 : g.x, sitterRight);

    // With nothing hovered, the footer shows how many ordered items are on the way, or the earn
    // hint when none are.
    if (footer.empty()) {
        const int onTheWay = core::itemsOnTheWay(store::game(), app.now());
        footer = onTheWay > 0 ? fmt(i18n::T("shop.ontheway"), onTheWay) : std::string(i18n::T("shop.earn"));
    }
    // The footer starts after whichever control is furthest left: the sitter button, the arrows,
    // or the grid itself.
    const int x0 = sitter ? sitterRight + 4 : pages > 1 ? g.x + 44 : g.x - 4;
    // The right edge of the grid's last column, plus 4.
    const int x1 = g.x + g.cols * g.cellW + (g.cols - 1) * g.gapX + 4;
    footerInfo(c, footer, x0, x1, ui::kLight, app.t);
    ui::toast(app, c, 160, 40);
}

}  // namespace

// The care tab gets items only. The garden tab gets garden items, then garden decor. The pets tab
// gets pet decor. The clothes and sell tabs get their own lists. Any other number, including
// kTabDecor, gets the decor-tab pieces.
std::vector<ShopCard> shopCards(const core::Game& game, int tab) {
    std::vector<ShopCard> out;
    if (tab == kTabCare || tab == kTabGarden) addItemCards(game, tab, out);
    if (tab == kTabCare) return out;
    if (tab == kTabClothes) {
        addClothCards(game, out);
    } else if (tab == kTabSell) {
        addSellCards(game, out);
    } else {
        addDecorCards(game, tab == kTabPets || tab == kTabGarden ? tab : kTabDecor, out);
    }
    return out;
}

// Each label gets its text width plus 6. If the total fits in 300, the spare width is shared
// evenly by integer division; otherwise every tab becomes 50 wide. For example, six labels
// totalling 240 each gain 10.
std::vector<int> shopTabWidths(const std::vector<std::string>& labels) {
    std::vector<int> widths;
    int sum = 0;
    for (const std::string& s : labels) {
        widths.push_back(gfx::textWidth(s, 1) + 6);
        sum += widths.back();
    }
    const int n = static_cast<int>(widths.size());
    for (int& w : widths) w = sum <= 300 ? w + (300 - sum) / std::max(1, n) : 50;
    return widths;
}

// The shop opens on the tab that firstTab() returns, on its first page.
ScreenPtr makeShop() { return std::make_unique<Shop>(firstTab()); }

}  // namespace app
