// The one game record and settings record of the run, loaded and saved.
#pragma once
#include <cstddef>
#include <string>

#include "core/game.h"
#include "core/settings.h"

namespace store {

// Loads "saves.dat" and "settings.dat" from the data folder (a damaged file
// is moved aside and the record starts afresh); writes nothing.
void init();
core::Game& game();
core::Settings& settings();
// A file failed its seal check during this run.
bool hadTamperedSave();
// A damaged file could not be moved aside, or something other than a file of
// ours stands at a save's name: it stays untouched and is not written.
bool keptDamagedSave();
// True once in a run, after the first save that could not be written, so
// the player hears of it once instead of only the log.
bool takeSaveFailure();
// The data folder takes no writes (read-only, full): the player hears at
// once that the game cannot be saved. Saves are still tried, should the
// folder take them later.
void noteUnwritableFolder();
// No save of this game can be this big; a larger file is set aside unread.
constexpr size_t kMaxSaveBytes = 16u << 20;
// Encode, seal, write to a temporary file, sync, rename over the real file.
void saveGame();
void saveSettings();

// init() on the files of another folder, as a fresh run (tests).
void initIn(const std::string& folder);

}  // namespace store
