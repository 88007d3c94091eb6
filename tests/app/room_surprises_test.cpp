// Surprises: each scene ends in its time with the pet upright and no trick
// state left behind; knocking over, throwing up and bathing leave what they
// should; the switch that forces one; the chooser's odds and conditions; and
// the way a player meets them, from the title screen.
#include <gtest/gtest.h>

#include "frame_driver.h"
#include "title_room_fixture.h"
#include "room_fixture.h"
#include "trick_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_lookups.h"
#include "app/room/room_surprises.h"
#include "app/room/room_trick_scene.h"
#include "app/room/room_update.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/decor.h"
#include "gfx/canvas.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/bmp.h"
#include "support/builders.h"
#include "support/fresh_run.h"

using app::Room;
using Act = app::Room::Act;
using T = app::Room::Trick;
using sound::Sfx;
using testsupport::piece;
using app::Grab;
using app::Reaction;

namespace {

// A surprise plays with a trick's parts; the scheduler also minds the care
// and sowing panels.
struct SurpriseParts : trickfix::Playroom {
    // The care and sowing panels are held here only so surpriseBlocked can check whether either
    // one is open.
    app::CareBar care;
    app::SowingPanel sowing;
};

// The surprise calls, each handed the frame, the services and its parts.
void startIn(partfix::PartFrame& pf, SurpriseParts& p, T trick, size_t index) {
    // Each helper builds fresh services from the part frame for its single call.
    app::RoomServices s = pf.services();
    // `index` names the piece in the current room that the trick plays with. Tricks without a
    // piece get 0.
    app::startSurprise(pf.game(), s, p.activity, p.animals, p.partner, p.walk, trick, index);
}
bool runIn(partfix::PartFrame& pf, SurpriseParts& p, double dt) {
    app::RoomServices s = pf.services();
    // This returns true while the scene is still running, and false on the frame it ends.
    return app::runSurprise(pf.frame(), s, p.petPlay(pf.fx), dt);
}
void forcedIn(partfix::PartFrame& pf, SurpriseParts& p) {
    app::RoomServices s = pf.services();
    // This reads the parts' trickSwitch and may start the surprise it names, putting down the
    // piece that surprise needs.
    app::forcedSurprise(pf.frame(), s, p.activity, p.animals, p.partner, p.walk);
}
// One frame of the activity runner.
bool updateIn(partfix::PartFrame& pf, SurpriseParts& p, double dt) {
    app::RoomServices s = pf.services();
    // Runs one frame of the activity runner. Right after a scene has ended, this frame stops the
    // surprise and returns true.
    return app::updateActivity(pf.frame(), s, p.petPlay(pf.fx), p.company(), p.play, p.drawing, p.climate, dt);
}

// Holds one sound heard through the services' echo: its Sfx as an int and the pitch it was played
// at.
struct Cue {
    int sfx;
    double pitch;
};
// This record is static, so it outlives the fixture. SetUp clears it before each test.
std::vector<Cue>& cues() {
    static std::vector<Cue> c;
    return c;
}
// Counts the saves reported through the echo. SetUp sets it back to 0.
int& saves() {
    static int n = 0;
    return n;
}

// One frame at 60 frames a second.
constexpr double kDt = 1.0 / 60;

// The surprises on their own: a fresh game at local noon with its frame and
// services, and the parts a surprise plays with.
struct RoomSurprises : ::testing::Test {
    partfix::PartFrame part;
    app::App& app = part.app;
    SurpriseParts parts;

    void SetUp() override {
        // The living room starts empty, so each test places only the pieces it needs.
        roomfix::startGame();
        game().house["living"] = {};
        cues().clear();
        saves() = 0;
        // The echo's third sound argument is ignored. Only the Sfx and the pitch are recorded.
        app::RoomServices::echo.sfx = [](int e, double p, double) { cues().push_back({e, p}); };
        app::RoomServices::echo.saved = [](bool) { ++saves(); };
        // The game clock starts at local noon. The chooser test moves the hour from here with
        // clockOffset, as (hour - 12) * 3600 seconds.
        app.start = frontdrv::localNoon();
        app.timeScale = 0;
        parts.walk.petX = parts.walk.targetX = 100;
        parts.walk.facingLeft = false;
        // A fixed generator, so every run draws alike.
        part.seed(0x1234567ULL);
    }
    void TearDown() override {
        // The echo hooks are reset here, so later tests do not write into this test's record. The
        // switches are restored as well.
        app::RoomServices::echo = {};
        testsupport::useSwitches();
    }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }
    // Appends the piece to the current room and returns its index. The animals' critters are
    // synced so that crits[i] matches piece i, which the bath test relies on.
    size_t put(const core::Placed& p) {
        pieces().push_back(p);
        syncCritters(parts.animals, game());
        return pieces().size() - 1;
    }
    int heard(Sfx s) const {
        return static_cast<int>(std::count_if(cues().begin(), cues().end(),
                                              [s](const Cue& c) { return c.sfx == static_cast<int>(s); }));
    }
    // Plays the running surprise until its scene says it is over.
    double play(double limit = 30) {
        double s = 0;
        while (runIn(part, parts, kDt) && s < limit) s += kDt;
        return s + kDt;
    }
};

// Checks that no trick is left: the activity is None, and the run's tilt, hop, sink, squash and
// depth are all back at 0.
void expectNoTrickLeft(const SurpriseParts& parts, const char* what) {
    EXPECT_EQ(parts.activity.act, Act::None) << what;
    EXPECT_EQ(parts.activity.trick, T::None) << what;
    EXPECT_EQ(parts.activity.run.tilt, 0) << what;
    EXPECT_EQ(parts.activity.run.hop, 0) << what;
    EXPECT_EQ(parts.activity.run.sink, 0) << what;
    EXPECT_EQ(parts.activity.run.squash, 0) << what;
    EXPECT_EQ(parts.activity.run.depth, 0) << what;
}

// ---- every scene ----

TEST_F(RoomSurprises, EachSceneEndsInItsTimeUprightAndClean) {
    struct Case {
        T trick;
        const char* piece;  // placed where the pet needs no walk
        int pieceX;
        double seconds;     // the scene's own length
        Sfx sound;          // heard during the scene
    };
    // The plant is placed at 100 + width/2 + 5, the same side offset the knock test expects. The
    // pet, standing at 100, is then already beside it and needs no walk.
    const core::DecorDef* plant = core::findDecor("plant");
    ASSERT_NE(plant, nullptr);
    const int plantX = 100 + plant->width / 2 + 5;
    // Each expected length is the sum of the scene's phases. For example, the tub takes 0.45 s in,
    // 3.2 s in the water and 0.45 s out.
    const Case cases[] = {
        {T::Sing, nullptr, 0, 4.2, Sfx::Babble},
        {T::Hiccup, nullptr, 0, 3.9, Sfx::Giggle},
        {T::Trip, nullptr, 0, 0.6 + 1.6, Sfx::Bump},
        {T::Knock, "plant", plantX, 0.6 + 1.6, Sfx::Bump},
        {T::Vomit, nullptr, 0, 2.4, Sfx::Retch},
        {T::Tub, "bathtub", 100, 0.45 + 3.2 + 0.45, Sfx::Slosh},
        {T::Showerbath, "shower", 100, 0.45 + 3.2 + 0.45, Sfx::Shower},
        {T::Potty, "toilet", 102, 0.45 + 2.2 + 0.45, Sfx::Flush},
        {T::Roll, nullptr, 0, 0.25 + 0.75 + 0.9, Sfx::Whoosh},
        {T::Longjump, nullptr, 0, 0.55 + 0.12 + 0.7 + 1.2, Sfx::Thump},
        {T::Toot, nullptr, 0, 0.35 + 1.8, Sfx::Toot},
    };
    for (const Case& c : cases) {
        const char* name = app::trickName(c.trick);
        pieces().clear();
        cues().clear();
        parts.walk.petX = 100;
        parts.walk.facingLeft = false;
        // A trick that needs no piece is given index 0 with the room empty.
        const size_t index = c.piece ? put(piece(c.piece, c.pieceX, 146)) : 0;
        startIn(part, parts, c.trick, index);
        const double took = play();
        // The measured length may differ from the phase sum by up to four frames.
        EXPECT_NEAR(took, c.seconds, 4 * kDt) << name;
        EXPECT_NEAR(parts.activity.run.tilt, 0, 1e-9) << name;
        EXPECT_LE(parts.activity.run.hop, 3) << name;  // at most a happy bounce on the spot
        EXPECT_EQ(parts.activity.run.sink, 0) << name;
        EXPECT_EQ(parts.activity.run.depth, 0) << name;
        EXPECT_GT(heard(c.sound), 0) << name;
        // The activity runner stops it and the pet idles for 1.5 s.
        EXPECT_TRUE(updateIn(part, parts, kDt)) << name;
        expectNoTrickLeft(parts, name);
        // The runner leaves the pet to idle for exactly 1.5 s after a surprise.
        EXPECT_DOUBLE_EQ(parts.walk.idleTimer, 1.5) << name;
    }
}

TEST_F(RoomSurprises, TheFloorNapLastsFiveToEightSecondsAndTheButterflyFliesOff) {
    startIn(part, parts, T::Floornap, 0);
    bool lying = false;
    double took = 0;
    while (runIn(part, parts, kDt)) {
        took += kDt;
        // The pet counts as lying down once the run's tilt goes beyond 1.5 either way.
        lying = lying || std::fabs(parts.activity.run.tilt) > 1.5;
    }
    // After the nap ends, the run's beat holds the nap's whole seconds, which must be between 5
    // and 8.
    const int nap = parts.activity.run.beat;
    EXPECT_GE(nap, 5);
    EXPECT_LE(nap, 8);
    EXPECT_TRUE(lying);
    // The total is 0.45 s to lie down, the nap itself and 0.9 s to get up.
    EXPECT_NEAR(took, 0.45 + nap + 0.9, 4 * kDt);
    EXPECT_EQ(parts.activity.run.tilt, 0);
    EXPECT_GT(heard(Sfx::Yawn), 1);

    // From the far side, chased, and gone by 5.5 s at the latest.
    startIn(part, parts, T::Butterfly, 0);
    runIn(part, parts, kDt);
    // The butterfly appears beyond x 300, on the far side from the pet at 100.
    EXPECT_GT(parts.activity.butterflyX, 300);
    double minGap = 1e9;
    took = kDt;
    while (runIn(part, parts, kDt)) {
        took += kDt;
        // The gap is measured only between 0.8 s and 3 s, while the chase is under way.
        if (took > 0.8 && took < 3) minGap = std::min(minGap, std::fabs(parts.walk.petX - parts.activity.butterflyX));
    }
    EXPECT_LT(minGap, 40);
    EXPECT_GT(parts.walk.petX, 100);  // it ran after it
    EXPECT_LE(took, 5.5 + kDt);
    updateIn(part, parts, kDt);
    expectNoTrickLeft(parts, "butterfly");
}

TEST_F(RoomSurprises, ATrickThatIsNoSurpriseOrAnAppLessRoomEndsAtOnce) {
    // None and these three tricks are not surprises, so their scene ends on the first frame.
    for (T t : {T::None, T::Kick, T::Ride, T::Picnic}) {
        startIn(part, parts, t, 0);
        EXPECT_FALSE(runIn(part, parts, kDt)) << static_cast<int>(t);
    }
    int surprises = 0;
    // Exactly 13 tricks in the enum count as surprises.
    for (int v = 0; v < Room::kTrickCount; ++v) surprises += app::isSurpriseTrick(static_cast<T>(v));
    EXPECT_EQ(surprises, 13);
}

// ---- knocking over ----

TEST_F(RoomSurprises, KnockingOverWalksThereAndTipsThePieceOnce) {
    struct Case {
        const char* id;
        int x, y;
        bool wall;
        Sfx sound;
        app::PartKind mess;  // what flies, or Heart for nothing
    };
    // Floor pieces (plant, trophy) are knocked from beside them with a small hop. Wall pieces
    // (vase, picture) are knocked from below them with a jump. A Heart in `mess` means nothing
    // flies.
    const Case cases[] = {
        {"plant", 200, 146, false, Sfx::Bump, app::PartKind::Crumb},
        {"trophy", 60, 146, false, Sfx::Bump, app::PartKind::Heart},
        {"vase", 30, 90, true, Sfx::Tick, app::PartKind::Droplet},  // on a shelf, a wall piece
        {"picture", 160, 60, true, Sfx::Tick, app::PartKind::Heart},
    };
    for (const Case& c : cases) {
        pieces().clear();
        cues().clear();
        part.fx.particles.clear();
        saves() = 0;
        app.toast.clear();
        parts.walk.petX = 100;
        const size_t i = put(piece(c.id, c.x, c.y));
        startIn(part, parts, T::Knock, i);
        // The pet starts at 100, away from every piece, so it has not arrived when the scene
        // begins.
        EXPECT_FALSE(parts.activity.actArrived);
        double peak = 0;
        while (runIn(part, parts, kDt)) peak = std::max(peak, parts.activity.run.hop);
        // A state of 1 marks the piece as tipped over. The save, the one sound and the toast
        // follow from the tip.
        EXPECT_EQ(pieces()[i].state, 1) << c.id;
        EXPECT_EQ(saves(), 1) << c.id;
        EXPECT_EQ(heard(c.sound), 1) << c.id;
        EXPECT_EQ(app.toast, "Oops!") << c.id;
        // The hop peaks near 18 px for a wall piece and near 4 px for a floor piece, within 1 px.
        EXPECT_NEAR(peak, c.wall ? 18 : 4, 1) << c.id;
        if (c.wall) {
            EXPECT_NEAR(parts.walk.petX, c.x, 1) << c.id;
        } else {
            const core::DecorDef* def = core::findDecor(c.id);
            // The pet stops beside a floor piece, half its width plus 5 px from its centre.
            const double off = def->width / 2.0 + 5;
            EXPECT_NEAR(std::fabs(parts.walk.petX - c.x), off, 1) << c.id;
        }
        const bool messy = std::any_of(part.fx.particles.begin(), part.fx.particles.end(),
                                       [&](const app::Particle& p) { return p.kind == c.mess; });
        EXPECT_EQ(messy, c.mess != app::PartKind::Heart) << c.id;

        // Already over: a second knock tips nothing and saves nothing.
        startIn(part, parts, T::Knock, i);
        while (runIn(part, parts, kDt)) {
        }
        EXPECT_EQ(saves(), 1) << c.id;
    }
}

TEST_F(RoomSurprises, AKnockWhosePieceWentAwayEndsSilently) {
    const size_t i = put(piece("vase", 250, 146));
    startIn(part, parts, T::Knock, i);
    EXPECT_TRUE(runIn(part, parts, kDt));
    // The stored index now points at a piece of another kind, and the knock ends on the next
    // frame.
    pieces()[i].id = "lamp";  // sold and something else stands there
    EXPECT_FALSE(runIn(part, parts, kDt));
    pieces().clear();
    // With the room empty, index 0 names no bathtub, so the tub scene ends at once.
    startIn(part, parts, T::Tub, 0);
    EXPECT_FALSE(runIn(part, parts, kDt));
    EXPECT_EQ(saves(), 0);
}

// ---- throwing up ----

TEST_F(RoomSurprises, ThrowingUpLeavesAPuddleInFrontAndSaves) {
    struct Case {
        double petX;
        bool left;
        int puddle;
    };
    // The puddle lands 12 px in front of the pet on the side it faces: 100 gives 112 facing right
    // and 88 facing left. The expected values keep it between 14 and 306, so 300 gives 306 and 20
    // gives 14. 150.7 + 12 gives 162 as an int.
    const Case cases[] = {{100, false, 112}, {100, true, 88}, {300, false, 306}, {20, true, 14}, {150.7, false, 162}};
    for (const Case& c : cases) {
        game().puddle.clear();
        saves() = 0;
        part.fx.particles.clear();
        parts.walk.petX = c.petX;
        parts.walk.facingLeft = c.left;
        startIn(part, parts, T::Vomit, 0);
        play();
        ASSERT_EQ(game().puddle["living"].size(), 1u) << c.petX;
        EXPECT_EQ(game().puddle["living"][0], c.puddle) << c.petX;
        EXPECT_EQ(saves(), 1);
        // Six droplets fly, all toward the side the pet faces.
        const int drops = static_cast<int>(std::count_if(part.fx.particles.begin(), part.fx.particles.end(), [&](const app::Particle& p) {
            return p.kind == app::PartKind::Droplet && (p.vx < 0) == c.left;
        }));
        EXPECT_EQ(drops, 6) << c.petX;
    }
}

// ---- bath, shower, toilet ----

TEST_F(RoomSurprises, BathShowerAndToiletTakeThePetInAndOutAgain) {
    struct Case {
        T trick;
        const char* id;
        bool flip;
        // The piece is at x 200. The toilet's seat lies 2 px to the side, and which side follows
        // the piece's flip.
        double spot;  // where the pet sits: the piece x, the toilet's seat 2 px aside
        int rim;      // how far above the floor line the pet's feet rest
    };
    const Case cases[] = {
        {T::Tub, "bathtub", false, 200, 6},
        {T::Showerbath, "shower", false, 200, 3},
        {T::Potty, "toilet", false, 198, 12},
        {T::Potty, "toilet", true, 202, 12},
    };
    for (const Case& c : cases) {
        pieces().clear();
        parts.walk.petX = 120;
        core::Placed p = piece(c.id, 200, 146);
        p.flip = c.flip;
        const size_t i = put(p);
        startIn(part, parts, c.trick, i);
        double sink = 0;
        double x = 0;
        int depth = 0;
        bool wobbled = false;
        while (runIn(part, parts, kDt)) {
            // Phase 2 is the part of the scene where the pet sits in the piece. The last values
            // seen there are kept.
            if (parts.activity.run.phase == 2) {
                sink = parts.activity.run.sink;
                x = parts.walk.petX;
                depth = parts.activity.run.depth;
                wobbled = wobbled || parts.animals.crits[i].wobble > 0;
            }
        }
        const char* what = app::trickName(c.trick);
        EXPECT_DOUBLE_EQ(x, c.spot) << what;
        // The pet's feet rest `rim` px above the floor line, so the run's sink is the rim as a
        // negative number.
        EXPECT_NEAR(sink, -c.rim, 1e-9) << what;
        // While the pet is inside, its drawing depth is 145 in the tub and 147 in the shower and
        // on the toilet.
        EXPECT_EQ(depth, c.trick == T::Tub ? 145 : 147) << what;
        EXPECT_TRUE(wobbled) << what;
        // Afterwards the pet steps 30 px toward the middle of the room. A spot of 200 leaves it at
        // 170, and 198 leaves it at 168.
        EXPECT_DOUBLE_EQ(parts.walk.petX, c.spot < 160 ? c.spot + 30 : c.spot - 30) << what;
        EXPECT_EQ(parts.activity.run.sink, 0) << what;
        EXPECT_EQ(parts.activity.run.depth, 0) << what;
    }
}

TEST_F(RoomSurprises, SingingStaysOnItsScaleHigherForABaby) {
    // Every sung note's pitch must equal one of these six factors times the stage's lift, within
    // 1e-9.
    static constexpr double kScale[6] = {1.0, 1.125, 1.25, 1.5, 1.6875, 2.0};
    for (core::Stage stage : {core::Stage::Baby, core::Stage::Adult}) {
        for (int species = 0; species < 5; ++species) {
            cues().clear();
            pet().stage = stage;
            pet().look.species = species;
            startIn(part, parts, T::Sing, 0);
            play();
            // A baby's notes are raised by 1.2, and every other stage uses the factors as they
            // are.
            const double lift = stage == core::Stage::Baby ? 1.2 : 1.0;
            int notes = 0;
            for (const Cue& c : cues()) {
                if (c.sfx != static_cast<int>(Sfx::Babble)) continue;
                ++notes;
                EXPECT_TRUE(std::any_of(std::begin(kScale), std::end(kScale),
                                        [&](double s) { return std::fabs(s * lift - c.pitch) < 1e-9; }))
                    << c.pitch;
            }
            EXPECT_GE(notes, 8);
        }
    }
}

// ---- the switch ----

TEST_F(RoomSurprises, TheSwitchForcesOneSurpriseAndBringsItsPiece) {
    struct Case {
        const char* value;
        T trick;
        const char* piece;  // put down beside the pet when the room lacks it
        int x, y;
    };
    const Case cases[] = {
        {"sing", T::Sing, nullptr, 0, 0},          {"hiccup", T::Hiccup, nullptr, 0, 0},
        {"trip", T::Trip, nullptr, 0, 0},          {"vomit", T::Vomit, nullptr, 0, 0},
        {"butterfly", T::Butterfly, nullptr, 0, 0}, {"knock", T::Knock, "plant", 140, 140},
        {"tub", T::Tub, "bathtub", 150, 146},      {"showerbath", T::Showerbath, "shower", 150, 146},
        {"potty", T::Potty, "toilet", 150, 146},
    };
    for (const Case& c : cases) {
        testsupport::useSwitches({{"TRICK", c.value}});
        SurpriseParts r;
        r.activity.trickSwitch.words = c.value;  // as a room made now reads it
        part.t = 0;
        r.walk.petX = 100;
        pieces().clear();
        forcedIn(part, r);
        // The forced surprise waits until the room clock reaches 0.6 s.
        EXPECT_EQ(r.activity.act, Act::None) << c.value;  // the room clock is not at 0.6 s yet
        part.t = 0.6;
        forcedIn(part, r);
        EXPECT_EQ(r.activity.act, Act::Surprise) << c.value;
        EXPECT_EQ(r.activity.trick, c.trick) << c.value;
        if (c.piece) {
            ASSERT_EQ(pieces().size(), 1u) << c.value;
            EXPECT_EQ(pieces()[0].id, c.piece);
            EXPECT_EQ(pieces()[0].x, c.x) << c.value;
            EXPECT_EQ(pieces()[0].y, c.y) << c.value;
            EXPECT_EQ(r.activity.actPieceId, c.piece);
        } else {
            EXPECT_TRUE(pieces().empty()) << c.value;
        }
        // Looked at once only.
        r.activity.act = Act::None;
        forcedIn(part, r);
        EXPECT_EQ(r.activity.act, Act::None) << c.value;
    }
}

TEST_F(RoomSurprises, TheSwitchUsesPiecesThereKeepsPutNearTheEdgeAndIgnoresOthers) {
    struct Case {
        const char* value;
        double petX;
        int x;  // the new piece's x
    };
    // The expected x keep the new piece away from the edges. The plant would land at 310 or 0 and
    // is held at 300 or 20. The toilet stops at 290, and the tub at 30.
    for (const Case& c : {Case{"knock", 270, 300}, Case{"knock", -40, 20}, Case{"potty", 250, 290}, Case{"tub", -40, 30}}) {
        testsupport::useSwitches({{"TRICK", c.value}});
        SurpriseParts r;
        r.activity.trickSwitch.words = c.value;  // as a room made now reads it
        part.t = 1;
        r.walk.petX = c.petX;
        pieces().clear();
        forcedIn(part, r);
        ASSERT_EQ(pieces().size(), 1u) << c.value;
        EXPECT_EQ(pieces()[0].x, c.x) << c.value << " " << c.petX;
    }
    // The first plant of the room is used.
    pieces() = {piece("lamp", 40), piece("plant", 60), piece("plant", 90)};
    testsupport::useSwitches({{"TRICK", "knock"}});
    SurpriseParts r;
    r.activity.trickSwitch.words = "knock";
    forcedIn(part, r);
    EXPECT_EQ(pieces().size(), 3u);
    EXPECT_EQ(r.activity.actPiece, 1u);
    // Not for an egg, nor for names the trick engine forces or nobody knows.
    for (const char* value : {"roll", "toot", "spin", "Sing", "knock:vase", ""}) {
        testsupport::useSwitches({{"TRICK", value}});
        SurpriseParts other;
        other.activity.trickSwitch.words = value;
        forcedIn(part, other);
        EXPECT_EQ(other.activity.act, Act::None) << value;
    }
    pet().stage = core::Stage::Egg;
    testsupport::useSwitches({{"TRICK", "sing"}});
    SurpriseParts egg;
    egg.activity.trickSwitch.words = "sing";
    forcedIn(part, egg);
    EXPECT_EQ(egg.activity.act, Act::None);
    // For an egg the switch is left unspent, since forcedSurpriseDone stays false.
    EXPECT_FALSE(egg.activity.forcedSurpriseDone);
}

// ---- the chooser ----

TEST_F(RoomSurprises, TheChooserDrawsAtTheOddsOfItsConditions) {
    struct Case {
        const char* what;
        const char* room;
        int64_t hour;  // local
        core::Stage stage;
        int energy;
        bool sick;
        bool targets;  // a plant and a knocked-over vase stand there
        std::map<T, int> weights;
    };
    using S = core::Stage;
    // Each case lists every trick it may draw and its weight. For the child indoors the weights
    // total 8, so Sing should come in about 2/8 = 25% of draws. Energy 30 removes Roll, Longjump
    // and Toot and doubles Floornap. The night garden loses Butterfly.
    const Case cases[] = {
        {"child indoors", "living", 12, S::Child, 80, false, false,
         {{T::Sing, 2}, {T::Hiccup, 1}, {T::Trip, 1}, {T::Roll, 1}, {T::Longjump, 1}, {T::Toot, 1}, {T::Floornap, 1}}},
        {"baby", "living", 12, S::Baby, 80, false, false,
         {{T::Sing, 2}, {T::Hiccup, 1}, {T::Trip, 1}, {T::Roll, 1}, {T::Toot, 1}, {T::Floornap, 1}}},
        {"tired senior", "living", 12, S::Senior, 30, false, false,
         {{T::Sing, 2}, {T::Hiccup, 1}, {T::Trip, 1}, {T::Floornap, 2}}},
        {"sick adult with things to knock", "living", 12, S::Adult, 80, true, true,
         {{T::Sing, 2}, {T::Hiccup, 1}, {T::Trip, 1}, {T::Roll, 1}, {T::Longjump, 1}, {T::Floornap, 1},
          {T::Vomit, 1}, {T::Knock, 2}}},
        {"garden by day", "garden", 12, S::Teen, 80, false, false,
         {{T::Sing, 2}, {T::Hiccup, 1}, {T::Trip, 1}, {T::Roll, 1}, {T::Longjump, 1}, {T::Floornap, 1},
          {T::Butterfly, 2}}},
        {"garden by night", "garden", 22, S::Teen, 80, false, false,
         {{T::Sing, 2}, {T::Hiccup, 1}, {T::Trip, 1}, {T::Roll, 1}, {T::Longjump, 1}, {T::Floornap, 1}}},
    };
    for (const Case& c : cases) {
        game().here = game().petRoom = c.room;
        pieces().clear();
        if (c.targets) {
            put(piece("vase", 50, 146));
            // The vase is already tipped, so only the standing plant at index 1 can be knocked.
            pieces()[0].state = 1;
            put(piece("plant", 220, 146));
        }
        pet().stage = c.stage;
        pet().energy = c.energy;
        pet().sick = c.sick;
        // Shifts the clock from noon to the case's local hour. For example, hour 22 gives an
        // offset of 10 * 3600 s.
        app.clockOffset = (c.hour - 12) * 3600;
        std::map<T, int> drawn;
        constexpr int kDraws = 6000;
        for (int n = 0; n < kDraws; ++n) {
            parts.activity.act = Act::None;
            // A timer just above 0 runs out within this call's 0.01 s step, so every draw starts a
            // surprise.
            parts.activity.surpriseTimer = 0.001;
            const app::RoomFrame f = part.frame();
            app::RoomServices s = part.services();
            surpriseScheduler(f, s, parts.activity, parts.animals, parts.partner, parts.walk,
                              surpriseBlocked(f, parts.activity, parts.walk, parts.hand, parts.care, parts.sowing), 0.01);
            ASSERT_EQ(parts.activity.act, Act::Surprise) << c.what;
            ++drawn[parts.activity.trick];
            if (parts.activity.trick == T::Knock) {
                EXPECT_EQ(parts.activity.actPiece, 1u) << "only the standing plant";
            }
            // After a draw the timer is set anew to at least 60 s and under 180 s.
            EXPECT_GE(parts.activity.surpriseTimer, 60);
            EXPECT_LT(parts.activity.surpriseTimer, 180);
            // The drawn trick is stopped, so the next draw starts from no activity.
            app::stopTrick(store::game(), parts.animals, parts.activity, parts.partner);
        }
        int total = 0;
        for (const auto& [trick, w] : c.weights) total += w;
        for (const auto& [trick, n] : drawn) EXPECT_TRUE(c.weights.count(trick)) << c.what << " drew " << app::trickName(trick);
        for (const auto& [trick, w] : c.weights)
            EXPECT_NEAR(drawn[trick] / double(kDraws), w / double(total), 0.025) << c.what << " " << app::trickName(trick);
    }
}

TEST_F(RoomSurprises, NothingComesWhileThePetIsBusyOrAway) {
    struct Case {
        const char* what;
        void (*set)(SurpriseParts&, core::Game&);
    };
    // Each case sets a single condition, and every one of them must keep a surprise from starting.
    const Case cases[] = {
        {"asleep", [](SurpriseParts&, core::Game& g) { g.pet.asleep = true; }},
        {"crying", [](SurpriseParts&, core::Game& g) { g.pet.crying = true; }},
        {"an egg", [](SurpriseParts&, core::Game& g) { g.pet.stage = core::Stage::Egg; }},
        {"in another room", [](SurpriseParts&, core::Game& g) { g.petRoom = "kitchen"; }},
        {"busy", [](SurpriseParts& r, core::Game&) { r.activity.act = Act::Tv; }},
        {"reacting", [](SurpriseParts& r, core::Game&) { r.walk.reaction = Reaction::Wash; }},
        {"editing", [](SurpriseParts& r, core::Game&) { r.hand.editMode = true; }},
        {"feeding panel", [](SurpriseParts& r, core::Game&) { r.care.feedOpen = true; }},
        {"sowing panel", [](SurpriseParts& r, core::Game&) { r.sowing.seedsOpen = true; }},
        {"in the air", [](SurpriseParts& r, core::Game&) { r.walk.jumpY = 3; }},
        {"dragged", [](SurpriseParts& r, core::Game&) { r.hand.grabKind = Grab::Pet; r.hand.grabMoved = true; }},
    };
    for (const Case& c : cases) {
        roomfix::startGame();
        SurpriseParts r;
        // With a 1 s step, a timer of 0.5 s would run out. Blocked, it stays at 0.5.
        r.activity.surpriseTimer = 0.5;
        r.activity.vomitPending = true;
        r.activity.vomitTimer = 3;
        c.set(r, game());
        const app::RoomFrame f = part.frame();
        app::RoomServices s = part.services();
        surpriseScheduler(f, s, r.activity, r.animals, r.partner, r.walk,
                          surpriseBlocked(f, r.activity, r.walk, r.hand, r.care, r.sowing), 1);
        EXPECT_NE(r.activity.act, Act::Surprise) << c.what;
        EXPECT_DOUBLE_EQ(r.activity.surpriseTimer, 0.5) << c.what;
        // A pending vomit is the exception: its timer keeps counting down, from 3 to 2, even while
        // surprises are blocked.
        EXPECT_DOUBLE_EQ(r.activity.vomitTimer, 2) << c.what << ": a due vomit keeps counting";
    }
}

// ---- from the title ----

struct SurprisesFromTheTitle : titleroom::Fixture {
};

TEST_F(SurprisesFromTheTitle, AForcedKnockTipsAPlantThatStaysTippedAfterARestart) {
    testsupport::useSwitches({{"TRICK", "knock"}});
    // Clicking (160, 80) on the title leads into the room.
    d.click(160, 80);
    ASSERT_EQ(d.top(), "room");
    // After 1 s the forced knock is under way. Within 4 s more the plant is tipped and the trick
    // is over.
    d.wait(1.0);
    ASSERT_EQ(room().activity.trick, T::Knock);
    d.wait(4.0);
    const int plant = app::findRoom(game(), "plant");
    ASSERT_GE(plant, 0);
    EXPECT_EQ(game().room()[static_cast<size_t>(plant)].state, 1);
    EXPECT_NE(room().activity.trick, T::Knock);

    d.key(app::Key::Back);
    ASSERT_EQ(d.top(), "title");
    // The game is reset and loaded again from the fixture's folder. The plant is still tipped, so
    // the knock was saved.
    game() = core::Game{};
    store::initIn(dir);
    const auto& pieces = game().house["living"];
    const auto it = std::find_if(pieces.begin(), pieces.end(), [](const core::Placed& p) { return p.id == "plant"; });
    ASSERT_NE(it, pieces.end());
    EXPECT_EQ(it->state, 1);
}

TEST_F(SurprisesFromTheTitle, LeftAloneThePetSurprisesWithinTheFirstMinutes) {
    testsupport::useSwitches();
    d.click(160, 80);
    ASSERT_EQ(d.top(), "room");
    bool surprised = false;
    // 3000 frames of 0.1 s give the pet up to 300 s to start a surprise by itself.
    for (int i = 0; i < 3000 && !surprised; ++i) {
        d.frame({}, 0.1);
        surprised = room().activity.act == Act::Surprise && app::isSurpriseTrick(room().activity.trick);
    }
    EXPECT_TRUE(surprised);
}

// ---- pictures ----

struct SurpriseShot {
    T trick;
    const char* room;
    const char* piece;
    int x, y;
    double seconds;  // into the scene
};

// Tests pick some shots by index: 3 is the knock, 4 the vomit and 5 the butterfly.
constexpr SurpriseShot kShots[] = {
    {T::Sing, "living", nullptr, 0, 0, 1.0},       {T::Hiccup, "living", nullptr, 0, 0, 0.05},
    {T::Trip, "living", nullptr, 0, 0, 0.9},        {T::Knock, "living", "plant", 140, 146, 2.5},
    {T::Vomit, "living", nullptr, 0, 0, 1.3},       {T::Butterfly, "garden", nullptr, 0, 0, 1.0},
    {T::Tub, "bathroom", "bathtub", 130, 146, 2.0}, {T::Showerbath, "bathroom", "shower", 130, 146, 2.0},
    {T::Potty, "bathroom", "toilet", 130, 146, 1.6}, {T::Roll, "living", nullptr, 0, 0, 0.6},
    {T::Longjump, "living", nullptr, 0, 0, 1.0},    {T::Floornap, "living", nullptr, 0, 0, 2.0},
    {T::Toot, "living", nullptr, 0, 0, 0.5},
};

struct SurprisePictures : RoomSurprises {
    gfx::Canvas canvas;

    void SetUp() override {
        RoomSurprises::SetUp();
        // Clear weather is set for every room a picture makes.
        testsupport::useSwitches({{"WEATHER", "clear"}});  // read by each room a picture makes
        canvas.w = 320;
        canvas.h = 180;
        app::ui::setView(0);
        pet().stage = core::Stage::Adult;
        // A three-day-old adult pet gives each picture the same pet.
        pet().laid = pet().born = app.now() - 3 * 86400;
    }
    // The room after that long into the scene, every frame a whole update.
    void playTo(Room& r, const SurpriseShot& s) {
        game().here = game().petRoom = s.room;
        pieces().clear();
        game().puddle.clear();
        if (s.piece) pieces().push_back(piece(s.piece, s.x, s.y));
        app.toast.clear();
        r.rngSeeded = true;
        r.walk.petX = r.walk.targetX = 110;
        // A huge timer keeps the scheduler from starting its own surprise over the chosen one.
        r.activity.surpriseTimer = 1e9;
        r.update(app, kDt);
        app::RoomServices svc = r.services();
        // Index 0 is the shot's piece, the only one in the room.
        app::startSurprise(game(), svc, r.activity, r.animals, r.partner, r.walk, s.trick, 0);
        // The room runs whole updates until it is s.seconds into the scene, then draws on a
        // cleared canvas.
        for (double t = 0; t < s.seconds; t += kDt) r.update(app, kDt);
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        r.draw(app, canvas);
    }
};

TEST_F(SurprisePictures, TheButterflyThePuddleAndTheTippedPlantShow) {
    Room r;
    playTo(r, kShots[5]);
    ASSERT_EQ(r.activity.trick, T::Butterfly);
    const int bx = static_cast<int>(r.activity.butterflyX), by = static_cast<int>(r.activity.butterflyY);
    // The canvas pixel at the butterfly's position must show its body's colour.
    EXPECT_EQ(canvas.get(bx, by), 0xff2b1d33u) << "its body";

    Room v;
    playTo(v, kShots[4]);
    ASSERT_EQ(game().puddle["living"].size(), 1u);
    // The puddle must show at its x on row 147.
    EXPECT_EQ(canvas.get(game().puddle["living"][0], 147), 0xffc8d070u);

    // The plant lies on its side: nothing of it is left at its top.
    Room k;
    SurpriseShot standing = kShots[3];
    standing.seconds = 0;
    playTo(k, standing);
    const core::DecorDef* def = core::findDecor("plant");
    // This row is 2 px below the top of the standing plant. The test compares it at x 140 before
    // and after the tip.
    const int top = 146 - def->height + 2;
    const uint32_t leafBefore = canvas.get(140, top);
    Room k2;
    playTo(k2, kShots[3]);
    ASSERT_EQ(game().room()[0].state, 1);
    EXPECT_NE(canvas.get(140, top), leafBefore);
}

// Every surprise mid-scene, for a look by eye.
TEST_F(SurprisePictures, SheetsOfEverySurprise) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the surprise pictures";
    for (const SurpriseShot& s : kShots) {
        Room r;
        playTo(r, s);
        EXPECT_EQ(r.activity.trick, s.trick) << app::trickName(s.trick);
        // An empty KT_SHEETS writes into the current folder.
        const std::string path = std::string(*dir ? dir : ".") + "/surprise_" + app::trickName(s.trick) + ".bmp";
        EXPECT_TRUE(testsupport::writeLogicalBmp(canvas, 320, 180, path));
    }
}

TEST_F(SurprisesFromTheTitle, EatingOnAFullTummyComesBackUpAsAPuddle) {
    game().inv["apple"] = 3;
    game().pet.satiety = 90;
    d.click(160, 80);
    ASSERT_EQ(d.top(), "room");
    // The room's generator decides whether a meal on a full tummy comes back
    // up (35 %); other parts of the room draw from it too, so seeds are tried
    // until one meal does.
    bool pending = false;
    // Each try puts back three apples and a full tummy, and seeds the room's generator anew. Seeds
    // 1 to 199 are tried until one meal leaves a vomit pending.
    for (uint64_t seed = 1; seed < 200 && !pending; ++seed) {
        game().inv["apple"] = 3;
        game().pet.satiety = 90;
        room().rngSeeded = true;
        room().rngState = seed;
        // Digit 1 opens the feeding panel if it is not already open.
        if (!room().care.feedOpen) d.key(app::Key::Digit1);
        // The click eats one apple, as the count of 2 below checks.
        d.click(28 + 24, 21 + 13);
        ASSERT_EQ(game().inv["apple"], 2);
        pending = room().activity.vomitPending;
    }
    ASSERT_TRUE(pending);
    bool toast = false;
    // Up to 80 frames of 0.1 s, 8 s in all, are allowed for the puddle, and the toast must show
    // along the way.
    for (int i = 0; i < 80 && game().puddle["living"].empty(); ++i) {
        d.frame({}, 0.1);
        toast = toast || d.app.toast == "Oh dear, ate too much!";
    }
    EXPECT_TRUE(toast);
    ASSERT_EQ(game().puddle["living"].size(), 1u);
    game() = core::Game{};
    store::initIn(dir);
    EXPECT_EQ(game().puddle["living"].size(), 1u) << "saved with the game";
}

}  // namespace
