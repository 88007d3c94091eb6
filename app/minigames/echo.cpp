// Echo: four singing flowers sing a melody one tone longer each round; the
// player plays it back; one wrong flower ends the game, fifteen rounds win.
#include <algorithm>
#include <cmath>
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

using ui::kInk;
// Once this many rounds are answered correctly, the Right state moves to Over instead of Adding.
constexpr int kRounds = 15;
// A round runs Adding, then Listening, then Playing, then Right and back to Adding. A wrong flower
// goes straight to Over. draw indexes its captions with state - Listening, so Listening, Playing
// and Right must stay consecutive in this order.
enum State { Adding = 0, Listening = 1, Playing = 2, Right = 3, Over = 4 };

class Echo : public Screen {
public:
    Echo() : rng(gameRng()) { melody.reserve(kRounds); }
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& c) override;
    const char* name() const override { return "echo"; }

private:
    core::Pcg32 rng;
    int state = Adding;
    std::vector<int> melody;
    int index = 0;
    double t = 0;
    double timer = 0;
    // Seconds of glow left for each flower. Any positive value draws the flower as singing.
    double lights[4] = {0, 0, 0, 0};
    int rounds = 0;
    bool finished = false;

    void ring(int k);
    void sing(double dt);
    int chosen(const App& app) const;
    void answer(int k);
    void finish(App& app);
    void drawFlower(gfx::Canvas& c, int k) const;
};

void Echo::ring(int k) {
    // Pitch multiplier for each flower's tone, from flower 0 (lowest) to flower 3 (highest).
    static constexpr double kTone[4] = {1.0, 1.25, 1.5, 1.875};
    lights[k] = 0.4;
    playSfx(Sfx::Babble, kTone[k], 0);
}

void Echo::sing(double dt) {
    // timer counts down from the delay set by the caller. Adding sets 0.6 seconds before the first
    // note.
    timer -= dt;
    if (timer > 0) return;
    if (index < static_cast<int>(melody.size())) {
        ring(melody[static_cast<size_t>(index)]);
        ++index;
        // The gap before the next note comes from echoInterval of the current melody length.
        timer = core::echoInterval(melody.size());
        return;
    }
    // Playing only begins when the timer expires with every note already sung, so the last note
    // gets its full interval. index is reset so the player's replay is checked from the first
    // note.
    state = Playing;
    index = 0;
}

// The flower asked for this frame, -1 for none; the highest one wins.
int Echo::chosen(const App& app) const {
    int k = -1;
    for (int i = 0; i < 4; ++i) {
        // The key for flower i is found by adding i to the value of Digit1.
        const bool key = app.hit(static_cast<Key>(static_cast<int>(Key::Digit1) + i));
        // Each hit box is 36 wide starting at 67 + 52*i, which centres it on the flower at 85 +
        // 52*i. For flower 0 that is x 67 to 102 around centre 85.
        const bool click = app.pressed && ui::inside(app, 67 + 52 * i, 80, 36, 56);
        if (key || click) k = i;
    }
    return k;
}

void Echo::answer(int k) {
    // index is the position in the melody the player must match next. A wrong flower glows for 0.6
    // seconds and leaves 1.4 seconds before the result.
    if (k != melody[static_cast<size_t>(index)]) {
        lights[k] = 0.6;
        playSfx(Sfx::Lose, 1, 0);
        state = Over;
        timer = 1.4;
        return;
    }
    ring(k);
    // The pre-increment moves on to the next note. The round counts as complete only when index
    // reaches the melody length.
    if (++index < static_cast<int>(melody.size())) return;
    ++rounds;
    state = Right;
    timer = 0.8;
    playSfx(Sfx::Success, 1, 0.25);
}

void Echo::finish(App& app) {
    if (finished) return;
    finished = true;
    showResult(app, core::echoReward(rounds));
}

void Echo::update(App& app, double dt) {
    if (closedByBack(app)) return;
    t += dt;
    // The glow fades every frame, including during the countdown.
    for (double& l : lights) l = std::max(0.0, l - dt);
    if (t < 1.6) return;
    switch (state) {
    case Adding:
        // The new note is one of flowers 0 to 3, taken by truncating four times the unit draw. The
        // melody grows by one note each round.
        melody.push_back(static_cast<int>(4 * core::pcgUnit(rng)));
        state = Listening;
        index = 0;
        timer = 0.6;
        break;
    case Listening:
        sing(dt);
        break;
    case Playing:
        if (const int k = chosen(app); k >= 0) answer(k);
        break;
    case Right:
        timer -= dt;
        // After a win, timer is already at or below zero, so the Over case calls finish on the
        // very next frame.
        if (timer <= 0) state = rounds < kRounds ? Adding : Over;
        break;
    // Only Over reaches this branch. It waits out the 1.4 seconds set by answer before finishing.
    default:
        timer -= dt;
        if (timer <= 0) finish(app);
    }
}

void Echo::drawFlower(gfx::Canvas& c, int k) const {
    static constexpr uint32_t kCols[4] = {0xffd8433c, 0xff5aa0e0, 0xfff7d154, 0xff9a6ad0};
    static constexpr const char* kDigits[4] = {"1", "2", "3", "4"};
    const int cx = 85 + 52 * k;
    // The flower head sways at most one pixel either side of the stem base. Each flower's phase is
    // offset by its index.
    const int f = cx + static_cast<int>(std::lround(std::sin(2 * t + k)));
    const bool singing = lights[k] > 0;
    c.line(f, 100, cx, 140, 0xff3e8a48);
    c.line(f + 1, 100, cx + 1, 140, 0xff3e8a48);
    c.ellipse(cx - 5, 130, 4, 2, 0xff6cbf5a);
    const double r = singing ? 15 : 12;
    const double turn = singing ? 2 * t : 0.3 * t;
    int px[6], py[6];
    for (int i = 0; i < 6; ++i) {
        // The six petals sit 1.047 radians (about 60 degrees) apart. They turn faster while the
        // flower sings.
        const double a = 1.047 * i + turn;
        px[i] = f + static_cast<int>(0.7 * r * std::cos(a));
        py[i] = 100 + static_cast<int>(0.7 * r * std::sin(a));
    }
    for (int i = 0; i < 6; ++i) c.ellipse(px[i], py[i], 6, 6, kInk);
    // An idle petal keeps its colour but has its alpha replaced with 0x96, which makes it
    // translucent.
    const uint32_t petal = singing ? kCols[k] : (kCols[k] & 0x00ffffffu) | 0x96000000u;
    for (int i = 0; i < 6; ++i) c.ellipse(px[i], py[i], 5, 5, petal);
    c.ellipse(f, 100, 7, 7, kInk);
    c.ellipse(f, 100, 6, 6, 0xfff7d154);
    c.pset(f - 2, 98, kInk);
    c.pset(f + 2, 98, kInk);
    if (singing) {
        c.fill(f - 1, 102, 3, 3, kInk);
        gfx::blit(c, gfx::icon(gfx::Icon::Music), f + 8, 76);
    } else {
        c.hline(f - 1, f + 1, 103, kInk);
    }
    gfx::text(c, cx - 2, 150, kDigits[k], 0xff3e8a48, 1);
}

void Echo::draw(App& app, gfx::Canvas& c) {
    const Span s = fullSpan(c);
    for (int y = 0; y < 180; ++y)
        c.hline(s.x0, s.x1 - 1, y, 0xff000000u | static_cast<uint32_t>(200 + y / 4) << 16 | 230u << 8 |
                                        static_cast<uint32_t>(210 - y / 5));
    c.fill(0, 140, 320, 40, 0xff8cc870);
    c.freezeSides(true);
    for (int k = 0; k < 4; ++k) drawFlower(c, k);
    // While playing, the number shown is the round in progress. After Over it shows how many
    // rounds were completed.
    hud(c, fmt(i18n::T("game.round"), state == Over ? rounds : rounds + 1), "");
    // A caption shows only after the countdown and only for Listening, Playing and Right.
    if (t >= 1.6 && state >= Listening && state <= Right) {
        static constexpr const char* kCalls[3] = {"game.listen", "game.yourturn", "game.right"};
        gfx::textCentered(c, 160, 24, i18n::T(kCalls[state - Listening]), kInk, 1);
    }
    if (petJoinsGame()) {
        gfx::TuftletPose pose = gamePose(store::game(), app.t, state == Over ? gfx::Mood::Sad : gfx::Mood::Happy);
        pose.hop = state == Right ? 0.6 : 0;
        gfx::drawTuftlet(c, 26, 168, pose);
    }
    if (!countdown(c, t) && t < 4.5) gfx::textCentered(c, 170, 166, i18n::T("game.controls_echo"), 0xff3e8a48);
}

}  // namespace

ScreenPtr makeEcho() { return std::make_unique<Echo>(); }

}  // namespace app
