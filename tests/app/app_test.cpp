// The application object: screen stack, toasts, game clock, input mapping,
// drag scrolling and the cross-fade.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "app/app.h"
#include "app/input.h"
#include "app/minigames/minigames.h"
#include "app/room/room.h"
#include "app/shell.h"
#include "core/timemath.h"
#include "frame_driver.h"
#include "gfx/canvas.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/seeds.h"
#include "store/store.h"
#include "support/tempdir.h"

using namespace app;

namespace {

// A screen that records its destruction into a shared log.
struct Probe : Screen {
    std::vector<std::string>* log;
    std::string id;
    Probe(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    ~Probe() override { log->push_back("~" + id); }
    void update(App&, double) override {}
    void draw(App&, gfx::Canvas&) override {}
    const char* name() const override { return "probe"; }
};

ScreenPtr probe(std::vector<std::string>* log, const char* id) { return std::make_unique<Probe>(log, id); }

std::string id(const App& a, size_t i) { return static_cast<Probe*>(a.screens[i].get())->id; }

}  // namespace

TEST(ScreenStack, ReplaceThenPushInOneFrame) {
    std::vector<std::string> log;
    App a(0);
    a.screens.push_back(probe(&log, "title"));
    a.screens.push_back(probe(&log, "top"));
    a.replace(probe(&log, "a"));
    a.push(probe(&log, "b"));
    EXPECT_EQ(a.screens.size(), 2u);  // nothing changes before the commit
    EXPECT_TRUE(a.commit());
    ASSERT_EQ(a.screens.size(), 3u);
    EXPECT_EQ(id(a, 1), "a");
    EXPECT_EQ(id(a, 2), "b");
    EXPECT_EQ(log, std::vector<std::string>{"~top"});
}

TEST(ScreenStack, PopsBeyondTheStackAreDropped) {
    std::vector<std::string> log;
    App a(0);
    a.screens.push_back(probe(&log, "only"));
    a.pop(2);
    a.commit();
    EXPECT_TRUE(a.screens.empty());
    EXPECT_EQ(a.pops, 0);
    // Without anything queued there is no commit, and pops stays 0.
    EXPECT_FALSE(a.commit());
}

TEST(ScreenStack, FadeRequestAloneCommits) {
    App a(0);
    a.fadeRequest = true;
    EXPECT_TRUE(a.commit());
    EXPECT_FALSE(a.fadeRequest);
}

TEST(ScreenStack, DestroysPendingFirstThenBottomUp) {
    std::vector<std::string> log;
    {
        App a(0);
        a.screens.push_back(probe(&log, "s1"));
        a.screens.push_back(probe(&log, "s2"));
        a.push(probe(&log, "p1"));
        a.push(probe(&log, "p2"));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"~p1", "~p2", "~s1", "~s2"}));
}

TEST(Toast, RepeatExtendsWithoutRestartingPopIn) {
    App a(0);
    a.t = 10;
    a.say("x", 3);
    a.t = 11;
    a.say("x", 3);
    EXPECT_DOUBLE_EQ(a.toastStart, 10);
    EXPECT_DOUBLE_EQ(a.toastUntil, 14);
    a.t = 20;
    a.say("x", 3);
    EXPECT_DOUBLE_EQ(a.toastStart, 20);
    a.t = 21;
    a.say("y", 3);
    EXPECT_DOUBLE_EQ(a.toastStart, 21);
}

// Every chance of the game draws from the one row of seeds: pinned, it draws
// alike each time; unpinned, it is fresh each time (about chance itself, so
// it varies its seeds on purpose).
TEST(Chance, EveryDrawFollowsTheOneRowOfSeeds) {
    struct Case {
        const char* source;
        std::function<uint64_t()> draw;
    };
    const Case cases[] = {
        {"a mini-game's generator", [] { return app::gameSeed(); }},
        {"the room's generator", [] { return static_cast<uint64_t>(Room().services().rngNext()); }},
        {"a new player's world", [] {
             store::initIn(testsupport::makeTempDir("world"));
             return store::game().seed;
         }},
        {"a newly laid egg", [] {
             store::game() = core::Game{};
             frontdrv::Driver d;
             d.app.screens.push_back(makeName());
             d.type("Ada");
             d.key(Key::Enter);
             return store::game().pet.rngState;
         }},
    };
    for (const Case& c : cases) {
        platform::pinSeeds(41);
        const uint64_t pinned = c.draw();
        platform::pinSeeds(41);
        EXPECT_EQ(c.draw(), pinned) << c.source;
        platform::pinSeeds(0);
        const uint64_t fresh = c.draw();
        EXPECT_NE(c.draw(), fresh) << c.source;
    }
}

TEST(GameClock, ScaleAndOffset) {
    App a(1000000);
    a.timeScale = 60;
    a.clockOffset = 7200;
    EXPECT_EQ(a.clockAt(1000010), 1000000 + 600 + 7200);
    a.timeScale = 0;  // a stopped clock
    EXPECT_EQ(a.clockAt(2000000), 1000000 + 7200);
    a.timeScale = 1.5;  // rounded down
    EXPECT_EQ(a.clockAt(1000001), 1000001 + 7200);
    // A scaled clock runs through the wall clock's second, not in leaps of it.
    a.timeScale = 600;
    EXPECT_EQ(a.clockAt(1000000.5), 1000000 + 300 + 7200);
    // Unscaled, it turns with the wall clock's whole seconds, also before the start.
    a.timeScale = 1;
    EXPECT_EQ(a.clockAt(999994.7), 999994 + 7200);
    EXPECT_EQ(a.clockAt(1000003.9), 1000003 + 7200);
    // Absurd scales neither overflow nor go non-finite.
    a.timeScale = 1e300;
    a.clockOffset = 0;
    EXPECT_GT(a.clockAt(1000001), 1000000);
}

TEST(GameClock, TimeZoneOffsetAcrossYearEnd) {
    // Local 00:30 on 1 January, UTC still 23:30 on 31 December.
    EXPECT_EQ(tzOffsetFromParts(2025, 0, 0, 30, 2024, 365, 23, 30), 3600);
    // Local 23:30 on 31 December, UTC 00:30 on 1 January.
    EXPECT_EQ(tzOffsetFromParts(2024, 365, 23, 30, 2025, 0, 0, 30), -3600);
    // Half-hour zones and day changes inside a year.
    EXPECT_EQ(tzOffsetFromParts(2025, 10, 5, 30, 2025, 9, 23, 0), 6 * 3600 + 1800);
    EXPECT_EQ(tzOffsetFromParts(2025, 10, 12, 0, 2025, 10, 12, 0), 0);
}

TEST(GameClock, TimeZoneOfTheProcess) {
    setenv("TZ", "Asia/Kolkata", 1);
    tzset();
    EXPECT_EQ(tzOffsetAt(1700000000), 19800);
    setenv("TZ", "America/New_York", 1);
    tzset();
    EXPECT_EQ(tzOffsetAt(1700000000), -5 * 3600);  // November: standard time
    EXPECT_EQ(tzOffsetAt(1690000000), -4 * 3600);  // July: daylight saving
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(tzOffsetAt(0), 0);
}

TEST(GameClock, AnyWallClockIsHeldInsideTheGameRange) {
    struct Case {
        int64_t start, wall, offset;
        double scale;
        int64_t expected;
    };
    const int64_t kMax = INT64_MAX, kMin = INT64_MIN, kLimit = core::kClockLimit;
    const Case cases[] = {
        {1000000, kMin, 0, 1, -kLimit},       // a clock near the start of 64 bits
        {1000000, kMax, 0, 1, kLimit},        // and near its end
        {kMax, 1000000, 0, 1, 1000000},       // a start read from a broken clock
        {kMin, kMax, kMax, 1e300, kLimit},    // everything at once
        {kMax, kMin, kMin, 1e300, -kLimit},
        {1000000, 1000000, 253402300799, 1, kLimit},  // year 9999 is past the limit
        {1000000, 1000010, 7200, 60, 1000000 + 600 + 7200},
    };
    for (const Case& c : cases) {
        App a(c.start);
        a.timeScale = c.scale;
        a.clockOffset = c.offset;
        EXPECT_EQ(a.clockAt(c.wall), c.expected) << c.start << " " << c.wall << " " << c.offset;
    }
}

TEST(GameClock, TheCachedOffsetAnswersLikeTheCLibraryAcrossSummerTime) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // 2026: summer time from 29 March 01:00 UTC to 25 October 01:00 UTC.
    for (const int64_t change : {int64_t{1774746000}, int64_t{1792890000}}) {
        SCOPED_TRACE(change);
        TzCache cached;
        for (int64_t t = change - 2 * 86400 - 17; t < change + 2 * 86400; t += 60)
            ASSERT_EQ(cached(t), tzOffsetAt(t)) << t;
        // Asked out of order, too, and to the second around the change.
        TzCache jumpy;
        for (const int64_t t : {change + 1, change - 1, change, change - 86400, change + 86400, change - 1})
            EXPECT_EQ(jumpy(t), tzOffsetAt(t)) << t;
    }
    setenv("TZ", "UTC", 1);
    tzset();
}

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event buttonEvent(Uint32 type, int button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = x;
    e.button.y = y;
    return e;
}

struct EventRig {
    App app{0};
    Layout l = frameLayout(640, 360, 640, false);
    Geometry g;
    bool fullscreen = false;
    bool maximized = false;
    EventEffects fx;
    void send(const SDL_Event& e) { handleEvent(app, e, l, g, fullscreen, maximized, 5.0, fx); }
};

}  // namespace

TEST(InputEvents, KeyMapping) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        std::vector<Key> keys;
        bool toggles;
    };
    const Case cases[] = {
        {SDLK_LEFT, 0, {Key::Left}, false},    {SDLK_a, 0, {Key::Left}, false},
        {SDLK_d, 0, {Key::Right}, false},      {SDLK_w, 0, {Key::Up}, false},
        {SDLK_s, 0, {Key::Down}, false},       {SDLK_RETURN, 0, {Key::Enter}, false},
        {SDLK_KP_ENTER, 0, {Key::Enter}, false}, {SDLK_ESCAPE, 0, {Key::Back}, false},
        {SDLK_SPACE, 0, {Key::Space}, false},  {SDLK_BACKSPACE, 0, {Key::Backspace}, false},
        {SDLK_1, 0, {Key::Digit1}, false},     {SDLK_9, 0, {Key::Digit9}, false},
        {SDLK_0, 0, {}, false},                {SDLK_x, 0, {}, false},
        {SDLK_F11, 0, {}, true},               {SDLK_RETURN, KMOD_LALT, {}, true},
        {SDLK_RETURN, KMOD_RALT, {}, true},
    };
    for (const Case& c : cases) {
        EventRig r;
        r.send(keyEvent(SDL_KEYDOWN, c.sym, c.mod));
        EXPECT_EQ(r.app.keys, c.keys) << c.sym;
        EXPECT_EQ(r.app.toggleFullscreen, c.toggles) << c.sym;
        EXPECT_EQ(r.fullscreen, c.toggles) << c.sym;
        EXPECT_FALSE(r.app.back);
    }
}

TEST(InputEvents, HeldDirectionsAndFocusLoss) {
    EventRig r;
    r.send(keyEvent(SDL_KEYDOWN, SDLK_w));
    r.send(keyEvent(SDL_KEYDOWN, SDLK_RIGHT));
    EXPECT_TRUE(r.app.held[2]);
    EXPECT_TRUE(r.app.held[1]);
    r.send(keyEvent(SDL_KEYUP, SDLK_w));
    EXPECT_FALSE(r.app.held[2]);
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    r.app.down = true;
    r.send(f);
    EXPECT_FALSE(r.app.held[1]);
    EXPECT_FALSE(r.app.down);
    EXPECT_TRUE(r.fx.saveGame);
}

TEST(InputEvents, TypingWAlsoMovesUp) {
    EventRig r;
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "w");
    r.send(keyEvent(SDL_KEYDOWN, SDLK_w));
    r.send(t);
    EXPECT_EQ(r.app.text, "w");
    EXPECT_TRUE(r.app.hit(Key::Up));
}

TEST(InputEvents, ButtonsAndPointer) {
    EventRig r;  // 640 x 360 output: two window pixels per design pixel
    r.send(buttonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 51));
    EXPECT_EQ(r.app.mouseX, 50);
    EXPECT_EQ(r.app.mouseY, 25);
    EXPECT_TRUE(r.app.down);
    EXPECT_TRUE(r.app.pressed);
    r.send(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 51));
    EXPECT_FALSE(r.app.down);
    EXPECT_TRUE(r.app.clicked);
    r.send(buttonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10));
    EXPECT_TRUE(r.app.back);
    EXPECT_TRUE(r.app.hit(Key::Back));
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    r.send(leave);
    EXPECT_EQ(r.app.mouseX, -1);
    EXPECT_EQ(r.app.mouseY, -1);
}

TEST(InputEvents, PointerOverWideMarginsIsNegative) {
    App a(0);
    Layout l = frameLayout(2560, 1080, 2560, false);  // 427 columns: 53 left of the design area
    mapPointer(a, 0, 0, l);
    EXPECT_EQ(a.mouseX, -53);
    Layout tall = frameLayout(900, 1200, 900, false);  // 30 rows above the design area
    mapPointer(a, 0, 262, tall);
    EXPECT_EQ(a.mouseY, -30);
}

TEST(InputEvents, WindowGeometryBookkeeping) {
    EventRig r;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 800;
    e.window.data2 = 450;
    r.send(e);
    EXPECT_TRUE(r.g.sizeChanged);
    EXPECT_EQ(r.g.lastW, 800);
    EXPECT_TRUE(r.g.dirty);
    EXPECT_DOUBLE_EQ(r.g.lastChange, 5.0);
    e.window.event = SDL_WINDOWEVENT_MAXIMIZED;
    r.send(e);
    EXPECT_TRUE(r.maximized);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    r.send(e);
    EXPECT_FALSE(r.maximized);
}

TEST(DragScroll, StepsClicksAndRemainders) {
    App a(0);
    DragState d;
    auto frame = [&](bool pressed, bool down, bool clicked, int y) {
        a.beginFrame();
        a.pressed = pressed;
        a.down = down;
        a.clicked = clicked;
        a.mouseY = y;
        dragScroll(a, d, 12);
    };
    // 11 pixels: no step, the release is still a click.
    frame(true, true, false, 50);
    frame(false, true, false, 61);
    EXPECT_EQ(a.wheel, 0);
    frame(false, false, true, 61);
    EXPECT_TRUE(a.clicked);
    // 12 pixels: one step, and the release is no click.
    frame(true, true, false, 50);
    frame(false, true, false, 62);
    EXPECT_EQ(a.wheel, 1);
    frame(false, false, true, 62);
    EXPECT_FALSE(a.clicked);
    // 30 pixels up: two steps, -6 kept; 6 more give the third.
    frame(true, true, false, 100);
    frame(false, true, false, 70);
    EXPECT_EQ(a.wheel, -2);
    EXPECT_EQ(d.dragAcc, -6);
    frame(false, true, false, 64);
    EXPECT_EQ(a.wheel, -1);
    EXPECT_EQ(d.dragAcc, 0);
    // Screens without drag scrolling reset the drag every frame.
    dragScroll(a, d, 0);
    EXPECT_EQ(d.dragY, -1);
}

TEST(CrossFade, WeightsAndChannels) {
    std::vector<uint32_t> canvas(gfx::kStoreW * 2, 0xFF000000u), start(gfx::kStoreW * 2, 0xFFFFFFFFu);
    crossFade(canvas.data(), start.data(), 2, 4, 0.14);  // a = 256: the old picture unchanged
    EXPECT_EQ(canvas[0], 0xFFFFFFFFu);
    EXPECT_EQ(canvas[4], 0xFF000000u);  // outside the columns in use
    std::fill(canvas.begin(), canvas.end(), 0xFF204060u);
    crossFade(canvas.data(), start.data(), 1, 1, 0.07);  // a = 128
    EXPECT_EQ(canvas[0], 0xFF8F9FAFu);
    crossFade(canvas.data() + 1, start.data(), 1, 1, -0.5);  // a = 0: the new picture
    EXPECT_EQ(canvas[1], 0xFF204060u);
}

// A save that cannot be written is told once a run as a toast, in the
// player's language, not only in the log.
TEST(Toast, AFailedSaveIsToldOnce) {
    const std::string dir = testsupport::makeTempDir("savefail");
    store::initIn(dir);
    i18n::setLanguage("de");
    // A folder at the temporary name, and every name it could be set aside
    // under taken: no save gets through.
    ASSERT_TRUE(platform::fs::ensureDir(dir + "/saves.dat.neu"));
    ASSERT_TRUE(platform::fs::writeFile(dir + "/saves.dat.neu.alt", "x"));
    for (int i = 2; i <= 99; ++i)
        ASSERT_TRUE(platform::fs::writeFile(dir + "/saves.dat.neu.alt-" + std::to_string(i), "x"));
    App a(0);
    tellSaveFailure(a);
    EXPECT_EQ(a.toast, "");
    store::saveGame();
    tellSaveFailure(a);
    EXPECT_EQ(a.toast, "Das Spiel konnte nicht gespeichert werden.");
    a.toast.clear();
    store::saveGame();
    tellSaveFailure(a);
    EXPECT_EQ(a.toast, "");
    i18n::setLanguage("en");
}

// A data folder that takes no writes is told at the first frame, before
// any save is tried, and once.
TEST(Toast, AFolderThatTakesNoWritesIsToldAtOnce) {
    store::initIn(testsupport::makeTempDir("rofolder"));
    i18n::setLanguage("en");
    store::noteUnwritableFolder();
    App a(0);
    tellSaveFailure(a);
    EXPECT_EQ(a.toast, "The game could not be saved.");
    a.toast.clear();
    tellSaveFailure(a);
    EXPECT_EQ(a.toast, "");
}
