// Factories of the screens; each screen class is private to its own file.
#pragma once
#include <string>

#include "app/app.h"

namespace app {

ScreenPtr makeTitle();
ScreenPtr makeCrashNotice(const std::string& report);
ScreenPtr makeRoom();
// Screens the room opens (empty stand-ins until their issues land).
ScreenPtr makeGames();
ScreenPtr makeShop();
ScreenPtr makeStatus();
ScreenPtr makeDress();
ScreenPtr makeQuests();
ScreenPtr makeGraveyard();

// Advances the whole simulation to app.now(); runs every frame.
void tickPet(App& app);

}  // namespace app
