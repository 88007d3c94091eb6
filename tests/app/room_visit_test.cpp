// Visitors: the bell, the friend's stay and play, the wait for the next one,
// dates that end with the suitor moving in, garlic breath, the partner at
// home after a restart, and what the visitor plays with the room's pieces.
// With KT_SHEETS set, pictures of a visit, a date and the partner by day and
// asleep are written as BMP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_activity.h"
#include "app/room/room_animals.h"
#include "app/room/room_edit.h"
#include "app/room/room_family.h"
#include "app/room/room_hand.h"
#include "app/room/room_life.h"
#include "app/room/room_lift.h"
#include "app/room/room_lookups.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/screens.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/family.h"
#include "core/pieces.h"
#include "frame_driver.h"
#include "gfx/canvas.h"
#include "part_frame.h"
#include "room_fixture.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"
#include "support/fresh_run.h"

using app::Room;
using sound::Sfx;
using app::Reaction;
using app::VisitPhase;

namespace {

// Tests the room's visitors by driving the visit and partner steps straight on a bare set of room
// parts, then through a whole Room reached from the title screen, and last by writing pictures.
// Sounds are caught by pointing the room services' static echo hook at a recorder that appends
// each cue to one shared list, which tests count by kind and, optionally, pitch. The fixture's
// step advances its own clock, runs visitTick and hands the visitor over through moveIn when that
// returns true, then runs partnerTick and partnerLeaves when it returns true. A Room reads the
// switches as it is made, so switches must be set before the parts are remade, and table cases
// call again() before their own setup.
struct Cue {
    int sfx;
    double pitch;
};

// One function-local list shared by every test in the program; only listenToRoom clears it, so
// counts cover everything heard since the last call.
std::vector<Cue>& heard() {
    static std::vector<Cue> h;
    return h;
}

// A negative pitch, the default, counts the sound at any pitch; otherwise pitches must agree
// within 1e-9, so Bump at 1.5 and Bump at another pitch are told apart.
int countSfx(Sfx s, double pitch = -1) {
    return static_cast<int>(std::count_if(heard().begin(), heard().end(), [&](const Cue& c) {
        return c.sfx == static_cast<int>(s) && (pitch < 0 || std::fabs(c.pitch - pitch) < 1e-9);
    }));
}

void listenToRoom() {
    heard().clear();
    // The third argument the room passes is dropped; only the sound and its pitch are kept.
    app::RoomServices::echo.sfx = [](int e, double p, double) { heard().push_back({e, p}); };
    app::RoomServices::echo.saved = nullptr;
}

// The records a visit plays in, and those the partner's step minds.
struct VisitParts {
    // Each field is handed to visitTick, partnerTick and the play picker by reference, so whatever
    // a test writes here is what the next step reads.
    app::Visit visit;
    app::PartnerHome partner;
    app::PetWalk walk;
    app::Activity activity;
    app::PetSigns signs;
    app::Handling hand;
    app::Animals animals;
    app::Family family;
    app::Lift lift;
};

// The visit and the partner on their own, driven by their own steps: the
// room clock runs, the pet stands.
struct RoomVisit : ::testing::Test {
    // Supplies the frame, the services, the clock t, the generator flag and the particle set that
    // each step uses.
    partfix::PartFrame part;
    app::App& app = part.app;
    VisitParts parts;

    // Every test starts with an empty living room, a fresh sound list and the pet standing still
    // at x 100, where walk has nothing to reach.
    void SetUp() override {
        store::game().house["living"] = {};
        listenToRoom();
        app.timeScale = 0;
        parts.walk.petX = parts.walk.targetX = 100;
    }
    void TearDown() override {
        // The echo hook is static and outlives the test; without this reset later tests would keep
        // writing into heard().
        app::RoomServices::echo = {};
        // With no values this puts the switches back as a test left them empty, so one test's
        // VISIT or VISITPLAY never reaches the next.
        testsupport::useSwitches();
    }
    // Parts as a room made now has them: the switches it reads as it is
    // made, its clock at 0, its generator and particles anew.
    void freshParts() {
        // Value-initialising the parts would lose the switches, so they are copied from a Room
        // built now, which reads them in its constructor.
        parts = VisitParts{};
        parts.visit.switches = Room().visit.switches;
        part.t = 0;
        // Unseeding the generator lets the next frame seed it again, so a case drawn after another
        // gets the same random picks as a first run.
        part.rngSeeded = false;
        app::clearParticles(part.fx);
    }
    // The next case of a table starts as a test does.
    void again() {
        // The game is reset first and the parts remade before SetUp, so SetUp's empty room, sound
        // list and pet position apply to the new game.
        roomfix::startGame();
        freshParts();
        SetUp();
    }
    // The new switches are only seen by parts made after them; remaking the parts also replaces
    // walk, so the pet is put back at x 100.
    void useSwitches(std::map<std::string, std::string> values) {
        testsupport::useSwitches(std::move(values));
        freshParts();
        parts.walk.petX = parts.walk.targetX = 100;
    }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    void adult() {
        pet().stage = core::Stage::Adult;
        pet().love = pet().fun = 80;
    }
    // The visit runs before the partner: when moveIn turns the visitor into the partner,
    // partnerTick already sees the partner on the same frame.
    void step(double dt = 0.05) {
        part.t += dt;
        const app::RoomFrame f = part.frame();
        app::RoomServices s = part.services();
        if (app::visitTick(f, s, parts.visit,
                           {parts.walk, parts.activity, parts.signs, parts.hand, parts.animals, part.fx, parts.partner}, dt))
            app::moveIn(f, s, parts.partner, parts.visit, parts.walk);
        if (app::partnerTick(f, s, parts.partner, parts.visit, parts.family, parts.walk, parts.lift, dt))
            app::partnerLeaves(f, s, parts.family, parts.partner, parts.visit, parts.walk, true);
    }
    // Steps until the condition holds; false when it never did within the time.
    bool runUntil(const std::function<bool()>& done, double seconds, double dt = 0.05) {
        for (double s = 0; s < seconds; s += dt) {
            if (done()) return true;
            step(dt);
        }
        return done();
    }
    bool visiting() const { return parts.visit.here; }
    // Rings the bell at once and sees the visit through to its end.
    void wholeVisit() {
        // A countdown of 0.01 runs out on the first 0.05 s step, so the bell rings at once.
        parts.visit.nextVisitIn = 0.01;
        ASSERT_TRUE(runUntil([&] { return visiting(); }, 2));
        // 260 s covers the three-minute stay plus the walks in and out.
        ASSERT_TRUE(runUntil([&] { return !visiting(); }, 260));
    }
};

TEST_F(RoomVisit, TheBellWaitsForAnAwakePetInItsRoom) {
    // The first bell waits 420 s, seven minutes.
    EXPECT_EQ(parts.visit.nextVisitIn, 420);
    pet().asleep = true;
    // A condition that is never true runs the full time: 500 s in 0.5 s steps is 1000 steps.
    runUntil([] { return false; }, 500, 0.5);
    EXPECT_FALSE(visiting()) << "asleep: the countdown stands still";
    EXPECT_EQ(parts.visit.nextVisitIn, 420);
    pet().asleep = false;
    game().here = "kitchen";
    runUntil([] { return false; }, 500, 0.5);
    EXPECT_EQ(parts.visit.nextVisitIn, 420) << "the pet's room is not shown";
    game().here = "living";
    // 425 s leaves five seconds of margin past the 420 s countdown.
    EXPECT_TRUE(runUntil([&] { return visiting(); }, 425, 0.5));
    EXPECT_EQ(countSfx(Sfx::DoorBell), 1);
}

TEST_F(RoomVisit, AFriendComesInStaysThreeMinutesAndTheNextBellFallsInItsWindow) {
    // With VISIT set to 1 the first visitor comes within 1.5 s instead of after 420 s.
    useSwitches({{"VISIT", "1"}});
    ASSERT_TRUE(runUntil([&] { return visiting(); }, 1.5));
    EXPECT_FALSE(parts.visit.isDate);
    EXPECT_EQ(app.toast, "A friend comes to visit Pip!");
    const double arrivedAt = part.t;
    // The next wait follows from the arrival time: arriving at t 0.05 gives fmod(3.05, 600) + 480
    // = 483.05, and the fmod keeps every result within 480 to 1080.
    const double expectNext = std::fmod(61 * arrivedAt, 600) + 480;
    // The visitor first appears 330 px past the view's origin.
    EXPECT_NEAR(parts.visit.x, app::ui::viewOx() + 330, 1e-9);
    ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Staying; }, 20));
    // With the pet at 100 the visitor stops 18 px on the side toward the middle.
    EXPECT_NEAR(parts.visit.x, 118, 1) << "beside the pet, toward the middle";
    ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Leaving; }, 200));
    EXPECT_NEAR(parts.visit.time, 180, 0.1);
    EXPECT_EQ(app.toast, "The visitor goes home. Bye!");
    EXPECT_EQ(countSfx(Sfx::DoorBell), 2) << "rung on arrival and when picked up";
    ASSERT_TRUE(runUntil([&] { return !visiting(); }, 60));
    EXPECT_NEAR(parts.visit.nextVisitIn, expectNext, 1e-9);
    EXPECT_GE(parts.visit.nextVisitIn, 480);
    EXPECT_LE(parts.visit.nextVisitIn, 1080);
    // The wait counts only from the goodbye on.
    const double left = parts.visit.nextVisitIn;
    // Stepping one second short of the wait must not bring a visitor; the two seconds after must.
    EXPECT_FALSE(runUntil([&] { return visiting(); }, left - 1, 0.5));
    EXPECT_TRUE(runUntil([&] { return visiting(); }, 2, 0.5));
}

// A pet that comes to stand on the stopped visitor: the visitor steps aside,
// to the far side where a wall leaves no room.
TEST_F(RoomVisit, AStoppedVisitorStepsOffThePet) {
    struct Case {
        double x;      // where both stand
        double aside;  // where the visitor stops again
    };
    // The visitor moves 18 px toward the middle: from 100 to 118; from 305, near the right wall,
    // back to 287; from 12 up to 30.
    for (const Case& c : {Case{100, 118}, Case{305, 287}, Case{12, 30}}) {
        SCOPED_TRACE(c.x);
        again();
        useSwitches({{"VISIT", "1"}});
        ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Staying; }, 20));
        // A long timer keeps a play from being picked and moving the visitor while the test
        // watches it step aside.
        parts.visit.timer = 100;  // no play picked meanwhile
        parts.walk.petX = parts.walk.targetX = c.x;
        parts.visit.x = parts.visit.targetX = c.x;
        runUntil([] { return false; }, 2);
        EXPECT_NEAR(parts.visit.x, c.aside, 1);
    }
}

TEST_F(RoomVisit, InAWideViewTheVisitorEntersAndLeavesAtTheVisibleEdge) {
    useSwitches({{"VISIT", "1"}});
    // The view's origin moves to 40, so the entry point becomes 40 + 330.
    app::ui::setView(40);
    ASSERT_TRUE(runUntil([&] { return visiting(); }, 1.5));
    EXPECT_EQ(parts.visit.x, 40 + 330);
    ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Leaving; }, 220));
    double last = 0;
    ASSERT_TRUE(runUntil([&] {
        if (visiting()) last = parts.visit.x;
        return !visiting();
    }, 60));
    // The last place seen before leaving is at or inside 40 + 332, and within one 0.05 s step at
    // 30 px/s of it, so the visitor vanishes right at the visible edge.
    EXPECT_LE(last, 40 + 332);
    EXPECT_GT(last + 30 * 0.05, 40 + 332);
    app::ui::resetView();
}

TEST_F(RoomVisit, OnlyAnAdultInLoveAndHappyGetsADate) {
    struct Case {
        core::Stage stage;
        double love, fun;
        bool single;
        bool date;
    };
    // The thresholds sit on the first case: love 40 and fun 30 pass, 39 love or 29 fun fail, a
    // child or senior fails, and a pet still single fails.
    const Case cases[] = {
        {core::Stage::Adult, 40, 30, false, true},   {core::Stage::Child, 80, 80, false, false},
        {core::Stage::Senior, 80, 80, false, false}, {core::Stage::Adult, 39, 80, false, false},
        {core::Stage::Adult, 80, 29, false, false},  {core::Stage::Adult, 80, 80, true, false},
    };
    for (const Case& c : cases) {
        again();
        useSwitches({{"VISIT", "date"}});
        pet().stage = c.stage;
        pet().love = c.love;
        pet().fun = c.fun;
        // singleUntil 100 s ahead keeps the pet single through the whole case.
        if (c.single) game().singleUntil = app.now() + 100;
        ASSERT_TRUE(runUntil([&] { return visiting(); }, 1.5));
        EXPECT_EQ(parts.visit.isDate, c.date) << static_cast<int>(c.stage) << " " << c.love << " " << c.fun;
        EXPECT_EQ(game().partner.present, c.date);
    }
}

TEST_F(RoomVisit, ThreeDatesMoveTheSuitorIn) {
    useSwitches({{"VISIT", "date"}});
    adult();
    wholeVisit();
    // The suitor is copied so the later dates can be checked against the same name.
    const core::Partner first = game().partner;
    ASSERT_TRUE(first.present);
    EXPECT_EQ(first.dates, 1);
    EXPECT_EQ(first.lastDate, app.now());
    wholeVisit();
    EXPECT_EQ(game().partner.name, first.name) << "the same suitor returns";
    EXPECT_EQ(game().partner.dates, 2);
    parts.visit.nextVisitIn = 0.01;
    ASSERT_TRUE(runUntil([&] { return visiting(); }, 2));
    // The third date is run until the move-in rather than to the visit's end, since the visitor
    // never leaves.
    ASSERT_TRUE(runUntil([&] { return game().partner.movedIn != 0; }, 260));
    EXPECT_FALSE(visiting()) << "the visitor stays as the partner";
    // The partner takes the spot where the visitor stood.
    EXPECT_EQ(parts.partner.x, parts.visit.x);
    EXPECT_EQ(game().partner.dates, 3);
    EXPECT_EQ(app.toast, first.name + " moves in with Pip!");
    EXPECT_EQ(countSfx(Sfx::Win), 1);
    // Nobody dates a pet whose partner lives here.
    parts.visit.nextVisitIn = 0.01;
    ASSERT_TRUE(runUntil([&] { return visiting(); }, 2));
    EXPECT_FALSE(parts.visit.isDate);
}

TEST_F(RoomVisit, ADateCutShortBySleepCountsButNeverMovesIn) {
    useSwitches({{"VISIT", "date"}});
    adult();
    game().partner = core::makeSuitor(pet().look, 0.1, 0.2, 0.3, 0.4);
    // Two dates already done make this the third, which on a full stay would move the suitor in.
    game().partner.dates = 2;
    parts.visit.nextVisitIn = 0.01;
    ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Staying; }, 20));
    pet().asleep = true;
    // One step with the pet asleep ends the date: it still counts, making three, but sends the
    // suitor away without moving in.
    step();
    EXPECT_EQ(game().partner.dates, 3);
    EXPECT_EQ(game().partner.movedIn, 0);
    EXPECT_EQ(parts.visit.phase, VisitPhase::Leaving);
    ASSERT_TRUE(runUntil([&] { return !visiting(); }, 30));
    pet().asleep = false;
    wholeVisit();
    EXPECT_NE(game().partner.movedIn, 0) << "the next completed date moves in";
}

TEST_F(RoomVisit, GarlicBreathMakesTheSuitorFleeAndClearsTheDate) {
    useSwitches({{"VISIT", "date"}});
    adult();
    // The garlic lasts an hour, past every step this test takes.
    pet().garlicUntil = app.now() + 3600;
    ASSERT_TRUE(runUntil([&] { return visiting(); }, 1.5));
    const std::string name = game().partner.name;
    ASSERT_TRUE(game().partner.present);
    ASSERT_TRUE(runUntil([&] { return parts.visit.fleeing; }, 20));
    // The suitor turns within 60 px of the pet, plus one step's run at 64 px/s.
    EXPECT_LE(std::fabs(parts.visit.x - parts.walk.petX), 60 + 64 * 0.05) << "it turned within 60 px";
    EXPECT_FALSE(game().partner.present);
    // 259200 s is three days without suitors.
    EXPECT_GE(game().singleUntil, app.now() + 259200);
    EXPECT_EQ(app.toast, name + " smells garlic and runs off!");
    const double x0 = parts.visit.x;
    step(0.5);
    // Half a second at 64 px/s is 32 px away from the pet.
    EXPECT_NEAR(parts.visit.x - x0, 32, 1e-6) << "runs at 64 px/s";
    ASSERT_TRUE(runUntil([&] { return !visiting(); }, 10));
    // Three days without suitors: the next visitor is a friend.
    parts.visit.nextVisitIn = 0.01;
    ASSERT_TRUE(runUntil([&] { return visiting(); }, 2));
    EXPECT_FALSE(parts.visit.isDate);
}

TEST_F(RoomVisit, GarlicBreathMakesAFriendFaintSnoreAndGoHome) {
    useSwitches({{"VISIT", "1"}});
    pet().garlicUntil = app.now() + 3600;
    ASSERT_TRUE(runUntil([&] { return parts.visit.fainted; }, 20));
    EXPECT_EQ(app.toast, "The visitor faints from Pip's garlic breath!");
    EXPECT_TRUE(runUntil([&] {
        return std::any_of(part.fx.particles.begin(), part.fx.particles.end(),
                           [](const app::Particle& p) { return p.kind == app::PartKind::SmallZ; });
    }, 3));
    ASSERT_TRUE(runUntil([&] { return !parts.visit.fainted; }, 13));
    // The faint lasts more than 12 s before the friend gets up and leaves.
    EXPECT_GT(parts.visit.faintTime, 12);
    EXPECT_EQ(parts.visit.phase, VisitPhase::Leaving);
    EXPECT_EQ(countSfx(Sfx::Yawn), 1);
    EXPECT_TRUE(runUntil([&] { return !visiting(); }, 20));
}

// The switches that prepare garlic breath and the house pets' care act on the
// room's first frame, and only when set.
TEST_F(RoomVisit, GarlicAndPetFoodSwitchesPrepareTheRoomOnItsFirstFrame) {
    // Each case names the switches and whether garlic, the food grant and full bowls should
    // follow.
    struct Case {
        std::map<std::string, std::string> switches;
        bool garlic, food, bowlsFull;
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{{"GARLIC", "1"}}, true, false, false},
        {{{"PETFOOD", "1"}}, false, true, false},
        {{{"PETFOOD", "fed"}, {"GARLIC", "1"}}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.switches));
        using testsupport::piece;
        roomfix::startGame();
        // The first bowl starts at state 2 and the second at 0, so the checks can tell filled
        // bowls from untouched ones; the sofa shows non-bowls are left alone.
        game().house["living"] = {piece("pet_bowl", 120, 146, 2), piece("pet_bowl", 200), piece("sofa", 60)};
        game().house["kitchen"] = {piece("pet_bowl", 90, 146, 1)};
        game().inv["pet_food"] = 4;
        testsupport::useSwitches(c.switches);
        freshParts();
        const int64_t now = app.now();
        step();
        // GARLIC gives an hour of garlic from the first frame's clock; without it the field stays
        // 0.
        EXPECT_EQ(pet().garlicUntil, c.garlic ? now + 3600 : 0);
        // The whole hour 13 hours before now.
        const int64_t due = c.food ? (now - 46800) / 3600 * 3600 : 0;
        EXPECT_EQ(game().petCareAt, due);
        EXPECT_EQ(game().petTickAt, due);
        // The food switch brings the store to 10 from 4.
        EXPECT_EQ(game().inv["pet_food"], c.food ? 10 : 4);
        EXPECT_EQ(game().petPoop["living"], c.food ? std::vector<int>({70, 250}) : std::vector<int>());
        const auto& living = game().house["living"];
        // Only PETFOOD set to fed fills every bowl in the shown room to 8; otherwise each keeps
        // its own state.
        EXPECT_EQ(living[0].state, c.bowlsFull ? 8 : 2);
        EXPECT_EQ(living[1].state, c.bowlsFull ? 8 : 0);
        EXPECT_EQ(living[2].state, 0) << "only bowls are filled";
        EXPECT_EQ(game().house["kitchen"][0].state, 1) << "only the room shown";
        // Read once: a second frame adds no more food.
        step();
        EXPECT_EQ(game().inv["pet_food"], c.food ? 10 : 4);
    }
}

TEST_F(RoomVisit, ThePartnerStrollsKissesAndSleepsBesideThePet) {
    adult();
    game().partner = core::makeSuitor(pet().look, 0.1, 0.2, 0.3, 0.4);
    game().partner.movedIn = app.now() - 60;
    step();
    // The partner stands 22 px from the pet toward the middle, at 122.
    EXPECT_NEAR(parts.partner.x, 122, 1e-9) << "beside the pet toward the middle";
    EXPECT_TRUE(runUntil([&] { return countSfx(Sfx::Kiss) > 0; }, 9));
    pet().asleep = true;
    parts.walk.petX = 200;
    // With a basket placed, the sleeping partner's spot follows the basket instead of the pet.
    game().house["living"] = {testsupport::piece("basket", 60)};
    runUntil([] { return false; }, 20);
    // 30 px past the basket, held between 14 and 306.
    EXPECT_NEAR(parts.partner.x, std::clamp(app::basketX(store::game()) + 30.0, 14.0, 306.0), 1e-6);
    // Garlic breath drives the partner out, walking off as a visitor.
    pet().asleep = false;
    pet().garlicUntil = app.now() + 3600;
    step();
    EXPECT_FALSE(game().partner.present);
    EXPECT_TRUE(visiting());
    EXPECT_TRUE(parts.visit.fleeing);
    // A partner who has left is marked by x -1 while the visit carries on walking off.
    EXPECT_EQ(parts.partner.x, -1);
}

TEST_F(RoomVisit, ThePartnerIsSavedAndDrawnAfterARestart) {
    adult();
    game().partner = core::makeSuitor(pet().look, 0.1, 0.2, 0.3, 0.4);
    game().partner.movedIn = app.now() - 60;
    const core::Partner kept = game().partner;
    // Saving, clearing the game and loading again must give back the partner unchanged.
    store::saveGame();
    game() = core::Game{};
    store::init();
    ASSERT_EQ(game().partner, kept);
    // A Room built after loading must find the partner with no help from the fixture.
    Room fresh;
    fresh.walk.petX = fresh.walk.targetX = 100;
    gfx::Canvas with, without;
    fresh.update(app, 0.05);
    fresh.draw(app, with);
    ASSERT_GE(fresh.partner.x, 0);
    game().partner = core::Partner{};
    Room alone;
    alone.walk.petX = alone.walk.targetX = 100;
    alone.update(app, 0.05);
    alone.draw(app, without);
    const int px = static_cast<int>(std::lround(fresh.partner.x));
    // The two pictures are compared over 17 columns by 37 rows around the partner, 629 pixels, and
    // more than 60 must differ.
    int changed = 0;
    for (int y = 110; y < 147; ++y)
        for (int x = px - 8; x <= px + 8; ++x) changed += with.get(x, y) != without.get(x, y);
    EXPECT_GT(changed, 60) << "the partner stands at x " << px;
}

TEST_F(RoomVisit, TheParentsVisitFromTheirOwnHouse) {
    useSwitches({{"VISIT", "family"}});
    core::Grave mum, dad;
    mum.name = "Mia";
    dad.name = "Tom";
    mum.cause = dad.cause = 7;  // left together for their own house
    mum.died = dad.died = app.now() - 3600;
    mum.stageReached = 5;
    mum.look.species = 3;
    dad.look.species = 1;
    game().family = {mum, dad};
    // Both parents left the house, so neither counts as at home.
    ASSERT_EQ(app::homeParents(game()), 0);
    ASSERT_TRUE(runUntil([&] { return visiting(); }, 1.5));
    // The visiting parent is picked by index, and its look and name must come from that same
    // grave.
    const int i = parts.visit.parent;
    ASSERT_TRUE(i == 0 || i == 1);
    EXPECT_EQ(parts.visit.look, game().family[static_cast<size_t>(i)].look);
    EXPECT_EQ(app.toast, game().family[static_cast<size_t>(i)].name + " comes to visit!");
    EXPECT_FALSE(parts.visit.isDate);
}

TEST_F(RoomVisit, AChatTakesTurnsAndEndsWithAGiggle) {
    useSwitches({{"VISIT", "1"}, {"VISITPLAY", "chat"}});
    ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Staying; }, 20));
    // A zero timer makes the next step pick the chat.
    parts.visit.timer = 0;
    step();
    // A chat lasts 6 s.
    ASSERT_NEAR(parts.visit.chatTime, 6, 0.1);
    parts.visit.timer = 100;  // no new pick before the chat ends
    heard().clear();
    ASSERT_TRUE(runUntil([&] { return parts.visit.chatTime <= 0; }, 7));
    std::vector<double> babbles;
    for (const Cue& c : heard())
        if (c.sfx == static_cast<int>(Sfx::Babble)) babbles.push_back(c.pitch);
    ASSERT_GE(babbles.size(), 4u);
    // Step 0 was the visitor's opening line, heard before the list was cleared.
    EXPECT_NEAR(babbles[0], app::pitch(pet()) * 1.03, 1e-9) << "the pet answers on odd steps";
    EXPECT_NEAR(babbles[1], 1.45, 1e-9) << "the visitor speaks on even steps";
    // A chatStep of -1 marks the chat over; the pet's hop is its giggle.
    EXPECT_EQ(parts.visit.chatStep, -1);
    EXPECT_EQ(parts.walk.reaction, Reaction::Hop);
}

TEST_F(RoomVisit, APetThatCanJoinChasesTheKickedBallAndSitsBesideOnAWideSeat) {
    using testsupport::piece;
    struct Case {
        const char* kind;
        core::Placed p;
        app::Act joins;
    };
    // A pet with energy joins the ball kick by chasing it and sits beside the visitor only on a
    // seat wide enough; the stool brings no joining.
    const Case cases[] = {
        {"ball", piece("ball", 200), app::Act::Ball},
        {"sit", piece("sofa", 220), app::Act::Play},
        {"sit", piece("stool", 220), app::Act::None},  // too narrow to share
    };
    for (const Case& c : cases) {
        again();
        useSwitches({{"VISIT", "1"}, {"VISITPLAY", c.kind}});
        game().house["living"] = {c.p};
        syncCritters(parts.animals, game());
        ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Staying; }, 20)) << c.p.id;
        parts.visit.timer = 0;
        // A pick may choose nothing on a frame, so the timer is cleared and a step run up to 40
        // times until a play starts.
        for (int tries = 0; tries < 40 && parts.visit.play == 0; ++tries) {
            parts.visit.timer = 0;
            step();
        }
        ASSERT_NE(parts.visit.play, 0) << c.p.id;
        bool joined = false;
        double sitX = -1;
        runUntil([&] {
            if (parts.activity.act == c.joins && c.joins != app::Act::None) joined = true;
            if (parts.visit.sitting) sitX = parts.visit.x;
            return parts.visit.play == 0;
        }, 15);
        EXPECT_EQ(joined, c.joins != app::Act::None) << c.p.id;
        if (c.p.id == "stool") {
            EXPECT_EQ(sitX, 220) << "at the centre of a narrow seat";
        }
        if (c.p.id == "sofa") {
            // On the sofa at 220 the visitor sits 44 * 0.25 = 11 px right of centre, at 231.
            EXPECT_EQ(sitX, 220 + 44 * 0.25) << "the half away from the pet on its left";
        }
    }
}

// ---- the visitor's play ----

struct Play {
    const char* kind;
    std::vector<core::Placed> pieces;
    std::function<bool(RoomVisit&)> happened;  // seen at some frame of the play
};

TEST_F(RoomVisit, TheVisitorPlaysWhatTheRoomOffersAndEndsItsPlay) {
    using testsupport::piece;
    auto ballInToilet = [] {
        // A ball at 238 with state 1 stands for one lying in the toilet's bowl at 240.
        core::Placed b = piece("ball", 238);
        b.state = 1;
        return b;
    };
    const Play plays[] = {
        {"ball", {piece("ball", 200)},
         [](RoomVisit& r) { return std::fabs(r.parts.animals.crits[0].vx) >= 80; }},
        {"hide", {piece("wardrobe", 230)}, [](RoomVisit& r) { return r.parts.visit.hidden; }},
        {"pet", {piece("cat", 200)}, [](RoomVisit& r) { return r.parts.animals.crits[0].hop > 1; }},
        {"toy", {piece("doll", 200)}, [](RoomVisit& r) { return r.parts.visit.turning; }},
        {"toilet", {piece("toilet", 240), ballInToilet()},
         [](RoomVisit& r) { return r.game().room()[1].state == 0; }},
        {"sit", {piece("sofa", 220)}, [](RoomVisit& r) { return r.parts.visit.sitting; }},
    };
    for (const Play& p : plays) {
        again();
        useSwitches({{"VISIT", "1"}, {"VISITPLAY", p.kind}});
        pet().energy = 10;  // the pet does not join: the visitor plays alone
        game().house["living"] = p.pieces;
        syncCritters(parts.animals, game());
        ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Staying; }, 20)) << p.kind;
        parts.visit.timer = 0;  // pick now
        bool picked = false;
        for (int tries = 0; tries < 40 && !picked; ++tries) {
            parts.visit.timer = 0;
            step();
            picked = parts.visit.play != 0;
        }
        ASSERT_TRUE(picked) << p.kind;
        // The picked play must be the one the switch asked for, named the same way.
        EXPECT_STREQ(app::visitPlayName(parts.visit.play), p.kind);
        bool seen = false;
        runUntil([&] {
            seen = seen || p.happened(*this);
            return parts.visit.play == 0;
        }, 15);
        EXPECT_TRUE(seen) << p.kind;
        // 15 s of steps must be enough for every play to end.
        EXPECT_EQ(parts.visit.play, 0) << p.kind << " ends within 14 s";
        // No play may leave the visitor hidden in the wardrobe.
        EXPECT_FALSE(parts.visit.hidden);
    }
}

// The player moves the seat the visitor sits on, lifts it with the hammer or
// packs it away (another like it taking its place in the list): the visitor
// gets up on the floor at once and stays, and sits on no seat in the hand.
TEST_F(RoomVisit, ASeatedVisitorGetsUpWhenItsSeatMovesOrIsPackedAway) {
    using testsupport::piece;
    struct Case {
        const char* name;
        std::function<void(RoomVisit&)> change;
    };
    const Case cases[] = {
        {"moved", [](RoomVisit& r) { r.game().house["living"][r.parts.visit.playPiece].x = 100; }},
        {"in hand",
         [](RoomVisit& r) {
             r.parts.hand.editMode = true;
             app::holdPiece(r.parts.hand, r.game().room(), r.parts.visit.playPiece);
         }},
        {"packed",
         [](RoomVisit& r) {
             // A second sofa is added before packing, so index 0 still holds a sofa afterwards and
             // the visitor must not take it for its own.
             r.game().house["living"].push_back(piece("sofa", 60));
             core::packPlaced(r.game(), "living", r.parts.visit.playPiece, r.app.now());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        useSwitches({{"VISIT", "1"}, {"VISITPLAY", "sit"}});
        pet().energy = 10;  // the pet does not sit beside it
        game().house["living"] = {piece("sofa", 220)};
        syncCritters(parts.animals, game());
        ASSERT_TRUE(runUntil([&] { return parts.visit.phase == VisitPhase::Staying; }, 20));
        // No play running: the next one is picked at once.
        auto seated = [&] {
            if (parts.visit.play == 0) parts.visit.timer = 0;
            return parts.visit.sitting;
        };
        ASSERT_TRUE(runUntil(seated, 10));
        // The only sofa is at index 0, so it is the seat chosen.
        ASSERT_EQ(parts.visit.playPiece, 0u);
        const double seatedAt = parts.visit.x;
        c.change(*this);
        step();
        EXPECT_FALSE(parts.visit.sitting);
        // The visitor is no longer lifted along with the seat.
        EXPECT_EQ(parts.visit.lift, 0);
        EXPECT_EQ(parts.visit.play, 0);
        EXPECT_NEAR(parts.visit.x, seatedAt, 1) << "it gets up where it sat";
        EXPECT_TRUE(visiting());
        EXPECT_EQ(parts.visit.phase, VisitPhase::Staying);
        if (std::string(c.name) == "in hand") {
            // Picked again, the seat is not sat on while it hangs on the pointer.
            EXPECT_FALSE(runUntil(seated, 10));
        }
    }
}

TEST_F(RoomVisit, NothingToPlayWithLeavesTheSmallPlays) {
    using testsupport::piece;
    struct Case {
        const char* only;
        std::vector<core::Placed> pieces;
    };
    // A ball raised to y 120 is up on a shelf, out of the visitor's reach.
    core::Placed shelfBall = piece("ball", 200, 120);
    const Case cases[] = {
        {"ball", {shelfBall}},               // high on a shelf
        {"pet", {piece("chicken", 200)}},    // livestock is not stroked
        {"gym", {piece("ball", 200)}},       // no gym piece here
        {"toilet", {piece("toilet", 240)}},  // no ball in the bowl
    };
    for (const Case& c : cases) {
        again();
        useSwitches({{"VISITPLAY", c.only}});
        game().house["living"] = c.pieces;
        app::RoomFrame f = part.frame();
        app::RoomServices s = part.services();
        // The picker is called once, outside any frame, and must refuse the only play allowed and
        // leave no play set.
        EXPECT_FALSE(app::pickVisitorPlay(f, s, parts.visit, parts.partner, parts.animals, parts.hand, parts.activity,
                                          parts.signs))
            << c.only;
        EXPECT_EQ(parts.visit.play, 0);
    }
}

TEST_F(RoomVisit, TheVisitorsTurnSpinsTheTopAndPullsTheDuckToTheMiddle) {
    using testsupport::piece;
    game().house["living"] = {piece("spintop", 80), piece("duck_toy", 250)};
    syncCritters(parts.animals, game());
    auto& pieces = game().house["living"];
    // The visitor stands at 60, beside the top at 80.
    parts.visit.x = 60;
    parts.visit.turnTime = 0;
    app::RoomServices s = part.services();
    bool over = false;
    // Up to 400 steps of 0.05 s, 20 s, for the turn to report it is over.
    for (int k = 0; k < 400 && !over; ++k) over = app::visitorTurn(s, parts.visit, part.fx, pieces[0], parts.animals.crits[0], 8, 0.05);
    EXPECT_TRUE(over);
    EXPECT_EQ(pieces[0].state, 1) << "the top ends lying";
    // The top spins for more than 3.4 s before it lies down.
    EXPECT_GT(parts.visit.turnTime, 3.4);
    parts.visit.x = 262;
    parts.visit.turnTime = 0;
    // The duck is placed on the side away from the middle, so pulling it means walking toward the
    // middle.
    parts.visit.duckSide = -1;
    over = false;
    for (int k = 0; k < 200 && !over; ++k) over = app::visitorTurn(s, parts.visit, part.fx, pieces[1], parts.animals.crits[1], 8, 0.05);
    EXPECT_TRUE(over);
    EXPECT_NEAR(parts.visit.x, 180, 2);
    // The visitor ends near 180 and the duck 14 px behind at 194, turned to face its way.
    EXPECT_NEAR(pieces[1].x, 180 + 14, 1) << "the duck follows behind, toward the middle";
    EXPECT_TRUE(pieces[1].flip);
}

}  // namespace

// ---- the player's way: from the title to a visit ----

namespace {

TEST(RoomVisitor, PlayerFromTheTitleMeetsAFriendWhoKicksTheBallAndLeaves) {
    roomfix::startGame();
    store::game().house["living"] = {testsupport::piece("ball", 220)};
    listenToRoom();
    frontdrv::Driver d;
    d.app.screens.push_back(app::makeTitle());
    d.frame();
    // The click lands on the title's Continue button and must open the room.
    d.click(160, 80);  // Continue
    ASSERT_EQ(d.top(), "room");
    auto* room = dynamic_cast<Room*>(d.app.top());
    ASSERT_NE(room, nullptr);
    // No switch: the first friend rings after seven minutes with the pet.
    d.wait(415);
    EXPECT_FALSE(room->visit.here);
    d.wait(6);
    EXPECT_TRUE(room->visit.here);
    EXPECT_EQ(countSfx(Sfx::DoorBell), 1);
    // The pet may have kicked the ball itself while it waited alone.
    const int kicksBefore = countSfx(Sfx::Bump, 1.5);
    bool visitorKicked = false;
    // Up to 1900 frames of 0.1 s, 190 s, to see a kick while the visitor is hopping.
    for (int k = 0; k < 1900 && !visitorKicked; ++k) {
        d.frame({}, 0.1);
        visitorKicked = countSfx(Sfx::Bump, 1.5) > kicksBefore && room->visit.hop > 0;
    }
    EXPECT_TRUE(visitorKicked) << "the visitor kicked the ball";
    // Up to 240 s more for the visit to end; the next wait must then fall between 480 and 1080.
    for (int k = 0; k < 2400 && room->visit.here; ++k) d.frame({}, 0.1);
    EXPECT_FALSE(room->visit.here);
    EXPECT_GE(room->visit.nextVisitIn, 480);
    EXPECT_LE(room->visit.nextVisitIn, 1080);
    // This test has no fixture TearDown, so it resets the static echo hook itself.
    app::RoomServices::echo = {};
}

}  // namespace

// ---- pictures to look at ----

namespace {

TEST(RoomVisitor, SheetsOfAVisitADateAndThePartnerAtHome) {
    const char* dir = std::getenv("KT_SHEETS");
    // Without the folder nothing is written and the test is skipped.
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    struct Scene {
        const char* name;
        int64_t when;
        std::function<void(Room&)> set;
        std::function<bool(const Room&)> shown = nullptr;  // the moment to keep; else after 13 s
    };
    // kNight is eleven hours after kNoon, so the same scene can be shown by day and at night.
    constexpr int64_t kNoon = 1782043200, kNight = kNoon + 11 * 3600;
    auto adultPet = [] {
        core::Game& g = store::game();
        g.pet.stage = core::Stage::Adult;
        g.pet.love = g.pet.fun = 80;
    };
    auto partnerHome = [&](bool asleep) {
        adultPet();
        core::Game& g = store::game();
        g.partner = core::makeSuitor(g.pet.look, 0.3, 0.8, 0.5, 0.7);
        // The partner moved in an hour before the scenes' clock.
        g.partner.movedIn = kNoon - 3600;
        g.pet.asleep = asleep;
        g.pet.lightOn = !asleep;
        g.house["living"] = {testsupport::piece("bed_double", 200), testsupport::piece("sofa", 70)};
    };
    const Scene scenes[] = {
        {"visit", kNoon, [](Room&) { testsupport::useSwitches({{"VISIT", "1"}}); }},
        {"date", kNoon, [&](Room&) { adultPet(); testsupport::useSwitches({{"VISIT", "date"}}); }},
        {"date_chat", kNoon,
         [&](Room&) {
             adultPet();
             testsupport::useSwitches({{"VISIT", "date"}, {"VISITPLAY", "chat"}});
         },
         [](const Room& r) { return r.visit.chatTime > 0 && r.visit.chatTime < 4.6 && std::fmod(6 - r.visit.chatTime, 1.5) < 1; }},
        {"faint", kNoon,
         [](Room&) {
             store::game().pet.garlicUntil = kNoon + 3600;
             testsupport::useSwitches({{"VISIT", "1"}});
         }},
        {"partner_day", kNoon, [&](Room&) { partnerHome(false); }},
        {"partner_night", kNight, [&](Room&) { partnerHome(true); }},
    };
    for (const Scene& s : scenes) {
        roomfix::startGame();
        app::App a{0};
        a.start = 0;
        a.timeScale = 0;
        // The scene's clock comes from the offset, so each picture shows the time of day it was
        // written for.
        a.clockOffset = s.when;
        Room room;
        s.set(room);
        // Built a second time so this Room reads the switches the set function just applied.
        room = Room();  // made after the switches, which it reads as it is made
        gfx::Canvas canvas;
        // 1200 frames, 60 s, to reach the shown moment; scenes without one stop after 260 frames,
        // 13 s.
        for (int k = 0; k < (s.shown ? 1200 : 260); ++k) {
            a.t += 0.05;
            room.update(a, 0.05);
            // Each frame is cleared to opaque black so the kept picture holds only its own frame.
            canvas.clear(0xff000000);
            room.draw(a, canvas);
            if (s.shown && s.shown(room)) break;
        }
        app::writeCanvasBmp(canvas, std::string(dir) + "/visit_" + s.name + ".bmp");
        // Switches are reset after each scene so the next starts from none.
        testsupport::useSwitches();
    }
}

}  // namespace
