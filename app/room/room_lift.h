// The lift that joins the floors of the house: calling the car with a tap on
// any lift or stairs piece, its doors, the ride in the full-screen cabin, and
// the pet riding along (also on its own, on the way to a toilet upstairs).
#pragma once
#include <optional>
#include <string>

#include "app/room/room_potty.h"

namespace core { struct Game; }
namespace gfx { struct Canvas; }

namespace app {

struct RoomFrame;
class RoomServices;
struct PetWalk;
struct PetSigns;
struct Animals;
struct Activity;
struct PartnerHome;
struct RoomDrawing;

// The lift's states; the number is what Lift::state holds.
enum LiftState : int {
    kLiftIdle = 0,       // doors closed, car anywhere
    kLiftComing = 1,     // car on its way to this floor
    kLiftOpening = 2,    // doors opening
    kLiftOpen = 3,       // doors open; one may step in
    kLiftDeparting = 4,  // doors closing before a ride
    kLiftRiding = 5,     // car moving to Lift::target
    kLiftArriving = 6,   // doors opening after a ride
    kLiftClosing = 7,    // doors closing after standing open
};

inline constexpr double kCarUnset = 1e9;       // the car has no floor yet
inline constexpr double kSecondsPerFloor = 1.6;
inline constexpr double kDoorSeconds = 0.7;
inline constexpr double kDoorsWait = 7.0;      // open doors close after this, cabin closed
inline constexpr double kHumEvery = 0.85;

struct Lift {
    int state = kLiftIdle;
    double door = 0;       // 0 closed .. 1 open
    double openT = 0;      // seconds the doors have stood open
    double humT = 0;       // seconds to the next hum while the car moves
    int target = 0;        // floor chosen in the cabin
    bool called = false;   // the call lamp
    bool inside = false;   // the cabin view is shown
    bool petIn = false;    // the pet stands in the lift
    bool rider = false;    // the pet rides along on this trip
    const char* switchValue = nullptr;  // KATUFTLET_LIFT, read when the room is made; cleared once used
    bool usedBack = false;              // the cabin closed on this frame's back key
    // Where the car is, in floors. It lives as long as the room screen and
    // takes the floor of the room shown when first read.
    double car = kCarUnset;
};

// The car is moving the pet: its doors close on it, it rides, or it lets
// the pet out at the end of the ride.
bool liftRide(const Lift& lift);
bool liftRideEnd(const Lift& lift);

// The car's floor, set to the floor of the room shown when not yet set.
double liftCarFloor(Lift& lift, const core::Game& game);
// The floor the room look shows: the car's, or the room's before it is set.
double liftShownFloor(const Lift& lift, const core::Game& game);
// +1 or -1 while the car moves (toward the target above or below), else 0.
int liftDirection(const Lift& lift, const core::Game& game);

// A tap on a lift piece: the car is called, the doors open, or one steps in.
// The tap is used up: always true.
bool liftTap(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, Animals& animals, Activity& activity,
             PartnerHome& partner);
// The pet presses the call button: as a tap while the doors are shut.
void liftCall(const RoomFrame& f, RoomServices& s, Lift& lift);
// Stepping in: the cabin view opens, with the pet when it can come along
// (it stops what it was doing).
void liftEnter(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, Animals& animals, Activity& activity,
               PartnerHome& partner);
// The stop a ride reached: the room's driver changes to room, then calls
// liftArrived.
struct LiftArrival {
    std::string room;
    int x = 0;            // where the car stands there
    PottyState potty = PottyState::None;  // the potty state before the change, which resets it
    bool errand = false;  // the pet rode alone, the cabin closed
};

// The test switch, once a room with a lift is shown: the doors stand open
// here, and the player (with the pet) steps in or rides a floor away. Runs
// right before liftStep.
void applyLiftSwitch(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, Animals& animals,
                     Activity& activity, PartnerHome& partner);
// The lift's share of the room's frame: the state machine, the pet leaving
// the doorway and the back key in the cabin. A ride's end answers the stop
// reached, and the step ends in liftArrived.
std::optional<LiftArrival> liftStep(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, PetSigns& signs,
                                    double dt);
// The rest of the step after the room changed to arrival's: the pet steps
// out there and a potty trip on board goes on.
void liftArrived(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, PetSigns& signs,
                 const LiftArrival& arrival);
// The pet in the lift rides alone to a floor; the cabin view stays closed.
void liftSendPet(RoomServices& s, Lift& lift, int floor);

// The full-screen cabin with its doors, the pet and the floor buttons; the
// buttons act while drawn.
void drawLiftCabin(const RoomFrame& f, RoomServices& s, Lift& lift, PetWalk& walk, RoomDrawing& drawing,
                   gfx::Canvas& canvas);
// The pixels the pet standing in the lift is raised by (negative: up).
int liftRaise(const Lift& lift, const PetWalk& walk, const core::Game& game);
// The lift doors in front of the pet standing in the lift.
void drawLiftDoorsOverPet(const Lift& lift, const core::Game& game, gfx::Canvas& canvas);
// A floor button's label.
std::string liftFloorLabel(int floor);

}  // namespace app
