// The playground, hobby, gym and trumpet tricks: each plays through and ends
// clean, the swing seats the pet, castles and paintings are kept, towers
// fall at their rate, the gym credits a workout, and the trumpet's tune.
#include <gtest/gtest.h>

#include "frame_driver.h"
#include "title_room_fixture.h"
#include "room_fixture.h"
#include "trick_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_tricks_play.h"
#include "app/video.h"
#include "core/decor.h"
#include "core/family.h"
#include "core/pet.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"
#include "support/fresh_run.h"

using app::Room;
using T = app::Room::Trick;

namespace {

using testsupport::piece;

// A trick on its own: a fresh game with its frame and services, and the
// parts a trick plays with.
struct RoomPlay : ::testing::Test {
    // Plays the playground, hobby and gym tricks on their own through RoomPlay. begin syncs
    // critters from the room's pieces, places the pet and calls app::setUpTrick, then runOut steps
    // trickfix::run at 1/60 s until it returns false. Kept state is checked by replacing the game
    // with core::Game{} and calling store::init. Tunes are checked as TunePlan arithmetic and then
    // through sound::Mixer. The title fixtures drive whole runs with the TRICK switch, writing
    // pictures when KT_SHEETS names a folder.
    partfix::PartFrame part;
    trickfix::Playroom parts;

    // Each test starts with an empty living room.
    void SetUp() override { store::game().house["living"] = {}; }
    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }

    // The pet beside piece 0, the trick set up as the activity machine does.
    void begin(T trick, double petX = 100) {
        // Critters are synced from the pieces first, so piece index 0 is the crit the trick uses.
        syncCritters(parts.animals, game());
        parts.walk.petX = parts.walk.targetX = petX;
        setUpTrick(trick, 0);
    }
    void setUpTrick(T trick, size_t index) {
        app::RoomServices s = part.services();
        app::setUpTrick(part.frame(), s, parts.activity, parts.walk, parts.animals, parts.climate, trick, index);
    }
    // Frames of 1/60 s until the trick ends; its length in seconds, or -1
    // when it is still going after the limit.
    double runOut(double limit, const std::function<void()>& each = {}) {
        const double dt = 1.0 / 60;
        // Starts at dt, so a trick that ends on its first step reports 1/60 s. The returned time
        // includes the ending frame, and each runs only after frames that continue.
        for (double t = dt; t <= limit; t += dt) {
            if (!trickfix::run(part, parts, dt, 0)) return t;
            if (each) each();
        }
        return -1;
    }
    // True if any crit is still held or still in a trick.
    bool anyHeld() const {
        for (const app::Crit& c : parts.animals.crits)
            if (c.held || c.inTrick) return true;
        return false;
    }
};

struct Case {
    T trick;
    const char* id;
    // shortest and longest bound runOut's result, which includes the ending frame.
    double shortest, longest;  // seconds the whole scene may take
};

// Every trick of these families with its piece, forced to its end.
const Case kCases[] = {
    {T::Swing, "swing", 5.4, 7.0},     {T::Dig, "sandbox", 2.9, 3.1},       {T::Castle, "sandbox", 2.7, 2.9},
    {T::Slide, "slide", 2.4, 5.5},     {T::Seesaw, "seesaw", 5.0, 5.2},     {T::Rock, "rockinghorse", 6.8, 8.0},
    {T::Tower, "blocks", 1.8, 3.6},    {T::Tower, "rings", 1.8, 3.6},       {T::Pit, "ballpit", 3.7, 3.9},
    {T::Bounce, "trampoline", 4.0, 4.2}, {T::Ride, "bike", 8.3, 8.5},       {T::Gaming, "console", 9.5, 9.7},
    {T::Paint, "easel", 7.1, 7.3},     {T::Piano, "keyboard", 6.4, 6.6},    {T::Kettle, "kettlebell", 9.5, 9.7},
    {T::Bench, "benchpress", 9.8, 10.0}, {T::Pecdeck, "pecdeck", 9.2, 9.4}, {T::Treadmill, "treadmill", 9.8, 10.0},
    {T::Punch, "punchbag", 9.8, 10.0}, {T::Pullup, "pullupbar", 10.4, 10.6}, {T::Row, "rower", 11.2, 11.4},
    {T::Trumpet, "trumpet", 3.0, 5.6},
};

TEST_F(RoomPlay, EveryTrickEndsInTimeAndLeavesNothingHeld) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        pieces() = {piece(c.id, 160, 150)};
        // Crits are cleared and the previous trick stopped before begin, so each case starts from
        // its own piece alone.
        parts.animals.crits.clear();
        app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
        begin(c.trick);
        ASSERT_TRUE(app::isPlayTrick(c.trick));
        const double took = runOut(15);
        EXPECT_GE(took, c.shortest);
        EXPECT_LE(took, c.longest);
        EXPECT_FALSE(anyHeld());
        // After the trick, depth may only be left at 0 or at 151.
        EXPECT_TRUE(parts.activity.run.depth == 0 || parts.activity.run.depth == 151);
        app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
        EXPECT_FALSE(parts.walk.walking);
        // Once stopped, the piece's crit angle is back at 0 and the pet stands within x 10 to 310.
        EXPECT_DOUBLE_EQ(parts.animals.crits[0].angle, 0.0);
        EXPECT_GE(parts.walk.petX, 10);
        EXPECT_LE(parts.walk.petX, 310);
        EXPECT_TRUE(parts.play.tune.empty());
    }
}

TEST_F(RoomPlay, OtherTricksAreNotPlayedHere) {
    for (T t : {T::None, T::Kick, T::Nap, T::Sing, T::Roll, T::Shoot, T::Picnic}) EXPECT_FALSE(app::isPlayTrick(t));
}

// The red board of the swing drawn at the angle the trick gave it.
TEST_F(RoomPlay, ThePetSitsOnTheSwingSeatNotBesideIt) {
    pieces() = {piece("swing", 160, 150)};
    begin(T::Swing, 120);
    int checked = 0;
    runOut(8, [&] {
        if (parts.activity.run.phase != 1) return;
        gfx::Canvas c;
        c.clear(0);
        gfx::RoomLook look;
        // The swing is drawn at the crit angle that the trick has set.
        look.phase = parts.animals.crits[0].angle;
        gfx::drawDecor(c, "swing", 160, 150, false, look);
        // The sentinels make the assert fail if the board's colour is absent. row ends as the
        // lowest row in y 90 to 149 holding that colour.
        int x0 = 999, x1 = -1, row = -1;
        for (int y = 90; y < 150; ++y)
            for (int x = 100; x < 220; ++x)
                if (c.get(x, y) == 0xFFD8433C) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    row = y;
                }
        ASSERT_GE(row, 0);
        // The pet's feet are at y 146 plus sink minus hop.
        const double ground = 146 + parts.activity.run.sink - parts.activity.run.hop;
        EXPECT_GE(parts.walk.petX, x0 - 1);
        EXPECT_LE(parts.walk.petX, x1 + 1);
        EXPECT_NEAR(ground, row, 2.0);  // feet on the board, not on the floor
        ++checked;
    });
    EXPECT_GT(checked, 100);
}

TEST_F(RoomPlay, ACastleIsBuiltThenSmashedAndEachIsSaved) {
    pieces() = {piece("sandbox", 160, 150)};
    begin(T::Castle);
    // A finished castle leaves state 1 on the sandbox, and it survives a reload through
    // store::init.
    runOut(5);
    app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
    EXPECT_EQ(pieces()[0].state, 1);
    game() = core::Game{};
    store::init();
    EXPECT_EQ(pieces()[0].state, 1);  // in the saved game

    begin(T::Castle);
    // On a built castle the trick is the smash, which takes 0.55 to 0.7 s and sets the state back
    // to 0.
    const double took = runOut(5);
    EXPECT_GT(took, 0.55);
    EXPECT_LT(took, 0.7);
    game() = core::Game{};
    store::init();
    EXPECT_EQ(pieces()[0].state, 0);
}

TEST_F(RoomPlay, EachFinishedPaintingCountsOnTheEaselAndAnInterruptedOneDoesNot) {
    pieces() = {piece("easel", 160, 150)};
    const double hygiene = pet().hygiene = 80;
    // Each finished painting adds one to the easel's state, read after a reload: 1, then 2.
    for (int n = 1; n <= 2; ++n) {
        begin(T::Paint);
        runOut(8);
        app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
        game() = core::Game{};
        store::init();
        EXPECT_EQ(pieces()[0].state, n);
    }
    EXPECT_LT(pet().hygiene, hygiene);
    const double before = pet().hygiene;
    begin(T::Paint);
    // 60 frames are 1 s, too short for a painting, so the count stays at 2 while hygiene has
    // already dropped.
    for (int i = 0; i < 60; ++i) trickfix::run(part, parts, 1.0 / 60, 0);
    app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
    EXPECT_EQ(pieces()[0].state, 2);
    EXPECT_LT(pet().hygiene, before);  // the paint is on the pet already
    EXPECT_DOUBLE_EQ(parts.animals.crits[0].angle, 0.0);
}

TEST_F(RoomPlay, TowersCompleteAtAboutTheirRateAndAHalfTowerIsBuiltOn) {
    pieces() = {piece("blocks", 160, 150)};
    const int runs = 3000;
    int full = 0;
    for (int i = 0; i < runs; ++i) {
        // A different generator state per run, spread by a multiplier, so the 3000 runs sample the
        // completion rate.
        part.rngState = 0x9e3779b97f4a7c15ULL * (i + 1);
        parts.animals.crits.clear();
        begin(T::Tower);
        bool reached = false;
        // A tower counts as complete once its angle reaches 0.99 during phase 1.
        runOut(5, [&] { reached = reached || (parts.activity.run.phase == 1 && parts.animals.crits[0].angle >= 0.99); });
        full += reached;
        app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
    }
    EXPECT_NEAR(static_cast<double>(full) / runs, 0.6084, 0.03);

    parts.animals.crits[0].angle = 0.4;  // left half built by an interrupted trick
    begin(T::Tower);
    trickfix::run(part, parts, 1.0 / 60, 0);
    // After one frame the angle is 0.6, so the half tower is built on rather than begun again from
    // 0.
    EXPECT_NEAR(parts.animals.crits[0].angle, 0.6, 1e-9);
}

TEST_F(RoomPlay, TheTrampolineBouncesRiseAndThePetTwirlsOnTheFifth) {
    pieces() = {piece("trampoline", 160, 150)};
    begin(T::Bounce);
    std::vector<double> tops(5, 0);
    bool turnedLeft = false, turnedRight = false;
    runOut(6, [&] {
        if (parts.activity.run.phase != 1) return;
        const int j = parts.activity.run.beat;
        // beat indexes the bounce, 0 to 4, and each bounce's peak is kept.
        if (j >= 0 && j < 5) tops[j] = std::max(tops[j], parts.activity.run.hop);
        // On the fifth bounce the pet must face both ways, which shows the twirl.
        if (j == 4) (parts.walk.facingLeft ? turnedLeft : turnedRight) = true;
    });
    // Peaks rise by 7 px a bounce, from 10 to 38.
    const double want[5] = {10, 17, 24, 31, 38};
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(tops[j], want[j], 0.1) << j;
    EXPECT_TRUE(turnedLeft && turnedRight);
}

TEST_F(RoomPlay, ARideMovesTheBikeWithinTheRoomAndKeepsItsPlace) {
    pieces() = {piece("bike", 150, 150)};
    begin(T::Ride, 120);
    int lowest = 999, highest = -1;
    runOut(9, [&] {
        lowest = std::min(lowest, pieces()[0].x);
        highest = std::max(highest, pieces()[0].x);
    });
    // The bike's x reaches 296 at the most and then turns back, and never goes below 24.
    EXPECT_EQ(highest, 296);  // turned back at the wall
    EXPECT_GE(lowest, 24);
    const int x = pieces()[0].x;
    const bool flip = pieces()[0].flip;
    // flip records the last direction ridden, and x and flip both survive a reload.
    EXPECT_TRUE(flip);  // it rode left last
    game() = core::Game{};
    store::init();
    EXPECT_EQ(pieces()[0].x, x);
    EXPECT_EQ(pieces()[0].flip, flip);
}

TEST_F(RoomPlay, EveryGymExerciseCreditsTheWorkoutByItsStrain) {
    struct Gym {
        T trick;
        const char* id;
        bool strenuous;
    };
    const Gym kGym[] = {{T::Kettle, "kettlebell", true}, {T::Bench, "benchpress", true},
                        {T::Pecdeck, "pecdeck", true},   {T::Treadmill, "treadmill", false},
                        {T::Punch, "punchbag", false},   {T::Pullup, "pullupbar", true},
                        {T::Row, "rower", false}};
    for (const Gym& g : kGym) {
        SCOPED_TRACE(g.id);
        pieces() = {piece(g.id, 160, 150)};
        parts.animals.crits.clear();
        // The pet's stats are fixed before each exercise, so core::workedOut on a copy gives the
        // exact expected result.
        pet().ageSec = 100000;
        pet().lastWorkout = 0;
        pet().energy = 80;
        pet().health = 50;
        begin(g.trick);
        // The copy is taken after begin, so anything setUpTrick changes is already in it.
        core::Pet want = pet();
        core::workedOut(want, g.strenuous);
        double widest = 0;
        runOut(12, [&] { widest = std::max(widest, std::fabs(parts.animals.crits[0].angle)); });
        // lastWorkout is stamped with ageSec, 100000.
        EXPECT_EQ(pet().lastWorkout, 100000);
        EXPECT_DOUBLE_EQ(pet().health, want.health);
        EXPECT_DOUBLE_EQ(pet().energy, want.energy);
        EXPECT_DOUBLE_EQ(pet().hydration, want.hydration);
        if (g.trick == T::Punch) {
            EXPECT_LE(widest, 0.5);  // the bag never swings further
        }
        app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
    }
}

TEST_F(RoomPlay, TheTuneOfTheExampleHasTenEntriesOverTwentyOneBeats) {
    app::TunePlan plan;
    plan.tonic = 392;
    plan.beat = 0.2;
    // Ten entries in all, with 21 beats between them, as the asserts below check.
    plan.a = {{2, 3}, {3, 1}};
    plan.a2 = {{2, 3}, {5, 1}};
    plan.b = {{4, 2}, {6, 2}};
    const std::vector<sound::Note> tune = app::tuneOf(plan);
    ASSERT_EQ(tune.size(), 10u);
    double beats = 0;
    // Each duration divided by the 0.2 s beat gives the entry's beats.
    for (const sound::Note& n : tune) beats += n.dur / plan.beat;
    EXPECT_NEAR(beats, 21, 1e-9);
    EXPECT_EQ(tune[4].freq, 0);                                        // the rest
    // Degree 2 sounds four semitones above the tonic: 392 * 2^(4/12), about 493.9 Hz.
    EXPECT_NEAR(tune[0].freq, 392 * std::pow(2.0, 4 / 12.0), 1e-9);   // degree 2
    EXPECT_NEAR(tune[9].freq, 392, 1e-9);
    // The last entry is the tonic itself, held 0.8 s, four beats of 0.2 s.
    EXPECT_NEAR(tune[9].dur, 0.8, 1e-12);

    // Through the synthesiser: a voice per note that sounds.
    sound::Mixer mixer;
    for (const sound::Voice& v : sound::trumpetVoices(tune, 0)) sound::add(mixer, v);
    // Room for 4096 frames of two samples each; some sample must exceed 1e-4 in size.
    std::vector<float> out(2 * 4096, 0);
    sound::mix(mixer, out.data(), 4096);
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](float s) { return std::fabs(s) > 1e-4; }));
}

TEST_F(RoomPlay, MadeUpTunesStayInTheirKeyAndThePetPlaysEveryNote) {
    for (int seed = 1; seed <= 40; ++seed) {
        part.rngState = 0x2545F4914F6CDD1DULL * seed;
        app::RoomServices s = part.services();
        const std::vector<sound::Note> tune = app::makeTrumpetTune(s);
        // Every made-up tune has at least ten notes.
        ASSERT_GE(tune.size(), 2 * 2 + 1 + 2 + 2 + 1u);
        // The last note lasts four beats, so a quarter of it gives the beat, which lies in [0.15,
        // 0.2).
        const double beat = tune.back().dur / 4;
        EXPECT_GE(beat, 0.15);
        EXPECT_LT(beat, 0.2);
        int rests = 0;
        for (const sound::Note& n : tune) {
            rests += n.freq == 0;
            // Every duration is a whole number of beats.
            const double steps = std::round(n.dur / beat);
            EXPECT_NEAR(n.dur, steps * beat, 1e-9);
            // Each sounding note lies from 392 Hz up to, but not including, three octaves above
            // it.
            EXPECT_TRUE(n.freq == 0 || (n.freq >= 392 - 1e-9 && n.freq < 392 * 8));
        }
        EXPECT_EQ(rests, 1);
    }

    pieces() = {piece("trumpet", 160, 150)};
    begin(T::Trumpet);
    int puffs = 0;
    // Counts frames on which trumpetPuff is exactly 1.
    runOut(7, [&] { puffs += parts.activity.trumpetPuff == 1; });
    part.rngState = 0;
    EXPECT_GE(puffs, 8);  // every note but the rest puffs the cheeks
    EXPECT_DOUBLE_EQ(parts.activity.trumpetPuff < 0.95 ? 0 : 1, 0);
}

TEST_F(RoomPlay, TheSeesawTakesTheNextAnimalAsPartnerAndDropsItAfter) {
    pieces() = {piece("dog", 60, 150), piece("seesaw", 160, 150), piece("ball", 250, 150), piece("cat", 280, 150)};
    syncCritters(parts.animals, game());
    parts.walk.petX = 100;
    // Piece 1 is the seesaw. The partner search starts after it, so it reaches the cat at piece 3
    // before wrapping round to the dog.
    setUpTrick(T::Seesaw, 1);
    bool catUp = false;
    for (int i = 0; i < 400; ++i) {
        if (!trickfix::run(part, parts, 1.0 / 60, 1)) break;
        const app::Crit& cat = parts.animals.crits[3];
        if (parts.activity.run.phase == 1 && cat.inTrick) {
            catUp = true;
            EXPECT_NEAR(cat.x, 160 + 22, 1e-9);  // the far end from the pet
        }
        EXPECT_FALSE(parts.animals.crits[0].inTrick);  // the dog comes first only after wrapping round
    }
    EXPECT_TRUE(catUp);
    // beat holds the partner's index, 3 for the cat.
    EXPECT_EQ(parts.activity.run.beat, 3);
    EXPECT_FALSE(parts.animals.crits[3].held || parts.animals.crits[3].inTrick);
}

// ---- from the title ----

struct PlayFromTheTitle : titleroom::Fixture {
    void prepare(core::Game& g) override {
        g.pet.energy = g.pet.fun = g.pet.satiety = g.pet.hydration = g.pet.love = 90;
    }
};

TEST_F(PlayFromTheTitle, TappingTheSwingSendsThePetOntoItAndBackDown) {
    store::game().house["living"] = {piece("swing", 220, 150)};
    // Saved, so the game loaded from the title has the swing.
    store::saveGame();
    d.click(160, 80);
    ASSERT_EQ(d.top(), "room");
    d.wait(0.6);
    // The swing has Binky and Dance besides its own trick: tap again until
    // the pet swings.
    bool onSeat = false;
    for (int tap = 0; tap < 8 && !onSeat; ++tap) {
        // The click at y 135 falls on the swing's seat.
        d.click(220, 135);  // on the swing's seat
        for (int i = 0; i < 150 && !onSeat; ++i) {
            d.frame({}, 0.1);
            onSeat = room().activity.trick == T::Swing && room().activity.run.phase == 1;
            // Another trick from the swing is played to its end before the next tap.
            if (room().activity.trick != T::None && room().activity.trick != T::Swing) {
                for (int k = 0; k < 200 && room().activity.trick != T::None; ++k) d.frame({}, 0.1);
                break;
            }
        }
    }
    ASSERT_TRUE(onSeat);
    EXPECT_LT(room().activity.run.sink, -5);  // up on the seat
    for (int i = 0; i < 100 && room().activity.trick == T::Swing; ++i) d.frame({}, 0.1);
    EXPECT_NE(room().activity.trick, T::Swing);  // a surprise may follow at once
    EXPECT_FALSE(room().animals.crits[0].held);
}

// A partner living in the house, in the room with the pet.
struct SeesawWithPartner : PlayFromTheTitle {
    void prepare(core::Game& g) override {
        PlayFromTheTitle::prepare(g);
        g.pet = testsupport::petAt(core::Stage::Adult, d.app.now());
        g.pet.energy = g.pet.fun = g.pet.satiety = g.pet.hydration = g.pet.love = 90;
        g.partner = core::makeSuitor(g.pet.look, 0.4, 0.3, 0.6, 0.7);
        g.partner.dates = 3;
        g.partner.movedIn = d.app.now() - 600;
        g.partner.lastDate = -1;  // no egg to lay in the middle of the ride
    }
};

TEST_F(SeesawWithPartner, ThePartnerRidesTheOtherEndAndStepsOffAfter) {
    testsupport::useSwitches({{"WEATHER", "clear"}, {"TRICK", "seesaw"}});
    d.click(160, 80);
    ASSERT_EQ(d.top(), "room");
    bool rode = false;
    double px = -1;
    for (int i = 0; i < 400 && !rode; ++i) {
        d.frame({}, 1.0 / 30);
        // Waits until the partner is on the seesaw during the ride phase.
        rode = room().partner.onSeesaw && room().activity.run.phase == 1;
    }
    ASSERT_TRUE(rode);
    // Finds the seesaw's x among the pieces of the current room.
    for (const core::Placed& p : game().room())
        if (p.id == "seesaw") px = p.x;
    ASSERT_GE(px, 0);
    EXPECT_EQ(room().activity.run.beat, -1) << "no animal when the partner rides";
    d.frame({}, 1.0 / 30);  // the ride's first frame seats the partner
    const char* out = std::getenv("KT_SHEETS");
    bool shot = false;
    while (room().activity.trick == T::Seesaw && room().partner.onSeesaw) {
        const double petX = room().walk.petX;
        // The partner mirrors the pet about the seesaw. For example, with px 160 and the pet at
        // 138, the partner is at 182.
        EXPECT_NEAR(room().partner.x, 2 * px - petX, 1e-6) << "the far end from the pet";
        EXPECT_EQ(room().partner.targetX, room().partner.x);
        if (out && !shot && room().activity.run.time > 2.0)
            shot = app::writeCanvasBmp(d.canvas, std::string(*out ? out : ".") + "/seesaw_partner.bmp");
        d.frame({}, 1.0 / 30);
    }
    EXPECT_FALSE(room().partner.onSeesaw);
    EXPECT_EQ(room().partner.seesawHop, 0);
    // c is +1 when the pet ends right of the seesaw. The partner then steps off 34 px to the left,
    // say to 126 for px 160, clamped to 14 to 306.
    const double c = room().walk.petX > px ? 1 : -1;
    EXPECT_NEAR(room().partner.x, std::clamp(px - 34 * c, 14.0, 306.0), 1.0) << "stepped off its own end";
    d.wait(3);
    // A non-negative x shows the partner is in the room again.
    EXPECT_GE(room().partner.x, 0) << "back to strolling in the room";
}

struct Shot {
    const char* name;
    T trick;
    double at;  // seconds into the scene for its picture
};
const Shot kShots[] = {
    {"swing", T::Swing, 2.2},      {"dig", T::Dig, 1.2},         {"castle", T::Castle, 2.0},
    {"slide", T::Slide, 2.6},      {"seesaw", T::Seesaw, 2.0},   {"rock", T::Rock, 2.0},
    {"tower", T::Tower, 2.2},      {"pit", T::Pit, 1.8},         {"bounce", T::Bounce, 2.6},
    {"ride", T::Ride, 3.0},        {"gaming", T::Gaming, 2.0},   {"paint", T::Paint, 4.0},
    {"piano", T::Piano, 2.0},      {"kettle", T::Kettle, 2.0},   {"bench", T::Bench, 2.0},
    {"pecdeck", T::Pecdeck, 2.0},  {"treadmill", T::Treadmill, 4.0}, {"punch", T::Punch, 2.0},
    {"pullup", T::Pullup, 2.0},    {"row", T::Row, 2.0},         {"trumpet", T::Trumpet, 2.0},
};

// Each trick forced by the switch from the title, in an empty living room:
// its piece is put down and the pet plays it. Caught mid-scene, and written
// out for a look by eye when KT_SHEETS names a folder.
TEST_F(PlayFromTheTitle, EveryTrickCanBeForcedFromTheTitle) {
    const char* out = std::getenv("KT_SHEETS");
    bool first = true;
    for (const Shot& s : kShots) {
        SCOPED_TRACE(s.name);
        // Each later shot goes back to the title, empties the living room and saves, so the forced
        // trick puts its own piece down.
        if (!first) {
            d.key(app::Key::Back);
            store::game().house["living"] = {};
            store::saveGame();
        }
        first = false;
        testsupport::useSwitches({{"TRICK", s.name}});
        d.click(160, 80);
        ASSERT_EQ(d.top(), "room");
        // Waits 0.6 s plus the shot's time before checking which trick is playing.
        for (double t = 0; t < 0.6 + s.at; t += 1.0 / 30) d.frame({}, 1.0 / 30);
        EXPECT_EQ(room().activity.trick, s.trick);
        if (out) {
            EXPECT_TRUE(app::writeCanvasBmp(d.canvas, std::string(*out ? out : ".") + "/trick_" + s.name + ".bmp"));
        }
    }
}

}  // namespace
