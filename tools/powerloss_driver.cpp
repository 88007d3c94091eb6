// Driver of tools/powerloss.sh. "save N": a first start in $XDG_DATA_HOME
// (the data folder is made, a legacy game copied if there is one), then N
// saves of the game holding 1001, 1002, ... coins, each reported on standard
// output once saveGame has returned. "load": a later start on the same
// folder, printing what it found: the coins of the loaded game, or "new" for
// a new player. "seed": one saved game of 500 coins, to serve as a legacy
// game.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log.h"
#include "platform/paths.h"
#include "store/store.h"

namespace {

// Reported with one plain write, so the trace shows exactly where it lies.
void report(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(1, text.data(), text.size()) < 0) std::exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    loginit("");  // log lines go to standard output only, between the reports
    const std::string& dir = paths::dataDir();
    if (std::strcmp(argv[1], "load") == 0) {
        store::initIn(dir);
        const bool fresh = store::game().coins == 30 && !store::game().hasPet;
        report(fresh ? "new" : "coins " + std::to_string(store::game().coins));
        return 0;
    }
    if (std::strcmp(argv[1], "seed") == 0) {
        store::initIn(dir);
        store::game().coins = 500;
        store::saveGame();
        return 0;
    }
    if (std::strcmp(argv[1], "save") != 0 || argc < 3) return 2;
    store::initIn(dir);
    report("started");
    const int n = std::atoi(argv[2]);
    for (int i = 1; i <= n; ++i) {
        store::game().coins = 1000 + i;
        store::saveGame();
        report("saved " + std::to_string(i));
    }
    return 0;
}
