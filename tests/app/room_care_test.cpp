// The room's care bar, feeding panel and top bar, driven frame by frame
// through the screen stack like the real loop. With KT_SHEETS set, pictures
// of the bar, its menus, the feeding panel and a wide top bar are written
// there as BMP files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_edit.h"
#include "app/room/room_lookups.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/items.h"
#include "frame_driver.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/text.h"
#include "gfx/textpango.h"
#include "platform/paths.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

using namespace app;
using core::Outcome;
using sound::Sfx;

namespace {

struct Heard {
    int effect;
    double pitch, delay;
};
std::vector<Heard> g_heard;
int g_gameSaves = 0;
int g_settingsSaves = 0;

void listen(int effect, double pitch, double delay) { g_heard.push_back({effect, pitch, delay}); }
void saved(bool settings) { ++(settings ? g_settingsSaves : g_gameSaves); }
void quietWidgets(Sfx) {}

constexpr int64_t kNoon = 1781524800;  // 2026-06-15 12:00 UTC, a Monday

// Bar geometry at a canvas width of 320: button i at (22 + 35 i, 157).
int barX(int i) { return 22 + 35 * i; }

// A Room on a headless screen stack with a teen called Bo in the living
// room; sounds and saves of the care code are caught.
struct RoomCare : ::testing::Test {
    App app{kNoon};
    gfx::Canvas canvas;
    Room* room = nullptr;

    void SetUp() override {
        app.screens.clear();
        app.pending.clear();
        app.pops = 0;
        setenv("TZ", "UTC", 1);
        tzset();
        i18n::setLanguage("en");
        app.timeScale = 0;  // the game clock stands at noon
        core::Game& g = store::game();
        g = core::Game{};
        g.hasPet = true;
        g.pet = core::Pet{};
        g.pet.name = "Bo";
        g.pet.stage = core::Stage::Teen;
        g.pet.born = kNoon - 5 * 86400;
        g.pet.ageSec = 5 * 86400;
        g.pet.satiety = g.pet.hydration = g.pet.fun = g.pet.love = 50;
        g.pet.favorite = "fish";
        g.coins = 120;
        store::settings() = core::Settings{};
        g_heard.clear();
        g_gameSaves = g_settingsSaves = 0;
        app::RoomServices::echo = {listen, saved};
        ui::setSoundSink(quietWidgets);
        setWidth(320);
        app.push(makeRoom());
        app.commit();
        room = static_cast<Room*>(app.top());
        frame();
        g_gameSaves = 0;  // the new day's quests were saved as the room opened
    }
    void TearDown() override {
        app::RoomServices::echo = {};
        ui::setSoundSink(nullptr);
    }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }

    // The care calls as the room makes them: its frame, services and parts.
    bool answerNow(core::Outcome o) {
        RoomServices s = room->services();
        return answer(room->frame(app, game(), pet()), s, room->walk, o);
    }
    void runActionNow(CareAction action) {
        RoomServices s = room->services();
        Room& r = *room;
        runAction(r.frame(app, game(), pet()), s, r, action);
    }
    void feedNow(const core::ItemDef& item) {
        RoomServices s = room->services();
        Room& r = *room;
        feedItem(r.frame(app, game(), pet()), s, r.care, r.walk, r.activity, r.signs, r.fx, item);
    }

    void setWidth(int w) {
        canvas.w = w;
        ui::setView((w - 320) / 2);
    }
    void frame(double dt = 1.0 / 60) {
        app.t += dt;
        updateAndDraw(app, canvas, dt, nullptr);
        app.commit();
        app.beginFrame();
    }
    void point(int x, int y) {
        app.mouseX = x;
        app.mouseY = y;
    }
    void click(int x, int y) {
        point(x, y);
        app.pressed = false;
        app.clicked = true;
        frame();
        point(-1, -1);
    }
    void clickBar(int i) { click(barX(i) + 15, 167); }
    void key(Key k) {
        app.keys.push_back(k);
        frame();
    }
    void clearLog() {
        g_heard.clear();
        g_gameSaves = g_settingsSaves = 0;
        app.toast.clear();
    }
    std::string topName() const { return app.top() ? app.top()->name() : ""; }
    bool heard(Sfx e, double pitch = 1.0, double delay = 0.0) const {
        for (const Heard& h : g_heard)
            if (h.effect == static_cast<int>(e) && std::abs(h.pitch - pitch) < 1e-9 &&
                std::abs(h.delay - delay) < 1e-9)
                return true;
        return false;
    }
    double v() { return pitch(pet()); }
    void save(const char* file) {
        const char* dir = std::getenv("KT_SHEETS");
        if (dir && *dir) writeCanvasBmp(canvas, std::string(dir) + "/" + file);
    }
};

// ---- keys, buttons and the egg ----

// What each action leaves behind, seen from the record and the stack.
struct ActionCase {
    int digit;  // 1..9
    std::function<void(core::Game&)> setup;
    std::function<bool(RoomCare&)> happened;
};

std::vector<ActionCase> actionCases() {
    return {
        {1, [](core::Game&) {}, [](RoomCare& f) { return f.room->care.feedOpen; }},
        {2, [](core::Game&) {}, [](RoomCare& f) { return f.topName() == "games"; }},
        {3, [](core::Game& g) { g.pet.poops = 2; }, [](RoomCare& f) { return f.pet().poops == 0; }},
        {4,
         [](core::Game& g) {
             g.pet.hygiene = 50;
             g.inv["soap"] = 1;
         },
         [](RoomCare& f) { return f.pet().hygiene == 100; }},
        {5, [](core::Game&) {}, [](RoomCare& f) { return f.pet().love > 50; }},
        {6,
         [](core::Game& g) {
             g.pet.sick = true;
             g.pet.dosesNeeded = 1;
             g.inv["medicine"] = 1;
         },
         [](RoomCare& f) { return !f.pet().sick; }},
        {7, [](core::Game&) {}, [](RoomCare& f) { return !f.pet().lightOn; }},
        {8, [](core::Game&) {}, [](RoomCare& f) { return f.topName() == "status"; }},
        {9, [](core::Game&) {}, [](RoomCare& f) { return f.topName() == "shop"; }},
    };
}

TEST_F(RoomCare, DigitKeysRunTheirActions) {
    for (const ActionCase& c : actionCases()) {
        SCOPED_TRACE(c.digit);
        TearDown();
        SetUp();
        c.setup(game());
        key(static_cast<Key>(static_cast<int>(Key::Digit1) + c.digit - 1));
        EXPECT_TRUE(c.happened(*this));
    }
}

TEST_F(RoomCare, BarButtonsAndMenuRowsRunTheSameActions) {
    // Main bar index or, for the menus, {menu button, row}; by digit.
    const struct {
        int digit;
        int bar;
        int row;  // -1: the bar button itself
    } routes[] = {{1, 0, -1}, {2, 1, -1}, {3, 2, 0}, {4, 2, 1}, {5, 3, -1}, {6, 2, 2},
                  {7, 5, -1}, {8, 6, -1}, {9, 7, 0}};
    const std::vector<ActionCase> cases = actionCases();
    for (const auto& r : routes) {
        SCOPED_TRACE(r.digit);
        TearDown();
        SetUp();
        const ActionCase& c = cases[static_cast<size_t>(r.digit - 1)];
        c.setup(game());
        clickBar(r.bar);
        if (r.row >= 0) {
            ASSERT_TRUE(room->care.careMore);
            const bool care = r.bar == 2;
            const int px = care ? barX(2) - 37 : 320 - 106;  // the shop menu is held on screen
            click(px + 4 + 15, (care ? 45 : 97) + 26 * r.row + 11);
            EXPECT_FALSE(room->care.careMore);
        }
        EXPECT_TRUE(c.happened(*this));
    }
}

TEST_F(RoomCare, ButtonsFollowAWideCanvas) {
    setWidth(640);
    frame();
    // Step 75, first button at (640 - 7 * 75 - 31) / 2 - 160 = -118.
    click(-118 + 75 * 0 + 15, 167);
    EXPECT_TRUE(room->care.feedOpen);
}

TEST_F(RoomCare, AnEggAnswersOnlyStatusShopAndTheCan) {
    pet().stage = core::Stage::Egg;
    for (int d = 1; d <= 7; ++d) key(static_cast<Key>(static_cast<int>(Key::Digit1) + d - 1));
    EXPECT_FALSE(room->care.feedOpen);
    EXPECT_EQ(topName(), "room");
    EXPECT_TRUE(pet().lightOn);

    for (int i : {0, 1, 3, 4, 5}) clickBar(i);  // feed, play, cuddle, dress, light: greyed
    EXPECT_FALSE(room->care.feedOpen);
    EXPECT_EQ(topName(), "room");

    clickBar(2);  // the care menu opens; clean, bath and medicine stay greyed
    ASSERT_TRUE(room->care.careMore);
    pet().poops = 1;
    click(barX(2) - 37 + 19, 45 + 11);
    EXPECT_EQ(pet().poops, 1);
    EXPECT_TRUE(room->care.careMore);
    clearLog();
    click(barX(2) - 37 + 19, 45 + 3 * 26 + 11);  // the can row works
    EXPECT_EQ(app.toast, i18n::T("can.none"));
    EXPECT_TRUE(heard(Sfx::Denied));

    key(Key::Digit8);
    EXPECT_EQ(topName(), "status");
    app.pop(1);
    app.commit();
    key(Key::Digit9);
    EXPECT_EQ(topName(), "shop");
}

TEST_F(RoomCare, MenusOpenCloseAndSwap) {
    clearLog();
    clickBar(2);
    EXPECT_TRUE(room->care.careMore);
    EXPECT_EQ(room->care.menu, -1);
    EXPECT_TRUE(heard(Sfx::Tick, 1.1));
    clickBar(2);  // the same button closes it
    EXPECT_FALSE(room->care.careMore);
    clickBar(2);
    clickBar(7);  // the shop button swaps menus
    EXPECT_TRUE(room->care.careMore);
    EXPECT_EQ(room->care.menu, -2);
    click(160, 60);  // outside the panel
    EXPECT_FALSE(room->care.careMore);
    EXPECT_EQ(topName(), "room");
    clickBar(7);
    key(Key::Back);  // back closes the menu, not the room
    EXPECT_FALSE(room->care.careMore);
    EXPECT_EQ(topName(), "room");
    clickBar(2);
    key(Key::Digit1);  // no digit acts through an open menu
    EXPECT_FALSE(room->care.feedOpen);
}

TEST_F(RoomCare, AnOpenFeedingPanelDisablesTheBar) {
    key(Key::Digit1);
    ASSERT_TRUE(room->care.feedOpen);
    key(Key::Digit7);
    EXPECT_TRUE(pet().lightOn);
    clickBar(6);
    EXPECT_EQ(topName(), "room");
    EXPECT_LE(room->care.hintT, room->t);  // no hint from the hidden bar
}

TEST_F(RoomCare, ClickingAButtonLeavesItsLabelAsAHint) {
    pet().stage = core::Stage::Egg;
    clickBar(0);  // greyed, but it still tells what it is
    EXPECT_EQ(room->care.hint, i18n::T("act.feed"));
    EXPECT_EQ(room->care.hintX, barX(0) + 15);
    EXPECT_NEAR(room->care.hintT, room->t + 1.6, 1e-9);
}

// ---- answers ----

TEST_F(RoomCare, EveryOutcomeHasItsToastSoundAndReaction) {
    const struct {
        Outcome o;
        const char* toast;  // empty: none
        bool done;
    } cases[] = {
        {Outcome::Done, "", true},
        {Outcome::Cured, "", true},
        {Outcome::Comforted, "", true},
        {Outcome::StillSick, "Better - one more dose!", true},
        {Outcome::Tummy, "Too many sweets - tummy ache!", true},
        {Outcome::NotNow, "Not now.", false},
        {Outcome::Full, "Bo is full.", false},
        {Outcome::NotSick, "Bo isn't sick.", false},
        {Outcome::Missing, "Not in stock - visit the shop!", false},
        {Outcome::Nothing, "Everything is clean already.", false},
        {Outcome::NotThirsty, "Bo isn't thirsty.", false},
        {Outcome::NotTired, "Bo isn't tired yet.", false},
        {Outcome::AlreadyClean, "Bo is already clean.", false},
        {Outcome::Content, "Bo has had enough of that for now.", false},
        {static_cast<Outcome>(99), "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.o));
        clearLog();
        room->walk.reaction = Reaction::None;
        EXPECT_EQ(answerNow(c.o), c.done);
        EXPECT_EQ(app.toast, c.toast);
        EXPECT_EQ(heard(Sfx::Denied), !c.done);
        EXPECT_EQ(heard(Sfx::Grumble, v(), 0.1), !c.done);
        EXPECT_EQ(room->walk.reaction, c.done ? Reaction::None : Reaction::HeadShake);
        if (!c.done) {
            EXPECT_DOUBLE_EQ(room->walk.reactionT, 1.0);
        }
    }
    // Asleep: the hint to wake it, and no grumble or head shake.
    pet().asleep = true;
    clearLog();
    room->walk.reaction = Reaction::None;
    EXPECT_FALSE(answerNow(Outcome::NotNow));
    EXPECT_EQ(app.toast, "Bo is asleep. Click to wake up.");
    EXPECT_TRUE(heard(Sfx::Denied));
    EXPECT_EQ(g_heard.size(), 1u);
    EXPECT_EQ(room->walk.reaction, Reaction::None);
}

TEST_F(RoomCare, ARefusalThroughTheBarShakesTheHead) {
    pet().love = pet().fun = 100;  // content: no more cuddles
    clickBar(3);
    EXPECT_EQ(app.toast, "Bo has had enough of that for now.");
    EXPECT_EQ(room->walk.reaction, Reaction::HeadShake);
    EXPECT_TRUE(heard(Sfx::Denied));
    EXPECT_EQ(g_gameSaves, 0);
}

// ---- the actions ----

TEST_F(RoomCare, ActionsOnThePetNameTheRoomItIsIn) {
    // Asleep in the kitchen, so it does not follow the player.
    game().petRoom = "kitchen";
    pet().asleep = true;
    pet().poops = 1;
    pet().hygiene = 10;
    pet().sick = true;
    game().inv["soap"] = 1;
    game().inv["medicine"] = 1;
    for (int digit : {1, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(digit);
        app.toast.clear();
        key(static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1));
        EXPECT_EQ(app.toast, "Bo is in another room: Kitchen");
        EXPECT_FALSE(room->care.feedOpen);
    }
    EXPECT_EQ(pet().poops, 1);
    EXPECT_EQ(pet().hygiene, 10);
    EXPECT_TRUE(pet().sick);
    EXPECT_TRUE(pet().asleep);
    EXPECT_TRUE(pet().lightOn);
    EXPECT_EQ(game().inv["soap"], 1);
    EXPECT_EQ(game().inv["medicine"], 1);
    // Play, status, shop and the can work from anywhere.
    key(Key::Digit2);
    EXPECT_EQ(topName(), "games");
}

TEST_F(RoomCare, CleanSweepsAnimalDroppingsEvenWhenThePetIsClean) {
    game().petPoop["living"] = {90, 200};
    game().petPoop["kitchen"] = {100};
    key(Key::Digit3);
    EXPECT_EQ(game().petPoop.count("living"), 0u);
    EXPECT_EQ(game().petPoop.count("kitchen"), 1u);
    EXPECT_EQ(app.toast, "All clean!");
    EXPECT_TRUE(heard(Sfx::Sweep));
    EXPECT_EQ(g_gameSaves, 1);
    // Nothing anywhere: the pet's refusal is told.
    clearLog();
    key(Key::Digit3);
    EXPECT_EQ(app.toast, "Everything is clean already.");
    EXPECT_TRUE(heard(Sfx::Denied));
}

TEST_F(RoomCare, BathOnTheSpotInTheTubOrRefused) {
    pet().hygiene = 10;
    key(Key::Digit4);  // no soap, no tub
    EXPECT_TRUE(heard(Sfx::Buzz));
    EXPECT_EQ(app.toast, "No soap left! The shop has some.");
    EXPECT_EQ(pet().hygiene, 10);

    clearLog();
    game().inv["soap"] = 2;
    key(Key::Digit4);  // soap, no tub: on the spot
    EXPECT_EQ(pet().hygiene, 100);
    EXPECT_EQ(game().inv["soap"], 1);
    for (const Heard& h : std::vector<Heard>{{8, 1, 0.2}, {39, 1, 0}, {56, 1.1, 0.5}, {56, 1.3, 0.9}})
        EXPECT_TRUE(heard(static_cast<Sfx>(h.effect), h.pitch, h.delay)) << h.effect;
    EXPECT_TRUE(heard(Sfx::Squeak, v(), 1.2));
    EXPECT_EQ(room->walk.reaction, Reaction::Wash);
    EXPECT_EQ(app.toast, "Squeaky clean!");
    EXPECT_EQ(g_gameSaves, 1);

    // In a bathroom without soap the pet is rinsed in the tub.
    clearLog();
    game().inv["soap"] = 0;
    pet().hygiene = 10;
    core::Placed tub;
    tub.id = "bathtub";
    tub.x = 200;
    tub.y = 140;
    game().house["living"].push_back(tub);
    key(Key::Digit4);
    EXPECT_EQ(pet().hygiene, 60);
    EXPECT_EQ(room->activity.act, Room::Act::Surprise);
    EXPECT_EQ(room->activity.trick, Room::Trick::Tub);
    EXPECT_FALSE(heard(Sfx::Splash));
    EXPECT_EQ(app.toast, "Water only: better, but soap gets it really clean!");
}

TEST_F(RoomCare, MedicineCuresWithItsSounds) {
    pet().sick = true;
    pet().dosesNeeded = 2;
    game().inv["medicine"] = 2;
    key(Key::Digit6);
    EXPECT_EQ(app.toast, "Better - one more dose!");
    EXPECT_TRUE(heard(Sfx::Medicine));
    EXPECT_TRUE(heard(Sfx::Grumble, v(), 0.35));
    EXPECT_EQ(room->walk.reaction, Reaction::Grimace);
    clearLog();
    key(Key::Digit6);
    EXPECT_FALSE(pet().sick);
    EXPECT_TRUE(heard(Sfx::Babble, v(), 1.0));
    EXPECT_EQ(app.toast, "Bo is healthy again!");
    EXPECT_EQ(g_gameSaves, 1);
}

TEST_F(RoomCare, LightsOffSendsAnUntiredPetToBedSilently) {
    pet().energy = 100;  // a teen at noon is not tired
    key(Key::Digit7);
    EXPECT_FALSE(pet().lightOn);
    EXPECT_FALSE(pet().asleep);
    EXPECT_TRUE(heard(Sfx::Toggle));
    EXPECT_FALSE(heard(Sfx::Denied));
    EXPECT_EQ(app.toast, "Lights out. Good night!");
    // A tired one goes to sleep.
    clearLog();
    pet().lightOn = true;
    pet().energy = 40;
    key(Key::Digit7);
    EXPECT_TRUE(pet().asleep);
    EXPECT_TRUE(heard(Sfx::Yawn, v()));
    EXPECT_EQ(app.toast, "Bo goes to sleep.");
}

TEST_F(RoomCare, CuddlingWakesASleeperAndNeverCountsAsACuddle) {
    pet().asleep = true;
    pet().napping = true;
    key(Key::Digit5);
    EXPECT_FALSE(pet().asleep);
    EXPECT_EQ(pet().love, 50);
    EXPECT_EQ(app.toast, "Bo woke up.");
    EXPECT_TRUE(heard(Sfx::Yawn, v()));
    clearLog();
    key(Key::Digit5);
    EXPECT_GT(pet().love, 50);
    EXPECT_EQ(app.toast, "Bo purrs happily.");
    EXPECT_TRUE(heard(Sfx::Purr, v()));
    EXPECT_TRUE(heard(Sfx::Giggle, v(), 0.45));
    EXPECT_EQ(room->walk.reaction, Reaction::Cuddle);
    // A crying pet is comforted.
    clearLog();
    pet().crying = true;
    key(Key::Digit5);
    EXPECT_EQ(app.toast, "Bo feels better now.");
    EXPECT_TRUE(heard(Sfx::Giggle, v(), 0.7));
}

TEST_F(RoomCare, TheCanNeedsOneAndToggles) {
    runActionNow(CareAction::Can);
    EXPECT_EQ(app.toast, i18n::T("can.none"));
    game().inv["watering_can"] = 1;
    game().canWater = 7;
    clearLog();
    runActionNow(CareAction::Can);
    EXPECT_TRUE(room->can.canInHand);
    EXPECT_TRUE(heard(Sfx::Tick, 1.2));
    EXPECT_EQ(app.toast, "Watering can: 7/10. Click a flower.");
    runActionNow(CareAction::Can);
    EXPECT_FALSE(room->can.canInHand);
    EXPECT_TRUE(heard(Sfx::Tick, 0.9));
}

// ---- the feeding panel ----

// Cards: column c, row r at (28 + 72 c, 21 + 44 r), 48 x 26.
void clickCard(RoomCare& f, int k) { f.click(28 + 72 * (k % 4) + 24, 21 + 44 * (k / 4) + 13); }

TEST_F(RoomCare, TheListHoldsSoldFoodsAndHeldUnsoldOnes) {
    int n = 0;
    const core::ItemDef* table = core::itemTable(&n);
    size_t sold = 0;
    for (int i = 0; i < n; ++i) {
        const int k = table[i].kind;
        if ((k == core::KindFood || k == core::KindSweet || k == core::KindDrink) && table[i].price > 0) ++sold;
    }
    core::Inventory inv;
    const auto list = feedList(inv);
    ASSERT_EQ(list.size(), sold);
    EXPECT_STREQ(list.front()->id, "apple");
    for (const core::ItemDef* row : list)
        EXPECT_TRUE(row->kind == core::KindFood || row->kind == core::KindSweet || row->kind == core::KindDrink)
            << row->id;
    inv["carrot"] = 1;  // price 0: listed only while held
    inv["medicine"] = 3;
    EXPECT_EQ(feedList(inv).size(), sold + 1);
    inv["carrot"] = 0;
    EXPECT_EQ(feedList(inv).size(), sold);
}

// Holds unsold foods until the list has n entries; returns their ids.
std::vector<std::string> listUpTo(core::Inventory& inv, size_t n) {
    int count = 0;
    const core::ItemDef* table = core::itemTable(&count);
    std::vector<std::string> added;
    for (int i = 0; i < count && feedList(inv).size() < n; ++i) {
        const int k = table[i].kind;
        if ((k == core::KindFood || k == core::KindSweet) && table[i].price == 0) {
            inv[table[i].id] = 1;
            added.push_back(table[i].id);
        }
    }
    return added;
}

TEST_F(RoomCare, TwelveItemsAreOnePageThirteenAreTwo) {
    listUpTo(game().inv, 12);
    ASSERT_EQ(feedList(game().inv).size(), 12u);
    key(Key::Digit1);
    click(171, 166);  // where ">" would be
    EXPECT_EQ(room->care.feedFirst, 0);

    const std::vector<std::string> added = listUpTo(game().inv, 13);
    ASSERT_EQ(feedList(game().inv).size(), 13u);
    click(171, 166);
    EXPECT_EQ(room->care.feedFirst, 1);
    pet().satiety = 10;
    const std::string last = feedList(game().inv).back()->id;
    clickCard(*this, 0);  // the one card of page two
    EXPECT_EQ(core::countOf(game().inv, last), 0);
    EXPECT_FALSE(room->care.feedOpen);

    // Eaten up, it leaves the list: the kept page is clamped on reopening.
    key(Key::Digit1);
    EXPECT_EQ(room->care.feedFirst, 0);
    click(149, 166);  // "<" is gone as well
    EXPECT_EQ(room->care.feedFirst, 0);
}

TEST_F(RoomCare, PagingWrapsAround) {
    listUpTo(game().inv, 13);
    key(Key::Digit1);
    click(149, 166);  // "<" from the first page goes to the last
    EXPECT_EQ(room->care.feedFirst, 1);
    click(171, 166);
    EXPECT_EQ(room->care.feedFirst, 0);
}

TEST_F(RoomCare, LabelsFitTheCard) {
    const struct {
        const char* label;
        std::vector<std::string> lines;
    } cases[] = {
        {"Apple", {"Apple"}},
        {"Cauliflower cheese", {"Cauliflower", "cheese"}},
        {"Goat cheese salad", {"Goat cheese", "salad"}},  // the space nearest the middle
        {"Mmmmm xxx Mmmmmm", {"Mmmmm xxx", "Mmmmmm"}},
        {"Wwwwww xxx Wwwwww", {"Wwwwww", "xxx Wwwwww"}},  // a tie: the earlier
        {"Blueberry-blackberry", {"Blueberry-", "blackberry"}},
        {"Supercalifragilistic", {"Supercalifrag-", "ilistic"}},  // cut inside the word
        {"Supercalifragilisticexpialidocious", {"Supercalifrag-", "ilisticexpialido.."}},
    };
    for (const auto& c : cases) EXPECT_EQ(feedLabel(c.label), c.lines) << c.label;
    for (const auto& c : cases)
        if (c.lines.size() == 2 && c.lines[1].ends_with("..")) {
            EXPECT_LT(gfx::textWidth(c.lines[1], 1), 71);
        }
}

TEST_F(RoomCare, FeedingAFoodChangesThePetAndTheInventoryAndSaves) {
    game().inv["apple"] = 2;
    pet().satiety = 40;
    room->walk.petX = 160;
    key(Key::Digit1);
    room->fx.particles.clear();
    clearLog();
    clickCard(*this, 0);  // the apple comes first
    EXPECT_EQ(game().inv["apple"], 1);
    EXPECT_DOUBLE_EQ(pet().satiety, 60);
    EXPECT_FALSE(room->care.feedOpen);
    EXPECT_EQ(g_gameSaves, 1);
    EXPECT_EQ(app.toast, "Yum!");
    EXPECT_TRUE(heard(Sfx::Munch, v()));
    EXPECT_TRUE(heard(Sfx::Munch, v() * 1.1, 0.6));
    EXPECT_TRUE(heard(Sfx::Munch, v(), 1.2));
    EXPECT_EQ(room->walk.reaction, Reaction::Chew);
    EXPECT_EQ(room->care.feedIcon, static_cast<int>(gfx::Icon::Apple) + 1);
    EXPECT_NEAR(room->signs.retchAt, room->t + 2.4, 1e-9);
    int crumbs = 0;
    for (const Particle& p : room->fx.particles) crumbs += p.kind == PartKind::Crumb;
    EXPECT_EQ(crumbs, 6);
}

TEST_F(RoomCare, DrinksFavouritesAndRefusals) {
    const auto idx = [&](const char* id) {
        const auto list = feedList(game().inv);
        for (size_t i = 0; i < list.size(); ++i)
            if (std::string(list[i]->id) == id) return static_cast<int>(i);
        return -1;
    };
    game().inv["water"] = 1;
    game().inv["fish"] = 1;
    game().inv["candy"] = 5;

    key(Key::Digit1);
    clickCard(*this, idx("water"));
    EXPECT_EQ(app.toast, "Ahh, refreshing!");
    EXPECT_TRUE(heard(Sfx::Gulp, v()));
    EXPECT_TRUE(heard(Sfx::Gulp, v() * 1.05, 0.55));
    EXPECT_TRUE(heard(Sfx::Success, 1.0, 1.4));
    EXPECT_EQ(room->care.feedIcon, static_cast<int>(gfx::Icon::Water) + 1);

    clearLog();
    key(Key::Digit1);
    clickCard(*this, idx("fish"));  // the favourite
    EXPECT_EQ(app.toast, "My favorite food!");

    // Sweets until the tummy aches: the tummy wins over "Yum!".
    pet().satiety = 10;
    pet().favorite = "candy";
    for (int i = 0; i < 4; ++i) {
        key(Key::Digit1);
        clickCard(*this, idx("candy"));
    }
    EXPECT_EQ(app.toast, "Too many sweets - tummy ache!");
    EXPECT_TRUE(pet().sick);

    // Garlic soup: garlic breath for one to two hours, and the toast says so.
    pet().sick = false;
    pet().snackLoad = 0;
    game().inv["garlic_soup"] = 1;
    key(Key::Digit1);
    clickCard(*this, idx("garlic_soup"));
    EXPECT_GE(pet().garlicUntil, app.now() + 3600);
    EXPECT_LE(pet().garlicUntil, app.now() + 7200);
    EXPECT_EQ(app.toast, "Bo has garlic breath!");

    // A full pet refuses: the panel closes, nothing is eaten.
    clearLog();
    game().inv["apple"] = 1;
    pet().satiety = 99;
    key(Key::Digit1);
    clickCard(*this, idx("apple"));
    EXPECT_FALSE(room->care.feedOpen);
    EXPECT_EQ(game().inv["apple"], 1);
    EXPECT_EQ(app.toast, "Bo is full.");
    EXPECT_TRUE(heard(Sfx::Denied));
    EXPECT_EQ(g_gameSaves, 0);
}

TEST_F(RoomCare, EatingOnAFullTummyMayScheduleAVomit) {
    const auto feedOnce = [&](const char* id, double satiety) {
        game().inv[id] = 1;
        pet().satiety = satiety;
        pet().hydration = 10;
        room->activity.vomitPending = false;
        feedNow(*core::findItem(id));
    };
    int vomits = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        room->rngSeeded = true;
        room->rngState = seed * 0x9E3779B97F4A7C15ULL;
        room->rngInc = 109;
        const uint64_t s = room->rngState;
        const bool due = room->services().rngUniform() < 0.35;
        room->rngState = s;
        feedOnce("apple", 85);
        EXPECT_EQ(room->activity.vomitPending, due) << seed;
        if (due) {
            EXPECT_DOUBLE_EQ(room->activity.vomitTimer, 3);
        }
        vomits += room->activity.vomitPending;
    }
    EXPECT_GT(vomits, 0);
    EXPECT_LT(vomits, 40);
    // Never after a drink, nor at satiety 80, and no draw is made then.
    for (const auto& [id, satiety] : {std::pair{"water", 90.0}, std::pair{"apple", 80.0}}) {
        const uint64_t s = room->rngState;
        feedOnce(id, satiety);
        EXPECT_FALSE(room->activity.vomitPending) << id;
        EXPECT_EQ(room->rngState, s) << id;
    }
}

TEST_F(RoomCare, BackClosesOnlyThePanel) {
    key(Key::Digit1);
    ASSERT_TRUE(room->care.feedOpen);
    key(Key::Back);
    EXPECT_FALSE(room->care.feedOpen);
    frame();
    EXPECT_EQ(topName(), "room");
    // Close and Shop buttons.
    key(Key::Digit1);
    click(218 + 40, 166);
    EXPECT_FALSE(room->care.feedOpen);
    key(Key::Digit1);
    click(22 + 40, 166);
    EXPECT_FALSE(room->care.feedOpen);
    EXPECT_EQ(topName(), "shop");
}

TEST_F(RoomCare, NothingOwnedShowsTheHint) {
    key(Key::Digit1);
    bool red = false;
    for (int y = 120; y < 155 && !red; ++y)
        for (int x = 20; x < 300 && !red; ++x) red = canvas.get(x, y) == 0xff9b2a35u;
    EXPECT_TRUE(red);
    game().inv["apple"] = 1;
    frame();
    red = false;
    for (int y = 120; y < 155 && !red; ++y)
        for (int x = 20; x < 300 && !red; ++x) red = canvas.get(x, y) == 0xff9b2a35u;
    EXPECT_FALSE(red);
}

// ---- the top bar ----

TEST_F(RoomCare, CoinsCountWithoutOvershoot) {
    EXPECT_EQ(room->care.shownCoins, 120);  // the first frame shows the amount at once
    for (double fps : {10.0, 30.0, 60.0}) {
        for (int sign : {1, -1}) {
            SCOPED_TRACE(fps * sign);
            const int from = game().coins;
            game().coins += sign * 1000;
            double took = 0;
            double last = room->care.shownCoins;
            while (room->care.shownCoins != game().coins && took < 5) {
                frame(1 / fps);
                took += 1 / fps;
                EXPECT_LE(sign * (room->care.shownCoins - game().coins), 0);  // never past
                EXPECT_GE(sign * (room->care.shownCoins - last), 0);          // one way
                last = room->care.shownCoins;
            }
            EXPECT_EQ(room->care.shownCoins, game().coins);
            if (fps >= 30) {  // about 0.6 s at a usual frame rate
                EXPECT_GT(took, 0.4);
                EXPECT_LT(took, 0.8);
            }
            (void)from;
        }
    }
}

TEST_F(RoomCare, CoinCountingIgnoresLongFrames) {
    game().coins += 1000;
    frame(2.0);  // a stall counts as 0.1 s at most
    EXPECT_LT(room->care.shownCoins, 120 + 1000);
    EXPECT_GT(room->care.shownCoins, 120);
}

TEST_F(RoomCare, MusicButtonTogglesAndSavesTheSettings) {
    ASSERT_TRUE(store::settings().music);
    click(246 + 11, 7);
    EXPECT_FALSE(store::settings().music);
    EXPECT_EQ(app.toast, "Music off");
    EXPECT_EQ(g_settingsSaves, 1);
    click(246 + 11, 7);
    EXPECT_TRUE(store::settings().music);
    EXPECT_EQ(app.toast, "Music on");
    EXPECT_EQ(g_settingsSaves, 2);
}

TEST_F(RoomCare, GraveyardAndMenuButtons) {
    click(270 + 11, 7);
    EXPECT_EQ(topName(), "graveyard");
    app.pop(1);
    app.commit();
    click(295 + 11, 7);
    EXPECT_EQ(app.top(), nullptr);  // the room closed
}

TEST_F(RoomCare, FurnishButtonStartsEditModeWhereAllowed) {
    game().here = game().petRoom = "street";
    frame();
    click(222 + 11, 7);
    EXPECT_FALSE(room->hand.editMode);
    game().here = game().petRoom = "living";
    key(Key::Digit1);
    click(222 + 11, 7);  // not while feeding
    EXPECT_FALSE(room->hand.editMode);
    key(Key::Back);
    room->care.careMore = true;
    room->can.canInHand = true;
    clearLog();
    click(222 + 11, 7);
    EXPECT_TRUE(room->hand.editMode);
    EXPECT_FALSE(room->care.careMore);
    EXPECT_FALSE(room->can.canInHand);
    EXPECT_TRUE(heard(Sfx::Success));
}

TEST_F(RoomCare, DoneAndBackEndEditModeUnlessCarrying) {
    core::Placed bed;
    bed.id = "basket";
    bed.x = 100;
    bed.y = 146;
    game().house[game().here] = {bed};
    room->hand.editMode = true;
    holdPiece(room->hand, game().room(), 0);
    room->hand.editDrag = 1;
    frame();
    key(Key::Back);  // a piece in hand: left to the carrying (the bed stays)
    EXPECT_TRUE(room->hand.editMode);
    EXPECT_EQ(room->hand.carried, -1);
    g_gameSaves = 0;
    key(Key::Back);
    EXPECT_FALSE(room->hand.editMode);
    EXPECT_EQ(room->hand.editDrag, 0);
    EXPECT_EQ(g_gameSaves, 1);
    room->hand.editMode = true;
    frame();
    click(246 + 36, 6);
    EXPECT_FALSE(room->hand.editMode);
}

TEST_F(RoomCare, NewDecorBadgeCountsUnplacedKinds) {
    for (int i = 0; i < 12; ++i) game().decor["kind" + std::to_string(i)] = 1;
    core::Placed p;
    p.id = "kind0";
    game().house["kitchen"].push_back(p);
    app.t = 0.5;  // the badge's bright phase
    frame(0);
    EXPECT_TRUE(game().placed.count("kind0"));
    const int lw = gfx::textWidth("9", 1);
    EXPECT_EQ(canvas.get(242 - lw, 1), 0xffd8433cu);
    // One left: the digit shows it (a narrower badge, same place).
    game().decor.clear();
    game().decor["kind1"] = 1;
    frame(0);
    EXPECT_EQ(canvas.get(242 - gfx::textWidth("1", 1), 1), 0xffd8433cu);
    game().decor.clear();
    frame(0);
    EXPECT_NE(canvas.get(242 - lw, 1), 0xffd8433cu);
}

// The gender box is a cream block just right of the title.
TEST_F(RoomCare, LongNamesDropTheStageThenTheGenderBox) {
    const uint32_t cream = 0xfffff7e8;
    const struct {
        const char* name;
        core::Stage stage;
        const char* title;  // what the bar should show
        bool box;
    } cases[] = {
        {"Bo", core::Stage::Teen, "Bo - Teen", true},
        {"Bartholomew", core::Stage::Teen, "Bartholomew", true},  // with the stage it would meet the age
        {"Bartholomew Longname", core::Stage::Teen, "Bartholomew Longname", false},
        {"Bartholomew Longname", core::Stage::Egg, "Bartholomew Longname", true},  // no age: room for it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pet().name = c.name;
        pet().stage = c.stage;
        frame(0);
        const int tw = gfx::textWidth(c.title, 1);
        EXPECT_EQ(canvas.get(tw + 6, 6) == cream, c.box);
        const std::string longer = std::string(c.name) + " - Teen";
        if (c.stage != core::Stage::Egg && c.title != longer) {  // no box after a stage text either
            EXPECT_NE(canvas.get(gfx::textWidth(longer, 1) + 6, 6), cream);
        }
    }
}

TEST_F(RoomCare, ThermometerColoursAndTheSitter) {
    const struct {
        double temp;
        uint32_t colour;
    } cases[] = {{10, 0xff9ad8f0}, {20, 0xfffff7e8}, {30, 0xfff08a3c}};
    for (const auto& c : cases) {
        room->climate.roomTemp = c.temp;
        room->climate.refresh = 1e9;  // keep the weather from setting it again
        frame(0);
        // The bulb sits 4 left of the degrees, which end before the hammer.
        const int textX = std::min(209, 220 - gfx::textWidth(std::to_string(std::lround(c.temp)) + "\u00b0", 1));
        EXPECT_EQ(canvas.get(textX - 4, 10), c.colour) << c.temp;
    }
    pet().sitterUntil = app.now() + 3600;
    frame(0);
    EXPECT_NE(canvas.get(205, 10), 0xfff08a3cu);
}

// Every temperature shows whole, degree sign and minus included, left of the
// hammer button; in edit mode left of the Done button.
TEST_F(RoomCare, TheTemperatureShowsWholeBesideTheButtons) {
    for (bool editing : {false, true}) {
        for (double temp : {20.0, -3.0, 5.0, -12.0, 38.0, 104.0}) {
            room->climate.roomTemp = temp;
            room->climate.refresh = 1e9;
            room->hand.editMode = editing;
            frame(0);
            const std::string shown = std::to_string(std::lround(temp)) + "\u00b0";
            const uint32_t colour = temp < 16 ? 0xff9ad8f0 : temp > 25 ? 0xfff08a3c : 0xfffff7e8;
            const int end = editing ? 246 : 222;
            bool whole = false;
            for (int x = 190; x + gfx::textWidth(shown, 1) < end && !whole; ++x)
                whole = frontdrv::inked(canvas, x, 2, shown, colour);
            EXPECT_TRUE(whole) << shown << (editing ? " editing" : "");
        }
    }
}

// The degrees keep one or two free columns before the hammer button (the
// Done button in edit mode), in every language's font, at the widest
// temperatures: counted on the device pixels, shadow included, below the
// toast that a cold room brings.
TEST_F(RoomCare, TheDegreesKeepAGapBeforeTheButton) {
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));
    for (const i18n::Language& lang : i18n::languages()) {
        i18n::setLanguage(lang.code);
        gfx::setTextLanguage(i18n::effectiveLanguage());
        for (bool editing : {false, true}) {
            for (double temp : {-12.0, -10.0, 104.0, 38.0, 21.0}) {
                room->climate.roomTemp = temp;
                room->climate.refresh = 1e9;
                room->hand.editMode = editing;
                frame(0);
                app.toast.clear();  // its bubble hangs below the bar
                frame(0);
                const uint32_t colour = temp < 16 ? 0xff9ad8f0 : temp > 25 ? 0xfff08a3c : 0xfffff7e8;
                const int button = editing ? 246 : 222;
                int last = -1;  // the rightmost device column of the degrees
                for (int dx = 2 * 180; dx < 2 * button; ++dx)
                    for (int dy = 2; dy < 2 * 12; ++dy) {
                        const uint32_t p = canvas.at(dx, dy);
                        if (p == colour || p == ui::kInk) last = std::max(last, dx);
                    }
                const std::string what = lang.code + " " + std::to_string(std::lround(temp)) + (editing ? " editing" : "");
                ASSERT_GE(last, 0) << what;
                const int free = 2 * button - 1 - last;  // free device columns
                EXPECT_GE(free, 2) << what;
                // Pushed left, not farther: a font's last glyph may keep half a
                // pixel of its own bearing free.
                if (!editing && (temp < 0 || temp > 99)) {
                    EXPECT_LE(free, 5) << what;
                }
                if (lang.code == "en" || lang.code == "ar" || lang.code == "ja" || lang.code == "af")
                    save(("topbar_degrees_" + lang.code + "_" + std::to_string(std::lround(temp)) +
                          (editing ? "_edit" : "") + ".bmp")
                             .c_str());
            }
        }
    }
    i18n::setLanguage("en");
    gfx::setTextLanguage("en");
    gfx::closeFonts();
}

// The care menu's labels keep a margin to the panel's right edge.
TEST_F(RoomCare, TheCareMenuKeepsItsLabelsOffTheBorder) {
    clickBar(2);
    ASSERT_TRUE(room->care.careMore);
    frame(0);
    save("room_care_menu_margin.bmp");
    const int px = barX(2) - 37;
    for (int r = 0; r < 4; ++r) {
        const char* key = r == 0 ? "act.clean" : r == 1 ? "act.bath" : r == 2 ? "act.medicine" : "act.can";
        const std::string label = i18n::T(key);
        const int y = 45 + 26 * r + 7;
        ASSERT_TRUE(frontdrv::inked(canvas, px + 40, y, label, ui::kInk)) << label;
        const int end = px + 40 + gfx::textWidth(label, 1);
        for (int x = end; x < end + 3; ++x)
            for (int row = y; row < y + 11; ++row) EXPECT_NE(canvas.get(x, row), ui::kInk) << label << " at " << x;
    }
}

// ---- pictures ----

TEST_F(RoomCare, Sheets) {
    pet().satiety = 10;
    pet().poops = 1;
    game().inv = {{"apple", 3}, {"fish", 1}, {"water", 12}, {"cake", 1200}, {"garlic_soup", 1},
                  {"carrot_soup", 2}, {"cucumber_salad", 1}};
    for (int i = 0; i < 4; ++i) game().decor["kind" + std::to_string(i)] = 1;
    point(barX(3) + 10, 165);
    app.t = 0.2;
    frame(0);
    save("room_care_bar.bmp");
    clickBar(2);
    point(barX(2) - 37 + 60, 45 + 26 + 8);
    frame(0);
    save("room_care_menu.bmp");
    clickBar(7);
    frame(0);
    save("room_care_shopmenu.bmp");
    key(Key::Back);
    listUpTo(game().inv, 14);
    key(Key::Digit1);
    point(28 + 72 + 20, 21 + 10);
    frame(0);
    save("room_care_feed.bmp");
    click(171, 166);
    point(-1, -1);
    frame(0);
    save("room_care_feed2.bmp");
    game().inv.clear();
    frame(0);
    save("room_care_feed_empty.bmp");
    key(Key::Back);
    pet().stage = core::Stage::Egg;
    frame(0);
    save("room_care_egg.bmp");
    pet().stage = core::Stage::Teen;
    setWidth(560);
    canvas.h = 200;
    pet().name = "Mirabella";
    frame(0);
    save("room_care_wide.bmp");
    SUCCEED();
}

}  // namespace
