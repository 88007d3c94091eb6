// Where the pet's parents live.
#pragma once

namespace core { struct Game; }

namespace core { struct Game; }

namespace app {

// The family record of the parents living in their own house, -1 none.
int homeParents(const core::Game& game);

}  // namespace app
