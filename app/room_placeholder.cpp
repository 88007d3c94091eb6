// A bare room until the room screen is built: the pet (or its egg) standing
// on the floor; Back returns to the title.
#include "app/screens.h"
#include "app/ui.h"
#include "core/game.h"
#include "gfx/canvas.h"
#include "gfx/pet.h"
#include "store/store.h"

namespace app {

namespace {

class Room : public Screen {
public:
    void update(App& app, double) override {
        if (app.hit(Key::Back)) app.pop(1);
    }
    void draw(App& app, gfx::Canvas& c) override {
        ui::backdrop(c, app.t);
        const core::Game& g = store::game();
        if (g.hasPet && g.pet.stage != core::Stage::Egg) {
            gfx::TuftletPose p;
            p.stage = static_cast<int>(g.pet.stage);
            p.form = g.pet.form;
            p.clock = app.t;
            p.walkPhase = -1;
            p.trumpet = -1;
            p.species = g.pet.look.species;
            p.colour = g.pet.look.colour;
            p.pattern = g.pet.look.pattern;
            p.variant = g.pet.look.variant;
            p.gender = g.pet.look.gender;
            p.bits = g.pet.look.vary;
            p.clothes = g.pet.wear;
            gfx::drawTuftlet(c, 160, 160, p);
        } else {
            gfx::drawEgg(c, 160, 160, app.t, 0);
        }
        ui::toast(app, c, 160, 48);
    }
    const char* name() const override { return "room"; }
};

}  // namespace

ScreenPtr makeRoom() { return std::make_unique<Room>(); }

}  // namespace app
