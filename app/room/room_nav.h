// Walking through doors: the door being walked through, the room shown and
// the greeting that waits for the room name's toast, and where the stable's
// door leads back to.
#pragma once
#include <string>
#include <string_view>

namespace core { struct Game; enum class Sky : int; }

namespace app {
class RoomServices;
struct Lift;

struct RoomFrame;
struct PetWalk;
struct Visit;

struct Doors {
    double walk = 0;  // the way through a door so far, 0 none, up to 1
    int dir = 0;      // the side of that door: -1 left, 1 right
    std::string shownRoom;
    std::string stableReturn = "field";
    // A special room's greeting waits until the room name's toast is over.
    std::string greetText;
    double greetSeconds = 0;
    double greetAfter = 0;
    std::string lastOnceToast;
};

// The room behind the door on a side (-1 left, 1 right), empty for none.
std::string_view doorTo(const core::Game& game, const Doors& doors, int side);
// The door whose zone holds a point in a view viewW wide, -1 or 1; 0 for none.
int doorAt(const core::Game& game, const Doors& doors, int viewW, int x, int y, bool tall);
// A special room's greeting and how long it shows, empty for none.
std::string greeting(const RoomFrame& f, const std::string& room, double* seconds);
const char* weatherName(core::Sky kind);  // the text key of a kind of weather
int liftIdx(const core::Game& game);  // first lift or stairs piece here, -1 none
int stairsX(const core::Game& game);  // its x, -1 none
// The pet walks in through the door it came by (or from the stairs).
void placePetAfterDoor(const RoomFrame& f, PetWalk& walk, Visit& visit, int side);

// The walk through a door: none, on its way, or through this frame (the room
// then enters the room behind it).
enum class DoorWalk { None, Walking, Through };
DoorWalk doorWalkTick(Doors& doors, double dt);
void showGreeting(const RoomFrame& f, Doors& doors);  // a room's greeting once its name's toast is over
// The back key leaves the room, unless the lift's cabin used it this frame.
void backKey(const RoomFrame& f, RoomServices& s, const Lift& lift);

}  // namespace app
