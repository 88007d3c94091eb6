// Clothing colours, worn clothes on the pet and the clothing icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/clothes.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/pet_pic.h"
#include "gfx/pet_parts.h"

namespace {

using petpic::kBg;
using petpic::O;
using petpic::Pic;

// Bear adult at (160, 120), clock 0.5: cx 160, cy 104, rx 10, ry 11,
// F 103, W 109, P 112, B 117; legs at x 156 and 164 down to row 118.
Pic wear(std::initializer_list<std::pair<int, const char*>> items, int mood = 0) {
    std::string worn[7];
    for (const auto& [slot, id] : items) worn[slot] = id;
    gfx::TuftletPose p;
    p.stage = 4;
    p.species = 1;
    p.mood = mood;
    p.clock = 0.5;
    p.clothes = worn;
    Pic pic;
    gfx::drawTuftlet(pic.c, 160, 120, p);
    return pic;
}

Pic icon(const std::string& id) {
    Pic pic;
    gfx::drawClothIcon(pic.c, id, 100, 100);
    return pic;
}

}  // namespace

TEST(ClothColours, RowsWoolAndDefaults) {
    struct Case { const char* id; uint32_t main, dark, accent; };
    const Case cases[] = {
        {"hat_wool", 0xFFE05A5A, 0xFFA83838, 0xFFFFFFFF},
        {"hat_wool@3", 0xFF4A4652, 0xFF2A2830, 0xFFFFFFFF},
        {"sweater@1", 0xFFF4F2EE, 0xFFC4BEB4, 0xFFF8F0D0},
        {"boots_rain@4", 0xFFE6B060, 0xFFB08038, 0xFFA8E0A0},
        {"scarf", 0xFF50A0E0, 0xFF3070B0, 0xFFFFFFFF},
        {"scarf@0", 0xFF50A0E0, 0xFF3070B0, 0xFFFFFFFF},
        {"scarf@7", 0xFF50A0E0, 0xFF3070B0, 0xFFFFFFFF},
        {"glasses_heart", 0xFFF05A9A, 0xFFB03070, 0xFFFFC0E0},
        {"rocket", 0xFFA8A2B0, 0xFF6B6474, 0xFFFFF7E8},
        {"rocket@2", 0xFF8A5A3C, 0xFF5E3A24, 0xFFFFF7E8},
        {"", 0xFFA8A2B0, 0xFF6B6474, 0xFFFFF7E8},
    };
    for (const Case& c : cases) {
        const gfx::ClothColors k = gfx::clothColors(c.id);
        EXPECT_EQ(k.main, c.main) << c.id;
        EXPECT_EQ(k.dark, c.dark) << c.id;
        EXPECT_EQ(k.accent, c.accent) << c.id;
    }
    int n = 0;
    const core::ClothDef* t = core::clothTable(&n);
    for (int i = 0; i < n; ++i) EXPECT_NE(gfx::clothColors(t[i].id).main, 0xFFA8A2B0u) << t[i].id;
}

TEST(WornClothes, PantsTopAndJacket) {
    // A lone sweater reaches the hem; under pants it stops above the waist.
    EXPECT_EQ(wear({{2, "sweater"}}).at(156, 113), 0xFF5AB07Au);
    EXPECT_EQ(wear({{2, "sweater"}, {4, "pants"}}).at(156, 113), 0xFF4A68A8u);
    EXPECT_EQ(wear({{2, "sweater"}, {4, "pants"}}).at(156, 110), 0xFF5AB07Au);
    // A jacket over a top is open in the middle; a lone raincoat is closed.
    EXPECT_EQ(wear({{2, "sweater"}, {3, "jacket"}}).at(160, 110), 0xFF5AB07Au);
    EXPECT_EQ(wear({{2, "sweater"}, {3, "jacket"}}).at(156, 110), 0xFF4A70C0u);
    EXPECT_EQ(wear({{3, "raincoat"}}).at(157, 113), 0xFFF8D030u);
    EXPECT_EQ(wear({{3, "raincoat"}}).at(160, 110), 0xFFF8D030u);
    // The wool colour reaches the garment.
    EXPECT_EQ(wear({{2, "sweater@3"}}).at(156, 110), 0xFF4A4652u);
    // The outline is never covered.
    EXPECT_EQ(wear({{2, "sweater"}}).at(150, 104), O);
}

TEST(WornClothes, DressHidesSkirtAndPajamaColoursLegs) {
    EXPECT_TRUE(wear({{2, "dress"}, {4, "skirt"}}).same(wear({{2, "dress"}})));
    // Row 116 is the one leg row between the body and the foot.
    EXPECT_EQ(wear({}).at(164, 116), gfx::pet::colorsFor([] {
        gfx::TuftletPose p;
        p.species = 1;
        p.stage = 4;
        return p;
    }()).shade);
    EXPECT_EQ(wear({{2, "pajama"}, {4, "shorts"}}).at(164, 116), 0xFFA8C8F8u);
    EXPECT_EQ(wear({{2, "pajama"}, {4, "shorts"}}).at(156, 116), 0xFFA8C8F8u);
    EXPECT_EQ(wear({{4, "pants"}}).at(164, 116), 0xFF4A68A8u);
    EXPECT_EQ(wear({{4, "pants"}, {5, "boots_rain"}}).at(164, 116), 0xFF50B050u);
    EXPECT_EQ(wear({{5, "boots_winter"}}).at(164, 116), 0xFFFFFFFFu);  // the fur trim
    // A skirt flares outside the body.
    EXPECT_EQ(wear({{4, "skirt"}}).at(149, 117), O);
}

TEST(WornClothes, GlassesHideInSleepHatsStay) {
    EXPECT_TRUE(wear({{6, "sunglasses"}}, 3).same(wear({}, 3)));
    EXPECT_FALSE(wear({{6, "sunglasses"}}, 0).same(wear({}, 0)));
    EXPECT_FALSE(wear({{0, "hat_wool"}}, 3).same(wear({}, 3)));
    // Unknown head ids draw nothing; other slots draw as any piece of that slot.
    EXPECT_TRUE(wear({{0, "rocket"}}).same(wear({})));
}

TEST(WornClothes, EveryPieceChangesThePet) {
    int n = 0;
    const core::ClothDef* t = core::clothTable(&n);
    const Pic bare = wear({});
    for (int i = 0; i < n; ++i) {
        const int slot = static_cast<int>(t[i].slot);
        EXPECT_FALSE(wear({{slot, t[i].id}}).same(bare)) << t[i].id;
        EXPECT_FALSE(wear({{slot, t[i].id}}).same(wear({{slot, (std::string(t[i].id) + "@2").c_str()}})))
            << t[i].id;
    }
}

TEST(ClothIcons, UnknownIdsDrawNothing) {
    for (const char* id : {"rocket", "bow@7", "bow@0", "hat_wool@", "scarf@2@", "", "@1"})
        EXPECT_TRUE(icon(id).blank()) << id;
    int n = 0;
    const core::ClothDef* t = core::clothTable(&n);
    for (int i = 0; i < n; ++i) {
        const Pic p = icon(t[i].id);
        EXPECT_FALSE(p.blank()) << t[i].id;
        // Every icon stays within 16 x 14 pixels.
        int x0 = 999, x1 = -1, y0 = 999, y1 = -1;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                if (p.at(x, y) != kBg) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        EXPECT_LE(x1 - x0 + 1, 16) << t[i].id;
        EXPECT_LE(y1 - y0 + 1, 14) << t[i].id;
    }
}

TEST(ClothIcons, ShapesAndWoolColours) {
    // The bow in wool colour 2 is brown.
    EXPECT_EQ(icon("bow@2").at(97, 100), 0xFF8A5A3Cu);
    EXPECT_EQ(icon("bow").at(97, 100), 0xFFF07AAAu);
    // Shorts legs: 4 rows of outline with 3 of main; pants 8 with 7.
    const Pic shorts = icon("shorts"), pants = icon("pants");
    EXPECT_EQ(shorts.at(96, 100), 0xFFC89058u);
    EXPECT_EQ(shorts.at(96, 101), O);
    EXPECT_EQ(shorts.at(96, 102), kBg);
    EXPECT_EQ(pants.at(96, 104), 0xFF4A68A8u);
    EXPECT_EQ(pants.at(96, 105), O);
    EXPECT_EQ(pants.at(96, 106), kBg);
    // The dress's sleeves are outline stubs; the sweater's are filled.
    EXPECT_EQ(icon("dress").at(93, 98), O);
    EXPECT_EQ(icon("sweater").at(93, 98), 0xFF5AB07Au);
    // Glitter shoes get a shaft like boots; plain shoes do not.
    EXPECT_EQ(icon("shoes_glitter").at(96, 98), 0xFFF8D030u);
    EXPECT_EQ(icon("shoes").at(96, 98), kBg);
    // The wreath is a solid oval under its flowers.
    EXPECT_EQ(icon("wreath").at(100, 100), 0xFF7AC060u);
    EXPECT_EQ(icon("wreath").at(98, 102), 0xFFF4A6B8u);
}
