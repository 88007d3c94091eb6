// The tick driver: nothing without a pet, hatching, growing up, needs and
// crying, and the death reported with the grave and the death screen.
#include <gtest/gtest.h>

#include "app/screens.h"
#include "core/family.h"
#include "core/game.h"
#include "core/garden.h"
#include "core/livestock.h"
#include "core/rats.h"
#include "core/save.h"
#include "core/timemath.h"
#include "frame_driver.h"
#include "i18n/i18n.h"
#include "store/store.h"

using namespace app;
using frontdrv::Cue;
using frontdrv::heard;
using sound::Sfx;

namespace {

// A screen that stands for whatever lies on the stack.
struct Stub : Screen {
    std::string id;
    explicit Stub(std::string i) : id(std::move(i)) {}
    void update(App&, double) override {}
    void draw(App&, gfx::Canvas&) override {}
    const char* name() const override { return id.c_str(); }
};
ScreenPtr stub(const char* id) { return std::make_unique<Stub>(id); }

constexpr int64_t kT0 = 1781000000;

// A well-fed grown pig on the farm since the given time.
core::Placed pig(int64_t since) {
    core::Placed p;
    p.id = "pig";
    p.x = 100;
    p.y = 150;
    p.time1 = kT0 + 100 * 86400;
    p.time2 = since;
    p.goal = 1e9;
    return p;
}

struct TickTest : ::testing::Test {
    App app{kT0};
    core::Game& g = store::game();

    void SetUp() override {
        i18n::setLanguage("en");
        g = core::Game{};
        app.timeScale = 0;  // now() stays at kT0 + clockOffset
        frontdrv::catchSounds();
    }
    void TearDown() override {
        frontdrv::releaseSounds();
        g = core::Game{};
    }
    void at(int64_t seconds) { app.clockOffset = seconds; }

    // An egg laid the given seconds before kT0.
    void eggLaidAgo(int64_t ago, const char* name = "Mimi") {
        g.pet = core::newEgg(name, kT0 - ago, 77);
        g.hasPet = true;
    }
    // A hatched baby simulated up to kT0.
    void babyAt() {
        eggLaidAgo(600);
        core::advance(g.pet, kT0, 0);
        ASSERT_EQ(g.pet.stage, core::Stage::Baby);
    }
};

TEST_F(TickTest, WithoutAPetNothingMovesEvenAfterDays) {
    g.pet = core::newEgg("Old", kT0 - 100 * 86400, 5);
    g.hasPet = false;
    g.house["barn"] = {pig(kT0 - 3 * 86400), pig(kT0 - 3 * 86400)};
    const core::Game before = g;
    app.screens.push_back(stub("title"));
    at(10 * 86400);
    tickPet(app);
    EXPECT_EQ(g, before);
    EXPECT_TRUE(g.grave.empty());
    EXPECT_EQ(g.petsRaised, 0);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(app.toast.empty());
    EXPECT_EQ(app.screens.size(), 1u);
    EXPECT_TRUE(app.pending.empty());
}

TEST_F(TickTest, DeathInTheCatchUpIsReportedInTheFirstFrame) {
    eggLaidAgo(40 * 86400, "Bobo");
    g.pet.wear[0] = "hat_wool";
    g.partner.present = true;
    g.partner.name = "Lulu";
    app.screens.push_back(stub("title"));
    app.screens.push_back(stub("room"));
    app.screens.push_back(stub("shop"));
    app.push(stub("games"));  // queued earlier in the frame: dropped
    tickPet(app);

    ASSERT_EQ(g.grave.size(), 1u);
    EXPECT_EQ(g.grave[0].name, "Bobo");
    EXPECT_GE(g.grave[0].cause, 1);
    EXPECT_FALSE(g.hasPet);
    EXPECT_FALSE(g.partner.present);
    EXPECT_TRUE(g.pet.wear[0].empty());
    EXPECT_EQ(g.wardrobe["hat_wool"], 1);
    // It hatched within the same catch-up: still raised and in the album.
    EXPECT_EQ(g.petsRaised, 1);
    EXPECT_EQ(g.album.count(core::albumKey(g.pet.look)), 1u);
    EXPECT_EQ(heard(), (std::vector<Cue>{{Sfx::Death, 1, 0}}));

    // Only the bottom screen and the notice remain, whatever else was queued.
    ASSERT_EQ(app.screens.size(), 2u);
    EXPECT_STREQ(app.screens[0]->name(), "title");
    EXPECT_STREQ(app.screens[1]->name(), "death");
    EXPECT_TRUE(app.pending.empty());
    EXPECT_EQ(app.pops, 0);

    // A second frame reports nothing again.
    heard().clear();
    tickPet(app);
    EXPECT_EQ(g.grave.size(), 1u);
    EXPECT_TRUE(heard().empty());
}

TEST_F(TickTest, ScreensQueuedLaterInTheDeathFrameCannotBuryTheNotice) {
    eggLaidAgo(40 * 86400);
    frontdrv::Driver d;
    d.app.timeScale = 0;
    d.app.start = kT0;
    d.app.screens.push_back(makeTitle());
    d.app.screens.push_back(makeRoom());
    // The room would go back to the title on this key; the death frame spends it.
    d.key(Key::Back);
    EXPECT_EQ(d.stack(), (std::vector<std::string>{"title", "death"}));
}

TEST_F(TickTest, HatchingSoundsToastAndTheLateWinForANewAlbumEntry) {
    for (bool seenBefore : {false, true}) {
        SCOPED_TRACE(seenBefore);
        g = core::Game{};
        heard().clear();
        eggLaidAgo(300);
        if (seenBefore) g.album.insert(core::albumKey(g.pet.look));
        tickPet(app);
        ASSERT_EQ(g.pet.stage, core::Stage::Baby);
        const double baby = sound::voicePitch(1);
        std::vector<Cue> want{{Sfx::Crack, 1, 0},      {Sfx::Crack, 1.1, 0.25},  {Sfx::Celebrate, 1, 0.5},
                              {Sfx::Babble, baby, 1.4}, {Sfx::Giggle, baby, 1.9}};
        if (!seenBefore) want.push_back({Sfx::Win, 1, 2.2});
        EXPECT_EQ(heard(), want);
        EXPECT_EQ(g.petsRaised, 1);
        EXPECT_EQ(g.album.count(core::albumKey(g.pet.look)), 1u);
        EXPECT_NE(app.toast.find("Mimi has hatched: "), std::string::npos) << app.toast;
        EXPECT_DOUBLE_EQ(app.toastUntil - app.t, 5);
    }
}

TEST_F(TickTest, ARareKittenIsToastedAsRare) {
    eggLaidAgo(300);
    g.pet.look.species = 2;
    g.pet.look.colour = 4;
    g.pet.trait = core::Trait::Tough;
    tickPet(app);
    EXPECT_EQ(app.toast, "Mimi has hatched: Rare! Kitten, Hardy!");
}

TEST_F(TickTest, AnEggThatGrewPastBabyInOneCatchUpIsToastedAsGrown) {
    // Laid a day and a half ago with a sitter booked, never seen since: it
    // hatched and grew into a child within this one catch-up.
    eggLaidAgo(36 * 3600);
    g.pet.sitterUntil = kT0 + 86400;
    tickPet(app);
    ASSERT_EQ(g.pet.stage, core::Stage::Child) << "cause " << g.pet.cause;
    EXPECT_EQ(g.petsRaised, 1);
    EXPECT_EQ(g.album.count(core::albumKey(g.pet.look)), 1u);
    EXPECT_EQ(frontdrv::count(Sfx::Crack), 0);
    EXPECT_EQ(frontdrv::count(Sfx::Win), 0);
    EXPECT_EQ(frontdrv::count(Sfx::Success), 1);
    EXPECT_EQ(frontdrv::count(Sfx::Squeak), 1);
    EXPECT_EQ(app.toast, "Mimi has grown!");
}

TEST_F(TickTest, NeedsAttentionAlertsOnceInTheFrameItTurnsTrue) {
    babyAt();
    g.pet.asleep = g.pet.napping = false;
    g.pet.satiety = 25.02;
    g.pet.cryIn = 99999;
    ASSERT_FALSE(core::needsAttention(g.pet));
    at(30 * 60);
    tickPet(app);
    ASSERT_TRUE(core::needsAttention(g.pet));
    EXPECT_EQ(frontdrv::count(Sfx::Alert), 1);
    at(60 * 60);
    tickPet(app);
    EXPECT_EQ(frontdrv::count(Sfx::Alert), 1);
}

TEST_F(TickTest, CryingStartsAToastAndNothingIsSaidWhileItGoesOn) {
    babyAt();
    g.pet.asleep = g.pet.napping = false;
    g.pet.sitterUntil = 0;
    g.pet.cryIn = 60;
    at(60);
    tickPet(app);
    ASSERT_TRUE(g.pet.crying);
    EXPECT_EQ(app.toast, "Mimi is crying - a cuddle helps!");
    EXPECT_DOUBLE_EQ(app.toastUntil - app.t, 3);
    app.toast.clear();
    at(120);
    tickPet(app);
    EXPECT_TRUE(app.toast.empty());
}

}  // namespace

TEST_F(TickTest, TheHouseLivesAlongWithThePetAndABirthInTheBarnIsCheered) {
    babyAt();
    // Two pigs that met a day ago (they breed after 1440 minutes), a freshly
    // sown bed, and house clocks that have never run.
    g.house["barn"] = {pig(kT0 - 86400), pig(kT0 - 86400)};
    core::Placed bed;
    bed.id = "garden_bed";
    g.house["garden"] = {bed};
    g.inv["seed_carrot"] = 1;
    ASSERT_EQ(core::plantSeed(g, g.house["garden"][0], "seed_carrot", kT0).code, 0);  // sown moist
    at(0);
    tickPet(app);
    EXPECT_EQ(g.house["barn"].size(), 3u);
    EXPECT_EQ(frontdrv::count(Sfx::Celebrate), 1);
    EXPECT_EQ(app.toast, "New baby in the barn!");
    EXPECT_DOUBLE_EQ(app.toastUntil - app.t, 2.6);
    EXPECT_GT(g.pantryAt, 0);  // the daily clocks start with the first tick
    EXPECT_GT(g.ratAt, 0);

    // An hour later the bed has grown for that hour and nothing new was born.
    const double grown = g.house["garden"][0].progress;
    at(3600);
    tickPet(app);
    EXPECT_NEAR(g.house["garden"][0].progress - grown, 60, 1e-9);
    EXPECT_EQ(frontdrv::count(Sfx::Celebrate), 1);
}

// A lived-in house: a flock with a rooster, a fed herd with a trough, a
// sown bed, a dog with its bowl, food in the pantry and the rats' and
// pantry's clocks running, all left at kT0. The pet is an egg never laid:
// it keeps the world running and never hatches, grows old or dies, since a
// death would stop the world in one run and not in the other.
struct CatchUpTest : TickTest {
    void SetUp() override {
        TickTest::SetUp();
        eggLaidAgo(0);
        g.pet.laid = 0;
        g.seed = 0x5eed;
        auto& hens = g.house["barn_hens"];
        for (int i = 0; i < 6; ++i) hens.push_back(animal(i == 0 ? "rooster" : "chicken", 40 + 40 * i, 3 * 3600));
        auto& cows = g.house["barn_cows"];
        for (int i = 0; i < 3; ++i) cows.push_back(animal("cow", 60 + 60 * i, 3 * 3600));
        core::Placed trough = animal("trough", 290, 0);
        trough.state = 30;
        trough.text = "hay";
        cows.push_back(trough);
        g.house["living"] = {animal("dog", 100, 5 * 3600), animal("pet_bowl", 140, 0)};
        g.house["living"][1].state = 4;
        core::Placed bed;
        bed.id = "garden_bed";
        g.house["garden"] = {bed};
        g.inv["seed_carrot"] = 1;
        g.inv["bread"] = 12;
        g.inv["carrot"] = 30;
        core::plantSeed(g, g.house["garden"][0], "seed_carrot", kT0);
        at(0);
        tickPet(app);  // the world's clocks start here
    }
    core::Placed animal(const char* id, int x, int64_t fedFor) {
        core::Placed p;
        p.id = id;
        p.x = x;
        p.y = 150;
        p.time1 = kT0 + fedFor;
        p.time2 = kT0;
        return p;
    }
    // The record after reaching `end` in steps of `step` seconds.
    std::string steppedTo(int64_t end, int64_t step) {
        for (int64_t t = step; t < end; t += step) {
            at(t);
            tickPet(app);
        }
        at(end);
        tickPet(app);
        return core::encodeGame(g);
    }
};

TEST_F(CatchUpTest, AYearAwayComesOutTheSameInOneStepAndInMany) {
    const core::Game start = g;
    const std::string once = steppedTo(365 * 86400LL, 365 * 86400LL);
    for (int64_t step : {6 * 3600LL, 86400LL * 7, 86400LL * 100}) {
        SCOPED_TRACE(step);
        g = start;
        EXPECT_EQ(steppedTo(365 * 86400LL, step), once);
    }
}

bool stopAlways() { return true; }

TEST_F(CatchUpTest, AQuitRequestEndsALongCatchUpBetweenSlicesAndTheRestFollowsLater) {
    const core::Game start = g;
    const int64_t span = 12 * 365 * 86400LL;  // a clock twelve years ahead
    const std::string once = steppedTo(span, span);
    g = start;
    setCatchUpStop(stopAlways);
    at(span);
    tickPet(app);
    setCatchUpStop(nullptr);
    EXPECT_EQ(g.pet.lastTick, kT0 + 30 * 86400);  // one month lived, then it gave way
    EXPECT_EQ(steppedTo(span, span), once);
}

namespace {

// Every animal of the house with both clocks at `t`, its birth minute on
// the farm days before kT0 (none at the same minute).
void barnClocksAt(core::Game& g, int64_t t) {
    int n = 0;
    for (auto& [room, pieces] : g.house)
        for (core::Placed& p : pieces)
            if (core::isLivestock(p.id)) {
                p.time1 = p.time2 = t;
                p.state = static_cast<int>(kT0 / 60) - 4 * 1440 - 97 * n++;
            }
}

}  // namespace

// Barns whose clocks lag far behind the rest of the house (a save's time far
// back) live alone up to the rats' day, a month at a time: a quit request
// is honoured after one month, and the rest follows later as in one step.
TEST_F(CatchUpTest, BarnsFarBehindTheHouseGiveWayToAQuitAfterASlice) {
    const int64_t behind = kT0 - core::floorMod(kT0, 60) - 61 * 86400;
    for (auto& [room, pieces] : g.house)
        for (core::Placed& p : pieces)
            if (core::isLivestock(p.id)) {
                p.time2 = behind;
                p.time1 = kT0 + 86400;  // fed all along: every minute counts
            }
    const core::Game start = g;
    tickPet(app);
    const std::string once = core::encodeGame(g);
    g = start;
    setCatchUpStop(stopAlways);
    tickPet(app);
    setCatchUpStop(nullptr);
    EXPECT_EQ(g.house["barn_cows"][0].time2, behind + 30 * 86400);
    EXPECT_EQ(g.house["barn_hens"][0].time2, behind + 30 * 86400);
    tickPet(app);
    EXPECT_EQ(core::encodeGame(g), once);
}

// Barn clocks in 1969 or in the year 1000, the pet's and the rats' at kT0:
// the barns pass over the years before their animals were born, so the
// catch-up takes a few months' slices (a start gets to its first frame at
// once) and, given way after each, comes out as in one step.
TEST_F(CatchUpTest, BarnClocksFarBackCatchUpInAFewSlices) {
    const core::Game start = g;
    for (const int64_t back : {int64_t{-15897600}, int64_t{-30610224000}}) {  // 1 July 1969, 1 January 1000
        SCOPED_TRACE(back);
        g = start;
        barnClocksAt(g, back);
        const core::Game spoiled = g;
        setCatchUpStop(stopAlways);
        int frames = 1;
        for (tickPet(app); frames < 10 && g.house["barn_cows"][0].time2 < kT0 - 60; ++frames) tickPet(app);
        setCatchUpStop(nullptr);
        ASSERT_LT(frames, 10);
        const std::string sliced = core::encodeGame(g);
        g = spoiled;
        tickPet(app);
        EXPECT_EQ(core::encodeGame(g), sliced);
    }
}

// The lived-in house furnished further, every clock at kT0: trees (one
// grown, two growing), fruit bushes, a ripe bed beside the sown one, plants
// and fish to look after, a cat, and a rat trap in the kitchen.
struct HouseCatchUpTest : CatchUpTest {
    void SetUp() override {
        CatchUpTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            core::Placed tree = animal("tree_spot", 60 + 90 * i, 0);
            tree.text = "oak";
            tree.goal = 1440;
            tree.progress = i == 0 ? 1440 : 200;
            g.house["forest"].push_back(tree);
        }
        for (const char* id : {"bush_raspberry", "tree_apple"}) g.house["berry_garden"].push_back(animal(id, 80, 0));
        core::Placed ripe = g.house["garden"][0];
        ripe.x += 80;
        ripe.progress = ripe.goal;
        g.house["garden"].push_back(ripe);
        for (const char* id : {"plant", "aquarium", "cat"}) g.house["living"].push_back(animal(id, 200, 0));
        // Plant and fish fall due in a day; the cat shares the dog's bowl.
        for (const std::size_t i : {std::size_t{2}, std::size_t{3}}) g.house["living"][i].time1 = kT0 + 86400;
        g.house["kitchen"] = {animal("rat_trap", 60, 0)};
    }
};

TEST_F(HouseCatchUpTest, OneLongCatchUpEqualsManySmallSteps) {
    const core::Game start = g;
    struct Case {
        int64_t days, step;
    };
    const Case cases[] = {{1, 3600}, {10, 3600}, {365, 86400}, {3650, 86400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        g = start;
        const std::string once = steppedTo(c.days * 86400, c.days * 86400);
        g = start;
        EXPECT_EQ(steppedTo(c.days * 86400, c.step), once);
    }
    // After ten years nothing changes from day to day any more: the long run
    // passed over those days in one step, and still came out the same.
    EXPECT_TRUE(core::daysAtRest(g, true));
}

// A baby in the lived-in house, looked at every so often, and the same
// house whose clock was set back for a while and then put right. The game
// clock stands still unless a test moves it; so does the real clock, the
// one that tells time that passed from a clock put right.
struct ClockSetBackTest : CatchUpTest {
    static constexpr double kRealStart = 5000;  // seconds since the machine started
    void SetUp() override {
        CatchUpTest::SetUp();
        app.timeScale = 1;
        pinWallClock(kT0);
        pinRealClock(kRealStart);
        babyAt();
        restart();  // whatever loading adds to a game is there from the start
        tickPet(app);
    }
    void TearDown() override {
        pinWallClock(0);
        pinRealClock(0);
        CatchUpTest::TearDown();
    }
    // A tick `real` seconds after kT0, with the clock `clock` seconds from it.
    void liveAt(int64_t real, int64_t clock) {
        pinRealClock(kRealStart + static_cast<double>(real));
        at(clock);
        tickPet(app);
    }
    // Saved and started again, as a quit and a new start do.
    void restart() {
        const std::string text = core::encodeGame(g);
        core::Game loaded;
        ASSERT_TRUE(core::decodeGame(text, &loaded));
        g = loaded;
        app.clockWatch = {};
    }
};

// The clock goes back, ten minutes pass, and it is put right in one step or
// several (the date, then the hour): while running, and
// across a restart before each change of the clock. The pet lives the time
// that really passed, no more.
TEST_F(ClockSetBackTest, APetLivesOnlyTheTimeThatReallyPassed) {
    const int64_t kHour = 3600, kDay = 86400, kYear = 365 * kDay;
    // To 1970: the 2nd of January, at the same hour, so the ten minutes lived
    // while the clock is back are lived awake, as they are on the right clock.
    const int64_t to1970 = kT0 - kDay - core::floorMod(kT0, kDay);
    struct Case {
        const char* name;
        int64_t back;
        std::vector<int64_t> moves;  // how the clock is put right, the last move setting it right
        // The real time between two changes of the clock. It is lived on the
        // wrong clock, so only where that shows the same time of day: the
        // pet's day and night go by the clock.
        int64_t gap = 600;
    };
    const Case cases[] = {
        {"5 min", 5 * 60, {5 * 60}},
        {"2 h", 2 * kHour, {2 * kHour}},
        {"1 d", kDay, {kDay}},
        {"2 d", 2 * kDay, {2 * kDay}},
        {"30 d", 30 * kDay, {30 * kDay}},
        {"1 y", kYear, {kYear}},
        {"10 y", 10 * kYear, {10 * kYear}},
        {"to 1970", to1970, {to1970}},
        {"36 h, then 16 h back, then right", 36 * kHour, {20 * kHour, 16 * kHour}, 0},
        {"2 d, then 25 h back, then right", 2 * kDay, {23 * kHour, 25 * kHour}, 0},
        {"26 h, the date put right, then the hour", 26 * kHour, {kDay, 2 * kHour}, 0},
    };
    const core::Game start = g;
    for (const Case& c : cases) {
        for (const bool restarts : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (restarts ? ", across restarts" : ", while running"));
            g = start;
            app.clockWatch = {};
            liveAt(0, 0);
            if (restarts) restart();
            liveAt(0, -c.back);
            liveAt(c.gap, -c.back + c.gap);
            int64_t real = c.gap, clock = -c.back;
            for (const int64_t move : c.moves) {
                if (restarts) restart();
                real += c.gap;
                clock += move;
                liveAt(real, clock + real);
            }
            EXPECT_EQ(clock, 0);
            EXPECT_EQ(g.pet.clockSkew, 0);
            liveAt(real + kHour, real + kHour);
            core::Game never = start;
            std::swap(g, never);
            app.clockWatch = {};
            liveAt(0, 0);
            liveAt(real, real);
            liveAt(real + kHour, real + kHour);
            std::swap(g, never);
            EXPECT_EQ(core::encodeGame(g), core::encodeGame(never));
            EXPECT_EQ(g.pet.stage, core::Stage::Baby);
            EXPECT_EQ(g.pet.satiety, never.pet.satiety);
            EXPECT_EQ(g.pet.ageSec, never.pet.ageSec);
        }
    }
}

// The same at a time scale, as the game runs it: 60 frames a second of
// real time, the wall clock running along with it, its seconds turning
// out of step with the boot clock's. The clock is set back under the
// running game for ten seconds (a day back is hundreds of days of the game)
// and put right in one step or several. The pet ages as one whose clock was
// left alone, to within a real second at the scale, and no skew is left to
// eat a later absence.
TEST_F(ClockSetBackTest, AtATimeScaleAPetLivesOnlyTheTimeThatReallyPassed) {
    const double kHour = 3600, kDay = 86400;
    constexpr double kPhase = 0.3719;  // the wall clock's fraction of a second when the boot clock's is 0
    struct Case {
        double scale;
        double back;                // wall seconds the clock is set back
        std::vector<double> moves;  // how it is put right, the last move setting it right
    };
    const Case cases[] = {
        {1, kDay, {kDay}},
        {60, kDay, {kDay}},
        {60, kDay + 0.6, {kDay + 0.6}},  // to another fraction of a second, and back
        {600, kDay, {kDay}},
        {600, kDay + 0.6, {kDay + 0.6}},  // to another fraction of a second, and back
        {600, 26 * kHour, {kDay, 2 * kHour}},  // the date put right, then the hour
        {3600, kDay, {kDay}},
        {3600, 600, {600}},  // ten minutes: 25 days of the game
    };
    const core::Game start = g;
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ", back " + std::to_string(c.back));
        // The run, with the clock set back and put right or left alone: the
        // pet's age while the clock is back, after each move, and at the end.
        auto run = [&](bool setBack) {
            std::vector<double> ages;
            g = start;
            app.clockWatch = {};
            app.timeScale = c.scale;
            int frame = 0;
            double off = 0;  // how far the wall clock is set back
            auto live = [&](double seconds) {
                for (const int last = frame + static_cast<int>(seconds * 60); frame <= last; ++frame) {
                    const double t = frame / 60.0;
                    pinRealClock(kRealStart + t);
                    pinWallClock(static_cast<double>(kT0) + kPhase + t - off);
                    tickPet(app);
                }
            };
            live(2);
            if (setBack) off = c.back;
            live(10);
            for (const double move : c.moves) {
                ages.push_back(g.pet.ageSec);
                if (setBack) off -= move;
                live(2);
            }
            EXPECT_EQ(off, 0);
            live(3);
            ages.push_back(g.pet.ageSec);
            return ages;
        };
        const std::vector<double> never = run(false);
        const core::Game left = g;
        const std::vector<double> moved = run(true);
        EXPECT_EQ(g.pet.clockSkew, 0);
        EXPECT_EQ(g.pet.stage, left.pet.stage);
        ASSERT_EQ(moved.size(), never.size());
        for (size_t i = 0; i < moved.size(); ++i) EXPECT_NEAR(moved[i], never[i], c.scale + 60) << "look " << i;
    }
}

// A save that holds a time far ahead (a broken clock, a damaged file): the
// house follows the clock back to now and lives none of the years it moved,
// so the start is as quick as any and the pet is as it was. (How quick is
// measured in bench_tick and bench_start.)
TEST_F(ClockSetBackTest, ASavedTimeFarAheadAgesNothing) {
    struct Case {
        const char* name;
        void (*spoil)(core::Game&);
        bool egg;
        double lived;  // seconds: the minute since the save, where the pet's own tick was sound
    };
    const Case cases[] = {
        {"pet.lastTick INT64_MAX", [](core::Game& s) { s.pet.lastTick = INT64_MAX; }, false, 0},
        {"pet.lastTick 99,999,999,999, clockSkew INT64_MAX",
         [](core::Game& s) {
             s.pet.lastTick = 99999999999;
             s.pet.clockSkew = INT64_MAX;
         },
         false, 0},
        {"an egg laid at 99,999,999,999", [](core::Game& s) { s.pet = core::newEgg("Pip", 99999999999, 5); }, true,
         0},
        {"quest.at, quest.day INT64_MAX", [](core::Game& s) { s.questAt = s.questDay = INT64_MAX; }, false, 60},
    };
    const core::Game start = g;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g = start;
        c.spoil(g);
        const core::Pet before = g.pet;
        restart();
        liveAt(60, 60);
        EXPECT_EQ(g.pet.stage, before.stage);
        EXPECT_EQ(g.pet.ageSec, before.ageSec + c.lived);
        if (c.lived == 0) {
            EXPECT_EQ(g.pet.satiety, before.satiety);
        }
        EXPECT_GE(g.pet.lastTick, kT0);
        EXPECT_LE(g.pet.lastTick, kT0 + 120);
        EXPECT_LE(g.questAt, kT0 + 60);  // a damaged stamp no longer holds the day's quests back
        if (c.egg) {
            liveAt(60 + 180, 60 + 180);
            EXPECT_EQ(g.pet.stage, core::Stage::Baby);  // two minutes after it was laid, as it seems now
        }
    }
}

// An egg laid while the clock was a month fast, the game quit, and the clock
// put right before the next start: it hatches two minutes later, as any egg.
TEST_F(ClockSetBackTest, AnEggLaidOnAClockThatRanAheadHatchesAfterTwoMinutes) {
    const int64_t ahead = 30 * 86400;
    at(ahead);
    tickPet(app);
    g.pet = core::newEgg("Pip", kT0 + ahead, 5);
    g.hasPet = true;
    tickPet(app);
    restart();
    for (int64_t t : {0, 60, 119}) {
        liveAt(t, t);
        EXPECT_EQ(g.pet.stage, core::Stage::Egg) << t;
    }
    liveAt(120, 120);
    EXPECT_EQ(g.pet.stage, core::Stage::Baby);
    EXPECT_EQ(frontdrv::count(Sfx::Crack), 2);
    EXPECT_NE(app.toast.find("Pip"), std::string::npos);
}

TEST_F(TickTest, TimesPastTheClockLimitEndTheCatchUp) {
    struct Case {
        int64_t saved, clock;  // the pet's saved last minute, the game clock's offset from kT0
    };
    const Case cases[] = {
        {INT64_MAX, 0},           // a saved time far ahead: the house follows the clock
        {kT0, INT64_MAX - kT0},   // a clock far ahead is held at the limit
        {INT64_MIN, 0},           // a saved time far back: thousands of years to live through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        babyAt();
        g.pet.lastTick = c.saved;
        g.ratAt = g.pantryAt = c.saved;
        g.house["barn"] = {pig(c.saved)};
        at(c.clock);
        tickPet(app);  // returns at all
        EXPECT_GE(g.pet.lastTick, -core::kClockLimit);
        EXPECT_LE(g.pet.lastTick, core::kClockLimit);
        g = core::Game{};
    }
}
