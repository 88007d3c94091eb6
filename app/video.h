// The window, renderer and textures, and what the loop does with them:
// presenting the canvas, captures, stored geometry.
#pragma once
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/input.h"
#include "app/window.h"
#include "core/settings.h"
#include "gfx/canvas.h"

namespace app {

// The bands the window-sized picture is made of.
constexpr int kWholeBands = 8;

struct Video {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;  // the canvas in use, grown with the view
    int textureW = 0, textureH = 0;
    bool textureShort = false;  // it could not grow: said once
    SDL_Texture* upscale = nullptr;
    // On the CPU: the window's size for a whole-factor picture, in bands
    // made one a frame (a texture that size at once took a frame of its own).
    SDL_Texture* bands[kWholeBands] = {};
    int bandsMade = 0;
    int wholeW = 0, bandH = 0;  // the size of each band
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
    Rect windowed;             // the window's size and place before full screen
    bool coveredByUs = false;  // in full screen the game moved it over the screen itself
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
// the menu entry does, unless the user's environment names it otherwise.
// It changes the environment, so it runs before the game's first thread.
void nameWindowClass();
// Gives the window the game's icon, drawn on the scratch canvas; false
// (nothing changes) when SDL cannot.
bool setWindowIcon(SDL_Window* window, gfx::Canvas& scratch);
// Learning the GL renderer's name in a short-lived child process, so that a
// rasterizer that runs on the CPU never loads into the game itself: its
// driver stays resident (tens of MB and idle threads) once loaded. The child
// is the game program run anew with kGlProbeArg; finish it before the
// renderer is made.
constexpr const char* kGlProbeArg = "--gl-probe";
// The longest a probe lives: a late one is still awaited for a while.
constexpr unsigned kGlProbeLifeSeconds = 150;
struct GlProbe {
    int pid = -1;
    int fd = -1;
    std::string got;  // what the child has written so far
};
// The child's whole life: an accelerated renderer on a hidden window, its
// GL_RENDERER and a newline on the standard output, and out without the
// game's exit work.
[[noreturn]] void glProbeCommand();
// Runs `program` (the game program) as the probe; pid -1 when it cannot.
GlProbe startGlProbe(const char* program = "/proc/self/exe");
// How a wait for the probe's answer ended.
enum class ProbeWait {
    kAnswered,  // a whole answer came: the child is reaped
    kLate,      // the wait ran out first: the child goes on, to be awaited again
    kNone,      // no answer (it crashed, was cut short or never ran): reaped
};
// Waits up to timeoutMs, counted from the call, for the child's answer; a
// wait of 0 looks at nothing. The name (empty without GL) goes in *name.
ProbeWait awaitGlProbe(GlProbe& probe, int timeoutMs, std::string* name);
// Waits as awaitGlProbe does, then ends a child that is late: true with the
// name when it answered.
bool finishGlProbe(GlProbe& probe, int timeoutMs, std::string* name);

// The probe's answer from an earlier start, kept in the data folder, so that
// a later start needs no probe at all. One line, "<video driver>\t<GL
// renderer>\t<stamp>": the answer counts only for the same video driver (X11
// against Wayland) and the same GL libraries, whose files the stamp sums up.
// A note without a stamp (an older start's) does not count.
struct KnownGl {
    bool known = false;
    std::string name;
};
// "<name>: <real path> <size> <mtime>" (or "none") of each GL library SDL
// may load (SDL_VIDEO_GL_DRIVER, libGL, libEGL), the vendor libraries these
// hand over to and Mesa's driver folder, as the loader would find them.
std::vector<std::string> glLibraryMarks();
std::string glLibraryStamp(const std::vector<std::string>& marks);
KnownGl parseKnownGl(std::string_view text, std::string_view driver, std::string_view stamp);
std::string knownGlText(std::string_view driver, std::string_view name, std::string_view stamp);
KnownGl readKnownGl(const std::string& path, std::string_view driver, std::string_view stamp);
bool writeKnownGl(const std::string& path, std::string_view driver, std::string_view name, std::string_view stamp);

// Canvas layout of this frame from the renderer's output and window sizes.
Layout layoutFrame(Video& v, bool ownsHeight);
void present(Video& v, const gfx::Canvas& c, const Layout& l);
// The streaming texture holds the part of the canvas in use, not the whole
// store: a software renderer clears all of a texture when it makes it, and
// fresh pages cost start-up time. It starts at the smallest view's size and
// grows with the view; false (the old one kept) when it cannot be had.
constexpr int kFirstTextureW = 2 * 320, kFirstTextureH = 2 * 180;
// The bands of the window-sized picture cover w x h (made for it or for a
// larger window).
bool wholeReady(const Video& v, int w, int h);
// One step towards bands that cover w x h: the next band, or after a change
// to a larger size the old bands let go. False when a band cannot be had.
bool growWhole(Video& v, int w, int h);
void dropWhole(Video& v);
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

// Full screen on or off. SDL takes full screen as done and reports the
// screen's size; where no window manager acts on it, the window keeps its
// own and the picture would be cut. The game then moves the window over the
// screen itself, and on the way back gives the window the size (and where
// it moved it, the place) it had, so the picture fits the window it has.
void setFullscreen(Video& v, bool on);

// Window frame offset, measured once after the window has settled.
void measureFrameOffset(Video& v);
// Stores size and place in the settings (then saves them) once settled.
void storeGeometry(Video& v, Geometry& g, core::Settings& s);

// Captures: the canvas's visible area, the finished window picture.
bool writeCanvasBmp(const gfx::Canvas& c, const std::string& path);
bool writeOutputBmp(Video& v, const std::string& path, std::string* err, int* w, int* h);

}  // namespace app
