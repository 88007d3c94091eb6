// Kitchen, storage pieces and the television. With KT_SHEETS set the pieces
// closed, open with foods, levelled and the television's states go to kitchen.bmp.
#include "decor_art.h"

namespace {

const std::vector<std::string> kIds = {"stove", "fridge", "freezer", "storage_cabinet",
                                       "pantry_shelf", "counter", "sink", "tv"};
// Eight foods; foodFirst indexes into this list and drawing stops at its end.
const std::vector<std::string> kFoods = {"carrot", "apple", "milk", "bread", "cheese", "egg", "fish", "honey"};

gfx::RoomLook withFoods(double progress, int first = 0) {
    gfx::RoomLook look;
    look.progress = progress;
    // The look keeps a pointer to this namespace-level list, which outlives every test that uses
    // it.
    look.foods = &kFoods;
    look.foodFirst = first;
    return look;
}

}  // namespace

TEST(KitchenArt, EveryPieceStaysInItsFootprint) {
    // The counter's carrot and the television's antennae reach above the piece.
    art::expectInFootprint({"stove", "fridge", "freezer", "storage_cabinet", "pantry_shelf", "sink"});
}

TEST(KitchenArt, FridgeDoorOpensPastTwoHundredthsAndEndsAsANarrowBox) {
    const gfx::Canvas closed = art::drawn("fridge", 160, 120, withFoods(0));
    // At progress 0.02 the fridge still draws exactly as closed.
    EXPECT_EQ(art::diffCount(closed, art::drawn("fridge", 160, 120, withFoods(0.02))), 0);
    gfx::RoomLook bare;
    bare.progress = 1;
    const gfx::Canvas open = art::drawn("fridge", 160, 120, bare);
    // The door seen edge-on: a 4-px box from X+13 to X+16.
    EXPECT_EQ(open.get(173, 100), gfx::kOutline);
    EXPECT_EQ(open.get(176, 100), gfx::kOutline);
    // Inside the edge-on door (x 174) is not background; one column past it (x 177) is.
    EXPECT_NE(open.get(174, 100), art::kBack);
    EXPECT_EQ(open.get(177, 100), art::kBack);
    EXPECT_EQ(open.get(155, 108), 0xFFF8FCFFu);  // the lit inside
}

TEST(KitchenArt, StorageShowsFoodsFromItsFirstIndexAndStopsAtTheListEnd) {
    const gfx::Canvas empty = art::drawn("fridge", 160, 120, [] {
        gfx::RoomLook l;
        l.progress = 1;
        return l;
    }());
    const gfx::Canvas all = art::drawn("fridge", 160, 120, withFoods(1));
    const gfx::Canvas tail = art::drawn("fridge", 160, 120, withFoods(1, 6));  // two foods left
    // Index 8 equals the list size and -3 is below zero; both must draw like an open fridge with
    // no foods.
    const gfx::Canvas none = art::drawn("fridge", 160, 120, withFoods(1, 8));
    const gfx::Canvas bad = art::drawn("fridge", 160, 120, withFoods(1, -3));
    EXPECT_EQ(art::diffCount(empty, none), 0);
    EXPECT_EQ(art::diffCount(empty, bad), 0);
    // Starting at 6 leaves carrot-free tail foods that add over 20 pixels; the full list adds over
    // 40 more.
    EXPECT_GT(art::diffCount(empty, tail), 20);
    EXPECT_GT(art::diffCount(tail, all), 40);
    for (const char* id : {"freezer", "pantry_shelf"}) {
        gfx::RoomLook open = withFoods(1);
        gfx::RoomLook bare = open;
        // Same look with the food list removed, so any difference comes from the foods alone.
        bare.foods = nullptr;
        EXPECT_GT(art::diffCount(art::drawn(id, 160, 120, open), art::drawn(id, 160, 120, bare)), 20) << id;
    }
}

TEST(KitchenArt, LevelDotsAndGoldEdges) {
    auto dots = [](const char* id, int level, double progress) {
        gfx::RoomLook look;
        look.level = level;
        look.progress = progress;
        gfx::Canvas c = art::blank();
        // drawDecorRaw is used so only the dots' colour is counted, without the fridge's edge
        // glint.
        gfx::drawDecorRaw(c, id, 160, 120, false, look);  // without the fridge's edge glint
        int gold = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) gold += c.get(x, y) == 0xFFC99A2Eu;
        return gold;
    };
    // Each dot shows three dark-gold pixels under its highlight.
    EXPECT_EQ(dots("fridge", 0, 0), 0);
    EXPECT_EQ(dots("fridge", 3, 0), 9);
    // Level 12 on the fridge gives 30 pixels, ten dots rather than twelve; the freezer at level 25
    // gives 60, twenty dots.
    EXPECT_EQ(dots("fridge", 12, 0), 30);
    EXPECT_EQ(dots("freezer", 25, 0), 60);
    // A negative level shows no dots.
    EXPECT_EQ(dots("fridge", -4, 0), 0);
    gfx::RoomLook top;
    top.level = 12;
    // With drawn(), a high level also lights the piece's top edge at the sampled point; on the
    // freezer, progress 1 takes that away.
    EXPECT_EQ(art::drawn("fridge", 160, 120, top).get(160, 71), 0xFFF7D154u);
    top.level = 25;
    EXPECT_EQ(art::drawn("freezer", 160, 120, top).get(160, 90), 0xFFF7D154u);
    top.progress = 1;
    EXPECT_NE(art::drawn("freezer", 160, 120, top).get(160, 90), 0xFFF7D154u);
}

TEST(KitchenArt, StoveGlowsByProgressOrWobble) {
    gfx::RoomLook cold, warm, bumped;
    warm.progress = 0.5;
    bumped.wobble = 0.5;
    const uint32_t window = art::drawn("stove", 160, 120, cold).get(160, 100);
    EXPECT_EQ(window, 0xFF6B6474u);
    // Either half progress or a wobble of 0.5 turns the stove's window to the same warm colour.
    EXPECT_EQ(art::drawn("stove", 160, 120, warm).get(160, 100), 0xFF6A3020u);
    EXPECT_EQ(art::drawn("stove", 160, 120, bumped).get(160, 100), 0xFF6A3020u);
}

TEST(KitchenArt, SinkRunsWaterAfterATap) {
    gfx::RoomLook idle, tapped;
    tapped.wobble = 0.4;
    // The sample below the tap is background when idle and covered once wobble is 0.4.
    EXPECT_EQ(art::drawn("sink", 160, 120, idle).get(161, 93), art::kBack);
    EXPECT_NE(art::drawn("sink", 160, 120, tapped).get(161, 93), art::kBack);
}

TEST(KitchenArt, TelevisionsChangeProgrammeEveryTwelveSecondsByPlace) {
    auto screen = [](int x, double t) {
        gfx::RoomLook look;
        look.clock = t;
        return art::drawn("tv", x, 120, look);
    };
    // The slot of a set at x = 0 starts at t = 0 with static.
    const gfx::Canvas fuzz = screen(100, 12 * (1 - 0.013 * 100) + 12 + 0.1);
    int grey = 0;
    for (int y = 90; y < 110; ++y)
        for (int x = 87; x < 109; ++x) grey += fuzz.get(x, y) == 0xFF5A6A78u;
    // Over 300 of the 440 sampled screen pixels must show the static colour.
    EXPECT_GT(grey, 300);
    // Within one slot the programme stays (pictures may move); sets differ.
    int differentSets = 0;
    // Samples at 1, 13, ... 193 s give 17 slots; more than ten must differ between sets 40 px
    // apart.
    for (double t = 1; t < 200; t += 12) differentSets += art::diffCount(screen(100, t), screen(100 + 40, t)) > 0;
    EXPECT_GT(differentSets, 10);
}

TEST(KitchenArt, TelevisionSwitchesOffWithAShrinkingLine) {
    auto at = [](double v, int x, int y) {
        gfx::RoomLook look;
        look.progress = v;
        return art::drawn("tv", 160, 120, look).get(x, y);
    };
    // At progress 0.3 the bright line is still across the screen and the sampled light is still
    // its first colour.
    EXPECT_EQ(at(0.3, 158, 100), 0xFFFFF7E8u);
    EXPECT_EQ(at(0.3, 173, 93), 0xFFD8433Cu);   // still red
    EXPECT_EQ(at(0.7, 173, 93), 0xFF6B6474u);   // grey from 0.5
    EXPECT_EQ(at(0.99, 158, 100), 0xFF1E2A32u);  // dark, no line
    // Progress 2 looks like 0.99: past the end the screen just stays dark.
    EXPECT_EQ(at(2, 158, 100), 0xFF1E2A32u);
}

TEST(KitchenArt, CounterMirrorsItsBoardAndCarrot) {
    gfx::RoomLook look;
    EXPECT_EQ(art::drawn("counter", 160, 120, look).get(142, 88), 0xFFD9A066u);
    // Mirrored, the board's sample moves from left of the anchor to right of it.
    EXPECT_EQ(art::drawn("counter", 160, 120, look, true).get(175, 88), 0xFFD9A066u);
}

TEST(KitchenArt, OddLooksDoNotCrash) { art::drawOddLooks(kIds); }

TEST(KitchenArt, Sheet) {
    std::vector<art::Cell> cells;
    for (const std::string& id : kIds) {
        // Each piece gets a default cell and an open one with foods, level 12 and a wobble.
        cells.push_back({id, gfx::RoomLook{}});
        gfx::RoomLook open = withFoods(1);
        open.level = 12;
        open.wobble = 0.5;
        cells.push_back({id, open});
    }
    for (double v : {0.3, 0.99}) {
        gfx::RoomLook off;
        off.progress = v;
        cells.push_back({"tv", off});
    }
    for (int i = 0; i < 10; ++i) {
        gfx::RoomLook on;
        // Ten programme slots, each sampled 5 s after a multiple of 12 s.
        on.clock = 12 * i + 5;
        cells.push_back({"tv", on});
    }
    gfx::RoomLook half = withFoods(0.5);
    cells.push_back({"freezer", half});
    cells.push_back({"counter", gfx::RoomLook{}, true});
    art::writeSheet("kitchen", cells, 64, 64, 6);
}
