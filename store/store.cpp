// The save store. Until the save format exists the records live in memory
// only and every save is a no-op that is still counted.
#include "store/store.h"

#include "platform/log.h"

namespace store {

namespace {
core::Game g_game;
core::Settings g_settings;
}  // namespace

void init() {
    g_game = core::Game{};
    g_settings = core::Settings{};
    logline("INFO", "store: new player");
}

core::Game& game() { return g_game; }
core::Settings& settings() { return g_settings; }
bool hadTamperedSave() { return false; }
void saveGame() {}
void saveSettings() {}

}  // namespace store
