// Animals up close, through whole room frames with the mouse: the name tag
// over the animal under the pointer, the card its tap opens with renaming,
// packing, selling and thinning, eggs and milk picked up from the floor,
// troughs filled and upgraded by tap, and no run of taps that leaves the room
// deaf to the next one.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/room/room_card.h"
#include "app/room/room_taps.h"
#include "app/room/room_update.h"
#include "core/decor.h"
#include "core/farm.h"
#include "core/items.h"
#include "core/livestock.h"
#include "core/pantry.h"
#include "core/pieces.h"
#include "core/quests.h"
#include "core/timemath.h"
#include "frame_driver.h"
#include "garden_room_fixture.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"
#include "support/tempdir.h"
#include "room_switches.h"

using namespace app;
using gardenfix::GardenRoom;
using gardenfix::kNoon;
using gardenfix::piece;
using gardenfix::animal;
using sound::Sfx;

namespace {

constexpr uint32_t kInk = 0xff2b1d33;
constexpr uint32_t kMuted = 0xff6b6474;
// cardShown and cardHeightSeen sample this fill at x 246 to tell where the card is drawn.
constexpr uint32_t kCardFill = 0xfff7e3c4;

// The feed's item id goes in text and the units in state. The trough test shows an upgrade raising
// level from 0 to 1.
core::Placed trough(int x, const char* feed, int units, int level = 0) {
    core::Placed t = piece("trough", x, 150);
    t.text = feed;
    t.state = units;
    t.level = level;
    return t;
}

}  // namespace

struct AnimalCard : GardenRoom {
    void enter(const char* place) {
        // A clear sky: a thunder flash or its toast would cover the card.
        testsupport::useSwitches({{"WEATHER", "clear"}});
        roomfix::takeSwitches(*room);
        game().here = game().petRoom = place;
        // operator[] makes sure the place has a piece list before the first frame draws it.
        game().house[place];
        frame();
        holdPet(20);
        // The log is cleared so that sounds from entering do not count toward the test's checks.
        clearLog();
    }
    Room::Crit& crit(size_t i) { return room->animals.crits[i]; }
    void hover(int x, int y) {
        app.mouseX = x;
        app.mouseY = y;
        frame();
    }
    // Points at animal i, just above its feet.
    void pointAt(size_t i) { hover(static_cast<int>(std::lround(crit(i).x)), pieces()[i].y - 5); }
    // This is the tag's rectangle from the room's own layout, which is the same one the taps hit.
    Rect tag(size_t i) { return tagRect(room->animals, game(), i); }
    void openCard(size_t i) {
        pointAt(i);
        const Rect r = tag(i);
        // The click lands at mid-width, 6 px below the tag's top, which is the middle of its 12 px
        // height.
        click(r.x + r.w / 2, r.y + 6);
    }
    // A spot of the card below the toast's bubble, which may be shown over it.
    bool cardShown() { return canvas.get(246, 70) == kCardFill; }
    // The text arrives as one frame's typed input, so each call adds to what was typed before.
    void type(const std::string& text) {
        app.text = text;
        frame();
    }
};

// ---- the name tag ----

TEST_F(AnimalCard, TagStandsAtItsHeightOverEachKindAndStaysOnScreen) {
    // Each kind sets the tag at its own height above the feet, and the tag rises further when a
    // product is ready. Edge cases only check that the tag is clamped to the screen.
    struct Case {
        const char* name;
        const char* place;
        core::Placed animal;
        int aboveFeet;  // the tag's top over the feet; 0 only checks the edges
    };
    core::Placed high = piece("cat", 160, 40);
    const Case cases[] = {
        {"cow with milk ready", "barn_cows", animal("cow", 160, true), 55},
        {"cow", "barn_cows", animal("cow", 160), 39},
        {"hen with an egg ready", "barn_hens", animal("chicken", 160, true), 45},
        {"rooster", "barn_hens", animal("rooster", 160), 31},
        {"cat", "living", piece("cat", 160), 31},
        {"cow at the left edge", "barn_cows", animal("cow", 4), 0},
        {"cat at the right edge", "living", piece("cat", 317), 0},
        {"cat up high", "living", high, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.place);
        pieces() = {c.animal};
        frame();
        pointAt(0);
        ASSERT_EQ(room->animals.tagIndex, 0);
        const Rect r = tag(0);
        if (c.aboveFeet) {
            EXPECT_EQ(r.y, c.animal.y - c.aboveFeet);
        }
        EXPECT_GE(r.x, 2);
        // The tag keeps a 2 px margin at each side and stays at or below y 16.
        EXPECT_LE(r.x + r.w, 318);
        EXPECT_GE(r.y, 16);
        EXPECT_EQ(r.h, 12);
        // The width is the name's text width plus 12, 6 px on each side.
        EXPECT_EQ(r.w, gfx::textWidth(critName(c.animal), 1) + 12);
        EXPECT_TRUE(frontdrv::showsText(canvas, r.x + 3, r.y + 1, critName(c.animal), kMuted));
        game().house.erase(c.place);
        // Moving the mouse off screen and waiting 1.5 s lets this case's tag fade before the next
        // case.
        app.mouseX = app.mouseY = -1;
        wait(1.5);
    }
}

TEST_F(AnimalCard, TagFadesAfterThePointerLeavesAndNamedAnimalsShowTheirName) {
    enter("living");
    core::Placed cat = piece("cat", 120);
    cat.name = "Mimi";
    put(cat);
    // The second cat overlaps the first, which tests which one the pointer picks.
    put(piece("cat", 120));  // lies right on top of the first
    frame();
    pointAt(0);
    EXPECT_EQ(room->animals.tagIndex, 0) << "the earlier of two overlapping animals";
    const Rect r = tag(0);
    sheet("tag-named.bmp");
    // A named animal's tag is drawn in kInk. An unnamed one's is in kMuted, as in the case table
    // above.
    EXPECT_TRUE(frontdrv::inked(canvas, r.x + 3, r.y + 1, "Mimi", kInk));
    hover(-1, -1);
    wait(0.6);
    // The tag is still there 0.6 s after the pointer left, and gone by 1.6 s.
    EXPECT_GT(room->animals.tagUntil, room->t) << "the tag outlives the pointer for a moment";
    wait(1.0);
    EXPECT_LE(room->animals.tagUntil, room->t);
    click(r.x + r.w / 2, r.y + 6);
    EXPECT_EQ(room->animals.cardIndex, -1) << "a tap where a faded tag stood opens nothing";
}

// ---- the card ----

struct CowCard : AnimalCard {
    void SetUp() override {
        AnimalCard::SetUp();
        enter("barn_cows");
        // Every CowCard test starts with one cow, a trough of hay, and 5 hay in stock.
        put(animal("cow", 160));
        put(trough(270, "hay", 10));
        game().inv["hay"] = 5;
        frame();
    }
    // Button centres of a cow's card without hints: the eats line adds 10.
    static constexpr int kRename = 75, kPack = 92, kSell = 109, kThin = 126;
    // Close sits 15 px below the last button's row: y 128 without thinning and 145 with it.
    int closeY(bool thin) const { return (thin ? 130 : 113) + 8 + 7; }
};

TEST_F(CowCard, TagOpensTheCardAndBackOrCloseShutIt) {
    openCard(0);
    ASSERT_EQ(room->animals.cardIndex, 0);
    EXPECT_EQ(room->animals.cardId, "cow");
    EXPECT_TRUE(heard(Sfx::Tick));
    EXPECT_TRUE(cardShown());
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 172, 32, critName(pieces()[0]), kInk));
    // The herd line counts the cows of this barn.
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 172, 43, "Herd: 1", kMuted));

    key(Key::Back);
    EXPECT_EQ(room->animals.cardIndex, -1);
    // The first back key closes only the card.
    EXPECT_EQ(topName(), "room") << "back closes the card, not the room";
    EXPECT_TRUE(heard(Sfx::Back));

    openCard(0);
    ASSERT_EQ(room->animals.cardIndex, 0);
    click(160, closeY(false));
    EXPECT_EQ(room->animals.cardIndex, -1);
    // Closing the card without a change does not save.
    EXPECT_EQ(gardenfix::saves(), 0);
}

TEST_F(CowCard, TheCardTakesEveryClickWhileOpen) {
    game().drop["barn_cows"] = {{"milk", 100, 150}};
    openCard(0);
    // The dimmed card swallows the tap, so the milk under it is not picked up.
    click(100, 144);  // the milk lies under the dimmed card
    EXPECT_EQ(game().drop["barn_cows"].size(), 1u);
    EXPECT_EQ(room->animals.cardIndex, 0);
}

TEST_F(CowCard, RenamingStoresTheNameAndAnEmptyNameBringsTheKindBack) {
    openCard(0);
    click(160, kRename);
    ASSERT_TRUE(room->animals.renaming);
    EXPECT_TRUE(room->wantsText());
    type("Bel");
    // Typed text is appended, so "Bel" and then "la" give "Bella".
    type("la");
    sheet("card-rename.bmp");
    key(Key::Enter);
    EXPECT_FALSE(room->animals.renaming);
    EXPECT_EQ(pieces()[0].name, "Bella");
    EXPECT_EQ(gardenfix::saves(), 1);
    EXPECT_TRUE(heard(Sfx::Success));
    frame();
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 172, 32, "Bella", kInk));

    click(160, kRename);
    ASSERT_TRUE(room->animals.renaming);
    // A new rename starts with the current name already in the buffer.
    EXPECT_EQ(room->animals.nameBuffer, "Bella");
    for (int k = 0; k < 5; ++k) key(Key::Backspace);
    EXPECT_EQ(room->animals.nameBuffer, "");
    click(120, 89);  // OK
    // Confirming an empty name clears it, and the card title goes back to the kind's name.
    EXPECT_EQ(pieces()[0].name, "");
    frame();
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 172, 32, i18n::T("decor.cow"), kInk));

    click(160, kRename);
    type("Zora");
    // Close leaves the renaming without storing "Zora", and the card stays open.
    click(200, 89);  // Close leaves the name as it was
    EXPECT_FALSE(room->animals.renaming);
    EXPECT_EQ(pieces()[0].name, "");
    EXPECT_EQ(room->animals.cardIndex, 0);
}

TEST_F(CowCard, PackingPutsTheCowAwayButAYoungOneStays) {
    pieces()[0].state = static_cast<int>(kNoon / 60) - 100;  // born 100 minutes ago
    openCard(0);
    // The young one's card says so, which moves the buttons down.
    const int hint = 10 * static_cast<int>(gfx::wrap(i18n::T("farm.young"), 164).size()) + 4;
    sheet("card-young.bmp");
    click(160, kPack + hint);
    EXPECT_EQ(app.toast, i18n::T("farm.young"));
    // A young cow cannot be packed: it stays in the herd with a denied sound.
    EXPECT_TRUE(heard(Sfx::Denied));
    EXPECT_EQ(core::herdSize(game(), "barn_cows", "cow"), 1);

    pieces()[0].state = 0;
    pieces()[0].name = "Bella";
    frame();
    sheet("card-named.bmp");
    click(160, kPack);
    EXPECT_EQ(core::herdSize(game(), "barn_cows", "cow"), 0);
    // The packed cow goes back into the decor stock. The card and tag close, and the toast uses
    // its name.
    EXPECT_EQ(core::countOf(game().decor, "cow"), 1);
    EXPECT_EQ(app.toast, "Bella is packed away.");
    EXPECT_EQ(room->animals.cardIndex, -1);
    EXPECT_EQ(room->animals.tagIndex, -1);
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(CowCard, SellingAsksFirstAndTheQuestionLapsesAfterThreeSeconds) {
    const int value = core::placedSellValue(pieces()[0]);
    const int coins = game().coins;
    openCard(0);
    click(160, kSell);
    // The first tap on sell only sets confirm to 1 and draws "Sure?" 7 px above the button's
    // centre.
    EXPECT_EQ(room->animals.confirm, 1);
    frame();
    sheet("card-sure.bmp");
    EXPECT_TRUE(frontdrv::inked(canvas, 160 - gfx::textWidth("Sure?", 1) / 2, kSell - 7, "Sure?", kInk));
    // After 3.2 s the question has lapsed and the cow is still in the herd.
    wait(3.2);
    EXPECT_EQ(room->animals.confirm, 0);
    EXPECT_EQ(core::herdSize(game(), "barn_cows", "cow"), 1);

    click(160, kSell);
    wait(1.0);
    // The second tap comes 1 s after the first, within the window, so the cow is sold for its sell
    // value and the game saves once.
    click(160, kSell);
    EXPECT_EQ(core::herdSize(game(), "barn_cows", "cow"), 0);
    EXPECT_EQ(game().coins, coins + value);
    EXPECT_EQ(app.toast, fmt(i18n::T("animal.sold"), i18n::T("decor.cow"), value));
    EXPECT_TRUE(heard(Sfx::Coin));
    EXPECT_EQ(room->animals.cardIndex, -1);
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(CowCard, ThinningSellsTheLatestUnnamedBeyondTheKeep) {
    // These are added to SetUp's cow, making five cows. The last one added is named Bella.
    for (int x : {60, 100, 200, 240}) put(animal("cow", x));
    pieces()[3].name = "Bella";
    frame();
    // Each sold cow counts at the value of cow 0, so the coins expected for three of them are 3 ×
    // value.
    const int value = core::placedSellValue(pieces()[0]);
    const int coins = game().coins;
    openCard(0);
    ASSERT_EQ(room->animals.cardIndex, 0);
    // Five cows, one named, two kept: three may go.
    sheet("card-herd.bmp");
    click(160, kThin);
    // Thinning also asks first, with confirm set to 2.
    EXPECT_EQ(room->animals.confirm, 2);
    click(160, kThin);
    EXPECT_EQ(core::herdSize(game(), "barn_cows", "cow"), 2);
    EXPECT_EQ(game().coins, coins + 3 * value);
    EXPECT_EQ(app.toast, fmt(i18n::T("animal.thinned"), 3, 3 * value));
    const auto& left = pieces();
    // The named cow is among the two that remain.
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const core::Placed& p) { return p.name == "Bella"; }));
    EXPECT_EQ(room->animals.cardIndex, -1);
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(AnimalCard, APonysCardHasNoPackOrSellAndIsShorter) {
    enter("pony_stable");
    put(animal("pony_blonde", 160));
    put(trough(270, "hay", 10));
    game().inv["hay"] = 5;
    frame();
    openCard(0);
    ASSERT_EQ(room->animals.cardIndex, 0);
    // The pony's card ends above y 136, where a cow's card still shows fill.
    EXPECT_NE(canvas.get(246, 26 + 110), kCardFill) << "no panel where a cow's card reaches";
    click(160, 92);  // where a cow's card has "pack"
    EXPECT_EQ(core::herdSize(game(), "pony_stable", "pony_blonde"), 1);
    // A tap at the cow's pack row closes the pony's card instead and sells nothing.
    EXPECT_EQ(room->animals.cardIndex, -1) << "the close button moved up into that place";
}

TEST_F(AnimalCard, HintsSayWhatTheAnimalLacks) {
    // For each case, the card shows the first wrapped line of the hint in 0xff9b2a35. The hint
    // sits at y 55 for house pets and 10 px lower for farm animals, below their eats line.
    struct Case {
        const char* name;
        const char* place;
        std::vector<core::Placed> pieces;
        int dirt;       // barn dirt spots
        bool ownsHay;
        const char* hint;
        int y;          // below the eats line of farm animals
    };
    core::Placed cat = piece("cat", 160);
    const Case cases[] = {
        {"hungry cat without bowl", "living", {cat}, 0, true, "pet.nobowl", 55},
        {"hungry cat with a bowl", "living", {cat, piece("pet_bowl", 250)}, 0, true, "pet.hungry", 55},
        {"hen without rooster", "barn_hens", {animal("chicken", 160), trough(270, "grain", 5)}, 0, true,
         "farm.norooster", 65},
        {"goat without billy", "barn_goats", {animal("goat", 160), trough(270, "hay", 5)}, 0, true, "farm.nobilly", 65},
        {"cow without hay", "barn_cows", {animal("cow", 160), trough(270, "hay", 5)}, 0, false, "farm.hay_hint", 65},
        {"cow in a dirty barn", "barn_cows", {animal("cow", 160), trough(270, "hay", 5)}, 2, true, "barn.dirty", 65},
        {"cow in a filthy barn", "barn_cows", {animal("cow", 160), trough(270, "hay", 5)}, 4, true, "barn.sick", 65},
        {"cow without trough", "barn_cows", {animal("cow", 160)}, 0, true, "farm.trough_hint", 65},
    };
    // Two days before noon makes the house pets hungry. The farm cases do not depend on it.
    game().petCareAt = kNoon - 2 * 86400;  // house pets last ate long ago
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(c.place);
        pieces() = c.pieces;
        // There is always grain, so only the hay and dirt settings pick the farm hints.
        game().inv = {{"grain", 5}};
        if (c.ownsHay) game().inv["hay"] = 5;
        game().barnDirt.erase(c.place);
        // The barn dirt spots are 30 px apart, starting at x 60.
        for (int k = 0; k < c.dirt; ++k) game().barnDirt[c.place].push_back(60 + 30 * k);
        frame();
        openCard(0);
        ASSERT_EQ(room->animals.cardIndex, 0);
        const std::vector<std::string> lines = gfx::wrap(i18n::T(c.hint), 164);
        EXPECT_TRUE(frontdrv::showsCentred(canvas, 160, c.y, lines[0], 0xff9b2a35));
        key(Key::Back);
        game().house.erase(c.place);
        game().barnDirt.erase(c.place);
    }
}

// The panel's height, read off the picture below the toast's bubble: its
// fill ends one row above its bottom line.
int cardHeightSeen(const gfx::Canvas& c) {
    // The scan starts at y 70, below the toast's bubble. Suppose the first row without fill is
    // 150: that row is the bottom line, and the card, from its top at 26, is 125 tall.
    int y = 70;
    while (y < 180 && c.get(246, y) == kCardFill) ++y;
    return y + 1 - 26;
}

TEST_F(AnimalCard, InEveryLanguageTheLongestHintLeavesCloseOnTheScreen) {
    // Real fonts are loaded so that each language's text wraps at its true width.
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));
    struct Case {
        const char* name;
        const char* place;
        const char* kind;
        // Herds of three show the thinning button. The mate kind exists only to take the
        // rooster-missing hint away, so another hint shows.
        const char* mate;  // a second kind that lives with the herd, or null
        const char* feed;
        bool trough;
        bool ownsFeed;
        int dirt;
    };
    // Herds of three, so the thinning button shows too: the tallest cards.
    const Case cases[] = {
        {"cows without hay", "barn_cows", "cow", nullptr, "hay", true, false, 0},
        {"cows in a dirty barn", "barn_cows", "cow", nullptr, "hay", true, true, 2},
        {"cows in a filthy barn", "barn_cows", "cow", nullptr, "hay", true, true, 4},
        {"cows without a trough", "barn_cows", "cow", nullptr, "hay", false, true, 0},
        {"hens without a rooster", "barn_hens", "chicken", nullptr, "grain", true, true, 0},
        {"hens without grain", "barn_hens", "chicken", "rooster", "grain", true, false, 0},
        {"goats without a billy", "barn_goats", "goat", nullptr, "hay", true, true, 0},
    };
    for (const i18n::Language& lang : i18n::languages()) {
        testsupport::useLanguage(lang.code);
        for (const Case& c : cases) {
            SCOPED_TRACE(lang.code + " " + c.name);
            enter(c.place);
            pieces().clear();
            for (int x : {120, 160, 200}) put(animal(c.kind, x));
            if (c.mate) put(animal(c.mate, 240));
            if (c.trough) put(trough(280, c.feed, 5));
            game().inv.clear();
            if (c.ownsFeed) game().inv[c.feed] = 5;
            game().barnDirt.erase(c.place);
            for (int k = 0; k < c.dirt; ++k) game().barnDirt[c.place].push_back(60 + 30 * k);
            frame();
            // The card opened is the middle cow's, at x 160.
            openCard(1);
            ASSERT_EQ(room->animals.cardIndex, 1);
            const int H = cardHeightSeen(canvas);
            if (lang.code == "mg" && c.mate) sheet("card-mg-hens.bmp");
            EXPECT_LE(26 + H, 180) << "the whole card is on the screen";
            // Close's middle is 15 px below the card's height, as in CowCard::closeY.
            click(160, H + 15);  // the middle of Close, at the card's foot
            EXPECT_EQ(room->animals.cardIndex, -1) << "Close took the tap";
            game().house.erase(c.place);
            game().barnDirt.erase(c.place);
        }
    }
    gfx::closeFonts();
}

// ---- floor drops ----

TEST_F(AnimalCard, OfTwoEggsOnEachOtherTheFrontOneIsPickedUp) {
    enter("barn_hens");
    // The two eggs overlap. The one at y 146 is drawn lower on the screen, so it lies in front.
    game().drop["barn_hens"] = {{"hen_egg", 100, 140}, {"hen_egg", 102, 146}};
    frame();
    sheet("barn-drops.bmp");
    // One tap takes one egg, sends one icon flying toward the inventory, and saves once.
    click(101, 136);
    ASSERT_EQ(game().drop["barn_hens"].size(), 1u);
    EXPECT_EQ(game().drop["barn_hens"][0].y, 140) << "the lower one on the screen went first";
    EXPECT_EQ(core::countOf(game().inv, "hen_egg"), 1);
    EXPECT_EQ(app.toast, fmt(i18n::T("farm.collect"), 1, i18n::T("item.hen_egg")));
    EXPECT_TRUE(heard(Sfx::Pickup));
    EXPECT_TRUE(heard(Sfx::Coin, 1.3, 0.1));
    EXPECT_EQ(room->fx.flyIcons.size(), 1u);
    EXPECT_EQ(gardenfix::saves(), 1);
}

TEST_F(AnimalCard, ABarnWithDropsStillTagsItsHens) {
    enter("barn_hens");
    put(animal("rooster", 70));
    // The hen's egg is ready, which lifts its tag to 45 px above its feet at y 146.
    put(animal("chicken", 150, true));
    put(trough(250, "grain", 12));
    // The drops on the floor must not block the pointer from tagging the hen.
    game().drop["barn_hens"] = {{"hen_egg", 110, 148}, {"hen_egg", 196, 139}, {"angora_wool", 40, 151}};
    frame();
    pointAt(1);
    sheet("barn-tag.bmp");
    ASSERT_EQ(room->animals.tagIndex, 1);
    const Rect r = tag(1);
    EXPECT_EQ(r.y, 146 - 45);
    EXPECT_TRUE(frontdrv::showsText(canvas, r.x + 3, r.y + 1, i18n::T("decor.chicken"), kMuted));
}

TEST_F(AnimalCard, WithFullStorageTheEggStaysAndTheToastSaysSo) {
    enter("barn_hens");
    game().drop["barn_hens"] = {{"hen_egg", 100, 146}};
    // Apples fill exactly the room the egg would need.
    core::addItem(game().inv, "apple", core::storageFreeFor(game(), "hen_egg"));
    ASSERT_EQ(core::storageFreeFor(game(), "hen_egg"), 0);
    frame();
    click(100, 140);
    // With full storage the egg stays on the floor, with a buzz and no save.
    EXPECT_EQ(game().drop["barn_hens"].size(), 1u);
    EXPECT_EQ(core::countOf(game().inv, "hen_egg"), 0);
    EXPECT_EQ(app.toast, i18n::T("pantry.full"));
    EXPECT_TRUE(heard(Sfx::Buzz));
    EXPECT_EQ(gardenfix::saves(), 0);
}

// ---- troughs ----

TEST_F(AnimalCard, TroughTapsFillSwapClearAndUpgrade) {
    enter("barn_hens");
    put(animal("chicken", 80));
    put(trough(200, "", 0));
    // There are 30 grain, but the empty trough takes only 24 of it.
    game().inv = {{"grain", 30}};
    game().coins = 120;
    frame();
    click(200, 144);
    EXPECT_EQ(pieces()[1].state, 24);
    EXPECT_EQ(pieces()[1].text, "grain");
    EXPECT_EQ(app.toast, fmt(i18n::T("trough.filled"), 24, i18n::T("item.grain")));
    EXPECT_TRUE(heard(Sfx::Sprinkle));
    EXPECT_EQ(gardenfix::saves(), 1);

    // Full: the first tap offers the upgrade, a second within 3 s buys it.
    click(200, 144);
    // The offer names the 100-coin price, and the second tap must come within 3 s.
    EXPECT_EQ(app.toast, fmt(i18n::T("trough.full"), 100));
    wait(3.2);
    // After 3.2 s this tap only offers the upgrade again. The tap right after it buys it, taking
    // 120 down to 20 coins.
    click(200, 144);
    EXPECT_EQ(pieces()[1].level, 0) << "the offer lapsed: the tap only offered it again";
    click(200, 144);
    EXPECT_EQ(pieces()[1].level, 1);
    EXPECT_EQ(game().coins, 20);
    EXPECT_EQ(app.toast, fmt(i18n::T("trough.upgraded"), 36));

    // Hay among hens goes back: swapped for grain, or cleared without it.
    pieces()[1] = trough(200, "hay", 6);
    game().inv = {{"grain", 2}};
    click(200, 144);
    EXPECT_EQ(app.toast, fmt(i18n::T("trough.swapped"), 6, i18n::T("item.hay"), 2, i18n::T("item.grain")));
    pieces()[1] = trough(200, "hay", 6);
    game().inv = {};
    click(200, 144);
    EXPECT_EQ(app.toast, fmt(i18n::T("trough.cleared"), 6, i18n::T("item.hay")));
    EXPECT_EQ(core::countOf(game().inv, "hay"), 6);
}

TEST_F(AnimalCard, AnEmptyBarnsTroughSaysNoAnimals) {
    enter("barn_hens");
    put(trough(200, "", 0));
    frame();
    click(200, 144);
    EXPECT_EQ(app.toast, i18n::T("trough.noanimals"));
    // With no animals the trough takes no feed.
    EXPECT_EQ(pieces()[0].state, 0);
}

// ---- the room never goes deaf ----

// Runs of taps on animals, tags, card buttons, drops and troughs, with the
// back key and typing between: whenever a panel holds the room it is drawn,
// and afterwards the room takes a tap again.
TEST_F(AnimalCard, NoRunOfTapsLeavesTheRoomDeaf) {
    uint32_t seed = 12345;
    // This linear congruential generator gives the same run on every test pass. next() drops the
    // low 8 bits before taking the value modulo n.
    auto next = [&](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE(run);
        enter("barn_cows");
        pieces().clear();
        // Odd runs have every cow's milk ready, which makes the tags taller.
        for (int x : {70, 120, 170, 220, 260}) put(animal("cow", x, run % 2 == 1));
        put(trough(290, "hay", 3));
        game().drop["barn_cows"] = {{"milk", 40, 150}, {"milk", 150, 140}};
        game().inv = {{"hay", 2}};
        game().coins = 500;
        frame();
        // These are card button rows: rename, pack, sell and thin, two Close rows, and the rename
        // OK row.
        static constexpr int kButtonsY[] = {75, 92, 109, 126, 121, 138, 89};
        for (int step = 0; step < 60; ++step) {
            // The kinds are: 0 points at an animal, 1 taps its tag, 2 taps the button rows, 3 taps
            // the floor, 4 presses back or enter on an open card, and 5 types. When its condition
            // fails, a kind falls through to waiting up to 3.9 s.
            const uint32_t kind = next(7);
            if (kind == 0 && !pieces().empty() && !room->animals.crits.empty()) {
                pointAt(next(static_cast<uint32_t>(std::min(pieces().size(), room->animals.crits.size()))));
            } else if (kind == 1 && room->animals.tagIndex >= 0 && room->animals.tagIndex < static_cast<int>(pieces().size())) {
                const Rect r = tag(static_cast<size_t>(room->animals.tagIndex));
                click(r.x + static_cast<int>(next(static_cast<uint32_t>(r.w))), r.y + static_cast<int>(next(12)));
            } else if (kind == 2) {
                click(90 + static_cast<int>(next(150)), kButtonsY[next(7)]);
            } else if (kind == 3) {
                click(20 + static_cast<int>(next(280)), 100 + static_cast<int>(next(52)));
            } else if (kind == 4 && room->animals.cardIndex >= 0) {
                key(next(2) ? Key::Back : Key::Enter);
            } else if (kind == 5) {
                type("Ab");
            } else {
                wait(0.1 * next(40));
            }
            if (room->animals.cardIndex >= 0) {
                // Every step that leaves a card open must also leave it drawn, unless the frame
                // itself closed it.
                frame();
                ASSERT_TRUE(room->animals.cardIndex < 0 || cardShown()) << "an open card is always drawn; toast: " << app.toast;
            }
            ASSERT_EQ(topName(), "room");
        }
        // Renaming is closed before the card, since the first back key closes only the innermost
        // panel.
        if (room->animals.renaming) key(Key::Back);
        if (room->animals.cardIndex >= 0) key(Key::Back);
        EXPECT_FALSE(anyPanelOpen(room->care, room->hand, room->sowing, room->animals));
        game().drop["barn_cows"] = {{"milk", 40, 150}};
        const int milk = core::countOf(game().inv, "milk");
        click(40, 144);
        // One fresh milk under the tap must reach the stock, showing that the room still hears
        // taps.
        EXPECT_EQ(core::countOf(game().inv, "milk"), milk + 1) << "the room hears the next tap";
        game().house.erase("barn_cows");
        game().drop.erase("barn_cows");
    }
}

// ---- the farm loop from the title ----

struct FarmLoop : ::testing::Test {
    // Each test gets its own save folder.
    std::string dir = testsupport::makeTempDir("farmloop");
    frontdrv::Driver d;

    void SetUp() override {
        i18n::setLanguage("en");
        // The game is saved to and loaded from that folder through the title's Continue.
        store::initIn(dir);
        frontdrv::catchSounds();
    }
    void TearDown() override {
        frontdrv::releaseSounds();
        // Switching to a second folder stops later tests from loading this test's save.
        store::initIn(testsupport::makeTempDir("farmloop-after"));
    }
};

TEST_F(FarmLoop, AHenLaysThePlayerPicksUpTheEggAndHandsItIn) {
    const int64_t now = d.app.now();
    core::Game& g = store::game();
    g = core::Game{};
    g.hasPet = true;
    g.pet = testsupport::petAt(core::Stage::Child, now);
    g.petRoom = "living";
    g.here = "barn_hens";
    const int64_t minute = now / 60 * 60;
    core::Placed rooster = piece("rooster", 90);
    rooster.time1 = now + 8 * 3600;
    rooster.time2 = minute - 60;
    core::Placed hen = piece("chicken", 150);
    hen.goal = 300;
    // At 299.5 of a 300 goal, the first fed minute makes the hen's egg ready.
    hen.progress = 299.5;  // one more fed minute and the egg is ready
    hen.time1 = now + 8 * 3600;
    // Both birds are given the same times: the start of the previous minute, and a moment eight
    // hours ahead.
    hen.time2 = minute - 60;
    g.house["barn_hens"] = {rooster, hen};
    g.quest = {core::Quest{core::QuestKind::Gather, "hen_egg", 1, 40, false}};
    g.questAt = now;
    // The quest day is the local day number, with the time-zone offset added before dividing by
    // 86400.
    g.questDay = core::floorDiv(now + d.app.tzOffset(), 86400);
    g.coins = 10;
    store::saveGame();

    d.app.screens.push_back(makeTitle());
    d.frame();
    // The game is entered through the title's Continue, so it loads from the save above.
    d.click(160, 80);  // Continue
    ASSERT_EQ(d.top(), "room");
    ASSERT_EQ(store::game().here, "barn_hens");
    const auto& drops = store::game().drop["barn_hens"];
    ASSERT_EQ(drops.size(), 1u) << "the hen laid on the first frame of the farm day";
    EXPECT_EQ(drops[0].item, "hen_egg");
    d.wait(0.5);

    const core::Drop egg = drops[0];
    // The tap lands 6 px above the egg's ground point, on its picture.
    d.click(egg.x, egg.y - 6);
    EXPECT_TRUE(store::game().drop["barn_hens"].empty());
    EXPECT_EQ(core::countOf(store::game().inv, "hen_egg"), 1);

    // The shop menu of the action bar lists the quests.
    d.wait(0.5);
    // This opens the shop menu of the action bar, then its quests entry.
    d.click(282, 168);
    d.click(233, 134);
    ASSERT_EQ(d.top(), "quests");
    const ui::Grid grid = ui::grid(d.canvas, 22, 3, 42, 3, 150, 2, 4);
    // The tap is aimed inside the grid's first cell, near its right edge and 25 px below the
    // grid's top.
    d.click(grid.x + grid.cellW - 51 + 23, 22 + 25 + 6);
    EXPECT_TRUE(store::game().quest[0].done);
    // Handing the quest in takes the egg from stock and pays coins.
    EXPECT_EQ(core::countOf(store::game().inv, "hen_egg"), 0);
    EXPECT_GT(store::game().coins, 10);
}
