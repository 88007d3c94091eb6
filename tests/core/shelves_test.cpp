// Shelf surfaces, snapping small pieces onto them, and which piece fits which room.
#include "core/shelves.h"
#include "support/builders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::Placed;
using core::ShelfSurface;

using testsupport::piece;

TEST(ShelfSurfaces, ByOwner) {
    ShelfSurface s[core::kMaxSurfaces];
    // shelfSurfaces fills the array, returns how many surfaces a piece offers, and places each
    // relative to the piece's own y.
    ASSERT_EQ(core::shelfSurfaces(piece("shelf", 100, 60), s), 1);
    // The shelf at y 60 offers its surface 18 below, at 78, reaching 20 px either side of its x.
    EXPECT_EQ(s[0].y, 78);
    EXPECT_EQ(s[0].half, 20);
    EXPECT_EQ(s[0].clear, 0);

    ASSERT_EQ(core::shelfSurfaces(piece("fridge", 50, 140), s), 1);
    // The fridge top lies 50 above its y of 140, at 90.
    EXPECT_EQ(s[0].y, 90);
    EXPECT_EQ(s[0].half, 11);

    ASSERT_EQ(core::shelfSurfaces(piece("vitrine", 200, 140), s), 2);
    // The vitrine has two boards, at 132 and 104, with clear heights 26 and 24 that limit how tall
    // a piece on them may be.
    EXPECT_EQ(s[0].y, 132);
    EXPECT_EQ(s[0].clear, 26);
    EXPECT_EQ(s[1].y, 104);
    EXPECT_EQ(s[1].half, 19);
    EXPECT_EQ(s[1].clear, 24);

    // Pieces without a surface, and unknown ids, give 0.
    EXPECT_EQ(core::shelfSurfaces(piece("sofa", 10, 140), s), 0);
    EXPECT_EQ(core::shelfSurfaces(piece("no_such_piece", 10, 140), s), 0);

    int y = 0, half = 0;
    // shelfTop gives a single top surface: the table at 140 gives 118 and half width 16, and a bed
    // gives none.
    EXPECT_TRUE(core::shelfTop(piece("table", 100, 140), &y, &half));
    EXPECT_EQ(y, 118);
    EXPECT_EQ(half, 16);
    EXPECT_FALSE(core::shelfTop(piece("bed", 100, 140), &y, &half));
}

TEST(ShelfSpot, VitrineBoardsLimitHeight) {
    const std::vector<Placed> room = {piece("vitrine", 200, 140)};
    int x = 0, y = 0;
    ASSERT_TRUE(core::findShelfSpot(room, "globe", 205, 130, &x, &y));
    // A globe near a board snaps to it: 130 goes to 132 and 106 to 104.
    EXPECT_EQ(y, 132);
    ASSERT_TRUE(core::findShelfSpot(room, "globe", 205, 106, &x, &y));
    EXPECT_EQ(y, 104);
    // A trophy (26 high) is too tall for the upper board (24 clear).
    ASSERT_TRUE(core::findShelfSpot(room, "trophy", 205, 120, &x, &y));
    // At 120 the lower board, 12 away, takes the trophy, since 26 fits its clear height exactly.
    EXPECT_EQ(y, 132);
    // At 104 the upper board is too low and the lower one is 28 away, outside the 12 px window, so
    // no spot is found.
    EXPECT_FALSE(core::findShelfSpot(room, "trophy", 205, 104, &x, &y));
}

TEST(ShelfSpot, HeightWindowIsTwelvePixels) {
    const std::vector<Placed> room = {piece("table", 100, 140)};  // surface at 118
    int x = 0, y = 0;
    // The window is inclusive: 12 px below (130) or above (106) still snaps, 13 px (131, 105) does
    // not.
    EXPECT_TRUE(core::findShelfSpot(room, "doll", 100, 130, &x, &y));
    EXPECT_EQ(y, 118);
    EXPECT_TRUE(core::findShelfSpot(room, "doll", 100, 106, &x, &y));
    EXPECT_FALSE(core::findShelfSpot(room, "doll", 100, 131, &x, &y));
    EXPECT_FALSE(core::findShelfSpot(room, "doll", 100, 105, &x, &y));
}

TEST(ShelfSpot, ReachAndClamp) {
    const std::vector<Placed> room = {piece("table", 100, 140)};
    int x = 0, y = 0;
    ASSERT_TRUE(core::findShelfSpot(room, "plush", 123, 118, &x, &y));
    // On the table at x 100 with half 16, the plush's half width 7 clamps x to 100 ± (16 - 7),
    // that is 91 to 109.
    EXPECT_EQ(x, 109);
    ASSERT_TRUE(core::findShelfSpot(room, "plush", 77, 118, &x, &y));
    EXPECT_EQ(x, 91);
    ASSERT_TRUE(core::findShelfSpot(room, "plush", 104, 118, &x, &y));
    EXPECT_EQ(x, 104);
    // The reach is half plus the plush's half width, 16 + 7 = 23: 123 is accepted and 124 is one
    // px too far.
    EXPECT_FALSE(core::findShelfSpot(room, "plush", 124, 118, &x, &y));
    // Neither big pieces nor unknown ids go on shelves.
    EXPECT_FALSE(core::findShelfSpot(room, "sofa", 100, 118, &x, &y));
    EXPECT_FALSE(core::findShelfSpot(room, "nothing", 100, 118, &x, &y));
}

TEST(ShelfSpot, NarrowSurfaceCentresThePiece) {
    // A side table offers half 6: a 14-wide plush has no room to slide.
    const std::vector<Placed> room = {piece("side_table", 60, 140)};
    int x = 0, y = 0;
    ASSERT_TRUE(core::findShelfSpot(room, "plush", 70, 124, &x, &y));
    // The plush is wider than the surface, so x is set to the side table's centre 60 instead of
    // clamped; y is its surface 124.
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 124);
}

TEST(ShelfSpot, ClosestSurfaceWinsThenListOrder) {
    // Table and counter both offer a surface at 118; the table comes first.
    const std::vector<Placed> room = {piece("table", 100, 140), piece("counter", 110, 148)};
    int x = 0, y = 0;
    // Both surfaces are equally close in height, so the first in the list wins and the ball keeps
    // x 95.
    ASSERT_TRUE(core::findShelfSpot(room, "ball", 95, 120, &x, &y));
    EXPECT_EQ(y, 118);
    EXPECT_EQ(x, 95);  // the counter would have pushed it to 100
    const std::vector<Placed> two = {piece("table", 100, 140), piece("shelf", 100, 80)};
    ASSERT_TRUE(core::findShelfSpot(two, "ball", 100, 105, &x, &y));
    EXPECT_EQ(y, 98);  // the shelf line (98) is 7 away, the table (118) 13
}

TEST(ShelfStanding, OnSurfacesOfOtherPieces) {
    std::vector<Placed> room = {piece("vitrine", 200, 140), piece("globe", 210, 104),
                                piece("globe", 230, 104), piece("table", 50, 140),
                                piece("ball", 40, 118)};
    // vitrineOf gives the index of the vitrine whose board holds the piece, or -1.
    EXPECT_EQ(core::vitrineOf(room, room[1]), 0);
    EXPECT_EQ(core::vitrineOf(room, room[2]), -1);  // 30 from the centre, board reaches 19
    EXPECT_EQ(core::vitrineOf(room, room[4]), -1);  // on the table, not in a vitrine
    // standsOnShelf looks at position: the globe on the board and the ball on the table stand on a
    // surface, the far globe and the table itself do not.
    EXPECT_TRUE(core::standsOnShelf(room, room[1]));
    EXPECT_TRUE(core::standsOnShelf(room, room[4]));
    EXPECT_FALSE(core::standsOnShelf(room, room[2]));
    EXPECT_FALSE(core::standsOnShelf(room, room[3]));
    Placed sofa = piece("sofa", 200, 132);  // not a shelf piece
    EXPECT_EQ(core::vitrineOf(room, sofa), -1);
    // The sofa is no shelf piece, so vitrineOf ignores it, yet at (200, 132) it lies on the
    // vitrine's lower board and standsOnShelf gives true.
    EXPECT_TRUE(core::standsOnShelf(room, sofa));
}

TEST(ShelfPieces, TheSmallOnes) {
    // fitsShelf matches ids exactly, so "Ball" fails where "ball" passes, and the shelf itself is
    // refused.
    for (const char* id : {"snowglobe", "trophy", "ball", "trumpet", "star_projector", "rings"})
        EXPECT_TRUE(core::fitsShelf(id)) << id;
    for (const char* id : {"plant", "vase", "shelf", "Ball"}) EXPECT_FALSE(core::fitsShelf(id)) << id;
}

TEST(FitsRoom, Table) {
    struct Case {
        const char* id;
        const char* room;
        bool fits;
    };
    const Case cases[] = {
        {"sofa", "garden", true},         {"dining_table", "forest", true},
        {"bookshelf", "garden", false},   {"bookshelf", "porch", true},
        {"bookshelf", "balcony", true},   {"bookshelf", "living", true},
        {"ball", "garden", true},         {"swing", "orchard", true},
        {"cat", "garden", true},          {"tv", "garden", false},
        {"garden_bed", "garden", true},   {"garden_bed", "living", false},
        {"garden_bed", "porch", true},    {"tree_apple", "kitchen", false},
        {"bush_kiwi", "orchard", true},   {"window", "garden", false},
        {"cow", "barn_cows", true},       {"cow", "living", false},
        {"cow", "mine_tunnel", true},     {"cow", "garden", false},
        {"trough", "barn_hens", true},    {"trough", "porch", false},
        {"stairs", "cellar_store", false}, {"stairs", "living", true},
        {"stairs", "porch", false},       {"stairs_up", "cellar_store", true},
        {"stairs_up", "living", false},   {"elevator", "balcony", false},
        {"elevator", "mine_vault", true}, {"elevator", "kitchen", true},
        {"radiator", "pony_stable", true}, {"pony_black", "pony_stable", true},
        {"cat", "pony_stable", false},    {"pony_blonde", "barn_cows", false},
        {"cat", "street", false},         {"ball", "street", false},
        {"bookshelf", "no_room", true},   {"garden_bed", "no_room", false},
        {"unknown_piece", "living", true}, {"unknown_piece", "garden", false},
    };
    // Unknown rooms count as inside (a bookshelf fits, a garden bed does not), unknown pieces fit
    // the living room but not the garden, and the street takes neither a cat nor a ball.
    for (const Case& c : cases) EXPECT_EQ(core::fitsRoom(c.id, c.room), c.fits) << c.id << " in " << c.room;
}

TEST(FitsRoom, Hints) {
    // placeHint returns the text key naming where a kind of piece may be placed, one key per group
    // of pieces checked below.
    EXPECT_STREQ(core::placeHint("garden_bed"), "edit.only_outside");
    EXPECT_STREQ(core::placeHint("bush_grape"), "edit.only_outside");
    EXPECT_STREQ(core::placeHint("ball"), "edit.not_here");
    EXPECT_STREQ(core::placeHint("cat"), "edit.not_here");
    EXPECT_STREQ(core::placeHint("bed"), "edit.only_inside");
    EXPECT_STREQ(core::placeHint("stairs"), "edit.only_inside");
    EXPECT_STREQ(core::placeHint("cow"), "edit.only_cellar");
    EXPECT_STREQ(core::placeHint("trough"), "edit.only_cellar");
    EXPECT_STREQ(core::placeHint("stairs_up"), "edit.only_cellar");
    EXPECT_STREQ(core::placeHint("pony_blonde"), "edit.only_cellar");
}

}  // namespace
