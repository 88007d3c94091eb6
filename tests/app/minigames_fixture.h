// What every mini-game test starts from: a headless App with an empty game,
// the sounds caught, the title, chooser and a game on the stack, and the
// pictures written to KT_SHEETS when it is set.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/minigames/minigames.h"
#include "app/screens.h"
#include "app/video.h"
#include "core/game.h"
#include "core/pet.h"
#include "frame_driver.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/fresh_run.h"

struct MiniGameFixture : ::testing::Test {
    frontdrv::Driver d;
    core::Game& g = store::game();

    void SetUp() override {
        testsupport::freshRun("minigames");
        frontdrv::catchSounds();
    }
    void TearDown() override { testsupport::freshRun("after"); }
    int64_t now() const { return d.app.now(); }
    // Title, chooser and the game on top, as the chooser leaves them; with
    // pointerAway the pointer is outside the window in the first frame.
    void openGame(const std::string& id, bool pointerAway = false) {
        d.app.screens.clear();
        d.app.screens.push_back(app::makeTitle());
        d.app.screens.push_back(app::makeGames());
        d.app.screens.push_back(app::makeMiniGame(id));
        if (pointerAway)
            d.frame([](app::App& a) { a.mouseX = a.mouseY = -1; });
        else
            d.frame();
    }
    void sheet(const char* name) {
        if (const char* dir = std::getenv("KT_SHEETS")) app::writeCanvasBmp(d.canvas, std::string(dir) + "/" + name);
    }
    void hatchPet() {
        g.pet = core::newEgg("Mimi", now(), 3);
        g.hasPet = true;
        g.pet.stage = core::Stage::Child;
        g.pet.born = now();
        g.pet.lastTick = now();
        g.pet.energy = 90;
    }
    // Frames of dt until the result screen is on top (or the time runs out).
    bool runToResult(double seconds, const std::function<void(app::App&)>& input = {}, double dt = 1.0 / 30) {
        for (double s = 0; s < seconds; s += dt) {
            d.frame(input, dt);
            if (d.top() == "result") return true;
        }
        return false;
    }
};
