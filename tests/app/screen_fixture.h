// What the screen tests start from: a headless App over a real save folder
// with an empty game, the sounds caught, the title under the screen, the game
// as the save file holds it, and the pictures in English and German written
// to KT_SHEETS when it is set.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/screens.h"
#include "app/video.h"
#include "core/game.h"
#include "frame_driver.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"

struct ScreenFixture : ::testing::Test {
    frontdrv::Driver d;
    core::Game& g = store::game();
    std::string dir;
    int64_t now = 0;

    void SetUp() override {
        dir = testsupport::freshRun("screens");
        now = d.app.now();
        frontdrv::catchSounds();
    }
    void TearDown() override { testsupport::freshRun("after"); }
    void open(app::ScreenPtr s) {
        d.app.screens.clear();
        d.app.screens.push_back(app::makeTitle());
        d.app.screens.push_back(std::move(s));
        d.frame();
    }
    // The picture in English and, as name_de, in German.
    void sheet(const char* name) {
        const char* out = std::getenv("KT_SHEETS");
        if (!out) return;
        const std::string base = std::string(out) + "/" + name;
        app::writeCanvasBmp(d.canvas, base + ".bmp");
        i18n::setLanguage("de");
        d.frame({}, 0);
        app::writeCanvasBmp(d.canvas, base + "_de.bmp");
        i18n::setLanguage("en");
        d.frame({}, 0);
    }
    // The game as the save file holds it; the live record stays as it is.
    core::Game saved() const {
        const core::Game live = store::game();
        store::initIn(dir);
        const core::Game disk = store::game();
        store::game() = live;
        return disk;
    }
    void hover(int x, int y) {
        d.frame([&](app::App& a) {
            a.mouseX = x;
            a.mouseY = y;
        });
    }
};
