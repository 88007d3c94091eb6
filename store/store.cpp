// The save store: owns the live game and settings, reads them once at start
// and writes each back sealed, through a temporary file that is synced before
// it is renamed over the real one, so a crash leaves the old or the new file.
#include "store/store.h"

#include <ctime>
#include <set>
#include <vector>

#include "core/save.h"
#include "platform/fs.h"
#include "platform/log.h"
#include "platform/paths.h"
#include "platform/save_crypt.h"
#include "platform/seeds.h"

namespace store {

namespace {

core::Game g_game;
core::Settings g_settings;
bool g_tampered = false;
bool g_kept = false;               // a damaged or foreign file stays where it was
std::set<std::string> g_readOnly;  // damaged files that could not be moved aside
bool g_writeFailed = false;        // a save failed during this run
bool g_failureTold = false;        // ... and the player has been told
std::string g_folder;              // empty: the data folder

const std::string& folder() { return g_folder.empty() ? paths::dataDir() : g_folder; }
std::string gamePath() { return folder() + "/saves.dat"; }
std::string settingsPath() { return folder() + "/settings.dat"; }

// Moves a damaged file out of the way under a free name; never overwrites.
bool moveAside(const std::string& path, const std::string& suffix) {
    std::string target = path + suffix;
    if (platform::fs::isFile(target)) {
        target += '-';
        target += std::to_string(static_cast<long long>(std::time(nullptr)));
    }
    for (int i = 2; i <= 99 && platform::fs::isFile(target); ++i) target = path + suffix + "-" + std::to_string(i);
    if (platform::fs::isFile(target)) return false;
    if (!platform::fs::replaceAtomic(path, target)) return false;
    platform::fs::syncDir(folder());
    logline("WARN", "store: " + path + " moved aside as " + target);
    return true;
}

// The file stays as it is and is not written during this run.
void keep(const std::string& path) {
    g_readOnly.insert(path);
    g_kept = true;
}

std::string readSealed(const std::string& path) {
    if (!platform::fs::exists(path)) return {};
    // A folder, a link or another user's file is nothing we may replace.
    if (!platform::fs::isOwnFile(path)) {
        logline("WARN", "store: " + path + " is not a file of ours - left untouched, not saving it this session");
        keep(path);
        return {};
    }
    // A real save is far smaller; a bigger file is not read into memory.
    if (platform::fs::fileSize(path) > static_cast<long long>(kMaxSaveBytes)) {
        logline("WARN", "store: " + path + " is larger than any save - not read");
        if (!moveAside(path, ".unlesbar")) {
            keep(path);
            logline("WARN", "store: " + path + " could not be moved aside either - not saving this session");
        }
        return {};
    }
    std::string bytes;
    if (!platform::fs::readFile(path, &bytes, kMaxSaveBytes) || bytes.empty()) {
        logline("WARN", "store: " + path + " exists but could not be read");
        if (!moveAside(path, ".unlesbar")) {
            keep(path);
            logline("WARN", "store: " + path + " could not be moved aside either - not saving this session");
        }
        return {};
    }
    std::string text;
    if (platform::saveDecrypt(bytes, &text) != 0) {
        g_tampered = true;
        logline("WARN", "store: " + path + " failed the seal check");
        if (!moveAside(path, ".manipuliert")) keep(path);
        return {};
    }
    return text;
}

// The rename happens only after the temporary file reached the disk, and the
// folder is synced after it, so the new name survives a power cut too.
void writeSealed(const std::string& path, const std::string& text) {
    if (g_readOnly.contains(path)) return;
    const std::string tmp = path + ".neu";
    bool foreign = false;
    const bool written = platform::fs::writeFresh(tmp, platform::saveEncrypt(text), &foreign);
    if (foreign) logline("WARN", "store: " + tmp + " was not a file of ours - not followed");
    if (!written || !platform::fs::replaceAtomic(tmp, path)) {
        if (written) platform::fs::removeFile(tmp);
        logline("WARN", "store: could not write " + path);
        g_writeFailed = true;
        return;
    }
    platform::fs::syncDir(folder());
}

void loadGame() {
    const std::string text = readSealed(gamePath());
    std::vector<std::string> notes;
    if (!text.empty() && core::decodeGame(text, &g_game, &notes)) {
        for (const std::string& note : notes) logline("WARN", "store: " + note);
        logline("INFO", "store: save loaded (version " + std::to_string(g_game.saveVersion) + ", pet " +
                            (g_game.hasPet ? "yes" : "no") + ", graves " + std::to_string(g_game.grave.size()) + ")");
        return;
    }
    g_game = core::Game{};
    core::giveStarterKit(g_game, platform::freshSeed());
    logline("INFO", "store: new player");
}

void loadSettings() {
    const std::string text = readSealed(settingsPath());
    if (text.empty() || !core::decodeSettings(text, &g_settings)) g_settings = core::Settings{};
}

}  // namespace

void init() {
    loadGame();
    loadSettings();
}

void initIn(const std::string& dir) {
    g_folder = dir;
    g_tampered = false;
    g_kept = false;
    g_readOnly.clear();
    g_writeFailed = g_failureTold = false;
    init();
}

core::Game& game() { return g_game; }
core::Settings& settings() { return g_settings; }
bool hadTamperedSave() { return g_tampered; }
bool keptDamagedSave() { return g_kept; }

bool takeSaveFailure() {
    if (!g_writeFailed || g_failureTold) return false;
    g_failureTold = true;
    return true;
}

void noteUnwritableFolder() { g_writeFailed = true; }

void saveGame() { writeSealed(gamePath(), core::encodeGame(g_game)); }
void saveSettings() { writeSealed(settingsPath(), core::encodeSettings(g_settings)); }

}  // namespace store
