// The care bar and the feeding panel: what is open, the first card shown,
// the food flying to the pet, the hint under a care button, and the coin
// count of the top bar as it rolls to the real one.
#pragma once
#include <string>

namespace app {

struct CareBar {
    bool feedOpen = false;
    bool careMore = false;
    int careMenu = -1;
    int feedIcon = 0;
    int feedFirst = 0;
    std::string careHint;
    int careHintX = 0;
    double careHintT = 0;
    double shownCoins = -1;
    double topBarT = 0;
};

}  // namespace app
