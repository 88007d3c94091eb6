// The game's icon, drawn by the pet drawing for the window and the desktop.
// With KT_SHEETS set, each size is written as a BMP on a grey ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "gfx/app_icon.h"
#include "gfx/canvas.h"
#include "support/bmp.h"

namespace {

uint32_t alphaOf(uint32_t p) { return p >> 24; }

}  // namespace

// Every size of the icon theme: the pet fills the middle and nearly the whole
// height, the corners stay transparent.
TEST(AppIcon, ThePetInEverySizeOfTheTheme) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const std::vector<uint32_t> px = gfx::appIcon(size);
        ASSERT_EQ(px.size(), static_cast<size_t>(size * size));
        for (int corner : {0, size - 1, size * (size - 1), size * size - 1}) EXPECT_EQ(alphaOf(px[corner]), 0u);
        EXPECT_EQ(alphaOf(px[static_cast<size_t>(size / 2 * size + size / 2)]), 255u) << "the middle is the pet";
        int covered = 0, opaque = 0;
        for (uint32_t p : px) {
            covered += alphaOf(p) > 0;
            opaque += alphaOf(p) == 255;
        }
        EXPECT_GT(covered, size * size * 3 / 10);
        EXPECT_LT(covered, size * size * 9 / 10);
        EXPECT_GT(opaque, size * size / 4);
        // The pet reaches near every edge: it fills its square.
        int top = size, bottom = -1;
        for (int i = 0; i < size * size; ++i)
            if (alphaOf(px[static_cast<size_t>(i)])) {
                top = std::min(top, i / size);
                bottom = i / size;
            }
        EXPECT_GE(bottom - top + 1, size * 7 / 10);
        if (const char* dir = std::getenv("KT_SHEETS")) {
            std::vector<uint32_t> shown(px.size());
            for (size_t i = 0; i < px.size(); ++i) shown[i] = alphaOf(px[i]) ? px[i] | 0xff000000u : 0xffb0b0b0u;
            testsupport::writePixelsBmp(shown, size, size, std::string(dir) + "/app_icon_" + std::to_string(size) + ".bmp");
        }
    }
}

// Every size is drawn on whole pixels: each pixel is the pet's or the air,
// in the few colours of the pet drawing. An icon averaged down to its size
// has soft edges and a hundred colours, and its outline and eyes go muddy.
TEST(AppIcon, EverySizeOnWholePixels) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const std::vector<uint32_t> px = gfx::appIcon(size);
        std::set<uint32_t> colours;
        for (uint32_t p : px) {
            EXPECT_TRUE(alphaOf(p) == 0 || alphaOf(p) == 255) << std::hex << p;
            if (alphaOf(p)) colours.insert(p);
        }
        EXPECT_LE(colours.size(), 16u);
    }
}

TEST(AppIcon, NoSizeNoPicture) {
    EXPECT_TRUE(gfx::appIcon(0).empty());
    EXPECT_TRUE(gfx::appIcon(-3).empty());
}

// Drawn on a canvas the game already uses, the icon is the same, and the
// canvas keeps where its view lay.
TEST(AppIcon, OnALentCanvasTheSameIconAndTheViewKept) {
    gfx::Canvas lent;
    lent.w = 400;
    lent.h = 200;
    lent.ox = 40;
    lent.oy = 10;
    lent.sideL = 3;
    lent.sideR = 5;
    lent.clear(0xff336699);
    EXPECT_EQ(gfx::appIcon(48, lent), gfx::appIcon(48));
    EXPECT_EQ(lent.w, 400);
    EXPECT_EQ(lent.h, 200);
    EXPECT_EQ(lent.ox, 40);
    EXPECT_EQ(lent.oy, 10);
    EXPECT_EQ(lent.sideL, 3);
    EXPECT_EQ(lent.sideR, 5);
}
