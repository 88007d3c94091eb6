// The application object handed to every screen, its input part and the
// screen base class.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/clock_watch.h"

namespace gfx { struct Canvas; }

namespace app {

enum class Key : int {
    Left = 0, Right = 1, Up = 2, Down = 3, Enter = 4, Back = 5, Space = 6,
    Digit1 = 7, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9 = 15,
    Backspace = 16,
};

struct Input {
    int mouseX = -1, mouseY = -1;
    bool down = false;
    bool pressed = false;
    bool clicked = false;
    int wheel = 0;
    bool back = false;
    std::vector<Key> keys;
    bool held[4] = {false, false, false, false};  // left, right, up, down
    std::string text;

    bool hit(Key k) const;
};

// Uses up the frame's tap, so no later widget or handler of the frame takes it too.
inline void consumeTap(Input& in) { in.pressed = in.clicked = false; }

// The wall clock the game reads: the system's, or one moment pinned for
// the whole run (the fit check, so every run sees the same day, market and
// pet; 0 unpins). wallClock() is its whole seconds.
int64_t wallClock();
double wallSeconds();
void pinWallClock(double at);
// Seconds on a clock that counts only time that really passed (the boot
// clock: setting the date or the hour does not move it); tests pin it.
double realClock();
void pinRealClock(double at);  // 0: the machine's own again

class App;

class Screen {
public:
    virtual bool ownsSides() const { return false; }
    virtual bool ownsHeight() const { return false; }
    virtual ~Screen() = default;
    virtual void update(App& app, double dt) = 0;
    virtual void draw(App& app, gfx::Canvas& canvas) = 0;
    virtual bool wantsText() const { return false; }
    virtual bool keepsPointer() const { return false; }
    virtual int dragScrollStep() const { return 0; }
    virtual const char* name() const = 0;
};

using ScreenPtr = std::unique_ptr<Screen>;

class App : public Input {
public:
    double t = 0;
    std::vector<ScreenPtr> screens;
    std::vector<ScreenPtr> pending;
    int pops = 0;
    bool quit = false;
    bool toggleFullscreen = false;
    std::string toast;
    double toastUntil = 0;
    double toastStart = 0;
    int hover = 0;
    bool fadeRequest = false;
    int64_t start = 0;
    double timeScale = 1;
    int64_t clockOffset = 0;
    // The clock as the house last followed it (core::followClock).
    core::ClockWatch clockWatch;

    App();
    explicit App(int64_t startTime);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    void push(ScreenPtr s);
    void pop(int n = 1);
    void replace(ScreenPtr s);
    void say(const std::string& text, double seconds);
    int64_t now() const;
    // Real time on the game's scale: how far now() moves when nobody
    // touches the clock.
    int64_t realNow() const;
    int tzOffset() const;

    // The game clock at a given wall time (now() reads the wall clock).
    int64_t clockAt(double wallNow) const;
    // realNow() with the wall clock read at `wallNow`: read once for both
    // clocks, they turn together to the game-second.
    int64_t realAt(double wallNow) const;
    Screen* top() const { return screens.empty() ? nullptr : screens.back().get(); }

    // Applies pops, then pushes, as queued during the frame; true when the
    // stack changed so a cross-fade starts.
    bool commit();
    // Resets the per-frame input fields before the events are read.
    void beginFrame();
};

// Local offset from UTC in seconds at the given instant, in whole minutes.
int tzOffsetAt(int64_t unixTime);

// tzOffsetAt for a catch-up that asks about every minute: the offset
// changes a few times a year at most, so the C library is asked only where
// it may change (a day ahead of the last answer, and to the second at a
// change). Made afresh for each catch-up, so a new time zone is seen.
class TzCache {
public:
    int operator()(int64_t unixTime);

private:
    int64_t from_ = 1;  // [from_, until_) keeps offset_; empty at first
    int64_t until_ = 0;
    int offset_ = 0;
};
// The offset rule on broken-down local and UTC times (for tests).
int tzOffsetFromParts(int localYear, int localYday, int localHour, int localMin,
                      int utcYear, int utcYday, int utcHour, int utcMin);

// printf-style formatting into a string.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace app
