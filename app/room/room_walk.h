// The pet's walk in the room: where it stands and goes, which way it faces,
// its idle wait, a jump's height, the short reaction it shows, and its
// footprints in snow or mud.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/room/room_potty.h"
#include "app/room/room_tracks.h"

namespace app {

class RoomServices;
struct RoomFrame;
struct Activity;
struct PetSigns;
struct Lift;
struct Particles;
struct PetPlay;
struct TrickCompany;
struct PartnerHome;
struct Handling;

// What the pet shows for a moment after something happened to it, while
// PetWalk::reactionT counts down.
enum class Reaction : int {
    None = 0,       // nothing: the pet is free to walk and play
    Chew = 1,       // eats or drinks: chatters and bobs, the food shown beside it
    Cuddle = 2,     // cuddled or stroking an animal: loving, wriggles
    Wash = 3,       // washed: happy and clean, wriggles; sparkles at the end
    Grimace = 5,    // took its medicine: a wary face
    HeadShake = 6,  // refuses, or got a fright: wary, shakes its head
    Hop = 7,        // a hop for joy; a puff of dust as it lands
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
    Reaction reaction = Reaction::None;
    double reactionT = 0;
    double dustT = 0;
};

void updateReaction(RoomServices& s, PetWalk& walk, double dt);  // counts the pet's reaction down, ends it with a burst
void walkingDust(const RoomFrame& f, PetWalk& walk, Particles& fx, double dt);  // puffs behind the walking pet
// What the pet's walk leaves for the rest of its frame: the door its potty
// walk reached (the room changes and the walk goes on, pottyEntered), or the
// pet free for its activity and, without one, its idle walk.
struct PetMove {
    std::optional<PottyDoor> door;
    bool free = false;
};
// The pet's jump and walk; the first step that holds the pet this frame
// wins: an egg or the dead stay, a sleeper goes to its bed, a crying pet
// stands, a reaction plays out, a potty walk goes on unless something blocks
// it.
PetMove movePet(const RoomFrame& f, RoomServices& s, const PetPlay& p, const TrickCompany& c, PetSigns& signs,
                Lift& lift, bool pottyWalkBlocked, double dt);
// A jump falls back to the floor; a hard landing bumps and giggles.
void petJump(const RoomFrame& f, RoomServices& s, PetWalk& walk, double dt);
// An egg sits in the middle, the dead lie still: true for either.
bool unhatchedStays(const RoomFrame& f, PetWalk& walk);
// A crying pet stands and drops what it was doing: true while it cries.
bool cryingStands(const RoomFrame& f, PetWalk& walk, Activity& activity);
// The trip to the toilet or back is on and nothing else is going on.
bool pottyWalkDue(const PetSigns& signs, const Activity& activity);
// Nothing to do: the pet waits, then starts an activity or picks a spot to
// walk to; on its way it walks.
void idleWalk(const RoomFrame& f, RoomServices& s, const PetPlay& p, PartnerHome& partner, PetSigns& signs,
              const Handling& hand, double dt);

}  // namespace app
