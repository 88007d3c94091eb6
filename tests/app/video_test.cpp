// The renderer choice: which GL drivers rasterise on the CPU; the window's
// class name and icon for the desktop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/video.h"
#include "build_config.h"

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
    EXPECT_TRUE(app::setWindowIcon(w));
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
