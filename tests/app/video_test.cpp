// The renderer choice: which GL drivers rasterise on the CPU; the window's
// class name and icon for the desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/video.h"
#include "app/window.h"
#include "build_config.h"
#include "support/tempdir.h"

TEST(Renderer, SoftwareRasterizersAreRecognisedByTheirGlName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(app::softwareRasterizer(c.name), c.software) << c.name;
}

// The note of an earlier start's GL answer counts only for the same video
// driver and only whole; a name is kept on its one line.
TEST(Renderer, TheNotedGlAnswerCountsOnlyForItsDriverAndWhole) {
    const struct {
        const char* text;
        const char* driver;
        bool known;
        const char* name;
    } cases[] = {
        {"x11\tllvmpipe (LLVM 15.0.6, 256 bits)\n", "x11", true, "llvmpipe (LLVM 15.0.6, 256 bits)"},
        {"x11\t\n", "x11", true, ""},  // no GL there: also an answer
        {"x11\tllvmpipe\n", "wayland", false, ""},
        {"x11\tllvmpipe", "x11", false, ""},  // cut short
        {"x11 llvmpipe\n", "x11", false, ""},
        {"", "x11", false, ""},
        {"\tllvmpipe\n", "", false, ""},
    };
    for (const auto& c : cases) {
        const app::KnownGl k = app::parseKnownGl(c.text, c.driver);
        EXPECT_EQ(k.known, c.known) << c.text;
        EXPECT_EQ(k.name, c.name) << c.text;
    }
    const app::KnownGl back = app::parseKnownGl(app::knownGlText("wayland", "odd\tname\nhere"), "wayland");
    EXPECT_TRUE(back.known);
    EXPECT_EQ(back.name, "odd name here");

    const std::string dir = testsupport::makeTempDir("glnote");
    const std::string path = dir + "/gl_renderer.txt";
    EXPECT_FALSE(app::readKnownGl(path, "x11").known);
    ASSERT_TRUE(app::writeKnownGl(path, "x11", "Mesa Intel(R) UHD Graphics 620"));
    EXPECT_EQ(app::readKnownGl(path, "x11").name, "Mesa Intel(R) UHD Graphics 620");
    EXPECT_FALSE(app::readKnownGl(path, "wayland").known);
}

// A held probe does nothing until it is let go: ended while held it gives no
// answer (and so no note); let go, it answers.
TEST(Renderer, AHeldProbeAnswersOnlyOnceLetGo) {
    app::GlProbe held = app::startGlProbe(true);
    ASSERT_GE(held.pid, 0);
    std::string name = "unchanged";
    EXPECT_FALSE(app::pollGlProbe(held, &name));
    EXPECT_FALSE(app::finishGlProbe(held, 5000, &name));
    EXPECT_EQ(name, "");
    EXPECT_EQ(held.pid, -1);

    app::GlProbe probe = app::startGlProbe(true);
    ASSERT_GE(probe.pid, 0);
    app::releaseGlProbe(probe);
    EXPECT_EQ(probe.go, -1);
    // It answers or ends, however long that takes on a busy machine; the
    // limit is a safety net for a probe that hangs.
    bool answered = false;
    const uint64_t until = SDL_GetTicks64() + 240000;
    while (probe.pid >= 0 && !answered && SDL_GetTicks64() < until) {
        answered = app::pollGlProbe(probe, &name);
        if (!answered) SDL_Delay(10);
    }
    EXPECT_TRUE(answered);
    EXPECT_EQ(probe.pid, -1);
}

// A driver without a window only when SDL_VIDEODRIVER names it, never as the
// fallback of a start without a display.
TEST(Renderer, AWindowlessDriverOnlyWhenAskedFor) {
    const struct {
        const char* driver;
        const char* asked;  // SDL_VIDEODRIVER; null = unset
        bool usable;
    } cases[] = {
        {"x11", nullptr, true},
        {"wayland", "wayland,x11", true},
        {"kmsdrm", nullptr, true},
        {"offscreen", nullptr, false},
        {"dummy", nullptr, false},
        {"offscreen", "", false},
        {"offscreen", "x11", false},
        {"offscreen", "offscreen", true},
        {"offscreen", "OFFSCREEN", true},
        {"dummy", "dummy", true},
        {"dummy", "x11,dummy", true},
        {"offscreen", "offscreen2", false},
        {"offscreen", "dummy", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::videoDriverUsable(c.driver, c.asked), c.usable)
            << c.driver << " asked " << (c.asked ? c.asked : "(unset)");
}

// The window names the class the menu entry names, unless the user's
// environment already names one.
TEST(WindowClass, NamedAsTheMenuEntryUnlessTheUserDid) {
    unsetenv("SDL_VIDEO_X11_WMCLASS");
    unsetenv("SDL_VIDEO_WAYLAND_WMCLASS");
    app::nameWindowClass();
    ASSERT_NE(std::getenv("SDL_VIDEO_X11_WMCLASS"), nullptr);
    EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), "kaTuftlet");
    ASSERT_NE(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), nullptr);
    EXPECT_STREQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), KT_APP_ID);
    setenv("SDL_VIDEO_X11_WMCLASS", "mine", 1);
    app::nameWindowClass();
    EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), "mine");
    unsetenv("SDL_VIDEO_X11_WMCLASS");
    unsetenv("SDL_VIDEO_WAYLAND_WMCLASS");
}

TEST(WindowIcon, TheWindowTakesTheGamesIcon) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* w = SDL_CreateWindow("icon", 0, 0, 320, 180, SDL_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr) << SDL_GetError();
    gfx::Canvas scratch;
    EXPECT_TRUE(app::setWindowIcon(w, scratch));
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The canvas texture starts at the smallest view and grows with the view,
// never past the canvas's store and never smaller again.
TEST(Renderer, TheCanvasTextureGrowsWithTheView) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    app::Video v;
    v.renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(v.renderer, nullptr);
    ASSERT_TRUE(app::makeStreamingTexture(v));
    EXPECT_EQ(v.textureW, 640);
    EXPECT_EQ(v.textureH, 360);
    const struct {
        int w, h;
        int expectW, expectH;
    } steps[] = {
        {640, 360, 640, 360},  // fits: kept
        {854, 360, 854, 360},  // a wider view
        {640, 480, 854, 480},  // a taller one: the width stays
        {5000, 5000, gfx::kStoreW, gfx::kStoreH},
        {640, 360, gfx::kStoreW, gfx::kStoreH},
    };
    for (const auto& st : steps) {
        ASSERT_TRUE(app::fitStreamingTexture(v, st.w, st.h)) << st.w << "x" << st.h;
        EXPECT_EQ(v.textureW, st.expectW) << st.w << "x" << st.h;
        EXPECT_EQ(v.textureH, st.expectH) << st.w << "x" << st.h;
        int tw = 0, th = 0;
        SDL_QueryTexture(v.texture, nullptr, nullptr, &tw, &th);
        EXPECT_EQ(tw, st.expectW);
        EXPECT_EQ(th, st.expectH);
    }
    SDL_DestroyTexture(v.texture);
    SDL_DestroyRenderer(v.renderer);
    SDL_FreeSurface(surface);
}

namespace {
// The window's pixels after one present of the canvas at the given size.
std::vector<uint32_t> windowAfterPresent(const gfx::Canvas& c, int w, int h, bool renderersCopy) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    app::Video v;
    v.renderer = SDL_CreateSoftwareRenderer(surface);
    // With targets the whole-factor picture goes through the renderer's own scaled copy.
    v.targets = renderersCopy;
    std::vector<uint32_t> px;
    if (v.renderer && app::makeStreamingTexture(v)) {
        for (int i = 0; i < 2; ++i) {  // the second picture: the first always goes the renderer's way
            app::present(v, c, app::frameLayout(w, h, w, false));
            SDL_RenderPresent(v.renderer);
        }
        const auto* row = static_cast<const uint32_t*>(surface->pixels);
        for (int y = 0; y < h; ++y) px.insert(px.end(), row + y * (surface->pitch / 4), row + y * (surface->pitch / 4) + w);
    }
    app::destroyVideo(v);
    SDL_FreeSurface(surface);
    return px;
}
}  // namespace

// On the CPU a whole-factor picture is blown up by the game's own pass: the
// window shows the same pixels as through the renderer's scaled copy.
TEST(Renderer, OwnWholeFactorPassShowsTheSamePixels) {
    gfx::Canvas c;
    c.w = 320;
    c.h = 180;
    uint32_t seed = 12345;
    for (uint32_t& p : c.px) {
        seed = seed * 1664525u + 1013904223u;
        p = 0xff000000u | (seed >> 8);
    }
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2560, 1440}}) {
        const std::vector<uint32_t> own = windowAfterPresent(c, w, h, false);
        const std::vector<uint32_t> sdls = windowAfterPresent(c, w, h, true);
        ASSERT_EQ(own.size(), static_cast<size_t>(w) * h);
        EXPECT_TRUE(own == sdls) << w << "x" << h;
        const int f = w / 640;
        EXPECT_EQ(own[static_cast<size_t>(3 * f) * w + 5 * f + f - 1], c.px[3 * gfx::kStoreW + 5]) << w << "x" << h;
    }
}
