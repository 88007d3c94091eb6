// Sprites from palette letters and the three blits.
#include <gtest/gtest.h>

#include "gfx/sprites.h"

using namespace gfx;

TEST(Sprites, MakeSpriteFromRowsOfLetters) {
    // Width comes from the longest row and shorter rows are padded with 0, so "kk" ends in a
    // transparent pixel; px is row-major and '.' also gives 0.
    Sprite s = makeSprite({"k.k", "kk"});
    EXPECT_EQ(s.w, 3);
    EXPECT_EQ(s.h, 2);
    EXPECT_EQ(s.px, (std::vector<uint32_t>{kOutline, 0, kOutline, kOutline, kOutline, 0}));
    Sprite none = makeSprite(std::vector<const char*>{});
    EXPECT_EQ(none.w, 0);
    EXPECT_EQ(none.h, 0);
}

TEST(Sprites, PaletteLetters) {
    struct Row {
        char letter;
        uint32_t colour;
    };
    const Row rows[] = {{'B', 0xFF3A5F9E}, {'k', 0xFF2B1D33}, {'e', 0xFFF7E3C4}, {'w', 0xFFFFF7E8},
                        {'y', 0xFFF7D154}, {'Y', 0xFFC99A2E}, {'A', 0}, {'x', 0}, {'z', 0},
                        {'.', 0}, {' ', 0}, {'C', 0}};
    for (const Row& r : rows) EXPECT_EQ(paletteColour(static_cast<unsigned char>(r.letter)), r.colour) << r.letter;
    int letters = 0;
    // Only 24 of the 256 byte values map to a colour; all others, including '.', space and
    // unlisted letters, give 0.
    for (int b = 0; b < 256; ++b) letters += paletteColour(static_cast<unsigned char>(b)) != 0;
    EXPECT_EQ(letters, 24);
}

TEST(Sprites, BlitFlipAndScale) {
    Canvas c;
    Sprite s = makeSprite({"rb"});
    // Flipped and scaled by 2, "rb" becomes b in columns 10-11 and r in 12-13 over rows 5 and 6;
    // column 14 keeps the canvas's starting value.
    blit(c, s, 10, 5, true, 2);
    for (int y : {5, 6}) {
        EXPECT_EQ(c.get(10, y), paletteColour('b'));
        EXPECT_EQ(c.get(11, y), paletteColour('b'));
        EXPECT_EQ(c.get(12, y), paletteColour('r'));
        EXPECT_EQ(c.get(13, y), paletteColour('r'));
    }
    EXPECT_EQ(c.get(14, 5), 0xFF000000u);
}

TEST(Sprites, BlitAlphaAndTinted) {
    Canvas c;
    c.clear(0xFFFFFFFF);
    Sprite s = makeSprite({"k"});
    // Alpha 128 blends the sprite's colour over white at that alpha; 255 paints it exactly and 0
    // leaves the pixel as it was.
    blitAlpha(c, s, 0, 0, 128);
    EXPECT_EQ(c.get(0, 0), blend(0xFFFFFFFF, (128u << 24) | (kOutline & 0xFFFFFF)));
    blitAlpha(c, s, 1, 0, 255);
    EXPECT_EQ(c.get(1, 0), kOutline);
    blitAlpha(c, s, 2, 0, 0);
    EXPECT_EQ(c.get(2, 0), 0xFFFFFFFFu);
    // Every non-transparent pixel takes the tint colour; the '.' at column 4 stays white.
    blitTinted(c, makeSprite({"k.k"}), 3, 0, 0xFF00FF00);
    EXPECT_EQ(c.get(3, 0), 0xFF00FF00u);
    EXPECT_EQ(c.get(4, 0), 0xFFFFFFFFu);
    blitTinted(c, s, 6, 0, 0x0000FF00);  // alpha 0 paints nothing
    EXPECT_EQ(c.get(6, 0), 0xFFFFFFFFu);
    // Partly outside: clipped pixel by pixel.
    blit(c, makeSprite({"kkkk"}), 318, 179);
    EXPECT_EQ(c.get(319, 179), kOutline);
}
