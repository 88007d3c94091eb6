// The ball, toy-box, toy and furniture tricks: each forced one plays and ends
// cleanly, what they leave in the game is saved, the kick that goes wrong,
// and the details each trick promises (beats, shots, shoves, seats).
#include <gtest/gtest.h>

#include "frame_driver.h"
#include "trick_fixture.h"
#include "room_animals_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_mishap.h"
#include "app/room/room_pet.h"
#include "app/screens.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"
#include "support/child.h"
#include "support/tempdir.h"
#include "room_switches.h"

using app::Room;
using roomanimals::heard;
using Act = app::Room::Act;
using T = app::Room::Trick;
using sound::Sfx;

namespace {

// Pieces stand where a forced trick puts them, at y 150, unless said.
core::Placed piece(const char* id, int x, int y = 150) { return testsupport::piece(id, x, y); }

// One frame at 30 frames a second; every stepped loop below advances time by this much.
constexpr double kDt = 1.0 / 30;

// A toy trick on its own: a fresh game with its frame and services, the parts
// a trick plays with, and the sounds and saves they make.
struct ToyTricks : roomanimals::Listened {
    partfix::PartFrame part;
    // A shorter name for part.app, which Room::update, the clock and the time scale are set on.
    app::App& app = part.app;
    trickfix::Playroom parts;
    app::Rats rats;      // the pet's pose minds them
    app::Forest forest;  // ... and the forest's

    void SetUp() override {
        Listened::SetUp();
        app.timeScale = 0;
    }

    // Fresh live states, even where the ids are the same as before.
    void furnish(std::vector<core::Placed> list) {
        parts.animals.crits.clear();
        pieces() = std::move(list);
        syncCritters(parts.animals, game());
    }
    // Tests index crits the same way as pieces(), since syncCritters builds the list from them.
    app::Crit& crit(size_t i) { return parts.animals.crits[i]; }
    // Counts particles of one kind in part.fx; particles are not stepped here, so the count covers
    // everything emitted since the last clear.
    int particlesOf(app::PartKind k) const {
        return static_cast<int>(std::count_if(part.fx.particles.begin(), part.fx.particles.end(),
                                              [&](const app::Particle& p) { return p.kind == k; }));
    }

    // The activity's steps and the balls' frame, each handed the frame, the
    // services and the parts it moves.
    void startAct(trickfix::Playroom& p, Act act, size_t i) {
        app::startActivity(part.frame(), p.activity, p.animals, p.partner, p.signs, p.hand, act, i);
    }
    void updateAct(trickfix::Playroom& p, double dt) {
        app::RoomServices s = part.services();
        app::updateActivity(part.frame(), s, p.petPlay(part.fx), p.company(), p.play, p.drawing, p.climate, dt);
    }
    void moveBalls(trickfix::Playroom& p, double dt) {
        app::RoomServices s = part.services();
        app::updateBalls(part.frame(), s, p.animals, p.walk, part.fx, p.hand, dt);
    }
    // Returns whether mishapKick turned this kick into a mishap; anyStage lifts the stage rule, as
    // a visitor's kick does in the cases below.
    bool kickBall(trickfix::Playroom& p, size_t ball, int dir, bool anyStage) {
        app::RoomServices s = part.services();
        return app::mishapKick(s, p.activity, p.animals, p.hand, game(), ball, dir, anyStage);
    }

    // Starts the trick at piece i with the pet standing at x.
    void play(T trick, size_t i, double x) {
        // forcedTrick is set before starting so startActivity picks that trick; a ball starts a
        // Ball activity and anything else a Play one. actArrived skips the walk to the piece, and
        // phase 0 lets the first update set the trick up.
        parts.walk.petX = x;
        parts.activity.forcedTrick = trick;
        startAct(parts, pieces()[i].id == "ball" ? Act::Ball : Act::Play, i);
        parts.activity.actArrived = true;
        parts.activity.run.phase = 0;  // what the first frame sets up
    }
    // Frames of the activity and the room's balls until the activity ends.
    double runOut(double limit) {
        // Returns the seconds stepped, which stop at limit even if the activity never ends; balls
        // move after each activity step, as in the room.
        double s = 0;
        while (parts.activity.act != Act::None && s < limit) {
            updateAct(parts, kDt);
            moveBalls(parts, kDt);
            s += kDt;
        }
        return s;
    }
    // Frames until the trick is in the given phase (or the time is up).
    void runToPhase(int phase, double limit = 10, bool balls = true) {
        // With balls false only the activity moves crits, so the velocities it sets stay as set
        // for the checks that follow.
        for (double s = 0; parts.activity.run.phase != phase && s < limit; s += kDt) {
            updateAct(parts, kDt);
            if (balls) this->moveBalls(parts, kDt);
        }
    }
    // Checks that activity and trick are cleared, every body offset the trick used is back to 0,
    // and no crit is still held or marked as in the trick.
    void expectNothingLeft(const std::string& what) {
        EXPECT_EQ(parts.activity.act, Act::None) << what;
        EXPECT_EQ(parts.activity.trick, T::None) << what;
        EXPECT_EQ(parts.activity.run.hop, 0) << what;
        EXPECT_EQ(parts.activity.run.sink, 0) << what;
        EXPECT_EQ(parts.activity.run.tilt, 0) << what;
        EXPECT_EQ(parts.activity.run.depth, 0) << what;
        EXPECT_EQ(parts.activity.run.find, 0) << what;
        for (size_t i = 0; i < parts.animals.crits.size(); ++i) {
            EXPECT_FALSE(crit(i).held) << what << " piece " << i;
            EXPECT_FALSE(crit(i).inTrick) << what << " piece " << i;
        }
    }
};

// ---- every trick, forced through the test switch ----

TEST_F(ToyTricks, EveryTrickForcedPlaysAndEndsCleanly) {
    // Each value is forced through a full Room at a stage that allows the trick; shoot is tried
    // for an adult and a baby, whose shots play out differently.
    struct Case {
        const char* value;
        core::Stage stage;
        double limit;  // seconds the whole activity may take
    };
    using S = core::Stage;
    const Case cases[] = {
        {"kick", S::Child, 40},      {"juggle", S::Teen, 12},   {"toss", S::Adult, 12},
        {"dribble", S::Senior, 12},  {"shoot", S::Adult, 20},   {"shoot", S::Baby, 20},
        {"rummage", S::Baby, 12},    {"treasure", S::Child, 12}, {"music", S::Child, 12},
        {"lid", S::Teen, 12},        {"hide", S::Child, 12},    {"pullduck", S::Child, 14},
        {"pushduck", S::Adult, 16},  {"ducktalk", S::Senior, 14}, {"spintop", S::Child, 20},
        {"house", S::Child, 16},     {"dolldance", S::Teen, 14}, {"dollrock", S::Baby, 14},
        {"vanity", S::Adult, 14},    {"sit", S::Child, 20},     {"sit:rocking_chair", S::Senior, 20},
        {"sit:stool", S::Adult, 20}, {"picnic", S::Child, 14},  {"picnic:coffee_table", S::Teen, 14},
    };
    for (const Case& c : cases) {
        // SetUp again per case empties "living"; the Room is made after the switches are set so it
        // reads TRICK when it opens.
        SetUp();
        testsupport::useSwitches({{"TRICK", c.value}, {"WEATHER", "clear"}});
        Room r;
        pet().stage = c.stage;
        // The trick's name is the part before any colon: "sit:stool" is checked against "sit".
        const std::string name = std::string(c.value).substr(0, std::string(c.value).find(':'));
        bool played = false;
        double s = 0;
        // played turns true on the first frame whose trick name matches; the loop stops once the
        // trick has run and the activity is over, so reaching limit means it never finished.
        for (; s < c.limit; s += kDt) {
            r.update(app, kDt);
            if (app::trickName(r.activity.trick) == name) played = true;
            if (played && r.activity.act == Act::None) break;
        }
        EXPECT_TRUE(played) << c.value;
        EXPECT_LT(s, c.limit) << c.value;
        EXPECT_EQ(r.activity.trick, T::None) << c.value;
        EXPECT_EQ(r.activity.run.hop, 0) << c.value;
        EXPECT_EQ(r.activity.run.sink, 0) << c.value;
        EXPECT_EQ(r.activity.run.depth, 0) << c.value;
        EXPECT_EQ(r.activity.run.find, 0) << c.value;
        EXPECT_EQ(r.activity.run.tilt, 0) << c.value;
        for (const app::Crit& k : r.animals.crits) {
            EXPECT_FALSE(k.held) << c.value;
            EXPECT_FALSE(k.inTrick) << c.value;
        }
        // The pet must end inside x 10 to 310, wherever the trick moved it.
        EXPECT_GE(r.walk.petX, 10) << c.value;
        EXPECT_LE(r.walk.petX, 310) << c.value;
    }
}

// ---- what the tricks leave in the game ----

TEST_F(ToyTricks, TheDuckAndTheTopKeepTheirNewPlaceAfterASave) {
    // Pulled from the left half toward the right: 90 px on, facing right.
    furnish({piece("duck_toy", 80)});
    play(T::Pullduck, 0, 100);
    runOut(10);
    expectNothingLeft("pull");
    // The x is read from the stored piece, not the crit, because the stored piece is what a save
    // keeps.
    const int pulled = pieces()[0].x;
    EXPECT_NEAR(pulled, 80 + 90 - 16, 2);
    EXPECT_FALSE(pieces()[0].flip);

    // Pushed from the right half toward the left: it faces left.
    furnish({piece("duck_toy", 240)});
    // From 240 with the pet at 260 on its right, three 34 px shoves carry the duck to 138 (240 -
    // 102), and it is flipped to face left.
    play(T::Pushduck, 0, 260);
    runOut(12);
    expectNothingLeft("push");
    const int pushed = pieces()[0].x;
    EXPECT_NEAR(pushed, 240 - 3 * 34, 1);
    EXPECT_TRUE(pieces()[0].flip);
    store::init();  // read back what was saved
    ASSERT_EQ(pieces().size(), 1u);
    EXPECT_EQ(pieces()[0].x, pushed);
    EXPECT_TRUE(pieces()[0].flip);

    // The top at 200, spun by a pet at 180, ends with state 1 and an x within 14 of its start;
    // both survive the reload.
    furnish({piece("spintop", 200)});
    play(T::Spintop, 0, 180);
    runOut(14);
    expectNothingLeft("spintop");
    EXPECT_EQ(pieces()[0].state, 1);  // lying on its side
    const int rested = pieces()[0].x;
    EXPECT_NEAR(rested, 200, 14);  // it wanders up to 7 px a spin
    store::init();
    EXPECT_EQ(pieces()[0].state, 1);
    EXPECT_EQ(pieces()[0].x, rested);
}

// ---- the kick that goes wrong ----

TEST_F(ToyTricks, AForcedToiletMishapSendsTheBallIntoTheToilet) {
    // Logging goes to a temporary file so the mishap line can be read back; the last line points
    // logging at another fresh file afterwards.
    const std::string log = testsupport::makeTempDir("mishap") + "/kaTuftlet.log";
    loginit(log);
    testsupport::useSwitches({{"MISHAP", "toilet"}});
    trickfix::Playroom r;
    r.activity.mishapTest = "toilet";  // as a room made now reads the switch
    // The ball at 100 with the toilet at 180 ahead of it; the pet at 91 stands just left of the
    // ball.
    game().house["living"] = {piece("ball", 100), piece("toilet", 180, 146)};
    syncCritters(r.animals, game());
    r.walk.petX = 91;
    r.activity.forcedTrick = T::Kick;
    startAct(r, Act::Ball, 0);
    // Steps until the ball's stored state turns nonzero or 6 seconds pass; state 1 is the ball in
    // the bowl.
    for (double s = 0; s < 6 && pieces()[0].state == 0; s += kDt) {
        updateAct(r, kDt);
        moveBalls(r, kDt);
    }
    EXPECT_EQ(r.activity.act, Act::None);  // one kick, then no more
    EXPECT_EQ(r.activity.kicksLeft, 0);
    EXPECT_EQ(pieces()[0].state, 1);  // in the bowl
    // The forced mishap is used up: mishapTest is emptied and the next mishap is due 1200 seconds
    // after part.t.
    EXPECT_TRUE(r.activity.mishapTest.empty());
    EXPECT_DOUBLE_EQ(r.activity.mishapAt, part.t + 1200);
    const std::string text = testsupport::readAll(log);
    EXPECT_NE(text.find("[INFO] mishap: ball flies into the toilet"), std::string::npos);
    loginit(testsupport::makeTempDir("mishap_after") + "/kaTuftlet.log");
}

// Calls mishapKick directly with the ball at 100 kicked right (dir 1). Pieces in others follow the
// ball, so others[k] has index k + 1: in the last case the toilet at 200 (index 2) is aimed at
// although the one at 160 (index 3) is nearer.
TEST_F(ToyTricks, WhichKicksCanGoWrongAndWhere) {
    struct Case {
        const char* what;
        core::Stage stage;
        bool anyStage;
        const char* test;  // the switch value
        std::vector<core::Placed> others;
        int expect;  // -1 no mishap, else the piece aimed at (toilet: its index)
    };
    using S = core::Stage;
    const Case cases[] = {
        {"a teen kicks true", S::Teen, false, "toilet", {piece("toilet", 160, 146)}, -1},
        {"a visitor's kick may miss at any stage", S::Teen, true, "toilet", {piece("toilet", 160, 146)}, 1},
        {"the toilet too near", S::Child, false, "toilet", {piece("toilet", 122, 146)}, -1},
        {"the toilet behind", S::Child, false, "toilet", {piece("toilet", 40, 146)}, -1},
        {"the cat ahead", S::Baby, false, "pet", {piece("cat", 150)}, 1},
        {"livestock are never aimed at", S::Baby, false, "pet", {piece("cow", 150)}, -1},
        {"the test picks between both", S::Child, false, "pet", {piece("toilet", 160, 146), piece("dog", 170)}, 2},
        {"the first toilet in the list", S::Child, false, "toilet",
         {piece("cat", 140), piece("toilet", 200, 146), piece("toilet", 160, 146)}, 2},
    };
    // Each case starts from SetUp and a new Playroom, so no cooldown or crit from the last case
    // remains.
    for (const Case& c : cases) {
        SetUp();
        trickfix::Playroom r;
        pet().stage = c.stage;
        std::vector<core::Placed> list = {piece("ball", 100)};
        list.insert(list.end(), c.others.begin(), c.others.end());
        game().house["living"] = list;
        syncCritters(r.animals, game());
        r.activity.mishapTest = c.test;
        const bool missed = kickBall(r, 0, 1, c.anyStage);
        EXPECT_EQ(missed, c.expect >= 0) << c.what;
        if (c.expect < 0) continue;
        const app::Crit& ball = r.animals.crits[0];
        // A toilet mishap sends the ball up at 190 with vx set by its distance to the seat, 2 px
        // left of the toilet: for a toilet at 160 that is 58 px, giving 58 / 0.7307692307692307 *
        // 1.12, about 88.9.
        if (pieces()[static_cast<size_t>(c.expect)].id == "toilet") {
            EXPECT_TRUE(ball.toToilet) << c.what;
            EXPECT_EQ(ball.vz, 190) << c.what;
            const double seat = pieces()[static_cast<size_t>(c.expect)].x - 2;
            EXPECT_NEAR(ball.vx, (seat - 100) / 0.7307692307692307 * 1.12, 1e-9) << c.what;
        } else {
            // A kick at an animal uses fixed speeds and stores the target's index in aimAt.
            EXPECT_EQ(ball.aimAt, c.expect) << c.what;
            EXPECT_EQ(ball.vx, 120) << c.what;
            EXPECT_EQ(ball.vz, 40) << c.what;
        }
        // In both cases the ball has left the floor.
        EXPECT_GE(ball.z, 1) << c.what;
    }
}

// With part.t 10 and mishapAt 11, none of 500 kicks goes wrong; with mishapAt 0 a mishap comes
// within 500 kicks and sets the next one 1200 seconds on, at 1210.
TEST_F(ToyTricks, WithoutTheSwitchMishapsWaitForTheCooldown) {
    furnish({piece("ball", 100), piece("cat", 150)});
    part.t = 10;
    parts.activity.mishapAt = 11;
    for (int i = 0; i < 500; ++i) EXPECT_FALSE(kickBall(parts, 0, 1, false));
    parts.activity.mishapAt = 0;
    int missed = 0;
    for (int i = 0; i < 500 && missed == 0; ++i) missed += kickBall(parts, 0, 1, false);
    EXPECT_EQ(missed, 1);  // rare, but it comes
    EXPECT_DOUBLE_EQ(parts.activity.mishapAt, 1210);
}

// A teen plays three kicks, each lowering kicksLeft. The pet must have arrived at the ball before
// every kick, and after the first two actArrived is cleared so it walks to the ball again.
TEST_F(ToyTricks, ThreeKicksThenTheActivityEnds) {
    pet().stage = core::Stage::Teen;
    furnish({piece("ball", 100)});
    play(T::Kick, 0, 91);
    int kicks = 0;
    for (double s = 0; s < 40 && parts.activity.act != Act::None; s += kDt) {
        const int before = parts.activity.kicksLeft;
        const bool arrived = parts.activity.actArrived;
        updateAct(parts, kDt);
        moveBalls(parts, kDt);
        if (parts.activity.kicksLeft < before) {
            ++kicks;
            // The first two send the pet after the ball again.
            if (kicks < 3) {
                EXPECT_FALSE(parts.activity.actArrived);
            }
            EXPECT_TRUE(arrived);
        }
    }
    EXPECT_EQ(kicks, 3);
    EXPECT_GE(count(Sfx::Bump), 3);
    expectNothingLeft("kick");
}

// ---- ball tricks ----

TEST_F(ToyTricks, JugglingBumpsOnBeatsOneToSixGigglingOnThreeAndSix) {
    // Records the beat after each frame in which a sound played; only Bump sounds pitched above
    // 1.65 count, so lower bumps are left out. The ball stays held and off the floor while the
    // juggle runs.
    pet().stage = core::Stage::Child;
    furnish({piece("ball", 120)});
    play(T::Juggle, 0, 111);
    std::vector<int> bumpBeats, giggleBeats;
    for (double s = 0; s < 5 && parts.activity.act != Act::None; s += kDt) {
        const size_t before = heard().size();
        updateAct(parts, kDt);
        if (parts.activity.act != Act::None) {
            EXPECT_TRUE(crit(0).held);
            EXPECT_GE(crit(0).z, 0);
        }
        for (size_t k = before; k < heard().size(); ++k) {
            if (heard()[k].sfx == static_cast<int>(Sfx::Bump) && heard()[k].pitch > 1.65)
                bumpBeats.push_back(parts.activity.run.beat);
            if (heard()[k].sfx == static_cast<int>(Sfx::Giggle)) giggleBeats.push_back(parts.activity.run.beat);
        }
    }
    EXPECT_EQ(bumpBeats, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(giggleBeats, (std::vector<int>{3, 6}));
    EXPECT_EQ(crit(0).vz, 80);  // thrown off at the end
    expectNothingLeft("juggle");
}

TEST_F(ToyTricks, ATossIsCaughtAndHeldThenLetGo) {
    pet().stage = core::Stage::Adult;
    furnish({piece("ball", 120)});
    play(T::Toss, 0, 111);
    // Balls move up to phase 2, where the ball is held within 2 px of the pet; the rest is stepped
    // without moveBalls, so the release speeds vz 60 and vx 50 are read as the activity set them.
    runToPhase(2, 4);
    ASSERT_EQ(parts.activity.run.phase, 2);
    EXPECT_TRUE(crit(0).held);
    EXPECT_NEAR(crit(0).x, parts.walk.petX, 2);
    for (double t = 0; t < 3 && parts.activity.act != Act::None; t += kDt) updateAct(parts, kDt);
    expectNothingLeft("toss");
    EXPECT_EQ(crit(0).vz, 60);  // let go upward and on
    EXPECT_EQ(crit(0).vx, 50);
}

TEST_F(ToyTricks, ABabyShootsShortAndTheBallRollsToTheHoop) {
    // A baby's shot reaches phase 2 at beat 3 and then falls short: in phase 3 the ball lies at
    // 215 with vx 25 toward the hoop at 220, no longer held.
    pet().stage = core::Stage::Baby;
    furnish({piece("hoop", 220), piece("ball", 150)});
    play(T::Shoot, 1, 141);
    runToPhase(2, 10, false);
    ASSERT_EQ(parts.activity.run.phase, 2);
    EXPECT_EQ(parts.activity.run.beat, 3);
    runToPhase(3, 2, false);
    EXPECT_NEAR(crit(1).x, 215, 1e-6);  // 5 px before the hoop
    EXPECT_EQ(crit(1).vx, 25);
    EXPECT_FALSE(crit(1).held);
    runOut(3);
    expectNothingLeft("short shot");
}

TEST_F(ToyTricks, AGrownShotGoesInOrOffTheRim) {
    // A grown pet's shot is random, so up to 40 fresh games are played until both outcomes occur.
    // Beat 1 is a basket: ball at the hoop's 220 falling with vz -20, hoop wobble 1; beat 2 is the
    // rim: ball at 214 going left faster than 39, wobble 0.3.
    std::set<int> outcomes;
    for (int k = 0; k < 40 && outcomes.size() < 2; ++k) {
        SetUp();
        trickfix::Playroom r;
        pet().stage = core::Stage::Adult;
        game().house["living"] = {piece("hoop", 220), piece("ball", 150)};
        syncCritters(r.animals, game());
        r.walk.petX = 141;
        r.activity.forcedTrick = T::Shoot;
        startAct(r, Act::Ball, 1);
        r.activity.actArrived = true;
        for (double s = 0; s < 10 && r.activity.run.phase < 3; s += kDt) updateAct(r, kDt);
        ASSERT_EQ(r.activity.run.phase, 3);
        const int shot = r.activity.run.beat;
        outcomes.insert(shot);
        if (shot == 1) {  // in: it drops through the net
            EXPECT_EQ(r.animals.crits[1].x, 220);
            EXPECT_EQ(r.animals.crits[1].vz, -20);
            EXPECT_EQ(r.animals.crits[0].wobble, 1);
        } else {  // the rim: back toward the shooter
            EXPECT_EQ(r.animals.crits[1].x, 214);
            EXPECT_LT(r.animals.crits[1].vx, -39);
            EXPECT_EQ(r.animals.crits[0].wobble, 0.3);
        }
    }
    EXPECT_EQ(outcomes, (std::set<int>{1, 2}));
}

// Without a hoop the shoot trick ends the activity on its first frame.
TEST_F(ToyTricks, NoHoopNoShot) {
    furnish({piece("ball", 150)});
    play(T::Shoot, 0, 141);
    updateAct(parts, kDt);
    EXPECT_EQ(parts.activity.act, Act::None);
}

TEST_F(ToyTricks, DribblingStopsShortOfTheWall) {
    // Ball at 280 and pet at 271 near the right side: dribbling must carry the pet left, but by
    // less than 24 * 3.1 = 74.4 px, and the last kick sends the ball left.
    pet().stage = core::Stage::Adult;
    furnish({piece("ball", 280)});
    play(T::Dribble, 0, 271);
    double lowest = 400;
    for (double t = 0; t < 10 && parts.activity.act != Act::None; t += kDt) {
        updateAct(parts, kDt);
        moveBalls(parts, kDt);
        lowest = std::min(lowest, parts.walk.petX);
    }
    EXPECT_LT(lowest, 271);  // toward the middle
    EXPECT_GT(lowest, 271 - 24 * 3.1);
    EXPECT_LT(crit(0).vx, 0);  // kicked off toward the middle
}

// ---- toy box ----

TEST_F(ToyTricks, TreasureFindsOneThingAndPutsItAwayAtTheEnd) {
    // Finds are stored as an icon value plus one, so 0 means nothing found. Each run must change
    // find exactly once while the trick runs, to one of these five, and 30 runs must show at least
    // three kinds.
    const std::set<int> finds = {static_cast<int>(gfx::Icon::Ball) + 1, static_cast<int>(gfx::Icon::Music) + 1,
                                 static_cast<int>(gfx::Icon::Heart) + 1, static_cast<int>(gfx::Icon::Gamepad) + 1,
                                 static_cast<int>(gfx::Icon::Candy) + 1};
    std::set<int> seen;
    for (int k = 0; k < 30; ++k) {
        furnish({piece("toybox", 150)});
        play(T::Treasure, 0, 130);
        int found = 0, changes = 0;
        for (double t = 0; t < 30 && parts.activity.act != Act::None; t += kDt) {
            updateAct(parts, kDt);
            // Changes after the trick has ended are ignored, since find returns to 0 at the end.
            if (parts.activity.run.find != found && parts.activity.trick != T::None) {
                found = parts.activity.run.find;
                ++changes;
            }
        }
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(finds.count(found)) << found;
        seen.insert(found);
        expectNothingLeft("treasure");
    }
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(ToyTricks, HidingThePetPeeksFromBehindTheFrontOnTheLidItStaysInFront) {
    // One frame into phase 1 the pet stands at the box's x 150, sunk by 4; depth 149 puts it
    // behind the box at y 150 for Hide and 151 in front for Lid, where it sits at the box's height
    // minus 3 rather than hop 2. It ends half the box width plus 9 px left of the middle.
    for (T trick : {T::Hide, T::Lid}) {
        furnish({piece("toybox", 150)});
        play(trick, 0, 130);
        runToPhase(1);
        updateAct(parts, kDt);
        const int front = 151, behind = 149;
        EXPECT_EQ(parts.activity.run.depth, trick == T::Hide ? behind : front);
        EXPECT_EQ(parts.walk.petX, 150);
        EXPECT_NEAR(parts.activity.run.sink, 4, 1e-9);
        const double rest = trick == T::Hide ? 2 : core::findDecor("toybox")->height - 3;
        EXPECT_GE(parts.activity.run.hop, rest - 1e-9);
        runOut(4);
        expectNothingLeft(app::trickName(trick));
        EXPECT_NEAR(parts.walk.petX, 150 - (core::findDecor("toybox")->width / 2.0 + 9), 1e-6);  // back out its side
    }
}

// ---- duck, top, dolls ----

TEST_F(ToyTricks, PushingShovesThreeTimesOrStopsAtTheEdge) {
    // start holds the duck's x when a shove begins (phase 1 at time 0); when the beat changes the
    // shove is complete at exactly start + 34. From 100, three shoves give 202, each with one
    // squeak.
    furnish({piece("duck_toy", 100)});
    play(T::Pushduck, 0, 80);
    double start = 0;
    int shoves = 0;
    for (double t = 0; t < 20 && parts.activity.act != Act::None; t += kDt) {
        const int beat = parts.activity.run.beat;
        updateAct(parts, kDt);
        if (parts.activity.run.beat != beat) {
            ++shoves;
            EXPECT_NEAR(crit(0).x, start + 34, 1e-6);  // eased out to a full 34 px
        }
        if (parts.activity.run.phase == 1 && parts.activity.run.time == 0) start = crit(0).x;
    }
    EXPECT_EQ(shoves, 3);
    EXPECT_EQ(pieces()[0].x, 202);
    EXPECT_EQ(count(Sfx::Squeak), 3);

    // A shove that reaches the wall is the last.
    furnish({piece("duck_toy", 150)});
    parts.walk.petX = 130;
    parts.activity.forcedTrick = T::Pushduck;
    startAct(parts, Act::Play, 0);
    parts.activity.actArrived = true;
    // One update sets the trick up before phase 1 is forced by hand: a shove to the right from
    // 290, toward the wall.
    updateAct(parts, kDt);
    parts.activity.run.phase = 1;
    parts.activity.run.time = 0;
    parts.activity.run.dir = 1;
    parts.activity.run.toX = 290;
    crit(0).x = 290;
    while (parts.activity.run.phase == 1) updateAct(parts, kDt);
    // It moves only 14 px, to 304, and the beat count is 1.
    EXPECT_EQ(parts.activity.run.beat, 1);
    EXPECT_EQ(crit(0).x, 304);
}

TEST_F(ToyTricks, DuckTalkAlternatesStartingWithThePetWithAHeartEveryThird) {
    // Giggles are the pet's turns and squeaks the duck's; three or four turns must alternate
    // starting with the pet, and exactly one heart particle comes during the talk.
    furnish({piece("duck_toy", 150)});
    play(T::Ducktalk, 0, 120);
    runToPhase(1);
    std::vector<int> who;  // 0 the pet, 1 the duck
    int hearts = 0;
    for (double t = 0; t < 30 && parts.activity.act != Act::None; t += kDt) {
        const size_t before = heard().size();
        const size_t shown = part.fx.particles.size();
        updateAct(parts, kDt);
        for (size_t k = before; k < heard().size(); ++k) {
            if (heard()[k].sfx == static_cast<int>(Sfx::Giggle)) who.push_back(0);
            if (heard()[k].sfx == static_cast<int>(Sfx::Squeak)) who.push_back(1);
        }
        for (size_t k = shown; k < part.fx.particles.size(); ++k)
            hearts += part.fx.particles[k].kind == app::PartKind::Heart;
    }
    ASSERT_GE(who.size(), 3u);
    ASSERT_LE(who.size(), 4u);
    for (size_t k = 0; k < who.size(); ++k) EXPECT_EQ(who[k], static_cast<int>(k % 2)) << k;
    EXPECT_EQ(hearts, 1);  // after the third exchange
    expectNothingLeft("ducktalk");
}

TEST_F(ToyTricks, TheTopIsSpunOnceOrTwiceNeverThreeTimes) {
    // Counts WoodKnock sounds per run as the number of spins; 30 runs must show both 1 and 2 and
    // nothing else, with the top held throughout.
    std::set<int> spins;
    for (int k = 0; k < 30; ++k) {
        furnish({piece("spintop", 150)});
        play(T::Spintop, 0, 130);
        int n = 0;
        for (double t = 0; t < 30 && parts.activity.act != Act::None; t += kDt) {
            const size_t before = heard().size();
            updateAct(parts, kDt);
            for (size_t j = before; j < heard().size(); ++j) n += heard()[j].sfx == static_cast<int>(Sfx::WoodKnock);
            if (parts.activity.act != Act::None) {
                EXPECT_TRUE(crit(0).held);
            }
        }
        spins.insert(n);
    }
    EXPECT_EQ(spins, (std::set<int>{1, 2}));
}

// ---- seats and tables ----

TEST_F(ToyTricks, ASofaSharedWithTheVisitorLeavesThePetTheOtherHalf) {
    // A sofa at 150 has halves centred at 150 ± w/4. A visitor sitting at 140 leaves the pet the
    // right half, at 160 the left; with no visitor the pet takes the half on the side it comes
    // from. The sofa is reused, so stopTrick ends each case.
    furnish({piece("sofa", 150, 146)});
    const int w = core::findDecor("sofa")->width;
    ASSERT_GT(w, 39);
    struct Case {
        bool visitor;
        double visitorX, fromX, spot;
    };
    for (const Case& c : {Case{true, 140, 100, 150 + w / 4.0}, Case{true, 160, 100, 150 - w / 4.0},
                          Case{false, 0, 100, 150 - w / 4.0}, Case{false, 0, 200, 150 + w / 4.0}}) {
        parts.visit.sitting = c.visitor;
        parts.visit.playPiece = 0;
        parts.visit.x = c.visitorX;
        play(T::Sit, 0, c.fromX);
        runToPhase(1);
        updateAct(parts, kDt);
        EXPECT_EQ(parts.walk.petX, c.spot) << c.visitor << " " << c.visitorX << " " << c.fromX;
        app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
    }
}

TEST_F(ToyTricks, ATiredPetDozesOnTheSeatARestedOneHums) {
    // Dozing applies below energy 40: at 39 the pet dozes (pose 3) no sooner than 2 seconds in,
    // gives off small Z particles and stays seated about 9 seconds; at 40 it does none of this and
    // sits about 6.
    for (double energy : {39.0, 40.0}) {
        pet().energy = energy;
        furnish({piece("armchair", 150, 146)});
        play(T::Sit, 0, 120);
        runToPhase(1);
        app::clearParticles(part.fx);  // particles do not move here: all that came stay listed
        double seated = 0;
        bool dozed = false;
        while (parts.activity.run.phase == 1) {
            updateAct(parts, kDt);
            seated += kDt;
            if (parts.activity.run.pose == 3) {
                dozed = true;
                EXPECT_GE(seated, 2 - 1e-9);
            }
        }
        EXPECT_EQ(dozed, energy < 40);
        EXPECT_EQ(particlesOf(app::PartKind::SmallZ) > 0, energy < 40);
        EXPECT_NEAR(seated, energy < 40 ? 9 : 6, 0.1);
        runOut(2);
        expectNothingLeft("sit");
    }
}

TEST_F(ToyTricks, TheRockingChairTiltsThePetBySixTenths) {
    // While seated, tilt is exactly 0.6 times the chair's angle; a largest tilt between 0.12 and
    // 0.132 means the chair swings up to about 0.22, and it is upright again once the pet leaves.
    furnish({piece("rocking_chair", 150, 146)});
    play(T::Sit, 0, 120);
    runToPhase(1);
    double most = 0;
    while (parts.activity.run.phase == 1) {
        updateAct(parts, kDt);
        if (parts.activity.run.phase != 1) break;
        EXPECT_NEAR(parts.activity.run.tilt, 0.6 * crit(0).angle, 1e-12);
        most = std::max(most, std::fabs(parts.activity.run.tilt));
    }
    EXPECT_LE(most, 0.132 + 1e-12);
    EXPECT_GT(most, 0.12);
    EXPECT_EQ(crit(0).angle, 0);
}

// The pet sits at the height the seat is drawn: its seated body rests on the
// seat's art at every stage instead of floating above it.
TEST_F(ToyTricks, SittingUsesTheSeatHeightsOfTheArt) {
    // For each stage and seat, the rounded sink must equal minus the seat's height; the pet is
    // then drawn where petPose places it and the seat alone, each on its own canvas.
    for (core::Stage stage : {core::Stage::Baby, core::Stage::Child, core::Stage::Adult}) {
        pet().stage = stage;
        for (const char* id : {"stool", "chair", "chair_padded", "armchair", "rocking_chair", "sofa", "sofa_cozy",
                               "sofa_big"}) {
            furnish({piece(id, 160, 146)});
            play(T::Sit, 0, 130);
            runToPhase(1);
            if (std::string(id) == "rocking_chair") {
                parts.activity.run.time = 0;  // upright, between two rocks
                parts.activity.run.tilt = crit(0).angle = 0;
            }
            EXPECT_EQ(146 + static_cast<int>(std::lround(parts.activity.run.sink)), 146 - core::seatHeight(id)) << id;
            const int x = static_cast<int>(std::lround(parts.walk.petX));
            const app::PetPose posed = app::petPose(part.frame(), parts.walk, parts.activity,
                                                    parts.climate, rats, forest, parts.hand, 0);
            gfx::TuftletPose pose = posed.body;
            const int lift = posed.liftY, ground = posed.groundY;
            pose.noShadow = true;
            gfx::Canvas petArt, seatArt;
            // Both canvases are cleared to 0, so any pixel with a nonzero alpha byte is ink.
            petArt.clear(0);
            seatArt.clear(0);
            gfx::drawTuftlet(petArt, x, ground - lift, pose);
            gfx::drawDecor(seatArt, id, 160, 146, false, gfx::RoomLook{});
            int bottom = 0;  // the pet's lowest row in its own column
            for (int y = 0; y < 180; ++y)
                if ((petArt.get(x, y) >> 24) != 0) bottom = y;
            // The seat meets the body's lowest row or lies right under it.
            bool rests = false;
            for (int y = bottom; y <= bottom + 2; ++y) rests = rests || (seatArt.get(x, y) >> 24) != 0;
            EXPECT_TRUE(rests) << id << " stage " << static_cast<int>(stage) << " bottom " << bottom;
            // stopTrick frees the seat before the next piece is furnished.
            app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
        }
    }
}

TEST_F(ToyTricks, APicnicFeedsNobody) {
    // Satiety must not rise. Crumbs come in pairs, at least 8, with one Munch per pair.
    pet().satiety = 50;
    furnish({piece("dining_table", 150)});
    play(T::Picnic, 0, 100);
    runOut(10);  // the particles do not move here: all that came stay listed
    const int crumbs = particlesOf(app::PartKind::Crumb);
    EXPECT_LE(pet().satiety, 50);
    EXPECT_EQ(crumbs % 2, 0);
    EXPECT_GE(crumbs, 8);
    EXPECT_EQ(count(Sfx::Munch), crumbs / 2);
    expectNothingLeft("picnic");
}

TEST_F(ToyTricks, SweatFliesOffBothSides) {
    // A direct call with the pet at 100 and sink -4: two droplets start 5 px to each side, flying
    // apart at 16, at y 142 minus the body top for the pet's stage and look.
    parts.walk.petX = 100;
    parts.activity.run.sink = -4;
    app::sweat(part.fx, parts.activity, parts.walk, pet());
    ASSERT_EQ(part.fx.particles.size(), 2u);
    const int top = gfx::tuftletBodyTop(static_cast<int>(pet().stage), pet().look.vary);
    EXPECT_EQ(part.fx.particles[0].x, 95);
    EXPECT_EQ(part.fx.particles[1].x, 105);
    EXPECT_EQ(part.fx.particles[0].y, 142 - top);
    EXPECT_EQ(part.fx.particles[0].vx, -16);
    EXPECT_EQ(part.fx.particles[1].vx, 16);
    EXPECT_EQ(part.fx.particles[0].kind, app::PartKind::Droplet);
}

// ---- pictures ----

// Each trick mid-scene, for a look by eye.
TEST_F(ToyTricks, Sheets) {
    // Skipped unless KT_SHEETS is set; an empty value writes to the current folder. Each shot is
    // taken a set number of seconds after the trick starts, except shoot, which waits for phase 2
    // past 0.35 seconds in; file names turn ':' into '_'.
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    const std::string folder = *dir ? dir : ".";
    struct Shot {
        const char* value;
        core::Stage stage;
        double at;  // seconds into the trick
    };
    using S = core::Stage;
    const Shot shots[] = {
        {"kick", S::Child, 0.1},       {"juggle", S::Child, 1.2},    {"toss", S::Adult, 1.5},
        {"dribble", S::Adult, 1.5},    {"shoot", S::Adult, 0},       {"rummage", S::Child, 1.0},
        {"treasure", S::Child, 1.5},   {"music", S::Child, 1.0},     {"lid", S::Teen, 1.5},
        {"hide", S::Child, 1.22},      {"pullduck", S::Child, 2.0},  {"pushduck", S::Adult, 1.6},
        {"ducktalk", S::Child, 3.0},   {"spintop", S::Child, 1.5},   {"house", S::Child, 3.0},
        {"dolldance", S::Teen, 2.5},   {"dollrock", S::Baby, 3.0},   {"vanity", S::Adult, 3.0},
        {"sit", S::Child, 2.0},        {"sit:rocking_chair", S::Senior, 2.3}, {"sit:stool", S::Adult, 2.0},
        {"picnic", S::Child, 2.5},
    };
    gfx::Canvas canvas;
    canvas.w = 320;
    canvas.h = 180;
    app::ui::setView(0);
    app.timeScale = 0;
    app.clockOffset = 1782043200 - 1'780'000'000;  // noon
    for (const Shot& s : shots) {
        SetUp();
        testsupport::useSwitches({{"TRICK", s.value}, {"WEATHER", "clear"}});
        Room r;
        pet().stage = s.stage;
        const bool shoot = std::string(s.value) == "shoot";
        double in = 0;
        for (double t = 0; t < 30; t += kDt) {
            r.update(app, kDt);
            if (r.activity.trick != T::None) in += kDt;
            if (shoot ? r.activity.run.phase == 2 && r.activity.run.time > 0.35 : in >= s.at) break;
        }
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        r.draw(app, canvas);
        std::string name = s.value;
        std::replace(name.begin(), name.end(), ':', '_');
        EXPECT_TRUE(app::writeCanvasBmp(canvas, folder + "/trick_" + name + ".bmp"));
    }
}


// ---- the player's way in ----

// From the title: a new pet hatches, the player taps the spinning top in its
// room, the baby walks over and spins it, and the top still lies where it
// fell after a restart.
TEST(ToyTricksFromTheTitle, ATappedTopIsSpunAndLiesThereAfterARestart) {
    // Drives the app as a player would through frontdrv: the title, the name entry, then the room.
    const std::string dir = testsupport::makeTempDir("spintop");
    i18n::setLanguage("en");
    store::initIn(dir);
    frontdrv::Driver d;
    d.app.screens.push_back(app::makeTitle());
    d.frame();
    d.click(160, 80);  // Play
    d.type("Mimi");
    d.key(app::Key::Enter);
    ASSERT_EQ(d.top(), "room");
    // clockOffset moves the clock on, and after 5.5 seconds of waiting the pet must be a baby.
    d.app.clockOffset = 300;  // hatched
    d.wait(5.5);
    core::Game& game = store::game();
    ASSERT_EQ(game.pet.stage, core::Stage::Baby);  // a baby's only trick with the top is spinning it
    game.house[game.here].push_back(testsupport::piece("spintop", 220, 146));
    // top is the index of the newly added spintop, the last in the room's list.
    const size_t top = game.house[game.here].size() - 1;
    d.frame();
    auto* room = dynamic_cast<app::Room*>(d.app.top());
    ASSERT_NE(room, nullptr);
    // A click on the top starts a Play activity at once.
    d.click(220, 135);
    EXPECT_EQ(room->activity.act, Act::Play);
    bool spun = false;
    // Up to 300 frames of 0.1 seconds, stopping once the top has been spun and the activity is
    // over.
    for (int i = 0; i < 300 && !(spun && room->activity.act == Act::None); ++i) {
        d.frame({}, 0.1);
        spun = spun || room->activity.trick == T::Spintop;
    }
    EXPECT_TRUE(spun);
    EXPECT_EQ(room->activity.act, Act::None);
    EXPECT_FALSE(room->animals.crits[top].held);
    const int x = game.house[game.here][top].x;
    EXPECT_EQ(game.house[game.here][top].state, 1);
    const std::string here = game.here;
    store::initIn(dir);  // a restart
    ASSERT_GT(store::game().house[here].size(), top);
    EXPECT_EQ(store::game().house[here][top].id, "spintop");
    EXPECT_EQ(store::game().house[here][top].state, 1);
    EXPECT_EQ(store::game().house[here][top].x, x);
    // Points the store at a fresh folder so later tests do not load or save this game.
    store::initIn(testsupport::makeTempDir("spintop-after"));
}

}  // namespace
