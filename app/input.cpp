// Platform events to input: key mapping, pointer mapping, window bookkeeping.
#include "app/input.h"

#include <algorithm>
#include <cmath>

#include "gfx/canvas.h"

namespace app {

// Converts a window position to canvas pixels. It scales by l.ratio, subtracts the destination
// offset, divides by device pixels per canvas pixel and floors the result. It then shifts x left
// by half of whatever canvas width exceeds 320, and y up by l.viewY. Example: ratio 1, dest.x 0,
// dest.w 800 and cw 400 give perX 2, so x 300 becomes 150, minus (400 - 320) / 2 = 40, giving 110.
void mapPointer(App& app, int x, int y, const Layout& l) {
    double perX = static_cast<double>(l.dest.w) / l.cw;
    double perY = static_cast<double>(l.dest.h) / l.ch;
    // A destination with no width or height gives a scale of zero or less; the pointer then keeps
    // its previous position.
    if (perX <= 0 || perY <= 0) return;
    // floor rather than truncation, so positions left of or above the destination round down to
    // negative values instead of toward zero.
    app.mouseX = static_cast<int>(std::floor((x * l.ratio - l.dest.x) / perX)) - (l.cw - 320) / 2;
    app.mouseY = static_cast<int>(std::floor((y * l.ratio - l.dest.y) / perY)) - l.viewY;
}

namespace {

// Keys queue in app.keys in arrival order; repeats are queued again each time.
void press(App& app, Key k) { app.keys.push_back(k); }

// held uses index 0 for left, 1 for right, 2 for up and 3 for down, as keyDown and keyUp pass
// them.
void direction(App& app, int idx, Key k) {
    app.held[idx] = true;
    press(app, k);
}

}  // namespace

bool keyDown(App& app, SDL_Keycode sym, uint16_t mod, bool& fullscreenSetting) {
    const bool alt = (mod & KMOD_ALT) != 0;
    // Checked before the switch, so Alt+Return only toggles full screen and never also queues
    // Enter.
    if (sym == SDLK_F11 || (sym == SDLK_RETURN && alt)) {
        fullscreenSetting = !fullscreenSetting;
        app.toggleFullscreen = true;
        return true;
    }
    switch (sym) {
        case SDLK_LEFT: case SDLK_a: direction(app, 0, Key::Left); break;
        case SDLK_RIGHT: case SDLK_d: direction(app, 1, Key::Right); break;
        case SDLK_UP: case SDLK_w: direction(app, 2, Key::Up); break;
        case SDLK_DOWN: case SDLK_s: direction(app, 3, Key::Down); break;
        case SDLK_RETURN: case SDLK_KP_ENTER: press(app, Key::Enter); break;
        case SDLK_ESCAPE: case SDLK_AC_BACK: press(app, Key::Back); break;
        case SDLK_SPACE: press(app, Key::Space); break;
        case SDLK_BACKSPACE: press(app, Key::Backspace); break;
        default:
            // SDLK_1 to SDLK_9 are consecutive codes, so SDLK_3 gives Digit1 + 2; the cast takes
            // the Key values from Digit1 onward to be consecutive too.
            if (sym >= SDLK_1 && sym <= SDLK_9)
                press(app, static_cast<Key>(static_cast<int>(Key::Digit1) + (sym - SDLK_1)));
            break;
    }
    return false;
}

// Only the held flags are cleared; releases add nothing to app.keys, and other keys are ignored.
void keyUp(App& app, SDL_Keycode sym) {
    switch (sym) {
        case SDLK_LEFT: case SDLK_a: app.held[0] = false; break;
        case SDLK_RIGHT: case SDLK_d: app.held[1] = false; break;
        case SDLK_UP: case SDLK_w: app.held[2] = false; break;
        case SDLK_DOWN: case SDLK_s: app.held[3] = false; break;
        default: break;
    }
}

namespace {

// Each change flags the geometry and overwrites lastChange, so lastChange always holds the time of
// the newest geometry event.
void geometryChanged(Geometry& g, double nowMono) {
    g.dirty = true;
    g.lastChange = nowMono;
}

void windowEvent(App& app, const SDL_WindowEvent& w, Geometry& g, bool& maximized, double nowMono,
                 EventEffects& fx) {
    switch (w.event) {
        case SDL_WINDOWEVENT_MOVED:
            g.moved = true;
            geometryChanged(g, nowMono);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            g.sizeChanged = true;
            // For this event SDL puts the new width in data1 and the new height in data2.
            g.lastW = w.data1;
            g.lastH = w.data2;
            geometryChanged(g, nowMono);
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            maximized = true;
            geometryChanged(g, nowMono);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            maximized = false;
            geometryChanged(g, nowMono);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // -1 is the no-pointer value that dragScroll checks before it accumulates movement.
            app.mouseX = app.mouseY = -1;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // No key-up will come for keys held now.
            for (bool& h : app.held) h = false;
            // The button flag is cleared as well, so a press that loses focus mid-drag does not
            // stay down.
            app.down = false;
            fx.saveGame = true;
            break;
        default:
            break;
    }
}

}  // namespace

void handleEvent(App& app, const SDL_Event& e, const Layout& l, Geometry& g, bool& fullscreen,
                 bool& maximized, double nowMono, EventEffects& fx) {
    switch (e.type) {
        case SDL_QUIT: fx.quit = true; break;
        // Both saves are requested because the application may not get another chance once it is
        // in the background.
        case SDL_APP_WILLENTERBACKGROUND:
            fx.saveSettings = true;
            fx.saveGame = true;
            break;
        case SDL_WINDOWEVENT: windowEvent(app, e.window, g, maximized, nowMono, fx); break;
        // The return value is not needed here: the toggle already shows in the fullscreen flag and
        // in app.toggleFullscreen.
        case SDL_KEYDOWN: keyDown(app, e.key.keysym.sym, e.key.keysym.mod, fullscreen); break;
        case SDL_KEYUP: keyUp(app, e.key.keysym.sym); break;
        case SDL_TEXTINPUT: app.text += e.text.text; break;
        case SDL_MOUSEMOTION: mapPointer(app, e.motion.x, e.motion.y, l); break;
        case SDL_MOUSEBUTTONDOWN:
            // The pointer is mapped before the button flags are set, so the press is judged at the
            // press position.
            mapPointer(app, e.button.x, e.button.y, l);
            if (e.button.button == SDL_BUTTON_LEFT) {
                app.down = true;
                app.pressed = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            mapPointer(app, e.button.x, e.button.y, l);
            if (e.button.button == SDL_BUTTON_LEFT) {
                app.down = false;
                app.clicked = true;
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                app.keys.push_back(Key::Back);
                app.back = true;
            }
            break;
        // Adds rather than assigns, so several wheel events in one frame sum up.
        case SDL_MOUSEWHEEL: app.wheel += e.wheel.y; break;
        case SDL_RENDER_DEVICE_RESET: fx.resetTextures = true; break;
        default: break;
    }
}

void dragScroll(App& app, DragState& d, int step) {
    // A step below 1 turns drag scrolling off and drops any drag in progress.
    if (step < 1) {
        d.dragY = -1;
        return;
    }
    // A new press anchors the drag at the press position and clears the previous drag's remainder.
    if (app.pressed) {
        d.dragMoved = false;
        d.dragAcc = 0;
        d.dragY = app.mouseY;
    }
    // Both positions must be valid; after the pointer leaves the window (-1) no jump is counted.
    if (app.down && d.dragY >= 0 && app.mouseY >= 0) {
        d.dragAcc += app.mouseY - d.dragY;
        d.dragY = app.mouseY;
        // Each whole step of movement becomes one wheel unit, and the remainder carries over.
        // Example: step 10 and 25 pixels down give wheel +2 and dragAcc 5.
        while (d.dragAcc >= step) {
            d.dragAcc -= step;
            app.wheel += 1;
            d.dragMoved = true;
        }
        while (d.dragAcc <= -step) {
            d.dragAcc += step;
            app.wheel -= 1;
            d.dragMoved = true;
        }
    }
    if (app.clicked) {
        // A release after a drag that scrolled at least one step swallows the click, so dragging
        // does not also activate what lies under the pointer.
        if (d.dragMoved) app.clicked = false;
        d.dragY = -1;
    }
}

void crossFade(uint32_t* canvas, const uint32_t* start, int rows, int cols, double fadeTime) {
    // The weight grows linearly from 0 at fadeTime 0 to 256 at 0.14 and above. Example: 0.07 gives
    // 128, an even mix of start picture and canvas.
    int a = static_cast<int>(std::clamp(fadeTime * 256 / 0.14, 0.0, 256.0));
    const uint32_t wa = static_cast<uint32_t>(a), wb = 256u - wa;
    for (int r = 0; r < rows; ++r) {
        // Rows advance by the store stride gfx::kStoreW, not by cols.
        uint32_t* c = canvas + static_cast<size_t>(r) * gfx::kStoreW;
        const uint32_t* s = start + static_cast<size_t>(r) * gfx::kStoreW;
        for (int i = 0; i < cols; ++i) {
            // Red and blue are blended in one multiply: each product fits in 16 bits (255 × 256 =
            // 65280), so the two channels cannot spill into each other.
            uint32_t rb = (((s[i] & 0x00FF00FFu) * wa + (c[i] & 0x00FF00FFu) * wb) >> 8) & 0x00FF00FFu;
            uint32_t g = (((s[i] & 0x0000FF00u) * wa + (c[i] & 0x0000FF00u) * wb) >> 8) & 0x0000FF00u;
            // Alpha is forced to opaque whatever the inputs held.
            c[i] = 0xFF000000u | rb | g;
        }
    }
}

}  // namespace app
