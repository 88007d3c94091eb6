// A saved game whose child pet is in the living room under a clear sky, with
// the title on screen: a test clicks Continue and plays from there with the
// mouse and keys, as a player would.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/room/room.h"
#include "app/screens.h"
#include "core/game.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/builders.h"
#include "support/fresh_run.h"
#include "support/tempdir.h"
#include "frame_driver.h"

namespace titleroom {

struct Fixture : ::testing::Test {
    std::string dir = testsupport::makeTempDir("title-room");
    frontdrv::Driver d;

    // The game before it is saved: a fixture adds its pieces and the pet's needs.
    virtual void prepare(core::Game&) {}

    void SetUp() override {
        i18n::setLanguage("en");
        testsupport::useSwitches({{"WEATHER", "clear"}});
        store::initIn(dir);
        core::Game& g = store::game();
        g.hasPet = true;
        g.pet = testsupport::petAt(core::Stage::Child, d.app.now());
        g.here = g.petRoom = "living";
        g.house["living"] = {};
        prepare(g);
        store::saveGame();
        frontdrv::catchSounds();
        d.app.screens.push_back(app::makeTitle());
        d.frame();
    }
    void TearDown() override {
        frontdrv::releaseSounds();
        testsupport::useSwitches();
        store::initIn(testsupport::makeTempDir("title-room-after"));
    }
    app::Room& room() { return *static_cast<app::Room*>(d.app.top()); }
    core::Game& game() { return store::game(); }
};

}  // namespace titleroom
