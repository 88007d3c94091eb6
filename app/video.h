// The window, renderer and textures, and what the loop does with them:
// presenting the canvas, captures, stored geometry.
#pragma once
#include <SDL.h>

#include <string>
#include <string_view>

#include "app/input.h"
#include "app/window.h"
#include "core/settings.h"
#include "gfx/canvas.h"

namespace app {

struct Video {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;  // the canvas in use, grown with the view
    int textureW = 0, textureH = 0;
    bool textureShort = false;  // it could not grow: said once
    SDL_Texture* upscale = nullptr;
    SDL_Texture* whole = nullptr;  // on the CPU: the window's size, for a whole-factor picture
    int wholeW = 0, wholeH = 0;
    int presents = 0;  // pictures presented so far
    int upscaleFactor = 0;
    bool targets = false;     // renderer supports render targets
    bool upscaleOff = false;  // a target failed once: straight copies only
    bool vsync = false;
    std::string glRenderer;  // the GL driver's own name; empty when not GL
    WindowAsk ask;
    bool sizeSwitch = false;
    int insetL = -1, insetR = -1;  // KATUFTLET_INSETS, read once; -1 = none
    bool offsetMeasured = false;
    int frameDx = 0, frameDy = 0;
};

// GL_RENDERER of a renderer that draws through OpenGL; empty otherwise.
std::string glRendererName(SDL_Renderer* r);
// True for the Mesa rasterisers that run on the CPU (llvmpipe, softpipe, swrast).
bool softwareRasterizer(std::string_view glRenderer);

// Whether the game may run on the video driver SDL started: the offscreen
// and dummy drivers show no window, so they are taken only when asked (the
// SDL_VIDEODRIVER value, a comma-separated list; null when unset), never as
// SDL's fallback when no display answered.
bool videoDriverUsable(std::string_view driver, const char* asked);
// Names the window's class for the desktop (X11 class, Wayland app id) as
// the menu entry does, unless the user's environment names it otherwise;
// before the video starts.
void nameWindowClass();
// Gives the window the game's icon, drawn on the scratch canvas; false
// (nothing changes) when SDL cannot.
bool setWindowIcon(SDL_Window* window, gfx::Canvas& scratch);
// Learning the GL renderer's name in a short-lived child process, so that a
// rasterizer that runs on the CPU never loads into the game itself: its
// driver stays resident (tens of MB and idle threads) once loaded. Start it
// before SDL_Init and before any thread starts; finish it before the
// renderer is made.
struct GlProbe {
    int pid = -1;
    int fd = -1;
    int go = -1;      // while held: the word that lets the child start
    std::string got;  // what the child has written so far
};
// A held child waits for releaseGlProbe before it starts: a start that
// already knows the answer lets it work only after its first frame, so that
// it takes nothing from the start.
GlProbe startGlProbe(bool held = false);
void releaseGlProbe(GlProbe& probe);
// Waits up to timeoutMs for the child's answer, then ends it: true with the
// name (empty without GL) in *name when it answered; false when it failed,
// took too long or was still held.
bool finishGlProbe(GlProbe& probe, int timeoutMs, std::string* name);
// Without waiting: true when a released child has ended with a whole
// answer, its name (maybe empty) in *name; false while it still works or is
// held, when there is none, and when it ended without an answer (the probe
// is then over).
bool pollGlProbe(GlProbe& probe, std::string* name);

// The probe's answer from an earlier start, kept in the data folder, so that
// a later start need not wait for the probe: it runs on beside the game and
// only refreshes the note. One line, "<video driver>\t<GL renderer>"; an
// answer for another video driver (X11 against Wayland) does not count.
struct KnownGl {
    bool known = false;
    std::string name;
};
KnownGl parseKnownGl(std::string_view text, std::string_view driver);
std::string knownGlText(std::string_view driver, std::string_view name);
KnownGl readKnownGl(const std::string& path, std::string_view driver);
bool writeKnownGl(const std::string& path, std::string_view driver, std::string_view name);

// Canvas layout of this frame from the renderer's output and window sizes.
Layout layoutFrame(Video& v, bool ownsHeight);
void present(Video& v, const gfx::Canvas& c, const Layout& l);
// The streaming texture holds the part of the canvas in use, not the whole
// store: a software renderer clears all of a texture when it makes it, and
// fresh pages cost start-up time. It starts at the smallest view's size and
// grows with the view; false (the old one kept) when it cannot be had.
constexpr int kFirstTextureW = 2 * 320, kFirstTextureH = 2 * 180;
bool makeStreamingTexture(Video& v);
bool makeStreamingTexture(Video& v, int w, int h);
bool fitStreamingTexture(Video& v, int w, int h);
// After a device reset; false (with a WARN) when the canvas texture cannot
// be made again, and the program then ends as it does at start.
bool resetTextures(Video& v);
// The loop's part of one event's effects: the saves asked for and, after a
// device reset, the canvas texture made again. Answers the exit code when
// the loop must end (0 for a quit, 1 when nothing can be shown any more),
// -1 to go on.
int serveEventEffects(const EventEffects& fx, Video& v);
void destroyVideo(Video& v);

// Window frame offset, measured once after the window has settled.
void measureFrameOffset(Video& v);
// Stores size and place in the settings (then saves them) once settled.
void storeGeometry(Video& v, Geometry& g, core::Settings& s);

// Captures: the canvas's visible area, the finished window picture.
bool writeCanvasBmp(const gfx::Canvas& c, const std::string& path);
bool writeOutputBmp(Video& v, const std::string& path, std::string* err, int* w, int* h);

}  // namespace app
