// The canvas: blend rule, primitives, filters and margins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gfx/canvas.h"
#include "support/glow_reference.h"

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

namespace {

// Logical pixel colour at (x, y) relative to the origin.
uint32_t at(const Canvas& c, int x, int y) { return c.get(x, y); }

// Coordinates painted (non-background) in a small area.
std::vector<std::pair<int, int>> painted(const Canvas& c, int w, int h, uint32_t bg = 0xFF000000u) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(c, x, y) != bg) out.push_back({x, y});
    return out;
}

using Pts = std::vector<std::pair<int, int>>;

}  // namespace

TEST(CanvasPrimitives, PsetWritesAllFourDevicePixels) {
    Canvas c;
    c.pset(3, 2, 0xFF112233);
    EXPECT_EQ(c.at(6, 4), 0xFF112233u);
    EXPECT_EQ(c.at(7, 5), 0xFF112233u);
    EXPECT_EQ(c.at(8, 4), 0xFF000000u);
    c.pset(3, 2, 0x00FFFFFF);  // alpha 0 leaves it
    EXPECT_EQ(at(c, 3, 2), 0xFF112233u);
    c.clear(0xFFFFFFFF);
    c.pset(0, 0, 0x80000000);
    EXPECT_EQ(at(c, 0, 0), 0xFF7F7F7Fu);
}

TEST(CanvasPrimitives, LinesEllipsesFrames) {
    Canvas c;
    c.line(0, 0, 3, 1, 0xFFFFFFFF);
    EXPECT_EQ(painted(c, 8, 4), (Pts{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    c.clear(0xFF000000);
    c.line(5, 5, 5, 5, 0xFFFFFFFF);
    EXPECT_EQ(painted(c, 8, 8), (Pts{{5, 5}}));
    c.clear(0xFF000000);
    c.ellipse(2, 2, 1, 1, 0xFFFFFFFF);  // a 3 x 3 block
    EXPECT_EQ(painted(c, 6, 6).size(), 9u);
    c.clear(0xFF000000);
    c.ellipse(2, 2, 0, 3, 0xFFFFFFFF);
    EXPECT_TRUE(painted(c, 6, 6).empty());
    // A one-row frame blends its row twice; two rows give no columns.
    c.clear(0xFFFFFFFF);
    c.frame(0, 0, 2, 1, 0x80000000);
    EXPECT_EQ(at(c, 0, 0), gfx::blend(gfx::blend(0xFFFFFFFF, 0x80000000), 0x80000000));
    c.clear(0xFF000000);
    c.frame(0, 0, 3, 2, 0xFFFFFFFF);
    EXPECT_EQ(painted(c, 5, 5).size(), 6u);
    c.clear(0xFF000000);
    c.frame(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(painted(c, 5, 5).size(), 12u);
}

namespace {

// Device pixels in flat runs and single odd ones, the two device rows of a
// logical row not always alike.
Canvas patchy() {
    Canvas c;
    c.w = 400;
    c.ox = 40;
    uint32_t h = 12345;
    for (size_t i = 0; i < c.px.size(); ++i) {
        h = h * 1664525u + 1013904223u;
        c.px[i] = (h >> 28) < 3 ? (h | 0xFF000000u) : 0xFF000000u | ((i / 7) % 5) * 0x302010u;
    }
    return c;
}

}  // namespace

TEST(CanvasPrimitives, SpansAndFillsMatchPixelByPixel) {
    for (uint32_t colour : {0x00FFFFFFu, 0x01102030u, 0x80FF8040u, 0xFEFFFFFFu, 0xFF123456u}) {
        Canvas fast = patchy(), slow = patchy();
        fast.hline(-60, 500, 7, colour);
        fast.vline(-33, -9, 300, colour);
        fast.fill(-45, 20, 130, 31, colour);
        for (int x = -60; x <= 500; ++x) slow.pset(x, 7, colour);
        for (int y = -9; y <= 300; ++y) slow.pset(-33, y, colour);
        for (int y = 20; y < 51; ++y)
            for (int x = -45; x < 85; ++x) slow.pset(x, y, colour);
        EXPECT_EQ(fast.px, slow.px) << std::hex << colour;
    }
    // Shade rewrites each device pixel by its own channels.
    Canvas c = patchy();
    const Canvas before = c;
    c.shade(-40, 0, 400, 180, 0.4);
    for (size_t i = 0; i < 800 * 360; ++i) {
        const size_t k = (i / 800) * gfx::kStoreW + i % 800;
        const uint32_t v = before.px[k];
        auto ch = [&](int sh, double night) {
            return static_cast<uint32_t>(((v >> sh) & 0xFF) * 0.6 + night * 0.4) << sh;
        };
        ASSERT_EQ(c.px[k], 0xFF000000u | ch(16, 28) | ch(8, 24) | ch(0, 56)) << i;
    }
}

TEST(CanvasPrimitives, ClippingAndMargins) {
    Canvas c;
    // Huge and far-off rectangles and lines paint only what is inside.
    c.fill(-1000000, -1000000, 2000000000, 2000000000, 0xFF00FF00);
    EXPECT_EQ(c.at(639, 359), 0xFF00FF00u);
    EXPECT_EQ(c.at(640, 0), 0xFF000000u);  // beyond the 320 columns in use
    c.clear(0xFF000000);
    c.hline(-5, 400, 179, 0xFFFFFFFF);
    c.vline(319, -50, 500, 0xFFFFFFFF);
    c.line(-100, -100, 500, 300, 0xFFFFFFFF);
    c.ellipse(0, 0, 2000, 2000, 0xFF0000FF);
    EXPECT_EQ(c.at(700, 100), 0xFF000000u);
    // With margins, negative x down to -(ox + sideL) is painted.
    Canvas w;
    w.w = 400;
    w.sideL = 10;
    w.ox = 40;
    w.pset(-50, 0, 0xFFFFFFFF);
    EXPECT_EQ(w.at(0, 0), 0xFFFFFFFFu);
    w.pset(-51, 0, 0xFFFF0000);
    EXPECT_EQ(w.at(0, 0), 0xFFFFFFFFu);
}

TEST(CanvasFilters, ShadeTintGlow) {
    Canvas c;
    c.clear(0x80FF8040);
    c.shade(0, 0, 1, 1, 0);  // colours kept, made opaque
    EXPECT_EQ(at(c, 0, 0), 0xFFFF8040u);
    c.shade(1, 0, 1, 1, 1);  // the night colour
    EXPECT_EQ(at(c, 1, 0), 0xFF1C1838u);
    c.shade(2, 0, 1, 1, 0.5);
    EXPECT_EQ(at(c, 2, 0), 0xFF8D4C3Cu);  // 255*.5+14, 128*.5+12, 64*.5+28
    c.tint(3, 0, 1, 1, 0xFF000000, 0.004);  // too weak: nothing
    EXPECT_EQ(at(c, 3, 0), 0x80FF8040u);
    c.tint(4, 0, 1, 1, 0xFF0000FF, 1.0);
    EXPECT_EQ(at(c, 4, 0), 0xFF000040u);
    // Out-of-range factors never spill into another channel.
    c.tint(5, 0, 1, 1, 0xFFFFFFFF, 5.0);
    c.shade(6, 0, 1, 1, -3.0);
    EXPECT_EQ(at(c, 5, 0) >> 24, 0xFFu);
    c.clear(0xFF000000);
    c.glow(10, 10, 4, 4, 0x00FF0000, 1.0);  // alpha of the colour has no effect
    EXPECT_GT((at(c, 10, 10) >> 16) & 0xFF, 200u);
    EXPECT_EQ(at(c, 15, 10), 0xFF000000u);
    c.clear(0xFF000000);
    c.glow(10, 10, 4, 4, 0xFFFF0000, 0.004);
    EXPECT_EQ(at(c, 10, 10), 0xFF000000u);
    c.clear(0xFFFFFFFF);
    c.glow(10, 10, 4, 4, 0xFFFFFFFF, 1.0);  // capped at 255
    EXPECT_EQ(at(c, 10, 10), 0xFFFFFFFFu);
}

TEST(CanvasFilters, ShadeTintIsShadeThenTint) {
    // Every byte value in every channel, under a half-transparent top row.
    auto ramp = [] {
        Canvas c;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x) {
                const uint32_t v = static_cast<uint32_t>(16 * (x % 16) + y);
                c.pset(x, y, 0xFF000000u | (v << 16) | ((255 - v) << 8) | ((v * 7) & 0xFF));
            }
        c.pset(0, 0, 0x80FFFFFF);
        return c;
    };
    struct Case {
        double f;
        uint32_t colour;
        double g;
    } cases[] = {{0.26, 0xffffd49a, 0.14}, {0, 0xff0000ff, 1}, {1, 0xffffffff, 0.5},
                 {0.3, 0xff102030, 0.004}, {-2, 0xff808080, 3}, {0.62, 0xff000000, 0.2}};
    for (const Case& k : cases) {
        Canvas two = ramp(), one = ramp();
        two.shade(-5, 2, 60, 20, k.f);
        two.tint(-5, 2, 60, 20, k.colour, k.g);
        one.shadeTint(-5, 2, 60, 20, k.f, k.colour, k.g);
        EXPECT_EQ(one.px, two.px) << k.f << " " << k.g;
    }
}

TEST(CanvasFilters, GlowRingsMatchTheirFormulaPerPixel) {
    // Each logical pixel inside the ellipse gains ring k = ceil((1 - d) n) of n
    // steps of the colour, d its squared distance; channels saturate.
    struct Case {
        int cx, cy, rx, ry;
    } cases[] = {{100, 60, 162, 120}, {-30, 10, 44, 34}, {300, 170, 55, 42}, {5, 90, 1, 1},
                 {-200, 50, 30, 20}, {130, -40, 61, 50}, {359, 90, 80, 200}};
    for (const Case& k : cases) {
        Canvas c = patchy();
        const Canvas before = c;
        const uint32_t colour = 0xffffc46c;
        const double strength = 0.17;
        c.glow(k.cx, k.cy, k.rx, k.ry, colour, strength);
        const int n = k.rx > 60 ? 14 : 6;
        for (int y = 0; y < 180; ++y)
            for (int x = -40; x < 360; ++x) {
                uint32_t want[2][2];
                const size_t base = static_cast<size_t>(2 * y) * gfx::kStoreW + 2 * (x + 40);
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i) want[j][i] = before.px[base + j * gfx::kStoreW + i];
                const double u = static_cast<double>(x - k.cx) / k.rx, v = static_cast<double>(y - k.cy) / k.ry;
                const double d = u * u + v * v;
                if (d < 1) {
                    const double ring = std::ceil((1 - d) * n);
                    const double I = ring / n * strength;
                    for (auto& row : want)
                        for (uint32_t& p : row) {
                            uint32_t out = p & 0xFF000000u;
                            for (int sh : {16, 8, 0}) {
                                const uint32_t add = static_cast<uint32_t>(std::min(255.0, ((colour >> sh) & 0xFF) * I));
                                out |= std::min(255u, ((p >> sh) & 0xFF) + add) << sh;
                            }
                            p = out;
                        }
                }
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        ASSERT_EQ(c.px[base + j * gfx::kStoreW + i], want[j][i]) << x << "," << y << " case " << k.cx;
            }
    }
}

TEST(CanvasFilters, GlowMatchesThePerPixelGlowByteForByte) {
    // Many glows of many sizes, overlapping and clipped, over views of every
    // width and margin, each drawn both ways after the one before.
    struct View {
        int w, ox, sideL, sideR, h, oy;
    } views[] = {{320, 0, 0, 0, 180, 0}, {400, 40, 0, 0, 180, 0}, {640, 160, 0, 0, 240, 0},
                 {320, 0, 37, 23, 200, 11}, {560, 120, 0, 0, 240, 30}};
    uint32_t h = 987654321u;
    auto next = [&](int lo, int hi) {
        h = h * 1664525u + 1013904223u;
        return lo + static_cast<int>((h >> 8) % static_cast<uint32_t>(hi - lo + 1));
    };
    for (const View& v : views) {
        Canvas fast = patchy();
        fast.w = v.w;
        fast.ox = v.ox;
        fast.sideL = v.sideL;
        fast.sideR = v.sideR;
        fast.h = v.h;
        fast.oy = v.oy;
        Canvas slow = fast;
        for (int i = 0; i < 120; ++i) {
            const int rx = i % 4 == 0 ? next(60, 200) : next(1, 70), ry = next(1, 130);
            const int cx = next(-v.ox - 250, v.w + 250), cy = next(-v.oy - 150, v.h + 150);
            const uint32_t colour = static_cast<uint32_t>(next(0, 0xFFFFFF)) | 0xFF000000u;
            const double strength = next(0, 1200) / 1000.0;
            fast.glow(cx, cy, rx, ry, colour, strength);
            testsupport::glowPerPixel(slow, cx, cy, rx, ry, colour, strength);
            ASSERT_EQ(fast.px, slow.px) << v.w << " glow " << i << ": " << cx << "," << cy << " " << rx << "x" << ry;
        }
    }
    // The lamps' sizes over the widest view, and sizes too big to keep.
    Canvas fast = patchy(), slow = patchy();
    fast.w = slow.w = 640;
    fast.ox = slow.ox = 160;
    fast.h = slow.h = 240;
    struct Glow {
        int cx, cy, rx, ry;
        uint32_t colour;
        double strength;
    } glows[] = {{160, 30, 190, 120, 0xffffc46c, 0.15}, {160, 48, 162, 120, 0xffffc46c, 0.17},
                 {160, 44, 55, 42, 0xffffd890, 0.12},  {60, 48, 104, 76, 0xffffc46c, 0.17},
                 {-100, 90, 130, 96, 0xffffc46c, 3.0}, {400, 100, 2000, 1500, 0xff102030, 0.5},
                 {160, 90, 100000, 3, 0xff405060, 0.3}, {-5000, -5000, 5030, 5020, 0xffffffff, 1}};
    for (const Glow& g : glows) {
        fast.glow(g.cx, g.cy, g.rx, g.ry, g.colour, g.strength);
        testsupport::glowPerPixel(slow, g.cx, g.cy, g.rx, g.ry, g.colour, g.strength);
        ASSERT_EQ(fast.px, slow.px) << g.rx << "x" << g.ry;
    }
}

TEST(CanvasFilters, ShadeTintGlowsIsShadeTintThenEachGlow) {
    // Overlapping glows strong enough to saturate, partly outside the
    // rectangle and the view, over views of several widths.
    const gfx::Glow glows[] = {{160, 48, 162, 120, 0xffffc46c, 0.17}, {160, 44, 55, 42, 0xffffd890, 0.12},
                               {60, 90, 104, 76, 0xffffc46c, 0.9},    {56, 86, 35, 27, 0xffffd890, 2.5},
                               {-150, 100, 130, 96, 0xffffc46c, 0.4}, {470, 150, 44, 34, 0xff30a0ff, 1.2},
                               {160, 30, 190, 120, 0xffffc46c, 0.15}, {100, 5, 7, 5, 0xffffffff, 0.003}};
    struct Case {
        int w, ox, h, x, y, fw, fh, n;
        double f, g;
    } cases[] = {{320, 0, 180, 0, 14, 320, 150, 8, 0.26, 0.14},     {640, 160, 240, -160, 14, 640, 190, 8, 0.2, 0.1},
                 {400, 40, 180, -40, 14, 400, 136, 7, 0.26, 0.002}, {400, 40, 180, 30, 40, 100, 60, 8, 0.5, 0.3},
                 {320, 0, 180, 0, 14, 320, 150, 1, 0.1, 0.05},      {320, 0, 180, 500, 14, 10, 10, 3, 0.3, 0.2},
                 {320, 0, 180, 0, 14, 320, 150, 0, 0.26, 0.14}};
    for (const Case& k : cases) {
        // Device rows that differ, or logical pixels drawn as whole blocks.
        Canvas one = patchy();
        if (k.n % 2) {
            one.clear(0xff404850);
            for (int x = 0; x < 400; x += 3) one.fill(x - 40, (x * 7) % 150, 2, 40, 0xff000000u | (x * 0x10305u));
        }
        one.w = k.w;
        one.ox = k.ox;
        one.h = k.h;
        Canvas each = one;
        one.shadeTintGlows(k.x, k.y, k.fw, k.fh, k.f, 0xffffd49a, k.g, glows, static_cast<size_t>(k.n));
        each.shadeTint(k.x, k.y, k.fw, k.fh, k.f, 0xffffd49a, k.g);
        for (int i = 0; i < k.n; ++i)
            testsupport::glowPerPixel(each, glows[i].cx, glows[i].cy, glows[i].rx, glows[i].ry, glows[i].colour, glows[i].strength);
        EXPECT_EQ(one.px, each.px) << k.w << " " << k.x << " " << k.n;
    }
}

TEST(CanvasFilters, ShadeTintGlowsFrameAfterFrame) {
    // The light pass of a room runs every frame over mostly the same picture:
    // whatever it keeps from the last frame, each frame must come out as
    // shadeTint then each glow would make it.
    const gfx::Glow lamps[] = {{160, 48, 162, 120, 0xffffc46c, 0.17}, {160, 44, 55, 42, 0xffffd890, 0.12},
                               {60, 40, 104, 76, 0xffffc46c, 0.9},    {-20, 100, 44, 34, 0xff30a0ff, 1.2}};
    const gfx::Glow moved[] = {{160, 48, 162, 120, 0xffffc46c, 0.17}, {160, 44, 55, 42, 0xffffd890, 0.13},
                               {60, 40, 104, 76, 0xffffc46c, 0.9},    {-20, 100, 44, 34, 0xff30a0ff, 1.2}};
    struct Frame {
        const char* what;
        int x, y, fw, fh;
        double f, g;
        const gfx::Glow* glows;
        size_t n;
        void (*change)(Canvas&);
    } frames[] = {
        {"first", -40, 14, 400, 150, 0.26, 0.14, lamps, 4, [](Canvas&) {}},
        {"the same again", -40, 14, 400, 150, 0.26, 0.14, lamps, 4, [](Canvas&) {}},
        {"one pixel moved", -40, 14, 400, 150, 0.26, 0.14, lamps, 4, [](Canvas& c) { c.pset(77, 90, 0xff10e020); }},
        {"only the lower device row", -40, 14, 400, 150, 0.26, 0.14, lamps, 4,
         [](Canvas& c) { c.put(2 * 150 + 1, 2 * 60 + 1, 0xffe02010); }},
        {"darker", -40, 14, 400, 150, 0.3, 0.14, lamps, 4, [](Canvas&) {}},
        {"another tint", -40, 14, 400, 150, 0.3, 0.2, lamps, 4, [](Canvas&) {}},
        {"a lamp dimmed", -40, 14, 400, 150, 0.3, 0.2, moved, 4, [](Canvas&) {}},
        {"a lamp fewer", -40, 14, 400, 150, 0.3, 0.2, moved, 3, [](Canvas&) {}},
        {"a smaller band", -40, 20, 400, 120, 0.3, 0.2, moved, 3, [](Canvas&) {}},
        {"a narrower band", 0, 20, 300, 120, 0.3, 0.2, moved, 3, [](Canvas&) {}},
        {"another picture", 0, 20, 300, 120, 0.3, 0.2, moved, 3, [](Canvas& c) { c.clear(0xff406080); }},
    };
    Canvas scene = patchy();
    for (const Frame& k : frames) {
        k.change(scene);
        Canvas one = scene, each = scene;
        one.shadeTintGlows(k.x, k.y, k.fw, k.fh, k.f, 0xffffd49a, k.g, k.glows, k.n);
        each.shadeTint(k.x, k.y, k.fw, k.fh, k.f, 0xffffd49a, k.g);
        for (size_t i = 0; i < k.n; ++i)
            testsupport::glowPerPixel(each, k.glows[i].cx, k.glows[i].cy, k.glows[i].rx, k.glows[i].ry,
                                      k.glows[i].colour, k.glows[i].strength);
        EXPECT_EQ(one.px, each.px) << k.what;
    }
}

namespace {

// A 400-wide canvas: 40 logical columns of margin on each side.
Canvas wide() {
    Canvas c;
    c.w = 400;
    c.ox = 40;
    c.clear(0xFF000000);
    return c;
}

}  // namespace

TEST(CanvasMargins, ExtendSidesTakesTheMostFrequentEdgeColour) {
    Canvas c = wide();
    // Left edge: six columns A then six B (device pixels 80..91 of each row).
    c.fill(0, 0, 3, 180, 0xFFAA0000);
    c.fill(3, 0, 3, 180, 0xFF00BB00);
    c.fill(314, 0, 3, 180, 0xFFAA0000);
    c.fill(317, 0, 3, 180, 0xFF00BB00);
    c.extendSides();
    EXPECT_EQ(c.at(0, 10), 0xFFAA0000u);
    EXPECT_EQ(c.at(79, 359), 0xFFAA0000u);
    EXPECT_EQ(c.at(720, 10), 0xFFAA0000u);  // tie: farther from the margin wins
    EXPECT_EQ(c.at(799, 10), 0xFFAA0000u);
    // A 320-wide canvas without side columns is left alone.
    Canvas n;
    n.clear(0xFF123456);
    n.extendSides();
    EXPECT_EQ(n.at(0, 0), 0xFF123456u);
}

TEST(CanvasMargins, FrozenSidesComeBackUnlessTheSizeChanged) {
    Canvas c = wide();
    c.fill(-40, 0, 40, 180, 0xFF0000AA);  // painted left margin
    c.freezeSides(false);
    EXPECT_TRUE(c.sidesFrozen);
    c.fill(-40, 0, 40, 180, 0xFFFFFFFF);  // drawn over later
    c.fill(-40, 0, 40, 14, 0xFF00AA00);   // a bar whose rows are refreshed
    c.refreshEdgeRows(0, 14);
    c.extendSides(true);
    EXPECT_EQ(c.at(0, 100), 0xFF0000AAu);
    EXPECT_EQ(c.at(0, 10), 0xFF00AA00u);
    // After a resize the saved strips no longer fit: recomputed instead.
    c.w = 420;
    c.ox = 50;
    c.fill(0, 0, 320, 180, 0xFF333333);
    c.extendSides(true);
    EXPECT_EQ(c.at(0, 100), 0xFF333333u);
}

TEST(CanvasMargins, VerticalExtensionAndFloorGrowth) {
    Canvas c;
    c.h = 240;
    c.oy = 30;
    c.clear(0xFF000000);
    c.hline(0, 319, 0, 0xFF111111);
    c.hline(0, 319, 179, 0xFF222222);
    c.extendVertical();
    EXPECT_EQ(c.at(5, 0), 0xFF111111u);
    EXPECT_EQ(c.at(5, 479), 0xFF222222u);
    Canvas f;
    f.clear(0xFF000000);
    f.hline(0, 319, 124, 0xFFAAAAAA);
    f.hline(0, 319, 125, 0xFFBBBBBB);
    f.growFloor(124, 126, 153, 27);
    EXPECT_EQ(f.get(0, 153), 0xFFAAAAAAu);
    EXPECT_EQ(f.get(0, 154), 0xFFBBBBBBu);
    EXPECT_EQ(f.get(0, 155), 0xFFAAAAAAu);
    Canvas g;
    g.clear(0xFF000000);
    g.growFloor(0, 2, -5, 10);  // start above the top: nothing
    g.growFloor(0, 2, 170, 1000);  // cut at the bottom, no overrun
    EXPECT_EQ(g.get(0, 0), 0xFF000000u);
}

// The shared scratch canvas comes back transparent and with a fresh view,
// whatever its last user left, and it is the same store every time.
TEST(ScratchCanvas, TransparentWithAFreshViewEveryTime) {
    gfx::Canvas& first = gfx::scratchCanvas();
    first.w = 500;
    first.sideL = 7;
    first.ox = 30;
    first.oy = -4;
    first.sidesFrozen = true;
    first.fill(0, 0, 500, 180, 0xff123456);
    gfx::Canvas& again = gfx::scratchCanvas();
    EXPECT_EQ(&again, &first);
    const gfx::Canvas fresh;
    EXPECT_EQ(again.w, fresh.w);
    EXPECT_EQ(again.h, fresh.h);
    EXPECT_EQ(again.ox, fresh.ox);
    EXPECT_EQ(again.oy, fresh.oy);
    EXPECT_EQ(again.sideL, 0);
    EXPECT_EQ(again.sideR, 0);
    EXPECT_FALSE(again.sidesFrozen);
    for (int y : {0, 90, 179})
        for (int x : {0, 160, 319}) EXPECT_EQ(again.get(x, y), 0u) << x << "," << y;
}
