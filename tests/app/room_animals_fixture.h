// The animals of a room without the room: a part frame with the parts the
// animals and balls move and meet, scripted frame by frame, and the sounds and
// saves they make. WholeRoom is the same game with a whole room, for the tests
// that play through the room's own frames.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/room/room.h"
#include "app/room/room_balls.h"
#include "part_frame.h"
#include "room_fixture.h"
#include "sound/sound.h"
#include "store/store.h"
#include "support/builders.h"
#include "support/fresh_run.h"
#include "trick_fixture.h"

namespace roomanimals {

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

// A fresh game with the child Pip in the living room, its sounds and saves
// written down.
struct Listened : ::testing::Test {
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
        app::RoomServices::echo.sfx = [](int e, double p, double d) { heard().push_back({e, p, d}); };
        app::RoomServices::echo.saved = [](bool) { ++saves(); };
    }
    void TearDown() override {
        app::RoomServices::echo = {};
        testsupport::useSwitches();
    }

    core::Game& game() { return store::game(); }
    core::Pet& pet() { return store::game().pet; }
    std::vector<core::Placed>& pieces() { return game().house[game().here]; }
    int count(Sfx s) const {
        return static_cast<int>(std::count_if(heard().begin(), heard().end(),
                                              [&](const Cue& c) { return c.sfx == static_cast<int>(s); }));
    }
    static int particlesIn(const app::Particles& fx, app::PartKind k) {
        return static_cast<int>(std::count_if(fx.particles.begin(), fx.particles.end(),
                                              [&](const app::Particle& p) { return p.kind == k; }));
    }
};

struct RoomAnimals : Listened {
    partfix::PartFrame part;
    app::App& app = part.app;
    trickfix::Playroom parts;  // the pet's walk and activity, the animals and who they meet

    void SetUp() override {
        Listened::SetUp();
        app.timeScale = 0;
    }

    void furnish(std::vector<core::Placed> list) {
        pieces() = std::move(list);
        syncCritters(parts.animals, game());
    }
    app::Crit& crit(size_t i) { return parts.animals.crits[i]; }
    app::PetMeeting meeting() {
        return app::PetMeeting{parts.activity, parts.walk, parts.partner, parts.signs, parts.hand};
    }
    // One frame of the animal passes, with the room clock moving on.
    void step(double dt = 1.0 / 30) {
        part.t += dt;
        const app::RoomFrame f = part.frame();
        app::RoomServices s = part.services();
        updateCritters(f, s, parts.animals, meeting(), part.fx, parts.climate, parts.drawing, dt);
        updateBalls(f, s, parts.animals, parts.walk, part.fx, parts.hand, dt);
    }
    void run(double seconds, double dt = 1.0 / 30) {
        for (double s = 0; s < seconds; s += dt) step(dt);
    }
    int particlesOf(app::PartKind k) const { return particlesIn(part.fx, k); }
};

// The same game in a whole room, for tests that run the room's own update and
// draw.
struct WholeRoom : Listened {
    app::App app{1'780'000'000};
    app::Room room;

    void SetUp() override {
        Listened::SetUp();
        app.timeScale = 0;
    }

    void furnish(std::vector<core::Placed> list) {
        pieces() = std::move(list);
        syncCritters(room.animals, game());
    }
    app::Crit& crit(size_t i) { return room.animals.crits[i]; }
    int particlesOf(app::PartKind k) const { return particlesIn(room.fx, k); }
};

}  // namespace roomanimals
