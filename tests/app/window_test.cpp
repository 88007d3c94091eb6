// Window geometry: start size and place, per-frame layout, present plan;
// full screen on a bare X server.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/window.h"
#include "support/child.h"
#include "support/tempdir.h"

using namespace app;

TEST(WindowLayout, OutputSizesFromTheTable) {
    struct Case {
        int outW, outH;
        int cw, ch;
        Rect dest;
        int sideL, sideR;
    };
    const Case cases[] = {
        {1920, 1080, 320, 180, {0, 0, 1920, 1080}, 0, 0},
        {1366, 768, 320, 180, {0, 0, 1365, 768}, 0, 1},
        {2560, 1080, 427, 180, {0, 0, 2560, 1079}, 0, 0},
        {4000, 900, 640, 180, {400, 0, 3200, 900}, 0, 0},
        {900, 1200, 320, 240, {0, 262, 900, 675}, 0, 0},
    };
    for (const Case& c : cases) {
        Layout l = frameLayout(c.outW, c.outH, c.outW, false);
        SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH));
        EXPECT_EQ(l.cw, c.cw);
        EXPECT_EQ(l.ch, c.ch);
        EXPECT_EQ(l.dest.x, c.dest.x);
        EXPECT_EQ(l.dest.y, c.dest.y);
        EXPECT_EQ(l.dest.w, c.dest.w);
        EXPECT_EQ(l.dest.h, c.dest.h);
        EXPECT_EQ(l.sideL, c.sideL);
        EXPECT_EQ(l.sideR, c.sideR);
    }
}

TEST(WindowLayout, PresentPlans) {
    // 1920 x 1080: exact factor 3, straight copy, no bars.
    PresentPlan p = presentPlan(frameLayout(1920, 1080, 1920, false));
    EXPECT_EQ(p.factor, 3);
    EXPECT_TRUE(p.straight);
    EXPECT_EQ(p.barL.w + p.barR.w + p.barT.h + p.barB.h, 0);

    // 1366 x 768: one side column reaches past the right edge.
    p = presentPlan(frameLayout(1366, 768, 1366, false));
    EXPECT_EQ(p.target.w, 1369);
    EXPECT_EQ(p.src.w, 2 * 321);

    // 2560 x 1080: upscaling path, a one-row bottom bar.
    p = presentPlan(frameLayout(2560, 1080, 2560, false));
    EXPECT_EQ(p.factor, 3);
    EXPECT_FALSE(p.straight);
    EXPECT_EQ(p.barB.h, 1);
    EXPECT_EQ(p.barB.y, 1079);

    // 4000 x 900: two side bars of 400 pixels.
    p = presentPlan(frameLayout(4000, 900, 4000, false));
    EXPECT_EQ(p.barL.w, 400);
    EXPECT_EQ(p.barR.w, 400);
    EXPECT_EQ(p.barR.x, 3600);

    // 900 x 1200: top and bottom bars of 262 and 263 rows.
    p = presentPlan(frameLayout(900, 1200, 900, false));
    EXPECT_EQ(p.barT.h, 262);
    EXPECT_EQ(p.barB.h, 263);
}

// The picture and its bars tile the whole output, so a frame needs no clear
// of the window before them.
TEST(WindowLayout, ThePictureAndItsBarsCoverTheWholeOutput) {
    auto inside = [](const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; };
    auto covered = [&](const PresentPlan& p, int x, int y) {
        return inside(p.target, x, y) || inside(p.barL, x, y) || inside(p.barR, x, y) || inside(p.barT, x, y) ||
               inside(p.barB, x, y);
    };
    int checked = 0;
    for (int outW = 320; outW <= 2700; outW += 53)
        for (int outH = 180; outH <= 1600; outH += 47)
            for (bool ownsHeight : {false, true})
                for (int inset : {-1, 0, 37}) {
                    const PresentPlan p = presentPlan(frameLayout(outW, outH, outW, ownsHeight, inset, inset));
                    // Every column at three rows, every row at three columns: the seams run straight.
                    for (int x = 0; x < outW; ++x)
                        for (int y : {0, outH / 2, outH - 1})
                            ASSERT_TRUE(covered(p, x, y)) << outW << "x" << outH << " at " << x << "," << y;
                    for (int y = 0; y < outH; ++y)
                        for (int x : {0, outW / 2, outW - 1})
                            ASSERT_TRUE(covered(p, x, y)) << outW << "x" << outH << " at " << x << "," << y;
                    ++checked;
                }
    EXPECT_GT(checked, 1000);
}

// A window moved or sized to the int limits: every rectangle stays inside
// the output and nothing wraps round to a negative size.
TEST(WindowLayout, PresentPlansAtTheIntLimits) {
    constexpr int kMax = 2147483647;
    std::vector<Layout> layouts = {frameLayout(kMax, kMax, kMax, false), frameLayout(kMax, 180, 1, false),
                                   frameLayout(320, kMax, 320, true)};
    Layout far = frameLayout(1920, 1080, 1920, false);
    far.outW = kMax;
    far.dest.x = kMax - 100;  // placed at the far end of the output
    layouts.push_back(far);
    for (const Layout& l : layouts) {
        SCOPED_TRACE(std::to_string(l.outW) + "x" + std::to_string(l.outH));
        const PresentPlan p = presentPlan(l);
        EXPECT_GE(p.factor, 1);
        EXPECT_LE(p.factor, kMaxFactor);
        EXPECT_GE(p.target.w, 0);
        EXPECT_GE(p.target.h, 0);
        for (const Rect& r : {p.barL, p.barR, p.barT, p.barB}) {
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_GE(r.w, 0);
            EXPECT_GE(r.h, 0);
            EXPECT_LE(int64_t{r.x} + r.w, int64_t{l.outW});
            EXPECT_LE(int64_t{r.y} + r.h, int64_t{l.outH});
        }
    }
}

TEST(WindowLayout, TallWindowAndOwnedHeight) {
    Layout l = frameLayout(900, 1200, 900, false);
    EXPECT_EQ(l.viewY, 30);
    l = frameLayout(900, 1200, 900, true);
    EXPECT_EQ(l.viewY, 0);
}

TEST(WindowLayout, HighDpiRatioAndInsets) {
    Layout l = frameLayout(1920, 1080, 960, false);
    EXPECT_DOUBLE_EQ(l.ratio, 2.0);
    l = frameLayout(1920, 1080, 0, false);
    EXPECT_DOUBLE_EQ(l.ratio, 1.0);
    // Insets reserve columns; ones that leave nothing are ignored.
    l = frameLayout(2000, 1080, 2000, false, 80, 0);
    EXPECT_EQ(l.insetL, 80);
    EXPECT_EQ(l.availW, 1920);
    EXPECT_EQ(l.cw, 320);
    EXPECT_EQ(l.dest.x, 80);
    l = frameLayout(2000, 1080, 2000, false, 1000, 1000);
    EXPECT_EQ(l.availW, 2000);
}

TEST(WindowLayout, DegenerateOutputsStayInRange) {
    for (int w : {0, 1, 7, 319, 100000})
        for (int h : {0, 1, 9, 179, 100000}) {
            Layout l = frameLayout(w, h, w, false);
            EXPECT_GE(l.cw, 320);
            EXPECT_LE(l.cw, 640);
            EXPECT_GE(l.ch, 180);
            EXPECT_LE(l.ch, 240);
            EXPECT_LE(l.sideL + l.cw + l.sideR, 640);
            EXPECT_GE(l.sideL, 0);
            EXPECT_GE(l.sideR, 0);
            PresentPlan p = presentPlan(l);
            EXPECT_GE(p.factor, 1);
        }
}

TEST(WindowStart, SizeAndPlace) {
    // Usable 1920 x 1040, nothing saved: k = 3, 960 x 540 centred.
    WindowAsk a = initialGeometry({0, 0, 1920, 1040}, 0, 0, 0, 0, false, 0, 0);
    EXPECT_EQ(a.w, 960);
    EXPECT_EQ(a.h, 540);
    EXPECT_EQ(a.x, 480);
    EXPECT_EQ(a.y, 250);
    EXPECT_FALSE(a.centred);

    // No display information: 960 x 540 centred.
    a = initialGeometry({0, 0, 0, 0}, 0, 0, 0, 0, false, 0, 0);
    EXPECT_TRUE(a.centred);
    EXPECT_EQ(a.w, 960);
    EXPECT_EQ(a.h, 540);

    // The size switch wins over everything.
    a = initialGeometry({0, 0, 1920, 1040}, 1280, 720, 800, 600, true, 5, 5);
    EXPECT_TRUE(a.centred);
    EXPECT_EQ(a.w, 1280);

    // A saved size is cut to the usable area.
    a = initialGeometry({0, 0, 1000, 700}, 0, 0, 3000, 3000, false, 0, 0);
    EXPECT_EQ(a.w, 980);
    EXPECT_EQ(a.h, 620);
    EXPECT_EQ(a.y, 40);  // centred in what is left

    // Saved positions are pulled into the usable area.
    a = initialGeometry({100, 50, 1920, 1040}, 0, 0, 800, 450, true, -500, 0);
    EXPECT_EQ(a.x, 100);
    EXPECT_EQ(a.y, 80);
    a = initialGeometry({0, 0, 1920, 1040}, 0, 0, 800, 450, true, 5000, 5000);
    EXPECT_EQ(a.x, 1120);
    EXPECT_EQ(a.y, 590);

    // A small display still gets at least 2 x 320 before the cut.
    a = initialGeometry({0, 0, 800, 500}, 0, 0, 0, 0, false, 0, 0);
    EXPECT_EQ(a.w, 640);
    EXPECT_EQ(a.h, 360);
}

// A window larger than any screen is limited to the largest display mode,
// and never below 3840x2160.
TEST(WindowStart, LimitedToTheLargestScreen) {
    const struct {
        int w, h, largestW, largestH;
        int wantW, wantH;
        bool limited;
    } cases[] = {
        {16384, 16384, 1920, 1080, 3840, 2160, true},
        {16384, 16384, 0, 0, 3840, 2160, true},             // no display mode known
        {8000, 5000, 7680, 4320, 7680, 4320, true},         // an 8K screen
        {7680, 4320, 7680, 4320, 7680, 4320, false},
        {1920, 1080, 1024, 768, 1920, 1080, false},         // larger than the screen at hand: a test's ask
        {3841, 100, 1920, 1080, 3840, 100, true},
        {100, 2161, 1920, 1080, 100, 2160, true},
        {320, 180, 1920, 1080, 320, 180, false},
    };
    for (const auto& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(app::limitToScreens(w, h, c.largestW, c.largestH), c.limited) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h;
    }
}

namespace {

using testsupport::ChildSpec;
using testsupport::readAll;

bool waitFor(const std::function<bool()>& cond, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return cond();
}

// An X server of the test's own with no window manager: Xvfb on a display
// number it picks itself, with one 1920x1200 screen.
struct BareX {
    std::string dir = testsupport::makeTempDir("xvfb");
    std::string display;  // ":N"; empty when no server could be had
    int pid = -1;
    BareX() {
        if (!testsupport::platformFileExists("/usr/bin/Xvfb")) return;
        ChildSpec s;
        s.args = {"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"};
        pid = testsupport::startChild(s, dir + "/out", dir + "/err");
        // It writes its number once it takes connections.
        if (waitFor([&] { return readAll(dir + "/out").find('\n') != std::string::npos; }, 240)) {
            const std::string out = readAll(dir + "/out");
            display = ':' + out.substr(0, out.find('\n'));
        }
    }
    ~BareX() {
        if (pid < 0) return;
        ::kill(pid, SIGTERM);
        testsupport::waitChild(pid, dir + "/out", dir + "/err", 240);
    }
    // What the helper answers about the game's window (its size and place
    // as the server has them, "WxH+X+Y"), or does to it.
    std::string window(const std::vector<std::string>& what) const {
        ChildSpec s;
        s.args = {KT_XWINDOW, "Tuftlet"};
        s.args.insert(s.args.end(), what.begin(), what.end());
        s.env["DISPLAY"] = display;
        const testsupport::ChildResult r = testsupport::runChild(s);
        return r.exitCode == 0 ? r.out.substr(0, r.out.find('\n')) : std::string();
    }
};

// The size the game said it draws for after the line that starts with `what`.
std::string drawnAfter(const std::string& log, const std::string& what) {
    const size_t at = log.find(what);
    const size_t from = at == std::string::npos ? at : log.find("drawing for ", at);
    if (from == std::string::npos) return {};
    return log.substr(from + 12, log.find('\n', from) - from - 12);
}

std::string sizeOf(const std::string& geometry) { return geometry.substr(0, geometry.find('+')); }

}  // namespace

// With no window manager to act on F11 the window kept its size while the
// game drew for the screen's, and leaving full screen kept the screen's size
// as the window's own: a cut picture both ways. Now the window covers the
// screen, and on the way back has the size and place it had, which is also
// the size stored; each time the game draws for the window it has.
TEST(FullScreenOnBareX, TheWindowCoversTheScreenAndGetsItsSizeBack) {
    if (std::string(KT_XWINDOW).empty()) GTEST_SKIP() << "no X library to build the helper with";
    BareX x;
    if (x.display.empty()) GTEST_SKIP() << "no Xvfb here";
    const std::string dir = testsupport::makeTempDir("bare-x");
    ChildSpec game;
    game.args = {KT_EXE};
    // A bus that is not there: with no session bus at all, the D-Bus library
    // under SDL's start forks to launch one, and under the address sanitizer
    // the forked child can hang on an allocator lock another thread held.
    game.env = {{"DISPLAY", x.display},
                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir + "/no-bus"},
                {"SDL_VIDEODRIVER", "x11"},
                {"XDG_DATA_HOME", dir + "/data"},
                {"HOME", dir},
                {"SDL_AUDIODRIVER", "dummy"},
                {"KATUFTLET_MUTE", "1"},
                {"KATUFTLET_ASSET_DIR", KT_BINARY_DIR}};
    game.cwd = dir;
    const std::string o = dir + "/o", e = dir + "/e";
    const int pid = testsupport::startChild(game, o, e);
    auto logged = [&](const std::string& what) {
        return waitFor([&] { return readAll(o).find(what) != std::string::npos; }, 240);
    };
    ASSERT_TRUE(logged("[window] asked")) << readAll(o);  // shown and settled
    const std::string before = x.window({"geometry"});
    ASSERT_FALSE(before.empty());

    x.window({"key", "F11"});
    ASSERT_TRUE(logged("[window] full screen on")) << readAll(o);
    EXPECT_EQ(x.window({"geometry"}), "1920x1200+0+0");
    EXPECT_EQ(drawnAfter(readAll(o), "[window] full screen on"), "1920x1200");

    x.window({"key", "F11"});
    ASSERT_TRUE(logged("[window] full screen off")) << readAll(o);
    EXPECT_EQ(x.window({"geometry"}), before);
    EXPECT_EQ(drawnAfter(readAll(o), "[window] full screen off"), sizeOf(before));
    ASSERT_TRUE(logged("[window] normal ")) << readAll(o);
    EXPECT_NE(readAll(o).find("[window] normal " + sizeOf(before) + " "), std::string::npos) << readAll(o);

    ::kill(pid, SIGTERM);
    const testsupport::ChildResult r = testsupport::waitChild(pid, o, e, 240);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}
