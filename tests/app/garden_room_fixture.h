// A Room on a headless screen stack for the garden, forest, can and farm
// taps: a teen called Bo standing still at the left edge of the garden, the
// game clock at noon, and the room's sounds and saves caught.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/room/room.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/ui.h"
#include "app/video.h"
#include "core/game.h"
#include "core/livestock.h"
#include "gfx/canvas.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"
#include "support/fresh_run.h"

namespace gardenfix {

struct Heard {
    int effect;
    double pitch, delay;
};
inline std::vector<Heard>& heardList() {
    static std::vector<Heard> h;
    return h;
}
inline int& saves() {
    static int n = 0;
    return n;
}
inline void listen(int effect, double pitch, double delay) { heardList().push_back({effect, pitch, delay}); }
inline void saved(bool settings) {
    if (!settings) ++saves();
}
inline void quiet(sound::Sfx) {}

constexpr int64_t kNoon = 1781524800;  // 2026-06-15 12:00 UTC

using testsupport::piece;

// A grown farm animal fed until fedUntil; `ready` with its product waiting.
inline core::Placed animal(const char* id, int x, bool ready = false, int64_t fedUntil = kNoon + 6 * 3600) {
    core::Placed p = piece(id, x, 146);
    const core::LivestockDef* row = core::findLivestock(id);
    p.goal = row ? row->productMinutes : 0;
    p.progress = ready ? p.goal : 0;
    p.time1 = fedUntil;
    p.time2 = kNoon;
    return p;
}

struct GardenRoom : ::testing::Test {
    app::App app{kNoon};
    gfx::Canvas canvas;
    app::Room* room = nullptr;

    void SetUp() override {
        testsupport::freshRun("garden");
        app.screens.clear();
        app.pending.clear();
        app.pops = 0;
        app.timeScale = 0;  // the game clock stands at noon
        core::Game& g = store::game();
        g = core::Game{};
        g.hasPet = true;
        g.pet = core::Pet{};
        g.pet.name = "Bo";
        g.pet.stage = core::Stage::Teen;
        g.pet.born = kNoon - 5 * 86400;
        g.pet.ageSec = 5 * 86400;
        g.pet.satiety = g.pet.hydration = g.pet.fun = g.pet.love = g.pet.energy = 80;
        g.here = g.petRoom = "garden";
        g.house["garden"];
        heardList().clear();
        saves() = 0;
        app::RoomServices::echo = {listen, saved};
        app::ui::setSoundSink(quiet);
        canvas.w = 320;
        app::ui::setView(0);
        app.push(app::makeRoom());
        app.commit();
        room = static_cast<app::Room*>(app.top());
        frame();
        holdPet(20);
        saves() = 0;  // the new day's quests were saved as the room opened
    }
    void TearDown() override { testsupport::releaseCatchers(); }

    core::Game& game() { return store::game(); }
    std::vector<core::Placed>& pieces() { return store::game().house[store::game().here]; }
    size_t put(const core::Placed& p) {
        return testsupport::place(store::game(), store::game().here, p);
    }
    // The pet stands at x and decides nothing by itself for a long while.
    void holdPet(double x) {
        room->walk.petX = room->walk.targetX = x;
        room->walk.idleTimer = 1e9;
    }

    void frame(double dt = 1.0 / 60) {
        app.t += dt;
        app::updateAndDraw(app, canvas, dt, nullptr);
        app.commit();
        app.beginFrame();
    }
    void wait(double seconds) {
        for (double s = 0; s < seconds; s += 0.1) frame(0.1);
    }
    void click(int x, int y) {
        app.mouseX = x;
        app.mouseY = y;
        app.pressed = false;
        app.clicked = true;
        frame();
        app.mouseX = app.mouseY = -1;
    }
    void key(app::Key k) {
        app.keys.push_back(k);
        frame();
    }
    void clearLog() {
        heardList().clear();
        saves() = 0;
        app.toast.clear();
    }
    std::string topName() const { return app.top() ? app.top()->name() : ""; }
    bool heard(sound::Sfx e, double pitch = 1.0, double delay = 0.0) const {
        for (const Heard& h : heardList())
            if (h.effect == static_cast<int>(e) && std::abs(h.pitch - pitch) < 1e-9 && std::abs(h.delay - delay) < 1e-9)
                return true;
        return false;
    }
    bool heardAny(sound::Sfx e) const {
        for (const Heard& h : heardList())
            if (h.effect == static_cast<int>(e)) return true;
        return false;
    }
    void sheet(const char* file) {
        const char* dir = std::getenv("KT_SHEETS");
        if (dir && *dir) app::writeCanvasBmp(canvas, std::string(dir) + "/" + file);
    }
};

}  // namespace gardenfix
