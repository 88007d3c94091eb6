// The shop-like screens: the shared card helpers, the shop's lists, buying by
// parcel within the food storage, selling, and the pantry's cells, throwing
// away and upgrades. With KT_SHEETS set, the screens are written there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/screens.h"
#include "app/trade_ui.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/clothes.h"
#include "core/decor.h"
#include "core/delivery.h"
#include "core/game.h"
#include "core/items.h"
#include "core/merchant.h"
#include "core/pantry.h"
#include "core/pieces.h"
#include "core/shelves.h"
#include "frame_driver.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"

using namespace app;
using frontdrv::Driver;
using frontdrv::inkIn;
using frontdrv::showsText;
using sound::Sfx;

namespace {

// Colours compared pixel by pixel against the canvas. kInk is the outline and card-title colour in
// the checks below, and kCream is the footer text colour.
constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kCream = 0xfffff7e8;

// ---- Helpers --------------------------------------------------------------

struct HelperTest : ::testing::Test {
    gfx::Canvas c;
    // English makes strings such as "In stock: %d" match the literals below. Clearing to opaque
    // black means any kCream pixel found afterwards was drawn by the helper under test.
    void SetUp() override {
        i18n::setLanguage("en");
        ui::setView(0);
        ui::origin(c, 0);
        c.clear(0xff000000);
    }
};

TEST_F(HelperTest, FooterShowsNothingOneOrTwoLinesOrScrollsALongerText) {
    // The two numbers are the left and right edges of the footer, so text centres on their
    // midpoint: (20 + 300) / 2 = 160. An empty string must leave the whole band from y 150 to 180
    // free of cream.
    footerInfo(c, "", 20, 300, kCream, 0.0);
    EXPECT_TRUE(inkIn(c, 0, 150, 320, 180, kCream).empty());

    footerInfo(c, "Short words", 20, 300, kCream, 0.0);
    EXPECT_TRUE(showsText(c, 160 - gfx::textWidth("Short words") / 2, 165, "Short words", kCream));

    // Words added until the text wraps to three lines in 80 px.
    std::string three = "one";
    while (gfx::wrap(three, 80, 1).size() < 3) three += " word";
    // These wrapped rows are reused as the expected strings, so the checks follow the font's real
    // line breaks rather than fixed words.
    const std::vector<std::string> lines = gfx::wrap(three, 80, 1);
    ASSERT_EQ(lines.size(), 3u);

    c.clear(0xff000000);
    // Joining the first two wrapped rows gives a text that wraps to exactly two lines at the same
    // 80-px width. The assert confirms this before the drawing is checked.
    const std::string two = lines[0] + " " + lines[1];
    ASSERT_EQ(gfx::wrap(two, 80, 1).size(), 2u);
    // Edges 100 and 180 give the same 80-px width as the wrap and a centre of 140. Two lines sit
    // at y 156 and y 167, 11 px apart.
    footerInfo(c, two, 100, 180, kCream, 0.0);
    EXPECT_TRUE(showsText(c, 140 - gfx::textWidth(lines[0]) / 2, 156, lines[0], kCream));
    EXPECT_TRUE(showsText(c, 140 - gfx::textWidth(lines[1]) / 2, 167, lines[1], kCream));

    // A third line: one line at y 165, nothing at the two-line place.
    c.clear(0xff000000);
    footerInfo(c, three, 100, 180, kCream, 0.0);
    // The three-line text leaves the upper two-line row empty and puts ink only in the single-line
    // band from y 165.
    EXPECT_TRUE(inkIn(c, 100, 156, 180, 164, kCream).empty());
    EXPECT_FALSE(inkIn(c, 100, 165, 180, 176, kCream).empty());
}

TEST_F(HelperTest, OwnedLineShortensTheNumberThenFallsBackToTheAmount) {
    const std::string full = "In stock: 1234";
    const std::string shortened = "In stock: 1,2k";
    // At exactly the full text's width the plain number fits. One pixel less switches to the
    // shortened "1,2k" form. One pixel less than that drops the label and leaves only the "1,2k x"
    // amount form.
    EXPECT_EQ(ownedLine(1234, gfx::textWidth(full)), full);
    EXPECT_EQ(ownedLine(1234, gfx::textWidth(full) - 1), shortened);
    EXPECT_EQ(ownedLine(1234, gfx::textWidth(shortened) - 1), "1,2k x");
    // A small count with ample room is never shortened.
    EXPECT_EQ(ownedLine(7, 200), "In stock: 7");
}

TEST_F(HelperTest, OwnedLineReplacesOnlyTheFirstOccurrenceOfTheDigits) {
    i18n::setLanguage("en");
    // "In stock: %d" holds the digits once; a count that repeats its own
    // digits still gets one replacement.
    const std::string s = ownedLine(1111, gfx::textWidth("In stock: 1111") - 1);
    // 1111 shortens to 1,1k, and the label keeps its text. Only the digits are swapped, not every
    // run of 1s in the string.
    EXPECT_EQ(s, "In stock: 1,1k");
}

struct SellCardTest : HelperTest {
    // The App's mouseX, mouseY and clicked fields drive the hit tests of the sell buttons drawn by
    // sellCardBody.
    App app{0};
};

TEST_F(SellCardTest, NoButtonsForNothingHeldAndAllPlusOneForThree) {
    // The card is at x 8, y 35, 149 wide, with price 25 and nothing held; its text starts 34 px
    // in. The return value is the count sold this frame, and it is 0 when nothing is held. The
    // price sits 10 px after the text start, at y + 15.
    EXPECT_EQ(sellCardBody(app, c, 8, 35, 149, 25, 0, 34), 0);
    EXPECT_TRUE(showsText(c, 8 + 34 + 10, 50, "+25", 0xff3e8a48));
    const int pw = gfx::textWidth("+25");
    // The stock line follows the price after a 6-px gap: 8 + 34 + 10 + pw + 6.
    EXPECT_TRUE(showsText(c, 8 + 34 + pw + 16, 50, "In stock: 0", 0xff6a4596));
    EXPECT_TRUE(inkIn(c, 8, 61, 157, 75, kInk).empty());  // no button outline

    c.clear(0xff000000);
    // This first call has no click; it only draws the buttons so their widths can be measured.
    sellCardBody(app, c, 8, 35, 149, 25, 3, 34);
    const std::string all = i18n::T("shop.sell_all");
    // Each button is its label width plus 8.
    const int wAll = gfx::textWidth(all) + 8, wOne = gfx::textWidth("1") + 8;
    // "1" then "All", right-aligned at x + w - 4.
    const int right = 8 + 149 - 4;
    // This aims at the centre of the "1" button. It sits left of "All" with a 2-px gap, so its
    // centre is the right edge, minus All's width, minus 2, minus half of One's width. y 67 lies
    // in the button row that starts 26 px below the card top.
    app.mouseX = right - wAll - 2 - wOne / 2;
    app.mouseY = 35 + 26 + 6;
    app.clicked = true;
    // "1" sells one piece.
    EXPECT_EQ(sellCardBody(app, c, 8, 35, 149, 25, 3, 34), 1);
    app.mouseX = right - wAll / 2;
    // "All" sells the whole held count, here 3.
    EXPECT_EQ(sellCardBody(app, c, 8, 35, 149, 25, 3, 34), 3);
}

// ---- Shop lists -----------------------------------------------------------

bool listed(const std::vector<ShopCard>& cards, const std::string& id) {
    // Tells whether any card on the list carries the id.
    return std::any_of(cards.begin(), cards.end(), [&](const ShopCard& k) { return k.id == id; });
}
const ShopCard* cardOf(const std::vector<ShopCard>& cards, const std::string& id) {
    // Returns a pointer into the vector, valid only while that vector lives; nullptr when the id
    // is absent.
    for (const ShopCard& k : cards)
        if (k.id == id) return &k;
    return nullptr;
}

struct ShopListTest : ::testing::Test {
    // A default Game that is not the stored one: shopCards reads only the game passed in.
    core::Game g;
    void SetUp() override { i18n::setLanguage("en"); }
};

TEST_F(ShopListTest, ClothesTabListsEveryClothingRowWithPrizePiecesUnpriced) {
    int n = 0;
    // Tab 5 lists clothes: the cards must mirror clothTable row for row, in order, with the same
    // prices. Every card is flagged notItem, and at least one row costs 0.
    const core::ClothDef* rows = core::clothTable(&n);
    const std::vector<ShopCard> cards = shopCards(g, 5);
    ASSERT_EQ(static_cast<int>(cards.size()), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(cards[static_cast<size_t>(i)].id, rows[i].id);
        EXPECT_EQ(cards[static_cast<size_t>(i)].price, rows[i].price);
        EXPECT_TRUE(cards[static_cast<size_t>(i)].notItem);
    }
    EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [](const ShopCard& k) { return k.price == 0; }));
}

TEST_F(ShopListTest, HayAndGrainAreNeverOnABuyingTab) {
    // Tabs 0, 1, 2, 3 and 5 are the buying tabs; tab 4 is the selling list and is tested
    // separately.
    for (int tab : {0, 1, 2, 3, 5}) {
        const std::vector<ShopCard> cards = shopCards(g, tab);
        EXPECT_FALSE(listed(cards, "hay")) << tab;
        EXPECT_FALSE(listed(cards, "grain")) << tab;
    }
}

TEST_F(ShopListTest, EachDecorPieceIsOnExactlyOneTabByWhereItStands) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    // Tab 1 is furniture, tab 2 pets and tab 3 garden.
    const std::vector<ShopCard> decor = shopCards(g, 1), pets = shopCards(g, 2), garden = shopCards(g, 3);
    for (int i = 0; i < n; ++i) {
        const std::string id = rows[i].id;
        // The elevator and the two stairs pieces appear on no tab at all.
        if (id == "elevator" || id == "stairs" || id == "stairs_up") {
            EXPECT_FALSE(listed(decor, id) || listed(pets, id) || listed(garden, id)) << id;
            continue;
        }
        // Adding the bools counts how many tabs list the piece, and the rule is exactly one.
        const int where = listed(decor, id) + listed(pets, id) + listed(garden, id);
        EXPECT_EQ(where, 1) << id;
        if (rows[i].mount == core::kAnimal) {
            EXPECT_TRUE(listed(pets, id)) << id;
        }
        // Pieces that are not animal mounts go to the garden tab exactly when they fit the garden
        // but not the living room.
        const bool outdoorOnly = core::fitsRoom(id, "garden") && !core::fitsRoom(id, "living");
        if (rows[i].mount != core::kAnimal) {
            EXPECT_EQ(listed(garden, id), outdoorOnly) << id;
        }
    }
    // A tab beyond the bar lists the furniture.
    EXPECT_EQ(shopCards(g, 9).size(), decor.size());
}

TEST_F(ShopListTest, OwnedCountsTakePlacedPiecesColourVariantsAndWornClothesIn) {
    // Two TVs in stock plus one placed in the living room and one in the kitchen must count 4.
    g.decor["tv"] = 2;
    core::Placed tv0;
    tv0.id = "tv";
    g.house["living"].push_back(tv0);
    g.house["kitchen"].push_back(tv0);
    const std::vector<ShopCard> furniture = shopCards(g, 1);
    const ShopCard* tv = cardOf(furniture, "tv");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->count, 4);

    int n = 0;
    // For clothes, the plain id holds 1 and the "@2" variant 2, giving 3. The "@3" worn on the pet
    // adds 1 only while hasPet is set, so the count is 4 with a pet and 3 without.
    const std::string scarf = core::clothTable(&n)[0].id;
    g.wardrobe[scarf] = 1;
    g.wardrobe[scarf + "@2"] = 2;
    g.hasPet = true;
    // The worn piece goes into the slot that findCloth gives for the base id.
    g.pet.wear[static_cast<int>(core::findCloth(scarf)->slot)] = scarf + "@3";
    EXPECT_EQ(cardOf(shopCards(g, 5), scarf)->count, 4);
    g.hasPet = false;
    EXPECT_EQ(cardOf(shopCards(g, 5), scarf)->count, 3);
}

TEST_F(ShopListTest, SellTabListsSurplusThenItemsDecorAndClothesButNoStorageCabinet) {
    g.inv["apple"] = 3;
    g.decor["tv"] = 1;
    g.decor["storage_cabinet"] = 1;
    int n = 0;
    const std::string cloth = core::clothTable(&n)[0].id;
    g.wardrobe[cloth] = 1;
    // The sell tab orders items, then decor, then clothes. It leaves out storage_cabinet even
    // though one is held, so only three cards remain.
    const std::vector<ShopCard> cards = shopCards(g, 4);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].id, "apple");
    EXPECT_EQ(cards[0].price, core::itemSellValue("apple"));
    EXPECT_EQ(cards[1].id, "tv");
    // Decor is priced by decorSellGain for one piece, not by a fixed sell value.
    EXPECT_EQ(cards[1].price, core::decorSellGain(g, "tv", 1));
    EXPECT_EQ(cards[2].id, cloth);
    EXPECT_EQ(cards[2].price, core::clothSellValue(cloth));
}

TEST_F(ShopListTest, TabsShareTheSpareWidthOrAreAllFiftyWide) {
    const std::vector<int> even = shopTabWidths({"aa", "aa", "aa", "aa", "aa", "aa"});
    // Each tab takes its label width plus 6, and the spare width of the 300-px bar is shared out
    // with integer division. With labels of width w: w + (300 - 6w) / 6 each.
    const int w = gfx::textWidth("aa") + 6;
    EXPECT_EQ(even, std::vector<int>(6, w + (300 - 6 * w) / 6));
    const std::string wide(80, 'm');
    // Once one label is too wide to fit, all six tabs fall back to 50 px, six times 50 making 300.
    EXPECT_EQ(shopTabWidths({wide, "a", "a", "a", "a", "a"}), std::vector<int>(6, 50));
}

// ---- Shop screen ----------------------------------------------------------

struct ShopScreenTest : ::testing::Test {
    // Works against the stored game, so store::saveGame effects can be read back through saved().
    Driver d;
    std::string dir;

    void SetUp() override {
        i18n::setLanguage("en");
        dir = testsupport::makeTempDir("store");
        store::initIn(dir);
        store::game() = core::Game{};
        // Catching sounds lets each test count the cues it caused. Clearing switches drops any TAB
        // value left over.
        frontdrv::catchSounds();
        testsupport::useSwitches();
    }
    void TearDown() override {
        // Resets switches and the stored game so the next test starts from a blank state.
        frontdrv::releaseSounds();
        testsupport::useSwitches();
        store::game() = core::Game{};
    }
    core::Game& g() { return store::game(); }
    void open(int tab) {
        // The TAB switch picks the starting tab. The room below the shop gives Back a screen to
        // return to, and one frame draws the shop.
        testsupport::useSwitches({{"TAB", std::to_string(tab)}});
        d.app.screens.clear();
        d.app.screens.push_back(makeRoom());
        d.app.screens.push_back(makeShop());
        d.frame();
    }
    // The game as the save file holds it.
    core::Game saved() {
        // Copies the live game, re-initialises the store from the same directory to load the file,
        // and captures that copy. It then puts the live game back, so the test keeps its in-memory
        // state.
        const core::Game live = g();
        store::initIn(dir);
        core::Game disk = store::game();
        store::game() = live;
        return disk;
    }
    // Turns to the card's page; its top-left corner on the 320-wide canvas.
    std::pair<int, int> showCard(int tab, const std::string& id) {
        const std::vector<ShopCard> cards = shopCards(g(), tab);
        int index = -1;
        // Takes the last matching index. One Right per full page of six cards reaches the card's
        // page.
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i].id == id) index = static_cast<int>(i);
        EXPECT_GE(index, 0) << id;
        for (int p = 0; p < index / 6; ++p) d.key(Key::Right);
        const int k = index % 6;
        const bool selling = tab == 4;
        // Cards are two columns, 155 px apart. Buying tabs start at y 37 with a 37-px row step;
        // the sell tab starts at y 35 with a 41-px step. Index 7, for example: one Right, k = 1,
        // so x 163, y 37.
        return {8 + (k % 2) * 155, (selling ? 35 : 37) + (k / 2) * (selling ? 41 : 37)};
    }
    void buy(int tab, const std::string& id) {
        const auto [x, y] = showCard(tab, id);
        // Clicks the middle of the 50-px buy button at the card's right edge: x + 121, y + 24.
        d.click(x + 149 - 50 + 22, y + 18 + 6);
    }
    void sheet(const char* name) {
        // Writes a screen picture only when KT_SHEETS names a directory; otherwise nothing is
        // written.
        if (const char* out = std::getenv("KT_SHEETS")) writeCanvasBmp(d.canvas, std::string(out) + "/" + name);
    }
};

TEST_F(ShopScreenTest, BuyingFoodSendsAParcelTakesCoinsAndSaves) {
    g().coins = 100;
    open(0);
    sheet("shop_care.bmp");
    const int price = core::findItem("apple")->price;
    buy(0, "apple");
    EXPECT_EQ(g().coins, 100 - price);
    ASSERT_EQ(g().parcel.size(), 1u);
    EXPECT_EQ(g().parcel[0].items.at("apple"), 1);
    // The purchase goes into a parcel, so the inventory stays empty until the parcel is unpacked.
    EXPECT_EQ(core::countOf(g().inv, "apple"), 0);  // only once unpacked
    EXPECT_EQ(frontdrv::count(Sfx::Buy), 1);
    EXPECT_EQ(d.app.toast, "Apple ordered! The courier will bring it soon.");
    EXPECT_EQ(saved().parcel, g().parcel);
    EXPECT_EQ(saved().coins, 100 - price);
    sheet("shop_bought.bmp");

    // The parcel reaches the porch and its food the inventory.
    const int64_t later = d.app.now() + 60;
    // Sixty seconds later the parcel counts as arrived. Unpacking index 0 moves its food into the
    // inventory.
    ASSERT_EQ(core::parcelsArrived(g(), later).size(), 1u);
    core::unpack(g(), 0);
    EXPECT_EQ(core::countOf(g().inv, "apple"), 1);
}

TEST_F(ShopScreenTest, FoodThatDoesNotFitIsRefusedButFurnitureStillSells) {
    g().coins = 10000;
    // Twenty foods of 100 units fill the twenty slots of a house without fridges.
    int n = 0;
    const core::ItemDef* rows = core::itemTable(&n);
    int filled = 0;
    // Stops at storageCapacity. It fills distinct foods other than apple with 100 units each, so
    // the apple itself is left unowned.
    for (int i = 0; i < n && filled < core::storageCapacity(g()); ++i)
        if (core::isFoodItem(rows[i].id) && std::string(rows[i].id) != "apple") {
            g().inv[rows[i].id] = 100;
            ++filled;
        }
    ASSERT_EQ(core::storageFreeFor(g(), "apple"), 0);
    open(0);
    sheet("shop_full.bmp");
    buy(0, "apple");
    // A refused buy leaves the coins and parcel list untouched, plays the buzz and shows the
    // pantry-full toast.
    EXPECT_EQ(g().coins, 10000);
    EXPECT_TRUE(g().parcel.empty());
    EXPECT_EQ(frontdrv::count(Sfx::Buzz), 1);
    EXPECT_EQ(d.app.toast, i18n::T("pantry.full"));

    open(1);
    // Furniture is not held to the food storage limit, so the same full house can still buy a TV.
    buy(1, "tv");
    EXPECT_EQ(g().coins, 10000 - core::findDecor("tv")->price);
    ASSERT_EQ(g().parcel.size(), 1u);
    EXPECT_EQ(g().parcel[0].decor.at("tv"), 1);
}

TEST_F(ShopScreenTest, ClothingTravelsAsAnItemAndReachesTheWardrobe) {
    int n = 0;
    const core::ClothDef* rows = core::clothTable(&n);
    std::string id;
    for (int i = 0; i < n && id.empty(); ++i)
        if (rows[i].price > 0) id = rows[i].id;
    g().coins = 5000;
    open(5);
    sheet("shop_clothes.bmp");
    buy(5, id);
    ASSERT_EQ(g().parcel.size(), 1u);
    // Clothing travels in the parcel's items map, yet unpacking places it in the wardrobe.
    EXPECT_EQ(g().parcel[0].items.at(id), 1);
    core::unpack(g(), 0);
    EXPECT_EQ(core::countOf(g().wardrobe, id), 1);
}

TEST_F(ShopScreenTest, AnUnaffordableBuyButtonDoesNothing) {
    g().coins = 0;
    open(0);
    buy(0, "apple");
    EXPECT_TRUE(g().parcel.empty());
    EXPECT_EQ(g().coins, 0);
}

TEST_F(ShopScreenTest, SellingDecorClampsToWhatIsHeldAndPaysItsGain) {
    g().decor["tv"] = 3;
    // The gain for all three is computed before the sale, while the TV count is still 3.
    const int gain = core::decorSellGain(g(), "tv", 3);
    open(4);
    sheet("shop_sell.bmp");
    const auto [x, y] = showCard(4, "tv");
    // "All" is the rightmost sell button.
    const std::string all = i18n::T("shop.sell_all");
    d.click(x + 149 - 4 - (gfx::textWidth(all) + 8) / 2, y + 26 + 6);
    EXPECT_EQ(core::countOf(g().decor, "tv"), 0);
    // The decor entry is erased, not left at zero.
    EXPECT_EQ(g().decor.count("tv"), 0u);
    // Coins started at 0, so they must equal exactly the sale gain.
    EXPECT_EQ(g().coins, gain);
    EXPECT_EQ(frontdrv::count(Sfx::Coin), 1);
    EXPECT_EQ(saved().coins, gain);
}

TEST_F(ShopScreenTest, SellingClothesPaysTheClothingValuePerPiece) {
    int n = 0;
    const std::string id = core::clothTable(&n)[0].id;
    g().wardrobe[id] = 2;
    open(4);
    const auto [x, y] = showCard(4, id);
    const std::string all = i18n::T("shop.sell_all");
    d.click(x + 149 - 4 - (gfx::textWidth(all) + 8) / 2, y + 26 + 6);
    // Each of the two pieces pays clothSellValue, and the wardrobe key is removed.
    EXPECT_EQ(g().coins, 2 * core::clothSellValue(id));
    EXPECT_EQ(g().wardrobe.count(id), 0u);
}

TEST_F(ShopScreenTest, RightKeyStopsAtTheLastPageWhileTheButtonWraps) {
    open(1);
    // Pages are the card count divided by six, rounded up: 13 cards give 3 pages.
    const int pages = static_cast<int>((shopCards(g(), 1).size() + 5) / 6);
    ASSERT_GT(pages, 2);
    for (int i = 0; i < pages + 3; ++i) d.key(Key::Right);
    sheet("shop_lastpage.bmp");
    const std::vector<ShopCard> cards = shopCards(g(), 1);
    // The first card of the last page sits at index (pages - 1) * 6. Its name is drawn at x 42, y
    // 40, fitted to 111 px.
    const std::string last = cards[static_cast<size_t>((pages - 1) * 6)].name;
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 37 + 3, ui::fitText(last, 149 - 38), kInk));
    // The ">" button goes past the last page back to the first, unlike the Right key.
    d.click(8 + 22 + 9, 162 + 7);  // ">"
    // An extra frame redraws after the click has been handled.
    d.frame();
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 37 + 3, ui::fitText(cards[0].name, 149 - 38), kInk));
}

TEST_F(ShopScreenTest, AnUnknownTabShowsFurnitureWithNoTabHighlighted) {
    open(9);
    const std::vector<ShopCard> cards = shopCards(g(), 1);
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 37 + 3, ui::fitText(cards[0].name, 149 - 38), kInk));
    // Tab 9 shows the furniture list, yet no tab in the bar band from y 19 to 33 is lit gold.
    EXPECT_TRUE(inkIn(d.canvas, 0, 19, 320, 33, 0xfffce07a).empty());  // no gold tab
    sheet("shop_tab9.bmp");
}

TEST_F(ShopScreenTest, TheSitterIsCalledFromTheCareTab) {
    g().hasPet = true;
    g().pet.stage = core::Stage::Child;
    g().inv["sitter"] = 1;
    open(0);
    sheet("shop_sitter.bmp");
    // The sitter button in the footer row of the care tab needs a child pet and one sitter in the
    // inventory. Using it spends the sitter, sets sitterUntil into the future and plays the
    // success cue.
    d.click(8 + 46 + 10, 162 + 7);
    EXPECT_EQ(core::countOf(g().inv, "sitter"), 0);
    EXPECT_GT(g().pet.sitterUntil, d.app.now());
    EXPECT_EQ(frontdrv::count(Sfx::Success), 1);
}

TEST_F(ShopScreenTest, BackClosesTheShop) {
    open(0);
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "room");
}

// ---- Pantry ---------------------------------------------------------------

struct PantryTest : ShopScreenTest {
    // Opens the pantry for a room and a piece index, over a room so Back has somewhere to go.
    void openPantry(const std::string& room, int piece) {
        d.app.screens.clear();
        d.app.screens.push_back(makeRoom());
        d.app.screens.push_back(makePantry(room, piece));
        d.frame();
    }
    int addPiece(const std::string& id, int level) {
        // Appends a placed piece to the kitchen at (100, 140) with the given level, and returns
        // its index for openPantry.
        auto& list = g().house["kitchen"];
        core::Placed p;
        p.id = id;
        p.x = 100;
        p.y = 140;
        p.level = level;
        list.push_back(p);
        return static_cast<int>(list.size()) - 1;
    }
};

TEST_F(PantryTest, AFridgeGetsFourRowsAndTenPipsAFreezerTwentyThinOnes) {
    const int fridge = addPiece("fridge", 3);
    const int freezer = addPiece("freezer", 0);
    openPantry("kitchen", fridge);
    sheet("pantry_fridge.bmp");
    // Ten 6-px pips on a 7-px step: the tenth ends at 14 + 63 + 5.
    EXPECT_EQ(d.canvas.get(14 + 9 * 7, 132), kInk);
    // The first three pips carry the lit fill; the fourth carries the unlit one.
    EXPECT_EQ(d.canvas.get(14 + 2 * 7 + 1, 133), 0xfff7d154u);  // level 3 lights three
    EXPECT_EQ(d.canvas.get(14 + 3 * 7 + 1, 133), 0xffd7d2dcu);
    EXPECT_NE(d.canvas.get(14 + 10 * 7, 132), kInk);

    openPantry("kitchen", freezer);
    sheet("pantry_freezer.bmp");
    // The freezer draws twenty 3-px pips on a 4-px step. The twentieth starts at x 90, and x 94
    // holds no pip.
    EXPECT_EQ(d.canvas.get(14 + 19 * 4, 132), kInk);
    EXPECT_NE(d.canvas.get(14 + 19 * 4 + 3, 132), kInk);  // 3 wide, then a gap
    EXPECT_NE(d.canvas.get(14 + 20 * 4, 132), kInk);
}

TEST_F(PantryTest, AShelfOrAnUnknownPieceGivesTheGeneralView) {
    g().coins = 999;
    const int shelf = addPiece("pantry_shelf", 0);
    // A shelf, an index past the list, an unknown room and an empty room with -1 all fall back to
    // the general view. That view has no pips at (14, 132) and no coin purse at the top right.
    for (auto [room, piece] : std::vector<std::pair<std::string, int>>{{"kitchen", shelf}, {"kitchen", 99}, {"nowhere", 0}, {"", -1}}) {
        openPantry(room, piece);
        EXPECT_NE(d.canvas.get(14, 132), kInk) << room << piece;  // no pips
        EXPECT_FALSE(showsText(d.canvas, 280, 3, "999", kCream)) << room << piece;  // no purse
    }
    // A shelf makes the dry store part of the status line.
    EXPECT_GT(core::dryCapacity(g()), 0);
}

TEST_F(PantryTest, UpgradingAFridgeTakesCoinsRaisesItsLevelAndSaves) {
    const int fridge = addPiece("fridge", 1);
    g().coins = 200;
    openPantry("kitchen", fridge);
    // The upgrade button sits right of the pips. From level 1 it costs 150 here: 200 coins leave
    // 50.
    d.click(236 + 35, 132 + 8);
    EXPECT_EQ(g().house["kitchen"][static_cast<size_t>(fridge)].level, 2);
    EXPECT_EQ(g().coins, 50);
    EXPECT_EQ(frontdrv::count(Sfx::Coin), 1);
    EXPECT_EQ(frontdrv::count(Sfx::Pickup), 1);
    // The toast names the space a level adds.
    EXPECT_EQ(d.app.toast, "Upgraded! 30 more space in the fridge.");
    EXPECT_EQ(saved().house["kitchen"][static_cast<size_t>(fridge)].level, 2);
    // 200 needed now; 50 coins leave the button disabled.
    d.click(236 + 35, 132 + 8);
    EXPECT_EQ(g().house["kitchen"][static_cast<size_t>(fridge)].level, 2);
}

TEST_F(PantryTest, SpoiledCellsComeFirstAndATapThrowsThemAllAway) {
    g().inv["apple"] = 5;
    g().inv["bread"] = 9;
    g().spoil["apple"] = 4;
    openPantry("", -1);
    sheet("pantry_spoiled.bmp");
    // General view on a 320 canvas: 3 columns of 98 from x 8.
    EXPECT_TRUE(showsText(d.canvas, 8 + 16, 22 + 12, "spoiled: 4", 0xff9b2a35));
    EXPECT_TRUE(showsText(d.canvas, 8 + 97 + 6 + 16, 22 + 12, "9", 0xff6a4596));  // most units first
    // Clicking the first cell, the spoiled apples, throws away all four spoiled units at once. It
    // empties the spoil map, and the save confirms it.
    d.click(8 + 40, 22 + 10);
    EXPECT_TRUE(g().spoil.empty());
    EXPECT_EQ(d.app.toast, "4 x thrown away");
    EXPECT_EQ(frontdrv::heard().back(), (frontdrv::Cue{Sfx::Tick, 0.8, 0}));
    EXPECT_TRUE(saved().spoil.empty());
}

TEST_F(PantryTest, FullStorageShowsARedGaugeAndAYellowStatus) {
    int n = 0;
    const core::ItemDef* rows = core::itemTable(&n);
    // Twenty foods at 100 units fill a house without fridges; the assert checks that used equals
    // capacity.
    for (int i = 0, filled = 0; i < n && filled < 20; ++i)
        if (core::isFoodItem(rows[i].id)) {
            g().inv[rows[i].id] = 100;
            ++filled;
        }
    ASSERT_EQ(core::storageUsed(g()), core::storageCapacity(g()));
    openPantry("", -1);
    sheet("pantry_full.bmp");
    // The gauge pixel at (118, 168) turns red when storage is full, and yellow status text appears
    // right of x 124.
    EXPECT_EQ(d.canvas.get(8 + 43 + 67, 168), 0xffd8433cu);
    EXPECT_FALSE(inkIn(d.canvas, 8 + 116, 160, 320, 178, 0xfff7d154).empty());
}

TEST_F(PantryTest, AnEmptyPantrySaysSo) {
    openPantry("", -1);
    // The empty message is centred at y 80, and Back still returns to the room.
    EXPECT_TRUE(showsText(d.canvas, 160 - gfx::textWidth(i18n::T("pantry.empty")) / 2, 80, i18n::T("pantry.empty"),
                          0xff6b6474));
    d.key(Key::Back);
    EXPECT_EQ(d.top(), "room");
}

// Builds a card title the way the cards draw it: the translated item name on one line, fitted into
// 149 - 38 = 111 px.
std::string fitTextFor(const std::string& id) { return ui::fitText(ui::oneLineName(i18n::T(("item." + id).c_str())), 149 - 38); }

// ---- Merchant -------------------------------------------------------------

struct MerchantTest : ShopScreenTest {
    void openMerchant(int tab) {
        // Same as open, but the merchant screen sits over the room.
        testsupport::useSwitches({{"TAB", std::to_string(tab)}});
        d.app.screens.clear();
        d.app.screens.push_back(makeRoom());
        d.app.screens.push_back(makeMerchant());
        d.frame();
    }
    // Fills the twenty slots of a house without fridges.
    void fillStorage() {
        // Puts 100 units of each of the first twenty foods, so no storage is free.
        int n = 0;
        const core::ItemDef* rows = core::itemTable(&n);
        for (int i = 0, filled = 0; i < n && filled < 20; ++i)
            if (core::isFoodItem(rows[i].id)) {
                g().inv[rows[i].id] = 100;
                ++filled;
            }
        ASSERT_EQ(core::storageFree(g()), 0);
    }
    void clickAll(int x, int y) {
        // Clicks the "All" sell button of a card at (x, y), with the same geometry sellCardBody
        // uses.
        const std::string all = i18n::T("shop.sell_all");
        d.click(x + 149 - 4 - (gfx::textWidth(all) + 8) / 2, y + 26 + 6);
    }
};

TEST_F(MerchantTest, AnEmptySellListExplainsAndTheFooterShowsTheBonus) {
    openMerchant(0);
    sheet("merchant_empty.bmp");
    const std::string empty = i18n::T("merchant.empty");
    EXPECT_TRUE(showsText(d.canvas, 160 - gfx::textWidth(empty) / 2, 90, empty, 0xff6b6474));
    // With nothing to sell, the footer still shows cream text, the bonus line. The level label is
    // right-aligned to x 258 at y 22.
    EXPECT_FALSE(inkIn(d.canvas, 0, 160, 320, 178, kCream).empty());
    EXPECT_TRUE(showsText(d.canvas, 258 - gfx::textWidth("Level 1"), 22, "Level 1", 0xff6a4596));
}

TEST_F(MerchantTest, SellingPaysTheLevelPriceAndSaves) {
    g().inv["carrot"] = 3;
    openMerchant(0);
    sheet("merchant_sell.bmp");
    clickAll(8, 35);
    const int price = core::merchantPrice("carrot", 1);
    EXPECT_EQ(g().coins, 3 * price);
    // Merchant experience grows by the same amount as the coins earned.
    EXPECT_EQ(g().merchantXp, 3 * price);
    EXPECT_EQ(frontdrv::count(Sfx::Coin), 1);
    EXPECT_EQ(d.app.toast, fmt(i18n::T("shop.sold"), "Carrot", 3 * price));
    EXPECT_EQ(saved().coins, 3 * price);
}

TEST_F(MerchantTest, ASaleReachingANewLevelCheersInstead) {
    g().inv["carrot"] = 1;
    // 899 experience plus one carrot is enough to reach level 10, per the assertion below.
    g().merchantXp = 899;
    openMerchant(0);
    clickAll(8, 35);
    EXPECT_EQ(core::merchantLevel(g()), 10);
    // A level-up replaces the sold toast with the level-up toast and plays the win cue rather than
    // the coin cue.
    EXPECT_EQ(d.app.toast, fmt(i18n::T("merchant.levelup"), 10));
    EXPECT_EQ(frontdrv::count(Sfx::Win), 1);
    d.frame();
    sheet("merchant_top.bmp");
    // After a redraw, the level bar is filled gold to its end at x 314.
    EXPECT_EQ(d.canvas.get(263 + 51, 26), 0xfff7d154u);  // full gold bar
}

TEST_F(MerchantTest, TabTwoShowsTheOffersWithNoTabLitUntilOneIsChosen) {
    openMerchant(2);
    // Tab 2 shows the offers, with the rat trap first, yet no tab from x 0 to 170 is lit.
    const std::string trap = fitTextFor("rat_trap");
    EXPECT_TRUE(showsText(d.canvas, 8 + 34, 37 + 3, trap, kInk));
    EXPECT_TRUE(inkIn(d.canvas, 0, 19, 170, 33, 0xfffce07a).empty());
    d.click(84 + 39, 19 + 7);
    // The mouse is moved off the canvas, so only a chosen tab, not a hovered one, can account for
    // the gold.
    d.frame([](App& a) { a.mouseX = a.mouseY = -1; });
    sheet("merchant_tab.bmp");
    EXPECT_FALSE(inkIn(d.canvas, 84, 19, 162, 33, 0xfffce07a).empty());
}

TEST_F(MerchantTest, BuyingAnOfferChecksTheStorageOnlyForFood) {
    g().coins = 1000;
    fillStorage();
    // The offers are computed with the same time and zone offset the screen uses, so the food's
    // index matches its card.
    const std::vector<std::string> offers = core::merchantOffers(g(), d.app.now(), d.app.tzOffset());
    std::string food;
    for (const std::string& id : offers)
        if (food.empty() && core::isFoodItem(id)) food = id;
    ASSERT_FALSE(food.empty());
    const int index = static_cast<int>(std::find(offers.begin(), offers.end(), food) - offers.begin());
    openMerchant(1);
    sheet("merchant_offers.bmp");
    // The rat trap is the first card and needs no storage.
    d.click(8 + 149 - 50 + 22, 37 + 18 + 6);
    EXPECT_EQ(core::countOf(g().decor, "rat_trap"), 1);
    // The rat trap costs 40 here (1000 to 960) and is bought even though storage is full, because
    // it is not food.
    EXPECT_EQ(g().coins, 960);
    EXPECT_EQ(frontdrv::count(Sfx::Buy), 1);
    EXPECT_EQ(saved().coins, 960);

    for (int p = 0; p < index / 6; ++p) d.key(Key::Right);
    const int k = index % 6;
    // Reaches the food card with the buying-tab geometry from showCard. The buy is refused: coins
    // stay 960, with a buzz and the full toast.
    d.click(8 + (k % 2) * 155 + 149 - 50 + 22, 37 + (k / 2) * 37 + 18 + 6);
    EXPECT_EQ(g().coins, 960);
    EXPECT_EQ(frontdrv::count(Sfx::Buzz), 1);
    EXPECT_EQ(d.app.toast, i18n::T("pantry.full"));
}

// Pictures in German, whose texts run longest, for a look (KT_SHEETS).
TEST_F(MerchantTest, SheetsInGerman) {
    // Only draws pictures; without KT_SHEETS it is skipped before touching any state.
    if (!std::getenv("KT_SHEETS")) GTEST_SKIP() << "KT_SHEETS not set";
    i18n::setLanguage("de");
    g().coins = 5000;
    g().inv["carrot"] = 1234;
    g().inv["sitter"] = 1;
    g().hasPet = true;
    g().pet.stage = core::Stage::Child;
    g().decor["tv"] = 2;
    g().spoil["apple"] = 3;
    for (int tab : {0, 1, 3, 4, 5}) {
        open(tab);
        sheet(("de_shop_" + std::to_string(tab) + ".bmp").c_str());
    }
    openMerchant(0);
    sheet("de_merchant_0.bmp");
    openMerchant(1);
    sheet("de_merchant_1.bmp");
    core::Placed fridge;
    fridge.id = "fridge";
    fridge.level = 10;
    g().house["kitchen"].push_back(fridge);
    d.app.screens.clear();
    // The pantry is opened without a room beneath it, for piece 0 of the kitchen, the level 10
    // fridge just added.
    d.app.screens.push_back(makePantry("kitchen", 0));
    d.frame();
    sheet("de_pantry.bmp");
    // Puts the language back to English, since setLanguage changes a global setting.
    i18n::setLanguage("en");
}

}  // namespace
