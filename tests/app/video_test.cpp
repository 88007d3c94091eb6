// The renderer choice: which GL drivers rasterise on the CPU.
#include <gtest/gtest.h>

#include "app/video.h"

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
