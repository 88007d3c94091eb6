// Furniture answering taps: the piece in front wins the tap, and each piece
// reacts with its state, screen, sound and toast; the pet bowl, the street
// traders and the rat news of the room.
#include <gtest/gtest.h>

#include "room_animals_fixture.h"
#include "room_fixture.h"
#include "tap_fixture.h"
#include "support/builders.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screens.h"
#include "app/video.h"
#include "app/room/room.h"
#include "app/room/room_furniture.h"
#include "app/room/room_lookups.h"
#include "app/room/room_taps.h"
#include "core/decor.h"
#include "frame_driver.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

using namespace app;
using sound::Sfx;

namespace {

using roomanimals::heard;
using roomanimals::saves;

using testsupport::piece;

// A sound a rule should make.
struct Cue {
    // Effect to be heard, compared with the recorded sound's effect id.
    Sfx sfx;
    // Pitch, compared to within 1e-9.
    double pitch;
    // Delay before the sound plays, compared to within 1e-9.
    double delay;
};

// Furniture fixture: a room and an app fixed at local noon, with sounds and saves of the room
// recorded for each test.
struct FurnitureTest : ::testing::Test {
    // Local noon keeps the hour-dependent lamp and bedtime rules on their daytime branch.
    App app{frontdrv::localNoon()};
    // The room the taps are dispatched to; tests that need no state from earlier cases build a
    // fresh one instead.
    Room room;

    void SetUp() override {
        // With the clock stopped, the hour stays at noon for the whole test.
        app.timeScale = 0;  // daylight: the lamps and the pet's bedtime read the hour
        roomfix::startGame();
        // listen() runs after startGame(), so the sounds and saves of starting the game are not
        // counted.
        listen();
    }
    // Sounds and saves of the room are heard from here on.
    static void listen() {
        // Static state shared by all tests, so it is emptied each time.
        heard().clear();
        saves() = 0;
        // Every room sound is recorded with its effect, pitch and delay, in the order played.
        app::RoomServices::echo.sfx = [](int e, double p, double d) { heard().push_back({e, p, d}); };
        // Only game saves are counted; a save of the settings adds nothing.
        app::RoomServices::echo.saved = [](bool settings) { saves() += settings ? 0 : 1; };
    }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }

    // Moves the pointer without a press, for hit tests that must not click.
    void pointAt(int x, int y) {
        app.mouseX = x;
        app.mouseY = y;
    }
    void tap(int x, int y) {
        pointAt(x, y);
        // Both flags are set: a piece that takes the tap clears clicked, which checkRule tests.
        app.pressed = app.clicked = true;
    }
    // A tap in the middle of the box the piece takes taps in.
    void tapPiece(const core::Placed& p) {
        // Aims at the same box the room uses for taps on this piece, so a test does not depend on
        // the piece's drawn size.
        const Rect r = tapBox(p, *core::findDecor(p.id));
        tap(r.x + r.w / 2, r.y + r.h / 2);
    }
    // The name of the last screen queued, or "" when none is queued.
    std::string pending() const { return app.pending.empty() ? "" : app.pending.back()->name(); }
};

// ---- the hit test ----

TEST_F(FurnitureTest, ThePieceDrawnInFrontWinsTheTap) {
    struct Case {
        const char* what;
        std::vector<core::Placed> pieces;
        int x, y;
        // Index into pieces of the piece that should win, or -1 when no furniture is hit.
        int want;  // index, -1 none
    };
    const std::vector<Case> cases = {
        {"poster behind a table loses to the table", {piece("poster", 60, 100), piece("table", 60, 122)}, 60, 110, 1},
        {"the poster above the table is the poster", {piece("poster", 60, 80), piece("table", 60, 122)}, 60, 85, 0},
        {"the lower of two floor pieces", {piece("wardrobe", 60, 130), piece("fridge", 60, 140)}, 60, 110, 1},
        {"the lower one also when listed first", {piece("fridge", 60, 140), piece("wardrobe", 60, 130)}, 60, 110, 0},
        {"equal feet: the earlier in the list", {piece("fridge", 60, 140), piece("wardrobe", 62, 140)}, 60, 110, 0},
        {"a ceiling lamp before the wall behind", {piece("window", 60, 20), piece("lamp", 60, 10)}, 60, 30, 1},
        {"a floor piece before a ceiling lamp", {piece("lamp", 60, 80), piece("wardrobe", 60, 140)}, 60, 100, 1},
        {"beside every piece", {piece("table", 60, 140)}, 120, 100, -1},
        {"toys are not furniture", {piece("blocks", 60, 140)}, 60, 130, -1},
        {"rugs are not furniture", {piece("rug", 60, 146)}, 60, 145, -1},
        {"unknown pieces are not furniture", {piece("no_such_piece", 60, 140)}, 60, 130, -1},
        {"the right edge is outside", {piece("table", 60, 140)}, 60 + 18, 130, -1},
        {"the left edge is inside", {piece("table", 60, 140)}, 60 - 18, 130, 0},
        {"a knocked-over plant lies on its side", {piece("plant", 100, 140, 1)}, 100 - 38, 120, 0},
        {"an upright plant is narrow", {piece("plant", 100, 140)}, 100 - 38, 120, -1},
    };
    for (const Case& c : cases) {
        pointAt(c.x, c.y);
        // furnitureAt reads the pointer from app and returns an index into the list, or -1.
        EXPECT_EQ(furnitureAt(app, c.pieces, app.now()), c.want) << c.what;
    }
}

TEST_F(FurnitureTest, TheCropAboveASownBedIsReachedOnlyWhenNoBoxHoldsThePointer) {
    core::Placed bed = piece("garden_bed", 100, 140);
    const core::DecorDef& def = *core::findDecor("garden_bed");
    // The bed's top edge, found from its foot at y 140 and its height.
    const int top = 140 - def.height;
    pointAt(100, top - 20);
    // An empty bed has no crop to reach above it.
    EXPECT_EQ(furnitureAt(app, {bed}, app.now()), -1) << "nothing sown";
    bed.text = "carrot";
    // Once sown, 20 px above the bed reaches the crop.
    EXPECT_EQ(furnitureAt(app, {bed}, app.now()), 0);
    pointAt(100, top - 25);
    // At 25 px the crop's reach has ended, so the reach is 24 px.
    EXPECT_EQ(furnitureAt(app, {bed}, app.now()), -1) << "24 px above, no more";
    // A poster hanging in the crop's reach takes the tap.
    pointAt(100, top - 10);
    // Inside both the crop's reach and the poster's box, the poster at index 1 wins.
    EXPECT_EQ(furnitureAt(app, {bed, piece("poster", 100, top - 30)}, app.now()), 1);
}

// ---- the reactions ----

struct Rule {
    const char* what;
    core::Placed piece;
    const char* screen;       // queued screen, "" none
    std::vector<Cue> sounds;  // the first sounds, pitches for a tap at room clock 0
    // The piece's state after the tap.
    int stateAfter;
    // Whether at least one game save was made.
    bool saved;
    const char* toast;  // "" none, null: not looked at
    // The pet's activity after the tap.
    Act act = Act::None;
    // Expected wobble of the critter at the piece's index.
    double bump = -1;   // -1: not looked at
};

// Pitches in the rules are multiples of j, for example 1.3 * j is 1.222.
constexpr double j = 0.94;  // the tap pitch at room clock 0

// Checks a rule on a living room that must hold nothing else, so the piece's index is its critter
// index too.
void checkRule(FurnitureTest& t, Room& room, const Rule& r) {
    t.game().house["living"].push_back(r.piece);
    // Index of the piece just added, read back after the tap since the tap may change it in place.
    const size_t i = t.game().house["living"].size() - 1;
    t.tapPiece(r.piece);
    // dispatchTap returns true when some piece handled the tap.
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(t.app, t.game(), t.pet()), room)) << r.what;
    const core::Placed& after = t.game().house["living"][i];
    EXPECT_EQ(after.state, r.stateAfter) << r.what;
    EXPECT_EQ(t.pending(), r.screen) << r.what;
    // A handled tap must clear clicked so nothing behind the piece answers as well.
    EXPECT_FALSE(t.app.clicked) << r.what << ": the piece took the click";
    // Stops the case here if fewer sounds were heard than expected, so the loop below never reads
    // past the list.
    ASSERT_GE(heard().size(), r.sounds.size()) << r.what;
    // Only the first sounds are compared; any later ones are not looked at.
    for (size_t k = 0; k < r.sounds.size(); ++k) {
        EXPECT_EQ(heard()[k].sfx, static_cast<int>(r.sounds[k].sfx)) << r.what << " sound " << k;
        EXPECT_NEAR(heard()[k].pitch, r.sounds[k].pitch, 1e-9) << r.what << " sound " << k;
        EXPECT_NEAR(heard()[k].delay, r.sounds[k].delay, 1e-9) << r.what << " sound " << k;
    }
    EXPECT_EQ(saves() > 0, r.saved) << r.what;
    if (r.toast) {
        // An empty toast field expects no toast; otherwise the field is a text key compared with
        // its English text.
        EXPECT_EQ(t.app.toast, r.toast[0] ? i18n::T(r.toast) : "") << r.what;
    }
    EXPECT_EQ(room.activity.act, r.act) << r.what;
    if (r.bump >= 0) {
        // The bump is read from the room's critter at the piece's index, so a piece's wobble lives
        // there.
        EXPECT_EQ(room.animals.crits[i].wobble, r.bump) << r.what;
    }
}

TEST_F(FurnitureTest, EveryPieceAnswersAsItsRuleSays) {
    const std::vector<Rule> rules = {
        {"knocked-over plant is set upright", piece("plant", 60, 140, 1), "", {{Sfx::Bump, 1.2, 0}}, 0, true, "",
         Act::None, 0},
        {"sink without a can", piece("sink", 60, 140), "", {{Sfx::Splash, 1.3, 0}}, 0, false, "can.none"},
        {"elevator calls the car, here already: the doors open", piece("elevator", 60, 140), "",
         {{Sfx::Click, 1, 0}, {Sfx::LiftDoor, 1, 0}}, 0, false, "", Act::None},
        {"toilet", piece("toilet", 60, 140), "", {{Sfx::Clink, j, 0}, {Sfx::Flush, 1, 0.12}}, 0, false, "",
         Act::Surprise, 1.5},
        {"empty tree spot", piece("tree_spot", 60, 140), "", {{Sfx::Click, 1, 0}}, 0, false, ""},
        {"stove", piece("stove", 60, 140), "kitchen", {{Sfx::PanClink, j, 0}}, 0, false, "", Act::None, 1},
        {"workbench", piece("workbench", 60, 140), "workbench", {{Sfx::Saw, j, 0}}, 0, false, ""},
        {"chair with the pet here", piece("chair", 60, 140), "", {{Sfx::Boing, 0.8 * j, 0}}, 0, false, "", Act::Play,
         1},
        {"computer desk", piece("computer_desk", 60, 140), "auction", {{Sfx::Bleep, 1.3 * j, 0}}, 0, false, ""},
        {"loom", piece("loom", 60, 140), "loom", {{Sfx::LoomClack, j, 0}}, 0, false, ""},
        {"pantry shelf", piece("pantry_shelf", 60, 140), "pantry", {{Sfx::WoodKnock, 1.1 * j, 0}}, 0, false, ""},
        {"storage cabinet", piece("storage_cabinet", 60, 140), "pantry", {{Sfx::WoodKnock, 1.1 * j, 0}}, 0, false,
         ""},
        {"fridge opens", piece("fridge", 60, 140), "pantry", {{Sfx::FridgeOpen, j, 0}}, 1, true, ""},
        {"fridge shuts", piece("fridge", 60, 140, 1), "", {{Sfx::Thump, 1.3 * j, 0}}, 0, true, ""},
        {"freezer opens", piece("freezer", 60, 140), "pantry", {{Sfx::FridgeOpen, j, 0}}, 1, true, ""},
        {"vitrine opens", piece("vitrine", 60, 140), "", {{Sfx::DoorCreak, 1.2 * j, 0}}, 1, true, ""},
        {"vitrine shuts", piece("vitrine", 60, 140, 1), "", {{Sfx::GlassTing, j, 0}}, 0, true, ""},
        {"wardrobe opens", piece("wardrobe", 60, 140), "dress", {{Sfx::DoorCreak, j, 0}}, 1, true, ""},
        {"wardrobe shuts", piece("wardrobe", 60, 140, 1), "", {{Sfx::DoorCreak, 0.8 * j, 0}}, 0, true, ""},
        {"window blind down", piece("window", 60, 30), "", {{Sfx::WindowBlind, 0.9 * j, 0}}, 1, true, ""},
        {"window blind up", piece("window", 60, 30, 1), "", {{Sfx::WindowBlind, 1.1 * j, 0}}, 0, true, ""},
        {"tv switched off", piece("tv", 60, 140), "", {{Sfx::TvOff, j, 0}}, 1, true, ""},
        {"tv switched on", piece("tv", 60, 140, 1), "", {{Sfx::TvOn, j, 0}}, 0, true, "", Act::Tv},
        {"lamp: the light goes out", piece("lamp", 60, 10), "", {{Sfx::LightSwitch, 0.9, 0}}, 0, true, nullptr},
        {"vent fan", piece("vent_fan", 60, 30), "", {{Sfx::Whoosh, 1.2 * j, 0.6}}, 0, false, "", Act::None, 2.5},
        {"barn lantern out", piece("barn_lantern", 60, 10), "", {{Sfx::LightSwitch, 0.8, 0}}, 1, true, "", Act::None,
         1.5},
        {"barn lantern lit", piece("mine_lamp", 60, 10, 1), "", {{Sfx::LightSwitch, 1.15, 0}}, 0, true, ""},
        {"aquarium whose fish need nothing", piece("aquarium", 60, 140), "",
         {{Sfx::GlassTing, 0.8 * j, 0}, {Sfx::Bubble, j, 0.08}, {Sfx::Bubble, 1.3, 0.2}}, 0, false, "", Act::Look,
         1.5},
        {"mirror", piece("mirror", 60, 140), "", {{Sfx::Chime, j, 0}}, 0, false, "", Act::Look},
        {"trophy", piece("trophy", 60, 140), "", {{Sfx::Chime, 0.85 * j, 0}}, 0, false, ""},
        {"garland", piece("garland", 60, 30), "", {{Sfx::LightSwitch, 1.2, 0}, {Sfx::Chime, 1.2 * j, 0.06}}, 0, false,
         "", Act::None, 2},
        {"christmas tree lights out", piece("xmas_tree_deco", 60, 140), "", {{Sfx::Toggle, 1, 0}}, 1, true, ""},
        {"christmas tree lights on", piece("xmas_tree_deco", 60, 140, 1), "", {{Sfx::Toggle, 1, 0}}, 0, true, ""},
        {"advent wreath lights a candle", piece("advent_wreath", 60, 140, 2), "", {{Sfx::Toggle, 1, 0}}, 3, true, ""},
        {"advent wreath goes out", piece("advent_wreath", 60, 140, 4), "", {{Sfx::Bump, 0.9, 0}}, 0, true, ""},
        {"snowman", piece("snowman", 60, 140), "", {{Sfx::SleighBells, j, 0}}, 0, false, "", Act::None, 1},
        {"bed with the pet here", piece("bed", 60, 140), "", {{Sfx::Boing, 1.2 * j, 0}}, 0, true, nullptr, Act::None,
         1},
        {"plant", piece("plant", 60, 140), "", {{Sfx::Rustle, j, 0}}, 0, false, "", Act::Sniff, 1},
        {"table", piece("table", 60, 140), "", {{Sfx::WoodKnock, 1.3 * j, 0}}, 0, false, "", Act::None, 1},
    };
    // Every rule starts from a new game, new listeners, an empty house and a fresh Room, so no
    // rule sees another's state.
    for (const Rule& r : rules) {
        roomfix::startGame();
        listen();
        game().house.clear();
        // Energy 80 keeps the pet from counting as tired, unlike the tired-pet case below, which
        // sets 10.
        pet().energy = 80;
        app.toast.clear();
        app.pending.clear();
        Room fresh;
        checkRule(*this, fresh, r);
    }
}

// Rules whose answer hangs on the pet or the room.
TEST_F(FurnitureTest, RulesThatHangOnThePet) {
    struct Case {
        const char* what;
        void (*set)(core::Game&);
        Rule rule;
    };
    const std::vector<Case> cases = {
        {"a chair while the pet sleeps only wobbles", [](core::Game& g) { g.pet.asleep = true; },
         {"", piece("chair", 60, 140), "", {{Sfx::WoodKnock, 1.1 * j, 0}}, 0, false, "", Act::None, 1}},
        {"a chair while the pet is elsewhere", [](core::Game& g) { g.petRoom = "kitchen"; },
         {"", piece("chair", 60, 140), "", {{Sfx::WoodKnock, 1.1 * j, 0}}, 0, false, ""}},
        {"the wardrobe of an egg opens no screen", [](core::Game& g) { g.pet.stage = core::Stage::Egg; },
         {"", piece("wardrobe", 60, 140), "", {{Sfx::DoorCreak, j, 0}}, 1, true, ""}},
        {"a tv switched on for a tired pet", [](core::Game& g) { g.pet.energy = 10; },
         {"", piece("tv", 60, 140, 1), "", {{Sfx::TvOn, j, 0}}, 0, true, ""}},
        {"a tv switched on for a sick pet", [](core::Game& g) { g.pet.sick = true; },
         {"", piece("tv", 60, 140, 1), "", {{Sfx::TvOn, j, 0}}, 0, true, ""}},
        {"a lamp in the parents' house", [](core::Game& g) { g.here = "parents_living"; },
         {"", piece("lamp", 60, 10), "", {{Sfx::LightSwitch, j, 0}}, 0, false, ""}},
        {"a lamp while the pet is elsewhere", [](core::Game& g) { g.petRoom = "kitchen"; },
         {"", piece("lamp", 60, 10), "", {{Sfx::LightSwitch, j, 0}}, 0, false, ""}},
        {"a lamp for an egg is refused", [](core::Game& g) { g.pet.stage = core::Stage::Egg; },
         {"", piece("lamp", 60, 10), "", {}, 0, false, ""}},
        {"a plant and a sick pet", [](core::Game& g) { g.pet.sick = true; },
         {"", piece("plant", 60, 140), "", {{Sfx::Rustle, j, 0}}, 0, false, ""}},
        {"a basket while the pet sleeps elsewhere wakes it", [](core::Game& g) {
             g.pet.asleep = true;
             g.petRoom = "kitchen";
         },
         {"", piece("basket", 60, 140), "", {{Sfx::Scrunch, 1.2 * j, 0}}, 0, true, ""}},
    };
    for (const Case& c : cases) {
        roomfix::startGame();
        listen();
        game().house.clear();
        pet().energy = 80;
        // Applied after the reset, so the change is the only difference from the default game.
        c.set(game());
        app.toast.clear();
        app.pending.clear();
        Room fresh;
        Rule r = c.rule;
        r.what = c.what;
        // The piece goes into the room the player is in, which the lamp case moves to
        // "parents_living".
        game().house[game().here].push_back(r.piece);
        tapPiece(r.piece);
        EXPECT_TRUE(roomfix::dispatchTap(fresh.frame(app, game(), pet()), fresh)) << c.what;
        // Index 0, as the house was emptied before the piece was added.
        EXPECT_EQ(game().house[game().here][0].state, r.stateAfter) << c.what;
        EXPECT_EQ(pending(), r.screen) << c.what;
        ASSERT_GE(heard().size(), r.sounds.size()) << c.what;
        for (size_t k = 0; k < r.sounds.size(); ++k) {
            EXPECT_EQ(heard()[k].sfx, static_cast<int>(r.sounds[k].sfx)) << c.what;
            // Delays are not compared in these cases.
            EXPECT_NEAR(heard()[k].pitch, r.sounds[k].pitch, 1e-9) << c.what;
        }
        // None of these cases starts an activity, even the ones where the pet is present.
        EXPECT_EQ(fresh.activity.act, Act::None) << c.what;
    }
}

TEST_F(FurnitureTest, LampsSwitchThePetsLightOrNameWhereThePetIs) {
    game().house["living"] = {piece("lamp", 60, 10)};
    game().petRoom = "kitchen";
    // Aims inside the lamp's box, which hangs from y 10.
    tap(60, 30);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_EQ(app.toast, fmt(i18n::T("msg.pet_elsewhere"), "Pip", roomName("kitchen").c_str()));
    // A lamp tapped while the pet is in another room only names where the pet is; its light is not
    // switched.
    EXPECT_TRUE(pet().lightOn) << "the light stays as it was";

    // A teen full of energy stays up in the dark, and is not told so.
    game().petRoom = "living";
    // A teen at energy 90 is the case where the light goes out but the pet stays awake.
    pet().stage = core::Stage::Teen;
    pet().energy = 90;
    tap(60, 30);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_FALSE(pet().lightOn);
    EXPECT_FALSE(pet().asleep);
    EXPECT_EQ(app.toast, "Lights out. Good night!");
    // A second tap switches the light back on, with its own toast.
    tap(60, 30);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_TRUE(pet().lightOn);
    EXPECT_EQ(app.toast, "Lights on.");

    // A tired one goes to bed when the light goes out.
    pet().energy = 40;
    tap(60, 30);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_FALSE(pet().lightOn);
    EXPECT_TRUE(pet().asleep);
}

TEST_F(FurnitureTest, TheAdventWreathCountsFourCandlesAndGoesOutAtTheFifthTap) {
    game().house["living"] = {piece("advent_wreath", 60, 140)};
    std::vector<int> seen;
    // Five taps from state 0: each of the first four lights one more candle, the fifth puts all
    // out.
    for (int k = 0; k < 5; ++k) {
        tap(60, 134);
        roomfix::dispatchTap(room.frame(app, game(), pet()), room);
        seen.push_back(game().house["living"][0].state);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(FurnitureTest, AKnockedOverPlantIsOnlySetUprightByTheTap) {
    game().house["living"] = {piece("plant", 60, 140, 1)};
    tap(60, 125);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(game().house["living"][0].state, 0);
    // The tap that sets the plant upright does nothing else; only the next one starts the
    // sniffing.
    EXPECT_EQ(room.activity.act, Act::None) << "no sniffing on the same tap";
    tap(60, 125);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(room.activity.act, Act::Sniff);
}

TEST_F(FurnitureTest, TheHoopSendsThePetToTheBallForAShot) {
    game().house["living"] = {piece("hoop", 60, 140), piece("ball", 250, 140)};
    pet().energy = 80;
    // Energy 80, set above, lets the pet go and play.
    tap(60, 110);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(heard()[0].sfx, static_cast<int>(Sfx::Boing));
    EXPECT_TRUE(room.activity.shootNext);
    EXPECT_EQ(room.activity.act, Act::Ball);
    // The activity points at the ball, piece 1, not at the hoop that was tapped.
    EXPECT_EQ(room.activity.actPiece, 1u);
}

TEST_F(FurnitureTest, ATapBesideEveryPieceChangesNothing) {
    game().house["living"] = {piece("fridge", 60, 140)};
    tap(120, 100);
    // dispatchTap returns false and leaves clicked set, so other handlers may still take the
    // click.
    EXPECT_FALSE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(game().house["living"][0].state, 0);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(app.clicked);
}

// ---- the pet bowl ----

TEST_F(FurnitureTest, ABowlFillsFromThePetFoodOwned) {
    // The bowl starts at 5 portions with 10 pet food owned.
    game().house["living"] = {piece("pet_bowl", 60, 140, 5)};
    game().inv["pet_food"] = 10;
    tap(60, 135);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    // It fills to 8: 5 + 3 = 8, and 10 - 3 = 7 left.
    EXPECT_EQ(game().house["living"][0].state, 8);
    EXPECT_EQ(game().inv["pet_food"], 7);
    EXPECT_EQ(app.toast, "Bowl filled: 8 portions.");
    EXPECT_EQ(heard()[0].sfx, static_cast<int>(Sfx::Scrunch));
    EXPECT_EQ(heard()[0].pitch, 1.3);
    EXPECT_EQ(saves(), 1);
    // Tapping the bowl makes its critter wobble by 1.
    EXPECT_EQ(room.animals.crits[0].wobble, 1);
    EXPECT_FALSE(app.clicked);

    // A full bowl takes nothing and still bumps.
    room.animals.crits[0].wobble = 0;
    heard().clear();
    tap(60, 135);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(game().inv["pet_food"], 7);
    // At 8 portions the bowl is full: no food taken, the Denied sound instead.
    EXPECT_EQ(app.toast, "The bowl is full.");
    EXPECT_EQ(heard()[0].sfx, static_cast<int>(Sfx::Denied));
    EXPECT_EQ(room.animals.crits[0].wobble, 1);
}

TEST_F(FurnitureTest, ABowlWithoutPetFoodSaysWhoSellsIt) {
    game().house["living"] = {piece("pet_bowl", 60, 140, 0)};
    tap(60, 135);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(game().house["living"][0].state, 0);
    // With no pet food the toast names the seller, and nothing is saved.
    EXPECT_EQ(app.toast, "The octopus sells pet food.");
    EXPECT_EQ(heard()[0].sfx, static_cast<int>(Sfx::Denied));
    EXPECT_EQ(saves(), 0);

    // A single pet food fills the bowl by just that one portion.
    game().inv["pet_food"] = 1;
    tap(60, 135);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(game().house["living"][0].state, 1);
    // count() is checked first, so an entry removed when it reached zero reads as 0 too.
    EXPECT_EQ(game().inv.count("pet_food") ? game().inv["pet_food"] : 0, 0) << "one pet food used";
}

// ---- the street ----

TEST_F(FurnitureTest, TheStreetStallAndTheJuiceStandOpenTheirScreens) {
    game().here = "street";
    // The stall's place in the street scene.
    tap(160, 80);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(pending(), "merchant");
    // Each trader bounces by 0.8 when tapped.
    EXPECT_DOUBLE_EQ(room.animals.octopusBounce, 0.8);
    app.pending.clear();
    // The juice stand's place.
    tap(270, 90);
    EXPECT_TRUE(roomfix::dispatchTap(room.frame(app, game(), pet()), room));
    EXPECT_EQ(pending(), "juicebar");
    EXPECT_DOUBLE_EQ(room.animals.turtleBounce, 0.8);
}

// ---- the farm animals ----

TEST_F(FurnitureTest, AFarmAnimalWithItsProductReadyIsTappedHigher) {
    core::Placed cow = piece("cow", 100, 140);
    game().house["living"] = {cow};
    syncCritters(room.animals, game());
    room.animals.crits[0].x = 100;
    // Aims 35 px above the cow's feet at y 140.
    tap(100, 140 - 35);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    // A cow whose product is not ready rests at 26 px tall, so a tap 35 px up misses it.
    EXPECT_EQ(room.animals.tagIndex, -1) << "a resting cow is 26 px tall";
    // Progress equal to goal makes the product ready, and the cow is tapped higher.
    game().house["living"][0].goal = 10;
    game().house["living"][0].progress = 10;
    tap(100, 140 - 35);
    roomfix::dispatchTap(room.frame(app, game(), pet()), room);
    EXPECT_EQ(room.animals.tagIndex, 0);
}

// ---- rat news ----

TEST_F(FurnitureTest, RatNewsIsToldOnceInARatRoom) {
    // Three counters; the toast below reads [0] as food nibbled and [2] as animals taken.
    game().ratNews[0] = 2;
    game().ratNews[2] = 1;
    game().here = "street";
    RoomFrame f = room.frame(app, game(), pet());
    RoomServices s = room.services();
    ratNews(f, s);
    // The counters are kept when nothing is told, so the same news is still there for the living
    // room.
    EXPECT_TRUE(app.toast.empty()) << "rats never come to the street";
    game().here = "living";
    RoomFrame g = room.frame(app, game(), pet());
    ratNews(g, s);
    EXPECT_EQ(app.toast, "Rats were in the house! Food nibbled: 2. Animals taken: 1.");
    EXPECT_EQ(heard()[0].sfx, static_cast<int>(Sfx::BadNews));
    // Telling the news empties all three counters, which keeps it from being told twice.
    EXPECT_EQ(game().ratNews[0] + game().ratNews[1] + game().ratNews[2], 0);
    EXPECT_EQ(saves(), 1);
}

}  // namespace

// ---- from the title, with the mouse alone ----

namespace {

// End-to-end fixture: a whole app driven from the title screen with clicks and keys, and a pet
// named at start.
struct FurnitureEndToEnd : ::testing::Test {
    frontdrv::Driver d;

    void SetUp() override {
        // A save folder of its own, so no earlier save is loaded.
        testsupport::freshRun("furniture-e2e");
        store::init();
        // Room sounds are caught while the test runs and released in TearDown.
        frontdrv::catchSounds();
        d.app.screens.push_back(makeTitle());
        d.frame();
        d.click(160, 80);  // Play
        d.type("Mimi");
        d.key(Key::Enter);
        ASSERT_EQ(d.top(), "room");
        // One second lets the room settle before the test starts.
        d.wait(1.0);
    }
    void TearDown() override { frontdrv::releaseSounds(); }
    core::Game& game() { return store::game(); }

    // Through the doors of the ground floor, one room at a time.
    void walkTo(const std::string& room, int side) {
        // At most 8 door clicks, 1.5 s apart, each at the left or right screen edge by side; the
        // assert fails the test if the room was never reached.
        for (int k = 0; k < 8 && game().here != room; ++k) {
            d.click(side > 0 ? 314 : 6, 84);
            d.wait(1.5);
        }
        ASSERT_EQ(game().here, room);
    }
    void place(const std::string& room, const char* id, int x, int y) {
        // Adds a piece to a room's list; it shows once the room is entered.
        game().house[room].push_back(piece(id, x, y));
    }
};

TEST_F(FurnitureEndToEnd, TheFridgeInTheKitchenOpensThePantry) {
    walkTo("kitchen", -1);
    const std::vector<core::Placed>& kitchen = game().house["kitchen"];
    const auto fridge = std::find_if(kitchen.begin(), kitchen.end(), [](const auto& p) { return p.id == "fridge"; });
    ASSERT_NE(fridge, kitchen.end()) << "a new kitchen has its fridge";
    // Tapped at its box centre, like tapPiece.
    const Rect box = tapBox(*fridge, *core::findDecor("fridge"));
    d.click(box.x + box.w / 2, box.y + box.h / 2);
    EXPECT_EQ(d.top(), "pantry");
    // Read through the iterator found before the tap, which the tap changes in place.
    EXPECT_EQ(fridge->state, 1) << "the fridge stands open";
    d.key(Key::Back);
    ASSERT_EQ(d.top(), "room");
    d.click(box.x + box.w / 2, box.y + box.h / 2);
    // A second tap on the open fridge shuts it and queues no screen.
    EXPECT_EQ(d.top(), "room") << "shutting it stays in the room";
    EXPECT_EQ(fridge->state, 0);
}

TEST_F(FurnitureEndToEnd, TheStreetStallOpensTheMerchant) {
    walkTo("street", 1);
    d.click(160, 80);
    EXPECT_EQ(d.top(), "merchant");
}

TEST_F(FurnitureEndToEnd, TheJuiceStandOpensTheJuiceBar) {
    walkTo("street", 1);
    d.click(270, 90);
    EXPECT_EQ(d.top(), "juicebar");
}

TEST_F(FurnitureEndToEnd, TheWardrobeOpensTheDressingScreenForAHatchedPet) {
    // Moves the clock 300 ahead so the egg hatches before the wardrobe is tapped.
    d.app.clockOffset = 300;  // hatched
    d.wait(0.5);
    ASSERT_NE(game().pet.stage, core::Stage::Egg);
    // Placed before walking, so it is there when the bedroom is entered.
    place("bedroom", "wardrobe", 60, 140);
    walkTo("bedroom", 1);
    d.click(60, 110);
    EXPECT_EQ(d.top(), "dress");
}


// Pictures of the living room before and after its pieces were tapped.
TEST_F(FurnitureEndToEnd, Sheets) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the pictures";
    // An empty KT_SHEETS value writes to the current folder.
    const std::string folder = *dir ? dir : ".";
    game().house["living"] = {piece("window", 70, 28), piece("fridge", 40, 146), piece("wardrobe", 110, 146),
                              piece("tv", 250, 146), piece("advent_wreath", 200, 146),
                              piece("pet_bowl", 150, 146)};
    game().inv["pet_food"] = 3;
    // The pointer is moved off the canvas so no hover shows in the pictures.
    d.app.mouseX = d.app.mouseY = -1;
    d.wait(0.5);
    EXPECT_TRUE(writeCanvasBmp(d.canvas, folder + "/furniture_before.bmp"));
    // Taps the window, wardrobe, tv, the wreath twice and the bowl, going Back out of any screen a
    // tap opens.
    for (auto [x, y] : {std::pair{70, 50}, {110, 110}, {250, 130}, {200, 140}, {200, 140}, {150, 142}}) {
        d.click(x, y);
        while (d.top() != "room") d.key(Key::Back);
    }
    walkTo("street", 1);
    d.app.mouseX = d.app.mouseY = -1;
    d.wait(0.3);
    EXPECT_TRUE(writeCanvasBmp(d.canvas, folder + "/furniture_street.bmp"));
    walkTo("living", -1);
    // The fridge at x 40 opens the pantry, which is drawn before the picture is taken.
    d.click(40, 120);  // the fridge: open, the pantry shows
    d.frame();
    EXPECT_EQ(d.top(), "pantry");
    EXPECT_TRUE(writeCanvasBmp(d.canvas, folder + "/furniture_pantry.bmp"));
    d.key(Key::Back);
    d.app.mouseX = d.app.mouseY = -1;
    d.wait(0.3);
    EXPECT_TRUE(writeCanvasBmp(d.canvas, folder + "/furniture_after.bmp"));
}

}  // namespace
