// The pet's walk in the room: where it stands and goes, which way it faces,
// its idle wait, a jump's height, the short reaction it shows, and its
// footprints in snow or mud.
#pragma once
#include <string>
#include <vector>

namespace app {

// A footprint that fades.
struct Track {
    double x = 0;
    double y = 146;
    double life = 0, maxLife = 0;
    int muddy = 0;  // 0 snow, 1 muddy
};

struct PetWalk {
    double petX = 160;
    double targetX = 160;
    double idleTimer = 1.5;
    bool facingLeft = false;
    bool walking = false;
    double stepTimer = 0;       // s to the next step's print
    std::vector<Track> tracks;  // oldest first
    std::string tracksRoom;
    int stepFoot = 0;           // the foot that steps next
    double splashCool = 0;      // s before the next puddle splash
    int muddySteps = 0;         // muddy prints still to leave indoors
    double jumpY = 0;
    double jumpV = 0;
    int reaction = 0;
    double reactionT = 0;
    double dustT = 0;
};

}  // namespace app
