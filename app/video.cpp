// Presenting the software canvas: one upload, crisp integer upscaling then
// smooth scaling to the window, bars filled from the picture's edges.
#include "app/video.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ui.h"
#include "app/window_x11.h"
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

void glProbeCommand() {
    // A driver that crashes here is not the game's crash: no reporter was
    // installed in this process. One that hangs must not keep the probe for
    // good once nobody waits for its answer.
    alarm(kGlProbeLifeSeconds);
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
        if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN))
            name = glRendererName(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED));
    name += '\n';
    for (size_t done = 0; done < name.size();) {
        const ssize_t n = write(1, name.data() + done, name.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Out without the driver's and SDL's exit work.
    _exit(0);
}

GlProbe startGlProbe(const char* program) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    // A new program, not a copy of this one: the probe may start after the
    // game's threads, and its answer goes down the pipe as its output.
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    char* const argv[] = {const_cast<char*>("kaTuftlet"), const_cast<char*>(kGlProbeArg), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program, &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return {};
    }
    GlProbe probe;
    probe.pid = pid;
    probe.fd = fds[0];
    return probe;
}

namespace {
// Reads what the child has written until its end (or a broken pipe); false
// when the time ran out first. A child that trickles its bytes gets no more
// time than one that is silent.
bool readProbe(GlProbe& probe, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (char buf[256];;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd pfd{probe.fd, POLLIN, 0};
        const int ready = poll(&pfd, 1, static_cast<int>(left));
        if (ready == 0) return false;
        const ssize_t n = ready > 0 ? read(probe.fd, buf, sizeof buf) : -1;
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        probe.got.append(buf, static_cast<size_t>(n));
    }
}
}  // namespace

ProbeWait awaitGlProbe(GlProbe& probe, int timeoutMs, std::string* name) {
    name->clear();
    if (probe.pid < 0) return ProbeWait::kNone;
    if (!readProbe(probe, timeoutMs)) return ProbeWait::kLate;
    close(probe.fd);
    waitpid(probe.pid, nullptr, 0);
    // A whole answer ends with its newline: a child that crashed or was cut
    // short gave none.
    const bool answered = !probe.got.empty() && probe.got.back() == '\n';
    *name = answered ? probe.got.substr(0, probe.got.size() - 1) : std::string();
    probe = {};
    return answered ? ProbeWait::kAnswered : ProbeWait::kNone;
}

bool finishGlProbe(GlProbe& probe, int timeoutMs, std::string* name) {
    const ProbeWait wait = awaitGlProbe(probe, timeoutMs, name);
    if (wait == ProbeWait::kLate) {
        close(probe.fd);
        kill(probe.pid, SIGKILL);
        waitpid(probe.pid, nullptr, 0);
        probe = {};
    }
    return wait == ProbeWait::kAnswered;
}

namespace {
// Where the dynamic loader would look for a GL library: LD_LIBRARY_PATH,
// then SDL's own folder (the system's library folder), then the usual ones.
std::vector<std::string> libraryFolders() {
    std::vector<std::string> dirs;
    std::string_view list = getenv("LD_LIBRARY_PATH") ? getenv("LD_LIBRARY_PATH") : "";
    while (!list.empty()) {
        const size_t colon = list.find(':');
        if (colon != 0) dirs.emplace_back(list.substr(0, colon));
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&SDL_Init), &info) && info.dli_fname) {
        const std::string sdl = info.dli_fname;
        if (sdl.find('/') != std::string::npos) dirs.push_back(sdl.substr(0, sdl.rfind('/')));
    }
    for (const char* d : {"/usr/lib64", "/usr/lib", "/lib64", "/lib"}) dirs.emplace_back(d);
    return dirs;
}

// "path size mtime" of what stands at the path, the link followed; empty
// when nothing does.
std::string fileMark(const std::string& path) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) return {};
    char* real = realpath(path.c_str(), nullptr);
    std::string mark = real ? real : path;
    free(real);
    return mark + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// The first of the folders that holds the file, as the loader would take it.
std::string libraryMark(const std::string& name, const std::vector<std::string>& dirs) {
    if (name.find('/') != std::string::npos) return fileMark(name);
    for (const std::string& d : dirs) {
        std::string mark = fileMark(d + "/" + name);
        if (!mark.empty()) return mark;
    }
    return {};
}
}  // namespace

std::vector<std::string> glLibraryMarks() {
    const std::vector<std::string> dirs = libraryFolders();
    std::vector<std::string> marks;
    // SDL's own choice when the user names one, then what SDL loads for GLX
    // and EGL, the vendor libraries these hand over to, and Mesa's driver
    // folder (its date changes when a driver is put in or taken out).
    const char* asked = getenv("SDL_VIDEO_GL_DRIVER");
    std::vector<std::string> names;
    if (asked && *asked) names.emplace_back(asked);
    for (const char* n : {"libGL.so.1", "libEGL.so.1", "libGLX_mesa.so.0", "libGLX_nvidia.so.0", "libEGL_mesa.so.0",
                          "libEGL_nvidia.so.0", "dri"})
        names.emplace_back(n);
    for (const std::string& n : names) {
        const std::string mark = libraryMark(n, dirs);
        marks.push_back(n + ": " + (mark.empty() ? std::string("none") : mark));
    }
    return marks;
}

std::string glLibraryStamp(const std::vector<std::string>& marks) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const std::string& m : marks) {
        for (unsigned char c : m) h = (h ^ c) * 1099511628211ull;
        h = (h ^ '\n') * 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

KnownGl parseKnownGl(std::string_view text, std::string_view driver, std::string_view stamp) {
    const size_t tab = text.find('\t');
    if (tab == std::string_view::npos || driver.empty() || text.substr(0, tab) != driver) return {};
    std::string_view rest = text.substr(tab + 1);
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos) return {};  // cut short: not an answer
    rest = rest.substr(0, end);
    // A note without the library's stamp is an older start's: asked again once.
    const size_t last = rest.rfind('\t');
    if (last == std::string_view::npos || rest.substr(last + 1) != stamp) return {};
    return {true, std::string(rest.substr(0, last))};
}

std::string knownGlText(std::string_view driver, std::string_view name, std::string_view stamp) {
    std::string text(driver);
    text += '\t';
    for (char c : name) text += c == '\n' || c == '\t' ? ' ' : c;
    text += '\t';
    text += stamp;
    return text + '\n';
}

KnownGl readKnownGl(const std::string& path, std::string_view driver, std::string_view stamp) {
    std::string text;
    if (!platform::fs::readFile(path, &text, 4096)) return {};
    return parseKnownGl(text, driver, stamp);
}

bool writeKnownGl(const std::string& path, std::string_view driver, std::string_view name, std::string_view stamp) {
    const std::string tmp = path + ".neu";
    if (platform::fs::writeFresh(tmp, knownGlText(driver, name, stamp)) && platform::fs::replaceAtomic(tmp, path))
        return true;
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

bool wholeReady(const Video& v, int w, int h) {
    return v.bandsMade == kWholeBands && w <= v.wholeW &&
           static_cast<int64_t>(h) <= static_cast<int64_t>(v.bandH) * v.bandsMade;
}

void dropWhole(Video& v) {
    for (SDL_Texture*& t : v.bands) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    v.bandsMade = 0;
    v.wholeW = v.bandH = 0;
}

bool growWhole(Video& v, int w, int h) {
    if (wholeReady(v, w, h)) return true;
    // Bands too small for the window are let go; those made for a larger
    // one serve a smaller one as they are.
    if (w > v.wholeW || static_cast<int64_t>(h) > static_cast<int64_t>(v.bandH) * kWholeBands) {
        dropWhole(v);
        v.wholeW = w;
        v.bandH = (h + kWholeBands - 1) / kWholeBands;
    }
    SDL_Texture* t = SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, v.wholeW,
                                       v.bandH);
    if (!t) return false;
    // Opaque pixels: a plain copy, never a blend.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    v.bands[v.bandsMade++] = t;
    return true;
}

bool resetTextures(Video& v) {
    if (v.texture) SDL_DestroyTexture(v.texture);
    v.texture = nullptr;
    if (v.upscale) SDL_DestroyTexture(v.upscale);
    v.upscale = nullptr;
    v.upscaleFactor = 0;
    dropWhole(v);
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
    dropWhole(v);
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

// Output row y of the picture, in its band.
uint32_t* wholeRow(uint32_t* const* base, const int* stride, int bandH, int y) {
    return base[y / bandH] + static_cast<size_t>(y % bandH) * stride[y / bandH];
}

bool blowUp(Video& v, const gfx::Canvas& c, const PresentPlan& p) {
    uint32_t* base[kWholeBands] = {};
    int stride[kWholeBands] = {};
    int locked = 0;
    for (; locked < kWholeBands; ++locked) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(v.bands[locked], nullptr, &pixels, &pitch) != 0) break;
        base[locked] = static_cast<uint32_t*>(pixels);
        stride[locked] = pitch / 4;
    }
    if (locked == kWholeBands) {
        const int f = p.factor;
        const size_t wide = static_cast<size_t>(p.src.w) * f;
        for (int y = 0; y < p.src.h; ++y) {
            const uint32_t* src = c.px.data() + static_cast<size_t>(y) * gfx::kStoreW;
            uint32_t* row = wholeRow(base, stride, v.bandH, y * f);
            uint32_t* d = row;
            for (int x = 0; x < p.src.w; ++x) d = std::fill_n(d, f, src[x]);
            for (int k = 1; k < f; ++k) std::copy(row, row + wide, wholeRow(base, stride, v.bandH, y * f + k));
        }
    }
    for (int i = 0; i < locked; ++i) SDL_UnlockTexture(v.bands[i]);
    return locked == kWholeBands;
}

void copyWhole(Video& v, int w, int h) {
    for (int i = 0, y = 0; y < h; ++i, y += v.bandH) {
        const SDL_Rect src{0, 0, w, std::min(v.bandH, h - y)};
        const SDL_Rect dst{0, y, w, src.h};
        SDL_RenderCopy(v.renderer, v.bands[i], &src, &dst);
    }
}

}  // namespace

void present(Video& v, const gfx::Canvas& c, const Layout& l) {
    PresentPlan p = presentPlan(l);
    // The first picture goes the renderer's way: making the window-sized
    // texture then would hold up the start.
    // Until its bands are all made (one each frame, the same after a resize
    // or a switch to full screen), the picture goes the renderer's way.
    const bool first = v.presents++ == 0;
    if (!first && fillsAtWholeFactor(v, p, l)) {
        if (wholeReady(v, l.outW, l.outH) && blowUp(v, c, p)) {
            copyWhole(v, l.outW, l.outH);
            return;
        }
        growWhole(v, l.outW, l.outH);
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

namespace {

void keepWindowed(Video& v) {
    SDL_GetWindowSize(v.window, &v.windowed.w, &v.windowed.h);
    SDL_GetWindowPosition(v.window, &v.windowed.x, &v.windowed.y);
}

// SDL's idea of the window's size against the X server's; false where
// there is no X server to ask.
bool sizeDiffersOnServer(const Video& v) {
    int w = 0, h = 0, realW = 0, realH = 0;
    SDL_GetWindowSize(v.window, &w, &h);
    return x11WindowSize(v.window, &realW, &realH) && (realW != w || realH != h);
}

void coverScreenWhereNobodyDid(Video& v) {
    v.coveredByUs = false;
    if (!sizeDiffersOnServer(v)) return;
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(v.window)), &screen) != 0) return;
    v.coveredByUs = x11PlaceWindow(v.window, screen.x, screen.y, screen.w, screen.h);
}

void giveBackWindowed(Video& v) {
    if (v.windowed.w <= 0 || v.windowed.h <= 0 || (!v.coveredByUs && !sizeDiffersOnServer(v))) return;
    SDL_SetWindowSize(v.window, v.windowed.w, v.windowed.h);
    if (v.coveredByUs) SDL_SetWindowPosition(v.window, v.windowed.x, v.windowed.y);
}

std::string drawnSize(const Video& v) {
    int w = 0, h = 0;
    if (v.renderer) SDL_GetRendererOutputSize(v.renderer, &w, &h);
    else SDL_GetWindowSize(v.window, &w, &h);  // before the renderer is made
    return std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace

void setFullscreen(Video& v, bool on) {
    const bool was = (SDL_GetWindowFlags(v.window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (on && !was) keepWindowed(v);
    SDL_SetWindowFullscreen(v.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (on) coverScreenWhereNobodyDid(v);
    else if (was) giveBackWindowed(v);
    const bool covered = on && v.coveredByUs;
    if (!on) v.coveredByUs = false;
    logline("INFO", std::string("[window] full screen ") + (on ? "on" : "off") +
                        (covered ? " (no window manager did it: the game covered the screen)" : "") +
                        ", drawing for " + drawnSize(v));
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
