// The renderer choice: which GL drivers rasterise on the CPU; the window's
// class name and icon for the desktop.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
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
// driver and GL libraries, and only whole; a name is kept on its one line.
// An older note without the libraries' stamp counts for nothing.
TEST(Renderer, TheNotedGlAnswerCountsOnlyForItsDriverAndLibrariesAndWhole) {
    const struct {
        const char* text;
        const char* driver;
        bool known;
        const char* name;
    } cases[] = {
        {"x11\tllvmpipe (LLVM 15.0.6, 256 bits)\tab12\n", "x11", true, "llvmpipe (LLVM 15.0.6, 256 bits)"},
        {"x11\t\tab12\n", "x11", true, ""},  // no GL there: also an answer
        {"x11\tllvmpipe\tab12\n", "wayland", false, ""},
        {"x11\tllvmpipe\tab13\n", "x11", false, ""},  // the libraries changed
        {"x11\tllvmpipe\t\n", "x11", false, ""},
        {"x11\tllvmpipe (LLVM 15.0.6, 256 bits)\n", "x11", false, ""},  // an older start's note
        {"x11\t\n", "x11", false, ""},
        {"x11\tllvmpipe\tab12", "x11", false, ""},  // cut short
        {"x11 llvmpipe ab12\n", "x11", false, ""},
        {"", "x11", false, ""},
        {"\tllvmpipe\tab12\n", "", false, ""},
    };
    for (const auto& c : cases) {
        const app::KnownGl k = app::parseKnownGl(c.text, c.driver, "ab12");
        EXPECT_EQ(k.known, c.known) << c.text;
        EXPECT_EQ(k.name, c.name) << c.text;
    }
    const app::KnownGl back =
        app::parseKnownGl(app::knownGlText("wayland", "odd\tname\nhere", "ab12"), "wayland", "ab12");
    EXPECT_TRUE(back.known);
    EXPECT_EQ(back.name, "odd name here");

    const std::string dir = testsupport::makeTempDir("glnote");
    const std::string path = dir + "/gl_renderer.txt";
    EXPECT_FALSE(app::readKnownGl(path, "x11", "ab12").known);
    ASSERT_TRUE(app::writeKnownGl(path, "x11", "Mesa Intel(R) UHD Graphics 620", "ab12"));
    EXPECT_EQ(app::readKnownGl(path, "x11", "ab12").name, "Mesa Intel(R) UHD Graphics 620");
    EXPECT_FALSE(app::readKnownGl(path, "wayland", "ab12").known);
    EXPECT_FALSE(app::readKnownGl(path, "x11", "ab13").known);
}

// The stamp follows the GL library files: another file, size or date, or a
// library put in, gives another stamp.
TEST(Renderer, TheGlLibraryStampFollowsTheLibraryFiles) {
    const std::string dir = testsupport::makeTempDir("gllib");
    const std::string lib = dir + "/libGL-test.so";
    auto stampNow = [] { return app::glLibraryStamp(app::glLibraryMarks()); };
    setenv("SDL_VIDEO_GL_DRIVER", lib.c_str(), 1);
    const std::string none = stampNow();
    EXPECT_EQ(stampNow(), none);
    {
        std::ofstream(lib) << "one";
    }
    const std::string one = stampNow();
    EXPECT_NE(one, none);
    {
        std::ofstream(lib) << "one more";
    }
    EXPECT_NE(stampNow(), one);
    unsetenv("SDL_VIDEO_GL_DRIVER");
    const std::vector<std::string> marks = app::glLibraryMarks();
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().rfind("libGL.so.1: ", 0), 0u) << marks.front();
}

// The probe is the game program run anew: it answers with a whole line
// (empty where there is no GL); a program that says nothing gives no answer.
TEST(Renderer, TheProbeAnswersAsTheGameProgramRunAnew) {
    app::GlProbe probe = app::startGlProbe(KT_EXE);
    ASSERT_GE(probe.pid, 0);
    std::string name = "unchanged";
    EXPECT_TRUE(app::finishGlProbe(probe, 240000, &name));
    EXPECT_EQ(name.find('\n'), std::string::npos);
    EXPECT_EQ(probe.pid, -1);

    app::GlProbe mute = app::startGlProbe("/bin/true");
    EXPECT_FALSE(app::finishGlProbe(mute, 60000, &name));
    EXPECT_EQ(name, "");
    EXPECT_EQ(mute.pid, -1);
}

// A probe the start stopped waiting for goes on: awaited again (by the
// waiter that notes it for the next start) it gives its whole answer.
// Finished instead, it is ended.
TEST(Renderer, ALateProbeGoesOnUntilItIsAwaitedOrEnded) {
    std::string first = "unchanged";
    app::GlProbe once = app::startGlProbe(KT_EXE);
    ASSERT_TRUE(app::finishGlProbe(once, 240000, &first));

    app::GlProbe late = app::startGlProbe(KT_EXE);
    std::string name = "unchanged";
    EXPECT_EQ(app::awaitGlProbe(late, 0, &name), app::ProbeWait::kLate);
    EXPECT_EQ(name, "");
    ASSERT_GE(late.pid, 0);
    EXPECT_EQ(::kill(late.pid, 0), 0);  // still there
    EXPECT_EQ(app::awaitGlProbe(late, 240000, &name), app::ProbeWait::kAnswered);
    EXPECT_EQ(name, first);
    EXPECT_EQ(late.pid, -1);

    app::GlProbe ended = app::startGlProbe(KT_EXE);
    ASSERT_EQ(app::awaitGlProbe(ended, 0, &name), app::ProbeWait::kLate);
    const int pid = ended.pid;
    EXPECT_FALSE(app::finishGlProbe(ended, 0, &name));
    EXPECT_EQ(ended.pid, -1);
    EXPECT_NE(::kill(pid, 0), 0);  // ended and reaped
    EXPECT_EQ(app::awaitGlProbe(ended, 0, &name), app::ProbeWait::kNone);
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
