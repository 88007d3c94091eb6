// What the pet shows and says between activities: its voice and snore
// clocks, tears, a retch, the sleep Zs, the egg's wobble and cracks, a wish
// said at bedtime, the speech bubble, and the trip to the toilet and back.
#pragma once
#include <string>

#include "app/room/room_potty.h"

namespace app {

struct PetSigns {
    double voiceT = 4;
    double snoreT = 2;
    double retchAt = -1;
    double cryT = 0;
    int seenPoops = -1;
    int crackLevel = -1;
    bool lyingLast = false;
    double eggWobble = 0;
    double hatchProgress = 0;
    int toiletUsesSeen = -1;
    bool pottyWanted = false;
    bool pottySwitch = false;  // the POTTY switch, due once the room's first second is over
    PottyState pottyState = PottyState::None;
    std::string toiletRoom;
    std::string pottyReturnRoom;
    bool bedWishSaid = false;
    double wishAt = 0;
    std::string bubbleText;
    double bubbleTime = 0;
    double talkTimer = 600;
    int zCount = 0;
};

}  // namespace app
