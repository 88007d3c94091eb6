// The data folder (XDG, else HOME) with the one-time copy from the legacy
// folder, and the asset folder found among fixed candidates.
#include "platform/paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

#include "platform/fs.h"

namespace paths {

namespace {

// An empty variable counts as unset.
std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

void copyLegacy(const std::string& dir) {
    std::string legacy = dir.size() >= 9 ? dir.substr(0, dir.size() - 9) + "kaQuenk" : dir;
    if (platform::fs::isFile(dir + "/saves.dat") || !platform::fs::isFile(legacy + "/saves.dat")) return;
    for (const char* name : {"saves.dat", "settings.dat"}) {
        std::string data;
        if (!platform::fs::readFile(legacy + "/" + name, &data)) continue;
        // Same temp, sync and rename path as every save, so a cut copy never
        // stands in place of the real file.
        std::string target = dir + "/" + name;
        std::string tmp = target + ".neu";
        if (platform::fs::writeFresh(tmp, data) && platform::fs::replaceAtomic(tmp, target)) {
            platform::fs::syncDir(dir);
        } else {
            platform::fs::removeFile(tmp);
        }
    }
}

std::string parentOf(const std::string& path) {
    const size_t cut = path.find_last_of('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : path.substr(0, cut);
}

// Makes the folder and syncs the parent of every folder it had to make: a
// new entry lives only in its parent's memory until then, and a power loss
// after the first save would lose the whole folder with the save in it.
void makeDataDir(const std::string& dir) {
    std::vector<std::string> made;
    for (std::string p = dir; !p.empty() && p != "/" && p != "." && !platform::fs::exists(p); p = parentOf(p))
        made.push_back(p);
    platform::fs::ensureDir(dir);
    for (const std::string& p : made) platform::fs::syncDir(parentOf(p));
}

}  // namespace

std::string computeDataDir() {
    std::string dir;
    std::string xdg = envOr("XDG_DATA_HOME");
    if (!xdg.empty()) {
        dir = xdg + "/kaTuftlet";
    } else {
        std::string home = envOr("HOME");
        dir = (home.empty() ? std::string(".") : home) + "/.local/share/kaTuftlet";
    }
    makeDataDir(dir);
    copyLegacy(dir);
    return dir;
}

std::string computeAssetDir(const std::string& exe, const std::string& own) {
    std::vector<std::string> cands;
    std::string snap = envOr("SNAP"), appdir = envOr("APPDIR");
    if (!snap.empty()) cands.push_back(snap + "/usr/share/kaTuftlet");
    if (!appdir.empty()) cands.push_back(appdir + "/usr/share/kaTuftlet");
    if (!own.empty()) cands.push_back(own);
    cands.push_back(exe + "/../share/kaTuftlet");
    cands.push_back("/usr/share/kaTuftlet");
    cands.push_back("/app/share/kaTuftlet");
    cands.push_back(exe);
    cands.push_back(exe + "/..");
    cands.push_back(".");
    for (const std::string& c : cands)
        if (platform::fs::isDir(c + "/assets")) return c;
    return exe;
}

namespace {
// Worked out on first use and kept for the run; reset() forgets them.
struct Cache {
    std::mutex lock;
    std::string assetSwitch;
    std::optional<std::string> data, assets;
};
Cache& cache() {
    static Cache c;
    return c;
}
}  // namespace

const std::string& dataDir() {
    Cache& c = cache();
    std::lock_guard<std::mutex> hold(c.lock);
    if (!c.data) c.data = computeDataDir();
    return *c.data;
}

const std::string& assetDir() {
    Cache& c = cache();
    std::lock_guard<std::mutex> hold(c.lock);
    if (!c.assets) c.assets = computeAssetDir(exeDir(), c.assetSwitch);
    return *c.assets;
}

void setAssetSwitch(const std::string& folder) {
    Cache& c = cache();
    std::lock_guard<std::mutex> hold(c.lock);
    c.assetSwitch = folder;
    c.assets.reset();
}

void reset() {
    Cache& c = cache();
    std::lock_guard<std::mutex> hold(c.lock);
    c.assetSwitch.clear();
    c.data.reset();
    c.assets.reset();
}

std::string asset(const std::string& rel) { return assetDir() + "/" + rel; }

std::string exeDir() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, 4095);
    if (n <= 0) return ".";
    std::string p(buf, static_cast<size_t>(n));
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    return p.substr(0, slash);
}

}  // namespace paths
