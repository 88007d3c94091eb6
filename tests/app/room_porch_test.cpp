// The porch and the street: parcels announced, brought by the courier and
// unpacked through the loot panel, the daily and gold chests, the traffic,
// the traders, and the painted scenes. With KT_SHEETS set the porch, the
// street and the parents' porch are written as BMPs by day and by night.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_animals.h"
#include "app/room/room_hand.h"
#include "app/room/room_paint.h"
#include "app/room/room_porch.h"
#include "app/room/room_services.h"
#include "app/room/room_street.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/texts.h"
#include "app/trade_ui.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/chest.h"
#include "core/delivery.h"
#include "core/items.h"
#include "core/pantry.h"
#include "core/quests.h"
#include "echo_ear.h"
#include "frame_driver.h"
#include "part_frame.h"
#include "room_fixture.h"
#include "title_room_fixture.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/sky.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "platform/paths.h"
#include "store/store.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"
#include "room_switches.h"

using app::Room;
using sound::Sfx;
using app::CourierState;
using app::LootState;

namespace {

constexpr int64_t kNoon = 1782043200;  // 2026-06-21 12:00 UTC
constexpr uint32_t kCardboard = 0xffd8a868;

using roomfix::count;
using roomfix::heard;

core::Parcel parcel(int64_t arriveAt, int x, std::map<std::string, int> items, std::map<std::string, int> decor = {}) {
    core::Parcel p;
    p.arriveAt = arriveAt;
    p.x = x;
    p.items = std::move(items);
    p.decor = std::move(decor);
    return p;
}

// The adult pet on the porch at noon; nothing heard yet.
void porchAtNoon(app::App& a) {
    core::Game& g = store::game();
    g.pet.stage = core::Stage::Adult;
    g.pet.laid = g.pet.born = kNoon - 3 * 86400;
    g.here = g.petRoom = "porch";
    a.start = 0;
    a.timeScale = 0;
    a.clockOffset = kNoon;
    // No daily chest unless a test puts one there.
    g.chest.day = (kNoon + a.tzOffset()) / 86400;
    heard().clear();
}

class Porch : public ::testing::Test {
protected:
    void SetUp() override {
        roomfix::startGame();
        testsupport::useSwitches({{"WEATHER", "clear"}});
        roomfix::takeSwitches(room);
        porchAtNoon(a);
        app::setSfxSink([](Sfx s, double, double) { heard().push_back(s); });
        roomfix::hearRoom();
        canvas.w = 320;
        canvas.h = 180;
        app::ui::setView(0);
        // A fixed generator: where the pet wanders and who passes by is the
        // same in every run, so nothing walks in front of what a test looks at
        // in one run and not in the next.
        room.rngState = 0x9e3779b97f4a7c15ULL;
        room.rngSeeded = true;
    }
    void TearDown() override {
        app::setSfxSink(nullptr);
        roomfix::stopHearing();
        testsupport::useSwitches();
    }
    core::Game& game() { return store::game(); }

    void step(double dt = 0.05) {
        a.beginFrame();
        a.t += dt;
        room.update(a, dt);
        draw();
    }
    void draw() {
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        room.draw(a, canvas);
    }
    void run(double seconds) {
        for (double s = 0; s < seconds; s += 0.05) step();
    }
    void tap(int x, int y) {
        a.beginFrame();
        a.mouseX = x;
        a.mouseY = y;
        a.clicked = true;
        a.t += 0.05;
        room.update(a, 0.05);
        draw();
    }

    app::App a{0};
    Room room;
    gfx::Canvas canvas;
};

// The porch's step on its own, on the same porch at noon, with the records it
// takes and the frame and services the room hands it.
class PorchPart : public ::testing::Test {
protected:
    void SetUp() override {
        porchAtNoon(a);
        roomfix::hearRoom();
        // The same fixed generator as the room's in these tests.
        part.seed(0x9e3779b97f4a7c15ULL);
    }
    void TearDown() override { roomfix::stopHearing(); }
    core::Game& game() { return store::game(); }
    // One frame of the porch's upkeep, as the room's update runs it.
    void step(double dt = 0.05) {
        part.t += dt;
        app::RoomServices s = part.services();
        app::porchUpkeep(part.frame(), s, porch, animals, hand, dt);
    }
    void run(double seconds) {
        for (double s = 0; s < seconds; s += 0.05) step();
    }

    partfix::PartFrame part;
    app::App& a = part.app;
    app::Porch porch;
    app::Animals animals;
    app::Handling hand;
};

// ---- parcels and the courier ----

TEST_F(Porch, AParcelArrivingOnThePorchRingsAndTheCourierBringsIt) {
    game().parcel = {parcel(kNoon + 10, 150, {{"apple", 2}})};
    step();
    EXPECT_EQ(room.porch.courierState, CourierState::None);
    a.clockOffset = kNoon + 10;
    step();
    EXPECT_EQ(count(Sfx::DoorBell), 1);
    EXPECT_EQ(a.toast, "A parcel has arrived on the porch!");
    ASSERT_EQ(room.porch.courierState, CourierState::VanIn);
    run(1.2);
    ASSERT_EQ(room.porch.courierState, CourierState::Carrying);
    EXPECT_DOUBLE_EQ(room.porch.vanX, 250);
    // The box is in his arms, not on the floor, while he walks.
    EXPECT_NE(canvas.get(153, 145), kCardboard);
    run((312 - 150) / 30.0 + 0.2);
    EXPECT_EQ(room.porch.courierState, CourierState::WalkingBack);
    EXPECT_EQ(count(Sfx::Bump), 1);
    EXPECT_EQ(canvas.get(153, 145), kCardboard);
    run(6);
    EXPECT_EQ(room.porch.courierState, CourierState::VanOff);
    run(4);
    EXPECT_EQ(room.porch.courierState, CourierState::None);
    EXPECT_EQ(count(Sfx::DoorBell), 1);
}

TEST_F(PorchPart, ParcelsAlreadyThereAreNoNewsAndTwoArrivalsGetOneCourier) {
    game().parcel = {parcel(kNoon - 60, 130, {{"apple", 1}}), parcel(kNoon + 5, 150, {{"pear", 1}}),
                     parcel(kNoon + 5 + 0, 200, {{"bread", 1}})};
    game().parcel[2].arriveAt = kNoon + 6;
    step();
    EXPECT_EQ(count(Sfx::DoorBell), 0);
    EXPECT_EQ(porch.announcedParcels.size(), 1u);
    a.clockOffset = kNoon + 6;
    step();
    EXPECT_EQ(count(Sfx::DoorBell), 2);
    EXPECT_EQ(porch.courierState, CourierState::VanIn);
    EXPECT_EQ(porch.courierParcel, kNoon + 5);
}

TEST_F(Porch, LeavingThePorchEndsTheRunAndAnArrivalElsewhereIsOnlyAnnounced) {
    game().parcel = {parcel(kNoon + 5, 150, {{"apple", 1}})};
    step();
    a.clockOffset = kNoon + 5;
    step();
    ASSERT_EQ(room.porch.courierState, CourierState::VanIn);
    game().here = game().petRoom = "living";
    step();
    EXPECT_EQ(room.porch.courierState, CourierState::None);
    game().parcel.push_back(parcel(kNoon + 8, 180, {{"pear", 1}}));
    a.clockOffset = kNoon + 8;
    step();
    EXPECT_EQ(count(Sfx::DoorBell), 2);
    EXPECT_EQ(room.porch.courierState, CourierState::None);
    game().here = game().petRoom = "porch";
    step();
    EXPECT_EQ(room.porch.courierState, CourierState::None);
    EXPECT_EQ(canvas.get(183, 145), kCardboard);
}

TEST_F(Porch, TappingABoxUnpacksItIntoTheInventoriesAndTheLootPanel) {
    const std::string cloth = "scarf";
    game().parcel = {parcel(kNoon - 60, 150, {{"apple", 3}, {cloth, 1}}, {{"lamp", 1}}),
                     parcel(kNoon - 30, 152, {{"pear", 1}})};
    step();
    const int before = core::countOf(game().inv, "apple");
    tap(150, 142);  // both boxes overlap here: the earlier one opens
    ASSERT_EQ(game().parcel.size(), 1u);
    EXPECT_EQ(game().parcel[0].items.count("pear"), 1u);
    EXPECT_EQ(core::countOf(game().inv, "apple"), before + 3);
    EXPECT_EQ(core::countOf(game().decor, "lamp"), 1);
    EXPECT_EQ(core::countOf(game().wardrobe, cloth), 1);
    EXPECT_EQ(count(Sfx::ChestOpen), 1);
    EXPECT_EQ(room.chests.state, LootState::Panel);
    EXPECT_TRUE(room.chests.parcel);
    EXPECT_EQ(room.chests.loot.items, std::vector<std::string>{"apple"});
    EXPECT_EQ(room.chests.loot.clothes, std::vector<std::string>{cloth});
    EXPECT_EQ(room.chests.loot.decor, std::vector<std::string>{"lamp"});
    EXPECT_EQ(room.chests.counts.at("apple"), 3);
    EXPECT_EQ(room.chests.loot.coins, 0);
    // Saved at once.
    const core::Game live = game();
    store::init();
    EXPECT_EQ(core::countOf(store::game().inv, "apple"), before + 3);
    store::game() = live;
}

TEST_F(PorchPart, PassersByOnlyOnThePorchCarsHeardAndGoneBeyondTheEdges) {
    run(30);
    EXPECT_GT(count(Sfx::Engine), 0);
    for (const app::Passer& p : porch.passers) {
        EXPECT_GE(p.x, -50);
        EXPECT_LE(p.x, 370);
    }
    EXPECT_FALSE(porch.passers.empty());
    game().here = game().petRoom = "living";
    step();
    EXPECT_TRUE(porch.passers.empty());
}

// ---- chests and the loot panel ----

TEST_F(Porch, TheDailyChestIsAnnouncedOnceDrawnAndOpensWithItsLoot) {
    // The same chest every run, at the porch's left end with coins, items,
    // decor and clothes: at some spots of the right end the flower box
    // stands in front of the body the test looks at.
    game().seed = 10;
    game().chest.day = 0;  // rolls today's chest on the first frame
    game().here = game().petRoom = "living";
    step();
    const core::ChestState rolled = game().chest;
    ASSERT_GT(rolled.at, 0);
    a.clockOffset = rolled.at;
    step();
    EXPECT_EQ(count(Sfx::ChestAppears), 1);
    EXPECT_EQ(a.toast, i18n::T("chest.porch"));
    step();
    EXPECT_EQ(count(Sfx::ChestAppears), 1);
    game().here = game().petRoom = "porch";
    step();
    EXPECT_EQ(canvas.get(rolled.x - 9, rolled.y - 6), 0xff9a5d3au);  // the wooden body

    const int coins = game().coins;
    core::ChestState copy = rolled;
    const core::ChestLoot want = core::chestOpen(copy, game().seed, true);
    tap(rolled.x, rolled.y - 8);
    EXPECT_EQ(count(Sfx::ChestRattle), 1);
    EXPECT_EQ(room.chests.loot, want);
    EXPECT_EQ(game().coins, coins + want.coins);
    EXPECT_EQ(game().chest.at, 0);
    run(0.75);
    EXPECT_EQ(room.chests.state, LootState::Open);
    EXPECT_EQ(count(want.broken ? Sfx::ChestEmpty : Sfx::ChestOpen), 1);
    run(1.35);
    ASSERT_EQ(room.chests.state, LootState::Panel);
    if (!want.broken) {
        // Collect stays shut until the last entry shows.
        a.keys.clear();
        tap(160, 132);
        EXPECT_EQ(room.chests.state, LootState::Panel);
        run(0.3 * app::lootEntries(want) + 0.3);
        EXPECT_EQ(count(Sfx::Pickup), app::lootEntries(want));
    }
    tap(160, 132);
    EXPECT_EQ(room.chests.state, LootState::None);
}

TEST_F(Porch, ABrokenChestShowsDustAndItsOkButtonAtOnce) {
    room.chests.loot = core::ChestLoot{};
    room.chests.loot.broken = true;
    room.chests.x = 80;
    room.chests.y = 140;
    room.chests.state = LootState::Shaking;
    run(0.75);
    EXPECT_EQ(count(Sfx::ChestEmpty), 1);
    run(1.35);
    ASSERT_EQ(room.chests.state, LootState::Panel);
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 160, 36, i18n::T("chest.broken"), 0xff9b2a35));
    EXPECT_EQ(count(Sfx::Pickup), 0);
    a.keys.push_back(app::Key::Enter);
    room.draw(a, canvas);
    EXPECT_EQ(room.chests.state, LootState::None);
    EXPECT_EQ(count(Sfx::Back), 1);
}

TEST_F(Porch, TheGoldChestStandsAfterTheTenthQuestAndOpensWithItsLoot) {
    game().seed = 0x5eed;  // the same ten quests and chest every run
    core::questsNewDay(game(), kNoon, a.tzOffset());
    ASSERT_FALSE(game().quest.empty());
    for (size_t i = 0; i < game().quest.size(); ++i) {
        core::addItem(game().inv, game().quest[i].item, game().quest[i].count);
        EXPECT_GT(core::questHandIn(game(), i), 0);
    }
    ASSERT_EQ(game().goldchest, 1);
    step();
    const int x = game().goldchestX, y = game().goldchestY;
    EXPECT_EQ(canvas.get(x - 9, y - 6), 0xffe8b830u);  // the gold body
    const int coins = game().coins;
    tap(x, y - 8);
    EXPECT_EQ(game().goldchest, 0);
    EXPECT_TRUE(room.chests.gold);
    EXPECT_GE(game().coins - coins, 60);
    EXPECT_LE(game().coins - coins, 120);
    for (const std::string& fruit : room.chests.loot.items) EXPECT_GE(core::countOf(game().inv, fruit), 1);
    run(2.2 + 0.3 * app::lootEntries(room.chests.loot));
    tap(160, 132);
    EXPECT_EQ(room.chests.state, LootState::None);
    EXPECT_EQ(count(Sfx::Coin), 1);
}

TEST_F(Porch, ALootOfManyEntriesKeepsTheCollectButtonOnScreen) {
    room.chests.loot = core::ChestLoot{};
    for (int i = 0; i < 240; ++i) room.chests.loot.items.push_back(i % 2 ? "apple" : "pear");
    room.chests.parcel = true;
    room.chests.state = LootState::Panel;
    room.chests.timer = 0.28 * 240;
    draw();
    // The button's face is under the pointer and takes the click.
    EXPECT_NE(canvas.get(160, 126), canvas.get(160, 150));
    a.mouseX = 160;
    a.mouseY = 132;
    a.clicked = true;
    room.draw(a, canvas);
    EXPECT_EQ(room.chests.state, LootState::None);
}

TEST_F(Porch, LootPanelSlotsShareTheRowAndParcelCountsShow) {
    struct Case {
        int entries;     // items besides the coin entry
        bool parcel;
        int firstSlot;   // centre of the coin slot
    };
    for (const Case& k : {Case{3, false, 100}, Case{5, false, 77}, Case{1, true, 140}}) {
        room.chests.loot = core::ChestLoot{};
        room.chests.loot.coins = 7;
        room.chests.loot.items.assign(static_cast<size_t>(k.entries), "apple");
        room.chests.parcel = k.parcel;
        room.chests.counts = {{"apple", 3}};
        room.chests.state = LootState::Panel;
        room.chests.timer = 5;
        draw();
        EXPECT_TRUE(frontdrv::showsCentred(canvas, k.firstSlot, 80, "+7", 0xff2b1d33)) << k.entries;
        const int w = std::min(200 / (k.entries + 1), 40);
        EXPECT_EQ(frontdrv::showsCentred(canvas, k.firstSlot + w, 80, "x3", 0xff2b1d33), k.parcel) << k.entries;
    }
}

// An unpacked parcel shows each good by its own picture, the watering can by
// the can, and names the goods on a line below the row.
TEST_F(Porch, TheParcelPanelShowsTheCanAndNamesTheGoods) {
    game().parcel = {parcel(kNoon - 60, 150, {{"watering_can", 1}, {"apple", 3}})};
    step();
    tap(150, 142);
    ASSERT_EQ(room.chests.state, LootState::Panel);
    run(2.2 + 0.3 * app::lootEntries(room.chests.loot));
    draw();
    if (const char* dir = std::getenv("KT_SHEETS")) app::writeCanvasBmp(canvas, std::string(dir) + "/porch_parcel_can.bmp");
    ASSERT_EQ(room.chests.loot.items, (std::vector<std::string>{"apple", "watering_can"}));
    // Two slots 40 apart around the middle: the can's is centred on 180.
    const gfx::Sprite& can = gfx::icon(gfx::Icon::WateringCan);
    int seen = 0, inked = 0;
    for (int y = 0; y < can.h; ++y)
        for (int x = 0; x < can.w; ++x) {
            const uint32_t p = can.px[static_cast<size_t>(y * can.w + x)];
            if (!p) continue;
            ++inked;
            seen += canvas.get(180 - 12 + 2 * x, 56 + 2 * y) == p;
        }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(seen, inked) << "the can's own picture, not the star";
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 160, 98, "Apple, Watering can", 0xff6a4596));
    EXPECT_TRUE(frontdrv::showsCentred(canvas, 140, 80, "x3", 0xff2b1d33));
}

// ---- whole names in the loot panel ----

constexpr uint32_t kPanelCream = 0xfffff7e8, kLabelPurple = 0xff6a4596;

gfx::Canvas designCanvas() {
    gfx::Canvas c;
    c.w = 320;
    c.h = 180;
    app::ui::origin(c, 0);
    app::ui::originY(c, 0);
    return c;
}

// The canvas shows the name as drawn alone from x at row y: every pixel it
// inks in the columns x0..x1, in the rows of its letters' bodies, is inked
// there (tall letters of the line above may ink more). A name cut short
// there, or standing elsewhere, misses some.
bool showsFrom(const gfx::Canvas& c, int x, int y, int x0, int x1, const std::string& name) {
    gfx::Canvas ref = designCanvas();
    ref.clear(kPanelCream);
    gfx::text(ref, x, y, name, kLabelPurple);
    int inked = 0;
    for (int py = y; py < y + 8; ++py)
        for (int px = x0; px < x1; ++px) {
            if (ref.get(px, py) != kLabelPurple) continue;
            if (c.get(px, py) != kLabelPurple) return false;
            ++inked;
        }
    return inked > 0;
}

// A name given room pixels centred on u at row y: it stands centred when it
// fits, else over time it is seen against both ends of its room, so it is
// read whole.
struct NameSlot {
    std::string name;
    int u, room, y;
    bool left = false, right = false;

    // Looks at one frame; true once the name has been seen whole.
    bool look(const gfx::Canvas& c) {
        const int tw = gfx::textWidth(name), x0 = u - room / 2 + 3, x1 = u + room / 2 - 3;
        if (tw <= room) return left = right = showsFrom(c, u - tw / 2, y, x0, x1, name);
        for (int in = 0; in <= 3; ++in) {
            left = left || showsFrom(c, u - room / 2 + in, y, x0, x1, name);
            right = right || showsFrom(c, u + room / 2 - in - tw, y, x0, x1, name);
        }
        return left && right;
    }
};

// The names the panel shows for a loot: the label of each piece under its
// slot, and for a parcel the list of its goods below the row.
std::vector<NameSlot> namesOf(const app::Loot& l) {
    const int E = app::lootEntries(l.loot);
    const int w = E <= 1 ? 40 : std::min(200 / E, 40);
    const int u0 = 160 + (w == 40 ? 20 : w / 2) - E * w / 2;
    std::vector<NameSlot> slots;
    int k = (l.loot.coins > 0 ? 1 : 0) + static_cast<int>(l.loot.items.size());
    for (const std::string& id : l.loot.decor) slots.push_back({app::decorLabel(id), u0 + w * k++, w - 2, 86});
    for (const std::string& id : l.loot.clothes) slots.push_back({app::clothName(id), u0 + w * k++, w - 2, 86});
    if (l.parcel) {
        std::vector<std::string> goods;
        for (const std::string& id : l.loot.items) goods.push_back(i18n::T(("item." + id).c_str()));
        slots.push_back({app::listText(goods), 160, 208, 98});
    }
    return slots;
}

// Draws the panel 0.1 s after 0.1 s until each name has been seen whole, for
// two minutes at most.
void watchNames(partfix::PartFrame& part, app::Loot& l, std::vector<NameSlot>& names) {
    gfx::Canvas c = designCanvas();
    bool seen = false;
    for (int frame = 0; frame < 1200 && !seen; ++frame) {
        l.timer += 0.1;
        part.app.t += 0.1;
        c.clear(0xff000000);
        app::RoomServices s = part.services();
        app::drawLootPanel(s, l, part.app, c);
        seen = true;
        for (NameSlot& n : names) seen = n.look(c) && seen;
    }
}

void expectSeenWhole(const std::vector<NameSlot>& names, const std::string& what) {
    for (const NameSlot& n : names)
        EXPECT_TRUE(n.left && n.right) << what << ": " << n.name << (n.left ? "" : " (its left end never seen)")
                                       << (n.right ? "" : " (its right end never seen)");
}

// The panels the fit walk shows, with the widest names a chest and a parcel
// can hold: in long words, right to left and in tall scripts every name is
// seen to its end, none cut short with "..".
TEST_F(PorchPart, TheLootPanelShowsTheWidestNamesWhole) {
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));  // every script drawn as the game draws it
    for (const char* lang : {"en", "de", "fi", "ru", "ar", "zh", "th", "my"}) {
        testsupport::useLanguage(lang);
        for (bool parcel : {false, true}) {
            app::Loot l = app::sw::widestLoot(parcel);
            std::vector<NameSlot> names = namesOf(l);
            ASSERT_EQ(names.size(), 3u);
            watchNames(part, l, names);
            expectSeenWhole(names, lang + std::string(parcel ? " parcel" : " chest"));
        }
    }
}

// Goods alone have two lines below the row: the first holds whole names,
// the list going on in the second, which slides to its end.
TEST_F(PorchPart, AParcelOfManyGoodsListsThemWholeOnTwoLines) {
    ASSERT_TRUE(gfx::initFonts(paths::asset("assets/fonts")));
    for (const char* lang : {"en", "fi", "ar", "my"}) {
        testsupport::useLanguage(lang);
        app::Loot l = app::sw::widestLoot(true);
        l.loot.decor.clear();
        l.loot.clothes.clear();
        int count = 0;
        const core::ItemDef* rows = core::itemTable(&count);
        for (int i = 0; i < count && l.loot.items.size() < 20; ++i)
            if (!l.counts.count(rows[i].id)) l.loot.items.push_back(rows[i].id);
        app::showCountedIn(l);
        std::vector<std::string> goods;
        for (const std::string& id : l.loot.items) goods.push_back(i18n::T(("item." + id).c_str()));
        ASSERT_GT(gfx::wrap(app::listText(goods), 208, 1).size(), 2u) << lang;

        gfx::Canvas c = designCanvas();
        app::RoomServices s = part.services();
        app::drawLootPanel(s, l, a, c);
        if (const char* dir = std::getenv("KT_SHEETS"))
            app::writeCanvasBmp(c, std::string(dir) + "/porch_parcel_goods_" + lang + ".bmp");
        // The first line: the first k names and the separator the list goes on after.
        size_t k = 0;
        for (size_t n = 1; n < goods.size() && !k; ++n) {
            std::string first = app::listText({goods.begin(), goods.begin() + static_cast<std::ptrdiff_t>(n)}) +
                                i18n::T("common.list_sep");
            while (!first.empty() && first.back() == ' ') first.pop_back();
            if (frontdrv::showsCentred(c, 160, 98, first, kLabelPurple)) k = n;
        }
        ASSERT_GT(k, 0u) << lang;
        std::vector<NameSlot> rest = {
            {app::listText({goods.begin() + static_cast<std::ptrdiff_t>(k), goods.end()}), 160, 208, 108}};
        watchNames(part, l, rest);
        expectSeenWhole(rest, lang);
    }
}

// ---- the street ----

TEST_F(Porch, TappingTheTradersMakesThemHop) {
    game().here = game().petRoom = "street";
    step();
    tap(160, 80);
    EXPECT_GT(room.animals.octopusBounce, 0.7);
    tap(270, 100);
    EXPECT_GT(room.animals.turtleBounce, 0.7);
}

TEST(PorchScenes, OctopusHoldsAtMostSixGoods) {
    auto drawn = [](std::vector<std::string> goods) {
        gfx::Canvas c;
        c.clear(0xff000000);
        app::drawOctopus(c, 0, goods, 0, 160);
        return c;
    };
    const gfx::Canvas none = drawn({});
    const gfx::Canvas six = drawn({"apple", "pear", "bread", "fish", "cake", "candy"});
    const gfx::Canvas eight = drawn({"apple", "pear", "bread", "fish", "cake", "candy", "milk", "water"});
    EXPECT_NE(none.px, six.px);
    EXPECT_EQ(six.px, eight.px);
}

// ---- scenes ----

gfx::SkyLook skyAt(int hour, int weather, int doy = 171) {
    gfx::SkyLook s;
    s.daySec = hour * 3600;
    s.dayOfYear = doy;
    s.weather = weather;
    return s;
}

double litShare(int hour, int weather, int doy) {
    const gfx::SkyLook s = skyAt(hour, weather, doy);
    const bool night = app::porchNight(s);
    int lit = 0, n = 0;
    for (int v = 11; v < 11 + 7 * 600; v += 7, ++n) lit += app::porchWindowLit(v, s.daySec, hour, night, weather);
    return static_cast<double>(lit) / n;
}

TEST(PorchScenes, WindowsAcrossTheRoadLightByHourAndWeather) {
    EXPECT_EQ(litShare(12, 0, 171), 0.0);
    EXPECT_NEAR(litShare(12, 1, 171), 0.12, 0.04);
    EXPECT_NEAR(litShare(20, 0, 355), 0.65, 0.05);
    EXPECT_NEAR(litShare(3, 0, 355), 0.12, 0.04);
}

TEST(PorchScenes, PaintersAtTheirColours) {
    struct Probe {
        const char* room;
        int x, y;
        uint32_t colour;
    };
    const Probe probes[] = {
        {"porch", 13, 60, 0xffe8d8c0},     // the house wall at the left
        {"porch", 40, 110, 0xff8cc870},    // the lawn strip behind the rail
        {"porch", 14, 30, 0xff2b1d33},     // the wall's outline
        {"porch", 315, 60, 0xffe8d8c0},    // the post at the right
        {"porch", 100, 80, 0xff5a5e66},    // the road
        {"street", 100, 40, 0xff5ab0a8},   // the shop wall
        {"street", 160, 80, 0xff2a2438},   // the shop door
        {"street", 40, 45, 0xfff8e08a},    // a lamp
        {"parents_porch", 300, 20, 0xffa85a44},  // the parents' brick wall
        {"parents_porch", 300, 90, 0xff2e4a3a},  // their green door
        {"balcony", 20, 80, 0xffa8d0e8},   // the door's glass
        {"pony_stable", 20, 100, 0xff8e2a22},    // the half door
    };
    for (const Probe& p : probes) {
        gfx::Canvas c;
        c.clear(0);
        app::drawWallsRaw(c, p.room, skyAt(12, 0), 0, store::game(), app::MineHeap{});
        if (std::string(p.room) == "porch") app::drawPorchFront(c);
        EXPECT_EQ(c.get(p.x, p.y), p.colour) << p.room << " " << p.x << "," << p.y;
    }
}

TEST_F(Porch, SheetsOfThePorchAndTheStreet) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    game().parcel = {parcel(kNoon - 60, 140, {{"apple", 1}}), parcel(kNoon - 50, 200, {}, {{"lamp", 1}}),
                     parcel(kNoon + 5, 170, {{"pear", 1}})};
    game().chest.at = kNoon - 10;
    game().chest.x = 60;
    game().chest.y = 140;
    game().goldchest = 1;
    game().goldchestX = 280;
    game().goldchestY = 146;
    for (int64_t when : {kNoon, kNoon + 10 * 3600}) {
        a.clockOffset = when;
        run(when == kNoon ? 12 : 1);
        if (when == kNoon) {
            a.clockOffset = kNoon + 5;
            run(1.5);
            run(3);
        }
        const std::string tag = when == kNoon ? "day" : "night";
        EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(dir) + "/porch_" + tag + ".bmp"));
        for (const char* r : {"street", "parents_porch", "balcony", "pony_stable"}) {
            game().here = game().petRoom = r;
            step();
            room.animals.octopusBounce = 0;
            EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(dir) + "/" + r + "_" + tag + ".bmp"));
        }
        game().here = game().petRoom = "porch";
    }
    room.chests.loot = core::ChestLoot{};
    room.chests.loot.coins = 30;
    room.chests.loot.items = {"apple", "bread"};
    room.chests.loot.decor = {"lamp"};
    room.chests.loot.clothes = {"scarf"};
    room.chests.state = LootState::Panel;
    room.chests.timer = 3;
    draw();
    EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(dir) + "/porch_loot.bmp"));
}

// ---- the whole way, from the title ----

struct PorchEndToEnd : titleroom::Fixture {
    void prepare(core::Game& g) override {
        g.pet = testsupport::petAt(core::Stage::Adult, d.app.now());
        g.pet.name = "Pip";
        g.pet.look.vary = 1;
        g.pet.energy = g.pet.hygiene = 100;
        g.here = g.petRoom = "playroom";
        g.coins = 500;
        g.chest.day = (d.app.now() + d.app.tzOffset()) / 86400 + 1;  // no daily chest today
    }
};

TEST_F(PorchEndToEnd, BoughtGoodsArriveByCourierAndAreUnpackedByTap) {
    d.click(160, 80);  // Continue
    ASSERT_EQ(d.top(), "room");
    d.key(app::Key::Digit9);  // the shop
    ASSERT_EQ(d.top(), "shop");
    const int apples = core::countOf(game().inv, "apple");
    const std::vector<app::ShopCard> cards = app::shopCards(game(), 0);
    size_t index = 0;
    while (index < cards.size() && cards[index].id != "apple") ++index;
    ASSERT_LT(index, 6u) << "the apple is on the first page";
    d.click(8 + (index % 2) * 155 + 149 - 50 + 22, 37 + (index / 2) * 37 + 18 + 6);
    ASSERT_EQ(game().parcel.size(), 1u);
    const int storedWithParcel = core::storageUsed(game());
    d.key(app::Key::Back);
    ASSERT_EQ(d.top(), "room");
    d.key(app::Key::Right);  // the playroom's right door leads to the porch
    d.wait(1);
    ASSERT_EQ(game().here, "porch");

    d.app.clockOffset += 60;  // the van is due
    d.frame();
    EXPECT_EQ(d.app.toast, "A parcel has arrived on the porch!");
    d.wait(14);  // the courier brings the box and drives off
    const int x = game().parcel[0].x;
    d.click(x, 142);
    d.wait(0.28 * 1 + 0.3);
    d.click(160, 132);  // collect
    d.frame();
    EXPECT_TRUE(game().parcel.empty());
    EXPECT_EQ(core::countOf(game().inv, "apple"), apples + 1);
    EXPECT_EQ(core::storageUsed(game()), storedWithParcel);  // counted once, no longer as parcel food

    store::initIn(dir);  // a restart finds them
    EXPECT_EQ(core::countOf(game().inv, "apple"), apples + 1);
    EXPECT_TRUE(game().parcel.empty());
}

TEST_F(PorchEndToEnd, TheStreetTradersOpenTheirScreensByTap) {
    d.click(160, 80);  // Continue
    ASSERT_EQ(d.top(), "room");
    d.key(app::Key::Right);
    d.wait(1);
    d.key(app::Key::Right);  // past the porch into the street
    d.wait(1);
    ASSERT_EQ(game().here, "street");
    d.click(160, 70);  // the octopus at its stall
    ASSERT_EQ(d.top(), "merchant");
    d.key(app::Key::Back);
    ASSERT_EQ(d.top(), "room");
    d.wait(1);
    d.click(270, 110);  // the turtle's juice stand
    EXPECT_EQ(d.top(), "juicebar");
}

}  // namespace
