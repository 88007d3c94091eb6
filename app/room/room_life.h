// The household's local clock and where the pet's parents live.
#pragma once

namespace core { struct Game; }

namespace app {

struct RoomFrame;
struct Household;

void porchTick(const RoomFrame& f, Household& hold);  // the local clock the household reads
// The family record of the parents living in their own house, -1 none.
int homeParents(const core::Game& game);

}  // namespace app
