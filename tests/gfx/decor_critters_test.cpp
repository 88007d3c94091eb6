// The animal entry and the small animals: dispatch to the families, the
// footprint of every animal piece, poses, facing and the blink.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "art_pics.h"
#include "core/decor.h"
#include "gfx/animals.h"
#include "gfx/decor.h"
#include "gfx/text.h"

namespace {

using artpics::blank;
using artpics::inkOf;
using artpics::samePicture;

gfx::Canvas critter(const std::string& id, int pose, double t = 0.3, double phase = 0.0, bool flip = false,
                    int x = 100, int variant = 0) {
    gfx::Canvas c = blank();
    gfx::drawCritter(c, id, x, 150, flip, t, phase, pose, variant);
    return c;
}

std::vector<std::string> animalIds() {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i)
        if (rows[i].mount == core::kAnimal) ids.push_back(rows[i].id);
    return ids;
}

}  // namespace

TEST(Critters, EveryAnimalPieceDrawsNearItsFootprint) {
    const std::vector<std::string> ids = animalIds();
    ASSERT_EQ(ids.size(), 24u);
    for (const std::string& id : ids) {
        const core::DecorDef* row = core::findDecor(id);
        for (int pose = 0; pose <= 3; ++pose) {
            for (bool flip : {false, true}) {
                const artpics::Ink k = inkOf(critter(id, pose, 0.3, 0.2, flip));
                SCOPED_TRACE(id + " pose " + std::to_string(pose));
                ASSERT_FALSE(k.empty());
                // The sleep sign and the rooster's tail feathers may reach a little past the footprint.
                EXPECT_GE(k.minX, 100 - row->width / 2 - 10);
                EXPECT_LE(k.maxX, 100 + row->width / 2 + 10);
                EXPECT_GE(k.minY, 150 - row->height - 12);
                EXPECT_LE(k.maxY, 151);
            }
        }
    }
}

TEST(Critters, DecorEntryDrawsTheRestingAnimal) {
    for (const std::string& id : animalIds()) {
        gfx::RoomLook look;
        look.clock = 0.7;
        gfx::Canvas viaDecor = blank();
        gfx::drawDecor(viaDecor, id, 100, 150, true, look);
        EXPECT_TRUE(samePicture(viaDecor, critter(id, gfx::kResting, 0.7, 0.0, true))) << id;
    }
}

TEST(Critters, FacingLeftMirrorsTheAnimal) {
    // Mirrored about the centre, except the parts the formulas place in absolute pixels.
    for (const char* id : {"dog", "malamute", "shepherd", "cow", "pig", "chicken"}) {
        const gfx::Canvas right = critter(id, gfx::kResting, 0.3), left = critter(id, gfx::kResting, 0.3, 0, true);
        EXPECT_FALSE(samePicture(right, left)) << id;
        const artpics::Ink a = inkOf(right), b = inkOf(left);
        EXPECT_NEAR(a.maxX - 100, 100 - b.minX, 2) << id;
        EXPECT_EQ(a.minY, b.minY) << id;
    }
    // A small animal's head lies on the side it faces.
    EXPECT_EQ(critter("cat", gfx::kResting, 0.3).get(110, 143), 0xFFF08A3Cu);
    EXPECT_EQ(critter("cat", gfx::kResting, 0.3, 0, true).get(90, 143), 0xFFF08A3Cu);
}

TEST(Critters, DispatchAndTheGreyFallback) {
    // Misspelt ids and ids of no family are the grey animal.
    EXPECT_TRUE(samePicture(critter("kitten_x", 1), critter("", 1)));
    const gfx::Canvas grey = critter("nobody", 1);
    EXPECT_EQ(grey.get(100, 146), 0xFFA8A2B0u);
    // A dog is never the small-animal body; the small animals differ from each other.
    EXPECT_FALSE(samePicture(critter("dog", 1), critter("nobody", 1)));
    EXPECT_FALSE(samePicture(critter("cat", 1), critter("fox", 1)));
    EXPECT_FALSE(samePicture(critter("pony_black", 1), critter("pony_blonde", 1)));
}

TEST(SmallAnimals, Poses) {
    // Resting and asleep: no legs, the body sits on the ground; the phase does nothing.
    for (const char* id : {"cat", "bunny", "hamster", "fox", "nobody"}) {
        EXPECT_TRUE(samePicture(critter(id, 1, 0.3, 0.0), critter(id, 1, 0.3, 0.37))) << id;
        EXPECT_TRUE(samePicture(critter(id, 2, 0.3, 0.0), critter(id, 2, 0.3, 0.37))) << id;
        EXPECT_FALSE(samePicture(critter(id, 0, 0.3, 0.0), critter(id, 0, 0.3, 0.25))) << id;
        // Any pose outside 0-3 is walking.
        EXPECT_TRUE(samePicture(critter(id, 7, 0.3, 0.1), critter(id, 0, 0.3, 0.1))) << id;
        EXPECT_TRUE(samePicture(critter(id, -1, 0.3, 0.1), critter(id, 0, 0.3, 0.1))) << id;
    }
    // Hopping lifts the whole animal, the shadow stays.
    const artpics::Ink rest = inkOf(critter("nobody", 0, 0.0)), hop = inkOf(critter("nobody", 3, 3.14159 / 18));
    EXPECT_EQ(hop.minY, rest.minY - 5);
    EXPECT_EQ(critter("nobody", 3, 3.14159 / 18).get(100, 150) != artpics::kBack, true);
}

TEST(SmallAnimals, SleepSignBlinksAndLongEarsSink) {
    auto hasZ = [](const gfx::Canvas& c) {
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 640; ++x)
                if (c.get(x, y) == 0xFF3A5F9Eu) return true;
        return false;
    };
    EXPECT_TRUE(hasZ(critter("bunny", 2, 0.5)));
    EXPECT_FALSE(hasZ(critter("bunny", 2, 1.5)));
    EXPECT_FALSE(hasZ(critter("bunny", 1, 0.5)));
    const artpics::Ink awake = inkOf(critter("bunny", 1, 1.5)), asleep = inkOf(critter("bunny", 2, 1.5));
    EXPECT_GT(asleep.minY, awake.minY);
}

TEST(SmallAnimals, BlinkDependsOnPlace) {
    // At x = 100 the eye is shut for t in [-10, -9.88) + 4.1k; at x = 102 a little earlier.
    const double t = 4.1 * 3 - 10 + 0.05;
    const gfx::Canvas a = critter("cat", 1, t, 0, false, 100), b = critter("cat", 1, t, 0, false, 102);
    // Open eye: a 2-px column at hx + 2; shut: a 2-px row one above the centre.
    const int headY = 150 - 1 - 4 - 2 - 1;
    EXPECT_EQ(a.get(100 + 9 + 2, headY - 2), 0xFFF08A3Cu);  // shut: above the line is fur
    EXPECT_EQ(b.get(102 + 9 + 2, headY - 2), gfx::kOutline);
}

TEST(Critters, OddValuesDoNotBreakTheDrawing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const std::string& id : animalIds()) {
        gfx::Canvas c = blank();
        for (double v : {nan, inf, -inf, 1e300, -1e300})
            for (int pose : {-5, 0, 1, 2, 3, 9}) gfx::drawCritter(c, id, 100, 150, false, v, v, pose, 0);
        for (int variant : {-7, 4, 99, 100, 104, 1000}) gfx::drawCritter(c, id, 100, 150, true, 1, 0.5, 0, variant);
        gfx::drawCritter(c, id, -100000, 100000, false, 1, 0.5, 0, 0);
    }
    gfx::Canvas c = blank();
    for (double v : {nan, inf, -1.0, 1e300}) {
        gfx::drawRat(c, 100, 100, 0, v);
        for (int action : {-1, 0, 1, 2, 3}) gfx::drawMole(c, 100, 100, -3, action, v, v);
    }
}

TEST(AnimalSheet, EveryAnimalInEveryPose) {
    artpics::Sheet sheet("decor_animals");
    const std::vector<std::string> ids = animalIds();
    gfx::Canvas& p = sheet.page();
    int slot = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (slot == 14) {
            sheet.nextPage();
            slot = 0;
        }
        const int col = slot % 2, row = slot / 2;
        const int x0 = 4 + col * 320, y0 = 30 + row * 33;
        gfx::text(p, x0, y0 - 8, ids[i], gfx::kOutline, 1);
        for (int pose = 0; pose <= 3; ++pose)
            gfx::drawCritter(p, ids[i], x0 + 90 + pose * 44, y0, false, 0.5, 0.2, pose, 0);
        gfx::drawCritter(p, ids[i], x0 + 90 + 4 * 44 + 6, y0, true, 0.5, 0.2, 0, 0);
        ++slot;
    }
    sheet.nextPage();
    // Young animals, rabbit wools, rats and moles.
    int k = 0;
    for (const char* id : {"chicken", "rooster", "pig", "cow", "rabbit", "goat", "billy_goat"}) {
        for (int pose = 0; pose <= 3; ++pose)
            gfx::drawCritter(p, id, 20 + pose * 22 + (k % 2) * 320, 30 + (k / 2) * 30, false, 0.5, 0.2, pose, 100 + k % 5);
        gfx::drawCritter(p, id, 20 + 4 * 22 + (k % 2) * 320, 30 + (k / 2) * 30, true, 0.5, 0.2, 1, 100 + k % 5);
        gfx::drawCritter(p, id, 180 + (k % 2) * 320, 30 + (k / 2) * 30, false, 0.5, 0.2, 1, 0);
        ++k;
    }
    for (int v = 0; v < 5; ++v) gfx::drawCritter(p, "rabbit", 30 + v * 26, 150, false, 0.5, 0, 1, v);
    gfx::drawRat(p, 200, 150, 1, 0.3);
    gfx::drawRat(p, 260, 150, -1, 0.0);
    for (int a = 0; a <= 2; ++a) {
        gfx::drawMole(p, 330 + a * 40, 150, 1, a, 0.5, 0.3);
        gfx::drawMole(p, 330 + a * 40, 200, -1, a, 1.0, 0.3);
    }
    EXPECT_TRUE(sheet.write());
}
