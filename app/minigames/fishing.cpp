// Fishing: six casts from the jetty; wait for the bite and strike within a
// second to bring up a fish, some coins or an old boot.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/ui.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

// drawLine draws the line only for states from Waiting to Biting, so those three must stay
// consecutive.
enum State { Ready = 0, Waiting = 1, Nibbling = 2, Biting = 3, Showing = 4 };

class Fishing : public Screen {
public:
    Fishing() : rng(gameRng()) { fish.reserve(6); }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "fishing"; }

private:
    core::Pcg32 rng;
    int state = Ready;
    double t = 0;
    double stateTime = 0;
    // Seconds from the cast to the first nibble. Each cast picks a new value.
    double biteAfter = 2;
    double messageTime = 0;
    int casts = 6;
    int points = 0;
    int coinsCaught = 0;
    std::vector<std::string> fish;
    std::string lastCatch;
    std::string message;
    bool goodCatch = false;
    bool finished = false;

    // stateTime restarts with every state change, so each timing in wait and strike is measured
    // from entering the current state.
    void enter(int s) {
        state = s;
        stateTime = 0;
    }
    void say(const char* key);
    void strike();
    void wait();
    void land();
    void finish(App& app);
    void drawScene(App& app, gfx::Canvas& c);
    void drawLine(gfx::Canvas& c);
    void drawCatch(gfx::Canvas& c);
};

void Fishing::say(const char* key) {
    message = i18n::T(key);
    messageTime = 1.4;
}

// Every press comes here, and its meaning depends on the state: cast, strike too early, land the
// fish, or dismiss the catch.
void Fishing::strike() {
    switch (state) {
    case Ready:
        // Presses in the first second are ignored, and so are presses with no casts left.
        if (casts <= 0 || t <= 1) return;
        --casts;
        playSfx(Sfx::Splash, 1, 0);
        enter(Waiting);
        // The bite delay falls between 1.2 and 3.2 seconds.
        biteAfter = 1.2 + 2 * core::pcgUnit(rng);
        return;
    case Waiting:
    case Nibbling:  // the float only nibbles: too early, the cast is spent
        // The cast was already spent when it was thrown, so striking early simply loses it.
        say("game.too_early");
        playSfx(Sfx::Denied, 1, 0);
        enter(Ready);
        return;
    case Biting:
        land();
        return;
    default:
        // Showing can be dismissed early by a press, but only after the same 1.6 seconds that wait
        // uses.
        if (stateTime > 1.6) enter(Ready);
    }
}

void Fishing::land() {
    playSfx(Sfx::Splash, 1, 0);
    // A single unit draw decides whether the catch is a fish, coins or a boot.
    lastCatch = core::fishingCatch(core::pcgUnit(rng));
    // This flag sets the pet's mood while the catch is shown.
    goodCatch = lastCatch != "boot";
    if (lastCatch == "fish") {
        // Only fish go into this list, and its size is passed to the reward as the fish count.
        fish.push_back("fish");
        points += 15;
        playSfx(Sfx::Point, 1, 0.2);
    } else if (lastCatch == "coins") {
        points += 8;
        coinsCaught += 8;
        playSfx(Sfx::Coin, 1, 0.2);
    } else {
        points += 1;
        say("game.boot");
    }
    enter(Showing);
}

void Fishing::wait() {
    switch (state) {
    case Waiting:
        if (stateTime >= biteAfter) enter(Nibbling);
        return;
    case Nibbling:
        // Nibbling lasts 1.3 seconds. drawLine dips the float near 0.5 and 0.9 seconds into it.
        if (stateTime < 1.3) return;
        enter(Biting);
        playSfx(Sfx::Alert, 1, 0);
        return;
    case Biting:
        // The player has one second to strike after the bite alert.
        if (stateTime <= 1) return;
        say("game.got_away");
        playSfx(Sfx::Denied, 1, 0);
        enter(Ready);
        return;
    case Showing:
        if (stateTime > 1.6) enter(Ready);
        return;
    default:
        return;
    }
}

void Fishing::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::fishingReward(points, static_cast<int>(fish.size()), coinsCaught));
}

void Fishing::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    stateTime += dt;
    messageTime = std::max(0.0, messageTime - dt);
    // On a frame with a press, strike runs instead of wait. That means the bite timeout is not
    // checked on that frame.
    if (app.pressed || app.hit(Key::Space) || app.hit(Key::Enter))
        strike();
    else
        wait();
    // After the last cast, the game ends once Ready has lasted one second. Following a catch, that
    // means 1.6 seconds of Showing and then 1 more second.
    if (state == Ready && casts == 0 && stateTime > 1) finish(app);
}

void Fishing::drawScene(App& app, gfx::Canvas& c) {
    const Span s = fullSpan(c);
    for (int y = 0; y < 90; ++y)
        c.hline(s.x0, s.x1 - 1, y, 0xff000000u | static_cast<uint32_t>(150 + y / 2) << 16 |
                                        static_cast<uint32_t>(205 + y / 4) << 8 | 245u);
    c.ellipse(60, 30, 16, 5, 0xfffff7e8);
    c.fill(0, 84, 320, 8, 0xff6cbf5a);
    // Water gradient whose red channel is y - 32. It starts at red 60 on row 92.
    for (int y = 92; y < 180; ++y)
        c.hline(s.x0, s.x1 - 1, y, 0xff000000u | static_cast<uint32_t>(y - 32) << 16 |
                                        static_cast<uint32_t>(130 + (y - 92) / 2) << 8 | 200u);
    for (int k = 0; k < 6; ++k) {
        // Each ripple drifts right at 6 pixels per second and wraps at 320. The six ripples are
        // spaced 9 rows apart.
        const int h = (static_cast<int>(6 * app.t) + 53 * k) % 320;
        c.hline(h, h + 6, 110 + 9 * k, 0x78fff7e8);
    }
    c.fill(0, 112, 70, 8, 0xff9a5d3a);
    c.hline(0, 69, 112, 0xff2b1d33);
    for (int x : {8, 28, 48, 68}) c.fill(x, 120, 4, 40, 0xff63392a);
    c.freezeSides(true);
}

void Fishing::drawLine(gfx::Canvas& c) {
    if (state < Waiting || state > Biting) return;
    int v = 118;
    // While nibbling, the float dips 2 pixels for about 0.24 seconds around 0.5 and 0.9 seconds.
    if (state == Nibbling && (std::fabs(stateTime - 0.5) < 0.12 || std::fabs(stateTime - 0.9) < 0.12)) v = 120;
    if (state == Biting) v = 122;
    c.line(92, 70, 200, v - 3, 0xc8fff7e8);
    if (state != Biting) {
        c.fill(198, v - 3, 4, 3, 0xffd8433c);
        c.fill(198, v, 4, 2, 0xfffff7e8);
        c.frame(197, v - 4, 6, 7, 0xff2b1d33);
        return;
    }
    // The ripple ring widens by 6 pixels per second from a radius of 8.
    c.ellipse(200, 120, static_cast<int>(6 * stateTime) + 8, 2, 0xb4fff7e8);
    const std::string now = i18n::T("game.bite");
    gfx::textShadow(c, 200 - gfx::textWidth(now, 2) / 2, 92, now, 0xfff7d154, 0xff2b1d33, 2);
}

void Fishing::drawCatch(gfx::Canvas& c) {
    if (state != Showing) return;
    const double u = stateTime / 0.6;
    // u runs from 0 to 1 over 0.6 seconds, and the catch arcs up and then settles. At u = 0.5 the
    // height is 118 - 40 - 5 = 73. At u = 1 it is 108, which matches the resting value.
    const int e = u < 1 ? 118 - static_cast<int>(40 * std::sin(3.14159 * u)) - static_cast<int>(10 * u) : 108;
    if (lastCatch == "fish") {
        gfx::blit(c, gfx::icon(gfx::Icon::Fish), 188, e - 12, false, 2);
    } else if (lastCatch == "coins") {
        gfx::blit(c, gfx::icon(gfx::Icon::Coin), 192, e - 8, false, 2);
    } else {
        c.fill(196, e - 10, 7, 9, 0xff2b1d33);
        c.fill(197, e - 9, 5, 8, 0xff63392a);
        c.fill(196, e - 2, 12, 4, 0xff2b1d33);
        c.fill(197, e - 1, 10, 2, 0xff63392a);
    }
}

void Fishing::draw(App& app, gfx::Canvas& c) {
    drawScene(app, c);
    const gfx::Mood mood = state != Showing ? gfx::Mood::Neutral : goodCatch ? gfx::Mood::Happy : gfx::Mood::Sad;
    gfx::drawTuftlet(c, 42, 112, gamePose(store::game(), app.t, mood));
    c.line(48, 100, 92, 70, 0xff63392a);
    drawLine(c);
    drawCatch(c);
    hud(c, fmt(i18n::T("game.casts"), casts), fmt(i18n::T("game.score"), points));
    if (messageTime > 0) ui::bubble(c, 160, 60, message);
    // The prompt blinks: it is shown for 0.9 seconds of every 1.2.
    if (state == Ready && casts > 0 && std::fmod(app.t, 1.2) < 0.9)
        gfx::textCentered(c, 210, 96, i18n::T("game.controls_fishing"), 0xff2b1d33);
}

}  // namespace

ScreenPtr makeFishing() { return std::make_unique<Fishing>(); }

}  // namespace app
