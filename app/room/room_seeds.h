// The sowing panel: which bed or tree spot it plants, its page and the
// seed picked; open while the player chooses.
#pragma once
#include <cstddef>
#include <string>

namespace app {

struct SowingPanel {
    bool seedsOpen = false;
    size_t seedsBed = 0;
    int seedsPage = 0;
    std::string seedsChoice;
    const char* seedsSwitch = nullptr;
};

}  // namespace app
