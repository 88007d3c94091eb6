// The one game record and settings record of the run, loaded and saved.
#pragma once
#include "core/game.h"
#include "core/settings.h"

namespace store {

void init();
core::Game& game();
core::Settings& settings();
bool hadTamperedSave();
void saveGame();
void saveSettings();

}  // namespace store
