// The birds of the grounds: when they come, how many, where they perch and
// when they leave, frame by frame as the room draws them; the player's way
// out into the garden. With KT_SHEETS set every outdoor room is written as
// BMP in the four seasons and by night.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/room/room.h"
#include "app/room/room_ambience.h"
#include "app/screens.h"
#include "app/video.h"
#include "frame_driver.h"
#include "gfx/canvas.h"
#include "room_fixture.h"
#include "support/builders.h"

using app::Bird;
using app::BirdState;
using app::Room;

namespace {

// Seconds since midnight at midday, 12 × 3600; it is the default day second, and birdDay holds for
// it, so birds may come.
constexpr int kNoonSec = 43200;

// Each test stands in a garden with no pieces, so no tree is there and every bird crosses. frame()
// advances the clock and calls drawBirds directly, so arrivals, flight and departures all happen
// inside drawing.
class RoomBirds : public ::testing::Test {
protected:
    void SetUp() override {
        roomfix::startGame();
        game().here = game().petRoom = "garden";
        game().house["garden"] = {};
        a.t = 10;
    }

    core::Game& game() { return store::game(); }
    std::vector<Bird>& birds() { return room->ambience.birds; }

    // One drawn frame of the birds dt seconds after the last.
    void frame(double dt = 0.05, int daySecond = kNoonSec, bool bad = false) {
        // The clock moves before drawing, so drawBirds sees dt elapsed. frame(0) draws without
        // time passing, which lets a test read the wait set on entry.
        a.t += dt;
        // The RoomFrame is rebuilt from the game on every call, so a change to game().here takes
        // effect on the next frame.
        app::RoomFrame f = room->frame(a, game(), game().pet);
        // The canvas is cleared to opaque black, so any pixel that differs from 0xff000000 was
        // drawn by the birds.
        canvas.clear(0xff000000);
        app::RoomServices s = room->services();
        // When bad is true it stands for rain, as the rain test uses it.
        app::drawBirds(f, s, room->ambience, room->hand, canvas, a.t, daySecond, bad);
    }

    // Frames over s seconds; the largest number of birds seen at once.
    size_t run(double s, int daySecond = kNoonSec, bool bad = false) {
        size_t most = 0;
        // The frame count is s / 0.05 truncated, so s is covered in whole 0.05 s steps and any
        // remainder is dropped.
        for (int k = 0; k < static_cast<int>(s / 0.05); ++k) {
            frame(0.05, daySecond, bad);
            // The sky is sampled after every frame, so the peak is the largest count any single
            // drawn frame held.
            most = std::max(most, birds().size());
        }
        return most;
    }

    // The Room is made again after the BIRDS switch is set, replacing the one built with the
    // fixture.
    void manyBirds() {
        testsupport::useSwitches({{"BIRDS", "1"}});
        room = std::make_unique<Room>();
        // A fixed generator: the shares of perching and crossing birds are
        // then the same in every run.
        room->rngSeeded = true;
        room->rngState = 2024;
    }

    app::App a{0};
    std::unique_ptr<Room> room = std::make_unique<Room>();
    gfx::Canvas canvas;
};

// Day is 23400 < second < 72000: 23400 is 6.5 × 3600 and 72000 is 20 × 3600, and both bounds are
// excluded.
TEST(BirdDay, FromHalfPastSixToEight) {
    struct Case {
        int second;
        bool day;
    };
    for (const Case c : {Case{0, false}, Case{23400, false}, Case{23401, true}, Case{kNoonSec, true},
                         Case{71999, true}, Case{72000, false}, Case{86399, false}})
        EXPECT_EQ(app::birdDay(c.second), c.day) << c.second;
}

// frame(0) starts the wait at 3 to 9 s. Running to 0.1 s short of it shows no bird, and 0.2 s more
// crosses it, so exactly one arrives.
TEST_F(RoomBirds, FirstBirdThreeToNineSecondsAfterEntering) {
    frame(0);
    EXPECT_GE(room->ambience.birdTimer, 3);
    EXPECT_LE(room->ambience.birdTimer, 9);
    const double wait = room->ambience.birdTimer;
    run(wait - 0.1);
    EXPECT_TRUE(birds().empty());
    run(0.2);
    EXPECT_EQ(birds().size(), 1u);
}

// With the switch, the first wait is 0.2 s. After 0.15 s nothing has come; at 0.25 s there is one
// bird. At 1.15 s there is still one, and by 1.35 s a second has come about a second after the
// first.
TEST_F(RoomBirds, ManyBirdsSwitchBringsOneAfterAFifthOfASecondThenEverySecond) {
    manyBirds();
    frame(0);
    EXPECT_DOUBLE_EQ(room->ambience.birdTimer, 0.2);
    run(0.15);
    EXPECT_TRUE(birds().empty());
    run(0.1);
    ASSERT_EQ(birds().size(), 1u);
    run(0.9);
    EXPECT_EQ(birds().size(), 1u);
    run(0.2);
    EXPECT_EQ(birds().size(), 2u);
}

// Over 120 s, one bird a second would far exceed three if nothing limited them, so a peak of
// exactly 3 shows the cap.
TEST_F(RoomBirds, NeverMoreThanThreeAtOnce) {
    manyBirds();
    EXPECT_EQ(run(120), 3u);
}

// A right-flying bird starts left of x 0 and a left-flying one right of x 320. Its speed is 38 to
// 60 px/s, and the sign of vx matches its facing.
TEST_F(RoomBirds, CrossingBirdsEnterAtTheEdgeAndLeaveTheView) {
    manyBirds();
    frame(0);
    run(0.25);
    ASSERT_EQ(birds().size(), 1u);
    const Bird b = birds()[0];
    EXPECT_EQ(b.state, BirdState::Crossing) << "no tree, no perch";
    EXPECT_TRUE(b.facingLeft ? b.x > 320 : b.x < 0) << b.x;
    EXPECT_GE(b.y, 27.5);
    EXPECT_LE(b.y, 68.5);
    EXPECT_GE(std::abs(b.vx), 38);
    EXPECT_LE(std::abs(b.vx), 60);
    EXPECT_EQ(b.vx < 0, b.facingLeft);
    // At 38 px/s or more it has crossed within ten seconds; no other comes meanwhile.
    room->hand.editMode = true;
    // Edit mode stops new arrivals, so an empty sky after 10 s shows the first bird has flown out:
    // 320 px at 38 px/s takes about 8.4 s.
    run(10);
    EXPECT_TRUE(birds().empty());
}

// There is a tree at (200, 140). Over 600 frames (30 s), each newly added bird is counted as
// perching (Approaching) or crossing.
TEST_F(RoomBirds, WithTreesMostBirdsPerchInTheCrown) {
    manyBirds();
    game().house["garden"] = {testsupport::piece("tree", 200, 140)};
    int perching = 0, crossing = 0;
    for (int k = 0; k < 600; ++k) {
        const size_t before = birds().size();
        frame();
        if (birds().size() > before) {
            const Bird& b = birds().back();
            (b.state == BirdState::Approaching ? perching : crossing)++;
            if (b.state == BirdState::Approaching) {
                EXPECT_GE(b.tx, 200 - 11);  // the middle half of the 44-px crown
                EXPECT_LT(b.tx, 200 + 11);
                // The perch height is 140 − 72 + 4 = 72.
                EXPECT_DOUBLE_EQ(b.ty, 140 - 72 + 4);
            }
        }
    }
    // Perching birds must outnumber half the crossers, while some birds must still cross.
    EXPECT_GT(perching, crossing / 2);
    EXPECT_GT(crossing, 0);
}

TEST_F(RoomBirds, PerchedBirdsTakeOffWhenRainBegins) {
    manyBirds();
    game().house["garden"] = {testsupport::piece("tree", 200, 140)};
    bool perched = false;
    // The test waits up to 4000 frames (200 s) until at least one bird sits in the tree.
    for (int k = 0; k < 4000 && !perched; ++k) {
        frame();
        perched = std::any_of(birds().begin(), birds().end(),
                              [](const Bird& b) { return b.state == BirdState::Perched; });
    }
    ASSERT_TRUE(perched);
    std::vector<Bird> before = birds();
    frame(0.05, kNoonSec, true);
    // Birds are matched by index across the rainy frame, so the order in the list must hold for
    // that frame.
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].state != BirdState::Perched) continue;
        EXPECT_EQ(birds()[i].state, BirdState::Leaving);
        EXPECT_DOUBLE_EQ(birds()[i].vx, birds()[i].facingLeft ? -45 : 45);
        EXPECT_DOUBLE_EQ(birds()[i].vy, -30);  // nothing else moves it in the frame it takes off
    }
    const size_t present = birds().size();
    run(2, kNoonSec, true);
    // The count may only fall during 2 s of rain.
    EXPECT_LE(birds().size(), present) << "no bird comes in the rain";
}

TEST_F(RoomBirds, NoBirdComesAtNightOrInEditMode) {
    manyBirds();
    // At second 23400 the day has not begun, so no bird comes even with the short timer.
    EXPECT_EQ(run(10, 23400), 0u);
    room->hand.editMode = true;
    EXPECT_EQ(run(10), 0u);
    room->hand.editMode = false;
    frame();
    EXPECT_EQ(birds().size(), 1u) << "the timer ran out long ago";
}

// On the porch a tree is present, yet every bird only crosses. Each flies at y 27.5 to 50.5 and at
// 19 to 30 px/s, half the garden's speed range.
TEST_F(RoomBirds, PorchBirdsAreDistantAndNeverPerch) {
    manyBirds();
    game().here = "porch";
    game().house["porch"] = {testsupport::piece("tree", 160, 140)};
    for (int k = 0; k < 1200; ++k) {
        const size_t before = birds().size();
        frame();
        for (const Bird& b : birds()) EXPECT_EQ(b.state, BirdState::Crossing);
        if (birds().size() > before) {
            const Bird& b = birds().back();
            EXPECT_GE(b.y, 27.5);
            EXPECT_LE(b.y, 50.5);
            EXPECT_GE(std::abs(b.vx), 19);
            EXPECT_LE(std::abs(b.vx), 30);
        }
    }
}

// Going indoors to "living" removes the birds and draws nothing. Coming back starts an empty sky
// with a fresh 0.2 s wait.
TEST_F(RoomBirds, LeavingTheRoomEmptiesTheSkyAndIndoorsNoneCome) {
    manyBirds();
    run(5);
    EXPECT_FALSE(birds().empty());
    game().here = "living";
    EXPECT_EQ(run(10), 0u);
    // Every pixel of the 320 × 180 canvas must still be black.
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(canvas.get(x, y), 0xff000000u);
    game().here = "garden";
    frame();
    EXPECT_TRUE(birds().empty());
    EXPECT_NEAR(room->ambience.birdTimer, 0.2 - 0.05, 1e-9);  // a new wait, counted down this frame
}

TEST_F(RoomBirds, BirdsAreDrawnWhereTheyFly) {
    manyBirds();
    frame(0);
    run(1.5);
    ASSERT_FALSE(birds().empty());
    int drawn = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) drawn += canvas.get(x, y) != 0xff000000u;
    // More than 10 non-black pixels show that at least one bird was painted.
    EXPECT_GT(drawn, 10);
}

}  // namespace

// ---- the player's way out into the garden ----

namespace {

// The walk goes through the front-end driver: the title screen, then Continue, then two clicks on
// the left door, each followed by 1.5 s for the walk and the change of room. Sounds are caught for
// the run and released at the end.
TEST(RoomOutdoors, PlayerWalksFromTheTitleIntoTheGardenAndSeesHedgeAndBirds) {
    roomfix::startGame();
    testsupport::useSwitches({{"WEATHER", "clear"}, {"BIRDS", "1"}});
    frontdrv::catchSounds();
    frontdrv::Driver d;
    d.app.screens.push_back(app::makeTitle());
    d.frame();
    d.click(160, 80);  // Continue
    ASSERT_EQ(d.top(), "room");
    // Through the kitchen's door on the left, then out of the kitchen.
    for (const char* next : {"kitchen", "garden"}) {
        d.click(5, 85);
        d.wait(1.5);
        ASSERT_EQ(store::game().here, next);
    }
    // These are fixed pixel colours expected at the garden's left edge.
    EXPECT_EQ(d.canvas.get(1, 110), 0xff3e8a48u) << "the hedge";
    EXPECT_EQ(d.canvas.get(3, 100), 0xff4e9c58u) << "its highlight";
    // dynamic_cast gives null if the top screen is not a Room, and the ASSERT then stops the test.
    auto* room = dynamic_cast<Room*>(d.app.top());
    ASSERT_NE(room, nullptr);
    // With BIRDS set, the first wait is short, so one second in the garden is enough for a bird.
    d.wait(1);
    EXPECT_FALSE(room->ambience.birds.empty());
    frontdrv::releaseSounds();
}

}  // namespace

// ---- pictures to look at ----

namespace {

// The test is skipped unless KT_SHEETS names a folder. Each moment and room pair starts a fresh
// game with that weather and a tree at (250, 140), then writes one BMP named
// room_<id>_<moment>.bmp, 45 files in all.
TEST(RoomOutdoors, SheetsOfEveryOutdoorRoomBySeasonAndNight) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the room pictures";
    struct Moment {
        const char* name;
        int64_t when;  // UTC
        const char* weather;
    };
    const Moment moments[] = {{"spring", 1776686400, "clear"},  // 2026-04-20 12:00
                              {"summer", 1782043200, "clear"},              // 2026-06-21 12:00
                              {"autumn", 1792065600, "cloudy"},             // 2026-10-15 12:00
                              {"winter", 1797768000, "snow"},               // 2026-12-20 12:00
                              {"night", 1782082800, "clear"}};              // 2026-06-21 23:00
    const char* rooms[] = {"garden", "field", "acre", "orchard", "forest", "forest_deep", "berry_garden",
                           "parents_garden", "parents_field"};
    for (const Moment& m : moments) {
        for (const char* id : rooms) {
            roomfix::startGame();
            testsupport::useSwitches({{"WEATHER", m.weather}, {"BIRDS", "1"}});
            core::Game& g = store::game();
            g.here = g.petRoom = id;
            g.house[id] = {testsupport::piece("tree", 250, 140)};
            app::App a{0};
            a.start = 0;
            a.timeScale = 0;
            // The in-game moment comes from m.when through clockOffset, with start and timeScale
            // fixed at zero.
            a.clockOffset = m.when;
            Room room;
            gfx::Canvas canvas;
            for (int k = 0; k < 60; ++k) {
                // The clock steps 0.1 s from 30 to 35.9 so birds have time to come and move. Only
                // the canvas of the last frame is written.
                a.t = 30 + 0.1 * k;
                canvas.clear(0xff000000);
                room.draw(a, canvas);
            }
            app::writeCanvasBmp(canvas, std::string(dir) + "/room_" + id + "_" + m.name + ".bmp");
        }
    }
}

}  // namespace
