// The few X11 calls the game's window needs beyond SDL's: the size the X
// server really gave it, and a move and resize where no window manager acts.
#pragma once
#include <SDL.h>

namespace app {

// The window's size as the X server has it; false where the window is not
// an X11 window or the X library cannot be had.
bool x11WindowSize(SDL_Window* window, int* w, int* h);
// Moves and sizes the window at once, as a window manager would; false
// where the window is not an X11 window or the X library cannot be had.
bool x11PlaceWindow(SDL_Window* window, int x, int y, int w, int h);

}  // namespace app
