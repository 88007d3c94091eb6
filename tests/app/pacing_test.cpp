// Frame pacing on a fake clock: the loop's own order (work, wait, present)
// run against renderers that block for vsync, claim it and return at once,
// or have none; the tick driver keeps the pet living while nothing is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/pacing.h"
#include "app/screens.h"
#include "core/game.h"
#include "store/store.h"

using namespace app;

namespace {

// When a present called at `t` returns.
using Present = std::function<double(double)>;

double vsyncAt(double hz, double t) { return std::ceil(t * hz - 1e-9) / hz; }

struct Renderer {
    const char* name;
    Present present;
    double oversleep = 0;  // how late a wait wakes
    bool fastBlanks = false;  // shows on the blanks of a display faster than 60 Hz
};

// A software copy whose time swings with the picture: 9 ms, then nothing.
double swingingCopy(double t) { return t + (std::fmod(t, 0.05) < 0.025 ? 0.009 : 0); }

const Renderer kRenderers[] = {
    {"dummy, no vsync", [](double t) { return t; }},
    {"claims vsync, returns at once", [](double t) { return t; }},
    {"vsync 60 Hz", [](double t) { return vsyncAt(60, t); }},
    {"vsync 60 Hz, waits wake 0.3 ms late", [](double t) { return vsyncAt(60, t); }, 0.0003},
    {"vsync 144 Hz", [](double t) { return vsyncAt(144, t); }, 0, true},
    {"vsync 240 Hz", [](double t) { return vsyncAt(240, t); }, 0, true},
    {"slow software, 9 ms", [](double t) { return t + 0.009; }},
    {"software, 0 to 9 ms", swingingCopy, 0.0002},
};

struct Window {
    bool focused = true;
    bool hidden = false;
    double lastInput = 0;
};

double minGap(const std::vector<double>& times) {
    double m = 1e9;
    for (size_t i = 1; i < times.size(); ++i) m = std::min(m, times[i] - times[i - 1]);
    return m;
}

// What a run of the loop did: when a present started, when it returned (the
// picture shows) and when it ran a frame.
struct LoopRun {
    std::vector<double> starts;
    std::vector<double> presents;
    std::vector<double> frames;
    double minGap() const { return ::minGap(presents); }
    double minStartGap() const { return ::minGap(starts); }
};

// The shell's order: frame work, then the paced wait and the present.
LoopRun runLoop(const Renderer& r, const Window& w, double seconds, double work = 0.002,
            const std::function<void(double)>& onFrame = nullptr) {
    LoopRun run;
    double t = 0;
    Presented prev;
    while (t < seconds) {
        run.frames.push_back(t);
        if (onFrame) onFrame(t);
        t += work;
        waitAndPresent(
            {0, 0, w.focused, w.hidden, t - w.lastInput}, prev, [&] { return t; },
            [&](const PaceStep& s) { t += s.wait > 0 ? s.wait + r.oversleep : 0; },
            [&] {
                run.starts.push_back(t);
                t = r.present(t);
                run.presents.push_back(t);
            });
    }
    return run;
}

// Presents start a period apart; pictures show a period apart, less the
// slack a vsync wait needs, even when the present's own time swings.
TEST(Pacing, NoTwoPresentsCloserThanASixtiethOnAnyRenderer) {
    for (const Renderer& r : kRenderers) {
        SCOPED_TRACE(r.name);
        const LoopRun run = runLoop(r, Window{}, 10);
        EXPECT_GE(run.minStartGap(), 1.0 / 60 - 1e-9);
        // A faster display shows each picture on one of its own blanks.
        if (!r.fastBlanks) {
            EXPECT_GE(run.minGap(), 1.0 / 60 - kPresentSlack - 1e-9);
            EXPECT_GT(run.minGap(), 0.016);
        }
        EXPECT_LE(run.presents.size(), 601u);
        EXPECT_GE(run.presents.size(), 400u);  // still smooth where the display allows
    }
}

TEST(Pacing, ThirtyFramesASecondWhenUnfocusedOrIdle) {
    struct Case {
        const char* what;
        Window w;
    } cases[] = {
        {"unfocused", {false, false, 0}},
        {"idle for ten seconds", {true, false, -10}},
    };
    for (const Case& c : cases)
        for (const Renderer& r : kRenderers) {
            SCOPED_TRACE(std::string(c.what) + ", " + r.name);
            const LoopRun run = runLoop(r, c.w, 10);
            EXPECT_GE(run.minStartGap(), 1.0 / 30 - 1e-9);
            EXPECT_GE(run.presents.size(), 240u);
            EXPECT_LE(run.presents.size(), 301u);
        }
}

TEST(Pacing, IdleStartsAfterTenSecondsWithoutInput) {
    EXPECT_DOUBLE_EQ(framePeriod(true, false, 9.9), kBusyPeriod);
    EXPECT_DOUBLE_EQ(framePeriod(true, false, 10), kIdlePeriod);
    EXPECT_DOUBLE_EQ(framePeriod(false, false, 0), kIdlePeriod);
    EXPECT_DOUBLE_EQ(framePeriod(true, true, 0), kHiddenPeriod);
    EXPECT_DOUBLE_EQ(framePeriod(false, true, 100), kHiddenPeriod);
}

TEST(Pacing, LateFramesDoNotWaitAndWaitsStayWithinOnePeriod) {
    EXPECT_DOUBLE_EQ(pace({1.0, 0.5, true, false, 0}).wait, 0);             // late: go at once
    EXPECT_NEAR(pace({1.0, 0.99, true, false, 0}).wait, 1.0 / 60 - 0.01, 1e-12);
    // A present that returned late counts from its return, less the slack.
    EXPECT_NEAR(pace({1.0, 0.98, true, false, 0, 0.99}).wait, 1.0 / 60 - kPresentSlack - 0.01, 1e-12);
    EXPECT_DOUBLE_EQ(pace({1.0, 5.0, true, false, 0}).wait, kBusyPeriod);  // `last` ahead of now
    EXPECT_TRUE(pace({1.0, 0.5, true, false, 0}).draw);
    EXPECT_FALSE(pace({1.0, 0.5, true, true, 0}).draw);
}

struct HiddenLife : ::testing::Test {
    static constexpr int64_t kT0 = 1781000000;
    App app{kT0};
    core::Game& g = store::game();
    void SetUp() override {
        g = core::Game{};
        app.timeScale = 0;
    }
    void TearDown() override { g = core::Game{}; }
};

TEST_F(HiddenLife, NothingPresentedWhileHiddenAndThePetLivesOn) {
    g.pet = core::newEgg("Mimi", kT0, 9);
    g.hasPet = true;
    const Window hidden{false, true, 0};
    const LoopRun run = runLoop(kRenderers[0], hidden, 600, 0.002, [&](double t) {
        app.clockOffset = static_cast<int64_t>(t);
        tickPet(app);
    });
    EXPECT_TRUE(run.presents.empty());
    // About two ticks a second keep life and autosave going.
    EXPECT_GE(run.frames.size(), 1150u);
    EXPECT_LE(run.frames.size(), 1201u);
    EXPECT_GE(g.pet.lastTick, kT0 + 540);
    EXPECT_EQ(g.pet.stage, core::Stage::Baby);  // hatched while hidden
}

}  // namespace

// The fit-check clock: a sixtieth per frame from zero, whole seconds exact,
// so a shot at one second comes with the 61st frame as at a steady 60 Hz.
TEST(StepClock, ASixtiethPerFrameAndWholeSecondsExact) {
    StepClock c;
    EXPECT_EQ(c.now(), 0.0);
    double prev = 0;
    for (int f = 1; f <= 240; ++f) {
        c.advance();
        EXPECT_NEAR(c.now() - prev, 1.0 / 60, 1e-12) << f;
        if (f % 60 == 0) {
            EXPECT_EQ(c.now(), f / 60) << f;
        } else {
            EXPECT_LT(c.now(), std::ceil(f / 60.0)) << f;
        }
        prev = c.now();
    }
}
