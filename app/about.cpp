// The about screen (name, version, maker, licences button, a happy bunny)
// and the crash notice that offers to mail the previous run's crash report.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/menus.h"
#include "app/screens.h"
#include "app/ui.h"
#include "build_config.h"
#include "core/look.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "kacrash/kacrash.h"
#include "platform/log.h"
#include "store/store.h"

namespace app {

namespace {

using i18n::T;

using ui::kInk;
constexpr uint32_t kPink = 0xffd77a96;
constexpr uint32_t kLink = 0xff6a4596;
constexpr uint32_t kRed = 0xff9b2a35;
constexpr const char* kWebAddress = KT_WEB_ADDRESS;

// ---- About -------------------------------------------------------------

// The plain first bunny at the life stage of the player's pet; a child
// while there is no hatched, living pet.
gfx::TuftletPose aboutPet(double t) {
    gfx::TuftletPose pose;
    pose.stage = static_cast<int>(core::Stage::Child);
    const core::Game& g = store::game();
    if (g.hasPet && g.pet.stage != core::Stage::Egg && g.pet.stage != core::Stage::Dead) {
        pose.stage = static_cast<int>(g.pet.stage);
        pose.form = g.pet.form;
    }
    pose.mood = static_cast<int>(gfx::Mood::Happy);
    pose.clock = t;
    pose.hop = std::max(0.0, std::sin(2.4 * t)) * 0.4;
    pose.walkPhase = -1;
    pose.trumpet = -1;
    return pose;
}

class About : public Screen {
public:
    ~About() override = default;
    void update(App&, double) override {}

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        if (ui::header(app, c, T("about.title"))) {
            app.pop(1);
            return;
        }
        ui::panel(c, 20, 22, 280, 126, 0xfffff7e8);
        gfx::text(c, 30, 28, "Tuftlet", kPink, 2);
        gfx::text(c, 30, 48, fmt(T("about.version"), KT_VERSION_TEXT, KT_BUILD_NUMBER), kInk, 1);
        gfx::text(c, 30, 59, T("about.made"), kInk, 1);
        gfx::text(c, 30, 70, T("about.by"), kInk, 1);
        gfx::text(c, 30, 81, fmt(T("about.contact"), KT_CONTACT_EMAIL), kInk, 1);
        gfx::text(c, 30, 92, kWebAddress, kLink, 1);
        if (ui::button(app, c, 30, 108, 170, 16, licensesTitle())) {
            app.pressed = false;
            app.clicked = false;
            app.push(makeLicenses());
        }
        gfx::drawTuftlet(c, 250, 92, aboutPet(app.t));
    }

    const char* name() const override { return "about"; }
};

// ---- Crash notice ------------------------------------------------------

// Only its two buttons close it: no key does, so the question is answered.
class CrashNotice : public Screen {
public:
    CrashNotice(std::string r, std::string t) : report(std::move(r)), text(std::move(t)) {}
    ~CrashNotice() override = default;
    // Back closes the notice without an answer: the report stays and the
    // notice comes back at the next start.
    void update(App& app, double) override {
        if (app.hit(Key::Back)) app.pop(1);
    }

    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        std::vector<std::string> lines = gfx::wrap(text.empty() ? T("crash.text") : text, 240, 1);
        ui::keepLines(lines, kMaxLines, 240);
        const int h = 11 * static_cast<int>(lines.size()) + 56;
        const int y = 180 - h > 5 ? (180 - h) / 2 : 2;
        ui::panel(c, 30, y, 260, h, 0xfffff7e8);
        gfx::textCentered(c, 160, y + 8, ui::fitText(T("crash.title"), 240), kRed, 1);
        for (size_t i = 0; i < lines.size(); ++i)
            gfx::textCentered(c, 160, y + 24 + 11 * static_cast<int>(i), lines[i], kInk, 1);
        const int yb = y + h - 24;
        if (ui::button(app, c, 50, yb, 100, 16, T("crash.discard"))) {
            kacrash::discard();
            app.pop(1);
            return;
        }
        if (ui::button(app, c, 170, yb, 100, 16, T("crash.send"), true, true)) {
            kacrash::send(logpath());
            app.pop(1);
        }
    }

    const char* name() const override { return "crash"; }

private:
    // As many as leave the card and its buttons on the 180 rows.
    static constexpr size_t kMaxLines = 10;
    [[maybe_unused]] std::string report;  // kept with the notice, not shown
    std::string text;  // empty: the language's own
};

}  // namespace

std::string licensesTitle() {
    std::string s = T("about.licenses");
    static const std::vector<std::string> tails = {":", " ", "\xEF\xBC\x9A", "\xC2\xA0"};
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string& tail : tails)
            if (s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0) {
                s.erase(s.size() - tail.size());
                cut = true;
            }
    }
    return s;
}

ScreenPtr makeAbout() { return std::make_unique<About>(); }
ScreenPtr makeCrashNotice(const std::string& report) { return makeCrashNotice(report, ""); }
ScreenPtr makeCrashNotice(const std::string& report, const std::string& text) {
    return std::make_unique<CrashNotice>(report, text);
}

}  // namespace app
