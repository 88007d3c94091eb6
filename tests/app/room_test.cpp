// The room screen object and its driver, housekeeping, taps and object
// sounds, run on the store's game without drawing.
#include <gtest/gtest.h>

#include "part_frame.h"
#include "room_fixture.h"
#include "tap_fixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/room/room.h"
#include "app/room/room_farm.h"
#include "app/room/room_surprises.h"
#include "app/room/room_lookups.h"
#include "app/room/room_sounds.h"
#include "app/room/room_taps.h"
#include "app/room/room_update.h"
#include "app/room/room_walk.h"
#include "app/ui.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"

using namespace app;
using sound::Sfx;

namespace {

using testsupport::piece;

// Fixture holding one App built with a fixed value and one Room. Each helper takes its frame from
// this room, the store's game and its pet, so a test's state carries across the calls it makes.
struct RoomTest : ::testing::Test {
    App app{1'780'000'000};
    Room room;

    // Runs before each test. The sleeper test also calls it once per case, so every case starts
    // from a freshly started game.
    void SetUp() override {
        roomfix::startGame();
    }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }

    // One frame of the tree being felled, dt seconds long.
    void fell(double dt) {
        // Services are taken from the room each frame. The felling step then works on the room's
        // own forest, walk and effects, so its particles and fly icons land in room.fx.
        RoomServices s = room.services();
        updateFelling(room.frame(app, game(), pet()), s, room.forest, room.walk, room.fx, dt);
    }

    // The scheduler's and the pet's steps, handed their parts as the room's frame hands them.
    void scheduleSurprise(double dt) {
        // Builds one frame and uses it twice: once to work out whether a surprise is blocked, and
        // once to run the scheduler. The block flag therefore always matches the state the
        // scheduler sees.
        RoomServices s = room.services();
        const app::RoomFrame f = room.frame(app, game(), pet());
        surpriseScheduler(f, s, room.activity, room.animals, room.partner, room.walk,
                          surpriseBlocked(f, room.activity, room.walk, room.hand, room.care, room.sowing), dt);
    }

    // Sets both pressed and clicked. The tap tests then read app.clicked to see whether the tap
    // was used up (false) or left for the door tab (true).
    void tap(int x, int y) {
        app.mouseX = x;
        app.mouseY = y;
        app.pressed = app.clicked = true;
    }
    // One room update followed by app.beginFrame. The default dt is one sixtieth of a second.
    void step(double dt = 1.0 / 60) {
        room.update(app, dt);
        app.beginFrame();
    }
    // The room's housekeeping step, with the walk through a door it asks for.
    void keepHouse(Room& r) {
        // A non-zero side from housekeeping means the pet walks through a door. enterRoom is then
        // given the same frame and services.
        const RoomFrame f = r.frame(app, game(), pet());
        const bool held = arrowKeysHeld(r.care, r.sowing, r.hand, r.chests, r.family, r.animals, r.lift);
        RoomServices s = r.services();
        if (const int side = housekeeping(f, s, r.doors, r.walk, r.activity, r.animals, r.hand, held)) enterRoom(f, s, r, side);
    }
};

// ---- the object ----

TEST(RoomObject, TestSwitchesAreReadAtConstruction) {
    // For each case the switches are set first and a Room is built afterwards, because the room
    // reads them only when it is made. A set but empty value counts as set: NESTASK "" opens the
    // ask, and TALK "" gives the same 2 as TALK "1".
    struct Case {
        const char* nest;  // null: unset
        const char* talk;
        bool open, release;
        double talkEvery;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, false, 600},
        {"", "1", true, false, 2},
        {"release", nullptr, true, true, 600},
        {"yes", "", true, false, 2},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> set;
        if (c.nest) set["NESTASK"] = c.nest;
        if (c.talk) set["TALK"] = c.talk;
        testsupport::useSwitches(set);
        // Built inside the loop so each case gets a room that read that case's switches.
        const Room r;
        EXPECT_EQ(r.family.nestAskOpen, c.open) << (c.nest ? c.nest : "unset");
        EXPECT_EQ(r.family.nestAskRelease, c.release) << (c.nest ? c.nest : "unset");
        EXPECT_EQ(r.signs.talkTimer, c.talkEvery);
    }
    // Called with no switches so later tests see none set.
    testsupport::useSwitches();
}

// Default values of a freshly made room. The generator is not seeded yet.
TEST(RoomObject, StartValues) {
    const Room r;
    EXPECT_EQ(r.walk.petX, 160);
    EXPECT_EQ(r.walk.idleTimer, 1.5);
    EXPECT_EQ(r.activity.surpriseTimer, 70);
    EXPECT_EQ(r.doors.stableReturn, "field");
    EXPECT_EQ(r.barY, 153);
    EXPECT_EQ(r.rngState, 0x853c49e6748fea9bULL);
    EXPECT_EQ(r.rngInc, 0xda3e39cb94b95bdbULL);
    EXPECT_FALSE(r.rngSeeded);
    EXPECT_STREQ(r.name(), "room");
    EXPECT_STREQ(app::trickName(Room::Trick::Picnic), "picnic");
    EXPECT_STREQ(app::trickName(Room::Trick::Potty), "potty");
    EXPECT_STREQ(app::trickName(Room::Trick::Mount), "mount");
}

// PCG32 seeding with seed 42 and sequence 54. The increment is 54·2+1 = 109. The state starts at
// 0, takes one step to 109, adds 42 to make 151, and takes one more step, giving
// 151·multiplier+109.
TEST(RoomObject, GeneratorIsThePublishedPcg32AndSeedsOnce) {
    Room r;
    // Seeded as the published demo with seed 42 and sequence 54.
    r.rngInc = 109;
    r.rngState = (42 + 109) * 6364136223846793005ULL + 109;
    r.rngSeeded = true;
    EXPECT_EQ(r.services().rngNext(), 0xa15c02b7u);
    EXPECT_EQ(r.services().rngNext(), 0x7b47f409u);
    EXPECT_EQ(r.services().rngNext(), 0xba1d3330u);

    // A fresh room seeds itself on its first draw, sets rngInc to 109 and returns a uniform value
    // in [0, 1). The next draw then advances the state by exactly one step, which shows the
    // seeding happens only once.
    Room fresh;
    const double u = fresh.services().rngUniform();
    EXPECT_TRUE(fresh.rngSeeded);
    EXPECT_EQ(fresh.rngInc, 109u);
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 1);
    const uint64_t after = fresh.rngState;
    fresh.services().rngNext();
    EXPECT_EQ(fresh.rngState, after * 6364136223846793005ULL + 109);  // no second seeding
}

// Each id maps to its index within its own floor, so several rooms share index 0. An unknown id
// such as "moon" gives -1.
TEST(RoomObject, RoomIndexCountsWithinTheFloor) {
    struct Case {
        const char* id;
        int idx;
    };
    const Case cases[] = {{"forest_deep", 0}, {"living", 8},     {"porch", 12},          {"street", 13},
                          {"parents_porch", 14}, {"cellar_workshop", 0}, {"barn_goats", 9}, {"attic_left", 0},
                          {"balcony", 3},  {"mine_tunnel", 1}, {"pony_stable", 0},     {"moon", -1}};
    for (const Case& c : cases) EXPECT_EQ(roomIdx(c.id), c.idx) << c.id;
}

// findRoom returns the index of the first matching piece in the current room. Here that is 1,
// although a second toilet sits at 2. Outdoor rooms and unknown rooms are told apart: "garden" is
// outdoor, "nowhere" is not.
TEST_F(RoomTest, LookupsOfTheCurrentRoom) {
    game().house["bathroom"] = {piece("sink", 40, 140), piece("toilet", 100, 140), piece("toilet", 200, 140)};
    game().here = "bathroom";
    EXPECT_EQ(findRoom(store::game(), "toilet"), 1);
    EXPECT_EQ(findRoom(store::game(), "bathtub"), -1);
    EXPECT_FALSE(outdoor(store::game()));
    game().here = "garden";
    EXPECT_TRUE(outdoor(store::game()));
    EXPECT_EQ(findRoom(store::game(), "toilet"), -1);
    game().here = "nowhere";
    EXPECT_FALSE(outdoor(store::game()));
    EXPECT_EQ(roomName("kitchen"), "Kitchen");
}

// For an adult pet the pitch is sound::voicePitch(4) times a factor per species. For example,
// species 1 gives 0.82 of that value.
TEST_F(RoomTest, VoicePitchFollowsStageAndSpecies) {
    const double kFactor[5] = {1.0, 0.82, 1.15, 0.92, 1.06};
    for (int s = 0; s < 5; ++s) {
        pet().look.species = s;
        pet().stage = core::Stage::Adult;
        EXPECT_DOUBLE_EQ(pitch(pet()), sound::voicePitch(4) * kFactor[s]);
    }
}

// ---- object sounds ----

TEST(ObjectSounds, MaterialTable) {
    // Every case is tapped at t = 2.0. fmod(14.62, 1) = 0.62, so the base pitch p = 0.94 +
    // 0.12·0.62 = 1.0144. A table's factor of 1.3 then gives about 1.3187. An unknown id falls
    // back to Click at 0.9.
    const double p = 0.94 + 0.12 * std::fmod(7.31 * 2.0, 1.0);
    struct Case {
        const char* id;
        Sfx effect;
        double factor;
    };
    const Case cases[] = {
        {"clock", Sfx::TickTock, 1},      {"poster", Sfx::PaperRustle, 1}, {"bookshelf", Sfx::PageFlip, 1},
        {"table", Sfx::WoodKnock, 1.3},   {"coffee_table", Sfx::WoodKnock, 1.1},
        {"armchair", Sfx::Boing, 1},      {"sofa", Sfx::WoodKnock, 1.1},   {"plush", Sfx::Squeak, 1.4},
        {"vase", Sfx::GlassTing, 1},      {"trophy", Sfx::Chime, 1},       {"vanity", Sfx::GlassTing, 1.2},
        {"vitrine", Sfx::GlassTing, 0.9}, {"dollhouse", Sfx::DoorCreak, 1.5}, {"sink", Sfx::Drip, 1},
        {"chandelier", Sfx::LightSwitch, 1}, {"seesaw", Sfx::Creak, 1},    {"snowman", Sfx::SleighBells, 1},
        {"bush_raspberry", Sfx::Rustle, 1},  {"tree_apple", Sfx::Rustle, 1}, {"rower", Sfx::Clank, 1},
        {"no_such_piece", Sfx::Click, 0.9},
    };
    for (const Case& c : cases) {
        const auto s = objectSounds(c.id, 2.0);
        ASSERT_EQ(s.size(), 1u) << c.id;
        EXPECT_EQ(s[0].effect, c.effect) << c.id;
        EXPECT_NEAR(s[0].pitch, c.factor * p, 1e-12) << c.id;
        EXPECT_EQ(s[0].delay, 0) << c.id;
    }
}

// A tick at once, then two tweets 0.25 s and 0.5 s later, with the second tweet pitched below the
// first.
TEST(ObjectSounds, CuckooClockTicksThenCallsTwiceLower) {
    const auto s = objectSounds("cuckoo_clock", 0);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].effect, Sfx::TickTock);
    EXPECT_EQ(s[1].effect, Sfx::Tweet);
    EXPECT_DOUBLE_EQ(s[1].delay, 0.25);
    EXPECT_EQ(s[2].effect, Sfx::Tweet);
    EXPECT_DOUBLE_EQ(s[2].delay, 0.5);
    EXPECT_LT(s[2].pitch, s[1].pitch);
}

// The pitch follows the tap time. At t = 1.0 the fractional term is 0.31; at t = 1.05 it is
// 0.6755, so the pitches differ.
TEST(ObjectSounds, RepeatedTapsChangePitch) {
    EXPECT_NE(objectSounds("vase", 1.0)[0].pitch, objectSounds("vase", 1.05)[0].pitch);
}

// ---- the driver ----

TEST_F(RoomTest, ParticlesMoveFallAndLeaveInOrder) {
    // After a 0.1 s step the crumb, the one with 0.05 where the others have 1 or 2, is gone and
    // the rest keep their order. The heart moves 10·0.1 = 1 px and gains no fall speed. The coin's
    // vy becomes 16, which is 160 per second squared.
    room.fx.particles = {{0, 0, 10, 0, 1.0, 1.0, PartKind::Heart},
                      {0, 0, 0, 0, 0.05, 1.0, PartKind::Crumb},
                      {0, 0, 0, 0, 1.0, 1.0, PartKind::Coin},
                      {0, 0, 0, 0, 2.0, 2.0, PartKind::Star}};
    stepParticles(room.fx, 0.1);
    ASSERT_EQ(room.fx.particles.size(), 3u);
    EXPECT_EQ(room.fx.particles[0].kind, PartKind::Heart);
    EXPECT_DOUBLE_EQ(room.fx.particles[0].x, 1.0);
    EXPECT_DOUBLE_EQ(room.fx.particles[0].vy, 0);
    EXPECT_EQ(room.fx.particles[1].kind, PartKind::Coin);
    EXPECT_DOUBLE_EQ(room.fx.particles[1].vy, 16);
    EXPECT_EQ(room.fx.particles[2].kind, PartKind::Star);
}

// The strikes leave three chips each. After 1.3 s three strikes give 9 particles; after 2.3 s five
// strikes give 15. The fall at 3.15 s adds five fly icons and the toast. fellActive stays true
// until 3.9 s have passed.
TEST_F(RoomTest, FellingStrikesFallsAndEnds) {
    room.forest.fellActive = true;
    room.forest.fellX = 100;
    room.forest.fellY = 140;
    room.forest.fellLogs = 7;
    room.forest.fellLog = "wood";
    // One long frame over three strikes leaves chips for each of them.
    fell(1.3);
    EXPECT_EQ(room.fx.particles.size(), 9u);
    fell(1.0);  // the last two strikes
    EXPECT_EQ(room.fx.particles.size(), 15u);
    EXPECT_TRUE(room.fx.flyIcons.empty());
    fell(0.9);  // past the fall at 3.15
    EXPECT_EQ(room.fx.flyIcons.size(), 5u);
    // rfind from position 0 returning 0 checks only the start of the toast, so the log's name may
    // follow.
    EXPECT_EQ(app.toast.rfind("Tree felled! 7 x ", 0), 0u) << app.toast;
    EXPECT_TRUE(room.forest.fellActive);
    fell(0.8);  // past 3.9 s
    EXPECT_FALSE(room.forest.fellActive);
}

// A walker 0.1 px up lands within one 0.01 s frame, and its height and speed are zeroed. Falling
// at 40 gives no reaction. Falling at 200 gives a Hop lasting 0.5 s.
TEST_F(RoomTest, LandingsAboveSixtyPixelsASecondBump) {
    struct Case {
        double fallSpeed;
        Reaction reaction;
    };
    for (const Case c : {Case{40, Reaction::None}, Case{200, Reaction::Hop}}) {
        partfix::PartFrame part;
        PetWalk walk;
        walk.jumpY = 0.1;
        walk.jumpV = c.fallSpeed;
        RoomServices s = part.services();
        petJump(part.frame(), s, walk, 0.01);
        EXPECT_EQ(walk.jumpY, 0);
        EXPECT_EQ(walk.jumpV, 0);
        EXPECT_EQ(walk.reaction, c.reaction) << c.fallSpeed;
        if (c.reaction != Reaction::None) {
            EXPECT_DOUBLE_EQ(walk.reactionT, 0.5);
        }
    }
}

// With energy 80, each stage has its own list, and Sing appears twice in every one. Senior has no
// Roll, Longjump or Toot; Baby has no Longjump; Adult has no Toot.
TEST_F(RoomTest, SurpriseListsByStage) {
    using T = Room::Trick;
    struct Case {
        core::Stage stage;
        std::vector<T> list;
    };
    const Case cases[] = {
        {core::Stage::Senior, {T::Sing, T::Sing, T::Hiccup, T::Trip, T::Floornap}},
        {core::Stage::Baby, {T::Sing, T::Sing, T::Hiccup, T::Trip, T::Roll, T::Toot, T::Floornap}},
        {core::Stage::Child, {T::Sing, T::Sing, T::Hiccup, T::Trip, T::Roll, T::Longjump, T::Toot, T::Floornap}},
        {core::Stage::Adult, {T::Sing, T::Sing, T::Hiccup, T::Trip, T::Roll, T::Longjump, T::Floornap}},
    };
    for (const Case& c : cases) {
        pet().stage = c.stage;
        pet().energy = 80;
        EXPECT_EQ(surpriseCandidates(pet(), false, false), c.list);
    }
    // A tired, sick senior with both flags set gets a second Floornap, plus Vomit, two Knocks and
    // two Butterflies.
    pet().stage = core::Stage::Senior;
    pet().energy = 20;
    pet().sick = true;
    const std::vector<T> all = {T::Sing, T::Sing, T::Hiccup, T::Trip, T::Floornap, T::Floornap,
                                T::Vomit, T::Knock, T::Knock, T::Butterfly, T::Butterfly};
    EXPECT_EQ(surpriseCandidates(pet(), true, true), all);
}

// day is a whole number of days in seconds, so c.sec is the time of day. Butterflies fly from
// 7:00:01 up to 19:59:59; both 7:00:00 and 20:00:00 are outside.
TEST(RoomSurprise, ButterfliesFlyFromSevenToEight) {
    const int64_t day = 20000 * 86400LL;
    struct Case {
        int64_t sec;
        bool fly;
    };
    const Case cases[] = {{7 * 3600, false}, {7 * 3600 + 1, true}, {19 * 3600 + 3599, true}, {20 * 3600, false}};
    for (const Case& c : cases) EXPECT_EQ(butterflyTime(day + c.sec), c.fly) << c.sec;
}

// The first surprise timer is 70. After 69.9 s nothing happens. While a Hop reaction blocks the
// scheduler, 5 more seconds do not count. After a further 0.2 s the total reaches 70.1 and a
// surprise starts. The next timer is then drawn between 60 and 180.
TEST_F(RoomTest, FirstSurpriseAfterSeventySecondsOfSchedulerTime) {
    scheduleSurprise(69.9);
    EXPECT_EQ(room.activity.act, Room::Act::None);
    room.walk.reaction = Reaction::Hop;  // blocked: the clock stands
    scheduleSurprise(5);
    EXPECT_EQ(room.activity.act, Room::Act::None);
    room.walk.reaction = Reaction::None;
    scheduleSurprise(0.2);
    EXPECT_EQ(room.activity.act, Room::Act::Surprise);
    EXPECT_NE(room.activity.trick, Room::Trick::None);
    EXPECT_GE(room.activity.surpriseTimer, 60);
    EXPECT_LE(room.activity.surpriseTimer, 180);
}

// Each run of the news clears foxTaken. Moving the clock by one whole day switches the thief
// between fox and marten.
TEST_F(RoomTest, HenThiefAlternatesDayByDay) {
    game().here = "barn_hens";
    std::vector<std::string> toasts;
    for (int day = 0; day < 2; ++day) {
        game().foxTaken = 2;
        app.clockOffset = day * 86400;
        RoomServices s = room.services();
        henThiefNews(room.frame(app, game(), pet()), s);
        toasts.push_back(app.toast);
        EXPECT_EQ(game().foxTaken, 0);
    }
    EXPECT_NE(toasts[0], toasts[1]);
    for (const std::string& s : toasts)
        EXPECT_TRUE(s == "A fox took 2 hens in the night!" || s == "A marten took 2 hens in the night!") << s;
}

// The beaver scene keeps running while the forest is the current room and ends on the first tick
// after the room changes.
TEST_F(RoomTest, LeavingTheForestEndsTheBeaverScene) {
    game().here = "forest";
    room.forest.beaverRunning = true;
    app::RoomServices s = room.services();
    beaverTick(room.frame(app, game(), pet()), s, room.forest, 0.1);
    EXPECT_TRUE(room.forest.beaverRunning);
    game().here = "garden";
    beaverTick(room.frame(app, game(), pet()), s, room.forest, 0.1);
    EXPECT_FALSE(room.forest.beaverRunning);
}

// Three toilet uses raise no potty wish; the fourth does. The trip records both the toilet's room
// and the room to come back to.
TEST_F(RoomTest, PottyTripStartsAtTheToiletHereOrWalksToAnotherRoom) {
    pet().toiletUses = 3;
    step();
    EXPECT_FALSE(room.signs.pottyWanted);
    pet().toiletUses = 4;
    game().house["bathroom"] = {piece("toilet", 100, 140)};
    // An idle chirp may hold the start for a moment.
    for (int i = 0; i < 100 && room.signs.pottyState == PottyState::None; ++i) step();
    EXPECT_EQ(room.signs.pottyState, PottyState::Going);
    EXPECT_EQ(room.signs.toiletRoom, "bathroom");
    EXPECT_EQ(room.signs.pottyReturnRoom, "living");
    EXPECT_EQ(app.toast, "Pip has to go!");
    // The pet walks out through the right door into the bathroom.
    for (int i = 0; i < 1000 && game().here == "living"; ++i) step(0.05);
    EXPECT_EQ(game().here, "bathroom");
    // It uses the toilet as soon as it comes in.
    EXPECT_EQ(room.signs.pottyState, PottyState::AtToilet);
    EXPECT_EQ(room.activity.trick, Room::Trick::Potty);
}

// ---- housekeeping ----

TEST_F(RoomTest, SmallPiecesWithoutSupportFallUnlessCarried) {
    // The unsupported globe at y 100 drops to 130. The ball at 126 stays where it is. The globe at
    // index 2 is carried, so it stays at 90.
    game().house["living"] = {piece("snowglobe", 100, 100), piece("ball", 200, 126), piece("snowglobe", 50, 90)};
    room.hand.carried = 2;
    keepHouse(room);
    const auto& p = game().house["living"];
    EXPECT_EQ(p[0].y, 130);
    EXPECT_EQ(p[1].y, 126);
    EXPECT_EQ(p[2].y, 90);
}

// Housekeeping runs once in each of the three rooms so the sleeper is found wherever it lies. A
// baby picks the basket at 70. A teen lies at 86 by the bed at 90. With a partner moved in, it
// lies at 97 by the double bed at 110.
TEST_F(RoomTest, TheSleeperIsFoundInItsBed) {
    struct Case {
        core::Stage stage;
        bool partner;
        const char* found;  // room where the sleeper is found
        int x;              // where it lies there
    };
    const Case cases[] = {
        {core::Stage::Baby, false, "bedroom", 70},   // the basket, though a bed stands too
        {core::Stage::Teen, false, "kitchen", 86},   // the single bed, at its pillow
        {core::Stage::Teen, true, "playroom", 97},   // with a partner: the double bed
    };
    for (const Case& c : cases) {
        SetUp();
        game().house["bedroom"] = {piece("basket", 70, 140)};
        game().house["kitchen"] = {piece("bed", 90, 140)};
        game().house["playroom"] = {piece("bed_double", 110, 140)};
        pet().stage = c.stage;
        pet().asleep = true;
        game().partner.movedIn = c.partner ? 1 : 0;
        Room r;
        for (const char* here : {"bedroom", "kitchen", "playroom"}) {
            game().here = here;
            keepHouse(r);
        }
        EXPECT_EQ(game().petRoom, c.found);
        EXPECT_EQ(r.walk.petX, c.x);
    }
}

// Entering by the stairs places the pet at their x of 290. The target is 290+30 = 320, held back
// to 306.
TEST_F(RoomTest, StairsBringThePetInOnAnotherFloor) {
    game().house["upstairs"] = {piece("stairs", 290, 140)};
    game().here = "upstairs";
    keepHouse(room);
    EXPECT_EQ(game().petRoom, "upstairs");
    EXPECT_EQ(room.walk.petX, 290);
    EXPECT_EQ(room.walk.targetX, 306);  // 30 px on, but not past 306
}

// ---- taps ----

TEST_F(RoomTest, ADoorZoneTapDoesNothingInTheRoom) {
    // A tap at x 4 lies in the door zone. dispatchTap reports it handled but leaves the click set,
    // and the blocks at x 6 do not wobble.
    game().house["living"] = {piece("blocks", 6, 100)};
    syncCritters(room.animals, game());
    tap(4, 84);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_TRUE(app.clicked);  // left for the door tab
    EXPECT_EQ(room.animals.crits[0].wobble, 0);
}

// The tap on the dropping removes the whole "living" entry and uses up the click without wobbling
// the blocks under it. Only the second tap, 10 px higher, reaches the blocks.
TEST_F(RoomTest, ADroppingTapTakesTheDroppingOnly) {
    game().house["living"] = {piece("blocks", 100, 140)};
    game().petPoop["living"] = {100};
    tap(100, 140);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(game().petPoop.count("living"), 0u);
    EXPECT_FALSE(app.clicked);
    syncCritters(room.animals, game());
    EXPECT_EQ(room.animals.crits[0].wobble, 0);
    tap(100, 130);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(room.animals.crits[0].wobble, 1);
}

// With the pet asleep, the ball is kicked upward at 70 and away from the tap, which lies 2 px to
// its right.
TEST_F(RoomTest, BallTapKicksOrSendsThePetToTheHoop) {
    game().house["living"] = {piece("ball", 100, 140)};
    pet().asleep = true;
    tap(102, 132);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(room.animals.crits[0].vz, 70);
    EXPECT_LT(room.animals.crits[0].vx, 0);  // away from the tap on its right
    EXPECT_EQ(room.activity.act, Room::Act::None);

    // A fresh room, so the critters kicked in the first room play no part. Awake, with energy 90
    // and a hoop present, the pet is sent to play Ball instead of the ball being kicked.
    Room r2;
    game().house["living"].push_back(piece("hoop", 250, 140));
    pet().asleep = false;
    pet().energy = 90;
    tap(102, 132);
    EXPECT_TRUE(roomfix::dispatchTap(r2.frame(app, game(), pet()), r2));
    EXPECT_EQ(r2.animals.crits[0].vz, 0);
    EXPECT_TRUE(r2.activity.shootNext);
    EXPECT_EQ(r2.activity.act, Room::Act::Ball);
}

// An egg answers a toy tap only when it is sick; a healthy egg leaves the toast empty.
TEST_F(RoomTest, AnEggAnswersAToyTapOnlyWhenSick) {
    pet().stage = core::Stage::Egg;
    game().house["living"] = {piece("blocks", 100, 140)};
    tap(100, 130);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_TRUE(app.toast.empty());
    pet().sick = true;
    tap(100, 130);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_EQ(app.toast, "Pip is sick and won't play.");
}

TEST_F(RoomTest, AToyTapWhileAsleepSaysSo) {
    pet().asleep = true;
    game().house["living"] = {piece("blocks", 100, 140)};
    tap(100, 130);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(app.toast, "Pip is asleep.");
}

// While the pet cries, the tap comforts it before any piece is looked at, so no critters exist
// yet. Once it stops crying, the same tap wobbles the blocks, because toys are checked before the
// pet.
TEST_F(RoomTest, TheCryingPetIsComfortedBeforeTheToyUnderIt) {
    pet().crying = true;
    game().house["living"] = {piece("blocks", 160, 140)};
    tap(160, 135);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_TRUE(room.animals.crits.empty());  // taken before the pieces were looked at
    pet().crying = false;
    tap(160, 135);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(room.animals.crits[0].wobble, 1);  // toys come before the pet itself
}

// Tapping an egg returns false, so the later steps of the tap still run. It also sets the wobble
// to 0.6.
TEST_F(RoomTest, EggWobbleLetsTheClosingStepsRun) {
    pet().stage = core::Stage::Egg;
    tap(160, 130);
    EXPECT_FALSE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_DOUBLE_EQ(room.signs.eggWobble, 0.6);
}

}  // namespace
