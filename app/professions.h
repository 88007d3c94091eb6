// The skills board: six skills as cards with level, progress and the
// experience still needed; five fit, the list scrolls by one card.
#pragma once
#include "app/app.h"

namespace app {

class Professions : public Screen {
public:
    ~Professions() override = default;
    void update(App& app, double dt) override;
    void draw(App& app, gfx::Canvas& canvas) override;
    bool keepsPointer() const override { return true; }
    int dragScrollStep() const override { return 29; }  // one card
    const char* name() const override { return "professions"; }

private:
    int scroll = 0;  // first skill shown, 0 or 1
};

}  // namespace app
