// The pet's moves and its tricks with the animals, played through whole room
// frames; the stroking of a napping or frightened animal; and the way a player
// meets them, by tapping an animal after starting from the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_tricks_animals.h"
#include "app/screens.h"
#include "app/ui.h"
#include "frame_driver.h"
#include "title_room_fixture.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "room_animals_fixture.h"
#include "trick_fixture.h"
#include "support/bmp.h"
#include "support/builders.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"
#include "room_switches.h"

using app::Room;
using Act = app::Act;
using T = app::Trick;
using roomanimals::piece;
using app::CritLife;
using app::Reaction;

namespace {

// Tests the pet's tricks with animals in two ways, with every frame lasting kDt. AnimalTricks
// forces a trick and its animal through the TRICK switch, steps the whole Room, and records what
// the trick showed into a Seen. AnimalScenes sets a trick up directly on trickfix parts and steps
// trickfix::run, with the room's sound and save hooks routed into shared counters. Stroking drives
// careTimer and careTarget around a cat lying still. The title fixtures tap pieces through the
// frame driver, and RidePicture compares drawn canvases and writes trick sheets when KT_SHEETS
// names a folder.
constexpr double kDt = 1.0 / 60;

// What a whole trick showed, frame by frame.
struct Seen {
    bool played = false;   // the trick ran
    double took = 0;       // seconds from its first frame to its end
    bool ended = false;
    double maxZ = 0;       // the animal's height
    double maxHop = 0;     // the pet's
    // Both start at 0, so minSink only records negative sinks and maxSink only positive ones.
    double minSink = 0, maxSink = 0;
    bool inTrick = false;
    bool held = false;
    bool asleep = false;   // the pet's sleeping pose
    double startX = 0;     // the animal's x when the trick began
    double reach = 0;      // how far from there it went
    double endX = 0;       // ... and when it ended
    bool leftHeld = false; // any animal held or drawn by the trick after the end
    // Set when hop, sink or depth is non-zero, or an act is still set, on the first frame after
    // the trick.
    bool petLeftUp = false;
};

// Whole tricks play through the room's own frames, from the forced start to
// the end, so these tests keep a whole room.
struct AnimalTricks : roomanimals::WholeRoom {
    // The fixed generator state makes every random choice in a trick repeat from run to run. The
    // 1e9 s surprise and care timers keep a surprise or a stroke from cutting into a forced trick.
    void SetUp() override {
        WholeRoom::SetUp();
        app.now();
        room.rngSeeded = true;
        room.rngState = 0x2545F491ULL;
        room.activity.surpriseTimer = 1e9;
        room.stroking.careTimer = 1e9;
        room.walk.petX = room.walk.targetX = 110;
    }

    // The trick forced with its animal, frame by frame until it ends or the
    // limit passes.
    Seen play(const char* trick, const char* id, double limit, int y = 146,
              const std::function<void(Room&)>& midway = {}) {
        // The animal stands at x 200, 90 px right of the pet at 110, so the walk up counts in the
        // trick's time.
        furnish({piece(id, 200, y)});
        // The switch value has the form trick:animal, for example "binky:bunny".
        const std::string value = std::string(trick) + ":" + id;
        testsupport::useSwitches({{"TRICK", value.c_str()}, {"WEATHER", "clear"}});
        room.activity.trickSwitch.words = value;  // as the room reads it when it opens
        roomfix::takeSwitches(room);
        Seen s;
        // Maps the name back to its enum by scanning the values from 1 to kTrickCount - 1. A name
        // that matches nothing gives 0.
        const T want = static_cast<T>([&] {
            for (int v = 1; v < Room::kTrickCount; ++v)
                if (std::string(app::trickName(static_cast<T>(v))) == trick) return v;
            return 0;
        }());
        // The loop runs three seconds past the limit. A trick that ends late then fails the took
        // check, and one that runs far longer fails the ended check.
        for (double t = 0; t < limit + 3; t += kDt) {
            room.update(app, kDt);
            const Room::Crit& c = crit(0);
            if (room.activity.trick == want) {
                // startX is taken on the first trick frame only, so reach is the animal's farthest
                // distance from where the trick began.
                if (!s.played) s.startX = c.x;
                s.played = true;
                // took grows by one kDt per frame the trick is active, so it counts whole frames.
                s.took += kDt;
                s.maxZ = std::max(s.maxZ, c.z);
                s.reach = std::max(s.reach, std::fabs(c.x - s.startX));
                s.maxHop = std::max(s.maxHop, room.activity.run.hop);
                s.minSink = std::min(s.minSink, room.activity.run.sink);
                s.maxSink = std::max(s.maxSink, room.activity.run.sink);
                s.inTrick = s.inTrick || c.inTrick;
                s.held = s.held || c.held;
                s.asleep = s.asleep || room.activity.run.pose == 3;
                if (midway) midway(room);
            } else if (s.played) {
                s.ended = true;
                s.endX = c.x;
                for (const Room::Crit& k : room.animals.crits) s.leftHeld = s.leftHeld || k.held || k.inTrick;
                s.petLeftUp = room.activity.run.hop != 0 || room.activity.run.sink != 0 ||
                              room.activity.run.depth != 0 || room.activity.act != Act::None;
                break;
            }
        }
        return s;
    }
};

// A forced trick, its animal, its time limit and an optional extra check on what was seen.
struct TrickCase {
    const char* trick;
    const char* animal;
    double limit;  // the trick's own time limits, the walk up included
    std::function<void(const Seen&)> check;
};

TEST_F(AnimalTricks, EveryTrickPlaysWithItsAnimalAndEndsWithNothingLeftHeld) {
    const TrickCase cases[] = {
        {"binky", "bunny", 3, [](const Seen& s) { EXPECT_NEAR(s.maxHop, 22, 0.5); }},
        {"spin", "cat", 3, [](const Seen& s) { EXPECT_LE(s.maxHop, 4); }},
        {"dance", "redpanda", 4.5, {}},
        {"flop", "cat", 4, {}},
        {"nuzzle", "hamster", 4, {}},
        {"leapfrog", "bunny", 4, [](const Seen& s) { EXPECT_NEAR(s.maxHop, 16 + 9, 0.5) << "over the bunny"; }},
        {"tag", "cat", 10.5,
         [](const Seen& s) {
             EXPECT_TRUE(s.held);
             EXPECT_GT(s.reach, 40) << "the cat ran";
         }},
        {"rider", "hamster", 7,
         [](const Seen& s) {
             EXPECT_TRUE(s.inTrick);
             EXPECT_GT(s.maxZ, 12) << "up on the pet's head";
         }},
        {"duet", "dog", 6, {}},
        {"pounce", "fox", 3.5,
         [](const Seen& s) {
             EXPECT_TRUE(s.inTrick);
             EXPECT_GT(s.maxZ, 8);
         }},
        {"prickle", "hedgehog", 4.5, {}},
        {"copycat", "redpanda", 6.5, [](const Seen& s) { EXPECT_NEAR(s.maxHop, 16, 0.5); }},
        {"circle", "budgie", 5.5,
         [](const Seen& s) {
             EXPECT_TRUE(s.inTrick);
             EXPECT_GT(s.maxZ, 20) << "above the pet's head";
         }},
        {"lick", "dog", 4, [](const Seen& s) { EXPECT_TRUE(s.held); }},
        {"nap", "turtle", 7.5,
         [](const Seen& s) {
             EXPECT_TRUE(s.asleep);
             EXPECT_TRUE(s.held);
         }},
        {"mount", "pony_blonde", 9,
         [](const Seen& s) {
             EXPECT_GT(s.maxHop, 15) << "up on the pony's back";
             EXPECT_NEAR(std::fabs(s.endX - s.startX), 70, 1) << "ridden across the room";
         }},
    };
    for (const TrickCase& c : cases) {
        SCOPED_TRACE(c.trick);
        // Room and fixture are rebuilt for each case so nothing of the previous trick carries
        // over. SetUp is called by hand because TEST_F runs it only once per test.
        room = Room{};
        SetUp();
        const Seen s = play(c.trick, c.animal, c.limit);
        ASSERT_TRUE(s.played);
        EXPECT_TRUE(s.ended) << "still playing after " << s.took << " s";
        // took counts only frames with the trick active, so the limit covers the walk up and the
        // scene but not the frame that ends it.
        EXPECT_LE(s.took, c.limit);
        EXPECT_FALSE(s.leftHeld);
        EXPECT_FALSE(s.petLeftUp);
        if (c.check) c.check(s);
    }
}

// ---- single frames of the scenes ----

// A scene on its own: a fresh game with its frame and services, the parts a
// trick plays with, and the sounds and saves they make.
struct AnimalScenes : ::testing::Test {
    partfix::PartFrame part;
    trickfix::Playroom parts;

    // Clears the shared cue list and save counter, then points the room's sfx and saved hooks at
    // them. TearDown empties the hooks and switches again, so later tests do not record into these
    // counters.
    void SetUp() override {
        roomfix::startGame();
        roomanimals::heard().clear();
        roomanimals::saves() = 0;
        app::RoomServices::echo.sfx = [](int e, double p, double d) { roomanimals::heard().push_back({e, p, d}); };
        app::RoomServices::echo.saved = [](bool) { ++roomanimals::saves(); };
        part.app.timeScale = 0;
        part.fx = {};
        part.seed(0x2545F491ULL);
        parts.activity.surpriseTimer = 1e9;
        parts.walk.petX = parts.walk.targetX = 110;
    }
    void TearDown() override {
        app::RoomServices::echo = {};
        testsupport::useSwitches();
    }

    core::Game& game() { return store::game(); }
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }
    // Replaces the current room's pieces and rebuilds the critters from them, so crit i follows
    // piece i.
    void furnish(std::vector<core::Placed> list) {
        pieces() = std::move(list);
        syncCritters(parts.animals, game());
    }
    app::Crit& crit(size_t i) { return parts.animals.crits[i]; }
    // Counts the recorded cues of one sound, in the order the hooks received them.
    int count(roomanimals::Sfx s) const {
        return static_cast<int>(std::count_if(roomanimals::heard().begin(), roomanimals::heard().end(),
                                              [&](const roomanimals::Cue& c) { return c.sfx == static_cast<int>(s); }));
    }
    int particlesOf(app::PartKind k) const {
        return static_cast<int>(std::count_if(part.fx.particles.begin(), part.fx.particles.end(),
                                              [&](const app::Particle& p) { return p.kind == k; }));
    }
    void setUpTrick(T trick, size_t index) {
        app::RoomServices s = part.services();
        app::setUpTrick(part.frame(), s, parts.activity, parts.walk, parts.animals, parts.climate, trick, index);
    }

    // The trick set up with the piece, the pet 30 px to its left.
    void start(T trick, const char* id, int x = 200, int y = 146) {
        furnish({piece(id, x, y)});
        parts.walk.petX = parts.walk.targetX = x - 30;
        // The act fields name piece 0 as the animal acted on, and setUpTrick reads them from
        // activity.
        parts.activity.act = Act::Animal;
        parts.activity.actPiece = 0;
        parts.activity.actPieceId = id;
        setUpTrick(trick, 0);
    }
    // Frames until the trick ends; the seconds it took.
    double runOut(double limit = 20) {
        double s = 0;
        while (trickfix::run(part, parts, kDt, 0) && s < limit) {
            s += kDt;
            frames.push_back({parts.activity.run.hop, parts.walk.facingLeft, parts.activity.run.beat});
        }
        // Adds one kDt for the frame on which run returned false. For example, 71 continuing
        // frames give 72 * kDt = 1.2 s.
        return s + kDt;
    }
    struct Frame {
        double hop;
        bool left;
        int beat;
    };
    std::vector<Frame> frames;
};

TEST_F(AnimalScenes, BinkyTurnsAboutInTheAirAndLandsFacingItsWayAgain) {
    start(T::Binky, "bunny");
    EXPECT_NEAR(runOut(), 1.2, 2 * kDt);
    bool turned = false;
    for (size_t k = 0; k < frames.size(); ++k) {
        // p is the share of 0.9 s elapsed by frame k. The pet must face left somewhere in the
        // second half of that span and face right before it and after it, with 0.01 margins for
        // frame rounding.
        const double p = (static_cast<double>(k) + 1) * kDt / 0.9;
        if (p > 0.51 && p < 0.99) turned = turned || frames[k].left;
        if (p < 0.49 || p > 1.01) {
            EXPECT_FALSE(frames[k].left) << p;
        }
    }
    EXPECT_TRUE(turned);
}

TEST_F(AnimalScenes, LeapfrogLeapsOnceOrTwiceAndNeverThreeTimes) {
    std::set<int> leaps;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        roomanimals::heard().clear();
        // A fresh Playroom and SetUp per seed, so each run starts from the same state except for
        // the generator.
        parts = trickfix::Playroom{};
        SetUp();
        part.rngState = seed * 0x9E3779B97F4A7C15ULL;
        start(T::Leapfrog, "hamster");
        runOut();
        // Each leap plays one Jump cue, so the set of counts over 40 seeds must be exactly {1, 2}.
        leaps.insert(count(roomanimals::Sfx::Jump));
        EXPECT_FALSE(crit(0).held);
    }
    EXPECT_EQ(leaps, (std::set<int>{1, 2}));
}

TEST_F(AnimalScenes, AnAnimalOutsideTheCatalogueIsLeaptAt21Pixels) {
    // An id unknown to the catalogue still gets a leap height, 21 px as the top hop shows.
    start(T::Leapfrog, "mystery_beast");
    runOut();
    double top = 0;
    for (const Frame& f : frames) top = std::max(top, f.hop);
    EXPECT_NEAR(top, 21, 0.1);
}

TEST_F(AnimalScenes, DuetPlaysSevenNotesTheAnimalFirstAndEndsOnTheSeventh) {
    start(T::Duet, "dog");
    part.fx.particles.clear();
    int notesBefore = 0;
    bool goesOn = true;
    for (int f = 0; f < 600 && goesOn; ++f) {
        // The count is read before each step, so after the loop notesBefore holds the notes before
        // the final frame: 6 before it and 7 after it.
        notesBefore = particlesOf(app::PartKind::Note);
        goesOn = trickfix::run(part, parts, kDt, 0);
    }
    ASSERT_FALSE(goesOn);
    EXPECT_EQ(notesBefore, 6);
    EXPECT_EQ(particlesOf(app::PartKind::Note), 7) << "the seventh note ends it";
    std::vector<int> singers;  // 0 the dog, 1 the pet
    for (const roomanimals::Cue& c : roomanimals::heard()) {
        if (c.sfx == static_cast<int>(roomanimals::Sfx::Woof)) singers.push_back(0);
        if (c.sfx == static_cast<int>(roomanimals::Sfx::Babble)) singers.push_back(1);
    }
    // Woof is the dog's note and Babble the pet's; they alternate, starting and ending with the
    // dog.
    EXPECT_EQ(singers, (std::vector<int>{0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(AnimalScenes, ADuetAfterCopycatCountsItsNotesAfresh) {
    start(T::Copycat, "cat");
    runOut();
    // Copycat leaves beat above 7, and stopTrick followed by a Duet setup must reset it to 0.
    ASSERT_GT(parts.activity.run.beat, 7);
    app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
    setUpTrick(T::Duet, 0);
    EXPECT_EQ(parts.activity.run.beat, 0);
    // Six gaps of 0.7 s between seven notes come to about 4.2 s.
    EXPECT_NEAR(runOut(), 6 * 0.7, 0.1);
}

TEST_F(AnimalScenes, CopycatEndsAfterTheEighthHopWithTheLastHopsTwiceAsHigh) {
    start(T::Copycat, "bunny");
    int hops = 0;
    double lastHop = 0, earlyHop = 0;
    double s = 0;
    while (trickfix::run(part, parts, kDt, 0) && s < 20) {
        s += kDt;
        // A crit hop of exactly 0.5 marks the start of an animal hop. Zeroing it each frame lets
        // the next hop be counted anew.
        if (crit(0).hop == 0.5) ++hops;
        crit(0).hop = 0;
        // Hops while beat is below 7 peak near 8 px, and the later ones near 16 px, twice as high.
        if (parts.activity.run.beat < 7) earlyHop = std::max(earlyHop, parts.activity.run.hop);
        else lastHop = std::max(lastHop, parts.activity.run.hop);
    }
    EXPECT_EQ(hops, 8);
    EXPECT_NEAR(earlyHop, 8, 0.2);
    EXPECT_NEAR(lastHop, 16, 0.4);
}

TEST_F(AnimalScenes, ARideOnATurtleEndsByTheSixSecondLimit) {
    // The turtle starts at x 60, so the ride has room to run its full six seconds.
    start(T::Mount, "turtle", 60);
    const double x0 = crit(0).x;
    bool rode = false;
    double s = 0;
    while (trickfix::run(part, parts, kDt, 0) && s < 20) {
        s += kDt;
        // Phase 1 is the ride itself; the loop stops as phase 2 begins, so the ride's end position
        // is read.
        rode = rode || parts.activity.run.phase == 1;
        if (parts.activity.run.phase == 2) break;
    }
    ASSERT_TRUE(rode);
    EXPECT_NEAR(crit(0).x - x0, 54, 0.5) << "9 px/s for 6 s of a 70 px ride";
    // The piece's saved x is the crit's x rounded, so the turtle stays where the ride left it.
    EXPECT_EQ(pieces()[0].x, static_cast<int>(std::lround(crit(0).x))) << "it stays where the ride ended";
    runOut();
    EXPECT_FALSE(crit(0).held);
    EXPECT_EQ(parts.activity.run.sink, 0);
}

TEST_F(AnimalScenes, TheBackHeightComesFromThePicture) {
    gfx::Canvas blank;
    blank.w = 320;
    blank.h = 180;
    blank.clear(0);
    // An empty canvas gives the default height of 4.
    EXPECT_EQ(app::backFromPicture(blank), 4) << "nothing in the measured columns";
    blank.pset(160, 100, 0xff000000);
    // A pixel at column 160, row 100 gives 19, and one at row 80 gives 39: the height grows by one
    // per row higher.
    EXPECT_EQ(app::backFromPicture(blank), 19);
    blank.pset(162, 80, 0xff000000);
    EXPECT_EQ(app::backFromPicture(blank), 39);
    // A pony's back is higher than a turtle's, and a second lookup gives the same value.
    const int pony = app::rideBackHeight(parts.drawing, "pony_blonde");
    EXPECT_GT(pony, app::rideBackHeight(parts.drawing, "turtle"));
    EXPECT_EQ(app::rideBackHeight(parts.drawing, "pony_blonde"), pony);
}

TEST_F(AnimalTricks, TricksThatMoveAnAnimalPlayNothingWithAnotherPiece) {
    // The animal trick's own step over the parts it moves, without the room.
    partfix::PartFrame part;
    trickfix::Playroom parts;
    part.app.timeScale = 0;
    part.seed(0x2545F491ULL);
    parts.walk.petX = parts.walk.targetX = 110;
    for (T trick : {T::Tag, T::Rider, T::Pounce, T::Circle, T::Lick, T::Mount}) {
        // A non-animal piece, so every animal-moving trick must refuse to play.
        pieces() = {piece("blocks", 200, 150)};
        syncCritters(parts.animals, game());
        parts.activity.trick = trick;
        app::RoomServices s = part.services();
        EXPECT_FALSE(app::animalTrick(part.frame(), s, parts.petPlay(part.fx), parts.drawing, kDt, 0))
            << app::trickName(trick);
    }
    EXPECT_TRUE(app::isAnimalTrick(T::Nap));
    EXPECT_FALSE(app::isAnimalTrick(T::Kick));
    EXPECT_FALSE(app::isAnimalTrick(T::Swing));
}

// ---- a ridden pony carries the pet ----

struct RidePicture : AnimalTricks {
    gfx::Canvas canvas;
    // A 320 by 180 canvas with the view scrolled to 0, so room x and canvas x coincide.
    void SetUp() override {
        AnimalTricks::SetUp();
        canvas.w = 320;
        canvas.h = 180;
        app::ui::setView(0);
    }
    void drawNow() {
        // Clears to opaque black and draws the room with both origins at 0.
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        room.draw(app, canvas);
    }
};

TEST_F(RidePicture, TheRiderIsDrawnOnThePonysBack) {
    // The pet's laid and born times are set 86400 s back.
    pet().laid = pet().born = app.now() - 86400;
    int back = 0;
    bool looked = false;
    play("mount", "pony_blonde", 9, 146, [&](Room& r) {
        // Looks once only, in the ride phase and at least 0.5 s into it.
        if (looked || r.activity.run.phase != 1 || r.activity.run.time < 0.5) return;
        looked = true;
        back = app::rideBackHeight(r.drawing, "pony_blonde");
        drawNow();
        const gfx::Canvas with = canvas;
        const std::string petRoom = game().petRoom;
        // With the pet's room set to the kitchen, the living room is drawn without the pet;
        // petRoom is put back straight after.
        game().petRoom = "kitchen";
        drawNow();
        game().petRoom = petRoom;
        // Where the two pictures differ is the pet: all of it above the back.
        int lowest = -1, shown = 0;
        const int x = static_cast<int>(std::lround(r.walk.petX));
        // Scans rows 20 to 152 and 41 columns centred on the pet for pixels that differ between
        // the two drawings.
        for (int yy = 20; yy < 153; ++yy)
            for (int xx = x - 20; xx <= x + 20; ++xx)
                if (with.get(xx, yy) != canvas.get(xx, yy)) {
                    lowest = std::max(lowest, yy);
                    ++shown;
                }
        EXPECT_GT(shown, 60) << "the pet is not hidden behind the pony";
        // The floor line is at y 146, so the pony's back lies at 146 - back; 2 px of slack are
        // allowed.
        EXPECT_LE(lowest, 146 - back + 2) << "nothing of it below the pony's back";
        // Restores the drawing with the pet, in case a later frame compares against it.
        canvas = with;
    });
    ASSERT_TRUE(looked);
    EXPECT_GT(back, 10);
}

// ---- stroking ----

struct Stroking : AnimalTricks {
    void SetUp() override {
        AnimalTricks::SetUp();
        testsupport::useSwitches({{"WEATHER", "clear"}});  // no thunder to scare the pet meanwhile
        roomfix::takeSwitches(room);
        pet().energy = 10;  // too tired to play: only the stroking moves it
        room.stroking.careTimer = 14;
        // The pointer is put off the left edge.
        app.mouseX = -1;
    }
    // A cat lying at x 200 in the given own-life state for a long while.
    void lyingCat(CritLife life) {
        // The cat lies at x 200 for 40 s with no walk target, so only stroking can change its
        // state.
        furnish({piece("cat", 200, 146)});
        room.update(app, kDt);  // the room's first frame makes the live states anew
        crit(0).x = 200;
        crit(0).life = life;
        crit(0).stateTime = 40;
        crit(0).tx = crit(0).x;
        crit(0).walking = false;
    }
    void frames(double seconds) {
        for (double s = 0; s < seconds; s += kDt) room.update(app, kDt);
    }
};

// careTimer 30.5 still has over 30 s left after 0.4 s, so no target may be picked yet.
TEST_F(Stroking, AFrightenedAnimalIsStrokedAndCalmsDown) {
    lyingCat(CritLife::Hiding);
    room.stroking.careTimer = 30.5;
    frames(0.4);
    EXPECT_EQ(room.stroking.careTarget, -1) << "not before the timer allows";
    bool stroked = false;
    for (double s = 0; s < 12 && !stroked; s += kDt) {
        room.update(app, kDt);
        stroked = room.walk.reaction == Reaction::Cuddle;
    }
    ASSERT_TRUE(stroked);
    // The pet stops at x 187, 13 px left of the cat at 200, facing right toward it.
    EXPECT_NEAR(room.walk.petX, 187, 1.5);
    EXPECT_FALSE(room.walk.facingLeft);
    // Stroking resets the cat's stateTime from 40 to under 0.8 s.
    EXPECT_LE(crit(0).stateTime, 0.8);
    EXPECT_EQ(count(roomanimals::Sfx::Purr), 1);
    EXPECT_EQ(count(roomanimals::Sfx::Giggle), 1);
    // After a stroke the timer restarts somewhere in [35, 65).
    EXPECT_GE(room.stroking.careTimer, 35);
    EXPECT_LT(room.stroking.careTimer, 65);
    EXPECT_EQ(particlesOf(app::PartKind::Heart), 2);
}

TEST_F(Stroking, ANappingAnimalWaitsForTheFullTimer) {
    lyingCat(CritLife::Napping);
    // A 1 s timer is still running after 0.9 s and has run out after 1.1 s, when the cat becomes
    // the target.
    room.stroking.careTimer = 1;
    frames(0.9);
    EXPECT_EQ(room.stroking.careTarget, -1);
    frames(0.2);
    EXPECT_EQ(room.stroking.careTarget, 0);
    // Picking a target sets the timer to exactly 12.
    EXPECT_DOUBLE_EQ(room.stroking.careTimer, 12);
    bool stroked = false;
    for (double s = 0; s < 12 && !stroked; s += kDt) {
        room.update(app, kDt);
        stroked = room.walk.reaction == Reaction::Cuddle;
    }
    EXPECT_TRUE(stroked);
    EXPECT_EQ(count(roomanimals::Sfx::Giggle), 0) << "a calm animal";
}

TEST_F(Stroking, NoStrokingWhenBusyOrForAnAnimalAwake) {
    struct Case {
        const char* what;
        std::function<void(Room&, core::Game&)> set;
    };
    const Case cases[] = {
        {"edit mode", [](Room& r, core::Game&) { r.hand.editMode = true; }},
        {"a visitor in the house", [](Room& r, core::Game&) { r.visit.here = true; }},
        {"the pet asleep", [](Room&, core::Game& g) { g.pet.asleep = true; }},
        {"the cat awake", [](Room& r, core::Game&) { r.animals.crits[0].life = CritLife::Free; }},
        {"a farm animal", [](Room& r, core::Game& g) {
             g.house[g.here][0].id = "goat";
             r.animals.critIds[0] = "goat";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt per case; the change is applied after lyingCat, so the room's first frame cannot
        // undo it.
        room = Room{};
        SetUp();
        lyingCat(CritLife::Hiding);
        c.set(room, game());
        frames(2);
        EXPECT_EQ(room.stroking.careTarget, -1);
        EXPECT_NE(room.walk.reaction, Reaction::Cuddle);
    }
}

TEST_F(Stroking, WithoutAnAnimalTheTimerStartsOverAndThePetLooksAtThePointer) {
    furnish({});
    gfx::Canvas view;
    app::ui::setView(0);
    app::ui::setViewY(0);
    app::ui::origin(view, 0);
    app::ui::originY(view, 0);
    // The 0.05 s timer runs out within 0.1 s and, with no animal, restarts above 11.8 s.
    room.stroking.careTimer = 0.05;
    frames(0.1);
    EXPECT_GT(room.stroking.careTimer, 11.8);
    room.walk.facingLeft = false;
    // A pointer at x 40 on the floor area turns the pet to face left.
    app.mouseX = 40;
    app.mouseY = 100;
    frames(0.1);
    EXPECT_TRUE(room.walk.facingLeft);
    app.mouseX = 300;
    app.mouseY = 160;  // below the floor
    frames(0.1);
    EXPECT_TRUE(room.walk.facingLeft);
    // The same x at y 100, on the floor area again, turns it to face right.
    app.mouseY = 100;
    frames(0.1);
    EXPECT_FALSE(room.walk.facingLeft);
}

// ---- from the title ----

struct AnimalsFromTheTitle : titleroom::Fixture {
    // A single cat at x 220 in the living room, with fun at 100.
    void prepare(core::Game& g) override {
        g.pet.fun = 100;
        g.house["living"] = {piece("cat", 220, 146)};
    }
};

TEST_F(AnimalsFromTheTitle, TappingTheCatStartsItsTricksAndEachLetsTheCatGo) {
    // A click at the middle of the title enters the room.
    d.click(160, 80);
    ASSERT_EQ(d.top(), "room");
    d.frame();
    room().activity.surpriseTimer = 1e9;
    // The state is fixed after the first frame so the taps that follow pick tricks alike on every
    // run.
    room().rngSeeded = true;  // a fixed generator, so every run picks alike
    room().rngState = 0x5DEECE66DULL;
    ASSERT_EQ(room().animals.crits.size(), 1u);
    std::set<T> played;
    const std::set<T> catTricks = {T::Tag, T::Pounce, T::Duet, T::Copycat};
    for (int tap = 0; tap < 10; ++tap) {
        const Room::Crit& cat = room().animals.crits[0];
        // A tap at the cat's current x, at y 138.
        d.click(static_cast<int>(std::lround(cat.x)), 138);
        ASSERT_EQ(room().activity.act, Act::Animal) << "tap " << tap;
        T trick = T::None;
        // Up to 1200 frames of 1/30 s, that is 40 s. The trick is caught on its first frame, and
        // the loop runs on until the trick changes.
        for (int f = 0; f < 1200 && (trick == T::None || room().activity.trick == trick); ++f) {
            d.frame({}, 1.0 / 30);
            if (trick == T::None) trick = room().activity.trick;
        }
        ASSERT_NE(trick, T::None);
        EXPECT_NE(room().activity.trick, trick) << app::trickName(trick) << " went on too long";
        played.insert(trick);
        EXPECT_FALSE(room().animals.crits[0].held) << app::trickName(trick);
        EXPECT_FALSE(room().animals.crits[0].inTrick) << app::trickName(trick);
        d.wait(0.5);
    }
    int withTheCat = 0;
    // Counts how many of the distinct tricks played are the cat's own.
    for (T t : played) withTheCat += catTricks.count(t) ? 1 : 0;
    EXPECT_GE(withTheCat, 2) << "the cat's own tricks among " << played.size();
}

// ---- pictures ----

struct TrickShot {
    const char* trick;
    const char* animal;
    double seconds;  // into the trick
};

// The seconds are actTime into the act, the walk up included.
constexpr TrickShot kShots[] = {
    {"binky", "bunny", 0.45},    {"spin", "cat", 0.5},         {"dance", "redpanda", 1.0},
    {"flop", "cat", 1.0},        {"nuzzle", "hamster", 0.9},   {"leapfrog", "bunny", 0.35},
    {"tag", "cat", 1.2},         {"rider", "hamster", 1.5},    {"duet", "dog", 1.6},
    {"pounce", "fox", 1.05},     {"prickle", "hedgehog", 1.4}, {"copycat", "redpanda", 1.2},
    {"circle", "budgie", 1.3},   {"lick", "dog", 1.0},         {"nap", "turtle", 2.5},
    {"mount", "pony_blonde", 2.0},
};

// Every move and trick mid-scene, for a look by eye.
TEST_F(RidePicture, SheetsOfEveryAnimalTrick) {
    // With KT_SHEETS unset the test is skipped; an empty value writes into the current folder.
    const char* out = std::getenv("KT_SHEETS");
    if (!out) GTEST_SKIP() << "set KT_SHEETS to a folder to write the trick pictures";
    pet().laid = pet().born = app.now() - 86400;
    for (const TrickShot& shot : kShots) {
        room = Room{};
        // Only AnimalTricks::SetUp runs, so the RidePicture canvas keeps its size from the first
        // setup.
        AnimalTricks::SetUp();
        bool taken = false;
        play(shot.trick, shot.animal, 12, 146, [&](Room& r) {
            // Draws once, on the first trick frame at or past the shot's time.
            if (taken || r.activity.actTime < shot.seconds) return;
            taken = true;
            drawNow();
            const std::string path = std::string(*out ? out : ".") + "/animal_" + shot.trick + ".bmp";
            EXPECT_TRUE(testsupport::writeLogicalBmp(canvas, 320, 180, path));
        });
        EXPECT_TRUE(taken) << shot.trick;
    }
}

}  // namespace
