// Turning platform events into the application object's input, and the
// per-frame aids of the loop that need no window: drag scrolling and the
// cross-fade blend.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/app.h"
#include "app/window.h"

namespace app {

// Window bookkeeping the events feed: the stored geometry the loop keeps.
struct Geometry {
    bool sizeChanged = false;
    int lastW = 0, lastH = 0;
    bool moved = false;
    bool dirty = false;
    double lastChange = 0;
};

struct DragState {
    int dragY = -1;
    int dragAcc = 0;
    bool dragMoved = false;
};

// What an event asks of the loop beyond the input fields.
struct EventEffects {
    bool quit = false;
    bool saveGame = false;
    bool saveSettings = false;
    bool resetTextures = false;
};

// Maps a pointer position in window coordinates into design-area pixels.
void mapPointer(App& app, int x, int y, const Layout& l);

// Handles one key-down; returns true when it toggled full screen.
bool keyDown(App& app, SDL_Keycode sym, uint16_t mod, bool& fullscreenSetting);
void keyUp(App& app, SDL_Keycode sym);

// Handles one event of any kind; nowMono is the loop's monotonic clock.
void handleEvent(App& app, const SDL_Event& e, const Layout& l, Geometry& g, bool& fullscreen,
                 bool& maximized, double nowMono, EventEffects& fx);

// Vertical drags become wheel steps of `step` design pixels.
void dragScroll(App& app, DragState& d, int step);

// Blends the fade's start picture over the canvas store: weight from the
// remaining fade time, rows and columns in device pixels, stride 1280.
void crossFade(uint32_t* canvas, const uint32_t* start, int rows, int cols, double fadeTime);

}  // namespace app
