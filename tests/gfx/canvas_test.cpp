// The canvas: blend rule, primitives, filters and margins.
#include <gtest/gtest.h>

#include "gfx/canvas.h"

using gfx::Canvas;

namespace {

uint32_t refBlend(uint32_t d, uint32_t c) {
    uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return d;
    auto ch = [&](int sh) { return (((c >> sh) & 0xFF) * a + ((d >> sh) & 0xFF) * (255 - a)) / 255; };
    return 0xFF000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

}  // namespace

TEST(CanvasBlend, ExactForEveryAlphaAndChannelPair) {
    // Every alpha against every source/destination channel pair.
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t s = 0; s < 256; ++s)
            for (uint32_t d = 0; d < 256; d += 1) {
                uint32_t c = (a << 24) | (s << 16) | ((255 - s) << 8) | (s ^ 0x5A);
                uint32_t dst = 0x12000000u | (d << 16) | ((d * 7) & 0xFF) << 8 | (255 - d);
                ASSERT_EQ(gfx::blend(dst, c), refBlend(dst, c)) << a << " " << s << " " << d;
            }
}

TEST(CanvasBlend, PartExamples) {
    EXPECT_EQ(gfx::blend(0xFFFFFFFF, 0x80000000), 0xFF7F7F7Fu);
    EXPECT_EQ(gfx::blend(0xFF640000, 0x64C80000) >> 16 & 0xFF, 139u);
    EXPECT_EQ(gfx::blend(0x00000000, 0x00FFFFFF), 0u);
    EXPECT_EQ(gfx::blend(0x11223344, 0xFFABCDEF), 0xFFABCDEFu);
}
