// Window geometry as pure functions: the start size and place, the canvas
// layout of each frame and the rectangles of the present.
#pragma once
#include <cstdint>

namespace app {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Start geometry from the usable display area and the stored settings.
struct WindowAsk {
    int x = 0, y = 0, w = 0, h = 0;
    bool centred = false;  // x and y mean "centred" on the display
};
WindowAsk initialGeometry(const Rect& usable, int sizeW, int sizeH, int savedW, int savedH,
                          bool hasPosition, int savedX, int savedY);

// A window larger than any screen (a typo in the size switch, a damaged
// setting) would cost a picture of that size every frame: it is limited to
// the largest display mode, and never below kScreenW x kScreenH, so that a
// test may still ask for a window larger than the screen at hand. True when
// w or h was limited.
constexpr int kScreenW = 3840, kScreenH = 2160;
bool limitToScreens(int& w, int& h, int largestW, int largestH);

struct Layout {
    int outW = 0, outH = 0;
    double ratio = 1;
    int insetL = 0, availW = 0;
    int cw = 320, ch = 180;
    int viewX = 0, viewY = 0;  // horizontal and vertical view offsets
    Rect dest;
    int sideL = 0, sideR = 0;
};
// insetsL/insetsR < 0 means no insets switch.
Layout frameLayout(int outW, int outH, int windowW, bool ownsHeight, int insetsL = -1, int insetsR = -1);

// The largest integer upscaling factor: the factor times the store's size
// must stay an int (a texture that large is refused anyway).
constexpr int kMaxFactor = 65536;

struct PresentPlan {
    Rect src;         // in device pixels of the streaming texture
    Rect target;      // in output pixels
    int factor = 1;   // integer upscaling factor
    bool straight = false;  // exact integer scale: copy straight
    Rect barL, barR, barT, barB;  // empty (w or h 0) when not drawn
};
PresentPlan presentPlan(const Layout& l);

}  // namespace app
