// The decor entry: the dispatch chain, care recolouring, wobble shift and
// glints; every catalogue id draws. With KT_SHEETS set a contact sheet of
// every piece is written as BMP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/decor.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/text.h"
#include "support/bmp.h"

namespace {

using gfx::DecorFamily;

// Background for every drawing here; the care test treats pixels of this colour as untouched.
constexpr uint32_t kBack = 0xFF203040;

gfx::Canvas blank(uint32_t colour = kBack) {
    gfx::Canvas c;
    c.clear(colour);
    return c;
}

using Pixels = std::vector<std::pair<int, int>>;

// Pixels of the design area where two canvases differ.
Pixels diff(const gfx::Canvas& a, const gfx::Canvas& b) {
    // Only the 320 x 180 design area is compared, so pixels outside it never count as a
    // difference.
    Pixels out;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (a.get(x, y) != b.get(x, y)) out.emplace_back(x, y);
    return out;
}

bool same(const gfx::Canvas& a, const gfx::Canvas& b) { return diff(a, b).empty(); }

// With raw set, drawDecorRaw is used instead of drawDecor. The glint tests diff the two, so their
// result is exactly what drawDecor adds on top of the raw drawing.
gfx::Canvas drawn(std::string_view id, int x, int y, const gfx::RoomLook& look, bool raw = false) {
    gfx::Canvas c = blank();
    if (raw) gfx::drawDecorRaw(c, id, x, y, false, look);
    else gfx::drawDecor(c, id, x, y, false, look);
    return c;
}

// Green wins when G is more than 8 above R and at least B. For example, 0xFF40A030 has R 64, G
// 160, B 48 and passes.
bool greenRule(uint32_t c) {
    const int R = (c >> 16) & 0xFF, G = (c >> 8) & 0xFF, B = c & 0xFF;
    return G > R + 8 && G >= B;
}
// Weighted brightness 3R + 6G + B, from 0 to 2550. For example, 0xFF808080 gives 384 + 768 + 128 =
// 1280. The care tests split colours at 599, 1209 and 1409 on this scale.
int lum(uint32_t c) { return 3 * ((c >> 16) & 0xFF) + 6 * ((c >> 8) & 0xFF) + (c & 0xFF); }

}  // namespace

// decorRoute only reports the group and family that would draw an id, without drawing. The empty
// id, an unknown id and "Tree_apple" all fall to group 7 Critters, so matching is exact and
// case-sensitive.
TEST(DecorDispatch, ChainSendsEachIdToItsDrawing) {
    gfx::RoomLook look;
    struct Case {
        const char* id;
        int group;
        DecorFamily family;
    } cases[] = {
        {"xmas_tree", 1, DecorFamily::Christmas},   {"tree_spot", 1, DecorFamily::Stations},
        {"computer_desk", 1, DecorFamily::Stations}, {"window", 3, DecorFamily::WallPieces},
        {"bed", 3, DecorFamily::Beds},              {"bed_double", 3, DecorFamily::Beds},
        {"basket", 3, DecorFamily::Beds},           {"plant", 3, DecorFamily::RugsPlantToys},
        {"aquarium", 4, DecorFamily::Aquarium},     {"tree", 4, DecorFamily::Garden},
        {"sink", 4, DecorFamily::Kitchen},          {"rower", 4, DecorFamily::Gym},
        {"tree_apple", 5, DecorFamily::Orchard},    {"bush_kiwi", 5, DecorFamily::Orchard},
        {"bike", 6, DecorFamily::Gym},              {"cactus", 6, DecorFamily::Garden},
        {"trophy", 6, DecorFamily::Prizes},         {"vitrine", 6, DecorFamily::Bathroom},
        {"elevator", 6, DecorFamily::Lift},         {"cat", 7, DecorFamily::Critters},
        {"pony_black", 7, DecorFamily::Critters},   {"", 7, DecorFamily::Critters},
        {"no_such_piece", 7, DecorFamily::Critters}, {"Tree_apple", 7, DecorFamily::Critters},
    };
    for (const Case& k : cases) {
        const gfx::DecorRoute r = gfx::decorRoute(k.id, look);
        EXPECT_EQ(r.group, k.group) << k.id;
        EXPECT_EQ(r.family, k.family) << k.id;
    }
    // A tree spot with a tree growing hands over to the forest tree.
    look.woodKind = 2;
    EXPECT_EQ(gfx::decorRoute("tree_spot", look).family, DecorFamily::ForestTree);
    EXPECT_EQ(gfx::decorRoute("tree_spot", look).group, 1);
}

// The catalogue must hold 184 rows. A row routes to group 7 exactly when its mount is kAnimal, in
// both directions.
TEST(DecorDispatch, EveryCatalogueIdHasAPlaceAndOnlyAnimalsFallThrough) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    ASSERT_EQ(n, 184);
    const gfx::RoomLook look;
    for (int i = 0; i < n; ++i) {
        const gfx::DecorRoute r = gfx::decorRoute(rows[i].id, look);
        EXPECT_EQ(r.group == 7, rows[i].mount == core::kAnimal) << rows[i].id;
    }
}

// Every catalogue id, plus the empty and an unknown id, must change more than 10 pixels. Every
// changed pixel must lie within 110 of the anchor (160, 100) on each axis. The ASSERT stops the
// test at the first stray pixel.
TEST(DecorDispatch, EveryIdDrawsSomethingNearItsAnchor) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    std::vector<std::string> ids;
    for (int i = 0; i < n; ++i) ids.push_back(rows[i].id);
    ids.push_back("");
    ids.push_back("no_such_piece");
    gfx::RoomLook look;
    look.clock = 2.5;
    for (const std::string& id : ids) {
        const gfx::Canvas c = drawn(id, 160, 100, look);
        const Pixels d = diff(c, blank());
        EXPECT_GT(d.size(), 10u) << id;
        for (auto [x, y] : d) {
            ASSERT_LT(std::abs(x - 160), 110) << id;
            ASSERT_LT(std::abs(y - 100), 110) << id;
        }
    }
}

// Every field is set out of range: negative, huge, or past any table. Each piece is drawn with the
// fourth argument true, and again with an empty food list and negative indices and the argument
// false. The test passes if nothing crashes.
TEST(DecorDispatch, OddLooksAndPlacesDoNotCrash) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    const std::vector<std::string> none;
    const std::vector<std::string> foods = {"carrot", "milk", "", "no_such_food"};
    gfx::RoomLook odd;
    odd.progress = -3;
    odd.wobble = 7;
    odd.phase = 1e9;
    odd.woodKind = 99;
    odd.level = -5;
    odd.state = 12345;
    odd.text = "\xff\xfe weird";
    odd.capacity = -1;
    odd.care = 9;
    odd.weather = 42;
    odd.moonPhase = 3.5;
    odd.foods = &foods;
    odd.foodFirst = 1000;
    odd.liftLevel = -999;
    odd.clock = -1;
    gfx::Canvas c = blank();
    for (int i = 0; i < n; ++i) {
        // Anchors well off the canvas on both sides, at the origin and at the last pixel of the
        // design area.
        for (auto [x, y] : {std::pair{-400, -400}, {0, 0}, {319, 179}, {900, 100}}) {
            gfx::drawDecor(c, rows[i].id, x, y, true, odd);
            gfx::RoomLook empty = odd;
            empty.foods = &none;
            empty.foodFirst = -3;
            empty.woodKind = -7;
            gfx::drawDecor(c, rows[i].id, x, y, false, empty);
        }
    }
    gfx::drawDecor(c, "", 160, 100, false, odd);
    SUCCEED();
}

// Each pixel of the healthy drawing is sorted into one of three kinds. The pot colour stays at
// care 1 and 2, and outline stays at care 2. Green pixels brighter than 599 map to fixed colours
// split at brightness 1209. For example, a leaf of brightness 1000 becomes 0xFF8A8A38 at care 1
// and 0xFF6A5030 at care 2.
TEST(DecorCare, PlantLeavesYellowThenBrownWhilePotAndOutlineKeep) {
    gfx::RoomLook look;
    const gfx::Canvas fine = drawn("plant", 160, 120, look);
    look.care = 1;
    const gfx::Canvas due = drawn("plant", 160, 120, look);
    look.care = 2;
    const gfx::Canvas dead = drawn("plant", 160, 120, look);
    int green = 0, pot = 0, outline = 0;
    for (auto [x, y] : diff(fine, blank())) {
        const uint32_t c = fine.get(x, y);
        if (c == 0xFFF08A3Cu) {
            ++pot;
            EXPECT_EQ(due.get(x, y), c);
            EXPECT_EQ(dead.get(x, y), c);
        } else if (c == gfx::kOutline) {
            ++outline;
            EXPECT_EQ(dead.get(x, y), c);
        } else if (greenRule(c) && lum(c) > 599) {
            ++green;
            EXPECT_EQ(due.get(x, y), lum(c) <= 1209 ? 0xFF8A8A38u : 0xFFC0B050u) << x << "," << y;
            EXPECT_EQ(dead.get(x, y), lum(c) <= 1209 ? 0xFF6A5030u : 0xFF9A7A48u) << x << "," << y;
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(pot, 5);
    EXPECT_GT(outline, 10);
    // Background pixels around the plant are never touched.
    for (auto [x, y] : diff(dead, fine)) EXPECT_NE(fine.get(x, y), kBack);
}

// For the tv, non-green pixels brighter than 599 must be unchanged at care 1. At care 2 they
// become one of two grey-browns split at brightness 1409, except the nine kept colours listed.
// Greens and dark pixels are skipped.
TEST(DecorCare, OtherColoursTurnGreyBrownOnlyWhenDead) {
    gfx::RoomLook look;
    const gfx::Canvas fine = drawn("tv", 160, 120, look);
    look.care = 1;
    const gfx::Canvas due = drawn("tv", 160, 120, look);
    look.care = 2;
    const gfx::Canvas dead = drawn("tv", 160, 120, look);
    int checked = 0;
    for (auto [x, y] : diff(fine, blank())) {
        const uint32_t c = fine.get(x, y);
        if (greenRule(c) || lum(c) <= 599) continue;
        const bool kept = c == 0xFFFFF7E8u || c == 0xFFD7D2DCu || c == 0xFFA8A2B0u || c == 0xFF9A5D3Au ||
                          c == 0xFF63392Au || c == 0xFFD9A066u || c == 0xFFF08A3Cu || c == 0xFFC8643Cu ||
                          c == 0xFFE08A5Cu;
        EXPECT_EQ(due.get(x, y), c);
        EXPECT_EQ(dead.get(x, y), kept ? c : (lum(c) <= 1409 ? 0xFF7A6458u : 0xFFA89080u));
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

// The Christmas tree is pixel-identical at care 2. The aquarium, still drawn with care 2, must
// contain neither grey-brown used for dead colours.
TEST(DecorCare, FirstGroupAndAquariumAreNotRecoloured) {
    gfx::RoomLook look;
    const gfx::Canvas fine = drawn("xmas_tree", 160, 150, look);
    look.care = 2;
    EXPECT_TRUE(same(fine, drawn("xmas_tree", 160, 150, look)));
    const gfx::Canvas tank = drawn("aquarium", 160, 150, look);
    for (auto [x, y] : diff(tank, blank())) {
        const uint32_t c = tank.get(x, y);
        EXPECT_TRUE(c != 0xFF7A6458u && c != 0xFFA89080u) << x << "," << y;
    }
}

// Each wobbling drawing at (160, 90) must equal the still drawing moved by dx, dy. A picture does
// not shift at wobble 0.5 or 0.1 and shifts one left at 0.9. A mirror at 0.8 shifts two right. An
// armchair at 0.9 shifts one up and at 0.25 not at all.
TEST(DecorWobble, WallPiecesSwaySidewaysAndTheArmchairBobs) {
    gfx::RoomLook still, look;
    struct Case {
        const char* id;
        double wobble;
        int dx, dy;
    } cases[] = {
        {"picture", 0.5, 0, 0}, {"picture", 0.1, 0, 0},  {"picture", 0.9, -1, 0}, {"counter", 0.9, -1, 0},
        {"mirror", 0.8, 2, 0}, {"armchair", 0.9, 0, -1}, {"armchair", 0.25, 0, 0},
    };
    for (const Case& k : cases) {
        look.wobble = k.wobble;
        EXPECT_TRUE(same(drawn(k.id, 160, 90, look), drawn(k.id, 160 + k.dx, 90 + k.dy, still))) << k.id << k.wobble;
    }
}

TEST(DecorGlint, WindowStreaksHideBehindTheBlind) {
    auto glints = [](double progress) {
        gfx::RoomLook look;
        look.daySec = 43200;
        look.progress = progress;
        return diff(drawn("window", 160, 40, look), drawn("window", 160, 40, look, true));
    };
    std::set<std::pair<int, int>> expected;
    // Three diagonal streaks of 10, 6 and 8 pixels. The first runs from (134, 62) up to (143, 53),
    // the second from (138, 65) to (143, 60), and the third from (171, 88) to (178, 81).
    for (int i = 0; i <= 9; ++i) expected.insert({160 - 26 + i, 40 + 22 - i});
    for (int i = 0; i <= 5; ++i) expected.insert({160 - 22 + i, 40 + 25 - i});
    for (int i = 0; i <= 7; ++i) expected.insert({160 + 11 + i, 40 + 48 - i});
    const Pixels open = glints(0);
    EXPECT_GT(open.size(), 20u);
    for (auto p : open) EXPECT_TRUE(expected.count(p)) << p.first << "," << p.second;
    // Half down, any remaining streak pixel lies at y 69 or below; fully down, no glint is left.
    for (auto p : glints(0.5)) EXPECT_GE(p.second, 40 + 6 + 23);
    EXPECT_TRUE(glints(1).empty());
}

// 100 samples 0.05 apart cover 5 seconds. A glint must show in more than 3 samples and be absent
// in more than 40.
TEST(DecorGlint, TrophyAndStatueTwinkleNowAndThen) {
    for (const char* id : {"trophy", "golden_statue", "xmas_star"}) {
        int lit = 0, dark = 0;
        for (int k = 0; k < 100; ++k) {
            gfx::RoomLook look;
            look.clock = k * 0.05;
            const bool shows = !diff(drawn(id, 160, 100, look), drawn(id, 160, 100, look, true)).empty();
            (shows ? lit : dark)++;
        }
        EXPECT_GT(lit, 3) << id;
        EXPECT_GT(dark, 40) << id;
    }
}

TEST(DecorGlint, MirrorBandSweepsAboutEveryThreeSeconds) {
    int shown = 0;
    for (int k = 0; k < 200; ++k) {
        gfx::RoomLook look;
        // 200 samples spread over one period of 1 / 0.3, about 3.33 seconds. Allowing at most 45
        // shown samples caps the band at 22.5 % of the period.
        look.clock = k * (1 / 0.3) / 200;
        const Pixels d = diff(drawn("mirror", 150, 40, look), drawn("mirror", 150, 40, look, true));
        shown += !d.empty();
        for (auto [x, y] : d) {
            EXPECT_GE(y, 44);
            EXPECT_LE(y, 68);
        }
    }
    // Visible for part of the first 22 % of each period: the band starts and ends beside the glass.
    EXPECT_GT(shown, 20);
    EXPECT_LE(shown, 45);
}

TEST(DecorGlint, FridgeEdgesAndScreens) {
    gfx::RoomLook look;
    const Pixels fridge = diff(drawn("fridge", 160, 150, look), drawn("fridge", 160, 150, look, true));
    std::set<int> cols;
    for (auto [x, y] : fridge) cols.insert(x);
    // The fridge glint may touch only columns 150 and 169, each a few pixels inside the 13-pixel
    // half width. The tv must have some glint and the sofa none.
    EXPECT_EQ(cols, (std::set<int>{160 - 13 + 3, 160 + 13 - 4}));
    EXPECT_FALSE(diff(drawn("tv", 160, 150, look), drawn("tv", 160, 150, look, true)).empty());
    EXPECT_TRUE(diff(drawn("sofa", 160, 150, look), drawn("sofa", 160, 150, look, true)).empty());
}

// Each piece is laid left to right on 640 x 240 pages. Its cell is as wide as the larger of its
// width + 8 and its label width + 4. A row wraps when the cell would pass the right edge, and a
// new page starts when the row top plus height plus 28 for the label passes 240.
TEST(DecorSheet, EveryPieceOnce) {
    int n = 0;
    const core::DecorDef* rows = core::decorTable(&n);
    constexpr int kW = 640;
    std::vector<uint32_t> sheet;
    int sheetH = 0;
    gfx::Canvas page;
    page.w = kW;
    page.h = 240;
    page.clear(0xFFE8DCC8);
    int x = 4, rowTop = 4, rowH = 0, i = 0;
    auto flush = [&] {
        // Grows the sheet by one 240-row page, copies the page below the rows already there, then
        // clears the page for the next one.
        sheet.resize(static_cast<size_t>(kW) * (sheetH + 240));
        for (int y = 0; y < 240; ++y)
            for (int k = 0; k < kW; ++k) sheet[static_cast<size_t>(sheetH + y) * kW + k] = page.get(k, y);
        sheetH += 240;
        page.clear(0xFFE8DCC8);
    };
    gfx::RoomLook look;
    look.clock = 1.3;
    look.daySec = 50000;
    look.moonPhase = 0.3;
    while (i < n) {
        const core::DecorDef& r = rows[i];
        const int cellW = std::max(r.width + 8, gfx::textWidth(r.id) + 4);
        if (x + cellW > kW) {
            x = 4;
            rowTop += rowH + 16;
            rowH = 0;
        }
        if (rowTop + r.height + 28 > 240) {
            flush();
            x = 4;
            rowTop = 4;
            rowH = 0;
        }
        const bool hangs = r.mount == core::kWall || r.mount == core::kCeiling;
        // Wall and ceiling pieces hang from just below the row top; all others stand on a baseline
        // at row top + 2 + height.
        const int ax = x + cellW / 2, ay = hangs ? rowTop + 2 : rowTop + 2 + r.height;
        gfx::drawDecor(page, r.id, ax, ay, false, look);
        gfx::text(page, x + 2, rowTop + r.height + 4, r.id, 0xFF2B1D33);
        rowH = std::max(rowH, r.height + 4);
        x += cellW;
        ++i;
    }
    flush();
    // The same pieces as icons of 24 x 20, as the shop cards show them.
    for (int k = 0; k < n; ++k) {
        // 22 icons per row, 28 x 26 apart. The 184 icons need 9 rows, and the last centre sits at
        // y 14 + 8 x 26 = 222, so one page holds them all.
        const int cx = 16 + (k % 22) * 28, cy = 14 + (k / 22) * 26;
        page.fill(cx - 13, cy - 11, 26, 22, 0xFFF7EEDD);
        gfx::drawDecorIcon(page, rows[k].id, cx, cy, 24, 20, 1.3);
    }
    flush();
    EXPECT_GT(sheetH, 0);
    // An empty path means no file is written; the sheet is still built and checked.
    if (const std::string path = testsupport::sheetPath("decor_sheet.bmp"); !path.empty()) {
        EXPECT_TRUE(testsupport::writePixelsBmp(sheet, kW, sheetH, path));
    }
}
