// The picture set and the item-to-picture mapping.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/items.h"
#include "gfx/icons.h"
#include "support/bmp.h"

using namespace gfx;

namespace {

// Reads pixel (x, y) of a row-major sprite. Callers must keep x below w and y below h.
uint32_t at(const Sprite& s, int x, int y) { return s.px[static_cast<size_t>(y) * s.w + x]; }

// The letter is cast to unsigned char before the palette lookup, so a letter above 127 cannot turn
// into a negative index.
uint32_t colour(char letter) { return paletteColour(static_cast<unsigned char>(letter)); }

// A plain pixel sheet written as a 32-bit top-down BMP, for looking at.
struct Sheet {
    int w, h;
    std::vector<uint32_t> px;
    // The sheet starts filled with one opaque background colour.
    Sheet(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, 0xFFC8C0B0) {}
    // Copies only non-zero sprite pixels, so zero pixels act as transparent and the background
    // shows through. Nothing is clipped, so the sprite must fit inside the sheet at (x, y).
    void put(const Sprite& s, int x, int y) {
        for (int i = 0; i < s.h; ++i)
            for (int j = 0; j < s.w; ++j)
                if (uint32_t p = at(s, j, i)) px[static_cast<size_t>(y + i) * w + x + j] = p;
    }
};

// Two sprites are the same only when their sizes and every pixel match.
bool same(const Sprite& a, const Sprite& b) { return a.w == b.w && a.h == b.h && a.px == b.px; }

}  // namespace

TEST(Icons, EveryRequestReturnsTheSameCachedSprite) {
    const Sprite& first = icon(Icon::Apple);
    // Apple is picture 0, as the next checks show. Requesting every other picture must leave the
    // Apple's sprite at the same address, so references handed out earlier stay valid.
    for (int v = 0; v < kIconCount; ++v) icon(v);  // later additions must not move earlier entries
    EXPECT_EQ(&icon(Icon::Apple), &first);
    EXPECT_EQ(&icon(0), &first);
    EXPECT_EQ(&icon(Icon::SeedGarlic), &icon(Icon::SeedGarlic));
}

TEST(Icons, SizesOfThePictures) {
    struct Size {
        Icon icon;
        int w, h;
    };
    const Size odd[] = {{Icon::Coin, 8, 8},  {Icon::HeartSmall, 7, 6}, {Icon::HeartEmpty, 7, 6},
                        {Icon::Poop, 10, 8}, {Icon::Rock, 10, 8},      {Icon::Star, 7, 7}};
    for (int v = 0; v < kIconCount; ++v) {
        // Every picture is 12 x 12 except the six listed. Each must also hold more than 12
        // non-zero pixels and exactly w * h entries.
        int w = 12, h = 12;
        for (const Size& s : odd)
            if (static_cast<int>(s.icon) == v) w = s.w, h = s.h;
        const Sprite& s = icon(v);
        EXPECT_EQ(s.w, w) << v;
        EXPECT_EQ(s.h, h) << v;
        int ink = 0;
        for (uint32_t p : s.px) ink += p != 0;
        EXPECT_GT(ink, 12) << "picture " << v << " is (nearly) blank";
        EXPECT_EQ(s.px.size(), static_cast<size_t>(w * h));
    }
}

TEST(Icons, ValuesOutsideTheSetAreEmpty) {
    // -1, 240 and 1000 lie outside the set. Each gives a 0 x 0 sprite with no pixels, and a
    // repeated request returns the same address.
    for (int v : {-1, 240, 1000}) {
        const Sprite& s = icon(v);
        EXPECT_EQ(s.w, 0) << v;
        EXPECT_EQ(s.h, 0) << v;
        EXPECT_TRUE(s.px.empty()) << v;
        EXPECT_EQ(&icon(v), &s);
    }
}

// Only pictures with the same template and map may coincide; any other match
// is a copy slip.
TEST(Icons, OnlyTheNamedPairsAreIdentical) {
    // The check below matches a pair (x, y) only as (a, b) with a < b, so each pair must list the
    // lower picture value first.
    const std::pair<Icon, Icon> pairs[] = {{Icon::Stew, Icon::HarvestFeast},
                                           {Icon::PumpkinSoup, Icon::TropicalBowl},
                                           {Icon::BlackberryPie, Icon::PlumCake},
                                           {Icon::AppleJuice, Icon::KiwiJuice},
                                           {Icon::PestoPasta, Icon::VeggieCurry}};
    for (const auto& [a, b] : pairs) EXPECT_TRUE(same(icon(a), icon(b))) << int(a) << " " << int(b);
    // Compares every unordered pair of pictures. Any identical pair not listed above fails.
    for (int a = 0; a < kIconCount; ++a)
        for (int b = a + 1; b < kIconCount; ++b) {
            bool named = false;
            for (const auto& [x, y] : pairs) named |= int(x) == a && int(y) == b;
            if (!named) {
                EXPECT_FALSE(same(icon(a), icon(b))) << a << " and " << b;
            }
        }
}

TEST(Icons, PixelsThatShowTheDrawingAndTheRecolouring) {
    struct Probe {
        Icon icon;
        int x, y;
        char letter;
    };
    // Each probe names the palette letter whose colour the pixel must hold; '.' is looked up
    // through the palette like any other letter.
    const Probe probes[] = {
        // Given in full.
        {Icon::Apple, 4, 0, 'k'}, {Icon::Apple, 2, 5, 'w'}, {Icon::Apple, 9, 8, 'R'}, {Icon::Apple, 5, 11, '.'},
        {Icon::Coin, 3, 2, 'w'}, {Icon::Coin, 6, 4, 'Y'}, {Icon::Coin, 0, 0, '.'},
        {Icon::Star, 3, 0, 'k'}, {Icon::Star, 3, 3, 'w'}, {Icon::Star, 3, 6, '.'},
        // Templates: every placeholder is swapped, also those that are palette letters.
        {Icon::CarrotSoup, 1, 4, 'o'}, {Icon::CarrotSoup, 3, 4, 'g'}, {Icon::CarrotSoup, 4, 0, 'w'},
        {Icon::Muffin, 5, 1, 'b'}, {Icon::Muffin, 6, 1, 'B'}, {Icon::Muffin, 2, 6, 't'}, {Icon::Muffin, 2, 7, 'n'},
        {Icon::SaplingSpruce, 5, 1, 'k'}, {Icon::SaplingSpruce, 5, 2, 'G'}, {Icon::SaplingSpruce, 5, 7, 'N'},
        {Icon::SaplingSpruce, 4, 10, 'N'},
        {Icon::LogMaple, 2, 4, 's'}, {Icon::LogMaple, 4, 4, 'S'}, {Icon::LogMaple, 9, 4, 'y'},
        {Icon::Elderberry, 5, 4, 'k'}, {Icon::Elderberry, 3, 4, 'V'},
        // Wool: a swapped letter is not swapped again.
        {Icon::AngoraWool, 5, 1, 's'}, {Icon::AngoraWool, 3, 3, 'l'}, {Icon::AngoraWool, 6, 1, 'w'},
        {Icon::AngoraWoolBrown, 5, 1, 'N'}, {Icon::AngoraWoolBrown, 3, 3, 'n'}, {Icon::AngoraWoolBrown, 6, 1, 't'},
        {Icon::AngoraWoolBlack, 5, 1, 'k'}, {Icon::AngoraWoolBlack, 3, 3, 'S'}, {Icon::AngoraWoolBlack, 6, 1, 's'},
        // Packets: the window is filled row by row, "." is white.
        {Icon::SeedCarrot, 4, 4, 'w'}, {Icon::SeedCarrot, 5, 4, 'g'}, {Icon::SeedCarrot, 6, 5, 'o'},
        {Icon::SeedCarrot, 6, 7, 'o'}, {Icon::SeedCarrot, 7, 7, 'w'}, {Icon::SeedCarrot, 3, 2, 'l'},
        {Icon::SeedCarrot, 4, 9, 'S'},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(at(icon(p.icon), p.x, p.y), colour(p.letter))
            << "picture " << int(p.icon) << " at " << p.x << "," << p.y << " wants " << p.letter;
}

TEST(Icons, PicturesGivenInFull) {
    struct Full {
        Icon icon;
        Sprite want;
    };
    // makeSprite takes one string per row. The Apple is 12 x 12, the Coin 8 x 8 and the Star 7 x
    // 7, matching SizesOfThePictures.
    const Full full[] = {
        {Icon::Apple, makeSprite({"....kk......", "...kGGk.....", "....kGk.....", "..kkkkkkk...", ".krrrrrrrk..",
                                  "krwwrrrrrRk.", "krwrrrrrrRk.", "krrrrrrrrRk.", "krrrrrrrRRk.", ".krrrrrRRk..",
                                  "..kRRkRRk...", "...kk.kk...."})},
        {Icon::Coin, makeSprite({"..kkkk..", ".kyyyyk.", "kyywyyYk", "kywyyyYk", "kyyyyyYk", "kyyyyYYk", ".kYYYYk.",
                                 "..kkkk.."})},
        {Icon::Star, makeSprite({"...k...", "..kyk..", "kkkyykk", "kyywyYk", ".kyyYk.", "kyYkYYk", "kk...kk"})},
    };
    for (const Full& f : full) EXPECT_TRUE(same(icon(f.icon), f.want)) << int(f.icon);
}

TEST(Icons, GarlicPacketWindowIsWhiteAndLightGrey) {
    const Sprite& s = icon(Icon::SeedGarlic);
    int white = 0;
    // The packet window spans x and y 4 to 7, 16 pixels, and every one must be white or light
    // grey.
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) {
            uint32_t p = at(s, x, y);
            EXPECT_TRUE(p == colour('w') || p == colour('l')) << x << "," << y;
            white += p == colour('w');
        }
    EXPECT_EQ(white, 13);  // ".ww.wlwlwwlw.ww.": four dots and nine w
}

TEST(ItemIcons, FixedIdsAndEdgeCases) {
    struct Case {
        const char* id;
        Icon item;
        Icon drop;
    };
    // Ids match only exactly. A capital, a trailing space, the empty string or an unknown id gives
    // Star for both the item and the drop picture. Among these cases only milk has a drop picture
    // of its own, MilkCan.
    const Case cases[] = {
        {"apple", Icon::Apple, Icon::Apple},
        {"sitter", Icon::Sitter, Icon::Sitter},
        {"water", Icon::Water, Icon::Water},
        {"cocoa", Icon::Cocoa, Icon::Cocoa},
        {"milk", Icon::Milk, Icon::MilkCan},
        {"hen_egg", Icon::HenEgg, Icon::HenEgg},
        {"angora_wool_honey", Icon::AngoraWoolHoney, Icon::AngoraWoolHoney},
        {"carrot", Icon::Carrot, Icon::Carrot},
        {"seed_bell_pepper", Icon::SeedBellPepper, Icon::SeedBellPepper},
        {"kiwi", Icon::Kiwi, Icon::Kiwi},
        {"cherry_pie", Icon::CherryPie, Icon::CherryPie},
        {"rat_trap", Icon::RatTrap, Icon::RatTrap},
        {"Apple", Icon::Star, Icon::Star},
        {"", Icon::Star, Icon::Star},
        {"watering_can", Icon::WateringCan, Icon::WateringCan},
        {"apple ", Icon::Star, Icon::Star},
        {"Milk", Icon::Star, Icon::Star},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemIcon(c.id), c.item) << c.id;
        EXPECT_EQ(dropIcon(c.id), c.drop) << c.id;
    }
    // Pins the numeric values: milk is 28 and the milk can 82. "nope" falls back to Star, so Star
    // is 21.
    EXPECT_EQ(static_cast<int>(itemIcon("milk")), 28);
    EXPECT_EQ(static_cast<int>(dropIcon("milk")), 82);
    EXPECT_EQ(static_cast<int>(itemIcon("nope")), 21);
}

// Every good of the item catalogue has a picture of its own.
TEST(ItemIcons, EveryCatalogueItemHasAPicture) {
    int n = 0;
    // itemTable reports the catalogue length through n. Each id must map to a picture other than
    // Star and within 0 to kIconCount - 1; seen then counts how often each picture is used.
    const core::ItemDef* items = core::itemTable(&n);
    ASSERT_GT(n, 200);
    std::vector<int> seen(kIconCount, 0);
    for (int i = 0; i < n; ++i) {
        std::string id = items[i].id;
        Icon v = itemIcon(id);
        EXPECT_NE(v, Icon::Star) << id;
        ASSERT_GE(static_cast<int>(v), 0);
        ASSERT_LT(static_cast<int>(v), kIconCount);
        ++seen[static_cast<int>(v)];
    }
    // No two goods share a picture.
    for (int v = 0; v < kIconCount; ++v) EXPECT_LE(seen[v], 1) << v;
}

// Contact sheets of all pictures and of every item's picture, for a look by eye.
TEST(Icons, ContactSheets) {
    const char* dir = std::getenv("KT_SHEETS");
    if (!dir || !*dir) GTEST_SKIP() << "set KT_SHEETS to a folder to write the sheets";
    // The sheet has 20 cells of 16 x 16 per row and 12 rows, room for 240 pictures.
    Sheet all(20 * 16, 12 * 16);
    for (int v = 0; v < kIconCount; ++v) {
        const Sprite& s = icon(v);
        // Centres each sprite in its cell. A 12-wide sprite sits 2 pixels in, (16 - 12) / 2, and a
        // 7-wide one 4, since 9 / 2 rounds down.
        all.put(s, (v % 20) * 16 + (16 - s.w) / 2, (v / 20) * 16 + (16 - s.h) / 2);
    }
    EXPECT_TRUE(testsupport::writePixelsBmp(all.px, all.w, all.h, std::string(dir) + "/icons.bmp"));

    int n = 0;
    const core::ItemDef* items = core::itemTable(&n);
    // Rows hold the n items plus one milk-can cell, rounded up to whole rows of 20; n = 210 gives
    // (211 + 19) / 20 = 11 rows.
    const int rows = (n + 1 + 19) / 20;
    Sheet goods(20 * 16, rows * 16);
    // i runs up to n inclusive, so the extra last cell shows dropIcon("milk").
    for (int i = 0; i <= n; ++i) {
        // The last cell shows the milk as it lies in a room.
        const Sprite& s = icon(i < n ? itemIcon(items[i].id) : dropIcon("milk"));
        goods.put(s, (i % 20) * 16 + (16 - s.w) / 2, (i / 20) * 16 + (16 - s.h) / 2);
    }
    EXPECT_TRUE(testsupport::writePixelsBmp(goods.px, goods.w, goods.h, std::string(dir) + "/item_icons.bmp"));
}
