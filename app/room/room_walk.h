// The pet's walk in the room: where it stands and goes, which way it faces,
// its idle wait, a jump's height, the short reaction it shows, and its
// footprints in snow or mud.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/room/room_potty.h"

namespace app {

class App;
class RoomServices;
struct RoomFrame;
struct Activity;
struct PetSigns;
struct Animals;
struct Handling;
struct Lift;
struct Particles;
struct RoomWeather;
struct PlayTricks;
struct RoomDrawing;
struct Visit;
struct PartnerHome;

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

void updateReaction(RoomServices& s, PetWalk& walk, double dt);  // counts the pet's reaction down, ends it with a burst
void walkingDust(const RoomFrame& f, PetWalk& walk, Particles& fx, double dt);  // puffs behind the walking pet
// The pet's jump, walk and activities; a sleeping pet goes to its bed.
// (a potty walk waits while something blocks it; sayTo, when set, hears the
// sleeper's wish for a bed). A potty walk that reaches a door returns it: the
// room changes and the walk goes on (pottyEntered).
std::optional<PottyDoor> movePet(const RoomFrame& f, RoomServices& s, PetWalk& walk, Activity& activity, PetSigns& signs,
                                 Animals& animals, Handling& hand, Lift& lift, Particles& fx,
                                 RoomWeather& climate, PlayTricks& play, RoomDrawing& drawing, Visit& visit,
                                 PartnerHome& partner, bool pottyWalkBlocked, App* sayTo, double dt);

}  // namespace app
