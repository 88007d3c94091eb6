// Start-up, the frame loop and shutdown: the order in which the program
// takes its lock, opens its log, loads, opens the window, runs and ends.
#include "app/shell.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <system_error>
#include <thread>

#include "app/app.h"
#include "app/input.h"
#include "app/message_box.h"
#include "app/pacing.h"
#include "app/screens.h"
#include "app/presets.h"
#include "app/switches.h"
#include "app/ui.h"
#include "app/video.h"
#include "build_config.h"
#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "gfx/grounds.h"
#include "gfx/sky.h"
#include "gfx/textpango.h"
#include "i18n/i18n.h"
#include "kacrash/kacrash.h"
#include "platform/fs.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/seeds.h"
#include "platform/single_instance.h"
#include "platform/thread.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

volatile sig_atomic_t g_terminate = 0;

void onTerm(int) { g_terminate = 1; }

void installSignals() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = onTerm;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // Closing the terminal that started the game: the same orderly end, with
    // the exit save.
    sigaction(SIGHUP, &sa, nullptr);
}

double monoSeconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 1e9;
}

// Returns -1 to go on, else the exit code of a command-line action.
int readCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(helpFormat(), "Tuftlet", KT_VERSION_TEXT, KT_BUILD_NUMBER);
            std::fflush(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--screen-words") == 0) {
            std::fputs(screenWordsText().c_str(), stdout);
            std::fflush(stdout);
            return 0;
        }
    }
    if (argc >= 3 && std::strcmp(argv[1], "--textfit") == 0) return textFitCommand(argv[2]);
    return -1;
}

void installCrashReporter() {
    kacrash::App rec;
    rec.name = "kaTuftlet";
    rec.version = KT_VERSION_TEXT;
    rec.build = "1579";
    rec.contact = KT_CONTACT_EMAIL;
    rec.appId = "katuftlet";
    rec.log = crashLog;
    rec.openUri = nullptr;
    kacrash::install(rec);
}

// A refusal before the window opens, in the player's language. SDL draws
// the box with X11 core fonts, which cannot draw every script: there the
// English text stands beneath, as it does on stderr and in the log.
void refusalBox(Uint32 flags, const std::function<std::string()>& text) {
    i18n::setLanguage("");
    const std::string own = text(), lang = i18n::effectiveLanguage();
    i18n::setLanguage("en");
    const std::string english = text();
    i18n::setLanguage(lang);
    const std::string shown = messageBoxText(own, english, boxDrawnWithCoreFonts(SDL_getenv("DISPLAY")));
    SDL_ShowSimpleMessageBox(flags, "Tuftlet", shown.c_str(), nullptr);
}

// The pid only when it is the holder's (see SingleInstance::otherPid).
void refuseSecondInstance(int otherPid) {
    if (otherPid > 0)
        std::fprintf(stderr, "kaTuftlet is already running (pid %d)\n", otherPid);
    else
        std::fprintf(stderr, "kaTuftlet is already running\n");
    std::fflush(stderr);
    refusalBox(SDL_MESSAGEBOX_INFORMATION, [] { return std::string(i18n::T("msg.already_running")); });
}

// Running unlocked would let two copies overwrite each other's saves.
void refuseWithoutLock(const std::string& path) {
    std::fprintf(stderr, "kaTuftlet cannot take its lock file %s - not starting\n", path.c_str());
    std::fflush(stderr);
    refusalBox(SDL_MESSAGEBOX_ERROR, [] { return std::string(i18n::T("msg.lock_failed")); });
}

// A folder the game may not open hides the pet in it: a new game started
// there would play over it, without a lock.
void refuseUnreadableFolder(const std::string& folder) {
    std::fprintf(stderr, "kaTuftlet may not open its data folder %s - not starting\n", folder.c_str());
    std::fflush(stderr);
    refusalBox(SDL_MESSAGEBOX_ERROR, [&] { return fmt(i18n::T("msg.folder_unreadable"), folder.c_str()); });
}

// A data folder behind a link to a drive not mounted holds a pet out of
// reach: a new game would start there in its stead.
void refuseBrokenLink(const std::string& link, const std::string& target) {
    std::fprintf(stderr, "kaTuftlet's data folder lies behind the link %s to %s, which is not there - not starting\n",
                 link.c_str(), target.c_str());
    std::fflush(stderr);
    refusalBox(SDL_MESSAGEBOX_ERROR,
               [&] { return fmt(i18n::T("msg.folder_missing"), link.c_str(), target.c_str()); });
}

void openLog() {
    const std::string logPath = paths::dataDir() + "/kaTuftlet.log";
    kacrash::rotate_log(logPath);
    loginit(logPath);
    kacrash::set_log_file(logpath());
    kacrash::set_report_dir(paths::dataDir());
    logline("INFO", std::string("kaTuftlet ") + KT_VERSION_TEXT + " build " + std::to_string(KT_BUILD_NUMBER) +
                        " starting");
    kacrash::record_system_in_background();
}

void loadStoreAndLanguage(const sw::Switches& sws) {
    store::init();
    std::string lang = sws.isSet("LANG") ? sws.value("LANG") : store::settings().lang;
    i18n::setLanguage(lang);
}

// Reading the fonts takes as long as opening the window, so the two happen
// side by side: the fonts load on a worker until the first screen is made,
// and nothing draws or measures text before then.
struct FontLoad {
    std::string folder;
    std::thread worker;
    bool loaded = false;
    FontLoad() = default;
    FontLoad(const FontLoad&) = delete;
    FontLoad& operator=(const FontLoad&) = delete;
    ~FontLoad() {
        if (worker.joinable()) worker.join();
    }
};

void startFonts(FontLoad& f) {
    f.folder = paths::asset("assets/fonts");
    try {
        f.worker = platform::startThread([&f] { f.loaded = gfx::initFonts(f.folder); });
    } catch (const std::system_error&) {
        f.loaded = gfx::initFonts(f.folder);  // no thread to be had: load them now
    }
}

void finishFonts(FontLoad& f) {
    if (f.worker.joinable()) f.worker.join();
    if (!f.loaded) logline("WARN", "fonts: none found under " + f.folder);
    for (const auto& line : gfx::fontReport()) logline("INFO", line);
    gfx::setTextLanguage(i18n::effectiveLanguage());
    logline("INFO", "language: " + i18n::effectiveLanguage());
}

Rect usableBounds() {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0) {
        r = SDL_Rect{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(0, &r) != 0) r = SDL_Rect{0, 0, 0, 0};
    }
    return Rect{r.x, r.y, r.w, r.h};
}

// The largest display mode of any display; 0x0 when none is known.
Rect largestScreen() {
    Rect r;
    for (int d = 0, n = SDL_GetNumVideoDisplays(); d < n; ++d)
        for (int m = 0, k = SDL_GetNumDisplayModes(d); m < k; ++m) {
            SDL_DisplayMode mode{};
            if (SDL_GetDisplayMode(d, m, &mode) != 0) continue;
            r.w = std::max(r.w, mode.w);
            r.h = std::max(r.h, mode.h);
        }
    return r;
}

// The icon is drawn on the game's canvas before its first frame.
bool createWindow(Video& v, const core::Settings& s, const sw::Switches& sws, gfx::Canvas& canvas) {
    sw::Size size = sws.isSet("SIZE") ? sw::parseSize(sws.value("SIZE")) : sw::Size{};
    v.sizeSwitch = size.w > 0;
    int il = -1, ir = -1;
    if (sws.isSet("INSETS") && sw::parseInsets(sws.value("INSETS"), il, ir) && il >= 0 && ir >= 0) {
        v.insetL = il;
        v.insetR = ir;
    }
    v.ask = initialGeometry(usableBounds(), size.w, size.h, s.windowW, s.windowH, s.hasPosition, s.windowX,
                            s.windowY);
    const Rect largest = largestScreen();
    if (limitToScreens(v.ask.w, v.ask.h, largest.w, largest.h))
        logline("WARN", std::string(v.sizeSwitch ? "KATUFTLET_SIZE " + sws.value("SIZE") : "the stored window size") +
                            " is larger than any screen: the window is " + std::to_string(v.ask.w) + "x" +
                            std::to_string(v.ask.h));
    int x = v.ask.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : v.ask.x;
    int y = v.ask.centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : v.ask.y;
    v.window = SDL_CreateWindow("Tuftlet", x, y, v.ask.w, v.ask.h,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!v.window) return false;
    if (!setWindowIcon(v.window, canvas)) logline("WARN", std::string("window icon: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(v.window, 320, 180);
    if (s.maximized && !v.sizeSwitch) SDL_MaximizeWindow(v.window);
    if (s.fullscreen) setFullscreen(v, true);
    return true;
}

void logRenderDrivers() {
    std::string names;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name || !*info.name) continue;
        if (!names.empty()) names += ", ";
        names += info.name;
    }
    logline("INFO", "render drivers: " + names);
}

int renderDriverIndex(const char* name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// A GL driver that rasterises on the CPU costs far more than SDL's own
// software renderer blitting into the window's framebuffer. `why` says
// which GL the game keeps out.
bool presentInSoftware(Video& v, const std::string& why) {
    const int sw = renderDriverIndex("software");
    if (sw < 0) return false;
    // Without the hint SDL would back the window surface with GL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (v.renderer) SDL_DestroyRenderer(v.renderer);
    v.renderer = SDL_CreateRenderer(v.window, sw, 0);
    if (v.renderer) logline("INFO", why + ": presenting through the software renderer");
    return v.renderer != nullptr;
}

std::string rasterisesInSoftware(const Video& v) { return "GL renderer " + v.glRenderer + " rasterises in software"; }

// When the probe could not tell: the renderer made here says it itself.
void avoidSoftwareGl(Video& v) {
    v.glRenderer = glRendererName(v.renderer);
    if (softwareRasterizer(v.glRenderer)) presentInSoftware(v, rasterisesInSoftware(v));
}

void logRenderer(const Video& v) {
    SDL_RendererInfo info;
    std::string name = "?";
    if (SDL_GetRendererInfo(v.renderer, &info) == 0 && info.name) name = info.name;
    logline("INFO", "renderer: " + name + (v.vsync ? " (vsync)" : "") +
                        (v.glRenderer.empty() ? "" : ", GL renderer: " + v.glRenderer));
}

// How long the start waits for the probe (KATUFTLET_GLPROBE_WAIT sets it);
// a waiter then gives a late one as long as a probe may live.
constexpr int kGlProbeWaitMs = 5000;
constexpr int kLateGlProbeMs = 1000 * static_cast<int>(kGlProbeLifeSeconds);

// How the game learns its GL renderer: the note an earlier start left of
// the probe's answer, else the probe.
struct GlLearning {
    GlProbe probe;
    std::string path;
    std::string driver;
    std::string stamp;  // of the GL libraries as they are now
    int waitMs = kGlProbeWaitMs;
    KnownGl noted;
    GlLearning() = default;
    GlLearning(const GlLearning&) = delete;
    GlLearning& operator=(const GlLearning&) = delete;
    // However the run ends, no probe the start waits for is left behind (a
    // late one is its waiter's, and ends by itself).
    ~GlLearning() {
        std::string unused;
        finishGlProbe(probe, 0, &unused);
    }
};

void noteGl(GlLearning& gl, const std::string& name) {
    if (!writeKnownGl(gl.path, gl.driver, name, gl.stamp)) return;
    gl.noted = {true, name};
    logline("INFO", "GL renderer noted for the next start: " + (name.empty() ? std::string("none") : name));
}

// A probe that answers after the start stopped waiting still leaves its
// note for the next start: a waiter reads it while the game runs.
void noteLateAnswer(GlLearning& gl) {
    auto wait = [probe = gl.probe, path = gl.path, driver = gl.driver, stamp = gl.stamp]() mutable {
        std::string name;
        if (!finishGlProbe(probe, kLateGlProbeMs, &name))
            logline("WARN", "GL renderer: the late probe gave no answer - the next start asks again");
        else if (writeKnownGl(path, driver, name, stamp))
            logline("INFO", "GL renderer noted for the next start, from the late probe: " +
                                (name.empty() ? std::string("none") : name));
    };
    try {
        platform::startThread(wait).detach();
        gl.probe = {};
    } catch (const std::system_error&) {
        // No thread to be had: the probe ends with the run's GlLearning.
    }
}

// What the start knows of the GL renderer before it makes its own.
struct GlAnswer {
    std::string name;   // GL_RENDERER; empty without GL, or when not known
    bool late = false;  // the probe has yet to answer: no GL loads here
};

// A note for this video driver and these GL libraries is the answer: no
// probe runs. Otherwise the probe (started early when there was no note at
// all) is waited for.
GlAnswer glForRenderer(GlLearning& gl) {
    const char* drv = SDL_GetCurrentVideoDriver();
    gl.driver = drv ? drv : "";
    gl.stamp = glLibraryStamp(glLibraryMarks());
    gl.noted = readKnownGl(gl.path, gl.driver, gl.stamp);
    if (gl.noted.known) return {gl.noted.name, false};
    if (gl.probe.pid < 0) {
        logline("INFO", "GL renderer: the note is for another video driver or GL library: asking a probe");
        gl.probe = startGlProbe();
    }
    GlAnswer answer;
    switch (awaitGlProbe(gl.probe, gl.waitMs, &answer.name)) {
        case ProbeWait::kAnswered: noteGl(gl, answer.name); break;
        case ProbeWait::kLate:
            answer.late = true;
            noteLateAnswer(gl);
            break;
        case ProbeWait::kNone: break;
    }
    return answer;
}

// Loading GL into the game's own process keeps its driver resident for
// the whole run: known to rasterise on the CPU, or not known yet, it stays out.
bool keepGlOut(Video& v, const GlAnswer& gl) {
    if (gl.late) return presentInSoftware(v, "GL renderer not known yet (the probe is late)");
    return softwareRasterizer(gl.name) && presentInSoftware(v, rasterisesInSoftware(v));
}

bool createRenderer(Video& v, const GlAnswer& gl) {
    logRenderDrivers();
    v.glRenderer = gl.name;
    if (!keepGlOut(v, gl)) {
        v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (v.renderer) avoidSoftwareGl(v);
    }
    if (!v.renderer) v.renderer = SDL_CreateRenderer(v.window, -1, 0);
    if (!v.renderer) {
        logline("WARN", std::string("SDL_CreateRenderer: ") + SDL_GetError());
        return false;
    }
    if (!makeStreamingTexture(v)) {
        logline("WARN", std::string("SDL_CreateTexture: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(v.renderer, &info) == 0) {
        // On the CPU a straight scaled copy is cheaper than an upscale pass.
        v.targets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        v.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    logRenderer(v);
    return true;
}

void reportGraphics(Video& v) {
    const char* drv = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info;
    std::string ren = "?";
    bool accel = false;
    if (SDL_GetRendererInfo(v.renderer, &info) == 0) {
        if (info.name) ren = info.name;
        accel = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    }
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(0, &mode);
    kacrash::record_graphics({
        std::string("Video driver: ") + (drv ? drv : "?"),
        "Renderer: " + ren + (accel ? " (accelerated)" : " (software)"),
        "GL renderer: " + (v.glRenderer.empty() ? std::string("none") : v.glRenderer),
        "Display: " + std::to_string(mode.w) + "x" + std::to_string(mode.h) + " @ " +
            std::to_string(mode.refresh_rate) + " Hz",
        "Window: " + std::to_string(v.ask.w) + "x" + std::to_string(v.ask.h),
    });
    kacrash::record_audio(sound::describe());
}

// SDL falls back to a driver without a window when no display answers; a
// game nobody can see would still hold the lock, so it ends instead.
bool refuseInvisibleDriver() {
    const char* drv = SDL_GetCurrentVideoDriver();
    if (videoDriverUsable(drv ? drv : "", SDL_GetHint(SDL_HINT_VIDEODRIVER))) return true;
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    logline("WARN", std::string("no display to open a window on (DISPLAY=") + (display ? display : "") +
                        ", WAYLAND_DISPLAY=" + (wayland ? wayland : "") + "); SDL fell back to the " +
                        (drv ? drv : "?") + " video driver, which only SDL_VIDEODRIVER may ask for");
    return false;
}

void putFirstScreens(App& app, const std::string& word) {
    app.screens.push_back(makeTitle());
    sw::pushScreens(app, word);
    std::string report;
    if (kacrash::pending(&report)) app.screens.push_back(makeCrashNotice(report));
    // Only a file that really moved aside may be called set aside.
    if (store::keptDamagedSave()) app.say(i18n::T("msg.save_kept"), 6.0);
    else if (store::hadTamperedSave()) app.say(i18n::T("msg.tampered"), 6.0);
}

// The per-frame test aids, taken from the switches once: they do not change
// during the run, so the loop need not ask again every frame.
struct Aids {
    std::string shot;     // canvas image path, empty = none
    std::string outShot;  // window image path, empty = none
    double at = 2.0;
    bool move = false;    // KATUFTLET_MOVE gave four numbers
    int moveX = 0, moveY = 0, moveW = 0, moveH = 0;
    bool sfx = false;
    int sfxFirst = 0;
    bool crash = false;
    double crashAt = 0;
    bool fitCheck = false;
    bool fitWalk = false;  // each screen word of a walk ends at the shot time, shot or not
};

Aids readAids(const sw::Switches& sws) {
    Aids a;
    if (sws.isSet("SHOT")) a.shot = sws.value("SHOT");
    if (sws.isSet("OUTSHOT")) a.outShot = sws.value("OUTSHOT");
    if (sws.isSet("SHOT_AT")) a.at = sw::leadingDouble(sws.value("SHOT_AT"));
    a.move = sws.isSet("MOVE") && sw::parseMove(sws.value("MOVE"), a.moveX, a.moveY, a.moveW, a.moveH);
    a.sfx = sws.isSet("SFX");
    if (a.sfx) a.sfxFirst = static_cast<int>(std::clamp<int64_t>(sw::leadingInt64(sws.value("SFX")), -1000000, 1000));
    a.crash = sws.isSet("CRASH");
    if (a.crash) a.crashAt = sw::leadingDouble(sws.value("CRASH"));
    a.fitCheck = sws.isSet("FITCHECK");
    return a;
}

// State the loop keeps from frame to frame.
struct Loop {
    double start = 0, prev = 0, lastAutosave = 0;
    bool running = true;
    bool failed = false;  // ends with exit code 1
    double fadeTime = 0;
    std::vector<uint32_t> fadeStart;
    bool textOn = false;
    DragState drag;
    Geometry geom;
    SDL_Cursor* hand = nullptr;
    SDL_Cursor* arrow = nullptr;
    bool handShown = false;
    // Per-frame test aids.
    bool moved = false;
    bool sfxStarted = false;
    int sfxIdx = 0;
    double sfxNext = 1.0;
    Presented presented;      // when the last present started and returned
    double lastInput = 0;     // clock at the last key, pointer or wheel event
    // Fit-check mode.
    StepClock steps;
    int fitFrames = 0;
};

// The moment the fit check's game clock stands at (a weekday noon in UTC).
constexpr int64_t kFitWallClock = 1781006400;
// ... the world it plays in, and where its row of seeds starts.
constexpr uint64_t kFitWorldSeed = 0x5eed5eedULL;
constexpr uint64_t kFitSeeds = 0x5eed0f17ULL;

// The loop's clock: the wall clock, or in fit-check mode the step clock.
double loopNow(const Loop& lp) { return gfx::gFitCheck ? lp.steps.now() : monoSeconds(); }

void startClocks(Loop& lp) { lp.start = lp.prev = lp.lastAutosave = lp.lastInput = loopNow(lp); }

void applyFullscreen(App& app, Video& v) {
    app.toggleFullscreen = false;
    setFullscreen(v, store::settings().fullscreen);
    store::saveSettings();
}

// Events that count as the player being there (for the idle frame rate).
bool isInput(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: case SDL_KEYUP: case SDL_TEXTINPUT: case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEWHEEL: case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: case SDL_FINGERUP: return true;
        default: return false;
    }
}

void readEvents(App& app, Loop& lp, Video& v, const Layout& l, double now) {
    SDL_Event e;
    core::Settings& s = store::settings();
    while (SDL_PollEvent(&e)) {
        if (isInput(e)) lp.lastInput = now;
        EventEffects fx;
        handleEvent(app, e, l, lp.geom, s.fullscreen, s.maximized, now, fx);
        const int exitCode = serveEventEffects(fx, v);
        if (exitCode >= 0) lp.running = false;
        if (exitCode == 1) lp.failed = true;
    }
}

void setTextInput(App& app, Loop& lp) {
    bool want = app.top() && app.top()->wantsText();
    if (want && !lp.textOn) {
        SDL_StartTextInput();
        lp.textOn = true;
    } else if (!want && lp.textOn) {
        SDL_StopTextInput();
        lp.textOn = false;
    }
}

}  // namespace

bool updateAndDraw(App& app, gfx::Canvas& canvas, double dt, std::vector<uint32_t>* fadeStart) {
    Screen* top = app.top();
    if (!top) return false;
    bool fade = false;
    top->update(app, dt);
    if (app.fadeRequest) {
        // The canvas still holds last frame's picture.
        if (fadeStart) *fadeStart = canvas.px;
        app.fadeRequest = false;
        fade = true;
    }
    top = app.top();
    canvas.clear(0xFFF7E3C4);
    gfx::fitReset(canvas);
    const int offY = top->ownsHeight() ? 0 : (canvas.h - 180) / 2;
    ui::origin(canvas, (canvas.w - 320) / 2);
    ui::setViewY(offY);
    ui::originY(canvas, offY);
    top->draw(app, canvas);
    ui::originY(canvas, offY);
    if (!top->ownsHeight()) canvas.extendVertical();
    if (!top->ownsSides()) canvas.extendSides(canvas.sidesFrozen);
    canvas.sidesFrozen = false;
    ui::origin(canvas, (canvas.w - 320) / 2);
    return fade;
}

void fitPaging(App& app, int& frames) {
    const Screen* top = app.top();
    if (!top) return;
    gfx::gFitScreen = top->name();
    ++frames;
    if (frames % 6 == 0 && gfx::gFitScreen != "room") app.keys.push_back(Key::Right);
}

namespace {

void drawTop(App& app, Loop& lp, gfx::Canvas& canvas, double dt) {
    if (updateAndDraw(app, canvas, dt, &lp.fadeStart)) lp.fadeTime = 0.14;
}

void blendFade(Loop& lp, gfx::Canvas& canvas, double dt) {
    if (lp.fadeTime <= 0 || lp.fadeStart.size() != canvas.px.size()) return;
    crossFade(canvas.px.data(), lp.fadeStart.data(), 2 * canvas.h, 2 * canvas.usedW(), lp.fadeTime);
    lp.fadeTime -= dt;
}

void commitStack(App& app, Loop& lp, const gfx::Canvas& canvas) {
    if (app.pops > 0 || !app.pending.empty() || app.fadeRequest) {
        lp.fadeStart = canvas.px;
        app.commit();
        lp.fadeTime = 0.14;
    } else {
        app.pops = 0;
    }
}

void serveOutShot(Loop& lp, Video& v, const Aids& aids, double t) {
    if (aids.outShot.empty() || t < aids.at) return;
    std::string err;
    int w = 0, h = 0;
    if (writeOutputBmp(v, aids.outShot, &err, &w, &h))
        logline("INFO", "output shot saved: " + aids.outShot + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    else
        logline("WARN", "output shot failed: " + err);
    lp.running = false;
}

void serveMove(Loop& lp, Video& v, const Aids& aids, double now, double t) {
    if (lp.moved || t < 1.0 || !aids.move) return;
    const int x = aids.moveX, y = aids.moveY;
    int w = aids.moveW, h = aids.moveH;
    const Rect largest = largestScreen();
    if (limitToScreens(w, h, largest.w, largest.h))
        logline("WARN", "KATUFTLET_MOVE: larger than any screen: the window is " + std::to_string(w) + "x" + std::to_string(h));
    lp.moved = true;
    SDL_SetWindowSize(v.window, w, h);
    SDL_SetWindowPosition(v.window, x, y);
    lp.geom.moved = true;
    lp.geom.dirty = true;
    lp.geom.lastChange = now;
    logline("INFO", "[window] test move to " + std::to_string(x) + "|" + std::to_string(y) + " " +
                        std::to_string(w) + "x" + std::to_string(h));
}

void serveSfxDemo(Loop& lp, const Aids& aids, double t) {
    if (!aids.sfx) return;
    // The effects keep the sound's own clock, so that they are heard 1.2 s
    // apart however late a frame comes; each is handed over a second early.
    // Without a device the game's clock paces the log.
    const double heard = sound::soundTime();
    if (!lp.sfxStarted) {
        lp.sfxStarted = true;
        lp.sfxIdx = aids.sfxFirst;
        if (heard >= 0) lp.sfxNext = heard + 1.0;
    }
    if (lp.sfxIdx <= 109 && (heard >= 0 ? heard + 1.0 : t) >= lp.sfxNext) {
        sound::playAt(static_cast<sound::Sfx>(lp.sfxIdx), lp.sfxNext);
        logline("INFO", "sfx demo: " + std::to_string(lp.sfxIdx));
        lp.sfxIdx += 1;
        lp.sfxNext += 1.2;
    }
}

void serveCrash(const Aids& aids, double t) {
    if (aids.crash && t >= aids.crashAt) std::raise(SIGSEGV);
}

void serveShot(Loop& lp, const gfx::Canvas& canvas, const Aids& aids, double t) {
    if ((aids.shot.empty() && !aids.fitWalk) || t < aids.at) return;
    lp.running = false;
    if (aids.shot.empty()) return;
    if (writeCanvasBmp(canvas, aids.shot)) logline("INFO", "shot saved: " + aids.shot);
    else logline("WARN", "shot failed: " + aids.shot + ": " + SDL_GetError());
}

// Waits as the pacing asks: by the clock while shown, and while hidden on
// the event queue as well, so that being shown again wakes the loop.
void waitFor(double seconds, bool hidden) {
    if (seconds <= 0) return;
    if (hidden)
        SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000)));
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

struct WindowState {
    bool hidden = false;
    bool focused = true;
};

WindowState windowState(const Video& v) {
    const Uint32 flags = SDL_GetWindowFlags(v.window);
    return {(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0, (flags & SDL_WINDOW_INPUT_FOCUS) != 0};
}

// The screen's update, drawing, fade, stack changes and the upload.
void drawFrame(App& app, Loop& lp, Video& v, gfx::Canvas& canvas, const Layout& l, double dt, bool shown) {
    app.hover = 0;
    if (gfx::gFitCheck) fitPaging(app, lp.fitFrames);
    drawTop(app, lp, canvas, dt);
    blendFade(lp, canvas, dt);
    commitStack(app, lp, canvas);
    bool wantHand = app.hover != 0;
    if (wantHand != lp.handShown) {
        SDL_SetCursor(wantHand ? lp.hand : lp.arrow);
        lp.handShown = wantHand;
    }
    if (i18n::effectiveLanguage() != gfx::textLanguage()) gfx::setTextLanguage(i18n::effectiveLanguage());
    if (shown) present(v, canvas, l);
}

void frame(App& app, Loop& lp, Video& v, gfx::Canvas& canvas, const Aids& aids) {
    const double now = loopNow(lp);
    app.t = now - lp.start;
    const double dt = std::min(now - lp.prev, 0.1);
    if (!v.offsetMeasured && app.t > 0.35) measureFrameOffset(v);
    Layout l = layoutFrame(v, app.top() && app.top()->ownsHeight());
    canvas.w = l.cw;
    canvas.h = l.ch;
    canvas.sideL = l.sideL;
    canvas.sideR = l.sideR;
    app.beginFrame();
    readEvents(app, lp, v, l, now);
    if (g_terminate) lp.running = false;
    dragScroll(app, lp.drag, app.top() ? app.top()->dragScrollStep() : 0);
    if (app.toggleFullscreen) applyFullscreen(app, v);
    tickPet(app);
    tellSaveFailure(app);
    setTextInput(app, lp);
    const WindowState ws = windowState(v);
    // Hidden, nothing is drawn, uploaded or presented: life and autosave only.
    // A fit-check walk is for the checker alone: its frames are drawn, not shown.
    const bool shown = !aids.fitWalk;
    if (!ws.hidden) drawFrame(app, lp, v, canvas, l, dt, shown);
    if (app.screens.empty() || app.quit) lp.running = false;
    if (!ws.hidden) serveOutShot(lp, v, aids, app.t);
    waitAndPresent(
        {0, 0, ws.focused, ws.hidden, now - lp.lastInput}, lp.presented, monoSeconds,
        [&](const PaceStep& step) {
            // Fit-check mode runs on its step clock, without waiting.
            if (!gfx::gFitCheck) waitFor(step.wait, ws.hidden);
        },
        [&] {
            if (shown) SDL_RenderPresent(v.renderer);
        });
    serveMove(lp, v, aids, now, app.t);
    serveSfxDemo(lp, aids, app.t);
    serveCrash(aids, app.t);
    serveShot(lp, canvas, aids, app.t);
    if (lp.geom.dirty && now - lp.geom.lastChange > 1.0) {
        storeGeometry(v, lp.geom, store::settings());
        lp.geom.dirty = false;
    }
    if (now - lp.lastAutosave > 60.0) {
        store::saveGame();
        lp.lastAutosave = now;
    }
    lp.prev = now;
    if (gfx::gFitCheck) lp.steps.advance();
}

// A fit-check walk over several screen words: each word starts as a fresh
// run would, from the records and the language as they were loaded, with
// the presets laid anew, and ends at the shot time.
struct FitWalk {
    std::vector<std::string> words;  // none: no walk
    size_t at = 0;                   // the word on screen
    std::string shot;                // each word's shot is named after this one
    core::Game game;
    core::Settings settings;
    std::string lang;
};

// Taken before the presets touch the records.
FitWalk startFitWalk(const sw::Switches& sws) {
    FitWalk w;
    if (!sws.isSet("FITCHECK")) return w;
    w.words = sw::screenWords(sws.value("FITSCREENS"));
    w.shot = sws.value("SHOT");
    w.game = store::game();
    w.settings = store::settings();
    w.lang = i18n::effectiveLanguage();
    return w;
}

std::string firstScreenWord(const FitWalk& walk, const sw::Switches& sws) {
    return walk.words.empty() ? sws.value("SCREEN") : walk.words.front();
}

void aimFitShot(Aids& aids, const FitWalk& walk) {
    aids.fitWalk = !walk.words.empty();
    if (aids.fitWalk && !walk.shot.empty()) aids.shot = sw::wordShot(walk.shot, walk.words[walk.at]);
}

// In the order an App ends them, before the next word's records come.
void dropScreens(App& app) {
    for (auto& s : app.pending) s.reset();
    app.pending.clear();
    for (auto& s : app.screens) s.reset();
    app.screens.clear();
}

// The next word on the same window: a new App, records, loop clocks,
// canvas and findings; the cursors and text input stay as the
// run has them.
void startFitWord(App& app, Loop& lp, gfx::Canvas& canvas, Aids& aids, const FitWalk& walk,
                  const sw::Switches& sws) {
    store::game() = walk.game;
    store::settings() = walk.settings;
    i18n::setLanguage(walk.lang);
    sw::applyClock(app, sws);
    sw::applyPresets(app, sws);
    putFirstScreens(app, walk.words[walk.at]);
    Loop next;
    next.hand = lp.hand;
    next.arrow = lp.arrow;
    next.handShown = lp.handShown;
    next.textOn = lp.textOn;
    lp = std::move(next);
    startClocks(lp);
    static const gfx::Canvas blank;
    canvas = blank;  // into the same store: no new memory for every word
    gfx::fitDisable();
    gfx::fitEnable();
    aimFitShot(aids, walk);
}

// The frames of the run, word after word when it walks screen words.
void runFrames(App& app, Loop& lp, Video& v, gfx::Canvas& canvas, Aids& aids, FitWalk& walk,
               const sw::Switches& sws) {
    aimFitShot(aids, walk);
    while (lp.running) frame(app, lp, v, canvas, aids);
    std::unique_ptr<App> own;
    while (!lp.failed && !g_terminate && walk.at + 1 < walk.words.size()) {
        dropScreens(own ? *own : app);
        own = std::make_unique<App>();
        ++walk.at;
        startFitWord(*own, lp, canvas, aids, walk, sws);
        while (lp.running) frame(*own, lp, v, canvas, aids);
    }
}

void shutdown(Loop& lp, Video& v, gfx::Canvas*& canvas) {
    if (lp.geom.dirty) storeGeometry(v, lp.geom, store::settings());
    store::saveSettings();
    store::saveGame();
    logline("INFO", "exit");
    kacrash::finish_system();
    sound::shutdown();
    if (lp.hand) SDL_FreeCursor(lp.hand);
    if (lp.arrow) SDL_FreeCursor(lp.arrow);
    destroyVideo(v);
    SDL_Quit();
    lp.fadeStart.clear();
    lp.fadeStart.shrink_to_fit();
    delete canvas;
    canvas = nullptr;
}

// The switches are read before anything else: the asset folder they may name
// serves the text-fit command too.
sw::Switches takeSwitches() {
    sw::Switches sws = sw::readSwitches();
    sw::setCurrent(sws);
    paths::setAssetSwitch(sws.value("ASSET_DIR"));
    gfx::setMeteorEveryNight(sws.value("SKY").find("meteor") != std::string::npos);
    gfx::setWorldLife(gfx::worldLifeNamed(sws.value("WORLD")));
    return sws;
}

}  // namespace

void tellSaveFailure(App& app) {
    if (store::takeSaveFailure()) app.say(i18n::T("msg.save_failed"), 6.0);
}

int runGame(int argc, char** argv) {
    // The probe the game runs of itself does only that.
    if (argc == 2 && std::strcmp(argv[1], kGlProbeArg) == 0) glProbeCommand();
    // The environment is final before the first thread starts: a worker's
    // getenv (fontconfig's, say) may run while setenv moves the table.
    nameWindowClass();
    const sw::Switches sws = takeSwitches();
    int cmd = readCommandLine(argc, argv);
    if (cmd >= 0) return cmd;
    // The fit check's verdict must not hang on the day or on chance: its game
    // stands at one moment and draws one row of seeds.
    if (sws.isSet("FITCHECK")) {
        pinWallClock(kFitWallClock);
        platform::pinSeeds(kFitSeeds);
    }
    installCrashReporter();
    platform::SingleInstance lock(paths::dataDir() + "/kaTuftlet.lock");
    if (lock.unreadable) {
        refuseUnreadableFolder(paths::dataDir());
        return 1;
    }
    if (!lock.brokenLink.empty()) {
        refuseBrokenLink(lock.brokenLink, lock.linkTarget);
        return 1;
    }
    if (lock.failed) {
        refuseWithoutLock(lock.path);
        return 1;
    }
    if (!lock.acquired) {
        refuseSecondInstance(lock.otherPid);
        return 0;
    }
    // Without a note from an earlier start, the probe works while the store
    // and fonts load.
    GlLearning gl;
    gl.path = paths::dataDir() + "/gl_renderer.txt";
    if (sws.isSet("GLPROBE_WAIT"))
        gl.waitMs = static_cast<int>(std::clamp<int64_t>(sw::leadingInt64(sws.value("GLPROBE_WAIT")), 0, 600000));
    if (!platform::fs::isFile(gl.path)) gl.probe = startGlProbe();
    openLog();
    installSignals();
    loadStoreAndLanguage(sws);
    if (lock.readOnly) store::noteUnwritableFolder();
    // A new player's world is rolled from a fresh seed; the fit check (on a
    // throwaway home) plays one fixed world instead.
    if (sws.isSet("FITCHECK")) store::game().seed = kFitWorldSeed;
    FontLoad fonts;
    startFonts(fonts);
    App app;
    sw::applyClock(app, sws);
    followClock(app);
    FitWalk walk = startFitWalk(sws);
    sw::applyPresets(app, sws);
    SDL_SetHint("SDL_RENDER_SCALE_QUALITY", "0");
    SDL_SetHint("SDL_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR", "0");
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0) {
        logline("WARN", std::string("SDL_Init: ") + SDL_GetError());
        return 1;
    }
    if (!refuseInvisibleDriver()) {
        SDL_Quit();
        return 1;
    }
    const core::Settings& s = store::settings();
    // Levels first: the device starts playing as soon as it opens, and music
    // switched off in the settings must not sound for even one buffer.
    sound::setVolume(s.volume);
    sound::setMusic(s.music);
    sound::init(sws.isSet("MUTE"));
    Video v;
    gfx::Canvas* canvas = new gfx::Canvas();
    if (!createWindow(v, s, sws, *canvas)) {
        logline("WARN", std::string("SDL_CreateWindow: ") + SDL_GetError());
        delete canvas;
        SDL_Quit();
        return 1;
    }
    if (!createRenderer(v, glForRenderer(gl))) {
        delete canvas;
        destroyVideo(v);
        SDL_Quit();
        return 1;
    }
    reportGraphics(v);
    finishFonts(fonts);
    Loop lp;
    lp.hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    lp.arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    putFirstScreens(app, firstScreenWord(walk, sws));
    Aids aids = readAids(sws);
    if (aids.fitCheck) gfx::fitEnable();
    startClocks(lp);
    // A catch-up over years gives way to a quit request between its slices.
    setCatchUpStop([] { return g_terminate != 0; });
    runFrames(app, lp, v, *canvas, aids, walk, sws);
    shutdown(lp, v, canvas);
    return lp.failed ? 1 : 0;
}

}  // namespace app
