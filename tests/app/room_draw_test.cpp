// The room's picture: walls and floors, the light of the room, the depth
// order of the floor, the pet's expression and images, placed pieces and the
// order of the layers. With KT_SHEETS set every indoor room is written as a
// BMP by day and by night for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_draw.h"
#include "app/room/room_hash.h"
#include "app/room/room_light.h"
#include "app/room/room_paint.h"
#include "app/room/room_pet.h"
#include "app/room/room_pieces.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/house.h"
#include "core/shelves.h"
#include "core/weather.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/pet.h"
#include "store/store.h"
#include "support/fresh_run.h"
#include "app/video.h"
#include "support/builders.h"
#include "support/glow_reference.h"
#include "room_switches.h"

using app::Room;
using app::VisitPhase;

namespace {

// Tests the room's drawing passes against one frozen game state. The fixture resets the shared
// store::game() before each test, fixes the time zone and the clock, and centres a 320-wide design
// area on the canvas. Tests then either draw a whole frame through frame(), or build a RoomFrame
// with room.frame() and call a single pass (walls, beams, light, draw list, pieces) on it,
// comparing pixels or the state that pass leaves in the Room. The three time constants all fall on
// day 171 as skyAt() sets it; kNoon % 86400 is 43200, so kNight reads as 82800 and kDusk as 74700
// seconds into the day.
constexpr int64_t kNoon = 1782043200;  // 2026-06-21 12:00 UTC
constexpr int64_t kNight = kNoon + 11 * 3600;
constexpr int64_t kDusk = kNoon + 8 * 3600 + 45 * 60;

using testsupport::piece;

// Only the time of day is taken from `when`, as its remainder of 86400, so any of the constants
// maps onto the same fixed day of year that nightAt() also uses. weatherBlend is set to 1.0 and
// the weather code is passed through unchanged.
gfx::SkyLook skyAt(int64_t when, int weather = 0) {
    gfx::SkyLook s;
    s.daySec = static_cast<int>(when % 86400);
    s.dayOfYear = 171;
    s.weather = weather;
    s.weatherBlend = 1.0;
    return s;
}

// Centres the 320-wide design area: at width 400 the origin is 40, so design x 0..319 land on
// columns 40..359 and design x -40..-1 and 320..359 are the margins. At width 320 there are no
// margins. The side widths are zeroed so usedW() covers the whole canvas.
void viewOf(gfx::Canvas& c, int w, int h) {
    c.w = w;
    c.h = h;
    c.sideL = c.sideR = 0;
    app::ui::setView((w - 320) / 2);
    app::ui::origin(c, (w - 320) / 2);
    app::ui::originY(c, 0);
}

// Sums the red, green and blue bytes, giving 0..765; alpha is ignored. Tests only compare these
// sums, never their absolute meaning.
int brightness(uint32_t p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff); }

// Fixture whose Room draws from the shared game in store::game(). Because that game is global,
// SetUp must overwrite it completely each time, or state from one test leaks into the next.
class RoomDraw : public ::testing::Test {
protected:
    // Order matters: the time zone and switches are set before the game is rebuilt, and the pet is
    // an adult laid and born three days before kNoon. Both the pet's room and the current room are
    // "living", with an empty piece list, so frame() draws the pet among no furniture unless a
    // test adds some.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        testsupport::useSwitches({{"WEATHER", "clear"}});
        roomfix::takeSwitches(room);
        core::Game& g = store::game();
        g = core::Game{};
        g.hasPet = true;
        g.pet.stage = core::Stage::Adult;
        g.pet.look.vary = 1;
        g.pet.laid = kNoon - 86400 * 3;
        g.pet.born = kNoon - 86400 * 3;
        g.here = g.petRoom = "living";
        g.house["living"] = {};
        at(kNoon);
        viewOf(canvas, 320, 180);
    }

    // With start and timeScale zeroed the App's clock rests on clockOffset, so every frame in a
    // test sees the same moment; a.t is the separate animation clock, left at 10.0 unless a test
    // changes it.
    void at(int64_t when) {
        a.start = 0;
        a.timeScale = 0;
        a.clockOffset = when;
        a.t = 10.0;
    }

    core::Game& game() { return store::game(); }
    // Returns a reference into the map entry of whichever room is current at the time of the call,
    // so after a test changes game().here the same call addresses a different room's list.
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }
    app::GrowingView growing() {
        return app::growingView(room.hand, room.care, room.sowing, room.garden, room.forest);
    }

    // The origin is reset on every frame because viewOf() may have changed the width since the
    // last one; the opaque black clear lets a test see where nothing was drawn.
    void frame() {
        canvas.clear(0xff000000);
        app::ui::origin(canvas, (canvas.w - 320) / 2);
        app::ui::originY(canvas, 0);
        room.draw(a, canvas);
    }

    app::App a{0};
    Room room;
    gfx::Canvas canvas;
};

// ---- walls and floors ----

TEST(RoomWalls, UnknownIdPaintsTheLivingRoomWithoutShadeRows) {
    // drawWallsRaw paints only the room's painter, drawWalls adds the shade rows. An unknown id
    // must match the raw living room pixel for pixel, and the shaded living room must then differ
    // at (50, 14), one of the shade rows.
    gfx::Canvas living, unknown;
    viewOf(living, 320, 180);
    viewOf(unknown, 320, 180);
    const gfx::SkyLook sky = skyAt(kNoon);
    app::drawWallsRaw(living, "living", sky, 0, store::game(), app::MineHeap{});
    app::drawWalls(unknown, "no_such_room", sky, 0, store::game(), app::MineHeap{});
    EXPECT_EQ(living.px, unknown.px);
    app::drawWalls(living, "living", sky, 0, store::game(), app::MineHeap{});
    EXPECT_NE(living.get(50, 14), unknown.get(50, 14));
}

// Every room in the table is checked: rows 14, 17, 119 and 122 change between raw and full
// painting exactly when the room is indoors, while row 50 never changes, so the shading stays
// confined to those bands.
TEST(RoomWalls, ShadeRowsIndoorsOnly) {
    int n = 0;
    const core::RoomDef* rooms = core::roomTable(&n);
    const gfx::SkyLook sky = skyAt(kNoon);
    for (int i = 0; i < n; ++i) {
        gfx::Canvas raw, full;
        viewOf(raw, 320, 180);
        viewOf(full, 320, 180);
        app::drawWallsRaw(raw, rooms[i].id, sky, 0, store::game(), app::MineHeap{});
        app::drawWalls(full, rooms[i].id, sky, 0, store::game(), app::MineHeap{});
        for (int y : {14, 17, 119, 122}) {
            EXPECT_EQ(raw.get(200, y) != full.get(200, y), !rooms[i].outdoor) << rooms[i].id << " y " << y;
        }
        EXPECT_EQ(raw.get(200, 50), full.get(200, 50)) << rooms[i].id;
    }
}

TEST(RoomWalls, PaintersAtTheirColours) {
    struct Probe {
        const char* room;
        int x, y;
        uint32_t colour;
    };
    // Fixed pixels of each painter at noon; neighbouring probes such as living x 4 and 5 at row 50
    // hold different colours, so a shift of one column in a motif fails the test.
    const Probe probes[] = {
        {"living", 5, 118, 0xff63392a},   {"living", 5, 123, 0xffc08850},   {"living", 5, 124, 0xffe4b47c},
        {"living", 5, 125, 0xffd9a066},   {"living", 4, 50, 0xfff2d6bf},    {"living", 5, 50, 0xfff7e3c4},
        {"living", 5, 100, 0xffd77a96},   {"bathroom", 5, 118, 0xff3a5f9e}, {"bathroom", 5, 101, 0xff5aa0e0},
        {"bathroom", 3, 127, 0xffb8d4e8}, {"bathroom", 2, 125, 0xffd6e8f4}, {"bathroom", 8, 126, 0xfff0f4f8},
        {"kitchen", 5, 118, 0xff63392a},  {"kitchen", 4, 107, 0xfffff7e8},  {"kitchen", 3, 130, 0xffc8bca8},
        {"bedroom", 6, 35, 0xfff8f0a0},   {"bedroom", 5, 35, 0xfff8f0a0},   {"bedroom", 5, 34, 0xffd8ccf0},
        {"playroom", 5, 34, 0xfff8b8c8},  {"playroom", 5, 100, 0xff2b1d33}, {"attic_left", 70, 20, 0xffc9a070},
        {"attic_left", 200, 30, 0xffeed9b6}, {"parents_living", 5, 87, 0xff2b1d33},
    };
    const gfx::SkyLook sky = skyAt(kNoon);
    for (const Probe& p : probes) {
        gfx::Canvas c;
        viewOf(c, 320, 180);
        app::drawWallsRaw(c, p.room, sky, 0, store::game(), app::MineHeap{});
        EXPECT_EQ(c.get(p.x, p.y), p.colour) << p.room << " at " << p.x << "," << p.y;
    }
}

// At width 400 the margins show the same wall colours as living x 4 and 5 at row 50, and the last
// margin column 359 still carries the colour of living row 118, so patterns continue past the
// design area instead of stopping at its edges.
TEST(RoomWalls, MotifsRunOnIntoTheMargins) {
    gfx::Canvas c;
    viewOf(c, 400, 180);  // 40 px margins on either side of the design area
    app::drawWallsRaw(c, "living", skyAt(kNoon), 0, store::game(), app::MineHeap{});
    EXPECT_EQ(c.get(-8, 50), 0xfff2d6bf);
    EXPECT_EQ(c.get(-40, 50), 0xfff7e3c4);
    EXPECT_EQ(c.get(328, 50), 0xfff2d6bf);
    EXPECT_EQ(c.get(359, 118), 0xff63392a);
}

TEST(RoomWalls, ParentsRoomsMirrorTheOwnRooms) {
    const gfx::SkyLook sky = skyAt(kNoon);
    gfx::Canvas own, theirs;
    viewOf(own, 320, 180);
    viewOf(theirs, 320, 180);
    app::drawWallsRaw(own, "garden", sky, 0, store::game(), app::MineHeap{});
    app::drawWallsRaw(theirs, "parents_garden", sky, 0, store::game(), app::MineHeap{});
    int differ = 0;
    // Rows 14..152 of the parents' garden must equal the own garden mirrored about the centre,
    // pixel x against 319 - x; a single differing pixel fails.
    for (int y = 14; y <= 152; ++y)
        for (int x = 0; x < 320; ++x) differ += own.get(x, y) != theirs.get(319 - x, y);
    EXPECT_EQ(differ, 0);
    app::drawWallsRaw(own, "kitchen", sky, 0, store::game(), app::MineHeap{});
    app::drawWallsRaw(theirs, "parents_kitchen", sky, 0, store::game(), app::MineHeap{});
    EXPECT_EQ(own.get(10, 130), theirs.get(309, 130));  // the floor is not tinted
}

TEST(RoomWalls, DroppingsStinkOutOfStep) {
    gfx::Canvas a, b;
    viewOf(a, 320, 180);
    viewOf(b, 320, 180);
    a.clear(0xffffffff);
    b.clear(0xffffffff);
    // The last argument is the only change between the two calls, so it alone has to alter the
    // picture. unitHash maps 0 to exactly 0.0 and a large input below 1.0, the range [0, 1) the
    // drawing relies on.
    app::drawPoop(a, 100, 0.2, 0);
    app::drawPoop(b, 100, 0.2, 1);
    EXPECT_NE(a.px, b.px);
    EXPECT_EQ(app::unitHash(0), 0.0);
    EXPECT_LT(app::unitHash(0x9e3779b1u), 1.0);
}

// ---- light ----

TEST_F(RoomDraw, NoonBeamUnderAnOpenWindow) {
    // The frame is taken before the window is placed; the beam still finds the window, so sunBeams
    // reads the pieces of the current room itself. One crit is assigned per piece, here the
    // window's, with onBlend left at its default.
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    pieces() = {piece("window", 160, 30)};
    room.animals.crits.assign(1, Room::Crit{});
    gfx::Canvas before = canvas;
    app::sunBeams(f, room.drawing, room.animals, canvas, skyAt(kNoon));
    ASSERT_EQ(room.drawing.beams.size(), 1u);
    const app::Beam& b = room.drawing.beams[0];
    // The window spans x 123..196 (see PlacedRectByMount), so the beam starts 6 px inside each
    // side: 129..190, from the window top at 30, 20 rows deep.
    EXPECT_EQ(b.rows, 20);
    EXPECT_EQ(b.left, 129);
    EXPECT_EQ(b.right, 190);
    EXPECT_EQ(b.top, 30);
    // The gap down the middle of the beam sits at x 159 moved by its slant: 0.35 of the beam's
    // shift plus 0.65 of one row's share of it (shift / 20), rounded. mid - 1 and mid stay unlit,
    // mid + 1 is lit, so the gap is two pixels wide.
    const int off = static_cast<int>(std::lround(0.35 * b.shift + 0.65 * b.shift / 20));
    const int mid = off + 159;
    EXPECT_NE(canvas.get(140, 121), before.get(140, 121));
    EXPECT_EQ(canvas.get(140, 130), before.get(140, 130));  // the dark band of the cross bar
    EXPECT_EQ(canvas.get(140, 131), before.get(140, 131));
    EXPECT_NE(canvas.get(140, 132), before.get(140, 132));
    EXPECT_EQ(canvas.get(mid, 121), before.get(mid, 121));  // the gap down the middle
    EXPECT_EQ(canvas.get(mid - 1, 121), before.get(mid - 1, 121));
    EXPECT_NE(canvas.get(mid + 1, 121), before.get(mid + 1, 121));
    EXPECT_EQ(canvas.get(140, 141), before.get(140, 141));  // 20 rows deep: 121..140
}

TEST_F(RoomDraw, BlindsDimTheBeam) {
    // Same window and crit as the noon test; only the crit's onBlend, the time and the room change
    // from call to call, and each call rebuilds room.drawing.beams from scratch.
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    pieces() = {piece("window", 160, 30)};
    room.animals.crits.assign(1, Room::Crit{});
    app::sunBeams(f, room.drawing, room.animals, canvas, skyAt(kNoon));
    ASSERT_EQ(room.drawing.beams.size(), 1u);
    const double open = room.drawing.beams[0].light;
    room.animals.crits[0].onBlend = 0.5;
    app::sunBeams(f, room.drawing, room.animals, canvas, skyAt(kNoon));
    ASSERT_EQ(room.drawing.beams.size(), 1u);
    // onBlend scales the beam's light linearly: half closed gives half the light, fully closed
    // removes the beam, as does night, and so does an outdoor room even with a window piece in it.
    EXPECT_NEAR(room.drawing.beams[0].light, open / 2, 1e-9);
    room.animals.crits[0].onBlend = 1.0;
    app::sunBeams(f, room.drawing, room.animals, canvas, skyAt(kNoon));
    EXPECT_TRUE(room.drawing.beams.empty());
    app::sunBeams(f, room.drawing, room.animals, canvas, skyAt(kNight));
    EXPECT_TRUE(room.drawing.beams.empty());
    game().here = "garden";
    game().house["garden"] = {piece("window", 160, 30)};
    app::sunBeams(f, room.drawing, room.animals, canvas, skyAt(kNoon));
    EXPECT_TRUE(room.drawing.beams.empty());
}

TEST_F(RoomDraw, RoomLightByTimeAndSwitch) {
    // The boolean argument is the light switch. The canvas is flat grey so each call's effect
    // shows against a known value; it is restored from the copy before every night call.
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    canvas.clear(0xff808080);
    const gfx::Canvas grey = canvas;
    app::roomLight(f, room.animals, room.climate, canvas, skyAt(kNoon), true, 10, room.barY);
    EXPECT_EQ(canvas.px, grey.px) << "noon, light on, no window, no lamp: nothing";
    app::roomLight(f, room.animals, room.climate, canvas, skyAt(kNoon), false, 10, room.barY);
    // Noon with the switch off takes the room centre below 60 % of the grey's brightness, while
    // row 8 above the shaded area keeps its value.
    EXPECT_LT(brightness(canvas.get(160, 80)), brightness(grey.get(160, 80)) * 6 / 10);
    EXPECT_EQ(canvas.get(160, 8), grey.get(160, 8)) << "the top bar is never shaded";

    canvas = grey;
    app::roomLight(f, room.animals, room.climate, canvas, skyAt(kNight), true, 10, room.barY);
    const uint32_t litNight = canvas.get(160, 80);
    EXPECT_NE(litNight, grey.get(160, 80));
    canvas = grey;
    app::roomLight(f, room.animals, room.climate, canvas, skyAt(kNight), false, 10, room.barY);
    EXPECT_GT(brightness(litNight), brightness(canvas.get(160, 80)));
}

namespace {

// The lamp light of a lit room at night as it was drawn before its glows
// were summed: the night pass, then each lamp's two glows one by one.
void lampLightOneByOne(gfx::Canvas& c, const std::vector<core::Placed>& pieces, int barY, double night) {
    // x0 is the design x of the canvas's left edge, so the night shade covers the whole used
    // width, margins included, from row 14 down to barY.
    const int x0 = -(c.ox + c.sideL), w = c.usedW();
    c.shadeTint(x0, 14, w, barY - 14, 0.26 * night, 0xffffd49a, 0.14 * night);
    bool lamp = false;
    for (const core::Placed& p : pieces) {
        if (!core::isLamp(p.id)) continue;
        lamp = true;
        const core::DecorDef* def = core::findDecor(p.id);
        int x = p.x;
        if (p.id == "arclamp") x += p.flip ? -12 : 12;
        // Floor-mounted lamps glow 14 px below the top of their height above p.y; every other
        // mount glows 34 px below the anchor. An unknown id has no definition and takes the second
        // branch.
        const int y = def && def->mount == core::kFloor ? p.y - def->height + 14 : p.y + 34;
        // Default glow sizes; chandelier and pendant lamp replace them. Each lamp adds a wide glow
        // at its point and a smaller, paler one 4 px above.
        int bx = 130, by = 96, sx = 44, sy = 34;
        if (p.id == "chandelier") bx = 162, by = 120, sx = 55, sy = 42;
        if (p.id == "pendantlamp") bx = 104, by = 76, sx = 35, sy = 27;
        testsupport::glowPerPixel(c, x, y, bx, by, 0xffffc46c, 0.17 * night);
        testsupport::glowPerPixel(c, x, y - 4, sx, sy, 0xffffd890, 0.12 * night);
    }
    // A lit room without a lamp still gets one glow from the ceiling centre, at (160, 30).
    if (!lamp) testsupport::glowPerPixel(c, 160, 30, 190, 120, 0xffffc46c, 0.15 * night);
}

// How much night there is at a time of day 171 (0 by day, 1 at night).
double nightAt(int64_t when) {
    // The hours start at 6 and 18 before sunTimes is called with day 171. Morning light ramps up
    // over 1.5 h from 0.9 h before sunrise, evening light ramps down over 1.5 h from 0.6 h before
    // sunset; the smaller ramp is clamped to 0..1 and inverted. At noon both ramps exceed 1, so
    // the result is 0.
    double rise = 6, set = 18;
    core::sunTimes(171, &rise, &set);
    const double h = static_cast<double>(when % 86400) / 3600.0;
    return 1 - std::clamp(std::min((h - (rise - 0.9)) / 1.5, 1 - (h - (set - 0.6)) / 1.5), 0.0, 1.0);
}

}  // namespace

TEST_F(RoomDraw, NightLampLightIsTheOneByOneLightByteForByte) {
    // Rooms without windows, so the pass is the night shade and the lamps;
    // no piece glows by itself.
    struct Case {
        int w;
        int64_t when;
        std::vector<core::Placed> lamps;
    } cases[] = {
        {320, kNoon + 14 * 3600, {}},
        {320, kNoon + 14 * 3600, {piece("lamp", 60, 120)}},
        {400, kDusk, {piece("lamp", 60, 120), piece("pendantlamp", 100, 14)}},
        {640, kNoon + 9 * 3600 + 30 * 60, {piece("chandelier", 160, 14), piece("floorlamp", 280, 146)}},
        {400, kNoon + 14 * 3600, {piece("chandelier", 160, 14), piece("pendantlamp", 60, 14), piece("floorlamp", 280, 146)}},
        {640, kNoon + 14 * 3600, {piece("chandelier", 160, 14), piece("pendantlamp", 60, 14), piece("floorlamp", 280, 146),
               piece("arclamp", 250, 150), piece("arclamp", 20, 150), piece("paperlamp", 300, 20),
               piece("lamp", -90, 120), piece("floorlamp", 400, 146)}},
        {560, kNoon + 14 * 3600, {piece("chandelier", 160, 14), piece("chandelier", 170, 14), piece("chandelier", 150, 20)}},
    };
    for (Case& k : cases) {
        // Every first lamp here is one whose glow the reference places without regard to flip, so
        // flipping it checks that the real pass also leaves it in place.
        if (!k.lamps.empty()) k.lamps[0].flip = true;
        pieces() = k.lamps;
        viewOf(canvas, k.w, 180);
        at(k.when);
        frame();  // the room as drawn, for a real picture below the light
        const app::RoomFrame f = room.frame(a, game(), game().pet);
        gfx::Canvas before = canvas;
        app::roomLight(f, room.animals, room.climate, canvas, skyAt(k.when), true, 10, room.barY);
        // Without a clear share of night the lamp glows would be faint and the byte comparison
        // would prove little, so such a case stops the test.
        ASSERT_GT(nightAt(k.when), 0.05);
        lampLightOneByOne(before, pieces(), room.barY, nightAt(k.when));
        EXPECT_EQ(canvas.px, before.px) << k.w << " " << k.lamps.size();
    }
}

TEST_F(RoomDraw, LightningIsStrongerOutdoors) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    // flash 1.0 is a full lightning flash; the same frame and dark grey are used in both rooms, so
    // only the room's indoor or outdoor kind can make the difference.
    room.climate.flash = 1.0;
    canvas.clear(0xff404040);
    app::roomLight(f, room.animals, room.climate, canvas, skyAt(kNoon), true, 10, room.barY);
    const int inside = brightness(canvas.get(100, 80));
    game().here = "garden";
    canvas.clear(0xff404040);
    app::roomLight(f, room.animals, room.climate, canvas, skyAt(kNoon), true, 10, room.barY);
    const int outside = brightness(canvas.get(100, 80));
    EXPECT_GT(inside, brightness(0xff404040));
    EXPECT_GT(outside, inside);
}

TEST_F(RoomDraw, EmittersAtZeroStrengthShowNothing) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    // The aquarium, the star projector and the fireplace are pieces that shed their own light.
    // With a strength of 0.0 the canvas must stay byte-equal; with 1.0 the pixel above the
    // aquarium gets brighter.
    pieces() = {piece("aquarium", 100, 140), piece("star_projector", 200, 140), piece("fireplace", 60, 140)};
    canvas.clear(0xff202020);
    const gfx::Canvas dark = canvas;
    app::drawEmitters(f, room.animals, canvas, 3.0, 0.0);
    EXPECT_EQ(canvas.px, dark.px);
    app::drawEmitters(f, room.animals, canvas, 3.0, 1.0);
    EXPECT_GT(brightness(canvas.get(100, 118)), brightness(dark.get(100, 118)));
}

// ---- the depth-sorted draw list ----

TEST_F(RoomDraw, DrawListSortsByFloorLineKeepingPushOrder) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    // The rug and the window do not appear in the expected list; the entries are the floor pieces
    // (kind 0), the cat (kind 1), the two drops (kind 4) and one kind 2 entry.
    pieces() = {piece("table", 100, 146), piece("rug", 160, 150),     piece("armchair", 200, 146),
                piece("window", 160, 30), piece("cat", 250, 140),     piece("mystery", 20, 148)};
    game().drop["living"] = {core::Drop{"milk", 60, 146}, core::Drop{"hen_egg", 80, 120}};
    room.animals.crits.assign(pieces().size(), Room::Crit{});
    app::buildDrawList(f, room);
    struct Want {
        int kind;
        size_t index;
    };
    // Sorted by floor line: the hen egg at 120, the cat at 140, then the table, the armchair, the
    // milk and the kind 2 entry, which share a line and keep the order in which they were pushed,
    // then the mystery piece at 148.
    const Want want[] = {{4, 1}, {1, 4}, {0, 0}, {0, 2}, {4, 0}, {2, 0}, {0, 5}};
    ASSERT_EQ(room.drawing.drawList.size(), std::size(want));
    for (size_t k = 0; k < std::size(want); ++k) {
        EXPECT_EQ(room.drawing.drawList[k].kind, want[k].kind) << k;
        EXPECT_EQ(room.drawing.drawList[k].index, want[k].index) << k;
    }
    // henEggDrop is the index of the hen egg within the room's drop list, here 1 after the milk.
    EXPECT_EQ(room.animals.henEggDrop, 1);

    room.animals.crits[0].inTrick = true;  // a toy swung in front of the pet
    app::buildDrawList(f, room);
    EXPECT_EQ(room.drawing.drawList[4].kind, 2);
    EXPECT_EQ(room.drawing.drawList[5].index, 0u);
    EXPECT_EQ(room.drawing.drawList[5].y, 147);
}

TEST_F(RoomDraw, DrawListWithoutDropsLeavesTheHenEggUnset) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    pieces() = {piece("chicken", 100, 140)};
    // With no drops in the room, henEggDrop stays at -1 and no hatch progress is computed.
    app::buildDrawList(f, room);
    EXPECT_EQ(room.animals.henEggDrop, -1);
    EXPECT_EQ(room.signs.hatchProgress, 0.0);
    // A run depth of 130 lies above the chicken's line of 140, so the kind 2 entry now comes first
    // in the list.
    room.activity.run.depth = 130;
    app::buildDrawList(f, room);
    EXPECT_EQ(room.drawing.drawList.front().kind, 2);
}

TEST_F(RoomDraw, TheHenEggShakesAndThenCracksAsTheHensNearAYoungOne) {
    game().here = game().petRoom = "barn_hens";
    core::Placed laying = piece("chicken", 60, 146), brooding = piece("chicken", 200, 146);
    game().drop["barn_hens"] = {core::Drop{"milk", 40, 146}, core::Drop{"hen_egg", 100, 146}};
    // The reference into the drop vector stays valid because the test never adds or removes drops
    // after this point.
    const core::Drop& egg = game().drop["barn_hens"][1];
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    // The egg drawn alone on a blank canvas at room clock t.
    auto eggAt = [&](double t) {
        gfx::Canvas c;
        viewOf(c, 320, 180);
        c.clear(0xff000000);
        app::drawDrop(f, app::dropView(room.animals, room.signs, room.care, room.hand, room.sowing), c, egg, 1, t);
        return c.px;
    };
    // At room clock 0.05 the shaking egg sits 1 px off its rest; at 0.7 it is back at rest, so a
    // difference at 0.7 can only come from a crack.
    const double shaking = 0.05, between = 0.7;  // +1 px, then still
    laying.random = 100;
    brooding.random = 0;
    pieces() = {laying, brooding};
    app::buildDrawList(f, room);
    // hatchProgress is the highest breeding value among the hens out of 720: max(100, 0) / 720.
    EXPECT_DOUBLE_EQ(room.signs.hatchProgress, 100.0 / 720);
    const auto still = eggAt(between), stillAtShake = eggAt(shaking);

    struct Case {
        int random;  // breeding minutes of the most advanced hen, of 720
        bool shakes, cracked;
    };
    // Breeding minutes of 570 show nothing, 600 only shakes the egg, and 670 also cracks it; both
    // thresholds lie between these values.
    for (const Case c : {Case{570, false, false}, Case{600, true, false}, Case{670, true, true}}) {
        SCOPED_TRACE(c.random);
        pieces()[1].random = c.random;
        app::buildDrawList(f, room);
        EXPECT_DOUBLE_EQ(room.signs.hatchProgress, c.random / 720.0);
        EXPECT_EQ(eggAt(shaking) != stillAtShake, c.shakes);
        EXPECT_EQ(eggAt(between) != still, c.cracked) << "the crack shows between shakes too";
    }
    gfx::Canvas c;
    viewOf(c, 320, 180);
    app::drawDrop(f, app::dropView(room.animals, room.signs, room.care, room.hand, room.sowing), c, egg, 1, between);
    // Drawn on a fresh canvas at the still moment, so this pixel can only be the crack's ink.
    EXPECT_EQ(c.get(100, 139), 0xff2b1d33u) << "the top of the crack";

    // A barn with the egg about to hatch, for a look by eye.
    if (const char* dir = std::getenv("KT_SHEETS")) {
        viewOf(canvas, 400, 180);
        game().house["barn_hens"].push_back(piece("rooster", 250, 146));
        // a.t is nudged so the barn's animation is caught at a moment other than the default.
        a.t = 10.02;
        frame();
        EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(dir) + "/barn_hatching_egg.bmp"));
    }
}

TEST_F(RoomDraw, AVisitorAtEitherEdgeStandsInFrontOfTheMargins) {
    viewOf(canvas, 400, 180);  // 40 px margins on either side of the design area
    // The pet stands at the centre, away from both edges, so only the visitor can change the
    // margin pixels.
    room.walk.petX = room.walk.targetX = 160;
    for (const double x : {6.0, 314.0}) {
        SCOPED_TRACE(x);
        room.visit.here = false;
        frame();
        const gfx::Canvas alone = canvas;
        room.visit.here = true;
        room.visit.x = room.visit.targetX = x;
        room.visit.phase = VisitPhase::Staying;
        frame();
        // The half of the visitor that reaches into the margin.
        const int x0 = x < 160 ? -40 : 320;
        int changed = 0;
        for (int y = 110; y < 147; ++y)
            for (int mx = x0; mx < x0 + 40; ++mx) changed += canvas.get(mx, y) != alone.get(mx, y);
        EXPECT_GT(changed, 20);
        if (const char* dir = std::getenv("KT_SHEETS")) {
            EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(dir) + "/visitor_at_edge_" +
                                                        std::to_string(static_cast<int>(x)) + ".bmp"));
        }
    }
}

// ---- the pet ----

TEST_F(RoomDraw, MoodFromThePetsState) {
    core::Pet base = game().pet;
    // fun and love start at 50, so no case is glad or lonely by accident; each case changes only
    // the fields it names.
    base.fun = base.love = 50;
    struct Case {
        const char* what;
        void (*set)(core::Pet&);
        int mood;
    };
    // Mood codes as petMood returns them: crying and sick together give 2, sick alone 4, grubby 8,
    // hungry and lonely 2, glad 1, asleep 3.
    const Case cases[] = {
        {"fine", [](core::Pet&) {}, 0},
        {"crying and sick", [](core::Pet& p) { p.crying = p.sick = true; }, 2},
        {"sick", [](core::Pet& p) { p.sick = true; }, 4},
        {"grubby", [](core::Pet& p) { p.hygiene = 20; }, 8},
        {"hungry", [](core::Pet& p) { p.satiety = 20; }, 2},
        {"lonely", [](core::Pet& p) { p.love = 20; }, 2},
        {"glad", [](core::Pet& p) { p.fun = p.love = 90; }, 1},
        {"asleep, no bed here", [](core::Pet& p) { p.asleep = true; }, 3},
    };
    for (const Case& c : cases) {
        core::Pet pet = base;
        c.set(pet);
        EXPECT_EQ(app::petMood(room.frame(a, game(), pet), room.walk), c.mood) << c.what;
    }
    // Asleep but still walking to its basket: eyes open.
    pieces() = {piece("basket", 60, 146)};
    core::Pet sleepy = base;
    sleepy.asleep = true;
    game().pet = sleepy;
    room.walk.petX = 160;
    EXPECT_EQ(app::petMood(room.frame(a, game(), sleepy), room.walk), 0);
    room.walk.petX = 60;
    EXPECT_EQ(app::petMood(room.frame(a, game(), sleepy), room.walk), 3);
}

TEST_F(RoomDraw, ColdAndRatsChangeTheExpression) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    gfx::TuftletPose pose;
    int liftY = 0, groundY = 0;
    // Poses the pet with the room's current climate and rats; the frame was built in the living
    // room, yet changing the current room still changes the outcome.
    auto posePet = [&] {
        const app::PetPose p = app::petPose(f, room.walk, room.activity, room.climate, room.rats, room.forest,
                                            room.hand, 1.0);
        pose = p.body;
        liftY = p.liftY;
        groundY = p.groundY;
    };
    game().here = game().petRoom = "garden";
    // Snow outdoors gives mood 2; sickness takes precedence over the cold, rats take precedence
    // over the cold, and in the forest rats give no 6.
    room.climate.kind = 4;  // snow
    posePet();
    EXPECT_EQ(pose.mood, 2);
    game().pet.sick = true;
    posePet();
    EXPECT_EQ(pose.mood, 4) << "a sick pet in the snow stays sick";
    game().pet.sick = false;
    room.rats.runs.push_back(Room::RatRun{.x = 200});
    posePet();
    EXPECT_EQ(pose.mood, 6) << "rats make it wary even in the cold";
    // Rules out the pose facing right while the rat lies to the right of the pet.
    EXPECT_FALSE(pose.facingLeft == false && room.rats.runs.back().x > room.walk.petX);
    game().here = game().petRoom = "forest";
    room.climate.kind = 0;
    posePet();
    EXPECT_NE(pose.mood, 6) << "in the forest rats do not scare it";
    EXPECT_EQ(groundY, 146);
}

TEST_F(RoomDraw, ThoughtBubbleAsksForMilkOrWater) {
    // Priority runs from crying, then sickness, then thirst; thirst asks for milk at the baby
    // stage and for water at the adult stage.
    core::Pet pet = game().pet;
    pet.hydration = 10;
    pet.stage = core::Stage::Baby;
    EXPECT_EQ(app::needIcon(pet), gfx::Icon::Milk);
    pet.stage = core::Stage::Adult;
    EXPECT_EQ(app::needIcon(pet), gfx::Icon::Water);
    pet.sick = true;
    EXPECT_EQ(app::needIcon(pet), gfx::Icon::Medicine);
    pet.crying = true;
    EXPECT_EQ(app::needIcon(pet), gfx::Icon::Heart);
}

TEST_F(RoomDraw, FloorReflectionMirrorsOnlyWhatWasDrawn) {
    canvas.clear(0xff808080);
    room.drawing.shinyFloor = false;
    // A floor that is not shiny never starts a reflection; with the third argument at 119 or the
    // second at 61 it refuses as well, even on a shiny floor.
    EXPECT_FALSE(app::reflectBegin(room.drawing, canvas, 160, 10, 140));
    room.drawing.shinyFloor = true;
    EXPECT_FALSE(app::reflectBegin(room.drawing, canvas, 160, 10, 119));
    EXPECT_FALSE(app::reflectBegin(room.drawing, canvas, 160, 61, 140));
    ASSERT_TRUE(app::reflectBegin(room.drawing, canvas, 160, 10, 140));
    canvas.fill(155, 120, 10, 20, 0xffff0000);
    app::reflectEnd(room.drawing, canvas);
    // The red block spans rows 120..139 at x 155..164; its mirror starts at row 140 with alpha 78
    // and loses 9 per row, down to 78 - 63 = 15 at row 147, and row 148 is untouched. Column 150
    // lay outside the block, so it has nothing to mirror.
    EXPECT_EQ(canvas.get(160, 140), gfx::blend(0xff808080, 0x4eff0000));
    EXPECT_EQ(canvas.get(160, 147), gfx::blend(0xff808080, (78u - 63u) << 24 | 0xff0000));
    EXPECT_EQ(canvas.get(160, 148), 0xff808080u);
    EXPECT_EQ(canvas.get(150, 140), 0xff808080u);
}

TEST_F(RoomDraw, MirrorShowsThePetFadingWithDistance) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    int w = 0, h = 0;
    gfx::tuftletSize(static_cast<int>(game().pet.stage), &w, &h, game().pet.look.vary);
    // The red block stands in for the pet around its centre, three fifths of its height above the
    // floor line at 146.
    const int yc = 146 - 3 * h / 5;
    for (int d : {20, 34, 35}) {
        canvas.clear(0xff808080);
        pieces() = {piece("mirror", 160 + d, 60)};
        room.walk.petX = 160;
        canvas.fill(153, yc - 12, 15, 25, 0xffff0000);  // the pet as a red block
        canvas.fill(160 + d - 7, 64, 15, 25, 0xff9ad8f0);  // the mirror's glass
        app::drawMirrorImage(f, room.walk, canvas);
        // The image's alpha is 200, less 1/16 of it for each pixel beyond 18: d 20 gives 175, d 34
        // gives 0; at 35 the image is skipped and the glass keeps its colour. Below that a pale
        // tint of the glass colour lies over the image.
        const uint32_t a = static_cast<uint32_t>(static_cast<int>(200 * (1 - std::max(0, d - 18) * 0.0625)));
        const uint32_t want = d > 34 ? 0xff9ad8f0 : gfx::blend(gfx::blend(0xff9ad8f0, a << 24 | 0xff0000), 0x329ad8f0);
        EXPECT_EQ(canvas.get(160 + d, 76), want) << "distance " << d;
    }
}

// ---- placed pieces ----

TEST(RoomPieces, PlacedRectByMount) {
    struct Case {
        core::Placed p;
        app::Rect r;
    };
    // Rects are centred on x: the window is 74 wide, so 160 - 37 = 123, and hangs down from y 30;
    // the table's 22 rows end at y 140; the rug's end at 150; an unknown id gets a 12 x 12 square
    // centred on its point.
    const Case cases[] = {
        {piece("window", 160, 30), {123, 30, 74, 58}},
        {piece("table", 100, 140), {82, 118, 36, 22}},
        {piece("rug", 160, 150), {87, 130, 146, 20}},
        {piece("nothing_known", 50, 60), {44, 54, 12, 12}},
    };
    for (const Case& c : cases) {
        const app::Rect r = app::placedRect(c.p);
        EXPECT_EQ(r.x, c.r.x) << c.p.id;
        EXPECT_EQ(r.y, c.r.y) << c.p.id;
        EXPECT_EQ(r.w, c.r.w) << c.p.id;
        EXPECT_EQ(r.h, c.r.h) << c.p.id;
    }
}

TEST_F(RoomDraw, SpoiledFoodBadgeOverTheFridge) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    pieces() = {piece("fridge", 100, 146)};
    gfx::RoomLook look;
    // look.clock is fixed so the badge is drawn the same way on both calls.
    look.clock = 0;
    canvas.clear(0xff808080);
    app::drawPlaced(f, room.drawing, room.animals, growing(), canvas, pieces()[0], 0, look);
    // The badge sits 9 px above the top of the fridge's rect; it appears only once an item, here
    // milk, is spoiled.
    const int cy = app::placedRect(pieces()[0]).y - 9;
    EXPECT_NE(canvas.get(103, cy), 0xffd8433cu);
    game().spoil["milk"] = 1;
    app::drawPlaced(f, room.drawing, room.animals, growing(), canvas, pieces()[0], 0, look);
    EXPECT_EQ(canvas.get(103, cy), 0xffd8433cu);
    EXPECT_EQ(canvas.get(99, cy - 2), 0xfffff7e8u);
}

TEST_F(RoomDraw, TippedPlantLeansAndBallsInToiletsHide) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    pieces() = {piece("plant", 100, 146), piece("ball", 200, 146)};
    room.animals.crits.assign(2, Room::Crit{});
    gfx::RoomLook look;
    canvas.clear(0xff808080);
    app::drawPlaced(f, room.drawing, room.animals, growing(), canvas, pieces()[0], 0, look);
    const gfx::Canvas upright = canvas;
    canvas.clear(0xff808080);
    // Half of onBlend makes the plant lean, so its pixels differ from the upright copy.
    room.animals.crits[0].onBlend = 0.5;
    app::drawPlaced(f, room.drawing, room.animals, growing(), canvas, pieces()[0], 0, look);
    EXPECT_NE(canvas.px, upright.px);
    canvas.clear(0xff808080);
    const gfx::Canvas empty = canvas;
    // The ball in state 1 draws nothing at all, leaving the grey canvas byte-equal.
    pieces()[1].state = 1;
    app::drawPlaced(f, room.drawing, room.animals, growing(), canvas, pieces()[1], 1, look);
    EXPECT_EQ(canvas.px, empty.px);
}

TEST_F(RoomDraw, VitrineHoldsWhatStandsOnItsBoards) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    core::Placed vitrine = piece("vitrine", 160, 146);
    core::ShelfSurface boards[core::kMaxSurfaces];
    // At least one board is needed to place the snow globe on; the plush stands on the floor and
    // is not taken in.
    ASSERT_GE(core::shelfSurfaces(vitrine, boards), 1);
    pieces() = {vitrine, piece("snowglobe", 160, boards[0].y), piece("plush", 60, 146)};
    app::buildDrawList(f, room);
    gfx::RoomLook look;
    app::drawDrawList(f, room, canvas, look);
    // drawDrawList fills vitrineItems anew on each call: the snow globe at index 1 only, until it
    // is carried.
    EXPECT_EQ(room.drawing.vitrineItems, std::vector<size_t>{1});
    room.hand.carried = 1;  // carried off the board: drawn by itself, not by the vitrine
    app::drawDrawList(f, room, canvas, look);
    EXPECT_TRUE(room.drawing.vitrineItems.empty());
}

TEST_F(RoomDraw, ContactShadowUnderFloorPieces) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    pieces() = {piece("table", 100, 140), piece("garden_bed", 220, 140)};
    canvas.clear(0xff808080);
    gfx::RoomLook look;
    app::drawPieceItem(f, room.drawing, room.animals, room.hand, growing(), canvas, 0, look);
    app::drawPieceItem(f, room.drawing, room.animals, room.hand, growing(), canvas, 1, look);
    // The table is 36 wide, so the half-width is 2 * 36 / 5 = 14 in integer division; the top row
    // of the shadow has alpha 0x2e at x - 14 and the next row is fainter and narrower, alpha 0x18
    // at x - 12.
    EXPECT_EQ(canvas.get(100 - 14, 140), gfx::blend(0xff808080, 0x2e2b1d33));  // hw = 2 * 36 / 5
    EXPECT_EQ(canvas.get(100 - 12, 141), gfx::blend(0xff808080, 0x182b1d33));
    EXPECT_EQ(canvas.get(220 + 10, 141), 0xff808080u) << "no shadow under a garden bed";
}

// ---- the whole frame ----

TEST_F(RoomDraw, NoPetPopsTheScreenAndDrawsNothing) {
    // Without a pet, the frame raises a.pops once and leaves the canvas black.
    game().hasPet = false;
    frame();
    EXPECT_EQ(a.pops, 1);
    EXPECT_EQ(canvas.get(160, 90), 0xff000000u);
}

TEST_F(RoomDraw, LayersAtTheirPlaces) {
    // A second puddle is added at 200 under the animal's dropping, and the pet's poop count is set
    // while the pet is in another room.
    game().puddle["living"] = {60};
    game().petPoop["living"] = {200};
    game().puddle["living"].push_back(200);
    game().pet.poops = 5;
    game().petRoom = "kitchen";  // the pet elsewhere: no droppings of its own drawn
    frame();
    EXPECT_EQ(canvas.get(60, 147), 0xffc8d070u);  // the puddle
    EXPECT_NE(canvas.get(200, 147), 0xffc8d070u) << "the animal's dropping lies over the puddle";
    // kPoopX[0] and a point 30 px to its right show the same colour while the pet is elsewhere,
    // and differ once the pet's room is the living room, when its own droppings are drawn.
    EXPECT_EQ(canvas.get(app::kPoopX[0], 145), canvas.get(app::kPoopX[0] + 30, 145));
    game().petRoom = "living";
    frame();
    EXPECT_NE(canvas.get(app::kPoopX[0], 145), canvas.get(app::kPoopX[0] + 30, 145));
}

// Rugs lie under floor pieces, ceiling pieces hang in front of them and
// wall pieces stay behind them.
TEST_F(RoomDraw, MountsInTheirLayers) {
    // Each call replaces the piece list and drops the crits before drawing a full frame, so every
    // pixel comes from that list alone.
    auto pixelWith = [&](std::vector<core::Placed> list, int x, int y) {
        pieces() = std::move(list);
        room.animals.crits.clear();
        frame();
        return canvas.get(x, y);
    };
    game().petRoom = "kitchen";  // no pet in the way
    const core::Placed shelf = piece("bookshelf", 160, 146);
    const core::Placed lamp = piece("lamp", 160, 96);
    const core::Placed rug = piece("rug", 160, 150);
    const core::Placed poster = piece("poster", 160, 100);
    // The lamp covers the shelf at (160, 112); the rug does not change the shelf at row 140, and
    // the poster does not change it at row 120.
    EXPECT_EQ(pixelWith({lamp, shelf}, 160, 112), pixelWith({lamp}, 160, 112));
    EXPECT_NE(pixelWith({shelf}, 160, 112), pixelWith({lamp}, 160, 112));
    EXPECT_EQ(pixelWith({shelf, rug}, 160, 140), pixelWith({shelf}, 160, 140));
    EXPECT_EQ(pixelWith({shelf, poster}, 160, 120), pixelWith({shelf}, 160, 120));
}

TEST_F(RoomDraw, ParcelsOnThePorchExceptTheCouriers) {
    game().here = game().petRoom = "porch";
    core::Parcel big;
    big.arriveAt = kNoon - 10;
    big.decor["lamp"] = 1;
    big.x = 100;
    core::Parcel small;
    small.arriveAt = kNoon - 5;
    small.x = 200;
    core::Parcel later;
    later.arriveAt = kNoon + 100;
    later.x = 250;
    game().parcel = {big, small, later};
    frame();
    // The parcels already due lie on the porch and the big one has its own look at its centre; the
    // one due in 100 seconds is not drawn yet.
    EXPECT_EQ(canvas.get(104, 144), 0xffd8a868u);
    EXPECT_EQ(canvas.get(100, 144), 0xfff0e0b0u);
    EXPECT_EQ(canvas.get(203, 145), 0xffd8a868u);
    EXPECT_NE(canvas.get(253, 145), 0xffd8a868u);
    // The courier's parcel is matched by its arriveAt, so only the small parcel vanishes while it
    // is being carried.
    room.porch.courierState = app::CourierState::Carrying;
    room.porch.courierParcel = small.arriveAt;
    frame();
    EXPECT_NE(canvas.get(203, 145), 0xffd8a868u);
}

TEST_F(RoomDraw, NightDarkensEverythingDrawnBefore) {
    game().here = game().petRoom = "porch";
    core::Parcel box;
    box.arriveAt = kNoon - 10;
    box.x = 100;
    game().parcel = {box};
    frame();
    // The same porch and parcel are drawn at noon and at night; only the clock changes between the
    // two frames.
    const uint32_t day = canvas.get(103, 145);
    at(kNight);
    frame();
    EXPECT_LT(brightness(canvas.get(103, 145)), brightness(day));
}

TEST_F(RoomDraw, ModalPanelShieldsTheDoorArrows) {
    game().here = game().petRoom = "living";
    // A door must exist on at least one side to test; the left arrow is used when it has one,
    // otherwise the right.
    if (doorTo(store::game(), room.doors, -1).empty() && doorTo(store::game(), room.doors, 1).empty()) GTEST_SKIP() << "no doors from the living room yet";
    const int side = doorTo(store::game(), room.doors, -1).empty() ? 1 : -1;
    a.mouseX = side < 0 ? 5 : 313;
    a.mouseY = 84;
    a.clicked = true;
    // With an animal card open, a click on the arrow changes neither the room nor the door walk;
    // once the card is closed, the arrow takes the click and clears a.clicked.
    room.animals.cardIndex = 0;  // an animal card is open
    frame();
    EXPECT_EQ(game().here, "living");
    EXPECT_EQ(room.doors.walk, 0.0);
    room.animals.cardIndex = -1;
    a.clicked = true;
    frame();
    EXPECT_FALSE(a.clicked) << "without the panel the arrow takes the click";
}

TEST_F(RoomDraw, TallerCanvasContinuesTheFloor) {
    // A canvas 40 rows taller than 180 sets extraH to 40 and moves barY down by as much; the floor
    // pattern below repeats every 29 rows, so row 160 matches 131 and 170 matches 141.
    viewOf(canvas, 320, 220);
    frame();
    EXPECT_EQ(room.extraH, 40);
    EXPECT_EQ(room.barY, 193);
    EXPECT_EQ(canvas.get(5, 160), canvas.get(5, 131));  // floor rows 124.. repeat from 153
    EXPECT_EQ(canvas.get(200, 170), canvas.get(200, 141));
}

TEST_F(RoomDraw, FootprintsFadeInTheSecondHalfOfTheirLife) {
    const app::RoomFrame f = room.frame(a, game(), game().pet);
    struct Case {
        double life;
        uint32_t alpha;
    };
    // Tracks of length 40: alpha stays at 220 while at least half of the life is left, then falls
    // in proportion, so 10 of 40 gives 220 * 10 / 20 = 110 and 0 gives nothing.
    for (const Case& k : {Case{40, 220}, Case{20, 220}, Case{10, 110}, Case{0, 0}}) {
        canvas.clear(0xffffffff);
        // The x of 100.2 is drawn at pixel 100.
        room.walk.tracks = {Room::Track{100.2, 146, k.life, 40, 0}};
        app::drawFloorThings(f, room.walk, canvas, 1.0);
        EXPECT_EQ(canvas.get(100, 146), gfx::blend(0xffffffff, k.alpha << 24 | 0xa8b8d0)) << k.life;
    }
}

TEST_F(RoomDraw, LightsOfTheFrame) {
    game().pet.lightOn = false;
    frame();
    // The pet's light switch decides frameLights, except that at the egg stage they are on
    // regardless.
    EXPECT_FALSE(room.drawing.frameLights);
    game().pet.stage = core::Stage::Egg;
    frame();
    EXPECT_TRUE(room.drawing.frameLights) << "an egg always has the light on";
    game().pet.stage = core::Stage::Adult;
    // The parents live in their own house: their rooms follow their day.
    core::Grave mum, dad;
    // Both parents have a grave entry; in their living room the lights follow the time of day
    // instead of the switch, on at noon with the switch off and off at night with the switch on.
    mum.cause = dad.cause = 7;
    mum.died = dad.died = kNoon - 1000;
    game().family = {mum, dad};
    game().here = "parents_living";
    game().house["parents_living"] = {};
    for (int64_t when : {kNoon, kNight}) {
        at(when);
        game().pet.lightOn = when != kNoon;
        frame();
        EXPECT_EQ(room.drawing.frameLights, when == kNoon);
    }
}

// Every room by day, at dusk and by night, the indoor ones furnished and
// also dark, for a look by eye.
TEST_F(RoomDraw, SheetsOfEveryIndoorRoom) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the room pictures";
    int n = 0;
    const core::RoomDef* rooms = core::roomTable(&n);
    // An empty KT_SHEETS writes into the working directory.
    const std::string folder = *dir ? dir : ".";
    viewOf(canvas, 400, 180);
    for (int i = 0; i < n; ++i) {
        game().here = game().petRoom = rooms[i].id;
        if (rooms[i].outdoor)
            pieces() = {piece("flowers", 80, 146), piece("birdbath", 240, 148)};
        else
            pieces() = {piece("window", 100, 30), piece("picture", 200, 36), piece("rug", 160, 150),
                        piece("armchair", 230, 140), piece("floorlamp", 60, 146), piece("plant", 270, 146),
                        piece("tv", 40, 150), piece("pendantlamp", 160, 14)};
        room.animals.crits.clear();
        room.walk.petX = 140;
        // Three hours before noon, dusk and night; indoor rooms also get a fourth picture at night
        // with the light off, and the switch is restored so the next room starts lit.
        for (int64_t when : {kNoon - 3 * 3600, kDusk, kNight}) {
            at(when);
            frame();
            const char* label = when == kNight ? "night" : when == kDusk ? "dusk" : "day";
            EXPECT_TRUE(app::writeCanvasBmp(canvas, folder + "/room_" + rooms[i].id + "_" + label + ".bmp"));
        }
        if (!rooms[i].outdoor) {
            at(kNight);
            game().pet.lightOn = false;
            frame();
            EXPECT_TRUE(app::writeCanvasBmp(canvas, folder + "/room_" + rooms[i].id + "_dark.bmp"));
            game().pet.lightOn = true;
        }
    }
}

// The busy living room of the frame benchmark, widest view, at night.
TEST_F(RoomDraw, SheetOfABusyRoomAtNight) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the room pictures";
    // The widest view, 640 x 240, puts pieces into both margins and continues the floor below the
    // usual rows.
    viewOf(canvas, 640, 240);
    pieces() = {piece("window", 90, 28),    piece("window", 230, 28),      piece("picture", 160, 34),
                piece("clock", 300, 30),    piece("shelf", 30, 60),        piece("garland", 160, 18),
                piece("rug", 160, 150),     piece("rug_blue", 60, 146),    piece("armchair", 40, 140),
                piece("table", 120, 144),   piece("tv", 200, 140),         piece("floorlamp", 280, 146),
                piece("arclamp", 250, 150), piece("plant", 10, 146),       piece("aquarium", 300, 150),
                piece("bookshelf", 70, 132), piece("basket", 160, 148),    piece("fireplace", 100, 130),
                piece("lavalamp", 120, 122), piece("ball", 180, 150),      piece("cat", 220, 148),
                piece("dog", 140, 150),     piece("chandelier", 160, 14),  piece("pendantlamp", 60, 14),
                piece("disco_ball", 230, 14), piece("star_projector", 20, 140)};
    at(kNight);
    frame();
    EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(*dir ? dir : ".") + "/room_busy_night.bmp"));
}

}  // namespace

// ---- garden, orchard and storage pieces ----

namespace {

core::Placed sownBed(const char* crop, double progress, double goal, int64_t moistUntil, int x) {
    // time1 holds the moment until which the bed stays moist; text names the crop, and progress
    // against goal says how far it has grown.
    core::Placed b = piece("garden_bed", x, 150);
    b.text = crop;
    b.progress = progress;
    b.goal = goal;
    b.time1 = moistUntil;
    return b;
}

}  // namespace

TEST_F(RoomDraw, BedsShowTheirCropBarAndTheCanWhenDry) {
    game().here = "garden";
    // The carrot's bed stays wet for an hour after noon, while the tomato and pumpkin beds have
    // been dry since a minute before it; the pumpkin at 90 of 90 is ripe.
    const int64_t wet = kNoon + 3600, dry = kNoon - 60;
    pieces() = {sownBed("carrot", 30, 60, wet, 60), sownBed("tomato", 30, 60, dry, 160),
                sownBed("pumpkin", 90, 90, dry, 260)};
    // At a.t of 0.1 the blinking can is in its shown phase.
    a.t = 0.1;  // the blinking can is shown
    frame();
    // Growing beds have their bar (outline with a green or yellow fill); the ripe one has none.
    EXPECT_EQ(canvas.get(60 - 16, 151), app::ui::kInk);
    EXPECT_EQ(canvas.get(60 - 15, 152), 0xff6cbf5au);
    EXPECT_EQ(canvas.get(160 - 15, 152), 0xfff7d154u);
    EXPECT_NE(canvas.get(260 - 16, 151), app::ui::kInk);
    // Only the dry bed calls for the can.
    auto inkIn = [&](int x0, int y0) {
        int n = 0;
        for (int y = y0; y < y0 + 12; ++y)
            for (int x = x0; x < x0 + 12; ++x) n += canvas.get(x, y) == app::ui::kInk;
        return n;
    };
    // The can is looked for in a 12 x 12 square 34 px above the bed: more than 8 ink pixels over
    // the dry bed, none over the wet one.
    EXPECT_GT(inkIn(160 - 6, 150 - 34), 8);
    EXPECT_EQ(inkIn(60 - 6, 150 - 34), 0);

    // Hovering the ripe bed names its crop.
    a.mouseX = 260;
    a.mouseY = 140;
    frame();
    // Hovering the ripe bed puts a label above it, so a pixel inside the label differs from one 12
    // rows higher.
    EXPECT_EQ(canvas.get(260 - 2, 150 - 40 + 6) != canvas.get(260 - 2, 150 - 52), true);
    const char* dir = std::getenv("KT_SHEETS");
    if (dir) {
        EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(*dir ? dir : ".") + "/room_garden.bmp"));
    }
}

TEST_F(RoomDraw, SheetOfTheOrchardAndTheKitchen) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the room pictures";
    game().here = "orchard";
    // A ripe apple tree, a raspberry bush at 40 of 100 and a tree spot named "oak" at half way
    // give the orchard three stages to show.
    core::Placed ripe = piece("tree_apple", 70, 150), growing = piece("bush_raspberry", 170, 150);
    ripe.goal = 100;
    ripe.progress = 100;
    growing.goal = 100;
    growing.progress = 40;
    core::Placed spot = piece("tree_spot", 260, 150);
    spot.text = "oak";
    spot.goal = 100;
    spot.progress = 50;
    pieces() = {ripe, growing, spot};
    frame();
    EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(*dir ? dir : ".") + "/room_orchard.bmp"));
    game().here = "kitchen";
    // The kitchen's stock fills the fridge, freezer and pantry shelf for the second picture.
    game().inv = {{"apple", 5}, {"bread", 3}, {"milk", 2}, {"rice", 4}, {"flour", 2}};
    pieces() = {piece("fridge", 60, 150), piece("freezer", 120, 150), piece("pantry_shelf", 200, 60),
                piece("stove", 260, 150)};
    frame();
    EXPECT_TRUE(app::writeCanvasBmp(canvas, std::string(*dir ? dir : ".") + "/room_kitchen.bmp"));
}
