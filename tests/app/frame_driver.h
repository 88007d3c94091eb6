// Drives screens through the same per-frame steps as the shell: input, the
// tick driver, update and draw of the top screen, then the stack commit.
// Sounds of the widgets, the tick driver and the front screens are caught.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/text.h"
#include "sound/sound.h"

namespace frontdrv {

struct Cue {
    sound::Sfx sfx;
    double pitch;
    double delay;
    bool operator==(const Cue&) const = default;
};

inline std::vector<Cue>& heard() {
    static std::vector<Cue> h;
    return h;
}
inline void listenSfx(sound::Sfx s, double pitch, double delay) { heard().push_back({s, pitch, delay}); }
inline void listenClick(sound::Sfx s) { heard().push_back({s, 1, 0}); }

inline void catchSounds() {
    heard().clear();
    app::setSfxSink(listenSfx);
    app::ui::setSoundSink(listenClick);
}
inline void releaseSounds() {
    app::setSfxSink(nullptr);
    app::ui::setSoundSink(nullptr);
}
inline int count(sound::Sfx s) {
    int n = 0;
    for (const Cue& c : heard()) n += c.sfx == s;
    return n;
}

// Midsummer noon local time (2026-06-21): full daylight on the title.
inline int64_t localNoon() {
    constexpr int64_t kNoonUtc = 1782043200;
    return kNoonUtc - app::tzOffsetAt(kNoonUtc);
}

// One frame of the screen stack as the shell runs it, with an optional click
// at (clickX, clickY) in design coordinates.
inline void stepScreens(app::App& a, gfx::Canvas& c, double dt, int clickX = -1, int clickY = -1) {
    if (clickX >= 0) {
        a.mouseX = clickX;
        a.mouseY = clickY;
        a.pressed = a.clicked = true;
    }
    app::updateAndDraw(a, c, dt, nullptr);
    a.commit();
    a.beginFrame();
    a.t += dt;
}

struct Driver {
    app::App app{localNoon()};
    gfx::Canvas canvas;
    std::vector<uint32_t> fade;

    // The game clock stands still at start + clockOffset.
    Driver() { app.timeScale = 0; }

    void frame(const std::function<void(app::App&)>& input = {}, double dt = 1.0 / 60) {
        app.beginFrame();
        app.t += dt;
        if (input) input(app);
        app::tickPet(app);
        app.hover = 0;
        app::updateAndDraw(app, canvas, dt, &fade);
        if (app.pops > 0 || !app.pending.empty() || app.fadeRequest)
            app.commit();
        else
            app.pops = 0;
    }
    void click(int x, int y) {
        frame([&](app::App& a) {
            a.mouseX = x;
            a.mouseY = y;
            a.clicked = true;
        });
    }
    void key(app::Key k) {
        frame([&](app::App& a) { a.keys.push_back(k); });
    }
    void type(const std::string& s) {
        frame([&](app::App& a) { a.text = s; });
    }
    // Runs idle frames for about the given seconds.
    void wait(double seconds) {
        for (double s = 0; s < seconds; s += 0.1) frame({}, 0.1);
    }
    // From the title: Play, name the egg, Enter; the room is then on top.
    void newEgg(const std::string& name) {
        click(160, 80);
        type(name);
        key(app::Key::Enter);
    }
    std::string top() const { return app.top() ? app.top()->name() : ""; }
    std::vector<std::string> stack() const {
        std::vector<std::string> v;
        for (const auto& s : app.screens) v.push_back(s->name());
        return v;
    }
};

// Pixels of exactly the colour inside [x0, x1) x [y0, y1), design coordinates.
inline std::vector<std::pair<int, int>> inkIn(const gfx::Canvas& c, int x0, int y0, int x1, int y1, uint32_t colour) {
    std::vector<std::pair<int, int>> v;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (c.get(x, y) == colour) v.push_back({x, y});
    return v;
}

// The pixels the text at (x, y) inks in the colour, drawn alone on a canvas
// like c.
inline std::vector<std::pair<int, int>> textInk(const gfx::Canvas& c, int x, int y, const std::string& s,
                                                uint32_t colour) {
    gfx::Canvas ref;
    ref.w = c.w;
    ref.ox = c.ox;
    ref.clear(0);
    gfx::text(ref, x, y, s, colour);
    return inkIn(ref, x - 1, y, x + gfx::textWidth(s, 1) + 1, y + 11, colour);
}

// The text stands at (x, y) in the colour: every pixel of its ink is there,
// and at most two more pixels of that colour (a star) lie in its box.
inline bool showsText(const gfx::Canvas& c, int x, int y, const std::string& s, uint32_t colour) {
    const int w = gfx::textWidth(s, 1);
    const auto want = textInk(c, x, y, s, colour);
    const auto got = inkIn(c, x - 1, y, x + w + 1, y + 11, colour);
    size_t found = 0;
    for (const auto& p : want)
        for (const auto& q : got) found += p == q;
    return !want.empty() && found == want.size() && got.size() <= want.size() + 2;
}
// Every pixel of the text's ink is there in the colour (other pixels of the
// colour around it, like a button's outline, do not matter).
inline bool inked(const gfx::Canvas& c, int x, int y, const std::string& s, uint32_t colour) {
    const auto want = textInk(c, x, y, s, colour);
    for (const auto& [px, py] : want)
        if (c.get(px, py) != colour) return false;
    return !want.empty();
}
inline bool showsCentred(const gfx::Canvas& c, int cx, int y, const std::string& s, uint32_t colour) {
    return showsText(c, cx - gfx::textWidth(s, 1) / 2, y, s, colour);
}

}  // namespace frontdrv
