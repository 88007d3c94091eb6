// The watering can in the player's hand, and the question before a dead
// plant is cleared.
#pragma once
#include <string>

namespace app {

struct WateringCan {
    bool canInHand = false;
    int deadPiece = -1;
    double deadUntil = 0;
    std::string deadWhere;  // room and id of deadPiece, so a moved list is not confirmed
};

}  // namespace app
