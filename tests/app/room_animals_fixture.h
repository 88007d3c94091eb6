// The room with animals: a scripted frame of the animals and balls, and the
// sounds and saves they make.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "room_fixture.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"
#include "support/fresh_run.h"

namespace roomanimals {

using app::Room;
using sound::Sfx;

using testsupport::piece;

struct Cue {
    int sfx;
    double pitch;
    double delay;
};

inline std::vector<Cue>& heard() {
    static std::vector<Cue> h;
    return h;
}
inline int& saves() {
    static int n = 0;
    return n;
}

struct RoomAnimals : ::testing::Test {
    app::App app{1'780'000'000};
    Room room;

    void SetUp() override {
        roomfix::startGame();
        // A fresh game: a save left by an earlier test in this process must
        // not put the pet to sleep or fill the house.
        core::Game& g = store::game();
        g = core::Game{};
        g.hasPet = true;
        g.pet.name = "Pip";
        g.pet.stage = core::Stage::Child;
        g.pet.look.vary = 1;
        g.here = g.petRoom = "living";
        heard().clear();
        saves() = 0;
        Room::careEcho.sfx = [](int e, double p, double d) { heard().push_back({e, p, d}); };
        Room::careEcho.saved = [](bool) { ++saves(); };
        room.app = &app;
        app.timeScale = 0;
    }
    void TearDown() override {
        Room::careEcho = {};
        testsupport::useSwitches();
    }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }
    void furnish(std::vector<core::Placed> list) {
        pieces() = std::move(list);
        syncCritters(room.animals, game());
    }
    Room::Crit& crit(size_t i) { return room.animals.crits[i]; }
    int count(Sfx s) const {
        return static_cast<int>(std::count_if(heard().begin(), heard().end(),
                                              [&](const Cue& c) { return c.sfx == static_cast<int>(s); }));
    }
    // One frame of the animal passes, with the room clock moving on.
    void step(double dt = 1.0 / 30) {
        room.t += dt;
        room.now = app.now();  // as the room's frame sets it before the animals' step
        const app::RoomFrame f = room.frame(app, game(), pet());
        app::RoomServices s = room.services();
        updateCritters(f, s, room.animals, app::PetMeeting{room.activity, room.walk, room.partner, room.signs, room.hand},
                       room.fx, room.climate, room.drawing, dt);
        updateBalls(f, s, room.animals, room.walk, room.fx, room.hand, dt);
    }
    void run(double seconds, double dt = 1.0 / 30) {
        for (double s = 0; s < seconds; s += dt) step(dt);
    }
    int particlesOf(app::PartKind k) const {
        return static_cast<int>(std::count_if(room.fx.particles.begin(), room.fx.particles.end(),
                                              [&](const app::Particle& p) { return p.kind == k; }));
    }
};

}  // namespace roomanimals
