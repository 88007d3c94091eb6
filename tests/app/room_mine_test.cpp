// The mine vault while the moles dig it free: the rubble heap day by day and
// during a job, the pet and visitors kept off the rubble, feeding a mole by a
// tap, the job's end, the time-left box, and the way down from the title.
// With KT_SHEETS set the vault, the tunnel, the cellars and the barns are
// written as BMPs for a look by eye.
#include <gtest/gtest.h>

#include "room_fixture.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_activity.h"
#include "app/room/room_mine.h"
#include "app/room/room_paint.h"
#include "app/room/room_services.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/game.h"
#include "core/items.h"
#include "core/mine.h"
#include "frame_driver.h"
#include "part_frame.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/bmp.h"
#include "support/tempdir.h"

using namespace app;

namespace {

constexpr int64_t kStart = 1'780'000'000;
constexpr uint32_t kPurple = 0xff6a4596;

// ---- the heap ----

struct HeapState {
    int64_t sum = 0;
    int steepest = 0;  // the largest step down from a column to the next
};
HeapState look(const MineHeap& h) {
    HeapState s;
    s.sum = std::accumulate(h.cols.begin(), h.cols.end(), int64_t{0});
    for (size_t k = 1; k < h.cols.size(); ++k) s.steepest = std::max(s.steepest, h.cols[k - 1] - h.cols[k]);
    return s;
}
// x just past the last column with rubble, as the heap itself shows it.
int shownFront(const MineHeap& h) {
    for (size_t k = h.cols.size(); k-- > 0;)
        if (h.cols[k] > 0) return 3 * static_cast<int>(k) + 3;
    return 0;
}

TEST(MineHeap, EachDigDayTakesAFourteenthFromTheFrontAndTheSlopeSlumps) {
    // The front after each completed dig day, 0..14.
    const int kFront[15] = {210, 204, 195, 186, 180, 171, 159, 150, 138, 126, 114, 99, 81, 57, 0};
    int before = 1000;
    for (int d = 0; d <= 14; ++d) {
        const int f = mineFront(d);
        EXPECT_EQ(f, kFront[d]) << "day " << d;
        EXPECT_LE(f, before) << "day " << d;
        before = f;
        const MineHeap heap = mineHeap(d, 0);
        const HeapState s = look(heap);
        const int64_t removed = std::llround(4969.0 * d / 14);
        EXPECT_EQ(heap.removed, removed) << "day " << d;
        EXPECT_EQ(s.sum, 4969 - removed) << "day " << d;
        EXPECT_EQ(shownFront(heap), f) << "day " << d;
        if (d > 0) {
            EXPECT_LT(s.steepest, 3) << "day " << d;
        }
        if (d == 14) {
            EXPECT_EQ(heap.cols[0], 0);
        }
    }
}

TEST(MineHeap, AFreshHeapIsTallAtTheLeftWallAndEndsAt210) {
    const MineHeap heap = mineHeap(0, 0);
    EXPECT_EQ(mineFront(0), 210);
    ASSERT_EQ(heap.cols.size(), 70u);
    EXPECT_EQ(heap.cols[0], 139);
    EXPECT_EQ(heap.cols[1], 138);
    EXPECT_EQ(heap.cols[69], 2);
    EXPECT_EQ(look(heap).sum, 4969);
}

TEST(MineHeap, AJobDigsInProportionAndAClockSetBackRebuilds) {
    MineHeap heap;
    mineHeapTo(heap, 3, 0.5, false);
    EXPECT_EQ(heap.removed, std::llround(4969 * 3.5 / 14));
    // A small step records where rubble slid, at most 64 places.
    mineHeapTo(heap, 3, 0.6, true);
    EXPECT_EQ(heap.removed, std::llround(4969 * 3.6 / 14));
    EXPECT_FALSE(heap.grains.empty());
    EXPECT_LE(heap.grains.size(), 64u);
    // Within the running day the front is where the job has got to.
    const int mid = mineFront(3, 0.6);
    EXPECT_EQ(mid, shownFront(heap));
    EXPECT_LE(mid, 186);
    // Back to day 2: the heap is built anew and dug to that state.
    mineHeapTo(heap, 2, 0, true);
    EXPECT_EQ(heap.removed, std::llround(4969 * 2.0 / 14));
    // A jump of more than 4000 units records no grains.
    heap = MineHeap{};
    mineHeapTo(heap, 13, 0, true);
    EXPECT_TRUE(heap.grains.empty());
    mineHeapTo(heap, 2, 0, false);
    // Fractions outside 0..1 are held to it.
    mineHeapTo(heap, 2, 7, false);
    EXPECT_EQ(heap.removed, std::llround(4969 * 3.0 / 14));
}

// The front is a lookup: whatever any heap was dug to before, a dig state
// has one front, the one its heap shows, step by step through a job.
TEST(MineHeap, TheFrontFollowsFromTheDigStateAlone) {
    MineHeap heap = mineHeap(6, 0);
    for (int i = 1; i <= 600; ++i) {
        mineHeapTo(heap, 6, i / 600.0, true);
        ASSERT_EQ(mineFront(6, i / 600.0), shownFront(heap)) << "step " << i;
    }
    EXPECT_LT(shownFront(heap), 159);
    EXPECT_EQ(mineFront(6), 159);
    EXPECT_EQ(mineFront(6, -1), 159);  // shares outside 0..1 are held to it
    EXPECT_EQ(mineFront(6, 2), mineFront(7));
}

TEST(MineTimeLeft, HoursFromAnHourOnElseMinutesAtLeastOne) {
    i18n::setLanguage("en");
    struct Case {
        int64_t left;
        const char* text;
    } const cases[] = {{86400, "24 h"}, {3601, "2 h"}, {3600, "1 h"}, {3599, "60 min"},
                       {61, "2 min"},   {60, "1 min"},  {1, "1 min"},  {0, "1 min"}};
    for (const Case& c : cases) EXPECT_EQ(digTimeLeft(c.left), c.text) << c.left;
}

// ---- the vault on screen ----

// A fresh heap, and the pet in the empty vault with the shell's clock standing.
void intoVault(App& app) {
    app.timeScale = 0;
    core::Game& g = store::game();
    g.here = g.petRoom = "mine_vault";
    g.house["mine_vault"] = {};
}
// Three wishes for today, so no roll picks others.
void wishesToday(const App& app, std::vector<core::MoleWish> w) {
    store::game().moleWish = std::move(w);
    store::game().moleDay = core::mineDay(app.now(), app.tzOffset());
}

struct Vault : ::testing::Test {
    App app{kStart};
    gfx::Canvas canvas;

    void SetUp() override {
        roomfix::startGame();
        intoVault(app);
    }
    void wishes(std::vector<core::MoleWish> w) { wishesToday(app, std::move(w)); }
    void open() {
        app.push(makeTitle());
        app.push(makeRoom());
        app.commit();
        frame();
    }
    Room& room() { return *dynamic_cast<Room*>(app.top()); }
    core::Game& game() { return store::game(); }
    void frame(int clickX = -1, int clickY = -1, double dt = 1.0 / 60) {
        frontdrv::stepScreens(app, canvas, dt, clickX, clickY);
    }
    void tapMoleAt(int i) { frame(moleX(game(), app.now(), i), moleGround(game(), i) - 12); }
};

// The mine's steps on their own in the same vault, handed the frame and
// services the room hands them, with the records they take.
struct VaultPart : ::testing::Test {
    partfix::PartFrame part;
    App& app = part.app;
    Visit visit;
    PartnerHome partner;
    MoleScene moles;
    PetWalk walk;  // the pet's, whose goals moveTo keeps off the rubble
    gfx::Canvas canvas;

    void SetUp() override { intoVault(app); }
    void wishes(std::vector<core::MoleWish> w) { wishesToday(app, std::move(w)); }
    core::Game& game() { return store::game(); }
    // One frame of the mine's step, as the room's update runs it.
    void frame(double dt = 1.0 / 60) {
        part.t += dt;
        RoomServices s = part.services();
        mineTickUi(part.frame(), s, moles, visit, partner, part.fx);
    }
    // The mole scene alone on a blank canvas, without the room's light.
    void drawSceneOnly() {
        canvas.clear(0xff000000);
        RoomServices s = part.services();
        drawMoles(part.frame(), s, moles, part.fx, canvas);
    }
};

TEST_F(Vault, ThePetNeverStandsInTheRubble) {
    for (int d : {0, 6, 13}) {
        game().mine = d;
        open();
        const int front = mineFront(d);
        room().walk.petX = 20;
        room().walk.targetX = 20;
        for (int i = 0; i < 240; ++i) {
            frame();
            ASSERT_GE(room().walk.petX, front + 8) << "day " << d << " frame " << i;
        }
        // A goal in the rubble is moved out of it.
        room().walk.petX = front + 40;
        app::moveTo(room().frame(app, game(), game().pet), room().walk, 0, 10, 60);
        EXPECT_GE(room().walk.petX, front + 8) << "day " << d;
        app.pop(1);
        app.commit();
    }
}

TEST_F(VaultPart, VisitorsAreKeptOffTheRubble) {
    game().mine = 4;
    frame();
    visit.x = 10;
    frame();
    EXPECT_GE(visit.x, mineFront(4) + 10);
}

TEST_F(Vault, FeedingThreeMolesByTapStartsTheJob) {
    wishes({{"salad", 1}, {"salad", 2}, {"salad", 1}});
    core::addItem(game().inv, "salad", 4);
    open();
    const int x0 = moleX(game(), app.now(), 0);
    tapMoleAt(0);
    EXPECT_EQ(game().moleFed, 1);
    EXPECT_EQ(app.toast, i18n::T("mole.thanks"));
    EXPECT_LT(moleX(game(), app.now(), 0), x0);  // it went to dig at the rubble
    // The same mole again: it waits for the others.
    tapMoleAt(0);
    EXPECT_EQ(app.toast, i18n::T("mole.waiting"));
    // Mole 1 through its line on the wish board.
    const Rect b = wishBoard(game(), app.now());
    ASSERT_GT(b.w, 0);
    frame(b.x + b.w / 2, b.y + 3 + 14 * 1 + 7);
    EXPECT_EQ(game().moleFed, 3);
    EXPECT_EQ(core::countOf(game().inv, "salad"), 1);
    tapMoleAt(2);
    EXPECT_EQ(game().moleFed, 7);
    EXPECT_EQ(game().mineWork, app.now());
    EXPECT_EQ(core::countOf(game().inv, "salad"), 0);
    EXPECT_EQ(wishBoard(game(), app.now()).w, 0);  // no board while they dig
    // A tap now tells the time left.
    tapMoleAt(1);
    EXPECT_EQ(app.toast, "The moles are digging: 24 h left.");
}

TEST_F(VaultPart, AMoleWhoseDishIsMissingSaysWhatItWants) {
    wishes({{"salad", 2}, {"salad", 1}, {"salad", 1}});
    core::addItem(game().inv, "salad", 1);
    RoomServices s = part.services();
    tapMole(part.frame(), s, part.fx, 0);
    EXPECT_EQ(game().moleFed, 0);
    EXPECT_EQ(core::countOf(game().inv, "salad"), 1);
    EXPECT_EQ(app.toast, fmt(i18n::T("mole.wants"), i18n::T("item.salad"), 2));
}

TEST_F(VaultPart, AJobEndsAtItsTimeAndTheCounterMovesOn) {
    game().mine = 5;
    game().moleFed = 7;
    game().mineWork = app.now() - 86399;
    frame();
    const int front = vaultFront(game(), app.now());
    EXPECT_EQ(game().mine, 5);
    EXPECT_LT(front, 171);  // almost a whole day dug off the day-5 front
    app.clockOffset += 1;
    frame();
    EXPECT_EQ(game().mine, 6);
    EXPECT_EQ(game().mineWork, 0);
    EXPECT_EQ(game().moleFed, 0);
    EXPECT_EQ(app.toast, fmt(i18n::T("mole.dug"), 8));
    EXPECT_EQ(mineFront(6), 159);
    // The saved game has moved on too.
    store::game() = core::Game{};
    store::init();
    EXPECT_EQ(store::game().mine, 6);
}

TEST_F(VaultPart, TheFourteenthDayFreesTheVault) {
    game().mine = 13;
    game().moleFed = 7;
    game().mineWork = app.now() - 86400;
    frame();
    EXPECT_TRUE(core::vaultFree(game()));
    EXPECT_EQ(app.toast, i18n::T("mole.free"));
    walk.petX = 10;
    app::moveTo(part.frame(), walk, 10, 1, 60);
    EXPECT_LT(walk.petX, 20);  // the whole vault is the pet's
}

TEST_F(VaultPart, TheTimeLeftBoxShowsHoursThenMinutes) {
    struct Case {
        int64_t left;
        const char* text;
    } const cases[] = {{3601, "2 h"}, {3600, "1 h"}, {3599, "60 min"}, {60, "1 min"}};
    game().mine = 2;
    game().moleFed = 7;
    frame();
    for (const Case& c : cases) {
        game().mineWork = app.now() + c.left - 86400;
        frame();
        drawSceneOnly();
        const int m = std::max(40, gfx::textWidth(c.text) + 8);
        const int x = vaultFront(game(), app.now()) - m - 6;
        EXPECT_TRUE(frontdrv::showsCentred(canvas, x + m / 2, 71, c.text, kPurple)) << c.left;
    }
}

TEST_F(VaultPart, TheSignCountsTheDaysStillNeeded) {
    game().mine = 6;
    frame();
    drawSceneOnly();
    const std::string text = fmt(i18n::T("mole.sign"), 8, 14);
    const int o = std::min(gfx::textWidth(text), 208) + 12;
    EXPECT_TRUE(frontdrv::showsText(canvas, 308 - o, 31, text, 0xff3a2414));
}

// ---- scenery ----

TEST(MineScenery, TheHeapIsDrawnUntilTheVaultIsFree) {
    roomfix::startGame();
    gfx::Canvas c;
    const gfx::SkyLook sky{};
    store::game().mine = 0;
    drawWallsRaw(c, "mine_vault", sky, 0, store::game(), MineHeap{});  // not dug yet: the day's heap
    EXPECT_EQ(c.get(1, 153 - 139), 0xff3a2414u);  // the top of the tallest column
    EXPECT_NE(c.get(250, 140), c.get(100, 140));  // floor right of the heap, rubble left of it
    store::game().mine = 14;
    drawWallsRaw(c, "mine_vault", sky, 0, store::game(), mineHeap(13, 0.5));
    EXPECT_EQ(c.get(1, 153 - 139), 0xff6a5e52u);  // the vaulted ceiling
}

TEST(MineScenery, EveryCellarAndBarnIdPaintsTheSame) {
    const gfx::SkyLook sky{};
    gfx::Canvas a, b;
    drawWallsRaw(a, "cellar_store", sky, 0, store::game(), MineHeap{});
    drawWallsRaw(b, "cellar_", sky, 0, store::game(), MineHeap{});
    EXPECT_EQ(a.px, b.px);
    drawWallsRaw(a, "barn_hens", sky, 0, store::game(), MineHeap{});
    drawWallsRaw(b, "barn_goats", sky, 0, store::game(), MineHeap{});
    EXPECT_EQ(a.px, b.px);
}

// ---- from the title ----

// The whole way with the mouse alone: a new pet hatches, the player rides the
// lift down to the mine, walks left into the vault and feeds a mole.
TEST(VaultFromTheTitle, ThePlayerRidesDownWalksInAndFeedsAMole) {
    const std::string dir = testsupport::makeTempDir("vault-e2e");
    store::initIn(dir);
    frontdrv::Driver d;
    d.app.screens.push_back(makeTitle());
    d.frame();
    d.newEgg("Mimi");
    ASSERT_EQ(d.top(), "room");
    d.app.clockOffset = 300;  // hatched
    d.frame();
    d.wait(5.5);
    core::addItem(store::game().inv, "salad", 9);
    store::game().moleWish = {{"salad", 1}, {"salad", 1}, {"salad", 1}};
    store::game().moleDay = core::mineDay(d.app.now(), d.app.tzOffset());

    d.click(313, 85);  // the door arrow to the bathroom
    d.wait(1);
    ASSERT_EQ(store::game().here, "bathroom");
    d.click(286, 110);  // call the elevator
    d.wait(1);
    d.click(286, 110);  // step in
    auto* room = dynamic_cast<Room*>(d.app.top());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->lift.inside);
    d.click(227, 59 + 17 * 3 + 7);  // Basement 2
    d.wait(6);
    ASSERT_EQ(store::game().here, "mine_tunnel");
    d.wait(2);
    d.click(4, 85);  // the door arrow on the left
    d.wait(1.5);
    ASSERT_EQ(store::game().here, "mine_vault");
    EXPECT_GE(room->walk.petX, mineFront(0) + 8);
    d.click(moleX(store::game(), d.app.now(), 1), 146 - 12);
    EXPECT_EQ(store::game().moleFed, 2);
    EXPECT_EQ(core::countOf(store::game().inv, "salad"), 8);
}

// ---- pictures ----

TEST(MineSheets, VaultTunnelCellarAndBarn) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the mine pictures";
    const std::string folder = *dir ? dir : ".";
    roomfix::startGame();
    struct Shot {
        const char* name;
        const char* room;
        int mine, fed;
        int64_t workAgo;  // seconds into a running job; -1 none
        int64_t clock;    // game time
    };
    constexpr int64_t kNoon = 1782043200, kNight = kNoon + 11 * 3600;
    const Shot shots[] = {
        {"vault_day0", "mine_vault", 0, 0, -1, kNoon},  {"vault_day6", "mine_vault", 6, 3, -1, kNoon},
        {"vault_day13", "mine_vault", 13, 7, 30000, kNoon}, {"vault_free", "mine_vault", 14, 0, -1, kNoon},
        {"tunnel", "mine_tunnel", 0, 0, -1, kNoon},     {"cellar_day", "cellar_store", 0, 0, -1, kNoon},
        {"cellar_night", "cellar_hobby", 0, 0, -1, kNight}, {"barn_day", "barn_hens", 0, 0, -1, kNoon},
        {"barn_night", "barn_cows", 0, 0, -1, kNight},
    };
    for (const Shot& s : shots) {
        roomfix::startGame();
        core::Game& g = store::game();
        g.here = g.petRoom = s.room;
        g.mine = s.mine;
        g.moleFed = s.fed;
        App a{s.clock};
        a.timeScale = 0;
        g.mineWork = s.workAgo < 0 ? 0 : a.now() - s.workAgo;
        if (s.mine > 13) g.house["mine_vault"] = {};
        core::addItem(g.inv, "salad", 1);
        gfx::Canvas c;
        a.push(makeTitle());
        a.push(makeRoom());
        a.commit();
        for (int i = 0; i < 90; ++i) {
            updateAndDraw(a, c, 1.0 / 30, nullptr);
            a.commit();
            a.beginFrame();
            a.t += 1.0 / 30;
        }
        ASSERT_TRUE(testsupport::writeLogicalBmp(c, 320, 180, folder + "/" + s.name + ".bmp"));
    }
}

}  // namespace
