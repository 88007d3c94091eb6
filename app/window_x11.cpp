// The X11 calls of the window, taken from the X library that SDL's own X11
// driver loaded, so the game links no X library of its own and runs where
// there is none.
#include "app/window_x11.h"

#include <SDL_syswm.h>

namespace app {

namespace {

struct Xlib {
    Status (*getGeometry)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                          unsigned*) = nullptr;
    int (*moveResize)(Display*, Window, int, int, unsigned, unsigned) = nullptr;
    int (*sync)(Display*, Bool) = nullptr;
};

template <class Fn>
void find(void* lib, const char* name, Fn*& fn) {
    fn = reinterpret_cast<Fn*>(SDL_LoadFunction(lib, name));
}

// Looked up once; the library stays loaded for the run, as SDL keeps it.
const Xlib& xlib() {
    static const Xlib x = [] {
        Xlib l;
        void* lib = SDL_LoadObject("libX11.so.6");
        if (!lib) return l;
        find(lib, "XGetGeometry", l.getGeometry);
        find(lib, "XMoveResizeWindow", l.moveResize);
        find(lib, "XSync", l.sync);
        return l;
    }();
    return x;
}

bool x11Window(SDL_Window* window, Display** display, Window* w) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    *display = info.info.x11.display;
    *w = info.info.x11.window;
    return *display != nullptr;
}

}  // namespace

bool x11WindowSize(SDL_Window* window, int* w, int* h) {
    Display* display = nullptr;
    Window xw = 0;
    if (!x11Window(window, &display, &xw) || !xlib().getGeometry) return false;
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!xlib().getGeometry(display, xw, &root, &x, &y, &width, &height, &border, &depth)) return false;
    *w = static_cast<int>(width);
    *h = static_cast<int>(height);
    return true;
}

bool x11PlaceWindow(SDL_Window* window, int x, int y, int w, int h) {
    Display* display = nullptr;
    Window xw = 0;
    if (w <= 0 || h <= 0 || !x11Window(window, &display, &xw) || !xlib().moveResize || !xlib().sync) return false;
    xlib().moveResize(display, xw, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // Done before SDL next asks the server about the window.
    xlib().sync(display, False);
    return true;
}

}  // namespace app
