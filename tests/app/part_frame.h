// One room part on its own: a fresh game, a shell, and the frame and services
// the room hands its parts, without the room. A test declares the parts it
// needs beside it (a lift test makes a Lift and a PetWalk).
#pragma once
#include <cstdint>

#include "app/app.h"
#include "app/room/room_frame.h"
#include "app/room/room_particles.h"
#include "app/room/room_services.h"
#include "core/game.h"
#include "room_fixture.h"
#include "store/store.h"

namespace partfix {

struct PartFrame {
    app::App app{1'780'000'000};
    double t = 0;  // the room's clock, seconds since it opened
    uint64_t rngState = 0x853c49e6748fea9bULL;
    uint64_t rngInc = 0xda3e39cb94b95bdbULL;
    bool rngSeeded = false;
    app::Particles fx;

    // A fresh game: the child "Pip" in the living room (roomfix::startGame).
    PartFrame() { roomfix::startGame(); }

    core::Game& game() { return store::game(); }
    app::RoomFrame frame() {
        core::Game& g = store::game();
        return app::RoomFrame{app, g, g.pet, app.now(), app.tzOffset(), t};
    }
    app::RoomServices services() { return app::RoomServices(rngState, rngInc, rngSeeded, fx, t); }
    // Seeds the generator as a test wants it, so a roll is the same each run.
    void seed(uint64_t state) {
        rngState = state;
        rngSeeded = true;
    }
};

}  // namespace partfix
