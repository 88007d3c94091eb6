// The death notice: a night scene with the grave and the rising ghost (or the
// pet walking off), name, cause, age and score, and the way to a new egg.
#include <algorithm>
#include <cmath>

#include "app/screens.h"
#include "app/texts.h"
#include "app/ui.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "store/store.h"

namespace app {

namespace {

// The cause is carried as an int, so the enum is converted once here for the comparison.
constexpr int kRanAway = static_cast<int>(core::Cause::RanAway);

void drawNight(gfx::Canvas& c, double t) {
    c.fill(0, 0, 320, 180, 0xff1c1838);
    // 40 stars are placed by index multiples. Each one is bright for 2.2 s of a 2.5 s cycle,
    // offset by 0.3 s per star.
    for (int i = 0; i < 40; ++i)
        c.pset((71 * i) % 320, (37 * i) % 120, std::fmod(0.3 * i + t, 2.5) < 2.2 ? 0xfffff7e8 : 0xffa8a2b0);
    c.fill(0, 140, 320, 40, 0xff3e8a48);
    for (int x = 0; x <= 318; x += 3) c.pset(x, 139, 0xff6cbf5a);
}

class Death : public Screen {
public:
    Death(std::string n, int c, int s, int f, double a, int sc)
        : petName(std::move(n)), cause(c), stage(s), form(f), ageDays(a), score(sc) {}
    ~Death() override = default;

    // shown counts the seconds on this screen. It drives the ghost, the leaving pet and the
    // two-second lock on the new-egg button.
    void update(App&, double dt) override { shown += dt; }

    void draw(App& app, gfx::Canvas& c) override {
        drawNight(c, app.t);
        const bool ranAway = cause == kRanAway;
        if (ranAway)
            drawLeavingPet(c, app.t);
        else
            gfx::drawGrave(c, 160, 140);
        ui::panel(c, 30, 14, 260, 34, 0xfffff7e8);
        gfx::textCentered(c, 160, 18, fmt(i18n::T(ranAway ? "death.ranaway" : "death.text"), petName.c_str()),
                          ui::kInk);
        if (!ranAway) {
            const Spot g = ghostSpot(shown);
            gfx::drawGhost(c, g.x, g.y, app.t);
        }
        gfx::textCentered(c, 160, 30, causeText(cause) + " - " + ageText(ageDays), 0xff6b6474);
        gfx::textCentered(c, 160, 146, fmt(i18n::T("death.score"), score), 0xfffff7e8);
        if (ui::button(app, c, 60, 160, 90, 16, i18n::T("menu.graveyard"))) app.push(makeGraveyard());
        // New egg replaces this screen rather than stacking on it.
        if (ui::button(app, c, 170, 160, 90, 16, i18n::T("death.newegg"), shown > 2.0, true)) app.replace(makeName());
        ui::toast(app, c, 160, 40);
    }

    const char* name() const override { return "death"; }

    struct Spot {
        int x, y;
    };
    // The ghost rises from the grave for 1.6 s, then sways ever wider.
    static Spot ghostSpot(double shown) {
        // The ghost rises from y 120 to 90 over the first 1.6 s, and then its sway amplitude grows
        // over 1.5 s. At shown 0.8 it sits at (160, 105). At 3.1 it is at about (249, 101). It
        // never rises above y 68.
        const double e = shown - 1.6;
        const double a = std::clamp(e / 1.5, 0.0, 1.0);
        const double f = shown / 1.6;
        const double base = f < 0 ? 120 : f > 1 ? 90 : 120 - 30 * f;
        const double x = 160 + 95 * a * std::sin(0.8 * e);
        const double y = std::max(68.0, base + 16 * a * std::sin(1.6 * e));
        return Spot{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    }
    // The pet walks right at 18 pixels per second from x 160 and stops at 310 after about 8.3 s.
    static int leavingX(double shown) { return 18 * shown <= 150 ? 160 + static_cast<int>(18 * shown) : 310; }

private:
    std::string petName;
    int cause;
    int stage;
    int form;
    double ageDays;
    int score;
    double shown = 0;

    void drawLeavingPet(gfx::Canvas& c, double t) {
        gfx::TuftletPose p;
        p.stage = stage;
        p.form = form;
        p.mood = static_cast<int>(gfx::Mood::Sad);
        p.clock = t;
        p.hop = std::fabs(std::sin(6 * shown)) * 0.2;
        p.walkPhase = -1;
        p.trumpet = -1;
        // The pet takes the look of the newest grave entry and keeps the default look when there
        // is none.
        const auto& graves = store::game().grave;
        if (!graves.empty()) {
            gfx::setLook(p, graves.back().look);
        }
        gfx::drawTuftlet(c, leavingX(shown), 140, p);
    }
};

}  // namespace

ScreenPtr makeDeath(const std::string& name, int cause, int stage, int form, double ageDays, int score) {
    return std::make_unique<Death>(name, cause, stage, form, ageDays, score);
}

}  // namespace app
