// The crash notice. Until the front screens are built it shows an empty card;
// Enter or Escape closes it.
#include "app/screens.h"

#include "gfx/canvas.h"

namespace app {

namespace {

class CrashNotice : public Screen {
public:
    explicit CrashNotice(std::string r) : report(std::move(r)) {}
    void update(App& app, double) override {
        if (app.hit(Key::Back) || app.hit(Key::Enter)) app.pop(1);
    }
    void draw(App&, gfx::Canvas& c) override {
        c.fill(0, 0, 320, 180, 0xFFF7E3C4);
        c.frame(20, 20, 280, 140, gfx::kOutline);
    }
    const char* name() const override { return "crash"; }

private:
    std::string report;
};

}  // namespace

ScreenPtr makeCrashNotice(const std::string& report) { return std::make_unique<CrashNotice>(report); }

}  // namespace app
