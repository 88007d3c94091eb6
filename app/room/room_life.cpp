// Least forms of the pet's behaviour, the household life and grabbing:
// enough for the room to run, walk and answer taps until
// those areas bring their full rules.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/room/room.h"
#include "app/screens.h"
#include "app/switches.h"
#include "app/ui.h"
#include "core/decor.h"
#include "core/house.h"
#include "gfx/canvas.h"
#include "gfx/decor.h"
#include "gfx/pet.h"
#include "i18n/i18n.h"
#include "sound/sound.h"
#include "store/store.h"

namespace app {

// ---- activities and tricks ----

// ---- animals and balls ----


// ---- garden, forest, farm and care taps ----

// ---- visitors, family, porch ----

void porchTick(const RoomFrame& f, Household& hold) {
    App& app = f.app;
    hold.localNow = app.now() + app.tzOffset();
}

int homeParents() {
    // The last two family records left together (cause 7) and no grave came
    // after their leaving: they live in their own house.
    const core::Game& game = store::game();
    if (!game.hasPet || game.family.size() < 2) return -1;
    const size_t a = game.family.size() - 2;
    const core::Grave& p1 = game.family[a];
    const core::Grave& p2 = game.family[a + 1];
    if (p1.cause != 7 || p2.cause != 7 || p1.died != p2.died) return -1;
    for (const core::Grave& g : game.grave)
        if (g.died >= p1.died) return -1;
    return static_cast<int>(a);
}


}  // namespace app
