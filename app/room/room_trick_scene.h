// What a trick plays with. PetPlay is the pet at play, handed down the
// activity's steps to the trick that runs; TrickCompany is who else a trick
// may draw in or must mind; TrickScene is one frame of a trick at its piece,
// the record the toy and furniture tricks read.
#pragma once
#include <cstddef>

namespace core { struct Placed; }

namespace app {

class RoomServices;
struct RoomFrame;
struct Activity;
struct PetWalk;
struct Animals;
struct Particles;
struct Visit;
struct PartnerHome;
struct Handling;
struct Crit;

// The pet at play: its activity with the trick state, its walk, the live
// state of the room's pieces and animals, and the particles a scene makes.
struct PetPlay {
    Activity& activity;
    PetWalk& walk;
    Animals& animals;
    Particles& fx;
};

// Who else a trick draws in or must mind: a visitor or the partner on the
// seesaw's other end (household, the visit's play, the partner's walk), a
// visitor on a seat, and what the hand holds (neither kicked nor seated).
struct TrickCompany {
    Visit& visit;
    PartnerHome& partner;
    const Handling& hand;
};

// One frame of a trick at its piece.
struct TrickScene {
    const RoomFrame& f;     // the pet, the game
    RoomServices& svc;      // generator, bursts, sounds and saving
    Activity& activity;     // the trick state
    PetWalk& walk;
    Particles& fx;
    double dt = 0;
    size_t index = 0;       // the piece in the room's list
    core::Placed& piece;    // its placed record (x, flip and state may change)
    Crit& crit;             // its live state
    double pitch = 1;       // the pet's voice pitch
    int bodyTop = 0;        // the pet's head lies at y = 146 - bodyTop
};

}  // namespace app
