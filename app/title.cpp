// The title screen: the animated meadow under the real sky, the logo, the
// player's pet beside a changing showcase baby, and the main menu.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/menus.h"
#include "app/screens.h"
#include "app/ui.h"
#include "build_config.h"
#include "core/game.h"
#include "core/weather.h"
#include "gfx/canvas.h"
#include "gfx/icons.h"
#include "gfx/pet.h"
#include "gfx/sky.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"

namespace app {

namespace {

// drawMeadow picks the bloom colours in turn by u % 3.
constexpr uint32_t kBloom[3] = {0xfffff7e8, 0xfff7d154, 0xffffd3dc};
constexpr const char* kLogo = "TUFTLET";

// Works for negatives too: frac(-0.25) is 0.75, so the result always lies in [0, 1).
double frac(double v) { return v - std::floor(v); }

// The columns the canvas holds, margins included: [x0, x1).
struct Span {
    int x0, x1;
    int w() const { return x1 - x0; }
};

Span canvasSpan(const gfx::Canvas& c) {
    // The span starts left of column 0 by the origin and the left side, so the landscape also
    // covers the canvas margins.
    const int x0 = -(c.ox + c.sideL);
    return Span{x0, x0 + c.usedW()};
}

gfx::SkyLook titleSky(const App& app) {
    const int64_t now = app.now();
    const int tz = app.tzOffset();
    gfx::SkyLook look;
    // The double modulo keeps the second of the day positive when now + tz is negative: -100 gives
    // (-100 + 86400) % 86400 = 86300.
    look.daySec = static_cast<int>(((now + tz) % 86400 + 86400) % 86400);
    look.dayOfYear = core::dayOfYear(now, tz);
    // The title sky is always clear, with no lightning, no rainbow and a zero day seed, whatever
    // the game's weather.
    look.weather = 0;
    look.weatherBlend = 1.0;
    look.lightning = 0;
    look.moonPhase = -1;
    look.rainbow = 0;
    look.daySeed = 0;
    return look;
}

void drawHills(gfx::Canvas& c, Span s) {
    // The far ridge is drawn first, around row 110, so the nearer ridge around row 123 covers its
    // foot; both fill down to row 140, where the meadow begins.
    for (int i = s.x0; i < s.x1; ++i)
        c.vline(i, 110 - static_cast<int>(9 * std::sin(0.013 * i + 2.1) + 3 * std::sin(0.037 * i + 0.4)), 140,
                0xffbce4c4);
    for (int i = s.x0; i < s.x1; ++i) {
        const int top = 123 - static_cast<int>(7 * std::sin(0.021 * i) + 3 * std::sin(0.057 * i + 1.3));
        c.vline(i, top, 140, 0xff9bd48a);
        c.pset(i, top, 0xffb6e6a0);
    }
}

void drawMeadow(gfx::Canvas& c, Span s, double t) {
    c.fill(s.x0, 140, s.w(), 40, 0xff78c060);
    c.hline(s.x0, s.x1 - 1, 140, 0xff5aa048);
    for (int y = 143; y <= 178; y += 5)
        for (int x = s.x0 + (7 * y) % 11; x < s.x1; x += 11) {
            c.pset(x, y, 0xff5aa048);
            c.pset(x + 1, y - 1, 0xff5aa048);
        }
    for (int y = 146; y <= 178; y += 8)
        for (int x = s.x0 + 2 + (13 * y) % 29; x < s.x1 - 2; x += 29) {
            // The sway rounds to -1, 0 or 1, so a tuft's base stays put while its three top pixels
            // shift one column with time.
            const int sway = static_cast<int>(std::lround(0.8 * std::sin(1.4 * t + 0.21 * x + y)));
            c.hline(x - 1, x + 1, y, 0xff4e9440);
            c.pset(x - 1 + sway, y - 1, 0xff62ac4e);
            c.pset(x + 1 + sway, y - 1, 0xff62ac4e);
            c.pset(x + sway, y - 2, 0xff93d878);
        }
    for (int u = 23, x = s.x0 + 23; x < s.x1 - 2; u += 37, x += 37) {
        // u and x step by 37 together; v = (7 * u) % 30 picks the row. For u = 23, v = 11, so the
        // stem is at row 158 and the bloom at 157 in kBloom[2].
        const int v = (7 * u) % 30;
        c.pset(x, 147 + v, 0xff4e9440);
        c.pset(x, 146 + v, kBloom[u % 3]);
    }
}

void drawLandscape(const App& app, gfx::Canvas& c) {
    const Span s = canvasSpan(c);
    const gfx::SkyLook look = titleSky(app);
    gfx::drawSky(c, s.x0, 0, s.w(), 140, look, app.t);
    drawHills(c, s);
    drawMeadow(c, s, app.t);
    const double d = gfx::skyDaylight(look);
    // The shade grows to 0.42 in full dark: a daylight of 0.5 shades by 0.21.
    if (d < 0.99) c.shade(s.x0, 0, s.w(), 180, (1 - d) * 0.42);
    c.freezeSides(false);  // the margins keep the landscape; nothing later touches them
}

void drawFloaters(gfx::Canvas& c, double t) {
    for (int i = 0; i < 8; ++i) {
        const double a = frac(0.6180339 * i + 0.13);
        const double b = frac(0.381966 * i + 0.41);
        // Each icon rises from row 128 by up to 122 rows and wraps round; its alpha, 170 * sin(pi
        // * p), is 0 at both ends, so it fades in and out.
        const double p = frac((0.035 + 0.03 * a) * t + b);
        const double s = std::sin(1.7 * i + 0.9 * t);
        const gfx::Icon pic = i % 3 == 2 ? gfx::Icon::Star : gfx::Icon::HeartSmall;
        gfx::blitAlpha(c, gfx::icon(pic), static_cast<int>(264 * a + 5 * s) + 28, 128 - static_cast<int>(122 * p),
                       static_cast<int>(170 * std::sin(3.14159 * p)));
    }
}

// A light band along the top edge of every fill area under the outline.
void highlightLetter(gfx::Canvas& c, int x, int dy, int w, uint32_t fill, uint32_t light) {
    // Only fill pixels sitting directly under an outline pixel are lit, so the letter must already
    // be filled with exactly this fill colour.
    for (int r = dy + 15; r <= dy + 50; ++r)
        for (int j = x; j < x + w; ++j)
            if (c.get(j, r) == gfx::kOutline && c.get(j, r + 1) == fill) c.pset(j, r + 1, light);
}

void drawLogo(gfx::Canvas& c, double t) {
    // The whole word is centred on column 160 by its width at scale 4.
    int x = 160 - gfx::logoWidth(kLogo, 4) / 2;
    for (int k = 0; kLogo[k]; ++k) {
        const std::string letter(1, kLogo[k]);
        const int dy = static_cast<int>(std::lround(2 * std::sin(3 * t + 0.7 * k)));
        const uint32_t fill = k % 2 == 0 ? 0xffd77a96 : 0xfff4a6b8;
        const uint32_t light = k % 2 == 0 ? 0xffefa2ba : 0xffffd9e2;
        // The shadow comes first, 2 columns right and 3 rows down, so everything drawn later
        // covers it.
        gfx::logoText(c, x + 2, dy + 19, letter, 0x6e2b1d33, 4);
        // Eight neighbouring offsets draw the outline; the fill drawn last at the centre leaves it
        // as a one-pixel border.
        for (int j = -1; j <= 1; ++j) {
            gfx::logoText(c, x - 1, dy + 16 + j, letter, gfx::kOutline, 4);
            if (j != 0) gfx::logoText(c, x, dy + 16 + j, letter, gfx::kOutline, 4);
            gfx::logoText(c, x + 1, dy + 16 + j, letter, gfx::kOutline, 4);
        }
        // An extra outline copy one row lower thickens the bottom edge.
        gfx::logoText(c, x + 1, dy + 18, letter, gfx::kOutline, 4);
        gfx::logoText(c, x, dy + 16, letter, fill, 4);
        const int w = gfx::logoWidth(letter, 4);
        highlightLetter(c, x, dy, w, fill, light);
        x += w + 4;
    }
}

void drawSlogan(gfx::Canvas& c) {
    const std::string s = i18n::T("app.slogan");
    const int w = gfx::textWidth(s, 1);
    // Two fills, one a row taller and the other two columns wider, make a plate with cut corners:
    // for w = 40, h = -26 and the plate spans columns 134 to 186.
    const int h = -((w + 12) / 2);
    c.fill(161 + h, 55, w + 10, 13, 0xcdfff7e8);
    c.fill(160 + h, 56, w + 12, 11, 0xcdfff7e8);
    gfx::textCentered(c, 160, 56, s, 0xff6a4596, 1);
}

gfx::TuftletPose standing(int stage, int form, int mood, double clock, const core::Look& look) {
    gfx::TuftletPose p;
    p.stage = stage;
    p.form = form;
    p.mood = mood;
    p.clock = clock;
    // Only the positive half of the sine makes a hop, so the figure rests for half of every cycle.
    p.hop = std::max(0.0, std::sin(2.6 * clock)) * 0.35;
    p.walkPhase = -1;
    p.trumpet = -1;
    gfx::setLook(p, look);
    return p;
}

void drawFigures(gfx::Canvas& c, double t) {
    const core::Game& g = store::game();
    // The egg stands in both when there is no pet and when the pet is still an egg.
    if (g.hasPet && g.pet.stage != core::Stage::Egg)
        gfx::drawTuftlet(c, 70, 148,
                         standing(static_cast<int>(g.pet.stage), g.pet.form, static_cast<int>(gfx::Mood::Happy), t,
                                  g.pet.look));
    else
        gfx::drawEgg(c, 70, 148, t, 0);
    // The showcase walks through species and common colours every 4 s.
    const int m = static_cast<int>(0.25 * t);
    core::Look look;
    look.species = m % 5;
    look.colour = (m / 5) % 4;
    look.pattern = m % 4;
    look.gender = 0;
    gfx::drawTuftlet(c, 262, 148,
                     standing(static_cast<int>(core::Stage::Baby), 0, static_cast<int>(gfx::Mood::Neutral), t + 1.3,
                              look));
}

void startGame(App& app) {
    // A living pet goes straight to its room; without one, the naming screen starts a new game.
    if (store::game().hasPet)
        app.push(makeRoom());
    else
        app.push(makeName());
}

void drawMenu(App& app, gfx::Canvas& c) {
    const bool hasPet = store::game().hasPet;
    if (ui::button(app, c, 110, 72, 100, 16, i18n::T(hasPet ? "menu.continue" : "menu.play"), true, true))
        startGame(app);
    if (ui::button(app, c, 110, 92, 100, 16, i18n::T("menu.graveyard"))) app.push(makeGraveyard());
    if (ui::button(app, c, 110, 112, 100, 16, i18n::T("menu.album"))) app.push(makeAlbum());
    if (ui::button(app, c, 110, 132, 100, 16, i18n::T("menu.settings"))) app.push(makeSettings());
    // Both buttons are at least 48 wide and are centred as a pair with a 4-pixel gap: widths 48
    // and 60 give xa = 104.
    const int wa = std::max(gfx::textWidth(i18n::T("menu.about"), 1) + 6, 48);
    const int wq = std::max(gfx::textWidth(i18n::T("menu.quit"), 1) + 6, 48);
    const int xa = 160 - (wa + 4 + wq) / 2;
    if (ui::button(app, c, xa, 152, wa, 16, i18n::T("menu.about"))) app.push(makeAbout());
    if (ui::button(app, c, xa + wa + 4, 152, wq, 16, i18n::T("menu.quit"))) app.quit = true;
    // The Back key quits from the title as well.
    if (app.hit(Key::Back)) app.quit = true;
}

void drawFooter(gfx::Canvas& c) {
    // The version text and build number come from the build configuration; the line is centred on
    // column 160.
    const std::string s = fmt("(c) 2026 the Tuftlet makers - v%s build %d", KT_VERSION_TEXT, KT_BUILD_NUMBER);
    gfx::textShadow(c, 160 - gfx::textWidth(s, 1) / 2, 168, s, 0xfffff7e8, 0xff2e5a30, 1);
}

class Title : public Screen {
public:
    ~Title() override = default;
    void update(App& app, double) override {
        // Enter starts the game whether or not the menu button is clicked this frame.
        if (app.hit(Key::Enter)) startGame(app);
    }
    void draw(App& app, gfx::Canvas& c) override {
        // Drawn back to front: the floaters pass behind the logo, and the buttons lie over the
        // landscape and the figures.
        drawLandscape(app, c);
        drawFloaters(c, app.t);
        drawLogo(c, app.t);
        drawSlogan(c);
        drawFigures(c, app.t);
        drawMenu(app, c);
        drawFooter(c);
        // The word fills the top and the menu the middle: the toast hangs in
        // the sky right of the menu, below the slogan and narrow enough to
        // keep clear of them all; only a very long one reaches down to the
        // showcase baby.
        ui::toastFromTop(app, c, 265, 70, 96);
    }
    const char* name() const override { return "title"; }
};

}  // namespace

ScreenPtr makeTitle() { return std::make_unique<Title>(); }

}  // namespace app
