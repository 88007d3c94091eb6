// The tick driver: brings the simulation up to the game clock every frame.
#include "app/screens.h"

namespace app {

void tickPet(App&) {}

}  // namespace app
