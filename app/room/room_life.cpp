// Where the pet's parents live.
#include "app/room/room_life.h"

#include "app/app.h"
#include "app/room/room_frame.h"
#include "core/game.h"
#include "store/store.h"

namespace app {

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
