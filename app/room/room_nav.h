// Walking through doors: the door being walked through, the room shown and
// the greeting that waits for the room name's toast, and where the stable's
// door leads back to.
#pragma once
#include <string>

namespace app {

struct Doors {
    double doorWalk = 0;
    int doorDir = 0;
    std::string shownRoom;
    std::string stableReturn = "field";
    // A special room's greeting waits until the room name's toast is over.
    std::string greetText;
    double greetSeconds = 0;
    double greetAfter = 0;
    std::string lastOnceToast;
};

}  // namespace app
