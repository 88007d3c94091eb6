// The animals of a room: their walking rules, voices and drawing.
#include <gtest/gtest.h>

#include "room_animals_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/video.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/house.h"
#include "gfx/animals.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "sound/sound.h"
#include "store/store.h"

using Act = app::Act;
using sound::Sfx;

using namespace roomanimals;
using app::CritLife;
using app::Reaction;

namespace {

// ---- room animals ----

TEST_F(RoomAnimals, LoneAnimalHeadsToThePetWhenItDecides) {
    // The field holds only the cow, so it has no companion to pick and heads to the pet.
    game().here = game().petRoom = "field";
    furnish({piece("cow", 60)});
    parts.walk.petX = 200;
    // A pause of 0.01 s runs out within the first 1/30 s frame, so the decision falls in the same
    // step that is checked.
    crit(0).pause = 0.01;
    step();
    // A wait of -1 marks the walk toward the pet. The target is 186, which is 14 px short of the
    // pet at 200.
    EXPECT_EQ(crit(0).wait, -1);
    EXPECT_EQ(crit(0).tx, 186);
    EXPECT_TRUE(crit(0).walking);
    // The cow speed from critterSpeed is 5 px/s, and 5 × 1/30 s is the single step of movement
    // expected here.
    EXPECT_NEAR(crit(0).x, 60 + 5.0 / 30, 1e-9);  // the cow's slow pace
}

// Even once the pause runs out, the egg-stage pet keeps the pig on its own target.
TEST_F(RoomAnimals, AroundAnEggAnimalsKeepTheirTarget) {
    game().here = game().petRoom = "field";
    pet().stage = core::Stage::Egg;
    furnish({piece("pig", 60)});
    crit(0).pause = 0.01;
    crit(0).tx = 60;
    crit(0).wait = 100;
    run(5);
    // The wait starts at 100 and only counts down, to about 95 after five seconds, so no new
    // decision has replaced it.
    EXPECT_EQ(crit(0).wait > 90, true);
    EXPECT_EQ(crit(0).x, 60);
}

// This checks the pace table in px/s directly. The kinds come in pairs that share a speed.
TEST_F(RoomAnimals, SpeedsByKind) {
    const struct {
        const char* id;
        double speed;
    } kCases[] = {{"turtle", 5}, {"cow", 5}, {"hamster", 18}, {"rabbit", 18}, {"pig", 9},
                  {"billy_goat", 9}, {"cat", 12}, {"pony_black", 12}};
    for (const auto& c : kCases) EXPECT_EQ(app::critterSpeed(c.id), c.speed) << c.id;
}

// Two farm animals that are companions meet, then both stay put for a while with hearts and a call
// each.
TEST_F(RoomAnimals, CompanionsGreetWithHeartsAndLinger) {
    game().here = game().petRoom = "field";
    furnish({piece("goat", 100), piece("pig", 140)});
    parts.walk.petX = 300;
    // A clock whose roll sends the goat to its companion.
    double t = 1;
    while (!(std::fmod(0.731 * t, 1.0) >= 0.4 && std::fmod(0.731 * t, 1.0) < 0.6)) t += 0.01;
    // This backs the clock off by one frame, so step() lands it exactly on the t found above.
    part.t = t - 1.0 / 30;
    crit(0).pause = 0.01;
    // The pig's long pause keeps it standing, so only the goat makes a decision.
    crit(1).pause = 100;
    step();
    // A wait of -3 together with a buddy index marks following the companion, here the pig at
    // index 1.
    EXPECT_EQ(crit(0).wait, -3);
    EXPECT_EQ(crit(0).buddy, 1);
    // This steps until the goat stops following, with at most 300 frames (10 s) as a bound.
    for (int k = 0; k < 300 && crit(0).wait < 0; ++k) step();
    EXPECT_GT(crit(0).wait, 2.5);
    EXPECT_GE(crit(1).wait, 2.5);
    EXPECT_GT(crit(0).hop, 1.0);
    EXPECT_GT(crit(1).hop, 1.0);
    // There is one heart and one call for each of the two animals: the goat bleats and the pig
    // oinks.
    EXPECT_EQ(particlesOf(app::PartKind::Heart), 2);
    EXPECT_EQ(count(Sfx::Bleat), 1);
    EXPECT_EQ(count(Sfx::Oink), 1);
}

// The cow is set up as already following the hamster, and both pauses are held long.
TEST_F(RoomAnimals, FollowingGivesUpAfterTwelveSeconds) {
    game().here = game().petRoom = "field";
    furnish({piece("cow", 20), piece("hamster", 300)});
    crit(0).wait = -3;
    crit(0).buddy = 1;
    crit(0).pause = 100;
    // The hamster is held far off at x 300 with a long wait, so the cow never reaches it.
    crit(1).wait = 100;
    crit(1).tx = 300;
    crit(1).pause = 100;
    run(12.2);
    // After 12.2 s the cow has dropped its buddy and taken a short rest, with a wait in (0, 1].
    EXPECT_EQ(crit(0).buddy, -1);
    EXPECT_LE(crit(0).wait, 1.0);
    EXPECT_GT(crit(0).wait, 0);
}

// The pet's garlic is still active for 600 s. The four house pets stand within 10 px of the pet at
// 150, and the cow is at 155.
TEST_F(RoomAnimals, GarlicKnocksOutOrScaresHousePetsButNotLivestock) {
    game().here = game().petRoom = "field";
    pet().garlicUntil = app.now() + 600;
    parts.walk.petX = 150;
    furnish({piece("cat", 140), piece("dog", 160), piece("hamster", 150), piece("budgie", 145), piece("cow", 155)});
    step();
    int out = 0, fled = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Each house pet gets a 14 s cool-down, whichever way it reacts.
        EXPECT_EQ(crit(i).scareCool, 14) << i;
        if (crit(i).freeze > 0) {
            ++out;
            // A knocked-out animal is frozen for 7.5 s and sends up one small Z, which the
            // particle count below relies on.
            EXPECT_DOUBLE_EQ(crit(i).freeze, 7.5);
        } else {
            ++fled;
            // An animal that flees heads for the wall on its own side of the pet. At x ≥ 150 it
            // targets 304, otherwise 16.
            EXPECT_EQ(crit(i).tx, crit(i).x >= 150 ? 304 : 16);
        }
    }
    EXPECT_EQ(out + fled, 4);
    EXPECT_EQ(crit(4).scareCool, 0);  // the cow does not mind
    EXPECT_EQ(crit(4).freeze, 0);
    EXPECT_EQ(particlesOf(app::PartKind::SmallZ), out);
    // Not again before the cool-down has run out.
    for (size_t i = 0; i < 4; ++i) crit(i).freeze = 0, crit(i).x = 150;
    run(5);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(crit(i).freeze, 0) << i;
}

TEST_F(RoomAnimals, KnockedOutAnimalWakesWithAHopAndACall) {
    furnish({piece("cat", 100)});
    // A freeze of 0.05 s runs out within two frames of 1/30 s (0.067 s total).
    crit(0).freeze = 0.05;
    step();
    step();
    EXPECT_LE(crit(0).freeze, 0);
    // The hop is set to 0.8 when the animal wakes, and the cat gives one meow.
    EXPECT_NEAR(crit(0).hop, 0.8, 1e-9);
    EXPECT_EQ(count(Sfx::Meow), 1);
}

// The basket is piece 0, so the animals are at indices 1 to 4. The chicken at index 4 is a farm
// animal.
TEST_F(RoomAnimals, HousePetsGatherByTheSleepingPetsBasket) {
    furnish({piece("basket", 100, 150), piece("cat", 200), piece("dog", 250), piece("hamster", 40),
             piece("chicken", 260)});
    pet().asleep = true;
    // The pet is placed exactly at the basket so that inBed holds while it sleeps.
    parts.walk.petX = app::basketX(store::game());
    ASSERT_TRUE(app::inBed(store::game(), parts.walk));
    run(30);
    EXPECT_NEAR(crit(1).x, 100 + 29, 1);  // odd index: right, 20 + 9
    // The index picks the side of the basket: odd indices go right and even ones go left. The
    // distance grows with the kind, as the inline notes show.
    EXPECT_NEAR(crit(2).x, 100 - 38, 1);  // even: left, 20 + 18
    EXPECT_NEAR(crit(3).x, 100 + 20, 1);
    EXPECT_EQ(crit(4).x, 260);            // farm animals stay put
    // Sleepy steps: 10 px/s.
    furnish({piece("basket", 100, 150), piece("cat", 200)});
    // With 10 px/s sleepy steps, half a second moves the cat from 200 to 195.
    step(0.5);
    EXPECT_NEAR(crit(1).x, 195, 1e-9);
}

// Edit mode puts the animal back at its piece's x. Once edit mode ends, the rounded walking
// position is written back to the piece.
TEST_F(RoomAnimals, EditModeFreezesAnimalsAndKeepsTheirSavedPlace) {
    game().here = game().petRoom = "field";
    furnish({piece("cow", 100)});
    crit(0).x = 120;
    parts.hand.editMode = true;
    run(2);
    EXPECT_EQ(pieces()[0].x, 100);
    EXPECT_EQ(crit(0).x, 100);  // put down at its piece
    parts.hand.editMode = false;
    // The x of 120.4 rounds to 120 in the saved piece. The equal target and the long wait and
    // pause keep the animal from moving away from it.
    crit(0).x = 120.4;
    crit(0).tx = 120.4;
    crit(0).wait = 50;
    crit(0).pause = 50;
    step();
    EXPECT_EQ(pieces()[0].x, 120);
}

TEST_F(RoomAnimals, OpenCardOrShownTagHoldsAnimalStill) {
    furnish({piece("cat", 100)});
    crit(0).tx = 200;
    crit(0).wait = 50;
    crit(0).decide = 50;
    // An open card on animal 0 stops it even though its target lies 100 px away.
    parts.animals.cardIndex = 0;
    run(1);
    EXPECT_EQ(crit(0).x, 100);
    parts.animals.cardIndex = -1;
    parts.animals.tagIndex = 0;
    // A tag only holds the animal while its end time is still ahead of the room clock.
    parts.animals.tagUntil = part.t + 1;
    crit(0).tx = 200;
    run(0.5);
    EXPECT_EQ(crit(0).x, 100);
}

TEST_F(RoomAnimals, HungryHousePetGoesToItsBowlSideAndCalls) {
    // A care time of 1 lies far in the past, so the house pets count as hungry.
    game().petCareAt = 1;  // long ago: every pet is hungry
    furnish({piece("cat", 40), piece("dog", 290), piece("pet_bowl", 200, 150)});
    run(20);
    // Each pet stops 11 px from the bowl at 200 on the side it came from, facing the bowl. The cat
    // ends at 189 facing right and the dog at 211 facing left.
    EXPECT_NEAR(crit(0).x, 189, 1);
    EXPECT_FALSE(crit(0).faceLeft);
    EXPECT_NEAR(crit(1).x, 211, 1);
    EXPECT_TRUE(crit(1).faceLeft);
    EXPECT_GE(count(Sfx::Meow), 1);
    // Over 20 s the cat calls once or twice, so its calls are spaced out rather than repeated
    // every frame.
    EXPECT_LE(count(Sfx::Meow), 2);
    // Without a bowl it only stands and calls.
    furnish({piece("cat", 40)});
    run(15);
    EXPECT_EQ(crit(0).x, 40);
    EXPECT_GE(count(Sfx::Meow), 2);
}

// Each kind gets one call at 0.94 times its own pitch factor. Calls that share a sound, such as
// the two dogs' woof, differ only in pitch.
TEST_F(RoomAnimals, VoicesByKind) {
    const struct {
        const char* id;
        Sfx sfx;
        double factor;
    } kCases[] = {{"chicken", Sfx::Cluck, 1},      {"pony_black", Sfx::Neigh, 0.88}, {"billy_goat", Sfx::Bleat, 0.72},
                  {"bunny", Sfx::FootThump, 1.5},  {"shepherd", Sfx::Woof, 0.8},     {"malamute_grey", Sfx::Woof, 0.7},
                  {"turtle", Sfx::Bump, 0.6},      {"redpanda", Sfx::Chitter, 0.7},  {"parrot_x", Sfx::Squeak, 1.7}};
    part.t = 0;
    app::RoomServices s = part.services();
    for (const auto& c : kCases) {
        // The log is cleared for each kind so that exactly one cue belongs to it.
        heard().clear();
        critterSound(s, c.id);
        ASSERT_EQ(heard().size(), 1u) << c.id;
        EXPECT_EQ(heard()[0].sfx, static_cast<int>(c.sfx)) << c.id;
        EXPECT_NEAR(heard()[0].pitch, 0.94 * c.factor, 1e-9) << c.id;
    }
}

TEST_F(RoomAnimals, GreetingTheIdlePetStartsPlayOrAHappyReaction) {
    furnish({piece("cat", 100)});
    parts.walk.petX = 160;
    // The cat is already walking toward the pet and stops at 146, 14 px short of the pet at 160.
    // The long decide and pause keep it on that course.
    crit(0).wait = -1;
    crit(0).tx = 146;
    crit(0).decide = 100;
    crit(0).pause = 100;
    pet().energy = 80;
    // With energy 80, the pet answers the greeting by starting play with the animal.
    for (int k = 0; k < 200 && parts.activity.act == Act::None; ++k) step();
    EXPECT_EQ(parts.activity.act, Act::Animal);
    // A tired pet only smiles at it.
    parts.activity.act = Act::None;
    // With energy 5, the same greeting only gives a hop reaction.
    pet().energy = 5;
    crit(0).wait = -1;
    crit(0).x = 120;
    for (int k = 0; k < 200 && parts.walk.reaction == Reaction::None; ++k) step();
    EXPECT_EQ(parts.walk.reaction, Reaction::Hop);
    // This count includes the hearts of both greetings, because particles are not cleared between
    // them.
    EXPECT_EQ(particlesOf(app::PartKind::Heart), 3);
}

// ---- drawing ----

int inkBetween(const gfx::Canvas& c, int x0, int x1, int y0, int y1) {
    // This counts pixels with a non-zero alpha byte in the half-open box [x0, x1) × [y0, y1).
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += (c.get(x, y) >> 24) != 0;
    return n;
}

// This counts exact ARGB matches over the whole 320 × 180 screen.
int pixelsOf(const gfx::Canvas& c, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) n += c.get(x, y) == colour;
    return n;
}

TEST_F(RoomAnimals, KnockedOutAnimalLiesOnItsBackWithStars) {
    furnish({piece("dog", 160, 140)});
    gfx::Canvas canvas;
    canvas.w = 320;
    canvas.h = 180;
    canvas.clear(0);
    // The ink of the animal standing at y 140 is the baseline for the frozen drawing.
    drawCritterAt(part.frame(), parts.animals, parts.hand, parts.activity, parts.drawing, canvas, 0);
    const int standing = inkBetween(canvas, 0, 320, 0, 180);
    canvas.clear(0);
    crit(0).freeze = 3;
    drawCritterAt(part.frame(), parts.animals, parts.hand, parts.activity, parts.drawing, canvas, 0);
    EXPECT_EQ(inkBetween(canvas, 0, 320, 140, 180), 0);  // nothing below its ground line
    // Lying on its back, the animal still shows more than half its standing ink just above y 140.
    EXPECT_GT(inkBetween(canvas, 130, 190, 100, 140), standing / 2);
    // Exactly three pixels of the checked colour mark the stars.
    EXPECT_EQ(pixelsOf(canvas, 0xfff7d154), 3);
}

TEST_F(RoomAnimals, ReadyCowShowsItsProductAboveIt) {
    game().here = game().petRoom = "field";
    furnish({piece("cow", 160, 140)});
    // A progress equal to the goal makes the cow's product ready.
    pieces()[0].goal = 10;
    pieces()[0].progress = 10;
    part.t = 0;
    gfx::Canvas canvas, ref;
    for (gfx::Canvas* c : {&canvas, &ref}) {
        c->w = 320;
        c->h = 180;
        c->clear(0);
    }
    drawCritterAt(part.frame(), parts.animals, parts.hand, parts.activity, parts.drawing, canvas, 0);
    // The reference is the milk icon on its own at 154,100. Every fully opaque pixel of it must
    // reach the drawing unchanged.
    gfx::blit(ref, gfx::icon(gfx::itemIcon("milk")), 154, 100);
    int shown = 0, opaque = 0;
    for (int y = 100; y < 112; ++y)
        for (int x = 150; x < 170; ++x)
            if ((ref.get(x, y) >> 24) == 0xff) {
                ++opaque;
                shown += canvas.get(x, y) == ref.get(x, y);
            }
    // More than 20 opaque pixels make sure the comparison covers a real icon.
    EXPECT_GT(opaque, 20);
    EXPECT_EQ(shown, opaque);
}

TEST_F(RoomAnimals, GreetingInAnotherRoomStartsNoPlay) {
    // The player stays in the living room, set by Listened, while the pet's room is the kitchen.
    game().petRoom = "kitchen";
    furnish({piece("cat", 100)});
    crit(0).wait = -1;
    crit(0).tx = 100;
    crit(0).decide = 100;
    crit(0).pause = 100;
    step();
    // The cat still hops (1.5) when it arrives, but the absent pet neither plays nor reacts.
    EXPECT_DOUBLE_EQ(crit(0).hop, 1.5);
    EXPECT_EQ(parts.activity.act, Act::None);
    EXPECT_EQ(parts.walk.reaction, Reaction::None);
}

TEST_F(RoomAnimals, YoungFarmAnimalIsDrawnYoung) {
    game().here = game().petRoom = "field";
    furnish({piece("goat", 160, 140)});
    part.t = 1.0;  // between the blinks of the feed hint
    // The state is the birth minute, 100 minutes before the clock's current minute. A state of 0
    // below gives the grown drawing.
    pieces()[0].state = static_cast<int>(app.now() / 60) - 100;
    gfx::Canvas young, grown, ref;
    for (gfx::Canvas* c : {&young, &grown, &ref}) {
        c->w = 320;
        c->h = 180;
        c->clear(0);
    }
    drawCritterAt(part.frame(), parts.animals, parts.hand, parts.activity, parts.drawing, young, 0);
    pieces()[0].state = 0;
    drawCritterAt(part.frame(), parts.animals, parts.hand, parts.activity, parts.drawing, grown, 0);
    // The young drawing must match, pixel for pixel, gfx::drawCritter called directly with
    // kResting and the same time.
    gfx::drawCritter(ref, "goat", 160, 140, false, part.t, 0, gfx::kResting, 100);
    EXPECT_LT(inkBetween(young, 0, 320, 0, 180), inkBetween(grown, 0, 320, 0, 180));
    int differ = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) differ += young.get(x, y) != ref.get(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(RoomAnimals, Sheets) {
    // This writes picture sheets only when KT_SHEETS is set. An empty value writes into the
    // current folder.
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    const std::string folder = *dir ? dir : ".";
    // A clear sky keeps weather out of the pictures.
    testsupport::useSwitches({{"WEATHER", "clear"}});
    // The picture is the whole room's drawing: it shows the scripted parts.
    app::Room room;
    gfx::Canvas canvas;
    canvas.w = 320;
    canvas.h = 180;
    app::ui::setView(0);
    app.clockOffset = 1782043200 - 1'780'000'000;  // noon
    // Each shot copies the scripted walk, animals and clock into the whole Room before it draws,
    // so the Room shows them.
    auto shoot = [&](const std::string& name) {
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        room.walk = parts.walk;
        room.animals = parts.animals;
        room.t = part.t;
        room.draw(app, canvas);
        EXPECT_TRUE(app::writeCanvasBmp(canvas, folder + "/" + name + ".bmp"));
    };
    game().petCareAt = 1;
    furnish({piece("cat", 50), piece("dog", 100), piece("hamster", 140), piece("pet_bowl", 200, 150),
             piece("ball", 260, 150), piece("rug", 230, 150)});
    parts.walk.petX = 290;
    // The house shot shows a knocked-out cat, a dog mid-step, a hiding hamster, and hungry pets
    // next to a bowl.
    crit(0).freeze = 3;
    crit(1).walking = true;
    crit(1).phase = 0.3;
    crit(2).life = CritLife::Hiding;
    part.t = 0.2;
    shoot("room_animals_house");
    // Resetting the care time makes the house pets fed again before the field scene.
    game().petCareAt = 0;
    game().here = game().petRoom = "field";
    furnish({piece("cow", 60), piece("goat", 120), piece("pig", 180), piece("pony_blonde", 250)});
    // The goat is drawn young and the cow with its product ready, while the pig walks and the pet
    // sleeps.
    pieces()[1].state = static_cast<int>(app.now() / 60) - 100;
    pieces()[0].goal = 10;
    pieces()[0].progress = 10;
    crit(2).walking = true;
    crit(2).phase = 0.05;
    pet().asleep = true;
    parts.walk.petX = 300;
    part.t = 0.5;
    shoot("room_animals_field");
}

}  // namespace
