// The forest's moving scenes: a tree being felled by the pet or the player,
// and the beaver that gnaws down a grown tree and drags it off.
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Forest {
    // The felling: axe strikes, the fall and the logs flying up.
    bool fellActive = false;
    int fellWood = 0;
    int fellX = 0;
    int fellY = 0;
    int fellDir = 1;
    int fellLogs = 0;
    std::string fellLog;  // the wood item the logs are
    double fellTime = 0;
    bool fellByPet = false;  // the pet swings the axe and stands beside it
    // The beaver's visit.
    bool beaverRunning = false;
    double beaverTime = 0;
    int beaverX = 0;
    int beaverY = 0;
    int beaverWood = 0;
    double beaverStartX = 0;
    std::vector<std::pair<size_t, int>> grownTrees;  // spots that were grown trees, with their kind
    std::string beaverRoom;
    bool beaverTestDone = false;
    int leftX = 0;  // the canvas's left edge the beaver enters from
};

}  // namespace app
