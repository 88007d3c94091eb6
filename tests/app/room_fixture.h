// The game the room tests start from: a child pet "Pip" in the living room,
// English texts, the view at the design area.
#pragma once
#include "app/ui.h"
#include "core/game.h"
#include "i18n/i18n.h"
#include "store/store.h"
#include "support/fresh_run.h"

namespace roomfix {

inline void startGame() {
    // A save folder of its own, so no save of an earlier test is loaded.
    testsupport::freshRun("room");
    store::init();
    core::Game& g = store::game();
    g.hasPet = true;
    g.pet.name = "Pip";
    g.pet.stage = core::Stage::Child;
    g.pet.look.vary = 1;
    g.here = g.petRoom = "living";
    // A day far ahead reads as a clock turned back: no porch chest turns up
    // today to talk over the toasts a test waits for.
    g.chest.day = int64_t{1} << 40;
}

}  // namespace roomfix
