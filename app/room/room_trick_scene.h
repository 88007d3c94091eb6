// What the trick engine plays with: the parts a trick may move (its own
// trick state, the pet's walk, the animals and pieces' live state, particles,
// the play scenes' motion, the drawing's scratch canvas, and the visitor and
// partner a seesaw may seat), and what one frame of a trick
// hands the family that plays it: those parts, the room's services, the pet,
// the frame time, the piece with its live state, and the values every trick
// derives from the pet.
#pragma once
#include <cstddef>

namespace core { struct Pet; struct Placed; }

namespace app {

class RoomServices;
struct Activity;
struct PetWalk;
struct Animals;
struct Particles;
struct PlayTricks;
struct RoomDrawing;
struct Visit;
struct PartnerHome;
struct Handling;
struct Crit;

// The parts a running trick reads or changes.
struct TrickParts {
    Activity& activity;
    PetWalk& walk;
    Animals& animals;
    Particles& fx;
    PlayTricks& play;
    RoomDrawing& drawing;
    Visit& visit;
    PartnerHome& partner;
    const Handling& hand;
};

struct TrickScene {
    RoomServices& svc;      // generator, bursts, sounds and saving
    Activity& activity;     // the trick state
    PetWalk& walk;
    Animals& animals;
    Particles& fx;
    const Visit& visit;     // a visitor's seat
    const Handling& hand;   // a ball in the hand is not kicked astray
    core::Pet& pet;
    double dt = 0;
    size_t index = 0;       // the piece in the room's list
    core::Placed& piece;    // its placed record (x, flip and state may change)
    Crit& crit;             // its live state
    double pitch = 1;       // the pet's voice pitch
    int bodyTop = 0;        // the pet's head lies at y = 146 - bodyTop
};

}  // namespace app
