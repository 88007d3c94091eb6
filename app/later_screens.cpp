// Screens the room opens that are not built yet: each shows an
// empty card with its name, and Back or Enter closes it again.
#include <memory>
#include <string>

#include "app/screens.h"
#include "gfx/canvas.h"
#include "gfx/text.h"

namespace app {

namespace {

class LaterScreen : public Screen {
public:
    explicit LaterScreen(const char* n) : id(n) {}
    void update(App& app, double) override {
        if (app.hit(Key::Back) || app.hit(Key::Enter)) app.pop(1);
    }
    void draw(App&, gfx::Canvas& c) override {
        c.fill(0, 0, 320, 180, 0xFFF7E3C4);
        c.frame(20, 20, 280, 140, gfx::kOutline);
        gfx::textCentered(c, 160, 84, id, gfx::kOutline, 1);
    }
    const char* name() const override { return id; }

private:
    const char* id;
};

}  // namespace

ScreenPtr makeStatus() { return std::make_unique<LaterScreen>("status"); }
ScreenPtr makeDress() { return std::make_unique<LaterScreen>("dress"); }
ScreenPtr makeQuests() { return std::make_unique<LaterScreen>("quests"); }

}  // namespace app
