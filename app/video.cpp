// Presenting the software canvas: one upload, crisp integer upscaling then
// smooth scaling to the window, bars filled from the picture's edges.
#include "app/video.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ui.h"
#include "build_config.h"
#include "gfx/app_icon.h"
#include "platform/fs.h"
#include "platform/log.h"
#include "store/store.h"

namespace app {

Layout layoutFrame(Video& v, bool ownsHeight) {
    int outW = 0, outH = 0, winW = 0, winH = 0;
    SDL_GetRendererOutputSize(v.renderer, &outW, &outH);
    SDL_GetWindowSize(v.window, &winW, &winH);
    Layout l = frameLayout(outW, outH, winW, ownsHeight, v.insetL, v.insetR);
    ui::setView((l.cw - 320) / 2);
    ui::setViewY(l.viewY);
    return l;
}

std::string glRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (!r || SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return {};
    // The renderer made its context current; GL_RENDERER is 0x1F01.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

namespace {
// The child's whole life: an accelerated renderer on a hidden window, its
// GL_RENDERER and a newline down the pipe, and out without running the
// game's exit code. A held child first waits for the word to go; the pipe
// closed instead, it ends without a word.
[[noreturn]] void probeChild(int fd, int held) {
    // A driver that crashes here is not the game's crash.
    for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) std::signal(sig, SIG_DFL);
    if (held >= 0) {
        char go = 0;
        ssize_t n = 0;
        while ((n = read(held, &go, 1)) < 0 && errno == EINTR) {
        }
        if (n != 1) _exit(0);
        close(held);
    }
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
        if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN))
            name = glRendererName(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED));
    name += '\n';
    for (size_t done = 0; done < name.size();) {
        const ssize_t n = write(fd, name.data() + done, name.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    _exit(0);
}
}  // namespace

GlProbe startGlProbe(bool held) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    int go[2] = {-1, -1};
    if (held && pipe(go) != 0) held = false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (held) close(go[1]);
        probeChild(fds[1], held ? go[0] : -1);
    }
    close(fds[1]);
    if (held) close(go[0]);
    if (pid < 0) {
        close(fds[0]);
        if (held) close(go[1]);
        return {};
    }
    GlProbe probe;
    probe.pid = pid;
    probe.fd = fds[0];
    probe.go = held ? go[1] : -1;
    return probe;
}

void releaseGlProbe(GlProbe& probe) {
    if (probe.go < 0) return;
    const char go = 1;
    while (write(probe.go, &go, 1) < 0 && errno == EINTR) {
    }
    close(probe.go);
    probe.go = -1;
}

namespace {
// Reads what the child has written until its end (or a broken pipe); false
// when the time ran out first.
bool readProbe(GlProbe& probe, int timeoutMs) {
    for (char buf[256];;) {
        pollfd pfd{probe.fd, POLLIN, 0};
        const int ready = poll(&pfd, 1, timeoutMs);
        if (ready == 0) return false;
        const ssize_t n = ready > 0 ? read(probe.fd, buf, sizeof buf) : -1;
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        probe.got.append(buf, static_cast<size_t>(n));
    }
}

// A whole answer ends with its newline: a child that crashed, was never let
// go or was cut short gave none.
bool endProbe(GlProbe& probe, bool ended, std::string* name) {
    if (probe.go >= 0) close(probe.go);
    close(probe.fd);
    if (!ended) kill(probe.pid, SIGKILL);
    waitpid(probe.pid, nullptr, 0);
    const bool answered = ended && !probe.got.empty() && probe.got.back() == '\n';
    *name = answered ? probe.got.substr(0, probe.got.size() - 1) : std::string();
    probe = {};
    return answered;
}
}  // namespace

bool finishGlProbe(GlProbe& probe, int timeoutMs, std::string* name) {
    name->clear();
    if (probe.pid < 0) return false;
    // Still held, it is not waited for: it ends without a word.
    const bool ended = probe.go < 0 ? readProbe(probe, timeoutMs) : false;
    return endProbe(probe, ended, name);
}

bool pollGlProbe(GlProbe& probe, std::string* name) {
    if (probe.pid < 0 || probe.go >= 0) return false;
    if (!readProbe(probe, 0)) return false;
    return endProbe(probe, true, name);
}

KnownGl parseKnownGl(std::string_view text, std::string_view driver) {
    const size_t tab = text.find('\t');
    if (tab == std::string_view::npos || driver.empty() || text.substr(0, tab) != driver) return {};
    std::string_view name = text.substr(tab + 1);
    const size_t end = name.find('\n');
    if (end == std::string_view::npos) return {};  // cut short: not an answer
    return {true, std::string(name.substr(0, end))};
}

std::string knownGlText(std::string_view driver, std::string_view name) {
    std::string text(driver);
    text += '\t';
    for (char c : name) text += c == '\n' || c == '\t' ? ' ' : c;
    return text + '\n';
}

KnownGl readKnownGl(const std::string& path, std::string_view driver) {
    std::string text;
    if (!platform::fs::readFile(path, &text, 4096)) return {};
    return parseKnownGl(text, driver);
}

bool writeKnownGl(const std::string& path, std::string_view driver, std::string_view name) {
    const std::string tmp = path + ".neu";
    if (platform::fs::writeFresh(tmp, knownGlText(driver, name)) && platform::fs::replaceAtomic(tmp, path)) return true;
    platform::fs::removeFile(tmp);
    return false;
}

namespace {
std::string lowerCase(std::string_view s) {
    std::string low(s);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}
}  // namespace

bool softwareRasterizer(std::string_view glRenderer) {
    const std::string low = lowerCase(glRenderer);
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (low.find(name) != std::string::npos) return true;
    return false;
}

bool videoDriverUsable(std::string_view driver, const char* asked) {
    const std::string name = lowerCase(driver);
    if (name != "offscreen" && name != "dummy") return true;
    std::string_view list = asked ? asked : "";
    while (!list.empty()) {
        const size_t comma = list.find(',');
        if (lowerCase(list.substr(0, comma)) == name) return true;
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

bool makeStreamingTexture(Video& v, int w, int h) {
    w = std::clamp(w, 1, gfx::kStoreW);
    h = std::clamp(h, 1, gfx::kStoreH);
    SDL_Texture* t = SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return false;
    if (v.texture) SDL_DestroyTexture(v.texture);
    v.texture = t;
    v.textureW = w;
    v.textureH = h;
    return true;
}

bool makeStreamingTexture(Video& v) { return makeStreamingTexture(v, kFirstTextureW, kFirstTextureH); }

bool fitStreamingTexture(Video& v, int w, int h) {
    if (v.texture && w <= v.textureW && h <= v.textureH) return true;
    return makeStreamingTexture(v, std::max(w, v.textureW), std::max(h, v.textureH));
}

bool resetTextures(Video& v) {
    if (v.texture) SDL_DestroyTexture(v.texture);
    v.texture = nullptr;
    if (v.upscale) SDL_DestroyTexture(v.upscale);
    v.upscale = nullptr;
    v.upscaleFactor = 0;
    if (v.whole) SDL_DestroyTexture(v.whole);
    v.whole = nullptr;
    v.wholeW = v.wholeH = 0;
    if (makeStreamingTexture(v, std::max(v.textureW, kFirstTextureW), std::max(v.textureH, kFirstTextureH))) return true;
    // Without it nothing could be shown again: a black window is no way on.
    logline("WARN", std::string("SDL_CreateTexture after a device reset: ") + SDL_GetError());
    return false;
}

int serveEventEffects(const EventEffects& fx, Video& v) {
    if (fx.saveSettings) store::saveSettings();
    if (fx.saveGame) store::saveGame();
    if (fx.resetTextures && !resetTextures(v)) return 1;
    return fx.quit ? 0 : -1;
}

void destroyVideo(Video& v) {
    if (v.whole) SDL_DestroyTexture(v.whole);
    if (v.upscale) SDL_DestroyTexture(v.upscale);
    if (v.texture) SDL_DestroyTexture(v.texture);
    if (v.renderer) SDL_DestroyRenderer(v.renderer);
    if (v.window) SDL_DestroyWindow(v.window);
    v = Video{};
}

namespace {

SDL_Rect sdl(const Rect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

// Makes the upscaling target for factor n; false when it cannot be had.
bool ensureUpscale(Video& v, int n) {
    if (v.upscaleOff || !v.targets) return false;
    if (v.upscale && v.upscaleFactor == n) return true;
    if (v.upscale) SDL_DestroyTexture(v.upscale);
    v.upscale = SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  n * gfx::kStoreW, n * gfx::kStoreH);
    if (!v.upscale) {
        v.upscaleOff = true;
        v.upscaleFactor = 0;
        return false;
    }
    SDL_SetTextureScaleMode(v.upscale, SDL_ScaleModeLinear);
    v.upscaleFactor = n;
    return true;
}

void drawBars(Video& v, const PresentPlan& p, int chRows) {
    auto bar = [&](const Rect& dst, SDL_Rect src) {
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_Rect d = sdl(dst);
        SDL_RenderCopy(v.renderer, v.texture, &src, &d);
    };
    bar(p.barL, SDL_Rect{0, 0, 1, chRows});
    bar(p.barR, SDL_Rect{p.src.w - 1, 0, 1, chRows});
    bar(p.barT, SDL_Rect{0, 0, 1, 1});
    bar(p.barB, SDL_Rect{0, chRows - 1, 1, 1});
}

// On the CPU, a picture that fills the window at a whole factor is blown up
// by our own pass into a texture of the window's size and copied 1:1: that
// measured cheaper than the renderer's scaled copy. The same pixels: each
// canvas pixel becomes a factor x factor block.
bool fillsAtWholeFactor(const Video& v, const PresentPlan& p, const Layout& l) {
    return !v.targets && p.straight && p.target.x == 0 && p.target.y == 0 && p.target.w == l.outW &&
           p.target.h == l.outH && p.src.x == 0 && p.src.y == 0;
}

bool ensureWholeTexture(Video& v, int w, int h) {
    if (v.whole && v.wholeW == w && v.wholeH == h) return true;
    if (v.whole) SDL_DestroyTexture(v.whole);
    v.whole = SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    v.wholeW = v.whole ? w : 0;
    v.wholeH = v.whole ? h : 0;
    return v.whole != nullptr;
}

bool blowUp(Video& v, const gfx::Canvas& c, const PresentPlan& p) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(v.whole, nullptr, &pixels, &pitch) != 0) return false;
    const int f = p.factor;
    const size_t stride = static_cast<size_t>(pitch) / 4;
    for (int y = 0; y < p.src.h; ++y) {
        const uint32_t* src = c.px.data() + static_cast<size_t>(y) * gfx::kStoreW;
        uint32_t* row = static_cast<uint32_t*>(pixels) + static_cast<size_t>(y) * f * stride;
        uint32_t* d = row;
        for (int x = 0; x < p.src.w; ++x) d = std::fill_n(d, f, src[x]);
        for (int k = 1; k < f; ++k) std::copy(row, row + static_cast<size_t>(p.src.w) * f, row + k * stride);
    }
    SDL_UnlockTexture(v.whole);
    return true;
}

}  // namespace

void present(Video& v, const gfx::Canvas& c, const Layout& l) {
    PresentPlan p = presentPlan(l);
    // The first picture goes the renderer's way: making the window-sized
    // texture then would hold up the start.
    const bool first = v.presents++ == 0;
    if (!first && fillsAtWholeFactor(v, p, l) && ensureWholeTexture(v, l.outW, l.outH) && blowUp(v, c, p)) {
        SDL_RenderCopy(v.renderer, v.whole, nullptr, nullptr);
        return;
    }
    if (!fitStreamingTexture(v, p.src.w, p.src.h)) {
        if (v.texture && !v.textureShort) logline("WARN", std::string("SDL_CreateTexture for a wider view: ") + SDL_GetError());
        v.textureShort = v.texture != nullptr;
        return;
    }
    // Only the part in use changes; one upload of that rectangle.
    SDL_Rect up{0, 0, p.src.w, p.src.h};
    SDL_UpdateTexture(v.texture, &up, c.px.data(), gfx::kStoreW * 4);
    SDL_Rect src = sdl(p.src), dst = sdl(p.target);
    bool viaTarget = !p.straight && ensureUpscale(v, p.factor);
    SDL_SetRenderDrawColor(v.renderer, 43, 29, 51, 255);
    if (viaTarget) {
        SDL_Rect big{0, 0, p.src.w * p.factor, p.src.h * p.factor};
        SDL_SetRenderTarget(v.renderer, v.upscale);
        SDL_RenderCopy(v.renderer, v.texture, &src, &big);
        SDL_SetRenderTarget(v.renderer, nullptr);
        SDL_RenderClear(v.renderer);
        SDL_RenderCopy(v.renderer, v.upscale, &big, &dst);
    } else {
        // The picture and its bars cover the whole window: no clear before
        // them, which on the CPU was a second pass over every pixel.
        SDL_RenderCopy(v.renderer, v.texture, &src, &dst);
    }
    drawBars(v, p, 2 * l.ch);
}

void measureFrameOffset(Video& v) {
    v.offsetMeasured = true;
    int px = 0, py = 0;
    SDL_GetWindowPosition(v.window, &px, &py);
    int askX = v.ask.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : v.ask.x;
    int askY = v.ask.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : v.ask.y;
    if (!v.ask.centred && std::abs(px - askX) <= 80 && std::abs(py - askY) <= 80) {
        v.frameDx = px - askX;
        v.frameDy = py - askY;
    }
    logline("INFO", "[window] asked " + std::to_string(askX) + "|" + std::to_string(askY) + ", placed " +
                        std::to_string(px) + "|" + std::to_string(py) + ": frame offset " +
                        std::to_string(v.frameDx) + "|" + std::to_string(v.frameDy));
}

void storeGeometry(Video& v, Geometry& g, core::Settings& s) {
    if (v.sizeSwitch) return;
    Uint32 flags = SDL_GetWindowFlags(v.window);
    const Uint32 special = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                           SDL_WINDOW_MINIMIZED;
    std::string label = "not stored";
    if (!s.fullscreen && !(flags & special)) {
        int w = g.lastW, h = g.lastH;
        if (!g.sizeChanged) SDL_GetWindowSize(v.window, &w, &h);
        if (w > 0 && h > 0) {
            s.windowW = w;
            s.windowH = h;
        }
        if (g.moved && v.offsetMeasured) {
            int x = 0, y = 0;
            SDL_GetWindowPosition(v.window, &x, &y);
            s.windowX = x - v.frameDx;
            s.windowY = y - v.frameDy;
            s.hasPosition = true;
        }
        label = "normal";
    }
    logline("INFO", "[window] " + label + " " + std::to_string(s.windowW) + "x" + std::to_string(s.windowH) +
                        " at " + std::to_string(s.windowX) + "|" + std::to_string(s.windowY) +
                        (s.maximized ? " (maximized)" : ""));
    g.sizeChanged = false;
    g.moved = false;
    store::saveSettings();
}

bool writeCanvasBmp(const gfx::Canvas& c, const std::string& path) {
    const uint32_t* first = c.px.data() + 2 * c.sideL;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(first), 2 * c.w, 2 * c.h, 32,
                                                        gfx::kStoreW * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool writeOutputBmp(Video& v, const std::string& path, std::string* err, int* w, int* h) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(v.renderer, &ow, &oh);
    *w = ow;
    *h = oh;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(v.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              SDL_SaveBMP(s, path.c_str()) == 0;
    if (!ok) *err = SDL_GetError();
    if (s) SDL_FreeSurface(s);
    return ok;
}

void nameWindowClass() {
    setenv("SDL_VIDEO_X11_WMCLASS", KT_WM_CLASS, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", KT_APP_ID, 0);
}

bool setWindowIcon(SDL_Window* window, gfx::Canvas& scratch) {
    constexpr int kSize = 64;
    std::vector<uint32_t> px = gfx::appIcon(kSize, scratch);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kSize, kSize, 32, 4 * kSize, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return false;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace app
