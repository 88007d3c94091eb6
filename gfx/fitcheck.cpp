// The layout-fit checker's canvas hooks: the watched canvas and the
// conversion of its design-area coordinates into device pixels.
#include "gfx/fitcheck.h"

#include <algorithm>
#include <climits>

#include "gfx/canvas.h"
#include "gfx/kalayoutcheck.h"

namespace gfx {

bool gFitCheck = false;
bool gInk = false;
std::string gFitScreen;

namespace {

// This is the one canvas whose drawing is reported. fitReset sets it even while the checker is
// off, and fitDisable clears it.
const Canvas* gFitCanvas = nullptr;

// Twice a value, held in int range for absurd sizes.
int twice(long long v) { return static_cast<int>(std::clamp<long long>(2 * v, INT_MIN, INT_MAX)); }

// Device column and row of a design-area point of the canvas.
int deviceX(const Canvas& c, int x) { return twice(static_cast<long long>(x) + c.ox + c.sideL); }
// Like the column, the row adds the canvas origin before doubling, which matches the scale of 2
// set in fitEnable. twice clamps the result, so 2 * 1.5e9 becomes INT_MAX.
int deviceY(const Canvas& c, int y) { return twice(static_cast<long long>(y) + c.oy); }

}  // namespace

void fitEnable() {
    // The store size at scale 2 is the device area the checker measures against.
    kalayout::Config cfg;
    cfg.width = kStoreW;
    cfg.height = kStoreH;
    cfg.scale = 2;
    cfg.anchorX = 4;
    cfg.anchorY = 6;
    cfg.sameTextSlack = 4;
    kalayout::enable(cfg);
    gFitCheck = true;
}

void fitDisable() {
    kalayout::reset();
    gFitCheck = false;
    gInk = false;
    gFitScreen.clear();
    gFitCanvas = nullptr;
}

void fitReset(const Canvas& canvas) {
    gFitCanvas = &canvas;
    // The canvas is recorded before the flag test, so a later fitEnable finds it watched, though
    // no checker frame begins until the next reset.
    if (!gFitCheck) return;
    kalayout::setScreen(gFitScreen);
    kalayout::beginFrame();
}

bool fitWatched(const Canvas& canvas) { return gFitCheck && gFitCanvas == &canvas; }

namespace detail {

void fitFrameOn(const Canvas& canvas, int x, int y, int w, int h) {
    if (fitWatched(canvas)) kalayout::frame(deviceX(canvas, x), deviceY(canvas, y), twice(w), twice(h));
}

void fitCoverOn(const Canvas& canvas, int x, int y, int w, int h) {
    if (fitWatched(canvas)) kalayout::cover(deviceX(canvas, x), deviceY(canvas, y), twice(w), twice(h));
}

void fitItemOn(const Canvas& canvas, int x, int y, int w, int h, const char* kind, const std::string& label) {
    if (fitWatched(canvas)) kalayout::item(deviceX(canvas, x), deviceY(canvas, y), twice(w), twice(h), kind, label);
}

void fitCutOn(const std::string& label, int width, int room, const char* kind) {
    // Widths are doubled like the coordinates, and there is no canvas test.
    kalayout::cut(label, twice(width), twice(room), kind);
}

void fitIconOn(const Canvas& canvas, int x, int y, int w, int h, const std::string& label) {
    if (fitWatched(canvas)) kalayout::icon(deviceX(canvas, x), deviceY(canvas, y), twice(w), twice(h), label);
}

void inkBeginOn(const std::string& label) {
    // Setting gInk opens the inline inkMark and inkEnd hooks for this text.
    gInk = true;
    kalayout::textBegin(label);
}

void inkEndOn() {
    gInk = false;
    kalayout::textEnd();
}

void inkMarkOn(const Canvas& canvas, int x, int y, int w, int h) {
    // The rectangle is passed on unchanged, with no doubling, and only for the recorded canvas.
    if (gFitCanvas == &canvas) kalayout::ink(x, y, w, h);
}

}  // namespace detail

}  // namespace gfx
