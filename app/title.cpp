// The title screen. Until the front screens are built it shows the cream
// backdrop with a small framed card, and Escape quits.
#include "app/screens.h"

#include "gfx/canvas.h"

namespace app {

namespace {

class Title : public Screen {
public:
    void update(App& app, double) override {
        if (app.hit(Key::Back)) app.quit = true;
    }
    void draw(App&, gfx::Canvas& c) override {
        c.fill(0, 0, 320, 180, 0xFFF7E3C4);
        c.fill(110, 70, 100, 40, 0xFFFFF7E8);
        c.frame(110, 70, 100, 40, gfx::kOutline);
    }
    const char* name() const override { return "title"; }
};

}  // namespace

ScreenPtr makeTitle() { return std::make_unique<Title>(); }

}  // namespace app
