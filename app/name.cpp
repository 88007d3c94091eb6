// The naming screen: the player names a new egg (or takes a built-in name),
// picks its gender and lays it, from scratch or from the waiting nest egg.
#include <cmath>
#include <random>

#include "app/app.h"
#include "app/screens.h"
#include "app/ui.h"
#include "core/family.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/fitcheck.h"
#include "gfx/pet.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "platform/seeds.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

namespace {

using sound::Sfx;

constexpr const char* kNames[16] = {"Bommel", "Zotti", "Krümel", "Pünktchen", "Wuschel", "Mimi", "Tofu", "Kiki",
                                    "Nuno",   "Lulu",  "Pixel",  "Mochi",     "Flocke",  "Bobo", "Zuzu", "Pepe"};

// The egg stands on the floor at x 160 with its top on row 126; the nest
// egg's line sits in the gap above it, below the panel, so neither covers
// the other whatever the line's script or length.
constexpr int kEggY = 148;
constexpr int kNestLineY = 113;

// Every room holding a basket makes the pet's home; the last in id order wins.
void placeInBasket(core::Game& g) {
    for (const auto& [room, pieces] : g.house)
        for (const core::Placed& p : pieces)
            if (p.id == "basket") {
                g.petRoom = room;
                g.here = room;
            }
}

class NameScreen : public Screen {
public:
    NameScreen(int next, int g) : nextName(next), gender(g), genderRng(static_cast<uint32_t>(platform::freshSeed())) {}
    ~NameScreen() override = default;

    void update(App& app, double) override {
        if (!app.text.empty()) typed = core::typedName(typed + app.text);
        if (app.hit(Key::Backspace) && !typed.empty()) typed = ui::dropLastChar(typed);
        if (app.hit(Key::Enter)) confirm(app);
        if (app.hit(Key::Back) && !laid) {
            playSfx(Sfx::Back, 1, 0);
            app.pop(1);
        }
    }

    void draw(App& app, gfx::Canvas& c) override {
        const core::Game& g = store::game();
        ui::backdrop(c, app.t);
        gfx::drawEgg(c, 160, kEggY, app.t, 0);
        gfx::fitIcon(c, 150, kEggY - 22, 21, 24, "egg");  // its wobble and shadow included
        ui::panel(c, 50, 20, 220, 90, 0xfff7e3c4);
        if (g.nest.present)
            gfx::textCentered(c, 160, kNestLineY, fmt(i18n::T("nest.from"), g.nest.parents.c_str()), 0xff6a4596);
        gfx::textCentered(c, 160, 28, i18n::T("name.title"), ui::kInk);
        drawField(app, c);
        drawGenderButtons(app, c);
        if (ui::button(app, c, 80, 72, 74, 16, i18n::T("name.random"))) randomName();
        if (ui::button(app, c, 166, 72, 74, 16, i18n::T("name.ok"), !typed.empty(), true)) confirm(app);
        drawTip(c);
        ui::toast(app, c, 160, 40);
    }

    bool wantsText() const override { return true; }
    const char* name() const override { return "name"; }

private:
    std::string typed;
    int nextName;
    int gender;
    std::mt19937 genderRng;  // the random name's gender
    bool laid = false;  // the egg is laid; the screen only waits to be replaced

    void drawField(App& app, gfx::Canvas& c) {
        c.fill(80, 46, 160, 18, 0xfffff7e8);
        c.frame(80, 46, 160, 18, ui::kInk);
        if (typed.empty()) {
            gfx::textCentered(c, 160, 49, i18n::T("name.hint"), ui::kGrey);
            return;
        }
        gfx::textCentered(c, 160, 49, typed, ui::kInk);
        const double t = app.t;
        if (t - std::floor(t) < 0.5) c.vline(gfx::textWidth(typed, 1) / 2 + 162, 49, 59, ui::kInk);
    }

    void drawGenderButtons(App& app, gfx::Canvas& c) {
        for (int g = 0; g <= 1; ++g) {
            const int x = g == 0 ? 56 : 246;
            if (ui::button(app, c, x, 46, 18, 18, "", true, gender == g) && gender != g) {
                gender = g;
                playSfx(Sfx::Tick, 1, 0);
            }
            gfx::drawGenderIcon(c, x + 5, 51, g);
        }
    }

    void drawTip(gfx::Canvas& c) {
        const auto lines = gfx::wrap(i18n::T("name.tip"), 212, 1);
        if (lines.size() >= 2) {
            gfx::textCentered(c, 160, 91, lines[0], 0xff6b6474);
            gfx::textCentered(c, 160, 100, lines[1], 0xff6b6474);
        } else if (lines.size() == 1) {
            gfx::textCentered(c, 160, 94, lines[0], 0xff6b6474);
        }
    }

    void randomName() {
        typed = kNames[((nextName % 16) + 16) % 16];
        nextName += 1;
        gender = static_cast<int>(genderRng() & 1u);
        playSfx(Sfx::Tick, 1, 0);
    }

    void confirm(App& app) {
        typed = core::cleanName(typed);
        if (typed.empty() || laid) return;
        laid = true;
        core::Game& g = store::game();
        if (g.hasPet) core::undress(g);
        const uint64_t seed = platform::freshSeed();
        const int64_t now = app.now();
        const int64_t skew = g.pet.clockSkew;  // the house's, not the pet's: it carries over
        if (g.nest.present) {
            g.pet = core::newEggFrom(typed, now, seed, g.nest.look, g.nest.trait);
            g.nest = core::NestEgg{};
            logline("INFO", "nest egg hatches into the new pet");
        } else {
            g.pet = core::newEgg(typed, now, seed);
        }
        g.pet.look.gender = gender;
        g.pet.clockSkew = skew;
        g.partner = core::Partner{};
        g.hasPet = true;
        placeInBasket(g);
        store::saveGame();
        logline("INFO", "new egg laid");
        playSfx(Sfx::Success, 1, 0);
        app.replace(makeRoom());
    }
};

int startGender() {
    const core::Game& g = store::game();
    if (g.nest.present && (g.nest.look.gender == 0 || g.nest.look.gender == 1)) return g.nest.look.gender;
    return static_cast<int>(platform::freshSeed() & 1u);
}

}  // namespace

ScreenPtr makeName(int nextName, int gender) { return std::make_unique<NameScreen>(nextName, gender); }

ScreenPtr makeName() { return makeName(static_cast<int>(platform::freshSeed() % 97), startGender()); }

}  // namespace app
