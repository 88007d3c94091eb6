// The porch where the world reaches the house: announcing arrived parcels,
// the courier's van bringing the first one, the traffic beyond the railing,
// and the tap on a box that unpacks it into the loot panel.
#pragma once
#include <cstdint>
#include <set>
#include <vector>

namespace gfx { struct Canvas; }

namespace app {

class RoomServices;
struct Animals;
struct Handling;
struct Loot;
struct Particles;
struct RoomFrame;

// One passer-by on the road beyond the porch.
struct Passer {
    int kind = 0;       // 0 car far lane, 1 car near lane, 2 walker, 3 dog walker, 4 cat
    double x = 0;       // centre
    double speed = 0;   // px/s, negative to the left
    int look = 0;       // colour choice 0..5
    double phase = 0;   // offset of the walking cycle
};

// Where the courier is on his run with the first parcel announced.
enum class CourierState : int {
    None = 0,         // no run: the porch is empty of van and courier
    VanIn = 1,        // the van drives in from the right and stops
    Carrying = 2,     // he walks from the van with the box in his arms
    WalkingBack = 3,  // the box set down, he walks back to the van
    VanOff = 4,       // the van drives off to the left
};

struct Porch {
    std::vector<Passer> passers;
    double passerTimer = 0.5;
    std::set<int64_t> announcedParcels;  // arriveAt of arrivals already announced
    bool parcelsSeeded = false;
    CourierState courierState = CourierState::None;
    double courierX = 0;
    double vanX = 0;
    int64_t courierParcel = 0;  // arriveAt of the parcel the courier brings
};

// The porch's share of a frame's update: announcements, the courier run and
// the passers-by. Runs in every room.
void porchUpkeep(const RoomFrame& f, RoomServices& s, Porch& porch, Animals& animals, const Handling& hand, double dt);
// The animals hear the bell that tells of a parcel.
void announceParcels(const RoomFrame& f, RoomServices& s, Porch& porch, Animals& animals, const Handling& hand);
void courierRun(const RoomFrame& f, RoomServices& s, Porch& porch, double dt);
void passersBy(const RoomFrame& f, RoomServices& s, Porch& porch, double dt);

// A tap on an arrived box on the porch: unpacks it and opens the loot
// panel; true when a box was hit.
bool clickParcel(const RoomFrame& f, RoomServices& s, Loot& chests, Particles& fx);

// The courier walking with or without his box; t is the room's frame clock.
void drawCourier(gfx::Canvas& canvas, const Porch& porch);
// The traffic and the courier's van, drawn between the two porch fronts;
// t is the application clock.
void drawMovers(gfx::Canvas& canvas, const Porch& porch, double t);

}  // namespace app
