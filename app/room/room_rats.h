// Rats in the rooms: the holes, droppings and barn dirt the rules leave, the
// rats that now and then run out of a hole (and may walk into a set trap),
// and the player's taps against them: troughs, mucking out, cleaning up,
// patching holes, emptying traps and setting caged rats free in the forest.
#pragma once
#include <string>
#include <vector>

namespace core { struct Game; }
namespace gfx { struct Canvas; }

namespace app {

struct RoomFrame;
class RoomServices;
struct Animals;
struct Handling;

// One rat running in the room shown.
struct RatRun {
    double x = 0;
    double fromX = 0;
    double toX = 0;          // below -40: a freed rat running off to the left
    double elapsed = 0;      // seconds since the leg began
    double duration = 0;     // seconds the leg takes; negative: to be removed
    int dir = 1;             // the drawn facing
    bool back = false;       // on the way back to its hole
    double yFrom = 125;      // ground line at the hole's mouth
    double yTo = 142;        // ground line out on the floor
    double nibble = 0;       // seconds it nibbles at its target
    bool carrying = false;   // a bite in its mouth on the way back
    bool egg = false;        // its target is a hen's egg lying here
    int trap = -1;           // index of the set trap it runs into
};

struct Rats {
    int holeArmed = -1;           // the hole waiting for its patching tap
    double holeArmedUntil = 0;    // room clock
    std::vector<RatRun> runs;
    double timer = 0;             // seconds until a rat may come out
    double clock = -1;            // application clock of the last step
    std::string room;             // the room the animation was set up for
    double scare = 0;             // seconds the pet stays startled
    bool seen = false;            // rats ran at the last step
};

// The rats' part of the tap dispatch: troughs, barn dirt, droppings, holes,
// full traps and forest cages; true when the tap hit one of them.
bool clickRats(const RoomFrame& f, RoomServices& s, Rats& rats, Animals& animals, const Handling& hand);
// One step of the running rats at application clock t: they come out, run,
// nibble, walk into traps and go home; the pet startles. Returns the fright
// left.
double stepRats(const RoomFrame& f, RoomServices& s, Rats& rats, const Handling& hand, double t);
// Holes, barn dirt with its flies, droppings and the running rats.
void drawRats(const core::Game& game, const Rats& rats, gfx::Canvas& canvas, double t);

}  // namespace app
