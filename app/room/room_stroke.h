// The pet stroking a house animal that naps or hides frightened, and turning
// toward the pointer while it stands idle.
#pragma once

namespace app {

class RoomServices;
struct RoomFrame;
struct PetWalk;
struct Animals;
struct Activity;
struct Handling;
struct PetSigns;
struct CareBar;
struct Visit;

struct Stroking {
    int careTarget = -1;    // the animal the pet walks to, -1 none
    double careTimer = 14;  // seconds until it looks for one to stroke
};

// Nothing else going on: the pet is free to notice an animal.
bool petFreeToStroke(const RoomFrame& f, const PetWalk& walk, const Activity& activity, const Handling& hand,
                     const PetSigns& signs, const CareBar& care, const Visit& visit);
// One frame, after the pet has moved and before a forced surprise starts;
// free is petFreeToStroke of this frame.
void petCareTick(const RoomFrame& f, RoomServices& s, Stroking& st, PetWalk& walk, Animals& animals,
                 const Visit& visit, bool free, double dt);

}  // namespace app
