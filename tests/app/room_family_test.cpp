// The family in the room: the nest egg laid two hours after moving in, its
// question (hatch, wait, give away), the parents in their own house by day
// and night, and the young pet's chatter and calls for mama and papa.
// With KT_SHEETS set, the question, the parents' house and the talking pet
// are written as BMPs into that folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/room/room.h"
#include "app/room/room_activity.h"
#include "app/room/room_family.h"
#include "app/room/room_life.h"
#include "app/room/room_lookups.h"
#include "app/room/room_services.h"
#include "app/room/room_signs.h"
#include "app/room/room_visit.h"
#include "app/room/room_walk.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/ui.h"
#include "core/family.h"
#include "core/house.h"
#include "echo_ear.h"
#include "frame_driver.h"
#include "gfx/beds.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "part_frame.h"
#include "room_fixture.h"
#include "store/store.h"
#include "support/bmp.h"
#include "support/builders.h"
#include "title_room_fixture.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"
#include "room_switches.h"

using app::Room;
using sound::Sfx;
using app::VisitPhase;

namespace {

constexpr int64_t kNoon = 1782043200;  // 2026-06-21 12:00 UTC

// When KT_SHEETS is unset nothing is written; otherwise the path is the folder, a slash, the name
// and ".bmp", so "nest_question" becomes that folder's nest_question.bmp, written at the 320 by
// 180 logical size.
void sheet(const gfx::Canvas& c, const char* name) {
    if (const char* dir = std::getenv("KT_SHEETS")) testsupport::writeLogicalBmp(c, 320, 180, std::string(dir) + "/" + name + ".bmp");
}

// A partner who moved in `ago` seconds before now, with the pet an adult.
void partnerMovedIn(core::Game& g, int64_t now, int64_t ago) {
    // The whole pet record is replaced, so nothing from an earlier case or test carries into the
    // couple's setup.
    g.pet = testsupport::petAt(core::Stage::Adult, now);
    g.pet.name = "Pip";
    g.pet.energy = 100;
    g.partner = core::makeSuitor(g.pet.look, 0.4, 0.3, 0.6, 0.7);
    g.partner.dates = 3;
    // The last date falls ten minutes before the move-in; once the egg is laid the room sets
    // lastDate to -1, which the tests below check.
    g.partner.lastDate = now - ago - 600;
    // The egg is due 7200 s after this instant; 7199 s is one second short.
    g.partner.movedIn = now - ago;
}

// The hatch, wait and give-away buttons of the open question, as drawn.
struct AskButtons {
    // Screen y of the two button rows: the wait row holds "Not yet" near x 108 and the confirm
    // button near x 212, the release row holds "Give away..." near x 160.
    int waitY, releaseY;
};
// Mirrors the question box layout: text wrapped at 224 px, 10 px per line, 76 px of frame plus 18
// for a release row, centred in 180 px unless that leaves 5 px or less, then placed at y 2. For
// three lines with release: h = 124, y0 = 28, y = 114, so waitY 121 and releaseY 139.
AskButtons askButtons(const std::string& text, bool offerRelease) {
    const int n = static_cast<int>(gfx::wrap(text, 224).size());
    const int h = n * 10 + 76 + (offerRelease ? 18 : 0);
    const int y0 = 180 - h > 5 ? (180 - h) / 2 : 2;
    const int y = y0 + 10 * n + 56;
    return {y + 7, y + 25};
}
// Must be the exact text the room shows, or the wrapped line count and so both button rows come
// out wrong.
std::string askText(const core::Game& g) {
    return app::fmt(i18n::T("nest.ask"), g.pet.name.c_str(), g.partner.name.c_str());
}

using roomfix::count;
using roomfix::heard;

// Noon local, the adult pet at home with its partner moved in two hours ago;
// nothing heard yet.
void noonWithPartner(app::App& a) {
    // start and timeScale are zeroed and the clock is set only through clockOffset; the tests move
    // time by changing clockOffset.
    a.start = 0;
    a.timeScale = 0;
    // The zone offset at that instant is subtracted, so the local reading of now() is 12:00.
    a.clockOffset = kNoon - app::tzOffsetAt(kNoon);  // noon local
    core::Game& g = store::game();
    partnerMovedIn(g, a.now(), 7200);
    g.here = g.petRoom = "living";
    // Sound counts start at zero for every test.
    heard().clear();
}

// The couple's egg in the living room.
void withEgg(core::Game& g) {
    // The egg takes both parents' looks and the pet's trait, with fixed values for the rest.
    g.nest = core::layNestEgg(g.pet.look, g.pet.trait, g.partner.look, 0.3, 0.2, 0.6, 0.4, 0.1);
    g.nest.room = "living";
    // x 84 is where the tests tap the egg to open its question.
    g.nest.x = 84;
    // Same text as the room writes when it lays the egg itself.
    g.nest.parents = "Pip & " + g.partner.name;
    // -1 is the mark the room leaves after laying, so no second egg is laid for this couple.
    g.partner.lastDate = -1;
}

// The couple moved out an hour ago; a young pet lives on.
void parentsAtHome(core::Game& g, int64_t now, core::Stage stage) {
    g.pet = testsupport::petAt(stage, now);
    g.pet.name = "Tiny";
    g.pet.energy = 100;
    // An empty partner record: no partner lives in the room.
    g.partner = core::Partner{};
    core::Grave mama, papa;
    mama.name = "Mama";
    // Gender 1 for mama and 0 for papa; record 0 of the family is the mother, as a later test
    // relies on.
    mama.look.gender = 1;
    papa.name = "Papa";
    papa.look.gender = 0;
    // Both share one cause and one death time an hour ago; a different cause or a newer grave ends
    // the parents' house.
    mama.cause = papa.cause = 7;
    mama.died = papa.died = now - 3600;
    mama.stageReached = papa.stageReached = 4;
    g.family = {mama, papa};
    g.generation = 1;
}

// The shell's clock at a local hour of the day of kNoon.
void localHour(app::App& a, int h, int m) {
    // Midnight of kNoon's day in the same frame as kNoon; localHour(a, 22, 0) gives kNoon plus ten
    // hours.
    const int64_t day = kNoon - 12 * 3600;
    const int64_t local = day + h * 3600 + m * 60;
    a.clockOffset = local - app::tzOffsetAt(local);
    // lastTick follows the jump, so the pet's last tick and the new clock agree.
    store::game().pet.lastTick = a.now();
}

// ---- end to end from the title ----

struct FamilyFromTitle : titleroom::Fixture {
    void prepare(core::Game& g) override {
        g.chest.day = int64_t{1} << 40;
        // 7100 s ago leaves the egg 100 s short of due when the room opens.
        partnerMovedIn(g, d.app.now(), 7100);
    }
};

TEST_F(FamilyFromTitle, TheEggIsLaidHatchedAndTheParentsLiveInTheirOwnHouse) {
    d.click(160, 80);  // Continue
    ASSERT_EQ(d.top(), "room");
    d.wait(1);
    EXPECT_FALSE(game().nest.present) << "moved in only 7100 s ago";
    // Only this shift brings the partnership to the 7200 s the egg needs.
    d.app.clockOffset += 100;  // 7200 s since moving in
    d.frame();
    // One frame after the clock reaches 7200 s the egg is there.
    ASSERT_TRUE(game().nest.present);
    EXPECT_EQ(game().nest.room, "living");
    EXPECT_EQ(game().nest.parents, "Pip & " + game().partner.name);
    EXPECT_EQ(game().partner.lastDate, -1);
    EXPECT_EQ(d.app.toast, "An egg! Pip and " + game().partner.name + " are parents.");
    const std::string mate = game().partner.name;

    // A click on the egg's x at height 140 opens the first question, which offers the release row.
    d.click(game().nest.x, 140);
    ASSERT_TRUE(room().family.nestAskOpen);
    EXPECT_FALSE(room().family.nestAskRelease);
    d.frame();
    sheet(d.canvas, "nest_question");
    const AskButtons b = askButtons(askText(game()), true);
    // Kept before hatching, to check that Pip's record keeps the pet's birth time.
    const int born = static_cast<int>(game().pet.born);
    d.click(212, b.waitY);  // Hatch now
    ASSERT_EQ(d.top(), "name");
    EXPECT_FALSE(game().hasPet);
    EXPECT_EQ(game().generation, 1);
    // Hatching moves both parents into the family book: record 0 is the pet, record 1 the partner,
    // with one cause and one death time.
    ASSERT_EQ(game().family.size(), 2u);
    const core::Grave& pip = game().family[0];
    const core::Grave& partner = game().family[1];
    EXPECT_EQ(pip.name, "Pip");
    EXPECT_EQ(partner.name, mate);
    EXPECT_EQ(pip.cause, 7);
    EXPECT_EQ(partner.cause, 7);
    EXPECT_EQ(pip.died, partner.died);
    EXPECT_EQ(partner.stageReached, pip.stageReached);
    // The partner's record takes the moved-in instant, 7200 s before now, as its birth.
    EXPECT_EQ(partner.born, d.app.now() - 7200);
    EXPECT_EQ(pip.born, born);
    EXPECT_FALSE(game().partner.present);

    d.type("Tiny");
    d.key(app::Key::Enter);
    ASSERT_EQ(d.top(), "room");
    EXPECT_EQ(game().pet.name, "Tiny");
    // Naming the new pet uses up the egg.
    EXPECT_FALSE(game().nest.present) << "the naming screen started the pet from the egg";
    // The parents' house exists now; 0 is returned here and -1 once it ends.
    EXPECT_EQ(app::homeParents(game()), 0);

    // Walk right, door by door, to the parents' living room (noon: awake).
    for (int i = 0; i < 12 && game().here != "parents_living"; ++i) {
        d.key(app::Key::Right);
        d.wait(1.5);
    }
    ASSERT_EQ(game().here, "parents_living");
    // Half a second more lets the room place both parents before they are checked.
    d.wait(0.5);
    EXPECT_TRUE(room().family.parentsLife[0].placed);
    EXPECT_TRUE(room().family.parentsLife[1].placed);
    EXPECT_FALSE(room().family.parentsLife[0].asleep);
    sheet(d.canvas, "parents_day");

    // The family book on the graveyard screen shows both.
    d.app.screens.push_back(app::makeGraveyard());
    d.frame();
    // The Family tab of the graveyard screen.
    d.click(175, 8);  // Family
    d.frame();
    sheet(d.canvas, "family_book");
    // The partner, record 1, is drawn above Pip, record 0: the book lists newest first.
    EXPECT_TRUE(frontdrv::showsText(d.canvas, 22, 28, mate, 0xff2b1d33)) << "newest first";
    EXPECT_TRUE(frontdrv::showsText(d.canvas, 22, 48, "Pip", 0xff2b1d33));
}

// ---- the room alone ----

class Family : public ::testing::Test {
protected:
    void SetUp() override {
        // The game is started and the clear weather switch taken into the room before the couple
        // is set up, so the room starts with that weather.
        roomfix::startGame();
        testsupport::useSwitches({{"WEATHER", "clear"}});
        roomfix::takeSwitches(*room);
        noonWithPartner(a);
        roomfix::hearRoom();
        // The canvas matches the 320 by 180 logical size the sheets are written at.
        canvas.w = 320;
        canvas.h = 180;
        app::ui::setView(0);
    }
    void TearDown() override {
        // Switches are reset so no later test sees this one's.
        roomfix::stopHearing();
        testsupport::useSwitches();
    }
    core::Game& game() { return store::game(); }
    // Each step updates and redraws, so a sheet taken after run shows the last frame.
    void step(double dt = 0.05) {
        a.beginFrame();
        a.t += dt;
        room->update(a, dt);
        draw();
    }
    void draw() {
        canvas.clear(0xff000000);
        app::ui::origin(canvas, 0);
        app::ui::originY(canvas, 0);
        room->draw(a, canvas);
    }
    void run(double seconds) {
        // About seconds / 0.05 frames; the summed doubles can add one more frame.
        for (double s = 0; s < seconds; s += 0.05) step();
    }
    // The click is set after beginFrame, so it is seen by this one update only.
    void tap(int x, int y) {
        a.beginFrame();
        a.mouseX = x;
        a.mouseY = y;
        a.clicked = true;
        a.t += 0.05;
        room->update(a, 0.05);
        draw();
    }
    void withEgg() { ::withEgg(game()); }
    void parentsAtHome(core::Stage stage) { ::parentsAtHome(game(), a.now(), stage); }
    void localHour(int h, int m = 0) { ::localHour(a, h, m); }
    // A new room reads the game and switches as they stand now; tests call it after changing
    // either.
    void makeRoom() { room = std::make_unique<Room>(); }

    app::App a{0};
    std::unique_ptr<Room> room = std::make_unique<Room>();
    gfx::Canvas canvas;
};

// The records the family's steps take.
struct FamilyParts {
    // Assigning a fresh FamilyParts puts every record back to a new room's state.
    app::Family family;
    app::PartnerHome partner;
    app::PetWalk walk;
    app::PetSigns signs;
    app::Visit visit;
    app::Activity activity;
};

// The family's steps on their own, at the same noon with the same couple,
// handed the frame and services the room hands them.
class FamilyPart : public ::testing::Test {
protected:
    void SetUp() override {
        // No switches are taken here, unlike the whole-room fixture.
        noonWithPartner(a);
        roomfix::hearRoom();
    }
    void TearDown() override { roomfix::stopHearing(); }
    core::Game& game() { return store::game(); }
    // One frame of the family's steps in the room's order: the egg and the
    // parents at home, then the young pet's talk.
    void step(double dt = 0.05) {
        part.t += dt;
        // Frame and services are built again after t moves, so each step sees the current time.
        const app::RoomFrame f = part.frame();
        app::RoomServices s = part.services();
        // familyTick handles the egg and the parents; talkTick then reads the same family and walk
        // records along with signs, visit and activity.
        app::familyTick(f, s, parts.family, parts.partner, parts.walk, dt);
        app::talkTick(f, s, parts.family, parts.signs, parts.visit, parts.walk, parts.activity, dt);
    }
    void run(double seconds) {
        for (double s = 0; s < seconds; s += 0.05) step();
    }
    void withEgg() { ::withEgg(game()); }
    void parentsAtHome(core::Stage stage) { ::parentsAtHome(game(), a.now(), stage); }
    void localHour(int h, int m = 0) { ::localHour(a, h, m); }

    partfix::PartFrame part;
    app::App& a = part.app;
    FamilyParts parts;
};

TEST_F(FamilyPart, TheEggComesOnlyAfterTwoHoursWithTheAdultPetAwakeAndOnlyOnce) {
    struct Case {
        int64_t ago;
        core::Stage stage;
        bool asleep;
        bool laid;
    } cases[] = {
        {7199, core::Stage::Adult, false, false},
        {7200, core::Stage::Adult, false, true},
        {7200, core::Stage::Senior, false, true},
        {7200, core::Stage::Teen, false, false},
        {7200, core::Stage::Adult, true, false},
    };
    for (const Case& c : cases) {
        // Each case sets its own move-in time, stage and sleep, so cases do not affect each other.
        partnerMovedIn(game(), a.now(), c.ago);
        game().pet.stage = c.stage;
        game().pet.asleep = c.asleep;
        game().nest = core::NestEgg{};
        parts = FamilyParts{};  // as a room made now has them
        step();
        EXPECT_EQ(game().nest.present, c.laid) << c.ago << " s, stage " << static_cast<int>(c.stage);
        if (!c.laid) continue;
        EXPECT_EQ(game().partner.lastDate, -1);
        // Beside the basket, 40 px toward the centre (basket at 150 gives 190, at 250 gives 210),
        // or 30 px right of the pet with no basket, clamped to 20..300: a pet at 280 gives 300.
        EXPECT_EQ(game().nest.x, std::clamp(app::basketX(store::game()) >= 0 ? app::basketX(store::game()) + (app::basketX(store::game()) <= 160 ? 40 : -40)
                                                                 : static_cast<int>(std::lround(parts.walk.petX)) + 30,
                                            20, 300));
        // No second egg in the same partnership.
        game().nest = core::NestEgg{};
        step();
        EXPECT_FALSE(game().nest.present);
    }
}

TEST_F(Family, NestAskSwitchOpensTheQuestionAndNeverLeavesTheRoomDeaf) {
    struct Case {
        const char* value;
        bool egg;
        bool open;
        bool release;
    } cases[] = {
        {"1", true, true, false},
        {"release", true, true, true},
        {"1", false, false, false},
        {"release", false, false, false},
    };
    for (const Case& c : cases) {
        // "1" opens the hatch question and "release" the give-away one, but only when an egg
        // exists.
        testsupport::useSwitches({{"WEATHER", "clear"}, {"NESTASK", c.value}});
        game().nest = core::NestEgg{};
        game().here = game().petRoom = "living";
        if (c.egg) withEgg();
        // The room is made after the switch is set, so it opens with it.
        makeRoom();
        step();
        EXPECT_EQ(room->family.nestAskOpen, c.open) << c.value << (c.egg ? " with egg" : " without egg");
        EXPECT_EQ(room->family.nestAskRelease, c.release) << c.value;
        // The Back key always closes an open question; then the arrows move.
        a.beginFrame();
        a.keys.push_back(app::Key::Back);
        room->update(a, 0.05);
        draw();
        EXPECT_FALSE(room->family.nestAskOpen);
        a.beginFrame();
        a.keys.push_back(app::Key::Right);
        room->update(a, 0.05);
        draw();
        // Moving out of the living room shows the keys reach the pet again.
        EXPECT_NE(game().here, "living") << "the room answers the keys again";
    }
}

TEST_F(Family, WaitingKeepsTheEggAndGivingItAwaySendsThePartnerOffWithIt) {
    withEgg();
    step();
    // Tapping the egg opens the question with a knock.
    tap(84, 140);
    ASSERT_TRUE(room->family.nestAskOpen);
    EXPECT_EQ(count(Sfx::Knock), 1);
    draw();
    const AskButtons b = askButtons(askText(game()), true);
    // The left button of the wait row keeps everything as it was.
    tap(108, b.waitY);  // Not yet
    EXPECT_FALSE(room->family.nestAskOpen);
    EXPECT_TRUE(game().nest.present);
    EXPECT_TRUE(game().partner.present);
    EXPECT_TRUE(game().hasPet);

    tap(84, 140);
    ASSERT_TRUE(room->family.nestAskOpen);
    draw();
    // The release row does not give the egg away yet; it opens a second question.
    tap(160, b.releaseY);  // Give away...
    ASSERT_TRUE(room->family.nestAskRelease);
    draw();
    const std::string name = game().partner.name;
    // The confirming question has no release row, so its buttons are computed without one and its
    // confirm button sits on the wait row.
    const AskButtons r =
        askButtons(app::fmt(i18n::T("nest.release_ask"), name.c_str()), false);
    tap(212, r.waitY);  // Give away
    EXPECT_FALSE(room->family.nestAskOpen);
    EXPECT_FALSE(game().partner.present);
    EXPECT_FALSE(game().nest.present) << "the partner took the egg";
    // The pet stays single for at least 259200 s, three days.
    EXPECT_GE(game().singleUntil, a.now() + 259200);
    EXPECT_TRUE(game().hasPet);
    EXPECT_EQ(a.toast, name + " takes the egg and says goodbye.");
    // Giving the egg away writes no family records.
    EXPECT_EQ(game().family.size(), 0u);
}

TEST_F(FamilyPart, GarlicDrivesThePartnerOutWithTheEgg) {
    withEgg();
    step();
    app::RoomFrame f = part.frame();
    const std::string name = game().partner.name;
    // Set beforehand to show the leaving partner clears it.
    parts.visit.roseGiven = true;
    app::RoomServices s = part.services();
    // The final true selects the garlic leaving, which takes the egg with it and squeaks once.
    app::partnerLeaves(f, s, parts.family, parts.partner, parts.visit, parts.walk, true);
    EXPECT_FALSE(parts.visit.roseGiven) << "the partner leaves as a visitor with no rose";
    EXPECT_FALSE(game().nest.present);
    EXPECT_EQ(a.toast, name + " smells the garlic breath and leaves with the egg!");
    EXPECT_EQ(count(Sfx::Squeak), 1);
}

TEST_F(Family, TheParentsLiveInTheLivingRoomByDayAndSleepInBedAtNight) {
    // parentsRoomAt takes seconds of the local day; the edges tested are 7:00 and 21:59:59 in the
    // living room and 22:00 in the bedroom.
    EXPECT_STREQ(app::parentsRoomAt(7 * 3600), "parents_living");
    EXPECT_STREQ(app::parentsRoomAt(21 * 3600 + 3599), "parents_living");
    EXPECT_STREQ(app::parentsRoomAt(22 * 3600), "parents_bedroom");
    // A negative time, as before midnight, still falls in the bedroom hours.
    EXPECT_STREQ(app::parentsRoomAt(-3600), "parents_bedroom");  // 23:00 the day before

    parentsAtHome(core::Stage::Baby);
    game().here = "parents_living";
    // The pet's own room stays "living"; only the shown room is the parents'.
    game().petRoom = "living";
    localHour(7);
    makeRoom();
    step();
    EXPECT_EQ(app::homeParents(game()), 0);
    EXPECT_TRUE(room->family.parentsLife[0].placed);
    EXPECT_FALSE(room->family.parentsLife[0].asleep);
    run(3);
    sheet(canvas, "parents_living_day");
    // A tap on an awake parent: a hop with hearts and a giggle.
    const double x = room->family.parentsLife[0].x;
    tap(static_cast<int>(x), 130);
    // The sum passes whichever parent the tap reaches.
    EXPECT_GT(room->family.parentsLife[0].hop + room->family.parentsLife[1].hop, 0);
    EXPECT_EQ(count(Sfx::Giggle), 1);

    game().here = "parents_bedroom";
    localHour(22);
    makeRoom();
    step();
    ASSERT_TRUE(room->family.parentsLife[1].placed);
    EXPECT_TRUE(room->family.parentsLife[1].asleep);
    // With no bed a sleeping parent stays at x 200.
    EXPECT_EQ(room->family.parentsLife[1].x, 200) << "no bed: asleep where they stand";
    // With a double bed they lie in its two places.
    const core::Placed bed = testsupport::piece("bed_double", 150, 146);
    testsupport::place(game(), "parents_bedroom", bed);
    makeRoom();
    step();
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(room->family.parentsLife[k].x, gfx::bedSpotX(bed.id, bed.x, bed.flip, k));
    run(1);
    sheet(canvas, "parents_bed_night");
    run(1);
    sheet(canvas, "parents_bedroom_night");
    heard().clear();
    // A sleeping parent answers a tap with a snore, no giggle and no hop.
    tap(static_cast<int>(room->family.parentsLife[1].x), 130);
    EXPECT_EQ(count(Sfx::Snore), 1);
    EXPECT_EQ(count(Sfx::Giggle), 0);
    EXPECT_EQ(room->family.parentsLife[1].hop, 0);

    // A newer grave ends the parents' house; so does a family of another cause.
    core::Grave later;
    // A grave newer than the family's death time ends the parents' house.
    later.died = a.now();
    game().grave.push_back(later);
    EXPECT_EQ(app::homeParents(game()), -1);
    game().grave.clear();
    // So does a family whose last record has another cause.
    game().family.back().cause = 1;
    EXPECT_EQ(app::homeParents(game()), -1);
}

// ---- the young pet's chatter ----

TEST_F(Family, TheYoungPetSaysWhatItNeedsFirst) {
    struct Case {
        double satiety, energy, fun;
        const char* says;
    } cases[] = {
        {20, 10, 10, "Hungry!"},
        {80, 20, 10, "Sleepy..."},
        {80, 80, 30, "Play?"},
    };
    for (const Case& c : cases) {
        testsupport::useSwitches({{"WEATHER", "clear"}, {"TALK", "1"}});
        parentsAtHome(core::Stage::Child);
        // With no family records there are no calls for mama or papa to take the turn.
        game().family.clear();
        game().here = game().petRoom = "living";
        game().pet.satiety = c.satiety;
        game().pet.energy = c.energy;
        game().pet.fun = c.fun;
        makeRoom();
        // Quiet for the first 1.8 s, speaking by 2.2 s.
        run(1.8);
        EXPECT_EQ(room->signs.bubbleTime, 0) << c.says;
        run(0.4);
        EXPECT_EQ(room->signs.bubbleText, c.says);
        EXPECT_GT(room->signs.bubbleTime, 2.0);
        // After speaking the next chatter is 599 to 1500 s away.
        EXPECT_GE(room->signs.talkTimer, 599);
        EXPECT_LE(room->signs.talkTimer, 1500);
    }
    sheet(canvas, "young_pet_talking");
}

TEST_F(FamilyPart, ASatisfiedBabyLovesGigglesOrCallsInTheRightShares) {
    parentsAtHome(core::Stage::Baby);
    game().here = game().petRoom = "living";
    // A fixed generator: the shares are those of its 400 draws in every run,
    // not a chance of falling outside them.
    part.seed(0x2545f4914f6cdd1dULL);
    int love = 0, giggle = 0, call = 0;
    for (int i = 0; i < 400; ++i) {
        // The timer is nearly run out, so every step makes the baby speak once.
        parts.signs.talkTimer = 0.01;
        step();
        const std::string& s = parts.signs.bubbleText;
        love += s == "Love you!";
        giggle += s == "Hee hee!";
        call += s == "Mama!" || s == "Papa!";
        // Needs are refilled after each draw, so every draw is made by a satisfied baby.
        game().pet.satiety = game().pet.energy = game().pet.fun = 100;
    }
    // Every draw was one of the three sayings.
    EXPECT_EQ(love + giggle + call, 400);
    EXPECT_NEAR(love / 400.0, 0.35, 0.08);
    EXPECT_NEAR(giggle / 400.0, 0.25, 0.08);
    EXPECT_NEAR(call / 400.0, 0.40, 0.08);
}

TEST_F(FamilyPart, AFriendVisitingHoldsTheChatterAtTwentySeconds) {
    parentsAtHome(core::Stage::Baby);
    game().here = game().petRoom = "living";
    // The chatter would be due within a second if no friend were there.
    parts.signs.talkTimer = 1;
    parts.visit.here = true;
    run(2);
    EXPECT_EQ(parts.signs.bubbleTime, 0);
    // While the friend is there the timer is held at 20 s or more.
    EXPECT_GE(parts.signs.talkTimer, 20);
    parts.visit.here = false;
    run(19.5);
    // The 20 s hold starts from the frame the friend leaves.
    EXPECT_EQ(parts.signs.bubbleTime, 0) << "quiet until 20 s after the friend left";
    run(1);
    EXPECT_GT(parts.signs.bubbleTime, 0);
}

TEST_F(FamilyPart, AtTheParentsHouseTheBabyCallsThreeTimesAndTheParentComes) {
    parentsAtHome(core::Stage::Baby);
    game().here = game().petRoom = "parents_living";
    localHour(12);
    // The current log path is kept and restored before the temporary log is read.
    const std::string before = logpath();
    const std::string log = testsupport::makeTempDir("family-log") + "/log.txt";
    loginit(log);
    run(7.9);
    EXPECT_EQ(parts.family.parentCalls, 0);
    run(0.3);
    ASSERT_EQ(parts.family.parentCalls, 1) << "the first call within 8 s";
    EXPECT_TRUE(parts.signs.bubbleText == "Mama!" || parts.signs.bubbleText == "Papa!");
    const int k = parts.signs.bubbleText == "Mama!" ? 0 : 1;
    // The called parent walks to 14 px beside the pet, on its own side, within 12..308; the 20 px
    // tolerance covers where it stands when checked.
    EXPECT_NEAR(parts.family.parentsLife[k].targetX,
                std::clamp(parts.walk.petX + (parts.family.parentsLife[k].x < parts.walk.petX ? -14 : 14), 12.0, 308.0),
                20);
    // After a call the next one is 29 to 60 s away.
    EXPECT_GE(parts.signs.talkTimer, 29);
    EXPECT_LE(parts.signs.talkTimer, 60);
    // Two waits of 61 s, longer than the 60 s most, bring the second and third calls.
    run(61);
    run(61);
    EXPECT_EQ(parts.family.parentCalls, 3);
    run(130);
    EXPECT_EQ(parts.family.parentCalls, 3) << "no fourth call during one stay";
    loginit(before);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int calls = 0;
    // The marker is 23 characters long, so the four characters after it are the word said; ++at
    // resumes the search past each find.
    for (size_t at = 0; (at = text.find("[INFO] little one says ", at)) != std::string::npos; ++at) {
        const std::string said = text.substr(at + 23, 4);
        calls += said == "mama" || said == "papa";
    }
    EXPECT_EQ(calls, 3) << text;

    // Leaving the parents resets the count.
    game().here = game().petRoom = "living";
    // One step in another room puts the count back to zero.
    step();
    EXPECT_EQ(parts.family.parentCalls, 0);
}

TEST_F(Family, TappingAnAwakeParentMakesTheBabyCallSoon) {
    parentsAtHome(core::Stage::Baby);
    game().here = game().petRoom = "parents_living";
    localHour(12);
    makeRoom();
    step();
    room->signs.talkTimer = 500;
    // With one call made, a tap should bring the second.
    room->family.parentCalls = 1;  // the first call is made already
    tap(static_cast<int>(room->family.parentsLife[0].x), 130);
    // From 500 s down to at most 0.6 s, so the call comes within the next 0.7 s.
    EXPECT_LE(room->signs.talkTimer, 0.6);
    run(0.7);
    EXPECT_EQ(room->family.parentCalls, 2);
}

TEST_F(Family, AParentOutVisitingIsNeitherTappedNorAtHome) {
    parentsAtHome(core::Stage::Baby);
    game().here = game().petRoom = "parents_living";
    localHour(12);
    makeRoom();
    step();
    room->signs.talkTimer = 500;
    room->visit.here = true;
    // The visitor is the parent record homeParents gives, so that parent is out, not at home.
    room->visit.parent = app::homeParents(game());  // the first one is out
    tap(static_cast<int>(room->family.parentsLife[0].x), 130);
    EXPECT_EQ(room->family.parentsLife[0].hop, 0) << "nobody there to hop";
    // The tap on the missing parent leaves the chatter timer where it was.
    EXPECT_GT(room->signs.talkTimer, 0.6);
}

// ---- the suitor's rose and the partner at home ----

TEST_F(Family, ARoseOnADateCountsOneDateAndASecondTapOnlyWaves) {
    core::Game& g = game();
    g.partner.movedIn = 0;  // still courting
    g.partner.dates = 1;
    g.partner.lastDate = a.now() - 3600;
    // Two roses, so the check that the second tap takes none is meaningful.
    core::addItem(g.inv, "rose", 2);
    room->visit.here = true;
    room->visit.isDate = true;
    room->visit.phase = VisitPhase::Staying;
    // Placed and standing, so taps near x 220 hit the suitor.
    room->visit.x = room->visit.targetX = 220;
    step();
    heard().clear();  // what the suitor itself plays on the first frame is not the rose's
    tap(216, 130);
    EXPECT_TRUE(room->visit.roseGiven);
    // Giving the rose adds one to dates and takes one rose.
    EXPECT_EQ(g.partner.dates, 2) << "a rose counts as a date";
    EXPECT_EQ(core::countOf(g.inv, "rose"), 1);
    EXPECT_EQ(count(Sfx::Kiss), 1);
    EXPECT_EQ(a.toast, g.partner.name + " loves the rose!");
    sheet(canvas, "date_rose");
    // The second tap on the same visit only waves and hops.
    tap(222, 120);
    EXPECT_EQ(g.partner.dates, 2);
    EXPECT_EQ(core::countOf(g.inv, "rose"), 1) << "one rose a date";
    EXPECT_GT(room->visit.hop, 0);
    EXPECT_EQ(a.toast, g.partner.name + " waves at you.");
    tap(250, 130);  // beside the suitor: not taken
    EXPECT_EQ(a.toast, g.partner.name + " waves at you.");
}

TEST_F(Family, ANewVisitForgetsTheRoseAndWithoutOneTheSuitorAsksForIt) {
    core::Game& g = game();
    g.partner.movedIn = 0;
    g.partner.dates = 1;
    // The rose of an earlier visit is forgotten when the bell rings.
    room->visit.roseGiven = true;
    // The bell rings on the next step, starting a new visit.
    room->visit.nextVisitIn = 0.01;
    step();
    ASSERT_TRUE(room->visit.here);
    EXPECT_FALSE(room->visit.roseGiven);
    room->visit.isDate = true;
    room->visit.phase = VisitPhase::Staying;
    room->visit.x = room->visit.targetX = 200;
    step();
    tap(200, 140);
    // With no rose in the bag the suitor asks for one and no date is counted.
    EXPECT_EQ(a.toast, "Give a rose from the garden!");
    EXPECT_EQ(g.partner.dates, 1);
    EXPECT_FALSE(room->visit.roseGiven);
    // A friend staying is no suitor: the tap goes elsewhere.
    room->visit.isDate = false;
    a.toast.clear();
    tap(200, 140);
    EXPECT_NE(a.toast, "Give a rose from the garden!");
}

TEST_F(Family, TappingThePartnerAtHomeWaves) {
    // With the egg laid the partner lives in the room.
    game().partner.lastDate = -1;  // the couple's egg is laid already
    run(0.5);
    // A non-negative x shows the partner has been placed.
    ASSERT_GE(room->partner.x, 0);
    const int x = static_cast<int>(std::lround(room->partner.x));
    heard().clear();
    tap(x + 10, 146);
    // The tolerance covers the frame in which the tap is handled.
    EXPECT_NEAR(room->partner.hop, 0.8, 0.06);
    EXPECT_EQ(count(Sfx::Hello), 1);
    EXPECT_EQ(a.toast, game().partner.name + " waves at you.");
}

TEST_F(FamilyPart, AVisitingParentIsCalledByItsGenderAndComesOver) {
    parentsAtHome(core::Stage::Baby);
    game().here = game().petRoom = "living";
    parts.signs.talkTimer = 600;
    parts.visit.here = true;
    parts.visit.phase = VisitPhase::Coming;  // still coming in: the pet keeps quiet
    // Record 0, the mother, is the visitor.
    parts.visit.parent = 0;
    parts.visit.x = parts.visit.targetX = 260;
    step();
    // While the visitor is still coming in, the timer is held at 20 s or more and no call is made.
    EXPECT_GE(parts.signs.talkTimer, 20);
    EXPECT_EQ(parts.family.parentCalls, 0);
    parts.visit.phase = VisitPhase::Staying;
    // The stay starts now, so the first call is timed from here.
    parts.visit.time = 0;
    run(7.9);
    EXPECT_EQ(parts.family.parentCalls, 0);
    run(0.3);
    ASSERT_EQ(parts.family.parentCalls, 1) << "the first call within 8 s";
    EXPECT_EQ(parts.signs.bubbleText, "Mama!") << "family record 0 is the mother";
    const double petX = parts.walk.petX;
    // The visiting parent walks to 14 px beside the pet on its own side, within 12..308.
    EXPECT_NEAR(parts.visit.targetX, std::clamp(petX + (parts.visit.x < petX ? -14 : 14), 12.0, 308.0),
                20);
    // A friend is no parent: the calls stop and the count starts again.
    parts.visit.parent = -1;
    step();
    // A friend clears the call count and holds the chatter again.
    EXPECT_EQ(parts.family.parentCalls, 0);
    EXPECT_GE(parts.signs.talkTimer, 20);
}

}  // namespace
